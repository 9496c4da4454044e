// Lesson 77's narration: the 275 clips of the intervals introduction in the
// order of its narration table (narration k is element k - 1 here), each
// with the words the teacher says and the shortest script row that plays
// it, so that the data kit fits every clip to its row.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"

namespace vm::intervals_intro {

inline constexpr int32_t kNarrationCount = 275;
extern const std::array<NarrationClip, kNarrationCount> narrationClips;

// The clip of narration number k (1..275).
const NarrationClip& narrationClip(int32_t number);
// The clips as the table writes them: each one's words, or its row's balloon.
std::span<const NarrationLine> narrationLines();

// Narration numbers with a role of their own in the script.
inline constexpr int32_t kDingDongNarration = 1;
inline constexpr int32_t kSilentNightFromC4 = 33;  // lesson 2's files
inline constexpr int32_t kSilentNightFromG4 = 34;
inline constexpr int32_t kFirstWavNarration = 274;  // "One" and "Two"; 1..273 are Ogg Vorbis

// The loader's batches of Ogg clips, one a frame from loading step 66 to 88,
// then the two WAV clips at the last step.
inline constexpr std::array<NarrationBatch, 24> kNarrationBatches{{{1, 17},    {18, 28},   {29, 43},   {44, 54},
                                                                    {55, 59},   {60, 69},   {70, 79},   {80, 90},
                                                                    {91, 102},  {103, 115}, {116, 128}, {129, 141},
                                                                    {142, 153}, {154, 169}, {170, 183}, {184, 197},
                                                                    {198, 209}, {210, 221}, {222, 229}, {230, 240},
                                                                    {241, 250}, {251, 259}, {260, 273}, {274, 275}}};

}  // namespace vm::intervals_intro
