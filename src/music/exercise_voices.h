// The four note voices of an exercise item: what each plays, where its head sits
// on the grand staff and the marks the screens draw it with.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

struct ExerciseVoice {
    int32_t voiceNumber = 0;  // 1..4: selects the voice's source and per-voice entries
    int32_t x = 332;          // note-head x; also gives the stereo pan
    int32_t y = 0;            // note-head y: spelled step + 270
    int32_t note = 0;         // NoteNumber
    int32_t spelledStep = 0;  // written staff step, stored by the note drawing
    int32_t step = 0;         // raw staff step of the sounding pitch
    int32_t dotKind = 0;      // look of the pitch dot beside the head
    int32_t gain = 100;       // percent; also the head's opacity
    int32_t size = 100;       // percent
    std::array<float, 3> sourcePosition{0.0f, 1.5f, 1.0f};
    int32_t instrument = 0;   // Instrument: 0 NoInstrument, 1 Flute, 2 Sinus, ... 7 Solfege
    bool active = false;      // takes part in the current item
    bool sounding = false;    // prepared to sound
    double toneFrequency = 0; // 0: the voice plays its instrument's sample
    int32_t toneLength = 0;
    int32_t highlighted = 0;  // 1: drawn highlighted (shaking)
};

inline constexpr int32_t kVoiceCount = 4;

// Indexed 1..4 like the voices themselves; entry 0 is never used.
extern std::array<ExerciseVoice, kVoiceCount + 1> exerciseVoices;
extern std::array<ExerciseVoice, kVoiceCount + 1> soundingVoices;

// Copies the active exercise voices into sounding slots 1..n in ascending order
// of their notes and returns n (0..4). Slots above n keep their contents but
// lose their active flag.
int32_t collectActiveVoices();

// Voices 1..4 := root, root + 4, + 7, + 10 (a dominant seventh chord), all
// inactive, playing samples; instruments and sounding slots are left alone.
void setUpFourVoiceChord(int32_t root);

}  // namespace vm
