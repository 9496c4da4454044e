// The interval song on a staff without a window: its labels, the bracket over
// its first interval, the song written out frame by frame with the played
// times each lesson's rule marks, and what the staff draws at a frame.
#include "lessons/song_staff.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_staff_test {

namespace {

constexpr double kFrameMs = 46.4399093;

TEST(SongStaffLabels, AbbreviationsByHalfStepsAndBySongCode) {
    struct Case {
        int32_t halfSteps;
        std::string_view abbreviation;
    };
    const Case byHalfSteps[] = {{0, "P1"}, {1, "m2"}, {6, "TT"}, {7, "P5"}, {11, "M7"}, {12, "P8"}, {13, ""}, {-1, ""}};
    for (const Case& c : byHalfSteps) EXPECT_EQ(vm::intervalAbbreviation(c.halfSteps), c.abbreviation) << c.halfSteps;
    const Case byCode[] = {
        {3, "P1"}, {7, "M3"}, {15, "P8"},
        {17, "M2"},  // 14 half steps count as 2
        {27, "P1"},  // two octaves count as none
        {2, ""},     // a code below 3 names no interval
    };
    for (const Case& c : byCode) EXPECT_EQ(vm::songIntervalLabel(c.halfSteps), c.abbreviation) << c.halfSteps;
}

// The song tables, the view and the clock as the program had them.
class SongStaff : public testing::Test {
protected:
    void SetUp() override {
        savedCount = vm::melodyNoteCount;
        std::copy_n(vm::melodyNotes.begin(), saved.size(), saved.begin());
        savedView = vm::viewTimeSpan;
        savedTiming = vm::songTiming;
        savedClock = vm::songClock;
        std::fill_n(vm::melodyNotes.begin(), saved.size(), vm::SongNote{});
    }
    void TearDown() override {
        vm::melodyNoteCount = savedCount;
        std::copy(saved.begin(), saved.end(), vm::melodyNotes.begin());
        vm::viewTimeSpan = savedView;
        vm::songTiming = savedTiming;
        vm::songClock = savedClock;
    }
    // A melody of notes starting (and placed) at the given times.
    static void loadMelody(std::span<const int32_t> starts) {
        vm::melodyNoteCount = static_cast<int32_t>(starts.size());
        for (std::size_t k = 0; k < starts.size(); ++k) {
            vm::melodyNotes[k] = {};
            vm::melodyNotes[k].startMs = starts[k];
            vm::melodyNotes[k].x = starts[k];
        }
    }
    static std::set<int32_t> playedNotes() {
        std::set<int32_t> played;
        for (int32_t k = 0; k < vm::melodyNoteCount; ++k)
            if (vm::melodyNotes[static_cast<std::size_t>(k)].playedAt != -1) played.insert(k);
        return played;
    }

private:
    int32_t savedCount = 0;
    std::array<vm::SongNote, 8> saved{};
    int32_t savedView = 0;
    vm::SongTiming savedTiming;
    vm::SongClock savedClock;
};

TEST_F(SongStaff, TheBracketSpansTheFirstIntervalOrTheTiedOne) {
    vm::songTiming.pixelsPerMs = 0.5f;
    vm::songTiming.staffNotesX = 245;
    vm::melodyNotes[0].rawStep = 190;
    vm::melodyNotes[1].startMs = 400;
    vm::melodyNotes[1].x = 20;
    vm::melodyNotes[1].rawStep = 210;
    vm::melodyNotes[2].startMs = 800;
    vm::melodyNotes[2].x = 40;
    vm::melodyNotes[2].rawStep = 230;
    vm::SongBracket b = vm::songIntervalBracket();
    EXPECT_EQ(b.vertices[0], (std::array<float, 2>{263, 460}));
    EXPECT_EQ(b.vertices[1], (std::array<float, 2>{263, 340}));
    EXPECT_EQ(b.vertices[2], (std::array<float, 2>{473, 340}));
    EXPECT_EQ(b.vertices[3], (std::array<float, 2>{473, 480}));
    EXPECT_FLOAT_EQ(b.labelX, 245 + 6 + 0.5f * 420 / 2);
    // Tied: the bracket reaches the third note, the label stays between the first two.
    vm::melodyNotes[0].tieState = 1;
    b = vm::songIntervalBracket();
    EXPECT_EQ(b.vertices[3], (std::array<float, 2>{683, 500}));
    EXPECT_FLOAT_EQ(b.labelX, 245 + 6 + 0.5f * 420 / 2);
    // Under two notes on the staff: 18 px right of each, the label between them.
    b = vm::staffIntervalBracket(172, 190, 213, 205);
    EXPECT_EQ(b.vertices[0], (std::array<float, 2>{190, 460}));
    EXPECT_EQ(b.vertices[3], (std::array<float, 2>{231, 475}));
    EXPECT_FLOAT_EQ(b.labelX, 192 + 6);
}

// The staff reveals a note a frame at most, once the song reaches it, never
// past the last note, and stops once the previous note starts beyond the view.
TEST(SongStaffReveal, EachNoteShowsOnceTheSongReachesItWhileThePreviousStartsInsideTheView) {
    struct Case {
        const char* name;
        std::vector<int32_t> starts;
        std::vector<int32_t> shownAtTick;  // the tick each note showed
    };
    const Case cases[] = {
        // 500 ms is reached at tick 11; note 2 waits a frame; note 3 starts
        // inside the view after a note that does, at tick 87.
        {"inside the view", {0, 500, 520, 4000}, {1, 11, 12, 87}},
        // Note 1 starts beyond the view: note 2 never shows.
        {"held back by the view", {0, 3400, 3500}, {1, 74}},
        {"no notes", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm::SongReveal r;
        std::vector<int32_t> shownAt;
        for (int i = 0; i < 200; ++i) {
            const int32_t before = r.shown;
            r = vm::revealStep(r, c.starts, 3361);
            if (r.shown != before) shownAt.push_back(r.ticks);
            EXPECT_EQ(r.currentNoteIndex, r.shown - 1);
        }
        EXPECT_EQ(r.ticks, 200);
        EXPECT_EQ(shownAt, c.shownAtTick);
    }
}

constexpr vm::SongStaffSettings kShownNotes{vm::PlayedMarks::shownNotes, vm::ShownNoteCount::shownLessOne};
constexpr vm::SongStaffSettings kReachedAndNext{vm::PlayedMarks::reachedNoteAndNext,
                                                vm::ShownNoteCount::heldBackOnceReached};

TEST_F(SongStaff, AFrameOfTheRevealMarksTheNotesItsRulePlays) {
    // Notes at 0, 500, 4000 and 4500 ms with 3000 ms across the staff: note 3
    // is reached at tick 97 but held back, note 2 starting beyond the view.
    constexpr std::array<int32_t, 4> kStarts{0, 500, 4000, 4500};
    struct Case {
        const char* name;
        vm::SongStaffSettings settings;
        int32_t frames;
        int32_t shown;
        std::set<int32_t> played;
    };
    const Case cases[] = {
        {"the first note shows", kShownNotes, 1, 1, {0}},
        {"the first note shows, the next counts as played", kReachedAndNext, 1, 1, {0, 1}},
        {"before the second note", kShownNotes, 10, 1, {0}},
        {"the second note shows", kShownNotes, 11, 2, {0, 1}},
        {"the second note shows, the next counts as played", kReachedAndNext, 11, 2, {0, 1, 2}},
        {"the note held back is never played", kShownNotes, 110, 3, {0, 1, 2}},
        {"the note after the last shown counts as played", kReachedAndNext, 110, 3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadMelody(kStarts);
        vm::viewTimeSpan = 3000;
        vm::SongReveal r;
        for (int32_t f = 0; f < c.frames; ++f) r = vm::revealSongFrame(r, c.settings);
        EXPECT_EQ(r, (vm::SongReveal{c.frames, c.shown, c.shown - 1}));
        EXPECT_EQ(playedNotes(), c.played);
        for (int32_t k : c.played)
            EXPECT_EQ(vm::melodyNotes[static_cast<std::size_t>(k)].playedAt, kStarts[static_cast<std::size_t>(k)]) << k;
    }
}

TEST_F(SongStaff, ThePlanDrawsTheNotesShownTheNowLineInsideTheViewAndTheBracketOverTwoNotes) {
    static constexpr std::array<int32_t, 6> kStarts{0, 500, 1200, 2300, 4000, 4500};
    vm::songTiming.pixelsPerMs = 0.25f;
    vm::songTiming.staffNotesX = 245;
    vm::songClock.displayOriginTime = 100;
    struct Case {
        const char* name;
        vm::SongStaffSettings settings;
        vm::SongReveal reveal;
        bool revealing;
        vm::SongStaffPlan plan;
    };
    const auto nowAt = [](int32_t note, int32_t ticks) {
        return static_cast<float>(245 + (kStarts[static_cast<std::size_t>(note)] + ticks * kFrameMs - 100) * 0.25);
    };
    const Case cases[] = {
        // Tick 50 is at 2322 ms: note 3 is the current one, note 4 not reached.
        {"before the next note: the whole song's count", kReachedAndNext, {50, 4, 3}, true,
         {4, 6, true, nowAt(3, 50), true}},
        {"before the next note: the notes shown less one", kShownNotes, {50, 4, 3}, true,
         {4, 3, true, nowAt(3, 50), true}},
        // Tick 97 is at 4505 ms: note 5 reached but held back, past the view.
        {"the next note reached: the notes shown less one", kReachedAndNext, {97, 5, 4}, true,
         {5, 4, false, 0, true}},
        {"not revealing: no now line", kReachedAndNext, {50, 4, 3}, false, {4, 6, false, 0, true}},
        {"nothing shown yet: no now line", kReachedAndNext, {0, 0, -1}, true, {0, -1, false, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadMelody(kStarts);
        vm::viewTimeSpan = 3000;
        const vm::SongStaffPlan p = vm::planSongStaff(c.reveal, c.revealing, c.settings);
        EXPECT_EQ(p.melodyCursor, c.plan.melodyCursor);
        EXPECT_EQ(p.noteCount, c.plan.noteCount);
        EXPECT_EQ(p.nowLine, c.plan.nowLine);
        EXPECT_NEAR(p.nowLineX, c.plan.nowLineX, 1e-3);
        EXPECT_EQ(p.bracket, c.plan.bracket);
    }

    // The bracket needs two notes, three when the first is tied to the second.
    struct BracketCase {
        int32_t notes;
        int32_t tieState;
        bool bracket;
    };
    const BracketCase brackets[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {3, 1, true}};
    for (const BracketCase& b : brackets) {
        loadMelody(std::span<const int32_t>(kStarts).first(static_cast<std::size_t>(b.notes)));
        vm::melodyNotes[0].tieState = b.tieState;
        EXPECT_EQ(vm::planSongStaff({}, false, kReachedAndNext).bracket, b.bracket)
            << b.notes << " notes, tie " << b.tieState;
    }
}

}  // namespace

}  // namespace song_staff_test
