#include "music/midi_reader.h"

#include <gtest/gtest.h>

#include "core/stop.h"
#include "music/midi_test_file.h"
#include "music/midi_to_abc.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace midi_reader_test {

namespace {

using namespace midi_test;

// Reads a file in parse mode, as the converter does, and leaves the tracks
// for inspection.
class MidiReader : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }

    void parse(const Bytes& file) {
        vm::midi::resetAbcWriterForFile();
        read = vm::midi::readMidiBytes(file, {11523, 11529, 11531, 11532}, true);
    }

    vm::midi::MidiParse read;
};

TEST_F(MidiReader, NoteOffsAndVelocityZeroEndTheEarliestSoundingNote) {
    Track t;
    t.noteOn(0, 0, 60).noteOn(100, 0, 60);  // the same pitch twice on one channel
    t.event(50, {0x90, 60, 0});             // velocity 0: ends the first one
    t.raw({0x50, 60, 0});                   // running status: ends the second one
    t.noteOff(10, 0, 70);                   // never started: ignored
    t.noteOn(0, 1, 62);                     // never stopped: keeps its start tick
    parse(midiFile(1, 480, {t.end(10)}));

    const auto& notes = read.tracks[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].startTick, 0);
    EXPECT_EQ(notes[0].duration, 150);
    EXPECT_EQ(notes[1].startTick, 100);
    EXPECT_EQ(notes[1].duration, 130);
    EXPECT_EQ(notes[2].channel, 1);
    EXPECT_EQ(notes[2].duration, 240);
    EXPECT_EQ(notes[2].index, 2);
    EXPECT_EQ(read.tracks[0].noteCount, 3);
    EXPECT_EQ(read.tracks[0].endTime, 250);
}

TEST_F(MidiReader, AFormatZeroFileHandsOutEntriesInFirstAppearanceOrder) {
    Track t;
    t.noteOn(0, 0, 60).tempo(0, 600000).noteOn(0, 9, 36).noteOff(240, 9, 36).noteOff(0, 0, 60).end();
    parse(midiFile(0, 480, {t}));

    EXPECT_EQ(read.channelTrackCount, 3);
    EXPECT_EQ(read.tracks[0].channel, 0);
    EXPECT_EQ(read.tracks[1].channel, 15);  // the tempo meta event's low four bits
    EXPECT_EQ(read.tracks[2].channel, 9);
    EXPECT_EQ(read.tracks[0].noteCount, 1);
    EXPECT_EQ(read.tracks[2].noteCount, 1);
    EXPECT_TRUE(read.tracks[2].isDrumTrack);
    EXPECT_FALSE(read.tracks[0].isDrumTrack);
    EXPECT_EQ(read.fileTempo, 600000);
}

TEST_F(MidiReader, KaraokeTextIsStoredAfterTheMarkerAndLyricsAlways) {
    Track t;
    t.text(0, 0x01, "plain text before the marker");
    t.text(0, 0x01, "@KMIDI KARAOKE FILE");
    t.text(0, 0x01, "@Ttitle");
    t.text(10, 0x01, "/Twin");
    t.text(10, 0x01, "kle ");
    t.text(10, 0x05, " ");
    t.text(10, 0x01, "/");  // a lone line mark carries no syllable
    parse(midiFile(1, 480, {t.end()}));

    EXPECT_EQ(read.karaokeMarkerCount, 1);
    EXPECT_EQ(read.tracks[0].textEventCount, 6);
    EXPECT_EQ(read.tracks[0].lyricEventCount, 1);
    const auto& items = read.tracks[0].texts;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Twin");
    EXPECT_EQ(items[0].kind, 0);
    EXPECT_EQ(items[0].time, 10);
    EXPECT_FALSE(items[0].joinsPrevious);  // begins a line
    EXPECT_EQ(items[1].text, "kle");
    EXPECT_TRUE(items[1].endsWithSpace);
    EXPECT_TRUE(items[1].joinsPrevious);
    EXPECT_EQ(items[2].text, "_");
    EXPECT_EQ(items[2].kind, 5);
    EXPECT_FALSE(items[2].joinsPrevious);  // the previous syllable ended with a blank
}

TEST_F(MidiReader, SyllablesLoseLineMarksAndTrailingBlanks) {
    struct Case {
        const char* text;
        int karaoke;
        const char* syllable;
        bool endsWithSpace;
    };
    constexpr Case kCases[] = {
        {" la ", 0, "la", true}, {" ", 1, "_", true},  {" ", 0, "", false},    {"/Twin", 1, "Twin", false},
        {"\\Up ", 1, "Up", true}, {" la", 1, " la", false}, {"x", 0, "x", false}, {"|a b ", 0, "a b", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        vm::midi::Syllable s = vm::midi::makeSyllableText(c.text, c.karaoke != 0);
        EXPECT_EQ(s.text, c.syllable);
        EXPECT_EQ(s.endsWithSpace, c.endsWithSpace);
    }
}

TEST_F(MidiReader, TrackNamesCopyrightMeterAndKeyAreRecorded) {
    Track first;
    first.text(0, 0x03, "Conductor").text(0, 0x02, "Public domain").timeSignature(0, 3, 3, 8).keySignature(0, -3);
    first.tempo(0, 450000).tempo(0, 300000).end();
    Track second;
    second.text(0, 0x03, std::string(300, 'n')).text(0, 0x02, "not the first track").end();
    parse(midiFile(1, 480, {first, second}));

    EXPECT_EQ(read.trackNames[0], "Conductor");
    EXPECT_EQ(read.trackNames[1], std::string(255, 'n'));  // cut at 255 characters
    EXPECT_EQ(read.copyrightText, "Public domain");
    EXPECT_EQ(read.timeSigNumerator, 3);
    EXPECT_EQ(read.timeSigDenominator, 8);
    EXPECT_EQ(read.keySharps, -3);
    EXPECT_EQ(read.fileTempo, 450000);  // the first tempo of the file only
    EXPECT_EQ(vm::midi::abcWriter.gridTicks, 240.0);
}

TEST_F(MidiReader, ChordOnsetsAreCountedWhenNotesStartTogether) {
    Track t;
    t.noteOn(0, 0, 60).noteOff(480, 0, 60).raw({0x00, 0x90, 64, 64}).raw({0x00, 67, 64});
    t.noteOff(480, 0, 64).noteOff(0, 0, 67).end();
    parse(midiFile(1, 480, {t}));
    EXPECT_EQ(read.tracks[0].chordOnsetCount, 1);
}

}  // namespace

}  // namespace midi_reader_test
