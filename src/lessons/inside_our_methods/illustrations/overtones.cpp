/*
 * Draws the overtone part of the lesson: the growing overtone series with its divided string, the
 * overtones of overtones, two spectra side by side, the interval arithmetic tables, the grid of
 * characteristic symbols and the red relation lines. For the series, the grid and the relation
 * lines a plain function turns a step or count into a plan of positions, and a matching draw
 * function puts that plan on the screen. The brackets go through the shared exercise voices, and
 * the pictures come from the lesson's texture table, which must be loaded before anything with a
 * picture is drawn. Colour and line width are OpenGL state that carries over from one call to the
 * next.
 */
#include "lessons/inside_our_methods/illustrations/overtones.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/program_state.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/lesson_graphics.h"
#include "lessons/shell/scene_words.h"
#include "lessons/song_staff.h"
#include "music/exercise_voices.h"
#include "music/transposition.h"
#include "song/render/arrow_lines.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

// Note numbers count half steps, so octaves lie 12 apart (15, 27, 39, 51) and a fifth above C4 is
// 27 + 7 = 34. The bracket code relies on this when it adds half steps to a low note.
constexpr int32_t kC3 = 15, kC4 = 27, kG4 = 34, kC5 = 39, kE5 = 43, kG5 = 46, kC6 = 51, kD6 = 53;
constexpr Rgba kBlue{0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kDarkGreen{0.0f, 140.0f / 255.0f, 0.0f, 1.0f};
constexpr Rgba kPanelWhite{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Rgba kPanelBlue{0.0f, 0.0f, 1.0f, 0.9f};
constexpr Rgba kPanelBlack{0.0f, 0.0f, 0.0f, 0.9f};

// The lesson's picture table: "Images46" from slot 0, the string pictures of
// "Images35" from slot 5 (halves first), the symbols of "Images47" from 12.
constexpr std::size_t kSpectraSlot = 0, kWholeStringSlot = 4, kStringSlot = 5, kSymbolSlot = 12;

// In the default rounding mode std::nearbyint takes halves to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4.
int32_t rounded(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The height where a bracket's leg ends: it follows the note's own staff step, so the two legs of
// one bracket can end at different heights.
int32_t bracketEnd(int32_t note) { return noteNumberToStep(note) + 270; }

// Returns a reference to one of the constants above, so it stays valid. Any value without a case
// of its own comes out red.
const Rgba& colourOf(BracketColour c) {
    switch (c) {
        case BracketColour::darkGreen: return kDarkGreen;
        case BracketColour::blue: return kBlue;
        default: return kRed;
    }
}

// The slot is used as it comes, without a range test; callers reject numbers outside their own
// group of pictures before they add the group's first slot.
void drawPicture(std::size_t slot, float x, float y, float size, float depth) {
    drawPictureQuad(media.insideOurMethodsPictureTextures[slot], x, y, size, size, depth, PictureBlend::blended);
}

// Draws one bracket as an open-topped strip: down from the low note, across at b.bottom and up to
// the high note, with the interval's name below. The high note is not stored but follows from
// lowNote + halfSteps, so C4 (27) with 7 half steps ends at G4 (34). dx moves the whole bracket to
// the left.
void drawSeriesBracket(const SeriesBracket& b, int32_t dx) {
    const int32_t x1 = b.x1 - dx, x2 = b.x2 - dx;
    const int32_t high = b.lowNote + b.halfSteps;
    setUpIntervalVoices(b.lowNote, b.halfSteps, false);
    // Written after the setup call so that the bracket's own places stand, whatever x the setup
    // leaves in the voices.
    exerciseVoices[1].x = x1;
    exerciseVoices[2].x = x2;
    gl::setColour(colourOf(b.colour));
    glLineWidth(3);
    glBegin(GL_LINE_STRIP);
    // 18 px is the distance from a note's x to the middle of its head: a bracket from 778 to 843
    // has its legs at 796 and 861.
    glVertex3f(static_cast<float>(x1 + 18), static_cast<float>(bracketEnd(b.lowNote)), -6.0f);
    glVertex3f(static_cast<float>(x1 + 18), static_cast<float>(b.bottom), -6.0f);
    glVertex3f(static_cast<float>(x2 + 18), static_cast<float>(b.bottom), -6.0f);
    glVertex3f(static_cast<float>(x2 + 18), static_cast<float>(bracketEnd(high)), -6.0f);
    glEnd();
    // The label code is 3 plus the half steps, the same code the interval songs use: a fifth asks
    // for 3 + 7 = 10.
    drawLargeTextAt(songIntervalLabel(3 + b.halfSteps), static_cast<float>(bracketLabelX(b) - dx),
                    static_cast<float>(b.bottom - 25));
    // Line width is global OpenGL state; without this, lines drawn later would come out 3 px wide.
    glLineWidth(1);
    // The voices are shared with the exercise screens, which expect x 332. They are numbered from
    // 1, so the loop starts at 1 and includes kVoiceCount.
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

// The series' staves carry a clef and key but no time signature: an overtone
// series, like a single sounding note, has no metre.
void drawSeriesStaff(std::string_view title, int32_t titleX, int32_t staffX) {
    gl::setColour(kBlue);
    drawLargeTextAt(title, static_cast<float>(titleX), 595);
    drawGrandStaffSegment(staffX, 1110, 0);
    drawClefAt(staffX + 20);
    drawKeySignatureAt(staffX + 20);
}

// The series as it builds up: the note, its magnifier steps and its bracket.
struct SeriesRow {
    // The step from which the note is shown. 99 lies beyond the steps the series uses and so means
    // that the row brings no note.
    int32_t noteFrom;
    SeriesNote note;
    int32_t magnifierX;  // 0: none
    // The step from which the bracket is shown, with 99 again for none. The bracket spans the note
    // before and the new one, so it must not come before both are there.
    int32_t bracketFrom;
    SeriesBracket bracket;
};
constexpr SeriesBracket kNone{0, 0, 0, 0, 0, BracketColour::red};
// The timetable of the series. A bracket's x values lie within a few pixels of the notes it joins:
// the octave from 708 to 773 belongs to the notes at 705 and 775. The last row adds no note but
// the wide bracket from G4 to E5, 9 half steps. The plan's arrays must have room for as many notes
// and brackets as there are rows that can match.
constexpr std::array<SeriesRow, 7> kSeriesRows{{
    {2, {635, kC3, 0}, 653, 3, {kC3, 0, 635, 703, 340, BracketColour::red}},
    {3, {705, kC3, 0}, 0, 99, kNone},
    {5, {775, kC4, 0}, 693, 6, {kC3, 12, 708, 773, 340, BracketColour::red}},
    {8, {845, kG4, 0}, 733, 9, {kC4, 7, 778, 843, 410, BracketColour::red}},
    {11, {915, kC5, 0}, 772, 12, {kG4, 5, 848, 913, 450, BracketColour::red}},
    {14, {985, kE5, 0}, 811, 15, {kC5, 4, 918, 983, 480, BracketColour::red}},
    {99, {0, 0, 0}, 0, 16, {kG4, 9, 845, 988, 360, BracketColour::red}},
}};

// The string by step: which picture, its arrows, fractions and dividing line.
struct StringStage {
    // The number drawStringDivisionPicture takes: 1 for the undivided string, 2 to 5 for the
    // divided ones.
    int32_t picture;
    // Arrows come in pairs that start at a common point inside a part of the string and run to its
    // two ends; entries from arrowCount on are not drawn.
    std::array<SmallArrow, 4> arrows;
    int32_t arrowCount;
    std::array<std::string_view, 2> fractions;
    std::array<int32_t, 2> fractionY;
    int32_t fractionCount;
    // The y of the dividing line, 0 for none. The string runs from 269 to 565, 296 px, and the
    // line stands about one nth of the way up: for thirds 269 + 296 / 3 is about 368.
    int32_t line;
};
constexpr std::array<StringStage, 5> kStringStages{{
    {1, {{{308, 300, 308, 269}, {308, 300, 308, 565}}}, 2, {"1/1", ""}, {410, 0}, 1, 0},
    {2, {{{308, 300, 308, 269}, {308, 300, 308, 418}, {308, 450, 308, 419}, {308, 450, 308, 565}}}, 4,
     {"1/2", "1/2"}, {340, 485}, 2, 418},
    {3, {{{308, 300, 308, 269}, {308, 300, 308, 368}, {308, 380, 308, 369}, {308, 380, 308, 565}}}, 4,
     {"1/3", "2/3"}, {310, 455}, 2, 368},
    {4, {{{308, 300, 308, 269}, {308, 300, 308, 342}, {308, 380, 308, 343}, {308, 380, 308, 565}}}, 4,
     {"1/4", "3/4"}, {300, 445}, 2, 342},
    {5, {{{308, 300, 308, 269}, {308, 300, 308, 328}, {308, 380, 308, 329}, {308, 380, 308, 565}}}, 4,
     {"1/5", "4/5"}, {285, 445}, 2, 328},
}};

}  // namespace

// The middle between the two notes plus 6 px. Dividing by 2.0 keeps the half pixel: 778 and 843
// give 810.5 + 6 = 816.5.
double bracketLabelX(const SeriesBracket& b) { return (b.x1 + b.x2) / 2.0 + 6; }

// ---- The overtone series ----

SeriesPlan intervalOvertoneSeries(int32_t step, double shift) {
    // Collects what the series shows at a step; drawing is left to drawIntervalOvertoneSeries. The
    // shift moves only the staff and its title, while the notes and brackets keep their places. At
    // shift 1 the staff starts at 590 - 200 = 390 and the title at 620, just where
    // drawOvertonesOfOvertones has them at progress 0, so the two scenes join without a jump.
    SeriesPlan p;
    p.shift = rounded(200 * shift);
    // Each string stage lasts three steps: 1 to 3 show the whole string, 4 to 6 the halves, 13 to
    // 15 the fifths. Outside 1 to 15 the plan gets no string, which also keeps the index inside
    // the table.
    if (step >= 1 && step <= 15) {
        const StringStage& s = kStringStages[static_cast<std::size_t>((step - 1) / 3)];
        p.stringPicture = s.picture;
        p.arrows = s.arrows;
        p.arrowCount = s.arrowCount;
        p.fractions = s.fractions;
        p.fractionY = s.fractionY;
        p.fractionCount = s.fractionCount;
        p.dividingLineY = s.line;
    }
    for (const SeriesRow& row : kSeriesRows) {
        // Notes and brackets stay once they have appeared, while the magnifier is there only for a
        // note's first two steps. At step 6 the plan holds three notes (635, 705, 775), two
        // brackets and the magnifier at 693.
        if (step >= row.noteFrom) p.notes[static_cast<std::size_t>(p.noteCount++)] = row.note;
        if (row.magnifierX != 0 && (step == row.noteFrom || step == row.noteFrom + 1)) {
            p.magnifier = true;
            p.magnifierAt = {row.magnifierX, 120};
        }
        if (step >= row.bracketFrom) p.brackets[static_cast<std::size_t>(p.bracketCount++)] = row.bracket;
    }
    return p;
}

void drawStringDivisionPicture(int32_t kind) {
    // The whole string has a slot of its own; kinds 2 to 5 take the four slots from kStringSlot
    // on, so kind 3 is slot 6. Other kinds draw nothing.
    if (kind == 1) drawPicture(kWholeStringSlot, 0, 220, 512, -8.0f);
    else if (kind >= 2 && kind <= 5) drawPicture(kStringSlot + static_cast<std::size_t>(kind - 2), 0, 220, 512, -8.0f);
}

void drawSpectrumPicture(int32_t picture, int32_t x, int32_t y) {
    // Keeps the number within the four spectrum slots; picture 4 would already be the whole
    // string.
    if (picture < 0 || picture > 3) return;
    drawPicture(kSpectraSlot + static_cast<std::size_t>(picture), static_cast<float>(x), static_cast<float>(y), 512,
                -12.0f);
}

void drawIntervalOvertoneSeries(int32_t step, double shift) {
    const SeriesPlan p = intervalOvertoneSeries(step, shift);
    drawSeriesStaff("Interval Overtone Series", 820 - p.shift, 590 - p.shift);
    // The same picture at the same place as the flute's spectrum in drawSpectrumComparison from
    // step 4 on.
    drawSpectrumPicture(2, 600, 110);
    if (p.stringPicture != 0) drawStringDivisionPicture(p.stringPicture);
    for (int32_t i = 0; i < p.arrowCount; ++i) {
        const SmallArrow& a = p.arrows[static_cast<std::size_t>(i)];
        drawSmallArrow(1, a.fromX, a.fromY, a.toX, a.toY, 2);
    }
    for (int32_t i = 0; i < p.fractionCount; ++i)
        drawTextAt(session.lessonTextFont, p.fractions[static_cast<std::size_t>(i)], 273,
                   static_cast<float>(p.fractionY[static_cast<std::size_t>(i)]));
    if (p.dividingLineY != 0)
        gl::line({0.0f, 0.1f, 0.1f, 0.4f}, 100, static_cast<float>(p.dividingLineY), 331,
                 static_cast<float>(p.dividingLineY), -5.0f);
    for (int32_t i = 0; i < p.noteCount; ++i) {
        const SeriesNote& n = p.notes[static_cast<std::size_t>(i)];
        drawSingleNote(n.x, 0, n.note, n.colourKind);
    }
    if (p.magnifier) drawSmallMagnifierSprite(p.magnifierAt.x, p.magnifierAt.y);
    for (int32_t i = 0; i < p.bracketCount; ++i) drawSeriesBracket(p.brackets[static_cast<std::size_t>(i)], 0);
}

// ---- Overtones of overtones ----

OvertonesPlan overtonesOfOvertones(int32_t step, double progress) {
    // The whole series is there from step 0 and slides 300 px to the left as progress goes from 0
    // to 1; the steps then add to it. With step 7 or more the plan holds nine notes and ten
    // brackets, which its arrays must have room for.
    OvertonesPlan p;
    p.shift = rounded(300 * progress);
    p.secondTitle = progress >= 1;
    for (const SeriesNote& n : {SeriesNote{635, kC3, 0}, SeriesNote{705, kC3, 0}, SeriesNote{775, kC4, 0},
                                SeriesNote{845, kG4, 0}, SeriesNote{915, kC5, 0}, SeriesNote{985, kE5, 0}})
        p.notes[static_cast<std::size_t>(p.noteCount++)] = {n.x - p.shift, n.note, n.colourKind};
    constexpr std::array<SeriesBracket, 6> kSeries{{{kC3, 0, 635, 703, 340, BracketColour::red},
                                                    {kC3, 12, 708, 773, 340, BracketColour::red},
                                                    {kC4, 7, 778, 843, 410, BracketColour::red},
                                                    {kG4, 5, 851, 913, 450, BracketColour::red},
                                                    {kC5, 4, 918, 983, 480, BracketColour::red},
                                                    {kG4, 9, 848, 988, 360, BracketColour::red}}};
    // Taken by value because the table is constant; the shift goes into the copy.
    for (SeriesBracket b : kSeries) {
        b.x1 -= p.shift;
        b.x2 -= p.shift;
        p.brackets[static_cast<std::size_t>(p.bracketCount++)] = b;
    }
    // The additions stand where the series stands once it has moved.
    const auto bracket = [&p](const SeriesBracket& b) { p.brackets[static_cast<std::size_t>(p.bracketCount++)] = b; };
    const auto note = [&p](const SeriesNote& n) { p.notes[static_cast<std::size_t>(p.noteCount++)] = n; };
    // The additions are not shifted, so they meet the series only at progress 1: G4 has then moved
    // from 845 to 545, where this octave bracket starts, and C5 from 915 to 615, where the bracket
    // of step 6 starts.
    if (step >= 1) bracket({kG4, 12, 545, 753, 390, BracketColour::darkGreen});
    if (step >= 2) note({755, kG5, 1});
    if (step >= 3) bracket({kG5, 7, 758, 823, 520, BracketColour::blue});
    if (step >= 4) note({825, kD6, 2});
    if (step >= 5) note({895, kC6, 1});
    if (step >= 6) bracket({kC5, 12, 616, 898, 440, BracketColour::darkGreen});
    if (step >= 7) bracket({kC6, 2, 828, 893, 550, BracketColour::red});
    return p;
}

void drawOvertonesOfOvertones(int32_t step, double progress) {
    const OvertonesPlan p = overtonesOfOvertones(step, progress);
    gl::setColour(kBlue);
    drawLargeTextAt("Interval Overtone Series", static_cast<float>(620 - p.shift), 595);
    if (p.secondTitle) drawLargeTextAt("Overtones of Overtones", 760, 645);
    drawGrandStaffSegment(390 - p.shift, 1110, 0);
    drawClefAt(410 - p.shift);
    drawKeySignatureAt(410 - p.shift);
    for (int32_t i = 0; i < p.noteCount; ++i) {
        const SeriesNote& n = p.notes[static_cast<std::size_t>(i)];
        drawSingleNote(n.x, 0, n.note, n.colourKind);
    }
    // The plan has already moved the brackets, so dx is 0 here; passing the shift would move them
    // twice.
    for (int32_t i = 0; i < p.bracketCount; ++i) drawSeriesBracket(p.brackets[static_cast<std::size_t>(i)], 0);
}

// ---- Spectra ----

void drawSpectrumComparison(int32_t step) {
    // The sine tone stands on the left in steps 0 to 6, the flute on the right from step 3; step 7
    // leaves the flute alone.
    if (step < 0 || step > 7) return;
    if (step <= 6) {
        gl::setColour(kBlue);
        drawLargeTextAt("Sinus C3", 170, 595);
        drawGrandStaffSegment(1, 520, 0);
        drawClefAt(21);
        drawKeySignatureAt(21);
        drawSingleNote(195, 0, kC3, 0);
    }
    // Picture 0 is shown in steps 2 and 3, joined by picture 1 in step 3. From step 4 pictures 3
    // and 2 take over, so the two pairs never overlap.
    if (step == 2 || step == 3) drawSpectrumPicture(0, 30, 160);
    if (step == 3) drawSpectrumPicture(1, 620, 160);
    if (step >= 3) {
        gl::setColour(kBlue);
        drawLargeTextAt("Flute C3", 760, 595);
        drawGrandStaffSegment(590, 1110, 0);
        drawClefAt(610);
        drawKeySignatureAt(610);
        drawSingleNote(785, 0, kC3, 0);
    }
    if (step >= 4 && step <= 6) drawSpectrumPicture(3, 10, 110);
    if (step >= 4) drawSpectrumPicture(2, 600, 110);
    if (step >= 5) drawSingleNote(835, 0, kC4, 1);
    if (step >= 6) {
        setUpIntervalVoices(kC3, 12, false);
        exerciseVoices[1].x = 785;
        exerciseVoices[2].x = 835;
        const int32_t low = noteNumberToStep(kC3);
        drawStaffHalfStepBracket(0, 1, 1, 785, 835, low, noteNumberToStep(kC4) - low, kC3, kC4);
        gl::setColour(kRed);
        glLineWidth(3);
        // Written out by hand with the offsets of drawSeriesBracket: the legs stand at 785 + 18
        // and 835 + 18, the label at (785 + 835) / 2 + 6 = 816 and 25 px below the horizontal. A
        // change to the one needs the same change to the other.
        glBegin(GL_LINE_STRIP);
        glVertex3f(803, 380, -6);
        glVertex3f(803, 340, -6);
        glVertex3f(853, 340, -6);
        glVertex3f(853, 450, -6);
        glEnd();
        glLineWidth(1);
        drawLargeTextAt("P8", 816, 315);
    }
}

// ---- The arithmetic tables ----

ArithmeticPanels arithmeticPanels(int32_t kind) {
    ArithmeticPanels p;
    // Kinds outside 0 to 6 return the plan as it was initialised.
    if (kind < 0 || kind > 6) return p;
    p.subtraction = kind >= 5;
    p.mixed = kind == 6;
    // Kinds 1, 2 and 4 keep their number and kind 3 shares the 2; kinds 0, 5 and 6 get 0, which
    // the drawing code takes as no scale.
    p.scaleKind = kind >= 1 && kind <= 4 ? (kind == 3 ? 2 : kind) : 0;
    return p;
}

namespace {

// The layout of one table. It is filled by position, so the order of the fields must match the
// initialisers in drawIntervalArithmeticTable. Only the first blackCount and blueCount places are
// drawn; the zeros after them are padding.
struct Panel {
    float bottom, top;
    std::string_view title, header1, header2;
    float titleY, header1Y, header2Y, ruleY;
    std::array<float, 4> blackX;
    int32_t blackCount;
    float blackFrom, blackTo;
    std::array<float, 6> blueX;
    int32_t blueCount;
    float blueFrom, blueTo;
};

// A header is drawn as one string from x 50, so the runs of spaces are what places its columns
// between the vertical rules.
constexpr std::string_view kHeader = "Name  half          Name  half              Name  half";
constexpr std::string_view kSteps = "           steps                    steps                        steps";

// Draws the white ground, the title, two header lines and the rows, then the rules. rows must
// point to at least rowCount strings. Rows go down 25 px each: from 560 the fourth stands at 560 -
// 75 = 485.
void drawPanel(const Panel& p, const std::string_view* rows, int32_t rowCount, float firstRowY) {
    gl::quad(kPanelWhite, 30, 735, p.bottom, p.top, -9.0f);
    gl::setColour(kPanelBlue);
    drawLargeTextAt(p.title, 50, p.titleY);
    gl::setColour(kPanelBlack);
    drawLargeTextAt(p.header1, 50, p.header1Y);
    drawLargeTextAt(p.header2, 50, p.header2Y);
    for (int32_t i = 0; i < rowCount; ++i) drawLargeTextAt(rows[i], 50, firstRowY - 25.0f * static_cast<float>(i));
    glBegin(GL_LINES);
    glVertex3f(30, p.ruleY, -6);
    glVertex3f(735, p.ruleY, -6);
    for (int32_t i = 0; i < p.blackCount; ++i) {
        glVertex3f(p.blackX[static_cast<std::size_t>(i)], p.blackFrom, -6);
        glVertex3f(p.blackX[static_cast<std::size_t>(i)], p.blackTo, -6);
    }
    glEnd();
    gl::setColour(kPanelBlue);
    glBegin(GL_LINES);
    for (int32_t i = 0; i < p.blueCount; ++i) {
        glVertex3f(p.blueX[static_cast<std::size_t>(i)], p.blueFrom, -6);
        glVertex3f(p.blueX[static_cast<std::size_t>(i)], p.blueTo, -6);
    }
    glEnd();
}

// The scale the combinations fill, column by column from C4 to C5 beside the
// arithmetic table: each column's interval above C4 with its name over the
// staff and its half steps under it, and arrows with the distances between
// neighbouring columns. The columns stand 40 px apart so that the whole
// chart, name of the octave included, lies inside the 1124-pixel window
// right of the table.
constexpr int32_t kE4 = 31, kF4 = 32, kA4 = 36, kD4 = 29, kB4 = 38;
constexpr int32_t kScaleFirstX = 800, kScaleColumnSpacing = 40;
// The treble clef picture's left edge: the clef stands between the table's
// right edge and the first column's note.
constexpr int32_t kScaleClefX = 730;
// Column 0 stands at 800 and column 7, the octave, at 800 + 7 * 40 = 1080.
constexpr int32_t scaleColumnX(int32_t column) { return kScaleFirstX + kScaleColumnSpacing * column; }
// A note head's middle lies this far right of the x it is drawn at.
constexpr int32_t kHeadMiddle = 18;
struct ScaleDegree {
    std::string_view name;
    int32_t halfSteps, note;
};
// The index is the column. halfSteps must equal the note less C4, as in 36 - 27 = 9 for M6,
// because the numbers under the staff come from the one and the heads from the other.
constexpr std::array<ScaleDegree, 8> kScaleDegrees{{{"P1", 0, kC4},
                                                    {"M2", 2, kD4},
                                                    {"M3", 4, kE4},
                                                    {"P4", 5, kF4},
                                                    {"P5", 7, kG4},
                                                    {"M6", 9, kA4},
                                                    {"M7", 11, kB4},
                                                    {"P8", 12, kC5}}};
// The columns a scale names (the Major Second from the second, the Major
// Seventh from the third); C4 stands under every column but the first.
struct ScaleTable {
    bool withSecond, withSeventh;
};
constexpr std::array<ScaleTable, 3> kScales{{{false, false}, {true, false}, {true, true}}};

void drawSelectedScale(int32_t kind) {
    // kind must be 1 to 4, which the caller's test of scaleKind ensures; kinds 3 and 4 share the
    // last entry.
    const ScaleTable& s = kScales[static_cast<std::size_t>(kind == 4 ? 2 : kind - 1)];
    // Only column 1 (M2) and column 6 (M7) depend on the scale; the other six are always named.
    const auto named = [&s](int32_t column) {
        return (column != 1 || s.withSecond) && (column != 6 || s.withSeventh);
    };
    constexpr std::string_view kHeading = "Already Selected Intervals from C";
    const int32_t headingWidth = textWidth(kFontTimesRoman24, kHeading);
    // The heading starts 10 px left of the first column unless it would then pass x 1110: a width
    // of 400 gives min(790, 710) = 710.
    drawLargeTextAt(kHeading, static_cast<float>(std::min(scaleColumnX(0) - 10, 1110 - headingWidth)), 615);
    drawTrebleStaffSegment(kScaleClefX, scaleColumnX(7) + 40);
    // The upper clef of the grand staff's pair: the scale is written on a treble staff alone.
    drawImageSet7Sprite(0, kScaleClefX, 445, 90, 150.698, -11);
    glBegin(GL_LINES);
    for (int32_t column : {1, 6}) {
        // A 30 px line centred on the note head's middle: for column 1 it runs from 843 to 873
        // around 858.
        const auto x = static_cast<float>(scaleColumnX(column) + 3);
        glVertex3f(x, 460, -6);
        glVertex3f(x + 30, 460, -6);
    }
    glEnd();
    for (int32_t column : {2, 3, 4, 5, 7}) drawSingleNote(scaleColumnX(column), 0, kC4, 0);
    if (s.withSecond) drawSingleNote(scaleColumnX(1), 0, kC4, 0);
    if (s.withSeventh) drawSingleNote(scaleColumnX(6), 0, kC4, 0);
    for (int32_t column = 0; column < 8; ++column)
        if (named(column)) {
            const std::string_view name = kScaleDegrees[static_cast<std::size_t>(column)].name;
            drawLargeTextAt(name,
                            static_cast<float>(scaleColumnX(column) + kHeadMiddle - textWidth(kFontTimesRoman24, name) / 2),
                            590);
        }
    for (int32_t column : {0, 2, 3, 4, 5, 7})
        drawSingleNote(scaleColumnX(column), 0, kScaleDegrees[static_cast<std::size_t>(column)].note, 0);
    if (s.withSecond) drawSingleNote(scaleColumnX(1), 0, kD4, 0);
    if (kind == 4) drawSingleNote(scaleColumnX(6), 0, kB4, 0);
    const auto centred = [](std::string_view text, int32_t middle, float y) {
        drawTextAt(session.lessonTextFont, text,
                   static_cast<float>(middle - textWidth(session.lessonTextFont, text) / 2), y);
    };
    for (int32_t column = 0; column < 8; ++column)
        if (named(column))
            centred(std::to_string(kScaleDegrees[static_cast<std::size_t>(column)].halfSteps),
                    scaleColumnX(column) + kHeadMiddle, 430);
    // The named columns from left to right, so that an arrow spans a column the scale leaves out.
    // For kind 1 the stops are 0, 2, 3, 4, 5 and 7, with distances 4, 1, 2, 2 and 3, which add up
    // to the octave's 12.
    std::array<int32_t, 8> stops{};
    int32_t stopCount = 0;
    for (int32_t column = 0; column < 8; ++column)
        if (named(column)) stops[static_cast<std::size_t>(stopCount++)] = column;
    for (int32_t i = 0; i + 1 < stopCount; ++i) {
        const int32_t left = scaleColumnX(stops[static_cast<std::size_t>(i)]) + 20;
        const int32_t right = scaleColumnX(stops[static_cast<std::size_t>(i + 1)]) + 20;
        // Two arrows run from the middle outwards and together look like one with a head at each
        // end: stops 0 and 2 give 820, 900 and a middle of 860.
        const int32_t middle = (left + right) / 2;
        drawSmallArrow(1, middle, 420, left, 420, 1);
        drawSmallArrow(1, middle, 420, right, 420, 1);
    }
    for (int32_t i = 0; i + 1 < stopCount; ++i) {
        const int32_t a = stops[static_cast<std::size_t>(i)], b = stops[static_cast<std::size_t>(i + 1)];
        centred(std::to_string(kScaleDegrees[static_cast<std::size_t>(b)].halfSteps -
                               kScaleDegrees[static_cast<std::size_t>(a)].halfSteps),
                (scaleColumnX(a) + scaleColumnX(b)) / 2 + kHeadMiddle, 400);
    }
}

}  // namespace

void drawIntervalArithmeticTable(int32_t kind) {
    const ArithmeticPanels panels = arithmeticPanels(kind);
    if (kind < 0 || kind > 6) return;
    // The addition table belongs to every kind from 0 to 6. The panels are stacked edge to edge,
    // meeting at y 405 and 220, so changing one panel's height means moving its neighbour.
    drawPanel({405, 685, "Interval 1     plus Interval 2     equals new Interval", kHeader, kSteps, 648, 623, 598, 590,
               {115, 284, 478, 0}, 3, 425, 640, {170, 218, 340, 409, 0, 0}, 4, 425, 665},
              kAdditionRows.data(), static_cast<int32_t>(kAdditionRows.size()), 560);
    if (panels.subtraction)
        drawPanel({220, 405, "Interval 1     min. Interval 2    equals new Interval", kHeader, kSteps, 393, 368, 343,
                   330, {115, 284, 478, 0}, 3, 255, 385, {170, 218, 340, 409, 0, 0}, 4, 255, 410},
                  kSubtractionRows.data(), static_cast<int32_t>(kSubtractionRows.size()), 305);
    if (panels.mixed)
        drawPanel({110, 220, "Interval 1     plus Interval 2     minus Interval 3     equals new Interval",
                   "Name  half          Name  half              Name half               Name   half",
                   "           steps                    steps                        steps                          steps",
                   218, 193, 168, 155, {115, 284, 478, 680}, 4, 120, 210, {170, 218, 340, 409, 534, 601}, 6, 120, 235},
                  &kMixedRow, 1, 130);
    // scaleKind only says whether there is a scale; the scale itself is chosen by kind.
    if (panels.scaleKind != 0) drawSelectedScale(kind);
}

// ---- The characteristics grid ----

namespace {
constexpr std::array<std::string_view, kGridCards> kCardLabels{"P1", "P8", "P5", "P4", "M3", "M6", "M2",
                                                               "M7", "m3", "m6", "m2", "m7", "TT"};
}  // namespace

// One running count drives the whole scene: 1 to 13 lay out the upper cards, 15 to 26 turn their
// symbols, 27 adds the lower row and 28 to 39 fill it up.
CharacteristicsGrid overtoneCharacteristicsGrid(int32_t count) {
    CharacteristicsGrid g;
    if (count < 1) return g;
    g.firstTitle = true;
    g.secondTitle = count >= 27;
    const int32_t upper = std::min(count, kGridCards);
    for (int32_t i = 0; i < upper; ++i) {
        GridCard& c = g.cards[static_cast<std::size_t>(g.cardCount++)];
        c.x = 20 + 90 * i;
        c.y = 550;
        c.label = kCardLabels[static_cast<std::size_t>(i)];
        // From count 14 on the symbols turn round one card a count.
        const bool turned = i > 0 && count >= i + 14;
        // Card 1 shows symbol 2 up to count 14 and symbol 13 from 15 on; card 12 is the last to
        // turn, at count 26, to symbol 2. Card 0 keeps symbol 1.
        c.symbols[0] = turned ? 14 - i : i + 1;
        c.symbolCount = 1;
    }
    if (count < 27) return g;
    for (int32_t i = 0; i < kGridCards; ++i) {
        GridCard& c = g.cards[static_cast<std::size_t>(g.cardCount++)];
        c.x = 20 + 90 * i;
        c.y = 310;
        c.label = kCardLabels[static_cast<std::size_t>(i)];
        // The lower row starts with the turned symbols. At count 30 card 4 holds its own 10 and
        // then 1, 13 and 12 from the three cards at its left. The last card ends with 13 symbols,
        // so a card's array must hold that many.
        c.symbols[0] = i == 0 ? 1 : 14 - i;
        c.symbolCount = 1;
        // Count 28 adds the symbol of card 0 to every card right of it, 29
        // that of card 1, and so on: each card gathers those to its left.
        for (int32_t left = 0; left < i && count >= 28 + left; ++left)
            c.symbols[static_cast<std::size_t>(c.symbolCount++)] = left == 0 ? 1 : 14 - left;
    }
    return g;
}

// The last card stands partly past the window's right edge: its name moves
// inward the least that keeps it whole.
void drawIntervalCard(int32_t x, int32_t y, std::string_view label) {
    gl::quad(kPanelWhite, static_cast<float>(x - 2), static_cast<float>(x + 85), static_cast<float>(y - 30),
             static_cast<float>(y + 100), -9.0f);
    gl::setColour(kPanelBlue);
    // For the last card at x 1100, a 30 px label in a 1124 px window goes to min(1120, 1094) =
    // 1094.
    const int32_t labelX = std::min(x + 20, windowState.windowWidth - textWidth(kFontTimesRoman24, label));
    queueSceneWords(kFontTimesRoman24, label, static_cast<float>(labelX), static_cast<float>(y - 20), kPanelBlue);
}

void drawCharacteristicSymbol(int32_t symbol, int32_t x, int32_t y) {
    // Symbols count from 1 and slots from 0, hence the subtraction below; a number out of range
    // draws nothing.
    if (symbol < 1 || symbol > kGridCards) return;
    drawPicture(kSymbolSlot + static_cast<std::size_t>(symbol - 1), static_cast<float>(x), static_cast<float>(y), 128,
                -8.0f);
}

void drawOvertoneCharacteristicsGrid(int32_t count) {
    const CharacteristicsGrid g = overtoneCharacteristicsGrid(count);
    // The teacher walks along the cards pointing at them: the titles and the
    // cards' names are written over him.
    constexpr Rgba kTitleBlack{0.0f, 0.0f, 0.0f, 0.4f};
    if (g.firstTitle) queueSceneWords(kFontTimesRoman24, "Isolated Overtone Characteristics", 30, 670, kTitleBlack);
    if (g.secondTitle)
        queueSceneWords(kFontTimesRoman24, "Cumulated Characteristcs as Normally Heard", 30, 430, kTitleBlack);
    for (int32_t i = 0; i < g.cardCount; ++i) {
        const GridCard& c = g.cards[static_cast<std::size_t>(i)];
        drawIntervalCard(c.x, c.y, c.label);
        // A card's symbols are drawn at the same spot, so the blended pictures lie on top of one
        // another and form one cumulated picture.
        for (int32_t s = 0; s < c.symbolCount; ++s) drawCharacteristicSymbol(c.symbols[static_cast<std::size_t>(s)], c.x, c.y);
    }
}

// ---- The relation lines ----

RelationLine overtoneRelationLine(int32_t step) {
    // Steps 1 to 3 and 4 to 6 draw the same three shapes, first from x 1140 and then from x 240: a
    // plain line to x 140, the same with an arrowhead, and a longer one with an arrowhead at x 50.
    RelationLine l;
    const auto add = [&l](std::initializer_list<DiagramPoint> points) {
        for (const DiagramPoint& p : points) l.vertices[static_cast<std::size_t>(l.count++)] = p;
    };
    const int32_t from = step <= 3 ? 1140 : 240;
    switch (step) {
        case 1:
        case 4: add({{from, 270}, {from, 230}, {140, 230}}); break;
        case 2:
        // The path is drawn as one unbroken strip, so the arrowhead passes its tip (140, 270)
        // twice: out to one barb, back to the tip and on to the other.
        case 5: add({{from, 270}, {from, 230}, {140, 230}, {140, 270}, {150, 263}, {140, 270}, {130, 263}}); break;
        case 3:
        case 6: add({{from, 270}, {from, 230}, {50, 230}, {50, 270}, {60, 263}, {50, 270}, {40, 263}}); break;
        // Leaves the count at 0, on which drawOvertoneRelationLines returns without drawing.
        default: break;
    }
    return l;
}

void drawOvertoneRelationLines(int32_t step) {
    const RelationLine l = overtoneRelationLine(step);
    if (l.count == 0) return;
    gl::setColour(kRed);
    glLineWidth(3);
    glBegin(GL_LINE_STRIP);
    for (int32_t i = 0; i < l.count; ++i) {
        const DiagramPoint& p = l.vertices[static_cast<std::size_t>(i)];
        glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), -12.0f);
    }
    glEnd();
    glLineWidth(1);
}

}  // namespace vm::inside_our_methods
