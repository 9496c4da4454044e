// velmaroc-voice-trial [--sentences N] [--jobs N] [--keep FOLDER]
//
// Which voice should the teacher have? Every candidate voice of the generator
// speaks the same balloon texts of lesson 1 at its natural pace; an offline
// recogniser (pocketsphinx with its US English model, Debian packages
// pocketsphinx and pocketsphinx-en-us) listens, and the word error rate
// against the texts ranks the voices. The recogniser is harsher than a
// person, but it is the same listener for every voice, and the lesson's own
// sentences decide. Not part of the tests: run it when the voices change.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lessons/absolute_pitch/narration_table.h"
#include "speech.h"

namespace {

using vm::datakit::Samples;
using vm::datakit::Voice;

// The command that starts the recogniser names no sample rate, so the files must come at its
// default of 16 kHz. The resampling and the WAV header both take the rate from here.
constexpr int kListenerRate = 16000;
constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";

// Lower-case words of letters and apostrophes; everything else separates.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        // "Don't stop!" gives "don't" and "stop". The texts and the recogniser's output both pass
        // through here, so case and punctuation never count as errors. The cast matters because
        // isalpha is undefined for a negative char, which a byte of a UTF-8 sequence can be.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    // A text that ends in a letter has no separator after it to push its last word.
    if (!word.empty()) out.push_back(word);
    return out;
}

// Substitutions + deletions + insertions of the best alignment.
int wordErrors(const std::vector<std::string>& reference, const std::vector<std::string>& heard) {
    // One row of the edit-distance table is enough: after pass i, row[j] is the cost of turning
    // the first i reference words into the first j heard ones. "play the key" heard as "play a key
    // now" costs 2, one substitution and one insertion.
    std::vector<int> row(heard.size() + 1);
    for (std::size_t j = 0; j <= heard.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= reference.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= heard.size(); ++j) {
            // The old value has to be saved before it is overwritten, because it is the diagonal
            // of the next column.
            int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (reference[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // When nothing was heard this is row[0], the number of reference words, so each of them counts
    // as deleted.
    return row[heard.size()];
}

// The trial's sentences: lesson 1's spoken texts of five words or more that
// hold no digits (the recogniser writes numbers as words, the texts do not),
// taken evenly through the lesson.
std::vector<std::string> trialSentences(std::size_t count) {
    std::vector<std::string> all;
    for (const vm::NarrationClip& clip : vm::absolute_pitch::narrationClips) {
        std::string text(clip.words);
        if (words(text).size() < 5) continue;
        if (std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        all.push_back(text);
    }
    if (all.size() <= count) return all;
    std::vector<std::string> chosen;
    // With 100 texts and a count of 40 this takes 0, 2, 5, 7 and so on up to 97. There are more
    // texts than picks here, so no text is taken twice.
    for (std::size_t k = 0; k < count; ++k) chosen.push_back(all[k * all.size() / count]);
    return chosen;
}

void writeWav16k(const std::string& path, const Samples& samples) {
    std::vector<int16_t> pcm;
    // Clamping happens on the long, before the cast: -1.2 rounds to -39320 and is held at -32768
    // instead of wrapping round to a positive value.
    for (float s : samples) pcm.push_back(static_cast<int16_t>(std::clamp(std::lround(s * 32767.0f), -32768L, 32767L)));
    auto le32 = [](std::ofstream& f, uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto le16 = [](std::ofstream& f, uint16_t v) {
        f.put(static_cast<char>(v & 0xff));
        f.put(static_cast<char>(v >> 8));
    };
    std::ofstream f(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: a header of 44 bytes less 8 is 36. The
    // recogniser is told to skip exactly 44 bytes, so an extra chunk here would be heard as sound.
    le32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    // The 16 bytes of the format chunk follow: PCM, one channel, samples a second, bytes a second,
    // bytes per sample frame and bits per sample.
    le32(f, 16);
    le16(f, 1);
    le16(f, 1);
    le32(f, kListenerRate);
    le32(f, kListenerRate * 2);
    le16(f, 2);
    le16(f, 16);
    f.write("data", 4);
    le32(f, bytes);
    f.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(bytes));
}

// A non-empty failure means the counts are not filled in; the table then shows dashes. seconds
// counts the speech without the silence added around it.
struct VoiceResult {
    std::string label;
    bool male = false;
    int referenceWords = 0;
    int errors = 0;
    double seconds = 0;
    std::string failure;
};

// Speaks all sentences into numbered WAV files, runs the recogniser once over the whole list and
// scores what it wrote. The file names are the same for every voice, so each voice needs a folder
// of its own.
VoiceResult tryVoice(const Voice& voice, const std::vector<std::string>& sentences, const std::string& folder) {
    VoiceResult result;
    result.label = std::string(voice.label);
    result.male = voice.male;
    std::filesystem::create_directories(folder);
    std::ofstream control(folder + "/control.txt");
    // An exception that leaves a worker thread ends the whole program, so a voice that cannot
    // speak becomes a failed row instead.
    try {
        for (std::size_t k = 0; k < sentences.size(); ++k) {
            Samples spoken = vm::datakit::speak(sentences[k], voice);
            result.seconds += static_cast<double>(spoken.size()) / vm::datakit::kSampleRate;
            // Half a second of silence around each sentence, as a recording would have.
            Samples padded(vm::datakit::kSampleRate / 2, 0.0f);
            padded.insert(padded.end(), spoken.begin(), spoken.end());
            padded.insert(padded.end(), vm::datakit::kSampleRate / 2, 0.0f);
            char name[32];
            // This name is the file name, the entry in the control list and the id in the
            // recogniser's answer, so the scoring loop has to format it in the same way.
            std::snprintf(name, sizeof name, "s%02zu", k);
            writeWav16k(folder + "/" + name + ".wav", vm::datakit::resample(padded, vm::datakit::kSampleRate, kListenerRate));
            control << name << '\n';
        }
    } catch (const std::exception& e) {
        result.failure = e.what();
        return result;
    }
    // Closing flushes the list to disk before another process reads it.
    control.close();
    const std::string command = std::string("pocketsphinx_batch -adcin yes -adchdr 44 -cepdir '") + folder +
                                "' -cepext .wav -ctl '" + folder + "/control.txt' -hyp '" + folder +
                                "/heard.txt' -logfn /dev/null -hmm " + kModel + "/en-us -lm " + kModel +
                                "/en-us.lm.bin -dict " + kModel + "/cmudict-en-us.dict";
    if (std::system(command.c_str()) != 0) {
        result.failure = "pocketsphinx_batch failed (Debian packages pocketsphinx, pocketsphinx-en-us)";
        return result;
    }
    std::map<std::string, std::string> heard;
    std::ifstream hyp(folder + "/heard.txt");
    for (std::string line; std::getline(hyp, line);) {
        // "words ... (sNN score)"
        std::size_t open = line.rfind('(');
        if (open == std::string::npos) continue;
        // For "play the key (s03 -4521)" the bracket is at 13 and the next space at 17, so three
        // characters are taken: "s03".
        std::string id = line.substr(open + 1, line.find(' ', open) - open - 1);
        heard[id] = line.substr(0, open);
    }
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "s%02zu", k);
        std::vector<std::string> reference = words(sentences[k]);
        result.referenceWords += static_cast<int>(reference.size());
        // A sentence missing from the answer gets an empty string from the map, and all its words
        // count as errors.
        result.errors += wordErrors(reference, words(heard[name]));
    }
    return result;
}

int usage() {
    std::fprintf(stderr, "usage: velmaroc-voice-trial [--sentences N] [--jobs N] [--keep FOLDER]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t sentenceCount = 40;
    // hardware_concurrency may return 0 when the number is unknown, and without a worker no voice
    // would be tried.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--sentences" && i + 1 < argc) {
            sentenceCount = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else {
            return usage();
        }
    }
    const std::vector<std::string> sentences = trialSentences(sentenceCount);
    char pattern[] = "/tmp/velmaroc-voice-trial-XXXXXX";
    // mkdtemp writes the final name into pattern itself, which is why that is a writable array.
    const std::string root = keep.empty() ? std::string(::mkdtemp(pattern)) : keep;
    const std::vector<Voice>& voices = vm::datakit::candidateVoices();
    // All slots exist before the threads start and each worker writes only the slots it has drawn,
    // so no lock is needed.
    std::vector<VoiceResult> results(voices.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w)
        workers.emplace_back([&] {
            // The atomic increment hands out each index once, so a worker that finishes a quick
            // voice simply takes the next one.
            for (std::size_t v = next++; v < voices.size(); v = next++)
                results[v] = tryVoice(voices[v], sentences, root + "/voice" + std::to_string(v));
        });
    for (std::thread& t : workers) t.join();
    // Only the temporary folder is removed, and only after the join, when no worker writes to it
    // any more.
    if (keep.empty()) std::filesystem::remove_all(root);

    std::printf("%zu sentences of lesson 1, heard by pocketsphinx (en-us)\n\n", sentences.size());
    std::printf("| voice | male | words | errors | word error rate | speech (s) |\n|---|---|---|---|---|---|\n");
    std::vector<std::size_t> order(results.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto rate = [&](std::size_t i) {
        // A failed voice has no reference words and gets a rate far above any real one, which puts
        // it last. Real rates can pass 100 % when many words are inserted.
        return results[i].referenceWords ? static_cast<double>(results[i].errors) / results[i].referenceWords : 1e9;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rate(a) < rate(b); });
    for (std::size_t i : order) {
        const VoiceResult& r = results[i];
        if (!r.failure.empty()) {
            std::printf("| %s | %s | - | - | failed: %s | - |\n", r.label.c_str(), r.male ? "yes" : "no",
                        r.failure.c_str());
            continue;
        }
        std::printf("| %s | %s | %d | %d | %.1f %% | %.1f |\n", r.label.c_str(), r.male ? "yes" : "no",
                    r.referenceWords, r.errors, 100.0 * rate(i), r.seconds);
    }
    std::printf("\nteacher: %s\n", std::string(vm::datakit::teacherVoice().label).c_str());
    return 0;
}
