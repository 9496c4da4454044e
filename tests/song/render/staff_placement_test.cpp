// The placing rules of the song staff, checked without a window: which
// picture each sign takes, where its sprite's corner goes, how the beams of a
// group meet, and which notes each layer's three runs draw where.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "music/exercise_voices.h"
#include "song/render/beams_and_arcs.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/staff_marks.h"
#include "song/render/staff_sprites.h"
#include "song/render/voice_shake.h"
#include "staff_song_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_placement_test {

namespace {

using staff_test::loadFixtureSong;
using staff_test::playThrough;
using staff_test::turnPageTo;

vm::SongNote& note(int32_t k) { return vm::melodyNotes[static_cast<std::size_t>(k)]; }

// Where the score puts note k (or where it started), made whole half to even.
int32_t expectedX(double captureTime, int32_t k) {
    const double offset = captureTime + note(k).x - vm::songClock.displayOriginTime;
    return static_cast<int32_t>(std::nearbyint(offset * static_cast<double>(vm::songTiming.pixelsPerMs) + vm::songTiming.staffNotesX));
}
int32_t scheduledAt(int32_t k) { return expectedX(note(k).startMs + vm::songClock.songStartTime, k); }
int32_t playedAt(int32_t k) { return expectedX(note(k).playedAt, k); }

template <typename List>
std::unique_ptr<List> makeList() {
    return std::make_unique<List>();
}

// ---- Pictures ----

TEST(StaffPictures, KeySignatureByKeyWithItsHeight) {
    using vm::KeySignatureSprite;
    const std::vector<std::pair<int32_t, KeySignatureSprite>> keys = {
        {0, {-1, 0}},    {1, {3, 487}},   {2, {4, 467}},   {3, {5, 490}},   {4, {6, 470}},
        {5, {7, 470}},   {6, {8, 490}},   {7, {9, 470}},   {8, {10, 490}},  {9, {11, 470}},
        {10, {12, 490}}, {11, {13, 470}}, {12, {14, 490}}, {13, {16, 470}}, {14, {15, 490}},
        {15, {-1, 0}},   {-1, {-1, 0}},
    };
    for (const auto& [key, sprite] : keys) EXPECT_EQ(vm::keySignatureSprite(key), sprite) << "key " << key;
}

TEST(StaffPictures, TimeSignatureByMeter) {
    struct Meter {
        int32_t numerator, denominator, picture;
    };
    const Meter meters[] = {
        {2, 2, 17}, {3, 2, 18}, {4, 2, 19}, {5, 2, 19}, {6, 2, 20}, {7, 2, 19}, {8, 2, 19}, {9, 2, 21},
        {12, 2, 22}, {2, 4, 23}, {3, 4, 24}, {4, 4, 25}, {5, 4, 36}, {6, 4, 26}, {8, 4, 37}, {9, 4, 27},
        {12, 4, 28}, {2, 8, 29}, {3, 8, 30}, {4, 8, 31}, {5, 8, 31}, {6, 8, 32}, {9, 8, 33}, {12, 8, 34},
        // Meters the tables leave out draw nothing; an unknown denominator
        // shows the free-meter picture whatever the numerator.
        {7, 4, -1}, {7, 8, -1}, {1, 4, -1}, {10, 2, -1}, {3, 16, 35}, {7, 1, 35}, {0, 0, 35},
    };
    for (const Meter& m : meters)
        EXPECT_EQ(vm::timeSignaturePicture(m.numerator, m.denominator), m.picture)
            << m.numerator << "/" << m.denominator;
}

TEST(StaffPictures, NoteHeadsByLengthStateAndBeam) {
    struct Head {
        int32_t length;
        int32_t beamKind;
        std::array<int32_t, 4> byState;  // states 0..3
    };
    const Head heads[] = {
        {4, 0, {61, 62, 63, -1}},  {4, 2, {73, 74, 75, -1}},  {6, 0, {64, 64, 64, -1}},
        {6, 1, {76, 77, 78, -1}},  {8, 0, {67, 68, 69, -1}},  {8, 7, {73, 74, 75, -1}},
        {12, 0, {70, 71, 72, -1}}, {12, 3, {76, 77, 78, -1}}, {16, 0, {73, 74, 75, -1}},
        {16, 1, {73, 74, 75, -1}}, {24, 0, {76, 77, 78, -1}}, {32, 0, {79, 80, 81, -1}},
        {48, 5, {82, 83, 84, -1}}, {64, 0, {85, 86, 87, 88}}, {64, 1, {85, 86, 87, 88}},
        {2, 0, {73, 74, 75, -1}},  {100, 8, {73, 74, 75, -1}},
    };
    for (const Head& h : heads)
        for (int32_t state = 0; state < 4; ++state)
            EXPECT_EQ(vm::songNoteSpritePicture(h.length, state, h.beamKind), h.byState[state])
                << "length " << h.length << " beam " << h.beamKind << " state " << state;
    EXPECT_EQ(vm::songNoteSpritePicture(16, -1, 0), -1);
    EXPECT_EQ(vm::songNoteSpritePicture(64, 4, 0), -1);
}

TEST(StaffPictures, RestsByLengthAndState) {
    const std::pair<int32_t, int32_t> rests[] = {{4, 89},   {6, 92},   {8, 95},   {12, 98}, {16, 101},
                                                 {24, 104}, {32, 107}, {48, 110}, {64, 113}, {3, 95}};
    for (auto [length, first] : rests)
        for (int32_t state = 0; state < 3; ++state)
            EXPECT_EQ(vm::restSpritePicture(length, state), first + state) << length << " state " << state;
    EXPECT_EQ(vm::restSpritePicture(64, 3), -1);
    EXPECT_EQ(vm::restSpritePicture(16, -1), -1);
}

TEST(StaffPictures, SignsByCharacterAndProgress) {
    EXPECT_EQ(vm::accidentalPicture('^', 0), 44);
    EXPECT_EQ(vm::accidentalPicture('_', 1), 48);
    EXPECT_EQ(vm::accidentalPicture('=', 2), 52);
    EXPECT_EQ(vm::accidentalPicture(' ', 0), -1);
    EXPECT_EQ(vm::accidentalPicture('^', 3), -1);
    const std::pair<char, int32_t> decorations[] = {{'.', 44}, {'H', 44}, {'M', 44}, {'L', 53},
                                                    {'T', 56}, {'~', -1}, {' ', -1}, {'u', -1}};
    for (auto [mark, first] : decorations)
        for (int32_t variant = 0; variant < 3; ++variant)
            EXPECT_EQ(vm::decorationPicture(mark, variant), first < 0 ? -1 : first + variant) << mark;
}

// ---- Sprite corners ----

TEST(SpriteCorners, NotesAndRestsSitOnTheirHeight) {
    using vm::SpriteCorner;
    EXPECT_EQ(vm::noteSpriteCorner(400, 520), (SpriteCorner{398, 486}));
    EXPECT_EQ(vm::noteSpriteCorner(400.4, 520), (SpriteCorner{398.4, 486}));
    struct Rest {
        int32_t length, x, y;
        SpriteCorner corner;
    };
    const Rest rests[] = {
        {16, 400, 540, {398, 507}},
        {8, 400, 540, {398, 507}},
        {4, 400, 540, {398, 495}},   // a sixteenth rest 12 lower
        {6, 400, 540, {398, 507}},
        {32, 400, 540, {398, 507}},  // (540 - 300) div 5 = 48, even
        {32, 400, 545, {398, 502}},  // 49, odd: 10 lower
        {64, 400, 515, {398, 472}},  // 43, odd
        {48, 400, 535, {398, 492}},  // 47, odd
        {24, 400, 545, {398, 512}},  // shorter than a half: never lowered
        {64, 400, 295, {398, 252}},  // -5 div 5 = -1, odd
        {64, 400, 297, {398, 264}},  // -3 div 5 = 0 (towards zero), even
    };
    for (const Rest& r : rests)
        EXPECT_EQ(vm::restSpriteCorner(r.length, r.x, r.y), r.corner) << r.length << " at " << r.y;
}

// ---- Part shades ----

TEST(PartShades, ShadeTheBandOutsideTheCurrentPart) {
    loadFixtureSong();
    const vm::StaffView view = vm::currentStaffView();
    EXPECT_EQ(vm::partShades(view, -1, 5), vm::PartShades{});

    // Part = notes 4..5 (the tie), not started: from staff start to note 4's
    // start (1000 ms -> 180 px), and from note 5's end (1750 + 250 ms -> 360
    // px) to the right end.
    const vm::PartShades shades = vm::partShades(view, 4, 5);
    EXPECT_EQ(shades.before, (vm::ShadeQuad{true, 220, 245 + 180}));
    EXPECT_EQ(shades.after, (vm::ShadeQuad{true, 245 + 360, 1193}));

    // A started note counts from when it started.
    note(4).playedAt = 1100;
    EXPECT_EQ(vm::partShades(view, 4, 5).before.right, 245 + 198);

    // An inner edge past the page's right end draws no shade.
    vm::songClock.displayOriginTime = -4000;
    const vm::PartShades late = vm::partShades(vm::currentStaffView(), 16, 23);
    EXPECT_FALSE(late.before.shown);
    EXPECT_FALSE(late.after.shown);
    staff_test::unloadFixtureSong();
}

// ---- Beams ----

TEST(BeamRules, JointsAndSegmentsByPlaceInTheGroup) {
    // Note at x 400, next note at x 440: the joint is 8 before a sixteenth (or
    // shorter), 16 before anything longer.
    EXPECT_EQ(vm::beamJoint(440, 4), 432);
    EXPECT_EQ(vm::beamJoint(440, 2), 432);
    EXPECT_EQ(vm::beamJoint(440, 6), 424);
    EXPECT_EQ(vm::beamJoint(440, 8), 424);
    using vm::BeamSegments;
    struct Row {
        int32_t kind, nextLength;
        BeamSegments segments;
    };
    const Row rows[] = {
        {1, 8, {1, 400, 424, 0, 0}},    {1, 4, {1, 400, 432, 0, 0}},
        {2, 4, {2, 400, 432, 400, 432}}, {2, 8, {2, 400, 432, 400, 432}},  // X(n) - 8 even before an eighth
        {3, 8, {1, 384, 424, 0, 0}},    {3, 4, {1, 384, 432, 0, 0}},
        {4, 8, {2, 392, 424, 392, 400}}, {5, 4, {2, 392, 432, 392, 432}},
        {6, 4, {2, 392, 432, 400, 432}}, {6, 8, {2, 392, 424, 400, 424}},
        {7, 8, {1, 384, 400, 0, 0}},    {8, 16, {2, 392, 400, 392, 400}},
        {0, 8, {}},                     {9, 8, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(vm::beamSegments(r.kind, 400, 440, r.nextLength), r.segments) << "kind " << r.kind;
}

TEST(BeamRules, LineThroughTheHighestHeadWithTheOuterNotesSlope) {
    const vm::BeamLine line = vm::beamLine(300, 190, 360, 210, 360, 210);
    EXPECT_DOUBLE_EQ(line.slope, 20.0 / 60);
    EXPECT_DOUBLE_EQ(line.at(360), 510);
    EXPECT_DOUBLE_EQ(line.at(300), 490);
    // The anchor need not be an outer note.
    EXPECT_DOUBLE_EQ(vm::beamLine(300, 200, 360, 200, 330, 230).at(345), 530);
    // First and last at the same x, or played out of order: span 1.
    EXPECT_DOUBLE_EQ(vm::beamLine(300, 190, 300, 210, 300, 210).slope, 20);
    EXPECT_DOUBLE_EQ(vm::beamLine(300, 190, 299, 210, 300, 210).slope, 20);
    EXPECT_TRUE(std::isfinite(vm::beamLine(300, 190, 250, 210, 300, 210).slope));
}

class StaffLayers : public ::testing::Test {
protected:
    void SetUp() override { loadFixtureSong(); }
    void TearDown() override { staff_test::unloadFixtureSong(); }

    const vm::BeamMark& beamOf(int32_t index) {
        for (const vm::BeamMark& m : *beams_)
            if (m.index == index) return m;
        ADD_FAILURE() << "no beam mark for note " << index;
        static vm::BeamMark none;
        return none;
    }
    std::vector<int32_t> beamIndices() const {
        std::vector<int32_t> v;
        for (const vm::BeamMark& m : *beams_) v.push_back(m.index);
        return v;
    }

    std::unique_ptr<vm::BeamMarkList> beams_ = makeList<vm::BeamMarkList>();
    std::unique_ptr<vm::ArcMarkList> arcs_ = makeList<vm::ArcMarkList>();
    std::unique_ptr<vm::NoteMarkList> notes_ = makeList<vm::NoteMarkList>();
    std::unique_ptr<vm::SignMarkList> signs_ = makeList<vm::SignMarkList>();
    std::unique_ptr<vm::BarMarkList> bars_ = makeList<vm::BarMarkList>();
    std::unique_ptr<vm::AccentMarkList> accents_ = makeList<vm::AccentMarkList>();
    std::unique_ptr<vm::GrandBeamBarList> grandBeams_ = makeList<vm::GrandBeamBarList>();
};

TEST_F(StaffLayers, BeamGroupsRunUnbrokenFromFirstStemToLastStem) {
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    // Beamed notes of the first page, and the triplet's inner note.
    EXPECT_EQ(beamIndices(), (std::vector<int32_t>{1, 2, 3, 6, 7, 8, 9, 10, 13, 14, 15}));
    EXPECT_EQ(scheduledAt(1), 335);
    EXPECT_EQ(scheduledAt(2), 365);
    EXPECT_EQ(scheduledAt(3), 395);
    for (auto [first, last] : {std::pair{1, 3}, std::pair{6, 7}, std::pair{8, 10}, std::pair{13, 15}}) {
        SCOPED_TRACE(::testing::Message() << "group " << first << ".." << last);
        EXPECT_DOUBLE_EQ(beamOf(first).bars[0].x0, scheduledAt(first) + 25) << "starts at the first stem";
        EXPECT_DOUBLE_EQ(beamOf(last).bars[0].x1, scheduledAt(last) + 25) << "ends at the last stem";
        for (int32_t k = first; k < last; ++k) {
            const vm::BeamBar& a = beamOf(k).bars[0];
            const vm::BeamBar& b = beamOf(k + 1).bars[0];
            EXPECT_DOUBLE_EQ(a.x1, b.x0) << "joint after note " << k;
            EXPECT_NEAR(a.y1, b.y0, 1e-9) << "the bar is one straight line";
            const int32_t joint = note(k + 1).lengthUnits <= 4 ? 8 : 16;
            EXPECT_DOUBLE_EQ(a.x1, scheduledAt(k + 1) - joint + 25) << "joint " << joint << " before note " << k + 1;
        }
    }
    // Group 1-3-7 hangs from F4 (its highest head, the last note): the bar's
    // lower edge passes 24 above F4's reference height at F4's stem.
    EXPECT_DOUBLE_EQ(beamOf(3).bars[0].y1, 210 + 300 + 24);
    const double slope = (210.0 - 190.0) / (scheduledAt(3) - scheduledAt(1));
    EXPECT_NEAR(beamOf(1).bars[0].y0, 534 - slope * (scheduledAt(3) - scheduledAt(1)), 1e-9);
}

TEST_F(StaffLayers, SecondBarsOfSixteenthGroups) {
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    // 1-8: an eighth-and-a-half with a sixteenth: the second bar only on the
    // sixteenth, from 8 before its stem.
    EXPECT_EQ(beamOf(6).barCount, 1);
    EXPECT_EQ(beamOf(7).barCount, 2);
    EXPECT_DOUBLE_EQ(beamOf(7).bars[1].x0, scheduledAt(7) - 8 + 25);
    // 2-5-8: two bars all the way, 9 px below the first.
    for (int32_t k : {8, 9, 10}) {
        EXPECT_EQ(beamOf(k).barCount, 2) << k;
        EXPECT_DOUBLE_EQ(beamOf(k).bars[1].x0, beamOf(k).bars[0].x0) << k;
        EXPECT_DOUBLE_EQ(beamOf(k).bars[1].x1, beamOf(k).bars[0].x1) << k;
        EXPECT_DOUBLE_EQ(beamOf(k).bars[0].y0 - beamOf(k).bars[1].y0, 9) << k;
    }
    // 1-6-8: the eighth has one bar; the second bar runs from the second
    // note's stem to the third's.
    EXPECT_EQ(beamOf(13).barCount, 1);
    EXPECT_DOUBLE_EQ(beamOf(14).bars[1].x0, scheduledAt(14) + 25);
    EXPECT_DOUBLE_EQ(beamOf(14).bars[1].x1, beamOf(15).bars[1].x0);
    EXPECT_DOUBLE_EQ(beamOf(15).bars[1].x1, scheduledAt(15) + 25);
}

TEST_F(StaffLayers, StemExtensionsOnlyWhereAStemFallsShortOfTheBeam) {
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    // Two-note groups and the note the beam hangs from keep their own stems.
    for (int32_t k : {3, 6, 7, 8, 13}) EXPECT_EQ(beamOf(k).extensionPicture, -1) << k;
    for (int32_t k : {1, 2, 9, 10, 14, 15}) {
        const vm::BeamMark& m = beamOf(k);
        EXPECT_EQ(m.extensionPicture, 38) << k;
        EXPECT_DOUBLE_EQ(m.extensionX, (note(k).startMs + note(k).x) * double(vm::songTiming.pixelsPerMs) + 245 - 2) << k;
    }
    // Tops: the bar's height at the segment start (first notes), at its end
    // (last notes), half-way for the middle ones; the sprite 32 below.
    EXPECT_DOUBLE_EQ(beamOf(1).extensionY, beamOf(1).bars[0].y0 - 24 - 32);
    EXPECT_DOUBLE_EQ(beamOf(2).extensionY, (beamOf(2).bars[0].y0 + beamOf(2).bars[0].y1) / 2 - 24 - 32);
    EXPECT_DOUBLE_EQ(beamOf(10).extensionY, beamOf(10).bars[0].y1 - 24 - 32);
}

TEST_F(StaffLayers, TripletFigureOverTheInnerNote) {
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    const vm::BeamMark& inner = beamOf(2);
    EXPECT_TRUE(inner.figure);
    EXPECT_DOUBLE_EQ(inner.figureX, scheduledAt(2) + 20);
    EXPECT_DOUBLE_EQ(inner.figureY, (inner.bars[0].y0 + inner.bars[0].y1) / 2 - 24 + 40);
    EXPECT_FALSE(beamOf(1).figure);
    EXPECT_FALSE(beamOf(3).figure);

    // An unbeamed inner tuplet note gets the figure alone, 40 above its head
    // height, in the colour left current.
    note(2).beamKind = 0;
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    EXPECT_EQ(beamOf(2).barCount, 0);
    EXPECT_EQ(beamOf(2).colour, -1);
    EXPECT_DOUBLE_EQ(beamOf(2).figureY, 200 + 300 + 40);
}

TEST_F(StaffLayers, BeamColoursAndExtensionsFollowProgress) {
    playThrough(9);  // C5 B4 of group 2-5-8 played; B4 (9) is sounding
    vm::composeBeams(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *beams_);
    EXPECT_EQ(beamOf(8).colour, 2);
    EXPECT_EQ(beamOf(9).colour, 1);
    EXPECT_EQ(beamOf(10).colour, 0);
    EXPECT_EQ(beamOf(2).extensionPicture, 40);
    EXPECT_EQ(beamOf(9).extensionPicture, 39);
    EXPECT_EQ(beamOf(10).extensionPicture, 38);
    // The current note not yet started stays grey.
    note(9).playedAt = -1;
    vm::songPlayhead.melodyCursor = 9;
    vm::composeBeams(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *beams_);
    EXPECT_EQ(beamOf(9).colour, 0);

    vm::composeBeams(vm::currentStaffView(), 10, true, *beams_);
    for (const vm::BeamMark& m : *beams_) {
        if (m.barCount > 0) {
            EXPECT_EQ(m.colour, 0) << m.index;
        }
        if (m.extensionPicture >= 0) {
            EXPECT_EQ(m.extensionPicture, 38) << m.index;
        }
    }
}

TEST_F(StaffLayers, BeamSegmentsStopAtThePageEdges) {
    // The page ends between C5 (8) and B4 (9): the group's first segment is
    // drawn, none past the edge.
    vm::viewTimeSpan = note(9).startMs;
    vm::composeBeams(vm::currentStaffView(), 0, false, *beams_);
    EXPECT_EQ(beamIndices(), (std::vector<int32_t>{1, 2, 3, 6, 7, 8}));
    // Notes played before the page began draw nothing either.
    loadFixtureSong();
    playThrough(10);
    turnPageTo(8);
    vm::composeBeams(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *beams_);
    EXPECT_EQ(beamIndices(), (std::vector<int32_t>{8, 9, 10, 13, 14, 15}));
}

TEST_F(StaffLayers, TiesAndSlursStretchFromFirstToLastNote) {
    vm::viewTimeSpan = 20000;
    vm::composeSlurArcs(vm::currentStaffView(), 0, false, *arcs_);
    ASSERT_EQ(arcs_->count, 2);
    const vm::ArcMark& tie = arcs_->marks[0];
    EXPECT_EQ(tie, (vm::ArcMark{4, 41, double(scheduledAt(4) + 15), 220 + 300 - 42, double(scheduledAt(5) + 15),
                                220 + 300 - 42}));
    EXPECT_EQ(arcs_->marks[1].index, 20);
    EXPECT_DOUBLE_EQ(arcs_->marks[1].y1, 220 + 300 - 42);  // down to G4 from B4
    EXPECT_DOUBLE_EQ(arcs_->marks[1].y0, 240 + 300 - 42);

    // Begun (its first note current and sounding): in progress; once its last
    // note is finished: completed.
    playThrough(4);
    vm::composeSlurArcs(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *arcs_);
    EXPECT_EQ(arcs_->marks[0].picture, 42);
    playThrough(5);
    vm::composeSlurArcs(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *arcs_);
    EXPECT_EQ(arcs_->marks[0].picture, 42);
    playThrough(6);
    vm::composeSlurArcs(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *arcs_);
    EXPECT_EQ(arcs_->marks[0].picture, 43);
    EXPECT_EQ(arcs_->marks[1].picture, 41);
    vm::composeSlurArcs(vm::currentStaffView(), vm::songPlayhead.melodyCursor, true, *arcs_);
    EXPECT_EQ(arcs_->marks[0].picture, 41);

    // A slur start whose links are 0 and 0 (it encloses another slur) gives an
    // arc of no width at note 0.
    note(20).arcLinks[0] = {0, 0};
    vm::composeSlurArcs(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, *arcs_);
    EXPECT_DOUBLE_EQ(arcs_->marks[1].x0, arcs_->marks[1].x1);
    EXPECT_DOUBLE_EQ(arcs_->marks[1].x0, playedAt(0) + 15);
}

// ---- Notes and rests ----

TEST_F(StaffLayers, BeforeTheFirstNoteEverythingIsComing) {
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    // Page 1: notes 0..16; 17 starts on the right edge.
    ASSERT_EQ(notes_->count, 17);
    for (int32_t k = 0; k < 17; ++k) {
        const vm::NoteMark& m = notes_->marks[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_EQ(m.index, k);
        EXPECT_EQ(m.state, 0);
        EXPECT_EQ(m.wholeX, scheduledAt(k));
        EXPECT_EQ(m.headX, m.wholeX);
        EXPECT_EQ(m.y, note(k).spelledStep + 300);
        EXPECT_EQ(m.kind, note(k).letter == 'r' ? vm::NoteMarkKind::rest : vm::NoteMarkKind::note);
    }
    EXPECT_EQ(notes_->marks[0].wholeX, 245);
    EXPECT_EQ(notes_->marks[0].ledgerCount, 1);  // C4's own line
    EXPECT_EQ(notes_->marks[0].ledgerY, 460);
    EXPECT_EQ(notes_->marks[13].dotY, 235 + 300);  // Bb4: the dot half-way to A4
}

TEST_F(StaffLayers, SungNotesKeepTheirPlaceWhileTheSongWaits) {
    playThrough(5);
    note(3).playedAt += 40;  // sung a little late
    vm::songClock.songStartTime = 300; // then the song waited 300 ms for a hit
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(notes_->marks[static_cast<std::size_t>(k)].state, 2) << k;
        EXPECT_EQ(notes_->marks[static_cast<std::size_t>(k)].wholeX, playedAt(k)) << k;
    }
    EXPECT_EQ(notes_->marks[3].wholeX, 395 + 7);
    EXPECT_EQ(notes_->marks[5].state, 1);
    EXPECT_EQ(notes_->marks[5].wholeX, playedAt(5));
    EXPECT_EQ(notes_->marks[6].state, 0);
    EXPECT_EQ(notes_->marks[6].wholeX, 632 + 54) << "coming notes move right by the wait";
    // The current note before it starts is coming, where the score puts it now.
    note(5).playedAt = -1;
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->marks[5].state, 0);
    EXPECT_EQ(notes_->marks[5].wholeX, scheduledAt(5));
    // Plain: the same places, every sprite coming.
    vm::composeSongNotes(vm::currentStaffView(), true, *notes_);
    for (const vm::NoteMark& m : *notes_) EXPECT_EQ(m.state, 0) << m.index;
    EXPECT_EQ(notes_->marks[3].wholeX, 402);
}

TEST_F(StaffLayers, HiddenNotesShowOnlyTheirCoverUntilSung) {
    playThrough(16);
    turnPageTo(16);
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    ASSERT_GE(notes_->count, 2);
    EXPECT_EQ(notes_->marks[1].index, 17);
    EXPECT_EQ(notes_->marks[1].kind, vm::NoteMarkKind::cover);
    EXPECT_EQ(notes_->marks[1].wholeX, scheduledAt(17));
    // Current (not started): still covered.
    vm::songClock.currentNoteIndex = 17;
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->marks[1].kind, vm::NoteMarkKind::cover);
    // Sung: shown like any other note.
    playThrough(18);
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->marks[1].kind, vm::NoteMarkKind::note);
    EXPECT_EQ(notes_->marks[1].state, 2);
}

TEST_F(StaffLayers, TheSongEndedAndTheEmptySong) {
    playThrough(23);
    vm::songClock.currentNoteIndex = vm::melodyNoteCount;
    turnPageTo(16);
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    ASSERT_EQ(notes_->count, 8);
    for (const vm::NoteMark& m : *notes_) EXPECT_EQ(m.state, 2) << m.index;

    vm::melodyNoteCount = 0;
    vm::songClock.currentNoteIndex = -1;
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->count, 0);
}

TEST_F(StaffLayers, ANoteOnTheRightEdgeEndsThePage) {
    // Note 9 starts exactly at the page end: neither it nor anything after.
    vm::viewTimeSpan = note(9).startMs;
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->count, 9);
    vm::viewTimeSpan += 1;
    vm::composeSongNotes(vm::currentStaffView(), false, *notes_);
    EXPECT_EQ(notes_->count, 10);
}

// ---- Accidentals, decorations, bar lines, chord accents ----

TEST_F(StaffLayers, AccidentalsStandBeforeTheirHeads) {
    vm::composeAccidentals(vm::currentStaffView(), 0, {}, *signs_);
    // F4 natural and Bb4, 7 left of the head's x, the sign's top 5 below the
    // reference height; the hidden C#5 shows none.
    ASSERT_EQ(signs_->count, 2);
    EXPECT_EQ(signs_->marks[0], (vm::SignMark{3, 50, 395 - 7, 510 - 33, 28}));
    EXPECT_EQ(signs_->marks[1], (vm::SignMark{13, 47, scheduledAt(13) - 7, 540 - 33, 28}));
}

TEST_F(StaffLayers, MarksOfFinishedCurrentAndComingNotes) {
    note(17).decoration = 'T';
    vm::viewTimeSpan = 20000;
    playThrough(12);
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    // F4 finished (sung), Bb4 coming; the hidden C#5 has no mark.
    ASSERT_EQ(signs_->count, 2);
    EXPECT_EQ(signs_->marks[0].picture, 52);
    EXPECT_EQ(signs_->marks[0].left, playedAt(3) - 7);
    EXPECT_EQ(signs_->marks[1].picture, 47);

    playThrough(13);
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    EXPECT_EQ(signs_->marks[1].picture, 48) << "current once started";
    note(13).playedAt = -1;
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    EXPECT_EQ(signs_->marks[1].picture, 47) << "coming before that";

    // Once the hidden note has been passed, its marks show.
    playThrough(18);
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    ASSERT_EQ(signs_->count, 3);
    EXPECT_EQ(signs_->marks[1].picture, 49);
    EXPECT_EQ(signs_->marks[2], (vm::SignMark{17, 46, playedAt(17) - 7, 550 - 33, 28}));
    vm::composeDecorations(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    ASSERT_EQ(signs_->count, 2);
    EXPECT_EQ(signs_->marks[0], (vm::SignMark{17, 58, playedAt(17) + 17, 550 + 25, 30}));
    EXPECT_EQ(signs_->marks[1], (vm::SignMark{19, 53, scheduledAt(19) + 17, 550 + 25, 30}));

    // On the next page the signs of notes sung on the page before are gone
    // with their heads.
    turnPageTo(16);
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *signs_);
    ASSERT_EQ(signs_->count, 1);
    EXPECT_EQ(signs_->marks[0].index, 17);
}

TEST_F(StaffLayers, ComingMarksBeyondThePageAreSkippedButThePlainTwinsDrawThem) {
    vm::viewTimeSpan = note(13).startMs;  // Bb4 starts on the edge
    note(16).accidental = '=';            // and a later note
    vm::composeAccidentals(vm::currentStaffView(), 0, {}, *signs_);
    EXPECT_EQ(signs_->count, 1);
    vm::composeAccidentals(vm::currentStaffView(), 0, {.plain = true}, *signs_);
    ASSERT_EQ(signs_->count, 3);  // still not the hidden note's
    EXPECT_EQ(signs_->marks[0].picture, 50);
    EXPECT_EQ(signs_->marks[1].picture, 47);
    EXPECT_EQ(signs_->marks[2].picture, 50);
    playThrough(5);
    vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {.plain = true}, *signs_);
    EXPECT_EQ(signs_->marks[0].picture, 50) << "finished, and still in the coming look";
}

TEST_F(StaffLayers, BarLinesByRunAndTheFinalBar) {
    // c = 0: note 0 counts as the last started; bar lines of coming notes up
    // to the page edge.
    vm::composeBarLines(vm::currentStaffView(), 0, {}, *bars_);
    ASSERT_EQ(bars_->count, 2);
    EXPECT_EQ(bars_->marks[0], (vm::BarMark{6, 2, scheduledAt(6), false}));
    EXPECT_EQ(bars_->marks[1], (vm::BarMark{16, 2, scheduledAt(16), true}));

    // A bar line on the last started note, not yet started: its own colour
    // at the written place.
    vm::songClock.currentNoteIndex = 6;
    vm::composeBarLines(vm::currentStaffView(), 7, {}, *bars_);
    EXPECT_EQ(bars_->marks[0], (vm::BarMark{6, 1, scheduledAt(6), false}));

    // The final bar belongs to the end entry; an end bar is a single line.
    playThrough(17);
    turnPageTo(16);
    vm::viewTimeSpan = 6200;
    vm::composeBarLines(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *bars_);
    // The bar line of bar 2 was sung on the page before: it would stand over
    // the clefs, left of the note area, and is left out like its notes.
    ASSERT_EQ(bars_->count, 4);
    EXPECT_EQ(bars_->marks[0], (vm::BarMark{16, 0, playedAt(16), true}));
    EXPECT_EQ(bars_->marks[1], (vm::BarMark{19, 2, scheduledAt(19), false}));
    EXPECT_EQ(bars_->marks[3], (vm::BarMark{24, 2, scheduledAt(24), false}));
    // A shorter page ends the run at the first entry beyond it.
    vm::viewTimeSpan = 4000;
    vm::composeBarLines(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, *bars_);
    EXPECT_EQ(bars_->count, 2);
    // The grand staff goes on to the end entry and shifts by x0.
    vm::composeBarLines(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {.x0 = 1, .throughPageEnd = true}, *bars_);
    ASSERT_EQ(bars_->count, 4);
    EXPECT_EQ(bars_->marks[3].x, scheduledAt(24) + 1);
}

TEST_F(StaffLayers, ChordAccentsByRun) {
    for (int32_t k = 0; k < 4; ++k) {
        vm::SongNote& chord = vm::chordNotes[static_cast<std::size_t>(k)];
        chord.startMs = 1000 * k;
        chord.decoration = k == 1 ? ' ' : 'L';
    }
    vm::chordNotes[0].playedAt = 20;
    vm::chordNotes[1].playedAt = 1000;
    vm::chordNoteCount = 4;
    vm::composeChordAccents(vm::currentStaffView(), 2, *accents_);
    ASSERT_EQ(accents_->count, 3);
    EXPECT_EQ(accents_->marks[0], (vm::AccentMark{0, 0, 245 + 4 + 10, 590}));
    EXPECT_EQ(accents_->marks[1], (vm::AccentMark{2, 2, 245 + 360 + 10, 590}));
    // Coming entries have no page test.
    EXPECT_EQ(accents_->marks[2], (vm::AccentMark{3, 2, 245 + 540 + 10, 590}));
    vm::composeChordAccents(vm::currentStaffView(), 3, *accents_);
    EXPECT_EQ(accents_->marks[1], (vm::AccentMark{2, 1, 245 + 360 + 10, 590}));
}

// ---- The grand staff ----

TEST_F(StaffLayers, GrandStaffColourKindsFromTheSyllable) {
    const std::pair<const char*, int32_t> syllables[] = {{"0", 0}, {"1a", 1}, {"2", 2}, {"3", 3},
                                                         {"4", 0}, {"x", 0},  {"", 0}};
    for (auto [syllable, kind] : syllables) {
        note(0).syllable = syllable;
        EXPECT_EQ(vm::grandStaffColourKind(note(0)), kind) << syllable;
    }
    note(3).syllable = "2";  // not yet played: kind 2 all the same
    note(13).syllable = "3";
    note(10).syllable = "1";
    vm::composeGrandStaffNotes(vm::currentStaffView(), 1, *notes_);
    EXPECT_EQ(notes_->marks[3].state, 2);
    EXPECT_EQ(notes_->marks[10].state, 1);
    EXPECT_EQ(notes_->marks[13].state, 3);
    vm::composeGrandStaffAccidentals(vm::currentStaffView(), 1, 0, *signs_);
    ASSERT_EQ(signs_->count, 2);
    EXPECT_EQ(signs_->marks[0].picture, 52);  // natural, kind 2
    EXPECT_EQ(signs_->marks[1].picture, 47);  // flat, kind 3 gives the kind-0 sign
    note(13).syllable = "1";
    vm::composeGrandStaffAccidentals(vm::currentStaffView(), 1, 0, *signs_);
    EXPECT_EQ(signs_->marks[1].picture, 48);
}

TEST_F(StaffLayers, GrandStaffAccidentalQuadHangsFromItsTopLeftCorner) {
    vm::composeGrandStaffAccidentals(vm::currentStaffView(), 1, 0, *signs_);
    // F4 natural at X 395 + 1, Y 510: top left (X - 7, Y - 5), 28 down.
    const vm::SignMark& natural = signs_->marks[0];
    EXPECT_EQ(natural.left, 396 - 7);
    EXPECT_EQ(natural.bottom + natural.height, 510 - 5);
    EXPECT_EQ(natural.height, 28);
    // No test against the page's right edge.
    vm::viewTimeSpan = 100;
    vm::composeGrandStaffAccidentals(vm::currentStaffView(), 1, 0, *signs_);
    EXPECT_EQ(signs_->count, 2);
}

TEST_F(StaffLayers, GrandStaffNotesHeadsAtTheUnroundedX) {
    vm::songTiming.pixelsPerMs = 0.1234f;
    vm::composeGrandStaffNotes(vm::currentStaffView(), 1, *notes_);
    const vm::NoteMark& d = notes_->marks[1];
    const double x = 500 * double(vm::songTiming.pixelsPerMs) + 245 + 1;
    EXPECT_DOUBLE_EQ(d.headX, x);
    EXPECT_DOUBLE_EQ(d.x, x);
    EXPECT_EQ(d.wholeX, 308);
    // With currentNoteIndex -1 note 0 is the current note where the score puts it.
    EXPECT_EQ(notes_->marks[0].wholeX, 246);
    note(17).syllable = "1";
    playThrough(16);
    turnPageTo(16);
    vm::composeGrandStaffNotes(vm::currentStaffView(), 1, *notes_);
    EXPECT_EQ(notes_->marks[1].kind, vm::NoteMarkKind::cover);
}

TEST_F(StaffLayers, GrandStaffBeamsAtTheScoresTimes) {
    vm::songClock.displayOriginTime = 777;  // not read by the grand staff's beams
    vm::composeGrandStaffBeams(vm::currentStaffView(), 1, *grandBeams_);
    // Kind 1 from its stem to its own end, kind 7 into its stem; the middle
    // and the sixteenth kinds draw nothing.
    std::vector<int32_t> indices;
    for (const vm::GrandBeamBar& bar : *grandBeams_) indices.push_back(bar.index);
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 3, 6, 13}));
    const vm::GrandBeamBar& first = grandBeams_->marks[0];
    EXPECT_DOUBLE_EQ(first.left, 500 * double(vm::songTiming.pixelsPerMs) + 246 + 25);
    EXPECT_DOUBLE_EQ(first.right, (500 + note(1).lengthMs) * double(vm::songTiming.pixelsPerMs) + 246);
    EXPECT_EQ(first.bottom, 190 + 300 + 24);
    const vm::GrandBeamBar& last = grandBeams_->marks[1];
    EXPECT_DOUBLE_EQ(last.right - last.left, 25);
    EXPECT_EQ(last.bottom, 210 + 300 + 24);
}

TEST_F(StaffLayers, GrandStaffNowLineFollowsTheLastStartedNotesShift) {
    vm::songClock.displayOriginTime = 100;
    EXPECT_DOUBLE_EQ(vm::grandStaffNowLineX(vm::currentStaffView(), 2100, 0), 2000 * double(vm::songTiming.pixelsPerMs) + 246);
    EXPECT_DOUBLE_EQ(vm::grandStaffNowLineX(vm::currentStaffView(), 2100, 7),
                     (2000 + 150) * double(vm::songTiming.pixelsPerMs) + 246);
}

TEST(HiddenChordMarker, LitAndShakenWhileAVoiceSounds) {
    vm::exerciseVoices = {};
    vm::shakeOffset = {1, -1};
    EXPECT_EQ(vm::hiddenChordMarker(500), (vm::HiddenMarker{59, 498, 365}));
    vm::exerciseVoices[3].highlighted = 1;
    EXPECT_EQ(vm::hiddenChordMarker(500), (vm::HiddenMarker{60, 499, 364}));
    vm::exerciseVoices = {};
    vm::shakeOffset = {};
}

}  // namespace

}  // namespace staff_placement_test
