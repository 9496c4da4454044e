// What the lessons draw, decided without a window: the teacher's mouth on each
// frame, balloon outlines, the Welcome teacher's rows, ledger lines, the
// definition panel and the names of measured frequencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/stop.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/absolute_pitch/script_rows.h"
#include "audio_input/frequency_height.h"
#include "music/transposition.h"
#include "lessons/absolute_pitch/teacher.h"
#include "lessons/lesson_drawing.h"
#include "lessons/lesson_graphics.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_drawing_test {

namespace {

namespace ap = vm::absolute_pitch;

// Lesson 1's figure table over distinct texture names: entry e is 100 + e,
// the extra figures' pictures 200..202.
class TalkingFigures : public ::testing::Test {
protected:
    // The media tables are global, so the fixture fills them with made-up numbers and no picture
    // is loaded. As the entries differ, a result tells which one was picked: 118 is entry 18. The
    // two ranges stay apart while there are at most 100 talking figures.
    void SetUp() override {
        for (std::size_t e = 0; e < ap::media.images0.talkingFigures.size(); ++e) ap::media.images0.talkingFigures[e] = 100 + e;
        for (std::size_t e = 0; e < ap::media.extraFigureTextures.size(); ++e) ap::media.extraFigureTextures[e] = 200 + e;
    }
    // Zeroes the shared tables again, so that a later test in the same process does not find the
    // made-up numbers there and take them for loaded textures.
    void TearDown() override {
        ap::media.images0.talkingFigures.fill(0);
        ap::media.extraFigureTextures.fill(0);
    }
    static vm::FigurePictures show(int figure, int frame, int talkEnd, int rest) {
        return vm::talkingFigurePictures(ap::figureTable(), figure, frame, talkEnd, rest);
    }
};

// One cycle is 0, 1, 2, 2, 1, 0, so shape 0 shows on two frames running where cycles meet (frames
// 5 and 6). Twelve frames are checked to see the cycle repeat.
TEST_F(TalkingFigures, TheMouthOpensAndClosesOverSixFrames) {
    const std::array<int, 12> shapes{0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0};
    for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(vm::talkingShape(frame), shapes[frame]) << frame;
    // Figure 0: body entry 0, mouths 1..4.
    EXPECT_EQ(show(0, 7, 10, 3).mouth, 102u);  // phase 1
    EXPECT_EQ(show(0, 7, 10, 3).body, 100u);
    EXPECT_EQ(show(0, 10, 10, 3).mouth, 104u);  // rests from talkEnd on
    EXPECT_EQ(show(0, 4, 0, 2).mouth, 103u);    // rests at once
    // Five entries belong to an ordinary figure, so figure 3 starts at entry 15: body 115, mouths
    // 116 to 119. Frame 2 has shape 2, which gives 116 + 2 = 118.
    EXPECT_EQ(show(3, 2, 10, 3).body, 115u);
    EXPECT_EQ(show(3, 2, 10, 3).mouth, 118u);
}

TEST_F(TalkingFigures, TheSpecialFiguresHaveTheirOwnPicturesAndRestKinds) {
    // Figure 5 is one whole picture: it comes back as the mouth, entry 25, with body 0. It accepts
    // rest kind 4, which figure 0 refuses, and refuses kind 3, which figure 0 accepts.
    const vm::FigurePictures whole = show(5, 0, 0, 4);
    EXPECT_EQ(whole.body, 0u);
    EXPECT_EQ(whole.mouth, 125u);
    EXPECT_EQ(show(5, 0, 0, 3).stop, 7013);
    EXPECT_EQ(show(6, 3, 10, 0).body, 200u);
    EXPECT_EQ(show(6, 3, 10, 0).mouth, 108u);  // figure 1's mouths, phase 3 = shape 2
    // Frame 20 is past talkEnd 10, so the picture comes from rest kind 5 and not from the talking
    // cycle.
    EXPECT_EQ(show(7, 20, 10, 5).mouth, 202u);
    EXPECT_EQ(show(7, 20, 10, 5).body, 201u);
    struct Bad {
        int figure, rest, stop;
    };
    // A refused combination is reported by its stop number. For figures 0, 2 and 4 that is 7008
    // plus the figure; figures outside the table, 8 and -1, share 7014 with figure 6. Frame 20
    // lies after talkEnd 10, so the rest kind is what would be shown.
    for (const Bad& b : std::vector<Bad>{{0, 4, 7008}, {2, 5, 7010}, {4, -1, 7012}, {6, 4, 7014}, {7, 4, 7015},
                                         {8, 3, 7014}, {-1, 3, 7014}})
        EXPECT_EQ(show(b.figure, 20, 10, b.rest).stop, b.stop) << b.figure << " " << b.rest;
}

TEST_F(TalkingFigures, ThreeStretchesTalkAndRestInTurn) {
    // Talks until frame 42, rests with mouth 3, talks again from 46 until 105, then rests with the
    // last value, 2.
    const vm::TalkingStretches s{42, 3, 46, 105, 0, 0, 0, 2};
    struct Case {
        int frame;
        unsigned mouth;
    };
    // The mouth cycle starts afresh with the second stretch: frame 46 counts as phase 0 and gives
    // 101, frame 47 as phase 1 and gives 102. Counted from frame 0, frame 46 would be phase 4 and
    // give 102.
    for (const Case& c : std::vector<Case>{{0, 101}, {41, 101 + 0}, {43, 104}, {46, 101}, {47, 102}, {105, 103}})
        EXPECT_EQ(vm::talkingFigurePictures(ap::figureTable(), 0, c.frame, s).mouth, c.mouth) << c.frame;
    EXPECT_EQ(vm::talkingFigurePictures(ap::figureTable(), 6, 0, s).stop, 7014);
}

TEST(WelcomeTeacher, WalksInThenTalksByItsTable) {
    // The walking picture is the frame less 4, so frames 4 to 49 run through pictures 0 to 45. At
    // frame 50 the timeline rows take over.
    EXPECT_EQ(ap::welcomeTeacherFrame(4).walkingPicture, 0);
    EXPECT_EQ(ap::welcomeTeacherFrame(49).walkingPicture, 45);
    const vm::TimelineRow* first = ap::welcomeTeacherFrame(50).row;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->figure, 0);
    EXPECT_EQ(first->stretches.talkEnd1, 9);
    EXPECT_EQ(ap::welcomeTeacherFrame(452).row->figure, 1);
    EXPECT_EQ(ap::welcomeTeacherFrame(853).row->first, 795);
    // One frame before the walk, one after the last row, and a negative frame: a caller sees that
    // there is no teacher by a negative walking picture together with a null row.
    for (int frame : {3, 854, -1}) {
        EXPECT_LT(ap::welcomeTeacherFrame(frame).walkingPicture, 0) << frame;
        EXPECT_EQ(ap::welcomeTeacherFrame(frame).row, nullptr) << frame;
    }
    // The rows follow each other without a gap.
    const auto rows = ap::welcomeTimeline();
    // Both ends of a row are inclusive, so the next one must start at last + 1. A gap would leave
    // frames without a teacher, and an overlap would give a frame two rows.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, rows[i - 1].last + 1);
}

TEST(NavigationLegend, BothQuitLinesEndTheirDotsInTheSameColumn) {
    const std::string_view introduction = vm::legendQuitLine(vm::LegendQuit::introduction);
    const std::string_view exercise = vm::legendQuitLine(vm::LegendQuit::exercise);
    EXPECT_EQ(introduction, "Quit Introduction ... ");
    EXPECT_EQ(exercise, "Quit Exercise ....... ");
    // Both texts have 22 characters with the last dot at index 20, which is the same column in a
    // fixed-width font. Changing the words means changing the number of dots too.
    EXPECT_EQ(introduction.size(), exercise.size());
    EXPECT_EQ(introduction.find_last_of('.'), exercise.find_last_of('.'));
}

TEST(SpeechBalloons, OutlinesRunAroundBodyAndTail) {
    using P = std::array<vm::BalloonPoint, 7>;
    // Compares point by point in order, so the starting corner and the direction count as well as
    // the shape. Both outlines below start at the lower left corner and run anticlockwise, with y
    // growing upwards.
    auto same = [](const P& a, const P& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
        return true;
    };
    // Arguments are width, height and tail offset. The tail's near foot is at the offset, 40, its
    // tip 7 further and 10 below the body, its far foot 12 further.
    EXPECT_TRUE(same(vm::balloonOutline(vm::BalloonTail::down, 100, 30, 40),
                     P{{{0, 0}, {40, 0}, {47, -10}, {52, 0}, {100, 0}, {100, 30}, {0, 30}}}));
    // With the tail up, the feet are again at 100 and 112, but they lie on the top edge and the
    // tip stands 50 above it: 70 + 50 = 120.
    EXPECT_TRUE(same(vm::balloonOutline(vm::BalloonTail::up, 195, 70, 100),
                     P{{{0, 0}, {195, 0}, {195, 70}, {112, 70}, {107, 120}, {100, 70}, {0, 70}}}));
    // The tail to the right with offset 0 meets the right edge at the top corner.
    const auto right = vm::balloonTail(vm::BalloonTail::right, 200, 50, 0);
    EXPECT_EQ(right[2].x, 200);
    EXPECT_EQ(right[2].y, 50);
    EXPECT_EQ(right[1].x, 218);
}

TEST(SpeechBalloons, ABalloonIsNeverNarrowerThanItsLongestLine) {
    struct Case {
        const char* name;
        vm::BalloonTail tail;
        int x, width, offset, text;
        vm::BalloonBox box;
    };
    // The least width is the text plus 10. At the edge, text 300 needs 310, and 900 + 310 would
    // pass 1120, so x becomes 1120 - 310 = 810. The tail was at 900 + 40 = 940, so its offset
    // becomes 940 - 810 = 130.
    const Case cases[] = {
        {"wide enough: as given", vm::BalloonTail::down, 720, 280, 100, 250, {720, 280, 100}},
        {"exactly its line and the margins", vm::BalloonTail::down, 720, 260, 100, 250, {720, 260, 100}},
        // Lesson 1's "and holding the note for a while longer." (40 characters).
        {"grows to the right", vm::BalloonTail::down, 720, 280, 100, 360, {720, 370, 100}},
        {"tail up: to the right", vm::BalloonTail::up, 100, 195, 100, 300, {100, 310, 100}},
        {"tail right: grows to the left", vm::BalloonTail::right, 500, 200, 30, 270, {420, 280, 30}},
        // Past the window's edge it moves left, its tail still where it was.
        {"at the edge", vm::BalloonTail::down, 900, 200, 40, 300, {810, 310, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vm::BalloonBox box = vm::balloonBox(c.tail, c.x, c.width, c.offset, c.text);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.width, c.box.width);
        EXPECT_EQ(box.tailOffset, c.box.tailOffset);
        // A right tail sits on the right edge and its offset runs along the height, so x plus
        // offset says nothing there. Such a balloon keeps its right edge instead: 500 + 200 = 420
        // + 280.
        if (c.tail != vm::BalloonTail::right) {
            EXPECT_EQ(box.x + box.tailOffset, c.x + c.offset) << "the tail stays";
        }
    }
}

// Every balloon of the narrated lesson holds its longest line in the 9 by 15
// font, inside the window.
TEST(SpeechBalloons, EveryBalloonOfTheNarratedLessonHoldsItsLines) {
    namespace ap = vm::absolute_pitch;
    int balloons = 0, widened = 0;
    for (std::size_t p = 0; p < ap::kPageCount; ++p)
        for (const vm::ScriptRow& row : ap::pageRows(static_cast<ap::Page>(p))) {
            const vm::BalloonCue& cue = row.balloon;
            // Width 0 marks a script row without a balloon.
            if (cue.width == 0) continue;
            ++balloons;
            std::size_t longest = 0;
            for (std::string_view line : cue.lines) longest = std::max(longest, line.size());
            const int text = 9 * static_cast<int>(longest);
            const vm::BalloonBox box = vm::balloonBox(cue.tail, cue.place.x, cue.width, cue.tailOffset, text);
            EXPECT_GE(box.width, text + 10) << cue.lines[0];
            EXPECT_GE(box.width, cue.width);
            if (cue.tail != vm::BalloonTail::right) {
                EXPECT_LE(box.x + box.width, 1120) << cue.lines[0];
            }
            if (box.width > cue.width) ++widened;
        }
    // Without these two counts the test would also pass if the loop found no balloons, or none
    // that had to grow.
    EXPECT_GT(balloons, 50);
    EXPECT_GT(widened, 0) << "some of the lesson's balloons were too narrow for their text";
}

// Lesson 1 writes its sung and played notes as the song screens write a
// note: ledger lines off the staff and a sharp for a black key.
TEST(GrandStaffNotes, ASungNoteIsWrittenAsItsNearestNote) {
    namespace ap = vm::absolute_pitch;
    struct Case {
        const char* name;
        double hz;
        int spelledStep;
        char accidental;
        int ledgers, ledgerY;
    };
    // Steps go up by 10 for each staff position, so C4 is 180, D4 190 and C6, fourteen positions
    // higher, 320. A sharp keeps the step of its natural and adds '^'. A tone 40 cents sharp is
    // still within half a semitone of C4.
    const Case cases[] = {
        {"C#4: middle C's place, its ledger line and a sharp", 277.18, 180, '^', 1, 460},
        {"C4", 261.63, 180, ' ', 1, 460},
        {"C4 40 cents sharp", 261.63 * 1.0234, 180, ' ', 1, 460},
        {"D4 in the space above", 293.66, 190, ' ', 0, 0},
        {"G3 on the bass staff", 196.0, 150, ' ', 0, 0},
        {"C2 two lines below", 65.41, 40, ' ', 2, 320},
        {"A5 one line above", 880.0, 300, ' ', 1, 580},
        {"C6 two lines above", 1046.5, 320, ' ', 2, 580},
        {"F#4 a sharp on the staff", 369.99, 210, '^', 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ap::NoteNotation n = ap::noteNotationOfHeight(vm::frequencyToHeight(c.hz));
        EXPECT_EQ(n.spelledStep, c.spelledStep);
        EXPECT_EQ(n.accidental, c.accidental);
        EXPECT_EQ(n.ledgerCount, c.ledgers);
        if (c.ledgers > 0) {
            EXPECT_EQ(n.ledgerY, c.ledgerY);
        }
    }
    // The lesson's own notes by number: C2 and C6 of the two-note system, C4.
    EXPECT_EQ(ap::noteNotationOfStep(vm::noteNumberToStep(3)).ledgerCount, 2);
    EXPECT_EQ(ap::noteNotationOfStep(vm::noteNumberToStep(51)).ledgerCount, 2);
    EXPECT_EQ(ap::noteNotationOfStep(vm::noteNumberToStep(27)).ledgerY, 460);
    EXPECT_EQ(ap::noteNotationOfStep(vm::noteNumberToStep(28)).accidental, '^');
}

TEST(GrandStaffNotes, LedgerLinesByStep) {
    struct Case {
        int step, count, y;
    };
    // These answers differ from noteNotationOfHeight above: step 190 has a ledger line here but
    // none there, and step 320 gives y 600 here but 580 there. One cannot stand in for the other.
    for (const Case& c : std::vector<Case>{{340, 2, 600}, {320, 2, 600}, {310, 1, 580}, {300, 1, 580}, {250, 0, 0},
                                           {180, 1, 460}, {170, 1, 460}, {190, 1, 460}, {100, 0, 0}, {60, 1, 340},
                                           {50, 1, 340}, {40, 2, 320}, {20, 2, 320}}) {
        const vm::LedgerLines l = vm::grandStaffLedgerLines(c.step);
        EXPECT_EQ(l.count, c.count) << c.step;
        if (c.count) {
            EXPECT_EQ(l.y, c.y) << c.step;
        }
    }
}

TEST(AbsolutePitchDefinition, BuildsUpItemByItem) {
    const vm::DefinitionPanel start = vm::absolutePitchDefinition(0);
    EXPECT_EQ(start.x, 720);
    EXPECT_EQ(start.lineCount, 3);
    const vm::DefinitionPanel titleOnly = vm::absolutePitchDefinition(1);
    EXPECT_EQ(titleOnly.x, 220);
    ASSERT_EQ(titleOnly.lineCount, 1);
    EXPECT_EQ(titleOnly.lines[0].text, "Absolute Pitch (Wikipedia)");
    const vm::DefinitionPanel four = vm::absolutePitchDefinition(4);
    ASSERT_EQ(four.lineCount, 7);
    // Earlier items stay on the panel and just lose their current mark, so the line count grows
    // with the step: 1 at step 1, 7 at step 4, 11 at step 7.
    EXPECT_FALSE(four.lines[1].current);  // step 2's item is past
    EXPECT_TRUE(four.lines[5].current);   // step 4's item is spoken now
    EXPECT_EQ(four.lines[5].text, "- Identify and name all the tones of");
    EXPECT_EQ(four.lines[6].y, 85);
    const vm::DefinitionPanel all = vm::absolutePitchDefinition(7);
    EXPECT_EQ(all.lineCount, 11);
    for (int i = 0; i < all.lineCount; ++i) EXPECT_FALSE(all.lines[i].current);
}

TEST(NamingFrequencies, TheNearestNoteWithItsOctave) {
    struct Case {
        double hz;
        const char* name;
        int octave;
        int noteNumber;
        double official;
        int pitchClass;
    };
    // Note numbers count semitones from A1 = 0, pitch classes from A = 0, while the octave changes
    // at C. 452 Hz is about 47 cents above A4 and keeps its name; 53 Hz is about 64 cents below A1
    // and gets "?". For 4500 Hz the name is C#8 but the number stays at 74, B7.
    for (const Case& c : std::vector<Case>{{440.0, "A", 4, 36, 440.0, 0},
                                           {261.6, "C", 4, 27, 261.63, 3},
                                           {233.0, "A#", 3, 25, 233.08, 1},
                                           {452.0, "A", 4, 36, 440.0, 0},
                                           {55.0, "A", 1, 0, 55.0, 0},
                                           {54.0, "A", 1, 0, 0.0, 0},   // named, but below the official range
                                           {65.41, "C", 2, 3, 65.41, 3},
                                           {3951.0, "B", 7, 74, 3951.07, 2},
                                           {4500.0, "C#", 8, 74, 0.0, 4},  // past B7: no official frequency
                                           {53.0, "?", 0, 0, 0.0, -1},
                                           {1.0, "?", 0, 0, 0.0, -1},
                                           {0.0, "?", 0, 0, 0.0, -1}}) {
        std::string name;
        // The outputs start at values that no case expects, so one left unset by the call fails
        // the test, even where 0 is expected.
        int noteNumber = -9, octave = -9;
        double official = -1;
        const int pitchClass = vm::frequencyToNoteName(name, noteNumber, octave, c.hz, official);
        EXPECT_EQ(name, c.name) << c.hz;
        EXPECT_EQ(octave, c.octave) << c.hz;
        EXPECT_EQ(noteNumber, c.noteNumber) << c.hz;
        EXPECT_NEAR(official, c.official, 0.01) << c.hz;
        EXPECT_EQ(pitchClass, c.pitchClass) << c.hz;
    }
}

TEST(MarkerSprites, ByKind) {
    EXPECT_EQ(vm::pitchMarkerSprite(0), 86);
    EXPECT_EQ(vm::pitchMarkerSprite(1), 85);
    EXPECT_EQ(vm::pitchMarkerSprite(2), 87);
    // Kind 3 has a sprite on the staff but none as a pitch marker. An unknown kind gives 0.
    EXPECT_EQ(vm::pitchMarkerSprite(3), 0);
    EXPECT_EQ(vm::staffMarkerSprite(3), 86);
    EXPECT_EQ(vm::staffMarkerSprite(4), 0);
}

}  // namespace

}  // namespace lesson_drawing_test
