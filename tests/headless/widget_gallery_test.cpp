// The widget toolkit on screen: every kind in every state, the open list, the
// caret, the message-area layouts, and a screen on the template driven with
// the mouse and the keyboard. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <string>

#include "gallery_layout.h"
#include "gallery_probe.h"
#include "harness/harness.h"
#include "harness/screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace widget_gallery_test {

using namespace std::chrono_literals;
using namespace gallery;
using namespace testing_support::palette;

namespace {

Colour statePalette(int state) {
    switch (state) {
        case 1: return kHovered;
        case 2: return kPressed;
        case 8: return kEditing;
        default: return kIdle;
    }
}

// An image toggle's picture tinted by state; tints other than white are
// translucent (alpha 0.4) over the grey background.
Colour tintedPicture(Colour picture, int state) {
    struct Tint {
        double r, g, b;
    };
    Tint tint{1, 1, 1};
    switch (state) {
        case 1: tint = {0.6, 0.8, 0.9}; break;
        case 2: tint = {0.6, 0.8, 0.3}; break;
        case 4: tint = {0.6, 0.8, 0.5}; break;
        case 8: tint = {0.6, 0.6, 0.9}; break;
        default: return picture;
    }
    auto blend = [](double t, int c) { return static_cast<int>(std::lround(0.4 * t * c + 0.6 * 230)); };
    return {blend(tint.r, picture.r), blend(tint.g, picture.g), blend(tint.b, picture.b)};
}

Colour pictureColourOf(int i) {
    const auto c = pictureColour(i);
    return {c[0], c[1], c[2]};
}

class Gallery : public ::testing::Test {
protected:
    harness::Image start(const std::string& page) {
        program = std::make_unique<harness::Program>(home.path(), std::map<std::string, std::string>{},
                                                     std::vector<std::string>{galleryPath(), page});
        EXPECT_NE(program->findWindow(kWindowTitle), 0u) << program->log();
        // The first frames take a moment to come: wait for the cleared grey.
        EXPECT_TRUE(harness::waitForScreen(
            *program, [](const harness::Image& i) { return near(pixelAt(i, 1120, 760), kBackground); },
            "gallery-" + page + "-first-frame"));
        EXPECT_TRUE(settle(*program));
        return shot(page);
    }
    harness::Image shot(const std::string& name) {
        auto image = program->screenshot();
        EXPECT_TRUE(image.has_value());
        if (!image) return {};
        image->savePng(harness::artifactFolder() + "/gallery-" + name + ".png");
        return *image;
    }
    void TearDown() override {
        if (program && program->running()) {
            program->closeLikeWindowManager();
            EXPECT_EQ(program->waitForExit(60s), std::optional<int>(0));
        }
    }
    harness::TempDataHome home;
    std::unique_ptr<harness::Program> program;
};

TEST_F(Gallery, EveryWidgetKindInEveryState) {
    REQUIRE_HEADLESS();
    const harness::Image image = start("widgets");
    ASSERT_EQ(image.width, 1124);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const Row& row = kRows[r];
        for (int c = 0; c < kColumnCount; ++c) {
            const int state = c == kFocusedColumn ? 0 : kStates[static_cast<std::size_t>(c)];
            const int left = columnLeft(c);
            SCOPED_TRACE(testing::Message() << row.label << " state " << state << (c == kFocusedColumn ? " focused" : ""));
            // A point of the fill clear of captions, cursors, arrows and crosses.
            const int x = left + (row.kind == 3 ? 45 : 60), y = row.bottom + 11;
            switch (row.kind) {
                case 12:
                    EXPECT_TRUE(pixelIs(image, x, y, tintedPicture(row.value == 0 ? Colour{255, 200, 0} : Colour{0, 160, 255}, state)));
                    break;
                case 13:
                    EXPECT_TRUE(pixelIs(image, x, y, state == 5 || state == 7 ? kWhite : statePalette(state)));
                    EXPECT_TRUE(lineNear(image, x, row.bottom + kCellHeight + 1, kDark)) << "the dark outline";
                    break;
                case 10: {
                    const Colour answers[] = {{255, 255, 0}, {0, 136, 0}, {255, 255, 0}, {0, 136, 0}};
                    EXPECT_TRUE(pixelIs(image, x, y, c < 4 ? answers[c] : kBackground));
                    break;
                }
                default:
                    EXPECT_TRUE(pixelIs(image, x, y, statePalette(state)));
            }
        }
    }
    // The focus: a red frame on buttons, radio items and fields only.
    const int focused = columnLeft(kFocusedColumn);
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[0].bottom + 2, kRed)) << "button";
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[1].bottom + 11, kRed)) << "radio item cross";
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[6].bottom, kRed)) << "text field";
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[7].bottom + kCellHeight, kRed)) << "password field";
    EXPECT_FALSE(lineNear(image, focused + 40, kRows[3].bottom + 2, kRed)) << "toggle";
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[3].bottom + 2, {51, 102, 204})) << "toggle 0, dark blue";
    EXPECT_TRUE(lineNear(image, focused + 40, kRows[4].bottom + 2, {153, 204, 255})) << "toggle 1, light blue";
    EXPECT_TRUE(lineNear(image, columnLeft(0) + 40, kRows[0].bottom + 2, kDark)) << "an unfocused button";
    // The cursor strip: the cursor everywhere, the long line only while pressed or just released.
    const Row& strip = kRows[11];
    for (int c = 0; c < 7; ++c) {
        const int left = columnLeft(c);
        const int state = kStates[static_cast<std::size_t>(c)];
        EXPECT_TRUE(lineNear(image, left + kCursorRelX, strip.bottom + 11, {77, 77, 77})) << state;
        const bool longLine = state == 2 || state == 4;
        const Colour lineColour = state == 2 ? Colour{128, 128, 255} : kBlack;
        EXPECT_EQ(lineNear(image, left + kCursorMouseX, strip.bottom + kCellHeight + 30, lineColour), longLine) << state;
    }
    // The open list: backing with its margin, item 2 hovered, the opener's row on top.
    EXPECT_TRUE(pixelIs(image, kListLeft - 1, kListBottom - 50, kListBacking));
    EXPECT_TRUE(pixelIs(image, kListRight + 1, kListTop + 1, kListBacking));
    EXPECT_TRUE(pixelIs(image, kListRight - 30, kListBottom - 22 * 3 + 10, kHovered));
    EXPECT_TRUE(pixelIs(image, kListRight - 30, kListBottom - 22 * 1 + 10, kIdle));
    EXPECT_GT(darkPixels(image, kListLeft + 4, kListBottom + 4, 50, 11), 15) << "the opener's caption on top";
    EXPECT_EQ(darkPixels(image, kListRight + 4, kHiddenLabelY - 4, 1124 - kListRight - 4, 16), 0)
        << "the label under the items is not drawn, not even where it runs out";
    // The caret in the edited field, at the third character.
    EXPECT_TRUE(lineNear(image, kCaretFieldLeft + 4 + 9 * kCaretColumn, kCaretFieldBottom + 8, kBlack));
    EXPECT_TRUE(pixelIs(image, kCaretFieldLeft + 100, kCaretFieldBottom + 8, kEditing));
    // The message area below: picture 4, the title bar, four text lines.
    EXPECT_TRUE(pixelIs(image, 60, 50, pictureColourOf(4)));
    EXPECT_TRUE(lineNear(image, 500, 94, kBlack));
    for (int line : {80, 60, 45, 30, 15}) EXPECT_GT(darkPixels(image, 141, line, 60, 10), 10) << line;
}

TEST_F(Gallery, MessageAreaLayoutsAndVariants) {
    REQUIRE_HEADLESS();
    const harness::Image image = start("messages");
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.what);
        const int base = c.offset + 12;  // the area's origin in the window
        const int right = c.variant + 12;
        EXPECT_TRUE(pixelIs(image, 60, base + 40, pictureColourOf(c.alert ? 0 : c.picture)));
        const Colour frame = c.alert ? kRed : kBlack;
        const int probeRight = std::min(right, 1123) - 30;
        EXPECT_TRUE(lineNear(image, probeRight, base + 82, frame)) << "top edge";
        EXPECT_EQ(lineNear(image, probeRight, base, frame), c.alert) << "bottom edge only on the alert box";
        EXPECT_EQ(lineNear(image, probeRight, base + 62, frame), !c.alert) << "title bar only without an alert";
        if (right < 1124) {
            EXPECT_TRUE(lineNear(image, right, base + 40, frame) || lineNear(image, right, base + 70, frame))
                << "right end at " << right;
            EXPECT_FALSE(lineNear(image, right + 15, base + 82, frame)) << "nothing past the right end";
        }
        EXPECT_EQ(lineNear(image, 136, base + 30, kBlack), !c.alert) << "left edge";
        // Which of the text slots carry a line: title or alert at 68, then 15-pixel steps.
        std::vector<int> slots;
        if (c.alert) slots = {68, 53, 38, 23};
        else {
            slots = {68};
            int y = 48;
            if (c.help) slots.push_back(y), y -= 15;
            if (c.prompt) slots.push_back(y), y -= 15;
            slots.push_back(y);
            slots.push_back(y - 15);
        }
        for (int slot : slots) EXPECT_GT(darkPixels(image, 141, base + slot, 90, 9), 10) << "slot " << slot;
        if (!c.alert && !c.help && !c.prompt) {
            EXPECT_EQ(darkPixels(image, 141, base + 18, 200, 9), 0) << "slot 18 stays empty";
        }
    }
}

class InteractiveGallery : public Gallery {
protected:
    void clickAt(const Box& b, int dx = 0) {
        program->click(b.centreX() + dx, glutY(b.centreY()));
        EXPECT_TRUE(settle(*program));
    }
};

TEST_F(InteractiveGallery, HoverPressAndReleaseWithTheirHelpLines) {
    REQUIRE_HEADLESS();
    start("interactive");
    const int x = kGoButton.right - 15, y = kGoButton.bottom + 9;
    program->moveMouse(x, glutY(y));
    EXPECT_TRUE(settle(*program));
    harness::Image image = shot("hover");
    EXPECT_TRUE(pixelIs(image, x, y, kHovered));
    // The help line "Click to start the gallery" comes first, so the entry hints move down a slot.
    EXPECT_GT(darkPixels(image, 141, 60, 200, 10), 30);
    EXPECT_GT(darkPixels(image, 141, 30, 200, 10), 30);
    EXPECT_TRUE(pixelIs(image, kSoundToggle.centreX(), kSoundToggle.bottom + 9, kIdle));

    program->pressButton(x, glutY(y));
    program->moveMouse(x - 2, glutY(y));  // a drag over the widget
    EXPECT_TRUE(settle(*program));
    image = shot("pressed");
    EXPECT_TRUE(pixelIs(image, x - 2, y, kPressed));
    EXPECT_GT(darkPixels(image, 141, 60, 200, 10), 30) << "the help line \"Release Button to start the gallery\"";
    // The press and the drag have been read by the frames that drew them.
    EXPECT_EQ(harness::countInOutput(*program, "action 31"), 0) << "nothing runs before the release";
    program->releaseButton(x - 2, glutY(y));
    EXPECT_TRUE(harness::waitForOutput(*program, "action 31"));

    program->moveMouse(900, glutY(400));
    EXPECT_TRUE(settle(*program));
    image = shot("nothing-under-the-mouse");
    EXPECT_EQ(darkPixels(image, 141, 30, 200, 10), 0) << "no help line off the widgets: the hints move back up";
}

TEST_F(InteractiveGallery, TheDropDownListOpensAndChoosesAnItem) {
    REQUIRE_HEADLESS();
    start("interactive");
    clickAt(kVoiceList);
    ASSERT_TRUE(harness::waitForOutput(*program, "action 33"));
    EXPECT_TRUE(settle(*program));
    // Items lie 22, 44 and 66 pixels below the opener; hover the third.
    const int itemY = kVoiceList.centreY() - 66;
    program->moveMouse(kVoiceList.right - 20, glutY(itemY));
    EXPECT_TRUE(settle(*program));
    harness::Image image = shot("list-open");
    EXPECT_TRUE(pixelIs(image, kVoiceList.left - 1, kVoiceList.bottom - 30, kListBacking));
    EXPECT_TRUE(pixelIs(image, kVoiceList.right - 20, itemY, kHovered));
    EXPECT_TRUE(pixelIs(image, kVoiceList.right - 20, itemY + 22, kIdle));
    EXPECT_GT(darkPixels(image, 141, 60, 200, 10), 20) << "the prompt \"Choose a voice from the menu\"";
    program->click(kVoiceList.right - 20, glutY(itemY));
    EXPECT_TRUE(harness::waitForOutput(*program, "list 1 item 2"));
    EXPECT_TRUE(settle(*program));
    image = shot("list-chosen");
    EXPECT_TRUE(pixelIs(image, kVoiceList.left - 1, kVoiceList.bottom - 30, kBackground)) << "the list closed";

    clickAt(kVoiceList);  // open again, and close by a press in the gap below the last item
    ASSERT_TRUE(harness::waitForOutput(*program, "action 33", 2));
    EXPECT_TRUE(settle(*program));
    program->click(kVoiceList.right - 20, glutY(kVoiceList.bottom - 22 * 3 - 1));
    EXPECT_TRUE(settle(*program));
    image = shot("list-closed-by-gap");
    EXPECT_TRUE(pixelIs(image, kVoiceList.left - 1, kVoiceList.bottom - 30, kBackground));
    EXPECT_EQ(program->log().find("list 1 item", program->log().find("list 1 item 2") + 1), std::string::npos)
        << "nothing chosen by the gap";
}

TEST_F(InteractiveGallery, TypingIntoFieldsWithTabAndTheFortyCharacterLimit) {
    REQUIRE_HEADLESS();
    start("interactive");
    clickAt(kNameField);
    ASSERT_TRUE(harness::waitForOutput(*program, "action 35"));
    program->typeText(" Anna");  // a leading blank is no part of a name
    EXPECT_TRUE(settle(*program));
    harness::Image image = shot("editing");
    EXPECT_TRUE(pixelIs(image, kNameField.right - 30, kNameField.bottom + 8, kEditing));
    EXPECT_TRUE(lineNear(image, kNameField.right - 30, kNameField.bottom, kRed)) << "the focused field's red outline";
    EXPECT_GT(darkPixels(image, kNameField.left + 4, kNameField.bottom + 3, 36, 12), 20) << "the text";
    // The caret blinks at the fourth character: some of a few frames show it.
    bool caretSeen = false;
    const int caretX = kNameField.left + 4 + 9 * 4;
    for (int frame = 0; frame < 40 && !caretSeen && program->waitForFrames(1); ++frame) {
        auto image = program->screenshot();
        caretSeen = image && lineNear(*image, caretX, kNameField.bottom + 8, kBlack);
    }
    EXPECT_TRUE(caretSeen) << "no caret in 40 frames";

    program->pressKey("Tab");
    EXPECT_TRUE(harness::waitForOutput(*program, "field 1=Anna\n"));
    program->typeText("se cr+t");
    program->pressKey("Return");
    EXPECT_TRUE(harness::waitForOutput(*program, "field 2=se cr+t\n"));

    // The name field takes at most 40 characters.
    program->click(kNameField.right - 10, glutY(kNameField.centreY()));
    ASSERT_TRUE(harness::waitForOutput(*program, "action 35", 2));
    program->typeText(std::string(45, 'x'));
    program->pressKey("Return");
    EXPECT_TRUE(harness::waitForOutput(*program, "field 1=Anna" + std::string(36, 'x') + "\n"));
}

TEST_F(InteractiveGallery, AnAlertIsDismissedByReturnAndRunsItsFollowUp) {
    REQUIRE_HEADLESS();
    start("interactive");
    clickAt(kAlertButton);
    ASSERT_TRUE(harness::waitForOutput(*program, "action 37"));
    EXPECT_TRUE(settle(*program));
    harness::Image image = shot("alert");
    EXPECT_TRUE(lineNear(image, 500, 12, kRed));
    EXPECT_TRUE(pixelIs(image, 60, 50, pictureColourOf(0)));
    clickAt(kGoButton);  // a click while the alert is up only dismisses it
    EXPECT_TRUE(harness::waitForOutput(*program, "alert dismissed"));
    EXPECT_EQ(program->log().find("action 31"), std::string::npos);
    clickAt(kAlertButton);
    ASSERT_TRUE(harness::waitForOutput(*program, "action 37", 2));
    program->pressKey("Return");
    EXPECT_TRUE(harness::waitForOutput(*program, "alert dismissed", 2));
    EXPECT_TRUE(settle(*program));
    image = shot("alert-dismissed");
    EXPECT_TRUE(lineNear(image, 500, 74, kBlack)) << "the title bar is back";
    EXPECT_FALSE(lineNear(image, 500, 12, kRed));
}

TEST_F(InteractiveGallery, ExitQuits) {
    REQUIRE_HEADLESS();
    start("interactive");
    clickAt(kExitButton);
    EXPECT_EQ(program->waitForExit(60s), std::optional<int>(0));
    EXPECT_NE(program->log().find("action 25"), std::string::npos);
}

}  // namespace

}  // namespace widget_gallery_test
