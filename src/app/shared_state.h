// The program's shared state: the globals that the start-up sequence, the frame
// timer, the dispatcher and most screens read and write. All of it lives for the
// whole run; every value starts as given here.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <AL/alc.h>

namespace vm {

// ---- Screens -------------------------------------------------------------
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

// ---- Failure reasons shown by the start-up failure screen -----------------
enum FailureReason : int32_t {
    noFailure = 0,
    noCaptureDevice = 1,
    midiRendererMissing = 2,
};

// ---- Spine state ---------------------------------------------------------
extern std::string dataFolder;      // ends with "/"
extern std::string programFolder;   // ends with "/"
extern std::string debugLogPath;
extern ALCdevice* captureDevice;
extern int32_t captureSamplesEnum;
extern int32_t failureReason;
extern int32_t windowWidth;
extern int32_t windowHeight;
extern int32_t currentScreen;
extern bool inDisplay;
extern bool allowNestedDisplay;
extern bool windowClosed;  // set by the window's close callback

// Frame timer state (see frame_timer.h for the meaning of each).
extern int32_t frameStartTime;
extern int32_t lastTickTime;
extern bool captureRunning;
extern int32_t samplesWaiting;
extern int32_t consumedSampleCount;
extern int32_t audioClock;
extern bool resyncPending;
extern int32_t shortTickCount;
extern int32_t predictedTickTime;
extern int32_t nextTimerInterval;
extern int32_t frameCount;
extern int32_t frameGridStart;
extern bool eventFrame;
extern int32_t nextClickTime;
extern int32_t nextMelodyTime;
extern int32_t nextChordTime;
extern bool eventTimingActive;
extern int32_t eventTimingBase;

// The program's single pseudo-random generator, seeded once at start-up.
extern std::mt19937 randomGenerator;

// ---- State shared by the screens of the other subsystems ------------------
extern int32_t currentUserIndex;     // -1: no user signed in
extern int32_t currentUserNumber;
extern std::string currentUserName;
extern int32_t currentUserTessitura;
extern int32_t currentLesson;
extern double beatDurationMs;
extern double halfBeatMs;
extern double markerSpeed;
extern float pixelsPerMs;
extern int32_t clickPathCursor;
extern int32_t melodyCursor;
extern int32_t chordCursor;
extern int32_t staffHeadX;
extern int32_t staffNotesX;
extern int32_t referenceNoteMode;
extern int32_t assistanceVoice;
extern bool waitTillHit;
extern bool repeatUntilAccepted;
extern int32_t transposition;
extern int32_t PitchSensitivity;
extern int32_t BeatAccuracy;
extern bool showPitchProgression;
extern bool showPitchWithAmplitude;
extern bool showAmplitudeProgression;
extern bool onBeatHints;
extern bool countingHints;
extern bool showScope;
extern bool showTeacher;
extern int32_t songPartVoice;
extern int32_t playGuitarChords;
extern int32_t beatClicks;
extern bool playAccompaniment;
extern bool scopeChoice;
extern int32_t songTimeMs;
extern int32_t currentChordIndex;
extern int32_t judgedBlockCount;
extern int32_t drawnNoteIndex;
extern bool songHeld;
extern bool keyPrefersFlats;
extern int32_t exerciseType;
extern double exerciseValue;
extern std::string lessonProgressName;
extern int32_t lessonTextFont;  // bitmap font number of the lesson and exercise screens (2: 9 by 15)
// Whether the option screens show their options before an exercise; set and
// cleared only by the lesson menu's ShowOptions toggle, never stored.
extern bool showOptionScreens;
// Non-zero while the option screens are in trainings mode; the lesson menu
// clears it after each of its actions.
extern uint8_t trainingsMode;

// ---- Constant vocabularies -----------------------------------------------
inline constexpr int kNoteCount = 75;  // NoteNumber 0 = A1 .. 74 = B7
extern const std::array<std::string_view, kNoteCount> noteNames;
extern const std::array<double, kNoteCount> noteFrequencies;
inline constexpr std::array<std::string_view, 4> tessituraNames{"", "low", "medium", "high"};
inline constexpr std::array<std::string_view, 5> voiceNames{"mute", "flute", "male", "sinus", "female"};
inline constexpr std::array<std::string_view, 8> instrumentNames{
    "NoInstrument", "Flute", "Sinus", "Piano", "Violin", "Trumpet", "Guitar", "Solfege"};
inline constexpr std::array<std::string_view, 8> referenceNoteModeNames{
    "NoNote", "WholePart", "FirstNoteOnly", "referenceNote",
    "randomRefNote", "LastNoteOnly", "relUpRefNote", "relDownRefNote"};
inline constexpr std::array<std::string_view, 6> clickModeNames{
    "noClicks", "beatClicks", "halfbeatClicks", "quarterbeatClicks", "RhythmClick", "RhythmClickVoice"};
inline constexpr std::array<std::string_view, 5> countOffModeNames{
    "NoCountOff", "CountOffOn", "withFirstNote", "withRefNote", "withRandomNote"};

inline constexpr int kLessonCount = 103;  // LessonNumber 1..103 (0: none)
extern const std::array<std::string_view, kLessonCount + 1> lessonFolderNames;
extern const std::array<std::string, kLessonCount + 1> lessonTitles;

// Puts every variable of this unit back to its start value (tests start from it).
void resetSharedState();

}  // namespace vm
