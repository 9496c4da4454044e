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

// From `from` on, inside the row that holds it: the teacher stands at (x, y),
// the figure moves to step x, or the balloon is gone.
enum class Change : uint8_t { teacher, step, noBalloon };
struct RowChange {
    int32_t from;
    Change change;
    int16_t x = 0, y = 0;
};
constexpr RowChange kChanges[] = {
    {1401, Change::teacher, 410, 312},
    {2317, Change::teacher, 342, 137},  {11966, Change::step, 1},           {11966, Change::teacher, 130, 280},
    {12158, Change::step, 5},           {12158, Change::teacher, 260, 290}, {12296, Change::step, 9},
    {12296, Change::teacher, 387, 300}, {12311, Change::step, 10},          {12311, Change::teacher, 387, 290},
    {12498, Change::step, 14},          {12498, Change::teacher, 507, 240}, {12536, Change::step, 16},
    {12539, Change::step, 17},          {12539, Change::teacher, 630, 240}, {12553, Change::step, 18},
    {12553, Change::teacher, 770, 260}, {12557, Change::step, 19},          {12557, Change::teacher, 770, 280},
    {12560, Change::step, 20},          {12560, Change::teacher, 760, 240}, {12574, Change::step, 21},
    {12574, Change::teacher, 900, 260}, {12578, Change::step, 22},          {12578, Change::teacher, 900, 280},
    {12581, Change::step, 23},          {12581, Change::teacher, 890, 240}, {12595, Change::step, 24},
    {12595, Change::teacher, 1030, 260}, {12599, Change::step, 25},         {12599, Change::teacher, 1030, 280},
    {12602, Change::step, 26},          {12602, Change::teacher, 1020, 240}, {15050, Change::teacher, 550, 202},
    {15060, Change::teacher, 550, 141}, {15070, Change::teacher, 550, -10}, {15506, Change::teacher, 710, 93},
    {15532, Change::teacher, 750, 170}, {15549, Change::teacher, 790, 200}, {15566, Change::teacher, 830, 270},
    {15630, Change::step, 28},          {15824, Change::step, 31},          {16015, Change::step, 34},
    {16210, Change::step, 37},          {16849, Change::noBalloon},         {18035, Change::step, 2},
    {18075, Change::step, 3},           {18115, Change::step, 4},           {18155, Change::step, 5},
    {23556, Change::teacher, 900, 200},
};

// ---- The moving parts ----

// Teachers who walk through a row: from the row's place by dx, dy over its frames.
struct Walk {
    int32_t first, frames, dx, dy;
};
constexpr Walk kWalks[] = {
    {172, 15, 0, 140},    {6249, 50, 0, 140},   {6491, 50, 0, 180},   {7046, 40, -400, 0},
    {18256, 40, 90, 0},   {18903, 40, 90, 0},   {19694, 40, 90, 0},   {20886, 40, 90, 0},
};

constexpr int32_t kCountStarts[] = {7532, 7546, 7567, 7584, 7603, 7621, 7641};

}  // namespace

int32_t countedHalfSteps(int32_t frame) {
    int32_t n = 0;
    for (int32_t start : kCountStarts)
        if (frame >= start) ++n;
    return n;
}

std::array<std::optional<PointAt>, 2> ratioHighlightsAt(int32_t frame) {
    std::array<std::optional<PointAt>, 2> rings{};
    if (frame >= 9121 && frame <= 9254) rings[0] = PointAt{80, 420};
    if (frame >= 9197 && frame <= 9254) rings[1] = PointAt{80, 209};
    return rings;
}

PathTip redPathTip(int32_t frame) {
    if (frame < 9052) return {0, 788, 510};
    if (frame <= 9074) return {0, 788 - roundHalfUp(204.0 * (frame - 9052) / 23.0), 510};
    if (frame <= 9097) {
        const double r = (frame - 9075) / 23.0;
        return {1, 584 - roundHalfUp(200.0 * r), 510 - roundHalfUp(71.0 * r)};
    }
    if (frame <= 9120) return {2, 384 - roundHalfUp(200.0 * (frame - 9098) / 23.0), 439};
    return {3, 184, 439};
}

namespace {

// The Welcome's two fifths: C4-G4 with its notes at x 172 and 212, D4-A4 at
// 342 and 382. A note's height on the grand staff is its step + 270; lines
// and arrows meet it 10 higher, at its middle.
constexpr int32_t kC4 = 27, kG4 = 34, kD4 = 29, kA4 = 36;
int32_t noteMiddle(int32_t note) { return noteNumberToStep(note) + 280; }

// An arrow up the fifth whose upper note stands at x, grown from `start`
// over 40 frames; "+7" beside the lower note.
GrowingArrow sevenArrow(int32_t frame, int32_t start, int32_t x, int32_t low, int32_t high) {
    const double grown = std::clamp((frame - start) / 40.0, 0.0, 1.0);
    const int32_t from = noteMiddle(low);
    return {true, x + 19, from, from + roundHalfUp((noteMiddle(high) - from) * grown), x + 10, noteMiddle(low) - 13};
}

// An arrow from 50 to 30 below a note's middle, "+2" 63 below it.
GrowingArrow twoArrow(int32_t x, int32_t middle) {
    return {true, x + 20, middle - 50, middle - 30, x + 10, middle - 63};
}

}  // namespace

std::optional<PointAt> pointingTeacherAt(int32_t frame, int32_t sequencerState) {
    if (frame < 1030 || frame > 1229) return std::nullopt;
    const bool second = frame >= 1130;
    const int32_t first = second ? 1130 : 1030;
    const PointAt lower = second ? PointAt{315, 282} : PointAt{145, 272};
    const PointAt upper = second ? PointAt{355, 322} : PointAt{185, 312};
    switch (sequencerState) {
        case 15:
        case 22: return lower;
        case 1:
        case 16:
        case 18:
        case 24: return upper;
        default: return frame <= first + 5 ? lower : upper;
    }
}

WelcomeMarks welcomeMarksAt(int32_t frame) {
    WelcomeMarks m;
    if (frame >= 934 && frame <= 1029) {
        m.counted[0] = frame < 947 ? 1 : 2;
        m.counted[1] = frame < 961 ? 0 : (frame < 974 ? 1 : 2);
    }
    if (frame >= 1298 && frame <= 1450) m.sevenArrows[0] = sevenArrow(frame, 1298, 212, kC4, kG4);
    if (frame >= 1401 && frame <= 1450) m.sevenArrows[1] = sevenArrow(frame, 1401, 382, kD4, kA4);
    if ((frame >= 1298 && frame <= 1375) || (frame >= 2149 && frame <= 2295)) m.pictureMark = PointAt{257, 460};
    if ((frame >= 1402 && frame <= 1450) || (frame >= 2296 && frame <= 2371)) m.pictureMark = PointAt{427, 470};
    if (frame >= 1678 && frame <= 1918) {
        m.copyRise = frame < 1718 ? roundHalfUp(10.0 * (frame - 1678) / 40.0) : 10;
        m.riseLineX = frame < 1808 ? 361 : 362;
    }
    if (frame >= 1718 && frame <= 1918)
        m.twoArrows = {twoArrow(342, noteMiddle(kD4)), twoArrow(382, noteMiddle(kA4))};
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
    if (frame >= 11202 && frame <= 11455) {
        m.yellowBox = true;
        word("Simple Intervals", 560, 350, frame < 11287 ? WordColour::orange : WordColour::pink);
    }
    if (frame >= 11287 && frame <= 11351) {
        const int32_t tip = frame < 11327 ? 180 + roundHalfUp(350.0 * (frame - 11287) / 40.0) : 530;
        m.arrows[0] = LineMark{{340, 167}, {340, tip}};
    }
    if (frame >= 11352 && frame <= 11455) {
        m.ochreBox = true;
        m.keyboardBracket = true;
        word("Compound Intervals", 560, 600, WordColour::pink);
        const int32_t tip = frame < 11372 ? 530 + roundHalfUp(187.0 * (frame - 11352) / 20.0) : 717;
        m.arrows[0] = LineMark{{340, 167}, {340, tip}};
    }
    if (frame >= 11456 && frame <= 11584) {
        const bool quality = frame >= 11532;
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
    if (frame >= 12625 && frame <= 12932) m.smallMark = PointAt{454, 451};
    if (frame >= 12700 && frame <= 12932) m.largeMark = PointAt{370, 387};
    return m;
}

PerfectPageMarks perfectPageMarksAt(int32_t frame) {
    PerfectPageMarks m;
    // Line by line: where its large mark stands, from when, and the small
    // mark beside its bracket that replaces it, from when.
    struct Line {
        PointAt large;
        int32_t from;
        PointAt small;
        int32_t turns;
    };
    static constexpr std::array<Line, 4> kLines{{{{550, 495}, 15040, {810, 328}, 15566},
                                                 {{550, 342}, 15050, {765, 253}, 15549},
                                                 {{550, 281}, 15060, {725, 222}, 15532},
                                                 {{550, 130}, 15070, {690, 148}, 15506}}};
    if (frame >= 15040 && frame <= 15619) {
        m.brackets = frame >= 15487;
        for (std::size_t k = 0; k < kLines.size(); ++k) {
            const Line& l = kLines[k];
            if (m.brackets && frame >= l.turns) m.small[k] = l.small;
            else if (frame >= l.from) m.large[k] = l.large;
        }
        return m;
    }
    // Over the chart: one mark for each perfect interval still to be named,
    // the unison's first.
    static constexpr std::array<PointAt, 4> kChartMarks{{{195, 440}, {585, 455}, {715, 460}, {1110, 476}}};
    static constexpr std::array<int32_t, 4> kGoneAt{15814, 16005, 16200, 16395};
    if (frame < 15630 || frame >= 16395) return m;
    for (std::size_t k = 0; k < kChartMarks.size(); ++k)
        if (frame < kGoneAt[k]) m.small[k] = kChartMarks[k];
    return m;
}

InversionFigure inversionFigureAt(int32_t frame) {
    InversionFigure f;
    if (frame < 13361 || frame > 14336) return f;
    f.numbers = frame >= 13863;
    f.dottedLine = (frame >= 13957 && frame <= 14020) || (frame >= 14173 && frame <= 14256);
    if (frame >= 14257) return f;
    f.staff = true;
    auto pair = [&f](int32_t low, int32_t high, int32_t barA, int32_t barB) {
        f.lowNote = low;
        f.highNote = high;
        f.barA = barA;
        f.barB = barB;
    };
    // The bars tremble while an example sounds.
    const bool sounding = (frame >= 13494 && frame <= 13533) || (frame >= 13676 && frame <= 13722);
    f.barShape = sounding ? frame % 4 : 0;
    f.notesTremble = frame >= 13676 && frame <= 13722;
    if (frame <= 13533) {
        pair(27, 36, 27, 36);  // C4 and A4
    } else if (frame <= 13633) {
        f.highNote = 36;       // the lower note is on its way up
    } else if (frame <= 13970) {
        pair(36, 39, 39, 36);  // the inverted A4 and C5
    } else if (frame <= 14020) {
        // Pictures 4..9, each with its interval, from A4-C5 down to C4-E-flat4.
        static constexpr std::array<std::array<int32_t, 2>, 6> kTurning{{{36, 39}, {34, 37}, {32, 35}, {31, 34}, {29, 32}, {27, 30}}};
        const auto& p = kTurning[static_cast<std::size_t>(std::min((frame - 13971) / 4, 5))];
        pair(p[0], p[1], p[1], p[0]);
    } else if (frame <= 14090) {
        pair(27, 36, 27, 36);
        f.mark = PointAt{410, 265};
    } else {
        pair(27, 30, 30, 27);  // C4 and E-flat4
        if (frame <= 14172) f.mark = PointAt{450, 175};
    }
    return f;
}

TritoneLadder tritoneLadderAt(int32_t frame) {
    if (frame < 19860 || frame > 20512) return {};
    return {true, frame < 20169, wholeToneBracketCount(frame), PointAt{550, 312}};
}

InversionNoteShifts inversionNoteShifts(const InversionFigure& f, ShakeOffset shake) {
    if (!f.notesTremble) return {};
    return {{shake.dx, shake.dy}, {-shake.dx, -shake.dy}};
}

OctaveMove octaveMoveAt(int32_t frame) {
    OctaveMove m;
    if (frame <= 13543) return m;
    m.whiskers = false;
    if (frame <= 13564) {
        m.barX = 243 + 12 * (frame - 13544);
        m.noteX = 735 + 1.9 * (frame - 13543);
        return m;
    }
    m.noteX = 735 + 1.9 * (13564 - 13543);
    if (frame <= 13604) {
        m.barX = 471;
        m.barY = 166 + 9 * (frame - 13565);
        m.upper = frame >= 13585;
        return m;
    }
    m.upper = true;
    m.barY = 531;
    if (frame <= 13624) {
        m.barX = 471 - 12 * (frame - 13605);
        m.noteX -= 1.9 * (frame - 13604);
        return m;
    }
    return {243, 531, true, 735, true};
}

namespace {

// ---- Planning a frame ----

const PageRow* pageOf(int32_t state) { return findPage(lesson, state); }

double progressOf(const ScriptRow& row, int32_t frame, int32_t stepFrom) {
    double frames = 40.0;
    if (row.scene & scene::ramp45) frames = 45.0;
    else if (row.scene & scene::ramp44) frames = 44.0;
    else if (!(row.scene & scene::ramp)) return 1.0;
    return std::clamp((frame - stepFrom) / frames, 0.0, 1.0);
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
    f.figure = row->figure;
    f.step = row->step;
    f.base.picture = row->picture;
    int32_t tx = row->teacher.x, ty = row->teacher.y;
    bool balloon = row->balloon.width > 0;
    int32_t stepFrom = row->first;
    for (const RowChange& c : kChanges) {
        if (c.from <= row->first || c.from > row->last || frame < c.from) continue;
        if (c.change == Change::teacher) {
            tx = c.x;
            ty = c.y;
        } else if (c.change == Change::step) {
            f.step = c.x;
            stepFrom = c.from;
        } else {
            balloon = false;
        }
    }
    for (const Walk& w : kWalks) {
        if (w.first != row->first) continue;
        tx += roundHalfUp(static_cast<double>(w.dx) * (frame - w.first) / w.frames);
        ty += roundHalfUp(static_cast<double>(w.dy) * (frame - w.first) / w.frames);
    }
    if (const std::optional<PointAt> pointing = pointingTeacherAt(frame, voiceSequencer.sequencerState)) {
        tx = pointing->x;
        ty = pointing->y;
    }
    if (row->first == 9052) tx = 750 - roundHalfUp(220.0 * (frame - 9052) / 23.0);
    if (row->first == 9075) {
        const double r = (frame - 9075) / 23.0;
        tx = 530 - roundHalfUp(200.0 * r);
        ty = 337 - roundHalfUp(73.0 * r);
    }
    if (row->first == 9098) {
        tx = 330 - roundHalfUp(200.0 * (frame - 9098) / 23.0);
        ty = 267;
    }
    // The teacher climbs with the count, each half step with its balloon.
    if (row->first == 7532) {
        const int32_t n = std::max(countedHalfSteps(frame), 1);
        ty = 110 + 31 * (n - 1);
        static constexpr std::array<std::string_view, 7> kNumbers{"1", "2", "3", "4", "5", "6", "7"};
        f.base.balloon = balloonShown(down(at(450, static_cast<int16_t>(265 + 31 * (n - 1))), 60, 30, 10,
                                           kNumbers[static_cast<std::size_t>(n - 1)]),
                                      450, 265 + 31 * (n - 1));
        balloon = false;
    }
    f.progress = progressOf(*row, frame, stepFrom);
    if (balloon) f.base.balloon = balloonShown(row->balloon, row->balloon.place.x, row->balloon.place.y);
    if (showsTeacher(row->teacher)) f.base.teacher = TeacherShown{0, tx, ty, frame};
    return f;
}

namespace {

// ---- Drawing a frame ----

void drawHeadingAt(const IntroFrame& f) {
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    drawTextAt(session.lessonTextFont, f.base.heading.view(), f.title.x, 702);
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, f.title.x == 560 ? 555 : 1, 697, 1116, 697, -11.0f);
}

void drawLoadingBarOf(int32_t state, int32_t frame) {
    const PageRow* page = pageOf(state);
    if (!page) return;
    double fraction = 0;
    const int32_t s = page->startFrame;
    switch (state) {
        case welcome: fraction = (frame - 1) / 3.0; break;
        case semitoneOrHalfstep: fraction = (frame - s) / 5.0; break;
        case showSummeryIntervalIsRelative:
        case importanceOfIntervals:
        case summeryRelationshipPitchesAndHalfsteps:
        case introMajorIntervals:
        case introIntervalInversion: fraction = (frame - s) / 40.0; break;
        case introducingPerfectIntervals: fraction = (frame - 12973) / 1404.0; break;
        case introducingMinorIntervals: fraction = (frame - 12973) / 4696.0; break;
        case introducingTritone: fraction = (frame - 12973) / 6496.0; break;
        case chromaticIntervals: fraction = (frame - 12973) / 8454.0; break;
        case payAttentionToRelative: fraction = (frame - 12973) / 11070.0; break;
        default: fraction = 0; break;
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
    const int32_t dx = frame < 1678 ? slidingCopyOffset(frame) : 170;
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
            if (s & scene::growing) drawFirstFifthStaff(300 + roundHalfUp(200.0 * (frame - 172) / 15.0), true);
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
        case fig::numbersChart: drawIntervalNumbersChart(f.step, exercise.followSequencerHighlight); break;
        case fig::namesChart:
            drawIntervalNamesChart(f.step, f.progress, exercise.followSequencerHighlight);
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
            const int32_t x = (s & scene::sliding) ? -140 - roundHalfUp(120.0 * (frame - 14337) / 40.0) : -140;
            drawSlidePicture(f.base.picture, x);
            if (s & scene::octaveMove) {
                const OctaveMove m = octaveMoveAt(frame);
                drawPitchBar(m.whiskers, m.barX, m.barY, 2, 0);
                drawPitchBar(true, 243, 439, 0, 0);
                drawWholeNote(roundHalfUp(m.noteX), m.upper ? 39 : 27, 0);
            }
            if (f.base.state == introIntervalInversion) drawInversionFigure(inversionFigureAt(frame));
            else drawIntervalStaff(600, 1100, false);
            break;
        }
        case fig::inversionBoxes: {
            const int32_t picture = (s & scene::turning) ? std::min(4 + (frame - 13971) / 4, 9) : f.base.picture;
            gl::quad({1.0f, 1.0f, 0.0f, 0.4f}, 190, 350, 140, 350, -13.0f);
            if (picture < 10) gl::quad({0.8f, 0.8f, 0.0f, 1.0f}, 190, 350, 350, 530, -13.0f);
            drawSlidePicture(picture, -140);
            drawInversionFigure(inversionFigureAt(frame));
            break;
        }
        case fig::leftPicture: {
            drawSlidePicture(12, -260);
            if (frame >= 14644 && frame <= 14683) drawSlidePicture(12, -260 + roundHalfUp(611.0 * (frame - 14644) / 40.0));
            else if (frame >= 14684 && frame <= 14788) drawSlidePicture(12, 351);
            else if (frame >= 14789 && frame < 15392) drawSlidePicture(turningPicture(frame), 351);
            if (frame >= 15000) gl::quad({1.0f, 1.0f, 0.0f, 0.4f}, 575, 605, 140, 560, -12.0f);
            if (frame >= 15000) drawSemitoneLadder(frame < 15040 ? (frame - 15000) / 40.0 : 1.0);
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
        const bool second = frame >= 3129;
        const int32_t x = melodyCursorX(frame, second ? 3129 : 2999);
        const int32_t y0 = second ? 450 : 150;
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

void drawPageFrame(const PageRow& page, int32_t frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    const IntroFrame f = planFrame(page.state, frame);
    drawHeadingAt(f);
    drawTitleRule();
    drawNavigationLegend();
    if (f.base.row && (f.base.scene & scene::loadingBar)) drawLoadingBarOf(page.state, frame);
    drawFigure(f);
    if (f.base.teacher && frame >= kFirstTeacherFrame && frame <= kLastTeacherFrame)
        drawTeacherTimeline(f.base.teacher->x, f.base.teacher->y, frame);
    if (f.base.balloon) drawBalloonOf(*f.base.balloon);
    if (f.base.scene & scene::tritoneWord) {
        glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
        drawLargeTextAt("TriTone", 700, 355);
    }
    glDisable(GL_TEXTURE_2D);
    drawNarrationMessageArea(kPictureReading, messageTextOf(page.state));
    drawNavigationButtons(lesson);
}

}  // namespace vm::intervals_intro
