// The teacher's musical terms are heard: a recogniser listens to a fixed few
// of the narration clips, made as the data kit makes them, and every term
// they hold must be heard often enough; "pitch" never as another word. The
// measure's own parts are checked first, on texts whose answer is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listening.h"
#include "narration.h"
#include "spoken_form.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_term_measure_test {

namespace {

using vm::datakit::align;
using vm::datakit::musicalTerms;
using vm::datakit::spokenForm;
using vm::datakit::spokenWords;

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

TEST(DataKitTermMeasure, WritesTheWordsAsTheRecogniserWritesThem) {
    struct Case {
        const char* text;
        const char* words;
    };
    const Case cases[] = {
        {"For example, starting with C#4,", "for example starting with c sharp four"},
        {"The pure sound has only one sharp peak, at 131 Hz.", "the pure sound has only one sharp peak at one hundred thirty one hz"},
        {"and then 2 half-steps down; let's go", "and then two half steps down let's go"},
        {"'quoted' no-one, 2000 years", "quoted no one two thousand years"},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(spokenWords(c.text)), c.words) << c.text;
}

TEST(DataKitTermMeasure, FindsTheTermsAndOnlyThem) {
    struct Case {
        const char* text;
        const char* terms;  // term:phrase, in order
    };
    const Case cases[] = {
        {"A Perfect Fifth and two half-steps: intervals.", "perfect:perfect fifth:fifth half step:half steps interval:intervals"},
        {"A note between C and C sharp, or C#4, or A flat; a song.", "note name:c note name:c sharp note name:c sharp four note name:a flat"},
        {"That is: Do (Doh), Re (Ray). Do not worry, so.", "solfege:do solfege:re"},
        {"absolute pitches, a semitone and tritones, solfege syllables",
         "pitch:pitches semitone:semitone tritone:tritones solfege:solfege"},
        {"Nothing musical here at all.", ""},
    };
    for (const Case& c : cases) {
        std::string found;
        for (const vm::datakit::TermOccurrence& t : musicalTerms(c.text))
            found += (found.empty() ? "" : " ") + t.term + ":" + t.phrase;
        // Term names with a space ("half step") keep it: compare piece by piece.
        EXPECT_EQ(found, c.terms) << c.text;
    }
}

TEST(DataKitTermMeasure, CountsHomophonesAsHeardAndOtherWordsAsErrors) {
    // "c" and "see" sound alike: the recogniser cannot tell them apart, the
    // voice said it right. "bitch" for "pitch" is an error.
    const vm::datakit::Alignment a = align(spokenWords("the note C sharp and absolute pitch"),
                                           {"the", "note", "see", "sharp", "and", "absolute", "bitch"});
    EXPECT_EQ(a.errors, 1);
    EXPECT_TRUE(a.matched[2]);
    EXPECT_FALSE(a.matched[6]);
    EXPECT_EQ(a.heardAs[6], "bitch");
    const vm::datakit::Alignment lost = align({"a", "major", "second"}, {"a", "major"});
    EXPECT_EQ(lost.errors, 1);
    EXPECT_EQ(lost.heardAs[2], "");
}

TEST(DataKitTermMeasure, TellsTheVoiceToSayTheTermsSlowerAndNothingElse) {
    const vm::datakit::SpokenForm plain = spokenForm("Hello there & more.");
    EXPECT_FALSE(plain.ssml);
    EXPECT_EQ(plain.text, "Hello there & more.");
    // flite says "#" as "hash".
    EXPECT_EQ(spokenForm("C#4 & more").text, "<speak>C <prosody rate=\"0.80\">sharp</prosody> 4 &amp; more</speak>");
    const vm::datakit::SpokenForm form = spokenForm("An absolute pitch & a Perfect Fifth, or half-steps <up>.");
    EXPECT_TRUE(form.ssml);
    EXPECT_EQ(form.text,
              "<speak>An <prosody rate=\"0.80\">absolute pitch</prosody> &amp; a <prosody rate=\"0.80\">Perfect "
              "Fifth</prosody>, or <prosody rate=\"0.80\">half-steps</prosody> &lt;up&gt;.</speak>");
    // The "th" softened: of the terms, "fourth" alone, once however often it
    // is said, in any case, and not inside a longer word.
    EXPECT_EQ(vm::datakit::softThWords("A Perfect Fourth, a fourth; a FOURTH and a Sixth, third, fourthly"),
              std::vector<std::string>{"fourth"});
    EXPECT_TRUE(vm::datakit::softThWords("A Major Sixth and a Perfect Fifth").empty());
}

// Clips that hold the terms the lessons teach most, each heard well by the
// voice as it is now: a change to the voice that makes any of them
// unintelligible fails here, in seconds, rather than in the full measure
// (velmaroc-term-measure), which takes many minutes.
const char* const kSample[] = {
    "TuvkoAHalfStepOrSemitone.ogg",
    // "absolute pitch", heard by spotting: the language model writes "picture" or "bitch".
    "TuvkoRememberTheSampleInOur.ogg",
    "TuvkoSinceTheP8Is.ogg",
    "TuvkoAndUseTheIntervalQualities.ogg",
    // "pitches", heard by spotting: the language model writes "pictures".
    "TuvkoAnIntervalDescribesOnly.ogg",
    // Note names, chosen among the seven letters: "C2, C3, C4, C5 and C6".
    "TuvkoSinceThereAreOnlyFiveNotes.ogg",
};

// The share of a term's occurrences in the sample that must be heard.
constexpr double kLeastHeard = 0.6;

TEST(DataKitTermMeasure, TheTermsOfASampleOfClipsAreHeard) {
    const std::vector<vm::datakit::NarrationFile> files = vm::datakit::narrationFiles(vm::datakit::narrationTables());
    vm::datakit::Listener listener;
    vm::datakit::Tally tally;
    std::string report;
    for (const char* name : kSample) {
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.fileName == name; });
        ASSERT_NE(file, files.end()) << name << " is no longer narrated: choose another clip";
        const vm::datakit::ClipHearing heard =
            vm::datakit::hearClip(listener, file->fileName, file->words, vm::datakit::narrationFileSound(*file));
        report += std::string(name) + ": \"" + joined(heard.heard) + "\"\n";
        tally.add(heard);
    }
    ASSERT_GT(tally.termOccurrences(), 0) << "the sample holds no musical term";
    for (const auto& [term, t] : tally.terms)
        EXPECT_GE(t.heard, kLeastHeard * t.occurrences)
            << term << ": heard " << t.heard << " of " << t.occurrences << " times\n" << report;
    if (const vm::datakit::TermTally* pitch = tally.term("pitch")) {
        EXPECT_TRUE(pitch->misheardAs.empty()) << "\"pitch\" was heard as \"" << pitch->misheardAs.front() << "\"\n" << report;
    }
}

// "fourth", whose "th" the voice says as loud as an "s" ("force", "for us")
// unless it is softened: held apart from the sample above so that its
// failure names the one word. Every clip that says it, as few as they are:
// it is heard in three of the five, on the line.
const char* const kFourthSample[] = {
    "TuvkoPerfectFourth.ogg",          "TuvkoYouCouldSayAugmentedFourth.ogg", "TuvkoThePerfectOctavePerfectFourth.ogg",
    "TuvkoWeCanNowHear.ogg",           "TuvkoFromTheFourthOvertone.ogg",
};

TEST(DataKitTermMeasure, FourthIsHeard) {
    const std::vector<vm::datakit::NarrationFile> files = vm::datakit::narrationFiles(vm::datakit::narrationTables());
    vm::datakit::Listener listener;
    vm::datakit::Tally tally;
    std::string report;
    for (const char* name : kFourthSample) {
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.fileName == name; });
        ASSERT_NE(file, files.end()) << name << " is no longer narrated: choose another clip";
        const vm::datakit::ClipHearing heard =
            vm::datakit::hearClip(listener, file->fileName, file->words, vm::datakit::narrationFileSound(*file));
        report += std::string(name) + ": \"" + joined(heard.heard) + "\"\n";
        tally.add(heard);
    }
    const vm::datakit::TermTally* fourth = tally.term("fourth");
    ASSERT_TRUE(fourth) << "the sample no longer says \"fourth\"";
    EXPECT_GE(fourth->heard, kLeastHeard * fourth->occurrences)
        << "\"fourth\": heard " << fourth->heard << " of " << fourth->occurrences << " times\n" << report;
}

// "pitch" is spotted where it is said and not in clips that say words near
// it ("which", "church", "match", "each"): a spotter that found a short word
// anywhere would pass the sample above and fail here.
TEST(DataKitTermMeasure, PitchIsSpottedOnlyWhereItIsSaid) {
    struct Case {
        const char* fileName;
        bool saysPitch;
    };
    const Case cases[] = {
        {"TuvkoRememberTheSampleInOur.ogg", true},
        {"TuvkoBuildAnIntervalWhichIs.ogg", false},
        {"TuvkoAbsoluteOrientationPoints.ogg", false},
        {"TuvkoEssentiallyYouWillPut.ogg", false},
        {"TuvkoInEachSubsequentLesson.ogg", false},
    };
    const std::vector<vm::datakit::NarrationFile> files = vm::datakit::narrationFiles(vm::datakit::narrationTables());
    vm::datakit::Listener listener;
    for (const Case& c : cases) {
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.fileName == c.fileName; });
        ASSERT_NE(file, files.end()) << c.fileName << " is no longer narrated: choose another clip";
        const std::vector<vm::datakit::TermOccurrence> terms = musicalTerms(file->words);
        const bool written = std::any_of(terms.begin(), terms.end(), [](const auto& t) { return t.phrase == "pitch"; });
        ASSERT_EQ(written, c.saysPitch) << c.fileName << ": \"" << file->words << "\"";
        const std::vector<int> found = listener.spot(vm::datakit::narrationFileSound(*file), {"pitch"});
        EXPECT_EQ(found[0] > 0, c.saysPitch) << c.fileName << ": \"" << file->words << "\", found " << found[0] << " times";
    }
}

// The choice of a note is the sound's, not the words': the same clip held
// against words that name other notes must not be heard as saying them. A
// choice that took its letter from the words (a grammar open to the written
// letter alone) would pass the sample above and fail here.
TEST(DataKitTermMeasure, ANoteIsHeardOnlyWhereItIsSaid) {
    const std::vector<vm::datakit::NarrationFile> files = vm::datakit::narrationFiles(vm::datakit::narrationTables());
    auto file = std::find_if(files.begin(), files.end(),
                             [](const auto& f) { return f.fileName == "TuvkoSinceThereAreOnlyFiveNotes.ogg"; });
    ASSERT_NE(file, files.end());
    std::string otherNotes = file->words;
    int swapped = 0;
    for (std::size_t k = 0; k + 1 < otherNotes.size(); ++k)
        if (otherNotes[k] == 'C' && otherNotes[k + 1] >= '0' && otherNotes[k + 1] <= '9') {
            otherNotes[k] = 'F';
            ++swapped;
        }
    ASSERT_GE(swapped, 3) << "the clip no longer names C with octaves: \"" << file->words << "\"";
    vm::datakit::Listener listener;
    const vm::datakit::SoundClip clip = vm::datakit::narrationFileSound(*file);
    vm::datakit::Tally said, notSaid;
    said.add(vm::datakit::hearClip(listener, file->fileName, file->words, clip));
    notSaid.add(vm::datakit::hearClip(listener, file->fileName, otherNotes, clip));
    const vm::datakit::TermTally* right = said.term("note name");
    const vm::datakit::TermTally* wrong = notSaid.term("note name");
    ASSERT_TRUE(right && wrong);
    EXPECT_EQ(wrong->occurrences, right->occurrences);
    EXPECT_GT(right->heard, wrong->heard);
    EXPECT_LE(wrong->heard, 1) << "F heard " << wrong->heard << " times in a clip that says C";
}

}  // namespace

}  // namespace datakit_term_measure_test
