// Sounds decoded on worker threads while the frames before the steps that
// need them run. Only the decoding leaves the main thread: the step that
// needs a sound takes its result, uploads it into its OpenAL buffer and, on
// a fault, stops the program there, with the number the fault calls for, just
// as a decode on the main thread would. A worker never stops the program.
#pragma once

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vm {

// Decoded PCM, exactly as long as the sound.
class PcmBlock {
public:
    PcmBlock() = default;
    // A copy of pcm; false when there is no memory for it.
    bool copyFrom(std::span<const uint8_t> pcm);
    std::span<const uint8_t> bytes() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<uint8_t[]> data_;
    std::size_t size_ = 0;
};

struct DecodedSound {
    bool decoded = false;  // false: nobody decoded it (no memory); decode it where it is needed
    int32_t fault = 0;     // 0, or the stop number the file's fault calls for
    std::string fullPath;  // the file as resolved below the data folder
    int32_t frequency = 0;
    ALenum format = 0;
    PcmBlock pcm;  // empty for a sound only checked
};

// One sound to decode: its key (the sound-table index) and its file below the
// data folder.
struct SoundToDecode {
    int32_t key;
    std::string name;
    // Only check the file, with the same faults: the samples are not kept.
    bool checkOnly = false;
};

// Starts decoding sounds, in their order, on worker threads (as many as the
// processor has cores, less one for the main thread, at most four), over the
// data folder as it is now. A run still going is ended first.
void startDecodingAhead(std::vector<SoundToDecode> sounds);

// Whether the current run holds the sound of key under that name, not yet
// taken, over the current data folder.
bool decodingAheadHolds(int32_t key, const std::string& name);

// The sound of key, waiting for its worker if need be; a sound no worker has
// begun is decoded here. A sound the run does not hold (see
// decodingAheadHolds) comes back not decoded. Once every sound of the run is
// taken, the workers are joined.
DecodedSound takeDecodedSound(int32_t key, const std::string& name);

// Ends the current run: the workers finish the file they are on and are
// joined; what they decoded and nobody took is dropped. Also done at exit.
void endDecodingAhead();

}  // namespace vm
