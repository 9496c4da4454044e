/*
 * Moves the one shared head offset round a closed path of ten entries, one pixel at a time,
 * including the wrap from (1, 0) to (0, 0).
 */
#include "song/render/voice_shake.h"

#include <array>
#include <cstddef>

namespace vm {

ShakeOffset shakeOffset;
int32_t shakePhase = 0;

namespace {
constexpr std::array<ShakeOffset, 10> shakeCircle{{
    {0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0},
}};
}  // namespace

void advanceShakeOffset(int32_t& phase) {
    if (phase >= 0 && phase <= 9) shakeOffset = shakeCircle[static_cast<std::size_t>(phase)];
    phase = phase == 9 ? 0 : phase + 1;
}

}  // namespace vm
