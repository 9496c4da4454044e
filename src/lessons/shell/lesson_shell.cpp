// Contents:
//   Set-up
//   The frame and its pages
//   Input
//   Topics and actions
//   The preparation
//   Drawing
#include "lessons/shell/lesson_shell.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/lesson_drawing.h"
#include "lessons/spoken_lengths.h"
#include "lessons/shell/scene_words.h"
#include "lessons/shell/short_text.h"
#include "media/media_tables.h"
#include "media/memory_counters.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "song/render/corner_animation.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

// Return pages forward from this state on; lessonKeyboard ignores it in lower states.
constexpr int32_t kFirstPagingState = 2;
// The waiting page holds until the timer's interval has grown to this.
constexpr int32_t kSettledIntervalMs = 20;
constexpr int32_t kLoadingGridStart = -20000;
// The note-key faces' loader is done by this step at the latest.
constexpr int32_t kLastNoteButtonStep = 110;
// Where every preparation loads "Images0" and begins its sounds.
constexpr int32_t kFirstImages0Step = 3;
constexpr int32_t kLastImages0Step = 64;
constexpr int32_t kSoundsStep = 65;

Widget& buttonWidget(Lesson& lesson, std::size_t index) { return *lesson.definition.buttons[index].widget; }

void stopLessonSource(int32_t source) { stopSource(soundSources[static_cast<std::size_t>(source)]); }

// Stops an OpenAL call's error with the lesson's own stop number.
void checkOpenAl(int32_t stopNumber) {
    // alGetError returns the stored error and clears it, so an error left by an earlier call would
    // be reported under this stop number. Callers clear it first where that matters.
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

void flipValue(Lesson& lesson, Widget& widget) {
    if (lesson.definition.pagingTogglesValue) widget.value = widget.value == 0 ? 1 : 0;
}

// The common end of every way out of the lesson.
void returnToLessonMenu(Lesson& lesson, int32_t frameCounterLeft) {
    // Resets what the next visit starts from and frees the media. State 0 is also the sign by
    // which passGate recognises that an action left the lesson. The caller chooses the counter
    // left behind, because the preparation reads it as its first step.
    LessonShellState& shell = lesson.shell;
    dropFocus();
    shell.frameCounter = frameCounterLeft;
    shell.frameHold = false;
    shell.lessonprogress = 0;
    if (lesson.definition.freeLessonMedia) lesson.definition.freeLessonMedia();
    else releaseLessonMedia(lesson);
    session.currentScreen = kLessonMenuScreen;
    quitButton(lesson).state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
}

// The sets of the page being entered, and of every page, when the pages name
// all they draw: on a change of page the others are freed; a state the lesson
// enters by itself only gets the pictures it draws.
enum class Entry : uint8_t { changeOfPage, stateOfItsOwn };
void holdThePageSets(const Lesson& lesson, const PageRow& page, Entry entry) {
    if (!lesson.definition.pagesNameEverySet) return;
    // The preparation and the wait after it draw none of the pages' sets:
    // what the preparation loaded for the first page stays for it.
    if (page.kind == PageKind::preparation || page.kind == PageKind::waiting) return;
    // Gathers the sets named by all pages, then those of the page being entered; the difference
    // between the two lists is what can be let go. A set shared by several pages appears several
    // times in the first list.
    std::vector<LessonPictureSet*> paged;
    for (const PageRow& row : lesson.definition.pages) {
        paged.insert(paged.end(), row.pictureSets.begin(), row.pictureSets.end());
        paged.insert(paged.end(), row.setsItLoads.begin(), row.setsItLoads.end());
    }
    std::vector<LessonPictureSet*> drawn(page.pictureSets.begin(), page.pictureSets.end());
    drawn.insert(drawn.end(), page.setsItLoads.begin(), page.setsItLoads.end());
    if (entry == Entry::changeOfPage) holdOnlyDrawnSets(paged, drawn, page.picturesDrawn);
    else drawOnlyDrawnPictures(paged, drawn, page.picturesDrawn);
}

const PageRow* findPageOfKind(const Lesson& lesson, PageKind kind) {
    // The first row of the kind wins; null when the lesson has none, which callers have to allow
    // for.
    for (const PageRow& row : lesson.definition.pages)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

// ---- Set-up ----

void bindLessonHooks(Lesson& lesson, const ScreenHooks& hooks) { lesson.unit.hooks = hooks; }

void createLessonButtons(Lesson& lesson) {
    // A page's start frame is its first row's where the table says so: the
    // frame is written once, in the row.
    for (PageRow& page : lesson.definition.pages) {
        // Rows need not be sorted: starts at 40, 10 and 90 give 10. A page without rows starts at
        // 0.
        if (page.startFrame != kAtFirstRow) continue;
        page.startFrame = 0;
        if (!page.script.rows.empty())
            page.startFrame = std::min_element(page.script.rows.begin(), page.script.rows.end(),
                                               [](const ScriptRow& a, const ScriptRow& b) { return a.first < b.first; })
                                  ->first;
    }
    const LessonDefinition& d = lesson.definition;
    ScreenUnit& unit = lesson.unit;
    beginWidgetSetUp(unit);
    Widget* previous = nullptr;
    for (const LessonButton& button : d.buttons) {
        // A button the lesson defines itself is left out of the chain of previous widgets, but it
        // is still registered below with its action and help texts.
        if (!button.definedByLesson) {
            defineWidget(0, *button.widget, button.kind, button.xLeft, button.xRight, button.yBottom, button.yTop,
                         WidgetState::idle, button.value, button.caption, previous);
            button.widget->action = 0;
            previous = button.widget;
        }
        WidgetEntry entry(button.widget, button.releaseAction, std::string(button.dragText),
                          std::string(button.hoverText), button.live);
        entry.wholeHelpLines = true;
        entry.hintsOnly = button.hintsOnly;
        entry.idledByOtherHits = button.idledByHitTest;
        unit.widgets.push_back(std::move(entry));
    }
    // Entry k belongs to hitSets[k]. liveWidgetsNow relies on this order, so an empty hit set must
    // still get its entry.
    lesson.liveWidgets.clear();
    for (const HitSet& hitSet : d.hitSets) {
        std::vector<LiveWidget> live;
        for (const HitButton& b : hitSet.buttons) live.push_back({b.button, b.hoverText, b.dragText});
        lesson.liveWidgets.push_back(std::move(live));
    }
    // The lesson's frames are its script's from the first: no entering frame.
    unit.runningPhase = 1;
    unit.screenPhase = unit.runningPhase;
    unit.defaultHint = std::string(d.editEndLine);
    // The reset comes before the topic is set, or it would wipe the topic out.
    lesson.shell = {};
    lesson.shell.currentTopic = d.initialTopic;
    session.lessonTextFont = kFont9By15;
}

std::array<LessonButton, 3> navigationButtons(Widget& previousPage, Widget& nextPage, Widget& quit) {
    // The order matters: the accessors below find these buttons by position 0, 1 and 2.
    return {{{&previousPage, "PreviousPage", 810, 930, 50, 68, kPreviousPageAction,
              "Click to repeat previous practice session", "Release Button to repeat previous practice session"},
             {&nextPage, "NextPage", 935, 1055, 50, 68, kNextPageAction,
              "Click to leave current practice session and continue",
              "Release Button to leave current practice session and continue"},
             {&quit, "Quit", 810, 859, 28, 46, kQuitAction, "Click to return to the lessons choice menu",
              "Release Button to return to the lessons choice menu"}}};
}

// The three accessors require the lesson's button list to begin with previous, next and quit, each
// with a widget; the index is not checked.
Widget& previousPageButton(Lesson& lesson) { return buttonWidget(lesson, 0); }
Widget& nextPageButton(Lesson& lesson) { return buttonWidget(lesson, 1); }
Widget& quitButton(Lesson& lesson) { return buttonWidget(lesson, 2); }

// ---- The frame and its pages ----

void setFrameCounter(Lesson& lesson, int32_t frame) {
    // The hold makes the next advanceFrameCounter spend itself on clearing the flag. Set to 300,
    // the counter is still 300 after that advance and becomes 301 with the one after, so a frame
    // set before the advance is not skipped.
    lesson.shell.frameCounter = frame;
    lesson.shell.frameHold = true;
}

void advanceFrameCounter(Lesson& lesson) {
    if (lesson.shell.frameHold) lesson.shell.frameHold = false;
    else ++lesson.shell.frameCounter;
}

void finishButtonAction(Lesson& lesson, Widget& widget) {
    // Releases the button and takes back its action; left in pendingAction, the action would still
    // be waiting at the page's next gate.
    widget.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
}

bool actionPending(const Lesson& lesson) { return actionWaiting(lesson.unit); }

void executePendingAction(Lesson& lesson) { runTemplateAction(lesson.unit); }

bool passGate(Lesson& lesson, GateRule rule) {
    // Returns true when the page must give up the rest of its frame. With no action waiting the
    // frame always goes on.
    if (!actionPending(lesson)) return false;
    switch (rule.gate) {
        case Gate::atOnce:
            executePendingAction(lesson);
            return true;
        case Gate::from: {
            // An action raised early stays pending: with rule.frame 50, a click at frame 30 runs
            // at frame 50. The frame ends only if the action changed the state, since the page in
            // hand is then no longer the current one.
            if (lesson.shell.frameCounter < rule.frame) return false;
            const int32_t state = lesson.shell.lessonprogress;
            executePendingAction(lesson);
            return lesson.shell.lessonprogress != state;
        }
        case Gate::fromGoingOn: {
            if (lesson.shell.frameCounter < rule.frame) return false;
            const int32_t state = lesson.shell.lessonprogress;
            executePendingAction(lesson);
            // An action that left the lesson ends the frame: the page's
            // advance would count on the counter the next visit starts from.
            return state != 0 && lesson.shell.lessonprogress == 0;
        }
    }
    return false;
}

namespace {

void advance(Lesson& lesson, Counting counting) {
    // Direct counting pays no heed to the hold: a counter set to 300 goes on to 301, and the flag
    // stays set for a later advanceFrameCounter.
    if (counting == Counting::direct) ++lesson.shell.frameCounter;
    else advanceFrameCounter(lesson);
}

void showStateName(const Lesson& lesson, int32_t state) {
    const std::string_view name = stateName(lesson, state);
    // State 7 without a name is reported as "unknown lessonprogress7" or "7unknown
    // lessonprogress", by the lesson's setting, before the program stops.
    if (name.empty()) {
        const std::string number = std::to_string(state);
        session.lessonProgressName = lesson.definition.unknownStateNumberLast ? "unknown lessonprogress" + number
                                                                               : number + "unknown lessonprogress";
        stopProgram(0, lesson.definition.stopNumberBase + 42);
        return;
    }
    session.lessonProgressName = name;
}

// The sound of a row's first frame.
void cueRow(Lesson& lesson, const ScriptRow& row, int32_t frame) {
    // A jump into the middle of a row therefore starts no sound.
    if (frame != row.first) return;
    // kStopOnly only silences the narrator. Values below it are codes that cueClip turns into a
    // clip at this moment, 0 meaning none, so a verdict can choose the words. Values above zero
    // are clip numbers, and the rest play nothing.
    if (row.narration == kStopOnly) {
        lesson.output.stopSource(kNarrationSource);
    } else if (row.narration < kStopOnly) {
        const int32_t clip = lesson.definition.cueClip ? lesson.definition.cueClip(row.narration) : 0;
        if (clip != 0) lesson.output.playNarration(lesson, clip);
    } else if (row.narration > 0) {
        lesson.output.playNarration(lesson, row.narration);
    }
}

// The clips of the next few rows are decoded while the rows before them
// run, so that each starts on its frame without the lesson holding all of
// its speech decoded.
constexpr int32_t kNarrationAheadFrames = 160;
void keepUpcomingNarration(Lesson& lesson, const PageRow& page, int32_t frame) {
    if (!lesson.definition.narration) return;
    std::array<int32_t, 4> upcoming{};
    std::size_t count = 0;
    for (const ScriptRow& row : page.script.rows) {
        // At frame 100 this takes rows that start at 100 to 260. Rows already begun are passed
        // over, even while their clip may still sound.
        if (row.narration <= 0 || row.first < frame || row.first > frame + kNarrationAheadFrames) continue;
        // Two rows may play the same clip, for instance as variants; it takes up only one of the
        // four places.
        if (std::find(upcoming.begin(), upcoming.begin() + static_cast<std::ptrdiff_t>(count), row.narration) !=
            upcoming.begin() + static_cast<std::ptrdiff_t>(count))
            continue;
        upcoming[count++] = row.narration;
        if (count == upcoming.size()) break;
    }
    keepNarrationAhead(*lesson.definition.narration, std::span<const int32_t>(upcoming.data(), count));
}

void runNarratedFrame(Lesson& lesson, const PageRow& page) {
    // Comes before anything is cued or drawn: an action that changed the page would otherwise be
    // followed by a frame of the old one.
    if (passGate(lesson, page.gate)) return;
    const LessonDefinition& d = lesson.definition;
    // Read once, so that the events, the cue and the drawing agree on one frame even if the work
    // between them changes the counter.
    const int32_t frame = lesson.shell.frameCounter;
    keepUpcomingNarration(lesson, page, frame);
    // The decisions of the frame come first: a verdict chooses the clip and
    // the balloon of the row it starts.
    auto holds = [&d](Variant v) { return d.variantHolds && d.variantHolds(v); };
    const ScriptRow* row = findScriptRow(page.script.rows, frame, holds);
    if (d.narratedWork) d.narratedWork(frame, row);
    Move move = runEvents(page.script.events, frame, lesson.shell.currentTopic, d.variantHolds);
    // A move from the events goes before a cut. For a row 100 to 200 with a cut of 40, frames from
    // 140 on jump to 201; a negative cut leaves the row whole.
    if (move.kind == Move::stay && row && d.rowCut) {
        const int32_t lasts = d.rowCut(*row);
        if (lasts >= 0 && frame >= row->first + lasts) move = {Move::jump, row->last + 1};
    }
    // Leaves without cueing or drawing this frame, whereas a plain topic move shows the frame
    // first and changes the page afterwards.
    if (move.kind == Move::topicNow) {
        lesson.output.changeTopic(lesson, move.value);
        return;
    }
    // Looked up again because narratedWork may have changed which variants hold, and with them the
    // row that applies.
    if (const ScriptRow* shown = findScriptRow(page.script.rows, frame, holds)) cueRow(lesson, *shown, frame);
    lesson.output.drawPage(lesson, page, frame);
    lesson.output.showFrame();
    if (d.frameTail) d.frameTail(page.state);
    if (move.kind == Move::topic) {
        // A new page starts exactly at its first frame, unless this page's
        // count goes on past it.
        lesson.output.changeTopic(lesson, move.value);
        // Both flags let the new page begin beyond its start frame. The first adds one regardless
        // of a hold; the second goes through the hold, so a held page only loses its hold. A
        // leaving topic is excepted because its counter already belongs to the next visit.
        const PageRow* next = findTopic(lesson, move.value);
        if (page.countsPastNextStart && next && next->kind != PageKind::leaving) ++lesson.shell.frameCounter;
        if (page.advancesAfterMove && next && next->kind != PageKind::leaving) advanceFrameCounter(lesson);
        return;
    }
    if (move.kind == Move::jump) lesson.output.setFrameCounter(lesson, move.value);
    advance(lesson, page.counting);
}

void runHookedFrame(Lesson& lesson, const PageRow& page) {
    const PageHooks& hooks = page.hooks;
    // The start hook has a frame to itself: nothing is drawn or counted. The flag is set before
    // the call, so that if the hook changes the page, gotoTopic's reset of the flag stands and the
    // new page's own start still runs.
    if (!lesson.shell.pageStarted && hooks.start) {
        lesson.shell.pageStarted = true;
        hooks.start();
        return;
    }
    // Placed ahead of the gate, so it also runs in frames that an action cuts short.
    if (hooks.everyFrame) hooks.everyFrame();
    if (passGate(lesson, page.gate)) return;
    if (hooks.frame) hooks.frame();
    // Without a shown hook each frame is drawn. When the hook says no, the drawing is skipped but
    // the counter still moves on.
    if (!hooks.shown || hooks.shown()) {
        if (hooks.drawScene) lesson.output.drawPage(lesson, page, lesson.shell.frameCounter);
        if (hooks.afterDrawing) hooks.afterDrawing();
        lesson.output.showFrame();
    }
    // Here the move comes before the count, so the count applies to the new page: a start frame of
    // 10 becomes 11, or stays 10 under a hold unless counting is direct. In the order further
    // down, the old page is counted first and the new one begins exactly at 10.
    if (page.advancesAfterMove) {
        const int32_t topic = hooks.moveOn ? hooks.moveOn() : 0;
        if (topic != 0) lesson.output.changeTopic(lesson, topic);
        const PageRow* next = topic != 0 ? findTopic(lesson, topic) : nullptr;
        // No count after a move to a leaving topic or to one without a row; the counter the exit
        // set must stay as it is.
        if (topic == 0 || (next && next->kind != PageKind::leaving)) advance(lesson, page.counting);
        return;
    }
    advance(lesson, page.counting);
    if (hooks.moveOn) {
        const int32_t topic = hooks.moveOn();
        if (topic != 0) lesson.output.changeTopic(lesson, topic);
    }
}

void runPreparationFrame(Lesson& lesson) {
    toolkit.alertKind = 0;
    // While the loader runs, an action takes the whole frame: no step is done and the counter
    // stands still, so no step is lost.
    if (actionPending(lesson)) {
        // An action raised while the first step is due would hold the loader
        // there for good: it is dropped, later ones run.
        if (lesson.shell.frameCounter != 0) {
            executePendingAction(lesson);
        } else {
            lesson.unit.pendingAction = 0;
            lesson.unit.deferredAction = 0;
        }
        return;
    }
    // -1, left by the last exit, is no step (the comparison is unsigned).
    const auto step = static_cast<uint32_t>(lesson.shell.frameCounter);
    // With -1 the frame only draws, and the increment below makes the next frame step 0. The
    // lesson's screen thus appears before the first load.
    if (step <= static_cast<uint32_t>(lesson.definition.preparation.lastStep))
        lesson.output.loaderStep(lesson, static_cast<int32_t>(step));
    lesson.output.drawPreparation(lesson, lesson.shell.frameCounter);
    lesson.output.showFrame();
    ++lesson.shell.frameCounter;
    // The loader's frames follow each other at once; the wait paces them again.
    const PageRow* waiting = findPageOfKind(lesson, PageKind::waiting);
    // The step just run may have moved the lesson to its waiting page through endPreparation,
    // which is why the state is compared after loaderStep and not before.
    frameClock.frameGridStart = waiting && lesson.shell.lessonprogress == waiting->state ? 0 : kLoadingGridStart;
}

void runWaitingFrame(Lesson& lesson) {
    // Nothing is drawn or counted during the wait; the page just tries again next frame.
    if (frameClock.nextTimerInterval < kSettledIntervalMs) return;
    // Whatever the lesson plays from here starts its song clock at zero.
    songPlayhead.songTimeMs = 0;
    songPlayhead.melodyCursor = 0;
    songPlayhead.chordCursor = 0;
    songPlayhead.clickPathCursor = 0;
    frameClock.eventTimingActive = false;
    if (lesson.definition.settle) lesson.definition.settle();
    // Otherwise the topic stays as the preparation or settle left it, while the page entered is
    // firstTopic's in either case.
    if (lesson.definition.settleSetsFirstTopic) lesson.shell.currentTopic = lesson.definition.firstTopic;
    const PageRow* first = findTopic(lesson, lesson.definition.firstTopic);
    if (!first) return;
    // The first page is entered as a change of page would enter it: the
    // sets it loads itself are held as far as it draws them.
    holdThePageSets(lesson, *first, Entry::changeOfPage);
    // Unlike gotoTopic, this neither calls the page's enter hook nor uses its start frame: the
    // first page begins at 0.
    lesson.shell.frameCounter = 0;
    lesson.shell.lessonprogress = first->state;
}

}  // namespace

void runLessonFrame(Lesson& lesson) {
    // Named so that it lives until the function returns, by whichever path; a temporary would be
    // gone before the first drawing.
    const WordsDrawnAtOnce wordsAtOnce;
    // Words a frame queued for a page it never drew do not wait for the next.
    forgetSceneWords();
    const LessonDefinition& d = lesson.definition;
    const int32_t state = lesson.shell.lessonprogress;
    // Done before the event-frame test, so an unknown state stops the program whatever kind of
    // frame this is.
    showStateName(lesson, state);
    // The frame timer's extra frames for song events draw nothing, unless
    // the state plays a song.
    if (frameClock.eventFrame && !frameClock.eventTimingActive && !(d.eventFrameRuns && d.eventFrameRuns(state))) return;
    for (const StateStop& stop : d.stateStops)
        if (state >= stop.first && state <= stop.last) stopProgram(0, stop.stopNumber);
    const PageRow* page = findPage(lesson, state);
    // A named state without a page row simply does nothing.
    if (!page) return;
    if (page->kind == PageKind::stops) stopProgram(0, page->stopNumber);
    // Runs once per state and not every frame. gotoTopic sets the remembered state to -1, so a
    // change of page is checked again even when it returns to the same state; enterState needs no
    // reset, as a different state is noticed here.
    if (lesson.shell.picturesCheckedState != state) {
        lesson.shell.picturesCheckedState = state;
        holdThePageSets(lesson, *page, Entry::stateOfItsOwn);
        loadMissingPictures(lesson, *page);
    }
    switch (page->kind) {
        case PageKind::preparation: runPreparationFrame(lesson); return;
        case PageKind::waiting: runWaitingFrame(lesson); return;
        case PageKind::narrated: runNarratedFrame(lesson, *page); return;
        case PageKind::question:
        case PageKind::liveTake:
        case PageKind::simulatedScreen: runHookedFrame(lesson, *page); return;
        // Neither kind does any work here: findPage passes over leaving rows, and a stops row has
        // been dealt with above.
        case PageKind::leaving:
        case PageKind::stops: return;
    }
}

// ---- Input ----

const HitSet* currentHitSet(const Lesson& lesson) {
    // The first hit set that lists the state wins. A state in none of them takes no input, which
    // is how lessonAcceptsInput decides.
    for (const HitSet& hitSet : lesson.definition.hitSets)
        if (std::find(hitSet.states.begin(), hitSet.states.end(), lesson.shell.lessonprogress) != hitSet.states.end())
            return &hitSet;
    return nullptr;
}

bool lessonAcceptsInput(const Lesson& lesson) { return currentHitSet(lesson) != nullptr; }

std::span<const LiveWidget> liveWidgetsNow(const Lesson& lesson) {
    const HitSet* hitSet = currentHitSet(lesson);
    if (!hitSet) return {};
    // The position is found by subtracting pointers, so currentHitSet must return an address
    // inside the definition's own list and never a copy.
    const auto index = static_cast<std::size_t>(hitSet - lesson.definition.hitSets.data());
    // Covers a lesson whose live widgets have not been filled by createLessonButtons yet.
    if (index >= lesson.liveWidgets.size()) return {};
    return lesson.liveWidgets[index];
}

bool alertKeepsFocus(const Lesson& lesson) {
    const HitSet* hitSet = currentHitSet(lesson);
    return hitSet && hitSet->keepsFocusOnDismiss;
}

void lessonKeyboard(Lesson& lesson, unsigned char key) {
    const int32_t state = lesson.shell.lessonprogress;
    // Return counts as a click on NextPage only while that button has the focus and no input field
    // is open. It just posts the action; the page's gate decides when it runs.
    if (state >= kFirstPagingState && state <= lesson.definition.lastReturnState && toolkit.activeInputField == 0 &&
        key == kReturnKey && toolkit.focusedWidget == &nextPageButton(lesson))
        lesson.unit.pendingAction = kNextPageAction;
}

// ---- Topics and actions ----

const PageRow* findPage(const Lesson& lesson, int32_t state) {
    // Leaving rows are passed over: they are destinations, reached by topic through gotoTopic, and
    // are never a page to run.
    for (const PageRow& row : lesson.definition.pages)
        if (row.state == state && row.kind != PageKind::leaving) return &row;
    return nullptr;
}

std::vector<NarratedScript> narratedScripts(std::span<const PageRow> pages) {
    std::vector<NarratedScript> scripts;
    for (const PageRow& page : pages)
        if (page.kind == PageKind::narrated) scripts.push_back(page.script);
    return scripts;
}

const PageRow* findTopic(const Lesson& lesson, int32_t topic) {
    // Topic 0 means no topic, so a row that carries it cannot be found this way.
    if (topic == 0) return nullptr;
    for (const PageRow& row : lesson.definition.pages)
        if (row.topic == topic) return &row;
    return nullptr;
}

void loadMissingPictures(Lesson& lesson, const PageRow& page) {
    // A set the engine freed on an earlier change of page comes back as the
    // change of page would have brought it; only a set never loaded is the
    // page's own load.
    for (LessonPictureSet* set : page.pictureSets)
        if (!set->loaded && !restoreSetPutAside(*set)) lesson.output.loadPictureSet(*set);
    if (!page.drawsNoteButtons) return;
    // All the faces load within this one frame; the loop ends at the first step that reports true.
    for (int32_t step = 0; step <= kLastNoteButtonStep; ++step)
        if (lesson.output.loadNoteButtonStep(step)) break;
}

void gotoTopic(Lesson& lesson, bool byUser) {
    // Enters the page of shell.currentTopic, which the caller must have set. Sounds and the
    // microphone are stopped and the counters reset first, then the row's enter hook runs, and the
    // new state is written last. A leaving row ends in the lesson menu instead.
    LessonShellState& shell = lesson.shell;
    stopLessonSource(kNarrationSource);
    stopLessonSource(kClickSource);
    stopLessonSource(kMelodySource);
    if (lesson.definition.stopVoices) lesson.definition.stopVoices();
    stopCapture();
    restartFrameGrid();
    shell.frameCounter = 0;
    shell.frameHold = false;
    shell.pageStarted = false;
    shell.picturesCheckedState = -1;

    const PageRow* row = findTopic(lesson, shell.currentTopic);
    if (!row) stopProgram(0, lesson.definition.stopNumberBase + 5);
    const bool leaves = row->kind == PageKind::leaving;
    // The accompaniment is stopped only for rows that ask for it and on the way out, so music can
    // play on across other pages.
    if (row->stopsNarration || leaves) {
        stopLessonSource(kNarrationSource);
        stopLessonSource(kAccompanimentSource);
    }
    // The hook still sees the old lessonprogress and a counter of 0. A counter it sets itself is
    // overwritten below by the row's start frame.
    if (row->enter) row->enter(byUser);
    if (leaves) {
        stopCapture();
        // The row's start frame becomes the counter left for the next visit. The return keeps the
        // code below from loading or holding pictures for a lesson whose media has just been
        // freed.
        returnToLessonMenu(lesson, row->startFrame);
        return;
    }
    holdThePageSets(lesson, *row, Entry::changeOfPage);
    // With start frame 50, the first advance through advanceFrameCounter leaves 50 for a held page
    // and gives 51 for any other.
    if (row->held) setFrameCounter(lesson, row->startFrame);
    else shell.frameCounter = row->startFrame;
    shell.lessonprogress = row->state;
    reportMediaMemory("page");
}

int32_t pagedTopic(const Lesson& lesson, int32_t topic, bool previous) {
    if (const PageRow* row = findTopic(lesson, topic)) {
        // The row's own target goes first. Under the default, topic 5 goes to 4 or 6, and topic 1
        // has nothing before it and stays. The next topic must have a row, because gotoTopic stops
        // the program without one.
        const int32_t to = previous ? row->previous : row->next;
        if (to == kPageStays) return topic;
        if (to != kPagingDefault) return to;
    }
    if (previous) return topic > 1 ? topic - 1 : topic;
    return topic + 1;
}

void enterState(Lesson& lesson, int32_t state, int32_t frame, int32_t topic) {
    // The light way to change state: no sound is stopped, no enter hook runs and pageStarted keeps
    // its value. Use gotoTopic where the page must begin afresh.
    LessonShellState& shell = lesson.shell;
    shell.lessonprogress = state;
    shell.frameCounter = frame;
    shell.frameHold = false;
    if (topic != kTopicStays) shell.currentTopic = topic;
}

void jumpToTopic(Lesson& lesson, int32_t topic) { lesson.output.changeTopic(lesson, topic); }

int32_t lessonStopNumber(const Lesson& lesson, int32_t offset) { return lesson.definition.stopNumberBase + offset; }

std::string_view stateName(const Lesson& lesson, int32_t state) {
    // A name in the page table goes before the stateNames list, which is indexed by state. An
    // empty result means the state is unknown, and showStateName stops on it.
    for (const PageRow& row : lesson.definition.pages)
        if (row.state == state && row.kind != PageKind::leaving && !row.name.empty()) return row.name;
    const std::span<const std::string_view> names = lesson.definition.stateNames;
    if (state < 0 || state >= static_cast<int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(state)];
}

void quitLesson(Lesson& lesson) {
    const int32_t base = lesson.definition.stopNumberBase;
    Widget& quit = quitButton(lesson);
    flipValue(lesson, quit);
    stopLessonSource(kNarrationSource);
    stopAccompaniment(base + 6);
    // Comes after the stop, because OpenAL refuses to change the buffer of a source that is
    // playing.
    alSourcei(soundSources[static_cast<std::size_t>(kAccompanimentSource)], AL_BUFFER, 0);
    checkOpenAl(base + 7);
    stopCapture();
    restartFrameGrid();
    // Leaves the counter at 0, so the next visit's first frame already runs loader step 0. The
    // button's state and the pending action are cleared in there too.
    returnToLessonMenu(lesson, 0);
}

void runLessonAction(Lesson& lesson, int32_t code) {
    const LessonDefinition& d = lesson.definition;
    LessonShellState& shell = lesson.shell;
    // The lesson has the first say, even over the paging and quit codes. Once it returns true
    // nothing here touches pendingAction, so its handler has to clear it.
    if (d.runOwnAction && d.runOwnAction(code)) return;
    switch (code) {
        case kPreviousPageAction:
        case kNextPageAction: {
            const bool previous = code == kPreviousPageAction;
            Widget& button = previous ? previousPageButton(lesson) : nextPageButton(lesson);
            // In state 0 the lesson is still loading: the button is released but no page is
            // turned.
            if (shell.lessonprogress != 0) {
                flipValue(lesson, button);
                // Must be set before the call, since gotoTopic takes its destination from
                // currentTopic.
                shell.currentTopic = pagedTopic(lesson, shell.currentTopic, previous);
                gotoTopic(lesson, true);
            }
            finishButtonAction(lesson, button);
            return;
        }
        case kQuitAction:
            quitLesson(lesson);
            return;
        default:
            // A code no part of the lesson handles would hold the script
            // forever (it draws nothing while an action is pending).
            lesson.unit.pendingAction = 0;
            lesson.unit.deferredAction = 0;
            return;
    }
}

// The toolkit's codes the lessons treat their own way: the end of an edit
// drops the focus, and the step after it shows the lesson's line.
bool runLessonEditCode(Lesson& lesson, int32_t code) {
    if (code == clickOutsideList || code == clickOutsideField) {
        dropFocus();
        // False although the focus was dropped: the caller still has to treat the code in its
        // usual way.
        return false;
    }
    if (code != editInProgress) return false;
    ScreenUnit& unit = lesson.unit;
    // While the edit goes on, the text is shown again and pendingAction is left alone, so the same
    // code comes back next frame.
    if (!toolkit.editFinished) {
        if (toolkit.editedWidget) showEditText(*toolkit.editedWidget, lesson.shell.frameCounter);
        return true;
    }
    if (toolkit.activeInputField == 0) {
        toolkit.inputPrompt.clear();
        setAlertText("", lesson.definition.editEndLine, "");
    }
    // Moving to another field starts a new edit, so the code is posted again; with no field left
    // the action ends and the page can go on.
    if (focusNextField()) {
        unit.pendingAction = editInProgress;
    } else {
        toolkit.inputPrompt.clear();
        unit.pendingAction = 0;
    }
    return true;
}

// ---- The preparation ----

namespace {

void runPlannedStep(Lesson& lesson, int32_t step) {
    const LessonDefinition& d = lesson.definition;
    const PreparationPlan& plan = d.preparation.plan;
    // The topic is set before the begin hook, which can therefore read or replace it, and the hook
    // runs before the loading music starts.
    if (step == 0) {
        lesson.shell.currentTopic = plan.loadingTopic;
        if (plan.begin) plan.begin();
        beginLessonLoading(lesson);
    }
    // The tests from here on are independent, so one step can load several sets, a part of
    // "Images0" and a narration batch in the same frame.
    for (const PictureSetStep& p : plan.pictureSets)
        if (p.step == step && p.set) lesson.output.loadPictureSet(*p.set);
    if (plan.images0 && step >= kFirstImages0Step && step <= kLastImages0Step) loadImages0Step(*plan.images0, step);
    // Makes the narration buffers, so the plan's narration steps have to come later than this one.
    if (step == kSoundsStep) beginLoadingSounds(lesson);
    for (const NarrationSteps& n : plan.narration)
        if (step >= n.first && step <= n.last && d.narration)
            loadNarrationBatchOf(*d.narration, plan.batches, n.firstBatch + step - n.first,
                                 lessonStopNumber(lesson, plan.oggStop), lessonStopNumber(lesson, plan.wavStop));
    // The finish hook runs while the state is still the preparation's; endLessonLoading then moves
    // on to the waiting page.
    if (step == d.preparation.lastStep) {
        if (plan.finish) plan.finish();
        lesson.shell.currentTopic = 1;
        endLessonLoading(lesson);
    }
}

}  // namespace

void runPreparationStep(Lesson& lesson, int32_t step) {
    const std::vector<PreparationStep>& steps = lesson.definition.preparation.steps;
    // A lesson's own step list replaces the plan entirely. Such a list has to bring the lesson to
    // its waiting page itself, because endLessonLoading is called only from the planned last step.
    if (steps.empty()) {
        runPlannedStep(lesson, step);
        return;
    }
    // The first row that covers the step and has a function runs alone; a step no row covers does
    // nothing.
    for (const PreparationStep& s : steps)
        if (step >= s.first && step <= s.last && s.run) {
            s.run(step);
            return;
        }
}

void endPreparation(Lesson& lesson) {
    if (const PageRow* waiting = findPageOfKind(lesson, PageKind::waiting)) lesson.shell.lessonprogress = waiting->state;
    // Puts the focus where lessonKeyboard wants it, so Return works as NextPage from the first
    // page that allows it.
    moveFocus(&nextPageButton(lesson));
}

int32_t preparationBarEnd(int32_t frame, int32_t lastStep) {
    // A last step of 0 would divide by zero; the bar is then shown empty. Otherwise it runs from
    // 615 to 865: frame 55 of 110 gives 740.
    if (lastStep <= 0) return 615;
    return 615 + static_cast<int32_t>(std::nearbyint(static_cast<double>(frame) / lastStep * 250));
}

void startLoadingMusic(int32_t stopNumberBase) {
    static constexpr std::string_view kLoadingMusic = "Sounds/HeIsAJollyGoodFellow.ogg";
    const ALuint accompaniment = soundSources[static_cast<std::size_t>(kAccompanimentSource)];
    // Drops any older error, so the check after the stop reports only what happens here.
    alGetError();
    alSourceStop(accompaniment);
    checkOpenAl(stopNumberBase + 44);
    // The buffer is detached before new sound is loaded into it; OpenAL does not let a buffer be
    // refilled while a source uses it.
    alSourcei(accompaniment, AL_BUFFER, 0);
    checkOpenAl(stopNumberBase + 45);
    // A missing file stops the program, unlike a tune that is there but fails to play.
    if (!fileExists(resolvePath(kLoadingMusic))) stopProgram(0, stopNumberBase + 46);
    const ALuint buffer = soundTable[static_cast<std::size_t>(kAccompanimentSound)];
    loadOggSound(std::string(kLoadingMusic), buffer);
    prepareSource(accompaniment, buffer);
    // A tune that does not start is no reason to stop loading.
    alSourcePlay(accompaniment);
    // Discards an error from the play call, which the next check would otherwise report under its
    // own number.
    alGetError();
}

void beginLessonLoading(Lesson& lesson) {
    const int32_t base = lesson.definition.stopNumberBase;
    // Clears the old narration buffers at the start of loading, well before beginLoadingSounds
    // creates the new ones.
    if (lesson.definition.narration) deleteNarrationBuffers(*lesson.definition.narration, base + 4);
    frameClock.frameCount = 0;
    toolkit.helpLine.clear();
    toolkit.inputPrompt.clear();
    setAlertText("", "Please wait - loading animation images", "");
    startLoadingMusic(base);
}

void beginLoadingSounds(Lesson& lesson) {
    const int32_t base = lesson.definition.stopNumberBase;
    setAlertText("", "Please wait - loading animation images", "Please wait - loading animation sounds");
    // A lesson without narration only changes the message; it has no buffers or spoken lengths to
    // prepare.
    if (!lesson.definition.narration) return;
    createNarrationBuffers(*lesson.definition.narration, base + 47);
    loadSpokenLengths(lesson.definition.narration->clips, base + 50);
}

void endLessonLoading(Lesson& lesson) {
    // Silences the loading tune before the waiting page takes over, so it does not run into the
    // lesson's own sounds.
    stopAccompaniment(lesson.definition.stopNumberBase + 51);
    setAlertText("", "", "");
    endPreparation(lesson);
}

void stopAccompaniment(int32_t stopNumber) {
    alGetError();
    alSourceStop(soundSources[static_cast<std::size_t>(kAccompanimentSource)]);
    checkOpenAl(stopNumber);
}

void drawPreparationScreen(const Lesson& lesson, int32_t frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The corner picture changes every fifth frame during the image steps: frames 60 to 64 all
    // show 12. From frame 66 on the frame number is used directly.
    drawCornerAnimation(frame < 66 ? frame / 5 : frame);
    ShortText heading("introduction: ");
    heading.append(session.lessonProgressName);
    const Preparation& loading = lesson.definition.preparation;
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    // A heading function replaces the default text made from the state's name.
    drawTextAt(session.lessonTextFont, loading.heading ? loading.heading(frame) : heading.view(), 20, 702);
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, 15, 697, static_cast<float>(loading.ruleEnd), 697, -11.0f);
    drawTitleRule();
    gl::quad({1.0f, 1.0f, 1.0f, 0.5f}, 100, 940, 230, 650, -11.0f);
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    drawTextAt(session.lessonTextFont,
               "The introductory lesson contains a lot of animations. Depending on your computers ", 130, 620);
    drawTextAt(session.lessonTextFont, "performance this may take a while to load. Please be patient.", 130, 600);
    drawTextAt(session.lessonTextFont, "loading animation images ...", 130, 560);
    // The same step at which beginLoadingSounds runs, kSoundsStep; the two have to change
    // together.
    if (frame >= 65) drawTextAt(session.lessonTextFont, "loading animation sounds ...", 130, 540);
    const Preparation& preparation = lesson.definition.preparation;
    drawNavigationLegend(LegendQuit::introduction, lesson.definition.pageChrome.legendPlace);
    drawNavigationButtons(lesson);
    drawOpenList();
    if (preparation.narrationArea) drawNarrationMessageArea(kPictureWaiting, "Please wait: Initializing");
    else drawLessonMessageArea(kPictureWaiting, "Please wait: Initializing");
    // Lets the bar fill up before the last step; without a barFullAt it fills exactly at lastStep.
    const int32_t barFullAt = preparation.barFullAt > 0 ? preparation.barFullAt : preparation.lastStep;
    drawLessonLoadingBar(preparationBarEnd(frame, barFullAt));
}

void drawLessonLoadingBar(int32_t filledTo) {
    // The empty bar lies at depth -9 and the filled part in front at -6; at equal depth the
    // GL_LESS test would reject the fill.
    gl::quad({0.5f, 0.0f, 0.3f, 0.9f}, 615, 865, 100, 120, -9.0f);
    gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 615, static_cast<float>(filledTo), 100, 120, -6.0f);
}

// ---- Drawing ----

void releaseLessonMedia(Lesson& lesson) {
    const LessonRelease& release = lesson.definition.release;
    for (LessonPictureSet* set : release.sets) freeImageSet(*set);
    if (release.noteButtons) freeNoteButtonImages();
    if (release.images0) {
        // The archive is closed before the textures made from its set are deleted, so no more
        // pictures are expected from it here.
        closeImages0Archive();
        deleteSetTextures(*release.images0);
    }
    // The sources go before the narration buffers, because OpenAL refuses to delete a buffer that
    // is still attached to a source.
    releaseLessonSources(lesson.definition.stopNumberBase);
    if (lesson.definition.narration)
        deleteNarrationBuffers(*lesson.definition.narration, lessonStopNumber(lesson, 4));
    reportMediaMemory("left");
}

void drawLessonButtons(const Lesson& lesson, std::span<const int32_t> buttons) {
    for (int32_t index : buttons) {
        // Indices outside the button list and entries without a widget are skipped, so a table may
        // name buttons that a lesson does not have.
        if (index < 0 || static_cast<std::size_t>(index) >= lesson.definition.buttons.size()) continue;
        if (const Widget* widget = lesson.definition.buttons[static_cast<std::size_t>(index)].widget)
            drawWidget(*widget);
    }
}

void drawNavigationButtons(const Lesson& lesson) {
    // The same positions that the three button accessors use.
    static constexpr std::array<int32_t, 3> navigation{0, 1, 2};
    drawLessonButtons(lesson, navigation);
}

}  // namespace vm
