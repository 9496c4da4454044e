// The note exercise lesson 2 lets the user do: on a working copy of the
// recognition exercise the program plays one of the chosen notes (C2, C3,
// C4, C5 and C6), the user clicks the note heard before the time runs out,
// the comparison page plays the answer and then the asked note, the
// right-answer counters of the mode in use are updated and stored at once,
// and after a short pause the next question follows; 25 questions, then the
// relative-pitch pages. The same controls serve the options page the
// teacher operates before it: the selection presets, the octave buttons and
// the three places of the answer keys.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/instructions/lesson.h"
#include "lessons/lesson_drawing.h"
#include "userdata/users_file.h"

namespace vm::instructions {

inline constexpr int32_t kQuestionsPerLesson = 25;
// The answer page's counter starts again at 1 above this frame.
inline constexpr int32_t kAnswerWrapFrame = 1120;
// The comparison page: the ding-dong, then the jump to the answer's frames.
inline constexpr int32_t kComparisonJumpFrame = 14159;
inline constexpr int32_t kAnswerFramesStart = 14200;
inline constexpr int32_t kAnswerSoundFrame = 14212;
inline constexpr int32_t kAskedNoteFrame = 14252;
inline constexpr int32_t kComparisonLastFrame = 14341;
// The pause after the comparison ends here (held while an alert shows).
inline constexpr int32_t kRehearEndFrame = 100;

// The answer keys' places: layout 0 on the options page, 1 and 2 on the
// exercise's own screen (2 right of the staff).
inline constexpr int32_t kOptionsLayout = 0;
inline constexpr int32_t kExerciseLayout = 2;
struct KeyPlace {
    int32_t xLeft = 0, yBottom = 0;
    bool operator==(const KeyPlace&) const = default;
};
KeyPlace answerKeyPlace(int32_t layout, int32_t key);

// The embedded exercise's own state besides the one the actions share.
struct GuessExercise {
    std::array<uint8_t, kNoteKeys> noteSelected{};  // by key: 1 = the note may be asked
    int32_t testNote = 27;
    int32_t correctKey = 0;     // the key framed in green as the right answer
    int32_t timeLimitMs = 0;
    int32_t exercisesToDo = kQuestionsPerLesson;
    int32_t voiceCount = 1;
    int32_t layout = kOptionsLayout;
    bool questionReady = false;  // the question's set-up has run
    bool testVoiceHighlight = false;
    bool answerVoiceHighlight = false;
    int32_t moveTo = 0;  // the topic the page's own work goes on to after the frame
};

// ---- Worked out without a window ----
using RandomBelow = int32_t (*)(int32_t n);
// The question's note from the half of the record the mode uses (the
// caller's record is not changed): up to 8 redraws while the note is learned
// (7) or switched off, then up to 1000 while it is off, then the highest
// note that is on (the last draw when all are off). In trainings mode a
// duplicate C key that is on makes its note askable.
int32_t pickRandomNote(NoteSelectionRecord record, bool trainings, RandomBelow draw);
// The answer time: four beats and a second, to the millisecond.
int32_t answerTimeLimit(double beatDurationMs);
// Where "Total Points" writes its sum: further left for 10 and 100.
int32_t scoreBoxX(int32_t sum);
// The keys of an octave's row (2..5): C..B and the row's thirteenth key.
std::array<int32_t, 13> octaveRowKeys(int32_t octave);
// The exercise's own pages (question, comparison, pause) leave only the
// exercise by Quit, on to the relative-pitch page; every other page leaves
// the lesson.
LegendQuit legendQuitOf(int32_t state);

// ---- The controls ----
void placeNoteAnswerButtons(int32_t layout);
// Both exclusion halves cleared, every key selected, the user's stored
// record read; the keys the requested half leaves out are deselected. The
// number of those.
int32_t loadGuessExerciseSelection(bool training);
// Preset 1: exactly C2, C3, C4, C5 and C6 in the mode's half; any preset
// then switches trainings mode on.
void applyGuessExercisePreset(int32_t preset);
void setOctaveIncluded(int32_t octave, bool include);
// Both faces of every key normal (true), or the second lit (false).
void setNoteButtonFaces(bool normal);
void createGuessExerciseButtons();
// The exercise's note on the flute in the four exercise voices.
void setUpNoteTone(int32_t note);

// ---- The pages (their hooks on the engine) ----
void runGuessSetUpFrame();  // one frame, nothing drawn
int32_t guessMoveOn();
void startQuestionOnce();
void runAnswerFrame();
void runComparisonFrame();
void runRehearFrame();
bool guessFrameShown();

// What the pages draw (no swap); tests record it.
struct GuessDrawing {
    void (*answer)(int32_t frame, double elapsedShare);
    void (*comparison)(int32_t frame, bool withAskedNote, double barShare);
    void (*rehear)(int32_t frame);
};
GuessDrawing realGuessDrawing();
// The answer keys: a chosen key as the widget (with its right-answer
// counter), a key left out dimmed.
void drawAnswerKeys(bool withCounters);
// The exercise's screen behind the teacher on the narrated pages.
void drawNoteRecognitionDemo(bool showMarker);

}  // namespace vm::instructions
