#include "music/chord_analysis.h"

#include <string>

#include "core/stop.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"

namespace vm {

using Q = ChordPatternQuality;

namespace {

// A name with 'x': how far a set of voices matched before it failed.
constexpr StepPattern unmatched(std::string_view name) {
    return {name, Q::unknown, RootPosition, 0, 0, 0, 0, {}, 0};
}

}  // namespace

// name, quality, position, root rank, spellings of third, fifth and seventh,
// the panel's text after the root and its check's stop number
const std::array<StepPattern, kStepPatternCount> stepPatterns{{
    unmatched("NoStepPattern"),  // 0
    {"T_3_3", Q::diminished, RootPosition, 0, 1, 1, 0, " Diminished Triad", 18038},  // 1
    {"T_3_4", Q::minor, RootPosition, 0, 1, 0, 0, " Minor Triad", 18039},  // 2
    {"T_3_5", Q::major, FirstInversion, 2, 0, 0, 0, " Major Triad", 18040},  // 3
    {"T_3_6", Q::diminished, FirstInversion, 2, 1, 1, 0, " Diminished Triad", 18041},  // 4
    unmatched("T_3_x"),  // 5
    {"T_4_3", Q::major, RootPosition, 0, 0, 0, 0, " Major Triad", 18035},  // 6
    {"T_4_4", Q::augmented, RootPosition, kRootChosenByKey, 0, 2, 0, " Augmented Triad", 18036},  // 7
    {"T_4_5", Q::minor, FirstInversion, 2, 1, 0, 0, " Minor Triad", 18037},  // 8
    unmatched("T_4_x"),  // 9
    {"T_5_3", Q::minor, SecondInversion, 1, 1, 0, 0, " Minor Triad", 18043},  // 10
    {"T_5_4", Q::major, SecondInversion, 1, 0, 0, 0, " Major Triad", 18042},  // 11
    unmatched("T_5_x"),  // 12
    {"T_6_3", Q::diminished, SecondInversion, 1, 1, 1, 0, " Diminished Triad", 18044},  // 13
    unmatched("T_6_x"),  // 14
    unmatched("T_x_x"),  // 15
    {"S_1_3_4", Q::minorMajor, ThirdInversion, 1, 1, 0, 0, " minorMajor 7th Chord", 18045},  // 16
    unmatched("S_1_3_x"),  // 17
    {"S_1_4_3", Q::major, ThirdInversion, 1, 0, 0, 0, " Major 7th Chord", 18046},  // 18
    {"S_1_4_4", Q::augmentedMajor, ThirdInversion, 1, 0, 2, 0, " augmented Major 7th Chord", 18047},  // 19
    unmatched("S_1_4_x"),  // 20
    unmatched("S_1_x_x"),  // 21
    {"S_2_2_4", Q::augmented, SecondInversion, 2, 0, 0, 1, " augmented 7th Chord", 18048},  // 22
    unmatched("S_2_2_x"),  // 23
    {"S_2_3_3", Q::halfDiminished, ThirdInversion, 1, 1, 1, 1, " halfDiminished 7th Chord", 18049},  // 24
    {"S_2_3_4", Q::minor, ThirdInversion, 1, 1, 0, 1, " Minor 7th Chord", 18050},  // 25
    unmatched("S_2_3_x"),  // 26
    {"S_2_4_3", Q::dominant, ThirdInversion, 1, 0, 0, 1, " Dominant 7th Chord", 18051},  // 27
    {"S_2_4_4", Q::augmented, ThirdInversion, 1, 0, 0, 1, " augmented 7th Chord", 18052},  // 28
    unmatched("S_2_4_x"),  // 29
    unmatched("S_2_x_x"),  // 30
    {"S_3_1_4", Q::augmentedMajor, SecondInversion, 2, 0, 2, 0, " augmented Major 7th Chord", 18053},  // 31
    unmatched("S_3_1_x"),  // 32
    {"S_3_2_3", Q::minor, SecondInversion, 2, 1, 0, 1, " Minor 7th Chord", 18054},  // 33
    {"S_3_2_4", Q::dominant, SecondInversion, 2, 0, 0, 1, " Dominant 7th Chord", 18055},  // 34
    unmatched("S_3_2_x"),  // 35
    {"S_3_3_2", Q::dominant, FirstInversion, 3, 0, 0, 1, " Dominant 7th Chord", 18056},  // 36
    {"S_3_3_3", Q::diminished, RootPosition, kRootChosenByKey, 1, 1, 3, " diminished 7th Chord", 18057},  // 37
    {"S_3_3_4", Q::halfDiminished, RootPosition, 0, 1, 1, 1, " halfDiminished 7th Chord", 18058},  // 38
    unmatched("S_3_3_x"),  // 39
    {"S_3_4_1", Q::major, FirstInversion, 3, 0, 0, 0, " Major 7th Chord", 18059},  // 40
    {"S_3_4_2", Q::halfDiminished, FirstInversion, 3, 1, 1, 1, " halfDiminished 7th Chord", 18060},  // 41
    {"S_3_4_3", Q::minor, RootPosition, 0, 1, 0, 1, " Minor 7th Chord", 18061},  // 42
    {"S_3_4_4", Q::minorMajor, RootPosition, 0, 1, 0, 0, " MinorMajor 7th Chord", 18062},  // 43
    unmatched("S_3_4_x"),  // 44
    unmatched("S_3_x_x"),  // 45
    {"S_4_1_3", Q::minorMajor, SecondInversion, 2, 1, 0, 0, " minorMajor 7th Chord", 18063},  // 46
    {"S_4_1_4", Q::major, SecondInversion, 2, 0, 0, 0, " Major 7th Chord", 18064},  // 47
    unmatched("S_4_1_x"),  // 48
    {"S_4_2_2", Q::augmented, FirstInversion, 3, 0, 0, 1, " augmented 7th Chord", 18065},  // 49
    {"S_4_2_3", Q::halfDiminished, SecondInversion, 2, 1, 1, 1, " halfDiminished 7th Chord", 18066},  // 50
    unmatched("S_4_2_x"),  // 51
    {"S_4_3_1", Q::augmentedMajor, FirstInversion, 3, 0, 2, 0, " augmented Major 7th Chord", 18067},  // 52
    {"S_4_3_2", Q::minor, FirstInversion, 3, 1, 0, 1, " Minor 7th Chord", 18068},  // 53
    {"S_4_3_3", Q::dominant, RootPosition, 0, 0, 0, 1, " Dominant 7th Chord", 18069},  // 54
    {"S_4_3_4", Q::major, RootPosition, 0, 0, 0, 0, " Major 7th Chord", 18070},  // 55
    unmatched("S_4_3_x"),  // 56
    {"S_4_4_1", Q::minorMajor, FirstInversion, 3, 1, 0, 0, " minorMajor 7th Chord", 18071},  // 57
    {"S_4_4_2", Q::augmented, RootPosition, 0, 0, 0, 1, " augmented 7th Chord", 18072},  // 58
    {"S_4_4_3", Q::augmentedMajor, RootPosition, 0, 0, 2, 0, " augmented Major 7th Chord", 18073},  // 59
    {"S_4_4_4", Q::augmentedWithDuoble, RootPosition, 0, 0, 0, 0, " augmented triad with duplication", 18074},  // 60
    unmatched("S_4_4_x"),  // 61
    unmatched("S_4_x_x"),  // 62
    unmatched("S_x_x_x"),  // 63
}};

//                                          A  A#  B  C  C#  D  D#  E  F  F#  G  G#
const std::array<int32_t, 12> tonicKeysFlat{8, 11, 13, 0, 2, 1, 4, 3, 5, 7, 6, 9};
const std::array<int32_t, 12> tonicKeysSharp{8, 11, 10, 0, 12, 1, 4, 3, 5, 14, 6, 9};

namespace {

// The position of a root by its rank among n notes in ascending order.
int32_t positionOfRank(int32_t rank, int32_t n) {
    if (rank == 0) return RootPosition;
    if (rank == n - 1) return FirstInversion;
    if (n == 3) return SecondInversion;
    return rank == 2 ? SecondInversion : ThirdInversion;
}

int32_t patternIndexOf(const std::string& name) {
    for (int32_t i = 0; i < kStepPatternCount; ++i) {
        if (stepPatterns[static_cast<std::size_t>(i)].name == name) return i;
    }
    return -1;
}

bool isRecognisedName(std::string_view name) { return name.find('x') == std::string_view::npos; }

// The first recognised four-note pattern that begins with the half steps a and b.
bool someRecognisedPatternBeginsWith(int32_t a, int32_t b) {
    std::string prefix = "S_" + std::to_string(a) + "_" + std::to_string(b) + "_";
    for (const StepPattern& row : stepPatterns) {
        if (row.name.starts_with(prefix) && isRecognisedName(row.name)) return true;
    }
    return false;
}

int32_t matchThreeNotes(int32_t a, int32_t b) {
    int32_t exact = patternIndexOf("T_" + std::to_string(a) + "_" + std::to_string(b));
    if (exact >= 0) return exact;
    if (a >= 3 && a <= 6) return patternIndexOf("T_" + std::to_string(a) + "_x");
    return patternIndexOf("T_x_x");
}

int32_t matchFourNotes(int32_t a, int32_t b, int32_t c) {
    std::string ab = std::to_string(a) + "_" + std::to_string(b);
    int32_t exact = patternIndexOf("S_" + ab + "_" + std::to_string(c));
    if (exact >= 0) return exact;
    if (someRecognisedPatternBeginsWith(a, b)) return patternIndexOf("S_" + ab + "_x");
    if (a >= 1 && a <= 4) return patternIndexOf("S_" + std::to_string(a) + "_x_x");
    return patternIndexOf("S_x_x_x");
}

// The half-step digit at a place of a pattern name; -1 for an 'x' or a place
// the name does not have.
int32_t patternDigit(std::string_view name, size_t place) {
    if (place >= name.size()) return -1;
    char c = name[place];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

bool isTonicOfKey(int32_t noteNumber, int32_t key) {
    size_t pc = static_cast<std::size_t>(pitchClassOf(noteNumber));
    return tonicKeysFlat[pc] == key || tonicKeysSharp[pc] == key;
}

int32_t soundingVoiceNote(int32_t k) {
    if (k < 1 || k > kVoiceCount) return 0;
    return soundingVoices[static_cast<std::size_t>(k)].note;
}

void orderVoicesByNote(int32_t count, int32_t note1, int32_t note2, int32_t note3, int32_t note4, int32_t& lowest,
                       int32_t& second, int32_t& third, int32_t& fourth) {
    if (count < 1 || count > 4) return;
    std::array<int32_t, 4> notes{note1, note2, note3, note4};
    std::array<int32_t, 4> order{1, 2, 3, 4};
    // Insertion sort: equal notes keep the lower voice number first.
    for (int32_t i = 1; i < count; ++i) {
        int32_t voice = order[static_cast<std::size_t>(i)];
        int32_t j = i;
        while (j > 0 && notes[static_cast<std::size_t>(order[static_cast<std::size_t>(j - 1)] - 1)] >
                            notes[static_cast<std::size_t>(voice - 1)]) {
            order[static_cast<std::size_t>(j)] = order[static_cast<std::size_t>(j - 1)];
            --j;
        }
        order[static_cast<std::size_t>(j)] = voice;
    }
    lowest = order[0];
    if (count >= 2) second = order[1];
    if (count >= 3) third = order[2];
    if (count >= 4) fourth = order[3];
}

bool analyseChord(int32_t key, int32_t& spellingKey, int32_t& pattern, int32_t& quality, int32_t& position,
                  int32_t& lowInterval, int32_t& middleInterval, int32_t& highInterval, int32_t& rootNote,
                  int32_t& thirdSpelling, int32_t& fifthSpelling, int32_t& seventhSpelling) {
    pattern = 0;
    quality = ChordPatternQuality::unknown;
    thirdSpelling = fifthSpelling = seventhSpelling = 0;

    int32_t n = 0;
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        if (exerciseVoices[static_cast<std::size_t>(k)].active) ++n;
    }
    if (n < 3) return false;

    std::array<int32_t, 4> order{1, 2, 3, 4};
    orderVoicesByNote(n, soundingVoiceNote(1), soundingVoiceNote(2), soundingVoiceNote(3), soundingVoiceNote(4),
                      order[0], order[1], order[2], order[3]);
    std::array<int32_t, 4> notes{};
    for (int32_t i = 0; i < n; ++i) notes[static_cast<std::size_t>(i)] = soundingVoiceNote(order[static_cast<std::size_t>(i)]);

    lowInterval = notes[1] - notes[0];
    middleInterval = notes[2] - notes[1];
    if (n == 4) highInterval = notes[3] - notes[2];

    pattern = n == 3 ? matchThreeNotes(lowInterval, middleInterval)
                     : matchFourNotes(lowInterval, middleInterval, highInterval);
    if (!isRecognisedName(stepPatterns[static_cast<std::size_t>(pattern)].name)) return false;

    const StepPattern& recognised = stepPatterns[static_cast<std::size_t>(pattern)];
    quality = recognised.quality;
    thirdSpelling = recognised.thirdSpelling;
    fifthSpelling = recognised.fifthSpelling;
    seventhSpelling = recognised.seventhSpelling;

    int32_t rootRank = recognised.rootRank;
    position = recognised.position;
    if (rootRank == kRootChosenByKey) {
        // The chord divides the octave evenly: its root is the key's tonic when
        // one of its notes is, else the lowest note.
        rootRank = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (isTonicOfKey(notes[static_cast<std::size_t>(i)], key)) {
                rootRank = i;
                break;
            }
        }
        position = positionOfRank(rootRank, n);
    }
    rootNote = notes[static_cast<std::size_t>(rootRank)];
    spellingKey = isTonicOfKey(rootNote, key) ? key : tonicKeysSharp[static_cast<std::size_t>(pitchClassOf(rootNote))];
    return true;
}

void lookupStepPattern(int32_t pattern, int32_t position, int32_t rootNote, char& kind, int32_t& note1,
                       int32_t& note2, int32_t& note3, int32_t& note4) {
    std::string_view name =
        pattern >= 0 && pattern < kStepPatternCount ? stepPatterns[static_cast<std::size_t>(pattern)].name : "";
    if (name.starts_with("T")) {
        kind = 'T';
        int32_t a = patternDigit(name, 2);
        int32_t b = patternDigit(name, 4);
        if (a < 0 || b < 0) stopProgram(0, 18007);
        switch (position) {
            case RootPosition: note1 = rootNote; note2 = rootNote + a; note3 = rootNote + a + b; break;
            case FirstInversion: note1 = rootNote - a - b; note2 = rootNote - b; note3 = rootNote; break;
            case SecondInversion: note1 = rootNote - a; note2 = rootNote; note3 = rootNote + b; break;
            case ThirdInversion: stopProgram(0, 18008);
            default: break;
        }
    } else if (name.starts_with("S")) {
        kind = 'S';
        int32_t a = patternDigit(name, 2);
        int32_t b = patternDigit(name, 4);
        int32_t c = patternDigit(name, 6);
        if (a < 0 || b < 0 || c < 0) stopProgram(0, 18009);
        switch (position) {
            case RootPosition:
                note1 = rootNote; note2 = rootNote + a; note3 = rootNote + a + b; note4 = rootNote + a + b + c;
                break;
            case FirstInversion:
                note1 = rootNote - a - b - c; note2 = rootNote - b - c; note3 = rootNote - c; note4 = rootNote;
                break;
            case SecondInversion:
                note1 = rootNote - a - b; note2 = rootNote - b; note3 = rootNote; note4 = rootNote + c;
                break;
            case ThirdInversion:
                note1 = rootNote - a; note2 = rootNote; note3 = rootNote + b; note4 = rootNote + b + c;
                break;
            default: break;
        }
    } else {
        kind = '?';
        stopProgram(0, 18010);
    }
}

void spellChordVoice(int32_t pattern, int32_t position, int32_t rootNote, int32_t thirdSpelling,
                     int32_t fifthSpelling, int32_t seventhSpelling, int32_t key, int32_t rawStep,
                     int32_t& spelledStep, char& accidental, int32_t& ledgerCount, int32_t& ledgerStep) {
    char kind = ' ';
    std::array<int32_t, 4> tones{};
    lookupStepPattern(pattern, position, rootNote, kind, tones[0], tones[1], tones[2], tones[3]);
    const int32_t toneCount = kind == 'S' ? 4 : 3;

    spelledStep = spellStepForKey(rawStep, key, accidental);
    adjustSpellingToKeySignature(spelledStep, accidental);

    // The root's place among the tones, then the tone this voice sounds: the
    // tones after the root, going up and wrapping round, are the third, fifth
    // and seventh.
    int32_t rootIndex = 0;
    switch (position) {
        case FirstInversion: rootIndex = toneCount - 1; break;
        case SecondInversion: rootIndex = toneCount == 3 ? 1 : 2; break;
        case ThirdInversion: rootIndex = 1; break;
        default: break;
    }
    const std::array<int32_t, 4> spellingAfterRoot{0, thirdSpelling, fifthSpelling, seventhSpelling};
    int32_t spelling = -1;
    for (int32_t t = 0; t < toneCount; ++t) {
        if (noteNumberToStep(tones[static_cast<std::size_t>(t)]) == rawStep) {
            int32_t distance = (t - rootIndex + toneCount) % toneCount;
            spelling = spellingAfterRoot[static_cast<std::size_t>(distance)];
            break;
        }
    }

    if (rawStep % 2 != 0) {
        if (spelling == ToneSpelling::flatOfLetterAbove) {
            spelledStep = rawStep + 5;
            accidental = keyAccidentals[static_cast<std::size_t>(stepLetterIndex(spelledStep))] == -1 ? ' ' : '_';
        } else if (spelling == ToneSpelling::sharpOfLetterBelow) {
            spelledStep = rawStep - 5;
            accidental = keyAccidentals[static_cast<std::size_t>(stepLetterIndex(spelledStep))] == 1 ? ' ' : '^';
        }
    } else if (rawStep > 30) {
        // A lowered B or E is written as C flat or F flat only in the flat keys:
        // on the black-key tonics of the sharp keys (C# and F# major) the lowered
        // third or seventh is the white key itself (C# E G#, F# A# C# E), and a
        // flat letter would break the stack of thirds.
        int32_t letter = stepLetterIndex(rawStep);
        bool flatKey = !isSharpKey(key);
        if (letter == letterB && spelling == ToneSpelling::flatOfLetterAbove && flatKey) {  // C flat
            spelledStep = rawStep + 10;
            accidental = keyAccidentals[letterC] == -1 ? ' ' : '_';
        } else if (letter == letterC && spelling == ToneSpelling::sharpOfLetterBelow) {  // B sharp
            spelledStep = rawStep - 10;
            accidental = keyAccidentals[letterB] == 1 ? ' ' : '^';
        } else if (letter == letterE && spelling == ToneSpelling::flatOfLetterAbove && flatKey) {  // F flat
            spelledStep = rawStep + 10;
            accidental = keyAccidentals[letterF] == -1 ? ' ' : '_';
        } else if (letter == letterF && spelling == ToneSpelling::sharpOfLetterBelow) {  // E sharp
            spelledStep = rawStep - 10;
            accidental = keyAccidentals[letterE] == 1 ? ' ' : '^';
        }
    }
    setLedgerLines(spelledStep, ledgerCount, ledgerStep);
}

}  // namespace vm
