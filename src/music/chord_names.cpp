#include "music/chord_names.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/stop.h"
#include "music/chord_analysis.h"
#include "music/note_names.h"
#include "music/note_spelling.h"

namespace vm {

namespace {

constexpr std::array<std::string_view, 4> positionNames{"Root Position", "1st Inversion", "2nd Inversion",
                                                        "3rd Inversion"};

struct Numeral {
    std::string_view text;
    bool isDegree;          // false: a placeholder drawn without the position name
    int32_t raisedOOffset;  // x offset of the diminished sign, 0 for none
};

constexpr std::array<Numeral, 12> majorNumerals{{
    {"(I)", true, 0},           {"xxxx  (1)", false, 0}, {"(ii)", true, 0},         {"xxxx  (3)", false, 0},
    {"(iii)", true, 0},         {"(IV)", true, 0},       {"xxxx  (6)", false, 0},   {"(V)", true, 0},
    {"xxxx  (8)", false, 0},    {"(vi)", true, 0},       {"xxxx  (10)", false, 0},  {"(vii  )", true, 176},
}};
constexpr std::array<Numeral, 12> minorNumerals{{
    {"(i)", true, 0},           {"xxxx  (1)", false, 0}, {"(ii  )", true, 166},     {"(III)", true, 0},
    {"xxxx  (4)", false, 0},    {"(iv  )", true, 171},   {"xxxx  (6)", false, 0},   {"(v)", true, 0},
    {"(VI)", true, 0},          {"xxxx  (9)", false, 0}, {"(VII)", true, 0},        {"xxxx  (11)", false, 0},
}};

constexpr int32_t kNotTested = -1;

// A step pattern that names a chord: the text after the root, and the
// inversion and quality the pattern implies, checked under its stop number.
struct NamedPattern {
    int32_t pattern;
    std::string_view text;
    int32_t inversion;
    int32_t quality;
    int32_t stopNumber;
};

constexpr std::array<NamedPattern, 40> namedPatterns{{
    {1, " Diminished Triad", 0, 5, 18038},
    {2, " Minor Triad", 0, 3, 18039},
    {3, " Major Triad", 1, 2, 18040},
    {4, " Diminished Triad", 1, 5, 18041},
    {6, " Major Triad", 0, 2, 18035},
    {7, " Augmented Triad", kNotTested, 4, 18036},
    {8, " Minor Triad", 1, 3, 18037},
    {10, " Minor Triad", 2, 3, 18043},
    {11, " Major Triad", 2, 2, 18042},
    {13, " Diminished Triad", 2, 5, 18044},
    {16, " minorMajor 7th Chord", 3, 8, 18045},
    {18, " Major 7th Chord", 3, 2, 18046},
    {19, " augmented Major 7th Chord", 3, 9, 18047},
    {22, " augmented 7th Chord", 2, 4, 18048},
    {24, " halfDiminished 7th Chord", 3, 7, 18049},
    {25, " Minor 7th Chord", 3, 3, 18050},
    {27, " Dominant 7th Chord", 3, 6, 18051},
    {28, " augmented 7th Chord", 3, 4, 18052},
    {31, " augmented Major 7th Chord", 2, 9, 18053},
    {33, " Minor 7th Chord", 2, 3, 18054},
    {34, " Dominant 7th Chord", 2, 6, 18055},
    {36, " Dominant 7th Chord", 1, 6, 18056},
    {37, " diminished 7th Chord", kNotTested, 5, 18057},
    {38, " halfDiminished 7th Chord", 0, 7, 18058},
    {40, " Major 7th Chord", 1, 2, 18059},
    {41, " halfDiminished 7th Chord", 1, 7, 18060},
    {42, " Minor 7th Chord", 0, 3, 18061},
    {43, " MinorMajor 7th Chord", 0, 8, 18062},
    {46, " minorMajor 7th Chord", 2, 8, 18063},
    {47, " Major 7th Chord", 2, 2, 18064},
    {49, " augmented 7th Chord", 1, 4, 18065},
    {50, " halfDiminished 7th Chord", 2, 7, 18066},
    {52, " augmented Major 7th Chord", 1, 9, 18067},
    {53, " Minor 7th Chord", 1, 3, 18068},
    {54, " Dominant 7th Chord", 0, 6, 18069},
    {55, " Major 7th Chord", 0, 2, 18070},
    {57, " minorMajor 7th Chord", 1, 8, 18071},
    {58, " augmented 7th Chord", 0, 4, 18072},
    {59, " augmented Major 7th Chord", 0, 9, 18073},
    {60, " augmented triad with duplication", 0, 10, 18074},
}};

const NamedPattern* namedPatternOf(int32_t pattern) {
    for (const NamedPattern& named : namedPatterns) {
        if (named.pattern == pattern) return &named;
    }
    return nullptr;
}

// The first-row text of a step pattern that names no chord.
std::string unsupportedPatternText(int32_t pattern, const PanelChordResults& r) {
    std::string middle = std::to_string(r.middleInterval);
    std::string high = std::to_string(r.highInterval);
    switch (pattern) {
        case 5: return "Unsupported Note Pattern 3 and " + middle;
        case 9: return "Unsupported Note Pattern 4 and " + middle;
        case 12: return "Unsupported Note Pattern 5 and " + middle;
        case 14: return "Unsupported Note Pattern 6 and " + middle;
        case 15: return "Unsupported Chord " + std::to_string(r.lowInterval) + " and " + middle;
        case 17: case 20: case 21: case 23: case 63:
            return "Unsupported 7th Chord " + std::to_string(r.lowInterval) + " and " + middle + " and " + high;
        case 26: case 29: case 30:
            return "Unsupported 7th Chord  2 and " + middle + " and " + high;
        case 32: case 35: case 39: case 44: case 45:
            return "Unsupported 7th Chord  3 and " + middle + " and " + high;
        case 48: case 51: case 56: case 61: case 62:
            return "Unsupported 7th Chord  4 and " + middle + " and " + high;
        default: return {};
    }
}

}  // namespace

void composeChordPositionName(int32_t x, int32_t y, int32_t key, int32_t count, int32_t inversion, int32_t root,
                              bool minor, PanelTexts& texts) {
    bool knownInversion = inversion >= 0 && inversion < 4;
    if (!voicesInKeyScale(key, count)) {
        if (knownInversion) {
            addPanelText(texts, std::string(positionNames[static_cast<size_t>(inversion)]) + "  (No degree in Key)",
                         x, y, true);
        }
        return;
    }
    if (!knownInversion) return;
    int32_t degree = scaleDegreeOf(root, minor, key);
    const Numeral& numeral = (minor ? minorNumerals : majorNumerals)[static_cast<size_t>(degree)];
    if (!numeral.isDegree) {
        addPanelText(texts, std::string(numeral.text), x, y, true);
        return;
    }
    addPanelText(texts, std::string(positionNames[static_cast<size_t>(inversion)]) + "  " + std::string(numeral.text),
                 x, y, true);
    if (numeral.raisedOOffset != 0) addPanelText(texts, "o", x + numeral.raisedOOffset, y + 12, true);
}

void composeChordTexts(int32_t kind, int32_t key, bool minor, int32_t left, int32_t bottom,
                       PanelChordResults& r, PanelTexts& texts) {
    int32_t quality = 0;
    if (kind == triadChord) r.rootNote = 0;
    analyseChord(key, r.spellingKey, r.pattern, quality, r.position, r.lowInterval, r.middleInterval,
                 r.highInterval, r.rootNote, r.thirdSpelling, r.fifthSpelling, r.seventhSpelling);
    bool inKindsRange = kind == triadChord ? r.pattern >= 1 && r.pattern <= 15 : r.pattern >= 16 && r.pattern <= 63;
    if (!inKindsRange) return;

    const NamedPattern* named = namedPatternOf(r.pattern);
    if (named == nullptr) {
        addPanelText(texts, unsupportedPatternText(r.pattern, r), left + 20, bottom + 32, true);
        return;
    }
    // The augmented triad's quality is tested before anything is named.
    if (named->inversion == kNotTested && named->pattern == 7 && quality != named->quality) {
        stopProgram(0, named->stopNumber);
    }
    std::string root;
    noteNameInKey(key, r.rootNote, root);
    addPanelText(texts, root + std::string(named->text), left + 20, bottom + 32, true);
    if (named->inversion != kNotTested && r.position != named->inversion) stopProgram(0, named->stopNumber);
    if (quality != named->quality) stopProgram(1, named->stopNumber);
    composeChordPositionName(left + 20, bottom + 7, key, kind == triadChord ? 3 : 4, r.position, r.rootNote, minor,
                             texts);
}

}  // namespace vm
