// Topic 21: intervals learned step by step. On the simulated interval screen
// the teacher brings up the Major Third's song, plays the third melodically
// on F4 and C4 and melds it into a chord, shows two fifths and two octaves
// on a grand staff, the learning box, and an interval recognised by
// exclusion on the three-column chart. Its set-up frames and playbacks as
// events; what each stretch of frames shows and where the teacher slides as
// plain functions of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

// The event rows of the topic.
std::span<const EventRow> stepByStepEvents();

// ---- What a stretch of frames shows ----

enum class StepScene : uint8_t {
    none,
    intervalScreen,  // the simulated interval screen of kind `kind` (with its grid when `grid`)
    twoIntervals,    // two intervals of kind `kind` on the grand staff with their brackets
    learningBox,     // the learning box picture
    chart,           // the interval names chart at step `kind`, sprites over its columns
};

// A column's sprite on the chart: none, not compared yet, excluded, the match.
inline constexpr int8_t kNoSprite = 0;
inline constexpr int8_t kNotCompared = 1;
inline constexpr int8_t kExcluded = 2;
inline constexpr int8_t kMatch = 3;

struct StepSpan {
    int32_t first, last;
    StepScene scene;
    int16_t kind = 0;
    // The interval screen's value: frames counted from valueFrom, or `value`
    // when valueFrom is 0.
    int32_t valueFrom = 0;
    int16_t value = 0;
    bool grid = false;
    std::array<int8_t, 3> sprites{};
};
// The stretch holding frame; a span of StepScene::none when none does.
StepSpan stepSceneAt(int32_t frame);
// The interval screen's animation value at a frame of its span.
int32_t stepScreenValue(const StepSpan& span, int32_t frame);

// ---- The interval played ----

// Two beats for each note of a melodic interval, four for the chord, in frames.
struct PlaybackTicks {
    int32_t melodic, harmonic;
    bool operator==(const PlaybackTicks&) const = default;
};
PlaybackTicks playbackTicks(double beatDurationMs);

// ---- The teacher ----

// Where the row's teacher stands on a frame: sliding in four rows.
Place stepByStepTeacherPlace(const ScriptRow& row, int32_t frame);

// The scene of a frame, drawn before the teacher.
void drawStepByStepScene(int32_t frame);

}  // namespace vm::inside_our_methods
