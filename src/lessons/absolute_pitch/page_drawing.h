// Lesson 1's pages drawn from their plans: the narrated pages, the humming
// pages and the question pages each give the engine their heading, message
// area and buttons, and draw their scene, teacher and words in its order.
#pragma once

#include <cstdint>

#include "lessons/absolute_pitch/script_output.h"
#include "lessons/shell/page_chrome.h"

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

// A narrated page's parts, for the engine's hooks: the chrome's heading and
// the answer buttons the frame shows, the scene, the teacher, the balloon.
void adjustPageChrome(const PageFrame& page, PageChrome& chrome);
void drawPageScene(const PageFrame& page);
void drawPageTeacherOf(const PageFrame& page);
void drawPageWords(const PageFrame& page);

// A humming or question page's parts: its heading, message area and
// buttons, and its scene.
void adjustHummingChrome(const HummingFrame& page, PageChrome& chrome);
void drawHummingScene(const HummingFrame& page);
void adjustQuestionChrome(const QuestionFrame& page, PageChrome& chrome);
void drawQuestionScene(const QuestionFrame& page);

// The olive rule under the pages' headings ends here (the later lessons' runs on).
inline constexpr int32_t kHeadingRuleEnd = 1100;
// The exercises' headings stand further in, clear of the clefs.
inline constexpr int32_t kExerciseHeadingX = 100;

// The grand staff of the pages: both staves across the screen with their
// clefs, or a short piece of it beside a tuning picture.
void drawLessonStaff();
void drawLessonStaffSegment(int32_t x0, int32_t x1);

}  // namespace vm::absolute_pitch
