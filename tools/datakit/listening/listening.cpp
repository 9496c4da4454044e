/*
 * Scores recorded speech against the text it should say, with pocketsphinx as the listener. The
 * text is cut into tokens once per use, and both the reference words and the musical terms come
 * from that same cut, so a term's word index is valid in the reference. For one clip, free
 * recognition is aligned with the reference to give the errors and the plain terms; note letters
 * are then picked through a grammar, and hard words through keyword search. The grammar and
 * keyword passes share one decoder, so each selects its own search before decoding and reads its
 * result before the next decode. Decoders are built and freed under a process-wide lock, but
 * decoding takes none. Tallies then sum the clip results per term.
 */
#include "listening.h"

#include <ckd_alloc.h>
#include <pocketsphinx.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "waveforms.h"

namespace vm::datakit {

namespace {

// Clips at another rate are resampled to this one before decoding, and the silent padding is sized
// from it too.
constexpr int kListenerRate = 16000;
constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";

// How the terms the model's dictionary lacks are said, for spotting them
// (its phone set; alternatives that a speaker of American English uses).
const std::map<std::string, std::vector<std::string>, std::less<>> kSpottedPronunciations = {
    {"tritone", {"T R AY T OW N"}},
    {"tritones", {"T R AY T OW N Z"}},
    {"semitone", {"S EH M IY T OW N", "S EH M AY T OW N", "S EH M IH T OW N"}},
    {"semitones", {"S EH M IY T OW N Z", "S EH M AY T OW N Z", "S EH M IH T OW N Z"}},
    {"solfege", {"S OW L F EH ZH", "S AA L F EH ZH", "S OW L F EH JH"}},
    {"fa", {"F AA"}},
};

// A keyword-spotting detection threshold (pocketsphinx's own default for
// phrases of a few syllables), one for all, so that no term is helped;
constexpr const char* kSpotThreshold = "1e-20";
// but a word of one short syllable matches a piece of almost any sentence at
// it: "pitch" was found at 1e-20 in 209 of 351 of the voice's clips that do
// not say it, and at 1e-10 in 25 of 122. At 1e0 it was found in 2 of those
// 122 (one of them saying "picture") and still in 51 of the 55 places said.
constexpr const char* kShortWordSpotThreshold = "1e0";

// Compares the whole phrase, so "pitches", which has a second syllable, keeps the common
// threshold.
const char* spotThreshold(std::string_view phrase) {
    return phrase == "pitch" ? kShortWordSpotThreshold : kSpotThreshold;
}

// The model's dictionary: every word's pronunciations, for telling
// homophones apart from errors ("c" heard as "see" was heard right).
class Dictionary {
public:
    // The file is read on the first call, and the language guarantees that threads calling at once
    // wait for that one load. If the constructor throws, the next call tries again.
    static const Dictionary& get() {
        static const Dictionary dictionary;
        return dictionary;
    }
    bool knows(const std::string& word) const { return pronunciations_.contains(word); }
    // Equal spellings count as alike even when the dictionary lacks the word. Otherwise one shared
    // pronunciation is enough, so "read" matches "red" through its past-tense form; a word missing
    // from the dictionary matches only itself.
    bool soundAlike(const std::string& a, const std::string& b) const {
        if (a == b) return true;
        auto pa = pronunciations_.find(a), pb = pronunciations_.find(b);
        if (pa == pronunciations_.end() || pb == pronunciations_.end()) return false;
        for (const std::string& p : pa->second)
            if (std::find(pb->second.begin(), pb->second.end(), p) != pb->second.end()) return true;
        return false;
    }

private:
    Dictionary() {
        std::ifstream in(std::string(kModel) + "/cmudict-en-us.dict");
        if (!in) throw std::runtime_error(std::string("cannot read ") + kModel + "/cmudict-en-us.dict (Debian package pocketsphinx-en-us)");
        for (std::string line; std::getline(in, line);) {
            const std::size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            std::string word = line.substr(0, space);
            // Further pronunciations are listed under names such as "read(2)". Cutting at the
            // parenthesis gathers them all under the plain word, which is what soundAlike looks
            // up.
            if (const std::size_t paren = word.find('('); paren != std::string::npos) word.resize(paren);
            pronunciations_[word].push_back(line.substr(space + 1));
        }
    }
    std::map<std::string, std::vector<std::string>> pronunciations_;
};

const std::array<const char*, 20> kOnes = {"zero",    "one",     "two",       "three",    "four",
                                           "five",    "six",     "seven",     "eight",    "nine",
                                           "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                           "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const std::array<const char*, 10> kTens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Appends the words of n by peeling off the largest unit and recursing on both parts: 1204 gives
// "one" "thousand", then 204 gives "two" "hundred", then "four". Each remainder is tested first,
// so 100 does not become "one hundred zero"; "zero" comes out only when n itself is 0. n must not
// be negative, since it ends up as an array index; the callers pass only runs of digits.
void numberWords(long n, std::vector<std::string>& out) {
    if (n >= 1000000) {
        numberWords(n / 1000000, out);
        out.push_back("million");
        if (n % 1000000) numberWords(n % 1000000, out);
        return;
    }
    if (n >= 1000) {
        numberWords(n / 1000, out);
        out.push_back("thousand");
        if (n % 1000) numberWords(n % 1000, out);
        return;
    }
    if (n >= 100) {
        out.push_back(kOnes[static_cast<std::size_t>(n / 100)]);
        out.push_back("hundred");
        if (n % 100) numberWords(n % 100, out);
        return;
    }
    // From here n is 20 to 99, so the index into kTens is 2 to 9 and its first two entries are
    // never read.
    if (n >= 20) {
        out.push_back(kTens[static_cast<std::size_t>(n / 10)]);
        if (n % 10) out.push_back(kOnes[static_cast<std::size_t>(n % 10)]);
        return;
    }
    out.push_back(kOnes[static_cast<std::size_t>(n)]);
}

// A run of letters, digits, apostrophes and '#' in the text, with what
// follows it, and the words it is spoken as.
struct Token {
    std::string raw;
    // True when the next character after the token, blanks skipped, is "(". It separates a
    // syllable being named, as in "Do (", from an ordinary word such as "So" at the start of a
    // sentence.
    bool beforeParenthesis = false;
    std::vector<std::string> words;
};

bool isNoteLetter(char c) { return c >= 'A' && c <= 'G'; }

// Gathers characters into raw and calls flush at each separator and once more at the end of the
// text. A hyphen is a separator, so "half-step" gives two tokens, just as "half step" does.
std::vector<Token> tokens(std::string_view text) {
    std::vector<Token> out;
    std::string raw;
    // Ends the token being gathered, if there is one; at is the index just past it, from where the
    // look-ahead for a parenthesis starts. Several separators in a row are harmless because raw is
    // then empty.
    auto flush = [&](std::size_t at) {
        if (raw.empty()) return;
        Token token{raw, false, {}};
        std::size_t k = at;
        while (k < text.size() && text[k] == ' ') ++k;
        token.beforeParenthesis = k < text.size() && text[k] == '(';
        // Apostrophes that quote rather than join go.
        while (!raw.empty() && raw.front() == '\'') raw.erase(raw.begin());
        while (!raw.empty() && raw.back() == '\'') raw.pop_back();
        // "C#4": a note letter, its sharp and its octave.
        if (raw.size() >= 2 && isNoteLetter(raw[0]) &&
            std::all_of(raw.begin() + 1, raw.end(), [](char c) { return c == '#' || std::isdigit(static_cast<unsigned char>(c)); })) {
            token.words.push_back(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(raw[0])))));
            // k2 steps over the letter and then the sharp, so what is left is the octave: "C#4"
            // gives "c", "sharp", "four", while "C4" gives "c", "four".
            std::size_t k2 = 1;
            if (raw[k2] == '#') {
                token.words.push_back("sharp");
                ++k2;
            }
            if (k2 < raw.size()) numberWords(std::stol(raw.substr(k2)), token.words);
        } else {
            // Letters and digits apart: "19" is a number, "2nd" is not met.
            std::string part;
            bool digits = false;
            // Emits the gathered part as number words or as one lower-case word, depending on
            // digits. It must therefore run before digits changes, and it does nothing on an empty
            // part, as at the first character.
            auto put = [&] {
                if (part.empty()) return;
                if (digits) numberWords(std::stol(part), token.words);
                else token.words.push_back(part);
                part.clear();
            };
            for (char c : raw) {
                if (c == '#') {
                    put();
                    token.words.push_back("sharp");
                    continue;
                }
                const bool digit = std::isdigit(static_cast<unsigned char>(c));
                // A change between letters and digits ends a part: "bar2" gives "bar" and then
                // "two".
                if (digit != digits) put();
                digits = digit;
                part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            put();
        }
        // A token of nothing but apostrophes has no words and is dropped. Every token returned
        // thus has at least one word, which musicalTerms relies on when it takes words.front().
        if (!token.words.empty()) out.push_back(std::move(token));
        raw.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '#') raw += c;
        else flush(i);
    }
    flush(text.size());
    return out;
}

struct TermWord {
    std::string_view term;
    std::string_view singular, plural;
};
// Maps a single spoken word, singular or plural, to the term it is reported under. Half steps span
// two tokens, and musicalTerms matches them before it consults this table.
constexpr std::array<TermWord, 19> kTermWords{{
    {"unison", "unison", "unisons"},       {"second", "second", "seconds"},   {"third", "third", "thirds"},
    {"fourth", "fourth", "fourths"},       {"fifth", "fifth", "fifths"},      {"sixth", "sixth", "sixths"},
    {"seventh", "seventh", "sevenths"},    {"octave", "octave", "octaves"},   {"tritone", "tritone", "tritones"},
    {"perfect", "perfect", "perfect"},     {"major", "major", "major"},       {"minor", "minor", "minor"},
    {"augmented", "augmented", "augmented"}, {"diminished", "diminished", "diminished"},
    {"interval", "interval", "intervals"}, {"semitone", "semitone", "semitones"}, {"pitch", "pitch", "pitches"},
    {"solfege", "solfege", "solfege"},     {"half step", "", ""},
}};

// The order matters: Tally::add sorts its entries by position here. A term added elsewhere but not
// here would sort after all the others.
constexpr std::array<std::string_view, 20> kTermNames{
    "unison",     "second",   "third",    "fourth",    "fifth",     "sixth", "seventh",
    "octave",     "tritone",  "perfect",  "major",     "minor",     "augmented",
    "diminished", "interval", "half step", "semitone", "pitch",     "note name", "solfege"};

// Case-sensitive on purpose of the lookup: only the capitalised form passes, so "do" and "so" in
// running text are not taken for syllables.
bool isSolfegeSyllable(const std::string& raw) {
    static const std::set<std::string, std::less<>> syllables = {"Do", "Re", "Mi", "Fa", "Sol", "So", "La", "Ti"};
    return syllables.contains(raw);
}

}  // namespace

std::vector<std::string> spokenWords(std::string_view text) {
    std::vector<std::string> out;
    for (Token& token : tokens(text)) out.insert(out.end(), token.words.begin(), token.words.end());
    return out;
}

std::span<const std::string_view> termNames() { return kTermNames; }

bool spottedTerm(std::string_view term) {
    return term == "tritone" || term == "semitone" || term == "solfege";
}

bool spottedPhrase(std::string_view phrase) { return phrase == "pitches" || phrase == "pitch"; }

bool chosenTerm(std::string_view term) { return term == "note name"; }

std::vector<TermOccurrence> musicalTerms(std::string_view text) {
    const std::vector<Token> all = tokens(text);
    // Running totals that turn token positions into word positions. For "Play C#4 now" the tokens
    // have 1, 3 and 1 words, giving 0, 1, 4, 5; the note, token 1, starts at word 1 and has 4 - 1
    // = 3 words. These positions index spokenWords of the same text, since both flatten the same
    // tokens.
    std::vector<std::size_t> firstWord(all.size() + 1, 0);
    for (std::size_t k = 0; k < all.size(); ++k) firstWord[k + 1] = firstWord[k] + all[k].words.size();
    std::vector<TermOccurrence> out;
    auto add = [&](std::string_view term, std::size_t from, std::size_t to) {  // tokens [from, to)
        TermOccurrence occurrence{std::string(term), firstWord[from], firstWord[to] - firstWord[from], {}};
        for (std::size_t k = from; k < to; ++k)
            for (const std::string& w : all[k].words) occurrence.phrase += (occurrence.phrase.empty() ? "" : " ") + w;
        out.push_back(std::move(occurrence));
    };
    // Each token goes to the first rule that takes it, in the order half step, note, syllable,
    // single-word term, so no token is counted twice.
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Token& token = all[k];
        const std::string& word = token.words.front();
        const std::string& raw = token.raw;
        if (word == "half" && k + 1 < all.size() && (all[k + 1].raw == "step" || all[k + 1].raw == "steps")) {
            add("half step", k, k + 2);
            // Skips "step"; the loop's own increment moves past "half".
            ++k;
            continue;
        }
        // A note: a capital letter on its own (not the article "A" unless a
        // sharp, flat or octave tells it is one), with its sharp or flat.
        if (isNoteLetter(raw[0]) && (raw.size() == 1 || token.words.size() > 1)) {
            // A following "sharp" or "flat" joins the note, so "B flat" is one occurrence of two
            // words. "A fifth" has no such sign and leaves "A" as the article, while "A sharp" and
            // "A4" are notes.
            const bool sign = k + 1 < all.size() && (all[k + 1].raw == "sharp" || all[k + 1].raw == "flat");
            if (raw != "A" || sign || token.words.size() > 1) {
                std::size_t end = k + 1 + (sign ? 1 : 0);
                add("note name", k, end);
                k = end - 1;
                continue;
            }
        }
        // "Do" and "Fa" also begin with a note letter, but being longer than one character and
        // only one word each, they fall through the note rule to here.
        if (isSolfegeSyllable(raw) && token.beforeParenthesis) {
            add("solfege", k, k + 1);
            continue;
        }
        for (const TermWord& t : kTermWords)
            if (!t.singular.empty() && token.words.size() == 1 && (word == t.singular || word == t.plural)) {
                add(t.term, k, k + 1);
                break;
            }
    }
    return out;
}

// Word-level edit distance, where words that sound alike cost nothing. For reference "a perfect
// fifth" and heard "a fifth" it gives 1 error, heardAs "a", "", "fifth" and matched true, false,
// true.
Alignment align(const std::vector<std::string>& reference, const std::vector<std::string>& heard) {
    const Dictionary& dictionary = Dictionary::get();
    const std::size_t n = reference.size(), m = heard.size();
    // cost[i][j] is the fewest edits between the first i reference words and the first j heard
    // words. The first column is all deletions and the first row all insertions.
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) cost[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) cost[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            cost[i][j] = std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1,
                                   cost[i - 1][j - 1] + (dictionary.soundAlike(reference[i - 1], heard[j - 1]) ? 0 : 1)});
    Alignment a;
    a.errors = cost[n][m];
    a.heardAs.assign(n, "");
    a.matched.assign(n, false);
    // Walks back from the end along one cheapest path. The diagonal is tried first, so on a tie a
    // word is reported as replaced rather than lost.
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        if (i > 0 && j > 0 &&
            cost[i][j] == cost[i - 1][j - 1] + (dictionary.soundAlike(reference[i - 1], heard[j - 1]) ? 0 : 1)) {
            a.heardAs[i - 1] = heard[j - 1];
            a.matched[i - 1] = dictionary.soundAlike(reference[i - 1], heard[j - 1]);
            --i;
            --j;
        } else if (i > 0 && cost[i][j] == cost[i - 1][j] + 1) {
            // The reference word was lost: its heardAs stays "" and its matched stays false.
            --i;
        } else {
            // An extra heard word, which belongs to no reference word and shows only in errors. j
            // is above 0 here, because with j at 0 and i above 0 the deletion branch holds.
            --j;
        }
    }
    return a;
}

struct Listener::Decoder {
    ps_decoder_t* language = nullptr;  // the model of English as it stands
    // Also serves the grammar in choose, so the added terms can be used there too.
    ps_decoder_t* spotting = nullptr;  // with the spotted terms added to its dictionary
    // A temporary file of this decoder's own, rewritten for each keyword search and removed with
    // the decoder.
    std::string keyFile;

    // pocketsphinx's set-up and tear-down share the library's global state
    // (its configuration and log), so threads making listeners at once crash.
    static std::mutex& setUpLock() {
        static std::mutex lock;
        return lock;
    }

    // Takes no lock itself, so the caller must hold setUpLock, as the constructor does.
    static ps_decoder_t* make() {
        const std::string model = kModel;
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "/en-us").c_str(), "-lm",
                                       (model + "/en-us.lm.bin").c_str(), "-dict",
                                       (model + "/cmudict-en-us.dict").c_str(), "-logfn", "/dev/null", nullptr);
        if (!config) throw std::runtime_error("cannot configure pocketsphinx");
        ps_decoder_t* decoder = ps_init(config);
        // The decoder holds its own reference to the configuration, so this one is given up
        // whether or not ps_init succeeded.
        cmd_ln_free_r(config);
        if (!decoder)
            throw std::runtime_error(std::string("cannot load the recogniser's model from ") + kModel +
                                     " (Debian packages libpocketsphinx-dev, pocketsphinx-en-us)");
        return decoder;
    }

    Decoder() {
        std::lock_guard lock(setUpLock());
        language = make();
        spotting = make();
        for (const auto& [word, pronunciations] : kSpottedPronunciations)
            for (std::size_t k = 0; k < pronunciations.size(); ++k) {
                // Pocketsphinx names alternatives "word", "word(2)", "word(3)", and the plain word
                // has to exist before its alternatives. Listener::spot builds the same names, so
                // the two must change together.
                const std::string name = k == 0 ? word : word + "(" + std::to_string(k + 1) + ")";
                ps_add_word(spotting, name.c_str(), pronunciations[k].c_str(), FALSE);
            }
        char pattern[] = "/tmp/velmaroc-listening-XXXXXX";
        // mkstemp creates the file under a unique name, so decoders in other threads or processes
        // do not overwrite each other's phrases. Only the name is kept; spot opens the file again
        // by it.
        const int fd = ::mkstemp(pattern);
        if (fd < 0) throw std::runtime_error("cannot make a key-phrase file");
        ::close(fd);
        keyFile = pattern;
    }
    ~Decoder() {
        std::lock_guard lock(setUpLock());
        ps_free(language);
        ps_free(spotting);
        ::unlink(keyFile.c_str());
    }
};

namespace {

// Converts a clip to 16-bit samples at the listener's rate, with 8000 zeros before and after.
// Values beyond full scale are clipped, not wrapped: 1.2 would be 39320 and becomes 32767.
std::vector<int16_t> listenerSamples(const SoundClip& clip) {
    Samples samples = clip.rate == kListenerRate ? clip.samples : resample(clip.samples, clip.rate, kListenerRate);
    std::vector<int16_t> pcm(kListenerRate / 2, 0);
    for (float s : samples) pcm.push_back(static_cast<int16_t>(std::clamp(std::lround(s * 32767.0f), -32768L, 32767L)));
    pcm.insert(pcm.end(), kListenerRate / 2, 0);
    return pcm;
}

// Runs the whole clip through whichever search is active on the decoder, as one complete
// utterance. The result stays in the decoder, to be read by the caller before the next utterance
// starts.
void decode(ps_decoder_t* decoder, const std::vector<int16_t>& pcm) {
    if (ps_start_utt(decoder) < 0) throw std::runtime_error("the recogniser cannot start listening");
    ps_process_raw(decoder, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(decoder);
}

}  // namespace

Listener::Listener() : decoder_(std::make_unique<Decoder>()) {}
// Defined here because deleting through the unique_ptr needs the complete Decoder type, which the
// header only declares.
Listener::~Listener() = default;

std::vector<std::string> Listener::hear(const SoundClip& clip) {
    decode(decoder_->language, listenerSamples(clip));
    std::vector<std::string> words;
    // ps_seg_next frees the iterator when it reaches the end and returns null, so running the loop
    // to its end leaves nothing to release.
    for (ps_seg_t* seg = ps_seg_iter(decoder_->language); seg; seg = ps_seg_next(seg)) {
        std::string word = ps_seg_word(seg);
        if (word.empty() || word[0] == '<' || word[0] == '[') continue;  // silence and noise
        // The recogniser names the pronunciation it matched, such as "read(2)"; the reference has
        // the plain word.
        if (const std::size_t paren = word.find('('); paren != std::string::npos) word.resize(paren);
        while (!word.empty() && word.back() == '.') word.pop_back();  // "c." is the letter c
        words.push_back(word);
    }
    return words;
}

std::vector<int> Listener::spot(const SoundClip& clip, const std::vector<std::string>& phrases) {
    std::vector<int> counts(phrases.size(), 0);
    if (phrases.empty()) return counts;
    const std::vector<int16_t> pcm = listenerSamples(clip);
    // Each phrase on its own, in each of its pronunciations; the best of them counts.
    for (std::size_t p = 0; p < phrases.size(); ++p) {
        // A phrase not in the table is spotted once, with the pronunciation the model's dictionary
        // gives its plain name.
        const auto known = kSpottedPronunciations.find(phrases[p]);
        const std::size_t variants = known == kSpottedPronunciations.end() ? 1 : known->second.size();
        for (std::size_t v = 0; v < variants; ++v) {
            const std::string name = v == 0 ? phrases[p] : phrases[p] + "(" + std::to_string(v + 1) + ")";
            {
                std::ofstream keys(decoder_->keyFile, std::ios::trunc);
                keys << name << " /" << spotThreshold(phrases[p]) << "/\n";
            }
            if (ps_set_kws(decoder_->spotting, "spot", decoder_->keyFile.c_str()) < 0 ||
                ps_set_search(decoder_->spotting, "spot") < 0)
                throw std::runtime_error("the recogniser cannot spot \"" + name + "\"");
            decode(decoder_->spotting, pcm);
            int found = 0;
            for (ps_seg_t* seg = ps_seg_iter(decoder_->spotting); seg; seg = ps_seg_next(seg)) ++found;
            // The largest count is taken, not the sum, since several pronunciations can fire on
            // the same spoken word: counts of 1, 2 and 1 mean 2 occurrences, not 4.
            counts[p] = std::max(counts[p], found);
        }
    }
    return counts;
}

std::vector<std::string> Listener::choose(const SoundClip& clip, const std::vector<std::string>& words,
                                          const std::vector<std::vector<std::string>>& choices) {
    // Words the dictionary lacks (a name, "hz") are left to the silence and
    // neighbours around them: the choice is about the open words.
    std::string grammar = "#JSGF V1.0;\ngrammar clip;\npublic <clip> =";
    // Positions in words of those that entered the grammar, used to map the recognised words back.
    std::vector<std::size_t> kept;
    // Asks the decoder that will run the grammar, because its dictionary has the added terms.
    // ps_lookup_word returns an allocated string that the caller has to free.
    auto known = [&](const std::string& word) {
        char* pronunciation = ps_lookup_word(decoder_->spotting, word.c_str());
        if (!pronunciation) return false;
        ckd_free(pronunciation);
        return true;
    };
    for (std::size_t k = 0; k < words.size(); ++k) {
        // choices may be shorter than words; positions past its end are fixed words. For "from",
        // "c" with the second open to all seven letters, the grammar body is " from ( a | b | c |
        // d | e | f | g )".
        if (k < choices.size() && !choices[k].empty()) {
            grammar += " (";
            for (std::size_t c = 0; c < choices[k].size(); ++c) grammar += (c ? " | " : " ") + choices[k][c];
            grammar += " )";
        } else if (known(words[k])) {
            grammar += " " + words[k];
        } else {
            continue;
        }
        kept.push_back(k);
    }
    grammar += ";\n";
    if (ps_set_jsgf_string(decoder_->spotting, "choice", grammar.c_str()) < 0 ||
        ps_set_search(decoder_->spotting, "choice") < 0)
        throw std::runtime_error("the recogniser cannot take the grammar " + grammar);
    decode(decoder_->spotting, listenerSamples(clip));
    std::vector<std::string> heard;
    for (ps_seg_t* seg = ps_seg_iter(decoder_->spotting); seg; seg = ps_seg_next(seg)) {
        std::string word = ps_seg_word(seg);
        if (word.empty() || word[0] == '<' || word[0] == '[' || word == "NULL") continue;
        if (const std::size_t paren = word.find('('); paren != std::string::npos) word.resize(paren);
        heard.push_back(word);
    }
    // A way through the grammar says every kept word once, in order.
    if (heard.size() != kept.size()) return {};
    // Words left out of the grammar keep an empty string at their position, so the result lines up
    // with words. With kept holding 1 and 2, heard[0] goes to out[1] and heard[1] to out[2].
    std::vector<std::string> out(words.size());
    for (std::size_t k = 0; k < kept.size(); ++k) out[kept[k]] = heard[k];
    return out;
}

// errors comes from the free recognition alone: a term found by spotting or by choice can count as
// heard while its word still counts as an error. result.terms holds plain terms first, then notes,
// then spotted ones, not the order of the text.
ClipHearing hearClip(Listener& listener, const std::string& fileName, const std::string& words, const SoundClip& clip) {
    ClipHearing result;
    result.fileName = fileName;
    result.reference = spokenWords(words);
    result.heard = listener.hear(clip);
    const Alignment alignment = align(result.reference, result.heard);
    result.errors = alignment.errors;
    const std::vector<TermOccurrence> terms = musicalTerms(words);
    std::vector<std::string> spotPhrases;
    std::vector<std::vector<std::string>> choices;
    for (const TermOccurrence& t : terms) {
        if (chosenTerm(t.term)) {
            // The letter is open; its sharp, flat or octave is said as written.
            choices.resize(result.reference.size());
            choices[t.firstWord] = {"a", "b", "c", "d", "e", "f", "g"};
            continue;
        }
        if (heardBySpotting(t)) {
            // Each distinct phrase is spotted once; its count is shared out among its occurrences
            // below.
            if (std::find(spotPhrases.begin(), spotPhrases.end(), t.phrase) == spotPhrases.end())
                spotPhrases.push_back(t.phrase);
            continue;
        }
        ClipHearing::Term term{t.term, t.phrase, true, {}};
        std::string heardAs;
        for (std::size_t k = t.firstWord; k < t.firstWord + t.wordCount; ++k) {
            // A term of several words is heard only if every word matched. "half step" heard as
            // "have step" fails with that text, and if "step" was lost it is reported as "half -".
            term.heard = term.heard && alignment.matched[k];
            heardAs += (heardAs.empty() ? "" : " ") + (alignment.heardAs[k].empty() ? std::string("-") : alignment.heardAs[k]);
        }
        if (!term.heard) term.heardAs = heardAs;
        result.terms.push_back(std::move(term));
    }
    // Filled only when the text names a note, so other clips skip the grammar pass.
    if (!choices.empty()) {
        const std::vector<std::string> chosen = listener.choose(clip, result.reference, choices);
        for (const TermOccurrence& t : terms) {
            if (!chosenTerm(t.term)) continue;
            // An empty result from choose means no way through the grammar, and every note in the
            // clip then counts as not heard, shown as "-". The conditional yields a temporary
            // string, which the reference keeps alive to the end of the loop body.
            const std::string& letter = chosen.empty() ? std::string() : chosen[t.firstWord];
            const bool heard = letter == result.reference[t.firstWord];
            result.terms.push_back({t.term, t.phrase, heard, heard ? std::string() : letter.empty() ? "-" : letter});
        }
    }
    const std::vector<int> spotted = listener.spot(clip, spotPhrases);
    for (std::size_t p = 0; p < spotPhrases.size(); ++p) {
        // Spotting tells how often, not where, so the count is credited to the earliest
        // occurrences: with a phrase written three times and found twice, the first two are heard
        // and the third is not. Finds beyond the number written are ignored.
        int left = spotted[p];
        for (const TermOccurrence& t : terms)
            if (heardBySpotting(t) && t.phrase == spotPhrases[p])
                result.terms.push_back({t.term, t.phrase, left-- > 0, {}});
    }
    return result;
}

void Tally::add(const ClipHearing& clip) {
    ++clips;
    referenceWords += static_cast<int>(clip.reference.size());
    errors += clip.errors;
    for (const ClipHearing::Term& t : clip.terms) {
        auto at = std::find_if(terms.begin(), terms.end(), [&](const auto& e) { return e.first == t.term; });
        if (at == terms.end()) {
            terms.emplace_back(t.term, TermTally{});
            std::sort(terms.begin(), terms.end(), [](const auto& a, const auto& b) {
                const auto names = termNames();
                return std::find(names.begin(), names.end(), a.first) < std::find(names.begin(), names.end(), b.first);
            });
            // Adding an entry and sorting both leave the earlier iterator useless, so the term is
            // looked up again.
            at = std::find_if(terms.begin(), terms.end(), [&](const auto& e) { return e.first == t.term; });
        }
        ++at->second.occurrences;
        // A mishearing containing "-" had at least one lost word, so it counts as an occurrence
        // not heard but is not listed as something heard instead. Spotted terms have no heardAs
        // and are not listed either.
        if (t.heard) ++at->second.heard;
        else if (!t.heardAs.empty() && t.heardAs.find('-') == std::string::npos) at->second.misheardAs.push_back(t.heardAs);
    }
}

int Tally::termOccurrences() const {
    int n = 0;
    for (const auto& [name, t] : terms) n += t.occurrences;
    return n;
}

int Tally::termsHeard() const {
    int n = 0;
    for (const auto& [name, t] : terms) n += t.heard;
    return n;
}

// Returns null for a term that has not occurred in any added clip. The pointer refers into terms,
// so it should not be kept across a call to add, which may move or reorder the entries.
const TermTally* Tally::term(std::string_view name) const {
    for (const auto& [n, t] : terms)
        if (n == name) return &t;
    return nullptr;
}

}  // namespace vm::datakit
