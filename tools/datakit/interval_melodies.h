// The interval melodies: for every interval 0..12 half steps a melody whose
// opening is that interval going up and one whose opening goes down, named in
// "IntervalMelodies/MelodyNames.txt" and kept as "Ascending_<n>.mid" /
// "Descending_<n>.mid" with the wave and ABC text the program would make of
// them on first use.
#pragma once

#include <string>
#include <vector>

#include "songs.h"

namespace vm::datakit {

struct IntervalMelody {
    int halfSteps;       // 0..12
    bool ascending;
    std::string label;   // columns 1-10 of its line, for people reading the file
    Song song;           // pickupSixteenths is the line's two-digit number
};

// 26 melodies in file order: interval 0 up, 0 down, 1 up, 1 down, ...
std::vector<IntervalMelody> intervalMelodies();

// The note name of a MIDI key as the melody-names file writes it ("C4",
// "G#3"), three characters with a trailing blank for naturals.
std::string melodyNoteName(int midiKey);

// The whole "MelodyNames.txt".
std::string melodyNamesText(const std::vector<IntervalMelody>& melodies);

// "IntervalMelodies/Ascending_7" and the like, relative to the data folder.
std::string melodyBaseName(const IntervalMelody& melody);

}  // namespace vm::datakit
