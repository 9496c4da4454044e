/*
 * Turns the melody and chord note tables into lists of placed signs, bar lines and accents, and
 * draws those lists with OpenGL. walkRuns splits a table at the cursor and hands each visited
 * entry to a callback, which picks the picture or colour and adds a mark. The compose functions
 * clear their list before filling it. Accidentals and decorations share staffScratch.signs, so one
 * layer must be drawn before the next is composed.
 */
#include "song/render/staff_marks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "core/program_state.h"
#include "song/render/grand_staff_sprites.h"
#include "song/render/staff_scratch.h"
#include "song/render/staff_sprites.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

// What the walk does with a coming entry at or past the page end: visit it anyway, pass over it
// and look further, or end there. Stopping is right only while start times do not fall along the
// table.
enum class PageEdge { ignore, skip, stop };

// Walks the three runs over notes 0..lastIndex of a table and calls
// visit(index, run, x, started) for each visited entry. Finished notes that
// started before the page began are left out, as the notes layer leaves out
// their heads: their signs would otherwise stand alone over the clefs and
// signatures at the left end of the staff.
template <typename Visit>
void walkRuns(const SongNoteTable& notes, const StaffView& view, int32_t cursor, int32_t lastIndex, bool skipHidden,
              PageEdge edge, Visit&& visit) {
    auto at = [&](int32_t k) -> const SongNote& { return notes[static_cast<std::size_t>(k)]; };
    // The cursor is one past the note that started last. With cursor 5 and lastIndex 9, entries
    // 0..3 are finished, 4 is the last started and 5..9 are coming; a cursor of 0 or 1 leaves the
    // finished run empty.
    const int32_t finishedLast = std::min(cursor - 2, lastIndex);
    for (int32_t i = 0; i <= finishedLast; ++i)
        if (at(i).playedAt >= view.pageStartTime) visit(i, kFinishedRun, playedX(at(i), view), true);

    // Cursor 0 still gives k = 0, so before anything has started the first note is handled here
    // and the coming run begins at 1 without visiting it twice.
    const int32_t k = std::max(cursor - 1, 0);
    if (k <= lastIndex && !(skipHidden && at(k).hidden != 0)) {
        // playedAt is -1 until a note starts and is no usable time, so the score's time places the
        // sign until then.
        const bool started = at(k).playedAt != -1;
        visit(k, kLastStartedRun, started ? playedX(at(k), view) : scheduledX(at(k), view), started);
    }
    for (int32_t i = k + 1; i <= lastIndex; ++i) {
        const SongNote& note = at(i);
        if (skipHidden && note.hidden != 0) continue;
        if (edge != PageEdge::ignore && startsAtOrBeyondPageEnd(note, view)) {
            if (edge == PageEdge::stop) break;
            continue;
        }
        visit(i, kComingRun, scheduledX(note, view), false);
    }
}

// The picture variant of a run: sung, current once started, coming.
int32_t progressVariant(int32_t run, bool started, bool plain) {
    if (plain) return 0;
    if (run == kFinishedRun) return 2;
    if (run == kLastStartedRun && started) return 1;
    return 0;
}

// The accidental's colour kind on the grand staff: the syllable's first digit
// 0..2, else 0.
int32_t accidentalColourKind(const SongNote& note) {
    if (note.syllable.empty()) return 0;
    const char c = note.syllable[0];
    return c >= '0' && c <= '2' ? c - '0' : 0;
}

// Gives -1 when there are no notes, which leaves all three runs of walkRuns empty; the clamp keeps
// a count above the capacity from indexing past it.
int32_t melodyLast() { return std::clamp(melodyNoteCount, 0, kSongNoteCapacity) - 1; }

// Shared body of accidentals and decorations: picture(note, variant) chooses the picture,
// sign(index, picture, x, y) places it around the note. Hidden notes lose their sign unless they
// are finished, as walkRuns does not test the finished run for hidden.
template <typename Sign, typename Picture>
void composeSigns(const StaffView& view, int32_t cursor, const MarkRunRules& rules, SignMarkList& marks,
                  Sign sign, Picture picture) {
    marks.clear();
    const PageEdge edge = rules.plain || rules.throughPageEnd ? PageEdge::ignore : PageEdge::skip;
    walkRuns(melodyNotes, view, cursor, melodyLast(), true, edge, [&](int32_t i, int32_t run, double x, bool started) {
        const SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        const int32_t p = picture(note, progressVariant(run, started, rules.plain));
        // A negative picture means the note has no such sign, so nothing enters the list.
        if (p >= 0) marks.add(sign(i, p, wholeX(x) + rules.x0, note.spelledStep + 300));
    });
}

}  // namespace

// Each accidental has three consecutive pictures, ordered by variant: a sung '_' gives 47 + 2 =
// 49.
int32_t accidentalPicture(char accidental, int32_t variant) {
    if (variant < 0 || variant > 2) return -1;
    switch (accidental) {
        case '^': return 44 + variant;
        case '_': return 47 + variant;
        case '=': return 50 + variant;
        default: return -1;
    }
}

int32_t decorationPicture(char decoration, int32_t variant) {
    if (variant < 0 || variant > 2) return -1;
    switch (decoration) {
        case '.': case 'H': case 'M': return 44 + variant;
        case 'L': return 53 + variant;
        case 'T': return 56 + variant;
        default: return -1;
    }
}

SignMark accidentalSign(int32_t index, int32_t picture, int32_t x, int32_t y) {
    return {index, picture, x - 7, y - 33, 28};
}

SignMark decorationSign(int32_t index, int32_t picture, int32_t x, int32_t y) {
    return {index, picture, x + 17, y + 25, 30};
}

void composeAccidentals(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, SignMarkList& marks) {
    composeSigns(view, melodyCursor, rules, marks, accidentalSign, [&rules](const SongNote& note, int32_t variant) {
        // The progress variant is dropped here, so the sign does not change its look as the note
        // is sung.
        if (rules.byColourKind) return accidentalSpritePicture(note.accidental, accidentalColourKind(note));
        return accidentalPicture(note.accidental, variant);
    });
}

void composeDecorations(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, SignMarkList& marks) {
    composeSigns(view, melodyCursor, rules, marks, decorationSign,
                 [](const SongNote& note, int32_t variant) { return decorationPicture(note.decoration, variant); });
}

// Hidden notes keep their bar lines, since walkRuns is told not to skip them, and rules.plain has
// no effect here.
void composeBarLines(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, BarMarkList& marks) {
    marks.clear();
    // No - 1 as in melodyLast: the walk includes the entry after the last note, so a bar line
    // stored there is drawn too. With a full table that is index kSongNoteCapacity, which
    // melodyNotes must hold.
    const int32_t endEntry = std::clamp(melodyNoteCount, 0, kSongNoteCapacity);
    const PageEdge edge = rules.throughPageEnd ? PageEdge::ignore : PageEdge::stop;
    walkRuns(melodyNotes, view, melodyCursor, endEntry, false, edge, [&](int32_t i, int32_t run, double x, bool) {
        const int32_t kind = melodyNotes[static_cast<std::size_t>(i)].barLine;
        if (kind != 0) marks.add({i, run, wholeX(x) + rules.x0, kind == 2});
    });
}

void composeChordAccents(const StaffView& view, int32_t chordCursor, AccentMarkList& marks) {
    marks.clear();
    const int32_t last = std::clamp(chordNoteCount, 0, kSongNoteCapacity) - 1;
    walkRuns(chordNotes, view, chordCursor, last, false, PageEdge::ignore, [&](int32_t i, int32_t run, double x, bool) {
        if (chordNotes[static_cast<std::size_t>(i)].decoration != ' ') marks.add({i, run, wholeX(x) + 10, 590});
    });
}

void drawSignMarks(const SignMarkList& marks) {
    for (const SignMark& mark : marks) drawImageSet7Sprite(mark.picture, mark.left, mark.bottom, 20, mark.height, -10);
}

void drawBarMarks(const BarMarkList& marks) {
    static constexpr float kRunColours[3][3] = {{0.4f, 0.3f, 1.0f}, {1, 0, 1}, {0, 0, 0}};
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    for (const BarMark& mark : marks) {
        const float* c = kRunColours[mark.run];
        glColor4f(c[0], c[1], c[2], 0.4f);
        // GL_LINES pairs the vertices: 480..560 on the upper staff, 360..440 on the lower. A
        // double bar at x 400 draws at 397 and 393; a single one leaves the loop before 393.
        for (int32_t offset : {3, 7}) {
            if (offset == 7 && !mark.doubleBar) break;
            const auto x = static_cast<float>(mark.x - offset);
            glVertex3f(x, 480, -12);
            glVertex3f(x, 560, -12);
            glVertex3f(x, 360, -12);
            glVertex3f(x, 440, -12);
        }
    }
    glEnd();
}

void drawAccentMarks(const AccentMarkList& marks) {
    static constexpr float kRunColours[3][3] = {{0, 0, 1}, {0, 0.533f, 0}, {0, 0, 0}};
    for (const AccentMark& mark : marks) {
        const float* c = kRunColours[mark.run];
        glColor4f(c[0], c[1], c[2], 0.4f);
        drawTextAt(session.lessonTextFont, ">", static_cast<float>(mark.x), static_cast<float>(mark.y));
    }
}

void drawAccidentals(int32_t melodyCursor) {
    // The empty rules colour by progress and leave out coming notes beyond the page end.
    composeAccidentals(currentStaffView(), melodyCursor, {}, staffScratch.signs);
    drawSignMarks(staffScratch.signs);
}

void drawPlainAccidentals(int32_t melodyCursor) {
    composeAccidentals(currentStaffView(), melodyCursor, {.plain = true}, staffScratch.signs);
    drawSignMarks(staffScratch.signs);
}

void drawDecorations(int32_t melodyCursor) {
    composeDecorations(currentStaffView(), melodyCursor, {}, staffScratch.signs);
    drawSignMarks(staffScratch.signs);
}

void drawPlainDecorations(int32_t melodyCursor) {
    composeDecorations(currentStaffView(), melodyCursor, {.plain = true}, staffScratch.signs);
    drawSignMarks(staffScratch.signs);
}

void drawBarLines(int32_t melodyCursor) {
    composeBarLines(currentStaffView(), melodyCursor, {}, staffScratch.bars);
    drawBarMarks(staffScratch.bars);
}

void drawChordDecorations(int32_t chordCursor) {
    composeChordAccents(currentStaffView(), chordCursor, staffScratch.accents);
    drawAccentMarks(staffScratch.accents);
}

}  // namespace vm
