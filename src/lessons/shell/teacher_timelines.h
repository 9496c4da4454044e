// A teacher's timeline built from a page's script rows: one timeline row per
// script row that shows the teacher, talking from the row's first frame for
// as long as its clip speaks (the longer of two variants of one stretch) and
// resting with the row's rest mouth after. So the teacher's mouth follows
// the generated clips without a table of its own, and has no gap wherever
// the script shows him.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/narration_clips.h"
#include "lessons/shell/script_rows.h"
#include "lessons/spoken_lengths.h"

namespace vm {

// The frames a row's clip speaks: a clip number, or one of the lesson's own cues.
using TalkFrames = int32_t (*)(int32_t narration);
// The pauses between the phrases of a row's clip, where it is spoken in
// phrases: the teacher closes his mouth for each (at most two).
using PhrasePausesOf = std::span<const PhrasePause> (*)(int32_t narration);
std::vector<TimelineRow> timelineFromRows(std::span<const ScriptRow> rows, TalkFrames talkFrames,
                                          PhrasePausesOf pausesOf = nullptr);
// A row's stretches for a clip that speaks `talk` frames with those pauses.
TalkingStretches talkingInPhrases(int32_t talk, std::span<const PhrasePause> pauses, int32_t restKind);
// The frame after the row's last talking one; 0 for a row that only rests.
int32_t talkingEnd(const TalkingStretches& stretches);
// The pauses of a row's stretches, as talkingInPhrases takes them.
std::vector<PhrasePause> pausesOfStretches(const TalkingStretches& stretches);
// The stretches of the frames from `cut` on, counted from there: a row cut
// short at its start keeps its talking where it was in time.
TalkingStretches stretchesAfter(const TalkingStretches& stretches, int32_t cut);

// A stretch of frames in which a given timeline's teacher talks, first..last.
struct TalkSpan {
    int32_t first, last;
};
// A timeline laid from the figure he shows from each frame on (a frame's
// figure holds until the next entry) up to lastFrame, resting with his mouth
// closed but for the given talking stretches (in order); a row that would
// hold a fourth stretch goes on as a row of its own.
// The figure each page row shows, from its first frame on (no earlier than
// firstFrame): what timelineFromFigures lays from.
std::map<int32_t, int32_t> figuresFromRows(std::span<const NarratedScript> pages, int32_t firstFrame);
std::vector<TimelineRow> timelineFromFigures(const std::map<int32_t, int32_t>& figureFrom, int32_t lastFrame,
                                             std::span<const TalkSpan> talking);

// What a clip's words should last for the teacher's mouth to stop with them,
// where a lesson's timeline is given rather than built from the clips: the
// frames from the clip's first heard frame (its shortest row's first, after
// the frames a jump leaves out) to the end of the last talking stretch of the
// timeline rows that begin inside that row, no further than the row's end.
// 0 for a clip no row plays, one without words, or one no such row talks for.
int32_t talkFramesOfClip(std::span<const TimelineRow> timeline, const NarrationClip& clip);

// What the teacher shows on a frame.
struct TeacherPose {
    int32_t walkingPicture = -1;  // a page's walk-in: a picture of its walking teacher
    int32_t figure = -1;
    bool talking = false;
    int32_t mouth = 0;  // talking: shape 0..2; resting: the rest kind
    int32_t stop = 0;   // non-zero: no row covers the frame
};
TeacherPose poseOfRow(const TimelineRow& row, int32_t frame);
// The pose of a frame in a timeline; a frame it does not cover gives the stop.
TeacherPose poseOnTimeline(std::span<const TimelineRow> rows, int32_t frame, int32_t stopNumber);

}  // namespace vm
