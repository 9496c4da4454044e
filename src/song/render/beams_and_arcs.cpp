/*
 * Works out and draws the beams, tuplet figures, stem extensions and arcs that join melody notes.
 * The compose functions turn notes, page view and melody cursor into lists of marks without any GL
 * calls, and the draw functions render those lists. The four entry points at the end pair the two
 * steps through lists in staffScratch. A note's place depends on whether it is finished, so slopes
 * and arc ends can shift as the song advances.
 */
#include "song/render/beams_and_arcs.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "core/program_state.h"
#include "media/media_tables.h"
#include "song/render/staff_scratch.h"
#include "song/render/staff_sprites.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

const SongNote& noteAt(int32_t k) { return melodyNotes[static_cast<std::size_t>(k)]; }

// An index equal to count passes, so melodyNotes must be readable one slot past the last note;
// composeBeams also reads that slot as i + 1.
bool inSong(int32_t k, int32_t count) { return k >= 0 && k <= count; }

int32_t beamColour(int32_t i, const StaffView& view, bool plain) {
    if (plain) return 0;
    if (i < view.currentNoteIndex) return 2;
    // The current note keeps the coming colour until its playedAt is set.
    if (i == view.currentNoteIndex && noteAt(i).playedAt != -1) return 1;
    return 0;
}

// The group's first and last note of two hold their stems up to the beam
// already, and so does the note the beam hangs from.
bool needsStemExtension(int32_t i, const SongNote& note) {
    if (note.beamFirst == i && note.beamLast == i + 1) return false;
    if (note.beamLast == i && note.beamFirst == i - 1) return false;
    return note.beamTop != i;
}

double stemExtensionTop(int32_t beamKind, double ya, double yb) {
    // The height is taken where the note sits on its bar: kinds 1 and 2 start at the note, 3 to 6
    // reach to both sides of it, and 7 and 8 end at it.
    if (beamKind <= 2) return ya;
    if (beamKind <= 6) return (ya + yb) / 2;
    return yb;
}

// The height is added straight up at both ends, so a sloped picture is sheared, not rotated, and
// its sides stay vertical.
void texturedFourCorners(double x0, double y0, double x1, double y1, double height, float depth) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3d(x0, y0, depth);
    glTexCoord2f(1, 1);
    glVertex3d(x1, y1, depth);
    glTexCoord2f(1, 0);
    glVertex3d(x1, y1 + height, depth);
    glTexCoord2f(0, 0);
    glVertex3d(x0, y0 + height, depth);
    glEnd();
}

void barQuad(const BeamBar& bar) {
    glBegin(GL_QUADS);
    glVertex3d(bar.x0, bar.y0, -11);
    glVertex3d(bar.x1, bar.y1, -11);
    glVertex3d(bar.x1, bar.y1 + 5, -11);
    glVertex3d(bar.x0, bar.y0 + 5, -11);
    glEnd();
}

}  // namespace

// The result is where the next note's own bars begin, so the two stretches touch without
// overlapping. For nextX 200 it is 192 with 4 units and 184 with 8.
int32_t beamJoint(int32_t nextX, int32_t nextLengthUnits) { return nextLengthUnits <= 4 ? nextX - 8 : nextX - 16; }

BeamSegments beamSegments(int32_t beamKind, int32_t noteX, int32_t nextX, int32_t nextLengthUnits) {
    const int32_t j = beamJoint(nextX, nextLengthUnits);
    const int32_t x = noteX;
    // With noteX 100, nextX 140 and a next length of 4, the joint is 132. Kind 1 covers 100 to
    // 132; kind 4 covers 92 to 132 with a short second bar from 92 to 100; kind 6 has its second
    // bar from 100 to 132. Kinds 7 and 8 end at the note and ignore the joint.
    switch (beamKind) {
        case 1: return {1, x, j, 0, 0};
        case 2: return {2, x, nextX - 8, x, nextX - 8};
        case 3: return {1, x - 16, j, 0, 0};
        case 4: return {2, x - 8, j, x - 8, x};
        case 5: return {2, x - 8, j, x - 8, j};
        case 6: return {2, x - 8, j, x, j};
        case 7: return {1, x - 16, x, 0, 0};
        case 8: return {2, x - 8, x, x - 8, x};
        default: return {};
    }
}

BeamLine beamLine(int32_t firstX, int32_t firstStep, int32_t lastX, int32_t lastStep, int32_t topX, int32_t topStep) {
    int32_t span = lastX - firstX;
    // Notes at the same x, or in reverse order, would give a zero or negative divisor.
    if (span <= 0) span = 1;
    // Steps become y by adding 300. A first note at x 100, step 10 and a last and top note at x
    // 200, step 30 give the slope 0.2 and the anchor (200, 330), so the line is at 310 above the
    // first note.
    return {static_cast<double>(topX), static_cast<double>(topStep) + 300,
            static_cast<double>(lastStep - firstStep) / span};
}

double joinedNoteX(int32_t k, int32_t melodyCursor, const StaffView& view) {
    const SongNote& note = noteAt(k);
    return k < melodyCursor - 1 ? playedX(note, view) : scheduledX(note, view);
}

bool outsideJoinedPage(const SongNote& note, const StaffView& view) {
    if (startsAtOrBeyondPageEnd(note, view)) return true;
    return note.playedAt != -1 && note.playedAt < view.pageStartTime;
}

void composeBeams(const StaffView& view, int32_t melodyCursor, bool plain, BeamMarkList& marks) {
    marks.clear();
    const int32_t count = std::clamp(melodyNoteCount, 0, kSongNoteCapacity);
    auto X = [&](int32_t k) { return wholeX(joinedNoteX(k, melodyCursor, view)); };
    for (int32_t i = 0; i < count; ++i) {
        const SongNote& note = noteAt(i);
        if (outsideJoinedPage(note, view)) continue;
        // A note without a beam can still be the middle of a tuplet. Its mark carries just the
        // figure, placed from the note's own step: step 50 puts it at y 390.
        if (note.beamKind == 0) {
            if (note.tupletPosition == 2) {
                BeamMark mark;
                mark.index = i;
                mark.figure = true;
                mark.figureX = X(i) + 20;
                mark.figureY = note.spelledStep + 300 + 40;
                marks.add(mark);
            }
            continue;
        }
        const int32_t f = note.beamFirst, l = note.beamLast, p = note.beamTop;
        // Links outside the song or an unknown kind drop the whole mark, figure included, before
        // the links are used as indexes.
        if (note.beamKind < 1 || note.beamKind > 8 || !inSong(f, count) || !inSong(l, count) || !inSong(p, count))
            continue;
        const BeamLine line = beamLine(X(f), noteAt(f).spelledStep, X(l), noteAt(l).spelledStep, X(p),
                                       noteAt(p).spelledStep);
        const int32_t xi = X(i);
        const SongNote& next = noteAt(i + 1);
        const BeamSegments segments = beamSegments(note.beamKind, xi, X(i + 1), next.lengthUnits);

        BeamMark mark;
        mark.index = i;
        mark.colour = beamColour(i, view, plain);
        const double a = segments.primaryFrom, b = segments.primaryTo;
        const double ya = line.at(a), yb = line.at(b);
        mark.barCount = segments.barCount;
        mark.bars[0] = {a + 25, ya + 24, b + 25, yb + 24};
        if (segments.barCount == 2) {
            const double a2 = segments.secondFrom, b2 = segments.secondTo;
            // The second bar lies 9 px below the first; with bars 5 px thick that leaves a gap of
            // 4 px.
            mark.bars[1] = {a2 + 25, line.at(a2) + 15, b2 + 25, line.at(b2) + 15};
        }
        if (note.tupletPosition == 2) {
            mark.figure = true;
            mark.figureX = xi + 20;
            mark.figureY = (ya + yb) / 2 + 40;
        }
        if (needsStemExtension(i, note)) {
            const double top = stemExtensionTop(note.beamKind, ya, yb);
            // The picture follows melodyCursor, whereas the bar colour follows currentNoteIndex.
            // With melodyCursor 5, note 4 gets picture 39, later notes 38 and earlier ones 40.
            mark.extensionPicture = plain || i > melodyCursor - 1 ? 38 : i == melodyCursor - 1 ? 39 : 40;
            mark.extensionX = joinedNoteX(i, melodyCursor, view) - 2;
            mark.extensionY = top - 32;
        }
        marks.add(mark);
    }
}

void composeSlurArcs(const StaffView& view, int32_t melodyCursor, bool plain, ArcMarkList& marks) {
    marks.clear();
    const int32_t count = std::clamp(melodyNoteCount, 0, kSongNoteCapacity);
    for (int32_t i = 0; i <= count - 2; ++i) {
        const SongNote& note = noteAt(i);
        // The page test applies to the note that carries the arc, not to its two ends, so an end
        // may lie off the page.
        if (note.arcState != 1 || outsideJoinedPage(note, view)) continue;
        const int32_t a = note.arcLinks[0].first, b = note.arcLinks[0].last;
        if (!inSong(a, count) || !inSong(b, count)) continue;
        ArcMark mark;
        mark.index = i;
        // An arc counts as coming until the current note reaches its first note, and takes picture
        // 43 once its last note is finished.
        if (plain || a > view.currentNoteIndex)
            mark.picture = 41;
        else
            mark.picture = b < melodyCursor - 1 ? 43 : 42;
        mark.x0 = wholeX(joinedNoteX(a, melodyCursor, view)) + 15;
        mark.y0 = noteAt(a).spelledStep + 300 - 42;
        mark.x1 = wholeX(joinedNoteX(b, melodyCursor, view)) + 15;
        mark.y1 = noteAt(b).spelledStep + 300 - 42;
        marks.add(mark);
    }
}

void drawBeamMarks(const BeamMarkList& marks) {
    for (const BeamMark& mark : marks) {
        // Repeated for each mark, because text and sprite drawing come between the bars of one
        // mark and the next.
        glDisable(GL_TEXTURE_2D);
        if (mark.colour >= 0) {
            const auto& c = kBeamColours[static_cast<std::size_t>(mark.colour)];
            glColor4f(c[0], c[1], c[2], 0.4f);
        }
        for (int32_t k = 0; k < mark.barCount; ++k) barQuad(mark.bars[static_cast<std::size_t>(k)]);
        if (mark.figure)
            drawTextAt(session.lessonTextFont, "3", static_cast<float>(mark.figureX), static_cast<float>(mark.figureY));
        if (mark.extensionPicture >= 0)
            drawImageSet7Sprite(mark.extensionPicture, mark.extensionX, mark.extensionY, 50, 67, -9);
    }
}

void drawArcMarks(const ArcMarkList& marks, bool plain) {
    for (const ArcMark& mark : marks) {
        if (!plain) glColor4f(1, 1, 1, 0.4f);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, imageSet7Textures[static_cast<std::size_t>(mark.picture)]);
        glEnable(GL_ALPHA_TEST);
        // Discards fragments with alpha 0.1 or less, so the picture's transparent surroundings are
        // not written.
        glAlphaFunc(GL_GREATER, 0.1f);
        texturedFourCorners(mark.x0, mark.y0, mark.x1, mark.y1, 20, -11);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_TEXTURE_2D);
    }
}

// The plain and coloured variants refill the same scratch list, so a composed list must be drawn
// before the other variant runs.
void drawBeams(int32_t melodyCursor) {
    composeBeams(currentStaffView(), melodyCursor, false, staffScratch.beams);
    drawBeamMarks(staffScratch.beams);
}

void drawPlainBeams(int32_t melodyCursor) {
    composeBeams(currentStaffView(), melodyCursor, true, staffScratch.beams);
    drawBeamMarks(staffScratch.beams);
}

void drawSlurArcs(int32_t melodyCursor) {
    composeSlurArcs(currentStaffView(), melodyCursor, false, staffScratch.arcs);
    drawArcMarks(staffScratch.arcs, false);
}

void drawPlainSlurArcs(int32_t melodyCursor) {
    composeSlurArcs(currentStaffView(), melodyCursor, true, staffScratch.arcs);
    drawArcMarks(staffScratch.arcs, true);
}

}  // namespace vm
