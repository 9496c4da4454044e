// The lesson's last half: topics 22 to 27. The sine and the flute C3 with
// their spectra, the overtone series built on a string, overtones of
// overtones and the interval arithmetic, the recap of the learning order
// sounded as chords on the simulated interval screen, the characteristic
// symbols with their relations, the method differences, the statistics
// timeline, and the end that stores the lesson as the user's last one.
// Their set-up frames and events, what each stretch of frames shows, and
// every sliding or growing value as a plain function of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

// The event rows of topics 22..27; none for another state.
std::span<const EventRow> laterTopicEvents(int32_t state);

// The sounds of the sample table the overtone topics play on the narration
// source.
inline constexpr int32_t kSineC3Sound = 123;
inline constexpr int32_t kFluteC3Sound = 13;

// ---- The recap of the learning order ----

struct RecapInterval {
    int32_t halfSteps, toggle, clip;
};
inline constexpr int32_t kRecapIntervals = 8;
// P1, P8, P5, P4, M3, M6, M2, M7: a 22-frame name row, then a 40-frame play row.
inline constexpr std::array<RecapInterval, kRecapIntervals> kRecapOrder{
    {{0, 0, 7}, {12, 49, 14}, {7, 7, 11}, {5, 5, 10}, {4, 4, 9}, {9, 9, 12}, {2, 2, 8}, {11, 11, 13}}};
inline constexpr int32_t kFirstNameRow = 41328;
inline constexpr int32_t kRecapStride = 62;
inline constexpr int32_t kNameRowFrames = 22;
// The voices of a recap chord.
inline constexpr int32_t kRecapVoiceCount = 2;

// ---- What a stretch of frames shows ----

enum class LaterScene : uint8_t {
    none,
    loadingBar,      // topic 22's picture sets loading over 21 frames
    spectra,         // the spectra of step `step`
    series,          // the overtone series of step `step`, slid in by seriesShift
    overtones,       // overtones of overtones, step `step`, sliding by overtonesProgress
    table,           // the arithmetic table of kind `step`
    recapScreen,     // the interval screen of the recap's first row (kind 1)
    intervalScreen,  // the interval screen at kind 9, value 40
    fittingArrows,   // the interval screen with the arrows of a minor interval
    grid,            // the characteristics grid with symbolCountAt symbols
    relationLines,   // the grid and the relation lines of step `step`
    arrowsA,
    arrowB,
    arrowC,
    chart,           // the interval names chart with three columns marked
    picture,         // Images45 picture `step` at (100, 110)
    timeline,        // the statistics timeline of kind `step` at (10, 120)
    timelineArrowUp,
    timelineArrowRight,
};

struct LaterSpan {
    int32_t first, last;
    LaterScene scene;
    int16_t step = 0;
};
// The stretch of a state's frames holding frame; a span of LaterScene::none
// when none does.
LaterSpan laterSceneAt(int32_t state, int32_t frame);

// ---- Values of the frame ----

// Topic 22's series slides in over the 30 frames from 35338 (0 to 29/30); 1 elsewhere.
double seriesShift(int32_t frame);
// The overtones of overtones slide into place over the 32 frames from 38770; 1 elsewhere.
double overtonesProgress(int32_t frame);
// The symbols shown on the characteristics grid at a frame of topic 25 (0: no grid).
int32_t symbolCountAt(int32_t frame);
// How far the minor interval's horizontal arrows have grown from 960 and 1050.
int32_t fittingArrowLength(int32_t frame);
// Where the leftward arrows B and C end, the timeline's upward arrow's top
// and its rightward arrow's tip.
int32_t arrowBEndX(int32_t frame);
int32_t arrowCEndX(int32_t frame);
int32_t timelineArrowTopY(int32_t frame);
int32_t timelineArrowTipX(int32_t frame);

// Topics 24..27 show the state's own name as their heading on their first frame.
bool headingNamesTheState(int32_t state, int32_t frame);

// Where a row's teacher stands on a frame and the balloon he speaks: in topic
// 25 both rows of sentence 370 move him and the tail partway through.
Place laterTeacherPlace(int32_t state, const ScriptRow& row, int32_t frame);
BalloonCue laterBalloon(int32_t state, const ScriptRow& row, int32_t frame);

// The scene of a frame, drawn before the teacher.
void drawLaterTopicScene(int32_t state, int32_t frame);

}  // namespace vm::inside_our_methods
