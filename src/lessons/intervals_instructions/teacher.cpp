#include "lessons/intervals_instructions/teacher.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/shell/teacher_timelines.h"

namespace vm::intervals_instructions {

namespace {

// Every stretch of frames in which the teacher's mouth moves, first..last,
// in the script's order. Where he stands and as which figure the pages'
// rows say; his mouth is closed wherever he does not talk.
constexpr TalkSpan kTalking[] = {
    {22, 77}, {83, 134}, {149, 239}, {250, 261}, {266, 343}, {356, 391}, {396, 428}, {439, 459}, {464, 532},
    {549, 607}, {618, 646}, {770, 798}, {920, 958}, {1065, 1158}, {1175, 1210}, {1215, 1231}, {1250, 1288},
    {1297, 1402}, {1417, 1539}, {1552, 1641}, {1652, 1693}, {1698, 1768}, {1783, 1864}, {1883, 1895}, {1914, 1928},
    {1933, 1992}, {2002, 2042}, {2051, 2089}, {2106, 2117}, {2123, 2172}, {2183, 2273}, {2279, 2320}, {2399, 2458},
    {2945, 2998}, {3015, 3049}, {3378, 3390}, {3395, 3411}, {3430, 3479}, {3492, 3575}, {3591, 3618}, {3624, 3681},
    {3700, 3709}, {3715, 3771}, {3776, 3839}, {3860, 3904}, {3910, 3961}, {3978, 4022}, {4027, 4066}, {4145, 4162},
    {4167, 4202}, {4298, 4362}, {4375, 4444}, {4449, 4473}, {4478, 4497}, {4518, 4552}, {4557, 4574}, {4579, 4602},
    {4609, 4638}, {4644, 4679}, {4684, 4698}, {4715, 4787}, {4806, 4907}, {4924, 4984}, {4997, 5055}, {5121, 5137},
    {5142, 5199}, {5208, 5262}, {5283, 5346}, {5358, 5432}, {5443, 5519}, {5538, 5639}, {5645, 5714}, {5728, 5788},
    {5809, 5892}, {6471, 6519}, {6538, 6643}, {6664, 6719}, {6726, 6791}, {6812, 6909}, {6926, 6942}, {6947, 7045},
    {7144, 7246}, {7259, 7292}, {7297, 7354}, {7366, 7438}, {7455, 7488}, {7496, 7570}, {7693, 7772}, {7803, 7841},
    {7850, 7894}, {7899, 7928}, {7943, 7977}, {7998, 8055}, {8068, 8136}, {8149, 8210}, {8223, 8288}, {8301, 8361},
    {8370, 8428}, {8435, 8475}, {8480, 8529}, {8538, 8556}, {8562, 8605}, {8624, 8723}, {8740, 8780}, {8785, 8821},
    {8920, 8962}, {8967, 9029}, {9034, 9104}, {9123, 9149}, {9154, 9183}, {9188, 9253}, {9268, 9333}, {9350, 9442},
    {9455, 9495}, {9500, 9523}, {9534, 9542}, {9547, 9571}, {9588, 9644}, {9655, 9773}, {9786, 9795}, {9801, 9841},
    {10084, 10160}, {10333, 10423}, {10554, 10611}, {10742, 10789}, {10795, 10829}, {10834, 10850}, {10863, 10880},
    {10886, 10904}, {10909, 10976}, {11003, 11024}, {11029, 11113}, {11128, 11145}, {11151, 11207}, {11212, 11221},
    {11227, 11235}, {11241, 11261}, {11277, 11344}, {11350, 11377}, {11382, 11408}, {11565, 11610}, {11618, 11686},
    {11696, 11742}, {11755, 11771}, {11777, 11855}, {12080, 12128}, {12138, 12183}, {12196, 12211}, {12217, 12383},
    {12398, 12453}, {12468, 12504}, {12519, 12544}, {12665, 12730}, {12861, 12961}, {12974, 13016}, {13025, 13126},
    {13139, 13189}, {13198, 13214}, {13227, 13245}, {13260, 13351}, {13366, 13422}, {13431, 13492}, {13501, 13560},
    {13575, 13613}, {13624, 13645}, {13650, 13735}, {13746, 13792}, {13797, 13843}, {13853, 13863}, {13868, 13947},
    {13956, 13971}, {13976, 14040}, {14049, 14155}, {14162, 14238}, {14265, 14343}, {14362, 14450}, {14462, 14570},
    {14581, 14641}, {14658, 14759}, {14772, 14814}, {14827, 14844}, {14850, 14901}, {14920, 15002}, {15023, 15074},
    {15089, 15157}, {15172, 15245}, {15260, 15291}, {15297, 15337}, {15342, 15374}, {15380, 15393}, {15414, 15448},
};

// Where the pointer presses a pictured button while he stands as figure 1,
// he turns round to it and back (figures 2, 3 and 2 for a frame each) on
// the three frames from these on.
constexpr int32_t kTurnsToAClick[] = {8830, 11439, 11509, 11890, 12575, 12595, 12625, 12753};
constexpr std::array<int32_t, 3> kTurnFigures{2, 3, 2};

std::vector<TimelineRow> buildTimeline() {
    // The figure from each row's first frame on; a frame no row covers keeps
    // the figure before it.
    std::map<int32_t, int32_t> figureFrom = figuresFromRows(narratedPages(), kFirstTeacherFrame);
    for (const int32_t turn : kTurnsToAClick) {
        const int32_t figure = std::prev(figureFrom.upper_bound(turn))->second;
        for (std::size_t k = 0; k < kTurnFigures.size(); ++k)
            figureFrom[turn + static_cast<int32_t>(k)] = kTurnFigures[k];
        figureFrom.emplace(turn + static_cast<int32_t>(kTurnFigures.size()), figure);
    }

    return timelineFromFigures(figureFrom, kLastTeacherFrame, kTalking);
}

}  // namespace

// Made at first use, not at start-up: the textures the figures point to
// belong to the media, which another file makes.
const FigureTable& figureTable() {
    static const std::array<TalkingFigure, 8> figures =
        images0TalkingFigures(media.images0, media.extraFigureTextures, -3.0f);
    static const FigureTable table{figures, -5.0f, kStopBase};
    return table;
}

std::span<const TimelineRow> teacherTimeline() {
    static const std::vector<TimelineRow> timeline = buildTimeline();
    return timeline;
}

int32_t talkFrames(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return 0;
    return talkFramesOfClip(teacherTimeline(), narrationClip(narration));
}

void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame) {
    vm::drawTeacherTimeline(figureTable(), teacherTimeline(), x, y, frame, kTeacherStop);
}

}  // namespace vm::intervals_instructions
