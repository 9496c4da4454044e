#include "spoken_form.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace vm::datakit {

namespace {

// Words said slower, in lower case: the interval names and their parts, and
// the words a lesson names pitch and its steps by.
constexpr std::array<std::string_view, 35> kTermWords{
    "unison",   "unisons",  "second",  "seconds",   "third",     "thirds",    "fourth",     "fourths",   "fifth",
    "fifths",   "sixth",    "sixths",  "seventh",   "sevenths",  "octave",    "octaves",    "tritone",   "tritones",
    "perfect",  "major",    "minor",   "augmented", "diminished", "interval", "intervals",  "semitone",  "semitones",
    "pitch",    "pitches",  "half",    "step",      "steps",     "solfege",   "sharp",      "flat"};

// Terms whose "th" the voice softens. "sixth" is heard "six" or "cities"
// with its "th" softened or not: it keeps the voice's own.
constexpr std::array<std::string_view, 1> kSoftTh{"fourth"};

// Said slower with the term that follows them.
constexpr std::array<std::string_view, 2> kTermLeads{"absolute", "relative"};

std::string lower(std::string_view word) {
    std::string out;
    for (char c : word) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, const std::string& word) {
    for (std::string_view w : list)
        if (w == word) return true;
    return false;
}

void escaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
}

struct Word {
    std::size_t from, to;  // the letters of the word in the text
    bool term = false;
};

// The runs of letters in a text, in order.
std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> found;
    for (std::size_t k = 0; k < text.size();) {
        if (!std::isalpha(static_cast<unsigned char>(text[k]))) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        found.push_back({k, end});
        k = end;
    }
    return found;
}

}  // namespace

SpokenForm spokenForm(std::string_view words) {
    // "C#4" is "C sharp 4" (flite says the sign as "hash").
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k] == '#' && k > 0 && words[k - 1] >= 'A' && words[k - 1] <= 'G') {
            text += " sharp";
            if (k + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[k + 1]))) text += ' ';
        } else {
            text += words[k];
        }
    }
    std::vector<Word> found = wordsOf(text);
    for (Word& w : found) w.term = among(kTermWords, lower(std::string_view(text).substr(w.from, w.to - w.from)));
    for (std::size_t k = 0; k + 1 < found.size(); ++k)
        if (found[k + 1].term && among(kTermLeads, lower(std::string_view(text).substr(found[k].from, found[k].to - found[k].from))))
            found[k].term = true;
    bool any = false;
    for (const Word& w : found) any = any || w.term;
    if (!any) return {text, false};

    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f", kTermRate);
    // Neighbouring terms joined by nothing but spaces or a hyphen are one
    // slower stretch ("Perfect Fifth", "half-steps").
    std::string out = "<speak>";
    std::size_t at = 0;
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (!found[k].term) continue;
        std::size_t last = k;
        while (last + 1 < found.size() && found[last + 1].term) {
            const std::string_view between = std::string_view(text).substr(found[last].to, found[last + 1].from - found[last].to);
            if (between.find_first_not_of(" -") != std::string_view::npos) break;
            ++last;
        }
        escaped(out, std::string_view(text).substr(at, found[k].from - at));
        out += "<prosody rate=\"";
        out += rate;
        out += "\">";
        escaped(out, std::string_view(text).substr(found[k].from, found[last].to - found[k].from));
        out += "</prosody>";
        at = found[last].to;
        k = last;
    }
    escaped(out, std::string_view(text).substr(at));
    out += "</speak>";
    return {out, true};
}

std::vector<std::string> softThWords(std::string_view words) {
    std::vector<std::string> found;
    for (const Word& w : wordsOf(words)) {
        const std::string word = lower(words.substr(w.from, w.to - w.from));
        if (among(kSoftTh, word) && std::find(found.begin(), found.end(), word) == found.end()) found.push_back(word);
    }
    return found;
}

const char* teacherLexiconPath() { return VELMAROC_TEACHER_LEXICON; }

}  // namespace vm::datakit
