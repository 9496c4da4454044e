#include "music/transposition.h"

#include <array>
#include <cmath>

#include "core/vocabulary.h"
#include "music/song_options.h"
#include "music/chord_codes.h"
#include "music/exercise_parts.h"
#include "music/key_spelling.h"
#include "music/song_tables.h"

namespace vm {

namespace {

// The note numbers at which the staff scale skips no step: C (3 + 12j) and
// F (8 + 12j), where two natural notes lie a half step apart.
int32_t stepOffsetOf(int32_t n) {
    if (n < 0) return 3;
    int32_t k = 4;
    k += n >= 3 ? (n - 3) / 12 + 1 : 0;
    k += n >= 8 ? (n - 8) / 12 + 1 : 0;
    return k;
}

// A transposed pitch outside the program's note range comes back by octaves.
int32_t foldIntoNoteRange(int32_t n) {
    if (n < 0) n += 12 * ((-n + 11) / 12);
    if (n > kNoteCount - 1) n -= 12 * ((n - (kNoteCount - 1) + 11) / 12);
    return n;
}

}  // namespace

int32_t noteNumberToStep(int32_t n) { return 5 * (n + stepOffsetOf(n)); }

int32_t stepToNoteNumber(int32_t s) {
    int32_t d = s / 5;
    if (d < 0) return d;
    static constexpr std::array<std::array<int32_t, 2>, 19> kBands{{
        {126, 22}, {120, 21}, {112, 20}, {106, 19}, {98, 18}, {92, 17}, {84, 16},
        {78, 15},  {70, 14},  {64, 13},  {56, 12},  {50, 11}, {42, 10}, {36, 9},
        {28, 8},   {22, 7},   {14, 6},   {8, 5},    {0, 4},
    }};
    for (const auto& band : kBands)
        if (d >= band[0]) return d - band[1];
    return d;
}

void setLedgerLines(int32_t spelledStep, int32_t& ledgerCount, int32_t& ledgerStep) {
    ledgerCount = 0;
    if (spelledStep == 180) {
        ledgerCount = 1;
        ledgerStep = 160;
    } else if (spelledStep >= 300) {
        ledgerStep = 280;
        ledgerCount = spelledStep < 320 ? 1 : 2;
    } else if (spelledStep <= 40) {
        ledgerCount = 2;
        ledgerStep = 20;
    } else if (spelledStep <= 60) {
        ledgerCount = 1;
        ledgerStep = 40;
    }
}

void placeNoteOnStaff(int32_t i, int32_t r) {
    SongNote& note = melodyNotes[i];
    if (r % 2 != 0) {
        if (songPlayhead.keyPrefersFlats) {
            note.spelledStep = r + 5;
            note.accidental = '_';
        } else {
            note.spelledStep = r - 5;
            note.accidental = '^';
        }
    } else {
        note.spelledStep = r;
        note.accidental = ' ';
    }
    setLedgerLines(note.spelledStep, note.ledgerCount, note.ledgerStep);
}

void solfegeSyllable(bool useFlats, int32_t n, std::string& text) {
    static constexpr std::array<const char*, 12> kFlat{"Do", "Ra", "Re", "Me", "Mi", "Fa",
                                                       "Se", "So", "Le", "La", "Te", "Ti"};
    static constexpr std::array<const char*, 12> kSharp{"Do", "Di", "Re", "Ri", "Mi", "Fa",
                                                        "Fi", "So", "Si", "La", "Li", "Ti"};
    int32_t pitchClass = (n + 9) % 12;
    if (pitchClass < 0) return;
    text = useFlats ? kFlat[pitchClass] : kSharp[pitchClass];
}

void setPitchWindow(int32_t i) {
    SongNote& note = melodyNotes[i];
    if (note.noteNumber < 3 || note.noteNumber > 62) return;
    double f = noteFrequencies[note.noteNumber];
    double w = std::pow(2.0, pitchWindowCents / 1200.0);
    note.freqHigh = f * w;
    note.freqLow = f / w;
}

void widenSlurWindow(int32_t i) {
    SongNote& note = melodyNotes[i];
    if ((note.arcState != 1 && note.arcState != 2) || i + 1 >= kSongTableSize) return;
    const SongNote& next = melodyNotes[i + 1];
    if (note.noteNumber > next.noteNumber) note.freqLow = next.freqLow;
    else note.freqHigh = next.freqHigh;
}

void transposeSong() {
    auto restorePitches = [] {
        for (int32_t i = 0; i <= melodyNoteCount; ++i) {
            SongNote& note = melodyNotes[i];
            const SongNote& loaded = melodyNotesAtLoad[i];
            note.letter = loaded.letter;
            note.rawStep = loaded.rawStep;
            note.noteNumber = loaded.noteNumber;
            note.spelledStep = loaded.spelledStep;
            note.ledgerCount = loaded.ledgerCount;
            note.ledgerStep = loaded.ledgerStep;
            note.accidental = loaded.accidental;
            // Syllables of transposed solfege exercises go back too, so that a
            // song set back to 0 sings its own syllables again.
            note.syllable = loaded.syllable;
        }
    };
    restorePitches();
    int32_t t = songOptions.transposition;
    songPlayhead.keyPrefersFlats = songKey == 0 ? t < 0 : keyUsesFlats(songKey);
    if (t != 0) {
        songKey = 0;
        bool syllables = exerciseTypeHasSyllables(songPlayhead.exerciseType);
        for (int32_t i = 0; i <= melodyNoteCount; ++i) {
            SongNote& note = melodyNotes[i];
            if (note.letter == 'r') continue;
            note.noteNumber = foldIntoNoteRange(melodyNotesAtLoad[i].noteNumber + t);
            note.rawStep = noteNumberToStep(note.noteNumber);
            placeNoteOnStaff(i, note.rawStep);
            setPitchWindow(i);
            if (syllables) solfegeSyllable(songPlayhead.keyPrefersFlats, note.noteNumber, note.syllable);
        }
    } else {
        songKey = songKeyAtLoad;
        restorePitches();
        for (int32_t i = 0; i <= melodyNoteCount; ++i) setPitchWindow(i);
    }
    for (int32_t i = 0; i <= melodyNoteCount; ++i) widenSlurWindow(i);

    int32_t s = t < 0 ? t + 12 : t;
    for (int32_t k = 0; k <= chordNoteCount; ++k) {
        SongNote& chord = chordNotes[k];
        const SongNote& loaded = chordNotesAtLoad[k];
        if (chord.chordCode != 0) {
            chord.chordCode = positiveMod(loaded.chordCode - kBasicChordBase + 5 * s, 60) + kBasicChordBase;
            chord.chordSymbol = songPlayhead.keyPrefersFlats ? chordCodeToFlatName(chord.chordCode) : chordCodeToName(chord.chordCode);
        } else {
            chord.chordSymbol = loaded.chordSymbol;
            chord.chordCode = loaded.chordCode;
        }
    }
}

void rescaleSongTempo() {
    for (int32_t i = 0; i <= melodyNoteCount; ++i) {
        SongNote& note = melodyNotes[i];
        const SongNote& loaded = melodyNotesAtLoad[i];
        note.startMs = loaded.startMs;
        note.lengthMs = loaded.lengthMs;
        note.startUnits = loaded.startUnits;
        note.startMs = songMs(note.startUnits);
        note.lengthMs = tupletLengthMs(note.lengthUnits, note.tupletPosition, note.tupletSize);
    }
    for (int32_t k = 0; k <= chordNoteCount; ++k) {
        SongNote& chord = chordNotes[k];
        chord = chordNotesAtLoad[k];
        chord.startMs = songMs(chord.startUnits);
        chord.lengthMs = tupletLengthMs(chord.lengthUnits, chord.tupletPosition, chord.tupletSize);
    }
    chordNotes[chordNoteCount].startUnits = melodyNotes[melodyNoteCount].startUnits;
    chordNotes[chordNoteCount].startMs = melodyNotes[melodyNoteCount].startMs;
    if (chordNoteCount > 0) chordNotes[chordNoteCount - 1].lengthMs = 999999;
    for (int32_t r = 0; r < ballPathCount; ++r) {
        ballPath[r] = ballPathAtLoad[r];
        ballPath[r].timeMs = songMs(ballPath[r].positionUnits);
        if (r > 0) ballPath[r - 1].spanMs = ballPath[r].timeMs - ballPath[r - 1].timeMs;
    }
}

}  // namespace vm
