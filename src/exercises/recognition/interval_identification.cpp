// The runner, the actions and the panel of the interval identification. The
// template owns the frame: it runs a pending action, then this unit's frame
// hook (the state machine, which plays and counts), then its drawing hook,
// which draws the state the frame began in.
#include "exercises/recognition/interval_identification.h"
#include "core/lesson_kinds.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "exercises/recognition/interval_sing_training.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/recognition_options.h"
#include "exercises/singing/singing_results.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "music/abc_reader.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "music/interval_names.h"
#include "music/key_spelling.h"
#include "music/note_names.h"
#include "music/song_copies.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/corner_animation.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "song/render/voice_shake.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"

namespace vm::interval_identification {

// Runs a listening quiz: an interval sounds, the user clicks its key, the answer and the right
// interval are played back, and a rehear pause offers replays, sample melodies and singing. Set-up
// builds the widgets and hooks, and the enter hook then takes the choices from the options screen.
// Each state function works by the frame counter in runner and moves on to the next state, until
// no exercises are left and the statistics state stores the result. Playing and drawing share the
// exercise voices, so a function sets them up for its own interval before using them.
Runner runner;
ExerciseChoices choices;
ScreenUnit unit;
Widget quitButton, quitSingTrainingButton, resetCountsButton, yourAnswerButton, correctAnswerButton, harmonicButton,
    ascendingButton, descendingButton, ascendingMelodyButton, descendingMelodyButton, singTransposeDownButton,
    singTransposeUpButton, singGoButton, pauseButton;
std::array<Widget, kKeyCount> intervalAnswerButtons;
// The same table as the options unit's, under a second name; set-up calls readMelodyNames before a
// question looks anything up in it.
MelodyNameTable& intervalMelodyNames = interval_recognition::intervalMelodyNames;

namespace {

using namespace recognition;

constexpr int32_t kIntervalPointsEntry = 16;  // exercise type 21

AnswerSound answerSound;

// The exercise's own song timing, put aside while a sample melody plays.
struct SavedSongTiming {
    // The defaults agree with each other: tempo 60 means a beat of 1000 ms and a half beat of 500
    // ms.
    int32_t songKey = 0, meterNumerator = 4, meterDenominator = 4, tempo = 60, pickupLength = 0, melodyNoteCount = 0;
    double beatDurationMs = 1000, halfBeatMs = 500, markerSpeed = 0, pixelsPerMs = 0;
    int32_t viewTimeSpan = 0;
};
SavedSongTiming savedSongTiming;

DrawnFrame drawn;
bool actionFrame = false;  // the frame ran an action instead of its state's step
// How the running frame is shown: the training's frames and the frames given
// to an action decide for themselves.
interval_sing_training::FrameShow frameShow = interval_sing_training::FrameShow::page;
// Points at the pause button's entry inside unit.widgets, so the list must not reallocate after it
// is set.
WidgetEntry* pauseEntry = nullptr;

bool answerGiven() { return runner.givenIntervalAnswer != kNoAnswer; }
// Zero in both flags means harmonic; takeChoicesFromOptions and the mode buttons keep exactly one
// of the three directions set.
bool melodic() { return choices.ascendingInterval != 0 || choices.descendingInterval != 0; }
// Key 3 is the unison and key 51 the four octaves, so this gives 0..48.
int32_t testHalfSteps() { return runner.correctIntervalKey - 3; }

// ---- Which widgets the mouse reaches, by state ----
using Live = LiveIn<runner, 19>;
bool inSingTraining() { return runner.lessonprogress >= 6 && runner.lessonprogress <= 11; }
bool isSingState(int32_t s) { return interval_sing_training::stateRow(s) != nullptr; }
// The mouse is needed in the training too, where the quiz's own Quit does not have to be live.
bool mouseLive() { return Live::quit() || inSingTraining(); }

// Passes pauseHelp along with the value so that the button's help line changes together with its
// state.
void setPauseValue(int32_t value) { recognition::setPauseValue(pauseButton, pauseEntry, value, pauseHelp); }

void flip(Widget& w) { w.value = w.value == 1 ? 0 : 1; }

// Hold: the rehear pause waits until "Continue" is clicked.
void hold() {
    setPauseValue(0);
    moveFocus(&pauseButton);
}

// A toggle shows as chosen at value 0, the reverse of the choice flags.
void setModeButtons() {
    harmonicButton.value = choices.harmonicInterval ? 0 : 1;
    ascendingButton.value = choices.ascendingInterval ? 0 : 1;
    descendingButton.value = choices.descendingInterval ? 0 : 1;
}

// Regular mode plays the first seven lessons ascending, the others harmonic.
void setDirectionByLesson() {
    const bool ascending = isAscendingIntervalLesson(session.currentLesson);
    choices.harmonicInterval = ascending ? 0 : 1;
    choices.ascendingInterval = ascending ? 1 : 0;
    choices.descendingInterval = 0;
    setModeButtons();
}

// Must run before a melody is loaded, because the loaded song brings its own key, meter and tempo
// into these same globals.
void saveSongTiming() {
    savedSongTiming = {songKey,        meterNumerator, meterDenominator, tempo,       pickupLength, melodyNoteCount,
                       songTiming.beatDurationMs, songTiming.halfBeatMs,     songTiming.markerSpeed,      songTiming.pixelsPerMs, viewTimeSpan};
}

// Needs an earlier saveSongTiming; the action handler calls it only while a sample melody counts
// as playing, so stale values do not replace the live timing.
void restoreSongTiming() {
    songKey = savedSongTiming.songKey;
    meterNumerator = savedSongTiming.meterNumerator;
    meterDenominator = savedSongTiming.meterDenominator;
    tempo = savedSongTiming.tempo;
    pickupLength = savedSongTiming.pickupLength;
    melodyNoteCount = savedSongTiming.melodyNoteCount;
    songTiming.beatDurationMs = savedSongTiming.beatDurationMs;
    songTiming.halfBeatMs = savedSongTiming.halfBeatMs;
    songTiming.markerSpeed = savedSongTiming.markerSpeed;
    songTiming.pixelsPerMs = static_cast<float>(savedSongTiming.pixelsPerMs);
    viewTimeSpan = savedSongTiming.viewTimeSpan;
}

// ---- Playing ----

int32_t twoBeatTicks() { return static_cast<int32_t>(std::nearbyint(songTiming.beatDurationMs * 0.5 * 4 / kFrameMs)); }
int32_t fourBeatTicks() { return static_cast<int32_t>(std::nearbyint(4 * songTiming.beatDurationMs / kFrameMs)); }

// Voices 1 to 3 are prepared for any count, the fourth for a count of exactly 4. All voices stop
// first so that nothing of the previous pattern keeps sounding.
void prepareVoices(int32_t count) {
    stopAllVoices();
    for (int32_t v = 1; v <= 3; ++v) {
        prepareVoice(v, count);
        highlightVoice(v);
    }
    if (count == 4) {
        prepareVoice(4, count);
        highlightVoice(4);
    }
}

// The interval in voices 1 and 2, melodic or harmonic, after a lead-in.
void requestIntervalPattern(int32_t leadIn, int32_t lastVoice) {
    // Pattern 20 plays the two notes in turn, two beats each; pattern 29 holds them together for
    // four beats. lastVoice counts for the melodic pattern alone.
    if (melodic()) requestTimedVoiceSequence(20, leadIn, twoBeatTicks(), 3, twoBeatTicks(), 0, 0, 0, 0, 0, lastVoice);
    else requestTimedVoiceSequence(29, leadIn, fourBeatTicks(), 0, 0, 0, 0, 0, 0, 0, 1);
}

void setUpInstrumentsByVoice() {
    for (int32_t v = 1; v <= 2; ++v) {
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(v)];
        // The replaced instrument goes into both voice tables, so the shown voice and the sounding
        // voice agree.
        voice.instrument = assistanceInstrument(voice.instrument);
        soundingVoices[static_cast<std::size_t>(v)].instrument = voice.instrument;
    }
}

// The answered interval in the voices: both notes, or the lower alone when
// the upper would pass C6.
void setUpAnswerVoices() {
    // answerVoiceCount must be set beforehand; feedback frame 60 does that. Any value other than 2
    // leaves the lower note alone.
    if (runner.answerVoiceCount == 2)
        setUpIntervalVoices(runner.testLowNote, runner.givenIntervalAnswer - 3, choices.descendingInterval != 0);
    else setUpOneNoteVoices(runner.testLowNote);
}

// The two sounding flags are set as a pair, one on and one off, because drawing reads them to
// decide whose notes light up.
void playAnswer() {
    prepareVoices(runner.answerVoiceCount);
    runner.answerSounding = true;
    runner.correctSounding = false;
    if (runner.answerVoiceCount != 2) requestVoiceSequence(11, 0);
    else requestIntervalPattern(1, runner.answerVoiceCount);
    saveVoiceSet();
}

// preparedCount decides just whether voice 4 is prepared as well; the interval itself needs two
// voices, hence the fixed rehearVoiceCount.
void playCorrect(int32_t preparedCount) {
    runner.rehearVoiceCount = 2;
    setUpIntervalVoices(runner.testLowNote, testHalfSteps(), choices.descendingInterval != 0);
    prepareVoices(preparedCount);
    runner.answerSounding = false;
    runner.correctSounding = true;
    requestIntervalPattern(1, runner.rehearVoiceCount);
    saveVoiceSet();
}

void tickSequencer() { recognition::tickSequencer(runner.answerSounding, runner.correctSounding); }

void takeExercisePart(int32_t index) {
    recognition::takeExercisePart(index, runner.intervalPartIndex, runner.intervalsLeftInPart);
}

void nextQuestionOrStatistics() {
    if (runner.intervalExercisesToDo < 1) {
        // The statistics state records its results on frame 0, so the counter has to be reset
        // along with the change of state.
        setFrameCounter(runner, 0);
        runner.lessonprogress = statistics;
    } else {
        // Clearing the flag makes the next answer frame build a new question; left set, the old
        // interval would be kept.
        runner.intervalQuestionReady = false;
        runner.intervalExerciseStep = 2;
        enterIntervalStep();
    }
}

void playSampleMelody(bool ascending) {
    stopAllVoices();
    // A second melody may be asked for while one plays. The action handler has put the exercise's
    // timing back by then, so this saves that timing and not the first melody's.
    saveSongTiming();
    const int32_t h = testHalfSteps();
    // melodyNumber folds the interval to 0..12, the rows of the name table: 19 half steps use the
    // melody of 7.
    const MelodyNameRecord& names = intervalMelodyNames[static_cast<std::size_t>(melodyNumber(h))];
    loadCachedMelody(melodyBaseName(h, ascending),
                     ascending ? names.ascendingSongNumber : names.descendingSongNumber,
                     {kStopMelodyStop, kStopMelodyDetach});
    // The working copies come from the loaded song, so they are made after the load and before the
    // sound starts.
    makeAtLoadCopies();
    rescaleSongTempo();
    copyLoadedNotes();
    clearAlError();
    alSourcePlay(source(kAccompanimentSource));
    (void)alGetError();  // a melody that does not start leaves the exercise as it was
    runner.answerSounding = false;
    runner.correctSounding = false;
    // Set even when the sound did not start: the flag is what makes the next action restore the
    // saved timing.
    runner.sampleMelodyPlaying = true;
    runner.sampleMelodyFrame = 0;
    hold();
}

// ---- The states ----

void beginLoading() {
    runner.intervalExerciseStep = 1;
    runner.intervalHitCount = 0;  // a quit before the series starts records nothing
    runner.intervalMissCount = 0;
}

// The counts start from zero here, so hits and misses of an earlier series do not reach the day
// result.
void startSeries() {
    runner.intervalExercisesToDo = kSeriesLength;
    runner.intervalHitCount = 0;
    runner.intervalMissCount = 0;
    takeExercisePart(0);
}

void preparationFrame() {
    // The answer sound is loaded once and kept for later series.
    runPreparation(runner, {.answerSound = &answerSound,
                            .freshAnswerSound = false,
                            .begin = beginLoading,
                            .startSeries = startSeries,
                            .focus = &quitButton});
}

void waitInitialisationFrame() {
    // Holds the first question back until the timer interval has reached 20.
    if (frameClock.nextTimerInterval < 20) return;
    // Regular mode fixes tempo and direction itself; trainings mode keeps what the options screen
    // chose.
    if (!songOptions.trainingsMode) {
        setRegularTiming();
        setDirectionByLesson();
        // Saved after the regular timing is in place, so the put-aside copy holds the values the
        // questions use.
        saveSongTiming();
    }
    rewindSongTimes();
    runner.intervalExerciseStep = 2;
    enterIntervalStep();
}

void buildQuestion() {
    // The rehear buttons can change the direction, so regular mode goes back to the lesson's own
    // for each question; in trainings mode the change carries over.
    if (!songOptions.trainingsMode) setDirectionByLesson();
    runner.rehearVoiceCount = 1;
    setUpFourVoiceChord(27);
    const PickedInterval picked = pickRandomIntervalKey(choices.selection, songOptions.trainingsMode, randomBelow);
    runner.correctIntervalKey = picked.key;
    runner.correctButton = picked.correctButton;
    // The low note comes after the interval, since its range shrinks as the interval grows.
    runner.testLowNote = pickLowNoteForInterval(testHalfSteps(), randomBelow);
    runner.rehearVoiceCount = 2;
    setUpIntervalVoices(runner.testLowNote, testHalfSteps(), choices.descendingInterval != 0);
    setUpInstrumentsByVoice();
    songKey = 0;
    setKeyAccidentals(0);
    // The previous rehear pause may have been left on hold; value 1 lets this question's pause run
    // again.
    setPauseValue(1);
    prepareVoices(runner.rehearVoiceCount);
    // The same patterns as requestIntervalPattern, with a lead-in of 2 instead of 1.
    if (melodic()) requestTimedVoiceSequence(20, 2, twoBeatTicks(), 3, twoBeatTicks(), 0, 0, 0, 0, 0, 2);
    else requestTimedVoiceSequence(29, 2, fourBeatTicks(), 0, 0, 0, 0, 0, 0, 0, 1);
    saveVoiceSet();
    runner.correctSounding = true;
    runner.answerSounding = false;
    // The old answer must go, or answerFrame would end the new question in the frame that built
    // it.
    runner.givenIntervalAnswer = kNoAnswer;
    runner.answeredButton = -1;
    // Set last; from now on answer frames only run the sequencer and the clock.
    runner.intervalQuestionReady = true;
}

void answerFrame() {
    if (!runner.intervalQuestionReady) buildQuestion();
    tickSequencer();
    // The time limit is in milliseconds and the counter in frames. The question goes on while no
    // key is chosen and the time is not above the limit.
    if (!answerGiven() && runner.frameCounter * kFrameMs <= songOptions.ExerciseTimeLimit) {
        // Past kAnswerLimitFrame the counter goes back to 1, so a time limit beyond that frame is
        // not reached and the question stays open until a key is clicked.
        if (runner.frameCounter > kAnswerLimitFrame) setFrameCounter(runner, 1);
    } else {
        runner.intervalExerciseStep = 3;
        enterIntervalStep();
    }
    advanceFrameCounter(runner);
}

void endOfQuestion() {
    runner.answerSounding = false;
    runner.correctSounding = false;
    endQuestion(runner, runner.intervalExercisesToDo, runner.intervalPartIndex, runner.intervalsLeftInPart);
    const int32_t h = testHalfSteps();
    // Folded like the sample melody's number, so the singing exercise stays within an octave: 19
    // half steps are sung as 7.
    runner.singIntervalHalfSteps = h <= 12 ? h : h % 12;
    const MelodyNameRecord& names = intervalMelodyNames[static_cast<std::size_t>(runner.singIntervalHalfSteps)];
    const bool down = choices.descendingInterval != 0;
    runner.singFirstNote = down ? names.descendingStartNote : names.ascendingStartNote;
    // The table gives the start note and the direction gives the sign: from note 15 with 7 half
    // steps the second note is 22 ascending or 8 descending.
    runner.singSecondNote = down ? runner.singFirstNote - runner.singIntervalHalfSteps
                                 : runner.singFirstNote + runner.singIntervalHalfSteps;
    // Without rehear buttons there is nothing to wait for, and the series moves straight on.
    if (!choices.rehearButtons) passRehearPause(runner, nextQuestionOrStatistics);
}

void feedbackFrame() {
    // The steps below follow a fixed timetable: voices at 60, the score at 103, the answer's sound
    // at 115, the correct interval from 415, and the end four beats and 12 frames later. The
    // number is read once, so all tests in this frame see the same value.
    const int32_t frame = runner.frameCounter;
    openFeedback(runner, answerSound, answerGiven());
    if (frame == 60) {
        if (!answerGiven()) {
            runner.answerVoiceCount = 0;
            setUpOneNoteVoices(runner.testLowNote);
        } else {
            // Note 51 is the top. Low note 40 with an answer of 24 half steps would need note 64,
            // so one voice remains; from note 20 the upper is 44 and both sound.
            runner.answerVoiceCount = runner.testLowNote + (runner.givenIntervalAnswer - 3) > 51 ? 1 : 2;
            setUpAnswerVoices();
        }
    } else if (frame == 103) {
        // A question that timed out has no answer key, so it counts as a miss.
        if (runner.givenIntervalAnswer == runner.correctIntervalKey) ++runner.intervalHitCount;
        else ++runner.intervalMissCount;
    } else if (frame == 115) {
        // After a time-out nothing is played, but the same waiting time passes.
        if (answerGiven()) {
            setUpAnswerVoices();
            playAnswer();
        }
    } else if (frame > 115 && frame < 415 && frame > fourBeatTicks() + 123) {
        setFrameCounter(runner, 415);
    } else if (frame == 415) {
        // The spoken comment is cut off so that it does not cover the correct interval.
        stopSource(source(kNarrationSource));
        // The counts change in memory first and the record is written after, so the file already
        // holds this question. A lesson without a category keeps the change in memory alone.
        updateAnswerCounts(choices.selection, songOptions.trainingsMode, runner.correctIntervalKey, runner.givenIntervalAnswer);
        if (const int32_t category = selectionCategory(session.currentLesson); category >= 0)
            writeNoteSelectionRecord(session.currentUserNumber, category, choices.selection);
        playCorrect(runner.rehearVoiceCount);
    } else if (frame == fourBeatTicks() + 427) {
        endOfQuestion();
    }
    tickSequencer();
    advanceFrameCounter(runner);
}

void rehearFrame() {
    // This count is the melody's clock: the play line takes its position from it, so it moves only
    // while a melody plays.
    if (runner.sampleMelodyPlaying) ++runner.sampleMelodyFrame;
    tickSequencer();
    runRehearPause(runner, pauseButton, nextQuestionOrStatistics);
}

void statisticsFrame() {
    // Storing belongs to the first frame of the state; running it again would record the same
    // series twice.
    if (runner.frameCounter == 0) {
        stopAllVoices();
        // The points are summed from the answer counts of the current mode and not from this
        // series' hits.
        exercisePoints[kIntervalPointsEntry] = answerPointSum(choices.selection, songOptions.trainingsMode);
        const int32_t category = selectionCategory(session.currentLesson);
        if (category >= 0) singing::recordDayResult(category, runner.intervalMissCount, runner.intervalHitCount);
        restartFrameGrid();
    }
    stopAccompaniment(kStopFreeTextures);
    freeIntervalButtonImages();
    leaveForScoreOverview(runner, unit);
}

// ---- Drawing ----

constexpr Rgba kBlack{0, 0, 0, 0.4f};
constexpr Rgba kNameBlue{0, 0, 1, 0.5f};
constexpr NavigationBox kNavigation{.label = kGreenLabel, .box = kBlack, .text = kBlack, .ruleY = 101};
constexpr NavigationBox kLoaderNavigation{
    .label = kGreenLabel, .box = kBlack, .text = kBlack, .boxRight = 1067, .ruleY = 101};

void colour(const Rgba& c) { gl::setColour(c); }

void drawIntervalAnswerFrame(int32_t kind, int32_t button) {
    // answeredButton is -1 until a key is clicked; such a number draws nothing.
    if (button < 0 || button >= kKeyCount) return;
    const KeyPlace p = intervalKeyPlace(button);
    drawKeyFrame(kind, p.xLeft, p.yBottom);
}

bool included(int32_t button) { return choices.intervalNoteSelected[static_cast<std::size_t>(button)] != 0; }

void drawIntervalAnswerButtons() {
    drawWidget(resetCountsButton);
    for (int32_t b = 0; b < kKeyCount; ++b)
        drawAnswerKey(intervalAnswerButtons[static_cast<std::size_t>(b)], included(b),
                      intervalButtonTextures[static_cast<std::size_t>(b)]);
    // A second pass, so that the counters are drawn after all key faces and no neighbouring key
    // covers them.
    for (int32_t b = 0; b < kKeyCount; ++b) {
        if (included(b))
            drawAnswerCounter(intervalAnswerButtons[static_cast<std::size_t>(b)],
                              buttonCount(choices.selection, songOptions.trainingsMode, b));
    }
}

void drawScoreBoxes() {
    const int32_t sum = answerPointSum(choices.selection, songOptions.trainingsMode);
    // Drawing also refreshes the stored points, so a reset of the counts shows in the next frame
    // drawn.
    exercisePoints[kIntervalPointsEntry] = sum;
    drawScoreBox(sum, songOptions.trainingsMode, runner.intervalExercisesToDo, 1116);
}

void drawCommonPage(std::string_view title, bool rehear) {
    text(kBlack, title, 300, 702);
    line(kOlive, 1, 697, 1116, 697);
    drawNavigationBox(kNavigation, rehear);
    outline(kPanelBlue, 520, 1116, 260, 630);
    text(kBlack, "Click the Interval", 530, 654);
    text(kBlack, "you heard", 530, 636);
    text(kBlack, "Simple Interval Halfsteps:  0    1    2    3    4    5    6    7    8    9   10   11   12", 294,
         240);
    drawIntervalAnswerButtons();
    if (!runner.sampleMelodyPlaying) {
        // The sample melody brings its own staff and tempo.
        drawGrandStaffSegment(1, 420, 0);
        drawClefSprites();
        drawKeySignature();
        // A melodic interval is shown at twice the tempo, its notes being two beats each.
        const int32_t shown = tempo;
        // Changed just for the drawing call. The global tempo must be put back at once, because
        // playing and the saved timing read it.
        if (melodic()) tempo = tempo * 2;
        drawGrandStaffTempo(0);
        tempo = shown;
    }
    drawScoreBoxes();
}

void drawStaffPanelFrame() { outline(kDarkRed, 135, 390, 312, 620); }

void drawIntervalAnswerLegend(bool answerRight) { drawAnswerLegend(answerRight, 165); }

// The voices' notes at one place (0 question, 1 answer, 2 correct): melodic
// voice 1 highlighted while the first note holds, voice 2 while the second
// does; harmonic notes all together.
void drawIntervalNotes(int32_t place, int32_t halfSteps, bool sounding) {
    const NoteXs xs = intervalNoteXs(place, melodic(), halfSteps);
    // Voices 3 and 4 share the first note's x.
    exerciseVoices[1].x = xs.first;
    exerciseVoices[2].x = xs.second;
    exerciseVoices[3].x = xs.first;
    exerciseVoices[4].x = xs.first;
    // Preparing the voices highlights them, so the old marks are cleared before the sequencer's
    // state decides which ones light.
    clearVoiceHighlights();
    if (sounding) {
        const int32_t s = voiceSequencer.sequencerState;
        // States 1 and 30 light every voice; between them 21 and 22 belong to the first melodic
        // note, 23 and 24 to the second. Any other state of a melodic pattern leaves the notes
        // plain.
        if (!melodic() || s == 1 || s == 30) highlightAllVoices();
        else if (s == 21 || s == 22) highlightVoice(1);
        else if (s == 23 || s == 24) highlightVoice(2);
    }
    drawVoiceNotes(false, 0, 0, 0, 0);
    // The shared x goes back to 332, so later drawing does not inherit this place.
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

void drawAnswerNotes(int32_t frame, bool steadyTimeOut) {
    if (!answerGiven()) {
        // The notice blinks in periods of 24 frames, 13 in the lighter colour and 11 in the
        // darker: frame 115 gives 12 and is light, frame 116 gives 13 and is dark.
        const bool first = steadyTimeOut || (frame - 103) % 24 < 13;
        colour(first ? Rgba{1, 0.7f, 0.7f, 0.4f} : Rgba{1, 0.5f, 0.5f, 0.4f});
        drawLargeTextAt("Time-Limit", 145, 481);
        drawLargeTextAt("Reached", 166, 456);
        return;
    }
    // The voices may still hold the correct interval from the last drawing, so the answer is set
    // up again before its notes are drawn.
    setUpAnswerVoices();
    drawIntervalNotes(1, runner.givenIntervalAnswer - 3, runner.answerSounding);
    if (runner.answerVoiceCount == 1) {
        colour(kAnswerRed);
        drawLargeTextAt("Upper Note out!", 150, 595);
    }
}

void drawCorrectNotes() {
    // Replaces the answer in the shared voices; that is why the pages draw the answer's notes
    // first.
    setUpIntervalVoices(runner.testLowNote, testHalfSteps(), choices.descendingInterval != 0);
    drawIntervalNotes(2, testHalfSteps(), runner.correctSounding);
    outline({0, 0, 1, 0.4f}, 450, 505, 312, 620);
    text({0, 0, 1, 0.4f}, "half", 448, 650);
    text({0, 0, 1, 0.4f}, "steps", 448, 634);
    colour(kDarkRed);
    drawLargeTextAt(std::to_string(testHalfSteps()), 462, 330);
}

void drawCorrectFrames() {
    // Without an answer, or with the right one, there is no wrong key to mark and the correct
    // frames stand alone.
    if (answerGiven() && runner.givenIntervalAnswer != runner.correctIntervalKey)
        drawIntervalAnswerFrame(0, runner.answeredButton);
    for (int32_t b : correctAnswerFrames(runner.correctIntervalKey, runner.correctButton, choices.intervalNoteSelected))
        drawIntervalAnswerFrame(2, b);
}

void drawLoadingScreen(int32_t frame) {
    drawLoaderPage({.name = "Brondesil ",
                    .nameColour = kBlack,
                    .firstLine = "The introductory lesson contains a lot of animations. Depending on your computers ",
                    .textColour = kBlack},
                   frame);
    drawNavigationBox(kLoaderNavigation, false);
    drawWidget(quitButton);
    // The bar is full at frame 29.
    drawProgressBar(frame / 29.0f);
}

void drawQuestionScreen(int32_t frame) {
    drawCommonPage(std::string("Identify Interval: ") + session.lessonProgressName, false);
    drawStaffPanelFrame();
    if (choices.showNotesOnStaff) {
        // The question's notes are shown just when the choice allows it; otherwise a marker at the
        // harmonic notes' x keeps the answer hidden.
        setUpIntervalVoices(runner.testLowNote, testHalfSteps(), choices.descendingInterval != 0);
        drawIntervalNotes(0, testHalfSteps(), runner.correctSounding);
    } else {
        drawHiddenChordMarker(252);
    }
    const double elapsed = frame * kFrameMs;
    double share = 0;
    if (elapsed >= songOptions.ExerciseTimeLimit) share = 1;
    else if (!(melodic() && elapsed <= std::nearbyint(2 * songTiming.beatDurationMs)) && songOptions.ExerciseTimeLimit > 0)
        share = elapsed / songOptions.ExerciseTimeLimit;
    drawElapsedTime(share);
    drawWidget(quitButton);
}

void drawFeedbackScreen(int32_t frame) {
    drawCommonPage("Name the Interval ", false);
    drawStaffPanelFrame();
    const bool right = runner.givenIntervalAnswer == runner.correctIntervalKey;
    drawIntervalAnswerLegend(right);
    // Up to frame 102 the verdict is still open: the clicked key is framed, its notes stand
    // without highlight and the bar fills over 43 frames.
    if (frame <= 102) {
        if (answerGiven()) {
            setUpAnswerVoices();
            drawIntervalNotes(1, runner.givenIntervalAnswer - 3, false);
            drawIntervalAnswerFrame(0, runner.answeredButton);
        }
        drawProgressBar((frame - 60) / 43.0f);
    } else {
        // From 415 on the time-out notice stops blinking, as the correct interval now takes the
        // attention.
        drawAnswerNotes(frame, frame >= 415);
        if (frame < 415) {
            if (answerGiven()) drawIntervalAnswerFrame(0, runner.answeredButton);
        } else {
            drawCorrectNotes();
            drawCorrectFrames();
        }
    }
    drawWidget(quitButton);
}

void drawSingIntervalScale() {
    // Offsets from note 3 at 4 px per half step: offsets 0 to 48 put the labels between x 795 and
    // 1022, inside the ruled line.
    int32_t p = runner.singFirstNote - 3;
    int32_t q = runner.singSecondNote - 3;
    // A descending interval starts on its upper note; the swap puts the lower note into p and so
    // on the upper label row.
    if (choices.descendingInterval) std::swap(p, q);
    gl::quad(kWhitePanel, static_cast<float>(p * 4 + 795), static_cast<float>(p * 4 + 830), 139, 157, -10);
    gl::quad(kWhitePanel, static_cast<float>(q * 4 + 795), static_cast<float>(q * 4 + 830), 114, 132, -10);
    line(kOlive, 792, 136, 1023, 136);
    std::string pName;
    std::string qName;
    spelledNoteName(5, p + 3, pName);
    spelledNoteName(5, q + 3, qName);
    colour(kNameBlue);
    drawTextOnTop(session.lessonTextFont, pName, static_cast<float>(p * 4 + 800), 143);
    drawTextOnTop(session.lessonTextFont, qName, static_cast<float>(q * 4 + 800), 118);
    colour(kAnswerRed);
    // A bent line joins the two labels: down from p, along the rule, down to q. Seven half steps
    // make it 28 px wide.
    glBegin(GL_LINE_STRIP);
    glVertex3f(static_cast<float>(p * 4 + 813), 139, -11);
    glVertex3f(static_cast<float>(p * 4 + 813), 136, -11);
    glVertex3f(static_cast<float>(q * 4 + 813), 136, -11);
    glVertex3f(static_cast<float>(q * 4 + 813), 132, -11);
    glEnd();
}

void drawIntervalMelodyNames(int32_t interval) {
    // The table has rows for 0 to 12 alone, so any other interval ends the program before the
    // lookup.
    if (interval < 0 || interval > 12) stopProgram(0, kStopMelodyNames);
    gl::quad(kWhitePanel, 300, 590, 134, 152, -10);
    gl::quad(kWhitePanel, 300, 590, 114, 132, -10);
    const MelodyNameRecord& r = intervalMelodyNames[static_cast<std::size_t>(interval)];
    colour(kNameBlue);
    drawTextOnTop(session.lessonTextFont, r.ascendingSongName, 310, 138);
    drawTextOnTop(session.lessonTextFont, r.descendingSongName, 310, 118);
}

// The sample melody: its notes from the start, on the staff from x 1 to 500,
// with a play line moving through the song.
void drawSampleMelody() {
    // The song's staff brings the clefs, the signatures and the tempo.
    const int32_t songMs = static_cast<int32_t>(runner.sampleMelodyFrame * kFrameMs);
    drawGrandStaffSong(1, 500, 0, songMs, melodyNoteCount, 0);
    // Past the visible time span the line would leave the staff, so it is no longer drawn.
    if (songMs < viewTimeSpan) {
        const float x = static_cast<float>(songMs * songTiming.pixelsPerMs + songTiming.staffNotesX);
        line({0.4f, 0, 1, 0.4f}, x, 285, x, 600);
    }
    colour(kAnswerRed);
    drawLargeTextAt(intervalAbbreviation(runner.singIntervalHalfSteps), 440, 315);
}

void drawRehearScreen() {
    drawCommonPage("Rehear Answer ", true);
    if (runner.sampleMelodyPlaying) {
        drawSampleMelody();
    } else {
        drawStaffPanelFrame();
        drawIntervalAnswerLegend(runner.givenIntervalAnswer == runner.correctIntervalKey);
        // No frame timetable runs in the pause, so the sequencer's countdown drives the blinking;
        // the notice is steady when the answer is not sounding.
        drawAnswerNotes(103 + voiceSequencer.sequencerCountdown, !runner.answerSounding);
        drawCorrectNotes();
    }
    drawCorrectFrames();
    text(kGreenLabel, "Rehear Answer:", 625, 182);
    text(kGreenLabel, "Sing Interval:", 625, 130);
    drawSingIntervalScale();
    outline(kGreenLabel, 20, 610, 108, 200);
    text(kBlack, "PlayMode:", 30, 182);
    text(kBlack, "Play:", 30, 138);
    drawIntervalMelodyNames(runner.singIntervalHalfSteps);
    for (Widget* w : {&yourAnswerButton, &correctAnswerButton, &harmonicButton, &ascendingButton, &descendingButton,
                      &ascendingMelodyButton, &descendingMelodyButton, &singTransposeDownButton,
                      &singTransposeUpButton, &singGoButton, &pauseButton})
        drawWidget(*w);
    // The hint appears when the pause is on hold, the case in which the exercise does not go on by
    // itself.
    if (pauseButton.value == 0) text({1, 0, 0, 0.4f}, "To go to the next Exercise: Click <Continue>", 715, 218);
    drawWidget(quitButton);
}

void drawIntervalRecognition() {
    // With the depth cleared, the page's shapes are tested against each other and not against what
    // was drawn earlier in the frame.
    glClear(GL_DEPTH_BUFFER_BIT);
    switch (drawn.state) {
        case preparation: drawLoadingScreen(drawn.frame); break;
        case getExerciseAnswer: drawQuestionScreen(drawn.frame); break;
        case exerciseFeedback: drawFeedbackScreen(drawn.frame); break;
        case letUserRehear: drawRehearScreen(); break;
        // States without a page, such as the wait and the statistics, draw nothing here.
        default:
            if (isSingState(drawn.state)) interval_sing_training::drawSingTrainingPage(drawn.state, drawn.frame);
            break;
    }
}

void singMessageArea(ScreenUnit& shown, int32_t state) {
    // Set before the early return, so the flag is also refreshed on leaving the training.
    shown.showsOpenList = interval_sing_training::showsOpenList(state);
    if (!isSingState(state)) return;
    // Written in place: a frame of the training makes no new text.
    shown.pictureIndex = interval_sing_training::writeStateMessage(state, shown.title);
}

bool singStep(int32_t state) {
    if (!isSingState(state)) return false;
    // Waiting events come first; a normal training frame runs only when none was served.
    if (!interval_sing_training::serveSingTrainingEvents()) interval_sing_training::runSingTrainingFrame();
    // Read after the step, because the step itself decides whether this frame shows a page,
    // nothing or the late notice.
    frameShow = interval_sing_training::training.frameShow;
    return true;
}

// ---- Keys ----

void intervalRecognitionKeyboard(unsigned char key) {
    quitKeyboard(key, runner.lessonprogress, 19, unit, quitButton, kQuitAction);
}

void setIntervalKeyFaces(bool plain) {
    for (std::size_t b = 0; b < intervalAnswerButtons.size(); ++b) {
        const GLuint t = plain ? intervalButtonTextures[b] : intervalButtonLitTextures[b];
        // Both images get the same texture, so the key's face does not change with its value.
        intervalAnswerButtons[b].image0Texture = t;
        intervalAnswerButtons[b].image1Texture = t;
    }
}


}  // namespace

void drawIntervalScoreBox() { drawScoreBoxes(); }

// ---- Frame counter ----

std::string_view progressName(int32_t state) {
    static constexpr std::array<std::string_view, 20> kNames{
        "preparation",     "waitInitialisation", "Welcome",          "GetExerciseAnswer", "ExerciseFeedback",
        "letUserRehear",   "initSingTraining",   "PrepareBarCountOff", "BarCountOff",     "PrepareChord",
        "animation1",      "showPitchCurve",     "DemoExercisePart1", "ExercisePart1",    "DemoExercisePart2",
        "DemoExercisePart3", "statistics",       "",                 "",                  "finish"};
    // Guards the table; 17 and 18 lie within it but have empty names.
    if (state < 0 || state > 19) return "";
    return kNames[static_cast<std::size_t>(state)];
}

void takeChoicesFromOptions() {
    // The options screen may have loaded the key faces anew since the set-up.
    for (int32_t step = 0; !loadIntervalButtonImages(step); ++step) {
    }
    setIntervalKeyFaces(true);
    const interval_recognition_options::Choice& c = interval_recognition_options::choice;
    choices.selection = c.intervalRecognitionSelection;
    choices.intervalNoteSelected = c.intervalNoteSelected;
    choices.harmonicInterval = c.harmonicInterval;
    choices.ascendingInterval = c.ascendingInterval;
    choices.descendingInterval = c.descendingInterval;
    // Exactly one direction may be set. A sum of 0, 2 or 3 falls back to harmonic, so playing and
    // drawing agree on a single mode.
    if (choices.harmonicInterval + choices.ascendingInterval + choices.descendingInterval != 1) {
        choices.harmonicInterval = 1;
        choices.ascendingInterval = 0;
        choices.descendingInterval = 0;
    }
    choices.showNotesOnStaff = c.showNotesOnStaff;
    choices.rehearButtons = recognitionChoices.rehearButtons;
    // Value 0 stands for an included key, the reverse of the selection flag.
    for (std::size_t b = 0; b < intervalAnswerButtons.size(); ++b)
        intervalAnswerButtons[b].value = choices.intervalNoteSelected[b] ? 0 : 1;
    setModeButtons();
}

// Callers set intervalExerciseStep first; the step number and the question flag together decide
// where the runner goes.
void enterIntervalStep() { enterStepOrStop(runner, runner.intervalExerciseStep, runner.intervalQuestionReady); }

// Tells whether a frame that ran an action still draws its page. Training states carry the reply
// in their table row; the quiz's four page states say no.
bool actionFrameDrawn(int32_t state) {
    if (const interval_sing_training::StateRow* row = interval_sing_training::stateRow(state))
        return row->actionFrameDrawn;
    switch (state) {
        case preparation:
        case getExerciseAnswer:
        case exerciseFeedback:
        case letUserRehear: return false;
        default: return true;
    }
}

// True means the frame is dealt with here and the template is not to draw the page.
bool showIntervalFrameItself() {
    switch (frameShow) {
        case interval_sing_training::FrameShow::page: return false;
        case interval_sing_training::FrameShow::nothing: return true;
        case interval_sing_training::FrameShow::lateNotice:
            interval_sing_training::drawLateNotice();
            return true;
    }
    return false;
}

void runIntervalRecognitionFrame() {
    // An action has chosen how its own frame is shown, so the reset to the normal page is left out
    // in that frame.
    if (!actionFrame) frameShow = interval_sing_training::FrameShow::page;
    runStateStep(runner, drawn, actionFrame,
                 {.unit = &unit, .answerTitle = "Choose the Interval",
                  .steps = {preparationFrame, waitInitialisationFrame, answerFrame, feedbackFrame, rehearFrame,
                            statisticsFrame},
                  .statisticsState = statistics, .progressName = progressName, .lastNamedState = 19,
                  .ownMessageArea = singMessageArea, .ownStep = singStep});
}

void runIntervalRecognitionAction(int32_t action) {
    // The pending action is left in place, so it can be taken up in a later frame once the
    // training no longer waits.
    if (interval_sing_training::actionWaits(runner.lessonprogress)) return;
    actionFrame = true;
    // Decided from the state before the action changes it.
    frameShow = actionFrameDrawn(runner.lessonprogress) ? interval_sing_training::FrameShow::page
                                                        : interval_sing_training::FrameShow::nothing;
    if (dropEarlyAction(runner, unit)) return;
    // Any action silences a sample melody and gives back the exercise's timing.
    stopSource(source(kAccompanimentSource));
    // The test matters: without a melody the saved values may be older than the timing in use.
    if (runner.sampleMelodyPlaying) restoreSongTiming();
    runner.sampleMelodyPlaying = false;
    runner.sampleMelodyFrame = 0;

    Widget* acted = nullptr;
    switch (action) {
        case kQuitAction:
            acted = &quitButton;
            flip(quitButton);
            quitToState(runner, statistics, AL_BUFFER);
            break;
        case kQuitSingTrainingAction:
            acted = &quitSingTrainingButton;
            flip(quitSingTrainingButton);
            // The training is closed before the state returns to the rehear dialog.
            interval_sing_training::leaveSingTraining();
            quitToState(runner, letUserRehear, AL_BUFFER);
            restartFrameGrid();
            break;
        case kYourAnswerAction:
            acted = &yourAnswerButton;
            flip(yourAnswerButton);
            if (!answerGiven()) {
                // Nothing to hear: the notes light for four beats in silence.
                setUpOneNoteVoices(runner.testLowNote);
                for (int32_t v = 1; v <= kVoiceCount; ++v) {
                    // Both voice tables lose their instrument, so the sequence runs and lights the
                    // notes without a tone.
                    exerciseVoices[static_cast<std::size_t>(v)].instrument = noInstrument;
                    soundingVoices[static_cast<std::size_t>(v)].instrument = noInstrument;
                }
                prepareVoices(1);
                requestTimedVoiceSequence(29, 1, fourBeatTicks(), 0, 0, 0, 0, 0, 0, 0, 1);
                saveVoiceSet();
            } else {
                setUpAnswerVoices();
                playAnswer();
            }
            // playAnswer sets these flags as well; the silent branch needs them here for its
            // lighting.
            runner.answerSounding = true;
            runner.correctSounding = false;
            hold();
            break;
        case kCorrectAnswerAction:
            acted = &correctAnswerButton;
            flip(correctAnswerButton);
            // At least two voices: after a time-out answerVoiceCount is 0 and after an upper note
            // out of range it is 1, and both become 2.
            playCorrect(runner.answerVoiceCount == 4 ? 4 : std::max(runner.answerVoiceCount, 2));
            hold();
            break;
        case kHarmonicAction:
        case kAscendingAction:
        case kDescendingAction:
            acted = action == kHarmonicAction ? &harmonicButton : action == kAscendingAction ? &ascendingButton
                                                                                            : &descendingButton;
            // One comparison in three holds, so one mode is set. Nothing plays yet; the next
            // replay uses the new mode.
            choices.harmonicInterval = action == kHarmonicAction;
            choices.ascendingInterval = action == kAscendingAction;
            choices.descendingInterval = action == kDescendingAction;
            setModeButtons();
            hold();
            break;
        case kAscendingMelodyAction:
        case kDescendingMelodyAction:
            acted = action == kAscendingMelodyAction ? &ascendingMelodyButton : &descendingMelodyButton;
            flip(*acted);
            playSampleMelody(action == kAscendingMelodyAction);
            break;
        case kSingDownAction:
        case kSingUpAction:
            acted = action == kSingDownAction ? &singTransposeDownButton : &singTransposeUpButton;
            transposeSingNotes(runner.singFirstNote, runner.singSecondNote, action == kSingDownAction ? -1 : 1);
            hold();
            break;
        case kSingGoAction:
            acted = &singGoButton;
            singGoButton.value = 0;
            // The pause is put on hold before leaving, so the dialog is still waiting when the
            // training returns to it.
            hold();
            interval_sing_training::startSingTraining();
            break;
        case kPauseAction:
            acted = &pauseButton;
            switchPause(runner, pauseButton, pauseEntry, pauseHelp);
            break;
        case kResetCountsAction:
            acted = &resetCountsButton;
            flip(resetCountsButton);
            resetIntervalAnswerCounts(choices.selection, songOptions.trainingsMode);
            break;
        default:
            // Codes outside the key ranges give -1 and change no widget.
            if (const int32_t button = buttonOfAction(action); button >= 0) {
                acted = &intervalAnswerButtons[static_cast<std::size_t>(button)];
                flip(*acted);
                // A release that reaches its frame after the time ran out no longer answers.
                if (runner.lessonprogress == getExerciseAnswer) {
                    // The interval decides right or wrong, while the button number remembers which
                    // of two equal keys to frame: button 50 answers 27 just as button 24 does.
                    runner.givenIntervalAnswer = keyOfButton(button);
                    runner.answeredButton = button;
                }
            }
            break;
    }
    if (acted) acted->state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    // Cleared at the end so that the same action does not run again in the next frame.
    unit.pendingAction = 0;
}

void setUpIntervalRecognition() {
    runner = {};
    runner.intervalExerciseStep = 1;
    runner.lessonprogress = preparation;
    for (int32_t step = 0; !loadIntervalButtonImages(step); ++step) {
    }
    // The widgets are defined before their faces are assigned, and the images must be loaded by
    // then for the textures to exist.
    defineIntervalRecognitionWidgets();
    setIntervalKeyFaces(true);
    session.lessonTextFont = kFont9By15;
    interval_recognition::readMelodyNames();
}

void defineIntervalRecognitionWidgets() {
    beginWidgetSetUp(unit);
    auto button = [](Widget& w, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t value, const char* caption,
                     Widget* previous, WidgetKind kind = WidgetKind::button) {
        defineWidget(0, w, kind, x1, x2, y1, y2, WidgetState::idle, value, caption, previous);
    };
    button(quitButton, 810, 859, 28, 46, 1, "Quit", nullptr);
    button(quitSingTrainingButton, 830, 1010, 46, 66, 1, "Quit Sing Training", &quitButton);
    button(resetCountsButton, 970, 1095, 640, 658, 1, "Reset Counts", &quitButton);
    button(yourAnswerButton, 785, 900, 178, 196, 1, "Your Answer", &quitButton);
    button(correctAnswerButton, 905, 1040, 178, 196, 1, "Correct Answer", &quitButton);
    button(harmonicButton, 120, 255, 178, 196, 0, "Harmonic", &quitButton, WidgetKind::toggle);
    button(ascendingButton, 265, 400, 178, 196, 1, "Ascending", &quitButton, WidgetKind::toggle);
    button(descendingButton, 410, 545, 178, 196, 1, "Descending", &quitButton, WidgetKind::toggle);
    button(ascendingMelodyButton, 120, 290, 134, 152, 1, "Ascending Melody", &quitButton);
    button(descendingMelodyButton, 120, 290, 114, 132, 1, "Descending Melody", &quitButton);
    button(singTransposeDownButton, 755, 790, 126, 144, 0, " -", &quitButton);
    button(singTransposeUpButton, 1025, 1060, 126, 144, 0, " +", &quitButton);
    button(singGoButton, 1065, 1100, 126, 144, 0, "Go", &quitButton);
    button(pauseButton, 810, 900, 53, 71, 1, "Pause", nullptr);
    for (int32_t b = 0; b < kKeyCount; ++b) {
        Widget& w = intervalAnswerButtons[static_cast<std::size_t>(b)];
        const KeyPlace p = intervalKeyPlace(b);
        // At set-up these values reflect the choices held so far; the enter hook sets them again
        // from the options screen.
        defineWidget(0, w, WidgetKind::imageToggle, p.xLeft, p.xRight, p.yBottom, p.yTop, WidgetState::idle,
                     choices.intervalNoteSelected[static_cast<std::size_t>(b)] ? 0 : 1, "", &quitButton);
        // The image is 128 px square, larger than the clickable key of 36 by 80.
        w.image0Width = w.image1Width = 128;
        w.image0Height = w.image1Height = 128;
    }

    // Hit-test order: Reset Counts, the answer keys, the rehear controls,
    // Quit, Quit Sing Training; each only in the states that offer it.
    unit.widgets.clear();
    // Room for the keys and 16 more; 14 other entries are added. Without the reserve, adding the
    // two Quit entries could move the list and leave pauseEntry dangling.
    unit.widgets.reserve(kKeyCount + 16);
    unit.widgets.emplace_back(&resetCountsButton, kResetCountsAction, "set all counts to 0", "", Live::answerOrRehear);
    for (int32_t b = 0; b < kKeyCount; ++b) {
        // The entry takes the held wording with its common beginning cut off.
        const std::string held = keyHelp(b, true);
        unit.widgets.emplace_back(&intervalAnswerButtons[static_cast<std::size_t>(b)], buttonAction(b),
                                  held.substr(kReleaseHelpPrefix.size()), "", Live::answer);
    }
    unit.widgets.emplace_back(&yourAnswerButton, kYourAnswerAction, "hear your answer", "", Live::rehear);
    unit.widgets.emplace_back(&correctAnswerButton, kCorrectAnswerAction, "hear the correct answer", "",
                              Live::rehear);
    unit.widgets.emplace_back(&harmonicButton, kHarmonicAction, "set rehear mode to Harmonic", "", Live::rehear);
    unit.widgets.emplace_back(&ascendingButton, kAscendingAction, "set rehear mode to Ascending", "", Live::rehear);
    unit.widgets.emplace_back(&descendingButton, kDescendingAction, "set rehear mode to Descending", "",
                              Live::rehear);
    unit.widgets.emplace_back(&ascendingMelodyButton, kAscendingMelodyAction, "hear Ascending Sample Melody", "",
                              Live::rehear);
    unit.widgets.emplace_back(&descendingMelodyButton, kDescendingMelodyAction, "hear Descending Sample Melody", "",
                              Live::rehear);
    unit.widgets.emplace_back(&singTransposeDownButton, kSingDownAction, "move Interval down", "", Live::rehear);
    unit.widgets.emplace_back(&singTransposeUpButton, kSingUpAction, "move Interval up", "", Live::rehear);
    unit.widgets.emplace_back(&singGoButton, kSingGoAction, "go to Interval Sing Training", "", Live::rehear);
    // The help texts stay empty here because they depend on the pause value; setPauseValue fills
    // them in below.
    unit.widgets.emplace_back(&pauseButton, kPauseAction, "", "", Live::rehear);
    pauseEntry = &unit.widgets.back();
    unit.widgets.emplace_back(&quitButton, kQuitAction, "return to the lessons choice menu", "", Live::quit);
    unit.widgets.emplace_back(&quitSingTrainingButton, kQuitSingTrainingAction, "return to Interval Rehear Dialog", "",
                              inSingTraining);
    leaveDrawingToPages(unit);
    // Must follow the assignment of pauseEntry, which it writes through.
    setPauseValue(1);

    unit.hooks = {};
    unit.hooks.runAction = runIntervalRecognitionAction;
    unit.hooks.acceptsInput = mouseLive;
    unit.hooks.keyboard = intervalRecognitionKeyboard;
    unit.hooks.specialKey = [](int) {};
    // The choices are taken when the screen is entered, so changes made on the options screen
    // after this set-up still count.
    unit.hooks.enter = takeChoicesFromOptions;
    unit.hooks.frameWork = runIntervalRecognitionFrame;
    unit.hooks.showsFrameItself = showIntervalFrameItself;
    unit.hooks.drawContent = drawIntervalRecognition;
    startMessageArea(unit);
    // The frame state is cleared too, so the first frame does not draw a page left from an earlier
    // run.
    drawn = {};
    actionFrame = false;
    frameShow = interval_sing_training::FrameShow::page;
}

}  // namespace vm::interval_identification
