/*
 * Names a single note for the panel and tests whether the sounding voices lie in a key's scale.
 * Pitch classes count semitones up from A = 0, and a note's distance above keyTonic picks its row
 * in one of four degree tables. The scale test goes through the shared keyAccidentals, which must
 * be set before scaleOfKeyAccidentals reads them.
 */
#include "music/note_names.h"

#include <cstddef>
#include <string_view>

#include "core/ids.h"
#include "core/stop.h"
#include "music/note_spelling.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"

namespace vm {

namespace {

//                                          0  1  2  3  4  5  6   7  8  9  10 11 12 13 14
constexpr std::array<int32_t, 15> majorTonics{3, 5, 4, 7, 6, 8, 10, 9, 0, 11, 2, 1, 4, 2, 9};

// Natural pitch classes of the letters A..G.
constexpr std::array<int32_t, 7> naturalPitchClasses{0, 2, 3, 5, 7, 8, 10};

// Most chromatic degrees have an empty name, which addPanelText then leaves out.
struct DegreeRow {
    std::string_view label, name, syllable;
};
using DegreeTable = std::array<DegreeRow, 12>;

// Rows are indexed by semitones above the tonic, as scaleDegreeOf returns them. Six semitones is
// the raised #4 here but the lowered b5 in majorFlatDegrees.
constexpr DegreeTable majorSharpDegrees{{
    {"1", "(Tonic)", "(Do)"},        {"#1", "", "(Di)"},
    {"2", "(Supertonic)", "(Re)"},   {"#2", "", "(Ri)"},
    {"3", "(Mediant)", "(Mi)"},      {"4", "(Subdominant)", "(Fa)"},
    {"#4", "", "(Fi)"},              {"5", "(Dominant)", "(So)"},
    {"#5", "", "(Si)"},              {"6", "(Submediant)", "(La)"},
    {"#6", "", "(Li)"},              {"7", "(Leading Tone)", "(Ti)"},
}};
constexpr DegreeTable majorFlatDegrees{{
    {"1", "(Tonic)", "(Do)"},        {"b2", "", "(Ra)"},
    {"2", "(Supertonic)", "(Re)"},   {"b3", "", "(Me)"},
    {"3", "(Mediant)", "(Mi)"},      {"4", "(Subdominant)", "(Fa)"},
    {"b5", "", "(Se)"},              {"5", "(Dominant)", "(So)"},
    {"b6", "", "(Le)"},              {"6", "(Submediant)", "(La)"},
    {"b7", "", "(Te)"},              {"7", "(Leading Tone)", "(Ti)"},
}};
// The plain 3, 6 and 7 of minor stand at 3, 8 and 10 semitones, so four semitones up is #3 here,
// not 3.
constexpr DegreeTable minorSharpDegrees{{
    {"1", "(Tonic)", "(Do)"},        {"#1", "", "(Di)"},
    {"2", "(Supertonic)", "(Re)"},   {"3", "(Mediant)", "(Me)"},
    {"#3", "", "(Mi)"},              {"4", "(Subdominant)", "(Fa)"},
    {"#4", "", "(Fi)"},              {"5", "(Dominant)", "(So)"},
    {"6", "(Submediant)", "(Le)"},   {"#6", "", "(La)"},
    {"7", "(Subtonic)", "(Te)"},     {"#7", "(Leading Tone)", "(Ti)"},
}};
constexpr DegreeTable minorFlatDegrees{{
    {"1", "(Tonic)", "(Do)"},        {"b2", "", "(Ra)"},
    {"2", "(Supertonic)", "(Re)"},   {"3", "(Mediant)", "(Me)"},
    {"b4", "", "(Fe)"},              {"4", "(Subdominant)", "(Fa)"},
    {"b5", "", "(Se)"},              {"5", "(Dominant)", "(So)"},
    {"6", "(Submediant)", "(Le)"},   {"b7", "", "(La)"},
    {"7", "(Subtonic)", "(Te)"},     {"b8", "(Leading Tone)", "(De)"},
}};

// Fixed-Do syllables by letter A..G: natural, sharp, flat.
constexpr std::array<std::array<std::string_view, 3>, 7> absoluteSyllables{{
    {"La", "Li", "Le"}, {"Ti", "Do", "Te"}, {"Do", "Di", "Ti"}, {"Re", "Ri", "Ra"},
    {"Mi", "Fa", "Me"}, {"Fa", "Fi", "Mi"}, {"So", "Si", "Se"},
}};

// Only the character after the letter picks the column, so the octave digit in "C4" counts as
// natural, while "C#4" gives "Di".
std::string_view absoluteSyllableOf(const std::string& name) {
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return {};
    size_t column = 0;
    if (name.size() > 1 && name[1] == '#') column = 1;
    else if (name.size() > 1 && name[1] == 'b') column = 2;
    return absoluteSyllables[static_cast<size_t>(name[0] - 'A')][column];
}

}  // namespace

// An out-of-range key or note leaves name as the caller passed it.
void spelledNoteName(int32_t key, int32_t note, std::string& name) {
    if (key < 0 || key >= kKeyCount || note < 0 || note >= kNoteCount) return;
    std::string pitchName;
    noteNameInKey(key, note, pitchName);
    // The octave digit changes between B and C; B# keeps the digit of the B
    // below it, while Cb keeps the digit of the B it stands for.
    int32_t octaveNote = pitchName == "B#" ? note - 1 : note;
    // Adding 9 puts the step at C: note 2 gives 11 / 12 + 1 = 1, note 3 gives 12 / 12 + 1 = 2. A
    // B# at note 3 is counted as note 2 and gets 1.
    int32_t octave = (octaveNote + 9) / 12 + 1;
    name = pitchName + std::to_string(octave);
}

int32_t keyTonic(bool minor, int32_t key) {
    if (key < 0 || key >= kKeyCount) return 0;
    int32_t tonic = majorTonics[static_cast<size_t>(key)];
    // The relative minor lies nine semitones up, modulo the octave: key 0 has tonic 3 (C) in major
    // and 12 % 12 = 0 (A) in minor.
    return minor ? (tonic + 9) % 12 : tonic;
}

ScalePitchClasses scaleOfKeyAccidentals() {
    ScalePitchClasses scale{};
    for (size_t letter = 0; letter < scale.size(); ++letter) {
        // The added 12 keeps a flattened A from going negative: 0 - 1 + 12 = 11.
        scale[letter] = (naturalPitchClasses[letter] + keyAccidentals[letter] + 12) % 12;
    }
    return scale;
}

bool isScaleNote(const ScalePitchClasses& scale, int32_t note) {
    int32_t pitchClass = pitchClassOf(note);
    for (int32_t entry : scale) {
        if (entry == pitchClass) return true;
    }
    return false;
}

bool voicesInKeyScale(int32_t key, int32_t count) {
    // The scale below is built from these accidentals, and they stay set to key after the return.
    setKeyAccidentals(key);
    if (count < 1 || count > kVoiceCount) stopProgram(0, 18022);
    ScalePitchClasses scale = scaleOfKeyAccidentals();
    for (int32_t k = 1; k <= count; ++k) {
        if (!isScaleNote(scale, soundingVoices[static_cast<size_t>(k)].note)) return false;
    }
    return true;
}

// Gives 0 to 11, a valid table row. Pitch class 0 in key 0 major is 0 - 3 = -3, raised to 9, the
// row of degree 6.
int32_t scaleDegreeOf(int32_t note, bool minor, int32_t key) {
    int32_t degree = pitchClassOf(note) - keyTonic(minor, key);
    return degree < 0 ? degree + 12 : degree;
}

void composeSingleNoteTexts(int32_t key, bool minor, int32_t left, int32_t bottom, PanelTexts& texts) {
    const ExerciseVoice& voice = soundingVoices[1];
    int32_t otherKey = key;
    // When the key itself does not spell the voice, the name comes from otherKey. The degree
    // further down is still counted in key.
    int32_t namingKey = spellingKeyForVoice(key, voice, otherKey) ? key : otherKey;
    std::string name;
    spelledNoteName(namingKey, voice.note, name);
    addPanelText(texts, name, left + 20, bottom + 32, true);
    addPanelText(texts, absoluteSyllableOf(name), left + 175, bottom + 32, true);

    const DegreeTable& table = minor ? (isSharpKey(key) ? minorSharpDegrees : minorFlatDegrees)
                                     : (isSharpKey(key) ? majorSharpDegrees : majorFlatDegrees);
    const DegreeRow& row = table[static_cast<size_t>(scaleDegreeOf(voice.note, minor, key))];
    addPanelText(texts, PanelString("Scale degree ").append(row.label), left + 20, bottom + 7, true);
    addPanelText(texts, row.name, left + 175, bottom + 7, true);
    addPanelText(texts, row.syllable, left + 335, bottom + 7, true);
}

}  // namespace vm
