#include "interval_melodies.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace vm::datakit {

namespace {

const std::array<const char*, 13> kIntervalLabels = {"P1", "m2", "M2", "m3", "M3", "P4", "TT",
                                                     "P5", "m6", "M6", "m7", "M7", "P8"};

Song melodySong(const std::string& title, int numerator, int tempo, const std::string& key, int pickup,
                std::vector<SongNote> melody, std::vector<SongChord> chords) {
    Song s;
    s.title = title;
    s.meterNumerator = numerator;
    s.tempo = tempo;
    s.key = key;
    s.pickupSixteenths = pickup;
    s.melody = std::move(melody);
    s.chords = std::move(chords);
    return s;
}

// Where no well-known public-domain song opens with an interval, a short
// study of our own names the solfege syllables it sings: the interval, then
// its resolution in C major.
Song study(const std::string& syllables, int first, int second, std::vector<SongNote> resolution,
           std::vector<SongChord> chords) {
    std::vector<SongNote> melody = {{first, 8, ""}, {second, 8, ""}};
    melody.insert(melody.end(), resolution.begin(), resolution.end());
    return melodySong("Solfege Study: " + syllables, 4, 80, "C", 0, std::move(melody), std::move(chords));
}

}  // namespace

std::vector<IntervalMelody> intervalMelodies() {
    std::vector<IntervalMelody> m;
    auto add = [&](int halfSteps, bool ascending, Song song) {
        std::string label = std::string(kIntervalLabels[static_cast<std::size_t>(halfSteps)]) + (ascending ? " up" : " down");
        label.resize(10, ' ');
        m.push_back({halfSteps, ascending, label, std::move(song)});
    };
    add(0, true, melodySong("Jingle Bells", 4, 100, "C", 0,
                            {{64, 4}, {64, 4}, {64, 8}, {64, 4}, {64, 4}, {64, 8}, {64, 4}, {67, 4}, {60, 6}, {62, 2}, {64, 16}},
                            {{"C", 16}, {"C", 16}, {"C", 16}, {"C", 16}}));
    add(0, false, melodySong("Ode to Joy", 4, 100, "C", 0,
                             {{64, 4}, {64, 4}, {65, 4}, {67, 4}, {67, 4}, {65, 4}, {64, 4}, {62, 4},
                              {60, 4}, {60, 4}, {62, 4}, {64, 4}, {64, 6}, {62, 2}, {62, 8}},
                             {{"C", 16}, {"G7", 16}, {"C", 16}, {"C", 8}, {"G", 8}}));
    add(1, true, melodySong("The Entertainer", 2, 72, "C", 2,
                            {{62, 1}, {63, 1}, {64, 2}, {72, 4}, {64, 2}, {72, 4}, {64, 2}, {72, 2, "", true}, {72, 8}},
                            {{"", 2}, {"C", 8}, {"C", 8}, {"C", 8}}));
    add(1, false, melodySong("Joy to the World", 2, 72, "C", 0,
                             {{72, 4}, {71, 3}, {69, 1}, {67, 6}, {65, 2}, {64, 4}, {62, 4}, {60, 8}},
                             {{"C", 8}, {"C", 8}, {"C", 4}, {"G7", 4}, {"C", 8}}));
    add(2, true, melodySong("Frere Jacques", 4, 100, "C", 0,
                            {{60, 4}, {62, 4}, {64, 4}, {60, 4}, {60, 4}, {62, 4}, {64, 4}, {60, 4},
                             {64, 4}, {65, 4}, {67, 8}, {64, 4}, {65, 4}, {67, 8}},
                            {{"C", 16}, {"C", 16}, {"C", 16}, {"C", 16}}));
    add(2, false, melodySong("Mary Had a Little Lamb", 4, 100, "C", 0,
                             {{64, 4}, {62, 4}, {60, 4}, {62, 4}, {64, 4}, {64, 4}, {64, 8},
                              {62, 4}, {62, 4}, {62, 8}, {64, 4}, {67, 4}, {67, 8}},
                             {{"C", 16}, {"C", 16}, {"G", 16}, {"C", 16}}));
    add(3, true, melodySong("Greensleeves", 3, 100, "Am", 4,
                            {{57, 4}, {60, 8}, {62, 4}, {64, 6}, {65, 2}, {64, 4}, {62, 8}, {59, 4},
                             {55, 6}, {57, 2}, {59, 4}, {60, 8}, {57, 4}},
                            {{"", 4}, {"Am", 12}, {"Am", 12}, {"G", 12}, {"G", 12}, {"Am", 12}}));
    add(3, false, melodySong("This Old Man", 4, 100, "C", 0,
                             {{67, 4}, {64, 4}, {67, 8}, {67, 4}, {64, 4}, {67, 8},
                              {69, 4}, {67, 4}, {65, 4}, {64, 4}, {62, 4}, {64, 4}, {65, 8}},
                             {{"C", 16}, {"C", 16}, {"F", 16}, {"G7", 16}}));
    add(4, true, melodySong("When the Saints Go Marching In", 4, 110, "C", 12,
                            {{60, 4}, {64, 4}, {65, 4}, {67, 16}, {kRest, 4}, {60, 4}, {64, 4}, {65, 4}, {67, 16}},
                            {{"", 12}, {"C", 16}, {"C", 16}, {"C", 16}}));
    add(4, false, melodySong("Swing Low, Sweet Chariot", 4, 70, "C", 0,
                             {{64, 8}, {60, 8}, {64, 6}, {64, 2}, {60, 4}, {57, 4}, {55, 16}},
                             {{"C", 16}, {"C", 8}, {"F", 8}, {"C", 16}}));
    add(5, true, melodySong("Amazing Grace", 3, 80, "C", 4,
                            {{55, 4}, {60, 8}, {64, 2}, {60, 2}, {64, 8}, {62, 4}, {60, 8}, {57, 4}, {55, 8}, {55, 4},
                             {60, 8}, {64, 2}, {60, 2}, {64, 8}, {62, 2}, {64, 2}, {67, 12}},
                            {{"", 4}, {"C", 12}, {"C", 12}, {"F", 12}, {"C", 12}, {"C", 12}, {"C", 12}, {"G", 12}}));
    add(5, false, melodySong("Eine Kleine Nachtmusik", 4, 120, "G", 0,
                             {{67, 6}, {62, 2}, {67, 6}, {62, 2}, {67, 2}, {62, 2}, {67, 2}, {71, 2}, {74, 8}},
                             {{"G", 16}, {"G", 16}}));
    add(6, true, melodySong("Danse Macabre", 3, 100, "Gm", 0, {{69, 4}, {75, 8}, {69, 4}, {75, 8}, {74, 12}},
                            {{"F7", 12}, {"F7", 12}, {"Bb", 12}}));
    add(6, false, study("Fa Down to Ti", 65, 59, {{60, 16}}, {{"G7", 16}, {"C", 16}}));
    add(7, true, melodySong("Also Sprach Zarathustra", 4, 60, "C", 0, {{60, 8}, {67, 8}, {72, 16}, {76, 4}, {75, 12}},
                            {{"C", 16}, {"C", 16}, {"C", 4}, {"Cm", 12}}));
    add(7, false, study("Sol Down to Do", 67, 60, {{62, 4}, {64, 4}, {60, 8}}, {{"C", 16}, {"G7", 8}, {"C", 8}}));
    add(8, true, melodySong("Hearts and Flowers", 4, 80, "Fm", 0,
                            {{60, 4}, {68, 8}, {67, 4}, {65, 4}, {63, 4}, {58, 4}, {60, 4}},
                            {{"Fm", 16}, {"Fm", 8}, {"C7", 8}}));
    add(8, false, study("Do Down to Mi", 72, 64, {{62, 4}, {59, 4}, {60, 8}}, {{"C", 16}, {"G7", 8}, {"C", 8}}));
    add(9, true, melodySong("My Bonnie Lies Over the Ocean", 3, 96, "C", 4,
                            {{67, 4}, {76, 6}, {74, 2}, {72, 4}, {74, 4}, {72, 4}, {69, 4}, {67, 4}, {64, 8}},
                            {{"", 4}, {"C", 12}, {"F", 12}, {"C", 12}}));
    add(9, false, melodySong("Nobody Knows the Trouble I've Seen", 4, 80, "C", 0, {{69, 4}, {60, 4}, {62, 8}},
                             {{"F", 8}, {"Dm", 8}}));
    add(10, true, study("Sol Up to Fa", 55, 65, {{64, 16}}, {{"G7", 16}, {"C", 16}}));
    add(10, false, study("Fa Down to Sol", 65, 55, {{60, 16}}, {{"G7", 16}, {"C", 16}}));
    add(11, true, study("Do Up to Ti", 60, 71, {{72, 16}}, {{"C", 8}, {"G", 8}, {"C", 16}}));
    add(11, false, study("Ti Down to Do", 71, 60, {{64, 4}, {67, 4}, {72, 8}}, {{"G", 8}, {"C", 8}, {"C", 16}}));
    add(12, true, melodySong("Take Me Out to the Ball Game", 3, 160, "C", 0,
                             {{60, 8}, {72, 4}, {69, 4}, {67, 4}, {64, 4}, {67, 12}, {62, 12}},
                             {{"C", 12}, {"C", 12}, {"C", 12}, {"G7", 12}}));
    add(12, false, study("Do Down to Do", 72, 60, {{64, 4}, {67, 4}, {60, 8}}, {{"C", 16}, {"C", 16}}));
    for (IntervalMelody& melody : m) {
        melody.song.composer = melody.song.title.starts_with("Solfege Study") ? "Exercise" : "Traditional";
        // The opening must be the interval it stands for.
        const SongNote& a = melody.song.melody[0];
        const SongNote& b = melody.song.melody[1];
        if ((b.key - a.key) != (melody.ascending ? melody.halfSteps : -melody.halfSteps))
            throw std::logic_error("the melody \"" + melody.song.title + "\" does not open with its interval");
    }
    return m;
}

std::string melodyNoteName(int midiKey) {
    static constexpr std::array<const char*, 12> names = {"C ", "C#", "D ", "D#", "E ", "F ",
                                                          "F#", "G ", "G#", "A ", "A#", "B "};
    const std::string name = names[static_cast<std::size_t>(midiKey % 12)];
    const std::string octave = std::to_string(midiKey / 12 - 1);
    return name[1] == ' ' ? name.substr(0, 1) + octave + " " : name + octave;
}

std::string melodyNamesText(const std::vector<IntervalMelody>& melodies) {
    std::string text;
    for (const IntervalMelody& m : melodies) {
        // Columns: 1-10 label, 11-12 upbeat in sixteenths, 18-20 tempo,
        // 25-27 first note, 31.. title.
        char fields[32];
        std::snprintf(fields, sizeof fields, "%02d     %03d    %s   ", m.song.pickupSixteenths, m.song.tempo,
                      melodyNoteName(m.song.melody[0].key).c_str());
        text += m.label + fields + m.song.title + "\n";
    }
    return text;
}

std::string melodyBaseName(const IntervalMelody& melody) {
    return std::string("IntervalMelodies/") + (melody.ascending ? "Ascending_" : "Descending_") +
           std::to_string(melody.halfSteps);
}

}  // namespace vm::datakit
