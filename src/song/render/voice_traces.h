// The singer's voice on the song screen: the pitch trace (the sung pitch of
// every capture block of the page over the staff, coloured by its judgement,
// optionally in a band as wide as the block was loud), the loudness trace
// (one bar per block as high as its peak) and the scope (the newest samples
// and the measured frequency as text).
//
// What to draw is worked out by plain functions from the per-block arrays
// and a view of the page; the draw routines put those marks on the screen.
// Nothing here allocates: the mark lists are fixed and reused every frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "song/engine/song_clock.h"

namespace vm {

// Two sung pitches this far apart (or more) on the staff scale are not
// joined: more than six diatonic steps is a jump, not a glide.
inline constexpr float kPitchJumpLimit = 62;

// The page and the blocks a trace covers.
struct TraceView {
    int32_t takeBlockIndex = -1;
    int32_t pageStartTime = 0;
    int32_t songTimeMs = 0;
    int32_t displayOriginTime = 0;
    float pixelsPerMs = 0;
    int32_t staffNotesX = 0;
    // Display offset of a note start in the newest block, whose next
    // blockNoteX entry is not filled yet: the x of the note that started.
    int32_t newestStartX = 0;
    // Two pitches this far apart or more are not joined. The grand staff
    // joins every step (its notes lie far apart, a leap between them is
    // still one line of singing).
    float jumpLimit = kPitchJumpLimit;
};

// The trace view as the song clock and the screen stand now.
TraceView currentTraceView();
// The same over the grand staff: one pixel further right (its notes start
// at x0 = 1) and without the jump limit.
TraceView grandStaffTraceView();

// One piece of the pitch trace: a single pitch at (x, h), or a line joined
// from (startX, startHeight) to it. Heights are staff heights (y = 300 + h).
struct PitchPiece {
    bool joined = false;
    double startX = 0;
    float startHeight = 0;
    double x = 0;
    float height = 0;
    int32_t amplitude = 0;          // the block's
    int32_t previousAmplitude = 0;  // the block before's, for the band's left end
    int32_t result = 0;             // BlockResult; 0 keeps the colour set last
    bool operator==(const PitchPiece&) const = default;
};

struct PitchPieceList {
    static constexpr int32_t kCapacity = 2 * kTakeBlockCapacity;
    std::array<PitchPiece, kCapacity> pieces{};
    int32_t count = 0;
    std::span<const PitchPiece> view() const { return {pieces.data(), static_cast<std::size_t>(count)}; }
};

// The pieces of the page in drawing order, coloured by results / onsetResults
// (the live or the replay's judgement).
void composePitchTrace(const TakeBlocks& blocks, std::span<const int32_t> results,
                       std::span<const int32_t> onsetResults, const TraceView& view, PitchPieceList& pieces);

// One loudness bar from (x, base) up to (x, top).
struct LoudnessBar {
    double x = 0;
    int32_t top = 0;
    int32_t result = 0;
    bool operator==(const LoudnessBar&) const = default;
};
struct LoudnessBarList {
    std::array<LoudnessBar, kTakeBlockCapacity> bars{};
    int32_t count = 0;
    std::span<const LoudnessBar> view() const { return {bars.data(), static_cast<std::size_t>(count)}; }
};
void composeLoudnessBars(const TakeBlocks& blocks, const TraceView& view, int32_t base, LoudnessBarList& bars);

// The first sample of the scope picture among the period marks of the
// analysis window; triggerMark is the kind of mark it keeps starting at.
int32_t scopeStart(std::span<const int32_t> marks, int32_t& triggerMark);

// "f=" and the frequency with two decimals, aligned: "f= 440.50",
// "f=  82.41", "f=1046.50"; below 9 Hz the whole part reads 0.
struct ScopeReadout {
    std::array<char, 32> text{};
    int32_t length = 0;
    std::string_view view() const { return {text.data(), static_cast<std::size_t>(length)}; }
};
ScopeReadout scopeReadout(double frequency);

// The layers.
void drawPitchTrace();          // by the replay's judgement
void drawPitchTraceByResult();  // by the live judgement
void drawGrandStaffPitchTrace(); // by the live judgement, over the grand staff
void drawLoudnessTrace();       // bars from y 620, nothing with the option off
void drawLoudnessTraceCompact(); // bars from y 622; the base line always
void drawScope();

// The trigger mark the scope keeps between frames; a new take starts it at 0.
// Stays loose: the display's only memory between frames.
extern int32_t scopeTriggerMark;

}  // namespace vm
