/*
 * Checks how a lesson number turns into a loaded lesson: its content folder, its settings row, the
 * accompaniment wave for the song's tempo and the screen that follows. The first tests call the
 * pure lookups. The LessonLoader tests write small lesson folders, run vm::loadLesson() and read
 * the outcome from the shared song state and from OpenAL. A load that cannot go on ends in a
 * program stop, which stopOf() catches and returns as a StopSeen, while an empty StopSeen means
 * the load went through. Loads in one test build on the same folder, so the order in which files
 * are written, replaced and removed matters.
 */
#include "screens/lesson_loader.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "media/media_tables.h"
#include "music/lesson_settings.h"
#include "music/midi_test_file.h"
#include "music/song_fixtures.h"
#include "platform/midi_synth.h"
#include "support/al_device.h"
#include "support/gl_window.h"
#include "support/sound_files.h"
#include "core/vocabulary.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_loader_test {

namespace {

using lesson_test::StopSeen;
using vm::melodyNotes;

// In the numbered folders the number is the lesson minus 2, so lesson 3 reads lesson1 and lesson
// 103 reads lesson101. Lessons 1, 2, 77 and 102 share Introduction, and numbers outside 1 to 103
// give empty paths.
TEST(LessonPaths, ContentFolderByLesson) {
    struct Case {
        int lesson;
        const char* notes;
        const char* parts;
        // Of these rows only lesson 103 names a wave of its own; an empty string means that the
        // lesson has none.
        const char* wave;
    };
    const Case cases[] = {
        {1, "Introduction/ABC-Notes.txt", "Introduction/ExerciseParts.txt", ""},
        {2, "Introduction/ABC-Notes.txt", "Introduction/ExerciseParts.txt", ""},
        {3, "lesson1/ABC-Notes.txt", "lesson1/ExerciseParts.txt", ""},
        {76, "lesson74/ABC-Notes.txt", "lesson74/ExerciseParts.txt", ""},
        {77, "Introduction/ABC-Notes.txt", "Introduction/ExerciseParts.txt", ""},
        {79, "lesson77/ABC-Notes.txt", "lesson77/ExerciseParts.txt", ""},
        {101, "lesson99/ABC-Notes.txt", "lesson99/ExerciseParts.txt", ""},
        {102, "Introduction/ABC-Notes.txt", "Introduction/ExerciseParts.txt", ""},
        {103, "lesson101/ABC-Notes.txt", "lesson101/ExerciseParts.txt", "lesson101/WaveAccompaniment.wav"},
        {0, "", "", ""},
        {104, "", "", ""},
    };
    for (const Case& c : cases) {
        vm::LessonContentPaths paths = vm::lessonContentPaths(c.lesson);
        EXPECT_EQ(paths.notes, c.notes) << c.lesson;
        EXPECT_EQ(paths.parts, c.parts) << c.lesson;
        EXPECT_EQ(paths.waveAccompaniment, c.wave) << c.lesson;
    }
    EXPECT_EQ(vm::lessonContentPaths(3).chords, "lesson1/ABC-Chords.txt");
}

TEST(LessonPaths, CachedAccompanimentNameByTempo) {
    // The tempo is padded to three digits, so 7 becomes 007. The folder names are not always those
    // of the content paths: Lesson1 has a capital L here, and lesson 103 uses LastSparelesson
    // where its texts lie in lesson101.
    EXPECT_EQ(vm::cachedAccompanimentPath(3, 60), "Lesson1/A060_00_Accompaniment.wav");
    EXPECT_EQ(vm::cachedAccompanimentPath(3, 120), "Lesson1/A120_00_Accompaniment.wav");
    EXPECT_EQ(vm::cachedAccompanimentPath(1, 7), "Introduction/A007_00_Accompaniment.wav");
    EXPECT_EQ(vm::cachedAccompanimentPath(78, 35), "InstrIntervals/A035_00_Accompaniment.wav");
    EXPECT_EQ(vm::cachedAccompanimentPath(79, 999), "Lesson77/A999_00_Accompaniment.wav");
    EXPECT_EQ(vm::cachedAccompanimentPath(103, 0), "LastSparelesson/A000_00_Accompaniment.wav");
    // These values do not fit three digits without a sign, so the function stops the program
    // instead of building a name. 0 and 999 are still accepted above.
    for (int tempo : {1000, -1, 4400})
        EXPECT_EQ(lesson_test::stopOf([&] { vm::cachedAccompanimentPath(3, tempo); }), (StopSeen{0, 7279})) << tempo;
    // Leaves no stop handler behind for the tests that follow.
    vm::setStopHandler(nullptr);
}

TEST(LessonPaths, NextScreenByLessonFamily) {
    // With the second argument false the lesson overview comes next for every number, even for 0
    // and 104, which are no lessons.
    for (int lesson = 0; lesson <= 104; ++lesson) EXPECT_EQ(vm::nextScreenAfterLoad(lesson, false), 18) << lesson;
    struct Case {
        int first, last, screen;
    };
    // The ranges cover 0 to 104 without a gap. Lesson 101 goes to the screen of lessons 69 to 76
    // and not to that of its neighbours 79 to 100, and the numbers outside the lessons fall back
    // to 15.
    const Case cases[] = {{1, 1, 9},    {2, 2, 10},   {3, 68, 15},   {69, 76, 16},   {77, 77, 11},  {78, 78, 12},
                          {79, 100, 17}, {101, 101, 16}, {102, 102, 13}, {103, 103, 140}, {0, 0, 15}, {104, 104, 15}};
    for (Case c : cases)
        for (int lesson = c.first; lesson <= c.last; ++lesson)
            EXPECT_EQ(vm::nextScreenAfterLoad(lesson, true), c.screen) << lesson;
}

TEST(LessonSettingsRows, TheTellingRowsAndTheRules) {
    // Flattens a row in a fixed order so that one comparison covers it and a failure prints all
    // the values. The order has to match the lists below: tempo is the ninth value,
    // PitchSensitivity the eleventh.
    auto fields = [](const vm::LessonSettings& r) {
        return std::vector<int>{r.referenceNoteMode, r.assistanceVoice, r.reservedNumber, r.rhythmKick,
                                r.blindExercise, r.reservedFlag, r.repeatUntilAccepted, r.countOffMode, r.tempo,
                                r.transposition, r.PitchSensitivity, r.BeatAccuracy, r.showPitchProgression,
                                r.showPitchWithAmplitude, r.showAmplitudeProgression, r.onBeatHints,
                                r.countingHints, r.showScope, r.showTeacher, r.songPartVoice, r.reservedVoice,
                                r.beatClicks, r.playAccompaniment};
    };
    const vm::LessonSettingsTable table = vm::makeLessonSettingsTable();
    EXPECT_EQ(fields(table[1]), (std::vector<int>{1, 4, 5, 1, 0, 0, 0, 1, 60, 0, 50, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(fields(table[3]), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 60, 0, 480, 12, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(fields(table[76]), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 1, 35, 0, 50, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    // Eleven steps for 66 lessons, six lessons to a step, the tolerance shrinking as the lessons
    // go on. Lesson 12 gives (12 - 3) / 6 = 1 and so 220; lesson 68 gives 65 / 6 = 10 and so 7.
    const int tolerances[] = {480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
    for (int lesson = 3; lesson <= 68; ++lesson) EXPECT_EQ(table[lesson].PitchSensitivity, tolerances[(lesson - 3) / 6]);
    // These flags follow runs of eleven lessons counted from lesson 3, not the runs of six above.
    // The last two lessons of each run show the pitch progression: 12 and 13, then 23 and 24, up
    // to 67 and 68.
    for (int lesson : {12, 13, 23, 24, 34, 35, 45, 46, 56, 57, 67, 68}) EXPECT_EQ(table[lesson].showPitchProgression, 1);
    for (int lesson : {3, 11, 14, 66}) EXPECT_EQ(table[lesson].showPitchProgression, 0);
    // The first two lessons of each run of eleven have no count-off: 3 and 4, then 14 and 15, up
    // to 58 and 59.
    for (int lesson : {3, 4, 14, 15, 25, 26, 36, 37, 47, 48, 58, 59}) EXPECT_EQ(table[lesson].countOffMode, 0);
    for (int lesson : {5, 13, 60, 69, 103}) EXPECT_EQ(table[lesson].countOffMode, 1);
    // Lesson 75 differs from lesson 76 above, which has reference note mode 0 and tempo 35.
    EXPECT_EQ(table[75].referenceNoteMode, 1);
    EXPECT_EQ(table[75].tempo, 60);
    EXPECT_EQ(table[103].assistanceVoice, 1);
    EXPECT_EQ(table[103].PitchSensitivity, 50);
}

// Runs whole loads against a temporary lesson folder and a real OpenAL device. The wave sizes
// written by a test come back through the OpenAL buffer, which shows which file was loaded.
class LessonLoader : public lesson_test::LessonFolderTest {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        // GoogleTest makes a new fixture object for each test, so a member would forget that the
        // buffers and sources exist. The static flag has them made once for the whole run.
        static bool namesMade = false;
        if (!namesMade) {
            vm::loadSampleTables(320);  // the sound-table buffers and the sources
            namesMade = true;
        }
        // Built anew each time, because one test overwrites a value in a row.
        vm::lessonSettingsTable = vm::makeLessonSettingsTable();
        // With the overview skipped, a load ends on the screen of the lesson's own family, which
        // most of the tests look at.
        vm::skipLessonOverview = true;
        vm::session.currentScreen = vm::lessonLoaderScreen;
    }

    // One channel of 16-bit samples makes two bytes a frame, so the default 4410 frames are a
    // tenth of a second and 8820 bytes of sound.
    void writeWave(const std::string& relative, int frames = 4410) {
        std::vector<uint8_t> wav = testing_support::makeWav(frames, 1, 16, 44100);
        // Built from the iterator pair, the string keeps the zero bytes of the wave; a C string
        // would end at the first one.
        write(relative, std::string(wav.begin(), wav.end()));
    }

    // A lesson folder with melody, chords and parts, and the cached wave of
    // the song's tempo unless told otherwise.
    void writeLesson(const std::string& folder, const std::string& melody, const std::string& chords,
                     const std::string& parts) {
        // Only the three text files are written here. The wave comes from a separate writeWave()
        // call, since its folder name and tempo differ between tests.
        write(folder + "/ABC-Notes.txt", melody);
        write(folder + "/ABC-Chords.txt", chords);
        write(folder + "/ExerciseParts.txt", parts);
    }

    StopSeen load(int lesson) {
        // loadLesson() takes no argument and finds its lesson in the session, so the number has to
        // be set first.
        vm::session.currentLesson = lesson;
        return lesson_test::stopOf([] { vm::loadLesson(); });
    }

    ALint accompanimentBufferSize() const {
        ALint size = 0;
        // AL_SIZE counts bytes, so a wave from writeWave() shows up as twice its number of frames.
        alGetBufferi(vm::soundTable[vm::kAccompanimentSound], AL_SIZE, &size);
        return size;
    }
    ALint accompanimentSourceBuffer() const {
        ALint buffer = 0;
        alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, &buffer);
        return buffer;
    }
};

// Six entries, as the leading rest counts as a note. Q:60 with quarter notes makes a beat last
// 1000 ms, and K:F brings the one flat that keyPrefersFlats reports.
const char* kSong = "T:Little tune\nM:4/4\nL:1/4\nQ:60\nK:F\n|zFGA|B2c2|\n";
const char* kChords = "L:1/1\n\"F\"F \"Bb\"B\n";
// The first line sets the exercise type and the second the factor 1.25 that appears again in
// pixelsPerMs. The two rows split the song into notes 0 to 3 and 4 to 5.
const char* kParts = "Song\n1.25\n0;3;f;24-36;a;2;n.\n4;5;f;24-36;a;2;n.\n";

TEST_F(LessonLoader, SingingLessonWithItsCachedWave) {
    writeLesson("lesson28", kSong, kChords, kParts);
    writeWave("lesson28/A060_00_Accompaniment.wav", 8820);
    // The settings row of lesson 30 holds 50, from (30 - 3) / 6 = 4. The window of 33 cents
    // checked below therefore has to come from songOptions.
    vm::songOptions.PitchSensitivity = 33;
    // A mark left from an earlier song; the load has to set it back to -1.
    vm::ballPath[500].playedAt = 5;
    ASSERT_EQ(load(30), (StopSeen{}));

    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
    EXPECT_EQ(vm::melodyNoteCount, 6);
    EXPECT_EQ(vm::chordNoteCount, 2);
    EXPECT_EQ(vm::songTitle, "Little tune");
    EXPECT_EQ(vm::songPlayhead.exerciseType, vm::songExercise);
    EXPECT_DOUBLE_EQ(vm::pitchWindowCents, 33);
    // The upper limit lies 33 cents above the note. 1200 cents are an octave, so the frequency is
    // multiplied by 2 to the power 33/1200, about 1.019.
    EXPECT_NEAR(melodyNotes[1].freqHigh, vm::noteFrequencies[32] * std::pow(2.0, 33.0 / 1200), 1e-9);
    EXPECT_FLOAT_EQ(vm::songTiming.pixelsPerMs, static_cast<float>(2100.0 / 1000 * 0.034 * 1.25));
    // pixelsPerMs is 2.1 * 0.034 * 1.25 = 0.08925, so a width of 1280 pixels spans 14342 ms.
    EXPECT_EQ(vm::viewTimeSpan, static_cast<int>(std::nearbyint(1280.0 / vm::songTiming.pixelsPerMs)));
    EXPECT_EQ(vm::tempoAtLoad, 60);
    EXPECT_EQ(vm::referenceNote.noteNumber, 32);  // F4, the first sounding note
    EXPECT_EQ(vm::songTiming.staffNotesX, 164);
    EXPECT_EQ(vm::songTiming.staffHeadX, 104);
    EXPECT_TRUE(vm::songPlayhead.keyPrefersFlats);
    EXPECT_EQ(vm::exerciseParts[0].referenceNote, 36);  // A4
    EXPECT_EQ(vm::ballPath[500].playedAt, -1);
    // Runs one entry past the last note on purpose: the entry behind the song belongs to the copy
    // taken at load time too.
    for (int i = 0; i <= vm::melodyNoteCount; ++i) {
        EXPECT_EQ(vm::melodyNotesAtLoad[i].noteNumber, melodyNotes[i].noteNumber);
        EXPECT_EQ(vm::melodyNotesAtLoad[i].startMs, melodyNotes[i].startMs);
    }
    // The last chord gets a length far beyond the end of this song of eight beats, where a
    // following chord would otherwise limit it.
    EXPECT_EQ(vm::chordNotesAtLoad[1].lengthMs, 999999);
    EXPECT_EQ(accompanimentBufferSize(), 8820 * 2);
    EXPECT_EQ(accompanimentSourceBuffer(), static_cast<ALint>(vm::soundTable[vm::kAccompanimentSound]));

    // The same lesson loaded again with only this flag changed now stops at the overview.
    vm::skipLessonOverview = false;
    ASSERT_EQ(load(30), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::lessonOverviewScreen);
}

TEST_F(LessonLoader, RecognitionLessonsGoToTheirOptionScreens) {
    // The exercise type comes from the first line of the parts file, the next screen from the
    // lesson number.
    writeLesson("lesson78", kSong, kChords, "IntervalRecognition\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("Lesson78/A060_00_Accompaniment.wav");
    ASSERT_EQ(load(80), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::intervalOptionsScreen);
    EXPECT_EQ(vm::songPlayhead.exerciseType, vm::intervalRecognitionExercise);

    writeLesson("lesson68", kSong, kChords, "SingleNoteRecognition\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("lesson68/A060_00_Accompaniment.wav");
    ASSERT_EQ(load(70), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::noteOptionsScreen);

    // Lesson 101 follows the interval lessons but opens the note options, like lesson 70.
    writeLesson("lesson99", kSong, kChords, "SingleNoteRecognition\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("Lesson99/A060_00_Accompaniment.wav");
    ASSERT_EQ(load(101), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::noteOptionsScreen);
}

TEST_F(LessonLoader, LessonOneChecksItsTempoAndSingsNineAs) {
    writeLesson("Introduction", kSong, kChords, "Pitch\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("Introduction/A060_00_Accompaniment.wav");
    ASSERT_EQ(load(1), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::absolutePitchIntroScreen);
    // The six entries of the song file are replaced by nine equal notes, one a second at tempo 60.
    EXPECT_EQ(vm::melodyNoteCount, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(melodyNotes[i].letter, 'a');
        EXPECT_EQ(melodyNotes[i].rawStep, 230);
        EXPECT_EQ(melodyNotes[i].spelledStep, 230);
        EXPECT_EQ(melodyNotes[i].lengthUnits, 16);
        EXPECT_EQ(melodyNotes[i].startMs, 1000 * i);
        EXPECT_EQ(melodyNotes[i].playedAt, -1);
        EXPECT_EQ(melodyNotes[i].beamKind, 0);
    }
    // The same folder serves lesson 2, which checks no tempo.
    write("Introduction/ABC-Notes.txt", "L:1/4\nQ:72\nCDEF|G2A2|\n");
    // Lesson 2 reads its texts from Introduction but looks for its wave in Instructions.
    writeWave("Instructions/A072_00_Accompaniment.wav");
    ASSERT_EQ(load(2), (StopSeen{}));
    EXPECT_EQ(vm::tempoAtLoad, 72);
    EXPECT_EQ(vm::session.currentScreen, vm::instructionsLessonScreen);
    // With the wave for tempo 72 in place, a missing cache cannot be what stops lesson 1; the stop
    // comes from its tempo check.
    writeWave("Introduction/A072_00_Accompaniment.wav");
    EXPECT_EQ(load(1), (StopSeen{0, 7272}));
}

TEST_F(LessonLoader, SingingLessonsThreeToTwentySixSingAPresetScale) {
    writeLesson("lesson10", kSong, kChords, "LearningBox\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("Lesson10/A060_00_Accompaniment.wav");
    struct Case {
        int tessitura;
        int firstStep;
        std::vector<int> ledgerCounts;
    };
    // The scale climbs 10 steps a note, so tessitura 1 runs from 40 to 110, 2 from 110 to 180 and
    // 3 from 180 to 250. The shared ends agree: the note at 180 has one ledger line both as the
    // last note of 2 and as the first of 3.
    const Case cases[] = {{1, 40, {2, 1, 0, 0, 0, 0, 0, 0}}, {2, 110, {0, 0, 0, 0, 0, 0, 0, 1}},
                          {3, 180, {1, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        vm::session.currentUserTessitura = c.tessitura;
        // A spoilt value that the load has to replace with the lesson's own 220 before it sets the
        // pitch window.
        vm::lessonSettingsTable[12].PitchSensitivity = 999;
        ASSERT_EQ(load(12), (StopSeen{})) << c.tessitura;
        EXPECT_EQ(vm::lessonSettingsTable[12].PitchSensitivity, 220);
        EXPECT_DOUBLE_EQ(vm::pitchWindowCents, 220);
        EXPECT_EQ(vm::melodyNoteCount, 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(melodyNotes[i].letter, "cdefgabc"[i]);
            EXPECT_EQ(melodyNotes[i].spelledStep, c.firstStep + 10 * i) << c.tessitura;
            EXPECT_EQ(melodyNotes[i].rawStep, melodyNotes[i].spelledStep);
            EXPECT_EQ(melodyNotes[i].ledgerCount, c.ledgerCounts[i]) << c.tessitura << " " << i;
        }
    }
    // The notes are still those of the last case, tessitura 3.
    EXPECT_EQ(melodyNotes[0].ledgerStep, 160);
    vm::session.currentUserTessitura = 1;
    ASSERT_EQ(load(12), (StopSeen{}));
    EXPECT_EQ(melodyNotes[0].ledgerStep, 20);
    EXPECT_EQ(melodyNotes[1].ledgerStep, 40);
    // Lesson 27 keeps its song.
    writeLesson("lesson25", kSong, kChords, "LearningBox\n1\n0;5;f;24-36;a;0;n.\n");
    writeWave("lesson25/A060_00_Accompaniment.wav");
    ASSERT_EQ(load(27), (StopSeen{}));
    // Six entries are the song from the file; the preset scale would give eight.
    EXPECT_EQ(vm::melodyNoteCount, 6);
}

TEST_F(LessonLoader, EachTempoHasItsOwnCachedWave) {
    writeLesson("lesson1", "L:1/4\nQ:120\nCDEF\n", kChords, "Song\n1\n0;3;f;24-36;a;0;n.\n");
    // The two lengths differ so that the buffer size tells which file was taken: 100 frames give
    // 200 bytes, 300 give 600.
    writeWave("Lesson1/A060_00_Accompaniment.wav", 100);
    writeWave("Lesson1/A120_00_Accompaniment.wav", 300);
    ASSERT_EQ(load(3), (StopSeen{}));
    EXPECT_EQ(accompanimentBufferSize(), 600);
    // Only the tempo in the notes file changes. The next load has to read it again and pick the
    // other wave.
    write("lesson1/ABC-Notes.txt", "L:1/4\nQ:60\nCDEF\n");
    ASSERT_EQ(load(3), (StopSeen{}));
    EXPECT_EQ(accompanimentBufferSize(), 200);
}

TEST_F(LessonLoader, LessonOneHundredThreeTakesItsOwnWave) {
    writeLesson("lesson101", kSong, kChords, kParts);
    writeWave("lesson101/WaveAccompaniment.wav", 1000);
    // Both waves exist at first, and the lesson's own one wins with 1000 * 2 = 2000 bytes. Once it
    // is removed, the cached wave of 50 frames takes over with 100 bytes.
    writeWave("LastSparelesson/A060_00_Accompaniment.wav", 50);
    ASSERT_EQ(load(103), (StopSeen{}));
    EXPECT_EQ(vm::session.currentScreen, vm::spareLessonOptionsScreen);
    EXPECT_EQ(accompanimentBufferSize(), 2000);
    std::filesystem::remove(data_.path("lesson101/WaveAccompaniment.wav"));
    ASSERT_EQ(load(103), (StopSeen{}));
    EXPECT_EQ(accompanimentBufferSize(), 100);
}

// Each step breaks one thing and repairs it before the next, so that every stop has a single
// cause.
TEST_F(LessonLoader, RefusesWhatItCannotLoad) {
    writeLesson("lesson28", kSong, kChords, kParts);
    // 0 and 104 are the numbers just outside the lessons 1 to 103, and both stop with the same
    // pair.
    EXPECT_EQ(load(0), (StopSeen{5, 7256}));
    EXPECT_EQ(load(104), (StopSeen{5, 7256}));
    EXPECT_EQ(load(31), (StopSeen{0, 3503}));  // no lesson29 folder
    // No cached wave for the song's tempo and no MIDI file to render it from.
    EXPECT_EQ(load(30), (StopSeen{0, 11512}));
    // The file is found this time but holds no wave, which gives another stop than a missing one.
    write("lesson28/A060_00_Accompaniment.wav", "not a wave");
    EXPECT_EQ(load(30), (StopSeen{0, 4001}));
    writeWave("lesson28/A060_00_Accompaniment.wav");
    std::filesystem::remove(data_.path("lesson28/ExerciseParts.txt"));
    EXPECT_EQ(load(30), (StopSeen{0, 7252}));
    write("lesson28/ExerciseParts.txt", kParts);
    std::filesystem::remove(data_.path("lesson28/ABC-Chords.txt"));
    // The same stop as for the absent folder of lesson 31 above; missing parts have a code of
    // their own.
    EXPECT_EQ(load(30), (StopSeen{0, 3503}));
}

// Without its cached wave the accompaniment is rendered from the lesson's MIDI
// file at the song's tempo, once per tempo; the render draws its progress bar.
TEST_F(LessonLoader, MissingCacheIsRenderedFromTheMidiAccompaniment) {
    REQUIRE_GL_WINDOW();
    ASSERT_TRUE(vm::startMidiRenderer()) << "the synthesizer or its sound font is missing";
    using midi_test::Note;
    midi_test::Track track;
    // 400,000 microseconds a quarter are 150 beats a minute. The song asks for 60, so the check on
    // the converted file can tell whether the tempo was really replaced.
    track.tempo(0, 400000).program(0, 0, 0);
    midi_test::Bytes midi = midi_test::midiFile(
        0, 480, {midi_test::melody({{60, 0, 400}, {64, 480, 400}, {67, 960, 400}, {72, 1440, 400}}, 0, track)});
    writeLesson("lesson1", "L:1/4\nQ:60\nCDEF\n", kChords, "Song\n1\n0;3;f;24-36;a;0;n.\n");
    write("Lesson1/Accompaniment.mid", midi_test::asText(midi));

    ASSERT_EQ(load(3), (StopSeen{}));
    const std::string cache60 = data_.folder().read("Lesson1/A060_00_Accompaniment.wav");
    ASSERT_GT(cache60.size(), 44u);
    EXPECT_EQ(cache60.substr(0, 4), "RIFF");
    // The wave header takes 44 bytes; the rest of the file is the sound that has to be in the
    // buffer.
    EXPECT_EQ(accompanimentBufferSize(), static_cast<ALint>(cache60.size() - 44));
    EXPECT_EQ(accompanimentSourceBuffer(), static_cast<ALint>(vm::soundTable[vm::kAccompanimentSound]));
    // The copy that was rendered carries the song's tempo: 1,000,000 us a quarter.
    const std::string converted = data_.folder().read("Lesson1/ConvAccompaniment.mid");
    // FF 51 03 starts a MIDI tempo event with three data bytes, and 0F 42 40 is 1,000,000 in
    // hexadecimal.
    EXPECT_NE(converted.find(std::string("\xFF\x51\x03\x0F\x42\x40", 6)), std::string::npos);
    // The render also leaves an AIFF file in the folder, recognisable by the FORM at its start.
    EXPECT_EQ(data_.folder().read("Lesson1/Accompaniment.aif").substr(0, 4), "FORM");

    // A second tempo gets a second cache file; the first one stays and is used
    // again without the MIDI file.
    write("lesson1/ABC-Notes.txt", "L:1/4\nQ:120\nCDEF\n");
    ASSERT_EQ(load(3), (StopSeen{}));
    const std::string cache120 = data_.folder().read("Lesson1/A120_00_Accompaniment.wav");
    EXPECT_GT(cache120.size(), 44u);
    EXPECT_LT(cache120.size(), cache60.size());  // the same music played twice as fast
    // Without the MIDI file nothing can be rendered, so the next load only goes through if it
    // finds the wave cached for tempo 60.
    std::filesystem::remove(data_.path("Lesson1/Accompaniment.mid"));
    write("lesson1/ABC-Notes.txt", "L:1/4\nQ:60\nCDEF\n");
    ASSERT_EQ(load(3), (StopSeen{}));
    EXPECT_EQ(data_.folder().read("Lesson1/A060_00_Accompaniment.wav"), cache60);
    EXPECT_EQ(accompanimentBufferSize(), static_cast<ALint>(cache60.size() - 44));
}

// The reference is the first sounding note, except that 36 is used when there is none or when it
// stands second to last. In "zCDE" it is entry 1 of 4 and gives 27; in "zzCD" it is entry 2 of 4
// and gives 36. A single note has no second to last, so "C" gives 27.
TEST_F(LessonLoader, SongReferenceNote) {
    struct Case {
        const char* music;
        int note;
    };
    const Case cases[] = {
        {"zCDE", 27},    // the first sounding note
        {"zzDEF", 29},
        {"zzzz", 36},    // rests only
        {"CD", 36},      // a two-note song
        {"z", 36},       // one rest
        {"C", 27},       // one note
        {"zzCD", 36},    // the first sounding note is the second-to-last
    };
    for (const Case& c : cases) {
        // Loads the song directly and not through loadLesson(), so no lesson folder or wave is
        // needed.
        loadSong(std::string("L:1/4\nQ:60\n") + c.music + "\n", "L:1/1\nC\n");
        EXPECT_EQ(vm::songReferenceNote(), c.note) << c.music;
    }
}

}  // namespace

}  // namespace lesson_loader_test
