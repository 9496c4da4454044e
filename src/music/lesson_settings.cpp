#include "music/lesson_settings.h"

#include "core/program_state.h"
#include "core/stop.h"
#include "music/song_options.h"
#include "music/song_tables.h"

namespace vm {

namespace {

constexpr std::array<int32_t, 11> kToleranceCents{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};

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
    if (lesson < 3 || lesson > 68) return true;
    switch (lesson) {
        case 12: case 13: case 23: case 24: case 34: case 35: case 45: case 46: case 56: case 57: case 67: case 68:
            return true;
        default:
            return false;
    }
}

}  // namespace

int32_t singingLessonTolerance(int32_t lesson) {
    if (lesson < 3 || lesson > 68) return 50;
    return kToleranceCents[static_cast<std::size_t>((lesson - 3) / 6)];
}

LessonSettingsTable makeLessonSettingsTable() {
    LessonSettingsTable table{};
    for (int32_t lesson = 1; lesson <= 103; ++lesson) {
        LessonSettings& row = table[static_cast<std::size_t>(lesson)];
        const bool narratedStart = lesson == 1 || lesson == 2;
        const bool singing = lesson >= 3 && lesson <= 68;
        row.referenceNoteMode = narratedStart || (lesson >= 69 && lesson <= 75) ? 1 : 0;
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
    if (number < 1 || number > static_cast<uint32_t>(lastLessonOfCopy(copy))) return false;
    const LessonSettings& row = lessonSettingsTable[number];
    const bool firstLessons = number <= 2;
    switch (copy) {
        case LessonCopy::singTheNote:
            assistanceVoice = row.assistanceVoice;
            countOffMode = row.countOffMode;
            if (firstLessons) tempo = row.tempo;
            PitchSensitivity = row.PitchSensitivity;
            showPitchProgression = row.showPitchProgression != 0;
            showScope = row.showScope != 0;
            songPartVoice = row.songPartVoice;
            beatClicks = row.beatClicks;
            if (!firstLessons) playAccompaniment = row.playAccompaniment != 0;
            break;
        case LessonCopy::recognition:
            assistanceVoice = row.assistanceVoice;
            countOffMode = row.countOffMode;
            if (firstLessons) tempo = row.tempo;
            PitchSensitivity = row.PitchSensitivity;
            songPartVoice = row.songPartVoice;
            beatClicks = row.beatClicks;
            break;
        case LessonCopy::replay:
            referenceNoteMode = row.referenceNoteMode;
            assistanceVoice = row.assistanceVoice;
            rhythmKick = row.rhythmKick != 0;
            blindExercise = row.blindExercise != 0;
            repeatUntilAccepted = row.repeatUntilAccepted != 0;
            PitchSensitivity = row.PitchSensitivity;
            BeatAccuracy = row.BeatAccuracy;
            showPitchProgression = row.showPitchProgression != 0;
            showPitchWithAmplitude = row.showPitchWithAmplitude != 0;
            showAmplitudeProgression = row.showAmplitudeProgression != 0;
            onBeatHints = row.onBeatHints != 0;
            countingHints = row.countingHints != 0;
            showScope = row.showScope != 0;
            showTeacher = row.showTeacher != 0;
            countOffMode = firstLessons ? 0 : row.countOffMode;
            if (!firstLessons) transposition = row.transposition;
            songPartVoice = 0;
            playGuitarChords = 0;
            beatClicks = 0;
            playAccompaniment = false;
            break;
    }
    return true;
}

void copyCurrentLessonSettings(LessonCopy copy) {
    if (!copyLessonSettings(copy, currentLesson)) stopProgram(0, copy == LessonCopy::replay ? 9001 : 7751);
}

}  // namespace vm
