// Lesson 102's song buttons without a window: the lesson's own read of the
// song list, the buttons it makes and labels, the highlight frame, the swap
// through the parking row and the move back into order.
#include "lessons/inside_our_methods/illustrations/song_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/stop.h"
#include "lessons/inside_our_methods/lesson.h"
#include "music/song_fixtures.h"
#include "support/temp_folder.h"

namespace song_buttons_test {

namespace {

namespace io = vm::inside_our_methods;
using lesson_test::StopSeen;
using lesson_test::stopOf;
using lesson_test::StopsThrow;

// The lesson reads these lines by column, so the blanks count: with a two-character number, the
// number stands at columns 10 and 11, the note at 24 to 26 and the title from 30 on, counting from
// 0.
std::string songLine(const std::string& number, const std::string& note, const std::string& title) {
    std::string line = "label     " + number + "     123    " + note;
    // Pads before the title is added, so the title starts at the same column whatever the note's
    // length.
    line.resize(30, ' ');
    return line + title;
}

// Two lines for each of the 13 intervals, ascending then descending: interval i has its ascending
// line at index 2 * i, so lines[4] belongs to interval 2.
std::vector<std::string> songFile() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 12; ++i) {
        lines.push_back(songLine(std::to_string(10 + i), "C4 ", "Up " + std::to_string(i)));
        lines.push_back(songLine("20", "G4 ", "Down " + std::to_string(i)));
    }
    return lines;
}

void write(const testing_support::TempDataFolder& data, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    data.folder().write(vm::kMelodyNamesPath, text);
}

class SongButtons : public testing::Test {
protected:
    void SetUp() override {
        // The quiz state is global and holds songButtonsCreated; left set by an earlier test, it
        // would make ensureSongAnswerButtons keep the old buttons.
        io::quiz = {};
        write(data, songFile());
    }
    testing_support::TempDataFolder data;
    StopsThrow stops;
};

TEST_F(SongButtons, TheLessonsReadTakesItsColumnsAndStopsWithItsOwnNumbers) {
    std::vector<std::string> lines = songFile();
    // Interval 1: a blank in the tens column counts -16 tens; interval 2 a
    // line of exactly 30 characters: no title; the note fields as written.
    lines[2] = songLine(" 7", "C#4", "x");
    lines[4] = songLine("07", "Bb3", "");
    lines[6] = songLine("07", "A1 ", "A1 song");
    lines[8] = songLine("07", "C6x", "C6 song");
    write(data, lines);
    io::readMelodyNames();
    // Notes count semitones from A1 = 0, so Bb3 is 25, C4 27, C#4 28 and C6 51. A blank where a
    // digit belongs gives ' ' - '0' = -16, hence -160 + 7 = -153.
    const struct {
        int interval, number, note;
        std::string title;
    } rows[] = {{0, 10, 27, "Up 0"}, {1, -160 + 7, 28, "x"}, {2, 7, 25, ""}, {3, 7, 0, "A1 song"}, {4, 7, 51, "C6 song"}};
    for (const auto& r : rows) {
        const vm::MelodyNameRecord& m = io::insideOurMethodsMelodyNames[static_cast<std::size_t>(r.interval)];
        EXPECT_EQ(m.ascendingSongNumber, r.number) << r.interval;
        EXPECT_EQ(m.ascendingStartNote, r.note) << r.interval;
        EXPECT_EQ(m.ascendingSongName, r.title) << r.interval;
        // The descending lines were not edited, so their G4, 27 + 7 = 34, must survive the changes
        // to the ascending lines beside them.
        EXPECT_EQ(m.descendingStartNote, 34) << r.interval;
    }
    EXPECT_EQ(lines[4].size(), 30u);

    // Ab1 and C#6 lie one semitone outside the lowest and highest notes accepted above, A1 and C6;
    // H is no note letter, and C8 is two octaves too high.
    for (const char* bad : {"Ab1", "C#6", "H4 ", "C8 "}) {
        lines[0] = songLine("07", bad, "t");
        write(data, lines);
        EXPECT_EQ(stopOf([] { io::readMelodyNames(); }), (StopSeen{0, 19005})) << bad;
    }
    std::filesystem::remove(data.path(vm::kMelodyNamesPath));
    EXPECT_EQ(stopOf([] { io::readMelodyNames(); }), (StopSeen{0, 19003}));
}

// The test never calls readMelodyNames, yet it expects song titles as captions, so setting up the
// buttons has to bring in the song list by itself.
TEST_F(SongButtons, MadeOnceInTheirRowsWithTitlesThenNamesAndBackToTitles) {
    io::createLessonButtons();
    io::ensureSongAnswerButtons();
    ASSERT_TRUE(io::quiz.songButtonsCreated);
    for (int i = 0; i < io::kSongButtons; ++i) {
        const vm::Widget& b = io::songAnswerButtons[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.xLeft, 620);
        EXPECT_EQ(b.xRight, 920);
        // Rows go down by 28 with the interval: the unison spans 540 to 560, the octave (12 * 28 =
        // 336 lower) 204 to 224.
        EXPECT_EQ(b.yBottom, 540 - 28 * i);
        EXPECT_EQ(b.yTop, 560 - 28 * i);
        EXPECT_EQ(b.caption, "Up " + std::to_string(i));
    }
    // Made once: moved buttons stay where they are.
    io::songAnswerButtons[0].yBottom = 312;
    io::ensureSongAnswerButtons();
    EXPECT_EQ(io::songAnswerButtons[0].yBottom, 312);

    io::labelAnswerButtons(true);
    EXPECT_EQ(io::songAnswerButtons[0].caption, "Perfect Unison");
    EXPECT_EQ(io::songAnswerButtons[6].caption, "Tritone");
    EXPECT_EQ(io::songAnswerButtons[12].caption, "Perfect Octave");
    io::labelAnswerButtons(false);
    for (int i = 0; i < io::kSongButtons; ++i)
        EXPECT_EQ(io::songAnswerButtons[static_cast<std::size_t>(i)].caption, "Up " + std::to_string(i));
}

TEST(SongButtonHighlight, FramesTheButtonOrButtonAndLabel) {
    vm::Widget fifth;
    fifth.xLeft = 620, fifth.xRight = 920, fifth.yBottom = 344, fifth.yTop = 364;
    // The frame stands 7 outside the button at the sides and 3 above and below: 620 - 7 = 613, 344
    // - 3 = 341. With the label included, only the left edge moves, 160 further to 453.
    EXPECT_EQ(io::buttonHighlightFrame(fifth, true), (io::HighlightFrame{453, 341, 927, 367}));
    EXPECT_EQ(io::buttonHighlightFrame(fifth, false), (io::HighlightFrame{613, 341, 927, 367}));
}

vm::Widget button(int32_t row) {
    vm::Widget w;
    w.xLeft = 620, w.xRight = 920, w.yBottom = row, w.yTop = row + 20;
    return w;
}

TEST(SongButtonSwap, ThroughTheParkingRowInNinePhases) {
    const vm::Widget firstCopy = button(540), secondCopy = button(204);
    vm::Widget first = firstCopy, second = secondCopy;
    struct Seen {
        int step;
        vm::Widget first, second;
    };
    std::vector<Seen> seen;
    // The steps run in order on the same two widgets, five to a phase: the first button goes left,
    // to row 312 and back right (1 to 15), the second left, to 540 and right (16 to 30), then the
    // first left, to 204 and right (31 to 45).
    for (int step = 0; step <= 46; ++step) {
        io::computeMovingBox(first, second, firstCopy, secondCopy, step);
        seen.push_back({step, first, second});
    }
    auto at = [&](int step) { return seen[static_cast<std::size_t>(step)]; };
    // Step 0 changes nothing.
    EXPECT_EQ(at(0).first.xLeft, 620);
    EXPECT_EQ(at(1).first.xLeft, 560);
    EXPECT_EQ(at(5).first.xLeft, 320);
    EXPECT_EQ(at(5).first.xRight, 620);
    EXPECT_EQ(at(7).first.yBottom, 540 - 91);  // 2/5 of 228, rounded
    EXPECT_EQ(at(10).first.yBottom, 312);
    EXPECT_EQ(at(10).first.yTop, 332);
    EXPECT_EQ(at(15).first.xLeft, 620);
    EXPECT_EQ(at(20).second.xLeft, 320);
    EXPECT_EQ(at(25).second.yBottom, 540);
    EXPECT_EQ(at(25).second.yTop, 560);
    EXPECT_EQ(at(30).second.xLeft, 620);
    EXPECT_EQ(at(35).first.xLeft, 320);
    EXPECT_EQ(at(38).first.yBottom, 312 - 65);  // 3/5 of -108, rounded
    EXPECT_EQ(at(40).first.yBottom, 204);
    EXPECT_EQ(at(40).first.yTop, 224);
    for (const vm::Widget& w : {at(45).first, at(45).second}) {
        EXPECT_EQ(w.xLeft, 620);
        EXPECT_EQ(w.xRight, 920);
    }
    // Past the last step nothing moves.
    EXPECT_EQ(at(46).first.yBottom, 204);
    EXPECT_EQ(at(46).second.yBottom, 540);
}

TEST_F(SongButtons, BackIntoOrderFromAnyRows) {
    io::createLessonButtons();
    io::createSongAnswerButtons();
    // Row 372 is empty and one button waits in the parking row 312, which is off the 28-step grid,
    // so the move back has to cope with uneven distances.
    const std::array<int32_t, 8> shuffled{344, 312, 540, 512, 484, 456, 428, 400};
    for (std::size_t k = 0; k < 8; ++k) {
        vm::Widget& b = io::songAnswerButtons[static_cast<std::size_t>(io::kAnswerButtonIntervals[k])];
        b.yBottom = shuffled[k];
        b.yTop = shuffled[k] + 20;
    }
    io::startAnswerShuffle();
    const struct {
        double factor;
        std::array<int32_t, 8> rows;
    } cases[] = {
        {0.0, shuffled},
        {0.5, {442, 412, 512, 484, 456, 428, 400, 372}},
        {1.0, {540, 512, 484, 456, 428, 400, 372, 344}},
    };
    for (const auto& c : cases) {
        // The factor is a share of the whole way from the rows held at startAnswerShuffle, not a
        // further step: at 0.5 the first button is at (344 + 540) / 2 = 442, at 1.0 exactly at
        // 540.
        io::stepAnswerShuffle(c.factor);
        for (std::size_t k = 0; k < 8; ++k) {
            const vm::Widget& b = io::songAnswerButtons[static_cast<std::size_t>(io::kAnswerButtonIntervals[k])];
            EXPECT_EQ(b.yBottom, c.rows[k]) << c.factor << " " << k;
            EXPECT_EQ(b.yTop, c.rows[k] + 20);
        }
    }
}

}  // namespace

}  // namespace song_buttons_test
