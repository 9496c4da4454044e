/*
 * Computes and draws the lesson's melody, keyboard, anchor-pitch and timeline diagrams. For the
 * drift graph, the anchor staff and the timeline outlines, a plain function first fills a
 * fixed-size array with a count, and a draw function then walks that array, so the geometry can be
 * checked without a window. The chromatic scale is the exception in its input: its octave bracket
 * reads the shared exercise voices, which have to be set up before the call.
 */
#include "lessons/inside_our_methods/illustrations/diagrams.h"

#include <GL/gl.h>

#include <algorithm>

#include "core/program_state.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/lesson_graphics.h"
#include "lessons/shell/staff_lines.h"
#include "music/exercise_voices.h"
#include "music/transposition.h"
#include "song/render/arrow_lines.h"
#include "song/render/grand_staff.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

constexpr int32_t kBlack = 0, kGreen = 1;  // bracket colour kinds

// Indexed by note - 27, one entry for each key from 27 to 44.
constexpr std::array<int32_t, 18> kKeyboardY{167, 197, 227, 258, 288, 318, 348, 378, 419,
                                             439, 471, 501, 531, 561, 591, 622, 652, 682};

// The slots of the "Images48" pictures in the lesson's picture table.
constexpr std::size_t kTimelineNumbers = 25, kTimelineGraph = 26;

void text(std::string_view s, float x, float y) { drawTextAt(session.lessonTextFont, s, x, y); }

void vertex(const DiagramPoint& p, float z) { glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), z); }

void outline(const DiagramRect& r, float z) {
    glBegin(GL_LINE_STRIP);
    vertex({r.x0, r.y0}, z);
    vertex({r.x1, r.y0}, z);
    vertex({r.x1, r.y1}, z);
    vertex({r.x0, r.y1}, z);
    vertex({r.x0, r.y0}, z);
    glEnd();
}

// The bracket's place and height are counted in staff steps, while low and high go along as note
// numbers, so both forms of the interval are passed.
void bracket(int32_t x1, int32_t x2, int32_t low, int32_t high) {
    const int32_t lowStep = noteNumberToStep(low);
    drawStaffHalfStepBracket(kBlack, kGreen, kGreen, x1, x2, lowStep, noteNumberToStep(high) - lowStep, low, high);
}

}  // namespace

// ---- The numbered melody and its drift ----

int32_t driftLevel(int32_t k) {
    // Notes 0 and 20 of the melody are both 27, but their drifts are 0 and 10, so the line ends 10
    // px below where it began.
    const auto i = static_cast<std::size_t>(k);
    return noteNumberToStep(kNumberedMelody[i]) + 280 - kMelodyDrift[i];
}

// The cap at 40 also guards the array: two vertices for note 0 and one for each step make 42,
// exactly 2 * kMelodyLength, and the highest k is then 20, the last note.
DriftGraph pitchDriftGraph(int32_t step) {
    step = std::min(step, 40);
    DriftGraph g;
    auto add = [&g](int32_t x, int32_t y) { g.vertices[static_cast<std::size_t>(g.count++)] = {x, y}; };
    add(105, driftLevel(0));
    add(150, driftLevel(0));
    // Starts past the last possible vertex; the min after the loop brings it down to the count
    // when step 17 was not reached.
    g.magentaFrom = 2 * kMelodyLength;
    for (int32_t s = 1; s <= step; ++s) {
        // Two vertices and 16 steps come before this one, so magenta starts at vertex 18, the left
        // end of note 9.
        if (s == 17) g.magentaFrom = g.count;
        const int32_t k = (s + 1) / 2;
        // An odd step moves to note k's level at its left end, an even step runs to its right end.
        // Step 1 goes straight to the new level at x 150, step 2 along it to x 195, where note 2
        // begins.
        add(s % 2 == 1 ? 105 + 45 * k : 150 + 45 * k, driftLevel(k));
    }
    g.magentaFrom = std::min(g.magentaFrom, g.count);
    return g;
}

void drawNumberedMelody() {
    drawStaffLines(1, 1305, false);
    for (int32_t k = 0; k < kMelodyLength; ++k)
        drawSingleNote(105 + 45 * k, 0, kNumberedMelody[static_cast<std::size_t>(k)], k == kMelodyLength - 1 ? 1 : 0);
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    for (const NoteLabelRow& row : kMelodyNumberRows) text(row.text, static_cast<float>(row.x), 430);
}

void drawPitchDriftGraph(int32_t step) {
    const DriftGraph g = pitchDriftGraph(step);
    glLineWidth(3);
    glColor4f(0.0f, 140.0f / 255.0f, 0.0f, 1.0f);
    glBegin(GL_LINE_STRIP);
    for (int32_t i = 0; i < g.count; ++i) {
        // A colour set between glBegin and glEnd holds for the vertices after it, so the change
        // must come before the vertex is sent.
        if (i == g.magentaFrom) glColor4f(1.0f, 0.0f, 1.0f, 1.0f);
        vertex(g.vertices[static_cast<std::size_t>(i)], -9.0f);
    }
    glEnd();
    glLineWidth(1);
}

// ---- The keyboard ----

int32_t keyboardNoteY(int32_t note) {
    // The range check keeps the table index within 0 to 17.
    if (note < 27 || note > 44) return 0;
    return kKeyboardY[static_cast<std::size_t>(note - 27)];
}

// Kinds other than 0 and 2 draw in the current colour. With dashes, a mark at x 243 reaches from
// 188 to 351.
void drawKeyboardNoteMark(bool withDashes, int32_t x, int32_t y, int32_t colourKind) {
    if (colourKind == 0) gl::setColour({0.0f, 1.0f, 0.0f, 0.4f});
    else if (colourKind == 2) gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    glLineWidth(4);
    glBegin(GL_LINES);
    const auto fy = static_cast<float>(y);
    glVertex3f(static_cast<float>(x), fy, -6.0f);
    glVertex3f(static_cast<float>(x + 56), fy, -6.0f);
    if (withDashes) {
        glVertex3f(static_cast<float>(x - 55), fy, -6.0f);
        glVertex3f(static_cast<float>(x - 35), fy, -6.0f);
        glVertex3f(static_cast<float>(x + 85), fy, -6.0f);
        glVertex3f(static_cast<float>(x + 108), fy, -6.0f);
    }
    glEnd();
    glLineWidth(1);
}

void markKeyboardNotes(int32_t lowNote, int32_t lowColourKind, int32_t highNote, int32_t highColourKind) {
    drawKeyboardNoteMark(true, 243, keyboardNoteY(lowNote), lowColourKind);
    drawKeyboardNoteMark(true, 243, keyboardNoteY(highNote), highColourKind);
}

void drawChromaticScaleWithKeyboard() {
    drawStaffLines(scaleNoteX(0) - 105, scaleNoteX(12) + 60, true);
    for (int32_t k = 0; k <= 12; ++k) drawSingleNote(scaleNoteX(k), 0, 27 + k, k == 12 ? 1 : 0);
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    for (const NoteLabelRow& row : kScaleLetterRows) text(row.text, static_cast<float>(row.x), 430);
    markKeyboardNotes(27, 2, 39, 0);
    // The voices stand at the exercise screen's x; the bracket goes 12 px
    // right of C5.
    const ExerciseVoice& low = exerciseVoices[1];
    const ExerciseVoice& high = exerciseVoices[2];
    // Works out as 465 + 540 + 12 - 332 = 685, so a voice standing at 332 puts the bracket at
    // 1017, with C5 at 1005. A voice left at another x would shift the bracket by the same amount.
    const int32_t toBracket = scaleNoteX(12) + 12 - 332;
    drawStaffHalfStepBracket(kBlack, kGreen, kGreen, low.x + toBracket, high.x + toBracket, low.step, high.step - low.step,
                             low.note, high.note);
}

// ---- The anchor pitches ----

AnchorStaff anchorPitchStaff(int32_t step) {
    // Each C lies 12 half steps above the one before.
    constexpr std::array<int32_t, 5> cs{3, 15, 27, 39, 51};
    AnchorStaff a;
    auto note = [&a](int32_t x, int32_t n, int32_t kind) { a.notes[static_cast<std::size_t>(a.noteCount++)] = {x, n, kind}; };
    auto bracket = [&a](int32_t x, int32_t low, int32_t high) {
        a.brackets[static_cast<std::size_t>(a.bracketCount++)] = {x, low, high};
    };
    // The arrays in AnchorStaff are sized for step 3: 5 + 9 + 9 = 23 notes and 4 + 8 + 8 = 20
    // brackets. Another column needs larger arrays.
    for (int32_t c : cs) note(195, c, 0);
    if (step >= 1)
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) bracket(200, cs[i], cs[i + 1]);
    // The columns of Cs with a note between each two: G (7 above C) in the
    // second, F sharp (6 above) in the third.
    const struct {
        int32_t fromStep, x, bracketX, above, colourKind;
    } columns[] = {{2, 370, 370, 7, 1}, {3, 545, 550, 6, 2}};
    for (const auto& col : columns) {
        // Columns add up: step 3 still shows the column that came with step 2.
        if (step < col.fromStep) continue;
        for (int32_t c : cs) note(col.x, c, 0);
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) note(col.x, cs[i] + col.above, col.colourKind);
        // Two brackets split each octave at the note between: from C 27, G 34 gives 7 and 5 half
        // steps, F sharp 33 gives 6 and 6.
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
            bracket(col.bracketX, cs[i], cs[i] + col.above);
            bracket(col.bracketX, cs[i] + col.above, cs[i + 1]);
        }
    }
    return a;
}

// Columns of anchor notes, not metred music: a clef and key but no time
// signature, whose figures would stand over the first column.
void drawAnchorPitchStaff(int32_t step) {
    drawGrandStaffSegment(1, 700, 0);
    drawClefSprites();
    drawKeySignature();
    const AnchorStaff a = anchorPitchStaff(step);
    for (int32_t i = 0; i < a.noteCount; ++i) {
        const AnchorNote& n = a.notes[static_cast<std::size_t>(i)];
        drawSingleNote(n.x, 0, n.note, n.colourKind);
    }
    for (int32_t i = 0; i < a.bracketCount; ++i) {
        const AnchorBracket& b = a.brackets[static_cast<std::size_t>(i)];
        bracket(b.x, b.x, b.low, b.high);
    }
}

// ---- The timeline pictures ----

TimelineHighlights timelineHighlights(int32_t kind) {
    // Kinds 1 and 2 fall to the default and get no outline. Kinds 5 and 6 cross a narrow column
    // and a narrow row, which meet around (537, 182).
    constexpr DiagramRect firstColumn{225, 233, 0, 460}, bottomRow{220, 880, 4, 10};
    constexpr DiagramRect cellColumn{533, 541, 0, 460}, cellRow{220, 880, 179, 185};
    switch (kind) {
        case 3: return {{firstColumn}, 1};
        case 4: return {{bottomRow}, 1};
        case 5:
        case 6: return {{cellColumn, cellRow}, 2};
        default: return {};
    }
}

void drawMagnifierSprite(int32_t x, int32_t y) {
    drawPictureQuad(media.images0.pictures[16], static_cast<float>(x), static_cast<float>(y), 78.0f, 75.0f, -7.0f,
                    PictureBlend::alphaTested);
}

// Half the width and height of drawMagnifierSprite, from the same picture.
void drawSmallMagnifierSprite(int32_t x, int32_t y) {
    drawPictureQuad(media.images0.pictures[16], static_cast<float>(x), static_cast<float>(y), 39.0f, 37.5f, -7.0f,
                    PictureBlend::alphaTested);
}

void drawTimelinePicture(int32_t kind, int32_t x, int32_t y) {
    if (kind < 1 || kind > 6) return;
    // The translation lets every overlay use coordinates relative to the picture's corner; the pop
    // at the end gives the caller its matrix back, which is why the kind is checked before the
    // push.
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    drawPictureQuad(media.insideOurMethodsPictureTextures[kind == 1 ? kTimelineNumbers : kTimelineGraph], 0, 0, 1024, 1024,
                    -12.0f, PictureBlend::blended);
    const TimelineHighlights h = timelineHighlights(kind);
    gl::setColour({0.0f, 0.0f, 1.0f, 1.0f});
    for (int32_t i = 0; i < h.count; ++i) outline(h.outlines[static_cast<std::size_t>(i)], -6.0f);
    // The small magnifier goes over the crossing of the two outlines, the large one beside the
    // enlarged cell. The green and red panels share the edge y 102, so they meet without
    // overlapping.
    if (kind == 6) {
        drawArrow(1, 546, 174, 599, 121, 3);
        drawMagnifierSprite(581, 69);
        drawSmallMagnifierSprite(517, 165);
        gl::quad({1.0f, 1.0f, 1.0f, 0.5f}, 611, 639, 86, 126, -11.0f);
        gl::quad({0.0f, 1.0f, 0.0f, 0.5f}, 603, 639, 102, 120, -9.0f);
        gl::quad({1.0f, 0.0f, 0.0f, 0.5f}, 603, 639, 90, 102, -9.0f);
    }
    glPopMatrix();
}

}  // namespace vm::inside_our_methods
