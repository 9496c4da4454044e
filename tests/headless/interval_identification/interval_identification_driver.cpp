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

#include <cstdio>
#include <cstdlib>

#include "drivers/driver_support.h"
#include "audio_input/capture.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/option_frame.h"
#include "exercises/options/recognition_options.h"
#include "exercises/recognition/interval_identification.h"
#include "music/song_options.h"
#include "screens/lesson_menu.h"
#include "music/exercise_parts.h"
#include "music/song_tables.h"
#include "screens/score_overview.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s LESSON USER [TEMPO]\n", argv[0]);
        return 2;
    }
    driver::openProgram(argv);
    vm::openCaptureDevice();  // the sing training listens to the microphone
    driver::signIn(std::atoi(argv[2]));
    vm::lesson_menu::openLessonMenuForUser();
    vm::session.currentLesson = std::atoi(argv[1]);
    vm::interval_identification::setUpIntervalRecognition();
    vm::interval_recognition_options::setUpIntervalRecognitionOptions();
    // The options' set-up starts in regular mode; the trainings-mode toggle
    // and the tempo field come after it.
    vm::songOptions.trainingsMode = argc == 4 ? 1 : 0;
    if (vm::songOptions.trainingsMode) {
        vm::tempo = vm::songOptions.optionsTempoEntry = std::atoi(argv[3]);
        vm::songTimingFromTempo();
        vm::songOptions.ExerciseTimeLimit = vm::timeLimitFromBeat();
    }
    vm::songOptions.assistanceVoice = 1;  // flute
    vm::recognitionChoices.rehearButtons = 1;
    // The lesson loader reads this type from the lesson's exercise parts; the
    // loading screen sets up the score overview the series ends on.
    vm::songPlayhead.exerciseType = vm::intervalRecognitionExercise;
    vm::score_overview::setUpScoreOverview();
    vm::session.currentScreen = vm::intervalOptionsScreen;

    driver::runFrames();
    return 0;
}
