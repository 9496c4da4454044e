// The runner and the panel of the pitch identification. The template owns the
// frame: it runs a pending action, then this unit's frame hook (the state
// machine, which plays and counts), then its drawing hook, which draws the
// state the frame began in.
#include "exercises/recognition/pitch_identification.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "exercises/singing/singing_results.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "platform/paths.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/corner_animation.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "song/render/voice_shake.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "ui/gl_shapes.h"

namespace vm::pitch_identification {

Runner runner;
ScreenUnit unit;
Widget quitButton, resetCountsButton, yourAnswerButton, correctAnswerButton, pauseButton;
std::array<Widget, kNoteButtonCount> noteAnswerButtons;

namespace {

using namespace recognition;

constexpr int32_t kFirstSelectionCategoryLesson = 2;  // category = lesson - 2

AnswerSound answerSound;
DrawnFrame drawn;
bool actionFrame = false;  // the frame ran an action instead of its state's step

bool answerGiven() { return runner.answeredNote != kNoAnswer; }

using Live = LiveIn<runner>;

WidgetEntry* pauseEntry = nullptr;

void setPauseValue(int32_t value) { recognition::setPauseValue(pauseButton, pauseEntry, value, pauseHelp); }

// ---- Playing ----

// Voice 1 alone, highlighted, played by the sequencer as a chord of 80 ticks.
void soundVoiceOne(bool answer) {
    stopAllVoices();
    prepareVoice(1, 1);
    highlightVoice(1);
    runner.answerSounding = answer;
    runner.correctSounding = !answer;
    requestVoiceSequence(11, 0);
    saveVoiceSet();
}

void tickSequencer() { recognition::tickSequencer(runner.answerSounding, runner.correctSounding); }

void takeExercisePart(int32_t index) {
    recognition::takeExercisePart(index, runner.currentPartIndex, runner.partExercisesLeft);
}

void nextExerciseOrStatistics() {
    if (runner.exercisesToDo > 0) {
        runner.testNotePrepared = false;
        runner.noteRecognitionStage = 2;
        enterExerciseStage();
    } else {
        setFrameCounter(runner, 0);
        runner.lessonprogress = statistics;
    }
}

// ---- The states ----

void startSeries() {
    runner.exercisesToDo = kSeriesLength;
    runner.seriesMisses = 0;
    runner.seriesHits = 0;
    takeExercisePart(0);
}

void preparationFrame() {
    runPreparation(runner, {.answerSound = &answerSound,
                            .freshAnswerSound = true,
                            .startSeries = startSeries,
                            .focus = &quitButton});
}

void waitInitialisationFrame() {
    if (frameClock.nextTimerInterval < 20) return;
    if (!songOptions.trainingsMode) setRegularTiming();
    runner.previousTestNote = 51;
    rewindSongTimes();
    runner.noteRecognitionStage = 2;
    enterExerciseStage();
}

void prepareQuestion() {
    setUpFourVoiceChord(27);
    PickedNote picked = pickRandomNote(choices.selection, songOptions.trainingsMode, randomBelow);
    for (int32_t i = 0; i < 4 && picked.note == runner.previousTestNote; ++i)
        picked = pickRandomNote(choices.selection, songOptions.trainingsMode, randomBelow);
    runner.testNote = picked.note;
    runner.correctButton = picked.correctButton;
    runner.previousTestNote = runner.testNote;
    setUpNoteVoices(runner.testNote);
    setPauseValue(1);
    songKey = 0;
    setKeyAccidentals(0);
    stopAllVoices();
    prepareVoice(1, 1);
    highlightVoice(1);
    const auto hold = static_cast<int32_t>(std::nearbyint(4.0 * songTiming.beatDurationMs / kFrameMs));
    requestTimedVoiceSequence(29, 2, hold, 0, 0, 0, 0, 0, 0, 0, 1);
    saveVoiceSet();
    runner.answerSounding = false;
    runner.correctSounding = true;
    runner.answeredButton = 0;
    runner.answeredNote = kNoAnswer;
    runner.testNotePrepared = true;
}

void answerFrame() {
    if (!runner.testNotePrepared) prepareQuestion();
    tickSequencer();
    if (answerGiven() || runner.frameCounter * kFrameMs > songOptions.ExerciseTimeLimit) {
        runner.noteRecognitionStage = 3;
        enterExerciseStage();
    } else if (runner.frameCounter > kAnswerLimitFrame) {
        setFrameCounter(runner, 1);
    }
    advanceFrameCounter(runner);
}

void feedbackFrame() {
    const int32_t frame = runner.frameCounter;
    openFeedback(runner, answerSound, answerGiven());
    if (frame == 60) {
        if (answerGiven()) setUpNoteVoices(runner.answeredNote);
    } else if (frame == 103) {
        if (runner.answeredNote == runner.testNote) ++runner.seriesHits;
        else ++runner.seriesMisses;
    } else if (frame == 115) {
        if (answerGiven()) {
            setUpNoteVoices(runner.answeredNote);
            soundVoiceOne(true);
        }
    } else if (frame == 155) {
        stopSource(source(kNarrationSource));
        updateAnswerCounts(choices.selection, songOptions.trainingsMode, runner.testNote, runner.answeredNote);
        writeNoteSelectionRecord(session.currentUserNumber, session.currentLesson - kFirstSelectionCategoryLesson, choices.selection);
        setUpNoteVoices(runner.testNote);
        soundVoiceOne(false);
    } else if (frame == 244) {
        runner.answerSounding = false;
        runner.correctSounding = false;
        endQuestion(runner, runner.exercisesToDo, runner.currentPartIndex, runner.partExercisesLeft);
        if (!choices.rehearButtons) passRehearPause(runner, nextExerciseOrStatistics);
    }
    tickSequencer();
    advanceFrameCounter(runner);
}

void rehearFrame() {
    tickSequencer();
    runRehearPause(runner, pauseButton, nextExerciseOrStatistics);
}

void statisticsFrame() {
    if (runner.frameCounter == 0) {
        stopAllVoices();
        sumAnswerPoints();
        singing::recordDayResult(session.currentLesson - kFirstSelectionCategoryLesson, runner.seriesMisses,
                                 runner.seriesHits);
        restartFrameGrid();
    }
    leaveNoteRecognition();
    leaveForScoreOverview(runner, unit);
}

// ---- Drawing ----

constexpr Rgba kBlack{0, 0, 0, 1};
constexpr NavigationBox kNavigation{.label = kBlack, .box = kBlack, .text = kBlack, .ruleY = 120};
constexpr NavigationBox kLoaderNavigation{
    .label = kBlack, .box = kBlack, .text = kBlack, .boxRight = 1067, .ruleY = 120, .ruleRight = 1065};

void drawHeader(std::string_view title) {
    text(kBlack, title, 300, 702);
    line(kOlive, 1, 697, 1116, 697);
}

void drawNavigation(bool rehear) { drawNavigationBox(kNavigation, rehear); }

void drawAnswerFrame(int32_t kind, int32_t button) {
    if (button < kFirstNoteButton || button > kLastNoteButton) return;
    const ButtonPlace p = noteButtonPlace(button);
    drawKeyFrame(kind, p.xLeft, p.yBottom);
}

bool selected(int32_t button) { return choices.noteSelected[static_cast<std::size_t>(button)] != 0; }

void drawNoteAnswerButtons() {
    drawWidget(resetCountsButton);
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b)
        drawAnswerKey(noteButtonWidget(b), selected(b),
                      noteButtonTextures[static_cast<std::size_t>(buttonNote(b) - 3)]);
    const auto& counts = countSet(choices.selection, songOptions.trainingsMode);
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        if (selected(b)) drawAnswerCounter(noteButtonWidget(b), counts[static_cast<std::size_t>(buttonNote(b) - 3)]);
    }
}

void drawNoteScoreBox() {
    drawScoreBox(answerPointSum(choices.selection, songOptions.trainingsMode), songOptions.trainingsMode, runner.exercisesToDo, 1115);
}

void drawAnswerPanel() {
    outline(kDarkRed, 520, 1116, 260, 630);
    text(kBlack, "Click the Note", 530, 654);
    text(kBlack, "you heard", 530, 636);
}

void drawAnswerTexts() {
    outline(kDarkRed, 215, 470, 312, 620);
    drawAnswerLegend(runner.answeredNote == runner.testNote, 245);
}

// The exercise voices on one note at x, highlighted or not, drawn.
void drawNoteVoices(int32_t note, int32_t x, bool highlighted) { drawVoiceNoteMarks(noteVoiceMarks(note, x, highlighted)); }

void drawStaff() {
    glDisable(GL_TEXTURE_2D);
    drawGrandStaffSegment(kStaffLeft, kStaffRight, 0);
    drawClefSprites();
    drawKeySignature();
}

void drawHiddenNote() {
    const HiddenMarker marker = questionMarker(runner.correctSounding);
    drawImageSet7Sprite(marker.picture, marker.left, marker.bottom, 50, 199, -9);
}

void drawCorrectFrames() {
    if (answerGiven() && runner.answeredNote != runner.testNote) drawAnswerFrame(0, runner.answeredButton);
    for (int32_t b : correctAnswerFrames(runner.testNote, runner.correctButton, choices.noteSelected))
        drawAnswerFrame(2, b);
}

void drawLoadingScreen(int32_t frame) {
    drawLoaderPage({.name = "Brondesil ",
                    .nameColour = kBlack,
                    .firstLine = "This introductory lesson contains many animations. Depending on your computers ",
                    .textColour = kBlack,
                    .soundsLine = false},
                   frame);
    drawNavigationBox(kLoaderNavigation, false);
    drawWidget(quitButton);
    drawProgressBar(frame / 29.0f);
}

void drawAnswerScreen(int32_t frame) {
    drawHeader(std::string("Identify Pitch: ") + session.lessonProgressName);
    outline(kDarkRed, 215, 470, 312, 620);
    drawStaff();
    drawHiddenNote();
    const double elapsed = frame * kFrameMs;
    drawElapsedTime(songOptions.ExerciseTimeLimit > 0 ? std::min(1.0, elapsed / songOptions.ExerciseTimeLimit) : 1.0);
    drawNoteScoreBox();
    drawAnswerPanel();
    drawNavigation(false);
    drawWidget(quitButton);
    drawNoteAnswerButtons();
}

void drawFeedbackScreen(int32_t frame) {
    drawHeader("Name the Pitch ");
    drawNavigation(false);
    drawAnswerTexts();
    drawStaff();
    if (frame <= 102) {
        if (answerGiven()) drawNoteVoices(runner.answeredNote, kAnswerNoteX, false);
        drawNoteScoreBox();
        drawAnswerPanel();
        drawNoteAnswerButtons();
        if (answerGiven()) drawAnswerFrame(0, runner.answeredButton);
        drawProgressBar((frame - 60) / 43.0f);
    } else {
        if (answerGiven()) drawNoteVoices(runner.answeredNote, kAnswerNoteX, runner.answerSounding);
        drawNoteScoreBox();
        drawAnswerPanel();
        drawNoteAnswerButtons();
        if (frame < 155) {
            if (answerGiven()) drawAnswerFrame(0, runner.answeredButton);
        } else {
            drawNoteVoices(runner.testNote, kCorrectNoteX, runner.correctSounding);
            drawCorrectFrames();
        }
    }
    drawWidget(quitButton);
}

void drawRehearScreen() {
    drawHeader("Rehear Answer ");
    drawNavigation(true);
    drawAnswerTexts();
    drawStaff();
    if (answerGiven()) drawNoteVoices(runner.answeredNote, kAnswerNoteX, runner.answerSounding);
    drawNoteVoices(runner.testNote, kCorrectNoteX, runner.correctSounding);
    drawNoteScoreBox();
    drawAnswerPanel();
    drawCorrectFrames();
    drawNoteAnswerButtons();
    outline({0.1f, 0.5f, 0.1f, 0.4f}, 615, 890, 127, 165);
    text(kBlack, "Rehear Answer:", 625, 170);
    drawWidget(yourAnswerButton);
    drawWidget(correctAnswerButton);
    drawWidget(pauseButton);
    if (pauseButton.value == 0) {
        text(kBlack, "To go to the next Exercise", 625, 215);
        text(kBlack, "Click Continue", 625, 195);
    }
    drawWidget(quitButton);
}

void drawNoteRecognition() {
    switch (drawn.state) {
        case preparation: drawLoadingScreen(drawn.frame); break;
        case getExerciseAnswer: drawAnswerScreen(drawn.frame); break;
        case exerciseFeedback: drawFeedbackScreen(drawn.frame); break;
        case letUserRehear: drawRehearScreen(); break;
        default: break;
    }
}

// ---- Keys ----

void noteRecognitionKeyboard(unsigned char key) {
    quitKeyboard(key, runner.lessonprogress, 15, unit, quitButton, kQuitAction);
}

void defineNoteButtons() {
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        Widget& w = noteButtonWidget(b);
        const ButtonPlace p = noteButtonPlace(b);
        defineWidget(0, w, WidgetKind::imageToggle, p.xLeft, p.xRight, p.yBottom, p.yTop, WidgetState::idle,
                     selected(b) ? 0 : 1, "", &quitButton);
        w.image0Width = w.image1Width = 128;
        w.image0Height = w.image1Height = 128;
    }
}

void setNoteButtonFaces(bool normal) {
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        const std::size_t face = static_cast<std::size_t>(buttonNote(b) - 3);
        const GLuint t = normal ? noteButtonTextures[face] : noteButtonLitTextures[face];
        Widget& w = noteButtonWidget(b);
        w.image0Texture = t;
        w.image1Texture = t;
    }
}

}  // namespace

// ---- Frame counter ----

Widget& noteButtonWidget(int32_t button) {
    const int32_t b = std::clamp(button, kFirstNoteButton, kLastNoteButton);
    return noteAnswerButtons[static_cast<std::size_t>(b - kFirstNoteButton)];
}

void setUpNoteVoices(int32_t note) {
    // No female samples: the flute sings for her.
    if (songOptions.assistanceVoice == 4) exerciseVoices[1].instrument = fluteInstrument;
    setUpOneNoteVoices(note);  // under the marker of the hidden note
}

void enterExerciseStage() {
    const int32_t stage = runner.noteRecognitionStage;
    // The first question is entered as a next one: there is no step 1 here.
    if (stage == 1) stopProgram(stage, kStopStep);
    enterStepOrStop(runner, stage, runner.testNotePrepared);
}

void leaveNoteRecognition() {
    stopAccompaniment(kStopLeaveSource);
    freeNoteButtonImages();
}

void runNoteRecognitionFrame() {
    runStateStep(runner, drawn, actionFrame,
                 {.unit = &unit, .answerTitle = "Choose the Note",
                  .steps = {preparationFrame, waitInitialisationFrame, answerFrame, feedbackFrame, rehearFrame,
                            statisticsFrame},
                  .statisticsState = statistics, .progressName = progressName, .lastNamedState = 15,
                  .numberBeforeUnknown = true});
}

void runNoteRecognitionAction(int32_t action) {
    actionFrame = true;
    if (dropEarlyAction(runner, unit)) return;
    Widget* acted = nullptr;
    if (action == kQuitAction) {
        acted = &quitButton;
        quitButton.value = quitButton.value == 1 ? 0 : 1;
        quitToState(runner, statistics, AL_SAMPLE_OFFSET);
    } else if (action == kYourAnswerAction || action == kCorrectAnswerAction) {
        const bool yours = action == kYourAnswerAction;
        acted = yours ? &yourAnswerButton : &correctAnswerButton;
        acted->value = acted->value == 1 ? 0 : 1;
        if (yours) {
            setUpNoteVoices(runner.answeredNote);
            if (answerGiven()) soundVoiceOne(true);
        } else {
            setUpNoteVoices(runner.testNote);
            soundVoiceOne(false);
        }
        setPauseValue(0);
        moveFocus(&pauseButton);
    } else if (action == kPauseAction) {
        acted = &pauseButton;
        switchPause(runner, pauseButton, pauseEntry, pauseHelp);
    } else if (action == kResetCountsAction) {
        acted = &resetCountsButton;
        resetCountsButton.value = resetCountsButton.value == 1 ? 0 : 1;
        resetAnswerCounts(choices.selection, songOptions.trainingsMode);
    } else if (const int32_t button = buttonOfAction(action); button != 0) {
        acted = &noteButtonWidget(button);
        acted->value = acted->value == 1 ? 0 : 1;
        // A release that reaches its frame after the time ran out no longer answers.
        if (runner.lessonprogress == getExerciseAnswer) {
            runner.answeredNote = buttonNote(button);
            runner.answeredButton = button;
        }
    }
    if (acted) acted->state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

HiddenMarker questionMarker(bool correctSounding) {
    clearVoiceHighlights();
    if (correctSounding) highlightVoice(1);
    return hiddenChordMarker(kHiddenNoteX);
}

std::vector<VoiceNoteMarks> noteVoiceMarks(int32_t note, int32_t x, bool highlighted) {
    setUpNoteVoices(note);
    if (highlighted) highlightAllVoices();
    else clearVoiceHighlights();
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = x;
    std::vector<VoiceNoteMarks> marks = composeVoiceNotes({});
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = kHiddenNoteX;
    return marks;
}

void takeChoices(const NoteSelectionRecord& selection, const std::array<uint8_t, 55>& noteSelected,
                 uint8_t rehearButtons) {
    choices.selection = selection;
    choices.noteSelected = noteSelected;
    choices.rehearButtons = rehearButtons != 0 ? 1 : 0;
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) noteButtonWidget(b).value = selected(b) ? 0 : 1;
}

void setUpNoteRecognition() {
    runner = {};
    runner.noteRecognitionStage = 1;
    runner.lessonprogress = preparation;
    for (int32_t step = 0; !loadNoteButtonImages(step); ++step) {
    }

    beginWidgetSetUp(unit);
    defineWidget(0, quitButton, WidgetKind::button, 810, 859, 28, 46, WidgetState::idle, 1, "Quit", nullptr);
    defineWidget(0, resetCountsButton, WidgetKind::button, 970, 1095, 640, 658, WidgetState::idle, 1, "Reset Counts",
                 &quitButton);
    defineWidget(0, yourAnswerButton, WidgetKind::button, 625, 740, 137, 155, WidgetState::idle, 1, "Your Answer",
                 &quitButton);
    defineWidget(0, correctAnswerButton, WidgetKind::button, 745, 880, 137, 155, WidgetState::idle, 1,
                 "Correct Answer", &quitButton);
    defineWidget(0, pauseButton, WidgetKind::button, 810, 900, 53, 71, WidgetState::idle, 1, "Pause", nullptr);
    defineNoteButtons();
    setNoteButtonFaces(true);
    session.lessonTextFont = kFont9By15;

    // Hit-test order: Reset Counts, the note buttons (C2..C6, then the second
    // buttons), the rehear buttons, Quit; each only in the states that offer it.
    unit.widgets.clear();
    unit.widgets.reserve(kNoteButtonCount + 5);
    unit.widgets.emplace_back(&resetCountsButton, kResetCountsAction, "set all counts to 0", "", Live::answerOrRehear);
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        const std::string held = noteButtonHelp(b, true);
        unit.widgets.emplace_back(&noteButtonWidget(b), buttonAction(b), held.substr(kReleaseHelpPrefix.size()), "",
                                  Live::answer);
    }
    unit.widgets.emplace_back(&yourAnswerButton, kYourAnswerAction, "hear your answer", "", Live::rehear);
    unit.widgets.emplace_back(&correctAnswerButton, kCorrectAnswerAction, "hear the correct answer", "",
                              Live::rehear);
    unit.widgets.emplace_back(&pauseButton, kPauseAction, "", "", Live::rehear);
    pauseEntry = &unit.widgets.back();
    unit.widgets.emplace_back(&quitButton, kQuitAction, "return to the lessons choice menu", "", Live::quit);
    leaveDrawingToPages(unit);
    setPauseValue(1);

    unit.hooks = {};
    unit.hooks.runAction = runNoteRecognitionAction;
    unit.hooks.acceptsInput = Live::quit;
    unit.hooks.keyboard = noteRecognitionKeyboard;
    unit.hooks.specialKey = [](int) {};
    unit.hooks.frameWork = runNoteRecognitionFrame;
    unit.hooks.drawContent = drawNoteRecognition;
    startMessageArea(unit);
    drawn = {};
    actionFrame = false;
}

}  // namespace vm::pitch_identification
