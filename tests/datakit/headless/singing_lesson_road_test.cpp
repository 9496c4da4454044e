// The singing lesson in the real program on the generated data folder, as a
// singer meets it: Anna signs in, opens lesson 3 from the lesson menu (its
// introduction skipped), keeps the two notes of her learning box on the options screen and presses "Go".
// The lesson draws a card; the test reads which one from the card's yellow
// frame and sings that note into the virtual microphone (a sine at its
// pitch, from the waiting screen through the count-off and the take). The
// take is judged a hit, the card frame turns green, "Stop" ends the lesson
// once the card has landed, and the score overview shows the points the
// moved card earned. Return leads back to the lesson menu; the users file
// holds the sung note's statistics after the program ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/vocabulary.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

using namespace std::chrono_literals;

namespace {

using harness::countDarkPixels;
using harness::top;

constexpr int32_t kAnna = 2;
constexpr int32_t kLesson = 3;
constexpr int32_t kC4 = 27;
constexpr int32_t kG4 = 34;

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/singing-road-" + name; }

int countColour(const harness::Image& image, int x, int yUp, int width, int height, harness::Rgb colour) {
    int count = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx)
            if (harness::near(image.pixel(xx, y), colour, 6)) ++count;
    return count;
}

constexpr harness::Rgb kChosenFrame{204, 204, 0};
constexpr harness::Rgb kAcceptedFrame{0, 255, 0};
constexpr harness::Rgb kRejectedFrame{255, 0, 0};

// The box: compartments from x 388 to 1123, y 125 to 625 (y up).
int framePixels(const harness::Image& i, harness::Rgb colour) { return countColour(i, 385, 120, 740, 510, colour); }

// The chosen card's frame around slot 1 (x 392..430) or slot 2 (437..475) of
// the first compartment: 0 while no card is framed.
int framedSlot(const harness::Image& i) {
    const int first = countColour(i, 388, 530, 46, 95, kChosenFrame);
    const int second = countColour(i, 434, 530, 46, 95, kChosenFrame);
    if (std::max(first, second) < 60) return 0;
    return first > second ? 1 : 2;
}

// The options screen: the green "Go" and the title.
bool isSingOptions(const harness::Image& i) {
    const harness::Rgb go = i.pixel(780, top(149));
    return go.g > go.r + 20 && go.g > go.b + 20 && countDarkPixels(i, 20, 700, 400, 14) > 80;
}

// Text of the screens drawn in black at 0.4 alpha: grey pixels well darker
// than the background.
int countTextPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    int count = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            if (p.r < 175 && p.g < 175 && p.b < 175 && std::abs(p.r - p.b) < 20) ++count;
        }
    return count;
}

// The score overview: the evaluation's first line and "Exit Program ....".
bool isScoreOverview(const harness::Image& i) {
    return countTextPixels(i, 30, 348, 300, 14) > 60 && countTextPixels(i, 470, 228, 120, 14) > 30;
}

class DataKitSingingLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        std::filesystem::create_directories(home.dataFolder());
        std::filesystem::copy(VELMAROC_DATAKIT_FOLDER, home.dataFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        vm::dataFolder = home.dataFolder();
        vm::createScoreFile();
        vm::createUsersFile("Teacher", "Secret+Word 1");
        ASSERT_EQ(vm::addUser("Anna"), kAnna);
        vm::LearningBoxGrid box;
        for (auto& compartment : box) compartment.fill(74);
        box[0][1] = kC4;
        box[0][2] = kG4;
        ASSERT_TRUE(vm::saveLearningBox(kAnna, kLesson - 3, 0, box));
        vm::setSkipIntro(kLesson, kAnna, 1);
    }

    // Polls the window until `shows` holds; keeps the shot for people to look at.
    template <typename Shows>
    std::optional<harness::Image> waitFor(harness::Program& program, Shows shows, const std::string& name,
                                          std::chrono::seconds timeout = 20s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        std::optional<harness::Image> shot;
        while (std::chrono::steady_clock::now() < end) {
            shot = program.screenshot();
            if (shot && shows(*shot)) {
                shot->savePng(artifact(name + ".png"));
                return shot;
            }
            if (!program.running()) break;
            std::this_thread::sleep_for(40ms);
        }
        if (shot) shot->savePng(artifact(name + "-unexpected.png"));
        ADD_FAILURE() << name << " not shown; log: " << program.log();
        return std::nullopt;
    }

    harness::TempDataHome home;
};

TEST_F(DataKitSingingLessonRoad, ASungCardIsScoredAndTheLessonEndsOnTheOverview) {
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, harness::isUserSelection, "singing-road-users", 60s));
    program.click(260, top(555));  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "singing-road-menu"));
    program.click(515, top(312));  // "Show Options"
    std::this_thread::sleep_for(150ms);
    program.click(160, top(533));  // the third row: lesson 3

    // The options screen lists the box's two notes; "Go" starts the lesson.
    ASSERT_TRUE(waitFor(program, isSingOptions, "options", 30s));
    program.click(760, top(149));

    // The waiting screen frames the drawn card; the singer sings its note
    // from then on (the count-off is not recorded).
    int slot = 0;
    ASSERT_TRUE(waitFor(program, [&](const harness::Image& i) { return (slot = framedSlot(i)) != 0; }, "waiting"));
    const int32_t note = slot == 1 ? kC4 : kG4;
    std::printf("lesson screen after %.1f s\n", seconds());
    const std::string wav = artifact("sung.wav");
    ASSERT_TRUE(harness::writeSineWav(wav, vm::noteFrequencies[static_cast<std::size_t>(note)], 14.0, 0.4));
    harness::MicrophoneFeed singer(wav);

    // The count-off ("Synchronize with beat,imagine note"), then the take
    // ("Sing 1 note"): told apart by the length of the message area's title.
    const auto titleReaches = [](const harness::Image& i, int x, int width) {
        return countTextPixels(i, x, 78, width, 14) > 10;
    };
    ASSERT_TRUE(waitFor(program, [&](const harness::Image& i) { return titleReaches(i, 260, 140); }, "count-off", 25s));
    ASSERT_TRUE(waitFor(
        program, [&](const harness::Image& i) { return titleReaches(i, 195, 45) && !titleReaches(i, 260, 140); },
        "singing", 15s));
    auto judged = waitFor(
        program,
        [](const harness::Image& i) {
            return framePixels(i, kAcceptedFrame) > 60 || framePixels(i, kRejectedFrame) > 60;
        },
        "judged", 15s);
    ASSERT_TRUE(judged);
    EXPECT_GT(framePixels(*judged, kAcceptedFrame), 60) << "the take was rejected";
    singer.stop();
    program.click(664, top(50));  // "Stop": the card lands, then the lesson ends

    const auto overview = waitFor(program, isScoreOverview, "overview", 40s);
    ASSERT_TRUE(overview);
    std::printf("score overview after %.1f s\n", seconds());
    // Points above the previous personal score (0): "You updated your
    // personalHighScore from 0 to 1" and the short "Congratulations!" (its
    // 16 characters end left of x 180, where "Try to beat your score" goes on).
    EXPECT_GT(countTextPixels(*overview, 30, 328, 140, 14), 30);
    EXPECT_EQ(countTextPixels(*overview, 185, 328, 60, 14), 0) << "no points for the take";

    program.pressKey("Return");  // "ChangeLesson" has the focus
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "singing-road-menu-after"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    ASSERT_TRUE(program.waitForExit(20s).has_value()) << program.log();

    // The users file holds the take's statistics of the sung note.
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    const vm::NoteStatistics& sung = vm::users[kAnna - 1].notes[static_cast<std::size_t>(note - vm::kFirstStatisticsNote)];
    EXPECT_GE(sung.presentations, 1);
    EXPECT_GT(sung.hits, 75);
}

}  // namespace
