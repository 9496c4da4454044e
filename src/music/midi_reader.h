// Standard MIDI File reader. One event parser serves the copier (copy mode:
// notes transposed and tempo events rewritten in place, nothing collected) and
// the MIDI-to-ABC converter (parse mode: notes, texts and a few counts per
// track). In both modes every byte the parser consumes goes to an output copy.
//
// A read returns what it found (MidiParse); only the copier's conversion
// settings last from one read to the next.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Sets the note transposition (half steps) and the tempo (quarterMs
// milliseconds per quarter note) that the next copy writes.
void setMidiConversion(int32_t transposition, double quarterMs);

namespace midi {

struct MidiHeader {
    std::array<char, 4> id{};
    uint32_t length = 0;
    int16_t format = 0;
    int16_t trackCount = 0;
    int16_t division = 0;
};

struct ChunkHeader {
    std::array<char, 4> id{};
    uint32_t length = 0;
};

// One note of a track. Tick values are kept in 64 bits so that a note that is
// never stopped (whose duration keeps its start tick) cannot overflow
// startTick + duration.
struct MidiNote {
    int32_t pitch = 0;
    int32_t channel = 0;
    int32_t velocity = 0;
    int64_t startTick = 0;
    int64_t gapToNext = 0;
    int64_t nextStart = 0;
    int64_t duration = 0;  // the start tick while sounding, the length once stopped
    int64_t units = 0;
    int64_t steps = 0;
    int64_t startUnits = 0;
    int32_t index = 0;
    int32_t tieCount = 0;
};

struct TextItem {
    std::string text;  // at most 255 characters
    int64_t time = 0;
    int32_t kind = 0;  // 0 text event, 5 lyric event
    bool joinsPrevious = false;
    bool endsWithSpace = false;
};

struct MidiTrackEntry {
    std::deque<MidiNote> notes;  // a deque keeps notes in place while the track grows
    std::vector<TextItem> texts;
    int32_t noteCount = 0;
    int32_t textEventCount = 0;
    int32_t lyricEventCount = 0;
    int32_t chordOnsetCount = 0;
    int64_t endTime = 0;
    int64_t startWait = 0;
    int64_t startUnits = 0;
    bool isDrumTrack = false;
    int32_t channel = -2;  // channel of a format-0 split entry, -2 for none
};

inline constexpr int kMidiTrackEntries = 32;
inline constexpr int kNamedTracks = 31;
inline constexpr int kMaxTrackChunks = 32;

// ---- The copier's settings and a read's result ----
// The transposition and tempo the copier writes: settings that last from one
// read to the next (a parse-mode read sets the transposition to 0).
struct MidiConversion {
    int32_t transposition = 1;
    int32_t tempo = 500000;
};
extern MidiConversion midiConversion;

// What one read found: in parse mode the tracks, texts and the file's meta
// values; in both modes every consumed byte, in order.
struct MidiParse {
    bool parseMode = false;
    int32_t currentTrack = 0;
    int64_t currentTime = 0;
    int32_t karaokeMarkerCount = 0;
    std::string metaText;
    int32_t fileTempo = 500000;  // the first tempo of the file (500000 when it has none)
    bool fileTempoSeen = false;
    std::string copyrightText;
    std::array<std::string, kNamedTracks> trackNames;
    int32_t timeSigNumerator = 4;
    int32_t timeSigDenominator = 4;
    int32_t clocksPerClick = 24;
    int32_t thirtySecondsPerQuarter = 8;
    int32_t keySharps = 0;
    int32_t channelTrackCount = 0;
    MidiHeader fileHeader;
    std::array<MidiTrackEntry, kMidiTrackEntries> tracks;
    std::list<MidiNote*> activeNotes;  // into the tracks' notes, which a deque keeps in place
    std::vector<uint8_t> output;
};

// A whole input file and the read position in it; every read is bounded by
// the file's end.
struct MidiInput {
    std::span<const uint8_t> bytes;
    std::size_t position = 0;
};

// Big-endian numbers at the read position; false when the file ends first.
bool readBigEndian32(MidiInput& input, uint32_t& value);
bool readBigEndian16(MidiInput& input, uint16_t& value);
// The 14 header bytes (stop 11536 when the length is not 6) and a chunk's id
// and length; false when the file ends first. The caller compares the ids.
bool readMidiHeader(MidiInput& input, MidiHeader& header);
bool readChunkHeader(MidiInput& input, ChunkHeader& chunk);

// The stop numbers of one caller of readMidiFile.
struct MidiReadStops {
    int32_t read;         // the file cannot be read, or ends inside a header or chunk
    int32_t headerId;     // the header id is not "MThd"
    int32_t trackId;      // a chunk id is not "MTrk"
    int32_t chunkMemory;  // no memory for a chunk
};

// Reads a whole Standard MIDI File, copies its header and track chunks into
// midiOutput, running parseMidiTrack over each chunk in the current mode;
// bytes of a chunk after its end-of-track event are copied unchanged. In parse
// mode currentTrack advances after each chunk and midiTransposition becomes 0
// once the header is read. Stops: 11536 (header length), 11513 (more than 32
// chunks) and the caller's numbers.
MidiParse readMidiBytes(std::span<const uint8_t> bytes, const MidiReadStops& stops, bool parseMode);

// The same over a file below the data folder; one that cannot be read stops
// with the caller's read stop.
MidiParse readMidiFile(std::string_view fileName, const MidiReadStops& stops, bool parseMode);

// Parses one track chunk's event data; may change note and tempo bytes in
// data. Returns the number of bytes consumed (and written to midiOutput).
std::size_t parseMidiTrack(MidiParse& parse, std::span<uint8_t> data);

void startNote(MidiParse& parse, int32_t pitch, int32_t channel, int32_t velocity);
void stopNote(MidiParse& parse, int32_t pitch, int32_t channel);
int32_t findChannelTrack(const MidiParse& parse, int32_t channel);
int32_t channelTrack(MidiParse& parse, int32_t channel);

struct Syllable {
    std::string text;
    bool endsWithSpace = false;
};
// Outside a karaoke file a syllable's leading blank is dropped.
Syllable makeSyllableText(std::string_view text, bool karaoke);
void addTextItem(MidiParse& parse, std::string_view text, int32_t kind, bool& previousEndedWithSpace);


// Ticks per quarter note of the file being read. A time-code division (negative)
// counts frames x ticks per frame ticks per second (29 frames meaning 29.97);
// its quarter note is taken at the default MIDI tempo of 500000 microseconds.
int32_t ticksPerQuarter(int16_t division);
// Ticks per second of a time-code division (0 for a ticks-per-quarter one).
double timeCodeTicksPerSecond(int16_t division);

}  // namespace midi
}  // namespace vm
