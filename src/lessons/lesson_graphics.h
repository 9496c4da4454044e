// The pictures and diagrams of the pitch lessons: textured pictures, note
// markers at a staff position or at a sung pitch's height, a note on the
// grand staff with its ledger lines, the two bands of the two-note system,
// the definition panel of absolute pitch, and the naming of a measured
// frequency. Window pixels, y up; a more negative depth lies further back.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

// ---- Naming a frequency ----
struct NoteNaming {
    std::string name;           // "A", "A#", "B", "C" .. "G#" (sharps only); "?" when there is none
    int32_t noteNumber = 0;     // NoteNumber (A1 = 0), held at 74 (B7) above it
    int32_t octave = 0;         // octaves change at C: A1 1, C2 2, A4 4, C6 6
    double officialFrequency = 0;  // the note's equal-tempered frequency for 55..3951.1 Hz, else 0
    int32_t pitchClass = -1;    // 0 A, 1 A#, 2 B, 3 C .. 11 G#; -1 when there is none
};
// The nearest equal-tempered note. Below 55 x 2^(-1/24) Hz (half a semitone
// under A1, so also 0 and the 1.0 of a skipped page) there is no note:
// "?", octave 0, note number 0, pitch class -1, no official frequency.
NoteNaming nameFrequency(double frequency);
// The same in the out-parameter form of the scripts; returns the pitch class.
int32_t frequencyToNoteName(std::string& name, int32_t& noteNumber, int32_t& octave, double frequency,
                            double& officialFrequency);

// ---- Textured pictures ----
enum class PictureBlend {
    alphaTested,  // colour (1, 1, 1, 0.4), texels above alpha 0.1 pass
    blended,      // colour (1, 1, 1, 1), source-alpha blending
    both,         // blended and alpha-tested
};
// One upright quad of the texture from (x, y) to (x + w, y + h) at the depth;
// texturing, blending, the alpha test and culling are off again afterwards.
void drawPictureQuad(GLuint texture, float x, float y, float width, float height, float depth, PictureBlend blend);

// ---- Note markers (the 50 x 67 note sprites 85, 86, 87 of image set 7) ----
// The sprite at the note's staff position (origin y = step + 266) with a pink
// point at its centre (x + 18, step + 280); kinds 0..3.
void drawStaffNoteMarker(int32_t kind, int32_t x, int32_t noteNumber);
// The sprite at a pitch height (origin y = height + 286): kind 0 sprite 86,
// 1 sprite 85, 2 sprite 87; the point at (x + 18, height + 300).
void drawPitchNoteMarker(int32_t x, int32_t kind, float height);
// The sprite of a marker kind; 0 for a kind without one.
int32_t staffMarkerSprite(int32_t kind);
int32_t pitchMarkerSprite(int32_t kind);

// ---- The grand staff ----
struct LedgerLines {
    int32_t count = 0;
    int32_t y = 0;
};
// Ledger lines of a grand-staff note by its step (the first rule that holds):
// 320 and up two at 600; 300..319 one at 580; 170..190 one at 460 (between
// the staves); 40 and below two at 320; 41..60 one at 340; else none.
LedgerLines grandStaffLedgerLines(int32_t step);
// The note with its ledger lines, its pitch dot and its accidental.
void drawGrandStaffNote(int32_t x, int32_t step, int32_t noteNumber, int32_t lengthCode, char accidental);

// ---- The two-note system ----
// The low band (150, 290)..(800, 460) in (0.4, 1, 1, 0.5) and the high band
// (150, 460)..(800, 640) in (1, 1, 0.4, 0.5), at depth -12.
void drawPitchBands();

// ---- The definition of absolute pitch, item by item ----
struct DefinitionLine {
    std::string_view text;
    int32_t y;
    bool current;  // red: the item being spoken; blue: an item already past
};
struct DefinitionPanel {
    int32_t x, y, width;                  // the panel (0, 0)..(width, 225) from (x, y)
    std::array<DefinitionLine, 11> lines;
    int32_t lineCount;
};
// The panel at a step: step 0 the title and its one item beside the
// teacher; from step 1 the wide panel with the title and every item up to
// the step (the items of steps 2..6, the current one in red).
DefinitionPanel absolutePitchDefinition(int32_t step);
inline constexpr std::string_view kDefinitionTitle = "Absolute Pitch (Wikipedia)";
void drawAbsolutePitchDefinition(int32_t step);

}  // namespace vm
