// The teacher's words through the long-lived voice server are the flite
// command's, sample for sample: the data folder must not change with the
// way its voice is run.
#include <gtest/gtest.h>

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

}  // namespace

}  // namespace datakit_voice_server_test
