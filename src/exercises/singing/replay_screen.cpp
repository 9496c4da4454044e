/*
 * Runs the replay as a state machine: runReplay looks at replay.progress and hands the frame to
 * that state's function, which chooses the next state. A replay passes from preparation through
 * waitReplayInitialisation and, if chosen, the two count-off states to Replay, where replayStep
 * judges and draws one stored block per frame; Freeze and ResumeReplay form the loop for pausing
 * and seeking. Widget actions wait in unit.pendingAction until a state function carries them out.
 * All states share the song clock, so a jump in the take must keep block index, sample offset and
 * audio clock in step.
 */
#include "exercises/singing/replay_screen.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "audio_input/pitch_analysis.h"
#include "core/glut_calls.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "exercises/singing/replay_rescoring.h"
#include "exercises/singing/take_file.h"
#include "exercises/singing/take_playback.h"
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
#include "ui/widget_drawing.h"

namespace vm::replay_screen {

ReplayRun replay;
ScreenUnit unit;
Widget replayQuitButton, replayPauseButton, analysisCursorStrip;

namespace {

constexpr int32_t kPictureCountOff = 6;
constexpr int32_t kPictureAnalyse = 10;
constexpr std::string_view kCountOffTitle = "Prepare for listening to the replay";
constexpr std::string_view kReplayTitle = "Analyze your performance -> learn";
// At this rate a block lasts 46.44 ms, the length replayStepTime counts with, so the sound of the
// take and the song clock stay together.
constexpr int32_t kTakeRate = 44100;

struct StateName {
    int32_t value;
    std::string_view name;
};
// The table also decides which values of progress are valid: runReplay stops the program on a
// value without an entry, so a new state has to be added here too.
constexpr std::array<StateName, 10> kStateNames = {{
    {preparation, "preparation"},
    {prepareBarCountOff, "prepareBarCountOff"},
    {BarCountOff, "BarCountOff"},
    {animation1, "animation1"},
    {ExercisePart1, "ExercisePart1"},
    {waitReplayInitialisation, "waitReplayInitialisation"},
    {Replay, "Replay"},
    {Freeze, "Freeze"},
    {ResumeReplay, "ResumeReplay"},
    {finish, "finish"},
}};

ALuint takeSource = 0;
ALuint takeBuffer = 0;
// Stays set when a replay ends, so a later replay reuses the source, the buffer and the widgets.
bool setUp = false;

// What the content of the next drawn frame is.
enum class Picture : uint8_t { countOffWait, countOff, playing, frozen };
// Set by drawFrame just before the template draws, because the drawContent hook has no parameter
// that could tell it which picture is due.
Picture picture = Picture::playing;
// Position within the beat in 24ths, worked out by countOffFrame.
int32_t teacherPhase = 0;

// Copies the part's note range and shape into the shared current-part values; endPartIfDone reads
// the last note from there. An index out of range leaves the previous part's values in place.
void loadCurrentPart() {
    const int32_t part = replayPosition.replayPartIndex;
    if (part < 0 || part > kPartCapacity) return;
    const ExercisePart& p = exerciseParts[static_cast<std::size_t>(part)];
    currentPartFirst = p.firstNote;
    currentPartLast = p.lastNote;
    currentPartShape = p.shape;
}

void clearReplayPoints() {
    for (int32_t e : {pitchHitPoints, onBeatPoints, noteOkPoints, loudnessPoints})
        exercisePoints[static_cast<std::size_t>(e)] = 0;
}

// A page shows 700 pixels of song and its turn takes a fifth of that time: at 0.1 pixels per ms
// the page spans 7000 ms and the turn 1400 ms.
void sizePageTurn() {
    PageTurn& turn = songClock.pageTurn;
    turn.pageSpanMs = roundToInt32(700.0 / songTiming.pixelsPerMs);
    turn.turnTimeMs = roundToInt32(turn.pageSpanMs / 5.0);
}

// ---- Drawing ----

void drawReplayLegend() {
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(session.lessonTextFont, "Navigation:", 470, 102);
    glBegin(GL_LINE_STRIP);
    // The fifth point repeats the first, since a line strip does not join its own ends.
    for (const auto& [x, y] : std::array<std::array<float, 2>, 5>{{{465, 95}, {983, 95}, {983, 9}, {465, 9}, {465, 95}}})
        glVertex3f(x, y, -6);
    glEnd();
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, "Quit Replay .....", 470, 40);
    drawTextAt(session.lessonTextFont, "Pause ...........", 470, 15);
}

// The frozen picture draws from the position stored in replayPosition and not from the running
// clock, so it stays the same however long the pause lasts.
void drawReplayContent() {
    switch (picture) {
        case Picture::countOffWait: drawReplayPlaybackScreen(0, 0, 0); break;
        case Picture::countOff:
            drawReplayPlaybackScreen(0, 0, 0);
            drawTeacherBeat(teacherPhase);
            break;
        case Picture::playing: drawReplaySongScreen(frameClock.audioClock, songPlayhead.melodyCursor, songPlayhead.chordCursor); break;
        case Picture::frozen:
            drawReplaySongScreen(replayPosition.freezeSongTime, replayPosition.freezeMelodyCursor,
                                 replayPosition.freezeChordCursor);
            break;
    }
    drawReplayLegend();
}

// Sets the picture kind, the strip cursor and the message texts first, because drawScreenFrame
// reads them through unit. With no blocks in the take the cursor stays where it was.
void drawFrame(Picture what, int32_t cursorBlock, int32_t messagePicture, std::string_view title) {
    picture = what;
    analysisCursorStrip.relX =
        replay.takeBlockCount > 0 ? analysisCursorX(cursorBlock, replay.takeBlockCount) : analysisCursorStrip.relX;
    unit.pictureIndex = messagePicture;
    unit.title = title;
    drawScreenFrame(unit);
    glFlush();
    callGlutSwapBuffers();
}

// Draws the strip by itself, without a pass through drawReplayContent, so a press or drag costs no
// redraw of the song page.
void drawSeekCursor() {
    if (replay.takeBlockCount > 0)
        analysisCursorStrip.relX = analysisCursorX(replayPosition.seekBlock, replay.takeBlockCount);
    drawWidget(analysisCursorStrip);
    glFlush();
    callGlutSwapBuffers();
}

// ---- Sound ----

void setSampleOffset(ALuint source, int32_t offset) {
    alSourcei(source, AL_SAMPLE_OFFSET, offset);
}

// The offset is set before the play call because OpenAL applies the offset of a source that is not
// playing when it next starts. The accompaniment has an offset of its own; startReplay and
// resumeFrame give both the same value, so that take and song begin at the same sample.
void startTake(int32_t offset) {
    setSampleOffset(takeSource, offset);
    alSourcePlay(takeSource);
    if (songOptions.playAccompaniment) {
        const ALuint accompaniment = soundSources[kAccompanimentSource];
        setSampleOffset(accompaniment, songClock.resumeSampleOffset);
        alSourcePlay(accompaniment);
        songPlayhead.songHeld = false;
    }
    drainAlErrors();
}

void playSongTracks() {
    playRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
    playReplayMelodyNotes(frameClock.audioClock, songPlayhead.melodyCursor);
    playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
}

// ---- Leaving ----

void leaveReplay() {
    // Setting progress back to preparation makes the next entry read the take file and score it
    // again, which is how changed options take effect.
    pauseReplaySound();
    restartFrameGrid();
    dropFocus();
    replay.progress = preparation;
    session.currentScreen = replayOptionsScreen;
}

// Records the position after the sound has been paused; drawReplayContent shows this position
// until a seek replaces it. The button value 0 means frozen and 1 means playing, and both action
// executors check it.
void freeze() {
    replayPauseButton.value = 0;
    replayPauseButton.caption = "Resume";
    pauseReplaySound();
    replayPosition.freezeSongTime = frameClock.audioClock;
    replayPosition.freezeMelodyCursor = songPlayhead.melodyCursor;
    replayPosition.freezeChordCursor = songPlayhead.chordCursor;
    restartFrameGrid();
    toolkit.inputPrompt.clear();
    replay.progress = Freeze;
}

// ---- Input ----

bool acceptsInput() {
    // Input is refused in the preparing states and in ResumeReplay, which lasts a single frame of
    // its own.
    return replay.progress == BarCountOff || replay.progress == Replay || replay.progress == Freeze;
}

// Return acts as Quit when that button has the focus. It merely leaves the action pending, so the
// replay ends at the point in a frame where actions are run and not in the middle of the key
// callback.
void replayKeyboard(unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key == 13 && toolkit.focusedWidget == &replayQuitButton) {
        unit.pendingAction = kQuitAction;
        return;
    }
    if (key == 13) setAlertText("Click \"Quit\"", "to select new lesson", "");
    else setAlertText("Click \"Quit\" or hit <Return>", "to select new lesson", "");
    toolkit.alertKind = 0;
}

// The same action code means different things while playing and while frozen: kPauseAction freezes
// in one case and resumes in the other.
void runAction(int32_t action) {
    if (replay.progress == Freeze) runFreezeAction(action);
    else runReplayAction(action);
}

bool pauseShown() { return replay.progress != BarCountOff; }

// ---- States ----

void serveEventsOnly() {
    // Serves the frames that come between block frames. Due notes and clicks can start here with
    // finer timing than one block, but no block is read, judged or drawn, so the position in the
    // take does not move.
    switch (replay.progress) {
        case BarCountOff:
            if (replay.countOffBlock >= 0) playMetronomeClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
            break;
        case Replay:
        case ResumeReplay:
            playSongTracks();
            if (actionWaiting(unit)) runTemplateAction(unit);
            break;
        default: break;
    }
}

// Scoring comes after reading because it needs the block count of the take just read. It also
// moves the song clock to the end of the take, which is why the clock is set back to the start
// before playing.
void preparationFrame() {
    toolkit.alertKind = 0;
    readReplayTake();
    replay.takeBlockCount = singing::savedTake.blockCount;
    reScoreTake(replay.takeBlockCount);
    replay.seekRequested = false;
    toolkit.helpLine.clear();
    toolkit.inputPrompt.clear();
    clearAlertLines();
    moveFocus(&replayQuitButton);
    restartFrameGrid();
    replay.progress = waitReplayInitialisation;
}

void waitInitialisationFrame() {
    moveFocus(&replayQuitButton);
    // Nothing is reset until the timer interval has reached 20; up to then each frame just returns
    // and tries again.
    if (frameClock.nextTimerInterval < 20) return;
    SongClock& clock = songClock;
    songPlayhead.songTimeMs = 0;
    clock.pageStartTime = clock.displayOriginTime = 0;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = songPlayhead.clickPathCursor = 0;
    clock.songStartTime = 0;
    clock.resumeSampleOffset = 0;
    frameClock.eventTimingActive = false;
    songPlayers.melodySourceSample = songPlayers.chordSourceSample = 0;
    frameClock.consumedSampleCount = 0;
    frameClock.audioClock = 0;
    // The loops include the count itself as an index, as endPartIfDone does when it clamps to
    // melodyNoteCount. A playedAt of -1 marks a note as not yet sounded; marks left from an
    // earlier run would keep it silent.
    for (int32_t i = 0; i <= melodyNoteCount; ++i) melodyNotes[static_cast<std::size_t>(i)].playedAt = -1;
    for (int32_t i = 0; i <= chordNoteCount; ++i) chordNotes[static_cast<std::size_t>(i)].playedAt = -1;
    for (int32_t i = 0; i <= ballPathCount && i < static_cast<int32_t>(ballPath.size()); ++i)
        ballPath[static_cast<std::size_t>(i)].playedAt = -1;
    clock.currentNoteIndex = 0;
    songPlayhead.currentChordIndex = 0;
    replayPauseButton.value = 1;
    replayPauseButton.caption = "Pause";
    restartFrameGrid();
    clock.takeBlockIndex = 0;
    replay.seekRequested = false;

    // OpenAL refuses new data for a buffer that is attached to a source, so the source is stopped
    // and the buffer detached before alBufferData and attached again afterwards.
    alSourceStop(takeSource);
    alSourcei(takeSource, AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) stopProgram(0, kStopTakeSourceDetach);
    // The whole recording buffer is loaded, not just the length of the take. The end of the replay
    // is therefore found by counting blocks in replayStep and not by the source running out.
    alBufferData(takeBuffer, AL_FORMAT_MONO16, recordingBuffer.data(),
                 static_cast<ALsizei>(recordingBuffer.size() * sizeof(int16_t)), kTakeRate);
    alSourcei(takeSource, AL_BUFFER, static_cast<ALint>(takeBuffer));
    drainAlErrors();

    replay.countOffStartTime = frameClock.frameGridStart;
    songPlayers.beatInBar = 0;
    replay.countOffBlock = -1;
    sizePageTurn();
    clock.pageTurn.progressMs = 0;
    replay.replayStarted = false;
    clock.blockSampleBase = 0;
    replay.resumeRequested = false;
    // Count-off mode 0 goes straight to Replay.
    replay.progress = songOptions.countOffMode != 0 ? prepareBarCountOff : Replay;
}

// Shows the still count-off picture for a little over 200 ms before counting. The song position is
// saved before this function or the count-off changes it, and countOffFrame restores it at the
// end.
void prepareCountOffFrame() {
    replay.saved = singing::currentSongPosition();
    songClock.songStartTime = 0;
    clearReplayPoints();
    replayPosition.replayPartIndex = 0;
    loadCurrentPart();
    drawFrame(Picture::countOffWait, songClock.takeBlockIndex, kPictureCountOff, kCountOffTitle);
    if (frameClock.frameStartTime <= replay.countOffStartTime + 200) return;
    replay.countOffStartTime = frameClock.frameStartTime;
    replay.countOffLastBlock = replayCountOffLastBlock(songTiming.beatDurationMs, pickupLength, meterNumerator, meterDenominator);
    replay.countOffBlock = -1;
    replay.progress = BarCountOff;
}

void countOffFrame() {
    // An action has to wait until frame 0 has started capture and the first click. A frame that
    // runs an action returns before the counter moves, so it does not shorten the count-off.
    if (replay.countOffBlock >= 0 && actionWaiting(unit)) {
        runTemplateAction(unit);
        return;
    }
    replay.countOffBlock += 1;
    if (replay.countOffBlock == 0) {
        frameClock.nextClickTime = 0;
        replay.countOffStartTime = frameClock.frameStartTime;
        startCapture();
        playMetronomeClicks(0, songPlayhead.clickPathCursor);
        const ExercisePart& part = exerciseParts[static_cast<std::size_t>(
            std::clamp(replayPosition.replayPartIndex, 0, kPartCapacity))];
        // The tone, if the mode asks for one, sounds once on frame 0 together with the first
        // click; other modes have clicks alone.
        switch (songOptions.countOffMode) {
            case 2: singing::playAssistanceNote(referenceNote.noteNumber); break;
            case 3: singing::playAssistanceNote(part.repeatCount); break;
            case 4: singing::playAssistanceNote(part.randomNote); break;
            default: break;
        }
        return;
    }
    readCaptureBlock();
    frameClock.consumedSampleCount += kBlockSamples;
    const double e = frameClock.frameStartTime - replay.countOffStartTime;
    // Time since the last beat, turned into 24ths. With a 500 ms beat and 1260 ms elapsed, 260 ms
    // lie in the third beat, and 260 / 20.83 gives phase 12.
    const double intoBeat = std::nearbyint(e - std::trunc(e / songTiming.beatDurationMs) * songTiming.beatDurationMs);
    teacherPhase = static_cast<int32_t>(std::trunc(intoBeat / (songTiming.beatDurationMs / 24.0)));
    drawFrame(Picture::countOff, songClock.takeBlockIndex, kPictureCountOff, kCountOffTitle);
    // A count-off whose last frame comes out at 0 or below ends on its first drawn frame.
    if (replay.countOffBlock < replay.countOffLastBlock) return;
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    sizePageTurn();
    // Switches event timing on for the gap until startReplay, which switches it off again and
    // restarts the audio clock at 0.
    frameClock.eventTimingActive = true;
    frameClock.eventTimingBase = frameClock.audioClock;
    // The count-off has moved the shared song position and used up ball path marks, so both are
    // put back before the song itself starts.
    singing::restoreSongPosition(replay.saved);
    for (int32_t i = 0; i <= ballPathCount && i < static_cast<int32_t>(ballPath.size()); ++i)
        ballPath[static_cast<std::size_t>(i)].playedAt = -1;
    songPlayhead.clickPathCursor = 0;
    replay.replayStarted = false;
    replay.progress = Replay;
}

// Uses one frame of its own in which no block is judged. The counters are cleared here because the
// scoring pass has left them at its end values, and the points shown during the replay are to
// build up from nothing.
void startReplay() {
    SongClock& clock = songClock;
    frameClock.eventTimingActive = false;
    replay.replayStarted = true;
    songPlayhead.songTimeMs = 0;
    clock.pageStartTime = clock.displayOriginTime = 0;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = songPlayhead.clickPathCursor = 0;
    clock.songStartTime = 0;
    clock.pageTurn.active = 0;
    clock.pageTurn.phase = 0;
    clock.pageTurn.progressMs = 0;
    songPlayhead.drawnNoteIndex = 0;
    songPlayhead.judgedBlockCount = 0;
    clock.hitsAtNoteStart = 0;
    clock.lastNotePart = 0;
    clearReplayPoints();
    replayPosition.replayPartIndex = 0;
    loadCurrentPart();
    startCapture();
    replay.takeSourceOffset = 0;
    clock.resumeSampleOffset = 0;
    startTake(0);
    replayPosition.replayWindowStart = 0;
    frameClock.consumedSampleCount = 0;
    clock.blockSampleBase = 0;
    frameClock.audioClock = 0;
    // One before the first block, so that the first replayStep lands on block 0.
    clock.takeBlockIndex = -1;
    clock.noteBlockCount = 0;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = 0;
    // Called at time 0 so that notes due at the very start sound together with the take and not
    // one frame later.
    playSongTracks();
}

// Ends a part slightly early, when the end of the next block comes within one block of the last
// note's end. For an end at 5000 ms the limit is 4953.56 ms: after 105 blocks the next ends at
// 4922.6 and the part goes on, after 106 it ends at 4969.1 and the part is done.
void endPartIfDone() {
    const int32_t last = std::clamp(currentPartLast, 0, melodyNoteCount);
    const SongNote& note = melodyNotes[static_cast<std::size_t>(last)];
    const double end = static_cast<double>(note.startMs) + note.lengthMs + songClock.songStartTime;
    if (samplesToMs(static_cast<int64_t>(frameClock.consumedSampleCount) + kBlockSamples) < end - kBlockMs) return;
    const int32_t index = replayPosition.replayPartIndex;
    // Keeps the index raised below within the range that loadCurrentPart accepts.
    if (index < 0 || index >= kPartCapacity) return;
    ExercisePart& part = exerciseParts[static_cast<std::size_t>(index)];
    if (songOptions.repeatUntilAccepted && part.passed == 0)
        songClock.phraseBlockCount = songClock.takeBlockIndex - songClock.phraseStartBlock;
    songClock.phraseStartBlock = songClock.takeBlockIndex + 1;
    if (part.partKind == kLastPartKind) return;
    replayPosition.replayPartIndex += 1;
    loadCurrentPart();
    // A part counts as passed from its start; the flag has to be cleared during the part for the
    // check above to see a failure.
    exerciseParts[static_cast<std::size_t>(replayPosition.replayPartIndex)].passed = 1;
}

// The song clock moves first, because the judgement, the ball and the drawing below all work on
// the block it has just reached.
void replayStep() {
    SongClock& clock = songClock;
    advanceSongClock(replayPosition.replayPartIndex);
    readCaptureBlock();
    ReplayPosition& r = replayPosition;
    smoothAndMeasure(r.replayWindowStart, analysisBuffer.data());
    frameClock.consumedSampleCount += kBlockSamples;
    // The window only feeds the scope; near the buffer's end it starts over.
    if (r.replayWindowStart < kReplayWindowWrap) r.replayWindowStart += kBlockSamples;
    else r.replayWindowStart = 0;
    const int32_t b = clock.takeBlockIndex;
    // Outside the stored arrays nothing is judged, but the frame is still drawn and tested for the
    // end of the take.
    if (b >= 0 && b < kTakeBlockCapacity) {
        const auto i = static_cast<std::size_t>(b);
        takeBlocks.blockPitchHeight[i] = frequencyToHeight(takeBlocks.blockFrequency[i]);
        if (takeBlocks.blockActionMarks[i] != 0) clock.noteBlockCount += 6;
        judgePitchHit();
        recordNoteOnset(clock.blockSampleBase, takeBlocks.blockPeakLevel[i], takeBlocks.blockPeakOffset[i]);
    }
    updateBallPosition();
    drawFrame(Picture::playing, b, kPictureAnalyse, kReplayTitle);
    checkPageTurn();
    // Blocks 0 to takeBlockCount - 1 belong to the take, so the frame that reaches the count ends
    // the replay. Being further on means the end was passed unseen and stops the program; a count
    // of -1 is exempt, since its first block 0 is already beyond it.
    if (b >= replay.takeBlockCount) {
        if (b > replay.takeBlockCount && replay.takeBlockCount != -1) stopProgram(0, kStopBeyondTake);
        leaveReplay();
    }
    endPartIfDone();
}

void replayFrame() {
    if (!replay.replayStarted) {
        startReplay();
        return;
    }
    // After Resume the take is started from here, at the offset resumeFrame stored. A frame used
    // up by this does not step a block.
    if (singing::resumeTake(replay.resumeRequested, [] { startTake(replay.takeSourceOffset); }, playReplayMelodyNotes))
        return;
    if (actionWaiting(unit)) {
        runTemplateAction(unit);
        return;
    }
    replayStep();
}

void freezeFrame() {
    if (actionWaiting(unit)) runTemplateAction(unit);
    // The action above may have changed the state, and drawing the frozen picture after that would
    // belong to the wrong state.
    if (replay.progress != Freeze) return;  // quit or resumed
    if (replay.seekRequested) {
        replay.seekRequested = false;
        // The release action sets the request and this code serves it in the same frame. Seeking
        // judges the take again from block 0, so points and page at the target do not depend on
        // where the replay was frozen.
        songClock.takeBlockIndex = seekTargetBlock(analysisCursorStrip.relX, replay.takeBlockCount);
        seekToBlock(songClock.takeBlockIndex);
        advancePageTurn();
        updateBallPosition();
        drawFrame(Picture::frozen, songClock.takeBlockIndex, kPictureAnalyse, kReplayTitle);
        checkPageTurn();
        return;
    }
    drawFrame(Picture::frozen, songClock.takeBlockIndex, kPictureAnalyse, kReplayTitle);
}

// Turns the block index into a sample offset and a time, so that sound and song continue from the
// same place: block 100 gives sample 204800 and 4644 ms. The sources are started later, by
// replayFrame.
void resumeFrame() {
    replay.takeSourceOffset = songClock.takeBlockIndex * kBlockSamples;
    songClock.resumeSampleOffset = replay.takeSourceOffset;
    frameClock.audioClock = replayStepTime(songClock.takeBlockIndex);
    replayPauseButton.value = 1;
    replayPauseButton.caption = "Pause";
    replay.resumeRequested = true;
    replay.progress = Replay;
}

}  // namespace

std::optional<std::string_view> replayStateName(int32_t progress) {
    for (const StateName& s : kStateNames)
        if (s.value == progress) return s.name;
    return std::nullopt;
}

// Without an upbeat the length comes to beatMs x 4 x numerator / denominator. At 500 ms in 4/4
// that is 2000 ms or 43 blocks, and as frames count from 0 the last one is 42.
int32_t replayCountOffLastBlock(double beatMs, int32_t pickupUnits, int32_t meterNumerator_,
                                int32_t meterDenominator_) {
    const double length = pickupUnits != 0
                              ? beatMs / 16.0 * pickupUnits
                              : beatMs / 16.0 * 4.0 / std::max(meterDenominator_, 1) * (meterNumerator_ * 16.0);
    return roundToInt32(length / kBlockMs) - 1;
}

// On a take of 1000 blocks, x = 225 gives block 500, while x = 450 gives 1000 and is cut to 999.
// An empty take gives 0.
int32_t seekTargetBlock(int32_t stripX, int32_t takeBlockCount) {
    if (takeBlockCount <= 0) return 0;
    const int32_t x = std::clamp(stripX, 0, kStripWidth);
    return std::clamp(roundToInt32(static_cast<double>(x) / kStripWidth * takeBlockCount), 0, takeBlockCount - 1);
}

// The inverse of seekTargetBlock, up to rounding: block 500 of 1000 stands at x = 225. The block
// count itself maps to the right end, 450.
int32_t analysisCursorX(int32_t block, int32_t takeBlockCount) {
    if (takeBlockCount <= 0) return 0;
    return roundToInt32(static_cast<double>(block) / takeBlockCount * kStripWidth);
}

// The cases that stop have no break, as they count on stopProgram not returning.
void readReplayTake() {
    const singing::TakeRead read = singing::readTakeFileInto(recordingBuffer);
    switch (read.status) {
        case singing::TakeReadStatus::read: return;
        case singing::TakeReadStatus::cannotOpen: stopProgram(0, kStopTakeOpen);
        case singing::TakeReadStatus::cannotRead: stopProgram(0, kStopTakeRead);
    }
}

void setUpReplay() {
    if (setUp) return;
    setUp = true;
    // Safe for the running state because runReplay calls this in preparation, the state a fresh
    // ReplayRun starts in.
    replay = {};
    replayPosition.replayPartIndex = 0;
    alGenBuffers(1, &takeBuffer);
    alGenSources(1, &takeSource);
    // A source at the listener's own position with no rolloff keeps the take centred and at an
    // even level wherever the listener is.
    alSource3f(takeSource, AL_POSITION, 0, 0, 0);
    alSource3f(takeSource, AL_VELOCITY, 0, 0, 0);
    alSourcef(takeSource, AL_ROLLOFF_FACTOR, 0);
    alSourcei(takeSource, AL_SOURCE_RELATIVE, AL_TRUE);
    drainAlErrors();

    beginWidgetSetUp(unit);
    defineWidget(0, replayQuitButton, WidgetKind::button, 640, 703, 40, 60, WidgetState::idle, 1, "Quit", nullptr);
    defineWidget(0, replayPauseButton, WidgetKind::button, 640, 703, 15, 35, WidgetState::idle, 1, "Pause",
                 &replayQuitButton);
    defineWidget(0, analysisCursorStrip, WidgetKind::cursorStrip, 490, 940, 70, 90, WidgetState::idle, 1, "",
                 &replayPauseButton);
    unit.widgets.clear();
    unit.widgets.emplace_back(&replayPauseButton, kPauseAction, "start / stop replay", "", pauseShown);
    unit.widgets.emplace_back(&replayQuitButton, kQuitAction, "return to the lessons choice menu");
    WidgetEntry& strip = unit.widgets.emplace_back(&analysisCursorStrip, kStripReleaseAction,
                                                   "move analyze cursor to desired location");
    // Press and drag share one action, which just redraws the strip once frozen; the seek itself
    // waits for the release.
    strip.leftPressAction = kStripPressAction;
    strip.leftDragAction = kStripPressAction;
    unit.hooks = {};
    unit.hooks.runAction = runAction;
    unit.hooks.acceptsInput = acceptsInput;
    unit.hooks.keyboard = replayKeyboard;
    unit.hooks.specialKey = [](int) {};
    unit.hooks.otherPhase = runReplay;
    unit.hooks.drawContent = drawReplayContent;
    unit.messageArea = MessageAreaVariant::lesson;
    unit.pictureIndex = kPictureAnalyse;
    unit.title = std::string(kReplayTitle);
    unit.keyHint = {"Click \"Quit\" or hit <Return>", "to select new lesson", ""};
    // Every frame is the runner's.
    unit.runningPhase = 1;
    unit.screenPhase = 2;
}

// The two long sources are paused, and startTake gives them a new offset before they sound again.
// Notes and clicks are short and are stopped outright.
void pauseReplaySound() {
    alSourcePause(takeSource);
    alSourcePause(soundSources[kAccompanimentSource]);
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    stopSounding(kChordSource, songPlayers.chordSourceSample);
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    stopCapture();
    drainAlErrors();
}

void runReplayAction(int32_t action) {
    switch (action) {
        case kQuitAction:
            leaveReplay();
            toolkit.inputPrompt.clear();
            break;
        case kPauseAction:
        case kStripPressAction:
        case kStripReleaseAction:
            // During the count-off there is nothing to freeze, so the action is dropped by
            // clearing it below.
            if (replay.progress == BarCountOff) {
                if (action == kStripReleaseAction) toolkit.inputPrompt.clear();
                break;
            }
            // The stop code tells which action came at the wrong time: 9255 for Pause, 9256 for a
            // press (24) and 9257 for a release (25).
            if (replayPauseButton.value != 1) stopProgram(0, kStopPauseWhileFrozen + (action == kPauseAction ? 0 : action - 23));
            freeze();
            // A press or release on the strip is carried on by the frozen screen.
            if (action != kPauseAction) return;
            break;
        default: break;
    }
    unit.pendingAction = 0;
}

void runFreezeAction(int32_t action) {
    switch (action) {
        case kQuitAction:
            leaveReplay();
            toolkit.inputPrompt.clear();
            break;
        case kPauseAction:
            if (replayPauseButton.value == 1) stopProgram(0, kStopResumeWhilePlaying);
            replayPauseButton.value = 1;
            replayPauseButton.caption = "Pause";
            replay.progress = ResumeReplay;
            toolkit.inputPrompt.clear();
            break;
        case kStripPressAction:
            drawSeekCursor();
            toolkit.inputPrompt.clear();
            break;
        case kStripReleaseAction:
            if (replayPauseButton.value == 1) stopProgram(0, kStopSeekWhilePlaying);
            // Just a request: the seek is done by freezeFrame, which also draws the result.
            replay.seekRequested = true;
            toolkit.inputPrompt.clear();
            break;
        default: break;
    }
    unit.pendingAction = 0;
}

void runReplay() {
    const std::optional<std::string_view> name = replayStateName(replay.progress);
    // The stop must not return, as the name is read right after it.
    if (!name) {
        session.lessonProgressName = std::to_string(replay.progress) + "unknown replayprogress";
        stopProgram(0, kStopUnknownProgress);
    }
    session.lessonProgressName = *name;
    if (replay.progress == preparation) setUpReplay();
    // Frames between blocks go to the short service, with two exceptions: while event timing is
    // on, and when the replay has yet to start, so that startReplay need not wait for the next
    // block frame.
    if (frameClock.eventFrame && !frameClock.eventTimingActive && !(replay.progress == Replay && !replay.replayStarted)) {
        serveEventsOnly();
        return;
    }
    switch (replay.progress) {
        case preparation: preparationFrame(); break;
        case waitReplayInitialisation: waitInitialisationFrame(); break;
        case prepareBarCountOff: prepareCountOffFrame(); break;
        case BarCountOff: countOffFrame(); break;
        case Replay: replayFrame(); break;
        case Freeze: freezeFrame(); break;
        case ResumeReplay: resumeFrame(); break;
        case animation1:
        case ExercisePart1: stopProgram(0, kStopUnenteredProgress);
        default: break;  // finish: never entered
    }
}

}  // namespace vm::replay_screen
