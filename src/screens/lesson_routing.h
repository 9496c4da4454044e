// Where a chosen lesson goes once its overview (or a song screen) is closed:
// the narrated lesson's own screen or the lesson's option screen.
#pragma once

#include <cstdint>

namespace vm {

// The lesson's own screen, the one the lesson loader opens when the overview
// is skipped: 9 for lesson 1, 10 for 2, 11 for 77, 12 for 78, 13 for 102, 140
// for 103, the sing-the-note options (15) for 3..68, the note-recognition
// options (16) for 69..76 and for the triad quality lesson 101, the
// interval-recognition options (17) for 79..100, and 15 for any other number.
int32_t lessonOwnScreen(int32_t lesson);

// Prepares the option screen of currentLesson and shows the lesson's own screen.
void openLessonOwnScreen();

}  // namespace vm
