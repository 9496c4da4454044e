/*
 * Draws the text panels, the large pictures and the small staves of the intervals pages with
 * immediate-mode OpenGL. For the two text panels a plain function first turns a stage number into
 * lines of text and flags, and a drawing function then puts these on the screen, so the content
 * can be had without drawing. The staff figures work through the shared exercise voices: they
 * place the notes, draw them and set the voices back to x 332. No stage is remembered between
 * calls; the caller passes it with each draw.
 */
#include "lessons/intervals_intro/panels.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "music/exercise_voices.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/drawing_record.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::intervals_intro {

namespace {

constexpr Rgba kPanelBlue{0.0f, 0.0f, 1.0f, 0.5f};
constexpr Rgba kPanelWhite{1.0f, 1.0f, 1.0f, 0.5f};
constexpr Rgba kArrowRed{1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};

// One large picture: a 1024-pixel textured quad at the origin, depth -12,
// blended by its alpha.
void largePicture(GLuint texture, float x, float y) {
    glPushMatrix();
    glTranslatef(x, y, 0);
    gl::setColour({1.0f, 1.0f, 1.0f, 1.0f});
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With texture 0 the bind is skipped but the quad is still drawn, using whatever texture was
    // bound before.
    if (texture != 0) glBindTexture(GL_TEXTURE_2D, texture);
    drawing_record::noteQuad(0, 0, 1024, 1024, -12.0f);
    // The corners run counter-clockwise, which face culling needs under OpenGL's default settings;
    // another order could make the picture vanish. t is 1 at the lower edge and 0 at y 1024, so
    // the first row of the texture's data lies at the top.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(0, 0, -12.0f);
    glTexCoord2f(1, 1);
    glVertex3f(1024, 0, -12.0f);
    glTexCoord2f(1, 0);
    glVertex3f(1024, 1024, -12.0f);
    glTexCoord2f(0, 0);
    glVertex3f(0, 1024, -12.0f);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void pictureQuad(GLuint texture, int32_t x, int32_t y, float w, float h) {
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
    gl::setColour({1.0f, 1.0f, 1.0f, 0.4f});
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_ALPHA_TEST);
    // Cuts the picture out by its alpha instead of blending it. Under the default modulating
    // texture environment the colour's 0.4 scales the texture's alpha first, so only texels with
    // an alpha above 0.25 pass the 0.1 limit.
    glAlphaFunc(GL_GREATER, 0.1f);
    glBindTexture(GL_TEXTURE_2D, texture);
    texturedQuad(0, 0, w, h, -7.0f);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// One line strip makes the whole arrow: the first four points are the bent shaft down to the tip,
// then come one barb, the tip again and the other barb. The tip has to be repeated because a strip
// can't lift the pen.
void arrow(const std::array<std::array<float, 2>, 7>& points) {
    gl::setColour(kArrowRed);
    glBegin(GL_LINE_STRIP);
    for (const auto& p : points) glVertex3f(p[0], p[1], -3.0f);
    glEnd();
    gl::setColour(kBlack);
}

// An example column of the small staves: the interval's two notes at their x.
void exampleColumn(int32_t lowNote, bool descending, int32_t x1, int32_t x2) {
    // Changes the shared exercise state and leaves x1 and x2 in voices 1 and 2, so the public
    // functions call voicesBack after their last column. The 7 is the interval's size in half
    // steps, a fifth.
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(lowNote, 7, descending);
    exerciseVoices[1].x = x1;
    exerciseVoices[2].x = x2;
    exerciseVoices[3].x = 332;
    exerciseVoices[4].x = 332;
    drawVoiceNotes(false, 0, 0, 0, 0);
}

// The staff's right end must lie beyond the last column drawn on it. Leaves black as the current
// colour for the headings that follow.
void staffStart(int32_t width) {
    drawGrandStaffSegment(1, width, 0);
    drawClefSprites();
    drawKeySignature();
    gl::setColour(kBlack);
}

void voicesBack() {
    for (int32_t v = 1; v <= 4; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

}  // namespace

SummaryPanel summaryPanel(int32_t stage) {
    SummaryPanel p;
    // The width follows the longest text of each group of stages: 420 for stages up to 2, 500 for
    // 3 and 4, 700 from 5 on.
    p.width = stage < 3 ? 420 : (stage < 5 ? 500 : 700);
    // Appends without checking the limit: five lines fill the array, as at stages 2, 4 and 6. The
    // views point to string literals, so they stay valid after the return.
    auto add = [&p](std::string_view line) { p.lines[static_cast<std::size_t>(p.lineCount++)] = line; };
    // Stages go in pairs on one topic: the odd stage shows the first point and the even one adds
    // the second below it. Any other stage, such as 0, leaves the panel with its title only.
    switch (stage) {
        case 1:
        case 2:
            add("- Intervals describe a relative relationship ");
            add("  between two notes");
            if (stage == 2) {
                add("- The absolute frequencies ");
                add("  of the two involved notes ");
                add("  get lost in the interval name");
            }
            break;
        case 3:
        case 4:
            add("- The relative changes from one note to the next note");
            add("  are responsible for the perception of a melody");
            if (stage == 4) {
                add("- Therefore intervals are");
                add("  the basic building blocks");
                add("  for melodic activities");
            }
            break;
        case 5:
        case 6:
            add("- The relationship between two notes can be calculated from their frequencies");
            add("  The result is the number of half-steps between the notes");
            if (stage == 6) {
                add("- Musicians usually use interval names");
                add("  instead of the number of half-steps");
                add("  to express the distance between two notes");
            }
            break;
        case 7:
        case 8:
            add("- The interval number is derived from ");
            add("  the number of lines and spaces an interval contains");
            if (stage == 8) {
                add("- The number of half-steps is used");
                add("  to assign the quality to an interval");
            }
            break;
        default: break;
    }
    return p;
}

void drawIntervalSummaryPage(int32_t stage) {
    const SummaryPanel p = summaryPanel(stage);
    glPushMatrix();
    glTranslatef(240, 230, 0);
    gl::quad(kPanelWhite, 0, static_cast<float>(p.width), 0, 200, -4.0f);
    gl::setColour(kPanelBlue);
    drawTextOnTop(session.lessonTextFont, "Summary", 5, 180);
    // Lines step down by 20 from y 160, so the fifth stands at 80, inside the panel's height of
    // 200.
    for (int32_t i = 0; i < p.lineCount; ++i)
        drawTextOnTop(session.lessonTextFont, p.lines[static_cast<std::size_t>(i)], 5,
                      static_cast<float>(160 - 20 * i));
    glPopMatrix();
}

// The text grows from left to right and then line by line: stages 0 to 3 complete the ratio, 4 and
// 5 the logarithm, 6 to 8 the division. All numbers are fixed text and nothing is calculated, so
// changing one note means changing each later figure by hand.
RatioExample ratioExample(int32_t stage) {
    RatioExample e;
    e.ratio = stage <= 0 ? "440 Hz " : stage == 1 ? "440 Hz / " : stage == 2 ? "440 Hz / 293.67 Hz"
                                                                             : "440 Hz / 293.67 Hz = 1.4983071";
    if (stage == 4) e.logarithm = "log(1.4983071) ";
    else if (stage >= 5) e.logarithm = "log(1.4983071) = 0.1756008";
    if (stage == 6) e.division = "0.1756008 / ";
    else if (stage == 7) e.division = "0.1756008 / 0.0250858 =";
    else if (stage >= 8) e.division = "0.1756008 / 0.0250858 =  7";
    // Each arrow appears together with the line it leads to: the first with the logarithm, the
    // second with the division.
    e.firstArrow = stage >= 4;
    e.secondArrow = stage >= 6;
    return e;
}

void drawFrequencyRatioExample(int32_t stage) {
    const RatioExample e = ratioExample(stage);
    glPushMatrix();
    glTranslatef(650, 130, 0);
    gl::quad(kPanelWhite, 0, 420, 0, 200, -4.0f);
    gl::setColour(kPanelBlue);
    drawLargeTextAtDepth("Example for the notes A and D", -3, 5, 180);
    drawLargeTextAtDepth(e.ratio, -3, 5, 135);
    if (!e.logarithm.empty()) drawLargeTextAtDepth(e.logarithm, -3, 5, 90);
    if (!e.division.empty()) drawLargeTextAtDepth(e.division, -3, 5, 45);
    glPopMatrix();
    // The arrows come after the matrix is popped, so their points are page coordinates. Less the
    // panel's y of 130, the first runs from 130 down to 110, between the text lines at 135 and 90.
    if (e.firstArrow) arrow({{{925, 260}, {925, 250}, {750, 250}, {750, 240}, {745, 247}, {750, 240}, {755, 247}}});
    if (e.secondArrow) arrow({{{880, 216}, {880, 206}, {710, 206}, {710, 196}, {705, 203}, {710, 196}, {715, 203}}});
}

void drawSlidePicture(int32_t pictureNumber, int32_t x) {
    // An unknown number is turned into texture 0 rather than used as an index.
    const bool known = pictureNumber >= 0 && pictureNumber < static_cast<int32_t>(media.slidePictures.size());
    largePicture(known ? media.slidePictures[static_cast<std::size_t>(pictureNumber)] : 0, static_cast<float>(x), -4);
}

void drawSidePicture(int32_t pictureNumber) {
    // Pictures count from 1 here but the array from 0, hence the 1 taken off below.
    const bool known = pictureNumber >= 1 && pictureNumber <= 2;
    largePicture(known ? media.sidePictures[static_cast<std::size_t>(pictureNumber - 1)] : 0,
                 pictureNumber <= 7 ? -140.0f : 351.0f, -4);
}

void drawOverlayPicture(int32_t pictureNumber, int32_t x) {
    largePicture(pictureNumber == 0 ? media.overlayPicture[0] : 0, static_cast<float>(x), 240);
}

// The two wide pictures of "Images38" (after its ten small ones): picture n
// with its lower left corner at (50, 410 + dy).
void drawWidePicture(int32_t pictureNumber, int32_t dy) {
    const GLuint texture = pictureNumber == 1 || pictureNumber == 2 ? media.pictureTextures38[static_cast<std::size_t>(9 + pictureNumber)] : 0;
    largePicture(texture, 50, static_cast<float>(410 + dy));
}

void drawPictureMark(int32_t x, int32_t y) { pictureQuad(media.images0.pictures[16], x, y, 78, 75); }
void drawPictureMarkSmall(int32_t x, int32_t y) { pictureQuad(media.images0.pictures[16], x, y, 39, 37.5f); }
void drawHighlightPicture(int32_t x, int32_t y) { pictureQuad(media.images0.pictures[14], x, y, 120, 45); }

void drawThreeFlavoursFigure(int32_t count) {
    static constexpr int32_t kWidths[] = {300, 500, 680};
    // The staff grows with the number of columns: 300 holds the first, 500 the second at 342 and
    // 382, 680 the third at 542. Outside 0..2 no staff is drawn, yet the columns still follow the
    // count.
    if (count >= 0 && count <= 2) staffStart(kWidths[count]);
    else gl::setColour(kBlack);
    clearVoiceHighlights();
    drawLargeTextAt("Melodic", 157, 595);
    drawLargeTextAt("Ascending", 157, 570);
    exampleColumn(27, false, 172, 212);
    if (count >= 1) {
        gl::setColour(kBlack);
        drawLargeTextAt("Melodic", 322, 595);
        drawLargeTextAt("Descending", 322, 570);
        exampleColumn(27, true, 342, 382);
    }
    // Both notes get the same x, so they stand above each other as one sound.
    if (count >= 2) {
        gl::setColour(kBlack);
        drawLargeTextAt("Harmonic", 502, 570);
        exampleColumn(27, false, 542, 542);
    }
    voicesBack();
}

void drawFirstFifthStaff(int32_t end, bool titled) {
    staffStart(end);
    if (titled) drawLargeTextAt("First Interval", 137, 570);
    exampleColumn(27, false, 172, 212);
    voicesBack();
}

// Adds notes only: the staff, and any heading, must have been drawn by the caller.
void drawIntervalColumn(int32_t lowNote, bool descending, int32_t x1, int32_t x2) {
    exampleColumn(lowNote, descending, x1, x2);
    voicesBack();
}

void drawTwoFifthsFigure(int32_t kind) {
    staffStart(500);
    // Kind 0 names the columns first and second interval, 1 renames the left one to perfect fifth
    // and 2 the right one too. Other kinds show the notes without headings.
    if (kind >= 0 && kind <= 2) {
        drawLargeTextAt(kind == 0 ? "First Interval" : "Perfect Fifth", 137, 570);
        drawLargeTextAt(kind == 2 ? "Perfect Fifth" : "Second Interval", kind == 2 ? 327 : 302, 570);
    }
    exampleColumn(27, false, 172, 212);
    exampleColumn(29, false, 342, 382);
    voicesBack();
}

}  // namespace vm::intervals_intro
