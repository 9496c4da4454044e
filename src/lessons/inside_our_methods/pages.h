// The pages of lesson 102 as the page table names them: each topic's script
// (its rows and events), its gate, and what it draws inside the engine's
// page: its heading, scene, teacher and words.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

// The topics 2 and 5..27, the question pages among them, and the leaving
// row: each page's name, title, message heading, start, gate and paging.
// Each page names the picture sets it draws, and the pictures of them.
std::vector<PageRow> pageTable();

// The rows and events of a state's page.
NarratedScript topicScript(int32_t state);

// A page's parts in the engine's order: its heading and where its title
// rule goes, its scene, its teacher, its words (the balloon, then the
// quiz's boxes, buttons and questions).
void adjustPageChrome(const PageRow& page, int32_t frame, PageChrome& chrome);
void drawPageScene(const PageRow& page, int32_t frame);
void drawPageTeacher(const PageRow& page, int32_t frame);
void drawPageWords(const PageRow& page, int32_t frame);

// The balloon a page shows on a frame, by the verdict of the quiz just
// answered where the rows divide on it; width 0 for none.
BalloonCue balloonAt(const PageRow& page, int32_t frame);

// The frames where the script moves on to another topic.
inline constexpr int32_t kWelcomeEnd = 3338;
inline constexpr int32_t kLessonEnd = 55445;
// A quiz question starts again at frame 1 after this frame while unanswered.
inline constexpr int32_t kQuestionRepeatAfter = 1120;

}  // namespace vm::inside_our_methods
