/*
 * Turns the exercise voices into note marks and half-step brackets, worked out as plain data first
 * and drawn afterwards in immediate-mode OpenGL. The voice routines fill a layout, have it
 * composed into marks and pass these to the shared drawing loop; the single-note routine builds
 * its one mark itself. Composing is not a pure query: it reads the shared voice table and the
 * current shake offset, and unless the layout says otherwise it writes the spelled step back into
 * each voice it handles. The brackets follow the same split between shape and drawing.
 */
#include "song/render/staff_voices.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "core/program_state.h"
#include "core/stop.h"
#include "music/chord_analysis.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"
#include "song/render/grand_staff_sprites.h"
#include "song/render/voice_shake.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

// Which way each voice shakes: voice 1 with the offset, voice 2 against it,
// voices 3 and 4 mirrored in one direction each.
constexpr std::array<std::array<int32_t, 2>, kVoiceCount + 1> shakeSigns{{{0, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

// Colour without alpha; setBracketColour adds the 0.4 that the five entries share.
struct BracketColour {
    float r, g, b;
};
constexpr std::array<BracketColour, 5> bracketColours{{
    {0, 0, 0}, {0, 1, 0}, {0.6f, 0.8f, 1}, {0.8f, 0, 0.8f}, {0.8f, 0.5f, 0.1f},
}};

// An index outside 0..4 leaves the current GL colour alone, so such a vertex takes the colour of
// the vertex before it.
void setBracketColour(int32_t colour) {
    if (colour < 0 || colour > 4) return;
    const BracketColour& c = bracketColours[static_cast<std::size_t>(colour)];
    glColor4f(c.r, c.g, c.b, 0.4f);
}

// The colour is set per vertex, so under smooth shading, OpenGL's default, a segment whose ends
// differ fades from one to the other.
void drawBracket(const BracketShape& shape) {
    glBegin(GL_LINE_STRIP);
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        setBracketColour(shape.colours[i]);
        glVertex3f(static_cast<float>(shape.vertices[i][0]), static_cast<float>(shape.vertices[i][1]), -6);
    }
    glEnd();
    // Without this the last vertex's colour would still be current going into the label.
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, shape.label, static_cast<float>(shape.labelX), static_cast<float>(shape.labelY));
}

// The bracket's label sits beside the middle of its upright; div truncates.
int32_t bracketLabelY(int32_t y, int32_t height) { return y + 280 + height / 2 - 5; }

}  // namespace

// Decides the spelling method once for all voices, then builds one mark per voice, so chord
// spelling and note-by-note spelling do not mix within a call.
std::vector<VoiceNoteMarks> composeVoiceNotes(const VoiceNotesLayout& layout) {
    int32_t spellingKey = 0, pattern = 0, quality = 0, position = 0, low = 0, middle = 0, high = 0, root = 0;
    int32_t third = 0, fifth = 0, seventh = 0;
    // A chord recognised under another key than the layout's does not count: the voices are then
    // spelled one by one. The comparison has to follow the call, which fills spellingKey.
    const bool chordSpelling = analyseChord(layout.key, spellingKey, pattern, quality, position, low, middle, high,
                                            root, third, fifth, seventh) &&
                               spellingKey == layout.key;

    std::vector<VoiceNoteMarks> marks;
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        // A reference, so the spelled step stored below lands in the shared table.
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(k)];
        if (!voice.active) continue;
        // k starts at 1, so the zeros of unused skip places match nothing.
        if (std::find(layout.skips.begin(), layout.skips.end(), k) != layout.skips.end()) continue;

        int32_t spelledStep = 0, ledgerCount = 0, ledgerStep = 0;
        char accidental = ' ';
        if (chordSpelling) {
            spellChordVoice(pattern, position, root, third, fifth, seventh, layout.key, voice.step, spelledStep,
                            accidental, ledgerCount, ledgerStep);
        } else {
            spellVoiceNote(layout.flatMode, layout.key, voice.step, spelledStep, accidental, ledgerCount,
                           ledgerStep);
        }
        if (layout.storeSpelledSteps) voice.spelledStep = spelledStep;

        VoiceNoteMarks m;
        m.voiceNumber = k;
        m.x = layout.oneX ? layout.x : voice.x;
        m.ledgerCount = ledgerCount;
        m.ledgerY = ledgerStep + 300;
        m.headY = layout.atStoredHeights ? voice.y : spelledStep + 300;
        m.headX = m.x;
        // The signs make the voices move apart: with an offset of (1, -1), voice 2 goes by (-1, 1)
        // and voice 3 by (-1, -1). m.x stays unshaken for the ledger lines and the dot.
        if (voice.highlighted == 1) {
            m.headX += shakeSigns[static_cast<std::size_t>(k)][0] * shakeOffset.dx;
            m.headY += shakeSigns[static_cast<std::size_t>(k)][1] * shakeOffset.dy;
        }
        m.colourKind = k - 1;
        m.gain = voice.gain;
        m.accidental = accidental;
        // The dot uses the unspelled step where the head uses the spelled one. With step 10
        // spelled as 12, the head is at 312 and the dot at 310.
        m.dotY = layout.atStoredHeights ? voice.y : voice.step + 300;
        m.dotKind = voice.dotKind;
        m.spelledStep = spelledStep;
        marks.push_back(m);
    }
    return marks;
}

void drawVoiceNoteMarks(const std::vector<VoiceNoteMarks>& marks) {
    for (const VoiceNoteMarks& m : marks) {
        drawLedgerLines(m.ledgerCount, m.x, m.ledgerY);
        drawNoteSprite(64, m.colourKind, 0, m.headX, m.headY, m.gain);
        drawAccidentalSprite(m.headX, m.headY, m.accidental, m.colourKind);
        drawStaffNoteDot(m.x, m.dotY, m.dotKind);
    }
}

void drawVoiceNotes(bool flatMode, int32_t key, int32_t skipA, int32_t skipB, int32_t skipC) {
    VoiceNotesLayout layout;
    layout.flatMode = flatMode;
    layout.key = key;
    layout.skips = {skipA, skipB, skipC};
    drawVoiceNoteMarks(composeVoiceNotes(layout));
}

// Puts the voices in one column without touching their stored spelled steps, so those remain from
// an earlier call that did store them.
void drawVoiceNotesAt(int32_t x, int32_t key) {
    VoiceNotesLayout layout;
    layout.key = key;
    layout.oneX = true;
    layout.x = x;
    layout.storeSpelledSteps = false;
    drawVoiceNoteMarks(composeVoiceNotes(layout));
}

// Lends voice 1 another note for the length of the call. Note and step are changed together and
// restored together at the end, so a return added in between would leave the voice altered.
void drawSingleNote(int32_t x, int32_t key, int32_t noteNumber, int32_t colourKind) {
    ExerciseVoice& voice = exerciseVoices[1];
    const int32_t savedNote = voice.note;
    const int32_t savedStep = voice.step;
    voice.note = noteNumber;
    voice.step = noteNumberToStep(noteNumber);
    // Copied while voice 1 holds the lent note, so the sounding voices keep that note after the
    // restore below.
    for (int32_t k = 1; k <= kVoiceCount; ++k) soundingVoices[static_cast<std::size_t>(k)] = exerciseVoices[static_cast<std::size_t>(k)];

    VoiceNoteMarks m;
    int32_t ledgerStep = 0;
    spellVoiceNote(false, key, voice.step, m.spelledStep, m.accidental, m.ledgerCount, ledgerStep);
    m.voiceNumber = 1;
    m.x = x;
    m.ledgerY = ledgerStep + 300;
    // Voice 1 has the signs (1, 1), so the offset is added as it is.
    m.headX = x + (voice.highlighted == 1 ? shakeOffset.dx : 0);
    m.headY = m.spelledStep + 300 + (voice.highlighted == 1 ? shakeOffset.dy : 0);
    m.colourKind = colourKind;
    m.gain = voice.gain;
    m.dotY = voice.step + 300;
    m.dotKind = voice.dotKind;
    drawVoiceNoteMarks({m});

    voice.note = savedNote;
    voice.step = savedStep;
}

// Runs along the lower arm, up the upright and back along the upper arm. With x 538, y 10 and
// height 4, the arms lie at 290 and 294, the upright at 558 and the label at (563, 287).
BracketShape halfStepBracketShape(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x, int32_t y,
                                  int32_t height, int32_t noteA, int32_t noteB) {
    const int32_t lower = y + 280;
    const int32_t upper = y + 280 + height;
    BracketShape shape;
    shape.vertices = {{{x, lower}, {x + 20, lower}, {x + 20, upper}, {x, upper}}};
    shape.colours = {colourLow, colourLow, colourMid, colourHigh};
    shape.label = std::to_string(std::abs(noteA - noteB));
    shape.labelX = x + 25;
    shape.labelY = bracketLabelY(y, height);
    return shape;
}

// As above, but each arm starts at its own note. With x1 100 and x2 160 the lower arm runs from
// 136 to 216, the upper one back to 196, and the label stands at 221.
BracketShape staffHalfStepBracketShape(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x1,
                                       int32_t x2, int32_t y, int32_t height, int32_t noteA, int32_t noteB) {
    const int32_t lower = y + 280;
    const int32_t upper = y + 280 + height;
    const int32_t right = std::max(x1, x2);  // the upright stands right of the later note
    BracketShape shape;
    shape.vertices = {{{x1 + 36, lower}, {right + 56, lower}, {right + 56, upper}, {x2 + 36, upper}}};
    shape.colours = {colourLow, colourLow, colourMid, colourHigh};
    shape.label = std::to_string(std::abs(noteA - noteB));
    shape.labelX = right + 61;
    shape.labelY = bracketLabelY(y, height);
    return shape;
}

void drawBracketShape(const BracketShape& shape) { drawBracket(shape); }

void drawHalfStepBracket(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x, int32_t y,
                         int32_t height, int32_t noteA, int32_t noteB) {
    drawBracket(halfStepBracketShape(colourLow, colourMid, colourHigh, x, y, height, noteA, noteB));
}

void drawStaffHalfStepBracket(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x1, int32_t x2,
                              int32_t y, int32_t height, int32_t noteA, int32_t noteB) {
    drawBracket(staffHalfStepBracketShape(colourLow, colourMid, colourHigh, x1, x2, y, height, noteA, noteB));
}

// Each neighbouring pair in the order gets one bracket, so a count of 1 gives none and 4 gives
// three. Order 2, 1, 3 gives brackets 2-1 and 1-3, coloured 1, 0, 0 and 0, 2, 2.
std::vector<BracketShape> halfStepCountBrackets(int32_t count) {
    if (count < 1 || count > kVoiceCount) stopProgram(0, 18015);
    std::array<int32_t, 4> order{1, 2, 3, 4};
    orderVoicesByNote(count, exerciseVoices[1].note, exerciseVoices[2].note, exerciseVoices[3].note,
                      exerciseVoices[4].note, order[0], order[1], order[2], order[3]);
    std::vector<BracketShape> brackets;
    for (int32_t i = 0; i + 1 < count; ++i) {
        const int32_t a = order[static_cast<std::size_t>(i)];
        const int32_t b = order[static_cast<std::size_t>(i + 1)];
        const ExerciseVoice& lower = exerciseVoices[static_cast<std::size_t>(a)];
        const ExerciseVoice& upper = exerciseVoices[static_cast<std::size_t>(b)];
        // The height comes from the steps but the label from the note numbers: steps 10 and 12
        // with notes 60 and 63 give height 2 and label 3.
        brackets.push_back(halfStepBracketShape(a - 1, b - 1, b - 1, 538, lower.step, upper.step - lower.step,
                                                upper.note, lower.note));
    }
    return brackets;
}

void drawHalfStepCount(int32_t count) {
    glColor4f(0, 0, 1, 0.4f);
    glBegin(GL_LINE_STRIP);
    glVertex3f(530, 620, -6);
    glVertex3f(585, 620, -6);
    glVertex3f(585, 312, -6);
    glVertex3f(530, 312, -6);
    // A line strip does not close itself, so the first corner is repeated.
    glVertex3f(530, 620, -6);
    glEnd();
    drawTextAt(session.lessonTextFont, "half", 528, 650);
    drawTextAt(session.lessonTextFont, "steps", 528, 634);
    for (const BracketShape& bracket : halfStepCountBrackets(count)) drawBracket(bracket);
}

}  // namespace vm
