/*
 * Turns the played ball-path records into a polyline of time and height, and draws it with
 * vertical marks at the beats. updateBallPosition empties the shared ballTrail and refills it in
 * three stages: the point at the page's left edge, the records played after it, and the ball's
 * present place. drawBallTrail reads the same object, so it shows what the latest update left
 * there. Times become pixels only when drawn, through the display origin and pixelsPerMs. The
 * page-turn bar does not use the trail; it reads the song clock's page turn.
 */
#include "song/render/ball_trail.h"

#include <GL/gl.h>

#include <cmath>

#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

namespace vm {

BallTrail ballTrail;

namespace {

constexpr double kKeep = -1;  // no height in the table: keep the one before

// Heights of a tuplet syllable ("t" row 0, "l" row 1) by the kind before it.
constexpr std::array<std::array<double, 4>, 2> kTupletHeights{{{25, 5, 10, 20}, {20, 10, 5, 25}}};

// Where the ball is on its way from record R to record N at the page start:
// from [0] to [1] as the way goes on; kKeep where the table has no value.
struct Slope {
    double from = kKeep;
    double to = kKeep;
};
constexpr Slope kNone{};
// The row is the kind of R minus 1 and the column the kind of N minus 1, so both kinds must pass
// validKind before the lookup.
constexpr std::array<std::array<Slope, 6>, 6> kPageStartSlopes{{
    {{kNone, kNone, {30, 15}, kNone, {30, 25}, {30, 20}}},
    {{kNone, kNone, kNone, {0, 15}, {0, 5}, {0, 10}}},
    {{kNone, {15, 0}, kNone, kNone, {15, 10}, {15, 5}}},
    {{{15, 30}, kNone, kNone, kNone, {15, 20}, {15, 25}}},
    {{{20, 30}, {10, 0}, {25, 15}, {5, 15}, kNone, kNone}},
    {{{25, 30}, {5, 0}, {20, 15}, {10, 15}, kNone, kNone}},
}};

bool validKind(int32_t kind) { return kind >= beatStep && kind <= tupletThirdStep; }

// The height at which the ball waits at the page start for record N: N's
// own height after R.
double restingHeight(int32_t kindR, int32_t kindN);

// Appends points and drops them once the trail is full; lastX and lastHeight then keep returning
// the last stored point. Both need at least one point, since with pointCount 0 they would index
// before the array.
struct TrailWriter {
    BallTrail& trail;
    void add(double x, double height, uint8_t startsStrip) {
        if (trail.pointCount >= kBallTrailCapacity) return;
        const auto i = static_cast<std::size_t>(trail.pointCount);
        trail.pointX[i] = x;
        trail.pointHeight[i] = height;
        trail.startsStrip[i] = startsStrip;
        ++trail.pointCount;
        // ballTrailMarkAt looks one slot ahead, where an earlier frame may have left a 1. For the
        // last possible point, 501, this writes the extra slot 502.
        trail.startsStrip[i + 1] = 0;
    }
    double lastX() const { return trail.pointX[static_cast<std::size_t>(trail.pointCount - 1)]; }
    double lastHeight() const { return trail.pointHeight[static_cast<std::size_t>(trail.pointCount - 1)]; }
};

}  // namespace

double ballHeightOfRecord(int32_t kind, int32_t kindBefore, double heightBefore) {
    switch (kind) {
        case beatStep: return 30;
        case halfBeatStep: return 0;
        case firstQuarterStep:
        case lastQuarterStep: return 15;
        case tupletSecondStep:
        case tupletThirdStep:
            if (kindBefore >= beatStep && kindBefore <= lastQuarterStep)
                return kTupletHeights[static_cast<std::size_t>(kind - tupletSecondStep)]
                                     [static_cast<std::size_t>(kindBefore - 1)];
            return heightBefore;
        default: return heightBefore;
    }
}

namespace {

double restingHeight(int32_t kindR, int32_t kindN) {
    return validKind(kindN) ? ballHeightOfRecord(kindN, kindR, kKeep) : kKeep;
}

}  // namespace

void updateBallPosition() {
    BallTrail& trail = ballTrail;
    TrailWriter out{trail};
    const int32_t pageStart = songClock.pageStartTime;
    const int32_t now = frameClock.audioClock;
    const int32_t records = ballPathCount;
    // Only the count is reset. pointHeight[0] still holds the previous frame's value, which serves
    // below when the tables give no height.
    trail.pointCount = 0;
    trail.startsStrip[0] = 0;
    if (records <= 0 || ballPath[0].playedAt == -1) return;

    // The last note before the page, and from it the last record reached at
    // or before the page start.
    int32_t note = 0;
    while (note < melodyNoteCount) {
        const int32_t at = melodyNotes[static_cast<std::size_t>(note)].playedAt;
        if (at == -1 || at >= pageStart) break;
        ++note;
    }
    // The search starts at the first ball point of that note instead of at record 0. The scan
    // stops one past the last record reached by pageStart and then steps back; the n >= 1 test
    // keeps that step from ending at -1.
    int32_t n = note == 0 ? 0 : melodyNotes[static_cast<std::size_t>(note - 1)].firstBallPoint;
    if (n < 0 || n >= records) n = 0;
    if (n >= 1) {
        while (n < records && ballPath[static_cast<std::size_t>(n)].playedAt != -1 &&
               ballPath[static_cast<std::size_t>(n)].playedAt <= pageStart)
            ++n;
        --n;
    }

    // Point 0: the ball at the page's left edge.
    const BallPathRecord& r = ballPath[static_cast<std::size_t>(n)];
    const int32_t kindN = n + 1 < records ? ballPath[static_cast<std::size_t>(n + 1)].kind : 0;
    double height0 = trail.pointHeight[0];
    // The page starts while the ball is still on its way from R to N, so its height is
    // interpolated. With playedAt 1000, spanMs 200 and pageStart 1050, f is 0.25, and the slope
    // {30, 15} gives 26.25. A zero span would divide by zero, so f is then 0.
    if (int64_t{r.playedAt} + r.spanMs > pageStart) {
        if (validKind(r.kind) && validKind(kindN)) {
            const Slope s = kPageStartSlopes[static_cast<std::size_t>(r.kind - 1)][static_cast<std::size_t>(kindN - 1)];
            if (s.from != kKeep) {
                const double f = r.spanMs != 0 ? static_cast<double>(pageStart - r.playedAt) / r.spanMs : 0;
                height0 = s.from + (s.to - s.from) * f;
            }
        }
    } else {
        // R's span is over, so the ball already waits at N's height. Passing kKeep as the height
        // before lets a kind without a height of its own come back as kKeep.
        const double resting = restingHeight(r.kind, kindN);
        if (resting != kKeep) height0 = resting;
    }
    // The page's x is its time plus the record's display offset; the trail
    // begins no further left than the note area.
    double x0 = static_cast<double>(int64_t{pageStart} + r.x);
    if (x0 < songClock.displayOriginTime) x0 = songClock.displayOriginTime;
    out.add(x0, height0, 0);
    // A bar flag gives two points of equal height: point 0, moved left by barSpace, and point 1 at
    // x0. They are joined by a level stretch.
    if (r.barFlag != 0) {
        out.add(x0, height0, 0);
        trail.pointX[0] = x0 - r.barSpace;
        trail.startsStrip[0] = 1;
    }

    // The played records, each at the moment it fell due.
    int32_t k = n + 1;
    for (; k < records && ballPath[static_cast<std::size_t>(k)].playedAt != -1; ++k) {
        const BallPathRecord& q = ballPath[static_cast<std::size_t>(k - 1)];
        const BallPathRecord& rec = ballPath[static_cast<std::size_t>(k)];
        // The point is placed by when the previous record's span ended, not by when this record
        // was played. With q played at 1000, a span of 250 and both offsets 0, a record played at
        // 1400 gives points at 1250 and 1400 of the same height. One record can add three points:
        // arrival, restart after the bar gap, and late arrival.
        const int64_t due = int64_t{q.playedAt} + q.spanMs;
        out.add(static_cast<double>(due + q.x), ballHeightOfRecord(rec.kind, q.kind, out.lastHeight()), 0);
        if (rec.barFlag != 0) out.add(out.lastX() + rec.barSpace, out.lastHeight(), 1);
        // Reached late because the song was held: the trail runs level.
        if (due != rec.playedAt) out.add(static_cast<double>(int64_t{rec.playedAt} + rec.x), out.lastHeight(), 0);
    }

    // The ball now.
    const int32_t last = k - 1;
    const BallPathRecord& l = ballPath[static_cast<std::size_t>(last)];
    // A record played at this very moment is itself the ball, so no further point is added.
    if (l.playedAt >= now) return;
    const int32_t kindBefore = last >= 1 ? ballPath[static_cast<std::size_t>(last - 1)].kind : 0;
    const bool afterBeatOrE = kindBefore == beatStep || kindBefore == firstQuarterStep;
    double start = 0;
    double direction = 0;
    double waiting = 0;
    // start is the height at the last record, direction the way the ball moves from there, and
    // waiting the height where it stops if the next record is late.
    switch (l.kind) {
        case beatStep: start = 30, direction = -1, waiting = 30; break;
        case halfBeatStep: start = 0, direction = 1, waiting = 0; break;
        case firstQuarterStep: start = 15, direction = -1, waiting = 15; break;
        case lastQuarterStep: start = 15, direction = 1, waiting = 30; break;
        case tupletSecondStep:
            if (afterBeatOrE) start = 10, direction = -1, waiting = 0;
            else start = 20, direction = 1, waiting = 30;
            break;
        case tupletThirdStep:
            if (afterBeatOrE) start = 20, direction = -1, waiting = 15;
            else start = 10, direction = 1, waiting = 15;
            break;
        default: return;
    }
    const int64_t due = int64_t{l.playedAt} + l.spanMs;
    const double dt = static_cast<double>(int64_t{now} - l.playedAt);
    // Up to 200 ms past the due time the ball keeps moving in a straight line. With markerSpeed
    // 0.05, a beat played 200 ms ago puts it at 30 - 10 = 20. Later than that, the trail bends at
    // the due time and runs level to the present.
    if (now <= due + 200) {
        out.add(static_cast<double>(int64_t{now} + l.x), start + direction * songTiming.markerSpeed * dt, 0);
    } else {
        out.add(static_cast<double>(due + l.x), waiting, 0);
        out.add(static_cast<double>(int64_t{now} + l.x), waiting, 0);
    }
}

bool ballTrailMarkAt(const BallTrail& trail, int32_t point) {
    const auto i = static_cast<std::size_t>(point);
    // The exact comparison works because beat heights are stored as the constant 30 and are not
    // the result of a sum.
    if (trail.pointHeight[i] != kBallTop) return false;
    return trail.startsStrip[i] != 0 || trail.startsStrip[i + 1] == 0;
}

void drawBallTrail() {
    const BallTrail& trail = ballTrail;
    if (trail.pointCount < 2) return;
    const double origin = songClock.displayOriginTime;
    const double scale = songTiming.pixelsPerMs;
    const double left = songTiming.staffNotesX + 3;
    // A point 1000 ms after the origin lies 100 px right of left when pixelsPerMs is 0.1.
    auto xOf = [&](int32_t i) { return left + (trail.pointX[static_cast<std::size_t>(i)] - origin) * scale; };
    auto yOf = [&](int32_t i) { return 650 + trail.pointHeight[static_cast<std::size_t>(i)]; };
    auto mark = [&](int32_t i) {
        glColor4f(1, 0.95f, 1, 0.4f);
        glBegin(GL_LINES);
        glVertex3d(xOf(i), yOf(i), -11);
        glVertex3d(xOf(i), 600, -11);
        glEnd();
        glColor4f(0.4f, 0, 1, 0.4f);
    };
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.4f, 0, 1, 0.4f);
    glBegin(GL_LINE_STRIP);
    for (int32_t i = 0; i < trail.pointCount; ++i) {
        const bool startsStrip = trail.startsStrip[static_cast<std::size_t>(i)] != 0;
        // A point that starts a strip must not become a vertex of the old one, or a line would
        // cross the bar gap.
        if (startsStrip) glEnd();
        if (!startsStrip) glVertex3d(xOf(i), yOf(i), -11);
        if (ballTrailMarkAt(trail, i)) {
            // The mark needs its own GL_LINES block, so the strip is closed after this point and
            // reopened from the same point, which keeps the trail unbroken. mark restores the
            // violet colour before that.
            if (!startsStrip) glEnd();
            mark(i);
            glBegin(GL_LINE_STRIP);
            glVertex3d(xOf(i), yOf(i), -11);
        } else if (startsStrip) {
            glBegin(GL_LINE_STRIP);
            glVertex3d(xOf(i), yOf(i), -11);
        }
    }
    glEnd();
}

void drawPageTurnBar() {
    const PageTurn& turn = songClock.pageTurn;
    if (turn.active == 0) return;
    const double left = songTiming.staffNotesX;
    // The width grows from 0 with progressMs, using the same scale as the trail.
    const double right = songTiming.staffNotesX + turn.progressMs * static_cast<double>(songTiming.pixelsPerMs);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 1, 0, 0.4f);
    glBegin(GL_LINES);
    glVertex3d(left, 150, -11);
    glVertex3d(right, 150, -11);
    glEnd();
    glBegin(GL_QUADS);
    glVertex3d(left, 98, -9);
    glVertex3d(right, 98, -9);
    glVertex3d(right, 140, -9);
    glVertex3d(left, 140, -9);
    glEnd();
}

}  // namespace vm
