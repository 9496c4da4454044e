// The pages of lesson 2 as the page table names them: each state's script
// (its rows and events), what a frame of a page shows worked out without
// drawing, and the drawing of it. The Welcome explains the learning box with
// its card animation and a turning word card; the options page has the
// teacher choose four notes and two options on a working copy; the singing
// screen's overview explains the arrow and the tolerance; the feedback page
// talks about the take and the narrowing tolerances. The note exercise's
// introduction and the relative-pitch pages keep their rows in
// later_pages.cpp; the exercise itself runs its own frames (guess_exercise.h).
#pragma once

#include <cstdint>

#include "lessons/instructions/pictures.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/narrated_frame.h"

namespace vm::instructions {

// The rows and events of a state's page.
NarratedScript pageScript(int32_t state);

// What several pages do at their start: the narration and the tune
// stopped, the learning box's pictures and the note keys' faces loaded.
void stopSpeechAndTune(int32_t frame);
void loadBoxPictures(int32_t frame);
void loadNoteKeyFaces();

// What a row shows besides its balloon and teacher.
namespace scene {
inline constexpr uint64_t demoPicture = 1u << 0;    // the learning box picture at (200, 130)
inline constexpr uint64_t cardBox = 1u << 1;        // the card animation's step of the frame
inline constexpr uint64_t wordCard = 1u << 2;       // the word card, turning at 290..309
inline constexpr uint64_t loadingBar = 1u << 3;     // the page's loading stretch
inline constexpr uint64_t optionsPage = 1u << 4;    // the copy of the options page
inline constexpr uint64_t songScreen = 1u << 5;     // the still singing screen with the box
inline constexpr uint64_t bullsEye = 1u << 6;       // "Bull's eye: +/- 50 cents"
inline constexpr uint64_t arrowPictures = 1u << 7;  // the arrow pictures of the row's kind instead of the arrow
inline constexpr uint64_t frozenTake = 1u << 8;     // the singing screen as the demonstration's take left it
// The pitch windows of the lessons, narrowing from kind 1 to kind 4.
constexpr uint64_t toleranceDiagram(int32_t kind) { return uint64_t{1} << (8 + kind); }
inline constexpr uint64_t toleranceDiagram1 = toleranceDiagram(1);
inline constexpr uint64_t toleranceDiagram2 = toleranceDiagram(2);
inline constexpr uint64_t toleranceDiagram3 = toleranceDiagram(3);
inline constexpr uint64_t toleranceDiagram4 = toleranceDiagram(4);
// Kinds 5 and 6 take bits 13 and 14; the later pages' scenes follow.
inline constexpr uint64_t recognitionOptions = uint64_t{1} << 16;  // the copy of the note exercise's options page
inline constexpr uint64_t exerciseScreen = uint64_t{1} << 17;      // the note exercise's screen, the note hidden
inline constexpr uint64_t exerciseScreenNoMarker = uint64_t{1} << 18;
inline constexpr uint64_t widePicture1 = uint64_t{1} << 19;        // the melody from C4
inline constexpr uint64_t bothWidePictures = uint64_t{1} << 20;    // ... and from G4 below it
inline constexpr uint64_t wideScroll = uint64_t{1} << 21;          // the first sliding up, then both
inline constexpr uint64_t frequencyTable = uint64_t{1} << 22;
inline constexpr uint64_t sentencePanel = uint64_t{1} << 23;       // the row's picture: sentence 1 or 2
inline constexpr uint64_t staff = uint64_t{1} << 24;
inline constexpr uint64_t c6 = uint64_t{1} << 25;
inline constexpr uint64_t readouts = uint64_t{1} << 26;            // the row's picture: how many
inline constexpr uint64_t octaveDiagram = uint64_t{1} << 27;
inline constexpr uint64_t timeSignature = uint64_t{1} << 28;
inline constexpr uint64_t fluteCycle = uint64_t{1} << 29;          // the row's step: standing, running, at its end
inline constexpr uint64_t fluteTopPicture = uint64_t{1} << 30;
inline constexpr uint64_t maskTo488 = uint64_t{1} << 31;
inline constexpr uint64_t maskTo305 = uint64_t{1} << 32;
inline constexpr uint64_t emptyBar = uint64_t{1} << 33;            // the loading bar's frame without its filling
}  // namespace scene

// The feedback page's two cases: the take was a success or a failure.
inline constexpr Variant kTakeFailed = 1;
inline constexpr Variant kTakeSucceeded = 2;
// Whether the case holds for the take just sung (a take with exactly the
// minimum of hits is talked about as a success).
bool takeVariantHolds(Variant variant);

// The card animation's step and its frame t on a frame of the Welcome
// (state 2) or of the options page's loading stretch (state 3).
struct BoxStep {
    int32_t step = 0;  // 0: none
    int32_t t = 0;
    bool operator==(const BoxStep&) const = default;
};
BoxStep boxStepAt(int32_t state, int32_t frame);

// The Welcome's fast stretch (frames 871..2510): the counter after the
// frame's additions, before its own + 1.
int32_t fastStretchCounter(int32_t frame);

// What a page's frame shows.
struct PageFrame : NarratedFrame {
    int32_t loadingBarEnd = 0;   // 0: no bar; else the filled part ends here (615..865)
    BoxStep box{};
    bool showsWord = false;
    WordCard word{};
    int32_t arrowPictureKind = 0;  // 0: the straight arrow (on the singing screen)
    int32_t titleX = 20;
    int32_t ruleLeft = 15, ruleRight = 1116;  // the line under the title
    int32_t fluteFrame = 0;                    // the flute pictures' phase
    int32_t wideDy = 0;                        // the first wide picture's slide
};
PageFrame planPage(int32_t state, int32_t frame);

// The teacher's place and the timeline frame on a frame (the fast stretch
// draws him at the advanced counter; a scripted click lifts him 1 px).
struct TeacherAt {
    int32_t x = 0, y = 0, frame = 0;
};

// A page's parts in the engine's order, from the frame's plan: its heading,
// legend and whether the window is cleared, the song screen behind the
// singing exercise's introduction, its scene, its teacher and its balloon.
void adjustPageChrome(const PageRow& page, int32_t frame, PageChrome& chrome);
void drawSongScreenBehind(const PageRow& page, int32_t frame);
void drawPageScene(const PageRow& page, int32_t frame);
void drawPageTeacher(const PageRow& page, int32_t frame);
void drawPageWords(const PageRow& page, int32_t frame);

// The first and last frames of the pages.
inline constexpr int32_t kWelcomeEnd = 2946;
inline constexpr int32_t kSelectNotesEnd = 3738;
inline constexpr int32_t kIntroSingEnd = 6927;
inline constexpr int32_t kSingFeedbackEnd = 11495;
inline constexpr int32_t kIntroGuessEnd = 14137;
inline constexpr int32_t kRelativePitchEnd = 20906;
inline constexpr int32_t kLessonEnd = 27936;
inline constexpr int32_t kFastStretchStart = 871;
inline constexpr int32_t kFastStretchEnd = 2511;  // from here the counter moves by one again
inline constexpr int32_t kSongBuildFrame = 3818;

}  // namespace vm::instructions
