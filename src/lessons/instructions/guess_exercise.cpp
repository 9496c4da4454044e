/*
 * Runs the note-recognition exercise inside the lesson, together with the key and selection
 * handling it shares with the options page. A question is set up once under questionReady; the
 * answer frames then run until a click or the time limit, the comparison frames sound the answer
 * and the asked note and store the counters, and the pause frames either clear questionReady for
 * another round or go on to the relative-pitch topic. The frame functions pass their state through
 * demos.guess and demos.exerciseDemo, and the set-up frame has to fill the note selection before
 * the first question. Keys 0 to 48 stand for notes 3 to 51; keys 49 to 51 repeat the Cs of keys
 * 12, 24 and 36.
 */
#include "lessons/instructions/guess_exercise.h"

#include <algorithm>
#include <utility>

#include "core/utilities.h"
#include "exercises/recognition/recognition_exercise.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/narration_clips.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/shell/tracks.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/markers.h"
#include "song/render/voice_shake.h"
#include "ui/message_area.h"

namespace vm::instructions {


namespace {

constexpr double kFrameMs = kScriptFrameMs;
constexpr int32_t kFirstNote = 3;   // C2
constexpr int32_t kLastNote = 51;   // C6
constexpr int32_t kLearned = 7;
constexpr int32_t kLearnedRedraws = 8;
constexpr int32_t kSwitchedOffRedraws = 1000;
// The duplicate C keys (C3, C4, C5 at the end of the rows below) and the keys of their notes.
constexpr int32_t kDuplicateKeys[3][2] = {{49, 12}, {50, 24}, {51, 36}};
constexpr int32_t kTimedChord = 29;
constexpr int32_t kChord = 11;

// The x values are left edges and the row values bottom edges, lowest octave first. Keys stand 45
// apart, so thirteenthX is firstX + 12 * 45, for example 30 + 540 = 570; the two have to move
// together.
struct Layout {
    int32_t firstX, thirteenthX;
    std::array<int32_t, 4> rows;
};
constexpr std::array<Layout, 3> kLayouts{{
    {30, 570, {300, 390, 480, 570}},
    {35, 575, {270, 360, 450, 540}},
    {530, 1070, {270, 360, 450, 540}},
}};

bool trainingsOn() { return songOptions.trainingsMode != 0; }

// Returns a reference into the record given, so a write through it changes that record.
std::array<uint8_t, kSelectionPositions>& excludedHalf(NoteSelectionRecord& r, bool trainings) {
    return trainings ? r.trainingExcluded : r.excluded;
}

// The two stores run opposite ways: a selected key has noteSelected 1 but widget value 0. Setting
// both here keeps them in step.
void selectKey(int32_t key, bool selected) {
    demos.guess.noteSelected[static_cast<std::size_t>(key)] = selected ? 1 : 0;
    buttons.noteKeys[static_cast<std::size_t>(key)].value = selected ? 0 : 1;
}

void tickSequencer() {
    if (voiceSequencer.sequencerState == 0) {
        demos.guess.testVoiceHighlight = false;
        demos.guess.answerVoiceHighlight = false;
        clearVoiceHighlights();
    }
    tickVoiceSequencer(shakePhase);
}

// The voices set up play as a chord: the first three sounding slots (and
// the fourth with four voices) prepared and highlighted.
void playPreparedChord() {
    stopAllVoices();
    for (int32_t voice = 1; voice <= (demos.guess.voiceCount == 4 ? 4 : 3); ++voice) {
        prepareVoice(voice, demos.guess.voiceCount);
        highlightVoice(voice);
    }
    requestVoiceSequence(kChord, 0);
    saveVoiceSet();
}

bool answered() { return demos.exerciseDemo.clickedNote != kNoAnswer; }

}  // namespace

// ---- Worked out without a window ----

KeyPlace answerKeyPlace(int32_t layout, int32_t key) {
    // The layout is held to 0..2; the key must be 0 to 51. Key 27 in layout 0 is column 3 of row
    // 2: x = 30 + 45 * 3 = 165, y = 480. Key 48 is tested first because 48 / 12 would ask for a
    // fifth row.
    const Layout& l = kLayouts[static_cast<std::size_t>(std::clamp(layout, 0, 2))];
    if (key == 48) return {l.thirteenthX, l.rows[3]};
    if (key > 48) return {l.thirteenthX, l.rows[static_cast<std::size_t>(key - 49)]};
    return {l.firstX + 45 * (key % 12), l.rows[static_cast<std::size_t>(key / 12)]};
}

int32_t pickRandomNote(NoteSelectionRecord record, bool trainings, RandomBelow draw) {
    // The record is a copy, so switching main keys on below leaves the caller's selection alone.
    // With key 50 on and key 24 off, key 24 is switched on here and note 27 can be asked.
    auto& off = excludedHalf(record, trainings);
    const auto& counts = trainings ? record.trainingCounts : record.counts;
    if (trainings)
        for (const auto& [duplicate, main] : kDuplicateKeys)
            if (off[static_cast<std::size_t>(duplicate)] == 0) off[static_cast<std::size_t>(main)] = 0;
    auto isOff = [&](int32_t note) { return off[static_cast<std::size_t>(note - kFirstNote)] != 0; };
    auto learned = [&](int32_t note) { return counts[static_cast<std::size_t>(note - kFirstNote)] >= kLearned; };
    const int32_t notes = kLastNote - kFirstNote + 1;
    // Being learned only makes a note less likely: once the 8 redraws are used up, a learned note
    // that is on is accepted, so a fully learned selection still yields a question. Both loops are
    // bounded, so a selection with everything off ends too.
    int32_t note = kFirstNote + draw(notes);
    for (int32_t i = 0; i < kLearnedRedraws && (learned(note) || isOff(note)); ++i) note = kFirstNote + draw(notes);
    for (int32_t i = 0; i < kSwitchedOffRedraws && isOff(note); ++i) note = kFirstNote + draw(notes);
    if (isOff(note))
        for (int32_t candidate = kLastNote; candidate >= kFirstNote; --candidate)
            if (!isOff(candidate)) {
                note = candidate;
                break;
            }
    return note;
}

// A beat of 1000 ms gives 4 * 1000 + 1000 = 5000 ms.
int32_t answerTimeLimit(double beatDurationMs) { return roundHalfEven(4 * beatDurationMs + 1000); }

int32_t scoreBoxX(int32_t sum) { return sum < 10 ? 940 : sum < 100 ? 925 : 910; }

std::array<int32_t, 13> octaveRowKeys(int32_t octave) {
    std::array<int32_t, 13> keys{};
    // Octave 2 gives keys 0 to 11 plus 49, the repeated C3; octave 5 gives 36 to 47 plus 48, which
    // is C6 itself.
    const int32_t row = std::clamp(octave, 2, 5) - 2;
    for (int32_t k = 0; k < 12; ++k) keys[static_cast<std::size_t>(k)] = 12 * row + k;
    keys[12] = row == 3 ? 48 : 49 + row;
    return keys;
}

LegendQuit legendQuitOf(int32_t state) {
    // A range test, so the exercise's states have to stay consecutive in the enumeration.
    return state >= guessExercise && state <= letUserRehear ? LegendQuit::exercise : LegendQuit::introduction;
}

// ---- The controls ----

void placeNoteAnswerButtons(int32_t layout) {
    demos.guess.layout = layout;
    for (int32_t key = 0; key < kNoteKeys; ++key) {
        Widget& w = buttons.noteKeys[static_cast<std::size_t>(key)];
        const KeyPlace p = answerKeyPlace(layout, key);
        w.xLeft = p.xLeft;
        w.xRight = p.xLeft + 36;
        w.yBottom = p.yBottom;
        w.yTop = p.yBottom + 80;
    }
}

int32_t loadGuessExerciseSelection(bool training) {
    NoteSelectionRecord& record = demos.exerciseDemo.noteSelection;
    // Cleared before the read, so whatever the read leaves unfilled counts as switched on.
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    for (int32_t key = 0; key < kNoteKeys; ++key) selectKey(key, true);
    readNoteSelectionRecord(session.currentUserNumber, kExerciseCategory, record);
    const auto& off = training ? record.trainingExcluded : record.excluded;
    int32_t leftOut = 0;
    for (int32_t key = 0; key < kNoteKeys; ++key)
        if (off[static_cast<std::size_t>(key)] != 0) {
            selectKey(key, false);
            ++leftOut;
        }
    return leftOut;
}

void applyGuessExercisePreset(int32_t preset) {
    if (preset == 1) {
        // The list is picked by the mode in force before trainings mode is switched on below, so
        // the mode has to be set first when the training list is meant. Keys 49 to 51 keep their
        // state.
        auto& off = excludedHalf(demos.exerciseDemo.noteSelection, trainingsOn());
        for (int32_t key = 0; key <= 48; ++key) {
            const bool isC = key % 12 == 0;
            selectKey(key, isC);
            off[static_cast<std::size_t>(key)] = isC ? 0 : 1;
        }
    }
    songOptions.trainingsMode = 1;
    demos.exerciseDemo.trainingsMode = true;
    setNoteButtonFaces(true);
}

void setOctaveIncluded(int32_t octave, bool include) {
    auto& off = excludedHalf(demos.exerciseDemo.noteSelection, trainingsOn());
    for (int32_t key : octaveRowKeys(octave)) {
        selectKey(key, include);
        off[static_cast<std::size_t>(key)] = include ? 0 : 1;
    }
}

void setNoteButtonFaces(bool normal) {
    for (int32_t key = 0; key < kNoteKeys; ++key) {
        Widget& w = buttons.noteKeys[static_cast<std::size_t>(key)];
        // A repeated C key borrows the face of its note: key 50 gives 12 * 2 = 24, the C4 key.
        const auto face = static_cast<std::size_t>(key <= 48 ? key : 12 * (key - 48));
        w.image0Texture = noteButtonTextures[face];
        w.image1Texture = normal ? noteButtonTextures[face] : noteButtonLitTextures[face];
        w.image0Width = w.image1Width = 128;
        w.image0Height = w.image1Height = 128;
    }
}

void createGuessExerciseButtons() {
    songOptions.assistanceVoice = 1;
    demos.singDemo.demoTempo = kDemoTempo;
    demos.guess.timeLimitMs = answerTimeLimit(songTiming.beatDurationMs);
    songOptions.showPitchWithAmplitude = false;
    songOptions.trainingsMode = 0;
    demos.exerciseDemo.trainingsMode = false;
    loadGuessExerciseSelection(false);
    setNoteButtonFaces(true);
    placeNoteAnswerButtons(kOptionsLayout);
    session.lessonTextFont = 2;
}

void setUpNoteTone(int32_t note) {
    recognition::setUpOneNoteVoices(note);
    // The flute is set before the voice is copied to the sounding slot; copied earlier, the slot
    // would miss it.
    exerciseVoices[1].instrument = fluteInstrument;
    soundingVoices[1] = exerciseVoices[1];
}

// ---- The pages ----

void runGuessSetUpFrame() {
    demos.guess.exercisesToDo = kQuestionsPerLesson;
    // This call leaves trainings mode off, so the mode is set after it and before the preset,
    // which writes to the list of the mode in force.
    createGuessExerciseButtons();
    songOptions.trainingsMode = 1;
    demos.exerciseDemo.trainingsMode = true;
    applyGuessExercisePreset(1);
    demos.guess.questionReady = false;
    demos.guess.moveTo = getExerciseAnswer;
}

// Reads and clears the request in one step, so a move is made once and later calls return 0.
int32_t guessMoveOn() { return std::exchange(demos.guess.moveTo, 0); }

bool guessFrameShown() { return lesson.shell.lessonprogress != guessExercise; }

void startQuestionOnce() {
    if (demos.guess.questionReady) return;
    demos.guess.voiceCount = 1;
    setUpFourVoiceChord(27);
    demos.guess.testNote = pickRandomNote(demos.exerciseDemo.noteSelection, trainingsOn(), randomBelow);
    setUpNoteTone(demos.guess.testNote);
    placeNoteAnswerButtons(kExerciseLayout);
    demos.guess.correctKey = demos.guess.testNote - kFirstNote;
    buttons.resetCounts.kind = WidgetKind::button;
    songKey = 0;
    setKeyAccidentals(0);
    stopAllVoices();
    for (int32_t voice = 1; voice <= 3; ++voice) {
        prepareVoice(voice, demos.guess.voiceCount);
        highlightVoice(voice);
    }
    const auto fourBeats = roundHalfEven(4 * songTiming.beatDurationMs / kFrameMs);
    requestTimedVoiceSequence(kTimedChord, 2, fourBeats, 0, 0, 0, 0, 0, 0, 0, 1);
    saveVoiceSet();
    demos.exerciseDemo.rehearEnabled = false;
    demos.guess.testVoiceHighlight = true;
    demos.guess.answerVoiceHighlight = false;
    demos.exerciseDemo.lastClickedButton = buttons.quit;
    // A click left from the previous question would end the answer page on its first frame.
    demos.exerciseDemo.clickedNote = kNoAnswer;
    demos.guess.questionReady = true;
}

namespace {

double elapsedShare(int32_t frame) {
    // A limit of zero or less shows a full bar and avoids the division.
    if (demos.guess.timeLimitMs <= 0) return 1.0;
    return std::min(1.0, frame * kFrameMs / demos.guess.timeLimitMs);
}

bool timeRanOut(int32_t frame) { return frame * kFrameMs > demos.guess.timeLimitMs; }

}  // namespace

void runAnswerFrame() {
    // The time limit is measured on this counter, so the wrap to 1 below starts the bar and the
    // limit afresh.
    const int32_t frame = lesson.shell.frameCounter;
    outputs.guessDrawing.answer(frame, elapsedShare(frame));
    tickSequencer();
    // The comparison's start frame is held: the page's advance shows it.
    if (answered() || timeRanOut(frame)) lesson.output.changeTopic(lesson, exerciseFeedback);
    else if (frame > kAnswerWrapFrame) lesson.output.setFrameCounter(lesson, 1);
}

void runComparisonFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    if (frame == kExerciseFeedbackStart) {
        lesson.output.stopSource(kNarrationSource);
        lesson.output.stopSource(kAccompanimentSource);
        stopAllVoices();
        lesson.output.playNarration(lesson, kDingDongNarration);
        if (answered()) setUpNoteTone(demos.exerciseDemo.clickedNote);
        placeNoteAnswerButtons(kExerciseLayout);
    }
    // Only the lesson's counter jumps; the local frame stays 14159 for the rest of this call.
    if (frame == kComparisonJumpFrame) {
        lesson.output.restartFrameGrid();
        lesson.output.setFrameCounter(lesson, kAnswerFramesStart);
    }
    if (frame == kAnswerSoundFrame) {
        stopAllVoices();
        if (answered()) {
            playPreparedChord();
            demos.guess.answerVoiceHighlight = true;
            demos.guess.testVoiceHighlight = false;
        }
    }
    if (frame == kAskedNoteFrame) {
        lesson.output.stopSource(kNarrationSource);
        // Runs on one frame per question and is stored at once, so leaving during the rest of the
        // page keeps the result. Without a click, kNoAnswer is passed on.
        recognition::updateAnswerCounts(demos.exerciseDemo.noteSelection, songOptions.trainingsMode, demos.guess.testNote,
                                        demos.exerciseDemo.clickedNote);
        lesson.output.writeNoteSelection(kExerciseCategory, demos.exerciseDemo.noteSelection);
        setUpNoteTone(demos.guess.testNote);
        playPreparedChord();
        demos.guess.answerVoiceHighlight = false;
        demos.guess.testVoiceHighlight = true;
    }
    // The bar fills over 43 frames; from frame 14200 a 0 is passed, on which the drawing leaves it
    // out.
    const double bar = std::clamp((frame - kExerciseFeedbackStart) / 43.0, 0.0, 1.0);
    outputs.guessDrawing.comparison(frame, frame >= kAskedNoteFrame, frame < kAnswerFramesStart ? bar : 0.0);
    tickSequencer();
    if (frame == kComparisonLastFrame) {
        // Counted down before the pause page, which reads it to choose between another question
        // and the end.
        --demos.guess.exercisesToDo;
        demos.guess.testVoiceHighlight = false;
        demos.guess.answerVoiceHighlight = false;
        enterState(lesson, letUserRehear, 0);
        lesson.output.setFrameCounter(lesson, 0);
    }
}

void runRehearFrame() {
    const int32_t frame = lesson.shell.frameCounter;
    demos.exerciseDemo.rehearEnabled = true;
    outputs.guessDrawing.rehear(frame);
    tickSequencer();
    if (voiceSequencer.sequencerCountdown == 0) clearVoiceHighlights();
    if (frame < kRehearEndFrame) return;
    if (alertIsUp()) {
        // Holding the counter at 100 ends the pause on the first frame without an alert.
        lesson.output.setFrameCounter(lesson, kRehearEndFrame);
        return;
    }
    if (demos.guess.exercisesToDo > 0) {
        // Left set, the flag would keep startQuestionOnce from drawing a new note.
        demos.guess.questionReady = false;
        demos.guess.moveTo = getExerciseAnswer;
        return;
    }
    lesson.output.writeNoteSelection(kExerciseCategory, demos.exerciseDemo.noteSelection);
    // Set directly: the page's advance counts past it.
    enterState(lesson, relativePitchIsMoreImportant, kRelativePitchStart, kRelativePitchTopic);
}

}  // namespace vm::instructions
