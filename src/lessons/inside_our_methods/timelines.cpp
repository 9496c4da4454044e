/*
 * Holds the lesson's script as rows of frame ranges and derives the teacher's talking movements
 * from it. timelineRows hands out the rows of one state; buildTeacherTimelines converts them with
 * the measured clip lengths, lays hand-written rows and the quiz verdicts over them, and stores
 * the result in two vectors split at kLastEarlyTeacherFrame. Drawing and pose queries then find
 * one row by its frame and swap in the verdict for the answer the quiz holds at that moment. The
 * build has to run before these lookups, because the vectors are empty until then.
 */
#include "lessons/inside_our_methods/timelines.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/stop.h"

#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/shell/teacher_timelines.h"
#include "lessons/spoken_lengths.h"

namespace vm::inside_our_methods {

namespace {

// One row per stretch of the topic's script: the clip started on its first
// frame (kStopOnly: the teacher falls silent), the balloon with its lines as
// shown, and where the teacher stands. The page content of the rows comes
// with the illustrations.
constexpr ScriptRow kWelcomeRows[] = {
    scriptRow(1, 10, kStopOnly, kNoBalloon, 0),
    scriptRow(11, 20, 0, kNoBalloon, 0, at(80, 342)),
    scriptRow(21, 60, 0, beside(at(68, 430), 60, 30, 10, "La"), 0, at(80, 342)),
    scriptRow(61, 70, kStopOnly, kNoBalloon, 0, at(80, 342)),  // walking
    scriptRow(71, 118, 15, up(at(270, 320), 315, 30, 60, "If you recognized this sung pitch"), 0, at(280, 342)),
    scriptRow(119, 128, kStopOnly, kNoBalloon, 0, at(280, 342)),  // walking
    scriptRow(129, 141, 454, up(at(520, 320), 60, 30, 5, "as"), 0, at(480, 342)),
    scriptRow(142, 151, kStopOnly, kNoBalloon, 0, at(480, 342)),  // walking
    scriptRow(152, 179, 16, up(at(765, 320), 110, 30, 20, "the note A,"), 0, at(710, 342)),
    scriptRow(180, 234, 17, up(at(725, 320), 310, 30, 60, "you probably have absolute pitch."), 0, at(740, 342)),
    scriptRow(235, 287, 18, up(at(725, 320), 340, 30, 60, "If you could not recognize the pitch,"), 0, at(740, 342)),
    scriptRow(288, 387, 19, up(at(725, 280), 340, 70, 60, "it may be,", "because you lack", "the necessary education and training."), 0, at(740, 342)),
    scriptRow(388, 508, 20, up(at(725, 280), 355, 70, 60, "You have probably heard the idea", "that absolute pitch is a genetic trait", "that cannot be learned."), 0, at(740, 342)),
    scriptRow(509, 658, 21, up(at(725, 280), 385, 70, 60, "Or the other claim that absolute pitch", "can only be acquired by people", "who have musical training by the age of 5."), 0, at(740, 342)),
    scriptRow(659, 841, 22, up(at(695, 280), 410, 70, 90, "Psychologist Merrowin, of a university,", "relates perfect pitch to speech,", "and speech acquisition."), 0, at(740, 342)),
    scriptRow(842, 988, 23, up(at(725, 280), 340, 70, 60, "Let's take the latter a step further,", "and compare obtaining perfect pitch", "to acquiring a foreign language."), 0, at(740, 342)),
    scriptRow(989, 1128, 24, up(at(538, 233), 490, 50, 60, "First, we see that there is no innate word for \"mama\"", "- usually the first word a child speaks."), 0, at(520, 272)),
    scriptRow(1129, 1227, 25, up(at(538, 233), 380, 50, 60, "The word mama is built from speech sounds", "that are easiest to produce."), 0, at(520, 272)),
    scriptRow(1228, 1305, 26, up(at(485, 183), 370, 50, 60, "But its formal representation in English", "is \"mother\"."), 0, at(467, 222)),
    scriptRow(1306, 1422, 27, up(at(738, 163), 360, 70, 160, "In German,", "for example, the formal representation", "is \"Mutter\"."), 0, at(820, 222)),
    scriptRow(1423, 1557, 28, up(at(608, 183), 450, 50, 290, "Thus, formal words of a language must be learned", "at a later stage of child development."), 0, at(850, 222)),
    scriptRow(1558, 1659, 29, up(at(758, 183), 350, 50, 140, "Now, the same is true for", "relating pitches to their note names:"), 0, at(850, 222)),
    scriptRow(1660, 1696, 30, up(at(558, 234), 250, 30, 50, "The division of the octave,"), 0, at(530, 252)),
    scriptRow(1697, 1849, 31, up(at(333, 199), 335, 70, 20, "into 12 equally distant half steps,", "is a theoretical concept", "that lets us talk about these notes."), 0, at(270, 256)),
    scriptRow(1850, 1998, 32, up(at(558, 214), 445, 50, 200, "Therefore, this pitch-alphabet has to be learned", "similarly to the acquisition of a word-alphabet."), 0, at(680, 252)),
    scriptRow(1999, 2087, 33, up(at(658, 191), 320, 70, 100, "Second,", "the biggest part", "of our native language vocabulary,"), 0, at(710, 252)),
    scriptRow(2088, 2127, 34, up(at(558, 111), 260, 30, 60, "we acquire during childhood,"), 0, at(570, 132)),
    scriptRow(2128, 2198, 35, up(at(558, 111), 405, 30, 60, "seemingly without effort or active learning."), 0, at(570, 132)),
    scriptRow(2199, 2302, 36, up(at(658, 191), 235, 70, 100, "The same is probably true", "for the acquisition of", "the pitch vocabulary."), 0, at(680, 252)),
    scriptRow(2303, 2394, 37, up(at(658, 211), 415, 50, 100, "However,", "since we do not use pitch memory intensively,"), 0, at(710, 252)),
    scriptRow(2395, 2488, 38, up(at(658, 211), 425, 50, 100, "and no value is given to having absolute pitch", "during childhood,"), 0, at(710, 252)),
    scriptRow(2489, 2620, 39, up(at(608, 211), 390, 50, 150, "we neglect to develop pitch associations", "and instead acquire relative pitch skills."), 0, at(710, 252)),
    scriptRow(2621, 2752, 40, up(at(523, 194), 515, 50, 225, "Most of you will recognize the melody of \"Silent Night\",", "regardless of what key it's played in."), 0, at(670, 232)),
    scriptRow(2753, 2832, 6, kNoBalloon, 0, at(700, 232)),
    scriptRow(2833, 2975, 41, up(at(513, 191), 575, 50, 235, "This proves that relative pitch is acquired", "because the brain considers it more useful than absolute pitch."), 0, at(700, 232)),
    scriptRow(2976, 3106, 42, up(at(553, 191), 455, 50, 195, "Now, this does not mean that the pitch vocabulary", "cannot be acquired after early childhood."), 0, at(700, 232)),
    scriptRow(3107, 3219, 43, up(at(553, 191), 370, 50, 195, "It is just that relative pitch is", "in the way, as an obstacle to that goal."), 0, at(700, 232)),
    scriptRow(3220, 3337, 44, up(at(553, 191), 455, 50, 195, "Our brain will try to solve questions about pitch", "using relative pitch skills."), 0, at(700, 232)),
    scriptRow(3338, 3377, kStopOnly, kNoBalloon, 0, at(700, 232)),
};
// Starts at 3378, right after the Welcome's last frame, 3377. Frame numbers run on from table to
// table, so a longer row here would push the later ones. Five rows, those starting at 3378, 3449,
// 3892, 4587 and 4730, appear again in kToldRows with fixed talking stretches and have to be moved
// there as well; toldSpeechOfClip compares first frames for equality, so a copy with an old start
// would miss its clip. The teacher changes from (570, 272) to (650, 192) in the 25 silent frames
// from 4091.
constexpr ScriptRow kForeignLanguageRows[] = {
    scriptRow(3378, 3448, 0, kNoBalloon, 0, at(570, 272)),
    scriptRow(3449, 3580, 45, up(at(558, 209), 430, 70, 60, "Similarly,", "we experience a priority for our native tongue", "when learning a foreign language."), 0, at(570, 272)),
    scriptRow(3581, 3744, 46, up(at(558, 209), 505, 70, 60, "The later we try to learn a foreign language,", "the more difficult it will be", "to abandon the learned patterns from our native tongue."), 0, at(570, 272)),
    scriptRow(3745, 3891, 47, up(at(558, 229), 485, 50, 60, "So, we must abandon our strong associations", "between objects and their native word representation."), 0, at(570, 272)),
    scriptRow(3892, 4090, 48, up(at(558, 209), 520, 70, 60, "When learning a foreign word for an object,", "instead of abandoning our native word, we have to intake", "a new foreign word representation for that object."), 0, at(570, 272)),
    scriptRow(4091, 4115, kStopOnly, kNoBalloon, 0, at(650, 192)),
    scriptRow(4116, 4230, 49, up(at(678, 129), 250, 70, 20, "A neutral word-association site shows us", "the following associations", "to the word \"house\":"), 0, at(650, 192)),
    scriptRow(4231, 4463, 50, up(at(438, 129), 640, 70, 260, "To allow a foreign word to represent an object is difficult,", "because the older we get the more relations to this object we acquire,", "all connected to the native word."), 0, at(650, 192)),
    scriptRow(4464, 4586, 51, up(at(598, 149), 470, 50, 100, "All the experiences we had with a particular object", "have built our understanding of that object."), 0, at(650, 192)),
    scriptRow(4587, 4729, 52, up(at(668, 314), 410, 70, 60, "To reprogram our brains to accept", "all these connections for a new foreign word", "cannot be done directly."), 0, at(645, 372)),
    scriptRow(4730, 4911, 53, up(at(593, 344), 450, 70, 120, "The experiences we had will always be connected", "to this first native word assignment,", "since there was no other connection at that time."), 0, at(630, 402)),
    scriptRow(4912, 5076, 54, up(at(653, 344), 435, 70, 60, "So, if we have to identify something,", "we will always first hear the descriptive words", "with the most intense connections,"), 0, at(630, 402)),
    scriptRow(5077, 5200, 55, up(at(573, 364), 440, 50, 140, "- or what the brain thinks are the most relevant", "connections: the words of our native language."), 0, at(630, 402)),
    scriptRow(5201, 5326, 56, up(at(650, 359), 430, 50, 60, "Thus, until this reprogramming has taken place,", "we have to use a bridge."), 0, at(660, 402)),
    scriptRow(5327, 5509, 57, up(at(570, 339), 500, 70, 140, "However, the more intensely we use a foreign word,", "the more associations", "and thus relevance this new foreign word will take on."), 0, at(660, 402)),
    scriptRow(5510, 5647, 58, up(at(650, 339), 350, 70, 60, "If we are living in a foreign country,", "the language spoken there may become", "the one in which we think of things."), 0, at(660, 402)),
    scriptRow(5648, 5767, 59, up(at(630, 339), 350, 70, 80, "Thus the newly acquired language", "may become more relevant in our life", "than our native tongue."), 0, at(660, 402)),
    scriptRow(5768, 5866, 60, up(at(650, 359), 310, 50, 60, "This situation is also known as", "\"thinking in a foreign language\"."), 0, at(660, 402)),
    scriptRow(5867, 5966, kStopOnly, kNoBalloon, 0, at(660, 402)),
};
// Balloons made with up keep the sum of y and height: 247 with 30, 227 with 50 and 207 with 70
// each give 277. A line more or less in such a balloon therefore changes its y by 20 as well as
// its height. From 7155 on the balloons are made with beside and keep their right edge instead,
// 188 + 430 and 158 + 460 both being 618. A sentence can run over several rows: the one begun at
// 6397 ends with the row at 6644.
constexpr ScriptRow kMotivationRows[] = {
    scriptRow(5967, 5971, 0, kNoBalloon, 0, at(590, 272)),
    scriptRow(5972, 6088, 61, up(at(520, 227), 380, 50, 120, "Third, for the pronunciation of words", "it is even more difficult to be accurate,"), 0, at(590, 272)),
    scriptRow(6089, 6228, 62, up(at(520, 227), 495, 50, 120, "since the control of our vocal cord muscles stops", "developing after we have mastered our native language."), 0, at(590, 272)),
    scriptRow(6229, 6396, 63, up(at(520, 227), 505, 50, 120, "Or, at least, it is very hard to train your vocal cords", "without appropriate feedback to guide such efforts."), 0, at(590, 272)),
    scriptRow(6397, 6574, 64, up(at(520, 207), 395, 70, 120, "Therefore, it may seem nearly impossible", "to regain the ability to identify pitches,", "because the relative pitch characteristics,"), 0, at(590, 272)),
    scriptRow(6575, 6643, 65, up(at(520, 247), 445, 30, 120, "- present in all songs and musical activities -, "), 0, at(590, 272)),
    scriptRow(6644, 6743, 66, up(at(520, 247), 530, 30, 120, "will take precedence over absolute pitch detection skills."), 0, at(590, 272)),
    scriptRow(6744, 6840, 67, up(at(520, 227), 470, 50, 120, "Now, we know", "that we are capable of learning a foreign language."), 0, at(590, 272)),
    scriptRow(6841, 6976, 68, up(at(490, 227), 610, 50, 150, "We also know that it may take many years of daily practice and use", "to acquire a foreign language."), 0, at(590, 272)),
    scriptRow(6977, 7154, 69, up(at(520, 207), 460, 70, 120, "To perfect such a skill,", "we have to listen to native speakers,", "and actively use the language for quite some time."), 0, at(590, 272)),
    scriptRow(7155, 7342, 70, beside(at(188, 192), 430, 70, 10, "Usually, in respect of language comprehension,", "you cannot outrun a native speaker,", "who has acquired the language from day one."), 0, at(570, 132)),
    scriptRow(7343, 7466, 71, beside(at(193, 212), 425, 50, 10, "The process of acquiring one's native language", "is a continuous, lifelong process. "), 0, at(570, 132)),
    scriptRow(7467, 7630, 72, beside(at(158, 192), 460, 70, 10, "However, a foreigner who adapts a foreign language", "can outperform a native speaker", "who cares little about his language."), 0, at(570, 132)),
    scriptRow(7631, 7798, 73, beside(at(188, 192), 430, 70, 10, "For example,", "the native speaker may not care about spelling,", "correct grammar, or expanding the vocabulary."), 0, at(570, 132)),
    scriptRow(7799, 7838, kStopOnly, kNoBalloon, 0, at(570, 132)),
};
// With the teacher at (760, 272), the number before the text follows the balloon: x 690 goes with
// 120, 610 with 200 and 490 with 320, each pair giving 810. Moving such a balloon to the left
// means raising that number by the same amount. A row can also be a pause: 11566 to 11615 silence
// the voice for 50 frames inside a sentence. The sums spoken are 20 notes at 5 cents, 100 cents or
// a semitone, and 5 notes at 5 cents, 25 cents, which exceeds a precision of 20.
constexpr ScriptRow kPitchLanguageRows[] = {
    scriptRow(7839, 7878, 0, kNoBalloon, 0, at(570, 132)),
    scriptRow(7879, 7982, 74, up(at(558, 111), 525, 30, 60, "So, what does this all mean for acquiring absolute pitch?"), 0, at(570, 132)),
    scriptRow(7983, 8075, 75, beside(at(228, 134), 365, 50, 10, "We think that absolute pitch", "can be learned like a foreign language."), 0, at(510, 84)),
    scriptRow(8076, 8180, 76, beside(at(158, 134), 435, 50, 10, "The main barrier is the time and effort needed,", "versus the gained ability."), 0, at(510, 84)),
    scriptRow(8181, 8279, 77, up(at(700, 230), 410, 50, 110, "For example,", "it would be nice to speak Chinese perfectly."), 0, at(730, 272)),
    scriptRow(8280, 8397, 78, up(at(690, 230), 370, 50, 120, "But how many of us actually will start", "a year-long course for learning Chinese?"), 0, at(760, 272)),
    scriptRow(8398, 8531, 79, up(at(610, 230), 455, 50, 200, "Motivations to learn Chinese may be much stronger", "than those for acquiring absolute pitch."), 0, at(760, 272)),
    scriptRow(8532, 8699, 80, up(at(680, 210), 400, 70, 130, "For example, in learning Chinese,", "you have the possibility to enter", "the lucrative and expanding Chinese market."), 0, at(760, 272)),
    scriptRow(8700, 8828, 81, up(at(490, 230), 570, 50, 320, "Chances are higher that you can profit from language knowledge", "than if you learn the musical alphabet."), 0, at(760, 272)),
    scriptRow(8829, 8975, 82, up(at(540, 230), 520, 50, 270, "Even if you stop the Chinese course after a year,", "you are still able to use your knowledge to some degree."), 0, at(760, 272)),
    scriptRow(8976, 9118, 83, up(at(650, 210), 470, 50, 90, "For absolute pitch this is only partially true.", "You might go along using relative pitch quite well."), 0, at(690, 252)),
    scriptRow(9119, 9347, 84, up(at(580, 190), 550, 70, 160, "Since there are basically only twelve notes that you must", "be able to recognize, your motivation will rapidly decrease,", "if you cannot see progress after a few days."), 0, at(690, 252)),
    scriptRow(9348, 9571, 85, up(at(580, 190), 540, 70, 160, "So, people are spending five or ten years of daily training", "to learn a foreign language, but almost no-one will spend", "such an amount to acquire absolute pitch."), 0, at(690, 252)),
    scriptRow(9572, 9733, 86, up(at(480, 230), 615, 50, 160, "Two primary reasons why people continue to learn a foreign language", "are: 1) motivation to reach a goal,"), 0, at(590, 272)),
    scriptRow(9734, 9795, 87, up(at(600, 250), 240, 30, 40, "and 2) they see progress."), 0, at(590, 272)),
    scriptRow(9796, 9936, 88, up(at(500, 230), 570, 50, 140, "Yes, your vocabulary and understanding of the foreign language", "grow noticeably over time."), 0, at(590, 272)),
    scriptRow(9937, 10060, 89, up(at(500, 230), 430, 50, 140, "Now, to learn absolute pitch,", "little seems in favor of the learning process:"), 0, at(590, 272)),
    scriptRow(10061, 10180, 90, up(at(600, 230), 370, 50, 40, "The uses for absolute pitch are rare,", "and real progress is not always obvious."), 0, at(590, 272)),
    scriptRow(10181, 10295, 91, up(at(600, 230), 415, 50, 40, "However, in the latter point we can help you:", "by tracking your progress."), 0, at(590, 272)),
    scriptRow(10296, 10474, 92, up(at(600, 210), 360, 70, 40, "And, for the first point,", "we know a good reason to motivate you", "to acquire absolute pitch: orientation."), 0, at(590, 272)),
    scriptRow(10475, 10576, 93, up(at(290, 355), 310, 50, 40, "Let's compare musical orientation", "with finding a location on a map."), 0, at(250, 392)),
    scriptRow(10577, 10640, 94, up(at(290, 375), 345, 30, 40, "If you have only relative directions,"), 0, at(250, 392)),
    scriptRow(10641, 10723, 95, up(at(290, 375), 390, 30, 40, "for example: after four blocks turn right,"), 0, at(250, 392)),
    scriptRow(10724, 10770, 96, up(at(460, 133), 295, 30, 70, "then you might get into trouble,"), 0, at(480, 152)),
    scriptRow(10771, 10862, 97, up(at(448, 146), 575, 30, 70, "if the third block turns out to have a very small intersection."), 0, at(438, 165)),
    scriptRow(10863, 10939, 98, up(at(448, 146), 480, 30, 70, "Did the directions count this one as a block or not?"), 0, at(438, 165)),
    scriptRow(10940, 11222, 99, up(at(390, 135), 605, 70, 350, "Absolute orientation points, such as a church, a railway crossing,", "a warehouse, or a street-name, will give you more confidence", "in directions and confirm that you are on the correct path."), 0, at(662, 192)),
    scriptRow(11223, 11346, 100, up(at(700, 190), 315, 70, 40, "In music, absolute pitch", "might be seen as the equivalent of", "\"you know where you stand\"."), 0, at(690, 252)),
    scriptRow(11347, 11423, 101, up(at(700, 210), 265, 50, 40, "This is especially important", "for a cappella singing."), 0, at(690, 252)),
    scriptRow(11424, 11514, 102, up(at(700, 210), 350, 50, 40, "Let's assume your relative pitch sense", "is always five cents flat."), 0, at(690, 252)),
    scriptRow(11515, 11565, 103, up(at(900, 235), 210, 30, 150, "So, after twenty notes  "), 0, at(970, 252)),
    scriptRow(11566, 11615, kStopOnly, kNoBalloon, 0, at(970, 252)),
    scriptRow(11616, 11704, 104, up(at(840, 215), 260, 50, 210, "you would be 100 cents flat,", "or a semitone off."), 0, at(970, 252)),
    scriptRow(11705, 11830, 105, up(at(690, 215), 420, 50, 360, "If you are not absolute pitch-oriented,", "you would not realize you are off a semitone."), 0, at(970, 252)),
    scriptRow(11831, 12016, 106, up(at(315, 210), 715, 50, 70, "If you have absolute pitch to a precision of twenty cents,", "then after five notes you would realize your deviation from the correct pitch."), 0, at(305, 252)),
    scriptRow(12017, 12222, 107, up(at(315, 190), 530, 70, 70, "Fortunately, we seldom sing or play without accompaniment,", "so most often we synchronize with the accompaniment,", "and avoid drifting off key."), 0, at(335, 252)),
    scriptRow(12223, 12350, 108, up(at(315, 210), 455, 50, 70, "So, orientation is not really a compelling reason", "to acquire absolute pitch."), 0, at(335, 252)),
    scriptRow(12351, 12390, kStopOnly, kNoBalloon, 0, at(320, 272)),
};
// The first row starts clip 109 at once; the silence before it is the 40 frames, 12351 to 12390,
// that close the previous table. A row gives one place for its whole range, so the teacher is at x
// 600 on frame 12906 and at 830 on 12907 unless other code slides him. The three method names are
// rows of their own, 12907, 12952 and 13021, which lets each name appear with its clip. The last
// row leaves him at (830, 210), where the next table begins.
constexpr ScriptRow kOurMethodRows[] = {
    scriptRow(12391, 12507, 109, up(at(590, 120), 305, 70, 60, "However, a good ear is still one", "of the most important skills", "for any musician."), 0, at(600, 180)),
    scriptRow(12508, 12571, 110, up(at(590, 190), 365, 30, 60, "So acquiring absolute pitch can be used"), 0, at(600, 210)),
    scriptRow(12572, 12643, 111, up(at(420, 170), 255, 50, 40, "to set as a measurable goal", "for ear training."), 0, at(380, 210)),
    scriptRow(12644, 12714, 112, up(at(620, 170), 305, 50, 30, "However,", "the progress should be trackable."), 0, at(570, 210)),
    scriptRow(12715, 12831, 113, up(at(620, 150), 420, 70, 30, "Searching around in the dark,", "not seeing the light at the end of the tunnel", "is frustrating,"), 0, at(600, 210)),
    scriptRow(12832, 12906, 114, up(at(620, 170), 270, 50, 30, "so we have introduced", "the following three methods:"), 0, at(600, 210)),
    scriptRow(12907, 12951, 115, up(at(820, 190), 250, 30, 60, "the Dererar Ezerar Method,"), 0, at(830, 210)),
    scriptRow(12952, 13020, 116, up(at(820, 170), 310, 50, 60, "the Rerede Ruvavo Vurudez Method,", "and"), 0, at(830, 210)),
    scriptRow(13021, 13070, 117, up(at(820, 190), 275, 30, 60, "the Interval Overtone Method."), 0, at(830, 210)),
    scriptRow(13071, 13110, kStopOnly, kNoBalloon, 0, at(830, 210)),
};
// The growing list of note counts is one balloon spread over five rows, 15430 to 15642: position,
// width and height stay at (485, 320), 340 and 50 while the text gains numbers, so the box does
// not jump. Its height fits two lines from the start, although the second line first comes at
// 15553. The clips are 140, 452, 453, 141 and 142, so a clip number cannot be worked out from its
// neighbours. The table ends with the teacher at (810, 210), the place the next one starts from.
constexpr ScriptRow kFunnelRows[] = {
    scriptRow(13111, 13150, 0, kNoBalloon, 0, at(830, 210)),
    scriptRow(13151, 13236, 118, up(at(820, 150), 240, 70, 60, "The first,", "the Dererar Ezerar Method", "is most important:"), 0, at(830, 210)),
    scriptRow(13237, 13320, 119, up(at(790, 130), 330, 50, 240, "We believe in a strong relationship,", "between memory,"), 0, at(950, 170)),
    scriptRow(13321, 13359, 120, up(at(80, 150), 160, 30, 120, "muscle activity,", ""), 0, at(120, 170)),
    scriptRow(13360, 13396, 121, up(at(700, 150), 135, 30, 60, "and imitation."), 0, at(680, 170)),
    scriptRow(13397, 13539, 122, up(at(680, 110), 310, 70, 80, "In other words, you must use", "your vocal-cord muscle movements", "to capture sound characteristics."), 0, at(680, 170)),
    scriptRow(13540, 13599, 123, up(at(680, 130), 225, 50, 80, "We know that every voice", "is very personal."), 0, at(710, 170)),
    scriptRow(13600, 13758, 124, up(at(580, 110), 470, 70, 180, "You may not like the idea of presenting your voice", "to someone else for the purpose of getting feedback", "over a long time."), 0, at(710, 170)),
    scriptRow(13759, 13984, 125, up(at(375, 110), 725, 70, 385, "Aggravating the situation will be", "that this person must have the ability to recognize pitch,", "therefore correct your performance relentlessly, which could prove distressing."), 0, at(710, 170)),
    scriptRow(13985, 14157, 126, up(at(230, 210), 500, 70, 190, "Fortunately, technology allows us to give you feedback", "on your pitch performance", "without engaging a pitch-experienced person."), 0, at(340, 270)),
    scriptRow(14158, 14308, 127, up(at(230, 230), 480, 50, 190, "So you can learn to control your vocal cord muscles", "at your own pace and free from interpersonal stress."), 0, at(370, 270)),
    scriptRow(14309, 14403, 128, up(at(230, 230), 330, 50, 190, "Yet, this alone may not give", "enough motivation to keep you going."), 0, at(370, 270)),
    scriptRow(14404, 14532, 129, up(at(230, 230), 460, 50, 185, "You still might say: I tried 10 times", "and failed to give a correct answer the other day."), 0, at(370, 270)),
    scriptRow(14533, 14606, 130, up(at(820, 150), 220, 70, 60, "This is", "where our funnel method", "comes to your aid."), 0, at(830, 210)),
    scriptRow(14607, 14736, 131, up(at(550, 394), 460, 50, 40, "From the beginning the funnel allows you to score,", "even if you are more than two whole tones off."), 0, at(510, 434)),
    scriptRow(14737, 14794, 132, up(at(550, 414), 355, 30, 40, "Do not under-estimate this first step. "), 0, at(510, 434)),
    scriptRow(14795, 14937, 133, up(at(550, 394), 500, 50, 40, "The points are not just given for free, you still have", "to concentrate on the sound production process."), 0, at(510, 434)),
    scriptRow(14938, 15028, 134, beside(at(500, 320), 330, 50, 10, "To introduce you, the method starts", "with only two notes."), 0, at(780, 250)),
    scriptRow(15029, 15101, 135, beside(at(560, 320), 270, 50, 10, "Choose notes that you can hum", "or sing comfortably,"), 0, at(780, 250)),
    scriptRow(15102, 15185, 136, down(at(100, 400), 150, 30, 110, "for example: C3"), 0, at(160, 240)),
    scriptRow(15186, 15243, 137, down(at(180, 400), 70, 30, 30, "and D3."), 0, at(160, 240)),
    scriptRow(15244, 15341, 138, beside(at(440, 320), 385, 50, 10, "In each subsequent lesson", "we add additional notes for you to master."), 0, at(780, 250)),
    scriptRow(15342, 15429, 139, beside(at(595, 320), 230, 50, 10, "That is, before we start", "to narrow the tolerance,"), 0, at(780, 250)),
    scriptRow(15430, 15499, 140, beside(at(485, 320), 340, 50, 10, "we expand our vocabulary to 3, "), 0, at(780, 250)),
    scriptRow(15500, 15528, 452, beside(at(485, 320), 340, 50, 10, "we expand our vocabulary to 3, 5, "), 0, at(780, 250)),
    scriptRow(15529, 15552, 453, beside(at(485, 320), 340, 50, 10, "we expand our vocabulary to 3, 5, 8,"), 0, at(780, 250)),
    scriptRow(15553, 15583, 141, beside(at(485, 320), 340, 50, 10, "we expand our vocabulary to 3, 5, 8,", "13, "), 0, at(780, 250)),
    scriptRow(15584, 15642, 142, beside(at(485, 320), 340, 50, 10, "we expand our vocabulary to 3, 5, 8,", "13, and finally 18 notes."), 0, at(780, 250)),
    scriptRow(15643, 15755, 143, up(at(550, 394), 380, 50, 40, "Once you have mastered this level,", "you start again with the first two notes."), 0, at(510, 434)),
    scriptRow(15756, 15837, 144, up(at(550, 378), 320, 50, 40, "However, this time", "the allowed tolerance is narrower."), 0, at(510, 418)),
    scriptRow(15838, 15973, 145, up(at(550, 358), 320, 70, 40, "In this way the task of producing,", "a certain pitch accurately,", "requires more attention."), 0, at(510, 418)),
    scriptRow(15974, 16048, 146, up(at(550, 378), 325, 50, 40, "At the same time", "your listening skills will improve:"), 0, at(510, 418)),
    scriptRow(16049, 16163, 147, up(at(550, 358), 325, 70, 40, "your ability to determine", "the deviation from the target pitch", "will increase."), 0, at(510, 418)),
    scriptRow(16164, 16245, 148, up(at(550, 398), 480, 30, 40, "Failures within the narrower bands will occur again."), 0, at(510, 418)),
    scriptRow(16246, 16395, 149, up(at(550, 378), 555, 50, 40, "However, because we track your progress,", "you know that you were able to do it for a larger tolerance."), 0, at(510, 418)),
    scriptRow(16396, 16486, 150, up(at(550, 394), 315, 50, 40, "Go back and verify that indeed", "you made progress that has lasted."), 0, at(510, 434)),
    scriptRow(16487, 16609, 151, up(at(550, 394), 465, 50, 40, "You might have to repeat the previous level again,", "but you will master it much faster."), 0, at(510, 434)),
    scriptRow(16610, 16725, 152, up(at(550, 394), 375, 50, 40, "Therefore, you will admit that, at least", "partially, the sounds stick with you."), 0, at(510, 434)),
    scriptRow(16726, 16798, 153, up(at(500, 414), 500, 30, 80, "Practice will ensure that you will fail less and less."), 0, at(510, 434)),
    scriptRow(16799, 16954, 154, up(at(550, 358), 485, 70, 40, "So you will produce,", "and therefore recognize", "and remember, pitches to ever-better accuracy levels."), 0, at(510, 418)),
    scriptRow(16955, 17110, 155, up(at(550, 342), 420, 70, 40, "However, depending on your musical background,", "it may still take a year,", "or more, of daily training,"), 0, at(510, 402)),
    scriptRow(17111, 17195, 156, up(at(470, 333), 325, 50, 90, "until you have enough fine control", "of your vocal cord muscles,"), 0, at(480, 373)),
    scriptRow(17196, 17353, 157, up(at(470, 313), 410, 70, 90, "so that with the imagination alone", "you can hear the sound with your \"inner ear\"", "to a desired precision of 50 cents."), 0, at(480, 373)),
    scriptRow(17354, 17425, 158, up(at(470, 333), 265, 50, 90, "Are you disappointed", "about the time frame needed?"), 0, at(510, 373)),
    scriptRow(17426, 17646, 159, up(at(450, 220), 585, 70, 160, "Remember, in learning a foreign language,", "- depending on your age and other language experience -,", "it may take even longer to acquire a basic language certificate."), 0, at(530, 280)),
    scriptRow(17647, 17815, 160, up(at(560, 130), 450, 70, 320, "To accelerate the learning process", "we suggest that you use the Rerede Ruvavo Vurudez", "at the same time as the Dererar Ezerar method."), 0, at(800, 190)),
    scriptRow(17816, 17855, kStopOnly, kNoBalloon, 0, at(810, 210)),
};
// Two silent rows follow each other at 19026 and 19066; they are separate because the teacher's x
// differs, 385 and then 520, and a row holds one place. With him at (860, 100) the beside balloons
// share a right edge, 255 + 655 and 650 + 260 both being 910, so a wider text needs a smaller x.
// Numbers in the texts depend on one another: five Cs and four Gs make nine notes, the Fs bring
// them to 13, and the distances of 7 and 5 half steps add up to 12.
constexpr ScriptRow kAnchorRows[] = {
    scriptRow(17856, 17895, 0, kNoBalloon, 0, at(810, 210)),
    scriptRow(17896, 18073, 161, up(at(495, 170), 615, 50, 360, "The Rerede Ruvavo Vurudez method supports the Dererar Ezerar method", "in helping you, to orientate yourself better in the pitch realm."), 0, at(810, 210)),
    scriptRow(18074, 18180, 162, up(at(220, 365), 380, 50, 160, "Anyway, your voice range will most likely", "not span four octaves."), 0, at(300, 402)),
    scriptRow(18181, 18305, 163, up(at(645, 170), 465, 50, 235, "So you'll need another method for learning", "to recognize the pitches outside your vocal range."), 0, at(830, 210)),
    scriptRow(18306, 18452, 164, up(at(730, 150), 360, 70, 150, "As the name implies, in this method", "the characteristic of a particular note", "is presented in all octaves."), 0, at(830, 210)),
    scriptRow(18453, 18532, 165, up(at(220, 310), 300, 50, 160, "First you learn", "to distinguish the Cs by Octave."), 0, at(300, 346)),
    scriptRow(18533, 18757, 166, up(at(220, 290), 420, 70, 160, "Since there are only five notes,", "- C2, C3, C4, C5 and C6 -,", "it should be fairly easy to distinguish them."), 0, at(300, 346)),  // climbing
    scriptRow(18758, 18828, 167, up(at(220, 310), 280, 50, 160, "Thus giving you anchor pitches", "an Octave apart."), 0, at(330, 350)),
    scriptRow(18829, 18915, 168, up(at(270, 175), 290, 50, 160, "So, when you are asked", "to identify the sound you hear,"), 0, at(355, 215)),
    scriptRow(18916, 19025, 169, up(at(270, 175), 400, 50, 160, "it should be fairly simple for you", "to give the correct answer in the exercise."), 0, at(385, 215)),
    scriptRow(19026, 19065, kStopOnly, kNoBalloon, 0, at(385, 215)),
    scriptRow(19066, 19105, kStopOnly, kNoBalloon, 0, at(520, 215)),
    scriptRow(19106, 19169, 170, beside(at(500, 190), 370, 30, 10, "You may be tempted to continue quickly,"), 0, at(820, 100)),
    scriptRow(19170, 19250, 171, beside(at(700, 150), 210, 50, 10, "on to the next lesson,", "where we add the Gs."), 0, at(830, 100)),
    scriptRow(19251, 19333, 172, beside(at(630, 170), 280, 50, 10, "But we recommend going slowly.", "Take your time!"), 0, at(860, 100)),
    scriptRow(19334, 19583, 173, beside(at(255, 150), 655, 70, 10, "For the orientation process it is more important", "that you learn to distinguish and recognize these five notes perfectly,", "than to encounter the land of endless possibilities."), 0, at(860, 100)),
    scriptRow(19584, 19708, 174, beside(at(490, 150), 420, 70, 10, "Don't worry", "that you will recognize these five notes only", "in this exercise context."), 0, at(860, 100)),
    scriptRow(19709, 19793, 175, beside(at(650, 170), 260, 50, 10, "You can generalize the skill", "to other instruments later."), 0, at(860, 100)),
    scriptRow(19794, 19965, 176, beside(at(445, 150), 465, 70, 10, "In this setting, the idea is", "to learn to exclude wrong notes among a small set,", "and to identify the correct note."), 0, at(860, 100)),
    scriptRow(19966, 20072, 177, beside(at(550, 150), 360, 50, 10, "In this exercise we exclude other notes", "that don't belong to the set of five. "), 0, at(860, 100)),
    scriptRow(20073, 20196, 178, beside(at(555, 150), 355, 70, 10, "So you will be certain", "that the note you're asked to identify", "belongs to the small set presented."), 0, at(860, 100)),
    scriptRow(20197, 20310, 179, up(at(680, 440), 280, 70, 85, "The method builds on expanding", "a solid knowledge base", "with similar characteristics."), 0, at(685, 500)),
    scriptRow(20311, 20382, 180, up(at(680, 460), 250, 50, 85, "Notes an octave apart", "have a strong relationship."), 0, at(685, 500)),
    scriptRow(20383, 20458, 181, up(at(680, 460), 255, 50, 85, "This approach assists you", "in building anchor pitches."), 0, at(715, 500)),
    scriptRow(20459, 20625, 182, up(at(680, 440), 400, 70, 85, "The method will add new notes very slowly,", "just one other category of sounds at a time", "to the sounds already learned. "), 0, at(715, 500)),
    scriptRow(20626, 20843, 183, up(at(440, 305), 670, 70, 280, "You are advised to learn to recognize", "these old and new notes within this limited context, until you can assign", "all the pitches consistently to their corresponding notes."), 0, at(640, 365)),
    scriptRow(20844, 20908, 184, up(at(680, 280), 410, 30, 110, "When you are able to distinguish all the Cs,"), 0, at(710, 300)),
    scriptRow(20909, 20979, 185, up(at(680, 180), 390, 30, 110, "the method continues by adding all the Gs:"), 0, at(710, 200)),
    scriptRow(20980, 21123, 186, up(at(390, 160), 245, 50, 40, "That is G2, G3, G4, and G5", "(the notes in red)."), 0, at(350, 200)),
    scriptRow(21124, 21358, 187, beside(at(180, 130), 730, 70, 10, "In this exercise you will easily recognize", "when a note with a different characteristic, - the G characteristic - is played,", "since it will sound different than the Cs you will have learned."), 0, at(830, 100)),
    scriptRow(21359, 21573, 188, beside(at(220, 150), 690, 50, 10, "Since you can rely on the new (unrecognizable) notes as Gs,", "it should not be too complicated to assign the G to the appropriate octave."), 0, at(830, 100)),
    scriptRow(21574, 21670, 189, beside(at(480, 170), 430, 50, 10, "Especially because you will already have built", "an anchor of Cs in your \"inner ear\". "), 0, at(860, 100)),
    scriptRow(21671, 21735, kStopOnly, kNoBalloon, 0, at(860, 100)),
    scriptRow(21736, 21817, 190, down(at(330, 440), 300, 50, 50, "If we look at the distances", "between the notes in half steps,"), 0, at(300, 280)),
    scriptRow(21818, 21899, 191, down(at(330, 440), 230, 50, 50, "we see that the Cs", "are 12 half steps apart."), 0, at(270, 280)),
    scriptRow(21900, 21992, 192, down(at(490, 440), 405, 50, 50, "By adding the Gs,", "the distance that distinguishes the pitches"), 0, at(460, 280)),
    scriptRow(21993, 22083, 193, down(at(500, 430), 270, 50, 40, "decreases to 7 half steps", "between C and the G above it,"), 0, at(430, 270)),
    scriptRow(22084, 22165, 194, down(at(500, 465), 310, 50, 40, "or 5 half steps", "between the G and the C above it."), 0, at(430, 305)),
    scriptRow(22166, 22288, 195, down(at(680, 425), 390, 70, 40, "Instead of the Gs,", "we could have taken the note in the middle", "of the octave: the Tritone."), 0, at(610, 265)),
    scriptRow(22289, 22560, 196, up(at(540, 195), 580, 70, 140, "The Tritone sound would be easier to distinguish from the C,", "or the interval between G and C, because its interval sound has", "less in common with the C octaves, or with the G and C interval."), 0, at(610, 265)),
    scriptRow(22561, 22636, 197, down(at(680, 425), 410, 50, 40, "However,", "we have our reasons for proceeding this way "), 0, at(640, 265)),
    scriptRow(22637, 22710, 198, up(at(670, 230), 450, 30, 160, "and explain them in our Interval Overtone method."), 0, at(780, 250)),
    scriptRow(22711, 22873, 199, up(at(670, 300), 360, 70, 85, "So, first learn the Gs", "until you can differentiate and assign", "the Cs and Gs with 100 % accuracy."), 0, at(680, 360)),
    scriptRow(22874, 23048, 200, up(at(640, 240), 460, 70, 160, "To be successful with the exclusion method", "you are forced to deal intensively", "with the notes already learned, and the new notes."), 0, at(720, 300)),
    scriptRow(23049, 23194, 201, up(at(670, 140), 345, 70, 120, "When you are ready for the next step", "the method continues by adding", "the next strongest overtones: the Fs."), 0, at(710, 200)),
    scriptRow(23195, 23398, 202, up(at(670, 140), 510, 70, 120, "Now there are 13 notes (with three tone characteristics)", "to choose from - and you will have to listen", "more carefully to distinguish the notes."), 0, at(740, 200)),
    scriptRow(23399, 23533, 203, up(at(670, 160), 405, 50, 120, "But you will see that distinguishing all 13", "is still achievable, within this exercise."), 0, at(740, 200)),
    scriptRow(23534, 23726, 204, up(at(570, 140), 475, 70, 220, "If you make too many errors, you may need to return", "to the previous level, with fewer notes,", "to refresh the pitches already learned."), 0, at(740, 200)),
    scriptRow(23727, 23894, 205, up(at(450, 160), 665, 50, 340, "Now, if you think that it is not worth the effort,", "because you would never find yourself in such a setting as this exercise,"), 0, at(740, 200)),
    scriptRow(23895, 24055, 206, up(at(480, 160), 620, 50, 310, "trust us: if you can distinguish the notes in this exercise setting,", "you will be pleased to observe your progress:"), 0, at(740, 200)),
    scriptRow(24056, 24095, 207, up(at(750, 180), 130, 30, 40, "note by note."), 0, at(740, 200)),
    scriptRow(24096, 24182, 208, up(at(670, 160), 300, 50, 120, "And that is an important point:", "you can track your progress."), 0, at(740, 200)),
    scriptRow(24183, 24359, 209, up(at(320, 160), 690, 50, 470, "You will also realize that the process of learning to differentiate pitches", "is needed in order to set out on the pitch recognition path."), 0, at(740, 200)),
    scriptRow(24360, 24492, 210, up(at(670, 140), 390, 70, 120, "The next method,", "the Interval Overtone Method,", "introduces you to learning relative pitch."), 0, at(740, 200)),
    scriptRow(24493, 24532, kStopOnly, kNoBalloon, 0, at(740, 200)),
};
// The first row names no place for the teacher. Rows without clip or balloon at 24970 and 24990
// last 20 and 160 frames, a pair of lengths that returns in the quiz feedback at 26793, 27848 and
// 28615. The answers are packed into order on frames 25580 to 25604, the range packFactorAt is
// made for, so the bounds of that row and the function have to change together. The longest pause,
// 378 frames from 25676 to 26053, lies between the news that the list is randomized and the next
// sentence.
constexpr ScriptRow kMelodyIntroRows[] = {
    scriptRow(24533, 24572, kStopOnly, kNoBalloon, 0),
    scriptRow(24573, 24652, 211, up(at(228, 231), 300, 50, 60, "Can you name a song that begins", "with an ascending Perfect Fifth? "), 0, at(240, 272)),
    scriptRow(24653, 24732, kStopOnly, kNoBalloon, 0, at(240, 272)),
    scriptRow(24733, 24769, 212, up(at(228, 251), 160, 30, 60, "Do you know one?"), 0, at(240, 272)),
    scriptRow(24770, 24841, 213, up(at(228, 231), 435, 50, 60, "No?", "Then you can benefit greatly with ear training."), 0, at(240, 272)),
    scriptRow(24842, 24866, kStopOnly, kNoBalloon, 0, at(240, 272)),  // walking
    scriptRow(24867, 24969, 214, up(at(598, 131), 470, 50, 370, "You can start by learning", "the relationship of intervals in openings of songs."), 0, at(920, 172)),
    scriptRow(24970, 24989, 0, kNoBalloon, 0, at(920, 172)),
    scriptRow(24990, 25149, 0, kNoBalloon, 0, at(920, 172)),
    scriptRow(25150, 25265, 215, up(at(638, 131), 470, 50, 330, "Here is a list of the 13 simple ascending intervals", "with an associated song."), 0, at(920, 172)),
    scriptRow(25266, 25438, 216, up(at(478, 111), 580, 70, 490, "Note:", "no musical experience is required to learn these relationships.", "They can be learned by rote and memorized."), 0, at(920, 172)),
    scriptRow(25439, 25539, 217, up(at(628, 131), 470, 50, 340, "Let's do a short test", "that contains only the Perfect and Major intervals."), 0, at(920, 172)),
    scriptRow(25540, 25579, 3, kNoBalloon, 0, at(920, 172)),
    scriptRow(25580, 25604, kStopOnly, kNoBalloon, 0, at(920, 172)),  // walking
    scriptRow(25605, 25675, 218, up(at(898, 231), 250, 50, 70, "For the test, we randomize", "the song list."), 0, at(920, 272)),
    scriptRow(25676, 26053, kStopOnly, kNoBalloon, 0, at(920, 272)),
    scriptRow(26054, 26099, 219, up(at(918, 251), 195, 30, 50, "Now, it's your turn."), 0, at(920, 272)),
    scriptRow(26100, 26140, 220, up(at(868, 251), 270, 30, 100, "Which song starts with a ..."), 0, at(920, 272)),
    scriptRow(26141, 26180, kStopOnly, kNoBalloon, 0, at(920, 272)),
};
// Two rows of 40 frames each. The next rows of the script are the feedback from 26301 on, so
// frames 26261 to 26300 belong to no table here. The build gives such a gap a resting row, which
// means that a lookup during the question still finds one. Making these rows longer is possible up
// to 26300; beyond that they would claim frames of the feedback.
constexpr ScriptRow kPrepareMatchRows[] = {
    // The question is named and shown by the quiz itself.
    scriptRow(26181, 26220, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26221, 26260, kStopOnly, kNoBalloon, 0, at(920, 272)),
};
// A single row of 21 frames. The 79 frames from 27543 to 27621, between it and the feedback of
// this quiz, have no script row, which leaves what happens there to the quiz's own page hooks and
// gives the teacher a resting row.
constexpr ScriptRow kPrepareClickRows[] = {
    scriptRow(27522, 27542, 0, kNoBalloon, 0, at(920, 272)),
};
// Repeats the row of the previous quiz 767 frames later: 27522 + 767 = 28289 and 27542 + 767 =
// 28309. The feedback tables of the two quizzes keep the same distance over their first part, so a
// change of timing in one breaks the parallel unless the other follows.
constexpr ScriptRow kPrepareIntervalClickRows[] = {
    scriptRow(28289, 28309, 0, kNoBalloon, 0, at(920, 272)),
};
// Several rows with clip 0 stand where the events of step_by_step_topic.cpp play an interval:
// 30531, 30611, 30908, 32776, 32876, 33016 and 33156. The slides in that file are found by the
// first frames 29327, 32836, 32976 and 33116, so renumbering one of these rows needs the same edit
// there, or the teacher stands still. The event that turns to the next topic is on 33626, where
// the last row begins. The balloon at 31653 carries keepingWidth() to hold its given width of 480.
constexpr ScriptRow kStepByStepRows[] = {
    scriptRow(29157, 29216, kStopOnly, kNoBalloon, 0, at(900, 90)),
    scriptRow(29217, 29259, 238, beside(at(720, 180), 230, 30, 10, "a step-by-step approach,"), 0, at(900, 90)),
    scriptRow(29260, 29326, 239, beside(at(640, 160), 310, 50, 10, "similar to", "the Rerede Ruvavo Vurudez method."), 0, at(900, 90)),
    scriptRow(29327, 29366, kStopOnly, kNoBalloon, 0, at(900, 90)),
    scriptRow(29367, 29454, 240, beside(at(285, 140), 315, 50, 10, "Instead of single notes", "the method presents you intervals."), 0, at(510, 90)),
    scriptRow(29455, 29582, 241, beside(at(280, 120), 300, 70, 10, "We believe in learning by doing,", "and that memorizing is easier", "when practicing the concepts."), 0, at(540, 90)),
    scriptRow(29583, 29673, 242, beside(at(205, 140), 375, 50, 10, "To recognize something,", "you must first have a reference in mind."), 0, at(540, 90)),
    scriptRow(29674, 29799, 243, beside(at(175, 140), 405, 50, 10, "Therefore, it is important that you build", "a retrievable association for each interval."), 0, at(540, 90)),
    scriptRow(29800, 29932, 244, beside(at(130, 140), 450, 50, 10, "Unfortunately, the human voice is not constructed", "to sing two pitches at the same time."), 0, at(540, 90)),
    scriptRow(29933, 30031, 245, beside(at(230, 140), 350, 50, 10, "So the only activity we can do is", "to memorize the sound of an interval,"), 0, at(540, 90)),
    scriptRow(30032, 30096, 246, beside(at(55, 160), 220, 50, 10, "and to sing or hum", "one note after another."), 0, at(190, 120)),
    scriptRow(30097, 30320, 247, beside(at(45, 145), 450, 70, 10, "The overwhelming contents (lyrics, rhythm, etc.),", "and therefore abundant information a whole melody", "contains, make it easy to remember a song."), 0, at(410, 115)),
    scriptRow(30321, 30439, 248, beside(at(110, 145), 370, 70, 10, "So we only need to return", "to the beginning of a song", "that starts with an associated interval,"), 0, at(440, 115)),
    scriptRow(30440, 30510, 249, beside(at(35, 175), 240, 50, 10, "to be able to hear", "the interval in our mind."), 0, at(190, 120)),
    scriptRow(30511, 30530, kStopOnly, kNoBalloon, 0, at(440, 140)),
    scriptRow(30531, 30570, 0, kNoBalloon, 0, at(440, 140)),
    scriptRow(30571, 30610, kStopOnly, kNoBalloon, 0, at(440, 140)),
    scriptRow(30611, 30650, 0, kNoBalloon, 0, at(440, 140)),
    scriptRow(30651, 30780, 250, beside(at(150, 190), 340, 70, 10, "Once we recognize a melodic interval", "fairly well and quickly,", "and on different starting notes,"), 0, at(440, 140)),
    scriptRow(30781, 30867, 251, beside(at(155, 210), 335, 50, 10, "we can meld the two starting pitches", "into one harmonic interval."), 0, at(440, 140)),
    scriptRow(30868, 30907, kStopOnly, kNoBalloon, 0, at(440, 140)),
    scriptRow(30908, 30947, 0, kNoBalloon, 0, at(440, 140)),
    scriptRow(30948, 31058, 252, beside(at(100, 210), 390, 50, 10, "It is the harmonic interval characteristic", "we want to learn to recognize."), 0, at(440, 140)),
    scriptRow(31059, 31178, 253, beside(at(125, 190), 365, 70, 10, "The interval listening skill is", "the ability to hear the frequency ratio", "of two pitches."), 0, at(440, 140)),
    scriptRow(31179, 31279, 254, beside(at(110, 210), 375, 50, 10, "This frequency ratio makes up", "the characteristic sound of an interval."), 0, at(440, 140)),
    scriptRow(31280, 31451, 255, beside(at(90, 190), 400, 70, 10, "This frequency ratio stays the same for a", "particular interval, independent of", "the absolute pitches of the involved notes."), 0, at(440, 140)),
    scriptRow(31452, 31652, 256, beside(at(40, 190), 450, 70, 10, "For example the ratio of an Octave is always 2.0.", "(* E. g. A4(440 Hz):A3(220 Hz) = 2:1 = 2.0.  *)", "(* or, C5(523.2 Hz):C4(261.6 Hz) = 2:1 = 2.0 *)"), 0, at(440, 140)),
    scriptRow(31653, 31819, 257, beside(at(10, 190), 480, 70, 10, "We use a Learning Box (see the video \"Learning Box Basics\")", "to learn to listen for ", "specific interval characteristics.").keepingWidth(), 0, at(440, 140)),
    scriptRow(31820, 31975, 258, up(at(400, 390), 650, 50, 30, "As with the single-note recognition process,", "we start with a simple repertoire of only two interval characteristics:"), 0, at(350, 430)),
    scriptRow(31976, 32019, 259, up(at(400, 410), 250, 30, 30, "the Octave and the Unison."), 0, at(350, 430)),
    scriptRow(32020, 32135, 260, up(at(400, 390), 440, 50, 30, "Despite the fact that the Octave and the Unison", "share a strong relationship physically,"), 0, at(380, 430)),
    scriptRow(32136, 32193, 261, up(at(400, 410), 375, 30, 30, "- as the octave is the first overtone -,"), 0, at(380, 430)),
    scriptRow(32194, 32271, 262, up(at(400, 410), 470, 30, 30, "it is fairly easy to distinguish the two intervals."), 0, at(380, 430)),
    scriptRow(32272, 32382, 263, up(at(340, 390), 410, 50, 10, "In effect, the Unison sounds like one pitch,", "not two different ones."), 0, at(270, 430)),
    scriptRow(32383, 32491, 264, up(at(340, 390), 440, 50, 90, "This should make it easy enough", "to distinguish the two interval characteristics."), 0, at(380, 430)),
    scriptRow(32492, 32594, 265, up(at(660, 150), 400, 50, 110, "Now the method builds on by adding", "new intervals to intervals already learned."), 0, at(690, 190)),
    scriptRow(32595, 32672, 266, up(at(330, 105), 300, 50, 120, "To learn to recognize", "the new interval characteristic,"), 0, at(370, 140)),
    scriptRow(32673, 32735, 267, up(at(330, 125), 310, 30, 120, "we use the approach by exclusion."), 0, at(370, 140)),
    scriptRow(32736, 32755, kStopOnly, kNoBalloon, 0, at(260, 180)),
    scriptRow(32756, 32775, kStopOnly, kNoBalloon, 0, at(260, 180)),
    scriptRow(32776, 32835, 0, up(at(270, 155), 100, 30, 40, "    ? ? ?"), 0, at(260, 180)),
    scriptRow(32836, 32875, kStopOnly, kNoBalloon, 0, at(260, 180)),
    scriptRow(32876, 32935, 0, kNoBalloon, 0, at(80, 180)),
    scriptRow(32936, 32975, kStopOnly, kNoBalloon, 0, at(80, 180)),
    scriptRow(32976, 33015, 0, kNoBalloon, 0, at(80, 180)),
    scriptRow(33016, 33075, 0, kNoBalloon, 0, at(170, 180)),
    scriptRow(33076, 33115, kStopOnly, kNoBalloon, 0, at(170, 180)),
    scriptRow(33116, 33155, 0, kNoBalloon, 0, at(170, 180)),
    scriptRow(33156, 33215, 0, kNoBalloon, 0, at(260, 180)),
    scriptRow(33216, 33245, kStopOnly, kNoBalloon, 0, at(260, 180)),
    scriptRow(33246, 33403, 268, up(at(270, 115), 380, 70, 40, "For the exclusion method to be effective,", "we must first learn to differentiate", "intervals with the most in common."), 0, at(260, 180)),
    scriptRow(33404, 33625, 269, up(at(270, 115), 560, 70, 40, "Because interval characteristics that have the most in common", "are the most difficult to differentiate, it's easier to learn", "the characteristics in the succession of their similarity."), 0, at(260, 180)),
    scriptRow(33626, 33707, kStopOnly, kNoBalloon, 0, at(260, 180)),
};
// Balloons made with down keep their y when the text grows: at y 480 the box is 30 high for one
// line at 33803 and 50 high for two at 34100. That differs from up balloons, whose y drops as
// lines are added. The sentence at 33864 appears in halves; its first half already has the full
// box, 150 by 50, so nothing but the text changes when the second half comes at 33895. The row at
// 33931 shows a written hint for which no clip is started.
constexpr ScriptRow kOvertoneDevelopmentRows[] = {
    scriptRow(33708, 33728, 0, kNoBalloon, 0, at(260, 210)),
    scriptRow(33729, 33802, 270, up(at(270, 185), 360, 30, 40, "Now, what do we mean by most in common?"), 0, at(260, 210)),
    scriptRow(33803, 33863, 271, down(at(300, 480), 320, 30, 50, "Every natural sound has overtones."), 0, at(270, 320)),
    scriptRow(33864, 33894, 272, down(at(300, 480), 150, 50, 80, "A pure pitch"), 0, at(270, 320)),
    scriptRow(33895, 33930, 273, down(at(300, 480), 150, 50, 80, "A pure pitch", "is a sinus wave."), 0, at(270, 320)),
    scriptRow(33931, 33970, 0, down(at(300, 480), 420, 30, 80, "(* if the sound is inaudible use headphones *)"), 0, at(270, 320)),
    scriptRow(33971, 34014, 274, down(at(300, 480), 190, 30, 50, "It sounds very dull"), 0, at(270, 320)),
    scriptRow(34015, 34059, 275, down(at(870, 480), 240, 30, 85, "compared to a real sound."), 0, at(850, 320)),
    scriptRow(34060, 34099, 0, kNoBalloon, 0, at(850, 320)),
    scriptRow(34100, 34210, 276, down(at(730, 480), 385, 50, 225, "If we take a look at the frequency domain,", "the spectrograms look like this:"), 0, at(880, 320)),
    scriptRow(34211, 34320, 277, down(at(120, 345), 460, 30, 60, "The pure sound has only one sharp peak, at 131 Hz."), 0, at(70, 180)),
    scriptRow(34321, 34395, 278, down(at(830, 345), 290, 50, 60, "Whereas the flute has", "several additional small peaks."), 0, at(780, 180)),
    scriptRow(34396, 34503, 279, down(at(690, 345), 430, 50, 200, "These peaks represent higher frequency pitches,", "called overtones."), 0, at(810, 180)),
    scriptRow(34504, 34667, 280, down(at(650, 345), 450, 70, 270, "Since real instruments produce overtones,", "we can build intervals between any two overtones", "an instrument produces."), 0, at(810, 180)),
    scriptRow(34668, 34787, 281, down(at(760, 485), 365, 50, 160, "For example, the interval from", "the fundamental tone (or base sound) C3"), 0, at(810, 320)),
    scriptRow(34788, 34853, 282, down(at(830, 555), 280, 30, 140, "to its first own overtone, C4,"), 0, at(860, 390)),
    scriptRow(34854, 34896, 283, up(at(830, 235), 190, 30, 80, "is a Perfect Octave."), 0, at(830, 250)),
    scriptRow(34897, 34998, 284, down(at(440, 300), 355, 50, 335, "Because the intensity of the overtones", "declines with the overtone number,"), 0, at(700, 140)),
    scriptRow(34999, 35111, 285, down(at(408, 300), 390, 50, 378, "the order in which the overtones occur", "is important for the listening experience."), 0, at(740, 126)),
    scriptRow(35112, 35200, 286, down(at(830, 345), 280, 70, 90, "With each overtone", "a new interval characteristic", "is revealed."), 0, at(840, 180)),
    scriptRow(35201, 35280, 287, down(at(830, 345), 320, 50, 90, "So let's go through the", "occurrence order of the overtones,"), 0, at(840, 180)),
    scriptRow(35281, 35337, 288, down(at(910, 345), 190, 50, 10, "and their inherent", "harmonic intervals."), 0, at(840, 180)),
    scriptRow(35338, 35367, kStopOnly, kNoBalloon, 0, at(810, 180)),
    scriptRow(35368, 35407, 0, kNoBalloon, 0, at(810, 180)),
};
// The overtones told here follow from whole-number divisions of a 131 Hz string: halves give 262
// Hz for C4, thirds 393 for G4, quarters 524 for C5 and fifths 655 for E5. Neighbours form the
// intervals, 3:2 the Perfect Fifth, 4:3 the Perfect Fourth and 5:4 the Major Third, while G4 to
// E5, 5:3, is the Major Sixth. The rows keep the order of the divisions, since each interval needs
// a tone introduced before it. The last row, 38180 to 38219, is repeated in kToldRows as resting.
constexpr ScriptRow kOvertoneSeriesRows[] = {
    scriptRow(35408, 35447, 0, kNoBalloon, 0, at(810, 180)),
    scriptRow(35448, 35625, 289, beside(at(14, 125), 341, 70, 10, "To visualize the overtone series", "let's look at a string that vibrates", "with 131 Hz: the note C3."), 0, at(320, 90)),
    scriptRow(35626, 35711, 290, down(at(620, 480), 280, 50, 160, "First, we have the fundamental", "tone with no overtones."), 0, at(670, 320)),
    scriptRow(35712, 35751, 0, kNoBalloon, 0, at(700, 320)),
    scriptRow(35752, 35865, 291, down(at(760, 410), 250, 70, 40, "With only one tone,", "on which we can build,", "we can build only Unisons."), 0, at(690, 250)),
    scriptRow(35866, 35991, 292, down(at(660, 410), 480, 50, 140, "Because this is a theoretical overview of overtones,", "- to make the learning process smoother -,"), 0, at(720, 250)),
    scriptRow(35992, 36116, 293, down(at(660, 410), 415, 50, 140, "we will postpone auditory samples to the end,", "when we recap the intervals."), 0, at(720, 250)),
    scriptRow(36117, 36237, 294, down(at(370, 510), 410, 70, 80, "Physically the most simple wavelength change", "is accomplished by:", "halving the wavelength."), 0, at(340, 348)),
    scriptRow(36238, 36397, 295, down(at(370, 510), 420, 70, 80, "Since a string has the freedom of form,", "the original string can (and will) also swing", "with the shorter wavelength."), 0, at(340, 348)),
    scriptRow(36398, 36492, 296, down(at(860, 550), 245, 50, 50, "Thus it produces the first", "overtone: the note C4."), 0, at(810, 390)),
    scriptRow(36493, 36564, 297, down(at(820, 410), 245, 50, 50, "This leads to the interval", "of a Perfect Octave."), 0, at(760, 250)),
    scriptRow(36565, 36731, 298, down(at(720, 410), 465, 70, 140, "Further this means almost every sound will contain", "- as a strong overtone -", "an octave of its fundamental pitch."), 0, at(790, 250)),
    scriptRow(36732, 36866, 299, down(at(780, 410), 330, 70, 80, "Therefore, with every pitched sound,", "we will also hear", "the octave interval characteristic."), 0, at(790, 250)),
    scriptRow(36867, 36976, 300, down(at(370, 454), 390, 50, 80, "The next simple wavelength change is", "to divide the wavelength into three parts."), 0, at(340, 294)),
    scriptRow(36977, 37122, 301, down(at(780, 616), 340, 70, 200, "This shorter string swings", "at triple the speed of the original,", "and corresponds to the note G4."), 0, at(870, 430)),
    scriptRow(37123, 37264, 302, up(at(700, 236), 340, 70, 220, "So, the next overtone each sound has,", "in addition to the Octave,", "is the Perfect Fifth."), 0, at(840, 320)),
    scriptRow(37265, 37343, 303, up(at(780, 280), 290, 50, 140, "And therefore the Perfect Fifth", "interval characteristic."), 0, at(840, 320)),
    scriptRow(37344, 37419, 304, down(at(370, 435), 465, 30, 80, "When we divide the fundamental wavelength by four,"), 0, at(340, 273)),
    scriptRow(37420, 37502, 305, down(at(830, 620), 290, 50, 210, "we get an octave of the octave,", "the note C5."), 0, at(930, 460)),
    scriptRow(37503, 37554, 306, down(at(830, 620), 300, 30, 210, "Which is not really of interest."), 0, at(930, 460)),
    scriptRow(37555, 37649, 307, down(at(830, 616), 285, 50, 150, "However, since the G4", "already exists as an overtone,"), 0, at(870, 430)),
    scriptRow(37650, 37776, 308, up(at(790, 302), 320, 70, 190, "we can now hear the Perfect Fourth", "interval characteristic", "between G4 and C5."), 0, at(910, 360)),
    scriptRow(37777, 37854, 309, down(at(370, 420), 440, 30, 80, "By dividing the fundamental wavelength by five,"), 0, at(340, 260)),
    scriptRow(37855, 37980, 310, up(at(780, 220), 320, 70, 250, "We get the interval characteristic", "between C5 and E5:", "a Major Third."), 0, at(950, 280)),
    scriptRow(37981, 38125, 311, up(at(580, 240), 520, 50, 450, "If we listen carefully to our interval overtone series,", "we can also hear the interval of a Major Sixth,"), 0, at(980, 280)),
    scriptRow(38126, 38179, 312, up(at(920, 250), 180, 30, 110, "between G4 and E5."), 0, at(950, 270)),
    scriptRow(38180, 38219, kStopOnly, kNoBalloon, 0, at(950, 270)),
};
// The recap of eight intervals runs on a beat of 62 frames: 22 with the name and its clip, then 40
// silent ones in which the teacher stands 30 further right. The names start at 41328, 41390, 41452
// and so on up to 41762. Their clips are 7, 14, 11, 10, 9, 12, 8 and 13: the clip number rises
// with the size of the interval, from 7 for the Unison to 14 for the Octave, while the rows follow
// the learning order. The opening row also stands in kToldRows.
constexpr ScriptRow kCombinationsRows[] = {
    scriptRow(38220, 38259, 0, kNoBalloon, 0, at(450, 160)),
    scriptRow(38260, 38445, 313, beside(at(45, 220), 450, 70, 10, "Now, we think that the next forthcoming overtones", "are already so weak, that combinations", "of intervals already revealed are more important,"), 0, at(450, 160)),
    scriptRow(38446, 38532, 314, beside(at(175, 240), 320, 50, 10, "than intervals revealed", "with the next very weak overtones."), 0, at(450, 160)),
    scriptRow(38533, 38623, 315, beside(at(135, 240), 360, 50, 10, "Don't forget:", "an overtone also has its own overtones."), 0, at(450, 160)),
    scriptRow(38624, 38769, 316, beside(at(25, 240), 470, 50, 10, "These overtone vibrations support each other,", "since they fall into natural wavelength divisions."), 0, at(450, 160)),
    scriptRow(38770, 38801, 317, beside(at(390, 260), 110, 30, 10, "For example:"), 0, at(450, 160)),
    scriptRow(38802, 38874, 318, beside(at(215, 190), 310, 50, 10, "the first Perfect Fifth produced,", "the G4,"), 0, at(480, 110)),
    scriptRow(38875, 38935, 319, up(at(640, 160), 210, 50, 80, "has itself an overtone", "of an octave."), 0, at(640, 200)),
    scriptRow(38936, 38986, 320, up(at(780, 380), 180, 30, 40, "Resulting in a G5."), 0, at(740, 400)),
    scriptRow(38987, 39110, 321, up(at(780, 340), 320, 70, 40, "But the first Perfect Fifth", "also produces a Perfect Fifth", "as the second overtone of its own."), 0, at(770, 400)),
    scriptRow(39111, 39160, 322, up(at(780, 420), 170, 30, 110, "Resulting in a D6."), 0, at(810, 440)),
    scriptRow(39161, 39206, 323, beside(at(435, 210), 170, 30, 10, "Since the note C5"), 0, at(560, 110)),
    scriptRow(39207, 39267, 324, up(at(920, 390), 210, 50, 50, "has a C6", "as its first overtone,"), 0, at(890, 430)),
    scriptRow(39268, 39358, 325, up(at(840, 300), 245, 50, 70, "we can hear an interval", "of a Major Second: from C6"), 0, at(830, 340)),
    scriptRow(39359, 39400, 326, up(at(880, 320), 60, 30, 30, "to D6."), 0, at(830, 340)),
    scriptRow(39401, 39557, 327, up(at(720, 256), 475, 70, 190, "Thus, we can hear a Major Second", "without going any further up in the overtone series", "than two overtones."), 0, at(860, 340)),
    scriptRow(39558, 39679, 328, up(at(740, 300), 365, 50, 170, "So, we can construct a Major Second", "solely from Octaves and a Perfect Fifth."), 0, at(860, 340)),
    scriptRow(39680, 39807, 329, up(at(780, 280), 310, 70, 130, "Let's look", "at possible additive combinations", "of the P5, P4 and M3:"), 0, at(860, 340)),
    scriptRow(39808, 39908, 330, up(at(600, 265), 455, 50, 160, "We believe that the intensity of the combinations", "are not differentiated enough"), 0, at(710, 305)),
    scriptRow(39909, 39980, 331, up(at(660, 265), 355, 50, 100, "that the order in which we learn them", "is relevant."), 0, at(710, 305)),
    scriptRow(39981, 40123, 332, up(at(270, 355), 565, 50, 420, "So, for symmetrical reasons,", "we have chosen to learn the Major Second as the next interval;"), 0, at(610, 395)),
    scriptRow(40124, 40288, 333, up(at(810, 160), 355, 70, 140, "Or, if you want to mend a net,", "stuff the largest gap first:", "in this case, the gap between C and E."), 0, at(870, 220)),
    scriptRow(40289, 40453, 334, up(at(780, 180), 475, 50, 420, "Finally, we stuff the next largest gap in the scale,", "- between A and C -, with the Major Seventh."), 0, at(1120, 220)),
    scriptRow(40454, 40559, 335, up(at(450, 150), 350, 50, 130, "If we use subtractions,", "we can construct all minor intervals."), 0, at(500, 190)),
    scriptRow(40560, 40660, 336, down(at(780, 360), 310, 70, 30, "But we will not get a Tritone", "without using", "at least a combination with three"), 0, at(710, 190)),
    scriptRow(40661, 40805, 337, down(at(770, 230), 265, 50, 50, "of our four basic intervals:", "P1, P5, P4 and M3."), 0, at(710, 70)),
    scriptRow(40806, 40960, 338, down(at(770, 560), 435, 70, 50, "We continue with minor intervals.", "But we do not propose a specific minor interval", "as the next interval to learn,"), 0, at(710, 400)),
    scriptRow(40961, 41057, 339, down(at(770, 560), 370, 50, 50, "because now the remaining intervals fit", "between a pair that are familiar."), 0, at(740, 400)),
    scriptRow(41058, 41228, 340, down(at(750, 560), 435, 70, 70, "So the Perfect and Major intervals", "land on an orientation grid showing us", "where to place the minor and tritone intervals."), 0, at(740, 400)),
    scriptRow(41229, 41327, 341, beside(at(220, 170), 360, 50, 30, "Let's recap the order of the intervals", "for this method's learning process:"), 0, at(540, 90)),
    scriptRow(41328, 41349, 7, beside(at(450, 170), 140, 30, 10, "Perfect Unison"), 0, at(510, 90)),
    scriptRow(41350, 41389, kStopOnly, kNoBalloon, 0, at(540, 90)),
    scriptRow(41390, 41411, 14, beside(at(990, 170), 140, 30, 10, "Perfect Octave"), 0, at(1050, 90)),
    scriptRow(41412, 41451, kStopOnly, kNoBalloon, 0, at(1080, 90)),
    scriptRow(41452, 41473, 11, beside(at(770, 170), 140, 30, 10, "Perfect Fifth"), 0, at(830, 90)),
    scriptRow(41474, 41513, kStopOnly, kNoBalloon, 0, at(860, 90)),
    scriptRow(41514, 41535, 10, beside(at(680, 170), 140, 30, 10, "Perfect Fourth"), 0, at(740, 90)),
    scriptRow(41536, 41575, kStopOnly, kNoBalloon, 0, at(770, 90)),
    scriptRow(41576, 41597, 9, beside(at(660, 170), 120, 30, 10, "Major Third"), 0, at(700, 90)),
    scriptRow(41598, 41637, kStopOnly, kNoBalloon, 0, at(730, 90)),
    scriptRow(41638, 41659, 12, beside(at(880, 170), 120, 30, 10, "Major Sixth"), 0, at(920, 90)),
    scriptRow(41660, 41699, kStopOnly, kNoBalloon, 0, at(950, 90)),
    scriptRow(41700, 41721, 8, beside(at(570, 170), 120, 30, 10, "Major Second"), 0, at(610, 90)),
    scriptRow(41722, 41761, kStopOnly, kNoBalloon, 0, at(640, 90)),
    scriptRow(41762, 41783, 13, beside(at(960, 170), 130, 30, 10, "Major Seventh"), 0, at(1010, 90)),
    scriptRow(41784, 41823, kStopOnly, kNoBalloon, 0, at(1040, 90)),
    scriptRow(41824, 41951, 342, beside(at(670, 130), 410, 70, 10, "Now, for the minor intervals", "the order in which we go about learning them", "is no longer relevant,"), 0, at(1040, 90)),
    scriptRow(41952, 42061, 343, beside(at(690, 130), 360, 70, 10, "because we learn them", "by fitting them on a grid", "between known interval characteristics."), 0, at(970, 90)),
    scriptRow(42062, 42239, 344, beside(at(405, 150), 635, 50, 10, "Thus, we learn to detect the characteristic ratios of these intervals", "by fitting the sounded ratio between known ratios."), 0, at(1000, 90)),
    scriptRow(42240, 42292, kStopOnly, kNoBalloon, 0, at(1000, 90)),
};
// The teacher's x follows the interval he talks about, 90 for each place in the learning order: 30
// for the Unison, 120 for the Octave, 210 for the Perfect Fifth, and 12 times 90 plus 30, 1110,
// for the Tritone. He is often 30 further right, as at 150 or 240, while he goes on about the same
// one. Clips can be shared: 370 runs at 45199 for 44 frames and again at 45283 for 48, and clips 9
// to 11 were used in the recap before. A clip number therefore does not identify a row.
constexpr ScriptRow kRelationshipRows[] = {
    scriptRow(42293, 42345, 0, kNoBalloon, 0, at(710, 340)),
    scriptRow(42346, 42492, 345, down(at(450, 500), 610, 50, 340, "We emphasize the order in which you learn the notes (or intervals)", "as more important than the speed with which you progress,"), 0, at(710, 340)),
    scriptRow(42493, 42614, 346, down(at(620, 500), 480, 50, 170, "by visualizing the relationship between", "the interval characteristics and the learning order."), 0, at(710, 340)),
    scriptRow(42615, 42734, 347, down(at(680, 500), 440, 50, 100, "Let's introduce symbols for the interval sounds", "by connecting their points to a circle."), 0, at(710, 340)),
    scriptRow(42735, 42863, 348, down(at(640, 500), 450, 50, 140, "Each new overtone in the interval overtone series", "will be displayed with an additional point."), 0, at(710, 340)),
    scriptRow(42864, 42964, 349, up(at(60, 350), 315, 50, 50, "So, beginning with an empty circle", "for the fundamental or unison,"), 0, at(30, 390)),
    scriptRow(42965, 43127, 350, up(at(60, 350), 530, 50, 140, "the first overtone in the overtone series - the Octave -", "gets an additional point and thus consists of two points."), 0, at(120, 390)),
    scriptRow(43128, 43250, 351, up(at(60, 350), 425, 50, 140, "By adding points, we get the following symbols", "for our selected order of intervals:"), 0, at(150, 390)),
    scriptRow(43251, 43278, 11, up(at(220, 370), 130, 30, 70, "Perfect Fifth"), 0, at(210, 390)),
    scriptRow(43279, 43308, 10, up(at(310, 370), 140, 30, 70, "Perfect Fourth"), 0, at(300, 390)),
    scriptRow(43309, 43337, 9, up(at(400, 370), 120, 30, 70, "Major Third"), 0, at(390, 390)),
    scriptRow(43338, 43375, 352, up(at(485, 370), 110, 30, 70, "and so on."), 0, at(510, 390)),
    scriptRow(43376, 43438, 353, up(at(985, 350), 250, 50, 205, "Now visually the symbol of", "the Tritone"), 0, at(1110, 390)),
    scriptRow(43439, 43491, 354, up(at(60, 370), 320, 30, 50, "has more resemblance to the unison"), 0, at(30, 390)),
    scriptRow(43492, 43527, 355, up(at(130, 370), 155, 30, 70, "than the octave."), 0, at(120, 390)),
    scriptRow(43528, 43597, 356, up(at(130, 350), 200, 50, 70, "But auditorily,", "the contrary is true."), 0, at(150, 390)),
    scriptRow(43598, 43764, 357, up(at(130, 350), 670, 50, 70, "Since the octave is the first natural overtone,", "the perfect octave shares the most sound characteristics with the unison."), 0, at(150, 390)),
    scriptRow(43765, 43881, 358, up(at(130, 350), 480, 50, 70, "Therefore, for a visual expression of the difficulty", "of distinguishing these sounds,"), 0, at(150, 390)),
    scriptRow(43882, 43927, 359, up(at(130, 370), 260, 30, 70, "we must reverse the symbols."), 0, at(150, 390)),
    scriptRow(43928, 43987, kStopOnly, kNoBalloon, 0, at(150, 390)),
    scriptRow(43988, 44108, 360, beside(at(50, 200), 370, 70, 30, "In this way we can show", "why it's better to listen", "for interval characteristics one by one,"), 0, at(380, 150)),
    scriptRow(44109, 44269, 361, beside(at(20, 180), 400, 70, 10, "and why it's better to learn the most", "similar interval distinctions or those that", "are most difficult to differentiate first."), 0, at(380, 150)),
    scriptRow(44270, 44424, 362, beside(at(100, 200), 320, 70, 30, "Since the overtones are naturally,", "in a specific intensity-order,", "and always simultaneously present,"), 0, at(380, 150)),
    scriptRow(44425, 44588, 363, up(at(60, 110), 560, 50, 50, "we will also listen to the previous interval characteristics", "in addition to the characteristic we are just learning about."), 0, at(30, 150)),
    scriptRow(44589, 44700, 364, up(at(60, 110), 365, 50, 50, "So, first we have to add", "the fundamental to all characteristics."), 0, at(30, 150)),
    scriptRow(44701, 44841, 365, up(at(60, 110), 530, 50, 140, "Then every characteristic after the Octave characteristic", "will also contain the Octave characteristic."), 0, at(120, 150)),
    scriptRow(44842, 44923, 366, up(at(220, 110), 350, 50, 70, "The same is true", "for the Perfect Fifth characteristic,"), 0, at(210, 150)),
    scriptRow(44924, 44951, 367, up(at(310, 130), 120, 30, 70, "and so on."), 0, at(300, 150)),
    scriptRow(44952, 45011, kStopOnly, kNoBalloon, 0, at(1140, 150)),
    scriptRow(45012, 45115, 368, up(at(870, 110), 410, 50, 320, "All other overtone intervals characteristics", "are present in the Tritone."), 0, at(1110, 150)),
    scriptRow(45116, 45198, 369, up(at(820, 110), 460, 50, 370, "While it is true that it is easier to distinguish", "a Tritone"), 0, at(1110, 150)),
    scriptRow(45199, 45242, 370, up(at(60, 130), 240, 30, 140, "from an Octave or Unison,"), 0, at(120, 150)),
    scriptRow(45243, 45282, 371, up(at(220, 130), 195, 30, 70, "than a Perfect Fifth"), 0, at(210, 150)),
    scriptRow(45283, 45330, 370, up(at(60, 130), 240, 30, 140, "from an Octave or Unison,"), 0, at(120, 150)),
    scriptRow(45331, 45400, 372, up(at(220, 110), 260, 50, 70, "it makes no sense", "to learn the Tritone first,"), 0, at(240, 150)),
    scriptRow(45401, 45465, 373, up(at(220, 130), 405, 30, 70, "because in our systematic learning approach,"), 0, at(240, 150)),
    scriptRow(45466, 45544, 374, up(at(220, 110), 340, 50, 70, "we want to learn the characteristics", "one by one."), 0, at(240, 150)),
    scriptRow(45545, 45645, 375, up(at(130, 110), 330, 50, 70, "It is much simpler to differentiate", "between only two interval symbols,"), 0, at(120, 150)),
    scriptRow(45646, 45768, 376, up(at(130, 110), 590, 50, 70, "therefore easier to learn", "the interval specific characteristic in a step-by-step approach,"), 0, at(120, 150)),
    scriptRow(45769, 45941, 377, up(at(630, 110), 650, 50, 560, "than to extract a specific interval characteristic from complex sounds,", "accompanied by other interval characteristics."), 0, at(1110, 150)),
    scriptRow(45942, 46127, 378, beside(at(630, 430), 480, 70, 10, "Or in other words, it is difficult to concentrate", "on a single interval characteristic", "if you have many competing interval characteristics."), 0, at(1110, 390)),
    scriptRow(46128, 46298, 379, beside(at(480, 430), 631, 70, 10, "Using our method you learn to grasp interval specific characteristics", "as they appear naturally,", "with decreasing intensity,"), 0, at(1140, 390)),
    scriptRow(46299, 46389, 380, up(at(1010, 110), 260, 50, 180, "not the interval itself", "- with its entire harmonics."), 0, at(1110, 150)),
    scriptRow(46390, 46476, 381, up(at(220, 130), 470, 30, 70, "So, if you want to learn to hear the Perfect Fifth,"), 0, at(210, 150)),
    scriptRow(46477, 46571, 382, up(at(220, 350), 470, 50, 70, "you should isolate the Perfect Fifth characteristic", "as much as possible"), 0, at(210, 390)),
    scriptRow(46572, 46652, 383, up(at(220, 370), 450, 30, 70, "from other characteristics that are also present."), 0, at(240, 390)),
    scriptRow(46653, 46757, 384, up(at(220, 350), 400, 50, 70, "If you know the interval characteristics", "that come before that of the Perfect Fifth,"), 0, at(240, 390)),
    scriptRow(46758, 47068, 385, up(at(220, 110), 930, 70, 70, "then you can focus on learning the new Perfect Fifth characteristic, by", "listening to a standard harmonic Perfect Fifth until you have fully grasped", "the difference between the previous interval characteristics and the new Perfect Fifth characteristic."), 0, at(210, 170)),
    scriptRow(47069, 47193, 386, up(at(220, 130), 600, 50, 70, "Thus each interval you learn", "should contain as few other interval characteristics as possible."), 0, at(240, 170)),
    scriptRow(47194, 47294, 387, up(at(920, 110), 360, 50, 270, "A Tritone played harmonically supports", "all interval characteristics."), 0, at(1110, 150)),
    scriptRow(47295, 47533, 388, up(at(60, 110), 930, 50, 230, "Whereas a Perfect Fifth played harmonically, - alongside the main characteristic of a Perfect Fifth -,", "will emphasize only the Unison and Perfect Octave interval characteristic."), 0, at(210, 150)),
    scriptRow(47534, 47675, 389, up(at(60, 110), 540, 50, 230, "By adding only one new characteristic at a time,", "- the one occurring naturally within the overtone series -"), 0, at(240, 150)),
    scriptRow(47676, 47769, 390, up(at(60, 110), 430, 50, 230, "you learn to separate interval characteristics", "from each other."), 0, at(240, 150)),
    scriptRow(47770, 47938, 391, up(at(60, 110), 650, 50, 230, "To come to a conclusion with the exclusion method,", "you must consult the familiarized interval characteristics intensively,"), 0, at(240, 150)),
    scriptRow(47939, 48073, 392, up(at(60, 110), 515, 50, 230, "hence you deepen the relationship between the intervals", "along the intensity of the overtones."), 0, at(240, 150)),
    scriptRow(48074, 48187, 393, up(at(60, 110), 360, 50, 230, "Unfortunately, one must be patient", "and make sure not to progress too fast."), 0, at(240, 150)),
    scriptRow(48188, 48192, kStopOnly, kNoBalloon, 0, at(240, 150)),
};
// Down balloons have a y 160 above the teacher's throughout this table: 240 goes with 400, 300
// with 460 and 450 with 610. Where he stands at x 770, the balloon's x and the number before the
// text add up to 850, as in 840 and 10 or 680 and 170. A row that moves him therefore needs its
// balloon adjusted in both directions. The first clip starts on frame 48193 at once, after the
// five silent frames that end the previous table.
constexpr ScriptRow kMethodDifferencesRows[] = {
    scriptRow(48193, 48306, 394, down(at(400, 400), 415, 50, 10, "The exclusion method only works", "if you can depend on familiarized  material."), 0, at(330, 240)),
    scriptRow(48307, 48433, 395, down(at(840, 400), 300, 70, 10, "However, that doesn't mean", "that you should avoid practicing", "with other methods in parallel."), 0, at(770, 240)),
    scriptRow(48434, 48679, 396, down(at(570, 520), 540, 70, 190, "But, when doing exercises with our Rerede Ruvavo Vurudez", "or Interval Overtone methods, please do not skip forward", "until you have reached a satisfactory level of confidence."), 0, at(650, 360)),
    scriptRow(48680, 48802, 397, down(at(840, 400), 320, 70, 10, "It is like building a tower:", "most of the work and time", "goes into building the foundation."), 0, at(770, 240)),
    scriptRow(48803, 48966, 398, down(at(680, 460), 410, 70, 130, "And, if you trust the underlying foundation,", "you can feel free to move on", "to the next levels securely."), 0, at(700, 300)),
    scriptRow(48967, 49061, 399, down(at(680, 460), 265, 70, 130, "Important:", "We recommend you never start", "a day with a new lesson!"), 0, at(700, 300)),
    scriptRow(49062, 49156, 400, down(at(680, 460), 300, 50, 130, "Instead, always do a warm-up", "with the last successful lesson."), 0, at(700, 300)),
    scriptRow(49157, 49299, 401, down(at(680, 460), 320, 70, 130, "And continue with the next lesson", "once you have demonstrated mastery", "in the previous level again."), 0, at(700, 300)),
    scriptRow(49300, 49502, 402, down(at(540, 400), 530, 70, 250, "From the fourth overtone, which reveals the Major Third", "interval characteristic, and on, we must listen carefully,", "almost straining our ears."), 0, at(710, 240)),
    scriptRow(49503, 49680, 403, down(at(540, 400), 540, 70, 250, "Because no new overtone is needed to build the Major Sixth,", "its characteristic is equally present", "when we learn the Major Third."), 0, at(710, 240)),
    scriptRow(49681, 49916, 404, down(at(590, 400), 580, 70, 200, "However, because at this point, you are familiar with the basic", "repertoire of characteristics, you can begin to combine them,", "and start recognizing intervals this way."), 0, at(710, 240)),
    scriptRow(49917, 50147, 405, beside(at(385, 130), 605, 70, 10, "The step-by-step approach makes the identification process easier,", "because you rely on the newly learned characteristic,", "which is unique from those already learned."), 0, at(920, 90)),
    scriptRow(50148, 50207, 406, down(at(840, 400), 225, 50, 10, "A remark about", "single tone recognition:"), 0, at(770, 240)),
    scriptRow(50208, 50363, 407, down(at(740, 400), 480, 50, 110, "Because every sound has the same relative overtones,", "no apparent order exists between single note-sounds."), 0, at(770, 240)),
    scriptRow(50364, 50483, 408, down(at(380, 610), 380, 50, 60, "However, the Rerede Ruvavo Vurudez method", "uses these landmark pitches"), 0, at(330, 450)),
    scriptRow(50484, 50559, 409, down(at(780, 360), 260, 50, 40, "as we expand our repertoire", "relative to them."), 0, at(710, 200)),
    scriptRow(50560, 50673, 410, down(at(780, 360), 290, 50, 40, "Thus, again, we have an order", "to the starting anchor pitches."), 0, at(740, 200)),
    scriptRow(50674, 50790, 411, down(at(820, 400), 270, 70, 30, "The Dererar Ezerar method", "uses muscle activity", "to learn to memorize a sound."), 0, at(770, 240)),
    scriptRow(50791, 50871, 412, down(at(820, 400), 260, 50, 30, "Since small muscle movements", "are easier to execute,"), 0, at(770, 240)),
    scriptRow(50872, 50942, 413, down(at(820, 400), 270, 50, 30, "you should avoid starting", "with sounds an octave apart,"), 0, at(770, 240)),
    scriptRow(50943, 51044, 414, down(at(750, 400), 400, 50, 100, "because the overtone series is not relevant", "for the Dererar Ezerar method."), 0, at(770, 240)),
    scriptRow(51045, 51178, 415, down(at(820, 400), 360, 70, 30, "You can start with any notes", "you feel comfortable singing.", "You should not feel bound to any order."), 0, at(770, 240)),
    scriptRow(51179, 51353, 416, down(at(760, 400), 445, 70, 90, "Thus, using the Dererar Ezerar method,", "if you notice that in the Dererar Ezerar method", "you have a good feeling for singing the note D,"), 0, at(770, 240)),
    scriptRow(51354, 51584, 417, down(at(360, 500), 680, 70, 40, "then you could use the note D instead of C as", "an anchor pitch in the Rerede Ruvavo Vurudez method,", "and adapt the method from there, using the training mode in our exercises."), 0, at(290, 340)),
    scriptRow(51585, 51646, 418, down(at(820, 400), 320, 30, 30, "However, we do not recommend this,"), 0, at(770, 240)),
    scriptRow(51647, 51806, 419, down(at(680, 400), 435, 70, 170, "because the temptation that", "you would like to change the anchor pitch again", "- later in your studies - is very high."), 0, at(770, 240)),
    scriptRow(51807, 51940, 420, down(at(700, 400), 400, 70, 150, "In this way you may advance faster", "in the beginning,", "but you lose the all-important orientation."), 0, at(770, 240)),
    scriptRow(51941, 52027, 421, down(at(820, 400), 230, 70, 30, "Here, discipline", "and stubbornness", "are the order of the day."), 0, at(770, 240)),
    scriptRow(52028, 52165, 422, down(at(760, 400), 335, 70, 90, "And since the key of C", "is very common in music,", "our proposed way is the best choice."), 0, at(770, 240)),
    scriptRow(52166, 52218, kStopOnly, kNoBalloon, 0, at(770, 240)),
};
// Holds the highest frames of the script, up to 55521. The closing row is silent for 77 frames
// from 55445, and kToldRows lays a resting row over the final twelve, 55510 to 55521. Down
// balloons again have a y 160 above the teacher's, 290 with 130 and 315 with 155. Up balloons keep
// y plus height at 250 while he stands at y 240: 220 + 30, 200 + 50 and 180 + 70.
constexpr ScriptRow kTrackingRows[] = {
    scriptRow(52219, 52271, 0, kNoBalloon, 0, at(710, 240)),
    scriptRow(52272, 52389, 423, down(at(700, 400), 365, 50, 90, "To stay motivated to continue something,", "it is important to see progress."), 0, at(710, 240)),
    scriptRow(52390, 52480, 424, down(at(780, 400), 270, 50, 10, "Therefore we have introduced", "a statistics timeline."), 0, at(710, 240)),
    scriptRow(52481, 52624, 425, down(at(700, 400), 350, 70, 90, "The statistics timeline will show you,", "in numerical and graphic form,", "where your scores hover."), 0, at(710, 240)),
    scriptRow(52625, 52721, 426, down(at(160, 290), 320, 50, 40, "To the left in the numerical view,", "you'll see the dates of training,"), 0, at(90, 130)),
    scriptRow(52722, 52847, 427, down(at(370, 540), 440, 50, 10, "and in the columns for each lesson you'll see", "the successful and missed attempts for that day."), 0, at(270, 380)),
    scriptRow(52848, 52988, 428, down(at(760, 400), 415, 70, 30, "In the graphic view,", "you'll see a representation", "of the ratio of correct to incorrect answers."), 0, at(710, 240)),
    scriptRow(52989, 53116, 429, down(at(150, 400), 445, 50, 40, "However, for space reasons", "only every third day is listed on the left side,"), 0, at(80, 240)),
    scriptRow(53117, 53188, 430, up(at(250, 370), 350, 50, 40, "and only", "the main topic is listed in the title."), 0, at(210, 410)),
    scriptRow(53189, 53345, 431, up(at(270, 370), 490, 50, 20, "Under the heading 480 cents precision,", "the first column stays for the exercise with 2 notes."), 0, at(210, 410)),
    scriptRow(53346, 53449, 432, down(at(540, 280), 315, 50, 70, "Going from the bottom to top,", "you can track your daily progress."), 0, at(470, 120)),
    scriptRow(53450, 53541, 433, down(at(540, 280), 305, 50, 10, "Going from left to right", "shows an increase in difficulty."), 0, at(470, 120)),
    scriptRow(53542, 53658, 434, up(at(685, 140), 340, 50, 0, "The results for each day and exercise", "are depicted as a small ratio bar."), 0, at(510, 120)),
    scriptRow(53659, 53836, 435, down(at(690, 315), 400, 70, 70, "Here you see an enlarged view for May 31st,", "and the exercise with three notes", "at a precision of 33 cents."), 0, at(650, 155)),
    scriptRow(53837, 53991, 436, down(at(690, 315), 410, 70, 70, "On that day the student doing this exercise", "had about 40 % incorrect", "and 60 % correct answers."), 0, at(650, 155)),
    scriptRow(53992, 54081, 437, down(at(690, 315), 250, 50, 70, "When the bar is red,", "the ratio is less than 10%."), 0, at(680, 155)),
    scriptRow(54082, 54170, 438, down(at(690, 315), 230, 50, 70, "A green bar denotes", "a ratio better than 90%."), 0, at(680, 155)),
    scriptRow(54171, 54280, 439, up(at(630, 200), 375, 50, 130, "Your progress pattern will likely not be", "as smooth and linear as depicted here."), 0, at(710, 240)),
    scriptRow(54281, 54366, 440, up(at(630, 200), 360, 50, 130, "As long as the picture", "gets greener towards the top over time,"), 0, at(710, 240)),
    scriptRow(54367, 54416, 441, up(at(750, 220), 230, 30, 10, "you are making progress."), 0, at(710, 240)),
    scriptRow(54417, 54572, 442, up(at(570, 200), 600, 50, 190, "Don't be discouraged, if - at a later time - some red spots occur", "in lessons you previously mastered."), 0, at(710, 240)),
    scriptRow(54573, 54708, 443, up(at(570, 200), 425, 50, 190, "In case of set-backs, you can remind yourself", "you were able to reach a certain level before,"), 0, at(710, 240)),
    scriptRow(54709, 54771, 444, up(at(600, 200), 255, 50, 160, "and simply", "repeat the previous lesson."), 0, at(710, 240)),
    scriptRow(54772, 54967, 445, up(at(570, 180), 530, 70, 190, "Even if you miss the goal in the first repetition attempt,", "you should soon realize that you can reach", "that level again, and more quickly now."), 0, at(710, 240)),
    scriptRow(54968, 55100, 446, up(at(620, 180), 410, 70, 140, "We hope", "this knowledge about your learning process", "convinces you to go forward with the method."), 0, at(710, 240)),
    scriptRow(55101, 55148, 447, down(at(780, 400), 150, 30, 10, "Happy Progress!"), 0, at(710, 240)),
    scriptRow(55149, 55321, 448, up(at(570, 180), 400, 70, 190, "And please send us your statistics timeline", "after 100 training days,", "so we can continue to improve our methods."), 0, at(710, 240)),
    scriptRow(55322, 55444, 449, up(at(510, 200), 460, 50, 250, "Thank you for supporting and", "spreading the word about our ear training methods."), 0, at(710, 240)),
    scriptRow(55445, 55521, kStopOnly, kNoBalloon, 0, at(710, 240)),
};

// The quiz feedback pages: the rows of a right and of a wrong answer differ
// after the verdict; the script jumps past the other road.
constexpr Variant kRight = 1;
// Rows marked with a variant share their frames with a sibling row, and the verdict decides
// between them. A further verdict value would touch verdictVariant, the rows that use when() and
// the columns of kVerdictRows.
constexpr Variant kWrong = 2;
// A right and a wrong answer have a row of their own on 26381 to 26420, a missing one has none;
// verdictHolds shows the wrong row for it. The start, 26381, is also the key by which kVerdictRows
// finds the matching talk. Later rows carry no variant, so which of them are seen depends on the
// script's jumps and not on the verdict. After the request to listen at 26480 come rows without
// clip or balloon, 20 and 80 frames long, and a second such pair, 20 and 160, starts at 26793.
constexpr ScriptRow kMatchFeedbackRows[] = {
    scriptRow(26301, 26340, 1, kNoBalloon, 0),
    scriptRow(26341, 26380, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26381, 26420, 450, up(at(938, 251), 70, 30, 30, "Good!"), 0, at(920, 272)).when(kRight),
    scriptRow(26381, 26420, 221, up(at(838, 231), 310, 50, 130, "No,", "your selection starts with a ..."), 0,
              at(920, 272)).when(kWrong),
    scriptRow(26421, 26479, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26480, 26553, 222, up(at(818, 251), 310, 50, 130, "Listen to the opening interval  ", "of your selected song:"), 0, at(920, 272)),
    scriptRow(26554, 26573, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26574, 26653, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26654, 26752, 223, up(at(738, 231), 330, 50, 230, "Now, listen to the opening interval", "we are looking for and try again."), 0, at(920, 272)),
    scriptRow(26753, 26792, kStopOnly, kNoBalloon, 0, at(920, 272)),
    scriptRow(26793, 26812, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26813, 26972, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(26973, 27112, 224, up(at(738, 211), 365, 70, 230, "Once you have learned the song openings ", "on this list you can learn to recognize ", "the songs from the melody alone."), 0, at(920, 272)),
    scriptRow(27113, 27210, 225, up(at(738, 231), 325, 50, 230, "So, you should recognize the melody ", "without the words being sung."), 0, at(920, 272)),
    scriptRow(27211, 27347, 226, up(at(638, 231), 450, 50, 330, "If you like the sample songs for the intervals,", "it will not be difficult to recognize the melody."), 0, at(920, 272)),
    scriptRow(27348, 27401, 227, up(at(768, 251), 325, 30, 200, "Let's do a melody recognition test."), 0, at(920, 272)),
    scriptRow(27402, 27441, kStopOnly, kNoBalloon, 0, at(920, 272)),
    scriptRow(27442, 27481, 228, up(at(838, 251), 230, 30, 130, "Click the song you hear!"), 0, at(920, 272)),
    scriptRow(27482, 27521, kStopOnly, kNoBalloon, 0, at(920, 272)),
};
// Used by the two timed quizzes, whose feedback has its own sentence for an answer that did not
// come in time.
constexpr Variant kNoAnswer = 3;
// Three rows share frames 27702 to 27767, one for each verdict, and one of them holds at a time,
// because verdictHolds compares them with the single value of verdictVariant. Their 66 frames have
// to suffice for the longest of the three sentences, since the row that asks for another try
// follows at 27768. The rows of 20 and 160 frames without a balloon start at 27848, and from 28075
// the text prepares the next quiz. The first row starts clip 1 and names no place for the teacher,
// as in the other feedback tables.
constexpr ScriptRow kClickFeedbackRows[] = {
    scriptRow(27622, 27661, 1, kNoBalloon, 0),
    scriptRow(27662, 27701, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(27702, 27767, 451, up(at(938, 251), 80, 30, 30, "Okay."), 0, at(920, 272)).when(kRight),
    scriptRow(27702, 27767, 229, up(at(868, 231), 310, 50, 100, "No,", "you selected a different song."), 0, at(920, 272)).when(kWrong),
    scriptRow(27702, 27767, 230, up(at(838, 231), 270, 50, 130, "You must answer the question", "within the given time."), 0, at(920, 272)).when(kNoAnswer),
    scriptRow(27768, 27807, 5, up(at(938, 251), 110, 30, 30, "Try again!"), 0, at(920, 272)),
    scriptRow(27808, 27847, kStopOnly, kNoBalloon, 0, at(920, 272)),
    scriptRow(27848, 27867, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(27868, 28027, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(28028, 28074, 231, up(at(838, 251), 260, 30, 130, "This was not too difficult."), 0, at(920, 272)),
    scriptRow(28075, 28129, 232, up(at(768, 251), 320, 30, 200, "Now we will remove the song names,"), 0, at(920, 272)),
    scriptRow(28130, 28195, 233, up(at(788, 231), 290, 50, 180, "and replace them", "with the opening interval name."), 0, at(920, 272)),
    scriptRow(28196, 28248, 234, up(at(678, 251), 340, 30, 290, "Click the appropriate interval name!"), 0, at(920, 272)),
    scriptRow(28249, 28288, kStopOnly, kNoBalloon, 0, at(920, 272)),
};
// Runs parallel to the table of the previous quiz, 767 frames later, up to the start of the row at
// 28795: 27702 + 767 = 28469 for the verdict and 27868 + 767 = 28635 for the long row without a
// balloon. The verdict and the call for another try reuse clips 451, 229, 230 and 5. After that
// the texts differ, and the closing row ends on 29156, right before the step-by-step topic. The
// three verdict rows need equal bounds, because kVerdictRows finds them by the one frame 28469.
constexpr ScriptRow kIntervalClickFeedbackRows[] = {
    scriptRow(28389, 28428, 1, kNoBalloon, 0),
    scriptRow(28429, 28468, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(28469, 28534, 451, up(at(938, 251), 70, 30, 30, "Okay."), 0, at(920, 272)).when(kRight),
    scriptRow(28469, 28534, 229, up(at(868, 231), 310, 50, 100, "No,", "you selected a different song."), 0, at(920, 272)).when(kWrong),
    scriptRow(28469, 28534, 230, up(at(838, 231), 270, 50, 130, "You must answer the question", "within the given time."), 0, at(920, 272)).when(kNoAnswer),
    scriptRow(28535, 28574, 5, up(at(938, 251), 110, 30, 30, "Try again!"), 0, at(920, 272)),
    scriptRow(28575, 28614, kStopOnly, kNoBalloon, 0, at(920, 272)),
    scriptRow(28615, 28634, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(28635, 28794, 0, kNoBalloon, 0, at(920, 272)),
    scriptRow(28795, 28932, 235, up(at(688, 211), 390, 70, 280, "Learning to relate song names to intervals", "is a simple but", "effective way to acquire relative pitch."), 0, at(920, 272)),
    scriptRow(28933, 29022, 236, up(at(738, 231), 330, 50, 230, "We recommend that you make yourself ", "a list of your favorite songs."), 0, at(920, 272)),
    scriptRow(29023, 29116, 237, up(at(738, 231), 375, 50, 230, "The Interval Overtone method guides you ", "in the interval recognition process with"), 0, at(920, 272)),
    // The leaving frame shows the last sentence once more, in a narrower balloon.
    scriptRow(29117, 29156, kStopOnly, up(at(738, 231), 310, 50, 230, "The Interval Overtone method guides you ", "in the interval recognition process with"), 0, at(920, 272)),
};

}  // namespace

// Reads the quiz's state at the moment of the call and stores nothing, so the result can change
// from one frame to the next. The three results exclude each other. With correctSong at 10, an
// answer of 10 gives kRight, kNoSongAnswer gives kNoAnswer, and the code of another song, say 8,
// gives kWrong.
Variant verdictVariant() {
    if (quiz.songAnswer == quiz.correctSong) return kRight;
    // Whatever is neither right nor missing counts as wrong, even a code that belongs to no song.
    return quiz.songAnswer == kNoSongAnswer ? kNoAnswer : kWrong;
}

// Tells whether a row marked with this variant is to be shown for the present verdict. In the
// first quiz's feedback a missing answer makes verdictVariant return kNoAnswer, for which
// kMatchFeedbackRows has no row, so frames 26381 to 26420 would be left without one. The extra
// test lets the kWrong row hold there. It looks at the lesson's current state, because in the two
// timed quizzes the same missing answer has to select their kNoAnswer rows instead.
bool verdictHolds(Variant variant) {
    // The first quiz knows no missing answer: it waits for one.
    if (variant == kWrong && quiz.songAnswer == kNoSongAnswer &&
        lesson.shell.lessonprogress == intervalToMelodyMatchFeedback)
        return true;
    // Outside that case a single variant holds, so rows on the same frames do not compete.
    return variant == verdictVariant();
}

// Maps a state of the lesson to its script. The spans point into constant tables, so they stay
// valid while the program runs and no row is copied. A new table takes effect once it has a case
// here, because buildTeacherTimelines reaches the rows through this function too; with the case
// forgotten, its frames would fall to resting rows. The order of the cases has no meaning, as the
// tables are tied to the frames by their own numbers.
std::span<const ScriptRow> timelineRows(int32_t state) {
    switch (state) {
        case welcome: return kWelcomeRows;
        case learningAForeignLanguage: return kForeignLanguageRows;
        case motivationAndProgress: return kMotivationRows;
        case absolutePitchLikeAForeignLanguage: return kPitchLanguageRows;
        case introducingOurMethod: return kOurMethodRows;
        case theFunnelMethodExplained: return kFunnelRows;
        case theAnchorPitchesMethodExplained: return kAnchorRows;
        case intervalToMelodyMatchIntro: return kMelodyIntroRows;
        case prepareIntervalToMelodyMatchExercise: return kPrepareMatchRows;
        case prepareClickTheSongExercise: return kPrepareClickRows;
        case prepareClickTheSongIntervalExercise: return kPrepareIntervalClickRows;
        case simulateIntervalStepByStep: return kStepByStepRows;
        case intervalOvertoneDevelopment: return kOvertoneDevelopmentRows;
        case visualizeOvertoneSeries: return kOvertoneSeriesRows;
        case continuingWithCombinations: return kCombinationsRows;
        case visualizeOvertoneRelationship: return kRelationshipRows;
        case methodDifferences: return kMethodDifferencesRows;
        case trackingTheProgress: return kTrackingRows;
        // The feedback scripts come back with the rows of their different verdicts together.
        // Choosing among them is left to verdictHolds for the script rows and to verdictRowOf for
        // the talking movement.
        case intervalToMelodyMatchFeedback: return kMatchFeedbackRows;
        case clickTheSongExerciseFeedback: return kClickFeedbackRows;
        case clickTheSongIntervalExerciseFeedback: return kIntervalClickFeedbackRows;
        // A state without a table gets an empty span, so the build's inner loop has nothing to lay
        // for it and its frames stay free for the resting rows.
        default: return {};
    }
}

namespace {

// The rest kind used wherever a row does not ask for another; the Welcome's sung row asks for 2.
constexpr int8_t kClosed = 3;

// One stretch of talking up to end1, then rest. The second and third stretches are given as 0 to
// 0, that is, empty. A call with two arguments lands here, since the other overload needs at least
// three: talking(2, 2) is an end at 2 with rest kind 2, not the start of a second stretch.
constexpr TalkingStretches talking(int32_t end1, int32_t restKind = kClosed) {
    return {end1, restKind, 0, 0, restKind, 0, 0, restKind};
}
// Two or three stretches with a closed rest after each. talking(17, 22, 119) talks up to 17,
// pauses until 22 and talks again up to 119; talking(48, 53, 100, 105, 192) adds a third stretch
// from 105 to 192. Leaving out the last pair makes the third stretch empty. The rest kind cannot
// be chosen in this form.
constexpr TalkingStretches talking(int32_t end1, int32_t start2, int32_t end2, int32_t start3 = 0,
                                   int32_t end3 = 0) {
    return {end1, kClosed, start2, end2, kClosed, start3, end3, kClosed};
}
// No talking: the first stretch ends at 0 and the others are empty. toldSpeechOfClip depends on
// this, as it accepts just the rows whose talking ends above 0.
constexpr TalkingStretches kResting = talking(0);

// The rows the script tells the teacher whatever the clips measure: the
// Welcome's sung "La", the pauses of a few long sentences, and the silent
// rows on either side of the table's halves and at its end.
constexpr TimelineRow kToldRows[] = {
    {11, 20, 0, kResting},
    {21, 60, 0, talking(2, 2)},
    {3378, 3448, 0, kResting},
    {3449, 3580, 0, talking(17, 22, 119)},
    {3892, 4090, 0, talking(48, 53, 100, 105, 192)},
    {4587, 4729, 4, talking(128)},
    {4730, 4911, 1, talking(105, 110, 165)},
    {38180, 38219, 1, kResting},
    {38220, 38259, 0, kResting},
    {55510, 55521, 0, kResting},
};

// The rows after a quiz's answer, by its verdict.
struct VerdictRow {
    // Inclusive bounds. The first frame doubles as the key by which verdictRowOf recognises the
    // row, so it has to be unique within the table and equal to the start of the script's variant
    // rows.
    int32_t first, last;
    // The three are kept side by side because the stored timeline holds just the wrong-answer
    // stretches; verdictRowOf picks the column when a frame is looked up.
    TalkingStretches right, wrong, none;
};
// The starts match the variant rows of the three feedback tables. In the first quiz a wrong and a
// missing answer have equal stretches, in line with verdictHolds, which shows both with the same
// row. The timed quizzes give the missing answer its own, up to 57 without a pause, against an end
// at 10, a pause to 15 and an end at 52 for a wrong one. A sentence recorded anew needs new
// numbers here, because these rows are laid over what the clips measure.
constexpr VerdictRow kVerdictRows[] = {
    {26381, 26420, talking(7), talking(10, 15, 49), talking(10, 15, 49)},
    {27702, 27767, talking(10), talking(10, 15, 52), talking(57)},
    {28469, 28534, talking(10), talking(10, 15, 52), talking(57)},
};

// Both are filled by buildTeacherTimelines, and the other functions only read them. They are split
// at kLastEarlyTeacherFrame with no frame in both: a row that crosses the border is cut in two.
// Within each vector the rows follow one another in frame order and without a gap, as appendRows
// walks the frames in sequence, so a lookup inside the range has one answer.
std::vector<TimelineRow> earlyTimeline, lateTimeline;

// Handed to timelineFromRows as the way to learn how long a row's clip talks. Script rows also
// carry values that are no clip number, such as 0; outside 1 to kNarrationCount the answer is 0
// frames instead of a read beyond the narration table. The measured length is looked up by the
// clip's file name, so renaming a file affects the talking time as well as the sound.
int32_t spokenFramesOfClip(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return 0;
    return spokenFrames(narrationClip(narration).fileName);
}

// The companion of spokenFramesOfClip for the silences inside a clip, with the same guard on the
// number. A number that names no clip gives an empty span, which looks the same as a clip without
// pauses; the length of 0 from the other function is what tells the two apart.
std::span<const PhrasePause> pausesOfClip(int32_t narration) {
    if (narration < 1 || narration > kNarrationCount) return {};
    return phrasePauses(narrationClip(narration).fileName);
}

// Lays rows over the lesson's frames, a later row over an earlier one; a row
// cut short at its start keeps its stretches where they were in time.
class FrameOwners {
public:
    // The table is indexed by the frame number itself, hence the size of kLastTeacherFrame + 1,
    // and the entries below kFirstTeacherFrame stay unclaimed. -1 marks a frame without a row;
    // other entries are positions in rows_.
    FrameOwners() : owner_(static_cast<std::size_t>(kLastTeacherFrame + 1), -1) {}
    // Claims the row's frames for it, taking them from whichever row had them before, so the order
    // of the calls is the order of precedence. Nothing is removed from rows_: a row that gets
    // covered completely stays there, but no frame points to it and it produces no output.
    void lay(const TimelineRow& row) {
        // Taken before push_back, while the size still equals the position the new row is about to
        // get.
        const auto index = static_cast<int32_t>(rows_.size());
        rows_.push_back(row);
        // The bounds are clamped to the teacher's frames, so a row that reaches outside them
        // cannot write past owner_; one that lies wholly outside claims nothing, as the loop then
        // starts above its end. rows_ keeps the unclamped bounds, which part needs to work out how
        // much of the start is missing.
        for (int32_t f = std::max(row.first, kFirstTeacherFrame); f <= std::min(row.last, kLastTeacherFrame); ++f)
            owner_[static_cast<std::size_t>(f)] = index;
    }
    // Runs of one owner become its rows; frames nobody owns, resting rows.
    void appendRows(int32_t first, int32_t last, std::vector<TimelineRow>& out) const {
        // Where the current run of equally owned frames began. With a row on 100 to 199 and a
        // later one on 140 to 149, the walk gives three rows, 100 to 139, 140 to 149 and 150 to
        // 199, the outer two from the same source. Together the runs cover first to last
        // completely and in order.
        int32_t start = first;
        for (int32_t f = first; f <= last; ++f) {
            const int32_t o = owner_[static_cast<std::size_t>(f)];
            // A run goes on while the next frame has the same owner. Testing f < last first
            // matters twice: at the end of the table f + 1 would lie outside owner_, and at the
            // border between the two timelines the run has to end even if the row continues, its
            // rest being left to the call for the later half. Two adjoining rows are not merged
            // even when they are equal, because each has its own index.
            if (f < last && owner_[static_cast<std::size_t>(f + 1)] == o) continue;
            // Frames without an owner, such as 26261 to 26300 before the first quiz's feedback,
            // become a row of their own. Without it a lookup there would find nothing, and drawOn
            // stops the program in that case.
            if (o < 0) out.push_back({start, f, 0, kResting});
            else out.push_back(part(rows_[static_cast<std::size_t>(o)], start, f));
            // The next run begins right behind this one, so the output has no gap.
            start = f + 1;
        }
    }

private:
    // Copies the row and narrows it to one run of its frames. The stored original stays untouched,
    // because it may own further runs. What is neither a bound nor a stretch is carried over as it
    // is.
    static TimelineRow part(const TimelineRow& row, int32_t first, int32_t last) {
        TimelineRow r = row;
        r.first = first;
        r.last = last;
        // The number of frames missing from the row's start. Since stretches count from the first
        // frame of their row, a changed start has to shift them, while an earlier end needs no
        // such care and just stops them sooner.
        const int32_t cut = first - row.first;
        if (cut == 0) return r;
        // Take a row on 100 to 199 that talks up to 50 and loses its first 20 frames: the part
        // starts at 120 with a cut of 20, and its talk has to end at 30 so that the teacher falls
        // silent at the same moment as before.
        r.stretches = stretchesAfter(row.stretches, cut);
        return r;
    }
    // One entry for each frame, an index and not a pointer, since rows_ may move its elements as
    // it grows.
    std::vector<int32_t> owner_;
    // In the order they were laid, including those covered later.
    std::vector<TimelineRow> rows_;
};

// Returns the row to use for the quiz's present verdict, or the given row when it is no verdict
// row. The result refers either to row or to chosen, so both have to outlive its use; the caller
// supplies chosen because a local variable here would be gone on return. The stored timelines stay
// as they are, and a new answer takes effect with the next lookup.
const TimelineRow& verdictRowOf(const TimelineRow& row, TimelineRow& chosen) {
    for (const VerdictRow& v : kVerdictRows) {
        // The first frame alone decides. That works because the verdict rows are laid last in the
        // build: nothing covers them, so they keep their starts.
        if (row.first != v.first) continue;
        // Asked after the match, so that the quiz's state plays no part on other frames.
        const Variant verdict = verdictVariant();
        // Built with the table's own bounds and 0 in the third field, just as
        // buildTeacherTimelines lays these rows, so the stretches are what changes with the
        // verdict. A verdict that is neither kRight nor kWrong takes the none column, which for
        // the first quiz holds the same numbers as the wrong one.
        chosen = {v.first, v.last, 0, verdict == kRight ? v.right : verdict == kWrong ? v.wrong : v.none};
        return chosen;
    }
    return row;
}

// Shared by the drawing functions of both halves. It looks the row up itself instead of passing
// the whole timeline on, because the verdict has to be swapped in between the lookup and the
// drawing.
void drawOn(std::span<const TimelineRow> rows, int32_t x, int32_t y, int32_t frame) {
    const TimelineRow* row = findTimelineRow(rows, frame);
    // A frame without a row means that the caller chose the wrong half, left the teacher's range
    // or drew before the build. The code below dereferences row, so it relies on stopProgram not
    // returning.
    if (!row) stopProgram(0, kTeacherStop);
    TimelineRow chosen{};
    // A list of one row, since the shared drawing function takes a span of rows. The chosen row is
    // copied into the array, which lives until the end of this function and so outlasts the call
    // that reads it.
    const std::array<TimelineRow, 1> one{verdictRowOf(*row, chosen)};
    // The qualifier selects the drawing function of the outer namespace; this namespace has one of
    // the same name that takes no rows. The frame is passed as the lesson's own number, not
    // counted from the start of the row, which is why the row keeps its bounds.
    vm::drawTeacherTimeline(teacherFigures, one, x, y, frame, kTeacherStop);
}

}  // namespace

// Gives the talking time that kToldRows states for a clip, in the form of a spoken length, or
// nothing when the table is silent about it. The link from clip to row is the frame on which the
// clip starts: one that begins on 3449 gets the row with talking(17, 22, 119), so its talk ends at
// 119 and its pause lies between 17 and 22. A clip used by several script rows is matched through
// the one first frame in its narration entry.
std::optional<SpokenLength> toldSpeechOfClip(int32_t narration) {
    // The number is checked before narrationClip sees it, with the same limits as in the two
    // functions that measure clips.
    if (narration < 1 || narration > kNarrationCount) return std::nullopt;
    const NarrationClip& clip = narrationClip(narration);
    // The told rows starting at 11, 3378, 38180, 38220 and 55510 are resting. The test for a
    // talking end above 0 passes over them even if a clip should begin there, since they would
    // give that clip a spoken length of zero. The first match ends the search, so a second told
    // row with the same start would go unread.
    for (const TimelineRow& row : kToldRows)
        if (row.first == clip.firstFrame && talkingEnd(row.stretches) > 0)
            return SpokenLength{std::string(clip.fileName), talkingEnd(row.stretches), pausesOfStretches(row.stretches)};
    // No told row speaks for this clip, which is different from a told length of zero.
    return std::nullopt;
}

// Works out the teacher's talk for the whole lesson in one pass. Three layers go down in a fixed
// order: what the script rows and the clip lengths give, then kToldRows, then the verdict rows.
// Later layers win, so with the first two swapped the measured lengths would replace the told
// pauses. The clip lengths have to be known when this runs, because the result is stored and the
// lookups do not measure again.
void buildTeacherTimelines() {
    // Local, since the table of frames is needed just for the build; the finished rows are copied
    // into the two vectors.
    FrameOwners owners;
    // Goes through the state numbers up to and including trackingTheProgress, so a state numbered
    // above it would get no rows even with a case in timelineRows. Numbers without a script yield
    // an empty span and lay nothing. Where variant rows share frames, as at 26381, the rows laid
    // here do not matter in the end, because the verdict layer covers the same range.
    for (int32_t state = 0; state <= trackingTheProgress; ++state)
        for (const TimelineRow& row : timelineFromRows(timelineRows(state), spokenFramesOfClip, pausesOfClip)) owners.lay(row);
    // A told row replaces exactly the frames it names: 21 to 60 lose the script's version
    // completely, while 55510 to 55521 take just the end of the last script row and leave 55445 to
    // 55509 as they were.
    for (const TimelineRow& row : kToldRows) owners.lay(row);
    // Laid with the stretches of a wrong answer, which verdictRowOf exchanges on lookup, so the
    // choice of column does not show when the teacher is drawn. What counts is that each range
    // becomes a row of its own beginning at v.first. Coming last, these rows cannot be covered by
    // the script's.
    for (const VerdictRow& v : kVerdictRows) owners.lay({v.first, v.last, 0, v.wrong});
    // Emptied first, so that a second build replaces the rows instead of adding them again behind
    // the old ones. Spans that teacherTimeline handed out before that have to be fetched anew.
    earlyTimeline.clear();
    lateTimeline.clear();
    // The two calls meet without overlap: this one includes kLastEarlyTeacherFrame, the next
    // starts one frame later.
    owners.appendRows(kFirstTeacherFrame, kLastEarlyTeacherFrame, earlyTimeline);
    // A row that began before the border comes out here with its start on the border and its
    // stretches shifted to match.
    owners.appendRows(kLastEarlyTeacherFrame + 1, kLastTeacherFrame, lateTimeline);
}

// A view of the stored rows without the verdict swapped in: on a verdict row it shows the
// stretches of a wrong answer, whatever the quiz holds. It is empty before the build, and a later
// build leaves it outdated, since the span refers to the vector's contents and owns nothing.
std::span<const TimelineRow> teacherTimeline(bool late) { return late ? lateTimeline : earlyTimeline; }

// Gives the pose for a frame without drawing it, from the same rows and with the same verdict as
// the drawing functions. Unlike them it chooses the half by itself, so a caller need not know on
// which side of the border a frame lies.
TeacherPose teacherPoseAt(int32_t frame) {
    // The border frame itself belongs to the early half, in agreement with the split made by
    // buildTeacherTimelines.
    const TimelineRow* row = findTimelineRow(frame > kLastEarlyTeacherFrame ? lateTimeline : earlyTimeline, frame);
    // Without a row there is nothing to give to poseOfRow, so the case is passed to the shared
    // lookup with an empty list and the teacher's stop code, and is not decided here.
    if (!row) return poseOnTimeline({}, frame, kTeacherStop);
    TimelineRow chosen{};
    // verdictRowOf may return a reference to chosen, which is declared in this function and so
    // still valid while poseOfRow reads it.
    return poseOfRow(verdictRowOf(*row, chosen), frame);
}

// Serves frames up to kLastEarlyTeacherFrame. The half is not derived from the frame: a later one
// finds no row in this vector and ends in stopProgram, so the caller has to choose between this
// function and the next.
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame) { drawOn(earlyTimeline, x, y, frame); }
// The counterpart for frames above kLastEarlyTeacherFrame; an earlier frame has no row in this
// half.
void drawTeacherTimelineLate(int32_t x, int32_t y, int32_t frame) { drawOn(lateTimeline, x, y, frame); }

}  // namespace vm::inside_our_methods
