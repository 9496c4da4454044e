#include "speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace vm::datakit {

namespace {

// The espeak-ng library keeps state from one utterance to the next, so the
// same words would come out differently depending on what was said before.
// A fresh espeak-ng process per utterance gives the same samples every time.
// It is started with an argument array (no shell) and writes a WAV stream to
// its standard output.
std::vector<uint8_t> runSpeaker(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for espeak-ng");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start espeak-ng (Debian package espeak-ng)");
    }
    std::vector<uint8_t> output;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.insert(output.end(), buffer, buffer + n);
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("espeak-ng failed");
    return output;
}

// The samples of espeak-ng's 16-bit mono WAV stream (its size fields are not
// filled in when it writes to a pipe, so the data runs to the end).
Samples samplesOfWavStream(const std::vector<uint8_t>& wav, int* rate) {
    if (wav.size() < 44 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("espeak-ng gave no WAV stream");
    std::size_t at = 12;
    *rate = 0;
    while (at + 8 <= wav.size()) {
        uint32_t size = wav[at + 4] | wav[at + 5] << 8 | wav[at + 6] << 16 | static_cast<uint32_t>(wav[at + 7]) << 24;
        if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && at + 24 <= wav.size()) {
            int channels = wav[at + 10] | wav[at + 11] << 8;
            int bits = wav[at + 22] | wav[at + 23] << 8;
            *rate = static_cast<int>(wav[at + 12] | wav[at + 13] << 8 | wav[at + 14] << 16);
            if (channels != 1 || bits != 16) throw std::runtime_error("espeak-ng gave an unexpected WAV format");
        }
        if (std::memcmp(wav.data() + at, "data", 4) == 0) {
            Samples samples;
            for (std::size_t i = at + 8; i + 1 < wav.size(); i += 2)
                samples.push_back(static_cast<float>(static_cast<int16_t>(wav[i] | wav[i + 1] << 8)) / 32768.0f);
            return samples;
        }
        at += 8 + size;
    }
    throw std::runtime_error("espeak-ng gave a WAV stream without data");
}

// The span from the first to the last sample above a small level, with a
// few milliseconds of margin.
Samples trimSilence(const Samples& in) {
    const float level = 0.01f;
    std::size_t first = 0, last = in.size();
    while (first < in.size() && std::fabs(in[first]) < level) ++first;
    while (last > first && std::fabs(in[last - 1]) < level) --last;
    std::size_t margin = static_cast<std::size_t>(secondsToSamples(0.004));
    first = first > margin ? first - margin : 0;
    last = std::min(in.size(), last + margin * 4);
    return Samples(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(last));
}

}  // namespace

Samples speak(const std::string& text, const SpeechStyle& style) {
    std::vector<uint8_t> wav = runSpeaker({"espeak-ng", "--stdout", "-v", style.voice, "-s",
                                           std::to_string(style.wordsPerMinute), "-p", std::to_string(style.pitch),
                                           "--", text});
    int rate = 0;
    Samples samples = samplesOfWavStream(wav, &rate);
    if (samples.empty()) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    if (rate * 2 == kSampleRate)
        samples = upsampleTwice(samples);
    else if (rate != kSampleRate)
        throw std::runtime_error("espeak-ng speaks at an unexpected rate");
    return trimSilence(samples);
}

std::string speechVersion() {
    std::vector<uint8_t> text = runSpeaker({"espeak-ng", "--version"});
    std::string line(text.begin(), text.end());
    return line.substr(0, line.find('\n'));
}

}  // namespace vm::datakit
