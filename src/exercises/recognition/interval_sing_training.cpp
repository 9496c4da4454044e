#include "exercises/recognition/interval_sing_training.h"

#include <cmath>

namespace vm::interval_sing_training {

int32_t countInFrames(double beatDurationMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator) {
    double sixteenths = pickupLength;
    if (pickupLength == 0) {
        // No meter to fill gives no bar: the count-in is its first frame alone.
        if (meterDenominator <= 0) return 0;
        sixteenths = 4.0 / meterDenominator * meterNumerator * 16;
    }
    // nearbyint rounds halves to the even neighbour in the default mode.
    return static_cast<int32_t>(std::nearbyint(beatDurationMs / 16.0 * sixteenths / kFrameMs)) - 1;
}

int32_t pageSpanMs(double pixelsPerMs) {
    if (!(pixelsPerMs > 0)) return 0;
    return static_cast<int32_t>(std::nearbyint(900.0 / pixelsPerMs));
}

int32_t pageTurnMs(int32_t pageSpan) { return static_cast<int32_t>(std::nearbyint(pageSpan / 5.0)); }

SingMessage singMessage(std::string_view noteCountText, bool rhythm) {
    if (rhythm) return {"Clap " + std::string(noteCountText) + " notes", 8};
    return {"Sing " + std::string(noteCountText) + (noteCountText == "1" ? " note" : " notes"), 7};
}

}  // namespace vm::interval_sing_training
