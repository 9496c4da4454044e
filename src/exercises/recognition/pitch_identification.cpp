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

constexpr int32_t kAnswerLimitFrame = 1120;
constexpr int32_t kRehearFrames = 100;
constexpr int32_t kFirstSelectionCategoryLesson = 2;  // category = lesson - 2

// The unit's sound table: only entry 1 is used, for the answer sound.
std::array<ALuint, 3> narrationBuffers{};
bool narrationBuffersMade = false;

// The state and frame the current frame began with, which its drawing shows.
struct DrawnFrame {
    int32_t state = preparation;
    int32_t frame = 0;
};
DrawnFrame drawn;
bool actionFrame = false;  // the frame ran an action instead of its state's step

ALuint source(int32_t index) { return soundSources[static_cast<std::size_t>(index)]; }

void clearAlError() { (void)alGetError(); }
void stopOnAlError(int32_t stop) {
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stop);
}

void restartFrameGrid() {
    frameCount = 0;
    frameGridStart = callGlutGet(kGlutElapsedTime);
}

bool answerGiven() { return runner.answeredNote != kNoAnswer; }

// ---- Which widgets the mouse reaches, by state ----
bool inAnswerState() { return runner.lessonprogress == getExerciseAnswer; }
bool inRehearState() { return runner.lessonprogress == letUserRehear; }
bool resetCountsLive() { return inAnswerState() || inRehearState(); }
bool quitLive() {
    const int32_t s = runner.lessonprogress;
    return s == preparation || s == getExerciseAnswer || s == exerciseFeedback || s == letUserRehear;
}
bool neverDrawnByTemplate() { return false; }

WidgetEntry* pauseEntry = nullptr;

void setPauseValue(int32_t value) {
    pauseButton.value = value;
    pauseButton.caption = value == 0 ? "Continue" : "Pause";
    if (pauseEntry) {
        // The template puts "Release Button to " and "Click to " before these.
        const std::string held = pauseHelp(value, true);
        const std::string hovered = pauseHelp(value, false);
        pauseEntry->purpose = held.substr(kReleaseHelpPrefix.size());
        pauseEntry->clickPurpose = hovered.substr(kClickHelpPrefix.size());
    }
}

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

void tickSequencer() {
    if (voiceSequencer.sequencerState == 0) {
        runner.answerSounding = false;
        runner.correctSounding = false;
    }
    advanceShakeOffset(shakePhase);
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

void takeExercisePart(int32_t index) {
    const std::size_t i = static_cast<std::size_t>(std::clamp<int32_t>(index, 0, kPartCapacity));
    runner.currentPartIndex = index;
    currentPartFirst = exerciseParts[i].firstNote;
    currentPartLast = exerciseParts[i].lastNote;
    currentPartShape = exerciseParts[i].shape;
    runner.partExercisesLeft = currentPartLast - currentPartFirst + 1;
}

void nextExerciseOrStatistics() {
    if (runner.exercisesToDo > 0) {
        runner.testNotePrepared = false;
        runner.noteRecognitionStage = 2;
        enterExerciseStage();
    } else {
        setFrameCounter(0);
        runner.lessonprogress = statistics;
    }
}

// ---- The states ----

void preparationFrame() {
    setUpFourVoiceChord(27);
    switch (runner.frameCounter) {
        case 0:
            songPlayers.melodySourceSample = 0;
            songPlayers.chordSourceSample = 0;
            restartFrameGrid();
            songClock.takeBlockIndex = 0;
            helpLine.clear();
            inputPrompt.clear();
            setAlertText("", "Please wait - loading animation images", "");
            clearAlError();
            stopSource(source(kAccompanimentSource));
            stopOnAlError(kStopPrepareSource);
            break;
        case 3:
            setFrameCounter(20);
            break;
        case 20: {
            clearAlError();
            if (narrationBuffersMade) {
                // A new series loads the answer sound again into fresh buffers.
                stopSource(source(kNarrationSource));
                alSourcei(source(kNarrationSource), AL_BUFFER, 0);
                alDeleteBuffers(3, narrationBuffers.data());
            }
            alGenBuffers(3, narrationBuffers.data());
            stopOnAlError(kStopNarrationBuffers);
            narrationBuffersMade = true;
            loadOggSound("Sounds/TuvkoDingDong.ogg", narrationBuffers[1]);
            setAlertText("", "Please wait - loading animation images", "Please wait - loading animation sounds");
            break;
        }
        case 22:
            restartFrameGrid();
            runner.exercisesToDo = kSeriesLength;
            runner.seriesMisses = 0;
            runner.seriesHits = 0;
            takeExercisePart(0);
            clearAlError();
            stopSource(source(kAccompanimentSource));
            stopOnAlError(kStopStartSource);
            clearAlertLines();
            runner.lessonprogress = waitInitialisation;
            moveFocus(&quitButton);
            break;
        default:
            break;
    }
    advanceFrameCounter();
}

void waitInitialisationFrame() {
    if (nextTimerInterval < 20) return;
    if (!trainingsMode) {
        tempo = 60;
        beatDurationMs = 60.0 / tempo * 1000.0;
        halfBeatMs = beatDurationMs / 2.0;
        markerSpeed = 30.0 / halfBeatMs * (meterDenominator / 4.0);
        pixelsPerMs = static_cast<float>(2100.0 / beatDurationMs * 0.034 * exerciseValue);
        if (pixelsPerMs > 0) viewTimeSpan = static_cast<int32_t>(std::nearbyint(1280.0 / pixelsPerMs));
        rescaleSongTempo();
        ExerciseTimeLimit = static_cast<int32_t>(std::nearbyint(4.0 * beatDurationMs + 1000.0));
    }
    runner.previousTestNote = 51;
    songTimeMs = 0;
    songClock.pageStartTime = 0;
    songClock.displayOriginTime = 0;
    melodyCursor = 0;
    chordCursor = 0;
    clickPathCursor = 0;
    songClock.songStartTime = 0;
    songClock.resumeSampleOffset = 0;
    eventTimingActive = false;
    runner.noteRecognitionStage = 2;
    enterExerciseStage();
}

void prepareQuestion() {
    setUpFourVoiceChord(27);
    PickedNote picked = pickRandomNote(choices.selection, trainingsMode, randomBelow);
    for (int32_t i = 0; i < 4 && picked.note == runner.previousTestNote; ++i)
        picked = pickRandomNote(choices.selection, trainingsMode, randomBelow);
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
    const auto hold = static_cast<int32_t>(std::nearbyint(4.0 * beatDurationMs / kFrameMs));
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
    if (answerGiven() || runner.frameCounter * kFrameMs > ExerciseTimeLimit) {
        runner.noteRecognitionStage = 3;
        enterExerciseStage();
    } else if (runner.frameCounter > kAnswerLimitFrame) {
        setFrameCounter(1);
    }
    advanceFrameCounter();
}

void feedbackFrame() {
    const int32_t frame = runner.frameCounter;
    if (frame == 60) {
        stopSource(source(kNarrationSource));
        stopSource(source(kAccompanimentSource));
        stopAllVoices();
        playBuffer(source(kNarrationSource), answerGiven() ? narrationBuffers[1] : soundTable[kSineDownSound]);
        if (answerGiven()) setUpNoteVoices(runner.answeredNote);
    } else if (frame == 62) {
        restartFrameGrid();
        setFrameCounter(103);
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
        updateAnswerCounts(choices.selection, trainingsMode, runner.testNote, runner.answeredNote);
        writeNoteSelectionRecord(currentUserNumber, currentLesson - kFirstSelectionCategoryLesson, choices.selection);
        setUpNoteVoices(runner.testNote);
        soundVoiceOne(false);
    } else if (frame == 244) {
        --runner.exercisesToDo;
        if (--runner.partExercisesLeft <= 0) takeExercisePart(runner.currentPartIndex + 1);
        runner.answerSounding = false;
        runner.correctSounding = false;
        setFrameCounter(0);
        runner.lessonprogress = letUserRehear;
        if (!choices.rehearButtons) {
            if (alertIsUp()) runner.frameCounter = kRehearFrames;
            else nextExerciseOrStatistics();
        }
    }
    tickSequencer();
    advanceFrameCounter();
}

void rehearFrame() {
    tickSequencer();
    if (voiceSequencer.sequencerCountdown == 0) clearVoiceHighlights();
    if (runner.frameCounter >= kRehearFrames) {
        if (alertIsUp()) runner.frameCounter = kRehearFrames;
        else nextExerciseOrStatistics();
    }
    if (pauseButton.value == 1) advanceFrameCounter();
}

void statisticsFrame() {
    if (runner.frameCounter == 0) {
        stopAllVoices();
        sumAnswerPoints();
        if (recordTimelineResult(currentUserNumber, trainingsMode, currentLesson - kFirstSelectionCategoryLesson,
                                 runner.seriesMisses, runner.seriesHits)) {
            inputPrompt.clear();
            setAlertText("Congratulations this is your 100th Training day! We would highly appreciate if you export",
                         "the Timeline Statistics and mail it to us as an attachment",
                         "so that the statistics can help our study of how ears learn - see our web page");
            alertKind = 0;
        }
        restartFrameGrid();
    }
    dropFocus();
    runner.lessonprogress = preparation;
    leaveNoteRecognition();
    unit.screenPhase = 0;
    currentScreen = scoreOverviewScreen;
}

// ---- Drawing ----

void colour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void colour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }
constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kOlive{0.5f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kMagentaRule{1, 0, 1, 0.4f};
constexpr Rgba kDarkRed{0.8f, 0, 0, 0.4f};
constexpr Rgba kTeal{0, 0.6f, 0.6f, 0.4f};
constexpr Rgba kBarBack{0.5f, 0, 0.3f, 0.9f};
constexpr Rgba kBarFront{1, 0, 0.3f, 0.9f};
constexpr Rgba kAnswerGreen{0, 0.533f, 0, 0.8f};
constexpr Rgba kAnswerRed{1, 0, 0, 0.4f};
constexpr float kDepth = kDepthBehindWidgets;

void line(const Rgba& c, float x1, float y1, float x2, float y2) {
    colour(c);
    glBegin(GL_LINES);
    glVertex3f(x1, y1, kDepth);
    glVertex3f(x2, y2, kDepth);
    glEnd();
}

void outline(const Rgba& c, float x1, float x2, float y1, float y2) {
    colour(c);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x1, y1, kDepth);
    glVertex3f(x2, y1, kDepth);
    glVertex3f(x2, y2, kDepth);
    glVertex3f(x1, y2, kDepth);
    glEnd();
}

void quad(const Rgba& c, float x1, float x2, float y1, float y2, float z = kDepth) {
    colour(c);
    glBegin(GL_QUADS);
    glVertex3f(x1, y1, z);
    glVertex3f(x2, y1, z);
    glVertex3f(x2, y2, z);
    glVertex3f(x1, y2, z);
    glEnd();
}

void text(const Rgba& c, std::string_view s, float x, float y) {
    colour(c);
    drawTextAt(lessonTextFont, s, x, y);
}

void drawHeader(std::string_view title) {
    text(kBlack, title, 300, 702);
    line(kOlive, 1, 697, 1116, 697);
}

void drawNavigation(bool rehear) {
    text(kBlack, "Navigation:", 620, 81);
    outline(kBlack, 615, 1116, 22, 74);
    if (rehear) {
        text(kBlack, "Pause/Continue ..... ", 620, 50);
        text(kBlack, "Quit Exercise ... ", 620, 28);
    } else {
        text(kBlack, "Quit Exercise ....... ", 620, 32);
    }
    line(kMagentaRule, 1, 120, 1116, 120);
}

void drawUnselectedNoteButton(const Widget& w, int32_t button) {
    const GLuint face = noteButtonTextures[static_cast<std::size_t>(buttonNote(button) - 3)];
    glColor4f(1, 0, 0, 0.6f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glBindTexture(GL_TEXTURE_2D, face);
    const float x = static_cast<float>(w.xLeft);
    const float y = static_cast<float>(w.yBottom);
    const float z = kDepthWidgetFill;
    texturedQuad(x, y, 128, 128, z);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawAnswerFrame(int32_t kind, int32_t button) {
    if (button < kFirstNoteButton || button > kLastNoteButton) return;
    const ButtonPlace p = noteButtonPlace(button);
    if (kind == 0) colour(0.8f, 0.8f, 0, 1);
    else if (kind == 1) colour(1, 0, 0, 1);
    else colour(0, 1, 0, 1);
    glLineWidth(3);
    const float x = static_cast<float>(p.xLeft);
    const float y = static_cast<float>(p.yBottom);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x - 1, y - 1, kDepthOnTop);
    glVertex3f(x + 37, y - 1, kDepthOnTop);
    glVertex3f(x + 37, y + 81, kDepthOnTop);
    glVertex3f(x - 1, y + 81, kDepthOnTop);
    glEnd();
    glLineWidth(1);
}

bool selected(int32_t button) { return choices.noteSelected[static_cast<std::size_t>(button)] != 0; }

void drawNoteAnswerButtons() {
    drawWidget(resetCountsButton);
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        if (selected(b)) drawWidget(noteButtonWidget(b));
        else drawUnselectedNoteButton(noteButtonWidget(b), b);
    }
    const auto& counts = trainingsMode ? choices.selection.trainingCounts : choices.selection.counts;
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        if (selected(b)) drawAnswerCounter(noteButtonWidget(b), counts[static_cast<std::size_t>(buttonNote(b) - 3)]);
    }
}

void drawScoreBox() {
    const int32_t sum = answerPointSum(choices.selection, trainingsMode);
    outline(kTeal, 870, 1115, 633, 688);
    text(kTeal, "Total Points", 880, 673);
    const ScoreText points = scorePointsText(sum, trainingsMode);
    colour(points.red ? kAnswerRed : kTeal);
    drawLargeTextAt(points.text, static_cast<float>(points.x), 643);
    outline(kTeal, 715, 865, 633, 688);
    text(kTeal, "Exercises To Do", 725, 673);
    colour(kTeal);
    drawLargeTextAt(std::to_string(runner.exercisesToDo), 785, 643);
}

void drawAnswerPanel() {
    outline(kDarkRed, 520, 1116, 260, 630);
    text(kBlack, "Click the Note", 530, 654);
    text(kBlack, "you heard", 530, 636);
}

void drawAnswerTexts() {
    outline(kDarkRed, 215, 470, 312, 620);
    const Rgba& yours = runner.answeredNote == runner.testNote ? kAnswerGreen : kAnswerRed;
    text(yours, "Your", 245, 650);
    text(yours, "Answer", 245, 630);
    text(kAnswerGreen, "Correct", 375, 650);
    text(kAnswerGreen, "Answer", 375, 630);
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
    drawCornerAnimation(frame < 20 ? frame / 5 : frame);
    text(kBlack, "Brondesil ", 130, 680);
    line(kOlive, 25, 675, 1105, 675);
    quad({1, 1, 1, 0.5f}, 100, 940, 230, 650);
    text(kBlack, "This introductory lesson contains many animations. Depending on your computers ", 130, 620);
    text(kBlack, "performance this may take a while to load. Please be patient.", 130, 600);
    text(kBlack, "loading animation images ...", 130, 560);
    text(kBlack, "Navigation:", 620, 81);
    outline(kBlack, 615, 1067, 22, 74);
    text(kBlack, "Quit Exercise ....... ", 620, 32);
    line(kMagentaRule, 1, 120, 1065, 120);
    drawWidget(quitButton);
    quad(kBarBack, 615, 865, 100, 120);
    quad(kBarFront, 615, 615 + frame / 29.0f * 250, 100, 120, kDepth + 0.5f);
}

void drawAnswerScreen(int32_t frame) {
    drawHeader(std::string("Identify Pitch: ") + lessonProgressName);
    outline(kDarkRed, 215, 470, 312, 620);
    drawStaff();
    drawHiddenNote();
    text(kBarBack, "Elapsed Time:", 90, 263);
    quad(kBarBack, 215, 470, 259, 279);
    const double elapsed = frame * kFrameMs;
    const double share = ExerciseTimeLimit > 0 ? std::min(1.0, elapsed / ExerciseTimeLimit) : 1.0;
    quad(kBarFront, 215, static_cast<float>(215 + 255 * share), 259, 279, kDepth + 0.5f);
    drawScoreBox();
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
        drawScoreBox();
        drawAnswerPanel();
        drawNoteAnswerButtons();
        if (answerGiven()) drawAnswerFrame(0, runner.answeredButton);
        quad(kBarBack, 615, 865, 100, 120);
        quad(kBarFront, 615, 615 + (frame - 60) / 43.0f * 250, 100, 120, kDepth + 0.5f);
    } else {
        if (answerGiven()) drawNoteVoices(runner.answeredNote, kAnswerNoteX, runner.answerSounding);
        drawScoreBox();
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
    drawScoreBox();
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

// The message area of the state drawn.
void chooseMessageArea() {
    switch (drawn.state) {
        case preparation: unit.pictureIndex = 1; unit.title = "Please wait: Initializing"; break;
        case getExerciseAnswer: unit.pictureIndex = 4; unit.title = "Choose the Note"; break;
        case exerciseFeedback: unit.pictureIndex = 3; unit.title = "See the answer"; break;
        case letUserRehear: unit.pictureIndex = 1; unit.title = "Rehear Answer"; break;
        default: break;
    }
}

// ---- Keys ----

void noteRecognitionKeyboard(unsigned char key) {
    if (runner.lessonprogress < 2 || runner.lessonprogress > 15 || activeInputField != 0) return;
    if (key == kReturnKey && focusedWidget == &quitButton) {
        unit.pendingAction = kQuitAction;
        return;
    }
    setAlertText("Click \"Quit\" to return", "to the lessons choice menu", "");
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

void setFrameCounter(int32_t n) {
    runner.frameCounter = n;
    runner.frameHold = true;
}

void advanceFrameCounter() {
    if (runner.frameHold) runner.frameHold = false;
    else ++runner.frameCounter;
}

std::string_view progressName(int32_t state) {
    static constexpr std::array<std::string_view, 16> kNames{
        "preparation",      "waitInitialisation", "Welcome",          "GetExerciseAnswer",
        "ExerciseFeedback", "letUserRehear",      "BarCountOff",      "animation1",
        "DemoExercisePart1", "ExercisePart1",     "DemoExercisePart2", "DemoExercisePart3",
        "statistics",       "",                   "",                 "finish"};
    if (state < 0 || state > 15) return "";
    return kNames[static_cast<std::size_t>(state)];
}

Widget& noteButtonWidget(int32_t button) {
    const int32_t b = std::clamp(button, kFirstNoteButton, kLastNoteButton);
    return noteAnswerButtons[static_cast<std::size_t>(b - kFirstNoteButton)];
}

void setUpNoteVoices(int32_t note) {
    for (int32_t v = 1; v <= kVoiceCount; ++v) {
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(v)];
        voice.note = note;
        voice.voiceNumber = v;
        voice.x = kHiddenNoteX;
        voice.step = noteNumberToStep(note);
        voice.gain = 100;
        voice.size = 100;
        voice.sourcePosition = {0.0f, 1.5f, 1.0f};
        char mark = ' ';
        voice.y = spellStepForKey(voice.step, 0, mark) + 270;
        voice.toneFrequency = 0;
        voice.active = v == 1;
    }
    ExerciseVoice& first = exerciseVoices[1];
    switch (assistanceVoice) {
        case 0: first.instrument = noInstrument; break;
        case 1: first.instrument = fluteInstrument; break;
        case 2: first.instrument = solfegeInstrument; break;
        case 3: first.instrument = sinusInstrument; break;
        case 4: first.instrument = fluteInstrument; break;  // no female samples: the flute sings for her
        default: break;
    }
    soundingVoices[1] = first;
}

void enterExerciseStage() {
    stopSource(source(kNarrationSource));
    stopSource(source(kClickSource));
    if (runner.noteRecognitionStage == 2) {
        stopSource(source(kAccompanimentSource));
        runner.testNotePrepared = false;
        setFrameCounter(0);
        runner.lessonprogress = getExerciseAnswer;
    } else if (runner.noteRecognitionStage == 3) {
        stopSource(source(kAccompanimentSource));
        restartFrameGrid();
        setFrameCounter(60);
        runner.lessonprogress = exerciseFeedback;
    } else {
        stopProgram(runner.noteRecognitionStage, kStopStage);
    }
}

void leaveNoteRecognition() {
    clearAlError();
    stopSource(source(kAccompanimentSource));
    stopOnAlError(kStopLeaveSource);
    freeNoteButtonImages();
}

void runNoteRecognitionFrame() {
    drawn = {runner.lessonprogress, runner.frameCounter};
    chooseMessageArea();
    if (actionFrame) {
        // The frame that ran an action does not step the state machine.
        actionFrame = false;
        return;
    }
    const int32_t state = runner.lessonprogress;
    if (state == 13 || state == 14) {
        lessonProgressName = std::to_string(state) + "unknown lessonprogress";
        stopProgram(0, kStopUnknownState);
    }
    lessonProgressName = std::string(progressName(state));
    switch (state) {
        case preparation: preparationFrame(); break;
        case waitInitialisation: waitInitialisationFrame(); break;
        case getExerciseAnswer: answerFrame(); break;
        case exerciseFeedback: feedbackFrame(); break;
        case letUserRehear: rehearFrame(); break;
        case statistics: statisticsFrame(); break;
        default: stopProgram(0, kStopUnusedState); break;
    }
}

void runNoteRecognitionAction(int32_t action) {
    actionFrame = true;
    if (runner.lessonprogress == preparation && runner.frameCounter == 0) {
        // An action this early would hold the loading for good; it is dropped.
        unit.pendingAction = 0;
        unit.deferredAction = 0;
        return;
    }
    Widget* acted = nullptr;
    if (action == kQuitAction) {
        acted = &quitButton;
        quitButton.value = quitButton.value == 1 ? 0 : 1;
        stopSource(source(kNarrationSource));
        clearAlError();
        stopSource(source(kAccompanimentSource));
        stopOnAlError(kStopQuitStop);
        alSourcei(source(kAccompanimentSource), AL_SAMPLE_OFFSET, 0);
        stopOnAlError(kStopQuitOffset);
        dropFocus();
        setFrameCounter(0);
        runner.lessonprogress = statistics;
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
        if (pauseButton.value == 0) {
            setPauseValue(1);
            runner.frameCounter = kRehearFrames - 1;
        } else {
            setPauseValue(0);
        }
    } else if (action == kResetCountsAction) {
        acted = &resetCountsButton;
        resetCountsButton.value = resetCountsButton.value == 1 ? 0 : 1;
        resetAnswerCounts(choices.selection, trainingsMode);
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
    inputPrompt.clear();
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
    lessonTextFont = kFont9By15;

    // Hit-test order: Reset Counts, the note buttons (C2..C6, then the second
    // buttons), the rehear buttons, Quit; each only in the states that offer it.
    unit.widgets.clear();
    unit.widgets.reserve(kNoteButtonCount + 5);
    unit.widgets.emplace_back(&resetCountsButton, kResetCountsAction, "set all counts to 0", "", resetCountsLive);
    for (int32_t b = kFirstNoteButton; b <= kLastNoteButton; ++b) {
        const std::string held = noteButtonHelp(b, true);
        unit.widgets.emplace_back(&noteButtonWidget(b), buttonAction(b), held.substr(kReleaseHelpPrefix.size()), "",
                                  inAnswerState);
    }
    unit.widgets.emplace_back(&yourAnswerButton, kYourAnswerAction, "hear your answer", "", inRehearState);
    unit.widgets.emplace_back(&correctAnswerButton, kCorrectAnswerAction, "hear the correct answer", "",
                              inRehearState);
    unit.widgets.emplace_back(&pauseButton, kPauseAction, "", "", inRehearState);
    pauseEntry = &unit.widgets.back();
    unit.widgets.emplace_back(&quitButton, kQuitAction, "return to the lessons choice menu", "", quitLive);
    for (WidgetEntry& entry : unit.widgets) entry.drawn = neverDrawnByTemplate;
    setPauseValue(1);

    unit.hooks = {};
    unit.hooks.runAction = runNoteRecognitionAction;
    unit.hooks.acceptsInput = [] { return quitLive(); };
    unit.hooks.keyboard = noteRecognitionKeyboard;
    unit.hooks.specialKey = [](int) {};
    unit.hooks.frameWork = runNoteRecognitionFrame;
    unit.hooks.drawContent = drawNoteRecognition;
    unit.messageArea = MessageAreaVariant::lesson;
    unit.pictureIndex = 1;
    unit.title = "Please wait: Initializing";
    unit.defaultHint = "Click \"Quit\" to return to the lessons choice menu";
    unit.keyHint = {"Click \"Quit\" to return", "to the lessons choice menu", ""};
    drawn = {};
    actionFrame = false;
}

}  // namespace vm::pitch_identification
