// Contents:
//   The pages' rows (what each stretch of frames says and shows)
//   What the pages do at their frames (entries, examples, moves)
//   The page table
//   Titles and messages
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/page_scene.h"
#include "lessons/intervals_intro/pages.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/markers.h"
#include "userdata/user_management.h"

namespace vm::intervals_intro {

namespace {

// ---- The pages' rows ----
// The teacher's place where a row gives none: hidden.
constexpr ScriptRow kWelcomeRows[] = {
    scriptRow(1, 3, kStopOnly, kNoBalloon, scene::loadingBar),
    scriptRow(4, 13, 0, kNoBalloon, shows(fig::entryStaff)),
    scriptRow(14, 21, kStopOnly, kNoBalloon, shows(fig::entryStaff), at(200, 272)),
    scriptRow(22, 71, 3, up(at(188, 252), 320, 30, 60, "Listen carefully to this interval!"), shows(fig::entryStaff), at(170, 272)).figured(4),
    scriptRow(72, 171, kStopOnly, kNoBalloon, shows(fig::entryStaff), at(200, 272)),
    scriptRow(172, 186, kStopOnly, kNoBalloon, shows(fig::entryStaff) | scene::growing, at(200, 272)).moving(walk::rise140),
    scriptRow(187, 240, 4, up(at(358, 252), 300, 30, 60, "Now, listen to another interval."), shows(fig::twoFifths), at(340, 272)).figured(4),
    scriptRow(241, 340, kStopOnly, kNoBalloon, shows(fig::twoFifths), at(370, 272)),
    scriptRow(341, 392, 5, up(at(358, 252), 330, 30, 60, "These intervals were both the same."), shows(fig::twoFifths), at(370, 272)),
    scriptRow(393, 445, 6, up(at(358, 252), 265, 30, 60, "But, they sounded different."), shows(fig::twoFifths), at(370, 272)),
    scriptRow(446, 511, 7, up(at(358, 252), 290, 30, 60, "Then: How can they be the same?"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(512, 635, 8, up(at(358, 212), 250, 70, 60, "Yes, both intervals are", "what musicians would call:", "A Perfect Fifth."), shows(fig::twoFifths), at(370, 272)),
    scriptRow(636, 668, 9, up(at(358, 252), 100, 30, 60, "Confused?"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(669, 738, 10, up(at(358, 232), 285, 50, 60, "Before you run away and", "think this is too complicated,"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(739, 802, 11, up(at(358, 252), 370, 30, 60, "let us take a closer look at intervals."), shows(fig::twoFifths), at(370, 272)),
    scriptRow(803, 874, 12, up(at(358, 232), 300, 50, 60, "What did the two samples played", "had in common?"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(875, 933, 13, up(at(358, 252), 330, 30, 60, "First, they consisted of two notes:"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(934, 946, 274, up(at(208, 224), 100, 30, 20, "One"), shows(fig::twoFifths) | scene::counting, at(145, 242)).figured(4),
    scriptRow(947, 960, 275, up(at(208, 224), 100, 30, 20, "One - two."), shows(fig::twoFifths) | scene::counting, at(185, 242)).figured(4),
    scriptRow(961, 973, 274, up(at(378, 224), 100, 30, 20, "One"), shows(fig::twoFifths) | scene::counting, at(315, 242)).figured(4),
    scriptRow(974, 990, 275, up(at(378, 224), 100, 30, 20, "One - two."), shows(fig::twoFifths) | scene::counting, at(355, 242)).figured(4),
    scriptRow(991, 1029, 14, up(at(358, 252), 255, 30, 60, "Played one after the other."), shows(fig::twoFifths) | scene::counting, at(370, 272)),
    scriptRow(1030, 1129, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::pointing, at(145, 272)).figured(4),
    scriptRow(1130, 1229, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::pointing, at(315, 282)).figured(4),
    scriptRow(1230, 1252, 15, up(at(398, 252), 80, 30, 20, "Second,"), shows(fig::twoFifths), at(370, 272)),
    scriptRow(1253, 1297, 16, up(at(208, 294), 290, 30, 60, "the second note in each sample "), shows(fig::twoFifths), at(190, 312)).figured(4),
    scriptRow(1298, 1375, 17, up(at(253, 254), 320, 50, 60, "was 7 semitones higher", "than the first note of the sample."), shows(fig::twoFifths) | scene::bracket1, at(232, 297)).figured(4),
    scriptRow(1376, 1400, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::bracket1, at(370, 322)).figured(4),
    scriptRow(1401, 1450, 0, kNoBalloon, shows(fig::twoFifths) | scene::bracket1, at(410, 312)).figured(4),
    scriptRow(1451, 1486, 18, up(at(358, 252), 185, 30, 60, "What was different?"), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(1487, 1637, 19, up(at(358, 212), 360, 70, 60, "The notes of the second sample", "were a whole tone - or two half-steps -", "higher than in the first sample."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(1638, 1677, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::sliding, at(370, 272)),
    scriptRow(1678, 1717, 0, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::sliding, at(370, 272)),
    scriptRow(1718, 1757, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::sliding, at(320, 252)).figured(4),
    scriptRow(1758, 1807, 20, up(at(338, 234), 275, 30, 60, "That was the only difference."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::sliding, at(320, 252)).figured(4),
    scriptRow(1808, 1918, 21, up(at(358, 212), 310, 70, 60, "In order to say", "that the intervals are the same", "we have to look for similarities."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::sliding, at(370, 272)),
    scriptRow(1919, 2000, 22, up(at(358, 232), 310, 50, 60, "An interval describes only", "the distance between two pitches."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(2001, 2088, 23, up(at(358, 232), 290, 50, 60, "Therefore the absolute pitches", "are not of importance."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(2089, 2148, 24, up(at(358, 232), 230, 50, 60, "The interval description", "is a relative measure."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(2149, 2220, 25, up(at(253, 274), 380, 30, 60, "Any two tones that are 7 half-steps apart "), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(232, 297)).figured(4).withStep(1),
    scriptRow(2221, 2295, 26, up(at(203, 104), 315, 50, 60, "build an interval, which is called", "a Perfect Fifth."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(182, 147)).figured(4).withStep(1),
    scriptRow(2296, 2315, 0, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(410, 312)).figured(4).withStep(2),
    scriptRow(2316, 2371, 167, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(410, 312)).figured(4).withStep(2),
    scriptRow(2372, 2372, kStopOnly, kNoBalloon, shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(440, 312)).withStep(2),
};

// The two clips play without balloons because the panel itself writes their words. The step
// numbers of fig::summary run on across the four tables that draw it: 1 and 2 here, 3 and 4 in
// kBuildingBlocksRows, 5 and 6 in kHalfStepSummaryRows, 7 and 8 in kChromaticRows, so renumbering
// one table concerns the others. The last row is a single frame, 2678, the one on which
// kSummaryEvents goes on to the next page.
constexpr ScriptRow kSummaryRows[] = {
    scriptRow(2412, 2451, kStopOnly, kNoBalloon, shows(fig::summary) | scene::loadingBar, at(610, 210)),
    scriptRow(2452, 2541, 27, kNoBalloon, shows(fig::summary), at(580, 210)).figured(4).withStep(1),
    scriptRow(2542, 2677, 28, kNoBalloon, shows(fig::summary), at(580, 155)).figured(4).withStep(2),
    scriptRow(2678, 2678, kStopOnly, kNoBalloon, shows(fig::summary), at(610, 155)).withStep(2),
};

// Over the message area, clear of its title, under the melody he talks about.
constexpr int16_t kOverMessageY = 93;

// Each song excerpt lasts 80 frames. Rows 2999 to 3078 and 3129 to 3208 have narration 0, which
// leaves alone the recording that kImportanceEvents starts on their first frame; the kStopOnly row
// behind each, at 3079 and 3209, is the cut. Row and event have to move together. Clip 42 is
// played twice, by 32 frames from 3763 and by 30 frames from 4231, so the later row sets its
// limit. From 4156 to 4260 the balloon keeps its place and size while each row adds a line, so it
// seems to grow.
constexpr ScriptRow kImportanceRows[] = {
    scriptRow(2718, 2757, kStopOnly, kNoBalloon, scene::loadingBar, at(610, 155)),
    scriptRow(2758, 2810, 29, down(at(760, 535), 265, 30, 70, "Why are intervals important?"), 0, at(750, 370)),
    scriptRow(2811, 2893, 30, down(at(840, 575), 275, 70, 60, "Remember the sample in our", "\"absolute pitch instructions\"", "lesson?"), shows(fig::melody), at(820, 410)),
    scriptRow(2894, 2957, 31, down(at(840, 575), 175, 70, 60, "We played the song", "Silent Night", "two times."), shows(fig::melody), at(820, 410)),
    scriptRow(2958, 2998, 32, up(at(175, 165), 200, 30, 80, "Once starting from C."), shows(fig::melody), at(175, 183)).figured(1),
    scriptRow(2999, 3078, 0, kNoBalloon, shows(fig::melody) | scene::cursor, at(820, 163)),
    scriptRow(3079, 3085, kStopOnly, kNoBalloon, shows(fig::melody) | scene::cursor, at(820, 163)),
    scriptRow(3086, 3128, 35, up(at(180, 490), 230, 30, 78, "and then starting from G."), shows(fig::melody), at(180, 505)).figured(1),
    scriptRow(3129, 3208, 0, kNoBalloon, shows(fig::melody) | scene::cursor, at(820, 410)),
    scriptRow(3209, 3215, kStopOnly, kNoBalloon, shows(fig::melody) | scene::cursor, at(820, 410)),
    scriptRow(3216, 3298, 36, down(at(840, 575), 220, 70, 60, "You can easily", "recognize both melodies", "as Silent Night."), shows(fig::melody), at(820, 410)),
    scriptRow(3299, 3370, 37, down(at(840, 575), 240, 50, 60, "Yet, the absolute pitches", "are not the same."), shows(fig::melody), at(820, 410)),
    scriptRow(3371, 3465, 38, down(at(840, 575), 290, 50, 60, "But the relative distances", "from note to note are the same."), shows(fig::melody), at(820, 410)),
    scriptRow(3466, 3532, 39, up(at(175, 145), 205, 50, 80, "In the first example", "the first note is a C."), shows(fig::melody), at(175, 183)).figured(1),
    scriptRow(3533, 3672, 40, down(at(300, 245), 335, 70, 5, "Then the melody goes up 2 half-steps", "or expressed as a musical term:", "A Major Second up."), shows(fig::melody), at(175, kOverMessageY)).figured(4),
    scriptRow(3673, 3762, 41, down(at(318, 245), 265, 50, 5, "And then 2 half-steps down,", "or a Major Second down."), shows(fig::melody), at(193, kOverMessageY)).figured(4),
    scriptRow(3763, 3794, 42, down(at(350, 225), 100, 30, 5, "And so on."), shows(fig::melody), at(225, kOverMessageY)).figured(4),
    scriptRow(3795, 3882, 43, down(at(350, 200), 305, 70, 5, "The red numbers show", "the change from the previous note", "in half-steps."), shows(fig::melody), at(225, kOverMessageY)).figured(4),
    scriptRow(3883, 3992, 44, down(at(780, 575), 335, 70, 120, "In the second example the first note", "is different from the first note", "in the first example."), shows(fig::melody), at(820, 410)),
    scriptRow(3993, 4041, 45, up(at(180, 488), 300, 30, 78, "Here the melody starts with a G."), shows(fig::melody), at(180, 505)).figured(1),
    scriptRow(4042, 4155, 46, up(at(230, 440), 305, 70, 40, "But then all the following notes", "have the same relative distance", "as in the first example:"), shows(fig::melody), at(220, 500)),
    scriptRow(4156, 4188, 47, up(at(215, 303), 230, 70, 40, "a Major Second up,  "), shows(fig::melody), at(175, 360)).figured(4),
    scriptRow(4189, 4230, 48, up(at(215, 303), 230, 70, 40, "a Major Second up,  ", "then a Major Second down"), shows(fig::melody), at(193, 360)).figured(4),
    scriptRow(4231, 4260, 42, up(at(215, 303), 230, 70, 40, "a Major Second up,  ", "then a Major Second down", "and so on."), shows(fig::melody), at(225, 360)).figured(4),
    scriptRow(4261, 4320, 49, down(at(840, 575), 260, 50, 60, "Even so the absolute pitches", "are different,"), shows(fig::melody), at(820, 410)),
    scriptRow(4321, 4497, 50, down(at(670, 575), 440, 70, 230, "the correspondence of the relative pitch changes", "make it possible", "to easily recognize the melody as Silent Night."), shows(fig::melody), at(820, 410)),
    scriptRow(4498, 4581, 51, down(at(810, 575), 300, 50, 90, "This simple example demonstrates", "the importance of intervals."), shows(fig::melody), at(820, 410)),
    scriptRow(4582, 4652, 52, down(at(810, 575), 290, 50, 90, "Intervals build", "a fundamental element of music."), shows(fig::melody), at(820, 410)),
    scriptRow(4653, 4790, 53, up(at(358, 212), 485, 70, 60, "You may have been confused in the introductory sample", "and correctly diagnosed", "that the sounds are different."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)),
    scriptRow(4791, 4929, 54, up(at(358, 212), 370, 70, 60, "But it was the similarities", "you had to listen for,", "not the apparently absolute differences."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2, at(370, 272)).withStep(1),
    scriptRow(4930, 5129, 55, up(at(358, 212), 565, 70, 60, "Music is much less about absolute pitches or absolute tempos", "than about the emphasis", "on relative characteristics and concepts."), shows(fig::twoFifths) | scene::bracket1 | scene::bracket2 | scene::labels, at(370, 272)).withStep(2),
    scriptRow(5130, 5231, 56, down(at(840, 575), 275, 70, 60, "And if you could easily", "recognize the melody of", "Silent Night in both samples,"), shows(fig::melody), at(820, 410)),
    scriptRow(5232, 5309, 57, down(at(840, 575), 290, 50, 60, "then you know,", "you can acquire relative pitch."), shows(fig::melody), at(820, 410)),
    scriptRow(5310, 5379, 58, down(at(805, 575), 320, 50, 95, "Don't be confused", "by the different absolute pitches."), shows(fig::melody), at(820, 410)),
    scriptRow(5380, 5459, 59, up(at(810, 433), 285, 50, 50, "There are the relative changes", "that make up the melody."), shows(fig::melody), at(780, 470)).figured(1),
    scriptRow(5460, 5460, kStopOnly, kNoBalloon, shows(fig::melody), at(670, 201)),
};

// Frames 5503 to 5539 have no row: kBuildingBlocksEvents jumps from 5502 straight to 5540. Without
// that jump the counter would run through 37 frames for which this table says nothing. The panel
// first stands there without a step for 16 frames, then step 3 comes with clip 60 and step 4 with
// clip 61. The step is repeated on the closing row so that the last line does not vanish before
// the page changes.
constexpr ScriptRow kBuildingBlocksRows[] = {
    scriptRow(5500, 5502, kStopOnly, kNoBalloon, scene::loadingBar, at(670, 201)),
    scriptRow(5540, 5555, kStopOnly, kNoBalloon, shows(fig::summary), at(670, 201)),
    scriptRow(5556, 5699, 60, kNoBalloon, shows(fig::summary), at(640, 201)).figured(4).withStep(3),
    scriptRow(5700, 5819, 61, kNoBalloon, shows(fig::summary), at(440, 150)).figured(4).withStep(4),
    scriptRow(5820, 5820, kStopOnly, kNoBalloon, shows(fig::summary), at(440, 150)).figured(4).withStep(4),
};

// Each of the three flavours has a naming row, a stop-only row in which its example sounds, and an
// explaining row. The examples start on the first frame of the stop-only rows, 6092, 6333 and
// 6567, and those numbers stand again in kTermsEvents, so a row cannot be moved alone. Step 1
// begins with the descending part at 6299 and step 2 with the harmonic part at 6541. Frames 5863
// to 5899 have no row because the page jumps over them.
constexpr ScriptRow kTermsRows[] = {
    scriptRow(5860, 5862, kStopOnly, kNoBalloon, scene::loadingBar, at(750, 370)),
    scriptRow(5900, 6000, 62, down(at(760, 535), 340, 50, 60, "Now, let us familiarize", "with some terms related to intervals."), 0, at(750, 370)),
    scriptRow(6001, 6057, 63, up(at(205, 243), 295, 30, 40, "Intervals come in three flavors:"), shows(fig::entryStaff), at(200, 272)),
    scriptRow(6058, 6091, 64, up(at(188, 254), 170, 30, 60, "Melodic Ascending."), shows(fig::threeFlavours), at(170, 272)).figured(4),
    scriptRow(6092, 6186, kStopOnly, kNoBalloon, shows(fig::threeFlavours), at(200, 272)),
    scriptRow(6187, 6248, 65, up(at(188, 232), 240, 50, 60, "The second note is higher", "than the first note."), shows(fig::threeFlavours), at(200, 272)),
    scriptRow(6249, 6298, kStopOnly, kNoBalloon, shows(fig::threeFlavours), at(225, 272)).moving(walk::rise140),
    scriptRow(6299, 6332, 66, up(at(333, 254), 180, 30, 90, "Melodic Descending.  "), shows(fig::threeFlavours), at(340, 272)).figured(4).withStep(1),
    scriptRow(6333, 6427, kStopOnly, kNoBalloon, shows(fig::threeFlavours), at(370, 272)).withStep(1),
    scriptRow(6428, 6490, 67, up(at(358, 232), 230, 50, 60, "The second note is lower", "than the first note."), shows(fig::threeFlavours), at(370, 272)).withStep(1),
    scriptRow(6491, 6540, kStopOnly, kNoBalloon, shows(fig::threeFlavours), at(400, 272)).withStep(1).moving(walk::rise180),
    scriptRow(6541, 6566, 68, up(at(533, 254), 125, 30, 60, "And Harmonic."), shows(fig::threeFlavours), at(520, 272)).figured(4).withStep(2),
    scriptRow(6567, 6657, kStopOnly, kNoBalloon, shows(fig::threeFlavours), at(550, 272)).withStep(2),
    scriptRow(6658, 6728, 69, up(at(533, 252), 340, 30, 60, "Both notes are played simultaneously."), shows(fig::threeFlavours), at(550, 272)).withStep(2),
    scriptRow(6729, 6729, kStopOnly, kNoBalloon, shows(fig::twoFifths), at(550, 272)).withStep(2),
};

// The pair flags change on the frames where kSemitoneEvents sets the matching voices: octavePair
// at 7046, fifthPair at 7466, secondFifthPair at 8934. In the walk from 9052 to 9120 each row
// gives the place where its part begins, so the distances have to add up: 750 less 220 is 530,
// less 200 is 330, less 200 is 130, where the row at 9121 puts him. The steps 1 to 8 build up the
// calculation from 9172 on, and 8 is then repeated to the end so that the finished sum stays.
constexpr ScriptRow kSemitoneRows[] = {
    scriptRow(6829, 6833, kStopOnly, kNoBalloon, scene::loadingBar, at(750, 260)),
    scriptRow(6834, 6941, 70, up(at(680, 215), 435, 50, 120, "Another important term for interval description ", "is the semitone or half-step."), 0, at(750, 260)),
    scriptRow(6942, 7000, 71, up(at(680, 235), 380, 30, 120, "To better illustrate what a half-step is,"), 0, at(750, 260)),
    scriptRow(7001, 7045, 72, up(at(760, 215), 180, 50, 40, "let us look at", "the musical ladder."), 0, at(750, 260)),
    scriptRow(7046, 7085, kStopOnly, kNoBalloon, shows(fig::ladder) | scene::octavePair | scene::bracket, at(750, 260)).withPicture(1).moving(walk::left400),
    scriptRow(7086, 7204, 73, up(at(310, 195), 315, 70, 40, "In our Western music", "the octave is divided into", "twelve equally distant half-steps."), shows(fig::ladder) | scene::octavePair | scene::bracket, at(270, 260)).figured(1).withPicture(1),
    scriptRow(7205, 7318, 74, up(at(360, 215), 485, 50, 40, "This decision makes the half-step", "the smallest pitch difference in our notation system."), shows(fig::ladder) | scene::octavePair | scene::bracket, at(350, 260)).withPicture(1),
    scriptRow(7319, 7398, 75, up(at(360, 215), 345, 50, 40, "To determine the number of half-steps", "between two notes,"), shows(fig::ladder) | scene::octavePair | scene::bracket, at(350, 260)).withPicture(2),
    scriptRow(7399, 7465, 76, up(at(360, 215), 240, 50, 40, "just count the half-steps", "between the notes."), shows(fig::ladder) | scene::octavePair | scene::bracket, at(350, 260)).withPicture(2),
    scriptRow(7466, 7531, 77, down(at(430, 255), 320, 30, 40, "For example from C to G there are:"), shows(fig::ladder) | scene::fifthPair | scene::bracket, at(370, 97)).figured(1).withPicture(2),
    scriptRow(7532, 7640, 78, kNoBalloon, shows(fig::ladder) | scene::fifthPair | scene::bracket | scene::counting | scene::climbing, at(350, 110)).figured(1).withPicture(2),
    scriptRow(7641, 7696, 79, down(at(450, 451), 120, 30, 10, "7 half-steps"), shows(fig::ladder) | scene::fifthPair | scene::bracket | scene::counting, at(350, 296)).figured(1).withPicture(2),
    scriptRow(7697, 7877, 80, up(at(710, 195), 407, 70, 40, "Now, for those interested in physics", "a short explanation of the relationship", "between frequencies and half-steps is given."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(7878, 7937, 81, up(at(760, 215), 210, 50, 40, "Our ear detects sounds", "through the eardrum."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(7938, 8057, 82, up(at(580, 215), 445, 50, 220, "That is, the eardrum swings with the frequencies", "that come through the air to the eardrum."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8058, 8126, 83, up(at(760, 215), 260, 50, 40, "That means we only can hear", "frequencies."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8127, 8227, 84, up(at(760, 215), 330, 50, 40, "Now, how can we set two frequencies", "in relation to each other?"), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8228, 8322, 85, up(at(760, 195), 220, 70, 40, "One way is to divide", "the higher frequency", "by the lower frequency."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8323, 8479, 86, up(at(640, 195), 465, 70, 40, "That is, we can take the pitches of any two notes,", "and divide the higher frequency by ", "the lower frequency."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8480, 8544, 87, up(at(760, 215), 255, 50, 40, "If we then take ", "the logarithm of that ratio"), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8545, 8641, 88, up(at(760, 215), 220, 50, 40, "and divide the result", "by the factor 0.250858"), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8642, 8716, 89, up(at(760, 215), 270, 50, 40, "then we get the number of", "half-steps between the notes."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8717, 8855, 90, up(at(760, 215), 330, 50, 40, "The factor 0.250858 is ", "the logarithm of the 12th root of 2."), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8856, 8933, 91, up(at(760, 215), 200, 50, 40, "Too complicated? ", "Let us do an example:"), shows(fig::ladder) | scene::fifthPair, at(750, 260)).withPicture(2),
    scriptRow(8934, 9007, 92, up(at(760, 215), 300, 50, 40, "We take the notes D and A", "from our second sample interval:"), shows(fig::ladder) | scene::secondFifthPair, at(750, 260)).withPicture(2),
    scriptRow(9008, 9051, 93, up(at(760, 315), 265, 30, 70, "We divide the frequency of A"), shows(fig::ladder) | scene::secondFifthPair, at(750, 337)).figured(4).withPicture(2),
    scriptRow(9052, 9074, kStopOnly, kNoBalloon, shows(fig::ladder) | scene::secondFifthPair | scene::redPath, at(750, 337)).figured(4).withPicture(2).moving(walk::left220),
    scriptRow(9075, 9097, 0, kNoBalloon, shows(fig::ladder) | scene::secondFifthPair | scene::redPath, at(530, 337)).figured(4).withPicture(2).moving(walk::left200Down73),
    scriptRow(9098, 9120, 0, kNoBalloon, shows(fig::ladder) | scene::secondFifthPair | scene::redPath, at(330, 267)).figured(4).withPicture(2).moving(walk::left200),
    scriptRow(9121, 9171, 94, up(at(170, 243), 140, 30, 40, "that is 440 Hz"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio | scene::redPath, at(130, 260)).figured(4).withPicture(2),
    scriptRow(9172, 9196, 95, down(at(820, 445), 140, 30, 40, "and divide it  "), shows(fig::ladder) | scene::secondFifthPair | scene::ratio | scene::redPath, at(750, 285)).figured(4).withStep(1).withPicture(2),
    scriptRow(9197, 9254, 96, down(at(400, 325), 165, 50, 80, "by the frequency", "of the note D"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio | scene::redPath | scene::blackPath, at(370, 160)).figured(1).withStep(2).withPicture(2),
    scriptRow(9255, 9358, 97, beside(at(810, 140), 150, 50, 10, "as a ratio ", "we get 1.4983071"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio | scene::redPath | scene::blackPath, at(890, 80)).figured(4).withStep(3).withPicture(2),
    scriptRow(9359, 9419, 98, up(at(860, 115), 250, 50, 150, "When we take the logarithm", "of that number,"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio, at(930, 155)).figured(1).withStep(4).withPicture(2),
    scriptRow(9420, 9504, 99, up(at(940, 135), 160, 30, 70, "we get 0.1756008"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio, at(930, 155)).figured(1).withStep(5).withPicture(2),
    scriptRow(9505, 9550, 100, down(at(810, 505), 270, 30, 120, "Now we divide this number by"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio, at(850, 340)).withStep(6).withPicture(2),
    scriptRow(9551, 9620, 101, down(at(810, 505), 230, 50, 120, "the logarithm of", "the twelfth root of two,"), shows(fig::ladder) | scene::secondFifthPair | scene::ratio, at(850, 340)).withStep(7).withPicture(2),
    scriptRow(9621, 9660, 102, beside(at(755, 385), 130, 30, 10, "and we get 7!"), shows(fig::ladder) | scene::secondFifthPair | scene::bracket | scene::ratio, at(800, 320)).figured(4).withStep(8).withPicture(2),
    scriptRow(9661, 9800, 103, down(at(810, 505), 310, 70, 120, "Interesting? We can calculate", "the number of half-steps", "just from the note's frequencies."), shows(fig::ladder) | scene::secondFifthPair | scene::ratio, at(850, 340)).withStep(8).withPicture(2),
    scriptRow(9801, 9944, 104, down(at(810, 505), 300, 70, 120, "But, not really useful. You do", "not have to know the frequencies", "of notes to determine intervals."), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(9945, 10096, 105, down(at(710, 505), 380, 70, 220, "This was only to show you", "the relationship between absolute", "pitch-frequencies and relative distances."), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10097, 10207, 106, down(at(790, 505), 315, 70, 140, "The absolute pitches of two notes,", "- and therefore their sounds -", "may be different,"), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10208, 10279, 107, down(at(810, 505), 280, 50, 120, "but if the distance ", "between two notes is the same"), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10280, 10371, 108, down(at(810, 505), 220, 70, 120, "then the relationship", "between the two pitches", "also stays the same."), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10372, 10462, 109, down(at(810, 505), 280, 70, 120, "And these relationships", "are expressed in musical terms", "as intervals."), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10463, 10595, 110, down(at(710, 505), 395, 70, 220, "Or in other words:", "The number of half-steps between two notes", "get assigned interval names."), shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
    scriptRow(10596, 10596, 0, kNoBalloon, shows(fig::staffOnly) | scene::ratio, at(850, 340)).withStep(8),
};

// The last sentence is cut into three clips, 113 to 115, so those three rows share step 6, as
// clips 111 and 112 share step 5. The loading row is written as 40 frames, 10636 to 10675, but
// kHalfStepSummaryEvents jumps from 10638 to 10676, so in a normal run only its first three frames
// are played.
constexpr ScriptRow kHalfStepSummaryRows[] = {
    scriptRow(10636, 10675, 0, kNoBalloon, scene::loadingBar, at(760, 210)),
    scriptRow(10676, 10781, 111, kNoBalloon, shows(fig::summary), at(730, 210)).figured(4).withStep(5),
    scriptRow(10782, 10868, 112, kNoBalloon, shows(fig::summary), at(730, 201)).figured(4).withStep(5),
    scriptRow(10869, 10924, 113, kNoBalloon, shows(fig::summary), at(600, 150)).figured(4).withStep(6),
    scriptRow(10925, 10973, 114, kNoBalloon, shows(fig::summary), at(600, 150)).figured(4).withStep(6),
    scriptRow(10974, 11055, 115, kNoBalloon, shows(fig::summary), at(600, 150)).figured(4).withStep(6),
    scriptRow(11056, 11056, kStopOnly, kNoBalloon, shows(fig::summary), at(600, 150)).withStep(6),
};

// For fig::keyboard the step equals the upper note of the interval that kNumbersEvents sets: 27
// and 7 half-steps give 34, and from 11352 on 27 and 14 give 41. For fig::numbersChart it counts
// how far the chart has been built. The rows from 12525 to 12624 run through steps 15 to 26
// without speech, the shortest in 3 frames, and from 12625 on step 27 is the whole chart. The
// following page opens with the same figure and step, so the chart stands still across the change.
constexpr ScriptRow kNumbersRows[] = {
    scriptRow(11096, 11135, 0, kNoBalloon, scene::loadingBar, at(750, 260)),
    scriptRow(11136, 11201, 116, up(at(760, 215), 310, 50, 40, "Since there are twelve half-steps", "in an octave,"), shows(fig::keyboard), at(750, 260)).withStep(34),
    scriptRow(11202, 11286, 117, up(at(760, 215), 265, 50, 40, "we only have twelve plus one", "\"Simple Intervals\" to learn."), shows(fig::keyboard), at(750, 260)).withStep(34),
    scriptRow(11287, 11351, kStopOnly, kNoBalloon, shows(fig::keyboard), at(650, 160)).figured(4).withStep(34),
    scriptRow(11352, 11455, 118, down(at(440, 650), 665, 30, 40, "Intervals that are larger than an octave are called \"Compound Intervals\"."), shows(fig::keyboard), at(370, 480)).figured(1).withStep(41),
    scriptRow(11456, 11531, 119, up(at(180, 115), 460, 30, 70, "The interval name consists of an \"Interval Number\""), shows(fig::grandStaffNamed), at(175, 140)).figured(4),
    scriptRow(11532, 11584, 120, up(at(155, 115), 240, 30, 80, "and an \"Interval Quality\"."), shows(fig::grandStaffNamed), at(159, 140)).figured(4),
    scriptRow(11585, 11648, 121, up(at(155, 115), 370, 30, 50, "So let us go through the interval names. "), shows(fig::intervalStaff), at(159, 140)),
    scriptRow(11649, 11766, 122, down(at(155, 315), 280, 70, 90, "The interval number is", "the number of scale note names", "the two notes include."), shows(fig::intervalStaff), at(159, 140)),
    scriptRow(11767, 11899, 123, down(at(155, 315), 430, 70, 90, "That is, the same as", "the number of staff and ledger lines and spaces", "they include."), shows(fig::intervalStaff), at(159, 140)),
    scriptRow(11900, 12027, 124, up(at(160, 235), 360, 50, 40, "For example from C4 to C4", "there is only one ledger line included."), shows(fig::numbersChart), at(160, 280)),
    scriptRow(12028, 12101, 125, down(at(200, 410), 275, 50, 20, "Therefore the interval number", "is 1."), shows(fig::numbersChart), at(110, 240)).figured(4).withStep(2),
    scriptRow(12102, 12137, 126, up(at(300, 255), 120, 30, 40, "From C to D  "), shows(fig::numbersChart), at(290, 280)).withStep(3),
    scriptRow(12138, 12212, 127, up(at(270, 235), 250, 50, 70, "there is a line note", "and a space note included."), shows(fig::numbersChart), at(260, 280)).figured(4).withStep(4),
    scriptRow(12213, 12246, 128, up(at(270, 220), 130, 30, 40, "That makes 2. "), shows(fig::numbersChart), at(240, 240)).figured(4).withStep(6),
    scriptRow(12247, 12280, 129, up(at(427, 255), 120, 30, 40, "From C to E"), shows(fig::numbersChart), at(417, 280)).withStep(7),
    scriptRow(12281, 12359, 130, up(at(420, 235), 260, 50, 40, "there are two line notes", "and one space note included."), shows(fig::numbersChart), at(387, 280)).figured(4).withStep(8),
    scriptRow(12360, 12419, 131, up(at(410, 195), 275, 50, 40, "Therefore the interval number", "is 3."), shows(fig::numbersChart), at(370, 240)).figured(4).withStep(11),
    scriptRow(12420, 12461, 132, up(at(540, 255), 245, 30, 40, "When we continue like that"), shows(fig::numbersChart), at(510, 280)).figured(4).withStep(12),
    scriptRow(12462, 12524, 133, up(at(550, 205), 255, 50, 40, "we get the interval numbers", "for the whole octave."), shows(fig::numbersChart), at(517, 280)).figured(4).withStep(13),
    scriptRow(12525, 12535, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(640, 280)).figured(4).withStep(15),
    scriptRow(12536, 12538, 0, kNoBalloon, shows(fig::numbersChart), at(640, 280)).figured(4).withStep(16),
    scriptRow(12539, 12552, 0, kNoBalloon, shows(fig::numbersChart), at(630, 240)).figured(4).withStep(17),
    scriptRow(12553, 12556, 0, kNoBalloon, shows(fig::numbersChart), at(770, 260)).figured(4).withStep(18),
    scriptRow(12557, 12559, 0, kNoBalloon, shows(fig::numbersChart), at(770, 280)).figured(4).withStep(19),
    scriptRow(12560, 12573, 0, kNoBalloon, shows(fig::numbersChart), at(760, 240)).figured(4).withStep(20),
    scriptRow(12574, 12577, 0, kNoBalloon, shows(fig::numbersChart), at(900, 260)).figured(4).withStep(21),
    scriptRow(12578, 12580, 0, kNoBalloon, shows(fig::numbersChart), at(900, 280)).figured(4).withStep(22),
    scriptRow(12581, 12594, 0, kNoBalloon, shows(fig::numbersChart), at(890, 240)).figured(4).withStep(23),
    scriptRow(12595, 12598, 0, kNoBalloon, shows(fig::numbersChart), at(1030, 260)).figured(4).withStep(24),
    scriptRow(12599, 12601, 0, kNoBalloon, shows(fig::numbersChart), at(1030, 280)).figured(4).withStep(25),
    scriptRow(12602, 12624, 0, kNoBalloon, shows(fig::numbersChart), at(1020, 240)).figured(4).withStep(26),
    scriptRow(12625, 12699, 134, up(at(390, 190), 255, 50, 120, "When we now take a look", "at the number of half-steps"), shows(fig::numbersChart), at(430, 230)).figured(4).withStep(27),
    scriptRow(12700, 12810, 135, up(at(390, 195), 400, 50, 60, "we see that the number of half-steps", "does not correspond to the interval number."), shows(fig::numbersChart), at(368, 240)).figured(4).withStep(27),
    scriptRow(12811, 12932, 136, up(at(390, 215), 350, 70, 40, "The number of half-steps will be used", "in the final determination of", "the quality of an interval."), shows(fig::numbersChart), at(388, 280)).withStep(27),
    scriptRow(12933, 12933, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(388, 280)).withStep(27),
};

// The picture numbers count through the slides of "Images41". The row at 13971 names picture 4 but
// has the turning flag, and the next row stands on 9: between them the boxes run through 4 to 9,
// which is why slidesOfRow asks for that whole range. The last row reaches to 14336, yet
// kInversionEvents leaves on 14317, 20 frames into it. The example at 13494 sounds over two rows,
// up to the octave move at 13534.
constexpr ScriptRow kInversionRows[] = {
    scriptRow(12973, 13012, 0, kNoBalloon, shows(fig::numbersChart) | scene::loadingBar, at(750, 260)).withStep(27),
    scriptRow(13013, 13086, 137, up(at(760, 215), 285, 50, 40, "Now to understand the naming", "of the qualities of intervals,"), shows(fig::numbersChart), at(750, 260)).withStep(27),
    scriptRow(13087, 13188, 138, up(at(760, 195), 280, 70, 40, "we have to consider", "that qualities have to express", "some universality."), shows(fig::numbersChart), at(750, 260)).withStep(27),
    scriptRow(13189, 13274, 139, up(at(760, 215), 275, 50, 40, "Therefore, before we continue", "with the quality names"), shows(fig::numbersChart), at(750, 260)).withStep(27),
    scriptRow(13275, 13360, 140, up(at(760, 195), 190, 70, 40, "we will take a look", "at the concept of", "inverting intervals."), shows(fig::numbersChart), at(750, 260)).withStep(27),
    scriptRow(13361, 13446, 141, up(at(760, 195), 240, 70, 40, "An interval gets inverted", "by raising its lower note", "by an octave."), shows(fig::slide), at(750, 260)).withPicture(0),
    scriptRow(13447, 13493, 142, up(at(760, 235), 240, 30, 40, "Let us look at an example:"), shows(fig::slide), at(725, 265)).figured(4).withPicture(1),
    scriptRow(13494, 13533, kStopOnly, kNoBalloon, shows(fig::slide), at(725, 265)).figured(4).withPicture(1),
    scriptRow(13534, 13633, kStopOnly, kNoBalloon, shows(fig::slide) | scene::octaveMove, at(750, 260)).withPicture(1),
    scriptRow(13634, 13675, 143, down(at(508, 585), 280, 30, 60, "This is the inverted interval."), shows(fig::slide), at(450, 415)).figured(1).withPicture(2),
    scriptRow(13676, 13722, kStopOnly, kNoBalloon, shows(fig::slide), at(450, 415)).figured(1).withPicture(2),
    scriptRow(13723, 13800, 144, down(at(558, 475), 250, 50, 20, "When we invert an interval,", "we get another interval."), shows(fig::slide), at(455, 310)).figured(4).withPicture(3),
    scriptRow(13801, 13862, 145, up(at(360, 235), 240, 50, 40, "Except for the interval", "that lies in the middle,"), shows(fig::slide), at(343, 278)).figured(1).withPicture(3),
    scriptRow(13863, 13956, 146, up(at(360, 215), 270, 70, 40, "all intervals larger  ", "than 6 half-steps", "turn into a smaller interval."), shows(fig::inversionBoxes), at(343, 278)).figured(1).withPicture(3),
    scriptRow(13957, 13970, kStopOnly, kNoBalloon, shows(fig::inversionBoxes), at(580, 278)).figured(1).withPicture(3),
    scriptRow(13971, 14020, kStopOnly, kNoBalloon, shows(fig::inversionBoxes) | scene::turning, at(580, 278)).figured(1).withPicture(4),
    scriptRow(14021, 14090, 147, up(at(500, 190), 240, 50, 20, "That means intervals", "larger than 6 half-steps"), shows(fig::inversionBoxes), at(450, 230)).figured(1).withPicture(9),
    scriptRow(14091, 14172, 148, up(at(530, 115), 485, 30, 40, "have a relation to a smaller interval and vice versa."), shows(fig::inversionBoxes), at(485, 140)).figured(1).withPicture(9),
    scriptRow(14173, 14256, 149, up(at(580, 235), 280, 50, 80, "Therefore let us take a look", "at only the smaller intervals."), shows(fig::inversionBoxes), at(580, 278)).figured(1).withPicture(9),
    scriptRow(14257, 14296, kStopOnly, kNoBalloon, shows(fig::inversionBoxes), at(620, 278)).figured(1).withPicture(10),
    scriptRow(14297, 14336, kStopOnly, kNoBalloon, shows(fig::inversionBoxes), at(670, 260)).withPicture(11),
};

// The loading row still slides picture 11 of the page before, so this page draws from "Images41"
// although its own event loads "Images42". From 15620 the numbers chart comes back at step 27,
// where kNumbersRows left it, and goes on to 45. Behind each interval name stands a stop-only row
// of 95 frames in which the example plays, such as 15719 to 15813 for the unison; kPerfectEvents
// starts it on the row's first frame. Shortening such a row cuts the example.
constexpr ScriptRow kPerfectRows[] = {
    scriptRow(14337, 14376, 0, kNoBalloon, shows(fig::slide) | scene::loadingBar | scene::sliding, at(670, 260)).withPicture(11),
    scriptRow(14377, 14502, 150, up(at(620, 195), 220, 70, 40, "Here are all intervals  ", "depicted in half-steps", "up to 6 half-steps."), shows(fig::leftPicture), at(610, 260)),
    scriptRow(14503, 14597, 151, up(at(620, 195), 260, 70, 40, "To find out the relationship", "between an original", "and an inverted interval,"), shows(fig::leftPicture), at(610, 260)),
    scriptRow(14598, 14643, 152, up(at(620, 235), 300, 30, 40, "we have to put them in relation."), shows(fig::leftPicture), at(610, 260)),
    scriptRow(14644, 14683, kStopOnly, kNoBalloon, shows(fig::leftPicture), at(830, 560)),
    scriptRow(14684, 14737, 153, down(at(860, 445), 225, 50, 60, "By turning the notes", "around the middle note,"), shows(fig::leftPicture), at(810, 278)).figured(1),
    scriptRow(14738, 14788, 154, down(at(860, 445), 180, 50, 60, "we get a view on", "the inverted world."), shows(fig::leftPicture), at(810, 278)).figured(1),
    scriptRow(14789, 14828, kStopOnly, kNoBalloon, shows(fig::leftPicture), at(810, 278)).figured(1),
    scriptRow(14829, 14932, 155, up(at(260, 305), 240, 70, 40, "We have colored the steps", "that belong to the", "C Major scale: Blue."), shows(fig::leftPicture), at(220, 367)).figured(1),
    scriptRow(14933, 14999, 156, up(at(860, 325), 270, 50, 40, "If we now compare", "the colors of the two worlds,"), shows(fig::leftPicture), at(830, 367)).figured(1),
    scriptRow(15000, 15039, kStopOnly, kNoBalloon, shows(fig::leftPicture), at(830, 360)),
    scriptRow(15040, 15131, 157, up(at(720, 355), 320, 30, 5, "we see four blue full-length lines."), shows(fig::leftPicture), at(550, 355)).figured(4),
    scriptRow(15132, 15276, 158, up(at(760, 195), 370, 70, 40, "That means these four intervals", "can be inverted and will still have", "their inverted note in the C Major scale"), shows(fig::leftPicture), at(750, 260)),
    scriptRow(15277, 15391, 159, up(at(760, 195), 260, 70, 40, "The quality of intervals", "that fulfill this criteria", "is called: Perfect."), shows(fig::leftPicture), at(750, 260)),
    scriptRow(15392, 15486, 160, up(at(760, 215), 345, 50, 40, "So we can complete the interval names", "for following intervals:"), shows(fig::leftPicture), at(750, 260)),
    scriptRow(15487, 15619, 161, up(at(880, 115), 240, 50, 5, "Intervals, which have", "0, 5, 7, and 12 half-steps"), shows(fig::leftPicture), at(700, 93)).figured(1),
    scriptRow(15620, 15666, 162, up(at(180, 185), 250, 30, 80, "Interval with 0 half-steps."), shows(fig::numbersChart), at(180, 210)).figured(4).withStep(27),
    scriptRow(15667, 15686, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(180, 210)).withStep(29),
    scriptRow(15687, 15718, 163, up(at(160, 193), 145, 30, 40, "Perfect Unison."), shows(fig::numbersChart), at(120, 210)).figured(4).withStep(30),
    scriptRow(15719, 15813, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(120, 210)).figured(4).withStep(30),
    scriptRow(15814, 15857, 164, up(at(610, 185), 250, 30, 40, "Interval with 5 half-steps."), shows(fig::numbersChart), at(570, 210)).figured(4).withStep(30),
    scriptRow(15858, 15877, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(570, 210)).withStep(32),
    scriptRow(15878, 15909, 165, up(at(550, 193), 145, 30, 40, "Perfect Fourth."), shows(fig::numbersChart), at(510, 210)).figured(4).withStep(33),
    scriptRow(15910, 16004, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(510, 210)).figured(4).withStep(33),
    scriptRow(16005, 16054, 166, up(at(740, 190), 250, 30, 40, "Interval with 7 half-steps."), shows(fig::numbersChart), at(700, 210)).figured(4).withStep(33),
    scriptRow(16055, 16074, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(700, 210)).withStep(35),
    scriptRow(16075, 16104, 167, up(at(680, 193), 140, 30, 40, "Perfect Fifth."), shows(fig::numbersChart), at(640, 210)).figured(4).withStep(36),
    scriptRow(16105, 16199, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(640, 210)).figured(4).withStep(36),
    scriptRow(16200, 16245, 168, up(at(910, 305), 270, 30, 255, "Interval with 12 half-steps."), shows(fig::numbersChart), at(1090, 290)).figured(4).withStep(36),
    scriptRow(16246, 16265, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(1090, 290)).withStep(38),
    scriptRow(16266, 16299, 169, beside(at(970, 275), 145, 30, 10, "Perfect Octave."), shows(fig::numbersChart), at(1030, 210)).figured(4).withStep(39),
    scriptRow(16300, 16394, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(1030, 210)).figured(4).withStep(39),
    scriptRow(16395, 16501, 170, up(at(720, 215), 390, 50, 80, "The naming of perfect interval can also be", "looked at from a historical background:"), shows(fig::numbersChart), at(750, 260)).withStep(39),
    scriptRow(16502, 16664, 171, up(at(590, 215), 530, 50, 210, "Historically the scales were developed from physical laws ", "(See our video \"Where Scales Come From\".)"), shows(fig::numbersChart), at(750, 260)).withStep(39),
    scriptRow(16665, 16795, 172, up(at(590, 215), 480, 50, 210, "The Perfect Octave, Perfect Fourth and Perfect Fifth", "are very strong overtones of their fundamental."), shows(fig::numbersChart), at(750, 260)).withStep(39),
    scriptRow(16796, 16877, 173, up(at(760, 215), 220, 50, 40, "and thus were deemed as", "consonant sounds."), shows(fig::numbersChart), at(750, 260)).withStep(39),
    scriptRow(16878, 16990, 174, up(at(760, 195), 335, 70, 40, "The remaining intervals", "in our C Major scale", "(or any Major scale for that matter)"), shows(fig::numbersChart), at(750, 260)).withStep(39),
    scriptRow(16991, 17059, 175, up(at(760, 155), 180, 50, 40, "have, of course,", "a quality of Major."), shows(fig::numbersChart), at(750, 200)).withStep(40),
    scriptRow(17060, 17099, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(750, 200)).withStep(41),
    scriptRow(17100, 17127, 176, up(at(270, 183), 130, 30, 40, "Major Second."), shows(fig::numbersChart), at(230, 200)).figured(4).withStep(42),
    scriptRow(17128, 17222, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(230, 200)).figured(4).withStep(42),
    scriptRow(17223, 17248, 177, up(at(400, 183), 120, 30, 40, "Major Third."), shows(fig::numbersChart), at(360, 200)).figured(4).withStep(43),
    scriptRow(17249, 17343, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(360, 200)).figured(4).withStep(43),
    scriptRow(17344, 17370, 178, up(at(790, 183), 120, 30, 40, "Major Sixth."), shows(fig::numbersChart), at(750, 200)).figured(4).withStep(44),
    scriptRow(17371, 17465, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(750, 200)).figured(4).withStep(44),
    scriptRow(17466, 17493, 179, up(at(920, 183), 135, 30, 40, "Major Seventh."), shows(fig::numbersChart), at(880, 200)).figured(4).withStep(45),
    scriptRow(17494, 17588, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(880, 200)).figured(4).withStep(45),
    scriptRow(17589, 17589, kStopOnly, kNoBalloon, shows(fig::numbersChart), at(910, 200)).withStep(45),
};

// Steps belong to a figure: numbersChart ends at 45 and namesChart begins at 1, which its first
// five rows raise every 40 frames. The two walks of right90 show how places chain: he starts at
// 160 and stands at 250 in the next row, and later goes from 330 to 420. Clips 187 and 188 are
// each played twice here, for the Second and for the Third, by rows of equal length, 58 and 29
// frames, so neither use limits the other.
constexpr ScriptRow kMinorRows[] = {
    scriptRow(17629, 17668, 0, kNoBalloon, shows(fig::numbersChart) | scene::loadingBar, at(610, 175)).withStep(45),
    scriptRow(17669, 17726, 180, up(at(620, 130), 250, 50, 40, "Once we have ", "the basic interval number,"), shows(fig::numbersChart), at(610, 175)).withStep(45),
    scriptRow(17727, 17836, 181, up(at(620, 110), 325, 70, 40, "the intervals are more precisely", "defined by the number of half-steps", "they contain."), shows(fig::numbersChart), at(610, 175)).withStep(45),
    scriptRow(17837, 17910, 182, up(at(620, 130), 265, 50, 40, "Therefore we will now ", "complement our C major scale"), shows(fig::numbersChart), at(610, 175)).withStep(45),
    scriptRow(17911, 17994, 183, up(at(620, 130), 370, 50, 40, "with the five missing half-step numbers ", "to get a chromatic scale."), shows(fig::numbersChart), at(610, 175)).withStep(45),
    scriptRow(17995, 18034, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(610, 175)).withStep(1),
    scriptRow(18035, 18074, 0, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(610, 175)).withStep(2),
    scriptRow(18075, 18114, 0, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(610, 175)).withStep(3),
    scriptRow(18115, 18154, 0, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(610, 175)).withStep(4),
    scriptRow(18155, 18194, 0, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(610, 175)).withStep(5),
    scriptRow(18195, 18255, 184, up(at(195, 150), 390, 30, 40, "The interval for one half-step is missing."), shows(fig::namesChart), at(160, 175)).figured(4).withStep(5),
    scriptRow(18256, 18295, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(160, 175)).withStep(6).moving(walk::right90),
    scriptRow(18296, 18335, kStopOnly, kNoBalloon, shows(fig::namesChart), at(250, 175)).withStep(7),
    scriptRow(18336, 18371, 185, up(at(260, 150), 240, 30, 40, "To depict this interval"), shows(fig::namesChart), at(250, 175)).withStep(7),
    scriptRow(18372, 18416, 186, up(at(210, 150), 290, 30, 90, "we will take the Major interval"), shows(fig::namesChart) | scene::ramp, at(250, 175)).withStep(8),
    scriptRow(18417, 18474, 187, up(at(210, 130), 240, 50, 90, "and lower the upper note ", "by a half-step"), shows(fig::namesChart), at(250, 175)).withStep(8),
    scriptRow(18475, 18503, 188, up(at(220, 150), 240, 30, 80, "with a flat."), shows(fig::namesChart), at(220, 175)).figured(4).withStep(9),
    scriptRow(18504, 18572, 189, up(at(220, 130), 240, 50, 80, "In this way we keep ", "the interval number at 2,"), shows(fig::namesChart), at(220, 175)).figured(4).withStep(10),
    scriptRow(18573, 18642, 190, up(at(200, 125), 220, 50, 80, "but the interval is now ", "only one half-step."), shows(fig::namesChart), at(200, 175)).figured(4).withStep(10),
    scriptRow(18643, 18693, 191, up(at(210, 150), 300, 30, 90, "So we have to change the quality"), shows(fig::namesChart), at(250, 175)).withStep(10),
    scriptRow(18694, 18730, 192, up(at(260, 150), 195, 30, 40, "from Major to minor."), shows(fig::namesChart), at(220, 175)).figured(4).withStep(11),
    scriptRow(18731, 18825, kStopOnly, kNoBalloon, shows(fig::namesChart), at(220, 175)).figured(4).withStep(11),
    scriptRow(18826, 18902, 193, up(at(370, 130), 390, 50, 40, "We do the same ", "for the missing three half-steps interval."), shows(fig::namesChart), at(330, 175)).figured(4).withStep(11),
    scriptRow(18903, 18942, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(330, 175)).figured(4).withStep(12).moving(walk::right90),
    scriptRow(18943, 18982, kStopOnly, kNoBalloon, shows(fig::namesChart), at(420, 175)).withStep(13),
    scriptRow(18983, 19026, 194, up(at(430, 150), 290, 30, 40, "We will take the Major interval"), shows(fig::namesChart) | scene::ramp, at(420, 175)).withStep(14),
    scriptRow(19027, 19084, 187, up(at(430, 150), 360, 30, 40, "and lower the upper note by a half-step"), shows(fig::namesChart), at(420, 175)).withStep(14),
    scriptRow(19085, 19113, 188, up(at(440, 150), 120, 30, 40, "with a flat."), shows(fig::namesChart), at(400, 175)).figured(4).withStep(15),
    scriptRow(19114, 19182, 195, up(at(440, 130), 240, 50, 40, "In this way we keep ", "the interval number at 3,"), shows(fig::namesChart), at(400, 175)).figured(4).withStep(16),
    scriptRow(19183, 19255, 196, up(at(420, 130), 220, 50, 40, "but the interval is now ", "only three half-steps"), shows(fig::namesChart), at(380, 175)).figured(4).withStep(16),
    scriptRow(19256, 19293, 197, up(at(440, 130), 140, 50, 40, "So the quality", "is minor."), shows(fig::namesChart), at(400, 175)).figured(4).withStep(17),
    scriptRow(19294, 19388, kStopOnly, kNoBalloon, shows(fig::namesChart), at(400, 175)).figured(4).withStep(17),
    scriptRow(19389, 19389, kStopOnly, kNoBalloon, shows(fig::namesChart), at(400, 175)).figured(4).withStep(17),
};

// The rows at 20073 and 20129 play clips 203 and 204 but give the same balloon at the same place,
// so the text stays while the scene writes the word itself. The names chart is left for the ladder
// pictures at 19860 and taken up again at 20513 with the same step 19, so nothing on it seems to
// have changed. The silent rows from 20697, 21113 and 21241 give the examples of six, eight and
// ten half-steps their time.
constexpr ScriptRow kTritoneRows[] = {
    scriptRow(19429, 19468, 0, kNoBalloon, shows(fig::namesChart) | scene::loadingBar, at(590, 175)).withStep(17),
    scriptRow(19469, 19577, 198, up(at(590, 110), 300, 70, 40, "If you thought ", "you have got the interval naming", "here comes another exception:"), shows(fig::namesChart), at(590, 175)).withStep(17),
    scriptRow(19578, 19693, 199, up(at(630, 130), 430, 50, 40, "The note that lies in the middle of the octave,", "has an interval size of six half-steps."), shows(fig::namesChart), at(590, 175)).figured(4).withStep(17),
    scriptRow(19694, 19733, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(590, 175)).figured(4).withStep(18).moving(walk::right90),
    scriptRow(19734, 19773, kStopOnly, kNoBalloon, shows(fig::namesChart), at(680, 175)).figured(4).withStep(19),
    scriptRow(19774, 19859, 200, up(at(660, 130), 300, 50, 100, "Since the note is in the middle", "the inversion will be the same."), shows(fig::namesChart), at(680, 175)).figured(4).withStep(19),
    scriptRow(19860, 19899, kStopOnly, kNoBalloon, shows(fig::ladderPage), at(570, 180)).figured(4),
    scriptRow(19900, 20004, 201, down(at(680, 345), 370, 50, 10, "But because the note does not belong ", "to the eight notes of the C major scale,"), shows(fig::ladderPage), at(570, 180)).figured(4),
    scriptRow(20005, 20072, 202, down(at(680, 345), 245, 50, 10, "the interval is not called ", "a perfect interval."), shows(fig::ladderPage), at(570, 180)).figured(4),
    scriptRow(20073, 20128, 203, down(at(680, 345), 305, 70, 10, "But still it gets a special name:"), shows(fig::ladderPage) | scene::tritoneWord, at(570, 180)).figured(4),
    scriptRow(20129, 20168, 204, down(at(680, 345), 305, 70, 10, "But still it gets a special name:"), shows(fig::ladderPage) | scene::tritoneWord, at(570, 180)).figured(4),
    scriptRow(20169, 20251, 205, down(at(760, 285), 275, 50, 60, "A whole tone is two semitones", "(or two half steps)."), shows(fig::wholeTones), at(710, 120)).figured(1),
    scriptRow(20252, 20326, 206, down(at(800, 345), 205, 50, 20, "Since six half-steps", "contain 3 whole tones"), shows(fig::wholeTones), at(710, 180)).figured(1),
    scriptRow(20327, 20512, 207, down(at(710, 345), 415, 70, 80, "the interval name, TriTone,", "is an abbreviation for three tones.", "(A tone meaning a whole tone for that matter)"), shows(fig::wholeTones), at(710, 180)),
    scriptRow(20513, 20576, 208, up(at(690, 130), 310, 50, 40, "The TriTone has a special meaning", "in music:"), shows(fig::namesChart), at(680, 175)).withStep(19),
    scriptRow(20577, 20596, kStopOnly, kNoBalloon, shows(fig::namesChart), at(680, 175)).withStep(20),
    scriptRow(20597, 20676, 209, up(at(690, 110), 220, 70, 40, "It is considered as", "a harmonic and melodic", "dissonant sound."), shows(fig::namesChart), at(680, 175)).withStep(20),
    scriptRow(20677, 20696, kStopOnly, kNoBalloon, shows(fig::namesChart), at(680, 175)).figured(4).withStep(21),
    scriptRow(20697, 20800, kStopOnly, kNoBalloon, shows(fig::namesChart), at(680, 175)).figured(4).withStep(21),
    scriptRow(20801, 20885, 210, up(at(760, 130), 310, 50, 90, "The rest of the missing intervals", "have the quality of minor again."), shows(fig::namesChart), at(770, 175)).figured(4).withStep(21),
    scriptRow(20886, 20925, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(770, 175)).figured(4).withStep(22).moving(walk::right90),
    scriptRow(20926, 20965, kStopOnly, kNoBalloon, shows(fig::namesChart), at(860, 175)).withStep(23),
    scriptRow(20966, 21005, kStopOnly, kNoBalloon, shows(fig::namesChart) | scene::ramp, at(860, 175)).withStep(24),
    scriptRow(21006, 21045, kStopOnly, kNoBalloon, shows(fig::namesChart), at(860, 175)).withStep(25),
    scriptRow(21046, 21085, kStopOnly, kNoBalloon, shows(fig::namesChart), at(860, 175)).withStep(26),
    scriptRow(21086, 21112, 211, up(at(880, 150), 120, 30, 40, "minor Sixth."), shows(fig::namesChart), at(840, 175)).figured(4).withStep(27),
    scriptRow(21113, 21212, kStopOnly, kNoBalloon, shows(fig::namesChart), at(840, 175)).figured(4).withStep(27),
    scriptRow(21213, 21240, 212, beside(at(980, 240), 140, 30, 10, "minor Seventh."), shows(fig::namesChart), at(1040, 175)).figured(4).withStep(28),
    scriptRow(21241, 21346, kStopOnly, kNoBalloon, shows(fig::namesChart), at(1040, 175)).figured(4).withStep(28),
    scriptRow(21347, 21347, kStopOnly, kNoBalloon, shows(fig::namesChart), at(1040, 175)).withStep(28),
};

// Under the exercise screen's half-step line, right of the message area and
// over the navigation box, where the screen writes nothing.
constexpr int16_t kUnderKeysY = 72;

// The page goes through four figures: the names chart at its final step 28, the overlay, the
// summary panel at steps 7 and 8, and from 23223 the exercise screen. The row at 23146 draws no
// figure between the last two. The final frame, 23663, hands over to the exercise's set-up, not to
// another narrated page, so the teacher's last words are "Now it is your turn."
constexpr ScriptRow kChromaticRows[] = {
    scriptRow(21387, 21426, 0, kNoBalloon, shows(fig::namesChart) | scene::loadingBar, at(570, 170)).withStep(28),
    scriptRow(21427, 21496, 213, up(at(580, 145), 310, 30, 40, "Wow! But we are not finished yet."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21497, 21642, 214, up(at(570, 125), 540, 50, 50, "If we look at the intervals in a different musical context,", "then the spelling of intervals is more complicated."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21643, 21716, 215, up(at(580, 125), 320, 50, 40, "You will find", "diminished and augmented intervals."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21717, 21790, 216, up(at(580, 125), 220, 50, 40, "For example, instead of ", "saying Tritone,"), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21791, 21880, 217, up(at(580, 105), 190, 70, 40, "you could say  ", "augmented fourth", "or diminished fifth."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21881, 21961, 218, up(at(580, 125), 270, 50, 40, "All three spellings represent ", "six half-steps."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(21962, 22001, kStopOnly, kNoBalloon, shows(fig::overlay), at(715, 280)).figured(4),
    scriptRow(22002, 22112, 219, up(at(720, 212), 330, 70, 70, "And to make things more complicated,", "yes,", "there is a term \"minor fifth\"."), shows(fig::overlay), at(715, 280)).figured(4),
    scriptRow(22113, 22232, 220, up(at(720, 212), 275, 70, 70, "But it is not a Tritone,", "the term is used in the", "quarter tone and other scales."), shows(fig::overlay), at(715, 280)).figured(4),
    scriptRow(22233, 22343, 221, up(at(720, 212), 280, 70, 70, "For more information", "about spelling intervals", "watch our video \"Spelling Intervals\"."), shows(fig::overlay), at(745, 280)),
    scriptRow(22344, 22423, 222, up(at(720, 212), 240, 70, 70, "Since you can only hear", "the distance", "between two pitches,"), shows(fig::overlay), at(745, 280)),
    scriptRow(22424, 22498, 223, up(at(720, 212), 240, 70, 70, "- or more precisely:", "The ratio", "between the frequencies -"), shows(fig::overlay), at(745, 280)),
    scriptRow(22499, 22589, 224, up(at(580, 125), 345, 50, 40, "we will not complicate things further", "and stick to the C Major key"), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(22590, 22728, 225, up(at(580, 105), 310, 70, 40, "and use the interval qualities", "Perfect, Major, minor and Tritone", "in our exercises."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(22729, 22833, 226, up(at(580, 105), 300, 70, 40, "A simpler way would be", "just to name the number", "of half-steps between two notes."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(22834, 22909, 227, up(at(580, 125), 245, 50, 40, "But this would not express", "the musical context."), shows(fig::namesChart), at(570, 170)).withStep(28),
    scriptRow(22910, 22921, kStopOnly, kNoBalloon, shows(fig::summary), at(730, 260)),
    scriptRow(22922, 23041, 228, kNoBalloon, shows(fig::summary), at(730, 210)).figured(4).withStep(7),
    scriptRow(23042, 23145, 229, kNoBalloon, shows(fig::summary), at(730, 160)).figured(4).withStep(8),
    scriptRow(23146, 23222, 230, up(at(720, 115), 295, 50, 60, "Now it is time", "for our first interval exercise."), 0, at(730, 160)),
    scriptRow(23223, 23262, 231, beside(at(570, 165), 200, 30, 10, "We start very simple:"), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(23263, 23360, 232, beside(at(520, 155), 250, 70, 40, "You have to listen to", "a random ascending interval", "from the framed choices."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(23361, 23450, 233, beside(at(530, 155), 240, 70, 40, "Your task is", "to click inside the frame", "in which the interval is."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(23451, 23515, 234, beside(at(480, 165), 290, 50, 20, "That means", "you only have to differentiate,"), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(23516, 23622, 235, beside(at(412, 155), 350, 50, 20, "if the heard interval has a small", "or a large distance between the notes."), shows(fig::exerciseScreen), at(730, kUnderKeysY)).figured(4),
    scriptRow(23623, 23662, 236, beside(at(580, 165), 190, 30, 10, "Now it is your turn."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(23663, 23663, kStopOnly, kNoBalloon, shows(fig::exerciseScreen), at(730, kUnderKeysY)),
};

// The exercise screen stays up except for rows 25367 to 26191, which show the wide picture; that
// picture is in "Images38", a set this page's events do not load, so fillPagesWithTheirSets names
// it for the engine. The bracket flag starts at 24514, the frame on which showFifthOnTheScreen
// sets the voices, and every later exercise-screen row repeats it, because a flag counts only for
// the row that carries it. The page ends on 27884, the first frame of the last row.
constexpr ScriptRow kRelativeRows[] = {
    scriptRow(24003, 24042, 0, kNoBalloon, shows(fig::exerciseScreen) | scene::loadingBar, at(730, kUnderKeysY)),
    scriptRow(24043, 24142, 237, beside(at(420, 165), 350, 50, 10, "You probably solved the exercises", "by listening only for the second note,"), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(24143, 24292, 238, beside(at(335, 145), 435, 70, 30, "and decided, if the second note was a high note ", "then the interval must be in the box ", "for the large pitch distances."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(24293, 24385, 239, beside(at(440, 165), 330, 50, 10, "That is trying to solve the problem", "with absolute pitch recognition."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(24386, 24449, 240, beside(at(520, 165), 250, 50, 10, "That is okay", "if you have absolute pitch."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(24450, 24513, 241, beside(at(470, 165), 300, 30, 10, "However, it is not the right way."), shows(fig::exerciseScreen), at(730, kUnderKeysY)),
    scriptRow(24514, 24602, 242, beside(at(550, 145), 220, 70, 30, "You really should learn", "to listen for the ratio", "of the two pitches."), shows(fig::exerciseScreen) | scene::bracket, at(730, kUnderKeysY)),
    scriptRow(24603, 24699, 243, down(at(500, 565), 290, 70, 0, "That is, you should try to keep", "the sound of the first note", "in your mind,"), shows(fig::exerciseScreen) | scene::bracket, at(330, 390)).figured(1),
    scriptRow(24700, 24773, 244, down(at(500, 605), 320, 50, 0, "and when the second note is played", "listen for the new sound,"), shows(fig::exerciseScreen) | scene::bracket, at(330, 430)).figured(1),
    scriptRow(24774, 24848, 245, down(at(500, 605), 330, 50, 0, "that gets created through", "the interaction of the two pitches."), shows(fig::exerciseScreen) | scene::bracket, at(330, 430)).figured(1),
    scriptRow(24849, 24965, 246, down(at(500, 565), 320, 70, 0, "The best way is of course,", "when you hum the first note", "during the play of the second note."), shows(fig::exerciseScreen) | scene::bracket, at(330, 390)).figured(1),
    scriptRow(24966, 25064, 247, down(at(500, 565), 280, 70, 0, "In this way you can physically", "hear the ratio between", "the two frequencies."), shows(fig::exerciseScreen) | scene::bracket, at(360, 390)),
    scriptRow(25065, 25176, 248, down(at(500, 565), 305, 70, 0, "In the exercises  ", "the starting note will be random,", "not always C."), shows(fig::exerciseScreen) | scene::bracket, at(330, 390)).figured(1),
    scriptRow(25177, 25287, 249, down(at(500, 585), 415, 50, 90, "The frequency ratios between the two pitches", "- regardless of the first note -"), shows(fig::exerciseScreen) | scene::bracket, at(480, 410)).figured(1),
    scriptRow(25288, 25366, 250, down(at(500, 585), 355, 50, 90, "will reveal", "the number of half-steps between them."), shows(fig::exerciseScreen) | scene::bracket, at(480, 410)).figured(1),
    scriptRow(25367, 25442, 251, up(at(830, 345), 275, 50, 90, "Everything lies in the change ", "from one moment to the next."), shows(fig::widePicture), at(870, 400)),
    scriptRow(25443, 25525, 252, up(at(760, 345), 340, 50, 160, "When there is no change,", "we will lose interest in the subject"), shows(fig::widePicture), at(870, 400)),
    scriptRow(25526, 25626, 253, up(at(770, 345), 335, 50, 150, "until it is completely filtered out ", "and recognized no more by the brain."), shows(fig::widePicture), at(870, 400)),
    scriptRow(25627, 25712, 254, up(at(780, 345), 300, 50, 140, "Therefore change of frequencies ", "will get our brain's attention."), shows(fig::widePicture), at(870, 400)),
    scriptRow(25713, 25850, 255, up(at(730, 325), 380, 70, 190, "The brain will try to capture the change.", "One way is to merge the new sound", "with the old sound."), shows(fig::widePicture), at(870, 400)),
    scriptRow(25851, 25964, 256, up(at(770, 325), 290, 70, 150, "That is, producing interactions", "or ratios ", "between the two sounds."), shows(fig::widePicture), at(870, 400)),
    scriptRow(25965, 26071, 257, up(at(850, 325), 245, 70, 70, "Differences tell the brain", "what has changed ", "to the current situation."), shows(fig::widePicture), at(870, 400)),
    scriptRow(26072, 26139, 258, up(at(870, 395), 230, 50, 40, "This relative change is ", "what we are looking for,"), shows(fig::widePicture), at(830, 440)).figured(1),
    scriptRow(26140, 26191, 259, up(at(870, 415), 255, 30, 40, "not the absolute situation."), shows(fig::widePicture), at(860, 440)),
    scriptRow(26192, 26320, 260, down(at(500, 585), 365, 70, 90, "If we can extract the change as ratios,", "then we can build and expand", "on known patterns"), shows(fig::exerciseScreen) | scene::bracket, at(480, 410)).figured(1),
    scriptRow(26321, 26426, 261, down(at(500, 585), 370, 50, 90, "by applying these differentiating traits ", "to any starting situation."), shows(fig::exerciseScreen) | scene::bracket, at(480, 410)).figured(1),
    scriptRow(26427, 26553, 262, down(at(550, 585), 360, 70, 40, "If you are a beginner, then,", "if you thought that learning intervals", "with harmonic intervals is easier,"), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(26554, 26691, 263, down(at(550, 585), 480, 70, 40, "- since you can hear the ratios", "and don't have to build the interactions yourself -", "then you are mistaken."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(26692, 26786, 264, down(at(550, 585), 290, 50, 40, "Because - as a beginner - ", "you are missing the references."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(26787, 26901, 265, down(at(550, 585), 430, 50, 40, "To learn to listen for the differences, ", "it is better to go actively through the process"), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(26902, 26950, 266, down(at(550, 585), 275, 30, 40, "of building the interactions."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(26951, 27048, 267, down(at(550, 585), 430, 50, 40, "Therefore, we will start our interval learning ", "with melodic intervals."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(27049, 27148, 268, down(at(550, 585), 325, 50, 40, "Yes, this forces you", "to build the interactions yourself."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(27149, 27276, 269, down(at(550, 585), 495, 50, 40, "However it is easier to remember and build a reference", "with consecutively played single notes"), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(27277, 27352, 270, down(at(550, 585), 350, 30, 40, "than with simultaneously played notes."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(27353, 27560, 271, down(at(510, 585), 460, 70, 80, "On the other hand, remember what Dorvelian said:", "\"Even the longest song begins with one note\",", "it may be better to start slowly."), shows(fig::exerciseScreen) | scene::bracket, at(510, 410)),
    scriptRow(27561, 27693, 272, beside(at(410, 125), 370, 70, 30, "In the next lesson we will introduce you", "to our interval learning method:", "The Interval Overtone Method."), shows(fig::exerciseScreen) | scene::bracket, at(730, kUnderKeysY)),
    scriptRow(27694, 27883, 273, beside(at(330, 125), 450, 70, 30, "You will be guided from simple melodic intervals,", "through listening to harmonic intervals,", "to compound harmonic intervals."), shows(fig::exerciseScreen) | scene::bracket, at(730, kUnderKeysY)),
    scriptRow(27884, 27895, kStopOnly, kNoBalloon, shows(fig::exerciseScreen) | scene::bracket, at(750, 370)),
};

// ---- What the pages do at their frames ----

void stopSpeechAndTune(int32_t) {
    // First event on almost every page, so that nothing from the page before speaks into the new
    // one. The melody source and the exercise voices are not touched; setUpSemitonePage stops
    // those itself, because the page before it ends on examples. The unused parameter is the frame
    // number the event table hands to its calls.
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
}
// Used where the speech has to end while the accompaniment may go on, unlike stopSpeechAndTune.
void stopSpeech(int32_t) { lesson.output.stopSource(kNarrationSource); }
// A wrapper that gives the call the signature an event row needs. The Welcome uses it on the frame
// after its pictures are loaded; the other pages get the same restart from shareOptions.
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }

// Named as a member of the lesson's media: a member of an object cannot
// itself be a template argument.
template <LessonPictureSet LessonMedia::*set>
void load(int32_t) {
    // Each set gives its own instantiation and so its own function address. pageLoadsItself
    // compares those addresses with the calls in the event rows to see which sets a page loads, so
    // an event that loaded a set through another function would not be recognised, and the set
    // would also be handed to the engine as missing.
    lesson.output.loadPictureSet(media.*set);
}

// The options the lesson shares with the exercise screens, set as a page begins.
void shareOptions(bool trainings) {
    // The points entry is cleared along with the options, so entering any page that calls this
    // resets it, also when the user pages back. Of the values set here only the trainings mode
    // differs between the callers.
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.trainingsMode = trainings ? 1 : 0;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
    // Comes last: the pages call this on the frame after their pictures were loaded, or later, so
    // the time the load took does not count against the frames that follow.
    lesson.output.restartFrameGrid();
}
// Two plain functions stand for the two values because an event row can pass only the frame
// number. This one is for the pages that keep the trainings mode off.
void shareOptionsOff(int32_t) { shareOptions(false); }
// The same with the trainings mode on, for the semitone page. Pages that need further settings
// call shareOptions from a set-up function of their own.
void shareOptionsOn(int32_t) { shareOptions(true); }

// Runs on frame 2414, one frame after the page's pictures are loaded, and adds two settings of its
// own to the shared ones.
void setUpSummaryPage(int32_t) {
    shareOptions(false);
    // Has to follow shareOptions, which sets this mode to 2; the other way round the 1 would be
    // lost. The next page's set-up calls shareOptions again and so returns it to 2, while the
    // accompaniment switch below is not reset there.
    songOptions.countOffMode = 1;
    songOptions.playAccompaniment = false;
}
// Turns the trainings mode on, where the summary page before it had it off.
void setUpImportancePage(int32_t) {
    shareOptions(true);
    // shareOptions does not write this value, so its place after the call is free, and the later
    // pages' set-ups leave it at 50 cents as well.
    pitchWindowCents = 50.0;
}

// The two Silent Night recordings are lesson 2's whole songs; this page
// plays them from a cue of its own, so that no row of it limits their
// length, and cuts them after 80 frames.
template <int32_t recording>
void playSilentNight(int32_t) {
    // The number is a template argument because an event row can pass only the frame: 33 is
    // started on frame 2999 and 34 on 3129. The rows on those frames carry narration 0, so they
    // neither start a clip of their own nor stop this one.
    lesson.output.playNarration(lesson, recording);
}

// The terms page sets the exercise up: every note of the narrow/wide
// category is asked again, the flute plays, and the answer time is four
// beats and a second.
inline constexpr int32_t kNarrowWideCategory = 66;
// Gathers what must be ready before the user can reach the exercise in playing order: the
// category's record, the voice, the time limit and the display. It runs on frame 5862, the last
// before the page jumps to its first spoken row.
void setUpTermsPage(int32_t) {
    NoteSelectionRecord record{};
    // Read first and written back whole, so that the fields this page does not change keep the
    // user's values. Clearing the two lists before the read would have no effect, since the read
    // fills the record.
    readNoteSelectionRecord(session.currentUserNumber, kNarrowWideCategory, record);
    // An entry of 0 leaves its note in; both lists are cleared, the one for the exercise and the
    // one for the trainings, so neither mode leaves a note out.
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    // Without this call the change would stay in the local copy and be gone at the end of the
    // function.
    lesson.output.writeNoteSelection(kNarrowWideCategory, record);
    // Choice 1 is the flute in the table of voicesFollowAssistance. It is set before that function
    // is next called, on frame 6001 by showTwoVoices, so this page's examples already play with
    // it.
    songOptions.assistanceVoice = 1;
    // Stored as a value, not worked out anew for each item: a change of whatever the default is
    // reckoned from would not reach it until this page is set up again.
    lessonState.exercise.answerTimeLimitMs = defaultAnswerTimeLimitMs();
    songOptions.showPitchWithAmplitude = false;
    // Last, so that the frame grid starts again after the record has been read and written.
    shareOptions(false);
}

// The terms page leaves on frame 6729 with its harmonic example set up, so this page silences the
// exercise voices and all three sources it names, where other pages stop only two. The shared
// options are not set here but by an event of their own on frame 6831, after the pictures are
// loaded on 6830.
void setUpSemitonePage(int32_t) {
    stopAllVoices();
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kMelodySource);
    lesson.output.stopSource(kAccompanimentSource);
}

// The exercise's screen stands behind the last pages: its controls are
// made again, its record kept.
void setUpExerciseScreen(bool trainings) {
    // Comes before the two kinds are set, so that markerArea is what the areas end up with,
    // whatever the creation gives them.
    createNarrowWideButtons();
    // As marker areas the two frames belong to the picture behind the teacher while he explains.
    // Both are changed alike; leaving one out would make the two halves of the screen behave
    // differently.
    lessonState.narrowArea.kind = WidgetKind::markerArea;
    lessonState.wideArea.kind = WidgetKind::markerArea;
    shareOptions(trainings);
}
// Runs on frame 21389, long before the screen is first drawn at 23223, so the controls exist when
// the rows switch to it.
void setUpChromaticPage(int32_t) { setUpExerciseScreen(false); }
// The page after the exercise needs the same screen from its first frame, 24003, and the trainings
// mode on; its controls are made on 24005, before the jump to the first spoken row.
void setUpRelativePage(int32_t) { setUpExerciseScreen(true); }

// The instrument of the two example voices follows the assistance voice
// (none when muted; the female voice keeps what the voices have).
void voicesFollowAssistance() {
    // Indexed by the assistance voice: 1 gives the flute, 4 the sinus. The -1 at place 3 is no
    // instrument but the mark for "leave the voices as they are", so a new choice has to be added
    // at its own index, with -1 if it should change nothing.
    constexpr std::array<int32_t, 5> kInstruments{noInstrument, fluteInstrument, solfegeInstrument, -1, sinusInstrument};
    const int32_t choice = songOptions.assistanceVoice;
    // Checked before the cast below, because a negative choice would become a huge index there. A
    // choice outside 0..4 leaves the instruments as they were.
    if (choice < 0 || choice >= static_cast<int32_t>(kInstruments.size())) return;
    const int32_t instrument = kInstruments[static_cast<std::size_t>(choice)];
    if (instrument < 0) return;
    // The interval uses voices 1 and 2, the low and the high note; entry 0 and the voices above 2
    // are not written. The minus sign of the mark has been sorted out above, so only real
    // instruments get here.
    for (int32_t v = 1; v <= 2; ++v) exerciseVoices[static_cast<std::size_t>(v)].instrument = instrument;
}

// The Welcome's and the terms page's interval: the chord voices reset, two
// of them sounding.
void setUpInterval(int32_t lowNote, int32_t halfSteps, bool descending) {
    // The order matters: the chord set-up is for four voices, so the count of two and the
    // interval's own notes have to come after it. The 27 is fixed and does not follow lowNote;
    // setUpIntervalVoices then writes the notes wanted.
    setUpFourVoiceChord(27);
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(lowNote, halfSteps, descending);
    // Last, so that the instruments chosen here are not overwritten by the two set-ups above.
    voicesFollowAssistance();
}

// Starts the sound for voices that are already set up; it sets no notes itself. The callers
// therefore always set the interval first, and those that need a clean start also stop the voices.
void example(bool harmonic) {
    // An example would otherwise sound over the end of a clip, for instance when a clip fills its
    // row to the last frame.
    lesson.output.stopSource(kNarrationSource);
    // The two lines belong together: the key number and the accidentals drawn from it must say the
    // same, and the examples are written without a key signature.
    songKey = 0;
    setKeyAccidentals(0);
    // A melodic example sets this flag also when the interval goes down; what makes it go down is
    // the descending flag, which is handled in the next line.
    lessonState.exercise.ascendingInterval = !harmonic;
    // Cleared only for the harmonic case, where no direction applies. In the melodic case it is
    // left as the caller made it: playDescendingFifth relies on that, and playExample clears it
    // itself because an earlier example may have left it set.
    if (harmonic) lessonState.exercise.descendingInterval = false;
    // Stays on after the example ends. silenceExample switches it off again; silenceVoices does
    // not.
    lessonState.exercise.followSequencerHighlight = true;
    playIntervalExample(harmonic);
}

// Prepares the voices without a sound, for a row that only draws the interval, such as the
// Welcome's frame 4 with 27 and 7.
template <int32_t lowNote, int32_t halfSteps>
void setUp(int32_t) {
    setUpInterval(lowNote, halfSteps, false);
}
// Stops, sets up and plays in one call. Because it stops the voices first, two of them can follow
// each other without a silencing event between, as on frames 1030 and 1130 of the Welcome.
template <int32_t lowNote, int32_t halfSteps>
void setUpAndPlay(int32_t) {
    stopAllVoices();
    setUpInterval(lowNote, halfSteps, false);
    example(false);
}
// The figures set the exercise voices for drawing, so an example sets its
// interval up again before it plays.
void playFifth(int32_t) {
    // The same three steps as setUpInterval but without the reset to a four-voice chord, which is
    // done neither here nor in showTwoVoices, the call that prepared this page's voices on frame
    // 6001.
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(27, 7, false);
    voicesFollowAssistance();
    example(false);
}
// One function for both kinds of the falling fifth: frame 6333 plays it melodic, frame 6567
// harmonic. The set-up asks for a descending interval in both cases, and example then drops the
// descending flag for the harmonic one.
template <bool harmonic>
void playDescendingFifth(int32_t) {
    setUpInterval(27, 7, true);
    example(harmonic);
}

// The later pages' examples: only the two voices of the interval.
template <int32_t lowNote, int32_t halfSteps, bool harmonic>
void playExample(int32_t) {
    // The key is set here although example sets it again, because the interval's voices are set up
    // in between and must not be made under the key left by something else.
    songKey = 0;
    setKeyAccidentals(0);
    lessonState.exercise.exampleVoiceCount = 2;
    // The instruments are not touched, unlike in playFifth: the voices keep whatever was given to
    // them before.
    setUpIntervalVoices(lowNote, halfSteps, false);
    // Needed for the melodic case, since example clears this flag only when harmonic is true.
    // Without it, a falling interval played earlier could turn this one around.
    lessonState.exercise.descendingInterval = false;
    // Template arguments make each example a plain function: playExample<27, 0, false> is the
    // unison, with both notes on 27, and playExample<27, 12, false> the octave up to 39.
    example(harmonic);
}

template <int32_t lowNote, int32_t halfSteps>
void showInterval(int32_t) {
    // Only places the two notes for the drawing. It sets neither the voice count nor the
    // instruments and starts no sound, so it may stand on a frame on which the teacher speaks.
    setUpIntervalVoices(lowNote, halfSteps, false);
}
// The fuller form of showInterval: it also sets the count to two and the instruments, for pages
// whose figure draws the sounding voices. No sound starts here either; the terms page uses it at
// 6001 and plays the fifth from 6092.
template <int32_t lowNote, int32_t halfSteps>
void showTwoVoices(int32_t) {
    lessonState.exercise.exampleVoiceCount = 2;
    setUpIntervalVoices(lowNote, halfSteps, false);
    voicesFollowAssistance();
}
// Ends the sound but leaves followSequencerHighlight as it is, so the figure may go on following
// the sequencer. Where that should end as well, the events use silenceExample.
void silenceVoices(int32_t) { stopAllVoices(); }
void silenceExample(int32_t) {
    // Voices first, then the flag, so that the highlight is released only when there is nothing
    // left to follow.
    stopAllVoices();
    lessonState.exercise.followSequencerHighlight = false;
}
void showFifthOnTheScreen(int32_t) {
    // The fifth from 27 to 34 is the one the teacher talks about while the bracket stands on the
    // screen from frame 24514.
    setUpIntervalVoices(27, 7, false);
    // The notes do not appear by being set: the screen shows them only with this flag, and no
    // other event here switches it.
    lessonState.exercise.showNotesOnStaff = true;
}
// Run on every frame of a during row, not once. The range of each such row ends one frame before
// the page's change of topic, for example 6728 before 6729.
void tail(int32_t) { runExampleTail(); }

// The lesson's end: the next lesson is the user's, then the lesson is left.
inline constexpr int32_t kNextLesson = 78;
// Written on frame 27884, the same frame on which the page changes to the leaving topic, so a user
// who quits the lesson earlier keeps the last lesson recorded before.
void storeNextLesson(int32_t) { lesson.output.recordLastLesson(kNextLesson); }

// The example tail covers the Welcome from its very first frame, while its examples begin at 72;
// the other pages with a tail write their first frame directly.
inline constexpr int32_t kTailFrom = 1;
// An interval is sounded on 72, 241, 1030 and 1130. Between 1030 and 1130 no silencing event is
// needed, since setUpAndPlay stops the voices itself; after the others one follows, as 172 does
// for 72. The low notes 27 and 29 are C and D, so the second fifth lies a whole tone higher, as
// the teacher explains from 1487 on. There is no jump at the start: frames 1 to 3 do one task
// each.
constexpr EventRow kWelcomeEvents[] = {
    on(1, stopSpeechAndTune), on(2, load<&LessonMedia::imageSet38>), on(3, restartGrid), on(4, setUp<27, 7>),
    on(14, stopSpeech), on(72, setUpAndPlay<27, 7>), on(172, silenceVoices), on(241, setUpAndPlay<29, 7>),
    on(341, silenceVoices), on(1030, setUpAndPlay<27, 7>), on(1130, setUpAndPlay<29, 7>),
    on(1230, silenceVoices), on(1253, silenceVoices), toTopic(2372, 3), during(kTailFrom, 2371, tail),
};
// The opening shared by most pages: stop the sound, load the pictures on the next frame, set the
// options on the one after. The loading bar's row is already up on the first of these frames, so
// it can be seen before the load begins. This page has no jump, so the bar stays for the whole 40
// frames up to 2451.
constexpr EventRow kSummaryEvents[] = {
    on(2412, stopSpeechAndTune), on(2413, load<&LessonMedia::imageSet38>), on(2414, setUpSummaryPage), toTopic(2678, 4),
};
// The two song events stand on the first frames of the rows with the cursor, 2999 and 3129. The
// page goes to topic 11, not to the next number after 4: the states between belong to the six
// stops() rows of the page table.
constexpr EventRow kImportanceEvents[] = {
    on(2718, stopSpeechAndTune), on(2719, load<&LessonMedia::imageSet38>), on(2720, setUpImportancePage),
    on(2999, playSilentNight<kSilentNightFromC4>), on(3129, playSilentNight<kSilentNightFromG4>), toTopic(5460, 11),
};
// The jump stands on 5502, the frame of the options, as its last task. Everything before a jump's
// target has to be done by then, for an event between 5503 and 5539 would not be reached when the
// page is played.
constexpr EventRow kBuildingBlocksEvents[] = {
    on(5500, stopSpeechAndTune), on(5501, load<&LessonMedia::imageSet38>), on(5502, shareOptionsOff), jump(5502, 5540),
    toTopic(5820, 12),
};
// Voices are set for drawing on 6001, then three examples follow in the order the teacher names
// them. The tail starts with the page at 5860 and ends at 6728, the frame before the change to
// topic 13.
constexpr EventRow kTermsEvents[] = {
    on(5860, stopSpeechAndTune), on(5861, load<&LessonMedia::imageSet38>), on(5862, setUpTermsPage), jump(5862, 5900),
    on(6001, showTwoVoices<27, 7>), on(6092, playFifth), on(6333, playDescendingFifth<false>),
    on(6567, playDescendingFifth<true>), toTopic(6729, 13), during(5860, 6728, tail),
};
// The only page here that begins with setUpSemitonePage, because of the voices still set up by the
// page before. Its three showInterval calls make the drawn pairs: 27 and 12 is the octave, 27 and
// 7 is C to G, 29 and 7 is D to A. None of them sounds, so the page needs no tail.
constexpr EventRow kSemitoneEvents[] = {
    on(6829, setUpSemitonePage), on(6830, load<&LessonMedia::imageSet40>), on(6831, shareOptionsOn),
    on(7046, showInterval<27, 12>), on(7466, showInterval<27, 7>), on(8934, showInterval<29, 7>),
    toTopic(10596, 14),
};
// Loading, options and jump fall on three frames running, and from 10676 the rows do the rest;
// this page has no example and no tail.
constexpr EventRow kHalfStepSummaryEvents[] = {
    on(10636, stopSpeechAndTune), on(10637, load<&LessonMedia::imageSet38>), on(10638, shareOptionsOff), jump(10638, 10676),
    toTopic(11056, 15),
};
// The interval for the keyboard is set on 11136, the jump's target and the first frame that draws
// it. On 11352 it becomes 14 half-steps, more than the octave's 12, for the sentence about larger
// intervals, and on 11456 it returns to the fifth for the staff with the names.
constexpr EventRow kNumbersEvents[] = {
    on(11096, stopSpeechAndTune), on(11097, load<&LessonMedia::imageSet38>), on(11098, shareOptionsOff), jump(11098, 11136),
    on(11136, showInterval<27, 7>), on(11352, showInterval<27, 14>), on(11456, showTwoVoices<27, 7>),
    toTopic(12933, 16),
};
// The two examples are one inversion in numbers. The first goes from 27 up 9 half-steps to 36.
// Raising the lower note by an octave makes it 39, so 36 is now the lower note and the distance is
// 39 less 36, which is 3: the second example. Both are harmonic. The two sizes add up to 12, and a
// changed first example needs its second one worked out again in this way.
constexpr EventRow kInversionEvents[] = {
    on(12973, stopSpeechAndTune), on(12974, load<&LessonMedia::imageSet41>), on(12975, shareOptionsOff), jump(12975, 13013),
    on(13494, playExample<27, 9, true>), on(13534, silenceVoices), on(13676, playExample<36, 3, true>),
    on(13716, silenceVoices), on(13723, silenceVoices), toTopic(14317, 17), during(12973, 14316, tail),
};
// The sizes 0, 5, 7 and 12 are the Perfect intervals, then 2, 4, 9 and 11 the Major ones; together
// they are the eight notes of the scale on 27. Each playExample stands on the first frame of a
// silent row. In the second half every example is ended by silenceExample, on the frame where the
// next name begins or the page ends, so the highlight goes too. This page has no jump, because its
// loading row still shows the sliding picture.
constexpr EventRow kPerfectEvents[] = {
    on(14337, stopSpeechAndTune), on(14338, load<&LessonMedia::imageSet42>), on(14339, shareOptionsOff),
    on(15719, playExample<27, 0, false>), on(15814, silenceVoices), on(15910, playExample<27, 5, false>),
    on(16005, silenceVoices), on(16105, playExample<27, 7, false>), on(16300, playExample<27, 12, false>),
    on(16395, silenceVoices), on(17128, playExample<27, 2, false>), on(17223, silenceExample),
    on(17249, playExample<27, 4, false>), on(17344, silenceExample), on(17371, playExample<27, 9, false>),
    on(17466, silenceExample), on(17494, playExample<27, 11, false>), on(17589, silenceExample),
    toTopic(17589, 18), during(14337, 17588, tail),
};
// Adds the sizes 1 and 3 to those of the page before. The second example is ended on 19389, the
// very frame that changes the topic, so no sound is carried into the next page; the tail stops one
// frame earlier.
constexpr EventRow kMinorEvents[] = {
    on(17629, stopSpeechAndTune), on(17630, load<&LessonMedia::imageSet42>), on(17631, shareOptionsOff), jump(17631, 17669),
    on(18731, playExample<27, 1, false>), on(18826, silenceExample), on(19294, playExample<27, 3, false>),
    on(19389, silenceVoices), toTopic(19389, 19), during(17629, 19388, tail),
};
// The sizes 6, 8 and 10 fill the last gaps, so that this page, the Perfect and Major one and the
// minor one together play every size from 0 to 12 once. The example on 20697 has no silencing
// event of its own; the next one is on 21213, after the example of 21113.
constexpr EventRow kTritoneEvents[] = {
    on(19429, stopSpeechAndTune), on(19430, load<&LessonMedia::imageSet42>), on(19431, shareOptionsOff), jump(19431, 19469),
    on(20697, playExample<27, 6, false>), on(21113, playExample<27, 8, false>), on(21213, silenceVoices),
    on(21241, playExample<27, 10, false>), on(21347, silenceVoices), toTopic(21347, 20),
    during(19429, 21346, tail),
};
// Leaves for kSetUpTopic, where the exercise takes over with hooks instead of rows. The way back
// into the narrated pages is the kRelativeTopic entry of kFeedbackLeadsTo.
constexpr EventRow kChromaticEvents[] = {
    on(21387, stopSpeechAndTune), on(21388, load<&LessonMedia::imageSet43>), on(21389, setUpChromaticPage), jump(21389, 21427),
    toTopic(23663, kSetUpTopic),
};
// The voices are silenced on 24043, the frame the jump lands on, so that this is done when speech
// begins. On 27884 the next lesson is stored and the lesson left; the last row runs on to 27895
// but is not needed beyond its first frame.
constexpr EventRow kRelativeEvents[] = {
    on(24003, stopSpeechAndTune), on(24004, load<&LessonMedia::imageSet43>), on(24005, setUpRelativePage), jump(24005, 24043),
    on(24043, silenceVoices), on(24514, showFifthOnTheScreen), on(27884, storeNextLesson),
    toTopic(27884, kLeavingTopic),
};

// ---- The page table ----

// Where the exercise's pages go on by themselves: set-up -> pause -> item ->
// feedback -> the next pause, or the lesson's next page after the last item.
constexpr int32_t kSetUpLeadsTo[] = {kPauseTopic};
// These small arrays stand at namespace scope because a page row holds only a span of them: the
// array has to live as long as the table. Naming the topics as data lets the table say where a
// page's hooks may lead, which the rows of narrated pages do with their toTopic events.
constexpr int32_t kPauseLeadsTo[] = {kAnswerTopic};
constexpr int32_t kAnswerLeadsTo[] = {kFeedbackTopic};
constexpr int32_t kFeedbackLeadsTo[] = {kPauseTopic, kRelativeTopic};

// A page the script plays, from its first row; entering it stops what
// sounds.
constexpr PageRow narrated(int32_t state, std::string_view name, NarratedScript script,
                           int32_t previous = kPagingDefault, int32_t next = kPagingDefault) {
    // The state number serves as the topic number too, so a toTopic event in one page's script
    // names the state of the next. previous and next are given only where the neighbour in the
    // numbering is not the page to go to; kPagingDefault leaves the choice to the usual paging.
    return {.state = state,
            .name = name,
            .topic = state,
            .startFrame = kAtFirstRow,
            .previous = previous,
            .next = next,
            .held = true,
            .stopsNarration = true,
            .script = script};
}

// A page of the exercise: its hooks run its frames.
constexpr PageRow exercisePage(int32_t state, std::string_view name, int32_t startFrame, PageHooks hooks,
                               std::span<const int32_t> leadsTo, int32_t previous = kPagingDefault,
                               int32_t next = kPagingDefault) {
    // Differs from narrated in three ways: the kind is question, the start frame is given since
    // there are no rows to take it from, and hooks and leadsTo take the place of the script. With
    // no script, such a page gets no picture sets in fillPagesWithTheirSets.
    return {.state = state,
            .name = name,
            .topic = state,
            .startFrame = startFrame,
            .kind = PageKind::question,
            .previous = previous,
            .next = next,
            .held = true,
            .stopsNarration = true,
            .hooks = hooks,
            .leadsTo = leadsTo};
}

// A state the lesson names but never enters: a frame in it stops the program.
constexpr PageRow stops(int32_t state, std::string_view name) {
    // Has neither topic nor script, so no page leads here and paging must go round it; that is why
    // the pages on both sides of a run of such rows name each other as next and previous.
    return {.state = state, .name = name, .kind = PageKind::stops, .stopNumber = kUnscriptedStateStop};
}

// The waiting page has no script whose first events could restart the frame grid, so it is done on
// entry. The bool is part of the signature of the enter hooks and is not needed here.
void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// Takes the row by value and returns the changed copy, so it can wrap exercisePage inside the
// constant table. The pause and the feedback use it, because paging can reach them without the
// set-up page having run; the item has an enter hook of its own.
constexpr PageRow exercisePageAfterSetUp(PageRow row) {
    row.enter = setUpWhenSkipped;
    return row;
}

constexpr PageRow answerPage() {
    // startItemOnce runs on every frame, as its hook says, and so has to see for itself whether
    // the item was already started; runAnswerFrame does the frame's work after the counter begins.
    // Paging forward goes to the relative page, past the feedback, while leadsTo names the
    // feedback as the item's own way on.
    PageRow row = exercisePage(getExerciseAnswer, "GetExerciseAnswer", 0,
                               {.everyFrame = startItemOnce, .frame = runAnswerFrame}, kAnswerLeadsTo, chromaticIntervals,
                               payAttentionToRelative);
    row.held = false;  // its counter starts at 0 and counts on from there
    // Replaces setUpWhenSkipped, which the two neighbouring pages use, so whatever an item needs
    // when it is entered by paging has to be done by this hook.
    row.enter = enterAnswerPage;
    return row;
}

// The master list of the lesson's states. Narrated pages are joined twice: by the toTopic events
// in their scripts, for a lesson left to run, and by previous and next, for a user who pages. Both
// have to agree when a page is added or moved. The row order also fixes the index under which
// fillPagesWithTheirSets keeps each page's lists. The table is constant, with empty picture lists;
// pageRows() returns the filled copy.
constexpr PageRow kPageRows[] = {
    {.state = preparation, .name = "preparation", .kind = PageKind::preparation},
    {.state = waitInitialisation, .name = "waitInitialisation", .topic = 1, .kind = PageKind::waiting, .held = true,
     .enter = enterWaiting},
    narrated(welcome, "Welcome", {kWelcomeRows, kWelcomeEvents}),
    narrated(showSummeryIntervalIsRelative, "ShowSummeryIntervalIsRelative", {kSummaryRows, kSummaryEvents}),
    narrated(importanceOfIntervals, "ImportanceOfIntervals", {kImportanceRows, kImportanceEvents}, kPagingDefault,
             summaryBasicBuildingBlocks),
    stops(prepareBarCountOff, "prepareBarCountOff"),
    stops(barCountOff, "BarCountOff"),
    stops(prepareChord, "PrepareChord"),
    stops(animation1, "animation1"),
    stops(demoExercisePart1, "DemoExercisePart1"),
    stops(statistics, "statistics"),
    narrated(summaryBasicBuildingBlocks, "SummaryBasicBuildingBlocks", {kBuildingBlocksRows, kBuildingBlocksEvents},
             importanceOfIntervals),
    narrated(termsRelatedToIntervals, "TermsRelatedToIntervals", {kTermsRows, kTermsEvents}),
    narrated(semitoneOrHalfstep, "SemitoneOrHalfstep", {kSemitoneRows, kSemitoneEvents}),
    narrated(summeryRelationshipPitchesAndHalfsteps, "SummeryRelationshipPitchesAndHalfsteps",
             {kHalfStepSummaryRows, kHalfStepSummaryEvents}),
    narrated(introMajorIntervals, "IntroMajorIntervals", {kNumbersRows, kNumbersEvents}),
    narrated(introIntervalInversion, "IntroIntervalInversion", {kInversionRows, kInversionEvents}),
    narrated(introducingPerfectIntervals, "IntroducingPerfectIntervals", {kPerfectRows, kPerfectEvents}),
    narrated(introducingMinorIntervals, "IntroducingMinorIntervals", {kMinorRows, kMinorEvents}),
    narrated(introducingTritone, "IntroducingTritone", {kTritoneRows, kTritoneEvents}),
    narrated(chromaticIntervals, "ChromaticIntervals", {kChromaticRows, kChromaticEvents}),
    // PreviousPage from any page of the exercise goes back to its
    // explanation (the chromatic page) or to its set-up; NextPage from an
    // item skips the feedback.
    exercisePage(narrowWideExercise, "NarrowWideExercise", kSetUpStart, {.frame = runSetUpFrame}, kSetUpLeadsTo),
    exercisePageAfterSetUp(exercisePage(prepareUserWideExercise, "PrepareUserWideExercise", kPauseStart,
                                        {.frame = runPauseFrame}, kPauseLeadsTo, chromaticIntervals)),
    answerPage(),
    exercisePageAfterSetUp(exercisePage(exerciseFeedback, "ExerciseFeedback", kFeedbackStart,
                                        {.frame = runFeedbackFrame}, kFeedbackLeadsTo, narrowWideExercise)),
    narrated(payAttentionToRelative, "PayAttentionToRelative", {kRelativeRows, kRelativeEvents}, narrowWideExercise),
    stops(finish, "finish"),
    {.topic = kLeavingTopic, .kind = PageKind::leaving, .next = kPageStays},
};

// ---- The picture sets each page draws ----

// The sets a row's figure draws. A page loads them itself as it begins, but a
// user who pages on quickly skips the page that loaded a set another page
// draws, so every narrated page names the sets its rows draw and the engine
// loads the missing ones on the page's first frame.
constexpr LessonPictureSet* kMelodySets[] = {&media.imageSet38};
// Only the address of a member of the global media object is used, which is a constant even before
// that object is constructed. So these lists can be read while other globals are still being
// initialised.
constexpr LessonPictureSet* kSideSets[] = {&media.imageSet40};
constexpr LessonPictureSet* kSlideSets[] = {&media.imageSet41};
constexpr LessonPictureSet* kLadderSets[] = {&media.imageSet42};
constexpr LessonPictureSet* kOverlaySets[] = {&media.imageSet43};

// Figures not named here, such as the summary panel and the two charts, give an empty span and
// need none of these sets. A new figure that draws from a set has to be added, or a user who pages
// quickly could reach it before its textures are loaded.
std::span<LessonPictureSet* const> setsOfFigure(int8_t figure) {
    switch (figure) {
        // Two figures far apart in the lesson share one set: the melody of the importance page and
        // the wide picture of the last page. The last page loads only "Images43" itself and so
        // depends on this entry.
        case fig::melody:
        case fig::widePicture: return kMelodySets;
        // The keyboard is drawn on the page about interval numbers, whose own event loads
        // "Images38"; through this case "Images40" is added to what the engine makes ready for it.
        case fig::ladder:
        case fig::staffOnly:
        case fig::keyboard: return kSideSets;
        case fig::slide:
        case fig::inversionBoxes: return kSlideSets;
        // These three figures use the slides from number 12 on, which lie in the second slide set,
        // although the texture table behind both sets is one.
        case fig::leftPicture:
        case fig::ladderPage:
        case fig::wholeTones: return kLadderSets;
        case fig::overlay: return kOverlaySets;
        default: return {};
    }
}

// A set the page loads by its own event rows is left to them, so that a page
// played in order loads as it always did.
bool pageLoadsItself(const PageRow& page, const LessonPictureSet* set) {
    // Pairs each set with the load function made for it. The two sets that are missing, "Images0"
    // and "Images14", are never returned by setsOfFigure, so the question is not asked for them. A
    // new set in setsOfFigure needs a pair here too, or its page would be taken for one that does
    // not load it.
    constexpr std::pair<LessonPictureSet*, void (*)(int32_t)> kLoaders[] = {
        {&media.imageSet38, load<&LessonMedia::imageSet38>}, {&media.imageSet40, load<&LessonMedia::imageSet40>},
        {&media.imageSet41, load<&LessonMedia::imageSet41>}, {&media.imageSet42, load<&LessonMedia::imageSet42>},
        {&media.imageSet43, load<&LessonMedia::imageSet43>},
    };
    // Looks through the whole event list, whatever frame an event stands on, and takes the first
    // call that is the loader of the wanted set. Comparing the function is enough because each set
    // has a load instantiation of its own. A page without events falls through to false.
    for (const EventRow& event : page.script.events)
        for (const auto& [loaded, loader] : kLoaders)
            if (loaded == set && event.call == loader) return true;
    // False puts the set on the list the engine fills: for the interval numbers page and
    // "Images40", for example, the only loader among the events is that of "Images38".
    return false;
}

// The slides a row draws, numbered across "Images41" (0..11) and "Images42"
// (12..29): the slide sets are 120 MB, and a page draws a few of them.
constexpr int32_t kSlidesOf41 = 12;
// One bit per slide, with the 1 widened before the shift so that the result has 64 bits. The
// number has to be 0..63; the lesson's slides use 0..29.
constexpr uint64_t slide(int32_t number) { return uint64_t{1} << number; }
// Both ends are included: slidesFrom(4, 9) sets six bits, 4 to 9, which is 1008. If first is
// greater than last, the loop does not run and the result is 0.
constexpr uint64_t slidesFrom(int32_t first, int32_t last) {
    uint64_t bits = 0;
    for (int32_t number = first; number <= last; ++number) bits |= slide(number);
    return bits;
}
// Says which slides one row may show at any time while it lasts, not just on its first frame. A
// slide left out here would be missing when the figure moves on to it. Figures that draw no slides
// give 0, which adds nothing when the rows of a page are joined.
uint64_t slidesOfRow(const ScriptRow& row) {
    switch (figureOf(row.scene)) {
        // The row's own picture number is the slide number here, so it must be one of 0 to 11:
        // setsOfFigure gives this figure the first slide set only.
        case fig::slide: return slide(row.picture);
        // Turning, the boxes step through pictures 4..9.
        case fig::inversionBoxes: return (row.scene & scene::turning) ? slidesFrom(4, 9) : slide(row.picture);
        // Picture 12, and the inverted world turning through all of "Images42" to 29.
        case fig::leftPicture: return slidesFrom(12, 29);
        // Both figures draw two fixed slides, the first and the last of "Images42", whatever
        // picture the row names. Counted within that set they are 0 and 17.
        case fig::ladderPage:
        case fig::wholeTones: return slide(12) | slide(29);
        default: return 0;
    }
}

// Four lists side by side, where index i is row i of kPageRows in each of them. The rows hold
// spans, not copies, of the vectors beside them, so the object must stay in one place: the rows of
// a copy would still point into the original's vectors.
struct PagesWithTheirSets {
    std::array<PageRow, std::size(kPageRows)> rows{};
    // Sets a page draws but does not load by an event; these are the ones the engine has to bring
    // in when they are missing.
    std::array<std::vector<LessonPictureSet*>, std::size(kPageRows)> sets{};
    // Sets a page both draws and loads by its own event. A set can be in only one of the two lists
    // for the same page, since pageLoadsItself gives the same answer for each of its rows.
    std::array<std::vector<LessonPictureSet*>, std::size(kPageRows)> setsItLoads{};
    // For the two slide sets only, the pictures of the set that the page's rows need, as bits
    // counted from the set's own first picture.
    std::array<std::vector<DrawnPictures>, std::size(kPageRows)> pictures{};
};

// The spans point into the sets' vectors, so both are filled where they stay.
void fillPagesWithTheirSets(PagesWithTheirSets& pages) {
    // Goes through the rows of each page once, collects its sets and slides, and only then hands
    // the finished lists to the page. For the Perfect page this gives "Images41" as a set to bring
    // in, because of the sliding picture in its first row, and "Images42" as one it loads itself.
    for (std::size_t i = 0; i < std::size(kPageRows); ++i) {
        // Copies the constant row into the filled table and binds the name to that copy, so the
        // assignments at the end of the loop change the copy and not kPageRows.
        PageRow& page = pages.rows[i] = kPageRows[i];
        std::vector<LessonPictureSet*>& sets = pages.sets[i];
        std::vector<LessonPictureSet*>& itLoads = pages.setsItLoads[i];
        uint64_t slides = 0;
        // A page without a script has no rows, so its lists and its slide bits stay empty. The
        // bits are joined over all rows, since a set is made ready for the page as a whole.
        for (const ScriptRow& row : page.script.rows) {
            slides |= slidesOfRow(row);
            for (LessonPictureSet* set : setsOfFigure(figureOf(row.scene))) {
                // Chooses the list by asking the event rows, once per row and set. That repeats
                // the same search many times, but the function runs only once in the program.
                std::vector<LessonPictureSet*>& list = pageLoadsItself(page, set) ? itLoads : sets;
                // Many rows of a page draw the same figure, so a set is added only if it is not
                // there yet. The lists hold a few entries at most, and a plain search keeps them
                // in the order of first use.
                if (std::find(list.begin(), list.end(), set) == list.end()) list.push_back(set);
            }
        }
        std::vector<DrawnPictures>& pictures = pages.pictures[i];
        // Only these two sets are broken down into single pictures; the others are named whole.
        // Their order does not matter, as each entry carries its set.
        for (LessonPictureSet* set : {&media.imageSet41, &media.imageSet42}) {
            // Both lists are asked, because the choice of pictures holds no matter who loads the
            // set.
            const bool named = std::find(sets.begin(), sets.end(), set) != sets.end() ||
                               std::find(itLoads.begin(), itLoads.end(), set) != itLoads.end();
            // The bits are renumbered to count within the set. On the Perfect page, slide 11 and
            // slides 12 to 29 are wanted: for "Images41" the mask 0..11 leaves bit 11, and for
            // "Images42" the shift by 12 turns bits 12 to 29 into 0 to 17, one for each of its 18
            // slots.
            if (named) pictures.push_back({set, set == &media.imageSet41 ? slides & slidesFrom(0, kSlidesOf41 - 1)
                                                                   : slides >> kSlidesOf41});
        }
        // The spans are taken only now, after the last push_back: a growing vector may move its
        // elements, and a span taken earlier would then point at the old place. Nothing may be
        // added to these vectors afterwards.
        page.pictureSets = sets;
        page.setsItLoads = itLoads;
        page.picturesDrawn = pictures;
        // Looked up by state, so pages without an entry in kMessages, such as those of the
        // exercise, get an empty title.
        page.messageTitle = messageTextOf(page.state);
    }
}

}  // namespace

// The way for other code to reach the page table, with picture lists and message titles filled in.
// The span refers to an object that lives until the program ends, so it may be kept.
std::span<const PageRow> pageRows() {
    // A local static, so it is ready whenever the first caller comes, even one that runs during
    // the initialisation of another file's globals, as the building of narrationClips does. A
    // global object here could still be unconstructed at that moment.
    static PagesWithTheirSets pages;
    // The comma expression is a way to run the filling exactly once: the initialiser of a local
    // static is evaluated on the first call only. Filling again would append the slide entries a
    // second time and could move vectors that earlier spans point into.
    static const bool filled = (fillPagesWithTheirSets(pages), true);
    (void)filled;
    // Converts to a span of constant rows, so callers can read the table but not change it.
    return pages.rows;
}

// ---- Titles and messages ----

namespace {

// One heading and the frame from which it holds. It lasts until a later row of the same state
// takes over, so no end frame is stored; x is the left edge and is written only where it is not
// 20.
struct TitleRow {
    int32_t state;
    int32_t from;  // the title's first frame
    std::string_view text;
    int32_t x = 20;
};
// Rows of the same state have to stand in the order of their frames, because pageTitleAt keeps the
// last one that fits. The frames repeat numbers from the row tables, such as 13361, where the
// inversion page changes from the chart to its slides, so shifting a page's rows means shifting
// its titles as well. The exercise's own states have no entry.
constexpr TitleRow kTitles[] = {
    {welcome, 1, "Introduction: Characteristics of Intervals"},
    {showSummeryIntervalIsRelative, 2412, "Introduction: Summary Characteristics of Intervals"},
    {importanceOfIntervals, 2718, "Introduction: Importance of Interval"},
    {summaryBasicBuildingBlocks, 5500, "Introduction: Summary Importance of Interval"},
    {termsRelatedToIntervals, 5860, "Introduction: Interval Descriptions"},
    {semitoneOrHalfstep, 6829, "Introduction: The Semitone - the smallest distance"},
    {semitoneOrHalfstep, 7046, "Introduction: The Semitone or the half-step", 560},
    {summeryRelationshipPitchesAndHalfsteps, 10636, "Introduction: Summary Half-Steps and Intervals"},
    {introMajorIntervals, 11096, "Introduction: The intervals number"},
    {introMajorIntervals, 11136, "Introduction: Interval number and Quality", 560},
    {introMajorIntervals, 11649, "Introduction: Interval numbers"},
    {introIntervalInversion, 12973, "Introduction: Interval Qualities"},
    {introIntervalInversion, 13361, "Introduction: Interval Inversion", 560},
    {introducingPerfectIntervals, 14337, "Introduction: Introducing Perfect Intervals"},
    {introducingPerfectIntervals, 16991, "Introduction: Introducing Major Intervals"},
    {introducingMinorIntervals, 17629, "Introduction: Introducing Minor Intervals"},
    {introducingTritone, 19429, "Introduction: Introducing the Tritone"},
    {introducingTritone, 20801, "Introduction: Completing the 12 Simple Intervals"},
    {chromaticIntervals, 21387, "Introduction: Chromatic Intervals"},
    {chromaticIntervals, 22910, "Introduction: Summary Interval Number and Quality"},
    {chromaticIntervals, 23223, "Introduction: Narrow and Wide Intervals"},
    {payAttentionToRelative, 24003, "Introduction: Look for relative characteristics"},
};

// The line for the message area belongs to the state as a whole, so there is no frame here, unlike
// in TitleRow.
struct MessageRow {
    int32_t state;
    std::string_view text;
};
// One row for each narrated state. A second row for the same state would never be used, as the
// search stops at the first. Two neighbouring pages on one subject may share a text, so the line
// stays unchanged when the lesson goes from the explanation to its summary.
constexpr MessageRow kMessages[] = {
    {welcome, "Intervals: A relative Concept"},
    {showSummeryIntervalIsRelative, "Intervals: A relative Concept"},
    {importanceOfIntervals, "Intervals: A cornerstone for melodies"},
    {summaryBasicBuildingBlocks, "Intervals: A cornerstone for melodies"},
    {termsRelatedToIntervals, "How to describe intervals"},
    {semitoneOrHalfstep, "Using semitones to describe the distance"},
    {summeryRelationshipPitchesAndHalfsteps, "Using semitones to describe the distance"},
    {introMajorIntervals, "How to determine the musical interval numbers"},
    {introIntervalInversion, "Inverting intervals"},
    {introducingPerfectIntervals, "Introducing Perfect and Majo intervals"},
    {introducingMinorIntervals, "Introducing Minor intervals"},
    {introducingTritone, "Introducing the Tritone"},
    {chromaticIntervals, "Introducing chromatic interval names"},
    {payAttentionToRelative, "Pay Attention to relative properties"},
};

}  // namespace

// Before a page's first frame its heading names the state.
PageTitle pageTitleAt(int32_t state, int32_t frame) {
    // Starts empty, and stays so for a state without titles or a frame before the first one.
    PageTitle title{};
    // Does not stop at the first match: each fitting row overwrites the one before. At frame 7100
    // of the semitone page both 6829 and 7046 fit, and the second wins, with its x of 560; at
    // frame 6900 only the first fits and x is 20.
    for (const TitleRow& t : kTitles)
        if (t.state == state && frame >= t.from) title = {t.text, t.x};
    return title;
}

// The text is a view of a string literal, so it can be stored in a page row without a copy. Used
// by fillPagesWithTheirSets for each row of the table.
std::string_view messageTextOf(int32_t state) {
    for (const MessageRow& m : kMessages)
        if (m.state == state) return m.text;
    // An empty view is the normal answer for states that have no line of their own, not a sign of
    // failure.
    return {};
}

}  // namespace vm::intervals_intro
