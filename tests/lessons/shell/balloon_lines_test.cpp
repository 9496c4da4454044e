// A balloon that keeps its width: its lines broken at spaces to fit it, the
// words and their order kept, the body grown away from its tail; and where
// the words cannot fit so, the balloon as any other.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "lessons/shell/narrated_frame.h"
#include "lessons/shell/script_rows.h"

namespace balloon_lines_test {

namespace {

std::vector<std::string> shown(const std::array<vm::ShortText, vm::kBalloonMostLines>& lines) {
    std::vector<std::string> out;
    for (const vm::ShortText& line : lines) out.emplace_back(line.view());
    return out;
}

class BalloonLines : public ::testing::Test {
protected:
    void SetUp() override { vm::session.lessonTextFont = 2; }  // 9 px a character
};

TEST_F(BalloonLines, ALongLineBreaksAtItsLastFittingSpaceAndItsRestGoesBeforeTheNextLine) {
    struct Case {
        const char* name;
        std::array<std::string_view, 3> lines;
        int32_t room;
        std::array<const char*, 4> expected;
    };
    const Case cases[] = {
        {"two long lines, a short one between",
         {"Did you notice that after a successful pitch match,", "or if you stayed within the deviation,",
          "an arpeggiated Major triad is played along with the tested note as the root?"},
         440,
         {"Did you notice that after a successful pitch", "match, or if you stayed within the deviation,",
          "an arpeggiated Major triad is played along with", "the tested note as the root?"}},
        {"lines that fit stay as they are", {"Okay, ", "lets go!", ""}, 90, {"Okay, ", "lets go!", "", ""}},
        {"a space exactly at the room's edge", {"abcd efgh ijkl", "", ""}, 36, {"abcd", "efgh", "ijkl", ""}},
        {"a blank line between keeps its place", {"first", "", "third one"}, 90, {"first", "", "third one", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fitted = vm::balloonLinesWithin(c.lines, c.room);
        ASSERT_TRUE(fitted.has_value());
        const std::vector<std::string> lines = shown(*fitted);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i], c.expected[i]) << i;
            EXPECT_LE(9 * static_cast<int32_t>(lines[i].size()), c.room) << i;
        }
    }
}

TEST_F(BalloonLines, WordsThatFitNoFourLinesLeaveTheBalloonToWiden) {
    const std::array<std::string_view, 3> tooMany{"one two three four five", "", ""};
    EXPECT_FALSE(vm::balloonLinesWithin(tooMany, 45).has_value());
    const std::array<std::string_view, 3> longWord{"a Rerede-Ruvavo-Vurudez method", "", ""};
    EXPECT_FALSE(vm::balloonLinesWithin(longWord, 90).has_value());
    const vm::BalloonShown b =
        vm::balloonShown(vm::down(vm::at(660, 535), 60, 30, 20, longWord[0]).keepingWidth(), 660, 535);
    EXPECT_EQ(b.lines[0], longWord[0]);
    EXPECT_EQ(b.height, 30);
    EXPECT_GT(vm::balloonArea(b).right - vm::balloonArea(b).left, 60) << "widened to its line";
}

// The body keeps its width and place and grows a line pitch a line past what
// its height holds: upwards over a tail below or beside it, downwards under a
// tail above it. A balloon whose lines fit is not touched; one that does not
// keep its width widens as before.
TEST_F(BalloonLines, TheBodyGrowsAwayFromItsTail) {
    constexpr std::string_view kLong = "an arpeggiated Major triad is played along with the tested note as the root?";
    struct Case {
        vm::BalloonCue cue;
        int32_t y, height, width;
    };
    const Case cases[] = {
        {vm::down(vm::at(660, 535), 450, 70, 220, "Did you notice", "or if", kLong).keepingWidth(), 535, 90, 450},
        {vm::up(vm::at(300, 400), 450, 50, 40, "Did you notice", kLong).keepingWidth(), 380, 70, 450},
        {vm::up(vm::at(300, 400), 450, 30, 40, kLong).keepingWidth(), 380, 50, 450},
        {vm::beside(vm::at(300, 400), 450, 50, 10, "Did you notice", kLong).keepingWidth(), 400, 70, 450},
        {vm::down(vm::at(100, 535), 450, 70, 220, "Did you notice", "or if", kLong), 535, 70, 694},
        {vm::down(vm::at(660, 535), 450, 70, 220, "short", "lines", "only").keepingWidth(), 535, 70, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cue.lines[0]) + (c.cue.keepsWidth ? ", keeping its width" : ""));
        const vm::BalloonShown b = vm::balloonShown(c.cue, c.cue.place.x, c.cue.place.y);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.height, c.height);
        const vm::BalloonArea area = vm::balloonArea(b);
        EXPECT_EQ(area.right - area.left, c.width);
        EXPECT_EQ(area.bottom, c.y);
        EXPECT_EQ(area.top, c.y + c.height);
    }
}

}  // namespace

}  // namespace balloon_lines_test
