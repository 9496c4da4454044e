#include "app/startup.h"

#include <AL/alc.h>
#include <GL/freeglut.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fenv.h>

#include "app/dispatch.h"
#include "app/registry.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "screens/failure_screen.h"
#include "screens/loading_screen.h"
#include "core/program_state.h"
#include "core/startup_times.h"
#include "core/stop.h"
#include "audio_input/capture.h"
#include "media/samples.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/heap.h"
#include "platform/message_window.h"
#include "platform/midi_synth.h"
#include "platform/paths.h"
#include "statistics/version_text.h"
#include "userdata/admin_password.h"
#include "userdata/damaged_files.h"

namespace vm {

namespace {

uint32_t tickCount() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<uint32_t>(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000);
}

std::string appDataFolderBase() {
    return getSpecialFolderPath(CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
}

// Why the debug log could not be made, for the person who started the program.
std::string logFolderProblem(const std::string& base, int error) {
    if (!pathExists(base))
        return "Its data folder is missing:\n    " + base + "\nRun scripts/run to make the default data folder there.";
    const std::string resources = resolvePathBelow(base, "ResourceFiles/");
    if (!pathExists(resources))
        return "The folder ResourceFiles is missing from its data folder\n    " + base +
               "\nRun scripts/run to rebuild the default data folder.";
    return "It cannot write its debug log in the folder\n    " + resources + "\n(" + std::strerror(error) +
           "). Make the data folder writable for your user account.";
}

void openDebugLog(const std::string& base) {
    debugLogPath = resolvePathBelow(base, "ResourceFiles/debug.txt");
    if (debugLogPath.size() >= PATH_MAX)
        endStartUp(7, "The path of its debug log is too long:\n    " + debugLogPath);
    debugLog = std::fopen(debugLogPath.c_str(), "wb");
    if (!debugLog) endStartUp(8, logFolderProblem(base, errno));
}

// One program per data folder: a second one says so and ends before it
// touches anything, the debug log included. Where no lock file can be made
// at all, opening the debug log tells what is wrong with the folder.
void takeFolderLock(const std::string& base) {
    if (lockFolder(resolvePathBelow(base, kFolderLockName)) != FolderLock::heldElsewhere) return;
    showMessage("Velmaroc", "Velmaroc is already running with this data folder\n    " + base);
    std::exit(0);
}

void createWindow(int argc, char** argv) {
    windowState.windowWidth = 1124;
    windowState.windowHeight = 765;
    callGlutInit(&argc, argv);
    // The screens layer their drawing by depth, so the window needs a depth buffer.
    callGlutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    callGlutInitWindowPosition(25, 25);
    callGlutInitWindowSize(windowState.windowWidth, windowState.windowHeight);
    callGlutCreateWindow("velmaroc");
    callGlutContinueAfterWindowClose();
    setupProjection();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    callGlutDisplayFunc(displayScreen);
    callGlutReshapeFunc(reshapeWindow);
    callGlutKeyboardFunc(dispatchKeyboard);
    callGlutSpecialFunc(dispatchSpecialKey);
    callGlutMouseFunc(dispatchMouse);
    callGlutMotionFunc(dispatchMotion);
    callGlutPassiveMotionFunc(dispatchPassiveMotion);
    callGlutEntryFunc(ignoreEntry);
    callGlutCloseFunc(noteWindowClosed);
}

}  // namespace

namespace {

// The sound devices are closed whichever way the program ends (every end goes
// through exit), the capture device first: it was opened through the
// playback context.
void closeSoundDevices() {
    closeCaptureDevice();
    closePlaybackDevice();
}

}  // namespace

void openPlaybackDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context) alcMakeContextCurrent(context);
}

void runMainProgram(int argc, char** argv) {
    noteStartupStep("launch to main (loading libraries)");
    keepFreedMemoryForReuse();
    setMessageWindow(showMessageWindow);
    const std::string base = appDataFolderBase();
    takeFolderLock(base);
    openDebugLog(base);
    noteStartupStep("folder lock, debug log");
    openPlaybackDevice();
    noteStartupStep("playback device");
    programFolder = currentDirectory() + "/";
    dataFolder = base;
    readSettingsFile();
    checkUserDataFiles();
    noteStartupStep("settings, user files checked");
    fedisableexcept(FE_ALL_EXCEPT);
    session.currentScreen = loadingScreen;
    openCaptureDevice();
    std::atexit(closeSoundDevices);
    captureDeviceLostNotice = reportCaptureDeviceLost;
    noteStartupStep("capture device");
    if (!startMidiRenderer()) {
        session.failureReason = midiRendererMissing;
        session.currentScreen = failureScreen;
    }
    noteStartupStep("MIDI renderer");
    createWindow(argc, argv);
    noteStartupStep("window");
    randomGenerator.seed(tickCount());
    statistics_pages::initStatisticsPagesUnit();
    // Each screen's set-up runs at the moment its registry row names: these
    // now, the others while the loading screen loads.
    loading_screen::runSetUps = runScreenSetUps;
    runScreenSetUps(SetUpMoment::programStart);
    noteStartupStep("widgets");
    frameClock.frameStartTime = callGlutGet(kGlutElapsedTime);
    frameClock.lastTickTime = callGlutGet(kGlutElapsedTime);
    callGlutTimerFunc(kFirstTimerDelayMs, scheduleFrame, 1);
    callGlutMainLoop();
    // The main loop returns only after the window was closed.
    closeDebugLog();
    stopProgram(0, 0);
}

}  // namespace vm
