/*
 * Puts the shared song, recording and learning-box state into the shape the singing demonstration
 * needs, then moves the arrow, the card and the teacher while it runs. The page entries reset or
 * rebuild globals that the per-frame functions read and change through demos.singDemo, so an entry
 * has to run before its page's frames. The card move has an order of its own: startDemoCardMove
 * fills the flight record, which stepDemoCardMove then advances. Verdicts and box animation come
 * from the singing lesson's own functions.
 */
#include "lessons/instructions/sing_demo.h"

#include <algorithm>
#include <cmath>

#include "audio_input/pitch_analysis.h"
#include "audio_input/waveform_events.h"
#include "core/program_state.h"
#include "exercises/options/option_frame.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "music/exercise_parts.h"
#include "music/generated_songs.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"

namespace vm::instructions {


namespace {

// The measurements of a take that the relax page clears: the first thousand
// period marks and block pitches are what a demonstration take can reach.
constexpr std::size_t kDemoMeasurements = 1001;
constexpr std::size_t kRecordingHead = 4096;
constexpr int32_t kBlockMarks = 6462;

// The song position as a reset leaves it, with the bar's beat it starts on.
void resetSongPosition(int32_t beatInBar) {
    songClock.pageStartTime = 0;
    songClock.displayOriginTime = 0;
    songPlayhead.melodyCursor = 0;
    songPlayhead.chordCursor = 0;
    songPlayhead.clickPathCursor = 0;
    songClock.songStartTime = 0;
    songClock.resumeSampleOffset = 0;
    frameClock.eventTimingActive = false;
    restartFrameGrid();
    // Read after restartFrameGrid, so the count-off is measured from the new grid and not the old
    // one.
    demos.singDemo.countOffStart = frameClock.frameGridStart;
    songPlayers.beatInBar = beatInBar;
    demos.singDemo.singDemoStarted = false;
    demos.singDemo.singDemoResume = false;
    demos.singDemo.listenDemoStarted = false;
    demos.singDemo.demoPartIndex = 0;
    songClock.pageTurn.active = 0;
    songClock.currentNoteIndex = 0;
    songPlayhead.currentChordIndex = 0;
    // -1 stands for no block yet: demoTeacherPose shows frame 0 for it, and enterRelaxPage and
    // enterSingFeedback raise it to 0.
    songClock.takeBlockIndex = -1;
    frameClock.nextClickTime = 0;
    frameClock.nextMelodyTime = 0;
    frameClock.nextChordTime = 0;
    songPlayers.melodySourceSample = 0;
    songPlayers.chordSourceSample = 0;
    std::fill_n(takeBlocks.blockActionMarks.begin(), kBlockMarks, uint8_t{0});
    // Taken once the cursors and clocks above are back at zero; taken earlier, it would keep the
    // old position.
    demos.singDemo.songStateSnapshot = singing::currentSongPosition();
    std::fill_n(recordingBuffer.begin(), kRecordingHead, int16_t{0});
    PageTurn& turn = songClock.pageTurn;
    // A page spans 700 px: at 0.1 px per ms that is 7000 ms, and the turn time, a fifth of it,
    // 1400 ms. pixelsPerMs must not be zero here.
    turn.pageSpanMs = roundToInt32(700.0 / songTiming.pixelsPerMs);
    turn.turnTimeMs = roundToInt32(turn.pageSpanMs / 5.0);
}

}  // namespace

void resetSingDemo() { resetSongPosition(0); }

void enterRelaxPage(bool) {
    // A user who paged past the overview before it built the demonstration's
    // song would see another song and an empty box under "Sing the Note C4".
    buildDemoSong();
    resetSingDemo();
    // Has to follow the reset, which leaves the index at -1.
    songClock.takeBlockIndex = 0;
    demos.singDemo.stateStep = 0;
    demos.singDemo.relaxed = false;
    demos.singDemo.demoRepeatCount = 0;
    analysisBuffer.fill(0);
    std::fill_n(periodMarks.begin(), kDemoMeasurements, 0);
    std::fill_n(takeBlocks.blockFrequency.begin(), kDemoMeasurements, 0.0);
    demos.singDemo.demoSongTimeMs = 0;
}

void setUpSingDemo(bool) {
    songOptions.trainingsMode = 1;
    songOptions.playAccompaniment = false;
    songOptions.countOffMode = 1;
    songOptions.songPartVoice = 0;
    songOptions.beatClicks = ClickMode::noClicks;
    resetSongPosition(2);
    songPlayhead.songTimeMs = 0;
    frameClock.consumedSampleCount = 0;
    songClock.blockSampleBase = 0;
    frameClock.audioClock = 0;
    demos.singDemo.take.analysisStart = 0;
    demos.singDemo.arrowDeviation = 0;
    demos.singDemo.arrowDirection = 2;
    demos.singDemo.notesMoved = 0;

    // The page promises a 50-cent tolerance and the count-off alone, whatever
    // the user last trained with.
    pitchWindowCents = kDemoToleranceCents;
    songOptions.referenceNoteMode = 0;
    buildDemoSong();
    demos.singDemo.singDemoStarted = false;
}

void buildDemoSong() {
    tempo = demos.singDemo.demoTempo;
    songPlayhead.exerciseValue = kDemoExerciseValue;
    songTimingFromTempo();
    songClock.pageStartTime = 0;
    songClock.displayOriginTime = 0;
    songClock.songStartTime = 0;

    singing::LearningBox& box = singing::learningBox;
    box.grid = singing::emptyLearningBoxGrid();
    box.counts.fill(0);
    int32_t slot = 1;
    // The cards fill slots 1 to 4 of the first compartment, 27 in slot 1 and 32 in slot 4.
    // counts[0] and demoCardSlot below have to agree with this layout.
    for (int32_t note : kDemoCards) box.grid[0][static_cast<std::size_t>(slot++)] = note;
    box.counts[0] = 4;
    demos.singDemo.demoCard = kDemoCards[0];
    demos.singDemo.demoCardBin = 0;
    demos.singDemo.demoCardSlot = 1;
    demos.singDemo.movingCardNote = kDemoCards[0];

    makeOneNoteSong(noteNumberToStep(demos.singDemo.demoCard), '0', 0);
    exerciseParts[0].partKind = kLastPartKind;
    melodyNotes[0].syllable = singing_lesson::solfegeName(demos.singDemo.demoCard);
    melodyNotes[0].barLine = 0;
    // melodyNoteCount indexes the entry just past the last note, so the song must be made first
    // and the array needs one entry to spare.
    melodyNotes[static_cast<std::size_t>(melodyNoteCount)].barLine = 2;
    restartFrameGrid();
    songOptions.countOffMode = 2;
    referenceNote.noteNumber = demos.singDemo.demoCard;
    pickupLength = 32;
    songOptions.blindExercise = false;
}

int32_t demoCountOffLength(double beatMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator) {
    return singing_lesson::countOffLastBlock(beatMs, pickupLength, meterNumerator, meterDenominator);
}

int32_t relaxSpriteKind(int32_t stateStep) { return singing_lesson::waitingBoxPicture(stateStep); }
int32_t relaxArrowX(int32_t stateStep) { return singing_lesson::waitingSingerX(stateStep); }

DemoArrow stepDemoArrow(int32_t block, int32_t result, int32_t firstResult, bool trainingsMode, int32_t tempo) {
    SingDemo& d = demos.singDemo;
    // The first block that is not a hit settles the direction, 3 when too high and 1 otherwise,
    // until setUpSingDemo puts 2 back. It can be settled during the ten straight blocks too,
    // before the arrow shows it.
    if (d.arrowDirection == 2) d.arrowDirection = result == blockHit ? 2 : (result == tooHigh ? 3 : 1);
    if (!trainingsMode && block < 10) return {.x = 197 + 9 * block, .y = 640, .picture = 1, .drawsTrace = false};
    const int32_t offset = stepArrowDeviation(d.arrowDeviation, result, d.arrowDirection);
    // The flight keeps pace with the tempo: block 20 lies at x 377 at tempo 60 and at x 557 at
    // tempo 120.
    return {.x = roundToInt32(197.0 + 9.0 * tempo * block / 60.0),
            .y = 640 + offset,
            .picture = bullsEyeOverlayKind(firstResult),
            .drawsTrace = true};
}

bool demoCardAccepted(int32_t hits, int32_t acceptMinimum) { return singing_lesson::takeAccepted(hits, acceptMinimum); }

void startDemoCardMove(bool accepted) {
    SingDemo& d = demos.singDemo;
    // The move counts on from the scores panel's entry, which the pages set to
    // 0: the box's own count still holds what a singing lesson or an earlier
    // take left in it, though the demonstration rebuilt its cards.
    singing::learningBox.points = exercisePoints[singing_lesson::kLearningBoxPointsEntry];
    d.cardAccepted = accepted;
    d.movingCardNote = d.demoCard;
    d.movingCardDx = 0;
    d.movingCardDy = 0;
    // The whole record is assigned, so fields not named here return to their defaults and nothing
    // of an earlier move carries over.
    d.flight = {.note = d.demoCard, .compartment = d.demoCardBin, .slot = d.demoCardSlot, .accepted = accepted};
}

singing::FlightFrame stepDemoCardMove(int32_t step, bool quick) {
    SingDemo& d = demos.singDemo;
    const singing::FlightFrame frame =
        singing::stepCardFlight(singing::learningBox, d.flight, d.tally, step, {.quick = quick});
    // The slot counts as empty from here on. The moving card is not lost, because
    // startDemoCardMove copied its note into the flight and movingCardNote. The test is for
    // exactly 40, so a caller that skips this step leaves demoCard set.
    if (step == 40) d.demoCard = singing::kEmptySlot;
    d.movingCardDx = d.flight.offsetX;
    d.movingCardDy = d.flight.offsetY;
    return frame;
}

DemoTeacherPose demoTeacherPose(int32_t takeBlockIndex, int32_t audioClock, int32_t songStartTime,
                                int32_t melodyCursor, bool rhythmKick) {
    constexpr double kFourBlocksMs = 185.76;
    constexpr int32_t kTiedToTheNoteBefore = 2;
    DemoTeacherPose pose;
    pose.frame = takeBlockIndex < 0 ? 0 : takeBlockIndex % 14;
    const SongNote& note = melodyNotes[static_cast<std::size_t>(std::clamp(melodyCursor, 0, melodyNoteCount))];
    const bool rest = note.letter == 'r';
    const double start = static_cast<double>(note.startMs) + songStartTime;
    // For a note starting at 2000 ms the limit is 1814: at clock 1813 the teacher still sings or
    // rests, at 1814 the kick may begin. Tied notes and rests get no kick.
    if (std::trunc(start - kFourBlocksMs) > audioClock || note.tieState == kTiedToTheNoteBefore || rest ||
        !rhythmKick) {
        pose.pose = rest ? DemoPose::boxRest : DemoPose::boxSing;
        return pose;
    }
    // With the note 2.5 block periods ahead, this gives 3 and kick 1, the onset pose. Truncation
    // towards zero keeps the value at 1 from just under one period before the start until just
    // under one after it, so the sing pose spans the start; a full period late gives kick 4 and
    // songPrepare. The max catches a distance of exactly four periods, which would give -1.
    const int64_t blocksAhead = static_cast<int64_t>(std::trunc((start - audioClock) / kRoundedBlockPeriodMs)) + 1;
    constexpr DemoPose kKick[] = {DemoPose::boxPrepare, DemoPose::boxOnset, DemoPose::boxPrepare, DemoPose::boxSing};
    const int64_t kick = std::max<int64_t>(4 - blocksAhead, 0);
    pose.pose = kick < 4 ? kKick[kick] : DemoPose::songPrepare;
    return pose;
}

void enterSingFeedback(bool) { songClock.takeBlockIndex = std::max(songClock.takeBlockIndex, 0); }

}  // namespace vm::instructions
