// Lesson 102's staff, keyboard, drift-graph and timeline diagrams without a
// window: what each step or kind draws.
#include "lessons/inside_our_methods/illustrations/diagrams.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace diagrams_test {

namespace {

namespace io = vm::inside_our_methods;
using io::DiagramPoint;

TEST(PitchDriftGraph, LevelsSinkByTheDrift) {
    // The expected level of each melody note, looked up by its index without a bounds check, so
    // the list needs at least kMelodyLength entries. The drift graph's vertices in the next test
    // lie on these same levels.
    const std::vector<int32_t> levels{460, 470, 479, 468, 478, 488, 477, 486, 496, 486, 475,
                                      494, 484, 474, 463, 452, 462, 472, 481, 470, 450};
    for (int32_t k = 0; k < io::kMelodyLength; ++k) EXPECT_EQ(io::driftLevel(k), levels[static_cast<std::size_t>(k)]) << k;
}

TEST(PitchDriftGraph, GrowsAVertexAStepAndTurnsMagentaAtSeventeen) {
    // Steps are held within 0 to 40, and the count is the held step plus 2: -5 gives 2 vertices
    // and 1000 gives 42. The line is a staircase in which odd steps change the level and even
    // steps move 45 px right. Step 16 ends at x 150 + 8 * 45 = 510 on level 8, which is 496; step
    // 17 stays at 510 and goes to level 9, which is 486.
    const struct {
        int32_t step, count;
        DiagramPoint last;
        int32_t magentaFrom;  // == count: all green
    } cases[] = {
        {-5, 2, {150, 460}, 2},  {0, 2, {150, 460}, 2},    {1, 3, {150, 470}, 3},
        {16, 18, {510, 496}, 18}, {17, 19, {510, 486}, 18}, {40, 42, {1050, 450}, 18},
        {1000, 42, {1050, 450}, 18},
    };
    for (const auto& c : cases) {
        const io::DriftGraph g = io::pitchDriftGraph(c.step);
        EXPECT_EQ(g.count, c.count) << c.step;
        EXPECT_EQ(g.vertices[static_cast<std::size_t>(g.count - 1)], c.last) << c.step;
        // Vertex 18 is the newest one at step 17, so magenta begins there and stays there on later
        // steps. Before that the index equals the count and no vertex reaches it.
        EXPECT_EQ(g.magentaFrom, c.magentaFrom) << c.step;
        EXPECT_EQ(g.vertices[0], (DiagramPoint{105, 460}));
    }
}

// The labels of the rows as drawn: each word with the x it starts at.
struct PlacedLabel {
    int32_t x;
    std::string word;
    // The defaulted comparison lets whole vectors of labels be compared in one expectation.
    bool operator==(const PlacedLabel&) const = default;
};
// Turns the padded row texts back into words with positions, row by row and left to right. The
// expected lists must therefore be built in that same order.
std::vector<PlacedLabel> placedLabels(std::span<const io::NoteLabelRow> rows) {
    std::vector<PlacedLabel> labels;
    for (const io::NoteLabelRow& row : rows)
        for (std::size_t i = 0; i < row.text.size(); ++i)
            if (row.text[i] != ' ' && (i == 0 || row.text[i - 1] == ' ')) {
                // For the last word of a row find gives npos; end - i is then longer than the rest
                // of the text, and substr cuts it off at the end.
                const std::size_t end = row.text.find(' ', i);
                // A character is 9 px wide, so five characters span the 45 px between two melody
                // notes.
                labels.push_back({row.x + 9 * static_cast<int32_t>(i), std::string(row.text.substr(i, end - i))});
            }
    return labels;
}

TEST(NoteLabelRows, EachLabelStandsUnderItsNote) {
    EXPECT_EQ(io::kMelodyNumberRows[0].text.size(), 55u);
    EXPECT_EQ(io::kMelodyNumberRows[1].text.size(), 102u);
    for (const io::NoteLabelRow& row : io::kScaleLetterRows) EXPECT_EQ(row.text.size(), 61u);

    // One-character labels 12 px right of the note's x, two-character ones 8.
    const auto under = [](int32_t noteX, const std::string& word) { return noteX + (word.size() == 1 ? 12 : 8); };
    std::vector<PlacedLabel> numbers;
    // Note 9 is expected at 510 + 12 = 522 and note 10 at 555 + 8 = 563. The two offsets differ by
    // 4 px, which is no multiple of the 9 px character, so one row could not hold both label
    // widths.
    for (int32_t k = 0; k < io::kMelodyLength; ++k) {
        const std::string word = std::to_string(k);
        numbers.push_back({under(105 + 45 * k, word), word});
    }
    EXPECT_EQ(placedLabels(io::kMelodyNumberRows), numbers);

    const std::array<const char*, 13> names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};
    std::vector<PlacedLabel> letters;
    // The naturals come first and the sharps second, matching the order in which the rows are
    // read.
    for (const bool sharps : {false, true})
        for (int32_t k = 0; k <= 12; ++k) {
            const std::string word = names[static_cast<std::size_t>(k)];
            // A two-character name is a sharp, so each pass keeps only the names of its own kind.
            if ((word.size() == 2) == sharps) letters.push_back({under(io::scaleNoteX(k), word), word});
        }
    EXPECT_EQ(placedLabels(io::kScaleLetterRows), letters);
}

TEST(KeyboardNoteY, KeyHeightsOfThePicture) {
    const struct {
        // Notes 27 to 44 are sampled with both ends included; 26 and 45 lie just outside and give
        // 0.
        int32_t note, y;
    } keys[] = {{27, 167}, {34, 378}, {35, 419}, {36, 439}, {39, 531}, {44, 682}, {26, 0}, {45, 0}};
    for (const auto& k : keys) EXPECT_EQ(io::keyboardNoteY(k.note), k.y) << k.note;
}

TEST(AnchorPitchStaff, ColumnsAndBracketsByStep) {
    const struct {
        // Each step adds to what is already there. Step 1 puts 4 brackets beside the first 5
        // notes, then steps 2 and 3 each add a column of 9 notes and 8 brackets: 5 + 9 + 9 = 23
        // and 4 + 8 + 8 = 20. Step 9 adds nothing more.
        int32_t step, notes, brackets;
    } cases[] = {{0, 5, 0}, {1, 5, 4}, {2, 14, 12}, {3, 23, 20}, {9, 23, 20}};
    for (const auto& c : cases) {
        const io::AnchorStaff a = io::anchorPitchStaff(c.step);
        EXPECT_EQ(a.noteCount, c.notes) << c.step;
        EXPECT_EQ(a.bracketCount, c.brackets) << c.step;
    }
    // The third column: Cs black, F sharps in kind 2, brackets at x 550 of 6 half steps each.
    const io::AnchorStaff a = io::anchorPitchStaff(3);
    std::vector<int32_t> sharps;
    for (int32_t i = 0; i < a.noteCount; ++i)
        if (a.notes[static_cast<std::size_t>(i)].colourKind == 2) sharps.push_back(a.notes[static_cast<std::size_t>(i)].note);
    EXPECT_EQ(sharps, (std::vector<int32_t>{9, 21, 33, 45}));
    // The first two columns hold 4 + 8 = 12 brackets, so the third column's eight are at indexes
    // 12 to 19.
    for (int32_t i = 12; i < 20; ++i) {
        const io::AnchorBracket& b = a.brackets[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.x, 550);
        EXPECT_EQ(b.high - b.low, 6);
    }
    // The second column starts at index 4. Its first two brackets split an octave unevenly, 7 + 5
    // = 12 half steps, where the third column uses 6 + 6.
    EXPECT_EQ(a.brackets[4].high - a.brackets[4].low, 7);
    EXPECT_EQ(a.brackets[5].high - a.brackets[5].low, 5);
}

TEST(TimelinePicture, OutlinesByKind) {
    using R = io::DiagramRect;
    EXPECT_EQ(io::timelineHighlights(1).count, 0);
    EXPECT_EQ(io::timelineHighlights(2).count, 0);
    EXPECT_EQ(io::timelineHighlights(3).outlines[0], (R{225, 233, 0, 460}));
    EXPECT_EQ(io::timelineHighlights(4).outlines[0], (R{220, 880, 4, 10}));
    // Kinds 5 and 6 share the same two outlines; kinds 1, 2 and 7 have none.
    for (int32_t kind : {5, 6}) {
        const io::TimelineHighlights h = io::timelineHighlights(kind);
        ASSERT_EQ(h.count, 2);
        EXPECT_EQ(h.outlines[0], (R{533, 541, 0, 460}));
        EXPECT_EQ(h.outlines[1], (R{220, 880, 179, 185}));
    }
    EXPECT_EQ(io::timelineHighlights(7).count, 0);
}

}  // namespace

}  // namespace diagrams_test
