// The real program on the generated data folder: with "Show Options" on, a
// note-recognition and an interval-recognition lesson reach their option
// screens from the lesson overview; in trainings mode a key is switched off,
// "Go" stores the choice, and after a restart the key is still off. A Go with
// no key left is refused with its alert. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <optional>
#include <vector>
#include <string>
#include <thread>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace option_screens_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isUserSelection;
using harness::top;


struct LessonRow {
    int lesson, page, row;
};

// Menu page `from` to the lesson's page, its row, then "Start" on its overview.
::testing::AssertionResult startFromOverview(harness::Program& program, int from, LessonRow lesson) {
    for (int page = from; page < lesson.page; ++page) harness::clickAt(program, 230, 363);  // NextPage
    for (int page = from; page > lesson.page; --page) harness::clickAt(program, 90, 363);  // PreviousPage
    static constexpr int baselines[] = {568, 546, 524, 502, 480, 458, 438, 416};
    harness::clickAt(program, 160, baselines[lesson.row - 1] + 9);
    const std::string name = std::to_string(lesson.lesson);
    if (auto r = harness::waitForScreen(program, isLessonOverview, "options-overview-" + name); !r) return r;
    harness::clickAt(program, 720, 167);  // Start
    return ::testing::AssertionSuccess();
}

// Key k of the first 48 (row k / 12, column k % 12), above its label.
int keyX(int k) { return 53 + 45 * (k % 12); }
int keyY(int k) { return 310 + 90 * (k / 12); }  // between the labels of both faces
bool keyYellow(const harness::Image& i, int k) {
    const harness::Rgb p = i.pixel(keyX(k), top(keyY(k)));
    return p.r > 200 && p.g > 180 && p.b < 150;
}
// The option screens: a key face where the keyboard starts, the green "Go"
// button, and no white page (the lesson overview's) on the right.
bool isOptionScreen(const harness::Image& i) {
    const harness::Rgb go = i.pixel(780, top(149));
    const harness::Rgb c2 = i.pixel(keyX(0), top(keyY(0)));
    return go.g > go.r + 20 && go.g > go.b + 20 && !harness::isWhite(i, 850, 450) && c2.r > 200;
}
// A selected key in trainings mode shows its plain face, white or nearly (the
// interval faces are pale blue and green); a key switched off is tinted red.
bool keyWhite(const harness::Image& i, int k) {
    const harness::Rgb p = i.pixel(keyX(k), top(keyY(k)));
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool keyRed(const harness::Image& i, int k) {
    const harness::Rgb p = i.pixel(keyX(k), top(keyY(k)));
    return p.r > 200 && p.g < 140 && p.b < 140;
}

void signIn(harness::Program& program) {
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "options-users-again"));
    harness::clickAt(program, 260, 555);  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "options-menu-again"));
}

void closeProgram(harness::Program& program) {
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

constexpr LessonRow kNoteLesson{70, 9, 6};      // tests C and G of every octave
constexpr LessonRow kIntervalLesson{79, 10, 7};

}  // namespace

TEST(DataKitProgram, OptionScreensKeepSwitchedKeysForTheUserAcrossRestarts) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    default_folder::copyInto(home);
    {
        harness::Program program(home.path());
        ASSERT_TRUE(harness::installAndSignIn(program, "options", "Anna"));

        harness::clickAt(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, 1, kNoteLesson));
        ASSERT_TRUE(harness::waitForScreen(program, isOptionScreen, "options-note-regular"));
        // Outside trainings mode the tested notes show their lit faces.
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyYellow(i, 0) && keyRed(i, 2); },
            "options-note-regular-faces"));
        harness::clickAt(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyWhite(i, 0) && keyRed(i, 2); }, "options-note-trainings"));
        harness::clickAt(program, keyX(0), keyY(0));  // C2 off
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyRed(i, 0) && keyWhite(i, 7); }, "options-note-c2-off"));
        harness::clickAt(program, 761, 149);  // Go: stored, on to the exercise
        closeProgram(program);
    }
    {
        harness::Program program(home.path());
        signIn(program);
        harness::clickAt(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, kNoteLesson.page, kNoteLesson));
        ASSERT_TRUE(harness::waitForScreen(program, isOptionScreen, "options-note-again"));
        harness::clickAt(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyRed(i, 0) && keyWhite(i, 7); },
            "options-note-c2-still-off"));

        // Switching C2 on again sounds it: the flute's C2 (65.4 Hz) for about 32
        // frames, then silence.
        const std::string recording = harness::artifactFolder() + "/options-c2-preview.wav";
        {
            harness::SpeakerRecording speaker(recording);
            harness::clickAt(program, keyX(0), keyY(0));
            // 2.5 s of the program's frames, and what it played then through the server.
            ASSERT_TRUE(program.waitForFrames(54));
            EXPECT_TRUE(speaker.waitForMoreRecorded(300ms)) << "the recorder stopped taking sound";
            speaker.stop();
        }
        const std::optional<std::vector<int16_t>> samples = harness::readWavSamples(recording);
        ASSERT_TRUE(samples.has_value());
        long first = -1, last = -1;
        for (long n = 0; n < static_cast<long>(samples->size()); ++n)
            if (std::abs((*samples)[static_cast<std::size_t>(n)]) > 1000) {
                if (first < 0) first = n;
                last = n;
            }
        ASSERT_GE(first, 0) << "the key's note was not heard";
        const double soundingMs = (last - first) / 44.1;
        std::printf("C2 preview: sounding %.0f ms\n", soundingMs);
        EXPECT_GT(soundingMs, 500.0);
        // Its 32 frames end well before the 54 recorded: silence before the
        // recording ends, however long a busy machine's frames take.
        EXPECT_LT(last, static_cast<long>(samples->size()) - 4410) << "still sounding at the end";
        const auto from = samples->begin() + first + 4410;
        const std::vector<int16_t> window(from, from + std::min<long>(13230, last - first - 4410));
        const double f = harness::crossingFrequency(window, 44100, 1000);
        std::printf("C2 preview: %.1f Hz\n", f);
        EXPECT_NEAR(f, 65.4, 3.0);

        harness::clickAt(program, 790, 125);  // ChangeLesson
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "options-menu-from-options"));
        ASSERT_TRUE(startFromOverview(program, kNoteLesson.page, kIntervalLesson));
        ASSERT_TRUE(harness::waitForScreen(program, isOptionScreen, "options-interval-regular"));
        harness::clickAt(program, 47, 669);  // Trainings mode
        // The lesson tests the unison and the octave only; the fifth is switched on.
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyWhite(i, 0) && keyRed(i, 7); },
            "options-interval-trainings"));
        harness::clickAt(program, keyX(7), keyY(7));
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyWhite(i, 7); }, "options-interval-fifth-on"));
        harness::clickAt(program, 761, 149);  // Go
        closeProgram(program);
    }
    {
        harness::Program program(home.path());
        signIn(program);
        harness::clickAt(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, kIntervalLesson.page, kIntervalLesson));
        ASSERT_TRUE(harness::waitForScreen(program, isOptionScreen, "options-interval-again"));
        harness::clickAt(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyWhite(i, 7) && keyRed(i, 5); },
            "options-interval-fifth-still-on"));

        // Every octave excluded: Go is refused with its alert, and the screen stays.
        for (int row = 0; row < 4; ++row) harness::clickAt(program, 700, 309 + 90 * row);
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(harness::waitForScreen(
            program, [](const harness::Image& i) { return keyRed(i, 0) && keyRed(i, 47); },
            "options-interval-all-off"));
        harness::clickAt(program, 761, 149);  // Go
        // The alert's warning picture in the message area, and the alert's own text.
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) {
                const harness::Rgb p = i.pixel(70, top(30));
                return p.r > 220 && p.g > 100 && p.g < 180 && p.b < 80 &&
                       harness::countDarkPixels(i, 140, 76, 300, 14) > 40;
            },
            "options-interval-refused"));
        harness::clickAt(program, 761, 149);  // the alert goes; Go again, refused again
        harness::clickAt(program, 761, 149);
        ASSERT_TRUE(harness::waitForScreen(program, isOptionScreen, "options-interval-still-there"));
        closeProgram(program);
    }
}

}  // namespace option_screens_test
