// The song engine's tests play through OpenAL Soft's null device: real
// sources and buffers whose state, buffer, gain, position and offset the
// tests read back. Every sound-table entry holds 10 s of silence at a low
// rate (so a started source keeps playing through a test) and the
// accompaniment 60 s at 44,100 Hz (so sample offsets mean what they say).
#pragma once

#include <AL/al.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/program_reset.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "support/al_device.h"

namespace engine_test {

inline constexpr int32_t kAccompanimentFrames = 60 * 44100;

inline bool openEngineSound() {
    // Other tests in the same process delete or replace the tables' names
    // (the loading steps make their own): the names are made again unless
    // those this made are still in the tables and alive.
    static std::array<ALuint, vm::kSoundSourceCount> madeSources{};
    static std::array<ALuint, vm::kSoundTableSize> madeTable{};
    if (madeSources[0] != 0 && vm::soundSources == madeSources && vm::soundTable == madeTable &&
        alIsSource(madeSources[0]) && alIsBuffer(madeTable[1]))
        return true;
    if (!testing_support::openAlDevice()) return false;
    alGenBuffers(vm::kSoundTableSize, vm::soundTable.data());
    alGenSources(vm::kSoundSourceCount, vm::soundSources.data());
    const std::vector<int16_t> silence(10000, 0);
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i)
        alBufferData(vm::soundTable[static_cast<std::size_t>(i)], AL_FORMAT_MONO16, silence.data(),
                     static_cast<ALsizei>(silence.size() * sizeof(int16_t)), 1000);
    const std::vector<int16_t> accompaniment(kAccompanimentFrames, 0);
    alBufferData(vm::soundTable[vm::kAccompanimentSound], AL_FORMAT_MONO16, accompaniment.data(),
                 static_cast<ALsizei>(accompaniment.size() * sizeof(int16_t)), 44100);
    if (alGetError() != AL_NO_ERROR) return false;
    madeSources = vm::soundSources;
    madeTable = vm::soundTable;
    return true;
}

inline ALuint source(int32_t index) { return vm::soundSources[static_cast<std::size_t>(index)]; }
inline ALuint entryBuffer(int32_t entry) { return vm::soundTable[static_cast<std::size_t>(entry)]; }

inline ALint sourceState(ALuint s) {
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state;
}
inline bool playing(ALuint s) { return sourceState(s) == AL_PLAYING; }
inline ALuint attachedBuffer(ALuint s) {
    ALint buffer = 0;
    alGetSourcei(s, AL_BUFFER, &buffer);
    return static_cast<ALuint>(buffer);
}
inline float sourceGain(ALuint s) {
    float gain = 0;
    alGetSourcef(s, AL_GAIN, &gain);
    return gain;
}
inline ALint sampleOffset(ALuint s) {
    ALint offset = 0;
    alGetSourcei(s, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

// A clean song engine with its sources silent and stops thrown.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openEngineSound()) << "no OpenAL device";
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetSharedState();
        vm::resetSongTables();
        for (ALuint s : vm::soundSources) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        alGetError();
        vm::songPlayers = {};
        vm::voiceSources = {};
        vm::voiceSequencer = {};
        vm::exerciseVoices = {};
        vm::soundingVoices = {};
        vm::songTiming.pixelsPerMs = 0.5f;
        vm::resetSongClock();
        vm::takeBlocks = {};
        vm::exercisePoints = {};
    }
    void TearDown() override {
        for (ALuint s : vm::soundSources) alSourceStop(s);
        alGetError();
        vm::setStopHandler(nullptr);
    }
};

// A note of the melody: start and length in ms, a letter ('r' for a rest) and
// a pitch window around its NoteNumber.
struct NoteSpec {
    int32_t startMs;
    int32_t lengthMs;
    char letter = 'c';
    int32_t noteNumber = 27;
    char decoration = ' ';
    int32_t tieState = 0;
};

// Melody notes 0..n-1 as given, and the end entry (a rest) where the last ends.
inline void setMelody(const std::vector<NoteSpec>& notes) {
    const auto n = static_cast<int32_t>(notes.size());
    for (int32_t i = 0; i <= n; ++i) {
        vm::SongNote& note = vm::melodyNotes[static_cast<std::size_t>(i)];
        note = vm::SongNote{};
        if (i < n) {
            const NoteSpec& spec = notes[static_cast<std::size_t>(i)];
            note.startMs = spec.startMs;
            note.lengthMs = spec.lengthMs;
            note.letter = spec.letter;
            note.noteNumber = spec.noteNumber;
            note.decoration = spec.decoration;
            note.tieState = spec.tieState;
            note.freqLow = 100.0 + 10 * i;
            note.freqHigh = 110.0 + 10 * i;
        } else {
            const NoteSpec& last = notes.back();
            note.startMs = last.startMs + last.lengthMs;
            note.lengthMs = 1000;
        }
        note.playedAt = -1;
    }
    vm::melodyNoteCount = n;
}

// Chord entries (start, length, code; code 0 = no symbol) and the end entry.
struct ChordSpec {
    int32_t startMs;
    int32_t lengthMs;
    int32_t code;
    char decoration = ' ';
};
inline void setChords(const std::vector<ChordSpec>& chords) {
    const auto n = static_cast<int32_t>(chords.size());
    for (int32_t i = 0; i <= n; ++i) {
        vm::SongNote& chord = vm::chordNotes[static_cast<std::size_t>(i)];
        chord = vm::SongNote{};
        if (i < n) {
            const ChordSpec& spec = chords[static_cast<std::size_t>(i)];
            chord.startMs = spec.startMs;
            chord.lengthMs = spec.lengthMs;
            chord.chordCode = spec.code;
            chord.chordSymbol = spec.code != 0 ? "X" : "";
            chord.decoration = spec.decoration;
        } else {
            chord.startMs = chords.empty() ? 0 : chords.back().startMs + chords.back().lengthMs;
        }
        chord.playedAt = -1;
    }
    vm::chordNoteCount = n;
}

// The stop a call ends in, 0 when it returns.
template <typename F>
int32_t stopOf(F&& call) {
    try {
        call();
    } catch (const vm::ProgramStopped& stopped) {
        return stopped.stopNumber;
    }
    return 0;
}

}  // namespace engine_test
