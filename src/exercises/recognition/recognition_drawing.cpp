// The page pieces the recognition exercises share.
#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "exercises/recognition/recognition_exercise.h"
#include "song/render/corner_animation.h"
#include "song/render/markers.h"
#include "ui/widget_drawing.h"

namespace vm::recognition {

// The depth is fixed at kBack, the layer that the panels and bar backgrounds below also use; the
// bars' moving fills go to kFront so that they show over them.
void line(const Rgba& c, float x1, float y1, float x2, float y2) { gl::line(c, x1, y1, x2, y2, kBack); }

void outline(const Rgba& c, float x1, float x2, float y1, float y2) { gl::outline(c, x1, x2, y1, y2, kBack); }

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

void drawLoaderPage(const LoaderPage& page, int32_t frame) {
    // Below frame 20 the number handed on grows by one every five frames (frames 0 to 4 give 0, 19
    // gives 3); from 20 on it is the frame itself.
    drawCornerAnimation(frame < 20 ? frame / 5 : frame);
    text(page.nameColour, page.name, 130, 680);
    line(kOlive, 25, 675, 1105, 675);
    gl::quad(kWhitePanel, 100, 940, 230, 650, kBack);
    text(page.textColour, page.firstLine, 130, 620);
    text(page.textColour, "performance this may take a while to load. Please be patient.", 130, 600);
    text(page.textColour, "loading animation images ...", 130, 560);
    if (page.soundsLine && frame >= 65) text(page.textColour, "loading animation sounds ...", 130, 540);
}

void drawNavigationBox(const NavigationBox& box, bool rehear) {
    text(box.label, "Navigation:", 620, 81);
    outline(box.box, 615, box.boxRight, 22, 74);
    // Two entries share the box at y 50 and 28; without the rehear pause the single quit entry
    // sits nearer the middle, at y 32.
    if (rehear) {
        if (box.pauseLine) text(box.text, "Pause/Continue ..... ", 620, 50);
        text(box.text, "Quit Exercise ... ", 620, 28);
    } else {
        text(box.text, "Quit Exercise ....... ", 620, 32);
    }
    if (box.untexturedRule) glDisable(GL_TEXTURE_2D);
    line(kMagentaRule, 1, box.ruleY, box.ruleRight, box.ruleY);
}

void drawProgressBar(float share) {
    gl::quad(kBarBack, 615, 865, 100, 120, kBack);
    // The share is not limited here, so callers keep it within 0..1: 0.5 ends the fill at x 740, 1
    // at 865, the end of the background.
    gl::quad(kBarFront, 615, 615 + share * 250, 100, 120, kFront);
}

void drawElapsedTime(double share) {
    text(kBarBack, "Elapsed Time:", 90, 263);
    gl::quad(kBarBack, 215, 470, 259, 279, kBack);
    // A share of zero or less leaves only the empty bar. There is no upper limit here: 1 reaches x
    // 470, the end of the background.
    if (share > 0) gl::quad(kBarFront, 215, static_cast<float>(215 + 255 * share), 259, 279, kFront);
}

void drawAnswerLegend(bool right, float x) {
    const Rgba& yours = right ? kAnswerGreen : kAnswerRed;
    text(yours, "Your", x, 650);
    text(yours, "Answer", x, 630);
    text(kAnswerGreen, "Correct", x + 130, 650);
    text(kAnswerGreen, "Answer", x + 130, 630);
}

void drawScoreBox(int32_t sum, uint8_t trainings, int32_t toDo, float right) {
    outline(kTeal, 870, right, 633, 688);
    text(kTeal, "Total Points", 880, 673);
    const ScoreText points = scorePointsText(sum, trainings);
    // scorePointsText marks the training score as red, and it also gives the x, which depends on
    // the number of digits.
    gl::setColour(points.red ? kAnswerRed : kTeal);
    drawLargeTextAt(points.text, static_cast<float>(points.x), 643);
    outline(kTeal, 715, 865, 633, 688);
    text(kTeal, "Exercises To Do", 725, 673);
    gl::setColour(kTeal);
    drawLargeTextAt(std::to_string(toDo), 785, 643);
}

void drawAnswerKey(const Widget& key, bool asked, GLuint face) {
    // An asked key goes through the ordinary widget drawing. Otherwise only its face is laid down,
    // tinted red at 0.6 alpha, as a 128 by 128 square from the widget's lower left corner and at
    // the widget fill depth.
    if (asked) drawWidget(key);
    else
        gl::tintedTexture(face, {1, 0, 0, 0.6f}, static_cast<float>(key.xLeft), static_cast<float>(key.yBottom), 128,
                          128, kDepthWidgetFill);
}

void drawKeyFrame(int32_t kind, int32_t x, int32_t y) {
    // Kind 0 is yellow, 1 red and 2 green; the clamp below turns a lower number into yellow and a
    // higher one into green, so the index stays inside the table.
    static constexpr std::array<Rgba, 3> kFrames{Rgba{0.8f, 0.8f, 0, 1}, Rgba{1, 0, 0, 1}, Rgba{0, 1, 0, 1}};
    const Rgba& c = kFrames[static_cast<std::size_t>(std::clamp(kind, 0, 2))];
    const auto left = static_cast<float>(x);
    const auto bottom = static_cast<float>(y);
    // The frame runs one unit outside a key 36 wide and 80 high: a key at 530, 270 is framed from
    // 529 to 567 and from 269 to 351.
    gl::outline(c, left - 1, left + 37, bottom - 1, bottom + 81, kDepthOnTop, 3);
}

}  // namespace vm::recognition
