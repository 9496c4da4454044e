#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace vm::datakit {

namespace {

std::mutex speechMutex;
int speechRate = 0;  // the library's output rate once started
std::vector<short>* speechTarget = nullptr;

int collectSpeech(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0 && speechTarget) speechTarget->insert(speechTarget->end(), wav, wav + count);
    return 0;
}

void startSpeech() {
    if (speechRate > 0) return;
    speechRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (speechRate <= 0) throw std::runtime_error("espeak-ng cannot start");
    espeak_SetSynthCallback(collectSpeech);
}

// The span from the first to the last sample above a small level, with a
// few milliseconds of margin.
Samples trimSilence(const Samples& in) {
    const float level = 0.01f;
    std::size_t first = 0, last = in.size();
    while (first < in.size() && std::fabs(in[first]) < level) ++first;
    while (last > first && std::fabs(in[last - 1]) < level) --last;
    std::size_t margin = static_cast<std::size_t>(secondsToSamples(0.004));
    first = first > margin ? first - margin : 0;
    last = std::min(in.size(), last + margin * 4);
    return Samples(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(last));
}

}  // namespace

Samples speak(const std::string& text, const SpeechStyle& style) {
    std::vector<short> raw;
    {
        std::lock_guard<std::mutex> lock(speechMutex);
        startSpeech();
        if (espeak_SetVoiceByName(style.voice.c_str()) != EE_OK)
            throw std::runtime_error("espeak-ng has no voice " + style.voice);
        espeak_SetParameter(espeakRATE, style.wordsPerMinute, 0);
        espeak_SetParameter(espeakPITCH, style.pitch, 0);
        espeak_SetParameter(espeakRANGE, style.pitchRange, 0);
        speechTarget = &raw;
        espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
        espeak_Synchronize();
        speechTarget = nullptr;
        if (result != EE_OK) throw std::runtime_error("espeak-ng cannot speak \"" + text + "\"");
    }
    if (raw.empty()) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    Samples samples(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) samples[i] = static_cast<float>(raw[i]) / 32768.0f;
    if (speechRate * 2 == kSampleRate)
        samples = upsampleTwice(samples);
    else if (speechRate != kSampleRate)
        throw std::runtime_error("espeak-ng speaks at an unexpected rate");
    return trimSilence(samples);
}

}  // namespace vm::datakit
