// The lesson loader, display routine of screen 14: in one frame it reads the
// lesson's content files into the song tables and the exercise parts, varies
// the parts, takes the at-load copies, prepares the accompaniment (a cached
// wave per lesson and tempo, rendered from the lesson's MIDI file when it is
// missing), sets the staff layout and moves on to the lesson's next screen.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

// Set by the lesson menu when a lesson starts: go straight to the lesson's own
// screen instead of the lesson overview.
// Stays loose: a hand-over from the lesson menu to the loader.
extern bool skipLessonOverview;

// Where a lesson's content lies, relative to the data folder: "Introduction/"
// for the narrated lessons 1, 2, 77, 78 and 102, "lesson" + (lesson - 2) + "/"
// for the others; lesson 103 also has a wave accompaniment there.
struct LessonContentPaths {
    std::string notes;       // ABC-Notes.txt
    std::string chords;      // ABC-Chords.txt
    std::string parts;       // ExerciseParts.txt
    std::string waveAccompaniment;  // empty but for lesson 103
};
LessonContentPaths lessonContentPaths(int32_t lesson);

// The accompaniment's folder (its lessonFolderNames entry) and the name of the
// cached wave for a tempo: "A" + three tempo digits + "_00_Accompaniment.wav".
// A tempo outside 0..999 has no such name: stop 7279.
std::string cachedAccompanimentPath(int32_t lesson, int32_t songTempo);

// The screen after loading: the lesson overview (18) unless it is skipped,
// else the lesson's own screen by its family.
int32_t nextScreenAfterLoad(int32_t lesson, bool skipOverview);

// The song's reference note: its first sounding note when that lies before
// the second-to-last note, else A4 (36).
int32_t songReferenceNote();

// Staff layout and black-key spelling of a key signature.
void setStaffLayout(int32_t key);

// Lesson 1 and the singing lessons 3..26 sing a fixed scale instead of the
// loaded melody; lessons 3..26 also store their pitch tolerance again.
void setPresetLessonMelody();

// Loads the current lesson and stores the next screen. Every fault ends the
// program through stopProgram (the readers' stops, 7256 hint 5 for a lesson
// outside 1..103, 7272..7281 for tempo and accompaniment).
void loadLesson();

}  // namespace vm
