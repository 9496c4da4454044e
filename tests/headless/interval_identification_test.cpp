// The interval identification in the real program, answered by ear: the test
// records the virtual speaker while an ascending question plays, measures the
// two notes with the program's own pitch analysis, and clicks the key of the
// interval between them. On the rehear page it asks for the sample melody of
// the interval and hears it start at the song's listed first note; then it
// quits. The users file must then count the one right answer, and the day's
// timeline entry the one hit. A second run, in trainings mode at a quicker
// tempo, sings the interval into the virtual microphone from the rehear page
// and needs the sung pitch line on the feedback page mostly green. Every flute
// sample of the data folder is a sine at its note's pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"
#include "exercises/recognition/interval_identification.h"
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
namespace interval_identification_test {

using namespace std::chrono_literals;
namespace ii = vm::interval_identification;

namespace {

using harness::questionShown;
using harness::top;

double noteFrequency(int32_t note) { return 55.0 * std::pow(2.0, note / 12.0); }

// 44.1 kHz samples of a sine at the level the question notes play.
std::vector<int16_t> sine(double frequency, double seconds) { return harness::sineTone(frequency, seconds, 12000); }

void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A key face: a light key, the lit face yellow.
vm::ArchivePicture keyFace(bool lit) {
    vm::ArchivePicture p{128, 128, std::vector<uint8_t>(128 * 128 * 4, 0)};
    for (int y = 48; y < 128; ++y) {
        for (int x = 0; x < 36; ++x) {
            uint8_t* px = &p.rgba[static_cast<std::size_t>((y * 128 + x) * 4)];
            const bool edge = x < 2 || x > 33 || y < 50 || y > 125;
            const uint8_t v = edge ? 60 : 240;
            px[0] = lit ? 250 : v;
            px[1] = lit ? 220 : v;
            px[2] = lit ? 40 : v;
            px[3] = 255;
        }
    }
    return p;
}

// The pitches of a recording as the program measures them: one note number
// (A1 = 0) per 4096-sample window with a pitch, hop 2048; -1 where none.
std::vector<int32_t> measuredNotes(std::vector<int16_t> s) {
    // The speaker plays softer than a singer sings into the microphone: the
    // recording is brought to a singer's level first.
    int32_t peak = 1;
    for (int16_t v : s) peak = std::max<int32_t>(peak, std::abs(v));
    for (int16_t& v : s) v = static_cast<int16_t>(v * 16000 / peak);
    std::vector<int32_t> notes;
    double period = 0;
    for (std::size_t start = 0; start + 4096 <= s.size(); start += 2048) {
        std::copy(s.begin() + static_cast<long>(start), s.begin() + static_cast<long>(start + 4096),
                  vm::recordingBuffer.begin());
        const vm::PitchReading reading = vm::analyseWindow(0, period);
        notes.push_back(reading.hasPitch() ? static_cast<int32_t>(std::lround(12 * std::log2(reading.frequency / 55.0)))
                                           : -1);
    }
    return notes;
}

// The notes held for at least four windows in a row, in the order heard.
std::vector<int32_t> heldNotes(const std::vector<int32_t>& notes) {
    std::vector<int32_t> held;
    std::size_t i = 0;
    while (i < notes.size()) {
        std::size_t j = i;
        while (j < notes.size() && notes[j] == notes[i]) ++j;
        if (notes[i] >= 0 && j - i >= 4 && (held.empty() || held.back() != notes[i])) held.push_back(notes[i]);
        i = j;
    }
    return held;
}

std::string heard(const std::vector<int32_t>& notes) {
    std::string s;
    for (int32_t n : notes) s += std::to_string(n) + " ";
    return s;
}

// Pixels near one colour in a box given with y up.
int countNear(const harness::Image& image, int x, int yUp, int width, int height, harness::Rgb c) {
    int n = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            if (std::abs(p.r - c.r) <= 12 && std::abs(p.g - c.g) <= 12 && std::abs(p.b - c.b) <= 12) ++n;
        }
    return n;
}

class IntervalIdentificationByEar : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        // A sample lasts longer than a note of the questions: two beats at tempo 60.
        ASSERT_TRUE(harness::writeByEarFolder(home_, {noteFrequency, 2.3, 0.4, 12000, 1.5}, &user_));
        const std::string folder = home_.dataFolder();
        std::vector<vm::ArchivePicture> pictures;
        for (int i = 0; i < 49; ++i) pictures.push_back(keyFace(false));
        for (int i = 0; i < 49; ++i) pictures.push_back(keyFace(true));
        for (int i = 0; i < 3; ++i) pictures.push_back(keyFace(false));
        for (int i = 0; i < 3; ++i) pictures.push_back(keyFace(true));
        ASSERT_TRUE(vm::writeTextureArchive(folder + "images.prod/Images39", pictures));

        // Every interval's songs start at C4; each sample melody is its
        // interval from C4, half a second a note, with its notes as ABC text.
        static constexpr const char* kAbcPitch[] = {"C", "^C", "D", "^D", "E", "F", "^F",
                                                    "G", "^G", "A", "^A", "B", "c"};
        std::string names;
        for (int32_t n = 0; n <= 12; ++n) {
            for (bool up : {true, false}) {
                std::string line(30, ' ');
                line.replace(10, 2, "00");
                line.replace(17, 3, "000");
                line.replace(24, 3, "C4 ");
                names += line + (up ? "Up song " : "Down song ") + std::to_string(n) + "\r\n";
                const std::string base = folder + ii::melodyBaseName(n, up);
                std::vector<int16_t> melody = sine(noteFrequency(kSongStart), 0.6);
                const std::vector<int16_t> second = sine(noteFrequency(kSongStart + (up ? n : -n)), 0.6);
                melody.insert(melody.end(), second.begin(), second.end());
                ASSERT_TRUE(harness::writeWav(base + ".wav", melody));
                writeText(base + "ABC-Notes.txt", std::string("X:1\nT:Song\nM:4/4\nL:1/4\nQ:100\nK:C\nC ") +
                                                      (up ? kAbcPitch[n] : "C") + " z2|\n");
            }
        }
        writeText(folder + "IntervalMelodies/MelodyNames.txt", names);

        vm::NoteSelectionRecord selection;
        ASSERT_GE(vm::readNoteSelectionRecord(user_, kCategory, selection), 0);
        selection.excluded.fill(1);  // the intervals from a minor third to the octave
        for (int32_t b = 3; b <= 12; ++b) selection.excluded[static_cast<std::size_t>(b)] = 0;
        selection.counts.fill(0);
        // Trainings mode asks the perfect fifth alone.
        selection.trainingExcluded.fill(1);
        selection.trainingExcluded[kTrainingInterval] = 0;
        ASSERT_TRUE(vm::writeNoteSelectionRecord(user_, kCategory, selection));
    }

    harness::Program start(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> line{VELMAROC_INTERVAL_IDENTIFICATION_PATH, std::to_string(kLesson),
                                      std::to_string(user_)};
        line.insert(line.end(), extra.begin(), extra.end());
        return harness::Program(home_.path(), {}, line);
    }

    std::vector<int16_t> record(const std::string& name, std::chrono::milliseconds length) {
        return recordWhile(name, [length, end = std::chrono::steady_clock::now() + length] {
            return std::chrono::steady_clock::now() < end;
        });
    }
    // Records the speaker while going() holds (polled every 30 ms).
    std::vector<int16_t> recordWhile(const std::string& name, const std::function<bool()>& going) {
        return harness::recordSpeakerWhile(harness::artifactFolder() + "/intervalid-" + name + ".wav", going);
    }

    // Waits until a probe of the window holds; false on time-out (the limit
    // only bounds a failure).
    template <class Probe>
    static bool waitFor(const harness::Program& program, Probe probe) {
        return harness::waitUntil([&] { return probe(program); }, harness::kScreenWaitLimit, 30ms);
    }
    // The "Your Answer" button of the rehear page, where the other pages
    // leave the background.
    static bool rehearShown(const harness::Program& program) {
        const auto p = program.pixel(795, top(183));
        return p && (std::abs(p->r - 229) > 30 || std::abs(p->g - 229) > 30 || std::abs(p->b - 229) > 30);
    }

    // The take's "Sing the following Interval" panel (x 600..1067, y 130..270)
    // in blue, where the rehear page shows its buttons.
    static bool singingShown(const harness::Image& image) {
        for (int x = 596; x <= 604; ++x) {
            const harness::Rgb p = image.pixel(x, top(200));
            if (p.b > p.r + 40 && p.b > p.g + 40) return true;
        }
        return false;
    }

    void screenshot(const harness::Program& program, const std::string& name) {
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/intervalid-" + name + ".png"));
    }

    static constexpr int32_t kSongStart = 27;  // C4
    static constexpr int32_t kLesson = 79;     // ascending intervals
    static constexpr int32_t kCategory = kLesson - 3;
    static constexpr int32_t kTrainingInterval = 7;  // half steps
    static constexpr int kTrainingTempo = 120;
    harness::TempDataHome home_;
    int32_t user_ = 0;
};

TEST_F(IntervalIdentificationByEar, AnswersTheHeardIntervalHearsItsSongAndTheUsersFileCountsIt) {
    harness::Program program = start();
    ASSERT_NE(program.findWindow(), 0u) << program.log();

    // The question: the lower note for two beats, then the upper one. The
    // answer must be in within the five seconds of the time limit.
    // The speaker is recorded from before the question shows: on a loaded
    // machine the recorder can start late enough to miss the lower note.
    // The time limit counts the program's frames, so the recording does
    // too: 3.4 s of them (73 frames) hold both notes, and leave the answer
    // time on a machine whose frames come late.
    std::optional<long> shownAt;
    const auto showLimit = std::chrono::steady_clock::now() + harness::kScreenWaitLimit;
    const std::vector<int16_t> question = recordWhile("question", [&] {
        if (!shownAt) {
            const long frames = program.framesDrawn();
            if (questionShown(program)) shownAt = frames;
            return std::chrono::steady_clock::now() < showLimit;
        }
        return program.framesDrawn() - *shownAt < 73 && program.running();
    });
    ASSERT_TRUE(shownAt.has_value()) << program.log();
    std::vector<int32_t> notes = heldNotes(measuredNotes(question));
    if (notes.size() > 2) notes.erase(notes.begin(), notes.end() - 2);
    ASSERT_EQ(notes.size(), 2u) << "heard " << heard(notes);
    const int32_t halfSteps = notes[1] - notes[0];
    ASSERT_GE(halfSteps, 3) << heard(notes);
    ASSERT_LE(halfSteps, 12) << heard(notes);
    const ii::KeyPlace key = ii::intervalKeyPlace(halfSteps);
    program.click((key.xLeft + key.xRight) / 2, top((key.yBottom + key.yTop) / 2));
    screenshot(program, "question");

    // The ding-dong greets the answer; from feedback frame 415 on the correct
    // interval stands beside it, framed green on the keyboard.
    bool framed = false;
    const auto frameLimit = std::chrono::steady_clock::now() + harness::kScreenWaitLimit;
    const std::vector<int16_t> answer = recordWhile("answer", [&] {
        const auto image = program.screenshot();
        framed = image && countNear(*image, key.xLeft - 2, key.yBottom - 2, 3, 84, {0, 255, 0}) > 40;
        return !framed && std::chrono::steady_clock::now() < frameLimit;
    });
    int32_t loudest = 0;
    for (int16_t v : answer) loudest = std::max<int32_t>(loudest, std::abs(v));
    EXPECT_GT(loudest, 2000) << "the answer sound";
    screenshot(program, "feedback");
    EXPECT_TRUE(framed) << "the answered key framed green as the correct one";

    // The rehear page: the sample melody of the interval starts at its song's
    // first note and goes up by the interval.
    const bool rehear = waitFor(program, rehearShown);
    screenshot(program, "rehear");
    ASSERT_TRUE(rehear) << program.log();
    // The recorder runs before the click, so the melody's first note is whole.
    bool asked = false;
    const auto melodyEnd = std::chrono::steady_clock::now() + 2000ms;
    const std::vector<int32_t> melody = heldNotes(measuredNotes(recordWhile("melody", [&] {
        if (!asked) program.click(200, top(143));
        asked = true;
        return std::chrono::steady_clock::now() < melodyEnd;
    })));
    ASSERT_GE(melody.size(), 1u);
    EXPECT_EQ(melody.front(), kSongStart) << heard(melody);
    if (melody.size() >= 2) {
        EXPECT_EQ(melody[1] - melody[0], halfSteps) << heard(melody);
    }
    screenshot(program, "melody");

    // Quit: the day is recorded, the score overview shows (its comparison
    // lines at y 350 and 330), and Return (the focus is on ChangeLesson) leads
    // to the lesson menu.
    program.click(834, top(37));
    ASSERT_TRUE(harness::waitForScreen(program, harness::isScoreOverviewScreen, "intervalid-score-overview"));
    program.pressKey("Return");
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return harness::countDarkPixels(i, 20, 700, 200, 12) > 30; },
        "intervalid-after-quit"));
    EXPECT_FALSE(rehearShown(program));
    ASSERT_TRUE(program.closeLikeWindowManager());
    program.waitForExit(60s);

    vm::readUsersFile();
    vm::NoteSelectionRecord stored;
    vm::readNoteSelectionRecord(user_, kCategory, stored);
    for (int32_t h = 0; h <= 48; ++h)
        EXPECT_EQ(stored.counts[static_cast<std::size_t>(h)], h == halfSteps ? 1 : 0) << h << " half steps";
    const vm::UserRecord* user = vm::userRecordOf(user_);
    ASSERT_NE(user, nullptr);
    int days = 0;
    for (const vm::TimelineDay& day : user->timeline) {
        if (day.intervalHits[0] == 0 && day.intervalMisses[0] == 0) continue;
        ++days;
        EXPECT_EQ(day.intervalHits[0], 1);
        EXPECT_EQ(day.intervalMisses[0], 0);
    }
    EXPECT_EQ(days, 1) << "the day's timeline entry";
}

// The sing training from the rehear page: "Go" sings the interval of the
// question, from its song's first note. The test holds the first note through
// the preparation and the count-in (22 frames, at least 200 ms, and a half
// note), then sings the interval's notes in turn, a half note each. The pitch
// line shows during the take and stays on the feedback page, green where the
// notes were hit; the red panel beside it names the interval.
TEST_F(IntervalIdentificationByEar, SingsTheIntervalAndTheFeedbackShowsTheSungLine) {
    harness::Program program = start({std::to_string(kTrainingTempo)});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitFor(program, questionShown)) << program.log();
    // The fifth is the one interval asked: answered at once.
    const ii::KeyPlace key = ii::intervalKeyPlace(kTrainingInterval);
    program.click((key.xLeft + key.xRight) / 2, top((key.yBottom + key.yTop) / 2));
    const bool rehear = waitFor(program, rehearShown);
    screenshot(program, "training-rehear");
    ASSERT_TRUE(rehear) << program.log();

    const double halfNote = 2 * 60.0 / kTrainingTempo;
    const int32_t low = kSongStart;
    const int32_t high = low + kTrainingInterval;
    // The singer holds the first note from "Go" on and keeps to the take's
    // own clock: the take starts 21 blocks (0.975 s) of captured sound after
    // the capture starts, whenever the program's frames on a busy machine
    // bring that moment. The sound server tells the start as it happens; its
    // first samples reach the program a little after that, and the notes
    // sung 50 ms late by the server's word fall in the middle of the take's
    // (measured: a shift of 0.15 s either way still leaves three hit columns
    // to one missed; on a machine with a load of 40 the test's own notice of
    // the start came that late, so the line is asked for two to one, which a
    // take that misses one of its two notes, one to one, still fails).
    std::vector<int16_t> notes;
    for (int32_t n = 0; n < 6; ++n) {
        const double length = n == 5 ? halfNote + 0.5 : halfNote;
        const std::vector<int16_t> note = sine(noteFrequency(n % 2 == 0 ? low : high), length);
        notes.insert(notes.end(), note.begin(), note.end());
    }
    harness::CaptureWatch capture;
    ASSERT_TRUE(capture.running());
    harness::MicrophoneStream microphone;
    ASSERT_TRUE(microphone.running());
    microphone.play(sine(noteFrequency(low), 60.0));
    ASSERT_FALSE(harness::microphoneTaken()) << "the capture waits for the take";
    capture.arm();
    program.click(1082, top(135));
    const auto started = capture.waitForCapture(harness::kScreenWaitLimit);
    ASSERT_TRUE(started.has_value()) << "the capture starts with the count-in\n" << program.log();
    // The first note goes on sounding: what the test took to notice the
    // start comes off the rest of it.
    const double noticed = std::chrono::duration<double>(std::chrono::steady_clock::now() - *started).count();
    std::vector<int16_t> sung = sine(noteFrequency(low), std::max(0.0, 21 * 2048 / 44100.0 + 0.05 - noticed));
    sung.insert(sung.end(), notes.begin(), notes.end());
    microphone.play(sung);
    harness::writeWav(harness::artifactFolder() + "/intervalid-sung.wav", sung);

    // Hits draw the line green, notes sung too high yellow, too low magenta.
    // Counted by columns, so that the steep strokes between two notes weigh
    // no more than a moment of the take.
    struct Line {
        int hits = 0, misses = 0;
    };
    auto sungLine = [](const harness::Image& image) {
        Line line;
        for (int x = 150; x < 1100; ++x) {
            bool hit = false, missed = false;
            for (int y = 245; y < 380; ++y) {
                const harness::Rgb p = image.pixel(x, y);
                hit = hit || (p.g > p.r + 60 && p.g > p.b + 60);
                missed = missed || (p.r > 150 && p.g > 150 && p.b < 60) || (p.r > 200 && p.b > 200 && p.g < 60);
            }
            if (hit) ++line.hits;
            else if (missed) ++line.misses;
        }
        return line;
    };
    // The panel naming the interval, red over the page's grey.
    auto panelShown = [](const harness::Image& image) {
        const harness::Rgb p = image.pixel(990, top(145));
        return p.r > p.g + 60 && p.r > p.b + 60;
    };
    const bool taking = waitFor(program, [&](const harness::Program& p) {
        const auto image = p.screenshot();
        return image && sungLine(*image).hits > 50;
    });
    screenshot(program, "sing-take");
    ASSERT_TRUE(taking) << "the pitch line grows during the take\n" << program.log();

    // The feedback page (the notes with the sung pitch line) is the last
    // page of the training before the rehear page comes back: a screenshot of
    // every frame until then, the last one kept.
    std::optional<harness::Image> last;
    std::string seen;  // the sung line of the last few frames, for a failure
    const auto end = std::chrono::steady_clock::now() + harness::kScreenWaitLimit;
    while (std::chrono::steady_clock::now() < end && program.running()) {
        auto image = program.screenshot();
        if (!image) continue;
        if (!singingShown(*image)) break;
        const Line shown = sungLine(*image);
        seen = (seen.size() > 200 ? seen.substr(seen.find(';') + 1) : seen) + " " + std::to_string(shown.hits) + "/" +
               std::to_string(shown.misses) + (panelShown(*image) ? " panel" : "") + ";";
        last = std::move(image);
        program.waitForFrames(1);
    }
    ASSERT_TRUE(last.has_value());
    ASSERT_TRUE(last->savePng(harness::artifactFolder() + "/intervalid-sing-feedback.png"));
    const Line line = sungLine(*last);
    EXPECT_GT(line.hits, 2 * line.misses) << "the sung interval hits its notes: " << line.hits << " hit columns, "
                                          << line.misses << " missed; the last frames (hit/missed):" << seen;
    EXPECT_GT(line.hits, 500) << "the line runs through the take; the last frames (hit/missed):" << seen;
    EXPECT_TRUE(panelShown(*last)) << "the panel naming the interval";
    ASSERT_TRUE(waitFor(program, rehearShown)) << program.log();
    ASSERT_TRUE(program.closeLikeWindowManager());
    program.waitForExit(60s);
}

}  // namespace

}  // namespace interval_identification_test
