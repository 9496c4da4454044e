/*
 * Runs the lesson's interval-and-song quizzes: an animated introduction that packs and shuffles
 * the answer buttons, then one quiz that names an interval and two that play a song. Each quiz
 * passes through preparing, question and feedback topics. Event rows keyed by frame do the work of
 * preparing and feedback, while question pages run through hooks on each frame. A wrong answer
 * leads back to the same question and a right one leads on. The handlers and the drawing code meet
 * only in shared globals, so a melody has to be loaded before it is started, and started before
 * its notes are revealed.
 */
#include "lessons/inside_our_methods/quiz_topics.h"

#include <AL/al.h>
#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/program_state.h"
#include "core/utilities.h"
#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/lesson_drawing.h"
#include "lessons/narration_clips.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/shell/tracks.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_copies.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::inside_our_methods {

// Quiz state that outlives a single topic: the saved rows, the packing factor, the swap in
// progress and the ticks of song shown. Leaving a topic early keeps these values, and askQuestion
// uses them to finish what was cut short.
SongQuiz songQuiz;
// Loading and starting a melody go through this pair of functions, so both can be exchanged
// together. Stopping a song does not: it goes through lesson.output.
QuizSound quizSound = realQuizSound();

namespace {

// Rounds in the current floating-point mode, by default to the nearest whole number with ties to
// the even one, so 2.5 gives 2 and 3.5 gives 4.
int32_t nearest(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Songs are numbered from 3 upwards by half steps, so the fifth's 7 half steps make song 10. The
// same offset of 3 appears wherever a song becomes an interval or a button.
constexpr int32_t kPerfectFifthSong = 3 + 7;
constexpr int32_t kFirstIntervalName = 7;  // narration 7..14 names P1..P8
constexpr int32_t kSongStopSource = kStopBase + 3;
constexpr int32_t kSongDetach = kStopBase + 4;

// How many row pitches each answer moves when the list closes up. Answers 2 and 3 share a value,
// as do 6 and 7, so those neighbours keep their distance while the other gaps shrink by one pitch.
constexpr std::array<int32_t, 8> kPackSteps{0, 1, 2, 2, 3, 4, 5, 5};
constexpr int32_t kPackStart = 25580;
constexpr int32_t kPackFrames = 24;
constexpr int32_t kRowPitch = 28;
constexpr int32_t kShuffleStart = 25676;
constexpr int32_t kSwapLength = 46;
constexpr int32_t kAnimatedSwaps = 8;

// Topic 11's two moves of the teacher: across to the buttons in 25 frames,
// then down with the buttons as they pack.
constexpr TrackRow kIntroTeacherX[] = {movingUntil(24842, 24867, 24866, 240, 920),
                                       held(kPackStart, kPackStart + kPackFrames, 920)};
// Has to cover the same frames as the x track, because introTeacherStep asks only the x track
// whether the teacher is moving and then reads both.
constexpr TrackRow kIntroTeacherY[] = {movingUntil(24842, 24867, 24866, 272, 172),
                                       moving(kPackStart, kPackStart + kPackFrames, 172, 272)};

// Takes an answer's index, 0 to 7, not a song or a number of half steps. The index is not checked
// here, so callers must keep it in range.
Widget& answerButton(int32_t answer) {
    return songAnswerButtons[static_cast<std::size_t>(kAnswerIntervals[static_cast<std::size_t>(answer)])];
}
// A song outside the list is clamped to the first or last button instead of failing. Code that
// recolours a button therefore checks isAnswerSong first, or a missing answer would colour a
// button nobody chose.
Widget& buttonOfSong(int32_t song) {
    return songAnswerButtons[static_cast<std::size_t>(std::clamp(song - 3, 0, kSongButtons - 1))];
}
bool isAnswerSong(int32_t song) { return answerIndexOfSong(song) >= 0; }

// ---- The song's sound ----

void realLoad(int32_t song) { loadIntervalMelody(song); }
void realPlay() {
    (void)alGetError();
    // The error state is read before and after the call because reading it also clears it: nothing
    // old is carried in, and a failed start leaves nothing behind for later checks.
    alSourcePlay(soundSources[kAccompanimentSource]);
    (void)alGetError();  // a song that does not start leaves the page as it is
}

void stopSong() { lesson.output.stopSource(kAccompanimentSource); }

// ---- The interval played ----

// The voices' instrument follows the assistance voice; the female voice keeps
// the one the interval's set-up chose.
void instrumentFromAssistanceVoice() {
    constexpr std::array<int32_t, 4> kInstrumentOfVoice{0, 1, 7, 2};  // mute, flute, male, sinus
    const int32_t v = songOptions.assistanceVoice;
    // A setting outside the table leaves the instruments as the interval's set-up chose them.
    if (v < 0 || v >= static_cast<int32_t>(kInstrumentOfVoice.size())) return;
    for (std::size_t voice : {std::size_t{1}, std::size_t{2}})
        exerciseVoices[voice].instrument = kInstrumentOfVoice[static_cast<std::size_t>(v)];
}

// Prepares the voices without sounding them, so topic 11 can show the notes at frame 24573 and
// play them 80 frames later. The instrument is set after setUpIntervalVoices because it replaces
// the one chosen there.
void setUpIntervalDemo(int32_t halfSteps) {
    setUpFourVoiceChord(27);
    songQuiz.demoVoiceCount = 2;
    setUpIntervalVoices(27, halfSteps, false);
    instrumentFromAssistanceVoice();
    songKey = 0;
    setKeyAccidentals(0);
    intervalDemo.ascendingInterval = true;
    intervalDemo.descendingInterval = false;
    intervalDemo.intervalDemoHighlightFirst = true;
}

// Plays whatever setUpIntervalDemo last prepared, and takes the voice count from it, so the set-up
// has to come first.
void playSetUpDemo() {
    playIntervalVoices(true, songQuiz.demoVoiceCount);
    intervalDemo.intervalDemoSounding = true;
}

void playIntervalDemo(int32_t halfSteps) {
    setUpIntervalDemo(halfSteps);
    playSetUpDemo();
}

// ---- The song on the staff ----

void resetReveal() {
    // These three values, held in three different globals, make up one position in the song. They
    // are reset, advanced and read together; changing one alone would let the staff and the
    // current note disagree.
    songQuiz.shownSongTicks = 0;
    intervalDemo.shownSongLength = 0;
    songClock.currentNoteIndex = -1;
}

// Starts the melody already loaded. Clearing the demo flags makes the song take over from the
// interval's notes, and the reset makes the reveal begin at the first note, in step with the
// sound.
void startIntervalSong() {
    lesson.output.stopSource(kNarrationSource);
    quizSound.playSong();
    intervalDemo.intervalDemoSounding = false;
    intervalDemo.intervalDemoHighlightFirst = false;
    resetReveal();
}

// Advances the reveal by one frame from the position stored last time, so it has to run once on
// each frame of a replay. The rows that call it therefore span the whole replay and begin on the
// frame that starts the song.
void writeOutSongFrame() {
    const SongReveal next = revealSongFrame(shownSongReveal(), kQuizSongStaff);
    songQuiz.shownSongTicks = next.ticks;
    intervalDemo.shownSongLength = next.shown;
    songClock.currentNoteIndex = next.currentNoteIndex;
}

// ---- Events ----

void stopNarrationAndSong(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    stopSong();
}
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }
void silenceVoices(int32_t) { stopAllVoices(); }
void stopSongAndVoices(int32_t) {
    stopSong();
    stopAllVoices();
}

// Remembers the rows from which packAt measures. Saving them after packing would make the next
// packing add its shift a second time.
void saveRows() {
    for (int32_t a = 0; a < 8; ++a) songQuiz.savedSongRows[static_cast<std::size_t>(a)] = answerButton(a).yBottom;
}
// Fresh buttons stand unpacked, so the factor returns to 0 and their rows are saved at once. That
// lets askQuestion pack them correctly even if the packing frames were never shown.
void createButtonsAndRows() {
    createSongAnswerButtons();
    songQuiz.songListPackFactor = 0;
    songQuiz.swapStepDone = kSwapSteps;  // new buttons: no swap of the old ones is left to finish
    saveRows();
}
void createButtons(int32_t) { createButtonsAndRows(); }
// A user who paged past the frame that makes them gets them on the first
// frame of a later topic, rows and all.
void makeButtonsIfMissing() {
    if (!quiz.songButtonsCreated) createButtonsAndRows();
}
void perfectFifthVoices(int32_t) { setUpIntervalDemo(7); }
void playPerfectFifth(int32_t) { playSetUpDemo(); }
void loadPerfectFifthSong(int32_t) { quizSound.loadMelody(kPerfectFifthSong); }
void startSong(int32_t) { startIntervalSong(); }
void revealSong(int32_t) { writeOutSongFrame(); }

// Places each button from its saved row, not its present one, so repeated calls do not add up. It
// also puts the buttons back in answer order, which would undo a shuffle.
void packAt(double factor) {
    songQuiz.songListPackFactor = factor;
    for (int32_t a = 0; a < 8; ++a) {
        Widget& b = answerButton(a);
        b.yBottom = packedRow(songQuiz.savedSongRows[static_cast<std::size_t>(a)], a, factor);
        b.yTop = b.yBottom + 20;
    }
}
void saveRowsToPack(int32_t) { saveRows(); }
void pack(int32_t frame) { packAt(packFactorAt(frame)); }

// Sets the swap count to 0 so that the first tick of the shuffle, equal to kShuffleStart, draws
// the first pair. Marking the step as done means no earlier swap counts as unfinished.
void startShuffle(int32_t) {
    songQuiz.shuffleSwapCount = 0;
    songQuiz.shuffleCountdown = 33;
    songQuiz.swapStepDone = kSwapSteps;
}
// Later frames carry two or three ticks, and each tick is worked through in turn. That matters
// because a swap begins only on the exact tick where it is due, and its copies are taken only at
// step 0.
void shuffleFrame(int32_t frame) {
    ShuffleClock c = shuffleClockAt(frame);
    for (int32_t i = 0; i < c.r; ++i, ++c.t) {
        // Swap number n, counted from 0, begins at tick 25676 + 46n: the first at 25676, the
        // second at 25722, the eighth at 25998. Tick 26044 raises the count to 9, which the next
        // test treats as the end of the movement.
        if (c.t == kShuffleStart + kSwapLength * songQuiz.shuffleSwapCount) {
            songQuiz.shuffleSwapPair = randomBelow(56);
            ++songQuiz.shuffleSwapCount;
        }
        if (songQuiz.shuffleSwapCount > kAnimatedSwaps || songQuiz.shuffleSwapCount < 1) continue;
        const SwapPair pair = swapPairOf(songQuiz.shuffleSwapPair);
        Widget& first = answerButton(pair.first);
        Widget& second = answerButton(pair.second);
        const int32_t s = c.t - (kShuffleStart + kSwapLength * (songQuiz.shuffleSwapCount - 1));
        // Both boxes are copied before they move, so each later step is computed from the same
        // starting places and not from the result of the step before.
        if (s == 0) {
            songQuiz.swapFromCopy = first;
            songQuiz.swapToCopy = second;
        }
        computeMovingBox(first, second, songQuiz.swapFromCopy, songQuiz.swapToCopy, s);
        songQuiz.swapStepDone = s;
    }
    // By now c.t is one past the last tick handled. The countdown first reaches 0 on frame 25846,
    // where c.t is 26051, after the eighth swap's last tick at 26043.
    songQuiz.shuffleCountdown = countdownAt(c.t);
}
bool countdownOver(int32_t, int32_t) { return songQuiz.shuffleCountdown <= 0; }

// Topic 12: the answers in order at x 620..920, and the question asked. A
// user who paged on in the middle of the shuffle left one swap half made.
void askQuestion(int32_t) {
    // The draw happens once per visit. enterQuestionTopic clears the flag, so a repeated event
    // cannot change the question while its page is open.
    if (songQuiz.questionAsked) return;
    songQuiz.questionAsked = true;
    // The swap is finished before any packing, since the swap's steps place boxes from their old
    // copies and would overwrite packed rows. Packing runs only if the factor never reached 1,
    // because after a full packing it would throw away the shuffled order.
    finishInterruptedSwap();
    if (songQuiz.songListPackFactor != 1) packAt(1);
    for (int32_t a = 0; a < 8; ++a) {
        answerButton(a).xLeft = 620;
        answerButton(a).xRight = 920;
    }
    // One draw picks both the song and the narration clip, so the interval spoken is the one asked
    // for: a draw of 4 takes the fifth answer's song and clip 11.
    const int32_t r = randomBelow(8);
    quiz.correctSong = songOfDraw(r);
    lesson.output.playNarration(lesson, kFirstIntervalName + r);
}

// Marks the choice yellow whether it is right or wrong. Forty frames later markRight turns it
// green if it is right, and a wrong one stays yellow until setUpQuestion resets the buttons.
void markChosen(int32_t) {
    if (isAnswerSong(quiz.songAnswer)) buttonOfSong(quiz.songAnswer).kind = WidgetKind::yellowButton;
}
void markRight(int32_t) {
    if (quiz.songAnswer == quiz.correctSong && isAnswerSong(quiz.songAnswer))
        buttonOfSong(quiz.songAnswer).kind = WidgetKind::greenButton;
}
// The answer's index is added to the first clip number, the same numbering askQuestion uses. A
// song that is not among the answers has index -1 and plays nothing.
void nameChosenSong(int32_t) {
    const int32_t a = answerIndexOfSong(quiz.songAnswer);
    if (a >= 0) lesson.output.playNarration(lesson, kFirstIntervalName + a);
}
void loadChosenSong(int32_t) { quizSound.loadMelody(quiz.songAnswer); }
void loadCorrectSong(int32_t) { quizSound.loadMelody(quiz.correctSong); }
void startReorder(int32_t) { startAnswerShuffle(); }
// Turns the frame into progress from 0 at 27402 to 1 at 27441, the two ends of the row that calls
// it. Moving that row means changing both numbers here.
void reorder(int32_t frame) { stepAnswerShuffle((frame - 27402) / 39.0); }

// Topics 15 and 18: a song drawn and loaded (15 names the buttons by title).
void drawSong() {
    lesson.output.stopSource(kNarrationSource);
    quiz.correctSong = songOfDraw(randomBelow(8));
    quizSound.loadMelody(quiz.correctSong);
}
void drawTitledSong(int32_t) {
    labelAnswerButtons(false);
    drawSong();
}
void drawIntervalSong(int32_t) { drawSong(); }

void stopForFeedback(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    stopSong();
    stopAllVoices();
}
void stopForTitledFeedback(int32_t frame) {
    stopForFeedback(frame);
    labelAnswerButtons(false);
}
void nameButtonsByInterval(int32_t) { labelAnswerButtons(true); }

constexpr Variant kRightAnswer = 1;
// The value picks the target in the branch rows: 0 goes to the short stretch that returns to the
// question, 1 to the stretch that replays the song and leads on.
int32_t answeredRight() { return quiz.songAnswer == quiz.correctSong ? 1 : 0; }

constexpr EventRow kMelodyIntroEvents[] = {
    on(24533, stopNarrationAndSong),
    on(24534, createButtons),
    on(24535, restartGrid),
    on(24573, perfectFifthVoices),
    on(24653, playPerfectFifth),
    on(24733, silenceVoices),
    on(24970, loadPerfectFifthSong),
    on(24989, restartGrid),
    on(24990, startSong),
    during(24990, 25149, revealSong),
    on(25150, stopSongAndVoices),
    on(kPackStart, saveRowsToPack),
    during(kPackStart, kPackStart + kPackFrames, pack),
    on(kShuffleStart, startShuffle),
    during(kShuffleStart, 26053, shuffleFrame),
    jumpWhen(kShuffleStart, 26053, countdownOver, 26054),
    toTopic(26141, 12),
};
constexpr EventRow kPrepareMatchEvents[] = {on(26181, askQuestion), toTopic(26221, 13)};
// A right answer jumps from 26398 to 26793 and hears the right song for 160 frames. Any other
// answer runs on through its own name and 80 frames of its own song, then returns to topic 13.
// Topic 12 is not passed again, so the question stays the same.
constexpr EventRow kMatchFeedbackEvents[] = {
    on(26301, stopSongAndVoices),
    on(26303, restartGrid),
    jump(26303, 26341),
    on(26341, markChosen),
    on(26381, markRight),
    jump(26398, 26793, kRightAnswer),
    on(26421, nameChosenSong),
    on(26554, loadChosenSong),
    on(26573, restartGrid),
    on(26574, startSong),
    during(26574, 26653, revealSong),
    on(26654, silenceVoices),
    toTopic(26753, 13),
    on(26793, loadCorrectSong),
    on(26812, restartGrid),
    on(26813, startSong),
    during(26813, 26972, revealSong),
    on(26973, stopSongAndVoices),
    on(27402, startReorder),
    during(27402, 27441, reorder),
    toTopic(27482, 15),
};
// The song is drawn and loaded here, not in the question topic, which only starts it. Feedback for
// a wrong answer loads nothing and returns to topic 16, so the same melody is heard again.
constexpr EventRow kPrepareClickEvents[] = {on(27522, drawTitledSong), on(27541, restartGrid), toTopic(27542, 16)};
constexpr EventRow kClickFeedbackEvents[] = {
    on(27622, stopForTitledFeedback),
    on(27624, restartGrid),
    jump(27624, 27662),
    on(27662, markChosen),
    on(27702, markRight),
    branch(27767, answeredRight, {27768, 27848, 0}),
    toTopic(27808, 16),
    on(27848, loadCorrectSong),
    on(27867, restartGrid),
    on(27868, startSong),
    during(27868, 28027, revealSong),
    on(28028, stopSongAndVoices),
    on(28130, nameButtonsByInterval),
    toTopic(28249, 18),
};
constexpr EventRow kPrepareIntervalClickEvents[] = {on(28289, drawIntervalSong), on(28308, restartGrid),
                                                    toTopic(28309, 19)};
// Follows the same course as the feedback of topic 17, with every frame up to the end of the
// replay 767 later. The replay's frames are repeated in drawClickPage and have to change with
// these.
constexpr EventRow kIntervalClickFeedbackEvents[] = {
    on(28389, stopForFeedback),
    on(28391, restartGrid),
    jump(28391, 28429),
    on(28429, markChosen),
    on(28469, markRight),
    branch(28534, answeredRight, {28535, 28615, 0}),
    toTopic(28575, 19),
    on(28615, loadCorrectSong),
    on(28634, restartGrid),
    on(28635, startSong),
    during(28635, 28794, revealSong),
    on(28795, stopSongAndVoices),
    toTopic(29117, 21),
};

// ---- The questions ----

// The question's set-up on its first frame after the topic jump: the first
// quiz plays its interval, the later ones their song.
void setUpQuestion() {
    makeButtonsIfMissing();
    // This runs on every frame of the question, so the flag keeps the sound from starting again
    // and the user's answer from being wiped after the first one.
    if (quiz.topicInitialised) return;
    if (lesson.shell.lessonprogress == intervalToMelodyMatchExercise) {
        playIntervalDemo(quiz.correctSong - 3);
    } else {
        lesson.output.stopSource(kNarrationSource);
        quizSound.playSong();
        intervalDemo.intervalDemoSounding = false;
        intervalDemo.intervalDemoHighlightFirst = false;
        resetReveal();
        // The limit is taken from the beat length in force when the song starts, so a slower song
        // allows more time. The first quiz sets none because it has no time limit.
        quiz.songQuizTimeLimitMs = songQuizTimeLimit(songTiming.beatDurationMs);
    }
    quiz.songAnswer = kNoSongAnswer;
    for (int32_t interval : kAnswerIntervals)
        songAnswerButtons[static_cast<std::size_t>(interval)].kind = WidgetKind::button;
    quiz.topicInitialised = true;
}

// The question's page draws as a narrated page does, its script's row and
// the quiz; the song engine's upkeep of the frame follows the drawing.
void drawQuestion() {
    const PageRow* page = findPage(lesson, lesson.shell.lessonprogress);
    if (!page) return;
    const int32_t frame = lesson.shell.frameCounter;
    drawPageScene(*page, frame);
    drawPageTeacher(*page, frame);
    drawPageWords(*page, frame);
}

void afterQuestionDrawn() {
    // The lesson's per-frame tail is optional, so it is tested before the call.
    if (lesson.definition.frameTail) lesson.definition.frameTail(lesson.shell.lessonprogress);
}

// The answer moves on to the feedback; the first question waits for it
// however long it takes, the later ones for their time limit. While the
// user thinks, the counter runs from 1 to 1121 over and over.
int32_t answerOrWait() {
    const int32_t state = lesson.shell.lessonprogress;
    const int32_t frame = lesson.shell.frameCounter;
    const bool timed = state != intervalToMelodyMatchExercise;
    const double elapsedMs = frame * kScriptFrameMs;
    // Time is counted in script frames and not read from a clock. A timed question that runs out
    // moves on with songAnswer still at kNoSongAnswer, and the feedback then follows the course of
    // an answer that was not right.
    if (quiz.songAnswer == kNoSongAnswer && (!timed || elapsedMs <= quiz.songQuizTimeLimitMs)) {
        if (frame > kQuestionRepeatAfter) lesson.output.setFrameCounter(lesson, 1);
        return 0;
    }
    return state + 1;
}

// ---- Drawing ----

constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kBoxBlue{0.0f, 0.0f, 0.8f, 0.4f};
constexpr Rgba kMagenta{1.0f, 0.0f, 1.0f, 0.4f};

void text(const Rgba& c, std::string_view s, float x, float y) {
    gl::setColour(c);
    drawTextAt(session.lessonTextFont, s, x, y);
}

// Gives an empty name for a song outside the list, such as a missing answer, so callers can draw
// it without a check. Song 10 reads entry 7.
std::string_view answerName(int32_t song) {
    const int32_t n = song - 3;
    if (n < 0 || n >= kSongButtons) return {};
    return kSongIntervalNames[static_cast<std::size_t>(n)];
}

// The first quiz's box: the question and the interval it asks for.
void questionBox() {
    gl::outline(kBoxBlue, 590, 930, 330, 610, -6.0f);
    text(kBoxBlue, "Click the Song that starts with a", 600, 590);
    text(kBoxBlue, answerName(quiz.correctSong), 600, 570);
    gl::setColour(kBlack);
}

// The later quizzes' box, narrower while the song's staff shows.
void quizBox(int32_t state, bool staffShown) {
    gl::outline(kBoxBlue, staffShown ? 590.0f : 450.0f, 930, 330, 610, -6.0f);
    // Relies on the order of the topic states: the song quiz's three states come before the
    // interval quiz's three.
    if (state <= clickTheSongExerciseFeedback) {
        text(kBoxBlue, "Click the Song you hear", 600, 590);
    } else {
        text(kBoxBlue, "Click the first Interval ", 600, 590);
        text(kBoxBlue, "of the Song you hear", 600, 570);
    }
    gl::setColour(kBlack);
}

void timeBar(int32_t frame) {
    const double elapsed = frame * kScriptFrameMs;
    const Rgba back{0.5f, 0.0f, 0.3f, 0.9f};
    text(back, "Elapsed Time:", 90, 263);
    gl::quad(back, 215, 470, 259, 279, -9.0f);
    // A limit not yet set would divide by zero, so 1 stands in for it. With a limit of 3400 ms,
    // 1700 ms elapsed ends the bar at 215 + 127.5 = 342.5, and from the limit on it stays at 470.
    const double limit = quiz.songQuizTimeLimitMs > 0 ? quiz.songQuizTimeLimitMs : 1;
    const float end = elapsed < limit ? static_cast<float>(215 + 255 * elapsed / limit) : 470.0f;
    gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 215, end, 259, 279, -8.0f);
    gl::setColour(kBlack);
}

// The drawing call takes the opposite flag, whether to leave out the buttons that are not answers,
// hence the negation.
void buttons(bool all, bool withLabels) {
    gl::setColour(kBlack);
    drawIntervalAnswerButtons(!all, withLabels);
}

// The interval played on the staff, its sounding note lit.
void drawDemoNotes() {
    if (intervalDemo.intervalDemoHighlightFirst) {
        if (intervalDemo.ascendingInterval || intervalDemo.descendingInterval)
            highlightSequencedVoice(voiceSequencer.sequencerState);
        else
            highlightAllVoices();
    } else {
        clearVoiceHighlights();
    }
    gl::setColour(kBlack);
    drawGrandStaffSegment(1, 300, 0);
    drawClefSprites();
    drawKeySignature();
    constexpr std::array<int32_t, 4> kXs{172, 212, 332, 332};
    // The voices are shared, so they take these positions only for this draw and go back to 332
    // straight after. Without the second loop the spread would stay in exerciseVoices.
    for (std::size_t v = 0; v < kXs.size(); ++v) exerciseVoices[v + 1].x = kXs[v];
    drawVoiceNotes(false, 0, 0, 0, 0);
    for (std::size_t v = 0; v < kXs.size(); ++v) exerciseVoices[v + 1].x = 332;
    glDisable(GL_TEXTURE_2D);
}

// The song's opening on the staff: the notes shown so far, the now line
// while the song is inside the view, and the bracket with the interval's name.
void drawQuizStaff(bool playing) {
    drawSongStaff(planSongStaff(shownSongReveal(), playing, kQuizSongStaff), intervalDemo.demoQuestionNote);
}

void songOnStaff(bool playing, int32_t highlightedSong, bool allButtons) {
    drawQuizStaff(playing);
    buttons(allButtons, false);
    drawButtonHighlight(buttonOfSong(highlightedSong), false);
}

void heading() {
    gl::setColour(kMagenta);
    drawLargeTextAt("List of songs starting with ascending simple intervals", 600, 615);
    gl::setColour(kBlack);
}

// What topic 11 shows, stretch by stretch (the track's value).
enum IntroScene : int32_t { introLoading, demoNotes, songList, perfectFifthSong, listedSongs, shuffledList, question };
// The stretches meet without gaps and the outer two are open-ended, so every frame has a scene.
// The jump that ends the shuffle lands on 26054, still inside shuffledList.
constexpr TrackRow kIntroScenes[] = {
    held(INT32_MIN, 24572, introLoading), held(24573, 24866, demoNotes),    held(24867, 24969, songList),
    held(24970, 25149, perfectFifthSong), held(25150, 25539, listedSongs),  held(25540, 26114, shuffledList),
    held(26115, INT32_MAX, question),
};
// The Perfect Fifth's song plays on the staff; the countdown's balloon while
// the list shuffles; the question's balloon once the list stands.
constexpr TrackRow kIntroSongPlays[] = {held(24990, 25149, 1)};
constexpr TrackRow kCountdownShown[] = {held(kShuffleStart, 26053, 1)};
constexpr TrackRow kIntroQuestionShown[] = {held(26141, INT32_MAX, 1)};
// The preparing page asks its question until the page's own balloon takes over.
constexpr TrackRow kPrepareQuestionShown[] = {held(INT32_MIN, 26220, 1)};

// The match feedback's two replays on the staff (1 the answer's song, 2 the
// right one), each playing 20 frames after it shows, and the answer's name.
enum Replay : int32_t { noReplay, answersSong, correctSong };
// Each replay appears on the frame that loads its song and ends one frame before the event that
// silences it, so these numbers have to follow kMatchFeedbackEvents.
constexpr TrackRow kMatchReplays[] = {held(26554, 26653, answersSong), held(26793, 26972, correctSong)};
constexpr TrackRow kMatchReplayPlays[] = {held(26574, 26653, 1), held(26813, 26972, 1)};
constexpr TrackRow kAnswerNameShown[] = {held(26421, 26479, 1)};

void drawMelodyIntro(int32_t frame) {
    switch (trackAt(kIntroScenes, frame)) {
        case introLoading:
            drawImageSet45Picture(8, 100, 110);
            glDisable(GL_TEXTURE_2D);
            gl::quad({0.5f, 0.0f, 0.3f, 0.9f}, 615, 865, 100, 120, -9.0f);
            // The bar fills over 40 frames from 24533: at 24553 it reaches 740, half of its 250
            // units. The scene changes at 24573, just as it would be full.
            gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 615, static_cast<float>(615 + (frame - 24533) / 40.0 * 250), 100,
                     120, -6.0f);
            gl::setColour(kBlack);
            break;
        case demoNotes: drawDemoNotes(); break;
        case songList:
            drawDemoNotes();
            heading();
            buttons(true, true);
            drawButtonHighlight(buttonOfSong(kPerfectFifthSong), true);
            break;
        case perfectFifthSong:
            heading();
            songOnStaff(trackCovers(kIntroSongPlays, frame), kPerfectFifthSong, true);
            break;
        case listedSongs:
            heading();
            buttons(true, true);
            break;
        case shuffledList:
            buttons(false, true);
            if (trackCovers(kCountdownShown, frame)) {
                const std::string count = "          " + std::to_string(songQuiz.shuffleCountdown);
                drawSpeechBalloonTailUp(898, 231, 215, 50, 70, "(* shuffle countdown *)", count);
            }
            break;
        default:
            buttons(false, false);
            if (trackCovers(kIntroQuestionShown, frame))
                drawSpeechBalloonTailUp(868, 251, 270, 30, 100, "Which song starts with a ...");
            break;
    }
}

void drawMatchFeedback(int32_t frame) {
    questionBox();
    if (const int32_t replay = trackAt(kMatchReplays, frame); replay != noReplay) {
        // During a replay the staff takes the place of the plain button list, and the highlight
        // shows which song is heard: the user's own, or the right one.
        songOnStaff(trackCovers(kMatchReplayPlays, frame), replay == answersSong ? quiz.songAnswer : quiz.correctSong,
                    false);
        return;
    }
    buttons(false, false);
    if (trackCovers(kAnswerNameShown, frame))
        drawSpeechBalloonTailUp(938, 251, 160, 30, 30, answerName(quiz.songAnswer));
}

// The replay stretch of a click-the-song feedback page, by its first frame.
bool replayShown(int32_t frame, int32_t replayStart) { return frame >= replayStart && frame <= replayStart + 179; }

void drawClickPage(int32_t state, int32_t frame) {
    const bool feedback = state == clickTheSongExerciseFeedback || state == clickTheSongIntervalExerciseFeedback;
    // The first frame of the replay, the same one on which the event rows load the song. The staff
    // shows from there for 180 frames, and the song counts as playing 20 frames later, when
    // startSong runs.
    const int32_t replayStart = state == clickTheSongExerciseFeedback ? 27848 : 28615;
    const bool staff = feedback && replayShown(frame, replayStart);
    if (staff) songOnStaff(frame >= replayStart + 20, quiz.correctSong, false);
    else buttons(false, true);
    quizBox(state, staff);
    if (state == clickTheSongExercise || state == clickTheSongIntervalExercise) timeBar(frame);
}

}  // namespace

QuizSound realQuizSound() { return {realLoad, realPlay}; }

SongReveal shownSongReveal() {
    return {songQuiz.shownSongTicks, intervalDemo.shownSongLength, songClock.currentNoteIndex};
}

// Voices still sounding are stopped before the new ones are prepared. A melodic interval gives
// voices 2 and 3 equal lengths one after the other; otherwise one request holds the sound for
// questionHoldTicks.
void playIntervalVoices(bool melodic, int32_t voiceCount) {
    stopAllVoices();
    for (int32_t v = 1; v <= 3; ++v) {
        const int32_t number = soundingVoices[static_cast<std::size_t>(v)].voiceNumber;
        prepareVoice(number, voiceCount);
        highlightVoice(number);
    }
    const double beat = songTiming.beatDurationMs;
    if (melodic) {
        const int32_t n = demoTicks(beat);
        requestTimedVoiceSequence(20, 2, n, 3, n, 0, 0, 0, 0, 0, voiceCount);
    } else {
        requestTimedVoiceSequence(29, 2, questionHoldTicks(beat), 0, 0, 0, 0, 0, 0, 0, 1);
    }
    saveVoiceSet();
}

// Expects a song number of at least 3, since the interval becomes an array index. The copies are
// made from the notes just loaded, so they follow the load, and the reveal is reset so that no
// position from the previous song remains.
void loadIntervalMelody(int32_t song) {
    stopAllVoices();
    intervalDemo.demoQuestionNote = song;
    const int32_t n = intervalOfSong(song);
    const MelodyNameRecord& names = insideOurMethodsMelodyNames[static_cast<std::size_t>(n)];
    loadCachedMelody(interval_identification::melodyBaseName(n, true), names.ascendingSongNumber,
                     {kSongStopSource, kSongDetach});
    copyLoadedNotes();
    makeAtLoadCopies();
    rescaleSongTempo();
    resetReveal();
}

// Folds intervals wider than an octave back into one while keeping the octave itself: song 15
// gives 12, song 16 gives 13 % 12 = 1.
int32_t intervalOfSong(int32_t song) {
    const int32_t n = song - 3;
    return n > 12 ? n % 12 : n;
}

// The result of -1 doubles as the test for a song that is not an answer, so callers check the sign
// before using it as an index.
int32_t answerIndexOfSong(int32_t song) {
    for (std::size_t a = 0; a < kAnswerIntervals.size(); ++a)
        if (song == 3 + kAnswerIntervals[a]) return static_cast<int32_t>(a);
    return -1;
}

int32_t songOfDraw(int32_t r) { return 3 + kAnswerIntervals[static_cast<std::size_t>(std::clamp(r, 0, 7))]; }

// Two beats expressed in script frames, the length of each note of the demo.
int32_t demoTicks(double beatDurationMs) { return nearest(beatDurationMs * 0.5 * 4 / kScriptFrameMs); }
// Four beats and one second more: a beat of 600 ms gives 3400 ms.
int32_t songQuizTimeLimit(double beatDurationMs) { return nearest(4 * beatDurationMs + 1000); }
// Finds the first frame whose time lies beyond the limit. A frame exactly on the limit still
// counts as in time, which matches the comparison in answerOrWait.
int32_t timeOutFrame(int32_t limitMs) {
    int32_t frame = 0;
    while (frame * kScriptFrameMs <= limitMs) ++frame;
    return frame;
}

// Runs from 0 at 25580 to exactly 1 at 25604. askQuestion compares the stored factor with 1, so
// the last packing frame has to reach it exactly.
double packFactorAt(int32_t frame) { return (frame - kPackStart) / static_cast<double>(kPackFrames); }
int32_t packedRow(int32_t savedRow, int32_t answer, double factor) {
    // Halfway through the packing the last answer has moved 28 * 0.5 * 5 = 70 units from its saved
    // row, and 140 at the end.
    return savedRow + nearest(kRowPitch * factor * kPackSteps[static_cast<std::size_t>(answer)]);
}

// Maps 0 to 55 onto the 8 * 7 ordered pairs of two different answers. Skipping over the first
// keeps a button from being swapped with itself: 30 gives 4 and 2, while 33 gives 4 and 6.
SwapPair swapPairOf(int32_t p) {
    const int32_t first = p / 7;
    const int32_t other = p % 7;
    return {first, other < first ? other : other + 1};
}

// Gives the first tick of a frame and how many it carries, speeding up from one to two to three.
// The offsets join the stretches without a gap: frame 25767 covers ticks 25812 and 25813, and
// frame 25768 begins at 25814.
ShuffleClock shuffleClockAt(int32_t frame) {
    if (frame < 25722) return {frame, 1};
    if (frame < 25768) return {2 * frame - 25722, 2};
    return {3 * frame - 51490, 3};
}

int32_t countdownAt(int32_t t) { return 33 - nearest((t - kShuffleStart) / 11.5); }

void finishInterruptedSwap() {
    const int32_t swap = songQuiz.shuffleSwapCount;
    // There is nothing to finish before the first swap, after the eighth, or when the last step
    // was made. A count of 9 means the shuffle ran out with no new swap under way.
    if (swap < 1 || swap > kAnimatedSwaps || songQuiz.swapStepDone >= kSwapSteps) return;
    const SwapPair pair = swapPairOf(songQuiz.shuffleSwapPair);
    Widget& first = answerButton(pair.first);
    Widget& second = answerButton(pair.second);
    // Goes on from the step after the last one drawn, using the copies taken when the swap began.
    // A swap left at step 20 resumes at 21, and both boxes end in their final places.
    for (int32_t s = std::max(songQuiz.swapStepDone + 1, 1); s <= kSwapSteps; ++s)
        computeMovingBox(first, second, songQuiz.swapFromCopy, songQuiz.swapToCopy, s);
    songQuiz.swapStepDone = kSwapSteps;
}

TeacherStep introTeacherStep(int32_t frame) {
    if (!trackCovers(kIntroTeacherX, frame)) return {false, 0, 0};
    return {true, static_cast<int16_t>(trackAt(kIntroTeacherX, frame)), static_cast<int16_t>(trackAt(kIntroTeacherY, frame))};
}

void enterQuestionTopic(bool) { songQuiz.questionAsked = false; }

// The returned spans point at tables that last as long as the program, so callers may keep them.
// The question topics have no rows here and get an empty span.
std::span<const EventRow> quizTopicEvents(int32_t state) {
    switch (state) {
        case intervalToMelodyMatchIntro: return kMelodyIntroEvents;
        case prepareIntervalToMelodyMatchExercise: return kPrepareMatchEvents;
        case intervalToMelodyMatchFeedback: return kMatchFeedbackEvents;
        case prepareClickTheSongExercise: return kPrepareClickEvents;
        case clickTheSongExerciseFeedback: return kClickFeedbackEvents;
        case prepareClickTheSongIntervalExercise: return kPrepareIntervalClickEvents;
        case clickTheSongIntervalExerciseFeedback: return kIntervalClickFeedbackEvents;
        default: return {};
    }
}

PageHooks quizQuestionHooks() {
    return {.everyFrame = setUpQuestion, .moveOn = answerOrWait, .drawScene = drawQuestion,
            .afterDrawing = afterQuestionDrawn};
}

void quizFrameWork(int32_t, const ScriptRow*) {
    const int32_t state = lesson.shell.lessonprogress;
    // Covers a run of states by their order, from the introduction to trackingTheProgress, so a
    // state added between them also gets the buttons.
    if (state >= intervalToMelodyMatchIntro && state <= trackingTheProgress) makeButtonsIfMissing();
}

void drawQuizScene(int32_t state, int32_t frame) {
    switch (state) {
        case intervalToMelodyMatchIntro: drawMelodyIntro(frame); break;
        case prepareIntervalToMelodyMatchExercise:
            buttons(false, false);
            questionBox();
            if (trackCovers(kPrepareQuestionShown, frame)) {
                // The name is copied into a string because answerName returns only a view, to
                // which the question mark cannot be added.
                std::string question(answerName(quiz.correctSong));
                question += "?";
                drawSpeechBalloonTailUp(938, 251, 160, 30, 30, question);
            }
            break;
        case intervalToMelodyMatchExercise:
            buttons(false, false);
            questionBox();
            break;
        case intervalToMelodyMatchFeedback: drawMatchFeedback(frame); break;
        case prepareClickTheSongExercise:
        case clickTheSongExercise:
        case clickTheSongExerciseFeedback:
        case prepareClickTheSongIntervalExercise:
        case clickTheSongIntervalExercise:
        case clickTheSongIntervalExerciseFeedback: drawClickPage(state, frame); break;
        default: return;
    }
    // Leaves texturing off and the colour black for whatever is drawn next. States without a quiz
    // scene return before this and change no drawing state.
    glDisable(GL_TEXTURE_2D);
    gl::setColour(kBlack);
}

// Returns false and leaves the place untouched unless the introduction is moving the teacher on
// this frame, so the caller can tell when to use its own place.
bool quizTeacherPlace(int32_t state, int32_t frame, Place& place) {
    if (state != intervalToMelodyMatchIntro) return false;
    const TeacherStep step = introTeacherStep(frame);
    if (!step.moving) return false;
    place = at(step.x, step.y);
    return true;
}

}  // namespace vm::inside_our_methods
