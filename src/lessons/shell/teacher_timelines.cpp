/*
 * Lays out when a teacher's mouth moves, as timeline rows with up to three talking stretches each,
 * and reads the pose for a frame back from them. Rows come either from script rows and clip
 * lengths or from a map of figures plus a list of talking spans. Stretch frames count from the
 * row's first frame and their ends are exclusive, while a row's own last frame is inclusive. A
 * stretch whose end is 0 is unused, and the reading code relies on that.
 */
#include "lessons/shell/teacher_timelines.h"

#include <algorithm>

namespace vm {

TalkingStretches talkingInPhrases(int32_t talk, std::span<const PhrasePause> pauses, int32_t restKind) {
    if (talk <= 0 || pauses.empty()) return {std::max(0, talk), restKind, 0, 0, restKind, 0, 0, restKind};
    if (pauses.size() == 1) return {pauses[0].from, restKind, pauses[0].to, talk, restKind, 0, 0, restKind};
    // Each pause ends one stretch and starts the next: talk 100 with pauses 30-40 and 60-70 talks
    // on frames 0-29, 40-59 and 70-99. Pauses after the second are ignored.
    return {pauses[0].from, restKind, pauses[0].to, pauses[1].from, restKind, pauses[1].to, talk, restKind};
}

int32_t talkingEnd(const TalkingStretches& s) {
    if (s.talkEnd3 > 0) return s.talkEnd3;
    if (s.talkEnd2 > 0) return s.talkEnd2;
    return s.talkEnd1;
}

std::vector<PhrasePause> pausesOfStretches(const TalkingStretches& s) {
    std::vector<PhrasePause> pauses;
    if (s.talkStart2 > 0 || s.talkEnd2 > 0) pauses.push_back({s.talkEnd1, s.talkStart2});
    if (s.talkStart3 > 0 || s.talkEnd3 > 0) pauses.push_back({s.talkEnd2, s.talkStart3});
    return pauses;
}

// Talk 100 with a pause 30-40, cut at 35, becomes a pause 0-5 and talk up to 65, so he starts with
// his mouth at rest. A pause that ends by the cut is dropped.
TalkingStretches stretchesAfter(const TalkingStretches& s, int32_t cut) {
    auto left = [cut](int32_t at) { return std::max(0, at - cut); };
    std::vector<PhrasePause> pauses;
    for (const PhrasePause& pause : pausesOfStretches(s))
        if (left(pause.to) > 0) pauses.push_back({left(pause.from), left(pause.to)});
    return talkingInPhrases(left(talkingEnd(s)), pauses, s.restKind1);
}

std::vector<TimelineRow> timelineFromRows(std::span<const ScriptRow> rows, TalkFrames talkFrames,
                                          PhrasePausesOf pausesOf) {
    std::vector<TimelineRow> timeline;
    for (const ScriptRow& r : rows) {
        if (!showsTeacher(r.teacher)) continue;
        const int32_t talk = talkFrames ? talkFrames(r.narration) : 0;
        const TalkingStretches stretches =
            talkingInPhrases(talk, pausesOf ? pausesOf(r.narration) : std::span<const PhrasePause>(), r.rest);
        // A variant of the frames before: one teacher row talks as the longer clip does.
        if (!timeline.empty() && timeline.back().first == r.first) {
            // The earlier row keeps its last frame and figure; just its stretches are replaced.
            // The comparison is with the previous row alone, so variants must stand next to each
            // other.
            if (talk > talkingEnd(timeline.back().stretches)) timeline.back().stretches = stretches;
            continue;
        }
        timeline.push_back({r.first, r.last, r.figure, stretches});
    }
    return timeline;
}

int32_t talkFramesOfClip(std::span<const TimelineRow> timeline, const NarrationClip& clip) {
    if (clip.words.empty() || clipFrameCount(clip) == 0) return 0;
    const int32_t heard = clip.firstFrame + clip.skippedFrames;
    int32_t end = 0;
    for (const TimelineRow& row : timeline) {
        if (row.first < clip.firstFrame || row.first > clip.lastFrame || talkingEnd(row.stretches) == 0) continue;
        end = std::max(end, row.first + talkingEnd(row.stretches));
    }
    // A clip of frames 100-199 with 10 skipped is heard from 110; a row at 100 that talks 80
    // frames ends at 180, giving 70 of at most 90.
    return end == 0 ? 0 : std::clamp(end - heard, 0, clip.lastFrame + 1 - heard);
}

TeacherPose poseOfRow(const TimelineRow& row, int32_t frame) {
    TeacherPose pose;
    pose.figure = row.figure;
    const int32_t relative = frame - row.first;
    const TalkingStretches& s = row.stretches;
    auto talk = [&](int32_t from) {
        pose.talking = true;
        pose.mouth = talkingShape(relative - from);
    };
    // The tests run in time order, and unused stretches have zero bounds, so a frame inside the
    // row falls through them. Each stretch counts its mouth shapes from its own start.
    if (relative < s.talkEnd1) talk(0);
    else if (relative < s.talkStart2) pose.mouth = s.restKind1;
    else if (relative < s.talkEnd2) talk(s.talkStart2);
    else if (relative < s.talkStart3) pose.mouth = s.restKind2;
    else if (relative < s.talkEnd3) talk(s.talkStart3);
    else pose.mouth = s.talkStart2 == 0 && s.talkEnd2 == 0 ? s.restKind1 : s.restKind3;
    return pose;
}

TeacherPose poseOnTimeline(std::span<const TimelineRow> rows, int32_t frame, int32_t stopNumber) {
    const TimelineRow* row = findTimelineRow(rows, frame);
    if (!row) {
        TeacherPose pose;
        pose.stop = stopNumber;
        return pose;
    }
    return poseOfRow(*row, frame);
}

namespace {

constexpr TalkingStretches kResting{0, kRestClosed, 0, 0, kRestClosed, 0, 0, kRestClosed};

// One row of the timeline while it is laid: up to three talking stretches,
// counted from its first frame (the first from that frame itself).
struct LaidRow {
    TimelineRow row;
    int32_t spans = 0;
};

// Lays a talking stretch into a row (relative frames, end exclusive).
void lay(LaidRow& laid, const TalkSpan& span) {
    TalkingStretches& s = laid.row.stretches;
    // In a row from frame 200, a span 210-219 gives from 10 and to 20; it goes in the second place
    // and talkEnd1 stays 0, so he rests until frame 210.
    const int32_t from = span.first - laid.row.first, to = span.last + 1 - laid.row.first;
    if (laid.spans == 0 && from == 0) {
        s.talkEnd1 = to;
        laid.spans = 1;
        return;
    }
    if (laid.spans == 0) laid.spans = 1;  // the first stretch stays empty: he starts after the row's first frame
    if (laid.spans == 1) {
        s.talkStart2 = from;
        s.talkEnd2 = to;
    } else {
        s.talkStart3 = from;
        s.talkEnd3 = to;
    }
    ++laid.spans;
}

}  // namespace

std::map<int32_t, int32_t> figuresFromRows(std::span<const NarratedScript> pages, int32_t firstFrame) {
    std::map<int32_t, int32_t> figureFrom;
    // Rows begun before firstFrame are keyed at firstFrame; where two rows share a key, the one
    // read later wins.
    for (const NarratedScript& page : pages)
        for (const ScriptRow& r : page.rows)
            if (r.last >= firstFrame) figureFrom[std::max(r.first, firstFrame)] = r.figure;
    return figureFrom;
}

std::vector<TimelineRow> timelineFromFigures(const std::map<int32_t, int32_t>& figureFrom, int32_t lastFrame,
                                             std::span<const TalkSpan> talking) {
    std::vector<LaidRow> laid;
    for (auto it = figureFrom.begin(); it != figureFrom.end(); ++it) {
        const auto next = std::next(it);
        const int32_t last = next == figureFrom.end() ? lastFrame : next->first - 1;
        if (it->first > lastFrame) break;
        laid.push_back({{it->first, last, it->second, kResting}});
    }
    // This index never moves back, so the spans must come in ascending order, and each must start
    // no later than the last laid row ends.
    std::size_t at = 0;
    for (const TalkSpan& span : talking) {
        while (laid[at].row.last < span.first) ++at;
        LaidRow& row = laid[at];
        if (row.spans == 3) {
            // A fourth stretch in one row: the row goes on as a row of its own.
            const LaidRow rest{{span.first, row.row.last, row.row.figure, kResting}};
            row.row.last = span.first - 1;
            // Inserting may move the rows in memory, so the row reference must not be used after
            // this; the index now names the new row.
            laid.insert(laid.begin() + static_cast<std::ptrdiff_t>(++at), rest);
        }
        lay(laid[at], span);
    }
    std::vector<TimelineRow> rows;
    rows.reserve(laid.size());
    for (const LaidRow& l : laid) rows.push_back(l.row);
    return rows;
}

}  // namespace vm
