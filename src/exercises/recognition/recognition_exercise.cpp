// The runner pieces and the answer counts the recognition exercises share.
#include "exercises/recognition/recognition_exercise.h"

#include <algorithm>
#include <cmath>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/voice_shake.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"

namespace vm::recognition {

// ---- States ----

std::string_view recognitionProgressName(int32_t state) {
    // The position in the table is the state number. 13 and 14 have no name, and runStateStep
    // takes the empty text as the sign of an unknown state.
    static constexpr std::array<std::string_view, 16> kNames{
        "preparation",      "waitInitialisation", "Welcome",          "GetExerciseAnswer",
        "ExerciseFeedback", "letUserRehear",      "BarCountOff",      "animation1",
        "DemoExercisePart1", "ExercisePart1",     "DemoExercisePart2", "DemoExercisePart3",
        "statistics",       "",                   "",                 "finish"};
    if (state < 0 || state > 15) return "";
    return kNames[static_cast<std::size_t>(state)];
}

// Sets the counter so that the next frame really sees n. The hold makes the following
// advanceFrameCounter call use itself up instead of counting; without it a state set to 0 would
// start at 1 and a step tied to one exact frame would be missed.
void setFrameCounter(StateClock& clock, int32_t n) {
    clock.frameCounter = n;
    clock.frameHold = true;
}

void advanceFrameCounter(StateClock& clock) {
    if (clock.frameHold) clock.frameHold = false;
    else ++clock.frameCounter;
}

// Moves to one of three stages: 1 opens the answer state, 2 opens it for a new question by
// clearing questionReady, 3 opens the feedback. Any other step returns false before a sound or the
// clock is touched, which enterStepOrStop turns into a program stop.
bool enterStep(StateClock& clock, int32_t step, bool& questionReady) {
    if (step < 1 || step > 3) return false;
    stopSource(source(kNarrationSource));
    stopSource(source(kClickSource));
    if (step == 1) {
        setFrameCounter(clock, 0);
        clock.lessonprogress = kGetExerciseAnswer;
        return true;
    }
    // Step 1 has returned by now, so it leaves the accompaniment source and questionReady as they
    // were; only steps 2 and 3 silence this source.
    stopSource(source(kAccompanimentSource));
    if (step == 2) {
        questionReady = false;
        setFrameCounter(clock, 0);
        clock.lessonprogress = kGetExerciseAnswer;
    } else {
        restartFrameGrid();
        // 60 is the frame at which openFeedback starts its sound, so the two numbers must change
        // together.
        setFrameCounter(clock, 60);
        clock.lessonprogress = kExerciseFeedback;
    }
    return true;
}

void runStateStep(StateClock& clock, DrawnFrame& drawn, bool& actionFrame, const FrameSteps& steps) {
    // Taken before anything steps, so the drawing gets the state and frame this step began with,
    // even when the step moves the clock on.
    drawn = {clock.lessonprogress, clock.frameCounter};
    chooseMessageArea(*steps.unit, drawn.state, steps.answerTitle, steps.rehearTitle);
    if (steps.ownMessageArea) steps.ownMessageArea(*steps.unit, drawn.state);
    if (actionFrame) {
        // The frame that ran an action does not step the state machine.
        actionFrame = false;
        return;
    }
    const int32_t state = clock.lessonprogress;
    const std::string_view name = steps.progressName(state);
    // Only states from 0 to lastNamedState need a name. A higher number may come without one and
    // is judged by the step selection below.
    if (state >= 0 && state <= steps.lastNamedState && name.empty()) {
        const std::string number = std::to_string(state);
        session.lessonProgressName = steps.numberBeforeUnknown ? number + "unknown lessonprogress"
                                                       : "unknown lessonprogress" + number;
        stopProgram(0, kStopUnknownState);
    }
    // In place: the name's room is reused from frame to frame.
    session.lessonProgressName.assign(name);
    // The exercise's own handler comes first; when it returns true the frame is done and the
    // shared steps are passed over.
    if (steps.ownStep && steps.ownStep(state)) return;
    void (*step)() = nullptr;
    switch (state) {
        case kPreparation: step = steps.steps.preparation; break;
        case kWaitInitialisation: step = steps.steps.waitInitialisation; break;
        case kGetExerciseAnswer: step = steps.steps.answer; break;
        case kExerciseFeedback: step = steps.steps.feedback; break;
        case kLetUserRehear: step = steps.steps.rehear; break;
        default:
            // The number of the statistics state is given by the exercise at run time, so it
            // cannot be a case label.
            if (state == steps.statisticsState) step = steps.steps.statistics;
            break;
    }
    // The call below has no test of its own, so it relies on stopProgram not returning when no
    // step was found.
    if (!step) stopProgram(0, kStopUnusedState);
    step();
}

void enterStepOrStop(StateClock& clock, int32_t step, bool& questionReady) {
    if (!enterStep(clock, step, questionReady)) stopProgram(step, kStopStep);
}

bool dropEarlyAction(const StateClock& clock, ScreenUnit& unit) {
    // Only the very first preparation frame discards input. Pending and deferred codes go
    // together, since a deferred one left behind would outlive the clearing; the result tells the
    // caller that an action was dropped.
    if (clock.lessonprogress != kPreparation || clock.frameCounter != 0) return false;
    unit.pendingAction = 0;
    unit.deferredAction = 0;
    return true;
}

void quitToState(StateClock& clock, int32_t state, ALenum released) {
    stopSource(source(kNarrationSource));
    // The source is stopped before its attribute is set to 0, because OpenAL refuses some changes,
    // such as a new AL_BUFFER, on a source that is playing. Each of the two steps has its own stop
    // code, so a failure shows which one it was.
    stopAccompaniment(kStopQuitStop);
    alSourcei(source(kAccompanimentSource), released, 0);
    stopOnAlError(kStopQuitRelease);
    dropFocus();
    setFrameCounter(clock, 0);
    clock.lessonprogress = state;
}

void leaveForScoreOverview(StateClock& clock, ScreenUnit& unit) {
    dropFocus();
    // The state and the screen phase are put back before the screen changes, so that they do not
    // still point into the finished series.
    clock.lessonprogress = kPreparation;
    unit.screenPhase = 0;
    session.currentScreen = scoreOverviewScreen;
}

void passRehearPause(StateClock& clock, void (*next)()) {
    // While an alert is up the counter is pinned at the limit. runRehearPause therefore comes back
    // here on each later frame, and next runs once the alert has gone.
    if (alertIsUp()) clock.frameCounter = kRehearFrames;
    else next();
}

void runRehearPause(StateClock& clock, const Widget& pause, void (*next)()) {
    if (voiceSequencer.sequencerCountdown == 0) clearVoiceHighlights();
    if (clock.frameCounter >= kRehearFrames) passRehearPause(clock, next);
    // Value 1 means the pause is running out; at 0 the counter stands still, so the user can
    // listen for as long as wanted.
    if (pause.value == 1) advanceFrameCounter(clock);
}

// ---- Sound ----

ALuint source(int32_t index) { return soundSources[static_cast<std::size_t>(index)]; }

// alGetError returns the recorded error and resets it. Calling this before an operation keeps an
// older error from being blamed on it by stopOnAlError.
void clearAlError() { (void)alGetError(); }

ALenum stopOnAlError(int32_t stop) {
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) stopProgram(0, stop);
    return error;
}

// The sequencer works on whichever voice set is swapped in, so the run must stay between the two
// swaps; leaving early would keep the exercise's voices in place for other users of the sequencer.
void runExerciseSequencer() {
    advanceShakeOffset(shakePhase);
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

bool tickSequencer(bool& answerSounding, bool& correctSounding) {
    // Read before the sequencer runs, so the result and the cleared flags describe the state left
    // by the previous tick. A sequence that ends during this call is reported by the next one.
    const bool finished = voiceSequencer.sequencerState == 0;
    if (finished) {
        answerSounding = false;
        correctSounding = false;
    }
    runExerciseSequencer();
    return finished;
}

ALenum stopAccompaniment(int32_t stop) {
    clearAlError();
    alSourceStop(source(kAccompanimentSource));
    return stopOnAlError(stop);
}

// Runs the preparation by frame number: 0 resets the clocks and shows the wait text, 3 jumps to
// 20, 20 loads the answer sound and 22 starts the series. The frames in between do little more
// than count, and the new state set at 22 takes effect on the next frame.
void runPreparation(StateClock& clock, const Preparation& p) {
    setUpFourVoiceChord(27);
    switch (clock.frameCounter) {
        case 0:
            songPlayers.melodySourceSample = 0;
            songPlayers.chordSourceSample = 0;
            restartFrameGrid();
            songClock.takeBlockIndex = 0;
            toolkit.helpLine.clear();
            toolkit.inputPrompt.clear();
            setAlertText("", "Please wait - loading animation images", "");
            stopAccompaniment(kStopPrepareSource);
            if (p.begin) p.begin();
            break;
        case 3:
            // The hold set here is used up by the advance at the end of this function, so the next
            // frame is exactly 20 and its case is not skipped.
            setFrameCounter(clock, 20);
            break;
        case 20: {
            clearAlError();
            AnswerSound& sound = *p.answerSound;
            // A fresh sound is wanted although buffers exist. The narration source is stopped and
            // its buffer detached first, because OpenAL will not delete a buffer that is still
            // attached to a source.
            if (sound.made && p.freshAnswerSound) {
                stopSource(source(kNarrationSource));
                alSourcei(source(kNarrationSource), AL_BUFFER, 0);
                alDeleteBuffers(3, sound.buffers.data());
                sound.made = false;
            }
            // Without freshAnswerSound the buffers of an earlier series are kept, so generating
            // and loading happen only when none are held. Of the three buffers only number 1 is
            // filled here, the one openFeedback plays.
            if (!sound.made) {
                alGenBuffers(3, sound.buffers.data());
                stopOnAlError(kStopNarrationBuffers);
                sound.made = true;
                loadOggSound("Sounds/TuvkoDingDong.ogg", sound.buffers[1]);
            }
            setAlertText("", "Please wait - loading animation images", "Please wait - loading animation sounds");
            break;
        }
        case 22:
            p.startSeries();
            stopAccompaniment(kStopStartSource);
            restartFrameGrid();
            clearAlertLines();
            clock.lessonprogress = kWaitInitialisation;
            moveFocus(p.focus);
            break;
        default:
            break;
    }
    advanceFrameCounter(clock);
}

void setRegularTiming() {
    // All the values below follow from the tempo, so it must be set first. At 60 a beat lasts 1000
    // ms and a half beat 500, and with a meter denominator of 4 the marker speed is 30 / 500 =
    // 0.06.
    tempo = 60;
    songTiming.beatDurationMs = 60.0 / tempo * 1000.0;
    songTiming.halfBeatMs = songTiming.beatDurationMs / 2.0;
    songTiming.markerSpeed = 30.0 / songTiming.halfBeatMs * (meterDenominator / 4.0);
    songTiming.pixelsPerMs = static_cast<float>(2100.0 / songTiming.beatDurationMs * 0.034 * songPlayhead.exerciseValue);
    // The guard avoids a division by zero when exerciseValue is 0; the earlier span is then kept.
    // With exerciseValue 1 the speed is 0.0714 pixels per ms, so 1280 pixels cover about 17927 ms.
    if (songTiming.pixelsPerMs > 0) viewTimeSpan = static_cast<int32_t>(std::nearbyint(1280.0 / songTiming.pixelsPerMs));
    rescaleSongTempo();
    // The limit is four beats and one second more: 5000 ms when a beat lasts 1000.
    songOptions.ExerciseTimeLimit = static_cast<int32_t>(std::nearbyint(4.0 * songTiming.beatDurationMs + 1000.0));
}

void rewindSongTimes() {
    songPlayhead.songTimeMs = 0;
    songClock.pageStartTime = 0;
    songClock.displayOriginTime = 0;
    songPlayhead.melodyCursor = 0;
    songPlayhead.chordCursor = 0;
    songPlayhead.clickPathCursor = 0;
    songClock.songStartTime = 0;
    songClock.resumeSampleOffset = 0;
    frameClock.eventTimingActive = false;
}

void takeExercisePart(int32_t index, int32_t& partIndex, int32_t& leftInPart) {
    // The clamp protects only the table lookup; partIndex keeps the number as passed. An index
    // beyond the table thus reads its last entry.
    const std::size_t i = static_cast<std::size_t>(std::clamp<int32_t>(index, 0, kPartCapacity));
    partIndex = index;
    currentPartFirst = exerciseParts[i].firstNote;
    currentPartLast = exerciseParts[i].lastNote;
    currentPartShape = exerciseParts[i].shape;
    // Both ends of the part belong to it, hence the one more: notes 4 to 8 make 5 exercises.
    leftInPart = currentPartLast - currentPartFirst + 1;
}

int32_t assistanceInstrument(int32_t current) {
    switch (songOptions.assistanceVoice) {
        case 0: return noInstrument;
        case 1: return fluteInstrument;
        case 2: return solfegeInstrument;
        case 3: return sinusInstrument;
        // Any other setting leaves the voice's present instrument alone, which is why the caller
        // passes it in.
        default: return current;
    }
}

// Gives every exercise voice the same note and place but lets only voice 1 be active, so one note
// is heard and shown. The instruments of the other voices are not changed.
void setUpOneNoteVoices(int32_t note) {
    for (int32_t v = 1; v <= kVoiceCount; ++v) {
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(v)];
        voice.note = note;
        voice.voiceNumber = v;
        voice.x = 332;
        voice.step = noteNumberToStep(note);
        voice.gain = 100;
        voice.size = 100;
        voice.sourcePosition = {0.0f, 1.5f, 1.0f};
        char mark = ' ';
        // The height comes from the spelled staff step, moved up by the staff's base of 270; the
        // accidental mark is not used here.
        voice.y = spellStepForKey(voice.step, 0, mark) + 270;
        voice.toneFrequency = 0;
        voice.active = v == 1;
    }
    exerciseVoices[1].instrument = assistanceInstrument(exerciseVoices[1].instrument);
    // Copied last, so that the sounding slot gets the instrument and the finished values. Later
    // changes to exerciseVoices[1] do not reach the slot by themselves.
    soundingVoices[1] = exerciseVoices[1];
}

// Acts on two frames only. At 60 all earlier sound is stopped before the signal starts, one for a
// given answer and another when none came; at 62 the counter jumps to 103, held so that the
// caller's next advance does not pass it.
void openFeedback(StateClock& clock, const AnswerSound& sound, bool answered) {
    if (clock.frameCounter == 60) {
        stopSource(source(kNarrationSource));
        stopSource(source(kAccompanimentSource));
        stopAllVoices();
        playBuffer(source(kNarrationSource), answered ? sound.buffers[1] : soundTable[kSineDownSound]);
    } else if (clock.frameCounter == 62) {
        restartFrameGrid();
        setFrameCounter(clock, 103);
    }
}

void endQuestion(StateClock& clock, int32_t& toDo, int32_t& partIndex, int32_t& leftInPart) {
    --toDo;
    if (--leftInPart <= 0) takeExercisePart(partIndex + 1, partIndex, leftInPart);
    setFrameCounter(clock, 0);
    clock.lessonprogress = kLetUserRehear;
}

// ---- Widgets ----

void setPauseValue(Widget& pause, WidgetEntry* entry, int32_t value, std::string (*help)(int32_t value, bool held)) {
    pause.value = value;
    // The caption names what a click will do, not the present state: 0 is paused, so it offers to
    // continue.
    pause.caption = value == 0 ? "Continue" : "Pause";
    if (entry) {
        const std::string held = help(value, true);
        const std::string hovered = help(value, false);
        // The help function returns whole lines, but the entry stores them without their opening
        // words. Both texts must be at least as long as their prefix, since substr throws when it
        // starts past the end.
        entry->purpose = held.substr(kReleaseHelpPrefix.size());
        entry->clickPurpose = hovered.substr(kClickHelpPrefix.size());
    }
}

bool neverDrawnByTemplate() { return false; }

void leaveDrawingToPages(ScreenUnit& unit) {
    // The entries stay in the unit and only their drawn test is replaced, so the exercise pages
    // decide when each widget is painted.
    for (WidgetEntry& entry : unit.widgets) entry.drawn = neverDrawnByTemplate;
}

void switchPause(StateClock& clock, Widget& pause, WidgetEntry* entry, std::string (*help)(int32_t value, bool held)) {
    if (pause.value == 0) {
        setPauseValue(pause, entry, 1, help);
        // One short of the limit: with no hold pending, the next runRehearPause call counts up to
        // it and the one after goes on. Continuing thus ends the pause instead of waiting out the
        // rest.
        clock.frameCounter = kRehearFrames - 1;
    } else {
        setPauseValue(pause, entry, 0, help);
    }
}

void quitKeyboard(unsigned char key, int32_t state, int32_t lastState, ScreenUnit& unit, const Widget& quit,
                  int32_t quitAction) {
    if (state < 2 || state > lastState || toolkit.activeInputField != 0) return;
    // The focus is compared by address, so quit must be the very widget that receives the focus.
    // Any other key, or Return with the focus elsewhere, brings up the hint below.
    if (key == kReturnKey && toolkit.focusedWidget == &quit) {
        unit.pendingAction = quitAction;
        return;
    }
    setAlertText("Click \"Quit\" to return", "to the lessons choice menu", "");
}

void chooseMessageArea(ScreenUnit& unit, int32_t state, std::string_view answerTitle, std::string_view rehearTitle) {
    switch (state) {
        case kPreparation: unit.pictureIndex = 1; unit.title = "Please wait: Initializing"; break;
        case kGetExerciseAnswer: unit.pictureIndex = 4; unit.title = answerTitle; break;
        case kExerciseFeedback: unit.pictureIndex = 3; unit.title = "See the answer"; break;
        case kLetUserRehear: unit.pictureIndex = 1; unit.title = rehearTitle; break;
        // Other states keep the picture and title already set, which leaves room for the
        // exercise's ownMessageArea to choose them.
        default: break;
    }
}

void startMessageArea(ScreenUnit& unit) {
    unit.messageArea = MessageAreaVariant::lesson;
    unit.pictureIndex = 1;
    unit.title = "Please wait: Initializing";
    unit.defaultHint = "Click \"Quit\" to return to the lessons choice menu";
    unit.keyHint = {"Click \"Quit\" to return", "to the lessons choice menu", ""};
}

// ---- Answer counts ----

namespace {

// Keys 3..51 are the notes C2..C6, and key - 3 is the place of a note's counter; this test
// therefore comes before each use of a key as an index.
bool validKey(int32_t key) { return key >= 3 && key <= 51; }

constexpr std::array<std::string_view, 12> kPitchClassNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                            "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

// Returns a reference into the record, so changes made through it are kept there. Any value of
// trainings but 0 selects the training set.
std::array<int32_t, kSelectionCounters>& countSet(NoteSelectionRecord& r, uint8_t trainings) {
    return trainings ? r.trainingCounts : r.counts;
}
const std::array<int32_t, kSelectionCounters>& countSet(const NoteSelectionRecord& r, uint8_t trainings) {
    return trainings ? r.trainingCounts : r.counts;
}
std::array<uint8_t, kSelectionPositions>& excludedSet(NoteSelectionRecord& r, uint8_t trainings) {
    return trainings ? r.trainingExcluded : r.excluded;
}

void updateAnswerCounts(NoteSelectionRecord& record, uint8_t trainings, int32_t tested, int32_t answered) {
    // A tested note out of range changes nothing, not even the count of the answered one.
    if (!validKey(tested)) return;
    auto& counts = countSet(record, trainings);
    int32_t& count = counts[static_cast<std::size_t>(tested - 3)];
    if (answered == tested) {
        // The count stops at kLearnedCount, so further right answers do not raise the total
        // points.
        if (count < kLearnedCount) ++count;
        return;
    }
    count = 0;
    // A wrong answer costs both notes their row: testing 15 and hearing 17 sets counters 12 and 14
    // to 0. A time-out code such as 74 is no valid key, so only the tested note loses its count.
    if (validKey(answered)) counts[static_cast<std::size_t>(answered - 3)] = 0;
}

void resetAnswerCounts(NoteSelectionRecord& record, uint8_t trainings) { countSet(record, trainings).fill(0); }

int32_t answerPointSum(const NoteSelectionRecord& record, uint8_t trainings) {
    int32_t sum = 0;
    for (int32_t c : countSet(record, trainings)) sum += c;
    return sum;
}

std::string noteName(int32_t note) {
    if (!validKey(note)) return {};
    // Octaves start at 2 with key 3: key 16 is 13 above it, which gives name 1 and octave 13 / 12
    // + 2, so "C#3". Key 51 gives "C6", and an invalid key an empty text.
    return std::string(kPitchClassNames[static_cast<std::size_t>((note - 3) % 12)]) +
           std::to_string((note - 3) / 12 + 2);
}

ScoreText scorePointsText(int32_t sum, uint8_t trainings) {
    // Each missing digit moves the text 15 to the right, so the numbers end near the same place:
    // 120 starts at 910, 42 at 925 and 7 at 940. With the training prefix the start is 30 further
    // left, so 42 begins at 895.
    const int32_t shift = sum >= 100 ? 0 : sum >= 10 ? 15 : 30;
    if (trainings) return {"T  " + std::to_string(sum), 880 + shift, true};
    return {std::to_string(sum), 910 + shift, false};
}

}  // namespace vm::recognition
