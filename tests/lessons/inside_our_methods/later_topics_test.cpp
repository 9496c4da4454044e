// Lesson 102's last half (topics 22 to 27) walked frame by frame over the
// recording layer: the stepped loaders and their jumps, the sine and flute
// C3, the page ends, the clears of the notes on the staff, the recap's
// chords, the minor interval's arrows, the symbol counts, the method
// differences' interval screen, the statistics timeline, and the natural end
// of the lesson, which stores it as the user's last lesson once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "inside_our_methods_frames.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/later_topics.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/timelines.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_sequencer.h"
#include "userdata/users_file.h"

namespace later_topics_test {

namespace {

using namespace inside_our_methods_frames;

// The step on which a stepped picture set reports itself loaded.
int32_t loadedAtStep = 0;

// Fixture for the tests of topics 22 to 27. It keeps copies of the global song timing, options and
// interval screen, replaces the picture loader with one the tests control, and puts the globals
// back at the end. The tests move the lesson with enter, runTo, runThrough and frame, then compare
// the frames drawn and the cues noted as "name@frame". runTo(n) stops before frame n is shown, or
// further on if the lesson jumps over n, while runThrough(n) shows n as well.
class LaterTopics : public LessonFrames {
protected:
    LaterTopics()
        : LessonFrames(noted::stop | noted::say | noted::flute | noted::sound | noted::grid | noted::step |
                       noted::pictureSet | noted::pictureStep) {}

    // Two tests call this again for each case of a loop, so everything a case relies on has to be
    // set here and not just once per fixture.
    void SetUp() override {
        // Topic 24 sets the song engine's tempo for good; the tests after
        // these find it as they left it.
        savedTiming = vm::songTiming;
        savedTempo = vm::tempo;
        savedViewTimeSpan = vm::viewTimeSpan;
        savedOptions = vm::songOptions;
        savedDemo = io::intervalDemo;
        LessonFrames::SetUp();
        // A set stays unfinished until step 100 unless a test lowers this. A test must do so after
        // SetUp, which puts the 100 back.
        loadedAtStep = 100;
        // Stands in for the real loader: it notes "archive:step" and reports the set as loaded
        // from step loadedAtStep on. With 6 it answers false for steps 0 to 5 and true for step 6,
        // so seven calls are noted; with 0 the first call completes the set. The variable is read
        // at each call, so a test can change it after SetUp.
        io::lesson.output.loadPictureSetStep = [](vm::LessonPictureSet& set, int32_t step) {
            note(std::string(set.archive) + ":" + std::to_string(step));
            return step >= loadedAtStep;
        };
        vm::songOptions = {};
        vm::voiceSequencer = {};
        io::intervalDemo = {};
    }
    // The users' record and the current user number are cleared as well, because the test that
    // plays the lesson to its end fills them in.
    void TearDown() override {
        vm::voiceSequencer = {};
        vm::songTiming = savedTiming;
        vm::tempo = savedTempo;
        vm::viewTimeSpan = savedViewTimeSpan;
        vm::songOptions = savedOptions;
        io::intervalDemo = savedDemo;
        vm::session.currentUserNumber = 0;
        vm::users[0] = {};
        LessonFrames::TearDown();
    }

    static vm::Widget& toggle(std::size_t k) { return io::insideOurMethodsIntervalToggles[k]; }
    // The two records of a choice run opposite ways: a chosen interval has flag 1 and toggle value
    // 0. Both are checked, so a change that updates just one of them counts as not chosen.
    static bool chosen(std::size_t k) { return io::intervalDemo.intervalNoteSelected[k] == 1 && toggle(k).value == 0; }

    vm::SongTiming savedTiming;
    int32_t savedTempo = 0, savedViewTimeSpan = 0;
    vm::SongOptions savedOptions;
    io::IntervalDemoState savedDemo;
};

// ---- Topic 27 and the end of the lesson ----

TEST_F(LaterTopics, TopicTwentySevenLoadsItsPicturesInOneFrameAndMovesToItsNarration) {
    loadedAtStep = 6;
    enter(27);
    runTo(52273);
    const std::vector<int32_t> shownFrames = framesDrawn();
    // A topic entered with enter has its first frame in the list twice. After 52221 the page jumps
    // to 52272, leaving out the 50 frames between.
    EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + 5),
              (std::vector<int32_t>{52219, 52219, 52220, 52221, 52272}));
    for (const char* cue : {"stop1@52219", "stop4@52219", "grid@52221", "say423@52272"}) EXPECT_TRUE(saw(cue)) << cue;
    // Every step of the set within frame 52220, up to the one that completes it.
    for (int step = 0; step <= 6; ++step) EXPECT_TRUE(saw("Images48:" + std::to_string(step) + "@52220")) << step;
    // The exact count shows that no step is repeated in a later frame and that none is asked for
    // once step 6 has reported the set loaded.
    EXPECT_EQ(countStarting("Images48:"), 7);
}

TEST_F(LaterTopics, PlayedToItsEndTheLessonStoresItselfOnceInTheUsersFileAndStartsOverNextTime) {
    // Notes the lesson number for the checks below and still hands it to the real output, so that
    // the users file is really written.
    io::lesson.output.recordLastLesson = [](int32_t lesson) {
        lastLessons.push_back(lesson);
        vm::realScriptOutput().recordLastLesson(lesson);
    };
    vm::createUsersFile("admin", "");
    vm::users[0].number = 1;
    vm::session.currentUserNumber = vm::users[0].number;
    // A number that differs from this lesson's, so that the stored value can be told from the old
    // one.
    vm::users[0].lastLesson = 7;
    enter(27);
    runTo(55445);
    // Frame 55445 is still to come here. The lesson must be running with nothing stored, which
    // ties the storing to that one frame.
    ASSERT_TRUE(inLesson());
    EXPECT_TRUE(lastLessons.empty());
    frame();  // 55445
    EXPECT_EQ(lastLessons, std::vector<int32_t>{io::kThisLesson});
    EXPECT_TRUE(saw("stop1@55445"));
    EXPECT_FALSE(inLesson());
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // Progress and frame counter go back to 0 on leaving; the second visit below depends on this
    // to begin with the preparation.
    EXPECT_EQ(shell().lessonprogress, 0);
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(framesDrawn().back(), 55445);
    // The users file holds it.
    vm::users[0] = {};
    // The record in memory has just been emptied, so the lesson number found after reading can
    // only come from the file.
    vm::readUsersFile();
    EXPECT_EQ(vm::users[0].lastLesson, io::kThisLesson);

    // Chosen again from the menu, the lesson starts at its preparation's first step.
    happened.clear();
    vm::session.currentScreen = vm::insideOurMethodsScreen;
    frame();
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(happened.empty());
    EXPECT_EQ(happened.front(), "step0@0");
    EXPECT_EQ(shell().lessonprogress, io::preparation);
    // Still the one entry from the first visit: starting the lesson again stores nothing.
    EXPECT_EQ(lastLessons.size(), 1u);
}

TEST_F(LaterTopics, NextPageOnTheLastTopicReturnsToTheMenuWithoutStoringTheLesson) {
    // An early frame, one in the middle, and the last before 55445, the frame in which the natural
    // end would store the lesson.
    for (const int32_t at : {52220, 53000, 55444}) {
        SetUp();
        enter(27);
        runTo(at);
        input.click(io::nextPageButton);
        // Leaving may take several frames. The limit of 80 ends the loop if the lesson never
        // leaves, and the check after it then fails instead of the test hanging.
        for (int i = 0; i < 80 && inLesson(); ++i) frame();
        EXPECT_FALSE(inLesson()) << at;
        EXPECT_EQ(shell().frameCounter, 0) << at;
        EXPECT_EQ(releases, 1) << at;
        EXPECT_TRUE(lastLessons.empty()) << at;
    }
}

// ---- Topics 22 and 23 ----

TEST_F(LaterTopics, TopicTwentyTwoJumpsOnAsSoonAsItsPictureSetsAreLoaded) {
    struct Case {
        int32_t loadedAt;
        std::vector<int32_t> frames;  // the first shown after the entry
    };
    // Loaded at step 6 the first set ends in frame 33715; loaded before, in 33709.
    const Case cases[] = {{6, {33708, 33708, 33709, 33710, 33711, 33712, 33713, 33714, 33715, 33718}},
                          {0, {33708, 33708, 33709, 33718, 33727, 33729}}};
    // The first set takes one step per frame here: steps 0 to 6 fill frames 33709 to 33715, and
    // only then does the page jump to 33718. Loaded at step 0, it needs 33709 alone. This differs
    // from topics 25 and 27, which run all the steps within a single frame.
    for (const Case& c : cases) {
        SetUp();
        // Must follow SetUp, which sets it to 100.
        loadedAtStep = c.loadedAt;
        // Button 7 is marked beforehand so that the topic's clearing of it can be seen: its flag
        // has to fall to 0 and its toggle value to rise to 1.
        io::intervalDemo.intervalNoteSelected[7] = 1;
        enter(22);
        runTo(33730);
        const std::vector<int32_t> shownFrames = framesDrawn();
        // The comparison below builds a range as long as the expected list, which would run past
        // the end of a shorter one.
        ASSERT_GE(shownFrames.size(), c.frames.size());
        EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + std::ssize(c.frames)), c.frames)
            << c.loadedAt;
        for (const char* cue : {"stop1@33708", "stop4@33708", "grid@33727", "say270@33729"})
            EXPECT_TRUE(saw(cue)) << cue;
        EXPECT_TRUE(io::intervalDemo.showNotesOnStaff);
        EXPECT_EQ(io::intervalDemo.intervalNoteSelected[7], 0);
        EXPECT_EQ(toggle(7).value, 1);
        EXPECT_EQ(io::insideOurMethodsDemoState.exercisesToDo, 25);
    }
    // Both sets loaded by 33727, the page goes on from 33729.
    const std::vector<int32_t> shownFrames = framesDrawn();
    // These are the frames of the loop's last pass, the one with the sets loaded at step 0.
    const auto it = std::find(shownFrames.begin(), shownFrames.end(), 33727);
    ASSERT_NE(it, shownFrames.end());
    EXPECT_EQ(*(it + 1), 33729);
}

TEST_F(LaterTopics, TheOvertoneTopicsSoundTheSineAndFluteAndHandOnToTheNext) {
    loadedAtStep = 0;
    enter(22);
    runTo(35369);
    // The samples start on the narration source at their rows, nothing else on theirs.
    for (const char* cue : {"sound123@33931", "say274@33971", "sound13@34060", "say276@34100", "stop1@35338"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(countStarting("sound"), 2);
    // 35368 is shown once, then topic 23 starts at 35408.
    EXPECT_EQ(framesDrawn().back(), 35368);
    EXPECT_EQ(shell().lessonprogress, io::visualizeOvertoneSeries);
    // runTo asked for 35369, but the counter goes from 35368 straight to 35408, so no frame
    // between the two topics is shown.
    EXPECT_EQ(shell().frameCounter, 35408);

    // Emptied so that the lists below begin with topic 23's own frames and cues.
    drawn.clear();
    happened.clear();
    runTo(38206);
    const std::vector<int32_t> shownFrames = framesDrawn();
    // Topic 23 is reached by running on from topic 22 and not through enter, so its first frame is
    // listed once, not twice.
    EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + 4),
              (std::vector<int32_t>{35408, 35409, 35410, 35448}));
    for (const char* cue : {"stop1@35408", "stop4@35408", "grid@35410", "say289@35448", "sound123@35712",
                            "say291@35752", "stop1@38180"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(shownFrames.back(), 38205);
    EXPECT_EQ(shell().frameCounter, 38220);
    EXPECT_EQ(shell().lessonprogress, io::continuingWithCombinations);
}

// ---- Topic 24 ----

TEST_F(LaterTopics, TopicTwentyFourStartsAtTempoSixtyAndClearsTheNotesAtItsRowStarts) {
    // Everything the topic has to change starts out different: at tempo 140 a beat lasts about
    // 428.6 ms against the 1000 ms expected at 60, and both options that must be switched off are
    // on.
    vm::tempo = 140;
    vm::songTiming.beatDurationMs = 60000.0 / 140;
    vm::songOptions.playAccompaniment = true;
    vm::songOptions.showPitchWithAmplitude = true;
    enter(24);
    runTo(38261);
    const std::vector<int32_t> shownFrames = framesDrawn();
    EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + 5),
              (std::vector<int32_t>{38220, 38220, 38221, 38222, 38260}));
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    EXPECT_TRUE(vm::songOptions.showPitchProgression);

    // Each row start from 39909 to 41058 takes the notes off the staff, but 40961's.
    const std::vector<int32_t> clears{39909, 39981, 40124, 40289, 40454, 40560, 40661, 40806, 41058};
    runTo(39900);
    for (int32_t f = 39900; f <= 41100; ++f) {
        // The loop takes its frame number from f, so the lesson must advance by exactly one frame
        // each time; a jump would compare the wrong frames.
        ASSERT_EQ(shell().frameCounter, f);
        // Set again before each frame, so that a clear shows in the frame that made it and does
        // not carry over to the next.
        io::intervalDemo.showNotesOnStaff = true;
        frame();
        const bool cleared = std::find(clears.begin(), clears.end(), f) != clears.end();
        EXPECT_EQ(io::intervalDemo.showNotesOnStaff, !cleared) << f;
    }
}

TEST_F(LaterTopics, TheRecapChoosesTheIntervalsInOrderAndSoundsEachAsAChordOfFourBeats) {
    requireSources();
    // The interval options left melodic by an earlier screen, M2 and M7 chosen.
    io::intervalDemo.ascendingInterval = true;
    io::intervalDemo.descendingInterval = true;
    for (std::size_t k : {0, 49, 7, 5, 4, 9}) {
        io::intervalDemo.intervalNoteSelected[k] = 1;
        toggle(k).value = 0;
    }
    // Button 2 is not among those the recap's start releases. Being chosen already, it is also
    // missing from the order collected below.
    io::intervalDemo.intervalNoteSelected[2] = 1;
    toggle(2).value = 0;
    enter(24);
    runThrough(41229);
    EXPECT_TRUE(saw("say341@41229"));
    EXPECT_FALSE(io::intervalDemo.showNotesOnStaff);
    for (std::size_t k : {0, 49, 7, 5, 4, 9}) EXPECT_FALSE(chosen(k)) << k;
    EXPECT_TRUE(chosen(2));  // M2 and M7 keep theirs
    EXPECT_FALSE(chosen(11));

    struct Step {
        int32_t nameRow, clip, halfSteps;
        std::size_t toggle;
    };
    // The name rows stand 62 frames apart: 41328, 41390 and so on to 41762. The button number
    // equals the half steps except for the octave, which has 12 half steps but button 49.
    const Step steps[] = {{41328, 7, 0, 0},  {41390, 14, 12, 49}, {41452, 11, 7, 7}, {41514, 10, 5, 5},
                          {41576, 9, 4, 4},  {41638, 12, 9, 9},   {41700, 8, 2, 2},  {41762, 13, 11, 11}};
    std::vector<std::size_t> order;
    for (const Step& s : steps) {
        runTo(s.nameRow);
        const bool before = chosen(s.toggle);
        frame();
        EXPECT_TRUE(saw("say" + std::to_string(s.clip) + "@" + std::to_string(s.nameRow))) << s.nameRow;
        EXPECT_TRUE(chosen(s.toggle)) << s.nameRow;
        // Only buttons that this very frame turns on are collected, so the eight steps give seven
        // entries.
        if (!before) order.push_back(s.toggle);
        EXPECT_TRUE(io::intervalDemo.showNotesOnStaff) << s.nameRow;
        // The chord starts 22 frames after its name row, for example at 41350 for the first, just
        // after the name clip's last frame.
        runThrough(s.nameRow + 22);
        EXPECT_TRUE(saw("stop1@" + std::to_string(s.nameRow + 22))) << s.nameRow;
        // A chord: harmonic, both voices prepared, held 86 ticks at tempo 60.
        EXPECT_TRUE(io::intervalDemo.harmonicInterval) << s.nameRow;
        EXPECT_FALSE(io::intervalDemo.ascendingInterval) << s.nameRow;
        EXPECT_FALSE(io::intervalDemo.descendingInterval) << s.nameRow;
        EXPECT_EQ(vm::voiceSequencer.sequencerTimes[0], 2) << s.nameRow;
        EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 86) << s.nameRow;
        EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 1) << s.nameRow;
        EXPECT_EQ(vm::exerciseVoices[1].note, 27) << s.nameRow;
        // The lower note stays at 27 and the upper one lies the interval above it: 27 for the
        // unison, 34 for seven half steps, 39 for the octave.
        EXPECT_EQ(vm::exerciseVoices[2].note, 27 + s.halfSteps) << s.nameRow;
        EXPECT_EQ(vm::soundingVoices[2].note, 27 + s.halfSteps) << s.nameRow;
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 49, 7, 5, 4, 9, 11}));
}

TEST_F(LaterTopics, TheMinorSeventhFitsBetweenItsNeighboursThenThePageEnds) {
    requireSources();  // the recap on the way prepares its chords' voices
    enter(24);
    runThrough(42102);
    // The button is not lit while the arrows are still growing; it lights in the frame after they
    // meet.
    EXPECT_EQ(toggle(10).state, vm::WidgetState::idle);
    // 45 x 39/40 = 43.875: one short of the middle, reached at 42102.
    EXPECT_EQ(960 + io::fittingArrowLength(42101), 1004);
    EXPECT_EQ(960 + io::fittingArrowLength(42102), 1005);
    frame();  // 42103
    EXPECT_EQ(toggle(10).state, vm::WidgetState::hovered);
    EXPECT_EQ(960 + io::fittingArrowLength(42103), 1005);
    // The arrows start at 960 and 1050, 90 apart, so at 45 each they meet at 1005 from both sides.
    EXPECT_EQ(1050 - io::fittingArrowLength(42103), 1005);
    // Long after the meeting the length is still 45: it stops growing there, so the arrows do not
    // cross.
    EXPECT_EQ(960 + io::fittingArrowLength(42239), 1005);
    // Put on the staff by hand so that the clearing at the change to topic 25 can be seen.
    io::intervalDemo.showNotesOnStaff = true;
    // The page ends at 42240 and the counter moves on to 42293, so the next frame shown belongs to
    // topic 25.
    runTo(42241);
    frame();  // topic 25's first
    EXPECT_EQ(toggle(10).state, vm::WidgetState::idle);
    EXPECT_FALSE(io::intervalDemo.showNotesOnStaff);
    EXPECT_TRUE(saw("stop1@42240"));
    const std::vector<int32_t> shownFrames = framesDrawn();
    const auto end = std::find(shownFrames.begin(), shownFrames.end(), 42240);
    ASSERT_NE(end, shownFrames.end());
    // 42240 must have a successor in the list before it is read.
    ASSERT_NE(end + 1, shownFrames.end());
    EXPECT_EQ(*(end + 1), 42293);
}

// ---- Topic 25 ----

TEST_F(LaterTopics, TheSymbolCountNeverFallsAndStepsAsTheRowsSay) {
    struct Count {
        int32_t frame, symbols;
    };
    // Neighbouring frames fix where a symbol is added: 42863 still has 0 and 42864 has 1. Other
    // entries, such as 15 at 43930 and 25 at 43951, sample stretches in which several are added.
    const Count counts[] = {{42863, 0},  {42864, 1},  {42965, 2},  {43250, 2},  {43251, 3},  {43279, 4},
                            {43309, 5},  {43338, 6},  {43357, 10}, {43375, 13}, {43376, 13}, {43927, 13},
                            {43928, 14}, {43929, 14}, {43930, 15}, {43951, 25}, {43952, 26}, {43987, 26},
                            {44108, 26}, {44109, 27}, {44628, 27}, {44629, 28}, {44760, 28}, {44761, 29},
                            {44871, 29}, {44872, 30}, {44940, 30}, {44941, 31}, {44951, 31}, {44952, 32},
                            {44982, 36}, {45011, 39}, {45012, 39}, {48187, 39}};
    for (const Count& c : counts) EXPECT_EQ(io::symbolCountAt(c.frame), c.symbols) << c.frame;
    int32_t before = 0;
    for (int32_t f = 42293; f <= 48188; ++f) {
        // Walks the topic frame by frame to find a drop between the sampled values. It stops at
        // the first one, so a single fault is not reported for thousands of frames.
        ASSERT_GE(io::symbolCountAt(f), before) << f;
        before = io::symbolCountAt(f);
    }
}

TEST_F(LaterTopics, SentenceThreeSeventyPlaysTwiceAndTheTeacherMovesHalfwayThroughIt) {
    loadedAtStep = 3;
    enter(25);
    runTo(42347);
    const std::vector<int32_t> shownFrames = framesDrawn();
    EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + 5),
              (std::vector<int32_t>{42293, 42293, 42294, 42295, 42346}));
    // Loaded at step 3, the set takes steps 0 to 3, four calls, all within frame 42294.
    EXPECT_EQ(countStarting("Images47:"), 4);
    for (int step = 0; step <= 3; ++step) EXPECT_TRUE(saw("Images47:" + std::to_string(step) + "@42294")) << step;
    runTo(48189);
    EXPECT_EQ(countStarting("say370@"), 2);
    for (const char* cue : {"say369@45116", "say370@45199", "say371@45243", "say370@45283", "say372@45331"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(shell().lessonprogress, io::methodDifferences);
    EXPECT_EQ(shell().frameCounter, 48193);

    struct Place {
        int32_t frame, teacherX, tail, lines;
    };
    // The move comes 20 frames into the sentence: 45199 + 20 = 45219 and 45283 + 20 = 45303.
    // Teacher and balloon tail both go 90 to the left, which keeps the tail 20 right of the
    // teacher's x, and one more line appears in the same frame.
    const Place places[] = {{45199, 120, 140, 2}, {45218, 120, 140, 2}, {45219, 30, 50, 3}, {45242, 30, 50, 3},
                            {45283, 120, 140, 5}, {45302, 120, 140, 5}, {45303, 30, 50, 6}};
    for (const Place& p : places) {
        // The condition accepts every variant, so the row is found by its frame alone.
        const vm::ScriptRow* row =
            vm::findScriptRow(io::timelineRows(io::visualizeOvertoneRelationship), p.frame, [](vm::Variant) { return true; });
        ASSERT_NE(row, nullptr) << p.frame;
        EXPECT_EQ(io::laterTeacherPlace(io::visualizeOvertoneRelationship, *row, p.frame).x, p.teacherX) << p.frame;
        EXPECT_EQ(io::laterBalloon(io::visualizeOvertoneRelationship, *row, p.frame).tailOffset, p.tail) << p.frame;
        const io::LaterSpan s = io::laterSceneAt(io::visualizeOvertoneRelationship, p.frame);
        EXPECT_EQ(s.scene, io::LaterScene::relationLines) << p.frame;
        EXPECT_EQ(s.step, p.lines) << p.frame;
    }
}

// ---- Topic 26 ----

TEST_F(LaterTopics, TheMethodDifferencesLightTheMajorSixthAmongTheChosenIntervals) {
    // Three intervals are chosen beforehand: two that frame 49917 must release and the sixth,
    // button 9, that must stay chosen.
    for (std::size_t k : {2, 11, 9}) {
        io::intervalDemo.intervalNoteSelected[k] = 1;
        toggle(k).value = 0;
    }
    enter(26);
    EXPECT_EQ(shell().frameCounter, 48193);
    runThrough(49916);
    // One frame before the change the earlier choice is still untouched.
    EXPECT_TRUE(chosen(2));
    frame();  // 49917
    EXPECT_FALSE(chosen(2));
    EXPECT_FALSE(chosen(11));
    EXPECT_TRUE(chosen(9));
    EXPECT_EQ(toggle(9).state, vm::WidgetState::hovered);
    EXPECT_EQ(io::laterSceneAt(io::methodDifferences, 49917).scene, io::LaterScene::intervalScreen);
    runThrough(50148);
    EXPECT_EQ(toggle(9).state, vm::WidgetState::idle);
    // The end of the highlight does not bring the released intervals back.
    EXPECT_FALSE(chosen(2));
    runTo(52167);
    EXPECT_TRUE(saw("stop1@52166"));
    EXPECT_EQ(shell().lessonprogress, io::trackingTheProgress);
    EXPECT_EQ(shell().frameCounter, 52219);
}

// ---- Values of the frame ----

TEST_F(LaterTopics, SlidesArrowsAndHeadingsFollowTheFrame) {
    struct Value {
        int32_t frame, value;
    };
    // 460 x 39/40 = 448.5 goes to 448; 670 x 20/40 = 335.
    for (const Value& v : {Value{53346, 120}, Value{53347, 132}, Value{53385, 568}, Value{53386, 580},
                           Value{53449, 580}})
        EXPECT_EQ(io::timelineArrowTopY(v.frame), v.value) << v.frame;
    // The tip moves from 220 to 890 in 40 frames, passes 220 + 335 = 555 at frame 20 and then
    // stays.
    for (const Value& v : {Value{53450, 220}, Value{53470, 555}, Value{53490, 890}, Value{53541, 890}})
        EXPECT_EQ(io::timelineArrowTipX(v.frame), v.value) << v.frame;
    // 1000 x 1/40 = 25; 140 x 1/40 = 3.5 goes to 4; full at the 41st frame.
    for (const Value& v : {Value{47194, 1080}, Value{47195, 1055}, Value{47234, 80}, Value{47294, 80}})
        EXPECT_EQ(io::arrowBEndX(v.frame), v.value) << v.frame;
    // This end moves left, so the rounded distance is taken off the start: 200 - 4 = 196. The full
    // 140 is reached 40 frames later, at 60.
    for (const Value& v : {Value{47295, 200}, Value{47296, 196}, Value{47335, 60}, Value{47533, 60}})
        EXPECT_EQ(io::arrowCEndX(v.frame), v.value) << v.frame;
    // The shift grows by a thirtieth per frame and is complete at 35368, the last frame topic 22
    // shows before topic 23 takes over.
    EXPECT_DOUBLE_EQ(io::seriesShift(35338), 0);
    EXPECT_DOUBLE_EQ(io::seriesShift(35367), 29.0 / 30);
    EXPECT_DOUBLE_EQ(io::seriesShift(35368), 1);
    EXPECT_DOUBLE_EQ(io::overtonesProgress(38801), 31.0 / 32);
    EXPECT_DOUBLE_EQ(io::overtonesProgress(38802), 1);
    // Topics 24 to 27 name their state on their first frame only; 22 and 23 never.
    struct Heading {
        int32_t state, frame;
        bool named;
    };
    for (const Heading& h : {Heading{22, 33708, false}, Heading{23, 35408, false}, Heading{24, 38220, true},
                             Heading{24, 38221, false}, Heading{25, 42293, true}, Heading{25, 42294, false},
                             Heading{26, 48193, true}, Heading{26, 48194, false}, Heading{27, 52219, true},
                             Heading{27, 52220, false}})
        EXPECT_EQ(io::headingNamesTheState(h.state, h.frame), h.named) << h.state << "@" << h.frame;
    // The recap's name rows take the interval's name clip, 22 frames long.
    for (int32_t k = 0; k < io::kRecapIntervals; ++k) {
        const int32_t first = io::kFirstNameRow + k * io::kRecapStride;
        const vm::ScriptRow* row = vm::findScriptRow(io::timelineRows(io::continuingWithCombinations), first,
                                                     [](vm::Variant) { return true; });
        // The row is read through the pointer below, so a missing one must end the test here.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->narration, io::kRecapOrder[static_cast<std::size_t>(k)].clip) << first;
        // The last frame counts as part of the row: 21 after the first makes 22 frames, and the
        // chord's stop cue follows in the next one.
        EXPECT_EQ(row->last, first + 21) << first;
    }
}

}  // namespace

}  // namespace later_topics_test
