// What every narrated lesson draws the same way: the rule above the button
// strip, the speech balloons, the talking teacher and the navigation legend.
// All in window pixels (y up) at fixed depths of the 0..16 projection, with
// the depth test on. The choices behind each drawing (balloon outlines, which
// mouth a figure shows on a frame, the teacher row of a frame) are plain
// functions, tested without a window.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vm {

// ---- The separator and the legend ----
void drawTitleRule();
// "Navigation:" and its frame around the paging buttons.
// Quit leaves the lesson from a narrated page, but only the exercise from an
// exercise a lesson runs inside itself, and the legend's last line says which.
enum class LegendQuit { introduction, exercise };
// The legend's line beside Quit; both lines end their dots in the same column.
std::string_view legendQuitLine(LegendQuit quit);
// Where the legend's lines stand: the later lessons' place, or the first
// lesson's, a little lower.
struct LegendPlace {
    float title, boxTop, changeTopic, quit;
};
inline constexpr LegendPlace kLegendPlace{79, 72, 54, 32};
inline constexpr LegendPlace kLoweredLegendPlace{77, 70, 50, 28};
void drawNavigationLegend(LegendQuit quit = LegendQuit::introduction, const LegendPlace& place = kLegendPlace);
// The box an exercise screen played inside a lesson shows instead: Quit
// Exercise alone, and the magenta line above the message strip higher up.
void drawExerciseNavigation();

// ---- Speech balloons ----
enum class BalloonTail { down, up, right };

struct BalloonPoint {
    int32_t x, y;
};
// The tail triangle and the outline around body and tail, in balloon
// coordinates (origin at the lower left corner).
std::array<BalloonPoint, 3> balloonTail(BalloonTail tail, int32_t width, int32_t height, int32_t offset);
std::array<BalloonPoint, 7> balloonOutline(BalloonTail tail, int32_t width, int32_t height, int32_t offset);

// Where a balloon goes and how wide it is: never narrower than its longest
// line (textWidth, measured with the font) with 5 px either side; the given
// width when that is wide enough. A balloon whose tail points right grows to
// the left, the others to the right; one that would pass the window's right
// edge (x 1120) moves left, its tail staying where it points.
struct BalloonBox {
    int32_t x, width, tailOffset;
};
BalloonBox balloonBox(BalloonTail tail, int32_t x, int32_t width, int32_t tailOffset, int32_t textWidth);
// The text stands this far in from the body's left edge, and as much room is
// kept on its right; lines are this far apart, from the top.
inline constexpr int32_t kBalloonTextInset = 5;
inline constexpr int32_t kBalloonLinePitch = 20;
// A balloon whose lines are broken to keep its width holds at most this many.
inline constexpr std::size_t kBalloonMostLines = 4;

// A white body with its tail, up to three blue lines 20 px apart from the top
// (an empty line draws nothing, the others still do) and a black outline; the
// body as balloonBox places it for the lines in lessonTextFont.
void drawSpeechBalloon(BalloonTail tail, int32_t x, int32_t y, int32_t width, int32_t height, int32_t offset,
                       std::string_view line1, std::string_view line2, std::string_view line3);
// The same with any number of lines up to kBalloonMostLines (the rest are not drawn).
void drawSpeechBalloonLines(BalloonTail tail, int32_t x, int32_t y, int32_t width, int32_t height, int32_t offset,
                            std::span<const std::string_view> lines);
void drawSpeechBalloonTailDown(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                               std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});
void drawSpeechBalloonTailUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                             std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});
void drawSpeechBalloonTailRight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                                std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});

// ---- Talking figures ----
// A figure is a 190 x 210 body with a mouth picture in front; a figure of one
// whole picture has no body and shows that picture in the mouth's place.
struct TalkingFigure {
    const GLuint* body = nullptr;                 // none: a figure of one picture
    std::array<const GLuint*, 4> mouths{};        // talking shapes 0, 1, 2; rest kinds 0..3
    const GLuint* restKind5 = nullptr;            // a further rest mouth, for the figures that have one
    const GLuint* wholePicture = nullptr;         // a figure of one picture (rest kind 4 only)
    float bodyDepth = -6.0f;
};

// A lesson's figures and where its stops are numbered.
struct FigureTable {
    std::span<const TalkingFigure> figures;  // figure numbers 0..
    float mouthDepth = -5.0f;
    // A rest kind a figure lacks: base + 8 + figure for figures 0..5, base + 14
    // for figure 6, base + 15 for 7; a figure outside the table: base + 14.
    int32_t stopNumberBase = 0;
};

// The mouth shape of a talking frame: phases 0..5 of (frame mod 6) show
// shapes 0, 1, 2, 2, 1, 0 (an open-and-close cycle of six frames).
int32_t talkingShape(int32_t frame);

// What a figure shows on a frame.
struct FigurePictures {
    GLuint body = 0;    // 0: none
    GLuint mouth = 0;
    int32_t stop = 0;   // non-zero: the stop number the drawing must end the program with
};
FigurePictures talkingFigurePictures(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd,
                                     int32_t restKind);
// Three talking stretches of one picture sequence (figures 0..5 only): frame
// < talkEnd1 talks; then rest restKind1 until talkStart2; talks until
// talkEnd2; rests restKind2 until talkStart3; talks until talkEnd3; then
// rests restKind3. An empty third stretch is talkStart3 = talkEnd3 = 0.
struct TalkingStretches {
    int32_t talkEnd1, restKind1, talkStart2, talkEnd2, restKind2, talkStart3, talkEnd3, restKind3;
};
FigurePictures talkingFigurePictures(const FigureTable& table, int32_t figure, int32_t frame,
                                     const TalkingStretches& stretches);

// Draws the figure at the current origin (texturing must be on); stops the
// program for a figure or rest kind the table does not have. The alpha test
// is left on.
void drawTuvkoTalkingCycles(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd,
                            int32_t restKind);
void drawTuvkoTalkingCycles(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd1,
                            int32_t restKind1, int32_t talkStart2, int32_t talkEnd2, int32_t restKind2,
                            int32_t talkStart3, int32_t talkEnd3, int32_t restKind3);

// ---- Teacher timelines ----
// One row of a teacher's table: frames first..last show the figure talking
// by its stretches, counted from the row's first frame. A row with one
// stretch has talkStart2 = talkEnd2 = talkStart3 = talkEnd3 = 0.
struct TimelineRow {
    int32_t first, last;
    int32_t figure;
    TalkingStretches stretches;
};
// The row holding the frame; none outside the table.
const TimelineRow* findTimelineRow(std::span<const TimelineRow> rows, int32_t frame);
// Draws the teacher at (x, y) for the frame: colour (1, 1, 1, 0.4), texturing
// and back-face culling on (culling stays on). A frame outside the table
// stops the program with stopNumber.
void drawTeacherTimeline(const FigureTable& table, std::span<const TimelineRow> rows, int32_t x, int32_t y,
                         int32_t frame, int32_t stopNumber);

// A 190 x 210 textured quad at the current origin with the alpha test on.
void drawFigureQuad(GLuint texture, float depth);

}  // namespace vm
