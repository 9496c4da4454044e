#include "lessons/absolute_pitch/script.h"

#include <algorithm>
#include <array>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/script_output.h"
#include "lessons/lesson_graphics.h"
#include "media/media_tables.h"
#include "music/current_note.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/transposition.h"
#include "song/render/markers.h"
#include "ui/widgets.h"

namespace vm::absolute_pitch {

ScriptVariables scriptVariables;
NarratedTake hummingTake;

namespace {

constexpr std::array<std::string_view, 25> kProgressNames{
    "preparation",
    "waitInitialisation",
    "Welcome",
    "ListenToMovingBall",
    "ListenToMovingBallFeedback",
    "ListenToMovingBallRepeat",
    "ListenToMovingBallRepeatFeedback",
    "ListenToMovingBallScaleNote",
    "ListenToMovingBallScaleNoteFeedback",
    "GetAnswerLowOrHighNote",
    "GetAnswerLowOrHighNoteFeedback",
    "GetAnswerOctaveLowOrHighNote",
    "GetAnswerOctaveLowOrHighNoteFeedback",
    "GetAnswerSemitoneLowOrHighNote",
    "GetAnswerSemitoneLowOrHighNoteFeedback",
    "BarCountOff",
    "animation1",
    "DemoExercisePart1",
    "ExercisePart1",
    "DemoExercisePart2",
    "DemoExercisePart3",
    "statistics",
    "",
    "",
    "finish",
};

constexpr int32_t kLastLoaderStep = 80;
constexpr int32_t kLoadingGridStart = -20000;
constexpr int32_t kSettledIntervalMs = 20;
constexpr double kAssumedFirstNote = 277.18;  // C#4, for a user who paged past the first hum
constexpr int32_t kGiveUpAfterFrame = 900;
constexpr int32_t kSongEventsAway = 1000000;

// Widget states the answer pages mark the answer buttons with.
constexpr WidgetState kPressedMark = static_cast<WidgetState>(10);
constexpr WidgetState kRightMark = static_cast<WidgetState>(11);

// Pitch class (0 A .. 11 G#): clip and frames of its spoken name.
constexpr std::array<int32_t, 12> kNoteNameClips{270, 271, 272, 261, 262, 263, 264, 265, 266, 267, 268, 269};
constexpr std::array<int32_t, 12> kNoteNameLengths{12, 15, 11, 14, 18, 12, 18, 11, 11, 18, 13, 18};

LessonShellState& shell() { return lesson.shell; }

bool actionPending() { return shell().pendingAction != 0 || shell().deferredAction != 0; }

// ---- What a frame of a narrated page decides ----

struct FrameAction {
    enum Kind { none, jump, topic, end } kind = none;
    int32_t value = 0;
};
FrameAction jumpTo(int32_t frame) { return {FrameAction::jump, frame}; }
FrameAction toTopic(int32_t topic) { return {FrameAction::topic, topic}; }
FrameAction topicBy(int32_t step) { return toTopic(shell().currentTopic + step); }

bool rightAnswer() { return results.lowHighAnswer == results.lowHighCorrectAnswer; }

Widget& answerButton(int32_t answer) { return answer == 1 ? lowNoteButton : highNoteButton; }

void markPressedAnswer() {
    if (results.lowHighAnswer == 1 || results.lowHighAnswer == 2) answerButton(results.lowHighAnswer).state = kPressedMark;
}
void markRightAnswer() {
    if (rightAnswer() && (results.lowHighAnswer == 1 || results.lowHighAnswer == 2))
        answerButton(results.lowHighAnswer).state = kRightMark;
}

void stopNarrationAndMusic() {
    scriptOutput.stopSource(kNarrationSource);
    scriptOutput.stopSource(kAccompanimentSource);
}

FrameAction byOutcome(int32_t measuredNot, int32_t notFound, int32_t measured) {
    switch (scriptVariables.hummedNoteOutcome) {
        case 0: return jumpTo(measuredNot);
        case 1: return jumpTo(notFound);
        default: return jumpTo(measured);
    }
}

void compareTheTwoNotes() {
    scriptVariables.sameNoteSung =
        compareHummedPitches(70, results.firstHummedFrequency, results.secondHummedFrequency) == 2;
}

// The name row of a spoken note: it ends when its name has been said.
FrameAction spokenNameEvents(const ScriptRow* row, int32_t frame) {
    if (!row || row->narration != kSpokenNoteName) return {};
    recognizeFirstNote();
    const NoteNaming naming = nameFrequency(results.firstHummedFrequency);
    if (frame >= row->first + noteNameFrames(naming.pitchClass)) return jumpTo(row->last + 1);
    return {};
}

FrameAction welcomeEvents(int32_t frame) {
    if (frame == 1) stopNarrationAndMusic();
    if (frame == 3) {
        scriptOutput.loadTeacherPictures();
        scriptOutput.restartFrameGrid();
    }
    if (frame == 4) scriptOutput.stopSource(kNarrationSource);
    if (frame == 804) return topicBy(1);
    return {};
}

FrameAction firstHumEvents(int32_t frame) {
    if (frame == 788) {
        stopNarrationAndMusic();
        scriptVariables.hummedNoteOutcome = hummedNoteOutcome(results.firstHummedFrequency);
    }
    if (frame == 791) {
        scriptOutput.restartFrameGrid();
        return jumpTo(793);
    }
    if (frame >= 873 && frame <= 919) results.firstHummedFrequency = kAssumedFirstNote;
    if (frame == 872) return byOutcome(873, 1024, 1284);
    if (frame == 984) return jumpTo(1284);
    if (frame == 1244) return topicBy(-1);
    if (frame == 1654) return topicBy(1);
    return {};
}

FrameAction repeatedHumEvents(int32_t frame, const ScriptRow* row) {
    if (frame == 1754) {
        stopNarrationAndMusic();
        scriptVariables.hummedNoteOutcome = hummedNoteOutcome(results.secondHummedFrequency);
    }
    if (frame == 1757) {
        scriptOutput.restartFrameGrid();
        return jumpTo(1759);
    }
    if (frame >= 1809 && frame <= 1917) results.secondHummedFrequency = results.firstHummedFrequency;
    if (frame >= 2283 && frame <= 2368) compareTheTwoNotes();
    if ((frame >= 2814 && frame <= 2888) || (frame >= 3025 && frame <= 3139)) recognizeFirstNote();
    if (frame == 1808) return byOutcome(1809, 1962, 2215);
    if (frame == 1922) return jumpTo(2215);
    if (frame == 2175 || frame == 2558) return toTopic(2);
    if (frame == 2303 && scriptVariables.sameNoteSung) return jumpTo(2598);
    if (frame == 2354 && !scriptVariables.sameNoteSung) return jumpTo(2369);
    if (frame == 3139) return topicBy(1);
    return spokenNameEvents(row, frame);
}

FrameAction criteriaEvents(int32_t frame, const ScriptRow* row) {
    if (frame == 3239) {
        stopNarrationAndMusic();
        // The scale-note page names the note when it starts; a user who paged
        // straight past it still meets the note named here.
        recognizeFirstNote();
        scriptVariables.hummedNoteOutcome = hummedNoteOutcome(results.secondHummedFrequency);
    }
    if (frame == 3240) scriptOutput.loadLargePictures();
    if (frame == 3242) {
        scriptOutput.restartFrameGrid();
        return jumpTo(3244);
    }
    if (frame >= 3294 && frame <= 3401) results.secondHummedFrequency = scriptVariables.recognizedNoteFrequency;
    if (frame >= 3780 && frame <= 3849) compareTheTwoNotes();
    if (row && (row->scene & scene::respelled)) {
        char mark = ' ';
        recognizedNote.step = spellStepForKey(noteNumberToStep(recognizedNote.noteNumber), 0, mark);
        recognizedNote.accidental = mark;
    }
    if (row && (row->scene & scene::deviation))
        scriptVariables.deviationCents =
            deviationInCents(results.secondHummedFrequency, scriptVariables.recognizedNoteFrequency);
    if (frame == 7789) scriptVariables.tomorrowOffset = 20;
    if (frame >= 7789 && frame <= 7927)
        scriptVariables.tomorrowOffset = nextTomorrowOffset(scriptVariables.tomorrowOffset, frame);
    if (frame == 13394) scriptOutput.playFluteNote(3);
    if (frame == 13459) scriptOutput.playFluteNote(51);
    if (frame == 3293) return byOutcome(3294, 3446, 3699);
    if (frame == 3406) return jumpTo(3699);
    if (frame == 3659 || frame == 4039) return toTopic(2);
    if (frame == 3807 && scriptVariables.sameNoteSung) return jumpTo(4079);
    if (frame == 14191) return topicBy(1);
    return {};
}

// Topics 9 and 11: the answer marked, then the right or the wrong path.
FrameAction answerEvents(int32_t frame, int32_t rightPath, int32_t repeatFrame, int32_t onFrame) {
    if (frame == 14291) markPressedAnswer();
    if (frame == 14294) {
        scriptOutput.restartFrameGrid();
        return jumpTo(14296);
    }
    if (frame == 14306) markRightAnswer();
    if (frame == 14345) return jumpTo(rightAnswer() ? rightPath : 14346);
    if (frame == repeatFrame) return topicBy(-1);
    if (frame == onFrame) return topicBy(1);
    return {};
}

FrameAction semitoneEvents(int32_t frame) {
    if (frame == 14291) markPressedAnswer();
    if (frame == 14341) return jumpTo(14391);
    if (frame >= 14391 && frame <= 14540 && scriptOutput.loadNoteButtonStep(frame - 14391)) return jumpTo(14541);
    if (frame == 14541) {
        scriptOutput.restartFrameGrid();
        return jumpTo(14546);
    }
    if (frame == 14586) markRightAnswer();
    if (frame == 14625) return jumpTo(rightAnswer() ? 14698 : 14626);
    if (frame == 14658) return jumpTo(14766);
    // The last frame: the lesson is over and the next one is the instructions.
    if (frame >= 22820) return {FrameAction::end, kLeavingTopic};
    return {};
}

FrameAction pageEvents(Page page, int32_t frame, const ScriptRow* row) {
    switch (page) {
        case Page::welcome: return welcomeEvents(frame);
        case Page::firstHum: return firstHumEvents(frame);
        case Page::repeatedHum: return repeatedHumEvents(frame, row);
        case Page::criteria: return criteriaEvents(frame, row);
        case Page::lowOrHigh: return answerEvents(frame, 14521, 14481, 14989);
        case Page::octave: return answerEvents(frame, 14454, 14414, 15601);
        case Page::semitone: return semitoneEvents(frame);
    }
    return {};
}

// The sound of a row's first frame (and of the octave that follows a name).
void cueRow(const ScriptRow& row, int32_t frame) {
    if (frame != row.first) return;
    if (row.narration == kStopOnly) {
        scriptOutput.stopSource(kNarrationSource);
    } else if (row.narration == kSpokenNoteName) {
        const int32_t clip = noteNameNarration(nameFrequency(results.firstHummedFrequency).pitchClass);
        if (clip != 0) scriptOutput.playNarration(clip);
    } else if (row.narration == kSpokenOctave) {
        const int32_t clip = octaveNarration(nameFrequency(results.firstHummedFrequency).octave);
        if (clip != 0) scriptOutput.playNarration(clip);
    } else if (row.narration > 0) {
        scriptOutput.playNarration(row.narration);
    }
}

PlanInputs planInputs() {
    PlanInputs in;
    in.firstHummedFrequency = results.firstHummedFrequency;
    in.secondHummedFrequency = results.secondHummedFrequency;
    in.recognizedNoteFrequency = scriptVariables.recognizedNoteFrequency;
    in.hummedNoteOutcome = scriptVariables.hummedNoteOutcome;
    in.sameNoteSung = scriptVariables.sameNoteSung;
    in.lowHighCorrectAnswer = results.lowHighCorrectAnswer;
    in.tomorrowOffset = scriptVariables.tomorrowOffset;
    in.deviationCents = scriptVariables.deviationCents;
    in.progressName = lessonProgressName;
    return in;
}

void runNarratedFrame(int32_t state) {
    if (actionPending()) {
        executePendingAction(lesson);
        return;
    }
    const int32_t frame = shell().frameCounter;
    const Page page = pageOfState(state);
    const VariantResults variants{scriptVariables.sameNoteSung, results.lowHighCorrectAnswer == 2};
    // The decisions of the frame come first: a verdict chooses the clip and
    // the balloon of the row it starts.
    const FrameAction action = pageEvents(page, frame, findScriptRow(page, frame, variants));
    if (action.kind == FrameAction::end) {
        scriptOutput.changeTopic(action.value);
        return;
    }
    const PageFrame plan = planPage(state, frame, planInputs());
    if (plan.row) cueRow(*plan.row, frame);
    scriptOutput.drawPage(plan);
    if (action.kind == FrameAction::topic) {
        // A new page starts exactly at its first frame.
        scriptOutput.changeTopic(action.value);
        return;
    }
    if (action.kind == FrameAction::jump) scriptOutput.setFrameCounter(action.value);
    if (page == Page::welcome) ++shell().frameCounter;
    else advanceFrameCounter(lesson);
}

// ---- The humming pages ----

struct HummingTexts {
    std::string_view title, message;
};
HummingTexts hummingTexts(int32_t topic) {
    switch (topic) {
        case 4: return {"Exercise: Repeat initially sung note", "Repeat initially sung note"};
        case 6: return {"Exercise: Hum the requested note", "Hum the requested note"};
        default: return {"Exercise: Sing any note you feel comfortable", "Hum any note you feel comfortable"};
    }
}

// Puts the song clock back to its start and sends the song events far away,
// so the frame timer paces the page by the microphone alone.
void resetSongClock() {
    eventTimingActive = false;
    songTimeMs = 0;
    melodyCursor = 0;
    chordCursor = 0;
    clickPathCursor = 0;
    currentNoteIndex = 0;
    currentChordIndex = 0;
    const int32_t far = callGlutGet(kGlutElapsedTime) + kSongEventsAway;
    nextClickTime = far;
    nextMelodyTime = far;
    nextChordTime = far;
}

void startHummingTake(int32_t topic) {
    if (topic == 4 && results.firstHummedFrequency == 1.0) results.firstHummedFrequency = kAssumedFirstNote;
    if (topic == 6) recognizeFirstNote();
    results.takeStarted = true;
    resetSongClock();
    startCapture();
    beginNarratedTake(hummingTake);
    audioClock = 0;
    scriptVariables.nextStableCheck = topic == 2 ? 60 : 30;
}

HummingFrame planHumming(int32_t topic) {
    HummingFrame h;
    const HummingTexts texts = hummingTexts(topic);
    h.topic = topic;
    h.frame = shell().frameCounter;
    h.title = texts.title;
    h.message = texts.message;
    if (topic == 6) h.instruction.append("Hum the note ").append(recognizedNote.name).append(recognizedNote.octave);
    else h.instruction = ShortText(topic == 4 ? "Hum the note again" : "Hum any Note you feel comfortable");
    const auto block = static_cast<std::size_t>(std::clamp(hummingTake.takeBlockIndex, 0, kLastTakeBlock));
    h.pitchHeight = hummingTake.blockPitchHeight[block];
    h.pitched = h.pitchHeight > 0;
    h.showFirstNote = topic != 2;
    h.firstHeight = frequencyToHeight(results.firstHummedFrequency);
    if (topic == 6) h.recognizedLabel.append("as ").append(recognizedNote.name).append(recognizedNote.octave);
    if (h.showFirstNote && h.pitched)
        h.targetVerdict = compareHummedPitches(70, results.firstHummedFrequency, hummingTake.blockFrequency[block]);
    return h;
}

void runHummingFrame() {
    const int32_t topic = shell().currentTopic;
    if (!results.takeStarted) {
        startHummingTake(topic);
        return;
    }
    hummingTake.takeBlockIndex = std::min(hummingTake.takeBlockIndex + 1, kLastTakeBlock);
    if (actionPending()) {
        executePendingAction(lesson);
        return;
    }
    captureTakeBlock(hummingTake);
    analyseCaptureBlock(hummingTake);
    scriptOutput.drawHummingPage(planHumming(topic));
    ++shell().frameCounter;
    ScriptVariables& v = scriptVariables;
    if (shell().frameCounter < v.nextStableCheck) return;
    const bool found =
        topic == 2 ? findStablePitchRun(hummingTake, v.nextStableCheck, 80, 30, results.firstHummedFrequency)
                   : findStablePitchRunNear(hummingTake, v.nextStableCheck, 70, results.firstHummedFrequency, 18, 28,
                                            results.secondHummedFrequency);
    if (found || shell().frameCounter > kGiveUpAfterFrame) {
        scriptOutput.changeTopic(topic + 1);
        return;
    }
    v.nextStableCheck += topic == 2 ? 60 : 30;
}

// ---- The question pages ----

std::string_view questionTitle(int32_t topic) {
    switch (topic) {
        case 10: return "Exercise: Assign the pitch to the low or high note";
        case 12: return "Exercise: Assign a pitch near the separation frequency";
        default: return "Exercise: Which note is played? The low or the high note";
    }
}
std::string_view questionMessage(int32_t topic) {
    switch (topic) {
        case 10: return "Assign the pitch to a note";
        case 12: return "Can you assign this pitch to a note?";
        default: return "Click the note you hear";
    }
}

void startQuestion(int32_t topic) {
    results.takeStarted = true;
    resetSongClock();
    results.lowHighCorrectAnswer = randomBelow(2) == 1 ? 2 : 1;
    const QuestionNotes notes = questionNotes(topic);
    scriptOutput.playFluteNote(results.lowHighCorrectAnswer == 1 ? notes.low : notes.high);
    results.lowHighAnswer = 0;
    lowNoteButton.state = WidgetState::idle;
    highNoteButton.state = WidgetState::idle;
    hummingTake.takeBlockIndex = -1;
}

void runQuestionFrame() {
    const int32_t topic = shell().currentTopic;
    if (!results.takeStarted) {
        startQuestion(topic);
        return;
    }
    // A question left unanswered keeps counting in the last block.
    hummingTake.takeBlockIndex = std::min(hummingTake.takeBlockIndex + 1, kLastTakeBlock);
    if (actionPending()) {
        executePendingAction(lesson);
        return;
    }
    scriptOutput.drawQuestionPage({topic, shell().frameCounter, questionTitle(topic), questionMessage(topic)});
    ++shell().frameCounter;
    if (results.lowHighAnswer != 0) scriptOutput.changeTopic(topic + 1);
}

// ---- Preparation and the wait after it ----

void runPreparationFrame() {
    alertKind = 0;
    if (actionPending()) {
        // An action raised while the first step is due would hold the loader
        // there for good: it is dropped, later ones run.
        if (shell().frameCounter != 0) {
            executePendingAction(lesson);
        } else {
            shell().pendingAction = 0;
            shell().deferredAction = 0;
        }
        return;
    }
    // -1, left by the last exit, is no step (the comparison is unsigned).
    const auto step = static_cast<uint32_t>(shell().frameCounter);
    if (step <= static_cast<uint32_t>(kLastLoaderStep)) scriptOutput.loaderStep(static_cast<int32_t>(step));
    scriptOutput.drawPreparation(shell().frameCounter);
    ++shell().frameCounter;
    frameGridStart = shell().lessonprogress == waitInitialisation ? 0 : kLoadingGridStart;
}

void runWaitInitialisation() {
    if (nextTimerInterval < kSettledIntervalMs) return;
    songTimeMs = 0;
    melodyCursor = 0;
    chordCursor = 0;
    clickPathCursor = 0;
    eventTimingActive = false;
    setUpIntervalVoices(27, 12, false);
    shell().frameCounter = 0;
    shell().lessonprogress = welcome;
}

void setProgressName(int32_t state) {
    if (state == 22 || state == 23 || state < 0 || state >= static_cast<int32_t>(kProgressNames.size())) {
        lessonProgressName = std::to_string(state) + "unknown lessonprogress";
        stopProgram(0, 7042);
    }
    lessonProgressName = kProgressNames[static_cast<std::size_t>(state)];
}

}  // namespace

std::string_view progressName(int32_t state) {
    if (state < 0 || state >= static_cast<int32_t>(kProgressNames.size())) return {};
    return kProgressNames[static_cast<std::size_t>(state)];
}

int32_t hummedNoteOutcome(double frequency) {
    if (frequency == 1.0) return 0;
    if (frequency == 0.0) return 1;
    return 2;
}

int32_t noteNameNarration(int32_t pitchClass) {
    return pitchClass >= 0 && pitchClass < 12 ? kNoteNameClips[static_cast<std::size_t>(pitchClass)] : 0;
}
int32_t noteNameFrames(int32_t pitchClass) {
    return pitchClass >= 0 && pitchClass < 12 ? kNoteNameLengths[static_cast<std::size_t>(pitchClass)] : 0;
}
int32_t octaveNarration(int32_t octave) {
    return octave >= 1 && octave <= 6 ? kFirstOctaveNarration + octave - 1 : 0;
}

void recognizeFirstNote() {
    const NoteNaming naming = nameFrequency(results.firstHummedFrequency);
    recognizedNote.name = naming.name;
    recognizedNote.octave = naming.octave;
    recognizedNote.noteNumber = naming.noteNumber;
    char mark = ' ';
    recognizedNote.step = spellStepForKey(noteNumberToStep(naming.noteNumber), 0, mark);
    recognizedNote.accidental = mark;
    scriptVariables.recognizedNoteFrequency = naming.officialFrequency;
}

QuestionNotes questionNotes(int32_t topic) {
    switch (topic) {
        case 10:
        case 11: return {15, 39};
        case 12:
        case 13: return {26, 28};
        default: return {3, 51};
    }
}

void runAbsolutePitchIntroLesson() {
    const int32_t state = shell().lessonprogress;
    setProgressName(state);
    // The frame timer's extra frames for song events draw nothing here.
    if (eventFrame && !eventTimingActive) return;
    switch (state) {
        case preparation: runPreparationFrame(); return;
        case waitInitialisation: runWaitInitialisation(); return;
        case listenToMovingBall:
        case listenToMovingBallRepeat:
        case listenToMovingBallScaleNote: runHummingFrame(); return;
        case getAnswerLowOrHighNote:
        case getAnswerOctaveLowOrHighNote:
        case getAnswerSemitoneLowOrHighNote: runQuestionFrame(); return;
        case 17: stopProgram(0, 7069); return;
        case 18:
        case 19:
        case 20: stopProgram(0, 7079); return;
        default:
            if (state >= welcome && state <= getAnswerSemitoneLowOrHighNoteFeedback) runNarratedFrame(state);
            return;
    }
}

}  // namespace vm::absolute_pitch
