// The melody's notes and rests on the scrolling song staff: sung notes where
// they started, in the sung colour; the current note; the coming notes of the
// page where the score puts them. A hidden note shows only its cover until it
// has been sung. The plain variant draws every note as coming.
#pragma once

#include <cstdint>

#include "song/render/mark_list.h"
#include "song/render/staff_view.h"

namespace vm {

enum class NoteMarkKind : uint8_t { note, rest, cover };

// One entry as drawn. Heights are staff positions + 300.
struct NoteMark {
    int32_t index = 0;
    NoteMarkKind kind = NoteMarkKind::note;
    int32_t state = 0;       // picture variant: progress state, or colour kind on the grand staff
    double x = 0;            // unrounded: the ledger lines
    double headX = 0;        // the head sprite (whole on the song screen)
    int32_t wholeX = 0;      // the rest sprite, the pitch dot and the cover
    int32_t y = 0;           // head and rest
    int32_t ledgerCount = 0;
    int32_t ledgerY = 0;     // the lowest ledger line
    int32_t dotY = 0;        // the pitch dot: the sounding pitch
    int32_t lengthUnits = 0;
    int32_t beamKind = 0;
    bool operator==(const NoteMark&) const = default;
};

using NoteMarkList = MarkList<NoteMark>;

// The marks of drawSongNotes (plain: drawPlainSongNotes) in drawing order.
void composeSongNotes(const StaffView& view, bool plain, NoteMarkList& marks);

// Ledger lines, then the head or rest sprite, then (notes only) the pitch
// dot; a cover alone for a hidden note.
void drawNoteMarks(const NoteMarkList& marks);

// The melody cursor is taken as the other layers take it and not needed.
void drawSongNotes(int32_t melodyCursor);
void drawPlainSongNotes(int32_t melodyCursor);

}  // namespace vm
