// A narrated lesson walked frame by frame over the recording layer (no
// window, no real time): recorders take the place of every sound, picture
// load, loader step and drawing the lesson's script sends out, so that a test
// reads what the lesson did and at which frame. Nothing plays or draws.
//
// What the recorders note lands in lesson_log, one log for the one lesson a
// test runs: `happened` holds "what@frame" for the kinds of call a fixture
// asks for (a test comparing whole runs asks only for the kinds it checks),
// the other records hold every call of their kind.
#pragma once

#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "support/fresh_program.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace testing_support {

namespace lesson_log {

// The kinds of call that go into `happened`, and their words there.
namespace noted {
enum : uint32_t {
    say = 1u << 0,            // "say<clip>": a narration clip started
    stop = 1u << 1,           // "stop<source>"
    flute = 1u << 2,          // "flute<note>"
    sound = 1u << 3,          // "sound<entry>": an entry of the sample table
    halfSound = 1u << 4,      // "half<source>:<entry>": one at half gain
    step = 1u << 5,           // "step<n>": a step of the preparation's table
    pictureSet = 1u << 6,     // "<archive>": a whole picture set loaded
    pictureStep = 1u << 7,    // "<archive>:<step>": a step of a picture set loaded over several calls
    noteKeys = 1u << 8,       // "keys": the note buttons' faces (loaded in one step here)
    intervalKeys = 1u << 9,   // "keys<step>": a step of the interval keys' faces
    grid = 1u << 10,          // "grid": the frame grid restarted
    written = 1u << 11,       // "written": a note selection stored
    lastLesson = 1u << 12,    // "last<lesson>": the lesson to go on with stored
    drawing = 1u << 13,       // "draw<frame>": a narrated frame drawn
};
}  // namespace noted

inline const vm::Lesson* recorded = nullptr;  // whose frame counter stamps the notes
inline uint32_t notedKinds = 0;

inline std::vector<std::string> happened;             // "what@frame", the kinds asked for
inline std::vector<int32_t> said;                     // every clip started, in order
inline std::vector<int32_t> flutes;                   // every flute note, in order
inline std::vector<std::pair<int32_t, int32_t>> drawn;  // every narrated frame drawn: page state, frame
inline std::vector<int32_t> lastLessons;              // every lesson to go on with stored
inline std::vector<int32_t> writtenCategories;       // every note selection stored: its category
inline std::vector<vm::NoteSelectionRecord> writtenRecords;  // and its record
// A test's own look at each narrated frame, in place of its recording.
inline void (*narratedDrawing)(const vm::PageRow& page, int32_t frame) = nullptr;
inline int releases = 0;                             // the lesson's media freed
inline int shows = 0;                                // frames put on screen

inline void note(const std::string& what) {
    happened.push_back(what + "@" + std::to_string(recorded != nullptr ? recorded->shell.frameCounter : 0));
}
inline void noteIf(uint32_t kind, const std::string& what) {
    if ((notedKinds & kind) != 0) note(what);
}
inline bool saw(const std::string& what) { return std::find(happened.begin(), happened.end(), what) != happened.end(); }
inline int countStarting(const std::string& prefix) {
    return static_cast<int>(
        std::count_if(happened.begin(), happened.end(), [&](const std::string& h) { return h.starts_with(prefix); }));
}
// The frames drawn, without their states.
inline std::vector<int32_t> framesDrawn() {
    std::vector<int32_t> frames;
    for (const auto& d : drawn) frames.push_back(d.second);
    return frames;
}

// Where `what` first stands in `happened` at or after `from`; its size when nowhere.
inline std::size_t indexOf(const std::string& what, std::size_t from = 0) {
    const auto it = std::find(happened.begin() + static_cast<std::ptrdiff_t>(from), happened.end(), what);
    return static_cast<std::size_t>(it - happened.begin());
}

inline void clear() {
    happened.clear();
    said.clear();
    flutes.clear();
    drawn.clear();
    lastLessons.clear();
    writtenCategories.clear();
    writtenRecords.clear();
    releases = 0;
    shows = 0;
}

// Puts the recorders in the place of every hook of the lesson's output that
// sounds, loads or draws; the engine's own jumps and page changes stay.
inline void installRecorders(vm::Lesson& lesson, uint32_t kinds) {
    recorded = &lesson;
    notedKinds = kinds;
    vm::ScriptOutput& out = lesson.output;
    out.stopSource = [](int32_t source) { noteIf(noted::stop, "stop" + std::to_string(source)); };
    out.playNarration = [](const vm::Lesson&, int32_t clip) {
        said.push_back(clip);
        noteIf(noted::say, "say" + std::to_string(clip));
    };
    out.playFluteNote = [](int32_t n) {
        flutes.push_back(n);
        noteIf(noted::flute, "flute" + std::to_string(n));
    };
    out.playSample = [](int32_t entry) { noteIf(noted::sound, "sound" + std::to_string(entry)); };
    out.playHalfGainSample = [](int32_t source, int32_t entry) {
        noteIf(noted::halfSound, "half" + std::to_string(source) + ":" + std::to_string(entry));
    };
    out.restartFrameGrid = [] { noteIf(noted::grid, "grid"); };
    out.loaderStep = [](vm::Lesson&, int32_t step) { noteIf(noted::step, "step" + std::to_string(step)); };
    out.loadPictureSet = [](vm::LessonPictureSet& set) { noteIf(noted::pictureSet, std::string(set.archive)); };
    // A set of n pictures: open, n pictures, close.
    out.loadPictureSetStep = [](vm::LessonPictureSet& set, int32_t step) {
        noteIf(noted::pictureStep, std::string(set.archive) + ":" + std::to_string(step));
        return step == static_cast<int32_t>(set.pictures.size()) + 1;
    };
    out.loadNoteButtonStep = [](int32_t) {
        noteIf(noted::noteKeys, "keys");
        return true;
    };
    out.loadIntervalButtonStep = [](int32_t step) {
        noteIf(noted::intervalKeys, "keys" + std::to_string(step));
        return true;
    };
    out.drawPreparation = [](const vm::Lesson&, int32_t) {};
    out.showFrame = [] { ++shows; };
    out.recordLastLesson = [](int32_t next) {
        lastLessons.push_back(next);
        noteIf(noted::lastLesson, "last" + std::to_string(next));
    };
    out.writeNoteSelection = [](int32_t category, const vm::NoteSelectionRecord& record) {
        writtenCategories.push_back(category);
        writtenRecords.push_back(record);
        noteIf(noted::written, "written");
    };
    lesson.definition.freeLessonMedia = [] { ++releases; };
    narratedDrawing = nullptr;
    // Narrated pages are recorded, not drawn; a page with hooks of its own
    // is drawn as the program draws it, since its drawing is its scene.
    out.drawPage = [](const vm::Lesson& drawnLesson, const vm::PageRow& page, int32_t frame) {
        if (page.kind != vm::PageKind::narrated) return vm::drawPage(drawnLesson, page, frame);
        if (narratedDrawing) return narratedDrawing(page, frame);
        drawn.emplace_back(page.state, frame);
        noteIf(noted::drawing, "draw" + std::to_string(frame));
    };
}

}  // namespace lesson_log

// ---- Walking a lesson's frames ----
// Each bounds its frames, so that a lesson that never gets there fails its
// test instead of hanging it.

// Frames until the counter passes `last`.
inline void runLessonPast(vm::Lesson& lesson, int32_t last) {
    for (int guard = 0; guard < 20000 && lesson.shell.frameCounter <= last; ++guard) vm::runLessonFrame(lesson);
}
// Frames until the counter reaches `last` or the state changes.
inline void runLessonTo(vm::Lesson& lesson, int32_t last) {
    const int32_t state = lesson.shell.lessonprogress;
    for (int i = 0; i < 30000 && lesson.shell.frameCounter < last && lesson.shell.lessonprogress == state; ++i)
        vm::runLessonFrame(lesson);
}
// The frame `at` itself run: the counter stands on it, then one frame.
inline void runLessonThrough(vm::Lesson& lesson, int32_t at) {
    runLessonTo(lesson, at);
    vm::runLessonFrame(lesson);
}
// Frames until the lesson is in `state`.
inline void runLessonUntilState(vm::Lesson& lesson, int32_t state) {
    for (int i = 0; i < 30000 && lesson.shell.lessonprogress != state; ++i) vm::runLessonFrame(lesson);
}

// The fixture: the program's state fresh, the lesson's buttons made, the
// recorders in, the lesson's screen current and the frame timer on time.
// A lesson's fixture derives from it and adds its own hooks and state.
template <vm::Lesson& lesson, void (*createLessonButtons)(), int32_t screen>
class LessonRecorder : public ::testing::Test {
protected:
    explicit LessonRecorder(uint32_t noted) : noted_(noted) {}

    void SetUp() override {
        startFromFreshProgram();
        createLessonButtons();
        lesson_log::installRecorders(lesson, noted_);
        lesson_log::clear();
        vm::session.currentScreen = screen;
        vm::frameClock.nextTimerInterval = 46;
    }
    void TearDown() override {
        // Page changes silence sources a test may never have made; their
        // errors are not the next test's.
        alGetError();
        vm::setStopHandler(nullptr);
        vm::clearAlertLines();
        vm::session.currentScreen = 0;
    }

    static vm::LessonShellState& shell() { return lesson.shell; }
    static void frame() { vm::runLessonFrame(lesson); }
    static void framesUntil(int32_t last) { runLessonPast(lesson, last); }
    static void runTo(int32_t last) { runLessonTo(lesson, last); }
    static void runThrough(int32_t at) { runLessonThrough(lesson, at); }
    static void runUntilState(int32_t state) { runLessonUntilState(lesson, state); }
    // The input the dispatcher hands the lesson's unit.
    static inline const screen_testing::ScreenDriver input{&lesson.unit};
    // Enters a topic as the script does.
    static void enter(int32_t topic) {
        shell().currentTopic = topic;
        vm::gotoTopic(lesson, false);
    }
    static void pageWith(vm::Widget& button) {
        input.click(button);
        frame();
    }
    static bool inLesson() { return vm::session.currentScreen == screen; }
    // The sound sources, as after the loading screen, for the pages that
    // start or check them with OpenAL; made once a process.
    static void requireSources() {
        REQUIRE_AL_DEVICE();
        if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    }

private:
    uint32_t noted_;
};

}  // namespace testing_support
