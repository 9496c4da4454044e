// Lesson 78's walk-through of the interval lessons: the options page, the
// exercise page with a simulated question and answer, the feedback, and the
// singing-training page that ends the lesson. The user never takes part: the
// pictured widgets are pointed at, pressed and released by the script on
// given frames, with the click sound on the press.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "exercises/recognition/melody_names.h"
#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::intervals_instructions {

// The pictured exercise's own values that the walk-through sets.
struct WalkThrough {
    // The 52 interval keys: row r (0..3) holds keys 12r..12r + 11 in columns
    // 0..11; column 12 holds keys 49, 50, 51 and 48. Column c is c half steps.
    std::array<Widget, 52> intervalKeys{};
    // The widgets the script clicks (their state word: 0, 1 pointed, 2 pressed).
    Widget trainingsModeBox, optionsGo, pauseButton;
    Widget harmonicToggle, ascendingToggle, correctAnswerButton, ascendingMelodyButton;
    uint8_t harmonicInterval = 0, ascendingInterval = 1, descendingInterval = 0;
    uint8_t showNotesOnStaff = 0;
    bool key26Selected = false;
    bool firstRowKey7Selected = true;
    int32_t answerLayout = 0;  // 0: not placed yet
    int32_t singIntervalSteps = 12, singFirstNote = 27, singSecondNote = 39;
    int32_t exercisesToDoCount = 25;
    int32_t pointsToEarn = 0;
    int32_t exercisePoints = 0;
    bool mockExampleActive = false;
    int32_t chosenAnswerKey = -1;  // the key with the yellow frame; -1 none
};
extern WalkThrough walkThrough;

// A click the script makes: the frames the widget is pointed at, pressed
// (the click sound) and released.
struct SimulatedClick {
    Widget& (*widget)();
    int32_t pointed, pressed, released;
};
std::span<const SimulatedClick> simulatedClicks();

// The lesson's own copy of the interval songs' list, read each time the
// pictured exercise is set up, and its reader (a test puts its own in).
extern MelodyNameTable intervalsInstructionsMelodyNames;
inline constexpr MelodyNameStops kLessonMelodyNameStops{19002, 19003, 19004, 19005};
extern void (*readLessonMelodyNames)(MelodyNameTable& table);

// A key's place: its row and column, and its rectangle in a layout (1 the
// options picture, 2 the exercise picture, any other as created).
struct KeyPlace {
    int32_t row, column;
    int32_t xLeft, xRight, yBottom, yTop;
    bool operator==(const KeyPlace&) const = default;
};
KeyPlace intervalKeyPlace(int32_t key, int32_t layout);
// Moves the keys and the "Go" button for a layout; 1 and 2 only.
void placeIntervalAnswerButtons(int32_t layout);

// The lesson the user goes on with after this one.
inline constexpr int32_t kNextLesson = 79;

// The frame the script runs out and the lesson ends.
inline constexpr int32_t kNaturalEndFrame = 15469;

// The rows and events of the walk-through's pages (states 9..12 and 14;
// none for the others).
NarratedScript walkThroughScript(int32_t state);

}  // namespace vm::intervals_instructions
