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

// The first-row text of a step pattern that names no chord.
PanelString unsupportedPatternText(int32_t pattern, const PanelChordResults& r) {
    PanelString text;
    auto twoSteps = [&](std::string_view lead) { text.append(lead).appendNumber(r.middleInterval); };
    auto threeSteps = [&](std::string_view lead) {
        text.append(lead).appendNumber(r.middleInterval).append(" and ").appendNumber(r.highInterval);
    };
    switch (pattern) {
        case 5: twoSteps("Unsupported Note Pattern 3 and "); break;
        case 9: twoSteps("Unsupported Note Pattern 4 and "); break;
        case 12: twoSteps("Unsupported Note Pattern 5 and "); break;
        case 14: twoSteps("Unsupported Note Pattern 6 and "); break;
        case 15: twoSteps(PanelString("Unsupported Chord ").appendNumber(r.lowInterval).append(" and ")); break;
        case 17: case 20: case 21: case 23: case 63:
            threeSteps(PanelString("Unsupported 7th Chord ").appendNumber(r.lowInterval).append(" and "));
            break;
        case 26: case 29: case 30: threeSteps("Unsupported 7th Chord  2 and "); break;
        case 32: case 35: case 39: case 44: case 45: threeSteps("Unsupported 7th Chord  3 and "); break;
        case 48: case 51: case 56: case 61: case 62: threeSteps("Unsupported 7th Chord  4 and "); break;
        default: break;
    }
    return text;
}

}  // namespace

void composeChordPositionName(int32_t x, int32_t y, int32_t key, int32_t count, int32_t inversion, int32_t root,
                              bool minor, PanelTexts& texts) {
    bool knownInversion = inversion >= 0 && inversion < 4;
    if (!voicesInKeyScale(key, count)) {
        if (knownInversion) {
            const std::string_view position = positionNames[static_cast<size_t>(inversion)];
            addPanelText(texts, PanelString(position).append("  (No degree in Key)"), x, y, true);
        }
        return;
    }
    if (!knownInversion) return;
    int32_t degree = scaleDegreeOf(root, minor, key);
    const Numeral& numeral = (minor ? minorNumerals : majorNumerals)[static_cast<size_t>(degree)];
    if (!numeral.isDegree) {
        addPanelText(texts, numeral.text, x, y, true);
        return;
    }
    addPanelText(texts, PanelString(positionNames[static_cast<size_t>(inversion)]).append("  ").append(numeral.text),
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

    const StepPattern& named = stepPatterns[static_cast<std::size_t>(r.pattern)];
    if (named.panelText.empty()) {
        addPanelText(texts, unsupportedPatternText(r.pattern, r), left + 20, bottom + 32, true);
        return;
    }
    // The chords whose root the key chooses have no inversion to check; the
    // augmented triad's quality is checked before anything is named.
    const bool inversionChecked = named.rootRank != kRootChosenByKey;
    if (r.pattern == 7 && quality != named.quality) stopProgram(0, named.panelStop);
    std::string root;
    noteNameInKey(key, r.rootNote, root);
    addPanelText(texts, PanelString(root).append(named.panelText), left + 20, bottom + 32, true);
    if (inversionChecked && r.position != named.position) stopProgram(0, named.panelStop);
    if (quality != named.quality) stopProgram(1, named.panelStop);
    composeChordPositionName(left + 20, bottom + 7, key, kind == triadChord ? 3 : 4, r.position, r.rootNote, minor,
                             texts);
}

}  // namespace vm
