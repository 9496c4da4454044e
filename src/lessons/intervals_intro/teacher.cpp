/*
 * Builds the timeline that tells which figure of the teacher stands at each frame and when his
 * mouth moves, and draws him from it. The figures come from the pages' script rows plus a few
 * fixed changes, the talking from a table of frame stretches; buildTimeline merges both into rows
 * of at most three stretches each. This happens once, on the first request, and the same rows then
 * serve both the drawing and the measuring of a narration's talk.
 */
#include "lessons/intervals_intro/teacher.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/pages.h"
#include "lessons/shell/teacher_timelines.h"

namespace vm::intervals_intro {

namespace {

// The face lies in front of the body it is drawn over, or the body hides it.
const std::array<TalkingFigure, 8> figures = images0TalkingFigures(images0, extraFigureTextures, -3.0f);
// Must stay below figures: objects in one source file are initialised in the order they stand, and
// this one is built from that array.
const FigureTable table{figures, -2.0f, kStopBase};

// Every stretch of frames in which the teacher's mouth moves, first..last,
// in the script's order. Where he stands and as which figure the pages'
// rows say; his mouth is closed wherever he does not talk.
struct TalkSpan {
    // Both ends are frames in which he talks, so {22, 63} is 42 frames long.
    int32_t first, last;
};
// Must stay in ascending order without overlaps, because buildTimeline walks the rows forward
// only. A stretch is laid into the row where it begins and isn't cut at that row's end, so one
// that crosses a change of figure has to be entered as two.
constexpr TalkSpan kTalking[] = {
    {22, 63}, {187, 196}, {202, 235}, {341, 382}, {393, 401}, {406, 431}, {446, 457}, {465, 495}, {512, 523},
    {529, 586}, {591, 613}, {636, 651}, {669, 731}, {739, 786}, {803, 856}, {875, 886}, {891, 927}, {934, 943},
    {947, 955}, {961, 970}, {974, 982}, {991, 1023}, {1230, 1243}, {1253, 1289}, {1298, 1367}, {1451, 1473},
    {1487, 1525}, {1530, 1552}, {1557, 1588}, {1594, 1630}, {1758, 1791}, {1808, 1906}, {1919, 1990}, {2001, 2016},
    {2022, 2075}, {2089, 2140}, {2149, 2213}, {2221, 2243}, {2249, 2285}, {2452, 2527}, {2542, 2647}, {2758, 2795},
    {2811, 2885}, {2894, 2949}, {2958, 2988}, {3086, 3118}, {3216, 3288}, {3299, 3307}, {3312, 3358}, {3371, 3429},
    {3435, 3451}, {3466, 3524}, {3533, 3585}, {3590, 3631}, {3636, 3660}, {3673, 3717}, {3722, 3752}, {3763, 3780},
    {3795, 3872}, {3883, 3983}, {3993, 4031}, {4042, 4142}, {4156, 4180}, {4189, 4221}, {4231, 4248}, {4261, 4312},
    {4321, 4380}, {4385, 4407}, {4413, 4477}, {4498, 4573}, {4582, 4638}, {4653, 4716}, {4721, 4781}, {4791, 4852},
    {4858, 4911}, {4930, 4990}, {4996, 5028}, {5034, 5113}, {5130, 5223}, {5232, 5249}, {5255, 5293}, {5310, 5371},
    {5380, 5443}, {5556, 5622}, {5627, 5683}, {5700, 5715}, {5721, 5801}, {5900, 5909}, {5915, 5988}, {6001, 6041},
    {6058, 6083}, {6187, 6238}, {6299, 6324}, {6428, 6480}, {6541, 6558}, {6658, 6708}, {6834, 6927}, {6942, 6993},
    {7001, 7039}, {7086, 7193}, {7205, 7304}, {7319, 7389}, {7399, 7451}, {7466, 7520}, {7532, 7543}, {7549, 7559},
    {7565, 7577}, {7584, 7597}, {7604, 7618}, {7624, 7637}, {7645, 7674}, {7697, 7706}, {7712, 7754}, {7759, 7862},
    {7878, 7929}, {7938, 7953}, {7959, 8047}, {8058, 8108}, {8127, 8136}, {8142, 8211}, {8228, 8312}, {8323, 8338},
    {8343, 8392}, {8397, 8465}, {8480, 8537}, {8545, 8631}, {8642, 8701}, {8717, 8840}, {8856, 8877}, {8889, 8919},
    {8934, 8998}, {9008, 9045}, {9121, 9161}, {9172, 9188}, {9197, 9236}, {9255, 9273}, {9278, 9346}, {9359, 9409},
    {9420, 9492}, {9505, 9540}, {9551, 9604}, {9621, 9644}, {9661, 9678}, {9685, 9778}, {9801, 9809}, {9814, 9838},
    {9844, 9931}, {9945, 9982}, {9987, 10083}, {10097, 10140}, {10145, 10174}, {10179, 10199}, {10208, 10269},
    {10280, 10357}, {10372, 10452}, {10463, 10484}, {10489, 10575}, {10676, 10771}, {10782, 10850}, {10869, 10920},
    {10925, 10969}, {10974, 11030}, {11136, 11194}, {11202, 11274}, {11352, 11435}, {11456, 11511}, {11532, 11560},
    {11585, 11632}, {11649, 11673}, {11678, 11720}, {11725, 11755}, {11767, 11782}, {11788, 11848}, {11853, 11883},
    {11900, 11961}, {11966, 12013}, {12028, 12043}, {12049, 12085}, {12102, 12127}, {12138, 12199}, {12213, 12230},
    {12247, 12270}, {12281, 12347}, {12360, 12405}, {12420, 12451}, {12462, 12517}, {12625, 12686}, {12700, 12792},
    {12811, 12920}, {13013, 13080}, {13087, 13174}, {13189, 13204}, {13210, 13265}, {13275, 13342}, {13361, 13437},
    {13447, 13481}, {13634, 13667}, {13723, 13754}, {13759, 13786}, {13801, 13854}, {13863, 13950}, {14021, 14084},
    {14091, 14157}, {14173, 14188}, {14194, 14251}, {14377, 14387}, {14392, 14448}, {14453, 14488}, {14503, 14588},
    {14598, 14635}, {14684, 14728}, {14738, 14782}, {14829, 14904}, {14909, 14917}, {14933, 14993}, {15040, 15088},
    {15132, 15186}, {15191, 15260}, {15277, 15355}, {15360, 15371}, {15392, 15472}, {15487, 15502}, {15507, 15527},
    {15533, 15547}, {15552, 15564}, {15570, 15599}, {15620, 15662}, {15687, 15707}, {15814, 15853}, {15878, 15898},
    {16005, 16050}, {16075, 16093}, {16200, 16241}, {16266, 16288}, {16395, 16491}, {16502, 16576}, {16581, 16604},
    {16609, 16652}, {16665, 16689}, {16695, 16788}, {16796, 16841}, {16878, 16935}, {16940, 16984}, {16991, 16997},
    {17002, 17017}, {17022, 17048}, {17100, 17120}, {17223, 17241}, {17344, 17363}, {17466, 17486}, {17669, 17716},
    {17727, 17824}, {17837, 17902}, {17911, 17989}, {18195, 18248}, {18336, 18365}, {18372, 18408}, {18417, 18466},
    {18475, 18491}, {18504, 18561}, {18573, 18629}, {18643, 18685}, {18694, 18723}, {18826, 18896}, {18983, 19019},
    {19027, 19076}, {19085, 19101}, {19114, 19171}, {19183, 19242}, {19256, 19287}, {19469, 19520}, {19526, 19562},
    {19578, 19627}, {19633, 19687}, {19774, 19810}, {19816, 19853}, {19900, 19994}, {20005, 20055}, {20073, 20113},
    {20129, 20142}, {20169, 20208}, {20213, 20242}, {20252, 20319}, {20327, 20351}, {20356, 20373}, {20378, 20430},
    {20435, 20486}, {20513, 20565}, {20597, 20669}, {20801, 20878}, {21086, 21105}, {21213, 21233}, {21427, 21437},
    {21443, 21476}, {21497, 21563}, {21568, 21628}, {21643, 21702}, {21717, 21740}, {21746, 21783}, {21791, 21831},
    {21836, 21862}, {21881, 21943}, {22002, 22048}, {22053, 22065}, {22070, 22103}, {22113, 22148}, {22154, 22216},
    {22233, 22326}, {22344, 22414}, {22424, 22488}, {22499, 22581}, {22590, 22639}, {22645, 22655}, {22661, 22710},
    {22729, 22824}, {22834, 22891}, {22922, 23028}, {23042, 23127}, {23146, 23211}, {23223, 23253}, {23263, 23351},
    {23361, 23437}, {23451, 23507}, {23516, 23553}, {23558, 23606}, {23623, 23648}, {24043, 24133}, {24143, 24198},
    {24203, 24278}, {24293, 24373}, {24386, 24435}, {24450, 24464}, {24469, 24499}, {24514, 24588}, {24603, 24618},
    {24624, 24692}, {24700, 24766}, {24774, 24843}, {24849, 24883}, {24888, 24951}, {24966, 25050}, {25065, 25127},
    {25133, 25156}, {25177, 25238}, {25243, 25276}, {25288, 25346}, {25367, 25431}, {25443, 25470}, {25475, 25518},
    {25526, 25612}, {25627, 25700}, {25713, 25765}, {25771, 25836}, {25851, 25866}, {25872, 25944}, {25965, 26000},
    {26005, 26057}, {26072, 26129}, {26140, 26179}, {26192, 26251}, {26256, 26311}, {26321, 26408}, {26427, 26459},
    {26464, 26545}, {26554, 26647}, {26652, 26679}, {26692, 26704}, {26709, 26729}, {26734, 26770}, {26787, 26837},
    {26842, 26897}, {26902, 26937}, {26951, 26966}, {26971, 27036}, {27049, 27060}, {27065, 27132}, {27149, 27216},
    {27222, 27270}, {27277, 27326}, {27353, 27373}, {27379, 27392}, {27397, 27423}, {27428, 27448}, {27453, 27485},
    {27490, 27534}, {27561, 27638}, {27646, 27681}, {27694, 27756}, {27761, 27810}, {27815, 27858},
};

// The figure from a frame on where no row's own figure says it: he turns to
// the numbers chart as he steps over to it in the middle of a row, and the
// exercise's pages, which have no rows, show figure 4.
struct FigureFrom {
    int32_t first, figure;
};
// Entered after the pages' rows, so these win over a row that starts on the same frame. The second
// holds until a later row's figure replaces it, or else to the timeline's end.
constexpr FigureFrom kFigureChanges[] = {{11966, 4}, {23703, 4}};

// Three empty stretches, each followed by a closed mouth. lay fills in only the frame bounds, so
// the mouth stays closed between the stretches and in a row without talk.
constexpr TalkingStretches kResting{0, kRestClosed, 0, 0, kRestClosed, 0, 0, kRestClosed};

// One row of the timeline while it is laid: up to three talking stretches,
// counted from its first frame (the first from that frame itself).
struct LaidRow {
    TimelineRow row;
    // Counts the slots used up, including a first one left empty; 3 means the row is full.
    int32_t spans = 0;
};

// Lays a talking stretch into a row (relative frames, end exclusive).
void lay(LaidRow& laid, const TalkSpan& span) {
    // Expects a row with fewer than three slots used; a further stretch would overwrite the third.
    // The caller splits a full row before it comes here.
    TalkingStretches& s = laid.row.stretches;
    // Adding 1 makes the inclusive last frame an exclusive end. In the row that starts at 11966,
    // the stretch {11966, 12013} gives from 0 and to 48.
    const int32_t from = span.first - laid.row.first, to = span.last + 1 - laid.row.first;
    // The first slot has no start of its own, only an end, so it can hold just a stretch that
    // begins with the row.
    if (laid.spans == 0 && from == 0) {
        s.talkEnd1 = to;
        laid.spans = 1;
        return;
    }
    if (laid.spans == 0) laid.spans = 1;  // the first stretch stays empty: he starts after the row's first frame
    // A row that opens in silence therefore has room for two stretches, one that opens with talk
    // for three.
    if (laid.spans == 1) {
        s.talkStart2 = from;
        s.talkEnd2 = to;
    } else {
        s.talkStart3 = from;
        s.talkEnd3 = to;
    }
    ++laid.spans;
}

// Works in three passes: collect the frames where the figure changes, turn these into rows that
// join without gaps, then lay the talking stretches into them in order.
std::vector<TimelineRow> buildTimeline() {
    // The figure from each row's first frame on; a frame no row covers keeps
    // the figure before it.
    std::map<int32_t, int32_t> figureFrom;
    // Rows that end before the first teacher frame are dropped, and one that begins earlier but
    // reaches it is moved up to start there. The map sorts the starts, so the order of the pages
    // doesn't matter except that, of two rows with the same start, the later one wins.
    for (const PageRow& page : pageRows())
        for (const ScriptRow& r : page.script.rows)
            if (r.last >= kFirstTeacherFrame) figureFrom[std::max(r.first, kFirstTeacherFrame)] = r.figure;
    for (const FigureFrom& change : kFigureChanges) figureFrom[change.first] = change.figure;

    std::vector<LaidRow> laid;
    for (auto it = figureFrom.begin(); it != figureFrom.end(); ++it) {
        const auto next = std::next(it);
        // A row lasts until the frame before the next change, not until its script row ends; that
        // is how a gap between script rows keeps the figure before it. The last row is stretched
        // to the timeline's end.
        const int32_t last = next == figureFrom.end() ? kLastTeacherFrame : next->first - 1;
        if (it->first > kLastTeacherFrame) break;
        laid.push_back({{it->first, last, it->second, kResting}});
    }
    // Only moves forward and has no check against the end of the list. It can do without one
    // because the last row reaches at least to frame 27895, beyond the last talking frame, 27858.
    // Keep that so when adding stretches.
    std::size_t at = 0;
    for (const TalkSpan& span : kTalking) {
        while (laid[at].row.last < span.first) ++at;
        LaidRow& row = laid[at];
        // For example, a full row 100..400 that meets a stretch starting at 300 becomes 100..299
        // and 300..400, both with the same figure.
        if (row.spans == 3) {
            // A fourth stretch in one row: the row goes on as a row of its own.
            const LaidRow rest{{span.first, row.row.last, row.row.figure, kResting}};
            // Shortened only after rest has taken over the old last frame; the other way round the
            // new row would end before it starts.
            row.row.last = span.first - 1;
            // at moves on to the inserted row. The insertion may move the vector's storage, so the
            // reference row must not be used from here on.
            laid.insert(laid.begin() + static_cast<std::ptrdiff_t>(++at), rest);
        }
        // Indexed afresh for that reason. After a split the stretch begins with its row and so
        // takes the first slot.
        lay(laid[at], span);
    }
    // The slot counts were needed only while laying, so just the plain rows are passed on.
    std::vector<TimelineRow> rows;
    rows.reserve(laid.size());
    for (const LaidRow& l : laid) rows.push_back(l.row);
    return rows;
}

}  // namespace

const FigureTable& figureTable() { return table; }

std::span<const TimelineRow> teacherTimeline() {
    // Built on the first call, not at program start, and never changed afterwards, so the returned
    // span stays valid as long as the program runs.
    static const std::vector<TimelineRow> timeline = buildTimeline();
    return timeline;
}

int32_t talkingFrames(int32_t narration) {
    // Narrations count from 1. The range is checked before narrationClip is asked for the clip, so
    // a number outside it never gets that far.
    if (narration < 1 || narration > kNarrationCount) return 0;
    return talkFramesOfClip(teacherTimeline(), narrationClip(narration));
}

void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame) {
    // The vm:: prefix names the shared drawing function, which takes the table and the rows as
    // well; this one only supplies the lesson's own. The frame counts through the whole script, as
    // the rows do, not from the start of a page.
    vm::drawTeacherTimeline(table, teacherTimeline(), x, y, frame, kTeacherStop);
}

}  // namespace vm::intervals_intro
