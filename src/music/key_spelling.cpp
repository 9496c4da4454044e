#include "music/key_spelling.h"

#include <cstddef>

namespace vm {

std::array<int32_t, 7> keyAccidentals{};

namespace {

// Signatures in letter order A, B, C, D, E, F, G.
constexpr std::array<std::array<int32_t, 7>, 15> keySignatureTable{{
    {0, 0, 0, 0, 0, 0, 0},         // 0 C
    {0, 0, 1, 0, 0, 1, 0},         // 1 D: F# C#
    {-1, -1, 0, -1, -1, 0, -1},    // 2 Db: Bb Eb Ab Db Gb
    {0, 0, 1, 1, 0, 1, 1},         // 3 E: F# C# G# D#
    {-1, -1, 0, 0, -1, 0, 0},      // 4 Eb: Bb Eb Ab
    {0, -1, 0, 0, 0, 0, 0},        // 5 F: Bb
    {0, 0, 0, 0, 0, 1, 0},         // 6 G: F#
    {-1, -1, -1, -1, -1, 0, -1},   // 7 Gb: Bb Eb Ab Db Gb Cb
    {0, 0, 1, 0, 0, 1, 1},         // 8 A: F# C# G#
    {-1, -1, 0, -1, -1, 0, 0},     // 9 Ab: Bb Eb Ab Db
    {1, 0, 1, 1, 0, 1, 1},         // 10 B: F# C# G# D# A#
    {0, -1, 0, 0, -1, 0, 0},       // 11 Bb: Bb Eb
    {1, 1, 1, 1, 1, 1, 1},         // 12 C#: all sharp
    {-1, -1, -1, -1, -1, -1, -1},  // 13 Cb: all flat
    {1, 0, 1, 1, 1, 1, 1},         // 14 F#: F# C# G# D# A# E#
}};

bool isBlackKeyStep(int32_t step) { return step % 2 != 0; }

}  // namespace

bool isSharpKey(int32_t key) {
    switch (key) {
        case 0: case 1: case 3: case 6: case 8: case 10: case 12: case 14: return true;
        default: return false;
    }
}

void setKeyAccidentals(int32_t key) {
    if (key < 0 || key > 14) return;
    keyAccidentals = keySignatureTable[static_cast<std::size_t>(key)];
}

int32_t spellStepForKey(int32_t step, int32_t key, char& mark) {
    if (!isBlackKeyStep(step)) {
        mark = ' ';
        return step;
    }
    if (isSharpKey(key)) {
        mark = '^';
        return step - 5;
    }
    mark = '_';
    return step + 5;
}

int32_t spellStepFlat(int32_t step, int32_t /*key*/, char& mark) {
    if (!isBlackKeyStep(step)) {
        mark = ' ';
        return step;
    }
    mark = '_';
    return step + 5;
}

int32_t stepLetterIndex(int32_t step) {
    // Floor division keeps steps below A1 on a letter instead of off the table.
    int32_t degree = step - 20;
    int32_t diatonic = degree >= 0 ? degree / 10 : -((-degree + 9) / 10);
    int32_t letter = diatonic % 7;
    return letter < 0 ? letter + 7 : letter;
}

char stepToLetter(int32_t step) { return static_cast<char>('A' + stepLetterIndex(step)); }

}  // namespace vm
