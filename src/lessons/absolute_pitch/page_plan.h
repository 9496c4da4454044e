// What one frame of a lesson-1 page shows, worked out without drawing: the
// narrated frame's heading, balloon and teacher (lessons/shell/narrated_frame.h),
// and the lesson's own notes and their heights, the animated arrows and
// lines. The script makes a plan each frame and hands it to the drawing
// (script_output.h), so the pages can be checked frame by frame without a
// window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lessons/absolute_pitch/feedback_teachers.h"
#include "lessons/absolute_pitch/script_rows.h"
#include "lessons/shell/narrated_frame.h"

namespace vm::absolute_pitch {

// The results and page variables a plan reads.
struct PlanInputs {
    double firstHummedFrequency = 0;
    double secondHummedFrequency = 0;
    double recognizedNoteFrequency = 0;
    int32_t hummedNoteOutcome = 0;
    bool sameNoteSung = false;
    int32_t lowHighCorrectAnswer = 1;
    int32_t tomorrowOffset = 0;
    int32_t deviationCents = 0;
    std::string_view progressName;  // the state's name, for the Welcome heading
};

// A narrated frame of lesson 1 (the teacher is the page's Teacher).
struct PageFrame : NarratedFrame {
    Page page = Page::welcome;
    int32_t loadingBarEnd = 615;  // the bar's filled part ends here (615..865)
    // Heights of the notes (frequencyToHeight) and the recognised note's staff step.
    float firstHeight = 0, secondHeight = 0, writtenHeight = 0;
    int32_t staffStep = 0;
    int32_t slidingNoteX = 600;
    int32_t playedNote = 0;  // the question's note (answer pages)
    bool highAnswer = false;
    int32_t tomorrowOffset = 0;
    int32_t deviationCents = 0;
    bool outcomeMeasured = false;  // hummedNoteOutcome is 2
};

// The plan of a narrated page's frame (states 2, 4, 6, 8, 10, 12, 14).
PageFrame planPage(int32_t state, int32_t frame, const PlanInputs& inputs);

// The page's heading for the frame.
std::string_view pageHeading(Page page, int32_t frame);

// ---- Animations, by frame ----
// The tip of an arrow from `from` growing 4 px a frame (starting 40 px out)
// towards `to`, from the row's first frame.
int32_t growingArrowTip(int32_t from, int32_t to, int32_t frame, int32_t firstFrame);
// The two arrows of "the sound is nearer", growing from C2 and C6 towards
// middle C (460) and meeting there.
std::array<int32_t, 2> meetingArrowTips(int32_t frame);
// The left end of a line growing to the left from x `right`.
int32_t separationLineLeft(int32_t frame);               // 750 .. 183
int32_t noteLineLeft(int32_t frame, int32_t firstFrame);  // 590 .. 191
// The teacher's place in a moving row.
struct Point {
    int32_t x = 0, y = 0;
};
Point movingTeacher(TeacherMove move, int32_t frame, Point standing);
// The singing scene: the learning box picture and the small note.
struct SingingScene {
    int32_t boxKind = 1;
    int32_t noteKind = 1;
    int32_t noteX = 200, noteY = 490;
};
SingingScene singingScene(uint64_t scene, int32_t frame);
// The four octave pictures of a stack (arrangement 0: all at x 670; 1 the
// high variant, 2 the low one).
std::array<Point, 4> octaveStack(int32_t arrangement);
// The loading bar's fill of a page start (Welcome 1..3, feedback pages by 4).
int32_t loadingBarEnd(Page page, int32_t frame);

// The bouncing note's offset after the frame: +1 while ((frame - 7789 + 20)
// div 40) is even, else -1.
int32_t nextTomorrowOffset(int32_t offset, int32_t frame);

// round(1200 x log2(sung / written)); 0 when either is not a pitch.
int32_t deviationInCents(double sung, double written);

}  // namespace vm::absolute_pitch
