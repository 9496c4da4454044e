// Lesson 78's song page over the recording layer (frame by frame, no real
// time): the song that begins with the octave comes from the melody folder's
// cache, or is rendered from its MIDI file once when the cache is not whole;
// its tempo sets the beat until the singing page; and its notes are written
// out one more as each starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/stop.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "lesson_frames.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "music/midi_test_file.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/midi_synth.h"
#include "song/engine/song_clock.h"
#include "support/temp_folder.h"

namespace demo_song_test {

namespace {

using namespace intervals_instructions_frames;
namespace fs = std::filesystem;

class DemoSong : public LessonFrames {};

// C4 up to C5 and on, at 80 quarters a minute.
std::string octaveSongMidi() {
    using namespace midi_test;
    Track conductor;
    conductor.timeSignature(0, 4, 2).tempo(0, 750000).end();
    return asText(midiFile(1, 480, {conductor, melody({{60, 0, 480}, {72, 480, 480}, {71, 960, 960}})}));
}

TEST_F(DemoSong, TheSongIsRenderedOnceWhenItsCacheIsNotWholeAndReadFromTheCacheOtherwise) {
    requireSources();
    ASSERT_TRUE(vm::startMidiRenderer()) << "the synthesizer or its sound font is missing";
    testing_support::TempDataFolder data;
    const std::string base = ii::demoSongBase(15);
    EXPECT_EQ(base, "IntervalMelodies/Ascending_12");
    const fs::path mid = data.path(base + ".mid");
    const fs::path wave = data.path(vm::melodyWaveName(base));
    const fs::path notes = data.path(vm::melodyNotesName(base));
    data.folder().write(base + ".mid", octaveSongMidi());
    ii::demoSongSound = ii::realDemoSongSound();
    const auto age = [](const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(1)); };

    struct Visit {
        const char* name;
        bool removeMid, removeWave, removeNotes;
        bool rendered;
    };
    const Visit visits[] = {
        {"nothing but the MIDI file", false, false, false, true},
        // Without the MIDI file a render would stop the program.
        {"the cache whole", true, false, false, false},
        {"the wave without its notes", false, false, true, true},
        {"the notes without their wave", false, true, false, true},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        if (v.removeMid) fs::remove(mid);
        else if (!fs::exists(mid)) data.folder().write(base + ".mid", octaveSongMidi());
        if (v.removeWave) fs::remove(wave);
        if (v.removeNotes) fs::remove(notes);
        fs::file_time_type waveTime, notesTime;
        if (fs::exists(wave)) {
            age(wave);
            waveTime = fs::last_write_time(wave);
        }
        if (fs::exists(notes)) {
            age(notes);
            notesTime = fs::last_write_time(notes);
        }
        vm::songTiming.beatDurationMs = 1050.0;
        enter(ii::playAscendingDemoSong);
        framesUntil(11941);
        ASSERT_TRUE(fs::exists(wave));
        ASSERT_TRUE(fs::exists(notes));
        if (!v.rendered) {
            EXPECT_EQ(fs::last_write_time(wave), waveTime);
            EXPECT_EQ(fs::last_write_time(notes), notesTime);
        } else {
            EXPECT_NE(fs::last_write_time(wave), waveTime);
            EXPECT_NE(fs::last_write_time(notes), notesTime);
        }
        // The song's first interval is the octave, its tempo the beat.
        ASSERT_GE(vm::melodyNoteCount, 3);
        EXPECT_EQ(vm::melodyNotes[1].noteNumber - vm::melodyNotes[0].noteNumber, 12);
        EXPECT_EQ(vm::tempo, 80);
        EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 750.0);
        EXPECT_TRUE(ii::lessonState.walkThrough.songDisplayOn);
        EXPECT_EQ(vm::songClock.currentNoteIndex, -1);
    }
}

TEST_F(DemoSong, TheSongsBeatHoldsWhileThePageRunsAndTheSingingPageSetsItsOwn) {
    // The song as the cache would leave it: its tempo read, its timing set.
    ii::demoSongSound.load = [](int32_t) {
        vm::tempo = 80;
        vm::songTiming.beatDurationMs = 750.0;
    };
    enter(ii::playAscendingDemoSong);
    for (int32_t f : {11941, 12079, 12500, 12765}) {
        framesUntil(f);
        EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 750.0) << f;
        EXPECT_EQ(shell().lessonprogress, ii::playAscendingDemoSong) << f;
    }
    framesUntil(12781);
    EXPECT_EQ(shell().lessonprogress, ii::initSingTraining);
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000.0);
}

// Notes starting at 0, 500, 1200, 2300, 4000 and 4500 ms, with 3000 ms
// across the staff: the last does not show, the one before it starting
// beyond the view.
void loadSixNotes(int32_t code) {
    note("song" + std::to_string(code));
    constexpr int32_t kStarts[] = {0, 500, 1200, 2300, 4000, 4500};
    vm::melodyNoteCount = 6;
    for (int32_t k = 0; k < 6; ++k) {
        vm::melodyNotes[static_cast<std::size_t>(k)] = {};
        vm::melodyNotes[static_cast<std::size_t>(k)].startMs = kStarts[k];
        vm::melodyNotes[static_cast<std::size_t>(k)].x = kStarts[k];
    }
    vm::melodyNotes[6] = {};
    vm::melodyNotes[6].startMs = 5000;
    vm::viewTimeSpan = 3000;
}

TEST_F(DemoSong, TheSongIsWrittenOutOneMoreNoteAsEachStarts) {
    ii::demoSongSound.load = loadSixNotes;
    enter(ii::playAscendingDemoSong);
    framesUntil(11942);
    EXPECT_TRUE(saw("song15@11941"));
    EXPECT_TRUE(saw("play@11941"));
    ASSERT_EQ(shell().frameCounter, 11980);
    EXPECT_EQ(ii::lessonState.walkThrough.revealedNote, 0);
    // Frame f shows the song at 46.44 ms x (f - 11979).
    struct Step {
        int32_t frame, shown;
    };
    const Step steps[] = {{11980, 1}, {11989, 1}, {11990, 2}, {12004, 2}, {12005, 3}, {12028, 3},
                          {12029, 4}, {12065, 4}, {12066, 5}, {12079, 5}, {12200, 5}};
    for (const Step s : steps) {
        framesUntil(s.frame);
        EXPECT_EQ(ii::lessonState.walkThrough.revealedNote, s.shown) << s.frame;
        EXPECT_EQ(vm::songClock.currentNoteIndex, s.shown - 1) << s.frame;
    }
    EXPECT_EQ(ii::lessonState.walkThrough.revealFrames, 100) << "written out on frames 11980..12079 only";
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(vm::melodyNotes[k].playedAt, vm::melodyNotes[k].startMs) << k;
}

TEST_F(DemoSong, TheStaffDrawsTheNotesShownWithTheNowLineUntilTheSongPassesTheView) {
    ii::demoSongSound.load = loadSixNotes;
    enter(ii::playAscendingDemoSong);
    framesUntil(12029);
    // 50 frames: 2322 ms; note 3 (x 2300) is the current one.
    ii::SongStaffPlan p = ii::planSongStaff(true);
    EXPECT_EQ(p.melodyCursor, 4);
    EXPECT_EQ(p.noteCount, 6);
    EXPECT_TRUE(p.nowLine);
    const double t = 50 * 46.4399093;
    EXPECT_NEAR(p.nowLineX, vm::songTiming.staffNotesX + (2300 + t) * vm::songTiming.pixelsPerMs, 1e-3);
    EXPECT_TRUE(p.bracket);
    framesUntil(12079);
    // Past the view: no now line, and the note held back shows no further.
    p = ii::planSongStaff(true);
    EXPECT_EQ(p.melodyCursor, 5);
    EXPECT_FALSE(p.nowLine);
    EXPECT_EQ(p.noteCount, 4);
    // The page after the song keeps that picture, without the now line.
    EXPECT_EQ(ii::planSongStaff(false), (ii::SongStaffPlan{5, 4, false, 0, true}));
    // One note makes no bracket, nor two tied ones.
    vm::melodyNoteCount = 1;
    EXPECT_FALSE(ii::planSongStaff(false).bracket);
    vm::melodyNoteCount = 2;
    vm::melodyNotes[0].tieState = 1;
    EXPECT_FALSE(ii::planSongStaff(false).bracket);
    vm::melodyNotes[0].tieState = 0;
}

}  // namespace

}  // namespace demo_song_test
