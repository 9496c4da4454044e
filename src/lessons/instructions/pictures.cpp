/*
 * Works out and draws the pictures of the lesson's pages: the learning box with its moving cards,
 * the sweep animation with its three bands, the turning word card and plain textured pictures. The
 * box takes a step number and a frame t within that step; cardBoxFrame turns them into card
 * positions from a fixed table, and drawCardBoxStep draws the result. The sweep and the word card
 * are worked out in the same way from a frame number, by functions that touch no GL state, before
 * the drawing functions use them. The textured pictures read their texture names from the shared
 * media tables, so those must be filled first.
 */
#include "lessons/instructions/pictures.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>

#include "core/program_state.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/lesson_graphics.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::instructions {

namespace {

// Nearest integer, halves to even.
int32_t r(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// ---- The learning-box animation's steps ----

enum class Motion : uint8_t { none, lift, carry, drop, slide };

// A card that stands still during a step, placed by the x of its foot. A hanging card is one
// already carried to its target, waiting at the top while the cards below slide to make room.
struct StepCard {
    int16_t x = 0;
    bool hanging = false;
};
constexpr StepCard at(int16_t x) { return {x, false}; }
constexpr StepCard hung(int16_t x) { return {x, true}; }

// The one motion of a step; its kind decides which fields count. Lift and drop read from, carry
// reads from and to, and slide reads just the slid list.
struct MotionRow {
    Motion kind = Motion::none;
    int16_t from = 0;
    int16_t to = 0;
    std::array<int16_t, 4> slid{};
    uint8_t slidCount = 0;
};
constexpr MotionRow still() { return {}; }
constexpr MotionRow lift(int16_t x) { return {Motion::lift, x, 0, {}, 0}; }
constexpr MotionRow carry(int16_t from, int16_t to) { return {Motion::carry, from, to, {}, 0}; }
constexpr MotionRow drop(int16_t x) { return {Motion::drop, x, 0, {}, 0}; }
// The order of the list is the order in which the cards start, since a card's index sets its
// delay. There is room for four; a fifth written into kSteps would not compile, because the table
// is evaluated at compile time.
constexpr MotionRow slide(std::initializer_list<int16_t> cards) {
    MotionRow m{Motion::slide, 0, 0, {}, 0};
    for (int16_t c : cards) m.slid[m.slidCount++] = c;
    return m;
}

// One step of the animation: the box picture, the stippled ghost cards, the cards at rest and the
// one motion. The counts tell how much of the fixed arrays is filled. Picture 0 means nothing to
// draw, which is also what a row left out at the end of the table would give.
struct StepRow {
    uint8_t picture = 0;
    std::array<int16_t, 5> ghosts{};
    uint8_t ghostCount = 0;
    std::array<StepCard, 5> resting{};
    uint8_t restingCount = 0;
    MotionRow motion{};
};
// Rows don't inherit from each other, so a changed row must still meet its neighbours. In steps 2
// to 5, lift(210) ends at 242, where the carry starts; the carry ends at 366, where the drop
// starts; the drop ends at 334, which step 5 lists as a resting card.
constexpr StepRow step(uint8_t picture, std::initializer_list<int16_t> ghosts, std::initializer_list<StepCard> resting,
                       MotionRow motion) {
    StepRow s;
    s.picture = picture;
    for (int16_t g : ghosts) s.ghosts[s.ghostCount++] = g;
    for (StepCard c : resting) s.resting[s.restingCount++] = c;
    s.motion = motion;
    return s;
}

// Five compartments of five places 10 px apart; the rear place of
// compartment c is 250 + 84(c - 1). Steps 1..9 tell the rule with the first
// cards, 10..85 carry all five cards through the box, 86..92 show the end.
constexpr std::array<StepRow, kCardBoxSteps> kSteps{{
    step(1, {}, {at(210), at(220), at(230), at(240), at(250)}, still()),  // 1
    step(1, {}, {at(220), at(230), at(240), at(250)}, lift(210)),  // 2
    step(2, {}, {at(220), at(230), at(240), at(250)}, carry(242, 366)),  // 3
    step(2, {}, {at(220), at(230), at(240), at(250)}, drop(366)),  // 4
    step(3, {}, {at(230), at(240), at(250), at(334)}, lift(220)),  // 5
    step(3, {}, {at(230), at(240), at(250), at(334)}, carry(252, 282)),  // 6
    step(3, {}, {at(334), hung(282)}, slide({230, 240, 250})),  // 7
    step(3, {}, {at(220), at(230), at(240), at(334)}, drop(282)),  // 8
    step(1, {}, {at(220), at(230), at(240), at(250), at(334)}, still()),  // 9
    step(5, {}, {at(230), at(240), at(250), at(334)}, lift(220)),  // 10
    step(5, {}, {at(230), at(240), at(250), at(334)}, carry(252, 366)),  // 11
    step(5, {}, {at(230), at(240), at(250), hung(366)}, slide({334})),  // 12
    step(5, {}, {at(230), at(240), at(250), at(324)}, drop(366)),  // 13
    step(5, {}, {at(240), at(250), at(324), at(334)}, lift(230)),  // 14
    step(5, {}, {at(240), at(250), at(324), at(334)}, carry(262, 366)),  // 15
    step(5, {}, {at(240), at(250), hung(366)}, slide({324, 334})),  // 16
    step(5, {}, {at(240), at(250), at(314), at(324)}, drop(366)),  // 17
    step(5, {}, {at(250), at(314), at(324), at(334)}, lift(240)),  // 18
    step(5, {}, {at(250), at(314), at(324), at(334)}, carry(272, 366)),  // 19
    step(5, {}, {at(250), hung(366)}, slide({314, 324, 334})),  // 20
    step(5, {}, {at(250), at(304), at(314), at(324)}, drop(366)),  // 21
    step(5, {}, {at(304), at(314), at(324), at(334)}, lift(250)),  // 22
    step(5, {}, {at(304), at(314), at(324), at(334)}, carry(282, 366)),  // 23
    step(5, {}, {hung(366)}, slide({304, 314, 324, 334})),  // 24
    step(5, {}, {at(294), at(304), at(314), at(324)}, drop(366)),  // 25
    step(6, {}, {at(294), at(304), at(314), at(324), at(334)}, still()),  // 26
    step(6, {250}, {at(304), at(314), at(324), at(334)}, lift(294)),  // 27
    step(6, {250}, {at(304), at(314), at(324), at(334)}, carry(326, 450)),  // 28
    step(6, {250}, {at(304), at(314), at(324), at(334)}, drop(450)),  // 29
    step(6, {250}, {at(314), at(324), at(334), at(418)}, lift(304)),  // 30
    step(6, {250}, {at(314), at(324), at(334), at(418)}, carry(336, 450)),  // 31
    step(6, {250}, {at(314), at(324), at(334), hung(450)}, slide({418})),  // 32
    step(6, {250}, {at(314), at(324), at(334), at(408)}, drop(450)),  // 33
    step(6, {250}, {at(324), at(334), at(408), at(418)}, lift(314)),  // 34
    step(6, {250}, {at(324), at(334), at(408), at(418)}, carry(346, 450)),  // 35
    step(6, {250}, {at(324), at(334), hung(450)}, slide({408, 418})),  // 36
    step(6, {250}, {at(324), at(334), at(398), at(408)}, drop(450)),  // 37
    step(6, {250}, {at(334), at(398), at(408), at(418)}, lift(324)),  // 38
    step(6, {250}, {at(334), at(398), at(408), at(418)}, carry(356, 450)),  // 39
    step(6, {250}, {at(334), hung(450)}, slide({398, 408, 418})),  // 40
    step(6, {250}, {at(334), at(388), at(398), at(408)}, drop(450)),  // 41
    step(6, {250}, {at(388), at(398), at(408), at(418)}, lift(334)),  // 42
    step(6, {250}, {at(388), at(398), at(408), at(418)}, carry(366, 450)),  // 43
    step(6, {250}, {hung(450)}, slide({388, 398, 408, 418})),  // 44
    step(6, {250}, {at(378), at(388), at(398), at(408)}, drop(450)),  // 45
    step(7, {240, 250}, {at(378), at(388), at(398), at(408), at(418)}, still()),  // 46
    step(7, {240, 250}, {at(388), at(398), at(408), at(418)}, lift(378)),  // 47
    step(7, {240, 250}, {at(388), at(398), at(408), at(418)}, carry(410, 534)),  // 48
    step(7, {240, 250}, {at(388), at(398), at(408), at(418)}, drop(534)),  // 49
    step(7, {240, 250}, {at(398), at(408), at(418), at(502)}, lift(388)),  // 50
    step(7, {240, 250}, {at(398), at(408), at(418), at(502)}, carry(420, 534)),  // 51
    step(7, {240, 250}, {at(398), at(408), at(418), hung(534)}, slide({502})),  // 52
    step(7, {240, 250}, {at(398), at(408), at(418), at(492)}, drop(534)),  // 53
    step(7, {240, 250}, {at(408), at(418), at(492), at(502)}, lift(398)),  // 54
    step(7, {240, 250}, {at(408), at(418), at(492), at(502)}, carry(430, 534)),  // 55
    step(7, {240, 250}, {at(408), at(418), hung(534)}, slide({492, 502})),  // 56
    step(7, {240, 250}, {at(408), at(418), at(482), at(492)}, drop(534)),  // 57
    step(7, {240, 250}, {at(418), at(482), at(492), at(502)}, lift(408)),  // 58
    step(7, {240, 250}, {at(418), at(482), at(492), at(502)}, carry(440, 534)),  // 59
    step(7, {240, 250}, {at(418), hung(534)}, slide({482, 492, 502})),  // 60
    step(7, {240, 250}, {at(418), at(472), at(482), at(492)}, drop(534)),  // 61
    step(7, {240, 250}, {at(472), at(482), at(492), at(502)}, lift(418)),  // 62
    step(7, {240, 250}, {at(472), at(482), at(492), at(502)}, carry(450, 534)),  // 63
    step(7, {240, 250}, {hung(534)}, slide({472, 482, 492, 502})),  // 64
    step(7, {240, 250}, {at(462), at(472), at(482), at(492)}, drop(534)),  // 65
    step(8, {230, 240, 250}, {at(462), at(472), at(482), at(492), at(502)}, still()),  // 66
    step(8, {230, 240, 250}, {at(472), at(482), at(492), at(502)}, lift(462)),  // 67
    step(8, {230, 240, 250}, {at(472), at(482), at(492), at(502)}, carry(494, 618)),  // 68
    step(8, {230, 240, 250}, {at(472), at(482), at(492), at(502)}, drop(618)),  // 69
    step(8, {230, 240, 250}, {at(482), at(492), at(502), at(586)}, lift(472)),  // 70
    step(8, {230, 240, 250}, {at(482), at(492), at(502), at(586)}, carry(504, 618)),  // 71
    step(8, {230, 240, 250}, {at(482), at(492), at(502), hung(618)}, slide({586})),  // 72
    step(8, {230, 240, 250}, {at(482), at(492), at(502), at(576)}, drop(618)),  // 73
    step(8, {230, 240, 250}, {at(492), at(502), at(576), at(586)}, lift(482)),  // 74
    step(8, {230, 240, 250}, {at(492), at(502), at(576), at(586)}, carry(514, 618)),  // 75
    step(8, {230, 240, 250}, {at(492), at(502), hung(618)}, slide({576, 586})),  // 76
    step(8, {230, 240, 250}, {at(492), at(502), at(566), at(576)}, drop(618)),  // 77
    step(8, {230, 240, 250}, {at(502), at(566), at(576), at(586)}, lift(492)),  // 78
    step(8, {230, 240, 250}, {at(502), at(566), at(576), at(586)}, carry(524, 618)),  // 79
    step(8, {230, 240, 250}, {at(502), hung(618)}, slide({566, 576, 586})),  // 80
    step(8, {230, 240, 250}, {at(502), at(556), at(566), at(576)}, drop(618)),  // 81
    step(8, {230, 240, 250}, {at(556), at(566), at(576), at(586)}, lift(502)),  // 82
    step(8, {230, 240, 250}, {at(556), at(566), at(576), at(586)}, carry(534, 618)),  // 83
    step(8, {230, 240, 250}, {hung(618)}, slide({556, 566, 576, 586})),  // 84
    step(8, {230, 240, 250}, {at(546), at(556), at(566), at(576)}, drop(618)),  // 85
    step(9, {220, 230, 240, 250}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 86
    step(9, {220, 230, 240, 250}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 87
    step(9, {304, 314, 324, 334}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 88
    step(9, {388, 398, 408, 418}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 89
    step(9, {472, 482, 492, 502}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 90
    step(9, {586}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 91
    step(9, {250}, {at(546), at(556), at(566), at(576), at(586)}, still()),  // 92
}};

// A lift and a drop take 16 frames; a carry covers its distance at 1.9/20 of it a frame.
constexpr double kRise = 1.3 * 105 / 20;
// Sideways travel per frame, 2.08 px, paired with the rise of 6.825 px so that 32 px across and
// 105 px up are both covered by frame 16. The card therefore moves nearly along its own slant of
// 30 px across to 90 px up.
constexpr double kShift = 1.3 * 32 / 20;

// Place of the single moving card at frame t, counted from 0 at the start of the step. Each motion
// holds its end position once it is reached, so a step may last longer than its motion.
CardPlace moving(const MotionRow& m, int32_t t) {
    switch (m.kind) {
        case Motion::lift: {
            // The height alone decides when the lift ends. At t = 15 the card is 102 px up and 31
            // px across; at t = 16 the rise would be 109, so it is set to exactly 32 px across at
            // the hanging height instead of overshooting.
            const int32_t up = r(t * kRise);
            if (up < 105) return {m.from + r(t * kShift), kRestingCardY + up};
            return {m.from + 32, kHangingCardY};
        }
        case Motion::carry: {
            const int32_t distance = m.to - m.from;
            // The time doesn't depend on the distance. From 242 to 366 is 124 px: 118 are covered
            // at t = 10, and at t = 11 the computed 130 is past the end, so the card stays at 366.
            // This needs to > from; a carry to the left would stand at its end from t = 0.
            const int32_t moved = r(t * 1.9 * distance / 20);
            if (moved < distance) return {m.from + moved, kHangingCardY};
            return {m.to, kHangingCardY};
        }
        case Motion::drop: {
            const int32_t down = r(t * kRise);
            // A drop moves left as it falls, the mirror of a lift, so its from is 32 px to the
            // right of the resting place.
            if (kHangingCardY - down > kRestingCardY) return {m.from - r(t * kShift), kHangingCardY - down};
            return {m.from - 32, kRestingCardY};
        }
        case Motion::none:
        case Motion::slide: break;
    }
    // Not reached from cardBoxFrame, which handles slides itself and skips steps without a motion.
    return {};
}

// Card k of a slide waits 10k frames, then moves 1 px a frame for 5 frames.
int32_t slidX(int32_t x, int32_t k, int32_t t) {
    const int32_t waited = 10 * k;
    if (t <= waited) return x;
    // For k = 1 and x = 334, the card stays at 334 through t = 10, is at 333 at t = 11 and at 329
    // at t = 15, and stands at 324 from t = 16. The next step's row must list it at that final
    // place.
    if (t <= waited + 5) return x - (t - waited);
    return x - 10;
}

// ---- Textured pictures ----

void picture(GLuint texture, int32_t x, int32_t y, int32_t side, float depth, bool alphaTested) {
    drawPictureQuad(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(side),
                    static_cast<float>(side), depth, alphaTested ? PictureBlend::both : PictureBlend::blended);
}

// Picture numbers count from 1, so 0 must not be passed. The drawing functions below add their
// kind to a base number in these shared tables, and the ranges adjoin: small kind 4 and large kind
// 1 are both number 8.
GLuint texture44(int32_t number) { return media.pictureTextures44[static_cast<std::size_t>(number - 1)]; }
GLuint texture38(int32_t number) { return media.pictureTextures38[static_cast<std::size_t>(number - 1)]; }

constexpr Rgba kCover{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kCursor{0.0f, 0.0f, 1.0f, 1.0f};

// Vertical extents of one band of the sweep picture. The cursor line reaches 40 px below and 39 px
// above the cover. The entries of kBandSpans stand in the same order as the bands from sweepBands
// and are paired with them by index.
struct BandSpan {
    float coverBottom, coverTop, cursorBottom, cursorTop;
};
constexpr std::array<BandSpan, 3> kBandSpans{{{546, 582, 506, 621}, {365, 401, 325, 440}, {184, 220, 144, 259}}};

}  // namespace

// A step number outside the table gives a default frame with no cards added. Otherwise the resting
// cards come first and the moving ones after them; every row adds up to five cards, so a row with
// more would also need a larger cards array.
CardBoxFrame cardBoxFrame(int32_t stepNumber, int32_t t) {
    CardBoxFrame f;
    if (stepNumber < 1 || stepNumber > kCardBoxSteps) return f;
    const StepRow& s = kSteps[static_cast<std::size_t>(stepNumber - 1)];
    f.picture = s.picture;
    for (int32_t i = 0; i < s.ghostCount; ++i) f.ghosts[static_cast<std::size_t>(f.ghostCount++)] = s.ghosts[static_cast<std::size_t>(i)];
    for (int32_t i = 0; i < s.restingCount; ++i) {
        const StepCard c = s.resting[static_cast<std::size_t>(i)];
        f.cards[static_cast<std::size_t>(f.cardCount++)] = {c.x, c.hanging ? kHangingCardY : kRestingCardY};
    }
    const MotionRow& m = s.motion;
    if (m.kind == Motion::slide) {
        for (int32_t k = 0; k < m.slidCount; ++k)
            f.cards[static_cast<std::size_t>(f.cardCount++)] = {slidX(m.slid[static_cast<std::size_t>(k)], k, t), kRestingCardY};
    } else if (m.kind != Motion::none) {
        f.cards[static_cast<std::size_t>(f.cardCount++)] = moving(m, t);
    }
    return f;
}

// The picture changes just after one of the bands turns round: the second turns at 20 and 40, the
// third at 24 and 48, the first at 30. These limits must stay equal to those in sweepBands.
int32_t sweepPictureKind(int32_t phase) {
    if (phase <= 20) return 1;
    if (phase <= 24) return 2;
    if (phase <= 30) return 3;
    if (phase <= 40) return 4;
    if (phase <= 48) return 5;
    return 6;
}

// Cursor and cover of each band at a phase of 0 to 60. The cover lies over the part the cursor has
// yet to reach, so it switches sides when the cursor turns. In the first band, phase 15 gives x =
// 170 + 138 = 308 with 308 to 445 covered; phase 45 gives 307 with 170 to 307 covered.
std::array<SweepBand, 3> sweepBands(int32_t phase) {
    constexpr int32_t kLeft = 170;
    auto right = [](int32_t x, int32_t end) { return SweepBand{x, x, end}; };  // moving right: ahead is right
    auto left = [](int32_t x) { return SweepBand{x, kLeft, x}; };
    const double p = phase;
    std::array<SweepBand, 3> b{};
    if (phase <= 30) b[0] = right(kLeft + r(p / 30 * 275), 445);
    else b[0] = left(445 - r((p - 30) / 30 * 275));
    if (phase <= 20) b[1] = right(kLeft + r(p / 20 * 275), 445);
    else if (phase <= 40) b[1] = left(445 - r((p - 20) / 20 * 275));
    else b[1] = right(kLeft + r((p - 40) / 20 * 275), 445);
    // This band is wider but runs at the second band's speed, 13.75 px per phase, and so takes 24
    // phases for a pass instead of 20. At phase 24 the cursor is at 500, and the way back is
    // counted from 506.
    if (phase <= 24) b[2] = right(kLeft + r(p / 20 * 275), 506);
    else if (phase <= 48) b[2] = left(506 - r((p - 24) / 20 * 275));
    else b[2] = right(kLeft + r((p - 48) / 20 * 275), 506);
    return b;
}

// One slow pass from 567 to 682 in the time the bands go back and forth; phase 30 gives 567 + 58 =
// 625.
int32_t slowSweepX(int32_t phase) { return 567 + r(phase / 60.0 * 115); }

// Right edge of the word card's cover, whose left edge stays at 300. A positive cover grows and a
// negative one shrinks: 0.5 gives 400, 1 gives 500, -0.1 gives 480 and -0.9 gives 320.
int32_t wordCoverEnd(double cover) {
    if (cover > 0) return r(cover * 200 + 300);
    if (cover < 0) return r((1 + cover) * 200 + 300);
    return 300;
}

// The words change between frame 300, when the cover spans the whole card, and frame 301, when it
// starts to draw back. From frame 310 the cover is 0 again.
WordCard turningWordCard(int32_t frame) {
    constexpr std::string_view kEnglish = "English", kHouse = "The house";
    constexpr std::string_view kFrench = "French", kMaison = "La maison";
    if (frame < 290) return {kEnglish, kHouse, 0.0};
    if (frame <= 300) return {kEnglish, kHouse, (frame - 290) / 10.0};
    if (frame <= 309) return {kFrench, kMaison, -(frame - 300) / 10.0};
    return {kFrench, kMaison, 0.0};
}

// ---- Drawing ----

void drawSmallLessonPicture(int32_t x, int32_t y, int32_t kind) { picture(texture44(4 + kind), x, y, 256, -8.0f, true); }
void drawLargeLessonPicture(int32_t x, int32_t y, int32_t kind) { picture(texture44(7 + kind), x, y, 1024, -8.0f, true); }

void drawSweepPicture(int32_t x, int32_t y, int32_t kind) {
    // The depths layer the sweep: kinds 1 to 6 lie behind the white covers at -10, kind 7 in front
    // of them but behind the cursors at -6, and the remaining kind 8 between the base picture and
    // the covers.
    const float depth = kind <= 6 ? -12.0f : (kind == 7 ? -7.0f : -11.0f);
    picture(texture44(10 + kind), x, y, 1024, depth, true);
}

void drawSweepAnimation(int32_t frame, bool withOverlay) {
    // The remainder of 61 keeps both end phases, 0 and 60, in the cycle.
    const int32_t phase = frame % 61;
    drawSweepPicture(40, 110, sweepPictureKind(phase));
    if (withOverlay) drawSweepPicture(40, 110, 7);
    const std::array<SweepBand, 3> bands = sweepBands(phase);
    for (std::size_t i = 0; i < bands.size(); ++i)
        gl::quad(kCover, static_cast<float>(bands[i].coverFrom), static_cast<float>(bands[i].coverTo),
                 kBandSpans[i].coverBottom, kBandSpans[i].coverTop, -10.0f);
    glLineWidth(1.0f);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto x = static_cast<float>(bands[i].cursorX);
        gl::line(kCursor, x, kBandSpans[i].cursorBottom, x, kBandSpans[i].cursorTop, -6.0f);
    }
    const auto slow = static_cast<float>(slowSweepX(phase));
    // The slow sweep uses one x for all three bands and covers what lies to its right, up to 684.
    for (const BandSpan& b : kBandSpans) gl::quad(kCover, slow, 684.0f, b.coverBottom, b.coverTop, -10.0f);
    for (const BandSpan& b : kBandSpans) gl::line(kCursor, slow, b.cursorBottom, slow, b.cursorTop, -6.0f);
    drawSweepPicture(40, 110, 8);
}

void drawCardBoxPicture(int32_t kind) { picture(texture38(kind + 1), 130, 221, 512, -8.0f, false); }
void drawScrollPicture(int32_t kind, int32_t yOffset) { picture(texture38(10 + kind), 50, 410 + yOffset, 1024, -8.0f, false); }
void drawDemoPicture(int32_t x, int32_t y) { picture(texture38(1), x, y, 512, -8.0f, false); }

namespace {

// The point given is the card's foot; the line leans 30 px to the right over a height of 90.
void cardLine(int32_t x, int32_t y) {
    gl::line(kCursor, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 30), static_cast<float>(y + 90),
             -6.0f);
}

}  // namespace

void drawBoxCard(int32_t x, int32_t y) {
    glLineWidth(2.0f);
    cardLine(x, y);
    glLineWidth(1.0f);
}

void drawGhostCard(int32_t x, int32_t y) {
    glEnable(GL_LINE_STIPPLE);
    // The pattern sets two of its sixteen bits, so one pixel in eight is drawn and the ghost looks
    // dotted. Stipple and width are GL state and are put back below, or later lines would be
    // dotted and thick too.
    glLineStipple(1, 0x0101);
    glLineWidth(3.0f);
    cardLine(x, y);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);
}

void drawCardBoxStep(int32_t stepNumber, int32_t t) {
    const CardBoxFrame f = cardBoxFrame(stepNumber, t);
    if (f.picture == 0) return;
    drawCardBoxPicture(f.picture);
    for (int32_t i = 0; i < f.ghostCount; ++i) drawGhostCard(f.ghosts[static_cast<std::size_t>(i)], kRestingCardY);
    for (int32_t i = 0; i < f.cardCount; ++i) {
        const CardPlace c = f.cards[static_cast<std::size_t>(i)];
        drawBoxCard(c.x, c.y);
    }
}

void drawWordPanel(std::string_view label, std::string_view word, double cover) {
    gl::quad({1.0f, 1.0f, 0.8f, 0.5f}, 300, 500, 250, 350, -10.0f);
    gl::outline({0.0f, 0.0f, 1.0f, 0.5f}, 300, 500, 250, 350, -10.0f, 3.0f);
    // The shapes are given their colours as arguments but the text calls are not, so the current
    // colour is set just before them.
    glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
    drawTextAt(session.lessonTextFont, label.substr(0, 255), 320, 315);
    drawLargeTextAt(word.substr(0, 255), 320, 265);
    const int32_t end = wordCoverEnd(cover);
    // An edge at 300 means a cover of no width, so none is drawn.
    if (end == 300) return;
    gl::quad({0.1f, 0.1f, 0.1f, 0.5f}, 300, static_cast<float>(end), 250, 350, -5.0f);
}

}  // namespace vm::instructions
