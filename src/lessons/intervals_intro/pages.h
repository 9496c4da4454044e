// The pages of lesson 77: its page table (each state's name, topic, paging,
// start and script; lessons/intervals_intro/page_rows.cpp) and the page
// frame every narrated page draws around its own work, planned without a
// window first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "lessons/intervals_intro/page_scene.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/narrated_frame.h"
#include "lessons/shell/page_chrome.h"

namespace vm::intervals_intro {

// The page table, a row for every state (in their order) and the leaving
// row. Its narrated pages start at their first row's frame (kAtFirstRow),
// which the lesson's copy of the table resolves.
std::span<const PageRow> pageRows();

// What a narrated frame shows: the engine's plan (heading, row, balloon,
// teacher) with this lesson's title place, the figure's step and the moving
// parts' progress.
struct IntroFrame {
    NarratedFrame base;
    PageTitle title;
    int32_t figure = 0;
    int32_t step = 0;
    double progress = 1.0;  // a moving chart step, 0..1
};
IntroFrame planFrame(int32_t state, int32_t frame);

// The page frame: heading and its rules, the row's figure, the teacher and
// his balloon, the message area and the navigation buttons (no swap).
// The engine draws the page with these: the heading of the frame's title,
// then the scene, the teacher and the words.
void adjustChrome(const PageRow& page, int32_t frame, PageChrome& chrome);
void drawScene(const PageRow& page, int32_t frame);
void drawTeacher(const PageRow& page, int32_t frame);
void drawWords(const PageRow& page, int32_t frame);

}  // namespace vm::intervals_intro
