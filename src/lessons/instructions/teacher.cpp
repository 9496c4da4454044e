/*
 * Builds the teacher's two timelines, one for a failed and one for an accepted take, and answers
 * which pose or drawing belongs to a frame. assemble merges rows generated from the page scripts
 * with the fixed rows and the take's answers, keyed by first frame, and fills the holes with rest.
 * The results live in media.teacherTimelines, built on first use or rebuilt on request. Lookups
 * choose between them by the current score, so the choice follows the points at the moment of the
 * call.
 */
#include "lessons/instructions/teacher.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/stop.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/pages.h"
#include "lessons/spoken_lengths.h"
#include "music/song_options.h"

namespace vm::instructions {

namespace {

// This lesson's teacher stands in front of the exercise copies he works on:
// his body nearer than any widget (keys, buttons, their frames), his mouth
// nearer still.
constexpr float kBodyDepth = -3.0f;
constexpr float kMouthDepth = -2.0f;

// Each figure takes five pictures in a row: figure 2 has its body at 10 and its mouths at 11 to
// 14. The pointers are taken once at start-up, so the pictures must stay in these same elements.
std::array<TalkingFigure, 5> makeFigures() {
    std::array<TalkingFigure, 5> figures{};
    for (std::size_t f = 0; f < figures.size(); ++f) {
        figures[f].bodyDepth = kBodyDepth;
        figures[f].body = &media.images0.talkingFigures[5 * f];
        for (std::size_t m = 0; m < 4; ++m) figures[f].mouths[m] = &media.images0.talkingFigures[5 * f + 1 + m];
    }
    return figures;
}

const std::array<TalkingFigure, 5> figures = makeFigures();
// Defined after figures, because objects in one source file are initialized in order and the table
// needs the finished figures.
const FigureTable table{figures, kMouthDepth, kStopBase};

constexpr int8_t kRest = 3;

// A row holds no end of its own; assemble derives it from the first frame of the row that follows.
struct GivenRow {
    int32_t first;
    int32_t figure;
    TalkingStretches stretches;
};
// Stretch ends count from the row's first frame, so talks(16, 0, 56) talks for 56 frames from
// frame 16. A talkEnd of 0 makes a silent row.
constexpr GivenRow talks(int32_t first, int32_t figure, int32_t talkEnd) {
    return {first, figure, {talkEnd, kRest, 0, 0, kRest, 0, 0, kRest}};
}
// Up to three stretches with pauses between: 39, 44, 65, 0, 0 talks to 39, pauses, talks from 44
// to 65 and leaves the third stretch empty.
constexpr GivenRow segments(int32_t first, int32_t figure, int32_t e1, int32_t s2, int32_t e2, int32_t s3, int32_t e3) {
    return {first, figure, {e1, kRest, s2, e2, kRest, s3, e3, kRest}};
}

// The rows kept as they are: the Welcome's first rows, the silent card
// animation, the figure flips after "Go" and after the exercise's
// introduction, and the relative-pitch page's first words (the last with a
// breath after "recognize").
constexpr GivenRow kGivenRows[] = {
    talks(4, 0, 0),       talks(16, 0, 56),     talks(84, 0, 85),     talks(181, 1, 63),
    talks(255, 1, 27),    talks(290, 1, 0),     talks(310, 1, 35),    talks(365, 4, 115),
    segments(498, 4, 25, 30, 45, 50, 74),       segments(578, 4, 39, 44, 65, 0, 0),
    talks(653, 4, 34),    segments(693, 4, 36, 40, 84, 0, 0),         talks(791, 0, 45),
    talks(842, 1, 23),    talks(871, 0, 0),     talks(2536, 0, 50),   talks(2593, 4, 39),
    talks(2644, 4, 81),
    talks(3722, 1, 0),    talks(3723, 2, 0),    talks(3724, 3, 0),    talks(3725, 2, 0),    talks(3738, 1, 0),
    talks(13236, 2, 0),   talks(13237, 3, 0),   talks(13238, 2, 0),   talks(13239, 1, 0),   talks(13248, 0, 0),
    talks(14487, 0, 65),  segments(14612, 0, 94, 98, 140, 0, 0),
};
// The answers to the take, failed and accepted.
constexpr std::array<GivenRow, 2> kFailedAnswers{
    {segments(kTakeAnswerFrame, 0, 30, 35, 109, 0, 0), segments(kTakeExplanationFrame, 0, 43, 47, 93, 97, 193)}};
constexpr std::array<GivenRow, 2> kAcceptedAnswers{
    {segments(kTakeAnswerFrame, 0, 62, 67, 114, 119, 212), segments(kTakeExplanationFrame, 0, 49, 53, 88, 92, 143)}};

int32_t rowTalkFrames(int32_t narration) { return spokenFrames(narration); }

// Rows by their first frame; each ends where the next begins, the last at
// 28007, and a stretch no row covers rests with figure 0.
std::vector<TimelineRow> assemble(const std::array<GivenRow, 2>& answers) {
    std::map<int32_t, GivenRow> byFirst;
    std::map<int32_t, int32_t> generatedEnds;
    for (int32_t state = welcome; state <= relativePitchToTheCent; ++state) {
        for (const TimelineRow& r : timelineFromRows(pageScript(state).rows, rowTalkFrames)) {
            byFirst[r.first] = {r.first, r.figure, r.stretches};
            generatedEnds[r.first] = r.last;
        }
    }
    // The order of these loops sets the priority: a later row replaces an earlier one with the
    // same first frame. One that starts inside a script row cuts that row short.
    for (const GivenRow& g : kGivenRows) byFirst[g.first] = g;
    for (const GivenRow& g : answers) byFirst[g.first] = g;
    // A script row's end where nothing follows at once: the teacher rests.
    for (const auto& [first, last] : generatedEnds) {
        const auto next = byFirst.upper_bound(first);
        const int32_t nextFirst = next == byFirst.end() ? kLastTeacherFrame + 1 : next->first;
        // A script row ending at 120 with the next row at 150 gets a rest row at 121; with the
        // next row at 121 it gets none. The loop walks generatedEnds, so adding to byFirst does
        // not disturb it.
        if (last + 1 < nextFirst && last + 1 <= kLastTeacherFrame) byFirst[last + 1] = talks(last + 1, 0, 0);
    }
    std::vector<TimelineRow> rows;
    for (auto it = byFirst.begin(); it != byFirst.end(); ++it) {
        const auto next = std::next(it);
        const int32_t last = next == byFirst.end() ? kLastTeacherFrame : next->first - 1;
        // Drops only rows lying wholly outside the timeline; a row that begins early but reaches
        // into it is kept.
        if (it->first > kLastTeacherFrame || last < kFirstTeacherFrame) continue;
        rows.push_back({it->first, last, it->second.figure, it->second.stretches});
    }
    return rows;
}

bool takeAccepted() { return exercisePoints[pitchHitPoints] >= songOptions.AcceptMinimum; }

}  // namespace

const FigureTable& figureTable() { return table; }

int32_t givenTalkFrames(int32_t narration) {
    if (narration <= 0) return 0;
    const NarratedScript welcomeScript = pageScript(welcome);
    for (const GivenRow& g : kGivenRows) {
        const TalkingStretches& t = g.stretches;
        const int32_t talkEnd = std::max({t.talkEnd1, t.talkEnd2, t.talkEnd3});
        // Silent rows are skipped, because a result of 0 already means that the talking follows
        // the clip.
        if (talkEnd == 0) continue;
        // The first frame alone is not enough: the Welcome's script must also play this narration
        // on that row.
        for (const ScriptRow& row : welcomeScript.rows)
            if (row.first == g.first && row.narration == narration) return talkEnd;
    }
    return 0;
}

int32_t spokenFrames(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return 0;
    // The prefix is needed because this function hides the outer one of the same name, which takes
    // a clip's file name.
    return vm::spokenFrames(narrationClip(narration).fileName);
}

// A rebuild replaces both vectors, so a span obtained from teacherTimeline before it must not be
// used afterwards.
void buildTeacherTimeline() {
    media.teacherTimelines.failed = assemble(kFailedAnswers);
    media.teacherTimelines.accepted = assemble(kAcceptedAnswers);
    media.teacherTimelines.built = true;
}

std::span<const TimelineRow> teacherTimeline(bool accepted) {
    if (!media.teacherTimelines.built) buildTeacherTimeline();
    return accepted ? media.teacherTimelines.accepted : media.teacherTimelines.failed;
}

TeacherPose teacherPose(int32_t frame) {
    if (frame < kFirstTeacherFrame || frame > kLastTeacherFrame) {
        TeacherPose pose;
        pose.stop = kTeacherStop;
        return pose;
    }
    return poseOnTimeline(teacherTimeline(takeAccepted()), frame, kTeacherStop);
}

// teacherPose reports a frame out of range in the pose it returns; this function returns nothing
// and stops the program instead.
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame) {
    if (frame < kFirstTeacherFrame || frame > kLastTeacherFrame) stopProgram(0, kTeacherStop);
    vm::drawTeacherTimeline(table, teacherTimeline(takeAccepted()), x, y, frame, kTeacherStop);
}

}  // namespace vm::instructions
