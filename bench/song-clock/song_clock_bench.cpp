// Cost of one capture block of a sung take, apart from the pitch analysis
// (bench/pitch): the clock step, the block's judgement, the offered attack and
// the melody, chord and click players, on a song of 200 quarter notes with a
// chord every two notes, through OpenAL Soft's null device. A block lasts
// 46.4 ms; this work must be a tiny part of it.
#include <benchmark/benchmark.h>

#include <AL/al.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "support/al_device.h"

// Every allocation of the program's code is counted, so that the benchmarks
// can show that a block allocates nothing. (GCC takes the malloc-backed
// replacement for a mismatch when it inlines it.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int32_t kNotes = 200;
constexpr int32_t kNoteMs = 500;  // quarter notes at 120 beats a minute

void makeSound() {
    static bool made = false;
    if (made) return;
    made = true;
    testing_support::openAlDevice();
    alGenBuffers(vm::kSoundTableSize, vm::soundTable.data());
    alGenSources(vm::kSoundSourceCount, vm::soundSources.data());
    const std::vector<int16_t> silence(4410, 0);
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i)
        alBufferData(vm::soundTable[static_cast<std::size_t>(i)], AL_FORMAT_MONO16, silence.data(),
                     static_cast<ALsizei>(silence.size() * 2), 44100);
    const std::vector<int16_t> accompaniment(120 * 44100, 0);
    alBufferData(vm::soundTable[vm::kAccompanimentSound], AL_FORMAT_MONO16, accompaniment.data(),
                 static_cast<ALsizei>(accompaniment.size() * 2), 44100);
}

// 200 notes C4..B4 going up and down, a chord every two notes, four ball-path
// steps a note (the beat clicks).
void makeSong() {
    vm::resetSongTables();
    for (int32_t i = 0; i <= kNotes; ++i) {
        vm::SongNote& note = vm::melodyNotes[static_cast<std::size_t>(i)];
        note.startMs = i * kNoteMs;
        note.lengthMs = kNoteMs;
        note.letter = i < kNotes ? 'c' : 'r';
        note.noteNumber = 27 + (i % 12);
        note.freqLow = vm::noteFrequencies[static_cast<std::size_t>(note.noteNumber)] * 0.97;
        note.freqHigh = vm::noteFrequencies[static_cast<std::size_t>(note.noteNumber)] * 1.03;
    }
    vm::melodyNoteCount = kNotes;
    for (int32_t k = 0; k <= kNotes / 2; ++k) {
        vm::SongNote& chord = vm::chordNotes[static_cast<std::size_t>(k)];
        chord.startMs = k * 2 * kNoteMs;
        chord.lengthMs = 2 * kNoteMs;
        chord.chordSymbol.assign(k < kNotes / 2 ? 1 : 0, 'C');
        chord.chordCode = 160 + 5 * (k % 12);
    }
    vm::chordNoteCount = kNotes / 2;
    vm::ballPathCount = 4 * kNotes;
    for (int32_t r = 0; r < vm::ballPathCount; ++r) {
        vm::BallPathRecord& record = vm::ballPath[static_cast<std::size_t>(r)];
        record.noteIndex = r / 4;
        record.kind = r % 4 == 0 ? vm::beatStep : r % 4 == 2 ? vm::halfBeatStep : vm::firstQuarterStep;
        record.attack = r % 4 == 0 ? 1 : 0;
        record.timeMs = r * kNoteMs / 4;
    }
}

// The song from its start: stamps cleared, clock and cursors reset.
void restartSong() {
    for (int32_t i = 0; i <= kNotes; ++i) {
        vm::SongNote& note = vm::melodyNotes[static_cast<std::size_t>(i)];
        note.playedAt = -1;
        note.onsetPeakLevel = note.holdPeakLevel = 0;
    }
    for (int32_t k = 0; k <= kNotes / 2; ++k) vm::chordNotes[static_cast<std::size_t>(k)].playedAt = -1;
    for (int32_t r = 0; r < vm::ballPathCount; ++r) vm::ballPath[static_cast<std::size_t>(r)].playedAt = -1;
    vm::resetSongClock();
    vm::takeBlocks.onsetLog = {};
    vm::frameClock.audioClock = 0;
    vm::frameClock.nextClickTime = vm::frameClock.nextMelodyTime = vm::frameClock.nextChordTime = 0;
}

// One block: the clock, what the analysis would have filled in, the
// judgement, the attack, then the players at the block's time. With
// waitForHits, every fourth block misses, so that the song is held and the
// accompaniment paused and played on again and again.
void songBlocks(benchmark::State& state, bool waitForHits) {
    makeSound();
    makeSong();
    vm::songTiming.pixelsPerMs = 0.1f;
    vm::songOptions.songPartVoice = vm::Voice::flute;
    vm::songOptions.playGuitarChords = 1;
    vm::songOptions.beatClicks = vm::ClickMode::quarterbeatClicks;
    vm::songOptions.waitTillHit = waitForHits;
    vm::songOptions.playAccompaniment = true;
    const ALuint accompaniment = vm::soundSources[vm::kAccompanimentSource];
    alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(vm::soundTable[vm::kAccompanimentSound]));
    alSourcePlay(accompaniment);
    restartSong();
    int64_t blocks = 0;
    const int64_t allocationsBefore = allocations;
    for (auto _ : state) {
        if (!vm::advanceSongClock(0) || vm::songClock.currentNoteIndex >= kNotes) {
            state.PauseTiming();
            restartSong();
            state.ResumeTiming();
            vm::advanceSongClock(0);
        }
        const auto b = static_cast<std::size_t>(vm::songClock.takeBlockIndex);
        const vm::SongNote& note = vm::melodyNotes[static_cast<std::size_t>(vm::songClock.currentNoteIndex)];
        const bool miss = waitForHits && b % 4 == 3;
        vm::takeBlocks.blockFrequency[b] = miss ? 0.0 : (note.freqLow + note.freqHigh) / 2;
        vm::takeBlocks.blockPeakLevel[b] = 20000;
        vm::takeBlocks.blockPeakOffset[b] = 1000;
        vm::frameClock.consumedSampleCount += vm::kBlockSamples;
        vm::judgePitchHit();
        vm::recordNoteOnset(vm::songClock.blockSampleBase, 20000, 1000);
        vm::frameClock.audioClock = vm::songPlayhead.songTimeMs;
        vm::playRhythmClicks(vm::frameClock.audioClock, vm::songPlayhead.clickPathCursor);
        vm::playMelodyNotes(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor);
        vm::playChordTrack(vm::frameClock.audioClock, vm::songPlayhead.chordCursor);
        benchmark::DoNotOptimize(vm::frameClock.nextMelodyTime);
        ++blocks;
    }
    state.counters["allocations"] = static_cast<double>(allocations - allocationsBefore);
    state.counters["held"] = vm::songPlayhead.judgedBlockCount;
    state.counters["noteOk"] = vm::exercisePoints[vm::noteOkPoints];
    state.SetItemsProcessed(blocks);
}

void BM_SungBlock(benchmark::State& state) { songBlocks(state, false); }
void BM_WaitTilHitBlock(benchmark::State& state) { songBlocks(state, true); }

// The costliest kind of block: a note, a chord and a click all start in it
// (each stops its source's sound and starts a sample).
void BM_BlockStartingNoteChordAndClick(benchmark::State& state) {
    makeSound();
    makeSong();
    vm::songOptions.songPartVoice = vm::Voice::flute;
    vm::songOptions.playGuitarChords = 1;
    vm::songOptions.beatClicks = vm::ClickMode::beatClicks;
    restartSong();
    const int64_t allocationsBefore = allocations;
    for (auto _ : state) {
        vm::melodyNotes[2].playedAt = vm::chordNotes[1].playedAt = vm::ballPath[8].playedAt = -1;
        vm::songPlayhead.melodyCursor = 2;
        vm::songPlayhead.chordCursor = 1;
        vm::songPlayhead.clickPathCursor = 8;
        vm::frameClock.audioClock = 2 * kNoteMs;
        vm::advanceSongClock(0);
        vm::judgePitchHit();
        vm::recordNoteOnset(vm::songClock.blockSampleBase, 20000, 1000);
        vm::playRhythmClicks(vm::frameClock.audioClock, vm::songPlayhead.clickPathCursor);
        vm::playMelodyNotes(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor);
        vm::playChordTrack(vm::frameClock.audioClock, vm::songPlayhead.chordCursor);
        if (vm::songClock.takeBlockIndex > 6000) vm::songClock.takeBlockIndex = 0;
        benchmark::DoNotOptimize(vm::frameClock.nextMelodyTime);
    }
    state.counters["allocations"] = static_cast<double>(allocations - allocationsBefore);
}

}  // namespace

BENCHMARK(BM_SungBlock);
BENCHMARK(BM_WaitTilHitBlock);
BENCHMARK(BM_BlockStartingNoteChordAndClick);
