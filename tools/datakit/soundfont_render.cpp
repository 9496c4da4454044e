#include "soundfont_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "platform/midi_synth.h"

namespace vm::datakit {

namespace {

// The generator renders on several threads, each with a synthesizer of its
// own. Under a heavy load, libfluidsynth now and then failed to read the sound
// font's sample data ("got 0 instead") with the file intact: the loads take
// turns, and a failed load is tried again before the job fails.
std::mutex soundFontLoading;
constexpr int kSoundFontLoadTries = 3;

bool loadSoundFont(fluid_synth_t* synth) {
    const std::lock_guard<std::mutex> turn(soundFontLoading);
    for (int attempt = 0; attempt < kSoundFontLoadTries; ++attempt)
        if (fluid_synth_sfload(synth, kMidiSoundFontPath, 1) != FLUID_FAILED) return true;
    return false;
}

struct Event {
    long long at;  // sample index
    bool on;
    MidiNote note;
};

}  // namespace

Samples renderNotes(std::span<const ChannelSetup> channels, std::span<const MidiNote> notes,
                    const RenderOptions& options) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.reverb.active", options.reverb ? 1 : 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || !loadSoundFont(synth)) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        throw std::runtime_error(std::string("cannot load the sound font ") + kMidiSoundFontPath);
    }
    // Pitch-wheel range 2 semitones: 4096 steps per semitone.
    int bend = 8192 + static_cast<int>(std::lround(options.detuneCents / 100.0 * 4096.0));
    bend = std::clamp(bend, 0, 16383);
    for (const ChannelSetup& c : channels) {
        fluid_synth_program_change(synth, c.channel, c.program);
        fluid_synth_cc(synth, c.channel, 7, c.volume);
        fluid_synth_pitch_bend(synth, c.channel, bend);
    }

    std::vector<Event> events;
    for (const MidiNote& n : notes) {
        events.push_back({std::llround(n.start * kSampleRate), true, n});
        events.push_back({std::llround(n.end * kSampleRate), false, n});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.at != b.at) return a.at < b.at;
        return !a.on && b.on;  // release before a new strike at the same moment
    });

    long long total = std::llround(options.seconds * kSampleRate);
    std::vector<float> left(static_cast<std::size_t>(total)), right(static_cast<std::size_t>(total));
    long long done = 0;
    auto renderTo = [&](long long until) {
        until = std::min(until, total);
        while (done < until) {
            int n = static_cast<int>(std::min<long long>(until - done, 1024));
            fluid_synth_write_float(synth, n, left.data() + done, 0, 1, right.data() + done, 0, 1);
            done += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.at);
        if (e.on)
            fluid_synth_noteon(synth, e.note.channel, e.note.key, e.note.velocity);
        else
            fluid_synth_noteoff(synth, e.note.channel, e.note.key);
    }
    renderTo(total);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    Samples mono(static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
}

}  // namespace vm::datakit
