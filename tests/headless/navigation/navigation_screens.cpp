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

#include <cstdio>
#include <cstdlib>

#include "drivers/driver_support.h"
#include "core/program_state.h"
#include "media/media_tables.h"
#include "screens/information_screens.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "statistics/version_text.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCREEN LESSON USER\n", argv[0]);
        return 2;
    }
    driver::useProgramDataFolder();
    driver::readUserFiles();
    vm::statistics_pages::initStatisticsPagesUnit();
    driver::openSound();
    vm::loadSampleTables(320);  // the sound table's buffers and the sources

    driver::createProgramWindow(argv);
    // The one-time set-ups that the loading screen makes.
    vm::user_screen::createUserScreenWidgets();
    vm::about_box::createAboutBoxWidgets();
    vm::song_information::createSongInformationWidgets();
    vm::song_sample::createSongSampleWidgets();
    vm::lesson_overview::createLessonOverviewWidgets();

    vm::session.currentLesson = std::atoi(argv[2]);
    driver::signIn(std::atoi(argv[3]));
    vm::session.currentScreen = std::atoi(argv[1]);

    driver::runFrames();
    return 0;
}
