// Lesson 2's small animations as plain values: the learning-box animation's
// cards by step and frame, the sweep's cursors and covers by phase, and the
// word card's cover.
#include <gtest/gtest.h>

#include <vector>

#include "lessons/instructions/pictures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace pictures_test {

namespace {

namespace in = vm::instructions;
using vm::instructions::CardPlace;

std::vector<CardPlace> cardsOf(const in::CardBoxFrame& f) {
    return {f.cards.begin(), f.cards.begin() + f.cardCount};
}
std::vector<int32_t> ghostsOf(const in::CardBoxFrame& f) {
    return {f.ghosts.begin(), f.ghosts.begin() + f.ghostCount};
}

TEST(InstructionsPictures, TheLearningBoxAnimationPlacesItsCardsByStepAndFrame) {
    struct Case {
        int32_t step, t;
        int32_t picture;
        std::vector<CardPlace> cards;  // resting first, then the moving ones
        std::vector<int32_t> ghosts;
    };
    const Case cases[] = {
        {1, 0, 1, {{210}, {220}, {230}, {240}, {250}}, {}},
        // A lift rises 6.825 px a frame and hangs from frame 16.
        {2, 0, 1, {{220}, {230}, {240}, {250}, {210, 497}}, {}},
        {2, 5, 1, {{220}, {230}, {240}, {250}, {220, 531}}, {}},
        {2, 15, 1, {{220}, {230}, {240}, {250}, {241, 599}}, {}},
        {2, 16, 1, {{220}, {230}, {240}, {250}, {242, 602}}, {}},
        {3, 10, 2, {{220}, {230}, {240}, {250}, {360, 602}}, {}},
        {3, 11, 2, {{220}, {230}, {240}, {250}, {366, 602}}, {}},
        {4, 5, 2, {{220}, {230}, {240}, {250}, {356, 568}}, {}},
        {4, 16, 2, {{220}, {230}, {240}, {250}, {334, 497}}, {}},
        // 28.5 px carried rounds to even.
        {6, 10, 3, {{230}, {240}, {250}, {334}, {280, 602}}, {}},
        // A slide: card k waits 10k frames, then moves 1 px a frame for 5.
        {7, 3, 3, {{334}, {282, 602}, {227}, {240}, {250}}, {}},
        {7, 8, 3, {{334}, {282, 602}, {220}, {240}, {250}}, {}},
        {7, 12, 3, {{334}, {282, 602}, {220}, {238}, {250}}, {}},
        {7, 26, 3, {{334}, {282, 602}, {220}, {230}, {240}}, {}},
        {46, 0, 7, {{378}, {388}, {398}, {408}, {418}}, {240, 250}},
        {88, 40, 9, {{546}, {556}, {566}, {576}, {586}}, {304, 314, 324, 334}},
        {92, 0, 9, {{546}, {556}, {566}, {576}, {586}}, {250}},
    };
    for (const Case& c : cases) {
        const in::CardBoxFrame f = in::cardBoxFrame(c.step, c.t);
        EXPECT_EQ(f.picture, c.picture) << c.step << " " << c.t;
        EXPECT_EQ(cardsOf(f), c.cards) << c.step << " " << c.t;
        EXPECT_EQ(ghostsOf(f), c.ghosts) << c.step << " " << c.t;
    }
    for (int32_t outside : {0, 93, -1}) {
        const in::CardBoxFrame f = in::cardBoxFrame(outside, 0);
        EXPECT_EQ(f.picture, 0) << outside;
        EXPECT_EQ(f.cardCount, 0) << outside;
    }
    // Every step keeps five cards in the box, and picture 5 of the box's
    // backgrounds (its kind 4) is never drawn.
    for (int32_t s = 1; s <= in::kCardBoxSteps; ++s) {
        const in::CardBoxFrame f = in::cardBoxFrame(s, 100);
        EXPECT_EQ(f.cardCount, 5) << s;
        EXPECT_NE(f.picture, 4) << s;
    }
}

TEST(InstructionsPictures, TheSweepsCursorsRunBackAndForthOverTheirBands) {
    struct Case {
        int32_t phase;
        int32_t picture;
        std::array<in::SweepBand, 3> bands;  // upper, middle, lower
    };
    const Case cases[] = {
        {0, 1, {{{170, 170, 445}, {170, 170, 445}, {170, 170, 506}}}},
        {20, 1, {{{353, 353, 445}, {445, 445, 445}, {445, 445, 506}}}},
        {21, 2, {{{362, 362, 445}, {431, 170, 431}, {459, 459, 506}}}},
        {24, 2, {{{390, 390, 445}, {390, 170, 390}, {500, 500, 506}}}},
        {25, 3, {{{399, 399, 445}, {376, 170, 376}, {492, 170, 492}}}},
        {48, 5, {{{280, 170, 280}, {280, 280, 445}, {176, 170, 176}}}},
        {49, 6, {{{271, 170, 271}, {294, 294, 445}, {184, 184, 506}}}},
        {60, 6, {{{170, 170, 170}, {445, 445, 445}, {335, 335, 506}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in::sweepPictureKind(c.phase), c.picture) << c.phase;
        EXPECT_EQ(in::sweepBands(c.phase), c.bands) << c.phase;
    }
    EXPECT_EQ(in::slowSweepX(0), 567);
    EXPECT_EQ(in::slowSweepX(30), 625);  // 57.5 rounds to even
    EXPECT_EQ(in::slowSweepX(60), 682);
}

TEST(InstructionsPictures, TheWordCardTurnsUnderItsCover) {
    EXPECT_EQ(in::wordCoverEnd(0.5), 400);
    EXPECT_EQ(in::wordCoverEnd(-0.25), 450);
    EXPECT_EQ(in::wordCoverEnd(0.0), 300);
    EXPECT_EQ(in::wordCoverEnd(1.0), 500);
    struct Case {
        int32_t frame;
        std::string_view word;
        double cover;
    };
    for (const Case& c : {Case{200, "The house", 0.0}, Case{290, "The house", 0.0}, Case{295, "The house", 0.5},
                          Case{300, "The house", 1.0}, Case{301, "La maison", -0.1}, Case{309, "La maison", -0.9},
                          Case{310, "La maison", 0.0}}) {
        const in::WordCard card = in::turningWordCard(c.frame);
        EXPECT_EQ(card.word, c.word) << c.frame;
        EXPECT_DOUBLE_EQ(card.cover, c.cover) << c.frame;
    }
}

}  // namespace

}  // namespace pictures_test
