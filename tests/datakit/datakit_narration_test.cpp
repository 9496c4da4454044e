// The narration of every narrated lesson: one file per name over all the
// lessons' tables, fitted to the strictest row that plays it, and beside the
// clips the length of the words in each, as the program decodes them.
#include <AL/al.h>
#include <AL/alut.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/stop.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/inside_our_methods/timelines.h"
#include "lessons/shell/teacher_timelines.h"
#include "lessons/spoken_lengths.h"
#include "media/samples.h"
#include "narration.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "speech.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_narration_test {

namespace {

using vm::NarrationClip;
using vm::datakit::NarrationFile;
using vm::datakit::NarrationTable;
using testing_support::DataKitCopy;

// ---- The union of the tables, on small tables of its own ----

constexpr std::array<NarrationClip, 3> kLessonA{{{"Shared.ogg", "Hello there.", 100, 199},
                                                 {"OnlyA.ogg", "Only here.", 200, 299},
                                                 {"Unplayed.wav", "Never.", 0, -1}}};
// Rows are counted from one in messages, so the first Shared.ogg row here is "lesson B narration
// 2". Its frames 300..359 are 60, and the fifth value takes 12 off, leaving 48. The next row,
// 400..449, has 50.
constexpr std::array<NarrationClip, 3> kLessonB{{{"Other.wav", "Elsewhere.", 10, 59},
                                                 {"Shared.ogg", "Hello there.", 300, 359, 12},
                                                 {"Shared.ogg", "Hello there.", 400, 449}}};
// The words differ from the other tables' by a single comma, which is enough to count as another
// wording.
constexpr std::array<NarrationClip, 1> kLessonC{{{"Shared.ogg", "Hello, there.", 500, 599}}};

// The reference points into the caller's vector, so it may be used only while that vector lives; a
// temporary vector serves within one full expression. A missing name throws, which fails the
// calling test with the name in the message.
const NarrationFile& fileNamed(const std::vector<NarrationFile>& files, const std::string& name) {
    for (const NarrationFile& file : files)
        if (file.fileName == name) return file;
    throw std::runtime_error(name + " is not among the files");
}

// Six rows go in and four files must come out, because Shared.ogg stands in three of them. The
// test then follows the limit of a file through the cases that can set it, and ends with the jobs
// made from the same tables.
TEST(DataKitNarrationFiles, ANameSharedByTablesIsOneFileFittedToItsStrictestRow) {
    const std::array<NarrationTable, 2> tables{{{"lesson A", kLessonA}, {"lesson B", kLessonB}}};
    const std::vector<NarrationFile> files = vm::datakit::narrationFiles(tables);
    ASSERT_EQ(files.size(), 4u);
    // By file name, each once.
    EXPECT_EQ(files[0].fileName, "OnlyA.ogg");
    EXPECT_EQ(files[1].fileName, "Other.wav");
    EXPECT_EQ(files[2].fileName, "Shared.ogg");
    EXPECT_EQ(files[3].fileName, "Unplayed.wav");
    // Three rows play it: 100 frames, 60 frames less 12 skipped, 50 frames.
    const NarrationFile& shared = files[2];
    EXPECT_EQ(shared.words, "Hello there.");
    EXPECT_NEAR(shared.limitSeconds, 48 * vm::kScriptFrameMs / 1000.0, 1e-9);
    // This row is the strictest only once the skipped frames are taken off: by plain length its 60
    // frames would lose to the 50 of narration 3. The row's name is kept so that a later failure
    // can point at it.
    EXPECT_NE(shared.strictestRow.find("lesson B narration 2"), std::string::npos) << shared.strictestRow;
    EXPECT_NEAR(fileNamed(files, "OnlyA.ogg").limitSeconds, 100 * vm::kScriptFrameMs / 1000.0, 1e-9);
    // The row 0..-1 spans -1 - 0 + 1 = 0 frames. A limit of zero therefore means that no row plays
    // the clip, not that the clip must last no time.
    EXPECT_EQ(fileNamed(files, "Unplayed.wav").limitSeconds, 0.0);

    // A row that plays a name after one that never does still limits it.
    const std::array<NarrationClip, 1> played{{{"Unplayed.wav", "Never.", 700, 719}}};
    // Taking the plain minimum over the rows would keep the zero of lesson A's unplayed row. The
    // 20 frames of 700..719 have to replace it.
    const std::array<NarrationTable, 2> later{{{"lesson A", kLessonA}, {"lesson D", played}}};
    EXPECT_NEAR(fileNamed(vm::datakit::narrationFiles(later), "Unplayed.wav").limitSeconds,
                20 * vm::kScriptFrameMs / 1000.0, 1e-9);

    // One job per file: no two jobs write one file.
    const std::vector<vm::datakit::Job> jobs = vm::datakit::narrationJobs(tables);
    // The set swallows repeated names, so the count of jobs and the set are checked together: four
    // jobs with four different names leave no room for two jobs on one file.
    std::set<std::string> names;
    for (const vm::datakit::Job& job : jobs) names.insert(job.name);
    EXPECT_EQ(jobs.size(), 4u);
    EXPECT_EQ(names, (std::set<std::string>{"Sounds/OnlyA.ogg", "Sounds/Other.wav", "Sounds/Shared.ogg",
                                             "Sounds/Unplayed.wav"}));
}

TEST(DataKitNarrationFiles, TwoWordingsForOneNameFailNamingBoth) {
    // Lesson B agrees with lesson A, so the clash appears only with the third table. The message
    // is expected to set the first row with the old wording, lesson A narration 1, against the row
    // that departs from it.
    const std::array<NarrationTable, 3> tables{
        {{"lesson A", kLessonA}, {"lesson B", kLessonB}, {"lesson C", kLessonC}}};
    try {
        vm::datakit::narrationFiles(tables);
        FAIL() << "two wordings were taken";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        for (const char* part : {"Shared.ogg", "\"Hello there.\"", "lesson A narration 1", "\"Hello, there.\"",
                                 "lesson C narration 1"})
            EXPECT_NE(message.find(part), std::string::npos) << part << " not in: " << message;
    }
    // The generator fails the same way before it makes anything.
    EXPECT_THROW(vm::datakit::narrationJobs(tables), std::runtime_error);
}

TEST(DataKitNarrationFiles, AClipThatDoesNotFitEvenAtTheFastestPaceFailsNamingClipAndRow) {
    // The first row leaves 20 frames (10..29) for eighteen words, under a second at 2048 samples
    // of 44,100 Hz a frame. The second leaves 30 frames (40..69) for one word.
    const std::array<NarrationClip, 2> tight{{{"TuvkoLongWinded.ogg",
                                               "This sentence has far too many words for the very short moment "
                                               "that its script row leaves it.",
                                               10, 29},
                                              {"TuvkoShort.ogg", "Okay.", 40, 69}}};
    const std::array<NarrationTable, 1> tables{{{"lesson A", tight}}};
    // Collecting the files does not speak them, so the impossible row passes here. The failure
    // belongs to narrationFileSound, which is why only that call stands in the try block.
    const std::vector<NarrationFile> files = vm::datakit::narrationFiles(tables);
    try {
        vm::datakit::narrationFileSound(fileNamed(files, "TuvkoLongWinded.ogg"));
        FAIL() << "a clip longer than its row was made";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("TuvkoLongWinded.ogg"), std::string::npos) << message;
        EXPECT_NE(message.find("lesson A narration 1 (frames 10..29"), std::string::npos) << message;
    }
    // The short one fits, at the teacher's own rate.
    const vm::datakit::SoundClip okay = vm::datakit::narrationFileSound(fileNamed(files, "TuvkoShort.ogg"));
    EXPECT_EQ(okay.rate, vm::datakit::teacherVoiceRate());
    EXPECT_LT(okay.seconds(), 30 * vm::kScriptFrameMs / 1000.0);
}

// ---- The generated folder ----

struct Decoded {
    // Samples of a clip with two channels are interleaved, so the length in time is the number of
    // samples divided by channels and then by rate. When a WAV cannot be loaded the samples stay
    // empty and both numbers stay zero; check for samples before dividing.
    std::vector<int16_t> samples;
    int32_t channels = 0;
    int32_t rate = 0;
};

TEST(DataKitNarrationFiles, WordsSpokenApartSplitAfterEachClauseAndJoinTheShortestBeyondThree) {
    struct Case {
        const char* words;
        std::vector<std::string> phrases;
    };
    // A clause ends at punctuation followed by a space, perhaps with a closing quote between, so
    // the point in "1.5" and the spaced dash split nothing. "One: two; three! Four? Five" has five
    // clauses and needs two joins: "One: two;" is the shortest pair with 9 characters, then "Four?
    // Five" with 10 beats "three! Four?" with 12.
    const Case cases[] = {
        {"the note A,", {"the note A,"}},  // punctuation at the end splits nothing
        {"Similarly, we experience a priority.", {"Similarly,", "we experience a priority."}},
        {"First, we see that there is no innate word for \"mama\" - usually the first word.",
         {"First,", "we see that there is no innate word for \"mama\" - usually the first word."}},
        // A closing quote after the punctuation still ends the clause.
        {"It is \"mother.\" In German", {"It is \"mother.\"", "In German"}},
        {"One: two; three! Four? Five", {"One: two;", "three!", "Four? Five"}},
        // Beyond three, the shortest neighbours join first.
        {"Psychologist Merrowin, of a university, relates perfect pitch to speech, and speech acquisition.",
         {"Psychologist Merrowin, of a university,", "relates perfect pitch to speech,",
          "and speech acquisition."}},
        {"A 1.5 B", {"A 1.5 B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(vm::datakit::spokenPhrases(c.words), c.phrases) << c.words;

    // Only a lesson that speaks them apart has its clips in phrases.
    NarrationFile file;
    // The same words are asked for twice, and only the flag changes between the calls. It is off
    // by default, which gives the whole text as one phrase.
    file.words = "Similarly, we experience a priority.";
    EXPECT_EQ(vm::datakit::phrasesOfFile(file).size(), 1u);
    file.phrasesApart = true;
    EXPECT_EQ(vm::datakit::phrasesOfFile(file).size(), 2u);
}

TEST(DataKitNarrationFiles, ARowThatTellsOtherPhrasesThanTheWordsHaveFailsNamingIt) {
    // The words hold three clauses, while the told length below has the single pause 20..25 and so
    // two phrases: there is one phrase more than there are pauses.
    static constexpr std::array<NarrationClip, 1> kTold{{{"Told.ogg", "One, two, three.", 100, 199}}};
    constexpr auto twoPhrases = [](int32_t) -> std::optional<vm::SpokenLength> {
        return vm::SpokenLength{"Told.ogg", 60, {{20, 25}}};
    };
    const std::array<NarrationTable, 1> tables{
        {{"lesson T", kTold, nullptr, vm::kSlowestTalkingPace, true, twoPhrases}}};
    try {
        // The mismatch has to be found while the files are collected, before any sound is made.
        // Later code can then index the told pauses by the phrases of the words.
        vm::datakit::narrationFiles(tables);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Told.ogg has 3 phrases, but its row lesson T narration 1"),
                  std::string::npos)
            << e.what();
    }
}

// The clip through the program's decoders: its Ogg decoder, and for WAV the
// loader its loadWavSound calls (which wants a current OpenAL context, and
// may have been started by loadWavSound already).
Decoded decodeWithTheProgram(const std::string& name) {
    Decoded clip;
    if (name.ends_with(".ogg")) {
        // The decode buffer is allocated on the first Ogg clip and used again for the later ones.
        // Each call overwrites it, so the result is copied into the clip's own samples.
        static std::vector<uint8_t> buffer(vm::kSoundDecodeBufferSize);
        int32_t size = 0;
        ALenum format = 0;
        vm::decodeOggFile("Sounds/" + name, buffer, size, clip.rate, format);
        clip.channels = format == AL_FORMAT_MONO16 ? 1 : 2;
        // The decoder reports its size in bytes, and a sample takes two.
        clip.samples.resize(static_cast<std::size_t>(size) / 2);
        std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * 2);
        return clip;
    }
    // Being static, this runs once, on the first WAV. ALUT refuses a second start with an invalid
    // operation error, which here means that loadWavSound has already started it, so that counts
    // as ready too.
    static const bool ready = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE ||
                              alutGetError() == ALUT_ERROR_INVALID_OPERATION;
    EXPECT_TRUE(ready);
    ALenum format = 0;
    ALsizei size = 0;
    ALfloat frequency = 0;
    void* data = alutLoadMemoryFromFile(vm::resolvePath("Sounds/" + name).c_str(), &format, &size, &frequency);
    EXPECT_NE(data, nullptr) << name;
    // EXPECT_NE records the failure but does not leave the function, so this return keeps the null
    // pointer from the copy below. The caller gets a clip without samples.
    if (!data) return clip;
    EXPECT_EQ(format, AL_FORMAT_MONO16) << name;
    clip.channels = 1;
    clip.rate = static_cast<int32_t>(frequency);
    clip.samples.resize(static_cast<std::size_t>(size) / 2);
    std::memcpy(clip.samples.data(), data, clip.samples.size() * 2);
    // ALUT hands over memory from malloc that the caller owns. It is released after the copy.
    std::free(data);
    return clip;
}

// The spoken lengths of the folder in use, as the program parses them.
std::optional<vm::SpokenLengthTable> folderSpokenLengths() {
    // An unreadable file gives an empty optional, so callers assert the result before they look
    // into it.
    const auto bytes = vm::readWholeFile(vm::resolvePath(vm::kSpokenLengthsPath));
    if (!bytes) return std::nullopt;
    return vm::parseSpokenLengths(std::string(bytes->begin(), bytes->end()));
}

// The folder is a member so that it is set up before each test body and released after it, also
// when an ASSERT leaves the body early.
class DataKitNarration : public ::testing::Test {
protected:
    testing_support::GeneratedFolderInUse folder;
};

// The table is compared with the narration files by name in both directions, then each length is
// worked out again from the decoded samples and held against both the table and the program's own
// lookup.
TEST_F(DataKitNarration, TheSpokenLengthsNameEveryNarrationFileWithItsLengthAsTheProgramDecodesIt) {
    REQUIRE_AL_DEVICE();
    const auto table = folderSpokenLengths();
    ASSERT_TRUE(table);
    std::set<std::string> named, made, spoken;
    for (const vm::SpokenLength& length : *table) named.insert(length.fileName);
    for (const NarrationFile& file : vm::datakit::narrationFiles(vm::datakit::narrationTables())) {
        made.insert(file.fileName);
        // A file without words is a plain sound. The set remembers the ones with words, which must
        // meet a stricter minimum length below.
        if (!file.words.empty()) spoken.insert(file.fileName);
    }
    EXPECT_EQ(named, made);

    // The program's own reader, for every narrated lesson.
    for (const NarrationTable& lesson : vm::datakit::narrationTables())
        EXPECT_NO_THROW(vm::loadSpokenLengths(lesson.clips, 7050)) << lesson.lesson;
    std::size_t checked = 0;
    for (const vm::SpokenLength& length : *table) {
        const Decoded clip = decodeWithTheProgram(length.fileName);
        ASSERT_FALSE(clip.samples.empty()) << length.fileName;
        // The end of the last loud sample, in milliseconds, over the frame.
        std::size_t end = clip.samples.size();
        while (end > 0 && std::abs(clip.samples[end - 1]) <= 1000) --end;
        // The division rounds up to a whole sample per channel, so a loud left sample counts its
        // pair as well. For example, a mono clip whose last loud sample is number 22,050 at 44,100
        // Hz ends at 500 ms.
        const double endMs = static_cast<double>((end + clip.channels - 1) / clip.channels) * 1000.0 / clip.rate;
        // A frame that is begun counts in full: 500 ms over frames of about 46.44 ms is 10.77, so
        // 11. The tiny subtraction keeps an end that lies exactly on a frame boundary from being
        // pushed into the next frame by rounding.
        const int frames = static_cast<int>(std::ceil(endMs / vm::kScriptFrameMs - 1e-9));
        EXPECT_EQ(length.frames, frames) << length.fileName;
        EXPECT_EQ(vm::spokenFrames(length.fileName), length.frames) << length.fileName;
        // Every clip says something; a sound (a click) may be over within a frame.
        EXPECT_GT(length.frames, spoken.count(length.fileName) ? 3 : 0) << length.fileName;
        ++checked;
    }
    // The set of names above hides repeats. Counting the table's entries against the number of
    // files also catches a name that is listed twice.
    EXPECT_EQ(checked, made.size());
}

TEST_F(DataKitNarration, TheSpokenLengthsAreMadeAgainByteForByte) {
    // The test deletes a file and writes it anew, so it works on a copy and leaves the folder used
    // by the other tests as it was.
    DataKitCopy copy;
    const auto shipped = vm::readWholeFile(copy.path(vm::kSpokenLengthsPath));
    // The shipped bytes are read first, and the file is removed before the job runs. Otherwise a
    // job that wrote nothing would leave the old file to be compared with itself.
    std::filesystem::remove(copy.path(vm::kSpokenLengthsPath));
    vm::datakit::spokenLengthsJob().run(copy.root() + "/");
    const auto made = vm::readWholeFile(copy.path(vm::kSpokenLengthsPath));
    ASSERT_TRUE(shipped && made);
    EXPECT_TRUE(*shipped == *made);
}

TEST_F(DataKitNarration, TheProgramLoadsEveryClipAtTheRateItWasMadeAt) {
    REQUIRE_AL_DEVICE();
    ALuint buffer = 0;
    // One buffer takes the clips in turn, so its properties have to be read before the next load
    // replaces them.
    alGenBuffers(1, &buffer);
    std::size_t bytesAtTheirRates = 0;
    double bytesAt44100 = 0;
    for (const NarrationFile& file : vm::datakit::narrationFiles(vm::datakit::narrationTables())) {
        const std::string name = "Sounds/" + file.fileName;
        if (name.ends_with(".ogg")) vm::loadOggSound(name, buffer);
        else vm::loadWavSound(name, buffer);
        ALint size = 0, channels = 0, bits = 0, frequency = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_FREQUENCY, &frequency);
        EXPECT_EQ(channels, 1) << name;
        EXPECT_EQ(bits, 16) << name;
        EXPECT_EQ(frequency, vm::datakit::narrationFileRate(file.fileName)) << name;
        const Decoded decoded = decodeWithTheProgram(file.fileName);
        EXPECT_EQ(decoded.rate, frequency) << name;
        // OpenAL gives the size in bytes and the decoder gives 16-bit samples, hence the factor of
        // two. Equal sizes show that the whole clip reached the buffer.
        EXPECT_EQ(static_cast<std::size_t>(size), decoded.samples.size() * 2) << name;
        bytesAtTheirRates += static_cast<std::size_t>(size);
        // The size is scaled to what the same duration would take at the higher rate: a clip at
        // 22,050 Hz counts double.
        bytesAt44100 += static_cast<double>(size) * 44100.0 / frequency;
    }
    alDeleteBuffers(1, &buffer);
    // The speech is at the voice's own rate, far below the 44,100 Hz of the
    // sound effect that needs it.
    EXPECT_LT(vm::datakit::teacherVoiceRate(), 44100);
    EXPECT_EQ(vm::datakit::narrationFileRate("TuvkoDingDong.ogg"), 44100);
    std::printf("narration buffers: %.1f MB at their rates, %.1f MB at 44,100 Hz\n", bytesAtTheirRates / 1e6,
                bytesAt44100 / 1e6);
    // Clips all at 17,640 Hz would land exactly on this bound, as 17,640 is 0.4 of 44,100. The
    // speech has to stay below that on the whole, even with the sound effect included.
    EXPECT_LT(static_cast<double>(bytesAtTheirRates), 0.4 * bytesAt44100);
}

// ---- Clips spoken in phrases ----

// Whether any sample of script frame k (2048 samples at 44,100 Hz) is loud.
std::vector<bool> loudFrames(const Decoded& clip) {
    // The frame is scaled to the clip's own rate, for example 1024 samples at 22,050 Hz. It need
    // not be whole: at 16,000 Hz it is about 743.04, so sample 743 still belongs to frame 0 and
    // 744 to frame 1. Channels and rate must not be zero.
    const double perFrame = 2048.0 * clip.rate / 44100.0;
    const std::size_t count = clip.samples.size() / static_cast<std::size_t>(clip.channels);
    // One flag more than the frames the clip touches is kept, and it stays false, so there is a
    // quiet frame after the last sample to look at.
    std::vector<bool> loud(static_cast<std::size_t>(std::ceil(count / perFrame)) + 1, false);
    for (std::size_t n = 0; n < count; ++n)
        for (int c = 0; c < clip.channels; ++c)
            if (std::abs(clip.samples[n * static_cast<std::size_t>(clip.channels) + static_cast<std::size_t>(c)]) >
                1000)
                loud[static_cast<std::size_t>(n / perFrame)] = true;
    return loud;
}

TEST_F(DataKitNarration, AClipSpokenInPhrasesIsQuietInItsPausesAndSpeaksBetweenThemWithinAFrame) {
    REQUIRE_AL_DEVICE();
    const auto table = folderSpokenLengths();
    ASSERT_TRUE(table);
    // The map points into the table instead of copying it, so the table has to outlive it.
    std::map<std::string, const vm::SpokenLength*> byName;
    for (const vm::SpokenLength& length : *table) byName[length.fileName] = &length;
    std::size_t phrased = 0, told = 0;
    for (const NarrationFile& file : vm::datakit::narrationFiles(vm::datakit::narrationTables())) {
        const std::size_t phrases = vm::datakit::phrasesOfFile(file).size();
        const vm::SpokenLength& length = *byName.at(file.fileName);
        // The pauses are indexed by phrase below, so a wrong number must end the test here.
        ASSERT_EQ(length.pauses.size() + 1, phrases) << file.fileName;
        if (phrases == 1) continue;
        ++phrased;
        const std::vector<bool> loud = loudFrames(decodeWithTheProgram(file.fileName));
        // A phrase may begin or end softly, or just across a frame boundary, so one neighbour on
        // either side is accepted. Frames before the start or past the end of the clip are left
        // out.
        auto loudNear = [&](int32_t frame) {  // the frame or its neighbour
            for (int32_t f = std::max(0, frame - 1); f <= frame + 1 && f < static_cast<int32_t>(loud.size()); ++f)
                if (loud[static_cast<std::size_t>(f)]) return true;
            return false;
        };
        // The walk alternates phrases and pauses, with ends that are not included. With one pause
        // 20..25 in 60 frames, phrase 0 is frames 0 to 19, the pause is 20 to 24, and phrase 1 is
        // 25 to 59, ending at the clip's length because no pause follows it.
        int32_t from = 0;
        for (std::size_t k = 0; k <= length.pauses.size(); ++k) {
            const int32_t to = k < length.pauses.size() ? length.pauses[k].from : length.frames;
            // The phrase speaks at its ends, and is over by its pause.
            EXPECT_TRUE(loudNear(from)) << file.fileName << " phrase " << k;
            EXPECT_TRUE(loudNear(to - 1)) << file.fileName << " phrase " << k;
            if (k == length.pauses.size()) break;
            const vm::PhrasePause pause = length.pauses[k];
            // Phrase ends are rounded to script frames, which can cost a pause one frame of its
            // length.
            EXPECT_GE(pause.to - pause.from, vm::datakit::kPhrasePauseFrames - 1) << file.fileName;
            // Unlike the phrase ends, the pause gets no tolerance: one loud sample in it fails.
            for (int32_t f = pause.from; f < pause.to; ++f)
                EXPECT_FALSE(loud[static_cast<std::size_t>(f)]) << file.fileName << " frame " << f;
            from = pause.to;
        }
        for (int32_t f = length.frames; f < static_cast<int32_t>(loud.size()); ++f)
            EXPECT_FALSE(loud[static_cast<std::size_t>(f)]) << file.fileName << " frame " << f;
        // Where the script tells how the teacher says it, the clip keeps to it.
        if (!file.told) continue;
        ++told;
        EXPECT_NEAR(length.frames, file.told->frames, 1) << file.fileName;
        // Indexing the told pauses by the clip's is sound because narrationFiles rejects a told
        // row with another number of phrases than the words, and the assertion above ties the clip
        // to that same number.
        for (std::size_t k = 0; k < length.pauses.size(); ++k) {
            EXPECT_NEAR(length.pauses[k].from, file.told->pauses[k].from, 1) << file.fileName;
            EXPECT_NEAR(length.pauses[k].to, file.told->pauses[k].to, 1) << file.fileName;
        }
    }
    // The loop passes over files with one phrase, so without these counts it could succeed having
    // checked nothing.
    EXPECT_GT(phrased, 150u);
    EXPECT_EQ(told, 3u);
}

TEST_F(DataKitNarration, LessonOneHundredTwosTeacherClosesHisMouthInEachPauseOfTheClipHeSays) {
    namespace io = vm::inside_our_methods;
    // While the lengths load, a stop of the program becomes an exception, which the test framework
    // reports as a failure. The handler is taken away again straight after.
    vm::setStopHandler(vm::throwProgramStopped);
    vm::loadSpokenLengths(io::narrationClips, 19050);
    vm::setStopHandler(nullptr);
    // The timelines are built after the lengths are loaded, since their talking stretches are
    // measured against those lengths below.
    io::buildTeacherTimelines();
    std::size_t checked = 0;
    for (int32_t state = 0; state <= io::trackingTheProgress; ++state) {
        for (const vm::ScriptRow& row : io::timelineRows(state)) {
            if (!vm::showsTeacher(row.teacher) || row.narration < 1 || row.narration > io::kNarrationCount) continue;
            if (io::toldSpeechOfClip(row.narration)) continue;  // the script's own rows
            const std::string_view name = io::narrationClip(row.narration).fileName;
            const auto pauses = vm::phrasePauses(name);
            const int32_t frames = vm::spokenFrames(name);
            // The teacher has two timelines, chosen by whether the row starts after the last early
            // frame. The row found there is the one drawn, which need not be the script row the
            // loop is on.
            const vm::TimelineRow* drawn =
                vm::findTimelineRow(io::teacherTimeline(row.first > io::kLastEarlyTeacherFrame), row.first);
            // A row that a verdict's or a variant's row stands over is not his.
            if (pauses.empty() || !drawn || drawn->first != row.first || drawn->last < row.first + frames) continue;
            // The drawn row must also stop talking exactly where the clip does; otherwise its
            // mouth does not follow this clip and the pauses say nothing about it.
            if (vm::talkingEnd(drawn->stretches) != frames) continue;
            // Both edges of the pause are tried from both sides. For a row starting at frame 100
            // with the pause 20..25, he talks at 119, is quiet at 120 and 124, and talks again at
            // 125.
            for (const vm::PhrasePause& p : pauses) {
                EXPECT_TRUE(io::teacherPoseAt(row.first + p.from - 1).talking) << name << "@" << row.first;
                EXPECT_FALSE(io::teacherPoseAt(row.first + p.from).talking) << name << "@" << row.first;
                EXPECT_FALSE(io::teacherPoseAt(row.first + p.to - 1).talking) << name << "@" << row.first;
                EXPECT_TRUE(io::teacherPoseAt(row.first + p.to).talking) << name << "@" << row.first;
            }
            EXPECT_TRUE(io::teacherPoseAt(row.first + frames - 1).talking) << name << "@" << row.first;
            // When the clip fills the row to its last frame, the next frame belongs to another row
            // and may rightly show him talking.
            if (row.first + frames <= drawn->last) {
                EXPECT_FALSE(io::teacherPoseAt(row.first + frames).talking) << name << "@" << row.first;
            }
            ++checked;
        }
    }
    // Many rows are passed over above, so this floor makes sure that enough of them were really
    // compared.
    EXPECT_GT(checked, 150u);
}

}  // namespace

}  // namespace datakit_narration_test
