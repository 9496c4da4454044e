#include "screens/take_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/vocabulary.h"
#include "music/transposition.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace take_statistics_test {

namespace {

using vm::SongNote;

struct Take {
    std::unique_ptr<vm::TakeBlocks> blocks = std::make_unique<vm::TakeBlocks>();
    std::vector<SongNote> notes;
    vm::UserRecord user;
};

// A note reached at playedAt, with the raw step that stepToNoteNumber maps.
SongNote note(int32_t playedAt, int32_t rawStep, char letter = 'c') {
    SongNote n;
    n.playedAt = playedAt;
    n.rawStep = rawStep;
    n.letter = letter;
    return n;
}

int32_t noteOf(int32_t rawStep) { return vm::stepToNoteNumber(rawStep); }

TEST(PitchStatistics, ABlockBelongsToANoteHalfABlockAfterItWasReached) {
    Take take;
    const int32_t step = vm::noteNumberToStep(27);
    const int32_t n = noteOf(step);
    ASSERT_GE(n, 3);
    ASSERT_LE(n, 63);
    take.notes = {note(100, step), note(1000, step, 'r')};
    // Block times around the threshold 100 + 23.2199546.
    const int32_t times[] = {0, 123, 124, 200};
    for (int b = 0; b < 4; ++b) {
        take.blocks->blockTimeMs[static_cast<std::size_t>(b)] = times[b];
        take.blocks->blockFrequency[static_cast<std::size_t>(b)] = vm::noteFrequencies[static_cast<std::size_t>(n)];
        take.blocks->blockPitchResult[static_cast<std::size_t>(b)] = b == 3 ? vm::blockHit : vm::tooLow;
    }
    vm::collectPitchStatistics(take.user, *take.blocks, 4, take.notes, 2);
    const vm::NoteStatistics& s = take.user.notes[static_cast<std::size_t>(n - 3)];
    EXPECT_EQ(s.presentations, 1);
    EXPECT_EQ(s.samples, 2);  // blocks 2 and 3; block 1 at 123 ms is still before the note
    EXPECT_EQ(s.hits, 1);
    EXPECT_EQ(s.voicedSamples, 2);
    const double f = vm::noteFrequencies[static_cast<std::size_t>(n)];
    EXPECT_DOUBLE_EQ(s.sumFreq, 2 * f);
    EXPECT_DOUBLE_EQ(s.sumLogFreq, 2 * std::log(f));
    EXPECT_DOUBLE_EQ(s.sumLogFreqSquared, 2 * std::log(f) * std::log(f));
}

TEST(PitchStatistics, VoicedOnlyStrictlyInsideThreeBelowToFourAbove) {
    const int32_t step = vm::noteNumberToStep(27);
    const int32_t n = noteOf(step);
    const auto freq = [](int32_t k) { return vm::noteFrequencies[static_cast<std::size_t>(k)]; };
    struct Case {
        double f;
        bool voiced;
    };
    const Case cases[] = {{freq(n - 3), false},         {freq(n - 3) + 0.01, true}, {freq(n + 4), false},
                          {freq(n + 4) - 0.01, true}, {0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        Take take;
        take.notes = {note(0, step)};
        take.blocks->blockTimeMs[0] = 50;
        take.blocks->blockFrequency[0] = c.f;
        vm::collectPitchStatistics(take.user, *take.blocks, 1, take.notes, 1);
        EXPECT_EQ(take.user.notes[static_cast<std::size_t>(n - 3)].voicedSamples, c.voiced ? 1 : 0);
        EXPECT_EQ(take.user.notes[static_cast<std::size_t>(n - 3)].samples, 1);
    }
}

TEST(PitchStatistics, UnreachedNotesAreSteppedThroughOnePerBlock) {
    Take take;
    const int32_t steps[] = {vm::noteNumberToStep(27), vm::noteNumberToStep(29), vm::noteNumberToStep(31),
                             vm::noteNumberToStep(32)};
    take.notes = {note(0, steps[0]), note(-1, steps[1]), note(-1, steps[2]), note(-1, steps[3])};
    for (int b = 0; b < 4; ++b) take.blocks->blockTimeMs[static_cast<std::size_t>(b)] = 50 + b;
    vm::collectPitchStatistics(take.user, *take.blocks, 4, take.notes, 4);
    for (int32_t step : steps)
        EXPECT_EQ(take.user.notes[static_cast<std::size_t>(noteOf(step) - 3)].presentations, 1) << step;
    // Rests are never presented.
    Take rests;
    rests.notes = {note(0, steps[0], 'r')};
    rests.blocks->blockTimeMs[0] = 50;
    vm::collectPitchStatistics(rests.user, *rests.blocks, 1, rests.notes, 1);
    for (const vm::NoteStatistics& s : rests.user.notes) EXPECT_EQ(s.presentations + s.samples, 0);
}

// ---- Rhythm ----

SongNote timed(double startUnits, int32_t startMs, char letter = 'c', int32_t onsetMs = -1, int32_t onsetLevel = 0) {
    SongNote n;
    n.startUnits = startUnits;
    n.startMs = startMs;
    n.letter = letter;
    if (onsetMs >= 0) n.onsetPeakPos = static_cast<int32_t>(std::lround(onsetMs * 44.1));
    n.onsetPeakLevel = onsetLevel;
    return n;
}

TEST(RhythmStatistics, ANotesLengthIsJudgedByTheNextAttack) {
    vm::UserRecord user;
    // Quarter notes (16 units) at 500 ms; the second attack 30 ms late.
    std::vector<SongNote> notes = {timed(0, 0, 'c', 0, 9000), timed(16, 500, 'd', 530, 9000),
                                   timed(32, 1000, 'e', 1300, 9000)};
    vm::collectRhythmStatistics(user, notes, 3, 12);  // first window 120 ms; notes 0 and 1 judged
    const vm::DurationStatistics& q = user.durations[3];
    EXPECT_EQ(q.notesPresented, 2);
    EXPECT_EQ(q.notesInFirstWindow, 1);   // 30 ms
    EXPECT_EQ(q.notesInSecondWindow, 1);  // 300 ms is outside 240 too
    EXPECT_NEAR(q.noteErrorSum, 30.0, 1e-9);
    EXPECT_NEAR(q.noteErrorSquareSum, 900.0, 1e-6);
    EXPECT_EQ(q.notesUnrated, 0);
}

TEST(RhythmStatistics, RestsTiesAndOddLengths) {
    vm::UserRecord user;
    // A note before a rest is not counted; the rest is judged by the attack
    // after it; an odd length (6 units) counts nothing.
    std::vector<SongNote> notes = {timed(0, 0, 'c', 0, 9000), timed(16, 500, 'r'), timed(32, 1000, 'c', 1010, 9000),
                                   timed(38, 1200, 'd', 1200, 9000)};
    vm::collectRhythmStatistics(user, notes, 4, 12);
    EXPECT_EQ(user.durations[3].notesPresented, 0);
    EXPECT_EQ(user.durations[3].restsPresented, 1);
    EXPECT_EQ(user.durations[3].restsInFirstWindow, 1);
    EXPECT_NEAR(user.durations[3].restErrorSum, 10.0, 1e-9);
    int32_t others = 0;
    for (std::size_t d = 0; d < user.durations.size(); ++d)
        if (d != 3) others += user.durations[d].notesPresented + user.durations[d].restsPresented;
    EXPECT_EQ(others, 0);

    // A tied note is skipped and the next judged note runs from after the
    // last judged one; the tied notes' attacks add to its count.
    vm::UserRecord tied;
    std::vector<SongNote> run = {timed(0, 0, 'c', 0, 9000), timed(8, 250, 'c', 250, 9000),
                                 timed(16, 500, 'd', 500, 9000)};
    run[0].tieState = 1;
    vm::collectRhythmStatistics(tied, run, 3, 12);
    EXPECT_EQ(tied.durations[3].notesPresented, 1);  // 0..16 units: a quarter
    EXPECT_EQ(tied.durations[3].notesUnrated, 1);    // two attacks
}

}  // namespace

}  // namespace take_statistics_test
