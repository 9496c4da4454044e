// A test program, not part of Velmaroc: the program's window, dispatch, frame
// timer and sound with an interval lesson started the way the lesson menu
// starts it: the exercise's set-up, the interval-recognition options' set-up
// (which reads the user's stored selection), then the options screen, which
// goes on to the exercise by itself while option screens are not shown. When
// the series ends the score overview hands over to the lesson menu, whose
// set-up the loading screen would have made.
//
//   velmaroc_interval_identification LESSON USER [TEMPO]
//       lesson 79..100, user number USER signed in; with a tempo, in
//       trainings mode at that tempo, as the options screen sets it
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dispatch.h"
#include "audio_input/capture.h"
#include "app/frame_timer.h"
#include "core/glut_calls.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/option_frame.h"
#include "exercises/options/recognition_options.h"
#include "exercises/recognition/interval_identification.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "platform/paths.h"
#include "screens/lesson_menu.h"
#include "music/exercise_parts.h"
#include "music/song_tables.h"
#include "screens/score_overview.h"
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
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s LESSON USER [TEMPO]\n", argv[0]);
        return 2;
    }
    vm::dataFolder = vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA) + "/Korvanix/Velmaroc/";
    vm::programFolder = vm::currentDirectory() + "/";
    vm::readUsersFile();
    vm::readScoreFile();
    openSound();
    vm::openCaptureDevice();  // the sing training listens to the microphone

    int glutArgc = 1;
    createWindow(glutArgc, argv);
    signIn(std::atoi(argv[2]));
    vm::lesson_menu::openLessonMenuForUser();
    vm::currentLesson = std::atoi(argv[1]);
    vm::interval_identification::setUpIntervalRecognition();
    vm::interval_recognition_options::setUpIntervalRecognitionOptions();
    // The options' set-up starts in regular mode; the trainings-mode toggle
    // and the tempo field come after it.
    vm::trainingsMode = argc == 4 ? 1 : 0;
    if (vm::trainingsMode) {
        vm::tempo = vm::optionsTempoEntry = std::atoi(argv[3]);
        vm::songTimingFromTempo();
        vm::ExerciseTimeLimit = vm::timeLimitFromBeat();
    }
    vm::assistanceVoice = 1;  // flute
    vm::recognitionChoices.rehearButtons = 1;
    // The lesson loader reads this type from the lesson's exercise parts; the
    // loading screen sets up the score overview the series ends on.
    vm::exerciseType = vm::intervalRecognitionExercise;
    vm::score_overview::setUpScoreOverview();
    vm::currentScreen = vm::intervalOptionsScreen;

    vm::frameStartTime = glutGet(GLUT_ELAPSED_TIME);
    vm::lastTickTime = vm::frameStartTime;
    glutTimerFunc(1, vm::scheduleFrame, 1);
    glutMainLoop();
    return 0;
}
