// Lesson 2's narration: the 299 clips of the instructions lesson in the
// order of its narration table (narration k is element k - 1 here), each
// with the words the teacher says and the shortest script row that plays
// it, both taken from the rows, so that the data kit fits every clip to its row.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"

namespace vm::instructions {

inline constexpr int32_t kNarrationCount = 299;
extern const std::array<NarrationClip, kNarrationCount> narrationClips;

// The table as the lesson writes it: each clip's file, and its words where
// they are not its row's balloon.
std::span<const NarrationLine> narrationLines();

// The clip of narration number k (1..299).
const NarrationClip& narrationClip(int32_t number);

// Narration numbers with a role of their own in the script.
inline constexpr int32_t kDingDongNarration = 1;
inline constexpr int32_t kMouseClickNarration = 2;
inline constexpr int32_t kPageFlipNarration = 9;
inline constexpr int32_t kSilentNightFromC4 = 158;
inline constexpr int32_t kSilentNightFromG4 = 159;
inline constexpr int32_t kWavNarration = 299;  // the one WAV clip; 1..298 are Ogg Vorbis

// The loader's batches, in this order: one a frame from loading step 66
// to 78, and the WAV clip at the last step.
inline constexpr std::array<NarrationBatch, 14> kNarrationBatches{{{1, 38},
                                                                    {39, 55},
                                                                    {56, 77},
                                                                    {78, 102},
                                                                    {103, 115},
                                                                    {116, 140},
                                                                    {141, 169},
                                                                    {170, 195},
                                                                    {196, 218},
                                                                    {219, 249},
                                                                    {250, 268},
                                                                    {269, 275},
                                                                    {276, 298},
                                                                    {299, 299}}};
inline constexpr int32_t kWavBatch = 13;

}  // namespace vm::instructions
