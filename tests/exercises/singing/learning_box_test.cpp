/*
 * Checks the learning box, a grid of five compartments of note cards, and the frame-by-frame
 * flight that moves a card after a take. boxWith builds a known box, scriptedRandom replaces
 * chance with a prepared list of answers, and flyCard drives stepCardFlight through a whole flight
 * while recording sounds, visited frames and, on request, copies of the flight state. The tests
 * then compare the grid, counts, points and tally with values worked out by hand. The script and
 * the record of asked ranges are shared by the whole file, so they have to be reset before a test
 * uses them.
 */
#include "exercises/singing/learning_box.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/stop.h"

namespace vm::singing {
// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace learning_box_test {
namespace {

// randomBelow answers from a script; each answer is checked against its range.
std::deque<int32_t> scriptedAnswers;
// Holds the argument of each draw in order. Comparing the whole list shows both how many draws
// were made and what they chose between.
std::vector<int32_t> askedRanges;
int32_t scriptedRandom(int32_t n) {
    askedRanges.push_back(n);
    // An exhausted script answers 0, so code that keeps drawing gets a valid answer instead of
    // reading an empty deque.
    const int32_t answer = scriptedAnswers.empty() ? 0 : scriptedAnswers.front();
    if (!scriptedAnswers.empty()) scriptedAnswers.pop_front();
    EXPECT_LT(answer, n);
    return answer;
}

// A box with `cards[c]` cards in compartment c, notes 10 * c + slot.
LearningBox boxWith(std::array<int32_t, 5> cards) {
    LearningBox box;
    // Slots are numbered from 1, so slot 0 keeps kEmptySlot in these boxes.
    for (auto& compartment : box.grid) compartment.fill(kEmptySlot);
    for (int32_t c = 0; c < 5; ++c) {
        for (int32_t s = 1; s <= cards[static_cast<std::size_t>(c)]; ++s) {
            // Slot 3 of compartment 1 gets note 13. With more than nine cards the numbers run into
            // those of the next compartment: slot 11 of compartment 0 holds 11, just like slot 1
            // of compartment 1.
            box.grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] = 10 * c + s;
        }
    }
    // Counts and points are derived from the grid, so this has to follow the filling; a test that
    // edits the grid by hand would need to call it again.
    countLearningBox(box);
    return box;
}

class ScriptedRandom : public ::testing::Test {
protected:
    void SetUp() override {
        scriptedAnswers.clear();
        askedRanges.clear();
        // Turns a program stop into a ProgramStopped exception, which a test can catch and
        // inspect.
        setStopHandler(throwProgramStopped);
    }
    // The handler is global, so it is taken out again before tests outside this fixture run.
    void TearDown() override { setStopHandler(nullptr); }
};

TEST(LearningBoxCounts, PointsWeighCardsByCompartment) {
    const LearningBox box = boxWith({3, 2, 0, 1, 4});
    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{3, 2, 0, 1, 4}));
    // A card is worth its compartment number: 3 x 0 + 2 x 1 + 0 x 2 + 1 x 3 + 4 x 4 = 21.
    EXPECT_EQ(box.points, 2 + 3 + 16);
}

TEST_F(ScriptedRandom, CardChoiceTable) {
    struct Case {
        const char* what;
        std::array<int32_t, 5> cards;
        int32_t pickFromAll;
        std::deque<int32_t> answers;
        CardChoice expected;
        std::vector<int32_t> ranges;
    };
    // The first draw is below pickFromAll, and 0 means choosing from the whole box. In the fourth
    // row 0 selects that mode, compartments 0 and 2 are drawn but empty, compartment 3 is
    // accepted, and answer 2 out of its 3 cards means slot 3, note 33. A nonzero first draw takes
    // slot 1 of the lowest filled compartment, except when that is compartment 4, where a card is
    // drawn at random.
    const Case cases[] = {
        {"lowest non-empty first slot", {0, 3, 2, 0, 0}, 10, {4}, {11, 1, 1}, {10}},
        {"compartment 0 wins", {2, 3, 2, 0, 0}, 10, {9}, {1, 0, 1}, {10}},
        {"only compartment 4: a random card of it", {0, 0, 0, 0, 5}, 10, {1, 3}, {44, 4, 4}, {10, 5}},
        {"r = 0: random compartment, empty ones drawn again", {0, 2, 0, 3, 0}, 10, {0, 0, 2, 3, 2}, {33, 3, 3},
         {10, 5, 5, 5, 3}},
        {"pick-from-all 1: always random", {4, 0, 0, 0, 0}, 1, {0, 0, 3}, {4, 0, 4}, {1, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scriptedAnswers = c.answers;
        // Without this the ranges of the previous row would still stand in front of this row's.
        askedRanges.clear();
        EXPECT_EQ(chooseLearningBoxCard(boxWith(c.cards), c.pickFromAll, scriptedRandom), c.expected);
        EXPECT_EQ(askedRanges, c.ranges);
    }
}

TEST_F(ScriptedRandom, EmptyBoxStopsInsteadOfLooping) {
    // The first answer selects the branch: 0 draws from the whole box, 1 looks for the lowest
    // filled compartment. Both must notice that there is no card. On the 0 branch the script then
    // runs dry and keeps answering compartment 0, so a redraw loop without its own check would
    // never end.
    for (int32_t first : {0, 1}) {
        scriptedAnswers = {first};
        try {
            chooseLearningBoxCard(boxWith({0, 0, 0, 0, 0}), 10, scriptedRandom);
            ADD_FAILURE() << "no stop";
        } catch (const ProgramStopped& stop) {
            EXPECT_EQ(stop.stopNumber, 8088);
        }
    }
}

struct FlightRun {
    std::vector<std::pair<int32_t, FlightFrame>> sounds;  // frames with a sound
    std::vector<int32_t> visited;                         // frame numbers after the skips
    int32_t endFrame = 0;
};

// Runs the timeline frame by frame the way the runner does: the counter
// takes the answer's frame, then goes on by one.
FlightRun flyCard(LearningBox& box, CardFlight& flight, TakeTally& tally, const FlightOptions& options,
                  std::vector<std::pair<int32_t, CardFlight>>* snapshots = nullptr) {
    FlightRun run;
    for (int32_t f = 1; f < kFlightEndFrame; ++f) {
        const FlightFrame out = stepCardFlight(box, flight, tally, f, options);
        // Sounds are filed under the frame that was asked for, while visited holds the frame that
        // was answered; the two differ where the timeline skips.
        if (out.sound != FlightSound::none) run.sounds.push_back({f, out});
        run.visited.push_back(out.frame);
        // The copy is taken after the step, so it shows the state the step left behind.
        if (snapshots) snapshots->push_back({out.frame, flight});
        // The loop's own increment follows, so an answer of 187 makes 188 the next frame to be
        // stepped.
        f = out.frame;
    }
    run.endFrame = kFlightEndFrame;
    return run;
}

TEST(CardFlight, AcceptedCardSoundsRisesAndLandsOneUp) {
    LearningBox box = boxWith({9, 2, 0, 0, 0});
    CardFlight flight{.note = 7, .compartment = 0, .slot = 7, .accepted = true};
    TakeTally tally;
    std::vector<std::pair<int32_t, CardFlight>> shots;
    const FlightRun run = flyCard(box, flight, tally, {}, &shots);

    // Frames 41, 51, 61, 71: the note, its third, fifth and octave; 81 stops it.
    ASSERT_EQ(run.sounds.size(), 5u);
    const int32_t frames[] = {41, 51, 61, 71, 81};
    // Counted from note 7 the steps are +4, +7 and +12; the stop entry carries note 0.
    const int32_t notes[] = {7, 11, 14, 19, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(run.sounds[i].first, frames[i]);
        EXPECT_EQ(run.sounds[i].second.note, notes[i]);
    }
    EXPECT_EQ(run.sounds[4].second.sound, FlightSound::stopMelody);
    EXPECT_EQ(tally.accepted, 1);
    EXPECT_EQ(tally.rejected, 0);

    // The gap closes one slot per five frames from 98 (slots 7 and 8), then
    // the timeline jumps to 187 and plans at 188.
    const auto at = [&](int32_t f) {
        // Returns the state for an answered frame. A frame the timeline skipped fails the test and
        // yields a blank flight.
        for (const auto& [frame, state] : shots) {
            if (frame == f) return state;
        }
        ADD_FAILURE() << "frame " << f << " not visited";
        return CardFlight{};
    };
    EXPECT_EQ(at(50).offsetY, 538 - 372 + 98);  // slot 7 sits in row 3: y 372
    // The full rise is 538 - 372 + 98 = 264 and is reached by frame 50, so frame 45 stands
    // halfway.
    EXPECT_EQ(at(45).offsetY, 132);             // round(0.5 x 264)
    EXPECT_EQ(std::count(run.visited.begin(), run.visited.end(), 187), 1);
    EXPECT_EQ(std::find(run.visited.begin(), run.visited.end(), 109), run.visited.end());
    // 188: flight to slot 3 of compartment 1; across by 204, down by 221.
    const Point target = boxSlotPosition(1, 3);
    EXPECT_EQ(at(204).offsetX, target.x - boxSlotPosition(0, 7).x);
    EXPECT_EQ(at(221).offsetY, target.y - boxSlotPosition(0, 7).y);
    // Frame 196 is 8 of the 16 frames from 188 to 204, hence half the distance across.
    EXPECT_EQ(at(196).offsetX, (target.x - boxSlotPosition(0, 7).x) / 2);

    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{8, 3, 0, 0, 0}));
    // Cards 8 and 9 each moved down one slot to fill the gap, which leaves slot 9 empty.
    EXPECT_EQ(box.grid[0][7], 8);
    EXPECT_EQ(box.grid[0][8], 9);
    EXPECT_EQ(box.grid[0][9], kEmptySlot);
    EXPECT_EQ(box.grid[1][3], 7);
    EXPECT_EQ(box.points, 2 + 1);
    EXPECT_TRUE(flight.landed);
}

TEST(CardFlight, PointsRuleTable) {
    struct Case {
        const char* what;
        int32_t compartment;
        bool accepted, moveNote;
        int32_t pointsChange, landsIn;
    };
    // A rejection costs the compartment number, and a requested move still earns the step up. From
    // 2 that gives -2 + 1 = -1, although the card ends in compartment 3; from 4 there is no higher
    // compartment, so it stays at -4.
    const Case cases[] = {
        {"accepted from 2", 2, true, false, +1, 3},
        {"accepted in 4 stays in 4", 4, true, false, 0, 4},
        {"rejected from 3 costs 3", 3, false, false, -3, 0},
        {"rejected from 0", 0, false, false, 0, 0},
        {"move note on a rejected take from 2", 2, false, true, -1, 3},
        {"move note on a rejected take from 4", 4, false, true, -4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningBox box = boxWith({2, 2, 2, 2, 2});
        const int32_t before = box.points;
        // Slot 2 is the last card of its compartment, so no other card has to move down when it
        // leaves.
        CardFlight flight{.note = 10 * c.compartment + 2, .compartment = c.compartment, .slot = 2,
                          .accepted = c.accepted, .moveNoteRequested = c.moveNote};
        TakeTally tally;
        flyCard(box, flight, tally, {});
        EXPECT_EQ(box.points - before, c.pointsChange);
        // A card that returns to its own compartment leaves the count at 2; elsewhere it becomes
        // the third card. As slots start at 1, the count is also the slot it lands in.
        const int32_t expectedCount = c.landsIn == c.compartment ? 2 : 3;
        EXPECT_EQ(box.counts[static_cast<std::size_t>(c.landsIn)], expectedCount);
        EXPECT_EQ(box.grid[static_cast<std::size_t>(c.landsIn)][static_cast<std::size_t>(expectedCount)],
                  flight.note);
        EXPECT_EQ(tally.accepted + tally.rejected, 1);
    }
}

TEST(CardFlight, RejectedCardSoundsTheFallAndItsOwnNoteTwice) {
    LearningBox box = boxWith({1, 0, 0, 1, 0});
    CardFlight flight{.note = 31, .compartment = 3, .slot = 1, .accepted = false};
    TakeTally tally;
    const FlightRun run = flyCard(box, flight, tally, {});
    ASSERT_EQ(run.sounds.size(), 4u);
    EXPECT_EQ(run.sounds[0].second.sound, FlightSound::sinusDown);
    EXPECT_EQ(run.sounds[1].first, 61);
    EXPECT_EQ(run.sounds[1].second.note, 31);
    EXPECT_EQ(run.sounds[2].first, 71);
    EXPECT_EQ(run.sounds[2].second.note, 31);
    EXPECT_EQ(tally.rejected, 1);
    // Compartment 0 held one card, so the rejected one goes into slot 2.
    EXPECT_EQ(box.grid[0][2], 31);
}

TEST(CardFlight, QuickModeAndFinishRequestSkipToTheEnd) {
    {
        LearningBox box = boxWith({6, 0, 0, 0, 0});
        CardFlight flight{.note = 2, .compartment = 0, .slot = 2, .accepted = true};
        TakeTally tally;
        const FlightRun run = flyCard(box, flight, tally, {.quick = true});
        // 81 skips to 97, 98 closes the whole gap (187), 188 flies across
        // (204), 205 descends (221), 222 lands (241).
        const std::vector<int32_t> tail(run.visited.end() - 5, run.visited.end());
        EXPECT_EQ(tail, (std::vector<int32_t>{97, 187, 204, 221, 241}));
        // Slots 1 to 6 after note 2 has left: the cards behind it close up and the last slot is
        // free.
        EXPECT_EQ((std::vector<int32_t>(box.grid[0].begin() + 1, box.grid[0].begin() + 7)),
                  (std::vector<int32_t>{1, 3, 4, 5, 6, kEmptySlot}));
        EXPECT_EQ(flight.offsetY, boxSlotPosition(1, 1).y - boxSlotPosition(0, 2).y);
    }
    {
        LearningBox box = boxWith({1, 0, 0, 0, 0});
        CardFlight flight{.note = 1, .compartment = 0, .slot = 1, .accepted = true};
        TakeTally tally;
        const FlightRun run = flyCard(box, flight, tally, {.finishRequested = true});
        EXPECT_EQ(run.visited.back(), 241);
        // The finish request passes over the landing frame 222, yet the card must still arrive in
        // its new slot.
        EXPECT_EQ(std::count(run.visited.begin(), run.visited.end(), 222), 0);
        EXPECT_EQ(box.grid[1][1], 1);
    }
}

TEST(CardFlight, FullTargetCompartmentKeepsTheCardInsteadOfOverrunning) {
    LearningBox box = boxWith({18, 2, 0, 0, 0});
    CardFlight flight{.note = 11, .compartment = 1, .slot = 1, .accepted = false};
    TakeTally tally;
    flyCard(box, flight, tally, {});
    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{18, 2, 0, 0, 0}));
    // Compartment 0 is full at 18 cards, so the card goes back behind its neighbour: note 12
    // closes up to slot 1 and 11 lands in slot 2. The points stay at 2 because no card changed
    // compartment.
    EXPECT_EQ(box.grid[1][2], 11);
    EXPECT_EQ(box.points, 2);
}

TEST(SingerAndPath, DriftFollowsTheMoodAndIsLimited) {
    int32_t offset = 35;
    // Equal second and third arguments move the singer up, a smaller second one moves it down. The
    // answer is held between -1 and 36, while the variable passed in may go past those limits.
    EXPECT_EQ(advanceSingerOffset(offset, 3, 3), 36);
    EXPECT_EQ(advanceSingerOffset(offset, 3, 3), 36);
    EXPECT_EQ(offset, 37);  // the variable itself runs on
    EXPECT_EQ(advanceSingerOffset(offset, 2, 3), 36);
    offset = 0;
    EXPECT_EQ(advanceSingerOffset(offset, 0, 1), -1);
    EXPECT_EQ(advanceSingerOffset(offset, 1, 2), -1);

    int32_t y = sungPathStartOffset(1);
    EXPECT_EQ(y, -1);
    const PathSegment first = sungPathSegment(1, 1, 1, 60, y);
    EXPECT_DOUBLE_EQ(first.x1, 297);
    EXPECT_DOUBLE_EQ(first.x2, 306);  // 9 px per block at tempo 60
    EXPECT_DOUBLE_EQ(first.y2, 674);
    const PathSegment hit = sungPathSegment(2, 2, 1, 120, y);
    // Tempo 120 doubles the width of a block to 18 px, so the end of block 2 lies 36 px to the
    // right of 297.
    EXPECT_DOUBLE_EQ(hit.x2, 297 + 36);
    EXPECT_DOUBLE_EQ(hit.y2, 674);
}

}  // namespace
}  // namespace learning_box_test
}  // namespace vm::singing
