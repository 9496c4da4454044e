// The buttons a lesson's roads answer with: those of the current state's hit
// set that neither page nor quit, and that show now.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lessons/shell/lesson_shell.h"

namespace testing_support {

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
