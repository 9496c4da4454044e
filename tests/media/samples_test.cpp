/*
 * Checks Ogg and WAV loading, tone synthesis and the settings of OpenAL sources against a real
 * device. The fixture makes one buffer and one source for each test, and the routines under test
 * fill or attach them. Decoded and synthesized samples pass through one shared decode buffer,
 * which the tests read back directly, so a look at it must come before the next decode or tone.
 * Failures arrive as exceptions, because the fixture installs a throwing stop handler, and are
 * compared by stop number. OpenAL keeps an error until it is fetched, so the tests clear it
 * between failing calls.
 */
#include "media/samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/stop.h"
#include "core/bytes.h"
#include "support/al_device.h"
#include "support/archive_builder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace samples_test {

namespace {

using testing_support::encodeOgg;
using testing_support::makeWav;
using testing_support::sineFrames;
using testing_support::writeBytes;

struct BufferShape {
    ALint channels, bits, size, frequency;
};

// Starts from zeros, so a query that writes nothing leaves a 0 that matches none of the expected
// shapes.
BufferShape shapeOf(ALuint buffer) {
    BufferShape shape{};
    alGetBufferi(buffer, AL_CHANNELS, &shape.channels);
    alGetBufferi(buffer, AL_BITS, &shape.bits);
    alGetBufferi(buffer, AL_SIZE, &shape.size);
    alGetBufferi(buffer, AL_FREQUENCY, &shape.frequency);
    return shape;
}

// The stop number a call ends in, or 0 when it returns.
int32_t stopOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vm::ProgramStopped& stopped) {
        // Checked here once for every caller: the stops provoked through this helper carry no
        // error hint.
        EXPECT_EQ(stopped.errorHint, 0);
        return stopped.stopNumber;
    }
    return 0;
}

class Samples : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        // Turns a stop into an exception, which is what lets stopOf see the number and the test go
        // on.
        vm::setStopHandler(vm::throwProgramStopped);
        alGenBuffers(1, &buffer);
        alGenSources(1, &source);
        ASSERT_EQ(alGetError(), AL_NO_ERROR);
    }
    // GoogleTest runs this even when SetUp gave up early; the names are then still 0.
    void TearDown() override {
        // The order matters: OpenAL refuses to change the buffer of a playing source and to delete
        // a buffer that a source still holds. So the source stops, lets go and is deleted before
        // the buffer is.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
        // Fetching the error clears it, so that nothing left over here fails the check in the next
        // SetUp.
        alGetError();
        vm::setStopHandler(nullptr);
    }

    // The file's name below the data folder, as the loaders take it.
    std::string file(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeBytes(data.path(name), bytes);
        return name;
    }

    // Views the shared decode buffer as 16-bit samples. It carries no length, so callers must stay
    // within the size just reported, and in stereo the index counts single channel values, not
    // frames.
    const int16_t* decoded() const { return reinterpret_cast<const int16_t*>(vm::soundDecodeBuffer); }

    testing_support::TempDataFolder data;
    ALuint buffer = 0;
    ALuint source = 0;
};

// ---- Decoding ---------------------------------------------------------------

struct OggCase {
    // A frame is one sample for each channel, so 777 stereo frames hold 1554 samples.
    int32_t channels, rate, frames;
    ALenum format;
};

// Each case takes both routes: decodeOggSound, which reports size, rate and format, and
// loadOggSound, which fills the OpenAL buffer. Both must agree with what was encoded.
TEST_F(Samples, OggFilesDecodeWholeIntoSixteenBitBuffersOfTheirChannelCountAndRate) {
    const OggCase cases[] = {
        {1, 44100, 44100, AL_FORMAT_MONO16},   // one second: many 32 KB decode blocks
        {2, 44100, 10000, AL_FORMAT_STEREO16},
        {1, 22050, 3000, AL_FORMAT_MONO16},
        {2, 32000, 777, AL_FORMAT_STEREO16},
    };
    for (const OggCase& c : cases) {
        std::string path = file("tone.ogg", encodeOgg(sineFrames(c.frames, c.channels, c.rate), c.channels, c.rate));
        int32_t size = 0, frequency = 0;
        ALenum format = 0;
        vm::decodeOggSound(path, size, frequency, format);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(frequency, c.rate);
        // The length must be exact although the coding is lossy. For 10,000 stereo frames that is
        // 10,000 * 2 * 2 = 40,000 bytes.
        EXPECT_EQ(size, c.frames * c.channels * 2);

        vm::loadOggSound(path, buffer);
        BufferShape shape = shapeOf(buffer);
        EXPECT_EQ(shape.channels, c.channels);
        EXPECT_EQ(shape.bits, 16);
        EXPECT_EQ(shape.size, c.frames * c.channels * 2);
        EXPECT_EQ(shape.frequency, c.rate);
    }
    // The decoded sound is the sound that was encoded (a 440 Hz sine, lossy).
    std::string path = file("a.ogg", encodeOgg(sineFrames(4410, 1, 44100), 1, 44100));
    int32_t size = 0, frequency = 0;
    ALenum format = 0;
    vm::decodeOggSound(path, size, frequency, format);
    double error = 0;
    std::vector<int16_t> original = sineFrames(4410, 1, 44100);
    // Keeps the largest difference over 2000 samples from the middle of the 4410, away from the
    // start and the end of the clip.
    for (int i = 1000; i < 3000; ++i) error = std::max(error, std::abs(double(decoded()[i]) - original[i]));
    // The limit is about 6% of the 16-bit full scale of 32,767: room for coding loss, but not for
    // a sound shifted well out of step.
    EXPECT_LT(error, 2000);
}

TEST_F(Samples, WavFilesLoadInTheirOwnFormat) {
    struct WavCase {
        int32_t channels, bits, rate, frames;
    };
    // Covers mono and stereo with 8 and 16 bits each. Unlike Ogg files, which always come out with
    // 16 bits here, 8-bit files must stay at 8.
    const WavCase cases[] = {{1, 8, 11025, 1000}, {1, 16, 44100, 4410}, {2, 8, 22050, 500}, {2, 16, 44100, 3000}};
    for (const WavCase& c : cases) {
        std::string path = file("click.wav", makeWav(c.frames, c.channels, c.bits, c.rate));
        vm::loadWavSound(path, buffer);
        BufferShape shape = shapeOf(buffer);
        EXPECT_EQ(shape.channels, c.channels);
        EXPECT_EQ(shape.bits, c.bits);
        // Multiplying before dividing by 8 keeps the result whole: 500 stereo frames of 8 bits are
        // 500 * 2 * 8 / 8 = 1000 bytes.
        EXPECT_EQ(shape.size, c.frames * c.channels * c.bits / 8);
        EXPECT_EQ(shape.frequency, c.rate);
    }
}

TEST_F(Samples, UnreadableFilesStopWithTheirLoadersNumbers) {
    std::vector<uint8_t> ogg = encodeOgg(testing_support::noiseFrames(44100 * 3, 1), 1, 44100);
    // One damaged page in the middle: its checksum fails and the decoder
    // reports the hole it leaves.
    std::vector<uint8_t> damaged = ogg;
    const uint8_t capture[] = {'O', 'g', 'g', 'S'};
    // Every Ogg page opens with this capture pattern, so the search finds the first page that
    // starts in the second half of the file.
    auto page = std::search(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 2), damaged.end(),
                            std::begin(capture), std::end(capture));
    ASSERT_LT(page + 100, damaged.end());
    // This byte lies behind the 27 fixed bytes of the page header, which include the checksum. The
    // stored checksum thus stays as it was and no longer matches the page.
    page[40] ^= 0xFF;
    std::string text = file("notes.txt", std::vector<uint8_t>(4000, 'x'));
    std::string damagedPath = file("damaged.ogg", damaged);
    std::string goodPath = file("good.ogg", ogg);

    // The Ogg loader tells a missing file (4004) from one that is not Ogg (4005), while the WAV
    // loader answers 4001 to both.
    EXPECT_EQ(stopOf([&] { vm::loadOggSound("missing.ogg", buffer); }), 4004);
    EXPECT_EQ(stopOf([&] { vm::loadOggSound(text, buffer); }), 4005);
    EXPECT_EQ(stopOf([&] { vm::loadOggSound(damagedPath, buffer); }), 4006);
    EXPECT_EQ(stopOf([&] { vm::loadWavSound("missing.wav", buffer); }), 4001);
    EXPECT_EQ(stopOf([&] { vm::loadWavSound(text, buffer); }), 4001);
    // Rate fields that are no buffer rate, up to ones no int can hold.
    for (uint32_t rate : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFD911u}) {
        std::vector<uint8_t> wav = makeWav(10, 1, 16, 44100);
        // Byte 24 is where the sample rate stands in a plain WAV header. The rest of the file
        // stays valid, so the stop can only come from the rate.
        vm::putLe32(wav.data() + 24, rate);
        std::string path = file("rate.wav", wav);
        EXPECT_EQ(stopOf([&] { vm::loadWavSound(path, buffer); }), 4002) << rate;
    }

    // Decoded sound larger than the destination stops before a byte lands past it.
    std::vector<uint8_t> destination(100000 + 16, 0xEE);
    int32_t size = 0, frequency = 0;
    ALenum format = 0;
    EXPECT_EQ(stopOf([&] {
                  vm::decodeOggFile(goodPath, std::span<uint8_t>(destination.data(), 100000), size, frequency, format);
              }),
              4007);
    for (std::size_t i = 100000; i < destination.size(); ++i) ASSERT_EQ(destination[i], 0xEE);
    // The same file fits a destination of its exact size.
    std::vector<uint8_t> exact(44100 * 3 * 2);
    EXPECT_EQ(stopOf([&] { vm::decodeOggFile(goodPath, exact, size, frequency, format); }), 0);
    EXPECT_EQ(size, 44100 * 3 * 2);
}

// ---- Tones --------------------------------------------------------------------

double phase(double frequency, int64_t k) { return 2 * std::numbers::pi * frequency * k / 44100.0; }

// The sample count a loopable tone must have, worked out from the definition.
int32_t expectedToneSamples(int32_t lengthMs, double frequency) {
    // Starts at the rounded length, leaves a positive half wave if it is in one, then runs through
    // the negative half up to its last sample. For 37 ms at 1046.5 Hz it starts at 1632, already
    // below zero; the next upward crossing lies near 1643.5, so the last sample is 1643 and the
    // count 1644. For 1 ms at 220 Hz the tone grows from 44 to 201 samples, one full period.
    int64_t j = static_cast<int64_t>(std::nearbyint(lengthMs * 44.1));
    while (std::sin(phase(frequency, j)) > 0) ++j;
    while (std::sin(phase(frequency, j + 1)) < 0) ++j;
    return static_cast<int32_t>(j + 1);
}

TEST_F(Samples, SineTonesEndJustBeforeAnUpwardZeroCrossing) {
    const std::pair<int32_t, double> tones[] = {{100, 440.0}, {500, 65.40639}, {37, 1046.5}, {1, 220.0}};
    for (auto [lengthMs, frequency] : tones) {
        vm::makeSineTone(source, lengthMs, buffer, frequency);
        int32_t count = expectedToneSamples(lengthMs, frequency);
        // A tone may be longer than asked but not shorter; the 1 is the sample at phase 0.
        EXPECT_GE(count, std::lround(lengthMs * 44.1) + 1);
        EXPECT_EQ(shapeOf(buffer).size, count * 2);
        EXPECT_EQ(decoded()[0], 0);
        // Together these two lines are what makes the tone loop without a click: the last sample
        // is still below zero and the one after it would not be, so sample 0 continues the wave.
        EXPECT_LT(std::sin(phase(frequency, count - 1)), 0.0) << frequency;
        EXPECT_GE(std::sin(phase(frequency, count)), 0.0) << frequency;
        for (int32_t k : {1, 7, count / 2, count - 1}) {
            // Samples are the sine at a peak of 28,000, rounded to the nearest integer, and must
            // match exactly.
            EXPECT_EQ(decoded()[k], std::nearbyint(28000 * std::sin(phase(frequency, k))));
        }
    }
    // 100 ms at 440 Hz are exactly 44 periods, so rounding alone decides the sign of the sine at
    // sample 4410. Only the least possible count is therefore asserted.
    EXPECT_GE(expectedToneSamples(100, 440.0), 4411);

    // A tone of no length is the single sample at phase 0.
    vm::makeSineTone(source, 0, buffer, 220.0);
    // One 16-bit sample: the sine is already above zero at sample 1, so nothing has to be added to
    // reach a crossing.
    EXPECT_EQ(shapeOf(buffer).size, 2);
}

TEST_F(Samples, TwoToneSoundsPutTheirPauseBetweenTheTones) {
    int32_t first = expectedToneSamples(120, 440.0);
    int32_t second = expectedToneSamples(80, 660.0);
    for (int32_t pauseMs : {0, 10}) {
        vm::makeTwoToneSound(source, 120, 80, 440.0, 660.0, pauseMs, buffer);
        // 10 ms are 441 samples, and the pause gets one more, as a tone does. A pause of 0 adds
        // none at all.
        int32_t pause = pauseMs == 0 ? 0 : 442;
        // The tones have 5313 and 3542 samples, which gives 17,710 bytes without a pause and
        // 18,594 with one of 10 ms.
        EXPECT_EQ(shapeOf(buffer).size, (first + pause + second) * 2);
        EXPECT_LT(decoded()[first - 1], 0);
        for (int32_t i = first; i < first + pause; ++i) ASSERT_EQ(decoded()[i], 0);
        // The second tone starts again at phase 0, then rises.
        EXPECT_EQ(decoded()[first + pause], 0);
        EXPECT_GT(decoded()[first + pause + 1], 0);
    }
}

TEST_F(Samples, ToneRoutinesReleaseTheSourceFirstAndStopOnOverlongTones) {
    vm::makeSineTone(source, 1000, buffer, 440.0);
    vm::playBuffer(source, buffer);
    // Refilling the buffer the playing source holds works: the source lets go of it.
    vm::makeSineTone(source, 200, buffer, 880.0);
    // Starts at -1 so that a query that writes nothing is not taken for the 0 of a source without
    // a buffer.
    ALint attached = -1;
    alGetSourcei(source, AL_BUFFER, &attached);
    EXPECT_EQ(attached, 0);

    // 190 s do not fit the 8,000,000-sample decode buffer.
    EXPECT_EQ(stopOf([&] { vm::makeSineTone(source, 190000, buffer, 440.0); }), 4007);
    // Either tone would fit alone (4,410,000 and 3,969,000 samples); it is their sum that has to
    // be checked.
    EXPECT_EQ(stopOf([&] { vm::makeTwoToneSound(source, 100000, 90000, 440.0, 220.0, 0, buffer); }), 4007);
    // 181 * 44,100 = 7,982,100 samples, just below the limit.
    EXPECT_EQ(stopOf([&] { vm::makeSineTone(source, 181000, buffer, 440.0); }), 0);
}

// ---- Sources ------------------------------------------------------------------

float sourceFloat(ALuint source, ALenum parameter) {
    // An unlikely start value, so a query that fails shows up as a mismatch.
    float value = -99;
    alGetSourcef(source, parameter, &value);
    return value;
}

std::array<float, 3> sourcePosition(ALuint source) {
    std::array<float, 3> p{};
    alGetSourcefv(source, AL_POSITION, p.data());
    return p;
}

TEST_F(Samples, ResetAndPrepareGiveTheirStandardSourceSettings) {
    vm::makeSineTone(source, 100, buffer, 440.0);
    // Moves pitch, position and looping away from the values expected after the reset, so that
    // they cannot pass by being untouched.
    alSourcef(source, AL_PITCH, 2.0f);
    alSource3f(source, AL_POSITION, 1, 2, 3);
    alSourcei(source, AL_LOOPING, AL_TRUE);
    vm::resetSource(source);
    ALint attached = -1, looping = -1;
    alGetSourcei(source, AL_BUFFER, &attached);
    alGetSourcei(source, AL_LOOPING, &looping);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(looping, AL_FALSE);
    // Reset leaves the gain at 0.75, whereas prepareSource below raises it to 1.
    EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), 0.75f);
    EXPECT_FLOAT_EQ(sourceFloat(source, AL_PITCH), 1.0f);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(sourcePosition(source), (std::array<float, 3>{0, 0, 0}));

    // Moved off the origin again, so prepareSource has to bring the position back itself.
    alSource3f(source, AL_POSITION, 1, 2, 3);
    vm::prepareSource(source, buffer);
    alGetSourcei(source, AL_BUFFER, &attached);
    EXPECT_EQ(static_cast<ALuint>(attached), buffer);
    EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), 1.0f);
    EXPECT_EQ(sourcePosition(source), (std::array<float, 3>{0, 0, 0}));
}

TEST_F(Samples, PanAndVoicePlacement) {
    struct PanCase {
        int32_t pan;
        float x, y;
    };
    // x is pan * 0.015. Up to 100 either way, y keeps the source on a circle of radius 1.5: for
    // -50 it is 1.5 * sqrt(1 - 0.25). Beyond that y stays 0 and only x goes on growing, as 150 and
    // -300 show.
    const PanCase pans[] = {{150, 2.25f, 0.0f}, {0, 0.0f, 1.5f}, {-50, -0.75f, 1.5f * std::sqrt(0.75f)},
                            {100, 1.5f, 0.0f},  {-300, -4.5f, 0.0f}};
    for (const PanCase& c : pans) {
        // The 9s must be overwritten, while 0.7 must survive, since panning leaves the depth
        // alone.
        std::array<float, 3> position{9, 9, 0.7f};
        vm::setSourcePan(source, c.pan, position);
        EXPECT_FLOAT_EQ(position[0], c.x) << c.pan;
        // An absolute tolerance, because the one of EXPECT_FLOAT_EQ shrinks with the value and
        // leaves next to nothing around 0.
        EXPECT_NEAR(position[1], c.y, 1e-6) << c.pan;
        EXPECT_FLOAT_EQ(position[2], 0.7f);
        EXPECT_EQ(sourcePosition(source), position);
    }

    vm::makeSineTone(source, 100, buffer, 440.0);
    // Kinds 0 to 5 give a depth of 0.5 + 0.5 * kind; -1 and 7, outside that range, give 3.0.
    const std::pair<int32_t, float> depths[] = {{-1, 3.0f}, {0, 0.5f}, {1, 1.0f}, {2, 1.5f},
                                                {3, 2.0f},  {4, 2.5f}, {5, 3.0f}, {7, 3.0f}};
    for (auto [kind, z] : depths) {
        std::array<float, 3> position{0, 1.5f, 0};
        // 80 becomes a gain of 0.8 and -40 an x of -0.4, so pan counts in hundredths here, not in
        // the 0.015 steps of setSourcePan. The y passed in is kept.
        vm::setupVoiceSource(source, buffer, 80, -40, kind, position);
        EXPECT_EQ(position, (std::array<float, 3>{-0.4f, 1.5f, z})) << kind;
        EXPECT_EQ(sourcePosition(source), position);
        EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), 0.8f);
        ALint attached = -1;
        alGetSourcei(source, AL_BUFFER, &attached);
        EXPECT_EQ(static_cast<ALuint>(attached), buffer);
    }
}

TEST_F(Samples, PlayRoutinesAttachSetTheGainAndPlay) {
    // Three seconds, long enough for the source to be still playing when its state is read.
    vm::makeSineTone(source, 3000, buffer, 440.0);
    const std::pair<void (*)(ALuint, ALuint), float> players[] = {{vm::playBuffer, 1.0f},
                                                                  {vm::playBufferHalfGain, 0.5f},
                                                                  {vm::playBufferQuarterGain, 0.25f},
                                                                  {vm::playBufferForPlayers, 1.0f}};
    for (auto [play, gain] : players) {
        // Stopped before each turn, so that AL_PLAYING can only come from the routine just called.
        vm::stopSource(source);
        play(source, buffer);
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        EXPECT_EQ(state, AL_PLAYING);
        EXPECT_FLOAT_EQ(sourceFloat(source, AL_GAIN), gain);
    }
    vm::stopSource(source);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);
    // The stopped source still holds its buffer, so playing it needs no new attachment.
    vm::playSource(source);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
}

TEST_F(Samples, OpenAlErrorsStopWithTheNumberOfTheFailingCall) {
    const ALuint bogus = 987654;  // never generated
    std::array<float, 3> position{};
    // Each call gets one name that does not exist, as source or as buffer. One routine answers
    // with different numbers for the two: makeSineTone gives 4011 for the source and 4013 for the
    // buffer.
    const std::pair<std::function<void()>, int32_t> calls[] = {
        {[&] { vm::makeSineTone(bogus, 10, buffer, 440.0); }, 4011},
        {[&] { vm::makeTwoToneSound(bogus, 10, 10, 440.0, 220.0, 0, buffer); }, 4014},
        {[&] { vm::makeSineTone(source, 10, bogus, 440.0); }, 4013},
        {[&] { vm::makeTwoToneSound(source, 10, 10, 440.0, 220.0, 5, bogus); }, 4016},
        {[&] { vm::resetSource(bogus); }, 4017},
        {[&] { vm::prepareSource(bogus, buffer); }, 4023},
        {[&] { vm::prepareSource(source, bogus); }, 4028},
        {[&] { vm::setSourcePan(bogus, 10, position); }, 4031},
        {[&] { vm::setupVoiceSource(bogus, buffer, 100, 0, 1, position); }, 4032},
        {[&] { vm::setupVoiceSource(source, bogus, 100, 0, 1, position); }, 4033},
        {[&] { vm::playSource(bogus); }, 4036},
        {[&] { vm::playBuffer(bogus, buffer); }, 4037},
        {[&] { vm::playBuffer(source, bogus); }, 4038},
        {[&] { vm::playBufferHalfGain(bogus, buffer); }, 4041},
        {[&] { vm::playBufferForPlayers(bogus, buffer); }, 4045},
        {[&] { vm::playBufferQuarterGain(bogus, buffer); }, 4049},
    };
    for (const auto& [call, stopNumber] : calls) {
        EXPECT_EQ(stopOf(call), stopNumber);
        // Without this an error still pending from one call could be reported by the next under
        // the wrong number.
        alGetError();
    }
    // Silencing a source that does not exist is harmless and leaves no error behind.
    vm::stopSource(bogus);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace

}  // namespace samples_test
