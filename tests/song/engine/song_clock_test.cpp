#include "song/engine/song_clock.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "engine_sound.h"
#include "music/exercise_parts.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_clock_test {

namespace {

// One block is 20480/441 ms to the last bit, the same figure wherever blocks
// or frames are counted: 441 blocks make exactly 20480 ms, so a time on that
// boundary counts into block 441, not the one before.
static_assert(vm::kBlockMs == 46.439909297052154);
static_assert(vm::kBlockMs == vm::kGridPeriodMs);
static_assert(441 * vm::kBlockMs == 20480.0 && static_cast<int>(20480.0 / vm::kBlockMs) == 441);

using engine_test::NoteSpec;
using engine_test::setMelody;
using engine_test::stopOf;

class SongClock : public engine_test::EngineTest {
protected:
    // One block as an engine takes it: a clock step, the analysis's entries
    // (frequency and peak level), the sample count, the judgement.
    void runBlock(double frequency, int32_t peak = 20000, int32_t partIndex = 0) {
        vm::advanceSongClock(partIndex);
        const auto b = static_cast<std::size_t>(vm::songClock.takeBlockIndex);
        vm::takeBlocks.blockFrequency[b] = frequency;
        vm::takeBlocks.blockPeakLevel[b] = peak;
        vm::frameClock.consumedSampleCount += vm::kBlockSamples;
        vm::judgePitchHit();
    }

    // Judges one block b against note `note` with the given entries.
    void judgeBlock(int32_t b, int32_t note, double frequency, int32_t peak = 20000) {
        vm::songClock.takeBlockIndex = b;
        vm::songClock.currentNoteIndex = note;
        vm::takeBlocks.blockFrequency[static_cast<std::size_t>(b)] = frequency;
        vm::takeBlocks.blockPeakLevel[static_cast<std::size_t>(b)] = peak;
        vm::judgePitchHit();
    }

    static int32_t pitchResult(int32_t b) { return vm::takeBlocks.blockPitchResult[static_cast<std::size_t>(b)]; }
    static int32_t loudnessResult(int32_t b) {
        return vm::takeBlocks.blockLoudnessResult[static_cast<std::size_t>(b)];
    }
};

TEST_F(SongClock, ThePitchWindowsEdgesAreHitsWithAndWithoutWaiting) {
    setMelody({{0, 1000}, {1000, 1000}});
    vm::melodyNotes[0].freqLow = 200.0;
    vm::melodyNotes[0].freqHigh = 220.0;
    struct Case {
        double frequency;
        int32_t result;
    };
    const Case cases[] = {{0.0, vm::tooLow},  {199.99, vm::tooLow}, {200.0, vm::blockHit},
                          {210.0, vm::blockHit}, {220.0, vm::blockHit}, {220.01, vm::tooHigh}};
    for (bool waiting : {false, true}) {
        vm::songOptions.waitTillHit = waiting;
        for (const Case& c : cases) {
            vm::exercisePoints = {};
            vm::songClock.noteBlockCount = 0;
            judgeBlock(3, 0, c.frequency);
            EXPECT_EQ(pitchResult(3), c.result) << c.frequency << " Hz, waiting " << waiting;
            const int32_t hit = c.result == vm::blockHit ? 1 : 0;
            EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], hit) << c.frequency;
            EXPECT_EQ(vm::songClock.noteBlockCount, hit) << c.frequency;
        }
    }
}

TEST_F(SongClock, LoudnessIsJudgedByTheNotesDecoration) {
    setMelody({{0, 1000}, {1000, 1000}});
    struct Case {
        char decoration;
        int32_t peak;
        int32_t result;
    };
    const Case cases[] = {
        {' ', 16000, vm::tooLow},  {' ', 16001, vm::blockHit}, {' ', 23999, vm::blockHit}, {' ', 24000, vm::tooHigh},
        {'L', 23999, vm::tooLow},  {'L', 24000, vm::blockHit}, {'L', 32000, vm::blockHit},
        {'T', 16000, vm::blockHit}, {'T', 0, vm::blockHit},     {'T', 16001, vm::tooHigh},
        {'.', 20000, vm::blockHit}, {'.', 16000, vm::tooLow},
    };
    for (const Case& c : cases) {
        vm::exercisePoints = {};
        vm::melodyNotes[0].decoration = c.decoration;
        judgeBlock(2, 0, 0.0, c.peak);
        EXPECT_EQ(loudnessResult(2), c.result) << "'" << c.decoration << "' at " << c.peak;
        EXPECT_EQ(vm::exercisePoints[vm::loudnessPoints], c.result == vm::blockHit ? 1 : 0);
    }
}

TEST_F(SongClock, RestBlocksAreJudgedForQuietnessAndNeverGetAPitchResult) {
    setMelody({{0, 1000, 'r'}, {1000, 1000}});
    vm::takeBlocks.blockPitchResult[6] = 7;  // must stay as it was
    vm::takeBlocks.onsetLog[5] = 230;
    vm::takeBlocks.onsetFrequency[5] = 115.0;

    vm::takeBlocks.blockAmplitude[6] = 7999;
    judgeBlock(6, 0, 115.0);
    EXPECT_EQ(loudnessResult(6), vm::blockHit);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 1);
    EXPECT_EQ(vm::exercisePoints[vm::loudnessPoints], 1);

    vm::takeBlocks.blockAmplitude[6] = 8000;
    judgeBlock(6, 0, 115.0);
    EXPECT_EQ(loudnessResult(6), vm::tooHigh);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 1);
    EXPECT_EQ(vm::exercisePoints[vm::loudnessPoints], 1);

    EXPECT_EQ(pitchResult(6), 7);
    EXPECT_EQ(vm::takeBlocks.onsetPitchResult[5], vm::notJudged);
    EXPECT_EQ(vm::songClock.noteBlockCount, 0);
}

TEST_F(SongClock, TheOnsetOfThePreviousBlockIsJudgedAgainstTheNoteAfterTheCurrentOne) {
    // Windows: note 0 100..110 Hz, note 1 110..120 Hz, note 2 120..130 Hz.
    setMelody({{0, 200}, {200, 200}, {400, 200}});
    struct Case {
        int32_t block;
        int32_t logged;  // onsetLog of the block before
        double frequency;
        int32_t result;
    };
    const Case cases[] = {
        {5, 232, 125.0, vm::blockHit},  // inside note 2's window
        {5, 232, 115.0, vm::tooLow},    // note 1's own window is not the one asked
        {5, 232, 131.0, vm::tooHigh},
        {5, 0, 125.0, vm::notJudged},   // no note started in block 4
    };
    for (const Case& c : cases) {
        vm::takeBlocks = {};
        vm::exercisePoints = {};
        vm::songClock.noteBlockCount = 0;
        vm::takeBlocks.onsetLog[static_cast<std::size_t>(c.block - 1)] = c.logged;
        vm::takeBlocks.onsetFrequency[static_cast<std::size_t>(c.block - 1)] = c.frequency;
        judgeBlock(c.block, 1, 0.0);  // the block itself misses
        EXPECT_EQ(vm::takeBlocks.onsetPitchResult[static_cast<std::size_t>(c.block - 1)], c.result) << c.frequency;
        const int32_t hit = c.result == vm::blockHit ? 1 : 0;
        EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], hit);
        EXPECT_EQ(vm::songClock.noteBlockCount, hit);
    }
    // Block 0 has no block before it.
    vm::takeBlocks = {};
    judgeBlock(0, 1, 0.0);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 0);
}

TEST_F(SongClock, ANoteIsOkWithMoreThanFiveHitBlocks) {
    for (int32_t hits : {5, 6}) {
        SetUp();
        // Note 0 ends at the first block at or past 1000 ms: block 22.
        setMelody({{0, 1000}, {1000, 1000}});
        for (int32_t b = 0; b < 22; ++b) runBlock(b < hits ? 105.0 : 0.0);
        EXPECT_EQ(vm::songClock.currentNoteIndex, 0);
        vm::advanceSongClock(0);
        EXPECT_EQ(vm::songClock.currentNoteIndex, 1);
        EXPECT_EQ(vm::exercisePoints[vm::noteOkPoints], hits > 5 ? 1 : 0) << hits << " hits";
        EXPECT_EQ(vm::songClock.hitsAtNoteStart, hits);
        EXPECT_EQ(vm::songClock.noteBlockCount, 0);
    }
}

TEST_F(SongClock, AFailedNoteClearsThePassedFlagOfItsOwnPartOnly) {
    setMelody({{0, 100}, {100, 100}, {200, 100}, {300, 100}});
    for (int32_t p = 0; p < 4; ++p) vm::exerciseParts[static_cast<std::size_t>(p)].passed = 1;
    vm::songClock.lastNotePart = 0;

    // Note 0 fails while part 2 is sung: the first note judged in part 2.
    vm::frameClock.consumedSampleCount = 100 * 441 / 10;  // 100 ms
    vm::advanceSongClock(2);
    EXPECT_EQ(vm::songClock.currentNoteIndex, 1);
    EXPECT_EQ(vm::exerciseParts[2].passed, 1);

    // Note 1 fails in the same part: part 2 fails, no other part does.
    vm::frameClock.consumedSampleCount = 200 * 441 / 10;
    vm::advanceSongClock(2);
    EXPECT_EQ(vm::exerciseParts[2].passed, 0);
    EXPECT_EQ(vm::exerciseParts[0].passed, 1);
    EXPECT_EQ(vm::exerciseParts[1].passed, 1);
    EXPECT_EQ(vm::exerciseParts[3].passed, 1);

    // A note sung right (six hit blocks) fails nothing.
    vm::exercisePoints[vm::pitchHitPoints] = vm::songClock.hitsAtNoteStart + 6;
    vm::frameClock.consumedSampleCount = 300 * 441 / 10;
    vm::advanceSongClock(3);
    EXPECT_EQ(vm::exerciseParts[3].passed, 1);
    EXPECT_EQ(vm::exercisePoints[vm::noteOkPoints], 1);
}

TEST_F(SongClock, OnBeatPointsFallWithTheAttacksDistanceFromTheBeat) {
    // Tolerance 200 ms; the note starts at song time 0 and the song is held by
    // 1000 ms, so its beat lies at capture time 1000 ms.
    struct Case {
        int32_t attackMs;  // capture time of the attack
        int32_t onsetLevel;
        int32_t holdLevel;
        int32_t beatAccuracy;
        int32_t points;
    };
    const Case cases[] = {
        {1000, 9000, 0, 20, 10},
        {990, 9000, 0, 20, 10},   // 5 % early: k = round(-0.5) = 0
        {1010, 9000, 0, 20, 10},  // 5 % late
        {1030, 9000, 0, 20, 8},   // k = round(1.5) = 2
        {1050, 9000, 0, 20, 8},   // k = round(2.5) = 2
        {930, 9000, 0, 20, 6},    // k = round(-3.5) = -4
        {1180, 9000, 0, 20, 1},
        {1190, 9000, 0, 20, 0},   // k = round(9.5) = 10
        {1200, 9000, 0, 20, 0},   // on the window's edge: inside, but |k| = 10
        {800, 9000, 0, 20, 0},
        {1210, 9000, 0, 20, 0},   // outside the window
        {1000, 8000, 7999, 20, 10},
        {1000, 7999, 0, 20, 0},   // too weak an attack
        {1000, 9000, 8000, 20, 0},  // a strong attack later in the note
        {1000, 9000, 0, 0, 0},    // no tolerance, no points
        {1000, 9000, 0, -3, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        setMelody({{0, 500}, {500, 500}});
        vm::songOptions.BeatAccuracy = c.beatAccuracy;
        vm::songClock.songStartTime = 1000;
        vm::melodyNotes[0].onsetPeakPos = c.attackMs * 441 / 10;
        vm::melodyNotes[0].onsetPeakLevel = c.onsetLevel;
        vm::melodyNotes[0].holdPeakLevel = c.holdLevel;
        vm::frameClock.consumedSampleCount = 1500 * 441 / 10;
        vm::advanceSongClock(0);
        ASSERT_EQ(vm::songClock.currentNoteIndex, 1);
        EXPECT_EQ(vm::melodyNotes[0].endSongStartTime, 1000);
        EXPECT_EQ(vm::exercisePoints[vm::onBeatPoints], c.points)
            << "attack at " << c.attackMs << " ms, levels " << c.onsetLevel << "/" << c.holdLevel << ", accuracy "
            << c.beatAccuracy;
    }
}

TEST_F(SongClock, ARestEarnsOneOnBeatPointWhenNoStrongAttackFellInIt) {
    struct Case {
        int32_t onsetLevel;
        int32_t holdLevel;
        int32_t points;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{7999, 7999, 1}, Case{8000, 0, 0}, Case{0, 8000, 0}}) {
        SetUp();
        setMelody({{0, 500, 'r'}, {500, 500}});
        vm::melodyNotes[0].onsetPeakLevel = c.onsetLevel;
        vm::melodyNotes[0].holdPeakLevel = c.holdLevel;
        vm::frameClock.consumedSampleCount = 500 * 441 / 10;
        vm::advanceSongClock(0);
        EXPECT_EQ(vm::exercisePoints[vm::onBeatPoints], c.points) << c.onsetLevel << "/" << c.holdLevel;
    }
}

TEST_F(SongClock, NotesChangeAtTheirStartTimeOneNotePerBlock) {
    // Block 1 lies at round(2048 / 44.1) = 46 ms.
    setMelody({{0, 46}, {46, 1}, {47, 1}, {48, 100}});
    vm::advanceSongClock(0);
    EXPECT_EQ(vm::songPlayhead.songTimeMs, 0);
    EXPECT_EQ(vm::songClock.currentNoteIndex, 0);
    vm::frameClock.consumedSampleCount += vm::kBlockSamples;
    vm::advanceSongClock(0);
    EXPECT_EQ(vm::songPlayhead.songTimeMs, 46);
    EXPECT_EQ(vm::songClock.blockSampleBase, 2048);
    EXPECT_EQ(vm::songClock.currentNoteIndex, 1);  // 46 <= 46: note 0 ends now
    vm::frameClock.consumedSampleCount += vm::kBlockSamples;
    vm::advanceSongClock(0);
    EXPECT_EQ(vm::songClock.currentNoteIndex, 2);  // notes 1 and 2 both ended, one per block
    vm::advanceSongClock(0);
    EXPECT_EQ(vm::songClock.currentNoteIndex, 3);

    // The chord track moves the same way, and records the offset it ended with.
    engine_test::setChords({{0, 46, 160}, {46, 100, 165}});
    vm::songPlayhead.currentChordIndex = 0;
    vm::songClock.songStartTime = 0;
    vm::advanceSongClock(0);
    EXPECT_EQ(vm::songPlayhead.currentChordIndex, 1);
}

TEST_F(SongClock, TheSongsEndEntryStaysCurrentAndThePartsArraysAreNeverLeft) {
    setMelody({{0, 100}});
    engine_test::setChords({});
    for (int32_t b = 0; b < 40; ++b) {
        runBlock(105.0);
        vm::recordNoteOnset(vm::songClock.blockSampleBase, 12000, 100);
    }
    EXPECT_EQ(vm::songClock.currentNoteIndex, 1);
    EXPECT_EQ(vm::songPlayhead.currentChordIndex, 0);
    EXPECT_EQ(vm::melodyNotes[2].onsetPeakLevel, 0);
}

TEST_F(SongClock, TheTakeEndsAtItsBlockLimit) {
    setMelody({{0, 1000000}});
    for (int32_t b = 0; b <= 6458; ++b) ASSERT_TRUE(vm::advanceSongClock(0)) << b;
    EXPECT_FALSE(vm::advanceSongClock(0));  // block 6459
    EXPECT_FALSE(vm::advanceSongClock(0));  // block 6460
    EXPECT_EQ(stopOf([] { vm::advanceSongClock(0); }), 5003);
}

TEST_F(SongClock, ACurrentNoteBeyondTheSongsEndStops) {
    setMelody({{0, 100}, {100, 100}});
    vm::songClock.currentNoteIndex = 3;
    EXPECT_EQ(stopOf([] { vm::advanceSongClock(0); }), 5005);
}

TEST_F(SongClock, AttacksGoToTheNoteAroundWhoseStartTheyLie) {
    // Note 0 from 0 to 1000 ms (a quarter of it is 250 ms), note 1 from 1000 ms.
    setMelody({{0, 1000}, {1000, 400}});
    vm::SongNote& first = vm::melodyNotes[0];
    vm::SongNote& second = vm::melodyNotes[1];
    auto offer = [](int32_t t, int32_t strength, int32_t position) {
        vm::songPlayhead.songTimeMs = t;
        vm::recordNoteOnset(position - 7, strength, 7);
    };

    offer(100, 5000, 4410);  // the note's own attack
    EXPECT_EQ(first.onsetPeakLevel, 5000);
    EXPECT_EQ(first.onsetPeakPos, 4410);
    offer(250, 5000, 11025);  // as strong: the first stays
    EXPECT_EQ(first.onsetPeakPos, 4410);
    offer(250, 6000, 11025);
    EXPECT_EQ(first.onsetPeakPos, 11025);

    offer(251, 0, 11070);  // later inside the note: the first one is kept at level 1
    EXPECT_EQ(first.holdPeakLevel, 1);
    EXPECT_EQ(first.holdPeakPos, 11070);
    offer(400, 1, 17640);
    EXPECT_EQ(first.holdPeakPos, 11070);
    offer(400, 2, 17640);
    EXPECT_EQ(first.holdPeakLevel, 2);

    offer(750, -5, 33075);  // a quarter before the next note: its attack
    EXPECT_EQ(second.onsetPeakLevel, 1);
    EXPECT_EQ(second.onsetPeakPos, 33075);
    offer(760, 1, 33516);  // as strong: the later one is taken
    EXPECT_EQ(second.onsetPeakPos, 33516);
    EXPECT_EQ(first.onsetPeakLevel, 6000);
    EXPECT_EQ(first.holdPeakLevel, 2);

    // A held song moves every window by the song offset.
    vm::songClock.songStartTime = 500;
    offer(1000, 9000, 44100);
    EXPECT_EQ(first.holdPeakLevel, 9000);
}

TEST_F(SongClock, WaitTilHitHoldsTheSongAndPlaysTheAccompanimentOnWhereTheSongIs) {
    const ALuint accompaniment = engine_test::source(vm::kAccompanimentSource);
    struct Case {
        int32_t heldBlocks;
        int32_t phraseBlocks;
    };
    for (const Case& c : {Case{8, 0}, Case{3, 2}, Case{20, 0}}) {
        SetUp();
        alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(engine_test::entryBuffer(vm::kAccompanimentSound)));
        alSourcePlay(accompaniment);
        ASSERT_EQ(alGetError(), AL_NO_ERROR);
        vm::songOptions.waitTillHit = true;
        vm::songOptions.playAccompaniment = true;
        vm::songClock.phraseBlockCount = c.phraseBlocks;
        setMelody({{0, 3000}, {3000, 500}});
        vm::melodyNotes[0].playedAt = 0;  // the melody player started it at capture time 0

        // Misses hold nothing during the note's first 200 ms (blocks 0..4).
        for (int32_t b = 0; b < 5; ++b) runBlock(0.0);
        EXPECT_EQ(vm::songPlayhead.judgedBlockCount, 0);
        EXPECT_FALSE(vm::songPlayhead.songHeld);
        for (int32_t j = 1; j <= c.heldBlocks; ++j) {
            runBlock(0.0);
            EXPECT_EQ(vm::songPlayhead.judgedBlockCount, j);
            EXPECT_EQ(vm::songClock.songStartTime, vm::samplesToMs(static_cast<int64_t>(j) * 2048));
            EXPECT_EQ(vm::melodyNotes[0].playedAt, vm::songPlayhead.songTimeMs - 200);
        }
        EXPECT_TRUE(vm::songPlayhead.songHeld);
        EXPECT_EQ(engine_test::sourceState(accompaniment), AL_PAUSED);
        EXPECT_EQ(vm::songClock.noteBlockCount, 0);

        // The first hit plays the accompaniment on from the block, less the
        // held and repeated blocks, five blocks ahead.
        runBlock(105.0);
        const int32_t b = vm::songClock.takeBlockIndex;
        const int32_t expected = (b - c.phraseBlocks - c.heldBlocks + 5) * 2048;
        EXPECT_FALSE(vm::songPlayhead.songHeld);
        EXPECT_EQ(engine_test::sourceState(accompaniment), AL_PLAYING);
        const ALint offset = engine_test::sampleOffset(accompaniment);
        EXPECT_GE(offset, expected);
        EXPECT_LT(offset, expected + 4410) << "more than 0.1 s past the resume position";
        std::printf("held %d blocks (phrase %d): resumed at block %d, source offset %d samples, expected %d\n",
                    c.heldBlocks, c.phraseBlocks, b, offset, expected);
        EXPECT_EQ(vm::songClock.noteBlockCount, 1);

        // The next note starts later by the time the song was held.
        const int32_t heldMs = vm::songClock.songStartTime;
        while (vm::songClock.currentNoteIndex == 0) runBlock(105.0);
        EXPECT_GE(vm::songPlayhead.songTimeMs, 3000 + heldMs);
        EXPECT_LT(vm::songPlayhead.songTimeMs, 3000 + heldMs + 47);
    }
}

TEST_F(SongClock, AHeldSongIsReleasedByABlockJudgedWithoutWaiting) {
    const ALuint accompaniment = engine_test::source(vm::kAccompanimentSource);
    alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(engine_test::entryBuffer(vm::kAccompanimentSound)));
    alSourcePlay(accompaniment);
    vm::songOptions.waitTillHit = true;
    setMelody({{0, 3000}, {3000, 500}});
    vm::melodyNotes[0].playedAt = 0;
    for (int32_t b = 0; b < 7; ++b) runBlock(0.0);
    ASSERT_TRUE(vm::songPlayhead.songHeld);
    EXPECT_EQ(vm::songPlayhead.judgedBlockCount, 2);

    vm::songOptions.waitTillHit = false;
    runBlock(0.0);  // a miss, but no longer waiting
    EXPECT_FALSE(vm::songPlayhead.songHeld);
    EXPECT_EQ(vm::songPlayhead.judgedBlockCount, 2);
    EXPECT_EQ(pitchResult(vm::songClock.takeBlockIndex), vm::tooLow);
    EXPECT_EQ(engine_test::sourceState(accompaniment), AL_PLAYING);
}

TEST_F(SongClock, WithoutTheAccompanimentAHoldPausesNothing) {
    vm::songOptions.waitTillHit = true;
    vm::songOptions.playAccompaniment = false;
    setMelody({{0, 3000}, {3000, 500}});
    vm::melodyNotes[0].playedAt = 0;
    for (int32_t b = 0; b < 8; ++b) runBlock(0.0);
    EXPECT_EQ(vm::songPlayhead.judgedBlockCount, 3);
    EXPECT_FALSE(vm::songPlayhead.songHeld);
}

TEST_F(SongClock, AHoldLongerThanTheAccompanimentLeavesItSilent) {
    // A short accompaniment (10,000 samples): the resume position lies past it.
    const ALuint accompaniment = engine_test::source(vm::kAccompanimentSource);
    alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(engine_test::entryBuffer(1)));
    alSourcePlay(accompaniment);
    vm::songOptions.waitTillHit = true;
    setMelody({{0, 3000}, {3000, 500}});
    vm::melodyNotes[0].playedAt = 0;
    for (int32_t b = 0; b < 7; ++b) runBlock(0.0);
    ASSERT_TRUE(vm::songPlayhead.songHeld);
    runBlock(105.0);
    EXPECT_FALSE(vm::songPlayhead.songHeld);
    EXPECT_EQ(engine_test::sourceState(accompaniment), AL_STOPPED);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(SongClock, APageTurnGrowsItsBarFirstAndThenGlidesThePage) {
    // 0.5 pixels per ms: a page spans 1400 ms, each phase 280 ms.
    ASSERT_EQ(vm::songClock.pageTurn.pageSpanMs, 1400);
    ASSERT_EQ(vm::songClock.pageTurn.turnTimeMs, 280);
    setMelody({{0, 400}, {400, 400}, {800, 400}, {1200, 400}});
    for (int32_t i = 0; i < 3; ++i) vm::melodyNotes[static_cast<std::size_t>(i)].playedAt = 400 * i;
    vm::melodyNotes[2].x = 307;

    vm::frameClock.audioClock = 1399;
    vm::checkPageTurn();
    EXPECT_FALSE(vm::songClock.pageTurn.active);
    vm::frameClock.audioClock = 1400;
    vm::checkPageTurn();
    ASSERT_TRUE(vm::songClock.pageTurn.active);
    EXPECT_EQ(vm::songClock.pageTurn.turnStart, 1400);

    vm::frameClock.audioClock = 1540;
    vm::advancePageTurn();
    EXPECT_EQ(vm::songClock.pageTurn.progressMs, 700);
    EXPECT_EQ(vm::songClock.pageTurn.phase, 1);
    vm::frameClock.audioClock = 1681;
    vm::advancePageTurn();
    EXPECT_EQ(vm::songClock.pageTurn.progressMs, 1405);
    EXPECT_EQ(vm::songClock.pageTurn.phase, 0);
    EXPECT_EQ(vm::songClock.pageStartTime, 0);  // the page has not moved yet

    vm::frameClock.audioClock = 1820;
    vm::advancePageTurn();
    EXPECT_EQ(vm::songClock.pageTurn.progressMs, 700);
    EXPECT_EQ(vm::songClock.pageStartTime, 700);
    EXPECT_EQ(vm::songPlayhead.drawnNoteIndex, 2);  // notes played before 700 ms are off the page
    EXPECT_EQ(vm::songClock.displayOriginTime, 700 + 307);

    vm::frameClock.audioClock = 2100;
    vm::advancePageTurn();
    EXPECT_FALSE(vm::songClock.pageTurn.active);
    EXPECT_EQ(vm::songClock.pageStartTime, 700);
}

}  // namespace

}  // namespace song_clock_test
