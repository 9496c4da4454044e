// The teacher's words through the long-lived voice server are the flite
// command's, sample for sample: the data folder must not change with the
// way its voice is run.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "speech.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_voice_server_test {

namespace {

using vm::datakit::fliteArguments;
using vm::datakit::fliteCommandSpeech;
using vm::datakit::fliteServerSpeech;
using vm::datakit::SoundClip;
using vm::datakit::teacherVoice;

struct Case {
    const char* what;
    const char* text;
    double pace;
};

// Short and long texts, punctuation and numbers, at the natural pace and at
// paces the narration's fitting asks for; the first text again after the
// others, which a server that kept anything from one request to the next
// (flite's random numbers, a setting) would say differently.
const Case kCases[] = {
    {"a short word", "Good.", 1.0},
    {"a long sentence", "Now listen carefully to the two notes, and tell me whether the second one is higher or lower "
                        "than the first; then press the key that names the interval you heard.", 1.0},
    {"the long sentence slower", "Now listen carefully to the two notes, and tell me whether the second one is "
                                 "higher or lower than the first.", 0.7},
    {"punctuation", "Wait... \"Again?\" - yes: again! (Once more.)", 1.0},
    {"a number, faster", "Lesson 102 has 3,456 notes, or 12.5 per cent.", 1.6},
    // Terms said slower are SSML to the voice, which the library speaks to a
    // file a sentence at a time; the sentences and the lexicon's own words.
    {"terms, in two sentences", "This interval is a Perfect Fifth & more. Then C#4, in solfege, a second.", 1.0},
    {"terms, faster", "An absolute pitch, or half-steps.", 1.3},
    {"the short word again", "Good.", 1.0},
};

void expectSameSpeech(const SoundClip& server, const SoundClip& command, const std::string& what) {
    EXPECT_EQ(server.rate, command.rate) << what;
    ASSERT_EQ(server.samples.size(), command.samples.size()) << what;
    ASSERT_FALSE(command.samples.empty()) << what;
    std::size_t differing = 0, first = 0;
    for (std::size_t k = 0; k < server.samples.size(); ++k) {
        if (server.samples[k] != command.samples[k] && differing++ == 0) first = k;
    }
    EXPECT_EQ(differing, 0u) << what << ": the first differs at sample " << first;
}

TEST(DataKitVoiceServer, SpeaksEveryTextAsTheFliteCommandDoes) {
    for (const Case& c : kCases) {
        const std::vector<std::string> arguments = fliteArguments(c.text, teacherVoice(), c.pace);
        expectSameSpeech(fliteServerSpeech(arguments), fliteCommandSpeech(arguments), c.what);
    }
}

TEST(DataKitVoiceServer, AFailedServerIsAnErrorAndTheNextRequestGetsANewOne) {
    // A voice flite does not have ends the server: the request fails loudly
    // instead of falling back on another voice or another way to speak.
    try {
        fliteServerSpeech({"-voice", "nobody", "-t", "Hello."});
        FAIL() << "a voice that does not exist was spoken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("exited with status 1"), std::string::npos) << e.what();
    }
    const std::vector<std::string> arguments = fliteArguments("Hello again.", teacherVoice());
    expectSameSpeech(fliteServerSpeech(arguments), fliteCommandSpeech(arguments), "after a failure");
}

double energy(const SoundClip& clip, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t k = from; k < to; ++k) sum += static_cast<double>(clip.samples[k]) * clip.samples[k];
    return sum;
}

// The one thing the server does that the command cannot: a named word's "th"
// said quieter. Only that word's (not the "th" of "third" beside it), in plain
// text and in SSML alike, and the next request without it is the command's
// again: a server that left its voice softened would change every later clip.
TEST(DataKitVoiceServer, SoftensTheThOfTheNamedWordAlone) {
    const std::vector<std::string> soften{"-soften", "fourth=-18.000"};
    for (const bool ssml : {false, true}) {
        std::vector<std::string> plain = {"-voice", std::string(teacherVoice().name)};
        if (ssml) plain.push_back("-ssml");
        plain.insert(plain.end(), {"-t", ssml ? "<speak>A <prosody rate=\"0.80\">fourth</prosody> and a third.</speak>"
                                              : "A fourth and a third."});
        std::vector<std::string> softened = plain;
        softened.insert(softened.begin() + 2, soften.begin(), soften.end());
        const SoundClip before = fliteServerSpeech(plain);
        const SoundClip after = fliteServerSpeech(softened);
        ASSERT_EQ(before.samples.size(), after.samples.size());
        std::size_t first = before.samples.size(), last = 0;
        for (std::size_t k = 0; k < before.samples.size(); ++k)
            if (before.samples[k] != after.samples[k]) {
                first = std::min(first, k);
                last = k;
            }
        ASSERT_LT(first, before.samples.size()) << "nothing was softened";
        EXPECT_LT(static_cast<double>(last - first) / before.rate, 0.25) << "more than one \"th\" was softened";
        // 18 dB down inside the segment's eased ends (10 ms each).
        const auto ease = static_cast<std::size_t>(before.rate / 100);
        ASSERT_GT(last - first, 2 * ease);
        EXPECT_LT(energy(after, first + ease, last - ease), energy(before, first + ease, last - ease) / 50);
        expectSameSpeech(fliteServerSpeech(plain), fliteCommandSpeech(plain), "the same words unsoftened again");
        EXPECT_THROW(fliteCommandSpeech(softened), std::runtime_error);
    }
}

}  // namespace

}  // namespace datakit_voice_server_test
