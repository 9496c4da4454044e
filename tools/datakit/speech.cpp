#include "speech.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "spoken_form.h"

extern char** environ;

namespace vm::datakit {

namespace {

// The synthesizers keep state from one utterance to the next (espeak-ng's
// library does), so the commands get one fresh process per utterance, which
// gives the same samples every time (flite's voices speak through
// velmaroc-voice-server, which starts every utterance afresh). Each is
// started with an argument array (no shell), reads the text from its
// standard input where it takes it there, and writes a WAV stream to its
// standard output.
std::vector<uint8_t> runSpeaker(const std::vector<std::string>& arguments, const std::string& input = {},
                                bool mustSucceed = true) {
    int out[2], in[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for " + arguments[0]);
    if (::pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        throw std::runtime_error("cannot create a pipe for " + arguments[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(in[1]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    // The texts are far smaller than a pipe's buffer: write them whole first.
    std::size_t written = 0;
    while (written < input.size()) {
        ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ::close(in[1]);
    std::vector<uint8_t> output;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.insert(output.end(), buffer, buffer + n);
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (mustSucceed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
        throw std::runtime_error(arguments[0] + " failed");
    return output;
}

// The samples of a 16-bit mono WAV stream (size fields may be left unfilled
// when the stream goes to a pipe, so the data runs to the end).
Samples samplesOfWavStream(const std::vector<uint8_t>& wav, int* rate) {
    if (wav.size() < 44 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("the synthesizer gave no WAV stream");
    std::size_t at = 12;
    *rate = 0;
    while (at + 8 <= wav.size()) {
        uint32_t size = wav[at + 4] | wav[at + 5] << 8 | wav[at + 6] << 16 | static_cast<uint32_t>(wav[at + 7]) << 24;
        if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && at + 24 <= wav.size()) {
            int channels = wav[at + 10] | wav[at + 11] << 8;
            int bits = wav[at + 22] | wav[at + 23] << 8;
            *rate = static_cast<int>(wav[at + 12] | wav[at + 13] << 8 | wav[at + 14] << 16);
            if (channels != 1 || bits != 16) throw std::runtime_error("the synthesizer gave an unexpected WAV format");
        }
        if (std::memcmp(wav.data() + at, "data", 4) == 0) {
            Samples samples;
            for (std::size_t i = at + 8; i + 1 < wav.size(); i += 2)
                samples.push_back(static_cast<float>(static_cast<int16_t>(wav[i] | wav[i + 1] << 8)) / 32768.0f);
            return samples;
        }
        at += 8 + size;
    }
    throw std::runtime_error("the synthesizer gave a WAV stream without data");
}

SoundClip clipOfWavStream(const std::vector<uint8_t>& wav) {
    int rate = 0;
    Samples samples = samplesOfWavStream(wav, &rate);
    return {std::move(samples), rate};
}

// The span from the first to the last sample above a small level, with a
// few milliseconds of margin.
Samples trimSilence(const Samples& in, int rate) {
    const float level = 0.01f;
    std::size_t first = 0, last = in.size();
    while (first < in.size() && std::fabs(in[first]) < level) ++first;
    while (last > first && std::fabs(in[last - 1]) < level) --last;
    const auto margin = static_cast<std::size_t>(std::lround(0.004 * rate));
    first = first > margin ? first - margin : 0;
    last = std::min(in.size(), last + margin * 4);
    return Samples(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(last));
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A velmaroc-voice-server process: flite's voices loaded once, then spoken
// with one request after another over a socket that is its standard input
// and output (a socket, so that a server that died gives an error to the
// writer instead of a SIGPIPE to the whole data kit).
class VoiceServer {
public:
    VoiceServer() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("cannot create a socket for " + path());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::string program = path();
        char* argv[] = {program.data(), nullptr};
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
        }
        fd_ = ends[0];
    }

    VoiceServer(const VoiceServer&) = delete;
    VoiceServer& operator=(const VoiceServer&) = delete;

    // The end of the requests ends the server; anything but a clean exit
    // then is reported, as nothing can be thrown here.
    ~VoiceServer() {
        if (pid_ < 0) return;  // failed and reaped already
        ::shutdown(fd_, SHUT_WR);
        const std::string ended = reap();
        if (!ended.empty()) std::fprintf(stderr, "velmaroc-datakit: %s\n", ended.c_str());
    }

    SoundClip speak(const std::vector<std::string>& arguments) {
        std::string request;
        putNumber(request, static_cast<uint32_t>(arguments.size()));
        for (const std::string& a : arguments) {
            putNumber(request, static_cast<uint32_t>(a.size()));
            request += a;
        }
        sendAll(request);
        const uint32_t rate = number();
        const uint32_t count = number();
        // No clip lasts ten minutes; a larger count is a broken answer.
        if (rate < 1000 || rate > 192000 || count > rate * 600u)
            fail("answered a rate of " + std::to_string(rate) + " Hz and " + std::to_string(count) + " samples");
        std::vector<uint8_t> bytes(2 * static_cast<std::size_t>(count));
        receiveAll(bytes.data(), bytes.size());
        Samples samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = static_cast<float>(static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8)) / 32768.0f;
        return {std::move(samples), static_cast<int>(rate)};
    }

private:
    static std::string path() { return VELMAROC_VOICE_SERVER; }

    static void putNumber(std::string& out, uint32_t n) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(n >> shift & 0xff));
    }

    // How the server ended ("" for a clean exit); waits for it.
    std::string reap() {
        ::close(fd_);
        fd_ = -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
        return path() + (WIFSIGNALED(status) ? " was killed by signal " + std::to_string(WTERMSIG(status))
                                             : " exited with status " + std::to_string(WEXITSTATUS(status)));
    }

    [[noreturn]] void fail(const std::string& what) {
        ::kill(pid_, SIGKILL);
        const std::string ended = reap();
        throw std::runtime_error(path() + " " + what + (ended.empty() ? "" : " (" + ended + ")"));
    }

    void sendAll(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) fail(std::string("took no request: ") + std::strerror(errno));
            done += static_cast<std::size_t>(n);
        }
    }

    void receiveAll(uint8_t* to, std::size_t size) {
        for (std::size_t done = 0; done < size;) {
            ssize_t n = ::recv(fd_, to + done, size - done, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) fail("ended in the middle of an answer");
            if (n < 0) fail(std::string("gave no answer: ") + std::strerror(errno));
            done += static_cast<std::size_t>(n);
        }
    }

    uint32_t number() {
        uint8_t b[4];
        receiveAll(b, 4);
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
};

// flite is not thread-safe: every worker thread speaks through a server of
// its own, started at its first clip and ended when the thread ends.
thread_local std::optional<VoiceServer> voiceServer;

SoundClip synthesize(const std::string& text, const Voice& voice, double pace) {
    switch (voice.engine) {
        case SpeechEngine::espeakNg:
            return clipOfWavStream(runSpeaker({"espeak-ng", "--stdout", "-v", std::string(voice.name), "-s",
                                               std::to_string(static_cast<int>(std::lround(165 * pace))), "-p",
                                               "42", "--", text}));
        case SpeechEngine::flite: return fliteServerSpeech(fliteArguments(text, voice, pace));
        case SpeechEngine::festival:
            return clipOfWavStream(runSpeaker({"text2wave", "-eval", "(" + std::string(voice.name) + ")", "-eval",
                                               "(Parameter.set 'Duration_Stretch " + fixed(1.0 / pace) + ")", "-"},
                                              text + "\n"));
    }
    throw std::runtime_error("unknown speech engine");
}

}  // namespace

const std::vector<Voice>& candidateVoices() {
    static const std::vector<Voice> voices = {
        {"espeak-ng en-us+m3", SpeechEngine::espeakNg, "en-us+m3", true},
        {"espeak-ng en-us", SpeechEngine::espeakNg, "en-us", true},
        {"flite kal", SpeechEngine::flite, "kal", true},
        {"flite kal16", SpeechEngine::flite, "kal16", true},
        {"flite awb", SpeechEngine::flite, "awb", true},
        {"flite rms", SpeechEngine::flite, "rms", true, true},
        {"flite slt", SpeechEngine::flite, "slt", false},
        {"festival kal_diphone", SpeechEngine::festival, "voice_kal_diphone", true},
        {"festival ked_diphone", SpeechEngine::festival, "voice_ked_diphone", true},
        {"festival cmu_us_slt_arctic_hts", SpeechEngine::festival, "voice_cmu_us_slt_arctic_hts", false},
    };
    return voices;
}

const Voice& teacherVoice() {
    // The most intelligible voice of the trial that is male (the lesson's
    // teacher is a man); see velmaroc-voice-trial.
    static const Voice& voice = candidateVoices()[5];
    return voice;
}

namespace {

// The voice's samples at its own rate, silence and all.
SoundClip untrimmedSpeech(const std::string& text, const Voice& voice, double pace) {
    auto [samples, rate] = synthesize(text, voice, pace);
    if (samples.empty()) throw std::runtime_error(std::string(voice.label) + " said nothing for \"" + text + "\"");
    if (rate <= 0) throw std::runtime_error(std::string(voice.label) + " gave no sample rate");
    return {std::move(samples), rate};
}

}  // namespace

std::vector<std::string> fliteArguments(const std::string& text, const Voice& voice, double pace) {
    const SpokenForm spoken = spokenForm(text);
    std::vector<std::string> arguments{"-voice", std::string(voice.name), "-add_lex", teacherLexiconPath(),
                                       "--setf", "duration_stretch=" + fixed(1.0 / pace)};
    if (voice.loudTh)
        for (const std::string& word : softThWords(text))
            arguments.insert(arguments.end(), {"-soften", word + "=" + fixed(kTermThDecibels)});
    if (spoken.ssml) arguments.push_back("-ssml");
    arguments.insert(arguments.end(), {"-t", spoken.text});
    return arguments;
}

SoundClip fliteServerSpeech(const std::vector<std::string>& arguments) {
    if (!voiceServer) voiceServer.emplace();
    try {
        return voiceServer->speak(arguments);
    } catch (...) {
        // It was ended and reaped: the next clip starts a new server, and
        // this one's failure fails the run.
        voiceServer.reset();
        throw;
    }
}

SoundClip fliteCommandSpeech(const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), "-soften") != arguments.end())
        throw std::runtime_error("the flite command cannot soften a word's sounds");
    std::vector<std::string> command{"flite"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // SSML is spoken a sentence at a time, each added to the end of the
    // output file: a file it can go back into, not a pipe.
    if (std::find(arguments.begin(), arguments.end(), "-ssml") == arguments.end()) {
        command.insert(command.end(), {"-o", "/dev/stdout"});
        return clipOfWavStream(runSpeaker(command));
    }
    char pattern[] = "/tmp/velmaroc-flite-XXXXXX.wav";
    const int fd = ::mkstemps(pattern, 4);
    if (fd < 0) throw std::runtime_error("cannot make a file for flite");
    ::close(fd);
    command.insert(command.end(), {"-o", pattern});
    try {
        runSpeaker(command);
    } catch (...) {
        ::unlink(pattern);
        throw;
    }
    const std::optional<std::vector<uint8_t>> wav = readWholeFile(pattern);
    ::unlink(pattern);
    if (!wav) throw std::runtime_error("flite wrote no file");
    return clipOfWavStream(*wav);
}

SoundClip speakAtOwnRate(const std::string& text, const Voice& voice, double pace) {
    SoundClip spoken = untrimmedSpeech(text, voice, pace);
    spoken.samples = trimSilence(spoken.samples, spoken.rate);
    return spoken;
}

Samples speak(const std::string& text, const Voice& voice, double pace) {
    const SoundClip spoken = untrimmedSpeech(text, voice, pace);
    const Samples samples = spoken.rate * 2 == kSampleRate ? upsampleTwice(spoken.samples)
                                                           : resample(spoken.samples, spoken.rate, kSampleRate);
    return trimSilence(samples, kSampleRate);
}

Samples speakAsTeacher(const std::string& text, double pace) { return speak(text, teacherVoice(), pace); }

SoundClip speakAsTeacherAtOwnRate(const std::string& text, double pace) {
    return speakAtOwnRate(text, teacherVoice(), pace);
}

int teacherVoiceRate() {
    static const int rate = speakAsTeacherAtOwnRate("Hmm.").rate;
    return rate;
}

SoundClip hummedQuestion(double seconds, int rate) {
    // A glottal source (harmonics falling at 12 dB per octave) through the
    // murmur of a nasal: one strong low resonance and a weak one above it.
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    Samples out(count, 0.0f);
    double phase = 0;
    double y1 = 0, y2 = 0, z1 = 0, z2 = 0;
    auto resonator = [rate](double f, double bw, double& a, double& b, double& c) {
        const double t = 1.0 / rate;
        c = -std::exp(-2 * std::numbers::pi * bw * t);
        b = 2 * std::exp(-std::numbers::pi * bw * t) * std::cos(2 * std::numbers::pi * f * t);
        a = 1 - b - c;
    };
    double a1, b1, c1, a2, b2, c2;
    resonator(260, 70, a1, b1, c1);
    resonator(1100, 180, a2, b2, c2);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        // Level, then a rise of about a fifth over the last third: a question.
        const double f0 = t < 0.6 ? 112.0 : 112.0 * std::pow(1.5, (t - 0.6) / 0.4);
        phase += f0 / rate;
        phase -= std::floor(phase);
        double source = 0;
        for (int k = 1; k <= 30; ++k) source += std::sin(2 * std::numbers::pi * k * phase) / (k * k);
        const double y = a1 * source + b1 * y1 + c1 * y2;
        y2 = y1;
        y1 = y;
        const double z = a2 * source + b2 * z1 + c2 * z2;
        z2 = z1;
        z1 = z;
        out[i] = static_cast<float>(y + 0.25 * z);
    }
    normalizePeak(out, 0.7f);
    applyFades(out, 0.06, 0.12, rate);
    return {out, rate};
}

Samples hummedQuestion(double seconds) { return hummedQuestion(seconds, kSampleRate).samples; }

std::string speechVersion() {
    const Voice& voice = teacherVoice();
    std::vector<uint8_t> text;
    switch (voice.engine) {
        // flite ends its version report with a failure status.
        case SpeechEngine::espeakNg: text = runSpeaker({"espeak-ng", "--version"}, {}, false); break;
        case SpeechEngine::flite: text = runSpeaker({"flite", "--version"}, {}, false); break;
        case SpeechEngine::festival: text = runSpeaker({"festival", "--version"}, {}, false); break;
    }
    std::string all(text.begin(), text.end());
    // flite puts its version on the second line.
    std::string line;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string candidate = all.substr(start, end - start);
        if (candidate.find("version") != std::string::npos || candidate.find("Festival") != std::string::npos ||
            candidate.find("eSpeak") != std::string::npos) {
            line = candidate;
            break;
        }
        start = end + 1;
    }
    if (line.empty()) line = all.substr(0, all.find('\n'));
    while (!line.empty() && line.front() == ' ') line.erase(line.begin());
    return std::string(voice.label) + ": " + line;
}

}  // namespace vm::datakit
