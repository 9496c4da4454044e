// The arithmetic of the interval sing training, where the user sings the two
// notes of the interval just asked: the length of the count-in, the page span
// of the scrolling staff and the message shown while the notes are sung. The
// training's states run inside the interval identification.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm::interval_sing_training {

inline constexpr double kFrameMs = 46.439909297052154;  // one 2048-sample block

// Frames of the count-in after its first: a pickup of pickupLength
// sixteenths, or one bar of the meter when there is none (42 at tempo 60
// with a half-note pickup).
int32_t countInFrames(double beatDurationMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator);

// The song time one staff page shows, in ms, and the time before its end at
// which the page turns; a page span of 0 for a speed of 0.
int32_t pageSpanMs(double pixelsPerMs);
int32_t pageTurnMs(int32_t pageSpan);

// The message-area text and picture while the notes are sung (or clapped,
// in a rhythm exercise): "Sing 2 notes", "Sing 1 note", "Clap 2 notes".
struct SingMessage {
    std::string text;
    int32_t picture = 7;
    bool operator==(const SingMessage&) const = default;
};
SingMessage singMessage(std::string_view noteCountText, bool rhythm);

}  // namespace vm::interval_sing_training
