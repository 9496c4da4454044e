// The music-information panel: a small translucent box beside the staff that
// names what the sounding voices hold (a note, an interval, a triad or a
// seventh chord). Its texts are composed first, as placed strings, and then
// drawn, so that what the panel says can be checked without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

// One text of the panel at its window position; large texts use the 24-point
// font, the others lessonTextFont.
struct PanelText {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    bool large = true;
    bool operator==(const PanelText&) const = default;
};
using PanelTexts = std::vector<PanelText>;

// Appends a text unless it is empty (an empty text draws nothing).
void addPanelText(PanelTexts& texts, std::string text, int32_t x, int32_t y, bool large);

// NotePatternKind: what the panel names.
enum NotePatternKind : int32_t {
    noNotes = 0,
    singleNote = 1,    // sounding voice 1
    intervalPair = 2,  // sounding voices 1 and 2
    triadChord = 3,
    seventhChord = 4,
};

// The chord analysis that the chord kinds hand back to the caller.
struct PanelChordResults {
    int32_t spellingKey = 0;
    int32_t pattern = 0;
    int32_t position = 0;
    int32_t lowInterval = 0;
    int32_t middleInterval = 0;
    int32_t highInterval = 0;
    int32_t rootNote = 0;
    int32_t thirdSpelling = 0;
    int32_t fifthSpelling = 0;
    int32_t seventhSpelling = 0;
};

// Every text of the panel for a frame from (left, bottom) to (right, top):
// captions when the frame is taller than 80 pixels, then the content of kind.
// The chord kinds analyse the sounding voices into results (and stop the program
// when the analysis contradicts itself); a chord's degree sets keyAccidentals.
PanelTexts composeMusicInfoPanel(bool minor, int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t kind,
                                 int32_t key, PanelChordResults& results);

}  // namespace vm
