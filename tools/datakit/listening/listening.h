// The narration as a listener hears it: an offline recogniser (pocketsphinx
// with its US English model, Debian packages libpocketsphinx-dev and
// pocketsphinx-en-us) listens to the teacher's clips, and its words are set
// against the words he was meant to say. The musical terms the lessons teach
// are counted one by one: a clip can score well on its plain words and still
// lose the one word it exists for.
//
// Three ways of listening. The recogniser's language model decides most
// words. For the terms it scarcely knows (words missing from its dictionary
// such as "tritone", "semitone" and "solfege", and the solfege syllables,
// which its model of English makes improbable wherever they stand) it would
// fail however clearly they were spoken, so those are listened for by
// keyword spotting: is the phrase in the clip, as its sounds, at a fixed
// detection threshold. Note names are single letters, improbable to the
// model too, but a spotter cannot tell them apart: it finds "from c",
// "from d" and "from g" alike in a clip that says "from C". So a note is
// chosen instead, as a listener who reads the balloon knows a note is named
// and tells which: the clip's own words as a grammar, each note's letter
// open to all seven, and the letter the recogniser picks is what was heard.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sound_output.h"

namespace vm::datakit {

// Lower-case words as a recogniser writes them: numbers spelled out ("C#4"
// is "c sharp four", "131" "one hundred thirty one"), hyphens and other
// punctuation separate, apostrophes stay.
std::vector<std::string> spokenWords(std::string_view text);

// The musical terms, by the name reports give them.
struct TermOccurrence {
    std::string term;            // "fifth", "half step", "note name", "solfege"
    std::size_t firstWord = 0;   // in spokenWords(text)
    std::size_t wordCount = 1;
    std::string phrase;          // its words: "c sharp"
};
std::vector<TermOccurrence> musicalTerms(std::string_view text);
// Every term name, in report order.
std::span<const std::string_view> termNames();
// Heard by keyword spotting rather than through the language model: every
// occurrence of these terms,
bool spottedTerm(std::string_view term);
// and these phrases of other terms: "pitches" and "pitch". The model writes
// "pictures" for "pitches" in every flite voice (plain flite too), while a
// spotter listening to the same clips finds "pitches" where it is said and
// not where "pictures" or "teachers" is, so the sounds are there and the
// model is what loses the word. The singular likewise: of its 169
// occurrences the model wrote another word for 18 ("picture" 8 times,
// "bitch" 3, "pitcher" 2, "future", "punchline" ...), each more probable to
// it there, and lost 8, while a spotter (at the stricter threshold a word of
// one syllable needs) finds it in 51 of 55 places said and in 2 of 122 clips
// that do not say it.
bool spottedPhrase(std::string_view phrase);
inline bool heardBySpotting(const TermOccurrence& t) { return spottedTerm(t.term) || spottedPhrase(t.phrase); }
// Heard by choosing among their kind with the rest of the clip's words given.
bool chosenTerm(std::string_view term);

// Substitutions + deletions + insertions of the best alignment, and for each
// reference word what became of it: the heard word it matched or was
// replaced by, or "" where it was lost.
struct Alignment {
    int errors = 0;
    std::vector<std::string> heardAs;
    std::vector<bool> matched;
};
Alignment align(const std::vector<std::string>& reference, const std::vector<std::string>& heard);

// One recogniser; not thread-safe, so one per thread. Throws
// std::runtime_error when the model cannot be loaded.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The words heard in the clip (any rate; heard at 16 kHz, with half a
    // second of silence either side as a recording would have).
    std::vector<std::string> hear(const SoundClip& clip);
    // How many times each phrase is spotted in the clip.
    std::vector<int> spot(const SoundClip& clip, const std::vector<std::string>& phrases);
    // The words heard when the clip must say `words` in order, but where
    // `choices[k]` is not empty the k-th word may be any of them; empty when
    // the recogniser finds no way through the words.
    std::vector<std::string> choose(const SoundClip& clip, const std::vector<std::string>& words,
                                    const std::vector<std::vector<std::string>>& choices);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

// One clip's result.
struct ClipHearing {
    std::string fileName;
    std::vector<std::string> reference;
    std::vector<std::string> heard;
    int errors = 0;
    struct Term {
        std::string term;
        std::string phrase;
        bool heard = false;
        std::string heardAs;  // where it was not heard: the language model's word(s) for it, or the letter chosen
    };
    std::vector<Term> terms;
};

// Listens to one clip that should say `words`.
ClipHearing hearClip(Listener& listener, const std::string& fileName, const std::string& words,
                     const SoundClip& clip);

// Totals over clips.
struct TermTally {
    int occurrences = 0;
    int heard = 0;
    std::vector<std::string> misheardAs;  // other words heard for it (the model's, or the letter chosen)
};
struct Tally {
    int referenceWords = 0;
    int errors = 0;
    int clips = 0;
    std::vector<std::pair<std::string, TermTally>> terms;  // in termNames() order, occurring ones
    void add(const ClipHearing& clip);
    double wordErrorRate() const { return referenceWords ? static_cast<double>(errors) / referenceWords : 0; }
    int termOccurrences() const;
    int termsHeard() const;
    const TermTally* term(std::string_view name) const;
};

}  // namespace vm::datakit
