// A test program, not part of Velmaroc: the program's window, dispatch and
// frame timer with the start and navigation screens, entered at a screen that
// nothing in the program opens (the song screens) instead of through the
// loading screen. The data folder (the users and score files) is the one the
// program would use; of the loading screen's work only the sound names are
// made, for the sample player.
//
//   velmaroc_navigation_screens SCREEN LESSON USER
//       screen number SCREEN (19 song information, 20 song sample) for LESSON,
//       with user number USER signed in
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dispatch.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "media/media_tables.h"
#include "platform/paths.h"
#include "screens/information_screens.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "statistics/version_text.h"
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
    vm::loadSampleTables(320);  // the sound table's buffers and the sources
}

// Signs the user in as the user selection would.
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCREEN LESSON USER\n", argv[0]);
        return 2;
    }
    vm::dataFolder = vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
    vm::programFolder = vm::currentDirectory() + "/";
    vm::readUsersFile();
    vm::readScoreFile();
    vm::statistics_pages::initStatisticsPagesUnit();
    openSound();

    int glutArgc = 1;
    createWindow(glutArgc, argv);
    // The one-time set-ups that the loading screen makes.
    vm::user_screen::createUserScreenWidgets();
    vm::about_box::createAboutBoxWidgets();
    vm::song_information::createSongInformationWidgets();
    vm::song_sample::createSongSampleWidgets();
    vm::lesson_overview::createLessonOverviewWidgets();

    vm::currentLesson = std::atoi(argv[2]);
    signIn(std::atoi(argv[3]));
    vm::currentScreen = std::atoi(argv[1]);

    vm::frameStartTime = glutGet(GLUT_ELAPSED_TIME);
    vm::lastTickTime = vm::frameStartTime;
    glutTimerFunc(1, vm::scheduleFrame, 1);
    glutMainLoop();
    return 0;
}
