// Key signatures and the elementary spellers of the staff: which letters a key
// alters, where a black key is written in a key, and the letter of a staff step.
// Staff steps count 10 per diatonic step (A1 = 20, C4 = 180); black keys sit on
// odd multiples of 5.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm {

// The fifteen key signatures, by key index. The "K:" names of a lesson song
// select a row; the sharps are taken in the order F C G D A E B and the flats
// in the order B E A D G C F; a key with flats spells its black keys as flats;
// the song staff starts its notes at staffNotesX, after the room the
// signature takes.
struct KeySignatureRow {
    std::string_view majorName;
    std::string_view minorName;
    int32_t sharps;
    int32_t flats;
    int32_t staffNotesX;
};
inline constexpr int32_t kKeySignatureCount = 15;
inline constexpr std::array<KeySignatureRow, kKeySignatureCount> keySignatures{{
    {"C", "Am", 0, 0, 150},   {"D", "Bm", 2, 0, 177},   {"Db", "Bbm", 0, 5, 218}, {"E", "C#m", 4, 0, 204},
    {"Eb", "Cm", 0, 3, 191},  {"F", "Dm", 0, 1, 164},   {"G", "Em", 1, 0, 164},   {"Gb", "Ebm", 0, 6, 231},
    {"A", "F#m", 3, 0, 191},  {"Ab", "Fm", 0, 4, 204},  {"B", "G#m", 5, 0, 218},  {"Bb", "Gm", 0, 2, 177},
    {"C#", "A#m", 7, 0, 245}, {"Cb", "Abm", 0, 7, 245}, {"F#", "D#m", 6, 0, 231},
}};

// The signature of key 0..14 per letter A..G: -1 flat, 0 natural, +1 sharp.
std::array<int32_t, 7> keySignatureAccidentals(int32_t key);

// Letter indexes of keyAccidentals, in the table's own order A..G.
enum NoteLetter : int32_t { letterA = 0, letterB, letterC, letterD, letterE, letterF, letterG };

// The key signature in force: per letter A..G, -1 flat, 0 natural, +1 sharp.
extern std::array<int32_t, 7> keyAccidentals;

// True for the keys that write black keys as sharps (0, 1, 3, 6, 8, 10, 12, 14).
bool isSharpKey(int32_t key);

// Whether a key's black keys are spelled with flats (keys 2, 4, 5, 7, 9, 11,
// 13), and where the notes start on the song staff after the room for the key
// signature (150 for a value outside 0..14).
bool keyUsesFlats(int32_t key);
int32_t staffNotesXForKey(int32_t key);

// Fills keyAccidentals with the signature of key 0..14; any other key leaves it alone.
void setKeyAccidentals(int32_t key);

// A black key becomes the sharp of the step below (step - 5, '^') in the sharp
// keys and the flat of the step above (step + 5, '_') in the others; a white key
// keeps its step with mark ' '.
int32_t spellStepForKey(int32_t step, int32_t key, char& mark);

// Like spellStepForKey, but every black key is written as a flat (step + 5, '_').
int32_t spellStepFlat(int32_t step, int32_t key, char& mark);

// The note letter 'A'..'G' of a staff step.
char stepToLetter(int32_t step);

// The keyAccidentals index of a staff step's letter (0 = A .. 6 = G).
int32_t stepLetterIndex(int32_t step);

}  // namespace vm
