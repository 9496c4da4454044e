// MIDI-to-ABC converter: one track of a Standard MIDI File becomes a
// single-voice tune in the ABC dialect that the program's own song reader
// loads (highest note where notes overlap, sixteenth-note grid, bar lines from
// the file's meter, ties, broken rhythms, triplets, loudness marks and lyric
// lines under every four bars).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "music/midi_reader.h"

namespace vm {

// A converted file: the byte copy of the input the reader makes on the way,
// and the tune as ABC text.
struct MidiAbcConversion {
    std::vector<uint8_t> midiCopy;
    std::string abcText;
};

// Converts a whole Standard MIDI File. pickupSteps > 0 makes the first bar
// that many sixteenths long; track -1 lets the converter choose the melody
// track. Returns only on success: every failure ends the program. A track
// that sounds for more than kLongestTuneSteps grid steps is refused with
// stop 11524.
MidiAbcConversion convertMidiBytesToAbc(std::span<const uint8_t> midiFile, int32_t pickupSteps, int32_t track);

// The same from a file below the data folder (11523 when it cannot be read):
// the byte copy goes to outMidiName (11527 when it cannot be written) before
// the conversion, the ABC text to abcName (11534).
void convertMidiToAbc(std::string_view midiName, std::string_view outMidiName, std::string_view abcName,
                      int32_t pickupSteps, int32_t track);

namespace midi {

// The longest tune the converter writes, in grid steps (sixteenth notes of the
// file's meter): over an hour of music at any usual tempo.
inline constexpr int64_t kLongestTuneSteps = 131072;

// The fixed source path named on the first line and in the default title.
inline constexpr const char* kAbcSourcePath = "/Users/user/Notaflux/midi_in.mid";

// ---- Converter state -------------------------------------------------------
inline constexpr int32_t partsPerUnit = 2;
// The converter's own state while it writes one tune.
struct AbcWriter {
    int32_t asig = 4;
    int32_t bsig = 4;
    int32_t unitLength = 8;
    int32_t partsPerBarUnit = 16;
    double gridTicks = 0.0;
    int32_t barSize = 16;
    int32_t headerAsig = 0;
    int32_t headerBsig = 0;
    int32_t headerUnitLength = 8;
    int32_t headerThirtySeconds = 8;
    bool meterSet = false;
    bool sharpKey = true;
    std::array<int32_t, 12> keyAlteration{};
    std::array<char, 256> noteLetters{};
    int32_t lyricTrack = -1;
    int32_t melodyTrack = -1;
    int32_t firstNoteTrack = 0;
    int32_t chosenTrack = 0;
    bool linePending = false;
    bool karaokeLineMode = false;
    std::string abcText;  // the text being written
};
extern AbcWriter abcWriter;

// The writer's per-file reset made at the start of every conversion: the meter
// back to the MIDI default and no line pending.
void resetAbcWriterForFile();
// division: the file header's (ticks per quarter, or a time code).
void setMeter(int32_t numerator, int32_t denominator, int32_t thirtySecondsPerQuarter, int16_t division);
void writeTempoLine(const MidiParse& parse);
double ticksToSeconds(int64_t ticks, int16_t division, int32_t tempo);
void computeNoteGaps(MidiParse& parse, int32_t track);
void quantizeTrack(MidiParse& parse, int32_t track, double gridTicks);
void setupKey(int32_t sharps);
void writeTrack(MidiParse& parse, int32_t track, int32_t pickupSteps);
void writePitch(const MidiNote& note);
void writeLength(int64_t numerator, int64_t denominator);
int64_t validNoteLength(int64_t steps);
bool lyricsFitTrack(MidiParse& parse, int32_t lyricTrack, int32_t track);
void endLineIfPending();

}  // namespace midi
}  // namespace vm
