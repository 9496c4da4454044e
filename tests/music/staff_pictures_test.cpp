// The grand staff as the exercise and lesson screens show it, drawn with the
// real note pictures: image set 7 of the generated data folder, loaded by the
// loading screen's own steps, and placed by the program's own voice, sprite,
// panel and arrow routines. Pixel probes check what a reader of the notation
// checks: every head sits on its line or space, every accidental stands just
// left of its head at the head's height, and the ledger lines are the staff
// lines continued out to the head. The scene test leaves a picture of the
// staff and the music-information panels in the artifact folder.
//
// The suite needs the generated folder: names starting with "DataKit" make
// CTest run it after the fixture that builds the folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/stop.h"
#include "media/media_tables.h"
#include "song/render/arrow_lines.h"
#include "song/render/music_info_panel_drawing.h"
#include "song/render/staff_voices.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"
#include "song/render/grand_staff_sprites.h"
#include "music/key_spelling.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "support/sprite_probe.h"
#include "theory_fixtures.h"
#include "window_picture.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_pictures_test {

namespace {

using testing_support::blobOf;
using testing_support::Blob;
using testing_support::Colour;
using testing_support::Pixel;
using testing_support::readPixels;

constexpr Colour black{0, 0, 0};
constexpr Colour pitchDotPink{255, 128, 255};
constexpr int staffLineHeights[] = {360, 380, 400, 420, 440, 480, 500, 520, 540, 560};

bool closeTo(const Pixel& p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

// A pixel within one of (x, y) has the colour.
bool colourNear(int x, int y, Colour c, int tolerance) {
    for (const Pixel& p : readPixels(x - 1, y - 1, 3, 3))
        if (closeTo(p, c, tolerance)) return true;
    return false;
}

// The colour a picture of image set 7 is painted in.
Colour inkOf(int32_t picture) {
    return testing_support::inkOf(vm::imageSet7Textures[static_cast<std::size_t>(picture)]);
}

// A picture of image set 7 the way the song screens draw their staff
// furniture: white at alpha 0.4, alpha test above 0.1, no blending.
void drawFurnitureSprite(int32_t picture, double x, double y, double width, double height) {
    glPushMatrix();
    glTranslated(x, y, 0);
    glColor4f(1, 1, 1, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, vm::imageSet7Textures[static_cast<std::size_t>(picture)]);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3d(0, 0, -11);
    glTexCoord2f(1, 1);
    glVertex3d(width, 0, -11);
    glTexCoord2f(1, 0);
    glVertex3d(width, height, -11);
    glTexCoord2f(0, 0);
    glVertex3d(0, height, -11);
    glEnd();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void drawStaffLines() {
    glColor4f(0, 0, 0, 0.4f);
    glBegin(GL_LINES);
    for (int y : staffLineHeights) {
        glVertex3f(1, static_cast<float>(y), -11);
        glVertex3f(1193, static_cast<float>(y), -12);
    }
    glEnd();
}

// The staves with their clefs, as the song screens draw them.
void drawGrandStaff() {
    drawStaffLines();
    drawFurnitureSprite(0, 20, 445, 90, 150.698);
    drawFurnitureSprite(1, 29, 377.5, 70, 70);
}

// A double bar before x and the key signature of D major on both staves.
void drawKeyChangeToDMajor(int x) {
    glColor4f(0, 0, 0, 0.4f);
    glBegin(GL_LINES);
    for (int bar : {x - 6, x - 2}) {
        for (auto [from, to] : {std::pair{360, 440}, std::pair{480, 560}}) {
            glVertex3f(static_cast<float>(bar), static_cast<float>(from), -11);
            glVertex3f(static_cast<float>(bar), static_cast<float>(to), -11);
        }
    }
    glEnd();
    drawFurnitureSprite(3, x, 487, 95, 115);
    drawFurnitureSprite(3, x, 347, 95, 115);
}

// Notes into exercise voices 1..n at x, collected into the sounding voices as
// the screens do when they build an item.
void setVoices(const std::vector<int>& notes, int x) {
    theory_test::soundNotes(notes);
    for (int k = 1; k <= vm::kVoiceCount; ++k) vm::exerciseVoices[static_cast<std::size_t>(k)].x = x;
}

// One note as a musician would write it: the head's reference point (x, and
// its written step, whose height is step + 300), the voice's colour kind and
// the accidental written before it.
struct WrittenNote {
    int x;
    int spelledStep;
    int kind;
    char accidental;
};

std::ostream& operator<<(std::ostream& os, const WrittenNote& n) {
    return os << "note at x " << n.x << " on step " << n.spelledStep << ", kind " << n.kind << ", mark '"
              << n.accidental << "'";
}

// The ledger lines a note written on step needs: the staff lines continued out
// to its head, and middle C's own line.
std::set<int> ledgerLinesFor(int spelledStep) {
    const int head = spelledStep + 280;
    std::set<int> lines;
    if (head == 460) lines.insert(460);
    for (int h = 580; h <= head; h += 20) lines.insert(h);
    for (int h = 340; h >= head; h -= 20) lines.insert(h);
    return lines;
}

bool isStaffLine(int y) {
    return std::any_of(std::begin(staffLineHeights), std::end(staffLineHeights),
                       [y](int line) { return std::abs(line - y) <= 1; });
}

// The heights of the black lines crossing column x outside the staves.
std::set<int> blackLinesAt(int x) {
    std::set<int> lines;
    const int from = 280, to = 660;
    std::vector<Pixel> column = readPixels(x, from, 1, to - from);
    for (int y = from; y < to; ++y) {
        if (isStaffLine(y) || !closeTo(column[static_cast<std::size_t>(y - from)], black, 2)) continue;
        // A line at height h lights row h or h - 1.
        if (!lines.empty() && *lines.rbegin() >= y - 1) continue;
        lines.insert(y + 1 < to && closeTo(column[static_cast<std::size_t>(y + 1 - from)], black, 2) ? y + 1 : y);
    }
    return lines;
}

class DataKitStaffPictures : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetSharedState();
        pictures_.emplace();
        ASSERT_TRUE(pictures_->loaded());
        for (int kind = 0; kind < 4; ++kind) headInk_[kind] = inkOf(vm::noteSpritePicture(64, kind, 0));
        for (char mark : {'^', '_', '='})
            for (int kind = 0; kind < 4; ++kind) signInk_[{mark, kind}] = inkOf(vm::accidentalSpritePicture(mark, kind));
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        pictures_.reset();
        vm::resetSharedState();
    }

    // The head sits centred on its line or space; its accidental (or nothing)
    // stands just left of it at its height.
    void expectWritten(const WrittenNote& n) {
        SCOPED_TRACE(::testing::Message() << n);
        const int headY = n.spelledStep + 280;
        const Blob head = blobOf(headInk_[n.kind], n.x, headY - 14, 40, 29);
        ASSERT_GT(head.count, 60) << "no head";
        EXPECT_NEAR(head.centreX, n.x + 18, 1.5);
        EXPECT_NEAR(head.centreY, headY, 1.5);
        EXPECT_GE(head.right - head.left + 1, 16);
        EXPECT_LE(head.right - head.left + 1, 24);
        EXPECT_GE(head.top - head.bottom + 1, 10);
        EXPECT_LE(head.top - head.bottom + 1, 18) << "the head spills over a neighbouring step";

        if (n.accidental == ' ') {
            for (const auto& [key, ink] : signInk_)
                EXPECT_LE(blobOf(ink, n.x - 20, headY - 10, 28, 21).count, 3) << "a mark where none belongs";
            return;
        }
        const Blob sign = blobOf(signInk_.at({n.accidental, n.kind}), n.x - 20, headY - 22, 28, 45);
        ASSERT_GT(sign.count, 20) << "no accidental";
        EXPECT_LT(sign.right, head.left) << "the accidental runs into its head";
        EXPECT_LE(head.left - sign.right, 12) << "the accidental stands too far from its head";
        EXPECT_GE(sign.left, n.x - 15);
        EXPECT_LE(sign.bottom, headY - 4);
        EXPECT_GE(sign.top, headY + 4);
        EXPECT_NEAR(sign.centreY, headY, 4.0) << "the accidental is not at its head's height";
    }

    // The ledger lines through and beside column x are exactly these, each
    // running from x + 4 to x + 34.
    static void expectLedgerLines(int x, const std::set<int>& heights) {
        SCOPED_TRACE(::testing::Message() << "ledger lines at x " << x);
        for (int column : {x + 5, x + 33}) {
            std::set<int> seen = blackLinesAt(column);
            EXPECT_EQ(seen.size(), heights.size()) << "column " << column;
            for (int h : heights)
                EXPECT_TRUE(seen.count(h) || seen.count(h - 1) || seen.count(h + 1)) << "no ledger line at " << h;
        }
        for (int h : heights) {
            EXPECT_FALSE(testing_support::lineNear(x + 1, h, black)) << "line starts left of x + 4 at " << h;
            EXPECT_FALSE(testing_support::lineNear(x + 37, h, black)) << "line runs past x + 34 at " << h;
        }
    }

    std::optional<testing_support::GeneratedPictures> pictures_;
    Colour headInk_[4]{};
    std::map<std::pair<char, int>, Colour> signInk_;
};

// Every note from B1 to D6 (the notes whose ledger lines the staff draws in
// full), alone on the staff in C major, written with sharps and with flats,
// in the four voice colours in turn.
TEST_F(DataKitStaffPictures, EveryNoteFromB1ToD6SitsOnItsStepWithItsSignAndLedgerLines) {
    vm::setKeyAccidentals(0);
    constexpr int x = 300;
    for (bool flats : {false, true}) {
        for (int note = 2; note <= 53; ++note) {
            SCOPED_TRACE(::testing::Message() << "note " << note << (flats ? " with flats" : " with sharps"));
            testing_support::clearGlWindow();
            drawStaffLines();
            for (int k = 1; k <= vm::kVoiceCount; ++k) vm::exerciseVoices[static_cast<std::size_t>(k)] = {};
            const int voiceNumber = 1 + note % 4;
            vm::ExerciseVoice& voice = vm::exerciseVoices[static_cast<std::size_t>(voiceNumber)];
            voice.voiceNumber = voiceNumber;
            voice.note = note;
            voice.step = vm::noteNumberToStep(note);
            voice.x = x;
            voice.active = true;
            vm::collectActiveVoices();
            vm::drawVoiceNotes(flats, 0, 0, 0, 0);

            const bool blackKey = voice.step % 10 != 0;
            const int written = voice.step + (blackKey ? (flats ? 5 : -5) : 0);
            const char mark = blackKey ? (flats ? '_' : '^') : ' ';
            expectWritten({x, written, voiceNumber - 1, mark});
            expectLedgerLines(x, ledgerLinesFor(written));
            // The pitch dot marks the sounding pitch: on the head for a white
            // key, half-way to the next step for a black one.
            EXPECT_TRUE(colourNear(x + 18, voice.step + 280, pitchDotPink, 10));
            if (HasFailure()) {
                testing_support::saveWindowPicture("staff-note-failing.png");
                return;
            }
        }
    }
}

// A page of the exercise and lesson screens at once: ledger lines below and
// above, a flat with the single-note panel, an interval with its panel, a
// dominant seventh, the C major triad with its half steps and its panel, and
// after a change to D major the natural signs and a sharp the key signature
// gives.
TEST_F(DataKitStaffPictures, StaffWithChordsIntervalsAccidentalsLedgerLinesAndPanels) {
    drawGrandStaff();
    // The chord analysis lands in r; the single-note and interval panels leave
    // it alone.
    int32_t r[10];
    std::fill(std::begin(r), std::end(r), -7);
    auto panel = [&](int32_t kind, int32_t key, int32_t left, int32_t right, int32_t bottom, int32_t top) {
        vm::PanelChordResults results;
        vm::PanelTexts texts = vm::composeMusicInfoPanel(false, left, right, bottom, top, kind, key, results);
        vm::drawMusicInfoPanel(1, false, left, right, bottom, top, kind, key, r[0], r[1], r[2], r[3], r[4], r[5],
                               r[6], r[7], r[8], r[9]);
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{0, 0, 0, 0.4f}))
            << "the panel leaves black at alpha 0.4 current";
        return texts;
    };
    vm::setKeyAccidentals(0);

    // C2 and D#6.
    setVoices({3, 54}, 140);
    vm::drawVoiceNotes(false, 0, 0, 0, 0);

    // Bb3 written as a flat, named on its panel.
    setVoices({25}, 220);
    vm::drawVoiceNotes(true, 0, 0, 0, 0);
    vm::collectActiveVoices();  // the panel names the note as the staff wrote it
    const vm::PanelTexts noteTexts = panel(vm::singleNote, 0, 40, 420, 140, 197);
    vm::drawSmallArrow(1, 230, 200, 236, 436, 2);

    // C4 up to F#5 on the interval screens' panel.
    setVoices({27, 45}, 300);
    vm::drawVoiceNotes(false, 0, 0, 0, 0);
    vm::collectActiveVoices();
    const vm::PanelTexts intervalTexts = panel(vm::intervalPair, 0, 625, 1005, 140, 197);
    vm::drawSmallArrow(1, 640, 200, 332, 450, 2);

    // C E G Bb: the seventh spelled as a flat, voice 4 in the fourth colour.
    setVoices({27, 31, 34, 37}, 380);
    vm::drawVoiceNotes(false, 0, 0, 0, 0);

    EXPECT_TRUE(std::all_of(std::begin(r), std::end(r), [](int32_t v) { return v == -7; }));

    // The triad on the triad exercise's panel, with its half steps.
    setVoices({27, 31, 34}, 460);
    vm::drawVoiceNotes(false, 0, 0, 0, 0);
    vm::drawHalfStepCount(3);
    vm::collectActiveVoices();
    const vm::PanelTexts triadTexts = panel(vm::triadChord, 0, 685, 1065, 703, 765);
    vm::drawSmallArrow(1, 700, 700, 494, 530, 2);

    // D major: F and C natural, A5 and E2 with a ledger line each, and F# with
    // no mark of its own.
    drawKeyChangeToDMajor(605);
    vm::setKeyAccidentals(1);
    vm::drawSingleNote(720, 1, 32, 1);
    vm::drawSingleNote(800, 1, 39, 2);
    setVoices({7, 48}, 880);
    vm::drawVoiceNotes(false, 1, 0, 0, 0);
    vm::drawSingleNote(960, 1, 33, 0);

    testing_support::saveWindowPicture("staff-and-music-panels.png");

    const std::vector<WrittenNote> notes = {
        {140, 40, 0, ' '},  {140, 330, 1, '^'},                                        // C2, D#6
        {220, 170, 0, '_'},                                                            // Bb3
        {300, 180, 0, ' '}, {300, 280, 1, '^'},                                        // C4, F#5
        {380, 180, 0, ' '}, {380, 200, 1, ' '}, {380, 220, 2, ' '}, {380, 240, 3, '_'},  // C E G Bb
        {460, 180, 0, ' '}, {460, 200, 1, ' '}, {460, 220, 2, ' '},                    // C E G
        {720, 210, 1, '='}, {800, 250, 2, '='},                                        // F, C natural
        {880, 60, 0, ' '},  {880, 300, 1, ' '},                                        // E2, A5
        {960, 210, 0, ' '},                                                            // F#4 in D major
    };
    for (const WrittenNote& n : notes) expectWritten(n);
    const std::vector<std::pair<int, std::set<int>>> ledgers = {
        {140, {320, 340, 580, 600}}, {220, {}}, {300, {460}}, {380, {460}}, {460, {460}},
        {720, {}},                   {800, {}}, {880, {340, 580}}, {960, {}},
    };
    for (const auto& [x, heights] : ledgers) expectLedgerLines(x, heights);

    // The panels name what the staff shows.
    using vm::PanelText;
    EXPECT_EQ(noteTexts, (vm::PanelTexts{PanelText{"Bb3", 60, 172}, PanelText{"Te", 215, 172},
                                         PanelText{"Scale degree #6", 60, 147}, PanelText{"(Li)", 375, 147}}));
    EXPECT_EQ(intervalTexts, (vm::PanelTexts{PanelText{"One octave plus a Tritone", 645, 172},
                                             PanelText{"          or an Augmented Fourth", 645, 147}}));
    EXPECT_EQ(triadTexts,
              (vm::PanelTexts{PanelText{"C Major Triad", 705, 735}, PanelText{"Root Position  (I)", 705, 710}}));
    EXPECT_EQ(r[1], 6);   // the triad's pattern "T_4_3"
    EXPECT_EQ(r[2], 0);   // in root position
    EXPECT_EQ(r[6], 27);  // on C4
    for (const vm::PanelTexts* texts : {&noteTexts, &intervalTexts, &triadTexts}) {
        for (const PanelText& t : *texts) {
            EXPECT_GT(testing_support::darkPixels(t.x, t.y - 4, 12 * static_cast<int>(t.text.size()), 22), 20)
                << "no text drawn for \"" << t.text << "\"";
        }
    }
    // The panels, translucent red over the page's grey, and the half-step
    // brackets' labels beside the triad: "4" from C4 to E4 below "3" from E4
    // to G4.
    EXPECT_TRUE(testing_support::pixelIs(1060, 760, {220, 138, 138}));
    EXPECT_TRUE(testing_support::pixelIs(45, 145, {220, 138, 138}));
    EXPECT_GT(testing_support::darkPixels(563, 465, 12, 16), 5);
    EXPECT_GT(testing_support::darkPixels(563, 485, 12, 16), 5);
}

}  // namespace

}  // namespace staff_pictures_test
