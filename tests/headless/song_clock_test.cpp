// The song engine heard where a user hears it: a test program runs the song
// clock on the real frame timer, paced by the virtual microphone, and plays a
// short melody with guitar chords and beat clicks through the real OpenAL
// device into the virtual speaker. The test records the speaker and finds
// every note's pitch with the program's own analysis and every note's, chord's
// and click's onset, and compares them with the times the clock gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"
#include "core/vocabulary.h"
#include "media/media_tables.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "support/sound_files.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_clock_test {

using namespace std::chrono_literals;

namespace {

constexpr double kRate = 44100.0;
constexpr double kBlockMs = 2048 / 44.1;
constexpr double kPi = 3.141592653589793;

// ---- The data folder ---------------------------------------------------------

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeText(const std::string& path, const std::string& text) {
    writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Sines of the given frequencies and amplitude each, with a 5 ms attack and a
// 30 ms fade at the end.
std::vector<int16_t> tone(const std::vector<double>& frequencies, double amplitude, double seconds) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::vector<int16_t> samples(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double envelope = std::min({1.0, t / 0.005, (seconds - t) / 0.03});
        double value = 0;
        for (double f : frequencies) value += std::sin(2 * kPi * f * t);
        samples[i] = static_cast<int16_t>(std::lround(amplitude * envelope * value));
    }
    return samples;
}

std::vector<uint8_t> monoWav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    auto le = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    text("RIFF");
    le(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(44100, 4);
    le(88200, 4);
    le(2, 2);
    le(16, 2);
    text("data");
    le(dataBytes, 4);
    for (int16_t s : samples) le(static_cast<uint16_t>(s), 2);
    return out;
}

double noteHz(int noteNumber) { return vm::noteFrequencies[static_cast<std::size_t>(noteNumber)]; }

// The melody: C4 E4 G4 C5 | A4 F4 D4 rest | C4 (a whole note), at 100 beats a
// minute; the chord track C F | G G7 | C in half notes.
constexpr const char* kMelody = "T:Song clock\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\nC E G c|A F D z|C4|]\n";
constexpr const char* kChords = "M:4/4\nL:1/4\nK:C\n\"C\"C2 \"F\"F2|\"G\"G2 \"G7\"G2|\"C\"C4|]\n";
const int kMelodyNotes[] = {27, 31, 34, 39, 36, 32, 29, 27};

// Each chord sounds three tones below the melody's range; its onset is heard
// on the one tone the chord before it did not have.
struct ChordTones {
    int code;
    std::vector<double> tones;
    double marker;
};
const ChordTones kChordTones[] = {
    {160, {130.81, 164.81, 196.00}, 164.81},         // C: C3 E3 G3
    {185, {87.31, 110.00, 130.81}, 110.00},          // F: F2 A2 C3
    {195, {98.00, 123.47, 146.83}, 123.47},          // G: G2 B2 D3
    {197, {98.00, 123.47, 146.83, 174.61}, 174.61},  // G7: G2 B2 D3 F3
};
constexpr double kClickHz = 3000.0;

void writeSongFolder(const std::string& folder) {
    writeText(folder + "SongClock/ABC-Notes.txt", kMelody);
    writeText(folder + "SongClock/ABC-Chords.txt", kChords);
    // Flute samples: a plain sine at the note's pitch, 3 s long, loud enough at
    // half gain for the program's analysis to give it a pitch.
    for (int n : kMelodyNotes)
        writeFile(folder + vm::soundFileName(n - 2), testing_support::encodeOgg(tone({noteHz(n)}, 24000, 3.0), 1, 44100));
    for (const ChordTones& chord : kChordTones)
        writeFile(folder + vm::soundFileName(chord.code), testing_support::encodeOgg(tone(chord.tones, 5000, 0.3), 1, 44100));
    // The beat click: 20 ms of a high tone.
    writeFile(folder + vm::soundFileName(220), monoWav(tone({kClickHz}, 20000, 0.02)));
}

// ---- Listening -----------------------------------------------------------------

// Amplitude of frequency f in n samples centred at `centre`, Hann-windowed.
double bandLevel(const std::vector<int16_t>& s, long centre, double f, int n) {
    const long first = centre - n / 2;
    if (first < 0 || first + n > static_cast<long>(s.size())) return 0;
    double re = 0, im = 0, weight = 0;
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1));
        const double x = s[static_cast<std::size_t>(first + i)] * w;
        re += x * std::cos(2 * kPi * f * i / kRate);
        im -= x * std::sin(2 * kPi * f * i / kRate);
        weight += w;
    }
    return 2 * std::sqrt(re * re + im * im) / weight;
}

struct Onset {
    double sample = -1;  // recording sample where the tone reaches half its level
    double level = 0;    // its level
};

// The onset of a tone of frequency f expected near `expected`: the first point
// (1 ms steps) from 200 ms before it at which the band reaches half of the
// highest level it has within `span` ms after the expected point.
Onset findOnset(const std::vector<int16_t>& s, double expected, double f, int n, double spanMs) {
    const long from = static_cast<long>(expected - 0.2 * kRate);
    const long to = static_cast<long>(expected + spanMs / 1000.0 * kRate);
    const long step = 44;
    double top = 0;
    for (long c = from; c <= to; c += step) top = std::max(top, bandLevel(s, c, f, n));
    Onset onset;
    onset.level = top;
    for (long c = from; c <= to; c += step) {
        if (bandLevel(s, c, f, n) >= top / 2) {
            onset.sample = static_cast<double>(c);
            break;
        }
    }
    return onset;
}

// The program's own pitch of a stretch of the recording: the median frequency
// of the 4096-sample windows (hop 2048) that lie inside it, analysed as a take.
double programPitch(const std::vector<int16_t>& s, double from, double to) {
    std::vector<double> found;
    double period = 0;
    for (long start = static_cast<long>(from); start + 4096 <= static_cast<long>(to); start += 2048) {
        std::copy(s.begin() + start, s.begin() + start + 4096, vm::recordingBuffer.begin());
        const vm::PitchReading reading = vm::analyseWindow(0, period);
        if (reading.hasPitch()) found.push_back(reading.frequency);
    }
    if (found.empty()) return 0;
    std::sort(found.begin(), found.end());
    return found[found.size() / 2];
}

double cents(double f, double reference) { return 1200.0 * std::log2(f / reference); }

// ---- What the program reports -----------------------------------------------

struct Event {
    std::string kind;  // "note", "chord", "click"
    int index = 0;
    int value = 0;  // NoteNumber, chord code, click entry
    int soft = 0;
    int scheduled = 0;
    int audio = 0;
    int wall = 0;
};

struct Report {
    std::vector<Event> events;
    int frames = 0, eventFrames = 0, latest = 0;
    std::vector<std::vector<int>> resumes;  // block, held, expected, offset, wall
    std::vector<std::vector<int>> holds;
};

Report parseReport(const std::string& log) {
    Report report;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        Event e;
        e.kind = kind;
        if (kind == "note" || kind == "chord") {
            in >> e.index >> e.value >> e.scheduled >> e.audio >> e.wall;
            report.events.push_back(e);
        } else if (kind == "click") {
            in >> e.index >> e.value >> e.soft >> e.scheduled >> e.audio >> e.wall;
            report.events.push_back(e);
        } else if (kind == "frames") {
            in >> report.frames >> report.eventFrames >> report.latest;
        } else if (kind == "resume" || kind == "hold") {
            std::vector<int> values;
            int v;
            while (in >> v) values.push_back(v);
            (kind == "resume" ? report.resumes : report.holds).push_back(values);
        }
    }
    return report;
}

std::vector<Event> eventsOf(const Report& r, const std::string& kind) {
    std::vector<Event> found;
    for (const Event& e : r.events)
        if (e.kind == kind) found.push_back(e);
    return found;
}

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/song-clock-" + name; }

std::string playerPath() { return VELMAROC_SONG_CLOCK_PLAYER_PATH; }

class SongClockHeard : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        home.makeFolder("ResourceFiles");
        std::filesystem::create_directories(harness::artifactFolder());
    }
    harness::TempDataHome home;
};

// Lengths of the melody's notes in ms: quarters, and the last a whole note.
int noteLengthMs(std::size_t i) { return i + 1 < std::size(kMelodyNotes) ? 600 : 2400; }

// Runs of exact silence of 5 ms or more in the recording where a note should
// sound throughout (from 50 ms after its start to 50 ms before its end): the
// sound server dropped output there. Their spans in song ms.
std::vector<std::pair<int, int>> dropouts(const std::vector<int16_t>& s, long first, const std::vector<Event>& notes) {
    std::vector<std::pair<int, int>> found;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int endMs = notes[i].scheduled + noteLengthMs(i);
        const long from = first + static_cast<long>((notes[i].scheduled + 50) * kRate / 1000.0);
        const long to = std::min(first + static_cast<long>((endMs - 50) * kRate / 1000.0), static_cast<long>(s.size()));
        long zeros = 0;
        for (long p = from; p <= to; ++p) {
            if (p < to && s[static_cast<std::size_t>(p)] == 0) {
                ++zeros;
            } else {
                if (zeros >= 220)
                    found.emplace_back(static_cast<int>((p - zeros - first) * 1000 / kRate),
                                       static_cast<int>((p - first) * 1000 / kRate));
                zeros = 0;
            }
        }
    }
    return found;
}

// Whether the onset of an event at song time ms may have been lost in a dropout.
bool nearDropout(int ms, const std::vector<std::pair<int, int>>& lost) {
    for (const auto& [from, to] : lost)
        if (ms >= from - 100 && ms <= to + 100) return true;
    return false;
}

// Where the song begins in the recording: the first sound (note, chord and
// click start together at capture time 0); -1 for none.
long firstSound(const std::vector<int16_t>& s) {
    for (std::size_t p = 0; p < s.size(); ++p)
        if (std::abs(s[p]) >= 1500) return static_cast<long>(p);
    return -1;
}

TEST_F(SongClockHeard, MelodyChordsAndClicksSoundAtTheirPitchesWhereTheClockPutThem) {
    writeSongFolder(home.dataFolder());
    std::vector<int16_t> s;
    Report report;
    long first = -1;
    std::vector<std::pair<int, int>> lost;
    // A loaded machine can make the sound server drop output for a moment. The
    // events next to a dropout are not judged; a run that loses more than a
    // quarter of them is played again (three runs at most).
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const std::string recording = artifact("melody-" + std::to_string(attempt) + ".wav");
        {
            harness::SpeakerRecording speaker(recording);
            harness::Program program(home.path(), {}, {playerPath()});
            const std::optional<int> status = program.waitForExit(60s);
            // What the player played last is through the server.
            EXPECT_TRUE(speaker.waitForMoreRecorded(300ms)) << "the recorder stopped taking sound";
            speaker.stop();
            ASSERT_EQ(status, std::optional<int>(0)) << program.log();
            report = parseReport(program.log());
            std::printf("%s", program.log().c_str());
        }
        std::optional<std::vector<int16_t>> samples = harness::readWavSamples(recording);
        ASSERT_TRUE(samples.has_value());
        s = std::move(*samples);
        first = firstSound(s);
        ASSERT_GE(first, 0) << "nothing was heard";
        lost = dropouts(s, first, eventsOf(report, "note"));
        std::size_t spoilt = 0;
        for (const Event& e : report.events) spoilt += nearDropout(e.scheduled, lost) ? 1 : 0;
        for (const auto& [from, to] : lost)
            std::printf("run %d: the sound server dropped output from %d to %d ms of the song\n", attempt, from, to);
        if (spoilt * 4 <= report.events.size()) break;
        ASSERT_LT(attempt, 3) << "output dropped around too many events in every run";
    }

    const std::vector<Event> notes = eventsOf(report, "note");
    const std::vector<Event> chords = eventsOf(report, "chord");
    const std::vector<Event> clicks = eventsOf(report, "click");
    ASSERT_EQ(notes.size(), std::size(kMelodyNotes));
    ASSERT_EQ(chords.size(), 5u);
    ASSERT_EQ(clicks.size(), 13u);  // twelve beats and the song's end
    for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].value, kMelodyNotes[i]);
    EXPECT_EQ(notes.front().scheduled, 0);
    EXPECT_EQ(notes.back().scheduled, 4800);
    EXPECT_EQ(chords[3].value, 197);

    auto expectedSample = [&](int scheduledMs) { return static_cast<double>(first) + scheduledMs * kRate / 1000.0; };

    // Onsets of every event, against the clock's times: one shared latency (the
    // median), and each event within one block of it.
    struct Heard {
        std::string what;
        int scheduled;
        Onset onset;
    };
    std::vector<Heard> heard;
    for (const Event& n : notes)
        heard.push_back({"note " + std::to_string(n.value), n.scheduled,
                         findOnset(s, expectedSample(n.scheduled), noteHz(n.value), 4096, 300)});
    for (const Event& c : chords) {
        double marker = 0;
        for (const ChordTones& t : kChordTones)
            if (t.code == c.value) marker = t.marker;
        heard.push_back({"chord " + std::to_string(c.value), c.scheduled,
                         findOnset(s, expectedSample(c.scheduled), marker, 4096, 250)});
    }
    for (const Event& k : clicks)
        heard.push_back({std::string(k.soft ? "soft" : "loud") + " click", k.scheduled,
                         findOnset(s, expectedSample(k.scheduled), kClickHz, 512, 60)});
    std::vector<double> lags;
    for (const Heard& h : heard) {
        const bool judged = !nearDropout(h.scheduled, lost);
        if (judged) {
            EXPECT_GE(h.onset.sample, 0) << h.what << " at " << h.scheduled << " ms not heard";
        }
        lags.push_back(judged && h.onset.sample >= 0 ? (h.onset.sample - first) / kRate * 1000.0 - h.scheduled : NAN);
    }
    std::vector<double> sorted;
    for (double lag : lags)
        if (!std::isnan(lag)) sorted.push_back(lag);
    ASSERT_FALSE(sorted.empty());
    std::sort(sorted.begin(), sorted.end());
    const double latency = sorted[sorted.size() / 2];
    double worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (std::isnan(lags[i])) {
            std::printf("%-12s clock %5d ms  not judged: output dropped next to it\n", heard[i].what.c_str(),
                        heard[i].scheduled);
            continue;
        }
        const double off = lags[i] - latency;
        worst = std::max(worst, std::abs(off));
        std::printf("%-12s clock %5d ms  heard %+7.1f ms from it  level %6.0f\n", heard[i].what.c_str(),
                    heard[i].scheduled, off, heard[i].onset.level);
        EXPECT_LE(std::abs(off), kBlockMs) << heard[i].what << " at " << heard[i].scheduled << " ms";
    }
    std::printf("shared latency %.1f ms, largest deviation %.1f ms (one block is %.1f ms)\n", latency, worst, kBlockMs);

    // Pitches, by the program's own analysis, over each note's steady part
    // (after its chord has died away, until the next note).
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = expectedSample(notes[i].scheduled) + latency * kRate / 1000.0;
        const int endMs = notes[i].scheduled + noteLengthMs(i);
        const double end = expectedSample(endMs) + latency * kRate / 1000.0;
        const double pitch = programPitch(s, start + 0.35 * kRate, end - 0.03 * kRate);
        const double expected = noteHz(notes[i].value);
        std::printf("note %d: %.2f Hz heard, %.2f Hz written (%+.1f cents)\n", notes[i].value, pitch, expected,
                    pitch > 0 ? cents(pitch, expected) : 0.0);
        ASSERT_GT(pitch, 0) << "no pitch in note " << i;
        EXPECT_LT(std::abs(cents(pitch, expected)), 10.0) << "note " << i;
    }

    // The rest silences D4: its band falls once the rest begins.
    const double restStart = expectedSample(4200) + latency * kRate / 1000.0;
    const double during = bandLevel(s, static_cast<long>(restStart + 0.2 * kRate), noteHz(29), 4096);
    const double before = bandLevel(s, static_cast<long>(restStart - 0.3 * kRate), noteHz(29), 4096);
    EXPECT_LT(during, before / 10) << "D4 still sounds in the rest";

    // Clicks on beats where a note starts are loud (gain 1), the others soft
    // (the rest's beat, the whole note's later beats, the end: gain 0.25).
    std::vector<double> loud, soft;
    int softClicks = 0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        softClicks += clicks[i].soft;
        if (!std::isnan(lags[notes.size() + chords.size() + i]))
            (clicks[i].soft ? soft : loud).push_back(heard[notes.size() + chords.size() + i].onset.level);
    }
    EXPECT_EQ(softClicks, 5);
    ASSERT_FALSE(loud.empty());
    ASSERT_FALSE(soft.empty());
    const double loudMedian = (std::sort(loud.begin(), loud.end()), loud[loud.size() / 2]);
    const double softMedian = (std::sort(soft.begin(), soft.end()), soft[soft.size() / 2]);
    std::printf("loud clicks %.0f, soft clicks %.0f: ratio %.2f\n", loudMedian, softMedian, loudMedian / softMedian);
    EXPECT_NEAR(loudMedian / softMedian, 4.0, 1.0);

    // The frame timer met the events: frames were cut short for them, and none
    // was started a block or more after its time.
    EXPECT_GT(report.eventFrames, 0);
    EXPECT_LT(report.latest, kBlockMs) << "an event was played " << report.latest << " ms late";
}

// ---- "Wait til Hit" ------------------------------------------------------------

// The accompaniment of the waiting song: a tone rising 100 Hz a second from
// 300 Hz, so that its pitch tells where in it the source plays.
constexpr double kChirpStart = 300.0;
constexpr double kChirpRate = 100.0;

std::vector<int16_t> chirp(double seconds) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::vector<int16_t> samples(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        samples[i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * kPi * (kChirpStart * t + kChirpRate * t * t / 2))));
    }
    return samples;
}

// Stretches of the recording where the accompaniment sounds: [start, end) in
// samples, from 5 ms frames above a quiet level.
std::vector<std::pair<long, long>> soundingStretches(const std::vector<int16_t>& s) {
    std::vector<std::pair<long, long>> stretches;
    const long frame = 220;
    long start = -1;
    for (long p = 0; p + frame <= static_cast<long>(s.size()); p += frame) {
        double energy = 0;
        for (long i = p; i < p + frame; ++i) energy += static_cast<double>(s[static_cast<std::size_t>(i)]) * s[static_cast<std::size_t>(i)];
        const bool sounding = std::sqrt(energy / frame) > 500;
        if (sounding && start < 0) start = p;
        if (!sounding && start >= 0) {
            if (p - start > 2 * frame) stretches.emplace_back(start, p);
            start = -1;
        }
    }
    if (start >= 0) stretches.emplace_back(start, static_cast<long>(s.size()));
    // A gap of less than 150 ms is a dropout of the sound server, not a hold.
    std::vector<std::pair<long, long>> merged;
    for (const auto& stretch : stretches) {
        if (!merged.empty() && stretch.first - merged.back().second < static_cast<long>(0.15 * kRate)) {
            merged.back().second = stretch.second;
        } else {
            merged.push_back(stretch);
        }
    }
    return merged;
}

TEST_F(SongClockHeard, WaitTilHitHoldsTheAccompanimentAndPlaysItOnWhereTheHeldSongIs) {
    // A4 and C5, a whole note each; the singer is silent at first, then sings
    // A4 (hit, then wrong for C5), then C5.
    const std::string folder = home.dataFolder();
    writeText(folder + "SongClock/ABC-Notes.txt", "T:Wait\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\nA4|c4|]\n");
    writeText(folder + "SongClock/ABC-Chords.txt", "M:4/4\nL:1/4\nK:C\nA4|c4|]\n");
    writeFile(folder + "SongClock/Accompaniment.ogg", testing_support::encodeOgg(chirp(20.0), 1, 44100));
    std::vector<int16_t> singer = tone({440.0}, 0, 1.5);
    const std::vector<int16_t> a4 = tone({440.0}, 16000, 4.0);
    const std::vector<int16_t> c5 = tone({523.25}, 16000, 8.0);
    singer.reserve(singer.size() + a4.size() + c5.size());
    std::copy(a4.begin(), a4.end(), std::back_inserter(singer));
    std::copy(c5.begin(), c5.end(), std::back_inserter(singer));
    const std::string singerWav = artifact("wait-singer.wav");
    writeFile(singerWav, monoWav(singer));

    const std::string recording = artifact("wait.wav");
    Report report;
    {
        harness::SpeakerRecording speaker(recording);
        harness::Program program(home.path(), {}, {playerPath(), "wait"});
        ASSERT_TRUE(harness::waitForOutput(program, "started"));
        harness::MicrophoneFeed feed(singerWav);
        const std::optional<int> status = program.waitForExit(60s);
        feed.stop();
        EXPECT_TRUE(speaker.waitForMoreRecorded(300ms)) << "the recorder stopped taking sound";
        speaker.stop();
        ASSERT_EQ(status, std::optional<int>(0)) << program.log();
        report = parseReport(program.log());
        const std::string log = program.log();
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("block", 0) != 0) std::printf("%s\n", line.c_str());
    }

    // Held twice: before the first A4, and on C5 while A4 is still sung. Each
    // first hit plays the accompaniment on from the block, less the held
    // blocks, five blocks ahead: the real source's offset says so.
    ASSERT_EQ(report.resumes.size(), 2u);
    for (const std::vector<int>& r : report.resumes) {
        const int block = r[0], held = r[1], expected = r[2], offset = r[3];
        std::printf("resumed at block %d after %d held blocks: source at sample %d, expected %d\n", block, held,
                    offset, expected);
        EXPECT_EQ(expected, (block - held + 5) * 2048);
        EXPECT_GE(offset, expected);
        EXPECT_LT(offset, expected + 4410) << "more than 0.1 s past where the song is";
    }
    ASSERT_GE(report.holds.size(), 10u);

    // The speaker: the accompaniment falls silent while the song is held and
    // plays on with the pitch of the resume position.
    std::optional<std::vector<int16_t>> samples = harness::readWavSamples(recording);
    ASSERT_TRUE(samples.has_value());
    const std::vector<std::pair<long, long>> stretches = soundingStretches(*samples);
    ASSERT_EQ(stretches.size(), 3u) << "the accompaniment should play, stop, play, stop, play";
    int previousHeld = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        const std::vector<int>& r = report.resumes[k];
        const long resumed = stretches[k + 1].first;
        std::vector<int16_t> window(samples->begin() + resumed + 441, samples->begin() + resumed + 441 + 4410);
        const double f = harness::crossingFrequency(window, 44100, 1000);
        const double heardAt = (f - kChirpStart) / kChirpRate - 0.06;  // the window's centre lies 60 ms in
        const double offsetAt = r[3] / kRate;
        const double silentMs = (resumed - stretches[k].second) / kRate * 1000.0;
        const int heldHere = r[1] - previousHeld;
        previousHeld = r[1];
        std::printf("hold %zu: %d blocks (%.0f ms), silent %.0f ms; plays on at %.3f s of the accompaniment "
                    "(%.1f Hz), source offset %.3f s\n",
                    k + 1, heldHere, heldHere * kBlockMs, silentMs, heardAt, f, offsetAt);
        EXPECT_NEAR(heardAt, offsetAt, 0.03);
        // Silent while held. Blocks that the capture delivers late come in a
        // burst, so the silence need not last exactly the held blocks' time.
        EXPECT_GE(silentMs, heldHere * kBlockMs / 2);
        EXPECT_LE(silentMs, heldHere * kBlockMs + 400);
    }
}

}  // namespace

}  // namespace song_clock_test
