#include "media/clip_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "media/samples.h"
#include "support/archive_builder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace clip_decoder_test {

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::encodeOgg;

vm::CompressedClip held(std::vector<uint8_t> bytes) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

// The same file decoded from disk, as the sample table decodes it.
std::vector<uint8_t> decodedFromFile(const std::vector<uint8_t>& ogg, int32_t& frequency, ALenum& format) {
    testing_support::TempFolder folder;
    testing_support::writeBytes(folder.file("clip.ogg"), ogg);
    std::vector<uint8_t> pcm(vm::kSoundDecodeBufferSize);
    int32_t size = 0;
    EXPECT_EQ(vm::decodeOggAt(folder.file("clip.ogg"), pcm, size, frequency, format), 0);
    pcm.resize(static_cast<std::size_t>(size));
    return pcm;
}

}  // namespace

TEST(ClipDecoding, FromMemoryGivesTheSamplesOfTheFileAndTheFileDecodersFaults) {
    struct Case {
        int32_t channels, rate, frames;
    };
    for (const Case c : {Case{1, 16000, 16000 * 3}, Case{2, 44100, 44100}}) {
        const auto ogg = encodeOgg(testing_support::noiseFrames(c.frames, c.channels), c.channels, c.rate);
        int32_t frequency = 0;
        ALenum format = 0;
        const std::vector<uint8_t> fromFile = decodedFromFile(ogg, frequency, format);
        const vm::DecodedClip clip = vm::decodeOggBytes(ogg, vm::ClipDecoder::kMaxClipBytes);
        EXPECT_EQ(clip.fault, 0);
        EXPECT_EQ(clip.frequency, c.rate);
        EXPECT_EQ(clip.format, c.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
        EXPECT_EQ(clip.pcm.size(), static_cast<std::size_t>(c.frames) * 2 * static_cast<std::size_t>(c.channels));
        EXPECT_EQ(clip.pcm, fromFile);
    }
    const auto ogg = encodeOgg(testing_support::sineFrames(16000, 1, 16000), 1, 16000);
    EXPECT_EQ(vm::decodeOggBytes(std::vector<uint8_t>{'n', 'o', 't'}, 1000).fault, vm::kOggNotVorbis);
    EXPECT_EQ(vm::decodeOggBytes(ogg, 1000).fault, vm::kOggTooLong);
    // One page in the middle whose checksum fails.
    std::vector<uint8_t> damaged = encodeOgg(testing_support::noiseFrames(44100 * 3, 1), 1, 44100);
    const uint8_t capture[] = {'O', 'g', 'g', 'S'};
    auto page = std::search(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 2), damaged.end(),
                            std::begin(capture), std::end(capture));
    ASSERT_LT(page + 100, damaged.end());
    page[40] ^= 0xFF;
    EXPECT_EQ(vm::decodeOggBytes(damaged, vm::ClipDecoder::kMaxClipBytes).fault, vm::kOggDamaged);
}

// A clip cued while the worker is busy with the next ones is decoded at once
// by whoever cues it, not after them; the worker's clips come out the same.
TEST(ClipDecoding, ACuedClipIsNotHeldUpByTheClipsDecodingAhead) {
    const vm::CompressedClip longClip =
        held(encodeOgg(testing_support::noiseFrames(44100 * 40, 2), 2, 44100));  // slow to decode
    const vm::CompressedClip shortClip = held(encodeOgg(testing_support::sineFrames(16000, 1, 16000), 1, 16000));
    const auto alone = [](const vm::CompressedClip& c) { return vm::decodeOggBytes(*c, vm::ClipDecoder::kMaxClipBytes); };

    auto start = Clock::now();
    const vm::DecodedClip reference = alone(longClip);
    const auto oneLongClip = Clock::now() - start;

    vm::ClipDecoder decoder;
    for (int32_t key = 10; key < 14; ++key) decoder.request(key, longClip);
    EXPECT_TRUE(decoder.holds(12));
    EXPECT_FALSE(decoder.holds(3));
    start = Clock::now();
    const vm::DecodedClip cued = decoder.take(3, shortClip);
    const auto cueTook = Clock::now() - start;
    EXPECT_EQ(cued.fault, 0);
    EXPECT_EQ(cued.pcm, alone(shortClip).pcm);
    // Four long clips queued ahead would take four times one of them.
    EXPECT_LT(cueTook, oneLongClip) << "the cued clip waited for the clips ahead";
    EXPECT_TRUE(decoder.holds(13)) << "cueing a clip dropped the others";

    // A queued clip is the worker's (waited for when it is on it), a clip
    // once taken is gone from the worker, and a cleared worker holds nothing.
    const vm::DecodedClip ahead = decoder.take(10, longClip);
    EXPECT_EQ(ahead.pcm, reference.pcm);
    EXPECT_FALSE(decoder.holds(10));
    decoder.request(20, shortClip);
    while (!decoder.ready(20)) std::this_thread::yield();
    decoder.clear();
    EXPECT_FALSE(decoder.holds(20));
    EXPECT_FALSE(decoder.holds(13));
}

}  // namespace clip_decoder_test
