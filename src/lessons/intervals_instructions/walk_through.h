// Lesson 78's walk-through of the interval lessons: the options page, the
// exercise page with a simulated question and answer, the feedback, and the
// singing-training page that ends the lesson. The user never takes part: the
// pictured widgets are pointed at, pressed and released by the script on
// given frames, with the click sound on the press.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "exercises/recognition/melody_names.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/song_staff.h"
#include "ui/widgets.h"

namespace vm::intervals_instructions {

// A widget of a picture: never hit, only drawn.
Widget picturedWidget(WidgetKind kind, int32_t xLeft, int32_t xRight, int32_t yBottom, int32_t yTop, int32_t value,
                      std::string_view caption);

// The pictured exercise's own values that the walk-through sets.
struct WalkThrough {
    // The 52 interval keys: row r (0..3) holds keys 12r..12r + 11 in columns
    // 0..11; column 12 holds keys 49, 50, 51 and 48. Column c is c half steps.
    std::array<Widget, 52> intervalKeys{};
    // The options picture's widgets (placed by the set-up and the layouts).
    Widget trainingsModeBox, optionsGo, voiceList, timeLimitField, tempoField, showNotesBox, rehearBox;
    std::array<Widget, 3> playModeOptions{};  // Harmonic, Ascending, Descending
    std::array<Widget, 4> excludeOctaveButtons{}, onlyCMajorButtons{};
    // The exercise picture's widgets; the script clicks some of them (their
    // state word: 0, 1 pointed, 2 pressed).
    Widget pauseButton = picturedWidget(WidgetKind::button, 810, 900, 53, 71, 1, "Pause");
    Widget yourAnswerButton = picturedWidget(WidgetKind::button, 785, 900, 178, 196, 1, "Your Answer");
    Widget correctAnswerButton = picturedWidget(WidgetKind::button, 905, 1040, 178, 196, 1, "Correct Answer");
    Widget harmonicToggle = picturedWidget(WidgetKind::toggle, 120, 255, 178, 196, 0, "Harmonic");
    Widget ascendingToggle = picturedWidget(WidgetKind::toggle, 265, 400, 178, 196, 1, "Ascending");
    Widget descendingToggle = picturedWidget(WidgetKind::toggle, 410, 545, 178, 196, 1, "Descending");
    Widget ascendingMelodyButton = picturedWidget(WidgetKind::button, 120, 290, 134, 152, 1, "Ascending Melody");
    Widget descendingMelodyButton = picturedWidget(WidgetKind::button, 120, 290, 114, 132, 1, "Descending Melody");
    Widget minusButton = picturedWidget(WidgetKind::button, 755, 790, 126, 144, 0, " -");
    Widget plusButton = picturedWidget(WidgetKind::button, 1025, 1060, 126, 144, 0, " +");
    Widget singGoButton = picturedWidget(WidgetKind::button, 1065, 1100, 126, 144, 0, "Go");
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
    // The song page: 3 + the half steps of the interval its song begins with,
    // and whether the song's staff shows.
    int32_t demoSongIntervalCode = 15;
    bool songDisplayOn = false;
    // The song written out as it sounds: the frames since it started and the
    // next note to show.
    int32_t revealFrames = 0;
    int32_t revealedNote = 0;
};

// A click the script makes: the frames the widget is pointed at, pressed
// (the click sound) and released.
struct SimulatedClick {
    Widget& (*widget)();
    int32_t pointed, pressed, released;
};
std::span<const SimulatedClick> simulatedClicks();

// The reader of the lesson's own copy of the interval songs' list
// (lesson_media.h), called each time the pictured exercise is set up (a test
// puts its own in).
inline constexpr MelodyNameStops kLessonMelodyNameStops{19002, 19003, 19004, 19005};
void readLessonMelodyNameFile(MelodyNameTable& table);
extern void (*readLessonMelodyNames)(MelodyNameTable& table);

// A key's place: its row and column, and its rectangle in a layout (1 the
// options picture, 2 the exercise picture, any other as created).
struct KeyPlace {
    int32_t row, column;
    int32_t xLeft, xRight, yBottom, yTop;
    bool operator==(const KeyPlace&) const = default;
};
KeyPlace intervalKeyPlace(int32_t key, int32_t layout);
// The pictured exercise as an interval lesson sets it up: the unison and the
// octave keys always on, key 26 by the flag, the options picture's widgets
// created, the keys' faces loaded once, the song list read anew. The
// exercise options it writes stay in force after the lesson.
void prepareIntervalExercise(bool trainings, bool withKey26);
// Moves the keys and the options picture's widgets for a layout; 1 and 2 only.
void placeIntervalAnswerButtons(int32_t layout);
// Both pictures of every key: the plain face when plainFaces, else the lit one.
void setNoteButtonFaces(bool plainFaces);

// The song page's song: its wave on the accompaniment source and its notes
// in the song tables with the song's own timing (the beat holds until the
// singing page sets its own), then started. The program uses the real ones;
// tests put in their own.
struct DemoSongSound {
    void (*load)(int32_t songIntervalCode);
    void (*play)();
};
extern DemoSongSound demoSongSound;
DemoSongSound realDemoSongSound();
// The song source does not stop, its buffer does not come off.
inline constexpr int32_t kSongSourceStop = 19003;
inline constexpr int32_t kSongDetachStop = 19004;
// The song of a code (3 + half steps): "IntervalMelodies/Ascending_n" below
// the data folder, n the half steps, reduced modulo 12 beyond the octave.
std::string demoSongBase(int32_t songIntervalCode);

// The song page's staff: once the song reaches the next note's start, that
// note and the one after it count as played; the notes are drawn with the
// whole song's count until the next note's start is reached.
inline constexpr SongStaffSettings kDemoSongStaff{PlayedMarks::reachedNoteAndNext,
                                                  ShownNoteCount::heldBackOnceReached};
// The song as far as it is written out.
SongReveal demoSongReveal();
// One frame of the song being written out: once the song reaches the next
// note's start that note shows too, while the note before it still starts
// inside the staff's view.
void revealDemoSongFrame();

// The lesson the user goes on with after this one.
inline constexpr int32_t kNextLesson = 79;

// The frame the script runs out and the lesson ends.
inline constexpr int32_t kNaturalEndFrame = 15469;

// The rows and events of the walk-through's pages (states 9..14; none for
// the others).
NarratedScript walkThroughScript(int32_t state);

}  // namespace vm::intervals_instructions
