#include "platform/midi_synth.h"

#include <fluidsynth.h>

namespace vm {

namespace {
fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;
}  // namespace

bool startMidiRenderer() {
    if (synth) return true;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    settings = new_fluid_settings();
    if (!settings) return false;
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    // The sound font's samples are read when an instrument is first chosen,
    // not all at start-up: most runs render nothing, and a rendering chooses
    // only a few instruments.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    synth = new_fluid_synth(settings);
    if (synth && fluid_synth_sfload(synth, kMidiSoundFontPath, 1) != FLUID_FAILED) return true;
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
    return false;
}

fluid_settings_t* midiRendererSettings() { return settings; }
fluid_synth_t* midiRendererSynth() { return synth; }

}  // namespace vm
