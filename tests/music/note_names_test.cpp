#include "music/note_names.h"

#include <gtest/gtest.h>

#include "core/vocabulary.h"
#include "music/key_spelling.h"
#include "theory_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace note_names_test {

namespace {

TEST(SpelledNoteName, NamesNotesWithOctavesInEachSpellingTable) {
    struct Case {
        int key, note;
        const char* name;
    };
    const Case cases[] = {
        {12, 3, "B#1"}, {12, 63, "B#6"}, {14, 8, "E#2"},  {12, 8, "E#2"},  {13, 7, "Fb2"}, {7, 2, "Cb1"},
        {7, 74, "Cb7"}, {13, 2, "Cb1"},  {2, 1, "Bb1"},   {0, 1, "A#1"},   {0, 0, "A1"},   {0, 2, "B1"},
        {0, 3, "C2"},   {0, 27, "C4"},   {0, 36, "A4"},   {0, 74, "B7"},   {5, 28, "Db4"}, {14, 27, "C4"},
        {13, 27, "C4"}, {12, 27, "B#3"}, {12, 28, "C#4"}, {7, 26, "Cb3"},  {11, 34, "G4"},
    };
    for (const Case& c : cases) {
        std::string name = "unchanged";
        vm::spelledNoteName(c.key, c.note, name);
        EXPECT_EQ(name, c.name) << "key " << c.key << " note " << c.note;
    }
    // The sharps table is the program's own note-name list.
    for (int note = 0; note < vm::kNoteCount; ++note) {
        std::string name;
        vm::spelledNoteName(0, note, name);
        EXPECT_EQ(name, vm::noteNames[note]);
    }
    for (auto [key, note] : {std::pair{15, 3}, {-1, 3}, {0, -1}, {0, 75}, {12, 90}}) {
        std::string name = "unchanged";
        vm::spelledNoteName(key, note, name);
        EXPECT_EQ(name, "unchanged") << key << " " << note;
    }
}

TEST(KeyTonic, GivesTheMajorAndRelativeMinorTonics) {
    const int major[15] = {3, 5, 4, 7, 6, 8, 10, 9, 0, 11, 2, 1, 4, 2, 9};
    const int minor[15] = {0, 2, 1, 4, 3, 5, 7, 6, 9, 8, 11, 10, 1, 11, 6};
    for (int key = 0; key < 15; ++key) {
        EXPECT_EQ(vm::keyTonic(false, key), major[key]) << key;
        EXPECT_EQ(vm::keyTonic(true, key), minor[key]) << key;
    }
    EXPECT_EQ(vm::scaleDegreeOf(2, false, 13), 0);   // B in Cb major
    EXPECT_EQ(vm::scaleDegreeOf(24, false, 13), 10);  // A in Cb major
    EXPECT_EQ(vm::scaleDegreeOf(36, true, 0), 0);
    EXPECT_EQ(vm::scaleDegreeOf(27, true, 0), 3);
}

TEST(VoicesInKeyScale, LooksAtTheFirstCountVoicesOnly) {
    theory_test::soundNotes({27, 31, 34, 28});
    // The sounding voices are sorted: 27, 28, 31, 34. Put them in the order of the example.
    const int notes[] = {27, 31, 34, 28};
    for (int k = 1; k <= 4; ++k) vm::soundingVoices[k].note = notes[k - 1];
    EXPECT_TRUE(vm::voicesInKeyScale(0, 3));
    EXPECT_FALSE(vm::voicesInKeyScale(0, 4));
    vm::setKeyAccidentals(0);
    EXPECT_TRUE(vm::voicesInKeyScale(13, 1) == false);  // C is no note of Cb major
    EXPECT_EQ(vm::keyAccidentals[vm::letterF], -1);     // and the key's signature is now in force

    vm::setKeyAccidentals(13);
    vm::ScalePitchClasses scale = vm::scaleOfKeyAccidentals();
    EXPECT_FALSE(vm::isScaleNote(scale, 0));  // A natural
    EXPECT_TRUE(vm::isScaleNote(scale, 1));   // Bb
    EXPECT_TRUE(vm::isScaleNote(scale, 74));  // B7 is Cb
    vm::setKeyAccidentals(12);
    scale = vm::scaleOfKeyAccidentals();
    EXPECT_TRUE(vm::isScaleNote(scale, 27));   // C is B#
    EXPECT_TRUE(vm::isScaleNote(scale, 32));   // F is E#
    EXPECT_FALSE(vm::isScaleNote(scale, 31));  // E

    using theory_test::StopSeen;
    EXPECT_EQ(theory_test::stopOf([] { vm::voicesInKeyScale(0, 5); }), (StopSeen{0, 18022}));
    EXPECT_EQ(theory_test::stopOf([] { vm::voicesInKeyScale(0, 0); }), (StopSeen{0, 18022}));
}

}  // namespace

}  // namespace note_names_test
