// The samples and pictures every screen may need, loaded once by the loading
// screen into fixed tables that live for the whole run. Their index positions
// are the program's vocabulary: the song engine, the exercises and the lessons
// play samples and draw pictures by index.
#pragma once

#include <AL/al.h>
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

inline constexpr int32_t kSoundTableSize = 280;
inline constexpr int32_t kSoundSourceCount = 12;

// soundTable indices. Inside each instrument range the index is the first one
// plus the semitones above C2.
inline constexpr int32_t kFirstFluteSound = 1;        // C2..C7: 1..61
inline constexpr int32_t kFirstMaleSound = 62;        // C2..C6: 62..110
inline constexpr int32_t kFirstSineSound = 111;       // C2..C6: 111..159
inline constexpr int32_t kFirstChordSound = 160;      // 160 + 5 x root + quality
inline constexpr int32_t kBeatClickSound = 220;       // then the subdivision clicks 221..225
inline constexpr int32_t kSpokenCountBase = 225;      // count n (1..16) at 225 + n
inline constexpr int32_t kSpokenCountAbove16Sound = 242;
inline constexpr int32_t kFirstSpokenSyllableSound = 243;  // 243..247
inline constexpr int32_t kFirstFeedbackSound = 248;        // 248..253
inline constexpr int32_t kAccompanimentSound = 254;        // refilled by the lesson loader
inline constexpr int32_t kFirstMaleFlatSound = 258;  // 258 + 5 x (octave - 2) + Des, Es, Ges, As, Bes
inline constexpr int32_t kSineDownSound = 278;
inline constexpr int32_t kSilentSound = 279;

// soundSources roles; 0 and 7 have none of their own.
inline constexpr int32_t kNarrationSource = 1;  // also the single-sample player
inline constexpr int32_t kMelodySource = 2;
inline constexpr int32_t kChordSource = 3;
inline constexpr int32_t kAccompanimentSource = 4;
inline constexpr int32_t kLessonMediaSource = 5;  // stopped when a narrated lesson releases its media
inline constexpr int32_t kClickSource = 6;
inline constexpr int32_t kFirstVoiceSource = 8;  // the four exercise voices 8..11

extern std::array<std::string, kSoundTableSize> soundPaths;  // names below the data folder; entry 0 empty
extern std::array<ALuint, kSoundTableSize> soundTable;
extern std::array<ALuint, kSoundSourceCount> soundSources;
extern std::array<ALuint, 4> voiceToneBuffers;

// Picture sets; an entry that no step loads stays 0.
extern std::array<GLuint, 180> imageSet6Textures;  // teacher poses and figures
extern std::array<GLuint, 116> imageSet7Textures;  // staff, clef, note and rest sprites
extern std::array<GLuint, 38> imageSet8Textures;   // the corner animation
extern std::array<GLuint, 14> imageSet9Textures;   // the message-area pictures

// Note names used in sample file names, C..B in half steps.
inline constexpr std::array<std::string_view, 12> sampleNoteNames{"C",  "Cis", "D",  "Dis", "E",  "F",
                                                                  "Fis", "G",  "Gis", "A", "Ais", "B"};
inline constexpr std::array<std::string_view, 5> sampleFlatNoteNames{"Des", "Es", "Ges", "As", "Bes"};
inline constexpr std::array<std::string_view, 5> chordQualitySuffixes{"", "m", "7", "X", "m7"};

// The file of sound-table entry index relative to the data folder, such as
// "Sounds/fluteC2.ogg"; empty for entry 0 and outside 0..279.
std::string soundFileName(int32_t index);

// Step functions of the loading screen: each does one step's small piece of
// work; a step outside its range stops the program with the loader's number.
void loadSampleTables(int32_t step);      // steps 320..357, else stop 5538
// Starts checking the Ogg sounds of loadSampleTables' steps on worker threads
// (each decoded whole, its samples thrown away: media/held_samples decodes
// them again for the screens that play them), so that their steps find them
// checked; the WAV sounds stay with their steps.
void startDecodingSampleTables();
void loadImageSet6(int32_t step);         // steps 4..85, else stop 5539
void loadImageSet6Textures(int32_t step); // steps 87..185, else stop 5540
void loadImageSet7(int32_t step);         // steps 187..302, else stop 5541
void loadImageSet9(int32_t step);         // steps 304..319, else stop 5542

}  // namespace vm
