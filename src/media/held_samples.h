// The sample table's Ogg sounds (the instruments, the chords, the feedback
// voice and the falling tone: about 10 MB as files, 91 MB decoded) are checked
// at start-up, as before, but their samples are not kept: they are decoded
// from their files into their OpenAL buffers only while the screen in front of
// the user may play them.
// A screen that plays them finds every one of them in its buffer from its
// first frame on, so nothing is decoded, read or allocated while a note is
// due; a screen that leads to such screens has them decoded in the
// background; any other screen lets them go. A screen that plays a few of
// them, which it cannot name before they sound (a narrated lesson, whose
// examples follow the user's choice of voice), has each decoded on the frame
// it is started, and keeps no more than a few megabytes of them. The short
// WAV sounds are loaded once and stay.
#pragma once

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vm {

enum class SampleUse : uint8_t {
    none,   // plays no sample and leads to no screen that does: their buffers are emptied
    ahead,  // plays none itself: what is missing is decoded on a worker and put into its buffer
    plays,  // may play any: all of them in their buffers before its frame
    onCue,  // plays a few: each decoded into its buffer when a source is given it
};

// Start-up: entry index's file (its full path), decoded once whole to check
// it; its buffer stays empty until a screen needs it. Decoding it again later
// stops the program as decoding it at start-up would (the file gone: 4004).
void keepCheckedSample(int32_t index, std::string fullPath);

// Brings the buffers to what a screen of that use needs; the dispatcher calls
// it before every frame of the live screen. A buffer that a source is still
// playing (a note that goes on over a change of screen) is emptied once the
// source has ended.
void holdSamplesFor(SampleUse use);

// A buffer about to go onto a source (media/samples calls it): on a screen of
// use onCue, a kept sample whose buffer is empty is decoded into it now, so
// that it sounds from the call that starts it. Anything else is left alone.
void fillCuedSample(ALuint buffer);

// Whether entry index is kept, and whether its samples are in its buffer.
bool sampleKept(int32_t index);
bool sampleInBuffer(int32_t index);
// The bytes of decoded samples in buffers.
std::size_t decodedSampleBytes();

// The kept samples forgotten, the worker's queue dropped (tests; the buffers
// are left as they are).
void forgetKeptSamples();

}  // namespace vm
