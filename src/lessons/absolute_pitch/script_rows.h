// The narrated pages of lesson 1 as tables (lessons/shell/script_rows.h):
// one row per stretch of script frames, naming the clip the teacher speaks on
// the row's first frame, the balloon, what else the row shows (the scene bits
// below) and where the teacher stands. What a page decides at single frames
// (verdicts, jumps, page changes) is in its event rows, beside the script's
// calls (script.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"

namespace vm::absolute_pitch {

// What a coordinate is measured from (Place::from). The heights are the
// screen heights of measured or written notes (frequencyToHeight, rounded);
// the staff step is the recognised note's written staff position.
enum From : uint8_t {
    fixed,
    firstNote,    // H1: the first hummed note
    secondNote,   // H2: the repeated or scale note
    writtenNote,  // HR: the written pitch of the recognised note
    staffStep,    // S
    staffPlace,   // S, and 12 px higher when the note lies in a space
};

inline constexpr Place kStage = at(750, 460);  // where the teacher talks from by default

// What a row shows besides balloon and teacher, drawn in this order.
namespace scene {
inline constexpr uint64_t staff = 1ull << 0;            // the grand staff and its clefs
inline constexpr uint64_t noteZero = 1ull << 1;         // the note waiting at the bottom of the staff (x 600)
inline constexpr uint64_t loadingBar = 1ull << 2;       // the bar of a page's first frames
inline constexpr uint64_t firstOrZero = 1ull << 3;      // the first hummed note when one was measured, else note 0
inline constexpr uint64_t sungNote = 1ull << 4;         // the first hummed note at x 600
inline constexpr uint64_t slidingNote = 1ull << 5;      // the first hummed note moving from x 600 to 500
inline constexpr uint64_t initialNote = 1ull << 6;      // the first hummed note at x 500, "Initially" / "Sung Note"
inline constexpr uint64_t repeatedNote = 1ull << 7;     // the second note at x 600 when measured, else note 0
inline constexpr uint64_t recognized = 1ull << 8;       // R: the first note at x 500 "Recognized as .."
inline constexpr uint64_t yourNoteMaybe = 1ull << 9;    // Y?: Y when the scale note was measured, else note 0
inline constexpr uint64_t yourNote = 1ull << 10;        // Y: the scale note at x 600 "Your Note"
inline constexpr uint64_t officialNote = 1ull << 11;    // O: the written pitch at x 500 "Official", then Y
inline constexpr uint64_t comparison = 1ull << 12;      // C: the written note on the grand staff beside the sung one
inline constexpr uint64_t respelled = 1ull << 13;       // C*: the staff step worked out again every frame
inline constexpr uint64_t greenLine = 1ull << 14;       // G
inline constexpr uint64_t blueLine = 1ull << 15;        // B
inline constexpr uint64_t deviation = 1ull << 16;       // D: "Deviation .. cents"
inline constexpr uint64_t definition = 1ull << 17;      // P(step): the criteria of absolute pitch
inline constexpr uint64_t tomorrow = 1ull << 18;        // T(step): the "tomorrow" comparison
inline constexpr uint64_t tomorrowBounce = 1ull << 19;  // the bouncing "tomorrow" note
inline constexpr uint64_t twoNotes = 1ull << 20;        // E: the low and the high note (C2, C6) at x 600
inline constexpr uint64_t middleNote = 1ull << 21;      // C4 at x 600
inline constexpr uint64_t bands = 1ull << 22;           // the two coloured bands of the two-note system
inline constexpr uint64_t buttonPair = 1ull << 23;      // LowNote and HighNote
inline constexpr uint64_t octaves = 1ull << 24;         // four octave pictures stacked (picture: arrangement)
inline constexpr uint64_t staffSegment = 1ull << 25;    // a short grand staff from x 1 to 280
inline constexpr uint64_t backgroundPicture = 1ull << 26;  // Q(picture): a large tuning picture
inline constexpr uint64_t bannerHigh = 1ull << 27;      // the wide strip at (170, 311), from frame 8443
inline constexpr uint64_t bannerLow = 1ull << 28;       // the wide strip at (170, 271)
inline constexpr uint64_t smallPicture = 1ull << 29;    // the small picture beside the deviation lines
inline constexpr uint64_t playedNote = 1ull << 30;      // the note the question played, at x 600
inline constexpr uint64_t answerArrowGrows = 1ull << 31;  // an arrow growing towards the right answer's side
inline constexpr uint64_t answerArrow = 1ull << 32;
inline constexpr uint64_t otherArrowGrows = 1ull << 33;   // towards the other side
inline constexpr uint64_t otherArrow = 1ull << 34;
inline constexpr uint64_t arrowsToMiddle = 1ull << 35;    // from both notes towards middle C
inline constexpr uint64_t largePicture = 1ull << 36;      // picture k of the quarter-tone story
inline constexpr uint64_t separationGrows = 1ull << 37;   // the line between the bands, growing
inline constexpr uint64_t separation = 1ull << 38;
inline constexpr uint64_t pitchLine = 1ull << 39;         // the played note's pitch, in blue
inline constexpr uint64_t lowLineGrows = 1ull << 40;
inline constexpr uint64_t lowLine = 1ull << 41;
inline constexpr uint64_t highLineGrows = 1ull << 42;
inline constexpr uint64_t highLine = 1ull << 43;
inline constexpr uint64_t arrowUpGrows = 1ull << 44;
inline constexpr uint64_t arrowDownGrows = 1ull << 45;
inline constexpr uint64_t arrowsMeet = 1ull << 46;
inline constexpr uint64_t singing = 1ull << 47;           // the learning box, the note and the microphone icon
inline constexpr uint64_t thinking = 1ull << 48;          // the note bobs every 2 frames
inline constexpr uint64_t adjusting = 1ull << 49;         // every 8 frames
inline constexpr uint64_t noteToMicrophone = 1ull << 50;
inline constexpr uint64_t noteBack = 1ull << 51;
inline constexpr uint64_t noteAtMicrophone = 1ull << 52;
inline constexpr uint64_t picture512 = 1ull << 53;        // the product picture
}  // namespace scene

// The teacher moving within a row (by the frame), instead of standing.
enum TeacherMove : uint8_t { noMove, walkIn, toStage, slideRight, bob, toPicture };

// Which of a row's variants plays: the rows of one frame range that differ
// by the result of the test before.
enum Variant : uint8_t { always = kEveryVariant, sameNote, otherNote, highAnswer, lowAnswer };

// The lesson's own cues: narration numbers of a row that are not clips of their own.
inline constexpr int32_t kSpokenNoteName = -2;  // the recognised note's name
inline constexpr int32_t kSpokenOctave = -3;    // its octave number

// The narrated pages: their state, rows and teacher.
enum class Page : uint8_t { welcome, firstHum, repeatedHum, criteria, lowOrHigh, octave, semitone };
inline constexpr std::size_t kPageCount = 7;

Page pageOfState(int32_t state);  // states 2, 4, 6, 8, 10, 12, 14
std::span<const ScriptRow> pageRows(Page page);
// The page's rows and its event rows (script.cpp).
NarratedScript narratedScript(Page page);

// The results that choose a row's variant.
struct VariantResults {
    bool sameNote = false;
    bool highAnswer = false;  // the right answer of the question before was HighNote
};
bool variantHolds(Variant variant, const VariantResults& results);
// The row of a frame for the page's current results.
const ScriptRow* findScriptRow(Page page, int32_t frame, const VariantResults& results);

}  // namespace vm::absolute_pitch
