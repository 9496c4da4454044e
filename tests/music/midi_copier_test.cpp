#include "music/midi_copier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/stop.h"
#include "music/midi_test_file.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace midi_copier_test {

namespace {

using namespace midi_test;

class MidiCopier : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // Copies bytes with the given conversion and returns the copy.
    Bytes copy(const Bytes& source, int32_t transposition, double quarterMs) {
        vm::setMidiConversion(transposition, quarterMs);
        return vm::copyMidiBytes(source);
    }
};

// A file that uses most of what the parser walks through: running status,
// controllers, program changes, pitch bend, aftertouch, system exclusive,
// texts, a drum channel and bytes after the end-of-track event.
Track busyTrack(std::optional<uint32_t> tempo) {
    Track t;
    t.text(0, 0x03, "Accompaniment");
    if (tempo) t.tempo(0, *tempo);
    t.timeSignature(0, 3, 2).keySignature(0, -3);
    t.program(0, 0, 24).event(0, {0xB0, 7, 100}).event(0, {0xE0, 0x00, 0x40}).event(0, {0xD0, 30});
    t.event(0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7});
    t.noteOn(0, 0, 60).raw({0x00, 64, 90});  // running status: a second note-on without status byte
    t.noteOn(0, 9, 36).noteOff(240, 9, 36);
    t.event(240, {0xA0, 60, 10}).noteOff(0, 0, 60).raw({0x00, 64, 0});
    t.text(0, 0x05, "la ");
    if (tempo) t.tempo(480, *tempo).tempo(480, *tempo);
    t.end(10);
    t.raw({0x00, 0x90, 0x40});  // left over after the end of the track: copied as it is
    return t;
}

TEST_F(MidiCopier, TranspositionZeroWithoutTempoEventsCopiesByteForByte) {
    Bytes source = midiFile(1, 480, {busyTrack(std::nullopt), melody({{67, 0, 480}, {69, 480, 480}})});
    EXPECT_EQ(copy(source, 0, 1050.0), source);
}

TEST_F(MidiCopier, EveryTempoEventCarriesTheChosenTempoAndNothingElseChanges) {
    Bytes source = midiFile(1, 480, {busyTrack(500000), melody({{67, 0, 480}})});
    // 1050 ms per beat is 1,050,000 microseconds per quarter note, in all three events.
    Bytes expected = midiFile(1, 480, {busyTrack(1050000), melody({{67, 0, 480}})});
    EXPECT_EQ(copy(source, 0, 1050.0), expected);
    // The tempo is rounded to the nearest microsecond.
    Bytes rounded = midiFile(1, 480, {busyTrack(666667), melody({{67, 0, 480}})});
    EXPECT_EQ(copy(source, 0, 666.6667), rounded);
}

struct TranspositionCase {
    int32_t transposition;
    int channel;
    int pitch;
    int expected;
};

TEST_F(MidiCopier, NotesMoveOutsideTheDrumChannelAndFoldBackIntoRange) {
    constexpr TranspositionCase kCases[] = {
        {5, 1, 60, 65},     {5, 1, 125, 118},  // above 127: an octave lower
        {-5, 0, 2, 9},      // below 0: an octave higher
        {5, 9, 60, 60},     // the drum channel (channel 10) keeps its notes
        {12, 15, 127, 127}, {-12, 3, 0, 0},  {0, 2, 64, 64},
        {30, 0, 120, 126},  // more than an octave: folded back by octaves
    };
    for (const TranspositionCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "t=" << c.transposition << " channel " << c.channel << " pitch " << c.pitch);
        auto file = [&](int pitch) {
            Track t;
            t.noteOn(0, c.channel, pitch).raw({0x60, static_cast<uint8_t>(pitch), 0});  // note-off by running status
            t.event(0, {static_cast<uint8_t>(0x80 | c.channel), static_cast<uint8_t>(pitch), 0});
            return midiFile(0, 96, {t.end()});
        };
        EXPECT_EQ(copy(file(c.pitch), c.transposition, 500.0), file(c.expected));
    }
}

TEST_F(MidiCopier, AHeaderWithoutTracksGivesTheHeaderAlone) {
    Bytes source = headerChunk(1, 0, 480);
    source.insert(source.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});  // not announced, so not copied
    EXPECT_EQ(copy(source, 0, 500.0), headerChunk(1, 0, 480));
}

TEST_F(MidiCopier, ReplacesAnEarlierCopyAndFindsDataFilesWhateverTheirCase) {
    testing_support::TempDataFolder data;
    Bytes source = midiFile(1, 480, {melody({{60, 0, 480}})});
    data.folder().write("Lesson7/Accompaniment.mid", asText(source));
    data.folder().write("Lesson7/ConvAccompaniment.mid", "an older, longer copy that must disappear");
    vm::setMidiConversion(0, 500.0);
    vm::copyMidiFile("lesson7\\accompaniment.mid", "lesson7\\ConvAccompaniment.mid");
    EXPECT_EQ(asBytes(data.folder().read("Lesson7/ConvAccompaniment.mid")), source);
    EXPECT_FALSE(std::filesystem::exists(data.path("Lesson7/ConvAccompaniment.mid.tmp")));
}

}  // namespace

}  // namespace midi_copier_test
