// The pages of lesson 2 as the page table names them: each state's script
// (its rows and events) and the narrated page frame every page draws
// around its own work. The pages' own content is still to come: each runs
// from its start to its end frame and moves on as the lesson's script does.
#pragma once

#include <cstdint>

#include "lessons/shell/lesson_shell.h"

namespace vm::instructions {

// The rows and events of a state's page.
NarratedScript stubScript(int32_t state);

// The page frame: title, its rules, the navigation legend, the message area
// "Learn how the program works" and the navigation buttons (no swap).
void drawPageFrame(const PageRow& page, int32_t frame);

// The last frame of each page, where it moves on.
inline constexpr int32_t kWelcomeEnd = 2946;
inline constexpr int32_t kSelectNotesEnd = 3738;
inline constexpr int32_t kIntroSingEnd = 6927;
inline constexpr int32_t kSingFeedbackEnd = 11495;
inline constexpr int32_t kIntroGuessEnd = 14137;
inline constexpr int32_t kRelativePitchEnd = 20906;
inline constexpr int32_t kLessonEnd = 27936;

}  // namespace vm::instructions
