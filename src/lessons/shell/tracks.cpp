/*
 * Looks up a frame in rows of keyframes and interpolates between a row's two values; where rows
 * overlap, the first that covers the frame wins.
 */
#include "lessons/shell/tracks.h"

#include <algorithm>
#include <cmath>

namespace vm {

// nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
int32_t roundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

std::optional<double> trackValue(std::span<const TrackRow> rows, int32_t frame) {
    for (const TrackRow& row : rows) {
        if (frame < row.first || frame > row.last) continue;
        if (row.easing == Easing::hold) return row.from;
        const int32_t end = row.reaches != 0 ? row.reaches : row.last;
        // Keeps a one-frame row from dividing by zero: it gives its end value at once.
        if (end <= row.first) return row.to;
        if (frame >= end) return row.to;
        // Multiplied before divided, so a value that lies exactly on a half stays there.
        return row.from + (row.to - row.from) * (frame - row.first) / (end - row.first);
    }
    return std::nullopt;
}

int32_t trackAt(std::span<const TrackRow> rows, int32_t frame, int32_t otherwise) {
    const std::optional<double> value = trackValue(rows, frame);
    return value ? roundHalfEven(*value) : otherwise;
}

bool trackCovers(std::span<const TrackRow> rows, int32_t frame) {
    return std::any_of(rows.begin(), rows.end(),
                       [frame](const TrackRow& row) { return frame >= row.first && frame <= row.last; });
}

}  // namespace vm
