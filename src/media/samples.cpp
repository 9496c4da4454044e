/*
 * Turns sound files and computed tones into PCM, uploads it to OpenAL buffers and sets up the
 * sources that play them. Tones and loadOggSound share soundDecodeBuffer, so each sound must be
 * uploaded before the next is built, and two threads must not build there at once. decodeOggAt and
 * readWholeFile return their failures, while the loaders and source functions stop the program.
 * OpenAL calls are checked one by one so that the stop number tells which failed.
 */
#include "media/samples.h"

#include <AL/alc.h>
#include <AL/alut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "core/stop.h"
#include "media/held_samples.h"
#include "media/media_tables.h"
#include "platform/paths.h"

namespace vm {

alignas(16) uint8_t soundDecodeBuffer[kSoundDecodeBufferSize];

namespace {

constexpr int32_t kOggReadBlock = 32768;
constexpr int32_t kToneRate = 44100;
constexpr double kToneAmplitude = 28000.0;
constexpr int32_t kDecodeBufferSamples = kSoundDecodeBufferSize / 2;

// alGetError clears the error it returns. One left pending by earlier code would therefore be
// reported under the number of the next check.
void checkAl(int32_t stopNumber) {
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

// A read error gives 0 even when some elements arrived, so a partly filled block is not passed on
// as good data.
std::size_t readStream(void* pointer, std::size_t elementSize, std::size_t elementCount, void* stream) {
    if (elementSize == 0 || elementCount == 0) return 0;
    auto* file = static_cast<std::FILE*>(stream);
    std::size_t elements = std::fread(pointer, elementSize, elementCount, file);
    return std::ferror(file) ? 0 : elements;
}

int seekStream(void* stream, ogg_int64_t offset, int whence) {
    int origin;
    switch (whence) {
        case 0: origin = SEEK_SET; break;
        case 1: origin = SEEK_CUR; break;
        case 2: origin = SEEK_END; break;
        default: return 0;
    }
    // To vorbisfile, -1 means that the stream cannot seek.
    return std::fseek(static_cast<std::FILE*>(stream), static_cast<int32_t>(offset), origin) == 0 ? 0 : -1;
}

int closeStream(void* stream) { return std::fclose(static_cast<std::FILE*>(stream)) == 0 ? 0 : -1; }

long tellStream(void* stream) { return std::ftell(static_cast<std::FILE*>(stream)); }

// ---- Tones --------------------------------------------------------------

int16_t* decodeSamples() { return reinterpret_cast<int16_t*>(soundDecodeBuffer); }

// count is both the next index and the number of samples so far. The limit of 8,000,000 is tested
// before the write, so a full buffer is never overrun.
void putToneSample(int32_t& count, int16_t value) {
    if (count >= kDecodeBufferSamples) stopProgram(0, 4007);
    decodeSamples()[count++] = value;
}

// The phase is computed afresh from k instead of being summed step by step, so rounding errors do
// not build up over a long tone.
double tonePhase(double frequency, int64_t k) { return 2.0 * std::numbers::pi * frequency * static_cast<double>(k) / kToneRate; }

// The amplitude of 28,000 stays below the 16-bit limit of 32,767, so the cast cannot overflow.
int16_t toneSample(double frequency, int64_t k) {
    return static_cast<int16_t>(std::nearbyint(kToneAmplitude * std::sin(tonePhase(frequency, k))));
}

// Appends one tone from phase 0 and runs it on to the last negative sample
// before an upward zero crossing.
void appendLoopableTone(int32_t& count, int32_t lengthMs, double frequency) {
    // There are 44.1 samples to a millisecond. For 1 ms at 440 Hz, last starts at 44, still in the
    // positive half of the wave. The first while loop runs on to 51, the first negative sample,
    // and the second to 100, because sample 101 would be positive again. The tone thus has 101
    // samples, 0 to 100.
    int64_t last = static_cast<int64_t>(std::nearbyint(lengthMs * 44.1));
    // A negative length still writes sample 0.
    if (last < 0) last = 0;
    for (int64_t k = 0; k <= last; ++k) putToneSample(count, toneSample(frequency, k));
    while (std::sin(tonePhase(frequency, last)) > 0) putToneSample(count, toneSample(frequency, ++last));
    while (std::sin(tonePhase(frequency, last + 1)) < 0) putToneSample(count, toneSample(frequency, ++last));
}

// OpenAL refuses a change of buffer on a playing source, and new data for a buffer that a source
// holds. Hence the stop, then the detachment, before a tone is refilled. Other sources holding the
// same buffer are not detached here.
void releaseSourceBuffer(ALuint source, int32_t stopStop, int32_t detachStop) {
    alSourceStop(source);
    checkAl(stopStop);
    alSourcei(source, AL_BUFFER, 0);
    checkAl(detachStop);
}

void fillMonoBuffer(ALuint buffer, int32_t samples, int32_t stopNumber) {
    alBufferData(buffer, AL_FORMAT_MONO16, soundDecodeBuffer, samples * 2, kToneRate);
    checkAl(stopNumber);
}

// No buffer, pitch 1, the gain, position and velocity 0: five calls with
// consecutive stop numbers from firstStop.
void clearSource(ALuint source, float gain, int32_t firstStop) {
    // The source must not be playing or paused here: OpenAL would refuse to detach its buffer, and
    // the program would stop with firstStop.
    alSourcei(source, AL_BUFFER, 0);
    checkAl(firstStop);
    alSourcef(source, AL_PITCH, 1.0f);
    checkAl(firstStop + 1);
    alSourcef(source, AL_GAIN, gain);
    checkAl(firstStop + 2);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    checkAl(firstStop + 3);
    alSource3f(source, AL_VELOCITY, 0, 0, 0);
    checkAl(firstStop + 4);
}

// Uses four consecutive stop numbers from firstStop. Whatever fillCuedSample puts into buffer has
// to be there before the attachment, since OpenAL takes no new data for an attached buffer.
void playAtGain(ALuint source, ALuint buffer, float gain, int32_t firstStop) {
    fillCuedSample(buffer);
    alSourcei(source, AL_BUFFER, 0);
    checkAl(firstStop);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    checkAl(firstStop + 1);
    alSourcef(source, AL_GAIN, gain);
    checkAl(firstStop + 2);
    alSourcePlay(source);
    checkAl(firstStop + 3);
}

}  // namespace

const ov_callbacks oggStreamCallbacks{readStream, seekStream, closeStream, tellStream};

// ---- Decoding -----------------------------------------------------------

void loadWavSound(const std::string& name, ALuint buffer) {
    // The WAV loader refuses to work before it is initialised; the program's
    // own OpenAL context stays the current one. A loader some other code
    // started already answers the start with an invalid operation, and works.
    static bool loaderReady = false;
    // A failed start leaves the flag false, so the next call tries again.
    if (!loaderReady)
        loaderReady = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE ||
                      alutGetError() == ALUT_ERROR_INVALID_OPERATION;
    ALenum format = 0;
    ALsizei size = 0;
    ALfloat frequency = 0;
    void* data = nullptr;
    if (loaderReady) data = alutLoadMemoryFromFile(resolvePath(name).c_str(), &format, &size, &frequency);
    if (!data) stopProgram(0, 4001);
    if (alGetError() != AL_NO_ERROR) {
        std::free(data);
        stopProgram(0, 4001);
    }
    // The file's rate field may hold any 32-bit value; one that is no buffer
    // rate at all is refused as OpenAL refuses a rate it cannot take.
    if (!(frequency >= 1.0f && frequency < 2147483648.0f)) {
        // NaN ends up here too, because every comparison with it is false. The upper bound keeps
        // the later cast to ALsizei within 32 bits.
        std::free(data);
        stopProgram(0, 4002);
    }
    alBufferData(buffer, format, data, size, static_cast<ALsizei>(frequency));
    // The error is read first and acted on after the free, so data is released whether or not the
    // upload worked. OpenAL has its own copy by then.
    ALenum bufferError = alGetError();
    std::free(data);
    if (bufferError != AL_NO_ERROR) stopProgram(0, 4002);
    checkAl(4003);
}

int32_t decodeOggAt(const std::string& fullPath, std::span<uint8_t> destination, int32_t& size, int32_t& frequency,
                    ALenum& format) {
    // An empty path, or one longer than 2047 characters, is reported as a file that cannot be
    // opened.
    std::FILE* stream =
        !fullPath.empty() && fullPath.size() <= 2047 ? std::fopen(fullPath.c_str(), "rb") : nullptr;
    if (!stream) return kOggCannotOpen;
    OggVorbis_File decoder;
    if (ov_open_callbacks(stream, &decoder, nullptr, 0, oggStreamCallbacks) != 0) {
        // After a failed open vorbisfile leaves the stream to the caller. After a successful one,
        // ov_clear closes it through closeStream.
        std::fclose(stream);
        return kOggNotVorbis;
    }
    vorbis_info* info = ov_info(&decoder, -1);
    format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    frequency = static_cast<int32_t>(info->rate);

    char block[kOggReadBlock];
    std::size_t filled = 0;
    int bitstream = 0;
    int32_t fault = 0;
    for (;;) {
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. One call may return
        // far less than a block, so the loop goes on until 0 marks the end; a negative result
        // means damaged data.
        long bytes = ov_read(&decoder, block, kOggReadBlock, 0, 2, 1, &bitstream);
        if (bytes < 0) {
            fault = kOggDamaged;
            break;
        }
        if (bytes == 0) break;
        // filled never exceeds the destination's size, so the subtraction cannot wrap. With 10
        // bytes of room and 8 filled, a block of 4 is refused whole, since 4 > 2.
        if (static_cast<std::size_t>(bytes) > destination.size() - filled) {
            fault = kOggTooLong;
            break;
        }
        std::memcpy(destination.data() + filled, block, static_cast<std::size_t>(bytes));
        filled += static_cast<std::size_t>(bytes);
    }
    // After a fault, size still tells how many bytes were decoded before it. When the file could
    // not be opened as Ogg Vorbis, size keeps the caller's value.
    size = static_cast<int32_t>(filled);
    ov_clear(&decoder);
    return fault;
}

// On failure bytes is left empty. An empty file is a success with no bytes, so the result has to
// be tested, not the length.
bool readWholeFile(const std::string& fullPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::FILE* file = !fullPath.empty() && fullPath.size() <= 2047 ? std::fopen(fullPath.c_str(), "rb") : nullptr;
    if (!file) return false;
    // The length is found by seeking to the end and back. Each step runs only if those before it
    // worked, and all outcomes meet at the single fclose.
    bool read = std::fseek(file, 0, SEEK_END) == 0;
    const long length = read ? std::ftell(file) : -1;
    read = read && length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(length));
        read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!read) bytes.clear();
    return read;
}

void decodeOggFile(const std::string& name, std::span<uint8_t> destination, int32_t& size, int32_t& frequency,
                   ALenum& format) {
    // An empty name names no file (not the data folder itself).
    const int32_t fault =
        decodeOggAt(name.empty() ? std::string() : resolvePath(name), destination, size, frequency, format);
    // The fault codes are stop numbers themselves, so they are passed on unchanged.
    if (fault != 0) stopProgram(0, fault);
}

void decodeOggSound(const std::string& name, int32_t& size, int32_t& frequency, ALenum& format) {
    decodeOggFile(name, std::span<uint8_t>(soundDecodeBuffer, kSoundDecodeBufferSize), size, frequency, format);
}

void loadOggSound(const std::string& name, ALuint buffer) {
    int32_t size = 0;
    int32_t frequency = 0;
    ALenum format = 0;
    decodeOggSound(name, size, frequency, format);
    fillOggBuffer(buffer, std::span<const uint8_t>(soundDecodeBuffer, static_cast<std::size_t>(size)), frequency,
                  format);
}

void fillOggBuffer(ALuint buffer, std::span<const uint8_t> pcm, int32_t frequency, ALenum format) {
    // An error still pending from earlier code is caught here as 4009, and so is not mistaken for
    // a failed upload, 4010.
    checkAl(4009);
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size()), frequency);
    checkAl(4010);
}

// ---- Tones --------------------------------------------------------------

void makeSineTone(ALuint source, int32_t lengthMs, ALuint buffer, double frequency) {
    releaseSourceBuffer(source, 4011, 4012);
    // Starting at 0 overwrites whatever the shared buffer held before.
    int32_t count = 0;
    appendLoopableTone(count, lengthMs, frequency);
    fillMonoBuffer(buffer, count, 4013);
}

void makeTwoToneSound(ALuint source, int32_t length1Ms, int32_t length2Ms, double frequency1, double frequency2,
                      int32_t pauseMs, ALuint buffer) {
    releaseSourceBuffer(source, 4014, 4015);
    int32_t count = 0;
    appendLoopableTone(count, length1Ms, frequency1);
    if (pauseMs != 0) {
        // The extra sample matches the tone loop, which also counts both ends: 10 ms gives 441 + 1
        // = 442 zeros. A negative pause gives a count below 0 and adds none.
        int64_t silence = static_cast<int64_t>(std::nearbyint(pauseMs * 44.1)) + 1;
        for (int64_t i = 0; i < silence; ++i) putToneSample(count, 0);
    }
    // count runs on through both tones and the pause, so together they must fit in the decode
    // buffer.
    appendLoopableTone(count, length2Ms, frequency2);
    fillMonoBuffer(buffer, count, 4016);
}

// ---- Sources ------------------------------------------------------------

void resetSource(ALuint source) {
    // clearSource uses up 4017 to 4021, which leaves 4022 for the looping call.
    clearSource(source, 0.75f, 4017);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    checkAl(4022);
}

void prepareSource(ALuint source, ALuint buffer) {
    fillCuedSample(buffer);
    // The old buffer is detached here before the new one goes on; this takes the numbers 4023 to
    // 4027.
    clearSource(source, 1.0f, 4023);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    checkAl(4028);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    checkAl(4029);
}

void setSourcePan(ALuint source, int32_t pan, std::array<float, 3>& position) {
    // Limiting the pan keeps the value under the square root from going negative. A pan of 60
    // gives x = 0.9 and y = 1.2, a distance of 1.5 in that plane; a pan of 200 gives x = 3.0 and y
    // = 0.
    double limited = pan < -100 ? -100.0 : pan > 100 ? 100.0 : pan;
    position[0] = static_cast<float>(pan * 1.5 / 100.0);
    position[1] = static_cast<float>(1.5 * std::sqrt(1.0 - (limited / 100.0) * (limited / 100.0)));
    alSourcefv(source, AL_POSITION, position.data());
    checkAl(4031);
}

void setupVoiceSource(ALuint source, ALuint buffer, int32_t gainPercent, int32_t panPercent, int32_t depthKind,
                      std::array<float, 3>& position) {
    fillCuedSample(buffer);
    alSourcei(source, AL_BUFFER, 0);
    checkAl(4032);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    checkAl(4033);
    // OpenAL refuses a negative gain, so a negative gainPercent stops the program with 4034.
    alSourcef(source, AL_GAIN, static_cast<float>(gainPercent / 100.0));
    checkAl(4034);
    position[0] = static_cast<float>(panPercent / 100.0);
    position[2] = depthKind >= 0 && depthKind <= 4 ? 0.5f * static_cast<float>(depthKind + 1) : 3.0f;
    alSourcefv(source, AL_POSITION, position.data());
    checkAl(4035);
}

void playSource(ALuint source) {
    alSourcePlay(source);
    checkAl(4036);
}

void playBuffer(ALuint source, ALuint buffer) { playAtGain(source, buffer, 1.0f, 4037); }
void playBufferHalfGain(ALuint source, ALuint buffer) { playAtGain(source, buffer, 0.5f, 4041); }
void playBufferQuarterGain(ALuint source, ALuint buffer) { playAtGain(source, buffer, 0.25f, 4049); }
void playBufferForPlayers(ALuint source, ALuint buffer) { playAtGain(source, buffer, 1.0f, 4045); }

void stopSounding(int32_t sourceIndex, int32_t& sample) {
    // sourceIndex is looked up only for a sounding player, so a silent one needs no valid index.
    if (sample != 0) stopSource(soundSources[static_cast<std::size_t>(sourceIndex)]);
    sample = 0;
}

void drainAlErrors() {
    for (int i = 0; i < 16 && alGetError() != AL_NO_ERROR; ++i) {
    }
}

void stopSource(ALuint source) {
    alSourceStop(source);
    alGetError();
}

void closePlaybackDevice() {
    ALCcontext* context = alcGetCurrentContext();
    if (!context) return;
    // The device is fetched while its context still exists. The context must stop being current
    // before it is destroyed, and the device is closed last, when the context no longer uses it.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

}  // namespace vm
