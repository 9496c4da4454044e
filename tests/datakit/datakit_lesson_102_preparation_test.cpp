// Lesson 102's preparation over the generated folder, frame by frame with the
// real loading steps (no real time between the frames, no drawing): the
// waiting tune starts on the accompaniment source at the first step, the 456
// narration buffers are made at step 65, the sound steps read the clips
// (their buffers filled when they are about to play), the
// last step stops the tune, and leaving deletes what the visit made.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/program_state.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "media/media_tables.h"
#include "support/al_device.h"
#include "window_picture.h"

namespace datakit_lesson_102_preparation_test {

namespace {

namespace io = vm::inside_our_methods;

ALint sourceInt(int32_t source, ALenum what) {
    ALint value = 0;
    alGetSourcei(vm::soundSources[static_cast<std::size_t>(source)], what, &value);
    return value;
}

ALint bufferSize(ALuint buffer) {
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    return size;
}

class DataKitLesson102Preparation : public window_picture::LessonPictureTest {
protected:
    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        REQUIRE_AL_DEVICE();
        if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
        io::createLessonButtons();
        io::lesson.output.drawPreparation = [](const vm::Lesson&, int32_t) {};
        io::lesson.output.showFrame = [] {};
        vm::session.currentScreen = vm::insideOurMethodsScreen;
        vm::frameClock.nextTimerInterval = 46;
    }
    void TearDown() override {
        alSourceStop(vm::soundSources[vm::kAccompanimentSource]);
        alGetError();
        vm::session.currentScreen = 0;
        LessonPictureTest::TearDown();
    }

    static int32_t step() { return io::lesson.shell.frameCounter; }
    // Frames until the step `last` has run, or the preparation ended.
    static void runSteps(int32_t last) {
        for (int i = 0; i < 200 && step() <= last && io::lesson.shell.lessonprogress == io::preparation; ++i)
            vm::runLessonFrame(io::lesson);
    }
};

TEST_F(DataKitLesson102Preparation, TheTuneSoundsFromTheFirstStepTheLastStopsItAndLeavingDeletesTheVisitsMedia) {
    if (windowMissing()) return;
    runSteps(0);
    ASSERT_EQ(step(), 1);
    EXPECT_EQ(sourceInt(vm::kAccompanimentSource, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(static_cast<ALuint>(sourceInt(vm::kAccompanimentSource, AL_BUFFER)),
              vm::soundTable[vm::kAccompanimentSound]);
    EXPECT_GT(testing_support::bufferMilliseconds(vm::soundTable[vm::kAccompanimentSound]), 5000.0);

    runSteps(64);
    EXPECT_FALSE(io::media.narration.created) << "buffers made before the sounds' first step";
    runSteps(65);
    ASSERT_EQ(io::media.narration.buffers.size(), 456u);
    EXPECT_TRUE(io::media.narration.created);
    const std::set<ALuint> distinct(io::media.narration.buffers.begin(), io::media.narration.buffers.end());
    EXPECT_EQ(distinct.size(), 456u);
    for (ALuint buffer : io::media.narration.buffers) EXPECT_TRUE(alIsBuffer(buffer)) << buffer;

    runSteps(88);
    ASSERT_EQ(step(), 89);
    // The tune outlasts the loading unless the machine decodes slowly; then
    // it sounds again, so that the last step has a tune to stop.
    if (sourceInt(vm::kAccompanimentSource, AL_SOURCE_STATE) != AL_PLAYING)
        alSourcePlay(vm::soundSources[vm::kAccompanimentSource]);
    ASSERT_EQ(sourceInt(vm::kAccompanimentSource, AL_SOURCE_STATE), AL_PLAYING);
    runSteps(89);
    EXPECT_EQ(io::lesson.shell.lessonprogress, io::waitInitialisation);
    EXPECT_EQ(sourceInt(vm::kAccompanimentSource, AL_SOURCE_STATE), AL_STOPPED) << "the tune plays on";
    // The speech waits as its compressed bytes: no Ogg clip is decoded yet.
    for (std::size_t k = 1; k <= 454; ++k) {
        if (!vm::isOggClip(io::media.narration.clips[k - 1])) continue;
        EXPECT_EQ(bufferSize(io::media.narration.buffers[k]), 0) << k;
    }
    // Entries 1..454 hold their clips when they play, 0 and 455 stay empty.
    for (int32_t k = 1; k <= 454; ++k) EXPECT_GT(bufferSize(vm::narrationBuffer(io::media.narration, k)), 0) << k;
    EXPECT_EQ(bufferSize(io::media.narration.buffers[0]), 0);
    EXPECT_EQ(bufferSize(io::media.narration.buffers[455]), 0);
    EXPECT_NE(io::media.images0.talkingFigures[0], 0u);

    const std::vector<ALuint> made = io::media.narration.buffers;
    const GLuint figure = io::media.images0.talkingFigures[0];
    vm::releaseLessonMedia(io::lesson);
    EXPECT_FALSE(io::media.narration.created);
    for (ALuint buffer : made) EXPECT_FALSE(alIsBuffer(buffer)) << buffer;
    EXPECT_FALSE(glIsTexture(figure));
    EXPECT_EQ(sourceInt(vm::kAccompanimentSource, AL_BUFFER), 0);
}

}  // namespace

}  // namespace datakit_lesson_102_preparation_test
