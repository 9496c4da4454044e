// The triad-quality exercise in the real program, answered by ear: lesson 101
// goes through the note-recognition options into the exercise, the test takes
// the "Spatial" hint, records the virtual speaker while the chord sounds,
// measures its three notes, names the quality they make and clicks it. The
// feedback marks the right answer, the rehear page and the end page follow,
// and the score overview is reached with the points the hint left. Every
// flute sample of the data folder is a sine at its note's pitch, so the notes
// heard name the chord.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
namespace triad_quality_test {

using namespace std::chrono_literals;

namespace {

using harness::top;

double noteFrequency(int32_t note) { return 440.0 * std::pow(2.0, (note - 36) / 12.0); }

// The quality code (2 Major, 3 Minor, 4 Augmented, 5 Diminished) that three
// notes make in any position, 0 for none.
int32_t qualityOfNotes(const std::vector<int32_t>& notes) {
    if (notes.size() != 3) return 0;
    std::set<int32_t> classes;
    for (int32_t n : notes) classes.insert(n % 12);
    static constexpr int32_t kShapes[4][3] = {{0, 4, 7}, {0, 3, 7}, {0, 4, 8}, {0, 3, 6}};
    for (int32_t root : classes) {
        for (int32_t q = 0; q < 4; ++q) {
            std::set<int32_t> shape;
            for (int32_t step : kShapes[q]) shape.insert((root + step) % 12);
            if (shape == classes) return q + 2;
        }
    }
    return 0;
}

// The quality heard most often over half-second stretches: in each, the three
// notes that hold most of the sound, when they hold nearly all of it.
int32_t hearQuality(const std::vector<int16_t>& sound, std::vector<int32_t>* heardNotes) {
    constexpr std::size_t kStretch = 22050;
    std::map<int32_t, int32_t> votes;
    for (std::size_t at = 0; at + kStretch <= sound.size(); at += kStretch / 2) {
        std::vector<std::pair<double, int32_t>> shares;
        for (int32_t note = 3; note <= 51; ++note)
            shares.emplace_back(harness::toneShare(sound.data() + at, kStretch, noteFrequency(note)), note);
        std::sort(shares.rbegin(), shares.rend());
        if (shares[2].first < 0.1 || shares[0].first + shares[1].first + shares[2].first < 0.6) continue;
        std::vector<int32_t> notes{shares[0].second, shares[1].second, shares[2].second};
        std::sort(notes.begin(), notes.end());
        const int32_t quality = qualityOfNotes(notes);
        if (quality == 0) continue;
        if (++votes[quality] == 1 && heardNotes && heardNotes->empty()) *heardNotes = notes;
    }
    int32_t best = 0;
    int32_t bestVotes = 0;
    for (const auto& [quality, count] : votes) {
        if (count > bestVotes) {
            best = quality;
            bestVotes = count;
        }
    }
    return best;
}

TEST(TriadQualityHearing, NotesNameTheirQualityInEveryPosition) {
    EXPECT_EQ(qualityOfNotes({27, 31, 34}), 2);  // C E G
    EXPECT_EQ(qualityOfNotes({31, 34, 39}), 2);  // E G C
    EXPECT_EQ(qualityOfNotes({24, 27, 31}), 3);  // A C E
    EXPECT_EQ(qualityOfNotes({27, 31, 35}), 4);  // C E G#
    EXPECT_EQ(qualityOfNotes({26, 29, 32}), 5);  // B D F
    EXPECT_EQ(qualityOfNotes({27, 29, 31}), 0);
}

class TriadQualityByEar : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        ASSERT_TRUE(harness::writeByEarFolder(home_, {noteFrequency, 6.0, 0.25, 8000, 1.0}, &user_));
    }

    static bool waitForLog(const harness::Program& program, const std::string& line, std::size_t after,
                           std::chrono::milliseconds limit, std::size_t* at = nullptr) {
        return harness::waitUntil(
            [&] {
                const std::size_t found = program.log().find(line, after);
                if (found == std::string::npos) return false;
                if (at) *at = found + line.size();
                return true;
            },
            limit);
    }

    std::vector<int16_t> record(const std::string& name, std::chrono::milliseconds length) {
        return harness::recordSpeaker(harness::artifactFolder() + "/triad-" + name + ".wav", length);
    }

    void screenshot(const harness::Program& program, const std::string& name) {
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/triad-" + name + ".png"));
    }

    harness::TempDataHome home_;
    int32_t user_ = 0;
};

TEST_F(TriadQualityByEar, AnswersTheHeardQualityAndReachesTheScoreOverview) {
    // One question of random quality and position between C3 and A4.
    harness::Program program(home_.path(), {},
                             {VELMAROC_TRIAD_QUALITY_PATH, std::to_string(user_), "Triad\n1.0\n0;0;r;15-34;a;1;n.\n"});
    ASSERT_NE(program.findWindow(), 0u) << program.log();

    std::size_t at = 0;
    ASSERT_TRUE(waitForLog(program, "page 3 ", 0, harness::kScreenWaitLimit, &at)) << program.log();
    screenshot(program, "question");

    // "Spatial" plays the chord again, spread, and caps the points at 16.
    program.click(312, top(264));
    const std::vector<int16_t> sound = record("chord", 3000ms);
    screenshot(program, "question-spatial");
    std::vector<int32_t> notes;
    const int32_t quality = hearQuality(sound, &notes);
    ASSERT_GE(quality, 2) << "no triad heard";
    std::printf("heard notes %d %d %d, quality %d\n", notes[0], notes[1], notes[2], quality);

    const int answerY = 418 - 23 * (quality - 2);  // Major, Minor, Augmented, Diminished from the top
    program.click(827, top(answerY));
    ASSERT_TRUE(waitForLog(program, "page 4 ", at, harness::kScreenWaitLimit, &at)) << program.log();
    ASSERT_TRUE(waitForLog(program, "right chord shown", at, harness::kScreenWaitLimit, &at)) << program.log();
    const auto feedback = program.screenshot();
    ASSERT_TRUE(feedback.has_value());
    feedback->savePng(harness::artifactFolder() + "/triad-feedback.png");
    // The answer given was right: its button is marked green.
    const harness::Rgb mark = feedback->pixel(873, top(answerY));
    EXPECT_GT(mark.g, mark.r + 40) << "no green mark on the answer";
    EXPECT_GT(mark.g, mark.b + 40);

    ASSERT_TRUE(waitForLog(program, "page 5 ", at, harness::kScreenWaitLimit, &at)) << program.log();
    screenshot(program, "rehear");
    ASSERT_TRUE(waitForLog(program, "page 4 counter 245", at, harness::kScreenWaitLimit, &at)) << program.log();
    screenshot(program, "end-page");
    ASSERT_TRUE(waitForLog(program, "score overview: points 16, to do 0", at, harness::kScreenWaitLimit))
        << program.log();

    ASSERT_TRUE(program.closeLikeWindowManager());
    program.waitForExit(60s);
}

}  // namespace

}  // namespace triad_quality_test
