#include "support/scripted_microphone.h"

#include <cmath>
#include <numbers>

#include "audio_input/capture.h"

namespace testing_support {

ScriptedSinger scriptedSinger;

void useScriptedMicrophone() {
    vm::captureHooks = {
        [] {},
        [] {},
        [] { return vm::kCaptureBlockSize; },  // one block always waiting
        [](int16_t* destination, int32_t count) {
            for (int32_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(scriptedSinger.taken + i) / 44100.0;
                destination[i] = static_cast<int16_t>(
                    std::lround(9000.0 * std::sin(2 * std::numbers::pi * scriptedSinger.frequency * t)));
            }
            scriptedSinger.taken += count;
        },
        [] {},
        [] { return int64_t{0}; },
        [] {},
    };
    scriptedSinger = {};
}

}  // namespace testing_support
