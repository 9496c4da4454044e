// What a row of lesson 77's narrated pages shows besides the teacher and his
// balloon: one main figure (with its step or picture in the row) and the
// marks drawn with it, and the few things that move by frame inside a row.
// The moving parts are worked out here as plain numbers, from tables of
// keyframes (lessons/shell/tracks.h), so that they can be checked without a
// window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lessons/shell/script_rows.h"
#include "song/render/voice_shake.h"

namespace vm::intervals_intro {

// The main figure of a row: the top byte of its scene (shows); the row's own
// figure is the teacher's.
namespace fig {
enum : int8_t {
    none,
    entryStaff,      // the Welcome's first staff, C4-G4 (growing over a row of its own)
    twoFifths,       // the two fifths; step: the titles (0, 1, 2)
    summary,         // the Summary panel; step: its stage
    melody,          // the two Silent Night pictures
    threeFlavours,   // the three kinds of intervals; step: how many
    ladder,          // the semitone ladder page; picture: side picture 1 or 2
    staffOnly,       // the side picture, the staff and the voices' notes
    numbersChart,    // the interval numbers chart; step
    namesChart,      // the interval names chart; step (moving over a row with scene::ramp)
    keyboard,        // the keyboard page of the simple intervals; step: the upper note
    grandStaffNamed, // a perfect fifth on the grand staff, its name's two parts
    intervalStaff,   // the bare treble staff from x 1
    slide,           // a picture of "Images41" at x -140; picture
    inversionBoxes,  // the inversion's half-step boxes over picture 3 or 9; picture
    leftPicture,     // picture 12 at x -260 (and picture at x 351, if any)
    ladderPage,      // the tritone's ladder page
    overlay,         // the overlay picture
    exerciseScreen,  // the narrow/wide exercise's screen
    widePicture,     // the first wide picture
    wholeTones,      // the tritone's ladder with its whole-tone brackets, no picture at x 351
};
}  // namespace fig
constexpr uint64_t shows(int8_t figure) { return static_cast<uint64_t>(static_cast<uint8_t>(figure)) << 56; }
constexpr int8_t figureOf(uint64_t scene) { return static_cast<int8_t>(scene >> 56); }

// Marks drawn with a row's figure (ScriptRow::scene).
namespace scene {
inline constexpr uint64_t loadingBar = 1ull << 0;
inline constexpr uint64_t bracket1 = 1ull << 1;   // the first fifth's half-step bracket
inline constexpr uint64_t bracket2 = 1ull << 2;   // the second fifth's
inline constexpr uint64_t labels = 1ull << 3;     // the "P5" labels under the fifths
inline constexpr uint64_t bracket = 1ull << 4;    // the voices' half-step bracket
inline constexpr uint64_t ramp = 1ull << 5;       // the chart moves into its step over the row
inline constexpr uint64_t pointing = 1ull << 6;   // the teacher points at the note that sounds
inline constexpr uint64_t climbing = 1ull << 7;   // the teacher climbs the ladder with the count
inline constexpr uint64_t ratio = 1ull << 8;      // the frequency-ratio example; step: its stage
inline constexpr uint64_t octavePair = 1ull << 9;       // ladder bars of C4 and C5
inline constexpr uint64_t fifthPair = 1ull << 10;       // C4 and G4
inline constexpr uint64_t secondFifthPair = 1ull << 11; // D4 and A4
inline constexpr uint64_t sliding = 1ull << 12;   // the row's figure slides (see slidingCopyOffset)
inline constexpr uint64_t growing = 1ull << 13;   // the staff grows to the right over the row
inline constexpr uint64_t redPath = 1ull << 14;   // the red frequency path
inline constexpr uint64_t blackPath = 1ull << 15; // the black one
inline constexpr uint64_t yellowStrip = 1ull << 16;
inline constexpr uint64_t redStrip = 1ull << 17;
inline constexpr uint64_t semitoneLadder = 1ull << 18;
inline constexpr uint64_t counting = 1ull << 19;  // the counted half steps "1" .. "7"
inline constexpr uint64_t turning = 1ull << 20;   // the inversion's pictures turn, with their intervals
inline constexpr uint64_t octaveMove = 1ull << 21;  // the lower note moves up an octave
inline constexpr uint64_t cursor = 1ull << 22;      // the melody's cursor
inline constexpr uint64_t tritoneWord = 1ull << 23;
}  // namespace scene

// How the teacher walks over a row (ScriptRow::move): from the row's place
// by (dx, dy), evenly over its frames.
namespace walk {
enum : uint8_t { stands, rise140, rise180, left400, right90, left220, left200Down73, left200 };
}  // namespace walk
struct Walk {
    int16_t dx = 0, dy = 0;
};
inline constexpr std::array<Walk, 8> kWalks{{{0, 0}, {0, 140}, {0, 180}, {-400, 0}, {90, 0}, {-220, 0}, {-200, -73}, {-200, 0}}};

// The moving parts, by frame.

// A value that moves evenly over a row: `from` on its first frame, `to` on
// the frame after its last.
double acrossRow(const ScriptRow& row, int32_t frame, double from, double to);

// The copy of the first fifth that slides onto the second: its offset to the
// right (it stays there once it has arrived).
int32_t slidingCopyOffset(int32_t frame);

// The Welcome's marks by frame, besides the brackets and labels its rows
// name: the "+7" arrows growing up each fifth, the counted "1    2" under
// each, the small picture marks, and the copy of the first fifth rising by
// a whole tone onto the second with its "+2" arrows.
struct GrowingArrow {
    bool shown = false;
    int32_t x = 0, from = 0, to = 0;  // upward, from y `from` to the tip at y `to`
    int32_t labelX = 0, labelY = 0;
    bool operator==(const GrowingArrow&) const = default;
};
struct PointAt {
    int32_t x = 0, y = 0;
    bool operator==(const PointAt&) const = default;
};
struct WelcomeMarks {
    std::array<GrowingArrow, 2> sevenArrows{};  // the first fifth's, the second's
    std::array<int32_t, 2> counted{};           // notes counted under each fifth (0..2)
    std::optional<PointAt> pictureMark;
    int32_t copyRise = 0;                       // how far the slid copy has risen (0..10)
    std::array<GrowingArrow, 2> twoArrows{};    // "+2" under the copy's notes
    int32_t riseLineX = 0;                      // the risen copy's left upright line; 0: none
    bool operator==(const WelcomeMarks&) const = default;
};
WelcomeMarks welcomeMarksAt(int32_t frame);

// While the Welcome plays each fifth again (its rows with scene::pointing)
// the teacher points at the note that sounds: at the lower one (where the
// row stands him) while the sequencer plays the first voice, at the upper
// one (40 right and 40 up) while it plays the second, the third or all;
// between notes he stands by the lower one for the first six frames of the
// row and by the upper one after. Other rows: none.
std::optional<PointAt> pointingTeacherAt(const ScriptRow& row, int32_t frame, int32_t sequencerState);

// The "P5" label under a fifth of the Welcome: a red U from the lower note
// down to y 340, across and up to the upper note, and its text's place.
struct IntervalLabel {
    std::array<PointAt, 4> corners{};
    PointAt text;
    bool operator==(const IntervalLabel&) const = default;
};
IntervalLabel intervalLabel(int32_t x1, int32_t lowNote, int32_t x2, int32_t highNote);

// The cursor over a Silent Night picture, 3.19 pixels a frame from x 150
// while the recording plays.
int32_t melodyCursorX(int32_t frame);

// The counting labels of C to G: how many stand at a frame (0..7).
int32_t countedHalfSteps(int32_t frame);

// The highlight rings of the worked example around the frequencies it
// divides: A4's while "that is 440 Hz" and "and divide it" are said, D4's too
// while the teacher names it.
std::array<std::optional<PointAt>, 2> ratioHighlightsAt(int32_t frame);

// The red frequency path's growing end in 9052..9120 (x, y of its tip) and
// how many segments stand complete.
struct PathTip {
    int32_t segments = 0;
    int32_t x = 0, y = 0;
    bool operator==(const PathTip&) const = default;
};
PathTip redPathTip(int32_t frame);

// The inversion's moving lower note in 13534..13633: its pitch bar (x, y),
// whether it rests with whiskers, and the whole note's x and whether it
// has reached C5.
struct OctaveMove {
    int32_t barX = 243, barY = 166;
    bool whiskers = true;
    double noteX = 735;
    bool upper = false;
    bool operator==(const OctaveMove&) const = default;
};
OctaveMove octaveMoveAt(int32_t frame);

// The interval numbers page's marks in 11202..12932: the boxes beside the
// keyboard, the red arrows growing up it and pointing at the name's parts,
// the words in the 24-point font, the brackets and the "P5" label, and the
// picture marks over the chart.
enum class WordColour : uint8_t { orange, pink, white, blue, black };
struct WordMark {
    std::string_view text;
    int32_t x = 0, y = 0;
    WordColour colour = WordColour::black;
    bool operator==(const WordMark&) const = default;
};
struct LineMark {
    PointAt from, to;
    bool operator==(const LineMark&) const = default;
};
struct NumbersPageMarks {
    bool yellowBox = false, ochreBox = false;
    std::array<std::optional<LineMark>, 2> arrows{};
    std::array<WordMark, 4> words{};
    int32_t wordCount = 0;
    bool keyboardBracket = false;  // the voices' bracket beside the keyboard's staff
    bool fifthNamed = false;       // the fifth's bracket and its "P5" label
    std::optional<PointAt> smallMark, largeMark;
    bool operator==(const NumbersPageMarks&) const = default;
};
NumbersPageMarks numbersPageMarksAt(int32_t frame);

// The perfect intervals page's marks in 15040..16394: the large picture
// marks on the ladder's four full-length lines (appearing one by one), the
// four half-step brackets that they turn into small marks beside, and the
// small marks over the chart that go as each perfect interval is named.
struct PerfectPageMarks {
    std::array<std::optional<PointAt>, 4> large{};
    std::array<std::optional<PointAt>, 4> small{};
    bool brackets = false;
    bool operator==(const PerfectPageMarks&) const = default;
};
PerfectPageMarks perfectPageMarksAt(int32_t frame);

// The four brackets of 15487..15619: C4 with C4, F4, G4 and C5.
struct PerfectBracket {
    int32_t x1, height, upperNote;
};
inline constexpr std::array<PerfectBracket, 4> kPerfectBrackets{{{640, 0, 27}, {680, 153, 32}, {720, 214, 34}, {760, 367, 39}}};

// The tritone page's whole-tone brackets (C4 to D4 at x 640) stacked up the
// ladder: how many stand at a frame, and the lower line of each.
inline constexpr std::array<int32_t, 3> kWholeToneOffsets{-114, -53, 8};
int32_t wholeToneBracketCount(int32_t frame);

// The inversion page's staff and bars in 13361..14336: the whole notes at
// x 735 (0: none), the two pitch bars (the first in kind 2, the second in
// kind 0; 0: none) and their wobble, the numbers "1" to "6" beside the
// boxes, the dotted line between them and the picture mark. While the lower
// note moves up its octave (13534..13633) only the upper note stands; the
// move itself is octaveMoveAt's.
struct InversionFigure {
    bool staff = false;
    int32_t lowNote = 0, highNote = 0;
    int32_t barA = 0, barB = 0, barShape = 0;
    bool notesTremble = false;  // the inverted interval while it sounds
    bool numbers = false;
    bool dottedLine = false;
    std::optional<PointAt> mark;  // the large picture mark
    bool operator==(const InversionFigure&) const = default;
};
InversionFigure inversionFigureAt(int32_t frame);

// How far the inversion's two whole notes stand off their places on a frame
// of the given shake: while they tremble the lower note moves with the shake
// and the upper one against it (their pitch dots stay).
struct NoteShift {
    int32_t dx = 0, dy = 0;
    bool operator==(const NoteShift&) const = default;
};
struct InversionNoteShifts {
    NoteShift low, high;
    bool operator==(const InversionNoteShifts&) const = default;
};
InversionNoteShifts inversionNoteShifts(const InversionFigure& f, ShakeOffset shake);

// The tritone's ladder page (19860..20512): picture 12 at x -260, the red
// strip, the full ladder and the picture mark; picture 29 at x 351 until the
// whole tones are counted up the ladder (wholeToneBracketCount) from 20169.
struct TritoneLadder {
    bool shown = false;
    bool rightPicture = false;
    int32_t wholeTones = 0;
    std::optional<PointAt> mark;
    bool operator==(const TritoneLadder&) const = default;
};
TritoneLadder tritoneLadderAt(int32_t frame);

// The pictures at x 351 that turn one a frame into the inverted world.
int32_t turningPicture(int32_t frame);

// A page's title at a frame of its own (x 20 or x 560) and its message.
struct PageTitle {
    std::string_view text;
    int32_t x = 20;
};
PageTitle pageTitleAt(int32_t state, int32_t frame);
std::string_view messageTextOf(int32_t state);

}  // namespace vm::intervals_intro
