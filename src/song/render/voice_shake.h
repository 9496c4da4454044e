// The small circular jitter of highlighted note heads.
#pragma once

#include <cstdint>

namespace vm {

struct ShakeOffset {
    int32_t dx = 0;  // -1, 0 or 1
    int32_t dy = 0;
};

extern ShakeOffset shakeOffset;
// Stays loose beside shakeOffset: the animation's one counter, moved by the frame.
extern int32_t shakePhase;  // 0..9 while the animation runs

// Sets shakeOffset for phase 0..9 and moves the phase on (9 wraps to 0). A phase
// outside 0..9 leaves the offset as it is and still counts up.
void advanceShakeOffset(int32_t& phase);

}  // namespace vm
