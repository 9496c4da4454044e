// Lesson 78's narration: the 145 clips of the intervals instructions in the
// order of its narration table (narration k is element k - 1 here), each
// with the words the teacher says and the limits of the shortest script row
// that plays it, both taken from the pages' rows, so that the data kit fits
// every clip to its row.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"

namespace vm::intervals_instructions {

inline constexpr int32_t kNarrationCount = 145;
extern const std::array<NarrationClip, kNarrationCount> narrationClips;

// The lines the table is built from: each clip's file and whether it says
// its row's balloon, words of its own, or none.
std::span<const NarrationLine> narrationLines();

// The clip of narration number k (1..145).
const NarrationClip& narrationClip(int32_t number);

// Narration numbers with a role of their own in the script.
inline constexpr int32_t kDingDongNarration = 1;
inline constexpr int32_t kCheerNarration = 3;
inline constexpr int32_t kSorryNarration = 33;
inline constexpr int32_t kOfCourseFirst = 34;     // 34..36 by the chosen interval
inline constexpr int32_t kInTheFirstInterval = 38;  // 38..40

// The descending sine of the sample table, the answer page's sound for a wrong answer.
inline constexpr int32_t kFallingToneSample = 278;

// The loader's batches, one a frame from loading step 66 to 76.
inline constexpr std::array<NarrationBatch, 11> kNarrationBatches{{{1, 17},
                                                                    {18, 29},
                                                                    {30, 36},
                                                                    {37, 50},
                                                                    {51, 61},
                                                                    {62, 68},
                                                                    {69, 87},
                                                                    {88, 108},
                                                                    {109, 119},
                                                                    {120, 130},
                                                                    {131, 145}}};

}  // namespace vm::intervals_instructions
