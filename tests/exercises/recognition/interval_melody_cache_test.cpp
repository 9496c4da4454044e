// The interval melodies' cache in the data folder: a melody whose wave and
// notes both exist is read as it stands, and a melody missing either is
// rendered and converted again from its MIDI file, so that the next load
// finds both. The song timing follows the melody's tempo either way.
#include "exercises/recognition/interval_melody_cache.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/stop.h"
#include "media/media_tables.h"
#include "music/midi_test_file.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/midi_synth.h"
#include "support/al_device.h"
#include "support/temp_folder.h"

namespace interval_melody_cache_test {

namespace {

namespace fs = std::filesystem;
using namespace midi_test;

constexpr const char* kBase = "IntervalMelodies/Ascending_7";

// A rising fifth, C4 to G4, at 80 quarters a minute.
std::string fifthMidi() {
    Track conductor;
    conductor.timeSignature(0, 4, 2).tempo(0, 750000).end();
    return asText(midiFile(1, 480, {conductor, melody({{60, 0, 480}, {67, 480, 480}, {67, 960, 960}})}));
}

class MelodyCache : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        ASSERT_TRUE(vm::startMidiRenderer()) << "the synthesizer or its sound font is missing";
        vm::setStopHandler(vm::throwProgramStopped);
        if (!alIsSource(vm::soundSources[vm::kAccompanimentSource])) vm::loadSampleTables(320);
        data.folder().write(std::string(kBase) + ".mid", fifthMidi());
    }
    void TearDown() override {
        alSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, 0);
        vm::songTiming = {};
        vm::setStopHandler(nullptr);
    }

    fs::path file(const std::string& name) const { return data.path(name); }
    fs::file_time_type stamp(const std::string& name) const { return fs::last_write_time(file(name)); }
    vm::MelodyLoad load() const { return vm::loadCachedMelody(kBase, 0, {18503, 18504}); }

    testing_support::TempDataFolder data;
};

TEST_F(MelodyCache, AMissingMelodyIsRenderedOnceAndReadFromThenOn) {
    EXPECT_TRUE(load().rendered);
    const std::string wave = vm::melodyWaveName(kBase), notes = vm::melodyNotesName(kBase);
    ASSERT_TRUE(fs::exists(file(wave)));
    ASSERT_TRUE(fs::exists(file(notes)));
    EXPECT_GE(vm::loadedNoteCount, 2);
    EXPECT_EQ(vm::loadedMelody[1].noteNumber - vm::loadedMelody[0].noteNumber, 7);
    EXPECT_EQ(vm::tempo, 80);
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 750.0);
    // 2100 / 750 x 0.034 in single precision, and 320 ms across it.
    EXPECT_FLOAT_EQ(vm::songTiming.pixelsPerMs, 0.0952f);
    EXPECT_EQ(vm::viewTimeSpan, 3361);
    ALint attached = 0;
    alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, &attached);
    EXPECT_EQ(static_cast<ALuint>(attached), vm::soundTable[vm::kAccompanimentSound]);

    const auto waveTime = stamp(wave), notesTime = stamp(notes);
    EXPECT_FALSE(load().rendered);
    EXPECT_EQ(stamp(wave), waveTime);
    EXPECT_EQ(stamp(notes), notesTime);
    EXPECT_EQ(vm::tempo, 80);
}

// Either file missing makes both again: a wave without its notes (a first
// render cut short) is no cache.
TEST_F(MelodyCache, EitherFileMissingRendersBothAgain) {
    ASSERT_TRUE(load().rendered);
    const std::string wave = vm::melodyWaveName(kBase), notes = vm::melodyNotesName(kBase);
    for (const std::string& removed : {wave, notes}) {
        SCOPED_TRACE(removed);
        const std::string& kept = removed == wave ? notes : wave;
        fs::last_write_time(file(kept), fs::last_write_time(file(kept)) - std::chrono::hours(1));
        const auto keptTime = stamp(kept);
        fs::remove(file(removed));
        EXPECT_TRUE(load().rendered);
        EXPECT_TRUE(fs::exists(file(removed)));
        EXPECT_NE(stamp(kept), keptTime);
        EXPECT_FALSE(load().rendered);
        EXPECT_GE(vm::loadedNoteCount, 2);
    }
}

}  // namespace

}  // namespace interval_melody_cache_test
