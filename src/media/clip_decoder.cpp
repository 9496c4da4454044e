/*
 * Decodes Ogg Vorbis from memory, either directly through decodeOggBytes or ahead of time on
 * ClipDecoder's single worker thread. A requested key moves from queue_ to underWay_ to decoded_,
 * and take removes it from whichever stage it has reached. All of that state is guarded by mutex_,
 * which is released while a clip is being decoded. Keys must be 0 or more, because -1 in underWay_
 * means that the worker is idle.
 */
#include "media/clip_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "media/samples.h"

namespace vm {

namespace {

// The memory stands in for a file. at never passes the end of bytes, which keeps the subtraction
// in readMemory from wrapping.
struct MemoryStream {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;
};

size_t readMemory(void* destination, size_t size, size_t count, void* source) {
    auto& s = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    // Only whole items are copied, and the result is 0 at the end of the data, as with fread.
    const std::size_t items = std::min(count, (s.bytes.size() - s.at) / size);
    std::memcpy(destination, s.bytes.data() + s.at, items * size);
    s.at += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemoryStream*>(source);
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(s.at);
    else if (whence == SEEK_END) to += static_cast<ogg_int64_t>(s.bytes.size());
    // The end itself is a valid position. A refused seek leaves the old position in place.
    if (to < 0 || to > static_cast<ogg_int64_t>(s.bytes.size())) return -1;
    s.at = static_cast<std::size_t>(to);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

// There is no close callback, since the stream is a local of decodeOggBytes and owns nothing.
constexpr ov_callbacks kMemoryCallbacks{readMemory, seekMemory, nullptr, tellMemory};
constexpr int kReadBlock = 4096;

}  // namespace

DecodedClip decodeOggBytes(std::span<const uint8_t> ogg, std::size_t maxBytes) {
    DecodedClip clip;
    MemoryStream stream{ogg};
    OggVorbis_File decoder;
    if (ov_open_callbacks(&stream, &decoder, nullptr, 0, kMemoryCallbacks) != 0) {
        clip.fault = kOggNotVorbis;
        return clip;
    }
    const vorbis_info* info = ov_info(&decoder, -1);
    clip.format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    clip.frequency = static_cast<int32_t>(info->rate);
    // The whole length up front, so that the samples are written once into
    // memory of their exact size.
    const ogg_int64_t frames = ov_pcm_total(&decoder, -1);
    // The estimate is capped at maxBytes, so a huge length in the data cannot reserve more than
    // the limit.
    if (frames > 0) clip.pcm.reserve(std::min<std::size_t>(static_cast<std::size_t>(frames) * 2 * info->channels, maxBytes));
    char block[kReadBlock];
    int bitstream = 0;
    for (;;) {
        // The arguments 0, 2 and 1 ask for little-endian, 16-bit, signed samples, the form
        // DecodedClip promises.
        const long bytes = ov_read(&decoder, block, kReadBlock, 0, 2, 1, &bitstream);
        if (bytes < 0) {
            clip.fault = kOggDamaged;
            break;
        }
        if (bytes == 0) break;
        // pcm never grows beyond maxBytes, so the subtraction cannot wrap. On this fault, as on
        // damage, the samples decoded so far stay in the clip.
        if (static_cast<std::size_t>(bytes) > maxBytes - clip.pcm.size()) {
            clip.fault = kOggTooLong;
            break;
        }
        clip.pcm.insert(clip.pcm.end(), block, block + bytes);
    }
    ov_clear(&decoder);
    return clip;
}

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep. A clip under way is still decoded to its end before the join returns.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipDecoder::request(int32_t key, CompressedClip ogg) {
    if (!ogg) return;
    {
        std::lock_guard lock(mutex_);
        if (underWay_ == key || decoded_.count(key) != 0) return;
        for (const auto& queued : queue_)
            if (queued.first == key) return;
        queue_.emplace_back(key, std::move(ogg));
        // The thread starts with the first clip queued, so a decoder that is never asked for
        // anything has none.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

bool ClipDecoder::holds(int32_t key) const {
    std::lock_guard lock(mutex_);
    if (underWay_ == key || decoded_.count(key) != 0) return true;
    return std::any_of(queue_.begin(), queue_.end(), [key](const auto& queued) { return queued.first == key; });
}

bool ClipDecoder::ready(int32_t key) const {
    std::lock_guard lock(mutex_);
    return decoded_.count(key) != 0;
}

bool ClipDecoder::waitUntilReady(int32_t key, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // A clip that was never requested uses up the whole limit and gives false.
    return done_.wait_for(lock, limit, [&] { return decoded_.count(key) != 0; });
}

DecodedClip ClipDecoder::take(int32_t key, const CompressedClip& ogg) {
    {
        std::unique_lock lock(mutex_);
        // Taking the key off the queue keeps the worker from starting it while the caller decodes
        // it below.
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [key](const auto& queued) { return queued.first == key; }),
                     queue_.end());
        // Waits for the worker to leave the key rather than for a result, since clear may have had
        // that result dropped. The clip is then decoded below.
        done_.wait(lock, [&] { return underWay_ != key; });
        if (auto it = decoded_.find(key); it != decoded_.end()) {
            DecodedClip clip = std::move(it->second);
            decoded_.erase(it);
            return clip;
        }
    }
    if (!ogg) return DecodedClip{kOggCannotOpen, 0, 0, {}};
    // The lock is released by now, so the worker can go on with other clips meanwhile.
    return decodeOggBytes(*ogg, kMaxClipBytes);
}

void ClipDecoder::clear() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    decoded_.clear();
    // The worker cannot be interrupted, so it is told to discard its result when it finishes.
    if (underWay_ >= 0) underWayDropped_ = true;
}

void ClipDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // The queue's share of the bytes moves to the worker, which keeps them alive during the
        // decoding even if the caller lets go of its own. Popping and setting underWay_ happen
        // under one lock, so the key never seems absent in between.
        auto [key, ogg] = std::move(queue_.front());
        queue_.pop_front();
        underWay_ = key;
        underWayDropped_ = false;
        lock.unlock();
        DecodedClip clip = decodeOggBytes(*ogg, kMaxClipBytes);
        lock.lock();
        // A clip with a fault is stored too: it counts as ready, and take hands the fault on.
        if (!underWayDropped_) decoded_[key] = std::move(clip);
        underWay_ = -1;
        // Sent even for a dropped clip, because take may be waiting for this key to stop being
        // under way.
        done_.notify_all();
    }
}

}  // namespace vm
