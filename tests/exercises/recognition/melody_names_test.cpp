#include "exercises/recognition/melody_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stop.h"
#include "music/song_fixtures.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace melody_names_test {

namespace {

using lesson_test::StopSeen;
using lesson_test::stopOf;
using lesson_test::StopsThrow;

// One line of the file in its columns: label, two digits, three digits, note, title.
std::string songLine(const std::string& number, const std::string& code, const std::string& note,
                     const std::string& title) {
    std::string line = "label     " + number + "     " + code + "    " + note;
    line.resize(30, ' ');
    return line + title;
}

// 26 well-formed lines; interval i's songs are numbered i (up) and 50 + i (down).
std::vector<std::string> fullFile() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 12; ++i) {
        char up[12], down[12];  // room for any int, though i stays two digits
        std::snprintf(up, sizeof up, "%02d", i);
        std::snprintf(down, sizeof down, "%02d", 50 + i);
        lines.push_back(songLine(up, "1" + std::string(up), "C4 ", "Up song " + std::to_string(i)));
        lines.push_back(songLine(down, "2" + std::string(up), "G#4", "Down song " + std::to_string(i)));
    }
    return lines;
}

void writeFile(const testing_support::TempDataFolder& data, const std::vector<std::string>& lines,
               const std::string& lineEnd = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    data.folder().write(vm::kMelodyNamesPath, text);
}

TEST(ParseNoteName, ValuesAndRefusals) {
    StopsThrow stops;
    const std::vector<std::pair<std::string, int>> names = {
        {"A1 ", 0}, {"C2 ", 3}, {"A4 ", 36}, {"C#4", 28}, {"Bb3", 25}, {"C6 ", 51},
        {"E#2", 8}, {"Cb2", 2},  // the accidental is plain arithmetic
        {"C4x", 27},             // without an accidental the third character is not read
    };
    for (const auto& [name, note] : names) EXPECT_EQ(vm::interval_recognition::parseNoteName(name), note) << name;
    for (const char* bad : {"C1 ", "Ab1", "D6 ", "c4 ", "H4 ", "C8 ", "C0 ", "C# ", "   ", ""})
        EXPECT_EQ(stopOf([&] { vm::interval_recognition::parseNoteName(bad); }), (StopSeen{0, 18505})) << bad;
    // Another reader of the file passes its own stop.
    EXPECT_EQ(stopOf([] { vm::parseNoteName("C1 ", 19005); }), (StopSeen{0, 19005}));
}

TEST(ReadMelodyNames, ReadsEveryIntervalsTwoSongsByColumn) {
    testing_support::TempDataFolder data;
    StopsThrow stops;
    writeFile(data, fullFile());
    vm::interval_recognition::readMelodyNames();
    for (int i = 0; i <= 12; ++i) {
        const vm::MelodyNameRecord& r = vm::interval_recognition::intervalMelodyNames[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.ascendingSongName, "Up song " + std::to_string(i));
        EXPECT_EQ(r.ascendingSongNumber, i);
        EXPECT_EQ(r.ascendingSongCode, 100 + i);
        EXPECT_EQ(r.ascendingStartNote, 27);
        EXPECT_EQ(r.descendingSongName, "Down song " + std::to_string(i));
        EXPECT_EQ(r.descendingSongNumber, 50 + i);
        EXPECT_EQ(r.descendingSongCode, 200 + i);
        EXPECT_EQ(r.descendingStartNote, 35);
    }
}

TEST(ReadMelodyNames, LineEndsTitleLengthsAndDigitsAsTheyStand) {
    testing_support::TempDataFolder data;
    StopsThrow stops;
    std::vector<std::string> lines = fullFile();
    lines[0] = songLine("1a", "0 9", "A4 ", "");                    // exactly 30 characters: no title
    lines[1] = songLine("07", "007", "C6 ", std::string(300, 'x'));  // only 255 characters count
    writeFile(data, lines, "\r\n");
    vm::interval_recognition::readMelodyNames();
    const vm::MelodyNameRecord& r = vm::interval_recognition::intervalMelodyNames[0];
    EXPECT_EQ(r.ascendingSongName, "");
    EXPECT_EQ(r.ascendingSongNumber, 10 * 1 + ('a' - 48));
    EXPECT_EQ(r.ascendingSongCode, 100 * 0 + 10 * (' ' - 48) + 9);
    EXPECT_EQ(r.ascendingStartNote, 36);
    EXPECT_EQ(r.descendingSongName, std::string(225, 'x'));
    EXPECT_EQ(r.descendingStartNote, 51);
    EXPECT_EQ(vm::interval_recognition::intervalMelodyNames[12].descendingSongName, "Down song 12");
}

TEST(ReadMelodyNames, ShortLinesAndMissingLinesReadAsBlanks) {
    testing_support::TempDataFolder data;
    StopsThrow stops;
    std::vector<std::string> lines = fullFile();
    lines[4] = songLine("04", "104", "E4 ", "").substr(0, 27);  // ends with the note: blanks after it
    writeFile(data, lines);
    vm::interval_recognition::readMelodyNames();
    EXPECT_EQ(vm::interval_recognition::intervalMelodyNames[2].ascendingSongName, "");
    EXPECT_EQ(vm::interval_recognition::intervalMelodyNames[2].ascendingStartNote, 31);

    // A line that stops before its note, or a file that stops early, gives
    // a blank note name, which is no note.
    lines[4] = "label     04";
    writeFile(data, lines);
    EXPECT_EQ(stopOf(vm::interval_recognition::readMelodyNames), (StopSeen{0, 18505}));
    lines = fullFile();
    lines.resize(25);
    writeFile(data, lines);
    EXPECT_EQ(stopOf(vm::interval_recognition::readMelodyNames), (StopSeen{0, 18505}));
}

TEST(ReadMelodyNames, AMissingFileStops) {
    testing_support::TempDataFolder data;
    StopsThrow stops;
    EXPECT_EQ(stopOf(vm::interval_recognition::readMelodyNames), (StopSeen{0, 18503}));
    // A narrated lesson's reader meets the same fault under its own number.
    vm::MelodyNameTable table;
    EXPECT_EQ(stopOf([&] { vm::readMelodyNameTable(table, {19002, 19003, 19004, 19005}); }), (StopSeen{0, 19003}));
}

TEST(ReadMelodyNames, FindsTheFileWhateverTheCaseOfItsFolder) {
    testing_support::TempDataFolder data;
    StopsThrow stops;
    std::string text;
    for (const std::string& line : fullFile()) text += line + "\n";
    data.folder().write("intervalmelodies/melodynames.txt", text);
    vm::interval_recognition::readMelodyNames();
    EXPECT_EQ(vm::interval_recognition::intervalMelodyNames[5].ascendingSongName, "Up song 5");
}

}  // namespace

}  // namespace melody_names_test
