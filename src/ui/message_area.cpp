/*
 * Decides what the message area shows and draws it. The texts lie in the shared toolkit, where the
 * same three strings are an alert or, with the first one empty, hint lines. messageAreaLayout
 * turns them into placed text, messageAreaFrameRight measures that result, and
 * drawMessageAreaVariant draws frame, picture and text from it. The only state kept here is which
 * table of picture textures is in use.
 */
#include "ui/message_area.h"

#include <GL/gl.h>

#include <algorithm>

#include "media/media_tables.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

// A view, not a copy: an array handed to setMessageAreaPictures has to stay alive for as long as
// it is in use here.
std::span<const uint32_t> pictureTextures{imageSet9Textures};

}  // namespace

bool alertIsUp() { return !toolkit.alertLines[0].empty(); }

void setAlertText(std::string_view line1, std::string_view line2, std::string_view line3) {
    toolkit.alertLines[0] = shortString(line1);
    toolkit.alertLines[1] = shortString(line2);
    toolkit.alertLines[2] = shortString(line3);
    glColor4f(0.9f, 0.9f, 0.9f, 0.4f);
}

void clearAlertLines() {
    for (std::string& line : toolkit.alertLines) line.clear();
}

void setMessageAreaPictures(std::span<const uint32_t> textures) {
    if (textures.empty()) pictureTextures = imageSet9Textures;
    else pictureTextures = textures;
}

uint32_t messageAreaPicture(int32_t pictureIndex) {
    // The bound is the size of the table in use, which need not be kMessagePictureCount. The
    // result 0 makes the drawing leave the picture out.
    if (pictureIndex < 0 || static_cast<std::size_t>(pictureIndex) >= pictureTextures.size()) return 0;
    return pictureTextures[static_cast<std::size_t>(pictureIndex)];
}

MessageAreaLayout messageAreaLayout(int32_t pictureIndex, std::string_view title) {
    MessageAreaLayout layout{alertIsUp(), alertIsUp() ? kPictureAlert : pictureIndex, {}};
    auto add = [&](std::string_view text, int32_t y) {
        if (!text.empty()) layout.lines.push_back({std::string(text), y});
    };
    if (layout.pictureIndex == kPictureAlert) {
        add(toolkit.alertLines[0], 68);
        add(toolkit.alertLines[1], 53);
        add(toolkit.alertLines[2], 38);
        add(kDismissAlertLine, 23);
        return layout;
    }
    add(title, 68);
    // Help line and prompt take the first slots from y 48 down; the two hint
    // lines take the two slots after them, each keeping its slot.
    int32_t y = 48;
    if (!toolkit.helpLine.empty()) {
        add(toolkit.helpLine, y);
        y -= 15;
    }
    if (!toolkit.inputPrompt.empty()) {
        add(toolkit.inputPrompt, y);
        y -= 15;
    }
    // With help line and prompt both set, those stand at 48 and 33 and the hints at 18 and 3. With
    // neither, the hints move up to 48 and 33.
    add(toolkit.alertLines[1], y);
    add(toolkit.alertLines[2], y - 15);
    return layout;
}

int32_t messageAreaFrameRight(MessageAreaVariant variant, const MessageAreaLayout& layout) {
    int32_t right = static_cast<int32_t>(variant);
    if (!layout.alert) return right;
    for (const MessageLine& line : layout.lines)
        right = std::max(right, kMessageTextX + textWidth(kFont9By15, line.text) + kAlertFrameMargin);
    return right;
}

void drawMessageAreaVariant(MessageAreaVariant variant, int32_t pictureIndex, std::string_view title) {
    const MessageAreaLayout layout = messageAreaLayout(pictureIndex, title);
    const auto right = static_cast<float>(messageAreaFrameRight(variant, layout));
    const float z = kDepthWidgetFill;

    glPushMatrix();
    glTranslatef(12.0f, 12.0f, 0.0f);

    glBegin(GL_LINE_STRIP);
    // Both strips stay open on the left. The alert gets top, right and bottom edges; the plain
    // area gets a band round the title, from 82 down to 62, and then a line down to 0.
    if (layout.alert) {
        glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
        glVertex3f(124, 82, z);
        glVertex3f(right, 82, z);
        glVertex3f(right, 0, z);
        glVertex3f(124, 0, z);
    } else {
        glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
        glVertex3f(124, 82, z);
        glVertex3f(right, 82, z);
        glVertex3f(right, 62, z);
        glVertex3f(124, 62, z);
        glVertex3f(124, 0, z);
    }
    glEnd();

    // A picture that is not loaded (the start-up failure screen comes before
    // any loading) is left out instead of drawn as an empty white box. An
    // index past the table draws with the texture bound last.
    const bool inTable = layout.pictureIndex >= 0 && layout.pictureIndex < kMessagePictureCount;
    const uint32_t picture = inTable ? messageAreaPicture(layout.pictureIndex) : 0;
    if (!inTable || picture != 0) {
        glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_CULL_FACE);
        if (inTable) glBindTexture(GL_TEXTURE_2D, picture);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
        texturedQuad(0, 0, 119, 82, z);
        // Texturing has to be off before the text, or GL would apply the picture to the glyphs
        // too.
        glDisable(GL_TEXTURE_2D);
    }

    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    for (const MessageLine& line : layout.lines)
        drawTextAt(kFont9By15, line.text, kMessageTextX, static_cast<float>(line.y));

    glPopMatrix();
}

void drawMessageArea(int32_t pictureIndex, std::string_view title) {
    drawMessageAreaVariant(MessageAreaVariant::standard, pictureIndex, title);
}

void drawLessonMessageArea(int32_t pictureIndex, std::string_view title) {
    drawMessageAreaVariant(MessageAreaVariant::lesson, pictureIndex, title);
}

void drawNarrationMessageArea(int32_t pictureIndex, std::string_view title) {
    drawMessageAreaVariant(MessageAreaVariant::narration, pictureIndex, title);
}

void drawOverviewMessageArea(int32_t pictureIndex, std::string_view title) {
    drawMessageAreaVariant(MessageAreaVariant::overview, pictureIndex, title);
}

void reportCaptureDeviceLost() {
    setAlertText("No sound arrives from the microphone", "Check it is plugged in, switched on",
                 "and chosen as the sound input.");
    // dismissAlert passes the kind to the screen's alertFollowUp hook, so a kind left from an
    // earlier alert would start that alert's follow-up.
    toolkit.alertKind = 0;
}

}  // namespace vm
