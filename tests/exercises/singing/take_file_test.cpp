#include "exercises/singing/take_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/stop.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace vm::singing {
// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace take_file_test {
namespace {

// A take of `blocks` blocks as the lesson records it: the silent head, then
// blocks whose samples tell where they came from.
std::vector<int16_t> takeOf(int32_t blocks) {
    std::vector<int16_t> samples(2048 * static_cast<std::size_t>(blocks + 1), 0);
    for (std::size_t i = 2048; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 37 - 30000);
    return samples;
}

TEST(TakeFile, BytesAreLittleEndianSamplesWithoutHeader) {
    const std::vector<int16_t> samples = {0, 1, -1, 0x1234, -32768, 32767};
    EXPECT_EQ(takeFileBytes(samples),
              (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x80, 0xFF, 0x7F}));
}

TEST(TakeFile, TakeOfBBlocksIsWrittenAndReadBackExactly) {
    testing_support::TempDataFolder folder;
    for (int32_t blocks : {0, 1, 7}) {
        SCOPED_TRACE(blocks);
        const std::vector<int16_t> take = takeOf(blocks);
        writeTakeFile(take);
        const auto bytes = readWholeFile(folder.path(kTakeFileName));
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), 4096u * static_cast<std::size_t>(blocks + 1));
        EXPECT_TRUE(std::all_of(bytes->begin(), bytes->begin() + 4096, [](uint8_t b) { return b == 0; }));
        EXPECT_EQ(*bytes, takeFileBytes(take));
        const auto back = readTakeFile();
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, take);
        EXPECT_EQ(takeBlocksOf(static_cast<int32_t>(back->size())), blocks);
        EXPECT_FALSE(std::filesystem::exists(folder.path(std::string(kTakeFileName) + ".tmp")));
    }
}

TEST(TakeFile, ReaderToleratesAMissingFileAndAStrayByte) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(readTakeFile(folder.file("none.raw")));
    folder.write("odd.raw", std::string("\x01\x02\x03", 3));
    const auto samples = readTakeFile(folder.file("odd.raw"));
    ASSERT_TRUE(samples);
    EXPECT_EQ(*samples, (std::vector<int16_t>{0x0201}));
}

TEST(TakeFile, AFailedWriteStopsAndKeepsTheOldTake) {
    testing_support::TempDataFolder folder;
    const std::vector<int16_t> old = takeOf(2);
    writeTakeFile(old);
    // A folder where the temporary file would go makes the create fail.
    std::filesystem::create_directory(folder.path(std::string(kTakeFileName) + ".tmp"));
    setStopHandler(throwProgramStopped);
    try {
        writeTakeFile(takeOf(3));
        ADD_FAILURE() << "no stop";
    } catch (const ProgramStopped& stop) {
        EXPECT_TRUE(stop.stopNumber == kStopTakeCreate || stop.stopNumber == kStopTakeWrite) << stop.stopNumber;
    }
    setStopHandler(nullptr);
    EXPECT_EQ(*readTakeFile(), old);
}

}  // namespace
}  // namespace take_file_test
}  // namespace vm::singing
