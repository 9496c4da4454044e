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

#include <cstdio>
#include <cstdlib>

#include "drivers/driver_support.h"
#include "music/exercise_parts.h"
#include "screens/score_overview.h"
#include "core/program_state.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "screens/lesson_menu.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LESSON USER\n", argv[0]);
        return 2;
    }
    driver::openProgram(argv);
    for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);  // staff, clef and note pictures
    driver::signIn(std::atoi(argv[2]));
    vm::lesson_menu::openLessonMenuForUser();
    vm::score_overview::setUpScoreOverview();
    vm::session.currentLesson = std::atoi(argv[1]);
    namespace pi = vm::pitch_identification;
    pi::setUpNoteRecognition();
    vm::songOptions.showOptionScreens = true;
    vm::note_recognition_options::setUpNoteRecognitionOptions();
    vm::songOptions.assistanceVoice = 1;  // flute, whose samples the test writes as sines
    // The lesson loader reads this type from the lesson's exercise parts.
    vm::songPlayhead.exerciseType = vm::singleNoteRecognitionExercise;
    vm::session.currentScreen = vm::noteOptionsScreen;

    driver::runFrames();
    return 0;
}
