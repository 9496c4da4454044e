// Lesson 102's topic 21, intervals step by step, walked frame by frame over
// the recording layer: its first frames and its end, the Major Third's song
// giving every playback its beat, the third played melodically and melded
// into a chord whatever direction an options page left, the chart's
// comparisons as chords with each column's sprite, and the teacher's slides.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "inside_our_methods_frames.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/step_by_step_topic.h"
#include "lessons/inside_our_methods/timelines.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "support/al_device.h"

namespace step_by_step_topic_test {

namespace {

using namespace inside_our_methods_frames;

// The Major Third song's beat: 1.5 s, two beats 65 frames, four beats 129.
constexpr double kSongBeatMs = 1500;
constexpr int32_t kSongNotes = 9;

class StepByStep : public LessonFrames {
protected:
    StepByStep() : LessonFrames(noted::stop | noted::say | noted::grid) {}

    void SetUp() override {
        REQUIRE_AL_DEVICE();  // the intervals are played through the voices
        if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
        LessonFrames::SetUp();
        savedDemo = io::intervalDemo;
        savedToggles = io::insideOurMethodsIntervalToggles;
        savedNoteCount = vm::melodyNoteCount;
        savedKey = vm::songKey;
        io::intervalDemo = {};
        vm::voiceSequencer = {};
        io::quizSound.loadMelody = [](int32_t song) {
            note("load" + std::to_string(song));
            vm::songTiming.beatDurationMs = kSongBeatMs;
            vm::melodyNoteCount = kSongNotes;
            io::intervalDemo.demoQuestionNote = song;
        };
    }
    void TearDown() override {
        vm::stopAllVoices();
        vm::voiceSequencer = {};
        vm::songTiming = {};
        io::intervalDemo = savedDemo;
        io::insideOurMethodsIntervalToggles = savedToggles;
        vm::melodyNoteCount = savedNoteCount;
        vm::songKey = savedKey;
        LessonFrames::TearDown();
    }

    static bool chosen(std::size_t k) {
        return io::intervalDemo.intervalNoteSelected[k] == 1 && io::insideOurMethodsIntervalToggles[k].value == 0;
    }
    static std::array<int32_t, 9> times() { return vm::voiceSequencer.sequencerTimes; }
    static bool playing(std::size_t voice) { return vm::voiceSources.voiceSourceSample[voice] != 0; }

    io::IntervalDemoState savedDemo;
    std::array<vm::Widget, vm::kOptionKeyCount> savedToggles{};
    int32_t savedNoteCount = 0, savedKey = 0;
};

TEST_F(StepByStep, TheTopicSkipsToItsNarrationAndHandsOnToTopicTwentyTwoAt33626) {
    io::intervalDemo.intervalNoteSelected[7] = 1;
    io::insideOurMethodsIntervalToggles[7].value = 0;
    enter(io::simulateIntervalStepByStep);
    frame();
    EXPECT_FALSE(chosen(7));  // the Perfect Fifth is taken off at once
    runTo(33627);
    const std::vector<int32_t> frames = framesDrawn();
    ASSERT_GE(frames.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + 5),
              (std::vector<int32_t>{29157, 29157, 29158, 29159, 29217}));
    // From 29217 on every frame is drawn once, to 33626.
    EXPECT_EQ(frames.size(), 4u + (33626 - 29217 + 1));
    EXPECT_EQ(frames.back(), 33626);
    for (const char* cue : {"stop1@29157", "stop4@29157", "grid@29159", "say238@29217", "grid@29933",
                            "load7@30032", "grid@30096", "say269@33404", "stop1@33626"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(shell().lessonprogress, io::intervalOvertoneDevelopment);
    EXPECT_EQ(shell().frameCounter, 33708);
}

TEST_F(StepByStep, TheMajorThirdsSongShowsWholeWithItsIntervalsChosen) {
    enter(io::simulateIntervalStepByStep);
    runTo(30032);
    EXPECT_FALSE(io::intervalDemo.showNotesOnStaff);
    frame();
    EXPECT_TRUE(saw("load7@30032"));
    EXPECT_EQ(io::intervalDemo.demoQuestionNote, 7);
    EXPECT_TRUE(io::intervalDemo.showNotesOnStaff);
    EXPECT_EQ(io::intervalDemo.shownSongLength, kSongNotes);
    for (std::size_t k : {4, 5, 7}) EXPECT_TRUE(chosen(k)) << k;
    EXPECT_EQ(io::stepSceneAt(30032).kind, 8);
    EXPECT_EQ(io::stepScreenValue(io::stepSceneAt(30032), 30032), 0);
    EXPECT_EQ(io::stepScreenValue(io::stepSceneAt(30200), 30200), 30200 - 29217);
}

// An options page left the intervals descending and an earlier song a faster
// beat: the third is still played upward at the Major Third song's beat, and
// melded it sounds as a chord, leaving the options harmonic.
TEST_F(StepByStep, TheThirdIsPlayedUpwardTwiceThenMeldedIntoAChord) {
    vm::songTiming.beatDurationMs = 400;
    io::intervalDemo.ascendingInterval = false;
    io::intervalDemo.descendingInterval = true;
    io::intervalDemo.harmonicInterval = false;
    enter(io::simulateIntervalStepByStep);

    struct Playback {
        int32_t frame, low, high;
    };
    for (const Playback& p : {Playback{30531, 32, 36}, Playback{30611, 27, 31}}) {
        runThrough(p.frame);
        EXPECT_TRUE(saw("stop1@" + std::to_string(p.frame))) << p.frame;
        EXPECT_TRUE(io::intervalDemo.ascendingInterval) << p.frame;
        EXPECT_FALSE(io::intervalDemo.descendingInterval) << p.frame;
        EXPECT_FALSE(io::intervalDemo.harmonicInterval) << p.frame;
        EXPECT_TRUE(io::intervalDemo.intervalDemoSounding) << p.frame;
        EXPECT_EQ(times(), (std::array<int32_t, 9>{2, 65, 3, 65, 0, 0, 0, 0, 0})) << p.frame;
        EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 2) << p.frame;
        EXPECT_GE(vm::voiceSequencer.sequencerState, 20) << p.frame;
        EXPECT_LE(vm::voiceSequencer.sequencerState, 28) << p.frame;
        EXPECT_EQ(vm::exerciseVoices[1].note, p.low) << p.frame;
        EXPECT_EQ(vm::exerciseVoices[2].note, p.high) << p.frame;
        // One note after the other, never together.
        bool first = false, second = false;
        for (int32_t f = p.frame + 1; f < p.frame + 80; ++f) {
            frame();
            first = first || playing(1);
            second = second || playing(2);
            EXPECT_FALSE(playing(1) && playing(2)) << f;
        }
        EXPECT_TRUE(first && second) << p.frame;
    }

    runThrough(30908);
    EXPECT_TRUE(io::intervalDemo.harmonicInterval);
    EXPECT_FALSE(io::intervalDemo.ascendingInterval);
    EXPECT_FALSE(io::intervalDemo.descendingInterval);
    EXPECT_EQ(times(), (std::array<int32_t, 9>{2, 129, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 1);
    // The chord's lead-in, then both notes together.
    EXPECT_TRUE(vm::voiceSequencer.sequencerState == 29 || vm::voiceSequencer.sequencerState == 30);
    // Both notes start together after the lead-in and sound on.
    runThrough(30910);
    EXPECT_TRUE(playing(1) && playing(2));
    runThrough(30947);
    EXPECT_TRUE(playing(1) && playing(2));
    EXPECT_EQ(vm::soundingVoices[1].note, 27);
    EXPECT_EQ(vm::soundingVoices[2].note, 31);

    runTo(33627);
    EXPECT_EQ(shell().lessonprogress, io::intervalOvertoneDevelopment);
    EXPECT_TRUE(io::intervalDemo.harmonicInterval);
    EXPECT_FALSE(io::intervalDemo.ascendingInterval);
    EXPECT_FALSE(io::intervalDemo.descendingInterval);
}

// Each column shows no sprite while its interval sounds, its verdict 20
// frames after the sound is stopped: the unison and octave excluded, the
// fifth the match.
TEST_F(StepByStep, TheChartComparesByChordsAndMarksEachColumnByFrame) {
    enter(io::simulateIntervalStepByStep);
    runTo(32736);
    struct Marks {
        int32_t from;
        std::array<int8_t, 3> sprites;
        int16_t chartStep;
    };
    const Marks marks[] = {{32736, {0, 0, 0}, 32}, {32756, {1, 1, 1}, 32}, {32876, {0, 1, 1}, 33},
                           {32936, {0, 1, 1}, 32}, {32956, {2, 1, 1}, 32}, {33016, {2, 0, 1}, 34},
                           {33076, {2, 0, 1}, 32}, {33096, {2, 2, 1}, 32}, {33156, {2, 2, 0}, 35},
                           {33216, {2, 2, 0}, 32}, {33236, {2, 2, 3}, 32}};
    // The comparisons: the interval in question, then unison, octave and fifth
    // as chords of C4 and the note above, stopped 60 frames on.
    struct Chord {
        int32_t start, upper;
    };
    const Chord chords[] = {{32776, 34}, {32876, 27}, {33016, 39}, {33156, 34}};
    std::vector<int32_t> stops;
    for (int32_t f = 32736; f <= 33626; ++f) {
        ASSERT_EQ(shell().frameCounter, f);
        const bool sounding = vm::voiceSequencer.sequencerState != 0;
        frame();
        if (sounding && vm::voiceSequencer.sequencerState == 0) stops.push_back(f);
        const Marks* expected = &marks[0];
        for (const Marks& m : marks)
            if (f >= m.from) expected = &m;
        const io::StepSpan s = io::stepSceneAt(f);
        ASSERT_EQ(s.scene, io::StepScene::chart) << f;
        EXPECT_EQ(s.sprites, expected->sprites) << f;
        EXPECT_EQ(s.kind, expected->chartStep) << f;
        for (const Chord& c : chords)
            if (f == c.start) {
                EXPECT_TRUE(saw("stop1@" + std::to_string(f))) << f;
                EXPECT_EQ(times(), (std::array<int32_t, 9>{2, 129, 0, 0, 0, 0, 0, 0, 0})) << f;
                EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 1) << f;
                // Downward: the upper note in voice 1.
                EXPECT_EQ(vm::exerciseVoices[1].note, c.upper) << f;
                EXPECT_EQ(vm::exerciseVoices[2].note, 27) << f;
            }
    }
    EXPECT_EQ(stops, (std::vector<int32_t>{32836, 32936, 33076, 33216}));
    EXPECT_EQ(framesDrawn().back(), 33626);
    EXPECT_EQ(shell().lessonprogress, io::intervalOvertoneDevelopment);
}

TEST_F(StepByStep, TheTeacherSlidesInFourRowsAndStandsElsewhere) {
    struct Stand {
        int32_t frame, x, y;
    };
    // 350 x 39/40 = 341.25; 180 x 39/40 = 175.5 goes to 176; 90 x 39/40 = 87.75.
    const Stand stands[] = {{29326, 900, 90}, {29327, 900, 90}, {29347, 725, 90}, {29366, 559, 90},
                            {29367, 510, 90}, {30511, 440, 140}, {31819, 440, 140}, {32835, 260, 180},
                            {32836, 260, 180}, {32856, 170, 180}, {32875, 84, 180}, {32876, 80, 180},
                            {32976, 80, 180}, {32996, 125, 180}, {33015, 168, 180}, {33016, 170, 180},
                            {33116, 170, 180}, {33155, 258, 180}, {33156, 260, 180}, {33626, 260, 180}};
    const auto rows = io::timelineRows(io::simulateIntervalStepByStep);
    for (const Stand& s : stands) {
        const vm::ScriptRow* row = vm::findScriptRow(rows, s.frame, [](vm::Variant) { return true; });
        ASSERT_NE(row, nullptr) << s.frame;
        const vm::Place p = io::stepByStepTeacherPlace(*row, s.frame);
        EXPECT_EQ(p.x, s.x) << s.frame;
        EXPECT_EQ(p.y, s.y) << s.frame;
    }
}

TEST(StepByStepTicks, PlaybacksLastTwoAndFourBeatsInFrames) {
    struct Beat {
        double ms;
        io::PlaybackTicks ticks;
    };
    for (const Beat& b : {Beat{1000, {43, 86}}, Beat{1500, {65, 129}}, Beat{500, {22, 43}}})
        EXPECT_EQ(io::playbackTicks(b.ms), b.ticks) << b.ms;
}

}  // namespace

}  // namespace step_by_step_topic_test
