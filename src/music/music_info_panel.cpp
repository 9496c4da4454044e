#include "music/music_info_panel.h"

#include <GL/gl.h>

#include "app/shared_state.h"
#include "music/chord_names.h"
#include "music/interval_names.h"
#include "music/note_names.h"
#include "ui/screen_text.h"

namespace vm {

void addPanelText(PanelTexts& texts, std::string text, int32_t x, int32_t y, bool large) {
    if (text.empty()) return;
    texts.push_back({std::move(text), x, y, large});
}

PanelTexts composeMusicInfoPanel(bool minor, int32_t left, int32_t /*right*/, int32_t bottom, int32_t top,
                                 int32_t kind, int32_t key, PanelChordResults& results) {
    PanelTexts texts;
    if (top - bottom > 80) {
        auto caption = [&](const char* text, int32_t line) {
            addPanelText(texts, text, left + 10, bottom + 72 - 16 * line, false);
        };
        switch (kind) {
            case noNotes: caption("No Notes", 0); break;
            case singleNote:
                caption("Note Name:     Absolute Solfege  Relative", 0);
                caption("               Syllable:         Solfege", 1);
                caption("                                 Syllable:", 2);
                break;
            case intervalPair: caption("Interval Name:", 0); break;
            case triadChord: caption("Chord Name:", 0); break;
            case seventhChord: caption("Seventh Chord Name:", 0); break;
            default: break;
        }
    }
    switch (kind) {
        case noNotes: addPanelText(texts, "No Note Pattern", left + 20, bottom + 32, true); break;
        case singleNote: composeSingleNoteTexts(key, minor, left, bottom, texts); break;
        case intervalPair: composeIntervalTexts(key, left, bottom, texts); break;
        case triadChord:
        case seventhChord: composeChordTexts(kind, key, minor, left, bottom, results, texts); break;
        default: break;
    }
    return texts;
}

void drawPanelTexts(const PanelTexts& texts) {
    for (const PanelText& t : texts) {
        if (t.large) drawLargeTextAt(t.text, static_cast<float>(t.x), static_cast<float>(t.y));
        else drawTextAt(lessonTextFont, t.text, static_cast<float>(t.x), static_cast<float>(t.y));
    }
}

void drawMusicInfoPanel(int32_t colour, bool minor, int32_t left, int32_t right, int32_t bottom, int32_t top,
                        int32_t kind, int32_t key, int32_t& spellingKey, int32_t& pattern, int32_t& position,
                        int32_t& lowInterval, int32_t& middleInterval, int32_t& highInterval, int32_t& rootNote,
                        int32_t& thirdSpelling, int32_t& fifthSpelling, int32_t& seventhSpelling) {
    PanelChordResults results{spellingKey,   pattern,  position,      lowInterval,   middleInterval,
                              highInterval,  rootNote, thirdSpelling, fifthSpelling, seventhSpelling};
    switch (colour) {
        case 1: glColor4f(0.8f, 0, 0, 0.4f); break;
        case 2: glColor4f(0, 0.8f, 0, 0.4f); break;
        case 3: glColor4f(1, 1, 0, 0.4f); break;
        default: break;  // the frame takes the colour that is current
    }
    glBegin(GL_QUADS);
    glVertex3f(static_cast<float>(left), static_cast<float>(bottom), -11);
    glVertex3f(static_cast<float>(right), static_cast<float>(bottom), -11);
    glVertex3f(static_cast<float>(right), static_cast<float>(top), -11);
    glVertex3f(static_cast<float>(left), static_cast<float>(top), -11);
    glEnd();
    glColor4f(0, 0, 0, 0.4f);
    PanelTexts texts = composeMusicInfoPanel(minor, left, right, bottom, top, kind, key, results);
    drawPanelTexts(texts);
    if (kind == triadChord || kind == seventhChord) {
        spellingKey = results.spellingKey;
        pattern = results.pattern;
        position = results.position;
        lowInterval = results.lowInterval;
        middleInterval = results.middleInterval;
        highInterval = results.highInterval;
        rootNote = results.rootNote;
        thirdSpelling = results.thirdSpelling;
        fifthSpelling = results.fifthSpelling;
        seventhSpelling = results.seventhSpelling;
    }
}

}  // namespace vm
