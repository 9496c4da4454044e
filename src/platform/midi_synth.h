// The MIDI renderer that stands in for the platform's media library: a
// FluidSynth synthesizer with the TimGM6mb General MIDI sound font, created
// once at start-up. Its presence is what the start-up test asks about.
#pragma once

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace vm {

inline constexpr const char* kMidiSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Creates the renderer (44100 Hz, no audio driver) and loads the sound font;
// false when any of that fails. Safe to call again once it succeeded.
bool startMidiRenderer();

fluid_settings_t* midiRendererSettings();
fluid_synth_t* midiRendererSynth();

}  // namespace vm
