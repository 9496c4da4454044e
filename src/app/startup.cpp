#include "app/startup.h"

#include <AL/alc.h>
#include <GL/freeglut.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fenv.h>

#include "app/dispatch.h"
#include "screens/failure_screen.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "screens/loading_screen.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "audio_input/capture.h"
#include "platform/midi_synth.h"
#include "platform/paths.h"
#include "statistics/version_text.h"
#include "userdata/admin_password.h"
#include "lessons/absolute_pitch/lesson.h"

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

void openDebugLog() {
    debugLogPath = resolvePathBelow(appDataFolderBase(), "ResourceFiles/debug.txt");
    if (debugLogPath.size() >= PATH_MAX) std::exit(7);
    debugLog = std::fopen(debugLogPath.c_str(), "wb");
    if (!debugLog) std::exit(8);
}

void createWindow(int argc, char** argv) {
    windowWidth = 1124;
    windowHeight = 765;
    callGlutInit(&argc, argv);
    // The screens layer their drawing by depth, so the window needs a depth buffer.
    callGlutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    callGlutInitWindowPosition(25, 25);
    callGlutInitWindowSize(windowWidth, windowHeight);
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

void openPlaybackDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context) alcMakeContextCurrent(context);
}

void copyMemory(void* destination, const void* source, int length) {
    if (length > 0) std::memmove(destination, source, static_cast<std::size_t>(length));
}

void runMainProgram(int argc, char** argv) {
    openDebugLog();
    openPlaybackDevice();
    programFolder = currentDirectory() + "/";
    dataFolder = appDataFolderBase();
    readSettingsFile();
    fedisableexcept(FE_ALL_EXCEPT);
    currentScreen = loadingScreen;
    openCaptureDevice();
    captureDeviceLostNotice = reportCaptureDeviceLost;
    if (!startMidiRenderer()) {
        failureReason = midiRendererMissing;
        currentScreen = failureScreen;
    }
    createWindow(argc, argv);
    randomGenerator.seed(tickCount());
    statistics_pages::initStatisticsPagesUnit();
    failure_screen::createFailureScreenWidgets();
    loading_screen::createLoadingScreenWidgets();
    absolute_pitch::createLessonButtons();
    frameStartTime = callGlutGet(kGlutElapsedTime);
    lastTickTime = callGlutGet(kGlutElapsedTime);
    callGlutTimerFunc(kFirstTimerDelayMs, scheduleFrame, 1);
    callGlutMainLoop();
    // The main loop returns only after the window was closed.
    closeDebugLog();
    stopProgram(0, 0);
}

}  // namespace vm
