// Screen 145, the replay options: how the last singing take is replayed and
// judged again (pitch sensitivity, beat accuracy, display layers, what plays
// along, the count-in), "Replay" to start it, "Export" to save the take as a
// WAV file, "Quit" back to the lesson menu. The score overview opens it; the
// replay comes back to it. The options chosen here stay in the current
// exercise options and are stored nowhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "exercises/options/option_frame.h"
#include "ui/widgets.h"

namespace vm::replay_options {

// Action codes of the screen.
inline constexpr int32_t kReplay = 27;
inline constexpr int32_t kQuit = 50;
inline constexpr int32_t kExport = 58;
inline constexpr int32_t kSongPartVoiceList = 28;
inline constexpr int32_t kBeatClicksList = 48;
inline constexpr int32_t kCountOffList = 55;
inline constexpr int32_t kOpenPitchSensitivity = 39;
inline constexpr int32_t kOpenBeatAccuracy = 40;

// List owners.
inline constexpr int32_t kSongPartVoiceOwner = 1;
inline constexpr int32_t kBeatClicksOwner = 2;
inline constexpr int32_t kCountOffOwner = 5;

// Input fields (the fields' styles).
inline constexpr int32_t kTempoField = 1;
inline constexpr int32_t kTranspositionField = 2;
inline constexpr int32_t kPitchSensitivityField = 3;
inline constexpr int32_t kBeatAccuracyField = 4;

inline constexpr int32_t kStopNoLessonForReplay = 9001;

// "Replay" is the option frame's Go, "Quit" its exit button, the SongPart
// Voice list its voice list.
extern OptionScreen screen;

struct Widgets {
    Widget listenButton, infoButton;           // defined for the ring, never shown
    Widget referenceNoteList, assistanceVoiceList;
    Widget rhythmKickToggle, blindExerciseToggle;
    Widget waitTillHitToggle, repeatToggle;    // shown nowhere: read only here
    Widget countOffList;
    Widget guitarChordsToggle;
    Widget beatClicksList;
    Widget accompanimentToggle;
    Widget transpositionField, tempoField;     // reached by Tab only
    Widget pitchSensitivityField, beatAccuracyField;
    std::array<Widget, 7> displayToggles;      // pitch progression .. teacher
    Widget exportButton;
};
extern Widgets widgets;

// Set by the score overview when it opens the screen: the entry then puts the
// focus on "Replay" (or starts the replay at once when the option screens are
// switched off).
// Stays loose: a hand-over from one screen to the next.
extern bool replayFromScoreOverview;

// ---- Number fields, worked out without a window ----

// A committed entry: the value taken, the text the field shows afterwards and
// the status line (empty for none).
struct FieldCommit {
    int32_t value = 0;
    std::string text;
    std::string line;
};
FieldCommit commitTempo(std::string_view text);
FieldCommit commitTransposition(std::string_view text);
FieldCommit commitPitchSensitivity(std::string_view text);
FieldCommit commitBeatAccuracy(std::string_view text);

// Whether a field takes a key while its text is `length` characters long.
bool fieldTakesKey(int32_t field, unsigned char key, int32_t length);

// The teacher option's label: the figure's name, dotted to the other labels' width.
std::string teacherLabel();

// ---- Set-up ----

// From the score overview each time it opens the screen: copies the lesson's
// settings (sound options off), defines the widgets afresh. Lesson 0 or above
// 102 stops the program (9001).
void setUpReplayOptions();

}  // namespace vm::replay_options
