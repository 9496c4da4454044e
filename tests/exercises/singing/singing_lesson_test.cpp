#include "exercises/singing/singing_lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/vocabulary.h"
#include "media/shared_image_sets.h"
#include "exercises/options/sing_the_note_choice.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/singing/take_file.h"
#include "music/song_options.h"
#include "music/exercise_parts.h"
#include "music/song_tables.h"
#include "song/engine/engine_sound.h"
#include "song/engine/song_clock.h"
#include "support/gl_window.h"
#include "support/scripted_microphone.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace singing_lesson_test {

namespace sl = vm::singing_lesson;

namespace {

TEST(SingingLessonParts, CountOffLastsTwoBeatsOfTheUpbeat) {
    struct Case {
        double beatMs;
        int32_t pickup, numerator, denominator, lastBlock;
    };
    const Case cases[] = {
        {1000.0, 32, 4, 4, 42},   // two beats at 60: 2000 ms, 43 blocks
        {500.0, 32, 4, 4, 21},    // at 120: 1000 ms
        {1000.0, 0, 3, 4, 64},    // no upbeat: one bar of three beats
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sl::countOffLastBlock(c.beatMs, c.pickup, c.numerator, c.denominator), c.lastBlock) << c.beatMs;
    }
    // The teacher beats 24 phases a beat, starting again on every beat.
    const double since[] = {0, 41.0, 42.0, 999.0, 1000.0, 1500.0, 2041.7};
    const int32_t phases[] = {0, 0, 1, 23, 0, 12, 1};
    for (std::size_t i = 0; i < std::size(since); ++i)
        EXPECT_EQ(sl::countOffBeatPhase(since[i], 1000.0), phases[i]) << since[i];
}

TEST(SingingLessonParts, SolfegeNamesAndPanelsAndPictures) {
    EXPECT_EQ(sl::solfegeName(3), "Do");    // C2
    EXPECT_EQ(sl::solfegeName(4), "Di");
    EXPECT_EQ(sl::solfegeName(2), "Ti");    // B1
    EXPECT_EQ(sl::solfegeName(12), "La");   // A2

    const sl::PanelText trainings = sl::pointsPanelText(7, true);
    EXPECT_STREQ(trainings.text.data(), "T  7");
    EXPECT_EQ(trainings.x, 1045);
    const sl::PanelText regular = sl::pointsPanelText(7, false);
    EXPECT_STREQ(regular.text.data(), "7");
    EXPECT_EQ(regular.x, 1050);
    EXPECT_EQ(sl::pointsPanelText(10, false).x, 1035);
    EXPECT_EQ(sl::pointsPanelText(100, true).x, 1015);

    EXPECT_FALSE(sl::takeAccepted(75, 75));
    EXPECT_TRUE(sl::takeAccepted(76, 75));
    const int32_t frames[] = {0, 19, 20, 21, 22, 26, 27, 28, 90};
    const int32_t pictures[] = {1, 1, 2, 2, 3, 5, 5, 6, 6};
    const int32_t xs[] = {197, 197, 191, 191, 185, 171, 171, 161, 161};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        EXPECT_EQ(sl::waitingBoxPicture(frames[i]), pictures[i]) << frames[i];
        EXPECT_EQ(sl::waitingSingerX(frames[i]), xs[i]) << frames[i];
    }
}

// ---- A whole exercise against a scripted microphone ----

testing_support::ScriptedSinger& singer = testing_support::scriptedSinger;

class SingingLessonRun : public userdata_testing::UserDataTest {
protected:
    void SetUp() override {
        UserDataTest::SetUp();
        if (!testing_support::openGlWindow()) GTEST_SKIP() << "no display for GL";
        ASSERT_TRUE(engine_test::openEngineSound());
        testing_support::useScriptedMicrophone();
        // The card faces are not drawn here: no picture archive is needed.
        vm::noteButtonImagesLoaded = true;
        ASSERT_EQ(vm::addUser("Anna"), 2);
        vm::session.currentUserNumber = 2;
        vm::session.currentLesson = 3;
        savedOptions = vm::songOptions;
        vm::songOptions.trainingsMode = 0;
        vm::tempo = 60;
        vm::songTiming.beatDurationMs = 1000.0;
        vm::meterNumerator = 4;
        vm::meterDenominator = 4;
        vm::songOptions.randomPickFromAllBins = 10;
        vm::songOptions.repeatUntilAccepted = false;
        vm::songOptions.referenceNoteMode = 0;
        vm::frameClock.nextTimerInterval = 46;
        vm::frameClock.eventFrame = false;
        vm::clearAlertLines();
    }
    void TearDown() override {
        vm::noteButtonImagesLoaded = false;
        vm::useRealCaptureHooks();
        vm::frameClock.captureRunning = false;
        vm::songOptions = savedOptions;
        UserDataTest::TearDown();
    }
    vm::SongOptions savedOptions;

    // One card, C4, in compartment `compartment`.
    void boxWithOneCard(int32_t compartment) {
        vm::LearningBoxGrid grid;
        for (auto& c : grid) c.fill(74);
        grid[static_cast<std::size_t>(compartment)][1] = kCard;
        ASSERT_TRUE(vm::saveLearningBox(2, 0, 0, grid));
    }
    // The frame timer's reading at a frame's start: a frame period on from
    // the clock the runner's own readings use.
    static void nextFrame(int32_t frame) {
        vm::frameClock.frameStartTime = vm::callGlutGet(vm::kGlutElapsedTime) + 46 * frame;
    }
    // Frames until the runner is back at the card choice (the next exercise).
    void runOneExercise() {
        sl::startSingingLesson();
        ASSERT_EQ(vm::session.currentScreen, 22);
        for (int32_t frame = 0; frame < 1000; ++frame) {
            nextFrame(frame);
            try {
                sl::runSingingLesson();
            } catch (const vm::ProgramStopped& stop) {
                FAIL() << "stop " << stop.stopNumber << " in state " << sl::run.state;
            }
            if (frame > 0 && sl::run.state == sl::chooseCard) return;
        }
        FAIL() << "the exercise did not end; state " << sl::run.state;
    }
    static constexpr int32_t kCard = 27;  // C4
};

TEST_F(SingingLessonRun, ASungNoteIsAcceptedRecordedAndMovesTheCardUp) {
    boxWithOneCard(1);
    singer.frequency = vm::noteFrequencies[kCard];
    runOneExercise();
    EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 75);
    EXPECT_TRUE(sl::run.accepted);
    EXPECT_EQ(sl::learningBox.grid[2][1], kCard);
    EXPECT_EQ(sl::learningBox.points, 2);
    EXPECT_EQ(sl::run.tally.accepted, 1);
    EXPECT_EQ(sl::run.exercisesToDo, 24);

    // The take on disk: the silent head and one block per judged block.
    const auto take = vm::singing::readTakeFile();
    ASSERT_TRUE(take);
    EXPECT_EQ(static_cast<int32_t>(take->size()), vm::singing::savedTake.sampleCount);
    EXPECT_EQ(vm::singing::takeBlocksOf(vm::singing::savedTake.sampleCount), vm::singing::savedTake.blockCount + 1);
    EXPECT_TRUE(std::all_of(take->begin(), take->begin() + 2048, [](int16_t s) { return s == 0; }));

    // The statistics are in the users file already.
    vm::readUsersFile();
    const vm::NoteStatistics& stats = vm::userRecordOf(2)->notes[kCard - 3];
    EXPECT_EQ(stats.presentations, 1);
    EXPECT_GT(stats.hits, 75);
    EXPECT_GT(stats.voicedSamples, 75);

    // Stop in the next exercise's waiting is taken up once the count-in is
    // prepared: the box is stored and the score overview follows.
    sl::unit.pendingAction = sl::kEndLessonAction;
    for (int32_t frame = 0; frame < 200 && vm::session.currentScreen == 22; ++frame) {
        nextFrame(frame);
        sl::runSingingLesson();
    }
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    vm::LearningBoxGrid stored;
    vm::readUsersFile();
    vm::loadLearningBox(2, 0, 0, stored);
    EXPECT_EQ(stored[2][1], kCard);
}

TEST_F(SingingLessonRun, SilenceAndAFlatTakeSendTheCardBack) {
    for (double frequency : {0.0, vm::noteFrequencies[kCard - 1]}) {
        SCOPED_TRACE(frequency);
        boxWithOneCard(3);
        singer.frequency = frequency;
        runOneExercise();
        EXPECT_FALSE(sl::run.accepted);
        EXPECT_EQ(sl::learningBox.grid[0][1], kCard);
        EXPECT_EQ(sl::learningBox.points, 0);
        EXPECT_EQ(sl::run.tally.rejected, 1);
    }
}

// With a reference-note mode the count-off hands over to the listening
// state: the note heard (and shown) is the one the mode names, the title says
// so, and the card's own note is back on the staff before the singing,
// which then starts over and is judged as usual. Modes 6 and 7 play the
// part's own notes and end like mode 1.
TEST_F(SingingLessonRun, AReferenceIsHeardBeforeTheCardIsSung) {
    struct Case {
        int32_t mode;
        int32_t heard;
        std::string_view title;
    };
    constexpr int32_t kCount = 34, kRandom = 31, kReference = 24;
    const Case cases[] = {
        {3, kCount, "Listen to a reference note"},
        {4, kRandom, "Listen to a random reference note"},
        {5, kReference, "Listen 1 note"},
        {6, kCard, "Listen 1 note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        boxWithOneCard(0);
        singer.frequency = vm::noteFrequencies[kCard];
        vm::songOptions.referenceNoteMode = c.mode;
        sl::startSingingLesson();
        int32_t heard = -1, listenFrames = 0;
        std::string title;
        bool restoredBeforeSinging = false;
        for (int32_t frame = 0; frame < 1000 && sl::run.state != sl::judgeTake; ++frame) {
            nextFrame(frame);
            // The frame timer's audio clock: the samples taken so far.
            vm::frameClock.audioClock = static_cast<int32_t>(std::lround(vm::frameClock.consumedSampleCount / 44.1));
            const int32_t before = sl::run.state;
            if (before == sl::waitBeforeCard) {
                vm::exerciseParts[0].repeatCount = kCount;
                vm::exerciseParts[0].randomNote = kRandom;
                vm::exerciseParts[0].referenceNote = kReference;
            }
            try {
                sl::runSingingLesson();
            } catch (const vm::ProgramStopped& stop) {
                FAIL() << "stop " << stop.stopNumber << " in state " << sl::run.state;
            }
            if (sl::run.state == sl::listenToReference && sl::run.listenPhaseStarted) {
                heard = vm::melodyNotes[0].noteNumber;
                title = sl::unit.title;
                ++listenFrames;
            }
            if (before == sl::listenToReference && sl::run.state == sl::singPart)
                restoredBeforeSinging = vm::melodyNotes[0].noteNumber == kCard;
        }
        ASSERT_EQ(sl::run.state, sl::judgeTake);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(title, c.title);
        EXPECT_GT(listenFrames, 40) << "the reference lasts its whole note";
        EXPECT_TRUE(restoredBeforeSinging);
        EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 75) << "the take after the reference";
    }
}

// The lesson menu sets up the lesson and then its options screen, where the
// singer changes the notes; the lesson then works the box as the options
// left it, and stores it under the same category.
TEST_F(SingingLessonRun, TheLessonDrawsFromTheBoxTheOptionsLeft) {
    constexpr int32_t kD4 = 29;
    boxWithOneCard(1);
    sl::setUpSingingLesson();
    vm::sing_the_note_options::setUpSingTheNoteOptions();
    vm::ChosenNotes before, now;
    before.chosenNotes[1] = kCard;
    now.chosenNotes[1] = kD4;
    ASSERT_TRUE(vm::syncLearningBox(vm::singing::learningBox.grid, vm::singing::learningBox.counts,
                                    before.chosenNotes, now.chosenNotes));
    vm::session.currentScreen = 22;
    singer.frequency = vm::noteFrequencies[kD4];
    for (int32_t frame = 0; frame < 1000 && sl::run.state != sl::judgeTake; ++frame) {
        nextFrame(frame);
        sl::runSingingLesson();
    }
    EXPECT_EQ(sl::run.card.note, kD4);
    for (int32_t frame = 0; frame < 300 && sl::run.state == sl::judgeTake; ++frame) sl::runSingingLesson();
    EXPECT_EQ(sl::learningBox.grid[1][1], kD4) << "accepted: one compartment up";
    sl::unit.pendingAction = sl::kEndLessonAction;
    for (int32_t frame = 0; frame < 200 && vm::session.currentScreen == 22; ++frame) {
        nextFrame(frame);
        sl::runSingingLesson();
    }
    vm::LearningBoxGrid stored;
    vm::readUsersFile();
    vm::loadLearningBox(2, 0, 0, stored);
    EXPECT_EQ(stored[1][1], kD4);
    EXPECT_EQ(std::count(stored[1].begin() + 1, stored[1].end(), kCard), 0) << "C4's card left the box";
}

// The accompaniment starts with the singing, pauses while a reference note
// sounds, plays from where the song stands for the reference and again for
// the singing after it, and is paused, not rewound, when the take ends. A
// lesson song has one part: the reference of a following part is made by
// sending the runner into the listening mid-take with the offset an earlier
// part would have left.
TEST_F(SingingLessonRun, TheAccompanimentPausesForAReferenceAndPlaysOnWhereTheSongStands) {
    const ALuint accompaniment = engine_test::source(vm::kAccompanimentSource);
    constexpr int32_t kEarlierParts = 2 * 44100;
    const auto at = [&](int32_t from) {
        const ALint offset = engine_test::sampleOffset(accompaniment);
        return engine_test::playing(accompaniment) && offset >= from && offset < from + 4410;
    };
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        alSourceStop(accompaniment);
        alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(engine_test::entryBuffer(vm::kAccompanimentSound)));
        ASSERT_EQ(alGetError(), AL_NO_ERROR);
        boxWithOneCard(0);
        singer.frequency = vm::noteFrequencies[kCard];
        vm::songOptions.referenceNoteMode = 1;
        sl::startSingingLesson();
        vm::songOptions.playAccompaniment = enabled;  // after the lesson's own set-up

        struct Seen {
            bool firstReference = false, pausedAfterIt = false, singingFromStart = false;
            bool laterReference = false, pausedAfterLater = false, resumed = false, everPlayed = false;
        } seen;
        int32_t singingFrames = 0;
        bool sentToReference = false;
        for (int32_t frame = 0; frame < 1000 && sl::run.state != sl::judgeTake; ++frame) {
            nextFrame(frame);
            vm::frameClock.audioClock = static_cast<int32_t>(std::lround(vm::frameClock.consumedSampleCount / 44.1));
            const int32_t before = sl::run.state;
            const bool listening = sl::run.listenPhaseStarted, singing = sl::run.singPhaseStarted;
            const bool resuming = sl::run.resumeAfterListen;
            sl::runSingingLesson();
            seen.everPlayed = seen.everPlayed || engine_test::playing(accompaniment);
            if (before == sl::listenToReference && !listening) {
                (sentToReference ? seen.laterReference : seen.firstReference) =
                    at(sentToReference ? kEarlierParts : 0);
            }
            if (before == sl::listenToReference && sl::run.state == sl::singPart)
                (sentToReference ? seen.pausedAfterLater : seen.pausedAfterIt) =
                    engine_test::sourceState(accompaniment) == AL_PAUSED;
            if (before == sl::singPart && !singing && sl::run.singPhaseStarted)
                seen.singingFromStart = at(0) && vm::songClock.resumeSampleOffset == 0;
            if (before == sl::singPart && singing && resuming) seen.resumed = at(kEarlierParts);
            if (sl::run.state == sl::singPart && singing && !sentToReference && ++singingFrames == 10) {
                vm::songClock.resumeSampleOffset = kEarlierParts;
                sl::run.state = sl::listenToReference;
                sl::run.listenPhaseStarted = false;
                sentToReference = true;
            }
        }
        ASSERT_EQ(sl::run.state, sl::judgeTake);
        EXPECT_TRUE(sentToReference);
        sl::runSingingLesson();  // the judging's first frame ends the take
        if (enabled) {
            EXPECT_TRUE(seen.firstReference) << "the first reference plays the accompaniment from the song's start";
            EXPECT_TRUE(seen.pausedAfterIt);
            EXPECT_TRUE(seen.singingFromStart);
            EXPECT_TRUE(seen.laterReference) << "a later reference plays from where the earlier parts ended";
            EXPECT_TRUE(seen.pausedAfterLater);
            EXPECT_TRUE(seen.resumed) << "the singing after it plays on from the same place";
            EXPECT_EQ(engine_test::sourceState(accompaniment), AL_PAUSED) << "the take's end pauses it";
        } else {
            EXPECT_FALSE(seen.everPlayed);
        }
        EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 75) << "the take is judged as ever";
        for (int32_t frame = 0; frame < 300 && sl::run.state == sl::judgeTake; ++frame) sl::runSingingLesson();
    }
}

TEST_F(SingingLessonRun, StopDuringTheFlightLetsTheCardLandFirst) {
    boxWithOneCard(0);
    singer.frequency = vm::noteFrequencies[kCard];
    sl::startSingingLesson();
    for (int32_t frame = 0; frame < 1000 && sl::run.state != sl::judgeTake; ++frame) {
        nextFrame(frame);
        sl::runSingingLesson();
    }
    ASSERT_EQ(sl::run.state, sl::judgeTake);
    for (int32_t frame = 0; frame < 60; ++frame) sl::runSingingLesson();
    sl::unit.pendingAction = sl::kEndLessonAction;
    sl::runSingingLesson();
    EXPECT_TRUE(sl::run.finishRequested);
    EXPECT_EQ(vm::session.currentScreen, 22);
    for (int32_t frame = 0; frame < 300 && vm::session.currentScreen == 22; ++frame) sl::runSingingLesson();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    vm::LearningBoxGrid stored;
    vm::readUsersFile();
    vm::loadLearningBox(2, 0, 0, stored);
    EXPECT_EQ(stored[1][1], kCard);
    EXPECT_EQ(stored[0][1], 74);
}

}  // namespace

}  // namespace singing_lesson_test
