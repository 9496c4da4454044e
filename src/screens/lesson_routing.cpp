#include "screens/lesson_routing.h"

#include "app/shared_state.h"

namespace vm {

int32_t lessonOwnScreen(int32_t lesson) {
    if (lesson == 1) return absolutePitchIntroScreen;
    if (lesson == 2) return instructionsLessonScreen;
    if (lesson >= 3 && lesson <= 68) return singOptionsScreen;
    if (lesson >= 69 && lesson <= 76) return noteOptionsScreen;
    if (lesson == 77) return intervalsIntroScreen;
    if (lesson == 78) return intervalsInstructionsScreen;
    if (lesson >= 79 && lesson <= 100) return intervalOptionsScreen;
    if (lesson == 101) return noteOptionsScreen;  // triad quality: one option screen on every route
    if (lesson == 102) return insideOurMethodsScreen;
    if (lesson == 103) return spareLessonOptionsScreen;
    return singOptionsScreen;
}

void openLessonOwnScreen() {
    // The option screens 15, 16 and 17 are set up for the lesson before they
    // show; those units are not part of the program yet, so only the screen
    // number is stored.
    currentScreen = lessonOwnScreen(currentLesson);
}

}  // namespace vm
