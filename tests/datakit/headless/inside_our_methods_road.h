// What lesson 102's roads in the real program share: the way from the lesson
// menu to the lesson's preparation.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_screens.h"

namespace inside_our_methods_road {

inline constexpr int kMenuPageOfLesson102 = 13;  // eight lessons a page: 97..104
inline constexpr int kRowOfLesson102 = 6;

// From the lesson menu's page `fromPage` to lesson 102's overview, then Start.
inline std::optional<harness::Image> startLesson(harness::Program& program, const std::string& name, int fromPage) {
    for (int page = fromPage; page < kMenuPageOfLesson102; ++page) {
        harness::clickAt(program, 230, 363);
        if (!program.waitForFrames(3)) return std::nullopt;
    }
    const int rowBottom = 568 - 22 * (kRowOfLesson102 - 1) - (kRowOfLesson102 >= 7 ? 2 : 0);
    harness::clickAt(program, 160, rowBottom + 9);
    if (!harness::shownScreen(program, harness::isLessonOverview, "lesson102-overview-" + name)) return std::nullopt;
    harness::clickAt(program, 720, 167);
    return harness::shownScreen(program, lesson_screens::isPreparation, "lesson102-preparation-" + name);
}

using lesson_screens::TopicPager;

}  // namespace inside_our_methods_road
