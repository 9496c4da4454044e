/*
 * Turns a key index into accidentals per letter and decides how a black key is written on the
 * staff. The counts in keySignatures drive both: keySignatureAccidentals spreads them over the
 * letters, and the spellers move a black step by 5 to the neighbouring white step.
 * setKeyAccidentals stores one such result in the shared keyAccidentals, which stays in force
 * until the next valid key.
 */
#include "music/key_spelling.h"

#include <cstddef>

namespace vm {

std::array<int32_t, 7> keyAccidentals{};

namespace {

// A negative odd step has remainder -1, so the test is against 0 and not 1.
bool isBlackKeyStep(int32_t step) { return step % 2 != 0; }

}  // namespace

std::array<int32_t, 7> keySignatureAccidentals(int32_t key) {
    static constexpr std::string_view kSharpOrder = "FCGDAEB";
    static constexpr std::string_view kFlatOrder = "BEADGCF";
    std::array<int32_t, 7> marks{};
    if (key < 0 || key >= kKeySignatureCount) return marks;
    const KeySignatureRow& row = keySignatures[static_cast<std::size_t>(key)];
    // Key 1 has two sharps, so F and C, at indexes 5 and 2, become 1.
    for (int32_t k = 0; k < row.sharps; ++k) marks[static_cast<std::size_t>(kSharpOrder[k] - 'A')] = 1;
    for (int32_t k = 0; k < row.flats; ++k) marks[static_cast<std::size_t>(kFlatOrder[k] - 'A')] = -1;
    return marks;
}

bool keyUsesFlats(int32_t key) {
    return key >= 0 && key < kKeySignatureCount && keySignatures[static_cast<std::size_t>(key)].flats > 0;
}

// Every key without flats, C major included, writes its black keys as sharps.
bool isSharpKey(int32_t key) { return key >= 0 && key < kKeySignatureCount && !keyUsesFlats(key); }

int32_t staffNotesXForKey(int32_t key) {
    return key >= 0 && key < kKeySignatureCount ? keySignatures[static_cast<std::size_t>(key)].staffNotesX : 150;
}

void setKeyAccidentals(int32_t key) {
    if (key < 0 || key >= kKeySignatureCount) return;
    keyAccidentals = keySignatureAccidentals(key);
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
    // A key outside the table is not a sharp key, so it is spelled with flats too.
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
    // C4 at 180 gives 160 / 10 = 16, and 16 % 7 = 2 is C. Step 15 gives -1, which wraps to 6, a G.
    int32_t diatonic = degree >= 0 ? degree / 10 : -((-degree + 9) / 10);
    int32_t letter = diatonic % 7;
    return letter < 0 ? letter + 7 : letter;
}

char stepToLetter(int32_t step) { return static_cast<char>('A' + stepLetterIndex(step)); }

}  // namespace vm
