// Where the scrolling song staff stands in time: the song clock's times that
// the staff layers read and the screen's time-to-x scale, taken once per
// frame. Every layer places a note from these values only, so the placing is
// a plain function of the song tables and a view.
#pragma once

#include <cstdint>

#include "music/song_tables.h"

namespace vm {

struct StaffView {
    int32_t currentNoteIndex = -1;  // the note being performed; -1 before the first
    int32_t songStartTime = 0;      // capture time (ms) of song time 0
    int32_t pageStartTime = 0;      // capture time at the page's left edge
    int32_t displayOriginTime = 0;  // capture time at the staff's x origin
    int32_t viewTimeSpan = 0;       // ms of song time across the page
    float pixelsPerMs = 0;
    int32_t staffNotesX = 0;        // x where the notes start
};

// The view as the song clock and the song screen stand now.
StaffView currentStaffView();

// x of a note at the time it started to play, and where the score puts it. The
// sums are whole milliseconds, the scaling is not rounded.
double playedX(const SongNote& note, const StaffView& view);
double scheduledX(const SongNote& note, const StaffView& view);

// The note starts at or beyond the page's right edge.
bool startsAtOrBeyondPageEnd(const SongNote& note, const StaffView& view);

// x made whole, halves to the even neighbour.
inline int32_t wholeX(double x) { return roundToInt32(x); }

// Head height of a note on the screen: its staff position + 300.
inline int32_t headY(const SongNote& note) { return note.spelledStep + 300; }

}  // namespace vm
