// A test program, not part of Velmaroc: the program's window, dispatch, frame
// timer and sound with the pitch identification lesson chosen the way the
// lesson menu chooses it: the exercise's set-up, then the note-recognition
// options screen (shown, with the flute as the voice), whose Go enters the
// exercise with the user's stored note selection. The staff pictures and the
// sound table are loaded as the loading screen loads them. When the series
// ends the score overview hands over to the lesson menu; the set-ups of both
// are made here as the loading screen would make them.
//
//   velmaroc_pitch_identification LESSON USER
//       lesson 69..76, user number USER signed in
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dispatch.h"
#include "app/frame_timer.h"
#include "music/exercise_parts.h"
#include "screens/score_overview.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "platform/paths.h"
#include "screens/lesson_menu.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace {

void createWindow(int argc, char** argv) {
    vm::windowWidth = 1124;
    vm::windowHeight = 765;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowPosition(25, 25);
    glutInitWindowSize(vm::windowWidth, vm::windowHeight);
    glutCreateWindow("velmaroc");
    vm::callGlutContinueAfterWindowClose();
    vm::setupProjection();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glutDisplayFunc(vm::displayScreen);
    glutReshapeFunc(vm::reshapeWindow);
    glutKeyboardFunc(vm::dispatchKeyboard);
    glutSpecialFunc(vm::dispatchSpecialKey);
    glutMouseFunc(vm::dispatchMouse);
    glutMotionFunc(vm::dispatchMotion);
    glutPassiveMotionFunc(vm::dispatchPassiveMotion);
    glutEntryFunc(vm::ignoreEntry);
    glutCloseFunc(vm::noteWindowClosed);
}

void openSound() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        std::fprintf(stderr, "no sound device\n");
        std::exit(3);
    }
    for (int32_t step = 320; step <= 357; ++step) vm::loadSampleTables(step);  // the sound table, as the loading screen loads it
}

void signIn(int32_t userNumber) {
    const int32_t index = vm::findUserIndex(userNumber);
    if (index < 0) {
        std::fprintf(stderr, "no user %d\n", userNumber);
        std::exit(2);
    }
    const vm::UserRecord& record = vm::users[static_cast<std::size_t>(index)];
    vm::currentUserIndex = index;
    vm::currentUserNumber = record.number;
    vm::currentUserName = record.name;
    vm::currentUserTessitura = record.tessitura;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LESSON USER\n", argv[0]);
        return 2;
    }
    vm::dataFolder = vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
    vm::programFolder = vm::currentDirectory() + "/";
    vm::readUsersFile();
    vm::readScoreFile();
    openSound();

    int glutArgc = 1;
    createWindow(glutArgc, argv);
    for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);  // staff, clef and note pictures
    signIn(std::atoi(argv[2]));
    vm::lesson_menu::openLessonMenuForUser();
    vm::score_overview::setUpScoreOverview();
    vm::currentLesson = std::atoi(argv[1]);
    namespace pi = vm::pitch_identification;
    pi::setUpNoteRecognition();
    vm::showOptionScreens = true;
    vm::note_recognition_options::setUpNoteRecognitionOptions();
    vm::assistanceVoice = 1;  // flute, whose samples the test writes as sines
    // The lesson loader reads this type from the lesson's exercise parts.
    vm::exerciseType = vm::singleNoteRecognitionExercise;
    vm::currentScreen = vm::noteOptionsScreen;

    vm::frameStartTime = glutGet(GLUT_ELAPSED_TIME);
    vm::lastTickTime = vm::frameStartTime;
    glutTimerFunc(1, vm::scheduleFrame, 1);
    glutMainLoop();
    return 0;
}
