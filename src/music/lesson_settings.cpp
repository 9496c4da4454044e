#include "music/lesson_settings.h"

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

}  // namespace vm
