/*
 * Draws single widgets, marker areas, the open drop-down list and the caret into a real GL window
 * and reads pixels back to check colours and positions. Each test first asks for the window, then
 * brackets every frame with begin and end, and probes only after end. Coordinates count upwards
 * from the lower left, as in the widget bounds, and the standard widget covers 100..180 x
 * 300..330, so most probe points can be worked out from those four numbers. The list and the caret
 * are drawn from the global vm::toolkit, which a test fills before the frame begins.
 */
#include "ui/widget_drawing.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "ui/text_editing.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace widget_drawing_test {

namespace {

using vm::Widget;
using vm::WidgetKind;
using vm::WidgetState;

using testing_support::Colour;
using testing_support::lineNear;
using testing_support::near;
using testing_support::pixelIs;

using namespace testing_support::palette;

// Tests here write to the global toolkit, so both resets run before each test and no test may
// count on what another left behind.
class WidgetDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
    }
    // With GL_LESS a later fragment shows only where it is nearer than what is already there, so
    // the results depend on the depths the drawing code chooses and not just on the order of the
    // calls.
    void begin() {
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    // Culling is switched off here although begin never switches it on: a draw that turns it on
    // and leaves it so cannot affect the next frame. The depth function stays GL_LESS, which is
    // also GL's default.
    void end() {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    // A widget over 100..180 x 300..330 with no caption.
    Widget make(WidgetKind kind, WidgetState state = WidgetState::idle, int32_t value = 0) {
        Widget w;
        // The bounds go in as left, right, bottom, top, not as two corner points. Passing no
        // previous widget means that no chain is linked to the local w, which is returned by
        // value.
        vm::defineWidget(0, w, kind, 100, 180, 300, 330, state, value, "", nullptr);
        return w;
    }
};

// Runs every listed kind through every state with the same two probes. Only hovering, a left press
// and editing change the fill; releases and a right press look like idle.
TEST_F(WidgetDrawing, TheFillFollowsTheStatePalette) {
    REQUIRE_GL_WINDOW();
    struct Case {
        WidgetState state;
        Colour fill;
    };
    const Case cases[] = {{WidgetState::idle, kIdle},         {WidgetState::hovered, kHovered},
                          {WidgetState::leftPressed, kPressed}, {WidgetState::leftReleased, kIdle},
                          {WidgetState::rightPressed, kIdle},   {WidgetState::rightReleased, kIdle},
                          {WidgetState::editing, kEditing}};
    const WidgetKind kinds[] = {WidgetKind::button,   WidgetKind::radioItem, WidgetKind::toggle,
                                WidgetKind::dropDown, WidgetKind::textField, WidgetKind::passwordField,
                                WidgetKind::cursorStrip};
    for (WidgetKind kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " state " << int(c.state));
            begin();
            Widget w = make(kind, c.state, 1);
            // The cursor strip draws its cursor at the left edge plus relX, here 100 + 70 = 170,
            // well away from the probe at x 125.
            w.relX = 70;
            vm::drawWidget(w);
            end();
            EXPECT_TRUE(pixelIs(125, 312, c.fill));
            // Five pixels left of the widget's edge the background must remain, so a fill that
            // spills over its bounds is caught.
            EXPECT_TRUE(pixelIs(95, 312, kBackground));
        }
    }
}

// Each row names one point that must carry the frame's colour and one that must still show the
// idle fill. Together they fix where a frame lies, since a frame drawn as a filled area would pass
// the first check but not the second.
TEST_F(WidgetDrawing, FramesByKindValueAndFocus) {
    REQUIRE_GL_WINDOW();
    struct Case {
        const char* what;
        WidgetKind kind;
        int32_t value;
        bool focused;
        int x, y;       // a point on the frame
        Colour colour;
        int offX, offY;  // a point the frame leaves alone
    };
    // The value picks the radio item's marks: 0 draws a cross through the middle, 1 draws bars at
    // the sides. The two rows swap their points, (140, 315) and (102, 315), so each also proves
    // that the other mark is absent. Focus turns the frames of button, radio item and password
    // field red, while the focused toggle expects the same colour as the unfocused one.
    const Case cases[] = {
        {"button frame", WidgetKind::button, 1, false, 140, 302, kDark, 140, 306},
        {"button right side", WidgetKind::button, 1, false, 177, 315, kDark, 170, 315},
        {"focused button", WidgetKind::button, 1, true, 140, 302, kRed, 140, 306},
        {"radio cross", WidgetKind::radioItem, 0, false, 140, 315, kDark, 102, 315},
        {"radio bars", WidgetKind::radioItem, 1, false, 102, 315, kDark, 140, 315},
        {"focused radio", WidgetKind::radioItem, 1, true, 177, 315, kRed, 140, 315},
        {"toggle off", WidgetKind::toggle, 0, false, 140, 302, {51, 102, 204}, 140, 310},
        {"toggle on", WidgetKind::toggle, 1, false, 140, 302, {153, 204, 255}, 140, 310},
        {"focused toggle shows no focus", WidgetKind::toggle, 1, true, 140, 329, {153, 204, 255}, 140, 310},
        {"drop-down arrow", WidgetKind::dropDown, 1, false, 174, 322, {153, 153, 230}, 160, 322},
        {"text field outline", WidgetKind::textField, 1, false, 140, 300, {153, 153, 230}, 140, 310},
        {"focused password field", WidgetKind::passwordField, 1, true, 180, 315, kRed, 140, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        Widget w = make(c.kind, WidgetState::idle, c.value);
        w.focused = c.focused;
        vm::drawWidget(w);
        end();
        EXPECT_TRUE(lineNear(c.x, c.y, c.colour));
        EXPECT_TRUE(pixelIs(c.offX, c.offY, kIdle));
    }
}

// The strip has two separate lines: a short cursor drawn in every state, and a long one that
// appears only for a left press or a left release, each with its own colour.
TEST_F(WidgetDrawing, TheCursorStripShowsItsCursorAndTheLongLineWhilePressedOrJustReleased) {
    REQUIRE_GL_WINDOW();
    struct Case {
        WidgetState state;
        bool longLine;
        Colour colour;
    };
    const Case cases[] = {{WidgetState::idle, false, {}},
                          {WidgetState::leftPressed, true, {128, 128, 255}},
                          {WidgetState::leftReleased, true, {0, 0, 0}},
                          {WidgetState::hovered, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        begin();
        Widget w = make(WidgetKind::cursorStrip, c.state);
        // relX is relative to the strip and mouseX is a window position, so the short cursor
        // stands at 100 + 30 = 130 and the long line at 150. Unlike values keep the probes from
        // mistaking one line for the other.
        w.relX = 30;
        w.mouseX = 150;
        vm::drawWidget(w);
        end();
        EXPECT_TRUE(lineNear(130, 315, {77, 77, 77})) << "the cursor at relX";
        EXPECT_TRUE(lineNear(130, 298, {77, 77, 77})) << "three pixels beyond the strip";
        // The strip ends at 330, so the long line may reach 370 at the top and 280 at the bottom.
        // The probes at 360 and 285 lie inside that reach but well beyond the three pixels by
        // which the short cursor overshoots.
        EXPECT_EQ(lineNear(150, 360, c.colour), c.longLine) << "the long line reaches 40 above the strip";
        EXPECT_EQ(lineNear(150, 285, c.colour), c.longLine) << "and 20 below";
    }
}

// The yellow and green kinds expect a colour of their own in the states tried, even the hovered
// yellow button, while a plain marker area follows the state palette except for a right press,
// which turns it white.
TEST_F(WidgetDrawing, AnswerMarksAndMarkerAreas) {
    REQUIRE_GL_WINDOW();
    struct Case {
        WidgetKind kind;
        WidgetState state;
        Colour fill;
    };
    const Case cases[] = {
        {WidgetKind::yellowButton, WidgetState::hovered, {255, 255, 0}},
        {WidgetKind::greenButton, WidgetState::idle, {0, 136, 0}},
        {WidgetKind::markerArea, WidgetState::idle, kIdle},
        {WidgetKind::markerArea, WidgetState::hovered, kHovered},
        {WidgetKind::markerArea, WidgetState::rightPressed, {255, 255, 255}},
        {WidgetKind::yellowMarkerArea, WidgetState::idle, {255, 255, 0}},
        {WidgetKind::greenMarkerArea, WidgetState::idle, {0, 136, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.state));
        begin();
        Widget w = make(c.kind, c.state);
        vm::drawWidget(w);
        end();
        EXPECT_TRUE(pixelIs(125, 312, c.fill));
        // Marker areas are outlined just outside their bounds, at 331 for a top edge of 330,
        // whereas the buttons have their frame inside, at 328. The row's kind therefore decides
        // where to look for the dark line.
        const bool marker = c.kind == WidgetKind::markerArea || c.kind == WidgetKind::yellowMarkerArea ||
                            c.kind == WidgetKind::greenMarkerArea;
        EXPECT_TRUE(lineNear(marker ? 140 : 140, marker ? 331 : 328, kDark)) << "the dark outline or frame";
    }
}

// The area surrounds the button and is drawn after it, so without a greater depth it would paint
// the button over. The first probe lies on the button, the second on the part of the area that
// sticks out.
TEST_F(WidgetDrawing, MarkerAreasLieBehindWidgetsDrawnLater) {
    REQUIRE_GL_WINDOW();
    begin();
    Widget button = make(WidgetKind::button);
    vm::drawWidget(button);
    Widget area;
    vm::defineWidget(0, area, WidgetKind::yellowMarkerArea, 50, 250, 250, 400, WidgetState::idle, 0, "", nullptr);
    vm::drawWidget(area);
    end();
    EXPECT_TRUE(pixelIs(125, 312, kIdle));
    EXPECT_TRUE(pixelIs(70, 270, {255, 255, 0}));
}

TEST_F(WidgetDrawing, AnImageToggleDrawsItsPictureFromTheLowerLeftCornerTintedByState) {
    REQUIRE_GL_WINDOW();
    // Each texture is a single flat colour, white for image 0 and red for image 1, so one pixel is
    // enough to tell which picture the widget's value selected.
    std::array<GLuint, 2> textures{};
    glGenTextures(2, textures.data());
    const std::array<std::array<uint8_t, 4>, 2> colours{{{255, 255, 255, 255}, {200, 0, 0, 255}}};
    for (int i = 0; i < 2; ++i) {
        // Sixteen bytes hold 2 x 2 texels of four channels each; texel t starts at byte t * 4.
        std::array<uint8_t, 16> texels{};
        for (int t = 0; t < 4; ++t)
            for (int k = 0; k < 4; ++k) texels[t * 4 + k] = colours[i][k];
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // GL's default minifying filter needs mipmaps. Only level 0 is uploaded, so without this
        // setting the texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    struct Case {
        int32_t value;
        WidgetState state;
        Colour colour;
    };
    // Hovered: (0.6, 0.8, 0.9) x white at 40 % over the grey background.
    const Case cases[] = {{0, WidgetState::idle, {255, 255, 255}},
                          {1, WidgetState::idle, {200, 0, 0}},
                          {0, WidgetState::hovered, {199, 220, 230}},
                          {0, WidgetState::rightPressed, {255, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << int(c.state));
        begin();
        Widget w = make(WidgetKind::imageToggle, c.state, c.value);
        w.image0Texture = textures[0];
        w.image0Width = 120;  // larger than the bounds: the whole picture is drawn
        w.image0Height = 50;
        w.image1Texture = textures[1];
        w.image1Width = 10;  // never used for the size
        w.image1Height = 10;
        vm::drawWidget(w);
        end();
        // The tolerance of 3 takes up the rounding of the blend. For the hovered row, red comes to
        // 0.4 x 153 = 61 from the picture plus 0.6 x 230 = 138 from the background, together 199.
        EXPECT_TRUE(pixelIs(101, 301, c.colour, 3));
        // The picture spans 100..220 x 300..350 from the size of image 0. This point lies beyond
        // the widget's own 180 and 330 yet inside the picture, and the next one, at 225, is just
        // past its right edge. The row with value 1 must cover the same area although image 1 says
        // 10 x 10.
        EXPECT_TRUE(pixelIs(215, 345, c.colour, 3));
        EXPECT_TRUE(pixelIs(225, 345, kBackground));
        // Texturing or blending left on would change the colours of whatever is drawn next, so
        // drawing a picture has to switch both off again.
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
    // The checks above are all EXPECT ones, which do not leave the function, so the textures are
    // deleted after a failed check too.
    glDeleteTextures(2, textures.data());
}

TEST_F(WidgetDrawing, TheCaptionIsDarkTextFourPixelsIn) {
    REQUIRE_GL_WINDOW();
    begin();
    Widget w = make(WidgetKind::button);
    w.caption = "Exit";
    vm::drawWidget(w);
    end();
    int dark = 0;
    // The probed block starts four pixels in from the left and bottom edges. It is 36 wide because
    // "Exit" has four characters of nine pixels each. Counting dark pixels, and not comparing a
    // glyph pattern, leaves the exact letter shapes open.
    for (const testing_support::Pixel& p : testing_support::readPixels(104, 304, 36, 11))
        if (near(p, kDark, 6)) ++dark;
    EXPECT_GT(dark, 20);
}

// Fills the toolkit by hand as an open list of two items, then draws one frame with the list and
// one without it.
TEST_F(WidgetDrawing, TheOpenListCoversWidgetsAndHidesCaptionsUnderItsItems) {
    REQUIRE_GL_WINDOW();
    Widget opener = make(WidgetKind::dropDown);
    opener.caption = "medium";
    vm::toolkit.dropDownOpen = true;
    vm::toolkit.dropDownItemCount = 2;
    vm::toolkit.dropDownFrame = opener;
    // Both items are given the opener's bounds, and defineListItem moves them down by 22 pixels
    // per step: item 0 lands on 278..308 and item 1 on 256..286. They overlap in 278..286, so the
    // probes at 290 and 262 avoid that band.
    vm::defineListItem(0, WidgetKind::button, 100, 180, 300, 330, WidgetState::idle, 1, "low");
    vm::defineListItem(1, WidgetKind::button, 100, 180, 300, 330, WidgetState::hovered, 1, "high");
    begin();
    Widget below;  // a widget under the items, drawn before the list as every screen does
    // This widget starts under the items but reaches to x 300, far beyond the list's right edge at
    // 180, so part of its caption would show beside the list if it were drawn.
    vm::defineWidget(0, below, WidgetKind::button, 110, 300, 260, 295, WidgetState::idle, 1,
                     "a caption that runs out from under the list", nullptr);
    vm::drawWidget(opener);
    vm::drawWidget(below);
    vm::drawOpenList();
    end();
    EXPECT_TRUE(pixelIs(120, 290, kIdle)) << "item 0 (278..308) over the widget";
    EXPECT_TRUE(pixelIs(170, 262, kHovered)) << "item 1 (256..286) hovered";
    EXPECT_TRUE(pixelIs(99, 270, {153, 77, 128})) << "the backing's margin";
    EXPECT_TRUE(pixelIs(181, 331, {153, 77, 128})) << "the backing reaches 2 above the opener";
    EXPECT_TRUE(pixelIs(250, 290, kIdle)) << "the widget beside the list";
    int dark = 0;  // the caption starts under the items, so none of it is drawn
    // The block lies right of the list and its backing but still on the widget, where the long
    // caption would pass. Dark pixels here can only come from that caption.
    for (const testing_support::Pixel& p : testing_support::readPixels(185, 262, 110, 13))
        if (near(p, kDark, 6)) ++dark;
    EXPECT_EQ(dark, 0);
    // The same widget is drawn again with only this flag changed, which proves that the open list
    // was what held the caption back. The count goes on from the zero checked above.
    vm::toolkit.dropDownOpen = false;
    begin();
    vm::drawWidget(below);
    end();
    for (const testing_support::Pixel& p : testing_support::readPixels(185, 262, 110, 13))
        if (near(p, kDark, 6)) ++dark;
    EXPECT_GT(dark, 20) << "with the list closed the caption shows";
}

// The caret is noted in the toolkit by the text editing code and drawn later by drawCaret, which
// clears the note. Code that wants a lasting caret must therefore set it again for every frame.
TEST_F(WidgetDrawing, TheCaretIsDrawnOnceForEachFrameThatSetsIt) {
    REQUIRE_GL_WINDOW();
    Widget field = make(WidgetKind::textField, WidgetState::editing);
    vm::beginFieldEdit(field, 0);
    vm::showEditText(field, 5);
    begin();
    vm::drawCaret();
    end();
    // The field is empty and the caret is at position 0, so it stands at the text's start, four
    // pixels in from the left edge: 100 + 4 = 104.
    EXPECT_TRUE(lineNear(104, 315, {0, 0, 0}));
    EXPECT_EQ(vm::toolkit.caretLine.x, 0) << "drawing consumes the caret";
    begin();
    vm::drawCaret();
    end();
    EXPECT_FALSE(lineNear(104, 315, {0, 0, 0}));
}

}  // namespace

}  // namespace widget_drawing_test
