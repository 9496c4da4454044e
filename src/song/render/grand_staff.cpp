/*
 * Draws the melody on the grand staff in two stages: compose functions turn the song's notes into
 * lists of marks, and draw functions send those lists to OpenGL. The lists live in the shared
 * staffScratch and are refilled right before they are drawn, so their contents must not be relied
 * on later. The screens are nested: the singing screen builds on the song screen, that one on the
 * overlay, and the overlay on drawGrandStaffSong, with the outer layers added afterwards. In a
 * blind exercise the staves, signatures, tempo and bar lines remain, while notes, beams and signs
 * are left out.
 */
#include "song/render/grand_staff.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "core/program_state.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/render/ball_trail.h"
#include "song/render/song_screens.h"
#include "song/render/song_texts.h"
#include "song/render/staff_scratch.h"
#include "song/render/staff_sprites.h"
#include "song/render/voice_shake.h"
#include "song/render/voice_traces.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

const SongNote& noteAt(int32_t k) { return melodyNotes[static_cast<std::size_t>(k)]; }

// A note at x: its cover when it is to stay hidden.
NoteMark grandMark(int32_t index, double x, bool covered) {
    const SongNote& note = noteAt(index);
    NoteMark mark;
    mark.index = index;
    mark.x = x;
    mark.wholeX = wholeX(x);
    // A cover carries just its index and position. The other fields keep their defaults, because
    // drawNoteMarks reads nothing but wholeX for this kind.
    if (covered) {
        mark.kind = NoteMarkKind::cover;
        mark.headX = mark.wholeX;
        return mark;
    }
    mark.kind = note.letter == 'r' ? NoteMarkKind::rest : NoteMarkKind::note;
    mark.state = grandStaffColourKind(note);
    mark.headX = x;  // the head sprite takes the unrounded x here
    mark.y = note.spelledStep + 300;
    mark.ledgerCount = note.ledgerCount;
    mark.ledgerY = note.ledgerStep + 300;
    mark.dotY = note.rawStep + 300;
    mark.lengthUnits = note.lengthUnits;
    mark.beamKind = note.beamKind;
    return mark;
}

// Bounds the shared count to the table's capacity, so the loops below can index melodyNotes
// without a check of their own.
int32_t melodyCount() { return std::clamp(melodyNoteCount, 0, kSongNoteCapacity); }

}  // namespace

int32_t grandStaffColourKind(const SongNote& note) {
    if (note.syllable.empty()) return 0;
    const char c = note.syllable[0];
    // Subtracting '0' turns the digit into its number, so a syllable "2" gives 2, while "la" falls
    // to 0. The empty test above must come first, as character 0 is read here.
    return c >= '0' && c <= '3' ? c - '0' : 0;
}

// Walks the melody in three stretches split at currentNoteIndex: passed notes where they were
// played, the current note, and coming notes at their scheduled places. With index 5 of 8 notes, 0
// to 4 are passed, 5 is current, 6 and 7 are coming.
void composeGrandStaffNotes(const StaffView& view, int32_t x0, NoteMarkList& marks) {
    marks.clear();
    const int32_t count = melodyCount();
    // A negative index leaves the first loop empty, and an index past the end is cut to the count.
    const int32_t sungEnd = std::min(view.currentNoteIndex, count);
    for (int32_t i = 0; i < sungEnd; ++i) {
        const SongNote& note = noteAt(i);
        // Notes from before this page are skipped rather than ending the loop, since later ones
        // may still belong to the page.
        if (note.playedAt < view.pageStartTime) continue;
        // A passed note shows whether or not it was hidden.
        marks.add(grandMark(i, playedX(note, view) + x0, false));
    }
    // While the index is negative, note 0 stands in as the current one. An empty melody returns
    // here as well, because 0 is above count - 1 = -1.
    const int32_t current = std::max(view.currentNoteIndex, 0);
    if (current > count - 1) return;
    const SongNote& now = noteAt(current);
    // A playedAt of -1 means that the note has not started, so it waits at its scheduled x until
    // then.
    const double nowX = (now.playedAt != -1 ? playedX(now, view) : scheduledX(now, view)) + x0;
    marks.add(grandMark(current, nowX, now.hidden != 0));
    for (int32_t i = current + 1; i <= count - 1; ++i) {
        const SongNote& note = noteAt(i);
        // Stopping at the first note off the page relies on the table being in order of start
        // time.
        if (startsAtOrBeyondPageEnd(note, view)) break;
        marks.add(grandMark(i, scheduledX(note, view) + x0, note.hidden != 0));
    }
}

void composeGrandStaffBeams(const StaffView& view, int32_t x0, GrandBeamBarList& marks) {
    marks.clear();
    const double scale = view.pixelsPerMs;
    const int32_t count = melodyCount();
    for (int32_t i = 0; i < count; ++i) {
        const SongNote& note = noteAt(i);
        const double xs = note.startMs * scale + view.staffNotesX + x0;
        const int32_t bottom = note.spelledStep + 300 + 24;
        if (note.beamKind == 1) {
            // The sum is formed in double before scaling. With scale 0.1, start 1000, length 500,
            // staffNotesX 200 and x0 0, xs is 300 and the bar runs from 325 to 350; for beamKind 7
            // it would run from 300 to 325.
            const double end = (static_cast<double>(note.startMs) + note.lengthMs) * scale + view.staffNotesX + x0;
            marks.add({i, xs + 25, end, bottom});
        } else if (note.beamKind == 7) {
            marks.add({i, xs, xs + 25, bottom});
        }
    }
}

void composeGrandStaffAccidentals(const StaffView& view, int32_t x0, int32_t noteCursor, SignMarkList& marks) {
    composeAccidentals(view, noteCursor, {.x0 = x0, .throughPageEnd = true, .byColourKind = true}, marks);
}

double grandStaffNowLineX(const StaffView& view, int32_t songTimeMs, int32_t noteCursor) {
    const int32_t m = std::clamp(noteCursor >= 1 ? noteCursor - 1 : 0, 0, kSongNoteCapacity);
    // Widening to 64 bits first keeps the sum from overflowing before the origin is subtracted:
    // 5000 + 100 - 4000 leaves 1100. At 0.1 pixels per ms and staffNotesX 200 the line then stands
    // at 110 + 200 + 1 = 311.
    const int64_t offset = int64_t{songTimeMs} + noteAt(m).x - view.displayOriginTime;
    return static_cast<double>(offset) * view.pixelsPerMs + view.staffNotesX + 1;
}

HiddenMarker hiddenChordMarker(int32_t x) {
    bool sounding = false;
    // Voices are numbered from 1, so entry 0 is not looked at. One highlighted voice is enough for
    // the lit picture, which follows shakeOffset; the unlit one stays still.
    for (int32_t k = 1; k <= kVoiceCount; ++k)
        if (exerciseVoices[static_cast<std::size_t>(k)].highlighted == 1) sounding = true;
    if (sounding) return {60, x - 2 + shakeOffset.dx, 365 + shakeOffset.dy};
    return {59, x - 2, 365};
}

void drawGrandStaffSegment(int32_t x0, int32_t x1, int32_t barX) {
    glColor4f(0, 0, 0, 0.4f);
    glBegin(GL_LINES);
    for (int32_t y : kStaffLineHeights) {
        glVertex3f(static_cast<float>(x0), static_cast<float>(y), -11);
        glVertex3f(static_cast<float>(x1), static_cast<float>(y), -12);
    }
    // Zero means no bar line. The four vertices pair up into two lines, one per staff, which
    // leaves the space from 440 to 480 open. They belong to the glBegin above, so state changes
    // are not allowed here.
    if (barX != 0) {
        const auto x = static_cast<float>(barX);
        glVertex3f(x, 480, -12);
        glVertex3f(x, 560, -12);
        glVertex3f(x, 360, -12);
        glVertex3f(x, 440, -12);
    }
    glEnd();
}

void drawTrebleStaffSegment(int32_t x0, int32_t x1) { drawStaffLinesBetween(x0, x1, true); }

void drawGrandStaffTempo(int32_t x) {
    std::array<char, 24> text{};
    constexpr std::string_view label = "Tempo = ";
    std::copy(label.begin(), label.end(), text.begin());
    // The label fills 8 of the 24 characters and leaves 16 for the number. std::to_chars writes no
    // terminating zero, so the text's length is taken from written.ptr: a tempo of 120 gives 11
    // characters.
    const auto written = std::to_chars(text.data() + label.size(), text.data() + text.size(), tempo);
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, std::string_view(text.data(), static_cast<std::size_t>(written.ptr - text.data())),
               static_cast<float>(x + 10), 610);
}

void drawGrandStaffBarLines(int32_t x0, int32_t noteCursor) {
    composeBarLines(currentStaffView(), noteCursor, {.x0 = x0, .throughPageEnd = true}, staffScratch.bars);
    drawBarMarks(staffScratch.bars);
}

void drawHiddenChordMarker(int32_t x) {
    const HiddenMarker marker = hiddenChordMarker(x);
    drawImageSet7Sprite(marker.picture, marker.left, marker.bottom, 50, 199, -9);
}

void drawGrandStaffSong(int32_t x0, int32_t x1, int32_t barX, int32_t /*songTimeMs*/, int32_t noteCursor,
                        int32_t /*chordCursor*/) {
    // The staff lines are untextured; with texturing on, they could pick up colour from whichever
    // texture is bound.
    glDisable(GL_TEXTURE_2D);
    drawGrandStaffSegment(x0, x1, barX);
    drawClefAt(x0);
    drawKeySignatureAt(x0);
    drawTimeSignatureAt(x0);
    drawGrandStaffTempo(x0);
    if (!songOptions.blindExercise) {
        const StaffView view = currentStaffView();
        composeGrandStaffNotes(view, x0, staffScratch.notes);
        drawNoteMarks(staffScratch.notes);

        composeGrandStaffBeams(view, x0, staffScratch.grandBeams);
        // Texturing goes off again so that the beams come out in flat grey, whatever state the
        // note sprites leave.
        glDisable(GL_TEXTURE_2D);
        glColor4f(90.0f / 255, 90.0f / 255, 90.0f / 255, 0.4f);
        glBegin(GL_QUADS);
        for (const GrandBeamBar& bar : staffScratch.grandBeams) {
            const auto bottom = static_cast<double>(bar.bottom);
            glVertex3d(bar.left, bottom, -11);
            glVertex3d(bar.right, bottom, -11);
            glVertex3d(bar.right, bottom + 5, -11);
            glVertex3d(bar.left, bottom + 5, -11);
        }
        glEnd();

        composeGrandStaffAccidentals(view, x0, noteCursor, staffScratch.signs);
        drawSignMarks(staffScratch.signs);
        // The accidentals are already drawn, so their list can be reused for the decorations.
        composeDecorations(view, noteCursor, {.x0 = x0, .throughPageEnd = true}, staffScratch.signs);
        drawSignMarks(staffScratch.signs);
    }
    drawGrandStaffBarLines(x0, noteCursor);
}

void drawGrandStaffSongOverlay(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor) {
    drawGrandStaffSong(1, 1070, 0, songTimeMs, noteCursor, chordCursor);
    drawLyrics(noteCursor);
    const auto x = static_cast<float>(grandStaffNowLineX(currentStaffView(), songTimeMs, noteCursor));
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.4f, 0, 1, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(x, 290, -9);
    glVertex3f(x, 610, -9);
    glEnd();
}

void drawGrandStaffSongScreen(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    drawGrandStaffSongOverlay(songTimeMs, noteCursor, chordCursor);
}

void drawGrandStaffSingingScreen(int32_t songTimeMs, int32_t noteCursor, int32_t chordCursor) {
    drawGrandStaffSongScreen(songTimeMs, noteCursor, chordCursor);
    drawBallTrail();
    glDisable(GL_TEXTURE_2D);
    drawScope();
    drawGrandStaffPitchTrace();
    if (lateFrame()) {
        // The trace leaves its last colour set; the warning must read plainly.
        glColor4f(0, 0, 0, 1);
        drawTextAt(session.lessonTextFont, kLateFrameText, 20, 630);
    }
}

}  // namespace vm
