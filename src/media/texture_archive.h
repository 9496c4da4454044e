// Texture archives: every picture of the program comes from a file of
// zlib-compressed RGBA pictures behind the magic "MIRBAT". An archive has no
// directory and does not store picture sizes: the code that loads a set knows
// the order and the size of its pictures and asks for them one by one.
//
// Layout: the 6-byte magic, then per picture an 8-character size field of
// ASCII digits and blanks in any mix (the digits, blanks skipped, give the
// compressed length plus width x height), then the zlib stream, which inflates
// to width x height x 4 bytes, top row first. The file is read in whole blocks
// of 32,768 bytes, so its length is a whole number of blocks.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

inline constexpr int32_t kArchiveBlockSize = 32768;
// Room for one picture: at most this many compressed bytes, and decoded
// pictures of at most this many bytes less one.
inline constexpr int32_t kArchivePictureBufferSize = 8000000;
inline constexpr char kArchiveMagic[] = "MIRBAT";

// Opens the archive (a name below the data folder) for reading and checks its
// magic; the first picture starts right after it. Only one archive is open at a time: opening another
// one gives up the first. Stops: 4252 (unusable path), 4253 (cannot open),
// 4254 (first block unreadable), 4261..4266 (magic byte 1..6 wrong).
void openTextureArchive(const std::string& name);

// The next picture of the open archive as a new mipmapped 2D texture; wraps
// (GL_REPEAT) when repeat is 1, else clamps. The fourth argument has no effect.
// Needs the program's GL context.
GLuint loadNextTexture(int32_t width, int32_t height, int32_t repeat, int32_t unused);

// loadNextTexture for a picture that is never drawn smaller than its size:
// a picture whose sides are powers of two gets its level 0 alone (a quarter
// less memory, the same pixels on screen); any other keeps its levels.
GLuint loadNextFullSizeTexture(int32_t width, int32_t height, int32_t repeat);

void closeTextureArchive();

// The reading half of loadNextTexture: decodes the next picture of the open
// archive into the reader's own buffer and returns it (width x height x 4
// bytes, top row first), valid until the next read. Stops: 4269, 4274, 4275
// and 4259 (a block the file does not hold in full); 4270..4272 with hint 1
// (a size-field byte that is neither digit nor blank); 4255 (no digit),
// 4256 (size below width x height), 4257 (more than 8,000,000 compressed
// bytes), 4258 (data that does not inflate to exactly width x height x 4).
const uint8_t* readNextPicture(int32_t width, int32_t height);

// Passes over the next picture of the open archive without decoding it, so
// that a set can be loaded in part; the stops of readNextPicture's reading.
void skipNextPicture(int32_t width, int32_t height);

// One picture for writeTextureArchive.
struct ArchivePicture {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgba;  // width*height*4 bytes, top row first
};

// Writes an archive holding the pictures in order, exactly as the reader reads
// it (zero-padded size fields, the last block filled up with zeros), through
// a temporary file that replaces path only when complete. False, with path
// untouched, when a picture does not fit the format (sizes not positive, rgba
// not width*height*4 bytes, decoded or compressed data too large for the
// reader's buffers) or the file cannot be written.
bool writeTextureArchive(const std::string& path, const std::vector<ArchivePicture>& pictures);

}  // namespace vm
