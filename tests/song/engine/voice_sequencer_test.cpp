/*
 * Checks the voice sequencer by calling it one tick at a time and noting which voice sources play
 * after each call. A test marks voices active, places a request by state number or by a list of
 * times, then ticks. run() gathers what was heard and runs() folds it into a short text such as
 * "20x- 40x1 10x-" for comparison. The voices and the sequencer are globals, so the fixture fills
 * them again for each test, and for each case inside a loop. Activation has to come before the
 * request, and findLastActiveVoice before a melodic run.
 */
#include "song/engine/voice_sequencer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_sound.h"
#include "music/transposition.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace voice_sequencer_test {

namespace {

using engine_test::playing;
using engine_test::stopOf;

// Voices count from 1, so voice 1 maps to kFirstVoiceSource itself and voice 4 to the third source
// after it.
ALuint voiceSource(int32_t v) { return engine_test::source(vm::kFirstVoiceSource - 1 + v); }

// The voices heard at each tick: a string of the voice numbers whose sources
// play ("-" for silence), one entry per tick, ticks counted from 0 (the first
// tick after the request).
class VoiceSequencer : public engine_test::EngineTest {
protected:
    // Fills voices 1 to 4 only and leaves entry 0 alone, hence notes[v - 1]. The looping tests
    // call this directly to start each case afresh, so it has to work more than once within one
    // test.
    void SetUp() override {
        EngineTest::SetUp();
        const int32_t notes[] = {27, 31, 34, 38};
        for (int32_t v = 1; v <= 4; ++v) {
            vm::ExerciseVoice& voice = vm::exerciseVoices[static_cast<std::size_t>(v)];
            voice.voiceNumber = v;
            voice.note = notes[v - 1];
            voice.step = vm::noteNumberToStep(voice.note);
            voice.instrument = vm::fluteInstrument;
        }
    }

    // Only sets flags and never clears one: a second call adds to the first. The collecting call
    // comes last so that it sees the new flags.
    static void activate(std::initializer_list<int32_t> voices) {
        for (int32_t v : voices) vm::exerciseVoices[static_cast<std::size_t>(v)].active = true;
        vm::collectActiveVoices();
    }

    // Voices are tested in rising order, so a chord of 1 and 3 reads "13" whichever source started
    // first.
    static std::string heardNow() {
        std::string heard;
        for (int32_t v = 1; v <= 4; ++v)
            if (playing(voiceSource(v))) heard += static_cast<char>('0' + v);
        return heard.empty() ? "-" : heard;
    }

    // Ticks the sequencer `ticks` times; for each tick what sounded after it.
    static std::vector<std::string> run(int32_t ticks) {
        std::vector<std::string> heard;
        for (int32_t t = 0; t < ticks; ++t) {
            vm::runVoiceSequencer();
            heard.push_back(heardNow());
        }
        return heard;
    }

    // Runs of the same sound: "20x- 40x1 1x-".
    static std::string runs(const std::vector<std::string>& heard) {
        // Run-length text: {"-", "-", "1"} becomes "2x- 1x1". The inner loop accepts at least the
        // entry at i itself, so j is past i and the outer loop moves on each time.
        std::string text;
        for (std::size_t i = 0; i < heard.size();) {
            std::size_t j = i;
            while (j < heard.size() && heard[j] == heard[i]) ++j;
            text += (text.empty() ? "" : " ") + std::to_string(j - i) + "x" + heard[i];
            i = j;
        }
        return text;
    }
};

TEST_F(VoiceSequencer, TimelinesOfTheRequests) {
    struct Case {
        std::string name;
        std::initializer_list<int32_t> active;
        int32_t state;
        int32_t ticks;
        std::string expected;
    };
    // A single voice lasts 40 ticks, a chord 80 and a wait 20; each case runs 10 ticks longer to
    // show the silence after it. Slots count the active voices, not the voice numbers: with 2 and
    // 4 active, slot 2 is voice 4.
    const Case cases[] = {
        {"voice 1 after a wait", {}, 2, 70, "20x- 40x1 10x-"},
        {"slot 2 after a wait", {2, 4}, 3, 70, "20x- 40x4 10x-"},
        {"chord of the active slots", {1, 3}, 11, 90, "80x13 10x-"},
        {"chord after a wait", {2, 4}, 13, 110, "20x- 80x24 10x-"},
        {"melodic run", {1, 2, 3}, 12, 130, "40x1 40x2 40x3 10x-"},
        {"melodic run after a wait", {4}, 14, 70, "20x- 40x4 10x-"},
    };
    for (const Case& c : cases) {
        // activate() only adds flags, so without a fresh set-up the voices of the case before
        // would still sound in this one.
        SetUp();
        activate(c.active);
        vm::findLastActiveVoice();
        vm::requestVoiceSequence(c.state, 0);
        EXPECT_EQ(runs(run(c.ticks)), c.expected) << c.name;
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 0) << c.name;
    }
}

TEST_F(VoiceSequencer, AChordStartsItsVoicesTogetherFurtherBackAndHighlighted) {
    activate({1, 2});
    vm::requestVoiceSequence(11, 0);
    vm::runVoiceSequencer();
    EXPECT_EQ(heardNow(), "12");
    for (int32_t v : {1, 2}) {
        std::array<float, 3> p{};
        alGetSourcefv(voiceSource(v), AL_POSITION, p.data());
        EXPECT_FLOAT_EQ(p[2], 1.5f);  // two voices together
        EXPECT_EQ(vm::exerciseVoices[static_cast<std::size_t>(v)].highlighted, 1);
    }
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 1);
    // The tick that starts the chord counts as the first of its 80, so 79 are left. State 1 is
    // what runs once they are used up, and it is the step that silences the voices.
    EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 79);
    run(79);
    EXPECT_EQ(heardNow(), "12");
    vm::runVoiceSequencer();  // 80 ticks after the start: stopped and idle
    EXPECT_EQ(heardNow(), "-");
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
    EXPECT_EQ(vm::exerciseVoices[1].highlighted, 0);
}

TEST_F(VoiceSequencer, TimedSequencesFollowTheirTimes) {
    struct Case {
        std::string name;
        std::initializer_list<int32_t> active;
        std::array<int32_t, 11> request;  // state, nine times, last voice
        int32_t ticks;
        std::string expected;
    };
    // The times alternate between silence and note: lead-in, first note, pause, second note and so
    // on. A silence of 0 still takes one tick, which is why the four-note case reads "1x- 2x1 1x-
    // 2x2" and not four notes back to back. In the silent-step case voice 2 is the only active one
    // and so fills slot 1, leaving slot 2 empty.
    const Case cases[] = {
        {"one note of 32 ticks after 2", {1}, {20, 2, 32, 0, 0, 0, 0, 0, 0, 0, 1}, 40, "2x- 32x1 6x-"},
        {"two notes with a pause", {1, 2}, {20, 2, 17, 3, 17, 0, 0, 0, 0, 0, 2}, 45, "2x- 17x1 3x- 17x2 6x-"},
        {"an inactive slot is a silent step", {2}, {20, 0, 5, 0, 5, 0, 0, 0, 0, 0, 2}, 15, "1x- 5x2 9x-"},
        {"four notes, no pauses", {1, 2, 3, 4}, {20, 0, 2, 0, 2, 0, 2, 0, 2, 0, 4}, 14, "1x- 2x1 1x- 2x2 1x- 2x3 1x- 2x4 2x-"},
        {"last voice 0 plays nothing", {1}, {20, 3, 32, 0, 0, 0, 0, 0, 0, 0, 0}, 10, "10x-"},
        {"a chord held 6 ticks", {1, 2, 3}, {29, 2, 6, 0, 0, 0, 0, 0, 0, 0, 1}, 12, "2x- 6x123 4x-"},
        {"a chord with last voice 0", {1, 2}, {29, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0}, 12, "12x-"},
    };
    for (const Case& c : cases) {
        SetUp();
        activate(c.active);
        const auto& r = c.request;
        vm::requestTimedVoiceSequence(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]);
        EXPECT_EQ(runs(run(c.ticks)), c.expected) << c.name;
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 0) << c.name;
    }
}

TEST_F(VoiceSequencer, ATimedNoteIsIdleOneTickAfterItStops) {
    activate({1});
    vm::requestTimedVoiceSequence(20, 2, 32, 0, 0, 0, 0, 0, 0, 0, 1);
    // Ticks 0 and 1 are the lead-in and the 32 ticks of the note are 2 to 33, so 34 calls end
    // exactly on the last sounding one.
    std::vector<std::string> heard = run(34);
    EXPECT_EQ(heard[1], "-");
    EXPECT_EQ(heard[2], "1");  // started at tick 2
    EXPECT_EQ(heard[33], "1");
    vm::runVoiceSequencer();   // tick 34: stopped, state 1 still to run
    EXPECT_EQ(heardNow(), "-");
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 1);
    vm::runVoiceSequencer();
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
}

TEST_F(VoiceSequencer, AnUntimedRunWithoutActiveSlotsIsFourSilentStepsAndEndsIdle) {
    vm::findLastActiveVoice();
    ASSERT_EQ(vm::voiceSequencer.melodicLastVoice, 0);
    vm::requestVoiceSequence(12, 0);
    // Takes down a state only when it differs from the one before, so the list shows the path of
    // the run without its durations. The 165 ticks leave room for four steps of 40.
    std::vector<int32_t> states;
    for (int32_t t = 0; t < 165; ++t) {
        vm::runVoiceSequencer();
        EXPECT_EQ(heardNow(), "-");
        if (states.empty() || states.back() != vm::voiceSequencer.sequencerState)
            states.push_back(vm::voiceSequencer.sequencerState);
    }
    EXPECT_EQ(states, (std::vector<int32_t>{15, 16, 17, 0}));
}

TEST_F(VoiceSequencer, AnActionThatStopsAllVoicesResetsTheSequencerBeforeItsOwnCountdown) {
    // The pause after voice 1 stops everything (which puts the sequencer to
    // rest) and only then sets its pause of 5 ticks and the next state.
    activate({1, 2});
    vm::requestTimedVoiceSequence(20, 0, 1, 5, 1, 0, 0, 0, 0, 0, 2);
    vm::runVoiceSequencer();  // lead-in of 0 ticks
    vm::runVoiceSequencer();  // voice 1 for 1 tick
    EXPECT_EQ(heardNow(), "1");
    vm::runVoiceSequencer();  // the pause
    EXPECT_EQ(heardNow(), "-");
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 23);
    // One of the 5 ticks is spent already. Had the stop come after the countdown was set, it would
    // have cleared both values, as StoppingAllVoicesEndsASequenceAtOnce shows for a stop of its
    // own.
    EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 4);

    // Playing a slot alone stops all voices first as well.
    SetUp();
    activate({1, 2});
    // State 8 plays slot 2 alone for 40 ticks, the first of which is used by the call below.
    vm::requestVoiceSequence(8, 0);
    vm::runVoiceSequencer();
    EXPECT_EQ(heardNow(), "2");
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 1);
    EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 39);
}

TEST_F(VoiceSequencer, StoppingAllVoicesEndsASequenceAtOnce) {
    activate({1, 2});
    vm::requestVoiceSequence(11, 0);
    run(5);
    vm::stopAllVoices();
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
    EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 0);
    // The chord had 75 ticks left, so 100 ticks reach well past the point where a surviving
    // countdown would have acted.
    EXPECT_EQ(runs(run(100)), "100x-");
}

TEST_F(VoiceSequencer, ANewRequestReplacesTheRunningOne) {
    activate({1, 2});
    vm::requestVoiceSequence(11, 0);
    run(3);
    // The new request does not itself silence the chord: voices 1 and 2 sound on through the 4
    // ticks of the wait, until the stop that follows it.
    vm::requestVoiceSequence(19, 4);  // a custom wait, then a stop
    EXPECT_EQ(runs(run(6)), "4x12 2x-");
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
}

TEST_F(VoiceSequencer, ASlotRequestedAlonePlaysWhateverItsActiveFlag) {
    activate({1, 2, 3});
    // Clears the flag in the collected list after activate() has filled it, so the request meets a
    // slot 3 that is marked inactive.
    vm::soundingVoices[3].active = false;
    vm::requestVoiceSequence(9, 0);
    EXPECT_EQ(runs(run(45)), "40x3 5x-");
}

TEST_F(VoiceSequencer, HoldUsesItsOwnTicks) {
    vm::voiceSequencer.sequencerHoldTicks = 7;
    // State 7 plays slot 1 for sequencerHoldTicks instead of the usual 40. No voice was activated,
    // yet the slot sounds.
    vm::requestVoiceSequence(7, 0);
    EXPECT_EQ(runs(run(10)), "7x1 3x-");
}

TEST_F(VoiceSequencer, AnUnknownStateStops) {
    for (int32_t state : {31, -1, 100}) {
        vm::requestVoiceSequence(state, 0);
        // Each request overwrites the state before it, so the loop needs no set-up between cases.
        // The error shows at the tick, not at the request.
        EXPECT_EQ(stopOf([] { vm::runVoiceSequencer(); }), 18004) << state;
    }
}

TEST_F(VoiceSequencer, TheLastActiveSlotIsFound) {
    activate({2, 3});
    vm::findLastActiveVoice();
    // Voices 2 and 3 fill slots 1 and 2, so the result is the slot number 2 and not the voice
    // number 3. The second activate() adds 1 and 4 to them, which makes four slots.
    EXPECT_EQ(vm::voiceSequencer.melodicLastVoice, 2);
    activate({1, 2, 3, 4});
    vm::findLastActiveVoice();
    EXPECT_EQ(vm::voiceSequencer.melodicLastVoice, 4);
}

}  // namespace

}  // namespace voice_sequencer_test
