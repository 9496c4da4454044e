// In-place editing of text and password fields. The characters live in the one
// program-wide edit buffer; the field's caption shows them (one "*" each for a
// password field) and a blinking caret marks the insertion point. The screen
// that owns a field decides when editing starts and what the finished text
// means; the per-frame loop is the template's action 6 (screen_template.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/widgets.h"

namespace vm {

// Keyboard characters with a meaning of their own (GLUT passes them as typed).
inline constexpr unsigned char kBackspaceKey = 8;
inline constexpr unsigned char kTabKey = 9;
inline constexpr unsigned char kLineFeedKey = 10;
inline constexpr unsigned char kReturnKey = 13;
inline constexpr unsigned char kEscapeKey = 27;
inline constexpr unsigned char kDeleteKey = 127;

// GLUT special-key codes the fields use.
inline constexpr int32_t kKeyLeft = 100;
inline constexpr int32_t kKeyUp = 101;
inline constexpr int32_t kKeyRight = 102;
inline constexpr int32_t kKeyDown = 103;

// Applies one key to the buffer and returns the text to show:
// 0, Tab, line feed, Return end the edit; Backspace and Delete remove;
// Escape restores the text the field had when editing began; any other key
// is inserted at the caret.
std::string applyEditKey(unsigned char key);

// Left and right arrows move the caret; returns the text to show.
std::string applyEditCursorKey(int32_t specialKey);

// The edited text as the field shows it (masked for a password field).
std::string shownEditText();
// The characters typed, never masked: what a screen applies when the edit ends.
std::string editText();

// caption := the shown text; the caret is set for frames 4..7 of every 8.
void showEditText(Widget& widget, int32_t frameCounter);

// Starts editing `field` with the caret at `caretPosition` (limited to the
// text): the buffer takes the caption, toolkit.activeInputField the field's style.
// A password field starts empty, since its caption holds only the mask.
// The focus is not moved.
void beginFieldEdit(Widget& field, int32_t caretPosition);

// Ends the current edit; after a Tab it starts editing the next field of the
// screen (the focused one, or the next in the chain) and returns true.
bool focusNextField();

// Caret column for a mouse position inside the edited field.
int32_t caretColumnAt(int32_t relX);

// ---- Key filters the screens apply before handing a key to applyEditKey ----
// Backspace, Tab, line feed, Return, Escape and Delete.
bool isEditControlKey(unsigned char key);
// Letters of the names: A..Z, a..z and the Latin-1 letters the bitmap fonts
// draw (À..ÿ but × and ÷), typed as their Latin-1 bytes, which is how the
// users file keeps them.
bool isLatin1Letter(unsigned char key);
// Names: the control keys, "-", "_", digits, letters, and a blank when the
// text is not empty.
bool isNameKey(unsigned char key);
// Why a key typed into a name field does nothing, for the hint lines: a
// character a name cannot hold, a blank at its start, or a name already as
// long as the field takes (its maxLength). Empty when the key is taken.
inline constexpr std::string_view kNameCharacterHint = "Names hold letters, digits, blanks, - and _ only";
inline constexpr std::string_view kLeadingBlankHint = "A name cannot begin with a blank";
inline constexpr std::string_view kNameFullHint = "The name is full: no more characters fit";
std::string_view nameKeyRefusal(unsigned char key);
// Passwords: the name keys, "+", and the blank anywhere.
bool isPasswordKey(unsigned char key);
// Numbers: the control keys and the digits.
bool isDigitKey(unsigned char key);

}  // namespace vm
