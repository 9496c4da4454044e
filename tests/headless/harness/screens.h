// What the headless tests share about the program's window: its geometry, how
// the screens every road passes through are told apart, and the waits for
// what the window shows.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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

// Polls the window until `shows` holds for a screenshot, and keeps that shot as
// <artifactFolder>/<name>.png; on time-out, or when the program ends first,
// keeps the last shot as <name>-unexpected.png and says so with the program's
// output. A frame may take long under the sanitizers on a busy machine.
::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(15));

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
