// Keyframe rows read at their edges: the first and last frames of a row,
// a move that stops short of its end value where the next row takes over,
// one that stands at its end value until its last frame, and the rounding
// of halves to the even neighbour.
#include "lessons/shell/tracks.h"

#include <gtest/gtest.h>

#include <array>

namespace tracks_test {

namespace {

TEST(Tracks, AMoveGoesFromItsFirstValueToItsLastAcrossItsFrames) {
    // 300 -> 500 over frames 172..187, then standing at 500 to 200.
    constexpr std::array rows{vm::movingUntil(172, 187, 200, 300, 500)};
    struct Case {
        int32_t frame;
        int32_t value;
    };
    for (const Case c : {Case{171, -1}, {172, 300}, {173, 313}, {179, 393}, {186, 487}, {187, 500}, {200, 500},
                         {201, -1}})
        EXPECT_EQ(vm::trackAt(rows, c.frame, -1), c.value) << c.frame;
}

TEST(Tracks, TheFirstRowCoveringAFrameHoldsAndAPathGoesOnWhereItsLastSegmentStopped) {
    // A path in two segments: the first stops short (at 9074 it has not yet
    // reached 584), the second starts there at 9075; a held place follows.
    constexpr std::array rows{vm::movingUntil(9052, 9075, 9074, 788, 584), vm::moving(9075, 9098, 584, 384),
                              vm::held(9099, 9200, 184)};
    EXPECT_EQ(vm::trackAt(rows, 9052), 788);
    EXPECT_EQ(vm::trackAt(rows, 9074), 593);  // 788 - 204 x 22/23 = 592.87
    EXPECT_EQ(vm::trackAt(rows, 9075), 584);
    EXPECT_EQ(vm::trackAt(rows, 9098), 384);
    EXPECT_EQ(vm::trackAt(rows, 9099), 184);
    EXPECT_EQ(vm::trackAt(rows, 9200), 184);
    EXPECT_TRUE(vm::trackCovers(rows, 9100));
    EXPECT_FALSE(vm::trackCovers(rows, 9201));
    EXPECT_FALSE(vm::trackValue(rows, 9051).has_value());
    // A row of one frame is at its end value.
    constexpr std::array one{vm::moving(10, 10, 0, 7)};
    EXPECT_EQ(vm::trackAt(one, 10), 7);
}

TEST(Tracks, HalvesRoundToTheEvenNeighbour) {
    for (const auto& [value, rounded] : std::array<std::pair<double, int32_t>, 6>{
             {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}}})
        EXPECT_EQ(vm::roundHalfEven(value), rounded) << value;
    // An exact half stays exact: 170 x 7 / 20 = 59.5 rounds to 60.
    constexpr std::array slide{vm::moving(0, 20, 0, 170)};
    EXPECT_EQ(vm::trackValue(slide, 7), 59.5);
    EXPECT_EQ(vm::trackAt(slide, 7), 60);
    // 0 -> 5 over 10 frames passes 0.5 at frame 1 and 2.5 at frame 5.
    constexpr std::array rows{vm::moving(0, 10, 0, 5)};
    EXPECT_EQ(vm::trackAt(rows, 1), 0);
    EXPECT_EQ(vm::trackAt(rows, 3), 2);
    EXPECT_EQ(vm::trackAt(rows, 5), 2);
    EXPECT_EQ(vm::trackAt(rows, 7), 4);
}

}  // namespace

}  // namespace tracks_test
