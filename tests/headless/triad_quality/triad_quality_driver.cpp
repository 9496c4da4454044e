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
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "drivers/driver_support.h"
#include "app/dispatch.h"
#include "app/frame_timer.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "exercises/recognition/triad_quality.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "screens/lesson_menu.h"

namespace {

namespace tq = vm::triad_quality;

int32_t reportedState = -1;
bool rightChordReported = false;

// A frame draws the page of the state and counter it begins with.
void reportingDisplay() {
    if (vm::session.currentScreen == vm::scoreOverviewScreen) {
        std::printf("score overview: points %d, to do %d\n", tq::triadPoints(), tq::runner.triadsToDo);
        std::fflush(stdout);
    }
    const bool exercise = vm::session.currentScreen == vm::triadQualityScreen && tq::unit.screenPhase != 0;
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
    driver::openProgram(argv);
    driver::signIn(std::atoi(argv[1]));
    // A new chord at every run, as the program's start-up seeds it.
    vm::randomGenerator.seed(static_cast<uint32_t>(glutGet(GLUT_ELAPSED_TIME)) ^ static_cast<uint32_t>(getpid()));
    vm::lesson_menu::openLessonMenuForUser();
    vm::session.currentLesson = 101;
    vm::lesson_menu::setUpChosenLesson();
    vm::melodyNoteCount = 100;  // the parts name notes of a melody the loader would have read
    const std::string parts = argv[2];
    vm::readExercisePartsText(std::span(reinterpret_cast<const uint8_t*>(parts.data()), parts.size()));
    vm::songOptions.showOptionScreens = false;
    vm::session.currentScreen = vm::noteOptionsScreen;

    vm::frameTimerHooks.display = reportingDisplay;
    driver::runFrames();
    return 0;
}
