/*
 * Fills and draws the lesson's pictures of the sing options page and the note-recognition screen.
 * Both screens share the one noteToggles array, so placeNoteAnswerButtons rewrites the coordinates
 * of those keys and the later drawing reads whatever place they were last given. The selection,
 * answer counts and points come from insideOurMethodsDemoState, with songOptions.trainingsMode
 * choosing between the regular and the training arrays. The page has to be created before its keys
 * are placed or drawn.
 */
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
#include "lessons/inside_our_methods/lesson.h"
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

constexpr Rgba kBlackText{0.0f, 0.0f, 0.0f, 0.4f};
constexpr float kOutlineDepth = -6.0f;
// The page as the lesson shows it.
constexpr SingOptionsDemoSettings kOptionsPage{.trainingModeRadioX = 35,
                                               .trainingModeLabel = "Training mode: ",
                                               .frames = SingOptionsDemoFrames::closedLoops,
                                               .keys = SingOptionsDemoKeys::definedWithPage};
// The entry of exercisePoints that demoScoreTotal overwrites with its sum.
constexpr int32_t kIntervalPointsEntry = intervalRecognitionExercise - 5;

// A view, not a copy: writing through it changes noteSelected. Flags are stored by key number,
// which starts at 3, so key 0 reads entry 3 and key 51 reads entry 54, the last of the 55.
std::span<uint8_t, kOptionKeyCount> demoKeyFlags() {
    return std::span<uint8_t, kOptionKeyCount>(insideOurMethodsDemoState.noteSelected.data() + 3, kOptionKeyCount);
}

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

void outline(const Rgba& c, float x1, float x2, float y1, float y2) { gl::outline(c, x1, x2, y1, y2, kOutlineDepth); }

// Creating and drawing the page both go through here, so they work on the same widgets, keys and
// state.
SingOptionsDemoPage optionsPage() {
    DemoState& demo = insideOurMethodsDemoState;
    return {insideOurMethodsSingOptionsDemoWidgets, noteToggles, demo.learningBoxSlots, demo.noteSelected,
            demo.demoTempo};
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

void createSingOptionsDemoButtons() { createSingOptionsDemoPage(optionsPage(), kOptionsPage); }

void drawSingOptionsDemo() { drawSingOptionsDemoPage(optionsPage(), kOptionsPage); }

// ---- The note-recognition screen ----

DemoPlace noteKeyPlace(int32_t layout, int32_t k) {
    // Layouts 0 and 1 fill p and share the conversion at the end; layout 2 has a place type of its
    // own and returns directly.
    KeyPlace p{};
    switch (layout) {
        case 0: p = sing_the_note_options::singKeyPlace(k); break;
        case 1: p = keyPlace(k); break;
        case 2: {
            // The recognition screen numbers its keys from 3, so key 0 is asked for as 3.
            const pitch_identification::ButtonPlace b = pitch_identification::noteButtonPlace(k + 3);
            return {b.xLeft, b.xRight, b.yBottom, b.yTop};
        }
        // An unknown layout gives an all-zero rectangle. placeNoteAnswerButtons rejects such
        // layouts first, so its keys never collapse to that.
        default: return {};
    }
    return {p.xLeft, p.xRight, p.yBottom, p.yTop};
}

// Layout 0 has the normal places; any other value gives the moved ones. The sizes stay the same:
// the voice list goes 415 to the left (155 to -260) and the radio 400 up (660 to 1060).
std::array<DemoPlace, 3> intervalControlPlaces(int32_t layout) {
    if (layout == 0) return {{{155, 275, 702, 720}, {35, 60, 660, 678}, {112, 152, 229, 247}}};
    return {{{-260, -140, 702, 720}, {35, 60, 1060, 1078}, {-380, -340, 249, 267}}};
}

void placeNoteAnswerButtons(int32_t layout) {
    // Needed because intervalControlPlaces would accept any number, and noteKeyPlace would return
    // zero rectangles for the keys.
    if (layout < 0 || layout > 2) return;
    for (int32_t k = 0; k < kOptionKeyCount; ++k) place(noteToggles[static_cast<std::size_t>(k)], noteKeyPlace(layout, k));
    const std::array<DemoPlace, 3> controls = intervalControlPlaces(layout);
    place(intervalDemoControls.voiceList, controls[0]);
    place(intervalDemoControls.trainingModeRadio, controls[1]);
    place(intervalDemoControls.tempoField, controls[2]);
}

void setNoteButtonFaces(bool plainFaces) { setKeyFaces(noteToggles, singOptionsDemoKeyFace, plainFaces); }

// Built from just two keys, the lower left corner of C2 and the upper right corner of C6, so the
// frame follows the keys into any layout. With C2 at left 700, bottom 300 and C6 at right 1100,
// top 500, the frame spans 690 to 1110 and 290 to 510, with the texts at 534 and 516.
KeyBlockFrame keyBlockFrame() {
    const Widget& c2 = noteToggles[0];
    const Widget& c6 = noteToggles[48];
    return {{c2.xLeft - 10, c6.xRight + 10, c2.yBottom - 10, c6.yTop + 10}, c2.xLeft, c6.yTop + 34, c6.yTop + 16};
}

// Uses the keys where they stand and moves none of them, so the wanted layout must be placed
// beforehand.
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
    // This is the function of this namespace, not the one in recognition; besides drawing, it
    // recomputes and stores the points.
    drawScoreBox();
    drawTempo();
    // The faces belong to the shared keys and must be set before drawNoteAnswerButtons draws them.
    // Any mode other than 0 makes them plain.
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
    drawKeys(noteToggles, flags, singOptionsDemoKeyFace);
    const DemoState& demo = insideOurMethodsDemoState;
    const auto& counts = songOptions.trainingsMode != 0 ? demo.trainingAnswerCounts : demo.regularAnswerCounts;
    // Only selected keys get a counter. The count arrays end at index 48, so countedKey sends the
    // second keys back to their Cs: key 49 gives 12 * (49 - 48) = 12, key 51 gives 36.
    for (int32_t k = 0; k < kOptionKeyCount; ++k)
        if (flags[static_cast<std::size_t>(k)] != 0)
            drawAnswerCounter(noteToggles[static_cast<std::size_t>(k)], counts[static_cast<std::size_t>(countedKey(k))]);
}

void drawAnswerFrame(int32_t colourKind, const Widget& key) {
    static constexpr std::array<Rgba, 3> kColours{Rgba{0.8f, 0.8f, 0.0f, 1.0f}, Rgba{1.0f, 0.0f, 0.0f, 1.0f},
                                                  Rgba{0.0f, 1.0f, 0.0f, 1.0f}};
    if (colourKind >= 0 && colourKind <= 2) gl::setColour(kColours[static_cast<std::size_t>(colourKind)]);
    // Only the lower left corner of the key is used; the frame has a fixed size of 40 by 84. A key
    // at (700, 300) is framed from 698 to 738 and from 298 to 382, whatever its own width and
    // height.
    const auto x = static_cast<float>(key.xLeft);
    const auto y = static_cast<float>(key.yBottom);
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x - 2, y - 2, kOutlineDepth);
    glVertex3f(x + 38, y - 2, kOutlineDepth);
    glVertex3f(x + 38, y + 82, kOutlineDepth);
    glVertex3f(x - 2, y + 82, kOutlineDepth);
    glEnd();
    // Line width is lasting OpenGL state; without this reset, lines drawn later would also be 3
    // wide.
    glLineWidth(1);
}

// More than a getter: each call also writes the shared exercisePoints entry, and drawScoreBox
// calls it whenever the box is drawn.
int32_t demoScoreTotal() {
    const DemoState& demo = insideOurMethodsDemoState;
    const auto& points = songOptions.trainingsMode != 0 ? demo.trainingNotePoints : demo.regularNotePoints;
    int32_t total = 0;
    // Runs over notes, not keys, so the second keys 52 to 54 add nothing of their own; 51 is also
    // the last index of the points arrays.
    for (int32_t note = 3; note <= 51; ++note) total += points[static_cast<std::size_t>(note)];
    // Assigned rather than added, so repeated drawing does not inflate the points.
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
    // The order matters: the general setup comes first, then the flute replaces the instrument of
    // voice 1, and the copy to soundingVoices comes last so that it carries the flute too.
    recognition::setUpOneNoteVoices(note);
    exerciseVoices[1].instrument = fluteInstrument;
    soundingVoices[1] = exerciseVoices[1];
}

void selectAllDemoNotes() {
    for (Widget& key : noteToggles) {
        key.state = WidgetState::idle;
        // The key's value runs opposite to its flag: 0 goes with a selected key, 1 with a
        // deselected one. Both must be changed together.
        key.value = 0;
    }
    // Entries 0 to 2 belong to no key and are left alone.
    std::fill(insideOurMethodsDemoState.noteSelected.begin() + 3, insideOurMethodsDemoState.noteSelected.end(), 1);
}

// The mirror of selectAllDemoNotes. With every flag at 0, drawNoteAnswerButtons also shows no
// counters.
void deselectAllDemoNotes() {
    for (Widget& key : noteToggles) {
        key.state = WidgetState::idle;
        key.value = 1;
    }
    std::fill(insideOurMethodsDemoState.noteSelected.begin() + 3, insideOurMethodsDemoState.noteSelected.end(), 0);
}

}  // namespace vm::inside_our_methods
