#include "screens/loading_screen.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/startup_times.h"
#include "core/stop.h"
#include "audio_input/pitch_analysis.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/texture_archive.h"
#include "song/render/corner_animation.h"
#include "statistics/statistics_pages.h"
#include "statistics/version_text.h"
#include "ui/screen_text.h"
#include "core/utilities.h"
#include "ui/widget_drawing.h"
#include "userdata/score_file.h"
#include "userdata/stored_file.h"
#include "userdata/users_file.h"

namespace vm::loading_screen {

ScreenUnit unit;
void (*runSetUps)(SetUpMoment moment) = nullptr;
int32_t loadingStep = 0;
Widget loadingExitButton;
int32_t screenAfterLoading = 0;
std::array<ALuint, 2> loadingTuneBuffers{};
std::array<ALuint, 2> loadingTuneSources{};
std::string loadingTunePath;

namespace {

constexpr int32_t kImageSet8Pictures = 38;

// The start-up times of the loading frames: each group of steps' own work,
// and the drawing of the frames (with the buffer swap that waits for it) and
// what passes between frames, summed over all steps.
struct StepGroup {
    int32_t lastStep;
    const char* name;
};
constexpr StepGroup kStepGroups[] = {
    {1, "steps 1: loading tune decoded"},       {3, "steps 2-3: installation widgets"},
    {85, "steps 4-85: Images6 pictures 1-81"},  {185, "steps 86-185: Images6 pictures 82-175"},
    {302, "steps 186-302: Images7 pictures"},   {319, "steps 303-319: (nothing)"},
    {357, "steps 320-357: sounds decoded"},     {kLoadingStepCount, "steps 358-360: screen set-ups"},
};
constexpr std::size_t kStepGroupCount = std::size(kStepGroups);

struct LoadingTimes {
    std::array<StartupTally, kStepGroupCount> work{};
    StartupTally drawing{"all frames: drawing and buffer swap"};
    StartupTally between{"all frames: between frames"};
    StartupClock workStart;
    StartupClock workEnd;
    StartupClock frameEnd;
};
LoadingTimes loadingTimes;

std::size_t stepGroupOf(int32_t step) {
    std::size_t group = 0;
    while (group + 1 < kStepGroupCount && step > kStepGroups[group].lastStep) ++group;
    return group;
}

void timeLoadingStep(int32_t step) {
    if (!startupTimesWanted()) {
        runLoadingStep(step);
        return;
    }
    LoadingTimes& times = loadingTimes;
    times.workStart = startupClockNow();
    if (times.frameEnd.wallMs > 0) addToTally(times.between, times.frameEnd, times.workStart);
    runLoadingStep(step);
    times.workEnd = startupClockNow();
    StartupTally& tally = times.work[stepGroupOf(step)];
    tally.name = kStepGroups[stepGroupOf(step)].name;
    addToTally(tally, times.workStart, times.workEnd);
}

void timeLoadingFrameEnd() {
    if (!startupTimesWanted()) return;
    LoadingTimes& times = loadingTimes;
    times.frameEnd = startupClockNow();
    addToTally(times.drawing, times.workEnd, times.frameEnd);
}

void writeLoadingTimes() {
    if (!startupTimesWanted()) return;
    noteStartupStep("loading frames");
    for (const StartupTally& tally : loadingTimes.work)
        if (tally.count > 0) writeTally(tally);
    writeTally(loadingTimes.drawing);
    writeTally(loadingTimes.between);
}

void fillRectangle(float left, float bottom, float right, float top, float z) {
    glBegin(GL_QUADS);
    glVertex3f(left, bottom, z);
    glVertex3f(right, bottom, z);
    glVertex3f(right, top, z);
    glVertex3f(left, top, z);
    glEnd();
}

void runOwnAction(int32_t action) {
    if (action == kExitAction) {
        loadingExitButton.value = loadingExitButton.value == 0 ? 1 : 0;
        loadingExitButton.state = WidgetState::idle;
        toolkit.inputPrompt.clear();
        session.currentScreen = quitProgram;
    }
    unit.pendingAction = 0;
}

// The frame of loadingStep below the widgets: title, panel, progress list,
// version and the control group.
void drawLoadingContent() {
    const int32_t step = loadingStep;
    drawCornerAnimation(step / 5);
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    drawTextAt(unit.font, "Velmaroc ", 130, 680);
    glColor4f(0.5f, 0.5f, 0.1f, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(25, 675, kDepthWidgetFill);
    glVertex3f(985, 675, kDepthWidgetFill);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    fillRectangle(100, 230, 940, 650, kDepthBehindWidgets);
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    drawTextAt(unit.font, "Initialisation", 130, 620);

    const int32_t lines = progressLineCount(step);
    for (int32_t i = 0; i < lines; ++i)
        drawTextAt(unit.font, kProgressLines[static_cast<std::size_t>(i)], 130, static_cast<float>(580 - 20 * i));

    drawTextAt(unit.font, "Version", 130, 340);
    drawTextAt(unit.font, statistics_pages::buildVersionText, 130, 320);
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(unit.font, "Control:", 350, 185);
    glBegin(GL_LINE_LOOP);
    glVertex3f(345, 178, kDepthWidgetFill);
    glVertex3f(983, 178, kDepthWidgetFill);
    glVertex3f(983, 130, kDepthWidgetFill);
    glVertex3f(345, 130, kDepthWidgetFill);
    glEnd();
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    drawTextAt(unit.font, "Exit Program ............", 350, 158);
}

// Over the message area: the progress bar.
void drawProgressBar() {
    glColor4f(0.5f, 0.0f, 0.3f, 0.9f);
    fillRectangle(345, 100, 595, 120, -9.0f);
    glColor4f(1.0f, 0.0f, 0.3f, 0.9f);
    fillRectangle(345, 100, progressBarRight(loadingStep), 120, kDepthWidgetFill);
}

// The next step's number; after the last step loading is done. While loading,
// the frame timer's grid lies far in the past so that the frames follow each
// other at once.
void countLoadingStep() {
    timeLoadingFrameEnd();
    ++loadingStep;
    if (loadingStep >= kLoadingStepCount) unit.screenPhase = 2;
    frameClock.frameGridStart = unit.screenPhase == 2 ? loadedGridStart(callGlutGet(kGlutElapsedTime), frameClock.frameCount)
                                           : kLoadingGridStart;
}

}  // namespace

int32_t loadedGridStart(int32_t elapsedMs, int32_t frames) {
    const double behind = static_cast<double>(elapsedMs) - static_cast<double>(frames) * kGridPeriodMs;
    return behind < 0 ? static_cast<int32_t>(std::floor(behind)) : 0;
}

int32_t progressLineCount(int32_t step) {
    if (step <= 0) return 0;
    if (step <= 85) return 1;
    if (step <= 185) return 2;
    if (step <= 302) return 3;
    if (step <= 318) return 4;
    if (step <= 357) return 5;
    return 6;
}

float progressBarRight(int32_t step) {
    return 345.0f + static_cast<float>(static_cast<double>(step) / kLoadingStepCount * 250.0);
}

void createLoadingScreenWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, loadingExitButton, WidgetKind::button, 580, 643, 158, 176, WidgetState::idle, 1, "Exit",
                 nullptr);
    unit.widgets = {{&loadingExitButton, kExitAction, "exit program"}};
    unit.runningPhase = 1;
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.keyboard = [](unsigned char) {};  // keys only clear the message
    unit.hooks.specialKey = [](int) {};
    unit.hooks.enter = enterLoadingScreen;
    unit.hooks.otherPhase = [] {
        writeLoadingTimes();
        session.currentScreen = screenAfterLoading;
    };
    unit.hooks.frameWork = [] { timeLoadingStep(loadingStep); };
    unit.hooks.drawContent = drawLoadingContent;
    unit.hooks.drawOnTop = drawProgressBar;
    unit.hooks.afterFrame = countLoadingStep;
    // The Exit button was released: the next display quits, loading nothing more.
    unit.actionFrameShowsOnlyWidgets = true;
    unit.pictureIndex = kPictureWaiting;
    unit.title = "Please wait: Initializing";
    unit.defaultHint = "Click \"Exit\" to quit the program";
}

int32_t probeUsersFile() {
    const std::string path = bindStoredFile(kUsersFileName, 5251);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) return installationScreen;
    // A file that cannot even hold one record is as good as none.
    std::fseek(probe, 0, SEEK_END);
    const long size = std::ftell(probe);
    std::fclose(probe);
    if (size < static_cast<long>(kUserRecordSize)) return installationScreen;
    readUsersFile();
    readScoreFile();
    return userScreen;
}

void enterLoadingScreen() {
    noteStartupStep("first frame due");
    // The sounds take the longest to load: worker threads decode them while
    // the picture steps run, and their steps only upload them.
    startDecodingSampleTables();
    openTextureArchive("images.prod/Images8");
    for (int32_t i = 0; i < kImageSet8Pictures; ++i)
        imageSet8Textures[static_cast<std::size_t>(i)] = loadNextTexture(230, 100, 0, 0);
    closeTextureArchive();
    for (int32_t step = 304; step <= 319; ++step) loadImageSet9(step);

    noteStartupStep("entering: Images8, Images9 pictures");
    screenAfterLoading = probeUsersFile();
    noteStartupStep("entering: users and score files");
}

void startLoadingTune() {
    alGenBuffers(2, loadingTuneBuffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, 5252);
    alGenSources(2, loadingTuneSources.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, 5253);
    resetSource(loadingTuneSources[0]);
    const int32_t tune = randomBelow(static_cast<int32_t>(kLoadingTuneNames.size()));
    loadingTunePath = std::string(kLoadingTuneNames[static_cast<std::size_t>(tune)]);
    loadOggSound(loadingTunePath, loadingTuneBuffers[0]);
    playBuffer(loadingTuneSources[0], loadingTuneBuffers[0]);
}

void finishLoading() {
    stopSource(loadingTuneSources[0]);
    alDeleteSources(2, loadingTuneSources.data());
    alDeleteBuffers(2, loadingTuneBuffers.data());
    // Nothing depends on the deletions; a later caller's error query must not
    // see an error of theirs.
    alGetError();
    clearAlertLines();
    clearRecordingHead();
    // The one-time widget set-ups of the screens, each named by its registry row.
    if (runSetUps) runSetUps(SetUpMoment::loadingDone);
}

void runLoadingStep(int32_t step) {
    if (step == 1) {
        startLoadingTune();
        setAlertText("", "Please wait while I load pictures and sounds", "");
    } else if (step == 2) {
        if (runSetUps) runSetUps(SetUpMoment::installationStep);
    } else if (step >= 4 && step <= 85) {
        loadImageSet6(step);
    } else if (step >= 87 && step <= 185) {
        loadImageSet6Textures(step);
    } else if (step >= 187 && step <= 302) {
        loadImageSet7(step);
    } else if (step >= 320 && step <= 357) {
        loadSampleTables(step);
    } else if (step == 359) {
        finishLoading();
    }
}

}  // namespace vm::loading_screen
