#include "app/registry.h"

#include <algorithm>
#include <array>

#include "core/ids.h"
#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/singing/singing_lesson.h"
#include "exercises/singing/replay_options.h"
#include "exercises/singing/replay_screen.h"
#include "exercises/recognition/triad_quality.h"
#include "lessons/narrated_lessons.h"
#include "screens/failure_screen.h"
#include "screens/information_screens.h"
#include "screens/installation_screen.h"
#include "screens/lesson_loader.h"
#include "screens/lesson_menu.h"
#include "screens/lesson_overview.h"
#include "screens/loading_screen.h"
#include "screens/score_overview.h"
#include "screens/user_screen.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"

namespace vm {

namespace {

constexpr SetUpMoment kAtStart = SetUpMoment::programStart;
constexpr SetUpMoment kWhileLoading = SetUpMoment::installationStep;
constexpr SetUpMoment kAfterLoading = SetUpMoment::loadingDone;

// The screens of everything but the narrated lessons, whose rows follow
// from their list (lessons/narrated_lessons.h).
constexpr ScreenRow kOtherScreens[] = {
    {loadingScreen, loadingScreen, "loading", &loading_screen::unit, nullptr, SpecialKeys::taken,
     loading_screen::createLoadingScreenWidgets, kAtStart, SampleUse::none},
    {failureScreen, failureScreen, "start-up failure", &failure_screen::unit, nullptr, SpecialKeys::ignored,
     failure_screen::createFailureScreenWidgets, kAtStart, SampleUse::none},
    {installationScreen, installationScreen, "first-time installation", &installation_screen::unit, nullptr,
     SpecialKeys::taken, installation_screen::createInstallationWidgets, kWhileLoading, SampleUse::none},
    {userScreen, userScreen, "user selection", &user_screen::unit, nullptr, SpecialKeys::taken,
     user_screen::createUserScreenWidgets, kAfterLoading, SampleUse::none},
    {aboutBoxScreen, aboutBoxScreen, "about box", &about_box::unit, nullptr, SpecialKeys::taken,
     about_box::createAboutBoxWidgets, kAfterLoading, SampleUse::none},
    {lessonMenuScreen, lessonMenuScreen, "lesson menu", &lesson_menu::unit, nullptr, SpecialKeys::taken, nullptr,
     kAfterLoading, SampleUse::none},
    // The loader plays nothing and lasts a frame: the samples of an exercise
    // decode on the worker behind it and the overview after it, instead of
    // holding the click's frame for a second.
    {lessonLoaderScreen, lessonLoaderScreen, "lesson loader", nullptr, loadLesson, SpecialKeys::taken, nullptr,
     kAfterLoading, SampleUse::ahead, true},
    {singOptionsScreen, singOptionsScreen, "sing-the-note options", &sing_the_note_options::screen.unit},
    {noteOptionsScreen, noteOptionsScreen, "note-recognition options", &note_recognition_options::screen.unit},
    {intervalOptionsScreen, intervalOptionsScreen, "interval-recognition options",
     &interval_recognition_options::screen.unit},
    {lessonOverviewScreen, lessonOverviewScreen, "lesson overview", &lesson_overview::unit, nullptr,
     SpecialKeys::taken, lesson_overview::createLessonOverviewWidgets, kAfterLoading, SampleUse::ahead, true},
    {songInformationScreen, songInformationScreen, "song information", &song_information::unit, nullptr,
     SpecialKeys::taken, song_information::createSongInformationWidgets, kAfterLoading, SampleUse::ahead},
    {songSampleScreen, songSampleScreen, "song sample", &song_sample::unit, nullptr, SpecialKeys::taken,
     song_sample::createSongSampleWidgets, kAfterLoading, SampleUse::ahead},
    // 21 runs the singing lessons' unit too, without its special keys.
    {21, 21, "singing lesson (21)", &singing_lesson::unit, nullptr, SpecialKeys::ignored},
    {firstSingLessonScreen, lastSingLessonScreen, "singing lesson", &singing_lesson::unit},
    {firstNoteRecognitionScreen, lastNoteRecognitionScreen, "pitch identification", &pitch_identification::unit},
    // 96 and 97, the numbers lessons 77 and 78 would give an exercise screen,
    // show the interval-recognition options.
    {96, 97, "interval-recognition options (spare)",
     &interval_recognition_options::screen.unit},
    {firstIntervalRecognitionScreen, lastIntervalRecognitionScreen, "interval identification",
     &interval_identification::unit},
    {triadQualityScreen, triadQualityScreen, "triad quality", &triad_quality::unit},
    {spareLessonOptionsScreen, spareLessonOptionsScreen, "interval-recognition options (lesson 103)",
     &interval_recognition_options::screen.unit},
    {statisticsPagesScreen, statisticsPagesScreen, "statistics pages", &statistics_pages::unit, nullptr,
     SpecialKeys::taken, statistics_pages::createStatisticsPagesWidgets, kAfterLoading, SampleUse::ahead},
    {statisticsOverviewScreen, statisticsOverviewScreen, "statistics overview", &statistics_overview::unit, nullptr,
     SpecialKeys::taken, statistics_overview::createStatisticsOverviewWidgets, kAfterLoading, SampleUse::ahead},
    {timelineStatisticsScreen, timelineStatisticsScreen, "timeline statistics", &timeline_statistics::unit, nullptr,
     SpecialKeys::taken, timeline_statistics::createTimelineStatisticsWidgets, kAfterLoading, SampleUse::ahead},
    {scoreOverviewScreen, scoreOverviewScreen, "score overview", &score_overview::unit, nullptr, SpecialKeys::taken,
     score_overview::setUpScoreOverview},
    {replayOptionsScreen, replayOptionsScreen, "replay options", &replay_options::screen.unit},
    {replayScreen, replayScreen, "replay", &replay_screen::unit},
    {quitProgram, quitProgram, "quit", nullptr, quitProgramDisplay, SpecialKeys::taken, nullptr, kAfterLoading,
     SampleUse::none},
};

// Every row in screen-number order: the other screens with one row per
// narrated lesson.
constexpr auto kScreens = [] {
    std::array<ScreenRow, std::size(kOtherScreens) + kNarratedLessonParts.size()> rows{};
    std::size_t n = 0;
    for (const ScreenRow& row : kOtherScreens) rows[n++] = row;
    for (const NarratedLesson& lesson : kNarratedLessonParts)
        rows[n++] = {screenOf(lesson), screenOf(lesson), lesson.name, &lesson.lesson->unit, nullptr,
                     SpecialKeys::taken, lesson.createButtons, SetUpMoment::loadingDone, SampleUse::onCue};
    std::sort(rows.begin(), rows.end(), [](const ScreenRow& a, const ScreenRow& b) { return a.first < b.first; });
    return rows;
}();

// The row index of every screen number, -1 for none; made at compile time,
// which refuses a number outside 0..147 or named by two rows.
constexpr std::array<int8_t, kScreenCount> kRowOfScreen = [] {
    std::array<int8_t, kScreenCount> rows{};
    rows.fill(-1);
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        for (int32_t screen = kScreens[i].first; screen <= kScreens[i].last; ++screen) {
            int8_t& row = rows.at(static_cast<std::size_t>(screen));
            if (row != -1) throw "two rows name one screen";
            row = static_cast<int8_t>(i);
        }
    }
    return rows;
}();

}  // namespace

std::span<const ScreenRow> screenRegistry() { return kScreens; }

const ScreenRow* findScreenRow(int32_t screen) {
    if (screen < 0 || screen >= kScreenCount) return nullptr;
    const int8_t row = kRowOfScreen[static_cast<std::size_t>(screen)];
    return row < 0 ? nullptr : &kScreens[static_cast<std::size_t>(row)];
}

SampleUse sampleUseNow(const ScreenRow& row) {
    if (row.noneForNarratedLesson && isNarratedLesson(session.currentLesson)) return SampleUse::none;
    return row.samples;
}

SampleUse sampleUseOf(int32_t screen) {
    const ScreenRow* row = findScreenRow(screen);
    return row ? sampleUseNow(*row) : SampleUse::none;
}

void runScreenSetUps(SetUpMoment moment) {
    for (const ScreenRow& row : kScreens)
        if (row.setUp && row.setUpAt == moment) row.setUp();
}

void quitProgramDisplay() {
    closeDebugLog();
    stopProgram(0, 0);
}

}  // namespace vm
