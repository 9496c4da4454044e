/*
 * Runs the stretch of the lesson that teaches intervals one step at a time, driven by the frame
 * number. The event table fires set-ups and playbacks on given frames, the scene table, searched
 * by stepSceneAt, tells drawStepByStepScene what to show, and a small third table slides the
 * teacher. The tables do not refer to each other, so their frames have to be kept in step by hand,
 * with each other and with the topic's script rows. Playbacks and staff brackets both rewrite the
 * shared exercise voices.
 */
#include "lessons/inside_our_methods/step_by_step_topic.h"

#include <GL/gl.h>

#include <cmath>

#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/illustrations/chart.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/narration_clips.h"
#include "lessons/song_staff.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/render/markers.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"

namespace vm::inside_our_methods {

namespace {

int32_t nearest(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

constexpr int32_t kC4 = 27;
constexpr int32_t kF4 = 32;
constexpr int32_t kMajorThird = 4;
constexpr int32_t kMajorThirdSong = 3 + kMajorThird;
constexpr std::size_t kMajorThirdToggle = 4;
constexpr std::size_t kPerfectFourthToggle = 5;
constexpr std::size_t kPerfectFifthToggle = 7;
constexpr int32_t kPlaybackVoices = 2;

// ---- The interval played ----

enum class Form : uint8_t { melodic, harmonic };

// The playbacks on the simulated screen set the shared direction options,
// so the chord sounds as a chord whatever an options page chose before.
void playInterval(int32_t low, int32_t halfSteps, bool downward, Form form, bool setsOptions) {
    // Narration is cut first, so that no speech runs over the interval. The voices have to be set
    // up before playIntervalVoices, which plays what they hold, and the key is cleared so that no
    // accidentals of an earlier key carry over.
    lesson.output.stopSource(kNarrationSource);
    songQuiz.demoVoiceCount = kPlaybackVoices;
    setUpIntervalVoices(low, halfSteps, downward);
    songKey = 0;
    setKeyAccidentals(0);
    if (setsOptions) {
        intervalDemo.ascendingInterval = form == Form::melodic;
        intervalDemo.descendingInterval = false;
        intervalDemo.harmonicInterval = form == Form::harmonic;
        intervalDemo.intervalDemoHighlightFirst = false;
        intervalDemo.intervalDemoSounding = true;
    }
    playIntervalVoices(form == Form::melodic, songQuiz.demoVoiceCount);
}

void thirdOnF4(int32_t) { playInterval(kF4, kMajorThird, false, Form::melodic, true); }
void thirdOnC4(int32_t) { playInterval(kC4, kMajorThird, false, Form::melodic, true); }
void thirdMelded(int32_t) { playInterval(kC4, kMajorThird, false, Form::harmonic, true); }
// The chart's comparisons always sound as chords.
void compared(int32_t halfSteps) { playInterval(kC4, halfSteps, true, Form::harmonic, false); }
void questionFifth(int32_t) { compared(7); }
void unisonCompared(int32_t) { compared(0); }
void octaveCompared(int32_t) { compared(12); }
void fifthCompared(int32_t) { compared(7); }

// ---- Set-ups ----

void entry(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
    songKey = 0;
    setIntervalToggleChosen(kPerfectFifthToggle, false);
}
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }
void topicSetUp(int32_t) { quiz.topicInitialised = true; }
void loadMajorThirdSong(int32_t) { quizSound.loadMelody(kMajorThirdSong); }
// The song's opening shown whole, on the screen with its three intervals chosen.
void majorThirdSongShown(int32_t) {
    for (std::size_t k : {kMajorThirdToggle, kPerfectFourthToggle, kPerfectFifthToggle}) setIntervalToggleChosen(k, true);
    intervalDemo.showNotesOnStaff = true;
    // melodyNoteCount belongs to the song loaded on frame 30032, whose loading row stands before
    // this one's in the event table; the assignment covers the frames up to 30096 and keeps the
    // whole opening shown.
    intervalDemo.shownSongLength = melodyNoteCount;
}
void noKey(int32_t) { songKey = 0; }
void silenceVoices(int32_t) { stopAllVoices(); }

// Each compared chord is cut 60 frames after it starts, 32776 to 32836 for the first, however long
// its four beats would last.
constexpr EventRow kEvents[] = {
    on(29157, entry),
    on(29159, restartGrid),
    jump(29159, 29217),
    on(29217, topicSetUp),
    on(29933, restartGrid),
    on(30032, loadMajorThirdSong),
    during(30032, 30096, majorThirdSongShown),
    on(30096, restartGrid),
    during(30511, 30530, noKey),
    on(30531, thirdOnF4),
    on(30611, thirdOnC4),
    on(30908, thirdMelded),
    on(32776, questionFifth),
    on(32836, silenceVoices),
    on(32876, unisonCompared),
    on(32936, silenceVoices),
    on(33016, octaveCompared),
    on(33076, silenceVoices),
    on(33156, fifthCompared),
    on(33216, silenceVoices),
    on(33246, silenceVoices),
    on(33404, silenceVoices),
    toTopic(33626, simulateIntervalStepByStep + 1),
};

// ---- Scenes ----

using S = StepScene;
// A valueFrom of 0 means a fixed value. Frames 30868 to 30907 count from 0 to 39, and the next
// span then holds 40, so the picture stays where the count left it.
constexpr StepSpan screen(int32_t first, int32_t last, int16_t kind, int32_t valueFrom, int16_t value, bool grid) {
    return {first, last, S::intervalScreen, kind, valueFrom, value, grid, {}};
}
constexpr StepSpan chart(int32_t first, int32_t last, int16_t step, int8_t c1, int8_t c2, int8_t c3) {
    return {first, last, S::chart, step, 0, 0, false, {c1, c2, c3}};
}
constexpr int8_t o = kNoSprite, n = kNotCompared, x = kExcluded, m = kMatch;

// A column being compared shows no sprite while it sounds, and its verdict
// 20 frames after the sound stops.
constexpr StepSpan kScenes[] = {
    screen(29157, 29216, 1, 29157, 0, true),
    screen(29217, 30031, 2, 29217, 0, true),
    screen(30032, 30096, 8, 0, 0, true),
    screen(30097, 30510, 8, 29217, 0, true),
    screen(30511, 30570, 4, 0, 0, false),
    screen(30571, 30610, 4, 30571, 0, false),
    screen(30611, 30867, 5, 0, 0, false),
    screen(30868, 30907, 5, 30868, 0, false),
    screen(30908, 31279, 5, 0, 40, false),
    {31280, 31451, S::twoIntervals, 2},
    {31452, 31819, S::twoIntervals, 3},
    {31820, 32735, S::learningBox},
    chart(32736, 32755, 32, o, o, o),
    chart(32756, 32875, 32, n, n, n),
    chart(32876, 32935, 33, o, n, n),
    chart(32936, 32955, 32, o, n, n),
    chart(32956, 33015, 32, x, n, n),
    chart(33016, 33075, 34, x, o, n),
    chart(33076, 33095, 32, x, o, n),
    chart(33096, 33155, 32, x, x, n),
    chart(33156, 33215, 35, x, x, o),
    chart(33216, 33235, 32, x, x, o),
    chart(33236, 33626, 32, x, x, m),
};

// The teacher's slides: 40 frames from fromX by distance.
struct Slide {
    int32_t first, fromX, distance;
};
// Each start must equal the first frame of a script row, as a slide is found by that equality. The
// second one gives x 260 at frame 32836, 170 at 32856 and 84 at 32875; the place of the following
// row, 80, completes it.
constexpr Slide kSlides[] = {{29327, 900, -350}, {32836, 260, -180}, {32976, 80, 90}, {33116, 170, 90}};
constexpr int32_t kSlideFrames = 40;

// ---- Drawing ----

struct BracketedInterval {
    int32_t low, halfSteps, x1, x2;
};

// A bracket under an interval on the grand staff: the half steps counted
// between its notes, then the red bracket with the interval's abbreviation.
void staffBracket(const BracketedInterval& b) {
    // Refills voices 1 and 2 with this interval, because the brackets need its steps and notes;
    // the interval the voices held before is lost.
    setUpIntervalVoices(b.low, b.halfSteps, false);
    ExerciseVoice& lower = exerciseVoices[1];
    ExerciseVoice& upper = exerciseVoices[2];
    lower.x = b.x1;
    upper.x = b.x2;
    drawStaffHalfStepBracket(0, 1, 1, b.x1, b.x2, lower.step, upper.step - lower.step, lower.note, upper.note);
    drawIntervalBracket(staffIntervalBracket(b.x1, lower.step, b.x2, upper.step),
                        intervalAbbreviation(std::abs(upper.note - lower.note)));
}

void twoIntervals(int32_t kind) {
    drawTwoIntervalsOnStaff(kind);
    TwoIntervals intervals;
    if (!twoIntervalsOfKind(kind, intervals)) return;
    staffBracket({intervals.lowNotes[0], intervals.halfSteps, 172, 212});
    staffBracket({intervals.lowNotes[1], intervals.halfSteps, 357, 397});
    // Puts the voices on one column, since staffBracket has left the first two at 357 and 397.
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

void chartScene(const StepSpan& s) {
    drawIntervalNamesChart(s.kind, 1.0);
    constexpr std::array<int32_t, 3> kBoxX{104, 194, 284};
    for (int32_t boxX : kBoxX) drawIntervalChartHighlight(boxX, 0);
    // A sprite sits 18 to the right of its highlight box, 104 + 18 = 122, and the columns are 90
    // apart, the same 90 the teacher slides from one to the next.
    constexpr std::array<int32_t, 3> kSpriteX{122, 212, 302};
    for (std::size_t c = 0; c < kSpriteX.size(); ++c)
        if (s.sprites[c] != kNoSprite) drawImageSet44Icon(kSpriteX[c], 482, s.sprites[c]);
}

}  // namespace

std::span<const EventRow> stepByStepEvents() { return kEvents; }

StepSpan stepSceneAt(int32_t frame) {
    // Bounds are inclusive and the first match wins, so spans that overlap would hide each other.
    for (const StepSpan& s : kScenes)
        if (frame >= s.first && frame <= s.last) return s;
    return {frame, frame, S::none};
}

int32_t stepScreenValue(const StepSpan& span, int32_t frame) {
    // At frame 30097 the span counts from 29217 and yields 880, so the count continues from an
    // earlier span instead of beginning at 0.
    return span.valueFrom != 0 ? frame - span.valueFrom : span.value;
}

PlaybackTicks playbackTicks(double beatDurationMs) {
    return {demoTicks(beatDurationMs), questionHoldTicks(beatDurationMs)};
}

Place stepByStepTeacherPlace(const ScriptRow& row, int32_t frame) {
    Place p = row.teacher;
    for (const Slide& s : kSlides)
        if (row.first == s.first)
            p.x = static_cast<int16_t>(s.fromX +
                                       nearest(static_cast<double>(frame - s.first) / kSlideFrames * s.distance));
    return p;
}

void drawStepByStepScene(int32_t frame) {
    const StepSpan s = stepSceneAt(frame);
    switch (s.scene) {
        case S::none: break;
        case S::intervalScreen:
            drawIntervalRecognitionDemo(s.kind, stepScreenValue(s, frame));
            if (s.grid) drawIntervalAnswerGrid();
            break;
        case S::twoIntervals: twoIntervals(s.kind); break;
        case S::learningBox: drawImageSet45Picture(8, 100, 110); break;
        case S::chart: chartScene(s); break;
    }
    // Runs for an empty scene too, so that what is drawn next starts untextured and in translucent
    // black.
    glDisable(GL_TEXTURE_2D);
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
}

}  // namespace vm::inside_our_methods
