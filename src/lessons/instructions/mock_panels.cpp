/*
 * Draws lesson 2's imitations of the exercise screens from the lesson's shared demonstration
 * state, the learning box, the take's block results and the score counters. Small functions turn
 * slots, kinds and results into places, offsets and colours, and the drawing routines pass those
 * to the shared picture and line helpers. The end of a take goes through finishLessonTake, which
 * stores its counts; drawSingDemoScreen later rebuilds the finished screen from the stored values.
 * Several routines lean on the current GL colour or line width, so the order of drawing matters.
 */
#include "lessons/instructions/mock_panels.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include <AL/al.h>

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/singing/learning_box.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/lesson_graphics.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/sing_the_note_options.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/arrow_lines.h"
#include "song/render/grand_staff_sprites.h"
#include "song/render/song_screens.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::instructions {


namespace {

// Side of the square quad the box pictures and cards are drawn on. Card places are only 45 by 83
// apart, so the quads of neighbouring cards overlap.
constexpr int32_t kFace = 128;

// The page's texts and frames as the lesson shows them; its note keys are
// the lesson's answer keys, which its other pages move about.
constexpr SingOptionsDemoSettings kOptionsPage{.trainingModeRadioX = 30,
                                               .trainingModeLabel = "Trainings mode: ",
                                               .frames = SingOptionsDemoFrames::separateEdges,
                                               .keys = SingOptionsDemoKeys::lessonsOwn};

// Set-up and drawing both take the page from here, so they work on the same widgets, keys and
// selection. The tempo belongs to the singing demonstration and is shared with this page.
SingOptionsDemoPage optionsPage() {
    SingOptionsDemo& demo = demos.singOptionsDemo;
    return {demo, buttons.noteKeys, demo.chosenNotes, demo.noteSelected, demos.singDemo.demoTempo};
}

void card(GLuint texture, Point at, float depth, bool alphaTested) {
    drawPictureQuad(texture, static_cast<float>(at.x), static_cast<float>(at.y), kFace, kFace, depth,
                    alphaTested ? PictureBlend::both : PictureBlend::blended);
}

// Faces are stored from note 3 on: note 3 takes entry 0, note 54 entry 51. An empty card has no
// face, so callers filter it out first.
GLuint noteFace(int32_t note) { return noteButtonTextures[static_cast<std::size_t>(note - 3)]; }
GLuint boxPicture(int32_t index) { return learningBoxTextures[static_cast<std::size_t>(index)]; }

// Lines in a colour that is also left as the current colour, which a frame
// without a colour of its own takes.
Rgba colour(Rgba c) {
    gl::setColour(c);
    return c;
}
void segment(Rgba c, float x0, float y0, float x1, float y1, float depth) { gl::line(c, x0, y0, x1, y1, depth); }

// A frame in its kind's colour, or in the colour set last for another kind.
void frame(int32_t colourKind, float x0, float y0, float x1, float y1, float width) {
    Colour c;
    Rgba rgba{};
    if (frameColour(colourKind, c)) {
        rgba = {c.r, c.g, c.b, c.a};
    } else {
        // An unknown kind has no colour of its own, so GL is asked for the current one. Whatever
        // was drawn just before therefore decides how this frame looks.
        GLfloat current[4] = {0, 0, 0, 1};
        glGetFloatv(GL_CURRENT_COLOR, current);
        rgba = {current[0], current[1], current[2], current[3]};
    }
    gl::outline(rgba, x0, x1, y0, y1, -6.0f, width);
}

void text(std::string_view line, int32_t x, int32_t y) {
    drawTextAt(session.lessonTextFont, line, static_cast<float>(x), static_cast<float>(y));
}

void quad(const BandQuad& q, float depth) {
    gl::quad({q.colour.r, q.colour.g, q.colour.b, q.colour.a}, static_cast<float>(q.x0), static_cast<float>(q.x1),
             static_cast<float>(q.y0), static_cast<float>(q.y1), depth);
}

// Every card of the box and its lines.
void drawBoxCardsAndLines();

constexpr Colour kBandRed{1.0f, 0.4f, 0.4f, 1.0f};
constexpr Colour kBandGreen{0.4f, 1.0f, 0.6f, 1.0f};
constexpr Colour kCyan{0.4f, 1.0f, 1.0f, 0.5f};
constexpr Colour kYellow{1.0f, 1.0f, 0.4f, 0.5f};

// The codes agree with arrowStartOffset: 0 (brown) and 1 (magenta) start the path below the line,
// 2 (green) on it, 3 (dark yellow) above it. Other codes come out nearly black.
Colour blockColour(int32_t result) {
    switch (result) {
        case 0: return {0.6f, 0.41f, 0.25f, 0.9f};
        case 1: return {1.0f, 0.0f, 1.0f, 0.9f};
        case 2: return {0.0f, 0.55f, 0.0f, 0.9f};
        case 3: return {0.8f, 0.8f, 0.0f, 0.9f};
        default: return {0.0f, 0.0f, 0.0f, 0.9f};
    }
}

}  // namespace

void createSingOptionsDemoButtons() {
    createSingOptionsDemoPage(optionsPage(), kOptionsPage);
    demos.singOptionsDemo.created = true;
}

// ---- Places and colours ----

Point chosenCardSlot(int32_t slot) {
    // Taken from the real options screen, so the copy's cards follow that layout.
    const sing_the_note_options::CardPlace place = sing_the_note_options::chosenCardPlace(slot);
    return {place.x, place.y};
}

// Three cards to a row, filled left to right and then downwards, with slots counted from 1.
// Compartment 2, slot 5 gives x = 393 + 300 + 45 = 738 and y = 538 - 83 = 455.
Point learningBoxCardPosition(int32_t compartment, int32_t slot) {
    return {393 + 150 * compartment + 45 * ((slot - 1) % 3), 538 - 83 * ((slot - 1) / 3)};
}

Colour noteButtonTint(WidgetState state) {
    const KeyTint t = switchedOffTint(state);
    return {t.r, t.g, t.b, t.a};
}

bool frameColour(int32_t kind, Colour& colour) {
    switch (kind) {
        case 0: colour = {0.8f, 0.8f, 0.0f, 1.0f}; return true;
        case 1: colour = {1.0f, 0.0f, 0.0f, 1.0f}; return true;
        case 2: colour = {0.0f, 1.0f, 0.0f, 1.0f}; return true;
        default: return false;
    }
}

PitchBands pitchBandDiagram(int32_t kind) {
    PitchBands bands;
    // Appends without a bounds check; kind 6 fills all six places of the array, so a further band
    // needs a larger one.
    auto add = [&bands](int32_t x0, int32_t y0, int32_t x1, int32_t y1, Colour c) {
        bands.quads[static_cast<std::size_t>(bands.count++)] = {x0, y0, x1, y1, c};
    };
    // The bar of kinds 1..5: red with the green band of the tolerance.
    constexpr std::array<std::array<int32_t, 2>, 5> kGreen{{{445, 475}, {452, 468}, {455, 465}, {458, 462}, {593, 607}}};
    // Each pair is the lower and upper edge of the green band, and the red parts fill the bar from
    // 290 to 640 around it. Kind 1 gives red 290 to 445, green 445 to 475 and red 475 to 640.
    if (kind >= 1 && kind <= 5) {
        const auto [low, high] = kGreen[static_cast<std::size_t>(kind - 1)];
        add(150, 290, 360, low, kBandRed);
        add(150, low, 360, high, kBandGreen);
        add(150, high, 360, 640, kBandRed);
    } else if (kind == 6) {
        // Seven edges make six bands, alternating from cyan at the bottom to yellow at the top,
        // where the last is just 5 high (635 to 640).
        constexpr std::array<int32_t, 7> kEdges{290, 355, 425, 495, 565, 635, 640};
        for (std::size_t i = 0; i + 1 < kEdges.size(); ++i) add(230, kEdges[i], 455, kEdges[i + 1], i % 2 == 0 ? kCyan : kYellow);
    }
    return bands;
}

// ---- The bull's-eye arrow ----

int32_t stepArrowDeviation(int32_t& arrowDeviation, int32_t blockResult, int32_t direction) {
    // The stored deviation may run past the limit. After 40 misses upwards from 0 it holds 40 and
    // 36 is returned; one step down leaves 39, still returned as 36, so the picture rests at the
    // limit until the surplus is used up.
    if (blockResult != blockHit && direction != 0) {
        if (direction == 1) --arrowDeviation;
        if (direction == 3) ++arrowDeviation;
    }
    return std::clamp(arrowDeviation, -kArrowLimit, kArrowLimit);
}

int32_t arrowStartOffset(int32_t firstResult) {
    if (firstResult == 0 || firstResult == 1) return -1;
    if (firstResult == 3) return 1;
    return 0;
}

// Unlike stepArrowDeviation, the clamped result is what the caller feeds back in. At 36, a further
// miss upwards stays at 36 and one miss downwards gives 35 at once.
int32_t arrowTraceOffset(int32_t offset, int32_t blockResult, int32_t direction) {
    if (blockResult != blockHit && direction != 0) {
        if (direction == 1) --offset;
        if (direction == 3) ++offset;
    }
    return std::clamp(offset, -kArrowLimit, kArrowLimit);
}

// The product is formed in integers and divided as a float, so fractions of a pixel survive. At
// tempo 60 a block is 9 wide, which puts block 10 at 387; at tempo 90 it is 13.5 wide.
float arrowTraceX(int32_t tempo, int32_t block) { return 297.0f + static_cast<float>(tempo * 9 * block) / 60.0f; }

int32_t bullsEyeOverlayKind(int32_t firstResult) {
    switch (firstResult) {
        case notJudged:
        case tooLow: return 2;
        case blockHit: return 1;
        case tooHigh: return 3;
        default: return 0;
    }
}

int32_t sungCardFrameColour(int32_t pitchHits, int32_t acceptMinimum) { return pitchHits > acceptMinimum ? 2 : 1; }

// ---- Drawing ----

void drawNoteButton(const Widget& key) {
    // The key is recognised by its address, not its contents: its position in the lesson's array
    // selects the face. A copy of a key, or a widget from elsewhere, draws nothing.
    const auto index = std::find_if(buttons.noteKeys.begin(), buttons.noteKeys.end(), [&key](const Widget& w) { return &w == &key; });
    if (index == buttons.noteKeys.end()) return;
    vm::drawNoteButton(key, singOptionsDemoKeyFace(static_cast<int32_t>(index - buttons.noteKeys.begin()), false));
}

void drawLearningBoxCard(int32_t note, int32_t compartment, int32_t slot) {
    if (note == kEmptyCard) return;
    card(noteFace(note), learningBoxCardPosition(compartment, slot), -12.0f, true);
}

// The offset counts from the card's own slot, so 0, 0 lays it exactly on its place. Its depth
// differs from that of the resting cards, which it can cross on its way.
void drawMovingLearningBoxCard(int32_t note, int32_t compartment, int32_t slot, int32_t dx, int32_t dy) {
    if (note == kEmptyCard) return;
    const Point p = learningBoxCardPosition(compartment, slot);
    card(noteFace(note), {p.x + dx, p.y + dy}, -11.0f, true);
}

void drawLearningBoxCardFrame(int32_t colourKind, int32_t compartment, int32_t slot, int32_t dx, int32_t dy) {
    const Point p = learningBoxCardPosition(compartment, slot);
    const auto x = static_cast<float>(p.x + dx), y = static_cast<float>(p.y + dy);
    // The frame takes the line width in force, so a caller that has widened the lines must set
    // them back first, as drawArrowTrace does.
    GLfloat width = 1;
    glGetFloatv(GL_LINE_WIDTH, &width);
    frame(colourKind, x - 1, y - 1, x + 37, y + 81, width);
}

void drawAnswerFrame(int32_t colourKind, const Widget& key) {
    const auto x = static_cast<float>(key.xLeft), y = static_cast<float>(key.yBottom);
    frame(colourKind, x - 2, y - 2, x + 38, y + 82, 3.0f);
}

void drawLearningBoxSprite(int32_t kind, int32_t x, int32_t y) {
    drawPictureQuad(boxPicture(kind - 1), static_cast<float>(x), static_cast<float>(y), kFace, kFace, -12.0f,
                    PictureBlend::blended);
}

// The box pictures share one table: sprites 1 to 6 use entries 0 to 5, overlays 1 to 3 use entries
// 6 to 8, and the ruled picture uses entry 9.
void drawLearningBoxOverlay(int32_t kind, int32_t x, int32_t y) {
    drawPictureQuad(boxPicture(5 + kind), static_cast<float>(x), static_cast<float>(y), kFace, kFace, -11.0f,
                    PictureBlend::blended);
}

void drawLearningBoxRuledPicture(int32_t kind, int32_t x, int32_t y) {
    // Height 676 is the zero line of the arrow's path. White stays the current colour afterwards,
    // even for kinds that draw no picture.
    segment(colour({1.0f, 1.0f, 1.0f, 1.0f}), 300, 676, 1033, 676, -12.0f);
    if (kind != 1) return;
    drawPictureQuad(boxPicture(9), static_cast<float>(x), static_cast<float>(y), kFace, kFace, -12.0f,
                    PictureBlend::blended);
}

void drawSingOptionsDemo() { drawSingOptionsDemoPage(optionsPage(), kOptionsPage); }

void drawDemoLearningBox() {
    drawBoxCardsAndLines();
    // Marks the first card of the first compartment in yellow: its slot is at 393, 538, so the
    // frame spans 392 to 430 across and 537 to 619 up.
    drawLearningBoxCardFrame(0, 0, 1, 0, 0);
    drawLearningBoxRuledPicture(1, 1035, 621);
}

void drawPitchBandDiagram(int32_t kind) {
    if (kind == 7) {
        // The switch outlasts this frame: nothing here turns the trace on again for other kinds.
        songOptions.showAmplitudeProgression = false;
        return;
    }
    const PitchBands bands = pitchBandDiagram(kind);
    for (int32_t i = 0; i < bands.count; ++i) quad(bands.quads[static_cast<std::size_t>(i)], -12.0f);
}

void drawOctaveCentsScale() {
    constexpr double kX = 340;
    constexpr int32_t kWhole = 64;
    drawLedgerLines(2, kX, 580);
    drawNoteSprite(kWhole, 0, 0, kX, 620, 100);
    drawLedgerLines(2, kX, 320);
    drawNoteSprite(kWhole, 0, 0, kX, 340, 100);
    drawNoteSprite(kWhole, 0, 0, kX, 410, 100);
    drawLedgerLines(2, kX, 460);
    drawNoteSprite(kWhole, 0, 0, kX, 480, 100);
    drawNoteSprite(kWhole, 0, 0, kX, 550, 100);
    struct Octave {
        int32_t middle, upper, lower, textY, centsY;
    };
    // Neighbouring notes stand 70 apart, one octave. Each arrow pair starts at the middle and
    // reaches 35 up and down, so one octave's lower end is the next one's upper end (530, 460,
    // 390).
    constexpr Octave kOctaves[] = {{565, 600, 530, 568, 551}, {495, 530, 460, 501, 485}, {425, 460, 390, 428, 411},
                                   {355, 390, 320, 361, 345}};
    for (const Octave& o : kOctaves) {
        drawSmallArrow(1, 400, o.middle, 400, o.upper, 2);
        drawSmallArrow(1, 400, o.middle, 400, o.lower, 2);
        // Needed on each pass, because the line drawn at the end of the previous octave leaves its
        // violet as the current colour.
        glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
        text("1200", 408, o.textY);
        text("cents", 408, o.centsY);
        const Rgba line = colour({1.0f, 0.0f, 1.0f, 0.4f});
        // Only the topmost octave draws its upper edge; the others find it already drawn as the
        // lower edge of the octave above.
        if (o.middle == 565) segment(line, 385, 600, 415, 600, -11.0f);
        segment(line, 385, static_cast<float>(o.lower), 415, static_cast<float>(o.lower), -11.0f);
    }
}

void finishLessonTake() {
    // Both counts are saved before the sources and the capture are stopped, so they describe the
    // take as it ended.
    demos.singDemo.takeBlockCount = songClock.takeBlockIndex;
    demos.singDemo.takeSampleCount = demos.singDemo.take.recordPosition;
    // Paused rather than stopped: an OpenAL source keeps its playing position through a pause,
    // while a stop would lose it.
    alSourcePause(soundSources[kAccompanimentSource]);
    stopSounding(kMelodySource, songPlayers.melodySourceSample);
    stopSounding(kChordSource, songPlayers.chordSourceSample);
    stopSounding(kClickSource, songPlayers.clickSourceSample);
    drainAlErrors();
    stopCapture();
    // Compares the hits now with those when the note began. From 20 at its start, 25 does not
    // count the note and 26 does.
    if (songClock.hitsAtNoteStart + 5 < exercisePoints[pitchHitPoints]) ++exercisePoints[noteOkPoints];
}

namespace {

void drawBoxCardsAndLines() {
    const singing::LearningBox& box = singing::learningBox;
    // Grid slots are counted from 1, as learningBoxCardPosition expects; entry 0 of each
    // compartment is passed over.
    for (int32_t c = 0; c < singing::kCompartments; ++c)
        for (int32_t s = 1; s <= singing::kSlotsPerCompartment; ++s)
            drawLearningBoxCard(box.grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)], c, s);
    const Rgba line = colour({0.5f, 0.5f, 0.5f, 0.4f});
    segment(line, 388, 125, 1123, 125, -11.0f);
    // Six uprights bound the five compartments. The first one's last column starts at 483, so its
    // cards end before the line at 530.
    for (int32_t x : {388, 530, 680, 830, 980, 1123})
        segment(line, static_cast<float>(x), 125, static_cast<float>(x), 625, -11.0f);
}

}  // namespace

int32_t frozenNotesMoved() { return demos.singDemo.notesMoved; }

void drawSingDemoScreen() {
    SingDemo& demo = demos.singDemo;
    // The overlay shows the score entry itself, so the take's own count is lent to it for the
    // drawing and the entry's value put back afterwards. Later pages thus keep their own score.
    int32_t& notesMoved = exercisePoints[singing_lesson::kLearningBoxPointsEntry];
    const int32_t entry = notesMoved;
    notesMoved = frozenNotesMoved();
    songOptions.showTeacher = false;
    drawSingingSongOverlay(demo.frozenSongTime, songPlayhead.melodyCursor);
    songOptions.showTeacher = true;
    notesMoved = entry;
    drawLearningBoxSprite(1, 165, 631);
    drawLearningBoxRuledPicture(1, 1035, 621);
    // The picture moves around y 640, between 604 and 676. The deviation is clamped again here
    // because the stored value is not held to the limit.
    const int32_t overlay = bullsEyeOverlayKind(takeBlocks.blockPitchResult[0]);
    if (overlay != 0)
        drawLearningBoxOverlay(overlay, 968, 640 + std::clamp(demo.arrowDeviation, -kArrowLimit, kArrowLimit));
    drawArrowTrace(songClock.takeBlockIndex, tempo, demo.arrowDirection);
    drawBoxCardsAndLines();
    // Frame and moving card get the same slot and offset, so they travel together. Both follow the
    // resting cards, and drawArrowTrace has already set the line width back to 1 for the frame.
    drawLearningBoxCardFrame(sungCardFrameColour(exercisePoints[pitchHitPoints], songOptions.AcceptMinimum),
                             demo.demoCardBin, demo.demoCardSlot, demo.movingCardDx, demo.movingCardDy);
    drawMovingLearningBoxCard(demo.movingCardNote, demo.demoCardBin, demo.demoCardSlot, demo.movingCardDx,
                              demo.movingCardDy);
}

void drawArrowTrace(int32_t takeBlockIndex, int32_t tempo, int32_t direction) {
    const auto& results = takeBlocks.blockPitchResult;
    int32_t offset = arrowStartOffset(results[0]);
    Colour c = blockColour(results[0]);
    glColor4f(c.r, c.g, c.b, c.a);
    glPointSize(3.0f);
    glBegin(GL_POINTS);
    glVertex3f(297.0f, static_cast<float>(676 + offset), -6.0f);
    glEnd();
    glPointSize(1.0f);
    glLineWidth(3.0f);
    // Block 0 is the start point, so an index of 0 or 1 draws no segments. The second bound keeps
    // the loop inside the results table when the index has run past its capacity.
    const int32_t last = std::min(takeBlockIndex - 1, kTakeBlockCapacity - 1);
    for (int32_t i = 1; i <= last; ++i) {
        const int32_t result = results[static_cast<std::size_t>(i)];
        const int32_t next = arrowTraceOffset(offset, result, direction);
        c = blockColour(result);
        // Each segment joins the previous block's point to this one in this block's colour. After
        // a first hit, a miss with direction 1 slopes from 676 to 675, and a following hit runs
        // level at 675.
        segment(colour({c.r, c.g, c.b, c.a}), arrowTraceX(tempo, i - 1), static_cast<float>(676 + offset),
                arrowTraceX(tempo, i), static_cast<float>(676 + next), -6.0f);
        offset = next;
    }
    glLineWidth(1.0f);
}

}  // namespace vm::instructions
