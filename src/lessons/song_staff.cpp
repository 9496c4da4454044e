/*
 * Turns the state of the loaded song into a picture in three steps a frame. revealSongFrame
 * advances the reveal by one tick and marks played notes, planSongStaff works out from the result
 * what is to be seen, and drawSongStaff draws that plan. The steps share the song's global tables:
 * melodyNotes, melodyNoteCount, songTiming and viewTimeSpan. The caller carries the SongReveal
 * from one frame to the next. The bracket functions turn note times or staff positions into
 * vertices, and only the draw functions call OpenGL.
 */
#include "lessons/song_staff.h"

#include <GL/gl.h>

#include <algorithm>

#include "lessons/narration_clips.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/grand_staff.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/staff_sprites.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

constexpr float kBracketDepth = -6.0f;
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kNowLine{0.4f, 0.0f, 1.0f, 0.4f};

// The index is not checked here, so callers compare it with the melody's count first.
const SongNote& melodyNote(int32_t k) { return melodyNotes[static_cast<std::size_t>(k)]; }

// The range check lets revealSongFrame pass the index after the last note. The mark is the note's
// own start, not the time of the frame that reached it.
void markPlayed(int32_t k, int32_t count) {
    if (k >= 0 && k < count) melodyNotes[static_cast<std::size_t>(k)].playedAt = melodyNote(k).startMs;
}

}  // namespace

std::string_view songIntervalLabel(int32_t songIntervalCode) {
    // Code 10 gives 7 half steps and code 18 gives 15, which is labelled as 3. Exactly 12 is kept,
    // where the modulo would turn the octave into 0.
    const int32_t n = songIntervalCode - 3;
    if (n < 0) return {};
    return intervalAbbreviation(n <= 12 ? n : n % 12);
}

// Reads notes 0 and 1, and note 2 when the first is tied. Call it only when planSongStaff has set
// bracket, which checks that those notes exist.
SongBracket songIntervalBracket() {
    const SongNote& first = melodyNote(0);
    const SongNote& second = melodyNote(1);
    const SongNote& end = first.tieState != 0 ? melodyNote(2) : second;
    const double ppm = songTiming.pixelsPerMs;
    const double origin = songTiming.staffNotesX + 18;
    const auto xFirst = static_cast<float>(first.startMs * ppm + origin);
    const auto xEnd = static_cast<float>((end.startMs + end.x) * ppm + origin);
    SongBracket b;
    b.vertices = {{{xFirst, static_cast<float>(first.rawStep + 270)},
                   {xFirst, 340.0f},
                   {xEnd, 340.0f},
                   {xEnd, static_cast<float>(end.rawStep + 270)}}};
    // Without a tie this is 12 left of the bracket's middle, as in staffIntervalBracket: the
    // offset is 6 here and 18 for the vertices.
    b.labelX = static_cast<float>(songTiming.staffNotesX + 6 + ppm * (first.startMs + second.startMs + second.x) / 2);
    return b;
}

SongBracket staffIntervalBracket(int32_t x1, int32_t step1, int32_t x2, int32_t step2) {
    SongBracket b;
    const auto left = static_cast<float>(x1 + 18);
    const auto right = static_cast<float>(x2 + 18);
    b.vertices = {{{left, static_cast<float>(step1 + 270)},
                   {left, 340.0f},
                   {right, 340.0f},
                   {right, static_cast<float>(step2 + 270)}}};
    // For x1 = 100 and x2 = 160 the sides stand at 118 and 178 and the label at 136. The division
    // is in integers, so an odd sum loses its half.
    b.labelX = static_cast<float>((x1 + x2) / 2 + 6);
    return b;
}

void drawIntervalBracket(const SongBracket& bracket, std::string_view label) {
    gl::setColour(kRed);
    glLineWidth(3);
    glBegin(GL_LINE_STRIP);
    for (const auto& v : bracket.vertices) glVertex3f(v[0], v[1], kBracketDepth);
    glEnd();
    // Line width is lasting OpenGL state, so it goes back to 1 for whatever is drawn next.
    glLineWidth(1);
    drawLargeTextAt(label, bracket.labelX, 315);
}

SongReveal revealStep(SongReveal r, std::span<const int32_t> startMs, int32_t viewTimeSpanMs) {
    // The tick counts before the test, so the first call already stands one script frame into the
    // song.
    ++r.ticks;
    const auto count = static_cast<int32_t>(startMs.size());
    const double position = r.ticks * kScriptFrameMs;
    const int32_t k = r.shown;
    // At most one note shows per call, so notes with equal starts appear on successive frames. The
    // test of k == 0 must come before the look at k - 1. With starts 0, 500 and 1000, a fourth at
    // 1500 and a view of 600, the note at 1000 still shows because 500 is inside the view, but the
    // one at 1500 never does.
    if (k < count && position >= startMs[static_cast<std::size_t>(k)] && r.currentNoteIndex < count &&
        (k == 0 || startMs[static_cast<std::size_t>(k - 1)] < viewTimeSpanMs)) {
        // Both counters move together: from the initial 0 and -1, currentNoteIndex stays shown -
        // 1.
        ++r.shown;
        ++r.currentNoteIndex;
    }
    return r;
}

SongReveal revealSongFrame(SongReveal reveal, const SongStaffSettings& settings) {
    // The song is written out for a few seconds only: 64 notes are more
    // than it reaches.
    std::array<int32_t, 64> starts{};
    const int32_t count = std::clamp(melodyNoteCount, 0, static_cast<int32_t>(starts.size()));
    for (int32_t i = 0; i < count; ++i) starts[static_cast<std::size_t>(i)] = melodyNote(i).startMs;
    const SongReveal next =
        revealStep(reveal, std::span<const int32_t>(starts.data(), static_cast<std::size_t>(count)), viewTimeSpan);
    switch (settings.playedMarks) {
        case PlayedMarks::shownNotes:
            // When this frame showed no note, the current index is one below reveal.shown and the
            // loop does not run.
            for (int32_t k = reveal.shown; k <= next.currentNoteIndex && k < count; ++k) markPlayed(k, count);
            break;
        case PlayedMarks::reachedNoteAndNext:
            // This compares with next.ticks, the same position revealStep has just tested. If the
            // note was held back by the view, next.shown has not moved and both calls mark the
            // same note.
            if (reveal.shown < count && starts[static_cast<std::size_t>(reveal.shown)] <= next.ticks * kScriptFrameMs) {
                markPlayed(reveal.shown, count);
                markPlayed(next.shown, count);
            }
            break;
    }
    return next;
}

SongStaffPlan planSongStaff(const SongReveal& reveal, bool revealing, const SongStaffSettings& settings) {
    SongStaffPlan p;
    const int32_t count = std::clamp(melodyNoteCount, 0, kSongNoteCapacity);
    const int32_t current = reveal.currentNoteIndex;
    const double t = reveal.ticks * kScriptFrameMs;
    const int32_t next = reveal.shown;
    p.melodyCursor = current + 1;
    // Once the song is written out as far as the staff's view goes, the
    // count ends before the note held back: drawn, it would stand at its
    // place in time, beyond the staff.
    const bool heldBack = settings.noteCount == ShownNoteCount::shownLessOne ||
                          (next <= count && melodyNote(next).startMs <= t);
    p.noteCount = heldBack ? next - 1 : count;
    // These are exactly the notes songIntervalBracket reads.
    p.bracket = count >= 2 && (melodyNote(0).tieState == 0 || count >= 3);
    // Before the first note shows, current is -1 and there is no line.
    if (revealing && t < viewTimeSpan && current >= 0 && current < count) {
        p.nowLine = true;
        p.nowLineX = static_cast<float>(songTiming.staffNotesX +
                                        (melodyNote(current).x + t - songClock.displayOriginTime) * songTiming.pixelsPerMs);
    }
    return p;
}

void drawSongOnStaff(const SongStaffPlan& plan) {
    drawGrandStaffSegment(1, 500, 0);
    drawClefSprites();
    drawKeySignature();
    drawTimeSignature();
    drawTempo();
    // drawSongNoteLayers is given the planned count through the global melodyNoteCount. The song's
    // own count must be put back, since the next frame's reveal and plan read it.
    const int32_t own = melodyNoteCount;
    melodyNoteCount = plan.noteCount;
    drawSongNoteLayers(0, plan.melodyCursor);
    melodyNoteCount = own;
}

void drawSongStaff(const SongStaffPlan& plan, int32_t songIntervalCode) {
    gl::setColour(kBlack);
    drawSongOnStaff(plan);
    // The line and the bracket are plain coloured shapes, so texturing goes off once the staff and
    // its sprites are drawn.
    glDisable(GL_TEXTURE_2D);
    if (plan.nowLine) gl::line(kNowLine, plan.nowLineX, 285, plan.nowLineX, 600, -9.0f);
    if (!plan.bracket) return;
    drawIntervalBracket(songIntervalBracket(), songIntervalLabel(songIntervalCode));
    // drawIntervalBracket sets red and does not restore the colour.
    gl::setColour(kBlack);
}

}  // namespace vm
