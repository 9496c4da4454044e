/*
 * Names a measured frequency and draws the pictures of the pitch lessons: textured quads, note
 * markers, grand-staff notes, two colour bands and a definition panel. Naming counts semitones
 * above 55 Hz and derives pitch class, octave and table index from that one count. Staff markers
 * turn a note number into a height through noteNumberToStep, while pitch markers take their height
 * directly; both then share the sprite and point helpers. The panel is first laid out as data,
 * then painted line by line.
 */
#include "lessons/lesson_graphics.h"

#include <algorithm>
#include <cmath>

#include "core/ids.h"
#include "core/program_state.h"
#include "core/vocabulary.h"
#include "media/media_tables.h"
#include "music/transposition.h"
#include "song/render/grand_staff_sprites.h"
#include "ui/screen_text.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

// The list starts at A because semitones are counted from A1, so C has index 3.
constexpr std::array<std::string_view, 12> kPitchClassNames{"A",  "A#", "B", "C",  "C#", "D",
                                                            "D#", "E",  "F", "F#", "G",  "G#"};
constexpr double kLowestNamedHz = 55.0;
// Just above B7 (about 3951.07 Hz), the last note of the table, so B7 itself still gets its
// official frequency.
constexpr double kHighestOfficialHz = 3951.1;
constexpr int32_t kLastNoteNumber = kNoteCount - 1;

constexpr int32_t kMarkerWidth = 50;
constexpr int32_t kMarkerHeight = 67;

// (x, y) is the sprite's lower left corner. Texturing, culling and the alpha test are off
// afterwards whatever they were before, so a caller that needs them must turn them on again.
void drawMarkerSprite(int32_t sprite, float x, float y, float depth) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    if (sprite > 0) glBindTexture(GL_TEXTURE_2D, imageSet7Textures[static_cast<std::size_t>(sprite)]);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    texturedQuad(0, 0, kMarkerWidth, kMarkerHeight, depth);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// Needs texturing off, as drawMarkerSprite leaves it, or the point would take its colour from a
// texture too. The point size goes back to 1 for later drawings.
void drawMarkerPoint(float x, float y, float depth) {
    glEnable(GL_POINT_SMOOTH);
    glPointSize(3.0f);
    glColor4f(1.0f, 0.5f, 1.0f, 0.4f);
    glBegin(GL_POINTS);
    glVertex3f(x, y, depth);
    glEnd();
    glPointSize(1.0f);
}

// With x0 < x1 and y0 < y1 the corners run counterclockwise, so the quad faces front under GL's
// default culling rules. It takes the current colour.
void quad(float x0, float y0, float x1, float y1, float depth) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, depth);
    glVertex3f(x1, y0, depth);
    glVertex3f(x1, y1, depth);
    glVertex3f(x0, y1, depth);
    glEnd();
}

}  // namespace

// ---- Naming a frequency ----

NoteNaming nameFrequency(double frequency) {
    NoteNaming naming;
    // Together with the defaults of NoteNaming this is the complete answer for no note, so the
    // early return needs nothing more.
    naming.name = "?";
    // Half a semitone under A1 the nearest note would lie below the table.
    if (!std::isfinite(frequency) || !(frequency >= kLowestNamedHz * std::pow(2.0, -1.0 / 24.0))) return naming;
    // 440 Hz is three octaves above 55 and gives 36: pitch class 0, name A, octave 36 / 12 + 2 - 1
    // = 4.
    const double semitones = 12.0 * std::log2(frequency / kLowestNamedHz);
    // A frequency slightly under A1 still rounds to it: 54 Hz gives about -0.32 and n = 0. It gets
    // a name but no official frequency, as it lies below 55.
    const auto n = static_cast<int32_t>(std::clamp(std::nearbyint(semitones), 0.0, 100000.0));
    naming.pitchClass = n % 12;
    naming.name = kPitchClassNames[static_cast<std::size_t>(naming.pitchClass)];
    // n counts from A but octaves change at C, so A, A# and B still belong to the octave before: n
    // = 2 is B1, n = 3 is C2.
    naming.octave = n / 12 + 2 - (naming.pitchClass <= 2 ? 1 : 0);
    // The cap applies to the table index alone. C8 has n = 75 and keeps its name C and octave 8,
    // while its note number is held at 74.
    naming.noteNumber = std::min(n, kLastNoteNumber);
    if (frequency >= kLowestNamedHz && frequency <= kHighestOfficialHz)
        naming.officialFrequency = noteFrequencies[static_cast<std::size_t>(naming.noteNumber)];
    return naming;
}

int32_t frequencyToNoteName(std::string& name, int32_t& noteNumber, int32_t& octave, double frequency,
                            double& officialFrequency) {
    NoteNaming naming = nameFrequency(frequency);
    name = std::move(naming.name);
    noteNumber = naming.noteNumber;
    octave = naming.octave;
    officialFrequency = naming.officialFrequency;
    return naming.pitchClass;
}

// ---- Textured pictures ----

void drawPictureQuad(GLuint texture, float x, float y, float width, float height, float depth, PictureBlend blend) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    // The three modes become two independent switches, and the mode called both sets the two of
    // them.
    const bool blended = blend != PictureBlend::alphaTested;
    const bool tested = blend != PictureBlend::blended;
    // Under blending the colour's alpha scales the picture's own, so 1 leaves the picture at its
    // full strength.
    glColor4f(1.0f, 1.0f, 1.0f, blended ? 1.0f : 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (tested) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    texturedQuad(0, 0, width, height, depth);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// ---- Note markers ----

int32_t staffMarkerSprite(int32_t kind) { return kind >= 0 && kind <= 3 ? 86 : 0; }

int32_t pitchMarkerSprite(int32_t kind) {
    switch (kind) {
        case 0: return 86;
        case 1: return 85;
        case 2: return 87;
        default: return 0;
    }
}

void drawStaffNoteMarker(int32_t kind, int32_t x, int32_t noteNumber) {
    const auto step = static_cast<float>(noteNumberToStep(noteNumber));
    // The point lies 20 px right of and 14 px above the sprite's corner, and one depth unit nearer
    // so that the sprite does not cover it. drawPitchNoteMarker keeps the same distances.
    drawMarkerSprite(staffMarkerSprite(kind), static_cast<float>(x - 2), step + 266.0f, -10.0f);
    drawMarkerPoint(static_cast<float>(x + 18), step + 280.0f, -9.0f);
}

// Here x comes before kind, the reverse of drawStaffNoteMarker; both are integers, so a mix-up
// would compile.
void drawPitchNoteMarker(int32_t x, int32_t kind, float height) {
    drawMarkerSprite(pitchMarkerSprite(kind), static_cast<float>(x - 2), height + 286.0f, -11.0f);
    drawMarkerPoint(static_cast<float>(x + 18), height + 300.0f, -10.0f);
}

// ---- The grand staff ----

LedgerLines grandStaffLedgerLines(int32_t step) {
    // A line's y is its step + 280, as in 320 to 600 and 180 to 460. The outer limits must be
    // tested first: step 330 also passes the 300 test and would get one line instead of two.
    if (step >= 320) return {2, 600};
    if (step >= 300) return {1, 580};
    if (step >= 170 && step <= 190) return {1, 460};
    if (step <= 40) return {2, 320};
    if (step <= 60) return {1, 340};
    return {};
}

void drawGrandStaffNote(int32_t x, int32_t step, int32_t noteNumber, int32_t lengthCode, char accidental) {
    const LedgerLines ledger = grandStaffLedgerLines(step);
    if (ledger.count > 0) drawLedgerLines(ledger.count, x, ledger.y);
    drawNoteSprite(lengthCode, 0, 0, x, step + 300, 100);
    // The dot's height comes from noteNumber, while the note, ledger lines and accidental follow
    // step, so the caller must pass two values that belong together.
    drawStaffNoteDot(x, noteNumberToStep(noteNumber) + 300, 0);
    drawAccidentalSprite(x, step + 300, accidental, 0);
}

// ---- The two-note system ----

void drawPitchBands() {
    // The bands meet at y 460, the height of the ledger line between the staves. Depth -12 puts
    // them behind the note markers, which lie at -11 to -9.
    glColor4f(0.4f, 1.0f, 1.0f, 0.5f);
    quad(150.0f, 290.0f, 800.0f, 460.0f, -12.0f);
    glColor4f(1.0f, 1.0f, 0.4f, 0.5f);
    quad(150.0f, 460.0f, 800.0f, 640.0f, -12.0f);
}

// ---- The definition of absolute pitch ----

DefinitionPanel absolutePitchDefinition(int32_t step) {
    DefinitionPanel panel{};
    // Lines are appended without a bounds check. The 11 places are just enough for the title and
    // five items of two lines, so a further item needs a larger array.
    auto add = [&panel](std::string_view text, int32_t y, bool current) {
        panel.lines[static_cast<std::size_t>(panel.lineCount++)] = {text, y, current};
    };
    if (step <= 0) {
        panel.x = 720;
        panel.y = 210;
        panel.width = 345;
        add(kDefinitionTitle, 205, false);
        add("- Accurately sing a named pitch", 185, false);
        add("  without an external reference", 165, false);
        return panel;
    }
    panel.x = 220;
    panel.y = 210;
    panel.width = 545;
    add(kDefinitionTitle, 205, false);
    struct Item {
        int32_t step;
        std::string_view first, second;
        int32_t y;
    };
    static constexpr std::array<Item, 5> kItems{{
        {2, "- Identify by name individual pitches", "  (e.g. A, B, C) played on various instruments", 185},
        {3, "- Name the key of a given piece of tonal music",
         "  just by listening (without reference to an external tone)", 145},
        {4, "- Identify and name all the tones of", "  a given chord or other tonal mass", 105},
        {5, "- Accurately sing a named pitch", "  without an external reference", 65},
        {6, "- Name the pitches of common everyday sounds", "  such as car horns and alarms", 25},
    }};
    for (const Item& item : kItems) {
        // Leaving at the first later item relies on kItems being sorted by step. Step 1 stops at
        // once and shows the title alone.
        if (item.step > step) break;
        // At step 4 the panel has 7 lines, with the last two current. Past step 6 all five items
        // stand there and none is current.
        add(item.first, item.y, item.step == step);
        add(item.second, item.y - 20, item.step == step);
    }
    return panel;
}

void drawAbsolutePitchDefinition(int32_t step) {
    const DefinitionPanel panel = absolutePitchDefinition(step);
    glPushMatrix();
    glTranslatef(static_cast<float>(panel.x), static_cast<float>(panel.y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    quad(0.0f, 0.0f, static_cast<float>(panel.width), 225.0f, -10.0f);
    for (int32_t i = 0; i < panel.lineCount; ++i) {
        const DefinitionLine& line = panel.lines[static_cast<std::size_t>(i)];
        // The colour is set for each line, since GL would otherwise carry the red of the current
        // item on to the next.
        if (line.current) glColor4f(1.0f, 0.0f, 0.0f, 0.5f);
        else glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
        drawTextOnTop(session.lessonTextFont, line.text, 5.0f, static_cast<float>(line.y));
    }
    glPopMatrix();
}

}  // namespace vm
