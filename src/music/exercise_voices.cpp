#include "music/exercise_voices.h"

#include <algorithm>

#include "music/transposition.h"
#include "music/key_spelling.h"

namespace vm {

std::array<ExerciseVoice, kVoiceCount + 1> exerciseVoices{};
std::array<ExerciseVoice, kVoiceCount + 1> soundingVoices{};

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
        voice.voiceNumber = k;
        voice.x = 332;
        voice.note = root + chordSteps[static_cast<std::size_t>(k - 1)];
        voice.step = noteNumberToStep(voice.note);
        char mark = ' ';
        voice.y = spellStepForKey(voice.step, 0, mark) + 270;
        voice.gain = 100;
        voice.size = 100;
        voice.sourcePosition = {0.0f, 1.5f, 1.0f};
        voice.active = false;
        voice.toneFrequency = 0;
    }
}

}  // namespace vm
