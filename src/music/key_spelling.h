// Key signatures and the elementary spellers of the staff: which letters a key
// alters, where a black key is written in a key, and the letter of a staff step.
// Staff steps count 10 per diatonic step (A1 = 20, C4 = 180); black keys sit on
// odd multiples of 5.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

// Letter indexes of keyAccidentals, in the table's own order A..G.
enum NoteLetter : int32_t { letterA = 0, letterB, letterC, letterD, letterE, letterF, letterG };

// The key signature in force: per letter A..G, -1 flat, 0 natural, +1 sharp.
extern std::array<int32_t, 7> keyAccidentals;

// True for the keys that write black keys as sharps (0, 1, 3, 6, 8, 10, 12, 14).
bool isSharpKey(int32_t key);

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
