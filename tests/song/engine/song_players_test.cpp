/*
 * Drives the song players with hand-picked times and checks what they leave behind, with no real
 * clock involved. The helpers fill the note, chord and ball path tables, a player is called with a
 * time and a cursor, and the test then reads the OpenAL source, the cursor, the `playedAt` stamps
 * and the next deadline in `vm::frameClock`. The table tests need no fixture, because they call
 * functions that map numbers to entries, gains or clicks. The other tests share the `vm` globals
 * and the sources, so the order of calls inside a test matters: later expectations build on the
 * state that earlier calls left.
 */
#include "song/engine/song_players.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "engine_sound.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_players_test {

namespace {

using engine_test::attachedBuffer;
using engine_test::entryBuffer;
using engine_test::NoteSpec;
using engine_test::playing;
using engine_test::setChords;
using engine_test::setMelody;
using engine_test::source;
using engine_test::sourceGain;

// The accessors give the OpenAL source behind each track, so a test can compare what the source
// really holds with what `vm::songPlayers` has recorded about it.
class SongPlayers : public engine_test::EngineTest {
protected:
    static ALuint melody() { return source(vm::kMelodySource); }
    static ALuint chords() { return source(vm::kChordSource); }
    static ALuint clicks() { return source(vm::kClickSource); }
};

// The decoration is matched exactly and by case: 'L' is full gain, but 'l' counts as unknown. An
// unknown character gives exactly 0, which the players take as "start nothing".
TEST(SongPlayerTables, GainsFollowTheDecoration) {
    EXPECT_FLOAT_EQ(vm::decorationGain(' '), 0.5f);
    EXPECT_FLOAT_EQ(vm::decorationGain('L'), 1.0f);
    EXPECT_FLOAT_EQ(vm::decorationGain('T'), 0.25f);
    for (char other : {'.', 'l', 't', '~', '\0'}) EXPECT_EQ(vm::decorationGain(other), 0.0f) << other;
}

// Inside its range each voice adds a fixed offset to the note: flute and female -2, male +59,
// sinus +108. Male note 51, for example, is 51 + 59 = 110. Flute runs from 3 to 63, the other
// voices from 3 to 51. Just outside these ranges the result is 0, meaning no entry of its own.
// Female and flute lead to the same entries where their ranges overlap.
TEST(SongPlayerTables, EachVoiceMapsItsRangeOfNotesToItsSamples) {
    struct Case {
        int32_t (*entry)(int32_t);
        int32_t note;
        int32_t expected;
    };
    const Case cases[] = {
        {vm::fluteNoteEntry, 2, 0},   {vm::fluteNoteEntry, 3, 1},    {vm::fluteNoteEntry, 27, 25},
        {vm::fluteNoteEntry, 63, 61}, {vm::fluteNoteEntry, 64, 0},   {vm::maleNoteEntry, 2, 0},
        {vm::maleNoteEntry, 3, 62},   {vm::maleNoteEntry, 51, 110},  {vm::maleNoteEntry, 52, 0},
        {vm::sinusNoteEntry, 3, 111}, {vm::sinusNoteEntry, 51, 159}, {vm::sinusNoteEntry, 52, 0},
        {vm::femaleNoteEntry, 3, 1},  {vm::femaleNoteEntry, 51, 49}, {vm::femaleNoteEntry, 52, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.entry(c.note), c.expected) << "note " << c.note;
}

// A click depends on the mode, the kind of event, whether a note is attacked there and whether
// that note is a rest. The result pairs a sample entry with a soft flag, and {0, false} means no
// click.
TEST(SongPlayerTables, ClicksByModeKindAndAttack) {
    using vm::ClickSound;
    namespace mode = vm::ClickMode;
    struct Case {
        int32_t mode;
        int32_t kind;
        bool attack;
        bool rest;
        int32_t beat;
        ClickSound sound;
    };
    // In `RhythmClickVoice` a beat's entry is 226 plus its beat number, so beat 15 gives 241 and
    // beat 16 gives 242. The other modes use 220 whatever the beat, as the row with beat 3 shows.
    // Subdivisions in the voice mode lie 22 above their plain entries, such as 222 and 244 for
    // "+". A rest softens a beat even when the attack flag is set.
    const Case cases[] = {
        // Beats sound in every mode but 0; soft when no note starts on them.
        {mode::noClicks, 1, true, false, 0, {0, false}},
        {mode::beatClicks, 1, true, false, 0, {220, false}},
        {mode::beatClicks, 1, false, false, 0, {220, true}},
        {mode::beatClicks, 1, true, true, 0, {220, true}},
        {mode::RhythmClick, 1, true, false, 3, {220, false}},
        {mode::RhythmClickVoice, 1, true, false, 0, {226, false}},
        {mode::RhythmClickVoice, 1, true, false, 15, {241, false}},
        {mode::RhythmClickVoice, 1, false, false, 16, {242, true}},
        // "+": modes 2 and 3 always, 4 and 5 on an attack.
        {mode::beatClicks, 2, true, false, 0, {0, false}},
        {mode::halfbeatClicks, 2, false, false, 0, {222, false}},
        {mode::quarterbeatClicks, 2, false, false, 0, {222, false}},
        {mode::RhythmClick, 2, false, false, 0, {0, false}},
        {mode::RhythmClick, 2, true, false, 0, {222, false}},
        {mode::RhythmClickVoice, 2, true, false, 0, {244, false}},
        // "e" and "a": mode 3 always, 4 and 5 on an attack.
        {mode::halfbeatClicks, 3, true, false, 0, {0, false}},
        {mode::quarterbeatClicks, 3, false, false, 0, {221, false}},
        {mode::quarterbeatClicks, 4, false, false, 0, {223, false}},
        {mode::RhythmClick, 4, true, false, 0, {223, false}},
        {mode::RhythmClickVoice, 3, true, false, 0, {243, false}},
        {mode::RhythmClickVoice, 4, false, false, 0, {0, false}},
        // "t" and "l": modes 2..5, attacked or not.
        {mode::beatClicks, 5, true, false, 0, {0, false}},
        {mode::halfbeatClicks, 5, false, false, 0, {224, false}},
        {mode::RhythmClick, 6, false, false, 0, {225, false}},
        {mode::RhythmClickVoice, 5, false, false, 0, {246, false}},
        {mode::RhythmClickVoice, 6, false, false, 0, {247, false}},
        // Nothing to click, or no such mode.
        {mode::quarterbeatClicks, 0, true, false, 0, {0, false}},
        {6, 1, true, false, 0, {0, false}},
        {-1, 1, true, false, 0, {0, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::clickFor(c.mode, c.kind, c.attack, c.rest, c.beat), c.sound)
            << "mode " << c.mode << " kind " << c.kind << " attack " << c.attack << " rest " << c.rest;
}

// Covers the path from note and decoration to a playing source: the note picks the entry, the
// decoration picks the gain, and the entry is recorded in `vm::songPlayers`.
TEST_F(SongPlayers, TheSamplePlayersStartTheirEntryAtTheDecorationsGain) {
    struct Case {
        void (*play)(int32_t, char);
        int32_t note;
        char decoration;
        int32_t entry;
        float gain;
    };
    const Case cases[] = {
        {vm::playFluteNote, 27, ' ', 25, 0.5f},   {vm::playFluteNote, 63, 'L', 61, 1.0f},
        {vm::playMaleNote, 27, 'T', 86, 0.25f},   {vm::playSinusNote, 3, ' ', 111, 0.5f},
        {vm::playFemaleNote, 51, 'L', 49, 1.0f},
    };
    // The five cases share one source and nothing stops it between them. OpenAL refuses a new
    // buffer on a source that is playing, so a player has to stop the old sample before it
    // attaches its own. The buffer check would fail if that step were lost.
    for (const Case& c : cases) {
        c.play(c.note, c.decoration);
        EXPECT_EQ(vm::songPlayers.melodySourceSample, c.entry);
        EXPECT_TRUE(playing(melody())) << c.entry;
        EXPECT_EQ(attachedBuffer(melody()), entryBuffer(c.entry));
        EXPECT_FLOAT_EQ(sourceGain(melody()), c.gain);
    }

    // Chords and clicks take the sample entry directly, with no mapping from a note. Chords use
    // the same decoration gains as the melody, while a click has just two levels: 1.0, or 0.25
    // when soft.
    vm::playChordSample(172, 'T');
    EXPECT_EQ(attachedBuffer(chords()), entryBuffer(172));
    EXPECT_FLOAT_EQ(sourceGain(chords()), 0.25f);
    vm::playClickSound(220);
    EXPECT_FLOAT_EQ(sourceGain(clicks()), 1.0f);
    vm::playSoftClickSound(221);
    EXPECT_EQ(attachedBuffer(clicks()), entryBuffer(221));
    EXPECT_FLOAT_EQ(sourceGain(clicks()), 0.25f);
    EXPECT_EQ(vm::songPlayers.clickSourceSample, 221);
}

// An unknown decoration must leave the source stopped, not run a sample at gain 0. Entry 0 means
// "no sample" and must not be looked up as a sound.
TEST_F(SongPlayers, OtherDecorationsAndEntryZeroStartNothing) {
    vm::playFluteNote(27, '.');
    EXPECT_FALSE(playing(melody()));
    vm::playChordSample(160, 'x');
    EXPECT_FALSE(playing(chords()));
    vm::playClickSound(0);
    EXPECT_FALSE(playing(clicks()));
    EXPECT_EQ(vm::songPlayers.clickSourceSample, 0);
}

// The sinus voice has no entry for note 60, so the player falls back on the entry held in
// `melodySourceSample`. After note 20 that is 20 + 108 = 128. The gain still comes from the new
// call, hence 1.0 for 'L'.
TEST_F(SongPlayers, ANoteOutsideTheVoicesRangeStartsTheHeldEntryAgain) {
    vm::playSinusNote(60, ' ');  // no entry held: nothing
    EXPECT_FALSE(playing(melody()));
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 0);
    vm::playSinusNote(20, ' ');
    ASSERT_TRUE(playing(melody()));
    vm::playSinusNote(60, 'L');
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 128);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(128));
    EXPECT_FLOAT_EQ(sourceGain(melody()), 1.0f);
    EXPECT_TRUE(playing(melody()));
}

// Follows one melody from its first note to its end entry. The two notes at 500 ms test what
// happens when more than one is due, and the later change of `songStartTime` tests that due times
// are worked out afresh at each call.
TEST_F(SongPlayers, TheMelodyPlaysEachNoteOnceWhenDueAndPublishesTheNextDeadline) {
    vm::songOptions.songPartVoice = vm::Voice::flute;
    setMelody({{0, 500, 'c', 27}, {500, 250, 'd', 29}, {500, 250, 'e', 31}, {750, 250, 'f', 32}});
    // A reference, so the player moves the playhead's own cursor and not a copy.
    int32_t& cursor = vm::songPlayhead.melodyCursor;

    vm::playMelodyNotes(0, cursor);  // due at exactly its start
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(vm::melodyNotes[0].playedAt, 0);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(25));
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 500);

    vm::playMelodyNotes(499, cursor);  // not due: the deadline is the end of the note before
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 500);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(25));

    // The first call takes the note at cursor 1 and sets the deadline to that note's end, 500 +
    // 250 = 750, although another note is due at 500 too. It takes a second call with the same
    // time to play that one.
    vm::playMelodyNotes(520, cursor);  // two notes due: one per call
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(27));
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 750);
    vm::playMelodyNotes(520, cursor);
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(29));
    // The stamp is the scheduled start, not the time of the call: 500 although the player ran at
    // 520. Late calls therefore don't shift the recorded times.
    EXPECT_EQ(vm::melodyNotes[2].playedAt, 500);

    // The song offset moves every note later.
    vm::songClock.songStartTime = 100;
    // With the offset, the note at 750 is due at 750 + 100 = 850, so a call at 800 changes nothing
    // but the deadline. Stamp and log include the offset as well.
    vm::playMelodyNotes(800, cursor);
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 850);
    vm::playMelodyNotes(850, cursor);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(vm::melodyNotes[3].playedAt, 850);
    EXPECT_EQ(vm::takeBlocks.onsetLog[18], 850);  // 850 ms lies in block 18

    // The end entry ends the last note; the cursor stays on it and nothing follows.
    vm::playMelodyNotes(1100, cursor);
    // The last note ends at 750 + 250 + 100 = 1100. The cursor must not pass the end entry, or a
    // later call would read beyond the melody; the call at 5000 checks that it stays put.
    EXPECT_EQ(cursor, 4);
    EXPECT_FALSE(playing(melody()));
    EXPECT_EQ(vm::frameClock.nextMelodyTime, vm::kNoMoreEvents);
    vm::playMelodyNotes(5000, cursor);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(vm::frameClock.nextMelodyTime, vm::kNoMoreEvents);
}

// Three tied notes of the same pitch, where the third changes from ' ' to 'L'. The cursor moves on
// for a tied note too, even when the sound is left alone.
TEST_F(SongPlayers, TiedNotesSoundOnUnlessTheirDecorationChanges) {
    vm::songOptions.songPartVoice = vm::Voice::flute;
    setMelody({{0, 100, 'c', 27, ' ', 1}, {100, 100, 'c', 27, ' ', 2}, {200, 100, 'c', 27, 'L', 3}});
    int32_t cursor = 0;
    vm::playMelodyNotes(0, cursor);
    ASSERT_TRUE(playing(melody()));
    // A restart would take the sample back to its beginning, so the offset tells a held note from
    // one struck again. The comparison allows equality because playback may not have moved on
    // between the two reads.
    ALint before = engine_test::sampleOffset(melody());
    vm::playMelodyNotes(100, cursor);  // same decoration: the sample is not touched
    EXPECT_EQ(cursor, 2);
    EXPECT_TRUE(playing(melody()));
    EXPECT_GE(engine_test::sampleOffset(melody()), before);
    EXPECT_FLOAT_EQ(sourceGain(melody()), 0.5f);
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 25);

    vm::playMelodyNotes(200, cursor);  // another decoration: struck again, louder
    EXPECT_TRUE(playing(melody()));
    EXPECT_FLOAT_EQ(sourceGain(melody()), 1.0f);
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 25);
}

// A rest carries note 0, which lies outside the voice's range. It must not take the path that
// starts the held entry again, so it stops the source and clears `melodySourceSample`. A rest is
// still an event with an onset, and is logged like a note.
TEST_F(SongPlayers, ARestStopsTheNoteBeforeItAndLogsItsStart) {
    vm::songOptions.songPartVoice = vm::Voice::male;
    setMelody({{0, 100, 'c', 27}, {100, 100, 'r', 0}});
    int32_t cursor = 0;
    vm::playMelodyNotes(0, cursor);
    ASSERT_TRUE(playing(melody()));
    vm::playMelodyNotes(100, cursor);
    EXPECT_FALSE(playing(melody()));
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 0);
    EXPECT_EQ(vm::takeBlocks.onsetLog[2], 100);
}

TEST_F(SongPlayers, AMuteMelodyStillMovesItsCursorStampsAndLog) {
    // 7 is not a voice and has to behave like mute: no sound, but the same progress through the
    // song.
    for (int32_t voice : {vm::Voice::mute, 7}) {
        // Both voices run in one test body and share the globals, so the fixture is set up again
        // by hand before each.
        SetUp();
        vm::songOptions.songPartVoice = voice;
        setMelody({{0, 100, 'c', 27}, {100, 100, 'd', 29}});
        int32_t cursor = 0;
        vm::playMelodyNotes(0, cursor);
        vm::playMelodyNotes(100, cursor);
        EXPECT_EQ(cursor, 2);
        EXPECT_EQ(vm::melodyNotes[1].playedAt, 100);
        EXPECT_EQ(vm::takeBlocks.onsetLog[2], 100);
        EXPECT_EQ(vm::frameClock.nextMelodyTime, 200);
        EXPECT_FALSE(playing(melody()));
    }
}

// The two players share a cursor here, so the second goes on where the first stopped. Replay takes
// `songPartVoice` (27 + 108 = 135) and assistance takes `assistanceVoice` (29 + 59 = 88).
TEST_F(SongPlayers, TheReplayAndAssistancePlayersLogNothingAndUseTheirVoices) {
    setMelody({{0, 100, 'c', 27}, {100, 100, 'd', 29}});
    vm::songOptions.songPartVoice = vm::Voice::sinus;
    vm::songOptions.assistanceVoice = vm::Voice::male;
    int32_t cursor = 0;
    vm::playReplayMelodyNotes(0, cursor);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(27 + 108));
    vm::playAssistanceMelodyNotes(100, cursor);
    EXPECT_EQ(attachedBuffer(melody()), entryBuffer(29 + 59));
    EXPECT_EQ(vm::takeBlocks.onsetLog[0], 0);
    // The normal melody player would have written 100 here for the note at 100 ms, as the tests
    // above show.
    EXPECT_EQ(vm::takeBlocks.onsetLog[2], 0);
}

// The four chords cover the cases the player has to tell apart: a sampled entry, 0 for no symbol,
// 300 without a sample, and 219, which is sampled again. The very long last chord checks that the
// deadline is still start plus duration.
TEST_F(SongPlayers, TheChordTrackPlaysSampledChordsOnly) {
    vm::songOptions.playGuitarChords = 1;
    setChords({{0, 1000, 172, 'L'}, {1000, 1000, 0}, {2000, 1000, 300}, {3000, 999999, 219}});
    int32_t& cursor = vm::songPlayhead.chordCursor;
    vm::playChordTrack(0, cursor);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(attachedBuffer(chords()), entryBuffer(172));
    EXPECT_FLOAT_EQ(sourceGain(chords()), 1.0f);
    EXPECT_EQ(vm::frameClock.nextChordTime, 1000);

    vm::playChordTrack(1000, cursor);  // no chord symbol: the chord rings on
    EXPECT_EQ(cursor, 2);
    EXPECT_TRUE(playing(chords()));

    vm::playChordTrack(2000, cursor);  // a chord without a sample: silence, not the old one
    EXPECT_EQ(cursor, 3);
    EXPECT_FALSE(playing(chords()));
    EXPECT_EQ(vm::songPlayers.chordSourceSample, 0);

    vm::playChordTrack(3000, cursor);
    EXPECT_EQ(attachedBuffer(chords()), entryBuffer(219));
    EXPECT_EQ(vm::frameClock.nextChordTime, 3000 + 999999);

    // Called twice because the end entry stays current: the cursor must remain at 4 and the
    // deadline at "no more events", however often the player runs.
    vm::playChordTrack(3000 + 999999, cursor);  // the end entry
    vm::playChordTrack(3000 + 999999, cursor);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(vm::frameClock.nextChordTime, vm::kNoMoreEvents);
}

// Switching chords off removes the sound but not the bookkeeping: the cursor still advances and
// the chord still gets its `playedAt` stamp.
TEST_F(SongPlayers, WithoutGuitarChordsTheTrackIsWalkedSilently) {
    vm::songOptions.playGuitarChords = 0;
    setChords({{0, 1000, 172}});
    int32_t cursor = 0;
    vm::playChordTrack(0, cursor);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(vm::chordNotes[0].playedAt, 0);
    EXPECT_FALSE(playing(chords()));
}

// A ball path of one 3/4 bar of quarter beats plus a "+", over two melody notes.
class RhythmClicks : public SongPlayers {
protected:
    void SetUp() override {
        SongPlayers::SetUp();
        setMelody({{0, 500, 'c'}, {500, 1000, 'r'}});
        struct Step {
            int32_t kind, timeMs, noteIndex, beatNumber;
            uint8_t attack;
        };
        // The third record is attacked but points at note 1, the rest, while the fourth is a beat
        // without an attack. Both must come out soft, for different reasons.
        const Step steps[] = {{1, 0, 0, 0, 1}, {2, 250, 0, 0, 0}, {1, 500, 1, 1, 1}, {1, 1000, 1, 16, 0}};
        vm::ballPathCount = 4;
        for (int32_t r = 0; r < 4; ++r) {
            vm::BallPathRecord& record = vm::ballPath[static_cast<std::size_t>(r)];
            record = {};
            record.kind = steps[r].kind;
            record.timeMs = steps[r].timeMs;
            record.noteIndex = steps[r].noteIndex;
            record.beatNumber = steps[r].beatNumber;
            record.attack = steps[r].attack;
            // Zero is a real stamp for the first record, so "not yet played" needs a value no
            // event time has.
            record.playedAt = -1;
        }
    }
    // The click entry and gain each record made, stepping through the path.
    std::vector<std::pair<int32_t, float>> heard(bool silent = false) {
        std::vector<std::pair<int32_t, float>> sounds;
        int32_t cursor = 0;
        for (int32_t t : {0, 250, 500, 1000}) {
            // Stopping comes first, since OpenAL won't detach a buffer from a playing source. With
            // the source emptied, a click from the step before can't be taken for one made now.
            alSourceStop(clicks());
            alSourcei(clicks(), AL_BUFFER, 0);
            if (silent) {
                vm::playLessonRhythmClicks(t, cursor);
            } else {
                vm::playRhythmClicks(t, cursor);
            }
            int32_t entry = 0;
            // Finds the entry by comparing the source's buffer with those of all click entries,
            // 220 to 247. It also asks for a playing source, so a buffer that was attached but not
            // started counts as silence.
            for (int32_t e = 220; e <= 247; ++e)
                if (attachedBuffer(clicks()) == entryBuffer(e) && playing(clicks())) entry = e;
            sounds.emplace_back(entry, entry ? sourceGain(clicks()) : 0.0f);
        }
        // The cursor moves one record per step in every mode, also where nothing was heard.
        EXPECT_EQ(cursor, 4);
        return sounds;
    }
};

TEST_F(RhythmClicks, EachModeClicksItsEvents) {
    using Heard = std::vector<std::pair<int32_t, float>>;
    vm::songOptions.beatClicks = vm::ClickMode::noClicks;
    EXPECT_EQ(heard(), (Heard{{0, 0.0f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}}));
    // Puts the path and its stamps back before the next mode. The mode is set afterwards, so the
    // setup can't overwrite it.
    SetUp();
    vm::songOptions.beatClicks = vm::ClickMode::beatClicks;
    // The beat on the rest and the unattacked beat are soft.
    EXPECT_EQ(heard(), (Heard{{220, 1.0f}, {0, 0.0f}, {220, 0.25f}, {220, 0.25f}}));
    SetUp();
    vm::songOptions.beatClicks = vm::ClickMode::halfbeatClicks;
    EXPECT_EQ(heard(), (Heard{{220, 1.0f}, {222, 1.0f}, {220, 0.25f}, {220, 0.25f}}));
    SetUp();
    vm::songOptions.beatClicks = vm::ClickMode::RhythmClickVoice;
    // Beat numbers 0, 1 and 16 give 226, 227 and 242. The "+" is silent because it has no attack,
    // which this mode requires.
    EXPECT_EQ(heard(), (Heard{{226, 1.0f}, {0, 0.0f}, {227, 0.25f}, {242, 0.25f}}));
    SetUp();
    vm::songOptions.beatClicks = vm::ClickMode::quarterbeatClicks;
    // Quarter-beat mode would click on all four records, but the lesson player stays silent and
    // still stamps them.
    EXPECT_EQ(heard(true), (Heard{{0, 0.0f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}}));
    EXPECT_EQ(vm::ballPath[3].playedAt, 1000);
}

// Record times shift by the song offset: the second record is due at 250 + 40 = 290. "No more
// events" is set as soon as the last record is handled, whereas the chord track first waits for
// its last chord to end.
TEST_F(RhythmClicks, TheDeadlineIsTheNextRecordAndNothingAfterTheLast) {
    vm::songOptions.beatClicks = vm::ClickMode::beatClicks;
    vm::songClock.songStartTime = 40;
    int32_t cursor = 0;
    vm::playRhythmClicks(39, cursor);
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(vm::frameClock.nextClickTime, 40);
    vm::playRhythmClicks(40, cursor);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(vm::ballPath[0].playedAt, 40);
    EXPECT_EQ(vm::frameClock.nextClickTime, 290);
    cursor = 3;
    vm::playRhythmClicks(1040, cursor);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(vm::frameClock.nextClickTime, vm::kNoMoreEvents);
    vm::playRhythmClicks(9999, cursor);
    EXPECT_EQ(cursor, 4);
}

// The player wakes four times per beat, every 600 / 4 = 150 ms, and clicks on every fourth step.
// `beatInBar` starts at 0, so the first click counts 1, and after 3 it returns to 1 because the
// bar has three beats.
TEST_F(SongPlayers, TheMetronomeCountsTheBarsBeatsOnQuarterBeatSteps) {
    vm::meterNumerator = 3;
    vm::meterDenominator = 4;
    vm::songTiming.beatDurationMs = 600;
    vm::viewTimeSpan = 2000;
    vm::songPlayers.beatInBar = 0;
    vm::frameClock.nextClickTime = 0;
    int32_t counter = 0;
    std::vector<int32_t> beats;
    std::vector<int32_t> deadlines;
    for (int32_t t = 0; t <= 1800; t += 150) {
        // Silences the last click, so `playing` reports just what this step started.
        alSourceStop(clicks());
        vm::playMetronomeClicks(t, counter);
        deadlines.push_back(vm::frameClock.nextClickTime);
        beats.push_back(playing(clicks()) ? vm::songPlayers.beatInBar : 0);
    }
    // A click (with its beat number) on every fourth step: 600 ms apart.
    EXPECT_EQ(beats, (std::vector<int32_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1}));
    EXPECT_EQ(deadlines.front(), 150);
    EXPECT_EQ(deadlines.back(), 1950);
    EXPECT_EQ(counter, 13);
    // Melody and chord deadlines are moved one view span past the next click, 1950 + 2000 = 3950,
    // so neither comes due before the metronome's own.
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 1950 + 2000);
    EXPECT_EQ(vm::frameClock.nextChordTime, 1950 + 2000);

    vm::playMetronomeClicks(1900, counter);  // not due: nothing moves
    EXPECT_EQ(counter, 13);
}

}  // namespace

}  // namespace song_players_test
