#include "music/chord_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/note_spelling.h"
#include "music/key_spelling.h"
#include "theory_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace chord_analysis_test {

namespace {

using theory_test::soundNotes;
using Q = vm::ChordPatternQuality;

struct Analysis {
    bool recognised = false;
    int32_t spellingKey = -7, pattern = -7, quality = -7, position = -7;
    int32_t low = -7, middle = -7, high = -7, root = -7;
    int32_t third = -7, fifth = -7, seventh = -7;
};

Analysis analyse(int key, const std::vector<int>& notes) {
    soundNotes(notes);
    Analysis a;
    a.recognised = vm::analyseChord(key, a.spellingKey, a.pattern, a.quality, a.position, a.low, a.middle, a.high,
                                    a.root, a.third, a.fifth, a.seventh);
    return a;
}

struct Written {
    int step;
    char accidental;
};

// Writes every sounding voice of a recognised chord as the staff drawing does.
std::vector<Written> writeChord(int key, const Analysis& a) {
    vm::setKeyAccidentals(key);
    std::vector<Written> written;
    for (int k = 1; k <= 4 && vm::soundingVoices[k].active; ++k) {
        int32_t spelled = 0, ledgers = 0, ledgerStep = 0;
        char accidental = '?';
        vm::spellChordVoice(a.pattern, a.position, a.root, a.third, a.fifth, a.seventh, key,
                            vm::soundingVoices[k].step, spelled, accidental, ledgers, ledgerStep);
        written.push_back({spelled, accidental});
    }
    return written;
}

TEST(AnalyseChord, RecognisesADominantSeventhInAnyVoiceOrder) {
    for (const std::vector<int>& notes : {std::vector<int>{27, 31, 34, 37}, {37, 27, 34, 31}, {34, 37, 31, 27}}) {
        Analysis a = analyse(0, notes);
        ASSERT_TRUE(a.recognised);
        EXPECT_EQ(vm::stepPatterns[a.pattern].name, "S_4_3_3");
        EXPECT_EQ(a.quality, Q::dominant);
        EXPECT_EQ(a.position, vm::RootPosition);
        EXPECT_EQ(a.low, 4);
        EXPECT_EQ(a.middle, 3);
        EXPECT_EQ(a.high, 3);
        EXPECT_EQ(a.root, 27);
        EXPECT_EQ(a.third, 0);
        EXPECT_EQ(a.fifth, 0);
        EXPECT_EQ(a.seventh, 1);
        EXPECT_EQ(a.spellingKey, 0);
    }
    // Written C E G Bb: the seventh is the flat of the letter above.
    Analysis a = analyse(0, {27, 31, 34, 37});
    std::vector<Written> w = writeChord(0, a);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].step, 180);
    EXPECT_EQ(w[1].step, 200);
    EXPECT_EQ(w[2].step, 220);
    EXPECT_EQ(w[3].step, 240);
    EXPECT_EQ(w[3].accidental, '_');
}

TEST(AnalyseChord, NamesInversionsAndRoots) {
    struct Case {
        int key;
        std::vector<int> notes;
        const char* pattern;
        int quality, position, root, spellingKey;
    };
    const Case cases[] = {
        {0, {31, 34, 39}, "T_3_5", Q::major, vm::FirstInversion, 39, 0},
        {0, {27, 31, 34}, "T_4_3", Q::major, vm::RootPosition, 27, 0},
        {0, {34, 39, 43}, "T_5_4", Q::major, vm::SecondInversion, 39, 0},
        {0, {25, 27, 30, 34}, "S_2_3_4", Q::minor, vm::ThirdInversion, 27, 0},
        // A seventh chord in second inversion: G Bb C E (C7 with G in the bass).
        {0, {34, 37, 39, 43}, "S_3_2_4", Q::dominant, vm::SecondInversion, 39, 0},
        {0, {26, 29, 32, 36}, "S_3_3_4", Q::halfDiminished, vm::RootPosition, 26, 10},  // B: spelled in B major
        {0, {32, 36, 39, 43}, "S_4_3_4", Q::major, vm::RootPosition, 32, 5},  // F major 7th: F is no tonic of C
        // The augmented triad takes the key's tonic as its root.
        {0, {27, 31, 35}, "T_4_4", Q::augmented, vm::RootPosition, 27, 0},
        {3, {27, 31, 35}, "T_4_4", Q::augmented, vm::SecondInversion, 31, 3},
        {9, {27, 31, 35}, "T_4_4", Q::augmented, vm::FirstInversion, 35, 9},
        {5, {27, 31, 35}, "T_4_4", Q::augmented, vm::RootPosition, 27, 0},
        {0, {27, 30, 33, 36}, "S_3_3_3", Q::diminished, vm::RootPosition, 27, 0},
        {0, {24, 27, 30, 33}, "S_3_3_3", Q::diminished, vm::ThirdInversion, 27, 0},
        {0, {27, 31, 35, 39}, "S_4_4_4", Q::augmentedWithDuoble, vm::RootPosition, 27, 0},
        {0, {32, 36, 39}, "T_4_3", Q::major, vm::RootPosition, 32, 5},  // F major spelled in key 5
    };
    for (const Case& c : cases) {
        soundNotes(c.notes);
        Analysis a;
        a.recognised = vm::analyseChord(c.key, a.spellingKey, a.pattern, a.quality, a.position, a.low, a.middle,
                                        a.high, a.root, a.third, a.fifth, a.seventh);
        SCOPED_TRACE(c.pattern);
        ASSERT_TRUE(a.recognised);
        EXPECT_EQ(vm::stepPatterns[a.pattern].name, c.pattern);
        EXPECT_EQ(a.quality, c.quality);
        EXPECT_EQ(a.position, c.position);
        EXPECT_EQ(a.root, c.root);
        EXPECT_EQ(a.spellingKey, c.spellingKey);
    }
}

TEST(AnalyseChord, ReportsHowFarUnrecognisedVoicesMatched) {
    Analysis a = analyse(0, {27, 31});
    EXPECT_FALSE(a.recognised);
    EXPECT_EQ(a.pattern, 0);
    EXPECT_EQ(a.low, -7);  // nothing else is written

    a = analyse(0, {27, 29, 34});
    EXPECT_FALSE(a.recognised);
    EXPECT_EQ(vm::stepPatterns[a.pattern].name, "T_x_x");
    EXPECT_EQ(a.low, 2);
    EXPECT_EQ(a.middle, 5);
    EXPECT_EQ(a.root, -7);
    EXPECT_EQ(a.position, -7);
    EXPECT_EQ(a.spellingKey, -7);

    a = analyse(0, {27, 30, 38});
    EXPECT_EQ(vm::stepPatterns[a.pattern].name, "T_3_x");
    EXPECT_EQ(a.middle, 8);

    struct Case {
        std::vector<int> notes;
        const char* pattern;
    };
    const Case cases[] = {
        {{27, 28, 29}, "T_x_x"},     {{27, 27, 31}, "T_x_x"},        {{27, 33, 40}, "T_6_x"},
        {{27, 30, 32, 40}, "S_3_2_x"}, {{27, 31, 32, 40}, "S_4_1_x"}, {{27, 31, 36, 40}, "S_4_x_x"},
        {{27, 32, 36, 40}, "S_x_x_x"}, {{27, 28, 29, 30}, "S_1_x_x"}, {{27, 27, 27, 27}, "S_x_x_x"},
    };
    for (const Case& c : cases) {
        soundNotes(c.notes);
        Analysis b;
        EXPECT_FALSE(vm::analyseChord(0, b.spellingKey, b.pattern, b.quality, b.position, b.low, b.middle, b.high,
                                      b.root, b.third, b.fifth, b.seventh));
        EXPECT_EQ(vm::stepPatterns[b.pattern].name, c.pattern);
        EXPECT_EQ(b.quality, 0);
    }
}

TEST(SpellChordVoice, WritesTheChordAsAStackOfThirds) {
    // The staff uses the chord spelling for chords on the key's tonic (spelling
    // key = key); these are such chords.
    struct Case {
        int key;
        std::vector<int> notes;
        std::vector<Written> written;
    };
    const Case cases[] = {
        // C Eb G Bb: the lowered third and seventh are flats.
        {0, {27, 30, 34, 37}, {{180, ' '}, {200, '_'}, {220, ' '}, {240, '_'}}},
        // Bb C Eb G: the minor seventh in third inversion keeps its flats.
        {0, {25, 27, 30, 34}, {{170, '_'}, {180, ' '}, {200, '_'}, {220, ' '}}},
        // C Eb Gb A: the diminished seventh A stays A.
        {0, {27, 30, 33, 36}, {{180, ' '}, {200, '_'}, {220, '_'}, {230, ' '}}},
        // E G# C in E major: the augmented fifth is B#.
        {3, {31, 35, 39}, {{200, ' '}, {220, ' '}, {240, '^'}}},
        // C E G# in C major.
        {0, {27, 31, 35}, {{180, ' '}, {200, ' '}, {220, '^'}}},
        // Ab C E in Ab major: the raised fifth E needs its natural sign.
        {9, {35, 39, 43}, {{230, ' '}, {250, ' '}, {270, '='}}},
        // Ab Cb Eb in Ab major: the minor third B is written C flat.
        {9, {35, 38, 42}, {{230, ' '}, {250, '_'}, {270, ' '}}},
        // Db F Ab Cb in Db major: the seventh B is C flat.
        {2, {28, 32, 35, 38}, {{190, ' '}, {210, ' '}, {230, ' '}, {250, '_'}}},
        // Bb Db Fb in Bb major: the diminished fifth E is F flat.
        {11, {25, 28, 31}, {{170, ' '}, {190, '_'}, {210, '_'}}},
        // C# E G# B in C# major: the minor third and seventh are the white keys
        // themselves, written with natural signs against the signature.
        {12, {28, 31, 35, 38}, {{180, ' '}, {200, '='}, {220, ' '}, {240, '='}}},
        // F# A# C# E in F# major.
        {14, {21, 25, 28, 31}, {{140, ' '}, {160, ' '}, {180, ' '}, {200, '='}}},
    };
    for (const Case& c : cases) {
        Analysis a = analyse(c.key, c.notes);
        ASSERT_TRUE(a.recognised);
        EXPECT_EQ(a.spellingKey, c.key);
        std::vector<Written> w = writeChord(c.key, a);
        ASSERT_EQ(w.size(), c.written.size());
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].step, c.written[i].step) << "key " << c.key << " voice " << i + 1;
            EXPECT_EQ(w[i].accidental, c.written[i].accidental) << "key " << c.key << " voice " << i + 1;
        }
    }
}

TEST(LookupStepPattern, RebuildsTheTonesAroundTheRoot) {
    char kind = ' ';
    int32_t n1 = 0, n2 = 0, n3 = 0, n4 = -1;
    vm::lookupStepPattern(6, vm::RootPosition, 27, kind, n1, n2, n3, n4);
    EXPECT_EQ(kind, 'T');
    EXPECT_EQ((std::vector<int>{n1, n2, n3, n4}), (std::vector<int>{27, 31, 34, -1}));
    vm::lookupStepPattern(3, vm::FirstInversion, 39, kind, n1, n2, n3, n4);
    EXPECT_EQ((std::vector<int>{n1, n2, n3}), (std::vector<int>{31, 34, 39}));
    vm::lookupStepPattern(11, vm::SecondInversion, 39, kind, n1, n2, n3, n4);
    EXPECT_EQ((std::vector<int>{n1, n2, n3}), (std::vector<int>{34, 39, 43}));
    vm::lookupStepPattern(34, vm::SecondInversion, 39, kind, n1, n2, n3, n4);
    EXPECT_EQ(kind, 'S');
    EXPECT_EQ((std::vector<int>{n1, n2, n3, n4}), (std::vector<int>{34, 37, 39, 43}));
    vm::lookupStepPattern(25, vm::ThirdInversion, 27, kind, n1, n2, n3, n4);
    EXPECT_EQ((std::vector<int>{n1, n2, n3, n4}), (std::vector<int>{25, 27, 30, 34}));
    vm::lookupStepPattern(36, vm::FirstInversion, 39, kind, n1, n2, n3, n4);
    EXPECT_EQ((std::vector<int>{n1, n2, n3, n4}), (std::vector<int>{31, 34, 37, 39}));
}

TEST(LookupStepPattern, StopsOnPatternsThatAreNoChord) {
    using theory_test::stopOf;
    using theory_test::StopSeen;
    char kind = ' ';
    int32_t n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    EXPECT_EQ(stopOf([&] { vm::lookupStepPattern(5, 0, 27, kind, n1, n2, n3, n4); }), (StopSeen{0, 18007}));
    EXPECT_EQ(stopOf([&] { vm::lookupStepPattern(6, 3, 27, kind, n1, n2, n3, n4); }), (StopSeen{0, 18008}));
    EXPECT_EQ(stopOf([&] { vm::lookupStepPattern(17, 0, 27, kind, n1, n2, n3, n4); }), (StopSeen{0, 18009}));
    EXPECT_EQ(stopOf([&] { vm::lookupStepPattern(0, 0, 27, kind, n1, n2, n3, n4); }), (StopSeen{0, 18010}));
    EXPECT_EQ(kind, '?');
    EXPECT_EQ(stopOf([&] { vm::lookupStepPattern(64, 0, 27, kind, n1, n2, n3, n4); }), (StopSeen{0, 18010}));
}

// Every recognised pattern, built with its root lowest, is recognised again,
// and rebuilding it around the root and position found gives the same notes.
TEST(AnalyseChord, RecognisesEveryPatternItRebuilds) {
    for (int pattern = 1; pattern < vm::kStepPatternCount; ++pattern) {
        std::string_view name = vm::stepPatterns[pattern].name;
        if (name.find('x') != std::string_view::npos) continue;
        char kind = ' ';
        int32_t n[4] = {0, 0, 0, 0};
        vm::lookupStepPattern(pattern, vm::RootPosition, 30, kind, n[0], n[1], n[2], n[3]);
        Analysis a = kind == 'T' ? analyse(0, {n[0], n[1], n[2]}) : analyse(0, {n[0], n[1], n[2], n[3]});
        ASSERT_TRUE(a.recognised) << name;
        EXPECT_EQ(a.pattern, pattern) << name;
        int32_t m[4] = {0, 0, 0, 0};
        vm::lookupStepPattern(a.pattern, a.position, a.root, kind, m[0], m[1], m[2], m[3]);
        for (int i = 0; i < (kind == 'T' ? 3 : 4); ++i) EXPECT_EQ(m[i], n[i]) << name << " tone " << i;
    }
}

TEST(OrderVoicesByNote, SortsVoiceNumbersStably) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    vm::orderVoicesByNote(4, 34, 27, 34, 20, a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{4, 2, 1, 3}));
    a = b = c = d = 0;
    vm::orderVoicesByNote(1, 34, 27, 34, 20, a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{1, 0, 0, 0}));
    vm::orderVoicesByNote(0, 34, 27, 34, 20, a, b, c, d);
    vm::orderVoicesByNote(5, 34, 27, 34, 20, a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{1, 0, 0, 0}));
}

}  // namespace

}  // namespace chord_analysis_test
