// Reference notes in tune from their first moments: a sample is tuned as a
// whole, its attack and its vibrato included, to the note it stands for,
// as the program itself hears it. The sound font's flute starts its notes
// some 15 cents flat and swings around its pitch; the sung syllables' moving
// formants make a consonant's first vowel cycles read sharp. A singer who
// copies such a reference copies the error, and the program judges the copy
// by its own analysis.
#pragma once

#include <vector>

#include "waveforms.h"

namespace vm::datakit {

// The sample's pitch against the note, window by window: the program's own
// analysis (audio_input, windows of 4096 samples, the period carried from
// window to window as the singing engines carry it) for the notes it is
// built for, up to C6; above, an autocorrelation near the note's period.
// Readings an octave off are taken at their octave. Each entry is the
// deviation in cents at the window's centre (kTrackHop samples apart, the
// first at 2048), or NaN where the window has no pitch.
inline constexpr int kTrackHop = 512;
std::vector<double> pitchTrackCents(const Samples& samples, double noteHz);

// Reads the sample at a rate that varies with its pitch track, until every
// stretch of it sounds within a cent or so of the note (a few rounds): where
// it is flat it is read faster, where sharp slower. Its length changes by
// at most the deviations it corrects (under one percent).
void tuneToNote(Samples& samples, double noteHz);

}  // namespace vm::datakit
