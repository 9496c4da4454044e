// The note a simulated interval screen lights while the sequencer plays.
#include "lessons/shell/sequenced_highlight.h"

#include <gtest/gtest.h>

#include "music/exercise_voices.h"

namespace sequenced_highlight_test {

namespace {

TEST(SequencedHighlight, LightsTheVoiceOfTheSoundingSlot) {
    // Sounding slots hold the voices in note order: slot 1 plays voice 2 here.
    vm::soundingVoices[1].voiceNumber = 2;
    vm::soundingVoices[2].voiceNumber = 1;
    vm::soundingVoices[3].voiceNumber = 3;
    const struct {
        int32_t state;
        std::array<int32_t, 4> lit;  // voices 1..4
    } cases[] = {
        {0, {0, 0, 0, 0}},  {1, {1, 1, 1, 1}},  {15, {0, 1, 0, 0}}, {22, {0, 1, 0, 0}},
        {16, {1, 0, 0, 0}}, {24, {1, 0, 0, 0}}, {18, {0, 0, 1, 0}}, {20, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        vm::highlightAllVoices();
        vm::highlightSequencedVoice(c.state);
        for (int32_t v = 1; v <= 4; ++v)
            EXPECT_EQ(vm::exerciseVoices[static_cast<std::size_t>(v)].highlighted, c.lit[static_cast<std::size_t>(v - 1)])
                << "state " << c.state << " voice " << v;
    }
    vm::clearVoiceHighlights();
}

}  // namespace

}  // namespace sequenced_highlight_test
