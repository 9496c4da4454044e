#include "lessons/absolute_pitch/feedback_teachers.h"

#include <algorithm>
#include <vector>

#include "core/stop.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/teacher.h"

namespace vm::absolute_pitch {

// Measured on the generated clips: the last sample louder than 1000 (of
// 32767), rounded up to whole frames of 2048 samples.
const std::array<int16_t, 278> kSpokenFrames{
    13,  17,  118, 30,  110, 40,  61,  49,  115, 50,  30,  43,  60,  89,  100, 54,  24,  43,  96,  69,  //   1.. 20
    102, 31,  72,  48,  16,  61,  82,  91,  66,  85,  49,  75,  38,  29,  60,  92,  79,  68,  31,  116,  //  21.. 40
    69,  88,  54,  47,  18,  23,  36,  154, 70,  59,  73,  105, 92,  100, 89,  104, 86,  119, 49,  61,  //  41.. 60
    45,  142, 101, 133, 142, 145, 98,  101, 63,  104, 33,  75,  64,  59,  67,  73,  107, 74,  78,  94,  //  61.. 80
    43,  53,  87,  50,  54,  54,  91,  119, 141, 54,  89,  96,  48,  173, 134, 35,  94,  86,  63,  79,  //  81..100
    62,  100, 45,  66,  96,  159, 140, 32,  103, 228, 69,  123, 147, 87,  123, 99,  56,  21,  48,  100,  // 101..120
    61,  27,  119, 40,  30,  91,  46,  131, 100, 60,  12,  21,  100, 77,  126, 116, 58,  94,  65,  87,  // 121..140
    32,  58,  69,  61,  54,  53,  40,  78,  17,  34,  52,  94,  18,  37,  126, 117, 39,  37,  31,  33,  // 141..160
    76,  62,  86,  87,  39,  85,  103, 22,  61,  64,  74,  71,  71,  31,  109, 101, 98,  140, 71,  110,  // 161..180
    151, 113, 95,  104, 55,  87,  84,  55,  167, 51,  94,  107, 73,  89,  95,  24,  43,  20,  81,  105,  // 181..200
    56,  51,  108, 71,  65,  59,  114, 67,  83,  106, 78,  85,  87,  50,  104, 56,  51,  38,  37,  82,  // 201..220
    70,  49,  19,  39,  50,  25,  110, 53,  61,  23,  62,  112, 72,  116, 121, 99,  43,  94,  76,  82,  // 221..240
    108, 41,  50,  141, 80,  44,  35,  134, 129, 89,  61,  87,  72,  44,  79,  112, 17,  62,  20,  9,   // 241..260
    10,  14,  9,   13,  6,   8,   14,  10,  14,  5,   8,   8,   8,   7,   9,   11,  11,  12,             // 261..278
};

namespace {

// The spoken note name and octave rows are cut by their own lengths; the
// teacher talks for the longest of them.
constexpr int32_t kLongestNoteName = 18;

int32_t rowTalkFrames(int32_t narration) {
    if (narration == kSpokenNoteName) return kLongestNoteName;
    if (narration == kSpokenOctave) {
        int32_t longest = 0;
        for (int32_t k = kFirstOctaveNarration; k < kFirstOctaveNarration + 6; ++k)
            longest = std::max(longest, spokenFrames(k));
        return longest;
    }
    return spokenFrames(narration);
}

constexpr std::array<Page, 6> kFeedbackPages{Page::firstHum, Page::repeatedHum, Page::criteria,
                                             Page::lowOrHigh,  Page::octave,      Page::semitone};

const std::array<std::vector<TimelineRow>, 6>& timelines() {
    static const std::array<std::vector<TimelineRow>, 6> all = [] {
        std::array<std::vector<TimelineRow>, 6> made;
        for (std::size_t i = 0; i < kFeedbackPages.size(); ++i)
            made[i] = timelineFromRows(pageRows(kFeedbackPages[i]), rowTalkFrames);
        return made;
    }();
    return all;
}

}  // namespace

int32_t spokenFrames(int32_t narration) {
    if (narration < 1 || narration > static_cast<int32_t>(kSpokenFrames.size())) return 0;
    return kSpokenFrames[static_cast<std::size_t>(narration - 1)];
}

Teacher teacherOfPage(Page page) { return static_cast<Teacher>(static_cast<uint8_t>(page)); }

int32_t teacherStopNumber(Teacher teacher) {
    return teacher == Teacher::welcome ? 7017 : 7025 + static_cast<int32_t>(teacher);
}

std::span<const TimelineRow> feedbackTimeline(Teacher teacher) {
    if (teacher == Teacher::welcome) return {};
    return timelines()[static_cast<std::size_t>(teacher) - 1];
}

TeacherPose teacherPose(Teacher teacher, int32_t frame) {
    if (teacher == Teacher::welcome) {
        const WelcomeTeacherFrame shown = welcomeTeacherFrame(frame);
        TeacherPose pose;
        if (shown.walkingPicture >= 0) {
            pose.walkingPicture = shown.walkingPicture;
            return pose;
        }
        if (!shown.row) {
            pose.stop = teacherStopNumber(teacher);
            return pose;
        }
        return poseOfRow(*shown.row, frame);
    }
    return poseOnTimeline(feedbackTimeline(teacher), frame, teacherStopNumber(teacher));
}

namespace {

void drawFeedbackTeacher(Teacher teacher, int32_t x, int32_t y, int32_t frame) {
    drawTeacherTimeline(figureTable(), feedbackTimeline(teacher), x, y, frame, teacherStopNumber(teacher));
}

}  // namespace

void drawMovingBallFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::movingBall, x, y, frame);
}
void drawRepeatFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::repeat, x, y, frame);
}
void drawScaleNoteFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::scaleNote, x, y, frame);
}
void drawLowOrHighFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::lowOrHigh, x, y, frame);
}
void drawOctaveFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::octave, x, y, frame);
}
void drawSemitoneFeedbackTeacher(int32_t x, int32_t y, int32_t frame) {
    drawFeedbackTeacher(Teacher::semitone, x, y, frame);
}

void drawPageTeacher(Teacher teacher, int32_t x, int32_t y, int32_t frame) {
    switch (teacher) {
        case Teacher::welcome: drawTeacherFigure(x, y, frame); return;
        case Teacher::movingBall: drawMovingBallFeedbackTeacher(x, y, frame); return;
        case Teacher::repeat: drawRepeatFeedbackTeacher(x, y, frame); return;
        case Teacher::scaleNote: drawScaleNoteFeedbackTeacher(x, y, frame); return;
        case Teacher::lowOrHigh: drawLowOrHighFeedbackTeacher(x, y, frame); return;
        case Teacher::octave: drawOctaveFeedbackTeacher(x, y, frame); return;
        case Teacher::semitone: drawSemitoneFeedbackTeacher(x, y, frame); return;
    }
    stopProgram(0, 7014);
}

}  // namespace vm::absolute_pitch
