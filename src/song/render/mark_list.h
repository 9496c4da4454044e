// A fixed list of the marks one staff layer draws in a frame. Its room is one
// mark per entry of the song tables (end entry included), which no layer
// exceeds, so that working out a frame never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "music/song_tables.h"

namespace vm {

template <typename Mark>
struct MarkList {
    static constexpr int32_t kCapacity = kSongTableSize;
    std::array<Mark, kCapacity> marks{};
    int32_t count = 0;

    void clear() { count = 0; }
    void add(const Mark& mark) {
        if (count < kCapacity) marks[static_cast<std::size_t>(count++)] = mark;
    }
    std::span<const Mark> view() const { return {marks.data(), static_cast<std::size_t>(count)}; }
    const Mark* begin() const { return marks.data(); }
    const Mark* end() const { return marks.data() + count; }
};

}  // namespace vm
