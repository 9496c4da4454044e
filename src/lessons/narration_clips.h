// What a narrated lesson says: one clip per narration number, each with the
// words the teacher speaks and the script row that plays it. A clip is cut
// by the next cue of its page, so it must end within its row. Lessons share
// some files (the ding-dong, the mouse click): the data-folder generator
// makes each file once, with the one wording every table gives it, fitted to
// the shortest row of every table that plays it, and the tests check the
// files against these rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/program_state.h"

namespace vm {

// One displayed frame of a lesson script: a capture block of 2048 samples at
// 44,100 Hz, whatever rate a clip itself is played at.
inline constexpr double kScriptFrameMs = kBlockPeriodMs;

struct NarrationClip {
    std::string_view fileName;  // below "Sounds/" of the data folder
    std::string_view words;     // what the teacher says; empty for a sound effect
    int32_t firstFrame;         // the shortest script row that plays the clip
    int32_t lastFrame;          // below firstFrame: the script never plays it
    int32_t skippedFrames = 0;  // frames of that row a jump inside it leaves out
};

// Frames the clip may sound (0 for a clip the script never plays).
constexpr int32_t clipFrameCount(const NarrationClip& clip) {
    if (clip.lastFrame < clip.firstFrame) return 0;
    return clip.lastFrame - clip.firstFrame + 1 - clip.skippedFrames;
}

// The longest the clip may last, in milliseconds; 0 for a clip never played.
constexpr double clipTimeLimitMs(const NarrationClip& clip) { return clipFrameCount(clip) * kScriptFrameMs; }

// True for an Ogg Vorbis clip, false for a WAV clip.
constexpr bool isOggClip(const NarrationClip& clip) { return clip.fileName.ends_with(".ogg"); }

// A run of clips the loader decodes in one loading frame: first..last
// (first > last for a frame without any).
struct NarrationBatch {
    int32_t first;
    int32_t last;
};

}  // namespace vm
