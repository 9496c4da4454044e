// Lesson 1 in the real program on a fresh copy of the generated data folder,
// one road through it (one start of the program keeps the suite short): a
// new user starts the lesson from the lesson menu, the preparation loads
// with its progress bar, the teacher walks in and speaks; silence on the
// humming page gives up at frame 960; a steady tone hummed into the virtual
// microphone is recognised at the first check and named (the speaker is
// recorded and the spoken name is told apart from the other eleven by its
// sound); the low/high question is answered by ear; paging through every
// topic ends the lesson with the instructions lesson stored as the next one;
// the lesson loads afresh on the next start, and Quit returns to the menu in
// silence. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lessons/spoken_lengths.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace absolute_pitch_lesson_test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isWhite;
using harness::top;

constexpr double kFrameSeconds = 2048.0 / 44100.0;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Colours drawn over the lesson's pictures blend a little.
bool nearBlend(const harness::Rgb& p, const harness::Rgb& c, int tolerance = 6) { return harness::near(p, c, tolerance); }
bool background(const harness::Image& i, int x, int yUp) { return nearBlend(i.pixel(x, top(yUp)), {230, 230, 230}, 3); }

// Pixels that are not the window's grey in a box (y up).
int drawnPixels(const harness::Image& i, int x, int yUp, int w, int h) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += background(i, xx, yy) ? 0 : 1;
    return n;
}

// ---- What is on the screen ----

// The lesson's loading screen: the white panel and the progress bar.
bool isPreparation(const harness::Image& i) {
    return isWhite(i, 500, 400) && (nearBlend(i.pixel(860, top(110)), {128, 0, 77}) || nearBlend(i.pixel(860, top(110)), {255, 0, 77}));
}
// The navigation legend of every lesson page ("Navigation:" in green).
bool hasLessonLegend(const harness::Image& i) { return drawnPixels(i, 620, 74, 90, 14) > 20; }
// Blue text (balloons, instructions).
int bluePixels(const harness::Image& i, int x, int yUp, int w, int h) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const harness::Rgb p = i.pixel(xx, top(yy));
            n += p.b > 180 && p.r < 80 && p.g < 80 ? 1 : 0;
        }
    return n;
}
// The humming and question pages frame their instruction in blue up to x 1060.
bool isTestPage(const harness::Image& i) {
    if (!hasLessonLegend(i)) return false;
    for (int x = 1058; x <= 1062; ++x)
        if (nearBlend(i.pixel(x, top(640)), {0, 0, 204}, 10) && nearBlend(i.pixel(x, top(630)), {0, 0, 204}, 10)) return true;
    return false;
}
// A narrated page: its heading at x 20, no loading panel, no instruction box.
bool isNarratedPage(const harness::Image& i) {
    return hasLessonLegend(i) && !isWhite(i, 500, 400) && !isTestPage(i) &&
           harness::countDarkPixels(i, 20, 698, 70, 14) > 20;
}
// The microphone picture at the top left of a humming page.
bool isHummingPage(const harness::Image& i) { return isTestPage(i) && drawnPixels(i, 15, 610, 75, 110) > 500; }
bool isQuestionPage(const harness::Image& i) { return isTestPage(i) && !isHummingPage(i); }
// The Welcome page once the teacher stands and greets: "Hi," in its balloon.
bool teacherGreets(const harness::Image& i) {
    return isNarratedPage(i) && drawnPixels(i, 130, 400, 180, 200) > 2000 && isWhite(i, 220, 570);
}

void save(const harness::Image& image, const std::string& name) {
    image.savePng(harness::artifactFolder() + "/lesson1-" + name + ".png");
}

void nextPage(const harness::Program& program) { harness::clickAt(program, 995, 59); }
void quit(const harness::Program& program) { harness::clickAt(program, 834, 37); }

// ---- Telling recorded clips apart ----

using Signal = std::vector<double>;

// Four samples to one (44.1 kHz to 11.025 kHz): enough for speech.
Signal decimated(const std::vector<int16_t>& samples, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    Signal out;
    const std::size_t end = std::min(samples.size(), count == SIZE_MAX ? samples.size() : from + count);
    for (std::size_t i = from; i + 4 <= end; i += 4)
        out.push_back((samples[i] + samples[i + 1] + samples[i + 2] + samples[i + 3]) / 4.0);
    return out;
}

void fft(std::vector<std::complex<double>>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    if (inverse)
        for (auto& x : a) x /= static_cast<double>(n);
}

struct Match {
    double correlation = 0;  // normalised, 1 for the clip itself
    std::size_t at = 0;      // where it starts in the signal (11.025 kHz samples)
};

// The best place of a clip in a recording, by normalised cross-correlation.
Match findClip(const Signal& recording, const Signal& clip) {
    std::size_t n = 1;
    while (n < recording.size() + clip.size()) n <<= 1;
    std::vector<std::complex<double>> a(n), b(n);
    std::copy(recording.begin(), recording.end(), a.begin());
    for (std::size_t i = 0; i < clip.size(); ++i) b[i] = clip[clip.size() - 1 - i];
    fft(a, false);
    fft(b, false);
    for (std::size_t i = 0; i < n; ++i) a[i] *= b[i];
    fft(a, true);
    double clipEnergy = 0;
    for (double x : clip) clipEnergy += x * x;
    std::vector<double> prefix(recording.size() + 1, 0.0);
    for (std::size_t i = 0; i < recording.size(); ++i) prefix[i + 1] = prefix[i] + recording[i] * recording[i];
    Match best;
    for (std::size_t lag = 0; lag + clip.size() <= recording.size(); ++lag) {
        const double windowEnergy = prefix[lag + clip.size()] - prefix[lag];
        if (windowEnergy < clipEnergy * 0.05) continue;  // quiet stretches say nothing
        const double c = a[lag + clip.size() - 1].real() / std::sqrt(clipEnergy * windowEnergy);
        if (c > best.correlation) best = {c, lag};
    }
    return best;
}

// A clip as the speaker plays it: brought from its own rate (the teacher's
// voice speaks below 44,100 Hz) to the device's 44,100 Hz, then decimated as
// the recording is.
Signal clipSignal(const std::string& dataFolder, const std::string& file) {
    int rate = 0;
    const auto samples = harness::readWavSamples(dataFolder + "Sounds/" + file, &rate);
    if (!samples || samples->empty() || rate <= 0) return {};
    const double step = static_cast<double>(rate) / 44100.0;
    std::vector<int16_t> played(static_cast<std::size_t>(static_cast<double>(samples->size() - 1) / step) + 1);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const double at = static_cast<double>(i) * step;
        const auto k = std::min(static_cast<std::size_t>(at), samples->size() - 1);
        const double here = (*samples)[k];
        const double next = k + 1 < samples->size() ? (*samples)[k + 1] : here;
        played[i] = static_cast<int16_t>(std::lround(here + (at - static_cast<double>(k)) * (next - here)));
    }
    return decimated(played);
}

// ---- The fixture: a fresh data folder and a new user ----

class AbsolutePitchLesson : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    // Installs, adds Anna, signs her in and waits for the lesson menu.
    void signInNewUser(harness::Program& program) {
        ASSERT_TRUE(harness::installAndSignIn(program, "lesson1", "Anna", 90s));
    }

    // Lesson 1 from the menu: its overview, Start, then the preparation.
    std::optional<harness::Image> startLessonOne(harness::Program& program) {
        harness::clickAt(program, 160, 577);
        if (!harness::shownScreen(program, isLessonOverview, "lesson1-overview")) return std::nullopt;
        harness::clickAt(program, 720, 167);
        // The bar part-way: red from the left, still purple at its right end.
        return harness::shownScreen(
            program,
            [](const harness::Image& i) {
                return isPreparation(i) && nearBlend(i.pixel(620, top(110)), {255, 0, 77}) &&
                       nearBlend(i.pixel(860, top(110)), {128, 0, 77});
            },
            "lesson1-preparation");
    }

    int lastLessonOf(const std::string& name) const {
        std::ifstream in(home.dataFolder() + vm::kUsersFileName, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() < vm::kUsersFileSize) return -1;
        for (int r = 0; r < vm::kUserRows; ++r) {
            vm::UserRecord record;
            vm::decodeUserRecord(std::span<const uint8_t, vm::kUserRecordSize>(
                                     bytes.data() + static_cast<std::size_t>(r) * vm::kUserRecordSize,
                                     vm::kUserRecordSize),
                                 record);
            if (record.name == name) return record.lastLesson;
        }
        return -1;
    }

    harness::TempDataHome home;
};

TEST_F(AbsolutePitchLesson, ANewUsersRoadThroughTheLessonWithHummingByMicrophoneAndAnswersByEar) {
    const std::string folder = harness::artifactFolder();
    const std::string recordingPath = folder + "/lesson1-speaker.wav";
    const Clock::time_point recordingStart = Clock::now();
    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    signInNewUser(program);
    if (HasFatalFailure()) return;

    // The preparation with its progress bar part-way.
    const auto preparation = startLessonOne(program);
    ASSERT_TRUE(preparation);
    save(*preparation, "preparation");
    EXPECT_GT(harness::countDarkPixels(*preparation, 130, 615, 400, 15), 100) << "the loading text";

    // The teacher walks in and greets; then the Welcome page's long balloon.
    ASSERT_TRUE(harness::waitForScreen(program, teacherGreets, "lesson1-welcome-greeting"));
    const double greetedAt = secondsSince(recordingStart);
    const auto welcome = harness::shownScreen(
        program, [](const harness::Image& i) { return isNarratedPage(i) && isWhite(i, 500, 610); }, "lesson1-welcome");
    ASSERT_TRUE(welcome);
    save(*welcome, "welcome");
    EXPECT_GT(bluePixels(*welcome, 150, 555, 380, 70), 300) << "the balloon's text";

    // Nothing hummed: the page listens until its check at frame 960, then
    // the teacher could not determine a pitch.
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isHummingPage, "lesson1-silent-humming"));
    Clock::time_point hummingFrom = Clock::now();
    ASSERT_TRUE(harness::waitForScreen(program, isNarratedPage, "lesson1-gave-up"));
    const double gaveUpAfter = secondsSince(hummingFrom);
    std::printf("the silent humming page gave up after %.2f s (%.0f frames)\n", gaveUpAfter,
                gaveUpAfter / kFrameSeconds);
    // The microphone's first blocks come in a burst, so the page reaches its
    // frames a little early by the clock; the check before 960 is 900.
    EXPECT_GT(gaveUpAfter, 915 * kFrameSeconds);
    EXPECT_LT(gaveUpAfter, 990 * kFrameSeconds);
    const auto hmm = harness::shownScreen(
        program, [](const harness::Image& i) { return isNarratedPage(i) && isWhite(i, 900, 640); }, "lesson1-hmm");
    ASSERT_TRUE(hmm);
    save(*hmm, "no-pitch");

    // A steady C4 into the microphone; back to the humming page.
    const std::string tone = folder + "/lesson1-hummed-c4.wav";
    ASSERT_TRUE(harness::writeSineWav(tone, 261.63, 12.0, 0.4));
    harness::MicrophoneFeed feed(tone);
    harness::clickAt(program, 870, 59);  // PreviousPage
    const auto humming = harness::shownScreen(program, isHummingPage, "lesson1-humming");
    ASSERT_TRUE(humming);
    hummingFrom = Clock::now();
    ASSERT_TRUE(program.waitForFrames(26));  // 1.2 s of the page
    if (auto shot = program.screenshot()) {
        save(*shot, "humming");
        EXPECT_GT(drawnPixels(*shot, 595, 420, 60, 120) - drawnPixels(*shot, 655, 420, 60, 120), 40)
            << "the live note on the staff";
    }
    // Recognised at the first check (frame 60), before the second (120).
    ASSERT_TRUE(harness::waitForScreen(program, isNarratedPage, "lesson1-first-feedback"));
    const double recognisedAfter = secondsSince(hummingFrom);
    std::printf("the hummed note was recognised after %.2f s (%.0f frames)\n", recognisedAfter,
                recognisedAfter / kFrameSeconds);
    EXPECT_GT(recognisedAfter, 35 * kFrameSeconds);
    EXPECT_LT(recognisedAfter, 110 * kFrameSeconds);
    feed.stop();

    // On to the repeated-note page (paged: the same note is assumed), which
    // names the first note after about 470 frames.
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isHummingPage, "lesson1-repeat-humming"));
    ASSERT_TRUE(program.waitForFrames(6));  // the page's first frames
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isNarratedPage, "lesson1-repeat-feedback"));
    const double repeatPageAt = secondsSince(recordingStart);
    ASSERT_TRUE(program.waitForFrames(474 + 45));
    if (auto shot = program.screenshot()) save(*shot, "note-named");

    // The scale-note humming page, then the criteria page.
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isHummingPage, "lesson1-scale-note-humming"));
    ASSERT_TRUE(program.waitForFrames(6));  // the page's first frames
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isNarratedPage, "lesson1-criteria"));
    // After its large pictures have loaded, "let's assume you hummed the same note again".
    if (auto shot = harness::shownScreen(
            program, [](const harness::Image& i) { return isNarratedPage(i) && isWhite(i, 900, 650); },
            "lesson1-criteria-balloon")) {
        save(*shot, "criteria");
        EXPECT_GT(drawnPixels(*shot, 750, 460, 190, 150), 2000) << "the teacher";
        EXPECT_GT(harness::countDarkPixels(*shot, 460, 590, 120, 70), 100) << "the recognised note's labels";
    }

    // The question: hear the note and click the button it belongs to.
    const std::string questionPath = folder + "/lesson1-question.wav";
    std::optional<harness::SpeakerRecording> question(std::in_place, questionPath);
    nextPage(program);
    ASSERT_TRUE(harness::waitForScreen(program, isQuestionPage, "lesson1-question"));
    EXPECT_TRUE(question->waitForMoreRecorded(2000ms)) << "the recorder stopped taking sound";
    question.reset();
    const auto questionSound = harness::readWavSamples(questionPath);
    ASSERT_TRUE(questionSound);
    // The loudest stretch of the recording is the played note.
    std::size_t loudest = 0;
    double loudestEnergy = 0;
    for (std::size_t i = 0; i + 4410 <= questionSound->size(); i += 2205) {
        double e = 0;
        for (std::size_t k = i; k < i + 4410; ++k) e += double((*questionSound)[k]) * (*questionSound)[k];
        if (e > loudestEnergy) loudestEnergy = e, loudest = i;
    }
    const std::vector<int16_t> played(questionSound->begin() + static_cast<long>(loudest),
                                      questionSound->begin() + static_cast<long>(loudest + 4410));
    const double heard = harness::crossingFrequency(played, 44100, 300);
    ASSERT_GT(heard, 40.0) << "no note was heard";
    // C2 (65 Hz, its overtones counted too) or C6 (1047 Hz).
    const bool high = heard > 400.0;
    std::printf("question note heard at %.1f Hz: %s\n", heard, high ? "HighNote" : "LowNote");
    harness::clickAt(program, 695, high ? 602 : 322);
    ASSERT_TRUE(harness::waitForScreen(program, isNarratedPage, "lesson1-answer"));
    // The right answer's balloon ("Excellent. ...") and the teacher.
    if (auto shot = harness::shownScreen(
            program, [](const harness::Image& i) { return isNarratedPage(i) && isWhite(i, 1000, 635); },
            "lesson1-answer-balloon")) {
        save(*shot, "answer");
        EXPECT_GT(drawnPixels(*shot, 750, 460, 190, 150), 2000) << "the teacher";
    }

    // Paging on through every topic leaves the lesson for the menu, and the
    // next lesson offered is the instructions.
    for (int topic = 10; topic <= 14; ++topic) {
        nextPage(program);
        ASSERT_TRUE(program.waitForFrames(5)) << "the first frames of topic " << topic;
    }
    const auto menu = harness::shownScreen(program, isLessonMenu, "lesson1-menu-after-lesson");
    ASSERT_TRUE(menu);
    save(*menu, "menu-after-lesson");
    EXPECT_EQ(lastLessonOf("Anna"), 2);

    // The sing-the-note options after the lesson show their own title and
    // nothing the lesson left behind: the row right of "... 2 notes " is empty.
    clickAt(program, 515, 312);  // "Show Options"
    clickAt(program, 160, 533);  // lesson 3
    ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "lesson1-overview-3"));
    clickAt(program, 720, 167);  // Start
    const auto options = harness::shownScreen(
        program,
        [](const harness::Image& i) {
            const harness::Rgb go = i.pixel(780, top(149));
            return go.g > go.r + 20 && go.g > go.b + 20 && harness::countDarkPixels(i, 20, 700, 400, 14) > 80;
        },
        "lesson1-sing-options");
    ASSERT_TRUE(options);
    save(*options, "sing-options-after-lesson");
    EXPECT_LT(harness::countDarkPixels(*options, 470, 700, 170, 14), 5) << "text after the title";
    clickAt(program, 790, 125);  // ChangeLesson
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson1-menu-after-options"));
    clickAt(program, 515, 312);  // "Show Options" off again

    // The media were released: the next start loads everything again; Quit
    // goes back to the menu and the lesson falls silent.
    const auto again = startLessonOne(program);
    ASSERT_TRUE(again);
    save(*again, "preparation-again");
    ASSERT_TRUE(harness::waitForScreen(program, teacherGreets, "lesson1-welcome-again"));
    quit(program);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson1-menu-after-quit"));
    const std::string after = folder + "/lesson1-after-quit.wav";
    {
        harness::SpeakerRecording silence(after);
        EXPECT_TRUE(silence.waitForMoreRecorded(1000ms)) << "the recorder stopped taking sound";
    }
    const auto quiet = harness::readWavSamples(after);
    ASSERT_TRUE(quiet);
    double energy = 0;
    for (int16_t v : *quiet) energy += double(v) * v;
    EXPECT_LT(std::sqrt(energy / std::max<std::size_t>(quiet->size(), 1)), 50.0) << "the lesson still sounds";

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    speaker.stop();

    // What the speaker heard: the teacher's "Hi," after he walked in, and
    // the note name of the hummed C4 ("C", then "Four") on the repeat page.
    const auto recorded = harness::readWavSamples(recordingPath);
    ASSERT_TRUE(recorded);
    auto window = [&](double fromSeconds, double seconds) {
        const auto from = static_cast<std::size_t>(std::max(0.0, fromSeconds) * 44100);
        return decimated(*recorded, from, static_cast<std::size_t>(seconds * 44100));
    };
    const std::string data = home.dataFolder();
    const Match hi = findClip(window(greetedAt - 4, 8), clipSignal(data, "TuvkoHi1.wav"));
    EXPECT_GT(hi.correlation, 0.8) << "the greeting was not heard";

    const Signal naming = window(repeatPageAt + 474 * kFrameSeconds - 5, 10);
    static const char* kNames[] = {"C", "CSharp", "D", "DSharp", "E", "F", "FSharp", "G", "GSharp", "A", "ASharp", "B"};
    std::vector<Match> names;
    for (const char* name : kNames)
        names.push_back(findClip(naming, clipSignal(data, std::string("TuvkoNoteName") + name + ".wav")));
    const auto best = std::max_element(names.begin(), names.end(),
                                       [](const Match& a, const Match& b) { return a.correlation < b.correlation; });
    for (std::size_t i = 0; i < names.size(); ++i)
        std::printf("note name %-6s correlation %.3f\n", kNames[i], names[i].correlation);
    EXPECT_EQ(best - names.begin(), 0) << "the spoken name is not C";
    EXPECT_GT(names[0].correlation, 0.8);
    const Match four = findClip(naming, clipSignal(data, "TuvkoOctaveNumberFour.wav"));
    std::printf("octave Four    correlation %.3f\n", four.correlation);
    EXPECT_GT(four.correlation, 0.8) << "the octave was not spoken";
    // "Four" follows the name once the name has been said: its row lasts the
    // spoken length the data kit wrote beside the clips.
    std::ifstream lengthsFile(data + "Sounds/SpokenLengths.txt", std::ios::binary);
    const std::string lengthsText((std::istreambuf_iterator<char>(lengthsFile)), std::istreambuf_iterator<char>());
    const auto lengths = vm::parseSpokenLengths(lengthsText);
    ASSERT_TRUE(lengths);
    int nameFrames = 0;
    for (const vm::SpokenLength& length : *lengths)
        if (length.fileName == "TuvkoNoteNameC.wav") nameFrames = length.frames;
    ASSERT_GT(nameFrames, 0);
    const double gap = (static_cast<double>(four.at) - static_cast<double>(names[0].at)) / 11025.0;
    EXPECT_NEAR(gap, nameFrames * kFrameSeconds, 3 * kFrameSeconds);
}

}  // namespace

}  // namespace absolute_pitch_lesson_test
