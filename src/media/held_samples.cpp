#include "media/held_samples.h"

#include <AL/al.h>

#include <array>
#include <memory>

#include "core/stop.h"
#include "media/clip_decoder.h"
#include "media/media_tables.h"
#include "media/memory_counters.h"
#include "media/samples.h"
#include "platform/paths.h"

namespace vm {

namespace {

struct KeptSample {
    std::string path;  // empty: not kept
    bool requested = false;  // queued on the worker
    bool inBuffer = false;
    std::size_t decodedBytes = 0;  // in the buffer
};

std::array<KeptSample, kSoundTableSize> keptSamples;
int32_t samplesInBuffers = 0;

// At most this many decoded bytes go into buffers per frame of a screen that
// only leads to the players, so that its frames stay short; the rest follow
// in the next frames.
constexpr std::size_t kAheadBytesPerFrame = 4 * 1024 * 1024;

// A screen that decodes its samples as they are started keeps up to this
// many decoded bytes (some twenty notes), so that a note played again is
// not decoded again; past it, every buffer no source holds is emptied.
constexpr int64_t kCuedBytesKept = 8 * 1024 * 1024;

SampleUse currentUse = SampleUse::none;
// The buffers are as currentUse wants them and nothing is on its way: a
// frame of the same use has nothing to do. Anything that changes what the
// buffers hold outside a frame's hold (a cue decoded, a sample kept) clears it.
bool settled = false;

// One worker for the whole run. Never destroyed: a forked child (a death
// test) has a copy without its thread and must not join it at its exit.
ClipDecoder& sampleDecoder() {
    static ClipDecoder* decoder = new ClipDecoder;
    return *decoder;
}

struct SourceHold {
    ALuint source = 0;
    ALint buffer = 0;
    ALint state = 0;
};

// What each source holds now; an unknown source (before start-up made them)
// holds nothing.
std::array<SourceHold, kSoundSourceCount> sourceHolds() {
    std::array<SourceHold, kSoundSourceCount> holds{};
    for (std::size_t i = 0; i < holds.size(); ++i) {
        holds[i].source = soundSources[i];
        if (holds[i].source == 0 || !alIsSource(holds[i].source)) {
            holds[i].source = 0;
            continue;
        }
        alGetSourcei(holds[i].source, AL_BUFFER, &holds[i].buffer);
        alGetSourcei(holds[i].source, AL_SOURCE_STATE, &holds[i].state);
    }
    drainAlErrors();
    return holds;
}

// Takes buffer off every source that holds it without sounding; false when a
// source is playing it (or holds it paused), which then keeps it.
bool freeBufferFromSources(ALuint buffer, std::array<SourceHold, kSoundSourceCount>& holds) {
    for (SourceHold& hold : holds) {
        if (hold.source == 0 || static_cast<ALuint>(hold.buffer) != buffer) continue;
        if (hold.state == AL_PLAYING || hold.state == AL_PAUSED) return false;
    }
    for (SourceHold& hold : holds) {
        if (hold.source == 0 || static_cast<ALuint>(hold.buffer) != buffer) continue;
        alSourcei(hold.source, AL_BUFFER, 0);
        drainAlErrors();
        hold.buffer = 0;
    }
    return true;
}

ALuint bufferOf(std::size_t index) { return soundTable[index]; }

// The file's bytes; a file that cannot be read stops as at start-up.
CompressedClip readKept(const KeptSample& kept) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!readWholeFile(kept.path, *bytes)) {
        noteResolvedPath(kept.path);
        stopProgram(0, kOggCannotOpen);
    }
    return bytes;
}

void putIntoBuffer(std::size_t index, DecodedClip clip, std::array<SourceHold, kSoundSourceCount>& holds) {
    KeptSample& kept = keptSamples[index];
    kept.requested = false;
    // Checked at start-up, the file decodes the same again unless it changed.
    if (clip.fault != 0) {
        noteResolvedPath(kept.path);
        stopProgram(0, clip.fault);
    }
    freeBufferFromSources(bufferOf(index), holds);
    fillOggBuffer(bufferOf(index), clip.pcm, clip.frequency, clip.format);
    kept.inBuffer = true;
    kept.decodedBytes = clip.pcm.size();
    mediaMemory.samplesDecoded += static_cast<int64_t>(kept.decodedBytes);
    ++samplesInBuffers;
}

void emptyBuffer(std::size_t index) {
    KeptSample& kept = keptSamples[index];
    // A buffer without samples: OpenAL lets its memory go.
    alBufferData(bufferOf(index), AL_FORMAT_MONO16, nullptr, 0, 44100);
    drainAlErrors();
    mediaMemory.samplesDecoded -= static_cast<int64_t>(kept.decodedBytes);
    kept.inBuffer = false;
    kept.decodedBytes = 0;
    --samplesInBuffers;
}

// A kept sample whose buffer is gone (the table deleted, as a test does)
// waits for nothing.
bool waitsForBuffer(const KeptSample& kept, std::size_t index) {
    return !kept.path.empty() && !kept.inBuffer && alIsBuffer(bufferOf(index));
}

// Every kept sample is in its buffer (none waits for a table made later).
bool allKeptInBuffers() {
    for (const KeptSample& kept : keptSamples)
        if (!kept.path.empty() && !kept.inBuffer) return false;
    return true;
}

// Every missing sample goes to the worker, which works from the first on,
// while this thread decodes from the last backwards what the worker has not
// begun: the two meet in the middle.
bool holdAll() {
    bool missing = false;
    for (std::size_t i = 0; i < keptSamples.size(); ++i) {
        KeptSample& kept = keptSamples[i];
        if (!waitsForBuffer(kept, i)) continue;
        missing = true;
        if (!kept.requested) {
            sampleDecoder().request(static_cast<int32_t>(i), readKept(kept));
            kept.requested = true;
        }
    }
    if (!missing) return allKeptInBuffers();
    auto holds = sourceHolds();
    for (std::size_t i = keptSamples.size(); i-- > 0;) {
        KeptSample& kept = keptSamples[i];
        if (!waitsForBuffer(kept, i)) continue;
        // The worker's result when it has one (or waited for while it
        // decodes it), else decoded here.
        const auto key = static_cast<int32_t>(i);
        putIntoBuffer(i, sampleDecoder().take(key, sampleDecoder().ready(key) ? nullptr : readKept(kept)), holds);
    }
    return allKeptInBuffers();
}

bool holdAhead() {
    bool holdsLoaded = false;
    std::array<SourceHold, kSoundSourceCount> holds{};
    std::size_t uploaded = 0;
    for (std::size_t i = 0; i < keptSamples.size(); ++i) {
        KeptSample& kept = keptSamples[i];
        if (!waitsForBuffer(kept, i)) continue;
        if (!kept.requested) {
            sampleDecoder().request(static_cast<int32_t>(i), readKept(kept));
            kept.requested = true;
            continue;
        }
        if (uploaded >= kAheadBytesPerFrame || !sampleDecoder().ready(static_cast<int32_t>(i))) continue;
        if (!holdsLoaded) {
            holds = sourceHolds();
            holdsLoaded = true;
        }
        putIntoBuffer(i, sampleDecoder().take(static_cast<int32_t>(i), nullptr), holds);
        uploaded += kept.decodedBytes;
    }
    return allKeptInBuffers();
}

void dropRequests() {
    bool anyRequested = false;
    for (KeptSample& kept : keptSamples) {
        anyRequested = anyRequested || kept.requested;
        kept.requested = false;
    }
    if (anyRequested) sampleDecoder().clear();
}

// Done once every buffer is empty; a note still sounding keeps its buffer
// until a later frame finds it ended.
bool letGo() {
    dropRequests();
    if (samplesInBuffers == 0) return true;
    auto holds = sourceHolds();
    for (std::size_t i = 0; i < keptSamples.size(); ++i)
        if (keptSamples[i].inBuffer && freeBufferFromSources(bufferOf(i), holds)) emptyBuffer(i);
    return samplesInBuffers == 0;
}

bool onAnySource(ALuint buffer, const std::array<SourceHold, kSoundSourceCount>& holds) {
    for (const SourceHold& hold : holds)
        if (hold.source != 0 && static_cast<ALuint>(hold.buffer) == buffer) return true;
    return false;
}

// What the cues decoded stays while it is small; past that, what no source
// holds (a source may be played again as it stands) goes.
bool trimCued() {
    dropRequests();
    if (mediaMemory.samplesDecoded.load() <= kCuedBytesKept) return true;
    const auto holds = sourceHolds();
    for (std::size_t i = 0; i < keptSamples.size(); ++i)
        if (keptSamples[i].inBuffer && !onAnySource(bufferOf(i), holds)) emptyBuffer(i);
    return mediaMemory.samplesDecoded.load() <= kCuedBytesKept;
}

}  // namespace

void keepCheckedSample(int32_t index, std::string fullPath) {
    if (index < 1 || index >= kSoundTableSize) return;
    keptSamples[static_cast<std::size_t>(index)].path = std::move(fullPath);
    settled = false;
}

void holdSamplesFor(SampleUse use) {
    // Called before every frame: a frame of the screen that settled the
    // buffers finds nothing to do and asks nothing of OpenAL.
    if (use == currentUse && settled) return;
    currentUse = use;
    settled = false;
    switch (use) {
        case SampleUse::plays: settled = holdAll(); break;
        case SampleUse::ahead: settled = holdAhead(); break;
        case SampleUse::none: settled = letGo(); break;
        case SampleUse::onCue: settled = trimCued(); break;
    }
}

void fillCuedSample(ALuint buffer) {
    if (currentUse != SampleUse::onCue || buffer == 0) return;
    for (std::size_t i = 1; i < keptSamples.size(); ++i) {
        if (bufferOf(i) != buffer) continue;
        KeptSample& kept = keptSamples[i];
        if (!waitsForBuffer(kept, i)) return;
        auto holds = sourceHolds();
        putIntoBuffer(i, sampleDecoder().take(static_cast<int32_t>(i), readKept(kept)), holds);
        // What the cues hold is trimmed at the next frame.
        settled = false;
        return;
    }
}

bool sampleKept(int32_t index) {
    return index >= 1 && index < kSoundTableSize && !keptSamples[static_cast<std::size_t>(index)].path.empty();
}

bool sampleInBuffer(int32_t index) {
    return index >= 1 && index < kSoundTableSize && keptSamples[static_cast<std::size_t>(index)].inBuffer;
}

std::size_t decodedSampleBytes() {
    std::size_t bytes = 0;
    for (const KeptSample& kept : keptSamples) bytes += kept.decodedBytes;
    return bytes;
}

void forgetKeptSamples() {
    sampleDecoder().clear();
    currentUse = SampleUse::none;
    settled = false;
    keptSamples = {};
    samplesInBuffers = 0;
    mediaMemory.samplesDecoded = 0;
}

}  // namespace vm
