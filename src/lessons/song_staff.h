// The interval song on a staff, as the lessons that teach intervals by their
// songs show it: the song written out note by note while it plays, the now
// line running through it, and the red bracket over the song's first
// interval with the interval's abbreviation. A frame's reveal and what the
// staff draws are worked out in plain functions over the song tables, then
// drawn. The lessons differ in two small rules, their settings.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "music/interval_names.h"

namespace vm {

// ---- Interval labels ----
// (intervalAbbreviation, by half steps, is the music layer's: the exercises
// label their intervals with it too.)

// The abbreviation of a song's first interval, the song's code being 3 + its
// half steps (beyond the octave they count modulo 12); none below 3.
std::string_view songIntervalLabel(int32_t songIntervalCode);

// ---- The bracket ----

// A bracket under an interval: its four vertices (down from the first note,
// across at y 340, up to the second) and its label's x.
struct SongBracket {
    std::array<std::array<float, 2>, 4> vertices{};
    float labelX = 0;
};
// Over the loaded song's first interval: to the third note when the first is
// tied to the second, the label staying between the first two.
SongBracket songIntervalBracket();
// Under two notes at x1 and x2 with raw staff steps step1 and step2.
SongBracket staffIntervalBracket(int32_t x1, int32_t step1, int32_t x2, int32_t step2);
// The red bracket and its label at (labelX, 315).
void drawIntervalBracket(const SongBracket& bracket, std::string_view label);

// ---- The song written out ----

// The song on the staff, frame by frame: the notes shown so far grow by one
// once the song reaches the next note's start, while that note exists and the
// one before it still starts inside the staff's view.
struct SongReveal {
    int32_t ticks = 0;              // frames since the song started
    int32_t shown = 0;              // notes shown
    int32_t currentNoteIndex = -1;  // the last note shown
    bool operator==(const SongReveal&) const = default;
};
SongReveal revealStep(SongReveal reveal, std::span<const int32_t> startMs, int32_t viewTimeSpanMs);

// Which notes a frame of the reveal marks as played from their starts.
enum class PlayedMarks : uint8_t {
    shownNotes,           // the notes from the first not shown before up to the current one
    reachedNoteAndNext,   // once the song reaches the next note's start: that note, and the one
                          // after it when it showed
};
// The melody's note count the staff's notes are drawn with.
enum class ShownNoteCount : uint8_t {
    shownLessOne,         // the notes shown less one, always
    heldBackOnceReached,  // the notes shown less one once the next note's start is reached;
                          // the whole song before
};
struct SongStaffSettings {
    PlayedMarks playedMarks = PlayedMarks::reachedNoteAndNext;
    ShownNoteCount noteCount = ShownNoteCount::heldBackOnceReached;
};

// One frame of the loaded song being written out: the reveal's step over the
// melody's note starts and its played times marked. The caller keeps the
// result (the current note index is the song clock's).
SongReveal revealSongFrame(SongReveal reveal, const SongStaffSettings& settings);

// What the song's staff draws: the notes up to melodyCursor with the song's
// note count set to noteCount for the call; while the song is being written
// out, the now line at nowLineX until the song passes the staff's view; the
// bracket over the first interval once two notes (three, the first tied) exist.
struct SongStaffPlan {
    int32_t melodyCursor = 0;
    int32_t noteCount = 0;
    bool nowLine = false;
    float nowLineX = 0;
    bool bracket = false;
    bool operator==(const SongStaffPlan&) const = default;
};
SongStaffPlan planSongStaff(const SongReveal& reveal, bool revealing, const SongStaffSettings& settings);

// The staff from x 1 to 500 with its clefs, signatures and tempo, and the
// song's notes as planned; nothing else.
void drawSongOnStaff(const SongStaffPlan& plan);
// The whole staff in black: the song as planned, the now line and the
// bracket labelled with the song's first interval.
void drawSongStaff(const SongStaffPlan& plan, int32_t songIntervalCode);

}  // namespace vm
