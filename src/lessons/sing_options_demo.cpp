/*
 * Sets up and draws a copy of the sing-the-note options page. Creation first resets the lesson's
 * page state and a number of shared song options, then defines the widgets from the resulting
 * values, so the two halves must stay in that order. Drawing shows the widgets as they were last
 * set and reads the current training mode to decide which options appear. The settings choose the
 * frame style, the training-mode label and radio position, and whose keys are used.
 */
#include "lessons/sing_options_demo.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/singing/learning_box.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

constexpr Rgba kGreen{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kGrey{0.5f, 0.5f, 0.5f, 0.4f};
constexpr float kFrameDepth = -6.0f;
constexpr float kCardFrameDepth = -11.0f;
constexpr int32_t kSingLessonCategory = 24;
constexpr int32_t kRandomNoteEvery = 12;

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

// A green frame about a group of the page's controls.
void groupFrame(SingOptionsDemoFrames frames, float x0, float y0, float x1, float y1) {
    if (frames == SingOptionsDemoFrames::closedLoops) {
        // The corners arrive as x0, y0, x1, y1, but gl::outline is given both x values first, then
        // both y values.
        gl::outline(kGreen, x0, x1, y0, y1, kFrameDepth);
        return;
    }
    gl::line(kGreen, x0, y1, x1, y1, kFrameDepth);
    gl::line(kGreen, x1, y1, x1, y0, kFrameDepth);
    gl::line(kGreen, x1, y0, x0, y0, kFrameDepth);
    gl::line(kGreen, x0, y0, x0, y1, kFrameDepth);
}

// The grey frame of the chosen cards.
void cardsFrame(SingOptionsDemoFrames frames) {
    if (frames == SingOptionsDemoFrames::closedLoops) {
        gl::outline(kGrey, 950, 1093, 187, 687, kCardFrameDepth);
        return;
    }
    gl::line(kGrey, 950, 187, 1093, 187, kCardFrameDepth);
    gl::line(kGrey, 950, 187, 950, 687, kCardFrameDepth);
    gl::line(kGrey, 1093, 187, 1093, 687, kCardFrameDepth);
    gl::line(kGrey, 950, 687, 1093, 687, kCardFrameDepth);
}

// The options pass the negation of an on/off option: value 0 shows it on.
void defineToggle(Widget& toggle, int32_t x, int32_t y, bool on, Widget* previous) {
    defineWidget(0, toggle, WidgetKind::radioItem, x, x + 25, y, y + 18, WidgetState::idle, on ? 0 : 1, "", previous);
}

void defineField(int32_t style, Widget& field, int32_t x, int32_t y, int32_t number, Widget* previous) {
    // The number becomes text here, so a later change of the setting does not reach the field by
    // itself.
    defineWidget(style, field, WidgetKind::textField, x, x + 40, y, y + 18, WidgetState::idle, 1,
                 std::to_string(number), previous);
}

}  // namespace

GLuint singOptionsDemoKeyFace(int32_t k, bool lit) {
    // A number past either end takes the nearest key's face.
    const int32_t key = std::clamp(k, 0, kOptionKeyCount - 1);
    // Keys 0 to 48 use their own picture; 49, 50 and 51 use 12, 24 and 36, the faces of the Cs
    // they repeat.
    const auto face = static_cast<std::size_t>(key <= 48 ? key : 12 * (key - 48));
    return lit ? noteButtonLitTextures[face] : noteButtonTextures[face];
}

void createSingOptionsDemoPage(const SingOptionsDemoPage& page, const SingOptionsDemoSettings& settings) {
    // Fills entry 0 too, though the card slots count from 1.
    page.chosenNotes.fill(kEmptySingOptionsDemoCard);
    singing::learningBox.counts.fill(0);
    page.noteSelected.fill(0);
    songOptions.randomPickFromAllBins = kRandomNoteEvery;
    page.demoTempo = kSingOptionsDemoTempo;
    songOptions.trainingsMode = 0;
    songOptions.showAmplitudeProgression = false;
    songOptions.showPitchWithAmplitude = false;
    singing::learningBox.singLessonIndex = kSingLessonCategory;
    songOptions.assistanceVoice = 0;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;

    // The widgets below take their values as they are now, so a reset moved below its widget would
    // leave the old value on show.
    SingOptionsDemoWidgets& w = page.widgets;
    // The chain starts here; each widget below is given the one before it, so inserting one also
    // means changing the last argument of the next.
    defineWidget(0, w.goButton, WidgetKind::button, 730, 793, 140, 158, WidgetState::idle, 1, "Go", nullptr);
    // The clamp keeps the index within 0 to 4; it comes out as 0 here, since the voice was just
    // reset.
    const auto voice = static_cast<std::size_t>(std::clamp<int32_t>(songOptions.assistanceVoice, 0, 4));
    defineWidget(0, w.voiceList, WidgetKind::dropDown, 570, 690, 229, 247, WidgetState::idle, 1, voiceNames[voice],
                 &w.goButton);
    defineToggle(w.trainingModeRadio, settings.trainingModeRadioX, 260, songOptions.trainingsMode != 0, &w.voiceList);
    // The accepted minimum, the pitch progression and the short pause are not reset above, so
    // their widgets show the song options as they stand.
    defineField(1, w.acceptMinimumField, 570, 209, songOptions.AcceptMinimum, &w.trainingModeRadio);
    defineField(2, w.randomNoteField, 270, 189, songOptions.randomPickFromAllBins, &w.acceptMinimumField);
    defineField(4, w.tempoField, 872, 209, page.demoTempo, &w.randomNoteField);
    defineToggle(w.pitchProgressionToggle, 270, 229, songOptions.showPitchProgression, &w.tempoField);
    defineToggle(w.loudnessToggle, 872, 229, songOptions.showAmplitudeProgression, &w.pitchProgressionToggle);
    defineToggle(w.scopeToggle, 270, 209, songOptions.showScope, &w.loudnessToggle);
    defineToggle(w.noAnimationPauseToggle, 570, 189, songOptions.shortPause, &w.scopeToggle);

    // Keys 0 to 51 belong to entries 3 to 54 of noteSelected, so selected[0] is entry 3 and the
    // first three entries are passed over.
    const std::span<const uint8_t, kOptionKeyCount> selected(page.noteSelected.data() + 3, kOptionKeyCount);
    if (settings.keys == SingOptionsDemoKeys::definedWithPage) {
        defineKeys(page.keys, selected, singOptionsDemoKeyFace, &w.noAnimationPauseToggle,
                   sing_the_note_options::singKeyPlace);
        return;
    }
    // The lesson's keys may stand where another of its pages moved them.
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The loop writes place, state, value and faces; whatever else the key holds, such as its
        // link in the lesson's own chain, is left as it was.
        Widget& key = page.keys[i];
        const KeyPlace place = sing_the_note_options::singKeyPlace(k);
        key.xLeft = place.xLeft;
        key.xRight = place.xRight;
        key.yBottom = place.yBottom;
        key.yTop = place.yTop;
        key.state = WidgetState::idle;
        // A chosen key has value 0, which goes with image0 as the lit face; the keys start at 1
        // here, since the selection was cleared above.
        key.value = selected[i] != 0 ? 0 : 1;
        key.image0Texture = singOptionsDemoKeyFace(k, true);
        key.image1Texture = singOptionsDemoKeyFace(k, false);
        key.image0Width = key.image1Width = kKeyFaceSize;
        key.image0Height = key.image1Height = kKeyFaceSize;
    }
}

void drawSingOptionsDemoPage(const SingOptionsDemoPage& page, const SingOptionsDemoSettings& settings) {
    text(kGreen, "Select the notes to include in the test by clicking on the desired notes: ", 30, 665);
    groupFrame(settings.frames, 25, 292, 615, 658);
    text(kGreen, settings.trainingModeLabel, 70, 265);
    groupFrame(settings.frames, 25, 185, 928, 252);
    text(kBlack, "Show Pitch Progression ...", 30, 229);
    text(kBlack, "Show Scope ...............", 30, 209);
    text(kBlack, "Random note every ........", 30, 189);
    text(kBlack, "Play Note ...............", 340, 229);
    text(kBlack, "Accept as correct minimum", 340, 209);
    text(kBlack, "No Animation Pause ......", 340, 189);
    text(kBlack, "Show loudness ...", 720, 229);
    text(kBlack, "Tempo ...........", 720, 209);
    text(kGreen, "Control:", 470, 167);
    // Drawn as one closed loop whatever settings.frames says.
    gl::outline(kGreen, 465, 928, 110, 160, kFrameDepth);
    text(kBlack, "Start Exercise ................ ", 470, 140);
    for (int32_t slot = 1; slot <= kSingOptionsDemoSlots; ++slot)
        sing_the_note_options::drawChosenNoteCard(page.chosenNotes[static_cast<std::size_t>(slot)], slot, true);
    cardsFrame(settings.frames);
    sing_the_note_options::drawLearningBoxPicture();
    const SingOptionsDemoWidgets& w = page.widgets;
    drawWidget(w.goButton);
    drawWidget(w.trainingModeRadio);
    // A freshly created page has training mode 0, so it shows just "Go" and the radio among its
    // option widgets until the mode is switched on; the labels above are drawn either way.
    if (songOptions.trainingsMode != 0)
        for (const Widget* option : {&w.voiceList, &w.acceptMinimumField, &w.randomNoteField, &w.tempoField,
                                     &w.pitchProgressionToggle, &w.loudnessToggle, &w.scopeToggle,
                                     &w.noAnimationPauseToggle})
            drawWidget(*option);
    for (const Widget& key : page.keys) drawWidget(key);
}

}  // namespace vm
