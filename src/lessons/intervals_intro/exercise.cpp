/*
 * Runs an ear-training exercise in which an interval is played and the user judges it narrow or
 * wide, with the tritone as the dividing line. The set-up page prepares options, buttons and the
 * selection record, then each item passes through the pause, answer and feedback pages until the
 * run's items are used up. The pages share lessonState.exercise: the answer page's item start
 * picks an interval into it, feedback scores and replays that pick, and the stateSetUpDone flag
 * decides when a new one may be picked. Sound is advanced by one sequencer tick per frame, so a
 * page that plays voices has to keep ticking.
 */
#include "lessons/intervals_intro/exercise.h"

#include <algorithm>

#include "core/program_state.h"
#include "core/utilities.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/shell/tracks.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/markers.h"
#include "song/render/voice_shake.h"

namespace vm::intervals_intro {

// The page frames below draw through this set of functions, called with the frame number read at
// the start of the frame, even if the counter was moved meanwhile.
ExerciseDrawing exerciseDrawing = realExerciseDrawing();

namespace {

// Each pair is an item and the item of a second button for it. If only the second is open for
// questions, pickRandomNote still draws the first but reports the second's slot.
constexpr int32_t kSecondButtons[3][2] = {{15, 52}, {27, 53}, {39, 54}};
// Redraws spent on avoiding learned items. The limit lets the exercise go on when every open item
// is already learned.
constexpr int32_t kLearnedRedraws = 24;
// Four beats are added to this frame before the marks may end early, so the wait follows the
// tempo.
constexpr int32_t kMarksEarliestEnd = 23883;
constexpr int32_t kExcludedRedraws = 2000;
// The sequencer's timed run (a lead-in, then each note held and paused).
constexpr int32_t kTimedRun = 20;
constexpr int32_t kTimedChord = 29;

// Items count from kFirstItem and slots from 0. The same difference serves as the number of half
// steps when the voices are set up.
int32_t slotOfItem(int32_t item) { return item - kFirstItem; }

// The streak counters and left-out flags of the half in use.
std::array<int32_t, kSelectionCounters>& countsOf(NoteSelectionRecord& r, bool trainings) {
    return trainings ? r.trainingCounts : r.counts;
}
// The reference leads into the record passed in, so writing through it changes that record;
// pickRandomNote therefore works on its own copy. A nonzero flag means left out.
std::array<uint8_t, kSelectionPositions>& excludedOf(NoteSelectionRecord& r, bool trainings) {
    return trainings ? r.trainingExcluded : r.excluded;
}

bool trainingsOn() { return songOptions.trainingsMode != 0; }

// The sequencer runs between the two swaps, on the voice set that playItem and playIntervalExample
// store with saveVoiceSet as their last step. Preparing voices without that save would leave the
// new set out of the swap.
void tickSequencer() {
    advanceShakeOffset(shakePhase);
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

// The interval of the item as a timed melodic run: the first note after
// leadIn ticks, each note held for half the answer's four beats.
void playItem(int32_t leadIn) {
    stopAllVoices();
    for (int32_t voice = 1; voice <= 3; ++voice) {
        prepareVoice(voice, lessonState.exercise.exampleVoiceCount);
        highlightVoice(voice);
    }
    const int32_t hold = beatTicks(2);
    requestTimedVoiceSequence(kTimedRun, leadIn, hold, 3, hold, 0, 0, 0, 0, 0, lessonState.exercise.exampleVoiceCount);
    saveVoiceSet();
}

}  // namespace

// A harmonic example is held for four beats, a melodic one gives each note two, so a two-note run
// and a chord take about equally long. The melodic branch reads exampleVoiceCount, which must be
// set beforehand.
void playIntervalExample(bool harmonic) {
    stopAllVoices();
    for (int32_t voice = 1; voice <= 3; ++voice) {
        prepareVoice(voice, lessonState.exercise.exampleVoiceCount);
        highlightVoice(voice);
    }
    if (harmonic) {
        requestTimedVoiceSequence(kTimedChord, 2, beatTicks(4), 0, 0, 0, 0, 0, 0, 0, 1);
    } else {
        const int32_t hold = beatTicks(2);
        requestTimedVoiceSequence(kTimedRun, 2, hold, 3, hold, 0, 0, 0, 0, 0, lessonState.exercise.exampleVoiceCount);
    }
    saveVoiceSet();
}

// The state is tested before the tick, so the highlight is dropped one frame after the tick that
// brings the sequencer to rest.
void runExampleTail() {
    if (voiceSequencer.sequencerState == 0) lessonState.exercise.followSequencerHighlight = false;
    tickSequencer();
}

namespace {

void defineOptionControls() {
    // Each control is given the one defined before it as its predecessor, starting from the Go
    // button with none. A control inserted in the middle must also be linked into the next one's
    // call.
    OptionControls& c = lessonState.optionControls;
    auto toggle = [](Widget& w, int32_t x, int32_t y, bool on, Widget* previous) {
        // The widget value is inverted: 0 stands for on and 1 for off.
        defineWidget(0, w, WidgetKind::radioItem, x, x + 25, y, y + 18, WidgetState::idle, on ? 0 : 1, "", previous);
    };
    auto field = [](int32_t style, Widget& w, int32_t x, int32_t y, int32_t number, Widget* previous) {
        defineWidget(style, w, WidgetKind::textField, x, x + 40, y, y + 18, WidgetState::idle, 1, std::to_string(number),
                     previous);
    };
    defineWidget(0, c.go, WidgetKind::button, 730, 793, 140, 158, WidgetState::idle, 1, "Go", nullptr);
    defineWidget(0, c.voiceList, WidgetKind::dropDown, 570, 690, 229, 247, WidgetState::idle, 1, "Flute", &c.go);
    toggle(c.trainings, 190, 260, songOptions.trainingsMode != 0, &c.voiceList);
    field(1, c.acceptMinimum, 570, 209, songOptions.AcceptMinimum, &c.trainings);
    field(2, c.randomNote, 270, 189, songOptions.randomPickFromAllBins, &c.acceptMinimum);
    // Tempo is shown in beats per minute, worked out from the beat's length: 750 ms gives 60000 /
    // 750 = 80.
    field(4, c.tempo, 872, 209, roundHalfEven(60000.0 / songTiming.beatDurationMs), &c.randomNote);
    toggle(c.pitchProgression, 270, 229, songOptions.showPitchProgression, &c.tempo);
    toggle(c.loudness, 872, 229, songOptions.showAmplitudeProgression, &c.pitchProgression);
    toggle(c.scope, 270, 209, songOptions.showScope, &c.loudness);
    toggle(c.shortPause, 570, 189, songOptions.shortPause, &c.scope);
}

void areasBackToAnswers() {
    lessonState.narrowArea.kind = WidgetKind::markerArea;
    lessonState.wideArea.kind = WidgetKind::markerArea;
}

// Null means that no answer was given, so callers have to test the result before colouring an
// area.
Widget* answeredArea() {
    if (lessonState.exercise.narrowWideAnswer == kNarrowAnswer) return &lessonState.narrowArea;
    if (lessonState.exercise.narrowWideAnswer == kWideAnswer) return &lessonState.wideArea;
    return nullptr;
}

void setUpExercise() {
    // Has to come first: it resets the shared options, trainingsMode to 0 among them, and would
    // undo the values set below.
    createNarrowWideButtons();
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
    songOptions.trainingsMode = 1;
    // Paged straight to the exercise, the answer time was never worked out.
    if (lessonState.exercise.answerTimeLimitMs == 0) lessonState.exercise.answerTimeLimitMs = defaultAnswerTimeLimitMs();
    // Follows the button creation because it overwrites the values given to the buttons there. It
    // fills the training half of the record, which is the half in use once trainingsMode is 1.
    resetNarrowWideExercise();
    // The tritone and the octave are drawn as selected, though never asked.
    for (int32_t slot : {6, kOctaveSlot}) lessonState.exercise.intervalNoteSelected[static_cast<std::size_t>(slot)] = 1;
    lessonState.intervalButtons[6].value = 1;
    lessonState.intervalButtons[12].value = 1;
    lessonState.exercise.ascendingInterval = true;
    lessonState.exercise.descendingInterval = false;
    lessonState.exercise.itemsLeft = kItemsPerRun;
    lessonState.exercise.narrowWideAnswer = 0;
}

// Must run once per item, since the new streak is built on the old one. The slot comes from the
// item asked, not from correctAnswerSlot, because pickRandomNote looks up learned items by that
// same slot.
void updateStreak() {
    const bool right = answerIsRight(lessonState.exercise.narrowWideAnswer, lessonState.exercise.intervalPick);
    int32_t& count =
        countsOf(lessonState.exercise.narrowWideSelection, trainingsOn())[static_cast<std::size_t>(slotOfItem(lessonState.exercise.intervalPick))];
    count = nextStreak(count, right);
}

void replayItem() {
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(lessonState.exercise.intervalLowNote, lessonState.exercise.intervalPick - kFirstItem, lessonState.exercise.descendingInterval);
    lessonState.exercise.followSequencerHighlight = true;
    playItem(1);
}

void endItem() {
    --lessonState.exercise.itemsLeft;
    lessonState.exercise.followSequencerHighlight = false;
    lesson.output.setFrameCounter(lesson, 0);
    if (lessonState.exercise.itemsLeft < 1) {
        jumpToTopic(lesson, kRelativeTopic);
    } else {
        // Without clearing this flag startItemOnce would return at once and the previous interval
        // would stay the question.
        lessonState.exercise.stateSetUpDone = false;
        jumpToTopic(lesson, kPauseTopic);
    }
}

}  // namespace

// Draws an item that is neither left out nor learned if it can, then settles for a learned one,
// and finally searches in order. The record is taken by value, so opening items for the draw
// leaves the caller's flags alone. If everything is left out, the last draw is returned as it is.
PickedItem pickRandomNote(NoteSelectionRecord selection, bool trainings, RandomBelow draw) {
    auto& excluded = excludedOf(selection, trainings);
    const auto& counts = countsOf(selection, trainings);
    // Kept from before the merge below; the choice of slot at the end needs to know which of the
    // two buttons was really open.
    const auto ownExcluded = excluded;
    // An item counts as open when its second button is. With 15 left out and 52 open, 15 can be
    // drawn too.
    for (const auto& [item, second] : kSecondButtons)
        if (excluded[static_cast<std::size_t>(slotOfItem(second))] == 0) excluded[static_cast<std::size_t>(slotOfItem(item))] = 0;
    auto left = [&](int32_t item) { return excluded[static_cast<std::size_t>(slotOfItem(item))] != 0; };
    auto learned = [&](int32_t item) { return counts[static_cast<std::size_t>(slotOfItem(item))] > kLearnedStreak - 1; };
    const int32_t items = kLastItem - kFirstItem + 1;
    int32_t item = draw(items) + kFirstItem;
    for (int32_t i = 0; i < kLearnedRedraws && (learned(item) || left(item)); ++i) item = draw(items) + kFirstItem;
    // From here learned items are accepted and only left-out ones are redrawn.
    for (int32_t i = 0; i < kExcludedRedraws && left(item); ++i) item = draw(items) + kFirstItem;
    // Reached when chance has found no open item; the highest open one is taken, so an open item
    // is returned whenever there is one.
    if (left(item))
        for (int32_t candidate = kLastItem; candidate >= kFirstItem; --candidate)
            if (!left(candidate)) {
                item = candidate;
                break;
            }
    int32_t slot = slotOfItem(item);
    // Continues the example: if 15 was drawn only because 52 was open, the item stays 15 but the
    // slot is that of 52. If 15 itself is open, its own slot is kept.
    for (const auto& [own, second] : kSecondButtons)
        if (item == own && ownExcluded[static_cast<std::size_t>(slotOfItem(own))] != 0 &&
            ownExcluded[static_cast<std::size_t>(slotOfItem(second))] == 0)
            slot = slotOfItem(second);
    return {item, slot};
}

// Rounds the whole span once, so beatTicks(4) need not be twice beatTicks(2): if two beats come to
// 33.4 frames, the results are 33 and 67.
int32_t beatTicks(double beats) {
    return roundHalfEven(beats * songTiming.beatDurationMs / kScriptFrameMs);
}

// Four beats, the length of the melodic item's two held notes, plus one second. A beat of 750 ms
// gives 4 * 750 + 1000 = 4000 ms.
int32_t defaultAnswerTimeLimitMs() { return roundHalfEven(4 * songTiming.beatDurationMs + 1000); }

// The comparison is strict: a frame that falls exactly on the limit still leaves time to answer.
bool timeLimitPassed(int32_t limitMs, int32_t frame) { return limitMs < kScriptFrameMs * frame; }

// If four beats make 100 frames, this first holds on frame 23984.
bool marksEndEarly(int32_t frame) { return frame > kMarksEarliestEnd + beatTicks(4); }

// Adds up the current streaks of the chosen half over all items, so the total can change in either
// direction as streaks do.
int32_t totalPoints(const NoteSelectionRecord& selection, bool trainings) {
    const auto& counts = trainings ? selection.trainingCounts : selection.counts;
    int32_t total = 0;
    for (int32_t item = kFirstItem; item <= kLastItem; ++item) total += counts[static_cast<std::size_t>(slotOfItem(item))];
    return total;
}

void createNarrowWideButtons() {
    // The options every interval exercise starts from.
    singing::learningBox.counts.fill(0);
    songOptions.randomPickFromAllBins = 12;
    songOptions.trainingsMode = 0;
    songOptions.showPitchWithAmplitude = false;
    singing::learningBox.singLessonIndex = 24;
    songOptions.assistanceVoice = 1;
    songOptions.showAmplitudeProgression = false;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;
    // Loading goes step by step until the call reports that it is done. The cap of 200 steps keeps
    // a load that never finishes from hanging the program.
    for (int32_t step = 0; !lesson.output.loadIntervalButtonStep(step) && step < 200; ++step) {
    }
    lessonState.exercise.intervalNoteSelected.fill(0);
    for (int32_t k = 0; k < kIntervalButtons; ++k) lessonState.exercise.intervalNoteSelected[static_cast<std::size_t>(slotOfHalfSteps(k))] = 1;
    defineOptionControls();
    for (int32_t k = 0; k < kIntervalButtons; ++k) {
        Widget& button = lessonState.intervalButtons[static_cast<std::size_t>(k)];
        const auto slot = static_cast<std::size_t>(slotOfHalfSteps(k));
        button = {};
        button.kind = WidgetKind::imageToggle;
        // Buttons are 36 wide with a gap of 9, so button 12 reaches from 1070 to 1106.
        button.xLeft = 530 + 45 * k;
        button.xRight = 566 + 45 * k;
        button.yBottom = 270;
        button.yTop = 350;
        button.value = lessonState.exercise.intervalNoteSelected[slot] ? 0 : 1;
        // Both faces plain: every button looks the same whatever its value.
        button.image0Texture = intervalButtonTextures[slot];
        button.image1Texture = intervalButtonTextures[slot];
        button.image0Width = button.image1Width = 128;
        button.image0Height = button.image1Height = 128;
    }
    areasBackToAnswers();
    lessonState.narrowArea.value = 1;
    lessonState.wideArea.value = 1;
}

void resetNarrowWideExercise() {
    lessonState.exercise.intervalNoteSelected.fill(1);
    for (Widget& button : lessonState.intervalButtons) button.value = 0;
    NoteSelectionRecord& record = lessonState.exercise.narrowWideSelection;
    // Everything is left out first, then slots 0 to 5 and 7 to 12 are opened, which makes those
    // the items that can be drawn.
    record.trainingExcluded.fill(1);
    for (int32_t i = 0; i <= 12; ++i)
        if (i != 6) record.trainingExcluded[static_cast<std::size_t>(i)] = 0;
    record.trainingCounts.fill(0);
    for (std::size_t slot = 0; slot < record.trainingExcluded.size(); ++slot) {
        if (record.trainingExcluded[slot] == 0) continue;
        lessonState.exercise.intervalNoteSelected[slot] = 0;
        // slotOfHalfSteps only maps from button to slot, so the button for a slot is found by
        // trying each one. Slots without a button on this screen change only intervalNoteSelected.
        for (int32_t k = 0; k < kIntervalButtons; ++k)
            if (static_cast<std::size_t>(slotOfHalfSteps(k)) == slot) lessonState.intervalButtons[static_cast<std::size_t>(k)].value = 1;
    }
}

void runSetUpFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    if (frame == kSetUpStart) {
        lesson.output.stopSource(kNarrationSource);
        lesson.output.stopSource(kAccompanimentSource);
    } else if (frame == kSetUpStart + 1) {
        lesson.output.loadPictureSet(media.imageSet43);
    } else if (frame == kSetUpFrame) {
        setUpExercise();
        // Only the lesson's counter moves; the local frame keeps its old number, so the kSetUpEnd
        // steps below wait for a later call.
        lesson.output.setFrameCounter(lesson, kSetUpEnd);
        lesson.output.restartFrameGrid();
    }
    if (frame == kSetUpEnd) lesson.output.stopSource(kNarrationSource);
    exerciseDrawing.setUp(frame);
    if (frame == kSetUpEnd) jumpToTopic(lesson, kPauseTopic);
}

void runPauseFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    if (frame == kPauseStart) {
        stopAllVoices();
        lesson.output.stopSource(kNarrationSource);
        // Removes the yellow and green marks that the previous item's feedback left on the two
        // areas.
        areasBackToAnswers();
    }
    exerciseDrawing.pause(frame);
    if (frame == kPauseEnd) jumpToTopic(lesson, kAnswerTopic);
}

// The interval buttons are made by the set-up page's frame once a run of the
// program; a user who pages past that frame reaches the exercise without
// them, so each page of the exercise makes what the set-up would have.
void setUpWhenSkipped(bool) {
    // The kind of the first button serves as the sign that set-up has run, so it must stay an
    // image toggle for as long as the exercise is in use. A second set-up would reset streaks and
    // the items left.
    if (lessonState.intervalButtons[0].kind != WidgetKind::imageToggle) setUpExercise();
}

void enterAnswerPage(bool byUser) {
    setUpWhenSkipped(byUser);
    // Entering the page always asks for a new item, even when the user paged back to it.
    lessonState.exercise.stateSetUpDone = false;
}

// Can be called repeatedly; only the first call after stateSetUpDone was cleared picks and plays
// an item.
void startItemOnce() {
    if (lessonState.exercise.stateSetUpDone) return;
    lessonState.exercise.exampleVoiceCount = 1;
    setUpFourVoiceChord(27);
    const PickedItem picked = pickRandomNote(lessonState.exercise.narrowWideSelection, trainingsOn(), randomBelow);
    lessonState.exercise.intervalPick = picked.item;
    lessonState.exercise.correctAnswerSlot = picked.slot;
    // The octave's second button is the screen's octave button too.
    lessonState.exercise.correctAnswerButton = lessonState.intervalButtons[static_cast<std::size_t>(std::min(picked.item - kFirstItem, 12))];
    lessonState.exercise.intervalLowNote = 27;
    // Raised from 1 to 2 before the voices are set up and played, because playItem hands this
    // count to both prepareVoice and the sequencer.
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(27, lessonState.exercise.intervalPick - kFirstItem, lessonState.exercise.descendingInterval);
    lessonState.exercise.ascendingInterval = true;
    lessonState.exercise.descendingInterval = false;
    areasBackToAnswers();
    songKey = 0;
    setKeyAccidentals(0);
    playItem(2);
    lessonState.exercise.showNotesOnStaff = false;
    lessonState.exercise.followSequencerHighlight = true;
    // An answer left from the previous item would send runAnswerFrame straight on to the feedback.
    lessonState.exercise.narrowWideAnswer = 0;
    lessonState.exercise.stateSetUpDone = true;
}

void runAnswerFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    exerciseDrawing.answer(frame);
    if (voiceSequencer.sequencerState == 0) lessonState.exercise.followSequencerHighlight = false;
    tickSequencer();
    // An answer and a timeout both lead to feedback, which tells them apart by narrowWideAnswer
    // still being 0.
    if (lessonState.exercise.narrowWideAnswer != 0 || timeLimitPassed(lessonState.exercise.answerTimeLimitMs, frame))
        jumpToTopic(lesson, kFeedbackTopic);
    else if (frame > kAnswerWrapFrame)
        lesson.output.setFrameCounter(lesson, 1);
}

// Plays a sound for the answer or the timeout, marks the user's area yellow, then at kReplayStart
// scores the item and plays it again with the correct area in green. At kItemEnd the item is
// closed.
void runFeedbackFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    const bool answered = lessonState.exercise.narrowWideAnswer != 0;
    if (frame == kFeedbackStart) {
        lesson.output.stopSource(kNarrationSource);
        lesson.output.stopSource(kAccompanimentSource);
        stopAllVoices();
        if (answered) lesson.output.playNarration(lesson, kDingDongNarration);
        else lesson.output.playSample(kSineDownSound);
    } else if (frame == kFeedbackJump) {
        lesson.output.restartFrameGrid();
        lesson.output.setFrameCounter(lesson, kMarksStart);
    }
    if (frame >= kMarksStart && frame < kReplayStart) {
        if (frame == kStopReplayFrame && answered) {
            stopAllVoices();
            lessonState.exercise.followSequencerHighlight = false;
        }
        if (Widget* area = answeredArea()) area->kind = WidgetKind::yellowMarkerArea;
    }
    // Tested for equality so that the streak is updated and the replay started on this frame
    // alone, while the marks below are renewed on each later frame.
    if (frame == kReplayStart) {
        lesson.output.stopSource(kNarrationSource);
        updateStreak();
        replayItem();
    }
    if (frame >= kReplayStart) {
        // Yellow goes first so that green wins when both fall on one area. For a narrow interval
        // answered as wide, the wide area is yellow and the narrow one green; without an answer
        // only the green mark appears.
        if (Widget* area = answeredArea()) area->kind = WidgetKind::yellowMarkerArea;
        (lessonState.exercise.intervalPick < kTritoneItem ? lessonState.narrowArea : lessonState.wideArea).kind = WidgetKind::greenMarkerArea;
    }
    exerciseDrawing.feedback(frame);
    // Cuts the marks short once four beats have passed; at a slow tempo kReplayStart may be
    // reached first by plain counting.
    if (frame >= kMarksStart && frame < kReplayStart && marksEndEarly(frame))
        lesson.output.setFrameCounter(lesson, kReplayStart);
    if (frame == kItemEnd) endItem();
    if (voiceSequencer.sequencerState == 0) lessonState.exercise.followSequencerHighlight = false;
    tickSequencer();
}

}  // namespace vm::intervals_intro
