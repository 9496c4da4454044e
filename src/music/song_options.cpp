#include "music/song_options.h"

namespace vm {

double beatDurationMs = 1050.0;
double halfBeatMs = 0;
double markerSpeed = 0;
float pixelsPerMs = 0;
int32_t staffHeadX = 185;
int32_t staffNotesX = 245;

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
bool scopeChoice = true;
bool rhythmKick = false;
bool blindExercise = false;
int32_t countOffMode = 0;
int32_t lessonClickMode = 0;
int32_t AcceptMinimum = 0;
int32_t randomPickFromAllBins = 0;
bool shortPause = false;
int32_t optionsTempoEntry = 0;
bool showOptionScreens = false;
uint8_t trainingsMode = 0;
int32_t ExerciseTimeLimit = 5000;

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
std::array<int32_t, kExercisePointCount> exercisePoints{};

void resetSongOptions() {
    beatDurationMs = 1050.0;
    halfBeatMs = markerSpeed = 0;
    pixelsPerMs = 0;
    staffHeadX = 185;
    staffNotesX = 245;
    referenceNoteMode = 0;
    assistanceVoice = 1;
    waitTillHit = repeatUntilAccepted = false;
    transposition = 0;
    PitchSensitivity = 50;
    BeatAccuracy = 12;
    showPitchProgression = showPitchWithAmplitude = showAmplitudeProgression = true;
    onBeatHints = countingHints = showScope = showTeacher = true;
    songPartVoice = 1;
    playGuitarChords = 0;
    beatClicks = 3;
    playAccompaniment = scopeChoice = true;
    rhythmKick = blindExercise = shortPause = false;
    countOffMode = lessonClickMode = AcceptMinimum = randomPickFromAllBins = 0;
    optionsTempoEntry = 0;
    showOptionScreens = false;
    trainingsMode = 0;
    ExerciseTimeLimit = 5000;
    clickPathCursor = melodyCursor = chordCursor = 0;
    songTimeMs = currentChordIndex = judgedBlockCount = drawnNoteIndex = 0;
    songHeld = keyPrefersFlats = false;
    exerciseType = 0;
    exerciseValue = 1.0;
    exercisePoints = {};
}

}  // namespace vm
