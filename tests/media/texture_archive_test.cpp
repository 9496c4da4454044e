/*
 * Checks the texture archive from writer to screen. An archive is six magic characters followed by
 * pictures, each an 8-character size field and a zlib stream, padded to whole blocks. The reader
 * has one archive open at a time and hands out pictures strictly in file order, so a test must ask
 * for them in the order they were stored and with the right width and height. Archives come from
 * the real writer or are built by hand to put fields and stream ends at chosen block positions or
 * to break them. The last tests load pictures as OpenGL textures and compare pixels.
 */
#include "media/texture_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/stop.h"
#include "platform/files.h"
#include "support/archive_builder.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace texture_archive_test {

namespace {

using testing_support::ArchiveEntry;
using testing_support::buildArchive;
using testing_support::kBlock;
using testing_support::minimumStoredLength;
using testing_support::patternPicture;
using testing_support::storedZlib;
using testing_support::zeroPaddedField;

// Holds four bytes per pixel, row by row from the top, so rgba has width * height * 4 bytes.
struct Picture {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgba;
};

// A 1-pixel-wide picture whose stored zlib stream is exactly `length` bytes.
Picture pictureWithStreamLength(std::size_t length, uint32_t seed, std::vector<uint8_t>& stream) {
    // Tries the tallest picture first, as its raw pixels alone take 4 bytes per row and must fit
    // the length.
    for (int32_t height = static_cast<int32_t>(length / 4); height > 0; --height) {
        std::size_t minimum = minimumStoredLength(static_cast<std::size_t>(height) * 4);
        // A stored deflate block costs 5 bytes of header, so empty blocks can fill a gap only if
        // it is a multiple of 5. For a length of 986, height 243 needs 983 and leaves 3, which
        // fails; height 240 needs 971 and leaves 15, three empty blocks.
        if (minimum <= length && (length - minimum) % 5 == 0) {
            Picture picture{1, height, patternPicture(1, height, seed)};
            stream = storedZlib(picture.rgba, length);
            return picture;
        }
    }
    // Reached only for lengths too short for a fitting picture.
    throw std::logic_error("no picture for that stream length");
}

// The size field holds the stream length plus the pixel count, not the length alone. A 2 x 2
// picture with a stream of 27 bytes gets 00000031. The reader can find the length only if it is
// asked for the right dimensions.
ArchiveEntry entryFor(const Picture& picture, const std::vector<uint8_t>& stream) {
    return {zeroPaddedField(stream.size(), picture.width, picture.height), stream};
}

// Uses the shortest stored stream, with no filler blocks.
ArchiveEntry storedEntry(const Picture& picture) {
    std::vector<uint8_t> stream = storedZlib(picture.rgba, minimumStoredLength(picture.rgba.size()));
    return entryFor(picture, stream);
}

class TextureArchive : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    // Runs after every test, also after one that closed the archive itself or never opened it, so
    // closing must put up with that. It comes before the temporary folder is removed, while the
    // handler is still set.
    void TearDown() override {
        vm::closeTextureArchive();
        vm::setStopHandler(nullptr);
    }

    // The archive's name below the data folder, as the reader takes it.
    std::string write(const std::vector<uint8_t>& bytes) {
        testing_support::writeBytes(folder.file("Images99"), bytes);
        return "Images99";
    }

    // Each call moves the reader on by one picture. The returned pointer carries no length, so the
    // comparison covers the bytes the picture should have. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void expectPicture(const Picture& picture) {
        const uint8_t* rgba = vm::readNextPicture(picture.width, picture.height);
        ASSERT_EQ(std::memcmp(rgba, picture.rgba.data(), picture.rgba.size()), 0)
            << picture.width << " x " << picture.height;
    }

    testing_support::TempDataFolder data;
    // Refers into data, which must therefore stay declared before it.
    const testing_support::TempFolder& folder = data.folder();
};

// ---- Writer and reader agree ------------------------------------------------

TEST_F(TextureArchive, WriterOutputReadsBackPictureForPicture) {
    std::vector<vm::ArchivePicture> pictures{
        {1, 1, patternPicture(1, 1, 1)},
        {190, 210, patternPicture(190, 210, 2)},  // incompressible: spans several whole blocks
        {3, 5, std::vector<uint8_t>(60, 0x7f)},
        {230, 100, patternPicture(230, 100, 3)},
    };
    std::string path = folder.file("Images6");
    ASSERT_TRUE(vm::writeTextureArchive(path, pictures));

    auto bytes = vm::readWholeFile(path).value();
    // The writer pads the last block, so the file is a whole number of blocks.
    EXPECT_EQ(bytes.size() % kBlock, 0u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "MIRBAT");
    // Bytes 6 to 13 are the first size field. The writer uses digits only, though the reader also
    // takes blanks.
    for (int i = 6; i < 14; ++i) EXPECT_TRUE(bytes[i] >= '0' && bytes[i] <= '9') << "size field byte " << i;
    // No temporary file may be left beside the archive once writing has succeeded.
    EXPECT_FALSE(vm::fileExists(path + ".tmp"));

    // The writer took a full path, while the reader takes the name below the data folder.
    vm::openTextureArchive("Images6");
    for (const auto& picture : pictures) expectPicture({picture.width, picture.height, picture.rgba});
}

TEST_F(TextureArchive, AnEmptyArchiveIsTheMagicInOneBlock) {
    std::string path = folder.file("Images0");
    ASSERT_TRUE(vm::writeTextureArchive(path, {}));
    auto bytes = vm::readWholeFile(path).value();
    ASSERT_EQ(bytes.size(), kBlock);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "MIRBAT");
    // Opening needs only the magic and must not stop for want of a picture; a stop would throw and
    // fail the test.
    vm::openTextureArchive("Images0");
}

TEST_F(TextureArchive, WriterRefusesPicturesTheReaderCouldNotHoldAndLeavesTheFileAlone) {
    std::string path = folder.file("Images7");
    const std::vector<vm::ArchivePicture> refused[] = {
        {{0, 4, {}}},
        {{4, -1, {}}},
        {{2, 2, std::vector<uint8_t>(15)}},                      // rgba one byte short
        {{1415, 1414, std::vector<uint8_t>(1415u * 1414u * 4)}},  // 8,003,240 decoded bytes
    };
    for (const auto& pictures : refused) {
        // Put back before each case, so that every refusal has to prove by itself that it left the
        // file untouched.
        folder.write("Images7", "old");
        EXPECT_FALSE(vm::writeTextureArchive(path, pictures)) << pictures[0].width << " x " << pictures[0].height;
        EXPECT_TRUE(folder.read("Images7") == "old");
    }
    // The largest square that still fits the reader's decode buffer.
    EXPECT_TRUE(vm::writeTextureArchive(path, {{1414, 1414, std::vector<uint8_t>(1414u * 1414u * 4)}}));
    vm::openTextureArchive("Images7");
    const uint8_t* rgba = vm::readNextPicture(1414, 1414);
    // Touches the very last decoded byte, at offset 7,997,583, close under the 8,000,000 of the
    // buffer.
    EXPECT_EQ(rgba[1414u * 1414u * 4 - 1], 0);
}

// ---- Size fields --------------------------------------------------------------

TEST_F(TextureArchive, SizeFieldsOfDigitsAndBlanksInAnyMixGiveTheSameNumber) {
    Picture first{60, 60, patternPicture(60, 60, 4)};
    std::vector<uint8_t> stream = storedZlib(first.rgba, minimumStoredLength(first.rgba.size()));
    // The stored stream has 14,400 + 11 = 14,411 bytes, and the 3600 pixels bring the field to
    // 18,011.
    std::string digits = std::to_string(stream.size() + 3600);  // 18011: five digits
    ASSERT_EQ(digits.size(), 5u);
    // Blanks may stand before, after or between the digits; the last entry reads "18 0 11 ". The
    // digits are joined in their order and the blanks skipped.
    const std::string fields[] = {
        "000" + digits,
        "   " + digits,
        digits + "   ",
        " " + digits + "  ",
        digits.substr(0, 2) + " " + digits.substr(2, 1) + " " + digits.substr(3) + " ",
    };
    Picture second{3, 2, patternPicture(3, 2, 5)};
    for (const std::string& field : fields) {
        // The field has a fixed width, so a wrong length would shift the stream and spoil the test
        // itself.
        ASSERT_EQ(field.size(), 8u);
        vm::openTextureArchive(write(buildArchive({{field, stream}, storedEntry(second)})));
        expectPicture(first);
        expectPicture(second);  // the reader went on right after the 8 characters
    }
}

// Where the second size field starts, counted from the start of the file.
struct Placement {
    const char* name;
    std::size_t secondFieldOffset;
};

// The field is 8 characters long: at kBlock - 8 it just fits into the first block, while at kBlock
// - 4 the reader must keep four characters, fetch the next block and join the rest. Offsets of
// whole blocks make the stream end with its block, so the field has to come from a fresh one.
constexpr Placement kPlacements[] = {
    {"fieldInsideBlock", 1000},
    {"fieldEndsOneByteBeforeBlockEnd", kBlock - 9},
    {"fieldEndsExactlyAtBlockEnd", kBlock - 8},
    {"fieldStraddlesSevenAndOne", kBlock - 7},
    {"fieldStraddlesFourAndFour", kBlock - 4},
    {"fieldStraddlesOneAndSeven", kBlock - 1},
    {"dataEndsExactlyAtFirstBlockEnd", kBlock},
    {"dataEndsExactlyAtThirdBlockEnd", 3 * kBlock},
    {"dataEndsInsideBlockAfterWholeBlocks", 2 * kBlock + 1000},
    {"fieldStraddlesAfterWholeBlocks", 3 * kBlock - 3},
};

class ArchivePlacement : public TextureArchive, public ::testing::WithParamInterface<Placement> {};

TEST_P(ArchivePlacement, PicturesAroundBlockEndsReadWhole) {
    std::vector<uint8_t> stream;
    // The 14 bytes before the first stream are the magic (6) and its size field (8). A stream of
    // offset - 14 bytes thus ends exactly where the second field is to start.
    Picture first = pictureWithStreamLength(GetParam().secondFieldOffset - 14, 6, stream);
    Picture second{7, 3, patternPicture(7, 3, 7)};
    Picture third{2, 2, patternPicture(2, 2, 8)};
    std::vector<uint8_t> bytes = buildArchive({entryFor(first, stream), storedEntry(second), storedEntry(third)});
    // Checks the construction before the reader: if the field is not at the intended offset, the
    // placement would prove nothing.
    ASSERT_EQ(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().secondFieldOffset),
                          bytes.begin() + static_cast<std::ptrdiff_t>(GetParam().secondFieldOffset) + 8),
              storedEntry(second).sizeField);

    vm::openTextureArchive(write(bytes));
    expectPicture(first);
    expectPicture(second);
    // Shows that the reader still stands in the right place after the field and data at the block
    // end.
    expectPicture(third);
}

INSTANTIATE_TEST_SUITE_P(BlockEnds, ArchivePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Malformed archives stop cleanly -------------------------------------------

struct BadArchive {
    const char* name;
    // A function rather than the bytes, so each archive is built only when its own test runs.
    std::function<std::vector<uint8_t>()> bytes;
    int32_t width, height;  // the size asked of the first picture
    // The hint is 1 for a character in a size field that is neither digit nor blank, and 0 for the
    // other faults in the table.
    int32_t errorHint, stopNumber;
    std::size_t firstStreamEnd = 0;  // when set, a 1-pixel-wide picture ends there and is read first
};

// Spoils one character, counted from 0. Each has its own stop number, 4261 + byte.
std::vector<uint8_t> wrongMagic(int byte) {
    std::string magic = "MIRBAT";
    magic[static_cast<std::size_t>(byte)] = 'x';
    return buildArchive({}, magic);
}

// Replaces the field of an otherwise good archive, so the field is its only fault. For the default
// 2 x 2 picture the right value would be 00000031.
std::vector<uint8_t> withField(const std::string& field, int32_t width = 2, int32_t height = 2) {
    Picture picture{width, height, patternPicture(width, height, 9)};
    ArchiveEntry entry = storedEntry(picture);
    entry.sizeField = field;
    return buildArchive({entry});
}

// A first picture whose stream ends at `fieldOffset`, then a second size field.
std::vector<uint8_t> secondFieldAt(std::size_t fieldOffset, const std::string& field) {
    std::vector<uint8_t> stream;
    Picture first = pictureWithStreamLength(fieldOffset - 14, 10, stream);
    // The second entry has no data, since the reader is expected to stop at its field or at the
    // block after it.
    return buildArchive({entryFor(first, stream), {field, {}}});
}

std::vector<uint8_t> cutAfter(std::vector<uint8_t> bytes, std::size_t length) {
    // Shortens the copy passed by value. The length must lie below the archive's size, as resize
    // would otherwise append zeros.
    bytes.resize(length);
    return bytes;
}

std::vector<uint8_t> largePicture() {
    return buildArchive({storedEntry({190, 210, patternPicture(190, 210, 11)})});  // ~160 KB of data
}

// A bad character gives 4270 in a field that lies whole in one block. In a field split across two
// it gives 4271 in the first part and 4272 in the second. The reader takes the pixel count off the
// field: 15 for 4 x 4 leaves -1 (4256), and 08000005 for 2 x 2 leaves 8,000,001, one more than the
// buffer holds (4257).
const BadArchive kBadArchives[] = {
    {"magicByte1", [] { return wrongMagic(0); }, 2, 2, 0, 4261},
    {"magicByte2", [] { return wrongMagic(1); }, 2, 2, 0, 4262},
    {"magicByte3", [] { return wrongMagic(2); }, 2, 2, 0, 4263},
    {"magicByte4", [] { return wrongMagic(3); }, 2, 2, 0, 4264},
    {"magicByte5", [] { return wrongMagic(4); }, 2, 2, 0, 4265},
    {"magicByte6", [] { return wrongMagic(5); }, 2, 2, 0, 4266},
    {"shorterThanOneBlock", [] { return buildArchive({}, "MIRBAT", false); }, 2, 2, 0, 4254},
    {"letterInField", [] { return withField("000x0031"); }, 2, 2, 1, 4270},
    {"signInField", [] { return withField("-0000031"); }, 2, 2, 1, 4270},
    {"badByteBeforeBlockEnd", [] { return secondFieldAt(kBlock - 4, "0x000001"); }, 1, 1, 1, 4271, kBlock - 4},
    {"badByteAfterBlockEnd", [] { return secondFieldAt(kBlock - 4, "00000x01"); }, 1, 1, 1, 4272, kBlock - 4},
    {"fieldWithoutDigits", [] { return withField("        "); }, 2, 2, 0, 4255},
    {"sizeBelowPixelCount", [] { return withField("00000015"); }, 4, 4, 0, 4256},
    {"compressedLengthAboveBuffer", [] { return withField("99999999"); }, 2, 2, 0, 4257},
    {"justAboveBuffer", [] { return withField("08000005"); }, 2, 2, 0, 4257},
    {"notZlib", [] { return buildArchive({{"00000014", std::vector<uint8_t>(10, 0xAB)}}); }, 2, 2, 0, 4258},
    {"inflatesToOtherSize",
     [] {
         Picture picture{4, 4, patternPicture(4, 4, 12)};
         ArchiveEntry entry = storedEntry(picture);
         // Counts 20 pixels for a stream that holds 16. Asked for 4 x 5, the reader finds the
         // right stream length, 95 - 20 = 75, and only the inflated size of 64 bytes instead of 80
         // is wrong.
         entry.sizeField = zeroPaddedField(entry.data.size(), 4, 5);
         return buildArchive({entry});
     },
     4, 5, 0, 4258},
    {"noPixels", [] { return withField(zeroPaddedField(0, 0, 0)); }, 0, 7, 0, 4258},
    {"truncatedInWholeBlocks", [] { return cutAfter(largePicture(), 2 * kBlock + 100); }, 190, 210, 0, 4274},
    {"truncatedInLastBlock", [] { return cutAfter(largePicture(), 5 * kBlock - 1); }, 190, 210, 0, 4275},
    {"truncatedAtStraddledField",
     [] { return cutAfter(secondFieldAt(kBlock - 4, "00000001"), kBlock); }, 1, 1, 0, 4259, kBlock - 4},
};

class MalformedArchive : public TextureArchive, public ::testing::WithParamInterface<BadArchive> {};

TEST_P(MalformedArchive, StopsWithItsNumber) {
    const BadArchive& bad = GetParam();
    std::string path = write(bad.bytes());
    // Opening belongs inside the try, since faults in the magic or in the first block stop there
    // already.
    try {
        vm::openTextureArchive(path);
        if (bad.firstStreamEnd != 0) {
            std::vector<uint8_t> stream;
            // Must use the same length and the seed 10 of secondFieldAt to arrive at the same
            // picture.
            Picture first = pictureWithStreamLength(bad.firstStreamEnd - 14, 10, stream);
            expectPicture(first);
        }
        vm::readNextPicture(bad.width, bad.height);
        // Reached only when nothing was thrown; without it an archive that reads through would
        // pass.
        FAIL() << "no stop";
    } catch (const vm::ProgramStopped& stopped) {
        EXPECT_EQ(stopped.stopNumber, bad.stopNumber);
        EXPECT_EQ(stopped.errorHint, bad.errorHint);
    }
}

INSTANTIATE_TEST_SUITE_P(Stops, MalformedArchive, ::testing::ValuesIn(kBadArchives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureArchive, MissingArchiveAndReadingPastTheLastBlockStop) {
    // The inner catch checks the number and throws on, so EXPECT_THROW sees the stop and also
    // fails when there was none.
    EXPECT_THROW(
        {
            try {
                vm::openTextureArchive("NoSuchArchive");
            } catch (const vm::ProgramStopped& stopped) {
                EXPECT_EQ(stopped.stopNumber, 4253);
                throw;
            }
        },
        vm::ProgramStopped);

    // The data of the only picture ends exactly at the end of the file: asking
    // for one more picture needs a block that is not there.
    std::vector<uint8_t> stream;
    // 14 bytes of magic and field plus this stream fill exactly one block, so no padding follows.
    Picture only = pictureWithStreamLength(kBlock - 14, 13, stream);
    vm::openTextureArchive(write(buildArchive({entryFor(only, stream)})));
    expectPicture(only);
    try {
        vm::readNextPicture(1, 1);
        FAIL() << "no stop";
    } catch (const vm::ProgramStopped& stopped) {
        // Here the block ends before the next field starts. A file that ends in the middle of a
        // field gives 4259 instead.
        EXPECT_EQ(stopped.stopNumber, 4269);
    }
}

TEST_F(TextureArchive, OpeningAnotherArchiveStartsAfreshAtItsFirstPicture) {
    Picture a{2, 3, patternPicture(2, 3, 14)};
    Picture b{3, 2, patternPicture(3, 2, 15)};
    std::string first = folder.file("ImagesA");
    std::string second = folder.file("ImagesB");
    // The first archive keeps an unread picture, so the reader has leftover data that opening the
    // second must discard.
    testing_support::writeBytes(first, buildArchive({storedEntry(a), storedEntry(a)}));
    testing_support::writeBytes(second, buildArchive({storedEntry(b)}));
    vm::openTextureArchive("ImagesA");
    expectPicture(a);
    // Opened without closing the first, which the reader has to manage itself.
    vm::openTextureArchive("ImagesB");
    expectPicture(b);
}

// ---- Textures -------------------------------------------------------------------

TEST_F(TextureArchive, TexturesShowTheFirstRowAtTheTopAndWrapAsAsked) {
    REQUIRE_GL_WINDOW();
    // 4 x 4: the two top rows red, the two bottom rows blue, all opaque.
    std::vector<uint8_t> rgba;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            bool top = row < 2;
            rgba.insert(rgba.end(), {uint8_t(top ? 255 : 0), 0, uint8_t(top ? 0 : 255), 255});
        }
    }
    std::string path = folder.file("Images5");
    // The third picture has sides that are not powers of two, so the loader must cope with those
    // as well.
    ASSERT_TRUE(vm::writeTextureArchive(path, {{4, 4, rgba}, {4, 4, rgba}, {190, 211, patternPicture(190, 211, 1)}}));
    vm::openTextureArchive("Images5");
    // Of the values used here for the third argument, 1 asks for GL_REPEAT and 0 and 2 for
    // GL_CLAMP, as the table below expects. The loads follow the order of writing.
    GLuint repeating = vm::loadNextTexture(4, 4, 1, 0);
    GLuint clamped = vm::loadNextTexture(4, 4, 0, 1);
    GLuint odd = vm::loadNextTexture(190, 211, 2, 0);
    // The textures must live on without the archive they came from.
    vm::closeTextureArchive();
    EXPECT_TRUE(glIsTexture(repeating));
    EXPECT_TRUE(glIsTexture(odd));
    EXPECT_NE(repeating, clamped);

    GLint wrap = 0;
    const std::pair<GLuint, GLint> expected[] = {{repeating, GL_REPEAT}, {clamped, GL_CLAMP}, {odd, GL_CLAMP}};
    for (auto [texture, mode] : expected) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        EXPECT_EQ(wrap, mode);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
        EXPECT_EQ(wrap, mode);
    }
    // Loading and binding must not leave texturing switched on for later drawing.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    testing_support::clearGlWindow();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, clamped);
    // White, so that the default texture environment, which multiplies by the current colour,
    // shows the texels as they are.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // t = 1 goes to the lower edge and t = 0 to the upper one, so the first stored row, at t = 0,
    // must appear at the top.
    glTexCoord2f(0, 1);
    glVertex2f(200, 200);
    glTexCoord2f(1, 1);
    glVertex2f(300, 200);
    glTexCoord2f(1, 0);
    glVertex2f(300, 300);
    glTexCoord2f(0, 0);
    glVertex2f(200, 300);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // Both samples lie 10 units inside the quad, well away from the line at 250 where red meets
    // blue.
    auto top = testing_support::readPixel(250, 290);
    auto bottom = testing_support::readPixel(250, 210);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    GLuint names[] = {repeating, clamped, odd};
    glDeleteTextures(3, names);
}

// A picture drawn at its own size or larger never samples the levels below
// its first, so a texture without them must put the same pixels on screen;
// a picture whose sides are not powers of two is scaled into its levels and
// keeps them.
TEST_F(TextureArchive, FullSizeTexturesDrawLikeMipmappedOnesAtTheirSizeAndLarger) {
    REQUIRE_GL_WINDOW();
    std::string path = folder.file("Images6");
    const std::vector<uint8_t> square = patternPicture(64, 64, 3);
    const std::vector<uint8_t> odd = patternPicture(50, 70, 4);
    // Each picture is stored twice, because every load uses one up and each is loaded both ways.
    ASSERT_TRUE(vm::writeTextureArchive(path, {{64, 64, square}, {64, 64, square}, {50, 70, odd}, {50, 70, odd}}));
    vm::openTextureArchive("Images6");
    const GLuint squareLevels = vm::loadNextTexture(64, 64, 0, 1);
    const GLuint squareAlone = vm::loadNextFullSizeTexture(64, 64, 0);
    const GLuint oddLevels = vm::loadNextTexture(50, 70, 0, 1);
    const GLuint oddAlone = vm::loadNextFullSizeTexture(50, 70, 0);
    vm::closeTextureArchive();

    GLint level1Width = -1;
    glBindTexture(GL_TEXTURE_2D, squareAlone);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1Width);
    // OpenGL reports a width of 0 for a level that was never given, which shows that this texture
    // has only its first.
    EXPECT_EQ(level1Width, 0);
    glBindTexture(GL_TEXTURE_2D, oddAlone);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1Width);
    EXPECT_GT(level1Width, 0);

    // Draws the texture at the given size on a cleared window and returns the pixels as plain
    // bytes that can be compared with ==.
    auto drawn = [](GLuint texture, float width, float height) {
        testing_support::clearGlWindow();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glColor4f(1, 1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex2f(100, 100);
        glTexCoord2f(1, 1);
        glVertex2f(100 + width, 100);
        glTexCoord2f(1, 0);
        glVertex2f(100 + width, 100 + height);
        glTexCoord2f(0, 0);
        glVertex2f(100, 100 + height);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        // The area is 10 pixels larger each way than the largest quad of 150, so paint beyond its
        // edges is compared too.
        std::vector<testing_support::Pixel> pixels = testing_support::readPixels(100, 100, 160, 160);
        std::vector<uint8_t> bytes(pixels.size() * 4);
        // Relies on a Pixel being exactly four bytes; the vector was sized for that.
        std::memcpy(bytes.data(), pixels.data(), bytes.size());
        return bytes;
    };
    struct Case {
        GLuint levels, alone;
        float width, height;
    };
    // The square is drawn only at its own size or larger, because only there do both textures
    // sample the same level. The odd picture has its levels in both, so it must match even when
    // shrunk to 12 x 17.
    const Case cases[] = {
        {squareLevels, squareAlone, 64, 64},   {squareLevels, squareAlone, 128, 96},
        {squareLevels, squareAlone, 150, 150}, {oddLevels, oddAlone, 50, 70},
        {oddLevels, oddAlone, 12, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawn(c.levels, c.width, c.height), drawn(c.alone, c.width, c.height))
            << c.width << " x " << c.height;
    }
    // Drawn at a quarter, the square shows its smaller levels: the comparison sees them.
    EXPECT_NE(drawn(squareLevels, 16, 16), drawn(squareAlone, 16, 16));
    GLuint names[] = {squareLevels, squareAlone, oddLevels, oddAlone};
    glDeleteTextures(4, names);
}

}  // namespace

}  // namespace texture_archive_test
