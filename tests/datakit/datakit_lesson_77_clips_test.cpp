// Lesson 77's clips in the generated folder against its teacher: his
// timeline says how long he talks in each row, and the words of the clip the
// row plays end as his mouth stops, as near as a pace he still speaks
// naturally at allows (and within every row that plays the file); the counted
// "One" and "Two" are over within the shorter of their rows.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/teacher.h"
#include "lessons/lesson_media.h"
#include "lessons/spoken_lengths.h"
#include "narration.h"
#include "speech.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "waveforms.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_lesson_77_clips_test {

namespace {

namespace ii = vm::intervals_intro;

// The paces the generator keeps the lesson's teacher within.
constexpr double kSlowest = 0.8;
constexpr double kFastest = 1.6;
// A frame either way: the pace is found by measuring, and the end of the
// words rounds up to whole frames.
constexpr int32_t kNear = 2;

int32_t spokenFramesAtPace(std::string_view words, double pace) {
    vm::datakit::SoundClip spoken = vm::datakit::speakAsTeacherAtOwnRate(std::string(words), pace);
    vm::datakit::normalizePeak(spoken.samples, 0.7f);
    return vm::spokenFramesOfSamples(vm::datakit::toPcm16(spoken.samples), 1, spoken.rate);
}

TEST(DataKitLessonSeventySevenClips, EveryClipsWordsEndAsTheTeachersMouthStopsInItsRow) {
    testing_support::GeneratedFolderInUse folder;
    vm::loadSpokenLengths(ii::narrationClips, 19050);
    int32_t clips = 0, onTime = 0;
    for (int32_t k = 1; k <= ii::kNarrationCount; ++k) {
        const vm::NarrationClip& clip = ii::narrationClip(k);
        const int32_t talk = ii::talkingFrames(k);
        if (clip.words.empty() || talk == 0) continue;
        ++clips;
        const int32_t spoken = vm::spokenFrames(clip.fileName);
        // The file also fits the strictest row of every lesson that plays
        // it, with a little room at its end.
        const double limitFrames = vm::datakit::narrationLimitSeconds(clip.fileName) * 1000.0 / vm::kScriptFrameMs;
        const int32_t target = std::min(talk, static_cast<int32_t>(limitFrames * 0.96));
        if (std::abs(spoken - target) <= kNear) {
            ++onTime;
            continue;
        }
        // Missed: only where even the slowest or the fastest pace misses.
        const bool tooFewWords = spoken < target;
        const int32_t atBound = spokenFramesAtPace(clip.words, tooFewWords ? kSlowest : kFastest);
        EXPECT_NEAR(spoken, atBound, kNear) << clip.fileName << ": talks " << talk << " frames";
        if (tooFewWords) {
            EXPECT_LT(atBound, target) << clip.fileName;
        } else {
            EXPECT_GT(atBound, target) << clip.fileName;
        }
    }
    EXPECT_EQ(clips, 271);
    std::printf("%d of %d clips end within %d frames of the teacher's talking\n", onTime, clips, kNear);
}

TEST(DataKitLessonSeventySevenClips, TheCountedOneAndTwoAreOverWithinThirteenFrames) {
    REQUIRE_AL_DEVICE();
    testing_support::GeneratedFolderInUse folder;
    vm::createNarrationBuffers(ii::media.narration, 1);
    vm::loadNarrationRange(ii::media.narration, ii::kFirstWavNarration, ii::kNarrationCount, 19048, 19049);
    for (int32_t k = ii::kFirstWavNarration; k <= ii::kNarrationCount; ++k) {
        const double ms = testing_support::bufferMilliseconds(ii::media.narration.buffers[static_cast<std::size_t>(k)]);
        EXPECT_GT(ms, 3 * vm::kScriptFrameMs) << k;
        EXPECT_LE(ms, 13 * vm::kScriptFrameMs) << k;
    }
    vm::deleteNarrationBuffers(ii::media.narration, 4);
}

}  // namespace

}  // namespace datakit_lesson_77_clips_test
