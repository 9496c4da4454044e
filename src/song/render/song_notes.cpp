/*
 * Works out the song's notes as a list of marks and then draws that list, so positions and looks
 * are settled before the first OpenGL call. composeSongNotes reads the shared melody table and the
 * staff view, while drawNoteMarks needs nothing but the list and so serves the grand staff too.
 * Both song variants fill the same staffScratch.notes, which holds until the next compose call.
 */
#include "song/render/song_notes.h"

#include <algorithm>
#include <cstddef>

#include "song/render/staff_scratch.h"
#include "song/render/staff_sprites.h"

namespace vm {

namespace {

NoteMark markAt(int32_t index, double x, int32_t state) {
    const SongNote& note = melodyNotes[static_cast<std::size_t>(index)];
    NoteMark mark;
    mark.index = index;
    mark.kind = note.letter == 'r' ? NoteMarkKind::rest : NoteMarkKind::note;
    mark.state = state;
    mark.x = x;
    mark.wholeX = wholeX(x);
    // Heads stand on the whole x here, unlike those of grandMark on the grand staff.
    mark.headX = mark.wholeX;
    mark.y = note.spelledStep + 300;
    mark.ledgerCount = note.ledgerCount;
    mark.ledgerY = note.ledgerStep + 300;
    // The dot's height comes from rawStep and the head's from spelledStep, so the two can differ
    // for one note.
    mark.dotY = note.rawStep + 300;
    mark.lengthUnits = note.lengthUnits;
    mark.beamKind = note.beamKind;
    return mark;
}

// Leaves height, length and state at their defaults, so nothing of the hidden note but its place
// reaches the drawing.
NoteMark coverAt(int32_t index, double x) {
    NoteMark mark;
    mark.index = index;
    mark.kind = NoteMarkKind::cover;
    mark.x = x;
    mark.wholeX = wholeX(x);
    mark.headX = mark.wholeX;
    return mark;
}

}  // namespace

void composeSongNotes(const StaffView& view, bool plain, NoteMarkList& marks) {
    marks.clear();
    const int32_t count = std::clamp(melodyNoteCount, 0, kSongNoteCapacity);
    // Plain mode changes the state alone: sung and current notes look like coming ones, while
    // positions and covers stay the same.
    auto state = [plain](int32_t s) { return plain ? kComingState : s; };

    const int32_t sungEnd = std::min(view.currentNoteIndex, count);
    for (int32_t k = 0; k < sungEnd; ++k) {
        const SongNote& note = melodyNotes[static_cast<std::size_t>(k)];
        // The hidden flag is not tested here, so a covered note is revealed once the index has
        // moved past it.
        if (note.playedAt >= view.pageStartTime) marks.add(markAt(k, playedX(note, view), state(kSungState)));
    }

    const int32_t current = std::max(view.currentNoteIndex, 0);
    if (current > count - 1) return;
    const SongNote& now = melodyNotes[static_cast<std::size_t>(current)];
    const bool started = now.playedAt != -1;
    const double nowX = started ? playedX(now, view) : scheduledX(now, view);
    // A hidden note stays covered even after it has started, for as long as it is the current one.
    if (now.hidden != 0)
        marks.add(coverAt(current, nowX));
    else
        marks.add(markAt(current, nowX, state(started ? kCurrentState : kComingState)));

    for (int32_t k = current + 1; k <= count - 1; ++k) {
        const SongNote& note = melodyNotes[static_cast<std::size_t>(k)];
        // Needs the notes in order of start time, since the rest of the melody is dropped at the
        // first one off the page.
        if (startsAtOrBeyondPageEnd(note, view)) break;
        const double x = scheduledX(note, view);
        marks.add(note.hidden != 0 ? coverAt(k, x) : markAt(k, x, kComingState));
    }
}

void drawNoteMarks(const NoteMarkList& marks) {
    for (const NoteMark& mark : marks) {
        switch (mark.kind) {
            case NoteMarkKind::cover:
                drawHiddenNoteCover(mark.wholeX);
                break;
            case NoteMarkKind::rest:
                // Ledger lines take the exact x, while the rest itself is placed at the whole one.
                drawSongLedgerLines(mark.ledgerCount, mark.x, mark.ledgerY);
                drawRestSprite(mark.lengthUnits, mark.wholeX, mark.y, mark.state);
                break;
            case NoteMarkKind::note:
                drawSongLedgerLines(mark.ledgerCount, mark.x, mark.ledgerY);
                drawSongNoteSprite(mark.lengthUnits, mark.state, mark.beamKind, mark.headX, mark.y);
                drawNoteDot(mark.wholeX, mark.dotY);
                break;
        }
    }
}

void drawSongNotes(int32_t /*melodyCursor*/) {
    composeSongNotes(currentStaffView(), false, staffScratch.notes);
    drawNoteMarks(staffScratch.notes);
}

void drawPlainSongNotes(int32_t /*melodyCursor*/) {
    composeSongNotes(currentStaffView(), true, staffScratch.notes);
    drawNoteMarks(staffScratch.notes);
}

}  // namespace vm
