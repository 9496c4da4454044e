// What the narrated lessons on the engine show in the real program, as the
// lesson roads recognise it from a screenshot.
#pragma once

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

}  // namespace lesson_screens
