#include "media/media_tables.h"

#include <span>
#include <vector>

#include "core/stop.h"
#include "media/decode_ahead.h"
#include "media/held_samples.h"
#include "media/samples.h"
#include "platform/paths.h"
#include "media/texture_archive.h"

namespace vm {

std::array<std::string, kSoundTableSize> soundPaths{};
std::array<ALuint, kSoundTableSize> soundTable{};
std::array<ALuint, kSoundSourceCount> soundSources{};
std::array<ALuint, 4> voiceToneBuffers{};
std::array<GLuint, 180> imageSet6Textures{};
std::array<GLuint, 116> imageSet7Textures{};
std::array<GLuint, 38> imageSet8Textures{};
std::array<GLuint, 14> imageSet9Textures{};

namespace {

// One loading step decodes the sound-table entries first..last.
struct DecodeStep {
    int32_t step;
    int32_t first;
    int32_t last;
    bool wav;
};

constexpr DecodeStep kDecodeSteps[] = {
    {322, 1, 6, false},      {323, 7, 12, false},     {324, 13, 18, false},
    {325, 19, 24, false},    {326, 25, 30, false},    {327, 31, 36, false},
    {328, 37, 42, false},    {329, 43, 61, false},    {330, 62, 67, false},
    {331, 68, 73, false},    {332, 74, 79, false},    {333, 80, 85, false},
    {334, 86, 91, false},    {335, 92, 97, false},    {336, 98, 103, false},
    {337, 104, 110, false},  {338, 111, 116, false},  {339, 117, 122, false},
    {340, 123, 128, false},  {341, 129, 134, false},  {342, 135, 140, false},
    {343, 141, 146, false},  {344, 147, 152, false},  {345, 153, 159, false},
    {346, 160, 169, false},  {347, 170, 179, false},  {348, 180, 184, false},
    {349, 185, 194, false},  {350, 195, 204, false},  {351, 205, 214, false},
    {352, 215, 219, false},  {353, 220, 247, true},   {354, 248, 253, false},
    {355, 258, 278, false},  {356, 279, 279, true},
};

constexpr std::string_view kClickNames[] = {"CountNumClick", "CountEeClick",   "CountAndClick",
                                            "CountAaClick",  "CountTripClick", "CountLetClick"};
constexpr std::string_view kSyllableNames[] = {"Ee", "And", "Aa", "Trip", "Let"};
constexpr std::string_view kFeedbackNames[] = {"Hmmm", "Okay", "Good", "VeryGood", "Excellent", "Fantastic"};

// A note of an instrument range that starts at C2: its name and octave digit.
std::string noteOfRange(int32_t semitonesAboveC2) {
    return std::string(sampleNoteNames[static_cast<std::size_t>(semitonesAboveC2 % 12)]) +
           std::to_string(2 + semitonesAboveC2 / 12);
}

// A run of consecutive steps that each load one picture into consecutive
// entries of a set, all of one size.
struct PictureRun {
    int32_t firstStep;
    int32_t firstEntry;
    int32_t count;
    int32_t width;
    int32_t height;
};

constexpr PictureRun kImageSet6Runs[] = {
    {5, 0, 81, 190, 210},
    {87, 82, 81, 190, 210},
    {172, 179, 1, 190, 210},
    {173, 163, 12, 190, 211},
};

constexpr PictureRun kImageSet7Runs[] = {
    {188, 0, 1, 86, 144},   {189, 1, 1, 70, 70},    {190, 2, 15, 95, 115}, {205, 17, 21, 60, 140},
    {226, 61, 4, 50, 67},   {230, 67, 21, 50, 67},  {251, 89, 27, 50, 67}, {278, 38, 3, 50, 67},
    {281, 41, 3, 73, 30},   {284, 44, 15, 20, 28},  {299, 59, 2, 50, 199}, {301, 88, 1, 50, 67},
};

constexpr PictureRun kImageSet9Runs[] = {{305, 0, 14, 119, 82}};

// Loads the picture of step when a run covers it.
template <std::size_t N>
void loadPictureOfStep(std::span<const PictureRun> runs, std::array<GLuint, N>& textures, int32_t step) {
    for (const PictureRun& run : runs) {
        if (step >= run.firstStep && step < run.firstStep + run.count) {
            textures[static_cast<std::size_t>(run.firstEntry + step - run.firstStep)] =
                loadNextTexture(run.width, run.height, 0, 0);
            return;
        }
    }
}

// One step of a picture set: opening its archive, closing it, or reading the
// picture of the step (a step between runs does nothing).
template <std::size_t N>
void runPictureStep(std::string_view setName, int32_t openStep, int32_t closeStep, std::span<const PictureRun> runs,
                    std::array<GLuint, N>& textures, int32_t step) {
    if (step == openStep) {
        openTextureArchive("images.prod/" + std::string(setName));
    } else if (step == closeStep) {
        closeTextureArchive();
    } else {
        loadPictureOfStep(runs, textures, step);
    }
}

constexpr int32_t kNoStep = -1;

// A sample-table sound no worker checked, checked here as a worker would
// have: decoded whole, the samples thrown away.
void checkOggSample(int32_t index, const std::string& name) {
    int32_t size = 0;
    int32_t frequency = 0;
    ALenum format = 0;
    decodeOggSound(name, size, frequency, format);
    keepCheckedSample(index, resolvePath(name));
}

}  // namespace

std::string soundFileName(int32_t index) {
    if (index >= 1 && index <= 61) return "Sounds/flute" + noteOfRange(index - 1) + ".ogg";
    if (index >= 62 && index <= 110) return "Sounds/male" + noteOfRange(index - 62) + ".ogg";
    if (index >= 111 && index <= 159) return "Sounds/sinus" + noteOfRange(index - 111) + ".ogg";
    if (index >= 160 && index <= 219) {
        int32_t code = index - 160;
        return "Sounds/Chord" + std::string(sampleNoteNames[static_cast<std::size_t>(code / 5)]) +
               std::string(chordQualitySuffixes[static_cast<std::size_t>(code % 5)]) + ".ogg";
    }
    if (index >= 220 && index <= 225) return "Sounds/" + std::string(kClickNames[index - 220]) + ".wav";
    if (index >= 226 && index <= 241) return "Sounds/CountNumClick" + std::to_string(index - 225) + ".wav";
    if (index == 242) return "Sounds/CountNumClickCount.wav";
    if (index >= 243 && index <= 247) return "Sounds/CountNumClick" + std::string(kSyllableNames[index - 243]) + ".wav";
    if (index >= 248 && index <= 253) return "Sounds/TuvkoFeedback" + std::string(kFeedbackNames[index - 248]) + ".ogg";
    if (index == 254) return "Sounds/SummerWine.wav";
    if (index == 255 || index == 256) return "Sounds/CountAaClick.wav";
    if (index == 257) return "Sounds/TuvkoSoLetUs.wav";
    if (index >= 258 && index <= 277) {
        int32_t position = index - 258;
        return "Sounds/male" + std::string(sampleFlatNoteNames[static_cast<std::size_t>(position % 5)]) +
               std::to_string(2 + position / 5) + ".ogg";
    }
    if (index == 278) return "Sounds/SinusDown.ogg";
    if (index == 279) return "Sounds/emptySoundWav.wav";
    return "";
}

void loadSampleTables(int32_t step) {
    if (step < 320 || step > 357) stopProgram(0, 5538);
    if (step == 320) {
        alGenBuffers(kSoundTableSize, soundTable.data());
        if (alGetError() != AL_NO_ERROR) stopProgram(0, 5501);
        alGenSources(kSoundSourceCount, soundSources.data());
        if (alGetError() != AL_NO_ERROR) stopProgram(0, 5502);
        return;
    }
    if (step == 321) {
        for (int32_t i = 1; i < kSoundTableSize; ++i) soundPaths[static_cast<std::size_t>(i)] = soundFileName(i);
        return;
    }
    if (step == 357) {
        for (ALuint source : soundSources) resetSource(source);
        alGenBuffers(static_cast<ALsizei>(voiceToneBuffers.size()), voiceToneBuffers.data());
        if (alGetError() != AL_NO_ERROR) stopProgram(0, 5537);
        return;
    }
    const DecodeStep& decode = kDecodeSteps[step - kDecodeSteps[0].step];
    if (!decode.wav && !decodingAheadHolds(decode.first, soundPaths[static_cast<std::size_t>(decode.first)]))
        startDecodingSampleTables();
    for (int32_t i = decode.first; i <= decode.last; ++i) {
        const std::string& path = soundPaths[static_cast<std::size_t>(i)];
        ALuint buffer = soundTable[static_cast<std::size_t>(i)];
        if (decode.wav) {
            loadWavSound(path, buffer);
            continue;
        }
        DecodedSound sound = takeDecodedSound(i, path);
        if (!sound.decoded) {
            checkOggSample(i, path);
            continue;
        }
        // What decoding it on this thread would have noted and stopped with.
        noteResolvedPath(sound.fullPath);
        if (sound.fault != 0) stopProgram(0, sound.fault);
        keepCheckedSample(i, sound.fullPath);
    }
}

void startDecodingSampleTables() {
    std::vector<SoundToDecode> sounds;
    for (const DecodeStep& decode : kDecodeSteps)
        if (!decode.wav)
            for (int32_t i = decode.first; i <= decode.last; ++i)
                sounds.push_back({i, soundFileName(i), /*checkOnly=*/true});
    startDecodingAhead(std::move(sounds));
}

void loadImageSet6(int32_t step) {
    if (step < 4 || step > 85) stopProgram(0, 5539);
    runPictureStep("Images6", 4, kNoStep, kImageSet6Runs, imageSet6Textures, step);
}

// Steps 168..171 and the step before this range load nothing: entry 81 and
// entries 175..178 of the set stay empty.
void loadImageSet6Textures(int32_t step) {
    if (step < 87 || step > 185) stopProgram(0, 5540);
    runPictureStep("Images6", kNoStep, 185, kImageSet6Runs, imageSet6Textures, step);
}

void loadImageSet7(int32_t step) {
    if (step < 187 || step > 302) stopProgram(0, 5541);
    runPictureStep("Images7", 187, 302, kImageSet7Runs, imageSet7Textures, step);
}

void loadImageSet9(int32_t step) {
    if (step < 304 || step > 319) stopProgram(0, 5542);
    runPictureStep("Images9", 304, 319, kImageSet9Runs, imageSet9Textures, step);
}

}  // namespace vm
