// Lesson 78's song page on the generated folder: the song it loads is the
// melody folder's song that begins with the octave, read from the cache the
// folder ships (nothing rendered), and the titles the page's title box shows
// are that song's and fit the box.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/stop.h"
#include "core/vocabulary.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "exercises/recognition/melody_names.h"
#include "lesson_102_song_state.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_intervals_instructions_song_test {

namespace {

namespace ii = vm::intervals_instructions;
namespace fs = std::filesystem;

// The title box spans x 300..590 and its titles start at x 310, in the 9 by
// 15 font the exercise set-up chooses.
constexpr int32_t kTitleRoom = 590 - 310;

TEST(DataKitIntervalsInstructionsSong, TheOctaveSongComesFromTheCacheBeginsWithTheOctaveAndItsTitlesFitTheBox) {
    REQUIRE_AL_DEVICE();
    // The load sets the beat and the staff's view as the song's, put back
    // for the tests after this one.
    const lesson_102_song_state::KeptSongState kept;
    testing_support::DataKitCopy copy;
    vm::setStopHandler(vm::throwProgramStopped);
    if (!alIsSource(vm::soundSources[vm::kAccompanimentSource])) vm::loadSampleTables(320);
    const std::string base = ii::demoSongBase(15);
    ASSERT_EQ(base, "IntervalMelodies/Ascending_12");
    const fs::path wave = copy.path(vm::melodyWaveName(base));
    const fs::path notes = copy.path(vm::melodyNotesName(base));
    ASSERT_TRUE(fs::exists(wave) && fs::exists(notes)) << "the folder ships the song's cache";
    // Aged, so that a render in this second would show.
    for (const fs::path& p : {wave, notes}) fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(1));
    const fs::file_time_type waveTime = fs::last_write_time(wave), notesTime = fs::last_write_time(notes);
    try {
        ii::readLessonMelodyNameFile(ii::media.melodyNames);
        ii::realDemoSongSound().load(15);
    } catch (const vm::ProgramStopped& stop) {
        vm::setStopHandler(nullptr);
        FAIL() << "stopped with " << stop.stopNumber;
    }
    vm::setStopHandler(nullptr);
    EXPECT_EQ(fs::last_write_time(wave), waveTime);
    EXPECT_EQ(fs::last_write_time(notes), notesTime);

    // Its first interval, as the page's bracket takes it (past a tie), is
    // the octave.
    ASSERT_GE(vm::melodyNoteCount, 3);
    const vm::SongNote& first = vm::melodyNotes[0];
    const vm::SongNote& second = vm::melodyNotes[first.tieState != 0 ? 2 : 1];
    EXPECT_EQ(second.noteNumber - first.noteNumber, 12);

    // The box names the song that plays, and its descending partner under it.
    const vm::MelodyNameRecord& octave = ii::media.melodyNames[12];
    EXPECT_EQ(octave.ascendingSongName, vm::songTitle);
    EXPECT_EQ(first.noteNumber, octave.ascendingStartNote);
    for (const std::string& title : {octave.ascendingSongName, octave.descendingSongName}) {
        EXPECT_FALSE(title.empty());
        EXPECT_LE(vm::textWidth(vm::kFont9By15, title), kTitleRoom) << title;
    }
    kept.restore();
}

}  // namespace

}  // namespace datakit_intervals_instructions_song_test
