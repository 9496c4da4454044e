/*
 * Draws the text panels beside the song staff, the on-beat lines and the flashing points panel.
 * Each panel builds its strings with joinedText or labelledNumber, which return fixed buffers by
 * value, and passes a view on while the buffer still lives. The on-beat hints go in two steps:
 * composeOnBeatHints works out the lines from the view and the note table without touching GL,
 * then drawOnBeatHints draws them in one batch. The points bar keeps its state in pointsBar
 * between frames, and drawing it also steps the flash, so it expects one draw per frame.
 */
#include "song/render/song_panels.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/program_state.h"
#include "music/song_options.h"
#include "song/engine/song_clock.h"
#include "ui/screen_text.h"

namespace vm {

PointsBar pointsBar;

namespace {

// Static storage keeps this large list off the stack. composeOnBeatHints empties it first, so
// nothing carries over between frames.
OnBeatLineList onBeatScratch;

void putLine(float r, float g, float b, float x0, float y0, float x1, float y1, float depth) {
    glColor4f(r, g, b, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(x0, y0, depth);
    glVertex3f(x1, y1, depth);
    glEnd();
}

void closedFrame(float left, float top, float right, float bottom) {
    glBegin(GL_LINE_STRIP);
    glVertex3f(left, top, -6);
    glVertex3f(right, top, -6);
    glVertex3f(right, bottom, -6);
    glVertex3f(left, bottom, -6);
    glVertex3f(left, top, -6);
    glEnd();
}

}  // namespace

// The label has first claim on the 255 characters and the value gets what is left: a label of 250
// and a value of 10 give a = 250, b = 5, length 255. The zeroed last byte keeps the text
// terminated.
FixedText joinedText(std::string_view label, std::string_view value) {
    FixedText out;
    const std::size_t room = out.text.size() - 1;
    const std::size_t a = label.size() < room ? label.size() : room;
    std::memcpy(out.text.data(), label.data(), a);
    const std::size_t b = value.size() < room - a ? value.size() : room - a;
    std::memcpy(out.text.data() + a, value.data(), b);
    out.length = static_cast<int32_t>(a + b);
    return out;
}

// 24 bytes hold the longest int64_t: sign, 19 digits and terminator make 21. If snprintf fails,
// the label comes back alone.
FixedText labelledNumber(std::string_view label, int64_t number) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(number));
    return joinedText(label, std::string_view(digits, n > 0 ? static_cast<std::size_t>(n) : 0));
}

FixedText bullsEyeText(double windowCents) {
    const FixedText number = labelledNumber("Bull's eye: +/- ", static_cast<int64_t>(std::nearbyint(windowCents)));
    return joinedText(number.view(), " cents");
}

void drawSongTitle() {
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, 0.4f);
    const auto x = static_cast<float>(songTiming.staffNotesX);
    drawTextAt(session.lessonTextFont, joinedText("Title:   ", songTitle).view(), x + 50, 750);
    drawTextAt(session.lessonTextFont, joinedText("Music: ", songComposer).view(), x + 450, 750);
    drawTextAt(session.lessonTextFont, joinedText("Text : ", songSource).view(), x + 450, 730);
    putLine(0.5f, 0.5f, 0.1f, x - 5, 725, 980, 725, -6);
}

void drawTempo() {
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, labelledNumber("Tempo = ", tempo).view(), 10, 610);
}

void drawScoresPanel() {
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(session.lessonTextFont, "Scores:", 10, 750);
    closedFrame(5, 745, static_cast<float>(songTiming.staffNotesX - 10), 667);
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, labelledNumber("On Beat  = ", exercisePoints[onBeatPoints]).view(), 10, 730);
    drawTextAt(session.lessonTextFont, labelledNumber("Note ok  = ", exercisePoints[noteOkPoints]).view(), 10, 710);
    drawTextAt(session.lessonTextFont, labelledNumber("Loudness = ", exercisePoints[loudnessPoints]).view(), 10, 690);
    drawTextAt(session.lessonTextFont, labelledNumber("PitchHit = ", exercisePoints[pitchHitPoints]).view(), 10, 670);
}

void drawBullsEyePanel() {
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, 0.4f);
    drawLargeTextAt(bullsEyeText(pitchWindowCents).view(), 10, 730);
    glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
    drawTextAt(session.lessonTextFont, "Scores:", 10, 710);
    closedFrame(5, 705, static_cast<float>(songTiming.staffNotesX + 6), 667);
    glColor4f(0, 0, 0, 0.4f);
    drawTextAt(session.lessonTextFont, labelledNumber("PitchHit = ", exercisePoints[pitchHitPoints]).view(), 10, 690);
    // The learning box's entry: the type LearningBox (19) less 5.
    drawTextAt(session.lessonTextFont, labelledNumber("Notes Moved = ", exercisePoints[14]).view(), 10, 670);
}

void composeOnBeatHints(const StaffView& view, int32_t beatAccuracy, OnBeatLineList& lines) {
    lines.count = 0;
    auto add = [&](int32_t note, double x, int32_t top, const std::array<float, 3>& colour, int32_t bottom = 600) {
        if (lines.count < OnBeatLineList::kCapacity)
            lines.lines[static_cast<std::size_t>(lines.count++)] = OnBeatLine{x, bottom, top, colour, note};
    };
    // Tolerance in ms. With beatAccuracy 5 it is 50: for a written start of 1000, an attack at 940
    // is early, one at 1060 late, and 950 to 1050 counts as in time.
    const double tol = beatAccuracy * 10.0;
    const int32_t current = view.currentNoteIndex;
    const int32_t last = current >= 1 ? (current < kSongTableSize ? current : kSongTableSize - 1) : 0;
    for (int32_t i = 0; i <= last; ++i) {
        const SongNote& n = melodyNotes[static_cast<std::size_t>(i)];
        if (n.playedAt < view.pageStartTime) continue;
        const bool isCurrent = i == last;
        // Once the current index is 1 or more, note 0 is placed with offset 0 and judged against
        // startMs alone. While it is itself current, it takes the current-note case instead.
        const bool isFirst = i == 0 && current >= 1;
        const SongNote& previous = melodyNotes[static_cast<std::size_t>(i > 0 ? i - 1 : 0)];
        const int32_t ownX = isFirst ? 0 : n.x;
        const int32_t previousX = isFirst ? 0 : previous.x;
        auto xAt = [&](double u, int32_t offset) {
            return (u + offset - view.displayOriginTime) * static_cast<double>(view.pixelsPerMs) + view.staffNotesX + 1;
        };
        double o = n.onsetPeakPos / 44100.0 * 1000;
        const double g = n.holdPeakPos / 44100.0 * 1000;
        // The current note is judged against the song start now in the view, an earlier one
        // against the song start stored with it, so a later shift of the song does not re-judge
        // it. startMs 2000 with a song start of 500 gives 2500.
        const double r = isFirst    ? n.startMs
                         : isCurrent ? static_cast<double>(n.startMs) + view.songStartTime
                                     : static_cast<double>(n.startMs) + n.endSongStartTime;
        const int32_t t1 = n.onsetPeakLevel / 1024 + 620;
        const int32_t t2 = n.holdPeakLevel / 1024 + 620;
        // An attack before the written start is placed with the previous note's offset, one from
        // the start on with the note's own. An early or late attack ends its note here with a
        // single line; the hold peak is not looked at.
        if (o < r - tol) {
            add(i, xAt(o, previousX), t1, kEarlyColour);
            continue;
        }
        if (o > r + tol) {
            add(i, xAt(o, ownX), t1, kLateColour);
            continue;
        }
        const bool rest = n.letter == 'r';
        std::array<float, 3> colour = kInTimeColour;
        if (rest || n.tieState == 2 || n.tieState == 3) {
            if (n.onsetPeakLevel < kAttackLevel && n.holdPeakLevel < kAttackLevel) {
                // A silent rest or held note: marked at its written start
                // on the screen's time scale.
                o = r;
            } else {
                colour = kSoundingRestColour;
            }
        }
        // Comes after the rest and tie test, so a loud hold peak overrides green and pink alike.
        if (n.holdPeakLevel > kAttackLevel) colour = kSecondAttackColour;
        const bool strongOnset = isFirst ? n.onsetPeakLevel >= kAttackLevel : n.onsetPeakLevel > kAttackLevel;
        // A bull's eye needs a strong attack, a hold peak below the attack level and no rest; the
        // branches below add the closeness test. With tol 50 and r 1000, an attack at 1020 gets
        // the extra line, one at 1030 does not.
        const bool clean = strongOnset && n.holdPeakLevel < kAttackLevel && !rest;
        if (o >= r || isFirst) {
            const double x = xAt(o, ownX);
            add(i, x, t1, colour);
            if (clean && o < r + tol / 2) add(i, x, 680, kBullsEyeColour, t1);
        } else {
            const double x = xAt(o, previousX);
            add(i, x, t1, colour);
            if (clean && o > r - tol / 2) add(i, x, 680, kBullsEyeColour, t1);
        }
        // Cannot meet a bull's eye, which needs a hold peak below the level, so an in-time note
        // adds at most two lines.
        if (n.holdPeakLevel > kAttackLevel) add(i, xAt(g, ownX), t2, kHoldColour);
    }
}

void drawOnBeatHints() {
    if (!songOptions.onBeatHints) return;
    composeOnBeatHints(currentStaffView(), songOptions.BeatAccuracy, onBeatScratch);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    for (const OnBeatLine& l : onBeatScratch.view()) {
        glColor4f(l.colour[0], l.colour[1], l.colour[2], 0.4f);
        glVertex3d(l.x, l.bottom, -9);
        glVertex3d(l.x, l.top, -9);
    }
    glEnd();
}

// The counter must be cleared too: a finished flash leaves 25 in it, and a new red would then last
// 26 frames instead of one.
void setPointsBarState(int32_t state) {
    pointsBar.pointsBarState = state;
    pointsBar.pointsBarCounter = 0;
}

// From state 1 and counter 0, the first call moves to green and leaves 24. Green is then drawn
// until a call finds 0, which makes 25 frames; blue goes the same way, and state 0 stops the
// count.
void advancePointsBar(PointsBar& bar) {
    if (bar.pointsBarCounter == 0 && bar.pointsBarState != 0) {
        bar.pointsBarState = bar.pointsBarState >= 3 ? 0 : bar.pointsBarState + 1;
        bar.pointsBarCounter = 25;
    }
    if (bar.pointsBarState != 0) bar.pointsBarCounter -= 1;
}

void drawPointsToEarnBar() {
    glDisable(GL_TEXTURE_2D);
    const int32_t state = pointsBar.pointsBarState;
    if (state >= 1 && state <= 3) {
        glColor4f(state == 1 ? 0.8f : 0, state == 2 ? 0.8f : 0, state == 3 ? 0.8f : 0, 0.4f);
        glBegin(GL_QUADS);
        glVertex3f(921, 564, -3);
        glVertex3f(1064, 564, -3);
        glVertex3f(1064, 621, -3);
        glVertex3f(921, 621, -3);
        glEnd();
    }
    glColor4f(0, 0.6f, 0.6f, 0.4f);
    glBegin(GL_LINE_STRIP);
    glVertex3f(920, 620, -6);
    glVertex3f(1065, 620, -6);
    glVertex3f(1065, 565, -6);
    glVertex3f(920, 565, -6);
    glVertex3f(920, 620, -6);
    glEnd();
    drawTextAt(session.lessonTextFont, "Points to earn", 930, 605);
    drawLargeTextAt(labelledNumber("", pointsBar.pointsToEarn).view(), 990, 575);
    // Last, so that a newly set red is seen for one frame before it turns green.
    advancePointsBar(pointsBar);
}

}  // namespace vm
