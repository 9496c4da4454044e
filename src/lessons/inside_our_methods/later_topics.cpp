/*
 * Runs the end of the lesson from tables keyed by frame number: one set of event tables starts
 * sounds, loads pictures and changes widgets, and one set of scene tables says what is on screen.
 * laterTopicEvents hands out the event rows of a state, while drawLaterTopicScene looks up the
 * frame's span and calls the matching drawing code. Sliding and growing values are computed from
 * the frame alone, so drawing a frame again gives the same picture. What does persist lives in
 * shared globals such as intervalDemo, the interval toggles, the quiz flags and the song timing.
 * Entry events must therefore set these up before later rows and scenes use them.
 */
#include "lessons/inside_our_methods/later_topics.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/illustrations/chart.h"
#include "lessons/inside_our_methods/illustrations/diagrams.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/overtones.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/sprites.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/arrow_lines.h"
#include "song/render/markers.h"
#include "ui/gl_shapes.h"

namespace vm::inside_our_methods {

namespace {

// Halves go to the even neighbour, as everywhere in the lesson's layouts.
int32_t nearest(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// ---- The interval screen's toggles ----

Widget& toggle(std::size_t k) { return insideOurMethodsIntervalToggles[k]; }
void choose(std::size_t k) { setIntervalToggleChosen(k, true); }
void unchoose(std::size_t k) { setIntervalToggleChosen(k, false); }

// For these three, the toggle index equals the interval's number of half steps. That is not a
// general rule: in kRecapOrder the octave has 12 half steps but toggle 49, so the table keeps the
// two values apart.
constexpr std::size_t kPerfectFifthToggle = 7;
constexpr std::size_t kMajorSixthToggle = 9;
constexpr std::size_t kMinorSeventhToggle = 10;

// ---- Entries and loaders ----

void stopNarrationAndAccompaniment() {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
}
// Follows the loading rows of topics 22, 25 and 27, so that the frame timing starts anew after the
// time the loads took. The frame parameter is there only to fit the event table.
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }

void overtoneDevelopmentEntry(int32_t) {
    stopNarrationAndAccompaniment();
    // The entries of topics 22, 23 and 24 each clear this toggle, so it is off whichever of the
    // three is entered.
    unchoose(kPerfectFifthToggle);
    insideOurMethodsDemoState.exercisesToDo = 25;
}
// The loading step is the distance from first, so step 0 falls on first itself. Topic 22 gives
// each of its two picture sets a window of nine frames, 33709 to 33717 and 33718 to 33726, and the
// result tells the row whether it may jump ahead.
bool images46Loaded(int32_t frame, int32_t first) { return lesson.output.loadPictureSetStep(media.imageSet46, frame - first); }
bool images35Loaded(int32_t frame, int32_t first) { return lesson.output.loadPictureSetStep(media.imageSet35, frame - first); }
void notesOnStaff(int32_t) { intervalDemo.showNotesOnStaff = true; }
void noNotesOnStaff(int32_t) { intervalDemo.showNotesOnStaff = false; }
void sineC3(int32_t) { lesson.output.playSample(kSineC3Sound); }
void fluteC3(int32_t) { lesson.output.playSample(kFluteC3Sound); }

void overtoneSeriesEntry(int32_t) {
    stopNarrationAndAccompaniment();
    unchoose(kPerfectFifthToggle);
}

// Topic 24 starts the song engine afresh at a tempo of 60, so that four
// beats of a recap chord last 86 ticks whatever tempo the user last chose.
constexpr int32_t kRecapTempo = 60;
constexpr std::size_t kClearedMarks = 6462;
constexpr std::size_t kClearedSamples = 4096;
constexpr std::size_t kViewSpanNote = 6;

// Brings the song engine to a known state before the recap plays chords through it. The timing
// values build on each other, so their order matters: tempo gives the beat, the beat gives the
// half beat and the pixel rate, and the pixel rate gives the page span.
void combinationsEntry(int32_t) {
    stopNarrationAndAccompaniment();
    unchoose(kPerfectFifthToggle);
    // The lesson's eventFrameRuns answers true only while this flag is false.
    quiz.topicInitialised = false;
    tempo = kRecapTempo;
    // At a tempo of 60 a beat lasts 60.0 / 60 * 1000 = 1000 ms, and the half beat below 500 ms.
    songTiming.beatDurationMs = 60.0 / tempo * 1000.0;
    songTiming.halfBeatMs = songTiming.beatDurationMs / 2.0;
    songTiming.markerSpeed = 30.0 / songTiming.halfBeatMs * (meterDenominator / 4.0);
    // With a 1000 ms beat this is 2.1 * 0.034 = 0.0714 pixels per ms. The page span below then
    // comes to 900 / 0.0714, rounded to 12605 ms, and the turn time to a fifth of that, 2521 ms.
    songTiming.pixelsPerMs = static_cast<float>(2100.0 / songTiming.beatDurationMs * 0.034);
    // The page-turn values are written after the reset because they are part of songClock; in this
    // order the reset cannot undo them.
    resetSongClock();
    songClock.pageTurn.pageSpanMs = nearest(900.0 / songTiming.pixelsPerMs);
    songClock.pageTurn.turnTimeMs = nearest(songClock.pageTurn.pageSpanMs / 5.0);
    frameClock.eventTimingActive = false;
    lesson.output.restartFrameGrid();
    // The smaller of the two sizes is used here and for the samples below, so the fill stays
    // inside the buffer even if the buffer is made shorter than the constant.
    std::fill_n(takeBlocks.blockActionMarks.begin(), std::min(kClearedMarks, takeBlocks.blockActionMarks.size()),
                uint8_t{0});
    std::fill_n(recordingBuffer.begin(), std::min(kClearedSamples, recordingBuffer.size()), int16_t{0});
    songOptions.blindExercise = false;
    songOptions.repeatUntilAccepted = false;
    songOptions.showPitchWithAmplitude = false;
    songOptions.playAccompaniment = false;
    songOptions.showPitchProgression = true;
    viewTimeSpan = melodyNotes[kViewSpanNote].startMs;
    stopAllVoices();
    clearVoiceHighlights();
}

// ---- The recap ----

void recapStart(int32_t) {
    intervalDemo.showNotesOnStaff = false;
    // Chosen toggles pile up during the recap, since nameRow only adds to them, so those of its
    // first six rows are cleared here. Toggles 2 and 11, which the last two rows choose, are
    // cleared by sixthAmongTheChosen before the interval screen returns in topic 26.
    for (std::size_t k : {0, 49, 7, 5, 4, 9}) unchoose(k);
}

// The recap interval whose name or play row starts at frame; none between.
const RecapInterval* recapIntervalAt(int32_t frame, int32_t rowOffset) {
    // For a play row rowOffset is kNameRowFrames. Frame 41412 gives 41412 - 41328 - 22 = 62, which
    // is one whole stride, so the second interval, the octave, is returned.
    const int32_t from = frame - kFirstNameRow - rowOffset;
    // The negative test has to be there: a frame exactly one stride too early also leaves no
    // remainder and would otherwise index before the array.
    if (from < 0 || from % kRecapStride != 0 || from / kRecapStride >= kRecapIntervals) return nullptr;
    return &kRecapOrder[static_cast<std::size_t>(from / kRecapStride)];
}

// C4 and the interval above it, to sound together.
void harmonicVoices(const RecapInterval& interval) {
    setUpIntervalVoices(27, interval.halfSteps, false);
    songKey = 0;
    setKeyAccidentals(0);
    // Exactly one of the three direction flags is left on, whichever direction was shown before.
    intervalDemo.ascendingInterval = false;
    intervalDemo.descendingInterval = false;
    intervalDemo.harmonicInterval = true;
    intervalDemo.intervalDemoHighlightFirst = false;
    intervalDemo.intervalDemoSounding = true;
}

// Shows the interval without starting it: the notes go on the staff and the toggle is chosen, and
// the chord follows 22 frames later in playRow.
void nameRow(int32_t frame) {
    const RecapInterval* interval = recapIntervalAt(frame, 0);
    if (!interval) return;
    // Cuts off the chord of the previous play row. The unison opens the recap, so no recap chord
    // comes before it.
    if (interval->halfSteps != 0) stopAllVoices();
    harmonicVoices(*interval);
    // Only indexes 1 and 2 are filled, one for each of the two notes. They are copied by hand
    // because this row does not call playIntervalVoices.
    soundingVoices[1] = exerciseVoices[1];
    soundingVoices[2] = exerciseVoices[2];
    intervalDemo.showNotesOnStaff = true;
    choose(static_cast<std::size_t>(interval->toggle));
}

// Sets the voices up again before playing them, so the chord does not depend on the name row
// having run.
void playRow(int32_t frame) {
    const RecapInterval* interval = recapIntervalAt(frame, kNameRowFrames);
    if (!interval) return;
    harmonicVoices(*interval);
    playIntervalVoices(false, kRecapVoiceCount);
}

void silence(int32_t) { stopAllVoices(); }
// Changes only how the toggle looks; it is not added to the chosen ones. The row fires at 42103,
// one frame after the fitting arrows reach their full length, and combinationsExit takes the light
// off again.
void lightMinorSeventh(int32_t) { toggle(kMinorSeventhToggle).state = WidgetState::hovered; }
void combinationsExit(int32_t) {
    toggle(kMinorSeventhToggle).state = WidgetState::idle;
    intervalDemo.showNotesOnStaff = false;
}

// ---- Topics 25 to 27 ----

// Named as a member of the lesson's media: a member of an object cannot
// itself be a template argument.
template <LessonPictureSet LessonMedia::*set>
void loadSetAtOnce(int32_t) {
    // Runs the loading steps back to back within a single frame and stops as soon as one reports
    // the set loaded. The limit of 200 ends the loop even if that never happens.
    for (int32_t step = 0; step <= 200 && !lesson.output.loadPictureSetStep(media.*set, step); ++step) {
    }
}

// Also serves as the entry of topic 27, which needs nothing more than the two sources stopped.
void relationshipEntry(int32_t) { stopNarrationAndAccompaniment(); }

// The interval screen shows the major sixth lit among the chosen intervals.
void sixthAmongTheChosen(int32_t) {
    // With these two off, what the recap's first six rows chose is still chosen, and the sixth
    // stands out among them by its hovered look. sixthPlain removes that look at 50148, the first
    // frame after this interval screen.
    unchoose(2);
    unchoose(11);
    toggle(kMajorSixthToggle).state = WidgetState::hovered;
}
void sixthPlain(int32_t) { toggle(kMajorSixthToggle).state = WidgetState::idle; }

void lessonDone(int32_t) { lesson.output.recordLastLesson(kThisLesson); }

// ---- The tables ----

constexpr EventRow kOvertoneDevelopmentEvents[] = {
    on(33708, overtoneDevelopmentEntry),
    jumpWhen(33709, 33717, images46Loaded, 33718),
    jumpWhen(33718, 33726, images35Loaded, 33727),
    on(33727, restartGrid),
    jump(33727, 33729),
    on(33729, notesOnStaff),
    on(33931, sineC3),
    on(34060, fluteC3),
    toTopic(35368, 23),
};
constexpr EventRow kOvertoneSeriesEvents[] = {on(35408, overtoneSeriesEntry), on(35410, restartGrid),
                                              jump(35410, 35448), on(35712, sineC3), toTopic(38205, 24)};
// The nameRow and playRow frames must agree with kFirstNameRow, kRecapStride and kNameRowFrames. A
// row moved off that pattern still calls its handler, but recapIntervalAt then returns null and
// nothing is shown or played. The last play row, 41784, is followed by silence 40 frames later.
constexpr EventRow kCombinationsEvents[] = {
    on(38220, combinationsEntry),
    on(38222, restartGrid),
    jump(38222, 38260),
    on(39909, noNotesOnStaff),
    on(39981, noNotesOnStaff),
    on(40124, noNotesOnStaff),
    on(40289, noNotesOnStaff),
    on(40454, noNotesOnStaff),
    on(40560, noNotesOnStaff),
    on(40661, noNotesOnStaff),
    on(40806, noNotesOnStaff),
    on(41058, noNotesOnStaff),
    on(41229, recapStart),
    on(41328, nameRow),
    on(41350, playRow),
    on(41390, nameRow),
    on(41412, playRow),
    on(41452, nameRow),
    on(41474, playRow),
    on(41514, nameRow),
    on(41536, playRow),
    on(41576, nameRow),
    on(41598, playRow),
    on(41638, nameRow),
    on(41660, playRow),
    on(41700, nameRow),
    on(41722, playRow),
    on(41762, nameRow),
    on(41784, playRow),
    on(41824, silence),
    on(42103, lightMinorSeventh),
    on(42240, combinationsExit),
    toTopic(42240, 25),
};
// The whole picture set loads on frame 42294, and the grid restarts on the next one, after that
// long frame is over.
constexpr EventRow kRelationshipEvents[] = {on(42293, relationshipEntry), on(42294, loadSetAtOnce<&LessonMedia::imageSet47>),
                                            on(42295, restartGrid), jump(42295, 42346), toTopic(48188, 26)};
constexpr EventRow kMethodDifferencesEvents[] = {on(49917, sixthAmongTheChosen), on(50148, sixthPlain),
                                                 toTopic(52166, 27)};
constexpr EventRow kTrackingEvents[] = {on(52219, relationshipEntry),
                                        on(52220, loadSetAtOnce<&LessonMedia::imageSet48>),
                                        on(52221, restartGrid),
                                        jump(52221, 52272),
                                        on(kLessonEnd, lessonDone),
                                        toTopic(kLessonEnd, kLeavingTopic)};

// ---- Scenes ----

using S = LaterScene;
// Spans include both their first and last frame and must not overlap, because laterSceneAt returns
// the first match. Gaps are allowed and show no scene, as from 33729 to 33863.
constexpr LaterSpan kOvertoneDevelopmentScenes[] = {
    {33708, 33728, S::loadingBar},   {33864, 33894, S::spectra, 1}, {33895, 34014, S::spectra, 2},
    {34015, 34099, S::spectra, 3},   {34100, 34787, S::spectra, 4}, {34788, 34853, S::spectra, 5},
    {34854, 35337, S::spectra, 6},   {35338, 35407, S::series, 0},
};
constexpr LaterSpan kOvertoneSeriesScenes[] = {
    {35408, 35447, S::series, 0},  {35448, 35625, S::series, 1},  {35626, 35751, S::series, 2},
    {35752, 36116, S::series, 3},  {36117, 36397, S::series, 4},  {36398, 36492, S::series, 5},
    {36493, 36866, S::series, 6},  {36867, 36976, S::series, 7},  {36977, 37122, S::series, 8},
    {37123, 37343, S::series, 9},  {37344, 37419, S::series, 10}, {37420, 37649, S::series, 11},
    {37650, 37776, S::series, 12}, {37777, 37854, S::series, 13}, {37855, 38125, S::series, 15},
    {38126, 38219, S::series, 16},
};
// Opens with the picture that ended topic 23, series step 16, so the image stays the same across
// the change of topic.
constexpr LaterSpan kCombinationsScenes[] = {
    {38220, 38769, S::series, 16},    {38770, 38874, S::overtones, 0}, {38875, 38935, S::overtones, 1},
    {38936, 38986, S::overtones, 2},  {38987, 39110, S::overtones, 3}, {39111, 39206, S::overtones, 4},
    {39207, 39267, S::overtones, 6},  {39268, 39807, S::overtones, 7}, {39808, 39980, S::table, 0},
    {39981, 40214, S::table, 1},      {40215, 40288, S::table, 2},     {40289, 40398, S::table, 3},
    {40399, 40453, S::table, 4},      {40454, 40660, S::table, 5},     {40661, 41228, S::table, 6},
    {41229, 41327, S::recapScreen},   {41328, 42061, S::intervalScreen}, {42062, 42239, S::fittingArrows},
    {42240, 42292, S::intervalScreen},
};
// The relation lines change at 45219 and 45303, the same frames at which kSecondHalves moves the
// teacher and the balloon's tail. Move them together.
constexpr LaterSpan kRelationshipScenes[] = {
    {42864, 45115, S::grid},          {45116, 45198, S::relationLines, 1}, {45199, 45218, S::relationLines, 2},
    {45219, 45242, S::relationLines, 3}, {45243, 45282, S::relationLines, 4}, {45283, 45302, S::relationLines, 5},
    {45303, 45330, S::relationLines, 6}, {45331, 45544, S::grid},          {45545, 45941, S::arrowsA},
    {45942, 47193, S::grid},          {47194, 47294, S::arrowB},            {47295, 47533, S::arrowC},
    {47534, 48187, S::grid},
};
constexpr LaterSpan kMethodDifferencesScenes[] = {
    {48193, 48306, S::chart},      {48307, 49299, S::picture, 8}, {49300, 49916, S::table, 6},
    {49917, 50147, S::intervalScreen}, {50148, 50673, S::picture, 7}, {50674, 51353, S::picture, 6},
    {51354, 52165, S::picture, 7},
};
constexpr LaterSpan kTrackingScenes[] = {
    {52625, 52847, S::timeline, 1}, {52848, 53188, S::timeline, 2}, {53189, 53345, S::timeline, 3},
    {53346, 53449, S::timelineArrowUp, 3}, {53450, 53541, S::timelineArrowRight, 4}, {53542, 53658, S::timeline, 5},
    {53659, 54170, S::timeline, 6}, {54171, 55444, S::timeline, 2},
};

// The spans point into constant tables that live as long as the program, so callers may keep them.
// A state outside these six topics gets an empty span, which laterSceneAt turns into
// LaterScene::none.
std::span<const LaterSpan> scenesOf(int32_t state) {
    switch (state) {
        case intervalOvertoneDevelopment: return kOvertoneDevelopmentScenes;
        case visualizeOvertoneSeries: return kOvertoneSeriesScenes;
        case continuingWithCombinations: return kCombinationsScenes;
        case visualizeOvertoneRelationship: return kRelationshipScenes;
        case methodDifferences: return kMethodDifferencesScenes;
        case trackingTheProgress: return kTrackingScenes;
        default: return {};
    }
}

// A value growing from `from` to `to` over `frames` frames from `first`, then held.
int32_t grown(int32_t frame, int32_t first, int32_t frames, int32_t from, int32_t to) {
    // Clamping holds the value at from before the growth starts and at to after it ends. It also
    // works downwards: arrowBEndX goes from 1080 to 80, and 20 of 40 frames in it gives 1080 - 500
    // = 580.
    const int32_t f = std::clamp(frame - first, 0, frames);
    return from + nearest(static_cast<double>(f) / frames * (to - from));
}

// The symbol counts that step within a row: from the frame on, the count.
struct CountStep {
    int32_t frame, count;
};
// Must stay in ascending order of frame, because symbolCountAt keeps the last entry it has passed.
// The entries 13, 26 and 39 take over where the three running counts end.
constexpr CountStep kCountSteps[] = {{42864, 1}, {42965, 2}, {43251, 3}, {43279, 4}, {43309, 5}, {43376, 13},
                                     {43988, 26}, {44109, 27}, {44629, 28}, {44761, 29}, {44872, 30}, {44941, 31},
                                     {45012, 39}};

// ---- Drawing ----

void loadingBar(int32_t frame) {
    gl::quad({0.5f, 0.0f, 0.3f, 0.9f}, 615, 865, 100, 120, -9.0f);
    // Starts at the same left edge as the dim track behind it. The 21 frames from 33708 match the
    // loadingBar span, which ends at 33728.
    gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 615, topicBarEnd(frame, 33708, 21), 100, 120, -6.0f);
}

void intervalScreen(int32_t kind, int32_t value) {
    drawIntervalRecognitionDemo(kind, value);
    drawIntervalAnswerGrid();
}

void fittingArrows(int32_t frame) {
    // The two horizontal arrows grow towards each other. At the full length of 45 they meet at 960
    // + 45 = 1050 - 45 = 1005, the x of the upright arrow drawn last.
    const int32_t d = fittingArrowLength(frame);
    drawSmallArrow(1, 960, 270, 960, 220, 1);
    drawSmallArrow(1, 960, 220, 960 + d, 220, 1);
    drawSmallArrow(1, 1050, 220, 1050 - d, 220, 1);
    drawSmallArrow(1, 1050, 270, 1050, 220, 1);
    drawSmallArrow(1, 1005, 220, 1005, 270, 1);
}

void chartWithMarks() {
    drawIntervalNamesChart(32, 1);
    // The three columns are 90 px apart, and each icon sits 18 px to the right of its highlight's
    // x: 122, 212 and 302.
    for (int32_t x : {104, 194, 284}) drawIntervalChartHighlight(x, 0);
    drawImageSet44Icon(122, 482, 2);
    drawImageSet44Icon(212, 482, 2);
    drawImageSet44Icon(302, 482, 3);
}

}  // namespace

std::span<const EventRow> laterTopicEvents(int32_t state) {
    switch (state) {
        case intervalOvertoneDevelopment: return kOvertoneDevelopmentEvents;
        case visualizeOvertoneSeries: return kOvertoneSeriesEvents;
        case continuingWithCombinations: return kCombinationsEvents;
        case visualizeOvertoneRelationship: return kRelationshipEvents;
        case methodDifferences: return kMethodDifferencesEvents;
        case trackingTheProgress: return kTrackingEvents;
        default: return {};
    }
}

LaterSpan laterSceneAt(int32_t state, int32_t frame) {
    for (const LaterSpan& s : scenesOf(state))
        if (frame >= s.first && frame <= s.last) return s;
    return {frame, frame, LaterScene::none};
}

double seriesShift(int32_t frame) {
    // The last sliding frame gives 29/30 and the next falls through to 1, so the series arrives
    // without a jump. overtonesProgress ends the same way, with 31/32 and then 1.
    if (frame >= 35338 && frame < 35368) return (frame - 35338) / 30.0;
    return 1.0;
}

double overtonesProgress(int32_t frame) {
    if (frame >= 38770 && frame < 38802) return (frame - 38770) / 32.0;
    return 1.0;
}

// The running stretches must be tested before the table, which knows nothing of them: at frame
// 43350 the table alone would give 5, while the run gives 6 + 2 = 8.
int32_t symbolCountAt(int32_t frame) {
    // The rows where the count runs on by itself.
    if (frame >= 43338 && frame <= 43375) return 6 + nearest((frame - 43338) / 38.0 * 7);
    // One more symbol every two frames, from 14 to 26. The cap of 24 frames holds 26 from 43952
    // until the table takes over at 43988.
    if (frame >= 43928 && frame <= 43987) return 14 + std::min(frame - 43928, 24) / 2;
    if (frame >= 44952 && frame <= 45011) return 32 + nearest((frame - 44952) / 60.0 * 7);
    int32_t count = 0;
    for (const CountStep& s : kCountSteps)
        if (frame >= s.frame) count = s.count;
    return count;
}

// Halfway, at 42082, the length is 22.5, which rounds to the even 22; the full 45 is reached at
// 42102 and held.
int32_t fittingArrowLength(int32_t frame) { return grown(frame, 42062, 40, 0, 45); }
int32_t arrowBEndX(int32_t frame) { return grown(frame, 47194, 40, 1080, 80); }
int32_t arrowCEndX(int32_t frame) { return grown(frame, 47295, 40, 200, 60); }
int32_t timelineArrowTopY(int32_t frame) { return grown(frame, 53346, 40, 120, 580); }
int32_t timelineArrowTipX(int32_t frame) { return grown(frame, 53450, 40, 220, 890); }

bool headingNamesTheState(int32_t state, int32_t frame) {
    switch (state) {
        // Frames 38220, 42293 and 52219 are also those of the entry events of topics 24, 25 and
        // 27; topic 26 has no entry event, and its 48193 is where its first scene starts.
        case continuingWithCombinations: return frame <= 38220;
        case visualizeOvertoneRelationship: return frame <= 42293;
        case methodDifferences: return frame <= 48193;
        case trackingTheProgress: return frame <= 52219;
        default: return false;
    }
}

// Sentence 370's rows: from the frame on, the teacher stands further left
// under the tail's new place.
struct SecondHalf {
    int32_t row, from;
};
// Each pair holds the first frame of a script row, which identifies the row, and the frame from
// which its second half counts. Teacher and balloon read the same table, so they move on the same
// frame.
constexpr std::array<SecondHalf, 2> kSecondHalves{{{45199, 45219}, {45283, 45303}}};

Place laterTeacherPlace(int32_t state, const ScriptRow& row, int32_t frame) {
    // A copy is changed, so the script row keeps its original place and paging back shows the
    // first half correctly.
    Place p = row.teacher;
    if (state != visualizeOvertoneRelationship) return p;
    for (const SecondHalf& h : kSecondHalves)
        if (row.first == h.row && frame >= h.from) p.x = 30;
    return p;
}

BalloonCue laterBalloon(int32_t state, const ScriptRow& row, int32_t frame) {
    BalloonCue b = row.balloon;
    if (state != visualizeOvertoneRelationship) return b;
    for (const SecondHalf& h : kSecondHalves)
        if (row.first == h.row && frame >= h.from) b.tailOffset = 50;
    return b;
}

void drawLaterTopicScene(int32_t state, int32_t frame) {
    const LaterSpan s = laterSceneAt(state, frame);
    // There is no default case, so a new LaterScene value draws nothing until it is given a case
    // here.
    switch (s.scene) {
        case S::none: break;
        case S::loadingBar: loadingBar(frame); break;
        case S::spectra: drawSpectrumComparison(s.step); break;
        case S::series: drawIntervalOvertoneSeries(s.step, seriesShift(frame)); break;
        case S::overtones: drawOvertonesOfOvertones(s.step, overtonesProgress(frame)); break;
        case S::table: drawIntervalArithmeticTable(s.step); break;
        case S::recapScreen: intervalScreen(1, frame - 34060); break;
        case S::intervalScreen: intervalScreen(9, 40); break;
        case S::fittingArrows:
            intervalScreen(9, 40);
            fittingArrows(frame);
            break;
        case S::grid: drawOvertoneCharacteristicsGrid(symbolCountAt(frame)); break;
        case S::relationLines:
            drawOvertoneCharacteristicsGrid(symbolCountAt(frame));
            drawOvertoneRelationLines(s.step);
            break;
        case S::arrowsA:
            drawOvertoneCharacteristicsGrid(symbolCountAt(frame));
            drawArrow(1, 150, 400, 60, 520, 3);
            drawArrow(1, 150, 400, 150, 520, 3);
            break;
        case S::arrowB:
            drawOvertoneCharacteristicsGrid(symbolCountAt(frame));
            // Only the tip moves; the tail stays at 1140. The tip starts at 1080, so the arrow is
            // already 60 px long on its first frame. Arrow C likewise starts 40 px long, while the
            // two timeline arrows grow from nothing.
            drawArrow(1, 1140, 500, arrowBEndX(frame), 500, 3);
            break;
        case S::arrowC:
            drawOvertoneCharacteristicsGrid(symbolCountAt(frame));
            drawArrow(1, 240, 500, arrowCEndX(frame), 500, 3);
            break;
        case S::chart: chartWithMarks(); break;
        case S::picture: drawImageSet45Picture(s.step, 100, 110); break;
        case S::timeline: drawTimelinePicture(s.step, 10, 120); break;
        case S::timelineArrowUp:
            drawTimelinePicture(s.step, 10, 120);
            drawArrow(1, 210, 120, 210, timelineArrowTopY(frame), 3);
            break;
        case S::timelineArrowRight:
            drawTimelinePicture(s.step, 10, 120);
            drawArrow(1, 220, 110, timelineArrowTipX(frame), 110, 3);
            break;
    }
    // Runs for every scene, even none, so whatever is drawn next starts with texturing off and has
    // to enable it if needed.
    glDisable(GL_TEXTURE_2D);
}

}  // namespace vm::inside_our_methods
