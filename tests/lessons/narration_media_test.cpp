// A lesson's narration as it is loaded and played: Ogg clips held as their
// bytes until they are about to play, WAV sounds decoded when loaded, a
// damaged clip found while loading, and everything given up when the lesson
// is left.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/stop.h"
#include "lessons/lesson_media.h"
#include "media/memory_counters.h"
#include "media/samples.h"
#include "support/al_device.h"
#include "support/archive_builder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace narration_media_test {

namespace {

using testing_support::bufferMilliseconds;

constexpr std::array<vm::NarrationClip, 4> kClips{{{"one.ogg", "One.", 10, 60},
                                                   {"two.ogg", "Two.", 61, 120},
                                                   {"three.ogg", "Three.", 121, 200},
                                                   {"click.wav", "", 0, -1}}};

int32_t stopOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vm::ProgramStopped& stopped) {
        return stopped.stopNumber;
    }
    return 0;
}

}  // namespace

class NarrationMediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        vm::setStopHandler(vm::throwProgramStopped);
        std::filesystem::create_directories(data.path("Sounds"));
        for (int k = 0; k < 3; ++k)
            testing_support::writeBytes(data.path("Sounds/" + std::string(kClips[static_cast<std::size_t>(k)].fileName)),
                                        testing_support::encodeOgg(testing_support::sineFrames(16000 * (k + 1), 1, 16000), 1, 16000));
        testing_support::writeBytes(data.path("Sounds/click.wav"), testing_support::makeWav(4410, 1, 16, 44100));
    }
    void TearDown() override {
        vm::deleteNarrationBuffers(media, 1);
        vm::setStopHandler(nullptr);
    }
    double ms(int32_t k) const { return bufferMilliseconds(media.buffers[static_cast<std::size_t>(k)]); }

    testing_support::TempDataFolder data;
    vm::NarrationMedia media{kClips, {}, {}, false};
};

TEST_F(NarrationMediaTest, OggClipsWaitAsTheirBytesAndAreDecodedAheadOfTheirRowsThenGivenUp) {
    const int64_t compressedBefore = vm::mediaMemory.narrationCompressed;
    vm::createNarrationBuffers(media, 1);
    vm::loadNarrationRange(media, 1, 4, 2, 3);
    // Loaded: the speech as bytes, the short sound decoded.
    EXPECT_EQ(ms(1), 0.0);
    EXPECT_EQ(ms(3), 0.0);
    EXPECT_NEAR(ms(4), 100.0, 1.0);
    EXPECT_GT(vm::mediaMemory.narrationCompressed, compressedBefore);

    // The next rows' clips are decoded by the worker and fill their buffers
    // on a later frame, each whole.
    const std::array<int32_t, 2> next{1, 2};
    vm::keepNarrationAhead(media, next);
    for (int32_t k : next) EXPECT_TRUE(vm::waitForNarrationDecoded(k, std::chrono::seconds(20))) << k;
    vm::keepNarrationAhead(media, next);
    EXPECT_NEAR(ms(1), 1000.0, 1.0);
    EXPECT_NEAR(ms(2), 2000.0, 1.0);
    // A clip cued before anything decoded it is decoded there and then.
    EXPECT_NEAR(bufferMilliseconds(vm::narrationBuffer(media, 3)), 3000.0, 1.0);
    // Rows passed: their clips are emptied, the coming one and the sound stay.
    const std::array<int32_t, 1> last{3};
    vm::keepNarrationAhead(media, last);
    EXPECT_EQ(ms(1), 0.0);
    EXPECT_EQ(ms(2), 0.0);
    EXPECT_NEAR(ms(3), 3000.0, 1.0);
    EXPECT_NEAR(ms(4), 100.0, 1.0);
    // A clip emptied comes back whole when it plays again.
    EXPECT_NEAR(bufferMilliseconds(vm::narrationBuffer(media, 1)), 1000.0, 1.0);

    vm::deleteNarrationBuffers(media, 1);
    EXPECT_EQ(vm::mediaMemory.narrationCompressed, compressedBefore);
    EXPECT_FALSE(media.created);
}

TEST_F(NarrationMediaTest, ADamagedOrMissingClipStopsWhileLoadingAsBefore) {
    // One page in the middle whose checksum fails: the decoder reports the hole.
    std::vector<uint8_t> damaged =
        testing_support::encodeOgg(testing_support::noiseFrames(16000 * 4, 1), 1, 16000);
    const uint8_t capture[] = {'O', 'g', 'g', 'S'};
    auto page = std::search(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 2), damaged.end(),
                            std::begin(capture), std::end(capture));
    ASSERT_LT(page + 100, damaged.end());
    page[40] ^= 0xFF;
    testing_support::writeBytes(data.path("Sounds/two.ogg"), damaged);
    vm::createNarrationBuffers(media, 1);
    EXPECT_EQ(stopOf([&] { vm::loadNarrationRange(media, 1, 1, 7, 8); }), 0);
    EXPECT_EQ(stopOf([&] { vm::loadNarrationRange(media, 2, 2, 7, 8); }), vm::kOggDamaged);
    std::filesystem::remove(data.path("Sounds/three.ogg"));
    std::filesystem::remove(data.path("Sounds/click.wav"));
    EXPECT_EQ(stopOf([&] { vm::loadNarrationRange(media, 3, 3, 7, 8); }), 7);
    EXPECT_EQ(stopOf([&] { vm::loadNarrationRange(media, 4, 4, 7, 8); }), 8);
}

}  // namespace narration_media_test
