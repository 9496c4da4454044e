/*
 * Sets up and draws a simulated interval-recognition exercise. prepareIntervalExercise resets the
 * demo's state and defines the controls and answer keys at their home places;
 * placeIntervalAnswerButtons can then move them for a page, so it has to come second.
 * drawIntervalRecognitionDemo chooses staff, half-step block, answer panel or song staff by kind.
 * Its parts talk through the shared exercise voices: the notes are placed and drawn first, and the
 * half-step bracket then reads the steps and notes they hold. A key's chosen state lives both in
 * intervalDemo and in its widget's value.
 */
#include "lessons/inside_our_methods/illustrations/interval_demo.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/singing/learning_box.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/shell/scene_words.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/song_staff.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::inside_our_methods {

IntervalDemoState intervalDemo;
std::array<Widget, kOptionKeyCount> insideOurMethodsIntervalToggles{};

namespace {

constexpr float kFrameDepth = -6.0f;
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kPanelBlue{0.0f, 0.0f, 0.8f, 0.4f};
constexpr Rgba kHalfStepBlue{0.0f, 0.0f, 1.0f, 0.4f};
constexpr int32_t kBlackBracket = 0, kGreenBracket = 1;
constexpr int32_t kLayoutDrop = 30;
constexpr int32_t kGridShift = 500;

// A view onto the demo's own flags, not a copy, so what is written through it changes
// intervalDemo.
std::span<uint8_t, kOptionKeyCount> flags() { return intervalDemo.intervalNoteSelected; }

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

// GL_LINE_LOOP joins the last corner to the first, so four vertices are enough.
void closedOutline(const Rgba& c, float x1, float x2, float y1, float y2) {
    gl::setColour(c);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x1, y2, kFrameDepth);
    glVertex3f(x2, y2, kFrameDepth);
    glVertex3f(x2, y1, kFrameDepth);
    glVertex3f(x1, y1, kFrameDepth);
    glEnd();
}

// Under the default rounding mode a half goes to the even neighbour: 12.5 becomes 12, not 13.
int32_t rounded(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The controls where prepareIntervalExercise defines them.
struct ControlHome {
    Widget* widget;
    DemoPlace home;
};
// The order matters: prepareIntervalExercise fetches homes by index, with the four octave buttons
// from 10 and the four C major buttons from 14. A new entry belongs at the end, or those indexes
// must change too.
std::array<ControlHome, 18> controlHomes() {
    IntervalDemoControls& c = intervalDemoControls;
    return {{{&c.goButton, {730, 793, 140, 158}},
             {&c.voiceList, {155, 275, 702, 720}},
             {&c.trainingModeRadio, {35, 60, 660, 678}},
             {&c.timeLimitField, {312, 352, 229, 247}},
             {&c.tempoField, {112, 152, 229, 247}},
             {&c.radioItem, {592, 617, 229, 247}},
             {&c.rehearRadio, {570, 595, 702, 720}},
             {&c.harmonic, {212, 312, 205, 223}},
             {&c.ascending, {322, 422, 205, 223}},
             {&c.descending, {432, 542, 205, 223}},
             {&c.excludeOctave[0], {640, 760, 300, 318}},
             {&c.excludeOctave[1], {640, 760, 390, 408}},
             {&c.excludeOctave[2], {640, 760, 480, 498}},
             {&c.excludeOctave[3], {640, 760, 570, 588}},
             {&c.onlyCMajor[0], {775, 895, 300, 318}},
             {&c.onlyCMajor[1], {775, 895, 390, 408}},
             {&c.onlyCMajor[2], {776, 896, 480, 498}},
             {&c.onlyCMajor[3], {775, 895, 570, 588}}}};
}

// Works from the home place and not from the widget's present box, so repeated calls do not add
// up.
void setBox(Widget& w, const DemoPlace& p, int32_t dx, int32_t dy) {
    w.xLeft = p.xLeft + dx;
    w.xRight = p.xRight + dx;
    w.yBottom = p.yBottom + dy;
    w.yTop = p.yTop + dy;
}

ExerciseVoice& voice(int32_t v) { return exerciseVoices[static_cast<std::size_t>(v)]; }

// Silent demos light no note, harmonic ones light all voices together, and melodic ones follow the
// sequencer's state so that the sounding note is lit.
void highlightNotes() {
    if (!intervalDemo.intervalDemoSounding) clearVoiceHighlights();
    else if (!intervalDemo.ascendingInterval && !intervalDemo.descendingInterval) {
        clearVoiceHighlights();
        highlightAllVoices();
    } else {
        highlightSequencedVoice(voiceSequencer.sequencerState);
    }
}

void drawDemoNotes(int32_t kind, int32_t value) {
    // With the notes hidden, a marker takes their place and the voices' x and step stay as they
    // were.
    if (!intervalDemo.showNotesOnStaff) {
        clearVoiceHighlights();
        if (intervalDemo.intervalDemoHighlightFirst) highlightVoice(1);
        drawHiddenChordMarker(252);
        return;
    }
    highlightNotes();
    // All voices go to 252 first, then voices 1 and 2 get their own x, so the rest stay at the
    // middle of the frame's notes.
    for (int32_t v = 1; v <= kVoiceCount; ++v) voice(v).x = 252;
    const bool melodic = intervalDemo.ascendingInterval || intervalDemo.descendingInterval;
    const DemoNotePlaces places = demoNotePlaces(kind, value, melodic, voice(1).y, voice(2).y);
    voice(1).x = places.x1;
    voice(2).x = places.x2;
    // The drop is taken from the voices themselves, so calling this twice for kind 4 without a new
    // set-up would lower the notes twice. It stays in force after the draw, and drawHalfStepBlock
    // uses the lowered steps to keep its bracket level with the notes.
    voice(1).step -= places.stepDrop;
    voice(2).step -= places.stepDrop;
    drawVoiceNotes(false, 0, 0, 0, 0);
    // Only x is put back, to 332; the steps keep their drop.
    for (int32_t v = 1; v <= kVoiceCount; ++v) voice(v).x = 332;
}

void drawStaff(int32_t right) {
    drawGrandStaffSegment(1, right, 0);
    drawClefSprites();
    drawKeySignature();
}

// Must follow the set-up and placing of voices 1 and 2, since the bracket's height comes from
// their steps and its count from their notes.
void drawHalfStepBlock() {
    closedOutline(kHalfStepBlue, 450, 505, 312, 620);
    text(kHalfStepBlue, "half", 448, 650);
    text(kHalfStepBlue, "steps", 448, 634);
    drawHalfStepBracket(kBlackBracket, kGreenBracket, kGreenBracket, 458, voice(1).step, voice(2).step - voice(1).step,
                        voice(1).note, voice(2).note);
}

void drawPanelBlock() {
    drawScoreBox();
    closedOutline(kPanelBlue, 525, 1121, 260, 630);
    text(kPanelBlue, "Click the Interval", 535, 654);
    text(kPanelBlue, "you heard", 535, 636);
    // The teacher stands over the scale on every page that shows the panel.
    gl::setColour(kPanelBlue);
    queueSceneWords(session.lessonTextFont, kHalfStepScale, 299, 240, kPanelBlue);
}

}  // namespace

SongStaffPlan revealedSongPlan() {
    // A song code below 3 names no interval: the staff stands empty.
    if (intervalDemo.demoQuestionNote < 3) return {};
    return planSongStaff(shownSongReveal(), false, kQuizSongStaff);
}

// Clamping gives a number outside the keys the first or last key's face instead of reading past
// the textures.
GLuint intervalKeyFace(int32_t k, bool lit) {
    const auto i = static_cast<std::size_t>(std::clamp(k, 0, kOptionKeyCount - 1));
    return lit ? intervalButtonLitTextures[i] : intervalButtonTextures[i];
}

// Each widget is defined with the one before it as its previous, from the Go button through the
// controls to the keys. To insert a control, relink the one that follows it.
void prepareIntervalExercise(bool trainingsMode, bool withButton26) {
    DemoState& demo = insideOurMethodsDemoState;
    demo.learningBoxSlots.fill(kEmptyDemoCard);
    singing::learningBox.counts.fill(0);
    // The first three entries keep their values.
    std::fill(demo.noteSelected.begin() + 3, demo.noteSelected.end(), 0);
    songOptions.randomPickFromAllBins = 12;
    demo.demoTempo = 60;
    songOptions.showAmplitudeProgression = false;
    songOptions.showPitchWithAmplitude = false;
    singing::learningBox.singLessonIndex = 24;
    songOptions.assistanceVoice = 1;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;
    // The loader is called with rising steps until it returns true, so all the work is in the
    // condition and the call does not return before that. It runs ahead of defineKeys, which is
    // given the faces.
    for (int32_t step = 0; !loadIntervalButtonImages(step); ++step) {
    }
    // Just these three flags are written here; the other keys keep whatever choice they had.
    intervalDemo.intervalNoteSelected[0] = 1;
    intervalDemo.intervalNoteSelected[49] = 1;
    intervalDemo.intervalNoteSelected[26] = withButton26 ? 1 : 0;

    IntervalDemoControls& c = intervalDemoControls;
    const auto define = [](int32_t style, Widget& w, WidgetKind kind, const DemoPlace& p, int32_t value,
                           std::string_view caption, Widget* previous) {
        defineWidget(style, w, kind, p.xLeft, p.xRight, p.yBottom, p.yTop, WidgetState::idle, value, caption,
                     previous);
    };
    const std::array<ControlHome, 18> homes = controlHomes();
    const auto home = [&homes](std::size_t i) { return homes[i].home; };
    const auto voiceName = voiceNames[static_cast<std::size_t>(std::clamp<int32_t>(songOptions.assistanceVoice, 0, 4))];
    define(0, c.goButton, WidgetKind::button, home(0), 1, "Go", nullptr);
    define(0, c.voiceList, WidgetKind::dropDown, home(1), 1, voiceName, &c.goButton);
    // For these radio items and toggles a value of 0 stands for the on state, so each condition is
    // written as 0 when true.
    define(0, c.trainingModeRadio, WidgetKind::radioItem, home(2), trainingsMode ? 0 : 1, "", &c.voiceList);
    define(3, c.timeLimitField, WidgetKind::textField, home(3), 1,
           std::to_string(rounded(quiz.songQuizTimeLimitMs)), &c.trainingModeRadio);
    define(4, c.tempoField, WidgetKind::textField, home(4), 1, std::to_string(demo.demoTempo), &c.timeLimitField);
    define(0, c.radioItem, WidgetKind::radioItem, home(5), 1, "", &c.tempoField);
    define(0, c.rehearRadio, WidgetKind::radioItem, home(6), intervalDemo.rehearButtons ? 0 : 1, "", &c.radioItem);
    define(0, c.harmonic, WidgetKind::toggle, home(7), intervalDemo.harmonicInterval ? 0 : 1, "Harmonic",
           &c.rehearRadio);
    define(0, c.ascending, WidgetKind::toggle, home(8), intervalDemo.ascendingInterval ? 0 : 1, "Ascending",
           &c.harmonic);
    define(0, c.descending, WidgetKind::toggle, home(9), intervalDemo.descendingInterval ? 0 : 1, "Descending",
           &c.ascending);
    // Carries the chain through both groups of buttons; the last one is handed to defineKeys as
    // the keys' predecessor.
    Widget* previous = &c.descending;
    for (std::size_t i = 0; i < 4; ++i) {
        define(0, c.excludeOctave[i], WidgetKind::button, home(10 + i), 1, "Excl. Octave", previous);
        previous = &c.excludeOctave[i];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        define(0, c.onlyCMajor[i], WidgetKind::button, home(14 + i), 1, "Only C Major", previous);
        previous = &c.onlyCMajor[i];
    }
    defineKeys(insideOurMethodsIntervalToggles, flags(), intervalKeyFace, previous);
    setIntervalToggleFaces(false);
    session.lessonTextFont = 2;
    readMelodyNames();
}

// Layout 1 lowers keys and controls by 30. Layout 2 moves the keys 500 to the right at their own
// height and lowers the controls, except Go: its bottom edge is 110 in layout 1 and 140 in layout
// 2. Other layouts leave every box alone.
void placeIntervalAnswerButtons(int32_t layout) {
    if (layout != 1 && layout != 2) return;
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        const KeyPlace p = keyPlace(k);
        setBox(insideOurMethodsIntervalToggles[static_cast<std::size_t>(k)], {p.xLeft, p.xRight, p.yBottom, p.yTop},
               layout == 2 ? kGridShift : 0, layout == 1 ? -kLayoutDrop : 0);
    }
    for (const ControlHome& c : controlHomes()) {
        const bool stays = layout == 2 && c.widget == &intervalDemoControls.goButton;
        setBox(*c.widget, c.home, 0, stays ? 0 : -kLayoutDrop);
    }
}

void setIntervalToggleFaces(bool plainFaces) { setKeyFaces(insideOurMethodsIntervalToggles, intervalKeyFace, plainFaces); }

// The key's number comes from its address within the array, so pass the array's own element and
// not a copy. An index outside the keys falls back to face 0.
void drawIntervalToggleButton(const Widget& button) {
    const auto index = &button - insideOurMethodsIntervalToggles.data();
    const bool ours = index >= 0 && index < kOptionKeyCount;
    drawNoteButton(button, intervalKeyFace(ours ? static_cast<int32_t>(index) : 0, false));
}

void drawIntervalAnswerGrid() {
    drawKeys(insideOurMethodsIntervalToggles, flags(), intervalKeyFace);
    // The counters come after the keys so that they are drawn over them. Keys 0 and 49 are the two
    // that prepareIntervalExercise always selects.
    drawAnswerCounter(insideOurMethodsIntervalToggles[0], 0);
    drawAnswerCounter(insideOurMethodsIntervalToggles[49], 0);
}

// Leaves black as the current colour for what is drawn next.
void drawIntervalNotesFrame() {
    closedOutline({0.8f, 0.0f, 0.0f, 0.4f}, 135, 390, 312, 620);
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
}

DemoNotePlaces demoNotePlaces(int32_t kind, int32_t value, bool melodic, int32_t y1, int32_t y2) {
    // The notes sink in jumps of 5 steps: value 20 gives 3 jumps, a drop of 15, and value 40 the
    // full 30.
    if (kind == 4 && melodic) return {227, 292, 5 * rounded(value * 6 / 40.0)};
    // The notes slide together as value grows: 227 and 292 at 0, 239 and 272 at 20, and both at
    // 252 at 40, where they stand stacked.
    DemoNotePlaces p{227 + rounded(value * 25 / 40.0), 292 - value, 0};
    // Notes less than 20 apart in height would cover each other when stacked, so kind 9 spreads
    // them: at value 40 they stand at 242 and 262.
    if (kind == 9 && std::abs(y1 - y2) < 20) {
        p.x1 -= 10;
        p.x2 += 10;
    }
    return p;
}

std::string_view demoModeLabel(int32_t kind, int32_t value) {
    // Value 40 is where demoNotePlaces brings both notes to the same x, so the label changes as
    // they become one chord.
    if (kind == 5 && value == 40) return "Harmonic";
    if (kind == 4 || kind == 5) return "Ascending";
    return {};
}

// A number outside the table gives an empty name, so the caller needs no check of its own.
std::string_view demoIntervalName(int32_t halfSteps) {
    if (halfSteps < 0 || halfSteps >= kSongButtons) return {};
    return kSongIntervalNames[static_cast<std::size_t>(halfSteps)];
}

// Writes flag and widget together because they use opposite signs: chosen is 1 in the flag and 0
// in the value. Setting one alone would let them disagree.
void setIntervalToggleChosen(std::size_t k, bool chosen) {
    if (k >= insideOurMethodsIntervalToggles.size()) return;
    intervalDemo.intervalNoteSelected[k] = chosen ? 1 : 0;
    insideOurMethodsIntervalToggles[k].value = chosen ? 0 : 1;
}

// Kinds 1 and 2 show staff and panel, 4 and 5 the staff with the half-step block, 8 the panel with
// the song staff, and 9 the panel with the notes of the question.
void drawIntervalRecognitionDemo(int32_t kind, int32_t value) {
    const bool staff = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    const bool panel = kind == 1 || kind == 2 || kind == 8 || kind == 9;
    if (!staff && !panel) return;
    if (staff) {
        drawIntervalNotesFrame();
        const std::string_view label = demoModeLabel(kind, value);
        if (!label.empty()) {
            text(kRed, label, 205, 650);
            text(kRed, "Major Third", 205, 630);
        }
        drawStaff(420);
        // Sets the voices up afresh on each draw, which clears the way for the step drop of kind
        // 4. That kind starts from note 32 instead of 27; 4 half steps are the major third of the
        // label.
        setUpIntervalVoices(kind == 4 ? 32 : 27, 4, intervalDemo.descendingInterval);
        drawDemoNotes(kind, value);
    }
    if (kind == 4 || kind == 5) drawHalfStepBlock();
    if (panel) drawPanelBlock();
    // Uses the voices as they stand, without a set-up here, so the caller must have put the
    // question's interval into them. demoNotePlaces gives no step drop for this kind, so redrawing
    // does not move the notes.
    if (kind == 9) {
        drawIntervalNotesFrame();
        drawStaff(420);
        drawDemoNotes(kind, value);
        drawHalfStepBlock();
        // The absolute distance names a descending interval like its ascending twin: notes 34 and
        // 27 give 7 either way round.
        text(kRed, demoIntervalName(std::abs(voice(1).note - voice(2).note)), 205, 630);
    }
    if (kind == 8) drawSongStaff(revealedSongPlan(), intervalDemo.demoQuestionNote);
}

}  // namespace vm::inside_our_methods
