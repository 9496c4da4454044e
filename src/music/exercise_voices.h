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

// Instrument of a voice.
enum Instrument : int32_t {
    noInstrument = 0,
    fluteInstrument = 1,
    sinusInstrument = 2,
    pianoInstrument = 3,
    violinInstrument = 4,
    trumpetInstrument = 5,
    guitarInstrument = 6,
    solfegeInstrument = 7,
};

// Indexed 1..4 like the voices themselves; entry 0 is never used.
extern std::array<ExerciseVoice, kVoiceCount + 1> exerciseVoices;
extern std::array<ExerciseVoice, kVoiceCount + 1> soundingVoices;

// Copies the active exercise voices into sounding slots 1..n in ascending order
// of their notes and returns n (0..4). Slots above n keep their contents but
// lose their active flag.
int32_t collectActiveVoices();

// A voice whose black key is written as the flat of the note above (its
// spelled step lies above its sounding step).
bool isSpelledFlat(const ExerciseVoice& voice);

// Exercise voice 1 := the note on the flute, active, copied into sounding slot 1.
void setUpSingleNote(int32_t noteNumber);

// Direction 0: voice 1 := noteNumber, voice 2 := noteNumber + halfSteps;
// direction 1: the upper note in voice 1, the lower in voice 2; both on the
// flute, active and copied into the sounding slots of their numbers. Any other
// direction changes nothing.
void setUpInterval(int32_t noteNumber, int32_t halfSteps, int32_t direction);

// Voices 1..4 := root, root + 4, + 7, + 10 (a dominant seventh chord), all
// inactive, playing samples; instruments and sounding slots are left alone.
void setUpFourVoiceChord(int32_t root);

// ---- Saved copies of both tables ---------------------------------------------

// The four exercise voices and the four sounding slots, as one copy.
struct VoiceSet {
    std::array<ExerciseVoice, kVoiceCount + 1> exercise{};
    std::array<ExerciseVoice, kVoiceCount + 1> sounding{};
};

// A lesson or exercise puts its own voices aside in A while it plays other
// ones; B holds the drawn voices while a played set is swapped in for one
// tick of the voice sequencer; C is a spare.
struct SavedVoiceSets {
    VoiceSet savedVoiceSetA;
    VoiceSet savedVoiceSetB;
    VoiceSet savedVoiceSetC;
};
extern SavedVoiceSets savedVoiceSets;

void saveVoiceSet();          // current -> A
void swapInVoiceSet();        // current -> B, then A -> current
void swapBackVoiceSet();      // B -> current
void saveSpareVoiceSet();     // current -> C
void restoreSpareVoiceSet();  // C -> current

// ---- Highlight marks ---------------------------------------------------------

// Voice 1..4 is drawn highlighted; any other number does nothing.
void highlightVoice(int32_t voiceNumber);
void highlightAllVoices();
void clearVoiceHighlights();

}  // namespace vm
