#include "lessons/shell/teacher_timelines.h"

#include <algorithm>

namespace vm {

std::vector<TimelineRow> timelineFromRows(std::span<const ScriptRow> rows, TalkFrames talkFrames) {
    std::vector<TimelineRow> timeline;
    for (const ScriptRow& r : rows) {
        if (!showsTeacher(r.teacher)) continue;
        const int32_t talk = talkFrames ? talkFrames(r.narration) : 0;
        // A variant of the frames before: one teacher row talks for the longer clip.
        if (!timeline.empty() && timeline.back().first == r.first) {
            timeline.back().stretches.talkEnd1 = std::max(timeline.back().stretches.talkEnd1, talk);
            continue;
        }
        timeline.push_back({r.first, r.last, r.figure, {talk, r.rest, 0, 0, r.rest, 0, 0, r.rest}});
    }
    return timeline;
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

}  // namespace vm
