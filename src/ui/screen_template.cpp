// Contents:
//   The open list and help texts
//   Steps of the handlers, in the order the handlers take them
//   Set-up
//   Steps of the handlers
//   The five handlers
//   Action dispatcher
//   Opening the list and starting an edit
//   Display
#include "ui/screen_template.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

// ---- The open list and help texts ----

bool entryShown(const WidgetEntry& entry) { return entry.widget && (!entry.shown || entry.shown()); }

// The widgets the handlers test, in their order, each with the help lines it
// shows; `visit` returns true on the hit that ends the walk.
template <typename Visit>
void forEachLiveWidget(ScreenUnit& unit, Visit visit) {
    // Without the hook the whole table is tested in its own order. The empty texts make the
    // visitors fall back on the help lines of the entry itself.
    if (!unit.hooks.liveWidgets) {
        for (WidgetEntry& entry : unit.widgets)
            if (entryShown(entry) && visit(entry, std::string_view{}, std::string_view{})) return;
        return;
    }
    for (const LiveWidget& live : unit.hooks.liveWidgets()) {
        // The hook's indexes are checked here, so one that points outside the table is passed over
        // and the walk goes on with the next.
        if (live.entry < 0 || static_cast<std::size_t>(live.entry) >= unit.widgets.size()) continue;
        WidgetEntry& entry = unit.widgets[static_cast<std::size_t>(live.entry)];
        if (entryShown(entry) && visit(entry, live.hoverText, live.dragText)) return;
    }
}

std::string helpText(std::string_view prefix, std::string_view purpose) {
    // An entry without a purpose gets an empty help line, not a bare prefix.
    if (purpose.empty()) return {};
    return shortString(std::string(prefix) + std::string(purpose));
}

// listItem does no bounds check of its own. The loops over the list rely on this clamp to keep
// their indexes inside the item array.
int32_t openItemCount() { return std::clamp(toolkit.dropDownItemCount, 0, kListItemCapacity); }

ListItem& listItem(int32_t i) { return toolkit.dropDownItems[static_cast<std::size_t>(i)]; }

void closeList(ScreenUnit& unit) {
    toolkit.dropDownOpen = false;
    unit.pendingAction = 0;
}

// Ends the list with the recorded choice. Owner and item are copied first because the shared list
// state is reset before applyListItem runs; the hook can therefore open another list or set a new
// pending action without having it wiped afterwards.
void chooseListItem(ScreenUnit& unit) {
    const int32_t item = toolkit.dropDownChosenItem;
    const int32_t owner = toolkit.openListOwner;
    // Without a valid choice the list still closes and the prompt goes, but captions and values
    // stay as they are and the hook is not called.
    const bool chosen = toolkit.dropDownOpen && item >= 0 && item < openItemCount();
    if (chosen) {
        if (toolkit.dropDownOpener) toolkit.dropDownOpener->caption = listItem(item).caption;
        // Value 0 marks the chosen item and 1 the others: choosing item 1 of three leaves 1, 0, 1.
        for (int32_t i = 0; i < openItemCount(); ++i) listItem(i).value = 1;
        listItem(item).value = 0;
    }
    unit.pendingAction = 0;
    toolkit.openListOwner = 0;
    toolkit.dropDownOpen = false;
    toolkit.inputPrompt.clear();
    toolkit.dropDownChosenItem = kNoListItem;
    if (chosen && unit.hooks.applyListItem) unit.hooks.applyListItem(owner, item);
}

// Mouse motion while the list is open: the item under the mouse takes the
// state the hit routine gives, toolkit.dropDownHoverItem follows it, and nothing is
// pending (a release's code waits in deferredAction).
template <typename HitRoutine>
bool moveOverOpenList(ScreenUnit& unit, HitRoutine hit) {
    if (!toolkit.dropDownOpen) return false;
    toolkit.dropDownHoverItem = kNoListItem;
    bool itemHit = false;
    // The loop does not stop at a hit, so every item's state is refreshed and an item the mouse
    // has left can lose its highlight. If two items report a hit, the later one counts.
    for (int32_t i = 0; i < openItemCount(); ++i) {
        if (hit(listItem(i))) {
            unit.pendingAction = listItem(i).action;
            toolkit.dropDownHoverItem = i;
            itemHit = true;
        }
    }
    // The frame is tested last and its action replaces an item's. The hover item found above is
    // kept even so.
    if (hit(toolkit.dropDownFrame)) unit.pendingAction = toolkit.dropDownFrame.action;
    else if (!itemHit) unit.pendingAction = 0;
    return true;
}

// ---- Steps of the handlers, in the order the handlers take them ----

bool mouseOnOpenList(ScreenUnit& unit, int button, int state, int x, int y) {
    // An open list takes every click, hit or miss, so nothing beneath it reacts. Items carry their
    // code on the left release and the frame on the left press.
    if (!toolkit.dropDownOpen) return false;
    toolkit.dropDownHoverItem = kNoListItem;
    bool itemHit = false;
    for (int32_t i = 0; i < openItemCount(); ++i) {
        ListItem& item = listItem(i);
        if (handleWidgetClick(button, state, x, y, item, 0, 0, listItemChosen, 0, unit.deferredAction)) {
            unit.pendingAction = item.action;
            toolkit.dropDownHoverItem = i;
            itemHit = true;
            // The item under the releasing button is the choice, wherever the
            // mouse goes before the next frame runs it.
            if (button == 0 && state != 0) toolkit.dropDownChosenItem = i;
        }
    }
    if (handleWidgetClick(button, state, x, y, toolkit.dropDownFrame, listFramePressed, 0, 0, 0, unit.deferredAction)) {
        unit.pendingAction = toolkit.dropDownFrame.action;
    } else if (!itemHit) {
        unit.pendingAction = clickOutsideList;
        // The code goes into deferredAction as well, because mouse motion before the next frame
        // may reset pendingAction; runTemplateAction lets the deferred code win.
        unit.deferredAction = clickOutsideList;
    }
    return true;
}

bool mouseOnEditedField(ScreenUnit& unit, int button, int state, int x, int y) {
    if (!toolkit.textEditActive || !toolkit.editedWidget) return false;
    Widget& field = *toolkit.editedWidget;
    // A click beside the field ends the edit and is used up by that: the widget under the mouse
    // does not get it. Applying the text is left to the action dispatcher.
    if (!handleWidgetClick(button, state, x, y, field, 5, 0, 0, 0, unit.deferredAction)) {
        toolkit.inputPrompt.clear();
        unit.pendingAction = clickOutsideField;
        unit.deferredAction = clickOutsideField;
        return true;
    }
    field.state = WidgetState::editing;
    // A click inside the field keeps the edit going and only moves the caret, to the column worked
    // out from relX.
    toolkit.editCursor = caretColumnAt(field.relX);
    unit.pendingAction = editInProgress;
    return true;
}

void mouseOnWidgets(ScreenUnit& unit, int button, int state, int x, int y) {
    bool hit = false;
    forEachLiveWidget(unit, [&](WidgetEntry& entry, std::string_view, std::string_view) {
        // Such entries still answer to motion and hover, which show their help lines, but a click
        // passes through to the entries after them.
        if (entry.hintsOnly) return false;
        if (!handleWidgetClick(button, state, x, y, *entry.widget, entry.leftPressAction, entry.rightPressAction,
                               entry.releaseAction, entry.rightReleaseAction, unit.deferredAction))
            return false;
        unit.pendingAction = resolveWidgetAction(unit, *entry.widget);
        toolkit.helpLine.clear();
        hit = true;
        return true;
    });
    // A click on empty ground clears prompt, hints and help line. pendingAction is left alone, so
    // an edit or action under way goes on.
    if (hit) return;
    toolkit.inputPrompt.clear();
    clearAlertLines();
    toolkit.helpLine.clear();
}

bool motionOnOpenList(ScreenUnit& unit, int x, int y) {
    return moveOverOpenList(unit, [x, y](Widget& w) { return handleWidgetDrag(x, y, w, 0, 0); });
}

bool motionOnEditedField(ScreenUnit& unit, int x, int y) {
    if (!toolkit.textEditActive || !toolkit.editedWidget) return false;
    // Dragging inside the field moves the caret. Leaving it requests the end of the edit in
    // pendingAction only, so coming to rest outside is enough and no release is needed.
    if (handleWidgetDrag(x, y, *toolkit.editedWidget, 0, 0)) toolkit.editCursor = caretColumnAt(toolkit.editedWidget->relX);
    else unit.pendingAction = clickOutsideField;
    return true;
}

void motionOnWidgets(ScreenUnit& unit, int x, int y) {
    bool hit = false;
    forEachLiveWidget(unit, [&](WidgetEntry& entry, std::string_view, std::string_view dragText) {
        if (!handleWidgetDrag(x, y, *entry.widget, entry.leftDragAction, entry.rightDragAction)) return false;
        unit.pendingAction = resolveWidgetAction(unit, *entry.widget);
        // A drag text from the liveWidgets hook comes first. Otherwise the entry's purpose is
        // used, behind the release prefix unless the entry holds whole help lines.
        toolkit.helpLine = !dragText.empty() ? shortString(dragText)
                                     : helpText(entry.wholeHelpLines ? "" : kReleaseHelpPrefix, entry.purpose);
        hit = true;
        return true;
    });
    if (hit) return;
    toolkit.inputPrompt.clear();
    toolkit.helpLine.clear();
}

bool hoverOnOpenList(ScreenUnit& unit, int x, int y) {
    return moveOverOpenList(unit, [x, y](Widget& w) { return handleWidgetHover(x, y, w, 0); });
}

void hoverOnWidgets(ScreenUnit& unit, int x, int y) {
    bool hit = false;
    forEachLiveWidget(unit, [&](WidgetEntry& entry, std::string_view hoverText, std::string_view) {
        if (!handleWidgetHover(x, y, *entry.widget, entry.hoverAction)) return false;
        unit.pendingAction = resolveWidgetAction(unit, *entry.widget);
        // The order of preference is the hook's hover text, then clickPurpose unchanged for
        // entries with whole help lines, then the click prefix with clickPurpose or, if that is
        // empty, purpose.
        if (!hoverText.empty()) toolkit.helpLine = shortString(hoverText);
        else
            toolkit.helpLine = entry.wholeHelpLines
                           ? shortString(entry.clickPurpose)
                           : helpText(kClickHelpPrefix, entry.clickPurpose.empty() ? entry.purpose : entry.clickPurpose);
        hit = true;
        return true;
    });
    if (hit) return;
    toolkit.inputPrompt.clear();
    toolkit.helpLine.clear();
}

// The entering frame's work, before the running phase starts.
void prepareEntry(ScreenUnit& unit) {
    unit.clickHeldByAlert = false;
    toolkit.alertKind = 0;
    toolkit.helpLine.clear();
    toolkit.inputPrompt.clear();
    // A screen can let an alert raised before it appeared stay up. Its three lines are then kept
    // and the entry hints are not shown, though alertKind has been reset to 0 above.
    if (!(unit.keepsAlertOnEntry && alertIsUp())) {
        toolkit.alertLines[0].clear();
        toolkit.alertLines[1] = unit.entryHint[0];
        toolkit.alertLines[2] = unit.entryHint[1];
    }
    // The hook comes last so that the prompt, hints or alert it sets are not cleared by the steps
    // above.
    if (unit.hooks.enter) unit.hooks.enter();
}

void swapFrame() {
    glFlush();
    callGlutSwapBuffers();
}

}  // namespace

// ---- Set-up ----

void beginWidgetSetUp(ScreenUnit& unit) {
    // Phase 0 makes the next displayTemplateScreen call do the entry work again.
    unit.screenPhase = 0;
    unit.font = kFont9By15;
    unit.widgets.clear();
}

// ---- Steps of the handlers ----

bool screenAcceptsInput(const ScreenUnit& unit) {
    // The hook replaces the phase test altogether; a screen that supplies it has to refuse input
    // during entry by itself if it wants that.
    if (unit.hooks.acceptsInput) return unit.hooks.acceptsInput();
    return unit.screenPhase == unit.runningPhase;
}

const WidgetEntry* findWidgetEntry(const ScreenUnit& unit, const Widget* widget) {
    // Entries can hold a null widget, so without this test an absent focus would match one of
    // them.
    if (!widget) return nullptr;
    for (const WidgetEntry& entry : unit.widgets)
        if (entry.widget == widget) return &entry;
    return nullptr;
}

// Settles which action a hit widget starts and what becomes of the others. State and action are
// read first because the loop may set this very widget to idle; its state is put back at the end,
// after the edited field has been marked.
int32_t resolveWidgetAction(ScreenUnit& unit, Widget& widget) {
    const WidgetState state = widget.state;
    int32_t action = widget.action;
    for (WidgetEntry& entry : unit.widgets)
        if (entry.widget && entry.idledByOtherHits) entry.widget->state = WidgetState::idle;
    // During an edit the focus returns to the edited field, and a hit without an action of its own
    // yields editInProgress, so that the edit goes on being served each frame instead of stalling
    // on 0.
    if (toolkit.textEditActive) {
        moveFocus(toolkit.editedWidget);
        if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::editing;
        if (action == 0) action = editInProgress;
    } else {
        toolkit.inputPrompt.clear();
    }
    widget.state = state;
    return action;
}

// Closes the alert and drops a running edit without calling applyField. The follow-up hook sees
// the alert's kind and its result becomes the pending action; without the hook nothing follows.
void dismissAlert(ScreenUnit& unit) {
    toolkit.textEditActive = false;
    toolkit.inputPrompt.clear();
    clearAlertLines();
    toolkit.helpLine.clear();
    if (!(unit.hooks.alertKeepsFocus && unit.hooks.alertKeepsFocus())) dropFocus();
    unit.pendingAction = unit.hooks.alertFollowUp ? unit.hooks.alertFollowUp(toolkit.alertKind) : 0;
}

// ---- The five handlers ----

void templateMouse(ScreenUnit& unit, int button, int state, int x, int y) {
    if (!screenAcceptsInput(unit)) return;
    // The screen's own hook comes before the alert test, so a click it takes does not dismiss an
    // alert.
    if (unit.hooks.mouseFirst && unit.hooks.mouseFirst(button, state, x, y)) return;
    // An alert is dismissed by a whole click. The press (state 0) only sets clickHeldByAlert,
    // which keeps the matching release from reaching a widget even if the alert has gone in
    // between.
    if (alertIsUp() || unit.clickHeldByAlert) {
        if (state == 0) {
            unit.clickHeldByAlert = true;
            return;
        }
        unit.clickHeldByAlert = false;
        // The widget hit routines do not see this release, so the button is marked as up here.
        toolkit.mouseButtonDown = 0;
        // An alert that went while the button was down leaves the release nothing to do.
        if (!alertIsUp()) return;
        // Such an alert needs two releases. With a kind of 3 in both places, the first release
        // sets alertKind to 0 and leaves the alert up; the second finds 0, not 3, and dismisses
        // it, with 0 passed to the follow-up.
        if (unit.twoReleaseAlertKind != 0 && toolkit.alertKind == unit.twoReleaseAlertKind) {
            toolkit.alertKind = 0;
            unit.pendingAction = 0;
            return;
        }
        dismissAlert(unit);
        return;
    }
    // The order is the precedence: open list, edited field, then the widgets. Each step returning
    // true has used up the event.
    if (mouseOnOpenList(unit, button, state, x, y)) return;
    if (mouseOnEditedField(unit, button, state, x, y)) return;
    mouseOnWidgets(unit, button, state, x, y);
}

void templateMotion(ScreenUnit& unit, int x, int y) {
    if (!screenAcceptsInput(unit)) return;
    // A drag while an alert is up is part of the click that will dismiss it.
    if (alertIsUp() || unit.clickHeldByAlert) return;
    if (motionOnOpenList(unit, x, y)) return;
    if (motionOnEditedField(unit, x, y)) return;
    motionOnWidgets(unit, x, y);
}

void templatePassiveMotion(ScreenUnit& unit, int x, int y) {
    // While a release's code waits in deferredAction, hovering could replace the help line and
    // widget states that belong to the click.
    if (unit.hoverWaitsForRelease && unit.deferredAction != 0) return;
    if (!screenAcceptsInput(unit)) return;
    if (hoverOnOpenList(unit, x, y)) return;
    // Hovering over other widgets during an edit would overwrite the pending editInProgress. An
    // open list is served before this test.
    if (toolkit.textEditActive) return;
    hoverOnWidgets(unit, x, y);
}

void templateKeyboard(ScreenUnit& unit, unsigned char key, int x, int y) {
    (void)x;
    (void)y;
    // A key can arrive after an edit was finished but before a frame has applied it. The step is
    // run now, so the key goes to the next field and not to the finished one. It precedes the
    // alert test because applying the field may raise an alert that this key then has to meet.
    if (unit.keysWaitForFinishedEdit && toolkit.editFinished && toolkit.textEditActive && unit.pendingAction == editInProgress &&
        unit.deferredAction == 0)
        runTemplateAction(unit);
    if (alertIsUp()) {
        // Return and Escape dismiss the alert as a release of the left button would.
        if (key == kReturnKey || key == kEscapeKey) templateMouse(unit, 0, 1, 0, 0);
        return;
    }
    clearAlertLines();
    if (!screenAcceptsInput(unit)) return;
    if (unit.hooks.keyboard) {
        unit.hooks.keyboard(key);
        return;
    }
    // With a field active the key ends here, also when acceptsKey refuses it; it reaches neither
    // the focused widget nor the key hint.
    if (toolkit.activeInputField != 0) {
        if (toolkit.editedWidget && (!unit.hooks.acceptsKey || unit.hooks.acceptsKey(toolkit.activeInputField, key)))
            toolkit.editedWidget->caption = applyEditKey(key);
        return;
    }
    // Return stands for a click on the focused widget. If the focus matches no entry, it is
    // treated like any other unused key below.
    if (key == kReturnKey) {
        if (const WidgetEntry* entry = findWidgetEntry(unit, toolkit.focusedWidget)) {
            unit.pendingAction = entry->releaseAction;
            return;
        }
    }
    // A key without a use shows the screen's hint: as an alert if keyHint[0] has text, otherwise
    // as plain hint lines.
    setAlertText(unit.keyHint[0], unit.keyHint[1], unit.keyHint[2]);
    toolkit.alertKind = 0;
}

void templateSpecialKey(ScreenUnit& unit, int key, int x, int y) {
    (void)x;
    (void)y;
    // Unlike Return and Escape in templateKeyboard, special keys do not dismiss an alert and leave
    // its lines in place.
    if (alertIsUp()) return;
    clearAlertLines();
    if (!screenAcceptsInput(unit)) return;
    if (unit.hooks.specialKey) {
        unit.hooks.specialKey(key);
        return;
    }
    if (toolkit.activeInputField != 0 && toolkit.editedWidget && (key == kKeyLeft || key == kKeyRight))
        toolkit.editedWidget->caption = applyEditCursorKey(key);
}

// ---- Action dispatcher ----

void runEditStep(ScreenUnit& unit) {
    // Until the edit is finished this only refreshes the field's text. pendingAction stays at
    // editInProgress, which is what brings the next frame back here.
    if (!toolkit.editFinished) {
        if (toolkit.editedWidget) showEditText(*toolkit.editedWidget, unit.frameCounter);
        return;
    }
    bool goOn = true;
    if (toolkit.activeInputField == 0) {
        if (!unit.defaultHint.empty()) toolkit.alertLines[1] = unit.defaultHint;
    } else if (unit.hooks.applyField) {
        goOn = unit.hooks.applyField(toolkit.activeInputField);
    }
    // When applyField returns false the focus does not move on and pendingAction is left as it
    // stands, so the hook decides what comes next.
    if (!goOn) return;
    // If another field takes over, the edit continues there; after the last one the prompt goes
    // and nothing is pending.
    if (focusNextField()) {
        unit.pendingAction = editInProgress;
    } else {
        toolkit.inputPrompt.clear();
        unit.pendingAction = 0;
    }
}

// Returns true when the code belonged to the list or the edit, even if pendingAction is unchanged
// afterwards; false hands it on to the screen's runAction.
bool runListAndEditAction(ScreenUnit& unit) {
    switch (unit.pendingAction) {
        case listItemChosen:
            chooseListItem(unit);
            return true;
        case listFramePressed:
            closeList(unit);
            return true;
        case clickOutsideList:
        case clickOutsideField:
            // An edit ends in two steps: this one marks it finished and leaves editInProgress
            // pending, and the next run of the dispatcher applies the text through runEditStep.
            if (toolkit.textEditActive) {
                toolkit.editFinished = true;
                if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::idle;
                toolkit.lastEditKey = 0;
                unit.pendingAction = editInProgress;
            } else {
                // Also when nothing is open any more: the code has done its work.
                closeList(unit);
            }
            return true;
        case 5:  // the edited field's press code; never a pending action of its own
            unit.pendingAction = 0;
            return true;
        case editInProgress:
            runEditStep(unit);
            return true;
        default:
            return false;
    }
}

namespace {

void runPendingAction(ScreenUnit& unit) {
    // A code up to editInProgress is offered first to the screen's runTemplateCode, then to the
    // shared list and edit steps, and last to runAction. Nothing here resets pendingAction after
    // runAction, so that hook has to do it; a code with no taker is dropped.
    const int32_t action = unit.pendingAction;
    if (action <= 0) return;
    if (action <= editInProgress && unit.hooks.runTemplateCode && unit.hooks.runTemplateCode(action)) return;
    if (runListAndEditAction(unit)) return;
    if (unit.hooks.runAction) unit.hooks.runAction(action);
    else unit.pendingAction = 0;
}

}  // namespace

void runTemplateAction(ScreenUnit& unit) {
    // The deferred code replaces whatever motion has left pending. It is cleared before the action
    // runs, so an action can defer a new one.
    if (unit.deferredAction != 0) {
        unit.pendingAction = unit.deferredAction;
        unit.deferredAction = 0;
    }
    runPendingAction(unit);
    // Called on each run, also when nothing was pending.
    if (unit.hooks.afterActions) unit.hooks.afterActions();
}

// ---- Opening the list and starting an edit ----

void openDropDownList(ScreenUnit& unit, int32_t owner, Widget& opener, std::span<const std::string_view> items,
                      std::string_view prompt) {
    // Items beyond kListItemCapacity are left out.
    const auto count = static_cast<int32_t>(std::min<std::size_t>(items.size(), kListItemCapacity));
    toolkit.dropDownOpen = true;
    toolkit.openListOwner = owner;
    // The frame is a copy of the opener, so its action and its link to a next widget are cleared;
    // otherwise it would carry on with the opener's own.
    toolkit.dropDownFrame = opener;
    toolkit.dropDownFrame.action = 0;
    toolkit.dropDownFrame.next = nullptr;
    // Only the address is kept, for chooseListItem to write the new caption, so the opener must
    // outlive the open list.
    toolkit.dropDownOpener = &opener;
    toolkit.dropDownItemCount = count;
    for (int32_t i = 0; i < count; ++i) {
        // Each item starts on the opener's rectangle with value 1, the value of an item that is
        // not chosen.
        defineListItem(i, WidgetKind::button, opener.xLeft, opener.xRight, opener.yBottom, opener.yTop,
                       WidgetState::idle, 1, items[static_cast<std::size_t>(i)]);
        listItem(i).action = 0;
    }
    toolkit.dropDownHoverItem = kNoListItem;
    // With no choice recorded, a listItemChosen that comes without a release over an item closes
    // the list and applies nothing.
    toolkit.dropDownChosenItem = kNoListItem;
    toolkit.inputPrompt = shortString(prompt);
    unit.pendingAction = 0;
}

void openFieldForEditing(ScreenUnit& unit, Widget& field, std::string_view prompt, FieldCaret caret) {
    // The click's offset is divided by 9 and rounded to the nearest gap between characters: relX
    // 31 gives 3.44 and caret 3, relX 32 gives 3.56 and caret 4. Any other caret mode starts after
    // the last character.
    const int32_t position = caret == FieldCaret::atClick ? static_cast<int32_t>(std::nearbyint(field.relX / 9.0))
                                                          : static_cast<int32_t>(field.caption.size());
    beginFieldEdit(field, position);
    moveFocus(&field);
    toolkit.inputPrompt = shortString(prompt);
    // This keeps the dispatcher calling runEditStep until the edit is finished.
    unit.pendingAction = editInProgress;
}

// ---- Display ----

void enterScreen(ScreenUnit& unit) {
    // The same entry work as in displayTemplateScreen, but with no entering frame drawn and no
    // restart of the frame grid.
    const int32_t screen = session.currentScreen;
    prepareEntry(unit);
    // A screen that left while entering (it was not to be shown) enters again
    // when it comes back.
    if (session.currentScreen == screen) unit.screenPhase = unit.runningPhase;
}

void beginScreenFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Nearer fragments win, and at equal depth the one drawn first stays, so the drawing order
    // matters for things that share a depth.
    glDepthFunc(GL_LESS);
}

void drawScreenWidgets(const ScreenUnit& unit) {
    // shown governs both input and drawing, drawn only the drawing: a widget hidden by drawn can
    // still be hit.
    for (const WidgetEntry& entry : unit.widgets)
        if (entryShown(entry) && (!entry.drawn || entry.drawn())) drawWidget(*entry.widget);
}

void drawScreenFrame(const ScreenUnit& unit) {
    // Phase 0 is the entering frame, which has no caret and may carry a title of its own.
    const bool entering = unit.screenPhase == 0;
    beginScreenFrame();
    if (unit.hooks.drawContent) unit.hooks.drawContent();
    drawScreenWidgets(unit);
    if (unit.showsOpenList) drawOpenList();
    if (!entering) drawCaret();
    const std::string& title = entering && !unit.enteringTitle.empty() ? unit.enteringTitle : unit.title;
    drawMessageAreaVariant(unit.messageArea, unit.pictureIndex, title);
    if (unit.hooks.drawOnTop) unit.hooks.drawOnTop();
}

void displayTemplateScreen(ScreenUnit& unit) {
    // The entry takes one whole call: no action runs and no frame is counted in it.
    if (unit.screenPhase == 0) {
        const int32_t screen = session.currentScreen;
        prepareEntry(unit);
        if (session.currentScreen != screen) return;  // left while entering: enters again when it comes back
        if (unit.drawsEnteringFrame) {
            drawScreenFrame(unit);
            swapFrame();
        }
        // The grid starts after the entering frame is on screen, so the time spent on entry is not
        // counted against the first running frames.
        if (unit.restartsFrameGrid) {
            frameClock.frameCount = 0;
            frameClock.frameGridStart = callGlutGet(kGlutElapsedTime);
        }
        // Set last, because drawScreenFrame recognises the entering frame by phase 0 and input
        // without an acceptsInput hook stays refused until now.
        unit.screenPhase = unit.runningPhase;
        return;
    }
    // In any further phase the hook owns the whole frame, swapping buffers included.
    if (unit.screenPhase != unit.runningPhase && unit.hooks.otherPhase) {
        unit.hooks.otherPhase();
        return;
    }
    // This hook replaces everything below, so such a screen runs its pending actions and counts
    // its frames itself.
    if (unit.hooks.runFrame) {
        unit.hooks.runFrame();
        return;
    }
    // The action comes before the drawing, so this frame already shows its result.
    if (actionWaiting(unit)) {
        runTemplateAction(unit);
        // Here the widgets are drawn over what the buffer holds, without a clear, and the frame is
        // neither counted nor followed by afterFrame.
        if (unit.actionFrameShowsOnlyWidgets) {
            drawScreenWidgets(unit);
            swapFrame();
            return;
        }
    }
    if (unit.hooks.frameWork) unit.hooks.frameWork();
    if (!(unit.hooks.showsFrameItself && unit.hooks.showsFrameItself())) {
        drawScreenFrame(unit);
        swapFrame();
    }
    ++unit.frameCounter;
    // With a limit of 3 the counter runs 0, 1, 2, 0; a limit of 0 lets it run on.
    if (unit.frameCounterLimit > 0 && unit.frameCounter >= unit.frameCounterLimit) unit.frameCounter = 0;
    if (unit.hooks.afterFrame) unit.hooks.afterFrame();
}

}  // namespace vm
