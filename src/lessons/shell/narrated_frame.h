// What every narrated frame shows, worked out without drawing: the page's
// heading, the script row of the frame, the balloon with its texts and where
// the teacher stands. A lesson's plan of a frame extends it with its own
// measures and scene, and its drawing reads nothing else, so the pages can
// be checked frame by frame without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"
#include "lessons/shell/short_text.h"

namespace vm {

struct BalloonShown {
    BalloonTail tail = BalloonTail::down;
    int32_t x = 0, y = 0, width = 0, height = 0, tailOffset = 0;
    std::array<ShortText, kBalloonMostLines> lines;
};

struct TeacherShown {
    int32_t teacher = 0;  // the lesson's teacher of the page
    int32_t x = 0, y = 0;
    int32_t frame = 0;
};

struct NarratedFrame {
    int32_t state = 0;
    int32_t frame = 0;
    ShortText heading;
    const ScriptRow* row = nullptr;  // none: the fixed parts only
    uint64_t scene = 0;
    int8_t step = 0;
    int8_t picture = 0;
    std::optional<BalloonShown> balloon;
    std::optional<TeacherShown> teacher;
};

// The cue's balloon at (x, y), its lines copied. A cue that keeps its width
// whose longest line is wider than that has its lines broken to fit it
// (balloonLinesWithin); the body grows by a line pitch for each line past
// what its height holds, away from its tail (a tail below or beside it: up;
// a tail above it: down). Words that fit no such way leave the lines as they
// are, and the balloon widens as any other.
BalloonShown balloonShown(const BalloonCue& cue, int32_t x, int32_t y);

// The lines held to `room` pixels in the lesson text font: a line wider than
// that breaks at its last space that leaves it narrow enough, and the rest
// goes ahead of the next line (measured again with it), so the words and
// their order stay as they are. None when a word alone is wider than the
// room or more than kBalloonMostLines lines would be needed.
std::optional<std::array<ShortText, kBalloonMostLines>> balloonLinesWithin(std::span<const std::string_view> lines,
                                                                             int32_t room);

// Where a shown balloon's body stands once drawn (balloonBox widens and moves
// it for its longest line), in window pixels; its tail points out of it.
struct BalloonArea {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
};
BalloonArea balloonArea(const BalloonShown& balloon);

// Draws the balloon with all its lines.
void drawBalloonShown(const BalloonShown& balloon);

}  // namespace vm
