// The current song: melody, chord track and ball path, their copies taken right
// after loading, the staging tables that the ABC reader fills, and the song's
// header values. Every player, scorer and renderer reads these tables.
//
// Strings in these tables hold at most 255 characters (shortString).
//
// Song time is counted in units of a 64th of a whole note (a quarter note is 16
// units); milliseconds are units x beatDurationMs / 16 rounded half to even.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vm {

// Indices 0..5010: a song holds at most 5010 notes, the entry at the note count
// being the end entry that marks where the song ends.
inline constexpr int32_t kSongNoteCapacity = 5010;
inline constexpr int32_t kSongTableSize = kSongNoteCapacity + 1;
// Indices 0..20043 of the ball path.
inline constexpr int32_t kBallPathCapacity = 20043;
inline constexpr int32_t kBallPathTableSize = kBallPathCapacity + 1;

// First and last note of the slur or tie that covers a note.
struct ArcLink {
    int32_t first = 0;
    int32_t last = 0;
};

// One note or rest of the melody, or one entry of the chord track.
struct SongNote {
    int32_t playedAt = -1;
    int32_t startMs = 0;
    double startUnits = 0;
    int32_t firstBallPoint = 0;
    int32_t onsetPeakPos = 0;
    int32_t onsetPeakLevel = 0;
    int32_t holdPeakPos = 0;
    int32_t holdPeakLevel = 0;
    int32_t endSongStartTime = 0;
    int32_t barLine = 0;
    int32_t x = 0;
    char letter = 'r';
    int32_t hidden = 0;
    char countSyllable = 'Z';
    int32_t lengthUnits = 0;
    int32_t lengthMs = 0;
    double freqHigh = 0;
    double freqLow = 0;
    int32_t rawStep = 0;
    int32_t noteNumber = 0;
    int32_t spelledStep = 0;
    int32_t ledgerCount = 0;
    int32_t ledgerStep = 0;
    uint8_t transposedDown = 0;
    std::string syllable;
    std::string chordSymbol;
    int32_t chordCode = 0;
    char accidental = ' ';
    char decoration = ' ';
    int32_t arcState = 0;
    int32_t tieState = 0;
    int32_t arcLevel = 0;
    std::array<ArcLink, 2> arcLinks{};
    int32_t beamKind = 0;
    int32_t beamFirst = 0;
    int32_t beamLast = 0;
    int32_t beamTop = 0;
    int32_t tupletSize = 0;
    int32_t tupletPosition = 0;
};

// What the ABC reader fills for one written note; the member initialisers are
// the defaults every staging entry gets before a file is read.
struct LoadedNote {
    int32_t barLine = 0;
    double startUnits = 0;
    int32_t barSpace = 0;
    int32_t x = 0;
    int32_t firstBallPoint = 0;
    int32_t lengthUnits = 16;
    int32_t spelledStep = 24;
    int32_t rawStep = 24;
    int32_t noteNumber = 24;
    double freqHigh = 24.0;
    double freqLow = 24.0;
    char letter = 'r';
    char accidental = ' ';
    char decoration = ' ';
    char countSyllable = 'Z';
    int32_t ledgerCount = 0;
    int32_t ledgerStep = 24;
    std::string chordSymbol;
    int32_t chordCode = 0;
    std::string syllable;
    int32_t arcState = 0;
    std::array<ArcLink, 3> arcLinks{};
    int32_t arcLevel = 0;
    int32_t tieState = 0;
    int32_t beamKind = 0;
    int32_t beamFirst = 0;
    int32_t beamLast = 0;
    int32_t beamTop = 0;
    int32_t tupletSize = 0;
    int32_t tupletPosition = 0;
};

// Kinds of ball-path steps.
enum BallPathKind : int32_t {
    beatStep = 1,
    halfBeatStep = 2,     // "+"
    firstQuarterStep = 3, // "e"
    lastQuarterStep = 4,  // "a"
    tupletSecondStep = 5, // "t"
    tupletThirdStep = 6,  // "l"
};

// One step of the bouncing ball and of the counting clicks.
struct BallPathRecord {
    int32_t noteIndex = 0;
    int32_t kind = 0;
    char countSyllable = ' ';
    int32_t beatNumber = 0;
    uint8_t inTuplet = 0;
    uint8_t attack = 0;
    double positionUnits = 0;
    int32_t timeMs = 0;
    int32_t spanMs = 0;
    int32_t playedAt = -1;
    int32_t x = 0;
    uint8_t barFlag = 0;
    int32_t barSpace = 0;
};

using SongNoteTable = std::array<SongNote, kSongTableSize>;
using LoadedNoteTable = std::array<LoadedNote, kSongTableSize>;
using BallPathTable = std::array<BallPathRecord, kBallPathTableSize>;

// The loaded song stays loose, tables and counts together: the song engine, its
// drawing and every simulated screen read them by name each frame, and a load
// rewrites all of them at once (the *AtLoad copies are what "back to the start" restores).
extern SongNoteTable melodyNotes;
extern SongNoteTable chordNotes;
extern SongNoteTable melodyNotesAtLoad;
extern SongNoteTable chordNotesAtLoad;
extern int32_t melodyNoteCount;
extern int32_t chordNoteCount;

extern LoadedNoteTable loadedMelody;
extern LoadedNoteTable loadedChords;
extern int32_t loadedNoteCount;

extern BallPathTable ballPath;
extern BallPathTable ballPathAtLoad;
extern int32_t ballPathCount;

// Song header values. beatDurationMs, halfBeatMs, markerSpeed, staffNotesX,
// staffHeadX, keyPrefersFlats and pixelsPerMs live with the shared state.
// Stays loose with the tables above: set by the same load, read by the same readers.
extern int32_t songKey;        // key signature 0..14; 0 also while transposed
extern int32_t songKeyAtLoad;
extern int32_t meterNumerator;
extern int32_t meterDenominator;
extern int32_t tempo;          // quarter notes per minute
extern int32_t tempoAtLoad;
extern int32_t pickupLength;   // upbeat in units
extern std::string songTitle;
extern std::string songComposer;
extern std::string songSource;
extern double pitchWindowCents;  // half-width of every note's pitch window
extern int32_t tupletDivisor;    // size of the tuplet being timed
extern SongNote referenceNote;   // the pitch given before singing
extern int32_t viewTimeSpan;     // ms of song time across the song screen

// Song time in units to milliseconds at the current beatDurationMs, rounded half
// to even and held inside the 32-bit range.
int32_t songMs(double units);

// A value rounded half to even and held inside the 32-bit range, so that absurd
// lengths in a song file give absurd times instead of undefined conversions.
int32_t roundToInt32(double value);

// Length in ms of an entry by its tuplet role: outside a tuplet the plain time;
// the first and inner members 2 x ms(L) / n; the last member what remains of
// the tuplet's 2 x ms(L), so that the members add up exactly. The first member
// sets tupletDivisor from its own tuplet size.
int32_t tupletLengthMs(int32_t lengthUnits, int32_t position, int32_t size);

// Positive remainder, for pitch classes of notes that may lie below 0.
inline int32_t positiveMod(int32_t value, int32_t modulus) {
    int32_t r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// The at-load copies: melody and chord track up to their end entries, and the
// ball path, as the song stands once loaded and varied.
void makeAtLoadCopies();

// A black key: pitch classes 1, 4, 6, 9 and 11 above A.
inline bool isBlackKey(int32_t note) {
    switch (positiveMod(note, 12)) {
        case 1: case 4: case 6: case 9: case 11: return true;
        default: return false;
    }
}

// Every table and header value back to its start value (tests start from it).
void resetSongTables();

}  // namespace vm
