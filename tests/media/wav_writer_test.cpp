/*
 * Compares the WAV writer's output with bytes worked out by hand, both on disk from
 * vm::writeWavFile and in memory from vm::buildWavFile. The tests write into temporary folders of
 * their own and read the files back. The second one also covers a shorter file replacing a longer
 * one, and calls that must fail.
 */
#include "media/wav_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace wav_writer_test {

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(WavWriter, WritesTheFortyFourByteHeaderAndLittleEndianSamples) {
    testing_support::TempFolder folder;
    // Three samples take 6 bytes, so the two size fields below are 36 + 6 = 42 and 6. Low byte
    // first, 1000 (0x03E8) becomes E8 03 and -2 becomes FE FF.
    const std::vector<int16_t> mono{1000, -2, 32767};
    ASSERT_TRUE(vm::writeWavFile(folder.file("mono.wav"), mono, 1, 44100));
    const std::vector<uint8_t> expected{
        'R', 'I', 'F', 'F', 42, 0, 0, 0,                   // data bytes + 36
        'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,  // fmt chunk of 16 bytes
        1, 0, 1, 0,                                       // PCM, one channel
        0x44, 0xAC, 0, 0,                                 // 44100 samples a second
        0x88, 0x58, 1, 0,                                 // 88200 bytes a second
        2, 0, 16, 0,                                      // 2 bytes a frame, 16 bits
        'd', 'a', 't', 'a', 6, 0, 0, 0,                   // data bytes
        0xE8, 0x03, 0xFE, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(bytesOf(folder.read("mono.wav")), expected);

    const std::vector<int16_t> stereo{1, 2, 3, 4};
    std::vector<uint8_t> file = vm::buildWavFile(stereo, 2, 22050);
    ASSERT_EQ(file.size(), 52u);
    EXPECT_EQ(file[22], 2);                                             // channels
    // Two channels double the frame: 22050 (0x5622) frames a second at 4 bytes each give 88200
    // bytes a second.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 24, file.begin() + 36),
              (std::vector<uint8_t>{0x22, 0x56, 0, 0, 0x88, 0x58, 1, 0, 4, 0, 16, 0}));
}

TEST(WavWriter, ReplacesAnEarlierFileAndLeavesItAloneWhenWritingFails) {
    testing_support::TempFolder folder;
    folder.write("take.wav", "an older and much longer take that must go");
    const std::vector<int16_t> samples{5};
    ASSERT_TRUE(vm::writeWavFile(folder.file("take.wav"), samples, 1, 44100));
    // 44 header bytes and one 2-byte sample; more would mean that the tail of the old take
    // survived.
    EXPECT_EQ(folder.read("take.wav").size(), 46u);
    EXPECT_FALSE(std::filesystem::exists(folder.file("take.wav.tmp")));

    EXPECT_FALSE(vm::writeWavFile(folder.file("no such folder/take.wav"), samples, 1, 44100));
    // Zero channels must fail even though this path can be written.
    EXPECT_FALSE(vm::writeWavFile(folder.file("take.wav"), samples, 0, 44100));
    EXPECT_EQ(folder.read("take.wav").size(), 46u);
}

}  // namespace

}  // namespace wav_writer_test
