#include "media/decode_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <new>
#include <mutex>
#include <thread>
#include <utility>

#include "media/samples.h"
#include "platform/paths.h"

namespace vm {

// ---- PCM blocks ---------------------------------------------------------

bool PcmBlock::copyFrom(std::span<const uint8_t> pcm) {
    data_.reset(new (std::nothrow) uint8_t[pcm.empty() ? 1 : pcm.size()]);
    size_ = data_ ? pcm.size() : 0;
    if (data_ && !pcm.empty()) std::memcpy(data_.get(), pcm.data(), pcm.size());
    return data_ != nullptr;
}

// ---- The run ------------------------------------------------------------

namespace {

enum class SlotState { waiting, decoding, done, taken };

struct Slot {
    SoundToDecode sound;
    SlotState state = SlotState::waiting;
    DecodedSound result;
};

struct DecodeRun {
    std::string folder;  // the data folder the run decodes from
    pid_t owner = 0;     // the process that started the workers (not a forked child)
    std::vector<Slot> slots;
    std::size_t nextWaiting = 0;  // no waiting slot lies before it
    std::size_t taken = 0;
    bool ending = false;
    std::mutex mutex;
    std::condition_variable finished;  // a slot became done
    std::vector<std::thread> workers;
};

// Never destroyed by the runtime: a forked child (a death test) holds a copy
// of it without the threads, and must not join them at its exit.
DecodeRun* currentRun = nullptr;

// Each worker decodes into room of its own for the longest sound, reused from
// sound to sound: only the exact copy of each sound is new memory.
DecodedSound decodeSound(const std::string& folder, const SoundToDecode& wanted, std::span<uint8_t> room) {
    DecodedSound sound;
    if (room.empty()) return sound;
    const std::string& name = wanted.name;
    sound.fullPath = name.empty() ? std::string() : resolvePathBelow(folder, name);
    int32_t size = 0;
    sound.fault = decodeOggAt(sound.fullPath, room, size, sound.frequency, sound.format);
    if (wanted.checkOnly) {
        sound.decoded = true;
        return sound;
    }
    sound.decoded = sound.pcm.copyFrom(room.first(sound.fault == 0 ? static_cast<std::size_t>(size) : 0));
    return sound;
}

// The first waiting slot, marked as being decoded; none when all are begun.
Slot* claimNextSlot(DecodeRun& run) {
    while (run.nextWaiting < run.slots.size() && run.slots[run.nextWaiting].state != SlotState::waiting)
        ++run.nextWaiting;
    if (run.ending || run.nextWaiting == run.slots.size()) return nullptr;
    Slot& slot = run.slots[run.nextWaiting++];
    slot.state = SlotState::decoding;
    return &slot;
}

void decodeSlots(DecodeRun& run) {
    std::unique_ptr<uint8_t[]> room(new (std::nothrow) uint8_t[kSoundDecodeBufferSize]);
    const std::span<uint8_t> roomBytes(room.get(), room ? kSoundDecodeBufferSize : 0);
    std::unique_lock lock(run.mutex);
    while (Slot* slot = claimNextSlot(run)) {
        lock.unlock();
        DecodedSound sound = decodeSound(run.folder, slot->sound, roomBytes);
        lock.lock();
        slot->result = std::move(sound);
        slot->state = SlotState::done;
        run.finished.notify_all();
    }
}

int32_t workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 2 ? 1 : static_cast<int32_t>(std::min(cores - 1, 4u));
}

void endRunAtExit() {
    if (currentRun && currentRun->owner == ::getpid()) endDecodingAhead();
}

// The run's slot of key under that name, not yet taken. The slots' sounds
// are fixed before the workers start; their states are read under the lock.
Slot* untakenSlot(DecodeRun& run, int32_t key, const std::string& name) {
    for (Slot& slot : run.slots)
        if (slot.sound.key == key)
            return slot.sound.name == name && slot.state != SlotState::taken ? &slot : nullptr;
    return nullptr;
}

// The current run when it decodes from the current data folder. Only the main
// thread starts, ends and takes from a run, so neither the run nor its folder
// changes under it.
DecodeRun* runOverDataFolder() { return currentRun && currentRun->folder == dataFolder ? currentRun : nullptr; }

}  // namespace

void startDecodingAhead(std::vector<SoundToDecode> sounds) {
    endDecodingAhead();
    static const bool endsAtExit = std::atexit(endRunAtExit) == 0;
    (void)endsAtExit;
    auto* run = new DecodeRun;
    run->folder = dataFolder;
    run->owner = ::getpid();
    run->slots.reserve(sounds.size());
    for (SoundToDecode& sound : sounds) run->slots.push_back(Slot{std::move(sound), SlotState::waiting, {}});
    currentRun = run;
    const int32_t workers = std::min<int32_t>(workerCount(), static_cast<int32_t>(run->slots.size()));
    for (int32_t i = 0; i < workers; ++i) run->workers.emplace_back(decodeSlots, std::ref(*run));
}

bool decodingAheadHolds(int32_t key, const std::string& name) {
    DecodeRun* run = runOverDataFolder();
    if (!run) return false;
    std::lock_guard lock(run->mutex);
    return untakenSlot(*run, key, name) != nullptr;
}

DecodedSound takeDecodedSound(int32_t key, const std::string& name) {
    DecodeRun* current = runOverDataFolder();
    if (!current) return {};
    DecodeRun& run = *current;
    // One look-up, and the lock held from it to the wait: the slot found is
    // the one waited on and taken.
    std::unique_lock lock(run.mutex);
    Slot* held = untakenSlot(run, key, name);
    if (!held) return {};
    Slot& slot = *held;
    if (slot.state == SlotState::waiting) {
        // No worker has got to it: the main thread would only wait, so it
        // decodes the sound itself, in its own room.
        slot.state = SlotState::decoding;
        lock.unlock();
        slot.result = decodeSound(run.folder, slot.sound, std::span<uint8_t>(soundDecodeBuffer, kSoundDecodeBufferSize));
        lock.lock();
        slot.state = SlotState::done;
    }
    run.finished.wait(lock, [&] { return slot.state == SlotState::done; });
    DecodedSound sound = std::move(slot.result);
    slot.state = SlotState::taken;
    const bool allTaken = ++run.taken == run.slots.size();
    lock.unlock();
    if (allTaken) endDecodingAhead();
    return sound;
}

void endDecodingAhead() {
    DecodeRun* run = std::exchange(currentRun, nullptr);
    if (!run) return;
    {
        std::lock_guard lock(run->mutex);
        run->ending = true;
    }
    for (std::thread& worker : run->workers) worker.join();
    delete run;
}

}  // namespace vm
