// The sound of the four exercise voices: each voice plays its instrument's
// sample for its note on a source of its own (sources 8..11), panned by the
// x of its note head and placed further back the more voices sound together.
// Voices are prepared one by one and then started together, so that the notes
// of a chord begin at once.
#pragma once

#include <array>
#include <cstdint>

#include "music/exercise_voices.h"

namespace vm {

// Per voice 1..4 (entry 0 unused): the sound-table entry prepared on its
// source, and the entry started on it (0: the source is idle).
struct VoiceSources {
    std::array<int32_t, kVoiceCount + 1> voicePreparedSample{};
    std::array<int32_t, kVoiceCount + 1> voiceSourceSample{};
};
extern VoiceSources voiceSources;

// Sample of a note C2..C6 (NoteNumber 3..51) for an instrument; a note outside
// stops the program (18001 with the note as hint, 18002, 18003).
int32_t fluteSampleForNote(int32_t noteNumber);
int32_t sinusSampleForNote(int32_t noteNumber);
// The male voice singing the note's name; a black key written as a flat sings
// the flat name.
int32_t solfegeSampleForNote(bool flat, int32_t noteNumber);

// The sample a voice plays: silence for NoInstrument (and any unknown
// instrument), the flute for the flute and for the instruments that have no
// samples of their own (piano, violin, trumpet, guitar), the sine, or the
// sung note name.
int32_t voiceSampleEntry(const ExerciseVoice& voice);

// Stereo pan in percent of a note head at x: round((x - 332) / 96 x 100).
int32_t voicePan(int32_t x);

// Puts the voice's sample on its source, stopped, with its gain, its pan and
// a depth by voiceCount.
void playVoiceSample(int32_t voiceNumber, int32_t voiceCount);

// Readies voice 1..4 to sound (other numbers do nothing).
void prepareVoice(int32_t voiceNumber, int32_t voiceCount);

// Starts the prepared voices of sounding slots 1..voiceCount (1..4) together.
void startPreparedVoices(int32_t voiceCount);

// Stops every voice, clears the highlights and the shake, and puts the voice
// sequencer to rest.
void stopAllVoices();

}  // namespace vm
