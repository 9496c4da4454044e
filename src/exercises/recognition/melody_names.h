// The melody-names file "IntervalMelodies/MelodyNames.txt": for every interval
// of 0..12 half steps the song that begins with it going up and the one that
// begins with it going down. Two lines per interval, read by fixed columns:
//   1-10 free, 11-12 two digits (the song's number), 13-17 free,
//   18-20 three digits (a code, stored only), 21-24 free,
//   25-27 the song's first note ("C4 ", "C#4", "Bb3"), 28-30 free,
//   31 to the line's end the title.
// Only the first 255 characters of a line count. A column past the line's
// end, or a line past the file's end, reads as a blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

struct MelodyNameRecord {
    std::string ascendingSongName;
    int32_t ascendingSongNumber = 0;
    int32_t ascendingSongCode = 0;
    int32_t ascendingStartNote = 0;  // NoteNumber of the rising interval's lower note
    std::string descendingSongName;
    int32_t descendingSongNumber = 0;
    int32_t descendingSongCode = 0;
    int32_t descendingStartNote = 0;  // NoteNumber of the falling interval's upper note
};

inline constexpr int32_t kMelodyNameIntervals = 13;
using MelodyNameTable = std::array<MelodyNameRecord, kMelodyNameIntervals>;

inline constexpr const char* kMelodyNamesPath = "IntervalMelodies/MelodyNames.txt";

// The stop numbers of one reader of the file: every unit that reads it has
// its own.
struct MelodyNameStops {
    int32_t bind;      // the file name cannot be bound
    int32_t open;      // the file cannot be opened
    int32_t read;      // a line cannot be read
    int32_t noteName;  // a first note that is no note A1..C6
};

// A three-character note name: letter A..G (A 0, B 2, C -9, D -7, E -5, F -4,
// G -2), "#" adds one and "b" takes one away (the octave digit then comes
// third), the octave digit 1..7 adds 12 per octave above the first. Any other
// letter or octave character, or a note outside 0..51, stops with
// noteNameStop. Characters missing from the text read as blanks.
int32_t parseNoteName(std::string_view name, int32_t noteNameStop);

// Reads the file below the data folder into table, interval 0 first.
void readMelodyNameTable(MelodyNameTable& table, const MelodyNameStops& stops);

}  // namespace vm

// The interval identification exercise's own copy of the song list, read at
// every set-up of the exercise.
namespace vm::interval_recognition {

extern MelodyNameTable intervalMelodyNames;

// The exercise's stops: 18502 (name), 18503 (open), 18504 (read), 18505 (note).
inline constexpr MelodyNameStops kMelodyNameStops{18502, 18503, 18504, 18505};

void readMelodyNames();
int32_t parseNoteName(std::string_view name);

}  // namespace vm::interval_recognition
