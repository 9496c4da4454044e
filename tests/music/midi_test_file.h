// Standard MIDI Files built byte by byte for the MIDI tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace midi_test {

using Bytes = std::vector<uint8_t>;

inline void appendVarLen(Bytes& out, uint32_t value) {
    uint8_t groups[5];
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

inline void appendBe(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The event data of one track chunk, written event by event.
struct Track {
    Bytes data;

    Track& raw(std::initializer_list<uint8_t> bytes) {
        data.insert(data.end(), bytes);
        return *this;
    }
    Track& event(uint32_t delta, std::initializer_list<uint8_t> bytes) {
        appendVarLen(data, delta);
        return raw(bytes);
    }
    Track& noteOn(uint32_t delta, int channel, int pitch, int velocity = 64) {
        return event(delta, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(pitch),
                             static_cast<uint8_t>(velocity)});
    }
    Track& noteOff(uint32_t delta, int channel, int pitch) {
        return event(delta, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(pitch), 0});
    }
    Track& meta(uint32_t delta, uint8_t type, const Bytes& payload) {
        appendVarLen(data, delta);
        data.push_back(0xFF);
        data.push_back(type);
        appendVarLen(data, static_cast<uint32_t>(payload.size()));
        data.insert(data.end(), payload.begin(), payload.end());
        return *this;
    }
    Track& text(uint32_t delta, uint8_t type, const std::string& text) {
        return meta(delta, type, Bytes(text.begin(), text.end()));
    }
    Track& tempo(uint32_t delta, uint32_t microseconds) {
        return meta(delta, 0x51, {static_cast<uint8_t>(microseconds >> 16), static_cast<uint8_t>(microseconds >> 8),
                                  static_cast<uint8_t>(microseconds)});
    }
    Track& timeSignature(uint32_t delta, int numerator, int denominatorPower, int thirtySeconds = 8) {
        return meta(delta, 0x58, {static_cast<uint8_t>(numerator), static_cast<uint8_t>(denominatorPower), 24,
                                  static_cast<uint8_t>(thirtySeconds)});
    }
    Track& keySignature(uint32_t delta, int sharps) {
        return meta(delta, 0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), 0});
    }
    Track& program(uint32_t delta, int channel, int program) {
        return event(delta, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)});
    }
    Track& end(uint32_t delta = 0) { return meta(delta, 0x2F, {}); }
};

// One note for melody(): pitch, start tick, length in ticks, velocity.
struct Note {
    int pitch;
    uint32_t start;
    uint32_t length;
    int velocity = 64;
};

// The notes as note-on and note-off events in time order (note-offs first at
// equal times), on one channel, ended by an end-of-track event.
inline Track melody(const std::vector<Note>& notes, int channel = 0, Track track = {}) {
    std::vector<std::tuple<uint32_t, int, int, int>> events;  // time, off-first order, pitch, velocity
    for (const Note& n : notes) {
        events.emplace_back(n.start, 1, n.pitch, n.velocity);
        events.emplace_back(n.start + n.length, 0, n.pitch, 0);
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    uint32_t now = 0;
    for (const auto& [time, on, pitch, velocity] : events) {
        if (on) track.noteOn(time - now, channel, pitch, velocity);
        else track.noteOff(time - now, channel, pitch);
        now = time;
    }
    return track.end();
}

inline Bytes headerChunk(int format, int trackCount, int division, uint32_t length = 6) {
    Bytes out{'M', 'T', 'h', 'd'};
    appendBe(out, length, 4);
    appendBe(out, static_cast<uint32_t>(format), 2);
    appendBe(out, static_cast<uint32_t>(trackCount), 2);
    appendBe(out, static_cast<uint32_t>(division) & 0xFFFF, 2);
    return out;
}

inline Bytes trackChunk(const Bytes& data) {
    Bytes out{'M', 'T', 'r', 'k'};
    appendBe(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

inline Bytes midiFile(int format, int division, const std::vector<Track>& tracks) {
    Bytes out = headerChunk(format, static_cast<int>(tracks.size()), division);
    for (const Track& t : tracks) {
        Bytes chunk = trackChunk(t.data);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

inline std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
inline Bytes asBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace midi_test
