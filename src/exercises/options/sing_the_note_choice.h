// The notes a singer chooses for a learning-box singing lesson (3..68) and
// the learning box they feed: the box of the current lesson, the compact
// list of chosen notes built from it, the edits of that list, the step that
// brings the box in line with the list when the singer presses "Go", the
// lesson's note-count rule and the screen's per-lesson title. Plain
// functions over plain data, so every rule can be checked without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "exercises/singing/learning_box.h"
#include "userdata/user_management.h"

namespace vm {

inline constexpr int32_t kEmptyCard = 74;
inline constexpr int32_t kCompartments = 5;
inline constexpr int32_t kMostChosenNotes = 18;
inline constexpr int32_t kStopChosenNoteMissing = 7772;
inline constexpr int32_t kStopToleranceNoLevel = 7752;


// Slots 1..18 of notes (slot 0 unused), 74 in an empty slot.
using ChosenNoteSlots = std::array<int32_t, kMostChosenNotes + 1>;

struct ChosenNotes {
    ChosenNoteSlots chosenNotes = emptySlots();
    int32_t chosenNoteCount = 0;
    // The list the learning box last reflected: the set-up's, or the one a
    // refused "Go" stored.
    ChosenNoteSlots chosenNotesAtSetUp = emptySlots();

    static ChosenNoteSlots emptySlots() {
        ChosenNoteSlots slots{};
        slots.fill(kEmptyCard);
        return slots;
    }
};

// The list of a stored box, compartment by compartment and slot by slot:
// each note of C2..C6 in it is chosen (with the second key of C3, C4, C5:
// key numbers 52, 53, 54 beside 15, 27, 39) and counted in its compartment.
// Other values are passed over, and listing stops after the 18th note.
// noteSelected is indexed by key number (3..54).
void listBoxNotes(const LearningBoxGrid& box, ChosenNotes& chosen, std::array<int32_t, kCompartments>& counts,
                  std::span<uint8_t, 55> noteSelected);

// The learning-box points: the sum of c x cards in compartment c.
int32_t learningBoxPoints(const std::array<int32_t, kCompartments>& counts);

// Takes the note out of the list, closing the gap; false when the list does
// not hold it (the keys and the list disagree).
bool removeChosenNote(ChosenNotes& chosen, int32_t note);
// Puts the note at the end of the list; false, changing nothing, when the
// list already holds 18 notes.
bool addChosenNote(ChosenNotes& chosen, int32_t note);

// Brings the box in line with the list: the card of every note of `before`
// that `now` lacks leaves its compartment (the cards behind it move up), and
// every note of `now` that `before` lacks gets a card at the end of
// compartment 0, in list order. Notes in both keep their cards. True when
// the box changed.
bool syncLearningBox(LearningBoxGrid& box, std::array<int32_t, kCompartments>& counts, const ChosenNoteSlots& before,
                     const ChosenNoteSlots& now);

// The note count of a lesson's place k = (lesson - 3) mod 6: 2, 3, 5, 8, 12, 18.
int32_t lessonNoteCount(int32_t k);
// Whether `total` cards suit place k: exactly its count; in trainings mode
// the 18-note lessons take one or more.
bool noteCountRulePasses(int32_t total, int32_t k, uint8_t trainings);
// The alert's first and second lines when the rule refuses.
std::array<std::string, 2> noteCountAlert(int32_t k, uint8_t trainings);

// "Select Options: PitchSensitivity 480 %, 2 notes " for lesson 3: the
// lesson's tolerance right-aligned in three characters and its note count.
std::string singTheNoteTitle(int32_t lesson);

// The learning-box category of a lesson whose row holds `tolerance`: lesson
// - 3 when the lesson is one of that tolerance level's six singing lessons,
// nothing (keep the previous category) otherwise, and stop 7752 for a
// tolerance that is no level.
std::optional<int32_t> singLessonIndexOf(int32_t tolerance, int32_t lesson);

// The number fields of the screen and how a finished entry is read.
enum class SingField : int32_t { acceptMinimum = 1, randomPick = 2, tempo = 3 };
struct SingFieldRule {
    std::string_view name;    // in the status lines
    std::string_view prompt;  // while the field is edited
    int32_t lowest, highest, fallback;
};
const SingFieldRule& singFieldRule(SingField field);
struct SingFieldEntry {
    int32_t value;
    bool reset;         // empty, not a number or out of range: the fallback
    std::string line;   // "AcceptMinimum set to 30" or the reset line
};
SingFieldEntry readSingField(SingField field, std::string_view text);

}  // namespace vm
