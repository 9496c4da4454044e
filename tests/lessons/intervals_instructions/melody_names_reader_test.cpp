// Lesson 78's own reader of the interval songs' list: the file as the data
// folder holds it, lines cut short within the title, lines that end before
// their note or a list that ends early (read as blanks, so the missing note
// stops the program), and the lesson's own stop numbers; and the exercise
// page taking the octave to sing from what it read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/recognition/melody_names.h"
#include "lesson_frames.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "music/song_fixtures.h"
#include "support/temp_folder.h"

namespace melody_names_reader_test {

namespace {

using lesson_test::StopSeen;
using lesson_test::stopOf;

// One line in its columns: label, two digits, three digits, note, title.
std::string songLine(const std::string& number, const std::string& note, const std::string& title) {
    std::string line = "label     " + number + "     1" + number + "    " + note;
    line.resize(30, ' ');
    return line + title;
}

// 26 lines; interval 12 goes up from F3 and down from D5.
std::vector<std::string> songList() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 12; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        lines.push_back(songLine(n, i == 12 ? "F3 " : "C4 ", "Up " + n));
        lines.push_back(songLine(n, i == 12 ? "D5 " : "G4 ", "Down " + n));
    }
    return lines;
}

void writeList(const testing_support::TempDataFolder& data, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    data.folder().write(vm::kMelodyNamesPath, text);
}

namespace ii = vm::intervals_instructions;

TEST(LessonMelodyNames, ReadsTheListAndLinesCutShortReadAsBlanks) {
    testing_support::TempDataFolder data;
    std::vector<std::string> lines = songList();
    lines[24] = lines[24].substr(0, 27);  // the octave's rising song: no title
    lines[25] = lines[25].substr(0, 31);  // the falling one: its title's first letter
    writeList(data, lines);
    vm::MelodyNameTable table;
    ii::readLessonMelodyNameFile(table);
    EXPECT_EQ(table[12].ascendingStartNote, 20);   // F3
    EXPECT_EQ(table[12].descendingStartNote, 41);  // D5
    EXPECT_EQ(table[12].ascendingSongName, "");
    EXPECT_EQ(table[12].ascendingSongNumber, 12);
    EXPECT_EQ(table[12].descendingSongName, "D");
    EXPECT_EQ(table[12].descendingSongNumber, 12);
    EXPECT_EQ(table[0].ascendingSongName, "Up 00");
    EXPECT_EQ(table[11].descendingSongName, "Down 11");
}

TEST(LessonMelodyNames, AMissingFileABadNoteAndAListEndingEarlyStopWithTheLessonsNumbers) {
    struct Case {
        const char* name;
        int32_t keptLines;  // -1: no file
        std::string badNote;
        int32_t stop;
    };
    const Case cases[] = {
        {"no file", -1, "", 19003},
        {"a note that is none", 26, "H4 ", 19005},
        {"a note below A1", 26, "G1 ", 19005},
        {"the octave's lines missing", 24, "", 19005},
        {"a line cut before its note", 26, "C", 19005},
    };
    const lesson_test::StopsThrow stops;
    for (const Case& c : cases) {
        testing_support::TempDataFolder data;
        if (c.keptLines >= 0) {
            std::vector<std::string> lines = songList();
            lines.resize(static_cast<std::size_t>(c.keptLines));
            if (c.badNote == "C") lines[5] = lines[5].substr(0, 24);
            else if (!c.badNote.empty()) lines[7].replace(24, 3, c.badNote);
            writeList(data, lines);
        }
        vm::MelodyNameTable table;
        EXPECT_EQ(stopOf([&] { ii::readLessonMelodyNameFile(table); }), (StopSeen{0, c.stop})) << c.name;
    }
}

class LessonMelodyNamesInUse : public intervals_instructions_frames::LessonFrames {};

TEST_F(LessonMelodyNamesInUse, TheExercisePageSingsTheOctaveFromTheListsFirstNote) {
    testing_support::TempDataFolder data;
    writeList(data, songList());
    ii::readLessonMelodyNames = ii::readLessonMelodyNameFile;
    enter(10);
    framesUntil(8880);
    EXPECT_EQ(ii::lessonState.walkThrough.singFirstNote, 20);
    EXPECT_EQ(ii::lessonState.walkThrough.singSecondNote, 32);
    EXPECT_EQ(ii::media.melodyNames[12].descendingSongName, "Down 12");
    // Sung downwards the octave starts from the falling song's first note.
    ii::lessonState.walkThrough = {};
    ii::lessonState.walkThrough.descendingInterval = 1;
    enter(10);
    framesUntil(8880);
    EXPECT_EQ(ii::lessonState.walkThrough.singFirstNote, 41);
    EXPECT_EQ(ii::lessonState.walkThrough.singSecondNote, 29);
}

}  // namespace

}  // namespace melody_names_reader_test
