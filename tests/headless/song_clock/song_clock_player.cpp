// A test program, not part of Velmaroc: the song engine as a sung take runs it,
// with no screen of its own yet. The program's window and frame timer pace the
// frames by the microphone's capture blocks; each block advances the song
// clock, is analysed and judged, and the melody, chord and click players play
// what is due through OpenAL, so that the frame timer aims the next frame at
// the next event. The song is "SongClock/ABC-Notes.txt" with the chord track
// "SongClock/ABC-Chords.txt" in the data folder; of the sound table only the
// entries whose files exist are loaded.
//
//   velmaroc_song_clock_player [wait]
//       plays the song with flute melody, guitar chords and beat clicks; with
//       "wait", plays it with "Wait til Hit" and the accompaniment
//       ("SongClock/Accompaniment.ogg") instead, and reports how the song was
//       held and where the accompaniment played on.
//
// It prints "started" when the song starts; when the song has ended it prints
// what was played when and exits with 0:
//   song <notes> <chords> <ball-path records> <tempo>
//   note <index> <NoteNumber> <scheduled ms> <audioClock at play> <wall ms>
//   chord <index> <code> <scheduled ms> <audioClock at play> <wall ms>
//   click <record> <entry> <soft 0/1> <scheduled ms> <audioClock at play> <wall ms>
//   block <index> <frequency> <pitch result>          (wait only)
//   hold <block> <held blocks>                         (wait only)
//   resume <block> <held blocks> <expected offset> <source offset> <wall ms>
//   frames <all> <event frames> <latest event ms>
// Times: scheduled and audioClock in capture ms (0 = capture start); wall ms
// by the steady clock since the capture started.
#include <AL/al.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "drivers/driver_support.h"
#include "app/frame_timer.h"
#include "app/startup.h"
#include "audio_input/block_analysis.h"
#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "audio_input/pitch_analysis.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/abc_reader.h"
#include "music/song_copies.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/paths.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the frames did, kept in fixed tables and printed at the end.
struct PlayedEvent {
    char kind = ' ';  // 'n' note, 'c' chord, 'k' click
    int32_t index = 0;
    int32_t value = 0;  // NoteNumber, chord code or click entry
    int32_t soft = 0;
    int32_t scheduled = 0;
    int32_t audio = 0;
    int32_t wall = 0;
};

struct Resume {
    int32_t block = 0;
    int32_t held = 0;
    int32_t expected = 0;
    int32_t offset = 0;
    int32_t wall = 0;
};

// Blocks read (and dropped) before the song starts, as a count-in would: a
// capture device may deliver its first second in bursts.
constexpr int32_t kWarmUpBlocks = 40;

struct Run {
    bool waitMode = false;
    int32_t warmUpBlocks = 0;
    bool started = false;
    bool finished = false;
    Clock::time_point captureStart;
    vm::PitchTake take;
    std::array<PlayedEvent, 2000> events{};
    int32_t eventCount = 0;
    std::array<Resume, 100> resumes{};
    int32_t resumeCount = 0;
    std::array<int32_t, 200> holdBlocks{};
    int32_t holdCount = 0;
    int32_t frames = 0;
    int32_t eventFrames = 0;
    int32_t latestEvent = 0;
    int32_t endTime = 0;
};
Run run;

int32_t wallMs() {
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - run.captureStart).count());
}

void note(char kind, int32_t index, int32_t value, int32_t soft, int32_t scheduled) {
    if (run.eventCount >= static_cast<int32_t>(run.events.size())) return;
    run.events[static_cast<std::size_t>(run.eventCount++)] = {kind, index, value, soft, scheduled, vm::frameClock.audioClock,
                                                              wallMs()};
    run.latestEvent = std::max(run.latestEvent, vm::frameClock.audioClock - scheduled);
}

// The three players, as a sung take runs them; what they started is noted.
void runPlayers() {
    const int32_t clickBefore = vm::songPlayhead.clickPathCursor;
    const int32_t melodyBefore = vm::songPlayhead.melodyCursor;
    const int32_t chordBefore = vm::songPlayhead.chordCursor;
    const bool endBefore = vm::melodyNotes[static_cast<std::size_t>(vm::melodyNoteCount)].playedAt != -1;
    vm::playRhythmClicks(vm::frameClock.audioClock, vm::songPlayhead.clickPathCursor);
    vm::playMelodyNotes(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor);
    vm::playChordTrack(vm::frameClock.audioClock, vm::songPlayhead.chordCursor);

    if (vm::songPlayhead.clickPathCursor != clickBefore) {
        const vm::BallPathRecord& r = vm::ballPath[static_cast<std::size_t>(clickBefore)];
        const int32_t n = r.noteIndex;
        const bool rest = vm::melodyNotes[static_cast<std::size_t>(n)].letter == 'r';
        const vm::ClickSound click = vm::clickFor(vm::songOptions.beatClicks, r.kind, r.attack != 0, rest, r.beatNumber);
        if (click.entry != 0) note('k', clickBefore, click.entry, click.soft ? 1 : 0, r.playedAt);
    }
    if (vm::songPlayhead.melodyCursor != melodyBefore) {
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(melodyBefore)];
        if (n.letter != 'r') note('n', melodyBefore, n.noteNumber, 0, n.playedAt);
    }
    if (vm::songPlayhead.chordCursor != chordBefore) {
        const vm::SongNote& c = vm::chordNotes[static_cast<std::size_t>(chordBefore)];
        if (!c.chordSymbol.empty()) note('c', chordBefore, c.chordCode, 0, c.playedAt);
    }
    if (!endBefore && vm::melodyNotes[static_cast<std::size_t>(vm::melodyNoteCount)].playedAt != -1)
        run.endTime = vm::frameClock.audioClock;
}

void startSong() {
    vm::resetSongClock();
    vm::startCapture();  // drops what the warm-up left waiting
    run.captureStart = Clock::now();
    vm::beginPitchTake(run.take);
    vm::frameClock.consumedSampleCount = 0;
    vm::frameClock.audioClock = 0;
    vm::frameClock.eventTimingActive = false;
    if (run.waitMode) {
        const ALuint accompaniment = vm::soundSources[vm::kAccompanimentSource];
        vm::stopSource(accompaniment);
        alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(vm::soundTable[vm::kAccompanimentSound]));
        alSourcef(accompaniment, AL_GAIN, 1.0f);
        alSourcei(accompaniment, AL_SAMPLE_OFFSET, 0);
        vm::playSource(accompaniment);
    }
    runPlayers();
    std::printf("started\n");
    std::fflush(stdout);
}

// The next block through the pitch door, its reading stored as the singing
// lessons store it.
void analyseBlock() {
    const vm::PitchReading reading = vm::nextPitchReading(run.take);
    const double frequency = reading.frequency;
    const auto b = static_cast<std::size_t>(vm::songClock.takeBlockIndex);
    vm::takeBlocks.blockFrequency[b] = frequency;
    vm::takeBlocks.blockPitchHeight[b] = vm::frequencyToHeight(frequency);
    const int32_t amplitude = vm::roundToInt32(reading.absoluteSum / 16777216.0);
    vm::takeBlocks.blockAmplitude[b] = amplitude == 0 && reading.hasPitch() ? 1 : amplitude;
    vm::takeBlocks.blockTimeMs[b] = vm::frameClock.consumedSampleCount * 10 / 441;
    vm::takeBlocks.blockPeakLevel[b] = reading.level;
    vm::takeBlocks.blockPeakOffset[b] = reading.peakPosition;
}

void finish() {
    run.finished = true;
    vm::stopCapture();
    for (ALuint source : vm::soundSources) vm::stopSource(source);
    std::printf("song %d %d %d %d\n", vm::melodyNoteCount, vm::chordNoteCount, vm::ballPathCount, vm::tempo);
    for (int32_t i = 0; i < run.eventCount; ++i) {
        const PlayedEvent& e = run.events[static_cast<std::size_t>(i)];
        if (e.kind == 'n') std::printf("note %d %d %d %d %d\n", e.index, e.value, e.scheduled, e.audio, e.wall);
        if (e.kind == 'c') std::printf("chord %d %d %d %d %d\n", e.index, e.value, e.scheduled, e.audio, e.wall);
        if (e.kind == 'k')
            std::printf("click %d %d %d %d %d %d\n", e.index, e.value, e.soft, e.scheduled, e.audio, e.wall);
    }
    if (run.waitMode) {
        for (int32_t b = 0; b <= vm::songClock.takeBlockIndex; ++b)
            std::printf("block %d %.2f %d\n", b, vm::takeBlocks.blockFrequency[static_cast<std::size_t>(b)],
                        vm::takeBlocks.blockPitchResult[static_cast<std::size_t>(b)]);
        for (int32_t h = 0; h < run.holdCount; ++h) std::printf("hold %d %d\n", run.holdBlocks[static_cast<std::size_t>(h)], h + 1);
        for (int32_t r = 0; r < run.resumeCount; ++r) {
            const Resume& m = run.resumes[static_cast<std::size_t>(r)];
            std::printf("resume %d %d %d %d %d\n", m.block, m.held, m.expected, m.offset, m.wall);
        }
    }
    std::printf("frames %d %d %d\n", run.frames, run.eventFrames, run.latestEvent);
    std::fflush(stdout);
    std::exit(0);
}

void draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The song's progress as a bar, so that a look at the window tells it runs.
    const double end = vm::melodyNotes[static_cast<std::size_t>(vm::melodyNoteCount)].startMs;
    const double shown = end > 0 ? std::min(1.0, vm::songPlayhead.songTimeMs / end) : 0.0;
    glColor4f(0.2f, 0.4f, 0.8f, 1.0f);
    glRectd(100, 360, 100 + 900 * shown, 400);
    vm::callGlutSwapBuffers();
}

void songFrame() {
    if (run.finished) return;
    if (run.warmUpBlocks == 0) vm::startCapture();
    if (run.warmUpBlocks < kWarmUpBlocks) {
        ++run.warmUpBlocks;
        vm::readCaptureBlock();
        draw();
        return;
    }
    ++run.frames;
    if (!run.started) {
        run.started = true;
        startSong();
        draw();
        return;
    }
    if (vm::frameClock.eventFrame && !vm::frameClock.eventTimingActive) {
        ++run.eventFrames;
        runPlayers();
        return;
    }
    if (!vm::advanceSongClock(0)) finish();
    const int32_t heldBefore = vm::songPlayhead.judgedBlockCount;
    const bool wasHeld = vm::songPlayhead.songHeld;
    analyseBlock();
    vm::judgePitchHit();
    vm::recordNoteOnset(vm::songClock.blockSampleBase,
                        vm::takeBlocks.blockPeakLevel[static_cast<std::size_t>(vm::songClock.takeBlockIndex)],
                        vm::takeBlocks.blockPeakOffset[static_cast<std::size_t>(vm::songClock.takeBlockIndex)]);
    if (vm::songPlayhead.judgedBlockCount != heldBefore && run.holdCount < static_cast<int32_t>(run.holdBlocks.size()))
        run.holdBlocks[static_cast<std::size_t>(run.holdCount++)] = vm::songClock.takeBlockIndex;
    if (wasHeld && !vm::songPlayhead.songHeld && run.resumeCount < static_cast<int32_t>(run.resumes.size())) {
        ALint offset = 0;
        alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_SAMPLE_OFFSET, &offset);
        const int32_t b = vm::songClock.takeBlockIndex;
        run.resumes[static_cast<std::size_t>(run.resumeCount++)] = {
            b, vm::songPlayhead.judgedBlockCount, (b - vm::songClock.phraseBlockCount - vm::songPlayhead.judgedBlockCount + 5) * 2048, offset,
            wallMs()};
    }
    runPlayers();
    if (run.endTime != 0 && vm::frameClock.audioClock > run.endTime + 1000) finish();
    draw();
}

void loadSounds() {
    vm::loadSampleTables(320);
    vm::loadSampleTables(321);
    vm::loadSampleTables(357);
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        const std::string& name = vm::soundPaths[static_cast<std::size_t>(i)];
        if (!std::filesystem::exists(vm::resolvePath(name))) continue;
        const ALuint buffer = vm::soundTable[static_cast<std::size_t>(i)];
        if (name.ends_with(".wav")) {
            vm::loadWavSound(name, buffer);
        } else {
            vm::loadOggSound(name, buffer);
        }
    }
    const std::string accompaniment = "SongClock/Accompaniment.ogg";
    if (std::filesystem::exists(vm::resolvePath(accompaniment)))
        vm::loadOggSound(accompaniment, vm::soundTable[vm::kAccompanimentSound]);
}

void loadSong() {
    vm::storeSongHeader(
        vm::readAbcFile("SongClock/ABC-Notes.txt", vm::melodyStagingTables(), vm::songHeaderVariables()));
    vm::copyLoadedNotes();
    vm::chordNoteCount = vm::readAbcChordFile("SongClock/ABC-Chords.txt", vm::loadedChords, vm::kSongNoteCapacity);
    vm::copyLoadedChords();
    vm::songTiming.pixelsPerMs = static_cast<float>(2100.0 / vm::songTiming.beatDurationMs * 0.034);
    vm::viewTimeSpan = vm::roundToInt32(1280.0 / vm::songTiming.pixelsPerMs);
}

}  // namespace

int main(int argc, char** argv) {
    run.waitMode = argc > 1 && std::strcmp(argv[1], "wait") == 0;
    driver::useProgramDataFolder();
    vm::openPlaybackDevice();
    if (!alcGetCurrentContext()) {
        std::fprintf(stderr, "no sound device\n");
        return 3;
    }
    vm::openCaptureDevice();
    if (!vm::captureDevice) {
        std::fprintf(stderr, "no capture device\n");
        return 4;
    }
    loadSounds();
    vm::pitchWindowCents = 50;  // every note's window: half a semitone either side
    loadSong();

    // While waiting, only the accompaniment sounds: the melody is stamped but mute.
    vm::songOptions.songPartVoice = run.waitMode ? vm::Voice::mute : vm::Voice::flute;
    vm::songOptions.playGuitarChords = run.waitMode ? 0 : 1;
    vm::songOptions.beatClicks = run.waitMode ? vm::ClickMode::noClicks : vm::ClickMode::beatClicks;
    vm::songOptions.waitTillHit = run.waitMode;
    vm::songOptions.playAccompaniment = run.waitMode;

    driver::createWindow(argv, "velmaroc song clock");
    vm::frameTimerHooks.display = songFrame;
    driver::runFrames();
    return 0;
}
