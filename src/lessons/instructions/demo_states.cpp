/*
 * Runs the singing demonstration frame by frame: a relax page, a count-off, the take, listening
 * parts, and the card's move that ends in the feedback state. The frame functions keep their
 * progress in demos.singDemo, move the shared song clock and pass a DemoPicture through show();
 * drawSingDemoFrameOnScreen paints such a picture. Frames flagged as event frames only feed clicks
 * or voices, while the others handle one audio block. With referenceNoteMode 0 a single take runs
 * through the parts; otherwise listening and singing take turns, and flags in demos.singDemo tell
 * takeStartFrame whether to resume.
 */
#include "lessons/instructions/demo_states.h"

#include <GL/gl.h>

#include <algorithm>

#include "audio_input/block_analysis.h"
#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "exercises/singing/take_playback.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/page_chrome.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/ball_trail.h"
#include "song/render/song_screens.h"
#include "song/render/teacher_figures.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm::instructions {


namespace {

constexpr double kBlockMs = kRoundedBlockPeriodMs;
// A take frame that has used this many milliseconds since its start gives up the full picture for
// the short late-frame text.
constexpr int32_t kSlowFrameMs = 47;
constexpr int32_t kCountOffPause = 200;
constexpr int32_t kSettledFrameMs = 20;
constexpr int32_t kRelaxMinSteps = 50;
constexpr int32_t kCardMoveLastStep = 241;
constexpr std::string_view kRelaxText = "Relax";
constexpr std::string_view kCountOffText = "Synchronize with beat,imagine note";
constexpr std::string_view kSingText = "Sing 1 note";
constexpr std::string_view kMoveText = "Move Cards ";
constexpr std::string_view kListenText = "Listen 1 note";
// The lesson's stop numbers: the listening part's stops count from here.


void show(const DemoPicture& picture) {
    outputs.drawSingDemoFrame(picture);
    // A late frame counts as not drawn although its text was sent out. The frame functions clear
    // frameDrawn first, so it stays false when they return without a picture, as event frames do.
    demos.frameDrawn = picture.screen != DemoScreen::slowFrame;
}

// The demonstration moves to another of its states within its topic: the
// state's first frame starts it afresh.
void enterDemoState(int32_t state) {
    enterState(lesson, state, -1);
    lesson.shell.pageStarted = false;
}

// Copies the part's range into the currentPart globals, which takeFrame reads to find where the
// part ends. The index is not checked, so callers must stay within exerciseParts; changing
// demoPartIndex alone leaves the globals on the old part.
void followPart(int32_t index) {
    demos.singDemo.demoPartIndex = index;
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(index)];
    currentPartFirst = part.firstNote;
    currentPartLast = part.lastNote;
    currentPartCount = part.repeatCount;
    currentPartRandomNote = part.randomNote;
}

void sizePageTurn() {
    songClock.pageTurn.pageSpanMs = roundToInt32(700.0 / songTiming.pixelsPerMs);
    songClock.pageTurn.turnTimeMs = roundToInt32(songClock.pageTurn.pageSpanMs / 5.0);
}

bool inTrainings() { return songOptions.trainingsMode != 0; }

}  // namespace

bool demoFrameShown() { return demos.frameDrawn; }

// ---- The relax page ----

void relaxFrame() {
    // stateStep grows while it is 50 or less or while the timer interval is under 20 ms. Starting
    // from 0, the page therefore takes 51 steps before it can report relaxed, and longer if the
    // pace has not settled. A later short interval takes relaxed back to false.
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    show({.screen = DemoScreen::plain,
          .sprite = relaxSpriteKind(d.stateStep),
          .arrowX = relaxArrowX(d.stateStep),
          .messagePicture = 1,
          .message = kRelaxText});
    // The count-off needs frames paced a block apart: the page waits for them.
    if (frameClock.nextTimerInterval < kSettledFrameMs || d.stateStep <= kRelaxMinSteps) {
        d.stateStep += 1;
        d.relaxed = false;
    } else {
        d.relaxed = true;
    }
}

int32_t relaxMoveOn() { return demos.singDemo.relaxed ? prepareBarCountOff : 0; }

// ---- The count-off ----

void countOffSetUpFrame() {
    demos.frameDrawn = false;
    // countOffFrame puts this position back when the count ends, so whatever the clicks do to the
    // song position in between does not carry into the demonstration.
    demos.singDemo.songStateSnapshot = singing::currentSongPosition();
    songClock.songStartTime = 0;
    for (int32_t e : {pitchHitPoints, onBeatPoints, noteOkPoints, loudnessPoints})
        exercisePoints[static_cast<std::size_t>(e)] = 0;
    followPart(0);
    show({.screen = DemoScreen::plain, .messagePicture = 1, .message = kRelaxText});
    // The whole set-up repeats on each frame until more than 200 ms have passed since
    // countOffStart. A start at 1000 leaves on the first frame later than 1200.
    if (frameClock.frameStartTime > demos.singDemo.countOffStart + kCountOffPause) {
        demos.singDemo.countOffStart = frameClock.frameStartTime;
        demos.singDemo.countOffLength =
            demoCountOffLength(songTiming.beatDurationMs, pickupLength, meterNumerator, meterDenominator);
        // Block -1 means the sound has not started: countOffFrame steps it to 0 and starts the
        // clicks there, and event frames play none before that.
        demos.singDemo.countOffBlock = -1;
        enterDemoState(barCountOff);
    }
}

void countOffFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    if (frameClock.eventFrame) {
        if (d.countOffBlock >= 0) playMetronomeClicks(frameClock.audioClock, d.clickCursor);
        return;
    }
    // Event frames have returned above, so this counts audio blocks only. Block 0 starts the sound
    // and draws nothing; with a length of 40, blocks 1 to 40 each read a capture block and draw
    // the beat, and the 40th goes on to the hand-over below.
    d.countOffBlock += 1;
    if (d.countOffBlock == 0) {
        frameClock.nextClickTime = 0;
        d.countOffStart = frameClock.frameStartTime;
        singing_lesson::startCountOffSound(d.clickCursor);
        return;
    }
    readCaptureBlock();
    frameClock.consumedSampleCount += kBlockSamples;
    const int32_t phase = singing_lesson::countOffBeatPhase(frameClock.frameStartTime - d.countOffStart,
                                                            songTiming.beatDurationMs);
    show({.screen = DemoScreen::countOff, .beatPhase = phase, .messagePicture = 6, .message = kCountOffText});
    if (d.countOffBlock < d.countOffLength) return;
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    sizePageTurn();
    frameClock.eventTimingActive = true;
    frameClock.eventTimingBase = frameClock.audioClock;
    singing::restoreSongPosition(d.songStateSnapshot);
    if (d.clickCursor >= 0 && d.clickCursor <= ballPathCount)
        ballPath[static_cast<std::size_t>(d.clickCursor)].playedAt = -1;
    // Without a reference note the singing comes first, and clearing singDemoStarted makes
    // takeStartFrame begin at the top. Otherwise the first part is heard before it is sung.
    if (songOptions.referenceNoteMode == 0) {
        d.singDemoStarted = false;
        enterDemoState(animation1);
    } else {
        d.listenDemoStarted = false;
        enterDemoState(demoExercisePart1);
    }
}

// ---- The take ----

void takeStartFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    // Both flags are needed. listenFrame sets singDemoResume after a heard part even if no take
    // has begun, and then the take must start from the top. A resumed take keeps its clock and
    // part and only restarts capture and voices.
    if (d.singDemoStarted && d.singDemoResume) {
        frameClock.eventTimingActive = false;
        d.singDemoResume = false;
        startCapture();
        singing_lesson::playSongVoices();
        return;
    }
    frameClock.eventTimingActive = false;
    d.singDemoStarted = true;
    d.singDemoResume = false;
    resetSongClock();
    followPart(0);
    // Writes into songClock, so it has to come after resetSongClock.
    sizePageTurn();
    singing_lesson::setTakeOptions();
    startCapture();
    singing_lesson::startTakeAtTheTop(d.take);
}

void takeFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    if (frameClock.eventFrame) {
        singing_lesson::playSongVoices();
        return;
    }
    if (!advanceSongClock(d.demoPartIndex)) {
        // cardMoveFrame closes the take only when it finds step 0, so the step is cleared on each
        // way into statistics.
        d.stateStep = 0;
        enterDemoState(statistics);
        return;
    }
    singing_lesson::takeJudgedBlock(d.take);
    updateBallPosition();
    const int32_t block = songClock.takeBlockIndex;
    // The block is already clocked and judged here, so a late frame loses only its picture, not
    // its score. At 46 ms the full screen is still drawn; at 47 it is not.
    if (callGlutGet(kGlutElapsedTime) - frameClock.frameStartTime < kSlowFrameMs) {
        const int32_t result = takeBlocks.blockPitchResult[static_cast<std::size_t>(std::max(block, 0))];
        const DemoArrow arrow =
            stepDemoArrow(block, result, takeBlocks.blockPitchResult[0], inTrainings(), tempo);
        show({.screen = DemoScreen::singing,
              .sprite = 1,
              .arrowX = arrow.x,
              .arrowY = arrow.y,
              .arrowPicture = arrow.picture,
              .arrowTrace = arrow.drawsTrace,
              .messagePicture = 7,
              .message = kSingText});
    } else {
        show({.screen = DemoScreen::slowFrame, .message = {}});
    }
    checkPageTurn();

    const SongNote& last = melodyNotes[static_cast<std::size_t>(std::clamp(currentPartLast, 0, melodyNoteCount))];
    const int32_t partEnd = last.startMs + last.lengthMs + songClock.songStartTime;
    // The time at which one more block will have been consumed. The part ends once that comes
    // within a block period of the last note's end: with a 20 ms block and an end at 5000, the
    // take goes on while next is below 4980.
    const int32_t next = samplesToMs(static_cast<int64_t>(frameClock.consumedSampleCount) + kBlockSamples);
    if (next < partEnd - kBlockMs) return;
    songClock.phraseStartBlock = block + 1;
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(d.demoPartIndex)];
    // In this mode the take moves straight to the next part without leaving the state. The other
    // mode leaves for the listening state, whose start calls followPart for the raised index.
    if (songOptions.referenceNoteMode == 0) {
        if (part.partKind == kLastPartKind) {
            d.stateStep = 0;
            enterDemoState(statistics);
        } else {
            followPart(d.demoPartIndex + 1);
            // followPart has already moved demoPartIndex, so this marks the part now beginning,
            // not the one just finished.
            exerciseParts[static_cast<std::size_t>(d.demoPartIndex)].passed = 1;
        }
        return;
    }
    d.listenDemoStarted = false;
    frameClock.eventTimingActive = true;
    frameClock.eventTimingBase = frameClock.audioClock;
    if (part.partKind == kLastPartKind) {
        d.stateStep = 0;
        enterDemoState(statistics);
    } else {
        d.demoPartIndex += 1;
        enterDemoState(demoExercisePart1);
    }
}

// ---- The listening part ----

void listenStartFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    d.listenDemoStarted = true;
    singing_lesson::beginListeningPart(d.listening, d.songStateSnapshot, d.take, d.demoPartIndex, kStopBase);
    followPart(d.demoPartIndex);
    exerciseParts[static_cast<std::size_t>(d.demoPartIndex)].passed = 1;
    singing_lesson::playListeningVoices();
}

void listenFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    if (frameClock.eventFrame) {
        singing_lesson::playListeningVoices();
        return;
    }
    // A false result ends the demonstration early; a part heard to its end leads back to the
    // singing instead.
    if (!singing_lesson::listenOneBlock(d.listening, kStopBase)) {
        d.stateStep = 0;
        enterDemoState(statistics);
        return;
    }
    show({.screen = DemoScreen::listening, .messagePicture = 5, .message = kListenText});
    checkPageTurn();
    if (!singing_lesson::listeningPartHeard(d.listening, d.songStateSnapshot, kStopBase)) return;
    // Tells takeStartFrame to carry on with a take already begun rather than reset the clock and
    // return to part 0.
    d.singDemoResume = true;
    enterDemoState(animation1);
}

// ---- The card's move ----

void cardMoveFrame() {
    demos.frameDrawn = false;
    SingDemo& d = demos.singDemo;
    if (d.stateStep == 0) {
        // If the take got past block 0, one last block is clocked and judged before the take is
        // finished, so the acceptance test below reads pitchHitPoints after it.
        if (songClock.takeBlockIndex > 0) {
            advanceSongClock(d.demoPartIndex);
            singing_lesson::takeJudgedBlock(d.take);
            checkPageTurn();
            d.frozenSongTime = frameClock.audioClock;
            songClock.currentNoteIndex += 1;
        }
        songOptions.showPitchProgression = true;
        finishLessonTake();
        lesson.output.restartFrameGrid();
        startDemoCardMove(demoCardAccepted(exercisePoints[pitchHitPoints], songOptions.AcceptMinimum));
    }
    d.stateStep += 1;
    songOptions.showPitchProgression = true;
    songOptions.showAmplitudeProgression = true;
    songOptions.showScope = true;
    show({.screen = DemoScreen::frozen, .sprite = 1, .messagePicture = 1, .message = kMoveText});
    // The pause is shortened only when both the trainings mode and shortPause are on.
    const singing::FlightFrame f = stepDemoCardMove(d.stateStep, inTrainings() && songOptions.shortPause);
    // The scores panel counts the box's points as the card lands.
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = singing::learningBox.points;
    d.notesMoved = singing::learningBox.points;
    switch (f.sound) {
        case singing::FlightSound::none: break;
        case singing::FlightSound::stopMelody: lesson.output.stopSource(kMelodySource); break;
        case singing::FlightSound::fluteNote:
            lesson.output.stopSource(kMelodySource);
            lesson.output.playFluteNote(f.note);
            break;
        case singing::FlightSound::sinusDown:
            lesson.output.stopSource(kMelodySource);
            lesson.output.playHalfGainSample(kMelodySource, kSineDownSound);
            break;
    }
    // The flight decides which frame comes next, so the step can differ from a plain count. A
    // returned 0 would run the closing of the take again.
    d.stateStep = f.frame;
}

// Returns 0 to stay, as at step 241, and the feedback state from 242 on. That second answer also
// restarts the frame grid and drops the focus, so this is more than a query.
int32_t cardMoveOn() {
    if (demos.singDemo.stateStep <= kCardMoveLastStep) return 0;
    lesson.output.restartFrameGrid();
    dropFocus();
    return singExerciseFeedBack;
}

// ---- Drawing ----

void drawDemoTeacherPose() {
    if (!songOptions.showTeacher) return;
    // The pose follows the block index, the audio clock and the melody cursor, so the figure keeps
    // to the music rather than to a frame count of its own.
    const DemoTeacherPose p = demoTeacherPose(songClock.takeBlockIndex, frameClock.audioClock,
                                              songClock.songStartTime, songPlayhead.melodyCursor,
                                              songOptions.rhythmKick);
    switch (p.pose) {
        case DemoPose::boxSing: drawBoxTeacherSingPose(p.frame); break;
        case DemoPose::boxPrepare: drawBoxTeacherPreparePose(p.frame); break;
        case DemoPose::boxOnset: drawBoxTeacherOnsetPose(p.frame); break;
        case DemoPose::boxRest: drawBoxTeacherRestPose(p.frame); break;
        case DemoPose::songPrepare: drawTeacherPreparePose(p.frame); break;
    }
}

// Draws in layers: the song screen, then the learning box with its arrow, the beat or heading, and
// the chrome on top. A late frame returns after its text and gets none of these.
void drawSingDemoFrameOnScreen(const DemoPicture& p) {
    if (p.screen == DemoScreen::slowFrame) {
        glColor4f(0, 0, 0, 1);
        drawTextAt(session.lessonTextFont, kLateFrameText, 20, 630);
        return;
    }
    switch (p.screen) {
        case DemoScreen::plain:
        case DemoScreen::countOff: drawPlainSongScreen(0, songPlayhead.melodyCursor); break;
        case DemoScreen::singing: drawSingingSongScreen(frameClock.audioClock, songPlayhead.melodyCursor); break;
        case DemoScreen::frozen:
            // The frozen screen is drawn over the song's overlay alone: the
            // frame starts clean, or the moving card would leave a trail.
            clearPageWindow();
            drawSingDemoScreen();
            break;
        case DemoScreen::listening:
            drawPlaybackSongScreen(frameClock.audioClock, songPlayhead.melodyCursor, songPlayhead.chordCursor);
            drawDemoTeacherPose();
            break;
        case DemoScreen::slowFrame: break;
    }
    // The frozen and listening screens skip this box and arrow; the sprite and arrow fields of
    // their pictures go unused here.
    if (p.screen != DemoScreen::frozen && p.screen != DemoScreen::listening) {
        drawDemoLearningBox();
        drawLearningBoxSprite(p.sprite, 165, 631);
        drawLearningBoxOverlay(p.arrowPicture, p.arrowX, p.arrowY);
        if (p.arrowTrace) drawArrowTrace(songClock.takeBlockIndex, tempo, demos.singDemo.arrowDirection);
    }
    if (p.screen == DemoScreen::countOff) drawTeacherBeat(p.beatPhase);
    // The song screen's title, legend, message and buttons: the engine's
    // chrome, over the screen the page plays.
    if (p.screen == DemoScreen::plain)
        drawHeadingShown({.text = ShortText("Exercise: Sing the Note C4"), .x = 300, .rule = false});
    PageChrome chrome;
    // The scene is already in the window, and clearing it now would wipe it out.
    chrome.clearsWindow = false;
    chrome.titleRule = false;
    chrome.legendAfterScene = true;
    chrome.area = MessageAreaKind::lesson;
    chrome.messagePicture = p.messagePicture;
    chrome.messageTitle = ShortText(p.message);
    drawChromeOverScene(lesson, chrome);
}

}  // namespace vm::instructions
