// The small looping picture animation in the lower left corner of almost every
// screen.
#pragma once

#include <cstdint>

namespace vm {

// Picture (frame mod 38) of the corner animation (image set 8), 230 x 100
// pixels centred at (175, 150). Screens pass their frame counter div 5, so the
// picture changes every fifth frame and the loop repeats every 190 frames.
void drawCornerAnimation(int32_t frame);

}  // namespace vm
