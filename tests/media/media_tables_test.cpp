/*
 * Checks the loading steps that fill the program's sound and picture tables, and the two key
 * picture sets loaded on demand. Each test writes its own small data folder, runs the numbered
 * steps in order, then reads buffers or textures back from OpenAL or OpenGL and compares them with
 * the expected entries. Picture colours encode the archive position, so a texture alone tells
 * which picture reached it. Failures are seen through the stop handler, which throws a stop number
 * that stopOf turns into a value. The tables are globals, so tests that fill them delete the names
 * and zero the tables before ending.
 */
#include "media/media_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/paths.h"
#include "core/stop.h"
#include "media/decode_ahead.h"
#include "media/held_samples.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "media/texture_archive.h"
#include "support/al_device.h"
#include "support/archive_builder.h"
#include "support/gl_window.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace media_tables_test {

namespace {

// Every sound-table entry's file, as the table of sample files names it.
const std::string kSoundNames[vm::kSoundTableSize] = {
    "", "Sounds/fluteC2.ogg", "Sounds/fluteCis2.ogg", "Sounds/fluteD2.ogg", "Sounds/fluteDis2.ogg",
    "Sounds/fluteE2.ogg", "Sounds/fluteF2.ogg", "Sounds/fluteFis2.ogg", "Sounds/fluteG2.ogg",
    "Sounds/fluteGis2.ogg", "Sounds/fluteA2.ogg", "Sounds/fluteAis2.ogg", "Sounds/fluteB2.ogg",
    "Sounds/fluteC3.ogg", "Sounds/fluteCis3.ogg", "Sounds/fluteD3.ogg", "Sounds/fluteDis3.ogg",
    "Sounds/fluteE3.ogg", "Sounds/fluteF3.ogg", "Sounds/fluteFis3.ogg", "Sounds/fluteG3.ogg",
    "Sounds/fluteGis3.ogg", "Sounds/fluteA3.ogg", "Sounds/fluteAis3.ogg", "Sounds/fluteB3.ogg",
    "Sounds/fluteC4.ogg", "Sounds/fluteCis4.ogg", "Sounds/fluteD4.ogg", "Sounds/fluteDis4.ogg",
    "Sounds/fluteE4.ogg", "Sounds/fluteF4.ogg", "Sounds/fluteFis4.ogg", "Sounds/fluteG4.ogg",
    "Sounds/fluteGis4.ogg", "Sounds/fluteA4.ogg", "Sounds/fluteAis4.ogg", "Sounds/fluteB4.ogg",
    "Sounds/fluteC5.ogg", "Sounds/fluteCis5.ogg", "Sounds/fluteD5.ogg", "Sounds/fluteDis5.ogg",
    "Sounds/fluteE5.ogg", "Sounds/fluteF5.ogg", "Sounds/fluteFis5.ogg", "Sounds/fluteG5.ogg",
    "Sounds/fluteGis5.ogg", "Sounds/fluteA5.ogg", "Sounds/fluteAis5.ogg", "Sounds/fluteB5.ogg",
    "Sounds/fluteC6.ogg", "Sounds/fluteCis6.ogg", "Sounds/fluteD6.ogg", "Sounds/fluteDis6.ogg",
    "Sounds/fluteE6.ogg", "Sounds/fluteF6.ogg", "Sounds/fluteFis6.ogg", "Sounds/fluteG6.ogg",
    "Sounds/fluteGis6.ogg", "Sounds/fluteA6.ogg", "Sounds/fluteAis6.ogg", "Sounds/fluteB6.ogg",
    "Sounds/fluteC7.ogg", "Sounds/maleC2.ogg", "Sounds/maleCis2.ogg", "Sounds/maleD2.ogg", "Sounds/maleDis2.ogg",
    "Sounds/maleE2.ogg", "Sounds/maleF2.ogg", "Sounds/maleFis2.ogg", "Sounds/maleG2.ogg", "Sounds/maleGis2.ogg",
    "Sounds/maleA2.ogg", "Sounds/maleAis2.ogg", "Sounds/maleB2.ogg", "Sounds/maleC3.ogg", "Sounds/maleCis3.ogg",
    "Sounds/maleD3.ogg", "Sounds/maleDis3.ogg", "Sounds/maleE3.ogg", "Sounds/maleF3.ogg", "Sounds/maleFis3.ogg",
    "Sounds/maleG3.ogg", "Sounds/maleGis3.ogg", "Sounds/maleA3.ogg", "Sounds/maleAis3.ogg", "Sounds/maleB3.ogg",
    "Sounds/maleC4.ogg", "Sounds/maleCis4.ogg", "Sounds/maleD4.ogg", "Sounds/maleDis4.ogg", "Sounds/maleE4.ogg",
    "Sounds/maleF4.ogg", "Sounds/maleFis4.ogg", "Sounds/maleG4.ogg", "Sounds/maleGis4.ogg", "Sounds/maleA4.ogg",
    "Sounds/maleAis4.ogg", "Sounds/maleB4.ogg", "Sounds/maleC5.ogg", "Sounds/maleCis5.ogg", "Sounds/maleD5.ogg",
    "Sounds/maleDis5.ogg", "Sounds/maleE5.ogg", "Sounds/maleF5.ogg", "Sounds/maleFis5.ogg", "Sounds/maleG5.ogg",
    "Sounds/maleGis5.ogg", "Sounds/maleA5.ogg", "Sounds/maleAis5.ogg", "Sounds/maleB5.ogg", "Sounds/maleC6.ogg",
    "Sounds/sinusC2.ogg", "Sounds/sinusCis2.ogg", "Sounds/sinusD2.ogg", "Sounds/sinusDis2.ogg",
    "Sounds/sinusE2.ogg", "Sounds/sinusF2.ogg", "Sounds/sinusFis2.ogg", "Sounds/sinusG2.ogg",
    "Sounds/sinusGis2.ogg", "Sounds/sinusA2.ogg", "Sounds/sinusAis2.ogg", "Sounds/sinusB2.ogg",
    "Sounds/sinusC3.ogg", "Sounds/sinusCis3.ogg", "Sounds/sinusD3.ogg", "Sounds/sinusDis3.ogg",
    "Sounds/sinusE3.ogg", "Sounds/sinusF3.ogg", "Sounds/sinusFis3.ogg", "Sounds/sinusG3.ogg",
    "Sounds/sinusGis3.ogg", "Sounds/sinusA3.ogg", "Sounds/sinusAis3.ogg", "Sounds/sinusB3.ogg",
    "Sounds/sinusC4.ogg", "Sounds/sinusCis4.ogg", "Sounds/sinusD4.ogg", "Sounds/sinusDis4.ogg",
    "Sounds/sinusE4.ogg", "Sounds/sinusF4.ogg", "Sounds/sinusFis4.ogg", "Sounds/sinusG4.ogg",
    "Sounds/sinusGis4.ogg", "Sounds/sinusA4.ogg", "Sounds/sinusAis4.ogg", "Sounds/sinusB4.ogg",
    "Sounds/sinusC5.ogg", "Sounds/sinusCis5.ogg", "Sounds/sinusD5.ogg", "Sounds/sinusDis5.ogg",
    "Sounds/sinusE5.ogg", "Sounds/sinusF5.ogg", "Sounds/sinusFis5.ogg", "Sounds/sinusG5.ogg",
    "Sounds/sinusGis5.ogg", "Sounds/sinusA5.ogg", "Sounds/sinusAis5.ogg", "Sounds/sinusB5.ogg",
    "Sounds/sinusC6.ogg", "Sounds/ChordC.ogg", "Sounds/ChordCm.ogg", "Sounds/ChordC7.ogg", "Sounds/ChordCX.ogg",
    "Sounds/ChordCm7.ogg", "Sounds/ChordCis.ogg", "Sounds/ChordCism.ogg", "Sounds/ChordCis7.ogg",
    "Sounds/ChordCisX.ogg", "Sounds/ChordCism7.ogg", "Sounds/ChordD.ogg", "Sounds/ChordDm.ogg",
    "Sounds/ChordD7.ogg", "Sounds/ChordDX.ogg", "Sounds/ChordDm7.ogg", "Sounds/ChordDis.ogg",
    "Sounds/ChordDism.ogg", "Sounds/ChordDis7.ogg", "Sounds/ChordDisX.ogg", "Sounds/ChordDism7.ogg",
    "Sounds/ChordE.ogg", "Sounds/ChordEm.ogg", "Sounds/ChordE7.ogg", "Sounds/ChordEX.ogg", "Sounds/ChordEm7.ogg",
    "Sounds/ChordF.ogg", "Sounds/ChordFm.ogg", "Sounds/ChordF7.ogg", "Sounds/ChordFX.ogg", "Sounds/ChordFm7.ogg",
    "Sounds/ChordFis.ogg", "Sounds/ChordFism.ogg", "Sounds/ChordFis7.ogg", "Sounds/ChordFisX.ogg",
    "Sounds/ChordFism7.ogg", "Sounds/ChordG.ogg", "Sounds/ChordGm.ogg", "Sounds/ChordG7.ogg", "Sounds/ChordGX.ogg",
    "Sounds/ChordGm7.ogg", "Sounds/ChordGis.ogg", "Sounds/ChordGism.ogg", "Sounds/ChordGis7.ogg",
    "Sounds/ChordGisX.ogg", "Sounds/ChordGism7.ogg", "Sounds/ChordA.ogg", "Sounds/ChordAm.ogg",
    "Sounds/ChordA7.ogg", "Sounds/ChordAX.ogg", "Sounds/ChordAm7.ogg", "Sounds/ChordAis.ogg",
    "Sounds/ChordAism.ogg", "Sounds/ChordAis7.ogg", "Sounds/ChordAisX.ogg", "Sounds/ChordAism7.ogg",
    "Sounds/ChordB.ogg", "Sounds/ChordBm.ogg", "Sounds/ChordB7.ogg", "Sounds/ChordBX.ogg", "Sounds/ChordBm7.ogg",
    "Sounds/CountNumClick.wav", "Sounds/CountEeClick.wav", "Sounds/CountAndClick.wav", "Sounds/CountAaClick.wav",
    "Sounds/CountTripClick.wav", "Sounds/CountLetClick.wav", "Sounds/CountNumClick1.wav",
    "Sounds/CountNumClick2.wav", "Sounds/CountNumClick3.wav", "Sounds/CountNumClick4.wav",
    "Sounds/CountNumClick5.wav", "Sounds/CountNumClick6.wav", "Sounds/CountNumClick7.wav",
    "Sounds/CountNumClick8.wav", "Sounds/CountNumClick9.wav", "Sounds/CountNumClick10.wav",
    "Sounds/CountNumClick11.wav", "Sounds/CountNumClick12.wav", "Sounds/CountNumClick13.wav",
    "Sounds/CountNumClick14.wav", "Sounds/CountNumClick15.wav", "Sounds/CountNumClick16.wav",
    "Sounds/CountNumClickCount.wav", "Sounds/CountNumClickEe.wav", "Sounds/CountNumClickAnd.wav",
    "Sounds/CountNumClickAa.wav", "Sounds/CountNumClickTrip.wav", "Sounds/CountNumClickLet.wav",
    "Sounds/TuvkoFeedbackHmmm.ogg", "Sounds/TuvkoFeedbackOkay.ogg", "Sounds/TuvkoFeedbackGood.ogg",
    "Sounds/TuvkoFeedbackVeryGood.ogg", "Sounds/TuvkoFeedbackExcellent.ogg", "Sounds/TuvkoFeedbackFantastic.ogg",
    "Sounds/SummerWine.wav", "Sounds/CountAaClick.wav", "Sounds/CountAaClick.wav", "Sounds/TuvkoSoLetUs.wav",
    "Sounds/maleDes2.ogg", "Sounds/maleEs2.ogg", "Sounds/maleGes2.ogg", "Sounds/maleAs2.ogg",
    "Sounds/maleBes2.ogg", "Sounds/maleDes3.ogg", "Sounds/maleEs3.ogg", "Sounds/maleGes3.ogg",
    "Sounds/maleAs3.ogg", "Sounds/maleBes3.ogg", "Sounds/maleDes4.ogg", "Sounds/maleEs4.ogg",
    "Sounds/maleGes4.ogg", "Sounds/maleAs4.ogg", "Sounds/maleBes4.ogg", "Sounds/maleDes5.ogg",
    "Sounds/maleEs5.ogg", "Sounds/maleGes5.ogg", "Sounds/maleAs5.ogg", "Sounds/maleBes5.ogg",
    "Sounds/SinusDown.ogg", "Sounds/emptySoundWav.wav",
};

// Runs the call and gives the number it stopped with, or 0 when it returned normally. It needs the
// throwing stop handler that SetUp installs; an exception of another type passes through and fails
// the test.
int32_t stopOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vm::ProgramStopped& stopped) {
        return stopped.stopNumber;
    }
    return 0;
}

// Holds what each test here shares: stops that throw instead of ending the program, and a fresh
// data folder. GoogleTest builds a new fixture object per test, so files written by one test are
// not seen by the next.
class MediaTables : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override {
        // A loading that stopped leaves sounds decoding on other threads.
        vm::endDecodingAhead();
        // A test that leaves early, for instance on a failed ASSERT between two picture steps, can
        // do so with its archive still open. Closing it here keeps the next test from reading on
        // in it.
        vm::closeTextureArchive();
        vm::setStopHandler(nullptr);
    }
    // The loaders find what is written under this folder although they are given relative names
    // such as "Sounds/fluteC2.ogg".
    testing_support::TempDataFolder data;
};

// ---- Sound table --------------------------------------------------------------

TEST_F(MediaTables, EverySoundEntryNamesItsFile) {
    // Entry 0 is included and has an empty name. The names listed above fill entries 0 to 279, so
    // -1 and 280 are the nearest indices outside on either side, and both must give an empty name
    // instead of reading past the table.
    for (int32_t i = 0; i < vm::kSoundTableSize; ++i) EXPECT_EQ(vm::soundFileName(i), kSoundNames[i]) << "entry " << i;
    EXPECT_EQ(vm::soundFileName(-1), "");
    EXPECT_EQ(vm::soundFileName(280), "");

    // Step 321 alone fills the path table. No sample file exists and no audio device is asked for
    // here, so the step must manage without either.
    vm::loadSampleTables(321);
    EXPECT_EQ(vm::soundPaths[0], "");
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        EXPECT_EQ(vm::soundPaths[static_cast<std::size_t>(i)], kSoundNames[i]) << "entry " << i;
    }
    // Two entries may name the same file: both of these are "Sounds/CountAaClick.wav", which entry
    // 223 names as well.
    EXPECT_EQ(vm::soundPaths[255], vm::soundPaths[256]);
}

// Each loader is tried one step below its first and one above its last. The valid ranges are
// therefore 320 to 357 for the samples, then 4 to 85, 87 to 185, 187 to 302 and 304 to 319 for the
// pictures. Steps 86, 186 and 303 lie between two loaders and are refused by both neighbours, each
// with its own number, so the number tells which loader was called wrongly.
TEST_F(MediaTables, StepsOutsideTheirLoadersRangeStop) {
    const std::tuple<void (*)(int32_t), int32_t, int32_t> cases[] = {
        {vm::loadSampleTables, 319, 5538},     {vm::loadSampleTables, 358, 5538},
        {vm::loadImageSet6, 3, 5539},          {vm::loadImageSet6, 86, 5539},
        {vm::loadImageSet6Textures, 86, 5540}, {vm::loadImageSet6Textures, 186, 5540},
        {vm::loadImageSet7, 186, 5541},        {vm::loadImageSet7, 303, 5541},
        {vm::loadImageSet9, 303, 5542},        {vm::loadImageSet9, 320, 5542},
    };
    for (auto [loader, step, stopNumber] : cases) EXPECT_EQ(stopOf([&] { loader(step); }), stopNumber) << step;
}

// A data folder with every sample file: one short Ogg copied under every Ogg
// name and one short WAV under every WAV name. The folder and some files are
// spelt in another case, as on the file system the data was made on.
constexpr int32_t kOggFrames = 2205;
// Differs from the Ogg length so that a buffer's size shows which kind of file filled it: in
// 16-bit mono, 441 frames are 882 bytes and 2205 frames are 4410.
constexpr int32_t kWavFrames = 441;

// Writes a file for every named entry, replacing what is already there. A test that damaged or
// removed files can call it again to get a whole folder back.
void writeSampleFiles(const testing_support::TempDataFolder& data) {
    std::filesystem::create_directories(data.path("sounds"));
    std::vector<uint8_t> ogg = testing_support::encodeOgg(testing_support::sineFrames(kOggFrames, 1, 44100), 1, 44100);
    std::vector<uint8_t> wav = testing_support::makeWav(kWavFrames, 1, 16, 44100);
    // Starts at 1 because entry 0 has an empty name, and substr past the end of it would throw.
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        std::string name = kSoundNames[i].substr(std::string("Sounds/").size());
        // Every seventh name is written in lower case, so entry 7 lies on disk as "flutefis2.ogg"
        // while the table says "fluteFis2.ogg". On a file system that tells case apart, the
        // loading succeeds only if names are matched without regard to case.
        if (i % 7 == 0) {
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        bool isOgg = name.ends_with(".ogg");
        testing_support::writeBytes(data.path("sounds/" + name), isOgg ? ogg : wav);
    }
}

// Gives the buffer's size in bytes. The start value of -1 stays when the query fails, so a bad
// buffer name is not mistaken for an empty buffer, which gives 0.
ALint bufferSize(ALuint buffer) {
    ALint size = -1;
    alGetBufferi(buffer, AL_SIZE, &size);
    return size;
}

// Undoes the sample steps. Sources go first, because OpenAL refuses to delete a buffer that is
// still attached to a source. The last alGetError takes any error left over, so that it is not
// reported against a later test's call.
void deleteSoundTables() {
    alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
    alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
    alDeleteBuffers(4, vm::voiceToneBuffers.data());
    alGetError();
    // The names are gone: the next test must not take them for live ones.
    vm::soundSources = {};
    vm::soundTable = {};
    vm::voiceToneBuffers = {};
    // Which entries are kept is recorded apart from the two tables, so zeroing them is not enough
    // to make sampleKept start afresh.
    vm::forgetKeptSamples();
}

// The WAV sounds go into their buffers at once; the Ogg sounds are kept as
// their files' bytes until a screen that plays them holds them.
TEST_F(MediaTables, SampleStepsFillTheWavBuffersAndKeepTheOggSoundsForTheScreensThatPlayThem) {
    REQUIRE_AL_DEVICE();
    writeSampleFiles(data);
    // The whole range in ascending order: 320 creates the buffers and sources that the later steps
    // fill, and 321 sets the paths.
    for (int32_t step = 320; step <= 357; ++step) vm::loadSampleTables(step);

    // The order matters: asking for none first shows that the steps themselves left the Ogg
    // buffers empty, and asking for plays then fills them. The WAV buffers must be the same both
    // times.
    for (vm::SampleUse use : {vm::SampleUse::none, vm::SampleUse::plays}) {
        vm::holdSamplesFor(use);
        for (int32_t i = 0; i < vm::kSoundTableSize; ++i) {
            ALuint buffer = vm::soundTable[static_cast<std::size_t>(i)];
            ASSERT_TRUE(alIsBuffer(buffer)) << i;
            // Entry 0 has no file. Entries 254 to 257 do have names, and writeSampleFiles wrote
            // their files, yet the steps leave their buffers empty and keep nothing for them.
            bool empty = i == 0 || (i >= 254 && i <= 257);
            bool wav = kSoundNames[i].ends_with(".wav");
            EXPECT_EQ(vm::sampleKept(i), !empty && !wav) << "entry " << i;
            // Frames times two bytes for 16-bit mono. A WAV entry expects 882 under either use; an
            // Ogg entry expects 4410 when the screen plays and 0 when it does not.
            const ALint held = use == vm::SampleUse::plays || wav ? (wav ? kWavFrames : kOggFrames) * 2 : 0;
            EXPECT_EQ(bufferSize(buffer), empty ? 0 : held) << "entry " << i;
        }
    }
    // A new OpenAL source has gain 1, so 0.75 shows that the steps set the volume of each source
    // and did not just create it.
    for (ALuint source : vm::soundSources) {
        ASSERT_TRUE(alIsSource(source));
        float gain = 0;
        alGetSourcef(source, AL_GAIN, &gain);
        EXPECT_FLOAT_EQ(gain, 0.75f);
    }
    for (ALuint buffer : vm::voiceToneBuffers) EXPECT_TRUE(alIsBuffer(buffer));
    deleteSoundTables();
}

// Removes one Ogg file and one WAV file and checks that each stops the step that loads it, with
// the number of its own kind of loader: 4004 for the Ogg and 4001 for the WAV.
TEST_F(MediaTables, AMissingSampleEndsTheLoadingInItsLoader) {
    REQUIRE_AL_DEVICE();
    writeSampleFiles(data);
    vm::loadSampleTables(320);
    vm::loadSampleTables(321);
    // Entries 2 and 225. Neither index is a multiple of seven, so both files were written in the
    // table's spelling and can be removed under it.
    std::filesystem::remove(data.path("sounds/fluteCis2.ogg"));
    std::filesystem::remove(data.path("sounds/CountLetClick.wav"));
    EXPECT_EQ(stopOf([] { vm::loadSampleTables(322); }), 4004);
    EXPECT_EQ(stopOf([] { vm::loadSampleTables(353); }), 4001);
    // A stop in one step does not spoil the others: 354 succeeds right after 353 stopped, and
    // although 323 to 352 were never run.
    EXPECT_EQ(stopOf([] { vm::loadSampleTables(354); }), 0);
    deleteSoundTables();
}

// The sounds are decoded on worker threads, but a fault still stops the
// loading at the step of the first damaged entry, with the number and the
// file that decoding it on the main thread gives.
TEST_F(MediaTables, ADamagedSampleStopsItsStepAsTheMainThreadsDecodingDoes) {
    REQUIRE_AL_DEVICE();
    enum class Damage { missing, notOgg, brokenPage };
    struct Case {
        int32_t entry;
        Damage damage;
        int32_t step;  // the step that decodes the entry
        int32_t stopNumber;
    };
    // The entries lie far apart, from the second sound to nearly the last, and cover each kind of
    // damage: 4004 for a missing file, 4005 for one that is no Ogg, 4006 for a page that fails its
    // checksum.
    const Case cases[] = {
        {2, Damage::missing, 322, 4004},
        {100, Damage::notOgg, 336, 4005},
        {200, Damage::brokenPage, 350, 4006},
        {276, Damage::brokenPage, 355, 4006},
    };
    // Three seconds of noise: pages enough that one in the middle can break.
    std::vector<uint8_t> longOgg = testing_support::encodeOgg(testing_support::noiseFrames(44100 * 3, 1), 1, 44100);
    // Every Ogg page begins with these four bytes. Searching from the middle of the file gives a
    // page well after the Vorbis headers, so the file still opens and the fault shows only while
    // decoding.
    const uint8_t capture[] = {'O', 'g', 'g', 'S'};
    auto page = std::search(longOgg.begin() + static_cast<std::ptrdiff_t>(longOgg.size() / 2), longOgg.end(),
                            std::begin(capture), std::end(capture));
    // Makes sure a page was found with at least 100 bytes to go, so the byte changed below lies
    // inside the file.
    ASSERT_LT(page + 100, longOgg.end());
    // The damage goes into a copy, because the whole file is still needed as the slow one. The
    // iterator belongs to longOgg, so its distance from the start is used to find the same place
    // in the copy. An Ogg checksum covers header and body alike, so one flipped byte is enough.
    std::vector<uint8_t> broken = longOgg;
    broken[static_cast<std::size_t>(page - longOgg.begin()) + 40] ^= 0xFF;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Brings back the short, whole files in place of those that the case before damaged,
        // removed or made long.
        writeSampleFiles(data);
        vm::loadSampleTables(320);
        vm::loadSampleTables(321);
        // Gives the path as it is spelt on disk, with the folder in lower case, so that the writes
        // below replace the existing file and the comparison with the file in use is exact. It is
        // taken before the file may be removed, while there is still a file to match.
        const std::string path = vm::resolvePath(kSoundNames[c.entry]);
        // Many entries before it and after it decode longer than the damaged one.
        for (int32_t i = 1; i < vm::kSoundTableSize; i += 3)
            if (i != c.entry && kSoundNames[i].ends_with(".ogg"))
                testing_support::writeBytes(vm::resolvePath(kSoundNames[i]), longOgg);
        // The damage comes after the long files are written, so none of them can cover it up.
        if (c.damage == Damage::missing) std::filesystem::remove(path);
        if (c.damage == Damage::notOgg) testing_support::writeBytes(path, std::vector<uint8_t>(4000, 'x'));
        if (c.damage == Damage::brokenPage) testing_support::writeBytes(path, broken);

        int32_t stoppedAt = 0, stopNumber = 0;
        // Ends at the first step that stops. If none does, stoppedAt stays 0 and the comparison
        // with the expected step fails.
        for (int32_t step = 322; step <= 357 && stoppedAt == 0; ++step) {
            stopNumber = stopOf([&] { vm::loadSampleTables(step); });
            if (stopNumber != 0) stoppedAt = step;
        }
        // Copied now, because the name is cleared further down before the second decoding.
        const std::string fileNamed = vm::dataFileInUse();
        EXPECT_EQ(stoppedAt, c.step);
        EXPECT_EQ(stopNumber, c.stopNumber);
        EXPECT_EQ(vm::dataFileInUseFullPath(), path);
        // The fault is met in table order: the entry just before, an Ogg sound in all four cases,
        // has been kept already, while the damaged one has not.
        EXPECT_TRUE(vm::sampleKept(c.entry - 1));
        EXPECT_FALSE(vm::sampleKept(c.entry));
        // Ends the work on other threads before the buffers are deleted and the next case rewrites
        // the files. It also leaves the decoding below to this thread alone.
        vm::endDecodingAhead();

        // The same file decoded on this thread alone.
        vm::noteDataFileInUse("", "");
        // Entry 0 has no sound of its own, so its buffer is free to take this one.
        EXPECT_EQ(stopOf([&] { vm::loadOggSound(kSoundNames[c.entry], vm::soundTable[0]); }), stopNumber);
        // The name was emptied before the call, so it matches only if this decoding noted the file
        // itself.
        EXPECT_EQ(vm::dataFileInUse(), fileNamed);
        deleteSoundTables();
    }
}

// ---- Picture sets ---------------------------------------------------------------

// Pictures of one colour each; the colour tells the picture's place in its archive.
std::vector<uint8_t> pictureColour(int32_t archiveIndex) {
    // Red holds the low byte of the index and green the rest, counted from 0x40: picture 300 is
    // red 44, green 0x41. The fixed blue 0x77 marks a picture made here, and archiveIndexOf
    // reverses the sum.
    return {static_cast<uint8_t>(archiveIndex), static_cast<uint8_t>(0x40 + archiveIndex / 256), 0x77, 0xFF};
}

// A run of pictures of one size that follow each other in an archive.
struct PictureSize {
    int32_t count, width, height;
};

// Writes the runs one after another, with the index counting on across them: {163, 190, 210}
// followed by {12, 190, 211} gives pictures 0 to 162 and then 163 to 174.
void writeArchive(const std::string& path, std::initializer_list<PictureSize> sizes) {
    std::vector<vm::ArchivePicture> pictures;
    int32_t index = 0;
    for (const PictureSize& size : sizes) {
        for (int32_t i = 0; i < size.count; ++i, ++index) {
            std::vector<uint8_t> rgba;
            std::vector<uint8_t> colour = pictureColour(index);
            for (int32_t p = 0; p < size.width * size.height; ++p) rgba.insert(rgba.end(), colour.begin(), colour.end());
            pictures.push_back({size.width, size.height, std::move(rgba)});
        }
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on, and fails at the
    // loading that needs the archive.
    ASSERT_TRUE(vm::writeTextureArchive(path, pictures));
}

// The archive index a texture shows, or -1 for no texture.
int32_t archiveIndexOf(GLuint texture) {
    // Tells an entry without a texture (-1) from a texture whose colour was not made by
    // pictureColour (-2). The first pixel is enough, since each picture has one colour. The
    // texture stays bound afterwards.
    if (texture == 0 || !glIsTexture(texture)) return -1;
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows are packed without padding, which is what the size of the pixel vector counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (pixels[2] != 0x77) return -2;
    return pixels[0] + 256 * (pixels[1] - 0x40);
}

// Archive index per table entry: runs of entries in archive order.
template <std::size_t N>
std::array<int32_t, N> archiveOrder(std::initializer_list<std::pair<int32_t, int32_t>> entryRuns) {
    // Entries in no run keep -1, meaning no texture is expected there. Both ends of a run count,
    // and the index goes on from run to run: with {0, 80}, {82, 162}, {179, 179}, entry 81 stays
    // -1, entry 82 gets picture 81 and entry 179 gets picture 162.
    std::array<int32_t, N> expected;
    expected.fill(-1);
    int32_t index = 0;
    for (auto [first, last] : entryRuns) {
        for (int32_t entry = first; entry <= last; ++entry) expected[static_cast<std::size_t>(entry)] = index++;
    }
    return expected;
}

// Compares every entry, the ones expected to be empty too, so a picture put where none belongs
// fails as well as a missing one.
template <std::size_t N>
void expectArchiveOrder(const std::array<GLuint, N>& textures, const std::array<int32_t, N>& expected,
                        const char* set) {
    for (std::size_t entry = 0; entry < N; ++entry) {
        EXPECT_EQ(archiveIndexOf(textures[entry]), expected[entry]) << set << " entry " << entry;
    }
}

// Loads three picture sets from archives whose pictures lie in another order than the table
// entries, and checks where each one landed.
TEST_F(MediaTables, PictureStepsPutEveryPictureIntoItsEntry) {
    REQUIRE_GL_WINDOW();
    std::filesystem::create_directories(data.path("images.prod"));
    writeArchive(data.path("images.prod/Images6"), {{163, 190, 210}, {12, 190, 211}});
    // These twelve runs match the twelve entry runs expected for set 7 below, one for one. They
    // hold 114 pictures for 116 entries, so entries 65 and 66 stay without a texture.
    writeArchive(data.path("images.prod/Images7"), {{1, 86, 144},
                                                    {1, 70, 70},
                                                    {15, 95, 115},
                                                    {21, 60, 140},
                                                    {4, 50, 67},
                                                    {21, 50, 67},
                                                    {27, 50, 67},
                                                    {3, 50, 67},
                                                    {3, 73, 30},
                                                    {15, 20, 28},
                                                    {2, 50, 199},
                                                    {1, 50, 67}});
    writeArchive(data.path("images.prod/Images9"), {{14, 119, 82}});

    // The loading screen's order: no image step at 86, 186 and 303.
    for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
    // Set 6 is shared by two loaders, and this one carries on in the table that the steps up to 85
    // began to fill.
    for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
    for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
    for (int32_t step = 304; step <= 319; ++step) vm::loadImageSet9(step);

    // The last part of the archive does not follow table order: picture 162 goes to entry 179, and
    // only then do pictures 163 to 174 fill the entries of the same numbers. Entries 81 and 175 to
    // 178 stay empty.
    expectArchiveOrder(vm::imageSet6Textures, archiveOrder<180>({{0, 80}, {82, 162}, {179, 179}, {163, 174}}), "set 6");
    expectArchiveOrder(vm::imageSet7Textures,
                       archiveOrder<116>({{0, 0}, {1, 1}, {2, 16}, {17, 37}, {61, 64}, {67, 87}, {89, 115}, {38, 40},
                                          {41, 43}, {44, 58}, {59, 60}, {88, 88}}),
                       "set 7");
    expectArchiveOrder(vm::imageSet9Textures, archiveOrder<14>({{0, 13}}), "set 9");

    // Every archive was closed after its last step: reading on finds nothing open.
    EXPECT_EQ(stopOf([] { vm::readNextPicture(1, 1); }), 4269);
    glDeleteTextures(180, vm::imageSet6Textures.data());
    glDeleteTextures(116, vm::imageSet7Textures.data());
    glDeleteTextures(14, vm::imageSet9Textures.data());
    // The tables outlive the window, so the deleted names are cleared from them too.
    vm::imageSet6Textures.fill(0);
    vm::imageSet7Textures.fill(0);
    vm::imageSet9Textures.fill(0);
}

// ---- Shared note-key and interval-key sets ---------------------------------------

TEST_F(MediaTables, NoteKeySetLoadsStepByStepOnceAndFreesEverything) {
    REQUIRE_GL_WINDOW();
    std::filesystem::create_directories(data.path("images.prod"));
    std::string archive = data.path("images.prod/Images36");
    // 109 pictures: 49 faces, 49 lit faces and 11 for the learning box, the last of these being
    // the large one.
    writeArchive(archive, {{108, 128, 128}, {1, 512, 512}});

    EXPECT_FALSE(vm::loadNoteButtonImages(111));  // outside the steps: nothing opened
    // Steps 0 to 109 answer false, meaning not finished, and 110 answers true. That is 111 steps
    // for 109 pictures, so a caller must go by the answer and not by the picture count.
    for (int32_t step = 0; step <= 109; ++step) ASSERT_FALSE(vm::loadNoteButtonImages(step)) << step;
    EXPECT_TRUE(vm::loadNoteButtonImages(110));
    EXPECT_TRUE(vm::noteButtonImagesLoaded);
    expectArchiveOrder(vm::noteButtonTextures, archiveOrder<49>({{0, 48}}), "faces");
    std::array<int32_t, 49> lit;
    for (int32_t i = 0; i < 49; ++i) lit[static_cast<std::size_t>(i)] = 49 + i;
    expectArchiveOrder(vm::noteButtonLitTextures, lit, "lit faces");
    std::array<int32_t, 11> box;
    for (int32_t i = 0; i < 11; ++i) box[static_cast<std::size_t>(i)] = 98 + i;
    expectArchiveOrder(vm::learningBoxTextures, box, "learning box");

    // Loaded: every step answers true at once without touching the archive.
    std::filesystem::remove(archive);
    EXPECT_TRUE(vm::loadNoteButtonImages(0));
    EXPECT_TRUE(vm::loadNoteButtonImages(57));

    // Copied before the release, which sets the table entries to 0; without the old names there
    // would be no way to ask OpenGL whether the textures are really gone.
    std::vector<GLuint> names(vm::noteButtonTextures.begin(), vm::noteButtonTextures.end());
    names.insert(names.end(), vm::noteButtonLitTextures.begin(), vm::noteButtonLitTextures.end());
    names.insert(names.end(), vm::learningBoxTextures.begin(), vm::learningBoxTextures.end());
    vm::freeNoteButtonImages();
    EXPECT_FALSE(vm::noteButtonImagesLoaded);
    for (GLuint name : names) EXPECT_FALSE(glIsTexture(name)) << name;
    for (GLuint name : vm::noteButtonLitTextures) EXPECT_EQ(name, 0u);
    for (GLuint name : vm::learningBoxTextures) EXPECT_EQ(name, 0u);
    vm::freeNoteButtonImages();  // a second release does nothing

    // Released, the set loads again from its archive.
    writeArchive(archive, {{108, 128, 128}, {1, 512, 512}});
    // Loads as a caller would, until a step answers true. The check in the body ends the loop if
    // the set never finishes.
    for (int32_t step = 0; !vm::loadNoteButtonImages(step); ++step) ASSERT_LE(step, 110);
    // Entry 10 is the last picture in the archive, index 108, so finding it shows that the second
    // loading went through to the end.
    EXPECT_EQ(archiveIndexOf(vm::learningBoxTextures[10]), 108);
    vm::freeNoteButtonImages();
}

TEST_F(MediaTables, IntervalKeySetKeepsItsArchiveOrder) {
    REQUIRE_GL_WINDOW();
    std::filesystem::create_directories(data.path("images.prod"));
    // Two faces for each of 52 keys. As with the note keys there are two more steps than pictures:
    // 0 to 104 answer false and 105 finishes.
    writeArchive(data.path("images.prod/Images39"), {{104, 128, 128}});

    EXPECT_FALSE(vm::loadIntervalButtonImages(106));
    for (int32_t step = 0; step <= 104; ++step) ASSERT_FALSE(vm::loadIntervalButtonImages(step)) << step;
    EXPECT_TRUE(vm::loadIntervalButtonImages(105));
    EXPECT_TRUE(vm::intervalButtonImagesLoaded);
    // Plain faces of keys 0..48, their lit faces, then plain and lit faces of keys 49..51.
    std::array<int32_t, 52> plain, lit;
    // The archive holds the last three keys apart, after the lit faces of the first 49. Key 48 has
    // pictures 48 and 97, while key 49 has 98 and 101 and key 51 has 100 and 103.
    for (int32_t key = 0; key < 52; ++key) {
        plain[static_cast<std::size_t>(key)] = key < 49 ? key : 98 + (key - 49);
        lit[static_cast<std::size_t>(key)] = key < 49 ? 49 + key : 101 + (key - 49);
    }
    expectArchiveOrder(vm::intervalButtonTextures, plain, "plain keys");
    expectArchiveOrder(vm::intervalButtonLitTextures, lit, "lit keys");
    EXPECT_TRUE(vm::loadIntervalButtonImages(3));

    // Saved before the release clears the table. It is the last picture of the archive, so a
    // release that stopped at the first 49 keys would leave it alive.
    GLuint litName = vm::intervalButtonLitTextures[51];
    vm::freeIntervalButtonImages();
    EXPECT_FALSE(vm::intervalButtonImagesLoaded);
    EXPECT_FALSE(glIsTexture(litName));
    for (GLuint name : vm::intervalButtonTextures) EXPECT_EQ(name, 0u);
    for (GLuint name : vm::intervalButtonLitTextures) EXPECT_EQ(name, 0u);
}

}  // namespace

}  // namespace media_tables_test
