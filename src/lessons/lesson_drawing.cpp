/*
 * Draws the parts that lesson pages share, in immediate-mode OpenGL: a rule, a navigation legend,
 * speech balloons and a talking teacher. Balloons and figures are split in two: plain functions
 * work out points or textures, and drawing functions send them to GL. For the teacher, the frame
 * selects a table row, the row's first frame is subtracted, and the remainder selects body and
 * mouth or a stop number, which is acted on before the figure is drawn. A balloon measures its
 * text first, since the width decides its position, tail and outline.
 */
#include "lessons/lesson_drawing.h"

#include <algorithm>
#include <cstdio>

#include "core/program_state.h"
#include "core/stop.h"
#include "ui/drawing_record.h"
#include "ui/screen_text.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

// More negative lies further back, so under the depth test the rule at -11 goes behind the legend
// at -6, and a balloon's outline at -2 stays in front of its own fill at -3.
constexpr float kRuleDepth = -11.0f;
constexpr float kBalloonBodyDepth = -3.0f;
constexpr float kBalloonOutlineDepth = -2.0f;
constexpr int32_t kBalloonRightLimit = 1120;
constexpr float kLegendDepth = -6.0f;
constexpr int32_t kFigureWidth = 190;
constexpr int32_t kFigureHeight = 210;
// Neighbouring entries differ by at most one, also from the last back to the first, so the mouth
// never skips shape 1 on its way between 0 and 2.
constexpr std::array<int32_t, 6> kTalkingCycle{0, 1, 2, 2, 1, 0};

// The tables hold pointers to texture names, so a name is read when the figure is drawn, not when
// its table is built. Null gives 0, which drawFigure takes as no body.
GLuint textureOf(const GLuint* name) { return name ? *name : 0; }

// Figures with a body and four mouths accept rest kinds 0..3; the two
// figures with a further mouth also 5; a figure of one picture only 4.
FigurePictures pictureFor(const FigureTable& table, int32_t figure, bool talking, int32_t shapeOrRest) {
    FigurePictures result;
    // The index is not checked here: both talkingFigurePictures forms call knownFigure before they
    // come this far.
    const TalkingFigure& f = table.figures[static_cast<std::size_t>(figure)];
    // Figures 0..5 stop with base + 8 + figure; 6 and 7 with base + 14 and + 15.
    const int32_t restStop = table.stopNumberBase + 8 + figure;
    if (!f.body) {
        // One whole picture, drawn where the mouth would be.
        if (!talking && shapeOrRest != 4) {
            result.stop = restStop;
            return result;
        }
        // The mouth shape plays no part here, so a figure of one picture looks the same talking
        // and resting.
        result.mouth = textureOf(f.wholePicture);
        return result;
    }
    result.body = textureOf(f.body);
    if (talking) {
        // talkingShape yields 0..2, which keeps the index inside the four mouths; mouths[3] is
        // reached as a rest kind alone.
        result.mouth = textureOf(f.mouths[static_cast<std::size_t>(shapeOrRest)]);
    } else if (shapeOrRest >= 0 && shapeOrRest <= 3) {
        result.mouth = textureOf(f.mouths[static_cast<std::size_t>(shapeOrRest)]);
    } else if (shapeOrRest == 5 && f.restKind5) {
        result.mouth = textureOf(f.restKind5);
    } else {
        // Rest kind 4 on a figure with a body, kind 5 without its extra mouth and numbers out of
        // range end here. With base 100, figure 2 gives stop 110. The body is already filled in,
        // so a user of the result must look at stop first.
        result.stop = restStop;
    }
    return result;
}

// The flush hands the line over before the stop that follows can end the program. Without a log
// file nothing is written.
void logUnknownFigure(int32_t figure) {
    if (debugLog) {
        std::fprintf(debugLog, "drawTuvkoTalkingCycles: unkown figure=%d\n", static_cast<int>(figure));
        std::fflush(debugLog);
    }
}

// The limit is the highest number the calling form accepts, 7 or 5, but the table may be shorter:
// with four figures, number 5 is unknown under either limit.
bool knownFigure(const FigureTable& table, int32_t figure, int32_t limit) {
    return figure >= 0 && figure <= limit && static_cast<std::size_t>(figure) < table.figures.size();
}

// The stop comes first because a result that carries one may lack its pictures. An unknown figure
// arrives with body 0, so its number is not used as an index here.
void drawFigure(const FigureTable& table, int32_t figure, const FigurePictures& pictures) {
    if (pictures.stop != 0) stopProgram(0, pictures.stop);
    if (pictures.body != 0) drawFigureQuad(pictures.body, table.figures[static_cast<std::size_t>(figure)].bodyDepth);
    drawFigureQuad(pictures.mouth, table.mouthDepth);
}

void vertexAt(const BalloonPoint& p, float depth) {
    glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), depth);
}

}  // namespace

// ---- The separator and the legend ----

void drawTitleRule() {
    glColor4f(1.0f, 0.0f, 1.0f, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(1.0f, 101.0f, kRuleDepth);
    glVertex3f(1100.0f, 101.0f, kRuleDepth);
    glEnd();
}

// Both lines are 22 characters long, as is the Change Topic line: the dots fill up what the words
// leave, 7 after "Quit Exercise" and 3 after "Quit Introduction". A new text must keep that length
// to stay in column.
std::string_view legendQuitLine(LegendQuit quit) {
    return quit == LegendQuit::exercise ? "Quit Exercise ....... " : "Quit Introduction ... ";
}

// The place moves the title, the rows and the box's top edge, while the bottom edge stays at 22:
// the box is 50 px high at kLegendPlace (72 - 22) and 48 at kLoweredLegendPlace (70 - 22).
void drawNavigationLegend(LegendQuit quit, const LegendPlace& place) {
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(session.lessonTextFont, "Navigation:", 620, place.title);
    glBegin(GL_LINE_LOOP);
    glVertex3f(615.0f, place.boxTop, kLegendDepth);
    glVertex3f(1103.0f, place.boxTop, kLegendDepth);
    glVertex3f(1103.0f, 22.0f, kLegendDepth);
    glVertex3f(615.0f, 22.0f, kLegendDepth);
    glEnd();
    // drawTextAt is given no colour, so black is set here, after the green title and frame and
    // before the rows.
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    drawTextAt(session.lessonTextFont, "Change Topic ........ ", 620, place.changeTopic);
    drawTextAt(session.lessonTextFont, legendQuitLine(quit), 620, place.quit);
}

void drawExerciseNavigation() {
    const Rgba green{0.1f, 0.5f, 0.1f, 0.4f};
    gl::setColour(green);
    drawTextAt(session.lessonTextFont, "Navigation:", 620, 81);
    gl::outline(green, 615, 1116, 22, 74, kLegendDepth);
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    drawTextAt(session.lessonTextFont, "Quit Exercise ....... ", 620, 32);
    gl::line({1.0f, 0.0f, 1.0f, 0.4f}, 1, 120, 1116, 120, kLegendDepth);
}

// ---- Speech balloons ----

std::array<BalloonPoint, 3> balloonTail(BalloonTail tail, int32_t w, int32_t h, int32_t t) {
    // For down and up, t runs from the left edge; for right it runs down from the top: h = 100 and
    // t = 20 give a base from y 68 to 80 and the tip at y 73. The points go counterclockwise, GL's
    // default front face. Keep that order, because drawTeacherTimeline leaves back-face culling on
    // and a reversed triangle could vanish.
    switch (tail) {
        case BalloonTail::down: return {{{t, 0}, {t + 7, -10}, {t + 12, 0}}};
        case BalloonTail::up: return {{{t, h}, {t + 12, h}, {t + 7, h + 50}}};
        case BalloonTail::right: return {{{w, h - t - 12}, {w + 18, h - t - 7}, {w, h - t}}};
    }
    return {};
}

std::array<BalloonPoint, 7> balloonOutline(BalloonTail tail, int32_t w, int32_t h, int32_t t) {
    // The walk goes counterclockwise round the four corners and steps out to the tail on the edge
    // that has it, so no line crosses the tail's base. The tail points repeat the numbers of
    // balloonTail; change both together or the outline leaves the fill.
    switch (tail) {
        case BalloonTail::down: return {{{0, 0}, {t, 0}, {t + 7, -10}, {t + 12, 0}, {w, 0}, {w, h}, {0, h}}};
        case BalloonTail::up: return {{{0, 0}, {w, 0}, {w, h}, {t + 12, h}, {t + 7, h + 50}, {t, h}, {0, h}}};
        case BalloonTail::right:
            return {{{0, 0}, {w, 0}, {w, h - t - 12}, {w + 18, h - t - 7}, {w, h - t}, {w, h}, {0, h}}};
    }
    return {};
}

// Text 240 px wide in a balloon of width 200 gives width 250 and growth 50. When the given width
// is enough, growth is 0 and x changes for the window's edge alone.
BalloonBox balloonBox(BalloonTail tail, int32_t x, int32_t width, int32_t tailOffset, int32_t textWidth) {
    BalloonBox box{x, std::max(width, textWidth + 2 * kBalloonTextInset), tailOffset};
    const int32_t growth = box.width - width;
    // Moving x left by the growth keeps the right edge, and so the tail, where the caller put it.
    // The offset is vertical for this tail, so the sideways correction below must not touch it.
    if (tail == BalloonTail::right) {
        box.x -= growth;
        return box;
    }
    // With x 900, width 250 and offset 40 the balloon would end at 1150: it moves left by 30 to
    // 870 and the offset becomes 70, so the tip stays at window x 947 (900 + 40 + 7 = 870 + 70 +
    // 7).
    const int32_t pastEdge = box.x + box.width - kBalloonRightLimit;
    if (pastEdge > 0) {
        box.x -= pastEdge;
        box.tailOffset += pastEdge;
    }
    return box;
}

void drawSpeechBalloon(BalloonTail tail, int32_t x, int32_t y, int32_t width, int32_t height, int32_t offset,
                       std::string_view line1, std::string_view line2, std::string_view line3) {
    const std::array<std::string_view, 3> lines{line1, line2, line3};
    drawSpeechBalloonLines(tail, x, y, width, height, offset, lines);
}

void drawSpeechBalloonLines(BalloonTail tail, int32_t x, int32_t y, int32_t width, int32_t height, int32_t offset,
                            std::span<const std::string_view> lines) {
    // Cutting comes before measuring, so a line that is not drawn cannot widen the balloon.
    if (lines.size() > kBalloonMostLines) lines = lines.first(kBalloonMostLines);
    int32_t longest = 0;
    for (std::string_view line : lines) longest = std::max(longest, textWidth(session.lessonTextFont, line));
    const BalloonBox box = balloonBox(tail, x, width, offset, longest);
    x = box.x;
    width = box.width;
    offset = box.tailOffset;
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The label is a named object and lives until the function returns; an unnamed temporary would
    // be gone before the quad below is noted.
    const drawing_record::Label label("balloon");
    // These are the corners of the quad drawn next; the two must change together for the record to
    // match the picture.
    drawing_record::noteQuad(0.0f, 0.0f, w, h, kBalloonBodyDepth);
    glBegin(GL_QUADS);
    glVertex3f(0.0f, 0.0f, kBalloonBodyDepth);
    glVertex3f(w, 0.0f, kBalloonBodyDepth);
    glVertex3f(w, h, kBalloonBodyDepth);
    glVertex3f(0.0f, h, kBalloonBodyDepth);
    glEnd();
    glBegin(GL_TRIANGLES);
    for (const BalloonPoint& p : balloonTail(tail, width, height, offset)) vertexAt(p, kBalloonBodyDepth);
    glEnd();
    glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
    drawing_record::openFrameBox(0.0f, 0.0f, w, h);
    // Text heights count down from the top: at h 80 the four lines stand at 60, 40, 20 and 0.
    // Unlike the width, the height is not fitted to the text, so the caller must allow 20 px a
    // line. A skipped empty line still uses up its index and leaves a gap.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            drawTextOnTop(session.lessonTextFont, lines[i], static_cast<float>(kBalloonTextInset),
                          h - static_cast<float>(kBalloonLinePitch) * static_cast<float>(i + 1));
    drawing_record::closeFrameBox();
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    glBegin(GL_LINE_LOOP);
    for (const BalloonPoint& p : balloonOutline(tail, width, height, offset)) vertexAt(p, kBalloonOutlineDepth);
    glEnd();
    glPopMatrix();
}

// In this form and the next two, tail is the offset along the edge, not a BalloonTail; the
// direction is fixed by the function.
void drawSpeechBalloonTailDown(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                               std::string_view line1, std::string_view line2, std::string_view line3) {
    drawSpeechBalloon(BalloonTail::down, x, y, width, height, tail, line1, line2, line3);
}

void drawSpeechBalloonTailUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                             std::string_view line1, std::string_view line2, std::string_view line3) {
    drawSpeechBalloon(BalloonTail::up, x, y, width, height, tail, line1, line2, line3);
}

void drawSpeechBalloonTailRight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                                std::string_view line1, std::string_view line2, std::string_view line3) {
    drawSpeechBalloon(BalloonTail::right, x, y, width, height, tail, line1, line2, line3);
}

// ---- Talking figures ----

int32_t talkingShape(int32_t frame) {
    // The % of a negative number is zero or negative in C++, so 6 is added and the remainder taken
    // again: frame -1 gives -1, then 5, a valid index.
    const int32_t phase = ((frame % 6) + 6) % 6;
    return kTalkingCycle[static_cast<std::size_t>(phase)];
}

FigurePictures talkingFigurePictures(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd,
                                     int32_t restKind) {
    if (!knownFigure(table, figure, 7)) return {0, 0, table.stopNumberBase + 14};
    // talkEnd is the first resting frame: with 12, frames 0..11 run the cycle twice and frame 12
    // rests. A talkEnd of 0 rests from the start.
    if (frame < talkEnd) {
        FigurePictures pictures = pictureFor(table, figure, true, talkingShape(frame));
        // A figure of one picture still requires its one rest kind.
        if (!table.figures[static_cast<std::size_t>(figure)].body && restKind != 4)
            pictures.stop = table.stopNumberBase + 8 + figure;
        return pictures;
    }
    return pictureFor(table, figure, false, restKind);
}

FigurePictures talkingFigurePictures(const FigureTable& table, int32_t figure, int32_t frame,
                                     const TalkingStretches& s) {
    if (!knownFigure(table, figure, 5)) return {0, 0, table.stopNumberBase + 14};
    const bool whole = !table.figures[static_cast<std::size_t>(figure)].body;
    if (whole && s.restKind1 != 4) return {0, 0, table.stopNumberBase + 8 + figure};
    // The tests run in time order and each relies on the earlier ones having returned. Later
    // stretches subtract their start so that the cycle begins again at phase 0: with talkStart2 =
    // 20, frame 22 has phase 2 and shape 2, where the plain frame would give phase 4 and shape 1.
    if (frame < s.talkEnd1) return pictureFor(table, figure, true, talkingShape(frame));
    if (frame < s.talkStart2) return pictureFor(table, figure, false, s.restKind1);
    if (frame >= s.talkStart2 && frame < s.talkEnd2) return pictureFor(table, figure, true, talkingShape(frame - s.talkStart2));
    if (frame < s.talkStart3) return pictureFor(table, figure, false, s.restKind2);
    if (frame >= s.talkStart3 && frame < s.talkEnd3) return pictureFor(table, figure, true, talkingShape(frame - s.talkStart3));
    // With an empty third stretch (0, 0) both tests above fail for frames from 0 up, so restKind3,
    // not restKind2, shows from talkEnd2 on.
    return pictureFor(table, figure, false, s.restKind3);
}

// Body and mouth share this size and origin, so a mouth picture must carry its own position within
// the 190 x 210 area. Texels that fail the alpha test write no depth either, so clear areas hide
// nothing behind them.
void drawFigureQuad(GLuint texture, float depth) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    texturedQuad(0, 0, kFigureWidth, kFigureHeight, depth);
}

void drawTuvkoTalkingCycles(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd,
                            int32_t restKind) {
    if (!knownFigure(table, figure, 7)) logUnknownFigure(figure);
    drawFigure(table, figure, talkingFigurePictures(table, figure, frame, talkEnd, restKind));
}

void drawTuvkoTalkingCycles(const FigureTable& table, int32_t figure, int32_t frame, int32_t talkEnd1,
                            int32_t restKind1, int32_t talkStart2, int32_t talkEnd2, int32_t restKind2,
                            int32_t talkStart3, int32_t talkEnd3, int32_t restKind3) {
    if (!knownFigure(table, figure, 5)) logUnknownFigure(figure);
    // The values are matched by position and all have the same type, so a swapped pair would
    // compile unnoticed; keep the order of TalkingStretches.
    const TalkingStretches stretches{talkEnd1, restKind1, talkStart2, talkEnd2, restKind2, talkStart3, talkEnd3, restKind3};
    drawFigure(table, figure, talkingFigurePictures(table, figure, frame, stretches));
}

// ---- Teacher timelines ----

const TimelineRow* findTimelineRow(std::span<const TimelineRow> rows, int32_t frame) {
    // Both ends of a row belong to it, and where rows overlap the first in the table wins. The
    // result points into the caller's table and lives no longer than that.
    for (const TimelineRow& row : rows)
        if (frame >= row.first && frame <= row.last) return &row;
    return nullptr;
}

void drawTeacherTimeline(const FigureTable& table, std::span<const TimelineRow> rows, int32_t x, int32_t y,
                         int32_t frame, int32_t stopNumber) {
    const TimelineRow* row = findTimelineRow(rows, frame);
    // The row is dereferenced further down, which relies on stopProgram not returning.
    if (!row) stopProgram(0, stopNumber);
    const drawing_record::Label label("teacher");
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    const TalkingStretches& s = row->stretches;
    const int32_t relative = frame - row->first;
    // The choice matters: the short form takes figures 0..7, the long one 0..5. Sent through the
    // long form, a row with zeros in the later stretches would rest with restKind3 instead of
    // restKind1.
    const bool oneStretch = s.talkStart2 == 0 && s.talkEnd2 == 0 && s.talkStart3 == 0 && s.talkEnd3 == 0;
    if (oneStretch)
        drawTuvkoTalkingCycles(table, row->figure, relative, s.talkEnd1, s.restKind1);
    else
        drawTuvkoTalkingCycles(table, row->figure, relative, s.talkEnd1, s.restKind1, s.talkStart2, s.talkEnd2,
                               s.restKind2, s.talkStart3, s.talkEnd3, s.restKind3);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

}  // namespace vm
