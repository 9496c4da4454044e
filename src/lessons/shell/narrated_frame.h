// What every narrated frame shows, worked out without drawing: the page's
// heading, the script row of the frame, the balloon with its texts and where
// the teacher stands. A lesson's plan of a frame extends it with its own
// measures and scene, and its drawing reads nothing else, so the pages can
// be checked frame by frame without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"
#include "lessons/shell/short_text.h"

namespace vm {

struct BalloonShown {
    BalloonTail tail = BalloonTail::down;
    int32_t x = 0, y = 0, width = 0, height = 0, tailOffset = 0;
    std::array<ShortText, 3> lines;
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

// The cue's balloon at (x, y), its lines copied.
BalloonShown balloonShown(const BalloonCue& cue, int32_t x, int32_t y);

}  // namespace vm
