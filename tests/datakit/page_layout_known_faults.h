// The page-layout audit's faults that are still waiting for their mend,
// lesson by lesson: a word a shape, picture or figure hides, or that runs
// out of the window or out of its balloon. The audit fails on any fault not
// listed here and on a listed one that no longer shows, so the list only
// shrinks as the pages are mended.
#pragma once

#include <string_view>

inline constexpr std::string_view kKnownLayoutFaults[] = {
    "lesson 78 topic 14: \"Do\" hidden by the picture",
};
