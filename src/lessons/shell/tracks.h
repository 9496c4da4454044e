// Keyframes as data: a page's moves, fades, counters and flags as rows of
// frames, read by one function. A row holds from its first frame to its last
// and goes from `from` at its first frame to `to` at frame `reaches` (its last
// unless set): a row may stop short of its end value, where the next row
// takes over, and may run on past it, standing at its end value. Values are
// rounded once, half to even.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vm {

enum class Easing : uint8_t {
    linear,  // from -> to in even steps
    hold,    // `from` throughout (a place, a flag, a picture number)
};

struct TrackRow {
    int32_t first = 0;
    int32_t last = 0;
    double from = 0.0;
    double to = 0.0;
    Easing easing = Easing::linear;
    int32_t reaches = 0;  // the frame at which `to` is reached; 0: `last`
};

// A value that holds from first to last.
constexpr TrackRow held(int32_t first, int32_t last, double value) { return {first, last, value, value, Easing::hold}; }
// A move from `from` to `to` over first..last.
constexpr TrackRow moving(int32_t first, int32_t last, double from, double to) {
    return {first, last, from, to, Easing::linear};
}
// A move that reaches `to` at frame `reaches` and stands there until `last`
// (or that the next row cuts before it gets there).
constexpr TrackRow movingUntil(int32_t first, int32_t reaches, int32_t last, double from, double to) {
    return {first, last, from, to, Easing::linear, reaches};
}

// The exact value of the first row covering the frame; none when no row does.
std::optional<double> trackValue(std::span<const TrackRow> rows, int32_t frame);
// The same, rounded half to even; `otherwise` where no row covers the frame.
int32_t trackAt(std::span<const TrackRow> rows, int32_t frame, int32_t otherwise = 0);
// Whether a row covers the frame (a track of flags).
bool trackCovers(std::span<const TrackRow> rows, int32_t frame);

// Rounds half to even (the program's one rounding of drawn places).
int32_t roundHalfEven(double value);

}  // namespace vm
