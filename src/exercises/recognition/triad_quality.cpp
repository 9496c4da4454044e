// The rules, the actions and the runner of the triad-quality exercise. The
// template owns the frame: it runs a pending action, then this unit's frame
// hook (the state machine, which builds, plays and books), then its drawing
// hook, which draws the state the frame began in.
#include "exercises/recognition/triad_quality.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "core/vocabulary.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_items.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/song_panels.h"
#include "song/render/voice_shake.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"

namespace vm::triad_quality {

using namespace recognition;

// Plays a triad, takes the listener's choice of its quality, then sounds the chosen chord and the
// right one and books the points. Each frame runs either a pending action or the step of the
// current state: preparation, waiting, answer, feedback and rehear pause, followed by the next
// question or, after the last, the statistics. Actions and steps share the runner, the question
// and the button values, while the notes live in the exercise voices and the sounding slots.
// setUpTriadQuality has to come first, because it resets the runner and the question and installs
// the hooks that call the frame, action and drawing code.
Runner runner;
Question question;
int32_t chosenInstrument = fluteInstrument;
ScreenUnit unit;
Widget triadQuitButton, instrumentMenuButton, simultaniousButton, spatialButton, arpeggiatedButton, setRootCButton,
    hearButtonsButton, rootNoteButton, halfChoicesButton, onStaffButton, yourAnswerButton, correctAnswerButton,
    triadPauseButton;
std::array<Widget, 4> qualityAnswerButtons;
std::array<Widget, 4> qualityHearButtons;

// ---- Rules ----

std::string_view qualityName(int32_t quality) {
    static constexpr std::array<std::string_view, 4> kNames{"Major", "Minor", "Augmented", "Diminished"};
    // Qualities run without gaps from kMajor to kDiminished, so the offset from kMajor is the
    // index. Anything outside, such as kNoQuality before an answer, must not reach the table and
    // gives an empty name.
    if (quality < kMajor || quality > kDiminished) return {};
    return kNames[static_cast<std::size_t>(quality - kMajor)];
}

// Null means the action has no rule. The hint functions below dereference the result unchecked, so
// an action routed to them needs an entry in kHintRules.
const HintRule* hintRule(int32_t action) {
    for (const HintRule& rule : kHintRules)
        if (rule.action == action) return &rule;
    return nullptr;
}

// Points only ever go down here: with a cap of 5, 8 becomes 5 and returns true, while 5 or 3 stays
// and returns false. Callers use the result to choose between the capped and the uncapped request.
bool capPoints(int32_t& points, int32_t cap) {
    if (points <= cap) return false;
    points = cap;
    return true;
}

SequenceRequest rootNoteRequest(int32_t slot, bool capped) {
    if (slot < 1 || slot > 4) return {};
    // The uncapped states by slot; they skip 7, so they need a table, while the capped ones follow
    // from the slot. Slot 2 gives state 8 uncapped and 1 + 2 = 3 capped, both with a wait of 40.
    static constexpr std::array<int32_t, 4> kAlone{6, 8, 9, 10};
    if (capped) return {1 + slot, 40};
    return {kAlone[static_cast<std::size_t>(slot - 1)], 40};
}

// The three slots other than the root's, in a fixed order per slot. Zeros stand for no followers,
// the same value newQuestion stores.
std::array<int32_t, 3> rootNoteFollowersOf(int32_t slot) {
    switch (slot) {
        case 1: return {2, 3, 4};
        case 2: return {1, 3, 4};
        case 3: return {2, 1, 4};
        case 4: return {2, 3, 1};
        default: return {0, 0, 0};
    }
}

// Picks one of two Cs an octave (12 notes) apart for the user's tessitura. In tessitura 2 a root
// of 30 goes down to 27 and a root of 22 down to 15; a root below the lower C is raised to it. An
// unknown tessitura gives -1, which setRootCHint takes as "do not transpose".
int32_t rootCTarget(int32_t tessitura, int32_t rootNote) {
    switch (tessitura) {
        case 1: return rootNote >= 15 ? 15 : 3;
        case 2: return rootNote >= 27 ? 27 : 15;
        case 3: return rootNote >= 39 ? 39 : 27;
        default: return -1;
    }
}

std::span<const int32_t> spatialPlaces(int32_t voiceCount) {
    // The places are symmetrical around x 332, the centre used for simultaneous playing: 236 and
    // 428 are each 96 away. The arrays are static because the returned span points into them after
    // the function has ended.
    static constexpr std::array<int32_t, 1> kOne{332};
    static constexpr std::array<int32_t, 2> kTwo{236, 428};
    static constexpr std::array<int32_t, 3> kThree{236, 332, 428};
    static constexpr std::array<int32_t, 4> kFour{236, 300, 364, 428};
    switch (voiceCount) {
        case 1: return kOne;
        case 2: return kTwo;
        case 3: return kThree;
        case 4: return kFour;
        default: return {};
    }
}

int32_t countOfferedQualities(const OfferedQualities& offered) {
    return static_cast<int32_t>(std::count_if(offered.begin(), offered.end(), [](uint8_t f) { return f != 0; }));
}

void removeWrongQuality(OfferedQualities& offered, int32_t correct, RandomBelow draw) {
    bool wrongLeft = false;
    // At least one wrong quality must still be offered before the drawing starts, since the loop
    // below ends only when it hits one.
    for (int32_t q = kMajor; q <= kDiminished; ++q)
        if (q != correct && offered[static_cast<std::size_t>(q - kMajor)]) wrongLeft = true;
    if (!wrongLeft) return;  // drawing again would never end
    // Draws until an offered wrong quality comes up, so each one left is equally likely when draw
    // is uniform. draw(4) has to stay within 0..3, or the index leaves the array.
    for (;;) {
        // 3 Major, 2 Minor, 1 Augmented, 0 Diminished.
        const int32_t quality = kDiminished - draw(4);
        uint8_t& flag = offered[static_cast<std::size_t>(quality - kMajor)];
        if (flag && quality != correct) {
            flag = 0;
            return;
        }
    }
}

int32_t countRunQuestions(std::span<const ExercisePart> parts) {
    int32_t total = 0;
    // Stops after the part marked as last, or after index 100 when no part carries the mark.
    for (std::size_t i = 0; i < parts.size() && i <= 100; ++i) {
        // Both ends count, so a part from note 3 to note 7 holds 5 questions.
        total += parts[i].lastNote - parts[i].firstNote + 1;
        if (parts[i].partKind == kLastPartKind) break;
    }
    return total;
}

int32_t triadPoints() { return exercisePoints[static_cast<std::size_t>(triadExercise - 5)]; }

namespace {

AnswerSound answerSound;
DrawnFrame drawn;
// Set by runTriadAction and handed to runStateStep by reference, which then leaves out the state's
// step for that frame.
bool actionFrame = false;  // the frame ran an action instead of its state's step

// The writable counterpart of triadPoints: startSeries sets this total to 0 and bookQuestion adds
// to it.
int32_t& pointsSlot() { return exercisePoints[static_cast<std::size_t>(triadExercise - 5)]; }

ExerciseVoice& voice(int32_t v) { return exerciseVoices[static_cast<std::size_t>(v)]; }
// A slot is a voice record of its own, not a reference to one. Its voiceNumber tells which
// exercise voice it sounds, so changes to a voice's notes reach the slot only when it is copied
// again.
ExerciseVoice& slot(int32_t k) { return soundingVoices[static_cast<std::size_t>(k)]; }

// ---- Which widgets the mouse reaches, by state ----
using Live = LiveIn<runner, 15>;
// In the answer state the row needs the Hear Buttons hint first. The rehear step sets the flag
// itself, so there the row works without the hint.
bool hearRowLive() { return question.hearButtonsShown && Live::answerOrRehear(); }
template <int32_t Quality>
bool answerLive() {
    // A choice removed by the HalfChoices hint stops reacting to the mouse at once, because its
    // flag is read on each call.
    return Live::answer() && question.qualityOffered[static_cast<std::size_t>(Quality - kMajor)] != 0;
}

void setPauseValue(int32_t value) {
    // Value 1 lets the rehear counter run and offers "Pause"; value 0 holds it and offers
    // "Continue". The caption names what the next click does, not the present state.
    triadPauseButton.value = value;
    triadPauseButton.caption = value == 0 ? "Continue" : "Pause";
}

void clearStateAndPrompt(Widget* acted) {
    if (acted) acted->state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    // The action number goes back to 0 so that the same click is not run again in the next frame.
    unit.pendingAction = 0;
}

// ---- Playing ----

// Sounding slots 1..3 (4 for a four-voice chord) readied and highlighted.
void prepareChord() {
    // Silence comes first, so no voice of the previous chord sounds on under the new one.
    stopAllVoices();
    const int32_t last = question.chordVoiceCount == 4 ? 4 : 3;
    for (int32_t k = 1; k <= last; ++k) {
        // prepareVoice and highlightVoice take a voice number, not a slot number, hence the way
        // through the slot.
        prepareVoice(slot(k).voiceNumber, question.chordVoiceCount);
        highlightVoice(slot(k).voiceNumber);
    }
}

void request(SequenceRequest r) { requestVoiceSequence(r.state, r.waitTicks); }

void markChordSounding() {
    question.chordSounding = true;
    question.arpeggioSounding = false;
    question.rootNoteMarked = false;
}

// A hint's first use crosses it out and caps the points; true when the
// points were lowered (the request then comes after a pause).
bool useHint(Widget& button, const HintRule& rule) {
    // Value 0 marks the hint as used, so callers that need to know whether this is the first use
    // must read the value before calling this. freshHintButtons restores value and kind for the
    // next question.
    button.value = 0;
    button.kind = WidgetKind::radioItem;
    // With the points already at or below the cap the hint costs nothing more, and the points
    // bar's state is left alone.
    if (!capPoints(pointsBar.pointsToEarn, rule.cap)) return false;
    setPointsBarState(1);
    return true;
}

// The chord as the hint plays it: capped after a pause on the first use.
void playHintChord(Widget& button, const HintRule& rule) {
    // The value is tested before useHint clears it. A repeated click goes to the uncapped request
    // and leaves the points as they are.
    if (button.value == 1) request(useHint(button, rule) ? rule.capped : rule.uncapped);
    else request(rule.uncapped);
}

void spatialHint() {
    const HintRule& rule = *hintRule(kSpatialAction);
    // Stays set until Simultanious or the next question, so chords rebuilt by buildChordOfQuality
    // in between are asked for with the flag set.
    question.spatialPlayback = true;
    const std::span<const int32_t> places = spatialPlaces(question.chordVoiceCount);
    // Places are given in slot order and written to the voice behind each slot. With three voices,
    // slots 1, 2 and 3 get x 236, 332 and 428.
    for (std::size_t i = 0; i < places.size(); ++i) voice(slot(static_cast<int32_t>(i) + 1).voiceNumber).x = places[i];
    // Pans follow from x, so this loop has to come after the places are set. It covers all voices,
    // including those the chord does not use.
    for (int32_t v = 1; v <= kVoiceCount; ++v) {
        ExerciseVoice& ev = voice(v);
        setSourcePan(source(kFirstVoiceSource + v - 1), voicePan(ev.x), ev.sourcePosition);
    }
    playHintChord(spatialButton, rule);
    // The sequencer works on the saved voice set, so new positions have no effect on it until they
    // are saved.
    saveVoiceSet();
    markChordSounding();
}

void arpeggiatedHint() {
    const HintRule& rule = *hintRule(kArpeggiatedAction);
    findLastActiveVoice();
    playHintChord(arpeggiatedButton, rule);
    saveVoiceSet();
    question.chordSounding = false;
    question.arpeggioSounding = true;
    question.rootNoteMarked = false;
}

void setRootCHint() {
    const HintRule& rule = *hintRule(kSetRootCAction);
    findLastActiveVoice();
    // On a repeated click the chord is already on C. It is only replayed, since the rest would
    // charge the hint again.
    if (setRootCButton.value != 1) {
        prepareChord();
        request(rule.uncapped);
        saveVoiceSet();
        markChordSounding();
        return;
    }
    const int32_t target = rootCTarget(session.currentUserTessitura, question.triadRootVoice.note);
    if (target >= 0) {
        // One shift for all voices keeps the chord's intervals. In tessitura 2 a root of 22 has
        // the target 15, so the shift is -7 and a voice on 26 moves to 19.
        question.rootShift = target - question.triadRootVoice.note;
        for (int32_t v = 1; v <= kVoiceCount; ++v) {
            voice(v).note += question.rootShift;
            // The step is derived from the note and must be renewed with it, or the two would name
            // different pitches.
            voice(v).step = noteNumberToStep(voice(v).note);
        }
        // The root record moves too, because the rehear chords are later built on it and should
        // start from the shifted root.
        question.triadRootVoice.note += question.rootShift;
        question.triadRootVoice.step = noteNumberToStep(question.triadRootVoice.note);
    }
    for (int32_t v = 1; v <= 3; ++v) voice(v).active = true;
    voice(4).active = question.chordVoiceCount != 3;
    const int32_t last = question.chordVoiceCount == 4 ? 4 : 3;
    // The slots still hold the notes from before the shift, so they are copied again from the
    // voices before the chord is prepared.
    for (int32_t k = 1; k <= last; ++k) slot(k) = voice(k);
    prepareChord();
    request(useHint(setRootCButton, rule) ? rule.capped : rule.uncapped);
    saveVoiceSet();
    markChordSounding();
}

// Hints that show something and replay the chord without storing it.
void showingHint(Widget& button, int32_t action) {
    findLastActiveVoice();
    const HintRule& rule = *hintRule(action);
    if (action == kHearButtonsAction) question.hearButtonsShown = true;
    if (action == kOnStaffAction) question.showTriadOnStaff = true;
    if (action == kHalfChoicesAction && button.value == 1) {
        // Goes from four choices to two: the right one and one wrong one. With three or more
        // offered at least two are wrong, so each call removes one and the loop ends. The value
        // test above keeps a second click from doing anything here.
        while (countOfferedQualities(question.qualityOffered) >= 3)
            removeWrongQuality(question.qualityOffered, question.correctQuality, randomBelow);
    }
    if (button.value == 1) {
        if (useHint(button, rule)) {
            request(rule.capped);
        } else {
            request(rule.uncapped);
            // Reached when the points were not above the cap, for example after another hint. The
            // first use of On Staff then sets them to 1.
            if (action == kOnStaffAction) pointsBar.pointsToEarn = 1;
        }
    } else {
        request(rule.uncapped);
    }
    markChordSounding();
}

void rootNoteHint() {
    findLastActiveVoice();
    const int32_t k = question.triadRootVoice.voiceNumber;
    // Read before useHint clears the value; the activation, the followers and the charge below
    // belong to the first use only.
    const bool fresh = rootNoteButton.value == 1;
    // The root voice's number serves as a slot index here. Outside 1..4 nothing is played, but a
    // first use is still charged and the root is still marked.
    if (k >= 1 && k <= 4) {
        if (fresh) {
            slot(k).active = true;
            voice(slot(k).voiceNumber).active = true;
        }
        stopAllVoices();
        if (fresh) question.rootNoteFollowers = rootNoteFollowersOf(k);
        // Prepared with a voice count of 1, since the root sounds alone first, whatever the size
        // of the chord.
        prepareVoice(slot(k).voiceNumber, 1);
        highlightVoice(slot(k).voiceNumber);
        const bool capped = fresh && useHint(rootNoteButton, *hintRule(kRootNoteAction));
        request(rootNoteRequest(k, capped));
        saveVoiceSet();
    } else if (fresh) {
        useHint(rootNoteButton, *hintRule(kRootNoteAction));
    }
    question.chordSounding = true;
    question.arpeggioSounding = false;
    question.rootNoteMarked = true;
}

void simultanious() {
    for (int32_t v = 1; v <= kVoiceCount; ++v) {
        // Undoes the Spatial hint: every voice back to the centre with pan 0. This costs no points
        // and can be repeated freely.
        voice(v).x = 332;
        setSourcePan(source(kFirstVoiceSource + v - 1), 0, voice(v).sourcePosition);
    }
    requestVoiceSequence(11, 0);
    saveVoiceSet();
    question.spatialPlayback = false;
    markChordSounding();
}

void buildChordOfQuality(int32_t quality) {
    // The question's root voice and chord position are kept and only the quality varies, so the
    // chords a user compares differ in nothing else.
    buildChordExerciseItem(question.spatialPlayback, 0, false, 2, question.chordQuality, question.chordPosition != 0,
                           question.triadRootVoice, quality, question.chordPosition);
}

void pauseForRehear() {
    // Value 0 stops the rehear counter, so the next question does not arrive while the user is
    // listening.
    setPauseValue(0);
    moveFocus(&triadPauseButton);
}

void rehear(int32_t action) {
    const bool sample = action >= kFirstHearAction;
    // A chord from the hear row is only a sample: the current voices are put aside here and
    // brought back below, so hints used afterwards still work on the question's chord.
    if (sample) saveSpareVoiceSet();
    // The hear actions are numbered in the order of the qualities, so kFirstHearAction + 2 asks
    // for kMajor + 2, the augmented chord.
    const int32_t quality = action == kYourAnswerAction      ? question.givenAnswer
                            : action == kCorrectAnswerAction ? question.chordQuality
                                                             : kMajor + (action - kFirstHearAction);
    buildChordOfQuality(quality);
    prepareChord();
    if (action == kYourAnswerAction) {
        question.answerChordSounding = true;
        question.chordSounding = false;
    } else if (action == kCorrectAnswerAction) {
        question.answerChordSounding = false;
        question.chordSounding = true;
    } else {
        question.rootNoteMarked = false;
        question.answerChordSounding = false;
        question.chordSounding = false;
        question.arpeggioSounding = false;
    }
    requestVoiceSequence(11, 0);
    saveVoiceSet();
    // Must follow saveVoiceSet: the sequencer needs the sample in the saved set before the
    // question's voices return to the working set.
    if (sample) restoreSpareVoiceSet();
    // In the answer state a sample leaves the pause button alone, because there is no rehear pause
    // to hold. The two rehear buttons always hold it.
    if (!sample || runner.lessonprogress == exerciseFeedback || runner.lessonprogress == letUserRehear)
        pauseForRehear();
}

void openInstrumentList() {
    static constexpr std::array<std::string_view, 3> kItems{instrumentNames[0], instrumentNames[1],
                                                            instrumentNames[2]};
    openDropDownList(unit, kInstrumentListOwner, instrumentMenuButton, kItems, "Choose Instrument");
}

void takeInstrument(int32_t owner, int32_t item) {
    // The hook passes the list's owner, so a choice from another list is ignored, as is an item
    // without an instrument.
    if (owner != kInstrumentListOwner || item < 0 || item > 2) return;
    chosenInstrument = item;
    for (int32_t v = 1; v <= kVoiceCount; ++v) voice(v).instrument = chosenInstrument;
    // The root voice carries an instrument of its own and is handed to the chord builder, so it
    // has to change along with the voices.
    question.triadRootVoice.instrument = chosenInstrument;
}

Widget* widgetOfAction(int32_t action) {
    switch (action) {
        case kQuitAction: return &triadQuitButton;
        case kSpatialAction: return &spatialButton;
        case kSimultaniousAction: return &simultaniousButton;
        case kArpeggiatedAction: return &arpeggiatedButton;
        case kSetRootCAction: return &setRootCButton;
        case kHearButtonsAction: return &hearButtonsButton;
        case kHalfChoicesAction: return &halfChoicesButton;
        case kOnStaffAction: return &onStaffButton;
        case kRootNoteAction: return &rootNoteButton;
        case kYourAnswerAction: return &yourAnswerButton;
        case kCorrectAnswerAction: return &correctAnswerButton;
        case kPauseAction: return &triadPauseButton;
        default: break;
    }
    if (action >= kFirstAnswerAction && action <= kFirstAnswerAction + 3)
        return &qualityAnswerButtons[static_cast<std::size_t>(action - kFirstAnswerAction)];
    if (action >= kFirstHearAction && action <= kFirstHearAction + 3)
        return &qualityHearButtons[static_cast<std::size_t>(action - kFirstHearAction)];
    // Null for the instrument list and for unknown actions; clearStateAndPrompt accepts that and
    // then only clears the prompt and the pending action.
    return nullptr;
}

// ---- The run ----

void takeExercisePart(int32_t index) {
    recognition::takeExercisePart(index, runner.triadPartIndex, runner.triadsLeftInPart);
}

void tickSequencer() {
    // The arpeggio and the root note stay marked on the rehear page.
    if (recognition::tickSequencer(question.answerChordSounding, question.chordSounding) &&
        Live::answer()) {
        question.arpeggioSounding = false;
        question.rootNoteMarked = false;
    }
}

void beginLoading() { runner.triadExerciseStep = 1; }

void startSeries() {
    runner.triadsToDo = countRunQuestions(std::span<const ExercisePart>(exerciseParts));
    takeExercisePart(0);
    pointsSlot() = 0;
}

void preparationFrame() {
    runPreparation(runner, {.answerSound = &answerSound,
                            .freshAnswerSound = true,
                            .begin = beginLoading,
                            .startSeries = startSeries,
                            .focus = &triadQuitButton});
}

void waitInitialisationFrame() {
    // The state repeats until the timer interval is at least 20; until then neither the song times
    // nor the step change.
    if (frameClock.nextTimerInterval < 20) return;
    rewindSongTimes();
    // Step 2 rather than 1, so the answer state starts with a question that still has to be made.
    runner.triadExerciseStep = 2;
    enterTriadStep();
}

void freshHintButtons() {
    for (Widget* w : {&spatialButton, &arpeggiatedButton, &setRootCButton, &rootNoteButton, &onStaffButton,
                      &hearButtonsButton, &halfChoicesButton}) {
        w->value = 1;
        // useHint turned the used buttons into radio items; this makes them buttons again.
        w->kind = WidgetKind::button;
    }
    for (Widget& w : qualityAnswerButtons) w.kind = WidgetKind::button;
    for (Widget& w : qualityHearButtons) w.kind = WidgetKind::button;
    yourAnswerButton.kind = WidgetKind::button;
    correctAnswerButton.kind = WidgetKind::button;
}

void newQuestion() {
    question.chordVoiceCount = 3;
    int32_t quality = kNoQuality;
    int32_t position = 0;
    buildPartChordItem(true, false, 3, runner.triadPartIndex, question.triadRootVoice, quality, position);
    question.chordQuality = quality;
    question.chordPosition = position;
    // The HalfChoices hint and the booking compare with correctQuality, while the playing code
    // uses chordQuality; both have to name the same triad.
    question.correctQuality = question.chordQuality;
    instrumentMenuButton.caption = std::string(instrumentNames[1]);
    freshHintButtons();
    // A pause held in the last rehear state would otherwise carry over and stop the counter of the
    // next one.
    setPauseValue(1);
    question.qualityOffered = {1, 1, 1, 1};
    songKey = 0;
    setKeyAccidentals(0);
    stopAllVoices();
    for (int32_t k = 1; k <= 3; ++k) {
        prepareVoice(slot(k).voiceNumber, question.chordVoiceCount);
        highlightVoice(slot(k).voiceNumber);
    }
    requestVoiceSequence(13, 10);
    saveVoiceSet();
    pointsBar.pointsToEarn = kStartPoints;
    question.showTriadOnStaff = false;
    question.rootNoteMarked = false;
    question.hearButtonsShown = false;
    question.spatialPlayback = false;
    question.answerChordSounding = false;
    question.arpeggioSounding = false;
    question.chordSounding = true;
    question.rootNoteFollowers = {0, 0, 0};
    // answerFrame takes any other value as an answer, so the old answer has to go before the
    // question is marked ready.
    question.givenAnswer = kNoQuality;
    runner.triadQuestionReady = true;
}

void answerFrame() {
    if (!runner.triadQuestionReady) newQuestion();
    tickSequencer();
    if (question.givenAnswer != kNoQuality) {
        // The step is 2 during a question, so this makes it 3, the entry into the feedback.
        ++runner.triadExerciseStep;
        enterTriadStep();
    } else if (runner.frameCounter > kAnswerLimitFrame) {
        // There is no time limit: after 1120 the counter starts again at 1 and the question stays
        // open until it is answered.
        setFrameCounter(runner, 1);
    }
    advanceFrameCounter(runner);
}

void soundBuiltChord(bool answer) {
    prepareChord();
    // Exactly one of the two flags is set, so the pages can tell the user's chord from the right
    // one.
    question.answerChordSounding = answer;
    question.chordSounding = !answer;
    requestVoiceSequence(11, 0);
    saveVoiceSet();
}

void bookQuestion() {
    --runner.triadsToDo;
    // Hints have already lowered pointsToEarn, so the amount added is what was left when the
    // answer came. A wrong answer adds nothing.
    if (question.givenAnswer == question.correctQuality) pointsSlot() += pointsBar.pointsToEarn;
    if (--runner.triadsLeftInPart <= 0) takeExercisePart(runner.triadPartIndex + 1);
    question.answerChordSounding = false;
    question.chordSounding = false;
    // A set counter skips the next advance, so the advance at the end of feedbackFrame does not
    // count and the rehear pause begins at frame 0.
    setFrameCounter(runner, 0);
    runner.lessonprogress = letUserRehear;
}

void feedbackFrame() {
    // The frame is read once, so a jump made in a branch cannot trigger a second branch in the
    // same call. The usual path is 60, 62, a jump to 103, 115, 155 and 244.
    const int32_t frame = runner.frameCounter;
    if (frame == 60) {
        stopSource(source(kNarrationSource));
        playBuffer(source(kNarrationSource), answerSound.buffers[1]);
        stopSource(source(kAccompanimentSource));
        // Built here but not yet sounded; frame 115 plays it, once the answer sound has had its
        // time.
        buildChordOfQuality(question.givenAnswer);
    } else if (frame == 62) {
        restartFrameGrid();
        // The advance below is skipped after a set, so the next frame is 103 and the user's chord
        // follows 12 frames later.
        setFrameCounter(runner, 103);
    } else if (frame == 115) {
        soundBuiltChord(true);
    } else if (frame == 155) {
        stopSource(source(kNarrationSource));
        buildChordOfQuality(question.chordQuality);
        soundBuiltChord(false);
    } else if (frame == 244) {
        bookQuestion();
    } else if (frame == 245) {
        // Frames from 245 on belong to the end of the series. Frame 244 leaves for the rehear
        // pause, and rehearFrame returns here at 245 only when no question is left.
        stopSource(source(kNarrationSource));
        stopSource(source(kAccompanimentSource));
    } else if (frame >= 285) {
        setFrameCounter(runner, 0);
        runner.lessonprogress = statistics;
    }
    if (runner.lessonprogress == statistics) return;  // the hand-over frame plays nothing
    tickSequencer();
    advanceFrameCounter(runner);
}

void rehearFrame() {
    question.hearButtonsShown = true;
    tickSequencer();
    // A countdown of 0 drops the highlights, so keys do not stay lit once the chord is over.
    if (voiceSequencer.sequencerCountdown == 0) clearVoiceHighlights();
    if (runner.frameCounter == kRehearFrames) {
        if (runner.triadsToDo > 0) {
            // Cleared so that answerFrame, or an action that arrives before it, makes a new
            // question.
            runner.triadQuestionReady = false;
            runner.triadExerciseStep = 2;
            enterTriadStep();
        } else {
            // Skips the feedback already shown and enters only its closing frames, 245 to 285,
            // which lead on to the statistics.
            setFrameCounter(runner, 245);
            runner.lessonprogress = exerciseFeedback;
        }
    }
    // This is how the pause works: with value 0 the counter stands still while the sequencer above
    // keeps ticking, so chords can be replayed for as long as the user likes.
    if (triadPauseButton.value == 1) advanceFrameCounter(runner);
}

void statisticsFrame() {
    // Both the end of the feedback and Quit arrive here at frame 0, so voices that are still
    // sounding are stopped in either case.
    if (runner.frameCounter == 0) {
        stopAllVoices();
        restartFrameGrid();
    }
    leaveForScoreOverview(runner, unit);
}

// Uses the state and frame noted at the start of the frame, because the step has already run and
// may have moved the runner on.
void drawTriadQuality() { drawTriadPage(drawn.state, drawn.frame); }

// ---- Keys ----

void recognitionExerciseKeyboard(unsigned char key) {
    quitKeyboard(key, runner.lessonprogress, 15, unit, triadQuitButton, kQuitAction);
}

void defineButton(Widget& w, int32_t x1, int32_t x2, int32_t y1, int32_t y2, std::string_view caption,
                  Widget* previous = &triadQuitButton) {
    defineWidget(0, w, WidgetKind::button, x1, x2, y1, y2, WidgetState::idle, 1, caption, previous);
}

// A widget entry whose help lines are given whole ("Click if ...").
WidgetEntry helpEntry(Widget& w, int32_t action, std::string_view hover, std::string_view held,
                      bool (*shown)()) {
    WidgetEntry entry(&w, action, std::string(held), std::string(hover), shown);
    entry.wholeHelpLines = true;
    return entry;
}

// The instrument button opens its list on the press. The code waits in
// deferredAction, which the motion of the held button does not overwrite; a
// release before the next frame clears it again.
bool instrumentPress(int button, int state, int x, int y) {
    // Only a left press (GLUT button 0, state 0) in the answer state is taken. False passes the
    // event on, so releases and other widgets get their normal handling.
    if (!Live::answer() || alertIsUp() || toolkit.dropDownOpen || toolkit.textEditActive || button != 0 || state != 0) return false;
    if (!handleWidgetClick(button, state, x, y, instrumentMenuButton, kInstrumentListAction, 0, 0, 0,
                           unit.deferredAction))
        return false;
    unit.deferredAction = resolveWidgetAction(unit, instrumentMenuButton);
    toolkit.helpLine.clear();
    return true;
}

constexpr std::array<std::string_view, 4> kAnswerWords{"Major", "minor", "augmented", "diminished"};

}  // namespace

// The step must be 1, 2 or 3 when this is called; any other value stops the program.
void enterTriadStep() { enterStepOrStop(runner, runner.triadExerciseStep, runner.triadQuestionReady); }

void runTriadQualityFrame() {
    // The steps are listed in the order of StateSteps' members. A swapped pair would still
    // compile, since they all have the same type.
    runStateStep(runner, drawn, actionFrame,
                 {.unit = &unit, .answerTitle = "Choose the quality", .rehearTitle = "Rehear chords",
                  .steps = {preparationFrame, waitInitialisationFrame, answerFrame, feedbackFrame, rehearFrame,
                            statisticsFrame},
                  .statisticsState = statistics, .progressName = progressName, .lastNamedState = 15});
}

void runTriadAction(int32_t action) {
    // Set before the early return, so even a dropped action takes the place of this frame's step.
    actionFrame = true;
    if (dropEarlyAction(runner, unit)) return;
    // A question that is due is built before anything acts on it.
    if (runner.lessonprogress == getExerciseAnswer && !runner.triadQuestionReady) newQuestion();
    Widget* acted = widgetOfAction(action);
    switch (action) {
        case kInstrumentListAction: openInstrumentList(); return;
        case kSimultaniousAction: simultanious(); break;
        case kSpatialAction: spatialHint(); break;
        case kArpeggiatedAction: arpeggiatedHint(); break;
        case kSetRootCAction: setRootCHint(); break;
        case kHearButtonsAction:
        case kHalfChoicesAction:
        case kOnStaffAction: showingHint(*acted, action); break;
        case kRootNoteAction: rootNoteHint(); break;
        case kYourAnswerAction:
        case kCorrectAnswerAction: rehear(action); break;
        // A plain toggle. Unlike the rehear buttons it can also set the counter running again.
        case kPauseAction: setPauseValue(triadPauseButton.value == 0 ? 1 : 0); break;
        // Quit goes through the statistics state, so the voices are stopped there and the score
        // overview follows as after a full series.
        case kQuitAction: quitToState(runner, statistics, AL_BUFFER); break;
        default:
            if (action >= kFirstAnswerAction && action <= kFirstAnswerAction + 3) {
                // A release that reaches its frame after the question ended no longer answers.
                if (runner.lessonprogress == getExerciseAnswer) question.givenAnswer = kMajor + action - kFirstAnswerAction;
            } else if (action >= kFirstHearAction && action <= kFirstHearAction + 3) {
                rehear(action);
            } else {
                acted = nullptr;
            }
            break;
    }
    clearStateAndPrompt(acted);
}

void setUpTriadQuality() {
    // Assigning a fresh value clears whatever an earlier run left behind, including a
    // half-finished question.
    runner = {};
    question = {};
    runner.lessonprogress = preparation;
    runner.triadExerciseStep = 1;

    beginWidgetSetUp(unit);
    defineWidget(0, triadQuitButton, WidgetKind::button, 810, 859, 28, 46, WidgetState::idle, 1, "Quit", nullptr);
    defineWidget(0, instrumentMenuButton, WidgetKind::dropDown, 290, 410, 190, 208, WidgetState::idle, 1,
                 instrumentNames[1], &triadQuitButton);
    defineButton(simultaniousButton, 135, 250, 255, 273, "Simultanious");
    defineButton(spatialButton, 255, 370, 255, 273, "Spatial");
    defineButton(arpeggiatedButton, 375, 490, 255, 273, "Arpeggiated");
    defineButton(setRootCButton, 495, 610, 255, 273, "Set Root C");
    defineButton(rootNoteButton, 255, 370, 233, 251, "Root Note");
    defineButton(hearButtonsButton, 135, 250, 233, 251, "Hear Buttons");
    defineButton(halfChoicesButton, 375, 490, 233, 251, "HalfChoices");
    defineButton(onStaffButton, 495, 610, 233, 251, "On Staff");
    for (int32_t q = 0; q < 4; ++q) {
        const std::string_view name = qualityName(kMajor + q);
        // The answers form a column 23 apart in y: Major at 409, then 386, 363 and 340 for
        // Diminished.
        defineButton(qualityAnswerButtons[static_cast<std::size_t>(q)], 775, 880, 409 - 23 * q, 427 - 23 * q, name);
    }
    for (int32_t q = 0; q < 4; ++q) {
        const std::string_view name = qualityName(kMajor + q);
        // The hear row is 110 apart in x: 225, 335, 445 and 555, each button 105 wide.
        defineButton(qualityHearButtons[static_cast<std::size_t>(q)], 225 + 110 * q, 330 + 110 * q, 143, 161, name);
    }
    defineButton(yourAnswerButton, 775, 890, 202, 220, "Your Answer");
    defineButton(correctAnswerButton, 895, 1030, 202, 220, "Correct Answer");
    defineWidget(0, triadPauseButton, WidgetKind::button, 810, 900, 53, 71, WidgetState::idle, 1, "Pause", nullptr);
    session.lessonTextFont = kFont9By15;

    // Hit-test order by state: the answer state's hints, instrument, answers,
    // hear row and Quit; the rehear state's hear row, rehear buttons, Pause and Quit.
    unit.widgets.clear();
    unit.widgets.reserve(22);
    unit.widgets.push_back(helpEntry(hearButtonsButton, kHearButtonsAction, "Click to see the hear buttons",
                                     "Release Button to see the hear buttons", Live::answer));
    unit.widgets.push_back(helpEntry(halfChoicesButton, kHalfChoicesAction, "Click to reduce the choices to 50/50",
                                     "Release Button to reduce choices to 50/50", Live::answer));
    unit.widgets.push_back(helpEntry(onStaffButton, kOnStaffAction, "Click to see the notes on the staff",
                                     "Release Button to see the notes on ste staff", Live::answer));
    unit.widgets.push_back(helpEntry(simultaniousButton, kSimultaniousAction, "Click to hear the chord",
                                     "Release Button to hear the chord", Live::answer));
    unit.widgets.push_back(helpEntry(arpeggiatedButton, kArpeggiatedAction, "Click to hear one note after the other",
                                     "Release Button to hear one note after the other", Live::answer));
    unit.widgets.push_back(helpEntry(setRootCButton, kSetRootCAction, "Click to set the root note to C",
                                     "Release Button to set the root note to C", Live::answer));
    unit.widgets.push_back(helpEntry(spatialButton, kSpatialAction,
                                     "Click to hear the notes spatially distributed",
                                     "Release Button to hear the notes spacially distributed", Live::answer));
    unit.widgets.push_back(helpEntry(rootNoteButton, kRootNoteAction, "Click to see the root note",
                                     "Release Button to see the root note", Live::answer));
    {
        // Carries action 0 because instrumentPress handles this button on the press; the entry
        // provides the hover help.
        unit.widgets.push_back(helpEntry(instrumentMenuButton, 0, "Click for instrument menu", "", Live::answer));
    }
    // A shown test is a plain function pointer and cannot carry a quality, so each button gets its
    // own instance of the template.
    constexpr std::array<bool (*)(), 4> kAnswerLive{answerLive<kMajor>, answerLive<kMinor>, answerLive<kAugmented>,
                                                    answerLive<kDiminished>};
    for (std::size_t q = 0; q < 4; ++q) {
        const std::string words = std::string(kAnswerWords[q]) + " quality";
        // The action number is the first one plus the index, which runTriadAction turns back into
        // a quality; the button order must stay that of the qualities.
        unit.widgets.push_back(helpEntry(qualityAnswerButtons[q], kFirstAnswerAction + static_cast<int32_t>(q),
                                         "Click if you think the answer is " + words,
                                         "Release Button if you think the answer is " + words, kAnswerLive[q]));
    }
    for (std::size_t q = 0; q < 4; ++q) {
        const std::string words = std::string(kAnswerWords[q]) + " quality";
        unit.widgets.push_back(helpEntry(qualityHearButtons[q], kFirstHearAction + static_cast<int32_t>(q),
                                         "Click to hear the chord in " + words,
                                         "Release Button to hear the chord in " + words, hearRowLive));
    }
    unit.widgets.push_back(helpEntry(yourAnswerButton, kYourAnswerAction, "Click to hear your answer",
                                     "Release Button to hear your answer", Live::rehear));
    unit.widgets.push_back(helpEntry(correctAnswerButton, kCorrectAnswerAction, "Click to hear the correct answer",
                                     "Release Button to hear the correct answer", Live::rehear));
    unit.widgets.push_back(helpEntry(triadPauseButton, kPauseAction, "Click to pause and rehear the chords",
                                     "Release Button to pause and rehear the chords", Live::rehear));
    unit.widgets.push_back(helpEntry(triadQuitButton, kQuitAction, "Click to return to the lessons choice menu",
                                     "Release Button to return to the lessons choice menu", Live::quit));

    leaveDrawingToPages(unit);

    // Cleared first, so hooks not set below keep no earlier value.
    unit.hooks = {};
    unit.hooks.runAction = runTriadAction;
    unit.hooks.applyListItem = takeInstrument;
    // Input is accepted in the states where Quit is live, so the wait for initialisation takes
    // none.
    unit.hooks.acceptsInput = Live::quit;
    unit.hooks.keyboard = recognitionExerciseKeyboard;
    unit.hooks.mouseFirst = instrumentPress;
    unit.hooks.specialKey = [](int) {};
    unit.hooks.frameWork = runTriadQualityFrame;
    unit.hooks.drawContent = drawTriadQuality;
    startMessageArea(unit);
    // These two live outside the runner and the question, so they need a reset of their own. A
    // leftover actionFrame would cost the new run its first step.
    drawn = {};
    actionFrame = false;
}

}  // namespace vm::triad_quality
