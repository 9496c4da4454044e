// The program's numbers for its screens, start-up failures and lessons.
#pragma once

#include <cstdint>

namespace vm {

enum Screen : int32_t {
    loadingScreen = 0,
    failureScreen = 1,
    installationScreen = 2,
    userScreen = 3,
    aboutBoxScreen = 4,
    lessonMenuScreen = 6,
    absolutePitchIntroScreen = 9,
    instructionsLessonScreen = 10,
    intervalsIntroScreen = 11,
    intervalsInstructionsScreen = 12,
    insideOurMethodsScreen = 13,
    lessonLoaderScreen = 14,
    singOptionsScreen = 15,
    noteOptionsScreen = 16,
    intervalOptionsScreen = 17,
    lessonOverviewScreen = 18,
    songInformationScreen = 19,
    songSampleScreen = 20,
    firstSingLessonScreen = 22,    // singing lessons 3..68 are 22..87
    lastSingLessonScreen = 87,
    firstNoteRecognitionScreen = 88,  // lessons 69..76
    lastNoteRecognitionScreen = 95,
    firstIntervalRecognitionScreen = 98,  // lessons 79..100
    lastIntervalRecognitionScreen = 119,
    triadQualityScreen = 120,
    spareLessonOptionsScreen = 140,
    statisticsPagesScreen = 141,
    statisticsOverviewScreen = 142,
    timelineStatisticsScreen = 143,
    scoreOverviewScreen = 144,
    replayOptionsScreen = 145,
    replayScreen = 146,
    quitProgram = 147,
};
inline constexpr int32_t kScreenCount = 148;  // 0..147

// Why start-up shows the failure screen instead of the loading screen.
enum FailureReason : int32_t {
    noFailure = 0,
    noCaptureDevice = 1,
    midiRendererMissing = 2,
};

inline constexpr int kLessonCount = 103;  // LessonNumber 1..103 (0: none)
inline constexpr int kNoteCount = 75;     // NoteNumber 0 = A1 .. 74 = B7

}  // namespace vm
