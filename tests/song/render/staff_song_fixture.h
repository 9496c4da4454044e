// A short song for the staff-layer tests, written straight into the melody
// table: G major, 4/4, a quarter note lasting 500 ms, five bars.
//
//   bar 1: C4 quarter, D4 E4 F4(natural) eighth triplet beamed 1-3-7,
//          G4 dotted quarter tied to G4 eighth
//   bar 2: A4 dotted eighth + B4 sixteenth (1-8), C5 B4 A4 sixteenths
//          (2-5-8), sixteenth rest, quarter rest, Bb4 eighth A4 G4
//          sixteenths (1-6-8); double bar
//   bar 3: B4 half, C#5 quarter (hidden), D5 quarter
//   bar 4: C5 dotted half (accent), B4 A4 dotted sixteenths and G4 sixteenth
//          under a slur
//   bar 5: G4 whole
//
// Every bar line moves the notes after it 150 ms to the right. The song lies
// on two pages of 5000 ms: bars 1-2 (and the first note of bar 3), and bars
// 3-5.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/program_reset.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/staff_view.h"

namespace staff_test {

// Staff positions (10 per diatonic step); the head sits at step + 280.
inline constexpr int32_t C4 = 180, D4 = 190, E4 = 200, F4 = 210, G4 = 220, A4 = 230, B4 = 240, C5 = 250,
                         D5 = 260;

struct WrittenNote {
    char letter;  // 'r' for a rest, else the note's letter
    int32_t step;
    int32_t units;
    char accidental = ' ';
    int32_t rawShift = 0;  // sounding pitch above the written step (-5 flat, +5 sharp)
    int32_t beamKind = 0;
    int32_t tuplet = 0;    // 1 first, 2 inner, 3 last
    int32_t barLine = 0;   // on the first note after the bar line
    char decoration = ' ';
    bool hidden = false;
};

inline constexpr std::array<WrittenNote, 24> kFixtureNotes{{
    {'C', C4, 16},
    {'D', D4, 8, ' ', 0, 1, 1},
    {'E', E4, 8, ' ', 0, 3, 2},
    {'F', F4, 8, '=', 0, 7, 3},
    {'G', G4, 24},
    {'G', G4, 8},
    {'A', A4, 12, ' ', 0, 1, 0, 1},
    {'B', B4, 4, ' ', 0, 8},
    {'C', C5, 4, ' ', 0, 2},
    {'B', B4, 4, ' ', 0, 5},
    {'A', A4, 4, ' ', 0, 8},
    {'r', B4, 4},
    {'r', B4, 16},
    {'B', B4, 8, '_', -5, 1},
    {'A', A4, 4, ' ', 0, 6},
    {'G', G4, 4, ' ', 0, 8},
    {'B', B4, 32, ' ', 0, 0, 0, 2},
    {'C', C5, 16, '^', 5, 0, 0, 0, ' ', true},
    {'D', D5, 16},
    {'C', C5, 48, ' ', 0, 0, 0, 1, 'L'},
    {'B', B4, 6},
    {'A', A4, 6},
    {'G', G4, 4},
    {'G', G4, 64, ' ', 0, 0, 0, 1},
}};

inline constexpr int32_t kBarShiftMs = 150;
inline constexpr float kPixelsPerMs = 0.18f;
inline constexpr int32_t kPageSpanMs = 5000;
inline constexpr int32_t kSecondPageFirstNote = 16;

// Ledger lines of a head at step + 280: the staff lines continued out to it.
inline void setLedgerLines(vm::SongNote& note) {
    const int32_t head = note.spelledStep + 280;
    if (head <= 460) {
        note.ledgerCount = (460 - head) / 20 + 1;
        note.ledgerStep = head + (head % 20 == 0 ? 0 : 10) - 300;
        if (note.ledgerStep + 300 > 460) note.ledgerStep = 460 - 300;
    } else if (head >= 580) {
        note.ledgerCount = (head - 580) / 20 + 1;
        note.ledgerStep = 580 - 300;
    }
}

// Fills the melody table, the header values and the screen scale; every
// note not started, the clock before the first note.
inline void loadFixtureSong() {
    vm::resetSharedState();
    vm::resetSongTables();
    vm::songClock = {};
    vm::songTiming.beatDurationMs = 500;
    vm::songKey = 6;
    vm::meterNumerator = 4;
    vm::meterDenominator = 4;
    vm::tempo = 120;
    vm::songTiming.pixelsPerMs = kPixelsPerMs;
    vm::viewTimeSpan = kPageSpanMs;
    vm::songTiming.staffNotesX = 245;
    vm::songTiming.staffHeadX = 185;

    double units = 0;
    int32_t shift = 0;
    const std::size_t count = kFixtureNotes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const WrittenNote& w = kFixtureNotes[i];
        vm::SongNote& n = vm::melodyNotes[i];
        if (w.barLine != 0) shift += kBarShiftMs;
        n.startUnits = units;
        n.startMs = vm::songMs(units);
        n.lengthUnits = w.units;
        n.tupletPosition = w.tuplet;
        n.tupletSize = w.tuplet != 0 ? 3 : 0;
        n.lengthMs = w.tuplet != 0 ? vm::tupletLengthMs(w.units, w.tuplet, 3) : vm::songMs(w.units);
        n.letter = w.letter == 'r' ? 'r' : static_cast<char>(w.letter + ('a' - 'A'));
        n.spelledStep = w.step;
        n.rawStep = w.step + w.rawShift;
        n.accidental = w.accidental;
        n.decoration = w.decoration;
        n.barLine = w.barLine;
        n.x = shift;
        n.hidden = w.hidden ? 1 : 0;
        n.beamKind = w.beamKind;
        setLedgerLines(n);
        // The triplet's three eighths share the time of two.
        units += w.tuplet != 0 ? 16.0 / 3 : w.units;
    }

    auto group = [](int32_t first, int32_t last, int32_t top) {
        for (int32_t k = first; k <= last; ++k) {
            vm::melodyNotes[static_cast<std::size_t>(k)].beamFirst = first;
            vm::melodyNotes[static_cast<std::size_t>(k)].beamLast = last;
            vm::melodyNotes[static_cast<std::size_t>(k)].beamTop = top;
        }
    };
    group(1, 3, 3);
    group(6, 7, 7);
    group(8, 10, 8);
    group(13, 15, 13);
    auto arc = [](int32_t first, int32_t last) {
        for (int32_t k = first; k <= last; ++k) {
            vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
            n.arcLinks[0] = {first, last};
            n.arcState = k == first ? 1 : k == last ? 3 : 2;
        }
    };
    arc(4, 5);
    arc(20, 22);

    vm::SongNote& end = vm::melodyNotes[count];
    end.startUnits = units;
    end.startMs = vm::songMs(units);
    end.x = shift + kBarShiftMs;
    end.barLine = 3;
    end.lengthUnits = 0;
    vm::melodyNoteCount = static_cast<int32_t>(count);
    vm::songClock.currentNoteIndex = -1;
    vm::songPlayhead.melodyCursor = 0;
}

// Leaves the song state as the tests found it.
inline void unloadFixtureSong() {
    vm::resetSongTables();
    vm::resetSharedState();
    vm::songClock = {};
}

// Plays notes 0..last on time (each started at its start plus the song's
// start time); note last is the current note.
inline void playThrough(int32_t last) {
    for (int32_t k = 0; k <= last; ++k) {
        vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        n.playedAt = n.startMs + vm::songClock.songStartTime;
    }
    vm::songClock.currentNoteIndex = last;
    vm::songPlayhead.melodyCursor = last + 1;
}

// Turns to the page whose first note is firstNote: its left edge at that
// note's start, its x origin shifted by the note's bar room.
inline void turnPageTo(int32_t firstNote) {
    const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(firstNote)];
    vm::songClock.pageStartTime = n.startMs + vm::songClock.songStartTime;
    vm::songClock.displayOriginTime = vm::songClock.pageStartTime + n.x;
}

}  // namespace staff_test
