// The spoken clips of the narrated lessons (narration.cpp).
#pragma once

#include <string>
#include <vector>

#include "datakit.h"
#include "lessons/narration_clips.h"
#include "waveforms.h"

namespace vm::datakit {

// The teacher says the words within limitSeconds (none when 0), at his
// natural pace or as little faster as it takes. Throws when even the fastest
// pace does not fit.
Samples fittedSpeech(const std::string& words, double limitSeconds, const std::string& clipName);

// The sound of one clip of a narration table, fitted to its script row.
Samples narrationClipSound(const NarrationClip& clip);

// Every narration file of lesson 1.
std::vector<Job> narrationJobs();

}  // namespace vm::datakit
