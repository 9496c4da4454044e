#include "music/note_spelling.h"

#include <gtest/gtest.h>

#include "music/key_spelling.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace note_spelling_test {

namespace {

struct SpellCase {
    int key;
    bool flatMode;
    int rawStep;
    int spelled;
    char accidental;
    int ledgerCount;
    int ledgerStep;  // -1: left as it was
};

void PrintTo(const SpellCase& c, std::ostream* os) {
    *os << "key " << c.key << " step " << c.rawStep << (c.flatMode ? " flat mode" : "");
}

class SpellVoiceNote : public ::testing::TestWithParam<SpellCase> {};

TEST_P(SpellVoiceNote, WritesTheNoteAgainstTheKeySignature) {
    const SpellCase& c = GetParam();
    vm::setKeyAccidentals(c.key);
    int32_t spelled = 0, ledgerCount = -9, ledgerStep = -1;
    char accidental = '?';
    vm::spellVoiceNote(c.flatMode, c.key, c.rawStep, spelled, accidental, ledgerCount, ledgerStep);
    EXPECT_EQ(spelled, c.spelled);
    EXPECT_EQ(accidental, c.accidental);
    EXPECT_EQ(ledgerCount, c.ledgerCount);
    EXPECT_EQ(ledgerStep, c.ledgerStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpellVoiceNote,
    ::testing::Values(
        SpellCase{0, false, 185, 180, '^', 1, 160},  // C#4 on middle C's ledger line
        SpellCase{0, true, 185, 190, '_', 0, -1},    // Db4
        SpellCase{7, false, 240, 250, ' ', 0, -1},   // B4 in Gb major is C flat
        SpellCase{7, false, 200, 200, '=', 0, -1},   // E natural against the signature's Eb
        SpellCase{7, false, 235, 240, ' ', 0, -1},   // Bb4: the signature gives the flat
        SpellCase{12, false, 180, 170, ' ', 0, -1},  // C4 in C# major is B#3
        SpellCase{12, false, 210, 200, ' ', 0, -1},  // F4 is E#4
        SpellCase{1, false, 215, 210, ' ', 0, -1},   // F#4 in D major
        SpellCase{1, false, 210, 210, '=', 0, -1},   // F natural in D major
        SpellCase{13, false, 200, 210, ' ', 0, -1},  // E4 in Cb major is F flat
        SpellCase{14, false, 210, 200, ' ', 0, -1},  // F4 in F# major is E#4
        SpellCase{2, true, 215, 220, ' ', 0, -1},    // Gb4 in Db major, flat mode
        SpellCase{0, false, 330, 330, ' ', 2, 280},  // D6: lines on 300 and 320
        SpellCase{0, false, 300, 300, ' ', 1, 280},  // A5
        SpellCase{0, false, 20, 20, ' ', 2, 20},     // A1: lines on 40 and 60
        SpellCase{0, false, 50, 50, ' ', 1, 40},     // D2
        SpellCase{0, false, 70, 70, ' ', 0, -1}));   // E2 needs none

TEST(NoteNameInKey, NamesEachPitchClassInEachKeyFamily) {
    struct Case {
        int key;
        const char* names[12];
    };
    const Case cases[] = {
        {0, {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"}},
        {5, {"A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab"}},
        {7, {"A", "Bb", "Cb", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab"}},
        {12, {"A", "A#", "B", "B#", "C#", "D", "D#", "E", "E#", "F#", "G", "G#"}},
        {13, {"A", "Bb", "Cb", "C", "Db", "D", "Eb", "Fb", "F", "Gb", "G", "Ab"}},
        {14, {"A", "A#", "B", "C", "C#", "D", "D#", "E", "E#", "F#", "G", "G#"}},
    };
    for (const Case& c : cases) {
        for (int pc = 0; pc < 12; ++pc) {
            std::string name;
            vm::noteNameInKey(c.key, pc + 24, name);
            EXPECT_EQ(name, c.names[pc]) << "key " << c.key << " pitch class " << pc;
        }
    }
    std::string name;
    vm::noteNameInKey(13, 7, name);
    EXPECT_EQ(name, "Fb");
    vm::noteNameInKey(0, 74, name);
    EXPECT_EQ(name, "B");
    vm::noteNameInKey(20, 3, name);
    EXPECT_EQ(name, "B");  // a key outside 0..14 leaves the name
}

TEST(SpellingKeyForVoice, ChoosesTheOtherKeyAgainstTheKeysFamily) {
    struct Case {
        int key, step, spelled;
        bool result;
        int otherKey;
    };
    const Case cases[] = {
        {5, 215, 210, false, 0},  // F# in F major: name it with sharps
        {0, 235, 240, false, 2},  // Bb in C major: name it with flats
        {7, 200, 200, true, 7},   // a natural keeps the key
        {1, 215, 210, true, -5},  // a sharp in a sharp key
        {5, 235, 240, true, -5},  // a flat in a flat key
    };
    for (const Case& c : cases) {
        vm::ExerciseVoice voice;
        voice.step = c.step;
        voice.spelledStep = c.spelled;
        int32_t otherKey = -5;
        EXPECT_EQ(vm::spellingKeyForVoice(c.key, voice, otherKey), c.result) << c.key << " " << c.step;
        EXPECT_EQ(otherKey, c.otherKey) << c.key << " " << c.step;
    }
}

}  // namespace

}  // namespace note_spelling_test
