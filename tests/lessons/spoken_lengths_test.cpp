#include "lessons/spoken_lengths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "core/stop.h"
#include "core/stop_explanation.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace spoken_lengths_test {

namespace {

// ---- The file's text ----

TEST(SpokenLengths, AGoodFileReadsBackWhatWasWrittenByName) {
    const std::string text =
        vm::formatSpokenLengths({{"TuvkoVeryGood1.ogg", 16}, {"TuvkoDingDong.ogg", 13}, {"TuvkoHi1.wav", 0}});
    EXPECT_EQ(text, "SpokenLengths v1\nTuvkoDingDong.ogg\t13\nTuvkoHi1.wav\t0\nTuvkoVeryGood1.ogg\t16\n");
    const auto table = vm::parseSpokenLengths(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[0].fileName, "TuvkoDingDong.ogg");
    EXPECT_EQ((*table)[0].frames, 13);
    EXPECT_EQ((*table)[2].fileName, "TuvkoVeryGood1.ogg");
    EXPECT_EQ((*table)[2].frames, 16);
    // Out of order, without the last line end, and with no clips at all.
    const auto unordered = vm::parseSpokenLengths("SpokenLengths v1\nb.ogg\t2\na.ogg\t999999999");
    ASSERT_TRUE(unordered);
    EXPECT_EQ((*unordered)[0].fileName, "a.ogg");
    EXPECT_EQ((*unordered)[0].frames, 999999999);
    EXPECT_TRUE(vm::parseSpokenLengths("SpokenLengths v1\n"));
}

TEST(SpokenLengths, ADamagedFileReadsAsNothing) {
    const char* damaged[] = {
        "",                                              // empty
        "TuvkoHi1.wav\t9\n",                             // no header line
        "SpokenLengths v2\nTuvkoHi1.wav\t9\n",           // another format
        "spokenlengths v1\nTuvkoHi1.wav\t9\n",
        "SpokenLengths v1\r\nTuvkoHi1.wav\t9\r\n",       // other line ends
        "SpokenLengths v1\nTuvkoHi1.wav\t9\n\nb.ogg\t1\n",  // an empty line among them
        "SpokenLengths v1\nTuvkoHi1.wav\n",              // a line without its number
        "SpokenLengths v1\nTuvkoHi1.wav 9\n",
        "SpokenLengths v1\n\t9\n",                       // without its name
        "SpokenLengths v1\nTuvkoHi1.wav\t\n",            // bad numbers
        "SpokenLengths v1\nTuvkoHi1.wav\t-9\n",
        "SpokenLengths v1\nTuvkoHi1.wav\t+9\n",
        "SpokenLengths v1\nTuvkoHi1.wav\t9x\n",
        "SpokenLengths v1\nTuvkoHi1.wav\t9\t3\n",
        "SpokenLengths v1\nTuvkoHi1.wav\t1000000000\n",  // too large
        "SpokenLengths v1\nTuvkoHi1.wav\t9\nb.ogg\t1\nTuvkoHi1.wav\t9\n",  // a name twice
    };
    for (const char* text : damaged) EXPECT_FALSE(vm::parseSpokenLengths(text)) << text;
}

// ---- Measuring a clip ----

std::vector<int16_t> loudAt(std::size_t count, std::size_t loud, int16_t value) {
    std::vector<int16_t> samples(count, 0);
    samples[loud] = value;
    return samples;
}

TEST(SpokenLengths, AClipSpeaksUpToItsLastLoudSampleInWholeScriptFrames) {
    struct Case {
        std::vector<int16_t> samples;
        int32_t channels, rate, frames;
        const char* what;
    };
    const Case cases[] = {
        {std::vector<int16_t>(5000, 1000), 1, 44100, 0, "no sample louder than 1000"},
        {loudAt(5000, 0, 1001), 1, 44100, 1, "the first sample"},
        {loudAt(5000, 2047, -1001), 1, 44100, 1, "the last sample of the first frame"},
        {loudAt(5000, 2048, 30000), 1, 44100, 2, "the first sample of the second frame"},
        // At 16,000 Hz a frame lasts 743.04 samples: 743 samples end inside
        // the first frame, 744 beyond it.
        {loudAt(3000, 742, 5000), 1, 16000, 1, "16 kHz, in the first frame"},
        {loudAt(3000, 743, 5000), 1, 16000, 2, "16 kHz, just past it"},
        {loudAt(20000, 14859, 5000), 1, 16000, 20, "16 kHz, 14,860 samples: 19.9989 frames"},
        {loudAt(20000, 14860, 5000), 1, 16000, 21, "16 kHz, 14,861 samples: 20.0003 frames"},
        // Two channels: sample frame 2048 (index 4096 or 4097) begins frame 2.
        {loudAt(8000, 4095, 5000), 2, 44100, 1, "stereo, the right channel of sample frame 2047"},
        {loudAt(8000, 4097, 5000), 2, 44100, 2, "stereo, the right channel of sample frame 2048"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::spokenFramesOfSamples(c.samples, c.channels, c.rate), c.frames) << c.what;
}

// ---- Loading from the data folder ----

constexpr std::array<vm::NarrationClip, 2> kClips{{{"TuvkoIAmTuvko.ogg", "I'm Tuvko.", 76, 94},
                                                    {"TuvkoHi1.wav", "Hi,", 49, 75}}};

class SpokenLengthsLoad : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }
    int32_t stopOfLoad() {
        try {
            vm::loadSpokenLengths(kClips, 7050);
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }
    testing_support::TempDataFolder data;
};

TEST_F(SpokenLengthsLoad, TheLoadedFileGivesEachClipItsLength) {
    data.folder().write(vm::kSpokenLengthsPath,
                        "SpokenLengths v1\nTuvkoDingDong.ogg\t13\nTuvkoHi1.wav\t9\nTuvkoIAmTuvko.ogg\t17\n");
    ASSERT_EQ(stopOfLoad(), 0);
    EXPECT_EQ(vm::spokenFrames("TuvkoIAmTuvko.ogg"), 17);
    EXPECT_EQ(vm::spokenFrames("TuvkoHi1.wav"), 9);
    EXPECT_EQ(vm::spokenFrames("TuvkoDingDong.ogg"), 13);  // another lesson's clip
    EXPECT_EQ(vm::spokenFrames("TuvkoHi2.wav"), 0);
    EXPECT_EQ(vm::spokenFrames(""), 0);
}

TEST_F(SpokenLengthsLoad, AMissingOrDamagedFileStopsTheProgramNamingTheFile) {
    const char* files[] = {
        nullptr,                                               // missing
        "SpokenLengths v1\nTuvkoHi1.wav\tnine\nTuvkoIAmTuvko.ogg\t17\n",  // damaged
        "SpokenLengths v1\nTuvkoIAmTuvko.ogg\t17\n",           // without a line for one clip
    };
    for (const char* text : files) {
        std::filesystem::remove(data.path(vm::kSpokenLengthsPath));
        if (text) data.folder().write(vm::kSpokenLengthsPath, text);
        EXPECT_EQ(stopOfLoad(), 7050) << (text ? text : "missing");
        EXPECT_EQ(vm::dataFileInUse(), vm::kSpokenLengthsPath);
        EXPECT_EQ(vm::stopSubject(7050, 0), vm::StopSubject::readingDataFile);
    }
}

}  // namespace

}  // namespace spoken_lengths_test
