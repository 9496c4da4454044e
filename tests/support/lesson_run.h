// What the whole-lesson runs over the recording layer share: the program's
// state as a fresh start leaves it, with the lesson set up and a C4 singer at
// the scripted microphone's frequency, and the buttons they answer with.
#pragma once

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/shell/lesson_shell.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "support/engine_lessons.h"
#include "support/fresh_program.h"
#include "support/scripted_microphone.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace testing_support {

// The run's clock is the caller's (vm::elapsedTimeForTests), set before.
inline void startLessonRun(const EngineLesson& lesson, double singerFrequency, int32_t windowHeight) {
    startFromFreshProgram();
    vm::windowState.windowHeight = windowHeight;
    vm::session.lessonTextFont = 2;
    if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    useScriptedMicrophone();
    scriptedSinger.frequency = singerFrequency;
    lesson.setUp();
}

// The buttons a lesson's roads answer with: those of the current state's hit
// set that neither page nor quit, and that show now.
inline std::vector<int32_t> answerButtons(const vm::Lesson& lesson) {
    std::vector<int32_t> buttons;
    const vm::HitSet* set = vm::currentHitSet(lesson);
    if (!set) return buttons;
    for (const vm::HitButton& b : set->buttons) {
        if (b.button < 3) continue;  // PreviousPage, NextPage and Quit
        const vm::LessonButton& button = lesson.definition.buttons[static_cast<std::size_t>(b.button)];
        if (button.hintsOnly || (button.live && !button.live())) continue;
        buttons.push_back(b.button);
    }
    return buttons;
}

}  // namespace testing_support
