/*
 * Checks importStatistics against files from a separate writer, so that an error shared by the
 * program's own exporter and importer cannot hide. SetUp builds a timeline for user 2, keeps it in
 * exported_ and empties the real record. The tests then turn exported_ into lines with
 * test_writer::lines, change some of them, join them with text, store them with writeFile and
 * import the result into record 1. Accepted files must bring the timeline back; refused ones must
 * give their own result and leave both the record and the users file unchanged.
 */
#include "userdata/statistics_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>

#include "userdata/text_scrambler.h"
#include "userdata/user_management.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_import_test {

namespace {

using namespace userdata_testing;
using vm::users;

// A writer of statistics files made from the file's description alone, apart
// from the date arithmetic and the scrambler (both tested on their own).
namespace test_writer {

const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gives the form d-Mon-yy: no leading zero for the day but two digits for the year, so 5 May 2000
// becomes "5-May-00". That makes at least eight characters, enough for every date to enter the
// check sums.
std::string dateText(double dayValue) {
    vm::CalendarDate date = vm::dateOfDayValue(dayValue);
    char text[16];
    std::snprintf(text, sizeof text, "%d-%s-%02d", date.day, months[date.month - 1], date.year % 100);
    return text;
}

template <std::size_t N>
std::string counters(const std::array<int32_t, N>& values) {
    std::string line;
    // Each number is followed by a blank, the last one too, as in the program's own counter lines.
    for (int32_t v : values) line += std::to_string(v) + " ";
    return line;
}

template <std::size_t N>
int64_t total(const std::array<int32_t, N>& values) {
    // The type of the start value decides the type accumulate adds in. With a plain 0 the sum
    // would be an int and overflow, as one counter in the fixture is already 2147483647.
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// Line 2 and the first line of every day block add their first eight
// character codes to eight sums; 'A' + sum mod 26 gives a check character.
std::string checkLine(const std::vector<std::string>& lines, char filler) {
    int64_t sums[8] = {};
    auto add = [&](const std::string& line) {
        if (line.size() < 8) return;
        // The cast keeps character codes above 127 from counting as negative where char is signed.
        for (int k = 0; k < 8; ++k) sums[k] += static_cast<uint8_t>(line[k]);
    };
    add(lines[1]);
    for (int d = 0; d < 100; ++d) add(lines[12 + 7 * d]);
    std::string check;
    for (int k = 0; k < 8; ++k) {
        // The filler takes index 4 and belongs to no sum, so the eight check characters stand at 0
        // to 3 and 5 to 8.
        if (k == 4) check += filler;
        check += static_cast<char>('A' + sums[k] % 26);
    }
    return check;
}

// The 713 lines of a file of the user's timeline, without their line ends.
std::vector<std::string> lines(const vm::UserRecord& user, char filler = 'Q') {
    int64_t days = 0, hits = 0, misses = 0;
    for (const vm::TimelineDay& day : user.timeline) {
        // 36651 is 5 May 2000, the date that marks an unused day. Such a day adds nothing to the
        // totals, whatever its counters hold, yet its seven lines are still written below.
        if (day.date == 36651.0) continue;
        ++days;
        hits += total(day.singHits) + total(day.noteHits) + total(day.intervalHits);
        misses += total(day.singMisses) + total(day.noteMisses) + total(day.intervalMisses);
    }
    // Twelve lines come before the first day. From the record they take only the name and the
    // three totals; the lines from "Female" on are fixed text that the import has to step over.
    std::vector<std::string> out{
        "VMCStats v1.1 " + dateText(42005),
        vm::encodeScrambled("Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56"),
        user.name,
        std::to_string(days),
        std::to_string(hits),
        std::to_string(misses),
        "Female",
        "34",
        "Voice",
        "12",
        "2",
        "0",
    };
    // The order within a block is part of the format: misses come before hits in each pair. Two
    // swapped lines would have the right number of counters and still land in the wrong arrays.
    for (const vm::TimelineDay& day : user.timeline) {
        out.push_back(dateText(day.date));
        out.push_back(counters(day.singMisses));
        out.push_back(counters(day.singHits));
        out.push_back(counters(day.noteMisses));
        out.push_back(counters(day.noteHits));
        out.push_back(counters(day.intervalMisses));
        out.push_back(counters(day.intervalHits));
    }
    // The argument is worked out before the push, so checkLine sees the 712 lines above and the
    // result becomes the 713th, index 712.
    out.push_back(checkLine(out, filler));
    return out;
}

std::string text(const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
    std::string all;
    // The last line gets a line end too, and an empty list gives an empty file.
    for (const std::string& line : lines) all += line + lineEnd;
    return all;
}

}  // namespace test_writer

// Line numbers below count from 1 as in the file; the first line of day
// block d (0..99) is line 13 + 7 d.
constexpr int dateLine(int d) { return 13 + 7 * d; }

// Offers a user 2, "Anna Smith", with an empty timeline in record 1, and a filled copy of that
// record to make files from.
class StatisticsImport : public UserDataTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it prepares the user data that addUser then extends.
        UserDataTest::SetUp();
        ASSERT_EQ(vm::addUser("Anna Smith"), 2);
        // A timeline with used days, a December day, large counters and unused days between.
        vm::UserRecord& anna = users[1];
        // Forty days, two apart, run from 20 November 2014 to 6 February 2015, so the year changes
        // on the way. The indexes move with d to put a value in many different places: day 30 has
        // its interval hits at 21 - 30 % 22 = 13.
        for (int d = 0; d < 40; ++d) {
            vm::TimelineDay& day = anna.timeline[d];
            day.date = vm::dayValueOf(2014, 11, 20) + 2 * d;
            day.singMisses[d % 66] = 3 * d + 1;
            day.singHits[65 - d] = d;
            day.noteMisses[d % 8] = 1000 + d;
            day.noteHits[7] = 5;
            day.intervalMisses[d % 22] = 7;
            day.intervalHits[21 - d % 22] = 123456 + d;
        }
        anna.timeline[12].date = 36651.0;  // unused between used ones, counters kept
        // The largest value a counter can hold. Together with the other hits it takes the total
        // past 32 bits, so the import must add in a wider type.
        anna.timeline[39].singHits[0] = 2147483647;
        anna.hundredthDayReached = 1;
        exported_ = anna;
        // From here on the filled timeline lives in exported_ alone.
        vm::resetTimeline(1);
        users[1].hundredthDayReached = 1;
        // Brings the file level with memory, the starting point the refusal tests compare both
        // against.
        vm::writeUsersFile();
    }

    std::string writeFile(const std::string& content) {
        // The name is the same for each call, so a loop over cases imports from one path with new
        // content.
        std::string path = data_.path("VMCStats.txt");
        data_.folder().write("VMCStats.txt", content);
        return path;
    }

    vm::UserRecord exported_;
};

TEST_F(StatisticsImport, AnExportedTimelineComesBackWhole) {
    auto path = writeFile(test_writer::text(test_writer::lines(exported_)));
    EXPECT_EQ(vm::importStatistics(1, path), vm::importAccepted);
    // All 100 days are compared. Day 12 has the unused date but non-zero counters, and those must
    // come back as well although the totals leave them out.
    for (int d = 0; d < 100; ++d) {
        SCOPED_TRACE(d);
        const vm::TimelineDay& got = users[1].timeline[d];
        const vm::TimelineDay& want = exported_.timeline[d];
        EXPECT_EQ(got.date, want.date);
        EXPECT_EQ(got.singMisses, want.singMisses);
        EXPECT_EQ(got.singHits, want.singHits);
        EXPECT_EQ(got.noteMisses, want.noteMisses);
        EXPECT_EQ(got.noteHits, want.noteHits);
        EXPECT_EQ(got.intervalMisses, want.intervalMisses);
        EXPECT_EQ(got.intervalHits, want.intervalHits);
    }
    // The writer puts nothing from this field into the file, so the 1 set in SetUp must outlast
    // the import.
    EXPECT_EQ(users[1].hundredthDayReached, 1);
    // The users file was written.
    auto inMemory = users[1];
    // Loads the record from disk over the one in memory; the values below are right only if the
    // import saved them.
    vm::readUsersFile();
    EXPECT_EQ(users[1].timeline[39].singHits[0], 2147483647);
    EXPECT_EQ(users[1].timeline[5].date, inMemory.timeline[5].date);
}

TEST_F(StatisticsImport, AcceptedVariants) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        const char* lineEnd;
    };
    // The check line is index 712. For version 1.0 the digit at index 12 of the header changes and
    // indexes 10 and 11 go, which moves each day block up by two lines. Reading stops mattering
    // after the check line, so extra text there does no harm.
    const Case cases[] = {
        {"line feeds only", [](auto&) {}, "\n"},
        {"the fifth check character is not compared", [](auto& l) { l[712] = l[712].substr(0, 4) + "Z" + l[712].substr(5); }, "\r\n"},
        {"a version 1.0 file has no report lines",
         [](auto& l) {
             l[0][12] = '0';
             l.erase(l.begin() + 10, l.begin() + 12);
         },
         "\r\n"},
        {"blanks around the totals and between counters",
         [](auto& l) {
             l[4] = " " + l[4] + " ";
             l[dateLine(0)] = "  " + l[dateLine(0)] + "  ";  // the first counter line of day 0
         },
         "\r\n"},
        {"text after the check line", [](auto& l) { l.push_back("trailing words"); }, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has filled the timeline with the same values; without the reset a later
        // import could do nothing and still pass.
        vm::resetTimeline(1);
        auto lines = test_writer::lines(exported_);
        c.change(lines);
        EXPECT_EQ(vm::importStatistics(1, writeFile(test_writer::text(lines, c.lineEnd))), vm::importAccepted);
        EXPECT_EQ(users[1].timeline[30].intervalHits, exported_.timeline[30].intervalHits);
    }
}

TEST_F(StatisticsImport, AFileWithNoTrainingDaysImports) {
    // SetUp has already emptied this record, so the copy carries the user's name and 100 unused
    // days.
    vm::UserRecord empty = users[1];
    vm::resetTimeline(1);
    auto lines = test_writer::lines(empty);
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[dateLine(99) - 1], "5-May-00");
    EXPECT_EQ(vm::importStatistics(1, writeFile(test_writer::text(lines))), vm::importAccepted);
}

// Every refused file gives its result and leaves the record and the users
// file exactly as they were.
TEST_F(StatisticsImport, RefusedFilesChangeNothing) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        // Works on lines that already include their check line, and nothing recalculates it, so a
        // change to a date also breaks the sums.
        std::function<void(Lines&)> change;
        vm::ImportResult result;
    };
    // Day 3 is at index 12 + 7 * 3 = 33; adding 1 to 6 reaches that day's counter lines.
    auto dateOf = [](int d) { return dateLine(d) - 1; };  // index into the lines
    // Date faults win over manipulation: "26-Mai-14" upsets the sums too, yet gives the month
    // error. Changed counters are not in the sums and show through the totals: a '9' for a '0' in
    // day 5's hits makes them 9 too high. Day 7 turns from 4-Dec-14 into 4-Dec-15, a valid date
    // that moves the eighth sum by one. Blanks are allowed around counters, but 5000 of them make
    // the line too long.
    const Case cases[] = {
        {"not a statistics file", [](Lines& l) { l[0] = "VMCs" + l[0].substr(4); }, vm::importNotStatisticsFile},
        {"an empty file", [](Lines& l) { l.clear(); }, vm::importNotStatisticsFile},
        {"another user", [](Lines& l) { l[2] = "Anna Smith2"; }, vm::importUserMismatch},
        {"the user's name in other letters", [](Lines& l) { l[2] = "anna smith"; }, vm::importUserMismatch},
        {"a month that is none of the twelve", [&](Lines& l) { l[dateOf(3)] = "26-Mai-14"; }, vm::importMonthError},
        {"a month in other letters", [&](Lines& l) { l[dateOf(3)] = "26-NOV-14"; }, vm::importMonthError},
        {"no '-' after the month", [&](Lines& l) { l[dateOf(3)] = "26-Nov+14"; }, vm::importSeparatorError},
        {"31 February", [&](Lines& l) { l[dateOf(3)] = "31-Feb-15"; }, vm::importMonthError},
        {"day 0", [&](Lines& l) { l[dateOf(3)] = "0-Feb-15"; }, vm::importMonthError},
        {"a day that is no number", [&](Lines& l) { l[dateOf(3)] = "x-Feb-15"; }, vm::importMonthError},
        {"a year that is no number", [&](Lines& l) { l[dateOf(3)] = "3-Feb-1x"; }, vm::importMonthError},
        {"a date line ending after the month", [&](Lines& l) { l[dateOf(3)] = "3-Feb"; }, vm::importMonthError},
        {"a date line ending after its '-'", [&](Lines& l) { l[dateOf(3)] = "3-Feb-"; }, vm::importMonthError},
        {"an empty date line", [&](Lines& l) { l[dateOf(99)] = ""; }, vm::importMonthError},
        {"one counter changed by hand", [&](Lines& l) { l[dateOf(5) + 2][0] = '9'; }, vm::importManipulated},
        {"a changed year", [&](Lines& l) { l[dateOf(7)].back() = '5'; }, vm::importManipulated},
        {"a changed check character", [](Lines& l) { l[712][0] = l[712][0] == 'A' ? 'B' : 'A'; }, vm::importManipulated},
        {"a changed last check character", [](Lines& l) { l[712][8] = l[712][8] == 'A' ? 'B' : 'A'; }, vm::importManipulated},
        {"a check line of eight characters", [](Lines& l) { l[712].pop_back(); }, vm::importManipulated},
        {"no check line", [](Lines& l) { l.pop_back(); }, vm::importManipulated},
        {"the file ends inside a day block", [](Lines& l) { l.resize(400); }, vm::importManipulated},
        {"the file ends after the header", [](Lines& l) { l.resize(2); }, vm::importManipulated},
        {"totals that are no number", [](Lines& l) { l[4] = "12x"; }, vm::importManipulated},
        {"an empty totals line", [](Lines& l) { l[5] = ""; }, vm::importManipulated},
        {"a counter line one number short", [&](Lines& l) { l[dateOf(2) + 3] = "1 2 3 4 5 6 7 "; }, vm::importManipulated},
        {"a counter line one number long", [&](Lines& l) { l[dateOf(2) + 3] += "0 "; }, vm::importManipulated},
        {"a counter that is no number", [&](Lines& l) { l[dateOf(2) + 5].replace(0, 1, "1a"); }, vm::importManipulated},
        {"a negative counter", [&](Lines& l) { l[dateOf(50) + 1] = "-1" + l[dateOf(50) + 1].substr(1); }, vm::importManipulated},
        {"a counter past 32 bits", [&](Lines& l) { l[dateOf(50) + 6] = "2147483648" + l[dateOf(50) + 6].substr(1); }, vm::importManipulated},
        {"an endless line", [&](Lines& l) { l[dateOf(1) + 1] += std::string(5000, ' '); }, vm::importManipulated},
        // Every later line moves up one: a counter line is read as the first date.
        {"a missing profile line", [](Lines& l) { l.erase(l.begin() + 8); }, vm::importMonthError},
    };
    // Taken once, before the loop: as no case may change anything, all are measured against the
    // same state.
    const auto fileBefore = usersFile();
    const auto timelineBefore = users[1].timeline;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = test_writer::lines(exported_);
        c.change(lines);
        EXPECT_EQ(vm::importStatistics(1, writeFile(test_writer::text(lines))), c.result);
        EXPECT_EQ(usersFile(), fileBefore);
        // Encoding the users in memory must give the same bytes as the file. The ASSERT ends the
        // test at the first difference, because later cases would start from a changed record.
        ASSERT_EQ(vm::encodeUsersFile(), fileBefore) << "the record in memory changed";
    }
    EXPECT_EQ(users[1].timeline[0].date, timelineBefore[0].date);
}

TEST_F(StatisticsImport, UnreadableFilesAreNotStatisticsFiles) {
    const auto fileBefore = usersFile();
    EXPECT_EQ(vm::importStatistics(1, data_.path("no such file.txt")), vm::importNotStatisticsFile);
    // A folder exists as a path but holds no lines to read; it gets the same result as a missing
    // file.
    std::filesystem::create_directory(data_.path("a folder"));
    EXPECT_EQ(vm::importStatistics(1, data_.path("a folder")), vm::importNotStatisticsFile);
    EXPECT_EQ(usersFile(), fileBefore);
}

TEST_F(StatisticsImport, OnlyARecordHoldingAUserTakesATimeline) {
    auto path = writeFile(test_writer::text(test_writer::lines(exported_)));
    const auto fileBefore = usersFile();
    // Only records 0 and 1 hold users here. The other numbers, the negative one included, give the
    // same result as a wrong name in the file.
    for (int32_t record : {-1, 2, 6, 10, 19, 20}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(vm::importStatistics(record, path), vm::importUserMismatch);
    }
    EXPECT_EQ(usersFile(), fileBefore);
    // The same file goes into record 1, which shows that the refusals above came from the record
    // number and not from the content.
    EXPECT_EQ(vm::importStatistics(1, path), vm::importAccepted);
}

TEST(ImportResultMessages, AreTheScreensTexts) {
    // The table is indexed by the result value, so its order must follow that of the results.
    // Month and separator errors are separate results with one shared text.
    EXPECT_EQ(vm::importResultMessages[vm::importAccepted], "Statistics Successfully imported");
    EXPECT_EQ(vm::importResultMessages[vm::importNotStatisticsFile], "Not a VMC Statistics File");
    EXPECT_EQ(vm::importResultMessages[vm::importUserMismatch], "User in File does not match selected user");
    EXPECT_EQ(vm::importResultMessages[vm::importMonthError], "Date Format error");
    EXPECT_EQ(vm::importResultMessages[vm::importSeparatorError], "Date Format error");
    EXPECT_EQ(vm::importResultMessages[vm::importManipulated], "File Manipulation error");
}

}  // namespace

}  // namespace statistics_import_test
