/*
 * Checks the editing of text and password fields key by key, the caret, the Tab walk from one
 * field to the next, and the filters that decide which keys a field takes. The functions under
 * test share one global record, vm::toolkit, so it is reset at the start of each test. An edit
 * opens with beginFieldEdit and then takes keys through applyEditKey, which returns the text to
 * show. The checks compare that text with the cursor, length and flags left in the toolkit. The
 * Tab cases build a chain of widgets, end an edit in one of them and look at where focusNextField
 * goes on.
 */
#include "ui/text_editing.h"
#include "app/program_reset.h"

#include <gtest/gtest.h>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace text_editing_test {


namespace {

using vm::Widget;
using vm::WidgetKind;
using vm::WidgetState;

// Gives each test one idle text field with its box at x 100..300 and y 200..216. The caret test
// computes its expected positions from these numbers, so moving the box means changing that test
// too.
class TextEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest builds a new fixture object for each test, but the vm state is global and
        // outlives it. Without the resets an edit or focus left by one test would reach the next.
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        vm::defineWidget(1, field, WidgetKind::textField, 100, 300, 200, 216, WidgetState::idle, 1, "", nullptr);
    }
    // The caption has to be set before beginFieldEdit, because the edit takes its starting text
    // from the caption.
    void edit(Widget& w, const std::string& text, int32_t cursor) {
        w.caption = text;
        vm::beginFieldEdit(w, cursor);
    }
    Widget field;
};

// Each row opens a new edit on the same field, so a row that ended its edit does not affect the
// next one and rows can be added in any order.
TEST_F(TextEditing, EveryRowOfTheKeyTable) {
    struct Case {
        const char* text;
        int32_t cursor;
        unsigned char key;
        const char* shown;
        int32_t cursorAfter;
        bool finished;
    };
    const Case cases[] = {
        {"abc", 3, 'd', "abcd", 4, false},  // typed at the end
        {"abc", 1, 'X', "aXbc", 2, false},  // inserted in the middle, the caret moves with it
        {"abc", 0, ' ', " abc", 1, false},
        {"abc", 0, 8, "abc", 0, false},     // Backspace at position 0
        {"abc", 2, 8, "ac", 1, false},
        {"abc", 3, 8, "ab", 2, false},
        {"abc", 3, 127, "abc", 3, false},   // Delete at the end
        {"abc", 1, 127, "ac", 1, false},
        {"abc", 0, 127, "bc", 0, false},
        {"abc", 1, 13, "abc", 1, true},     // Return, Tab, line feed and 0 end the edit
        {"abc", 1, 9, "abc", 1, true},
        {"abc", 1, 10, "abc", 1, true},
        {"abc", 1, 0, "abc", 1, true},
        {"", 0, 8, "", 0, false},
        {"", 0, 127, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.cursor << " key " << int(c.key));
        edit(field, c.text, c.cursor);
        EXPECT_EQ(vm::applyEditKey(c.key), c.shown);
        EXPECT_EQ(vm::toolkit.editCursor, c.cursorAfter);
        EXPECT_EQ(vm::toolkit.editLength, static_cast<int32_t>(std::string(c.shown).size()));
        EXPECT_EQ(vm::toolkit.editFinished, c.finished);
        // The key is recorded even when it changes nothing, as with Backspace at position 0.
        EXPECT_EQ(vm::toolkit.lastEditKey, c.key);
        EXPECT_EQ(field.state, c.finished ? WidgetState::idle : WidgetState::editing);
    }
}

TEST_F(TextEditing, EscapeRestoresTheTextOfTheStartAndDropsTheFocus) {
    edit(field, "Anna", 4);
    vm::moveFocus(&field);
    // The letters are cast to int because a braced list in a range-for needs a single element
    // type. The text grows to "Annabc", three Backspaces cut it to "Ann", and z makes it "Annz".
    for (int k : {int('b'), int('c'), 8, 8, 8, int('z')}) field.caption = vm::applyEditKey(static_cast<unsigned char>(k));
    ASSERT_EQ(field.caption, "Annz");
    EXPECT_EQ(vm::applyEditKey(vm::kEscapeKey), "Anna");
    // The result of the Escape call was not assigned here, so this shows that applyEditKey puts
    // the old text back into the caption itself.
    EXPECT_EQ(field.caption, "Anna");
    EXPECT_EQ(field.state, WidgetState::idle);
    EXPECT_EQ(vm::toolkit.activeInputField, 0);
    EXPECT_TRUE(vm::toolkit.editFinished);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    EXPECT_FALSE(field.focused);
}

TEST_F(TextEditing, TheBufferHoldsAtMost127Characters) {
    const std::string full(127, 'a');
    edit(field, full, 127);
    EXPECT_EQ(vm::applyEditKey('x'), full) << "a 128th character is not taken";
    EXPECT_EQ(vm::toolkit.editCursor, 127);

    // With the buffer full but the caret inside the text, the key is taken: five a, the x and the
    // other 121 a make 127 characters, and the z falls off the end.
    edit(field, std::string(126, 'a') + "z", 5);
    std::string shown = vm::applyEditKey('x');
    EXPECT_EQ(shown.size(), 127u);
    EXPECT_EQ(shown.substr(0, 7), "aaaaaxa") << "inserted at the caret";
    EXPECT_EQ(shown.back(), 'a') << "the last character was pushed out";
    EXPECT_EQ(vm::toolkit.editCursor, 5) << "the caret stays";
}

TEST_F(TextEditing, AFieldWithItsOwnLimitIgnoresFurtherKeys) {
    // Unlike the full buffer above, a full field refuses the key at any caret position, so no
    // character is lost from its end.
    field.maxLength = 40;
    const std::string forty(40, 'n');
    edit(field, forty, 40);
    EXPECT_EQ(vm::applyEditKey('x'), forty);
    edit(field, forty, 3);
    EXPECT_EQ(vm::applyEditKey('x'), forty) << "nothing is pushed out either";
    EXPECT_EQ(vm::toolkit.editCursor, 3);
    // Backspace at caret 3 leaves 39 characters and the caret at 2. There is room for one more, so
    // the x lands after two n and is followed by the other 37.
    EXPECT_EQ(vm::applyEditKey(vm::kBackspaceKey), std::string(39, 'n'));
    EXPECT_EQ(vm::applyEditKey('x'), "nnxnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn");
}

TEST_F(TextEditing, APasswordFieldShowsStarsAndKeepsTheCharacters) {
    Widget password;
    vm::defineWidget(2, password, WidgetKind::passwordField, 0, 100, 0, 16, WidgetState::idle, 1, "", nullptr);
    edit(password, "", 0);
    // The stars go back into the caption after each key, yet the next key still builds on the real
    // characters, which the edit keeps apart from the caption.
    for (char k : {'s', '3', 'c', 'r', 't'}) password.caption = vm::applyEditKey(static_cast<unsigned char>(k));
    EXPECT_EQ(password.caption, "*****");
    EXPECT_EQ(vm::editText(), "s3crt");
    EXPECT_EQ(vm::applyEditCursorKey(vm::kKeyLeft), "*****");
}

TEST_F(TextEditing, OpeningAPasswordFieldAgainStartsEmpty) {
    Widget password;
    vm::defineWidget(2, password, WidgetKind::passwordField, 0, 100, 0, 16, WidgetState::idle, 1, "****", nullptr);
    // The caret is asked for at 4 but starts at 0, since the masked caption is not loaded as text.
    // It is still saved, so Escape can show it again.
    vm::beginFieldEdit(password, 4);
    EXPECT_EQ(vm::toolkit.editLength, 0) << "the mask is no text to go on from";
    EXPECT_EQ(vm::toolkit.editCursor, 0);
    EXPECT_EQ(vm::toolkit.editSavedText, "****");
    EXPECT_EQ(vm::applyEditKey(vm::kEscapeKey), "****");
}

TEST_F(TextEditing, ArrowsMoveTheCaretWithinTheText) {
    edit(field, "ab", 1);
    struct Case {
        int32_t key;
        int32_t cursor;
    };
    // The rows run in sequence on one edit, so each expected position follows from the row before
    // it and the order matters. The repeated Left and Right check that the caret stops at 0 and at
    // 2, the length of the text.
    const Case cases[] = {{vm::kKeyLeft, 0}, {vm::kKeyLeft, 0}, {vm::kKeyRight, 1},
                          {vm::kKeyRight, 2}, {vm::kKeyRight, 2}, {vm::kKeyUp, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(vm::applyEditCursorKey(c.key), "ab");
        EXPECT_EQ(vm::toolkit.editCursor, c.cursor);
    }
}

TEST_F(TextEditing, TheCaretBlinksFourFramesOnFourOff) {
    edit(field, "abc", 2);
    for (int frame = -8; frame < 24; ++frame) {
        vm::showEditText(field, frame);
        // The hidden half comes first: frames 0..3 show no caret, 4..7 do, 8..11 do not. Negative
        // frames show none.
        const bool visible = frame >= 0 && frame % 8 >= 4;
        // An x of 0 means that no caret is drawn.
        EXPECT_EQ(vm::toolkit.caretLine.x != 0, visible) << "frame " << frame;
        if (visible) {
            // Left edge 100, an inset of 4 and two characters of 9 pixels put the caret at 122.
            EXPECT_EQ(vm::toolkit.caretLine.x, 100 + 4 + 9 * 2);
            EXPECT_EQ(vm::toolkit.caretLine.yBottom, 200);
            EXPECT_EQ(vm::toolkit.caretLine.yTop, 216);
        }
    }
    EXPECT_EQ(field.caption, "abc");
}

TEST_F(TextEditing, CaretColumnOfAClickIsTheNearestCharacterBoundary) {
    edit(field, "abcdef", 0);
    struct Case {
        int32_t relX, column;
    };
    // (relX - 4) / 9 to the nearest integer, never below 0 nor past the text.
    const Case cases[] = {{1, 0}, {8, 0}, {9, 1}, {44, 4}, {45, 5}, {58, 6}, {500, 6}};
    // For example, 44 gives 40 / 9 = 4.44 and so column 4, while 45 gives 4.56 and so column 5.
    // 500 would give 55 and is held at 6, the length of the text.
    for (const Case& c : cases) EXPECT_EQ(vm::caretColumnAt(c.relX), c.column) << c.relX;
}

class FocusWalk : public TextEditing {
protected:
    void SetUp() override {
        TextEditing::SetUp();
        // name (1) -> skipped field (style 0) -> go button -> password (2)
        vm::defineWidget(1, name, WidgetKind::textField, 0, 100, 100, 116, WidgetState::idle, 1, "Ann", nullptr);
        // The last argument names the widget that comes before this one in the chain. The first is
        // the number that activeInputField reports, and the Tab walk passes over widgets numbered
        // 0.
        vm::defineWidget(0, skipped, WidgetKind::textField, 0, 100, 80, 96, WidgetState::idle, 1, "", &name);
        vm::defineWidget(0, go, WidgetKind::button, 0, 100, 60, 76, WidgetState::idle, 1, "Go", &skipped);
        vm::defineWidget(2, password, WidgetKind::passwordField, 0, 100, 40, 56, WidgetState::idle, 1, "", &go);
    }
    // Leaves the toolkit as it stands just after an edit was ended by the given key.
    // focusNextField takes no arguments, so it depends on this state.
    void finishWith(Widget& w, unsigned char key) {
        vm::beginFieldEdit(w, 0);
        vm::toolkit.textEditActive = true;
        w.caption = vm::applyEditKey(key);
    }
    Widget name, skipped, go, password;
};

TEST_F(FocusWalk, AnyEndingButTabEndsEditing) {
    finishWith(name, 13);
    EXPECT_FALSE(vm::focusNextField());
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.activeInputField, 0);
    EXPECT_EQ(vm::toolkit.editLength, 0);
    // The whole buffer must be zero, not just its first byte, so that no typed character stays
    // behind. ASSERT stops at the first one found.
    for (char c : vm::toolkit.editBuffer) ASSERT_EQ(c, 0);
}

TEST_F(FocusWalk, TabWalksTheChainToTheNextNumberedField) {
    finishWith(name, 9);
    // No widget has the focus here, so the walk starts from the edited field. It passes the field
    // and the button numbered 0 and opens the password field.
    ASSERT_TRUE(vm::focusNextField());
    EXPECT_EQ(vm::toolkit.editedWidget, &password);
    EXPECT_EQ(vm::toolkit.activeInputField, 2);
    EXPECT_TRUE(vm::toolkit.textEditActive);
    EXPECT_FALSE(vm::toolkit.editFinished);
    EXPECT_EQ(password.state, WidgetState::editing);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr) << "the walk does not move the focus";
}

TEST_F(FocusWalk, TabInTheLastFieldOfAnOpenChainEndsEditing) {
    finishWith(password, 9);
    EXPECT_FALSE(vm::focusNextField());
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

TEST_F(FocusWalk, TabWrapsAroundARingAndStopsWhenItComesBack) {
    password.next = &name;
    finishWith(password, 9);
    ASSERT_TRUE(vm::focusNextField());
    EXPECT_EQ(vm::toolkit.editedWidget, &name);
    EXPECT_EQ(vm::editText(), "Ann");
    EXPECT_EQ(vm::toolkit.editCursor, 3) << "the caret starts at the end";

    // The walk is back at its starting field after one step and has to give up there, or it would
    // circle forever.
    name.next = &name;  // a ring of one field
    finishWith(name, 9);
    EXPECT_FALSE(vm::focusNextField());
}

TEST_F(FocusWalk, TheFocusedWidgetDecidesFirst) {
    vm::moveFocus(&name);
    finishWith(name, 9);
    name.caption = "Ann";
    // The chain would lead to the password field, but the focused field takes precedence and is
    // opened again with the caret at its end.
    ASSERT_TRUE(vm::focusNextField()) << "focus left on the field: the same field again";
    EXPECT_EQ(vm::toolkit.editedWidget, &name);
    EXPECT_EQ(vm::editText(), "Ann");
    EXPECT_EQ(vm::toolkit.editCursor, 3);

    // The password field lies right behind the button in the chain, yet the walk does not go on to
    // it.
    vm::moveFocus(&go);
    finishWith(name, 9);
    EXPECT_FALSE(vm::focusNextField()) << "focus moved to a button: Tab goes no further";
}

TEST(KeyFilters, AcceptTheirKeys) {
    vm::resetWidgetToolkit();
    struct Case {
        unsigned char key;
        bool name, password, digit;
    };
    const Case cases[] = {
        {'a', true, true, false}, {'Z', true, true, false}, {'5', true, true, true},
        {'-', true, true, false}, {'_', true, true, false}, {'+', false, true, false},
        {'.', false, false, false}, {'/', false, false, false}, {8, true, true, true},
        {9, true, true, true},     {13, true, true, true},    {27, true, true, true},
        {127, true, true, true},   {1, false, false, false},
        // Latin-1 letters À..ÿ, but not × and ÷, nor other signs.
        {0xC0, true, true, false}, {0xE9, true, true, false}, {0xFC, true, true, false},
        {0xFF, true, true, false}, {0xD7, false, false, false}, {0xF7, false, false, false},
        {0xA9, false, false, false}, {0x80, false, false, false}, {0xBF, false, false, false},
    };
    // Backspace, Tab, Return, Escape and Delete pass the three filters because they control the
    // edit instead of adding a character.
    for (const Case& c : cases) {
        EXPECT_EQ(vm::isNameKey(c.key), c.name) << int(c.key);
        EXPECT_EQ(vm::isPasswordKey(c.key), c.password) << int(c.key);
        EXPECT_EQ(vm::isDigitKey(c.key), c.digit) << int(c.key);
    }
    // The name filter reads the current edit length to tell a leading blank from a later one, so
    // the length is set by hand here.
    vm::toolkit.editLength = 0;
    EXPECT_FALSE(vm::isNameKey(' ')) << "no leading blank in a name";
    EXPECT_TRUE(vm::isPasswordKey(' '));
    vm::toolkit.editLength = 2;
    EXPECT_TRUE(vm::isNameKey(' '));
}

TEST(KeyFilters, ARefusedNameKeySaysWhy) {
    vm::resetWidgetToolkit();
    vm::Widget field;
    field.maxLength = 40;
    // The length limit comes from the edited widget, so the refusal needs one to be set.
    vm::toolkit.editedWidget = &field;
    vm::toolkit.editLength = 0;
    EXPECT_EQ(vm::nameKeyRefusal(' '), vm::kLeadingBlankHint);
    EXPECT_EQ(vm::nameKeyRefusal('!'), vm::kNameCharacterHint);
    EXPECT_EQ(vm::nameKeyRefusal(0xF7), vm::kNameCharacterHint);
    EXPECT_EQ(vm::nameKeyRefusal(0xE9), "");
    EXPECT_EQ(vm::nameKeyRefusal(13), "");
    vm::toolkit.editLength = 40;
    EXPECT_EQ(vm::nameKeyRefusal('a'), vm::kNameFullHint);
    EXPECT_EQ(vm::nameKeyRefusal(' '), vm::kNameFullHint);
    EXPECT_EQ(vm::nameKeyRefusal(8), "") << "Backspace still works in a full name";
    // The character is judged before the length: a sign that no name may hold gets the character
    // hint even when the name is full.
    EXPECT_EQ(vm::nameKeyRefusal('!'), vm::kNameCharacterHint);
    // The field is a local variable, so the global pointer must be cleared before it goes out of
    // scope.
    vm::toolkit.editedWidget = nullptr;
    vm::toolkit.editLength = 0;
}

}  // namespace

}  // namespace text_editing_test
