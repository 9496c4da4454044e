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

using namespace std::chrono_literals;

namespace {

using harness::isInstallation;
using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isUserSelection;
using harness::top;

::testing::AssertionResult waitFor(harness::Program& program, const std::function<bool(const harness::Image&)>& shows,
                                   const std::string& name, std::chrono::seconds timeout = 15s) {
    return harness::waitForScreen(program, shows, "options-" + name, timeout);
}

void clickAndWait(const harness::Program& program, int x, int yUp) {
    program.click(x, top(yUp));
    std::this_thread::sleep_for(200ms);
}
void keyAndWait(const harness::Program& program, const std::string& key) {
    program.pressKey(key);
    std::this_thread::sleep_for(150ms);
}

struct LessonRow {
    int lesson, page, row;
};

// Menu page `from` to the lesson's page, its row, then "Start" on its overview.
::testing::AssertionResult startFromOverview(harness::Program& program, int from, LessonRow lesson) {
    for (int page = from; page < lesson.page; ++page) clickAndWait(program, 230, 363);  // NextPage
    for (int page = from; page > lesson.page; --page) clickAndWait(program, 90, 363);   // PreviousPage
    static constexpr int baselines[] = {568, 546, 524, 502, 480, 458, 438, 416};
    clickAndWait(program, 160, baselines[lesson.row - 1] + 9);
    const std::string name = std::to_string(lesson.lesson);
    if (auto r = waitFor(program, isLessonOverview, "overview-" + name); !r) return r;
    clickAndWait(program, 720, 167);  // Start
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
    ASSERT_TRUE(waitFor(program, isUserSelection, "users-again", 60s));
    clickAndWait(program, 260, 555);  // Anna
    ASSERT_TRUE(waitFor(program, isLessonMenu, "menu-again"));
}

void closeProgram(harness::Program& program) {
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(10s), std::optional<int>(0)) << program.log();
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
        ASSERT_NE(program.findWindow(), 0u) << program.log();
        ASSERT_TRUE(waitFor(program, isInstallation, "installation", 90s));
        program.typeText("Teacher");
        keyAndWait(program, "Return");
        program.typeText("Secret+Word 1");
        keyAndWait(program, "Return");
        keyAndWait(program, "Return");  // "Go"
        ASSERT_TRUE(waitFor(program, isUserSelection, "users"));
        clickAndWait(program, 260, 397);  // the new-user name field
        program.typeText("Anna");
        keyAndWait(program, "Return");
        keyAndWait(program, "Return");  // "Add"
        clickAndWait(program, 260, 555);  // Anna signs in
        ASSERT_TRUE(waitFor(program, isLessonMenu, "menu"));

        clickAndWait(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, 1, kNoteLesson));
        ASSERT_TRUE(waitFor(program, isOptionScreen, "note-regular"));
        // Outside trainings mode the tested notes show their lit faces.
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyYellow(i, 0) && keyRed(i, 2); },
                            "note-regular-faces"));
        clickAndWait(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyWhite(i, 0) && keyRed(i, 2); },
                            "note-trainings"));
        clickAndWait(program, keyX(0), keyY(0));  // C2 off
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyRed(i, 0) && keyWhite(i, 7); },
                            "note-c2-off"));
        clickAndWait(program, 761, 149);  // Go: stored, on to the exercise
        closeProgram(program);
    }
    {
        harness::Program program(home.path());
        signIn(program);
        clickAndWait(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, kNoteLesson.page, kNoteLesson));
        ASSERT_TRUE(waitFor(program, isOptionScreen, "note-again"));
        clickAndWait(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyRed(i, 0) && keyWhite(i, 7); },
                            "note-c2-still-off"));

        // Switching C2 on again sounds it: the flute's C2 (65.4 Hz) for about 32
        // frames, then silence.
        const std::string recording = harness::artifactFolder() + "/options-c2-preview.wav";
        {
            harness::SpeakerRecording speaker(recording);
            std::this_thread::sleep_for(300ms);
            clickAndWait(program, keyX(0), keyY(0));
            std::this_thread::sleep_for(2500ms);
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
        EXPECT_LT(soundingMs, 3000.0);
        EXPECT_LT(last, static_cast<long>(samples->size()) - 4410) << "still sounding at the end";
        const auto from = samples->begin() + first + 4410;
        const std::vector<int16_t> window(from, from + std::min<long>(13230, last - first - 4410));
        const double f = harness::crossingFrequency(window, 44100, 1000);
        std::printf("C2 preview: %.1f Hz\n", f);
        EXPECT_NEAR(f, 65.4, 3.0);

        clickAndWait(program, 790, 125);  // ChangeLesson
        ASSERT_TRUE(waitFor(program, isLessonMenu, "menu-from-options"));
        ASSERT_TRUE(startFromOverview(program, kNoteLesson.page, kIntervalLesson));
        ASSERT_TRUE(waitFor(program, isOptionScreen, "interval-regular"));
        clickAndWait(program, 47, 669);  // Trainings mode
        // The lesson tests the unison and the octave only; the fifth is switched on.
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyWhite(i, 0) && keyRed(i, 7); },
                            "interval-trainings"));
        clickAndWait(program, keyX(7), keyY(7));
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyWhite(i, 7); }, "interval-fifth-on"));
        clickAndWait(program, 761, 149);  // Go
        closeProgram(program);
    }
    {
        harness::Program program(home.path());
        signIn(program);
        clickAndWait(program, 515, 312);  // Show Options
        ASSERT_TRUE(startFromOverview(program, kIntervalLesson.page, kIntervalLesson));
        ASSERT_TRUE(waitFor(program, isOptionScreen, "interval-again"));
        clickAndWait(program, 47, 669);  // Trainings mode
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyWhite(i, 7) && keyRed(i, 5); },
                            "interval-fifth-still-on"));

        // Every octave excluded: Go is refused with its alert, and the screen stays.
        for (int row = 0; row < 4; ++row) clickAndWait(program, 700, 309 + 90 * row);
        program.moveMouse(1000, top(50));
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) { return keyRed(i, 0) && keyRed(i, 47); },
                            "interval-all-off"));
        clickAndWait(program, 761, 149);  // Go
        // The alert's warning picture in the message area, and the alert's own text.
        ASSERT_TRUE(waitFor(program, [](const harness::Image& i) {
            const harness::Rgb p = i.pixel(70, top(30));
            return p.r > 220 && p.g > 100 && p.g < 180 && p.b < 80 && harness::countDarkPixels(i, 140, 76, 300, 14) > 40;
        }, "interval-refused"));
        clickAndWait(program, 761, 149);  // the alert goes; Go again, refused again
        clickAndWait(program, 761, 149);
        ASSERT_TRUE(waitFor(program, isOptionScreen, "interval-still-there"));
        closeProgram(program);
    }
}
