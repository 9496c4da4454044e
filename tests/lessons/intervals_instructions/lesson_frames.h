// Lesson 78 walked frame by frame over the recording layer (no window, no
// real time): what the lesson sends out is noted as "what@frame", nothing
// plays or draws, and the song list is a fixed one.
#pragma once

#include <AL/al.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace intervals_instructions_frames {

namespace ii = vm::intervals_instructions;

inline std::vector<std::string> happened;
inline int releases = 0;

inline void note(const std::string& what) {
    happened.push_back(what + "@" + std::to_string(ii::lesson.shell.frameCounter));
}
inline bool saw(const std::string& what) {
    for (const std::string& h : happened)
        if (h == what) return true;
    return false;
}
inline int countStarting(const std::string& prefix) {
    int n = 0;
    for (const std::string& h : happened)
        if (h.rfind(prefix, 0) == 0) ++n;
    return n;
}

// The song list's octave: up from one note, down from the note 14 above it.
inline constexpr int32_t kOctaveUpFrom = 30;
inline constexpr int32_t kOctaveDownFrom = 44;

inline void installRecorders() {
    vm::ScriptOutput& out = ii::lesson.output;
    out.stopSource = [](int32_t) {};
    out.playNarration = [](const vm::Lesson&, int32_t clip) { note("say" + std::to_string(clip)); };
    out.playSample = [](int32_t entry) { note("sound" + std::to_string(entry)); };
    out.playFluteNote = [](int32_t) {};
    out.restartFrameGrid = [] {};
    out.loaderStep = [](vm::Lesson&, int32_t step) { note("step" + std::to_string(step)); };
    out.loadPictureSet = [](vm::LessonPictureSet& set) { note(std::string(set.archive)); };
    out.loadNoteButtonStep = [](int32_t) { return true; };
    // The keys' faces take three steps.
    out.loadIntervalButtonStep = [](int32_t step) {
        note("keys" + std::to_string(step));
        return step == 2;
    };
    out.drawPreparation = [](const vm::Lesson&, int32_t) {};
    out.showFrame = [] {};
    out.recordLastLesson = [](int32_t lesson) { note("last" + std::to_string(lesson)); };
    out.writeNoteSelection = [](int32_t, const vm::NoteSelectionRecord&) { note("written"); };
    ii::lesson.definition.freeLessonMedia = [] { ++releases; };
    ii::lesson.definition.drawNarrated = [](const vm::PageRow&, int32_t) {};
    ii::readLessonMelodyNames = [](vm::MelodyNameTable& table) {
        note("songs");
        table = {};
        table[12].ascendingStartNote = kOctaveUpFrom;
        table[12].descendingStartNote = kOctaveDownFrom;
    };
}

class LessonFrames : public ::testing::Test {
protected:
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetProgramState();
        vm::resetWidgetToolkit();
        vm::clearAlertLines();
        vm::helpLine.clear();
        ii::createLessonButtons();
        installRecorders();
        happened.clear();
        releases = 0;
        ii::walkThrough = {};
        vm::songTiming.beatDurationMs = 1050.0;
        vm::session.currentScreen = vm::intervalsInstructionsScreen;
        vm::frameClock.nextTimerInterval = 46;
    }
    void TearDown() override {
        alGetError();
        vm::setStopHandler(nullptr);
        vm::clearAlertLines();
        vm::session.currentScreen = 0;
    }

    static vm::LessonShellState& shell() { return ii::lesson.shell; }
    static void frame() { vm::runLessonFrame(ii::lesson); }
    static void framesUntil(int32_t last) {
        for (int guard = 0; guard < 20000 && shell().frameCounter <= last; ++guard) frame();
    }
    static inline const screen_testing::ScreenDriver input{&ii::lesson.unit};
    static void enter(int32_t topic) {
        shell().currentTopic = topic;
        vm::gotoTopic(ii::lesson, false);
    }
    static void requireSources() {
        REQUIRE_AL_DEVICE();
        if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    }
};

}  // namespace intervals_instructions_frames
