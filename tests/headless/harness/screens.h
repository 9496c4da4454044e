// What the headless tests share about the program's window: its geometry, how
// the screens every road passes through are told apart, and the waits for
// what the window shows.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "harness/harness.h"

namespace harness {

constexpr int kWindowWidth = 1124;
constexpr int kWindowHeight = 765;

// The program places things with y up from the bottom edge; screenshots count
// rows from the top.
constexpr int top(int yUp) { return kWindowHeight - yUp; }

bool near(const Rgb& pixel, const Rgb& colour, int tolerance = 3);
bool isWhite(const Image& image, int x, int yUp);

// What each screen shows that the others do not.
bool isInstallation(const Image& image);  // the name field being edited
bool isUserSelection(const Image& image);
bool isLessonMenu(const Image& image);
bool isLessonOverview(const Image& image);
// The score overview after an exercise: its own title row ("Exercise Title:"
// at (30, 650), "User:" under it) and its comparison lines at y 350 and 330.
// The exercise's last frames show none of the title row.
bool isScoreOverviewScreen(const Image& image);

// A question of the recognition exercises: its elapsed-time bar (x 215..470,
// y 259..279) in red. One pixel, cheap enough to poll.
bool questionShown(const Program& program);

// The limit of a wait for what the program shows next. It only bounds a
// failure: a frame may take long under the sanitizers on a busy machine.
inline constexpr std::chrono::milliseconds kScreenWaitLimit{60000};

// Polls the window until `shows` holds for a screenshot, and again for one of
// a later frame (a screen's first frame may still be drawing into place), and
// keeps that shot as <artifactFolder>/<name>.png; on time-out, or when the
// program ends first, keeps the last shot as <name>-unexpected.png and says so
// with the program's output.
::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, std::chrono::milliseconds timeout = kScreenWaitLimit);
// The same, handing the screenshot that showed it to *shot.
::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, Image* shot,
                                         std::chrono::milliseconds timeout = kScreenWaitLimit);

// The same with the bound in the program's own frames rather than seconds,
// for a screen a page shows some frames in: it fails once the program has
// drawn `frames` frames since the call without showing it, or drawn none for
// kScreenWaitLimit, or ended. A busy machine draws the frames later, not
// fewer of them, so the bound holds on any machine.
struct FrameBound {
    long frames;
};
::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, FrameBound bound);

// The same for a test that goes on to read the screen: the screenshot that
// showed it, or nothing after a failure the test has been told of.
std::optional<Image> shownScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                 const std::string& name, std::chrono::milliseconds timeout = kScreenWaitLimit);

// A first start on a fresh data folder, as a user meets it: from the loading
// screen to the installation, which the administrator "Teacher" with the
// password "Secret+Word 1" fills, up to the user selection. Screenshots
// <name>-installation.png and <name>-users.png.
::testing::AssertionResult installAsTeacher(Program& program, const std::string& name,
                                            std::chrono::milliseconds firstScreenLimit = kScreenWaitLimit);
// The same, then a user of that name added on the user selection (the
// second row), who signs in: up to the lesson menu (<name>-menu.png).
::testing::AssertionResult installAndSignIn(Program& program, const std::string& name, const std::string& user,
                                            std::chrono::milliseconds firstScreenLimit = kScreenWaitLimit);

// A click where the program places things (y up from the bottom edge); it
// returns once the program has taken it (Program::click).
void clickAt(const Program& program, int x, int yUp);

// Waits until the program's output holds `text` (its log lines and the test
// programs' reports) `count` times; on time-out says what the output held.
::testing::AssertionResult waitForOutput(Program& program, const std::string& text, int count = 1,
                                         std::chrono::milliseconds timeout = kScreenWaitLimit);
// How often the text is in the output.
int countInOutput(const Program& program, const std::string& text);

// Polls a condition until it holds or the time is up; true when it held.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll = std::chrono::milliseconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(poll);
    }
    return condition();
}

}  // namespace harness
