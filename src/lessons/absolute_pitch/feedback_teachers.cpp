/*
 * Works out what a page's teacher shows on a given frame, and draws him. For the feedback pages,
 * script rows and spoken clip lengths become timelines kept in media; teacherPose and the feedback
 * draw routines both read them through feedbackTimeline, so the pose and the drawn figure follow
 * the same rows. The timelines are built at first use, or again whenever buildFeedbackTimelines is
 * called. The Welcome teacher takes a separate path through welcomeTeacherFrame and
 * drawTeacherFigure.
 */
#include "lessons/absolute_pitch/feedback_teachers.h"

#include <algorithm>
#include <vector>

#include "core/stop.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/teacher.h"
#include "lessons/spoken_lengths.h"

namespace vm::absolute_pitch {

namespace {

// The spoken note name and octave rows are cut by their own clips; the
// teacher talks for the longest of the clips the row may play.
int32_t longestOf(int32_t first, int32_t count) {
    int32_t longest = 0;
    for (int32_t k = first; k < first + count; ++k) longest = std::max(longest, spokenFrames(k));
    return longest;
}

int32_t rowTalkFrames(int32_t narration) {
    if (narration == kSpokenNoteName) return longestOf(kFirstNoteNameNarration, 12);
    if (narration == kSpokenOctave) return longestOf(kFirstOctaveNarration, 6);
    return spokenFrames(narration);
}

// The order must follow Teacher without welcome, because entry i belongs to teacher i + 1:
// Page::criteria at index 2 serves Teacher::scaleNote, whose value is 3.
constexpr std::array<Page, 6> kFeedbackPages{Page::firstHum, Page::repeatedHum, Page::criteria,
                                             Page::lowOrHigh,  Page::octave,      Page::semitone};

}  // namespace

int32_t spokenFrames(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return 0;
    // The vm:: is needed, since inside this namespace the plain name finds the function above,
    // which takes a number and hides the outer one taking a file name.
    return vm::spokenFrames(narrationClip(narration).fileName);
}

// Rebuilds even when the timelines exist, so rows made from earlier lengths are replaced. A span
// obtained from feedbackTimeline must not be kept across this call.
void buildFeedbackTimelines() {
    for (std::size_t i = 0; i < kFeedbackPages.size(); ++i)
        media.feedbackTimelines.rows[i] = timelineFromRows(pageRows(kFeedbackPages[i]), rowTalkFrames);
    media.feedbackTimelines.built = true;
}

// The cast is right only while Page and Teacher number the pages alike.
Teacher teacherOfPage(Page page) { return static_cast<Teacher>(static_cast<uint8_t>(page)); }

int32_t teacherStopNumber(Teacher teacher) {
    // For example movingBall, value 1, gives 7026 and semitone, value 6, gives 7031.
    return teacher == Teacher::welcome ? 7017 : 7025 + static_cast<int32_t>(teacher);
}

std::span<const TimelineRow> feedbackTimeline(Teacher teacher) {
    // Welcome has to leave here: its value 0 less 1 would wrap to a huge index below.
    if (teacher == Teacher::welcome) return {};
    if (!media.feedbackTimelines.built) buildFeedbackTimelines();
    return media.feedbackTimelines.rows[static_cast<std::size_t>(teacher) - 1];
}

TeacherPose teacherPose(Teacher teacher, int32_t frame) {
    if (teacher == Teacher::welcome) {
        const WelcomeTeacherFrame shown = welcomeTeacherFrame(frame);
        TeacherPose pose;
        if (shown.walkingPicture >= 0) {
            pose.walkingPicture = shown.walkingPicture;
            return pose;
        }
        // With neither a walking picture nor a row, the pose carries the stop number back to the
        // caller instead of ending the program here.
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
    // Each named teacher returns above, so only a value outside the enumeration gets here.
    stopProgram(0, kStopBase + 14);
}

}  // namespace vm::absolute_pitch
