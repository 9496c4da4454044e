// Texts a user reads, in the real program on the generated data folder: a
// user named "José Müller" is typed with the keyboard's accented letters and
// keeps them in the user list and in the users file; a character a name
// cannot hold is refused with a hint; and the description of a singing
// lesson shows the quotation marks its table keeps as the bytes 0xD2 and
// 0xD3. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace texts_test {

using namespace std::chrono_literals;

namespace {

using harness::countDarkPixels;
using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isUserSelection;
using harness::top;

// The virtual display's keyboard has no keys for accented letters: spare key
// codes get them while the test runs, as a keyboard with such keys would have
// them. Made before the program starts, so that it reads the map with them.
class AccentedKeys {
public:
    explicit AccentedKeys(std::vector<KeySym> symbols) : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        int minCode = 0, maxCode = 0;
        XDisplayKeycodes(display_, &minCode, &maxCode);
        int perCode = 0;
        KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
        for (int code = maxCode; code >= minCode && !symbols.empty(); --code) {
            bool unused = true;
            for (int k = 0; k < perCode; ++k)
                if (map[(code - minCode) * perCode + k] != NoSymbol) unused = false;
            if (!unused) continue;
            KeySym symbol = symbols.back();
            symbols.pop_back();
            XChangeKeyboardMapping(display_, code, 1, &symbol, 1);
            taken_.push_back(code);
        }
        XFree(map);
        XSync(display_, False);
        complete_ = symbols.empty();
    }
    ~AccentedKeys() {
        if (!display_) return;
        KeySym none = NoSymbol;
        for (int code : taken_) XChangeKeyboardMapping(display_, code, 1, &none, 1);
        XSync(display_, False);
        XCloseDisplay(display_);
    }
    bool complete() const { return complete_; }

private:
    Display* display_;
    std::vector<int> taken_;
    bool complete_ = false;
};

TEST(DataKitTexts, AnAccentedNameIsKeptAndALessonDescriptionShowsItsQuotationMarks) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    default_folder::installWithAnna(home);
    const AccentedKeys keys({XK_eacute, XK_udiaeresis});
    ASSERT_TRUE(keys.complete()) << "no spare key codes for the accented letters";
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "texts-users", 60s));

    // "José Müller", typed as a keyboard with those letters types it.
    harness::clickAt(program, 260, 397);  // the new-user name field
    program.typeText("Jos");
    program.pressKey("eacute");
    program.typeText(" M");
    program.pressKey("udiaeresis");
    program.typeText("ller");
    program.pressKey("Return");
    program.pressKey("Return");  // "Add"
    // Row 3 (after the teacher and Anna) holds the name.
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return isUserSelection(i) && countDarkPixels(i, 130, 525, 120, 16) > 60; },
        "texts-user-list-jose-mueller"));

    // A character no name holds: the field keeps its text and a hint says why.
    const auto before = program.screenshot();
    ASSERT_TRUE(before);
    const int hintBefore = countDarkPixels(*before, 141, 20, 450, 50);
    harness::clickAt(program, 385, 397);
    program.typeText("!");
    ASSERT_TRUE(harness::waitForScreen(
        program, [&](const harness::Image& i) { return countDarkPixels(i, 141, 20, 450, 50) > hintBefore + 100; },
        "texts-refused-character"));
    program.pressKey("Escape");

    // José signs in and opens lesson 4 (row 4 of the first menu page): its
    // description quotes "absolute pitch 480 cents".
    harness::clickAt(program, 260, 533);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "texts-menu"));
    harness::clickAt(program, 160, 511);
    const auto overview = harness::waitForScreen(program, isLessonOverview, "texts-lesson-4-description");
    ASSERT_TRUE(overview);
    const auto shot = program.screenshot();
    ASSERT_TRUE(shot);
    shot->savePng(harness::artifactFolder() + "/texts-lesson-4-description.png");
    // The first line at (130, 540): 38 characters, then the opening quote.
    // A quotation mark has ink only in the upper half of its cell; the
    // Latin-1 "Ò" the byte would otherwise show sits on the base line.
    const int quoteX = 130 + 38 * 9;
    EXPECT_GT(countDarkPixels(*shot, quoteX, 547, 9, 6), 2) << "the quotation mark's strokes";
    EXPECT_EQ(countDarkPixels(*shot, quoteX, 538, 9, 7), 0) << "nothing on the base line";
    program.closeLikeWindowManager();
    ASSERT_TRUE(program.waitForExit(20s).has_value()) << program.log();

    // The users file keeps the name's Latin-1 bytes.
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    EXPECT_EQ(vm::users[2].name, "Jos\xE9 M\xFCller");
}

}  // namespace

}  // namespace texts_test
