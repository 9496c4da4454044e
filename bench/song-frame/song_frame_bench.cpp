// One full singing-screen frame: a 64-note song (eight bars of eighths with
// lyrics, chords and bar lines) on one page, sung up to the page's end so that
// the pitch trace, the loudness bars and the ball trail are full, the teacher
// and the scope on. Times 500 frames of drawSingingSongScreen and of
// drawReplaySongScreen (each finished with glFinish, as the swap would wait),
// and of drawGrandStaffSingingScreen, then 500 times the song-screen and the
// grand-staff frame worked out without any GL call (the layers' compose
// functions, the ball trail, the teacher's pose, the readout).
//
//   bench_song_frame [data folder]   (default: the build tree's generated one)
//
// Needs a display (the virtual one: scripts/headless-env.sh).
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/program_reset.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/paths.h"
#include "song/engine/song_clock.h"
#include "song/render/ball_trail.h"
#include "song/render/beams_and_arcs.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/song_texts.h"
#include "song/render/staff_marks.h"
#include "song/render/teacher_figures.h"
#include "song/render/voice_traces.h"
#include "song/render/song_take_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Eight bars of eighth notes walking up and down the C major scale from C4.
void loadSixtyFourNotes() {
    // The resets come first because everything below writes into the tables and settings they
    // concern. The tempo values follow in order too, since each derived value reads the ones set
    // before it.
    vm::resetSharedState();
    vm::resetSongTables();
    vm::songClock = {};
    vm::songTiming.beatDurationMs = 500;
    vm::songTiming.halfBeatMs = 250;
    vm::songKey = 0;
    vm::meterNumerator = 4;
    vm::meterDenominator = 4;
    vm::tempo = 120;
    // Works out to 4.2 * 0.034 = 0.1428 pixels a millisecond, so the 1280 pixels of the next line
    // span about 8964 ms.
    vm::songTiming.pixelsPerMs = 2100.0f / 500 * 0.034f;
    vm::viewTimeSpan = vm::roundToInt32(1280 / static_cast<double>(vm::songTiming.pixelsPerMs));
    // With halfBeatMs at 250 this gives 0.12; halfBeatMs must already be set, as it is the
    // divisor.
    vm::songTiming.markerSpeed = 30.0 / vm::songTiming.halfBeatMs;
    vm::songTiming.staffNotesX = 245;
    vm::songTiming.staffHeadX = 185;
    constexpr int32_t count = 64;
    static const char* words[] = {"la", "li", "lo", "lu"};
    const char letters[] = "cdefgab";
    int32_t shift = 0;
    // Runs one past the last note: entry 64 closes the table as a rest with no length units and no
    // syllable. It still gets a start time and a bar line, while melodyNoteCount leaves it out.
    for (int32_t k = 0; k <= count; ++k) {
        vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        const bool barStart = k % 8 == 0 && k > 0;
        // The shift adds up from bar to bar: notes 0 to 7 stand at x 0, notes 8 to 15 at 150, and
        // the closing entry at 1200.
        if (barStart) shift += 150;
        // A triangle wave with a period of 14 notes: k = 0..7 gives 0..7, k = 8 gives 6, k = 13
        // gives 1 and k = 14 is back at 0.
        const int32_t walk = k % 14 < 7 ? k % 14 : 14 - k % 14;
        n.startUnits = 8.0 * k;
        n.startMs = vm::songMs(n.startUnits);
        n.lengthUnits = k < count ? 8 : 0;
        n.lengthMs = vm::songMs(8);
        // walk reaches 7 at the top of the scale, one more than the last letter's index, so the
        // remainder turns it back to 'c'. The step below keeps the full walk, so the upper c gets
        // 250 and the lower one 180.
        n.letter = k < count ? letters[walk % 7] : 'r';
        n.spelledStep = n.rawStep = 180 + 10 * walk;
        n.barLine = barStart ? 1 : 0;
        n.x = shift;
        if (k < count) n.syllable = words[k % 4];
        // Beamed in pairs.
        n.beamKind = k % 2 == 0 ? 1 : 8;
        // Both notes of a pair carry the same links: notes 4 and 5 each get first 4, last 5 and
        // top 4.
        n.beamFirst = k - k % 2;
        n.beamLast = k - k % 2 + 1;
        n.beamTop = k - k % 2;
    }
    vm::melodyNoteCount = count;
    vm::chordNoteCount = 8;
    // One chord a bar: 2000 ms is eight eighths of 250 ms, and 150 * k matches the shift the
    // melody gathers at each bar line. Entry 8 is again a closing one, without a symbol and
    // outside chordNoteCount.
    for (int32_t k = 0; k <= 8; ++k) {
        vm::SongNote& c = vm::chordNotes[static_cast<std::size_t>(k)];
        c.startMs = 2000 * k;
        c.x = 150 * k;
        c.letter = 'c';
        if (k < 8) c.chordSymbol = k % 2 == 0 ? "C" : "G7";
    }
    take_test::prepareSong(50);
    take_test::makeBallPath(250);
    vm::songTitle = "Scale walk";
    vm::songComposer = "Velmaroc";
    vm::songSource = "bench";
    vm::songOptions.showPitchProgression = true;
    vm::songOptions.showAmplitudeProgression = true;
    vm::songOptions.showScope = true;
    vm::songOptions.showTeacher = true;
    vm::songOptions.onBeatHints = true;
    vm::songOptions.countingHints = true;
    vm::songOptions.rhythmKick = true;
    vm::songOptions.BeatAccuracy = 5;
    vm::frameClock.nextTimerInterval = 20;
}

// Both values are in milliseconds.
struct Figures {
    double median = 0;
    double p99 = 0;
};

// Sorts its own copy, which must hold at least one value. For 500 times the median is element 250,
// the upper of the two middle ones, and p99 is element 495, which leaves four slower frames above
// it.
Figures figuresOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// Calls frame the given number of times, which must be at least 1 for figuresOf, and times each
// call by itself.
template <typename Frame>
Figures timeFrames(int frames, Frame frame) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        frame();
        // The end time is read while the argument is worked out, before push_back runs, so storing
        // the result is not part of the measured time.
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return figuresOf(std::move(ms));
}

// The frame's work without GL: what every layer of the singing screen works
// out before it draws.
struct Scratch {
    // The lists are kept from frame to frame. Accidentals and decorations both go through signs,
    // one after the other.
    vm::NoteMarkList notes;
    vm::BeamMarkList beams;
    vm::ArcMarkList arcs;
    vm::SignMarkList signs;
    vm::BarMarkList bars;
    vm::SongTextList texts;
    vm::PitchPieceList pitch;
    vm::LoudnessBarList loudness;
    vm::OnBeatLineList onBeat;
    vm::GrandBeamBarList grandBeams;
};

// The returned sum has no meaning as a quantity; it ties the composed results to a value that main
// prints.
int32_t workOutFrame(Scratch& s) {
    const vm::StaffView view = vm::currentStaffView();
    const int32_t m = vm::songPlayhead.melodyCursor;
    vm::updateBallPosition();
    vm::composeSongNotes(view, false, s.notes);
    vm::composeBeams(view, m, false, s.beams);
    vm::composeAccidentals(view, m, {}, s.signs);
    vm::composeDecorations(view, m, {}, s.signs);
    vm::composeSlurArcs(view, m, false, s.arcs);
    vm::composeBarLines(view, m, {}, s.bars);
    vm::composeLyrics(view, m, false, s.texts);
    vm::composeLoudnessBars(vm::takeBlocks, vm::currentTraceView(), 622, s.loudness);
    vm::composePitchTrace(vm::takeBlocks, vm::takeBlocks.blockPitchResult, vm::takeBlocks.onsetPitchResult,
                          vm::currentTraceView(), s.pitch);
    const vm::TeacherPose pose = vm::chooseTeacherPose(
        {vm::songClock.takeBlockIndex, vm::frameClock.audioClock, vm::songClock.songStartTime, m, vm::songOptions.rhythmKick},
        vm::TeacherPlacement::song);
    // Reads block 0 whatever the current block is, so the readout has the same input in every
    // frame.
    const vm::ScopeReadout readout = vm::scopeReadout(vm::takeBlocks.blockFrequency[0]);
    return s.notes.count + s.pitch.count + pose.frame + readout.length + s.texts.count;
}

// The same for the grand-staff singing screen.
int32_t workOutGrandStaffFrame(Scratch& s) {
    const vm::StaffView view = vm::currentStaffView();
    const int32_t m = vm::songPlayhead.melodyCursor;
    vm::updateBallPosition();
    vm::composeGrandStaffNotes(view, 1, s.notes);
    vm::composeGrandStaffBeams(view, 1, s.grandBeams);
    vm::composeGrandStaffAccidentals(view, 1, m, s.signs);
    // Decorations and bar lines come from the same functions as on the song screen; only the
    // options differ, where workOutFrame passes empty ones.
    vm::composeDecorations(view, m, {.x0 = 1, .throughPageEnd = true}, s.signs);
    vm::composeBarLines(view, m, {.x0 = 1, .throughPageEnd = true}, s.bars);
    vm::composeLyrics(view, m, false, s.texts);
    vm::composePitchTrace(vm::takeBlocks, vm::takeBlocks.blockPitchResult, vm::takeBlocks.onsetPitchResult,
                          vm::grandStaffTraceView(), s.pitch);
    const double nowX = vm::grandStaffNowLineX(view, vm::frameClock.audioClock, m);
    const vm::ScopeReadout readout = vm::scopeReadout(vm::takeBlocks.blockFrequency[0]);
    // The now line's position is cut to a whole number merely to join the sum.
    return s.notes.count + s.pitch.count + s.grandBeams.count + readout.length + static_cast<int32_t>(nowX);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the picture loading below, whose error message reports this folder.
    vm::dataFolder = argc > 1 ? argv[1] : VELMAROC_DATAKIT_FOLDER;
    // Checked before glutInit, which ends the program itself when it cannot open a display. Only a
    // missing variable is caught here, not a display that fails to answer.
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_song_frame needs a display (scripts/headless-env.sh)\n");
        return 1;
    }
    // GLUT gets an argument list of its own, writable and closed by a null pointer, so it never
    // sees the data folder argument.
    int glutArgc = 1;
    char name[] = "bench_song_frame";
    char* glutArgv[] = {name, nullptr};
    glutInit(&glutArgc, glutArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(vm::windowState.windowWidth, vm::windowState.windowHeight);
    // Creates the GL context, so the GL calls below cannot move above it, while the display mode
    // and window size must be set before it.
    glutCreateWindow("bench_song_frame");
    glViewport(0, 0, vm::windowState.windowWidth, vm::windowState.windowHeight);
    vm::setupProjection();
    glLoadIdentity();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);

    // Turns a stop during loading into an exception, which the catch below reports with its number
    // before leaving with status 1.
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
        for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
    } catch (const vm::ProgramStopped& stop) {
        std::fprintf(stderr, "loading the pictures from %s stopped with %d\n", vm::dataFolder.c_str(),
                     stop.stopNumber);
        return 1;
    }
    loadSixtyFourNotes();
    // Uses the viewTimeSpan set by loadSixtyFourNotes, so the song must be loaded first; the take
    // ends at about 8904 ms. The callback returns 60 for k = 3, 8, 13 and so on, and 0 otherwise.
    take_test::singUntil(vm::viewTimeSpan - 60, [](int32_t k) { return k % 5 == 3 ? 60.0 : 0.0; });
    // The block index counts from 0, hence the 1 added.
    const int32_t blocksShown = vm::songClock.takeBlockIndex + 1;

    constexpr int frames = 500;
    const Figures singing = timeFrames(frames, [] {
        // Only depth is cleared: without it, the depths left by the previous frame would still
        // take part in any depth test. Buffers are not swapped, so the frames are drawn over one
        // another.
        glClear(GL_DEPTH_BUFFER_BIT);
        vm::drawSingingSongScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor);
        glFinish();
    });
    // On for the replay frames alone; it is switched off again before the grand staff is timed.
    vm::songOptions.showPitchWithAmplitude = true;
    const Figures replay = timeFrames(frames, [] {
        glClear(GL_DEPTH_BUFFER_BIT);
        vm::drawReplaySongScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, vm::songPlayhead.currentChordIndex + 1);
        glFinish();
    });
    vm::songOptions.showPitchWithAmplitude = false;
    const Figures grand = timeFrames(frames, [] {
        glClear(GL_DEPTH_BUFFER_BIT);
        vm::drawGrandStaffSingingScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, vm::songPlayhead.currentChordIndex + 1);
        glFinish();
    });
    // Allocated once outside the timed calls, so neither of the two runs without GL pays for it.
    auto scratch = std::make_unique<Scratch>();
    // Gathers the results of both runs and is printed at the end, so the compiler cannot drop the
    // work as unused.
    int32_t sink = 0;
    const Figures cpu = timeFrames(frames, [&] { sink += workOutFrame(*scratch); });
    const Figures grandCpu = timeFrames(frames, [&] { sink += workOutGrandStaffFrame(*scratch); });

    std::printf("song frame: %d notes, %d blocks of trace, %d ball-trail points, GL %s\n", vm::melodyNoteCount,
                blocksShown, vm::ballTrail.pointCount, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%-34s %10s %10s\n", "", "median ms", "p99 ms");
    std::printf("%-34s %10.2f %10.2f\n", "singing screen, drawn", singing.median, singing.p99);
    std::printf("%-34s %10.2f %10.2f\n", "replay screen (bands on), drawn", replay.median, replay.p99);
    std::printf("%-34s %10.2f %10.2f\n", "grand-staff singing screen, drawn", grand.median, grand.p99);
    // These two rows show three decimals, down to a microsecond, where the drawn ones show two.
    std::printf("%-34s %10.3f %10.3f\n", "the frame worked out, no GL", cpu.median, cpu.p99);
    std::printf("%-34s %10.3f %10.3f\n", "grand-staff frame, no GL", grandCpu.median, grandCpu.p99);
    std::printf("(block: 46.44 ms; checksum %d)\n", sink % 10);
    return 0;
}
