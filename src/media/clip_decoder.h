// Speech held as its compressed bytes and decoded shortly before it is
// needed, on a worker thread of its own, so that a lesson keeps only the few
// clips around the present in decoded form. Only the decoding leaves the main
// thread: whoever takes a clip uploads it into its OpenAL buffer there. A
// clip asked for before its worker got to it is decoded by the caller.
#pragma once

#include <AL/al.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace vm {

using CompressedClip = std::shared_ptr<const std::vector<uint8_t>>;

struct DecodedClip {
    int32_t fault = 0;  // 0, or the stop number the data calls for (4005..4007)
    int32_t frequency = 0;
    ALenum format = 0;
    std::vector<uint8_t> pcm;  // little-endian signed 16-bit samples
};

// Ogg Vorbis held in memory, decoded whole as decodeOggAt decodes a file;
// at most maxBytes of samples (more is fault 4007).
DecodedClip decodeOggBytes(std::span<const uint8_t> ogg, std::size_t maxBytes);

class ClipDecoder {
public:
    ClipDecoder() = default;
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Queues the clip of key for the worker, unless it is queued, under way
    // or done and not yet taken.
    void request(int32_t key, CompressedClip ogg);
    // Whether the clip of key is queued, under way or done and not yet taken.
    bool holds(int32_t key) const;
    // Whether the worker has finished the clip of key (take gives it at once).
    bool ready(int32_t key) const;
    // Waits, at most limit, until the worker has finished the clip of key.
    bool waitUntilReady(int32_t key, std::chrono::milliseconds limit) const;
    // The clip of key: the worker's result, waited for while it decodes; a
    // clip the worker has not begun is decoded here.
    DecodedClip take(int32_t key, const CompressedClip& ogg);
    // Drops what is queued and decoded; the clip under way is finished and dropped.
    void clear();

    // The limit of one clip's samples.
    static constexpr std::size_t kMaxClipBytes = 16000000;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: something queued, or stopping
    mutable std::condition_variable done_;  // takers: a clip finished
    std::deque<std::pair<int32_t, CompressedClip>> queue_;
    int32_t underWay_ = -1;
    bool underWayDropped_ = false;
    std::map<int32_t, DecodedClip> decoded_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace vm
