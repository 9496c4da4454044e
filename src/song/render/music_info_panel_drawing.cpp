/*
 * Draws the panel as a filled quad with its composed texts on top, and hands the chord analysis
 * back through the reference parameters. The caller's values go into a results struct,
 * composeMusicInfoPanel works on it, and for chords the fields are copied back out. drawPanelTexts
 * sets no colour itself, so the colour must be chosen before it is called.
 */
#include "song/render/music_info_panel_drawing.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "music/chord_names.h"
#include "ui/screen_text.h"

namespace vm {

void drawPanelTexts(const PanelTexts& texts) {
    for (const PanelText& t : texts) {
        if (t.large) drawLargeTextAt(t.text, static_cast<float>(t.x), static_cast<float>(t.y));
        else drawTextAt(session.lessonTextFont, t.text, static_cast<float>(t.x), static_cast<float>(t.y));
    }
}

void drawMusicInfoPanel(int32_t colour, bool minor, int32_t left, int32_t right, int32_t bottom, int32_t top,
                        int32_t kind, int32_t key, int32_t& spellingKey, int32_t& pattern, int32_t& position,
                        int32_t& lowInterval, int32_t& middleInterval, int32_t& highInterval, int32_t& rootNote,
                        int32_t& thirdSpelling, int32_t& fifthSpelling, int32_t& seventhSpelling) {
    // Starting from the caller's values means that a field the composer leaves alone comes back
    // unchanged. The initialisers go by position, so their order must follow the struct's fields.
    PanelChordResults results{spellingKey,   pattern,  position,      lowInterval,   middleInterval,
                              highInterval,  rootNote, thirdSpelling, fifthSpelling, seventhSpelling};
    switch (colour) {
        case 1: glColor4f(0.8f, 0, 0, 0.4f); break;
        case 2: glColor4f(0, 0.8f, 0, 0.4f); break;
        case 3: glColor4f(1, 1, 0, 0.4f); break;
        default: break;  // the frame takes the colour that is current
    }
    // The panel is translucent over the staff beside it, on every page that
    // shows it, whatever blending the page itself draws with.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    // The attribute group saved above holds the blend switch and blend function, so glPopAttrib
    // restores the page's own blending. The current colour is not part of that group.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    glVertex3f(static_cast<float>(left), static_cast<float>(bottom), -11);
    glVertex3f(static_cast<float>(right), static_cast<float>(bottom), -11);
    glVertex3f(static_cast<float>(right), static_cast<float>(top), -11);
    glVertex3f(static_cast<float>(left), static_cast<float>(top), -11);
    glEnd();
    glPopAttrib();
    glColor4f(0, 0, 0, 0.4f);
    PanelTexts texts = composeMusicInfoPanel(minor, left, right, bottom, top, kind, key, results);
    drawPanelTexts(texts);
    // For other kinds the caller's ten values stay as they were, whatever results holds by now.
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
