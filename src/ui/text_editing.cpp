/*
 * Edits one field at a time in the buffer, length and caret kept in the shared toolkit state.
 * beginFieldEdit loads a field's caption, applyEditKey and applyEditCursorKey change the buffer or
 * caret and return the text to show, and showEditText writes that text to the caption and places
 * the caret. A finishing key only sets editFinished; focusNextField then closes the edit and,
 * after a Tab, begins the next. It wipes the buffer, so editText must be read before it. The key
 * filters change nothing and are not called by applyEditKey, so callers apply them first.
 */
#include "ui/text_editing.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {

// The most characters the edited field takes: its own limit, else the buffer's.
int32_t editLimit() {
    // A maxLength of 0, or one not below kEditTextLimit, counts as no limit of its own.
    if (toolkit.editedWidget && toolkit.editedWidget->maxLength > 0 && toolkit.editedWidget->maxLength < kEditTextLimit)
        return toolkit.editedWidget->maxLength;
    return kEditTextLimit;
}

// With "abc" and the caret at 1, the key x moves c and then b one place right, lands at index 1
// and leaves "axbc", length 4, caret 2. Moving from the end backwards keeps each character from
// being overwritten before it is copied.
void insertAtCaret(unsigned char key) {
    const int32_t limit = editLimit();
    if (limit < kEditTextLimit) {
        // A field with its own limit ignores keys once it is full.
        if (toolkit.editLength >= limit) return;
    }
    // The characters from the caret on move one place right; at the buffer's
    // limit the last one drops off the end and the caret stays.
    for (int32_t i = std::min(toolkit.editLength, kEditBufferSize - 1); i > toolkit.editCursor; --i)
        toolkit.editBuffer[static_cast<std::size_t>(i)] = toolkit.editBuffer[static_cast<std::size_t>(i - 1)];
    if (toolkit.editCursor < kEditBufferSize) toolkit.editBuffer[static_cast<std::size_t>(toolkit.editCursor)] = static_cast<char>(key);
    if (toolkit.editLength < kEditTextLimit) {
        ++toolkit.editLength;
        ++toolkit.editCursor;
    }
}

}  // namespace

std::string shownEditText() {
    // Clamped before the cast, since a negative length would become a huge size.
    const int32_t length = std::clamp(toolkit.editLength, 0, kEditTextLimit);
    if (toolkit.editedWidget && toolkit.editedWidget->kind == WidgetKind::passwordField)
        return std::string(static_cast<std::size_t>(length), '*');
    return std::string(toolkit.editBuffer.data(), static_cast<std::size_t>(length));
}

std::string editText() {
    return std::string(toolkit.editBuffer.data(), static_cast<std::size_t>(std::clamp(toolkit.editLength, 0, kEditTextLimit)));
}

std::string applyEditKey(unsigned char key) {
    // Kept for focusNextField, which runs later and goes on to another field only if the key that
    // ended the edit was a Tab.
    toolkit.lastEditKey = key;
    switch (key) {
        case 0:
        case kTabKey:
        case kLineFeedKey:
        case kReturnKey:
            // The length and the characters stay as they are, so editText still returns the
            // finished text.
            if (toolkit.editLength < kEditBufferSize) toolkit.editBuffer[static_cast<std::size_t>(toolkit.editLength)] = 0;
            if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::idle;
            toolkit.editFinished = true;
            break;
        case kBackspaceKey:
            if (toolkit.editCursor > 0) {
                // With "abcd" and the caret at 2, c and d move left over b, giving "acd" with the
                // caret at 1. The old last character stays in the buffer, but beyond editLength,
                // where the text routines don't read.
                for (int32_t i = toolkit.editCursor - 1; i < toolkit.editLength - 1; ++i)
                    toolkit.editBuffer[static_cast<std::size_t>(i)] = toolkit.editBuffer[static_cast<std::size_t>(i + 1)];
                --toolkit.editLength;
                --toolkit.editCursor;
            }
            break;
        case kDeleteKey:
            // The caret stays put: "abcd" with the caret at 2 becomes "abd". At the end of the
            // text there is nothing to remove.
            if (toolkit.editCursor < toolkit.editLength) {
                for (int32_t i = toolkit.editCursor; i < toolkit.editLength - 1; ++i)
                    toolkit.editBuffer[static_cast<std::size_t>(i)] = toolkit.editBuffer[static_cast<std::size_t>(i + 1)];
                --toolkit.editLength;
            }
            break;
        case kEscapeKey:
            if (toolkit.editedWidget) {
                toolkit.editedWidget->state = WidgetState::idle;
                toolkit.editedWidget->caption = toolkit.editSavedText;
            }
            toolkit.activeInputField = 0;
            toolkit.editFinished = true;
            dropFocus();
            // Returns early because the buffer still holds the typed characters; shownEditText
            // would bring back the text just abandoned.
            return toolkit.editSavedText;
        default:
            insertAtCaret(key);
            break;
    }
    return shownEditText();
}

std::string applyEditCursorKey(int32_t specialKey) {
    // The caret ranges from 0 to editLength inclusive, the last place being the one after the
    // final character.
    if (specialKey == kKeyLeft && toolkit.editCursor > 0) --toolkit.editCursor;
    else if (specialKey == kKeyRight && toolkit.editCursor < toolkit.editLength) ++toolkit.editCursor;
    return shownEditText();
}

void showEditText(Widget& widget, int32_t frameCounter) {
    widget.caption = shownEditText();
    // Frame 13 gives 5 / 4 = 1, caret on; frame 10 gives 2 / 4 = 0, caret off.
    if ((frameCounter % 8) / 4 == 1) {
        // Text starts 4 pixels inside the field at 9 pixels a character: with xLeft 130 and the
        // caret at 3, x is 161. caretColumnAt reverses this sum, so the two must change together.
        toolkit.caretLine.x = widget.xLeft + 4 + 9 * toolkit.editCursor;
        toolkit.caretLine.yBottom = widget.yBottom;
        toolkit.caretLine.yTop = widget.yTop;
    } else {
        toolkit.caretLine.x = 0;
    }
}

void beginFieldEdit(Widget& field, int32_t caretPosition) {
    toolkit.textEditActive = true;
    // Saved before a password caption is cleared below, so Escape can bring the mask back.
    toolkit.editSavedText = field.caption;
    toolkit.activeInputField = field.style;
    toolkit.editedWidget = &field;
    // A password field's caption is only its mask, so its edit starts empty.
    int32_t length = 0;
    if (field.kind == WidgetKind::passwordField) field.caption.clear();
    else length = static_cast<int32_t>(std::min<std::size_t>(field.caption.size(), kEditTextLimit));
    std::copy_n(field.caption.begin(), length, toolkit.editBuffer.begin());
    toolkit.editLength = length;
    // Needs the new editLength. For a password field that is 0, so a caret position taken from the
    // old mask's length also ends up at 0.
    toolkit.editCursor = std::clamp(caretPosition, 0, toolkit.editLength);
    toolkit.editFinished = false;
    field.state = WidgetState::editing;
}

// The active field and buffer are cleared whatever the key, but editedWidget is kept, as the
// search for the next field starts from it.
bool focusNextField() {
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    toolkit.editBuffer.fill(0);
    toolkit.editLength = 0;
    if (toolkit.lastEditKey != kTabKey) return false;

    auto isField = [](const Widget* w) {
        return w->kind == WidgetKind::textField || w->kind == WidgetKind::passwordField;
    };
    // A focused widget takes precedence over the chain: if it is not a field, no edit starts and
    // the chain is not searched.
    if (toolkit.focusedWidget && toolkit.focusedWidget->focused) {
        if (!isField(toolkit.focusedWidget)) return false;
        Widget& field = *toolkit.focusedWidget;
        beginFieldEdit(field, static_cast<int32_t>(field.caption.size()));
        return true;
    }
    if (!toolkit.editedWidget) return false;
    // Stops at the end of an open chain, or on coming back to the starting field in a closed one.
    // Fields of style 0 are skipped, since activeInputField takes the style and 0 there means no
    // field.
    for (Widget* w = toolkit.editedWidget->next; w && w != toolkit.editedWidget; w = w->next) {
        if (w->style != 0 && isField(w)) {
            beginFieldEdit(*w, static_cast<int32_t>(w->caption.size()));
            return true;
        }
    }
    return false;
}

int32_t caretColumnAt(int32_t relX) {
    // Rounds to the nearest gap between characters: relX 24 gives 20 / 9 = 2.2, column 2; relX 27
    // gives 23 / 9 = 2.6, column 3.
    const auto column = static_cast<int32_t>(std::nearbyint((relX - 4) / 9.0));
    return std::clamp(column, 0, std::max(toolkit.editLength, 0));
}

bool isEditControlKey(unsigned char key) {
    return key == kBackspaceKey || key == kTabKey || key == kLineFeedKey || key == kReturnKey || key == kEscapeKey ||
           key == kDeleteKey;
}

bool isLatin1Letter(unsigned char key) {
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return true;
    // À..ÿ but the multiplication and division signs.
    return key >= 0xC0 && key != 0xD7 && key != 0xF7;
}

bool isNameKey(unsigned char key) {
    if (isEditControlKey(key)) return true;
    if (key == '-' || key == '_') return true;
    if ((key >= '0' && key <= '9') || isLatin1Letter(key)) return true;
    return key == ' ' && toolkit.editLength > 0;
}

std::string_view nameKeyRefusal(unsigned char key) {
    // Tested before the length, so Backspace or Return is not refused in a full field.
    if (isEditControlKey(key)) return {};
    if (!isNameKey(key)) {
        if (key == ' ') return kLeadingBlankHint;
        return kNameCharacterHint;
    }
    const int32_t limit = toolkit.editedWidget && toolkit.editedWidget->maxLength > 0 ? toolkit.editedWidget->maxLength : kEditTextLimit;
    // With a maxLength of 40, a key at length 39 is still taken and one at length 40 is refused,
    // matching insertAtCaret.
    if (toolkit.editLength >= limit) return kNameFullHint;
    return {};
}

// The blank has its own test because isNameKey refuses it while the text is empty.
bool isPasswordKey(unsigned char key) { return key == ' ' || key == '+' || isNameKey(key); }

bool isDigitKey(unsigned char key) { return isEditControlKey(key) || (key >= '0' && key <= '9'); }

}  // namespace vm
