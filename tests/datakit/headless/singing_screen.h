// How a program driver reads the singing lesson's screen: which card of the
// learning box is framed for the next take, how the take was judged (the
// frame's colour), the message area's title (count-off or take), the
// options screen's "Go" and the score overview. Shared by the sung road and
// the by-hand soak bench.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "exercises/singing/learning_box.h"
#include "harness/harness.h"
#include "harness/screens.h"

namespace singing_screen {

// Pixels of one colour in a rectangle placed as the program places things.
inline int countColour(const harness::Image& image, int x, int yUp, int width, int height, harness::Rgb colour) {
    int count = 0;
    for (int y = std::max(0, image.height - (yUp + height)); y < std::min(image.height, image.height - yUp); ++y)
        for (int xx = std::max(0, x); xx < std::min(image.width, x + width); ++xx)
            if (harness::near(image.pixel(xx, y), colour, 6)) ++count;
    return count;
}

constexpr harness::Rgb kChosenFrame{204, 204, 0};
constexpr harness::Rgb kAcceptedFrame{0, 255, 0};
constexpr harness::Rgb kRejectedFrame{255, 0, 0};

// The box: compartments from x 388 to 1123, y 125 to 625 (y up).
inline int framePixels(const harness::Image& i, harness::Rgb colour) {
    return countColour(i, 385, 120, 740, 510, colour);
}
inline bool judged(const harness::Image& i) {
    return framePixels(i, kAcceptedFrame) > 60 || framePixels(i, kRejectedFrame) > 60;
}
inline bool accepted(const harness::Image& i) { return framePixels(i, kAcceptedFrame) > 60; }

struct Slot {
    int32_t compartment = 0;
    int32_t slot = 1;
};

// The card the waiting screen framed in yellow (its frame runs around the
// slot's 38 x 82 picture): the slot whose outline holds the most yellow, when
// one clearly does and no judged frame (of the take before) is still shown.
inline std::optional<Slot> framedCard(const harness::Image& i) {
    if (judged(i)) return std::nullopt;
    Slot best;
    int most = 0;
    for (int32_t c = 0; c < vm::singing::kCompartments; ++c)
        for (int32_t s = 1; s <= vm::singing::kSlotsPerCompartment; ++s) {
            const vm::singing::Point at = vm::singing::boxSlotPosition(c, s);
            const int n = countColour(i, at.x - 3, at.y - 3, 44, 88, kChosenFrame);
            if (n > most) {
                most = n;
                best = {c, s};
            }
        }
    if (most < 60) return std::nullopt;
    return best;
}

// Text of the screens drawn in black at 0.4 alpha: grey pixels well darker
// than the background.
inline int countTextPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    int count = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            if (p.r < 175 && p.g < 175 && p.b < 175 && std::abs(p.r - p.b) < 20) ++count;
        }
    return count;
}

// The message area's title: "Synchronize with beat,imagine note" in the
// count-off reaches far right, "Sing 1 note" in the take stops short.
inline bool titleReaches(const harness::Image& i, int x, int width) { return countTextPixels(i, x, 78, width, 14) > 10; }
inline bool isCountOff(const harness::Image& i) { return titleReaches(i, 260, 140); }
inline bool isTake(const harness::Image& i) { return titleReaches(i, 195, 45) && !titleReaches(i, 260, 140); }

// An alert's last line, "Click anywhere to dismiss Alert>", low in the
// message area where nothing else is written during a lesson.
inline bool showsAlert(const harness::Image& i) { return countTextPixels(i, 129, 15, 280, 30) > 60; }

// "processor speed too slow" over the staff at (20, 630), black.
inline bool showsSlowFrame(const harness::Image& i) { return harness::countDarkPixels(i, 20, 628, 230, 16) > 40; }

// The options screen: the green "Go" and the title.
inline bool isSingOptions(const harness::Image& i) {
    const harness::Rgb go = i.pixel(780, harness::top(149));
    return go.g > go.r + 20 && go.g > go.b + 20 && harness::countDarkPixels(i, 20, 700, 400, 14) > 80;
}

// The lesson screen's magenta base line at y 101, right of the staff.
inline bool showsLessonBaseLine(const harness::Image& i) {
    int count = 0;
    const int y = harness::top(101);
    for (int x = 500; x < 1100; ++x) {
        const harness::Rgb p = i.pixel(x, y);
        if (p.r > 200 && p.b > 200 && p.g < 160) ++count;
    }
    return count > 300;
}

// The score overview: the evaluation's first line and "Exit Program ....",
// where the lesson screen's staff and cards would not be.
inline bool isScoreOverview(const harness::Image& i) {
    return countTextPixels(i, 30, 348, 300, 14) > 60 && countTextPixels(i, 470, 228, 120, 14) > 30 &&
           !showsLessonBaseLine(i);
}

}  // namespace singing_screen
