// What the three recognition exercises (pitch, interval, triad quality) have
// in common: the frame counter and the state steps of their runners, the
// loading of the preparation state, the entry into a question or its
// feedback, the answer counts of a note selection, and the pieces of their
// pages. Each exercise keeps its own pages, answers and texts.
#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "ui/gl_shapes.h"
#include "ui/screen_template.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::recognition {

// ---- States ----
// The states every recognition runner has; the statistics state's number is
// each exercise's own.
inline constexpr int32_t kPreparation = 0;
inline constexpr int32_t kWaitInitialisation = 1;
inline constexpr int32_t kGetExerciseAnswer = 3;
inline constexpr int32_t kExerciseFeedback = 4;
inline constexpr int32_t kLetUserRehear = 5;

inline constexpr int32_t kAnswerLimitFrame = 1120;  // the question's counter starts again from 1
inline constexpr int32_t kRehearFrames = 100;
inline constexpr double kFrameMs = kBlockPeriodMs;  // one 2048-sample block

// ---- Stops ----
// The numbers every recognition runner stops with; each exercise adds its own.
inline constexpr int32_t kStopStep = 18505;          // an entry step other than 1..3
inline constexpr int32_t kStopQuitStop = 18506;      // Quit: the accompaniment does not stop
inline constexpr int32_t kStopQuitRelease = 18507;   // Quit: its offset or buffer cannot be reset
inline constexpr int32_t kStopUnknownState = 18508;  // a state without a name
inline constexpr int32_t kStopPrepareSource = 18509;
inline constexpr int32_t kStopNarrationBuffers = 18510;
inline constexpr int32_t kStopStartSource = 18513;
inline constexpr int32_t kStopUnusedState = 18515;  // a named state the runner has no step for

// The state and its frame counter; a set counter keeps its value over the
// next advance, so the frame that set it does not count.
// The state names of the pitch and triad-quality runners.
std::string_view recognitionProgressName(int32_t state);

struct StateClock {
    int32_t lessonprogress = kPreparation;
    int32_t frameCounter = 0;
    bool frameHold = false;
};
void setFrameCounter(StateClock& clock, int32_t n);
void advanceFrameCounter(StateClock& clock);

// Which widgets the mouse reaches, by the state of an exercise's runner (a
// StateClock): the hit sets' predicates, one set per exercise. Quit is live
// in the common states and, where the exercise names one, a state of its own.
template <const auto& runner, int32_t ownQuitState = -1>
struct LiveIn {
    static bool answer() { return runner.lessonprogress == kGetExerciseAnswer; }
    static bool rehear() { return runner.lessonprogress == kLetUserRehear; }
    static bool answerOrRehear() { return answer() || rehear(); }
    static bool quit() {
        const int32_t s = runner.lessonprogress;
        return s == kPreparation || s == kGetExerciseAnswer || s == kExerciseFeedback || s == kLetUserRehear ||
               s == ownQuitState;
    }
};

// Steps 1 (the first question) and 2 (a next question, which must be made
// first) enter the answer state at frame 0, step 3 (the answer is in) the
// feedback at frame 60. False, with nothing done, for any other step.
bool enterStep(StateClock& clock, int32_t step, bool& questionReady);

// The state and counter a frame began with, which its drawing shows, and
// whether the frame ran an action instead of its state's step.
struct DrawnFrame {
    int32_t state = kPreparation;
    int32_t frame = 0;
};
// The step of each common state, in the order of their numbers, the
// statistics last.
struct StateSteps {
    void (*preparation)() = nullptr;
    void (*waitInitialisation)() = nullptr;
    void (*answer)() = nullptr;
    void (*feedback)() = nullptr;
    void (*rehear)() = nullptr;
    void (*statistics)() = nullptr;
};
struct FrameSteps {
    ScreenUnit* unit = nullptr;  // its message area follows the state drawn
    std::string_view answerTitle;
    std::string_view rehearTitle = "Rehear Answer";
    StateSteps steps;
    int32_t statisticsState = 12;
    std::string_view (*progressName)(int32_t state) = nullptr;
    int32_t lastNamedState = 15;  // states up to it without a name are unknown
    bool numberBeforeUnknown = false;  // "13unknown lessonprogress" or "unknown lessonprogress13"
    // An exercise's own states beyond the common ones: the message area it
    // shows, and its step; the step answers false for a state it does not own.
    void (*ownMessageArea)(ScreenUnit& unit, int32_t state) = nullptr;
    bool (*ownStep)(int32_t state) = nullptr;
};
// One frame of a runner: remembers what it draws and sets the message area
// for it, names the state in lessonProgressName, and, unless the frame ran an
// action, runs the state's step. An unknown or unused state stops the program.
void runStateStep(StateClock& clock, DrawnFrame& drawn, bool& actionFrame, const FrameSteps& steps);
// An entry step (1..3) of enterStep; any other stops the program.
void enterStepOrStop(StateClock& clock, int32_t step, bool& questionReady);

// True when an action comes before the loading started: it would hold the
// loading for good, so it is dropped.
bool dropEarlyAction(const StateClock& clock, ScreenUnit& unit);

// Quit: the narration and the accompaniment stop, the accompaniment's
// `released` parameter (its sample offset or its buffer) goes back to 0, the
// focus is dropped and the runner enters `state` at frame 0.
void quitToState(StateClock& clock, int32_t state, ALenum released);
// The end of a series: the runner back at "preparation" and the score
// overview next.
void leaveForScoreOverview(StateClock& clock, ScreenUnit& unit);
// The rehear pause's frame after the sequencer's tick: a finished request
// drops its highlights; at the end of the pause (while no alert holds it)
// `next` asks the next question; the pause button holds the counter.
void runRehearPause(StateClock& clock, const Widget& pause, void (*next)());

// ---- Sound ----
ALuint source(int32_t index);
void clearAlError();
// Stops the program when OpenAL reports an error; returns the error.
ALenum stopOnAlError(int32_t stop);
// The exercise voices for one frame: the shake, and the sequencer on the
// saved voice set.
void runExerciseSequencer();
// The same, after the flags of what sounds have fallen when the sequencer
// has finished its request; true when it had.
bool tickSequencer(bool& answerSounding, bool& correctSounding);
// The accompaniment stopped; an OpenAL error stops the program with `stop`.
ALenum stopAccompaniment(int32_t stop);

// The unit's sound table: entry 1 holds the answer sound.
struct AnswerSound {
    std::array<ALuint, 3> buffers{};
    bool made = false;
};

// The preparation state: frames 0, 3, 20 and 22 load, the others wait. The
// accompaniment is stopped at frame 0 and again, with the frame grid
// restarted, when the series starts at frame 22.
struct Preparation {
    AnswerSound* answerSound = nullptr;
    bool freshAnswerSound = true;  // every series loads the answer sound into new buffers
    void (*begin)() = nullptr;        // frame 0, after the loading messages
    void (*startSeries)() = nullptr;  // frame 22, before the state moves on
    Widget* focus = nullptr;
};
void runPreparation(StateClock& clock, const Preparation& p);

// The timing of a question outside trainings mode: tempo 60 and a time
// limit of four beats and a second.
void setRegularTiming();
// The song times and cursors back to the start of the song (the clock
// itself is left as it is).
void rewindSongTimes();

// The exercise parts: the part taken and how many questions it has left.
void takeExercisePart(int32_t index, int32_t& partIndex, int32_t& leftInPart);

// The instrument the assistance voice plays with (mute, flute, male as
// solfege, sinus); `current` for any other voice.
int32_t assistanceInstrument(int32_t current);

// The four exercise voices on one note at x 332, voice 1 alone active with
// the instrument of the assistance voice (another voice leaves its
// instrument), and voice 1 copied into sounding slot 1.
void setUpOneNoteVoices(int32_t note);

// The feedback's opening frames: at 60 the narration and the accompaniment
// stop, the voices fall silent and the answer sound plays (the falling sine
// when the time ran out); at 62 the frame grid restarts and the counter
// jumps to 103.
void openFeedback(StateClock& clock, const AnswerSound& sound, bool answered);
// The end of a question's feedback: one question less to do, the next
// exercise part once this one is used up, and the rehear pause from frame 0.
void endQuestion(StateClock& clock, int32_t& toDo, int32_t& partIndex, int32_t& leftInPart);
// Without rehear buttons the pause is passed over: the next question at
// once, or the pause's end held while an alert is up.
void passRehearPause(StateClock& clock, void (*next)());

// ---- Widgets ----
// The pause button's value, caption and help lines (the help without the
// "Release Button to " and "Click to " the template puts before it).
void setPauseValue(Widget& pause, WidgetEntry* entry, int32_t value, std::string (*help)(int32_t value, bool held));
// The rehear pause's button: "Continue" ends the pause with its next frame,
// "Pause" holds it.
void switchPause(StateClock& clock, Widget& pause, WidgetEntry* entry, std::string (*help)(int32_t value, bool held));
// Every widget of the unit is drawn by the exercise's pages, none by the template.
bool neverDrawnByTemplate();
void leaveDrawingToPages(ScreenUnit& unit);
// Return on the focused Quit quits; any other key shows where to click.
void quitKeyboard(unsigned char key, int32_t state, int32_t lastState, ScreenUnit& unit, const Widget& quit,
                  int32_t quitAction);
// The message area's picture and title by the state drawn.
void chooseMessageArea(ScreenUnit& unit, int32_t state, std::string_view answerTitle, std::string_view rehearTitle);
// The message area and hints at the start of an exercise.
void startMessageArea(ScreenUnit& unit);

// ---- Answer counts (one count per note or interval key 3..51) ----
inline constexpr int32_t kLearnedCount = 7;
std::array<int32_t, kSelectionCounters>& countSet(NoteSelectionRecord& r, uint8_t trainings);
const std::array<int32_t, kSelectionCounters>& countSet(const NoteSelectionRecord& r, uint8_t trainings);
std::array<uint8_t, kSelectionPositions>& excludedSet(NoteSelectionRecord& r, uint8_t trainings);
// After an answer (anything outside 3..51: the time ran out): a right answer
// counts the tested key up to 7; anything else sets it to 0, and a wrong
// answer the answered key as well.
void updateAnswerCounts(NoteSelectionRecord& record, uint8_t trainings, int32_t tested, int32_t answered);
void resetAnswerCounts(NoteSelectionRecord& record, uint8_t trainings);
int32_t answerPointSum(const NoteSelectionRecord& record, uint8_t trainings);
// "C2", "C#2", ... "C6" for 3..51.
std::string noteName(int32_t note);

struct ScoreText {
    std::string text;
    int32_t x = 0;
    bool red = false;  // trainings mode
    bool operator==(const ScoreText&) const = default;
};
// The points in the score box: "T  " and red in trainings mode; moved left as
// they reach 10 and 100.
ScoreText scorePointsText(int32_t sum, uint8_t trainings);

// ---- Drawing ----
inline constexpr Rgba kOlive{0.5f, 0.5f, 0.1f, 0.4f};
inline constexpr Rgba kMagentaRule{1, 0, 1, 0.4f};
inline constexpr Rgba kDarkRed{0.8f, 0, 0, 0.4f};
inline constexpr Rgba kPanelBlue{0, 0, 0.8f, 0.4f};
inline constexpr Rgba kTeal{0, 0.6f, 0.6f, 0.4f};
inline constexpr Rgba kGreenLabel{0.1f, 0.5f, 0.1f, 0.4f};
inline constexpr Rgba kBarBack{0.5f, 0, 0.3f, 0.9f};
inline constexpr Rgba kBarFront{1, 0, 0.3f, 0.9f};
inline constexpr Rgba kAnswerGreen{0, 0.533f, 0, 0.8f};
inline constexpr Rgba kAnswerRed{1, 0, 0, 0.4f};
inline constexpr Rgba kWhitePanel{1, 1, 1, 0.5f};
inline constexpr float kBack = kDepthBehindWidgets;
inline constexpr float kFront = kDepthBehindWidgets + 0.5f;

void line(const Rgba& c, float x1, float y1, float x2, float y2);
void outline(const Rgba& c, float x1, float x2, float y1, float y2);
// Text in the lesson font.
void text(const Rgba& c, std::string_view s, float x, float y);

// The loader page's texts, without its navigation box.
struct LoaderPage {
    std::string_view name;
    Rgba nameColour;
    std::string_view firstLine;
    Rgba textColour;
    bool soundsLine = true;  // "loading animation sounds ..." from frame 65
};
void drawLoaderPage(const LoaderPage& page, int32_t frame);

// The navigation box and the rule above it.
struct NavigationBox {
    Rgba label;
    Rgba box;
    Rgba text;
    float boxRight = 1116;
    float ruleY = 120;
    float ruleRight = 1116;
    bool pauseLine = true;       // the rehear page names Pause/Continue
    bool untexturedRule = false;  // the rule drawn with texturing off
};
void drawNavigationBox(const NavigationBox& box, bool rehear);

// The bar that fills from 615 to 865 as share goes from 0 to 1.
void drawProgressBar(float share);
// "Elapsed Time:" and its bar from 215 to 470, filled by share (none for 0).
void drawElapsedTime(double share);
// "Your Answer" (green when right, else red) at x, "Correct Answer" 130 further.
void drawAnswerLegend(bool right, float x);
// The points and the questions to do, the points box's right edge at right.
void drawScoreBox(int32_t sum, uint8_t trainings, int32_t toDo, float right);
// An answer key: the widget when it is asked, else its face dimmed in red.
void drawAnswerKey(const Widget& key, bool asked, GLuint face);
// The frame around the key at (x, y): 0 yellow (the answer), 1 red, 2 green.
void drawKeyFrame(int32_t kind, int32_t x, int32_t y);

}  // namespace vm::recognition
