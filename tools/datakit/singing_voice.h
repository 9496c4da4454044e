// A small source-filter singing synthesizer for the male voice samples: a
// band-limited glottal pulse at the exact note frequency feeds formant
// resonators whose targets move from the consonant to the sung vowel; noise
// bands make the bursts and fricatives. The pitch is set by the source alone,
// so every sample sounds at exactly its note from the first voiced moment on.
#pragma once

#include <string_view>

#include "waveforms.h"

namespace vm::datakit {

// syllable: one consonant of D, R, M, F, S, L, T followed by one vowel of
// a, e, i, o ("Do", "Ri", "Le", ...). Throws std::invalid_argument otherwise.
Samples singSyllable(std::string_view syllable, double frequency, double seconds);

}  // namespace vm::datakit
