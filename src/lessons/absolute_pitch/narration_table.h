// Lesson 1's narration: the 278 clips of the absolute-pitch introduction in
// the order of its narration table (narration k is element k - 1 here), each
// with the limits of the script rows that play it, worked out from the rows
// and the events of its pages (lessons/shell/script_rows.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"

namespace vm::absolute_pitch {

inline constexpr int32_t kNarrationCount = 278;
extern const std::array<NarrationClip, kNarrationCount> narrationClips;
// The narration table as the lesson writes it, for the checks that every
// clip's words and limits come from its rows.
std::span<const NarrationLine> narrationLines();

// The clip of narration number k (1..278).
const NarrationClip& narrationClip(int32_t number);

// Narration numbers with a role of their own in the script.
inline constexpr int32_t kDingDongNarration = 1;
inline constexpr int32_t kHmmNarration = 259;
inline constexpr int32_t kHiNarration = 260;
inline constexpr int32_t kFirstNoteNameNarration = 261;    // C, C#, D .. B: 261..272
inline constexpr int32_t kFirstOctaveNarration = 273;      // "One" .. "Six": 273..278
inline constexpr int32_t kFirstWavNarration = 259;         // 1..258 are Ogg Vorbis

// The loader's batches: one per loading frame, in this order.
inline constexpr std::array<NarrationBatch, 11> kNarrationBatches{{{1, 32},
                                                                    {33, 52},
                                                                    {53, 72},
                                                                    {73, 101},
                                                                    {102, 115},
                                                                    {116, 140},
                                                                    {141, 167},
                                                                    {168, 197},
                                                                    {198, 228},
                                                                    {229, 258},
                                                                    {259, 278}}};

}  // namespace vm::absolute_pitch
