/*
 * Checks the export of a recorded take as a WAV file, first in memory and then on disk. The header
 * and the complete file image are compared byte by byte; the disk tests then rely on that image,
 * comparing what exportTakeAsWav wrote with takeWavFile. Success shows up as an alert line and
 * failure as a program stop, so the fixture clears the alerts and makes stops catchable.
 */
#include "exercises/singing/recording_export.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "core/stop.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace recording_export_test {

namespace {

// Reads a little-endian number whatever the byte order of the machine. The top byte is cast before
// the shift, since as a signed int a value of 0x80 or more would be shifted into the sign bit.
uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

TEST(RecordingExport, HeaderFieldsForEmptyAndFullTakes) {
    struct Case {
        uint32_t samples;
        uint32_t chunkSize;
        uint32_t dataSize;
    };
    // A sample takes 2 bytes and the chunk size is the data size plus 36: 2048 samples give 4096
    // and 4132. The last row is five minutes at 44100 samples a second.
    const Case cases[] = {{0, 36, 0}, {1, 38, 2}, {2048, 4132, 4096}, {13230000, 26460036, 26460000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        const auto h = vm::wavHeader(c.samples);
        EXPECT_EQ(std::memcmp(&h[0], "RIFF", 4), 0);
        EXPECT_EQ(u32(&h[4]), c.chunkSize);
        EXPECT_EQ(std::memcmp(&h[8], "WAVEfmt ", 8), 0);
        EXPECT_EQ(u32(&h[16]), 16u);
        EXPECT_EQ(u16(&h[20]), 1);      // PCM
        EXPECT_EQ(u16(&h[22]), 1);      // mono
        EXPECT_EQ(u32(&h[24]), 44100u);
        EXPECT_EQ(u32(&h[28]), 88200u);  // rate x block align
        EXPECT_EQ(u16(&h[32]), 2);
        EXPECT_EQ(u16(&h[34]), 16);
        EXPECT_EQ(std::memcmp(&h[36], "data", 4), 0);
        EXPECT_EQ(u32(&h[40]), c.dataSize);
    }
}

TEST(RecordingExport, TheFileIsTheHeaderAndTheSamplesLittleEndian) {
    const std::vector<int16_t> take = {0, 1, -1, 32767, -32768, 0x1234};
    const auto file = vm::takeWavFile(take);
    // Checked first, because the comparisons below read 56 bytes without looking at the size
    // again.
    ASSERT_EQ(file.size(), 44u + 12u);
    const auto header = vm::wavHeader(6);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    // Low byte first: -1 is ff ff, 32767 is ff 7f, -32768 is 00 80 and 0x1234 is 34 12.
    const uint8_t samples[] = {0, 0, 1, 0, 0xff, 0xff, 0xff, 0x7f, 0x00, 0x80, 0x34, 0x12};
    EXPECT_EQ(std::memcmp(file.data() + 44, samples, sizeof samples), 0);
    EXPECT_EQ(vm::takeWavFile({}).size(), 44u);
}

class RecordingExportFile : public ::testing::Test {
protected:
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::clearAlertLines();
    }
    void TearDown() override { vm::setStopHandler(nullptr); }
    testing_support::TempFolder folder;
};

TEST_F(RecordingExportFile, ExportWritesTheTakeAndSaysWhere) {
    const std::string path = folder.file("take.wav");
    std::vector<int16_t> take(5000);
    // From i = 4682 on the product exceeds 32767 and wraps, so the take holds negative samples as
    // well.
    for (std::size_t i = 0; i < take.size(); ++i) take[i] = static_cast<int16_t>(i * 7);
    // A longer file there before is replaced whole, not appended to.
    folder.write("take.wav", std::string(20000, 'x'));
    vm::exportTakeAsWav(path, take);
    const auto first = vm::readWholeFile(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, vm::takeWavFile(take));
    EXPECT_EQ(vm::toolkit.alertLines[0], "File exported successfully to " + path);
    // A second export over the finished file must give the same bytes and leave no temporary file
    // beside it.
    vm::exportTakeAsWav(path, take);
    EXPECT_EQ(*vm::readWholeFile(path), *first);
    EXPECT_FALSE(vm::pathExists(path + ".tmp"));
}

TEST_F(RecordingExportFile, ACancelledDialogWritesAndShowsNothing) {
    const std::vector<int16_t> take(10, 5);
    vm::exportTakeAsWav("", take);
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(RecordingExportFile, AFolderThatCannotTakeTheFileStopsTheProgram) {
    const std::vector<int16_t> take(10, 5);
    // Stays empty if nothing is thrown, so a silent failure does not pass for the expected stop.
    std::optional<int32_t> stop;
    try {
        vm::exportTakeAsWav(folder.file("no/such/folder/take.wav"), take);
    } catch (const vm::ProgramStopped& stopped) {
        stop = stopped.stopNumber;
    }
    EXPECT_EQ(stop, vm::kStopExportCreate);
    EXPECT_FALSE(vm::alertIsUp());
}

}  // namespace

}  // namespace recording_export_test
