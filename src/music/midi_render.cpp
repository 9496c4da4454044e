#include "music/midi_render.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/stop.h"
#include "platform/paths.h"
#include "music/aiff_file.h"
#include "music/midi_reader.h"
#include "platform/files.h"
#include "platform/midi_synth.h"

namespace vm {

namespace {

int32_t percentOf(double fraction) { return static_cast<int32_t>(std::trunc(0.5 + fraction * 100.0)); }

constexpr int kBlockFrames = 4096;
constexpr int64_t kMaxRenderFrames = int64_t{kMaxRenderSeconds} * kAiffSampleRate;
// After the last event the player waits until every voice has died away. A
// note that is never switched off would keep it waiting for ever on a
// sustained instrument, so notes still held this long after the end are released.
constexpr int64_t kHeldNoteFrames = int64_t{3} * kAiffSampleRate;

struct PlayerDeleter {
    fluid_synth_t* synth;
    void operator()(fluid_player_t* player) const {
        fluid_player_stop(player);
        delete_fluid_player(player);
        // Leave the shared synthesizer silent for the next render.
        fluid_synth_system_reset(synth);
    }
};
using PlayerHandle = std::unique_ptr<fluid_player_t, PlayerDeleter>;

// The player only counts ticks per quarter note. A time-code division (frames
// per second x ticks per frame) becomes that many ticks per quarter note with
// the quarter note held at one second - 1.001 s for 29.97 frames, which counts
// 30 - so every tick keeps its length. Returns the tempo to hold, 0 when the
// division is already in ticks per quarter note, -1 when it is not a time code.
int32_t timeCodeTempo(std::vector<uint8_t>& midiFile) {
    const int8_t frames = static_cast<int8_t>(midiFile[12]);
    const int ticksPerFrame = midiFile[13];
    if (frames >= 0) return 0;
    const int framesPerSecond = -frames;
    if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 && framesPerSecond != 30) ||
        ticksPerFrame == 0)
        return -1;
    const int division = (framesPerSecond == 29 ? 30 : framesPerSecond) * ticksPerFrame;
    midiFile[12] = static_cast<uint8_t>(division >> 8);
    midiFile[13] = static_cast<uint8_t>(division);
    return framesPerSecond == 29 ? 1001001 : 1000000;
}

}  // namespace

void exportWithQuickTime(const std::string& inputName, const std::string& outputName, RenderProgress progress) {
    fluid_synth_t* synth = midiRendererSynth();
    fluid_settings_t* settings = midiRendererSettings();
    if (!synth || !settings) stopProgram(0, 11782);

    std::optional<std::vector<uint8_t>> midiFile = readWholeFile(resolvePath(inputName));
    if (!midiFile || midiFile->size() < 14 || std::memcmp(midiFile->data(), "MThd", 4) != 0) stopProgram(0, 11781);
    const int32_t heldTempo = timeCodeTempo(*midiFile);
    if (heldTempo < 0) stopProgram(0, 11781);

    // The player must count time in rendered samples, not on the wall clock.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_system_reset(synth);
    PlayerHandle player(new_fluid_player(synth), PlayerDeleter{synth});
    if (!player) stopProgram(0, 11782);
    if (fluid_player_add_mem(player.get(), midiFile->data(), midiFile->size()) != FLUID_OK ||
        (heldTempo > 0 && fluid_player_set_tempo(player.get(), FLUID_PLAYER_TEMPO_EXTERNAL_MIDI, heldTempo) != FLUID_OK) ||
        fluid_player_play(player.get()) != FLUID_OK) {
        player.reset();
        stopProgram(0, 11781);
    }

    std::vector<int16_t> samples;
    int64_t framesAfterEnd = 0;
    int32_t drawnPercent = 0;
    if (progress) progress(0.0);
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        const std::size_t start = samples.size();
        if (static_cast<int64_t>(start / 2) >= kMaxRenderFrames) {
            player.reset();
            stopProgram(0, 11780);
        }
        samples.resize(start + 2 * kBlockFrames);
        int16_t* block = samples.data() + start;
        if (fluid_synth_write_s16(synth, kBlockFrames, block, 0, 2, block, 1, 2) != FLUID_OK) {
            player.reset();
            stopProgram(0, 11780);
        }
        const int totalTicks = fluid_player_get_total_ticks(player.get());
        if (fluid_player_get_current_tick(player.get()) >= totalTicks) {
            framesAfterEnd += kBlockFrames;
            if (framesAfterEnd >= kHeldNoteFrames && framesAfterEnd < kHeldNoteFrames + kBlockFrames)
                fluid_synth_all_notes_off(synth, -1);
        }
        if (progress && totalTicks > 0) {
            double fraction = static_cast<double>(fluid_player_get_current_tick(player.get())) / totalTicks;
            if (fraction > 1.0) fraction = 1.0;
            if (percentOf(fraction) != drawnPercent) {
                drawnPercent = percentOf(fraction);
                progress(fraction);
            }
        }
    }
    player.reset();
    if (progress) progress(1.0);

    std::vector<uint8_t> aiff = buildAiffFile(samples);
    if (aiff.empty() || !writeFileAtomically(resolvePath(outputName), aiff)) stopProgram(0, 11779);
}

}  // namespace vm
