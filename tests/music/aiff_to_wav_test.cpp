/*
 * Checks the conversion of stereo 16-bit AIFF files to mono WAV files, and the byte layout of the
 * AIFF files it starts from. vm::buildAiffFile makes the inputs, and the fixture writes them below
 * a temporary data folder, runs the converter there and decodes the wave. Faulty inputs are made
 * by patching or cutting a good file, and the stop number tells which check refused them. The byte
 * offsets in those tests rely on the layout that the first test pins down.
 */
#include "music/aiff_to_wav.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/stop.h"
#include "music/aiff_file.h"
#include "core/bytes.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace aiff_to_wav_test {

namespace {

using Bytes = std::vector<uint8_t>;

// Built from a range and not from a C string, so zero bytes are kept.
std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(AiffFile, ChunksLieExactlyWhereTheConversionReadsThem) {
    const std::vector<int16_t> samples{1000, 3000, -1, 0};
    // The sound starts at byte 54 and 4 samples add 8, 62 bytes in all; the form size is 62 - 8 =
    // 54. In the sample rate, 0x400E is the exponent 15 plus the bias 16383, and 0xAC44 is 44100
    // itself at the top of the mantissa.
    const Bytes expected{
        'F', 'O', 'R', 'M', 0, 0, 0, 54,                 // form size: file size - 8
        'A', 'I', 'F', 'F',                              //
        'C', 'O', 'M', 'M', 0, 0, 0, 18,                 // COMM chunk of 18 bytes
        0, 2,                                            // channels
        0, 0, 0, 2,                                      // sample frames
        0, 16,                                           // bits per sample
        0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0,        // 44100 as an 80-bit extended real
        'S', 'S', 'N', 'D', 0, 0, 0, 16,                 // 8 + sample bytes
        0, 0, 0, 0, 0, 0, 0, 0,                          // offset and block size
        0x03, 0xE8, 0x0B, 0xB8, 0xFF, 0xFF, 0x00, 0x00,  // big-endian left, right
    };
    EXPECT_EQ(vm::buildAiffFile(samples), expected);
}

// An AIFF file of stereo frames (left, right).
Bytes aiff(const std::vector<int16_t>& samples) { return vm::buildAiffFile(samples); }

class AiffToWav : public ::testing::Test {
protected:
    // Turns a stop into a thrown vm::ProgramStopped, which stopOf catches. TearDown takes the
    // handler out again so that it does not stay on for other tests in the process.
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // The mono samples of the converted file, after checking its header.
    std::vector<int16_t> convert(const Bytes& aiffFile, std::optional<double> gain) {
        folder.write("in.aif", asText(aiffFile));
        if (gain) vm::convertAiffToWavWithGain("in.aif", "out.wav", *gain);
        else vm::convertAiffToWav("in.aif", "out.wav");
        std::string wav = folder.read("out.wav");
        const auto* p = reinterpret_cast<const uint8_t*>(wav.data());
        EXPECT_GE(wav.size(), 44u);
        // EXPECT_GE only records a failure and goes on, so this return keeps the header reads
        // below inside the data. ASSERT_GE cannot be used in a function that returns a value.
        if (wav.size() < 44) return {};
        EXPECT_EQ(vm::getLe32(p + 4), wav.size() - 8);
        EXPECT_EQ(vm::getLe16(p + 22), 1);
        EXPECT_EQ(vm::getLe32(p + 24), 44100u);
        EXPECT_EQ(vm::getLe32(p + 40), wav.size() - 44);
        std::vector<int16_t> mono((wav.size() - 44) / 2);
        // The two bytes come back as an unsigned value, and the cast restores the sign: 0xFFFF
        // becomes -1.
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = static_cast<int16_t>(vm::getLe16(p + 44 + 2 * i));
        return mono;
    }

    // The stop a conversion of aiffName to wavName ends in, 0 when it returns.
    int32_t stopOf(const std::string& aiffName, const std::string& wavName = "bad.wav") {
        try {
            vm::convertAiffToWav(aiffName, wavName);
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }
    int32_t stopOf(const Bytes& aiffFile) {
        folder.write("bad.aif", asText(aiffFile));
        return stopOf("bad.aif");
    }

    // The converter names its files below the data folder.
    testing_support::TempDataFolder data;
    // Refers into data, which must stay declared above it because members are initialised in order
    // of declaration.
    const testing_support::TempFolder& folder = data.folder();
};

TEST_F(AiffToWav, AveragesTruncatingTowardZeroOrSumsWithGainRoundingHalvesToEvenAndClipping) {
    struct Case {
        int16_t left, right;
        std::optional<double> gain;
        int16_t mono;
    };
    // Without a gain the pair is averaged: (-3 + 0) / 2 gives -1. With a gain the sum is scaled
    // and not halved: 4000 * 2.8 = 11200. The halves 1.5 and 2.5 both round to 2. At gain 1.0, two
    // samples of 32767 sum to 65534 and clip, so the sum needs more than 16 bits.
    const Case kCases[] = {
        {1000, 3000, std::nullopt, 2000}, {-1, 0, std::nullopt, 0},        {-3, 0, std::nullopt, -1},
        {-32768, -32768, std::nullopt, -32768}, {32767, 32767, std::nullopt, 32767},
        {1000, 3000, 2.8, 11200},         {3, 0, 0.5, 2},                   {5, 0, 0.5, 2},
        {-5, 0, 0.5, -2},                 {20000, 20000, 2.8, 32767},       {-20000, -20000, 2.8, -32768},
        {32767, 32767, 1.0, 32767},       {-32768, -32768, 1.0, -32768},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.left << ", " << c.right << " gain " << c.gain.value_or(-1));
        EXPECT_EQ(convert(aiff({c.left, c.right}), c.gain), std::vector<int16_t>{c.mono});
    }
}

TEST_F(AiffToWav, AnEmptySoundGivesAHeaderOnlyAndTenSecondsGiveTheirSize) {
    EXPECT_TRUE(convert(aiff({}), std::nullopt).empty());
    EXPECT_EQ(folder.read("out.wav").size(), 44u);

    // Ten seconds at 44100 are 441000 frames of two samples. The mono wave holds 441000 * 2 + 44 =
    // 882044 bytes.
    std::vector<int16_t> tenSeconds(2 * 441000, 7);
    EXPECT_EQ(convert(aiff(tenSeconds), 2.8).size(), 441000u);
    EXPECT_EQ(folder.read("out.wav").size(), 882044u);
}

TEST_F(AiffToWav, ReplacesAnEarlierWaveAndKeepsItWhenTheWaveCannotBeWritten) {
    folder.write("out.wav", std::string(5000, 'x'));
    convert(aiff({4, 6}), std::nullopt);
    EXPECT_EQ(folder.read("out.wav").size(), 46u);

    // in.aif is still the good file that convert wrote, so the stop can only come from the output.
    EXPECT_EQ(stopOf("in.aif", "missing folder/out.wav"), 1008);
    EXPECT_EQ(folder.read("out.wav").size(), 46u);
}

TEST_F(AiffToWav, MalformedFilesEndInTheirStops) {
    const Bytes good = aiff({1, 2, 3, 4});
    // Overwrites bytes in a fresh copy, so the file keeps its length and no case affects another.
    auto changed = [&](std::size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    struct Case {
        const char* name;
        Bytes file;
        int32_t stop;
    };
    // Byte 20 holds the channels, 26 the bits, 38 the SSND name and 42 its size. Sizes are
    // big-endian, so {0, 0, 1, 0} means 256, far beyond this 62-byte file. The stop follows the
    // part at fault: 1003 for the form header, 1004 and 1005 for COMM, 1006 and 1007 for SSND.
    const Case kCases[] = {
        {"shorter than the form header", cut(11), 1003},
        {"not a FORM", changed(0, {'R', 'I', 'F', 'F'}), 1003},
        {"not an AIFF form", changed(8, {'A', 'I', 'F', 'C'}), 1003},
        {"form size past the file", changed(4, {0, 0, 1, 0}), 1003},
        {"cut inside COMM", cut(30), 1004},
        {"no COMM chunk", changed(12, {'F', 'V', 'E', 'R'}), 1005},
        {"mono", changed(20, {0, 1}), 1005},
        {"24 bits", changed(26, {0, 24}), 1005},
        {"COMM of another size", changed(16, {0, 0, 0, 22}), 1005},
        {"cut inside the SSND header", cut(42), 1006},
        {"another chunk before SSND", changed(38, {'M', 'A', 'R', 'K'}), 1007},
        {"sound data past the file", changed(42, {0, 0, 1, 0}), 1006},
        {"SSND size below its own fields", changed(42, {0, 0, 0, 4}), 1006},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stopOf(c.file), c.stop);
    }
    EXPECT_EQ(stopOf("no such file.aif"), 1002);
}

TEST_F(AiffToWav, ALastFrameCutInHalfIsDropped) {
    Bytes file = aiff({100, 300, 500});  // three samples: the third has no partner
    file.insert(file.end(), {0x01, 0xF4});
    // Six sample bytes are one whole frame of 4 and half of another. The form size is set to
    // match, so the half frame is the only oddity, and the one result is (100 + 300) / 2 = 200.
    vm::putBe32(file.data() + 42, 8 + 6);
    vm::putBe32(file.data() + 4, static_cast<uint32_t>(file.size() - 8));
    EXPECT_EQ(convert(file, std::nullopt), std::vector<int16_t>{200});
}

}  // namespace

}  // namespace aiff_to_wav_test
