/*
 * Checks the exported training statistics as text, as a file on disk and as input for the import.
 * The fixture gives user number 2 three filled timeline entries and stores them; the tests then
 * build the text in memory with a constant date and filler, or write a file and read it back. The
 * record, the session and the users file are shared state: a test that resets the timeline also
 * writes the users file, so that memory and disk agree before an import. Changed files must be
 * refused with the matching result and leave the record alone.
 */
#include "statistics/statistics_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/program_state.h"
#include "statistics/version_text.h"
#include "userdata/statistics_format.h"
#include "userdata/statistics_import.h"
#include "userdata/text_scrambler.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_export_test {

namespace {

using namespace userdata_testing;
using vm::users;

// Built from __FILE__, so the golden folder has to stay next to this source when either is moved.
const std::filesystem::path kGoldenFile = std::filesystem::path(__FILE__).parent_path() / "golden" / "VMCStats.txt";

// Cuts at CR LF and drops the line ends: "a\r\nb\r\n" gives "a" and "b", with no empty line after
// the last end. Text after the final CR LF is kept as a line of its own, and a bare CR or LF stays
// inside its line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string,
// which the golden test relies on to report a missing copy.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete when the
// function returns.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Compares the date and the six counter arrays; a field added to TimelineDay has to be added here
// too, or the round trip tests would not notice its loss.
bool sameDay(const vm::TimelineDay& a, const vm::TimelineDay& b) {
    return a.date == b.date && a.singMisses == b.singMisses && a.singHits == b.singHits &&
           a.noteMisses == b.noteMisses && a.noteHits == b.noteHits && a.intervalMisses == b.intervalMisses &&
           a.intervalHits == b.intervalHits;
}

::testing::AssertionResult sameTimeline(const std::array<vm::TimelineDay, vm::kTimelineDays>& a,
                                        const std::array<vm::TimelineDay, vm::kTimelineDays>& b) {
    // Stops at the first difference and names the entry, which says more in a failure than two
    // unequal arrays would.
    for (int d = 0; d < vm::kTimelineDays; ++d)
        if (!sameDay(a[d], b[d])) return ::testing::AssertionFailure() << "entry " << d << " differs";
    return ::testing::AssertionSuccess();
}

class StatisticsExport : public UserDataTest {
protected:
    // The base class goes first here and last in TearDown, so its test data is there for as long
    // as the user and session are in use.
    void SetUp() override {
        UserDataTest::SetUp();
        // The new user has number 2 but lies at index 1 of the table. Both are used below:
        // sumTrainingTotals takes the number, resetTimeline and importStatistics take the index.
        ASSERT_EQ(vm::addUser("Anna Smith"), 2);
        anna().timeline[0] = day(2014, 11, 20);
        anna().timeline[1] = day(2014, 12, 24);
        anna().timeline[2] = day(2015, 1, 2);
        // The last places of two arrays get large values; 2147483647 is the greatest a signed
        // 32-bit counter can hold, so a writer or reader that loses digits is caught.
        anna().timeline[1].singHits[65] = 1234567;
        anna().timeline[2].intervalHits[21] = 2147483647;
        vm::writeUsersFile();
        vm::session.currentUserIndex = 1;
        vm::session.currentUserNumber = 2;
        vm::session.currentUserName = "Anna Smith";
    }
    void TearDown() override {
        vm::session.currentUserIndex = -1;
        vm::session.currentUserNumber = 0;
        vm::session.currentUserName.clear();
        UserDataTest::TearDown();
    }
    static vm::UserRecord& anna() { return users[1]; }
    // Derives a sparse, repeatable pattern from the date, with each index reduced to the length of
    // its array. For 20 November, singMisses[20] is 21, singHits[140 % 66 = 8] is 60,
    // noteMisses[3] is 2 and intervalHits[20] is 11. The golden copy and the altered counter "21 "
    // depend on these numbers, so a change here reaches both.
    static vm::TimelineDay day(int year, int month, int d) {
        vm::TimelineDay entry;
        entry.date = vm::dayValueOf(year, month, d);
        entry.singMisses[d % 66] = d + 1;
        entry.singHits[(d * 7) % 66] = 3 * d;
        entry.noteMisses[month % 8] = 2;
        entry.noteHits[7] = month;
        entry.intervalMisses[0] = 1;
        entry.intervalHits[d % 22] = 11;
        return entry;
    }
    static vm::ExportProfile profile() { return {"Female", "34", "Voice", "12", 2, 0}; }
    // Summed from the record at the moment of the call: after resetTimeline the totals are 0, so
    // an export and its totals have to be taken from the same state of the timeline.
    static vm::ExportTotals totals() {
        vm::ExportTotals t;
        vm::sumTrainingTotals(2, t.days, t.hits, t.misses);
        return t;
    }
    // Date and filler are passed in instead of being taken from the clock and chance, so two calls
    // with the same filler give the same text and it can be compared with the golden copy.
    std::string exported(char filler = 'Q') const {
        return vm::statisticsExportText("Anna Smith", anna().timeline, totals(), profile(),
                                        vm::dayValueOf(2015, 2, 14), filler);
    }
    std::string file(const std::string& name) const { return data_.folder().file(name); }
};

TEST_F(StatisticsExport, TheFileMatchesItsGoldenCopy) {
    const std::string text = exported();
    // VELMAROC_WRITE_GOLDEN=1 writes the copy anew after a deliberate change of
    // the writer; the file format itself must never change.
    if (const char* write = std::getenv("VELMAROC_WRITE_GOLDEN"); write && *write == '1')
        writeText(kGoldenFile.string(), text);
    const std::string golden = readText(kGoldenFile.string());
    ASSERT_FALSE(golden.empty()) << "missing " << kGoldenFile;
    // Compared as a truth value, so a mismatch names the golden copy and does not print two texts
    // of 713 lines.
    EXPECT_TRUE(text == golden) << "the written file differs from " << kGoldenFile;
}

TEST_F(StatisticsExport, LinesAndLineEndsFollowTheFileDescription) {
    const std::string text = exported();
    // Every line ends in CR LF, the last one too, and no other CR or LF occurs.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare LF at " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a bare CR at " << i;
        }
    }
    const std::vector<std::string> lines = splitLines(text);
    // 12 lines of header, 7 lines for each of the 100 entries and 1 check line: 12 + 700 + 1 =
    // 713.
    ASSERT_EQ(lines.size(), 713u);
    EXPECT_EQ(lines[0], "VMCStats v1.1 14-Feb-15");
    // The version text (51 characters) scrambles into 68 printable ones.
    EXPECT_EQ(lines[1].size(), 68u);
    EXPECT_EQ(lines[1], vm::encodeScrambled(vm::statistics_pages::kProgramVersionText));
    // Takes the ten lines at index 2 to 11, the end being exclusive: name, training days, hits,
    // misses, and then the six profile values in the order of ExportProfile.
    const std::vector<std::string> header(lines.begin() + 2, lines.begin() + 12);
    EXPECT_EQ(header, (std::vector<std::string>{"Anna Smith", "3", std::to_string(totals().hits),
                                                std::to_string(totals().misses), "Female", "34", "Voice", "12", "2",
                                                "0"}));
    // Numbers on the six counter lines of an entry: misses before hits, for singing, notes and
    // intervals in turn.
    const std::size_t counts[] = {66, 66, 8, 8, 22, 22};
    for (int d = 0; d < 100; ++d) {
        // An entry is a date line and six counter lines. Entry 99 starts at 12 + 693 = 705 and
        // ends at 711, which leaves index 712 for the check line.
        const std::size_t first = 12 + 7 * static_cast<std::size_t>(d);
        EXPECT_EQ(lines[first], d == 0 ? "20-Nov-14" : d == 1 ? "24-Dec-14" : d == 2 ? "2-Jan-15" : "5-May-00");
        for (std::size_t k = 0; k < 6; ++k) {
            const std::string& line = lines[first + 1 + k];
            // Every number is followed by exactly one blank.
            std::size_t numbers = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                ASSERT_TRUE(line[i] == ' ' || (line[i] >= '0' && line[i] <= '9')) << line;
                if (line[i] == ' ') {
                    // A blank must follow a digit, and nothing but digits and blanks is let
                    // through, so the count of blanks is the count of numbers.
                    ASSERT_TRUE(i > 0 && line[i - 1] != ' ') << "two blanks: " << line;
                    ++numbers;
                }
            }
            EXPECT_EQ(line.back(), ' ');
            EXPECT_EQ(numbers, counts[k]) << "day " << d << " line " << k;
        }
    }
    std::string zeros;
    for (int i = 0; i < 66; ++i) zeros += "0 ";
    EXPECT_EQ(lines[12 + 7 * 3 + 1], zeros) << "an unused entry's singing misses";
    // Ten digits and the blank after them make the last 11 characters of the third entry's
    // interval hits.
    EXPECT_EQ(lines[12 + 7 * 2 + 6].substr(lines[12 + 7 * 2 + 6].size() - 11), "2147483647 ");
    // The check line: sums of line 2 and the date lines, and the filler in place 5.
    vm::StatisticsCheckSums sums;
    // The sums take in the scrambled version line and the hundred date lines, but no counter line.
    // Index 4 of the result holds the filler, which is not part of the sums.
    sums.add(lines[1]);
    for (int d = 0; d < 100; ++d) sums.add(lines[12 + 7 * static_cast<std::size_t>(d)]);
    EXPECT_EQ(lines[712], vm::formatCheckLine(sums, 'Q'));
    EXPECT_EQ(lines[712][4], 'Q');
}

TEST_F(StatisticsExport, TwoExportsDifferOnlyInTheirDateAndTheRandomCharacter) {
    const std::vector<std::string> a = splitLines(exported('A'));
    const std::vector<std::string> b = splitLines(vm::statisticsExportText(
        "Anna Smith", anna().timeline, totals(), profile(), vm::dayValueOf(2015, 12, 1), 'Z'));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0], b[0]);
    // Leaves out the first line, which holds the export date, and the last one, which is compared
    // around its filler at index 4.
    for (std::size_t i = 1; i + 1 < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    EXPECT_EQ(a[712].substr(0, 4), b[712].substr(0, 4));
    EXPECT_EQ(a[712].substr(5), b[712].substr(5));
    EXPECT_NE(a[712][4], b[712][4]);
}

TEST_F(StatisticsExport, AnExportedFileImportsBackAsTheSameTimeline) {
    const std::string path = file("VMCStats.txt");
    vm::writeStatisticsExport(path, totals(), profile());
    // A copy and not a reference, because the record is emptied before the import and the
    // comparison needs the old values.
    const auto original = anna().timeline;
    const std::vector<std::string> lines = splitLines(readText(path));
    ASSERT_EQ(lines.size(), 713u);
    EXPECT_EQ(lines[0], std::string(vm::kStatisticsHeaderPrefix) + vm::formatDayText(vm::todayDayValue()));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Empties the timeline in memory and in the users file, so equal entries afterwards can come
    // from nowhere but the imported file.
    vm::resetTimeline(1);
    vm::writeUsersFile();
    EXPECT_EQ(vm::importStatistics(1, path), vm::importAccepted);
    EXPECT_TRUE(sameTimeline(anna().timeline, original));
    // The users file holds the imported timeline too.
    vm::readUsersFile();
    EXPECT_TRUE(sameTimeline(anna().timeline, original));
}

TEST_F(StatisticsExport, AChangedFileIsRefusedAndTheTimelineKept) {
    const std::string path = file("VMCStats.txt");
    vm::writeStatisticsExport(path, totals(), profile());
    const std::vector<std::string> lines = splitLines(readText(path));
    struct Case {
        const char* what;
        std::size_t line;  // 0-based
        std::string from, to;
        vm::ImportResult result;
    };
    const Case cases[] = {
        {"a changed counter", 13, "21 ", "22 ", vm::importManipulated},
        // The sums take the first eight characters of a date line: the tens of the year.
        {"a changed date character", 12, "-14", "-04", vm::importManipulated},
        {"a month that is none of the twelve", 19, "Dec", "Mai", vm::importMonthError},
        {"another user's name", 2, "Anna Smith", "Ben", vm::importUserMismatch},
        {"another header", 0, "VMCStats", "VMXStats", vm::importNotStatisticsFile},
        {"a changed total", 4, std::to_string(totals().hits), std::to_string(totals().hits + 1),
         vm::importManipulated},
    };
    // Another timeline in the record, which a refused file must leave as it is.
    vm::resetTimeline(1);
    // Differs from the timeline in the file, so an import that wrote entries before it refused
    // would show up in the comparison with kept.
    anna().timeline[0] = day(2016, 6, 6);
    vm::writeUsersFile();
    const auto kept = anna().timeline;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the untouched lines each time, so a case holds exactly one change and its
        // result cannot come from an earlier one.
        std::vector<std::string> changed = lines;
        std::string& line = changed[c.line];
        const std::size_t at = line.find(c.from);
        // If the text to replace were not on the line, the case would import a valid file and test
        // nothing.
        ASSERT_NE(at, std::string::npos) << line;
        line.replace(at, c.from.size(), c.to);
        std::string text;
        // splitLines dropped the line ends, so they are put back; without them the file would
        // differ in more than the one changed place.
        for (const std::string& l : changed) text += l + "\r\n";
        writeText(file("changed.txt"), text);
        EXPECT_EQ(vm::importStatistics(1, file("changed.txt")), c.result);
        EXPECT_TRUE(sameTimeline(anna().timeline, kept));
    }
}

TEST_F(StatisticsExport, AUserWithoutTrainingDaysExportsAFileThatImports) {
    vm::resetTimeline(1);
    vm::writeUsersFile();
    const std::string path = file("empty.txt");
    vm::writeStatisticsExport(path, totals(), profile());
    const std::vector<std::string> lines = splitLines(readText(path));
    ASSERT_EQ(lines.size(), 713u);
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(lines[5], "0");
    // An entry without a date is written as 5-May-00, and the import takes a file made up of
    // nothing else.
    for (int d = 0; d < 100; ++d) EXPECT_EQ(lines[12 + 7 * static_cast<std::size_t>(d)], "5-May-00");
    EXPECT_EQ(vm::importStatistics(1, path), vm::importAccepted);
}

TEST_F(StatisticsExport, APlaceThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
    std::filesystem::create_directories(file("a folder"));
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"a folder that does not exist", file("no such folder/VMCStats.txt")},
        {"a folder in place of the file", file("a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true, so the check below proves that the call came back and returned false.
        // stopOf having no value means that the failed write did not stop the program.
        bool written = true;
        EXPECT_FALSE(stopOf([&] { written = vm::writeStatisticsExport(c.path, totals(), profile()); }).has_value());
        EXPECT_FALSE(written);
        EXPECT_FALSE(std::filesystem::exists(c.path + ".tmp"));
    }
    // The folder that stood in place of the file is still there, and after two failures a write to
    // a usable place succeeds.
    EXPECT_TRUE(std::filesystem::is_directory(file("a folder")));
    EXPECT_TRUE(vm::writeStatisticsExport(file("VMCStats.txt"), totals(), profile()));
}

}  // namespace

}  // namespace statistics_export_test
