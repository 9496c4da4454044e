// Recognising the chord that three or four voices form, from the half steps
// between neighbouring notes, and writing its tones as a stack of thirds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm {

// Chord qualities, held in plain integers (ChordPatternQuality::major ...). The
// four-note forms of 2..5 are the major, minor, augmented and diminished sevenths.
struct ChordPatternQuality {
    enum : int32_t {
        unknown = 0,
        BassNote = 1,
        major = 2,
        minor = 3,
        augmented = 4,
        diminished = 5,
        dominant = 6,
        halfDiminished = 7,
        minorMajor = 8,
        augmentedMajor = 9,
        augmentedWithDuoble = 10,  // an augmented triad with its root doubled an octave up
    };
};

enum ChordPosition : int32_t {
    RootPosition = 0,
    FirstInversion = 1,   // root on top
    SecondInversion = 2,  // root in the middle of three, third from the bottom of four
    ThirdInversion = 3,   // root second from the bottom of four
};

// Step patterns: "T_a_b" for three notes, "S_a_b_c" for four, the half steps
// between neighbouring notes from the bottom ('x': any other distance). A name
// without 'x' is a recognised chord; its row says what the chord is: quality,
// position, where the root lies, how its third, fifth and seventh are
// spelled (ToneSpelling), and what the music-information panel calls it
// after the root's name, with the stop number of the panel's check that an
// analysis agrees with its own pattern.
inline constexpr int32_t kStepPatternCount = 64;

// The root's place among the notes in ascending order for the two chords that
// divide the octave evenly: the key chooses it.
inline constexpr int32_t kRootChosenByKey = -1;

struct StepPattern {
    std::string_view name;
    int32_t quality = ChordPatternQuality::unknown;
    int32_t position = RootPosition;
    int32_t rootRank = 0;  // 0 the lowest note, or kRootChosenByKey
    int32_t thirdSpelling = 0;
    int32_t fifthSpelling = 0;
    int32_t seventhSpelling = 0;
    std::string_view panelText;
    int32_t panelStop = 0;
};
extern const std::array<StepPattern, kStepPatternCount> stepPatterns;

// How a chord tone is written relative to the key's spelling.
struct ToneSpelling {
    enum : int32_t {
        asKeySpells = 0,
        flatOfLetterAbove = 1,   // a lowered third, fifth or seventh
        sharpOfLetterBelow = 2,  // a raised fifth
        diminishedSeventh = 3,   // written as the key spells it
    };
};

// The key whose major tonic is a note, by pitch class from A (the tables repeat
// every octave, so they are kept per pitch class and read with the note mod 12).
extern const std::array<int32_t, 12> tonicKeysFlat;
extern const std::array<int32_t, 12> tonicKeysSharp;

// True when the note is the major tonic of the key by either table.
bool isTonicOfKey(int32_t noteNumber, int32_t key);

// Analyses sounding voices 1..n, n being the number of active exercise voices
// (sounding voices as collectActiveVoices leaves them). True for a recognised
// chord. pattern, quality and the three spellings are always reset; intervals
// are the half steps between neighbouring notes from the bottom; spellingKey,
// position and rootNote are written only for a recognised chord.
bool analyseChord(int32_t key, int32_t& spellingKey, int32_t& pattern, int32_t& quality, int32_t& position,
                  int32_t& lowInterval, int32_t& middleInterval, int32_t& highInterval, int32_t& rootNote,
                  int32_t& thirdSpelling, int32_t& fifthSpelling, int32_t& seventhSpelling);

// The chord tones of a recognised pattern around its root, from the bottom up.
// Kind 'T' fills note1..note3, kind 'S' also note4.
void lookupStepPattern(int32_t pattern, int32_t position, int32_t rootNote, char& kind, int32_t& note1,
                       int32_t& note2, int32_t& note3, int32_t& note4);

// Writes one voice of a recognised chord; outputs as spellVoiceNote.
void spellChordVoice(int32_t pattern, int32_t position, int32_t rootNote, int32_t thirdSpelling,
                     int32_t fifthSpelling, int32_t seventhSpelling, int32_t key, int32_t rawStep,
                     int32_t& spelledStep, char& accidental, int32_t& ledgerCount, int32_t& ledgerStep);

// Voice numbers 1..count in ascending order of their notes (equal notes keep the
// lower voice number first). Count 1 sets only lowest; other counts outside
// 2..4 set nothing.
void orderVoicesByNote(int32_t count, int32_t note1, int32_t note2, int32_t note3, int32_t note4, int32_t& lowest,
                       int32_t& second, int32_t& third, int32_t& fourth);

// The note of sounding voice k (1..4); 0 for another k.
int32_t soundingVoiceNote(int32_t k);

}  // namespace vm
