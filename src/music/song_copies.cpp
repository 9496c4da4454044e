#include "music/song_copies.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "music/abc_reader.h"
#include "music/chord_codes.h"
#include "music/exercise_parts.h"
#include "music/key_spelling.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "core/utilities.h"

namespace vm {

namespace {

enum Tessitura : int32_t { lowVoice = 1, mediumVoice = 2 };

constexpr std::array<const char*, 12> kSharpNoteNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                      "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<const char*, 12> kFlatNoteNames{"C",  "Db", "D",  "Eb", "E",  "F",
                                                     "Gb", "G",  "Ab", "A",  "Bb", "B"};

bool inMelodyTable(int32_t index) { return index >= 0 && index < kSongTableSize; }

// Syllables and names of a black key follow how it is written: a flat sign, or
// no sign on a black key that the flat key signature makes.
bool writtenAsFlat(const SongNote& note) {
    if (note.accidental == '_') return true;
    return note.accidental == ' ' && note.rawStep % 2 != 0 && songPlayhead.keyPrefersFlats;
}

void setSolfegeFromSpelling(SongNote& note) {
    if (exerciseTypeHasSyllables(songPlayhead.exerciseType)) solfegeSyllable(writtenAsFlat(note), note.noteNumber, note.syllable);
}

// The counting state that walks a re-timed part step by step: beat, "e", "+",
// "a", next beat.
struct CountState {
    int32_t kind;
    int32_t beatNumber;
    char text() const {
        switch (kind) {
            case beatStep: return static_cast<char>('1' + beatNumber);
            case halfBeatStep: return '+';
            case firstQuarterStep: return 'e';
            case lastQuarterStep: return 'a';
            default: return ' ';
        }
    }
    void advance() {
        switch (kind) {
            case beatStep: kind = firstQuarterStep; break;
            case firstQuarterStep: kind = halfBeatStep; break;
            case halfBeatStep: kind = lastQuarterStep; break;
            default:
                kind = beatStep;
                beatNumber = meterNumerator > 0 ? (beatNumber + 1) % meterNumerator : 0;
                break;
        }
    }
};

bool isPlainPart(int32_t f, int32_t l) {
    for (int32_t k = f; k <= l; ++k) {
        for (const SongNote* note : {&melodyNotes[k], &chordNotes[k]}) {
            if (note->tupletPosition != 0 || note->beamKind != 0 || note->arcState != 0 || note->tieState != 0)
                return false;
        }
    }
    return true;
}

// Shuffles the notes f..l of a plain part and lays them out again on the part's
// unchanged rhythm grid: start times, bar spacing and ball-path records follow
// the new order.
void shufflePart(int32_t f, int32_t l) {
    const int32_t b0 = melodyNotes[f].firstBallPoint;
    if (b0 < 0 || b0 >= ballPathCount) return;
    const SongNote keptNote = melodyNotes[f];
    const BallPathRecord keptRecord = ballPath[b0];

    std::vector<std::pair<SongNote, int32_t>> pool;
    for (int32_t k = f; k <= l; ++k) {
        pool.emplace_back(melodyNotes[k], melodyNotes[k + 1].firstBallPoint - melodyNotes[k].firstBallPoint);
    }
    // The bar line before the part stays in front of the part's first slot.
    pool.front().first.barLine = 0;
    std::vector<int32_t> recordCounts;
    for (int32_t k = 0; k <= l - f; ++k) {
        int32_t j = randomBelow(static_cast<int32_t>(pool.size()));
        melodyNotes[f + k] = pool[j].first;
        recordCounts.push_back(pool[j].second);
        pool.erase(pool.begin() + j);
    }

    SongNote& head = melodyNotes[f];
    head.barLine = keptNote.barLine;
    head.startUnits = keptNote.startUnits;
    head.startMs = songMs(head.startUnits);
    head.firstBallPoint = b0;
    head.countSyllable = keptNote.countSyllable;
    head.x = keptNote.x;
    BallPathRecord& first = ballPath[b0];
    first.noteIndex = keptRecord.noteIndex;
    first.barSpace = keptRecord.barSpace;
    first.kind = keptRecord.kind;
    first.countSyllable = keptRecord.countSyllable;
    first.positionUnits = keptRecord.positionUnits;
    first.beatNumber = keptRecord.beatNumber;

    const int32_t beat = static_cast<int32_t>(std::nearbyint(64.0 / meterDenominator));
    const double step = std::nearbyint(16.0 / meterDenominator);
    CountState state{keptRecord.kind, keptRecord.beatNumber};
    if (state.kind != beatStep && beat > 0 && meterNumerator > 0) {
        // Off a beat the record carries no beat number: take the beat it lies in.
        int64_t inSong = static_cast<int64_t>(std::floor(pickupLength + keptRecord.positionUnits));
        state.beatNumber = static_cast<int32_t>((inSong / beat) % meterNumerator);
    }
    double position = keptRecord.positionUnits;
    int32_t runningX = keptNote.x;
    int32_t record = b0;
    for (int32_t k = 0; k <= l - f; ++k) {
        const int32_t m = f + k;
        SongNote& note = melodyNotes[m];
        if (k > 0) {
            const SongNote& previous = melodyNotes[m - 1];
            note.startUnits = previous.startUnits + previous.lengthUnits;
            note.startMs = songMs(note.startUnits);
            if (note.barLine != 0) runningX += kBarLineSpacing;
            note.x = runningX;
            note.firstBallPoint = record;
        }
        for (int32_t j = 0; j < recordCounts[k] && record < ballPathCount; ++j) {
            if (state.kind < beatStep || state.kind > lastQuarterStep) stopProgram(0, j == 0 ? 7270 : 7271);
            BallPathRecord& r = ballPath[record];
            r.noteIndex = m;
            r.attack = j == 0 ? 1 : 0;
            r.barFlag = j == 0 && note.barLine != 0 ? 1 : 0;
            r.barSpace = r.barFlag ? (k == 0 ? keptRecord.barSpace : kBarLineSpacing) : 0;
            r.x = note.x;
            r.inTuplet = 0;
            r.kind = state.kind;
            r.countSyllable = state.text();
            if (state.kind == beatStep) r.beatNumber = state.beatNumber;
            r.positionUnits = position;
            r.timeMs = songMs(position);
            if (record > 0) ballPath[record - 1].spanMs = r.timeMs - ballPath[record - 1].timeMs;
            if (j == 0 && k > 0) note.countSyllable = r.countSyllable;
            ++record;
            position += step;
            state.advance();
        }
    }
}

void repitchPart(const ExercisePart& part) {
    int32_t shift = session.currentUserTessitura == lowVoice ? 24 : session.currentUserTessitura == mediumVoice ? 12 : 0;
    const int32_t low = part.lowNote - shift;
    const int32_t high = part.highNote - shift;
    auto draw = [&] {
        int32_t r = randomBelow(high - low + 1) + low;
        if (part.playMode == whiteKeysMode && isBlackKey(r)) r = r < high ? r + 1 : r - 1;
        return r;
    };
    for (int32_t m = part.firstNote; m <= part.lastNote; ++m) {
        int32_t r = draw();
        if (m > 0 && low != high)
            for (int32_t attempt = 0; attempt < 3; ++attempt)
                if (r == melodyNotes[m - 1].noteNumber) r = draw();
        SongNote& note = melodyNotes[m];
        note.noteNumber = r;
        note.rawStep = noteNumberToStep(r);
        placeNoteOnStaff(m, note.rawStep);
        setPitchWindow(m);
        setSolfegeFromSpelling(note);
        if (melodyNoteCount == chordNoteCount) nameVoiceNote(m);
    }
}

// The shift of a part's transposition code for one note; false when the code
// moves nothing ("n" and the "R" forms).
bool transpositionShift(int32_t code, int32_t& shift) {
    if (code == 1) {
        shift = 0;
        return true;
    }
    if (code < 2 || code > 37) return false;
    switch (code % 3) {
        case 2: shift = (code + 1) / 3; break;
        case 0: shift = -(code / 3); break;
        default: {
            int32_t k = (code - 1) / 3;
            shift = randomBelow(2) == 0 ? k : -k;
            break;
        }
    }
    return true;
}

// The last sounding note among l down to f + 1 (36, A4, when there is none).
int32_t partReferenceNote(int32_t f, int32_t l) {
    int32_t v = 0;
    int32_t k = l;
    do {
        if (inMelodyTable(k) && melodyNotes[k].letter != 'r') v = melodyNotes[k].noteNumber;
        --k;
        if (k <= f - 1) v = 999;
    } while (v == 0);
    return v == 999 ? 36 : v;
}

}  // namespace

void copyLoadedNotes() {
    melodyNoteCount = loadedNoteCount;
    songTiming.beatDurationMs = 60.0 / tempo * 1000.0;
    songTiming.halfBeatMs = songTiming.beatDurationMs / 2.0;
    songTiming.markerSpeed = 30.0 / songTiming.halfBeatMs * (meterDenominator / 4.0);
    songKeyAtLoad = songKey;
    tempoAtLoad = tempo;
    for (int32_t i = 0; i <= melodyNoteCount; ++i) {
        const LoadedNote& source = loadedMelody[i];
        SongNote& note = melodyNotes[i];
        note.hidden = 0;
        note.playedAt = -1;
        note.startUnits = source.startUnits;
        note.startMs = songMs(source.startUnits);
        note.firstBallPoint = source.firstBallPoint;
        note.countSyllable = source.countSyllable;
        note.letter = source.letter;
        note.lengthUnits = source.lengthUnits;
        note.spelledStep = source.spelledStep;
        note.rawStep = source.rawStep;
        note.noteNumber = source.noteNumber;
        note.freqHigh = source.freqHigh;
        note.freqLow = source.freqLow;
        note.ledgerCount = source.ledgerCount;
        note.ledgerStep = source.ledgerStep;
        note.syllable = source.syllable;
        note.chordSymbol = source.chordSymbol;
        note.chordCode = source.chordCode;
        note.barLine = source.barLine;
        note.x = source.x;
        note.accidental = source.accidental;
        note.decoration = source.decoration;
        note.arcState = source.arcState;
        note.arcLevel = source.arcLevel;
        note.arcLinks = {source.arcLinks[0], source.arcLinks[1]};
        note.tieState = source.tieState;
        note.beamKind = source.beamKind;
        note.beamFirst = source.beamFirst;
        note.beamLast = source.beamLast;
        note.beamTop = source.beamTop;
        note.tupletPosition = source.tupletPosition;
        note.tupletSize = source.tupletSize;
        note.lengthMs = tupletLengthMs(source.lengthUnits, source.tupletPosition, source.tupletSize);
        note.transposedDown = 0;
        note.onsetPeakPos = note.onsetPeakLevel = 0;
        note.holdPeakPos = note.holdPeakLevel = 0;
        note.endSongStartTime = 0;
    }
    for (int32_t i = 0; i <= melodyNoteCount; ++i) setPitchWindow(i);
    for (int32_t i = 0; i <= melodyNoteCount; ++i) widenSlurWindow(i);
    songTiming.staffNotesX = staffNotesXForKey(songKey);
    songTiming.staffHeadX = songTiming.staffNotesX - 60;
    // Re-pitched notes of the part passes are spelled in this song's key.
    songPlayhead.keyPrefersFlats = keyUsesFlats(songKey);
}

void copyLoadedChords() {
    for (int32_t k = 0; k <= chordNoteCount; ++k) {
        const LoadedNote& source = loadedChords[k];
        SongNote& chord = chordNotes[k];
        chord = SongNote{};
        if (k > 0) {
            const SongNote& previous = chordNotes[k - 1];
            chord.startMs = roundToInt32(static_cast<double>(previous.startMs) + previous.lengthMs);
            chord.startUnits = source.startUnits;
        }
        chord.lengthUnits = source.lengthUnits;
        chord.lengthMs = tupletLengthMs(source.lengthUnits, source.tupletPosition, source.tupletSize);
        chord.chordSymbol = source.chordSymbol;
        chord.chordCode = source.chordCode;
        chord.decoration = source.decoration;
        chord.x = source.x;
        chord.tupletPosition = source.tupletPosition;
        chord.tupletSize = source.tupletSize;
    }
    chordNotes[chordNoteCount].startUnits = melodyNotes[melodyNoteCount].startUnits;
    chordNotes[chordNoteCount].startMs = melodyNotes[melodyNoteCount].startMs;
    if (chordNoteCount > 0) chordNotes[chordNoteCount - 1].lengthMs = 999999;

    for (int32_t r = 0; r < ballPathCount; ++r) {
        ballPath[r].playedAt = -1;
        ballPath[r].timeMs = songMs(ballPath[r].positionUnits);
        if (r > 0) ballPath[r - 1].spanMs = ballPath[r].timeMs - ballPath[r - 1].timeMs;
    }
    for (int32_t r = ballPathCount; r < kBallPathTableSize; ++r) ballPath[r].playedAt = -1;
}

void transposeVoice(int32_t m, int32_t halfSteps) {
    SongNote& note = melodyNotes[m];
    if (note.letter == 'r' || m < 1) return;
    int32_t n = melodyNotes[m - 1].noteNumber + halfSteps;
    note.noteNumber = n < 0 ? 0 : n;
    note.rawStep = noteNumberToStep(note.noteNumber);
    placeNoteOnStaff(m, note.rawStep);
    setPitchWindow(m);
    setSolfegeFromSpelling(note);
    note.transposedDown = halfSteps < 0 ? 1 : 0;
}

void nameVoiceNote(int32_t m) {
    const SongNote& note = melodyNotes[m];
    int32_t pitchClass = positiveMod(note.noteNumber + 9, 12);
    const char* name = writtenAsFlat(note) ? kFlatNoteNames[pitchClass] : kSharpNoteNames[pitchClass];
    chordNotes[m].chordSymbol = name;
    chordNotes[m].chordCode = chordNameToCode(name);
}

void varyExerciseParts(int32_t partCount) {
    if (partCount > kPartCapacity) partCount = kPartCapacity;
    auto usable = [](const ExercisePart& part) {
        return part.firstNote >= 0 && part.firstNote <= part.lastNote && part.lastNote < melodyNoteCount;
    };
    for (int32_t i = 0; i <= partCount; ++i) {
        const ExercisePart& part = exerciseParts[i];
        if (part.playMode == keepMode || !usable(part) || !isPlainPart(part.firstNote, part.lastNote)) continue;
        shufflePart(part.firstNote, part.lastNote);
        if (part.playMode == randomMode || part.playMode == whiteKeysMode) repitchPart(part);
    }
    for (int32_t i = 0; i <= partCount; ++i) {
        ExercisePart& part = exerciseParts[i];
        const int32_t f = part.firstNote;
        const int32_t l = part.lastNote;
        if (usable(part)) {
            int32_t shift = 0;
            for (int32_t m = f + 1; m <= l; m += 2)
                if (transpositionShift(part.transposition, shift)) transposeVoice(m, shift);
            if (part.transposition != 0 && melodyNoteCount == chordNoteCount)
                for (int32_t m = f; m <= l; ++m) nameVoiceNote(m);
        }
        if (f >= 0 && l >= 0) part.referenceNote = partReferenceNote(f, l);
    }
    for (int32_t i = 0; i <= partCount; ++i) {
        const ExercisePart& part = exerciseParts[i];
        if (!usable(part)) continue;
        if (songPlayhead.exerciseType == intervalFirstExercise)
            for (int32_t m = part.firstNote + 1; m <= part.lastNote; ++m) melodyNotes[m].hidden = 1;
        else if (songPlayhead.exerciseType == intervalLastExercise)
            for (int32_t m = part.firstNote; m < part.lastNote; ++m) melodyNotes[m].hidden = 1;
    }
}

}  // namespace vm
