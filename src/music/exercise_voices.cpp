#include "music/exercise_voices.h"

#include <algorithm>

#include "music/transposition.h"
#include "music/key_spelling.h"

namespace vm {

std::array<ExerciseVoice, kVoiceCount + 1> exerciseVoices{};
std::array<ExerciseVoice, kVoiceCount + 1> soundingVoices{};
SavedVoiceSets savedVoiceSets;

namespace {

// What every set-up gives a voice it sets: its number and note, the head at the
// default x and at the key-0 spelling of the note, full gain and size, the
// source straight ahead, and the instrument's sample instead of a tone.
void placeVoice(ExerciseVoice& voice, int32_t voiceNumber, int32_t note) {
    voice.voiceNumber = voiceNumber;
    voice.x = 332;
    voice.note = note;
    voice.step = noteNumberToStep(note);
    char mark = ' ';
    voice.y = spellStepForKey(voice.step, 0, mark) + 270;
    voice.gain = 100;
    voice.size = 100;
    voice.sourcePosition = {0.0f, 1.5f, 1.0f};
    voice.toneFrequency = 0;
}

void setUpActiveFlute(int32_t voiceNumber, int32_t note) {
    ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(voiceNumber)];
    placeVoice(voice, voiceNumber, note);
    voice.instrument = fluteInstrument;
    voice.active = true;
    soundingVoices[static_cast<std::size_t>(voiceNumber)] = voice;
}

void copyCurrentInto(VoiceSet& set) {
    set.exercise = exerciseVoices;
    set.sounding = soundingVoices;
}

void makeCurrent(const VoiceSet& set) {
    exerciseVoices = set.exercise;
    soundingVoices = set.sounding;
}

}  // namespace

bool isSpelledFlat(const ExerciseVoice& voice) { return voice.spelledStep > voice.step; }

void setUpSingleNote(int32_t noteNumber) { setUpActiveFlute(1, noteNumber); }

void setUpInterval(int32_t noteNumber, int32_t halfSteps, int32_t direction) {
    if (direction == 0) {
        setUpActiveFlute(1, noteNumber);
        setUpActiveFlute(2, noteNumber + halfSteps);
    } else if (direction == 1) {
        setUpActiveFlute(1, noteNumber + halfSteps);
        setUpActiveFlute(2, noteNumber);
    }
}

int32_t collectActiveVoices() {
    for (int32_t k = 1; k <= kVoiceCount; ++k) soundingVoices[k].active = false;

    int32_t n = 0;
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        if (exerciseVoices[k].active) soundingVoices[++n] = exerciseVoices[k];
    }

    auto byNote = [](const ExerciseVoice& a, const ExerciseVoice& b) { return a.note < b.note; };
    auto first = soundingVoices.begin() + 1;
    if (n == 4) {
        // The highest note (the first such voice when several share it) takes the
        // top slot; the other three are sorted below it.
        auto highest = first;
        for (auto it = first + 1; it != first + 4; ++it) {
            if (it->note > highest->note) highest = it;
        }
        std::rotate(highest, highest + 1, first + 4);
        std::stable_sort(first, first + 3, byNote);
    } else {
        std::stable_sort(first, first + n, byNote);
    }
    return n;
}

void setUpFourVoiceChord(int32_t root) {
    constexpr std::array<int32_t, kVoiceCount> chordSteps{0, 4, 7, 10};
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        ExerciseVoice& voice = exerciseVoices[k];
        placeVoice(voice, k, root + chordSteps[static_cast<std::size_t>(k - 1)]);
        voice.active = false;
    }
}

void saveVoiceSet() { copyCurrentInto(savedVoiceSets.savedVoiceSetA); }

void swapInVoiceSet() {
    copyCurrentInto(savedVoiceSets.savedVoiceSetB);
    makeCurrent(savedVoiceSets.savedVoiceSetA);
}

void swapBackVoiceSet() { makeCurrent(savedVoiceSets.savedVoiceSetB); }

void saveSpareVoiceSet() { copyCurrentInto(savedVoiceSets.savedVoiceSetC); }

void restoreSpareVoiceSet() { makeCurrent(savedVoiceSets.savedVoiceSetC); }

void highlightVoice(int32_t voiceNumber) {
    if (voiceNumber >= 1 && voiceNumber <= kVoiceCount) exerciseVoices[static_cast<std::size_t>(voiceNumber)].highlighted = 1;
}

void highlightAllVoices() {
    for (int32_t k = 1; k <= kVoiceCount; ++k) exerciseVoices[k].highlighted = 1;
}

void clearVoiceHighlights() {
    for (int32_t k = 1; k <= kVoiceCount; ++k) exerciseVoices[k].highlighted = 0;
}

}  // namespace vm
