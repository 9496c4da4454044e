// A sung take of the song in the melody table, for the song-screen pictures
// and the frame benchmark: a voice-like signal (three harmonics, a light
// vibrato, silent in rests, some notes sung off pitch) is written into the
// recorded take and every block goes through the program's own analysis
// (analyseWindow, frequencyToHeight), the song clock and its judgement, and
// the note starts are logged and measured as the melody player would. The
// ball path gets a syllable every eighth, reached as the clock passes it.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "audio_input/block_analysis.h"
#include "audio_input/frequency_height.h"
#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/ball_trail.h"

namespace take_test {

// The sounding frequency of a note from its raw staff step (10 per diatonic
// step, C4 at 180, 5 per half step of an accidental).
inline double noteFrequency(const vm::SongNote& n) {
    constexpr int32_t semitones[7] = {0, 2, 4, 5, 7, 9, 11};
    const int32_t spelled = n.spelledStep;
    const int32_t diatonic = spelled / 10 + 10;
    const int32_t shift = (n.rawStep - spelled) / 5;
    const int32_t semitone = diatonic / 7 * 12 + semitones[diatonic % 7] + shift;
    return 440.0 * std::pow(2.0, (semitone - 57) / 12.0);
}

// Pitch windows of +/- cents around every note; a syllable per note.
inline void prepareSong(double cents) {
    vm::pitchWindowCents = cents;
    for (int32_t k = 0; k < vm::melodyNoteCount; ++k) {
        vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        const double f = noteFrequency(n);
        n.freqHigh = f * std::pow(2.0, cents / 1200);
        n.freqLow = f / std::pow(2.0, cents / 1200);
        n.noteNumber = static_cast<int32_t>(std::lround(12 * std::log2(f / 440.0) + 49));
    }
}

// Syllables every eighth note (kind 1 on the beat, 2 on "+"), each with the
// display offset of its note, bar lines where a note after a bar line starts.
inline void makeBallPath(int32_t eighthMs) {
    const vm::SongNote& end = vm::melodyNotes[static_cast<std::size_t>(vm::melodyNoteCount)];
    int32_t count = 0;
    int32_t note = 0;
    for (int32_t t = 0; t < end.startMs && count < vm::kBallPathCapacity; t += eighthMs, ++count) {
        while (note + 1 < vm::melodyNoteCount && vm::melodyNotes[static_cast<std::size_t>(note + 1)].startMs <= t) ++note;
        vm::BallPathRecord& r = vm::ballPath[static_cast<std::size_t>(count)];
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(note)];
        r = {};
        r.kind = count % 2 == 0 ? vm::beatStep : vm::halfBeatStep;
        r.countSyllable = count % 2 == 0 ? static_cast<char>('1' + (count / 2) % vm::meterNumerator) : '+';
        r.timeMs = t;
        r.spanMs = eighthMs;
        r.noteIndex = note;
        r.x = n.x;
        r.attack = n.startMs == t && n.tieState < 2 ? 1 : 0;
        const bool barStart = count % (2 * vm::meterNumerator) == 0 && count > 0;
        r.barFlag = barStart ? 1 : 0;
        r.barSpace = barStart ? 150 : 0;
    }
    vm::ballPathCount = count;
    for (int32_t k = 0, r = 0; k <= vm::melodyNoteCount; ++k) {
        while (r < count && vm::ballPath[static_cast<std::size_t>(r)].timeMs < vm::melodyNotes[static_cast<std::size_t>(k)].startMs) ++r;
        vm::melodyNotes[static_cast<std::size_t>(k)].firstBallPoint = r;
    }
}

// How far off pitch the singer sings note k, in cents.
using Detune = std::function<double(int32_t)>;

// The signal of the take: the melody from sample 0 as the notes lie.
inline void writeTake(const Detune& detune, int32_t blocks) {
    const int32_t samples = blocks * vm::kBlockSamples;
    double phase = 0;
    int32_t note = 0;
    for (int32_t s = 0; s < samples; ++s) {
        const double ms = s / 44.1;
        while (note + 1 <= vm::melodyNoteCount - 1 &&
               vm::melodyNotes[static_cast<std::size_t>(note + 1)].startMs <= ms) ++note;
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(note)];
        double v = 0;
        const double intoNote = ms - n.startMs;
        if (n.letter != 'r' && note < vm::melodyNoteCount && intoNote < n.lengthMs - 30) {
            const double f = noteFrequency(n) * std::pow(2.0, (detune(note) + 10 * std::sin(ms / 1000 * 2 * M_PI * 5.5)) / 1200);
            phase += 2 * M_PI * f / 44100;
            const double attack = intoNote < 20 ? intoNote / 20 : 1;
            v = 19000 * attack * (0.65 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
        }
        vm::recordingBuffer[static_cast<std::size_t>(vm::kTakeStartPosition + s)] = static_cast<int16_t>(v);
    }
    for (int32_t s = 0; s < vm::kTakeStartPosition; ++s) vm::recordingBuffer[static_cast<std::size_t>(s)] = 0;
}

inline void fillBlock(int32_t b, const vm::PitchReading& reading) {
    const auto u = static_cast<std::size_t>(b);
    vm::TakeBlocks& t = vm::takeBlocks;
    t.blockFrequency[u] = reading.frequency;
    t.blockPitchHeight[u] = reading.hasPitch() ? vm::frequencyToHeight(reading.frequency) : 0.0f;
    int32_t amplitude = static_cast<int32_t>(std::nearbyint(reading.absoluteSum * std::ldexp(1.0, -24)));
    if (amplitude == 0 && reading.frequency > 10) amplitude = 1;
    t.blockAmplitude[u] = amplitude;
    t.blockPeakLevel[u] = reading.level;
    t.blockPeakOffset[u] = reading.peakPosition;
}

// Sings the take block by block up to song time untilMs: the clock, the
// note starts, the analysis, the judgement, the attacks and the syllables
// reached. audioClock is the song time (the song starts at 0).
inline void singUntil(int32_t untilMs, const Detune& detune) {
    const int32_t blocks = static_cast<int32_t>(untilMs / vm::kBlockMs) + 2;
    writeTake(detune, blocks + 2);
    vm::resetSongClock();
    vm::songClock.currentNoteIndex = 0;
    double period = 0;
    int32_t previousTime = -1;
    while (vm::songPlayhead.songTimeMs < untilMs) {
        vm::advanceSongClock(0);
        const int32_t b = vm::songClock.takeBlockIndex;
        const auto u = static_cast<std::size_t>(b);
        vm::frameClock.audioClock = vm::songPlayhead.songTimeMs;
        // The melody player: notes due now start, and a start inside the
        // block is logged.
        while (vm::songPlayhead.melodyCursor < vm::melodyNoteCount) {
            vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(vm::songPlayhead.melodyCursor)];
            const int32_t start = n.startMs + vm::songClock.songStartTime;
            if (start > vm::songPlayhead.songTimeMs) break;
            n.playedAt = start;
            if (start > previousTime && start != vm::songPlayhead.songTimeMs) vm::takeBlocks.onsetLog[u] = start;
            ++vm::songPlayhead.melodyCursor;
        }
        previousTime = vm::songPlayhead.songTimeMs;
        vm::takeBlocks.blockTimeMs[u] = vm::songPlayhead.songTimeMs;
        vm::takeBlocks.blockNoteX[u] = vm::melodyNotes[static_cast<std::size_t>(vm::songClock.currentNoteIndex)].x;
        const vm::PitchReading reading = vm::analyseWindow(vm::kTakeStartPosition + (b - 1) * vm::kBlockSamples, period);
        fillBlock(b, reading);
        if (b > 0 && vm::takeBlocks.onsetLog[u - 1] != 0) {
            double onsetPeriod = 0;
            const int32_t at = static_cast<int32_t>(std::lround(vm::takeBlocks.onsetLog[u - 1] / 1000.0 * 44100));
            const vm::PitchReading onset = vm::analyseWindow(at, onsetPeriod);
            vm::takeBlocks.onsetFrequency[u - 1] = onset.frequency;
            vm::takeBlocks.onsetPitchHeight[u - 1] = onset.hasPitch() ? vm::frequencyToHeight(onset.frequency) : 0.0f;
            // The analysis window shows the newest block again.
            vm::analyseWindow(vm::kTakeStartPosition + (b - 1) * vm::kBlockSamples, period);
        }
        vm::frameClock.consumedSampleCount += vm::kBlockSamples;
        vm::judgePitchHit();
        vm::takeBlocks.replayBlockResult[u] = vm::takeBlocks.blockPitchResult[u];
        if (b > 0) vm::takeBlocks.replayOnsetResult[u - 1] = vm::takeBlocks.onsetPitchResult[u - 1];
        vm::recordNoteOnset(vm::songClock.blockSampleBase, reading.level, reading.peakPosition);
        for (int32_t r = 0; r < vm::ballPathCount; ++r) {
            vm::BallPathRecord& rec = vm::ballPath[static_cast<std::size_t>(r)];
            if (rec.playedAt == -1 && rec.timeMs + vm::songClock.songStartTime <= vm::songPlayhead.songTimeMs)
                rec.playedAt = rec.timeMs + vm::songClock.songStartTime;
        }
    }
    vm::updateBallPosition();
}

}  // namespace take_test
