// How long the teacher speaks in each narration clip, in script frames: the
// data-folder generator measures every clip it makes and writes the figures
// beside the clips, so the lessons time the teacher's mouth by the words as
// they were generated rather than by figures typed by hand.
//
// A clip spoken in phrases has them apart, with a few silent frames between,
// so that the teacher can close his mouth where the words pause: beside the
// length goes each pause, from the frame after one phrase's last loud
// sample to the frame of the next phrase's first.
//
// The file "Sounds/SpokenLengths.txt" of the data folder:
//   SpokenLengths v2
//   <file name>\t<spoken frames>[\t<pause from>\t<pause to>]...
// one line per narration file, by name, with at most two pauses. Lines end
// with "\n". A file name is what a narration table names below "Sounds/";
// the numbers are decimal (no sign), each pause lies after the one before it
// and ends before the spoken frames do.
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
inline constexpr std::string_view kSpokenLengthsHeader = "SpokenLengths v2";

// The slowest the teacher speaks to fill the talking a lesson's timeline
// gives him, unless the lesson says otherwise; a pace above 1 speaks faster.
inline constexpr double kSlowestTalkingPace = 0.6;

// The loudness a sample must pass to count as spoken (of 32767).
inline constexpr int32_t kSpokenLevel = 1000;

// The frames from..to-1 between two phrases are silent.
struct PhrasePause {
    int32_t from = 0, to = 0;
    bool operator==(const PhrasePause&) const = default;
};
inline constexpr std::size_t kMostPhrasePauses = 2;

struct SpokenLength {
    std::string fileName;
    int32_t frames = 0;
    std::vector<PhrasePause> pauses;  // none for a clip spoken in one phrase
};

// Sorted by file name, each name once.
using SpokenLengthTable = std::vector<SpokenLength>;

// The script frames (2048 samples at 44,100 Hz each) from a clip's start up
// to and including its last sample louder than kSpokenLevel, rounded up; 0
// for a clip without such a sample. samples are interleaved 16-bit frames of
// `channels` channels at `rate` samples a second, as the program decodes the
// clip.
int32_t spokenFramesOfSamples(std::span<const int16_t> samples, int32_t channels, int32_t rate);
// The script frame after the one that holds sample frame n of a clip at
// `rate` samples a second: where talking that ends with that sample stops.
int32_t frameAfterSample(int64_t n, int32_t rate);

// The pauses of such a clip: every run of at least minimumPause frames'
// time without a loud sample between its first loud sample and its last,
// as frames (the frame after the last loud sample before it, to the frame
// holding the first loud sample after it).
std::vector<PhrasePause> phrasePausesOfSamples(std::span<const int16_t> samples, int32_t channels, int32_t rate,
                                               int32_t minimumPause);

// The file's text for a table (any order; written by name).
std::string formatSpokenLengths(SpokenLengthTable table);

// The table of a file's text; nothing when the header is not the first line,
// a line is not "<name>\t<number>" with up to two pairs of numbers after it
// (an empty line among them too), a number is not a plain decimal or is too
// large, the pauses are out of order or run past the spoken frames, or a
// name comes twice.
std::optional<SpokenLengthTable> parseSpokenLengths(std::string_view text);

// Reads the file below the data folder and keeps its table for spokenFrames.
// A file that is missing, unreadable or damaged, or that names no length for
// one of the lesson's clips, stops the program with stopNumber: 7050 for
// lesson 1, 19050 for the narrated lessons that follow it.
void loadSpokenLengths(std::span<const NarrationClip> lessonClips, int32_t stopNumber);

// The spoken frames of a narration file as the last load read them; 0 for a
// file the table does not name.
int32_t spokenFrames(std::string_view fileName);
// Its pauses; none for a file the table does not name.
std::span<const PhrasePause> phrasePauses(std::string_view fileName);

}  // namespace vm
