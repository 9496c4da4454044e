/*
 * Builds the constant tables that other code reads by index: notes counted in half steps from A1,
 * and lessons by lesson number. Four maker functions fill the arrays once at start-up, and nothing
 * changes them afterwards. The titles come last because a lesson without singing takes its folder
 * name as its title.
 */
#include "core/vocabulary.h"
#include "core/lesson_kinds.h"

#include <cmath>

namespace vm {

namespace {

// Note names run A1, A#1, B1, then C2 .. B2 and so on: the octave digit changes at C.
constexpr std::array<std::string_view, kNoteCount> makeNoteNames() {
    // Built from literals so the views point at static storage.
    return {
        "A1", "A#1", "B1",
        "C2", "C#2", "D2", "D#2", "E2", "F2", "F#2", "G2", "G#2", "A2", "A#2", "B2",
        "C3", "C#3", "D3", "D#3", "E3", "F3", "F#3", "G3", "G#3", "A3", "A#3", "B3",
        "C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4",
        "C5", "C#5", "D5", "D#5", "E5", "F5", "F#5", "G5", "G#5", "A5", "A#5", "B5",
        "C6", "C#6", "D6", "D#6", "E6", "F6", "F#6", "G6", "G#6", "A6", "A#6", "B6",
        "C7", "C#7", "D7", "D#7", "E7", "F7", "F#7", "G7", "G#7", "A7", "A#7", "B7"};
}

// Equal temperament from A1 at 55 Hz: entry 12 is 110 Hz and entry 36, A4, is 440 Hz. The order
// has to match makeNoteNames.
std::array<double, kNoteCount> makeNoteFrequencies() {
    std::array<double, kNoteCount> f{};
    for (int n = 0; n < kNoteCount; ++n) f[n] = 55.0 * std::pow(2.0, n / 12.0);
    return f;
}

// A name's position is its lesson number, so "Lesson1" stands at 3 and "Lesson77" at 79, two above
// the number in the name. Inserting or removing a name shifts the lessons after it.
constexpr std::array<std::string_view, kLessonCount + 1> makeLessonFolderNames() {
    return {"NoLessonSelected",
            "Introduction", "Instructions",
            "Lesson1", "Lesson2", "Lesson3", "Lesson4", "Lesson5", "Lesson6", "Lesson7", "Lesson8",
            "Lesson9", "Lesson10", "Lesson11", "Lesson12", "Lesson13", "Lesson14", "Lesson15",
            "Lesson16", "Lesson17", "Lesson18", "Lesson19", "Lesson20", "Lesson21", "Lesson22",
            "Lesson23", "Lesson24", "Lesson25", "Lesson26", "Lesson27", "Lesson28", "Lesson29",
            "Lesson30", "Lesson31", "Lesson32", "Lesson33", "Lesson34", "Lesson35", "Lesson36",
            "Lesson37", "Lesson38", "Lesson39", "Lesson40", "Lesson41", "Lesson42", "Lesson43",
            "Lesson44", "Lesson45", "Lesson46", "Lesson47", "Lesson48", "Lesson49", "Lesson50",
            "Lesson51", "Lesson52", "Lesson53", "Lesson54", "Lesson55", "Lesson56", "Lesson57",
            "Lesson58", "Lesson59", "Lesson60", "Lesson61", "Lesson62", "Lesson63", "Lesson64",
            "Lesson65", "Lesson66", "Lesson67", "Lesson68", "Lesson69", "Lesson70", "Lesson71",
            "Lesson72", "Lesson73", "Lesson74",
            "IntroIntervals", "InstrIntervals",
            "Lesson77", "Lesson78", "Lesson79", "Lesson80", "Lesson81", "Lesson82", "Lesson83",
            "Lesson84", "Lesson85", "Lesson86", "Lesson87", "Lesson88", "Lesson89", "Lesson90",
            "Lesson91", "Lesson92", "Lesson93", "Lesson94", "Lesson95", "Lesson96", "Lesson97",
            "Lesson98", "Lesson99",
            "OvertoneMethode", "LastSparelesson"};
}

constexpr std::array<int, 11> kToleranceCents{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
constexpr std::array<int, 6> kSingingNoteCounts{2, 3, 5, 8, 12, 18};

// The singing lessons step through the note counts first and move to the next tolerance after each
// full round. With a round of 6, singing index 7 gives 7 / 6 = 1, 220 cents, and 7 % 6 = 1, 3
// notes. Entry 0 stays empty.
std::array<std::string, kLessonCount + 1> makeLessonTitles() {
    std::array<std::string, kLessonCount + 1> t;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        if (isSingingLesson(lesson)) {
            int count = kSingingNoteCounts[singingLessonIndex(lesson) % kSingingNoteCountSteps];
            std::string countText = std::to_string(count);
            // A leading space brings one-digit counts to the width of 12 and 18, so the titles
            // have their counts two characters wide.
            if (countText.size() < 2) countText = " " + countText;
            t[lesson] = "Absolute pitch " + std::to_string(kToleranceCents[singingLessonIndex(lesson) / kSingingNoteCountSteps]) +
                        " cents: " + countText;
        } else {
            t[lesson] = std::string(lessonFolderNames[lesson]);
        }
    }
    return t;
}

}  // namespace

const std::array<std::string_view, kNoteCount> noteNames = makeNoteNames();
const std::array<double, kNoteCount> noteFrequencies = makeNoteFrequencies();
const std::array<std::string_view, kLessonCount + 1> lessonFolderNames = makeLessonFolderNames();
// Has to stay below lessonFolderNames: objects of one source file are initialized in the order of
// their definitions, and makeLessonTitles reads that table.
const std::array<std::string, kLessonCount + 1> lessonTitles = makeLessonTitles();

}  // namespace vm
