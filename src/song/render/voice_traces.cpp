/*
 * Draws the pitch and loudness traces of the take along the staff, and the scope with its
 * frequency readout. A view gathers the clock, page and scale values; the compose routines walk
 * the take's blocks with it and fill a list of pieces or bars, which the drawing code then goes
 * through. The composing makes no GL calls and takes its blocks and view as arguments. The two
 * scratch lists are shared and refilled by each use, while the scope's trigger mark carries over
 * from one frame to the next.
 */
#include "song/render/voice_traces.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "audio_input/pitch_analysis.h"
#include "audio_input/waveform_events.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "ui/screen_text.h"

namespace vm {

// Kept between frames so that scopeStart can look for the same mark again; it changes when that
// mark is not found.
int32_t scopeTriggerMark = 0;

namespace {

// Each compose call restarts these from count 0, so their contents hold just until the next one.
PitchPieceList pitchScratch;
LoudnessBarList loudnessScratch;

// A time plus a note's own offset in ms, scaled to pixels. Time 5000, origin 4000, offset 200 and
// 0.1 pixels per ms with the notes at 100 give 220. The 64-bit time keeps the sum from
// overflowing.
double traceX(int64_t time, int32_t offset, const TraceView& view) {
    const int64_t sum = time - view.displayOriginTime + offset;
    return view.staffNotesX + static_cast<double>(sum) * static_cast<double>(view.pixelsPerMs);
}

// Carries the last pitch height from piece to piece, which decides whether the next one is joined
// to it. The caller sets previous to 0 to break the line at a silent block. Once the list is full,
// further pieces are dropped.
struct PieceWriter {
    PitchPieceList& list;
    float jumpLimit = kPitchJumpLimit;
    float previous = 0;  // height of the last drawn pitch, 0 = none
    void add(const PitchPiece& piece) {
        if (list.count < PitchPieceList::kCapacity) list.pieces[static_cast<std::size_t>(list.count++)] = piece;
    }
    // The end point (x, h) of block i, reached from startX.
    void pair(int32_t i, double startX, double x, float h, int32_t amplitude, int32_t previousAmplitude,
              int32_t result) {
        PitchPiece piece{false, startX, previous, x, h, amplitude, previousAmplitude, result};
        // The first block, a piece after a gap and a jump of jumpLimit or more are drawn as a
        // point at the end position. The height is remembered all the same, so the next piece can
        // join on to that point.
        piece.joined = i != 0 && previous != 0 && std::fabs(h - previous) < jumpLimit;
        add(piece);
        previous = h;
    }
};

void setPitchColour(int32_t result) {
    switch (result) {
        case tooLow: glColor4f(1, 0, 1, 1); break;
        case blockHit: glColor4f(0, 140.0f / 255, 0, 1); break;
        case tooHigh: glColor4f(0.8f, 0.8f, 0, 1); break;
        default: break;  // unjudged: the colour set last
    }
}

void setLoudnessColour(int32_t result) {
    switch (result) {
        case tooLow: glColor4f(153.0f / 255, 105.0f / 255, 63.0f / 255, 0.9f); break;
        case blockHit: glColor4f(1, 0, 1, 0.4f); break;
        case tooHigh: glColor4f(1, 0.6f, 0, 0.4f); break;
        default: break;
    }
}

constexpr float kInnerBand[4] = {0.5f, 1, 1, 0.4f};
constexpr float kOuterBand[4] = {1, 0, 1, 0.4f};

// The half height follows the amplitude up to 10. An amplitude of 5 gives 5 either way; 40 gives
// an inner band of 10 with a rim of 11 at a different depth.
void drawBandPoint(const PitchPiece& p) {
    const double y = 300 + p.height;
    const int32_t a = p.amplitude;
    glBegin(GL_LINES);
    if (a < 11) {
        glColor4fv(kInnerBand);
        glVertex3d(p.x, y - a, -8);
        glVertex3d(p.x, y + a, -8);
    } else {
        glColor4fv(kOuterBand);
        glVertex3d(p.x, y - 11, -9);
        glVertex3d(p.x, y + 11, -9);
        glColor4fv(kInnerBand);
        glVertex3d(p.x, y - 10, -8);
        glVertex3d(p.x, y + 10, -8);
    }
    glEnd();
}

void drawBandPiece(const PitchPiece& p) {
    const double ys = 300 + p.startHeight;
    const double y = 300 + p.height;
    const int32_t a = p.amplitude;
    const int32_t ap = p.previousAmplitude;
    glBegin(GL_QUADS);
    if (a < 11) {
        glColor4fv(kInnerBand);
        glVertex3d(p.startX, ys - ap, -8);
        glVertex3d(p.x, y - 10, -8);
        glVertex3d(p.x, y + 10, -8);
        glVertex3d(p.startX, ys + ap, -8);
    } else {
        glColor4fv(kOuterBand);
        glVertex3d(p.startX, ys - 11, -9);
        glVertex3d(p.x, y - 11, -9);
        glVertex3d(p.x, y + 11, -9);
        glVertex3d(p.startX, ys + 11, -9);
        // The left edge takes the previous block's amplitude, capped at 10, so after an amplitude
        // of 4 the inner band widens from 4 to 10.
        const double left = ap < 10 ? ap : 10;
        glColor4fv(kInnerBand);
        glVertex3d(p.startX, ys - left, -8);
        glVertex3d(p.x, y - 10, -8);
        glVertex3d(p.x, y + 10, -8);
        glVertex3d(p.startX, ys + left, -8);
    }
    glEnd();
}

void drawPitchPieces(const PitchPieceList& list) {
    const bool band = songOptions.showPitchWithAmplitude;
    glDisable(GL_TEXTURE_2D);
    if (!band) {
        // Set before the loop because OpenGL does not allow these calls between glBegin and glEnd.
        glLineWidth(3);
        glPointSize(3);
        glEnable(GL_POINT_SMOOTH);
    }
    for (const PitchPiece& p : list.view()) {
        if (p.joined) {
            // The band comes first and leaves its own colour current, so an unjudged line over it
            // takes that colour and not the previous piece's.
            if (band) drawBandPiece(p);
            setPitchColour(p.result);
            glBegin(GL_LINES);
            glVertex3d(p.startX, 300 + p.startHeight, -6);
            glVertex3d(p.x, 300 + p.height, -6);
            glEnd();
        } else {
            if (band) drawBandPoint(p);
            setPitchColour(p.result);
            glBegin(GL_POINTS);
            glVertex3d(p.x, 300 + p.height, -6);
            glEnd();
        }
    }
    // Back to OpenGL's defaults, since this state would carry over into whatever is drawn next.
    if (!band) {
        glLineWidth(1);
        glPointSize(1);
        glDisable(GL_POINT_SMOOTH);
    }
}

// Both result spans are indexed by block number, so they must reach as far as the last block
// composed.
void drawTraceOf(std::span<const int32_t> results, std::span<const int32_t> onsetResults, const TraceView& view) {
    if (!songOptions.showPitchProgression) return;
    composePitchTrace(takeBlocks, results, onsetResults, view, pitchScratch);
    drawPitchPieces(pitchScratch);
}

void drawLoudnessBars(int32_t base, int32_t lineEnd, bool bars) {
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 0.6f, 0, 0.4f);
    glBegin(GL_LINES);
    glVertex3d(songTiming.staffNotesX + 1, base, -11);
    glVertex3d(lineEnd, base, -11);
    if (bars) {
        // Runs inside the open glBegin, which works because composing makes no GL calls; most GL
        // calls are errors there.
        composeLoudnessBars(takeBlocks, currentTraceView(), base, loudnessScratch);
        for (const LoudnessBar& b : loudnessScratch.view()) {
            setLoudnessColour(b.result);
            glVertex3d(b.x, base, -11);
            glVertex3d(b.x, b.top, -11);
        }
    }
    glEnd();
}

}  // namespace

TraceView currentTraceView() {
    // The cursor points past the note that started last, so cursor 5 takes the offset of note 4;
    // at 0 the first note is used.
    const int32_t started = songPlayhead.melodyCursor > 0 ? songPlayhead.melodyCursor - 1 : 0;
    return {songClock.takeBlockIndex, songClock.pageStartTime, songPlayhead.songTimeMs,  songClock.displayOriginTime,
            songTiming.pixelsPerMs,             songTiming.staffNotesX,             melodyNotes[static_cast<std::size_t>(started)].x,
            kPitchJumpLimit};
}

TraceView grandStaffTraceView() {
    TraceView view = currentTraceView();
    view.staffNotesX += 1;
    // With no limit, any finite jump in pitch is joined; gaps still break the line.
    view.jumpLimit = std::numeric_limits<float>::infinity();
    return view;
}

// Each block covers the time from the previous block's time to its own and gives one piece, or two
// when a note starts inside it. Each piece uses the x offset of the note it belongs to, so the
// trace stays with the notes as they are placed on the staff.
void composePitchTrace(const TakeBlocks& blocks, std::span<const int32_t> results,
                       std::span<const int32_t> onsetResults, const TraceView& view, PitchPieceList& pieces) {
    pieces.count = 0;
    PieceWriter out{pieces, view.jumpLimit};
    // A negative block index, before the first block, means the loop does not run.
    const int32_t last = view.takeBlockIndex < kTakeBlockCapacity ? view.takeBlockIndex : kTakeBlockCapacity - 1;
    for (int32_t i = 0; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int32_t time = blocks.blockTimeMs[u];
        // Skipped blocks leave previous untouched. It is still 0 at the first block on the page,
        // which therefore becomes a point although an earlier block exists.
        if (time < view.pageStartTime || time > view.songTimeMs) continue;
        const int32_t amplitude = blocks.blockAmplitude[u];
        const int32_t previousAmplitude = i > 0 ? blocks.blockAmplitude[u - 1] : 0;
        const int32_t previousTime = i > 0 ? blocks.blockTimeMs[u - 1] : 0;
        const int32_t previousX = i > 0 ? blocks.blockNoteX[u - 1] : 0;
        const int32_t onset = blocks.onsetLog[u];
        // A start exactly at the block's end does not split it, as no part of the new note lies
        // inside.
        if (onset == 0 || onset == time) {
            const float h = blocks.blockPitchHeight[u];
            if (amplitude == 0 || h == 0) {
                out.previous = 0;
                continue;
            }
            // After a block with a note start, the line begins with this block's own offset. A
            // split block was ended with that same offset (nextX below), so the two pieces meet.
            const int32_t startOffset = i > 0 && blocks.onsetLog[u - 1] != 0 ? blocks.blockNoteX[u] : previousX;
            out.pair(i, traceX(previousTime, startOffset, view), traceX(time, blocks.blockNoteX[u], view), h,
                     amplitude, previousAmplitude, results[u]);
            continue;
        }
        // A note starts inside the block: the old note's pitch up to the
        // start, the new note's onset pitch from there.
        const float h = blocks.blockPitchHeight[u];
        if (amplitude == 0 || h == 0) {
            out.previous = 0;
        } else {
            out.pair(i, traceX(previousTime, previousX, view), traceX(onset, blocks.blockNoteX[u], view), h,
                     amplitude, previousAmplitude, results[u]);
        }
        // The new note's offset is logged with the following block. For the newest block that does
        // not exist yet, so the view's offset for the note started last stands in.
        const int32_t nextX = i < view.takeBlockIndex && u + 1 < blocks.blockNoteX.size() ? blocks.blockNoteX[u + 1]
                                                                                         : view.newestStartX;
        const float onsetHeight = blocks.onsetPitchHeight[u];
        if (amplitude == 0 || onsetHeight == 0) {
            out.previous = 0;
        } else {
            // Both ends lie in the same block, hence the same amplitude twice. A block from 1000
            // to 1046 with a start at 1020 gives pieces 1000 to 1020 and 1020 to 1046.
            out.pair(i, traceX(onset, nextX, view), traceX(time, nextX, view), onsetHeight, amplitude, amplitude,
                     onsetResults[u]);
        }
    }
}

// Gives at most one bar per block, so the list needs room for kTakeBlockCapacity bars. Blocks
// without a peak or a result get none; a peak of 16384 gives a bar 16 high.
void composeLoudnessBars(const TakeBlocks& blocks, const TraceView& view, int32_t base, LoudnessBarList& bars) {
    bars.count = 0;
    const int32_t last = view.takeBlockIndex < kTakeBlockCapacity ? view.takeBlockIndex : kTakeBlockCapacity - 1;
    for (int32_t i = 0; i <= last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int32_t time = blocks.blockTimeMs[u];
        if (time < view.pageStartTime || time > view.songTimeMs) continue;
        if (blocks.blockPeakLevel[u] == 0 || blocks.blockLoudnessResult[u] == 0) continue;
        const double x = traceX(time, blocks.blockNoteX[u], view) + 1;
        bars.bars[static_cast<std::size_t>(bars.count++)] =
            LoudnessBar{x, base + blocks.blockPeakLevel[u] / 1024, blocks.blockLoudnessResult[u]};
    }
}

// Finds the first 1 among the first 1000 marks, then the first entry from there on that equals
// triggerMark. Marks 0, 2, 1, 3 with trigger 3 give 3; with trigger 5 they give 2, and the trigger
// becomes 1. Without a 1 the result is 0 and the trigger stays.
int32_t scopeStart(std::span<const int32_t> marks, int32_t& triggerMark) {
    const int32_t limit = marks.size() < 1000 ? static_cast<int32_t>(marks.size()) : 1000;
    int32_t k = 0;
    while (k < limit && marks[static_cast<std::size_t>(k)] != 1) ++k;
    if (k == limit) return 0;
    if (marks[static_cast<std::size_t>(k)] == triggerMark) return k;
    for (int32_t j = k; j < limit; ++j)
        if (marks[static_cast<std::size_t>(j)] == triggerMark) return j;
    triggerMark = marks[static_cast<std::size_t>(k)];
    return k;
}

ScopeReadout scopeReadout(double frequency) {
    ScopeReadout out;
    // Rounded to hundredths before splitting, so a carry reaches the whole part: 440.996 becomes
    // 44100 and reads 441.00.
    const auto cents = static_cast<int64_t>(std::nearbyint(100 * frequency));
    const int64_t whole = cents / 100;
    const int64_t fraction = cents - 100 * whole;
    int n = 0;
    if (whole < 9) {
        n = std::snprintf(out.text.data(), out.text.size(), "f=    0.");
    } else {
        const char* lead = whole > 999 ? "f=" : whole > 99 ? "f= " : whole > 9 ? "f=  " : "f=    ";
        n = std::snprintf(out.text.data(), out.text.size(), "%s%lld.", lead, static_cast<long long>(whole));
    }
    if (n < 0) n = 0;
    // snprintf returns the length it wanted, not what fitted, so it is capped before serving as an
    // offset.
    const auto used = static_cast<std::size_t>(n) < out.text.size() ? static_cast<std::size_t>(n) : out.text.size() - 1;
    const int m = std::snprintf(out.text.data() + used, out.text.size() - used, "%s%lld", fraction < 10 ? "0" : "",
                                static_cast<long long>(fraction));
    out.length = static_cast<int32_t>(used) + (m > 0 ? m : 0);
    if (out.length >= static_cast<int32_t>(out.text.size())) out.length = static_cast<int32_t>(out.text.size()) - 1;
    return out;
}

void drawPitchTrace() {
    drawTraceOf(takeBlocks.replayBlockResult, takeBlocks.replayOnsetResult, currentTraceView());
}

void drawPitchTraceByResult() {
    drawTraceOf(takeBlocks.blockPitchResult, takeBlocks.onsetPitchResult, currentTraceView());
}

void drawGrandStaffPitchTrace() {
    drawTraceOf(takeBlocks.blockPitchResult, takeBlocks.onsetPitchResult, grandStaffTraceView());
}

void drawLoudnessTrace() {
    if (!songOptions.showAmplitudeProgression) return;
    drawLoudnessBars(620, 1023, true);
}

// The base line is drawn in any case; the option decides about the bars alone, unlike in
// drawLoudnessTrace.
void drawLoudnessTraceCompact() { drawLoudnessBars(622, 360, songOptions.showAmplitudeProgression); }

void drawScope() {
    if (!songOptions.showScope) return;
    const int32_t start = scopeStart(std::span<const int32_t>(periodMarks.data(), 1000), scopeTriggerMark);
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.6f, 0.5f, 0.3f, 0.9f);
    glBegin(GL_LINE_STRIP);
    // Up to 301 samples, shifted so that the start falls at x 150. A sample of 10240 lies 10 above
    // the zero line at 32.
    for (int32_t j = start; j <= start + 300 && j < kAnalysisBufferSize; ++j)
        glVertex3i(150 + j - start, analysisBuffer[static_cast<std::size_t>(j)] / 1024 + 32, -9);
    glEnd();
    glColor4f(1, 0, 1, 0.4f);
    glBegin(GL_LINES);
    glVertex3i(150, 32, -11);
    glVertex3i(454, 32, -11);
    glEnd();
    const int32_t block = songClock.takeBlockIndex;
    const double frequency =
        block >= 0 && block < kTakeBlockCapacity ? takeBlocks.blockFrequency[static_cast<std::size_t>(block)] : 0;
    drawTextAt(session.lessonTextFont, scopeReadout(frequency).view(), 360, 10);
}

}  // namespace vm
