// Lesson 102's first topics (2 and 5 to 10) walked frame by frame over the
// recording layer: the welcome's sounds and its end, the rewrite of the
// stored note selection on entering topic 5, the set-up frames and ends of
// every topic, the invisible hand on the options page, the note-recognition
// screen's question and answer, and the places worked out for the drawing.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inside_our_methods_frames.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/illustrations/diagrams.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "exercises/recognition/melody_names.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/timelines.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "media/media_tables.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "song/engine/voice_sequencer.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace first_topics_test {

namespace {

using namespace inside_our_methods_frames;

// The tests look up what happened as texts of the form cue@frame, such as say15@71, so a cue on
// the wrong frame fails just like a missing one. The lesson's state is global, which is why the
// fixture resets parts of it around each test.
class FirstTopics : public LessonFrames {
protected:
    FirstTopics()
        : LessonFrames(noted::stop | noted::say | noted::flute | noted::sound | noted::grid | noted::pictureSet |
                       noted::written) {}

    void SetUp() override {
        LessonFrames::SetUp();
        // The song options and the voice sequencer are program-wide, and values set by one test
        // would otherwise reach the next.
        vm::songOptions = {};
        vm::voiceSequencer = {};
    }
    void TearDown() override {
        // Some tests put a user of their own into the first record and make it current; both are
        // cleared so that no later test runs with that user.
        vm::session.currentUserNumber = 0;
        vm::users[0] = {};
        LessonFrames::TearDown();
    }

    // Selection entries start at 3 while the toggles are indexed from 0, so C3, entry 15, is
    // toggle 12. An entry below 3 would index outside the toggles.
    static const vm::Widget& key(int32_t entry) { return io::noteToggles[static_cast<std::size_t>(entry - 3)]; }
    // The keys in the test, as drawn unfaded: by selection entry.
    static std::vector<int32_t> keysInTest() {
        // A key counts only if its entry is selected and its toggle has value 0. Entries come out
        // in ascending order, so the expected lists must be ascending too.
        std::vector<int32_t> entries;
        for (int32_t e = 3; e <= 54; ++e)
            if (io::insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(e)] != 0 && key(e).value == 0)
                entries.push_back(e);
        return entries;
    }
};

// ---- The welcome ----

TEST_F(FirstTopics, TheWelcomeSoundsItsCuesAndMovesOnToTopicFiveAt3378) {
    enter(2);
    // A run stops before it draws the frame it is given. 4000 lies beyond the welcome's last
    // frame, 3338, so topic 5 has begun by then.
    runTo(4000);
    frame();
    const char* cues[] = {"stop1@1",    "stop4@1",   "Images45@2", "Images38@3", "Images40@4", "grid@4",
                          "sound95@21", "stop1@61",  "say15@71",   "stop1@119",  "say454@129", "stop1@142",
                          "say16@152",  "say44@3220", "say6@2753", "stop1@3338"};
    // Each cue is looked up by itself, so the order of the list does not matter: say6@2753 stands
    // after say44@3220.
    for (const char* cue : cues) EXPECT_TRUE(saw(cue)) << cue;
    // The A4 is the only sample; the welcome says nothing between 21 and 70.
    EXPECT_EQ(std::count_if(happened.begin(), happened.end(), [](const std::string& h) { return h.rfind("sound", 0) == 0; }),
              1);
    // 3338 is drawn, then topic 5 starts at its own first frame.
    const std::vector<int32_t> shownFrames = framesDrawn();
    const auto end = std::find(shownFrames.begin(), shownFrames.end(), 3338);
    ASSERT_NE(end, shownFrames.end());
    // Both checks must stop the test, because the next line reads the element after the one found.
    ASSERT_NE(end + 1, shownFrames.end());
    EXPECT_EQ(*(end + 1), 3378);
    EXPECT_EQ(shell().lessonprogress, io::learningAForeignLanguage);
}

// ---- Topic 5: the stored selection rewritten ----

TEST_F(FirstTopics, EnteringTopicFiveRewritesCategory66OnceWithEveryNoteAndSkipsToItsNarration) {
    // The stored record, the demo selection, the points entry and the pitch option all start with
    // values that differ from the expected ones, so the rewrite shows in each of them.
    vm::users[0] = {};
    vm::users[0].number = 4;
    vm::session.currentUserNumber = 4;
    vm::NoteSelectionRecord& stored = vm::users[0].noteSelections[66 - vm::kFirstSelectionCategory];
    stored.excluded.fill(1);
    stored.trainingExcluded[7] = 1;
    stored.counts[3] = 11;
    io::insideOurMethodsDemoState.noteSelected.fill(1);
    vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry] = 5;
    vm::songOptions.showPitchWithAmplitude = true;
    enter(5);
    runTo(3460);
    // This stops the test unless there was exactly one write, which also makes the calls to back()
    // below valid.
    ASSERT_EQ(writtenRecords.size(), 1u);
    EXPECT_TRUE(saw("written@3380"));
    EXPECT_EQ(writtenCategories.back(), 66);
    const vm::NoteSelectionRecord& written = writtenRecords.back();
    // ssize is signed like the result of count, so the comparison does not mix signs. All entries
    // have to be 0, whatever the length of the array.
    EXPECT_EQ(std::count(written.excluded.begin(), written.excluded.end(), 0), std::ssize(written.excluded));
    EXPECT_EQ(std::count(written.trainingExcluded.begin(), written.trainingExcluded.end(), 0),
              std::ssize(written.trainingExcluded));
    EXPECT_EQ(written.counts[3], 11);  // the answer counts stay
    for (int32_t e = 3; e <= 54; ++e) EXPECT_EQ(io::insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(e)], 0);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
    EXPECT_EQ(io::insideOurMethodsDemoState.demoTempo, 60);
    EXPECT_EQ(io::quiz.songQuizTimeLimitMs, 5200);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
    EXPECT_EQ(vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry], 0);
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
    // 3378..3380, then 3449 with the first sentence.
    // Paged in, the start frame shows twice (the jump to it holds once).
    const std::vector<int32_t> shownFrames = framesDrawn();
    // The comparison below copies the first five frames, so there must be at least five.
    ASSERT_GE(shownFrames.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(shownFrames.begin(), shownFrames.begin() + 5),
              (std::vector<int32_t>{3378, 3378, 3379, 3380, 3449}));
    // After the set-up the script goes straight from 3380 to 3449, and nothing in between may be
    // drawn.
    for (int32_t f : shownFrames) EXPECT_FALSE(f > 3380 && f < 3449) << f;
    EXPECT_TRUE(saw("say45@3449"));
}

// Through the real user data: the users file holds the record written.
TEST_F(FirstTopics, TheRewriteGoesThroughTheUserData) {
    // Puts the real writer in place of the recording one, for this output alone.
    io::lesson.output.writeNoteSelection = vm::realScriptOutput().writeNoteSelection;
    vm::users[0] = {};
    vm::users[0].number = 2;
    // The user has to be current before topic 5 is entered, because the rewrite at frame 3380 is
    // made for the current user. Running to 3449 takes the test past that frame.
    vm::session.currentUserNumber = 2;
    vm::users[0].noteSelections[66 - vm::kFirstSelectionCategory].excluded.fill(1);
    enter(5);
    runTo(3449);
    vm::NoteSelectionRecord back;
    EXPECT_EQ(vm::readNoteSelectionRecord(2, 66, back), 0);
}

// ---- Set-ups and ends ----

TEST_F(FirstTopics, EachTopicEndsAtItsLastRowAndTheNextStartsAtItsOwnFrame) {
    // One row for each change of topic: the last frame of a topic, then the state and the frame
    // that follow it. The gap is 40 frames except after topic 5, where 5867 leads to 5967.
    struct End {
        int32_t state, end, nextState, nextStart;
    };
    const End ends[] = {{2, 3338, 5, 3378},       {5, 5867, 6, 5967},     {6, 7799, 7, 7839},
                        {7, 12351, 8, 12391},     {8, 13071, 9, 13111},   {9, 17816, 10, 17856},
                        {10, 24493, 11, 24533}};
    for (const End& e : ends) {
        enter(e.state);
        // Jumps to the frame before the end instead of playing the whole topic. The hold is
        // released so that the first call to frame() moves on, and the two records are cleared so
        // that only the two frames below are in them.
        shell().frameCounter = e.end - 1;
        shell().frameHold = false;
        drawn.clear();
        happened.clear();
        frame();
        frame();
        EXPECT_EQ(framesDrawn(), (std::vector<int32_t>{e.end - 1, e.end})) << e.state;
        EXPECT_TRUE(saw("stop1@" + std::to_string(e.end))) << e.state;
        EXPECT_EQ(shell().lessonprogress, e.nextState) << e.state;
        // The counter already stands on the next topic's first frame although that frame has not
        // been drawn yet.
        EXPECT_EQ(shell().frameCounter, e.nextStart) << e.state;
    }
}

TEST_F(FirstTopics, TopicsSixAndSevenSetUpTheirExercisesAndLoadTheirPictures) {
    // Set to the other kind first, so that the change to a button can only come from entering
    // topic 6.
    io::templateWidgets.secondInterval.kind = vm::WidgetKind::toggle;
    enter(6);
    runTo(5972);
    for (const char* cue : {"stop1@5967", "stop2@5967", "stop4@5967", "Images40@5968", "grid@5969"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(io::templateWidgets.secondInterval.kind, vm::WidgetKind::button);
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
    EXPECT_EQ(framesDrawn(), (std::vector<int32_t>{5967, 5967, 5968, 5969, 5970, 5971}));

    enter(7);
    // Drops topic 6's frames so that the list below begins with topic 7. The cues need no
    // clearing, since their frame numbers tell the two topics apart.
    drawn.clear();
    runTo(7880);
    for (const char* cue : {"stop1@7839", "stop4@7839", "Images44@7840", "grid@7841", "say74@7879"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
    // The jump from 7841 to 7879 skips the frames between the set-up and the first sentence.
    EXPECT_EQ(framesDrawn(), (std::vector<int32_t>{7839, 7839, 7840, 7841, 7879}));
}

TEST_F(FirstTopics, TheVoiceSequencerRunsAfterEachFrameExceptInTopicSix) {
    struct Quiet {
        int32_t topic, frame;  // frames without events
    };
    for (const Quiet q : {Quiet{5, 4000}, Quiet{6, 6000}, Quiet{8, 12400}}) {
        const int32_t topic = q.topic;
        enter(topic);
        shell().frameCounter = q.frame;
        shell().frameHold = false;
        // Each topic starts from a fresh sequencer, so the countdown reached in one does not carry
        // over to the next.
        vm::voiceSequencer = {};
        vm::voiceSequencer.sequencerState = 19;
        vm::voiceSequencer.sequencerCountdown = 50;
        frame();
        frame();
        // Each run of the sequencer takes one off the countdown, so two frames bring 50 down to
        // 48. In topic 6 it stays at 50.
        EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, topic == 6 ? 50 : 48) << topic;
    }
    vm::voiceSequencer = {};
}

// ---- Topic 9: the invisible hand ----

TEST_F(FirstTopics, TheInvisibleHandPicksC3AndD3ThenFillsTheBoxWithEighteenNotes) {
    enter(9);
    runTo(13152);
    EXPECT_EQ(framesDrawn(), (std::vector<int32_t>{13111, 13111, 13112, 13113, 13151}));
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(vm::songOptions.countOffMode, 1);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    // Selected 0 with a toggle value of 1 is the reverse of what keysInTest accepts for notes:
    // this interval starts outside the test.
    EXPECT_EQ(io::intervalDemo.intervalNoteSelected[7], 0);
    EXPECT_EQ(io::insideOurMethodsIntervalToggles[7].value, 1);
    EXPECT_TRUE(saw("grid@13113"));

    struct Step {
        int32_t frame;
        vm::WidgetState c3, d3;
        int32_t slot1, slot2;
    };
    using S = vm::WidgetState;
    // Each key is hovered, pressed and released, and its note enters the next free slot on the
    // very frame of the press. Frames 15149 and 15150 pin this down for C3: slot 1 is still empty
    // on the first and holds 15 on the second. The rows must stay in ascending order, because the
    // run goes forward from one to the next.
    const Step steps[] = {{15101, S::idle, S::idle, io::kEmptyDemoCard, io::kEmptyDemoCard},
                          {15102, S::hovered, S::idle, io::kEmptyDemoCard, io::kEmptyDemoCard},
                          {15149, S::hovered, S::idle, io::kEmptyDemoCard, io::kEmptyDemoCard},
                          {15150, S::leftPressed, S::idle, 15, io::kEmptyDemoCard},
                          {15156, S::idle, S::idle, 15, io::kEmptyDemoCard},
                          {15186, S::idle, S::hovered, 15, io::kEmptyDemoCard},
                          {15208, S::idle, S::leftPressed, 15, 17},
                          {15214, S::idle, S::idle, 15, 17}};
    for (const Step& s : steps) {
        // The added 1 makes the run draw the row's own frame before the checks.
        runTo(s.frame + 1);
        EXPECT_EQ(key(15).state, s.c3) << s.frame;
        EXPECT_EQ(key(17).state, s.d3) << s.frame;
        EXPECT_EQ(io::insideOurMethodsDemoState.learningBoxSlots[1], s.slot1) << s.frame;
        EXPECT_EQ(io::insideOurMethodsDemoState.learningBoxSlots[2], s.slot2) << s.frame;
    }
    EXPECT_EQ(key(15).value, 0);
    runTo(15614);
    for (const char* cue : {"say2@15150", "stop1@15156", "flute15@15156", "stop2@15176", "say137@15186", "say2@15208",
                            "flute17@15214", "stop2@15234"})
        EXPECT_TRUE(saw(cue)) << cue;
    EXPECT_EQ(keysInTest().size(), 14u);  // the last five come at 15614
    // The run to 15614 stopped short of that frame, with 14 keys. Drawing it brings the last five:
    // entries 15 to 32 are 18 keys, and 53 makes 19.
    runTo(15615);
    EXPECT_EQ(keysInTest(), (std::vector<int32_t>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                                  31, 32, 53}));
    // The box fills in a different order from the keys: first the naturals from C3 up to the next
    // C (15, 17, 19, 20, 22, 24, 26, 27), then the sharps between them, then 28 to 32. Slots count
    // from 1, hence the slot - 1 below. Entry 53 is in the test but takes none of these 18 slots.
    const std::vector<int32_t> order{15, 17, 19, 20, 22, 24, 26, 27, 16, 18, 21, 23, 25, 28, 29, 30, 31, 32};
    for (std::size_t slot = 1; slot <= 18; ++slot)
        EXPECT_EQ(io::insideOurMethodsDemoState.learningBoxSlots[slot], order[slot - 1]) << slot;

    // Paged back from topic 10, the page starts over: plain keys, an empty box.
    enter(10);
    runTo(17897);
    input.click(io::previousPageButton);
    // The click takes effect in the next frame, so one must run before the topic is checked.
    frame();
    EXPECT_EQ(shell().lessonprogress, io::theFunnelMethodExplained);
    // This runs past the set-up frames 13111 to 13113 but stops well before the hand starts at
    // 15102.
    runTo(13151);
    EXPECT_TRUE(keysInTest().empty());
    for (std::size_t slot = 1; slot <= 18; ++slot)
        EXPECT_EQ(io::insideOurMethodsDemoState.learningBoxSlots[slot], io::kEmptyDemoCard) << slot;
}

// ---- Topic 10: the note-recognition screen ----

TEST_F(FirstTopics, TheAnchorTopicAsksC3AndShowsItsKeySetsByFrame) {
    requireSources();  // the question prepares its voice on a source
    enter(9);
    runTo(13152);  // the keys are defined by topic 9's entry
    enter(10);
    runTo(17897);
    EXPECT_EQ(framesDrawn().back(), 17896);
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(io::insideOurMethodsDemoState.exercisesToDo, 25);

    // The Cs are 12 entries apart. The larger sets add 52 to 54, and the one with Gs adds the
    // entry 7 above each of the first four Cs: 10, 22, 34 and 46.
    const std::vector<int32_t> fiveCs{3, 15, 27, 39, 51};
    const std::vector<int32_t> csAndSeconds{3, 15, 27, 39, 51, 52, 53, 54};
    const std::vector<int32_t> csGsAndSeconds{3, 10, 15, 22, 27, 34, 39, 46, 51, 52, 53, 54};
    std::vector<int32_t> every;
    for (int32_t e = 3; e <= 54; ++e) every.push_back(e);
    struct Set {
        int32_t frame;
        std::vector<int32_t> keys;
    };
    // Most changes are checked from both sides. At 19169 only the Cs are in the test, and at 19170
    // the Gs and the entries 52 to 54 have joined them. The sets replace each other and do not
    // pile up: 19334 is back to the five Cs.
    const Set sets[] = {{18829, fiveCs},         {19169, fiveCs},       {19170, csGsAndSeconds},
                        {19334, fiveCs},         {19513, fiveCs},       {19514, every},
                        {19583, every},          {19584, csAndSeconds}, {21123, csAndSeconds},
                        {21124, csGsAndSeconds}};
    for (const Set& s : sets) {
        runTo(s.frame);
        frame();  // the frame itself
        EXPECT_EQ(keysInTest(), s.keys) << s.frame;
        // The question falls between the first two rows, so it is followed here on the way. The
        // detour ends at 19075, still before the next row's 19169.
        if (s.frame == 18829) {
            // The question at 19026: after a lead-in of two ticks a timed chord of
            // voice 1 alone, C3 on the flute, held four beats of 1050 ms.
            runTo(19026);
            frame();
            EXPECT_EQ(vm::voiceSequencer.sequencerTimes[0], 2);
            EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 90);
            EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 1);
            EXPECT_EQ(vm::exerciseVoices[1].note, 15);
            EXPECT_EQ(vm::exerciseVoices[1].highlighted, 1);
            // 0 means not seen yet. Both are read from the counter after a frame has run, so they
            // are one higher than the frame in which the change happened.
            int32_t chord = 0, silent = 0;
            // The upper limit ends the loop even if the voice never falls silent.
            while (silent == 0 && shell().frameCounter < 19300) {
                frame();
                if (chord == 0 && vm::voiceSequencer.sequencerState == 1) chord = shell().frameCounter;
                if (chord != 0 && vm::voiceSequencer.sequencerState == 0) silent = shell().frameCounter;
            }
            EXPECT_EQ(chord, 19029);  // the chord sounds in frame 19028
            // The scripted answer at 19066 silences it before its four beats are over.
            EXPECT_EQ(silent, 19067);
            // The answer: hovered, clicked with a sound, then plain under the green frame.
            enter(10);
            // Replays the answer from its first frame, with the hold released so that it moves on
            // at once.
            shell().frameCounter = 19066;
            shell().frameHold = false;
            happened.clear();
            // Only frame 19066 is drawn here, and it shows the hover. The next run adds 19067 and
            // 19068, the press, and the last one reaches 19074, where the green frame first
            // appears and the key is plain again.
            runTo(19067);
            EXPECT_EQ(key(15).state, vm::WidgetState::hovered);
            runTo(19069);
            EXPECT_EQ(key(15).state, vm::WidgetState::leftPressed);
            EXPECT_TRUE(saw("say2@19068"));
            runTo(19075);
            EXPECT_EQ(key(15).state, vm::WidgetState::idle);
        }
    }
    // The Cs blink from 21671 and stay lit from 21711.
    struct Blink {
        int32_t frame;
        vm::WidgetState state;
    };
    // The state flips every 10 frames: lit at 21671, plain at 21681, lit at 21691, plain at 21701,
    // then lit from 21711 on.
    for (const Blink& b : {Blink{21670, vm::WidgetState::idle}, Blink{21671, vm::WidgetState::hovered},
                           Blink{21681, vm::WidgetState::idle}, Blink{21691, vm::WidgetState::hovered},
                           Blink{21701, vm::WidgetState::idle}, Blink{21711, vm::WidgetState::hovered},
                           Blink{21735, vm::WidgetState::hovered}}) {
        runTo(b.frame);
        frame();
        EXPECT_EQ(key(27).state, b.state) << b.frame;
        EXPECT_EQ(key(53).state, b.state) << b.frame;
        // Entry 22, a G, is in the test as well but must not blink along with the Cs.
        EXPECT_EQ(key(22).state, vm::WidgetState::idle) << b.frame;
    }
    // The score box: training mode, nothing scored, 25 to do.
    EXPECT_EQ(io::demoScoreTotal(), 0);
    EXPECT_EQ(io::insideOurMethodsDemoState.exercisesToDo, 25);
}

TEST_F(FirstTopics, TheQuestionIsHeldFourBeatsOfTheTempo) {
    struct Case {
        double beatMs;
        int32_t ticks;
    };
    // The hold is four beats converted to ticks of about 46.5 ms and rounded to whole ticks. 750
    // ms gives 3000 / 46.5 = 64.5, which becomes 65, and 500 ms gives 2000 / 46.5 = 43.
    for (const Case& c : {Case{1050, 90}, Case{1000, 86}, Case{500, 43}, Case{750, 65}})
        EXPECT_EQ(io::questionHoldTicks(c.beatMs), c.ticks) << c.beatMs;
}

// ---- Places worked out for the drawing ----

TEST_F(FirstTopics, BarsCursorArrowsWordsAndTheGreenFrameFollowTheFrame) {
    // The welcome's bar grows 25 px a frame: nine frames after frame 1 it ends at 615 + 9 * 25 =
    // 840.
    EXPECT_FLOAT_EQ(io::welcomeBarEnd(1), 615);
    EXPECT_FLOAT_EQ(io::welcomeBarEnd(10), 840);
    // The bar starts at 615 and grows 250 px over the given number of frames. One frame of 40 adds
    // 6.25, and four frames of 5 add 200, which gives 815.
    EXPECT_FLOAT_EQ(io::topicBarEnd(13112, 13111, 40), 621.25f);
    EXPECT_FLOAT_EQ(io::topicBarEnd(13113, 13111, 40), 627.5f);
    EXPECT_FLOAT_EQ(io::topicBarEnd(5971, 5967, 5), 815);
    struct Value {
        int32_t frame, value;
    };
    // The cursor moves slightly more than 3 px a frame, and only whole pixels come out. That is
    // why the first two steps add 3 each, yet the 79 frames to 2832 add 252 and not 237.
    for (const Value& v : {Value{2753, 160}, Value{2754, 163}, Value{2755, 166}, Value{2832, 412}})
        EXPECT_EQ(io::silentNightCursorX(v.frame), v.value) << v.frame;
    // 57 x 1/40 = 1.425, 57 x 20/40 = 28.5 goes to 28.
    for (const Value& v : {Value{18074, 0}, Value{18075, 1}, Value{18094, 28}, Value{18114, 57}, Value{18180, 57}})
        EXPECT_EQ(io::voiceRangeArrowLength(v.frame), v.value) << v.frame;
    // The value changes at 7403, 7418 and 7651 and holds in between; each change is checked on the
    // frame before it and on the frame itself.
    for (const Value& v : {Value{7402, 0}, Value{7403, 1}, Value{7417, 1}, Value{7418, 3}, Value{7650, 3},
                           Value{7651, 7}})
        EXPECT_EQ(io::languageWordsShown(v.frame), v.value) << v.frame;
    // The frame is shown from 19074 to 19169 and changes its order at 19106. It is gone at 19170,
    // the same frame on which the larger set of keys comes in.
    for (const Value& v : {Value{19073, 0}, Value{19074, 1}, Value{19105, 1}, Value{19106, 2}, Value{19169, 2},
                           Value{19170, 0}})
        EXPECT_EQ(io::answerFrameOrder(v.frame), v.value) << v.frame;
    // The drift graph grows from 11566; at 11616 its step 50 is drawn as 40.
    EXPECT_EQ(io::sceneAt(io::absolutePitchLikeAForeignLanguage, 11565).scene, io::Scene::melody);
    // The graph's step is the current frame less 11566, so its first frame is step 0 and already
    // has two vertices.
    EXPECT_EQ(io::sceneAt(io::absolutePitchLikeAForeignLanguage, 11566).scene, io::Scene::melodyAndDrift);
    EXPECT_EQ(io::pitchDriftGraph(11616 - 11566).count, io::pitchDriftGraph(40).count);
    EXPECT_EQ(io::pitchDriftGraph(11566 - 11566).count, 2);
    // The title rules of topics 9 and 10 start at x 15.
    EXPECT_EQ(io::titleRuleSpan(io::theFunnelMethodExplained).x1, 15);
    EXPECT_EQ(io::titleRuleSpan(io::theAnchorPitchesMethodExplained).x2, 1121);
    EXPECT_EQ(io::titleRuleSpan(io::welcome).x1, 1);
}

TEST_F(FirstTopics, TheTeacherWalksClimbsAndRisesAPixelOnTheClicks) {
    struct Case {
        int32_t state, frame, x, y;
    };
    // Topic 2 walks 20 px a frame at first (80 at 61, 260 at 70) and 23 px a frame from 142 on
    // (480, then 503, then 687 at 151). Topic 10 climbs in steps of 29 px, from 346 to 462. In
    // topic 9 the y goes from 240 to 241 on the press frames 15150 and 15208, and at 15151 it is
    // back to 240.
    const Case cases[] = {{2, 61, 80, 342},     {2, 62, 100, 342},    {2, 70, 260, 342},   {2, 119, 280, 342},
                          {2, 142, 480, 342},   {2, 143, 503, 342},   {2, 151, 687, 342},  {2, 152, 710, 342},
                          {10, 18599, 300, 346}, {10, 18600, 300, 375}, {10, 18625, 300, 404}, {10, 18650, 300, 433},
                          {10, 18662, 300, 462}, {10, 18757, 300, 462}, {9, 15149, 160, 240}, {9, 15150, 160, 241},
                          {9, 15151, 160, 240},  {9, 15208, 160, 241},   {5, 3379, 570, 272},  {9, 13112, 830, 210}};
    for (const Case& c : cases) {
        const vm::ScriptRow* row =
            vm::findScriptRow(io::timelineRows(c.state), c.frame, [](vm::Variant) { return true; });
        // The row is dereferenced below, so a frame without a row has to stop the test here.
        ASSERT_NE(row, nullptr) << c.frame;
        const vm::Place p = io::teacherPlaceAt(c.state, *row, c.frame);
        EXPECT_EQ(p.x, c.x) << c.state << "@" << c.frame;
        EXPECT_EQ(p.y, c.y) << c.state << "@" << c.frame;
    }
    // Topic 7's last row shows the teacher as topic 8 starts him.
    const vm::ScriptRow* last =
        vm::findScriptRow(io::timelineRows(io::absolutePitchLikeAForeignLanguage), 12351, [](vm::Variant) { return true; });
    ASSERT_NE(last, nullptr);
    // On topic 7's last frame the cue already names topic 8 and its first frame, 12391, so the
    // teacher does not jump when the topic changes.
    const io::TeacherCue cue = io::teacherCueAt(io::absolutePitchLikeAForeignLanguage, *last, 12351);
    EXPECT_EQ(cue.state, io::introducingOurMethod);
    EXPECT_EQ(cue.frame, 12391);
    EXPECT_EQ(last->teacher.x, 320);
    // Whether the teacher is drawn first depends on the frame within the same topic: not at 11831,
    // but at 12017.
    EXPECT_TRUE(io::teacherDrawnFirst(io::absolutePitchLikeAForeignLanguage, 12017));
    EXPECT_FALSE(io::teacherDrawnFirst(io::absolutePitchLikeAForeignLanguage, 11831));
}

}  // namespace

}  // namespace first_topics_test
