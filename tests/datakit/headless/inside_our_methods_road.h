// What lesson 102's roads in the real program share: the way from the lesson
// menu to the lesson's preparation, and NextPage topic by topic.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// NextPage topic by topic, each with a heading of its own. A topic takes a
// click from its own first narration frame on; a click that came while it
// still loaded is given again once 60 of its frames (more than a topic's
// entry) show the topic unchanged: a second click while the first still
// waits would skip a topic. Pages are counted by the heading changing from
// the last one seen, whenever that shows; each new heading's screenshot is
// kept.
struct TopicPager {
    explicit TopicPager(harness::Program& p) : program(p), last(heading()) {}

    std::vector<uint8_t> heading() const {
        const auto region = program.screenshotRegion(0, 45, 760, 25);
        return region ? region->rgb : std::vector<uint8_t>{};
    }
    void countChange() {
        auto now = heading();
        if (now == last) return;
        ++pages;
        last = std::move(now);
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-topic-" + std::to_string(pages) + ".png"));
    }
    void pageTo(int page) {
        for (int clicks = 0; clicks < 80 && pages < page; ++clicks) {
            harness::clickAt(program, 995, 59);
            for (int frames = 0; frames < 60 && heading() == last; frames += 2) ASSERT_TRUE(program.waitForFrames(2));
            ASSERT_NO_FATAL_FAILURE(countChange());
        }
        ASSERT_EQ(pages, page) << "a topic's heading was not seen";
    }

    harness::Program& program;
    std::vector<uint8_t> last;
    int pages = 0;
};

}  // namespace inside_our_methods_road
