#include "app/dispatch.h"

#include <GL/gl.h>

#include "screens/failure_screen.h"
#include "core/glut_calls.h"
#include "screens/loading_screen.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "screens/lesson_loader.h"
#include "screens/information_screens.h"
#include "screens/lesson_menu.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "screens/installation_screen.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"

namespace vm {

namespace {

constexpr ScreenHandlers kLoadingHandlers{
    loading_screen::runLoadingScreen,    loading_screen::loadingScreenKeyboard,
    loading_screen::loadingScreenSpecialKey, loading_screen::loadingScreenMouse,
    loading_screen::loadingScreenMotion, loading_screen::loadingScreenPassiveMotion};
constexpr ScreenHandlers kFailureHandlers{
    failure_screen::drawFailureScreen,   failure_screen::failureScreenKeyboard,
    failure_screen::failureScreenSpecialKey, failure_screen::failureScreenMouse,
    failure_screen::failureScreenMotion, failure_screen::failureScreenPassiveMotion};
constexpr ScreenHandlers kInstallationHandlers{
    installation_screen::drawInstallationScreen,  installation_screen::installationKeyboard,
    installation_screen::installationSpecialKey,  installation_screen::installationMouse,
    installation_screen::installationMotion,      installation_screen::installationPassiveMotion};
constexpr ScreenHandlers kQuitHandlers{quitProgramDisplay, nullptr, nullptr, nullptr, nullptr, nullptr};
constexpr ScreenHandlers kUserScreenHandlers{
    user_screen::drawUserScreen,  user_screen::userScreenKeyboard,   user_screen::userScreenSpecialKey,
    user_screen::userScreenMouse, user_screen::userScreenMotion, user_screen::userScreenPassiveMotion};
constexpr ScreenHandlers kAboutBoxHandlers{
    about_box::drawAboutBox,  about_box::aboutBoxKeyboard, about_box::aboutBoxSpecialKey,
    about_box::aboutBoxMouse, about_box::aboutBoxMotion,   about_box::aboutBoxPassiveMotion};
constexpr ScreenHandlers kLessonMenuHandlers{
    lesson_menu::drawLessonMenu,  lesson_menu::lessonMenuKeyboard, lesson_menu::lessonMenuSpecialKey,
    lesson_menu::lessonMenuMouse, lesson_menu::lessonMenuMotion,   lesson_menu::lessonMenuPassiveMotion};
constexpr ScreenHandlers kLessonOverviewHandlers{
    lesson_overview::drawLessonOverview,  lesson_overview::lessonOverviewKeyboard,
    lesson_overview::lessonOverviewSpecialKey, lesson_overview::lessonOverviewMouse,
    lesson_overview::lessonOverviewMotion, lesson_overview::lessonOverviewPassiveMotion};
constexpr ScreenHandlers kSongInformationHandlers{
    song_information::drawSongInformation,   song_information::songInformationKeyboard,
    song_information::songInformationSpecialKey, song_information::songInformationMouse,
    song_information::songInformationMotion, song_information::songInformationPassiveMotion};
constexpr ScreenHandlers kSongSampleHandlers{
    song_sample::drawSongSample,  song_sample::songSampleKeyboard, song_sample::songSampleSpecialKey,
    song_sample::songSampleMouse, song_sample::songSampleMotion,   song_sample::songSamplePassiveMotion};
constexpr ScreenHandlers kStatisticsPagesHandlers{
    statistics_pages::drawStatisticsPages,   statistics_pages::statisticsPagesKeyboard,
    statistics_pages::statisticsPagesSpecialKey, statistics_pages::statisticsPagesMouse,
    statistics_pages::statisticsPagesMotion, statistics_pages::statisticsPagesPassiveMotion};
constexpr ScreenHandlers kStatisticsOverviewHandlers{
    statistics_overview::drawStatisticsOverview,   statistics_overview::statisticsOverviewKeyboard,
    statistics_overview::statisticsOverviewSpecialKey, statistics_overview::statisticsOverviewMouse,
    statistics_overview::statisticsOverviewMotion, statistics_overview::statisticsOverviewPassiveMotion};
constexpr ScreenHandlers kTimelineStatisticsHandlers{
    timeline_statistics::drawTimelineStatistics,   timeline_statistics::timelineStatisticsKeyboard,
    timeline_statistics::timelineStatisticsSpecialKey, timeline_statistics::timelineStatisticsMouse,
    timeline_statistics::timelineStatisticsMotion, timeline_statistics::timelineStatisticsPassiveMotion};
constexpr ScreenHandlers kLessonLoaderHandlers{loadLesson, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

void quitProgramDisplay() {
    closeDebugLog();
    stopProgram(0, 0);
}

const ScreenHandlers* screenHandlers(int32_t screen) {
    switch (screen) {
        case userScreen:
            return &kUserScreenHandlers;
        case aboutBoxScreen:
            return &kAboutBoxHandlers;
        case lessonMenuScreen:
            return &kLessonMenuHandlers;
        case lessonOverviewScreen:
            return &kLessonOverviewHandlers;
        case songInformationScreen:
            return &kSongInformationHandlers;
        case songSampleScreen:
            return &kSongSampleHandlers;
        case statisticsPagesScreen:
            return &kStatisticsPagesHandlers;
        case statisticsOverviewScreen:
            return &kStatisticsOverviewHandlers;
        case timelineStatisticsScreen:
            return &kTimelineStatisticsHandlers;
        case loadingScreen:
            return &kLoadingHandlers;
        case failureScreen:
            return &kFailureHandlers;
        case installationScreen:
            return &kInstallationHandlers;
        case lessonLoaderScreen:
            return &kLessonLoaderHandlers;
        case quitProgram:
            return &kQuitHandlers;
        default:
            return nullptr;
    }
}

void displayScreenWith(const ScreenHandlers* handlers) {
    if (windowClosed) return;
    // A display that meets a running one (a modal dialog's own event loop) is
    // dropped unless the running screen asked for nested displays.
    if (inDisplay && !allowNestedDisplay) return;
    inDisplay = true;
    glClear(GL_DEPTH_BUFFER_BIT);
    if (handlers && handlers->display) handlers->display();
    inDisplay = false;
}

void displayScreen() { displayScreenWith(screenHandlers(currentScreen)); }

void dispatchKeyboard(unsigned char key, int x, int y) {
    if (windowClosed) return;
    if (const ScreenHandlers* h = screenHandlers(currentScreen); h && h->keyboard) h->keyboard(key, x, y);
}

void dispatchSpecialKey(int key, int x, int y) {
    if (windowClosed) return;
    if (const ScreenHandlers* h = screenHandlers(currentScreen); h && h->specialKey) h->specialKey(key, x, y);
}

void dispatchMouse(int button, int state, int x, int y) {
    if (windowClosed) return;
    if (const ScreenHandlers* h = screenHandlers(currentScreen); h && h->mouse) h->mouse(button, state, x, y);
}

void dispatchMotion(int x, int y) {
    if (windowClosed) return;
    if (const ScreenHandlers* h = screenHandlers(currentScreen); h && h->motion) h->motion(x, y);
}

void dispatchPassiveMotion(int x, int y) {
    if (windowClosed) return;
    if (const ScreenHandlers* h = screenHandlers(currentScreen); h && h->passiveMotion) h->passiveMotion(x, y);
}

void ignoreEntry(int) {}

void reshapeWindow(int width, int height) {
    if (windowClosed) return;
    windowWidth = width;
    windowHeight = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, 0, 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    callGlutPostRedisplay();
}

void setupProjection() {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowWidth, 0, windowHeight, 0, 16);
    glMatrixMode(GL_MODELVIEW);
}

void noteWindowClosed() { windowClosed = true; }

}  // namespace vm
