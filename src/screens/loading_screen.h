// The loading screen (screen 0), the first screen after a successful start.
// It loads the pictures and sounds that live for the whole run, one small
// step per frame, while a progress list, a progress bar and the corner
// animation show how far it got and a short tune plays; it decides from the
// users file whether the first-time installation (2) or the user selection
// (3) follows. Its one button, "Exit", quits at any time.
#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/screen_template.h"

namespace vm::loading_screen {

// A template unit (registry row 0). screenPhase: 0 entering, 1 loading, 2
// done (the next display hands over to screenAfterLoading). Each loading frame
// does one step's work, then draws the step's progress; keys only clear the
// message, and the frame that carries out "Exit" shows only the button.
extern ScreenUnit unit;
// Step and the screen after loading stay loose: the unit's state between frames.
extern int32_t loadingStep;  // 0..359 while loading; 360 ends it
extern Widget loadingExitButton;
extern int32_t screenAfterLoading;  // 2 or 3, decided on entry
extern std::array<ALuint, 2> loadingTuneBuffers;  // only the first of each is used
extern std::array<ALuint, 2> loadingTuneSources;
extern std::string loadingTunePath;

inline constexpr int32_t kLoadingStepCount = 360;
inline constexpr int32_t kExitAction = 25;
// While the loading frames run the timer's grid start stays far in the past,
// so every interval is 0 and the frames follow each other at once.
inline constexpr int32_t kLoadingGridStart = -20000;
// The grid start once loading is done. The frames go on from elapsed time 0,
// which on a machine that loaded in less than frameCount grid periods lies
// ahead of now: the frames until the first screen would each idle for the
// timer's longest interval. The start is moved back so the next grid point is
// now; a slower machine keeps 0 and catches up frame by frame.
int32_t loadedGridStart(int32_t elapsedMs, int32_t frames);

inline constexpr std::array<std::string_view, 5> kLoadingTuneNames{
    "Sounds/MyBonnieTrumpet.ogg", "Sounds/MyBonnieGuitar.ogg", "Sounds/MyBonniePiano.ogg",
    "Sounds/MyBonnieOrgan.ogg", "Sounds/MyBonnieViolin.ogg"};

// The progress list: the six lines and how many of them a step shows.
inline constexpr std::array<std::string_view, 6> kProgressLines{
    "Loading Images part1 ...", "Loading Images part2 ...", "Loading Images part3 ...",
    "Loading Images part4 ...", "Loading Sounds part  ...", "Initializing Modules ..."};
int32_t progressLineCount(int32_t step);
// The right end of the filled part of the progress bar in the frame of step.
float progressBarRight(int32_t step);

// The widget set-up; the program's start runs it (its registry row's).
void createLoadingScreenWidgets();

// When the screens' one-time set-ups run: at the program's start, at the
// loading step that makes the installation screen's widgets, or when loading
// is done. Each screen registry row names its moment (app/registry.h).
enum class SetUpMoment : uint8_t { programStart, installationStep, loadingDone };
// Runs the set-ups of a moment; the program's start hands it the registry's.
// None: no set-up runs.
extern void (*runSetUps)(SetUpMoment moment);

// ---- The screen's own steps, each on its own for tests ----
// The entering frame's own work: image sets 8 and 9 loaded, the users file probed.
void enterLoadingScreen();
// 3 when the users file holds at least one whole record (the users and score
// files are then read), else 2 (neither is read). Stop 5251 when the file
// cannot be named.
int32_t probeUsersFile();
// The work of one loading step.
void runLoadingStep(int32_t step);
// The start-up tune (step 1) and the closing work (step 359).
void startLoadingTune();
void finishLoading();

}  // namespace vm::loading_screen
