// Lesson 1's media in the generated folder, read by the lesson's own loaders
// (and the other narrated lessons' picture sets):
// every picture archive holds exactly its pictures at their sizes, every
// narration clip decodes and lasts no longer than the script row that plays
// it (the rows come from the lesson's own narration table), and the talking
// teacher with the balloons, drawn by the lesson's drawing routines from the
// generated pictures, is left as a picture for people to look at.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/teacher.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/lesson_drawing.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "narration.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "window_picture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_narrated_lesson_test {

namespace {

namespace ap = vm::absolute_pitch;

class DataKitNarratedLesson : public ::testing::Test {
protected:
    // True when the open archive holds no further picture: the next size
    // field is the zero padding of the last block, or the file ends. A
    // further picture would instead fail to inflate to one pixel (4258).
    static bool archiveEnds() {
        try {
            vm::readNextPicture(1, 1);
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber != 4258;
        }
        return false;
    }
    static void expectLoaded(const vm::LessonPictureSet& set) {
        for (const vm::PictureSlot& slot : set.pictures) EXPECT_NE(*slot.texture, 0u) << set.archive;
    }
    testing_support::GeneratedFolderInUse folder;
};

TEST_F(DataKitNarratedLesson, EveryPictureSetReadsAtItsSizesAndHoldsNoMore) {
    REQUIRE_GL_WINDOW();
    for (int step = 0; step <= 64; ++step) {
        if (step == 64) {
            EXPECT_TRUE(archiveEnds()) << "Images0 holds more than 48 pictures";
        }
        ap::loadImageSet0Step(step);
    }
    expectLoaded(ap::media.imageSet0);
    // Lesson 2's, lesson 77's and lesson 102's own sets come from the same
    // folder; lessons 77 and 102 read the shared "Images38" and "Images40"
    // through tables of their own.
    namespace io = vm::inside_our_methods;
    namespace ii = vm::intervals_intro;
    for (vm::LessonPictureSet* set :
         {&ap::media.imageSet1, &ap::media.imageSet14, &ap::media.imageSet37, &vm::instructions::media.imageSet38,
          &vm::instructions::media.imageSet44, &ii::media.imageSet14, &ii::media.imageSet38, &ii::media.imageSet40, &ii::media.imageSet41,
          &ii::media.imageSet42, &ii::media.imageSet43, &io::media.imageSet38, &io::media.imageSet40, &io::media.imageSet44, &io::media.imageSet45,
          &io::media.imageSet46, &io::media.imageSet35, &io::media.imageSet47, &io::media.imageSet48}) {
        vm::openPictureSet(*set);
        for (std::size_t i = 0; i < set->pictures.size(); ++i) vm::loadSetPicture(*set, i);
        EXPECT_TRUE(archiveEnds()) << set->archive << " holds more pictures than the lesson reads";
        vm::closePictureSet();
        expectLoaded(*set);
        vm::deleteSetTextures(*set);
    }
    vm::deleteSetTextures(ap::media.imageSet0);
}

TEST_F(DataKitNarratedLesson, EveryNarrationClipDecodesAndFitsItsScriptRow) {
    REQUIRE_AL_DEVICE();
    ap::createNarration();
    for (int batch = 0; batch < static_cast<int>(ap::kNarrationBatches.size()); ++batch) ap::loadNarrationBatch(batch);
    ASSERT_EQ(ap::media.narration.buffers.size(), 280u);
    EXPECT_TRUE(ap::media.narration.paths.front().empty());
    EXPECT_TRUE(ap::media.narration.paths.back().empty());
    int tightest = 0;
    double tightestShare = 0;
    for (int k = 1; k <= ap::kNarrationCount; ++k) {
        const vm::NarrationClip& clip = ap::narrationClip(k);
        ALint size = 0, channels = 0, bits = 0, frequency = 0;
        const ALuint buffer = vm::narrationBuffer(ap::media.narration, k);
        alGetBufferi(buffer, AL_SIZE, &size);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_FREQUENCY, &frequency);
        ASSERT_GT(size, 0) << clip.fileName;
        ASSERT_EQ(frequency, vm::datakit::narrationFileRate(clip.fileName)) << clip.fileName;
        const double ms = 1000.0 * size / (channels * bits / 8) / frequency;
        EXPECT_GT(ms, 150.0) << clip.fileName;
        if (vm::clipFrameCount(clip) == 0) continue;  // loaded, never played
        EXPECT_LE(ms, vm::clipTimeLimitMs(clip)) << clip.fileName << " (" << clip.words << ")";
        if (ms / vm::clipTimeLimitMs(clip) > tightestShare) {
            tightestShare = ms / vm::clipTimeLimitMs(clip);
            tightest = k;
        }
    }
    std::printf("tightest clip: %d (%.0f %% of its row)\n", tightest, 100 * tightestShare);
    vm::deleteNarrationBuffers(ap::media.narration, 7004);
    EXPECT_FALSE(ap::media.narration.created);
}

TEST_F(DataKitNarratedLesson, BalloonsAndTheTalkingTeacherAsTheLessonDrawsThem) {
    REQUIRE_GL_WINDOW();
    for (int step = 3; step <= 64; ++step) ap::loadImageSet0Step(step);
    vm::loadImageSet(ap::media.imageSet14);
    testing_support::clearGlWindow();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    vm::session.lessonTextFont = 2;
    vm::drawTitleRule();
    vm::drawNavigationLegend();
    vm::drawSpeechBalloonTailDown(150, 555, 380, 70, 40, "Did you know that it's easier for singers",
                                  "than instrumentalists", "to acquire absolute pitch?");
    vm::drawSpeechBalloonTailUp(620, 205, 195, 70, 100, "Okay.", "Let's move the note", "you just sang");
    vm::drawSpeechBalloonTailRight(300, 300, 200, 50, 10, "", "an empty first line");
    // Figure 0 talking (frame 7: shape 1), figure 1 resting, figure 6 with its own mouth.
    const std::array<std::array<int, 5>, 3> figures{{{120, 390, 0, 7, 20}, {750, 460, 1, 30, 10}, {880, 150, 6, 30, 10}}};
    for (const auto& f : figures) {
        glPushMatrix();
        glTranslatef(static_cast<float>(f[0]), static_cast<float>(f[1]), 0.0f);
        glColor4f(1, 1, 1, 0.4f);
        glEnable(GL_TEXTURE_2D);
        vm::drawTuvkoTalkingCycles(ap::figureTable(), f[2], f[3], f[4], f[2] == 6 ? 5 : 3);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        glPopMatrix();
    }
    const window_picture::WindowPicture shot = window_picture::readWindow("lesson-balloons-and-teacher.png");
    auto count = [&shot](int x0, int y0, int w, int h, auto test) { return shot.count(x0, y0, w, h, test); };
    auto blueText = [](const testing_support::Pixel& p) { return p.b > p.r + 60 && p.b > p.g + 60; };
    // The face and hands, faded as the lesson fades its figures over the grey.
    auto skin = [](const testing_support::Pixel& p) { return p.r > 200 && p.r > p.b + 20 && p.g > p.b + 5; };
    EXPECT_GT(count(150, 555, 380, 70, blueText), 100);       // the balloon's lines
    EXPECT_GT(count(300, 300, 200, 30, blueText), 20);        // a second line under an empty first one
    EXPECT_GT(count(120, 390, 190, 210, skin), 300);          // the teacher's face and hands
    EXPECT_GT(count(750, 460, 190, 210, skin), 300);
    vm::deleteSetTextures(ap::media.imageSet0);
    vm::freeImageSet(ap::media.imageSet14);
}

}  // namespace

}  // namespace datakit_narrated_lesson_test
