// The learning box of the singing lessons: five compartments of up to 18
// note cards. Each exercise draws one card; a take sung well moves it one
// compartment up, a poor one sends it back to the first. The card's way from
// its slot to its new place is a fixed timeline of frames (one capture block
// each), worked out here without drawing or sound so that the runner only
// carries out what a frame asks for.
#pragma once

#include <array>
#include <cstdint>

#include "userdata/user_management.h"

namespace vm::singing {

inline constexpr int32_t kEmptySlot = 74;
inline constexpr int32_t kCompartments = 5;
inline constexpr int32_t kSlotsPerCompartment = 18;
inline constexpr int32_t kStopEmptyBox = 8088;

// A grid of empty slots.
LearningBoxGrid emptyLearningBoxGrid();

// The box of the current singing lesson, one state for the options screen
// that sets it up and the lesson that works it: the cards (NoteNumbers,
// 74 = empty), the counts and points that follow from them, and the
// learning-box category it is stored under in the users file.
struct LearningBox {
    LearningBoxGrid grid = emptyLearningBoxGrid();  // [compartment][slot 1..18]
    std::array<int32_t, kCompartments> counts{};
    int32_t points = 0;                     // 1 per card in compartment 1, 2 in 2, ...
    int32_t singLessonIndex = 0;            // the lesson's category (lesson - 3)
};
extern LearningBox learningBox;
// The counts (cards that are not 74) and the points of the grid.
void countLearningBox(LearningBox& box);

struct CardChoice {
    int32_t note = kEmptySlot;
    int32_t compartment = 0;
    int32_t slot = 1;
    bool operator==(const CardChoice&) const = default;
};
// One card: mostly the first card of the lowest compartment 0..3 that has
// one (else a random card of compartment 4); one time in `pickFromAllBins` a
// random card of a random compartment. A box without any card stops the
// program (8088). `random` gives 0..n-1; tests script it.
using RandomBelow = int32_t (*)(int32_t n);
CardChoice chooseLearningBoxCard(const LearningBox& box, int32_t pickFromAllBins, RandomBelow random);

// ---- The card's flight after its take is judged ----
// What a frame of the flight asks of the melody source.
enum class FlightSound : int32_t {
    none = 0,
    stopMelody,      // stop the melody source when it sounds
    fluteNote,       // stop it, then play `note` with the flute
    sinusDown,       // stop it, then the falling sine (sound 278) at gain 0.5
};
struct FlightFrame {
    int32_t frame = 0;                 // the frame number after the frame's skips
    FlightSound sound = FlightSound::none;
    int32_t note = 0;
};

struct CardFlight {
    int32_t note = kEmptySlot;   // the flying card
    int32_t compartment = 0;     // where it came from
    int32_t slot = 1;
    bool accepted = false;
    bool moveNoteRequested = false;
    int32_t fromX = 0, fromY = 0, toX = 0, toY = 0;
    int32_t rise = 0;
    int32_t offsetX = 0, offsetY = 0;   // drawn at the old slot's position plus these
    bool landed = false;
};
// The exercise's takes, for the day's timeline.
struct TakeTally {
    int32_t accepted = 0;
    int32_t rejected = 0;
};
struct FlightOptions {
    bool quick = false;            // trainings mode with shortPause: each phase in one frame
    bool finishRequested = false;  // the lesson ends once the card has landed
};
// Frame `frame` (1 on the first judging frame) of the flight; changes the box
// and the tally as the timeline says. The answer's frame is where the
// timeline skipped to (the caller's frame counter takes it).
FlightFrame stepCardFlight(LearningBox& box, CardFlight& flight, TakeTally& tally, int32_t frame,
                           const FlightOptions& options);
// From this frame on the next exercise (or the lesson's end) follows.
inline constexpr int32_t kFlightEndFrame = 242;

// ---- Geometry ----
struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};
// Three columns and six rows per compartment, fanned like a deck.
Point boxSlotPosition(int32_t compartment, int32_t slot);

// The singer's drift: when the block missed, one pixel down (mood 1) or up
// (mood 3); the answer is the offset limited to -36..36.
int32_t advanceSingerOffset(int32_t& singerOffset, int32_t pitchResult, int32_t mood);

// The sung-pitch path: one segment per block 1..blocks, each coloured by its
// block's pitch result; the path shows direction, not pitch.
struct PathSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t result = 0;
};
// First point's y offset for the first block's result (-1 low or none, 0 hit, +1 high).
int32_t sungPathStartOffset(int32_t firstResult);
// Segment k (1..) from the previous y; y is updated.
PathSegment sungPathSegment(int32_t k, int32_t result, int32_t mood, int32_t tempo, int32_t& y);

}  // namespace vm::singing
