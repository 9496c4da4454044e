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
    const std::string text = vm::formatSpokenLengths({{"TuvkoVeryGood1.ogg", 16, {}},
                                                      {"TuvkoDingDong.ogg", 13, {}},
                                                      {"TuvkoHi1.wav", 0, {}},
                                                      {"TuvkoTwoPhrases.ogg", 40, {{17, 22}}},
                                                      {"TuvkoThree.ogg", 192, {{48, 53}, {100, 105}}}});
    EXPECT_EQ(text,
              "SpokenLengths v2\nTuvkoDingDong.ogg\t13\nTuvkoHi1.wav\t0\nTuvkoThree.ogg\t192\t48\t53\t100\t105\n"
              "TuvkoTwoPhrases.ogg\t40\t17\t22\nTuvkoVeryGood1.ogg\t16\n");
    const auto table = vm::parseSpokenLengths(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 5u);
    EXPECT_EQ((*table)[0].fileName, "TuvkoDingDong.ogg");
    EXPECT_EQ((*table)[0].frames, 13);
    EXPECT_TRUE((*table)[0].pauses.empty());
    EXPECT_EQ((*table)[2].frames, 192);
    EXPECT_EQ((*table)[2].pauses, (std::vector<vm::PhrasePause>{{48, 53}, {100, 105}}));
    EXPECT_EQ((*table)[3].pauses, (std::vector<vm::PhrasePause>{{17, 22}}));
    EXPECT_EQ((*table)[4].fileName, "TuvkoVeryGood1.ogg");
    EXPECT_EQ((*table)[4].frames, 16);
    // Out of order, without the last line end, and with no clips at all.
    const auto unordered = vm::parseSpokenLengths("SpokenLengths v2\nb.ogg\t2\na.ogg\t999999999");
    ASSERT_TRUE(unordered);
    EXPECT_EQ((*unordered)[0].fileName, "a.ogg");
    EXPECT_EQ((*unordered)[0].frames, 999999999);
    EXPECT_TRUE(vm::parseSpokenLengths("SpokenLengths v2\n"));
}

TEST(SpokenLengths, ADamagedFileReadsAsNothing) {
    const char* damaged[] = {
        "",                                              // empty
        "TuvkoHi1.wav\t9\n",                             // no header line
        "SpokenLengths v1\nTuvkoHi1.wav\t9\n",           // another format
        "spokenlengths v2\nTuvkoHi1.wav\t9\n",
        "SpokenLengths v2\r\nTuvkoHi1.wav\t9\r\n",       // other line ends
        "SpokenLengths v2\nTuvkoHi1.wav\t9\n\nb.ogg\t1\n",  // an empty line among them
        "SpokenLengths v2\nTuvkoHi1.wav\n",              // a line without its number
        "SpokenLengths v2\nTuvkoHi1.wav 9\n",
        "SpokenLengths v2\n\t9\n",                       // without its name
        "SpokenLengths v2\nTuvkoHi1.wav\t\n",            // bad numbers
        "SpokenLengths v2\nTuvkoHi1.wav\t-9\n",
        "SpokenLengths v2\nTuvkoHi1.wav\t+9\n",
        "SpokenLengths v2\nTuvkoHi1.wav\t9x\n",
        "SpokenLengths v2\nTuvkoHi1.wav\t1000000000\n",  // too large
        "SpokenLengths v2\nTuvkoHi1.wav\t9\t3\n",         // half a pause
        "SpokenLengths v2\nTuvkoHi1.wav\t9\t3\t5\t\n",
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t3\t5\t9\t12\t20\t25\n",  // three pauses
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t0\t5\n",     // a pause before any phrase
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t5\t5\n",     // an empty pause
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t5\t9\t9\t12\n",  // no phrase between pauses
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t20\t30\t5\t9\n",  // out of order
        "SpokenLengths v2\nTuvkoHi1.wav\t90\t80\t90\n",   // no phrase after it
        "SpokenLengths v2\nTuvkoHi1.wav\t9\nb.ogg\t1\nTuvkoHi1.wav\t9\n",  // a name twice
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

TEST(SpokenLengths, APhrasePauseRunsFromTheFrameAfterOnePhraseToTheFrameOfTheNext) {
    // At 16,000 Hz a frame lasts 743.04 samples.
    std::vector<int16_t> samples(20000, 0);
    for (std::size_t n : {0u, 742u, 3716u, 5000u, 8000u, 8100u, 12000u}) samples[n] = 4000;
    struct Case {
        int32_t minimumPause;
        std::vector<vm::PhrasePause> pauses;
    };
    const Case cases[] = {
        // 742 -> 3716: 2,973 quiet samples, just over four frames' time, from
        // frame 1 (the frame after sample 742's) to frame 5 (3716 / 743.04 =
        // 5.001); 5000 -> 8000 is 4.04 frames' time but holds only frames 7
        // to 9 whole; 8100 -> 12000 is 5.25 frames. 3716 -> 5000 (1.73
        // frames) and 8000 -> 8100 are too short to count.
        {2, {{1, 5}, {7, 10}, {11, 16}}},
        {4, {{1, 5}, {7, 10}, {11, 16}}},
        {5, {{11, 16}}},
        {6, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::phrasePausesOfSamples(samples, 1, 16000, c.minimumPause), c.pauses) << c.minimumPause;
    // Quiet before the first loud sample and after the last is no pause.
    std::vector<int16_t> edges(20000, 0);
    edges[9000] = -4000;
    EXPECT_TRUE(vm::phrasePausesOfSamples(edges, 1, 16000, 1).empty());
    // Two channels: a loud right channel counts.
    std::vector<int16_t> stereo(40000, 0);
    stereo[1] = 4000;
    stereo[2 * 5000 + 1] = 4000;
    EXPECT_EQ(vm::phrasePausesOfSamples(stereo, 2, 16000, 4), (std::vector<vm::PhrasePause>{{1, 6}}));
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
                        "SpokenLengths v2\nTuvkoDingDong.ogg\t13\nTuvkoHi1.wav\t9\nTuvkoIAmTuvko.ogg\t17\n");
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
        "SpokenLengths v2\nTuvkoHi1.wav\tnine\nTuvkoIAmTuvko.ogg\t17\n",  // damaged
        "SpokenLengths v2\nTuvkoIAmTuvko.ogg\t17\n",           // without a line for one clip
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
