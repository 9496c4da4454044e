/*
 * Checks that judging a recorded take again gives what the live singing gave. The fixture fills
 * the shared vm tables with a short song and made-up block data, and singLive runs the live clock
 * and judging over it. The tests then call the re-scoring and look at the points, results and
 * clock it leaves in the same globals. Since both runs write to the same state, a snapshot has to
 * be taken before the next run overwrites it.
 */
#include "exercises/singing/replay_rescoring.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/program_reset.h"
#include "core/program_state.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace replay_rescoring_test {

namespace {

constexpr int32_t kBlocks = 64;

// The defaulted comparison covers all the fields, so a field added here is compared too and must
// also be filled in clockNow, which lists them in this order.
struct Clock {
    std::array<int32_t, 4> points;
    int32_t noteIndex, songStartTime, consumed, songTime, melodyCursor, judged;
    bool operator==(const Clock&) const = default;
};

Clock clockNow() {
    return {{vm::exercisePoints[0], vm::exercisePoints[1], vm::exercisePoints[2], vm::exercisePoints[3]},
            vm::songClock.currentNoteIndex,
            vm::songClock.songStartTime,
            vm::frameClock.consumedSampleCount,
            vm::songPlayhead.songTimeMs,
            vm::songPlayhead.melodyCursor,
            vm::songPlayhead.judgedBlockCount};
}

// A small song (notes every 500 ms, one rest) and a take of 64 blocks whose
// pitch wanders in and out of the windows, with note starts logged here and there.
class ReScoring : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::songTiming.pixelsPerMs = 0.5f;
        vm::songOptions.waitTillHit = false;
        vm::songOptions.repeatUntilAccepted = false;
        vm::songOptions.BeatAccuracy = 12;
        vm::chordNoteCount = 0;
        vm::ballPathCount = 0;
        vm::takeBlocks = {};
        const char letters[] = {'c', 'd', 'r', 'e', 'f', 'r'};
        // Entries 0 to 4 are the song, with the rest at index 2 from 1000 to 1500 ms. The pitch
        // windows meet at their edges: 200 to 220 for note 0, 220 to 240 for note 1.
        for (int32_t i = 0; i < 6; ++i) {
            vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(i)];
            n = {};
            n.startMs = 500 * i;
            n.lengthMs = 500;
            n.letter = letters[i];
            n.freqLow = 200.0 + 20 * i;
            n.freqHigh = 220.0 + 20 * i;
            n.decoration = i == 1 ? 'L' : ' ';
        }
        vm::melodyNotes[5].startMs = 2500;  // the end entry
        vm::melodyNoteCount = 5;
        vm::exerciseParts = {};
        vm::exerciseParts[0].firstNote = 0;
        // An inclusive index, so the end entry 5 stays outside the part.
        vm::exerciseParts[0].lastNote = 4;
        vm::exerciseParts[0].partKind = vm::kLastPartKind;
        // Fixed formulas instead of random numbers, so a failing block fails again on the next
        // run. The pitch stays between 190 and 309: block 4 gets 190 + 148 % 120 = 218, inside
        // note 0's window.
        for (int32_t b = 0; b < kBlocks; ++b) {
            const auto k = static_cast<std::size_t>(b);
            vm::takeBlocks.blockFrequency[k] = 190.0 + (b * 37) % 120;
            vm::takeBlocks.blockAmplitude[k] = (b * 5000) % 16000;
            vm::takeBlocks.blockPeakLevel[k] = (b * 7919) % 30000;
            // Blocks 3, 10, 17 and so on up to 59 carry a logged start, at 230, 240 or 250.
            if (b % 7 == 3) {
                vm::takeBlocks.onsetLog[k] = 1;
                vm::takeBlocks.onsetFrequency[k] = 230.0 + (b % 3) * 10;
            }
        }
    }

    // The live clock and judgement over the take, as the singing lesson runs them.
    void singLive() {
        vm::resetSongClock();
        for (int32_t b = 0; b < kBlocks; ++b) {
            // The clock moves first, so that the note index read for restBlock below is the one
            // this block is judged against.
            vm::advanceSongClock(0);
            vm::frameClock.consumedSampleCount += vm::kBlockSamples;
            restBlock[static_cast<std::size_t>(b)] =
                vm::melodyNotes[static_cast<std::size_t>(vm::songClock.currentNoteIndex)].letter == 'r';
            vm::judgePitchHit();
            vm::recordNoteOnset(vm::songClock.blockSampleBase, vm::takeBlocks.blockPeakLevel[static_cast<std::size_t>(b)],
                                100);
        }
    }
    std::array<bool, kBlocks> restBlock{};
};

TEST_F(ReScoring, UnchangedSettingsReproduceTheLiveJudgement) {
    singLive();
    const Clock live = clockNow();
    const auto liveResults = vm::takeBlocks.blockPitchResult;
    vm::reScoreTake(kBlocks - 1);
    int32_t judged = 0;
    for (int32_t b = 0; b < kBlocks; ++b) {
        // A rest block may get no replay result at all, as the quiet rest test below shows, so
        // there is nothing dependable to compare.
        if (restBlock[static_cast<std::size_t>(b)]) continue;
        ++judged;
        EXPECT_EQ(vm::takeBlocks.replayBlockResult[static_cast<std::size_t>(b)], liveResults[static_cast<std::size_t>(b)])
            << "block " << b;
    }
    // Keeps the loop above from passing merely because it skipped nearly everything. The check for
    // points above zero does the same for totals that would agree at 0.
    EXPECT_GT(judged, 30);
    EXPECT_EQ(clockNow().points, live.points);
    EXPECT_EQ(vm::songClock.currentNoteIndex, live.noteIndex);
    EXPECT_EQ(vm::songPlayhead.songTimeMs, vm::samplesToMs(kBlocks * vm::kBlockSamples));
    EXPECT_GT(live.points[0], 0);
}

TEST_F(ReScoring, ASeekStandsWhereThePrePassStoodAtItsBlock) {
    singLive();
    // With blocks of 2048 samples, blocks 10, 21 and 43 span the note starts at 500, 1000 and 2000
    // ms (block 10 runs from 464 to 511 ms), where an error of one block would show in the note
    // index.
    for (int32_t target : {0, 1, 10, 21, 43, kBlocks - 1}) {
        SCOPED_TRACE(target);
        // Nothing is reset between targets, so this call has to start the take over by itself.
        vm::reScoreTake(target);
        const Clock prePass = clockNow();
        vm::seekToBlock(target);
        EXPECT_EQ(clockNow(), prePass);
        EXPECT_EQ(vm::replayPosition.seekBlock, target);
        EXPECT_EQ(vm::frameClock.consumedSampleCount, (target + 1) * vm::kBlockSamples);  // target 0: one step
        EXPECT_EQ(vm::replayPosition.freezeSongTime, vm::songPlayhead.songTimeMs);
    }
    vm::reScoreTake(-1);  // no block: completion only
    EXPECT_EQ(vm::frameClock.consumedSampleCount, 0);
    EXPECT_EQ(vm::songPlayhead.songTimeMs, 0);
}

TEST_F(ReScoring, AQuietRestBlockCountsButWritesNoResult) {
    vm::melodyNotes[0].letter = 'r';
    vm::takeBlocks.blockAmplitude[0] = 7999;
    // The 7 is a marker: still there after the step, it shows that nothing was written. It is set
    // before resetReScoring, which therefore must not clear it either.
    vm::takeBlocks.replayBlockResult[0] = 7;
    vm::resetReScoring();
    vm::reScoreStep(0, vm::ReScoreDriver::prePass);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 1);
    EXPECT_EQ(vm::exercisePoints[vm::loudnessPoints], 1);
    EXPECT_EQ(vm::takeBlocks.replayBlockResult[0], 7);
}

TEST_F(ReScoring, OnsetTimingPointsFollowTheBeatAccuracy) {
    // A sung note 'd' starting at 500 ms: its attack decides the rhythm points
    // when the next note begins.
    struct Case {
        int32_t beatAccuracy;
        double attackMs;
        int32_t points;
    };
    // The rows fit 10 points less one for each BeatAccuracy milliseconds of distance: 560 is 60 ms
    // late, and 10 - 60 / 12 = 5. An accuracy of zero or below gives no points, even for an exact
    // attack.
    const Case cases[] = {{12, 500.0, 10}, {12, 620.0, 0}, {12, 560.0, 5}, {0, 500.0, 0}, {-3, 500.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackMs);
        vm::songOptions.BeatAccuracy = c.beatAccuracy;
        vm::SongNote& d = vm::melodyNotes[1];
        // Positions count samples, 44.1 to the millisecond, so 560 ms becomes 24696.
        d.onsetPeakPos = static_cast<int32_t>(c.attackMs * 44.1);
        d.onsetPeakLevel = 9000;
        d.holdPeakLevel = 0;
        vm::melodyNotes[0].onsetPeakLevel = 9000;  // the first note's attack far off
        // Five seconds against a start at 0 ms earns nothing, so the total checked below is the
        // second note's alone.
        vm::melodyNotes[0].onsetPeakPos = 44100 * 5;
        vm::reScoreTake(23);  // past 1000 ms, where 'd' ends
        EXPECT_EQ(vm::exercisePoints[vm::onBeatPoints], c.points);
    }
}

}  // namespace

}  // namespace replay_rescoring_test
