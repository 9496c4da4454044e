// A test program, not part of Velmaroc: the program's window, dispatch, frame
// timer and sound with lesson 101 started the way the lesson menu starts it
// (its exercise and option set-ups), its exercise parts taken from the
// command line instead of the lesson loader, and the note-recognition options
// screen shown with "Show Options" off, so that its Go enters the triad
// exercise at once. It reports on standard output what a test cannot read off
// the screen: each change of the page the exercise draws, the feedback page
// with the right chord, and the points and questions left when the score
// overview is reached.
//
//   velmaroc_triad_quality USER PARTS
//       user number USER signed in; PARTS the text of an exercise-parts file
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/dispatch.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "exercises/recognition/triad_quality.h"
#include "media/media_tables.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/paths.h"
#include "screens/lesson_menu.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace {

namespace tq = vm::triad_quality;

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
    for (int32_t step = 320; step <= 357; ++step) vm::loadSampleTables(step);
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

int32_t reportedState = -1;
bool rightChordReported = false;

// A frame draws the page of the state and counter it begins with.
void reportingDisplay() {
    if (vm::currentScreen == vm::scoreOverviewScreen) {
        std::printf("score overview: points %d, to do %d\n", tq::triadPoints(), tq::runner.triadsToDo);
        std::fflush(stdout);
    }
    const bool exercise = vm::currentScreen == vm::triadQualityScreen && tq::unit.screenPhase != 0;
    const int32_t state = tq::runner.lessonprogress;
    const int32_t counter = tq::runner.frameCounter;
    vm::displayScreen();
    if (!exercise) return;
    if (state != reportedState) {
        reportedState = state;
        rightChordReported = false;
        std::printf("page %d counter %d\n", state, counter);
        std::fflush(stdout);
    }
    if (state == tq::exerciseFeedback && counter >= 160 && counter < 245 && !rightChordReported) {
        rightChordReported = true;
        std::printf("right chord shown\n");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s USER PARTS\n", argv[0]);
        return 2;
    }
    vm::dataFolder = vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
    vm::programFolder = vm::currentDirectory() + "/";
    vm::readUsersFile();
    vm::readScoreFile();
    openSound();

    int glutArgc = 1;
    createWindow(glutArgc, argv);
    signIn(std::atoi(argv[1]));
    // A new chord at every run, as the program's start-up seeds it.
    vm::randomGenerator.seed(static_cast<uint32_t>(glutGet(GLUT_ELAPSED_TIME)) ^ static_cast<uint32_t>(getpid()));
    vm::lesson_menu::openLessonMenuForUser();
    vm::currentLesson = 101;
    vm::lesson_menu::setUpChosenLesson();
    vm::melodyNoteCount = 100;  // the parts name notes of a melody the loader would have read
    const std::string parts = argv[2];
    vm::readExercisePartsText(std::span(reinterpret_cast<const uint8_t*>(parts.data()), parts.size()));
    vm::showOptionScreens = false;
    vm::currentScreen = vm::noteOptionsScreen;

    vm::frameTimerHooks.display = reportingDisplay;
    vm::frameStartTime = glutGet(GLUT_ELAPSED_TIME);
    vm::lastTickTime = vm::frameStartTime;
    glutTimerFunc(1, vm::scheduleFrame, 1);
    glutMainLoop();
    return 0;
}
