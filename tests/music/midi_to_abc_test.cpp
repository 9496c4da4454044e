#include "music/midi_to_abc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/stop.h"
#include "music/midi_test_file.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace midi_to_abc_test {

namespace {

using namespace midi_test;

constexpr int kQuarter = 480;

// The conductor track of the test files: 4/4 and 120 beats per minute.
Track conductor(int numerator = 4, int denominatorPower = 2) {
    Track t;
    t.timeSignature(0, numerator, denominatorPower).tempo(0, 500000);
    return t.end();
}

// Notes of equal length in a row from tick 0.
std::vector<Note> inRow(std::initializer_list<int> pitches, uint32_t length) {
    std::vector<Note> notes;
    uint32_t start = 0;
    for (int p : pitches) {
        notes.push_back({p, start, length});
        start += length;
    }
    return notes;
}

class MidiToAbc : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // The ABC text; the byte copy the converter makes on the way is kept in lastCopy.
    std::string convert(const Bytes& file, int32_t pickupSteps = 0, int32_t track = -1) {
        vm::MidiAbcConversion conversion = vm::convertMidiBytesToAbc(file, pickupSteps, track);
        lastCopy = std::move(conversion.midiCopy);
        return conversion.abcText;
    }

    // The lines after "V:1".
    std::string body(const Bytes& file, int32_t pickupSteps = 0) {
        std::string text = convert(file, pickupSteps);
        std::size_t voice = text.find("V:1\n");
        return voice == std::string::npos ? "(no voice line)\n" + text : text.substr(voice + 4);
    }

    Bytes lastCopy;
};

TEST_F(MidiToAbc, WorkedExampleGivesExactlyTheExpectedText) {
    Bytes file = midiFile(1, kQuarter, {conductor(), melody({{60, 0, 480}, {62, 480, 480}, {64, 960, 480},
                                                             {65, 1440, 480}, {67, 1920, 1920}})});
    EXPECT_EQ(convert(file),
              "% Generated abc file from /Users/user/Notaflux/midi_in.mid\n"
              "X: 1\n"
              "T: abc generated from /Users/user/Notaflux/midi_in.mid\n"
              "M: 4/4\n"
              "L: 1/8\n"
              "Q: 1/4=120\n"
              "% 0 sharps\n"
              "K:C\n"
              "V:1\n"
              "C2 D2 E2 F2| G8| \n");
    // The converter leaves a byte copy of its input behind.
    EXPECT_EQ(lastCopy, file);
}

TEST_F(MidiToAbc, TheCopyKeepsBytesAfterTheEndOfATrack) {
    Track notes = melody({{60, 0, 480}});
    notes.raw({0x00, 0xFF, 0x01, 0x00});
    Bytes file = midiFile(1, kQuarter, {conductor(), notes});
    convert(file);
    EXPECT_EQ(lastCopy, file);
}

TEST_F(MidiToAbc, TheFileConverterWritesTheCopyFirstAndTheTextBesideIt) {
    testing_support::TempDataFolder data;
    Bytes file = midiFile(1, kQuarter, {conductor(), melody(inRow({60, 62, 64, 65}, kQuarter))});
    data.folder().write("Melodies/melody.mid", asText(file));
    data.folder().write("Melodies/melodyABC-Notes.txt", "an older tune");
    vm::convertMidiToAbc("melodies/Melody.mid", "melodies/melodyout.mid", "melodies/melodyABC-Notes.txt", 0, -1);
    EXPECT_EQ(data.folder().read("Melodies/melodyABC-Notes.txt"), convert(file));
    EXPECT_EQ(asBytes(data.folder().read("Melodies/melodyout.mid")), file);

    // A file the converter refuses (no notes) still leaves its copy.
    Bytes silent = midiFile(1, kQuarter, {conductor()});
    data.folder().write("Melodies/silent.mid", asText(silent));
    EXPECT_THROW(vm::convertMidiToAbc("Melodies/silent.mid", "Melodies/silentout.mid", "Melodies/silent.txt", 0, -1),
                 vm::ProgramStopped);
    EXPECT_EQ(asBytes(data.folder().read("Melodies/silentout.mid")), silent);
    EXPECT_FALSE(std::filesystem::exists(data.path("Melodies/silent.txt")));
}

TEST_F(MidiToAbc, TitleCopyrightMeterAndTempoLinesComeFromTheFile) {
    Track first;
    first.text(0, 0x03, "Song").text(0, 0x02, "Traditional").timeSignature(0, 6, 3).tempo(0, 400000).end();
    Track second;
    second.text(0, 0x03, "Tune");
    Bytes file = midiFile(1, kQuarter, {first, melody(inRow({60, 62, 64}, 240), 0, second)});
    std::istringstream text(convert(file));
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(text, line)) lines.push_back(line);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[2], "T: Tune");
    EXPECT_EQ(lines[3], "C: Traditional");
    EXPECT_EQ(lines[4], "M: 6/8");
    EXPECT_EQ(lines[5], "L: 1/8");
    EXPECT_EQ(lines[6], "Q: 1/4=150");
}

TEST_F(MidiToAbc, AFileWithoutTempoMeterOrCopyrightHasTheDefaultsNotThoseOfTheFileBefore) {
    Track first;
    first.text(0, 0x02, "Traditional").timeSignature(0, 3, 2).tempo(0, 400000).end();
    convert(midiFile(1, kQuarter, {first, melody(inRow({60, 62, 64}, kQuarter))}));
    std::string text = convert(midiFile(1, kQuarter, {melody(inRow({60, 62, 64, 65}, kQuarter))}));
    EXPECT_EQ(text.find("C: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nM: 4/4\nL: 1/8\nQ: 1/4=120\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nC2 D2 E2 F2| \n"), std::string::npos) << text;
}

struct BodyCase {
    const char* name;
    int keySharps;
    std::vector<Note> notes;
    const char* body;
};

TEST_F(MidiToAbc, NotesAreSpelledTimedAndDecoratedAsTheKeyAndRhythmAsk) {
    const std::vector<BodyCase> cases = {
        {"loud and soft", 0, {{60, 0, 480, 100}, {62, 480, 480, 20}, {64, 960, 960}}, "LC2 TD2 E4| \n"},
        {"two flats", -2, {{70, 0, 480}, {71, 480, 480}, {61, 960, 960}}, "B2 =B2 _D4| \n"},
        {"one sharp", 1, {{66, 0, 480}, {65, 480, 480}, {61, 960, 960}}, "F2 =F2 ^C4| \n"},
        {"six sharps write F as E sharp", 6, {{65, 0, 480}, {66, 480, 480}, {72, 960, 960}}, "E2 F2 =c4| \n"},
        {"octave marks", 0, {{84, 0, 480}, {48, 480, 480}, {96, 960, 960}}, "c'2 C,2 c''4| \n"},
        {"seven flats are five sharps", -7, {{70, 0, 480}, {71, 480, 480}, {68, 960, 960}}, "A2 B2 G4| \n"},
        {"a one-step rest and a tie", 0, {{69, 0, 960}, {71, 1080, 360}}, "A4  z/ B-B/ \n"},
        {"a 2:1 pair is a broken rhythm", 0, {{69, 0, 320}, {71, 320, 160}}, "A>B \n"},
        {"a 1:2 pair", 0, {{69, 0, 160}, {71, 160, 320}}, "A<B \n"},
        {"three in the time of two", 0, {{69, 0, 160}, {71, 160, 160}, {72, 320, 160}}, " (3ABc \n"},
        {"a late start begins with a rest", 0, {{60, 960, 960}}, " z4  C4| \n"},
        {"a note across the bar line is tied",
         0,
         {{60, 0, 480}, {62, 480, 480}, {64, 960, 480}, {65, 1440, 960}, {67, 2400, 480}, {69, 2880, 960}},
         "C2 D2 E2 F2-| F2 G2 A4| \n"},
        {"overlapping notes keep the highest", 0, {{60, 0, 1920}, {67, 0, 960}, {64, 960, 960}}, "G4 E4| \n"},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Track track;
        track.keySignature(0, c.keySharps);
        Bytes file = midiFile(1, kQuarter, {conductor(), melody(c.notes, 0, track)});
        EXPECT_EQ(body(file), c.body);
    }
}

TEST_F(MidiToAbc, KeyLinesNameTheKey) {
    Track track;
    track.keySignature(0, -2);
    std::string text = convert(midiFile(1, kQuarter, {conductor(), melody({{70, 0, 480}}, 0, track)}));
    EXPECT_NE(text.find("\n% 2 flats\nK:Bb\n"), std::string::npos) << text;
}

// "Twinkle" on sixteen quarter notes and a whole note, with a lyric per note.
const std::vector<std::string> kSyllables = {"Twin", "kle ", "twin", "kle ", "lit", "tle ", "star ", "How ", "I ",
                                             "won",  "der ", "what ", "you ", "are ", "up ", "a",    "bove "};

std::vector<Note> twinkle() {
    std::vector<Note> notes = inRow({60, 60, 67, 67, 69, 69, 67, 65, 65, 64, 64, 62, 62, 60, 67, 67}, kQuarter);
    notes.push_back({65, 16 * kQuarter, 4 * kQuarter});
    return notes;
}

Track lyrics(Track track = {}) {
    for (std::size_t i = 0; i < kSyllables.size(); ++i) track.text(i == 0 ? 0 : kQuarter, 0x05, kSyllables[i]);
    return track.end(4 * kQuarter);
}

TEST_F(MidiToAbc, ALyricTrackGivesAWordLineUnderEveryFourBars) {
    Bytes file = midiFile(1, kQuarter, {conductor(), melody(twinkle()), lyrics()});
    EXPECT_EQ(body(file),
              "C2 C2 G2 G2| A2 A2 G2 F2| F2 E2 E2 D2| D2 C2 G2 G2| \n"
              "w:Twin-kle twin-kle lit-tle star How I won-der what you are up a\n"
              "F8| \n"
              "w:bove\n");
}

TEST_F(MidiToAbc, AMelodyWithItsOwnLyricsWritesNoWordLines) {
    // Each lyric sits on its note's start, inside the melody track itself.
    Track track;
    uint32_t now = 0;
    std::vector<Note> notes = twinkle();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        track.text(notes[i].start - now, 0x05, kSyllables[i]);
        now = notes[i].start;
        track.noteOn(0, 0, notes[i].pitch);
        uint32_t length = notes[i].length;
        track.noteOff(length, 0, notes[i].pitch);
        now += length;
    }
    Bytes file = midiFile(1, kQuarter, {conductor(), track.end()});
    EXPECT_EQ(body(file),
              "C2 C2 G2 G2| A2 A2 G2 F2| F2 E2 E2 D2| D2 C2 G2 G2| \n"
              "F8| \n");
}

TEST_F(MidiToAbc, APickupMakesTheFirstBarShortAndTheFirstLineLonger) {
    std::vector<Note> notes = inRow({67, 60, 62, 64, 65, 60, 62, 64, 65, 60, 62, 64, 65, 60, 62, 64, 65}, kQuarter);
    notes.push_back({67, 17 * kQuarter, 4 * kQuarter});
    Bytes file = midiFile(1, kQuarter, {conductor(), melody(notes)});
    EXPECT_EQ(body(file, 4),
              "G2| C2 D2 E2 F2| C2 D2 E2 F2| C2 D2 E2 F2| C2 D2 E2 F2| \n"
              "G8| \n");
}

TEST_F(MidiToAbc, NotesAreGroupedByTheMeter) {
    // Bars of six eighths (6/8 and 3/4 alike) group by three eighths.
    Bytes sixEight = midiFile(1, kQuarter, {conductor(6, 3), melody(inRow({60, 62, 64, 65, 67, 69}, 240))});
    EXPECT_EQ(body(sixEight), "CDE FGA| \n");
    Bytes threeFour = midiFile(1, kQuarter, {conductor(3, 2), melody(inRow({60, 62, 64, 65, 67, 69}, kQuarter))});
    EXPECT_EQ(body(threeFour), "C2D2E2| F2G2A2| \n");
}

TEST_F(MidiToAbc, ATimeCodeDivisionCountsTicksPerSecond) {
    // 25 frames of 40 ticks: 1000 ticks a second, a quarter note at 120 is 500.
    const int division = -(25 << 8) + 40;
    Bytes file = midiFile(1, division, {conductor(), melody(inRow({60, 62, 64, 65}, 500))});
    std::string text = convert(file);
    EXPECT_NE(text.find("\nQ: 1/4=120\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nC2 D2 E2 F2| \n"), std::string::npos) << text;
}

TEST_F(MidiToAbc, AFormatZeroFileIsSplitByChannelAndItsFirstChannelWithNotesIsWritten) {
    Track track;
    track.tempo(0, 500000).timeSignature(0, 4, 2);
    track.noteOn(0, 0, 60).noteOn(0, 9, 36).noteOff(240, 9, 36).noteOff(240, 0, 60).noteOn(0, 0, 62);
    track.noteOff(480, 0, 62).noteOn(0, 0, 64).noteOff(960, 0, 64).end();
    EXPECT_EQ(body(midiFile(0, kQuarter, {track})), "C2 D2 E4| \n");
}

TEST_F(MidiToAbc, AChosenTrackIsWrittenEvenWhenItIsTheDrums) {
    Track drums;
    drums.noteOn(0, 9, 38).noteOff(480, 9, 38).end();
    std::string text = convert(midiFile(1, kQuarter, {conductor(), melody({{60, 0, 480}}), drums}), 0, 2);
    EXPECT_NE(text.find("V:1\n% drum channel\n"), std::string::npos) << text;
}

}  // namespace

}  // namespace midi_to_abc_test
