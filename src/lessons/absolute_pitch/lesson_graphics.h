// Lesson 1's pictures and panels, drawn from its own texture tables
// (lesson_media.h) and the program-wide learning-box pictures.
#pragma once

#include <cstdint>
#include <string_view>

namespace vm::absolute_pitch {

void drawMicrophonePicture();                        // lesson picture 1, 87 x 130 at (10, 600)
void drawBannerPicture(int32_t x, int32_t y);        // lesson picture 2, 669 x 75
void drawSmallPicture(int32_t x, int32_t y);         // lesson picture 16, 78 x 75
void drawBackgroundPicture(int32_t index);           // large picture 1..2, 1024 x 1024 at (200, -6)
void drawPicture256(int32_t x, int32_t y);           // large picture 3 (256 x 256)
void drawLargePicture(int32_t index);                // large pictures 4..9 as 1..6, at (50, 100)
void drawPicture512(int32_t x, int32_t y);           // large picture 10 (512 x 512)
void drawLearningBoxSprite(int32_t kind, int32_t x, int32_t y);   // kinds 1..6
void drawLearningBoxOverlay(int32_t kind, int32_t x, int32_t y);  // kinds 1..3
void drawLearningBoxIcon(int32_t kind, int32_t x, int32_t y);     // kind 1

// The official note on the grand staff beside the user's second note.
void drawNoteComparison(int32_t step, int32_t noteNumber, char accidental, double secondHummedFrequency);
// The same panel for the recognised note, asking about tomorrow.
void drawNoteComparisonTomorrow(bool showQuestionMarks, double secondHummedFrequency);

}  // namespace vm::absolute_pitch
