#include "app/dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/shared_state.h"
#include "app/stop.h"
#include "music/lesson_loader.h"
#include "screens/information_screens.h"
#include "screens/lesson_menu.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "support/temp_folder.h"

namespace {

// Which handler set each screen number reaches. Screens whose units are not
// built yet have none; numbers that share another screen's handlers name it.
struct DispatchRow {
    int first, last;
    const char* handlerSet;  // "none", or the name of the set
};

constexpr DispatchRow kDispatchTable[] = {
    {0, 2, "none"},
    {3, 3, "user selection"},
    {4, 4, "about box"},
    {5, 5, "none"},
    {6, 6, "lesson menu"},
    {7, 13, "none"},
    {14, 14, "lesson loader"},
    {15, 17, "none"},
    {18, 18, "lesson overview"},
    {19, 19, "song information"},
    {20, 20, "song sample"},
    {21, 146, "none"},
    {147, 147, "quit"},
    {148, 400, "none"},
};

std::string handlerSetName(int screen) {
    const vm::ScreenHandlers* h = vm::screenHandlers(screen);
    if (!h) return "none";
    if (h->display == vm::quitProgramDisplay) return "quit";
    if (h->display == vm::loadLesson) return "lesson loader";
    if (h->display == vm::user_screen::drawUserScreen) return "user selection";
    if (h->display == vm::about_box::drawAboutBox) return "about box";
    if (h->display == vm::lesson_menu::drawLessonMenu) return "lesson menu";
    if (h->display == vm::lesson_overview::drawLessonOverview) return "lesson overview";
    if (h->display == vm::song_information::drawSongInformation) return "song information";
    if (h->display == vm::song_sample::drawSongSample) return "song sample";
    return "screen " + std::to_string(screen);
}

TEST(ScreenDispatch, EveryScreenNumberReachesItsHandlerSet) {
    for (const DispatchRow& row : kDispatchTable)
        for (int screen = row.first; screen <= row.last; ++screen)
            EXPECT_EQ(handlerSetName(screen), row.handlerSet) << "screen " << screen;
}

TEST(ScreenDispatch, SharedAndPartialHandlerSets) {
    // The interval options handlers serve 17, 96, 97 and 140 alike.
    for (int screen : {96, 97, 140}) EXPECT_EQ(vm::screenHandlers(screen), vm::screenHandlers(17));
    // 21 reaches the singing lesson's handlers except the special key.
    const vm::ScreenHandlers* lesson = vm::screenHandlers(22);
    const vm::ScreenHandlers* alias = vm::screenHandlers(21);
    ASSERT_EQ(alias == nullptr, lesson == nullptr);
    if (alias) {
        EXPECT_EQ(alias->display, lesson->display);
        EXPECT_EQ(alias->keyboard, lesson->keyboard);
        EXPECT_EQ(alias->specialKey, nullptr);
        EXPECT_EQ(alias->mouse, lesson->mouse);
    }
    // The quit screen and the lesson loader only have a display handler.
    for (int screen : {14, 147}) {
        const vm::ScreenHandlers* h = vm::screenHandlers(screen);
        if (!h) continue;
        EXPECT_EQ(h->keyboard, nullptr);
        EXPECT_EQ(h->specialKey, nullptr);
        EXPECT_EQ(h->mouse, nullptr);
        EXPECT_EQ(h->motion, nullptr);
        EXPECT_EQ(h->passiveMotion, nullptr);
    }
}

TEST(ScreenDispatch, TheNavigationScreensTakeEveryEvent) {
    for (int screen : {3, 4, 6, 18, 19, 20}) {
        const vm::ScreenHandlers* h = vm::screenHandlers(screen);
        ASSERT_NE(h, nullptr) << "screen " << screen;
        EXPECT_TRUE(h->display && h->keyboard && h->specialKey && h->mouse && h->motion && h->passiveMotion)
            << "screen " << screen;
    }
}

TEST(ScreenDispatch, EventsForAScreenWithoutHandlersAreIgnored) {
    vm::resetSharedState();
    for (int screen : {8, 121, 139, 148, 5000, -1}) {
        vm::currentScreen = screen;
        vm::dispatchKeyboard('a', 1, 2);
        vm::dispatchSpecialKey(1, 1, 2);
        vm::dispatchMouse(0, 0, 1, 2);
        vm::dispatchMotion(1, 2);
        vm::dispatchPassiveMotion(1, 2);
        vm::displayScreen();
        EXPECT_FALSE(vm::inDisplay);
    }
}

TEST(ScreenDispatch, QuitScreenClosesTheLogAndExitsWithZero) {
    testing_support::TempFolder folder;
    std::string logPath = folder.file("debug.txt");
    EXPECT_EXIT(
        {
            vm::debugLog = std::fopen(logPath.c_str(), "wb");
            std::fputs("buffered", vm::debugLog);  // only a real close flushes it
            vm::currentScreen = vm::quitProgram;
            vm::displayScreen();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("debug.txt"), "buffered");
}

// The display re-entry guard.
int displayCalls = 0;
int nestedDisplayCalls = 0;
void nestedDisplay() { ++nestedDisplayCalls; }
constexpr vm::ScreenHandlers kNested{nestedDisplay, nullptr, nullptr, nullptr, nullptr, nullptr};
void reenteringDisplay() {
    ++displayCalls;
    vm::displayScreenWith(&kNested);
}
constexpr vm::ScreenHandlers kReentering{reenteringDisplay, nullptr, nullptr, nullptr, nullptr, nullptr};

TEST(DisplayGuard, DropsADisplayThatMeetsARunningOneUnlessNestingIsAllowed) {
    vm::resetSharedState();
    displayCalls = nestedDisplayCalls = 0;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 1);
    EXPECT_EQ(nestedDisplayCalls, 0);
    EXPECT_FALSE(vm::inDisplay);

    vm::allowNestedDisplay = true;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 2);
    EXPECT_EQ(nestedDisplayCalls, 1);
    EXPECT_FALSE(vm::inDisplay);  // the nested call clears the flag as it ends
    vm::allowNestedDisplay = false;
}

TEST(DisplayGuard, NothingRunsOnceTheWindowIsClosed) {
    vm::resetSharedState();
    displayCalls = 0;
    vm::windowClosed = true;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 0);
    vm::windowClosed = false;
}

}  // namespace
