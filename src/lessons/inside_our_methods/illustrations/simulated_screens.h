// Copies of the program's exercise screens that the lesson's script
// operates like an invisible hand: the sing-training options page with its
// 52 note keys and the learning box, and the note-recognition screen that
// shows the same keys in one of three places. They are pictures: no input
// handler tests their widgets. The keys, cards, score box and time bar are
// the real screens' drawing; the places are plain functions.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "exercises/options/option_keyboard.h"
#include "lessons/sing_options_demo.h"
#include "ui/widgets.h"

namespace vm::inside_our_methods {

inline constexpr int32_t kDemoCardSlots = kSingOptionsDemoSlots;
inline constexpr int32_t kEmptyDemoCard = kEmptySingOptionsDemoCard;

// What the simulated screens show besides their widgets. The key selection
// is the lesson's own (by key number 3..54), so the user's selection on the
// real screens stays as it was.
struct DemoState {
    std::array<int32_t, kDemoCardSlots + 1> learningBoxSlots{};  // 1..18: a note or 74
    int32_t demoTempo = 60;
    std::array<uint8_t, 55> noteSelected{};
    std::array<int32_t, 49> regularAnswerCounts{}, trainingAnswerCounts{};  // keys C2..C6
    std::array<int32_t, 52> regularNotePoints{}, trainingNotePoints{};      // by note 3..51
    int32_t exercisesToDo = 0;
};
extern DemoState insideOurMethodsDemoState;

using vm::SingOptionsDemoWidgets;
extern SingOptionsDemoWidgets insideOurMethodsSingOptionsDemoWidgets;
// The 52 keys: 0..48 C2..C6, 49..51 second keys of C3, C4, C5.
extern std::array<Widget, kOptionKeyCount> noteToggles;

// The option controls of the simulated interval screen (the screen draws
// none of them but "Go"); the note layouts move the voice list, the
// training-mode radio and the tempo field out of the way.
struct IntervalDemoControls {
    Widget goButton, voiceList, trainingModeRadio, timeLimitField, tempoField, radioItem, rehearRadio;
    Widget harmonic, ascending, descending;
    std::array<Widget, 4> excludeOctave, onlyCMajor;
};
extern IntervalDemoControls intervalDemoControls;

// ---- The options page ----

// Resets the page (no cards, no keys chosen, tempo 60, random note every
// 12, regular mode, mute voice, scope on, loudness off) and defines its
// widgets and keys, the keys at the options screen's places; the note-key
// faces must be loaded.
void createSingOptionsDemoButtons();
void drawSingOptionsDemo();

// ---- The note-recognition screen ----

// Where key k stands in a layout: 0 the options page, 1 the option screens'
// keyboard, 2 the recognition exercise's keys on the right.
struct DemoPlace {
    int32_t xLeft, xRight, yBottom, yTop;
    bool operator==(const DemoPlace&) const = default;
};
DemoPlace noteKeyPlace(int32_t layout, int32_t k);
// The places of the voice list, the training-mode radio and the tempo field.
std::array<DemoPlace, 3> intervalControlPlaces(int32_t layout);
// Moves the keys and the interval controls; another layout changes nothing.
void placeNoteAnswerButtons(int32_t layout);
// Both pictures of every key plain, or both lit.
void setNoteButtonFaces(bool plainFaces);

// The blue frame around the key block and the texts above it.
struct KeyBlockFrame {
    DemoPlace outline;
    int32_t textX, firstTextY, secondTextY;
    bool operator==(const KeyBlockFrame&) const = default;
};
KeyBlockFrame keyBlockFrame();

// The whole screen; withNote shows the hidden-note marker.
void drawNoteRecognitionDemo(bool withNote);
void drawNoteAnswerButtons();
// The frame around a key: 0 yellow, 1 red, 2 green, another kind keeps the
// current colour.
void drawAnswerFrame(int32_t colourKind, const Widget& key);
// The points of the current mode, stored as the interval exercise's points.
int32_t demoScoreTotal();
void drawScoreBox();

// The four exercise voices on one note at x 332, voice 1 on the flute.
void setUpNoteTone(int32_t note);
void selectAllDemoNotes();
void deselectAllDemoNotes();

}  // namespace vm::inside_our_methods
