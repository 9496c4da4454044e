/*
 * Names the interval between two sounding voices from two measurements: the half steps between
 * their notes and the letters between their written names. composeIntervalTexts reads both voices
 * from the shared soundingVoices, gets each name through writtenNameOf and looks the pair up in
 * intervalRows. The row then gives the text directly, or through compoundName once the distance
 * reaches an octave. The voices must be set before the call, and the result is appended to the
 * caller's panel texts. intervalAbbreviation stands apart from this and needs only a number of
 * half steps.
 */
#include "music/interval_names.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "music/note_names.h"
#include "music/note_spelling.h"
#include "music/exercise_voices.h"

namespace vm {

namespace {

// Indexed by half steps, so 7 gives "P5", and the octave makes a thirteenth entry. Letters play no
// part here, so 6 gives "TT" however the two notes are written.
constexpr std::array<std::string_view, 13> kAbbreviations{"P1", "m2", "M2", "m3", "M3", "P4", "TT",
                                                          "P5", "m6", "M6", "m7", "M7", "P8"};

// How the compound forms of a row read.
enum class CompoundForm {
    pattern,           // "One octave plus a <name>"
    octaves,           // the unison: "Perfect Octave", "Two Octaves", ...
    augmentedSeventh,  // the diminished second: "Augemented Seventh", "Two Octaves", ...
    tritone,           // "<octaves> plus a Tritone" and a second line
};

struct IntervalRow {
    // Half steps left after taking out whole octaves, 0 to 11.
    int32_t simple;
    // Letters counted upward from the lower note's letter, 0 to 6; an octave wraps round to 0.
    int32_t letters;
    std::string_view name;
    CompoundForm form;
    std::string_view secondLine;
};

// Each half-step count has two rows with different letters, so a pair of values matches one row at
// most. A new row must keep the pair unique, because the search in composeIntervalTexts would let
// a later duplicate win.
constexpr std::array<IntervalRow, 24> intervalRows{{
    {0, 0, "Perfect Unison", CompoundForm::octaves, ""},
    {0, 1, "Diminished Second", CompoundForm::augmentedSeventh, ""},
    {1, 1, "Minor Second", CompoundForm::pattern, ""},
    {1, 0, "Augmented Unison", CompoundForm::pattern, ""},
    {2, 1, "Major Second", CompoundForm::pattern, ""},
    {2, 2, "Diminished Third", CompoundForm::pattern, ""},
    {3, 2, "Minor Third", CompoundForm::pattern, ""},
    {3, 1, "Augmented Second", CompoundForm::pattern, ""},
    {4, 2, "Major Third", CompoundForm::pattern, ""},
    {4, 3, "Diminished Fourth", CompoundForm::pattern, ""},
    {5, 3, "Perfect Fourth", CompoundForm::pattern, ""},
    {5, 2, "Augmented Third", CompoundForm::pattern, ""},
    {6, 3, "Tritone or Augmented Fourth", CompoundForm::tritone, "          or an Augmented Fourth"},
    {6, 4, "Tritone or Diminished Fifth", CompoundForm::tritone, "          or a Diminished Fifth"},
    {7, 4, "Perfect Fifth", CompoundForm::pattern, ""},
    {7, 5, "Diminished Sixth", CompoundForm::pattern, ""},
    {8, 4, "Augmented Fifth", CompoundForm::pattern, ""},
    {8, 5, "Minor Sixth", CompoundForm::pattern, ""},
    {9, 5, "Major Sixth", CompoundForm::pattern, ""},
    {9, 6, "Diminished Seventh", CompoundForm::pattern, ""},
    {10, 5, "Augmented Sixth", CompoundForm::pattern, ""},
    {10, 6, "Minor Seventh", CompoundForm::pattern, ""},
    {11, 6, "Major Seventh", CompoundForm::pattern, ""},
    {11, 0, "Diminished Octave", CompoundForm::pattern, ""},
}};

// The text for n octaves sits at n - 1. The upper limit of 6 in composeIntervalTexts has to follow
// the length of this table.
constexpr std::array<std::string_view, 6> octaveCounts{
    "One octave", "Two Octaves", "Three Octaves", "Four Octaves", "Five Octaves", "Six Octaves"};

// The voice's written name, in the panel's key or in the other key that suits
// how the voice is written.
std::string writtenNameOf(const ExerciseVoice& voice, int32_t key) {
    // Starts equal to key, so the panel's key still does the naming if the call leaves it unset.
    int32_t otherKey = key;
    int32_t namingKey = spellingKeyForVoice(key, voice, otherKey) ? key : otherKey;
    std::string name;
    spelledNoteName(namingKey, voice.note, name);
    return name;
}

// Needs octaves from 1 to 6, which the caller checks, since octaves - 1 indexes the table
// unchecked.
PanelString compoundName(const IntervalRow& row, int32_t octaves) {
    std::string_view count = octaveCounts[static_cast<size_t>(octaves - 1)];
    switch (row.form) {
        case CompoundForm::octaves:
            return octaves == 1 ? "Perfect Octave" : count;
        case CompoundForm::augmentedSeventh:
            return octaves == 1 ? "Augemented Seventh" : count;
        case CompoundForm::tritone:
            return PanelString(count).append(" plus a Tritone");
        case CompoundForm::pattern:
            break;
    }
    if (row.name == "Augmented Sixth" && octaves == 4) return "Four Octaves plus an Augmented Sixthh";
    std::string_view joint = row.name.starts_with("Augmented") ? " plus an " : " plus a ";
    return PanelString(count).append(joint).append(row.name);
}

}  // namespace

void composeIntervalTexts(int32_t key, int32_t left, int32_t bottom, PanelTexts& texts) {
    const ExerciseVoice& lower = soundingVoices[1];
    const ExerciseVoice& upper = soundingVoices[2];
    // Measured from voice 1 up to voice 2, so it is negative when the voices cross.
    int32_t halfSteps = upper.note - lower.note;
    int32_t octaves = halfSteps / 12;
    // With 16 half steps, octaves is 1 and simple is 4. Division truncates toward zero, so -3
    // gives octaves 0 and simple -3, which the range test below turns away.
    int32_t simple = halfSteps - 12 * octaves;

    std::string lowerName = writtenNameOf(lower, key);
    std::string upperName = writtenNameOf(upper, key);
    // A note outside the program's range has no written name to count letters by.
    if (lowerName.empty() || upperName.empty()) return;
    // C up to A gives 'A' - 'C' = -2, and adding 7 makes it 5, the letters of a sixth. Together
    // with 9 half steps that selects "Major Sixth".
    int32_t letters = upperName[0] - lowerName[0];
    if (letters < 0) letters += 7;

    if (simple < 0 || simple > 11) return;
    const IntervalRow* row = nullptr;
    for (const IntervalRow& candidate : intervalRows) {
        if (candidate.simple == simple && candidate.letters == letters) row = &candidate;
    }
    if (row == nullptr) {
        addPanelText(texts, "Incorrect Accidental Combination", left + 20, bottom + 32, true);
        return;
    }
    // An exact octave downward passes the range test with simple 0 but has octaves -1, so it
    // matches neither branch and no name is added.
    if (octaves == 0) {
        addPanelText(texts, row->name, left + 20, bottom + 32, true);
    } else if (octaves >= 1 && octaves <= 6) {
        addPanelText(texts, compoundName(*row, octaves), left + 20, bottom + 32, true);
        addPanelText(texts, row->secondLine, left + 20, bottom + 7, true);
    }
}

std::string_view intervalAbbreviation(int32_t halfSteps) {
    if (halfSteps < 0 || halfSteps > 12) return {};
    return kAbbreviations[static_cast<std::size_t>(halfSteps)];
}

}  // namespace vm
