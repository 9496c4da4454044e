// Lesson 102's interval-song quizzes, topics 11 to 20: the Perfect Fifth
// played and its song shown, the song list packed into order and shuffled,
// the question "which song starts with ..." and its feedback, then the two
// quizzes that play a song for the user to name by its title and by its
// opening interval, each with its time bar, verdict and replay on the staff.
// Where the buttons stand, the shuffle's pairs and clock, the countdown, the
// time limit and the song's reveal are plain functions; the events change
// the quiz's state and the drawing shows it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/script_rows.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/song_staff.h"
#include "ui/widgets.h"

namespace vm::inside_our_methods {

// ---- The quiz's state ----

struct SongQuiz {
    double songListPackFactor = 0;          // 0..1: how far the answers are packed into order
    std::array<int32_t, 8> savedSongRows{};  // the answers' rows before packing
    int32_t shuffleSwapCount = 0;
    int32_t shuffleSwapPair = 0;             // 0..55
    Widget swapFromCopy, swapToCopy;
    // The last step the current swap has made; kSwapSteps once it is over
    // (and while no swap runs), so that a page left in the middle of one
    // can finish it.
    int32_t swapStepDone = kSwapSteps;
    int32_t shuffleCountdown = 33;
    int32_t demoVoiceCount = 2;
    int32_t shownSongTicks = 0;              // frames since the song started on the staff
    // Topic 12 asks its question once a visit: entered by a page turn, its
    // first frame is held and runs twice, and a second draw would name a
    // second interval over the first.
    bool questionAsked = false;
};
extern SongQuiz songQuiz;

// The song's wave: loaded with its notes, and started on the song source
// (stopping goes through the lesson's script output). The program uses the
// real ones; tests record them.
struct QuizSound {
    void (*loadMelody)(int32_t song);
    void (*playSong)();
};
extern QuizSound quizSound;
QuizSound realQuizSound();

// The song of a code (3 + half steps) made ready: its wave on the song
// source, its notes in the song tables with the song's timing, none shown.
void loadIntervalMelody(int32_t song);

// ---- The interval played ----

// The interval set up in the exercise voices played on the first sounding
// slots: a melodic run of two notes held two beats each with a short pause
// between, or a chord held four beats, at the loaded song's beat.
void playIntervalVoices(bool melodic, int32_t voiceCount);

// ---- Plain functions ----

// The melody of a song code: its interval, reduced modulo 12 above 12.
int32_t intervalOfSong(int32_t song);
// The answer (0..7, P1 to P8) of a song code; -1 for none.
int32_t answerIndexOfSong(int32_t song);
// The song code of the r-th of the eight questions (r = 0..7).
int32_t songOfDraw(int32_t r);

// The frames two beats last: the demo's notes.
int32_t demoTicks(double beatDurationMs);
// The time a question allows: four beats and a second, to the ms.
int32_t songQuizTimeLimit(double beatDurationMs);
// The first frame of a question whose elapsed time passes the limit.
int32_t timeOutFrame(int32_t limitMs);

// The eight answers packed from their created rows into order: the factor
// of a packing frame (25580..25604) and an answer's row at a factor.
double packFactorAt(int32_t frame);
int32_t packedRow(int32_t savedRow, int32_t answer, double factor);

// The shuffle's pair p (0..55): the first answer p div 7, the second the
// (p mod 7)-th of the seven others, in answer order.
struct SwapPair {
    int32_t first, second;
    bool operator==(const SwapPair&) const = default;
};
SwapPair swapPairOf(int32_t p);
// The shuffle's step clock at a frame: the first step t and r steps a frame
// (the swaps speed up twice).
struct ShuffleClock {
    int32_t t, r;
    bool operator==(const ShuffleClock&) const = default;
};
ShuffleClock shuffleClockAt(int32_t frame);
// The countdown after the frame's steps, t being the clock after them.
int32_t countdownAt(int32_t t);

// The swap the shuffle was making when its page was left, finished: its two
// buttons stand on each other's start rows, back in their column, so that
// the eight answers stand on eight rows. Nothing when no swap was under way.
void finishInterruptedSwap();

// Where the teacher stands in topic 11's two moves (none outside them).
struct TeacherStep {
    bool moving;
    int16_t x, y;
};
TeacherStep introTeacherStep(int32_t frame);

// The song on the staff as this lesson writes it out: each note marked
// played as it shows, and the notes drawn with the count of those shown
// less one.
inline constexpr SongStaffSettings kQuizSongStaff{PlayedMarks::shownNotes, ShownNoteCount::shownLessOne};
// The quiz's song as far as it is written out.
SongReveal shownSongReveal();

// ---- Hooks of the lesson ----

// Topic 12 entered: its question is still to be asked.
void enterQuestionTopic(bool byUser);
// The event rows of topics 11, 12, 14, 15, 17, 18 and 20; none for others.
std::span<const EventRow> quizTopicEvents(int32_t state);
// The question pages 13, 16 and 19.
PageHooks quizQuestionHooks();
// The quiz's share of a narrated frame: the song buttons made on the first
// frame that needs them when their topic was paged past.
void quizFrameWork(int32_t frame, const ScriptRow* row);
// What topics 11 to 20 draw besides their script rows' teacher and balloon.
void drawQuizScene(int32_t state, int32_t frame);
// Where topic 11's teacher stands while he moves.
bool quizTeacherPlace(int32_t state, int32_t frame, Place& place);

}  // namespace vm::inside_our_methods
