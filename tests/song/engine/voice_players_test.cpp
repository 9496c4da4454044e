/*
 * Checks how exercise voices go from a note and an instrument to sound, in two stages.
 * `prepareVoice` chooses a sample, attaches it to the voice's source and sets position and gain,
 * and `startPreparedVoices` then starts the chord together. The tests write `vm::exerciseVoices`
 * directly and read results from the OpenAL sources and from `vm::voiceSources`. Before a start,
 * voices must be marked active, collected and prepared, in that order.
 */
#include "song/engine/voice_players.h"

#include <gtest/gtest.h>

#include <array>

#include "engine_sound.h"
#include "music/transposition.h"
#include "song/render/voice_shake.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace voice_players_test {

namespace {

using engine_test::attachedBuffer;
using engine_test::entryBuffer;
using engine_test::playing;
using engine_test::stopOf;

// Voices count from 1, so voice 1 is on `kFirstVoiceSource` itself.
ALuint voiceSource(int32_t v) { return engine_test::source(vm::kFirstVoiceSource - 1 + v); }

std::array<float, 3> sourcePosition(int32_t v) {
    std::array<float, 3> p{};
    alGetSourcefv(voiceSource(v), AL_POSITION, p.data());
    return p;
}

class VoicePlayers : public engine_test::EngineTest {
protected:
    // Voice v playing note on an instrument at x.
    static void setVoice(int32_t v, int32_t note, int32_t instrument, int32_t x = 332) {
        // Voice v sits at index v. Clearing the record first resets flags such as `active` and
        // `sounding`, so a test that starts voices must set `active` afterwards. With
        // `spelledStep` equal to `step`, the note isn't written as a flat.
        vm::ExerciseVoice& voice = vm::exerciseVoices[static_cast<std::size_t>(v)];
        voice = {};
        voice.voiceNumber = v;
        voice.note = note;
        voice.step = vm::noteNumberToStep(note);
        voice.spelledStep = voice.step;
        voice.instrument = instrument;
        voice.x = x;
    }
};

// Flute is note - 2, sinus note + 108 and plain solfege note + 59. Flat names have their own block
// from 258 with five entries per octave, one for each black key. B flat 5 is three octaves and
// four black keys above D flat 2: 258 + 15 + 4 = 277.
TEST(VoiceSamples, EachInstrumentHasItsSampleForEveryNoteFromC2ToC6) {
    EXPECT_EQ(vm::fluteSampleForNote(3), 1);
    EXPECT_EQ(vm::fluteSampleForNote(51), 49);
    EXPECT_EQ(vm::sinusSampleForNote(3), 111);
    EXPECT_EQ(vm::sinusSampleForNote(51), 159);
    EXPECT_EQ(vm::solfegeSampleForNote(false, 3), 62);
    EXPECT_EQ(vm::solfegeSampleForNote(true, 3), 62);    // a white key has no flat name
    EXPECT_EQ(vm::solfegeSampleForNote(false, 4), 63);   // C sharp 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 4), 258);   // D flat 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 6), 259);   // E flat 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 9), 260);   // G flat 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 11), 261);  // A flat 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 13), 262);  // B flat 2
    EXPECT_EQ(vm::solfegeSampleForNote(true, 16), 263);  // D flat 3
    EXPECT_EQ(vm::solfegeSampleForNote(true, 49), 277);  // B flat 5
    EXPECT_EQ(vm::solfegeSampleForNote(false, 51), 110);
}

TEST(VoiceSamples, ANoteOutsideC2ToC6Stops) {
    // Turns a program stop into a C++ exception the test can catch, so one run can go through
    // several failing notes.
    vm::setStopHandler(vm::throwProgramStopped);
    struct Case {
        int32_t (*choose)(int32_t);
        int32_t note;
        int32_t stop;
        int32_t hint;
    };
    // Fixes the flat argument so that the function fits the table's pointer type; a lambda without
    // captures converts to one.
    auto solfege = [](int32_t n) { return vm::solfegeSampleForNote(true, n); };
    const Case cases[] = {
        {vm::fluteSampleForNote, 2, 18001, 2}, {vm::fluteSampleForNote, 52, 18001, 52},
        {vm::sinusSampleForNote, 2, 18002, 0}, {vm::sinusSampleForNote, 52, 18002, 0},
        {solfege, 2, 18003, 0},                {solfege, 53, 18003, 0},
    };
    for (const Case& c : cases) {
        try {
            c.choose(c.note);
            ADD_FAILURE() << "note " << c.note << " did not stop";
        } catch (const vm::ProgramStopped& stopped) {
            EXPECT_EQ(stopped.stopNumber, c.stop);
            // The flute passes the rejected note on as the hint, while the other two report 0.
            EXPECT_EQ(stopped.errorHint, c.hint);
        }
    }
    // The handler is shared by the whole program, so it must not stay in place for later tests.
    vm::setStopHandler(nullptr);
}

// The pan is the distance from x = 332, with 96 units making a full 100 to either side: (380 -
// 332) * 100 / 96 = 50. Fractions are dropped to a whole number, as in 1.04 giving 1.
TEST(VoiceSamples, PanFollowsTheNoteHeadsX) {
    EXPECT_EQ(vm::voicePan(332), 0);
    EXPECT_EQ(vm::voicePan(428), 100);
    EXPECT_EQ(vm::voicePan(236), -100);
    EXPECT_EQ(vm::voicePan(380), 50);
    EXPECT_EQ(vm::voicePan(333), 1);  // 1.04
}

TEST_F(VoicePlayers, AVoicePreparedAloneSitsAheadAndPannedByItsX) {
    setVoice(1, 27, vm::fluteInstrument, 428);
    vm::prepareVoice(1, 1);
    EXPECT_TRUE(vm::exerciseVoices[1].sounding);
    EXPECT_EQ(vm::voiceSources.voicePreparedSample[1], 25);
    EXPECT_EQ(attachedBuffer(voiceSource(1)), entryBuffer(25));
    EXPECT_FALSE(playing(voiceSource(1)));  // prepared, not started
    // The x coordinate is the pan divided by 100. The z coordinate grows by 0.5 with each further
    // voice in the chord: 1.0 for one, 2.0 for three and 2.5 for four.
    const std::array<float, 3> p = sourcePosition(1);
    EXPECT_FLOAT_EQ(p[0], 1.0f);
    EXPECT_FLOAT_EQ(p[1], 1.5f);
    EXPECT_FLOAT_EQ(p[2], 1.0f);
    EXPECT_FLOAT_EQ(vm::exerciseVoices[1].sourcePosition[0], 1.0f);

    setVoice(2, 27, vm::sinusInstrument, 236);
    // The voice's gain is a percentage, so 40 becomes 0.4 on the source.
    vm::exerciseVoices[2].gain = 40;
    vm::prepareVoice(2, 4);  // one of a four-voice chord
    EXPECT_FLOAT_EQ(sourcePosition(2)[0], -1.0f);
    EXPECT_FLOAT_EQ(sourcePosition(2)[2], 2.5f);
    EXPECT_FLOAT_EQ(engine_test::sourceGain(voiceSource(2)), 0.4f);
    EXPECT_EQ(attachedBuffer(voiceSource(2)), entryBuffer(135));
}

TEST_F(VoicePlayers, InstrumentsWithoutSamplesPlayTheFluteAndNoInstrumentPlaysSilence) {
    struct Case {
        int32_t instrument;
        int32_t entry;
    };
    // Entry 279 is the silent sample, used for no instrument and for the unknown number 12.
    // Solfege gives 27 + 59 = 86.
    const Case cases[] = {{vm::noInstrument, 279},      {vm::fluteInstrument, 25},   {vm::sinusInstrument, 135},
                          {vm::pianoInstrument, 25},    {vm::violinInstrument, 25},  {vm::trumpetInstrument, 25},
                          {vm::guitarInstrument, 25},   {vm::solfegeInstrument, 86}, {12, 279}};
    for (const Case& c : cases) {
        setVoice(3, 27, vm::fluteInstrument);
        // The flute is loaded first so that the silent cases have to replace a real buffer;
        // otherwise an old note could sound again at the next start.
        vm::prepareVoice(3, 1);  // something else on the source before
        setVoice(3, 27, c.instrument);
        vm::prepareVoice(3, 1);
        EXPECT_EQ(vm::voiceSources.voicePreparedSample[3], c.entry) << "instrument " << c.instrument;
        EXPECT_EQ(attachedBuffer(voiceSource(3)), entryBuffer(c.entry)) << "instrument " << c.instrument;
    }
    // A black key written as a flat sings the flat name.
    setVoice(4, 28, vm::solfegeInstrument);  // C sharp 4 ...
    vm::exerciseVoices[4].spelledStep = vm::exerciseVoices[4].step + 5;  // ... written as D flat
    vm::prepareVoice(4, 1);
    // Note 28 is two octaves above note 4, the first flat name, and two octaves hold 2 * 5 = 10
    // flat entries.
    EXPECT_EQ(vm::voiceSources.voicePreparedSample[4], 258 + 10);
}

// `voicePreparedSample` is filled when a voice is prepared, `voiceSourceSample` when it starts.
// Voice 3 loses its `sounding` flag in between, so its source stays stopped and its started sample
// stays 0.
TEST_F(VoicePlayers, PreparedVoicesOfTheSoundingSlotsStartTogether) {
    setVoice(1, 27, vm::fluteInstrument);
    setVoice(2, 31, vm::fluteInstrument);
    setVoice(3, 34, vm::fluteInstrument);
    for (int32_t v = 1; v <= 3; ++v) vm::exerciseVoices[static_cast<std::size_t>(v)].active = true;
    ASSERT_EQ(vm::collectActiveVoices(), 3);
    for (int32_t v = 1; v <= 3; ++v) vm::prepareVoice(v, 3);
    vm::exerciseVoices[3].sounding = false;  // prepared, but taken out again
    vm::startPreparedVoices(3);
    EXPECT_TRUE(playing(voiceSource(1)));
    EXPECT_TRUE(playing(voiceSource(2)));
    EXPECT_FALSE(playing(voiceSource(3)));
    EXPECT_EQ(vm::voiceSources.voiceSourceSample[1], 25);
    EXPECT_EQ(vm::voiceSources.voiceSourceSample[2], 29);
    EXPECT_EQ(vm::voiceSources.voiceSourceSample[3], 0);
    EXPECT_FLOAT_EQ(sourcePosition(2)[2], 2.0f);

    // Preparing a started voice stops it first.
    vm::prepareVoice(1, 1);
    EXPECT_FALSE(playing(voiceSource(1)));
    EXPECT_EQ(vm::voiceSources.voiceSourceSample[1], 0);

    // Voice 1 is prepared again at this point and could start, so its silence shows that counts
    // outside 1 to 4 are turned away.
    for (int32_t count : {0, 5}) {
        vm::startPreparedVoices(count);
        EXPECT_FALSE(playing(voiceSource(1))) << count;
    }
}

TEST_F(VoicePlayers, StopAllVoicesSilencesEverythingAndEndsASequence) {
    setVoice(1, 27, vm::fluteInstrument);
    setVoice(2, 31, vm::fluteInstrument);
    vm::exerciseVoices[1].active = vm::exerciseVoices[2].active = true;
    vm::collectActiveVoices();
    vm::prepareVoice(1, 2);
    vm::prepareVoice(2, 2);
    vm::startPreparedVoices(2);
    // Highlight, shake and sequencer are all set to something other than idle first, so the zeros
    // checked below must come from `stopAllVoices`.
    vm::highlightAllVoices();
    vm::shakePhase = 6;
    vm::requestVoiceSequence(11, 0);
    vm::voiceSequencer.sequencerCountdown = 33;

    vm::stopAllVoices();
    // Runs over all four voices, including 3 and 4, which were not used: stopping an idle voice
    // must work too.
    for (int32_t v = 1; v <= 4; ++v) {
        EXPECT_FALSE(playing(voiceSource(v))) << v;
        EXPECT_EQ(vm::voiceSources.voiceSourceSample[static_cast<std::size_t>(v)], 0);
        EXPECT_FALSE(vm::exerciseVoices[static_cast<std::size_t>(v)].sounding);
        EXPECT_EQ(vm::exerciseVoices[static_cast<std::size_t>(v)].highlighted, 0);
    }
    EXPECT_EQ(vm::shakePhase, 0);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
    EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 0);
    EXPECT_TRUE(vm::exerciseVoices[1].active);  // the item itself stays
}

// 0 and 5 lie just outside the valid numbers. The loop checks that such a call doesn't spill over
// into a real voice either.
TEST_F(VoicePlayers, VoiceNumbersOutsideOneToFourAreIgnored) {
    vm::prepareVoice(0, 1);
    vm::prepareVoice(5, 1);
    vm::highlightVoice(0);
    vm::highlightVoice(5);
    for (int32_t v = 1; v <= 4; ++v) {
        EXPECT_FALSE(vm::exerciseVoices[static_cast<std::size_t>(v)].sounding);
        EXPECT_EQ(vm::exerciseVoices[static_cast<std::size_t>(v)].highlighted, 0);
    }
}

}  // namespace

}  // namespace voice_players_test
