// Lesson 102's interval-song quizzes (topics 11 to 20): the plain places and
// clocks of the song list's packing and shuffle, the question's time limit
// and the verdict, then the topics walked frame by frame over the recording
// layer: the Perfect Fifth and its song in topic 11, the countdown, the
// first quiz answered wrong then right, the timed quiz left unanswered, and
// paging past the frame that makes the song buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/recognition/melody_names.h"
#include "harness/harness.h"
#include "inside_our_methods_frames.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/timelines.h"
#include "music/exercise_voices.h"
#include "music/midi_test_file.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/midi_synth.h"
#include "screens/screen_driver.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "support/al_device.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "media/media_tables.h"

namespace quiz_topics_test {

namespace {

using namespace inside_our_methods_frames;

// ---- Plain functions ----

TEST(QuizPlaces, EveryShufflePairNamesTwoDifferentAnswersAndEachOrderedPairOnce) {
    std::set<std::pair<int32_t, int32_t>> seen;
    for (int32_t p = 0; p < 56; ++p) {
        const io::SwapPair pair = io::swapPairOf(p);
        EXPECT_EQ(pair.first, p / 7) << p;
        EXPECT_NE(pair.first, pair.second) << p;
        EXPECT_TRUE(pair.second >= 0 && pair.second < 8) << p;
        seen.emplace(pair.first, pair.second);
    }
    EXPECT_EQ(seen.size(), 56u);
    EXPECT_EQ(io::swapPairOf(0), (io::SwapPair{0, 1}));
    EXPECT_EQ(io::swapPairOf(7), (io::SwapPair{1, 0}));
    EXPECT_EQ(io::swapPairOf(8), (io::SwapPair{1, 2}));  // the second skips the first
    EXPECT_EQ(io::swapPairOf(55), (io::SwapPair{7, 6}));
}

TEST(QuizPlaces, TheShuffleClockSpeedsUpTwiceAndTheCountdownEndsAt25846) {
    struct Row {
        int32_t frame, t, r, countdownAfter;
    };
    const Row rows[] = {
        {25676, 25676, 1, 33}, {25721, 25721, 1, 29}, {25722, 25722, 2, 29}, {25767, 25812, 2, 21},
        {25768, 25814, 3, 21}, {25845, 26045, 3, 1},  {25846, 26048, 3, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(io::shuffleClockAt(r.frame), (io::ShuffleClock{r.t, r.r})) << r.frame;
        EXPECT_EQ(io::countdownAt(r.t + r.r), r.countdownAfter) << r.frame;
    }
}

TEST(QuizPlaces, PackingMovesTheCreatedRowsIntoTheOrderedRows) {
    // P1, M2, M3, P4, P5, M6, M7, P8 as created (540 - 28 x interval).
    const std::array<int32_t, 8> created{540, 484, 428, 400, 344, 288, 232, 204};
    const std::array<int32_t, 8> ordered{540, 512, 484, 456, 428, 400, 372, 344};
    const std::array<int32_t, 8> halfway{540, 498, 456, 428, 386, 344, 302, 274};
    for (int32_t a = 0; a < 8; ++a) {
        EXPECT_EQ(io::packedRow(created[static_cast<std::size_t>(a)], a, io::packFactorAt(25580)),
                  created[static_cast<std::size_t>(a)]);
        EXPECT_EQ(io::packedRow(created[static_cast<std::size_t>(a)], a, io::packFactorAt(25592)),
                  halfway[static_cast<std::size_t>(a)]) << a;
        EXPECT_EQ(io::packedRow(created[static_cast<std::size_t>(a)], a, io::packFactorAt(25604)),
                  ordered[static_cast<std::size_t>(a)]) << a;
    }
}

TEST(QuizPlaces, TheQuestionTimesOutByTheSongsTempo) {
    struct Row {
        int32_t bpm, limitMs, lastFrame, demoTicks;
    };
    for (const Row& r : {Row{60, 5000, 108, 43}, Row{160, 2500, 54, 16}, Row{80, 4000, 87, 32}}) {
        const double beat = 60000.0 / r.bpm;
        EXPECT_EQ(io::songQuizTimeLimit(beat), r.limitMs) << r.bpm;
        EXPECT_EQ(io::timeOutFrame(r.limitMs), r.lastFrame) << r.bpm;
        EXPECT_EQ(io::demoTicks(beat), r.demoTicks) << r.bpm;
    }
}

TEST(QuizPlaces, SongCodesMapToAnswersAndMelodies) {
    const int32_t songs[] = {3, 5, 7, 8, 10, 12, 14, 15};
    for (int32_t r = 0; r < 8; ++r) {
        EXPECT_EQ(io::songOfDraw(r), songs[r]);
        EXPECT_EQ(io::answerIndexOfSong(songs[r]), r);
    }
    for (int32_t other : {4, 6, 9, 74, 0}) EXPECT_EQ(io::answerIndexOfSong(other), -1) << other;
    EXPECT_EQ(io::intervalOfSong(10), 7);
    EXPECT_EQ(io::intervalOfSong(15), 12);
    EXPECT_EQ(io::intervalOfSong(16), 1);
}

TEST(QuizPlaces, TheVerdictFollowsAnswerAndSong) {
    struct Row {
        int32_t answer, song;
        vm::Variant verdict;
    };
    for (const Row& r : {Row{10, 10, 1}, Row{3, 3, 1}, Row{12, 10, 2}, Row{3, 15, 2}, Row{74, 10, 3}}) {
        io::quiz.songAnswer = r.answer;
        io::quiz.correctSong = r.song;
        EXPECT_EQ(io::verdictVariant(), r.verdict) << r.answer << " " << r.song;
    }
    io::quiz = {};
}

// ---- The topics walked frame by frame ----

double songBeatMs = 1000;

// The quizzes with their voices sounding (the interval is played through
// them) and their songs noted: each song's load sets its beat and its code.
class QuizTopics : public inside_our_methods_frames::LessonFrames {
protected:
    static constexpr uint32_t kNoted = noted::stop | noted::say | noted::grid;
    QuizTopics() : LessonFrames(kNoted, Voices::sounding) {}

    void SetUp() override {
        requireSources();
        LessonFrames::SetUp();
        songBeatMs = 1000;
        vm::songOptions = {};
        vm::voiceSequencer = {};
        io::quizSound.loadMelody = [](int32_t song) {
            note("load" + std::to_string(song));
            vm::songTiming.beatDurationMs = songBeatMs;
            io::intervalDemo.demoQuestionNote = song;
        };
        io::quizSound.playSong = [] { note("play"); };
    }
    void TearDown() override {
        LessonFrames::TearDown();
        vm::songTiming = {};
    }

    static vm::Widget& answer(int32_t song) { return io::songAnswerButtons[static_cast<std::size_t>(song - 3)]; }
    static std::vector<int32_t> answerRows() {
        std::vector<int32_t> rows;
        for (int32_t i : io::kAnswerIntervals) rows.push_back(io::songAnswerButtons[static_cast<std::size_t>(i)].yBottom);
        return rows;
    }

};

TEST_F(QuizTopics, TopicElevenPlaysTheFifthShowsItsSongPacksAndShufflesTheList) {
    enter(11);
    runTo(26055);
    for (const char* cue : {"stop1@24533", "stop4@24533", "grid@24535", "say211@24573", "stop1@24653",
                            "say212@24733", "load10@24970", "grid@24989", "play@24990", "stop4@25150",
                            "say215@25150", "say3@25540", "stop1@25580", "say218@25605", "stop1@25676"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_TRUE(io::quiz.songButtonsCreated);
    // The demo voices: set up at 24573, the run of two notes requested at 24653.
    EXPECT_EQ(io::songQuiz.demoVoiceCount, 2);
    // Packed, then shuffled: the ordered rows in some order.
    std::vector<int32_t> rows = answerRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int32_t>{344, 372, 400, 428, 456, 484, 512, 540}));
    EXPECT_EQ(io::songQuiz.shuffleSwapCount, 9);  // eight swaps animated, the ninth drawn and dropped
    // The countdown's last frame is 25846; the next frame shown is 26054.
    const std::vector<int32_t> shownFrames = framesDrawn();
    const auto last = std::find(shownFrames.begin(), shownFrames.end(), 25846);
    ASSERT_NE(last, shownFrames.end());
    ASSERT_NE(last + 1, shownFrames.end());
    EXPECT_EQ(*(last + 1), 26054);
    EXPECT_EQ(io::songQuiz.shuffleCountdown, 0);
}

// The Perfect Fifth's voices are set up at 24573 with the instrument of the
// assistance voice (the female voice keeps the one they had), and played
// from 24653 as a timed run of two notes two beats long.
TEST_F(QuizTopics, TopicElevenSetsUpTheFifthsVoicesAndPlaysThemAFewSecondsLater) {
    struct Row {
        int32_t voice, instrument;
    };
    constexpr int32_t kBefore = 99;
    for (const Row& r : {Row{0, vm::noInstrument}, Row{1, vm::fluteInstrument}, Row{2, vm::solfegeInstrument},
                         Row{3, vm::sinusInstrument}, Row{4, kBefore}}) {
        SCOPED_TRACE(r.voice);
        vm::songOptions.assistanceVoice = r.voice;
        vm::songTiming.beatDurationMs = 1000;
        vm::voiceSequencer = {};
        enter(11);
        runTo(24573);
        for (std::size_t v : {std::size_t{1}, std::size_t{2}}) vm::exerciseVoices[v].instrument = kBefore;
        frame();
        for (std::size_t v : {std::size_t{1}, std::size_t{2}})
            EXPECT_EQ(vm::exerciseVoices[v].instrument, r.instrument) << v;
        runTo(24653);
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 0) << "nothing played before 24653";
        frame();
        EXPECT_NE(vm::voiceSequencer.sequencerState, 0);
        EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{2, 43, 3, 43, 0, 0, 0, 0, 0}));
        EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 2);
        vm::stopAllVoices();
    }
}

// The teacher walks from the staff to the song list, then down beside the
// packed list; elsewhere his row's place holds.
TEST(QuizPlaces, TheTeacherOfTopicElevenMovesTwice) {
    struct Row {
        int32_t frame;
        bool moving;
        int16_t x, y;
    };
    for (const Row& r : {Row{24841, false, 0, 0}, Row{24842, true, 240, 272}, Row{24854, true, 566, 224},
                         Row{24866, true, 893, 176}, Row{24867, false, 0, 0}, Row{25579, false, 0, 0},
                         Row{25580, true, 920, 172}, Row{25592, true, 920, 222}, Row{25604, true, 920, 272},
                         Row{25605, false, 0, 0}}) {
        const io::TeacherStep step = io::introTeacherStep(r.frame);
        EXPECT_EQ(step.moving, r.moving) << r.frame;
        if (!r.moving) continue;
        EXPECT_EQ(step.x, r.x) << r.frame;
        EXPECT_EQ(step.y, r.y) << r.frame;
    }
}

// Unanswered, the first quiz waits as long as it takes: its counter runs
// 1 to 1121 over and over, the interval played once.
TEST_F(QuizTopics, TheFirstQuestionWaitsWithItsCounterRunningFromOneTo1121) {
    enter(12);
    runUntilState(io::intervalToMelodyMatchExercise);
    drawn.clear();
    int requests = 0;
    for (int i = 0; i < 2400; ++i) {
        const int32_t before = vm::voiceSequencer.sequencerState;
        frame();
        if (before == 0 && vm::voiceSequencer.sequencerState != 0) ++requests;
    }
    EXPECT_EQ(shell().lessonprogress, io::intervalToMelodyMatchExercise);
    EXPECT_EQ(io::quiz.songAnswer, io::kNoSongAnswer);
    EXPECT_EQ(requests, 1);
    const std::vector<int32_t> shownFrames = framesDrawn();
    ASSERT_GT(shownFrames.size(), 2300u);
    EXPECT_EQ(shownFrames[0], 26261);
    // From the second frame on: 1, 2, ..., 1121, 1, 2, ...
    for (std::size_t i = 1; i < shownFrames.size(); ++i)
        EXPECT_EQ(shownFrames[i], static_cast<int32_t>((i - 1) % 1121 + 1)) << i;
}

TEST_F(QuizTopics, PackingStandsTheAnswersOnTheOrderedRowsByFrame25604) {
    enter(11);
    runTo(25605);
    EXPECT_EQ(answerRows(), (std::vector<int32_t>{540, 512, 484, 456, 428, 400, 372, 344}));
    EXPECT_DOUBLE_EQ(io::songQuiz.songListPackFactor, 1.0);
}

// Through the real melody files: topic 11 renders the missing Perfect Fifth
// song at 24970 and the next visit reads what it wrote.
TEST_F(QuizTopics, TopicElevenRendersAMissingSongOnceAndReadsItNextTime) {
    ASSERT_TRUE(vm::startMidiRenderer()) << "the synthesizer or its sound font is missing";
    using namespace midi_test;
    Track conductor;
    conductor.timeSignature(0, 4, 2).tempo(0, 1000000).end();
    data.folder().write("IntervalMelodies/Ascending_7.mid",
                        asText(midiFile(1, 480, {conductor, melody({{60, 0, 480}, {67, 480, 960}})})));
    io::quizSound = io::realQuizSound();
    namespace fs = std::filesystem;
    const fs::path wave = data.path("IntervalMelodies/Ascending_7.wav");
    const fs::path notes = data.path("IntervalMelodies/Ascending_7ABC-Notes.txt");
    fs::file_time_type waveTime, notesTime;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enter(11);
        runTo(24970);
        EXPECT_EQ(fs::exists(wave), visit == 1);
        frame();
        ASSERT_TRUE(fs::exists(wave));
        ASSERT_TRUE(fs::exists(notes));
        if (visit == 0) {
            waveTime = fs::last_write_time(wave);
            notesTime = fs::last_write_time(notes);
        } else {
            EXPECT_EQ(fs::last_write_time(wave), waveTime);
            EXPECT_EQ(fs::last_write_time(notes), notesTime);
        }
        EXPECT_EQ(io::intervalDemo.demoQuestionNote, 10);
        EXPECT_GE(vm::melodyNoteCount, 2);
        EXPECT_EQ(vm::melodyNotes[1].noteNumber - vm::melodyNotes[0].noteNumber, 7);
        EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000.0);
        EXPECT_EQ(vm::viewTimeSpan, 4482);  // 320 / (2.1 x 0.034)
        EXPECT_EQ(io::intervalDemo.shownSongLength, 0);
    }
}

// The pages as drawn: the question boxes (narrower while the song's staff
// shows), the interval names left of the buttons, and the time bar filled by
// the elapsed part of the limit.
TEST_F(QuizTopics, TheQuizPagesDrawTheirBoxesAndTheTimeBar) {
    REQUIRE_GL_WINDOW();
    io::buildTeacherTimelines();  // as the preparation leaves it
    io::createSongAnswerButtons();
    io::quiz.correctSong = 10;
    io::quiz.songAnswer = 10;
    io::quiz.songQuizTimeLimitMs = 5000;
    auto draw = [](int32_t state, int32_t frame) {
        testing_support::clearGlWindow();
        shell().lessonprogress = state;
        shell().frameCounter = frame;
        const vm::PageRow* page = vm::findPage(io::lesson, state);
        ASSERT_NE(page, nullptr);
        vm::drawPage(io::lesson, *page, frame);
        // Left for people to look at.
        harness::Image image{.width = 1124, .height = 765, .rgb = {}};
        const std::vector<testing_support::Pixel> pixels = testing_support::readPixels(0, 0, 1124, 765);
        for (int y = 764; y >= 0; --y)
            for (int x = 0; x < 1124; ++x) {
                const testing_support::Pixel& p = pixels[static_cast<std::size_t>(y * 1124 + x)];
                image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
            }
        std::filesystem::create_directories(harness::artifactFolder());
        image.savePng(harness::artifactFolder() + "/lesson102-quiz-" + std::to_string(state) + "-" +
                      std::to_string(frame) + ".png");
    };
    // Blue on the box's left side, somewhere in a few rows around y.
    auto blueAt = [](int x, int y) {
        for (const testing_support::Pixel& p : testing_support::readPixels(x - 2, y, 5, 1))
            if (p.b > p.r + 40 && p.b > p.g + 40) return true;
        return false;
    };
    // The first answer's interval name in the large font, 160 px left of its
    // button (x 460, row 540): some 600 black pixels; the song staff that
    // replaces the labels leaves under 100 there.
    auto labelShown = [] {
        int ink = 0;
        for (const testing_support::Pixel& p : testing_support::readPixels(455, 536, 160, 30))
            ink += p.r < 100 && p.g < 100 && p.b < 100 ? 1 : 0;
        return ink > 300;
    };
    struct Row {
        int32_t state, frame;
        bool at450, at590, labels;
    };
    // The click-the-song question (16) and its feedback (17) keep the interval
    // names beside the song titles, as the list had them when it was
    // introduced: that quiz teaches which song opens which interval. The
    // interval-to-song quiz (12 to 14) and the replays on the staff go without.
    for (const Row& r : {Row{11, 24900, false, false, true}, Row{11, 25700, false, false, true},
                         Row{12, 26190, false, true, false}, Row{13, 5, false, true, false},
                         Row{14, 26350, false, true, false}, Row{15, 27530, true, false, true},
                         Row{16, 50, true, false, true}, Row{17, 27700, true, false, true},
                         Row{17, 27900, false, true, false}, Row{20, 28700, false, true, false},
                         Row{20, 29117, true, false, true}}) {
        SCOPED_TRACE(std::to_string(r.state) + "@" + std::to_string(r.frame));
        draw(r.state, r.frame);
        EXPECT_EQ(blueAt(450, 470), r.at450);
        EXPECT_EQ(blueAt(590, 470), r.at590);
        EXPECT_EQ(labelShown(), r.labels);
    }
    // A second past the half of five: the filled part ends near x 333.
    draw(16, 50);
    const testing_support::Pixel filled = testing_support::readPixel(300, 269);
    const testing_support::Pixel empty = testing_support::readPixel(400, 269);
    EXPECT_GT(filled.r, empty.r + 40);
    draw(16, 120);
    EXPECT_GT(testing_support::readPixel(460, 269).r, empty.r + 40);
}

// A user who pages past frame 24534 still gets the buttons and their rows,
// on the first frame of the next topic, and topic 12 packs them at once.
TEST_F(QuizTopics, PagingPastTheButtonsFrameMakesThemOnTheNextTopicsFirstFrame) {
    for (int32_t topic : {12, 15, 21}) {
        io::createLessonButtons();
        installRecorders(io::lesson, kNoted);
        ASSERT_FALSE(io::quiz.songButtonsCreated);
        enter(topic);
        frame();
        EXPECT_TRUE(io::quiz.songButtonsCreated) << topic;
        EXPECT_EQ(io::songAnswerButtons[7].xRight, 920) << topic;
        if (topic == 12) {
            EXPECT_EQ(answerRows(), (std::vector<int32_t>{540, 512, 484, 456, 428, 400, 372, 344}));
        }
    }
}

// NextPage in the middle of the shuffle leaves a swap half made: a button
// out left of its column, on the parking row, or on the row of the one it
// swaps with. The question's first frame finishes that swap, so the eight
// answers stand in their column on the eight ordered rows, whichever frame
// of the shuffle the user paged on.
TEST_F(QuizTopics, PagingOnDuringTheShuffleLeavesEveryAnswerOnARowOfItsOwn) {
    const std::vector<int32_t> ordered{344, 372, 400, 428, 456, 484, 512, 540};
    int halfMade = 0;
    for (int32_t paged = 25677; paged <= 25846; ++paged) {
        SCOPED_TRACE(paged);
        enter(11);
        runTo(paged);
        ASSERT_EQ(shell().frameCounter, paged);
        std::vector<int32_t> rows = answerRows();
        std::sort(rows.begin(), rows.end());
        bool columns = true;
        for (int32_t i : io::kAnswerIntervals) columns = columns && io::songAnswerButtons[static_cast<std::size_t>(i)].xLeft == 620;
        halfMade += rows != ordered || !columns ? 1 : 0;
        pageWith(io::nextPageButton);
        ASSERT_EQ(shell().lessonprogress, io::prepareIntervalToMelodyMatchExercise);
        frame();  // the question's first frame
        rows = answerRows();
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, ordered);
        for (int32_t i : io::kAnswerIntervals) {
            const vm::Widget& b = io::songAnswerButtons[static_cast<std::size_t>(i)];
            EXPECT_EQ(b.xLeft, 620) << i;
            EXPECT_EQ(b.xRight, 920) << i;
            EXPECT_EQ(b.yTop, b.yBottom + 20) << i;
        }
    }
    // Most of those frames stand in the middle of a swap.
    EXPECT_GT(halfMade, 150);
}

// A page turn holds the new topic's first frame, so topic 12's first frame
// runs twice: the question is still drawn and named once, and the one named
// is the one the quiz waits for.
TEST_F(QuizTopics, PagingIntoTheQuestionAsksItOnce) {
    for (int32_t pagedAt : {24600, 25700, 26150}) {
        SCOPED_TRACE(pagedAt);
        enter(11);
        runTo(pagedAt);
        happened.clear();
        pageWith(io::nextPageButton);
        ASSERT_EQ(shell().lessonprogress, io::prepareIntervalToMelodyMatchExercise);
        runUntilState(io::intervalToMelodyMatchExercise);
        std::vector<std::string> questions;
        for (const std::string& h : happened)
            for (int32_t a = 0; a < 8; ++a)
                if (h == "say" + std::to_string(7 + a) + "@26181") questions.push_back(h);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "say" + std::to_string(7 + io::answerIndexOfSong(io::quiz.correctSong)) + "@26181");
    }
}

// Wrong first: the chosen song's opening, back to the question and its
// interval again; then right: "Good!", and on to the correct song's replay.
TEST_F(QuizTopics, AWrongAnswerHearsItsSongAndAsksAgainARightOneGoesOn) {
    enter(12);
    runUntilState(13);
    const int32_t song = io::quiz.correctSong;
    const int32_t wrong = song == 3 ? 5 : 3;
    EXPECT_TRUE(saw("say" + std::to_string(7 + io::answerIndexOfSong(song)) + "@26181"));
    frame();  // the question's first frame plays the interval
    EXPECT_NE(vm::voiceSequencer.sequencerState, 0);
    happened.clear();
    input.click(answer(wrong));
    frame();  // the click's frame only takes the answer
    EXPECT_EQ(io::quiz.songAnswer, wrong);
    frame();
    ASSERT_EQ(shell().lessonprogress, io::intervalToMelodyMatchFeedback);
    runUntilState(io::intervalToMelodyMatchExercise);
    for (const std::string& cue : std::vector<std::string>{"say1@26301", "say221@26381",
                                                           "load" + std::to_string(wrong) + "@26554", "play@26574",
                                                           "say223@26654", "stop1@26753"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_TRUE(saw("say" + std::to_string(7 + io::answerIndexOfSong(wrong)) + "@26421"));
    // The chosen song plays on under the advice to listen again.
    for (const std::string& h : happened)
        if (h.starts_with("stop4@")) {
            EXPECT_LT(std::stoi(h.substr(6)), 26574) << h;
        }
    EXPECT_EQ(answer(wrong).kind, vm::WidgetKind::yellowButton);
    EXPECT_FALSE(saw("say450@26381"));
    EXPECT_EQ(io::quiz.correctSong, song);  // the same question

    frame();  // the same interval again, the marks gone
    EXPECT_NE(vm::voiceSequencer.sequencerState, 0);
    EXPECT_EQ(answer(wrong).kind, vm::WidgetKind::button);
    happened.clear();
    drawn.clear();
    input.click(answer(song));
    frame();
    frame();
    runTo(26800);
    for (const std::string& cue : std::vector<std::string>{"say450@26381", "load" + std::to_string(song) + "@26793"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(answer(song).kind, vm::WidgetKind::greenButton);
    EXPECT_FALSE(saw("say221@26381"));
    EXPECT_LT(indexOf("say450@26381"), indexOf("load" + std::to_string(song) + "@26793"));
    for (int32_t f : framesDrawn()) EXPECT_FALSE(f > 26398 && f < 26793) << f;
    runUntilState(io::prepareClickTheSongExercise);
    EXPECT_TRUE(saw("stop4@26973"));
    EXPECT_EQ(answerRows(), (std::vector<int32_t>{540, 512, 484, 456, 428, 400, 372, 344}));
}

// No answer: the question ends at the frame the time passes, the feedback
// says so, then "Try again!", and the same song is asked once more.
TEST_F(QuizTopics, AnUnansweredSongQuestionTimesOutAndIsAskedAgain) {
    for (const auto& [bpm, lastFrame] : {std::pair{60, 108}, std::pair{160, 54}}) {
        SCOPED_TRACE(bpm);
        songBeatMs = 60000.0 / bpm;
        enter(15);
        runUntilState(io::clickTheSongExercise);
        const int32_t song = io::quiz.correctSong;
        EXPECT_TRUE(saw("load" + std::to_string(song) + "@27522"));
        happened.clear();
        drawn.clear();
        runUntilState(io::clickTheSongExerciseFeedback);
        EXPECT_TRUE(saw("play@0"));
        EXPECT_EQ(framesDrawn().back(), lastFrame);
        EXPECT_EQ(io::quiz.songQuizTimeLimitMs, io::songQuizTimeLimit(songBeatMs));
        runUntilState(io::clickTheSongExercise);
        for (const char* cue : {"stop4@27622", "say1@27622", "grid@27624", "say230@27702", "say5@27768"})
            EXPECT_TRUE(saw(cue)) << cue;
        EXPECT_FALSE(saw("say229@27702"));
        EXPECT_FALSE(saw("say451@27702"));
        EXPECT_EQ(io::quiz.correctSong, song);
        happened.clear();
        frame();
        EXPECT_TRUE(saw("play@0"));  // the song again
    }
}

// NextPage in a question, or PreviousPage from the page after a feedback,
// enters the feedback as a right answer.
TEST_F(QuizTopics, PagingIntoAFeedbackTakesTheRightAnswersPath) {
    struct Row {
        int32_t from;
        bool forward;
        int32_t right, rightClip, replayFrom;
    };
    for (const Row& r : {Row{13, true, 26381, 450, 26793}, Row{16, true, 27702, 451, 27848},
                         Row{19, true, 28469, 451, 28615}, Row{15, false, 26381, 450, 26793},
                         Row{18, false, 27702, 451, 27848}}) {
        SCOPED_TRACE(r.from);
        enter(r.from);
        io::quiz.correctSong = 12;
        io::quiz.songAnswer = io::kNoSongAnswer;
        input.click(r.forward ? io::nextPageButton : io::previousPageButton);
        frame();
        const int32_t feedback = r.forward ? r.from + 1 : r.from - 1;
        ASSERT_EQ(shell().lessonprogress, feedback);
        EXPECT_EQ(io::quiz.songAnswer, 12);
        happened.clear();
        runTo(r.replayFrom + 1);
        EXPECT_TRUE(saw("say" + std::to_string(r.rightClip) + "@" + std::to_string(r.right)));
        EXPECT_TRUE(saw("load12@" + std::to_string(r.replayFrom)));
        EXPECT_EQ(answer(12).kind, vm::WidgetKind::greenButton);
    }
}

// The balloons as the pages draw them, by state and frame.
struct BalloonSeen {
    int32_t state, frame;
    vm::BalloonCue balloon;
};
std::vector<BalloonSeen> balloonsSeen;

// The closing of the second quiz: each sentence's balloon from its clip's
// frame, and the leaving frame, which draws before the jump, repeats the
// last sentence 310 wide.
TEST_F(QuizTopics, TopicTwentysLastFrameShowsItsLastBalloonNarrower) {
    balloonsSeen.clear();
    narratedDrawing = [](const vm::PageRow& page, int32_t frame) {
        balloonsSeen.push_back({page.state, frame, io::balloonAt(page, frame)});
    };
    enter(20);
    io::quiz.correctSong = io::quiz.songAnswer = 12;
    runUntilState(io::simulateIntervalStepByStep);
    for (const char* cue : {"say235@28795", "say236@28933", "say237@29023", "stop1@29117"})
        EXPECT_TRUE(saw(cue)) << cue;
    auto at = [](int32_t frame) -> const vm::BalloonCue* {
        for (const BalloonSeen& b : balloonsSeen)
            if (b.state == io::clickTheSongIntervalExerciseFeedback && b.frame == frame) return &b.balloon;
        return nullptr;
    };
    const std::string_view lastLines[] = {"The Interval Overtone method guides you ",
                                          "in the interval recognition process with"};
    struct Row {
        int32_t frame, width;
        std::string_view first;
    };
    for (const Row& r : {Row{28795, 390, "Learning to relate song names to intervals"},
                         Row{29022, 330, "We recommend that you make yourself "}, Row{29023, 375, lastLines[0]},
                         Row{29116, 375, lastLines[0]}, Row{29117, 310, lastLines[0]}}) {
        SCOPED_TRACE(r.frame);
        const vm::BalloonCue* b = at(r.frame);
        ASSERT_NE(b, nullptr) << "not drawn";
        EXPECT_EQ(b->width, r.width);
        EXPECT_EQ(b->lines[0], r.first);
    }
    const vm::BalloonCue* last = at(29117);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->lines[1], lastLines[1]);
    EXPECT_EQ(last->place.x, 738);
    EXPECT_EQ(last->place.y, 231);
    EXPECT_EQ(last->height, 50);
    EXPECT_EQ(last->tailOffset, 230);
    EXPECT_EQ(last->tail, vm::BalloonTail::up);
    EXPECT_EQ(balloonsSeen.back().frame, 29117);  // the next topic draws nothing of this one
}

// The first quiz's feedback names the buttons by song again on its first
// frame, then by interval from 28130; the second quiz keeps those names.
TEST_F(QuizTopics, TheSecondQuizNamesTheButtonsByIntervalFrom28130) {
    io::createSongAnswerButtons();
    io::labelAnswerButtons(true);
    enter(17);
    io::quiz.correctSong = io::quiz.songAnswer = 7;
    frame();
    EXPECT_EQ(io::songAnswerButtons[4].caption, "Song");
    runTo(28131);
    EXPECT_EQ(io::songAnswerButtons[4].caption, "Major Third");
    EXPECT_TRUE(saw("stop4@28028"));
    runUntilState(io::prepareClickTheSongIntervalExercise);
    runUntilState(io::clickTheSongIntervalExercise);
    EXPECT_EQ(io::songAnswerButtons[4].caption, "Major Third");
}

// Each feedback marks the chosen button yellow when it starts judging and,
// when right, green with the verdict; a wrong one stays yellow.
TEST_F(QuizTopics, TheFeedbackMarksTheChosenButtonThenTheRightOne) {
    struct Row {
        int32_t topic, mark, verdict;
    };
    for (const Row& r : {Row{14, 26341, 26381}, Row{17, 27662, 27702}, Row{20, 28429, 28469}}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(r.topic) + (right ? " right" : " wrong"));
            enter(r.topic);
            io::quiz.correctSong = 10;
            io::quiz.songAnswer = right ? 10 : 12;
            for (int32_t song : {10, 12}) answer(song).kind = vm::WidgetKind::button;  // as the question leaves them
            vm::Widget& chosen = answer(io::quiz.songAnswer);
            runTo(r.mark);
            EXPECT_EQ(chosen.kind, vm::WidgetKind::button);
            frame();
            EXPECT_EQ(chosen.kind, vm::WidgetKind::yellowButton);
            runTo(r.verdict);
            EXPECT_EQ(chosen.kind, vm::WidgetKind::yellowButton);
            frame();
            EXPECT_EQ(chosen.kind, right ? vm::WidgetKind::greenButton : vm::WidgetKind::yellowButton);
            EXPECT_EQ(answer(10).kind == vm::WidgetKind::greenButton, right);
        }
    }
}

// The song buttons take clicks only while a question is asked: a click in a
// feedback or preparation page records no answer and leaves the marks.
TEST_F(QuizTopics, ASongButtonClickedOutsideAQuestionRecordsNothing) {
    struct Row {
        int32_t topic, frame;
    };
    for (const Row& r : {Row{14, 26350}, Row{15, 27530}, Row{17, 27700}, Row{20, 28700}}) {
        SCOPED_TRACE(r.topic);
        enter(r.topic);
        io::quiz.correctSong = 10;
        io::quiz.songAnswer = 10;
        runTo(r.frame);
        const vm::WidgetKind kind = answer(3).kind;
        input.click(answer(3));
        frame();
        frame();
        EXPECT_EQ(io::quiz.songAnswer, 10);
        EXPECT_EQ(answer(3).kind, kind);
        EXPECT_EQ(shell().lessonprogress, r.topic);
    }
}

}  // namespace

}  // namespace quiz_topics_test
