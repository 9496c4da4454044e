// The real program on the generated data folder: with "Show Options" on, the
// singing lesson 3 reaches its options screen from the lesson menu, showing
// the note of Anna's learning box as a lit key and a card. A number out of
// range is reset with its line; C4 is dropped, D4 and E4 are chosen, and "Go"
// stores the new box, which a restart shows again. A nineteenth note is
// refused with its alert, and lesson 68 reaches the screen through its
// overview. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace sing_options_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isUserSelection;
using harness::top;
constexpr int C4 = 27, D4 = 29, E4 = 31;


// Key k of this screen: rows 90 px apart from y 300, keys 45 px apart from x 30.
int keyX(int k) { return 48 + 45 * (k % 12); }
int keyY(int k) { return 340 + 90 * (k / 12); }
int keyOf(int note) { return note - 3; }
bool keyLit(const harness::Image& i, int note) {
    const harness::Rgb p = i.pixel(keyX(keyOf(note)), top(keyY(keyOf(note))));
    return p.r > 200 && p.g > 180 && p.b < 150;
}
// A card (the plain key face, white) in slot 1..18 of the grid on the right;
// an empty slot shows the window's grey.
bool cardShown(const harness::Image& i, int slot) {
    const int x = 960 + 45 * ((slot - 1) % 3) + 18;
    const int y = 604 - 83 * ((slot - 1) / 3) + 40;
    const harness::Rgb p = i.pixel(x, top(y));
    return p.r > 245 && p.g > 245 && p.b > 245;
}
// The options screen: the green "Go", the first key's face and the title.
bool isSingOptions(const harness::Image& i) {
    const harness::Rgb go = i.pixel(780, top(149));
    const harness::Rgb c2 = i.pixel(keyX(0), top(keyY(0)));
    return go.g > go.r + 20 && go.g > go.b + 20 && c2.r > 200 && harness::countDarkPixels(i, 20, 700, 400, 14) > 80;
}
// What the options screen shows stays inside the window and off its neighbours:
// nothing dark along the window's top edge (the learning box's heading once
// stood half above it); no part of the learning box under the empty card
// slots, inside their grey frame; and the corner picture below the options
// panel, whose bottom edge (y 185) shows whole beside "Random note every".
::testing::AssertionResult laidOutInsideTheWindow(const harness::Image& i) {
    if (const int dark = harness::countDarkPixels(i, 0, 755, 1124, 10); dark > 0)
        return ::testing::AssertionFailure() << dark << " dark pixels along the top edge";
    const harness::Rgb slot = i.pixel(1000, top(440));  // between two columns of slots
    if (!harness::near(slot, {229, 229, 229}, 6))
        return ::testing::AssertionFailure() << "an empty card slot shows " << slot.r << "," << slot.g << "," << slot.b;
    int edge = 0;
    for (int x = 70; x < 280; ++x) {
        const harness::Rgb p = i.pixel(x, top(185));
        edge += p.g > p.r + 20 && p.g > p.b + 20;
    }
    if (edge < 150) return ::testing::AssertionFailure() << "the options panel's edge shows on " << edge << " pixels";
    return ::testing::AssertionSuccess();
}

// The options with C4 out and D4, E4 in: two cards in the grid.
bool showsD4AndE4Chosen(const harness::Image& i) {
    return isSingOptions(i) && !keyLit(i, C4) && keyLit(i, D4) && keyLit(i, E4) && cardShown(i, 2) && !cardShown(i, 3);
}
// The alert box: the warning picture in the message area and dark text beside it.
bool alertShown(const harness::Image& i) {
    const harness::Rgb p = i.pixel(70, top(30));
    return p.r > 220 && p.g > 100 && p.g < 180 && p.b < 80 && harness::countDarkPixels(i, 140, 76, 300, 14) > 40;
}


// Clicks key k and waits until its face changes colour. A click is an action
// the next frame carries out, and a second click before that frame replaces
// the first: on a busy machine a fixed pause between clicks can lose one.
::testing::AssertionResult clickKeyAndSee(const harness::Program& program, int k) {
    const auto face = [&]() -> std::optional<harness::Rgb> {
        const auto shot = program.screenshot();
        if (!shot) return std::nullopt;
        return shot->pixel(keyX(k), top(keyY(k)));
    };
    const std::optional<harness::Rgb> before = face();
    program.click(keyX(k), top(keyY(k)));
    std::optional<harness::Rgb> now;
    if (harness::waitUntil(
            [&] {
                now = face();
                return before && now &&
                       std::abs(now->r - before->r) + std::abs(now->g - before->g) + std::abs(now->b - before->b) > 90;
            },
            harness::kScreenWaitLimit, 30ms))
        return ::testing::AssertionSuccess();
    auto rgb = [](const std::optional<harness::Rgb>& c) {
        return c ? std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b) : std::string("none");
    };
    return ::testing::AssertionFailure() << "key " << k << " did not change: " << rgb(before) << " before, " << rgb(now)
                                         << " last seen";
}

void signInWithOptions(harness::Program& program, const std::string& name) {
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "sing-options-" + name + "-users"));
    harness::clickAt(program, 260, 555);  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "sing-options-" + name + "-menu"));
    harness::clickAt(program, 515, 312);  // Show Options
}

vm::LearningBoxGrid boxOf(std::initializer_list<std::initializer_list<int>> compartments) {
    vm::LearningBoxGrid grid{};
    for (auto& compartment : grid) compartment.fill(74);
    std::size_t c = 0;
    for (const auto& notes : compartments) {
        std::size_t s = 1;
        for (int n : notes) grid[c][s++] = n;
        ++c;
    }
    return grid;
}

// Anna's box of lesson 3 as the users file holds it.
vm::LearningBoxGrid storedLessonThreeBox() {
    vm::LearningBoxGrid grid{};
    vm::readUsersFile();
    vm::loadLearningBox(2, 0, 0, grid);
    return grid;
}

}  // namespace

TEST(DataKitProgram, TheSingingOptionsChangeTheLearningBoxAndKeepItAcrossARestart) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    // Anna, with C4 on a card in compartment 1 of lesson 3's box; she skips
    // the lesson's overview.
    ASSERT_EQ(default_folder::installWithAnna(home), 2);
    ASSERT_TRUE(vm::saveLearningBox(2, 0, 0, boxOf({{}, {C4}})));
    vm::setSkipIntro(3, 2, 1);
    {
        harness::Program program(home.path());
        signInWithOptions(program, "first");
        harness::clickAt(program, 160, 533);  // lesson 3, the third row of page 1
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) {
                return isSingOptions(i) && keyLit(i, C4) && !keyLit(i, D4) && cardShown(i, 1) && !cardShown(i, 2);
            },
            "sing-options-lesson3"));
        const auto shot = program.screenshot();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(laidOutInsideTheWindow(*shot));

        // Trainings mode: an accept minimum below 30 goes back to 75 with its line.
        harness::clickAt(program, 42, 269);
        // The voice list shows (a green drop-down) only in trainings mode.
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) {
                const harness::Rgb p = i.pixel(650, top(233));
                return p.g > p.r + 20 && p.g > p.b + 20;
            },
            "sing-options-trainings"));
        harness::clickAt(program, 605, 218);  // the AcceptMinimum field, at the end of its text
        for (int i = 0; i < 4; ++i) program.pressKey("BackSpace");
        program.typeText("5");
        program.pressKey("Return");
        program.moveMouse(1000, top(50));
        // The reset line stands where the prompt stood; it begins with "--", the prompt with "E".
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) {
                return !alertShown(i) && harness::countDarkPixels(i, 141, 50, 420, 14) > 100 &&
                       harness::countDarkPixels(i, 141, 50, 8, 14) < 10;
            },
            "sing-options-accept-minimum-reset"));
        harness::clickAt(program, 42, 269);  // back to the regular box

        // C4 out, D4 and E4 in: two notes for this two-note lesson.
        for (int note : {C4, D4, E4}) ASSERT_TRUE(clickKeyAndSee(program, keyOf(note)));
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(harness::waitForScreen(program, showsD4AndE4Chosen, "sing-options-chosen"));
        harness::clickAt(program, 761, 149);  // Go
        harness::waitUntil(
            [&] {
                return storedLessonThreeBox() == boxOf({{D4, E4}});
            },
            harness::kScreenWaitLimit, 50ms);
        EXPECT_EQ(storedLessonThreeBox(), boxOf({{D4, E4}})) << "the new notes in compartment 0, C4's card gone";
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return !isSingOptions(i); }, "sing-options-after-go"));
        ASSERT_TRUE(program.closeLikeWindowManager());
        EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    }
    {
        harness::Program program(home.path());
        signInWithOptions(program, "second");
        harness::clickAt(program, 160, 533);
        ASSERT_TRUE(harness::waitForScreen(program, showsD4AndE4Chosen, "sing-options-lesson3-again"));

        // Seventeen more notes: the nineteenth is refused with its alert.
        for (int k = 0; k < 16; ++k) ASSERT_TRUE(clickKeyAndSee(program, k));
        program.click(keyX(16), top(keyY(16)));
        ASSERT_TRUE(harness::waitForScreen(program, alertShown, "sing-options-nineteenth-note"));
        program.pressKey("Return");  // dismissed

        // Lesson 68 through its overview.
        harness::clickAt(program, 790, 125);  // ChangeLesson
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "sing-options-menu-again"));
        for (int page = 1; page < 9; ++page) harness::clickAt(program, 230, 363);  // NextPage
        harness::clickAt(program, 160, 502 + 9);  // lesson 68, the fourth row of page 9
        ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "sing-options-overview-68"));
        harness::clickAt(program, 720, 167);  // Start
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return isSingOptions(i) && !cardShown(i, 1); },
            "sing-options-lesson68"));
        ASSERT_TRUE(program.closeLikeWindowManager());
        EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    }
}

}  // namespace sing_options_test
