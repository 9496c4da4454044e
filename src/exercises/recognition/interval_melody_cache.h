// The interval melodies as the program keeps them in the data folder: a
// MIDI file per melody, and beside it the wave rendered from it and the
// notes converted from it, made on first use and read from then on. The
// interval exercise's sample melody and the narrated lesson's song quizzes
// load their melodies through this one routine, each with its own stops.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

// The stops of a caller: the song source does not stop, its buffer does not
// come off.
struct MelodyCacheStops {
    int32_t sourceStop = 0;
    int32_t bufferDetach = 0;
};

// What a load did: whether the wave and notes had to be made first.
struct MelodyLoad {
    bool rendered = false;
};

// The melody of base ("IntervalMelodies/Ascending_7", below the data folder)
// made ready on the accompaniment source: the source is stopped and emptied,
// the wave is loaded into the song buffer and attached, the notes are read
// into the staging tables with the song header, and the song timing (beat,
// half beat, marker speed, pixels per ms, view span) follows the melody's
// tempo. The cache counts only when both the wave and the notes file exist;
// otherwise the MIDI file is rendered and converted again, the notes with
// pickupSteps (the melody's two-digit number) and track -1. What the caller
// copies where, and in which order, stays with the caller.
MelodyLoad loadCachedMelody(const std::string& base, int32_t pickupSteps, MelodyCacheStops stops);

// The song timing (beat, half beat, marker speed, pixels per ms, view span)
// of a tempo, in the song's meter; the tempo itself is the caller's.
void setSongTimingForTempo(int32_t tempo);

// The two files that make the cache.
std::string melodyWaveName(const std::string& base);
std::string melodyNotesName(const std::string& base);

}  // namespace vm
