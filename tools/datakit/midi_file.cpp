#include "midi_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"

namespace vm::datakit {

namespace {

void appendVariableLength(std::vector<uint8_t>& out, uint64_t value) {
    uint8_t groups[10];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 0) {
        --n;
        out.push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
    }
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t dataByte(int value) {
    if (value < 0 || value > 127) throw std::invalid_argument("a MIDI data byte outside 0..127");
    return static_cast<uint8_t>(value);
}

uint8_t statusByte(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("a MIDI channel outside 0..15");
    return static_cast<uint8_t>(kind | channel);
}

}  // namespace

void MidiTrack::add(int64_t tick, int order, std::vector<uint8_t> bytes) {
    if (tick < 0) throw std::invalid_argument("a MIDI event before the start");
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::meta(uint8_t type, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> bytes{0xFF, type};
    appendVariableLength(bytes, payload.size());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    add(0, 1, std::move(bytes));
}

void MidiTrack::name(const std::string& text) { meta(0x03, std::vector<uint8_t>(text.begin(), text.end())); }

void MidiTrack::tempo(int quartersPerMinute) {
    const uint32_t micro = static_cast<uint32_t>(60000000 / quartersPerMinute);
    meta(0x51, {static_cast<uint8_t>(micro >> 16), static_cast<uint8_t>(micro >> 8), static_cast<uint8_t>(micro)});
}

void MidiTrack::timeSignature(int numerator, int denominator) {
    int power = 0;
    while ((1 << power) < denominator) ++power;
    meta(0x58, {dataByte(numerator), static_cast<uint8_t>(power), 24, 8});
}

void MidiTrack::keySignature(int sharps) { meta(0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), 0}); }

void MidiTrack::program(int channel, int program) { add(0, 1, {statusByte(0xC0, channel), dataByte(program)}); }

void MidiTrack::controller(int channel, int number, int value) {
    add(0, 1, {statusByte(0xB0, channel), dataByte(number), dataByte(value)});
}

void MidiTrack::note(int64_t tick, int64_t ticks, int channel, int key, int velocity) {
    if (ticks <= 0) throw std::invalid_argument("a MIDI note without length");
    add(tick, 2, {statusByte(0x90, channel), dataByte(key), dataByte(velocity)});
    add(tick + ticks, 0, {statusByte(0x80, channel), dataByte(key), 0});
}

void MidiTrack::endAt(int64_t tick) { end_ = tick; }

std::vector<uint8_t> MidiTrack::chunk() const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    int64_t now = 0;
    for (const Event& e : sorted) {
        appendVariableLength(data, static_cast<uint64_t>(e.tick - now));
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    appendVariableLength(data, static_cast<uint64_t>(std::max<int64_t>(0, end_ - now)));
    data.insert(data.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
    appendBigEndian(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> buildMidiFile(const std::vector<MidiTrack>& tracks) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
    appendBigEndian(out, 6, 4);
    appendBigEndian(out, 1, 2);
    appendBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    appendBigEndian(out, kTicksPerQuarter, 2);
    for (const MidiTrack& track : tracks) {
        std::vector<uint8_t> chunk = track.chunk();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

void writeMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks) {
    if (!writeFileAtomically(path, buildMidiFile(tracks))) throw std::runtime_error("cannot write " + path);
}

}  // namespace vm::datakit
