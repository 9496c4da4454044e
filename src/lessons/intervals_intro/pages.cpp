#include "lessons/intervals_intro/pages.h"

#include <GL/gl.h>

#include <array>

#include "core/program_state.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/teacher.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::intervals_intro {

namespace {

// The answer time is worked out as the interval terms begin: four beats and
// a second.
void workOutAnswerTime(int32_t) { exercise.answerTimeLimitMs = defaultAnswerTimeLimitMs(); }

constexpr ScriptRow stub(int32_t first, int32_t last) { return scriptRow(first, last, 0, kNoBalloon, 0); }

// The first frame of each narrated topic's rows (the wait after the
// preparation starts the Welcome one frame earlier, at 0).
constexpr int32_t kStarts[] = {1, 2412, 2718, 5500, 5860, 6829, 10636, 11096, 12973, 14337, 17629, 19429, 21387, 24003};
constexpr int32_t kEnds[] = {2411, 2717, 5499, 5859, 6828, 10635, 11095, 12972, 14336, 17628, 19428, 21386, 23702, 27895};
constexpr int32_t kTopics[] = {2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25};
constexpr int32_t kNextTopics[] = {3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 26};
constexpr std::size_t kPages = std::size(kTopics);

constexpr std::array<std::array<ScriptRow, 1>, kPages> kRows = [] {
    std::array<std::array<ScriptRow, 1>, kPages> rows{};
    for (std::size_t i = 0; i < kPages; ++i) rows[i] = {stub(kStarts[i], kEnds[i])};
    return rows;
}();
constexpr std::array<std::array<EventRow, 1>, kPages> kEvents = [] {
    std::array<std::array<EventRow, 1>, kPages> events{};
    for (std::size_t i = 0; i < kPages; ++i) events[i] = {toTopic(kEnds[i], kNextTopics[i])};
    return events;
}();
constexpr EventRow kTermsEvents[] = {on(kTermsStart, workOutAnswerTime), toTopic(6828, 13)};

}  // namespace

NarratedScript pageScript(int32_t topic) {
    if (topic == termsRelatedToIntervals) return {kRows[4], kTermsEvents};
    for (std::size_t i = 0; i < kPages; ++i)
        if (kTopics[i] == topic) return {kRows[i], kEvents[i]};
    return {};
}

void drawPageFrame(const PageRow&, int32_t frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    ShortText heading("Introduction: ");
    heading.append(session.lessonProgressName);
    drawTextAt(session.lessonTextFont, heading.view(), 20, 702);
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, 1, 697, 1116, 697, -11.0f);
    drawTitleRule();
    drawNavigationLegend();
    if (frame >= kFirstTeacherFrame && frame <= kLastTeacherFrame) drawTeacherTimeline(kTeacherX, kTeacherY, frame);
    glDisable(GL_TEXTURE_2D);
    drawLessonMessageArea(kPictureReading,
                          "Learn how the program works");
    drawNavigationButtons(lesson);
}

}  // namespace vm::intervals_intro
