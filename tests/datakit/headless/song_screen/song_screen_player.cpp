// A test program, not part of Velmaroc: the song screen while a singer sings
// into the microphone. The fixture song of the song-screen picture tests
// (tests/song/render/song_screen_fixture.h) is sung through the program's own
// path: the window's frame timer paced by the capture blocks, each block
// captured into the take, analysed, judged and its note start measured, the
// players stamping the notes and the ball path (mute: only the singer
// sounds), the ball trail moved, and drawSingingSongScreen drawn every frame.
//
//   velmaroc_song_screen_player <data folder>
//
// It prints "listening" once the microphone runs, and starts the song with
// the first block that holds sound: the singer begins as the count-in ends.
// At the pictures' moment it stops the take and prints what the screen shows
// where, for the test's probes:
//   frozen <audioClock> <melodyCursor> <takeBlockIndex>
//   block <index> <ms> <frequency> <pitch result>
//   note <index> <left x> <width px> <trace y> <result the note was sung with>
//   ball <x> <y>
//   now <song-screen now-line x> <grand-staff now-line x>
// From then on keys 1..8 choose the screen drawn, and each is answered with
// "shown <key>" once its frame is on the screen: 1 singing, 2 replay,
// 3 overlay, 4 playback, 5 replay-playback, 6 plain, 7 note layers, 8 the
// grand-staff singing screen.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers/driver_support.h"
#include "app/frame_timer.h"
#include "app/startup.h"
#include "audio_input/block_analysis.h"
#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "platform/paths.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/ball_trail.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/song_screens.h"
#include "song/render/staff_view.h"
#include "song/render/song_screen_fixture.h"

namespace {

// A block whose peak passes this holds the singer's first note.
constexpr int32_t kVoiceLevel = 3000;

enum class Phase { warmUp, listening, singing, frozen };

struct Run {
    Phase phase = Phase::warmUp;
    vm::PitchTake take;
    char shownKey = '1';
    int32_t frozenClock = 0;
    bool announce = false;
};
Run run;

void runPlayers() {
    vm::playRhythmClicks(vm::frameClock.audioClock, vm::songPlayhead.clickPathCursor);
    vm::playMelodyNotes(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor);
    vm::playChordTrack(vm::frameClock.audioClock, vm::songPlayhead.chordCursor);
}

// The singing lesson's step for one block: the note start of the block
// before measured in its own window, the block's reading stored and judged.
void storeBlock(const vm::PitchReading& reading) {
    const int32_t b = vm::songClock.takeBlockIndex;
    if (b < 0 || b >= vm::kTakeBlockCapacity) return;
    const auto i = static_cast<std::size_t>(b);
    vm::TakeBlocks& t = vm::takeBlocks;
    if (b > 0 && t.onsetLog[i - 1] != 0) {
        const int32_t start =
            std::clamp(vm::roundToInt32(t.onsetLog[i - 1] / 1000.0 * 44100.0), 0, vm::kLastRecordPosition);
        double period = run.take.period;
        const vm::PitchReading onset = vm::analyseWindow(start, period);
        t.onsetFrequency[i - 1] = onset.frequency;
        t.onsetPitchHeight[i - 1] = vm::frequencyToHeight(onset.frequency);
    }
    t.blockFrequency[i] = reading.frequency;
    t.blockPitchHeight[i] = vm::frequencyToHeight(reading.frequency);
    const int32_t amplitude = vm::roundToInt32(reading.absoluteSum / 16777216.0);
    t.blockAmplitude[i] = amplitude == 0 && reading.frequency > 10.0 ? 1 : amplitude;
    t.blockTimeMs[i] = static_cast<int32_t>(static_cast<int64_t>(vm::frameClock.consumedSampleCount) * 1000 / 44100);
    t.blockPeakLevel[i] = reading.level;
    t.blockPeakOffset[i] = reading.peakPosition;
    t.blockNoteX[i] =
        vm::melodyNotes[static_cast<std::size_t>(std::clamp(vm::songClock.currentNoteIndex, 0, vm::melodyNoteCount))].x;
    vm::judgePitchHit();
    t.replayBlockResult[i] = t.blockPitchResult[i];
    if (b > 0) t.replayOnsetResult[i - 1] = t.onsetPitchResult[i - 1];
    vm::recordNoteOnset(vm::songClock.blockSampleBase, reading.level, reading.peakPosition);
}

void drawShown() {
    const int32_t now = vm::frameClock.audioClock;
    const int32_t m = vm::songPlayhead.melodyCursor;
    const int32_t c = vm::songPlayhead.chordCursor;
    switch (run.shownKey) {
        case '2': vm::drawReplaySongScreen(now, m, c); break;
        case '3':
            glClear(GL_COLOR_BUFFER_BIT);
            vm::drawSingingSongOverlay(now, m);
            break;
        case '4': vm::drawPlaybackSongScreen(now, m, c); break;
        case '5': vm::drawReplayPlaybackScreen(now, m, c); break;
        case '6': vm::drawPlainSongScreen(now, m); break;
        case '7':
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            vm::drawSongNoteLayers(0, m);
            break;
        case '8': vm::drawGrandStaffSingingScreen(now, m, c); break;
        default: vm::drawSingingSongScreen(now, m); break;
    }
}

void draw() {
    // The frame timer moves the audio clock on with the wall clock; the
    // pictures hold the moment the take stopped.
    if (run.phase == Phase::frozen) vm::frameClock.audioClock = run.frozenClock;
    glClear(GL_DEPTH_BUFFER_BIT);
    if (run.phase == Phase::singing || run.phase == Phase::frozen) {
        // Pictures of the replay screens show the loudness band.
        vm::songOptions.showPitchWithAmplitude = run.phase == Phase::frozen && run.shownKey == '2';
        drawShown();
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glFinish();
    vm::callGlutSwapBuffers();
    if (run.announce) {
        run.announce = false;
        std::printf("shown %c\n", run.shownKey);
        std::fflush(stdout);
    }
}

void startSong() {
    vm::resetSongClock();
    vm::beginPitchTake(run.take);
    vm::frameClock.consumedSampleCount = 0;
    vm::songClock.blockSampleBase = 0;
    vm::frameClock.audioClock = 0;
    vm::songClock.takeBlockIndex = -1;
    vm::songPlayhead.melodyCursor = 0;
    vm::songPlayhead.chordCursor = 0;
    vm::songPlayhead.clickPathCursor = 0;
    vm::frameClock.eventTimingActive = false;
    runPlayers();
}

void freeze() {
    run.phase = Phase::frozen;
    run.frozenClock = vm::frameClock.audioClock;
    vm::stopCapture();
    vm::exercisePoints[14] = 3;
    std::printf("frozen %d %d %d\n", vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, vm::songClock.takeBlockIndex);
    for (int32_t b = 0; b <= vm::songClock.takeBlockIndex; ++b) {
        const auto u = static_cast<std::size_t>(b);
        std::printf("block %d %d %.2f %d\n", b, vm::takeBlocks.blockTimeMs[u], vm::takeBlocks.blockFrequency[u],
                    vm::takeBlocks.blockPitchResult[u]);
    }
    const vm::StaffView view = vm::currentStaffView();
    for (int32_t k = 0; k < vm::songPlayhead.melodyCursor - 1; ++k) {
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        if (n.letter == 'r' || n.playedAt < view.pageStartTime) continue;
        const double f = take_test::noteFrequency(n) * std::pow(2.0, screen_test::detune(k) / 1200);
        std::printf("note %d %.1f %.1f %.1f\n", k, vm::playedX(n, view),
                    n.lengthMs * static_cast<double>(vm::songTiming.pixelsPerMs), 300 + vm::frequencyToHeight(f));
    }
    const vm::BallTrail& trail = vm::ballTrail;
    if (trail.pointCount > 0) {
        const auto last = static_cast<std::size_t>(trail.pointCount - 1);
        std::printf("ball %.1f %.1f\n",
                    vm::songTiming.staffNotesX + 3 +
                        (trail.pointX[last] - vm::songClock.displayOriginTime) * static_cast<double>(vm::songTiming.pixelsPerMs),
                    650 + trail.pointHeight[last]);
    }
    std::printf("now %.1f %.1f\n", vm::nowLineX(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor),
                vm::grandStaffNowLineX(view, vm::frameClock.audioClock, vm::songPlayhead.melodyCursor));
    std::fflush(stdout);
    run.announce = true;
}

void takeBlock() {
    vm::advanceSongClock(0);
    storeBlock(vm::nextPitchReading(run.take));
    runPlayers();
    vm::updateBallPosition();
    vm::checkPageTurn();
    // The audio clock counts the samples still waiting in the device too;
    // the pictures wait (a little) for a frame that has caught up.
    if (vm::songPlayhead.songTimeMs >= screen_test::kScreenNowMs &&
        (vm::frameClock.audioClock - vm::songPlayhead.songTimeMs < 60 || vm::songPlayhead.songTimeMs >= screen_test::kScreenNowMs + 700))
        freeze();
}

void songFrame() {
    switch (run.phase) {
        case Phase::warmUp:
            vm::startCapture();
            run.phase = Phase::listening;
            std::printf("listening\n");
            std::fflush(stdout);
            break;
        case Phase::listening: {
            // A quiet sound server delivers nothing until the singer's sound
            // flows: capture stops after its time-out and starts again here.
            if (!vm::frameClock.captureRunning) vm::startCapture();
            vm::readCaptureBlock();
            int32_t peak = 0;
            for (int32_t s = 0; s < vm::kCaptureBlockSize; ++s)
                peak = std::max(peak, std::abs(static_cast<int32_t>(vm::captureBlock[static_cast<std::size_t>(s)])));
            if (peak > kVoiceLevel) {
                run.phase = Phase::singing;
                startSong();
            }
            break;
        }
        case Phase::singing:
            if (vm::frameClock.eventFrame && !vm::frameClock.eventTimingActive) {
                runPlayers();
                return;
            }
            // A loaded machine (the sanitizers, tests side by side) draws
            // slower than the blocks come: the blocks already waiting are
            // taken before the frame is drawn, so the take keeps up with the
            // singer and the audio clock does not run on past the page turn.
            do {
                takeBlock();
            } while (run.phase == Phase::singing && vm::pendingCaptureSamples() >= vm::kCaptureBlockSize);
            break;
        case Phase::frozen: break;
    }
    draw();
}

void keyPressed(unsigned char key, int, int) {
    if (run.phase != Phase::frozen || key < '1' || key > '8') return;
    run.shownKey = static_cast<char>(key);
    run.announce = true;
}

bool loadPictures() {
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
        for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
    } catch (const vm::ProgramStopped& stop) {
        std::fprintf(stderr, "loading the pictures from %s stopped with %d\n", vm::dataFolder.c_str(),
                     stop.stopNumber);
        return false;
    }
    vm::setStopHandler(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmaroc_song_screen_player <data folder>\n");
        return 2;
    }
    // The song first: it starts from the program's reset state.
    screen_test::dressFixtureSong();
    vm::dataFolder = std::string(argv[1]) + "/";
    vm::openPlaybackDevice();
    vm::openCaptureDevice();
    if (!vm::captureDevice) {
        std::fprintf(stderr, "no capture device\n");
        return 4;
    }
    driver::createWindow(argv, "velmaroc song screen");
    glutKeyboardFunc(keyPressed);
    if (!loadPictures()) return 5;

    vm::songOptions.songPartVoice = vm::Voice::mute;
    vm::songOptions.playGuitarChords = 0;
    vm::songOptions.beatClicks = vm::ClickMode::noClicks;

    vm::frameTimerHooks.display = songFrame;
    driver::runFrames();
    return 0;
}
