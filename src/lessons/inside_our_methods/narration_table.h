// Lesson 102's narration: the 454 clips of "Inside our Methods" in the
// order of its narration table (narration k is element k - 1 here), each
// with the words the teacher says (its row's balloon unless the table gives
// its own) and the limits of the shortest script row that plays it, so that
// the data kit fits every clip to its row. Where a balloon grows by a few
// words, the clip holds only the new ones; the bracketed notes "(* ... *)"
// of a balloon are read, not said.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

inline constexpr int32_t kNarrationCount = 454;
extern const std::array<NarrationClip, kNarrationCount> narrationClips;
// The table as written: each clip's file and whose words it says.
std::span<const NarrationLine> narrationLines();

// The clip of narration number k (1..454).
const NarrationClip& narrationClip(int32_t number);

// Narration numbers with a role of their own in the script.
inline constexpr int32_t kDingDongNarration = 1;
inline constexpr int32_t kMouseClickNarration = 2;
inline constexpr int32_t kSilentNightFromC4 = 6;
inline constexpr int32_t kFirstIntervalName = 7;  // 7..14: Perfect Unison .. Perfect Octave
inline constexpr int32_t kFirstWavNarration = 450;  // 450..454 are WAV, 1..449 Ogg Vorbis

// The loader's batches, one a step from step 66 to 89 (the WAV clips last).
inline constexpr std::array<NarrationBatch, 24> kNarrationBatches{{{1, 23}, {24, 37}, {38, 50}, {51, 65}, {66, 82}, {83, 96},
                                                                    {97, 113}, {114, 129}, {130, 143}, {144, 159}, {160, 174}, {175, 193},
                                                                    {194, 210}, {211, 230}, {231, 249}, {250, 268}, {269, 288}, {289, 307},
                                                                    {308, 334}, {335, 358}, {359, 383}, {384, 410}, {411, 449}, {450, 454}}};

}  // namespace vm::inside_our_methods
