// What the narrated lessons on the engine show in the real program, as the
// lesson roads recognise it from a screenshot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "harness/screens.h"

namespace lesson_screens {

inline bool nearBlend(const harness::Rgb& p, const harness::Rgb& c, int tolerance = 6) {
    return harness::near(p, c, tolerance);
}
inline bool background(const harness::Image& i, int x, int yUp) {
    return nearBlend(i.pixel(x, harness::top(yUp)), {230, 230, 230}, 3);
}

inline int drawnPixels(const harness::Image& i, int x, int yUp, int w, int h) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += background(i, xx, yy) ? 0 : 1;
    return n;
}

// The loading screen: the white panel and the progress bar, part-way (red
// from the left, still purple at its right end).
inline bool isPreparation(const harness::Image& i) {
    return harness::isWhite(i, 500, 400) && nearBlend(i.pixel(620, harness::top(110)), {255, 0, 77}) &&
           nearBlend(i.pixel(860, harness::top(110)), {128, 0, 77});
}
// Lesson 2's singing demonstration: the target right of the arrow's path
// (its red rings), drawn on every screen of the demonstration.
inline bool showsDemonstrationTarget(const harness::Image& i) {
    int n = 0;
    for (int y = harness::top(700); y < harness::top(655); ++y)
        for (int x = 1040; x < 1090; ++x) {
            const harness::Rgb p = i.pixel(x, y);
            n += p.r > 180 && p.g < 90 && p.b < 90 ? 1 : 0;
        }
    return n > 100;
}
// A page of the lesson: the navigation legend, the state's heading (at x 20,
// or at x 300 on lesson 2's singing screen overview) or lesson 2's singing
// demonstration (whose count-off, take and card move have no heading), the
// message area, and no loading panel.
inline bool isLessonPage(const harness::Image& i) {
    return drawnPixels(i, 620, 74, 90, 14) > 20 && !harness::isWhite(i, 500, 400) &&
           (harness::countDarkPixels(i, 20, 698, 70, 14) > 20 || harness::countDarkPixels(i, 300, 698, 70, 14) > 20 ||
            showsDemonstrationTarget(i));
}

// The lesson menu, not a lesson page (both write at the top left): no
// legend frame's right edge at x 1103.
inline bool isMenu(const harness::Image& i) {
    return harness::isLessonMenu(i) && drawnPixels(i, 1101, 30, 5, 30) < 10;
}

// NextPage topic by topic, each with a heading of its own. A topic takes a
// click from its own first narration frame on; a click that came while it
// still loaded is given again once 60 of its frames (more than a topic's
// entry) show the topic unchanged: a second click while the first still
// waits would skip a topic. Pages are counted by the heading changing from
// the last one seen, whenever that shows; each new heading's screenshot is
// kept as <name>-topic-<pages>.png.
struct TopicPager {
    TopicPager(harness::Program& p, std::string shotName) : program(p), name(std::move(shotName)), last(heading()) {}

    std::vector<uint8_t> heading() const {
        const auto region = program.screenshotRegion(0, 45, 760, 25);
        return region ? region->rgb : std::vector<uint8_t>{};
    }
    void countChange() {
        auto now = heading();
        if (now == last) return;
        ++pages;
        last = std::move(now);
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/" + name + "-topic-" + std::to_string(pages) + ".png"));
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
    std::string name;
    std::vector<uint8_t> last;
    int pages = 0;
};

}  // namespace lesson_screens
