#include "lessons/inside_our_methods/illustrations/simulated_screens.h"

#include <GL/gl.h>

#include <algorithm>
#include <span>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/recognition/recognition_exercise.h"
#include "exercises/singing/learning_box.h"
#include "lessons/inside_our_methods/lesson.h"
#include "media/shared_image_sets.h"
#include "music/exercise_parts.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/transposition.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/song_panels.h"
#include "song/render/staff_sprites.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::inside_our_methods {

DemoState insideOurMethodsDemoState;
SingOptionsDemoWidgets insideOurMethodsSingOptionsDemoWidgets;
std::array<Widget, kOptionKeyCount> noteToggles{};
IntervalDemoControls intervalDemoControls;

namespace {

constexpr Rgba kGreenText{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kBlackText{0.0f, 0.0f, 0.0f, 0.4f};
constexpr float kOutlineDepth = -6.0f;
constexpr int32_t kSingLessonCategory = 24;
constexpr int32_t kRandomNoteEvery = 12;
constexpr int32_t kIntervalPointsEntry = intervalRecognitionExercise - 5;

std::span<uint8_t, kOptionKeyCount> demoKeyFlags() {
    return std::span<uint8_t, kOptionKeyCount>(insideOurMethodsDemoState.noteSelected.data() + 3, kOptionKeyCount);
}

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

void outline(const Rgba& c, float x1, float x2, float y1, float y2) { gl::outline(c, x1, x2, y1, y2, kOutlineDepth); }

// The options pass the negation of an on/off option: value 0 shows it on.
void defineToggle(Widget& toggle, int32_t x, int32_t y, bool on, Widget* previous) {
    defineWidget(0, toggle, WidgetKind::radioItem, x, x + 25, y, y + 18, WidgetState::idle, on ? 0 : 1, "", previous);
}

void defineField(int32_t style, Widget& field, int32_t x, int32_t y, int32_t number, Widget* previous) {
    defineWidget(style, field, WidgetKind::textField, x, x + 40, y, y + 18, WidgetState::idle, 1,
                 std::to_string(number), previous);
}

void place(Widget& w, const DemoPlace& p) {
    w.xLeft = p.xLeft;
    w.xRight = p.xRight;
    w.yBottom = p.yBottom;
    w.yTop = p.yTop;
}

// Answer counts and points belong to the keys of the first 49; the second
// keys count for their Cs.
int32_t countedKey(int32_t k) { return k <= 48 ? k : 12 * (k - 48); }

}  // namespace

// ---- The options page ----

void createSingOptionsDemoButtons() {
    DemoState& demo = insideOurMethodsDemoState;
    demo.learningBoxSlots.fill(kEmptyDemoCard);
    singing::learningBox.counts.fill(0);
    demo.noteSelected.fill(0);
    songOptions.randomPickFromAllBins = kRandomNoteEvery;
    demo.demoTempo = 60;
    songOptions.trainingsMode = 0;
    songOptions.showAmplitudeProgression = false;
    songOptions.showPitchWithAmplitude = false;
    singing::learningBox.singLessonIndex = kSingLessonCategory;
    songOptions.assistanceVoice = 0;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;

    SingOptionsDemoWidgets& w = insideOurMethodsSingOptionsDemoWidgets;
    defineWidget(0, w.goButton, WidgetKind::button, 730, 793, 140, 158, WidgetState::idle, 1, "Go", nullptr);
    const auto voice = static_cast<std::size_t>(std::clamp<int32_t>(songOptions.assistanceVoice, 0, 4));
    defineWidget(0, w.voiceList, WidgetKind::dropDown, 570, 690, 229, 247, WidgetState::idle, 1, voiceNames[voice],
                 &w.goButton);
    defineToggle(w.trainingModeRadio, 35, 260, songOptions.trainingsMode != 0, &w.voiceList);
    defineField(1, w.acceptMinimumField, 570, 209, songOptions.AcceptMinimum, &w.trainingModeRadio);
    defineField(2, w.randomNoteField, 270, 189, songOptions.randomPickFromAllBins, &w.acceptMinimumField);
    defineField(4, w.tempoField, 872, 209, demo.demoTempo, &w.randomNoteField);
    defineToggle(w.pitchProgressionToggle, 270, 229, songOptions.showPitchProgression, &w.tempoField);
    defineToggle(w.loudnessToggle, 872, 229, songOptions.showAmplitudeProgression, &w.pitchProgressionToggle);
    defineToggle(w.scopeToggle, 270, 209, songOptions.showScope, &w.loudnessToggle);
    defineToggle(w.noAnimationPauseToggle, 570, 189, songOptions.shortPause, &w.scopeToggle);
    defineKeys(noteToggles, demoKeyFlags(), noteKeyFace, &w.noAnimationPauseToggle, sing_the_note_options::singKeyPlace);
}

void drawSingOptionsDemo() {
    text(kGreenText, "Select the notes to include in the test by clicking on the desired notes: ", 30, 665);
    outline(kGreenText, 25, 615, 292, 658);
    text(kGreenText, "Training mode: ", 70, 265);
    outline(kGreenText, 25, 928, 185, 252);
    text(kBlackText, "Show Pitch Progression ...", 30, 229);
    text(kBlackText, "Show Scope ...............", 30, 209);
    text(kBlackText, "Random note every ........", 30, 189);
    text(kBlackText, "Play Note ...............", 340, 229);
    text(kBlackText, "Accept as correct minimum", 340, 209);
    text(kBlackText, "No Animation Pause ......", 340, 189);
    text(kBlackText, "Show loudness ...", 720, 229);
    text(kBlackText, "Tempo ...........", 720, 209);
    text(kGreenText, "Control:", 470, 167);
    outline(kGreenText, 465, 928, 110, 160);
    text(kBlackText, "Start Exercise ................ ", 470, 140);
    for (int32_t slot = 1; slot <= kDemoCardSlots; ++slot)
        sing_the_note_options::drawChosenNoteCard(
            insideOurMethodsDemoState.learningBoxSlots[static_cast<std::size_t>(slot)], slot, true);
    gl::outline({0.5f, 0.5f, 0.5f, 0.4f}, 950, 1093, 187, 687, -11.0f);
    sing_the_note_options::drawLearningBoxPicture();
    const SingOptionsDemoWidgets& w = insideOurMethodsSingOptionsDemoWidgets;
    drawWidget(w.goButton);
    drawWidget(w.trainingModeRadio);
    if (songOptions.trainingsMode != 0)
        for (const Widget* option : {&w.voiceList, &w.acceptMinimumField, &w.randomNoteField, &w.tempoField,
                                     &w.pitchProgressionToggle, &w.loudnessToggle, &w.scopeToggle,
                                     &w.noAnimationPauseToggle})
            drawWidget(*option);
    for (const Widget& key : noteToggles) drawWidget(key);
}

// ---- The note-recognition screen ----

GLuint noteKeyFace(int32_t k, bool lit) {
    const auto face = static_cast<std::size_t>(countedKey(std::clamp(k, 0, kOptionKeyCount - 1)));
    return lit ? noteButtonLitTextures[face] : noteButtonTextures[face];
}

DemoPlace noteKeyPlace(int32_t layout, int32_t k) {
    KeyPlace p{};
    switch (layout) {
        case 0: p = sing_the_note_options::singKeyPlace(k); break;
        case 1: p = keyPlace(k); break;
        case 2: {
            const pitch_identification::ButtonPlace b = pitch_identification::noteButtonPlace(k + 3);
            return {b.xLeft, b.xRight, b.yBottom, b.yTop};
        }
        default: return {};
    }
    return {p.xLeft, p.xRight, p.yBottom, p.yTop};
}

std::array<DemoPlace, 3> intervalControlPlaces(int32_t layout) {
    if (layout == 0) return {{{155, 275, 702, 720}, {35, 60, 660, 678}, {112, 152, 229, 247}}};
    return {{{-260, -140, 702, 720}, {35, 60, 1060, 1078}, {-380, -340, 249, 267}}};
}

void placeNoteAnswerButtons(int32_t layout) {
    if (layout < 0 || layout > 2) return;
    for (int32_t k = 0; k < kOptionKeyCount; ++k) place(noteToggles[static_cast<std::size_t>(k)], noteKeyPlace(layout, k));
    const std::array<DemoPlace, 3> controls = intervalControlPlaces(layout);
    place(intervalDemoControls.voiceList, controls[0]);
    place(intervalDemoControls.trainingModeRadio, controls[1]);
    place(intervalDemoControls.tempoField, controls[2]);
}

void setNoteButtonFaces(bool plainFaces) { setKeyFaces(noteToggles, noteKeyFace, plainFaces); }

KeyBlockFrame keyBlockFrame() {
    const Widget& c2 = noteToggles[0];
    const Widget& c6 = noteToggles[48];
    return {{c2.xLeft - 10, c6.xRight + 10, c2.yBottom - 10, c6.yTop + 10}, c2.xLeft, c6.yTop + 34, c6.yTop + 16};
}

void drawNoteRecognitionDemo(bool withNote) {
    gl::setColour({0.8f, 0.0f, 0.0f, 0.4f});
    glBegin(GL_LINE_LOOP);
    glVertex3f(215, 620, kOutlineDepth);
    glVertex3f(470, 620, kOutlineDepth);
    glVertex3f(470, 312, kOutlineDepth);
    glVertex3f(215, 312, kOutlineDepth);
    glEnd();
    text(kBlackText, "left", 175, 590);
    text(kBlackText, "right", 475, 590);
    drawGrandStaffSegment(1, 500, 0);
    drawClefSprites();
    drawKeySignature();
    if (withNote) drawHiddenChordMarker(332);
    recognition::drawElapsedTime(1.0);
    drawScoreBox();
    drawTempo();
    setNoteButtonFaces(songOptions.trainingsMode != 0);
    const KeyBlockFrame frame = keyBlockFrame();
    constexpr Rgba kBlue{0.0f, 0.0f, 0.8f, 0.4f};
    outline(kBlue, static_cast<float>(frame.outline.xLeft), static_cast<float>(frame.outline.xRight),
            static_cast<float>(frame.outline.yBottom), static_cast<float>(frame.outline.yTop));
    text(kBlue, "Click the Note", static_cast<float>(frame.textX), static_cast<float>(frame.firstTextY));
    text(kBlue, "you heard", static_cast<float>(frame.textX), static_cast<float>(frame.secondTextY));
    drawNoteAnswerButtons();
}

void drawNoteAnswerButtons() {
    drawWidget(templateWidgets.resetCounts);
    const auto flags = demoKeyFlags();
    drawKeys(noteToggles, flags, noteKeyFace);
    const DemoState& demo = insideOurMethodsDemoState;
    const auto& counts = songOptions.trainingsMode != 0 ? demo.trainingAnswerCounts : demo.regularAnswerCounts;
    for (int32_t k = 0; k < kOptionKeyCount; ++k)
        if (flags[static_cast<std::size_t>(k)] != 0)
            drawAnswerCounter(noteToggles[static_cast<std::size_t>(k)], counts[static_cast<std::size_t>(countedKey(k))]);
}

void drawAnswerFrame(int32_t colourKind, const Widget& key) {
    static constexpr std::array<Rgba, 3> kColours{Rgba{0.8f, 0.8f, 0.0f, 1.0f}, Rgba{1.0f, 0.0f, 0.0f, 1.0f},
                                                  Rgba{0.0f, 1.0f, 0.0f, 1.0f}};
    if (colourKind >= 0 && colourKind <= 2) gl::setColour(kColours[static_cast<std::size_t>(colourKind)]);
    const auto x = static_cast<float>(key.xLeft);
    const auto y = static_cast<float>(key.yBottom);
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x - 2, y - 2, kOutlineDepth);
    glVertex3f(x + 38, y - 2, kOutlineDepth);
    glVertex3f(x + 38, y + 82, kOutlineDepth);
    glVertex3f(x - 2, y + 82, kOutlineDepth);
    glEnd();
    glLineWidth(1);
}

int32_t demoScoreTotal() {
    const DemoState& demo = insideOurMethodsDemoState;
    const auto& points = songOptions.trainingsMode != 0 ? demo.trainingNotePoints : demo.regularNotePoints;
    int32_t total = 0;
    for (int32_t note = 3; note <= 51; ++note) total += points[static_cast<std::size_t>(note)];
    exercisePoints[kIntervalPointsEntry] = total;
    return total;
}

void drawScoreBox() {
    recognition::drawScoreBox(demoScoreTotal(), songOptions.trainingsMode, insideOurMethodsDemoState.exercisesToDo,
                              1121);
}

// The recognition exercise's one-note voices, always on the flute: the
// simulated screen plays the same note whatever the user's assistance voice.
void setUpNoteTone(int32_t note) {
    recognition::setUpOneNoteVoices(note);
    exerciseVoices[1].instrument = fluteInstrument;
    soundingVoices[1] = exerciseVoices[1];
}

void selectAllDemoNotes() {
    for (Widget& key : noteToggles) {
        key.state = WidgetState::idle;
        key.value = 0;
    }
    std::fill(insideOurMethodsDemoState.noteSelected.begin() + 3, insideOurMethodsDemoState.noteSelected.end(), 1);
}

void deselectAllDemoNotes() {
    for (Widget& key : noteToggles) {
        key.state = WidgetState::idle;
        key.value = 1;
    }
    std::fill(insideOurMethodsDemoState.noteSelected.begin() + 3, insideOurMethodsDemoState.noteSelected.end(), 0);
}

}  // namespace vm::inside_our_methods
