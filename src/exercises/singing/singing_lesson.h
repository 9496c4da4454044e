// The learning-box singing lessons (lessons 3..68, screens 22..87): each of
// 26 exercises draws a card from the learning box, counts two beats in, then
// hears the singer block by block while the card's note is sung from memory,
// judges every block against the note, and moves the card up a compartment
// (accepted) or back to the first (rejected). The lesson's end stores the
// box and the day's result and hands over to the score overview.
//
// The screen is one template unit whose every frame is the runner's: one
// frame is one capture block while the microphone runs, and the runner alone
// decides when a frame is drawn (an event frame only serves the players).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "audio_input/block_analysis.h"
#include "exercises/singing/learning_box.h"
#include "audio_input/capture.h"
#include "exercises/singing/take_playback.h"
#include "music/song_tables.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::singing_lesson {

enum SingingLessonState : int32_t {
    chooseCard = 0,
    waitBeforeCard = 1,
    prepareCountOff = 2,
    countOff = 3,
    singPart = 4,
    listenToReference = 5,
    judgeTake = 6,
};

inline constexpr int32_t kPauseAction = 12;
inline constexpr int32_t kEndLessonAction = 14;
inline constexpr int32_t kMoveNoteAction = 15;
inline constexpr int32_t kStopUnknownState = 8015;
inline constexpr int32_t kStopBase = 8000;
// The listening part's stops, from a lesson's stop base: no reference to
// hear at its start or end, the blocks astray from the samples consumed, the
// note cursor past the song.
inline constexpr int32_t kStopListenWithoutReference = 10;
inline constexpr int32_t kStopListenBlocksAstray = 12;
inline constexpr int32_t kStopListenPastSong = 13;
inline constexpr int32_t kStopListenEndWithoutReference = 14;
inline constexpr int32_t kExercisesAfterFirst = 25;
inline constexpr int32_t kLearningBoxPointsEntry = 14;  // the points slot of the LearningBox exercise

// The part (or its reference note) played to the singer before it is sung:
// whether it has been heard, and the melody note sounded in place of the
// part's own (put back when the part has been heard).
struct ListeningPart {
    bool done = false;
    bool noteSwapped = false;
    int32_t swappedAt = 0;
    SongNote swapNote;
};

// The lesson as it runs.
struct LessonRun {
    int32_t state = chooseCard;
    int32_t stateFrames = 0;
    singing::CardChoice card;
    int32_t partIndex = 0;
    int32_t countOffBlock = -1;
    int32_t countOffBlocks = 0;
    int32_t countOffStepTime = 0;
    int32_t frozenSongTime = 0;
    int32_t singerMood = 2;       // 2 all hits so far; 1 first miss low or unvoiced; 3 high
    int32_t singerOffset = 0;
    int32_t exercisesToDo = kExercisesAfterFirst;
    singing::TakeTally tally;
    bool singPhaseStarted = false;
    bool listenPhaseStarted = false;
    bool resumeAfterListen = false;
    // Taken before a reference is played, put back when singing resumes.
    singing::SongPosition phraseStart;
    ListeningPart listening;
    bool finishRequested = false;
    bool moveNoteRequested = false;
    bool pauseRequested = false;
    bool accepted = false;
    // What capture had met when the sung part began: when it failed since
    // (the microphone went silent or was given up) the take is not judged.
    CaptureMark heardAtTakeStart;
    bool takeCutShort = false;
    singing::CardFlight flight;
    PitchTake take;
    int32_t clickCursor = 0;
    std::array<char, 16> partNoteCountText{'1', 0};
    std::array<char, 16> savedPartNoteCountText{'1', 0};
};
extern LessonRun run;
using singing::learningBox;  // shared with the options screen

extern ScreenUnit unit;
extern Widget moveNoteButton, pauseButton, stopButton;

// The learning-box category of a singing lesson (lesson 3 is category 0).
int32_t learningBoxCategory(int32_t lesson);

// Starts the lesson currentLesson: the widgets, the pictures, the user's box
// for the lesson and the trainings mode, the lesson's fixed options, and the
// lesson's own screen (lesson + 19) as the live screen. The option screen
// calls it when the user starts the exercise.
void setUpSingingLesson();
void startSingingLesson();

// One frame of the lesson (every frame of screens 21..87).
void runSingingLesson();

// One block of a take: captured, appended to the recording, analysed, and
// judged by the song engine against the note at the song clock (its result
// in blockPitchResult, the hits in the pitch-hit points). The lesson 2
// demonstration sings with the same measurement.
void takeJudgedBlock(PitchTake& take);
// The song's melody, chord and click sources stopped and the accompaniment
// paused (where the song stands is kept for a replay).
void silenceSongSources();

// ---- A listening part, shared with the lesson 2 demonstration ----
// The reference-note mode the listening runs in: modes 6 and 7 would never
// end it; they play the part's own notes and end like mode 1.
int32_t listeningMode();
// The listening's start: the sources silenced, the block under way taken and
// judged, the song position saved in `start`, capture and the accompaniment
// started, and for modes 3..5 the reference note put in place of the part's
// first note. Mode 0 has nothing to play: stop stopBase + 10.
void beginListeningPart(ListeningPart& listen, singing::SongPosition& start, PitchTake& take, int32_t partIndex,
                        int32_t stopBase);
// The clicks, the melody in the assistance voice and the chords, up to the
// audio clock.
void playListeningVoices();
// One listening block: the song clock, the note and chord cursors moved on
// and a block read (not recorded). False once the take's block limit is
// reached (the reference note put back).
bool listenOneBlock(ListeningPart& listen, int32_t stopBase);
// Whether the part has been heard; when it has, the note is put back, what
// was played since `start` is marked to sound again, the sources are
// silenced and the song position goes back to `start`.
bool listeningPartHeard(ListeningPart& listen, const singing::SongPosition& start, int32_t stopBase);
// What a take shows and accepts: outside trainings mode no pitch curve, no
// scope and the usual minimum of hits; in it the scope the user chose.
void setTakeOptions();
// The count-off's first block: capture started, the clicks from the start,
// and in trainings mode the note the count-off mode gives.
void startCountOffSound(int32_t& clickCursor);
// A take starts at the song's top: no block taken, no samples consumed, the
// cursors at the start, and the song's clicks, melody and chords started.
void startTakeAtTheTop(PitchTake& take);
// The song's clicks, melody and chords up to the audio clock.
void playSongVoices();

// ---- Worked out without a window ----
// The last count-off block: the upbeat (pickup units) or else one bar.
int32_t countOffLastBlock(double beatMs, int32_t pickupUnits, int32_t meterNumerator, int32_t meterDenominator);
// The sharp solfege name of the note's pitch class ("Do" for C).
std::string_view solfegeName(int32_t noteNumber);
// A take is accepted when its pitch hits exceed the minimum.
inline bool takeAccepted(int32_t hits, int32_t acceptMinimum) { return hits > acceptMinimum; }
// The top edge of the "Total Points" and "Exercises To Do" panels (55 px
// tall), inside the window's top edge.
inline constexpr int32_t kPanelTop = 763;

// Where the "Total Points" panel writes the points (x), and the text.
struct PanelText {
    std::array<char, 24> text{};
    int32_t x = 0;
};
PanelText pointsPanelText(int32_t points, bool trainingsMode);
// The teacher's beating picture in the count-off: 24 phases a beat.
int32_t countOffBeatPhase(double sinceCountOffMs, double beatMs);
// The natural at or below a note, as its letter on the staff.
char naturalLetterOf(int32_t noteNumber);
// The instruction of the listening state for the shown note count.
std::string_view listenText(std::string_view noteCount, int32_t referenceMode, std::span<char> room);
// The singer figure's picture for the take's first block result.
int32_t singerKindOf(int32_t firstBlockResult);
// The box picture and the singer's x of the opening animation, by frame.
int32_t waitingBoxPicture(int32_t frame);
int32_t waitingSingerX(int32_t frame);

}  // namespace vm::singing_lesson
