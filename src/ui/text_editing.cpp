#include "ui/text_editing.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {

// The most characters the edited field takes: its own limit, else the buffer's.
int32_t editLimit() {
    if (editedWidget && editedWidget->maxLength > 0 && editedWidget->maxLength < kEditTextLimit)
        return editedWidget->maxLength;
    return kEditTextLimit;
}

void insertAtCaret(unsigned char key) {
    const int32_t limit = editLimit();
    if (limit < kEditTextLimit) {
        // A field with its own limit ignores keys once it is full.
        if (editLength >= limit) return;
    }
    // The characters from the caret on move one place right; at the buffer's
    // limit the last one drops off the end and the caret stays.
    for (int32_t i = std::min(editLength, kEditBufferSize - 1); i > editCursor; --i)
        editBuffer[static_cast<std::size_t>(i)] = editBuffer[static_cast<std::size_t>(i - 1)];
    if (editCursor < kEditBufferSize) editBuffer[static_cast<std::size_t>(editCursor)] = static_cast<char>(key);
    if (editLength < kEditTextLimit) {
        ++editLength;
        ++editCursor;
    }
}

}  // namespace

std::string shownEditText() {
    const int32_t length = std::clamp(editLength, 0, kEditTextLimit);
    if (editedWidget && editedWidget->kind == WidgetKind::passwordField)
        return std::string(static_cast<std::size_t>(length), '*');
    return std::string(editBuffer.data(), static_cast<std::size_t>(length));
}

std::string editText() {
    return std::string(editBuffer.data(), static_cast<std::size_t>(std::clamp(editLength, 0, kEditTextLimit)));
}

std::string applyEditKey(unsigned char key) {
    lastEditKey = key;
    switch (key) {
        case 0:
        case kTabKey:
        case kLineFeedKey:
        case kReturnKey:
            if (editLength < kEditBufferSize) editBuffer[static_cast<std::size_t>(editLength)] = 0;
            if (editedWidget) editedWidget->state = WidgetState::idle;
            editFinished = true;
            break;
        case kBackspaceKey:
            if (editCursor > 0) {
                for (int32_t i = editCursor - 1; i < editLength - 1; ++i)
                    editBuffer[static_cast<std::size_t>(i)] = editBuffer[static_cast<std::size_t>(i + 1)];
                --editLength;
                --editCursor;
            }
            break;
        case kDeleteKey:
            if (editCursor < editLength) {
                for (int32_t i = editCursor; i < editLength - 1; ++i)
                    editBuffer[static_cast<std::size_t>(i)] = editBuffer[static_cast<std::size_t>(i + 1)];
                --editLength;
            }
            break;
        case kEscapeKey:
            if (editedWidget) {
                editedWidget->state = WidgetState::idle;
                editedWidget->caption = editSavedText;
            }
            activeInputField = 0;
            editFinished = true;
            dropFocus();
            return editSavedText;
        default:
            insertAtCaret(key);
            break;
    }
    return shownEditText();
}

std::string applyEditCursorKey(int32_t specialKey) {
    if (specialKey == kKeyLeft && editCursor > 0) --editCursor;
    else if (specialKey == kKeyRight && editCursor < editLength) ++editCursor;
    return shownEditText();
}

void showEditText(Widget& widget, int32_t frameCounter) {
    widget.caption = shownEditText();
    if ((frameCounter % 8) / 4 == 1) {
        caretLine.x = widget.xLeft + 4 + 9 * editCursor;
        caretLine.yBottom = widget.yBottom;
        caretLine.yTop = widget.yTop;
    } else {
        caretLine.x = 0;
    }
}

void beginFieldEdit(Widget& field, int32_t caretPosition) {
    textEditActive = true;
    editSavedText = field.caption;
    activeInputField = field.style;
    editedWidget = &field;
    // A password field's caption is only its mask, so its edit starts empty.
    int32_t length = 0;
    if (field.kind == WidgetKind::passwordField) field.caption.clear();
    else length = static_cast<int32_t>(std::min<std::size_t>(field.caption.size(), kEditTextLimit));
    std::copy_n(field.caption.begin(), length, editBuffer.begin());
    editLength = length;
    editCursor = std::clamp(caretPosition, 0, editLength);
    editFinished = false;
    field.state = WidgetState::editing;
}

bool focusNextField() {
    textEditActive = false;
    activeInputField = 0;
    editBuffer.fill(0);
    editLength = 0;
    if (lastEditKey != kTabKey) return false;

    auto isField = [](const Widget* w) {
        return w->kind == WidgetKind::textField || w->kind == WidgetKind::passwordField;
    };
    if (focusedWidget && focusedWidget->focused) {
        if (!isField(focusedWidget)) return false;
        Widget& field = *focusedWidget;
        beginFieldEdit(field, static_cast<int32_t>(field.caption.size()));
        return true;
    }
    if (!editedWidget) return false;
    for (Widget* w = editedWidget->next; w && w != editedWidget; w = w->next) {
        if (w->style != 0 && isField(w)) {
            beginFieldEdit(*w, static_cast<int32_t>(w->caption.size()));
            return true;
        }
    }
    return false;
}

int32_t caretColumnAt(int32_t relX) {
    const auto column = static_cast<int32_t>(std::nearbyint((relX - 4) / 9.0));
    return std::clamp(column, 0, std::max(editLength, 0));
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
    return key == ' ' && editLength > 0;
}

std::string_view nameKeyRefusal(unsigned char key) {
    if (isEditControlKey(key)) return {};
    if (!isNameKey(key)) {
        if (key == ' ') return kLeadingBlankHint;
        return kNameCharacterHint;
    }
    const int32_t limit = editedWidget && editedWidget->maxLength > 0 ? editedWidget->maxLength : kEditTextLimit;
    if (editLength >= limit) return kNameFullHint;
    return {};
}

bool isPasswordKey(unsigned char key) { return key == ' ' || key == '+' || isNameKey(key); }

bool isDigitKey(unsigned char key) { return isEditControlKey(key) || (key >= '0' && key <= '9'); }

}  // namespace vm
