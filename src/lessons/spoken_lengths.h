// How long the teacher speaks in each narration clip, in script frames: the
// data-folder generator measures every clip it makes and writes the figures
// beside the clips, so the lessons time the teacher's mouth by the words as
// they were generated rather than by figures typed by hand.
//
// The file "Sounds/SpokenLengths.txt" of the data folder:
//   SpokenLengths v1
//   <file name>\t<spoken frames>      one line per narration file, by name
// Lines end with "\n". A file name is what a narration table names below
// "Sounds/"; spoken frames is a decimal number (no sign).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/narration_clips.h"

namespace vm {

inline constexpr const char* kSpokenLengthsPath = "Sounds/SpokenLengths.txt";
inline constexpr std::string_view kSpokenLengthsHeader = "SpokenLengths v1";

// The loudness a sample must pass to count as spoken (of 32767).
inline constexpr int32_t kSpokenLevel = 1000;

struct SpokenLength {
    std::string fileName;
    int32_t frames = 0;
};

// Sorted by file name, each name once.
using SpokenLengthTable = std::vector<SpokenLength>;

// The script frames (2048 samples at 44,100 Hz each) from a clip's start up
// to and including its last sample louder than kSpokenLevel, rounded up; 0
// for a clip without such a sample. samples are interleaved 16-bit frames of
// `channels` channels at `rate` samples a second, as the program decodes the
// clip.
int32_t spokenFramesOfSamples(std::span<const int16_t> samples, int32_t channels, int32_t rate);

// The file's text for a table (any order; written by name).
std::string formatSpokenLengths(SpokenLengthTable table);

// The table of a file's text; nothing when the header is not the first line,
// a line is not "<name>\t<number>" (an empty line among them too), a number
// is not a plain decimal or is too large, or a name comes twice.
std::optional<SpokenLengthTable> parseSpokenLengths(std::string_view text);

// Reads the file below the data folder and keeps its table for spokenFrames.
// A file that is missing, unreadable or damaged, or that names no length for
// one of the lesson's clips, stops the program with stopNumber: 7050 for
// lesson 1, 19050 for the narrated lessons that follow it.
void loadSpokenLengths(std::span<const NarrationClip> lessonClips, int32_t stopNumber);

// The spoken frames of a narration file as the last load read them; 0 for a
// file the table does not name.
int32_t spokenFrames(std::string_view fileName);

}  // namespace vm
