#include "screens/lesson_routing.h"

#include "core/program_state.h"
#include "screens/lesson_loader.h"

namespace vm {

// The same screens as the lesson loader's when the overview is skipped.
int32_t lessonOwnScreen(int32_t lesson) { return nextScreenAfterLoad(lesson, true); }

void openLessonOwnScreen() {
    // The option screens 15, 16 and 17 are set up for the lesson before they
    // show; those units are not part of the program yet, so only the screen
    // number is stored.
    currentScreen = lessonOwnScreen(currentLesson);
}

}  // namespace vm
