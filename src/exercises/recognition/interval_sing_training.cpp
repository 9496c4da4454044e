/*
 * Runs a singing exercise for two notes frame by frame: it builds a short song, counts in, records
 * and judges the voice, shows the pitch curve and returns to the rehear page. startSingTraining
 * saves the question series' parts before the song replaces them. runSingTrainingFrame then
 * dispatches on lessonprogress, which the state functions move on, while serveSingTrainingEvents
 * starts due sounds and drawSingTrainingPage draws a given state. Clocks and cursors are globals
 * shared with the song engine, so the order of resets, snapshots and restores matters.
 * leaveSingTraining ends a run early and gives the series back.
 */
#include "exercises/recognition/interval_sing_training.h"

#include <cmath>

#include <AL/al.h>
#include <GL/gl.h>
#include <algorithm>
#include <cstdio>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "audio_input/pitch_analysis.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/utilities.h"
#include "exercises/recognition/interval_identification.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "music/generated_songs.h"
#include "music/note_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/ball_trail.h"
#include "song/render/grand_staff.h"
#include "song/render/music_info_panel_drawing.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/teacher_figures.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::interval_sing_training {

// Lengths are counted in sixteenths of a beat: a pickup of 32 at 500 ms per beat lasts 500 / 16 *
// 32 = 1000 ms, which is then divided into frames. One is taken off because countInFrame numbers
// its frames from 0, so the result is the number of the last frame.
int32_t countInFrames(double beatDurationMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator) {
    double sixteenths = pickupLength;
    if (pickupLength == 0) {
        // No meter to fill gives no bar: the count-in is its first frame alone.
        if (meterDenominator <= 0) return 0;
        // A full bar in the same units: 4/4 gives 4 / 4 * 4 * 16 = 64, and 3/8 gives 4 / 8 * 3 *
        // 16 = 24.
        sixteenths = 4.0 / meterDenominator * meterNumerator * 16;
    }
    // nearbyint rounds halves to the even neighbour in the default mode.
    return static_cast<int32_t>(std::nearbyint(beatDurationMs / 16.0 * sixteenths / kFrameMs)) - 1;
}

int32_t pageSpanMs(double pixelsPerMs) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales.
    if (!(pixelsPerMs > 0)) return 0;
    // The time that 900 pixels cover: at 0.1 pixels per ms a page spans 9000 ms.
    return static_cast<int32_t>(std::nearbyint(900.0 / pixelsPerMs));
}

// The turn takes a fifth of the page span, so 9000 ms gives 1800 ms, and a span of 0 gives 0.
int32_t pageTurnMs(int32_t pageSpan) { return static_cast<int32_t>(std::nearbyint(pageSpan / 5.0)); }

namespace {

// Returns the picture number and replaces whatever text held before. The singular depends on the
// text being exactly "1": "Sing 1 note" comes with picture 7, "Clap 4 notes" with picture 8.
int32_t writeSingMessage(std::string_view noteCountText, bool rhythm, std::string& text) {
    text.assign(rhythm ? "Clap " : "Sing ");
    text.append(noteCountText);
    text.append(!rhythm && noteCountText == "1" ? " note" : " notes");
    return rhythm ? 8 : 7;
}

}  // namespace

SingMessage singMessage(std::string_view noteCountText, bool rhythm) {
    SingMessage m;
    m.picture = writeSingMessage(noteCountText, rhythm, m.text);
    return m;
}

}  // namespace vm::interval_sing_training

// ---- The run ----

namespace vm::interval_sing_training {

Training training;

namespace {

namespace ii = interval_identification;

constexpr int32_t kSlowFrameMs = 47;
constexpr int32_t kLastAnalysisStart = 13221808;
// The amplitude unit of a block: an absolute sum at most half of it is quiet.
constexpr double kAmplitudeUnit = 13107200.0;

// The question series' parts and where it stands in them: the training's
// song takes the part table over, and the series goes on from here after it.
struct SavedSeries {
    // One entry more than the capacity, so an index equal to kPartCapacity is still inside the
    // table.
    std::array<ExercisePart, kPartCapacity + 1> parts{};
    int32_t partIndex = 0;
    int32_t first = 0, last = 0, shape = 0;
};
// Kept apart from training, so resetting the run's state does not touch the saved parts.
SavedSeries savedSeries;

// Must run before makeTwoPitchSong. The index is clamped because initFrame later uses it to look
// into the saved table.
void saveSeries() {
    savedSeries.parts = exerciseParts;
    savedSeries.partIndex = std::clamp(ii::runner.intervalPartIndex, 0, kPartCapacity);
    savedSeries.first = currentPartFirst;
    savedSeries.last = currentPartLast;
    savedSeries.shape = currentPartShape;
}

// Copies without clearing the saved values, so a second call brings back the same series.
void restoreSeries() {
    exerciseParts = savedSeries.parts;
    ii::runner.intervalPartIndex = savedSeries.partIndex;
    currentPartFirst = savedSeries.first;
    currentPartLast = savedSeries.last;
    currentPartShape = savedSeries.shape;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// value must fit into 32 bits.
int32_t nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The flag makes repeated stops harmless, which matters because feedbackFrame stops the training
// and leaveSingTraining may stop it again.
void stopCaptureOnce() {
    if (training.captureOn) stopCapture();
    training.captureOn = false;
}

// Sets the flag without testing it: startCapture is called as the count-in begins and once more
// when the take starts.
void startCaptureOnce() {
    startCapture();
    training.captureOn = true;
}

// pageTurn is a member of songClock, so this has to be called again after songClock is replaced or
// its pageTurn cleared.
void setPageSpan() {
    PageTurn& turn = songClock.pageTurn;
    turn.pageSpanMs = pageSpanMs(songTiming.pixelsPerMs);
    turn.turnTimeMs = pageTurnMs(turn.pageSpanMs);
}

// The values are listed in the member order of ClockSnapshot. A field added there needs its place
// here and a line in restoreSnapshot.
void takeSnapshot() {
    training.singClockSnapshot = {songClock,      songPlayhead.songTimeMs,   frameClock.audioClock,  frameClock.consumedSampleCount,
                                  songPlayhead.clickPathCursor, songPlayhead.melodyCursor, songPlayhead.chordCursor, songPlayhead.currentChordIndex};
}

void restoreSnapshot() {
    const ClockSnapshot& s = training.singClockSnapshot;
    songClock = s.clock;
    songPlayhead.songTimeMs = s.songTimeMs;
    frameClock.audioClock = s.audioClock;
    frameClock.consumedSampleCount = s.consumedSampleCount;
    songPlayhead.clickPathCursor = s.clickPathCursor;
    songPlayhead.melodyCursor = s.melodyCursor;
    songPlayhead.chordCursor = s.chordCursor;
    songPlayhead.currentChordIndex = s.currentChordIndex;
}

// The grid start also serves as the start of the waiting time that prepareFrame measures against
// kPrepareMs.
void resetClock() {
    resetSongClockAndPlayers();
    frameClock.frameCount = 0;
    frameClock.frameGridStart = callGlutGet(kGlutElapsedTime);
    training.singCountInStart = frameClock.frameGridStart;
}

// The first settings of a training (frame 0 of initSingTraining, and again
// as it hands over to the count-in).
void firstSettings() {
    resetClock();
    ii::runner.intervalQuestionReady = false;
    training.take = {};
    beginPitchTake(training.take);
    ii::runner.intervalPartIndex = 0;
    takeSnapshot();
    setPageSpan();
}

// Both note indices are inclusive, hence the + 1: a part from note 0 to note 1 gives the text "2".
// The part index is used unchecked and must lie inside the table.
void takePartGlobals() {
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(ii::runner.intervalPartIndex)];
    currentPartFirst = part.firstNote;
    currentPartLast = part.lastNote;
    std::snprintf(training.singNoteCountText.data(), training.singNoteCountText.size(), "%d",
                  currentPartLast - currentPartFirst + 1);
}

// The counter goes back to 0 so that the next state runs its first-frame setup. Transitions into
// the count-in and the take skip this, because those states keep their own start marks.
void enterState(int32_t state) {
    recognition::setFrameCounter(ii::runner, 0);
    ii::runner.lessonprogress = state;
}

// One capture block of the take: measured, judged and offered as an attack.
void analyseIntervalSingBlock() {
    const int32_t b = songClock.takeBlockIndex;
    // A logged onset of 0 means none was found. An onset of the previous block is analysed here in
    // its own window, starting at the logged time turned into samples: 500 ms gives sample 22050.
    if (b > 0 && b < kTakeBlockCapacity && takeBlocks.onsetLog[static_cast<std::size_t>(b - 1)] != 0) {
        const auto i = static_cast<std::size_t>(b - 1);
        const int32_t start = std::clamp(nearest(takeBlocks.onsetLog[i] / 1000.0 * 44100.0), 0, kLastAnalysisStart);
        // A local copy goes into the analysis, so the onset window cannot disturb the period that
        // the running take carries from block to block.
        double period = training.take.period;
        const PitchReading onset = analyseWindow(start, period);
        takeBlocks.onsetFrequency[i] = onset.frequency;
        takeBlocks.onsetPitchHeight[i] = frequencyToHeight(onset.frequency);
    }
    // The window of the previous and the newest block; a take that reaches
    // the end of the recording buffer starts again at its head, where the
    // capture copies its last block.
    const PitchReading reading = analyseTakeWindow(training.take);
    // Counted before the range check, so the program's time keeps following the recording even
    // when the block index falls outside the tables and nothing is stored.
    frameClock.consumedSampleCount += kBlockSamples;
    if (b < 0 || b >= kTakeBlockCapacity) return;
    const auto i = static_cast<std::size_t>(b);
    takeBlocks.blockFrequency[i] = reading.frequency;
    takeBlocks.blockPitchHeight[i] = frequencyToHeight(reading.frequency);
    // A quiet block stays 0 even with a pitch, so the pitch line leaves it out.
    takeBlocks.blockAmplitude[i] = nearest(reading.absoluteSum / kAmplitudeUnit);
    // The product is formed in 64 bits because it would overflow 32 bits after about 48 seconds of
    // recording. For example, 88200 samples give 2000 ms.
    takeBlocks.blockTimeMs[i] = static_cast<int32_t>(static_cast<int64_t>(frameClock.consumedSampleCount) * 1000 / 44100);
    takeBlocks.blockPeakLevel[i] = reading.level;
    takeBlocks.blockPeakOffset[i] = reading.peakPosition;
    takeBlocks.blockNoteX[i] =
        melodyNotes[static_cast<std::size_t>(std::clamp(songClock.currentNoteIndex, 0, melodyNoteCount))].x;
    judgePitchHit();
    recordNoteOnset(songClock.blockSampleBase, reading.level, reading.peakPosition);
}

// The capture has to come first, since the analysis window includes the block just recorded.
void takeBlock() {
    captureTakeBlock(training.take);
    analyseIntervalSingBlock();
}

// ---- States ----

void initFrame() {
    if (ii::runner.frameCounter == 0) {
        firstSettings();
        std::fill(recordingBuffer.begin(), recordingBuffer.begin() + 4096, int16_t{0});
        songOptions.blindExercise = songOptions.repeatUntilAccepted = songOptions.showPitchWithAmplitude = songOptions.playAccompaniment = false;
        songOptions.showPitchProgression = true;
        exercisePoints[pitchHitPoints] = 0;
        // Read from the saved table, because the runner's part index was just set to 0 and the
        // live table is about to be taken over by the two-note song. A repeatCount of 30 gives 4,
        // others give 3.
        ii::runner.rehearVoiceCount = savedSeries.parts[static_cast<std::size_t>(savedSeries.partIndex)].repeatCount == 30 ? 4 : 3;
        makeTwoPitchSong(noteNumberToStep(ii::runner.singFirstNote), noteNumberToStep(ii::runner.singSecondNote), 0);
        stopAllVoices();
        clearVoiceHighlights();
    }
    recognition::advanceFrameCounter(ii::runner);
    if (ii::runner.frameCounter > kInitFrames) {
        stopAllVoices();
        firstSettings();
        enterState(PrepareBarCountOff);
    }
}

void prepareFrame() {
    if (ii::runner.frameCounter == 0) {
        // Marks the setup as done. The counter is not used further in this state, which ends by
        // elapsed time.
        ii::runner.frameCounter = 1;
        referenceNote.noteNumber = stepToNoteNumber(noteNumberToStep(ii::runner.singFirstNote));
        stopAllVoices();
        clearVoiceHighlights();
        pointsBar.pointsToEarn = 0;
        resetClock();
        // At 16 units per beat this makes a count-in of two beats in any meter, since
        // countInFrames fills a whole bar only when the pickup is 0.
        pickupLength = 32;
        songPlayers.beatInBar = 2;
    }
    // Taken again on each frame of this state, so the snapshot restored after the count-in is the
    // one from its last frame.
    takeSnapshot();
    songClock.songStartTime = 0;
    for (int32_t e = pitchHitPoints; e <= loudnessPoints; ++e) exercisePoints[static_cast<std::size_t>(e)] = 0;
    takePartGlobals();
    if (frameClock.frameStartTime - training.singCountInStart > kPrepareMs) {
        training.singCountInStart = frameClock.frameStartTime;
        training.singCountInFrames = countInFrames(songTiming.beatDurationMs, pickupLength, meterNumerator, meterDenominator);
        // countInFrame increments before it tests, so its first call sees 0 and starts the capture
        // and the clicks.
        training.singCountInFrame = -1;
        training.singLastBeat = 0;
        ii::runner.lessonprogress = BarCountOff;
    }
}

void countInFrame() {
    training.singCountInFrame += 1;
    if (training.singCountInFrame == 0) {
        frameClock.nextClickTime = 0;
        training.singCountInStart = frameClock.frameStartTime;
        stopAllVoices();
        startCaptureOnce();
        playMetronomeClicks(0, songPlayhead.clickPathCursor);
        training.frameShow = FrameShow::nothing;
        return;
    }
    // The count-in's blocks are read and dropped, so that the program clock
    // follows the capture.
    readCaptureBlock();
    frameClock.consumedSampleCount += kBlockSamples;
    if (training.singCountInFrame >= training.singCountInFrames) {
        stopAllVoices();
        stopSounding(kClickSource, songPlayers.clickSourceSample);
        stopSounding(kMelodySource, songPlayers.melodySourceSample);
        drainAlErrors();
        setPageSpan();
        // While this is set, serveSingTrainingEvents serves nothing. That bridges the gap until
        // startTake clears it and starts the first sounds itself.
        frameClock.eventTimingActive = true;
        // Read before the snapshot is restored, because the restore overwrites audioClock.
        frameClock.eventTimingBase = frameClock.audioClock;
        // Rewinds the clocks and cursors that the count-in moved on, so the song begins from its
        // prepared position.
        restoreSnapshot();
        // The restore replaced songClock along with its page turn, so the span is derived once
        // more from the current scale.
        setPageSpan();
        for (BallPathRecord& p : ballPath) p.playedAt = -1;
        // Without a reference note the cleared flag makes the next takeFrame call startTake. The
        // other state has no case in runSingTrainingFrame, whose default branch returns to the
        // rehear page.
        if (songOptions.referenceNoteMode == 0) {
            ii::runner.intervalQuestionReady = false;
            ii::runner.lessonprogress = animation1;
        } else {
            ii::runner.lessonprogress = DemoExercisePart1;
        }
    }
    runVoiceSequencer();
}

// Puts clocks, cursors, points and take tables' positions back to the beginning, so that block
// times and note times share one zero. The first sounds come last because they use the cleared
// clock and cursors.
void startTake() {
    frameClock.eventTimingActive = false;
    ii::runner.intervalQuestionReady = true;
    songPlayhead.songTimeMs = 0;
    songClock.pageStartTime = songClock.displayOriginTime = 0;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = songPlayhead.clickPathCursor = 0;
    songClock.songStartTime = 0;
    songClock.pageTurn = {};
    songPlayhead.drawnNoteIndex = 0;
    songPlayhead.judgedBlockCount = 0;
    songClock.hitsAtNoteStart = 0;
    songClock.lastNotePart = 0;
    for (int32_t e = pitchHitPoints; e <= loudnessPoints; ++e) exercisePoints[static_cast<std::size_t>(e)] = 0;
    takePartGlobals();
    setPageSpan();
    startCaptureOnce();
    training.take = {};
    beginPitchTake(training.take);
    frameClock.consumedSampleCount = 0;
    songClock.blockSampleBase = 0;
    frameClock.audioClock = 0;
    songClock.noteBlockCount = 0;
    // No block has been taken yet; at a negative index the analysis stores nothing.
    songClock.takeBlockIndex = -1;
    songClock.currentNoteIndex = 0;
    playRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
    playMelodyNotes(frameClock.audioClock, songPlayhead.melodyCursor);
    playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
}

// Moves the resume position past the phrase's blocks. With no judged blocks, a phrase from block 0
// to block 9 adds 0 + 9 - 0 + 1 = 10 blocks of samples, and the next phrase starts at block 10.
void endOfPart() {
    songClock.resumeSampleOffset +=
        (songPlayhead.judgedBlockCount + songClock.takeBlockIndex - songClock.phraseStartBlock + 1) * kBlockSamples;
    songClock.phraseStartBlock = songClock.takeBlockIndex + 1;
    const ExercisePart& part = exerciseParts[static_cast<std::size_t>(ii::runner.intervalPartIndex)];
    // The table needs a part of this kind as its end mark, since the step to the next part below
    // has no bounds check. The counter is cleared so that feedbackFrame does its setup.
    if (part.partKind == kLastPartKind) {
        ii::runner.frameCounter = 0;
        ii::runner.frameHold = false;
        ii::runner.lessonprogress = showPitchCurve;
        return;
    }
    ii::runner.intervalPartIndex += 1;
    exerciseParts[static_cast<std::size_t>(ii::runner.intervalPartIndex)].passed = 1;
    takePartGlobals();
}

void takeFrame() {
    // The flag separates setup from singing: the first frame only starts the take, and blocks are
    // read from the next frame on.
    if (!ii::runner.intervalQuestionReady) {
        startTake();
        training.frameShow = FrameShow::nothing;
        return;
    }
    if (!advanceSongClock(ii::runner.intervalPartIndex)) {
        stopSingTraining();
        enterState(ii::statistics);
        training.frameShow = FrameShow::nothing;
        return;
    }
    takeBlock();
    updateBallPosition();
    // Measured after capture and analysis, so their time counts too. It only changes what is
    // shown; the block has already been stored.
    if (callGlutGet(kGlutElapsedTime) - frameClock.frameStartTime >= kSlowFrameMs) training.frameShow = FrameShow::lateNotice;
    checkPageTurn();
    const SongNote& last = melodyNotes[static_cast<std::size_t>(std::clamp(currentPartLast, 0, melodyNoteCount))];
    const int32_t end = last.startMs + last.lengthMs + songClock.songStartTime;
    // Looks ahead by 2048 samples, about 46 ms, and by one frame. With a last note at 1000 ms
    // lasting 500 ms and a song start of 0, the part ends once the looked-ahead time reaches 1500
    // - kFrameMs.
    if (end - kFrameMs <= nearest((frameClock.consumedSampleCount + 2048) / 44100.0 * 1000.0)) endOfPart();
}

void feedbackFrame() {
    if (ii::runner.frameCounter == 0) {
        // Takes one closing block, but only if the capture still runs and at least two blocks
        // exist. The points and the feedback time are read afterwards so that they include it.
        if (songClock.takeBlockIndex >= 1 && training.captureOn) {
            advanceSongClock(ii::runner.intervalPartIndex);
            takeBlock();
            checkPageTurn();
            pointsBar.pointsToEarn = exercisePoints[pitchHitPoints];
            training.singFeedbackTime = frameClock.audioClock;
            songClock.currentNoteIndex += 1;
        }
        stopSingTraining();
        frameClock.frameCount = 0;
        frameClock.frameGridStart = callGlutGet(kGlutElapsedTime);
    }
    // The setup frame counts as well, so the state ends on call number kFeedbackFrames.
    ii::runner.frameCounter += 1;
    if (ii::runner.frameCounter >= kFeedbackFrames) {
        ii::runner.frameCounter = 0;
        // The series' parts must be back before the rehear page takes over, as that page belongs
        // to the question series.
        restoreSeries();
        ii::runner.lessonprogress = ii::letUserRehear;
    }
}

// ---- Drawing ----

constexpr float kAlpha = 0.4f;

void textAt(float r, float g, float b, std::string_view text, float x, float y) {
    glColor4f(r, g, b, kAlpha);
    drawTextAt(session.lessonTextFont, text, x, y);
}

void lineAt(float r, float g, float b, float x0, float y0, float x1, float y1, float depth) {
    glColor4f(r, g, b, kAlpha);
    glBegin(GL_LINES);
    glVertex3f(x0, y0, depth);
    glVertex3f(x1, y1, depth);
    glEnd();
}

void outlineAt(float r, float g, float b, float left, float right, float bottom, float top) {
    glColor4f(r, g, b, kAlpha);
    glBegin(GL_LINE_LOOP);
    glVertex3f(left, bottom, -6);
    glVertex3f(right, bottom, -6);
    glVertex3f(right, top, -6);
    glVertex3f(left, top, -6);
    glEnd();
}

void drawPitchHitScore() {
    textAt(0.1f, 0.5f, 0.1f, "Score:", 10, 670);
    outlineAt(0.1f, 0.5f, 0.1f, 5, static_cast<float>(songTiming.staffNotesX - 10), 647, 686);
    char hits[40];
    std::snprintf(hits, sizeof hits, "PitchHit = %d", exercisePoints[pitchHitPoints]);
    textAt(0, 0, 0, hits, 10, 650);
}

void drawSingNavigationLegend() {
    textAt(0.1f, 0.5f, 0.1f, "Navigation:", 755, 75);
    outlineAt(0.1f, 0.5f, 0.1f, 755, 1067, 17, 70);
    if (songOptions.waitTillHit || songOptions.repeatUntilAccepted) textAt(0, 0, 0, "Skip Note ........ ", 620, 20);
    textAt(0, 0, 0, "Return  ", 760, 50);
}

// Sounding voices 1 and 2 hold the two notes to sing while it lives, and get
// back what they held when it ends. The panel names the interval from voice 1
// up to voice 2, so a descending interval is held lower note first.
class SingNotesSounding {
public:
    // first_ and second_ are initialised before this body runs, so they already hold the old
    // voices. Singing 67 and then 60 puts 60 into voice 1 and 67 into voice 2.
    SingNotesSounding() {
        const int32_t first = ii::runner.singFirstNote, second = ii::runner.singSecondNote;
        hold(soundingVoices[1], std::min(first, second));
        hold(soundingVoices[2], std::max(first, second));
    }
    ~SingNotesSounding() {
        soundingVoices[1] = first_;
        soundingVoices[2] = second_;
    }
    // A copy would write the old voices back a second time when it is destroyed, so copying is
    // ruled out.
    SingNotesSounding(const SingNotesSounding&) = delete;
    SingNotesSounding& operator=(const SingNotesSounding&) = delete;

private:
    // The panel names the notes by their letters: written in flats like the
    // song's notes on the staff, whatever the voices held before.
    static void hold(ExerciseVoice& voice, int32_t note) {
        voice.note = note;
        voice.step = noteNumberToStep(note);
        char accidental = ' ';
        int32_t ledgerCount = 0, ledgerStep = 0;
        // Only the spelled step is kept in the voice; the accidental and ledger values land in
        // locals and are dropped.
        spellVoiceNote(true, 0, voice.step, voice.spelledStep, accidental, ledgerCount, ledgerStep);
    }
    ExerciseVoice first_ = soundingVoices[1];
    ExerciseVoice second_ = soundingVoices[2];
};

constexpr int32_t kPanelLeft = 625, kPanelRight = 1005, kPanelBottom = 140, kPanelTop = 197;

void drawSingNotesPanel() {
    // Has to be a named variable: an unnamed temporary would end at once and give the voices back
    // before the panel is drawn.
    const SingNotesSounding sounding;
    int32_t spellingKey = 0, pattern = 0, position = 0, low = 0, middle = 0, high = 0, root = 0, third = 0,
            fifth = 0, seventh = 0;
    drawMusicInfoPanel(1, false, kPanelLeft, kPanelRight, kPanelBottom, kPanelTop, intervalPair, 0, spellingKey,
                       pattern, position, low, middle, high, root, third, fifth, seventh);
}

void drawPanels(int32_t state, bool feedback) {
    drawPitchHitScore();
    char title[96];
    const std::string_view heading = stateTitle(state);
    // The precision argument limits the heading to its own length, because a string_view need not
    // end in a null character. Titles longer than the buffer are cut.
    std::snprintf(title, sizeof title, "%.*s%s", static_cast<int>(heading.size()), heading.data(),
                  session.lessonProgressName.c_str());
    textAt(0, 0, 0, title, 300, 702);
    lineAt(0.5f, 0.5f, 0.1f, 25, 697, 1065, 697, -11);
    drawSingNotesPanel();
    ii::drawIntervalScoreBox();
    outlineAt(0, 0, 0.8f, 600, 1067, 130, 270);
    textAt(0, 0, 0.8f, feedback ? "See the pitch line " : "Sing the following Interval ", 620, 250);
    textAt(0, 0, 0.8f, feedback ? "for possible improvements" : "one note after the other", 620, 230);
    lineAt(1, 0, 1, state == BarCountOff ? 140.0f : 1.0f, 101, 1116, 101, -6);
    drawSingNavigationLegend();
    drawWidget(ii::quitSingTrainingButton);
}

}  // namespace

void drawLateNotice() { textAt(0, 0, 0, kLateFrameText, 20, 630); }

// Composes the texts with the same voices, bounds and mode as drawSingNotesPanel, so a change to
// one belongs in the other too.
PanelTexts singIntervalPanelTexts() {
    const SingNotesSounding sounding;
    PanelChordResults results;
    return composeMusicInfoPanel(false, kPanelLeft, kPanelRight, kPanelBottom, kPanelTop, intervalPair, 0, results);
}

// The headings end in a space because drawPanels appends the lesson's name directly. An unknown
// state gives an empty heading, which leaves the name alone.
std::string_view stateTitle(int32_t state) {
    switch (state) {
        case initSingTraining: return "Prepare to sing the interval: ";
        case PrepareBarCountOff: return "Prepare to sing: ";
        case BarCountOff: return "Synchronize with beat: ";
        case animation1: return "Sing the note: ";
        case showPitchCurve: return "See Feedback: ";
        default: return "";
    }
}

// Fills text and returns the picture number beside it. The singing message uses the count that
// takePartGlobals last wrote, so it follows the current part.
int32_t writeStateMessage(int32_t state, std::string& text) {
    const auto fixed = [&text](std::string_view words, int32_t picture) {
        text.assign(words);
        return picture;
    };
    switch (state) {
        case initSingTraining: return fixed("Prepare for next exercise", 6);
        case PrepareBarCountOff: return fixed("Prepare", 6);
        case BarCountOff: return fixed("Synchronize with beat,imagine note", 6);
        case animation1:
            return writeSingMessage(training.singNoteCountText.data(), songPlayhead.exerciseType == rhythmExercise, text);
        case showPitchCurve: return fixed("See Notes and Pitch Curve", 3);
        default: return fixed("", 1);
    }
}

void startSingTraining() {
    // Clears captureOn without stopping the capture, so an earlier run must have been stopped
    // before a new one starts.
    training = {};
    saveSeries();
    ii::runner.frameCounter = 0;
    ii::runner.frameHold = false;
    ii::runner.lessonprogress = initSingTraining;
}

void runSingTrainingFrame() {
    // The page is the default; a state function that has nothing to draw, or runs late, overrides
    // it during the call.
    training.frameShow = FrameShow::page;
    switch (ii::runner.lessonprogress) {
        case initSingTraining: initFrame(); break;
        case PrepareBarCountOff: prepareFrame(); break;
        case BarCountOff: countInFrame(); break;
        case animation1: takeFrame(); break;
        case showPitchCurve: feedbackFrame(); break;
        default:
            // The reference-note road of the replay is not offered here: back
            // to the rehear page.
            stopSingTraining();
            restoreSeries();
            enterState(ii::letUserRehear);
            training.frameShow = FrameShow::nothing;
            break;
    }
}

// Returns true when the frame was spent on starting sounds, in which case nothing is drawn. False
// leaves the frame to the caller.
bool serveSingTrainingEvents() {
    if (!frameClock.eventFrame || frameClock.eventTimingActive) return false;
    switch (ii::runner.lessonprogress) {
        case BarCountOff:
            // Until the count-in's first frame has run the number is -1, and that frame starts the
            // clicks itself.
            if (training.singCountInFrame >= 0) {
                playMetronomeClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
                if (songPlayers.beatInBar != training.singLastBeat) training.singLastBeat = songPlayers.beatInBar;
            }
            break;
        case animation1:
            if (!ii::runner.intervalQuestionReady) return false;
            playRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
            playMelodyNotes(frameClock.audioClock, songPlayhead.melodyCursor);
            playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
            break;
        default: return false;
    }
    training.frameShow = FrameShow::nothing;
    return true;
}

// Ends a run from any of its states; the sounds stop before the part tables change under them.
void leaveSingTraining() {
    stopSingTraining();
    restoreSeries();
}

// Can be called repeatedly: the capture is guarded by its flag. The part tables are left alone, so
// callers that return to the series restore them separately.
void stopSingTraining() {
    stopAllVoices();
    stopSource(soundSources[kAccompanimentSource]);
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    stopSounding(kChordSource, songPlayers.chordSourceSample);
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    drainAlErrors();
    frameClock.eventTimingActive = false;
    stopCaptureOnce();
}

void drawSingTrainingPage(int32_t state, int32_t frame) {
    switch (state) {
        case initSingTraining:
        case PrepareBarCountOff:
            drawGrandStaffSongScreen(0, 0, 0);
            drawPanels(state, false);
            break;
        case BarCountOff: {
            drawGrandStaffSongScreen(0, 0, 0);
            // A missing beat length falls back to one second, which keeps the divisions below away
            // from zero.
            const double beat = songTiming.beatDurationMs > 0 ? songTiming.beatDurationMs : 1000;
            const double t = frameClock.frameStartTime - training.singCountInStart;
            // The time within the current beat: at 600 ms per beat, 1450 ms leaves 1450 - 2 * 600
            // = 250 ms. The beat is cut into 24 steps of 25 ms, so the teacher is drawn at step
            // 10.
            const double within = std::nearbyint(t - std::trunc(t / beat) * beat);
            drawTeacherBeat(static_cast<int32_t>(std::trunc(within / (beat / 24))));
            drawPanels(state, false);
            break;
        }
        case animation1:
            drawGrandStaffSingingScreen(frameClock.audioClock, songPlayhead.melodyCursor, songPlayhead.chordCursor);
            drawPanels(state, false);
            break;
        case showPitchCurve: {
            const bool blind = songOptions.blindExercise;
            // Switched off only while the curve is drawn, so the notes show; the setting is put
            // back right after.
            songOptions.blindExercise = false;
            songClock.currentNoteIndex = 0;
            // Uses the time stored by feedbackFrame instead of the running clock, so the picture
            // stands still during the feedback.
            drawGrandStaffSingingScreen(training.singFeedbackTime, melodyNoteCount, 0);
            songOptions.blindExercise = blind;
            drawPanels(state, true);
            break;
        }
        default: break;
    }
    (void)frame;
}

}  // namespace vm::interval_sing_training
