/*
 * Renders a melody's MIDI file to a wave and a notes text on first use and takes both from disk
 * afterwards. The loader empties the accompaniment source, makes the missing files, fills the song
 * buffer, then reads the notes into the staging tables. Song timing is set last, because it
 * depends on the tempo and meter of the song whose header was just stored.
 */
#include "exercises/recognition/interval_melody_cache.h"

#include <AL/al.h>

#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/recognition_exercise.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/abc_reader.h"
#include "music/aiff_to_wav.h"
#include "music/midi_render.h"
#include "music/midi_to_abc.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace {

// The rendered sum of both channels is quiet; this brings it to the level of
// the other samples.
constexpr double kRenderGain = 2.8;

}  // namespace

std::string melodyWaveName(const std::string& base) { return base + ".wav"; }
std::string melodyNotesName(const std::string& base) { return base + "ABC-Notes.txt"; }

MelodyLoad loadCachedMelody(const std::string& base, int32_t pickupSteps, MelodyCacheStops stops) {
    using namespace recognition;
    MelodyLoad load;
    stopAccompaniment(stops.sourceStop);
    // OpenAL refuses to change the buffer of a playing source and to refill a buffer still
    // attached to one. So the source is stopped first, detached here, and gets the buffer back
    // only after the wave is loaded.
    alSourcei(source(kAccompanimentSource), AL_BUFFER, 0);
    stopOnAlError(stops.bufferDetach);
    const std::string wave = melodyWaveName(base);
    const std::string notes = melodyNotesName(base);
    const ALuint buffer = soundTable[kAccompanimentSound];
    // A wave left without its notes by an interrupted first render is made
    // again with them.
    load.rendered = !(fileExists(resolvePath(wave)) && fileExists(resolvePath(notes)));
    if (load.rendered) {
        exportWithQuickTime(base + ".mid", base + ".aif", nullptr);
        convertAiffToWavWithGain(base + ".aif", wave, kRenderGain);
    }
    loadWavSound(wave, buffer);
    prepareSource(source(kAccompanimentSource), buffer);
    // Runs only together with the wave's rendering, so the wave and the notes come from the same
    // MIDI file.
    if (load.rendered) convertMidiToAbc(base + ".mid", base + "out.mid", notes, pickupSteps, -1);
    storeSongHeader(readAbcFile(notes, melodyStagingTables(), songHeaderVariables()));
    setSongTimingForTempo(tempo);
    return load;
}

void setSongTimingForTempo(int32_t songTempo) {
    const interval_identification::MelodyTiming t = interval_identification::melodyTiming(songTempo, meterDenominator);
    songTiming.beatDurationMs = t.beatDurationMs;
    songTiming.halfBeatMs = t.halfBeatMs;
    songTiming.markerSpeed = t.markerSpeed;
    songTiming.pixelsPerMs = t.pixelsPerMs;
    viewTimeSpan = t.viewTimeSpan;
}

}  // namespace vm
