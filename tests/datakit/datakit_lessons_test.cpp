// The generated folder's lessons, through the program's own readers: every
// lesson loads without a stop and finds its cached accompaniment, every singing
// lesson's first note is a note the program hears at its pitch, and the
// interval melodies are named, rendered and converted as the program expects.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"
#include "exercises/recognition/melody_names.h"
#include "interval_melodies.h"
#include "lesson_songs.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "media/texture_archive.h"
#include "music/abc_reader.h"
#include "music/exercise_parts.h"
#include "screens/lesson_loader.h"
#include "music/lesson_settings.h"
#include "music/midi_to_abc.h"
#include "music/song_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_lessons_test {

namespace {

using testing_support::DataKitCopy;

enum Tessitura { noTessitura = 0, lowVoice = 1, mediumVoice = 2, highVoice = 3 };

// The program's stops turn into exceptions, and the sound table has its
// buffer and source names, as after the loading screen.
class DataKitLessons : public ::testing::Test {
protected:
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::lessonSettingsTable = vm::makeLessonSettingsTable();
        vm::skipLessonOverview = false;
        vm::session.currentUserTessitura = noTessitura;
        vm::songOptions.PitchSensitivity = 50;
    }
    void TearDown() override {
        vm::session.currentUserTessitura = noTessitura;
        vm::setStopHandler(nullptr);
    }

    static void makeSoundNames() {
        vm::loadSampleTables(320);  // the 280 buffers and the 12 sources
    }
    static void releaseSoundNames() {
        alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
        alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
        alGetError();
        // The names are gone: the next test must not take them for live ones.
        vm::soundSources = {};
        vm::soundTable = {};
    }

    // Loads a lesson as the lesson loader's screen does; the stop number, 0 when none.
    static int load(int lesson) {
        vm::session.currentLesson = lesson;
        vm::session.currentScreen = vm::lessonLoaderScreen;
        try {
            vm::loadLesson();
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }
};

ALint bufferSize(ALuint buffer) {
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    return size;
}

int expectedExerciseType(int lesson) {
    if (lesson >= 3 && lesson <= 68) return vm::learningBoxExercise;
    if (lesson >= 69 && lesson <= 76) return vm::singleNoteRecognitionExercise;
    if (lesson >= 79 && lesson <= 100) return vm::intervalRecognitionExercise;
    if (lesson == 101) return vm::triadExercise;
    if (lesson == 103) return vm::songExercise;
    return vm::pitchExercise;  // the narrated lessons' shared content
}

// Lesson 1 and the singing lessons 3..26 sing a built-in scale in place of
// their song.
bool singsPresetMelody(int lesson) { return lesson == 1 || (lesson >= 3 && lesson <= 26); }

TEST_F(DataKitLessons, EveryLessonLoadsItsSongAndItsCachedAccompaniment) {
    REQUIRE_AL_DEVICE();
    DataKitCopy copy;
    makeSoundNames();
    for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        // Clear the accompaniment so that each lesson must fill it again.
        alSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, 0);
        alBufferData(vm::soundTable[vm::kAccompanimentSound], AL_FORMAT_MONO16, "\0\0", 2, 44100);
        ASSERT_EQ(load(lesson), 0);
        EXPECT_GT(vm::melodyNoteCount, 0);
        EXPECT_GT(vm::chordNoteCount, 0);
        EXPECT_GT(vm::ballPathCount, 0);
        EXPECT_EQ(vm::songPlayhead.exerciseType, expectedExerciseType(lesson));
        // Every song at the tempo the exercises run at outside trainings mode
        // (lesson 1's row), so its cache is the one they play.
        EXPECT_EQ(vm::tempo, vm::lessonSettingsTable[1].tempo);
        EXPECT_GT(bufferSize(vm::soundTable[vm::kAccompanimentSound]), 44100 * 2 * 4) << "at least four seconds";
        ALint attached = 0;
        alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, &attached);
        EXPECT_EQ(attached, static_cast<ALint>(vm::soundTable[vm::kAccompanimentSound]));
        for (int k = 0; k < vm::chordNoteCount; ++k) {
            const vm::SongNote& chord = vm::chordNotes[static_cast<std::size_t>(k)];
            if (chord.chordSymbol.empty()) continue;
            EXPECT_TRUE(chord.chordCode >= 160 && chord.chordCode < 220) << chord.chordSymbol;
        }
        // The song the program read is the song the generator wrote.
        if (!singsPresetMelody(lesson)) {
            const vm::datakit::Song song = vm::datakit::lessonContent(lesson).song;
            ASSERT_EQ(vm::melodyNoteCount, static_cast<int>(song.melody.size()));
            for (std::size_t k = 0; k < song.melody.size(); ++k) {
                if (song.melody[k].key == vm::datakit::kRest) continue;
                EXPECT_EQ(vm::melodyNotes[k].noteNumber, song.melody[k].key - 33) << "note " << k;
                EXPECT_EQ(vm::melodyNotes[k].lengthUnits, 4 * song.melody[k].sixteenths) << "note " << k;
            }
        }
    }
    // Every cache was there: the loader never had to render.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(copy.root())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "ConvAccompaniment.mid" && name != "Accompaniment.aif") << entry.path();
    }
    releaseSoundNames();
}

TEST_F(DataKitLessons, LowerVoicesLoadEveryLessonInsideTheNoteRange) {
    REQUIRE_AL_DEVICE();
    DataKitCopy copy;
    makeSoundNames();
    for (int tessitura : {lowVoice, mediumVoice, highVoice}) {
        vm::session.currentUserTessitura = tessitura;
        for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson) {
            ASSERT_EQ(load(lesson), 0) << "lesson " << lesson << " tessitura " << tessitura;
            for (int k = 0; k < vm::melodyNoteCount; ++k) {
                const vm::SongNote& note = vm::melodyNotes[static_cast<std::size_t>(k)];
                if (note.letter == 'r') continue;
                EXPECT_TRUE(note.noteNumber >= 3 && note.noteNumber <= 51)
                    << "lesson " << lesson << " tessitura " << tessitura << " note " << k << ": " << note.noteNumber;
            }
        }
    }
    releaseSoundNames();
}

// The program's pitch analysis over the sustained middle of a sample, window
// by window as the singing lesson runs it; the median of the windows that
// hear a pitch, 0 when none does.
double medianProgramPitch(const std::vector<int16_t>& pcm) {
    const std::size_t from = 44100, to = 44100 * 5 / 2;
    std::copy(pcm.begin() + static_cast<long>(from), pcm.begin() + static_cast<long>(to), vm::recordingBuffer.begin());
    std::vector<double> pitches;
    double period = 0;
    for (int32_t start = 0; start + 4096 <= static_cast<int32_t>(to - from); start += 2048) {
        const vm::PitchReading reading = vm::analyseWindow(start, period);
        if (reading.hasPitch()) pitches.push_back(reading.frequency);
    }
    if (pitches.empty()) return 0;
    std::sort(pitches.begin(), pitches.end());
    return pitches[pitches.size() / 2];
}

TEST_F(DataKitLessons, EverySingingLessonsFirstNoteIsHeardAtItsPitchInEveryVoiceRange) {
    REQUIRE_AL_DEVICE();
    DataKitCopy copy;
    makeSoundNames();
    std::map<int, double> heard;  // note number -> the program's pitch of the male voice singing it
    for (int tessitura : {noTessitura, lowVoice, mediumVoice, highVoice}) {
        vm::session.currentUserTessitura = tessitura;
        for (int lesson = 3; lesson <= 68; ++lesson) {
            SCOPED_TRACE("lesson " + std::to_string(lesson) + " tessitura " + std::to_string(tessitura));
            ASSERT_EQ(load(lesson), 0);
            const int note = vm::melodyNotes[0].noteNumber;
            ASSERT_TRUE(note >= 3 && note <= 51) << note;
            if (!heard.count(note)) {
                // The solfege voice sings the note, as the count-in's first note does.
                int32_t size = 0, frequency = 0;
                ALenum format = 0;
                vm::decodeOggSound(vm::soundFileName(vm::kFirstMaleSound + note - 3), size, frequency,
                                   format);
                const int16_t* pcm = reinterpret_cast<const int16_t*>(vm::soundDecodeBuffer);
                heard[note] = medianProgramPitch(std::vector<int16_t>(pcm, pcm + size / 2));
            }
            const double expected = vm::noteFrequencies[static_cast<std::size_t>(note)];
            EXPECT_LT(std::fabs(1200 * std::log2(heard[note] / expected)), 25.0)
                << "note " << note << " heard at " << heard[note] << " Hz";
        }
    }
    releaseSoundNames();
}

// The song sample screen plays "SampleSound.ogg" from the lesson's folder:
// the recording of a singing lesson for lessons 3..101, a short silence for
// the lessons without one.
TEST(DataKitSamples, EveryLessonFolderHasASampleTheDecoderReads) {
    DataKitCopy copy;
    vm::setStopHandler(vm::throwProgramStopped);
    for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson) {
        const std::string name = std::string(vm::lessonFolderNames[static_cast<std::size_t>(lesson)]) + "/SampleSound.ogg";
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        try {
            vm::decodeOggSound(name, size, frequency, format);
        } catch (const vm::ProgramStopped& stop) {
            ADD_FAILURE() << name << " stopped with " << stop.stopNumber;
            continue;
        }
        EXPECT_EQ(frequency, 44100) << name;
        const double seconds = size / 2.0 / 44100;
        if (lesson >= 3 && lesson <= 101)
            EXPECT_GT(seconds, 5.0) << name;
        else
            EXPECT_GT(seconds, 0.1) << name;
    }
    // The lessons' own sounds: the answer chime of the recognition exercises
    // (which also opens lesson 1's feedback pages, and so rings out within
    // the shortest of their waits) and the waiting tune of the narrated lessons.
    for (const char* name : {"Sounds/TuvkoDingDong.ogg", "Sounds/HeIsAJollyGoodFellow.ogg"}) {
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        EXPECT_NO_THROW(vm::decodeOggSound(name, size, frequency, format)) << name;
        EXPECT_GT(size, 44100) << name;
    }
    vm::setStopHandler(nullptr);
}

TEST(DataKitMelodies, TheNamesReadBackAndEveryMelodyConvertsToTheTextShippedBesideIt) {
    DataKitCopy copy;
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        vm::interval_recognition::readMelodyNames();
    } catch (const vm::ProgramStopped& stop) {
        FAIL() << "reading the melody names stopped with " << stop.stopNumber;
    }
    const std::vector<vm::datakit::IntervalMelody> melodies = vm::datakit::intervalMelodies();
    for (const vm::datakit::IntervalMelody& melody : melodies) {
        SCOPED_TRACE(melody.song.title);
        const vm::MelodyNameRecord& record =
            vm::interval_recognition::intervalMelodyNames[static_cast<std::size_t>(melody.halfSteps)];
        const std::string& title = melody.ascending ? record.ascendingSongName : record.descendingSongName;
        const int number = melody.ascending ? record.ascendingSongNumber : record.descendingSongNumber;
        const int startNote = melody.ascending ? record.ascendingStartNote : record.descendingStartNote;
        EXPECT_EQ(title, melody.song.title);
        EXPECT_EQ(number, melody.song.pickupSixteenths);
        EXPECT_EQ(startNote, melody.song.melody[0].key - 33);
        // The interval's sing training starts on the first note and stays on the keyboard.
        const int secondNote = startNote + (melody.ascending ? melody.halfSteps : -melody.halfSteps);
        EXPECT_TRUE(secondNote >= 3 && secondNote <= 51) << secondNote;

        // The exercise's first request converts the MIDI file as here: the
        // same text as the one shipped, and a song that opens with the interval.
        const std::string base = vm::dataFolder + vm::datakit::melodyBaseName(melody);
        const auto shipped = vm::readWholeFile(base + "ABC-Notes.txt");
        ASSERT_TRUE(shipped.has_value());
        ASSERT_TRUE(vm::fileExists(base + ".wav"));
        try {
            const std::string name = vm::datakit::melodyBaseName(melody);
            vm::convertMidiToAbc(name + ".mid", name + "out.mid", name + "ABC-Notes.txt", number, -1);
            vm::storeSongHeader(
                vm::readAbcFile(name + "ABC-Notes.txt", vm::melodyStagingTables(), vm::songHeaderVariables()));
        } catch (const vm::ProgramStopped& stop) {
            FAIL() << "stopped with " << stop.stopNumber;
        }
        EXPECT_EQ(vm::readWholeFile(base + "ABC-Notes.txt"), shipped);
        ASSERT_GE(vm::loadedNoteCount, 2);
        EXPECT_EQ(vm::loadedMelody[0].noteNumber, startNote);
        EXPECT_EQ(vm::loadedMelody[1].noteNumber, secondNote);
        EXPECT_EQ(vm::tempo, melody.song.tempo);
        EXPECT_EQ(vm::songTitle, melody.song.title);
    }
    vm::setStopHandler(nullptr);
}

// The rendered melodies are loud enough to hear and not clipped: the exercise
// adds both channels and multiplies by 2.8.
TEST(DataKitMelodies, RenderedWavesAreNotClipped) {
    for (const vm::datakit::IntervalMelody& melody : vm::datakit::intervalMelodies()) {
        const auto bytes = vm::readWholeFile(testing_support::generatedDataFolder() + "/" +
                                             vm::datakit::melodyBaseName(melody) + ".wav");
        ASSERT_TRUE(bytes && bytes->size() > 44) << melody.song.title;
        std::size_t clipped = 0, count = (bytes->size() - 44) / 2;
        int peak = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const int v = static_cast<int16_t>((*bytes)[44 + 2 * k] | (*bytes)[45 + 2 * k] << 8);
            peak = std::max(peak, std::abs(v));
            if (v >= 32767 || v <= -32768) ++clipped;
        }
        EXPECT_GT(peak, 4000) << melody.song.title;
        EXPECT_LT(clipped, count / 10000 + 1) << melody.song.title;
    }
}

TEST_F(DataKitLessons, TheSharedKeyPicturesLoadThroughTheirLoaders) {
    REQUIRE_GL_WINDOW();
    DataKitCopy copy;
    try {
        for (int32_t step = 0; !vm::loadNoteButtonImages(step); ++step) ASSERT_LE(step, 110);
        for (int32_t step = 0; !vm::loadIntervalButtonImages(step); ++step) ASSERT_LE(step, 105);
    } catch (const vm::ProgramStopped& stop) {
        FAIL() << "stopped with " << stop.stopNumber;
    }
    for (GLuint t : vm::noteButtonTextures) EXPECT_TRUE(t != 0 && glIsTexture(t));
    for (GLuint t : vm::noteButtonLitTextures) EXPECT_TRUE(t != 0 && glIsTexture(t));
    for (GLuint t : vm::learningBoxTextures) EXPECT_TRUE(t != 0 && glIsTexture(t));
    for (GLuint t : vm::intervalButtonTextures) EXPECT_TRUE(t != 0 && glIsTexture(t));
    for (GLuint t : vm::intervalButtonLitTextures) EXPECT_TRUE(t != 0 && glIsTexture(t));
    vm::freeNoteButtonImages();
    vm::freeIntervalButtonImages();
    // The archives hold exactly what the loaders read.
    for (const char* name : {"Images36", "Images39"}) {
        vm::openTextureArchive(std::string("images.prod/") + name);
        const int pictures = std::string(name) == "Images36" ? 109 : 104;
        for (int k = 0; k < pictures; ++k) vm::readNextPicture(k == 108 ? 512 : 128, k == 108 ? 512 : 128);
        EXPECT_THROW(vm::readNextPicture(1, 1), vm::ProgramStopped) << name;
        vm::closeTextureArchive();
    }
}

}  // namespace

}  // namespace datakit_lessons_test
