/*
 * Holds the timed scripts of the lesson's first five pages and turns a page and frame into what is
 * seen and heard. Rows cover ranges of frames with a balloon, a clip and a scene; events run a
 * function or a jump on one frame. planPage works a row out into a PagePlan without drawing, and
 * adjustChrome, drawScene and drawTeacher each ask for that plan anew. Sound examples set up the
 * shared exerciseVoices, save them as a set and leave it to runPageWork to move the sequence on.
 * The question's target and the chosen answer in lessonState decide which rows and events hold.
 */
#include "lessons/intervals_instructions/pages.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/program_state.h"
#include "core/utilities.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/names_chart.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/teacher.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "lessons/shell/tracks.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "song/render/voice_shake.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "userdata/user_management.h"

namespace vm::intervals_instructions {

namespace {

// Notes are numbered in half steps: D4 is two above C4, and C4 plus 7 gives 34, the G4 of the
// perfect fifth.
constexpr int32_t kC4 = 27;
constexpr int32_t kD4 = 29;
constexpr int32_t kE4 = 31;
constexpr int16_t kTeacherY = 272;
// The question is asked (its message changes) and the singing page goes on
// to the lessons' progress from these frames.
constexpr int32_t kQuestionAsked = 3058;
constexpr int32_t kProgressingFrame = 13366;

// ---- What the pages do at single frames ----

void stopVoices(int32_t) { stopAllVoices(); }
// The unnamed argument gives these functions the form the event tables take; none of them reads
// it.
void stopNarrationAndVoices(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    stopAllVoices();
}
void stopNarrationAndMusic(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
}
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }

// The perfect fifth C4-G4 of the Welcome's picture.
void setUpFifthFigure(int32_t) {
    // drawScene draws the fifth from whatever notes the voices hold and sets only two x positions
    // itself, so this has to run on frame 4, where the first fifth row begins. The interval call
    // comes last, so that its notes are the ones that stand.
    setUpFourVoiceChord(kC4);
    setUpIntervalVoices(kC4, 7, false);
}
void setUpFirstUnison(int32_t) {
    setUpFourVoiceChord(kC4);
    setUpIntervalVoices(kC4, 0, false);
}
void playUnisonOn(int32_t note) {
    setUpFourVoiceChord(kC4);
    playHarmonicExample(note, 0);
}
void playFirstUnison(int32_t) { playUnisonOn(kC4); }
void playSecondUnison(int32_t) { playUnisonOn(kD4); }
void playThirdUnison(int32_t) { playUnisonOn(kE4); }

// A new question: the odd interval is drawn anew each time the Welcome ends.
void drawTarget(int32_t) {
    // A wrong answer leads back to presentThreeIntervals, whose events do not come through here,
    // so the user is asked about the same target again.
    lesson.output.stopSource(kNarrationSource);
    lessonState.question.targetIntervalNumber = 1 + randomBelow(3);
}

// Interval k of the question: the octave when it is the target, else the unison.
void playQuestionInterval(int32_t k) {
    // With target 2, interval 2 sounds 29 and 41, an octave on D4, while interval 1 sounds 27
    // twice. k has to be 1..3, as it is used as an index here. The notes must agree with
    // kColumnNotes, from which the figure is drawn.
    constexpr std::array<int32_t, 3> kLowNotes{kC4, kD4, kE4};
    setUpFourVoiceChord(kC4);
    playHarmonicExample(kLowNotes[static_cast<std::size_t>(k - 1)], k == lessonState.question.targetIntervalNumber ? 12 : 0);
}
void playFirstInterval(int32_t) { playQuestionInterval(1); }
void playSecondInterval(int32_t) { playQuestionInterval(2); }
void playThirdInterval(int32_t) { playQuestionInterval(3); }

// The settings every exercise the pages picture starts from.
void resetExerciseSettings() {
    // trainingsMode is left out on purpose of the callers' choice: the presentation and the
    // judgement set it to 0, clearAnswer sets it to 1.
    lessonState.exerciseMock.learningBoxPoints = 0;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
}

// Every note of the user's stored interval selection is switched on again,
// so the exercises the lesson leads to start with all of them.
void setUpPresentation(int32_t) {
    // The record is read before its two exclusion lists are cleared, so that writing it back keeps
    // whatever else is stored in it. This runs again on each return to the three intervals after a
    // wrong answer.
    NoteSelectionRecord record;
    readNoteSelectionRecord(session.currentUserNumber, kExerciseCategory, record);
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    lessonState.exerciseMock.intervalNoteSelected.fill(0);
    lesson.output.writeNoteSelection(kExerciseCategory, record);
    songOptions.assistanceVoice = 1;
    lessonState.exerciseMock.tempo = 60;
    // Four beats and one second more: a beat of 1000 ms gives 5000 ms. The beat is the one in
    // songTiming, not worked out from the tempo stored just above.
    lessonState.exerciseMock.timeLimit = roundHalfEven(4 * songTiming.beatDurationMs + 1000);
    songOptions.showPitchWithAmplitude = false;
    resetExerciseSettings();
    songOptions.trainingsMode = 0;
    lesson.output.restartFrameGrid();
}

void openQuestion(int32_t) {
    // Everything that may still sound from the presentation is silenced before the question is
    // spoken.
    stopAllVoices();
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kMelodySource);
    lesson.output.stopSource(kAccompanimentSource);
    // After a wrong answer the button pressed last is still in its chosen state, so all three go
    // back to idle for the new try.
    for (int32_t k = 1; k <= 3; ++k) intervalButton(k).state = WidgetState::idle;
}
void loadQuestionPictures(int32_t) {
    // The page is entered again after each wrong answer; the check keeps the pictures from being
    // loaded a second time.
    if (!media.imageSet40.loaded) lesson.output.loadPictureSet(media.imageSet40);
}
void clearAnswer(int32_t) {
    // 0 stands for no answer. The targets are 1..3, so an unanswered question does not count as
    // right.
    lessonState.question.chosenIntervalNumber = 0;
    resetExerciseSettings();
    songOptions.trainingsMode = 1;
    lesson.output.restartFrameGrid();
}

// Compares only the two numbers, so it would also hold if both were 0; that is why judge and
// confirmRight test for an answer of their own before they touch a button.
bool rightAnswer() { return lessonState.question.chosenIntervalNumber == lessonState.question.targetIntervalNumber; }

// The button words of the judgement: chosen, then confirmed right.
constexpr auto kChosenState = static_cast<WidgetState>(10);
constexpr auto kConfirmedState = static_cast<WidgetState>(11);

// Runs on the page's first frame, 3298. The old sounds are stopped before the verdict's sound
// starts, since a stop after it could cut that sound off. The chosen button is marked here whether
// right or wrong; confirmRight changes the mark on frame 3378, and only for a right answer.
void judge(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
    stopAllVoices();
    if (rightAnswer()) lesson.output.playNarration(lesson, kDingDongNarration);
    else lesson.output.playSample(kFallingToneSample);
    if (lessonState.question.chosenIntervalNumber != 0) intervalButton(lessonState.question.chosenIntervalNumber).state = kChosenState;
}
// Set 44 is asked for here, one page before the learning page draws its cards from
// pictureTextures44.
void loadJudgementPictures(int32_t) {
    if (!media.imageSet44.loaded) lesson.output.loadPictureSet(media.imageSet44);
}
void resetJudgementValues(int32_t) {
    resetExerciseSettings();
    songOptions.trainingsMode = 0;
    lesson.output.restartFrameGrid();
}
void confirmRight(int32_t) {
    if (rightAnswer() && lessonState.question.chosenIntervalNumber != 0)
        intervalButton(lessonState.question.chosenIntervalNumber).state = kConfirmedState;
}

void playFifth(int32_t) {
    setUpFourVoiceChord(kC4);
    playHarmonicExample(kC4, 7);
}
void playUnison(int32_t) {
    setUpFourVoiceChord(kC4);
    playHarmonicExample(kC4, 0);
}
void playOctave(int32_t) {
    setUpFourVoiceChord(kC4);
    playHarmonicExample(kC4, 12);
}

// ---- Rows ----

constexpr BalloonCue say(int16_t x, int16_t y, int16_t width, int16_t tail, std::string_view l1,
                         std::string_view l2 = {}, std::string_view l3 = {}) {
    // The balloon's height follows the last line given: 30 for one line, 50 for two, 70 for three.
    // The lines must be filled from l1 on, as a text in l3 alone would still make a balloon of 70.
    const int16_t height = l3.empty() ? (l2.empty() ? 30 : 50) : 70;
    return up(at(x, y), width, height, tail, l1, l2, l3);
}

constexpr ScriptRow fifthRow(int32_t first, int32_t last, int32_t narration, BalloonCue balloon) {
    return scriptRow(first, last, narration, balloon, kPerfectFifth, at(200, kTeacherY));
}
constexpr ScriptRow figureRow(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, int8_t kind,
                              int16_t teacherX, uint64_t more = 0) {
    // The figure's kind travels in the row's step field, from where planPage reads it. more adds
    // further scene flags, such as the answer buttons.
    return scriptRow(first, last, narration, balloon, kIntervalsFigure | more, at(teacherX, kTeacherY))
        .withStep(kind);
}

// Each row begins on the frame after the row before ends, from 1 to 2339, so no frame of the page
// is without a row. A change in one row's length therefore moves all later rows, and the events,
// the teacher's walks and the staff's growth, which name the same frames, have to move with them.
constexpr ScriptRow kWelcomeRows[] = {
    scriptRow(1, 3, 0, kNoBalloon, 0),
    fifthRow(4, 21, 0, kNoBalloon),
    fifthRow(22, 82, 5, say(188, 254, 400, 60, "To improve your interval identifying skills,")),
    fifthRow(83, 148, 6, say(188, 254, 425, 60, "you have to sharpen your listening competence.")),
    fifthRow(149, 249, 7, say(188, 234, 365, 60, "In order to identify intervals ", "you have to learn to categorize sounds.")),
    fifthRow(250, 355, 8, say(188, 234, 370, 60, "So, you have to identify ", "specific characteristics within a sound.")),
    fifthRow(356, 438, 9, say(188, 234, 240, 60, "This is easy to say,", "if you know how to do it.")),
    fifthRow(439, 548, 10,
             say(188, 214, 260, 60, "But as a beginner", "you may have no clue about", "what properties to look for.")),
    figureRow(549, 617, 11, say(188, 254, 420, 60, "Let me play three \"harmonic\" Unisons for you."), 0, 200),
    figureRow(618, 654, 12, say(188, 254, 225, 60, "Here's the first Unison."), 0, 170).figured(4),
    figureRow(655, 754, 0, kNoBalloon, 0, 170).figured(4),
    figureRow(755, 769, kStopOnly, kNoBalloon, 0, 200),
    figureRow(770, 804, 13, say(358, 254, 210, 60, "Now the second Unison."), 1, 340).figured(4),
    figureRow(805, 904, 0, kNoBalloon, 1, 340).figured(4),
    figureRow(905, 919, kStopOnly, kNoBalloon, 1, 370),
    figureRow(920, 964, 14, say(558, 254, 272, 60, "And finally the third Unison."), 2, 540).figured(4),
    figureRow(965, 1064, 0, kNoBalloon, 2, 540).figured(4),
    figureRow(1065, 1174, 15,
              say(558, 204, 340, 60, "It perhaps sounded to you ", "as if three single notes were played",
                  "along a scale."),
              2, 570),
    figureRow(1175, 1249, 16, say(558, 224, 305, 60, "\"What the heck is a Unison then\",", "you might ask?"), 2, 570),
    figureRow(1250, 1296, 17, say(558, 244, 325, 60, "You are right to ask this question!"), 2, 570),
    figureRow(1297, 1416, 18,
              say(558, 204, 335, 60, "It is difficult to explain a Unison", "if it is played harmonically",
                  "with the same instrument."),
              2, 570),
    figureRow(1417, 1551, 19,
              say(558, 204, 370, 60, "A harmonically played Unison is defined", "as the same pitch played simultaneously",
                  "from two sources."),
              2, 570),
    figureRow(1552, 1651, 20,
              say(558, 224, 370, 60, "But if we double the same instrument", "and play from exactly the same location,"),
              2, 570),
    figureRow(1652, 1782, 21,
              say(558, 204, 300, 60, "then we hear just one sound,", "but more volume than if only",
                  "one instrument sounded the tone."),
              2, 570),
    figureRow(1783, 1882, 22,
              say(558, 224, 405, 60, "So how can you be sure that it was a Unison ", "and not simply one sound?"), 2, 570),
    figureRow(1883, 1913, 23, say(598, 244, 105, 20, "You cannot!"), 2, 570),
    figureRow(1914, 2001, 24, say(558, 244, 515, 60, "However, realistically the location of the sound sources"), 2,
              570),
    figureRow(2002, 2050, 25, say(558, 244, 310, 60, "and the sounds of the two sources"), 2, 570),
    figureRow(2051, 2105, 26, say(558, 244, 355, 60, "will always be a little bit different."), 2, 570),
    figureRow(2106, 2182, 27, say(558, 244, 395, 60, "So, to explain the properties of intervals,"), 2, 570),
    figureRow(2183, 2278, 28,
              say(558, 224, 370, 60, "it is easier to take a second interval", "with a different interval characteristic"),
              2, 570),
    figureRow(2279, 2338, 29, say(558, 244, 325, 60, "and to compare the two properties."), 2, 570),
    figureRow(2339, 2339, 0, kNoBalloon, 2, 570),
};
// The unisons start as their announcing rows end, on 655, 805 and 965, and are stopped 100 frames
// later on 755, 905 and 1065. On 2339 the target is drawn in the line before the one that leaves
// the page, because the next page already plays it.
constexpr EventRow kWelcomeEvents[] = {
    on(1, stopNarrationAndMusic),
    on(3, restartGrid),
    on(4, setUpFifthFigure),
    on(549, setUpFirstUnison),
    on(655, playFirstUnison),
    on(755, stopNarrationAndVoices),
    on(805, playSecondUnison),
    on(905, stopNarrationAndVoices),
    on(920, stopVoices),
    on(965, playThirdUnison),
    on(1065, stopVoices),
    on(2339, drawTarget),
    toTopic(2339, presentThreeIntervals),
};

// The kind rises with the playing: kind 3 shows all captions, then 4, 5 and 6 show one, two and
// three of them as each interval sounds. The columns stay hidden throughout, so the staff does not
// give the answer away.
constexpr ScriptRow kPresentRows[] = {
    figureRow(2379, 2398, 0, kNoBalloon, 3, 570),
    figureRow(2399, 2466, 30, say(558, 244, 460, 60, "Listen carefully to the following three intervals:"), 3, 570),
    figureRow(2467, 2557, 0, kNoBalloon, 4, 160),
    figureRow(2558, 2572, kStopOnly, kNoBalloon, 4, 160),
    figureRow(2573, 2603, 0, kNoBalloon, 4, 200),
    figureRow(2604, 2709, 0, kNoBalloon, 5, 340),
    figureRow(2710, 2733, 0, kNoBalloon, 5, 340),
    figureRow(2734, 2839, 0, kNoBalloon, 6, 520),
    figureRow(2840, 2840, 0, kNoBalloon, 6, 520),
};
// The jump on 2381 skips the rest of the silent first row once setUpPresentation has run. The
// three play events stand on the first frames of the rows that bring kinds 4, 5 and 6, so sound
// and caption start together.
constexpr EventRow kPresentEvents[] = {
    on(2379, stopNarrationAndMusic),
    on(2381, setUpPresentation),
    jump(2381, 2399),
    on(2467, playFirstInterval),
    on(2604, playSecondInterval),
    on(2734, playThirdInterval),
    toTopic(2840, getIntervalNoChosen),
};

constexpr ScriptRow kQuestionRows[] = {
    figureRow(2940, 2944, 0, kNoBalloon, 6, 590, kChoiceButtons),
    figureRow(2945, 3014, 31, say(520, 247, 400, 120, "Which interval did not sound like a Unison?"), 6, 590,
              kChoiceButtons),
    figureRow(3015, 3057, 32, say(520, 247, 290, 120, "Click the corresponding button!"), 6, 590, kChoiceButtons),
    figureRow(3058, 3257, kStopOnly, kNoBalloon, 6, 590, kChoiceButtons),
    figureRow(3258, 3258, 0, kNoBalloon, 6, 590, kChoiceButtons),
};
// Frame 3257 jumps back to 2945, so the question repeats every 313 frames until it is answered.
// The loop starts after 2942 and so does not clear the answer again. Frame 3258 lies behind the
// jump: counting frames does not get there, and taking an answer has to move the frame on to it.
constexpr EventRow kQuestionEvents[] = {
    on(2940, openQuestion),
    on(2941, loadQuestionPictures),
    on(2942, clearAnswer),
    jump(3257, 2945),
    toTopic(3258, congratulationsIntervalProperties),
};

// The judgement's rows of a right answer stand over the chosen interval.
constexpr std::array<int16_t, 3> kOverX{120, 260, 490};
// The widths belong to the texts of kOfCourse index by index; the longest, "second", gets 235.
constexpr std::array<int16_t, 3> kOfCourseWidths{230, 235, 230};
constexpr std::array<std::string_view, 3> kOfCourse{"Of course the first one.", "Of course the second one.",
                                                    "Of course the third one."};
constexpr std::array<std::string_view, 3> kInInterval{"In the first interval", "In the second interval",
                                                      "In the third interval"};

// He stands under the answer buttons, so that none of their names hides
// behind him, and his balloons under him.
constexpr int16_t kUnderAnswersY = 140;

// Of the place given here only the height lasts: move makes planPage replace the x of 590 with one
// that depends on the chosen interval. v limits the row to a right answer with one particular
// interval.
constexpr ScriptRow rightRow(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, int8_t kind,
                             uint8_t move, Variant v) {
    return scriptRow(first, last, narration, balloon, kIntervalsFigure | kChoiceButtons, at(590, kUnderAnswersY))
        .withStep(kind)
        .moving(move)
        .when(v);
}

// Built at compile time from one common row, five groups of three for the right answers and one
// row for a wrong one: 1 + 15 + 1 = 17. Another group needs a larger array; writing past its end
// here would not compile.
constexpr std::array<ScriptRow, 17> kJudgementRows = [] {
    std::array<ScriptRow, 17> rows{};
    rows[0] = figureRow(3298, 3377, 0, kNoBalloon, 6, 590, kChoiceButtons);
    std::size_t n = 1;
    // Adds one row for each interval that can be right. variantHolds compares a variant's value
    // with the chosen number, so kRightFirst and the two after it have to be 1, 2 and 3.
    auto eachRight = [&rows, &n](auto rowOf) {
        for (std::size_t i = 0; i < 3; ++i) rows[n++] = rowOf(i, kOverX[i], static_cast<Variant>(kRightFirst + i));
    };
    // These three rows and the wrong answer's row share the frames 3378..3429. Their variants
    // exclude each other, so just one of the four holds.
    eachRight([](std::size_t i, int16_t x, Variant v) {
        return rightRow(3378, 3429, kOfCourseFirst + static_cast<int32_t>(i),
                        say(x, 120, kOfCourseWidths[i], 160, kOfCourse[i]), 7, overChosenInterval, v).figured(4);
    });
    // The wrong answer needs no row after 3429, because an event on that frame takes the user back
    // to the intervals.
    rows[n++] = figureRow(3378, 3429, kSorryNarration, say(630, 255, 180, 40, "Sorry, try again!"), 6, 590,
                          kChoiceButtons)
                    .when(kWrongAnswer)
                    .figured(4);
    eachRight([](std::size_t, int16_t x, Variant v) {
        return rightRow(3430, 3491, 37, say(x, 120, 335, 160, "On the staff it is very easy to see:"), 7,
                        overChosenInterval, v).figured(4);
    });
    // The clips follow the interval: i = 0..2 gives narrations 38..40. Kind 7 uncovers the notes,
    // so the octave that the words describe can be seen.
    eachRight([](std::size_t i, int16_t x, Variant v) {
        return rightRow(3492, 3590, kInTheFirstInterval + static_cast<int32_t>(i),
                        say(x, 95, 285, 160, kInInterval[i], "the pitches of the two sources", "were an octave apart."),
                        7, overChosenInterval, v)
            .figured(4);
    });
    // From here on he stands beside the interval, 30 further right than in the rows before, while
    // the balloon keeps its x.
    eachRight([](std::size_t, int16_t x, Variant v) {
        return rightRow(3591, 3699, 41,
                        say(x, 95, 290, 160, "Congratulations!", "You have learned to listen for", "interval properties."),
                        7, besideChosenInterval, v);
    });
    eachRight([](std::size_t, int16_t x, Variant v) {
        return rightRow(3700, 3859, 42,
                        say(x, 105, 480, 160, "Now, that we know what an interval characterstic is,",
                            "we can start to learn to identify the intervals."),
                        7, besideChosenInterval, v);
    });
    return rows;
}();
// The jump on 3300 shortens the wait under the first row, which goes on at 3338. The change of
// page on 3429 is bound to a wrong answer, so a right one runs on to 3859 and into the learning
// page.
constexpr EventRow kJudgementEvents[] = {
    on(3298, judge),
    on(3299, loadJudgementPictures),
    on(3300, resetJudgementValues),
    jump(3300, 3338),
    on(3378, confirmRight),
    toTopic(3429, presentThreeIntervals, kWrongAnswer),
    toTopic(3859, learningIntervals),
};

// ---- Learning the intervals: the chart, its highlight boxes and the cards ----

inline constexpr uint64_t kHighlightUnison = 16;
// These bits share the row's scene word with kNamesChart and the figure flags, so each value must
// stay distinct from those.
inline constexpr uint64_t kHighlightOctave = 32;
inline constexpr uint64_t kHighlightFifth = 64;
// The sets build on each other: kH1 boxes the unison, kH2 the octave as well, kH3 all three
// columns.
constexpr uint64_t kH1 = kNamesChart | kHighlightUnison;
constexpr uint64_t kH2 = kH1 | kHighlightOctave;
constexpr uint64_t kH3 = kH2 | kHighlightFifth;

// The learning-box cards under the chart's first three columns, by layout:
// the card picture (1 new, 2 moved on, 3 mastered; 0 none) at x 122, 212, 302.
constexpr std::array<std::array<int8_t, 3>, 14> kCardLayouts{{{0, 0, 0},
                                                              {3, 0, 0},
                                                              {0, 1, 0},
                                                              {2, 1, 0},
                                                              {2, 3, 0},
                                                              {1, 0, 0},
                                                              {1, 1, 0},
                                                              {1, 1, 1},
                                                              {0, 1, 1},
                                                              {2, 1, 1},
                                                              {2, 0, 1},
                                                              {2, 2, 1},
                                                              {2, 2, 0},
                                                              {2, 2, 3}}};
// The row whose card changes within it: the new card until here, mastered after.
constexpr int8_t kCardTurns = 14;
// Falls within the row 5208..5282: frames 5208..5244 show card 1, frames from 5245 on card 3.
// kCardTurns is 14, one past the last layout index 13, so planPage has to catch it before it looks
// into kCardLayouts.
constexpr int32_t kCardTurnFrame = 5245;

// stage is the step handed to namesChartPlan and travels in the row's step field; cards is a
// layout index in the picture field. The chart flag is added here, so a row without boxes passes 0
// as its scene.
constexpr ScriptRow chartRow(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, int8_t stage,
                             uint64_t scene, int8_t cards, Place teacher) {
    return scriptRow(first, last, narration, balloon, scene | kNamesChart, teacher).withStep(stage).withPicture(cards);
}

// The stages run from the full chart (28) through the eight scale columns (29, 30) and the two
// (31) to the three (32), then light one column each (33..35). The boxes and cards have fixed
// places that fit the closed columns, so they first appear after the octave has arrived at 200.
constexpr ScriptRow kLearningRows[] = {
    chartRow(3860, 3977, 43, say(580, 140, 365, 60, "There are 13 Simple Intervals,", "here depicted as ascending melodically."), 28, 0, 0, at(600, 180)),
    chartRow(3978, 4079, 44, say(580, 140, 320, 60, "First we will learn only 8 of them:", "the Perfect and Major intervals."), 28, 0, 0, at(600, 180)),
    chartRow(4080, 4104, kCheerNarration, kNoBalloon, 29, 0, 0, at(600, 180)),
    chartRow(4105, 4144, kStopOnly, kNoBalloon, 30, 0, 0, at(600, 180)),
    chartRow(4145, 4212, 45, say(580, 160, 365, 60, "Actually, we will learn them one by one."), 30, 0, 0, at(600, 180)),
    chartRow(4213, 4237, kCheerNarration, kNoBalloon, 31, 0, 0, at(600, 180)),
    chartRow(4238, 4277, kStopOnly, kNoBalloon, 31, 0, 0, at(600, 180)),
    chartRow(4278, 4297, kStopOnly, kNoBalloon, 31, 0, 0, at(600, 180)),
    chartRow(4298, 4374, 46, say(270, 140, 270, 40, "To track your progress", "we will use the Learningbox."), 31, 0, 0, at(260, 180)),
    chartRow(4375, 4517, 47, say(270, 140, 420, 40, "If you are not familiar with the Learningbox", "see our video: Cards on the Move."), 31, 0, 0, at(260, 180)),
    chartRow(4518, 4608, 48, say(150, 115, 240, 40, "If there is only one card", "- the Unison -", "in the Learningbox"), 31, kH1, 0, at(110, 180)).figured(4),
    chartRow(4609, 4714, 49, say(150, 115, 240, 40, "you cannot fail the test:", "the answer will always be", "the Unison."), 31, kH1, 1, at(110, 180)).figured(4),
    chartRow(4715, 4805, 50, say(270, 135, 310, 40, "As soon as we add a new interval", "you must distinguish between them."), 31, kH2, 1, at(260, 180)),
    chartRow(4806, 4923, 51, say(270, 135, 460, 40, "An easy way to distinguish between these intervals", "is by a process of exclusion."), 31, kH2, 1, at(260, 180)),
    chartRow(4924, 4996, 52, say(150, 135, 315, 40, "If you can recognize one component", "for certain,"), 31, kH2, 2, at(110, 180)).figured(4),
    chartRow(4997, 5065, 53, say(150, 135, 295, 40, "then you can identify the other", "by exclusion."), 31, kH2, 3, at(110, 180)).figured(4),
    chartRow(5066, 5090, kStopOnly, kNoBalloon, 31, kH2, 4, at(200, 180)).figured(4),
    chartRow(5091, 5120, kStopOnly, kNoBalloon, 31, kH2, 4, at(230, 180)),
    chartRow(5121, 5207, 54, say(145, 140, 340, 40, "That means, we must thoroughly learn", "interval characteristics,"), 31, kH1, 4, at(110, 180)).figured(4),
    chartRow(5208, 5282, 55, say(145, 140, 300, 40, "until we are sure ", "that we have them internalized."), 31, kH1, kCardTurns, at(110, 180)).figured(4),
    chartRow(5283, 5357, 56, say(270, 135, 340, 40, "In this way we can add new intervals", "to our repertoire"), 31, kH1, 1, at(260, 180)),
    chartRow(5358, 5442, 57, say(270, 135, 300, 40, "and learn the new characteristic", "by exploring its differences,"), 31, kH2, 6, at(260, 180)),
    chartRow(5443, 5537, 58, say(270, 135, 305, 40, "and exclude already learned", "and recognizable characteristics."), 31, kH2, 3, at(260, 180)),
    chartRow(5538, 5644, 59, say(270, 135, 425, 40, "During the introduction we used this technique", "to distinguish between and recognize"), 31, kH2, 4, at(260, 180)),
    chartRow(5645, 5727, 60, say(270, 135, 290, 40, "the Octave characteristic ", "from the Unison characteristic."), 31, kH2, 4, at(260, 180)),
    chartRow(5728, 5808, 61, say(240, 135, 300, 40, "You could easily spot the Octave", "among the Unisons."), 31, kH2, 4, at(200, 180)).figured(4),
    chartRow(5809, 5910, 62, say(270, 115, 320, 40, "You will learn the characteristics ", "of the other intervals", "the same way."), 31, kH2, 4, at(260, 180)),
    chartRow(5911, 5950, kStopOnly, kNoBalloon, 32, kH3, 4, at(260, 180)),
    chartRow(5951, 5990, kStopOnly, kNoBalloon, 32, kH3, 7, at(260, 180)),
    chartRow(5991, 6050, kStopOnly, say(270, 155, 100, 40, "    ? ? ?"), 32, kH3, 7, at(260, 180)),
    chartRow(6051, 6090, kStopOnly, kNoBalloon, 32, kH3, 7, at(260, 180)),
    chartRow(6091, 6150, kStopOnly, kNoBalloon, 33, kH3, 8, at(80, 180)),
    chartRow(6151, 6190, kStopOnly, kNoBalloon, 33, kH3, 9, at(80, 180)),
    chartRow(6191, 6230, kStopOnly, kNoBalloon, 33, kH3, 9, at(80, 180)),
    chartRow(6231, 6290, kStopOnly, kNoBalloon, 34, kH3, 10, at(170, 180)),
    chartRow(6291, 6330, kStopOnly, kNoBalloon, 34, kH3, 11, at(170, 180)),
    chartRow(6331, 6370, kStopOnly, kNoBalloon, 34, kH3, 11, at(170, 180)),
    chartRow(6371, 6430, kStopOnly, kNoBalloon, 35, kH3, 12, at(260, 180)),
    chartRow(6431, 6470, kStopOnly, kNoBalloon, 35, kH3, 13, at(260, 180)),
    chartRow(6471, 6537, 63, say(270, 135, 260, 40, "This step-by-step approach", "makes sure"), 35, kH3, 13, at(260, 180)),
    chartRow(6538, 6663, 64, say(270, 115, 400, 40, "that you expand your repertoire", "by differentiating interval characteristics", "from each other."), 35, kH3, 13, at(260, 180)),
    chartRow(6664, 6725, 65, say(270, 155, 450, 40, "In order that the exclusion method is efficient,"), 35, kH3, 0, at(260, 180)),
    chartRow(6726, 6811, 66, say(270, 155, 495, 40, "the order of the skill-acquiring process is important."), 35, kH3, 0, at(260, 180)),
    chartRow(6812, 6925, 67, say(270, 135, 345, 40, "Before we go into theoretical details", "let's look at how our exercises work."), 35, kH3, 0, at(260, 180)),
    chartRow(6926, 7063, 68, say(270, 135, 515, 40, "After all, these are the exercises where you can improve ", "your listening skills by practicing."), 35, kH3, 0, at(260, 180)),
    chartRow(7064, 7064, kStopOnly, kNoBalloon, 35, kH3, 0, at(260, 180)),
};
// Each example starts on the first frame of the row that lights its column: the unison on 6091
// with stage 33, the octave on 6231 with 34, the fifth on 6371 with 35. The fifth is also heard on
// 5991, under the question marks and before any column is lit.
constexpr EventRow kLearningEvents[] = {
    on(5991, playFifth),
    on(6051, stopVoices),
    on(6091, playUnison),
    on(6231, playOctave),
    on(6371, playFifth),
    toTopic(7064, introIntervalOptions),
};


// The teacher's walks within a row: each reaches its end on the frame
// after the row, where the next row stands him there.
constexpr TrackRow kTeacherWalksX[] = {
    movingUntil(755, 770, 769, 200, 340),        // to the second unison
    movingUntil(905, 920, 919, 370, 580),        // to the third unison
    movingUntil(2573, 2604, 2603, 200, 340),     // to the second interval
    movingUntil(2710, 2734, 2733, 340, 520),     // to the third interval
    movingUntil(5091, 5121, 5120, 230, 140),     // to the learning box
    movingUntil(6051, 6091, 6090, 260, 80),      // to the unison's column
    movingUntil(6191, 6231, 6230, 80, 170),      // to the octave's
    movingUntil(6331, 6371, 6370, 170, 260),     // to the fifth's
    movingUntil(10014, 10044, 10043, 930, 430),  // to the unison key
    movingUntil(11449, 11489, 11488, 250, 960),  // to the correct answer
    movingUntil(12635, 12665, 12664, 790, 1090), // to the singing's Go
};

// The staff grows to the next unison's width as the teacher walks over.
constexpr TrackRow kStaffGrows[] = {movingUntil(755, 770, 769, 300, 500), movingUntil(905, 920, 919, 500, 680)};

// The chart closes its gaps twice, and stands between with the gaps open.
constexpr TrackRow kChartShifts[] = {movingUntil(4105, 4145, 4144, 0.0, 1.0), held(4213, 4237, 0.0),
                                     movingUntil(4238, 4278, 4277, 0.0, 1.0)};

}  // namespace

NarratedScript pageScript(int32_t state) {
    // The returned script refers to the constexpr tables above, so it stays valid and can be asked
    // for at any time, even during static initialisation. States not listed here belong to the
    // walk-through.
    switch (state) {
        case welcome: return {kWelcomeRows, kWelcomeEvents};
        case presentThreeIntervals: return {kPresentRows, kPresentEvents};
        case getIntervalNoChosen: return {kQuestionRows, kQuestionEvents};
        case congratulationsIntervalProperties: return {kJudgementRows, kJudgementEvents};
        case learningIntervals: return {kLearningRows, kLearningEvents};
        default: break;
    }
    return walkThroughScript(state);
}

std::span<const NarratedScript> narratedPages() {
    // The list is built on the first call because the narration table asks for it while static
    // objects are still being initialised; a global array might not exist yet at that moment. A
    // page with spoken rows has to be in this list, or its rows do not count towards the limits of
    // their clips.
    static const std::array<NarratedScript, 11> pages{pageScript(welcome),
                                                      pageScript(presentThreeIntervals),
                                                      pageScript(getIntervalNoChosen),
                                                      pageScript(congratulationsIntervalProperties),
                                                      pageScript(learningIntervals),
                                                      pageScript(introIntervalOptions),
                                                      pageScript(introIntervalExercise),
                                                      pageScript(simulateStartIntervalExercise),
                                                      pageScript(feedbackCycle),
                                                      pageScript(playAscendingDemoSong),
                                                      pageScript(initSingTraining)};
    return pages;
}

bool variantHolds(Variant variant) {
    // With target 2, choosing 2 makes only the variant of value 2 hold, and choosing 3 or nothing
    // only kWrongAnswer. The value of a right variant is thus the interval number itself.
    const bool right = lessonState.question.chosenIntervalNumber == lessonState.question.targetIntervalNumber;
    if (variant == kWrongAnswer) return !right;
    return right && lessonState.question.chosenIntervalNumber == static_cast<int32_t>(variant);
}

void runPageWork(int32_t, const ScriptRow*) {
    const int32_t state = lesson.shell.lessonprogress;
    // The question page opens by stopping all voices and plays no example, so there is nothing to
    // move on.
    if (state == getIntervalNoChosen) return;
    // startExample sets the flag and an idle sequencer clears it here. On the judgement and
    // learning pages it is left as it stands.
    if (voiceSequencer.sequencerState == 0 && state != congratulationsIntervalProperties && state != learningIntervals)
        lessonState.exampleActive = false;
    // Drawing overwrites exerciseVoices on each frame, so a sounding example lives in a voice set
    // of its own. That set is swapped in for the sequencer's step and the drawing's voices are
    // swapped back afterwards; the three calls have to stay together and in this order.
    advanceShakeOffset(shakePhase);
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

// This lesson has no cued clips: 0 and the empty range say so, which leaves the script rows as the
// only users of its narrations.
int32_t cueClip(int32_t) { return 0; }
ClipRange cueClips(int32_t) { return {}; }

namespace {

constexpr int32_t kExampleVoiceCount = 2;

// Steps every example takes before its sequence: quiet, C major, the voices
// set up and lit.
void startExample(int32_t lowNote, int32_t halfSteps, bool descending) {
    // Cuts the teacher off, so an example should be placed after his words have ended. The old
    // voices are stopped before the new ones are set up. The active flag lasts only while the
    // sequencer is busy, so callers must request their sequence right after this call, before
    // runPageWork next looks.
    lesson.output.stopSource(kNarrationSource);
    songKey = 0;
    setKeyAccidentals(0);
    lessonState.exampleActive = true;
    stopAllVoices();
    setUpIntervalVoices(lowNote, halfSteps, descending);
    for (int32_t voice = 1; voice <= 3; ++voice) {
        prepareVoice(voice, kExampleVoiceCount);
        highlightVoice(voice);
    }
}

int32_t ticksOfBeats(double beats) {
    // Beats become script frames. The sum is done in double and rounded once at the end: with a
    // beat of 600 ms and frames of 40 ms, 2 beats would give 30.
    return roundHalfEven(beats * songTiming.beatDurationMs / kScriptFrameMs);
}

}  // namespace

void playHarmonicExample(int32_t lowNote, int32_t halfSteps) {
    startExample(lowNote, halfSteps, false);
    requestTimedVoiceSequence(29, 2, ticksOfBeats(4), 0, 0, 0, 0, 0, 0, 0, 1);
    // Comes last, when the voices are set up and the sequence is requested, because this saved set
    // is what runPageWork swaps in on the following frames.
    saveVoiceSet();
}

void playMelodicExample(int32_t lowNote, int32_t halfSteps, bool descending) {
    startExample(lowNote, halfSteps, descending);
    // Two parts of two beats each, so a melodic example takes the same four beats as a harmonic
    // one.
    const int32_t twoBeats = ticksOfBeats(2);
    requestTimedVoiceSequence(20, 2, twoBeats, 3, twoBeats, 0, 0, 0, 0, 0, kExampleVoiceCount);
    saveVoiceSet();
}

int32_t figureWidth(int32_t kind) {
    // These widths are also the start and end values of kStaffGrows, 300 to 500 and 500 to 680. If
    // they differed, the staff would jump when the growth ends and the next kind takes over.
    if (kind == 0) return 300;
    if (kind == 1) return 500;
    return 680;
}

// Works from general to particular: the page table's texts first, then changes at certain frames,
// then the row's scene. It draws nothing and changes no shared state, so the three callers of one
// frame get the same plan as long as the question's state stays the same.
PagePlan planPage(int32_t state, int32_t frame, const ScriptRow* row) {
    PagePlan p;
    if (const PageRow* page = findPage(lesson, state)) {
        p.heading = page->title;
        p.picture = page->messagePicture;
        p.title = page->messageTitle;
        p.shortMessageArea = page->messageArea == MessageAreaKind::lesson;
    }
    // Where a page's heading or message changes within it.
    if (state == welcome && frame == 0) p.heading = "Welcome";
    // While the question repeats, the frame falls back to 2945 and the page's own title returns
    // until 3058 is reached again.
    if (state == getIntervalNoChosen && frame >= kQuestionAsked) {
        p.title = "Which interval was not a Unison?";
        p.picture = 4;
    }
    if (state == initSingTraining && frame >= kProgressingFrame)
        p.heading = "introduction: Interval Exercise Overview (Progressing)";
    // A frame without a row still gets its heading and message, but no teacher, figure or chart.
    if (!row) return p;
    // Worked out for each row, also before there is an answer. The clamp turns the 0 of an
    // unanswered question into index 0, so that the two lookups below stay inside their arrays.
    const int32_t chosen = std::clamp(lessonState.question.chosenIntervalNumber, 1, 3) - 1;
    const int32_t teacherFrom = state == welcome ? 14 : kFirstTeacherFrame;
    if (showsTeacher(row->teacher) && frame >= teacherFrom) {
        p.teacherX = row->teacher.x;
        p.teacherY = row->teacher.y;
    }
    // The row's own x is the fallback for frames outside a walk. The moves for the chosen interval
    // come after this and so win over it.
    p.teacherX = trackAt(kTeacherWalksX, frame, p.teacherX);
    // The places are the balloon positions in kOverX plus 80: for interval 2, 260 + 80 = 340. The
    // ones beside the interval lie 30 further right.
    if (row->move == overChosenInterval) p.teacherX = std::array{200, 340, 570}[static_cast<std::size_t>(chosen)];
    if (row->move == besideChosenInterval) p.teacherX = std::array{230, 370, 600}[static_cast<std::size_t>(chosen)];
    if (state == congratulationsIntervalProperties && frame < 3378) p.teacherX = 590;
    if (row->scene & kPerfectFifth) {
        p.perfectFifth = true;
        p.fifthLabel = frame >= 14;
    }
    if (row->scene & kIntervalsFigure) {
        p.figureKind = row->step;
        // Outside the two growing stretches there is no track value; drawThreeIntervalsFigure then
        // takes the width that belongs to the kind.
        p.staffRight = trackAt(kStaffGrows, frame);
    }
    p.choiceButtons = (row->scene & kChoiceButtons) != 0;
    if (row->scene & kNamesChart) {
        p.chartStage = row->step;
        // A frame without a track counts as a finished move. That is why 4213..4237 are held at 0:
        // with 1 the octave would stand at 200 during the cheer and then spring back to 740 to
        // begin its move on 4238.
        p.chartShift = trackValue(kChartShifts, frame).value_or(1.0);
        p.highlights = {(row->scene & kHighlightUnison) != 0, (row->scene & kHighlightOctave) != 0,
                        (row->scene & kHighlightFifth) != 0};
        // Checked before the table is read, since this value is no valid index. Other rows must
        // give a layout of 0..13.
        if (row->picture == kCardTurns) p.cards = {static_cast<int8_t>(frame < kCardTurnFrame ? 1 : 3), 0, 0};
        else p.cards = kCardLayouts[static_cast<std::size_t>(row->picture)];
    }
    return p;
}

namespace {

// ---- Drawing ----

constexpr std::array<std::string_view, 3> kCaptions{"First Interval", "Second Interval", "Third Interval"};
// Captions, note places and low notes are matched by index, one entry for each interval; a fourth
// interval would need all of these arrays extended.
constexpr std::array<int32_t, 3> kCaptionX{137, 302, 502};
constexpr std::array<int32_t, 3> kColumnX{172, 357, 542};
// The same low notes as playQuestionInterval uses, so that the uncovered figure shows what was
// heard.
constexpr std::array<int32_t, 3> kColumnNotes{kC4, kD4, kE4};

}  // namespace

std::array<FigureColumn, 3> threeIntervalsColumns(int32_t kind, int32_t targetIntervalNumber) {
    std::array<FigureColumn, 3> columns{};
    // Kinds 0..2 fill one to three columns and leave the rest zeroed, which the drawing recognises
    // by a low note of 0. From kind 3 on all three are filled.
    const int32_t count = kind <= 2 ? kind + 1 : 3;
    for (int32_t k = 0; k < count && k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int32_t x = kColumnX[i];
        const int32_t low = kColumnNotes[i];
        // A hidden column carries its low note twice, so it tells nothing about the target. In
        // kind 7 with target 2 the second column becomes {29, 41, 367, 367}, an octave with its
        // heads in line, and the first {27, 27, 172, 192}, a unison with its heads side by side.
        if (kind >= 3 && kind <= 6) columns[i] = {low, low, x, x, true};
        else if (kind == 7 && k + 1 == targetIntervalNumber) columns[i] = {low, low + 12, x + 10, x + 10, false};
        else columns[i] = {low, low, x, x + 20, false};
    }
    return columns;
}

int32_t threeIntervalsCaptions(int32_t kind) {
    if (kind <= 2) return kind + 1;
    // Kinds 4 and 5 name only the intervals played so far, one and two, though all three markers
    // are on the staff already.
    if (kind == 4 || kind == 5) return kind - 3;
    return 3;
}

void drawThreeIntervalsFigure(int32_t kind, int32_t staffRight) {
    // A width of 0 or less means that no growth is under way.
    drawGrandStaffSegment(1, staffRight > 0 ? staffRight : figureWidth(kind), 0);
    drawClefSprites();
    drawKeySignature();
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    for (int32_t k = 0; k < threeIntervalsCaptions(kind); ++k)
        drawLargeTextAt(kCaptions[static_cast<std::size_t>(k)], static_cast<float>(kCaptionX[static_cast<std::size_t>(k)]),
                        570.0f);
    // All columns are drawn through the same voices, one after the other, so each has to be set
    // up, placed and drawn before the next one begins.
    for (const FigureColumn& c : threeIntervalsColumns(kind, lessonState.question.targetIntervalNumber)) {
        if (c.lowNote == 0) continue;
        setUpIntervalVoices(c.lowNote, c.highNote - c.lowNote, false);
        if (c.hidden) {
            // No notes are drawn for a hidden column. The highlights are cleared first, so that
            // none is carried over to the marker or to what follows.
            clearVoiceHighlights();
            drawHiddenChordMarker(c.x1);
            continue;
        }
        exerciseVoices[1].x = c.x1;
        exerciseVoices[2].x = c.x2;
        exerciseVoices[3].x = 332;
        exerciseVoices[4].x = 332;
        drawVoiceNotes(false, 0, 0, 0, 0);
    }
    // Takes the last column's places out of the shared voices, so that later drawing does not
    // start from them.
    for (int32_t v = 1; v <= 4; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

void drawIntervalChartHighlight(int32_t x, int32_t colourKind) {
    // Only kind 1 gives the first colour; any other value falls to the second, which is the one
    // drawScene asks for with 0.
    const Rgba colour = colourKind == 1 ? Rgba{0.6f, 0.2f, 0.6f, 0.4f} : Rgba{0.0f, 0.6f, 1.0f, 0.4f};
    glLineWidth(2.0f);
    gl::line(colour, x, 442, x + 85, 442, -6.0f);
    gl::line(colour, x + 85, 442, x + 85, 592, -6.0f);
    gl::line(colour, x + 85, 592, x, 592, -6.0f);
    gl::line(colour, x, 592, x, 442, -6.0f);
    // The line width is global GL state, so it goes back to 1 for whatever draws lines next.
    glLineWidth(1.0f);
}

void drawSmallLessonPicture(int32_t x, int32_t y, int32_t kind) {
    // Kinds 1..3 pick textures 0..2; anything else is turned away before it can reach the index
    // below.
    if (kind < 1 || kind > 3) return;
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    // The texture is multiplied by the current colour in GL's default mode, so white keeps the
    // picture from being tinted by whatever was drawn before.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, media.pictureTextures44[static_cast<std::size_t>(kind - 1)]);
    glEnable(GL_ALPHA_TEST);
    // Pixels with an alpha of 0.1 or less are dropped altogether instead of being blended in.
    glAlphaFunc(GL_GREATER, 0.1f);
    texturedQuad(0.0f, 0.0f, 128.0f, 128.0f, -8.0f);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

namespace {

PagePlan planOfFrame(const PageRow& page, int32_t frame) {
    // variantHolds picks the one that fits the user's answer where several rows cover the same
    // frame, as on the judgement page.
    return planPage(page.state, frame, findScriptRow(page.script.rows, frame, variantHolds));
}

constexpr std::array<int32_t, 3> kAnswerButtons{3, 4, 5};

}  // namespace

void adjustChrome(const PageRow& page, int32_t frame, PageChrome& chrome) {
    const PagePlan p = planOfFrame(page, frame);
    if (chrome.heading) chrome.heading->text = ShortText(p.heading);
    chrome.messagePicture = p.picture;
    chrome.messageTitle = ShortText(p.title);
    // The page's own buttons stay unless the row asks for the three answers.
    if (p.choiceButtons) chrome.buttons = kAnswerButtons;
}

void drawScene(const PageRow& page, int32_t frame) {
    const PagePlan p = planOfFrame(page, frame);
    if (p.perfectFifth) {
        drawGrandStaffSegment(1, 300, 0);
        drawClefSprites();
        drawKeySignature();
        // Set anew on each frame because the voices are shared. The notes themselves stay as
        // setUpFifthFigure left them.
        exerciseVoices[1].x = 172;
        exerciseVoices[2].x = 212;
        drawVoiceNotes(false, 0, 0, 0, 0);
        if (p.fifthLabel) {
            glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
            drawLargeTextAt("Perfect Fifth", 137.0f, 570.0f);
            drawLargeTextAt("P5", 198.0f, 315.0f);
        }
    }
    // Figure kind 0 is a real figure, the first unison alone, so only a negative kind means none;
    // for the chart it is stage 0 that means none.
    if (p.figureKind >= 0) drawThreeIntervalsFigure(p.figureKind, p.staffRight);
    if (p.chartStage > 0) drawNamesChart(p.chartStage, p.chartShift);
    // Index 0 is the unison, 1 the octave and 2 the fifth, in the order of the chart's three
    // columns from left to right.
    for (std::size_t i = 0; i < 3; ++i) {
        if (p.highlights[i]) drawIntervalChartHighlight(kHighlightX[i], 0);
        if (p.cards[i] != 0) drawSmallLessonPicture(kCardX[i], 482, p.cards[i]);
    }
    drawWalkFigure(frame);
}

void drawTeacher(const PageRow& page, int32_t frame) {
    const PagePlan p = planOfFrame(page, frame);
    // A negative x means that the plan has no teacher. The frame limits hold on top of this,
    // whatever the row says.
    if (p.teacherX >= 0 && frame >= kFirstTeacherFrame && frame <= kLastTeacherFrame)
        drawTeacherTimeline(p.teacherX, p.teacherY, frame);
}

}  // namespace vm::intervals_instructions
