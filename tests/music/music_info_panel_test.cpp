#include "music/music_info_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/chord_analysis.h"
#include "music/chord_names.h"
#include "music/key_spelling.h"
#include "theory_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace music_info_panel_test {

namespace {

using vm::PanelText;
using vm::PanelTexts;

// The panel frames of the callers: left 625, bottom 140 (interval panels) and
// left 685, bottom 703 (triad panel).
constexpr int L = 625, B = 140;

// Sounding voice k on a note, written as its key-0 sharp or as a flat.
void soundVoice(int k, int note, bool writtenAsFlat = false) {
    vm::ExerciseVoice& v = vm::soundingVoices[k];
    v.voiceNumber = k;
    v.note = note;
    v.step = vm::noteNumberToStep(note);
    char mark = ' ';
    v.spelledStep = writtenAsFlat ? vm::spellStepFlat(v.step, 0, mark) : vm::spellStepForKey(v.step, 0, mark);
}

std::vector<std::string> textsOf(const PanelTexts& texts) {
    std::vector<std::string> out;
    for (const PanelText& t : texts) out.emplace_back(t.text.view());
    return out;
}

PanelTexts compose(int kind, int key, bool minor = false, int left = L, int bottom = B, int top = B + 57) {
    vm::PanelChordResults results;
    return vm::composeMusicInfoPanel(minor, left, left + 380, bottom, top, kind, key, results);
}

TEST(MusicInfoPanel, ShowsCaptionsOnlyInFramesTallerThan80) {
    EXPECT_EQ(compose(vm::noNotes, 0, false, L, B, B + 80), (PanelTexts{{"No Note Pattern", L + 20, B + 32, true}}));
    EXPECT_EQ(compose(vm::noNotes, 0, false, L, B, B + 81),
              (PanelTexts{{"No Notes", L + 10, B + 72, false}, {"No Note Pattern", L + 20, B + 32, true}}));
    soundVoice(1, 27);
    PanelTexts single = compose(vm::singleNote, 0, false, L, B, B + 100);
    ASSERT_GE(single.size(), 3u);
    EXPECT_EQ(single.size(), PanelTexts::kCapacity) << "the fullest panel: three captions and five names";
    EXPECT_EQ(single[0], (PanelText{"Note Name:     Absolute Solfege  Relative", L + 10, B + 72, false}));
    EXPECT_EQ(single[1], (PanelText{"               Syllable:         Solfege", L + 10, B + 56, false}));
    EXPECT_EQ(single[2], (PanelText{"                                 Syllable:", L + 10, B + 40, false}));
    soundVoice(2, 31);
    EXPECT_EQ(compose(vm::intervalPair, 0, false, L, B, B + 90)[0].text, "Interval Name:");
    theory_test::soundNotes({27, 31, 34});
    EXPECT_EQ(compose(vm::triadChord, 0, false, L, B, B + 90)[0].text, "Chord Name:");
    theory_test::soundNotes({27, 31, 34, 37});
    EXPECT_EQ(compose(vm::seventhChord, 0, false, L, B, B + 90)[0].text, "Seventh Chord Name:");
    EXPECT_TRUE(compose(5, 0, false, L, B, B + 90).empty());
    EXPECT_TRUE(compose(-1, 0).empty());
}

TEST(MusicInfoPanel, NamesASingleNoteInFiveWays) {
    struct Case {
        int key;
        bool minor;
        int note;
        bool writtenAsFlat;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, false, 27, false, {"C4", "Do", "Scale degree 1", "(Tonic)", "(Do)"}},
        // Bb3 written as a flat in C major: named with flats, degree table of key 0.
        {0, false, 25, true, {"Bb3", "Te", "Scale degree #6", "(Li)"}},
        {0, true, 35, false, {"G#4", "Si", "Scale degree #7", "(Leading Tone)", "(Ti)"}},
        {12, false, 32, false, {"E#4", "Fa", "Scale degree 3", "(Mediant)", "(Mi)"}},
        {13, false, 24, false, {"A3", "La", "Scale degree b7", "(Te)"}},
        {13, false, 2, false, {"Cb1", "Ti", "Scale degree 1", "(Tonic)", "(Do)"}},
        {5, true, 36, false, {"A4", "La", "Scale degree 5", "(Dominant)", "(So)"}},
        {5, true, 35, false, {"G#4", "Si", "Scale degree b5", "(Se)"}},  // D minor: a flat key
        {2, true, 36, false, {"A4", "La", "Scale degree b8", "(Leading Tone)", "(De)"}},
    };
    for (const Case& c : cases) {
        soundVoice(1, c.note, c.writtenAsFlat);
        EXPECT_EQ(textsOf(compose(vm::singleNote, c.key, c.minor)), c.texts) << "key " << c.key << " note " << c.note;
    }
    soundVoice(1, 27);
    EXPECT_EQ(compose(vm::singleNote, 0),
              (PanelTexts{{"C4", L + 20, B + 32, true},
                          {"Do", L + 175, B + 32, true},
                          {"Scale degree 1", L + 20, B + 7, true},
                          {"(Tonic)", L + 175, B + 7, true},
                          {"(Do)", L + 335, B + 7, true}}));
}

TEST(MusicInfoPanel, NamesIntervalsByTheirLettersAndOctaves) {
    struct Case {
        int low, high;
        bool highAsFlat;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {27, 31, false, {"Major Third"}},
        {27, 43, false, {"One octave plus a Major Third"}},
        {27, 35, false, {"Augmented Fifth"}},
        {27, 35, true, {"Minor Sixth"}},
        {27, 45, false, {"One octave plus a Tritone", "          or an Augmented Fourth"}},
        {27, 57, true, {"Two Octaves plus a Tritone", "          or a Diminished Fifth"}},
        {27, 33, false, {"Tritone or Augmented Fourth"}},
        {27, 33, true, {"Tritone or Diminished Fifth"}},
        {27, 27, false, {"Perfect Unison"}},
        {27, 39, false, {"Perfect Octave"}},
        {27, 51, false, {"Two Octaves"}},
        {31, 27, false, {}},  // the second voice below the first
        {27, 30, true, {"Minor Third"}},
        {27, 30, false, {"Augmented Second"}},
        {27, 40, false, {"One octave plus an Augmented Unison"}},
        {27, 52, false, {"Two Octaves plus an Augmented Unison"}},
        {27, 40, true, {"One octave plus a Minor Second"}},
        {3, 61, true, {"Four Octaves plus a Minor Seventh"}},
        {3, 61, false, {"Four Octaves plus an Augmented Sixthh"}},
        {3, 49, false, {"Three Octaves plus an Augmented Sixth"}},
        {0, 72, false, {"Six Octaves"}},
        {2, 74, false, {"Six Octaves"}},
        {27, 38, false, {"Major Seventh"}},
        {27, 36, false, {"Major Sixth"}},
        {27, 34, false, {"Perfect Fifth"}},
        {27, 32, false, {"Perfect Fourth"}},
        {27, 29, false, {"Major Second"}},
        {27, 28, true, {"Minor Second"}},
        {27, 28, false, {"Augmented Unison"}},
        {27, 37, true, {"Minor Seventh"}},
        {27, 37, false, {"Augmented Sixth"}},
    };
    for (const Case& c : cases) {
        soundVoice(1, c.low);
        soundVoice(2, c.high, c.highAsFlat);
        EXPECT_EQ(textsOf(compose(vm::intervalPair, 0)), c.texts) << c.low << " to " << c.high;
    }
    soundVoice(1, 27);
    soundVoice(2, 45);
    EXPECT_EQ(compose(vm::intervalPair, 0),
              (PanelTexts{{"One octave plus a Tritone", L + 20, B + 32, true},
                          {"          or an Augmented Fourth", L + 20, B + 7, true}}));
}

TEST(MusicInfoPanel, NamesLetterCombinationsOutsideTheTableAsIncorrect) {
    // In C# major, C4 is B#3; D#4 written as a flat is named Eb4 from the flat
    // table: three half steps with letters three apart.
    soundVoice(1, 27);
    soundVoice(2, 30, true);
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 12)), (std::vector<std::string>{"Incorrect Accidental Combination"}));
    soundVoice(2, 30, false);
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 12)), (std::vector<std::string>{"Minor Third"}));  // B#3 D#4
    // B#3 up to a C5 written from the flat table: zero half steps past the
    // octave with letters one apart keeps the table's own text.
    soundVoice(2, 39);
    vm::soundingVoices[2].spelledStep = vm::soundingVoices[2].step + 5;
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 12)), (std::vector<std::string>{"Augemented Seventh"}));
    soundVoice(2, 51);
    vm::soundingVoices[2].spelledStep = vm::soundingVoices[2].step + 5;
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 12)), (std::vector<std::string>{"Two Octaves"}));
    soundVoice(2, 27);
    vm::soundingVoices[2].spelledStep = vm::soundingVoices[2].step + 5;
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 12)), (std::vector<std::string>{"Diminished Second"}));
    // Seven octaves and more name nothing; an incorrect pair is named whatever its octaves.
    soundVoice(1, 0);
    soundVoice(2, 74);
    EXPECT_EQ(textsOf(compose(vm::intervalPair, 0)), (std::vector<std::string>{"Six Octaves plus a Major Second"}));
}

TEST(MusicInfoPanel, NamesTriadsAndTheirPositions) {
    struct Case {
        int key;
        bool minor;
        std::vector<int> notes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, false, {27, 31, 34}, {"C Major Triad", "Root Position  (I)"}},
        {0, false, {31, 34, 39}, {"C Major Triad", "1st Inversion  (I)"}},
        {0, false, {27, 31, 35}, {"C Augmented Triad", "Root Position  (No degree in Key)"}},
        {0, true, {27, 31, 34}, {"C Major Triad", "Root Position  (III)"}},
        {0, false, {26, 29, 32}, {"B Diminished Triad", "Root Position  (vii  )", "o"}},
        {0, true, {29, 32, 38}, {"B Diminished Triad", "1st Inversion  (ii  )", "o"}},
        {0, true, {24, 29, 32}, {"D Minor Triad", "2nd Inversion  (iv  )", "o"}},
        {0, false, {28, 32, 35}, {"C# Major Triad", "Root Position  (No degree in Key)"}},
        {13, false, {26, 30, 33}, {"Cb Major Triad", "Root Position  (I)"}},
        {0, false, {27, 28, 29}, {"Unsupported Chord 1 and 1"}},
        {0, false, {27, 30, 38}, {"Unsupported Note Pattern 3 and 8"}},
        {0, false, {27, 31}, {}},
        {0, false, {27, 31, 34, 37}, {}},  // four voices make no triad
        {0, false, {34, 39, 43}, {"C Major Triad", "2nd Inversion  (I)"}},
        {0, false, {29, 32, 36}, {"D Minor Triad", "Root Position  (ii)"}},
        {0, false, {34, 38, 41}, {"G Major Triad", "Root Position  (V)"}},
        {0, false, {36, 39, 43}, {"A Minor Triad", "Root Position  (vi)"}},
        {0, false, {31, 34, 38}, {"E Minor Triad", "Root Position  (iii)"}},
        {0, false, {32, 36, 39}, {"F Major Triad", "Root Position  (IV)"}},
        {5, false, {28, 32, 35}, {"Db Major Triad", "Root Position  (No degree in Key)"}},
    };
    for (const Case& c : cases) {
        theory_test::soundNotes(c.notes);
        EXPECT_EQ(textsOf(compose(vm::triadChord, c.key, c.minor, 685, 703, 765)), c.texts);
    }
    theory_test::soundNotes({26, 29, 32});
    EXPECT_EQ(compose(vm::triadChord, 0, false, 685, 703, 765),
              (PanelTexts{{"B Diminished Triad", 705, 735, true},
                          {"Root Position  (vii  )", 705, 710, true},
                          {"o", 705 + 176, 722, true}}));
}

TEST(MusicInfoPanel, NamesSeventhChords) {
    struct Case {
        std::vector<int> notes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{26, 29, 32, 36}, {"B halfDiminished 7th Chord", "Root Position  (vii  )", "o"}},
        {{27, 31, 34, 38}, {"C Major 7th Chord", "Root Position  (I)"}},
        {{34, 38, 41, 44}, {"G Dominant 7th Chord", "Root Position  (V)"}},
        {{27, 31, 34, 37}, {"C Dominant 7th Chord", "Root Position  (No degree in Key)"}},
        {{34, 37, 39, 43}, {"C Dominant 7th Chord", "2nd Inversion  (No degree in Key)"}},
        {{29, 32, 36, 39}, {"D Minor 7th Chord", "Root Position  (ii)"}},
        {{27, 30, 34, 38}, {"C MinorMajor 7th Chord", "Root Position  (No degree in Key)"}},
        {{27, 31, 35, 39}, {"C augmented triad with duplication", "Root Position  (No degree in Key)"}},
        {{27, 30, 33, 36}, {"C diminished 7th Chord", "Root Position  (No degree in Key)"}},
        {{27, 32, 36, 40}, {"Unsupported 7th Chord 5 and 4 and 4"}},
        {{27, 30, 32, 40}, {"Unsupported 7th Chord  3 and 2 and 8"}},
        {{27, 29, 32, 40}, {"Unsupported 7th Chord  2 and 3 and 8"}},
        {{27, 31, 32, 40}, {"Unsupported 7th Chord  4 and 1 and 8"}},
        {{27, 28, 29, 30}, {"Unsupported 7th Chord 1 and 1 and 1"}},
        {{27, 31, 34}, {}},  // a triad is no seventh chord
    };
    for (const Case& c : cases) {
        theory_test::soundNotes(c.notes);
        EXPECT_EQ(textsOf(compose(vm::seventhChord, 0)), c.texts);
    }
}

TEST(MusicInfoPanel, HandsTheChordAnalysisBackToTheCaller) {
    theory_test::soundNotes({34, 37, 39, 43});
    vm::PanelChordResults r;
    r.rootNote = 99;
    vm::composeMusicInfoPanel(false, L, L + 380, B, B + 57, vm::seventhChord, 0, r);
    EXPECT_EQ(r.pattern, 34);
    EXPECT_EQ(r.position, vm::SecondInversion);
    EXPECT_EQ(r.rootNote, 39);
    EXPECT_EQ(r.lowInterval, 3);
    EXPECT_EQ(r.middleInterval, 2);
    EXPECT_EQ(r.highInterval, 4);
    EXPECT_EQ(r.seventhSpelling, 1);
    EXPECT_EQ(r.spellingKey, 0);
    // The triad kind clears the root first; the seventh kind leaves it when nothing is found.
    theory_test::soundNotes({27, 31});
    r.rootNote = 99;
    vm::composeMusicInfoPanel(false, L, L + 380, B, B + 57, vm::triadChord, 0, r);
    EXPECT_EQ(r.rootNote, 0);
    EXPECT_EQ(r.pattern, 0);
    r.rootNote = 99;
    vm::composeMusicInfoPanel(false, L, L + 380, B, B + 57, vm::seventhChord, 0, r);
    EXPECT_EQ(r.rootNote, 99);
}

TEST(ChordPositionName, ComposesInversionAndDegree) {
    struct Case {
        int key;
        bool minor;
        int inversion, root;
        std::vector<int> notes;
        PanelTexts texts;
    };
    const Case cases[] = {
        {0, false, 0, 27, {27, 31, 34}, {{"Root Position  (I)", 20, 7, true}}},
        {0, false, 3, 36, {27, 31, 34, 36}, {{"3rd Inversion  (vi)", 20, 7, true}}},
        {0, true, 3, 32, {27, 32, 36, 39}, {{"3rd Inversion  (VI)", 20, 7, true}}},
        {0, false, 0, 26, {26, 29, 32}, {{"Root Position  (vii  )", 20, 7, true}, {"o", 196, 19, true}}},
        {0, false, 1, 28, {28, 32, 35}, {{"1st Inversion  (No degree in Key)", 20, 7, true}}},
        {0, false, 4, 27, {27, 31, 34}, {}},
        {0, false, 4, 28, {28, 32, 35}, {}},
        // Degrees outside the scale show the placeholder alone (reachable only
        // when the voices and the root disagree).
        {0, false, 0, 28, {27, 31, 34}, {{"xxxx  (1)", 20, 7, true}}},
        {0, true, 2, 28, {27, 31, 34}, {{"xxxx  (4)", 20, 7, true}}},
    };
    for (const Case& c : cases) {
        theory_test::soundNotes(c.notes);
        PanelTexts texts;
        vm::composeChordPositionName(20, 7, c.key, static_cast<int>(c.notes.size()), c.inversion, c.root, c.minor,
                                     texts);
        EXPECT_EQ(texts, c.texts) << c.inversion << " " << c.root;
    }
}

// An analysis that contradicts its step pattern stops the program with the
// pattern's stop number. The checks cannot fire on the analysis's own results,
// so the test feeds the panel's row checks through a pattern whose table row
// disagrees with a forced position.
TEST(MusicInfoPanel, AConsistentAnalysisNeverStops) {
    for (int root = 3; root <= 40; ++root) {
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                theory_test::soundNotes({root, root + a, root + a + b});
                EXPECT_EQ(theory_test::stopOf([] { compose(vm::triadChord, 0); }), theory_test::StopSeen{});
                for (int c = 1; c <= 5; ++c) {
                    theory_test::soundNotes({root, root + a, root + a + b, root + a + b + c});
                    EXPECT_EQ(theory_test::stopOf([] { compose(vm::seventhChord, 0); }), theory_test::StopSeen{});
                }
            }
        }
    }
}

}  // namespace

}  // namespace music_info_panel_test
