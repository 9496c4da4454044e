/*
 * Runs a singing exercise as a state machine: runSingingLesson looks at run.state, and the
 * function for that state does one frame's work, draws it and sets the next state. A card drawn
 * from the learning box becomes a one-note song, is counted in, sung block by block, judged by its
 * pitch hits and then flown through the box, after which the next card is chosen or the lesson
 * ends. With a reference mode set, a listening phase comes before each sung part. The state
 * functions share run, and they work with the global song clock, playhead, frame clock and take
 * tables, so the order in which those are reset, advanced and read matters. setUpSingingLesson has
 * to come first, because it clears run, defines the widgets and loads the box.
 */
#include "exercises/singing/singing_lesson.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "audio_input/pitch_analysis.h"
#include "core/glut_calls.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "exercises/singing/phrase_repeat.h"
#include "exercises/singing/singing_results.h"
#include "exercises/singing/take_playback.h"
#include "exercises/singing/take_file.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "music/exercise_parts.h"
#include "music/generated_songs.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "platform/heap.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/song_screens.h"
#include "song/render/teacher_figures.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"

namespace vm::singing_lesson {

// Carries what one frame leaves for the next: state, card, flight, tally and requests.
// setUpSingingLesson replaces it whole, and nothing in it outlasts a new set-up.
LessonRun run;
ScreenUnit unit;
// The pause and move-note buttons act as inverted switches: value 1 means nothing is asked for,
// value 0 means the pause or the move is requested.
Widget moveNoteButton, pauseButton, stopButton;

namespace {

using singing::FlightSound;
using singing::Point;

// The lesson's count-off and part-end times are reckoned with the rounded
// block, not the exact kBlockPeriodMs: the count-off's block count rounds a
// length that need not be whole milliseconds.
constexpr double kRoundedBlockMs = kRoundedBlockPeriodMs;
// A singing frame that is already this many milliseconds old skips its full redraw and writes one
// line of text instead.
constexpr int32_t kSlowFrameMs = 47;

// Index 0 is Do, and solfegeName shifts note numbers to fit, so the order of the entries matters.
constexpr std::array<std::string_view, 12> kSolfege = {"Do", "Di", "Re", "Ri", "Mi", "Fa",
                                                        "Fi", "So", "Si", "La", "Li", "Ti"};

bool inTrainings() { return songOptions.trainingsMode != 0; }

// The points live in the box and in the exercise's point table; setting them here keeps the two
// equal.
void setPoints(int32_t points) {
    learningBox.points = points;
    exercisePoints[kLearningBoxPointsEntry] = points;
}

// ---- Drawing ----

void drawPicture(GLuint texture, int32_t x, int32_t y, int32_t size, float depth) {
    // Texture name 0 is OpenGL's "no texture"; drawing with it would leave a plain white square.
    if (texture == 0) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Fragments with an alpha of 0.1 or less are dropped altogether, so a picture's clear margin
    // does not write depth and hide what lies behind it.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glEnable(GL_CULL_FACE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    texturedQuad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(size), static_cast<float>(size),
                 depth);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    // Blending left on would fade every screen drawn after the lesson.
    glDisable(GL_BLEND);
}

void closedLine(std::initializer_list<Point> points, float depth) {
    glBegin(GL_LINE_LOOP);
    for (const Point& p : points) glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), depth);
    glEnd();
}

// Kinds 1 to 6 use textures 0 to 5. Other kinds are clamped, so kind 0 shows the first picture
// rather than reading outside the table.
void drawBoxPicture(int32_t kind, int32_t x, int32_t y) {
    drawPicture(learningBoxTextures[static_cast<std::size_t>(std::clamp(kind, 1, 6) - 1)], x, y, 128, -12);
}
// Kinds 1 to 3 use textures 6 to 8, just after the box pictures: kind 2 gives 5 + 2 = 7.
void drawSingerFigure(int32_t kind, int32_t x, int32_t y) {
    drawPicture(learningBoxTextures[static_cast<std::size_t>(5 + std::clamp(kind, 1, 3))], x, y, 128, -11);
}
// x and y place only the picture. The line stays at height 676, the zero level from which
// drawSungPitchPath measures.
void drawPitchRuler(int32_t x, int32_t y) {
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINES);
    glVertex3f(300, 676, -12);
    glVertex3f(1033, 676, -12);
    glEnd();
    drawPicture(learningBoxTextures[9], x, y, 128, -12);
}

// Cards exist for notes 3 to 51, held at indices 0 to 48. Any other number draws nothing, so
// callers can pass a slot's content unchecked.
void drawCard(int32_t note, Point at, float depth) {
    if (note < 3 || note > 51) return;
    drawPicture(noteButtonTextures[static_cast<std::size_t>(note - 3)], at.x, at.y, 128, depth);
}

// Kind 0 is yellow for a card not judged, 1 red for a rejected one and 2 green for an accepted
// one. Another kind would keep whatever colour was set last.
void drawCardFrame(int32_t kind, Point at) {
    if (kind == 0) glColor4f(0.8f, 0.8f, 0.0f, 1.0f);
    if (kind == 1) glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    if (kind == 2) glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    closedLine({{at.x - 1, at.y - 1}, {at.x + 37, at.y}, {at.x + 37, at.y + 81}, {at.x - 1, at.y + 81}}, -6);
}

void drawTheBox() {
    for (int32_t c = 0; c < singing::kCompartments; ++c) {
        // Slots are numbered from 1; index 0 of a compartment is not drawn.
        for (int32_t s = 1; s <= singing::kSlotsPerCompartment; ++s) {
            drawCard(learningBox.grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)],
                     singing::boxSlotPosition(c, s), -12);
        }
    }
    glColor4f(0.5f, 0.5f, 0.5f, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(388, 125, -11);
    glVertex3f(1123, 125, -11);
    // Six uprights bound the five columns of the box.
    for (int32_t x : {388, 530, 680, 830, 980, 1123}) {
        glVertex3f(static_cast<float>(x), 125, -11);
        glVertex3f(static_cast<float>(x), 625, -11);
    }
    glEnd();
    const Point slot = singing::boxSlotPosition(run.card.compartment, run.card.slot);
    // During judging the card is drawn at its slot plus the flight's offset, one step nearer than
    // the resting cards so that it passes in front of them. A take that was cut short has no
    // verdict and keeps the neutral frame.
    if (run.state == judgeTake && !run.takeCutShort) {
        const singing::CardFlight& f = run.flight;
        const Point moving{slot.x + f.offsetX, slot.y + f.offsetY};
        if (!f.landed) drawCard(f.note, moving, -11);
        drawCardFrame(run.accepted ? 2 : 1, f.landed ? slot : moving);
    } else {
        drawCardFrame(0, slot);
    }
}

void drawPanels() {
    // The panels' tops would lie at 773, above the window's top edge (765),
    // which cut their labels: both hang from just below the edge instead.
    constexpr int32_t top = kPanelTop;
    glColor4f(0.0f, 0.6f, 0.6f, 0.4f);
    closedLine({{990, top}, {1115, top}, {1115, top - 55}, {990, top - 55}}, -6);
    drawTextAt(session.lessonTextFont, "Total Points", 1000, top - 15);
    const PanelText points = pointsPanelText(learningBox.points, inTrainings());
    // Training points are marked twice, by the red colour here and by the "T" that pointsPanelText
    // puts in front. The next colour call returns to the panel colour.
    if (inTrainings()) glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
    drawLargeTextAt(points.text.data(), static_cast<float>(points.x), top - 45);
    glColor4f(0.0f, 0.6f, 0.6f, 0.4f);
    closedLine({{835, top}, {985, top}, {985, top - 55}, {835, top - 55}}, -6);
    drawTextAt(session.lessonTextFont, "Exercises To Do", 845, top - 15);
    std::array<char, 16> count{};
    std::snprintf(count.data(), count.size(), "%d", run.exercisesToDo);
    drawLargeTextAt(count.data(), 905, top - 45);
}

void drawLegend() {
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(session.lessonTextFont, "Navigation:", 470, 69);
    closedLine({{465, 62}, {983, 62}, {983, 9}, {465, 9}}, -6);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    // The same condition as in moveNoteShown; change both together, or the legend will offer a
    // button that is not there.
    if (inTrainings() && (run.state == singPart || run.state == judgeTake)) {
        drawTextAt(session.lessonTextFont, "Skip Note ........ ", 470, 15);
    }
    drawTextAt(session.lessonTextFont, "Quit Exercise ... ", 470, 40);
}

// The song screen under the box: the composers clear the frame and leave
// back-face culling on for the pictures they draw; the lesson's own pictures
// and the template's widgets after them are drawn without it.
enum class SongArea { plain, singing, playback };
void drawSongArea(SongArea area, int32_t nowMs) {
    switch (area) {
        case SongArea::plain: drawPlainSongScreen(0, 0); break;
        case SongArea::singing: drawSingingSongScreen(nowMs, songPlayhead.melodyCursor); break;
        case SongArea::playback: drawPlaybackSongScreen(nowMs, songPlayhead.melodyCursor, songPlayhead.chordCursor); break;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
}

// Redraws the whole path from block 0 on each call, so the drawing depends on the stored block
// results and keeps nothing of its own between frames.
void drawSungPitchPath() {
    const int32_t blocks = songClock.takeBlockIndex;
    // The index is -1 until the first block has been taken, and there is no result to read yet.
    if (blocks < 0) return;
    const auto result = [](int32_t b) { return takeBlocks.blockPitchResult[static_cast<std::size_t>(b)]; };
    int32_t y = singing::sungPathStartOffset(result(0));
    glPointSize(3);
    glColor4f(0.0f, 0.549f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    glVertex3f(297, static_cast<float>(676 + y), -6);
    glEnd();
    glLineWidth(3);
    glBegin(GL_LINES);
    for (int32_t k = 1; k <= blocks; ++k) {
        const singing::PathSegment s = singing::sungPathSegment(k, result(k), run.singerMood, tempo, y);
        switch (s.result) {
            case blockHit: glColor4f(0.0f, 0.549f, 0.0f, 1.0f); break;
            case tooLow: glColor4f(1.0f, 0.0f, 1.0f, 1.0f); break;
            case tooHigh: glColor4f(0.8f, 0.8f, 0.0f, 1.0f); break;
            default: glColor4f(0.6f, 0.412f, 0.247f, 0.9f); break;
        }
        glVertex3f(static_cast<float>(s.x1), static_cast<float>(s.y1), -6);
        glVertex3f(static_cast<float>(s.x2), static_cast<float>(s.y2), -6);
    }
    glEnd();
    // Line width is OpenGL state that outlasts this function; left at 3 it would thicken the
    // frames drawn afterwards.
    glLineWidth(1);
}

// The figure's kind comes from the take's first block and so does not change while the singer
// moves along.
int32_t firstBlockSingerKind() { return singerKindOf(takeBlocks.blockPitchResult[0]); }

// Installed as the unit's drawContent hook. It reads the state without changing it; chooseCard has
// no picture of its own because it lasts a single frame.
void drawLessonContent() {
    switch (run.state) {
        case waitBeforeCard:
            drawSongArea(SongArea::plain, 0);
            drawTheBox();
            drawBoxPicture(waitingBoxPicture(run.stateFrames), 165, 631);
            drawSingerFigure(1, waitingSingerX(run.stateFrames), 640);
            drawPitchRuler(1035, 621);
            drawPanels();
            drawLegend();
            break;
        case prepareCountOff:
        case countOff:
            drawSongArea(SongArea::plain, 0);
            drawBoxPicture(6, 165, 631);
            drawSingerFigure(1, 161, 640);
            drawPitchRuler(1035, 621);
            drawPanels();
            // In prepareCountOff, countOffStepTime still marks the start of the short hold before
            // the count, so a beat phase reckoned from it would mean nothing.
            if (run.state == countOff)
                drawTeacherBeat(countOffBeatPhase(frameClock.frameStartTime - run.countOffStepTime, songTiming.beatDurationMs));
            drawLegend();
            drawTheBox();
            break;
        case singPart: {
            drawSongArea(SongArea::singing, frameClock.audioClock);
            drawBoxPicture(1, 165, 631);
            drawPitchRuler(1035, 621);
            drawPanels();
            const int32_t b = std::max(songClock.takeBlockIndex, 0);
            // Outside trainings the first 20 blocks show a neutral figure and no path. Both
            // position formulas agree at tempo 60: for block 20, 20 / 60 * 60 * 9 + 197 and 197 +
            // 9 * 20 both give 377.
            if (inTrainings() || b >= 20) {
                const int32_t y = std::clamp(run.singerOffset, -36, 36);
                drawSingerFigure(firstBlockSingerKind(), roundToInt32(b / 60.0 * tempo * 9 + 197), 640 + y);
                drawSungPitchPath();
            } else {
                drawSingerFigure(1, 197 + 9 * b, 640);
            }
            drawLegend();
            drawTheBox();
            break;
        }
        case listenToReference:
            drawSongArea(SongArea::playback, frameClock.audioClock);
            drawBoxSingingTeacher();
            drawLegend();
            break;
        case judgeTake:
            // Uses the time saved on the first judging frame, so the song stands still while the
            // card flies.
            drawSongArea(SongArea::singing, run.frozenSongTime);
            drawBoxPicture(1, 165, 631);
            drawPitchRuler(1035, 621);
            drawPanels();
            drawSingerFigure(firstBlockSingerKind(), 968, 640 + std::clamp(run.singerOffset, -36, 36));
            drawSungPitchPath();
            drawLegend();
            drawTheBox();
            break;
        default: break;
    }
}

// Only stores what the frame will show; drawAndShow has to follow for it to appear.
void showState(int32_t picture, std::string_view title) {
    unit.pictureIndex = picture;
    unit.title = title;
}

void drawAndShow() {
    drawScreenFrame(unit);
    glFlush();
    callGlutSwapBuffers();
}

// ---- The accompaniment ----

// The lesson loader leaves the lesson's accompaniment on its source. It is
// paused, never stopped, around a reference note and at the take's end, so
// that the replay and the next part find it where the song was.
void pauseAccompanimentSource() {
    alSourcePause(soundSources[kAccompanimentSource]);
    // accompanimentFrames takes a pending OpenAL error as a failure of its own query, so errors
    // must not be left behind here.
    drainAlErrors();
}

// Sample frames of the source's wave; 0 when none is attached.
int64_t accompanimentFrames(ALuint source) {
    ALint buffer = 0, size = 0, channels = 0, bits = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    if (alGetError() != AL_NO_ERROR || buffer == 0) return 0;
    alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
    // Below 8 bits, bits / 8 would be 0 and the division below would divide by zero.
    if (alGetError() != AL_NO_ERROR || channels <= 0 || bits < 8) return 0;
    // Bytes divided by the bytes of one frame over all channels: 176400 bytes of 16-bit stereo
    // give 176400 / 4 = 44100 frames.
    return static_cast<int64_t>(size) / (channels * (bits / 8));
}

// When switched on, the accompaniment plays from `offset` samples. A position
// past its end leaves it silent: OpenAL would refuse the offset and play on
// from wherever the source was paused.
void playAccompanimentFrom(int32_t offset) {
    if (!songOptions.playAccompaniment) return;
    const ALuint source = soundSources[kAccompanimentSource];
    // A source without a wave has 0 frames, so every offset, 0 included, ends here in silence.
    if (offset < 0 || offset >= accompanimentFrames(source)) {
        stopSource(source);
        return;
    }
    // The offset goes in before the play call: on a paused or stopped source OpenAL keeps it and
    // applies it when playing starts.
    alSourcei(source, AL_SAMPLE_OFFSET, offset);
    alSourcePlay(source);
    drainAlErrors();
}

// ---- The take ----

// One block of the take: captured, appended, analysed, judged.
void takeOneBlock() { takeJudgedBlock(run.take); }

// The take's lengths are noted first, then the sources are silenced, capture is stopped and the
// recorded part of the buffer is written out. A take without a block has index -1, which is stored
// as a count of 0.
void finishSingingTake() {
    singing::savedTake.blockCount = std::max(songClock.takeBlockIndex, 0);
    singing::savedTake.sampleCount = run.take.recordPosition;
    pauseAccompanimentSource();
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    stopSounding(kChordSource, songPlayers.chordSourceSample);
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    drainAlErrors();
    stopCapture();
    singing::writeTakeFile(
        std::span<const int16_t>(recordingBuffer.data(), static_cast<std::size_t>(run.take.recordPosition)));
    // The note counts as sung from the sixth hit after its start: with 10 hits at the start, 15
    // are not enough and 16 are. endOfPart fails a part by the same limit.
    if (exercisePoints[pitchHitPoints] > songClock.hitsAtNoteStart + 5) exercisePoints[noteOkPoints] += 1;
}

// ---- Actions ----

void endLesson() {
    // While the card is still flying the box is in the middle of a change, so the request is only
    // remembered. judgeTakeFrame lets the flight finish and then posts this action again, with the
    // frame count past the end, which leads to the saving branch.
    if (run.state == judgeTake && run.stateFrames <= singing::kFlightEndFrame) {
        run.finishRequested = true;
    } else {
        run.finishRequested = false;
        saveLearningBox(session.currentUserNumber, learningBox.singLessonIndex, songOptions.trainingsMode, learningBox.grid);
        singing::recordDayResult(learningBoxCategory(session.currentLesson), run.tally.rejected, run.tally.accepted);
        finishSingingTake();
        restartFrameGrid();
        dropFocus();
        run.state = chooseCard;
        // Gives back the images that setUpSingingLesson loaded; the next lesson loads them again.
        freeNoteButtonImages();
        // State functions that run an action compare the screen with this value afterwards, to
        // learn that the lesson has ended under them.
        session.currentScreen = scoreOverviewScreen;
    }
    // Done for a deferred end as well, so the button is released and the same action does not run
    // again at once.
    stopButton.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// The unit's runAction hook. Branches that leave the switch share the clean-up at the bottom;
// endLesson does its own and therefore returns directly.
void runLessonAction(int32_t action) {
    switch (action) {
        case kPauseAction:
            // Pausing does not interrupt a take. It only sets the request that judgeTakeFrame
            // looks at when the card has landed, and pressing again lets the lesson go on from
            // there.
            if (pauseButton.value == 0) {
                pauseButton.value = 1;
                run.pauseRequested = false;
                pauseButton.caption = "Pause";
            } else {
                pauseButton.value = 0;
                run.pauseRequested = true;
                pauseButton.caption = "Continue";
            }
            pauseButton.state = WidgetState::idle;
            break;
        case kEndLessonAction: endLesson(); return;
        case kMoveNoteAction:
            // Accepted only while singing, because the first judging frame copies the request into
            // the flight and a later change would not reach it.
            if (inTrainings() && run.state == singPart) {
                moveNoteButton.value = moveNoteButton.value == 0 ? 1 : 0;
                run.moveNoteRequested = moveNoteButton.value == 0;
                moveNoteButton.state = WidgetState::idle;
            }
            break;
        default: break;
    }
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// Return (13) ends the lesson only when the stop button has the focus; other keys bring up a hint.
// The end is posted as a pending action instead of being run here, so that a state function
// carries it out at a point where it can return straight afterwards.
void lessonKeyboard(unsigned char key) {
    if (run.state != countOff && run.state != singPart && run.state != listenToReference) return;
    // An active input field owns the keyboard.
    if (toolkit.activeInputField != 0) return;
    if (key == 13 && toolkit.focusedWidget == &stopButton) {
        unit.pendingAction = kEndLessonAction;
        return;
    }
    setAlertText(key == 13 ? "Click \"Quit\"" : "Click \"Quit\" or hit <Return> instead", "to end exercise", "");
    toolkit.alertKind = 0;
}

// ---- The song position of a phrase's start ----

void takeSnapshot() { run.phraseStart = singing::currentSongPosition(); }

// Undoes what the count-off or a reference note did to the song position since the last snapshot.
void restoreSnapshot() { singing::restoreSongPosition(run.phraseStart); }

// ---- States ----

void serveEventsOnly() {
    // Event frames come between the full ones: they send out sounds that have fallen due and serve
    // clicks, but take no block and draw nothing.
    switch (run.state) {
        case countOff:
            // The click cursor is valid only once block 0 has called startCountOffSound; before
            // that countOffBlock is -1.
            if (run.countOffBlock >= 0) playMetronomeClicks(frameClock.audioClock, run.clickCursor);
            break;
        case singPart:
            if (run.singPhaseStarted) {
                playSongVoices();
                if (actionWaiting(unit)) runTemplateAction(unit);
            }
            break;
        case listenToReference:
            if (run.listenPhaseStarted) {
                playListeningVoices();
                if (actionWaiting(unit)) runTemplateAction(unit);
            }
            break;
        default: break;
    }
}

// Puts the song back to its beginning. waitBeforeCardFrame calls it on every waiting frame, so the
// count-off starts from a fresh position however long the wait was.
void resetSongPosition() {
    resetSongClock();
    exercisePoints[kLearningBoxPointsEntry] = learningBox.points;
    frameClock.eventTimingActive = false;
    run.countOffStepTime = frameClock.frameGridStart;
    songPlayers = {};
    run.singPhaseStarted = false;
    run.partIndex = 0;
    frameClock.nextClickTime = frameClock.nextMelodyTime = frameClock.nextChordTime = 0;
    run.resumeAfterListen = false;
    run.listenPhaseStarted = false;
    takeBlocks.blockActionMarks.fill(0);
    // Taken after the resets above, so that the snapshot holds the start of the song.
    takeSnapshot();
    // The buffer still holds the previous take; silencing its start keeps that sound out of the
    // opening of the new one.
    std::fill(recordingBuffer.begin(), recordingBuffer.begin() + 4096, int16_t{0});
}

// The current-part copies and the note count shown, of part `index`.
void followPart(int32_t index) {
    // The current-part globals are copies, so a change of run.partIndex alone leaves them stale.
    // The count includes both ends: notes 4 to 7 show "4".
    run.partIndex = index;
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(index)];
    currentPartFirst = part.firstNote;
    currentPartLast = part.lastNote;
    currentPartCount = part.repeatCount;
    currentPartRandomNote = part.randomNote;
    std::snprintf(run.partNoteCountText.data(), run.partNoteCountText.size(), "%d",
                  currentPartLast - currentPartFirst + 1);
}

void chooseCardFrame() {
    // The options screen may have changed the cards since the set-up.
    singing::countLearningBox(learningBox);
    setPoints(learningBox.points);
    run.card = singing::chooseLearningBoxCard(learningBox, songOptions.randomPickFromAllBins, randomBelow);
    makeOneNoteSong(noteNumberToStep(run.card.note), '0', 0);
    // Marking the only part as the last makes endOfPart go on to judging instead of looking for a
    // second part.
    exerciseParts[0].partKind = kLastPartKind;
    melodyNotes[0].syllable = solfegeName(run.card.note);
    melodyNotes[0].barLine = 0;
    // melodyNoteCount is itself a usable index in this code, as the clamps on note indices show.
    melodyNotes[static_cast<std::size_t>(melodyNoteCount)].barLine = 2;
    restartFrameGrid();
    run.stateFrames = 0;
    songOptions.countOffMode = 2;
    referenceNote.noteNumber = run.card.note;
    // Counted in sixteenths of a beat by countOffLastBlock, so 32 makes a count-off of two beats.
    pickupLength = 32;
    run.singPhaseStarted = false;
    run.pauseRequested = false;
    run.moveNoteRequested = false;
    // Value 1 is the released position; it must agree with the two requests cleared above.
    pauseButton.value = 1;
    pauseButton.caption = "Pause";
    moveNoteButton.value = 1;
    toolkit.helpLine.clear();
    toolkit.inputPrompt.clear();
    clearAlertLines();
    // With the focus here, Return quits the exercise at once, as the key hint promises.
    moveFocus(&stopButton);
    toolkit.alertKind = 0;
    run.state = waitBeforeCard;
}

void waitBeforeCardFrame() {
    resetSongPosition();
    // stateFrames has to reach 51, which leaves room for the waiting pictures that change during
    // frames 20 to 27. The start is then put off until a frame whose nextTimerInterval is at least
    // 20.
    if (frameClock.nextTimerInterval >= 20 && run.stateFrames > 50) {
        frameClock.consumedSampleCount = 0;
        songClock.blockSampleBase = 0;
        frameClock.audioClock = 0;
        songPlayhead.songTimeMs = 0;
        run.take = {};
        restartFrameGrid();
        run.countOffStepTime = frameClock.frameGridStart;
        songPlayers.beatInBar = 2;
        takeSnapshot();
        run.singerOffset = 0;
        // 2 is the mood of a singer who has not missed yet; singPartFrame leaves it at the first
        // miss.
        run.singerMood = 2;
        run.state = prepareCountOff;  // the lesson always counts in
        run.stateFrames = 0;
        return;
    }
    showState(kPictureWaiting, "Relax ");
    drawAndShow();
    run.stateFrames += 1;
}

void prepareCountOffFrame() {
    if (actionWaiting(unit)) runTemplateAction(unit);
    // The action may have ended the lesson, in which case the song and the exercise points must be
    // left as they are for the overview.
    if (session.currentScreen == scoreOverviewScreen) return;
    takeSnapshot();
    songClock.songStartTime = 0;
    // Clears the counters of the take to come; the learning box points in the same table stay.
    for (int32_t e : {pitchHitPoints, onBeatPoints, noteOkPoints, loudnessPoints}) exercisePoints[static_cast<std::size_t>(e)] = 0;
    followPart(0);
    showState(kPictureWaiting, "Relax ");
    drawAndShow();
    // Holds the picture for just over 200 ms after the waiting state before the count begins.
    if (run.countOffStepTime + 200 < frameClock.frameStartTime) {
        run.countOffStepTime = frameClock.frameStartTime;
        run.countOffBlocks = countOffLastBlock(songTiming.beatDurationMs, pickupLength, meterNumerator, meterDenominator);
        // countOffFrame adds one before it looks at the block, so -1 makes its first block 0.
        run.countOffBlock = -1;
        run.state = countOff;
    }
}

// The first call starts clicks and capture and takes no block. Each later call reads one block,
// which makes the incoming audio the clock of the count-off.
void countOffFrame() {
    if (actionWaiting(unit)) {
        runTemplateAction(unit);
        return;
    }
    run.countOffBlock += 1;
    if (run.countOffBlock == 0) {
        frameClock.nextClickTime = 0;
        run.countOffStepTime = frameClock.frameStartTime;
        startCountOffSound(run.clickCursor);
        return;
    }
    readCaptureBlock();
    frameClock.consumedSampleCount += kBlockSamples;
    showState(kPictureGettingReady, "Synchronize with beat,imagine note");
    drawAndShow();
    // countOffBlocks is the index of the last block, not a number of blocks.
    if (run.countOffBlock >= run.countOffBlocks) {
        stopSounding(kClickSource, songPlayers.clickSourceSample);
        stopSounding(kMelodySource, songPlayers.melodySourceSample);
        // While event timing is active, runSingingLesson passes event frames to the state
        // functions too, so the next phase need not wait for a full frame.
        frameClock.eventTimingActive = true;
        frameClock.eventTimingBase = frameClock.audioClock;
        restoreSnapshot();
        // The count-off may have marked this click as played; resetting it lets the click sound
        // again with the song.
        if (run.clickCursor >= 0 && run.clickCursor <= ballPathCount)
            ballPath[static_cast<std::size_t>(run.clickCursor)].playedAt = -1;
        if (songOptions.referenceNoteMode == 0) {
            run.state = singPart;
            run.singPhaseStarted = false;
        } else {
            run.state = listenToReference;
            run.listenPhaseStarted = false;
        }
    }
}

// Begins a take from the top of the song. The clocks, part, options and capture are prepared
// first, and startTakeAtTheTop comes last because it already sounds the notes due at time 0.
void startSinging() {
    frameClock.eventTimingActive = false;
    run.singPhaseStarted = true;
    // A listening phase may have asked for a resume, but a take that starts at the top has nothing
    // to resume.
    run.resumeAfterListen = false;
    restartFrameGrid();
    resetSongClock();
    exercisePoints[kLearningBoxPointsEntry] = learningBox.points;
    followPart(0);
    setTakeOptions();
    startCapture();
    // Marks the capture once it has been started, so that the check in judgeTakeFrame covers this
    // take and not earlier trouble.
    run.heardAtTakeStart = captureMark();
    if (songOptions.playAccompaniment) {
        songClock.resumeSampleOffset = 0;
        playAccompanimentFrom(0);
    }
    startTakeAtTheTop(run.take);
}

void enterJudging() {
    // A frame count of 0 is what tells judgeTakeFrame to close and judge the take.
    run.stateFrames = 0;
    run.state = judgeTake;
}

// The part's end: judged, repeated when it must be, or the take is over.
void endOfPart() {
    ExercisePart& part = exerciseParts[static_cast<std::size_t>(run.partIndex)];
    if (exercisePoints[pitchHitPoints] <= songClock.hitsAtNoteStart + 5) part.passed = 0;
    const int32_t count = currentPartLast - currentPartFirst + 1;
    // A failed part is sung again by adding its notes and a new part to the song. If either step
    // fails, the take ends and is judged with what has been sung; the second step is not tried
    // after the first has failed.
    if (songOptions.repeatUntilAccepted && part.passed == 0) {
        songClock.phraseBlockCount = songClock.takeBlockIndex - songClock.phraseStartBlock;
        if (!singing::repeatPhrase(songClock.currentNoteIndex, count) ||
            !singing::insertRepeatedPart(run.partIndex, count)) {
            enterJudging();
            return;
        }
    } else {
        // Only a part that is not repeated moves the accompaniment on; for a repeat the offset
        // stays, and the same music can be played again. Blocks 40 to 79 with judgedBlockCount at
        // 0 add 80 - 40 = 40 blocks.
        songClock.resumeSampleOffset +=
            (songClock.takeBlockIndex + 1 - songClock.phraseStartBlock + songPlayhead.judgedBlockCount) * kBlockSamples;
    }
    songClock.phraseStartBlock = songClock.takeBlockIndex + 1;
    if (songOptions.referenceNoteMode != 0) {
        if (part.partKind == kLastPartKind) {
            enterJudging();
        } else {
            // Only the index moves here. startListening calls followPart, so the part globals
            // still describe the old part until then.
            run.partIndex += 1;
            run.state = listenToReference;
        }
        run.listenPhaseStarted = false;
        frameClock.eventTimingActive = true;
        frameClock.eventTimingBase = frameClock.audioClock;
        return;
    }
    if (part.partKind == kLastPartKind) {
        enterJudging();
        return;
    }
    followPart(run.partIndex + 1);
    // A part counts as passed until its end finds too few hits.
    exerciseParts[static_cast<std::size_t>(run.partIndex)].passed = 1;
}

// ---- The reference note ----

void startListening() {
    // Set first, because event frames play the listening voices as soon as they see it.
    run.listenPhaseStarted = true;
    beginListeningPart(run.listening, run.phraseStart, run.take, run.partIndex, kStopBase);
    followPart(run.partIndex);
    exerciseParts[static_cast<std::size_t>(run.partIndex)].passed = 1;
    // In modes other than 1 a single note is heard, so the count shown becomes "1". The part's own
    // count is kept here, and listenFrame puts it back for the singing.
    run.savedPartNoteCountText = run.partNoteCountText;
    if (listeningMode() != 1) run.partNoteCountText = {'1', 0};
    playListeningVoices();
}

void listenFrame() {
    if (!run.listenPhaseStarted) {
        startListening();
        return;
    }
    if (actionWaiting(unit)) {
        runTemplateAction(unit);
        return;
    }
    // False means the take has used up its blocks; there is no room left to sing, so it is judged
    // as it stands.
    if (!listenOneBlock(run.listening, kStopBase)) {
        enterJudging();
        return;
    }
    std::array<char, 48> text{};
    showState(kPictureListening, listenText(run.partNoteCountText.data(), listeningMode(), text));
    drawAndShow();
    checkPageTurn();
    if (!listeningPartHeard(run.listening, run.phraseStart, kStopBase)) return;
    run.partNoteCountText = run.savedPartNoteCountText;
    // Tells singPartFrame to pick up the running take; if no take has started yet, startSinging
    // drops the request.
    run.resumeAfterListen = true;
    run.state = singPart;
}

void singPartFrame() {
    if (!run.singPhaseStarted) {
        startSinging();
        return;
    }
    // When this returns true the frame has been used for resuming and no block is taken. The
    // accompaniment comes as a callback, so resumeSampleOffset is read at the moment it is called.
    if (singing::resumeTake(
            run.resumeAfterListen, [] { playAccompanimentFrom(songClock.resumeSampleOffset); }, playMelodyNotes))
        return;
    if (actionWaiting(unit)) {
        runTemplateAction(unit);
        return;
    }
    // The clock goes first because takeOneBlock files its results under the block index the clock
    // has reached.
    if (!advanceSongClock(run.partIndex)) {
        enterJudging();
        return;
    }
    takeOneBlock();
    const int32_t result = takeBlocks.blockPitchResult[static_cast<std::size_t>(songClock.takeBlockIndex)];
    // The first block that is not a hit fixes the mood for the rest of the take: 3 when it was too
    // high, 1 for anything else.
    if (run.singerMood == 2) run.singerMood = result == blockHit ? 2 : (result == tooHigh ? 3 : 1);
    singing::advanceSingerOffset(run.singerOffset, result, run.singerMood);

    // By now the block has been taken and judged, so skipping the redraw costs a picture but no
    // audio.
    if (callGlutGet(kGlutElapsedTime) - frameClock.frameStartTime >= kSlowFrameMs) {
        glColor4f(0, 0, 0, 1);
        drawTextAt(session.lessonTextFont, kLateFrameText, 20, 630);
    } else {
        std::array<char, 40> text{};
        std::snprintf(text.data(), text.size(), "Sing %s note%s", run.partNoteCountText.data(),
                      std::string_view(run.partNoteCountText.data()) == "1" ? "" : "s");
        showState(songPlayhead.exerciseType == rhythmExercise ? kPictureClapping : kPictureSinging, text.data());
        drawAndShow();
    }
    checkPageTurn();

    const SongNote& last = melodyNotes[static_cast<std::size_t>(std::clamp(currentPartLast, 0, melodyNoteCount))];
    const int32_t partEnd = last.startMs + last.lengthMs + songClock.songStartTime;
    const int32_t now = samplesToMs(static_cast<int64_t>(frameClock.consumedSampleCount) + kBlockSamples);
    // The time tested already lies one block ahead, and a rounded block is allowed on top, so the
    // part closes slightly before its last note is over. When the take ends here, the first
    // judging frame still takes one further block.
    if (now >= partEnd - kRoundedBlockMs) endOfPart();
}

// Flight sounds share the melody source, so what is playing there is stopped before a new sound
// starts.
void playFlightSound(const singing::FlightFrame& frame) {
    const ALuint melody = soundSources[kMelodySource];
    switch (frame.sound) {
        case FlightSound::none: return;
        case FlightSound::stopMelody: stopSounding(kMelodySource, songPlayers.melodySourceSample); return;
        case FlightSound::fluteNote:
            stopSource(melody);
            playFluteNote(frame.note, ' ');
            return;
        case FlightSound::sinusDown:
            stopSource(melody);
            // Noted because stopSounding is handed this record whenever the melody source is to
            // fall silent.
            songPlayers.melodySourceSample = kSineDownSound;
            playBufferHalfGain(melody, soundTable[kSineDownSound]);
            return;
    }
}

// A take the microphone did not fully hear (it went silent, or was given up)
// is not judged: its card stays where it was and the exercise is not
// counted. Once the user has dismissed the microphone's alert, if there is
// one, the next card is drawn (or the lesson ends, when the user asked for
// that).
void leaveCutShortTake() {
    // judgeTakeFrame calls this again on each frame, so returning here simply waits for the user.
    if (alertIsUp()) return;
    if (run.finishRequested) {
        // Past the flight's end, endLesson saves and leaves instead of deferring the request once
        // more.
        run.stateFrames = singing::kFlightEndFrame + 1;
        unit.pendingAction = kEndLessonAction;
        return;
    }
    giveBackFreedMemory();
    restartFrameGrid();
    dropFocus();
    run.state = chooseCard;
}

// The first frame closes the take, decides the verdict and prepares the flight; later frames move
// the card and, once it has landed, choose between waiting, the next card and the end.
void judgeTakeFrame() {
    if (run.stateFrames == 0) {
        // Takes the block still outstanding before finishSingingTake stops the capture and fixes
        // the take's length.
        if (songClock.takeBlockIndex > 0) {
            advanceSongClock(run.partIndex);
            takeOneBlock();
            checkPageTurn();
            run.frozenSongTime = frameClock.audioClock;
            songClock.currentNoteIndex += 1;
            run.finishRequested = false;
        }
        finishSingingTake();
        run.takeCutShort = captureFailedSince(run.heardAtTakeStart);
        // A take the microphone lost stays out of the statistics, just as its card stays in place.
        if (!run.takeCutShort) singing::recordSingingStatistics();
        restartFrameGrid();
        run.accepted = takeAccepted(exercisePoints[pitchHitPoints], songOptions.AcceptMinimum);
        // The flight gets its own copy of the card and verdict, and steps on from that on each
        // frame.
        run.flight = {.note = run.card.note,
                      .compartment = run.card.compartment,
                      .slot = run.card.slot,
                      .accepted = run.accepted,
                      .moveNoteRequested = run.moveNoteRequested};
    }
    run.stateFrames += 1;
    if (actionWaiting(unit)) runTemplateAction(unit);
    if (session.currentScreen == scoreOverviewScreen) return;
    // The judged take is shown in full, whatever the options hid while singing.
    songOptions.showPitchProgression = true;
    // setTakeOptions sets showScope again when the next take starts.
    songOptions.showScope = true;
    showState(kPictureWaiting, "Relax ");
    drawAndShow();
    if (run.takeCutShort) {
        leaveCutShortTake();
        return;
    }

    const singing::FlightFrame frame =
        singing::stepCardFlight(learningBox, run.flight, run.tally, run.stateFrames,
                                {.quick = inTrainings() && songOptions.shortPause, .finishRequested = run.finishRequested});
    // The step may have moved the card between compartments, so the points are set again on each
    // frame.
    setPoints(learningBox.points);
    playFlightSound(frame);
    // The flight decides which frame comes next, and its answer replaces the count raised above.
    run.stateFrames = frame.frame;
    if (run.stateFrames < singing::kFlightEndFrame) return;
    if (alertIsUp()) {
        // Holding the count at the end frame brings the same tests round again on the next frame,
        // until the alert is gone or the pause is lifted.
        run.stateFrames = singing::kFlightEndFrame;
    } else if (run.pauseRequested) {
        pauseButton.caption = "Continue";
        run.stateFrames = singing::kFlightEndFrame;
    } else if (run.exercisesToDo > 0) {
        run.exercisesToDo -= 1;
        giveBackFreedMemory();
        restartFrameGrid();
        dropFocus();
        run.state = chooseCard;
    } else {
        run.exercisesToDo = kExercisesAfterFirst;
        unit.pendingAction = kEndLessonAction;
    }
    // Overrides the choice made above. The state goes back to judging so that the posted action
    // runs there, with the frame count past the flight, and endLesson saves the box.
    if (run.finishRequested) {
        unit.pendingAction = kEndLessonAction;
        run.state = judgeTake;
    }
}

bool moveNoteShown() { return inTrainings() && (run.state == singPart || run.state == judgeTake); }

void defineLessonWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, moveNoteButton, WidgetKind::radioItem, 640, 739, 15, 35, WidgetState::idle, 1, "Move Note",
                 nullptr);
    defineWidget(0, pauseButton, WidgetKind::button, 700, 785, 40, 60, WidgetState::idle, 1, "Pause",
                 &moveNoteButton);
    defineWidget(0, stopButton, WidgetKind::button, 640, 689, 40, 60, WidgetState::idle, 1, "Stop", &pauseButton);
    unit.widgets.clear();
    unit.widgets.emplace_back(&stopButton, kEndLessonAction, "quit exercise", "finish exercise");
    unit.widgets.emplace_back(&pauseButton, kPauseAction, "continue exercise");
    unit.widgets.emplace_back(&moveNoteButton, kMoveNoteAction, "skip current note", "", moveNoteShown);
    // Clears hooks left from an earlier set-up before the lesson's own are put in.
    unit.hooks = {};
    unit.hooks.runAction = runLessonAction;
    unit.hooks.acceptsInput = [] { return true; };
    unit.hooks.keyboard = lessonKeyboard;
    unit.hooks.specialKey = [](int) {};
    // The runner is hooked in as the handler of the other phases, and screenPhase below is set to
    // one that is not the running phase.
    unit.hooks.otherPhase = runSingingLesson;
    unit.hooks.drawContent = drawLessonContent;
    unit.messageArea = MessageAreaVariant::lesson;
    unit.pictureIndex = kPictureWaiting;
    unit.title = "Relax ";
    unit.keyHint = {"Click \"Quit\" or hit <Return> instead", "to end exercise", ""};
    // Every frame is the runner's: the template's entering and running
    // phases are never used.
    unit.runningPhase = 1;
    unit.screenPhase = 2;
}

}  // namespace

// The graded lesson hides the pitch aids and fixes the acceptance limit at 75. Trainings keep the
// current limit and take the scope setting from the user's choice.
void setTakeOptions() {
    if (songOptions.trainingsMode == 0) {
        songOptions.showPitchProgression = false;
        songOptions.showScope = false;
        songOptions.AcceptMinimum = 75;
    } else {
        songOptions.showScope = songOptions.scopeChoice;
    }
}

// Starts capture, then plays the clicks due at time 0. Only trainings add a note to the count-off:
// chooseCardFrame sets mode 2 with the card's note as reference, so there the singer hears the
// very note to be sung.
void startCountOffSound(int32_t& clickCursor) {
    startCapture();
    clickCursor = 0;
    playMetronomeClicks(0, clickCursor);
    if (songOptions.trainingsMode == 0) return;
    // The count field doubles as a note number where a part asks for a reference note.
    if (songOptions.countOffMode == 2) singing::playAssistanceNote(referenceNote.noteNumber);
    if (songOptions.countOffMode == 3) singing::playAssistanceNote(currentPartCount);
    if (songOptions.countOffMode == 4) singing::playAssistanceNote(currentPartRandomNote);
}

// Every clock and cursor is zeroed before the first voices sound, since those are played against
// audioClock and the cursors.
void startTakeAtTheTop(PitchTake& take) {
    beginPitchTake(take);
    frameClock.consumedSampleCount = 0;
    songClock.blockSampleBase = 0;
    frameClock.audioClock = 0;
    // No block has been taken yet; the first one gets index 0.
    songClock.takeBlockIndex = -1;
    songClock.noteBlockCount = 0;
    songClock.phraseStartBlock = 0;
    songPlayhead.melodyCursor = 0;
    songPlayhead.chordCursor = 0;
    songPlayhead.clickPathCursor = 0;
    playSongVoices();
}

// Called from full frames and event frames alike; the cursors in songPlayhead record how far each
// voice has come.
void playSongVoices() {
    playRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
    playMelodyNotes(frameClock.audioClock, songPlayhead.melodyCursor);
    playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
}

// ---- A listening part ----

namespace {

// The note heard in place of the part's own for modes 3..5, shown on the
// staff while it sounds.
void swapInReference(ListeningPart& listen, int32_t melodyIndex, int32_t partIndex, int32_t mode) {
    // The original record is saved whole before it is changed, because staff position, letter and
    // visibility change along with the number. swapOutReference has to run before the part is
    // sung, or the singer would be judged against the reference.
    const int32_t i = std::clamp(melodyIndex, 0, melodyNoteCount);
    SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(partIndex)];
    const int32_t heard = mode == 3 ? part.repeatCount : mode == 4 ? part.randomNote : part.referenceNote;
    listen.swapNote = note;
    listen.swappedAt = i;
    listen.noteSwapped = true;
    note.hidden = 0;
    note.noteNumber = heard;
    note.rawStep = noteNumberToStep(heard);
    placeNoteOnStaff(i, note.rawStep);
    note.letter = naturalLetterOf(heard);
}

void swapOutReference(ListeningPart& listen) {
    // Reached both when the part has been heard and when the blocks run out; the flag keeps a
    // stale copy from overwriting a note.
    if (!listen.noteSwapped) return;
    melodyNotes[static_cast<std::size_t>(listen.swappedAt)] = listen.swapNote;
    listen.noteSwapped = false;
}

// The records from `from` through `to` sound again when the song plays on.
template <typename Table>
void markUnplayed(Table& table, int32_t from, int32_t to, int32_t count) {
    // Both ends are included and cut to the table's records: 3 to 5 with a count of 4 resets
    // records 3 and 4.
    for (int32_t k = std::max(from, 0); k <= std::min(to, count); ++k) table[static_cast<std::size_t>(k)].playedAt = -1;
}

// Table times count from the song's start; adding songStartTime makes them comparable with the
// audio clock, also after the song has been shifted.
int32_t startOf(const SongNoteTable& notes, int32_t i) {
    return notes[static_cast<std::size_t>(std::clamp(i, 0, kSongNoteCapacity))].startMs + songClock.songStartTime;
}

}  // namespace

// Modes 6 and 7 listen like mode 1, which plays the whole part. Callers compare this result, not
// the raw option.
int32_t listeningMode() {
    return songOptions.referenceNoteMode == 6 || songOptions.referenceNoteMode == 7 ? 1 : songOptions.referenceNoteMode;
}

// The accompaniment is only paused, to keep its place; the other voices are restarted from their
// cursors and can be stopped.
void silenceSongSources() {
    pauseAccompanimentSource();
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    stopSounding(kChordSource, songPlayers.chordSourceSample);
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    drainAlErrors();
}

void beginListeningPart(ListeningPart& listen, singing::SongPosition& start, PitchTake& take, int32_t partIndex,
                        int32_t stopBase) {
    frameClock.eventTimingActive = false;
    silenceSongSources();
    // Completes the block in progress of a take that is already running. This must come before the
    // position is saved, or the later return would lose that block's progress.
    if (songClock.takeBlockIndex > 0) {
        advanceSongClock(partIndex);
        takeJudgedBlock(take);
        checkPageTurn();
    }
    start = singing::currentSongPosition();
    listen.done = false;
    startCapture();
    // The offset still marks the start of the coming part, so the reference is heard over the
    // music that part will be sung to.
    playAccompanimentFrom(songClock.resumeSampleOffset);
    const int32_t mode = listeningMode();
    // Listening without a reference mode is a state that must not occur, so the program stops with
    // its own code.
    if (mode == 0) stopProgram(0, stopBase + kStopListenWithoutReference);
    if (mode >= 3 && mode <= 5) swapInReference(listen, start.melodyCursor, partIndex, mode);
}

void playListeningVoices() {
    playLessonRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
    playAssistanceMelodyNotes(frameClock.audioClock, songPlayhead.melodyCursor);
    playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
}

// Advances the song by one captured block without judging it. Returns false when the take has no
// blocks left, after putting a swapped note back.
bool listenOneBlock(ListeningPart& listen, int32_t stopBase) {
    songClock.takeBlockIndex += 1;
    if (songClock.takeBlockIndex >= kLastTakeBlock) {
        swapOutReference(listen);
        return false;
    }
    songClock.blockSampleBase = frameClock.consumedSampleCount;
    // Listening and singing share one count of blocks and samples, and the two must agree exactly.
    // The product is formed in 64 bits so that it cannot overflow.
    if (static_cast<int64_t>(songClock.takeBlockIndex) * kBlockSamples != frameClock.consumedSampleCount)
        stopProgram(0, stopBase + kStopListenBlocksAstray);
    songPlayhead.songTimeMs = samplesToMs(frameClock.consumedSampleCount);
    // Moves on by at most one note per block.
    if (startOf(melodyNotes, songClock.currentNoteIndex + 1) <= songPlayhead.songTimeMs) {
        songClock.currentNoteIndex += 1;
        if (songClock.currentNoteIndex > melodyNoteCount) stopProgram(0, stopBase + kStopListenPastSong);
    }
    if (startOf(chordNotes, songPlayhead.currentChordIndex + 1) <= songPlayhead.songTimeMs)
        songPlayhead.currentChordIndex += 1;
    readCaptureBlock();
    frameClock.consumedSampleCount += kBlockSamples;
    advancePageTurn();
    return true;
}

bool listeningPartHeard(ListeningPart& listen, const singing::SongPosition& start, int32_t stopBase) {
    const int32_t mode = listeningMode();
    if (mode == 0) stopProgram(0, stopBase + kStopListenEndWithoutReference);
    // Mode 1 waits for the note after the part, the others for the part's second note: for notes 4
    // to 7 that is the start of note 8 or of note 5.
    const int32_t endNote = mode == 1 ? currentPartLast + 1 : currentPartFirst + 1;
    if (frameClock.audioClock < startOf(melodyNotes, endNote) - kRoundedBlockMs) return false;
    listen.done = true;
    swapOutReference(listen);
    // The notes heard must sound again when the part is sung. This uses the playhead's present
    // cursors, so it has to happen before restoreSongPosition takes them back.
    markUnplayed(ballPath, start.clickPathCursor, songPlayhead.clickPathCursor, ballPathCount);
    markUnplayed(melodyNotes, start.melodyCursor, songPlayhead.melodyCursor, melodyNoteCount);
    markUnplayed(chordNotes, start.chordCursor, songPlayhead.chordCursor, chordNoteCount);
    silenceSongSources();
    frameClock.eventTimingActive = true;
    frameClock.eventTimingBase = frameClock.audioClock;
    singing::restoreSongPosition(start);
    return true;
}

// Files one block's analysis under the current block index and judges it. The reading is taken
// before the index is checked, so the recording moves on even when there is no room for the
// results.
void takeJudgedBlock(PitchTake& take) {
    const PitchReading reading = nextPitchReading(take);
    const int32_t b = songClock.takeBlockIndex;
    if (b < 0 || b >= kTakeBlockCapacity) return;
    const auto i = static_cast<std::size_t>(b);
    // A note that started during the previous block: its attack window.
    if (b > 0 && takeBlocks.onsetLog[i - 1] != 0) {
        // A log entry of 0 means no onset. Other entries are milliseconds, turned into a sample
        // position at 44100 Hz: 500 becomes 22050, clamped to the last usable position.
        const int32_t start =
            std::clamp(roundToInt32(takeBlocks.onsetLog[i - 1] / 1000.0 * 44100.0), 0, kLastRecordPosition);
        // A copy, so that analysing the attack leaves the take's running period estimate alone.
        double period = take.period;
        const PitchReading onset = analyseWindow(start, period);
        takeBlocks.onsetFrequency[i - 1] = onset.frequency;
        takeBlocks.onsetPitchHeight[i - 1] = frequencyToHeight(onset.frequency);
    }
    takeBlocks.blockFrequency[i] = reading.frequency;
    takeBlocks.blockPitchHeight[i] = frequencyToHeight(reading.frequency);
    const int32_t amplitude = roundToInt32(reading.absoluteSum / 16777216.0);
    // A quiet block in which a pitch was found is stored as 1, so an amplitude of 0 is left to
    // blocks without a pitch above 10. A sum of 8000000 gives 0.48, which rounds to 0 and becomes
    // 1.
    takeBlocks.blockAmplitude[i] = amplitude == 0 && reading.frequency > 10.0 ? 1 : amplitude;
    // Widened first: in 32 bits, samples times 1000 would overflow after about 48 seconds of
    // sound.
    takeBlocks.blockTimeMs[i] = static_cast<int32_t>(static_cast<int64_t>(frameClock.consumedSampleCount) * 1000 / 44100);
    takeBlocks.blockPeakLevel[i] = reading.level;
    takeBlocks.blockPeakOffset[i] = reading.peakPosition;
    takeBlocks.blockNoteX[i] = melodyNotes[static_cast<std::size_t>(
                                              std::clamp(songClock.currentNoteIndex, 0, melodyNoteCount))]
                                   .x;
    // Judging takes no arguments and works from shared state, so the block's fields are filled in
    // first.
    judgePitchHit();
    recordNoteOnset(songClock.blockSampleBase, reading.level, reading.peakPosition);
}


// Lesson 3 is category 0; lessons below it and beyond the last category are clamped to the ends.
int32_t learningBoxCategory(int32_t lesson) { return std::clamp(lesson - 3, 0, kLearningBoxCategories - 1); }

int32_t countOffLastBlock(double beatMs, int32_t pickupUnits, int32_t meterNumerator, int32_t meterDenominator) {
    // With a pickup the length is that many sixteenths of a beat: 500 ms and 32 give 1000 ms.
    // Without one it is a full bar: 500 ms in 6/8 gives 31.25 * 4 / 8 * 6 * 16 = 1500 ms.
    const double length = pickupUnits != 0 ? beatMs / 16.0 * pickupUnits
                                           : beatMs / 16.0 * 4.0 / std::max(meterDenominator, 1) * meterNumerator * 16.0;
    // One less than the rounded number of blocks, as countOffFrame compares indices; a very short
    // count-off still gives 0.
    return std::max(roundToInt32(length / kRoundedBlockMs) - 1, 0);
}

std::string_view solfegeName(int32_t noteNumber) {
    // Note 3 is Do and note 0 is La (index 9). The second modulo keeps negative numbers in range:
    // -10 gives -1, then 11, Ti.
    return kSolfege[static_cast<std::size_t>(((noteNumber + 9) % 12 + 12) % 12)];
}

PanelText pointsPanelText(int32_t points, bool trainings) {
    PanelText panel;
    // Each missing digit moves the text 15 to the right, so the last digit keeps its place: 130
    // starts at 1020, 42 at 1035 and 7 at 1050.
    const int32_t column = points >= 100 ? 0 : (points >= 10 ? 1 : 2);
    if (trainings) {
        std::snprintf(panel.text.data(), panel.text.size(), "T  %d", points);
        panel.x = 1015 + 15 * column;
    } else {
        std::snprintf(panel.text.data(), panel.text.size(), "%d", points);
        panel.x = 1020 + 15 * column;
    }
    return panel;
}

int32_t countOffBeatPhase(double sinceCountOffMs, double beatMs) {
    // A beat of at least 1 ms keeps the divisions below from dividing by zero.
    const double beat = std::max(beatMs, 1.0);
    const double intoBeat = static_cast<double>(roundToInt32(sinceCountOffMs - std::trunc(sinceCountOffMs / beat) * beat));
    // The phase in 24ths of a beat: 1200 ms at a beat of 480 is 240 ms into the beat, phase 12.
    // Rounding can fill the beat, so 479.6 ms gives 24 and not 23; callers must accept 24.
    return static_cast<int32_t>(std::trunc(intoBeat / (beat / 24.0)));
}

char naturalLetterOf(int32_t noteNumber) {
    // Starts at A for note 0. A raised note takes the letter below it, so notes 3 and 4 are both
    // C.
    constexpr std::array<char, 12> letters{'A', 'A', 'B', 'C', 'C', 'D', 'D', 'E', 'F', 'F', 'G', 'G'};
    return letters[static_cast<std::size_t>((noteNumber % 12 + 12) % 12)];
}

// Returns either a fixed text or a view into room, so room must outlive the result and hold at
// least one character.
std::string_view listenText(std::string_view noteCount, int32_t referenceMode, std::span<char> room) {
    int n = 0;
    if (noteCount == "1") {
        if (referenceMode == 3) return "Listen to a reference note";
        if (referenceMode == 4) return "Listen to a random reference note";
        n = std::snprintf(room.data(), room.size(), "Listen %.*s note", static_cast<int>(noteCount.size()), noteCount.data());
    } else {
        n = std::snprintf(room.data(), room.size(), "Listen %.*s notes", static_cast<int>(noteCount.size()),
                          noteCount.data());
    }
    // snprintf reports the length it wanted, not what fitted; the clamp cuts that to the written
    // text and turns an error into an empty one.
    return {room.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(room.size()) - 1))};
}

// Too low and no usable pitch share figure 2. These numbers differ from run.singerMood, where 2
// stands for a hit.
int32_t singerKindOf(int32_t firstBlockResult) {
    if (firstBlockResult == blockHit) return 1;
    if (firstBlockResult == tooHigh) return 3;
    return 2;
}

int32_t waitingBoxPicture(int32_t frame) {
    if (frame < 20) return 1;
    if (frame >= 28) return 6;
    // Frames 20 to 27 show pictures 2 to 5 for two frames each; frame 23 gives picture 3.
    return 2 + (frame - 20) / 2;
}

// Follows the same frame limits as waitingBoxPicture, so figure and box change together; frame 23
// gives 185.
int32_t waitingSingerX(int32_t frame) {
    constexpr std::array<int32_t, 4> steps = {191, 185, 180, 171};
    if (frame < 20) return 197;
    if (frame >= 28) return 161;
    return steps[static_cast<std::size_t>((frame - 20) / 2)];
}

void setUpSingingLesson() {
    run = {};
    defineLessonWidgets();
    session.lessonTextFont = 2;
    // The loader works in steps and reports true when done, so this stays here until the images
    // are in.
    for (int32_t step = 0; !loadNoteButtonImages(step); ++step) {
    }
    learningBox = {};
    // The category must be set before the load, which uses it with the user and the mode to find
    // the box.
    learningBox.singLessonIndex = learningBoxCategory(session.currentLesson);
    loadLearningBox(session.currentUserNumber, learningBox.singLessonIndex, songOptions.trainingsMode, learningBox.grid);
    singing::countLearningBox(learningBox);
    setPoints(learningBox.points);
    songOptions.AcceptMinimum = 75;
    songOptions.showPitchWithAmplitude = false;
    songOptions.countOffMode = 2;
}

void startSingingLesson() {
    setUpSingingLesson();
    // The screen changes only after the set-up, so its first frame finds widgets, images and box
    // ready.
    session.currentScreen = session.currentLesson + 19;
}

void runSingingLesson() {
    // Event frames normally only serve sounds. They run the full state function when event timing
    // is active or when a take is waiting to begin, so that the start is not held back until the
    // next full frame.
    if (frameClock.eventFrame && !frameClock.eventTimingActive && !(run.state == singPart && !run.singPhaseStarted)) {
        serveEventsOnly();
        return;
    }
    switch (run.state) {
        case chooseCard: chooseCardFrame(); break;
        case waitBeforeCard: waitBeforeCardFrame(); break;
        case prepareCountOff: prepareCountOffFrame(); break;
        case countOff: countOffFrame(); break;
        case singPart: singPartFrame(); break;
        case listenToReference: listenFrame(); break;
        case judgeTake: judgeTakeFrame(); break;
        default: stopProgram(0, kStopUnknownState);
    }
}

}  // namespace vm::singing_lesson
