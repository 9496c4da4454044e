#include "media/texture_archive.h"

#include <GL/glu.h>
#include <zlib.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/stop.h"
#include "media/memory_counters.h"
#include "platform/paths.h"
#include "platform/files.h"

namespace vm {

namespace {

constexpr int32_t kSizeFieldLength = 8;
constexpr int32_t kMagicLength = 6;
// The largest number an 8-character size field can hold.
constexpr int64_t kLargestSizeField = 99999999;

// The reader's state: one archive at a time, fixed buffers, no allocation per
// picture. readPosition 0 means the next picture starts with a fresh block.
std::FILE* archiveFile = nullptr;
uint8_t blockBuffer[kArchiveBlockSize];
int32_t readPosition = 0;
uint8_t compressedBuffer[kArchivePictureBufferSize];
uint8_t pictureBuffer[kArchivePictureBufferSize];
// The open archive as the data file in use: its pictures are read over many
// frames, and other files may be named in between.
std::string archiveFullPath;
std::string archiveDataFile;

// A block the file does not hold in full is a failed read.
bool readBlock(uint8_t* destination) {
    if (!archiveFile) return false;
    return std::fread(destination, 1, kArchiveBlockSize, archiveFile) == static_cast<std::size_t>(kArchiveBlockSize);
}

struct SizeField {
    int64_t value = 0;
    bool hasDigit = false;
};

void takeSizeFieldByte(SizeField& field, uint8_t byte, int32_t stopNumber) {
    if (byte >= '0' && byte <= '9') {
        field.value = field.value * 10 + (byte - '0');
        field.hasDigit = true;
    } else if (byte != ' ') {
        stopProgram(1, stopNumber);
    }
}

SizeField readSizeField() {
    SizeField field;
    if (readPosition + kSizeFieldLength < kArchiveBlockSize) {
        for (int32_t i = 0; i < kSizeFieldLength; ++i) takeSizeFieldByte(field, blockBuffer[readPosition + i], 4270);
        readPosition += kSizeFieldLength;
        return field;
    }
    // The field reaches the end of the block (or ends exactly there): its rest,
    // possibly nothing, comes from the next block.
    int32_t before = kArchiveBlockSize - readPosition;
    for (int32_t i = 0; i < before; ++i) takeSizeFieldByte(field, blockBuffer[readPosition + i], 4271);
    if (!readBlock(blockBuffer)) stopProgram(0, 4259);
    readPosition = 0;
    for (int32_t i = 0; i < kSizeFieldLength - before; ++i) takeSizeFieldByte(field, blockBuffer[i], 4272);
    readPosition = kSizeFieldLength - before;
    return field;
}

void readCompressedData(int32_t length) {
    int32_t inBlock = kArchiveBlockSize - readPosition;
    if (inBlock >= length) {
        std::memcpy(compressedBuffer, blockBuffer + readPosition, static_cast<std::size_t>(length));
        readPosition += length;
        if (readPosition == kArchiveBlockSize) readPosition = 0;
        return;
    }
    std::memcpy(compressedBuffer, blockBuffer + readPosition, static_cast<std::size_t>(inBlock));
    int32_t copied = inBlock;
    while (length - copied >= kArchiveBlockSize) {
        if (!readBlock(compressedBuffer + copied)) stopProgram(0, 4274);
        copied += kArchiveBlockSize;
    }
    readPosition = 0;
    int32_t missing = length - copied;
    if (missing > 0) {
        if (!readBlock(blockBuffer)) stopProgram(0, 4275);
        std::memcpy(compressedBuffer + copied, blockBuffer, static_cast<std::size_t>(missing));
        readPosition = missing;
    }
}

bool powerOfTwo(int32_t side) { return side > 0 && (side & (side - 1)) == 0; }

GLuint makeTexture(const uint8_t* rgba, int32_t width, int32_t height, int32_t repeat, bool levels) {
    glEnable(GL_TEXTURE_2D);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat == 1 ? GL_REPEAT : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (levels) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        // The filter stays as for every other picture; capping the texture at
        // level 0 keeps it complete and samples what the full chain would at
        // its own size or larger, where its level 0 is the picture itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    textureMade(name);
    glDisable(GL_TEXTURE_2D);
    return name;
}

}  // namespace

void openTextureArchive(const std::string& name) {
    closeTextureArchive();
    std::string file = name.empty() ? std::string() : resolvePath(name);
    archiveFullPath = file;
    archiveDataFile = dataFileInUseFullPath() == file ? dataFileInUse() : std::string();
    if (file.empty() || file.size() >= PATH_MAX || file.find('\0') != std::string::npos) stopProgram(0, 4252);
    archiveFile = std::fopen(file.c_str(), "rb");
    if (!archiveFile) stopProgram(0, 4253);
    if (!readBlock(blockBuffer)) stopProgram(0, 4254);
    for (int32_t i = 0; i < kMagicLength; ++i) {
        if (blockBuffer[i] != static_cast<uint8_t>(kArchiveMagic[i])) stopProgram(0, 4261 + i);
    }
    readPosition = kMagicLength;
}

namespace {

// Reads the next picture's size field and compressed bytes into the
// compressed buffer; their length.
int64_t readCompressedPicture(int32_t width, int32_t height) {
    if (!archiveDataFile.empty()) noteDataFileInUse(archiveFullPath, archiveDataFile);
    if (readPosition == 0 && !readBlock(blockBuffer)) stopProgram(0, 4269);
    SizeField field = readSizeField();
    if (!field.hasDigit) stopProgram(0, 4255);
    int64_t pixels = static_cast<int64_t>(width) * height;
    if (field.value < pixels) stopProgram(0, 4256);
    int64_t compressedLength = field.value - pixels;
    if (compressedLength > kArchivePictureBufferSize) stopProgram(0, 4257);
    readCompressedData(static_cast<int32_t>(compressedLength));
    return compressedLength;
}

}  // namespace

const uint8_t* readNextPicture(int32_t width, int32_t height) {
    const int64_t compressedLength = readCompressedPicture(width, height);
    const int64_t pixels = static_cast<int64_t>(width) * height;
    uLongf decodedLength = kArchivePictureBufferSize - 1;
    int result = uncompress(pictureBuffer, &decodedLength, compressedBuffer, static_cast<uLong>(compressedLength));
    if (width <= 0 || height <= 0 || result != Z_OK || static_cast<int64_t>(decodedLength) != pixels * 4) {
        stopProgram(0, 4258);
    }
    return pictureBuffer;
}

void skipNextPicture(int32_t width, int32_t height) { readCompressedPicture(width, height); }

GLuint loadNextTexture(int32_t width, int32_t height, int32_t repeat, int32_t /*unused*/) {
    const uint8_t* rgba = readNextPicture(width, height);
    return makeTexture(rgba, width, height, repeat, true);
}

GLuint loadNextFullSizeTexture(int32_t width, int32_t height, int32_t repeat) {
    const uint8_t* rgba = readNextPicture(width, height);
    // Other sizes are scaled to a power of two on the way into their levels,
    // and that scaled level 0 is what they draw.
    const bool levels = !powerOfTwo(width) || !powerOfTwo(height);
    return makeTexture(rgba, width, height, repeat, levels);
}

void closeTextureArchive() {
    if (archiveFile) std::fclose(archiveFile);
    archiveFile = nullptr;
    readPosition = 0;
}

bool writeTextureArchive(const std::string& path, const std::vector<ArchivePicture>& pictures) {
    std::vector<uint8_t> bytes(kArchiveMagic, kArchiveMagic + kMagicLength);
    for (const ArchivePicture& picture : pictures) {
        if (picture.width <= 0 || picture.height <= 0) return false;
        int64_t pixels = static_cast<int64_t>(picture.width) * picture.height;
        if (pixels * 4 > kArchivePictureBufferSize - 1) return false;
        if (picture.rgba.size() != static_cast<std::size_t>(pixels * 4)) return false;

        uLongf compressedLength = compressBound(static_cast<uLong>(picture.rgba.size()));
        std::vector<uint8_t> compressed(compressedLength);
        if (compress2(compressed.data(), &compressedLength, picture.rgba.data(), static_cast<uLong>(picture.rgba.size()),
                      Z_BEST_COMPRESSION) != Z_OK) {
            return false;
        }
        int64_t sizeValue = static_cast<int64_t>(compressedLength) + pixels;
        if (compressedLength > static_cast<uLongf>(kArchivePictureBufferSize) || sizeValue > kLargestSizeField) {
            return false;
        }
        uint8_t field[kSizeFieldLength];
        for (int32_t i = kSizeFieldLength - 1; i >= 0; --i, sizeValue /= 10) {
            field[i] = static_cast<uint8_t>('0' + sizeValue % 10);
        }
        bytes.insert(bytes.end(), field, field + kSizeFieldLength);
        bytes.insert(bytes.end(), compressed.begin(), compressed.begin() + static_cast<std::ptrdiff_t>(compressedLength));
    }
    std::size_t remainder = bytes.size() % kArchiveBlockSize;
    if (remainder != 0) bytes.resize(bytes.size() + (kArchiveBlockSize - remainder), 0);
    return writeFileAtomically(path, bytes);
}

}  // namespace vm
