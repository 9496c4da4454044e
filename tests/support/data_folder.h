// A data folder written by the tests themselves: every picture archive and
// every sound that start-up loads, small and recognisable. Pictures of image
// set 8 (the corner animation) show a block that moves from picture to
// picture; every other picture is filled with one colour, which pictureColour
// names.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

struct TestDataFolderOptions {
    double sampleSeconds = 0.05;  // each sound of the sound table
    double tuneSeconds = 3.0;     // each start-up tune: a rising run of tones
    bool noisyPictures = false;   // pictures that hardly compress, as real ones
};

// The fill colour (RGBA) of picture `index` of image set `set` (6, 7 or 9).
uint32_t pictureColour(int32_t set, int32_t index);

// The frequencies of the tune's tones, one every half second.
inline constexpr double kTuneFrequencies[] = {392.0, 440.0, 494.0, 523.0, 587.0, 659.0};

// Writes the folder below dataFolder (which ends in "/"), "ResourceFiles/"
// included. Returns false when a file could not be written.
bool writeTestDataFolder(const std::string& dataFolder, const TestDataFolderOptions& options = {});

}  // namespace testing_support
