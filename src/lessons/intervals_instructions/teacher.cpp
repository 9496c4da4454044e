#include "lessons/intervals_instructions/teacher.h"

#include <algorithm>
#include <array>

#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/shell/teacher_timelines.h"

namespace vm::intervals_instructions {

namespace {

constexpr int32_t kRestClosed = 3;

const std::array<TalkingFigure, 8> figures = images0TalkingFigures(images0, extraFigureTextures, -3.0f);
const FigureTable table{figures, -5.0f, 19000};

constexpr TimelineRow rest(int32_t first, int32_t last, int32_t figure) {
    return {first, last, figure, {0, kRestClosed, 0, 0, kRestClosed, 0, 0, kRestClosed}};
}
// Up to three talking spans, counted from the row's first frame; the closed
// mouth between and after them.
constexpr TimelineRow talk(int32_t first, int32_t last, int32_t figure, int32_t end1, int32_t start2 = 0,
                           int32_t end2 = 0, int32_t start3 = 0, int32_t end3 = 0) {
    return {first, last, figure, {end1, kRestClosed, start2, end2, kRestClosed, start3, end3, kRestClosed}};
}

// The lesson's single time line. The teacher's short turns between two cues
// (figures 2, 3, 2 for a frame each) fall after the talking of the row they
// interrupt, so they show the closed mouth.
constexpr TimelineRow kTimeline[] = {
    rest(4, 21, 0),
    talk(22, 82, 0, 56),
    talk(83, 148, 0, 52),
    talk(149, 249, 0, 91),
    talk(250, 355, 0, 12, 16, 94),
    talk(356, 438, 0, 36, 40, 73),
    talk(439, 548, 0, 21, 25, 94),
    talk(549, 617, 0, 59),
    talk(618, 654, 4, 29),
    rest(655, 754, 4),
    rest(755, 769, 0),
    talk(770, 804, 4, 29),
    rest(805, 904, 4),
    rest(905, 919, 0),
    talk(920, 964, 4, 39),
    rest(965, 1064, 4),
    talk(1065, 1174, 0, 94),
    talk(1175, 1249, 0, 36, 40, 57),
    talk(1250, 1296, 0, 39),
    talk(1297, 1416, 0, 106),
    talk(1417, 1551, 0, 123),
    talk(1552, 1651, 0, 90),
    talk(1652, 1782, 0, 42, 46, 117),
    talk(1783, 1882, 0, 82),
    talk(1883, 1913, 0, 13),
    talk(1914, 2001, 0, 15, 19, 79),
    talk(2002, 2050, 0, 41),
    talk(2051, 2105, 0, 39),
    talk(2106, 2182, 0, 12, 17, 67),
    talk(2183, 2278, 0, 91),
    talk(2279, 2338, 0, 42),
    rest(2339, 2398, 0),
    talk(2399, 2466, 0, 60),
    rest(2467, 2944, 0),
    talk(2945, 3014, 0, 54),
    talk(3015, 3057, 0, 35),
    rest(3058, 3377, 0),
    talk(3378, 3429, 4, 13, 17, 34),
    talk(3430, 3491, 4, 50),
    talk(3492, 3590, 4, 84),
    talk(3591, 3699, 0, 28, 33, 91),
    talk(3700, 3859, 0, 10, 15, 72, 76, 140),
    talk(3860, 3977, 0, 45, 50, 102),
    talk(3978, 4079, 0, 45, 49, 89),
    rest(4080, 4144, 0),
    talk(4145, 4212, 0, 18, 22, 58),
    rest(4213, 4297, 0),
    talk(4298, 4374, 0, 65),
    talk(4375, 4517, 0, 70, 74, 99, 103, 123),
    talk(4518, 4608, 4, 35, 39, 57, 61, 85),
    talk(4609, 4714, 4, 30, 35, 71, 75, 90),
    talk(4715, 4805, 0, 73),
    talk(4806, 4923, 0, 102),
    talk(4924, 4996, 4, 61),
    talk(4997, 5065, 4, 59),
    rest(5066, 5090, 4),
    rest(5091, 5120, 0),
    talk(5121, 5207, 4, 17, 21, 79),
    talk(5208, 5282, 4, 55),
    talk(5283, 5357, 0, 64),
    talk(5358, 5442, 0, 75),
    talk(5443, 5537, 0, 77),
    talk(5538, 5644, 0, 102),
    talk(5645, 5727, 0, 70),
    talk(5728, 5808, 4, 61),
    talk(5809, 5910, 0, 84),
    rest(5911, 6470, 0),
    talk(6471, 6537, 0, 49),
    talk(6538, 6663, 0, 106),
    talk(6664, 6725, 0, 56),
    talk(6726, 6811, 0, 66),
    talk(6812, 6925, 0, 98),
    talk(6926, 7063, 0, 17, 21, 120),
    rest(7064, 7143, 0),
    talk(7144, 7258, 0, 103),
    talk(7259, 7365, 0, 34, 38, 96),
    talk(7366, 7454, 0, 73),
    talk(7455, 7495, 4, 34),
    talk(7496, 7578, 4, 75),
    rest(7579, 7692, 4),
    talk(7693, 7802, 4, 80),
    talk(7803, 7849, 1, 39),
    talk(7850, 7942, 1, 45, 49, 79),
    talk(7943, 7997, 0, 35),
    talk(7998, 8067, 0, 58),
    talk(8068, 8148, 0, 69),
    talk(8149, 8222, 0, 62),
    talk(8223, 8300, 0, 66),
    talk(8301, 8369, 0, 61),
    talk(8370, 8434, 0, 59),
    talk(8435, 8537, 0, 41, 45, 95),
    talk(8538, 8623, 0, 19, 24, 68),
    talk(8624, 8739, 0, 100),
    talk(8740, 8829, 1, 41, 45, 82),
    rest(8830, 8830, 2),
    rest(8831, 8831, 3),
    rest(8832, 8832, 2),
    rest(8833, 8839, 1),
    rest(8840, 8879, 1),
    rest(8880, 8919, 0),
    talk(8920, 9122, 0, 43, 47, 110, 114, 185),
    talk(9123, 9267, 4, 27, 31, 61, 65, 131),
    talk(9268, 9349, 0, 66),
    talk(9350, 9454, 0, 93),
    talk(9455, 9533, 4, 41, 45, 69),
    talk(9534, 9587, 4, 9, 13, 38),
    talk(9588, 9654, 4, 57),
    talk(9655, 9785, 0, 119),
    talk(9786, 9848, 0, 10, 15, 56),
    rest(9849, 10043, 0),
    rest(10044, 10083, 4),
    talk(10084, 10168, 0, 77),
    rest(10169, 10332, 0),
    talk(10333, 10433, 4, 91),
    rest(10434, 10553, 4),
    talk(10554, 10621, 4, 58),
    rest(10622, 10741, 4),
    talk(10742, 10862, 4, 48, 53, 88, 92, 109),
    talk(10863, 11002, 4, 18, 23, 42, 46, 114),
    talk(11003, 11127, 1, 22, 26, 111),
    talk(11128, 11226, 1, 18, 23, 80, 84, 94),
    talk(11227, 11276, 1, 9, 14, 35),
    talk(11277, 11418, 1, 68, 73, 101, 105, 132),
    rest(11419, 11438, 1),
    rest(11439, 11439, 2),
    rest(11440, 11440, 3),
    rest(11441, 11441, 2),
    rest(11442, 11448, 1),
    rest(11449, 11488, 0),
    rest(11489, 11508, 1),
    rest(11509, 11509, 2),
    rest(11510, 11510, 3),
    rest(11511, 11511, 2),
    rest(11512, 11518, 1),
    rest(11519, 11564, 0),
    talk(11565, 11617, 0, 46),
    talk(11618, 11695, 0, 69),
    talk(11696, 11754, 1, 47),
    talk(11755, 11869, 1, 17, 22, 101),
    rest(11870, 11889, 1),
    rest(11890, 11890, 2),
    rest(11891, 11891, 3),
    rest(11892, 11892, 2),
    rest(11893, 11979, 1),
    rest(11980, 12079, 4),
    talk(12080, 12137, 0, 49),
    talk(12138, 12195, 0, 46),
    talk(12196, 12397, 1, 16, 21, 188),
    talk(12398, 12467, 1, 56),
    talk(12468, 12518, 1, 37),
    talk(12519, 12554, 1, 26),
    rest(12555, 12574, 1),
    rest(12575, 12575, 2),
    rest(12576, 12576, 3),
    rest(12577, 12577, 2),
    rest(12578, 12594, 1),
    rest(12595, 12595, 2),
    rest(12596, 12596, 3),
    rest(12597, 12597, 2),
    rest(12598, 12624, 1),
    rest(12625, 12625, 2),
    rest(12626, 12626, 3),
    rest(12627, 12627, 2),
    rest(12628, 12634, 1),
    rest(12635, 12664, 0),
    talk(12665, 12740, 1, 66),
    rest(12741, 12752, 1),
    rest(12753, 12753, 2),
    rest(12754, 12754, 3),
    rest(12755, 12755, 2),
    rest(12756, 12780, 1),
    rest(12781, 12860, 0),
    talk(12861, 12973, 0, 101),
    talk(12974, 13024, 0, 43),
    talk(13025, 13138, 0, 102),
    talk(13139, 13197, 4, 51),
    talk(13198, 13226, 4, 17),
    talk(13227, 13259, 4, 19),
    talk(13260, 13365, 0, 92),
    talk(13366, 13430, 0, 57),
    talk(13431, 13500, 0, 62),
    talk(13501, 13574, 0, 60),
    talk(13575, 13623, 0, 39),
    talk(13624, 13745, 0, 22, 26, 112),
    talk(13746, 13852, 0, 47, 51, 98),
    talk(13853, 13955, 0, 11, 15, 95),
    talk(13956, 14048, 0, 16, 20, 85),
    talk(14049, 14161, 0, 107),
    talk(14162, 14264, 0, 77),
    talk(14265, 14361, 1, 79),
    talk(14362, 14461, 4, 89),
    talk(14462, 14580, 0, 109),
    talk(14581, 14657, 1, 61),
    talk(14658, 14771, 0, 102),
    talk(14772, 14826, 1, 43),
    talk(14827, 14919, 1, 18, 23, 75),
    talk(14920, 15022, 1, 83),
    talk(15023, 15088, 0, 52),
    talk(15089, 15171, 0, 69),
    talk(15172, 15259, 0, 74),
    talk(15260, 15379, 0, 32, 37, 78, 82, 115),
    talk(15380, 15413, 0, 14),
    talk(15414, 15468, 0, 35),
    rest(15469, 15585, 0),
};

}  // namespace

const FigureTable& figureTable() { return table; }
std::span<const TimelineRow> teacherTimeline() { return kTimeline; }

int32_t talkFrames(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return 0;
    const NarrationClip& clip = narrationClip(narration);
    if (clip.words.empty() || clipFrameCount(clip) == 0) return 0;
    // A clip's row may hold more than one row of the timeline: the teacher
    // talks on into the later ones.
    int32_t end = 0;
    for (const TimelineRow& r : kTimeline) {
        if (r.last < clip.firstFrame || r.first > clip.lastFrame) continue;
        const TalkingStretches& t = r.stretches;
        const int32_t talked = std::max({t.talkEnd1, t.talkEnd2, t.talkEnd3});
        if (talked > 0) end = std::max(end, r.first + talked - clip.firstFrame);
    }
    return std::min(end, clip.lastFrame - clip.firstFrame + 1);
}

void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame) {
    vm::drawTeacherTimeline(table, kTimeline, x, y, frame, kTeacherStop);
}

}  // namespace vm::intervals_instructions
