// The pitch identification in the real program, answered by ear: the test
// goes through the options screen's Go with a few notes switched on, records
// the virtual speaker while a question is on the screen, measures the pitch of
// the note it hears (always one of those notes), and clicks that note's key;
// once it clicks a wrong key on purpose, once it lets the time run out, then
// it quits. What the users file holds afterwards (the counts of the notes, the
// day's hits and misses) must follow from what it heard. With the rehear
// buttons on, the pause after an answer replays either note and holds until
// Continue. Every flute sample of the data folder is a sine at its note's
// pitch, so what is heard names the note.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "exercises/recognition/pitch_identification.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "platform/paths.h"
#include "support/data_folder.h"
#include "support/sound_files.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace pitch_identification_test {

using namespace std::chrono_literals;
namespace pi = vm::pitch_identification;

namespace {

using harness::top;

double noteFrequency(int32_t note) { return 440.0 * std::pow(2.0, (note - 36) / 12.0); }

// Key faces: the key's 36 x 80 pixels in the lower left of a clear 128 x 128
// picture; white keys light, black keys dark, the lit faces yellow.
vm::ArchivePicture keyFace(int32_t note, bool lit) {
    static constexpr bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
    const bool black = kBlack[(note - 3) % 12];
    vm::ArchivePicture p{128, 128, std::vector<uint8_t>(128 * 128 * 4, 0)};
    for (int y = 48; y < 128; ++y) {
        for (int x = 0; x < 36; ++x) {
            uint8_t* px = &p.rgba[static_cast<std::size_t>((y * 128 + x) * 4)];
            const bool edge = x < 2 || x > 33 || y < 50 || y > 125;
            const uint8_t v = edge ? 60 : black ? 40 : 250;
            px[0] = lit ? 250 : v;
            px[1] = lit ? 220 : v;
            px[2] = lit ? 40 : v;
            px[3] = 255;
        }
    }
    return p;
}

// The rehear pause: its three buttons below the keyboard, drawn in the
// toolkit's button colours rather than the screen's grey.
bool rehearShown(const harness::Program& program) {
    const auto shot = program.screenshot();
    if (!shot) return false;
    int buttons = 0;
    for (int x : {682, 812, 855}) {
        const harness::Rgb p = shot->pixel(x, top(x == 855 ? 62 : 146));
        if (std::abs(p.r - 229) + std::abs(p.g - 229) + std::abs(p.b - 229) > 30) ++buttons;
    }
    return buttons == 3;
}

class PitchIdentificationByEar : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        ASSERT_TRUE(harness::writeByEarFolder(home_, {noteFrequency, 3.0, 0.4, 12000, 2.0}, &user_));
        const std::string folder = home_.dataFolder();
        const std::string sineDown = vm::soundFileName(vm::kSineDownSound);
        if (sineDown.ends_with(".wav")) ASSERT_TRUE(harness::writeSineWav(folder + sineDown, kSineDownHz, 2.0, 0.4));
        else ASSERT_TRUE(harness::writeBytes(folder + sineDown, harness::oggTone(kSineDownHz, 2.0, 12000)));
        std::vector<vm::ArchivePicture> pictures;
        for (bool lit : {false, true})
            for (int32_t note = 3; note <= 51; ++note) pictures.push_back(keyFace(note, lit));
        for (int i = 0; i < 10; ++i) pictures.push_back({128, 128, std::vector<uint8_t>(128 * 128 * 4, 200)});
        pictures.push_back({512, 512, std::vector<uint8_t>(512 * 512 * 4, 200)});
        ASSERT_TRUE(vm::writeTextureArchive(folder + "images.prod/Images36", pictures));

        vm::NoteSelectionRecord selection;
        ASSERT_GE(vm::readNoteSelectionRecord(user_, kCategory, selection), 0);
        selection.excluded.fill(1);  // only the notes switched on may be asked
        for (int32_t note : kSwitchedOn) selection.excluded[static_cast<std::size_t>(note - 3)] = 0;
        selection.counts.fill(0);
        ASSERT_TRUE(vm::writeNoteSelectionRecord(user_, kCategory, selection));
    }

    // Records the speaker for a while; empty when nothing was recorded.
    std::vector<int16_t> record(const std::string& name, std::chrono::milliseconds length) {
        return harness::recordSpeaker(harness::artifactFolder() + "/pitchid-" + name + ".wav", length);
    }
    // The best share at one frequency over quarter-second stretches: a
    // recorder that starts late or drops samples on a busy machine spoils
    // some stretches, not all.
    static double bestShare(const std::vector<int16_t>& x, double frequency) {
        constexpr std::size_t kStretch = 11025;
        double best = 0;
        for (std::size_t at = 0; at + kStretch <= x.size(); at += kStretch / 2)
            best = std::max(best, harness::toneShare(x.data() + at, kStretch, frequency));
        return best;
    }
    // The key whose pitch holds most of the question's sound, 0 for none.
    int32_t hearQuestion(const std::string& name) {
        const std::vector<int16_t> sound = record(name, 2000ms);
        int32_t best = 0;
        double bestValue = 0.5;
        for (int32_t note = 3; note <= 51; ++note) {
            const double share = bestShare(sound, noteFrequency(note));
            if (share > bestValue) {
                best = note;
                bestValue = share;
            }
        }
        return best;
    }

    // The options screen: its green Go button; rehear switched off first when asked.
    void goFromOptions(harness::Program& program, bool rehear) {
        ASSERT_TRUE(harness::waitForScreen(
            program,
            [](const harness::Image& i) {
                const harness::Rgb go = i.pixel(780, top(149));
                return go.g > go.r + 20 && go.g > go.b + 20;
            },
            "pitchid-options"));
        if (!rehear) program.click(582, top(711));
        program.click(761, top(149));
    }

    // Waits until a question shows (or none does); the limit only bounds a failure.
    static ::testing::AssertionResult waitForQuestion(const harness::Program& program, bool question) {
        if (harness::waitUntil([&] { return harness::questionShown(program) == question; }, harness::kScreenWaitLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << (question ? "no question shown" : "the question still shown")
                                             << " after " << harness::kScreenWaitLimit.count() / 1000 << " s";
    }

    void clickKey(const harness::Program& program, int32_t button) {
        const pi::ButtonPlace p = pi::noteButtonPlace(button);
        program.click((p.xLeft + p.xRight) / 2, top((p.yBottom + p.yTop) / 2));
    }

    // The place (x, y up) from a key's lower left corner.
    static std::pair<int, int> keyCorner(int32_t note, int dx, int dy) {
        const pi::ButtonPlace p = pi::noteButtonPlace(note);
        return {p.xLeft + dx, p.yBottom + dy};
    }
    static bool isCountGreen(const harness::Rgb& p) { return p.g > p.r + 60 && p.g > p.b + 60; }
    static bool isCountRed(const harness::Rgb& p) { return p.r > p.g + 80 && p.r > p.b + 80; }
    // Pixels of a kind in the box of width x height whose lower left corner is at.
    static int countPixels(const harness::Image& shot, std::pair<int, int> at, int width, int height,
                           bool (*kind)(const harness::Rgb&)) {
        int n = 0;
        for (int y = at.second; y < at.second + height; ++y)
            for (int x = at.first; x < at.first + width; ++x) n += kind(shot.pixel(x, top(y)));
        return n;
    }

    void screenshot(const harness::Program& program, const std::string& name) {
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/pitchid-" + name + ".png"));
    }

    static constexpr double kSineDownHz = 196.0;
    // The frames from the question's end to feedback frame 155, where the
    // correct key is framed: 2 s of the frame timer.
    static constexpr long kFramesToFeedbackFrame155 = 44;
    static constexpr int32_t kLesson = 69;
    static constexpr int32_t kCategory = kLesson - 2;
    // C3, G3, E4, A4 and D5: far enough apart to be told by ear at once.
    static constexpr std::array<int32_t, 5> kSwitchedOn{15, 22, 31, 36, 41};
    static bool switchedOn(int32_t note) { return std::find(kSwitchedOn.begin(), kSwitchedOn.end(), note) != kSwitchedOn.end(); }
    harness::TempDataHome home_;
    int32_t user_ = 0;
};

TEST_F(PitchIdentificationByEar, AnswersHeardNotesAndTheUsersFileCountsThem) {
    // C3 is learned (7 right answers in a row), G3 on its way (3).
    vm::NoteSelectionRecord selection;
    ASSERT_GE(vm::readNoteSelectionRecord(user_, kCategory, selection), 0);
    selection.counts[15 - 3] = 7;
    selection.counts[22 - 3] = 3;
    ASSERT_TRUE(vm::writeNoteSelectionRecord(user_, kCategory, selection));
    harness::Program program(home_.path(), {},
                             {VELMAROC_PITCH_IDENTIFICATION_PATH, std::to_string(kLesson), std::to_string(user_)});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    goFromOptions(program, false);

    std::map<int32_t, int32_t> expected{{15, 7}, {22, 3}};  // note -> count
    int hits = 0;
    int misses = 0;
    auto right = [&](int32_t note) { expected[note] = std::min(expected[note] + 1, 7); };

    // Three questions answered by ear; the third on purpose with the key above.
    for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(waitForQuestion(program, true)) << program.log();
        if (q == 1) screenshot(program, "question");
        const int32_t heard = hearQuestion("question" + std::to_string(q));
        ASSERT_GE(heard, 3) << "no note heard";
        ASSERT_TRUE(switchedOn(heard)) << pi::noteName(heard) << " was asked but is switched off";
        if (q < 3) {
            clickKey(program, heard);
            right(heard);
            ++hits;
        } else {
            const int32_t wrong = heard < 51 ? heard + 1 : heard - 1;
            clickKey(program, wrong);
            expected[heard] = 0;
            expected[wrong] = 0;
            ++misses;
        }
        if (q == 1 || q == 3) {
            // Right or wrong, an answer is greeted by the ding-dong.
            EXPECT_GT(bestShare(record("answer" + std::to_string(q), 1500ms), harness::kDingDongHz), 0.5);
        }
        ASSERT_TRUE(waitForQuestion(program, false));
        if (q == 1 || q == 3) {
            ASSERT_TRUE(program.waitForFrames(kFramesToFeedbackFrame155));  // the correct key framed
            screenshot(program, q == 1 ? "feedback-right" : "feedback-wrong");
        }
        if (q == 1) {
            // Each count stands in the upper right of its own key: C3's 7 in
            // large green figures, G3's 3 or 4 (its answer may have been right) in red.
            const auto shot = program.screenshot();
            ASSERT_TRUE(shot);
            EXPECT_GT(countPixels(*shot, keyCorner(15, 17, 59), 16, 20, isCountGreen), 10) << "C3's 7";
            EXPECT_GT(countPixels(*shot, keyCorner(22, 19, 69), 10, 12, isCountRed), 4) << "G3's count";
        }
    }

    // The fourth is left alone: it times out after 5 s, which the program
    // counts in its frames (108 of 46 ms): on a busy machine they come late.
    // The wait is counted from the last look that did not see the question
    // yet, so that a slow look makes it seem longer, never shorter, than it
    // was.
    long asked = program.framesDrawn();
    bool shown = false;
    for (const auto limit = std::chrono::steady_clock::now() + harness::kScreenWaitLimit;
         !shown && std::chrono::steady_clock::now() < limit;) {
        const long look = program.framesDrawn();
        shown = harness::questionShown(program);
        if (!shown) {
            asked = look;
            std::this_thread::sleep_for(30ms);
        }
    }
    ASSERT_TRUE(shown);
    const int32_t unanswered = hearQuestion("question4");
    ASSERT_TRUE(switchedOn(unanswered)) << pi::noteName(unanswered);
    ASSERT_TRUE(waitForQuestion(program, false));
    EXPECT_GT(program.framesDrawn() - asked, 97) << "frames from the question to its time-out (4.5 s)";
    EXPECT_GT(bestShare(record("timeout", 1500ms), kSineDownHz), 0.5);  // "SinusDown"
    expected[unanswered] = 0;
    ++misses;
    ASSERT_TRUE(program.waitForFrames(kFramesToFeedbackFrame155));
    screenshot(program, "feedback-timeout");

    // Quit during the fifth question: the statistics, then the score overview
    // (its comparison lines at y 350 and 330), and Return (the focus is on
    // ChangeLesson) leads to the lesson menu.
    ASSERT_TRUE(waitForQuestion(program, true));
    program.click(834, top(37));
    ASSERT_TRUE(harness::waitForScreen(program, harness::isScoreOverviewScreen, "pitchid-score-overview"));
    program.pressKey("Return");
    EXPECT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return harness::countDarkPixels(i, 20, 700, 200, 12) > 30; },
        "pitchid-after-quit"))
        << "the lesson menu's header";
    ASSERT_TRUE(program.closeLikeWindowManager());
    program.waitForExit(60s);

    vm::readUsersFile();
    vm::NoteSelectionRecord stored;
    vm::readNoteSelectionRecord(user_, kCategory, stored);
    for (int32_t note = 3; note <= 51; ++note) {
        const auto it = expected.find(note);
        EXPECT_EQ(stored.counts[static_cast<std::size_t>(note - 3)], it == expected.end() ? 0 : it->second)
            << pi::noteName(note);
    }
    for (int32_t c : stored.trainingCounts) EXPECT_EQ(c, 0);
    // The day's entry of the timeline holds the series' hits and misses.
    const vm::UserRecord* record = vm::userRecordOf(user_);
    ASSERT_NE(record, nullptr);
    bool found = false;
    for (const vm::TimelineDay& day : record->timeline) {
        if (day.noteHits[0] == 0 && day.noteMisses[0] == 0) continue;
        found = true;
        EXPECT_EQ(day.noteHits[0], hits);
        EXPECT_EQ(day.noteMisses[0], misses);
    }
    EXPECT_TRUE(found) << "no timeline entry";
}

TEST_F(PitchIdentificationByEar, RehearButtonsReplayEitherNoteAndHoldThePauseUntilContinue) {
    harness::Program program(home_.path(), {},
                             {VELMAROC_PITCH_IDENTIFICATION_PATH, std::to_string(kLesson), std::to_string(user_)});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    goFromOptions(program, true);

    ASSERT_TRUE(waitForQuestion(program, true)) << program.log();
    const int32_t heard = hearQuestion("rehear-question");
    ASSERT_TRUE(switchedOn(heard)) << pi::noteName(heard);
    const int32_t answered = heard + 5;  // wrong on purpose, a fourth higher
    clickKey(program, answered);

    // The feedback, then the pause with its buttons.
    ASSERT_TRUE(harness::waitUntil([&] { return rehearShown(program); }, harness::kScreenWaitLimit)) << program.log();
    const long pauseBegan = program.framesDrawn();

    program.click(812, top(146));  // Correct Answer
    EXPECT_GT(bestShare(record("rehear-correct", 1500ms), noteFrequency(heard)), 0.5);
    screenshot(program, "rehear-held");
    program.click(682, top(146));  // Your Answer
    EXPECT_GT(bestShare(record("rehear-yours", 1500ms), noteFrequency(answered)), 0.5);

    // Left alone the pause would end after 100 frames (4.6 s); a rehear holds it.
    ASSERT_TRUE(program.waitForFrames(std::max(0L, 130 - (program.framesDrawn() - pauseBegan))));
    EXPECT_TRUE(rehearShown(program)) << "the pause did not hold";
    EXPECT_FALSE(harness::questionShown(program));
    const long continued = program.framesDrawn();
    program.click(855, top(62));  // Continue: the next question at once
    ASSERT_TRUE(waitForQuestion(program, true));
    EXPECT_LE(program.framesDrawn() - continued, 65) << "frames from Continue to the next question";
    screenshot(program, "rehear-next-question");
    ASSERT_TRUE(program.closeLikeWindowManager());
    program.waitForExit(60s);
}

}  // namespace

}  // namespace pitch_identification_test
