#include "media/held_samples.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/stop.h"
#include "media/clip_decoder.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "support/al_device.h"
#include "support/archive_builder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace held_samples_test {

namespace {

// Kept entries of each kind of sound the table holds: a mono instrument note,
// a stereo chord at another rate, the feedback voice.
struct KeptCase {
    int32_t entry;
    int32_t channels;
    int32_t rate;
    int32_t frames;
};
constexpr KeptCase kKept[] = {
    {vm::kFirstFluteSound, 1, 44100, 44100},
    {vm::kFirstChordSound + 3, 2, 22050, 30000},
    {vm::kFirstFeedbackSound, 1, 16000, 9000},
};

ALint bufferValue(ALuint buffer, ALenum what) {
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    return value;
}

ALuint tableBuffer(int32_t entry) { return vm::soundTable[static_cast<std::size_t>(entry)]; }
ALuint tableSource(int32_t index) { return vm::soundSources[static_cast<std::size_t>(index)]; }

class HeldSamples : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        vm::setStopHandler(vm::throwProgramStopped);
        vm::loadSampleTables(320);
        for (const KeptCase& c : kKept) {
            std::vector<uint8_t> ogg = testing_support::encodeOgg(
                testing_support::noiseFrames(c.frames, c.channels), c.channels, c.rate);
            const std::string path = data.path("sample" + std::to_string(c.entry) + ".ogg");
            testing_support::writeBytes(path, ogg);
            oggOf.push_back(ogg);
            pathOf.push_back(path);
            vm::keepCheckedSample(c.entry, path);
        }
    }
    void TearDown() override {
        vm::forgetKeptSamples();
        alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
        alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
        alGetError();
        vm::soundSources = {};
        vm::soundTable = {};
        vm::setStopHandler(nullptr);
    }

    bool allInBuffers() const {
        for (const KeptCase& c : kKept)
            if (!vm::sampleInBuffer(c.entry)) return false;
        return true;
    }

    testing_support::TempDataFolder data;
    std::vector<std::vector<uint8_t>> oggOf;
    std::vector<std::string> pathOf;
};

// What a screen plays is what the file gives when decoded from disk as the
// start-up did, sample for sample: the file's bytes decode on the worker to
// the same samples, at the same rate and channels, and fill their buffer
// with exactly them.
TEST_F(HeldSamples, APlayingScreenFindsEverySampleAsItsFileDecodes) {
    for (const KeptCase& c : kKept) EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_SIZE), 0) << c.entry;
    vm::holdSamplesFor(vm::SampleUse::plays);
    std::vector<uint8_t> room(vm::kSoundDecodeBufferSize);
    for (std::size_t k = 0; k < std::size(kKept); ++k) {
        const KeptCase& c = kKept[k];
        SCOPED_TRACE(c.entry);
        const std::string& path = pathOf[k];
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        ASSERT_EQ(vm::decodeOggAt(path, room, size, frequency, format), 0);
        const vm::DecodedClip held = vm::decodeOggBytes(oggOf[k], vm::ClipDecoder::kMaxClipBytes);
        ASSERT_EQ(held.pcm.size(), static_cast<std::size_t>(size));
        EXPECT_TRUE(std::equal(held.pcm.begin(), held.pcm.end(), room.begin()));
        EXPECT_EQ(size, c.frames * c.channels * 2);

        EXPECT_TRUE(vm::sampleInBuffer(c.entry));
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_SIZE), size);
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_FREQUENCY), c.rate);
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_CHANNELS), c.channels);
    }
    // Entries that are not kept (the WAV sounds) are left alone.
    EXPECT_FALSE(vm::sampleKept(vm::kBeatClickSound));
    EXPECT_EQ(bufferValue(tableBuffer(vm::kBeatClickSound), AL_SIZE), 0);
}

// A screen that plays none empties the buffers, but a note still sounding
// over the change of screen plays to its end and is emptied after it.
TEST_F(HeldSamples, AScreenThatPlaysNoneLetsGoOfAllButWhatStillSounds) {
    vm::holdSamplesFor(vm::SampleUse::plays);
    const int32_t sounding = kKept[0].entry;
    const int32_t finished = kKept[1].entry;
    alSourcei(tableSource(vm::kMelodySource), AL_BUFFER, static_cast<ALint>(tableBuffer(sounding)));
    alSourcei(tableSource(vm::kMelodySource), AL_LOOPING, AL_TRUE);
    alSourcePlay(tableSource(vm::kMelodySource));
    alSourcei(tableSource(vm::kChordSource), AL_BUFFER, static_cast<ALint>(tableBuffer(finished)));
    ASSERT_EQ(alGetError(), AL_NO_ERROR);

    vm::holdSamplesFor(vm::SampleUse::none);
    EXPECT_TRUE(vm::sampleInBuffer(sounding));
    EXPECT_GT(bufferValue(tableBuffer(sounding), AL_SIZE), 0);
    ALint state = 0;
    alGetSourcei(tableSource(vm::kMelodySource), AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
    for (const KeptCase& c : kKept) {
        if (c.entry == sounding) continue;
        EXPECT_FALSE(vm::sampleInBuffer(c.entry)) << c.entry;
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_SIZE), 0) << c.entry;
    }
    ALint attached = -1;
    alGetSourcei(tableSource(vm::kChordSource), AL_BUFFER, &attached);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(vm::decodedSampleBytes(), static_cast<std::size_t>(bufferValue(tableBuffer(sounding), AL_SIZE)));

    alSourceStop(tableSource(vm::kMelodySource));
    vm::holdSamplesFor(vm::SampleUse::none);
    EXPECT_FALSE(vm::sampleInBuffer(sounding));
    EXPECT_EQ(bufferValue(tableBuffer(sounding), AL_SIZE), 0);
    EXPECT_EQ(vm::decodedSampleBytes(), 0u);

    // Back on a playing screen every sample is there again, as before.
    vm::holdSamplesFor(vm::SampleUse::plays);
    for (const KeptCase& c : kKept)
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_SIZE), c.frames * c.channels * 2) << c.entry;
}

// A screen that leads to the players never waits for a decoding: its first
// frame only hands the samples to the worker, later frames put what the
// worker finished into the buffers, and the playing screen after it finds
// them all there.
TEST_F(HeldSamples, AScreenBeforeThePlayersHasThemDecodedOnAWorker) {
    vm::holdSamplesFor(vm::SampleUse::ahead);
    for (const KeptCase& c : kKept) EXPECT_FALSE(vm::sampleInBuffer(c.entry)) << c.entry;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!allInBuffers() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
        vm::holdSamplesFor(vm::SampleUse::ahead);
    }
    EXPECT_TRUE(allInBuffers());
    for (const KeptCase& c : kKept)
        EXPECT_EQ(bufferValue(tableBuffer(c.entry), AL_SIZE), c.frames * c.channels * 2) << c.entry;

    // Leaving for a screen that plays none while the worker is still busy
    // drops its work: nothing arrives afterwards.
    vm::holdSamplesFor(vm::SampleUse::none);
    vm::holdSamplesFor(vm::SampleUse::ahead);
    vm::holdSamplesFor(vm::SampleUse::none);
    for (const KeptCase& c : kKept) EXPECT_FALSE(vm::sampleInBuffer(c.entry)) << c.entry;
    vm::holdSamplesFor(vm::SampleUse::plays);
    EXPECT_TRUE(allInBuffers());
}

// A screen that decodes its samples as they start holds none ahead: a voice
// set up on a source finds its samples in the buffer before it is played,
// and keeps them over the next frames; a screen of another use starts
// nothing decoded on the spot, and one that plays none lets them go.
TEST_F(HeldSamples, AScreenThatPlaysAFewDecodesEachAsASourceTakesIt) {
    vm::holdSamplesFor(vm::SampleUse::onCue);
    for (const KeptCase& c : kKept) EXPECT_FALSE(vm::sampleInBuffer(c.entry)) << c.entry;
    const KeptCase& voice = kKept[1];
    std::array<float, 3> position{};
    vm::setupVoiceSource(tableSource(vm::kFirstVoiceSource), tableBuffer(voice.entry), 100, 0, 0, position);
    EXPECT_EQ(bufferValue(tableBuffer(voice.entry), AL_SIZE), voice.frames * voice.channels * 2);
    EXPECT_EQ(bufferValue(tableBuffer(voice.entry), AL_FREQUENCY), voice.rate);
    vm::holdSamplesFor(vm::SampleUse::onCue);
    EXPECT_TRUE(vm::sampleInBuffer(voice.entry));
    EXPECT_FALSE(vm::sampleInBuffer(kKept[0].entry));
    EXPECT_EQ(vm::decodedSampleBytes(), static_cast<std::size_t>(voice.frames * voice.channels * 2));

    vm::holdSamplesFor(vm::SampleUse::none);
    EXPECT_FALSE(vm::sampleInBuffer(voice.entry));
    vm::playBuffer(tableSource(vm::kMelodySource), tableBuffer(kKept[0].entry));
    EXPECT_FALSE(vm::sampleInBuffer(kKept[0].entry));
    EXPECT_EQ(bufferValue(tableBuffer(kKept[0].entry), AL_SIZE), 0);
    vm::stopSource(tableSource(vm::kMelodySource));
}

// A file checked at start-up that is gone when a screen needs it stops the
// program as a missing file stops the start-up, naming it.
TEST_F(HeldSamples, AFileGoneSinceStartUpStopsAsAtStartUp) {
    std::filesystem::remove(pathOf[1]);
    int32_t stopNumber = 0;
    try {
        vm::holdSamplesFor(vm::SampleUse::plays);
    } catch (const vm::ProgramStopped& stopped) {
        stopNumber = stopped.stopNumber;
    }
    EXPECT_EQ(stopNumber, vm::kOggCannotOpen);
    EXPECT_EQ(vm::dataFileInUseFullPath(), pathOf[1]);
}

}  // namespace

}  // namespace held_samples_test
