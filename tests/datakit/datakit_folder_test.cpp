// The generated default data folder: every file the loading screen reads is
// there, decodes, sounds at its note and holds its pictures at their sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "core/stop.h"
#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"
#include "datakit.h"
#include "narration.h"
#include "media/clip_decoder.h"
#include "media/decode_ahead.h"
#include "media/held_samples.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/texture_archive.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sounds.h"
#include "waveforms.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_folder_test {

namespace {

using testing_support::DataKitCopy;
using testing_support::generatedDataFolder;

// The program's own pitch analysis over the sustained middle part (1.5 s to
// 3 s) of a sample, window by window as the singing engines run it (hop 2048,
// the period carried from window to window). The frequencies of the windows
// that have a pitch.
std::vector<double> programPitches(const std::vector<int16_t>& pcm) {
    const std::size_t from = 44100 * 3 / 2, to = 44100 * 3;
    std::copy(pcm.begin() + static_cast<long>(from), pcm.begin() + static_cast<long>(to), vm::recordingBuffer.begin());
    std::vector<double> pitches;
    double period = 0;
    for (int32_t start = 0; start + 4096 <= static_cast<int32_t>(to - from); start += 2048) {
        const vm::PitchReading reading = vm::analyseWindow(start, period);
        if (reading.hasPitch()) pitches.push_back(reading.frequency);
    }
    return pitches;
}

bool isPcm16Mono44100Wav(const std::string& path, std::size_t* sampleCount) {
    auto bytes = vm::readWholeFile(path);
    if (!bytes || bytes->size() < 44) return false;
    const uint8_t* b = bytes->data();
    auto le16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    auto le32 = [&](std::size_t at) { return static_cast<uint32_t>(le16(at) | le16(at + 2) << 16); };
    if (std::string(b, b + 4) != "RIFF" || std::string(b + 8, b + 16) != "WAVEfmt ") return false;
    if (le16(20) != 1 || le16(22) != 1 || le32(24) != 44100 || le16(34) != 16) return false;
    if (std::string(b + 36, b + 40) != "data") return false;
    *sampleCount = le32(40) / 2;
    return le32(40) + 44 <= bytes->size();
}

TEST(DataKitFolder, HoldsEveryFileOfTheSoundTableAndTheTunesAndAnEmptyResourceFolder) {
    DataKitCopy copy;
    for (int index = 1; index <= 279; ++index) {
        std::string path = vm::resolvePath(vm::soundFileName(index));
        EXPECT_TRUE(vm::fileExists(path)) << index << " " << path;
    }
    for (const std::string& tune : vm::datakit::startupTunePaths())
        EXPECT_TRUE(vm::fileExists(vm::resolvePath(tune))) << tune;
    std::filesystem::path resources = copy.path("ResourceFiles");
    ASSERT_TRUE(std::filesystem::is_directory(resources));
    EXPECT_TRUE(std::filesystem::is_empty(resources));
}

class DataKitLoading : public ::testing::Test {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override {
        vm::closeTextureArchive();
        vm::setStopHandler(nullptr);
    }
};

// The loading screen checks its sounds on worker threads: each comes out of
// the check as the main thread's decoding does, and decoded again from its
// file's bytes when a screen plays it (as the sample worker does) it comes
// out byte for byte as the main thread's own decoding of the file gives it.
TEST_F(DataKitLoading, SoundsKeptOnWorkerThreadsDecodeAsTheMainThreadDecodesTheirFiles) {
    DataKitCopy copy;
    vm::startDecodingSampleTables();
    int compared = 0;
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        const std::string name = vm::soundFileName(i);
        if (!name.ends_with(".ogg") || (i >= 254 && i <= 257)) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(vm::decodingAheadHolds(i, name));
        vm::DecodedSound ahead = vm::takeDecodedSound(i, name);
        ASSERT_TRUE(ahead.decoded);
        EXPECT_EQ(ahead.fault, 0);
        EXPECT_EQ(ahead.fullPath, vm::resolvePath(name));
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        vm::decodeOggSound(name, size, frequency, format);
        EXPECT_TRUE(ahead.pcm.bytes().empty());
        EXPECT_EQ(ahead.frequency, frequency);
        EXPECT_EQ(ahead.format, format);
        std::vector<uint8_t> file;
        ASSERT_TRUE(vm::readWholeFile(vm::resolvePath(name), file));
        const vm::DecodedClip held = vm::decodeOggBytes(file, vm::ClipDecoder::kMaxClipBytes);
        EXPECT_EQ(held.fault, 0);
        EXPECT_EQ(held.frequency, frequency);
        EXPECT_EQ(held.format, format);
        ASSERT_EQ(held.pcm.size(), static_cast<std::size_t>(size));
        EXPECT_TRUE(std::equal(vm::soundDecodeBuffer, vm::soundDecodeBuffer + size, held.pcm.begin()));
        ++compared;
    }
    EXPECT_EQ(compared, 246);
    // Every sound taken: the run is over and holds nothing more.
    EXPECT_FALSE(vm::decodingAheadHolds(1, vm::soundFileName(1)));
}

ALint bufferSize(ALuint buffer) {
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    return size;
}

TEST_F(DataKitLoading, TheLoadingStepsLoadEverySampleAndTheRestOfTheTableAndTheTunesLoadToo) {
    REQUIRE_AL_DEVICE();
    DataKitCopy copy;
    for (int32_t step = 320; step <= 357; ++step) {
        try {
            vm::loadSampleTables(step);
        } catch (const vm::ProgramStopped& stop) {
            FAIL() << "loading step " << step << " stopped with " << stop.stopNumber;
        }
    }
    // The Ogg sounds wait, kept compressed, for a screen that plays them.
    vm::holdSamplesFor(vm::SampleUse::plays);
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        if (i >= 254 && i <= 257) continue;  // not loaded at start
        EXPECT_GT(bufferSize(vm::soundTable[static_cast<std::size_t>(i)]), 0) << vm::soundFileName(i);
    }
    // The entries loaded later, and the start-up tunes, through the same loaders.
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    for (int32_t i = 254; i <= 257; ++i) {
        EXPECT_NO_THROW(vm::loadWavSound(vm::soundPaths[static_cast<std::size_t>(i)], buffer)) << i;
        EXPECT_GT(bufferSize(buffer), 0) << vm::soundFileName(i);
    }
    for (const std::string& tune : vm::datakit::startupTunePaths()) {
        EXPECT_NO_THROW(vm::loadOggSound(tune, buffer)) << tune;
        ALint channels = 0, frequency = 0;
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_FREQUENCY, &frequency);
        EXPECT_EQ(channels, 1) << tune;
        EXPECT_EQ(frequency, 44100) << tune;
        EXPECT_GT(bufferSize(buffer), 10 * 44100 * 2) << tune;
    }
    alDeleteBuffers(1, &buffer);
    alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
    alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
    alDeleteBuffers(4, vm::voiceToneBuffers.data());
    alGetError();
    // The names are gone: the next test must not take them for live ones.
    vm::soundSources = {};
    vm::soundTable = {};
    vm::voiceToneBuffers = {};
    vm::forgetKeptSamples();
}

TEST(DataKitFolder, EveryWaveFileIsSixteenBitMonoAt44100Hz) {
    DataKitCopy copy;
    for (int index = 1; index <= 279; ++index) {
        std::string relative = vm::soundFileName(index);
        if (!relative.ends_with(".wav")) continue;
        std::size_t count = 0;
        EXPECT_TRUE(isPcm16Mono44100Wav(vm::resolvePath(relative), &count)) << relative;
        EXPECT_GT(count, 0u) << relative;
    }
}

// An independent autocorrelation for the flute notes above C6, beyond the
// range the program's analysis is built for (the sung notes C2..C6): the best
// lag within a semitone of the expected period, refined over many periods.
double correlation(const std::vector<int16_t>& x, std::size_t from, std::size_t to, std::size_t lag) {
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t n = from; n + lag < to; ++n) {
        xy += double(x[n]) * x[n + lag];
        xx += double(x[n]) * x[n];
        yy += double(x[n + lag]) * x[n + lag];
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

double peakLag(const std::vector<int16_t>& x, double low, double high) {
    const std::size_t from = 44100 * 3 / 2, to = 44100 * 3;
    std::size_t best = 0;
    double bestValue = -2;
    for (auto lag = static_cast<std::size_t>(std::floor(low)); lag <= static_cast<std::size_t>(std::ceil(high)); ++lag) {
        double r = correlation(x, from, to, lag);
        if (r > bestValue) {
            bestValue = r;
            best = lag;
        }
    }
    double a = correlation(x, from, to, best - 1), c = correlation(x, from, to, best + 1);
    double curve = a - 2 * bestValue + c;
    return static_cast<double>(best) + (curve < 0 ? 0.5 * (a - c) / curve : 0.0);
}

double autocorrelationHz(const std::vector<int16_t>& x, double expectedHz) {
    double period = 44100.0 / expectedHz;
    double lag = peakLag(x, period / 1.06, period * 1.06);
    int multiple = std::max(1, static_cast<int>(4096 / lag));
    return 44100.0 * multiple / peakLag(x, multiple * lag - 3, multiple * lag + 3);
}

TEST_F(DataKitLoading, PitchedSamplesSoundAtTheirEqualTemperedNoteWithin10Cents) {
    DataKitCopy copy;
    int measured = 0;
    for (int index = 1; index <= 279; ++index) {
        int key = vm::datakit::soundTableKey(index);
        if (key < 0) continue;
        const std::string name = vm::soundFileName(index);
        // Decoded by the program's own decoder, as the loading screen does.
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        vm::decodeOggSound(name, size, frequency, format);
        ASSERT_EQ(frequency, 44100);
        const int16_t* decoded = reinterpret_cast<const int16_t*>(vm::soundDecodeBuffer);
        std::vector<int16_t> pcm(decoded, decoded + size / 2);
        ASSERT_GE(pcm.size(), 44100u * 3) << name;
        const double expected = 440.0 * std::pow(2.0, (key - 69) / 12.0);
        ++measured;
        if (key > 84) {
            EXPECT_LT(std::fabs(1200 * std::log2(autocorrelationHz(pcm, expected) / expected)), 10.0) << name;
            continue;
        }
        // The program's analysis window by window: the note is the median of
        // the windows, and nearly every window hears it (the analysis may
        // slip by an octave now and then, as it does on any steady tone: a
        // slipped window still hears the note, an octave off).
        std::vector<double> cents;
        for (double f : programPitches(pcm)) {
            double c = 1200 * std::log2(f / expected);
            while (c > 600) c -= 1200;
            while (c < -600) c += 1200;
            cents.push_back(c);
        }
        const std::size_t windows = (44100 * 3 / 2 - 4096) / 2048 + 1;
        ASSERT_GE(cents.size(), windows * 9 / 10) << name << ": too few windows with a pitch";
        std::vector<double> sorted = cents;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_LT(std::fabs(sorted[sorted.size() / 2]), 10.0) << name;
        auto near = std::count_if(cents.begin(), cents.end(), [](double c) { return std::fabs(c) < 10.0; });
        EXPECT_GE(static_cast<std::size_t>(near), windows * 9 / 10) << name << ": windows off their note";
    }
    EXPECT_EQ(measured, 61 + 49 + 20 + 49);
}

// How far a sample strays from its note from its 50th millisecond on, by the
// program's own analysis: windows of 4096 samples every 512 samples (the
// period carried from window to window, as the singing engines carry it),
// their readings taken together per 100 ms by the median. What the worst
// stretch is, and how many stretches had a pitch.
struct TuningOfSample {
    double worstCents = 0;   // the stretch furthest from the note
    double worstAtSeconds = 0;
    int stretches = 0;       // 100 ms stretches with a pitch in most of their readings
    int stretchesWithoutPitch = 0;
};
TuningOfSample tuningFromFiftyMilliseconds(const std::vector<int16_t>& pcm, double expected, double untilSeconds) {
    TuningOfSample tuning;
    const std::size_t until = std::min(pcm.size(), static_cast<std::size_t>(untilSeconds * 44100));
    std::fill(vm::recordingBuffer.begin(), vm::recordingBuffer.begin() + static_cast<long>(until) + 4096, int16_t{0});
    std::copy(pcm.begin(), pcm.begin() + static_cast<long>(until), vm::recordingBuffer.begin());
    constexpr int32_t kFirst = 2205, kHop = 512, kStretch = 4410;
    double period = 0;
    for (int32_t stretch = kFirst; stretch + kStretch + 4096 <= static_cast<int32_t>(until); stretch += kStretch) {
        std::vector<double> cents;
        int readings = 0;
        for (int32_t start = stretch; start < stretch + kStretch; start += kHop) {
            ++readings;
            const vm::PitchReading reading = vm::analyseWindow(start, period);
            if (!reading.hasPitch()) continue;
            // A reading an octave off is the analysis slipping, as it may on
            // any steady tone; the note's tuning is what is left.
            double c = 1200 * std::log2(reading.frequency / expected);
            while (c > 600) c -= 1200;
            while (c < -600) c += 1200;
            cents.push_back(c);
        }
        if (cents.size() * 2 <= static_cast<std::size_t>(readings)) {
            ++tuning.stretchesWithoutPitch;
            continue;
        }
        std::sort(cents.begin(), cents.end());
        const double median = cents[cents.size() / 2];
        ++tuning.stretches;
        if (std::fabs(median) > std::fabs(tuning.worstCents)) {
            tuning.worstCents = median;
            tuning.worstAtSeconds = stretch / 44100.0;
        }
    }
    return tuning;
}

// Every pitched sample the program plays as a reference (the flute, the male
// voice, the sine) sounds at its note within 3 cents from its 50th
// millisecond on, its attack included: a card's flight plays only the first
// half second of a flute note, and a singer copies what he hears.
TEST_F(DataKitLoading, PitchedSamplesAreInTuneFromTheirFiftiethMillisecondOn) {
    DataKitCopy copy;
    double worst = 0;
    std::string worstName;
    int measured = 0;
    for (int index = 1; index <= 279; ++index) {
        const int key = vm::datakit::soundTableKey(index);
        if (key < 0) continue;
        const std::string name = vm::soundFileName(index);
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        vm::decodeOggSound(name, size, frequency, format);
        const int16_t* decoded = reinterpret_cast<const int16_t*>(vm::soundDecodeBuffer);
        const std::vector<int16_t> pcm(decoded, decoded + size / 2);
        const double expected = 440.0 * std::pow(2.0, (key - 69) / 12.0);
        if (key > 84) {
            // Above C6, where the program's analysis is not built for, the
            // flute by an autocorrelation near its period, stretch by stretch.
            vm::datakit::Samples samples(pcm.begin(), pcm.end());
            for (std::size_t at = 2205; at + 4410 <= 44100 * 4; at += 4410) {
                const double hz = vm::datakit::measureFrequency(samples, at, at + 4410, expected);
                ASSERT_GT(hz, 0) << name << " at " << at;
                EXPECT_LE(std::fabs(1200 * std::log2(hz / expected)), 3.0) << name << " at " << at / 44100.0 << " s";
            }
            continue;
        }
        const TuningOfSample tuning = tuningFromFiftyMilliseconds(pcm, expected, 4.0);
        ++measured;
        EXPECT_LE(std::fabs(tuning.worstCents), 3.0)
            << name << ": " << tuning.worstCents << " cents at " << tuning.worstAtSeconds << " s";
        // A sung syllable may start with a breath of a consonant; the rest has a pitch.
        EXPECT_LE(tuning.stretchesWithoutPitch, 2) << name;
        EXPECT_GE(tuning.stretches, 35) << name;
        if (std::fabs(tuning.worstCents) > std::fabs(worst)) {
            worst = tuning.worstCents;
            worstName = name;
        }
    }
    EXPECT_EQ(measured, 49 + 49 + 20 + 49);
    std::printf("the worst stretch of any sample: %s, %.2f cents\n", worstName.c_str(), worst);
}

// The loading screen's picture sets in archive order: (count, width, height).
struct PictureRun {
    int count, width, height;
};
const std::vector<std::pair<std::string, std::vector<PictureRun>>> kPictureSets = {
    {"Images8", {{38, 230, 100}}},
    {"Images6", {{81, 190, 210}, {81, 190, 210}, {1, 190, 210}, {12, 190, 211}}},
    {"Images7",
     {{1, 86, 144}, {1, 70, 70}, {15, 95, 115}, {21, 60, 140}, {4, 50, 67}, {21, 50, 67}, {27, 50, 67},
      {3, 50, 67}, {3, 73, 30}, {15, 20, 28}, {2, 50, 199}, {1, 50, 67}}},
    {"Images9", {{14, 119, 82}}},
};

TEST_F(DataKitLoading, EveryPictureReadsBackAtItsSizeAndTheArchiveHoldsNoMore) {
    DataKitCopy copy;
    for (const auto& [name, runs] : kPictureSets) {
        SCOPED_TRACE(name);
        vm::openTextureArchive("images.prod/" + name);
        int blank = 0, position = 0;
        for (const PictureRun& run : runs)
            for (int k = 0; k < run.count; ++k, ++position) {
                const uint8_t* rgba = nullptr;
                try {
                    rgba = vm::readNextPicture(run.width, run.height);
                } catch (const vm::ProgramStopped& stop) {
                    FAIL() << "picture " << position << " stopped with " << stop.stopNumber;
                }
                long alpha = 0;
                for (int p = 0; p < run.width * run.height; ++p) alpha += rgba[p * 4 + 3];
                if (alpha == 0) ++blank;
            }
        // Only the key signature of C major (no accidentals) is empty.
        EXPECT_EQ(blank, name == "Images7" ? 1 : 0);
        EXPECT_THROW(vm::readNextPicture(1, 1), vm::ProgramStopped) << "more pictures than the loader reads";
        vm::closeTextureArchive();
    }
}

// The reader stops (4258) on a picture that does not inflate to exactly the
// size its loader asks for, so loading without a stop proves every size; the
// textures themselves are rescaled to powers of two by the mipmap builder.
TEST_F(DataKitLoading, TheLoadingStepsMakeATextureOfEveryPictureWithoutAStop) {
    REQUIRE_GL_WINDOW();
    DataKitCopy copy;
    try {
        vm::openTextureArchive("images.prod/Images8");
        for (auto& texture : vm::imageSet8Textures) texture = vm::loadNextTexture(230, 100, 0, 0);
        vm::closeTextureArchive();
        for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
        for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int32_t step = 304; step <= 319; ++step) vm::loadImageSet9(step);
    } catch (const vm::ProgramStopped& stop) {
        FAIL() << "picture loading stopped with " << stop.stopNumber;
    }
    auto expectLoaded = [](const auto& table, auto neverLoaded, const char* name) {
        for (std::size_t e = 0; e < table.size(); ++e) {
            if (neverLoaded(static_cast<int>(e)))
                EXPECT_EQ(table[e], 0u) << name << " entry " << e;
            else
                EXPECT_TRUE(table[e] != 0 && glIsTexture(table[e])) << name << " entry " << e;
        }
    };
    expectLoaded(vm::imageSet8Textures, [](int) { return false; }, "Images8");
    expectLoaded(vm::imageSet9Textures, [](int) { return false; }, "Images9");
    expectLoaded(vm::imageSet6Textures, [](int e) { return e == 81 || (e >= 175 && e <= 178); }, "Images6");
    expectLoaded(vm::imageSet7Textures, [](int e) { return e == 65 || e == 66; }, "Images7");
    auto release = [](auto& table) {
        glDeleteTextures(static_cast<GLsizei>(table.size()), table.data());
        table.fill(0);
    };
    release(vm::imageSet6Textures);
    release(vm::imageSet7Textures);
    release(vm::imageSet8Textures);
    release(vm::imageSet9Textures);
}

TEST(DataKitFolder, CarriesTheGeneratorsVersionStamp) {
    DataKitCopy copy;
    EXPECT_TRUE(vm::datakit::folderIsCurrent(copy.root()));
    ASSERT_TRUE(vm::writeFileAtomically(copy.path(vm::datakit::kVersionStampName), std::string("older\n")));
    EXPECT_FALSE(vm::datakit::folderIsCurrent(copy.root()));
    std::filesystem::remove(copy.path(vm::datakit::kVersionStampName));
    EXPECT_FALSE(vm::datakit::folderIsCurrent(copy.root()));
}

TEST(DataKitFolder, MakingFilesAgainGivesTheSameBytes) {
    testing_support::TempFolder again;
    std::filesystem::create_directories(again.file("Sounds"));
    std::filesystem::create_directories(again.file("images.prod"));
    for (const std::string& folder : vm::datakit::lessonSubfolders()) std::filesystem::create_directories(again.file(folder));
    const std::vector<std::string> names = {"Sounds/fluteA4.ogg",        "Sounds/maleDis3.ogg",
                                            "Sounds/maleEs4.ogg",        "Sounds/ChordFisX.ogg",
                                            "Sounds/CountNumClick3.wav", "Sounds/TuvkoFeedbackGood.ogg",
                                            "Sounds/MyBonnieViolin.ogg", "images.prod/Images9",
                                            "images.prod/Images39",      "Lesson40/ABC-Notes.txt",
                                            "lesson101/ABC-Notes.txt",   "IntervalMelodies/MelodyNames.txt",
                                            "Sounds/TuvkoDingDong.ogg",  "Sounds/TuvkoIAmTuvko.ogg",
                                            "Sounds/TuvkoNoteNameCSharp.wav"};
    std::vector<vm::datakit::Job> jobs = vm::datakit::soundJobs();
    for (std::vector<vm::datakit::Job> more :
         {vm::datakit::pictureJobs(""), vm::datakit::lessonJobs(), vm::datakit::narrationJobs()})
        jobs.insert(jobs.end(), more.begin(), more.end());
    for (const std::string& name : names) {
        auto job = std::find_if(jobs.begin(), jobs.end(), [&](const vm::datakit::Job& j) { return j.name == name; });
        ASSERT_NE(job, jobs.end()) << name;
        job->run(again.path() + "/");
        auto made = vm::readWholeFile(again.file(name));
        auto shipped = vm::readWholeFile(generatedDataFolder() + "/" + name);
        ASSERT_TRUE(made && shipped) << name;
        EXPECT_TRUE(*made == *shipped) << name << " differs between two runs";
    }
}

}  // namespace

namespace {

// A remake writes over what the generator made and nothing else: the files the
// program wrote itself are not among those the generator makes (the complete
// folder made once per build shows which it makes), and a remake around them
// replaces an outdated file of the generator's, keeps theirs and stamps the
// folder current. One job of the remake runs: the rest would only make the
// same folder again.
TEST(DataKitFolder, RemakingAnOutdatedFolderKeepsTheFilesTheProgramWroteItself) {
    // The users' history, a cached accompaniment at a tempo the user chose,
    // and the intermediate files of its rendering.
    struct OwnFile {
        const char* name;
        const char* content;
    };
    static constexpr std::array<OwnFile, 3> programsOwn = {{
        {"ResourceFiles/UsersFile", "the users' history"},
        {"Lesson12/A072_00_Accompaniment.wav", "a cached accompaniment"},
        {"Lesson12/ConvAccompaniment.mid", "the copy at that tempo"},
    }};
    // No job of the whole folder makes one of them: limiting the remake to
    // the flute below leaves nothing out that would overwrite them.
    for (const OwnFile& own : programsOwn)
        EXPECT_FALSE(std::filesystem::exists(generatedDataFolder() + "/" + own.name)) << own.name;

    testing_support::TempFolder home;
    for (const OwnFile& own : programsOwn) home.write(own.name, own.content);
    home.write("Sounds/fluteC2.ogg", "an older flute");
    home.write(vm::datakit::kVersionStampName, "velmaroc-datakit older\n");
    ASSERT_FALSE(vm::datakit::folderIsCurrent(home.path()));

    vm::datakit::Options options;
    options.folder = home.path();
    std::vector<std::string> ran;
    options.onlyJobs = [&](const std::string& job) {
        ran.push_back(job);
        return job == "Sounds/fluteC2.ogg";
    };
    ASSERT_TRUE(vm::datakit::generateDataFolder(options));
    EXPECT_NE(std::find(ran.begin(), ran.end(), "Sounds/fluteC2.ogg"), ran.end()) << "no such job";

    for (const OwnFile& own : programsOwn) EXPECT_EQ(home.read(own.name), own.content) << own.name;
    EXPECT_EQ(vm::readWholeFile(home.file("Sounds/fluteC2.ogg")),
              vm::readWholeFile(generatedDataFolder() + "/Sounds/fluteC2.ogg"));
    EXPECT_TRUE(vm::datakit::folderIsCurrent(home.path()));
}

}  // namespace

}  // namespace datakit_folder_test
