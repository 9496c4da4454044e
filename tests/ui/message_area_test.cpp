#include "ui/message_area.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "media/media_tables.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "ui/widgets.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace message_area_test {

namespace {

using Lines = std::vector<std::pair<std::string, int32_t>>;

Lines linesOf(const vm::MessageAreaLayout& layout) {
    Lines lines;
    for (const vm::MessageLine& line : layout.lines) lines.emplace_back(line.text, line.y);
    return lines;
}

class MessageAreaLayout : public ::testing::Test {
protected:
    void SetUp() override { vm::resetWidgetToolkit(); }
};

TEST_F(MessageAreaLayout, TheFourLayoutsOfHelpLinePromptAndHints) {
    struct Case {
        bool help, prompt;
        Lines lines;
    };
    const Case cases[] = {
        {true, true, {{"Title", 68}, {"Click to go", 48}, {"Type", 33}, {"hint 2", 18}, {"hint 3", 3}}},
        {true, false, {{"Title", 68}, {"Click to go", 48}, {"hint 2", 33}, {"hint 3", 18}}},
        {false, true, {{"Title", 68}, {"Type", 48}, {"hint 2", 33}, {"hint 3", 18}}},
        {false, false, {{"Title", 68}, {"hint 2", 48}, {"hint 3", 33}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "help " << c.help << " prompt " << c.prompt);
        vm::toolkit.helpLine = c.help ? "Click to go" : "";
        vm::toolkit.inputPrompt = c.prompt ? "Type" : "";
        vm::setAlertText("", "hint 2", "hint 3");
        const vm::MessageAreaLayout layout = vm::messageAreaLayout(4, "Title");
        EXPECT_FALSE(layout.alert);
        EXPECT_EQ(layout.pictureIndex, 4);
        EXPECT_EQ(linesOf(layout), c.lines);
    }
}

TEST_F(MessageAreaLayout, HintLineThreeKeepsItsSlotWhenLineTwoIsEmpty) {
    vm::toolkit.helpLine = "Click to go";
    vm::setAlertText("", "", "hint 3");
    EXPECT_EQ(linesOf(vm::messageAreaLayout(4, "Title")), (Lines{{"Title", 68}, {"Click to go", 48}, {"hint 3", 18}}));
}

TEST_F(MessageAreaLayout, AnAlertShowsItsThreeLinesInsteadOfTitleHelpAndPrompt) {
    vm::toolkit.helpLine = "Click to go";
    vm::toolkit.inputPrompt = "Type";
    vm::setAlertText("AdminPassword must have at least 5 characters", "", "line 3");
    const vm::MessageAreaLayout layout = vm::messageAreaLayout(7, "Sing any note");
    EXPECT_TRUE(layout.alert);
    EXPECT_EQ(layout.pictureIndex, vm::kPictureAlert);
    EXPECT_EQ(linesOf(layout), (Lines{{"AdminPassword must have at least 5 characters", 68},
                                      {"line 3", 38},
                                      {"Click anywhere to dismiss Alert>", 23}}));
    vm::clearAlertLines();
    EXPECT_EQ(linesOf(vm::messageAreaLayout(7, "Sing any note")),
              (Lines{{"Sing any note", 68}, {"Click to go", 48}, {"Type", 33}}))
        << "after the dismissal they return";
}

TEST_F(MessageAreaLayout, PictureZeroShowsTheAlertLayoutAlsoWithoutAnAlert) {
    vm::setAlertText("", "reason line 2", "reason line 3");
    const vm::MessageAreaLayout layout = vm::messageAreaLayout(0, "not drawn");
    EXPECT_FALSE(layout.alert) << "the frame stays the plain one";
    EXPECT_EQ(linesOf(layout), (Lines{{"reason line 2", 53}, {"reason line 3", 38},
                                      {"Click anywhere to dismiss Alert>", 23}}));
}

TEST_F(MessageAreaLayout, ThePicturesAreImageSetNineUnlessOthersAreGiven) {
    vm::imageSet9Textures[3] = 77;
    const std::array<uint32_t, 2> own{5, 6};
    vm::setMessageAreaPictures(own);
    EXPECT_EQ(vm::messageAreaPicture(1), 6u);
    EXPECT_EQ(vm::messageAreaPicture(3), 0u) << "past the given names";
    vm::setMessageAreaPictures({});
    EXPECT_EQ(vm::messageAreaPicture(3), 77u);
    EXPECT_EQ(vm::messageAreaPicture(14), 0u);
    EXPECT_EQ(vm::messageAreaPicture(-1), 0u);
    vm::imageSet9Textures[3] = 0;
}

TEST_F(MessageAreaLayout, SetAlertTextCutsEachLineTo255Characters) {
    vm::setAlertText(std::string(300, 'a'), "b", std::string(256, 'c'));
    EXPECT_EQ(vm::toolkit.alertLines[0].size(), 255u);
    EXPECT_EQ(vm::toolkit.alertLines[1], "b");
    EXPECT_EQ(vm::toolkit.alertLines[2].size(), 255u);
    vm::setAlertText("", "", "");
    EXPECT_FALSE(vm::alertIsUp());
}

// ---- Drawn, in a real GL window ----

using testing_support::Colour;
using testing_support::lineNear;
using testing_support::near;

class MessageAreaDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetWidgetToolkit();
        vm::resetSharedState();
    }
    void TearDown() override {
        vm::setMessageAreaPictures({});
        if (!pictures[0]) return;
        glDeleteTextures(vm::kMessagePictureCount, pictures.data());
    }
    // Fourteen one-colour pictures: picture i is (i * 16, 255 - i * 16, 128).
    void uploadPictures() {
        glGenTextures(vm::kMessagePictureCount, pictures.data());
        for (int i = 0; i < vm::kMessagePictureCount; ++i) {
            std::array<uint8_t, 4 * 4 * 4> texels{};
            for (int t = 0; t < 16; ++t) {
                texels[t * 4] = static_cast<uint8_t>(i * 16);
                texels[t * 4 + 1] = static_cast<uint8_t>(255 - i * 16);
                texels[t * 4 + 2] = 128;
                texels[t * 4 + 3] = 255;
            }
            glBindTexture(GL_TEXTURE_2D, pictures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        }
        vm::setMessageAreaPictures(pictures);
    }
    static Colour pictureColour(int i) { return {i * 16, 255 - i * 16, 128}; }
    void draw(vm::MessageAreaVariant variant, int32_t picture) {
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        vm::drawMessageAreaVariant(variant, picture, "Title");
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_CULL_FACE);
    }
    std::array<GLuint, vm::kMessagePictureCount> pictures{};
};

TEST_F(MessageAreaDrawing, ThePictureOfTheIndexLeftOfAPlainTitleBar) {
    REQUIRE_GL_WINDOW();
    uploadPictures();
    draw(vm::MessageAreaVariant::standard, 5);
    // The picture covers 12..131 x 12..94 of the window.
    EXPECT_TRUE(near(testing_support::readPixel(70, 50), pictureColour(5)));
    EXPECT_TRUE(near(testing_support::readPixel(13, 13), pictureColour(5)));
    // Title bar: y 74 and 94, from x 136 to 985; the panel's left edge at x 136.
    const Colour black{0, 0, 0};
    EXPECT_TRUE(lineNear(500, 94, black));
    EXPECT_TRUE(lineNear(500, 74, black));
    EXPECT_TRUE(lineNear(985, 84, black));
    EXPECT_TRUE(lineNear(136, 40, black));
    EXPECT_FALSE(lineNear(500, 12, black)) << "no bottom edge without an alert";
    EXPECT_FALSE(lineNear(995, 84, black));
}

TEST_F(MessageAreaDrawing, AnAlertTurnsTheFrameRedAtTheVariantsLengthAndShowsPictureZero) {
    REQUIRE_GL_WINDOW();
    uploadPictures();
    vm::setAlertText("Please add a user first.", "", "");
    struct Case {
        vm::MessageAreaVariant variant;
        int right;  // the frame's right end in window pixels
    };
    const Case cases[] = {{vm::MessageAreaVariant::standard, 985},
                          {vm::MessageAreaVariant::lesson, 451},
                          {vm::MessageAreaVariant::narration, 601}};
    const Colour red{255, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        draw(c.variant, 9);
        EXPECT_TRUE(near(testing_support::readPixel(70, 50), pictureColour(0)));
        EXPECT_TRUE(lineNear(c.right - 20, 94, red));
        EXPECT_TRUE(lineNear(c.right - 20, 12, red)) << "bottom edge";
        EXPECT_TRUE(lineNear(c.right, 50, red)) << "right edge";
        EXPECT_FALSE(lineNear(c.right + 20, 94, red));
        EXPECT_FALSE(lineNear(136, 40, red)) << "no left edge on the alert box";
    }
}

TEST_F(MessageAreaDrawing, AnIndexPastTheTableKeepsTheLastBoundTexture) {
    REQUIRE_GL_WINDOW();
    uploadPictures();
    glBindTexture(GL_TEXTURE_2D, pictures[3]);
    draw(vm::MessageAreaVariant::standard, 20);
    EXPECT_TRUE(near(testing_support::readPixel(70, 50), pictureColour(3)));
}

TEST_F(MessageAreaDrawing, APictureThatIsNotLoadedLeavesItsPlaceEmpty) {
    REQUIRE_GL_WINDOW();
    uploadPictures();
    std::array<GLuint, vm::kMessagePictureCount> partly = pictures;
    partly[4] = 0;  // as before loading: texture name 0
    vm::setMessageAreaPictures(partly);
    glBindTexture(GL_TEXTURE_2D, pictures[3]);
    draw(vm::MessageAreaVariant::standard, 4);
    const testing_support::Pixel clear = testing_support::readPixel(500, 300);
    const Colour background{clear.r, clear.g, clear.b};
    EXPECT_TRUE(near(testing_support::readPixel(70, 50), background)) << "no white box, no stale picture";
    EXPECT_TRUE(lineNear(500, 94, Colour{0, 0, 0})) << "the rest of the area is drawn";
}

TEST_F(MessageAreaDrawing, TheTitleIsDrawnInBlackAtItsLine) {
    REQUIRE_GL_WINDOW();
    draw(vm::MessageAreaVariant::standard, 1);
    // "Title" starts at x 141, base line y 80; the 9 by 15 glyphs reach about 10 pixels up.
    EXPECT_GT(testing_support::darkPixels(141, 79, 45, 12), 20);
}

}  // namespace

}  // namespace message_area_test
