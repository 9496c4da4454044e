// Every lesson's row of default exercise settings. The option screens copy a
// row into the current exercise options when they are set up; the lesson
// loader compares lesson 1's tempo with its song and writes the pitch
// tolerance of the rows of lessons 3..26 again.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

struct LessonSettings {
    int32_t referenceNoteMode = 0;
    int32_t assistanceVoice = 0;
    int32_t reservedNumber = 0;  // read by nothing
    uint8_t rhythmKick = 0;
    uint8_t blindExercise = 0;
    uint8_t reservedFlag = 0;    // read by nothing
    uint8_t repeatUntilAccepted = 0;
    int32_t countOffMode = 0;
    int32_t tempo = 0;
    int32_t transposition = 0;
    int32_t PitchSensitivity = 0;
    int32_t BeatAccuracy = 0;
    uint8_t showPitchProgression = 0;
    uint8_t showPitchWithAmplitude = 0;
    uint8_t showAmplitudeProgression = 0;
    uint8_t onBeatHints = 0;
    uint8_t countingHints = 0;
    uint8_t showScope = 0;
    uint8_t showTeacher = 0;
    int32_t songPartVoice = 0;
    int32_t reservedVoice = 0;   // read by nothing
    int32_t beatClicks = 0;
    uint8_t playAccompaniment = 0;
};

// Rows 1..103 by lesson number; row 0 is not used.
using LessonSettingsTable = std::array<LessonSettings, 104>;

// The rows as the program ships them.
LessonSettingsTable makeLessonSettingsTable();

// The table itself: constant data but for the pitch tolerance of lessons
// 3..26, which the lesson loader stores again on every load of such a lesson.
extern LessonSettingsTable lessonSettingsTable;

// The set-ups that copy a row into the current exercise options, each its
// own subset of the fields (see copyLessonSettings).
enum class LessonCopy : int32_t { singTheNote, recognition, replay };

// The last lesson whose row the copy accepts: 103 for the sing-the-note
// copy, 102 for the others.
int32_t lastLessonOfCopy(LessonCopy copy);

// Copies row `lesson`'s share of the copy into the current options and
// applies the copy's fixed values; false, changing nothing, for a lesson the
// copy does not accept (0, or above its last lesson).
//   sing-the-note, lessons 1, 2: assistanceVoice, countOffMode, tempo,
//     PitchSensitivity, showPitchProgression, showScope, songPartVoice,
//     beatClicks; lessons 3 on: the same without tempo, with
//     playAccompaniment.
//   recognition: assistanceVoice, countOffMode, PitchSensitivity,
//     songPartVoice, beatClicks, and tempo for lessons 1, 2.
//   replay: referenceNoteMode, assistanceVoice, rhythmKick, blindExercise,
//     repeatUntilAccepted, PitchSensitivity, BeatAccuracy, the seven display
//     flags, and countOffMode and transposition from lesson 3 on (countOffMode
//     0 for lessons 1, 2); songPartVoice, playGuitarChords, beatClicks and
//     playAccompaniment 0.
bool copyLessonSettings(LessonCopy copy, int32_t lesson);

// The copy for currentLesson, as the set-ups do it: a lesson the copy does
// not accept stops the program with 7751 (option screens) or 9001 (replay).
void copyCurrentLessonSettings(LessonCopy copy);

// The pitch tolerance in cents of singing lesson L (3..68): the level
// (L - 3) div 6 of 480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7.
int32_t singingLessonTolerance(int32_t lesson);

}  // namespace vm
