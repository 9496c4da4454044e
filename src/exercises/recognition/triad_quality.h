// The triad-quality exercise (lesson 101, screen 120): a three-note chord
// sounds and the user names its quality, Major, Minor, Augmented or
// Diminished. Before answering the user may take hints (the chord spread in
// space or note after note, moved to a C root, its root alone, its notes on
// the staff, half of the choices withdrawn, sample chords of each quality),
// each of which lowers the points the question can still earn. The answer is
// followed by the feedback (both chords played and marked), a rehear page and
// the next question; the questions come from the lesson's exercise parts, and
// the run ends in the score overview with its points.
//
// The rules (the hints' caps, the withdrawn answers, the C root, the count of
// questions) are plain functions apart from the runner and the pages, so that
// they can be tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "exercises/recognition/recognition_exercise.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::triad_quality {

// ---- Qualities: the codes the answers and chords use ----
inline constexpr int32_t kNoQuality = 0;
inline constexpr int32_t kMajor = 2;
inline constexpr int32_t kMinor = 3;
inline constexpr int32_t kAugmented = 4;
inline constexpr int32_t kDiminished = 5;
// "Major", "Minor", "Augmented", "Diminished"; empty for any other code.
std::string_view qualityName(int32_t quality);

// ---- Action codes ----
inline constexpr int32_t kQuitAction = 55;
inline constexpr int32_t kSpatialAction = 59;
inline constexpr int32_t kSimultaniousAction = 128;
inline constexpr int32_t kArpeggiatedAction = 129;
inline constexpr int32_t kSetRootCAction = 130;
inline constexpr int32_t kFirstAnswerAction = 140;  // 140..143: Major..Diminished
inline constexpr int32_t kHearButtonsAction = 153;
inline constexpr int32_t kHalfChoicesAction = 154;
inline constexpr int32_t kOnStaffAction = 156;
inline constexpr int32_t kRootNoteAction = 157;
inline constexpr int32_t kYourAnswerAction = 158;
inline constexpr int32_t kCorrectAnswerAction = 159;
inline constexpr int32_t kPauseAction = 161;
inline constexpr int32_t kFirstHearAction = 162;    // 162..165: Major..Diminished
inline constexpr int32_t kInstrumentListAction = 192;

inline constexpr int32_t kStartPoints = 20;
inline constexpr int32_t kInstrumentListOwner = 1;

// ---- The hints ----
// A sequencer request: requestVoiceSequence(state, waitTicks).
struct SequenceRequest {
    int32_t state = 0;
    int32_t waitTicks = 0;
    bool operator==(const SequenceRequest&) const = default;
};
struct HintRule {
    int32_t action;
    int32_t cap;                // the most points the question earns once the hint is used
    SequenceRequest capped;     // the first use that lowered the points: after a pause
    SequenceRequest uncapped;   // the first use that did not, and every later use
};
// Spatial, Arpeggiated, Set Root C, Hear Buttons, Root Note (slot 1; the other
// slots play their own states), HalfChoices, On Staff.
inline constexpr std::array<HintRule, 7> kHintRules{{
    {kSpatialAction, 16, {13, 20}, {11, 0}},
    {kArpeggiatedAction, 10, {14, 40}, {12, 0}},
    {kSetRootCAction, 8, {13, 40}, {11, 0}},
    {kHearButtonsAction, 6, {13, 40}, {11, 0}},
    {kRootNoteAction, 5, {2, 40}, {6, 40}},
    {kHalfChoicesAction, 2, {13, 40}, {11, 0}},
    {kOnStaffAction, 1, {13, 40}, {11, 0}},
}};
// The rule of a hint's action; none for any other code.
const HintRule* hintRule(int32_t action);

// Lowers points to cap when they are above it; true when they were lowered.
bool capPoints(int32_t& points, int32_t cap);

// The root alone from sounding slot 1..4: after a pause (2..5) or at once
// (6, 8, 9, 10); state 0 for a slot outside 1..4.
SequenceRequest rootNoteRequest(int32_t slot, bool capped);
// The chord's other slots, which the staff leaves out while only the root shows.
std::array<int32_t, 3> rootNoteFollowersOf(int32_t slot);

// The note a chord with this root moves to so that its root is a C for the
// user's tessitura (1 low, 2 medium, 3 high); -1 for none (nothing moves).
int32_t rootCTarget(int32_t tessitura, int32_t rootNote);

// The x of the note heads of sounding slots 1..count spread left to right.
std::span<const int32_t> spatialPlaces(int32_t voiceCount);

// Offered answers by quality code 2..5 (index = code - 2).
using OfferedQualities = std::array<uint8_t, 4>;
int32_t countOfferedQualities(const OfferedQualities& offered);
using RandomBelow = int32_t (*)(int32_t n);
// Withdraws one offered quality other than correct, drawn at random; does
// nothing when no such quality is left.
void removeWrongQuality(OfferedQualities& offered, int32_t correct, RandomBelow draw);

// ---- The run ----
// Questions of a run: the note span of every part from part 0 up to the one
// marked last (at most 101 parts).
int32_t countRunQuestions(std::span<const ExercisePart> parts);

enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    getExerciseAnswer = 3,
    exerciseFeedback = 4,
    letUserRehear = 5,
    statistics = 12,
};
inline std::string_view progressName(int32_t state) { return recognition::recognitionProgressName(state); }

struct Runner : recognition::StateClock {
    int32_t triadExerciseStep = 1;  // 1 first question, 2 next question, 3 answer given
    int32_t triadsToDo = 0;
    int32_t triadsLeftInPart = 0;
    int32_t triadPartIndex = 0;
    bool triadQuestionReady = false;
};
extern Runner runner;

struct Question {
    int32_t chordQuality = kNoQuality;
    int32_t correctQuality = kNoQuality;
    int32_t givenAnswer = kNoQuality;
    int32_t chordPosition = 0;
    int32_t chordVoiceCount = 3;
    ExerciseVoice triadRootVoice{};
    int32_t rootShift = 0;
    std::array<int32_t, 3> rootNoteFollowers{};
    OfferedQualities qualityOffered{1, 1, 1, 1};
    bool hearButtonsShown = false;
    bool spatialPlayback = false;
    bool showTriadOnStaff = false;
    bool rootNoteMarked = false;
    bool chordSounding = false;
    bool arpeggioSounding = false;
    bool answerChordSounding = false;
};
extern Question question;

// The instrument chosen in the list; it lasts for the whole program run.
// Stays loose: it outlives the screen (kept for the run), so it is not part of the question.
extern int32_t chosenInstrument;

// ---- The screen unit (one registry row) ----
extern ScreenUnit unit;
extern Widget triadQuitButton, instrumentMenuButton, simultaniousButton, spatialButton, arpeggiatedButton,
    setRootCButton, hearButtonsButton, rootNoteButton, halfChoicesButton, onStaffButton, yourAnswerButton,
    correctAnswerButton, triadPauseButton;
extern std::array<Widget, 4> qualityAnswerButtons;  // by quality code - 2
extern std::array<Widget, 4> qualityHearButtons;

// Called when lesson 101 is chosen: the widgets back to their start, the
// state at "preparation".
void setUpTriadQuality();

// One frame of the state machine, without drawing (the template's frame hook).
void runTriadQualityFrame();
// The pending action (the template hands over the codes 7 and up).
void runTriadAction(int32_t action);
void enterTriadStep();

// The exercise's points so far (the Triad entry of exercisePoints).
int32_t triadPoints();

// The pages (triad_quality_pages.cpp): what the frame shows for the state and
// counter it began with.
void drawTriadPage(int32_t state, int32_t frame);
void drawTriadQuitButton();
void drawTriadHintButtons();
void drawTriadRehearButtons();
void drawTriadScoreBox();


}  // namespace vm::triad_quality
