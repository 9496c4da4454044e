// Lesson 78's narration on the generated folder: the teacher's words in each
// clip end where his talking in the clip's row ends, so his mouth closes as
// the words stop rather than moving on in silence or stopping mid-sentence.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/teacher.h"
#include "lessons/spoken_lengths.h"
#include "support/datakit_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_intervals_instructions_narration_test {

namespace {

namespace ii = vm::intervals_instructions;

// The words may end this many frames before or after the talking does: the
// speech is paced in a few tries, and a frame is some 46 ms.
constexpr int32_t kTalkSlack = 3;

TEST(DataKitIntervalsInstructionsNarration, EachClipsWordsEndWhereTheTeachersTalkingEnds) {
    const testing_support::GeneratedFolderInUse folder;
    vm::loadSpokenLengths(ii::narrationClips, 19050);
    int32_t worst = 0, checked = 0;
    std::string misses;
    for (int32_t k = 1; k <= ii::kNarrationCount; ++k) {
        const int32_t talk = ii::talkFrames(k);
        if (talk == 0) continue;
        const vm::NarrationClip& clip = ii::narrationClip(k);
        const int32_t spoken = vm::spokenFrames(clip.fileName);
        EXPECT_NEAR(spoken, talk, kTalkSlack) << clip.fileName << " (narration " << k << ")";
        const int32_t miss = std::abs(spoken - talk);
        if (miss > 1) misses += " " + std::to_string(k) + ":" + std::to_string(spoken - talk);
        if (miss > worst) worst = miss;
        ++checked;
    }
    EXPECT_EQ(checked, ii::kNarrationCount - 4);  // all but the two sounds, the cheer and "Hmmm"
    std::printf("%d clips against the teacher's talking: at most %d frames apart; more than one:%s\n", checked,
                worst, misses.empty() ? " none" : misses.c_str());
}

}  // namespace

}  // namespace datakit_intervals_instructions_narration_test
