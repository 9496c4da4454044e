// A page change that only one result takes: the change comes while its
// variant holds, the frame goes on otherwise, and a clip of the other
// variant is not cut by it.
#include <gtest/gtest.h>

#include "lessons/shell/script_rows.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace variant_topic_test {

namespace {

constexpr vm::Variant kRight = 1;
constexpr vm::Variant kWrong = 2;
vm::Variant holding = kRight;
bool holds(vm::Variant v) { return v == holding; }

constexpr vm::ScriptRow kRows[] = {
    vm::scriptRow(10, 19, 1, vm::kNoBalloon, 0).when(kRight),
    vm::scriptRow(10, 19, 0, vm::kNoBalloon, 0).when(kWrong),
    vm::scriptRow(20, 40, 0, vm::kNoBalloon, 0),
};
constexpr vm::EventRow kEvents[] = {
    vm::toTopic(15, 5, kWrong),
    vm::toTopic(40, 8),
};
constexpr vm::NarratedScript kPage{kRows, kEvents};

TEST(VariantTopic, TheChangeComesOnlyWhileItsVariantHolds) {
    holding = kWrong;
    vm::Move move = vm::runEvents(kEvents, 15, 7, holds);
    EXPECT_EQ(move.kind, vm::Move::topic);
    EXPECT_EQ(move.value, 5);
    holding = kRight;
    move = vm::runEvents(kEvents, 15, 7, holds);
    EXPECT_EQ(move.kind, vm::Move::stay);
    EXPECT_EQ(vm::runEvents(kEvents, 40, 7, holds).value, 8);
}

TEST(VariantTopic, AClipOfTheOtherVariantRingsOnPastIt) {
    // The right answer's sound is not a spoken clip: it rings until the page
    // changes after frame 40, where the last frame it is heard is 39.
    const vm::ClipWindow window = vm::rowClipWindow(kPage, kRows[0], false);
    EXPECT_EQ(window.firstFrame, 10);
    EXPECT_EQ(window.lastFrame, 39);
    // The wrong answer's change cuts what it plays at frame 14.
    const vm::ScriptRow wrongSound = vm::scriptRow(10, 19, 1, vm::kNoBalloon, 0).when(kWrong);
    EXPECT_EQ(vm::rowClipWindow(kPage, wrongSound, false).lastFrame, 14);
}

}  // namespace

}  // namespace variant_topic_test
