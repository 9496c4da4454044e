#include "lessons/shell/narrated_frame.h"

namespace vm {

BalloonShown balloonShown(const BalloonCue& cue, int32_t x, int32_t y) {
    BalloonShown b;
    b.tail = cue.tail;
    b.x = x;
    b.y = y;
    b.width = cue.width;
    b.height = cue.height;
    b.tailOffset = cue.tailOffset;
    for (std::size_t i = 0; i < 3; ++i) b.lines[i] = ShortText(cue.lines[i]);
    return b;
}

}  // namespace vm
