/*
 * Checks the replay of a sung take in three steps: reading the take file into a buffer, the pure
 * calculations behind the screen, and the controls that move the replay between its states. The
 * control tests set the state and pending action in shared globals, call a handler or one frame,
 * and read the globals back. Program stops are turned into exceptions by a handler, so a test can
 * check the stop number. That handler outlives a test unless it is removed.
 */
#include "exercises/singing/replay_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_reset.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/singing/replay_rescoring.h"
#include "exercises/singing/replay_take.h"
#include "exercises/singing/take_file.h"
#include "audio_input/pitch_analysis.h"
#include "music/song_options.h"
#include "song/engine/song_clock.h"
#include "support/temp_folder.h"
#include "ui/widgets.h"

namespace vm::replay_screen {
// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace replay_screen_test {
namespace {

// ---- Reading the take back ----

TEST(ReplayTakeReading, FilesOfEveryShapeAreReadOrRefused) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.file("a-folder"));
    struct Case {
        const char* name;
        std::string bytes;             // file content; "-" for no file
        singing::TakeReadStatus status;
        std::vector<int16_t> head;     // the buffer's first samples afterwards
    };
    // The buffer starts as four 7s, so a 7 afterwards marks a sample the read left alone. Bytes
    // pair up low byte first: 34 12 gives 0x1234 and 00 80 gives -32768, while the fifth byte of
    // "odd" has no partner and is dropped. The explicit lengths are needed because a zero byte
    // would otherwise end the string early.
    const Case cases[] = {
        {"missing", "-", singing::TakeReadStatus::cannotOpen, {7, 7, 7, 7}},
        {"a-folder", "-", singing::TakeReadStatus::cannotRead, {7, 7, 7, 7}},
        {"empty", "", singing::TakeReadStatus::read, {7, 7, 7, 7}},
        {"short", std::string("\x01\x00\xff\xff", 4), singing::TakeReadStatus::read, {1, -1, 7, 7}},
        {"odd", std::string("\x34\x12\x00\x80\x05", 5), singing::TakeReadStatus::read, {0x1234, -32768, 7, 7}},
        {"long", std::string(20, '\x01'), singing::TakeReadStatus::read, {0x0101, 0x0101, 0x0101, 0x0101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes != "-") folder.write(c.name, c.bytes);
        std::vector<int16_t> buffer(4, 7);
        const singing::TakeRead read = singing::readTakeFileInto(buffer, folder.file(c.name));
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(buffer, c.head);
        // Whole samples only, capped at the buffer: 5 bytes give 2, and 20 bytes hold 10 but only
        // 4 fit.
        const std::size_t expected = c.status != singing::TakeReadStatus::read ? 0 : std::min<std::size_t>(c.bytes.size() / 2, 4);
        EXPECT_EQ(read.samples, expected);
    }
}

TEST(ReplayTakeReading, AMissingTakeFileStopsWith9252AndTheWriterOffersTheTake) {
    testing_support::TempDataFolder data;
    setStopHandler(throwProgramStopped);
    lastTake = {};
    // This half must run before writeTakeFile below, which creates the file whose absence is
    // tested.
    try {
        readReplayTake();
        // Reached only if the read returned normally; without it a missing stop would pass
        // unnoticed.
        ADD_FAILURE() << "no stop";
    } catch (const ProgramStopped& stop) {
        EXPECT_EQ(stop.stopNumber, kStopTakeOpen);
    }
    const std::vector<int16_t> take(2048 * 3, 100);
    singing::writeTakeFile(take);
    EXPECT_EQ(lastTake.sampleCount, 2048 * 3);
    // Sample 6144 is the first one after the three blocks in the file. Reading a shorter take must
    // not wipe the rest of the buffer.
    recordingBuffer[2048 * 3] = 55;  // beyond the file: kept
    readReplayTake();
    EXPECT_EQ(recordingBuffer[0], 100);
    EXPECT_EQ(recordingBuffer[2048 * 3 - 1], 100);
    EXPECT_EQ(recordingBuffer[2048 * 3], 55);
    setStopHandler(nullptr);
}

// ---- Pure parts ----

TEST(ReplayStates, NamesAndValuesWithoutOne) {
    const std::pair<int32_t, const char*> named[] = {
        {0, "preparation"}, {1, "prepareBarCountOff"}, {2, "BarCountOff"}, {3, "animation1"},
        {4, "ExercisePart1"}, {6, "waitReplayInitialisation"}, {7, "Replay"}, {8, "Freeze"},
        {9, "ResumeReplay"}, {12, "finish"}};
    for (const auto& [value, name] : named) EXPECT_EQ(replayStateName(value), name) << value;
    // The gaps in the numbering and the values just outside it have no name. State 5 is used again
    // below to provoke the stop for an unknown state.
    for (int32_t value : {-1, 5, 10, 11, 13}) EXPECT_FALSE(replayStateName(value)) << value;
}

TEST(ReplaySeek, StripPositionsGiveBlocksThatStillHaveOneToPlay) {
    struct Case {
        int32_t x, count, block;
    };
    // The strip is 450 wide, and the block is x * count / 450, rounded and held between 0 and
    // count - 1. For example 225 of 100 blocks gives 50. A count of zero or less gives block 0.
    const Case cases[] = {
        {0, 100, 0},   {1, 450, 1},    {1, 900, 2},    {225, 100, 50}, {449, 900, 898},
        {449, 100, 99},  // round(99.78) would be the end itself, which has no block to resume
        {450, 100, 99}, {500, 100, 99}, {-3, 100, 0},  {200, 0, 0},    {200, -1, 0}, {200, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(seekTargetBlock(c.x, c.count), c.block) << c.x << " of " << c.count;
    // The way back from block to strip position, block * 450 / count. Unlike a seek target, the
    // cursor may reach the full 450, and an empty take puts it at 0 instead of dividing by zero.
    EXPECT_EQ(analysisCursorX(0, 100), 0);
    EXPECT_EQ(analysisCursorX(50, 100), 225);
    EXPECT_EQ(analysisCursorX(100, 100), 450);
    EXPECT_EQ(analysisCursorX(5, 0), 0);
}

TEST(ReplayCountOff, OneBarOrWhatTheUpbeatLeavesOut) {
    // A frame is 2048 samples, about 46.44 ms. The result is the index of the last whole frame, so
    // 43.07 frames give 43 - 1 = 42. The beat length is that of a quarter: 6/8 at 500 ms is six
    // eighths of 250 ms, 1500 ms, the same as 3/4.
    EXPECT_EQ(replayCountOffLastBlock(500, 0, 4, 4), 42);   // 2000 ms: 43.07 frames
    EXPECT_EQ(replayCountOffLastBlock(500, 0, 3, 4), 31);   // 1500 ms: 32.3 frames
    EXPECT_EQ(replayCountOffLastBlock(500, 8, 4, 4), 4);    // 250 ms: 5.38 frames
    EXPECT_EQ(replayCountOffLastBlock(500, 0, 6, 8), 31);
}

// ---- The controls ----

class ReplayControls : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedState();
        resetWidgetToolkit();
        // Installed before setUpReplay, so that a stop during the set-up also arrives as an
        // exception.
        setStopHandler(throwProgramStopped);
        setUpReplay();
        replay = {};
        // The button value goes with the state: 1 while the replay plays, 0 while it is frozen.
        // Tests start from the playing side.
        replayPauseButton.value = 1;
        replayPauseButton.caption = "Pause";
        session.currentScreen = replayScreen;
    }
    void TearDown() override { setStopHandler(nullptr); }
    // Gives the number of the stop the handler raised, or 0 if it returned normally.
    int32_t stopOf(void (*executor)(int32_t), int32_t action) {
        try {
            executor(action);
        } catch (const ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }
};

TEST_F(ReplayControls, PauseFreezesWhereThePlayStoodAndResumeComesBackThere) {
    replay.progress = Replay;
    frameClock.audioClock = 1234;
    songPlayhead.melodyCursor = 3;
    unit.pendingAction = kPauseAction;
    runReplayAction(kPauseAction);
    EXPECT_EQ(replay.progress, Freeze);
    EXPECT_EQ(replayPauseButton.value, 0);
    EXPECT_EQ(replayPauseButton.caption, "Resume");
    EXPECT_EQ(replayPosition.freezeSongTime, 1234);
    EXPECT_EQ(replayPosition.freezeMelodyCursor, 3);
    EXPECT_EQ(unit.pendingAction, 0);

    // The same action number now goes to the frozen screen's handler, where it means resume. The
    // state becomes ResumeReplay, not Replay, because the next frame still has to set the sound
    // positions.
    unit.pendingAction = kPauseAction;
    runFreezeAction(kPauseAction);
    EXPECT_EQ(replay.progress, ResumeReplay);
    EXPECT_EQ(replayPauseButton.caption, "Pause");

    // The resuming frame: the take and the accompaniment play on from the block.
    songClock.takeBlockIndex = 10;
    runReplay();
    EXPECT_EQ(replay.progress, Replay);
    EXPECT_TRUE(replay.resumeRequested);
    EXPECT_EQ(replay.takeSourceOffset, 10 * 2048);
    EXPECT_EQ(songClock.resumeSampleOffset, 10 * 2048);
    EXPECT_EQ(frameClock.audioClock, 464);
    // The name is that of the state the frame began in, although the progress has already moved on
    // to Replay.
    EXPECT_EQ(session.lessonProgressName, "ResumeReplay");
}

// The release takes two handlers: the playing one only freezes and leaves the action pending, and
// the frozen one then asks for the seek and clears it. Clearing it in the first would lose the
// seek.
TEST_F(ReplayControls, AReleaseOnTheStripPausesAndSeeksOnTheFrozenFrame) {
    replay.progress = Replay;
    unit.pendingAction = kStripReleaseAction;
    runReplayAction(kStripReleaseAction);
    EXPECT_EQ(replay.progress, Freeze);
    EXPECT_EQ(unit.pendingAction, kStripReleaseAction);  // left for the frozen screen
    runFreezeAction(kStripReleaseAction);
    EXPECT_TRUE(replay.seekRequested);
    EXPECT_EQ(unit.pendingAction, 0);
}

TEST_F(ReplayControls, TheCountOffIgnoresPauseAndTheStripButNotQuit) {
    for (int32_t action : {kPauseAction, kStripPressAction, kStripReleaseAction}) {
        replay.progress = BarCountOff;
        unit.pendingAction = action;
        runReplayAction(action);
        EXPECT_EQ(replay.progress, BarCountOff) << action;
        // The action is used up, not postponed; left pending, it would take effect once the
        // count-off is over.
        EXPECT_EQ(unit.pendingAction, 0) << action;
        EXPECT_EQ(replayPauseButton.value, 1);
    }
    for (int32_t state : {BarCountOff, Replay, Freeze}) {
        replay.progress = state;
        // Quitting leaves for the options screen, so each round has to put the replay screen and
        // the focus back first.
        session.currentScreen = replayScreen;
        toolkit.focusedWidget = &replayQuitButton;
        unit.pendingAction = kQuitAction;
        (state == Freeze ? runFreezeAction : runReplayAction)(kQuitAction);
        EXPECT_EQ(replay.progress, preparation) << state;
        EXPECT_EQ(session.currentScreen, replayOptionsScreen) << state;
        EXPECT_EQ(toolkit.focusedWidget, nullptr);
        EXPECT_EQ(unit.pendingAction, 0);
    }
}

// Each handler checks that the button value matches its state before acting. Here the pairs are
// crossed, Replay with 0 and Freeze with 1, and each mismatch has a stop number of its own, which
// tells where it was found.
TEST_F(ReplayControls, ActionsThatContradictTheButtonStop) {
    replay.progress = Replay;
    replayPauseButton.value = 0;
    EXPECT_EQ(stopOf(runReplayAction, kPauseAction), 9255);
    EXPECT_EQ(stopOf(runReplayAction, kStripPressAction), 9256);
    EXPECT_EQ(stopOf(runReplayAction, kStripReleaseAction), 9257);
    replay.progress = Freeze;
    replayPauseButton.value = 1;
    EXPECT_EQ(stopOf(runFreezeAction, kPauseAction), 9258);
    EXPECT_EQ(stopOf(runFreezeAction, kStripReleaseAction), 9260);
}

TEST_F(ReplayControls, StatesWithoutAFrameStop) {
    const auto stopAt = [](int32_t state) {
        replay.progress = state;
        try {
            runReplay();
        } catch (const ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    };
    // An unnamed state still leaves its number in the progress name, so the stop can be traced to
    // it.
    EXPECT_EQ(stopAt(5), 9261);
    EXPECT_EQ(session.lessonProgressName, "5unknown replayprogress");
    // States 3 and 4 have names but no frame to run, so they stop with a different number from the
    // unknown state. State 12 passes without a stop.
    EXPECT_EQ(stopAt(3), 9269);
    EXPECT_EQ(stopAt(4), 9269);
    EXPECT_EQ(stopAt(12), 0);
}

}  // namespace
}  // namespace replay_screen_test
}  // namespace vm::replay_screen
