// The song screens over a take sung into the virtual microphone: a test
// program (song_screen/song_screen_player.cpp) runs the fixture song on the
// program's frame timer, capture, analysis and judgement while this test sings
// it into the microphone (a voice-like signal, note 4 sung 70 cents sharp).
// At the pictures' moment the program stops the take; the test then shows
// every composer and the grand-staff singing screen in turn, saves each
// screenshot in the artifact folder and checks what a singer sees: the trace
// over the sung notes at their pitch in the colour of the judgement, the ball
// at the now-line, the panels clear of the moving layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_input/block_analysis.h"
#include "core/program_state.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "media/wav_writer.h"
#include "song/render/song_screen_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_screen_test {

using namespace std::chrono_literals;

namespace {

constexpr int kWindowHeight = 765;
constexpr int kStaffNotesX = 245;

harness::Rgb hitGreen{0, 140, 0};
harness::Rgb tooHighYellow{204, 204, 0};
harness::Rgb trailViolet{102, 0, 255};

// Pixels of the colour in a rectangle placed as the program places things
// (x from the left, yUp from the bottom).
int countColour(const harness::Image& image, const harness::Rgb& colour, int x, int yUp, int width, int height,
                int tolerance = 10) {
    int n = 0;
    for (int y = yUp; y < yUp + height; ++y)
        for (int dx = x; dx < x + width; ++dx) {
            const int row = kWindowHeight - 1 - y;
            if (dx < 0 || row < 0 || dx >= image.width || row >= image.height) continue;
            if (harness::near(image.pixel(dx, row), colour, tolerance)) ++n;
        }
    return n;
}

// The fixture song as the singer sings it, from its first note on, after
// 0.5 s of silence: the same voice the picture tests analyse.
std::string writeSungTake() {
    screen_test::dressFixtureSong();
    constexpr int32_t blocks = 5000 / 46;
    take_test::writeTake(screen_test::detune, blocks);
    std::vector<int16_t> samples(static_cast<std::size_t>(0.5 * 44100), 0);
    const auto* first = vm::recordingBuffer.data() + vm::kTakeStartPosition;
    samples.insert(samples.end(), first, first + static_cast<std::ptrdiff_t>(blocks) * vm::kBlockSamples);
    const std::string path = harness::artifactFolder() + "/song-screen-sung-take.wav";
    EXPECT_TRUE(vm::writeWavFile(path, samples, 1, 44100));
    return path;
}

struct SungNote {
    int index = 0;
    double left = 0;
    double width = 0;
    double traceY = 0;
};

struct Frozen {
    std::vector<SungNote> notes;
    double ballX = 0, ballY = 0, nowX = 0, grandNowX = 0;
    std::string moment;  // the "frozen" line, for the failure messages
};

std::optional<Frozen> readFrozen(const std::string& log) {
    if (log.find("frozen ") == std::string::npos || log.find("\nnow ") == std::string::npos) return std::nullopt;
    Frozen f;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "frozen") {
            f.moment = line;
        } else if (kind == "note") {
            SungNote n;
            words >> n.index >> n.left >> n.width >> n.traceY;
            f.notes.push_back(n);
        } else if (kind == "ball") {
            words >> f.ballX >> f.ballY;
        } else if (kind == "now") {
            words >> f.nowX >> f.grandNowX;
        }
    }
    return f;
}

// The trace of a sung note: a line at its pitch along most of the note,
// shifted right by shift (the grand staff's notes start one pixel further).
void expectTraceOver(const harness::Image& image, const Frozen& frozen, int note, const harness::Rgb& ink,
                     int shift = 0) {
    for (const SungNote& n : frozen.notes) {
        if (n.index != note) continue;
        // The take starts with the singer's first block, so the trace may lead
        // the notes by up to a block (8 px); the probe keeps clear of the ends.
        const int left = static_cast<int>(n.left) + 10 + shift;
        const int width = static_cast<int>(n.width) - 20;
        const int y = static_cast<int>(std::lround(n.traceY));
        SCOPED_TRACE(::testing::Message() << "note " << note << " at x " << left << ".." << left + width << ", y " << y);
        const int painted = countColour(image, ink, left, y - 6, width > 4 ? width : 4, 13, 12);
        EXPECT_GT(painted, width * 3 / 5) << "no pitch trace over the note";
        return;
    }
    std::string shown;
    for (const SungNote& n : frozen.notes) shown += " " + std::to_string(n.index);
    ADD_FAILURE() << "note " << note << " was not sung before the pictures (" << frozen.moment
                  << "; notes shown:" << shown << ")";
}

// Pixels that are not the light grey background.
int inkPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    const int all = width * height;
    return all - countColour(image, {230, 230, 230}, x, yUp, width, height, 12);
}

int movingLayerPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    return countColour(image, hitGreen, x, yUp, width, height, 8) +
           countColour(image, tooHighYellow, x, yUp, width, height, 8) +
           countColour(image, trailViolet, x, yUp, width, height, 8);
}

TEST(SongScreenSung, EveryComposerShowsTheTakeSungIntoTheMicrophone) {
    REQUIRE_HEADLESS();
    const std::string wav = writeSungTake();
    harness::TempDataHome home;
    harness::Program program(home.path(), {},
                             {VELMAROC_SONG_SCREEN_PLAYER_PATH, VELMAROC_DATAKIT_FOLDER});
    ASSERT_NE(program.findWindow("velmaroc song screen"), 0UL) << program.log();
    ASSERT_TRUE(harness::waitForOutput(program, "listening"));
    harness::MicrophoneFeed feed(wav);
    std::optional<Frozen> frozen;
    ASSERT_TRUE(
        harness::waitUntil([&] { return (frozen = readFrozen(program.log())).has_value(); }, harness::kScreenWaitLimit))
        << program.log();
    feed.stop();
    ASSERT_GE(frozen->notes.size(), 6U) << program.log();

    // Shows one screen and takes its picture.
    auto show = [&](char key, const std::string& name) -> harness::Image {
        const std::string answer = std::string("shown ") + key;
        const std::size_t before = key == '1' ? 0 : program.log().size();
        if (key != '1') program.typeText(std::string(1, key));
        EXPECT_TRUE(harness::waitUntil([&] { return program.log().find(answer, before) != std::string::npos; },
                                       harness::kScreenWaitLimit))
            << "screen " << key << " not shown";
        std::optional<harness::Image> shot = program.screenshot();
        if (!shot) {
            ADD_FAILURE() << "no screenshot of " << name;
            return {};
        }
        shot->savePng(harness::artifactFolder() + "/" + name);
        return *shot;
    };

    {
        SCOPED_TRACE("singing screen");
        const harness::Image image = show('1', "song-screen-sung-singing.png");
        for (int k : {0, 5, 6}) expectTraceOver(image, *frozen, k, hitGreen);
        expectTraceOver(image, *frozen, 4, tooHighYellow);
        EXPECT_EQ(movingLayerPixels(image, 5, 600, kStaffNotesX - 5, 160), 0) << "trace or trail in the panel";
    }
    {
        SCOPED_TRACE("replay screen");
        const harness::Image image = show('2', "song-screen-sung-replay.png");
        for (int k : {0, 5, 6}) expectTraceOver(image, *frozen, k, hitGreen);
        const int bx = static_cast<int>(std::lround(frozen->ballX));
        const int by = static_cast<int>(std::lround(frozen->ballY));
        EXPECT_GT(countColour(image, trailViolet, bx - 4, by - 4, 8, 8, 12), 0) << "ball at " << bx << "," << by;
        EXPECT_NEAR(frozen->ballX - 3, frozen->nowX, 2.0) << "the ball at the present moment";
        EXPECT_EQ(movingLayerPixels(image, 5, 667, kStaffNotesX - 20, 80), 0) << "trace or trail in the score panel";
    }
    {
        SCOPED_TRACE("overlay");
        const harness::Image image = show('3', "song-screen-sung-overlay.png");
        expectTraceOver(image, *frozen, 0, hitGreen);
        expectTraceOver(image, *frozen, 4, tooHighYellow);
    }
    for (const auto& [key, name] : {std::pair{'4', "song-screen-sung-playback.png"},
                                    std::pair{'5', "song-screen-sung-replay-playback.png"},
                                    std::pair{'6', "song-screen-sung-plain.png"},
                                    std::pair{'7', "song-screen-sung-note-layers.png"}}) {
        SCOPED_TRACE(name);
        const harness::Image image = show(key, name);
        // These screens show no trace: nothing of it left of the current note.
        EXPECT_EQ(movingLayerPixels(image, kStaffNotesX, 300, static_cast<int>(frozen->notes.back().left) - 5 - kStaffNotesX,
                                    270),
                  0);
        EXPECT_GT(inkPixels(image, kStaffNotesX, 380, 600, 200), 2000) << "the notes";
    }
    {
        SCOPED_TRACE("grand-staff singing screen");
        const harness::Image image = show('8', "song-screen-sung-grand-staff.png");
        for (int k : {0, 5, 6}) expectTraceOver(image, *frozen, k, hitGreen, 1);
        expectTraceOver(image, *frozen, 4, tooHighYellow, 1);
        // The now-line over the staff, from y 290 to 610.
        const int nx = static_cast<int>(std::lround(frozen->grandNowX));
        int lineRows = 0;
        for (int x = nx - 2; x <= nx + 2; ++x) {
            int rows = 0;
            for (int y = 575; y < 605; ++y) {
                const harness::Rgb p = image.pixel(x, kWindowHeight - 1 - y);
                if (p.b > p.g + 40) ++rows;
            }
            lineRows = std::max(lineRows, rows);
        }
        EXPECT_GT(lineRows, 20) << "now-line at " << nx;
    }
    program.closeLikeWindowManager();
}

}  // namespace

}  // namespace song_screen_test
