#include "app/dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/failure_screen.h"
#include "screens/loading_screen.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "screens/lesson_loader.h"
#include "screens/information_screens.h"
#include "screens/lesson_menu.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "support/temp_folder.h"
#include "screens/installation_screen.h"
#include "app/program_reset.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"

namespace {

// Which handler set each screen number reaches. Screens whose units are not
// built yet have none; numbers that share another screen's handlers name it.
struct DispatchRow {
    int first, last;
    const char* handlerSet;  // "none", or the name of the set
};

constexpr DispatchRow kDispatchTable[] = {
    {0, 0, "loading"},
    {1, 1, "failure"},
    {2, 2, "installation"},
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
    {21, 140, "none"},
    {141, 141, "statistics pages"},
    {142, 142, "statistics overview"},
    {143, 143, "timeline statistics"},
    {144, 146, "none"},
    {147, 147, "quit"},
    {148, 400, "none"},
};

// Each named set with its six routines; a set must be complete and its own.
struct HandlerSet {
    const char* name;
    vm::ScreenHandlers handlers;
};

const HandlerSet kHandlerSets[] = {
    {"loading",
     {vm::loading_screen::runLoadingScreen, vm::loading_screen::loadingScreenKeyboard,
      vm::loading_screen::loadingScreenSpecialKey, vm::loading_screen::loadingScreenMouse,
      vm::loading_screen::loadingScreenMotion, vm::loading_screen::loadingScreenPassiveMotion}},
    {"failure",
     {vm::failure_screen::drawFailureScreen, vm::failure_screen::failureScreenKeyboard,
      vm::failure_screen::failureScreenSpecialKey, vm::failure_screen::failureScreenMouse,
      vm::failure_screen::failureScreenMotion, vm::failure_screen::failureScreenPassiveMotion}},
    {"installation",
     {vm::installation_screen::drawInstallationScreen, vm::installation_screen::installationKeyboard,
      vm::installation_screen::installationSpecialKey, vm::installation_screen::installationMouse,
      vm::installation_screen::installationMotion, vm::installation_screen::installationPassiveMotion}},
    {"user selection",
     {vm::user_screen::drawUserScreen, vm::user_screen::userScreenKeyboard, vm::user_screen::userScreenSpecialKey,
      vm::user_screen::userScreenMouse, vm::user_screen::userScreenMotion, vm::user_screen::userScreenPassiveMotion}},
    {"about box",
     {vm::about_box::drawAboutBox, vm::about_box::aboutBoxKeyboard, vm::about_box::aboutBoxSpecialKey,
      vm::about_box::aboutBoxMouse, vm::about_box::aboutBoxMotion, vm::about_box::aboutBoxPassiveMotion}},
    {"lesson menu",
     {vm::lesson_menu::drawLessonMenu, vm::lesson_menu::lessonMenuKeyboard, vm::lesson_menu::lessonMenuSpecialKey,
      vm::lesson_menu::lessonMenuMouse, vm::lesson_menu::lessonMenuMotion, vm::lesson_menu::lessonMenuPassiveMotion}},
    {"lesson loader", {vm::loadLesson, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"lesson overview",
     {vm::lesson_overview::drawLessonOverview, vm::lesson_overview::lessonOverviewKeyboard,
      vm::lesson_overview::lessonOverviewSpecialKey, vm::lesson_overview::lessonOverviewMouse,
      vm::lesson_overview::lessonOverviewMotion, vm::lesson_overview::lessonOverviewPassiveMotion}},
    {"song information",
     {vm::song_information::drawSongInformation, vm::song_information::songInformationKeyboard,
      vm::song_information::songInformationSpecialKey, vm::song_information::songInformationMouse,
      vm::song_information::songInformationMotion, vm::song_information::songInformationPassiveMotion}},
    {"song sample",
     {vm::song_sample::drawSongSample, vm::song_sample::songSampleKeyboard, vm::song_sample::songSampleSpecialKey,
      vm::song_sample::songSampleMouse, vm::song_sample::songSampleMotion,
      vm::song_sample::songSamplePassiveMotion}},
    {"statistics pages",
     {vm::statistics_pages::drawStatisticsPages, vm::statistics_pages::statisticsPagesKeyboard,
      vm::statistics_pages::statisticsPagesSpecialKey, vm::statistics_pages::statisticsPagesMouse,
      vm::statistics_pages::statisticsPagesMotion, vm::statistics_pages::statisticsPagesPassiveMotion}},
    {"statistics overview",
     {vm::statistics_overview::drawStatisticsOverview, vm::statistics_overview::statisticsOverviewKeyboard,
      vm::statistics_overview::statisticsOverviewSpecialKey, vm::statistics_overview::statisticsOverviewMouse,
      vm::statistics_overview::statisticsOverviewMotion, vm::statistics_overview::statisticsOverviewPassiveMotion}},
    {"timeline statistics",
     {vm::timeline_statistics::drawTimelineStatistics, vm::timeline_statistics::timelineStatisticsKeyboard,
      vm::timeline_statistics::timelineStatisticsSpecialKey, vm::timeline_statistics::timelineStatisticsMouse,
      vm::timeline_statistics::timelineStatisticsMotion, vm::timeline_statistics::timelineStatisticsPassiveMotion}},
    {"quit", {vm::quitProgramDisplay, nullptr, nullptr, nullptr, nullptr, nullptr}},
};

bool sameHandlers(const vm::ScreenHandlers& a, const vm::ScreenHandlers& b) {
    return a.display == b.display && a.keyboard == b.keyboard && a.specialKey == b.specialKey &&
           a.mouse == b.mouse && a.motion == b.motion && a.passiveMotion == b.passiveMotion;
}

std::string handlerSetName(int screen) {
    const vm::ScreenHandlers* h = vm::screenHandlers(screen);
    if (!h) return "none";
    for (const HandlerSet& set : kHandlerSets)
        if (sameHandlers(*h, set.handlers)) return set.name;
    return "unknown set of screen " + std::to_string(screen);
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
