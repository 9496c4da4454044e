// What the engine draws around a page's own scene, in one order for every
// lesson and every page kind, so that words come last and nothing a user
// must read is covered:
//   1. the window cleared (unless the scene paints all of it, a song screen);
//   2. the heading (its text and the olive rule under it), the magenta rule
//      over the message strip and the navigation legend;
//   3. the page's scene (the lesson's hook);
//   4. the teacher;
//   5. the words: the scene's own words it queued (scene_words.h), then
//      the balloons and labels (the lesson's words hook, or the frame's
//      script row's balloon);
//   6. the message area, the page's own buttons, the navigation buttons and
//      a list left open.
// The chrome of a page is worked out first as a plain record (testable
// without a window): from the page row, then the lesson's adjustments for
// the frame (a heading that names the state, a message that changes).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"

namespace vm {

struct Lesson;
struct PageRow;

struct HeadingShown {
    ShortText text;
    int32_t x = 20;          // the text's left edge at y 702
    int32_t ruleLeft = 15;   // the olive rule at y 697
    int32_t ruleRight = 1116;
    bool rule = true;  // the olive rule under it
};

enum class MessageAreaKind : uint8_t {
    none,
    lesson,     // the shorter area of the lessons
    narration,  // the narrated lessons' longer area
};

struct PageChrome {
    bool clearsWindow = true;  // false: the lesson's backdrop paints the whole window first (a song screen)
    std::optional<HeadingShown> heading;
    bool titleRule = true;              // the magenta rule over the message strip
    bool titleRuleAfterScene = false;   // drawn after the scene (pages that draw over its place)
    std::optional<LegendQuit> legend = LegendQuit::introduction;
    LegendPlace legendPlace = kLegendPlace;
    bool legendAfterScene = false;      // the legend over a song screen
    bool exerciseNavigation = false;    // an exercise screen's box in place of the legend
    MessageAreaKind area = MessageAreaKind::narration;
    int32_t messagePicture = 0;
    ShortText messageTitle;
    std::span<const int32_t> buttons;  // the lesson's buttons the page shows besides the navigation buttons
    bool messageAreaAfterButtons = false;
    bool openList = false;              // a list left open stays in front of what the page shows
};

// The chrome a page row gives (its title, or "Introduction: " and the
// state's name; its message area; its legend and buttons).
PageChrome chromeOfPage(const Lesson& lesson, const PageRow& page);
// The chrome of a frame: the page's, as the lesson adjusts it for the frame.
PageChrome chromeOfFrame(const Lesson& lesson, const PageRow& page, int32_t frame);

// Draws a page's frame in the engine's order (no swap).
void drawPage(const Lesson& lesson, const PageRow& page, int32_t frame);

// The two halves of that order around a scene, for a page that draws its
// scene in the course of its frame's work, where the frame's figures are
// at hand (an exercise screen played inside the lesson).
void drawChromeUnderScene(const Lesson& lesson, const PageChrome& chrome, const PageRow& page, int32_t frame);
void drawChromeOverScene(const Lesson& lesson, const PageChrome& chrome);

// The page row of the lesson's current state; none for a state outside its
// page table.
const PageRow* currentPageRow(const Lesson& lesson);

// Such a page whole: the page of the lesson's current state, its chrome
// under the screen, the screen the lesson draws, its chrome over it. The
// chrome is one the lesson states for the screen, or (without one) the page
// row's chrome for the frame. Nothing is drawn outside the page table.
template <class Screen>
void drawPageAround(const Lesson& lesson, const PageChrome& chrome, int32_t frame, Screen screen) {
    const PageRow* page = currentPageRow(lesson);
    if (!page) return;
    drawChromeUnderScene(lesson, chrome, *page, frame);
    screen();
    drawChromeOverScene(lesson, chrome);
}
template <class Screen>
void drawPageAround(const Lesson& lesson, int32_t frame, Screen screen) {
    const PageRow* page = currentPageRow(lesson);
    if (!page) return;
    drawPageAround(lesson, chromeOfFrame(lesson, *page, frame), frame, screen);
}

// The parts of the chrome, for the preparation's loading screen and tests.
void clearPageWindow();
void drawHeadingShown(const HeadingShown& heading);
void drawMessageAreaOf(const PageChrome& chrome);

}  // namespace vm
