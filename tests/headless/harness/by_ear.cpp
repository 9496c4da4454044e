/*
 * Builds the sound data and measurements for tests that judge the program by ear. writeByEarFolder
 * fills a temporary data folder with sines at known pitches and sets up the users and score files
 * there. The recording functions run a SpeakerRecording for a length of sound or while a condition
 * holds, then hand back the WAV's samples, and toneShare tells how much of a stretch lies at one
 * pitch. The sample arithmetic here is fixed at 44100 Hz.
 */
#include "harness/by_ear.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "harness/harness.h"
#include "media/media_tables.h"
#include "platform/paths.h"
#include "support/data_folder.h"
#include "support/sound_files.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace harness {

std::vector<int16_t> sineTone(double frequency, double seconds, double peak) {
    // The fraction of a frame is cut off: 0.5 s gives 22050 samples, and less than one frame's
    // time gives none.
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    std::vector<int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(peak * std::sin(2 * M_PI * frequency * static_cast<double>(i) / 44100));
    return samples;
}

std::vector<uint8_t> oggTone(double frequency, double seconds, double peak) {
    return testing_support::encodeOgg(sineTone(frequency, seconds, peak), 1, 44100);
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The error is not looked at: a folder that could not be made shows when the file in it fails
    // to open.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

::testing::AssertionResult writeByEarFolder(const TempDataHome& home, const ByEarSounds& sounds, int32_t* user) {
    const std::string folder = home.dataFolder();
    home.makeFolder("ResourceFiles");
    if (!testing_support::writeTestDataFolder(folder)) return ::testing::AssertionFailure() << "no test data folder";
    for (int32_t note = 3; note <= 51; ++note) {
        // Notes 3 to 51 map to 49 consecutive sound numbers, note 3 to kFirstFluteSound itself.
        // Names are joined to the folder without a separator, so dataFolder() must end in one.
        const std::string name = vm::soundFileName(vm::kFirstFluteSound + note - 3);
        const double frequency = sounds.noteFrequency(note);
        const bool written =
            name.ends_with(".wav")
                ? writeSineWav(folder + name, frequency, sounds.sampleSeconds, sounds.wavAmplitude)
                : writeBytes(folder + name, oggTone(frequency, sounds.sampleSeconds, sounds.oggPeak));
        if (!written) return ::testing::AssertionFailure() << "cannot write " << name;
    }
    if (!writeBytes(folder + "Sounds/TuvkoDingDong.ogg", oggTone(kDingDongHz, sounds.dingDongSeconds, sounds.oggPeak)))
        return ::testing::AssertionFailure() << "cannot write the ding-dong";

    // The calls below take no path, so the global has to name the new folder first.
    vm::dataFolder = folder;
    vm::createUsersFile("Admin", "secret");
    vm::createScoreFile();
    vm::readUsersFile();
    *user = vm::addUser("Ear");
    if (*user <= 0) return ::testing::AssertionFailure() << "the user Ear was not added";
    return ::testing::AssertionSuccess();
}

double toneShare(const int16_t* x, std::size_t n, double frequency) {
    // The scale makes a pure sine 1: with amplitude A the filter's power nears (nA/2)² and the
    // energy nA²/2, so 2 · power / (n · energy) is 1.
    const double coeff = 2 * std::cos(2 * M_PI * frequency / 44100);
    double s1 = 0, s2 = 0, energy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s = x[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
        energy += static_cast<double>(x[i]) * x[i];
    }
    // A root mean square below 300 counts as silence, so faint noise cannot score a high share.
    if (energy < static_cast<double>(n) * 300.0 * 300.0) return 0;  // silence
    return 2 * (s1 * s1 + s2 * s2 - coeff * s1 * s2) / (static_cast<double>(n) * energy);
}

namespace {

std::vector<int16_t> recordedSamples(const std::string& wavPath) {
    int rate = 0;
    auto samples = readWavSamples(wavPath, &rate);
    if (!samples || rate != 44100) return {};
    return *samples;
}

}  // namespace

std::vector<int16_t> recordSpeaker(const std::string& wavPath, std::chrono::milliseconds length) {
    {
        // The inner scope ends the recorder before the file is read.
        SpeakerRecording recording(wavPath);
        recording.waitForMoreRecorded(length);
    }
    return recordedSamples(wavPath);
}

bool listenUntil(const SpeakerRecording& recording, const std::string& wavPath, int seconds,
                 const std::function<bool(const std::vector<int16_t>&)>& heard) {
    // Looks before it waits: seconds = 2 means up to three looks with two waits between, each look
    // reading the whole file again.
    for (int second = 0;; ++second) {
        if (const auto sofar = readWavSamples(wavPath); sofar && heard(*sofar)) return true;
        if (second == seconds || !recording.waitForMoreRecorded(std::chrono::seconds(1))) return false;
    }
}

std::vector<int16_t> recordSpeakerWhile(const std::string& wavPath, const std::function<bool()>& going) {
    {
        SpeakerRecording recording(wavPath);
        while (going()) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return recordedSamples(wavPath);
}

}  // namespace harness
