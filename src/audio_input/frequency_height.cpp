#include "audio_input/frequency_height.h"

#include <cmath>

namespace vm {

namespace {

struct HeightBand {
    double from;  // inclusive
    double to;    // exclusive
    int unitsPerSemitone;
    int baseHeight;  // height at "from"
};

// The bounds are the notes' frequencies as written; each band's ratio is taken
// from its own written bound, which keeps the scale continuous at every bound.
constexpr HeightBand kHeightBands[] = {
    {55.0, 61.7354, 5, 0},          {61.7354, 65.4064, 10, 10},     {65.4064, 82.4069, 5, 20},
    {82.4069, 87.3071, 10, 40},     {87.3071, 123.4708, 5, 50},     {123.4708, 130.8128, 10, 80},
    {130.8128, 164.8138, 5, 90},    {164.8138, 174.6141, 10, 110},  {174.6141, 246.9416, 5, 120},
    {246.9416, 261.6256, 10, 150},  {261.6256, 329.6276, 5, 160},   {329.6276, 349.2282, 10, 180},
    {349.2282, 493.8833, 5, 190},   {493.8833, 523.2511, 10, 220},  {523.2511, 659.2551, 5, 230},
    {659.2551, 698.4564, 10, 250},  {698.4564, 987.7666, 5, 260},   {987.7666, 1046.5022, 10, 290},
    {1046.5022, 1318.5102, 5, 300},
};

}  // namespace

float frequencyToHeight(double frequency) {
    if (frequency < 55.0) return 0.0f;
    for (const HeightBand& band : kHeightBands) {
        if (band.to > frequency) {
            const double height = 12 * band.unitsPerSemitone * (std::log2(frequency / 55) - std::log2(band.from / 55)) +
                                   band.baseHeight;
            return static_cast<float>(height);
        }
    }
    return 0.0f;
}

}  // namespace vm
