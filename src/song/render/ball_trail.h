// The ball trail of the song screen: a thin bouncing line above the staff
// that shows the rhythm of the counting syllables from the left edge of the
// page up to the present moment. Its last point is the ball. The trail is
// rebuilt from the played ball-path records every frame, so it follows page
// turns and "Wait til Hit" holds without keeping anything of its own, except
// that point 0 keeps its height where the tables give none.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

// The trail never grows beyond this many points; a page that would need more
// shows its first 502.
inline constexpr int32_t kBallTrailCapacity = 502;

// The ball's height above the trail's base line (y 650), 0 to 30.
inline constexpr double kBallTop = 30;

struct BallTrail {
    int32_t pointCount = 0;
    std::array<double, kBallTrailCapacity> pointX{};       // ms: time plus display offset
    std::array<double, kBallTrailCapacity> pointHeight{};
    // 1: nothing joins the point to the one before (after a bar-line gap).
    // One slot more than points, so the slot after the last is always there.
    std::array<uint8_t, kBallTrailCapacity + 1> startsStrip{};
};
extern BallTrail ballTrail;

// The height of a syllable of the given kind reached after one of kindBefore;
// kinds without a height of their own (a tuplet syllable after another) keep
// the height before.
double ballHeightOfRecord(int32_t kind, int32_t kindBefore, double heightBefore);

// Rebuilds ballTrail from pageStartTime, the played ball-path records,
// audioClock and markerSpeed. Nothing is shown before the first record has
// been reached.
void updateBallPosition();

// A point of the trail that gets a beat mark down to y 600: exactly at the
// top, and not the last point before a gap (its mark goes after the gap).
bool ballTrailMarkAt(const BallTrail& trail, int32_t point);

// The trail, shifted 3 px right, at depth -11 in violet, with its beat marks.
void drawBallTrail();

// While a page turn runs: a yellow line at y 150 and a bar from y 98 to 140,
// as long as the turn has progressed.
void drawPageTurnBar();

}  // namespace vm
