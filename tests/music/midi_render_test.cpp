#include "music/midi_render.h"
#include "song/render/progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/stop.h"
#include "music/aiff_file.h"
#include "music/aiff_to_wav.h"
#include "music/midi_test_file.h"
#include "core/bytes.h"
#include "platform/midi_synth.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace midi_render_test {

namespace {

using namespace midi_test;

constexpr double kRate = 44100.0;

std::vector<double> progressSeen;
void recordProgress(double fraction) { progressSeen.push_back(fraction); }

// The fundamental of a window of samples by normalised autocorrelation: the
// first lag whose correlation comes close to the best one, refined between
// its neighbours. (A plain stand-in for the program's own pitch analysis.)
double measurePitch(const std::vector<int16_t>& samples, std::size_t start, std::size_t length) {
    const std::size_t minLag = static_cast<std::size_t>(kRate / 1500);
    const std::size_t maxLag = static_cast<std::size_t>(kRate / 70);
    std::vector<double> r(maxLag + 2, 0.0);
    for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
        double sum = 0, energyA = 0, energyB = 0;
        for (std::size_t i = start; i + lag < start + length; ++i) {
            double a = samples[i], b = samples[i + lag];
            sum += a * b;
            energyA += a * a;
            energyB += b * b;
        }
        r[lag] = energyA > 0 && energyB > 0 ? sum / std::sqrt(energyA * energyB) : 0;
    }
    double best = *std::max_element(r.begin(), r.end());
    for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            double denominator = r[lag - 1] - 2 * r[lag] + r[lag + 1];
            double shift = denominator != 0 ? 0.5 * (r[lag - 1] - r[lag + 1]) / denominator : 0;
            return kRate / (static_cast<double>(lag) + shift);
        }
    }
    return 0;
}

// The samples of a mono 16-bit WAV file.
std::vector<int16_t> monoSamples(const std::string& wav) {
    std::vector<int16_t> mono(wav.size() > 44 ? (wav.size() - 44) / 2 : 0);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<int16_t>(vm::getLe16(reinterpret_cast<const uint8_t*>(wav.data()) + 44 + 2 * i));
    return mono;
}

double frequencyOf(int midiPitch) { return 440.0 * std::pow(2.0, (midiPitch - 69) / 12.0); }

class MidiRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vm::startMidiRenderer()) << "the synthesizer or its sound font is missing";
        vm::setStopHandler(vm::throwProgramStopped);
        progressSeen.clear();
    }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // The renderer names its files below the data folder.
    testing_support::TempDataFolder data;
    const testing_support::TempFolder& folder = data.folder();
};

// Four flute notes of half a second each (120 beats a minute), with rests.
const std::vector<Note> kMelody = {{69, 0, 400}, {76, 480, 400}, {72, 960, 400}, {57, 1440, 400}};

TEST_F(MidiRender, ARenderedMelodySoundsAtThePitchesOfItsNotes) {
    Track track;
    track.tempo(0, 500000).program(0, 0, 73);
    folder.write("Melody.mid", asText(midiFile(1, 480, {melody(kMelody, 0, track)})));
    folder.write("Melody.aif", "an earlier render, to be replaced");
    vm::exportWithQuickTime("Melody.mid", "Melody.aif", recordProgress);
    vm::convertAiffToWavWithGain("Melody.aif", "Melody.wav", 2.8);

    std::vector<int16_t> mono = monoSamples(folder.read("Melody.wav"));
    // The sound lasts at least as long as the notes (the last one ends at 1.917 s).
    EXPECT_GE(mono.size(), static_cast<std::size_t>(1.9 * kRate));
    // It ends once every note has died away and the reverberation has had time to fade.
    EXPECT_LE(mono.size(), static_cast<std::size_t>(6.0 * kRate));

    for (const Note& note : kMelody) {
        SCOPED_TRACE(::testing::Message() << "note " << note.pitch);
        std::size_t start = static_cast<std::size_t>((note.start / 960.0 + 0.1) * kRate);
        double measured = measurePitch(mono, start, 4096);
        double expected = frequencyOf(note.pitch);
        EXPECT_NEAR(1200 * std::log2(measured / expected), 0.0, 25.0) << measured << " Hz for " << expected;
    }

    ASSERT_GE(progressSeen.size(), 3u);
    EXPECT_EQ(progressSeen.front(), 0.0);
    EXPECT_EQ(progressSeen.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progressSeen.begin(), progressSeen.end()));
}

TEST_F(MidiRender, ATimeCodeFileKeepsTheLengthOfItsTicks) {
    // 25 frames of 40 ticks: 1000 ticks a second. A4 for half a second, C5 from 1 s.
    const int division = -(25 << 8) + 40;
    folder.write("tc.mid", asText(midiFile(1, division, {melody({{69, 0, 500}, {72, 1000, 500}})})));
    vm::exportWithQuickTime("tc.mid", "tc.aif", nullptr);
    vm::convertAiffToWav("tc.aif", "tc.wav");
    std::vector<int16_t> mono = monoSamples(folder.read("tc.wav"));
    ASSERT_GT(mono.size(), 1.6 * kRate);
    EXPECT_NEAR(measurePitch(mono, static_cast<std::size_t>(0.2 * kRate), 4096), 440.0, 8.0);
    EXPECT_NEAR(measurePitch(mono, static_cast<std::size_t>(1.2 * kRate), 4096), 523.25, 9.0);
}

TEST_F(MidiRender, TheAiffHoldsStereoSixteenBitFramesInTheLayoutTheConversionReads) {
    folder.write("in.mid", asText(midiFile(0, 96, {melody({{60, 0, 96}})})));
    vm::exportWithQuickTime("in.mid", "out.aif", nullptr);
    std::string text = folder.read("out.aif");
    std::vector<uint8_t> file(text.begin(), text.end());
    ASSERT_GT(file.size(), vm::kAiffHeaderSize);
    const uint32_t frames = vm::getBe32(file.data() + 22);
    EXPECT_EQ(file.size(), vm::kAiffHeaderSize + 4 * std::size_t{frames});
    // Everything but the frame count and the sizes that follow from it is fixed.
    std::vector<uint8_t> expected = vm::buildAiffFile(std::vector<int16_t>(2 * std::size_t{frames}, 0));
    expected.resize(vm::kAiffHeaderSize);
    file.resize(vm::kAiffHeaderSize);
    EXPECT_EQ(file, expected);
}

TEST_F(MidiRender, AHeldNoteIsReleasedAfterTheEndAndTheNextRenderStartsSilent) {
    // An organ note that is never switched off would sound for ever.
    Track held;
    held.program(0, 0, 19).noteOn(0, 0, 60).noteOn(0, 0, 64).noteOff(96, 0, 60).end(96);
    folder.write("held.mid", asText(midiFile(0, 96, {held})));
    vm::exportWithQuickTime("held.mid", "held.aif", nullptr);
    const uint32_t heldFrames = vm::getBe32(reinterpret_cast<const uint8_t*>(folder.read("held.aif").data()) + 22);
    EXPECT_LT(heldFrames, 10 * kRate);

    // The next file's first note comes after a second of silence.
    Track late;
    late.tempo(0, 500000).noteOn(960, 0, 72).noteOff(480, 0, 72).end();
    folder.write("late.mid", asText(midiFile(0, 480, {late})));
    vm::exportWithQuickTime("late.mid", "late.aif", nullptr);
    std::string aif = folder.read("late.aif");
    const auto* samples = reinterpret_cast<const uint8_t*>(aif.data()) + vm::kAiffHeaderSize;
    int loudest = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.9 * kRate) * 2; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int16_t>(vm::getBe16(samples + 2 * i))));
    EXPECT_LT(loudest, 16);  // dither only
}

TEST_F(MidiRender, AFileThatIsNotMidiOrCannotBeWrittenEndsInAStop) {
    auto stopOf = [&](const std::string& input, const std::string& output) {
        try {
            vm::exportWithQuickTime(input, output, nullptr);
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    };
    folder.write("text.mid", "this is not a MIDI file at all");
    folder.write("good.mid", asText(midiFile(0, 96, {melody({{60, 0, 96}})})));
    EXPECT_EQ(stopOf("missing.mid", "out.aif"), 11781);
    EXPECT_EQ(stopOf("text.mid", "out.aif"), 11781);
    folder.write("frames.mid", asText(midiFile(0, -(7 << 8) + 40, {melody({{60, 0, 96}})})));  // 7 frames a second
    EXPECT_EQ(stopOf("frames.mid", "out.aif"), 11781);
    EXPECT_EQ(stopOf("good.mid", "no such folder/out.aif"), 11779);
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.aif")));
}

// The program's own progress display: the bar drawn at once, filled to the
// rounded percentage.
TEST(MidiRenderProgress, TheBarIsFilledToTheRoundedShareAndFullAtTheEnd) {
    REQUIRE_GL_WINDOW();
    using testing_support::readPixel;
    auto isBar = [](testing_support::Pixel p) { return p.r > 240 && p.g < 10 && p.b > 60 && p.b < 90; };
    auto isBackground = [](testing_support::Pixel p) { return p.r > 120 && p.r < 135 && p.g < 10; };

    testing_support::clearGlWindow();
    vm::exportProgress(32768 / 65536.0);  // one half draws 50 of 100
    EXPECT_TRUE(isBar(readPixel(663, 22)));
    EXPECT_TRUE(isBackground(readPixel(667, 22)));

    testing_support::clearGlWindow();
    vm::exportProgress(0.004);  // rounds to nothing done
    EXPECT_TRUE(isBackground(readPixel(467, 22)));

    ASSERT_TRUE(vm::startMidiRenderer());
    testing_support::TempDataFolder data;
    data.folder().write("in.mid", asText(midiFile(0, 96, {melody({{60, 0, 96}})})));
    testing_support::clearGlWindow();
    vm::exportWithQuickTime("in.mid", "out.aif", vm::exportProgress);
    EXPECT_TRUE(isBar(readPixel(863, 22)));
}

}  // namespace

}  // namespace midi_render_test
