#include "drivers/driver_support.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/dispatch.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "media/held_samples.h"
#include "media/media_tables.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace driver {

void useProgramDataFolder() {
    vm::dataFolder = vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
    vm::programFolder = vm::currentDirectory() + "/";
}

void readUserFiles() {
    vm::readUsersFile();
    vm::readScoreFile();
}

void createWindow(char** argv, const char* title) {
    vm::windowState.windowWidth = 1124;
    vm::windowState.windowHeight = 765;
    int argc = 1;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowPosition(25, 25);
    glutInitWindowSize(vm::windowState.windowWidth, vm::windowState.windowHeight);
    glutCreateWindow(title);
    vm::callGlutContinueAfterWindowClose();
    vm::setupProjection();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glutDisplayFunc([] {});
    glutReshapeFunc(vm::reshapeWindow);
    glutCloseFunc(vm::noteWindowClosed);
}

void createProgramWindow(char** argv) {
    createWindow(argv, "velmaroc");
    glutDisplayFunc(vm::displayScreen);
    glutKeyboardFunc(vm::dispatchKeyboard);
    glutSpecialFunc(vm::dispatchSpecialKey);
    glutMouseFunc(vm::dispatchMouse);
    glutMotionFunc(vm::dispatchMotion);
    glutPassiveMotionFunc(vm::dispatchPassiveMotion);
    glutEntryFunc(vm::ignoreEntry);
}

void openSound() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        std::fprintf(stderr, "no sound device\n");
        std::exit(3);
    }
    // The program plays its loading tune long before any exercise; these
    // drivers start an exercise at once. A sound started while the sound
    // server's stream is still starting can be lost (under the sanitizers a
    // question's first note was), so a short silence plays to its end first.
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alGenSources(1, &source);
    static const short silence[4410] = {};
    alBufferData(buffer, AL_FORMAT_MONO16, silence, sizeof silence, 44100);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
    ALint state = AL_PLAYING;
    for (int waited = 0; state == AL_PLAYING && waited < 5000; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    }
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void loadSoundTable() {
    for (int32_t step = 320; step <= 357; ++step) vm::loadSampleTables(step);
    vm::holdSamplesFor(vm::SampleUse::plays);
}

void signIn(int32_t userNumber) {
    const int32_t index = vm::findUserIndex(userNumber);
    if (index < 0) {
        std::fprintf(stderr, "no user %d\n", userNumber);
        std::exit(2);
    }
    const vm::UserRecord& record = vm::users[static_cast<std::size_t>(index)];
    vm::session.currentUserIndex = index;
    vm::session.currentUserNumber = record.number;
    vm::session.currentUserName = record.name;
    vm::session.currentUserTessitura = record.tessitura;
}

void openProgram(char** argv) {
    useProgramDataFolder();
    readUserFiles();
    openSound();
    loadSoundTable();
    createProgramWindow(argv);
}

void runFrames() {
    vm::frameClock.frameStartTime = glutGet(GLUT_ELAPSED_TIME);
    vm::frameClock.lastTickTime = vm::frameClock.frameStartTime;
    glutTimerFunc(1, vm::scheduleFrame, 1);
    glutMainLoop();
}

}  // namespace driver
