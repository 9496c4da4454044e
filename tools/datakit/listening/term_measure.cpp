// velmaroc-term-measure [--folder DATA] [--jobs N] [--details FILE] [--only NAME,...] [--terms-only] [--list]
//
// How well a listener understands the teacher: every narration clip of the
// narrated lessons, heard by an offline recogniser (see listening.h), set
// against the words the clip should say. Prints the mean word error rate per
// lesson and, for each musical term, how many of its occurrences were heard.
// With --folder it listens to the data folder's files as the program decodes
// them; without, to the clips as the data kit would make them now (the
// quick way to try a change to the voice). --details writes one line per clip:
// its file, errors, words, the words heard, and each term: "term+" when
// heard, "term-" when lost and "term-WORDS" for the words heard instead. --terms-only listens only to
// the clips that hold a musical term. --list prints each lesson's clips
// (lesson, tab, file), to put details of several runs together.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "listening.h"
#include "narration.h"

namespace {

using namespace vm::datakit;

int usage() {
    std::fprintf(stderr, "usage: velmaroc-term-measure [--folder DATA] [--jobs N] [--details FILE] [--only NAME,...] [--terms-only] [--list]\n");
    return 2;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

void printTerms(const Tally& tally) {
    std::printf("| term | occurrences | heard | share | heard instead |\n|---|---|---|---|---|\n");
    for (const auto& [name, t] : tally.terms) {
        std::map<std::string, int> instead;
        for (const std::string& w : t.misheardAs) ++instead[w];
        std::string list;
        for (const auto& [w, n] : instead) list += (list.empty() ? "" : ", ") + w + (n > 1 ? " x" + std::to_string(n) : "");
        const std::string how = spottedTerm(name) || spottedPhrase(name) ? " (spotted)"
                                : chosenTerm(name)            ? " (chosen among its kind)"
                                : spottedPhrase(name + "es") ? " (\"" + name + "es\" spotted)"
                                                             : "";
        std::printf("| %s%s | %d | %d | %.0f %% | %s |\n", name.c_str(), how.c_str(),
                    t.occurrences, t.heard, 100.0 * t.heard / std::max(1, t.occurrences), list.c_str());
    }
    std::printf("| all terms | %d | %d | %.1f %% | |\n", tally.termOccurrences(), tally.termsHeard(),
                100.0 * tally.termsHeard() / std::max(1, tally.termOccurrences()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, details;
    std::set<std::string> only;
    bool termsOnly = false;
    bool list = false;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--folder" && i + 1 < argc) folder = argv[++i];
        else if (arg == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--details" && i + 1 < argc) details = argv[++i];
        else if (arg == "--terms-only") termsOnly = true;
        else if (arg == "--list") list = true;
        else if (arg == "--only" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            for (std::string name; std::getline(list, name, ',');) only.insert(name);
        } else return usage();
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (list) {
        for (const NarrationTable& table : narrationTables())
            for (const vm::NarrationClip& clip : table.clips)
                std::printf("%s\t%s\n", std::string(table.lesson).c_str(), std::string(clip.fileName).c_str());
        return 0;
    }

    std::vector<NarrationFile> files;
    for (NarrationFile& file : narrationFiles(narrationTables()))
        if (!file.words.empty() && !spokenWords(file.words).empty() && (only.empty() || only.contains(file.fileName)) &&
            (!termsOnly || !musicalTerms(file.words).empty()))
            files.push_back(std::move(file));

    std::vector<ClipHearing> hearings(files.size());
    std::vector<std::string> failures;
    std::mutex failureLock, decodeLock;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w)
        workers.emplace_back([&] {
            try {
                Listener listener;
                for (std::size_t k = next++; k < files.size(); k = next++) {
                    try {
                        SoundClip clip;
                        if (folder.empty()) {
                            clip = narrationFileSound(files[k]);
                        } else {
                            // The program's decoder is made for its one loading thread.
                            std::lock_guard lock(decodeLock);
                            clip = decodedNarrationFile(folder + "Sounds/" + files[k].fileName);
                        }
                        hearings[k] = hearClip(listener, files[k].fileName, files[k].words, clip);
                    } catch (const std::exception& e) {
                        std::lock_guard lock(failureLock);
                        failures.push_back(files[k].fileName + ": " + e.what());
                    }
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(failureLock);
                failures.push_back(e.what());
            }
        });
    for (std::thread& t : workers) t.join();
    for (const std::string& f : failures) std::fprintf(stderr, "velmaroc-term-measure: %s\n", f.c_str());
    if (!failures.empty()) return 1;

    std::map<std::string, const ClipHearing*> byName;
    for (const ClipHearing& h : hearings) byName[h.fileName] = &h;

    std::printf("Narration clips heard by pocketsphinx (en-us)%s\n\n", folder.empty() ? ", as made now" : (", from " + folder).c_str());
    std::printf("| lesson | clips | words | errors | mean word error rate (per clip) | word error rate (all words) | terms | heard |\n|---|---|---|---|---|---|---|---|\n");
    for (const NarrationTable& table : narrationTables()) {
        Tally tally;
        double clipRates = 0;
        std::set<std::string> seen;
        for (const vm::NarrationClip& clip : table.clips) {
            auto at = byName.find(std::string(clip.fileName));
            if (at == byName.end() || !seen.insert(at->first).second) continue;
            tally.add(*at->second);
            clipRates += static_cast<double>(at->second->errors) / static_cast<double>(at->second->reference.size());
        }
        if (tally.clips == 0) continue;
        std::printf("| %s | %d | %d | %d | %.1f %% | %.1f %% | %d | %d (%.0f %%) |\n", std::string(table.lesson).c_str(),
                    tally.clips, tally.referenceWords, tally.errors, 100.0 * clipRates / tally.clips,
                    100.0 * tally.wordErrorRate(), tally.termOccurrences(), tally.termsHeard(),
                    100.0 * tally.termsHeard() / std::max(1, tally.termOccurrences()));
    }
    Tally all;
    for (const ClipHearing& h : hearings) all.add(h);
    std::printf("| all (each file once) | %d | %d | %d | | %.1f %% | %d | %d (%.0f %%) |\n\n", all.clips,
                all.referenceWords, all.errors, 100.0 * all.wordErrorRate(), all.termOccurrences(), all.termsHeard(),
                100.0 * all.termsHeard() / std::max(1, all.termOccurrences()));
    printTerms(all);

    if (!details.empty()) {
        std::ofstream out(details);
        for (const ClipHearing& h : hearings) {
            out << h.fileName << '\t' << h.errors << '\t' << joined(h.reference) << '\t' << joined(h.heard) << '\t';
            for (const ClipHearing::Term& t : h.terms)
                out << t.term << (t.heard ? "+" : "-") << t.heardAs << ';';
            out << '\n';
        }
    }
    return 0;
}
