/*
 * Draws imitations of the program's screens behind the teacher, one animation frame at a time.
 * drawWalkFigure is the entry for the walk-through: it has planWalkFigure look the frame up in
 * track tables, then hands over to the chart, options, exercise, singing or menu drawing. What the
 * pictures show comes from lessonState, but the helpers also borrow shared program state, such as
 * the exercise voices, the sounding voices and the tempo. Order within a frame therefore matters:
 * the half-step box reads voices the test notes have set up. createMenuDemoWidgets has to run
 * before the menu is drawn.
 */
#include "lessons/intervals_instructions/mock_pictures.h"

#include <GL/gl.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/recognition/recognition_exercise.h"
#include "lessons/intervals_instructions/exercise_picture.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/names_chart.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "lessons/narration_clips.h"
#include "lessons/shell/scene_words.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/shell/tracks.h"
#include "lessons/song_staff.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "music/music_info_panel.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "song/render/music_info_panel_drawing.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_view.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::intervals_instructions {

namespace {

constexpr float kLineDepth = -6.0f;
constexpr int32_t kC4 = 27;

constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kGreenLabel{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kOlive{0.5f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kAnswerAreaRed{0.8f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kHalfStepBlue{0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba kKeyAreaBlue{0.0f, 0.0f, 0.8f, 0.4f};
constexpr Rgba kArrowBlue{0.0f, 0.0f, 0.1f, 0.4f};
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};

constexpr std::string_view kHalfStepScaleLine =
    "Simple Interval Halfsteps:  0    1    2    3    4    5    6    7    8    9   10   11   12";

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    queueSceneWords(session.lessonTextFont, s, x, y, c);
}
void frame(const Rgba& c, float left, float right, float bottom, float top) {
    gl::outline(c, left, right, bottom, top, kLineDepth);
}

// A number's decimal digits without allocating.
struct Digits {
    // Twelve characters hold every int32_t, since the longest, -2147483648, takes eleven. to_chars
    // therefore cannot run out of room, and its error code is not looked at. It writes no
    // terminator, so the digits are to be read through view.
    std::array<char, 12> text{};
    // Points into this object's own text: it is valid only while the object lives, and a copy's
    // view would still refer to the object it was copied from.
    std::string_view view;
    explicit Digits(int32_t n) {
        const auto end = std::to_chars(text.data(), text.data() + text.size(), n).ptr;
        view = std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
    }
};

// True when either direction flag is set; with both at 0 the interval counts as harmonic. Note
// columns, highlighting, the time bar's delay and the shown tempo all follow this one test.
bool melodic() { return lessonState.walkThrough.ascendingInterval != 0 || lessonState.walkThrough.descendingInterval != 0; }

// ---- The exercise screen's parts ----

// The test interval's notes from C4 at the given x, lit while it sounds: a
// harmonic interval all voices, a melodic one the voice the sequencer plays.
void drawIntervalNotes(int32_t halfSteps, int32_t lowerX, int32_t x1, int32_t x2, bool sounding) {
    // The shared exercise voices are loaded afresh on each call, so a second interval replaces the
    // first. Each one has to be drawn before the next is set up.
    setUpIntervalVoices(kC4, halfSteps, lessonState.walkThrough.descendingInterval != 0);
    // Highlights outlast a call, so without this a voice lit for the previous interval or frame
    // could stay lit in an interval that is not sounding.
    clearVoiceHighlights();
    if (sounding) {
        if (melodic()) highlightSequencedVoice(voiceSequencer.sequencerState);
        else highlightAllVoices();
    }
    exerciseVoices[1].x = x1;
    exerciseVoices[2].x = x2;
    exerciseVoices[3].x = lowerX;
    exerciseVoices[4].x = lowerX;
    drawVoiceNotes(false, 0, 0, 0, 0);
    // Moves every voice to x 332, so the picture's columns do not stay behind in the shared
    // voices. Notes and steps are left alone, because drawHalfStepBox still needs them.
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

void drawTestNotes(bool octave) {
    // With the notes hidden, one marker takes their place and voice 1 alone carries the lit state.
    // The early return also means that the voices are not set up here.
    if (lessonState.walkThrough.showNotesOnStaff == 0) {
        clearVoiceHighlights();
        if (lessonState.exampleActive) highlightVoice(1);
        drawHiddenChordMarker(252);
        return;
    }
    const bool m = melodic();
    // A unison puts both voices on one pitch, so even the harmonic form spreads them, to 162 and
    // 182, to keep both heads visible. The harmonic octave can share 312. Melodic pairs stand 45
    // apart: 157 and 202, or 297 and 342.
    drawIntervalNotes(0, 172, m ? 157 : 162, m ? 202 : 182, lessonState.walkThrough.mockExampleActive);
    // The two intervals light up independently, the unison by mockExampleActive and this octave by
    // exampleActive. Coming last, this call leaves the octave in the voices.
    if (octave) drawIntervalNotes(12, 312, m ? 297 : 312, m ? 342 : 312, lessonState.exampleActive);
}

void drawShownTempo(int32_t shown) {
    // drawTempo takes no argument, so the value to show is lent to the global for the call.
    // Without the restore, a melodic interval's doubled tempo would be doubled again on every
    // frame: 60, 120, 240.
    const int32_t own = tempo;
    tempo = shown;
    drawTempo();
    tempo = own;
}

void drawHalfStepBox() {
    frame(kHalfStepBlue, 450, 505, 312, 620);
    text(kHalfStepBlue, "half", 448, 650);
    text(kHalfStepBlue, "steps", 448, 634);
    // These are whatever the last drawIntervalNotes call left: the unison at step 4, the octave at
    // steps 5 and 6 when the notes are shown. The bracket so changes with the step without being
    // told the interval.
    const ExerciseVoice& low = exerciseVoices[1];
    const ExerciseVoice& high = exerciseVoices[2];
    drawHalfStepBracket(0, 1, 1, 458, low.step, high.step - low.step, low.note, high.note);
}

void drawKeyArea() {
    frame(kKeyAreaBlue, 525, 1121, 260, 630);
    text(kKeyAreaBlue, "Click the Interval", 535, 654);
    text(kKeyAreaBlue, "you heard", 535, 636);
    text(kKeyAreaBlue, kHalfStepScaleLine, 299, 240);
}

void drawKeyFrameOn(int32_t kind, const Widget& key) { recognition::drawKeyFrame(kind, key.xLeft, key.yBottom); }

void drawExerciseButtons() {
    const WalkThrough& w = lessonState.walkThrough;
    glPushMatrix();
    // Applies to these ten buttons only; the matrix push and pop keep the lift from moving
    // anything drawn afterwards.
    glTranslatef(0.0f, 0.0f, kPicturedButtonsLift);
    for (const Widget* b : {&w.yourAnswerButton, &w.correctAnswerButton, &w.harmonicToggle, &w.ascendingToggle,
                            &w.descendingToggle, &w.ascendingMelodyButton, &w.descendingMelodyButton, &w.minusButton,
                            &w.plusButton, &w.singGoButton})
        drawWidget(*b);
    glPopMatrix();
}

void drawArrowHead(float tipX, float backX) {
    // Three lines make a triangle whose direction follows from the arguments: tip 765 with back
    // 778 points left, tip 1051 with back 1038 points right.
    gl::line(kArrowBlue, backX, 128, tipX, 134, kLineDepth);
    gl::line(kArrowBlue, tipX, 134, backX, 141, kLineDepth);
    gl::line(kArrowBlue, backX, 141, backX, 128, kLineDepth);
}

void drawSingPanels(bool continueHint) {
    const WalkThrough& w = lessonState.walkThrough;
    frame(kGreenLabel, 615, 1110, 169, 205);
    text(kGreenLabel, "Rehear Answer:", 625, 182);
    frame(kGreenLabel, 615, 1110, 111, 164);
    text(kGreenLabel, "Sing Interval:", 625, 130);
    drawSingIntervalRange(w.singFirstNote, w.singSecondNote, w.descendingInterval != 0);
    frame(kGreenLabel, 20, 1121, 104, 208);
    text(kGreenLabel, "PlayMode:", 30, 182);
    text(kGreenLabel, "Play:", 30, 138);
    drawMelodyTitleBox(titleBoxInterval(w.demoSongIntervalCode));
    drawExerciseButtons();
    drawArrowHead(765, 778);
    drawArrowHead(1051, 1038);
    if (continueHint) text(kRed, "To go to the next Exercise: Click <Continue>", 715, 218);
}

void drawScoreLine() {
    text(kGreenLabel, "Score:", 10, 670);
    frame(kGreenLabel, 5, static_cast<float>(currentStaffView().staffNotesX - 10), 647, 686);
    constexpr std::string_view kLabel = "PitchHit = ";
    std::array<char, 32> line{};
    std::copy(kLabel.begin(), kLabel.end(), line.begin());
    // The digits go straight behind the label's 11 characters, which leaves 21 of the 32 for the
    // number. The view below ends at the returned pointer, so the unused zero bytes are not drawn.
    const auto end = std::to_chars(line.data() + kLabel.size(), line.data() + line.size(), lessonState.walkThrough.exercisePoints).ptr;
    text(kBlack, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())), 10, 650);
}

// The music-information panel names the interval from sounding voice 1 to
// voice 2: they hold the two notes to sing for the call, spelled as the
// staff spells them, and get back what they held.
void drawSingNotesPanel() {
    // Whole voices are saved, not just their notes, because hold also overwrites step and
    // spelledStep. Both must be back in place before other code uses the sounding voices.
    const ExerciseVoice first = soundingVoices[1], second = soundingVoices[2];
    const auto hold = [](ExerciseVoice& voice, int32_t note) {
        voice.note = note;
        voice.step = noteNumberToStep(note);
        char accidental = ' ';
        // spellVoiceNote needs somewhere to put these results, but only the spelled step is kept
        // in the voice; the accidental and the ledger values are dropped.
        int32_t ledgerCount = 0, ledgerStep = 0;
        spellVoiceNote(true, 0, voice.step, voice.spelledStep, accidental, ledgerCount, ledgerStep);
    };
    hold(soundingVoices[1], lessonState.walkThrough.singFirstNote);
    hold(soundingVoices[2], lessonState.walkThrough.singSecondNote);
    int32_t spellingKey = 0, pattern = 0, position = 0, low = 0, middle = 0, high = 0, root = 0, third = 0,
            fifth = 0, seventh = 0;
    drawMusicInfoPanel(1, false, 625, 1005, 140, 197, intervalPair, 0, spellingKey, pattern, position, low, middle,
                       high, root, third, fifth, seventh);
    soundingVoices[1] = first;
    soundingVoices[2] = second;
}

// ---- The options screen's parts ----

void drawKeys() {
    const auto& keys = lessonState.walkThrough.intervalKeys;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // Key k, its selected flag and its texture share one index, so the flags and textures must
        // be in the keys' order and at least as many as the keys.
        if (lessonState.exerciseMock.intervalNoteSelected[k] != 0) drawWidget(keys[k]);
        else drawNoteButton(keys[k], intervalButtonTextures[k]);
    }
}

// ---- The lesson menu's parts ----

constexpr std::array<int32_t, 8> kMenuRowY{568, 546, 524, 502, 480, 458, 438, 416};
constexpr Rgba kScoreBlue{0.0f, 0.0f, 1.0f, 0.4f};

const Rgba& levelColour(int32_t level) { return level == 4 ? kRed : kScoreBlue; }

void drawScore(int32_t score, int32_t level, float x, float y) {
    const Digits number(score);
    text(levelColour(level), number.view, x, y);
    // Puts blue back after a red level 4 score, so the red does not carry over to drawing that
    // relies on the current colour.
    gl::setColour(kScoreBlue);
}

void drawMenuDemoPersonalScores() {
    for (int32_t r = 0; r < 8; ++r) {
        const MenuDemoScore s = menuDemoScore(r);
        const auto y = static_cast<float>(kMenuRowY[static_cast<std::size_t>(r)]);
        drawScore(s.personal, s.level, 420, y);
        // A row without a result still gets a blue 0 from the call above; only its tessitura is
        // left out.
        if (!s.tessitura.empty()) text(kScoreBlue, s.tessitura, 550, y);
    }
}

void drawMenuDemoHighScores() {
    for (int32_t r = 0; r < 8; ++r) {
        const MenuDemoScore s = menuDemoScore(r);
        const auto y = static_cast<float>(kMenuRowY[static_cast<std::size_t>(r)]);
        drawScore(s.high, s.level, 650, y);
        if (!s.tessitura.empty()) text(kScoreBlue, s.tessitura, 740, y);
        text(kBlack, s.holder, 830, y);
    }
}

void closedStrip(const Rgba& c, float left, float right, float bottom, float top) { frame(c, left, right, bottom, top); }

}  // namespace

// ---- The singing screen ----

// The page's frame draws the navigation legend and the open list.
void drawSingIntervalPrompt() {
    drawGrandStaffSongOverlay(0, 0, 0);
    drawScoreLine();
    drawSingNotesPanel();
    recognition::drawScoreBox(0, songOptions.trainingsMode, lessonState.walkThrough.exercisesToDoCount, 1121);
    frame(kKeyAreaBlue, 600, 1067, 130, 270);
    text(kKeyAreaBlue, "Sing the following Interval ", 620, 250);
    text(kKeyAreaBlue, "one note after the other", 620, 230);
    // The line below is meant to have a plain colour. With texturing still on from earlier
    // drawing, it would be coloured by the bound texture as well.
    glDisable(GL_TEXTURE_2D);
    gl::line({1.0f, 0.0f, 1.0f, 0.4f}, 1, 101, 621, 101, -11.0f);
    gl::setColour(kBlack);
}

// ---- The exercise screen ----

double timeBarShare(int32_t elapsedFrames, int32_t timeLimitMs, double beatMs, bool melodicInterval) {
    const double t = kScriptFrameMs * elapsedFrames;
    // Tested first, so a limit that runs out during the melodic delay fills the bar at once. A
    // limit of 0 also ends here and never reaches the division.
    if (timeLimitMs <= t) return 1.0;
    // With a beat of 1000 ms the bar stays empty up to 2232.2 ms, which is through frame 48 (about
    // 2229 ms). It then jumps to the time already gone rather than starting from 0: at frame 49,
    // with a limit of 10000 ms, the share is about 0.23.
    if (melodicInterval && t <= static_cast<double>(roundHalfEven(2 * beatMs)) + 232.1995465) return 0.0;
    return t / timeLimitMs;
}

// The vm:: prefix selects the shared song staff functions over the ones of the same name in this
// namespace, which only supply this lesson's reveal state and layout.
SongStaffPlan planSongStaff(bool revealing) { return vm::planSongStaff(demoSongReveal(), revealing, kDemoSongStaff); }

void drawSongStaff(bool revealing) { vm::drawSongStaff(planSongStaff(revealing), lessonState.walkThrough.demoSongIntervalCode); }

int32_t titleBoxInterval(int32_t songIntervalCode) { return songIntervalCode - 3 <= 13 ? 12 : 0; }

ExerciseScreenPlan planExerciseScreen(int32_t step, int32_t elapsedFrames) {
    ExerciseScreenPlan p;
    // Parts are mostly added as the step rises, but the answer area and its legend end after step
    // 6. Step 5 with notes shown gives answer area, legend, octave notes and both key frames; step
    // 7 keeps the key frames and adds the sing panels, with no answer area.
    p.answerArea = step <= 6;
    p.legend = step >= 4 && step <= 6;
    p.octaveNotes = step >= 5 && step <= 6 && lessonState.walkThrough.showNotesOnStaff != 0;
    // No other step uses elapsedFrames; elsewhere the share stays 0 whatever frame the count
    // starts from.
    if (step == 2)
        p.timeBar = timeBarShare(elapsedFrames, lessonState.exerciseMock.timeLimit, songTiming.beatDurationMs, melodic());
    p.unisonFrame = step >= 3;
    p.octaveFrame = step >= 5;
    p.singPanels = step >= 6;
    p.continueHint = p.singPanels && lessonState.walkThrough.pauseButton.value == 0;
    p.melodyPage = step == 8;
    // A melodic interval's notes each last half a beat of the shown tempo.
    p.shownTempo = melodic() ? tempo * 2 : tempo;
    return p;
}

void drawIntervalExerciseScreen(int32_t step, int32_t elapsedFrames) {
    const ExerciseScreenPlan p = planExerciseScreen(step, elapsedFrames);
    const WalkThrough& w = lessonState.walkThrough;
    if (p.answerArea) {
        frame(kAnswerAreaRed, 135, 390, 312, 620);
        if (p.legend) recognition::drawAnswerLegend(false, 165);
        drawGrandStaffSegment(1, 420, 0);
        drawClefSprites();
        drawKeySignature();
        drawTestNotes(p.octaveNotes);
        // The plan's tempo is passed on instead of being written to the global, which
        // planExerciseScreen reads again on the next frame.
        drawShownTempo(p.shownTempo);
    }
    recognition::drawElapsedTime(p.timeBar);
    // Has to come after the answer area has set up the voices. The legend's steps, 4 to 6, all lie
    // within the answer area's 1 to 6, so the box is not drawn without that block having run.
    if (p.legend) drawHalfStepBox();
    recognition::drawScoreBox(0, songOptions.trainingsMode, w.exercisesToDoCount, 1121);
    drawKeyArea();
    // Indices 0 and 49 are the unison and octave keys. drawIntervalAnswerGrid puts its counters on
    // the same two, so a change in the key order affects both functions.
    if (p.unisonFrame) drawKeyFrameOn(0, w.intervalKeys[0]);
    if (p.octaveFrame) drawKeyFrameOn(2, w.intervalKeys[49]);
    if (p.singPanels) drawSingPanels(p.continueHint);
    if (p.melodyPage) drawSongStaff(false);
}

void drawIntervalAnswerGrid() {
    drawKeys();
    drawAnswerCounter(lessonState.walkThrough.intervalKeys[0], 0);
    drawAnswerCounter(lessonState.walkThrough.intervalKeys[49], 0);
}

// ---- The options screen ----

OptionWidgetList optionsPictureWidgets(bool trainings) {
    const WalkThrough& w = lessonState.walkThrough;
    OptionWidgetList list;
    // There is no check against the array's 18 places. Trainings mode adds seven single widgets,
    // so the three button arrays may bring at most 11 more; outside it the list has four.
    const auto add = [&list](const Widget& widget) { list.widgets[static_cast<std::size_t>(list.count++)] = &widget; };
    add(w.optionsGo);
    add(w.trainingsModeBox);
    add(w.voiceList);
    if (trainings) {
        add(w.timeLimitField);
        add(w.tempoField);
        add(w.showNotesBox);
    }
    add(w.rehearBox);
    if (trainings) {
        // The loops go by reference because add stores the address. A copied loop variable would
        // be gone by the time drawIntervalOptionsWidgets follows the pointer.
        for (const Widget& mode : w.playModeOptions) add(mode);
        for (const Widget& b : w.excludeOctaveButtons) add(b);
        for (const Widget& b : w.onlyCMajorButtons) add(b);
    }
    return list;
}

std::string_view optionsLegendHeadline(bool trainings) {
    return trainings ? "Select the intervals to exclude in the test by clicking on the desired notes: "
                     : "To change the range of tested intervals, click on Trainingsmode";
}

void drawIntervalOptionsLegend() {
    // Only this headline depends on the mode. The labels below are drawn in both, also where
    // optionsPictureWidgets leaves out the field beside them.
    text(kGreenLabel, optionsLegendHeadline(songOptions.trainingsMode != 0), 30, 605);
    frame(kGreenLabel, 30, 620, 232, 598);
    text(kGreenLabel, "Trainings mode: ", 70, 635);
    frame(kGreenLabel, 25, 923, 173, 622);
    text(kBlack, "Instrument....", 35, 672);
    text(kBlack, "Time limit...", 192, 203);
    text(kBlack, "Show Rehear Buttons.....", 355, 672);
    text(kBlack, "Tempo....", 32, 203);
    text(kBlack, "Show Notes on Staff....", 382, 203);
    text(kBlack, "Play test interval: ", 32, 179);
    text(kGreenLabel, "Control:", 470, 147);
    frame(kGreenLabel, 465, 923, 106, 140);
    text(kBlack, "Start Exercise ................ ", 470, 120);
}

void drawIntervalOptionsWidgets() {
    const OptionWidgetList list = optionsPictureWidgets(songOptions.trainingsMode != 0);
    for (int32_t i = 0; i < list.count; ++i) drawWidget(*list.widgets[static_cast<std::size_t>(i)]);
    drawKeys();
}

// ---- The lesson menu ----

MenuDemoScore menuDemoScore(int32_t row) {
    if (row == 6) return {14, 14, 4, tessituraNames[2], "Tuvko"};
    // Other rows get zero scores, level 0 and empty strings, which the score columns draw as a
    // blue 0 with no tessitura.
    return {};
}

void createMenuDemoWidgets() {
    MenuDemo& m = lessonState.menuDemo;
    using enum WidgetKind;
    for (std::size_t k = 0; k < 8; ++k) {
        // Rows are 18 high and mostly 22 apart, which leaves a gap of 4. The tightest pair is 458
        // and 438: the lower row ends at 456, just 2 below the upper one.
        const int32_t y = kMenuRowY[k];
        // lessonTitles is read from index 1, so row 0 gets title 1 and row 7 title 8; the table
        // needs at least nine entries.
        m.rows[k] = picturedWidget(button, 30, 290, y, y + 18, 1, lessonTitles[k + 1]);
        m.intros[k] = picturedWidget(radioItem, 300, 400, y, y + 18, 1, "Intro");
        m.swappedTitles[k] = kMenuDemoTitles[k];
    }
    m.skipToggle = picturedWidget(radioItem, 505, 525, 303, 321, 1, "");
    m.statistics = picturedWidget(button, 30, 290, 252, 270, 1, "Statistics");
    m.previousPage = picturedWidget(button, 30, 150, 354, 372, 1, "PreviousPage");
    m.nextPage = picturedWidget(button, 170, 290, 354, 372, 1, "NextPage");
    m.exit = picturedWidget(button, 800, 849, 158, 176, 1, "Exit");
    m.changeUser = picturedWidget(button, 800, 905, 136, 154, 1, "ChangeUser");
}

void swapMenuDemoTitles() {
    MenuDemo& m = lessonState.menuDemo;
    for (std::size_t k = 0; k < 8; ++k) m.rows[k].caption.swap(m.swappedTitles[k]);
}

void drawLessonMenuDemo() {
    MenuDemo& m = lessonState.menuDemo;
    text(kBlack, "User:", 30, 650);
    text(kBlack, "Tuvko", 90, 650);
    text(kBlack, "Tessitura:", 300, 650);
    text(kBlack, tessituraNames[2], 400, 650);
    gl::line(kOlive, 25, 643, 1105, 643, kLineDepth);
    text(kGreenLabel, "Select Lesson: ", 30, 617);
    frame(kGreenLabel, 25, 1099, 409, 610);
    constexpr std::array<std::pair<std::string_view, float>, 7> kHeadings{
        {{"Lesson", 30}, {"skipIntro", 300}, {"PersonalScore", 420}, {"Tessit.", 550}, {"HighScore ", 650},
         {"Tessit. ", 740}, {"Who: ", 830}}};
    for (const auto& [heading, x] : kHeadings) text(kBlack, heading, x, 590);
    text(kGreenLabel, "Navigate: ", 30, 381);
    closedStrip(kGreenLabel, 25, 1099, 351, 374);
    text(kGreenLabel, "Options: ", 30, 330);
    closedStrip(kGreenLabel, 25, 1099, 300, 323);
    text(kBlack, "Show Exercise Options before starting the exercise ..", 30, 305);
    text(kGreenLabel, "Display Statistics: ", 30, 279);
    closedStrip(kGreenLabel, 25, 1099, 249, 272);
    text(kGreenLabel, "Control:", 620, 185);
    closedStrip(kGreenLabel, 615, 1103, 130, 178);
    text(kBlack, "Quit Program .....", 620, 158);
    text(kBlack, "Change User ......", 620, 136);
    // The rows carry the picture's titles from here to the second call below. The two calls must
    // stay paired: leaving in between would make the next frame swap the rows' own titles in and
    // draw those.
    swapMenuDemoTitles();
    for (std::size_t k = 0; k < 8; ++k) {
        drawWidget(m.rows[k]);
        drawWidget(m.intros[k]);
    }
    // In front of the row's own inner frame, which lies at the same inset.
    const Widget& framed = m.rows[kMenuDemoFramedRow];
    // Row 7 covers 30 to 290 across and 416 to 434 up, so the red outline runs from 32 to 287 and
    // from 418 to 432.
    gl::outline(kRed, static_cast<float>(framed.xLeft + 2), static_cast<float>(framed.xRight - 3),
                static_cast<float>(framed.yBottom + 2), static_cast<float>(framed.yTop - 2), kDepthOnTop);
    swapMenuDemoTitles();
    // Drawn like the menu's own toggle: crossed while the option screens show.
    m.skipToggle.value = songOptions.showOptionScreens ? 0 : 1;
    for (const Widget* w : {&m.skipToggle, &m.statistics, &m.previousPage, &m.nextPage, &m.exit, &m.changeUser})
        drawWidget(*w);
    drawMenuDemoPersonalScores();
    drawMenuDemoHighScores();
}

// ---- The walk-through's pages ----

namespace {

// What the walk-through's pages show behind the teacher, by frame: which
// picture, the exercise screen's step, the frame its elapsed time counts
// from, the small pictures pointed at, the singing screen's large picture
// and the song written out over the exercise screen.
constexpr double figure(WalkFigure f) { return static_cast<double>(f); }
// Frames between two rows, such as 8841 to 8879, show no figure, because planWalkFigure asks for 0
// as the fallback and none is the enum's first value.
constexpr TrackRow kWalkFigures[] = {
    held(7104, 7143, figure(WalkFigure::namesChart)), held(7144, 8840, figure(WalkFigure::options)),
    held(8880, 12766, figure(WalkFigure::exercise)),  held(12821, 13365, figure(WalkFigure::singing)),
    held(13366, 14580, figure(WalkFigure::exercise)), held(14581, 15022, figure(WalkFigure::menu)),
    held(15023, kNaturalEndFrame, figure(WalkFigure::exercise)),
};
// Together these rows cover each stretch in which kWalkFigures shows the exercise screen, and they
// should be changed along with it. Steps may go backwards, as from 8 to 6 at frame 13366, since
// each frame's plan is worked out without the one before.
constexpr TrackRow kScreenSteps[] = {
    held(8880, 9968, 1),    held(9969, 10069, 2),   held(10070, 10332, 3),  held(10333, 10553, 4),
    held(10554, 10741, 5),  held(10742, 11942, 6),  held(11943, 12079, 7),  held(12080, 12766, 8),
    held(13366, 14264, 6),  held(14265, 14580, 1),  held(15023, kNaturalEndFrame, 1),
};
// The start frame affects the drawing only at step 2, whose frames 9969 to 10069 count from 9969
// and so give 0 to 100 elapsed frames. The gaps, 9850 to 9908 and 11901 to 11939, fall in steps
// that ignore the count.
constexpr TrackRow kScreenTimedFrom[] = {
    held(8880, 9849, 8880),   held(9909, 9968, 9786),   held(9969, 10069, 9969),  held(10070, 10083, 10044),
    held(10084, 10332, 10084), held(10333, 10553, 10333), held(10554, 10741, 10554), held(10742, 11127, 11003),
    held(11128, 11900, 11128), held(11940, 11979, 11940), held(11980, 12740, 10084), held(12741, 12766, 11900),
    held(13366, 14264, 11755), held(14265, 14580, 11003), held(15023, kNaturalEndFrame, 11003),
};
constexpr std::array<LessonPicture, 4> kPointedPictures{{{2, 770, 163, 290, 44},
                                                         {2, 108, 161, 460, 48},
                                                         {2, 98, 95, 500, 68},
                                                         {1, 884, 95, 122, 85}}};
// The values are indices into kPointedPictures, not kinds: frame 11300 gives index 1, a picture of
// kind 2 at 108, 161. All four ranges lie where the exercise screen is shown.
constexpr TrackRow kPointedPicture[] = {held(11128, 11276, 0), held(11277, 11418, 1), held(11696, 11754, 2),
                                        held(12398, 12467, 3)};
constexpr TrackRow kSingingPicture[] = {held(13025, 13365, 1)};
// Falls inside step 7, which ends at 12079. Step 8 draws the staff itself from 12080 on, so the
// staff is not drawn twice in one frame.
constexpr TrackRow kSongRevealed[] = {held(11980, 12079, 1)};

}  // namespace

WalkFigurePlan planWalkFigure(int32_t frame) {
    WalkFigurePlan p;
    p.figure = static_cast<WalkFigure>(trackAt(kWalkFigures, frame, 0));
    // Frame 12000, for example, gives the exercise screen at step 7, counted from 10084, with no
    // pointed picture, and the song staff if songDisplayOn is set. For other figures step and
    // fromFrame stay 0.
    if (p.figure == WalkFigure::exercise) {
        p.step = trackAt(kScreenSteps, frame);
        p.fromFrame = trackAt(kScreenTimedFrom, frame);
    }
    // The fallback is -1 because 0 is a valid index here; with 0, the first picture would show on
    // every frame outside the ranges.
    if (const int32_t picture = trackAt(kPointedPicture, frame, -1); picture >= 0)
        p.picture = kPointedPictures[static_cast<std::size_t>(picture)];
    p.singingPicture = p.figure == WalkFigure::singing && trackCovers(kSingingPicture, frame);
    p.songReveal = trackCovers(kSongRevealed, frame) && lessonState.walkThrough.songDisplayOn;
    return p;
}

namespace {

// The lesson's "Images0" pictures by kind: 1 the range buttons, 2 the
// rehear and play-mode buttons, 3 and 4 two more (none for another kind).
GLuint lessonPictureTexture(int32_t kind) {
    // Maps kind 1 to 4 onto an index in the "Images0" table, so kind 2 draws picture 2 and kind 1
    // picture 14. The check below keeps other kinds from reading outside this array.
    constexpr std::array<std::size_t, 4> kPictureOfKind{14, 2, 16, 10};
    if (kind < 1 || kind > 4) return 0;
    return media.images0.pictures[kPictureOfKind[static_cast<std::size_t>(kind - 1)]];
}

void drawLessonPicture(const LessonPicture& picture) {
    glPushMatrix();
    glTranslatef(static_cast<float>(picture.x), static_cast<float>(picture.y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, lessonPictureTexture(picture.kind));
    glEnable(GL_ALPHA_TEST);
    // Drops nearly transparent pixels so that the screen behind shows through. If the texture is
    // modulated by the colour, GL's default, the 0.4 alpha set above counts too, and a texel needs
    // more than 0.25 to pass.
    glAlphaFunc(GL_GREATER, 0.1f);
    texturedQuad(0.0f, 0.0f, static_cast<float>(picture.width), static_cast<float>(picture.height), -7.0f);
    // The alpha test, culling and texturing are switched off again because the plain lines and
    // widgets drawn later do not set these up for themselves here.
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// The singing screen's picture, 1024 px square.
void drawLargeLessonPicture(int32_t x, int32_t y) {
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    // Entry 3 of "Images44" is listed with a side of 1024 in the lesson's media, so the quad below
    // shows it at its own size.
    glBindTexture(GL_TEXTURE_2D, media.pictureTextures44[3]);
    texturedQuad(0.0f, 0.0f, 1024.0f, 1024.0f, -7.0f);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

}  // namespace

void drawWalkFigure(int32_t frame) {
    const WalkFigurePlan p = planWalkFigure(frame);
    switch (p.figure) {
        case WalkFigure::none: break;
        case WalkFigure::namesChart:
            drawNamesChart(31, 1.0);
            drawIntervalChartHighlight(kHighlightX[0], 0);
            drawIntervalChartHighlight(kHighlightX[1], 0);
            break;
        case WalkFigure::options:
            drawIntervalOptionsLegend();
            drawIntervalOptionsWidgets();
            break;
        case WalkFigure::exercise:
            // The step decides what is shown, and the difference turns the walk-through's frame
            // into the time the exercise screen counts from.
            drawIntervalExerciseScreen(p.step, frame - p.fromFrame);
            drawIntervalAnswerGrid();
            if (p.songReveal) drawSongStaff(true);
            break;
        case WalkFigure::menu: drawLessonMenuDemo(); break;
        case WalkFigure::singing:
            drawSingIntervalPrompt();
            // Joins the singing screen only from frame 13025; from 12821 until then the screen
            // stands alone.
            if (p.singingPicture) drawLargeLessonPicture(146, 286);
            break;
    }
    // Comes after the switch so that the pointed picture is drawn once the screen it belongs to is
    // there. Kind 0 means the frame has none.
    if (p.picture.kind != 0) drawLessonPicture(p.picture);
}

}  // namespace vm::intervals_instructions
