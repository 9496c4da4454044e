/*
 * Works out and draws two step-by-step charts of the intervals above C4, one teaching their names
 * and one their numbers. A plan function turns a step, and for the names chart a progress, into a
 * ChartPlan of columns, words and dots without drawing anything. drawChart then renders the plan
 * through the shared exercise voices, and chartBrackets adds the half-step brackets. Positions
 * therefore depend only on the arguments, while drawing overwrites the voices and their
 * highlights.
 */
#include "lessons/interval_charts.h"

#include <algorithm>
#include <cmath>

#include "core/program_state.h"
#include "music/exercise_voices.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/shell/staff_lines.h"
#include "lessons/shell/tracks.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/markers.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

constexpr int32_t kC4 = 27;
// Half steps above C4 of the eight scale notes. kNaturals lists the same notes as note numbers, so
// entry 2 is 4 here and 27 + 4 = 31 there; the two must stay in step.
constexpr std::array<int32_t, 8> kScale{0, 2, 4, 5, 7, 9, 11, 12};
constexpr std::array<std::string_view, 13> kCounts{"0", "1", "2", "3", "4", "5", "6",
                                                   "7", "8", "9", "10", "11", "12"};
constexpr std::array<std::string_view, 8> kNumbers{"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::array<std::string_view, 13> kQuality{"Perfect", "minor", "Major", "minor", "Major", "Perfect", "Tritone",
                                                    "Perfect", "minor", "Major", "minor", "Major", "Perfect"};
// Indexed by half steps like kQuality. Entry 6 is empty because the tritone has no number word,
// and Builder::text drops empty words.
constexpr std::array<std::string_view, 13> kNumberWords{"Unison", "Second", "Second",  "Third",   "Third",
                                                        "Fourth", "",       "Fifth",   "Sixth",   "Sixth",
                                                        "Seventh", "Seventh", "Octave"};
// The natural notes from C4 to C5 (the counting dots).
constexpr std::array<int32_t, 8> kNaturals{27, 29, 31, 32, 34, 36, 38, 39};

// Collects a plan in its fixed-size arrays. An entry that no longer fits is dropped without
// notice, so a chart that grows needs larger arrays in ChartPlan.
struct Builder {
    ChartPlan plan;
    void column(int32_t h, int32_t x, bool flats, bool bracket, bool focused = false) {
        if (plan.columnCount < static_cast<int32_t>(plan.columns.size()))
            plan.columns[static_cast<std::size_t>(plan.columnCount++)] = {h, x, flats, bracket, focused};
    }
    // A large word centred under the column at x.
    void word(std::string_view t, double columnX, double y, bool pink = false) {
        text(t, wordXUnder(t, columnX), y, pink);
    }
    void text(std::string_view t, double x, double y, bool pink = false, ChartFont font = ChartFont::large) {
        if (!t.empty() && plan.textCount < static_cast<int32_t>(plan.texts.size()))
            plan.texts[static_cast<std::size_t>(plan.textCount++)] = {t, static_cast<float>(x), static_cast<float>(y),
                                                                      font, pink};
    }
    void count(std::string_view t, double x, double y) { text(t, x, y, false, ChartFont::lessonText); }
    // A skipped value of 0 leaves no dot out, since no note in kNaturals is 0.
    void dots(int32_t x, int32_t upTo, int32_t skipped = 0) {
        if (plan.dotCount < static_cast<int32_t>(plan.dots.size()))
            plan.dots[static_cast<std::size_t>(plan.dotCount++)] = {x, upTo, skipped};
    }
};

int32_t rounded(double v) { return roundHalfEven(v); }

constexpr int32_t kStep = kHalfStepSpacing;
// Words end at least 10 px inside the window, 4 px apart at least.
constexpr double kWordsRightLimit = 1124 - 10;
constexpr float kWordsGap = 4;

// Times Roman 24 advances of the words the charts draw large (as GLUT gives
// them; a test with a window holds the two together).
struct WordWidth {
    std::string_view word;
    int32_t width;
};
// Each word drawn large needs an entry here: a missing one measures 0 and is neither centred nor
// kept clear of its neighbours.
constexpr std::array<WordWidth, 20> kWordWidths{{{"Perfect", 70}, {"Major", 59},  {"minor", 59},   {"Tritone", 73},
                                                 {"Unison", 72},  {"Second", 72}, {"Third", 55},   {"Fourth", 67},
                                                 {"Fifth", 47},   {"Sixth", 52},  {"Seventh", 79}, {"Octave", 69},
                                                 {"1", 12},       {"2", 12},      {"3", 12},       {"4", 12},
                                                 {"5", 12},       {"6", 12},      {"7", 12},       {"8", 12}}};

// How far a gap has opened at a step: 0 before the step that opens it, the
// progress during it, 1 after.
double opened(int32_t step, int32_t opening, double p) {
    if (step < opening) return 0;
    return step == opening ? p : 1;
}

// A scale column's place in the names chart: its note x (rounded moves) and
// its label x (exact moves).
struct Place {
    int32_t noteX;
    double labelX;
};
// Up to step 4 the columns stand 130 px apart. Step 5 draws them together to kStep, and steps 6,
// 12, 18 and 22 open gaps for the chromatic columns. In the end each scale column stands at 110 +
// kStep times its half steps: k = 5 moves 5 + 1 + 1 + 1 + 1 = 9 places, the major sixth.
Place scalePlace(int32_t k, int32_t step, double p) {
    if (step <= 4) return {110 + 130 * k, 110.0 + 130 * k};
    if (step == 5)
        return {110 + 130 * k - rounded((130 - kStep) * k * p), 110 + 130 * k - (130 - kStep) * k * p};
    int32_t note = 110 + kStep * k;
    double label = note;
    // Each move is rounded by itself for the note, while the label keeps the fraction. Once a gap
    // is fully open its move is a whole number, so both meet again.
    auto move = [&](double by) {
        note += rounded(by);
        label += by;
    };
    if (k >= 1) move(kStep * opened(step, 6, p));
    if (k >= 2) move(kStep * opened(step, 12, p));
    if (k >= 4) move(kStep * opened(step, 18, p));
    if (k == 5) move(kStep * opened(step, 22, p));
    // Two columns, for 8 and 10 half steps, come in left of these notes during one opening, hence
    // the double move.
    if (k >= 6) move(2 * kStep * opened(step, 22, p));
    return {note, label};
}

// The chromatic columns of the names chart, in the order they come in.
struct Inserted {
    int32_t h, x;
    int32_t arrives;      // the step it stands from
    int32_t named;        // its quality word from this step (its number word is blue then)
    int32_t focusedFrom;  // it is the newest column from this step
    int32_t focusedTo;
};
// For example, the column of 3 half steps stands from step 15, gets its quality word at 17 and is
// the focused one from 17 to 20.
constexpr std::array<Inserted, 5> kInserted{{{1, halfStepColumnX(1), 9, 11, 11, 16},
                                             {3, halfStepColumnX(3), 15, 17, 17, 20},
                                             {6, halfStepColumnX(6), 20, 22, 21, 26},
                                             {8, halfStepColumnX(8), 25, 27, 27, 27},
                                             {10, halfStepColumnX(10), 25, 28, 28, 28}}};

}  // namespace

// Out of range gives an empty word, which adds nothing to a chart.
std::string_view qualityWord(int32_t h) {
    return h >= 0 && h <= 12 ? kQuality[static_cast<std::size_t>(h)] : std::string_view{};
}
std::string_view numberWord(int32_t h) {
    return h >= 0 && h <= 12 ? kNumberWords[static_cast<std::size_t>(h)] : std::string_view{};
}

// Steps run from 1 to 28 and p from 0 to 1 within a step; any other step yields a plan with a
// staff and nothing on it. Movements end where the next step begins, so that nothing jumps between
// steps.
ChartPlan intervalNamesChartPlan(int32_t step, double p) {
    Builder b;
    b.plan.staffEnd = step >= 22 ? 1300 : 1100;
    if (step < 1 || step > 28) return b.plan;
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t h = kScale[static_cast<std::size_t>(k)];
        const Place place = scalePlace(k, step, p);
        b.column(h, place.noteX, false, step <= 3);
        // Step 1 lowers the words from 415 and 390 to 395 and 370, the heights at which the
        // chromatic columns' words are added later.
        const double wordsDown = step == 1 ? 20 * p : 20;
        b.word(qualityWord(h), place.labelX, 415 - wordsDown);
        b.word(numberWord(h), place.labelX, 390 - wordsDown);
        // The counts come in right of their columns (the octave's no further
        // than the window allows), then slide under them.
        const std::string_view count = kCounts[static_cast<std::size_t>(h)];
        // The octave's count would arrive at 1120; its two characters need 18 px, so it stops at
        // 1114 - 18 = 1096.
        const double arrives = std::min(210.0 + 130 * k, kWordsRightLimit - 9.0 * static_cast<double>(count.size()));
        const double under = 142.0 + 130 * k;
        // Every count lands on 430 whatever its start: for k = 4 it falls from 475 by 45. Step 3
        // then slides it to 142 + 130 * k, which is the labelX + 32 used from step 4 on.
        if (step == 2) b.count(count, arrives, 455 + 5 * k - (25 + 5 * k) * p);
        else if (step == 3) b.count(count, arrives - (arrives - under) * p, 430);
        else if (step >= 4) b.count(kCounts[static_cast<std::size_t>(h)], place.labelX + 32, 430);
    }
    if (step >= 2) b.count("Halfsteps:", 35, 430);
    // The counts of the gaps, once they are open.
    if (step >= 7) b.count("1", halfStepColumnX(1) + 32, 430);
    if (step >= 13) b.count("3", halfStepColumnX(3) + 32, 430);
    if (step >= 19) b.count("6", halfStepColumnX(6) + 32, 430);
    if (step >= 23) {
        b.count("8", halfStepColumnX(8) + 32, 430);
        b.count("10", halfStepColumnX(10) + 32, 430);
    }
    // The copies of the major intervals sliding into the gaps.
    auto copy = [&](int32_t h, int32_t from) {
        // The copy starts on its own column and moves one place left as p reaches 1. The column
        // with one half step fewer stands there from the next step: the copy of 2 in step 8 gives
        // way to column 1 in step 9.
        const int32_t x = from - rounded(kStep * p);
        b.column(h, x, false, false);
        // Being pink keeps the moving word in a row of its own in keepWordsApart, so it does not
        // push the blue words it passes.
        b.word(numberWord(h), x, 370, true);
    };
    if (step == 8) copy(2, halfStepColumnX(2));
    if (step == 14) copy(4, halfStepColumnX(4));
    if (step == 24) {
        copy(9, halfStepColumnX(9));
        copy(11, halfStepColumnX(11));
    }
    for (const Inserted& c : kInserted) {
        if (step < c.arrives) continue;
        const bool named = step >= c.named;
        b.column(c.h, c.x, true, false, step >= c.focusedFrom && step <= c.focusedTo);
        if (c.h == 6) {
            // Its whole name is the quality word, so it is pink in step 21 and blue from 22, as
            // the number words are for the other columns.
            if (step >= 21) b.word("Tritone", c.x, 395, !named);
        } else {
            if (named) b.word("minor", c.x, 395);
            b.word(numberWord(c.h), c.x, 370, !named);
        }
    }
    // Beside the upper note of the column the dots count.
    if (step == 10) b.dots(halfStepColumnX(1) + 40, 29);
    // The dots count the letter names in the interval: up to 31 they mark 27, 29 and 31, three
    // notes for a third. Likewise 36 gives six dots for the sixth and 38 seven for the seventh.
    if (step == 16) b.dots(halfStepColumnX(3) + 40, 31);
    if (step == 26) b.dots(halfStepColumnX(8) + 40, 36);
    if (step == 26 || step == 27) b.dots(halfStepColumnX(10) + 40, 38);
    // Has to come last, as it shifts words only in relation to those already in the plan.
    keepWordsApart(b.plan);
    return b.plan;
}

// Each column runs through its own steps: it arrives, gets dots and a number, then the number
// moves down, the quality word appears above it and the number word replaces the digit. After step
// 45 only the columns and their brackets remain. A negative step gives an empty plan.
ChartPlan intervalNumbersChartPlan(int32_t step) {
    struct Column {
        int32_t arrives, numbered, lowered, focused, named;
    };
    // For each scale column: the step it stands from, its number, the number
    // moving down, its focus (and name), and its quality word in waiting.
    static constexpr std::array<Column, 8> kColumns{{{0, 2, 28, 30, 29},
                                                     {3, 6, 40, 42, 41},
                                                     {7, 11, 40, 43, 41},
                                                     {12, 14, 31, 33, 32},
                                                     {15, 17, 34, 36, 35},
                                                     {18, 20, 40, 44, 41},
                                                     {21, 23, 40, 45, 41},
                                                     {24, 26, 37, 39, 38}}};
    Builder b;
    if (step < 0) return b.plan;
    const bool textsGone = step > 45;
    int32_t newestFocus = -1;
    // The focus goes to the column that reached its focus step last, not to the rightmost: at step
    // 42 that is column 1, although column 7 was focused at 39.
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        if (kColumns[k].focused <= step && !textsGone &&
            (newestFocus < 0 || kColumns[k].focused > kColumns[static_cast<std::size_t>(newestFocus)].focused))
            newestFocus = static_cast<int32_t>(k);
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        const Column& c = kColumns[k];
        if (step < c.arrives) continue;
        const int32_t h = kScale[k];
        const int32_t x = 110 + 130 * static_cast<int32_t>(k);
        b.column(h, x, false, step >= 27, static_cast<int32_t>(k) == newestFocus);
        if (textsGone) continue;
        if (step >= c.focused) {
            b.word(qualityWord(h), x, 415);
            b.word(numberWord(h), x, 390);
        } else {
            // The digit leaves 415 at the lowered step, before the quality word takes that height
            // at the named step; the table must keep the two in that order.
            if (step >= c.numbered) b.text(kNumbers[k], x + 32, step >= c.lowered ? 390 : 415);
            if (step >= c.named) b.word(qualityWord(h), x, 415);
        }
        // The counting dots, from C4 up to the column's upper note, until its number moves down.
        if (step >= c.lowered) continue;
        const int32_t upper = kNaturals[k];
        const int32_t dotsX = x + 40;
        if (k == 0 && step >= 1) b.dots(dotsX, kC4);
        else if (k == 1 && step >= 4) b.dots(dotsX, step == 4 ? kC4 : upper);
        else if (k == 2 && step >= 8) {
            // The third is counted slowly: one dot at step 8, then the upper note with 29 left out
            // at step 9, and all three from step 10. Later columns show their dots at once.
            if (step == 8) b.dots(dotsX, kC4);
            else b.dots(dotsX, upper, step == 9 ? 29 : 0);
        } else if (k >= 3 && step >= c.arrives + 1) {
            b.dots(dotsX, upper);
        }
    }
    // No spacing pass is needed: the columns stand 130 px apart and the widest word is 79 px.
    return b.plan;
}

float chartTextWidth(const ChartText& t) {
    if (t.font == ChartFont::lessonText) return 9.0f * static_cast<float>(t.text.size());
    for (const WordWidth& w : kWordWidths)
        if (w.word == t.text) return static_cast<float>(w.width);
    return 0;
}

// The centre lies 37 px right of the column's x: "Perfect", 70 px wide, under a column at 110
// starts at 147 - 35 = 112.
float wordXUnder(std::string_view word, double columnX) {
    return static_cast<float>(columnX + 37 - chartTextWidth({word, 0, 0, ChartFont::large, false}) / 2.0);
}

// Treats large words of the same height and colour as one row and shifts them sideways only. In
// the first pass "minor" at 150 after "Perfect" at 100 moves to 100 + 70 + 4 = 174. The second
// pass starts at the right limit: "Octave" at 1080 goes back to 1114 - 69 = 1045, and its left
// neighbour must then end by 1041. A word alone in its row still gets the second pass.
void keepWordsApart(ChartPlan& plan) {
    std::vector<ChartText*> row;
    std::vector<bool> done(static_cast<std::size_t>(plan.textCount), false);
    for (int32_t i = 0; i < plan.textCount; ++i) {
        const ChartText& first = plan.texts[static_cast<std::size_t>(i)];
        if (done[static_cast<std::size_t>(i)] || first.font != ChartFont::large) continue;
        row.clear();
        for (int32_t j = i; j < plan.textCount; ++j) {
            ChartText& t = plan.texts[static_cast<std::size_t>(j)];
            // Heights are compared exactly, so words meant for one row must be given the very same
            // y.
            if (t.font == ChartFont::large && t.y == first.y && t.pink == first.pink) {
                row.push_back(&t);
                done[static_cast<std::size_t>(j)] = true;
            }
        }
        std::stable_sort(row.begin(), row.end(), [](const ChartText* a, const ChartText* b) { return a->x < b->x; });
        // Pushed right off their left neighbours, then back left off the window's edge.
        for (std::size_t k = 1; k < row.size(); ++k)
            row[k]->x = std::max(row[k]->x, row[k - 1]->x + chartTextWidth(*row[k - 1]) + kWordsGap);
        float limit = static_cast<float>(kWordsRightLimit);
        for (std::size_t k = row.size(); k-- > 0;) {
            row[k]->x = std::min(row[k]->x, limit - chartTextWidth(*row[k]));
            limit = row[k]->x - kWordsGap;
        }
    }
}

std::vector<BracketShape> chartBrackets(const ChartPlan& plan, int32_t windowWidth) {
    std::vector<BracketShape> brackets;
    for (int32_t i = 0; i < plan.columnCount; ++i) {
        const ChartColumn& c = plan.columns[static_cast<std::size_t>(i)];
        if (!c.bracket) continue;
        const int32_t low = kC4, high = kC4 + c.halfSteps;
        // Spells the note as the column does, flats included, so that the bracket's ends meet the
        // notes as drawn.
        auto spelled = [&c](int32_t note) {
            int32_t step = 0, ledgerCount = 0, ledgerStep = 0;
            char accidental = ' ';
            spellVoiceNote(c.flats, 0, noteNumberToStep(note), step, accidental, ledgerCount, ledgerStep);
            return step;
        };
        const int32_t lowStep = spelled(low), highStep = spelled(high);
        BracketShape shape =
            staffHalfStepBracketShape(0, 1, 1, c.x, c.x + 40, lowStep + 20, highStep - lowStep, low, high);
        const int32_t labelWidth = 9 * static_cast<int32_t>(shape.label.size());
        // A label that would come within 10 px of the window's right edge moves to the left side
        // of its bracket, 4 px away from it.
        if (shape.labelX + labelWidth > windowWidth - 10) shape.labelX = shape.vertices[1][0] - 4 - labelWidth;
        brackets.push_back(shape);
    }
    return brackets;
}

void drawIntervalStaff(int32_t xLeft, int32_t xRight, bool ledgerLines) { drawStaffLines(xLeft, xRight, ledgerLines); }

void drawChart(const ChartPlan& plan, bool followSequencer) {
    drawIntervalStaff(1, plan.staffEnd, false);
    clearVoiceHighlights();
    for (int32_t i = 0; i < plan.columnCount; ++i) {
        const ChartColumn& c = plan.columns[static_cast<std::size_t>(i)];
        // All columns share the same voices, so each must be set up, placed and drawn before the
        // next one overwrites them.
        setUpIntervalVoices(kC4, c.halfSteps, false);
        exerciseVoices[1].x = c.x;
        exerciseVoices[2].x = c.x + 40;
        exerciseVoices[3].x = 332;
        exerciseVoices[4].x = 332;
        clearVoiceHighlights();
        // Only the focused column follows the sequencer. Clearing before and after keeps its
        // highlight from showing on other columns.
        if (c.focused && followSequencer) highlightSequencedVoice(voiceSequencer.sequencerState);
        drawVoiceNotes(c.flats, 0, 0, 0, 0);
        clearVoiceHighlights();
    }
    for (const BracketShape& bracket : chartBrackets(plan, windowState.windowWidth)) drawBracketShape(bracket);
    for (int32_t i = 0; i < plan.dotCount; ++i) {
        const ChartDots& d = plan.dots[static_cast<std::size_t>(i)];
        // With upTo 31 and skipped 29 this marks 27 and 31 only.
        for (int32_t n : kNaturals)
            if (n <= d.upTo && n != d.skipped) drawPointMarker(d.x, noteNumberToStep(n) + 300);
    }
    for (int32_t i = 0; i < plan.textCount; ++i) {
        const ChartText& t = plan.texts[static_cast<std::size_t>(i)];
        gl::setColour(t.pink ? Rgba{1.0f, 0.5f, 1.0f, 0.4f} : Rgba{0.0f, 0.0f, 1.0f, 0.5f});
        if (t.font == ChartFont::large) drawLargeTextAtDepth(t.text, -7, t.x, t.y);
        else drawTextAt(session.lessonTextFont, t.text, t.x, t.y);
    }
}

void drawIntervalNamesChart(int32_t step, double progress, bool followSequencer) {
    drawChart(intervalNamesChartPlan(step, progress), followSequencer);
}
void drawIntervalNumbersChart(int32_t step, bool followSequencer) {
    drawChart(intervalNumbersChartPlan(step), followSequencer);
}

}  // namespace vm
