// The current exercise's options (copied from the lesson's settings row when
// an option screen is set up, then changed by the user) and the position of
// the song being performed, read by the song engine and the exercises.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

// ---- Timing and layout of the song screen ----
extern double beatDurationMs;
extern double halfBeatMs;
extern double markerSpeed;
extern float pixelsPerMs;
extern int32_t staffHeadX;
extern int32_t staffNotesX;

// ---- Exercise options ----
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
// A blind exercise shows the staff without its notes.
extern bool blindExercise;
extern bool scopeChoice;
extern int32_t ExerciseTimeLimit;      // answer time limit of the recognition exercises, ms
// Whether the option screens show their options before an exercise; set and
// cleared only by the lesson menu's ShowOptions toggle, never stored.
extern bool showOptionScreens;
// Non-zero while the option screens are in trainings mode; the lesson menu
// clears it after each of its actions.
extern uint8_t trainingsMode;

// ---- The song being performed ----
extern int32_t clickPathCursor;
extern int32_t melodyCursor;
extern int32_t chordCursor;
extern int32_t songTimeMs;
extern int32_t currentChordIndex;
extern int32_t judgedBlockCount;
extern int32_t drawnNoteIndex;
extern bool songHeld;
extern bool keyPrefersFlats;
extern int32_t exerciseType;
extern double exerciseValue;

// ---- Points of the exercise being performed ----
// Entry 0 pitch-hit blocks, 1 On Beat points, 2 notes sung correctly, 3
// loudness points; entries 4..16 the points of exercise types 9..21 (entry =
// type - 5). The engines add to them, the score overview reads them.
inline constexpr int32_t kExercisePointCount = 17;
enum ExercisePointEntry : int32_t { pitchHitPoints = 0, onBeatPoints = 1, noteOkPoints = 2, loudnessPoints = 3 };
extern std::array<int32_t, kExercisePointCount> exercisePoints;

// Puts every variable of this unit back to its start value.
void resetSongOptions();

}  // namespace vm
