// What joins notes on the scrolling song staff: the beams of eighth and
// sixteenth groups along a sloped line with the stem extensions that reach up
// to it, the figure "3" over every inner note of a tuplet, and one stretched
// arc from the first to the last note of a tie or slur. Each layer has a
// progress-coloured variant and a plain one.
#pragma once

#include <array>
#include <cstdint>

#include "song/render/mark_list.h"
#include "song/render/staff_view.h"

namespace vm {

// Colours of the beams by progress, alpha 0.4.
inline constexpr std::array<std::array<float, 3>, 3> kBeamColours{{
    {0.353f, 0.353f, 0.353f},  // coming
    {0.549f, 0.776f, 0.247f},  // current
    {0.0f, 0.678f, 0.937f},    // sung
}};

// ---- The beam rules ----

// Where note i's bars meet the next note's: 8 before a sixteenth or shorter
// (so that its own second bar fits), 16 before a longer note.
int32_t beamJoint(int32_t nextX, int32_t nextLengthUnits);

// The stretches of x that note i's bars cover, by its place in the group
// (beamKind 1..8); any other kind has no bars.
struct BeamSegments {
    int32_t barCount = 0;  // 0, 1 or 2
    int32_t primaryFrom = 0, primaryTo = 0;
    int32_t secondFrom = 0, secondTo = 0;
    bool operator==(const BeamSegments&) const = default;
};
BeamSegments beamSegments(int32_t beamKind, int32_t noteX, int32_t nextX, int32_t nextLengthUnits);

// The line a group's bars lie on: through the highest head's height at its x,
// with the slope from the first note to the last.
struct BeamLine {
    double anchorX = 0;
    double anchorY = 0;
    double slope = 0;
    double at(double x) const { return anchorY + (x - anchorX) * slope; }
};
BeamLine beamLine(int32_t firstX, int32_t firstStep, int32_t lastX, int32_t lastStep, int32_t topX, int32_t topStep);

// The x of melody note k for the beams and arcs: where it started when it is
// finished (k < melodyCursor - 1), where the score puts it otherwise.
double joinedNoteX(int32_t k, int32_t melodyCursor, const StaffView& view);

// The note draws none of the joining layers: it starts at or beyond the page's
// right edge, or it started before the page began.
bool outsideJoinedPage(const SongNote& note, const StaffView& view);

// ---- Marks ----

// A bar's lower edge from (x0, y0) to (x1, y1); the bar is 5 px thick.
struct BeamBar {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const BeamBar&) const = default;
};

struct BeamMark {
    int32_t index = 0;
    int32_t colour = -1;  // 0 coming, 1 current, 2 sung; -1: the colour left current
    int32_t barCount = 0;
    std::array<BeamBar, 2> bars{};
    bool figure = false;  // the tuplet's "3", its text origin
    double figureX = 0, figureY = 0;
    int32_t extensionPicture = -1;  // the stem extension's sprite and lower left corner
    double extensionX = 0, extensionY = 0;
    bool operator==(const BeamMark&) const = default;
};
using BeamMarkList = MarkList<BeamMark>;

// The lower edge of a tie or slur from (x0, y0) to (x1, y1); the stretched
// picture is 20 px high.
struct ArcMark {
    int32_t index = 0;
    int32_t picture = 41;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const ArcMark&) const = default;
};
using ArcMarkList = MarkList<ArcMark>;

void composeBeams(const StaffView& view, int32_t melodyCursor, bool plain, BeamMarkList& marks);
void composeSlurArcs(const StaffView& view, int32_t melodyCursor, bool plain, ArcMarkList& marks);

void drawBeamMarks(const BeamMarkList& marks);
// plain: the arcs take the colour the previous drawing left current.
void drawArcMarks(const ArcMarkList& marks, bool plain);

void drawBeams(int32_t melodyCursor);
void drawPlainBeams(int32_t melodyCursor);
void drawSlurArcs(int32_t melodyCursor);
void drawPlainSlurArcs(int32_t melodyCursor);

}  // namespace vm
