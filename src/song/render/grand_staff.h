// The grand staff of the recognition exercises and the narrated lessons: the
// two staves with clefs, key and time signatures and tempo at their left end,
// the whole melody of the current song on them, shifted right by x0, and the
// marker that stands in for notes the user must not see. Sprites and layers
// are those of the song screen; a note's colour variant comes from the first
// digit of its syllable instead of from its progress.
#pragma once

#include <cstdint>

#include "song/render/mark_list.h"
#include "song/render/song_notes.h"
#include "song/render/staff_marks.h"
#include "song/render/staff_view.h"

namespace vm {

// The colour kind of a melody note: the first character of its syllable, '0'
// to '3'; any other (or none) is 0.
int32_t grandStaffColourKind(const SongNote& note);

// A flat beam bar from left to right, from bottom up 5 px.
struct GrandBeamBar {
    int32_t index = 0;
    double left = 0;
    double right = 0;
    int32_t bottom = 0;
    bool operator==(const GrandBeamBar&) const = default;
};
using GrandBeamBarList = MarkList<GrandBeamBar>;

// The notes, rests and covers of the song on the grand staff.
void composeGrandStaffNotes(const StaffView& view, int32_t x0, NoteMarkList& marks);

// The grand staff's own beams: a bar from a group's first stem to the end of
// its first note, and one into the last note's stem, both at the score's
// times without shift or display origin.
void composeGrandStaffBeams(const StaffView& view, int32_t x0, GrandBeamBarList& marks);

// The accidentals: coloured by kind, with their quad's top left corner at
// (X - 7, Y - 5), through the page's right edge.
void composeGrandStaffAccidentals(const StaffView& view, int32_t x0, int32_t noteCursor, SignMarkList& marks);

// The x of the now-line: the song time with the shift of the note that
// started last (note 0 before any).
double grandStaffNowLineX(const StaffView& view, int32_t songTimeMs, int32_t noteCursor);

// The hidden-note marker at x: lit and shaken while a voice sounds.
struct HiddenMarker {
    int32_t picture = 59;
    int32_t left = 0;
    int32_t bottom = 365;
    bool operator==(const HiddenMarker&) const = default;
};
HiddenMarker hiddenChordMarker(int32_t x);

void drawGrandStaffSegment(int32_t x0, int32_t x1, int32_t barX);
void drawTrebleStaffSegment(int32_t x0, int32_t x1);
void drawGrandStaffTempo(int32_t x);
void drawGrandStaffBarLines(int32_t x0, int32_t noteCursor);
void drawHiddenChordMarker(int32_t x);

// songTimeMs and chordCursor are passed through and not read.
void drawGrandStaffSong(int32_t x0, int32_t x1, int32_t barX, int32_t songTimeMs, int32_t noteCursor,
                        int32_t chordCursor);
// The song from x 1 to 1070 and the now-line, without clearing; the screen
// variant clears the colour buffer and turns the depth test on first.
void drawGrandStaffSongOverlay(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor);
void drawGrandStaffSongScreen(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor);
// The song screen with the ball trail, the scope and the live pitch trace
// over the staff, and "processor speed too slow" when the frame came late.
void drawGrandStaffSingingScreen(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor);

}  // namespace vm
