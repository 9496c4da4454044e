/*
 * Feeds mouse events to one widget and checks the state, action code and mouse position they leave
 * on it, then covers setting up widgets and list items and moving the focus. The handlers share
 * vm::toolkit: a click records there which button is down, and a later drag reads that record to
 * tell a left drag from a right one. Events arrive with y counted from the top of the window,
 * whereas widget bounds count from the bottom. The tests without the fixture reset the toolkit
 * themselves, because it outlives each test.
 */
#include "ui/widgets.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace widgets_test {

namespace {

using vm::Widget;
using vm::WidgetKind;
using vm::WidgetState;

// glutY reads the window height from the shared state, so the positions in these tests count on
// the values that the reset puts there.
class WidgetInput : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        // The loading screen's Exit button: 580..643 x 158..176.
        vm::defineWidget(0, widget, WidgetKind::button, 580, 643, 158, 176, WidgetState::idle, 1, "Exit", nullptr);
    }
    // GLUT counts y from the top of the 765-pixel window.
    static int glutY(int yUp) { return vm::windowState.windowHeight - yUp; }
    Widget widget;
};

// A point on an edge is a miss: with the sides at 580 and 643 the first and last columns that hit
// are 581 and 642. The hit test and the three handlers are run on the same points because they
// must agree.
TEST_F(WidgetInput, HitBoundsAreStrictOnAllFourSides) {
    struct Case {
        int x, yUp;
        bool hit;
    };
    const Case cases[] = {
        {580, 167, false}, {581, 167, true}, {642, 167, true}, {643, 167, false},
        {600, 158, false}, {600, 159, true}, {600, 175, true}, {600, 176, false},
        {581, 159, true},  {642, 175, true}, {580, 158, false}, {700, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " yUp=" << c.yUp);
        EXPECT_EQ(vm::widgetHit(widget, c.x, glutY(c.yUp)), c.hit);
        int32_t out = -1;
        // Only the return value matters here. The calls do change the widget, and those changes
        // carry over from row to row without affecting whether the next point hits.
        EXPECT_EQ(vm::handleWidgetClick(0, 0, c.x, glutY(c.yUp), widget, 1, 2, 3, 4, out), c.hit);
        EXPECT_EQ(vm::handleWidgetDrag(c.x, glutY(c.yUp), widget, 5, 6), c.hit);
        EXPECT_EQ(vm::handleWidgetHover(c.x, glutY(c.yUp), widget, 7), c.hit);
    }
}

TEST_F(WidgetInput, ClicksSetStateActionButtonAndOnlyReleasesWriteTheOutAction) {
    struct Case {
        // These are GLUT's numbers: button 0 is left, 1 middle and 2 right; state 0 is a press and
        // 1 a release.
        int button, state;
        WidgetState widgetState;
        int32_t action, buttonDown, out;
    };
    // Start: state idle, action 99, button record 9, out -1; codes 11 12 13 14.
    const Case cases[] = {
        {0, 0, WidgetState::leftPressed, 11, 1, -1},
        {1, 0, WidgetState::idle, 99, 9, -1},  // middle press: hit, nothing changes
        {2, 0, WidgetState::rightPressed, 12, 2, -1},
        {5, 0, WidgetState::rightPressed, 12, 2, -1},  // any other button is the right one
        {0, 1, WidgetState::leftReleased, 13, 0, 13},
        {1, 1, WidgetState::idle, 99, 0, -1},  // middle release still clears the button record
        {2, 1, WidgetState::rightReleased, 14, 0, 14},
        {3, 1, WidgetState::rightReleased, 14, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button=" << c.button << " state=" << c.state);
        // The widget and the button record start from the same values in every row. The 99 and the
        // 9 match no expected result of a handler, so a field that was left alone can be told from
        // one that was written.
        widget.state = WidgetState::idle;
        widget.action = 99;
        vm::toolkit.mouseButtonDown = 9;
        int32_t out = -1;
        // The four codes stand for left press, right press, left release and right release, in
        // that order. A press stores its code in the widget only, while a release also hands it to
        // the caller through out.
        EXPECT_TRUE(vm::handleWidgetClick(c.button, c.state, 600, glutY(165), widget, 11, 12, 13, 14, out));
        EXPECT_EQ(widget.state, c.widgetState);
        EXPECT_EQ(widget.action, c.action);
        EXPECT_EQ(vm::toolkit.mouseButtonDown, c.buttonDown);
        EXPECT_EQ(out, c.out);
    }
}

// With a window height of 765, y 165 goes in as 600 and must come back as 165. The relative
// position counts from the lower left corner: 600 - 580 = 20 and 165 - 158 = 7.
TEST_F(WidgetInput, AHitRecordsTheMousePositionWithYFlipped) {
    int32_t out = 0;
    ASSERT_TRUE(vm::handleWidgetClick(0, 0, 600, glutY(165), widget, 0, 0, 0, 0, out));
    EXPECT_EQ(widget.mouseX, 600);
    EXPECT_EQ(widget.mouseY, 165);
    EXPECT_EQ(widget.relX, 20);
    EXPECT_EQ(widget.relY, 7);
}

// A release is used because on a hit it would change the most: the state, the action, the button
// record and out. A click that misses also keeps the hovered state, unlike a drag or a hover that
// misses, which makes the widget idle.
TEST_F(WidgetInput, AMissChangesNothing) {
    widget.state = WidgetState::hovered;
    widget.action = 42;
    vm::toolkit.mouseButtonDown = 1;
    int32_t out = -1;
    EXPECT_FALSE(vm::handleWidgetClick(0, 1, 10, 10, widget, 1, 2, 3, 4, out));
    EXPECT_EQ(widget.state, WidgetState::hovered);
    EXPECT_EQ(widget.action, 42);
    EXPECT_EQ(vm::toolkit.mouseButtonDown, 1);
    EXPECT_EQ(out, -1);
}

TEST_F(WidgetInput, DragFollowsTheButtonThatWentDownAndAMissMakesIdle) {
    struct Case {
        int32_t buttonDown;
        WidgetState state;
        int32_t action;
    };
    // A drag that began with a press outside every widget after a release
    // (record 0) counts as a right drag.
    const Case cases[] = {{1, WidgetState::leftPressed, 5}, {2, WidgetState::rightPressed, 6},
                          {0, WidgetState::rightPressed, 6}};
    for (const Case& c : cases) {
        vm::toolkit.mouseButtonDown = c.buttonDown;
        EXPECT_TRUE(vm::handleWidgetDrag(600, glutY(165), widget, 5, 6));
        EXPECT_EQ(widget.state, c.state);
        EXPECT_EQ(widget.action, c.action);
    }
    // The loop leaves the widget in a pressed state, so idle here must come from the miss itself.
    EXPECT_FALSE(vm::handleWidgetDrag(10, 10, widget, 5, 6));
    EXPECT_EQ(widget.state, WidgetState::idle);
}

TEST_F(WidgetInput, HoverHitsAndMisses) {
    EXPECT_TRUE(vm::handleWidgetHover(600, glutY(165), widget, 7));
    EXPECT_EQ(widget.state, WidgetState::hovered);
    EXPECT_EQ(widget.action, 7);
    EXPECT_EQ(widget.relX, 20);
    // x 581 is inside but y 176 lies on the top edge, and one edge is enough for a miss.
    EXPECT_FALSE(vm::handleWidgetHover(581, glutY(176), widget, 7));
    EXPECT_EQ(widget.state, WidgetState::idle);
}

// defineWidget links by writing the previous widget's next pointer and leaves the new widget's own
// pointer as it was, so a closed ring a, b, a survives a second set-up. Fields that are not among
// its arguments also keep their values, except that the focus is cleared.
TEST(DefineWidget, ChainsToThePreviousAndLeavesOtherFieldsAlone) {
    vm::resetWidgetToolkit();
    Widget a, b, c;
    b.next = &a;  // a ring from an earlier set-up
    b.action = 31;
    b.relX = 12;
    b.maxLength = 40;
    b.focused = true;
    vm::toolkit.widgetFont = 5;
    vm::defineWidget(0, a, WidgetKind::button, 1, 2, 3, 4, WidgetState::idle, 1, "A", nullptr);
    vm::defineWidget(2, b, WidgetKind::textField, 10, 20, 30, 40, WidgetState::hovered, 0, "B", &a);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.next, &a) << "the defined widget's own link is kept";
    EXPECT_EQ(b.kind, WidgetKind::textField);
    EXPECT_EQ(b.style, 2);
    EXPECT_EQ(b.state, WidgetState::hovered);
    EXPECT_EQ(b.yTop, 40);
    EXPECT_FALSE(b.focused);
    EXPECT_EQ(b.action, 31);
    EXPECT_EQ(b.relX, 12);
    EXPECT_EQ(b.maxLength, 40);
    EXPECT_EQ(vm::toolkit.widgetFont, vm::kFont9By15);

    c.next = &a;
    // Without a previous widget the new one's own link is cleared, so a chain has to be set up
    // from its head; defining the head last would cut it. A caption of 300 characters is cut to
    // 255.
    vm::defineWidget(0, c, WidgetKind::button, 0, 1, 0, 1, WidgetState::idle, 1, std::string(300, 'x'), nullptr);
    EXPECT_EQ(c.next, nullptr) << "no previous cuts the chain";
    EXPECT_EQ(c.caption.size(), 255u);
}

// The shift is 22 times the index plus one, so item 0 already lies one step below the opener: 300
// - 22 = 278. Item 2 comes to 300 - 66 = 234.
TEST(DefineListItem, StepsTwentyTwoPixelsBelowTheOpenerPerItem) {
    vm::resetWidgetToolkit();
    for (int i = 0; i < 3; ++i)
        vm::defineListItem(i, WidgetKind::button, 100, 200, 300, 320, WidgetState::idle, 1, "item");
    EXPECT_EQ(vm::toolkit.dropDownItems[0].yBottom, 278);
    EXPECT_EQ(vm::toolkit.dropDownItems[0].yTop, 298);
    EXPECT_EQ(vm::toolkit.dropDownItems[2].yBottom, 234);
    EXPECT_EQ(vm::toolkit.dropDownItems[2].yTop, 254);
    EXPECT_EQ(vm::toolkit.dropDownItems[2].xLeft, 100);
    EXPECT_EQ(vm::toolkit.dropDownItems[2].value, 1);
    // An index outside the list must be ignored, not written past either end of the array.
    vm::defineListItem(17, WidgetKind::button, 0, 0, 0, 0, WidgetState::idle, 1, "beyond the list");
    vm::defineListItem(-1, WidgetKind::button, 0, 0, 0, 0, WidgetState::idle, 1, "before the list");
    for (const vm::ListItem& item : vm::toolkit.dropDownItems) EXPECT_NE(item.caption, "beyond the list");
}

TEST(Focus, MovesFromTheOldWidgetToTheNew) {
    vm::resetWidgetToolkit();
    Widget a, b;
    vm::moveFocus(&a);
    vm::moveFocus(&b);
    EXPECT_FALSE(a.focused);
    EXPECT_TRUE(b.focused);
    EXPECT_EQ(vm::toolkit.focusedWidget, &b);
    // The toolkit keeps a plain pointer to the focused widget. Dropping the focus before a and b
    // go out of scope keeps it from pointing at widgets that no longer exist.
    vm::dropFocus();
    EXPECT_FALSE(b.focused);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
}

}  // namespace

}  // namespace widgets_test
