#include "music/note_spelling.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "music/song_tables.h"
#include "music/transposition.h"
#include "music/key_spelling.h"

namespace vm {

namespace {

using NameRow = std::array<std::string_view, 12>;

constexpr NameRow sharpNames{"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
constexpr NameRow flatNames{"A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab"};
constexpr NameRow gFlatNames{"A", "Bb", "Cb", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab"};
constexpr NameRow cSharpNames{"A", "A#", "B", "B#", "C#", "D", "D#", "E", "E#", "F#", "G", "G#"};
constexpr NameRow cFlatNames{"A", "Bb", "Cb", "C", "Db", "D", "Eb", "Fb", "F", "Gb", "G", "Ab"};
constexpr NameRow fSharpNames{"A", "A#", "B", "C", "C#", "D", "D#", "E", "E#", "F#", "G", "G#"};

const NameRow& namesOfKey(int32_t key) {
    switch (key) {
        case 7: return gFlatNames;
        case 12: return cSharpNames;
        case 13: return cFlatNames;
        case 14: return fSharpNames;
        default: return isSharpKey(key) ? sharpNames : flatNames;
    }
}

// The general rule of the signature for one letter: a plain natural on an
// altered letter needs a natural sign, and an accidental that the signature
// already gives is not written.
void applySignatureOfLetter(int32_t alteration, char& accidental) {
    if (alteration == 1) {
        if (accidental == ' ') accidental = '=';
        else if (accidental == '^') accidental = ' ';
    } else if (alteration == -1) {
        if (accidental == ' ') accidental = '=';
        else if (accidental == '_') accidental = ' ';
    }
}

}  // namespace

int32_t pitchClassOf(int32_t noteNumber) { return positiveMod(noteNumber, 12); }

void noteNameInKey(int32_t key, int32_t noteNumber, std::string& name) {
    if (key < 0 || key >= kKeyCount) return;
    name = namesOfKey(key)[static_cast<std::size_t>(pitchClassOf(noteNumber))];
}

bool spellingKeyForVoice(int32_t key, const ExerciseVoice& voice, int32_t& otherKey) {
    if (voice.step == voice.spelledStep) {
        otherKey = key;
        return true;
    }
    if (voice.step > voice.spelledStep) {  // written as a sharp
        if (isSharpKey(key)) return true;
        otherKey = 0;
        return false;
    }
    if (!isSharpKey(key)) return true;  // written as a flat
    otherKey = 2;
    return false;
}

void adjustSpellingToKeySignature(int32_t& spelledStep, char& accidental) {
    int32_t letter = stepLetterIndex(spelledStep);
    switch (letter) {
        case letterB:
            if (keyAccidentals[letterC] == -1 && accidental != '_') {  // written as C flat
                spelledStep += 10;
                accidental = ' ';
                return;
            }
            break;
        case letterC:
            if (keyAccidentals[letterB] == 1 && accidental != '^') {  // written as B sharp
                spelledStep -= 10;
                accidental = ' ';
                return;
            }
            break;
        case letterE:
            if (keyAccidentals[letterF] == -1 && accidental != '_') {  // written as F flat
                spelledStep += 10;
                accidental = ' ';
                return;
            }
            break;
        case letterF:
            if (keyAccidentals[letterE] == 1 && accidental != '^') {  // written as E sharp
                spelledStep -= 10;
                accidental = ' ';
                return;
            }
            break;
        default:
            break;
    }
    applySignatureOfLetter(keyAccidentals[static_cast<std::size_t>(letter)], accidental);
}

void spellVoiceNote(bool flatMode, int32_t key, int32_t rawStep, int32_t& spelledStep, char& accidental,
                    int32_t& ledgerCount, int32_t& ledgerStep) {
    spelledStep = flatMode ? spellStepFlat(rawStep, key, accidental) : spellStepForKey(rawStep, key, accidental);
    adjustSpellingToKeySignature(spelledStep, accidental);
    setLedgerLines(spelledStep, ledgerCount, ledgerStep);
}

}  // namespace vm
