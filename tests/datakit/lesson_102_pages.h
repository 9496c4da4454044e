// Lesson 102's topics drawn as whole pages with the generated pictures: the
// script is played over the recording layer up to a frame (no window work,
// no sound), then that frame's page is drawn once and left in the artifact
// folder for people to look at. The page tests' shared fixture.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/program_state.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/timelines.h"
#include "lessons/shell/page_chrome.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "window_picture.h"

namespace lesson_102_pages {

namespace io = vm::inside_our_methods;
using testing_support::Pixel;

inline void quietOutput() {
    vm::ScriptOutput& out = io::lesson.output;
    out.stopSource = [](int32_t) {};
    out.playNarration = [](const vm::Lesson&, int32_t) {};
    out.playFluteNote = [](int32_t) {};
    out.playSample = [](int32_t) {};
    out.restartFrameGrid = [] {};
    out.loadPictureSet = [](vm::LessonPictureSet&) {};  // loaded once for all pages
    out.loadPictureSetStep = [](vm::LessonPictureSet&, int32_t) { return true; };
    out.loadNoteButtonStep = [](int32_t) { return true; };
    out.loadIntervalButtonStep = [](int32_t) { return true; };
    out.showFrame = [] {};
    out.recordLastLesson = [](int32_t) {};
    out.writeNoteSelection = [](int32_t, const vm::NoteSelectionRecord&) {};
    // Narrated pages draw nothing while a test walks to its frame; pages
    // with hooks of their own draw their scene.
    out.drawPage = [](const vm::Lesson& lesson, const vm::PageRow& page, int32_t frame) {
        if (page.kind != vm::PageKind::narrated) vm::drawPage(lesson, page, frame);
    };
}

// Every picture the lesson's pages draw, from the generated folder (a GL
// window must be current).
inline void loadLessonPictures() {
    for (int step = 187; step <= 302; ++step) vm::loadImageSet7(step);  // the staff's sprites
    for (int step = 3; step <= 64; ++step) io::loadImageSet0Step(step);
    for (int step = 0; !vm::loadNoteButtonImages(step); ++step) {
    }
    for (int step = 0; !vm::loadIntervalButtonImages(step); ++step) {
    }
    io::loadImageSet38();
    io::loadImageSet40();
    io::loadImageSet44();
    io::loadImageSet45();
    for (int step = 0; !io::loadImageSet46(step); ++step) {
    }
    for (int step = 0; !io::loadImageSet35(step); ++step) {
    }
    for (int step = 0; !io::loadImageSet47(step); ++step) {
    }
    for (int step = 0; !io::loadImageSet48(step); ++step) {
    }
}

class PageFixture : public window_picture::LessonPictureTest {
protected:
    static void loadPictures() {
        loadLessonPictures();
        picturesLoaded = true;
    }

    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        io::createLessonButtons();
        // A lesson left in an earlier test frees every set it had loaded.
        const bool setsFreed = !io::media.imageSet38.loaded || !io::media.imageSet44.loaded || !io::media.imageSet46.loaded ||
                               !io::media.imageSet48.loaded;
        if (!picturesLoaded || setsFreed) loadPictures();
        io::buildTeacherTimelines();
        quietOutput();
        vm::session.currentScreen = vm::insideOurMethodsScreen;
    }
    void TearDown() override {
        // The page leaves the depth test on, and the teacher the alpha test
        // and face culling, as in the program; the tests after these draw
        // from a plain state.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_2D);
        vm::session.currentScreen = 0;
        LessonPictureTest::TearDown();
    }

    // Plays topic `topic` from its start through `frame`, so the frame's own
    // events have run (a frame for which `passOver` holds is stepped over
    // unplayed), then draws that frame's page as lesson102-page-<frame>.png.
    void page(int32_t topic, int32_t frame, const std::function<bool(int32_t)>& passOver = {}) {
        io::lesson.shell.currentTopic = topic;
        vm::gotoTopic(io::lesson, false);
        for (int i = 0; i < 30000 && io::lesson.shell.frameCounter <= frame; ++i) {
            while (passOver && passOver(io::lesson.shell.frameCounter)) {
                ++io::lesson.shell.frameCounter;
                io::lesson.shell.frameHold = false;
            }
            vm::runLessonFrame(io::lesson);
        }
        ASSERT_EQ(io::lesson.shell.frameCounter, frame + 1);
        ASSERT_EQ(io::lesson.shell.lessonprogress, topic);
        const vm::PageRow* row = vm::findPage(io::lesson, topic);
        ASSERT_NE(row, nullptr);
        // The page as the frame drew it (a question page reads the counter).
        io::lesson.shell.frameCounter = frame;
        picture("lesson102-page-" + std::to_string(frame) + ".png", [&] { vm::drawPage(io::lesson, *row, frame); });
    }
    static bool notGrey(const Pixel& p) { return !(p.r == p.g && p.g == p.b && p.r > 200); }
    static bool green(const Pixel& p) { return p.g > 150 && p.r < 120 && p.b < 120; }
    static bool blue(const Pixel& p) { return p.b > 150 && p.r < 140 && p.g < 140; }
    static bool red(const Pixel& p) { return p.r > 150 && p.g < 110 && p.b < 110; }
    static bool dark(const Pixel& p) { return p.r < 120 && p.g < 120 && p.b < 120; }

    static inline bool picturesLoaded = false;
};

}  // namespace lesson_102_pages
