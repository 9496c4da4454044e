/*
 * Keeps a singer's list of chosen notes and the five-compartment learning box in agreement, and
 * decides whether the number of cards suits the lesson. listBoxNotes builds the list from a stored
 * box, addChosenNote and removeChosenNote edit the list alone, and syncLearningBox later carries
 * the difference into the box. List and compartments start at slot 1 and are filled without gaps,
 * since new entries go to the slot after the count. The remaining functions turn a lesson number
 * or a typed text into counts, titles, alerts and field values from fixed tables.
 */
#include "exercises/options/sing_the_note_choice.h"

#include <algorithm>
#include <cstdio>

#include "core/lesson_kinds.h"
#include "core/stop.h"
#include "exercises/options/option_frame.h"

namespace vm {


namespace {

constexpr std::array<int32_t, 6> kNoteCounts{2, 3, 5, 8, 12, 18};
// The position in this table fixes the lessons: level i belongs to lessons 3 + 6i to 8 + 6i, so
// eleven levels cover 3..68. Reordering it would move lessons to other tolerances.
constexpr std::array<int32_t, 11> kToleranceLevels{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
constexpr int32_t kLowestNote = 3;    // C2
constexpr int32_t kHighestNote = 51;  // C6

bool holds(const ChosenNoteSlots& slots, int32_t note) {
    // Slot 0 is skipped because it holds no note. Empty slots hold 74, so callers rule out that
    // value before asking.
    return std::find(slots.begin() + 1, slots.end(), note) != slots.end();
}

// The key number of the second key of C3, C4 or C5, or 0.
int32_t secondKeyNumber(int32_t note) {
    switch (note) {
        case 15: return 52;
        case 27: return 53;
        case 39: return 54;
        default: return 0;
    }
}

void takeCardOut(LearningBoxGrid& box, std::array<int32_t, kCompartments>& counts, int32_t note) {
    for (std::size_t c = 0; c < kCompartments; ++c) {
        auto& compartment = box[c];
        const auto found = std::find(compartment.begin() + 1, compartment.end(), note);
        if (found == compartment.end()) continue;
        // Cards behind the gap move up one slot: 15, 20, 27 without 20 becomes 15, 27 and a 74 at
        // the end. The search then goes on through the other compartments.
        std::move(found + 1, compartment.end(), found);
        compartment.back() = kEmptyCard;
        counts[c] = std::max(0, counts[c] - 1);
    }
}

// The rows stand in the order of the SingField values 1 to 3, which singFieldRule uses as
// positions.
constexpr std::array<SingFieldRule, 3> kFieldRules{{
    {"AcceptMinimum", "Enter the new AcceptMinimum (beats per minute)", 30, 200, 75},
    {"RandomPick", "Enter the new RandomPick (between 1 and 200)", 1, 200, 10},
    {"Tempo", "Enter the new Tempo (beats per minute)", 30, 200, 60},
}};

}  // namespace

// Adds to what it is given, so the caller has to clear the list, the counts and the flags first.
void listBoxNotes(const LearningBoxGrid& box, ChosenNotes& chosen, std::array<int32_t, kCompartments>& counts,
                  std::span<uint8_t, 55> noteSelected) {
    for (std::size_t c = 0; c < kCompartments; ++c) {
        for (std::size_t s = 1; s <= kMostChosenNotes; ++s) {
            const int32_t note = box[c][s];
            if (note < kLowestNote || note > kHighestNote) continue;
            // A box of more than 18 notes does not arise through the program;
            // the list ends at its last slot.
            if (chosen.chosenNoteCount >= kMostChosenNotes) return;
            noteSelected[static_cast<std::size_t>(note)] = 1;
            if (const int32_t second = secondKeyNumber(note)) noteSelected[static_cast<std::size_t>(second)] = 1;
            ++chosen.chosenNoteCount;
            chosen.chosenNotes[static_cast<std::size_t>(chosen.chosenNoteCount)] = note;
            ++counts[c];
        }
    }
}

int32_t learningBoxPoints(const std::array<int32_t, kCompartments>& counts) {
    int32_t points = 0;
    // Counts of 4, 3, 0, 2, 1 give 0 + 3 + 0 + 6 + 4 = 13; cards in compartment 0 earn nothing.
    for (int32_t c = 0; c < kCompartments; ++c) points += c * counts[static_cast<std::size_t>(c)];
    return points;
}

bool removeChosenNote(ChosenNotes& chosen, int32_t note) {
    auto& slots = chosen.chosenNotes;
    const auto found = std::find(slots.begin() + 1, slots.end(), note);
    if (found == slots.end()) return false;
    std::move(found + 1, slots.end(), found);
    slots.back() = kEmptyCard;
    chosen.chosenNoteCount = std::max(0, chosen.chosenNoteCount - 1);
    return true;
}

// Does not look for the note in the list; the caller makes sure that it is not there yet.
bool addChosenNote(ChosenNotes& chosen, int32_t note) {
    if (chosen.chosenNoteCount >= kMostChosenNotes) return false;
    ++chosen.chosenNoteCount;
    chosen.chosenNotes[static_cast<std::size_t>(chosen.chosenNoteCount)] = note;
    return true;
}

bool syncLearningBox(LearningBoxGrid& box, std::array<int32_t, kCompartments>& counts, const ChosenNoteSlots& before,
                     const ChosenNoteSlots& now) {
    bool changed = false;
    // Removals come first, which frees room in compartment 0 for the additions. From 15, 20 to 20,
    // 27, the card of 15 leaves, 20 stays in its compartment and 27 enters compartment 0. Neither
    // list is changed, so a caller that may sync again must first make `now` the new `before`, or
    // the added notes would get second cards.
    for (std::size_t s = 1; s <= kMostChosenNotes; ++s) {
        const int32_t note = before[s];
        if (note == kEmptyCard || holds(now, note)) continue;
        takeCardOut(box, counts, note);
        changed = true;
    }
    for (std::size_t s = 1; s <= kMostChosenNotes; ++s) {
        const int32_t note = now[s];
        if (note == kEmptyCard || holds(before, note)) continue;
        // The list holds at most 18 notes and so does the box, so compartment
        // 0 has room; the guard only keeps a damaged box from overflowing.
        if (counts[0] >= kMostChosenNotes) continue;
        ++counts[0];
        box[0][static_cast<std::size_t>(counts[0])] = note;
        changed = true;
    }
    return changed;
}

int32_t lessonNoteCount(int32_t k) { return kNoteCounts[static_cast<std::size_t>(std::clamp(k, 0, 5))]; }

bool noteCountRulePasses(int32_t total, int32_t k, uint8_t trainings) {
    if (k == 5 && trainings != 0) return total >= 1;
    return total == lessonNoteCount(k);
}

// Tests the same special case as noteCountRulePasses; the two must change together for the alert
// to name the rule that refused.
std::array<std::string, 2> noteCountAlert(int32_t k, uint8_t trainings) {
    if (k == 5 && trainings != 0) return {"At least on note must be selected", "Please select one or more note(s)"};
    const std::string count = std::to_string(lessonNoteCount(k));
    return {"In this exercise you must select " + count + " notes", "Please select " + count + " notes"};
}

std::string singTheNoteTitle(int32_t lesson) {
    if (!isSingingLesson(lesson)) return {};
    char tolerance[16];
    std::snprintf(tolerance, sizeof tolerance, "%3d", kToleranceLevels[static_cast<std::size_t>(singingLessonIndex(lesson) / kSingingNoteCountSteps)]);
    // The place within the level gives the count: for lesson 10, (10 - 3) % 6 is 1, so 3 notes.
    return std::string("Select Options: PitchSensitivity ") + tolerance + " %, " +
           std::to_string(lessonNoteCount((lesson - 3) % 6)) + " notes ";
}

std::optional<int32_t> singLessonIndexOf(int32_t tolerance, int32_t lesson) {
    const auto level = std::find(kToleranceLevels.begin(), kToleranceLevels.end(), tolerance);
    if (level == kToleranceLevels.end()) stopProgram(0, kStopToleranceNoLevel);
    // Tolerance 120 stands at position 2, so its first lesson is 3 + 12 = 15 and lesson 17 returns
    // 14. The tolerance is looked up before the lesson is tested, so it must be a known level even
    // for a lesson outside the singing range.
    const int32_t first = 3 + 6 * static_cast<int32_t>(level - kToleranceLevels.begin());
    if (lesson >= first && lesson < first + 6) return lesson - 3;
    return std::nullopt;
}

const SingFieldRule& singFieldRule(SingField field) {
    // A number outside 1..3 takes the nearest rule, which keeps the index within the table.
    return kFieldRules[static_cast<std::size_t>(std::clamp(static_cast<int32_t>(field), 1, 3) - 1)];
}

SingFieldEntry readSingField(SingField field, std::string_view text) {
    const SingFieldRule& rule = singFieldRule(field);
    const std::optional<int64_t> typed = readFieldNumber(text);
    // A Tempo of "201" fails here and returns 60 with reset set, so the caller can store the value
    // without checking it.
    if (typed && *typed >= rule.lowest && *typed <= rule.highest) {
        const auto value = static_cast<int32_t>(*typed);
        return {value, false, std::string(rule.name) + " set to " + std::to_string(value)};
    }
    return {rule.fallback, true, "-- !!! " + std::string(rule.name) + " reset to Default !!!! --"};
}

}  // namespace vm
