/*
 * Builds the default settings of each lesson and hands parts of a row to the current exercise
 * options. makeLessonSettingsTable fills the shared lessonSettingsTable during start-up, and
 * copyLessonSettings later writes from it into songOptions and tempo. Which fields move depends on
 * the kind of copy and on whether the lesson is one of the first two. Fields a copy leaves out
 * keep their current values, so the order of earlier set-ups can matter.
 */
#include "music/lesson_settings.h"

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "music/song_options.h"
#include "music/song_tables.h"

namespace vm {

namespace {

// One entry for each tolerance level, from widest to narrowest. Lesson 20 has index 17, and 17 / 6
// = 2 gives 120 cents.
constexpr std::array<int32_t, 11> kToleranceCents{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};

// The pairs lie eleven lessons apart, from 3 and 4 to 58 and 59. A true result becomes
// countOffMode 0 in the table.
bool countsInWithoutCall(int32_t lesson) {
    switch (lesson) {
        case 3: case 4: case 14: case 15: case 25: case 26: case 36: case 37: case 47: case 48: case 58: case 59:
            return true;
        default:
            return false;
    }
}

// Singing lessons that plot the sung pitch by default (the last two of each
// tolerance's six, from the second tolerance on).
bool plotsPitch(int32_t lesson) {
    // Lessons outside the singing range plot the pitch by default; only singing lessons are picked
    // out by number.
    if (!isSingingLesson(lesson)) return true;
    switch (lesson) {
        case 12: case 13: case 23: case 24: case 34: case 35: case 45: case 46: case 56: case 57: case 67: case 68:
            return true;
        default:
            return false;
    }
}

}  // namespace

int32_t singingLessonTolerance(int32_t lesson) {
    if (!isSingingLesson(lesson)) return 50;
    return kToleranceCents[static_cast<std::size_t>(singingLessonIndex(lesson) / kSingingNoteCountSteps)];
}

LessonSettingsTable makeLessonSettingsTable() {
    // Starts from zeros, so flags not assigned in the loop, such as blindExercise, beatClicks and
    // playAccompaniment, stay off. Row 0 stays all zero as well.
    LessonSettingsTable table{};
    // kLessonCount must not exceed 103, the last index of the table.
    for (int32_t lesson = 1; lesson <= kLessonCount; ++lesson) {
        LessonSettings& row = table[static_cast<std::size_t>(lesson)];
        const bool narratedStart = lesson == kAbsolutePitchLesson || lesson == kInstructionsLesson;
        const bool singing = isSingingLesson(lesson);
        row.referenceNoteMode = narratedStart || (lesson >= 69 && lesson <= 75) ? 1 : 0;
        // The narrated lessons are tested first and get 4; of the rest, singing lessons get 0 and
        // others 1.
        row.assistanceVoice = narratedStart ? 4 : singing ? 0 : 1;
        row.reservedNumber = narratedStart ? 5 : 0;
        row.rhythmKick = 1;
        row.countOffMode = countsInWithoutCall(lesson) ? 0 : 1;
        row.tempo = lesson <= 75 ? 60 : 35;
        row.transposition = 0;
        row.PitchSensitivity = singing ? singingLessonTolerance(lesson) : 50;
        row.BeatAccuracy = 12;
        row.showPitchProgression = plotsPitch(lesson) ? 1 : 0;
        row.showPitchWithAmplitude = 0;
        row.showAmplitudeProgression = 1;
        row.onBeatHints = 1;
        row.countingHints = 1;
        row.showScope = 1;
        row.showTeacher = 1;
    }
    return table;
}

LessonSettingsTable lessonSettingsTable = makeLessonSettingsTable();

int32_t lastLessonOfCopy(LessonCopy copy) { return copy == LessonCopy::singTheNote ? 103 : 102; }

bool copyLessonSettings(LessonCopy copy, int32_t lesson) {
    // The lesson is read as an unsigned number, so a negative one is refused too.
    const auto number = static_cast<uint32_t>(lesson);
    // Lesson 103 passes for singTheNote only. The test comes before any assignment, so a refused
    // lesson leaves the options as they were.
    if (number < 1 || number > static_cast<uint32_t>(lastLessonOfCopy(copy))) return false;
    // Refers to the live table, so a tolerance stored there after start-up is the one copied.
    const LessonSettings& row = lessonSettingsTable[number];
    const bool firstLessons = number <= 2;
    switch (copy) {
        case LessonCopy::singTheNote:
            songOptions.assistanceVoice = row.assistanceVoice;
            songOptions.countOffMode = row.countOffMode;
            // From lesson 3 on the current tempo is left alone; the row's tempo is not used here.
            if (firstLessons) tempo = row.tempo;
            songOptions.PitchSensitivity = row.PitchSensitivity;
            songOptions.showPitchProgression = row.showPitchProgression != 0;
            songOptions.showScope = row.showScope != 0;
            songOptions.songPartVoice = row.songPartVoice;
            songOptions.beatClicks = row.beatClicks;
            // Lessons 1 and 2 keep whatever accompaniment setting was in force.
            if (!firstLessons) songOptions.playAccompaniment = row.playAccompaniment != 0;
            break;
        case LessonCopy::recognition:
            songOptions.assistanceVoice = row.assistanceVoice;
            songOptions.countOffMode = row.countOffMode;
            if (firstLessons) tempo = row.tempo;
            songOptions.PitchSensitivity = row.PitchSensitivity;
            songOptions.songPartVoice = row.songPartVoice;
            songOptions.beatClicks = row.beatClicks;
            break;
        case LessonCopy::replay:
            songOptions.referenceNoteMode = row.referenceNoteMode;
            songOptions.assistanceVoice = row.assistanceVoice;
            songOptions.rhythmKick = row.rhythmKick != 0;
            songOptions.blindExercise = row.blindExercise != 0;
            songOptions.repeatUntilAccepted = row.repeatUntilAccepted != 0;
            songOptions.PitchSensitivity = row.PitchSensitivity;
            songOptions.BeatAccuracy = row.BeatAccuracy;
            songOptions.showPitchProgression = row.showPitchProgression != 0;
            songOptions.showPitchWithAmplitude = row.showPitchWithAmplitude != 0;
            songOptions.showAmplitudeProgression = row.showAmplitudeProgression != 0;
            songOptions.onBeatHints = row.onBeatHints != 0;
            songOptions.countingHints = row.countingHints != 0;
            songOptions.showScope = row.showScope != 0;
            songOptions.showTeacher = row.showTeacher != 0;
            songOptions.countOffMode = firstLessons ? 0 : row.countOffMode;
            // Lessons 1 and 2 keep the current transposition, although their countOffMode is
            // forced to 0 just above.
            if (!firstLessons) songOptions.transposition = row.transposition;
            // These four are fixed for a replay and ignore the row, so values left by an earlier
            // copy cannot carry over.
            songOptions.songPartVoice = 0;
            songOptions.playGuitarChords = 0;
            songOptions.beatClicks = 0;
            songOptions.playAccompaniment = false;
            break;
    }
    return true;
}

void copyCurrentLessonSettings(LessonCopy copy) {
    if (!copyLessonSettings(copy, session.currentLesson)) stopProgram(0, copy == LessonCopy::replay ? 9001 : 7751);
}

}  // namespace vm
