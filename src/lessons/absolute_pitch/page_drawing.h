// Lesson 1's screens drawn from their plans: the narrated pages, the humming
// pages and the question pages, each with the fixed parts every page has
// (heading, navigation legend, buttons, message area). The lesson engine
// shows each frame once it is drawn.
#pragma once

#include <cstdint>

#include "lessons/absolute_pitch/script_output.h"

namespace vm::absolute_pitch {

// How the pages write a note off the staff, as the song screens' staff
// writes it: the note nearest a raw staff step (a sharp's step lies between
// its neighbours'), its written step, its sharp and its ledger lines (the
// lowest at ledgerY, window pixels).
struct NoteNotation {
    int32_t rawStep = 0;
    int32_t spelledStep = 0;
    char accidental = ' ';
    int32_t ledgerCount = 0;
    int32_t ledgerY = 0;
};
NoteNotation noteNotationOfStep(int32_t rawStep);
// For a note marker at a pitch height (frequencyToHeight), by its nearest note.
NoteNotation noteNotationOfHeight(float height);
// A sung note: its marker (kind as drawPitchNoteMarker's) at its pitch's
// height, written with the ledger lines and sharp of its nearest note. No
// pitch (height 0) has no note to write.
void drawSungNote(int32_t x, int32_t kind, float height);

void composePageFrame(const PageFrame& page);
void composeHummingScreen(const HummingFrame& page);
void composeQuestionScreen(const QuestionFrame& page);

// The navigation legend of lesson 1's pages and its loading screen, a few
// pixels lower than the later lessons' one.
void drawLessonLegend();

// The grand staff of the pages: both staves across the screen with their
// clefs, or a short piece of it beside a tuning picture.
void drawLessonStaff();
void drawLessonStaffSegment(int32_t x0, int32_t x1);

}  // namespace vm::absolute_pitch
