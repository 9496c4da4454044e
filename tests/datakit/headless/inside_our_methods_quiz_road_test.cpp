// Lesson 102's interval-song quizzes in the real program, answered by ear on
// a fresh copy of the generated data folder: a new user pages to the topic
// that introduces the song list and lets it run. While the list stands in
// order (before the shuffle) each row's caption is kept as drawn; the first
// quiz plays two notes, the road measures their interval from the speaker's
// recording and clicks the button whose caption is that interval's song.
// The next two quizzes play a song: the road tells which from the recording,
// against the folder's rising interval songs, and clicks its title, then its
// opening interval (a time-out and the same song again is fine). Each answer
// must turn its button green; the road ends on the step-by-step topic after
// the quizzes. Labelled long: the quizzes' pages run in real time (some
// four minutes). Screenshots and the recording go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "inside_our_methods_road.h"
#include "lesson_screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace inside_our_methods_quiz_road_test {

using namespace std::chrono_literals;

namespace {

using harness::top;
using inside_our_methods_road::startLesson;
using inside_our_methods_road::TopicPager;
using lesson_screens::drawnPixels;
using lesson_screens::isLessonPage;

constexpr int kSongTopicPage = 7;  // topic 11: NextPage from the Welcome to 5, then one a topic
// The eight answers' intervals in half steps, in the list's order.
constexpr std::array<int, 8> kAnswerHalfSteps{0, 2, 4, 5, 7, 9, 11, 12};
constexpr long kRate = 44100;

// ---- The buttons as drawn ----

// The answer buttons stand in the rows 540, 512, .. 344 (their bottoms),
// x 620..920, 20 high; a shuffle only trades rows.
constexpr int kButtonLeft = 620;
constexpr int kButtonWidth = 300;
int rowBottom(int row) { return 540 - 28 * row; }

int luminance(const harness::Rgb& p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// A button's caption as drawn: the pixels well darker than the button's
// fill (whatever its colour: plain, yellow or green).
using Caption = std::vector<bool>;
Caption captionAt(const harness::Image& i, int row) {
    const int bottom = rowBottom(row);
    std::vector<int> lums;
    for (int y = bottom + 3; y <= bottom + 17; ++y)
        for (int x = kButtonLeft + 3; x < kButtonLeft + kButtonWidth - 3; ++x) lums.push_back(luminance(i.pixel(x, top(y))));
    std::vector<int> sorted = lums;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int fill = sorted[sorted.size() / 2];
    Caption caption(lums.size());
    for (std::size_t k = 0; k < lums.size(); ++k) caption[k] = lums[k] < fill - 50;
    return caption;
}
int inkOf(const Caption& c) { return static_cast<int>(std::count(c.begin(), c.end(), true)); }
int difference(const Caption& a, const Caption& b) {
    int n = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) n += a[k] != b[k] ? 1 : 0;
    return n;
}

// The row (0..7) whose caption is `wanted`: the closest, and clearly closer
// than any other; -1 when none is.
int rowWithCaption(const harness::Image& i, const Caption& wanted) {
    int best = -1, bestDifference = 1 << 30, secondDifference = 1 << 30;
    for (int row = 0; row < 8; ++row) {
        const int d = difference(captionAt(i, row), wanted);
        if (d < bestDifference) {
            secondDifference = bestDifference;
            bestDifference = d;
            best = row;
        } else {
            secondDifference = std::min(secondDifference, d);
        }
    }
    return bestDifference * 3 < secondDifference ? best : -1;
}

bool isButtonRow(const harness::Image& i, int row) {
    return drawnPixels(i, kButtonLeft, rowBottom(row), kButtonWidth, 20) > 3000 && inkOf(captionAt(i, row)) > 30;
}
// The song list in order, as topic 11 shows it between the packing and the
// shuffle: the eight buttons in the eight rows with their interval labels
// left of them, nothing below them (where the others and the parking row
// were; the teacher's balloon reaches in from the right).
bool showsListInOrder(const harness::Image& i) {
    for (int row = 0; row < 8; ++row)
        if (!isButtonRow(i, row) || drawnPixels(i, 470, rowBottom(row) + 2, 140, 16) < 30) return false;
    return drawnPixels(i, kButtonLeft, 200, 240, 130) < 20;
}

bool isGreen(const harness::Rgb& p) { return p.g > p.r + 60 && p.g > p.b + 60; }
// A row whose button is green (the right answer marked); -1 for none.
int greenRow(const harness::Image& i) {
    for (int row = 0; row < 8; ++row) {
        int n = 0;
        for (int x = kButtonLeft + 5; x < kButtonLeft + kButtonWidth - 5; x += 5) n += isGreen(i.pixel(x, top(rowBottom(row) + 10))) ? 1 : 0;
        if (n > 30) return row;
    }
    return -1;
}

bool isBlue(const harness::Rgb& p) { return p.b > p.r + 60 && p.b > p.g + 60; }
// The quiz's question box: its blue right edge at x 930, y 330..610.
bool showsQuizBox(const harness::Image& i) {
    int n = 0;
    for (int y = 400; y < 560; ++y)
        for (int x = 926; x <= 934; ++x) n += isBlue(i.pixel(x, top(y))) ? 1 : 0;
    return n > 100;
}
// The first quiz's question waiting for its answer: the box, the buttons,
// and no speech balloon right of them (the one that asks the question).
bool showsFirstQuestion(const harness::Image& i) {
    return showsQuizBox(i) && isButtonRow(i, 0) && drawnPixels(i, 945, 255, 140, 22) < 20;
}
// A timed question: its time bar ("Elapsed Time:" x 215..470, y 259..279)
// in its dark purple at its right end, not yet filled.
bool showsTimeBar(const harness::Image& i) {
    const harness::Rgb p = i.pixel(466, top(269));
    const harness::Rgb q = i.pixel(218, top(269));
    return p.r > 90 && p.g < 50 && p.b > 40 && q.r > 180 && q.g < 50;
}

// ---- What the speaker played ----

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
double rms(const int16_t* x, long n) {
    double e = 0;
    for (long k = 0; k < n; ++k) e += static_cast<double>(x[k]) * x[k];
    return n > 0 ? std::sqrt(e / static_cast<double>(n)) : 0;
}

// The note (MIDI 48..84) a stretch holds most: the share of its fundamental,
// octave and twelfth together (the lesson's flute sounds its octave louder
// than its fundamental), at least half of the sound; -1 for none.
int noteOf(const int16_t* x, long n) {
    int best = -1;
    double bestScore = 0.5;
    for (int note = 48; note <= 84; ++note) {
        const double f = midiHz(note);
        const double score = harness::toneShare(x, static_cast<std::size_t>(n), f) +
                             harness::toneShare(x, static_cast<std::size_t>(n), 2 * f) +
                             harness::toneShare(x, static_cast<std::size_t>(n), 3 * f);
        if (score > bestScore) {
            bestScore = score;
            best = note;
        }
    }
    return best;
}

constexpr long kHop = kRate / 20;        // 50 ms
constexpr long kWindow = 2 * kHop;       // 100 ms
constexpr double kSoundLevel = 300;      // below: silence

// Two notes one after the other from `after` on: the first note held 300 ms,
// the last note held 150 ms before the sound stops for 600 ms.
struct TwoNotes {
    long start = -1;
    int first = -1;
    int second = -1;
    bool over = false;  // the sound stopped after them
    std::string heard;  // the notes' runs, for a failure message
};
TwoNotes twoNotesHeard(const std::vector<int16_t>& s, long after) {
    TwoNotes t;
    int runNote = -2, run = 0, quiet = 0;
    for (long at = std::max(0L, after); at + kWindow <= static_cast<long>(s.size()); at += kHop) {
        const int note = noteOf(s.data() + at, kWindow);
        run = note == runNote ? run + 1 : 1;
        runNote = note;
        if (t.start < 0) {
            if (note >= 0 && run == 6) {
                t.start = at - 5 * kHop;
                t.first = note;
                t.heard = std::to_string(note);
            }
            continue;
        }
        if (note >= 0 && run == 3) {
            t.second = note;
            t.heard += " " + std::to_string(note);
        }
        quiet = rms(s.data() + at, kHop) < kSoundLevel ? quiet + 1 : 0;
        if (quiet == 12) {
            if (t.second < 0) t.second = t.first;  // one note held on: the same note twice
            t.over = true;
            return t;
        }
    }
    return t;
}

// A semitone spectrum, 100 ms at a time every 50 ms: the shares of the
// notes 40..96 (fundamentals), scaled to unit length.
constexpr int kLowNote = 40;
constexpr int kNotes = 57;
using Spectrum = std::array<double, kNotes>;
std::vector<Spectrum> spectra(const std::vector<int16_t>& s, long from, std::size_t count) {
    std::vector<Spectrum> out;
    for (long at = from; out.size() < count && at + kWindow <= static_cast<long>(s.size()); at += kHop) {
        Spectrum v{};
        double length = 0;
        for (int k = 0; k < kNotes; ++k) {
            v[static_cast<std::size_t>(k)] = harness::toneShare(s.data() + at, kWindow, midiHz(kLowNote + k));
            length += v[static_cast<std::size_t>(k)] * v[static_cast<std::size_t>(k)];
        }
        if (length > 0)
            for (double& x : v) x /= std::sqrt(length);
        out.push_back(v);
    }
    return out;
}
// How alike two runs of spectra are (0..1), frame by frame over the shorter.
double likeness(const std::vector<Spectrum>& heard, std::size_t from, const std::vector<Spectrum>& song) {
    double sum = 0;
    std::size_t n = 0;
    for (; from + n < heard.size() && n < song.size(); ++n)
        for (std::size_t b = 0; b < kNotes; ++b) sum += heard[from + n][b] * song[n][b];
    return n > 0 ? sum / static_cast<double>(n) : 0;
}
bool isSilent(const Spectrum& v) { return std::all_of(v.begin(), v.end(), [](double x) { return x == 0; }); }

// The folder's rising interval songs, their first three seconds as spectra.
constexpr std::size_t kSongFrames = 60;
struct SongBook {
    std::array<std::vector<Spectrum>, 8> songs;

    ::testing::AssertionResult read(const std::string& folder) {
        for (std::size_t a = 0; a < 8; ++a) {
            const std::string path = folder + "IntervalMelodies/Ascending_" + std::to_string(kAnswerHalfSteps[a]) + ".wav";
            int rate = 0;
            const auto wave = harness::readWavSamples(path, &rate);
            if (!wave || rate != kRate) return ::testing::AssertionFailure() << "cannot read " << path;
            long start = 0;
            while (start + kHop <= static_cast<long>(wave->size()) && rms(wave->data() + start, kHop) < 1000) start += kHop;
            songs[a] = spectra(*wave, start, kSongFrames);
            if (songs[a].size() < kSongFrames) return ::testing::AssertionFailure() << path << " is silent or short";
        }
        return ::testing::AssertionSuccess();
    }
    // The answer (0..7) whose song the recording plays from `after` on, at
    // whatever moment it starts there, judged on at least `frames` of it:
    // the likest, clearly likelier than any other; -1 when not (yet) told
    // apart. *scores says how alike each came closest.
    int songOf(const std::vector<int16_t>& s, long after, std::size_t frames, std::string* scores) const {
        const std::vector<Spectrum> heard = spectra(s, std::max(0L, after), 1 << 20);
        std::array<double, 8> like{};
        for (std::size_t from = 0; from + frames <= heard.size(); ++from) {
            if (isSilent(heard[from])) continue;
            for (std::size_t a = 0; a < 8; ++a) like[a] = std::max(like[a], likeness(heard, from, songs[a]));
        }
        scores->clear();
        for (std::size_t a = 0; a < 8; ++a) {
            char text[32];
            std::snprintf(text, sizeof text, " %d:%.2f", kAnswerHalfSteps[a], like[a]);
            *scores += text;
        }
        const auto best = std::max_element(like.begin(), like.end());
        const double bestLike = *best;
        *best = -1;
        const double next = *std::max_element(like.begin(), like.end());
        *best = bestLike;
        return bestLike > 0.5 && bestLike > next + 0.1 ? static_cast<int>(best - like.begin()) : -1;
    }
};

std::vector<int16_t> recorded(const std::string& path) {
    auto samples = harness::readWavSamples(path);
    return samples ? std::move(*samples) : std::vector<int16_t>{};
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class InsideOurMethodsQuizRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
        ASSERT_TRUE(book.read(home.dataFolder()));
    }

    // The current screen; a failure when there is none.
    harness::Image screen() {
        auto shot = program->screenshot();
        EXPECT_TRUE(shot) << "no screenshot";
        return shot ? std::move(*shot) : harness::Image{};
    }

    // A timed question answered with the song heard: the song told from the
    // recording (once), its caption's row clicked; after a time-out or a
    // wrong answer the same song comes again. The answer's index once its
    // button is green.
    static constexpr int kAttempts = 6;
    int answerSongQuestion(const std::string& name, const std::array<Caption, 8>& captionOfAnswer,
                           std::array<int, 8>* rowOfAnswer) {
        int song = -1;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::string shotName = "lesson102-" + name + "-" + std::to_string(attempt);
            harness::Image question;
            EXPECT_TRUE(harness::waitForScreen(*program, showsTimeBar, shotName, &question, 120s));
            if (!showsTimeBar(question)) return -1;
            const auto asked = std::chrono::steady_clock::now();
            // The song started on the question's first frame, which a busy
            // machine's screenshots show late: listen from 3 s before.
            const long mark = std::max(0L, static_cast<long>(recorded(recordingPath).size()) - 3 * kRate);
            std::string scores = song >= 0 ? " told before" : " nothing heard";
            for (bool open = true; song < 0 && open;) {
                EXPECT_TRUE(speaker->waitForMoreRecorded(200ms));
                song = book.songOf(recorded(recordingPath), mark, 24, &scores);
                open = showsTimeBar(screen()) && secondsSince(asked) < 20;
            }
            std::printf("%s attempt %d: song %d heard after %.1f s (likeness:%s)\n", name.c_str(), attempt,
                        song < 0 ? -1 : kAnswerHalfSteps[static_cast<std::size_t>(song)], secondsSince(asked),
                        scores.c_str());
            int clicked = -1;
            const harness::Image now = screen();
            if (song >= 0 && showsTimeBar(now)) {
                for (std::size_t a = 0; a < 8; ++a) (*rowOfAnswer)[a] = rowWithCaption(now, captionOfAnswer[a]);
                clicked = (*rowOfAnswer)[static_cast<std::size_t>(song)];
                EXPECT_GE(clicked, 0) << "no button with the caption of song " << kAnswerHalfSteps[static_cast<std::size_t>(song)];
                if (clicked >= 0) harness::clickAt(*program, kButtonLeft + kButtonWidth / 2, rowBottom(clicked) + 10);
                EXPECT_TRUE(now.savePng(harness::artifactFolder() + "/" + shotName + "-answered.png"));
            }
            // The feedback: the right button green, or the question again.
            bool left = false;
            const auto outcome = [&left](const harness::Image& i) {
                const bool asking = showsTimeBar(i);
                if (!asking) left = true;
                return (left && asking) || greenRow(i) >= 0;
            };
            harness::Image shown;
            EXPECT_TRUE(harness::waitForScreen(*program, outcome, shotName + "-feedback", &shown, 120s));
            const int green = greenRow(shown);
            if (green >= 0) {
                EXPECT_EQ(green, clicked) << "another button than the one clicked is the right one";
                return green == clicked ? song : -1;
            }
            std::printf("%s attempt %d: asked again\n", name.c_str(), attempt);
        }
        ADD_FAILURE() << name << ": no right answer in " << kAttempts << " attempts";
        return -1;
    }

    harness::TempDataHome home;
    SongBook book;
    std::string recordingPath = harness::artifactFolder() + "/lesson102-quiz-speaker.wav";
    std::optional<harness::SpeakerRecording> speaker;
    std::optional<harness::Program> program;
};

TEST_F(InsideOurMethodsQuizRoad, LongTheThreeQuizzesAreAnsweredByEarToTheStepByStepTopic) {
    const auto started = std::chrono::steady_clock::now();
    speaker.emplace(recordingPath);
    program.emplace(home.path());
    ASSERT_TRUE(harness::installAndSignIn(*program, "lesson102-quiz", "Anna", 90s));
    ASSERT_TRUE(startLesson(*program, "quiz", 1));
    ASSERT_TRUE(harness::waitForScreen(*program, isLessonPage, "lesson102-quiz-welcome"));
    TopicPager pager{*program, "lesson102"};
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(kSongTopicPage));
    std::printf("topic 11 after %.1f s\n", secondsSince(started));

    // The list in order for some 70 frames before the shuffle (which moves
    // the labels with their buttons): its captions, the first that two
    // screens one after the other show the same (the packing's last frames
    // are off by a pixel).
    std::array<Caption, 8> titleOfAnswer;
    bool inOrder = false;
    int shots = 0;
    harness::Image shot;
    for (bool before = false; !inOrder && secondsSince(started) < 400; ++shots) {
        shot = screen();
        ASSERT_FALSE(shot.rgb.empty());
        if (!showsListInOrder(shot)) {
            before = false;
            continue;
        }
        inOrder = before;
        for (std::size_t row = 0; row < 8; ++row) {
            Caption caption = captionAt(shot, static_cast<int>(row));
            inOrder = inOrder && caption == titleOfAnswer[row];
            titleOfAnswer[row] = std::move(caption);
        }
        before = true;
    }
    EXPECT_TRUE(shot.savePng(harness::artifactFolder() + "/lesson102-quiz-list-in-order.png"));
    ASSERT_TRUE(inOrder) << "the list never stood in order on two screens in a row (" << shots
                         << " screens; the last: lesson102-quiz-list-in-order.png)";
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            ASSERT_GT(difference(titleOfAnswer[static_cast<std::size_t>(a)], titleOfAnswer[static_cast<std::size_t>(b)]), 20)
                << "rows " << a << " and " << b << " have the same caption";
    std::printf("list in order after %.1f s (%d screens looked at)\n", secondsSince(started), shots);

    // The first quiz: two notes; their interval names the song to click.
    harness::Image question;
    ASSERT_TRUE(harness::waitForScreen(*program, showsFirstQuestion, "lesson102-quiz-first-question", &question, 180s));
    const long mark = std::max(0L, static_cast<long>(recorded(recordingPath).size()) - 2 * kRate);
    TwoNotes notes;
    for (int wait = 0; wait < 100 && !notes.over; ++wait) {
        ASSERT_TRUE(speaker->waitForMoreRecorded(300ms));
        notes = twoNotesHeard(recorded(recordingPath), mark);
    }
    ASSERT_TRUE(notes.over) << "no two notes heard in the first quiz; heard: " << notes.heard;
    const auto answer = std::find(kAnswerHalfSteps.begin(), kAnswerHalfSteps.end(), notes.second - notes.first);
    ASSERT_NE(answer, kAnswerHalfSteps.end()) << "heard notes " << notes.heard << ": not an answer's interval";
    const auto a = static_cast<std::size_t>(answer - kAnswerHalfSteps.begin());
    const harness::Image asking = screen();
    const int row = rowWithCaption(asking, titleOfAnswer[a]);
    ASSERT_GE(row, 0) << "no button with the caption of the " << *answer << " half steps' song";
    std::printf("first quiz after %.1f s: notes %d and %d heard, %d half steps, row %d\n", secondsSince(started),
                notes.first, notes.second, *answer, row);
    ASSERT_TRUE(asking.savePng(harness::artifactFolder() + "/lesson102-quiz-first-answered.png"));
    harness::clickAt(*program, kButtonLeft + kButtonWidth / 2, rowBottom(row) + 10);
    harness::Image right;
    ASSERT_TRUE(harness::waitForScreen(*program, [](const harness::Image& i) { return greenRow(i) >= 0; },
                                       "lesson102-quiz-first-right", &right, 60s));
    EXPECT_EQ(greenRow(right), row);
    // The right answer's song plays: the recording from here on is that song.
    const long afterRight = static_cast<long>(recorded(recordingPath).size());
    int replayed = -1;
    std::string scores = "nothing heard";
    for (int wait = 0; wait < 60 && replayed < 0; ++wait) {
        ASSERT_TRUE(speaker->waitForMoreRecorded(500ms));
        replayed = book.songOf(recorded(recordingPath), afterRight, kSongFrames, &scores);
    }
    EXPECT_EQ(replayed, static_cast<int>(a)) << "the song after the right answer is not its song:" << scores;
    std::printf("the song of %d half steps heard after the first quiz (likeness%s)\n", *answer, scores.c_str());

    // The second quiz: click the title of the song heard.
    std::array<int, 8> rowOfAnswer{};
    const int titled = answerSongQuestion("quiz-title", titleOfAnswer, &rowOfAnswer);
    ASSERT_GE(titled, 0);
    std::printf("second quiz right after %.1f s\n", secondsSince(started));
    // The buttons then take the interval names in their rows: those captions
    // for the third quiz, kept once all rows have changed and stand still.
    std::array<Caption, 8> intervalOfAnswer;
    const auto renamed = [&](const harness::Image& i) {
        for (std::size_t k = 0; k < 8; ++k) {
            if (rowOfAnswer[k] < 0) return false;
            intervalOfAnswer[k] = captionAt(i, rowOfAnswer[k]);
            if (inkOf(intervalOfAnswer[k]) < 30 || difference(intervalOfAnswer[k], titleOfAnswer[k]) < 40) return false;
        }
        return true;
    };
    ASSERT_TRUE(harness::waitForScreen(*program, renamed, "lesson102-quiz-interval-names", 120s));

    // The third quiz: click the song's opening interval.
    const int opening = answerSongQuestion("quiz-interval", intervalOfAnswer, &rowOfAnswer);
    ASSERT_GE(opening, 0);
    std::printf("third quiz right after %.1f s\n", secondsSince(started));

    // On to the step-by-step topic: a heading of its own, no quiz box.
    const std::vector<uint8_t> quizHeading = pager.heading();
    ASSERT_TRUE(harness::waitForScreen(
        *program,
        [&](const harness::Image& i) {
            const auto now = program->screenshotRegion(0, 45, 760, 25);
            return isLessonPage(i) && !showsQuizBox(i) && now && now->rgb != quizHeading;
        },
        "lesson102-quiz-step-by-step", 180s));
    std::printf("step-by-step topic after %.1f s\n", secondsSince(started));
    ASSERT_TRUE(program->closeLikeWindowManager());
    EXPECT_EQ(program->waitForExit(60s), std::optional<int>(0)) << program->log();
    speaker->stop();
}

}  // namespace

}  // namespace inside_our_methods_quiz_road_test
