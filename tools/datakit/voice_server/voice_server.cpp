// velmaroc-voice-server: the flite voices in one long-lived process, so that
// the data kit's hundreds of spoken clips do not each pay for starting the
// flite command and loading its voice.
//
// Standard input carries requests, standard output the answers, one after the
// other; every number is a 32-bit little-endian unsigned integer.
//   request: the count of arguments, then each argument as its byte count and
//            bytes. The arguments are the flite command's own: "-voice NAME",
//            "--setf FEATURE=VALUE" (any number) and "-t TEXT" (last).
//   answer:  the sample rate, the count of samples, then the samples as 16-bit
//            little-endian signed integers (mono).
// A request may also name a lexicon addenda file ("-add_lex FILE", before
// "-t"), whose pronunciations hold for that request alone, and may read its
// text as SSML ("-ssml", before "-t": a slower rate or a pause for a few
// words of it), which the library, like the command, speaks to a file.
// Each request gives exactly the samples that `flite ARGUMENTS -o FILE` would
// write, but for one thing the command cannot do: "-soften WORD=DB" (any
// number, before "-t") lowers the voice's "th" in that word by DB decibels.
// A voice whose "th" comes out as loud as an "s" ("fourth" heard as "force")
// is heard right when its "th" is as faint as a speaker's. The end of standard
// input ends the server (status 0); a request it cannot serve ends it with a
// message on standard error and status 1.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <flite.h>

extern "C" {
cst_voice* register_cmu_us_kal(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace {

// The voices the flite command knows in Debian, by the name it selects them by.
const std::map<std::string, cst_voice* (*)(const char*)> kVoices = {
    {"kal", register_cmu_us_kal}, {"kal16", register_cmu_us_kal16}, {"awb", register_cmu_us_awb},
    {"rms", register_cmu_us_rms}, {"slt", register_cmu_us_slt},
};

int answerFd = -1;

// False at a clean end of input before the first byte.
bool readExactly(void* to, std::size_t size, bool endAllowed) {
    auto* bytes = static_cast<char*>(to);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(STDIN_FILENO, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::runtime_error("cannot read the request");
        if (n == 0) {
            if (done == 0 && endAllowed) return false;
            throw std::runtime_error("the request ends early");
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<uint32_t> readNumber(bool endAllowed) {
    unsigned char bytes[4];
    if (!readExactly(bytes, 4, endAllowed)) return std::nullopt;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void putNumber(std::string& out, uint32_t n) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(n >> shift & 0xff));
}

void writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(answerFd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write the answer");
        done += static_cast<std::size_t>(n);
    }
}

// Texts and settings are short; anything larger is a broken request.
constexpr uint32_t kMostArguments = 64;
constexpr uint32_t kLongestArgument = 1 << 20;

std::optional<std::vector<std::string>> readRequest() {
    std::optional<uint32_t> count = readNumber(true);
    if (!count) return std::nullopt;
    if (*count > kMostArguments) throw std::runtime_error("a request of " + std::to_string(*count) + " arguments");
    std::vector<std::string> arguments;
    for (uint32_t k = 0; k < *count; ++k) {
        const uint32_t size = *readNumber(false);
        if (size > kLongestArgument) throw std::runtime_error("an argument of " + std::to_string(size) + " bytes");
        std::string argument(size, '\0');
        readExactly(argument.data(), size, false);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

cst_voice* voiceNamed(const std::string& name) {
    auto known = kVoices.find(name);
    if (known == kVoices.end()) throw std::runtime_error("no flite voice \"" + name + "\"");
    // Registering a voice twice gives the one already made.
    return known->second(nullptr);
}

// A voice's features as they were before any request changed them, so that
// each request starts from the voice the flite command would load afresh.
class Settings {
public:
    void apply(cst_voice* voice, const std::string& featureIsValue) {
        const std::size_t equals = featureIsValue.find('=');
        if (equals == std::string::npos) throw std::runtime_error("no '=' in --setf " + featureIsValue);
        const std::string feature = featureIsValue.substr(0, equals);
        Key key{voice, feature};
        if (!original_.contains(key)) {
            const char* name = feature.c_str();
            const cst_val* was = feat_present(voice->features, name) ? feat_val(voice->features, name) : nullptr;
            // A reference of our own keeps the original value alive while requests replace it.
            original_[key] = {was ? val_inc_refcount(was) : nullptr,
                              feat_own_string(voice->features, name)};
        }
        // As the command reads a float setting.
        const double value = std::atof(featureIsValue.c_str() + equals + 1);
        feat_set_float(voice->features, original_[key].name, static_cast<float>(value));
    }

    void restore() {
        for (auto& [key, original] : original_) {
            if (original.value) feat_set(key.first->features, original.name, original.value);
            else feat_remove(key.first->features, original.name);
        }
    }

private:
    using Key = std::pair<cst_voice*, std::string>;
    struct Original {
        cst_val* value;
        const char* name;  // owned by the voice's features, as flite keeps names by pointer
    };
    std::map<Key, Original> original_;
};

// The pronunciations a request adds to its voice's lexicon, loaded once per
// voice and file as the flite command loads them into a fresh voice, and put
// in place for the requests that name them; the lexicon's own (flite's
// voices share one) for all others.
class Addenda {
public:
    void use(cst_voice* voice, const std::string* file) {
        cst_lexicon* lexicon = val_lexicon(feat_val(voice->features, "lexicon"));
        auto [own, added] = own_.try_emplace(lexicon, lexicon->lex_addenda);
        if (!file) {
            lexicon->lex_addenda = own->second;
            return;
        }
        const auto key = std::make_pair(voice, *file);
        auto loaded = loaded_.find(key);
        if (loaded == loaded_.end()) {
            // flite_voice_add_lex_addenda replaces (and frees) what the
            // lexicon holds: it gets nothing, and keeps what it makes.
            lexicon->lex_addenda = nullptr;
            if (flite_voice_add_lex_addenda(voice, file->c_str()) != 0 || !lexicon->lex_addenda)
                throw std::runtime_error("cannot load the lexicon addenda " + *file);
            loaded = loaded_.emplace(key, lexicon->lex_addenda).first;
        }
        lexicon->lex_addenda = loaded->second;
    }

private:
    std::map<cst_lexicon*, cst_val*> own_;
    std::map<std::pair<cst_voice*, std::string>, cst_val*> loaded_;
};

// The words of the request being served whose "th" is lowered, and by what
// factor: the voice's own wave synthesis calls back into softenedSynthesis,
// which has no other way to learn them.
struct Softening {
    std::string word;
    double factor;
};
std::vector<Softening> softenings;
cst_uttfunc voiceSynthesis = nullptr;

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The voice's wave, with each "th" segment of a softened word scaled down,
// its ends eased over 10 ms so that no click marks the change.
cst_utterance* softenedSynthesis(cst_utterance* utterance) {
    utterance = voiceSynthesis(utterance);
    cst_wave* wave = utterance ? utt_wave(utterance) : nullptr;
    if (!wave) return utterance;
    const int ramp = std::max(1, wave->sample_rate / 100);
    float start = 0;
    for (cst_item* segment = relation_head(utt_relation(utterance, "Segment")); segment; segment = item_next(segment)) {
        const float end = item_feat_float(segment, "end");
        if (std::string(item_feat_string(segment, "name")) == "th") {
            const std::string word = lowerCase(ffeature_string(segment, "R:SylStructure.parent.parent.name"));
            for (const Softening& s : softenings) {
                if (s.word != word) continue;
                const int from = std::clamp(static_cast<int>(std::lround(start * wave->sample_rate)), 0, wave->num_samples);
                const int to = std::clamp(static_cast<int>(std::lround(end * wave->sample_rate)), from, wave->num_samples);
                for (int k = from; k < to; ++k) {
                    const double edge = std::min({1.0, static_cast<double>(k - from) / ramp, static_cast<double>(to - k) / ramp});
                    const double gain = 1 + (s.factor - 1) * edge;
                    // A word made louder must not wrap round at full scale.
                    const long scaled = std::lround(wave->samples[k] * gain);
                    wave->samples[k] = static_cast<short>(std::clamp(scaled, -32768L, 32767L));
                }
            }
        }
        start = end;
    }
    return utterance;
}

// Puts softenedSynthesis in the voice's place for one request's softenings
// (none: the voice's own synthesis); the voice's own is kept, referenced, for
// every later request.
void useSoftenings(cst_voice* voice, std::vector<Softening> wanted) {
    static std::map<cst_voice*, cst_val*> own;
    auto [at, added] = own.try_emplace(voice, nullptr);
    if (added) {
        if (!feat_present(voice->features, "wave_synth_func"))
            throw std::runtime_error("the voice has no wave synthesis to soften");
        at->second = val_inc_refcount(feat_val(voice->features, "wave_synth_func"));
    }
    softenings = std::move(wanted);
    voiceSynthesis = val_uttfunc(at->second);
    // The features own what they hold: the voice's own gets a reference for
    // them each time it goes back.
    feat_set(voice->features, "wave_synth_func",
             softenings.empty() ? val_inc_refcount(at->second) : uttfunc_val(softenedSynthesis));
}

std::string answer(const cst_wave* wave) {
    if (!wave || wave->num_channels != 1 || wave->sample_rate <= 0 || wave->num_samples < 0)
        throw std::runtime_error("flite made no mono wave");
    std::string out;
    out.reserve(8 + 2 * static_cast<std::size_t>(wave->num_samples));
    putNumber(out, static_cast<uint32_t>(wave->sample_rate));
    putNumber(out, static_cast<uint32_t>(wave->num_samples));
    for (int k = 0; k < wave->num_samples; ++k) {
        const auto sample = static_cast<uint16_t>(wave->samples[k]);
        out.push_back(static_cast<char>(sample & 0xff));
        out.push_back(static_cast<char>(sample >> 8));
    }
    return out;
}

struct WaveDeleter {
    void operator()(cst_wave* wave) const { delete_wave(wave); }
};

// SSML the library speaks only to a file (a sentence at a time, each added
// to the file's end), as the command does: a file of the server's own,
// read back.
std::unique_ptr<cst_wave, WaveDeleter> ssmlSpeech(const std::string& text, cst_voice* voice) {
    static char file[] = "/tmp/velmaroc-voice-server-XXXXXX.wav";
    static const bool made = [] {
        const int fd = ::mkstemps(file, 4);
        if (fd < 0) throw std::runtime_error("cannot make a file for SSML speech");
        ::close(fd);
        std::atexit([] { ::unlink(file); });
        return true;
    }();
    (void)made;
    ::unlink(file);
    flite_ssml_text_to_speech(text.c_str(), voice, file);
    std::unique_ptr<cst_wave, WaveDeleter> wave(new_wave());
    if (cst_wave_load_riff(wave.get(), file) != 0)
        throw std::runtime_error("flite could not say the SSML \"" + text + "\"");
    return wave;
}

std::set<cst_voice*> softenedVoices;

void serve(const std::vector<std::string>& arguments, Settings& settings, Addenda& addenda) {
    cst_voice* voice = nullptr;
    std::vector<std::string> features;
    const std::string* text = nullptr;
    const std::string* lexicon = nullptr;
    bool ssml = false;
    std::vector<Softening> soften;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& option = arguments[k];
        if (option == "-ssml") {
            ssml = true;
            continue;
        }
        if (k + 1 >= arguments.size()) throw std::runtime_error("no value after " + option);
        const std::string& value = arguments[++k];
        if (option == "-voice") voice = voiceNamed(value);
        else if (option == "--setf") features.push_back(value);
        else if (option == "-add_lex") lexicon = &value;
        else if (option == "-soften") {
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) throw std::runtime_error("no WORD=DB in -soften " + value);
            soften.push_back({lowerCase(value.substr(0, equals)), std::pow(10.0, std::atof(value.c_str() + equals + 1) / 20)});
        }
        else if (option == "-t" && k + 1 == arguments.size()) text = &value;
        else throw std::runtime_error("unknown or misplaced option " + option);
    }
    if (!voice) throw std::runtime_error("a request without -voice");
    if (!text) throw std::runtime_error("a request without -t");
    addenda.use(voice, lexicon);
    // The features that name a voice's own synthesis are kept only from a
    // voice's first use on: a voice never softened is never touched.
    if (!soften.empty() || softenedVoices.contains(voice)) {
        softenedVoices.insert(voice);
        useSoftenings(voice, std::move(soften));
    }
    settings.restore();
    for (const std::string& feature : features) settings.apply(voice, feature);
    // The voices draw noise from rand(), which a fresh flite process starts
    // from the C library's first seed.
    std::srand(1);
    if (ssml) {
        writeAll(answer(ssmlSpeech(*text, voice).get()));
        return;
    }
    cst_utterance* utterance = flite_synth_text(text->c_str(), voice);
    if (!utterance) throw std::runtime_error("flite could not say \"" + *text + "\"");
    std::string out;
    try {
        out = answer(utt_wave(utterance));
    } catch (...) {
        delete_utterance(utterance);
        throw;
    }
    delete_utterance(utterance);
    writeAll(out);
}

}  // namespace

int main() {
    // The answers get a descriptor of their own: whatever the library prints
    // goes to standard error and cannot break the framing.
    answerFd = ::dup(STDOUT_FILENO);
    if (answerFd < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("velmaroc-voice-server");
        return 1;
    }
    flite_init();
    Settings settings;
    Addenda addenda;
    try {
        while (std::optional<std::vector<std::string>> request = readRequest()) serve(*request, settings, addenda);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmaroc-voice-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
