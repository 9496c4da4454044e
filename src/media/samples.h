// The thin layer between the program and OpenAL: decoding Ogg Vorbis and WAV
// files into buffers, synthesizing tones, and setting sources up and playing
// them in a few fixed ways. Every OpenAL call here is followed by an error
// query, and an error stops the program with that call's own stop number
// (hint 0); stopSource is the one call that never stops the program.
#pragma once

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vm {

// The playback device of start-up is let go: no context is current any more,
// the current one is destroyed and its device closed, so that the sound
// library finds nothing open when the program ends. Without a context it does
// nothing.
void closePlaybackDevice();

// Every decoded file and every tone is built here and then copied into its
// OpenAL buffer, at the file's own rate: at most 8,000,000 16-bit samples
// (about 181 s of mono or 90 s of stereo sound at 44,100 Hz, 500 s of the
// teacher's 16,000 Hz speech). Sound that would not fit stops with 4007.
inline constexpr int32_t kSoundDecodeBufferSize = 16000000;
extern uint8_t soundDecodeBuffer[kSoundDecodeBufferSize];

// Read, seek, close and tell over a read-only std::FILE*, for the Ogg decoder.
extern const ov_callbacks oggStreamCallbacks;

// Sound files are named below the data folder ("Sounds/fluteC2.ogg"), where
// letter case does not matter.

// RIFF WAV (PCM, 8 or 16 bit, mono or stereo) into buffer. A file that cannot
// be read stops with 4001, OpenAL errors (a rate field no buffer takes too)
// with 4001..4003.
void loadWavSound(const std::string& name, ALuint buffer);

// Ogg Vorbis into buffer, at the file's rate, AL_FORMAT_MONO16 for one channel
// and AL_FORMAT_STEREO16 otherwise. Stops 4004..4007 while decoding, 4009 and
// 4010 for OpenAL errors.
void loadOggSound(const std::string& name, ALuint buffer);

// The Ogg decoder's faults, each the stop number it calls for.
inline constexpr int32_t kOggCannotOpen = 4004;
inline constexpr int32_t kOggNotVorbis = 4005;
inline constexpr int32_t kOggDamaged = 4006;
inline constexpr int32_t kOggTooLong = 4007;

// decodeOggFile's work on a file named by its full path, without stopping:
// the result is 0 or the stop number of the fault. It touches no state of the
// program, so worker threads may decode with it; whoever takes the result
// stops the program on the main thread.
int32_t decodeOggAt(const std::string& fullPath, std::span<uint8_t> destination, int32_t& size, int32_t& frequency,
                    ALenum& format);

// The whole file at fullPath into bytes; false when it cannot be opened or read.
bool readWholeFile(const std::string& fullPath, std::vector<uint8_t>& bytes);

// Decoded Ogg sound into buffer as loadOggSound gives it, with its stops for
// OpenAL errors (4009, 4010).
void fillOggBuffer(ALuint buffer, std::span<const uint8_t> pcm, int32_t frequency, ALenum format);

// Decodes the whole file into destination as little-endian signed 16-bit
// samples. Stops: 4004 (cannot open), 4005 (not Ogg Vorbis), 4006 (damaged
// in the middle), 4007 (more than destination holds).
void decodeOggFile(const std::string& name, std::span<uint8_t> destination, int32_t& size, int32_t& frequency,
                   ALenum& format);
// decodeOggFile into soundDecodeBuffer.
void decodeOggSound(const std::string& name, int32_t& size, int32_t& frequency, ALenum& format);

// A sine tone at 44,100 Hz, 16-bit mono, amplitude 28,000, of at least
// lengthMs, ending with the last negative sample before an upward zero
// crossing so that it loops without a click. Stops source and detaches its
// buffer first, so that buffer may be refilled. Stops 4011..4013.
void makeSineTone(ALuint source, int32_t lengthMs, ALuint buffer, double frequency);

// Two such tones, the second starting again at phase 0, with pauseMs of
// silence between them (none for 0). Stops 4014..4016.
void makeTwoToneSound(ALuint source, int32_t length1Ms, int32_t length2Ms, double frequency1, double frequency2,
                      int32_t pauseMs, ALuint buffer);

// No buffer, pitch 1, gain 0.75, position and velocity 0, no looping (4017..4022).
void resetSource(ALuint source);
// No buffer, pitch 1, gain 1, position and velocity 0, then buffer, no looping (4023..4029).
void prepareSource(ALuint source, ALuint buffer);
// x = pan * 1.5 / 100 (pan not limited), y = 1.5 * sqrt(1 - (p / 100)^2) with p
// the pan limited to -100..100, z as the caller left it; then the source's
// position (4031).
void setSourcePan(ALuint source, int32_t pan, std::array<float, 3>& position);
// Attaches buffer, gain = gainPercent / 100, x = panPercent / 100, z by depth
// kind (0..4 give 0.5..2.5 in steps of 0.5, any other kind 3.0), y as the
// caller left it; then the source's position (4032..4035).
void setupVoiceSource(ALuint source, ALuint buffer, int32_t gainPercent, int32_t panPercent, int32_t depthKind,
                      std::array<float, 3>& position);
void playSource(ALuint source);  // 4036
// Attach buffer and play at gain 1.0 (4037..4040), 0.5 (4041..4044) or 0.25 (4049..4052).
void playBuffer(ALuint source, ALuint buffer);
void playBufferHalfGain(ALuint source, ALuint buffer);
void playBufferQuarterGain(ALuint source, ALuint buffer);
// playBuffer for the song engine's players, with stop numbers of its own (4045..4048).
void playBufferForPlayers(ALuint source, ALuint buffer);
// Silences source. Never stops the program: an error it raises (a source
// not generated yet) is cleared so no later query mistakes it for its own.
void stopSource(ALuint source);
// Clears OpenAL's pending errors. Without a current context every query
// reports an error, so the drain is bounded.
void drainAlErrors();
// Stops a player's source if it is sounding (sample is its running sample,
// 0 when silent) and marks it silent.
void stopSounding(int32_t sourceIndex, int32_t& sample);

}  // namespace vm
