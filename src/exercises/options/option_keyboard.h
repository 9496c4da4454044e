// The keyboard of 52 keys on the option screens, from C2 to C6 in four rows
// of one octave each: key k = 0..48 is note k + 3 (C2..C6); keys 49, 50, 51
// are second keys of C3, C4 and C5, each closing the row below the one it
// opens (key 48, C6, closes the last row). Each key has a flag of its own,
// so the two keys of one C are switched apart. On the interval screen key k
// means k half steps (keys 49..51: 12, 24, 36) on the same places.
//
// A selected key (widget value 0) shows its first picture; a key switched
// off shows the plain face tinted by its state. The selection lives in
// three places that always agree: the screen's flags, the key values and the
// current half of the screen's record (its excluded flags).
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm {

inline constexpr int32_t kOptionKeyCount = 52;
inline constexpr int32_t kCountedKeys = 49;    // the closing keys are not counted
inline constexpr int32_t kKeyFaceSize = 128;
inline constexpr int32_t kStopOctaveOutOfRange = 7772;

// Preset actions: "Excl. Octave" of octaves 2..5, "Only C Major" of 2..5.
inline constexpr int32_t kFirstExcludeOctaveAction = 60;
inline constexpr int32_t kFirstCMajorAction = 64;

// Which notes the note keys select; one array for the sing-the-note and
// note-recognition screens, read by the pitch identification exercise.
struct NoteKeySelection {
    std::array<uint8_t, 55> noteSelected{};  // by key number 3..54, 1 = selected
};
extern NoteKeySelection noteKeys;

// ---- Layout ----

struct KeyPlace {
    int32_t xLeft, xRight, yBottom, yTop;
    int32_t releaseAction;  // 70 + 20 * row + column; 150 for C6; 151..153 for the second keys
};
KeyPlace keyPlace(int32_t k);
// The key whose release action this is, or -1.
int32_t keyOfAction(int32_t action);
// The note a key stands for (its second keys: C3, C4, C5).
int32_t keyNote(int32_t k);
// "C2", "C#2", ... "C6"; the second keys are named like their first.
std::string keyNoteName(int32_t k);
// The 13 keys of the row of an octave 2..5: its twelve keys from C, then the
// closing C. Another octave stops the program (7772).
std::array<int32_t, 13> octaveRowKeys(int32_t octave);
// Whether place 0..12 of a row is C, D, E, F, G, A, B or the closing C.
bool isWhitePlace(int32_t place);

// ---- The selection ----

// The half of the record in use: the trainings half while trainingsMode is set.
std::array<uint8_t, kSelectionPositions>& excludedHalf(NoteSelectionRecord& record, uint8_t trainings);

// One screen's keyboard: its key widgets, its selection flag of each key,
// and its record.
struct KeyboardSelection {
    std::span<Widget, kOptionKeyCount> keys;
    std::span<uint8_t, kOptionKeyCount> selected;
    NoteSelectionRecord& record;
};

// Every key selected, then those excluded in the given half switched off.
void showSelectionHalf(const KeyboardSelection& keyboard, uint8_t half);

// Switches key k in the current half; true when it was switched on (the
// screen then sounds it). The key goes idle.
bool switchKey(const KeyboardSelection& keyboard, int32_t k);

// The presets of one row: every key included or excluded; the white keys
// only (the black ones excluded) or the black ones included again.
void setOctaveIncluded(const KeyboardSelection& keyboard, int32_t octave, int32_t include);
void setOctaveCMajorOnly(const KeyboardSelection& keyboard, int32_t octave, int32_t only);
// The preset buttons: a press alternates the preset and the caption; the
// keys' own states are left alone.
void pressExcludeOctaveButton(const KeyboardSelection& keyboard, Widget& button, int32_t octave);
void pressCMajorButton(const KeyboardSelection& keyboard, Widget& button, int32_t octave);

// The keys k = 0..48 not excluded in the half in use.
int32_t countIncludedKeys(NoteSelectionRecord& record, uint8_t trainings);

// ---- Widgets and pictures ----

// Defines the 52 keys in key order after `previous`, each selected or not
// by its flag, with the lit face as first and the plain face as second
// picture, at the places placeOf gives. Returns the last key.
Widget* defineKeys(std::span<Widget, kOptionKeyCount> keys, std::span<const uint8_t, kOptionKeyCount> selected,
                   GLuint (*faceOf)(int32_t k, bool lit), Widget* previous, KeyPlace (*placeOf)(int32_t k) = keyPlace);
// Both pictures of every key: the lit face with plainFaces false, the plain
// face with it true. faceOf(k, lit) names the key's texture.
void setKeyFaces(std::span<Widget, kOptionKeyCount> keys, GLuint (*faceOf)(int32_t k, bool lit), bool plainFaces);
// A key switched off: its plain face tinted by the key's state.
void drawNoteButton(const Widget& key, GLuint plainFace);
// Every key in key order, each selected one as its picture.
void drawKeys(std::span<const Widget, kOptionKeyCount> keys, std::span<const uint8_t, kOptionKeyCount> selected,
              GLuint (*faceOf)(int32_t k, bool lit));
// The tint of a switched-off key by its state.
struct KeyTint {
    float r, g, b, a;
};
KeyTint switchedOffTint(WidgetState state);

}  // namespace vm
