#include "music/song_tables.h"

#include <cmath>
#include <limits>

#include "music/song_options.h"

namespace vm {

SongNoteTable melodyNotes;
SongNoteTable chordNotes;
SongNoteTable melodyNotesAtLoad;
SongNoteTable chordNotesAtLoad;
int32_t melodyNoteCount = 0;
int32_t chordNoteCount = 0;

LoadedNoteTable loadedMelody;
LoadedNoteTable loadedChords;
int32_t loadedNoteCount = 0;

BallPathTable ballPath;
BallPathTable ballPathAtLoad;
int32_t ballPathCount = 0;

int32_t songKey = 0;
int32_t songKeyAtLoad = 0;
int32_t meterNumerator = 4;
int32_t meterDenominator = 4;
int32_t tempo = 0;
int32_t tempoAtLoad = 0;
int32_t pickupLength = 0;
std::string songTitle;
std::string songComposer;
std::string songSource;
double pitchWindowCents = 50;
int32_t tupletDivisor = 0;
SongNote referenceNote;
int32_t viewTimeSpan = 0;

int32_t roundToInt32(double value) {
    double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();  // also NaN
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int32_t songMs(double units) { return roundToInt32(songTiming.beatDurationMs * units / 16.0); }

int32_t tupletLengthMs(int32_t lengthUnits, int32_t position, int32_t size) {
    int32_t plain = songMs(lengthUnits);
    if (position == 1) tupletDivisor = size;
    if (position == 0 || tupletDivisor < 1) return plain;
    double whole = 2.0 * plain;
    int32_t share = roundToInt32(whole / tupletDivisor);
    if (position == 3) return roundToInt32(whole - static_cast<double>(tupletDivisor - 1) * share);
    return share;
}

void makeAtLoadCopies() {
    for (int32_t i = 0; i <= melodyNoteCount; ++i) melodyNotesAtLoad[i] = melodyNotes[i];
    for (int32_t k = 0; k <= chordNoteCount; ++k) chordNotesAtLoad[k] = chordNotes[k];
    for (int32_t r = 0; r < ballPathCount; ++r) ballPathAtLoad[r] = ballPath[r];
}

void resetSongTables() {
    melodyNotes.fill(SongNote{});
    chordNotes.fill(SongNote{});
    melodyNotesAtLoad.fill(SongNote{});
    chordNotesAtLoad.fill(SongNote{});
    loadedMelody.fill(LoadedNote{});
    loadedChords.fill(LoadedNote{});
    ballPath.fill(BallPathRecord{});
    ballPathAtLoad.fill(BallPathRecord{});
    melodyNoteCount = chordNoteCount = loadedNoteCount = ballPathCount = 0;
    songKey = songKeyAtLoad = 0;
    meterNumerator = meterDenominator = 4;
    tempo = tempoAtLoad = 0;
    pickupLength = 0;
    songTitle.clear();
    songComposer.clear();
    songSource.clear();
    pitchWindowCents = 50;
    tupletDivisor = 0;
    referenceNote = SongNote{};
    viewTimeSpan = 0;
}

}  // namespace vm
