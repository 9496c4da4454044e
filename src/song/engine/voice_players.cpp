/*
 * Chooses a sample for each exercise voice, loads it on the voice's own source and later starts
 * the loaded sources as a group. prepareVoice must come before startPreparedVoices, which starts a
 * voice only if its sounding flag is set. The slots in soundingVoices say which voices to start,
 * while flags and sample words are kept per voice number. stopAllVoices undoes the flags and also
 * resets the voice sequencer, so a caller that wants a sequence to go on must set its state
 * afterwards.
 */
#include "song/engine/voice_players.h"

#include <cmath>

#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/voice_shake.h"

namespace vm {

VoiceSources voiceSources;

namespace {

constexpr int32_t kLowestVoiceNote = 3;    // C2
constexpr int32_t kHighestVoiceNote = 51;  // C6

bool inVoiceRange(int32_t noteNumber) { return noteNumber >= kLowestVoiceNote && noteNumber <= kHighestVoiceNote; }

bool isVoiceNumber(int32_t voiceNumber) { return voiceNumber >= 1 && voiceNumber <= kVoiceCount; }

// Voice 1 maps to kFirstVoiceSource itself. The number is not checked here; callers pass
// 1..kVoiceCount.
ALuint voiceSource(int32_t voiceNumber) {
    return soundSources[static_cast<std::size_t>(kFirstVoiceSource - 1 + voiceNumber)];
}

}  // namespace

int32_t fluteSampleForNote(int32_t noteNumber) {
    if (!inVoiceRange(noteNumber)) stopProgram(noteNumber, 18001);
    // C2 (note 3) gives the first flute entry and C6 (note 51) the one 48 further on.
    return kFirstFluteSound + noteNumber - kLowestVoiceNote;
}

int32_t sinusSampleForNote(int32_t noteNumber) {
    if (!inVoiceRange(noteNumber)) stopProgram(0, 18002);
    return kFirstSineSound + noteNumber - kLowestVoiceNote;
}

int32_t solfegeSampleForNote(bool flat, int32_t noteNumber) {
    if (!inVoiceRange(noteNumber)) stopProgram(0, 18003);
    // The flat flag matters for black keys only; a white key falls through to the ordinary sample
    // of its name.
    if (flat && isBlackKey(noteNumber)) {
        // Des, Es, Ges, As, Bes of each octave from C2 up.
        const int32_t aboveC2 = noteNumber - kLowestVoiceNote;
        // Each octave holds five flat names. Note 18 lies 15 above C2: octave 1, remainder 3,
        // flatIndex 1, so the entry is kFirstMaleFlatSound + 6.
        const int32_t octave = aboveC2 / 12;
        int32_t flatIndex = 0;
        switch (aboveC2 % 12) {
            case 1: flatIndex = 0; break;
            case 3: flatIndex = 1; break;
            case 6: flatIndex = 2; break;
            case 8: flatIndex = 3; break;
            // The one black key left is 10 semitones above C.
            default: flatIndex = 4; break;
        }
        return kFirstMaleFlatSound + 5 * octave + flatIndex;
    }
    return kFirstMaleSound + noteNumber - kLowestVoiceNote;
}

int32_t voiceSampleEntry(const ExerciseVoice& voice) {
    // The range check sits in the sample functions, so a voice without an instrument gets silence
    // whatever its note number.
    const int32_t note = stepToNoteNumber(voice.step);
    switch (voice.instrument) {
        case fluteInstrument:
        case pianoInstrument:
        case violinInstrument:
        case trumpetInstrument:
        case guitarInstrument: return fluteSampleForNote(note);
        case sinusInstrument: return sinusSampleForNote(note);
        case solfegeInstrument: return solfegeSampleForNote(isSpelledFlat(voice), note);
        default: return kSilentSound;
    }
}

// 332 is the centre: x = 380 gives 50 and x = 236 gives -100. In the default rounding mode halves
// go to the even number, so x = 344 (12.5) gives 12. The result is not clamped.
int32_t voicePan(int32_t x) { return static_cast<int32_t>(std::nearbyint((x - 332) / 96.0 * 100.0)); }

void playVoiceSample(int32_t voiceNumber, int32_t voiceCount) {
    if (!isVoiceNumber(voiceNumber)) return;
    ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(voiceNumber)];
    const int32_t entry = voiceSampleEntry(voice);
    // Only the prepared word is set; voiceSourceSample stays as it is until the source is really
    // started.
    voiceSources.voicePreparedSample[static_cast<std::size_t>(voiceNumber)] = entry;
    const ALuint source = voiceSource(voiceNumber);
    stopSource(source);
    setupVoiceSource(source, soundTable[static_cast<std::size_t>(entry)], voice.gain, voicePan(voice.x), voiceCount,
                     voice.sourcePosition);
}

void prepareVoice(int32_t voiceNumber, int32_t voiceCount) {
    if (!isVoiceNumber(voiceNumber)) return;
    int32_t& started = voiceSources.voiceSourceSample[static_cast<std::size_t>(voiceNumber)];
    if (started != 0) {
        stopSource(voiceSource(voiceNumber));
        started = 0;
    }
    // Without this flag startPreparedVoices would pass the voice over.
    exerciseVoices[static_cast<std::size_t>(voiceNumber)].sounding = true;
    playVoiceSample(voiceNumber, voiceCount);
}

void startPreparedVoices(int32_t voiceCount) {
    if (voiceCount < 1 || voiceCount > kVoiceCount) return;
    // The bookkeeping is finished before the first source starts, so the starts follow each other
    // with nothing between them. Marking by voice number also starts a voice once even if two
    // slots name it.
    std::array<bool, kVoiceCount + 1> marked{};
    for (int32_t k = 1; k <= voiceCount; ++k) {
        const int32_t v = soundingVoices[static_cast<std::size_t>(k)].voiceNumber;
        // The flag is read from exerciseVoices, not from the slot, because prepareVoice sets it
        // there.
        if (!isVoiceNumber(v) || !exerciseVoices[static_cast<std::size_t>(v)].sounding) continue;
        voiceSources.voiceSourceSample[static_cast<std::size_t>(v)] =
            voiceSources.voicePreparedSample[static_cast<std::size_t>(v)];
        marked[static_cast<std::size_t>(v)] = true;
    }
    for (int32_t v = 1; v <= kVoiceCount; ++v)
        if (marked[static_cast<std::size_t>(v)]) playSource(voiceSource(v));
}

void stopAllVoices() {
    for (int32_t v = 1; v <= kVoiceCount; ++v) {
        int32_t& started = voiceSources.voiceSourceSample[static_cast<std::size_t>(v)];
        // A source that was prepared but not started has word 0 and needs no stop.
        if (started != 0) {
            stopSource(voiceSource(v));
            started = 0;
        }
        exerciseVoices[static_cast<std::size_t>(v)].highlighted = 0;
    }
    shakePhase = 0;
    // State and countdown are cleared, but the sequencer's stored times and last-voice values
    // survive.
    voiceSequencer.sequencerState = 0;
    voiceSequencer.sequencerCountdown = 0;
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].sounding = false;
}

}  // namespace vm
