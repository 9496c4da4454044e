// The singing lesson in the real program on the generated data folder, as a
// singer meets it: Anna signs in, opens lesson 3 from the lesson menu (its
// introduction skipped), keeps the two notes of her learning box on the
// options screen and presses "Go". Each exercise draws a card; the test reads
// which one from the card's yellow frame and sings into the virtual
// microphone (a sine, from the waiting screen through the count-off and the
// take). Sung at the card's pitch the take is accepted and the card flies up
// a compartment; a silent take sends the card back to the first compartment;
// a take sung 500 cents flat, just outside the lesson's band of 480 cents
// either side (a semitone flat is inside it), is rejected. In the fourth take the microphone is
// unplugged: that take is not judged (the microphone did not hear it), the
// lesson goes on without freezing, and once capture has heard nothing for ten
// seconds its alert says so; "Stop" then ends the lesson. The score overview
// shows the box's points; Return leads back to the lesson menu; the users
// file holds the box as the takes left it and the sung note's statistics.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "default_folder.h"
#include "core/vocabulary.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "singing_screen.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace singing_lesson_road_test {

using namespace std::chrono_literals;

namespace {

using harness::top;
using namespace singing_screen;

constexpr int32_t kAnna = 2;
constexpr int32_t kLesson = 3;
constexpr int32_t kC4 = 27;
constexpr int32_t kG4 = 34;
constexpr int32_t kEmpty = 74;

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/singing-road-" + name; }

// The box as the takes should leave it: a card taken from its slot closes the
// gap behind it and lands in the last slot of its new compartment.
void moveCard(vm::LearningBoxGrid& box, const Slot& from, int32_t to) {
    auto& source = box[static_cast<std::size_t>(from.compartment)];
    const int32_t note = source[static_cast<std::size_t>(from.slot)];
    for (std::size_t s = static_cast<std::size_t>(from.slot); s + 1 < source.size(); ++s) source[s] = source[s + 1];
    source.back() = kEmpty;
    auto& target = box[static_cast<std::size_t>(to)];
    for (std::size_t s = 1; s < target.size(); ++s)
        if (target[s] == kEmpty) {
            target[s] = note;
            return;
        }
}

class DataKitSingingLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        ASSERT_EQ(default_folder::installWithAnna(home), kAnna);
        // C4 is new; G4 was learnt once already, so a poor take has
        // somewhere to send it back from.
        for (auto& compartment : box) compartment.fill(kEmpty);
        box[0][1] = kC4;
        box[1][1] = kG4;
        ASSERT_TRUE(vm::saveLearningBox(kAnna, kLesson - 3, 0, box));
        vm::setSkipIntro(kLesson, kAnna, 1);
    }

    harness::TempDataHome home;
    vm::LearningBoxGrid box{};
};

enum class Sung { inTune, silence, flat, unplugged };

TEST_F(DataKitSingingLessonRoad, TakesAreJudgedByEarTheBoxFollowsAndAnUnpluggedMicrophoneEndsNoLesson) {
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, harness::isUserSelection, "singing-road-users"));
    program.click(260, top(555));  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "singing-road-menu"));
    program.click(515, top(312));  // "Show Options"
    program.click(160, top(533));  // the third row: lesson 3

    // The options screen lists the box's two notes; "Go" starts the lesson.
    ASSERT_TRUE(harness::waitForScreen(program, isSingOptions, "singing-road-options"));
    program.click(760, top(149));

    int32_t inTuneNote = 0;
    std::optional<Slot> unpluggedCard;
    for (const Sung sung : {Sung::inTune, Sung::silence, Sung::flat, Sung::unplugged}) {
        const std::string take = sung == Sung::inTune         ? "in-tune"
                                 : sung == Sung::silence      ? "silent"
                                 : sung == Sung::flat ? "flat"
                                                              : "unplugged";
        SCOPED_TRACE(take + " take");
        // The waiting screen frames the drawn card (once the card before has
        // landed); the singer sings its note from then on (the count-off is
        // not recorded).
        std::optional<Slot> card;
        ASSERT_TRUE(harness::waitForScreen(
            program, [&](const harness::Image& i) { return (card = framedCard(i)).has_value(); },
            "singing-road-waiting-" + take));
        const int32_t note = box[static_cast<std::size_t>(card->compartment)][static_cast<std::size_t>(card->slot)];
        ASSERT_NE(note, kEmpty) << "a card framed where the box has none: " << card->compartment << "/" << card->slot;
        std::printf("%s take: card %d (compartment %d) after %.1f s\n", take.c_str(), note, card->compartment,
                    seconds());
        std::optional<harness::MicrophoneFeed> singer;
        if (sung == Sung::inTune || sung == Sung::flat || sung == Sung::unplugged) {
            const double pitch = vm::noteFrequencies[static_cast<std::size_t>(note)] *
                                 (sung == Sung::flat ? std::pow(2.0, -500.0 / 1200.0) : 1.0);
            const std::string wav = artifact(take + ".wav");
            ASSERT_TRUE(harness::writeSineWav(wav, pitch, 14.0, 0.4));
            singer.emplace(wav);
        }
        if (sung == Sung::inTune) inTuneNote = note;

        // The count-off ("Synchronize with beat,imagine note"), then the
        // take ("Sing 1 note").
        ASSERT_TRUE(harness::waitForScreen(program, isCountOff, "singing-road-count-off-" + take));
        const char* mic = std::getenv("HEADLESS_MIC_SINK");
        if (sung == Sung::unplugged) {
            // The microphone goes during the count-off, while the singer sings
            // on: had the take heard the note, it would be judged a hit. (Gone
            // only once the take is seen, a busy machine's late screenshot
            // could come after the whole take.)
            ASSERT_EQ(std::system(("pactl suspend-sink " + std::string(mic ? mic : "mic") + " 1").c_str()), 0);
        }
        ASSERT_TRUE(harness::waitForScreen(program, isTake, "singing-road-singing-" + take));

        if (sung == Sung::unplugged) {
            unpluggedCard = card;
            // The take runs on without sound and is not judged; the next
            // card's take too hears nothing, and after ten seconds of capture
            // without a sound the alert says so.
            const auto alert = harness::shownScreen(
                program, [](const harness::Image& i) { return showsAlert(i); }, "singing-road-unplugged-alert");
            std::system(("pactl suspend-sink " + std::string(mic ? mic : "mic") + " 0").c_str());
            ASSERT_TRUE(alert);
            // Still running: the take goes on, and the buttons still answer.
            program.pressKey("Return");  // dismisses the alert
            ASSERT_TRUE(harness::waitForScreen(
                program, [](const harness::Image& i) { return !showsAlert(i); }, "singing-road-alert-dismissed"));
            program.click(664, top(50));  // "Stop" in the middle of the take
            break;
        }

        const auto shot = harness::shownScreen(program, judged, "singing-road-judged-" + take);
        ASSERT_TRUE(shot);
        singer.reset();
        if (sung == Sung::inTune) {
            // "Exercises To Do" and "Total Points" stand whole in their panels,
            // whose teal top edges lie inside the window.
            int topEdge = 0;
            for (int x = 840; x < 1110; ++x) {
                const harness::Rgb p = shot->pixel(x, top(763));
                topEdge += p.g > p.r + 30 && p.b > p.r + 30;
            }
            EXPECT_GT(topEdge, 200) << "the panels' top edges";
        }
        const bool wasAccepted = accepted(*shot);
        EXPECT_EQ(wasAccepted, sung == Sung::inTune);
        moveCard(box, *card, wasAccepted ? std::min(card->compartment + 1, 4) : 0);
    }

    const auto overview = harness::shownScreen(program, isScoreOverview, "singing-road-overview");
    ASSERT_TRUE(overview);
    std::printf("score overview after %.1f s\n", seconds());

    program.pressKey("Return");  // "ChangeLesson" has the focus
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "singing-road-menu-after"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    ASSERT_TRUE(program.waitForExit(60s).has_value()) << program.log();
    std::printf("ended after %.1f s\n", seconds());

    // The users file holds the box as the takes left it and the in-tune
    // take's statistics of its note.
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    vm::LearningBoxGrid stored{};
    vm::loadLearningBox(kAnna, kLesson - 3, 0, stored);
    // No take after the microphone went was judged: the box is as the first
    // three takes left it.
    ASSERT_TRUE(unpluggedCard.has_value());
    for (std::size_t c = 0; c < box.size(); ++c)
        for (std::size_t s = 1; s < box[c].size(); ++s)
            EXPECT_EQ(stored[c][s], box[c][s]) << "compartment " << c << " slot " << s;

    // The overview compares the box's points with the previous personal
    // score (0). Cards above compartment 0 give points: "You updated your
    // personalHighScore from 0 to ..." and the short "Congratulations!" (its
    // 16 characters end left of x 180). Which cards the lesson draws is
    // random, and with every card back in compartment 0 the lesson ends with
    // "Try to beat your score", which goes on beyond x 180.
    bool points = false;
    for (std::size_t c = 1; c < box.size(); ++c)
        for (std::size_t s = 1; s < box[c].size(); ++s) points = points || box[c][s] != kEmpty;
    EXPECT_GT(countTextPixels(*overview, 30, 328, 140, 14), 30);
    if (points) EXPECT_EQ(countTextPixels(*overview, 185, 328, 60, 14), 0) << "Congratulations! for the box's points";
    else EXPECT_GT(countTextPixels(*overview, 185, 328, 60, 14), 30) << "no points: try to beat your score";
    ASSERT_NE(inTuneNote, 0);
    const vm::NoteStatistics& sung =
        vm::users[kAnna - 1].notes[static_cast<std::size_t>(inTuneNote - vm::kFirstStatisticsNote)];
    EXPECT_GE(sung.presentations, 1);
    EXPECT_GT(sung.hits, 75);
}

}  // namespace

}  // namespace singing_lesson_road_test
