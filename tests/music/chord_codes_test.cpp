/*
 * Checks that chord symbols and numeric chord codes translate into each other, over one block of
 * codes from 160 to 219 and another from 280 to 375. A code carries no spelling, so C#7 and Db7
 * share 167, and two separate functions give the sharp and the flat name.
 */
#include "music/chord_codes.h"

#include <gtest/gtest.h>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace chord_codes_test {

namespace {

TEST(ChordNameToCode, CodesBothBlocksWithSharpAndFlatRoots) {
    struct Case {
        const char* symbol;
        int code;
    };
    // The first block gives each root 5 codes and the second gives it 8: G is 7 half steps above
    // C, so G7 is 160 + 7 * 5 + 2 = 197, while C#aug7 is 280 + 8 + 4 = 292.
    const Case cases[] = {
        {"C", 160},      {"Am", 206},    {"G7", 197},      {"BX", 218},      {"Bbm7", 214},  {"Db7", 167},
        {"C#7", 167},    {"Cdim", 280},  {"CMaj7", 283},   {"Caug7", 284},   {"C#aug7", 292}, {"Dbaug7", 292},
        {"BmM7", 375},   {"F#m7", 194},  {"Ebm", 176},     {"Gb+M7", 333},   {"Am7b5", 358},
        // No chord: wrong case, blanks, an unknown suffix, roots without names.
        {"c", 0},        {"C major", 0}, {"Cmaj7", 0},     {"", 0},          {" C", 0},      {"Cb", 0},
        {"E#", 0},       {"H", 0},       {"Am ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(vm::chordNameToCode(c.symbol), c.code) << '"' << c.symbol << '"';
}

TEST(ChordCodeToName, NamesRootsBySharpsOrFlats) {
    EXPECT_EQ(vm::chordCodeToName(165), "C#");
    EXPECT_EQ(vm::chordCodeToFlatName(165), "Db");
    EXPECT_EQ(vm::chordCodeToName(292), "C#aug7");
    EXPECT_EQ(vm::chordCodeToFlatName(292), "Dbaug7");
    EXPECT_EQ(vm::chordCodeToName(214), "A#m7");
    EXPECT_EQ(vm::chordCodeToFlatName(214), "Bbm7");
    // The probes include 159, 220, 279 and 376, the codes just outside either block.
    for (int code : {0, 159, 220, 250, 279, 376, -5})
        for (auto name : {vm::chordCodeToName(code), vm::chordCodeToFlatName(code)}) EXPECT_EQ(name, "None") << code;
}

TEST(ChordCodeToName, EveryCodeNamesBackToItself) {
    for (int code = 160; code <= 375; ++code) {
        if (code >= 220 && code < 280) continue;
        EXPECT_EQ(vm::chordNameToCode(vm::chordCodeToName(code)), code);
        EXPECT_EQ(vm::chordNameToCode(vm::chordCodeToFlatName(code)), code);
    }
}

}  // namespace

}  // namespace chord_codes_test
