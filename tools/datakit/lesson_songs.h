// What every lesson's content folder holds: the song of "ABC-Notes.txt" and
// "ABC-Chords.txt", the exercise type and parts of "ExerciseParts.txt", and
// how the accompaniment plays the song's chords. All songs are traditional or
// in the public domain, or exercises made for the lesson.
#pragma once

#include <string>
#include <vector>

#include "songs.h"

namespace vm::datakit {

struct LessonContent {
    Song song;
    std::string exerciseParts;  // the whole "ExerciseParts.txt"
    Accompaniment accompaniment;
};

// The content read by lesson 1..103 (the narrated lessons 1, 2, 77, 78 and
// 102 all read the "Introduction" content). Every song's tempo is the tempo
// of the lesson's song file, which names its cached accompaniment.
LessonContent lessonContent(int lesson);

// The lessons whose content folder differs: one per content folder, in lesson
// order (1 for "Introduction", 3..76, 79..101, 103).
std::vector<int> contentFolderLessons();

// The pitch classes (0 = C) a note-recognition lesson 69..76 works on, and the
// interval sizes (half steps) an interval lesson 79..100 works on.
std::vector<int> recognitionPitchClasses(int lesson);
std::vector<int> lessonIntervals(int lesson);

// "For He's a Jolly Good Fellow" (traditional), the waiting tune of the
// narrated lessons.
Song jollyGoodFellow();

}  // namespace vm::datakit
