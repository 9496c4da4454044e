// Contents:
//   Changes inside a row (the teacher steps, a chart's steps, a balloon gone)
//   The moving parts
//   Planning a frame
//   Drawing a frame
#include "lessons/intervals_intro/pages.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/program_state.h"
#include "lessons/interval_charts.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/figures.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/panels.h"
#include "lessons/intervals_intro/teacher.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "lessons/shell/tracks.h"
#include "music/exercise_voices.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/arrow_lines.h"
#include "song/render/grand_staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::intervals_intro {

namespace {

// ---- Changes inside a row ----
// Where a row's clip goes on while something in it changes, the row cannot
// be split there: these tracks say what differs from the row from a frame
// on. (Rows without a clip of their own are split where their picture
// changes, and say it themselves.)

// Where the teacher stands, where it differs from his row's place.
constexpr TrackRow kTeacherX[] = {
    held(2317, 2371, 342),   held(11966, 12027, 130), held(12498, 12524, 507), held(15070, 15131, 700),
    held(15506, 15531, 710), held(15532, 15548, 750), held(15549, 15565, 790), held(15566, 15619, 830),
    held(23556, 23622, 900),
};
constexpr TrackRow kTeacherY[] = {
    held(2317, 2371, 137),   held(12158, 12212, 290), held(12296, 12310, 300), held(12311, 12359, 290),
    held(12498, 12524, 240), held(15050, 15059, 202), held(15060, 15069, 141), held(15070, 15131, 93),
    held(15532, 15548, 170), held(15549, 15565, 200), held(15566, 15619, 270),
};
// The figure's step, where it differs from its row's.
constexpr TrackRow kSteps[] = {
    held(11966, 12027, 1),  held(12158, 12212, 5),  held(12296, 12310, 9),  held(12311, 12359, 10),
    held(12498, 12524, 14), held(15630, 15666, 28), held(15824, 15857, 31), held(16015, 16054, 34),
    held(16210, 16245, 37),
};
// The balloon is gone while the row's clip ends.
constexpr TrackRow kBalloonGone[] = {held(16849, 16877, 1)};

// ---- The moving parts ----

// How many half steps stand counted up the ladder from C to G.
constexpr TrackRow kHalfStepsCounted[] = {
    held(7532, 7545, 1), held(7546, 7566, 2), held(7567, 7583, 3), held(7584, 7602, 4),
    held(7603, 7620, 5), held(7621, 7640, 6), held(7641, 7696, 7),
};

// The worked example's rings: A4's frequency, then D4's too.
constexpr TrackRow kA4Ring[] = {held(9121, 9254, 1)};
constexpr TrackRow kD4Ring[] = {held(9197, 9254, 1)};

// The red frequency path: the segments that stand complete (all three once
// it has arrived), and its growing end.
constexpr TrackRow kPathSegments[] = {held(9052, 9074, 0), held(9075, 9097, 1), held(9098, 9120, 2)};
constexpr TrackRow kPathTipX[] = {
    movingUntil(9052, 9075, 9074, 788, 584), movingUntil(9075, 9098, 9097, 584, 384),
    movingUntil(9098, 9121, 9120, 384, 184),
};
constexpr TrackRow kPathTipY[] = {held(9052, 9074, 510), movingUntil(9075, 9098, 9097, 510, 439)};

// The Silent Night cursors, over the upper picture, then the lower: the
// frames each has run, and the cursor's lower end.
constexpr TrackRow kCursorFrames[] = {moving(2999, 3085, 0, 86), moving(3129, 3215, 0, 86)};
constexpr TrackRow kCursorBottom[] = {held(2999, 3085, 150), held(3129, 3215, 450)};

// The copy of the first fifth: sliding onto the second, then rising the whole
// tone between them, with its left upright line a pixel further right once
// the copy has risen.
constexpr TrackRow kCopySlide[] = {movingUntil(1638, 1678, 1918, 0, 170)};
constexpr TrackRow kCopyRise[] = {movingUntil(1678, 1718, 1918, 0, 10)};
constexpr TrackRow kRiseLineX[] = {held(1678, 1807, 361), held(1808, 1918, 362)};
constexpr TrackRow kTwoArrows[] = {held(1718, 1918, 1)};

// The notes counted under each fifth: "1", then "1    2".
constexpr TrackRow kCountedUnderFirst[] = {held(934, 946, 1), held(947, 1029, 2)};
constexpr TrackRow kCountedUnderSecond[] = {held(961, 973, 1), held(974, 1029, 2)};

// The picture mark at the first fifth (0) or at the second (1).
constexpr TrackRow kWelcomeMark[] = {held(1298, 1375, 0), held(1402, 1450, 1), held(2149, 2295, 0), held(2296, 2371, 1)};
constexpr std::array<PointAt, 2> kWelcomeMarkPlaces{{{257, 460}, {427, 470}}};

// The Welcome's two fifths: C4-G4 with its notes at x 172 and 212, D4-A4 at
// 342 and 382. A note's height on the grand staff is its step + 270; lines
// and arrows meet it 10 higher, at its middle.
constexpr int32_t kC4 = 27, kG4 = 34, kD4 = 29, kA4 = 36;
int32_t noteMiddle(int32_t note) { return noteNumberToStep(note) + 280; }

// The "+7" arrows up each fifth, each grown over 40 frames; "+7" beside the
// lower note.
struct SevenArrow {
    TrackRow grown;
    int32_t x, low, high;
};
constexpr std::array<SevenArrow, 2> kSevenArrows{{{movingUntil(1298, 1338, 1450, 0.0, 1.0), 212, kC4, kG4},
                                                  {movingUntil(1401, 1441, 1450, 0.0, 1.0), 382, kD4, kA4}}};

GrowingArrow sevenArrow(const SevenArrow& a, int32_t frame) {
    const std::optional<double> grown = trackValue({&a.grown, 1}, frame);
    if (!grown) return {};
    const int32_t from = noteMiddle(a.low);
    return {true, a.x + 19, from, roundHalfEven(from + (noteMiddle(a.high) - from) * *grown), a.x + 10, from - 13};
}

// An arrow from 50 to 30 below a note's middle, "+2" 63 below it.
GrowingArrow twoArrow(int32_t x, int32_t middle) {
    return {true, x + 20, middle - 50, middle - 30, x + 10, middle - 63};
}

// The interval numbers page: the yellow box with "Simple Intervals" (orange,
// then pink) and the arrow growing up the keyboard's octave; the ochre box
// with "Compound Intervals", the voices' bracket and the arrow growing on
// above the octave; the fifth named by its two parts (the quality's words
// and arrow once it is said); the picture marks over the chart.
constexpr TrackRow kSimpleIntervals[] = {held(11202, 11286, static_cast<double>(WordColour::orange)),
                                         held(11287, 11455, static_cast<double>(WordColour::pink))};
constexpr TrackRow kKeyboardArrowTip[] = {movingUntil(11287, 11327, 11351, 180, 530),
                                          movingUntil(11352, 11372, 11455, 530, 717)};
constexpr TrackRow kCompoundIntervals[] = {held(11352, 11455, 1)};
constexpr TrackRow kFifthNamed[] = {held(11456, 11584, 1)};
constexpr TrackRow kQualityNamed[] = {held(11532, 11584, 1)};
constexpr TrackRow kChartSmallMark[] = {held(12625, 12932, 1)};
constexpr TrackRow kChartLargeMark[] = {held(12700, 12932, 1)};

// A picture mark that stands at one place over its frames.
struct PlacedMark {
    PointAt at;
    TrackRow shown;
};
bool standsAt(const PlacedMark& m, int32_t frame) { return trackCovers({&m.shown, 1}, frame); }

// The perfect intervals page: a large mark on each of the ladder's four
// full-length lines, appearing one by one; each turns into a small mark
// beside its half-step bracket once the brackets stand; over the chart, a
// small mark for each perfect interval still to be named, the unison's first.
constexpr std::array<PlacedMark, 4> kLineMarks{{{{550, 495}, held(15040, 15565, 1)},
                                                {{550, 342}, held(15050, 15548, 1)},
                                                {{550, 281}, held(15060, 15531, 1)},
                                                {{550, 130}, held(15070, 15505, 1)}}};
constexpr std::array<PlacedMark, 4> kBracketMarks{{{{810, 328}, held(15566, 15619, 1)},
                                                   {{765, 253}, held(15549, 15619, 1)},
                                                   {{725, 222}, held(15532, 15619, 1)},
                                                   {{690, 148}, held(15506, 15619, 1)}}};
constexpr std::array<PlacedMark, 4> kUnnamedMarks{{{{195, 440}, held(15630, 15813, 1)},
                                                   {{585, 455}, held(15630, 16004, 1)},
                                                   {{715, 460}, held(15630, 16199, 1)},
                                                   {{1110, 476}, held(15630, 16394, 1)}}};
constexpr TrackRow kPerfectBracketsShown[] = {held(15487, 15619, 1)};

// The inversion page: its staff, the numbers beside the boxes, the dotted
// line, the bars' wobble while an example sounds and the inverted notes'
// trembling while theirs does.
constexpr TrackRow kInversionStaff[] = {held(13361, 14256, 1)};
constexpr TrackRow kInversionNumbers[] = {held(13863, 14336, 1)};
constexpr TrackRow kInversionDottedLine[] = {held(13957, 14020, 1), held(14173, 14256, 1)};
constexpr TrackRow kInversionSounding[] = {held(13494, 13533, 1), held(13676, 13722, 1)};
constexpr TrackRow kInvertedNotesTremble[] = {held(13676, 13722, 1)};

// The interval on the inversion's staff: its notes and bars (the first bar
// in kind 2, the second in kind 0; 0: none).
struct StaffInterval {
    int32_t low, high, barA, barB;
};
constexpr std::array<StaffInterval, 4> kInversionIntervals{{
    {27, 36, 27, 36},  // C4 and A4
    {0, 36, 0, 0},     // the lower note on its way up the octave (octaveMoveAt)
    {36, 39, 39, 36},  // the inverted A4 and C5
    {27, 30, 30, 27},  // C4 and E-flat4
}};
constexpr TrackRow kInversionInterval[] = {held(13361, 13533, 0), held(13534, 13633, 1), held(13634, 13970, 2),
                                           held(14021, 14090, 0), held(14091, 14256, 3)};
// While the pictures turn (picture 4 + the step), from A4-C5 down to C4-E-flat4.
constexpr TrackRow kTurningStep[] = {held(13971, 13974, 0), held(13975, 13978, 1), held(13979, 13982, 2),
                                     held(13983, 13986, 3), held(13987, 13990, 4), held(13991, 14020, 5)};
constexpr std::array<std::array<int32_t, 2>, 6> kTurningIntervals{
    {{36, 39}, {34, 37}, {32, 35}, {31, 34}, {29, 32}, {27, 30}}};
constexpr std::array<PlacedMark, 2> kInversionMarks{{{{410, 265}, held(14021, 14090, 1)},
                                                     {{450, 175}, held(14091, 14172, 1)}}};

// The lower note's move up an octave: its pitch bar right, up and back left
// (resting with whiskers before and after), the whole note right and back.
constexpr TrackRow kOctaveBarX[] = {moving(13544, 13564, 243, 483), held(13565, 13604, 471),
                                    moving(13605, 13624, 471, 243)};
constexpr TrackRow kOctaveBarY[] = {moving(13565, 13604, 166, 517), held(13605, 13633, 531)};
constexpr TrackRow kOctaveBarMoving[] = {held(13544, 13624, 1)};
constexpr TrackRow kOctaveNoteX[] = {moving(13543, 13564, 735.0, 774.9), held(13565, 13604, 774.9),
                                     moving(13605, 13624, 773.0, 736.9)};
constexpr TrackRow kOctaveReached[] = {held(13585, 13633, 1)};

// The tritone's ladder page: picture 29 beside it until the whole tones are
// counted up the ladder, one bracket, then three.
constexpr TrackRow kTritoneLadder[] = {held(19860, 20512, 1)};
constexpr TrackRow kTritoneRightPicture[] = {held(19860, 20168, 1)};
constexpr TrackRow kWholeTones[] = {held(20169, 20251, 1), held(20252, 20512, 3)};

// The perfect intervals page's pictures: a copy of picture 12 slides to
// x 351, where pictures turn one a frame into the inverted world, then
// stand; the ladder grows between them.
constexpr TrackRow kCopyToTheRight[] = {movingUntil(14644, 14684, 14788, -260, 351)};
constexpr TrackRow kTurningPictures[] = {movingUntil(14789, 14806, 15391, 12, 29)};
constexpr TrackRow kLadderGrowing[] = {movingUntil(15000, 15040, 15619, 0.0, 1.0)};

}  // namespace

double acrossRow(const ScriptRow& row, int32_t frame, double from, double to) {
    const TrackRow move = movingUntil(row.first, row.last + 1, row.last, from, to);
    return trackValue({&move, 1}, frame).value_or(to);
}

int32_t slidingCopyOffset(int32_t frame) { return trackAt(kCopySlide, frame); }

int32_t melodyCursorX(int32_t frame) { return 150 + roundHalfEven(3.19 * trackAt(kCursorFrames, frame)); }

int32_t countedHalfSteps(int32_t frame) { return trackAt(kHalfStepsCounted, frame); }

int32_t wholeToneBracketCount(int32_t frame) { return trackAt(kWholeTones, frame); }

int32_t turningPicture(int32_t frame) { return trackAt(kTurningPictures, frame); }

std::array<std::optional<PointAt>, 2> ratioHighlightsAt(int32_t frame) {
    std::array<std::optional<PointAt>, 2> rings{};
    if (trackCovers(kA4Ring, frame)) rings[0] = PointAt{80, 420};
    if (trackCovers(kD4Ring, frame)) rings[1] = PointAt{80, 209};
    return rings;
}

PathTip redPathTip(int32_t frame) {
    return {trackAt(kPathSegments, frame, 3), trackAt(kPathTipX, frame, 184), trackAt(kPathTipY, frame, 439)};
}

std::optional<PointAt> pointingTeacherAt(const ScriptRow& row, int32_t frame, int32_t sequencerState) {
    if (!(row.scene & scene::pointing)) return std::nullopt;
    const PointAt lower{row.teacher.x, row.teacher.y};
    const PointAt upper{lower.x + 40, lower.y + 40};
    switch (sequencerState) {
        case 15:
        case 22: return lower;
        case 1:
        case 16:
        case 18:
        case 24: return upper;
        default: return frame <= row.first + 5 ? lower : upper;
    }
}

WelcomeMarks welcomeMarksAt(int32_t frame) {
    WelcomeMarks m;
    m.counted = {trackAt(kCountedUnderFirst, frame), trackAt(kCountedUnderSecond, frame)};
    for (std::size_t k = 0; k < kSevenArrows.size(); ++k) m.sevenArrows[k] = sevenArrow(kSevenArrows[k], frame);
    if (const int32_t mark = trackAt(kWelcomeMark, frame, -1); mark >= 0)
        m.pictureMark = kWelcomeMarkPlaces[static_cast<std::size_t>(mark)];
    m.copyRise = trackAt(kCopyRise, frame);
    m.riseLineX = trackAt(kRiseLineX, frame);
    if (trackCovers(kTwoArrows, frame)) m.twoArrows = {twoArrow(342, noteMiddle(kD4)), twoArrow(382, noteMiddle(kA4))};
    return m;
}

IntervalLabel intervalLabel(int32_t x1, int32_t lowNote, int32_t x2, int32_t highNote) {
    const int32_t a = x1 + 18, b = x2 + 18;
    return {{{{a, noteNumberToStep(lowNote) + 270}, {a, 340}, {b, 340}, {b, noteNumberToStep(highNote) + 270}}},
            {(x1 + x2) / 2 + 6, 315}};
}

NumbersPageMarks numbersPageMarksAt(int32_t frame) {
    NumbersPageMarks m;
    auto word = [&m](std::string_view text, int32_t x, int32_t y, WordColour colour) {
        m.words[static_cast<std::size_t>(m.wordCount++)] = {text, x, y, colour};
    };
    if (const int32_t colour = trackAt(kSimpleIntervals, frame, -1); colour >= 0) {
        m.yellowBox = true;
        word("Simple Intervals", 560, 350, static_cast<WordColour>(colour));
    }
    if (trackCovers(kCompoundIntervals, frame)) {
        m.ochreBox = true;
        m.keyboardBracket = true;
        word("Compound Intervals", 560, 600, WordColour::pink);
    }
    if (const int32_t tip = trackAt(kKeyboardArrowTip, frame); tip > 0) m.arrows[0] = LineMark{{340, 167}, {340, tip}};
    if (trackCovers(kFifthNamed, frame)) {
        const bool quality = trackCovers(kQualityNamed, frame);
        m.fifthNamed = true;
        word("Perfect", 137, 570, quality ? WordColour::blue : WordColour::white);
        word("Fifth", 217, 570, quality ? WordColour::black : WordColour::blue);
        word("Interval Number", 240, 640, quality ? WordColour::black : WordColour::pink);
        m.arrows[0] = LineMark{{340, 640}, {240, 590}};
        if (quality) {
            word("Interval Quality", 30, 640, WordColour::pink);
            m.arrows[1] = LineMark{{110, 640}, {160, 590}};
        }
    }
    if (trackCovers(kChartSmallMark, frame)) m.smallMark = PointAt{454, 451};
    if (trackCovers(kChartLargeMark, frame)) m.largeMark = PointAt{370, 387};
    return m;
}

PerfectPageMarks perfectPageMarksAt(int32_t frame) {
    PerfectPageMarks m;
    m.brackets = trackCovers(kPerfectBracketsShown, frame);
    for (std::size_t k = 0; k < m.large.size(); ++k) {
        if (standsAt(kLineMarks[k], frame)) m.large[k] = kLineMarks[k].at;
        if (standsAt(kBracketMarks[k], frame)) m.small[k] = kBracketMarks[k].at;
        if (standsAt(kUnnamedMarks[k], frame)) m.small[k] = kUnnamedMarks[k].at;
    }
    return m;
}

InversionFigure inversionFigureAt(int32_t frame) {
    InversionFigure f;
    f.numbers = trackCovers(kInversionNumbers, frame);
    f.dottedLine = trackCovers(kInversionDottedLine, frame);
    if (!trackCovers(kInversionStaff, frame)) return f;
    f.staff = true;
    f.barShape = trackCovers(kInversionSounding, frame) ? frame % 4 : 0;
    f.notesTremble = trackCovers(kInvertedNotesTremble, frame);
    if (const int32_t step = trackAt(kTurningStep, frame, -1); step >= 0) {
        const auto& [low, high] = kTurningIntervals[static_cast<std::size_t>(step)];
        f.lowNote = low;
        f.highNote = high;
        f.barA = high;
        f.barB = low;
    } else if (const int32_t k = trackAt(kInversionInterval, frame, -1); k >= 0) {
        const StaffInterval& i = kInversionIntervals[static_cast<std::size_t>(k)];
        f.lowNote = i.low;
        f.highNote = i.high;
        f.barA = i.barA;
        f.barB = i.barB;
    }
    for (const PlacedMark& mark : kInversionMarks)
        if (standsAt(mark, frame)) f.mark = mark.at;
    return f;
}

TritoneLadder tritoneLadderAt(int32_t frame) {
    if (!trackCovers(kTritoneLadder, frame)) return {};
    return {true, trackCovers(kTritoneRightPicture, frame), wholeToneBracketCount(frame), PointAt{550, 312}};
}

InversionNoteShifts inversionNoteShifts(const InversionFigure& f, ShakeOffset shake) {
    if (!f.notesTremble) return {};
    return {{shake.dx, shake.dy}, {-shake.dx, -shake.dy}};
}

OctaveMove octaveMoveAt(int32_t frame) {
    OctaveMove m;
    m.barX = trackAt(kOctaveBarX, frame, 243);
    m.barY = trackAt(kOctaveBarY, frame, 166);
    m.whiskers = !trackCovers(kOctaveBarMoving, frame);
    m.noteX = trackValue(kOctaveNoteX, frame).value_or(735.0);
    m.upper = trackCovers(kOctaveReached, frame);
    return m;
}

namespace {

// ---- Planning a frame ----

const PageRow* pageOf(int32_t state) { return findPage(lesson, state); }

// The chart of a row with scene::ramp moves into its step over the row.
double progressOf(const ScriptRow& row, int32_t frame) {
    return (row.scene & scene::ramp) ? acrossRow(row, frame, 0.0, 1.0) : 1.0;
}

// Where a walking teacher stands: from his row's place by the walk, evenly
// over the row.
PointAt walkedTo(const ScriptRow& row, int32_t frame, PointAt from) {
    const Walk& w = kWalks[row.move];
    return {roundHalfEven(acrossRow(row, frame, from.x, from.x + w.dx)),
            roundHalfEven(acrossRow(row, frame, from.y, from.y + w.dy))};
}

}  // namespace

IntroFrame planFrame(int32_t state, int32_t frame) {
    IntroFrame f;
    f.base.state = state;
    f.base.frame = frame;
    const PageRow* page = pageOf(state);
    f.title = pageTitleAt(state, frame);
    if (!page) return f;
    if (f.title.text.empty() || frame < page->startFrame) {
        f.base.heading = ShortText("Introduction: ");
        f.base.heading.append(session.lessonProgressName);
        f.title.x = 20;
    } else {
        f.base.heading = ShortText(f.title.text);
    }
    const ScriptRow* row = findScriptRow(page->script.rows, frame, [](Variant) { return false; });
    f.base.row = row;
    if (!row) return f;
    f.base.scene = row->scene;
    f.figure = figureOf(row->scene);
    f.step = trackAt(kSteps, frame, row->step);
    f.base.picture = row->picture;
    PointAt teacher{trackAt(kTeacherX, frame, row->teacher.x), trackAt(kTeacherY, frame, row->teacher.y)};
    if (row->move != walk::stands) teacher = walkedTo(*row, frame, teacher);
    if (const std::optional<PointAt> pointing = pointingTeacherAt(*row, frame, voiceSequencer.sequencerState))
        teacher = *pointing;
    bool balloon = row->balloon.width > 0 && !trackCovers(kBalloonGone, frame);
    // The teacher climbs with the count, each half step with its balloon.
    if (row->scene & scene::climbing) {
        const int32_t n = std::max(countedHalfSteps(frame), 1);
        teacher.y = row->teacher.y + 31 * (n - 1);
        static constexpr std::array<std::string_view, 7> kNumbers{"1", "2", "3", "4", "5", "6", "7"};
        f.base.balloon = balloonShown(down(at(450, static_cast<int16_t>(265 + 31 * (n - 1))), 60, 30, 10,
                                           kNumbers[static_cast<std::size_t>(n - 1)]),
                                      450, 265 + 31 * (n - 1));
        balloon = false;
    }
    f.progress = progressOf(*row, frame);
    if (balloon) f.base.balloon = balloonShown(row->balloon, row->balloon.place.x, row->balloon.place.y);
    if (showsTeacher(row->teacher)) f.base.teacher = TeacherShown{0, teacher.x, teacher.y, frame};
    return f;
}

namespace {

// ---- Drawing a frame ----


// The page whose first frame a page's loading bar counts from: its own, or
// for the pages after the inversion page that one's (their bar goes on over
// the lesson's second half). The bar is full on the frame after the page's
// loading row; a page not listed shows it empty.
struct LoadingBar {
    int32_t state, countsFrom;
};
constexpr LoadingBar kLoadingBars[] = {
    {welcome, welcome},
    {showSummeryIntervalIsRelative, showSummeryIntervalIsRelative},
    {importanceOfIntervals, importanceOfIntervals},
    {semitoneOrHalfstep, semitoneOrHalfstep},
    {summeryRelationshipPitchesAndHalfsteps, summeryRelationshipPitchesAndHalfsteps},
    {introMajorIntervals, introMajorIntervals},
    {introIntervalInversion, introIntervalInversion},
    {introducingPerfectIntervals, introIntervalInversion},
    {introducingMinorIntervals, introIntervalInversion},
    {introducingTritone, introIntervalInversion},
    {chromaticIntervals, introIntervalInversion},
    {payAttentionToRelative, introIntervalInversion},
};

void drawLoadingBarOf(const IntroFrame& f) {
    double fraction = 0;
    for (const LoadingBar& bar : kLoadingBars) {
        const PageRow* from = bar.state == f.base.state ? pageOf(bar.countsFrom) : nullptr;
        if (!from) continue;
        fraction = (f.base.frame - from->startFrame) / static_cast<double>(f.base.row->last + 1 - from->startFrame);
    }
    gl::quad({0.5f, 0.0f, 0.3f, 0.9f}, 615, 865, 100, 120, -9.0f);
    gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 615, static_cast<float>(615 + 250 * std::max(fraction, 0.0)), 100, 120, -6.0f);
}

int32_t ladderLow(uint64_t s) { return (s & scene::secondFifthPair) ? 29 : 27; }
int32_t ladderHigh(uint64_t s) {
    if (s & scene::fifthPair) return 34;
    if (s & scene::secondFifthPair) return 36;
    return 39;
}

void drawRedPath(int32_t frame) {
    const PathTip tip = redPathTip(frame);
    constexpr std::array<std::array<int32_t, 2>, 4> kPoints{{{788, 510}, {584, 510}, {384, 439}, {184, 439}}};
    glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
    glBegin(GL_LINE_STRIP);
    for (int32_t i = 0; i <= tip.segments && i < 4; ++i)
        glVertex3f(static_cast<float>(kPoints[static_cast<std::size_t>(i)][0]),
                   static_cast<float>(kPoints[static_cast<std::size_t>(i)][1]), -3.0f);
    if (tip.segments < 3) glVertex3f(static_cast<float>(tip.x), static_cast<float>(tip.y), -3.0f);
    glEnd();
}

void drawBlackPath() {
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_LINE_STRIP);
    for (auto [x, y] : std::array<std::array<float, 2>, 4>{{{788, 470}, {584, 470}, {384, 228}, {184, 228}}})
        glVertex3f(x, y, -3.0f);
    glEnd();
}

void drawGrowingArrow(const GrowingArrow& a, std::string_view label) {
    if (!a.shown) return;
    drawSmallArrow(1, a.x, a.from, a.x, a.to, 1);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    drawTextAt(session.lessonTextFont, label, a.labelX, a.labelY);
}

void drawFifthBracket(int32_t x1, int32_t x2, int32_t low, int32_t high) {
    const int32_t step = noteNumberToStep(low);
    drawStaffHalfStepBracket(0, 1, 1, x1, x2, step, noteNumberToStep(high) - step, low, high);
}

void drawFifthLabel(const IntervalLabel& l) {
    glLineWidth(3.0f);
    glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
    glBegin(GL_LINE_STRIP);
    for (const PointAt& p : l.corners) glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), -6.0f);
    glEnd();
    glLineWidth(1.0f);
    drawLargeTextAt("P5", static_cast<float>(l.text.x), static_cast<float>(l.text.y));
}

// The Welcome's brackets, labels, counts, arrows and marks over its fifths,
// and the copy of the first fifth sliding and rising onto the second.
void drawWelcomeMarks(const IntroFrame& f) {
    const uint64_t s = f.base.scene;
    const int32_t frame = f.base.frame;
    const WelcomeMarks m = welcomeMarksAt(frame);
    if (s & scene::bracket1) drawFifthBracket(172, 212, 27, 34);
    // The second bracket comes with its arrow, before its rows name it.
    if ((s & scene::bracket2) || m.sevenArrows[1].shown) drawFifthBracket(342, 382, 29, 36);
    if (s & scene::labels) {
        drawFifthLabel(intervalLabel(172, 27, 212, 34));
        if (f.step >= 2) drawFifthLabel(intervalLabel(342, 29, 382, 36));
    }
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    static constexpr std::array<std::string_view, 3> kCounts{"", "1", "1    2"};
    drawTextAt(session.lessonTextFont, kCounts[static_cast<std::size_t>(m.counted[0])], 184, 424);
    drawTextAt(session.lessonTextFont, kCounts[static_cast<std::size_t>(m.counted[1])], 354, 424);
    for (const GrowingArrow& a : m.sevenArrows) drawGrowingArrow(a, "+7");
    if (m.pictureMark) drawPictureMarkSmall(m.pictureMark->x, m.pictureMark->y);
    if (!(s & scene::sliding)) return;
    // The copy of the first fifth slides onto the second, then rises the
    // whole tone between them.
    const int32_t dx = slidingCopyOffset(frame);
    glPushMatrix();
    glTranslatef(0.0f, static_cast<float>(m.copyRise), 0.0f);
    drawIntervalColumn(27, false, 172 + dx, 212 + dx);
    glPopMatrix();
    gl::line({1.0f, 0.0f, 0.0f, 0.4f}, 192, 460, static_cast<float>(192 + dx), 460, -6.0f);
    gl::line({1.0f, 0.0f, 0.0f, 0.4f}, 232, 500, static_cast<float>(232 + dx), 500, -6.0f);
    if (m.riseLineX > 0) {
        const auto x = static_cast<float>(m.riseLineX);
        gl::line({1.0f, 0.0f, 0.0f, 0.4f}, x, 460, x, static_cast<float>(460 + m.copyRise), -6.0f);
        gl::line({1.0f, 0.0f, 0.0f, 0.4f}, x + 40, 500, x + 40, static_cast<float>(500 + m.copyRise), -6.0f);
    }
    for (const GrowingArrow& a : m.twoArrows) drawGrowingArrow(a, "+2");
}

// A whole note of the inversion page, its black keys written as flats
// (B-flat, A-flat, E-flat), in the colour of voice 1 (0) or 2 (1).
void drawWholeNote(int32_t x, int32_t note, int32_t colourKind, NoteShift shift = {}) {
    int32_t spelledStep = 0, ledgerCount = 0, ledgerStep = 0;
    char accidental = ' ';
    const int32_t step = noteNumberToStep(note);
    spellVoiceNote(true, 0, step, spelledStep, accidental, ledgerCount, ledgerStep);
    const int32_t nx = x + shift.dx, ny = spelledStep + 300 + shift.dy;
    drawLedgerLines(ledgerCount, nx, ledgerStep + 300 + shift.dy);
    drawNoteSprite(64, colourKind, 0, nx, ny, 100);
    drawAccidentalSprite(nx, ny, accidental, colourKind);
    drawStaffNoteDot(x, step + 300, 0);
}

void drawInversionFigure(const InversionFigure& f) {
    if (f.staff) drawIntervalStaff(600, 1100, false);
    if (f.barA > 0) drawTwoPitchBars(f.barA, 2, f.barB, 0, f.barShape);
    const InversionNoteShifts shifts = inversionNoteShifts(f, shakeOffset);
    if (f.lowNote > 0) drawWholeNote(735, f.lowNote, 0, shifts.low);
    if (f.highNote > 0) drawWholeNote(735, f.highNote, 1, shifts.high);
    if (f.numbers) {
        static constexpr std::array<std::string_view, 6> kNumbers{"1", "2", "3", "4", "5", "6"};
        glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
        for (std::size_t k = 0; k < kNumbers.size(); ++k)
            drawTextAt(session.lessonTextFont, kNumbers[k], 338, static_cast<float>(178 + 30 * k));
    }
    if (f.dottedLine) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x0101);
        glColor4f(0.0f, 0.1f, 0.1f, 0.4f);
        glBegin(GL_LINES);
        glVertex3f(360, 350, -11.0f);
        glVertex3f(580, 350, -8.0f);
        glEnd();
        glDisable(GL_LINE_STIPPLE);
    }
    if (f.mark) drawPictureMark(f.mark->x, f.mark->y);
}

Rgba wordColour(WordColour c) {
    switch (c) {
        case WordColour::orange: return {1.0f, 0.5f, 0.0f, 0.4f};
        case WordColour::pink: return {1.0f, 0.5f, 1.0f, 0.4f};
        case WordColour::white: return {1.0f, 1.0f, 1.0f, 0.5f};
        case WordColour::blue: return {0.0f, 0.0f, 1.0f, 0.5f};
        case WordColour::black: return {0.0f, 0.0f, 0.0f, 0.5f};
    }
    return {0.0f, 0.0f, 0.0f, 0.5f};
}

// The interval numbers page's boxes, arrows, words, brackets and marks.
void drawNumbersPageMarks(int32_t frame) {
    const NumbersPageMarks m = numbersPageMarksAt(frame);
    if (m.yellowBox) gl::quad({1.0f, 1.0f, 0.0f, 0.4f}, 190, 350, 140, 531, -13.0f);
    if (m.ochreBox) gl::quad({0.8f, 0.8f, 0.0f, 1.0f}, 190, 350, 531, 711, -13.0f);
    if (m.keyboardBracket) {
        const ExerciseVoice& low = exerciseVoices[1];
        const ExerciseVoice& high = exerciseVoices[2];
        // The treble staff writes a note 20 higher than the grand staff does.
        drawStaffHalfStepBracket(0, 1, 1, low.x + 440, high.x + 440, low.step + 20, high.step - low.step, low.note,
                                 high.note);
    }
    if (m.fifthNamed) {
        drawFifthBracket(172, 212, 27, 34);
        drawFifthLabel(intervalLabel(172, 27, 212, 34));
    }
    for (int32_t i = 0; i < m.wordCount; ++i) {
        const WordMark& w = m.words[static_cast<std::size_t>(i)];
        gl::setColour(wordColour(w.colour));
        drawLargeTextAtDepth(w.text, -3, static_cast<float>(w.x), static_cast<float>(w.y));
    }
    for (const std::optional<LineMark>& a : m.arrows)
        if (a) drawArrow(1, a->from.x, a->from.y, a->to.x, a->to.y, 3);
    if (m.smallMark) drawPictureMarkSmall(m.smallMark->x, m.smallMark->y);
    if (m.largeMark) drawPictureMark(m.largeMark->x, m.largeMark->y);
}

void drawPerfectPageMarks(int32_t frame) {
    const PerfectPageMarks m = perfectPageMarksAt(frame);
    if (m.brackets)
        for (const PerfectBracket& b : kPerfectBrackets) drawStaffHalfStepBracket(0, 1, 1, b.x1, 646, -115, b.height, 27, b.upperNote);
    for (const std::optional<PointAt>& p : m.large)
        if (p) drawPictureMark(p->x, p->y);
    for (const std::optional<PointAt>& p : m.small)
        if (p) drawPictureMarkSmall(p->x, p->y);
}

void drawFigure(const IntroFrame& f) {
    const uint64_t s = f.base.scene;
    const int32_t frame = f.base.frame;
    switch (f.figure) {
        case fig::entryStaff:
            if (s & scene::growing) drawFirstFifthStaff(roundHalfEven(acrossRow(*f.base.row, frame, 300, 500)), true);
            else drawFirstFifthStaff(300, false);
            break;
        case fig::twoFifths: drawTwoFifthsFigure(f.step); break;
        case fig::summary: drawIntervalSummaryPage(f.step); break;
        case fig::melody:
            drawWidePicture(1, -295);
            drawWidePicture(2, 0);
            break;
        case fig::threeFlavours: drawThreeFlavoursFigure(f.step); break;
        case fig::ladder:
            drawSidePicture(f.base.picture);
            drawIntervalStaff(600, 1100, true);
            drawTwoPitchBars(ladderLow(s), 2, ladderHigh(s), 0, 0);
            break;
        case fig::staffOnly:
            drawSidePicture(2);
            drawIntervalStaff(600, 1100, true);
            break;
        case fig::numbersChart: drawIntervalNumbersChart(f.step, lessonState.exercise.followSequencerHighlight); break;
        case fig::namesChart:
            drawIntervalNamesChart(f.step, f.progress, lessonState.exercise.followSequencerHighlight);
            break;
        case fig::keyboard:
            drawSidePicture(1);
            drawIntervalStaff(600, 1100, true);
            drawVoiceNotesAt(770, 0);
            drawTwoPitchBars(27, 2, f.step, 0, 0);
            break;
        case fig::grandStaffNamed: drawFirstFifthStaff(500, false); break;
        case fig::intervalStaff: drawIntervalStaff(1, 1100, false); break;
        case fig::slide: {
            const int32_t x = (s & scene::sliding) ? roundHalfEven(acrossRow(*f.base.row, frame, -140, -260)) : -140;
            drawSlidePicture(f.base.picture, x);
            if (s & scene::octaveMove) {
                const OctaveMove m = octaveMoveAt(frame);
                drawPitchBar(m.whiskers, m.barX, m.barY, 2, 0);
                drawPitchBar(true, 243, 439, 0, 0);
                drawWholeNote(roundHalfEven(m.noteX), m.upper ? 39 : 27, 0);
            }
            if (f.base.state == introIntervalInversion) drawInversionFigure(inversionFigureAt(frame));
            else drawIntervalStaff(600, 1100, false);
            break;
        }
        case fig::inversionBoxes: {
            const int32_t picture = (s & scene::turning) ? 4 + trackAt(kTurningStep, frame) : f.base.picture;
            gl::quad({1.0f, 1.0f, 0.0f, 0.4f}, 190, 350, 140, 350, -13.0f);
            if (picture < 10) gl::quad({0.8f, 0.8f, 0.0f, 1.0f}, 190, 350, 350, 530, -13.0f);
            drawSlidePicture(picture, -140);
            drawInversionFigure(inversionFigureAt(frame));
            break;
        }
        case fig::leftPicture: {
            drawSlidePicture(12, -260);
            if (trackCovers(kTurningPictures, frame)) drawSlidePicture(turningPicture(frame), 351);
            else if (trackCovers(kCopyToTheRight, frame)) drawSlidePicture(12, trackAt(kCopyToTheRight, frame));
            if (const std::optional<double> grown = trackValue(kLadderGrowing, frame)) {
                gl::quad({1.0f, 1.0f, 0.0f, 0.4f}, 575, 605, 140, 560, -12.0f);
                drawSemitoneLadder(*grown);
            }
            break;
        }
        case fig::ladderPage:
        case fig::wholeTones: {
            const TritoneLadder l = tritoneLadderAt(frame);
            if (!l.shown) break;
            drawSlidePicture(12, -260);
            if (l.rightPicture) drawSlidePicture(29, 351);
            gl::quad({1.0f, 0.0f, 0.0f, 0.4f}, 575, 605, 140, 560, -12.0f);
            drawSemitoneLadder(1.0);
            if (l.mark) drawPictureMark(l.mark->x, l.mark->y);
            for (int32_t k = 0; k < l.wholeTones; ++k)
                drawStaffHalfStepBracket(0, 1, 1, 640, 640, kWholeToneOffsets[static_cast<std::size_t>(k)], 61, 27, 29);
            break;
        }
        case fig::overlay: drawOverlayPicture(0, 50); break;
        case fig::exerciseScreen:
            drawExerciseScreen(frame);
            if (s & scene::bracket) drawHalfStepsBox();
            break;
        case fig::widePicture: drawWidePicture(1, 0); break;
        default: break;
    }
    if (f.figure == fig::twoFifths) drawWelcomeMarks(f);
    if (f.base.state == introMajorIntervals) drawNumbersPageMarks(frame);
    if (f.base.state == introducingPerfectIntervals) drawPerfectPageMarks(frame);
    if (s & scene::ratio) drawFrequencyRatioExample(f.step);
    if (s & scene::redPath) drawRedPath(frame);
    if (s & scene::blackPath) drawBlackPath();
    for (const std::optional<PointAt>& ring : ratioHighlightsAt(frame))
        if (ring) drawHighlightPicture(ring->x, ring->y);
    if (s & scene::cursor) {
        const int32_t x = melodyCursorX(frame);
        const int32_t y0 = trackAt(kCursorBottom, frame);
        gl::line({0.5f, 0.5f, 0.1f, 0.4f}, static_cast<float>(x), static_cast<float>(y0), static_cast<float>(x),
                 static_cast<float>(y0 + 200), -3.0f);
    }
    if (s & scene::counting && f.figure == fig::ladder) {
        const int32_t n = countedHalfSteps(frame);
        static constexpr std::array<std::string_view, 7> kNumbers{"1", "2", "3", "4", "5", "6", "7"};
        glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
        for (int32_t k = 0; k < n; ++k)
            drawTextAt(session.lessonTextFont, kNumbers[static_cast<std::size_t>(k)], 338, 178 + 30 * k);
    }
}

void drawBalloonOf(const BalloonShown& b) {
    drawSpeechBalloon(b.tail, b.x, b.y, b.width, b.height, b.tailOffset, b.lines[0].view(), b.lines[1].view(),
                      b.lines[2].view());
}

}  // namespace

// The heading as the frame's title has it: a title drawn at 560 has its rule
// start under it.
void adjustChrome(const PageRow& page, int32_t frame, PageChrome& chrome) {
    const IntroFrame f = planFrame(page.state, frame);
    chrome.heading = HeadingShown{f.base.heading, f.title.x, f.title.x == 560 ? 555 : 1, 1116};
}

void drawScene(const PageRow& page, int32_t frame) {
    const IntroFrame f = planFrame(page.state, frame);
    if (f.base.row && (f.base.scene & scene::loadingBar)) drawLoadingBarOf(f);
    drawFigure(f);
}

void drawTeacher(const PageRow& page, int32_t frame) {
    const IntroFrame f = planFrame(page.state, frame);
    if (f.base.teacher && frame >= kFirstTeacherFrame && frame <= kLastTeacherFrame)
        drawTeacherTimeline(f.base.teacher->x, f.base.teacher->y, frame);
}

void drawWords(const PageRow& page, int32_t frame) {
    const IntroFrame f = planFrame(page.state, frame);
    if (f.base.balloon) drawBalloonOf(*f.base.balloon);
    if (f.base.scene & scene::tritoneWord) {
        glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
        // Written into the balloon, it stands in front of the balloon's fill.
        drawTextOnTop(kFontTimesRoman24, "TriTone", 700, 355);
    }
}

}  // namespace vm::intervals_intro
