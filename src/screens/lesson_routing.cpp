#include "screens/lesson_routing.h"

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/options/sing_the_note_options.h"
#include "screens/lesson_loader.h"

namespace vm {

// The same screens as the lesson loader's when the overview is skipped.
int32_t lessonOwnScreen(int32_t lesson) { return nextScreenAfterLoad(lesson, true); }

void openLessonOwnScreen() {
    // An option screen is set up for the lesson before it shows: the
    // note-recognition options for 69..76 and 101, the interval-recognition
    // options for 79..100, the sing-the-note options for 3..68; lesson 103's
    // screen shows without a set-up.
    const int32_t lesson = session.currentLesson;
    const int32_t next = lessonOwnScreen(lesson);
    if (usesNoteRecognitionOptions(lesson)) note_recognition_options::setUpNoteRecognitionOptions();
    else if (isIntervalRecognitionLesson(lesson)) interval_recognition_options::setUpIntervalRecognitionOptions();
    else if (next == singOptionsScreen && isLessonNumber(lesson)) sing_the_note_options::setUpSingTheNoteOptions();
    session.currentScreen = next;
}

}  // namespace vm
