// The statistics screens in the real program, as a user meets them: a user
// with a day of singing and note-recognition results (written into a fresh
// data folder's users file by the program's own user-data routines) opens
// the statistics pages, the overview and the timeline table from the lesson
// menu, exports the timeline through the desktop's save dialog, and a second
// installation imports the file through the user screen's "Import" and shows
// the same table. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/vocabulary.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/file_dialogs.h"
#include "platform/paths.h"
#include "support/data_folder.h"
#include "userdata/score_file.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_road_test {

using namespace std::chrono_literals;

namespace {

// A dialog that has drawn nothing for this long has settled.
constexpr auto kDialogQuiet = 500ms;

using harness::countDarkPixels;
using harness::isLessonMenu;
using harness::isUserSelection;
using harness::top;

// Pixels of one colour (within a small tolerance) in a box given with y up.
int countColour(const harness::Image& image, int x, int yUp, int width, int height, harness::Rgb colour) {
    int count = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            if (std::abs(p.r - colour.r) <= 3 && std::abs(p.g - colour.g) <= 3 && std::abs(p.b - colour.b) <= 3)
                ++count;
        }
    return count;
}

constexpr harness::Rgb kRed{255, 0, 0};
constexpr harness::Rgb kGreen{0, 255, 0};
// The widget toolkit's colours the form's steps are told by.
constexpr harness::Rgb kEditingField{153, 153, 230};
constexpr harness::Rgb kIdleWidget{153, 204, 128};
constexpr harness::Rgb kHoveredItem{153, 204, 230};
constexpr harness::Rgb kListBacking{153, 76, 128};
constexpr harness::Rgb kChosenToggleFrame{51, 102, 204};

// What each screen shows that the others do not.
// "Presentations:" and the zero line at x 865.
bool isStatisticsPages(const harness::Image& i) {
    return countDarkPixels(i, 105, 548, 126, 14) > 30 && countDarkPixels(i, 864, 300, 3, 230) > 200;
}
// "Total Attempts" high up and the first column's separator.
bool isStatisticsOverview(const harness::Image& i) {
    return countDarkPixels(i, 110, 728, 126, 14) > 30 && countDarkPixels(i, 237, 110, 3, 590) > 500;
}
// "Total Attempts" of the table and its separator at x 245.
bool isTimelineTable(const harness::Image& i) {
    return countDarkPixels(i, 105, 648, 126, 14) > 30 && countDarkPixels(i, 244, 210, 3, 440) > 400 &&
           countDarkPixels(i, 35, 530, 150, 14) == 0;
}
// A page of eight column pairs: the eighth pair's "Succ" and "Miss" (y 610)
// inside the window, its label above them.
bool showsEighthColumnPair(const harness::Image& i) {
    return isTimelineTable(i) && countDarkPixels(i, 1011, 608, 36, 14) > 10 &&
           countDarkPixels(i, 1065, 608, 36, 14) > 10 && countDarkPixels(i, 1011, 628, 60, 14) > 10;
}
// "Gender:" and "Report Type:" of the export form.
bool isExportForm(const harness::Image& i) {
    return countDarkPixels(i, 35, 528, 60, 14) > 20 && countDarkPixels(i, 35, 418, 100, 14) > 30;
}

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/statistics-" + name + ".png"; }

// A box of the window (y up) as its pixels, to compare two runs.
std::vector<uint8_t> region(const harness::Image& image, int x, int yUp, int width, int height) {
    std::vector<uint8_t> pixels;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            pixels.insert(pixels.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b)});
        }
    return pixels;
}

class StatisticsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        exportPath = exports.path() + "/exports/VMCStats.txt";
        std::filesystem::create_directories(exports.path() + "/exports");
    }

    // A data folder with the administrator and "Anna"; a trained Anna has one
    // day of results from singing lesson 3 (category 0), note recognition
    // lesson 69 (category 67), the first harmonic-interval lesson 86
    // (category 83) and lesson 100 on all intervals (category 97, the last
    // column of the overview and of the timeline's last page), and pitch
    // statistics of her C4 sung a half step sharp on average, as those
    // exercises record them.
    // The pictures and sounds of a folder seeded before are copied.
    static void seed(const harness::TempDataHome& home, bool trained, const harness::TempDataHome* picturesFrom = nullptr) {
        if (picturesFrom) {
            std::filesystem::create_directories(home.dataFolder());
            std::filesystem::copy(picturesFrom->dataFolder(), home.dataFolder(), std::filesystem::copy_options::recursive);
        } else {
            home.makeFolder("ResourceFiles");
            ASSERT_TRUE(testing_support::writeTestDataFolder(home.dataFolder()));
        }
        vm::dataFolder = home.dataFolder();
        vm::createScoreFile();
        vm::createUsersFile("Teacher", "Secret+Word 1");
        ASSERT_EQ(vm::addUser("Anna"), 2);
        if (!trained) return;
        vm::recordTimelineResult(2, 0, 0, 3, 12);
        vm::recordTimelineResult(2, 0, 67, 2, 9);
        vm::recordTimelineResult(2, 0, 83, 1, 4);
        vm::recordTimelineResult(2, 0, 97, 2, 6);
        vm::UserRecord& anna = vm::users[1];
        const int c4 = 27;
        vm::NoteStatistics& note = anna.notes[c4 - vm::kFirstStatisticsNote];
        note.presentations = 4;
        note.samples = 120;
        note.hits = 31;
        for (double cents : {80.0, 100.0, 120.0}) {
            const double f = vm::noteFrequencies[c4] * std::pow(2.0, cents / 1200.0);
            note.voicedSamples += 30;
            note.sumFreq += 30 * f;
            note.sumLogFreq += 30 * std::log(f);
            note.sumLogFreqSquared += 30 * std::log(f) * std::log(f);
        }
        vm::writeUsersFile();
    }

    static bool showsColour(const harness::Image& i, int x, int yUp, harness::Rgb colour) {
        return countColour(i, x, yUp, 1, 1, colour) == 1;
    }
    // A click that changes what a box of the window shows, and the wait for it.
    static bool clickAndWaitForChange(const harness::Program& program, int x, int yUp, int boxX, int boxY, int boxWidth,
                                      int boxHeight) {
        const auto before = program.screenshot();
        if (!before) return false;
        const std::vector<uint8_t> old = region(*before, boxX, boxY, boxWidth, boxHeight);
        program.click(x, top(yUp));
        return harness::waitUntil(
            [&] {
                const auto shot = program.screenshot();
                return shot && region(*shot, boxX, boxY, boxWidth, boxHeight) != old;
            },
            harness::kScreenWaitLimit, 30ms);
    }

    // Loading, then the user selection; Anna (the second row) signs in.
    void signInAnna(harness::Program& program, const std::string& name) {
        ASSERT_NE(program.findWindow(), 0u) << program.log();
        ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "statistics-" + name + "-users"));
        harness::clickAt(program, 260, 555);
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "statistics-" + name + "-menu"));
    }

    // A file dialog of the program by its title: the answer typed into it.
    static void answerDialog(harness::Program& program, const std::string& title, const std::string& path,
                             bool locationFirst) {
        const unsigned long main = program.window();
        const unsigned long dialog = harness::findTopLevelWindow(title, harness::kScreenWaitLimit);
        ASSERT_NE(dialog, 0u) << "no dialog \"" << title << "\": " << program.log();
        program.useWindow(dialog);
        const harness::DrawCount draws(dialog);
        // A dialog still black has not drawn yet and would lose the keys; it
        // lists its first folder after it shows: wait until it is drawn and
        // has stopped drawing.
        ASSERT_TRUE(harness::waitUntil(
            [&] {
                const auto shot = program.screenshot();
                int lit = 0;
                if (shot)
                    for (int y = 0; y < shot->height; y += 16)
                        for (int x = 0; x < shot->width; x += 16) {
                            const harness::Rgb p = shot->pixel(x, y);
                            if (p.r + p.g + p.b > 300) ++lit;
                        }
                return lit > 50;
            },
            harness::kScreenWaitLimit, 50ms))
            << "the dialog stayed black";
        ASSERT_TRUE(draws.waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit)) << "the dialog kept drawing";
        program.saveScreenshot(artifact("dialog-" + title.substr(0, 6)));
        // Each key's redraw of the dialog over before the next key.
        program.pressKey(locationFirst ? "ctrl+l" : "ctrl+a");
        ASSERT_TRUE(draws.waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit));
        program.typeText(path);
        ASSERT_TRUE(draws.waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit));
        program.pressKey("Return");
        program.useWindow(main);
    }

    harness::TempDataHome first, second, exports;
    std::string exportPath;
};

TEST_F(StatisticsRoad, TheScreensShowTheDayAndItsExportImportsElsewhere) {
    seed(first, true);
    std::vector<uint8_t> tableRow, noteTableRow;
    {
        harness::Program program(first.path(), {{"GSETTINGS_BACKEND", "memory"}});
        signInAnna(program, "first");

        // ---- The statistics pages: C4 one half step sharp, about 28 pixels right of x 865.
        harness::clickAt(program, 160, 261);  // "Statistics"
        auto pages = harness::shownScreen(program, isStatisticsPages, "statistics-pages-1");
        ASSERT_TRUE(pages);
        EXPECT_GT(countDarkPixels(*pages, 35, 530, 400, 14), 60) << "the C4 row's counts";
        EXPECT_GT(countDarkPixels(*pages, 635, 530, 100, 14), 20) << "its mean and spread";
        EXPECT_GT(countDarkPixels(*pages, 891, 532, 4, 16), 10) << "the marker about 28 pixels right";
        EXPECT_EQ(countDarkPixels(*pages, 870, 532, 18, 16), 0) << "the bar between the zero line and the marker";
        EXPECT_EQ(countDarkPixels(*pages, 891, 512, 4, 16), 0) << "no bar on C#4, which was not sung";
        harness::clickAt(program, 885, 239);  // "NextPage": C3..C4, with C4 at the bottom
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) { return isStatisticsPages(i) && countDarkPixels(i, 891, 292, 4, 16) > 10; },
            "statistics-pages-2"));
        harness::clickAt(program, 684, 217);  // "quit"
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "statistics-menu-after-pages"));

        // ---- The overview: the day's cells, 1 pixel red under 4 green in both.
        harness::clickAt(program, 440, 261);  // "TimeLineGraph"
        auto grid = harness::shownScreen(program, isStatisticsOverview, "statistics-overview");
        ASSERT_TRUE(grid);
        EXPECT_EQ(countColour(*grid, 244, 100, 7, 1, kRed), 7) << "3 misses, 12 hits: 1 pixel red";
        EXPECT_EQ(countColour(*grid, 244, 101, 7, 4, kGreen), 28);
        EXPECT_EQ(countColour(*grid, 838, 100, 7, 1, kRed), 7) << "2 misses, 9 hits: 1 pixel red";
        EXPECT_EQ(countColour(*grid, 838, 101, 7, 4, kGreen), 28);
        EXPECT_EQ(countColour(*grid, 252, 100, 40, 10, kGreen), 0) << "untrained categories stay blank";
        // The interval columns inside the window: "Harmonic Intv" with its
        // first cell, "Compound Intv" with its last (lesson 100).
        EXPECT_EQ(countColour(*grid, 970, 100, 7, 1, kRed), 7) << "1 miss, 4 hits: 1 pixel red";
        EXPECT_EQ(countColour(*grid, 970, 101, 7, 4, kGreen), 28);
        EXPECT_EQ(countColour(*grid, 1104, 100, 7, 1, kRed), 7) << "2 misses, 6 hits: 1 pixel red";
        EXPECT_EQ(countColour(*grid, 1104, 101, 7, 4, kGreen), 28);
        EXPECT_GT(countDarkPixels(*grid, 970, 728, 70, 14), 30) << "Harmonic";
        EXPECT_GT(countDarkPixels(*grid, 1048, 728, 70, 14), 30) << "Compound";
        EXPECT_GT(countDarkPixels(*grid, 1110, 110, 4, 580), 500) << "the closing line";
        EXPECT_GT(countDarkPixels(*grid, 35, 100, 80, 13), 20) << "the date beside the first row";
        EXPECT_GT(countDarkPixels(*grid, 125, 100, 40, 13), 10) << "its hits";
        harness::clickAt(program, 807, 35);  // "Quit"
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "statistics-menu-after-overview"));

        // ---- The timeline table: the day's totals and categories.
        harness::clickAt(program, 720, 261);  // "TimeLineNumbers"
        auto table = harness::shownScreen(program, isTimelineTable, "statistics-timeline-page-1");
        ASSERT_TRUE(table);
        EXPECT_GT(countDarkPixels(*table, 35, 198, 90, 14), 20) << "the date of the first row";
        EXPECT_GT(countDarkPixels(*table, 115, 198, 60, 14), 10) << "the day's hits";
        EXPECT_GT(countDarkPixels(*table, 255, 198, 100, 14), 10) << "Sing_480_2";
        EXPECT_EQ(countDarkPixels(*table, 35, 218, 200, 14), 0) << "one day only";
        tableRow = region(*table, 25, 200, 958, 17);
        for (int page = 2; page <= 12; ++page)  // "Next Page": the column labels change
            ASSERT_TRUE(clickAndWaitForChange(program, 890, 135, 255, 648, 700, 14)) << "page " << page;
        auto notes = harness::shownScreen(program, showsEighthColumnPair, "statistics-timeline-page-12");
        ASSERT_TRUE(notes);
        noteTableRow = region(*notes, 25, 200, 1091, 17);
        for (int page = 13; page <= 15; ++page)
            ASSERT_TRUE(clickAndWaitForChange(program, 890, 135, 255, 648, 700, 14)) << "page " << page;
        auto compound = harness::shownScreen(program, showsEighthColumnPair, "statistics-timeline-page-15");
        ASSERT_TRUE(compound);
        EXPECT_GT(countDarkPixels(*compound, 1011, 198, 36, 14), 5) << "lesson 100's hits in the eighth pair";
        EXPECT_GT(countDarkPixels(*compound, 1065, 198, 36, 14), 5) << "and its misses";

        // ---- The export form, by the keyboard path, and the save dialog.
        harness::clickAt(program, 497, 115);  // "Export"
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return isExportForm(i) && showsColour(i, 150, 510, kEditingField); },
            "statistics-export-form"));
        program.pressKey("BackSpace");
        program.typeText("34");
        program.pressKey("Return");  // the age; the instrument list opens
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return showsColour(i, 254, 300, kListBacking); },
            "statistics-export-list-open"));
        program.moveMouse(355, top(431));  // over "Voice"
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return showsColour(i, 300, 431, kHoveredItem); },
            "statistics-export-list-hovered"));
        program.saveScreenshot(artifact("export-form-list"));
        program.pressKey("Return");  // "Voice", and the years field
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return showsColour(i, 612, 470, kEditingField); },
            "statistics-export-years-field"));
        program.pressKey("BackSpace");
        program.typeText("12");
        program.pressKey("Return");
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return showsColour(i, 612, 470, kIdleWidget); },
            "statistics-export-years-entered"));
        program.click(222, top(535));  // "Female"
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return showsColour(i, 191, 530, kChosenToggleFrame); },
            "statistics-export-female"));
        program.click(64, top(409));  // report type 1: a cross
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return countDarkPixels(i, 60, 405, 8, 8) > 0; },
            "statistics-export-report-type"));
        ASSERT_TRUE(harness::waitForScreen(program, isExportForm, "statistics-export-form-filled"));
        program.clickOpeningDialog(497, top(115));  // "Export"
        answerDialog(program, "Save TimeLineStatistics-File as", exportPath, false);
        ASSERT_TRUE(
            harness::waitUntil([&] { return std::filesystem::exists(exportPath); }, harness::kScreenWaitLimit, 50ms))
            << program.log();
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) { return isTimelineTable(i) && countColour(i, 500, 92, 100, 4, kRed) > 50; },
            "statistics-export-done"));
        harness::clickAt(program, 600, 400);  // dismiss
        harness::clickAt(program, 497, 135);  // "Quit"
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "statistics-menu-after-export"));
        ASSERT_TRUE(program.closeLikeWindowManager());
        EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    }

    // The file as the form filled it.
    std::ifstream in(exportPath, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 713u);
    EXPECT_EQ(lines[2], "Anna\r");
    EXPECT_EQ(lines[3], "1\r");
    EXPECT_EQ(lines[4], "31\r");  // 12 + 9 + 4 + 6 hits
    EXPECT_EQ(lines[5], "8\r");   // 3 + 2 + 1 + 2 misses
    EXPECT_EQ(lines[6], "Female\r");
    EXPECT_EQ(lines[7], "34\r");
    EXPECT_EQ(lines[8], "Voice\r");
    EXPECT_EQ(lines[9], "12\r");
    EXPECT_EQ(lines[10], "1\r");
    EXPECT_EQ(lines[11], "0\r");

    // ---- A second installation imports the file for its own Anna.
    seed(second, false, &first);
    {
        harness::Program program(second.path(), {{"GSETTINGS_BACKEND", "memory"}});
        ASSERT_NE(program.findWindow(), 0u) << program.log();
        ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "statistics-second-users"));
        program.clickOpeningDialog(753, top(555));  // Anna's "Import"
        answerDialog(program, vm::kStatisticsImportTitle, exportPath, true);
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return countColour(i, 500, 92, 100, 4, kRed) > 50; },
            "statistics-second-imported"));
        harness::clickAt(program, 600, 300);  // dismiss
        harness::clickAt(program, 260, 555);  // Anna signs in
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "statistics-second-menu"));
        harness::clickAt(program, 720, 261);  // "TimeLineNumbers"
        auto table = harness::shownScreen(program, isTimelineTable, "statistics-second-timeline-page-1");
        ASSERT_TRUE(table);
        EXPECT_TRUE(region(*table, 25, 200, 958, 17) == tableRow) << "the first row differs from the exporting installation's";
        for (int page = 2; page <= 12; ++page)
            ASSERT_TRUE(clickAndWaitForChange(program, 890, 135, 255, 648, 700, 14)) << "page " << page;
        auto notes = harness::shownScreen(program, showsEighthColumnPair, "statistics-second-timeline-page-12");
        ASSERT_TRUE(notes);
        EXPECT_TRUE(region(*notes, 25, 200, 1091, 17) == noteTableRow);
        ASSERT_TRUE(program.closeLikeWindowManager());
        EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    }

    // Both users files hold the same timeline for Anna.
    vm::dataFolder = first.dataFolder();
    vm::readUsersFile();
    const auto exported = vm::users[1].timeline;
    vm::dataFolder = second.dataFolder();
    vm::readUsersFile();
    for (int d = 0; d < vm::kTimelineDays; ++d) {
        const vm::TimelineDay& a = exported[static_cast<std::size_t>(d)];
        const vm::TimelineDay& b = vm::users[1].timeline[static_cast<std::size_t>(d)];
        EXPECT_EQ(a.date, b.date) << d;
        EXPECT_TRUE(a.singHits == b.singHits && a.singMisses == b.singMisses && a.noteHits == b.noteHits &&
                    a.noteMisses == b.noteMisses && a.intervalHits == b.intervalHits &&
                    a.intervalMisses == b.intervalMisses)
            << d;
    }
}

}  // namespace

}  // namespace statistics_road_test
