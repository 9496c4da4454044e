// Renders notes offline with FluidSynth and the General MIDI sound font that
// the program itself uses (TimGM6mb).
#pragma once

#include <span>

#include "waveforms.h"

namespace vm::datakit {

struct ChannelSetup {
    int channel;
    int program;  // General MIDI program, 0-based
    int volume;   // controller 7, 0..127
};

struct MidiNote {
    double start;  // seconds
    double end;    // seconds
    int key;
    int velocity;
    int channel;
};

struct RenderOptions {
    double seconds = 5.0;   // total length; notes still sounding are cut
    bool reverb = false;
    double detuneCents = 0; // applied to every channel through the pitch wheel
};

// Mono mix of the stereo output. Every call starts a fresh synthesizer, so
// the result depends on nothing but its arguments. Throws on a missing
// sound font.
Samples renderNotes(std::span<const ChannelSetup> channels, std::span<const MidiNote> notes,
                    const RenderOptions& options);

}  // namespace vm::datakit
