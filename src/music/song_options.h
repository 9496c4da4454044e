// The current exercise's options (copied from the lesson's settings row when
// an option screen is set up, then changed by the user) and the position of
// the song being performed, read by the song engine and the exercises.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

// ---- Timing and layout of the song screen ----
struct SongTiming {
    double beatDurationMs = 1050.0;
    double halfBeatMs = 0;
    double markerSpeed = 0;
    float pixelsPerMs = 0;
    int32_t staffHeadX = 185;
    int32_t staffNotesX = 245;
};
extern SongTiming songTiming;

// ---- Exercise options ----
// Each option screen's set-up copies part of the lesson's settings row into
// these (music/lesson_settings.h); the rest keep what earlier screens left.
struct SongOptions {
    int32_t referenceNoteMode = 0;
    int32_t assistanceVoice = 1;
    bool waitTillHit = false;
    bool repeatUntilAccepted = false;
    int32_t transposition = 0;
    int32_t PitchSensitivity = 50;
    int32_t BeatAccuracy = 12;
    bool showPitchProgression = true;
    bool showPitchWithAmplitude = true;
    bool showAmplitudeProgression = true;
    bool onBeatHints = true;
    bool countingHints = true;
    bool showScope = true;
    bool showTeacher = true;
    int32_t songPartVoice = 1;
    int32_t playGuitarChords = 0;
    int32_t beatClicks = 3;
    bool playAccompaniment = true;
    // A blind exercise shows the staff without its notes.
    bool blindExercise = false;
    bool scopeChoice = true;
    bool rhythmKick = false;
    int32_t countOffMode = 0;
    int32_t lessonClickMode = 0;        // stays 0 for the whole run
    int32_t AcceptMinimum = 0;          // a sung note counts when its pitch hits exceed it
    int32_t randomPickFromAllBins = 0;
    bool shortPause = false;
    int32_t ExerciseTimeLimit = 5000;   // answer time limit of the recognition exercises, ms
    int32_t optionsTempoEntry = 0;      // the tempo typed on an option screen
    // Whether the option screens show their options before an exercise; set and
    // cleared only by the lesson menu's ShowOptions toggle, never stored.
    bool showOptionScreens = false;
    // Non-zero while the option screens are in trainings mode; the lesson menu
    // clears it after each of its actions.
    uint8_t trainingsMode = 0;
};
extern SongOptions songOptions;

// ---- The song being performed ----
struct SongPlayhead {
    int32_t clickPathCursor = 0;
    int32_t melodyCursor = 0;
    int32_t chordCursor = 0;
    int32_t songTimeMs = 0;
    int32_t currentChordIndex = 0;
    int32_t judgedBlockCount = 0;
    int32_t drawnNoteIndex = 0;
    bool songHeld = false;
    bool keyPrefersFlats = false;
    int32_t exerciseType = 0;
    double exerciseValue = 1.0;
};
extern SongPlayhead songPlayhead;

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
