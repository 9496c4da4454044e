// A small Standard MIDI File writer for the generated songs: format 1, one
// conductor track and any number of note tracks, ticks per quarter note fixed.
// The program itself only reads MIDI files; the data folder's files are
// written here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vm::datakit {

inline constexpr int kTicksPerQuarter = 480;

// One track's events, added in any order: they are sorted by tick when the
// file is built (at equal ticks note-offs first, then meta and controller
// events, then note-ons, each group in the order added).
class MidiTrack {
public:
    void name(const std::string& text);
    void tempo(int quartersPerMinute);
    void timeSignature(int numerator, int denominator);
    void keySignature(int sharps);  // negative: flats
    void program(int channel, int program);
    void controller(int channel, int number, int value);
    // A note of `ticks` length from `tick` on.
    void note(int64_t tick, int64_t ticks, int channel, int key, int velocity);
    // Where the end-of-track event goes; by default right after the last event.
    void endAt(int64_t tick);

    std::vector<uint8_t> chunk() const;  // "MTrk", length, events

private:
    struct Event {
        int64_t tick;
        int order;  // 0 note-off, 1 meta or controller, 2 note-on
        std::vector<uint8_t> bytes;
    };
    void add(int64_t tick, int order, std::vector<uint8_t> bytes);
    void meta(uint8_t type, const std::vector<uint8_t>& payload);

    std::vector<Event> events_;
    int64_t end_ = -1;
};

// "MThd" (format 1, the tracks' count, kTicksPerQuarter) and the track chunks.
std::vector<uint8_t> buildMidiFile(const std::vector<MidiTrack>& tracks);

// Writes the file atomically; throws std::runtime_error on failure.
void writeMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks);

}  // namespace vm::datakit
