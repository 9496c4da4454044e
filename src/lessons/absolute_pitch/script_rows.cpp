// Contents:
//   Row builders
//   Welcome (topic 1)
//   After the first hummed note (topic 3)
//   After the repeated note (topic 5)
//   The criteria page (topic 7)
//   The answer pages (topics 9, 11, 13)
//   The pages and their variants
#include "lessons/absolute_pitch/script_rows.h"

#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/narration_table.h"

namespace vm::absolute_pitch {

namespace {

using namespace scene;

// ---- Row builders ----

constexpr ScriptRow row(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, uint64_t shows,
                        Place teacher = kStage) {
    // Both frame numbers belong to the row: row(49, 75, ...) followed by row(76, 94, ...) gives
    // the first 27 frames, and the next one starts at last + 1. Everything else a row can carry
    // (teacher move, figure, step, picture, variant) is chained onto the returned value, so a row
    // without those calls keeps whatever scriptRow sets. Leaving the teacher out means kStage, so
    // a row that should keep him elsewhere has to name the place again.
    return scriptRow(first, last, narration, balloon, shows, teacher);
}
// Shortens the many rows that say nothing: pauses, entrances and the single frames that end a
// branch. The teacher and the shown parts still count, so a quiet row is not an empty one; frames
// 4 to 23 of the welcome page use it to walk the teacher in with .moving.
constexpr ScriptRow quiet(int32_t first, int32_t last, uint64_t shows, Place teacher = kStage) {
    // Narration 0 stands for no clip here. A row that passes kStopOnly has to go through row()
    // instead, because this call fixes the narration at 0.
    return row(first, last, 0, kNoBalloon, shows, teacher);
}

// Gives a place with a fixed x whose height is measured from the first hummed note, so it differs
// from one learner to the next. Balloon and teacher of a row must use the same anchor, or they
// drift apart when the note is high or low. In frames 1284 to 1343 the balloon has dy 175 and the
// teacher dy 230: the 55 between them stays the same wherever the note lies.
constexpr Place h1(int16_t x, int16_t dy) { return above(From::firstNote, x, dy); }
// Same idea as h1, measured from the written note instead. The criteria page changes over to it at
// frame 4508, where the talk turns from the hummed note to its notation, and returns to it in
// frames 9810 to 9996. In frames 4508 to 4710 the balloon's dy of 77 and the teacher's 112 keep
// the two 35 apart.
constexpr Place hr(int16_t x, int16_t dy) { return above(From::writtenNote, x, dy); }
// Measured from a place on the staff, for the two rows that explain that a note sits on a line or
// in a space (frames 4827 to 4891). From the first of them to the second both dy values drop by
// 10, the balloon's from 194 to 184 and the teacher's from 208 to 198, so the pair moves as one.
constexpr Place sPlace(int16_t x, int16_t dy) { return above(From::staffPlace, x, dy); }

// ---- Welcome (topic 1) ----
constexpr Place kWelcomeSpot = at(120, 390);
// Shown from frame 403 to the end of the welcome page. The shown parts are flags joined with |,
// and a row carries its complete set: nothing is inherited from the row before, so each row in
// that stretch has to name the staff and the zero note again. The row just before it, frames 284
// to 402, passes 0 for no parts at all.
constexpr uint64_t kWaitingNote = staff | noteZero;

// One unbroken run up to frame 804, without variants or gaps, so lengthening one row means
// shifting each row after it. The teacher stands at kWelcomeSpot until the toStage move in frames
// 270 to 283; from 284 on the default kStage applies, except in frames 452 to 577, where he stands
// up beside the staff. The balloon's second measure follows its number of text lines: 30 for one,
// 50 for two, 70 for three. The single frame 804 keeps the staff and the note after the last
// sentence.
constexpr ScriptRow kWelcome[] = {
    quiet(kWelcomeStart, 3, loadingBar, kNoTeacher),
    quiet(4, 23, 0, kWelcomeSpot).moving(TeacherMove::walkIn),
    quiet(24, 48, 0, kWelcomeSpot),
    row(49, 75, kHiNarration, down(at(150, 555), 80, 30, 40, "Hi,"), 0, kWelcomeSpot),
    row(76, 94, 2, down(at(150, 555), 100, 30, 40, "I'm Tuvko."), 0, kWelcomeSpot),
    quiet(95, 106, 0, kWelcomeSpot),
    row(107, 231, 3,
        down(at(150, 555), 380, 70, 40, "Did you know that it's easier for singers", "than instrumentalists",
             "to acquire absolute pitch?"),
        0, kWelcomeSpot),
    row(232, 269, 4, down(at(150, 555), 185, 30, 40, "Let me demonstrate:"), 0, kWelcomeSpot),
    quiet(270, 283, 0, kWelcomeSpot).moving(TeacherMove::toStage),
    row(284, 402, 5,
        down(at(760, 620), 280, 70, 60, "If you sing from time to time,", "the following activity",
             "will not be challenging."),
        0),
    row(403, 451, 6, down(at(760, 620), 330, 30, 60, "The note on the bottom of the staff"), kWaitingNote),
    row(452, 518, 7, down(at(660, 386), 270, 50, 90, "will go up and down", "with the pitch of your voice."),
        kWaitingNote, at(650, 225)),
    row(519, 577, 8, down(at(660, 386), 250, 50, 90, "Hum any note", "you feel comfortable with."), kWaitingNote,
        at(650, 225)),
    row(578, 699, 9,
        down(at(650, 620), 450, 70, 170, "Watch the note you sing on the staff",
             "and try to hold it in one place for a short time.", "(at least 1.5 seconds)"),
        kWaitingNote),
    row(700, 753, 10, down(at(760, 620), 255, 50, 60, "When the microphone appears", "on the left side,"),
        kWaitingNote),
    row(754, 803, 11, down(at(780, 620), 220, 30, 40, "begin humming your note."), kWaitingNote),
    quiet(804, 804, kWaitingNote),
};

// ---- After the first hummed note (topic 3) ----
constexpr ScriptRow kFirstHum[] = {
    row(kFirstHumStart, 792, kDingDongNarration, kNoBalloon, staff | firstOrZero | loadingBar, kNoTeacher),
    quiet(793, 832, staff | firstOrZero, kNoTeacher),
    row(833, 872, kStopOnly, kNoBalloon, staff | firstOrZero),
    row(873, 919, 12, down(at(720, 625), 255, 30, 100, "Okay, in order to continue,"), staff | sungNote),
    row(920, 983, 13, down(at(720, 625), 215, 50, 100, "let's assume you hummed", "the note C#4."), staff | sungNote),
    quiet(984, 984, staff | sungNote),
    row(1024, 1044, kHmmNarration, down(at(760, 625), 200, 30, 60, "Hmmm ..?"), staff).figured(4, kRestOpen),
    row(1045, 1139, 14,
        down(at(720, 625), 280, 70, 100, "I could not determine a pitch;", "maybe you did not hold",
             "the note long enough?"),
        staff)
        .figured(4),
    row(1140, 1243, 15,
        down(at(720, 625), 220, 70, 100, "Hum again", "(keep the pitch stable", "for at least 1.5 seconds)"), staff),
    quiet(1244, 1244, staff),
    row(1284, 1343, 16, up(h1(620, 175), 195, 70, 100, "Okay.", "Let's move the note", "you just sang"),
        staff | sungNote, h1(640, 230))
        .figured(1),
    row(1344, 1369, 17, up(h1(660, 215), 170, 30, 60, "to the left side."), staff | sungNote, h1(640, 230))
        .figured(1),
    row(1370, 1411, kStopOnly, kNoBalloon, staff | slidingNote, h1(640, 230)).figured(1),
    row(1412, 1473, 18, down(h1(660, 391), 280, 30, 90, "Now, hum the same note again!"), staff | initialNote,
        h1(640, 230))
        .figured(1),
    row(1474, 1574, 19,
        down(at(760, 620), 329, 70, 60, "If you are a singer", "you will likely not have difficulty",
             "repeating the same note."),
        staff | initialNote),
    row(1575, 1653, 20, down(at(720, 620), 260, 50, 100, "Okay, it is your turn again.", "Sing the same note."),
        staff | initialNote),
    quiet(1654, 1654, staff | initialNote),
};

// ---- After the repeated note (topic 5) ----
constexpr uint64_t kBothNotes = staff | initialNote | repeatedNote;
// One balloon for two rows, the spoken note name (frames 2814 to 2853) and the spoken octave (2854
// to 2888), so that nothing on the screen jumps between the two clips. Its place and measures are
// also those of the row before, frames 2763 to 2813, which speaks the sentence itself. Change the
// three together.
constexpr BalloonCue kRecognizedAs =
    down(at(720, 620), 280, 50, 100, "I recognized your initial note", "as: ");
// Works like kRecognizedAs for the note to be hummed: name in frames 3025 to 3064, octave in 3065
// to 3099. The sentence is spoken in frames 2980 to 3024 over a bare staff, and the recognized
// note joins the staff when its name is said. Position and measures have to match that earlier row
// for the balloon to stand still.
constexpr BalloonCue kWrittenNote = down(at(720, 620), 215, 50, 100, "I'd like you to hum", "the written note: ");

// Holds four separate branches, not one run: up to 1922 the page goes on by assuming the same
// note, 1962 to 2175 deals with a hum without a pitch, 2215 to 2558 compares the two notes, and
// 2598 to 3139 names the recognized note and asks for it in writing. Between them lie 39 frames
// without a row, such as 1923 to 1961. The table does not choose the branch; it answers for the
// frame it is asked about. Frames 2283 to 2368 have two rows over the same range, told apart by
// their variants.
constexpr ScriptRow kRepeatedHum[] = {
    row(kRepeatedHumStart, 1758, kDingDongNarration, kNoBalloon, kBothNotes | loadingBar, kNoTeacher),
    quiet(1759, 1768, kBothNotes),
    row(1769, 1808, kStopOnly, kNoBalloon, kBothNotes),
    row(1809, 1917, 21,
        down(at(720, 620), 370, 50, 100, "Okay, in order to continue, let's assume",
             "you hummed the same note again."),
        kBothNotes),
    row(1918, 1921, kStopOnly, kNoBalloon, kBothNotes),
    quiet(1922, 1922, kBothNotes),
    row(1962, 2001, kHmmNarration, down(at(760, 625), 200, 30, 60, "Hmmm ..?"), staff | initialNote)
        .figured(4, kRestOpen),
    row(2002, 2096, 14,
        down(at(720, 625), 320, 70, 100, "I could not determine a pitch;", "maybe you did not hold",
             "the note long enough?"),
        staff | initialNote)
        .figured(4),
    row(2097, 2174, 23,
        down(at(720, 625), 320, 50, 100, "Hum again.", "Pick a note you feel comfortable humming"),
        staff | initialNote),
    quiet(2175, 2175, staff),
    row(2215, 2282, 24, up(h1(620, 195), 180, 50, 100, "Now, let's compare", "the two notes."), kBothNotes,
        h1(640, 230))
        .figured(1),
    row(2283, 2368, 25, down(h1(690, 391), 105, 30, 60, "Very good!"), kBothNotes, h1(640, 230))
        .figured(1)
        .when(Variant::sameNote),
    row(2283, 2368, 26, down(h1(660, 391), 280, 50, 60, "Unfortunately,", "you did not sing the same note."),
        kBothNotes, h1(640, 230))
        .figured(1)
        .when(Variant::otherNote),
    row(2369, 2457, 27,
        down(at(720, 625), 280, 50, 100, "Try again, singing", "and holding the note for a while longer."),
        kBothNotes),
    row(2458, 2557, 28,
        down(at(720, 625), 340, 50, 100, "Choose a note you can comfortably hum",
             "so you can easily repeat that note."),
        kBothNotes),
    quiet(2558, 2558, staff),
    row(2598, 2667, 29, down(at(720, 620), 290, 50, 100, "I asked you to repeat", "the same note in this activity,"),
        kBothNotes),
    row(2668, 2762, 30,
        down(at(720, 620), 360, 50, 100, "because consistency", "is a requirement for the next activity."),
        kBothNotes),
    row(2763, 2813, 31, down(at(720, 620), 280, 50, 100, "I recognized your initial note", "as:"), kBothNotes),
    row(2814, 2853, kSpokenNoteName, kRecognizedAs, kBothNotes),
    row(2854, 2888, kSpokenOctave, kRecognizedAs, kBothNotes),
    row(2889, 2979, 32, down(at(720, 620), 250, 50, 100, "Now, instead of asking you", "to repeat that note again"),
        kBothNotes),
    row(2980, 3024, 33, down(at(720, 620), 215, 50, 100, "I'd like you to hum", "the written note:"), staff),
    row(3025, 3064, kSpokenNoteName, kWrittenNote, staff | recognized),
    row(3065, 3099, kSpokenOctave, kWrittenNote, staff | recognized),
    row(3100, 3138, 34, down(at(720, 620), 230, 30, 100, "Start humming this note!"), staff | recognized),
    quiet(3139, 3139, staff | recognized),
};

// ---- The criteria page (topic 7) ----
constexpr uint64_t kR = staff | recognized;
// The learner's note beside the recognized one. The first rows of the criteria page use
// yourNoteMaybe instead, and the branch for a hum without a pitch (frames 3446 to 3659) stays with
// kR, since there is no second note to show. The set lasts up to frame 4710, with the definition
// added in frames 4284 to 4507.
constexpr uint64_t kRY = kR | yourNote;
// Starts again from the staff instead of building on kRY, so the recognized note and the learner's
// note of the earlier rows drop out once the comparison comes in at frame 4774. The three sets
// below build on this one, so a flag added here reaches the whole explanation of the deviation up
// to frame 6583.
constexpr uint64_t kCompared = staff | comparison;
// For the rows on how a written note sits on the staff, frames 4774 to 4936. The extra flag goes
// away at frame 4937, where the talk moves on to the red dot and the row uses plain kCompared.
constexpr uint64_t kRespelled = kCompared | respelled;
// Both lines together, from frame 5354. The green line comes first and alone, so frames 5122 to
// 5353 spell out kCompared | greenLine; using this set there would show the blue line before the
// sentence that introduces it. Frames 5467 to 5680 add the small picture on top.
constexpr uint64_t kLines = kCompared | greenLine | blueLine;
// Adds the deviation figure at frame 6121, the row that announces it, and keeps it to frame 6583.
// Frames 5681 to 6120 explain what a cent is and still use kLines, so the learner hears the unit
// before seeing the number.
constexpr uint64_t kLinesAndCents = kLines | deviation;
// The list page, without any notes on the staff. It depends on withStep to say how far the list
// has come: step 1 at frame 6584, 2 at 6741, then one more with each criterion up to 6 at 7335,
// and 7 from 7467 on. When the list returns at frame 8340 its rows must ask for step 7 again,
// since a step is not remembered from row to row. Before that, frames 4284 to 4507 show the
// definition over kRY at step 0.
constexpr uint64_t kCriteria = staff | definition;
// The scene of humming the same note tomorrow. Frames 7789 to 7927 bring it in with
// tomorrowBounce, and the steady form here takes over at 7928. Its rows ask for step 1 in frames
// 7928 to 8339 and again in 9472 to 9573; from 9574 to 10957 they leave the step at its default.
constexpr uint64_t kTomorrow = staff | tomorrow;
// The two-note system before its colors are explained, frames 12650 to 13198. The octaves flag
// joins it just for frames 12687 to 12814, while the length of four octaves is being spoken about.
constexpr uint64_t kTwoNoteSystem = staff | twoNotes;
// Adds the colored bands at frame 13199, the row that speaks of the two colors, and lasts to frame
// 14020. From 14021 the rows list bands, staff and the button pair themselves, which takes the two
// notes away for the test. kDecision further down is the same set under another name.
constexpr uint64_t kTwoNoteBands = bands | staff | twoNotes;
// A piece of staff over a picture, frames 11509 to 12445. The set says that there is a picture but
// not which one, so each of its rows also needs withPicture: 1 up to frame 12192, then 2 from
// 12193, where the 19-tone scale is introduced. Frames 12446 to 12563 keep the staff segment and
// drop the picture.
constexpr uint64_t kTuning = staffSegment | backgroundPicture;

// Starts with three short branches like those of the repeated hum: assume the same note (up to
// 3406), no pitch found (3446 to 3659), compare and try again (3699 to 4039), each followed by 39
// frames without a row. The fourth, 4079 to 14191, is one unbroken lecture, so a row there cannot
// change its length without moving the rest. Clips 14, 21 and 23 to 28 are shared with
// kRepeatedHum, with other frame ranges in places: clip 25 has 86 frames there and 70 here. Clip
// 37 is used twice on this page, at 4284 and 7231.
constexpr ScriptRow kCriteriaRows[] = {
    row(kCriteriaStart, 3243, kDingDongNarration, kNoBalloon, kR | yourNoteMaybe | loadingBar, kNoTeacher),
    quiet(3244, 3253, kR | yourNoteMaybe),
    row(3254, 3293, kStopOnly, kNoBalloon, kR | yourNoteMaybe),
    row(3294, 3401, 21,
        down(at(720, 620), 370, 50, 100, "Okay, in order to continue, let's assume",
             "you hummed the same note again."),
        kRY),
    quiet(3402, 3406, kRY),
    row(3446, 3485, kHmmNarration, down(at(760, 625), 200, 30, 60, "Hmmm ..?"), kR).figured(4, kRestOpen),
    row(3486, 3580, 14,
        down(at(720, 625), 320, 70, 100, "I could not determine a pitch:", "maybe you did not hold",
             "the note long enough?"),
        kR)
        .figured(4),
    row(3581, 3658, 23,
        down(at(720, 625), 320, 50, 100, "Hum again.", "Pick a note you feel comfortable humming"), kR),
    quiet(3659, 3659, kR),
    row(3699, 3779, 24, up(h1(620, 195), 180, 50, 100, "Now, let's compare", "the two notes."), kRY, h1(640, 230))
        .figured(1),
    row(3780, 3849, 25, up(h1(660, 215), 105, 30, 60, "Very good!"), kRY, h1(640, 230))
        .figured(1)
        .when(Variant::sameNote),
    row(3780, 3849, 26, up(h1(660, 195), 280, 50, 60, "Unfortunately,", "you did not sing the same note"), kRY,
        h1(640, 230))
        .figured(1)
        .when(Variant::otherNote),
    row(3850, 3938, 27,
        down(at(720, 625), 280, 50, 100, "Try again, singing and holding the note", "for at least 1.5 seconds"),
        kRY),
    row(3939, 4038, 28,
        down(at(720, 625), 340, 50, 100, "Choose a note you can comfortably hum",
             "so you can easily repeat that note."),
        kRY),
    quiet(4039, 4039, kRY),
    row(4079, 4174, 42,
        down(at(720, 620), 395, 50, 100, "Congratulations! ", "You have partially attained absolute pitch!"), kRY),
    row(4175, 4283, 36,
        down(at(720, 620), 390, 50, 100, "One of the criteria for absolute pitch is,", "according to Wikipedia:"),
        kRY),
    row(4284, 4391, 37, kNoBalloon, kRY | definition, at(950, 190)).withStep(0),
    row(4392, 4463, 38, down(at(720, 620), 380, 30, 100, "Hmm, maybe the pitch was not so accurate;"),
        kRY | definition)
        .withStep(0),
    row(4464, 4507, 39, down(at(720, 620), 215, 30, 100, "Let's do a comparison:"), kRY | definition).withStep(0),
    row(4508, 4637, 40,
        up(hr(448, 77), 450, 50, 105, "Instead of your initially recognized note,",
           "I will now display the note in standard notation,"),
        kRY, hr(475, 112))
        .figured(1),
    row(4638, 4710, 41, up(hr(448, 77), 280, 50, 105, "You were closest to it", "when you started the activity."),
        kRY, hr(475, 112))
        .figured(1),
    row(4711, 4773, 43, up(hr(528, 77), 200, 50, 25, "Now, I will use", "the written notation,"),
        staff | officialNote, hr(475, 112))
        .figured(1),
    row(4774, 4826, 44, up(hr(528, 77), 215, 50, 25, "which means a note will", "always be:"), kRespelled,
        hr(475, 112))
        .figured(1),
    row(4827, 4857, 45, up(sPlace(568, 194), 110, 30, 25, "on a line"), kRespelled, sPlace(522, 208)).figured(1),
    row(4858, 4891, 46, up(sPlace(568, 184), 150, 30, 25, "or in a space,"), kRespelled, sPlace(522, 198))
        .figured(1),
    row(4892, 4936, 47, up(hr(628, 97), 230, 30, 25, "not anywhere in between."), kRespelled, hr(575, 112))
        .figured(1),
    row(4937, 5121, 48,
        up(hr(488, 90), 605, 50, 65, "In addition to the standard notation, I will put a red dot",
           "where the defined pitch - or frequency - for that note is located."),
        kCompared, hr(475, 125))
        .figured(1),
    row(5122, 5202, 49, up(hr(525, 90), 255, 50, 25, "Now, you see a green line", "towards your repeated note,"),
        kCompared | greenLine, hr(472, 125))
        .moving(TeacherMove::slideRight)
        .figured(1),
    row(5203, 5267, 50, up(hr(625, 70), 260, 50, 25, "which still has the red dot", "in the middle of the note."),
        kCompared | greenLine, hr(572, 125))
        .figured(1),
    row(5268, 5353, 51,
        up(hr(680, 175), 290, 70, 25, "So,", "your note is displayed", "around the frequency you hummed."),
        kCompared | greenLine, hr(625, 230))
        .figured(1),
    row(5354, 5466, 52,
        up(hr(655, 175), 250, 70, 50, "Now you see a blue line,", "extended from your red dot",
           "towards the notated pitch."),
        kLines, hr(625, 230))
        .figured(1),
    row(5467, 5565, 53,
        up(hr(570, 37), 290, 70, 50, "In this way", "you can see how much your pitch",
           "deviated from the notated pitch."),
        kLines | smallPicture, hr(537, 92))
        .figured(1),
    row(5566, 5680, 54,
        up(hr(570, 37), 250, 70, 50, "If the lines meet exactly,", "you were within 20 cents",
           "of the notated pitch."),
        kLines | smallPicture, hr(537, 92))
        .figured(1),
    row(5681, 5781, 55,
        down(at(720, 620), 340, 50, 100, "In the Western music system, ", "the deviation is expressed in cents."),
        kLines),
    row(5782, 5892, 56,
        down(at(720, 620), 405, 50, 100, "A deviation of 100 cents",
             "means a half step off from the notated pitch."),
        kLines),
    row(5893, 5993, 57,
        down(at(720, 620), 310, 70, 100, "A half step,", "or semitone,", "is the smallest possible interval,"),
        kLines),
    row(5994, 6120, 58,
        down(at(720, 620), 345, 70, 100, "or smallest distance,", "between two notes,",
             "as depicted in Western music notation."),
        kLines),
    row(6121, 6188, 59, up(hr(720, 105), 300, 30, 70, "Here is your deviation in cents."), kLinesAndCents,
        hr(710, 120))
        .figured(1),
    row(6189, 6260, 60, down(at(720, 620), 280, 50, 100, "Okay, do not worry", "if you were well off the mark."),
        kLinesAndCents),
    row(6261, 6313, 61, down(at(720, 620), 280, 30, 100, "Consistency is more important!"), kLinesAndCents),
    row(6314, 6475, 62,
        down(at(720, 620), 390, 70, 100, "If you are able to reproduce one sound",
             "consistently, i.e., to sing the same pitch", "without external reference,"),
        kLinesAndCents),
    row(6476, 6583, 63,
        down(at(720, 620), 250, 70, 100, "then you can use this pitch", "as a reference point",
             "to identify other pitches."),
        kLinesAndCents),
    row(6584, 6740, 64,
        down(at(720, 620), 310, 70, 100, "Other criteria for defining ", "whether one has absolute pitch",
             "- as listed in Wikipedia - are:"),
        kCriteria)
        .withStep(1),
    row(6741, 6939, 65, kNoBalloon, kCriteria, at(710, 220)).withStep(2),
    row(6940, 7104, 66, kNoBalloon, kCriteria, at(710, 175)).withStep(3),
    row(7105, 7230, 67, kNoBalloon, kCriteria, at(710, 135)).withStep(4),
    row(7231, 7334, 37, kNoBalloon, kCriteria, at(710, 95)).withStep(5),
    row(7335, 7466, 68, kNoBalloon, kCriteria, at(710, 55)).withStep(6),
    row(7467, 7538, 69, down(at(720, 620), 390, 30, 100, "This is a fairly ambitious list of skills!"), kCriteria)
        .withStep(7),
    row(7539, 7648, 70,
        down(at(720, 620), 380, 50, 100, "You have already fulfilled the above list",
             "only for one criteria and one pitch."),
        kCriteria)
        .withStep(7),
    row(7649, 7690, 71, down(at(720, 620), 200, 30, 100, "This is a good start."), kCriteria).withStep(7),
    row(7691, 7788, 72, down(at(720, 620), 260, 50, 100, "Now, say I ask you tomorrow", "to hum the same note again."),
        kCriteria)
        .withStep(7),
    row(7789, 7927, 73, kNoBalloon, staff | tomorrowBounce),
    row(7928, 7990, 74, up(at(720, 420), 330, 50, 80, "Perhaps either ", "because you are in a different mood,"),
        kTomorrow)
        .withStep(1),
    row(7991, 8062, 75, up(at(770, 420), 250, 50, 30, "or your vocal muscles", "are differently pre-tensed."),
        kTomorrow)
        .withStep(1),
    row(8063, 8145, 76,
        up(at(770, 420), 355, 50, 30, "Yet the note will likely still be near", "to the note you hummed today."),
        kTomorrow)
        .withStep(1),
    row(8146, 8259, 77,
        up(at(770, 400), 350, 70, 30, "This hit or near-hit", "is a good starting point",
           "from which to acquire absolute pitch."),
        kTomorrow)
        .withStep(1),
    row(8260, 8339, 78, up(at(770, 420), 300, 50, 30, "And if you can sing a named note", "without external reference,"),
        kTomorrow)
        .withStep(1),
    row(8340, 8422, 79,
        down(at(720, 620), 360, 50, 100, "it's not too difficult", "to acquire the remainder of the skills."),
        kCriteria)
        .withStep(7),
    row(8423, 8522, 80,
        down(at(720, 620), 380, 50, 100, "The more complex tasks,", "like identifying the key of a given piece"),
        kCriteria | bannerHigh)
        .withStep(7),
    row(8523, 8572, 81, down(at(720, 620), 180, 50, 100, "or naming the notes", "of a given chord"),
        kCriteria | bannerLow)
        .withStep(7),
    row(8573, 8639, 82, down(at(720, 620), 270, 50, 100, "are all based", "on the same listening skills:"), kCriteria)
        .withStep(7),
    row(8640, 8731, 83,
        down(at(720, 620), 340, 50, 100, "Singing a pitch accurately", "involves automatic listening skills."),
        kCriteria)
        .withStep(7),
    row(8732, 8792, 84, down(at(620, 620), 310, 30, 210, "To solve the more complex tasks,"), kCriteria).withStep(7),
    row(8793, 8857, 85, down(at(620, 620), 440, 30, 210, "- in addition to the important listening skill -"),
        kCriteria)
        .withStep(7),
    row(8858, 8921, 86, down(at(620, 620), 370, 30, 210, "requires some knowledge of music theory."), kCriteria)
        .withStep(7),
    row(8922, 9031, 87,
        down(at(720, 620), 350, 50, 100, "However, it is easier to feel the key", "than to find it through analysis."),
        kCriteria)
        .withStep(7),
    row(9032, 9157, 88,
        down(at(720, 620), 370, 70, 100, "As you go deeper into ", "the recognition process, you will start",
             "to hear intervals and chords."),
        staff),
    row(9158, 9315, 89,
        down(at(720, 620), 390, 70, 100, "Finally, you will start to predict chords,",
             "because of the expectations from", "the chord progression rules."),
        staff),
    row(9316, 9377, 90, down(at(720, 620), 260, 50, 100, "That is the point", "where you can feel the key."), staff),
    row(9378, 9471, 91,
        down(at(720, 620), 260, 70, 100, "As you can see,", "you must improve", "the basic listening skills."),
        staff),
    row(9472, 9573, 92,
        up(at(720, 400), 270, 70, 80, "If you are a singer,", "you can begin improving",
           "your absolute pitch abilities"),
        kTomorrow)
        .withStep(1),
    row(9574, 9625, 93, up(at(720, 420), 235, 50, 80, "by turning your near-hits", "into hits."), kTomorrow),
    row(9626, 9809, 94,
        down(at(470, 642), 535, 70, 350, "In training these skills, relax or tense the vocal cords,",
             "so that the activity is independent of your mood", "or current stress level."),
        kTomorrow),
    row(9810, 9952, 95,
        up(hr(605, 175), 385, 70, 100, "In this way you can always produce",
           "the same pre-tension, and comfortably sing", "the desired note accurately."),
        kTomorrow, hr(625, 230))
        .figured(1),
    row(9953, 9996, 96, down(hr(695, 385), 185, 30, 35, "over and over again."), kTomorrow, hr(625, 230))
        .figured(1),
    row(9997, 10104, 97,
        up(at(720, 420), 380, 50, 80, "This learned ability, or action,",
           "will automatically trigger the inner ear,"),
        kTomorrow),
    row(10105, 10201, 98,
        up(at(720, 420), 375, 50, 80, "since the brain will compare the outcome", "with the sound heard in your ear."),
        kTomorrow),
    row(10202, 10269, 99, up(at(720, 420), 280, 50, 80, "If that sounds more like Yoga", "than singing,"), kTomorrow),
    row(10270, 10353, 100, up(at(720, 420), 270, 50, 80, "it is. For a concentrated", "and relaxed state of the mind"),
        kTomorrow),
    row(10354, 10421, 101, up(at(720, 420), 210, 50, 80, "allows you to control", "your muscles best."), kTomorrow),
    row(10422, 10547, 102,
        up(at(720, 400), 280, 70, 80, "Like any professional athlete,", "you use your brain",
           "to focus on your goal."),
        kTomorrow),
    row(10548, 10598, 103, up(at(720, 440), 305, 30, 80, "In order to get the best results,"), kTomorrow),
    row(10599, 10675, 104, up(at(720, 400), 210, 70, 80, "you have to remember,", "imagine,", "and aim ahead,"),
        kTomorrow),
    row(10676, 10785, 105,
        up(at(720, 420), 345, 50, 80, "so that your vocal muscles", "produce precisely the desired sound."),
        kTomorrow),
    row(10786, 10957, 106,
        up(at(690, 400), 355, 70, 110, "Lesson 2 - Instructions - will explain",
           "how you can improve your aural memory", "using the Dererar Ezerar method."),
        kTomorrow),
    row(10958, 11108, 107,
        down(at(720, 620), 330, 70, 100, "But before you go on to that lesson:", "I'm going to tell you something:",
             "Everybody has perfect pitch!"),
        0),
    row(11109, 11156, 108, down(at(820, 620), 220, 30, 100, "Let me prove it to you:"), 0, at(850, 460)),
    row(11157, 11265, 109,
        down(at(680, 620), 390, 50, 240, "Absolute pitch is related to a system",
             "of tuning notes in relation to each other."),
        0, at(850, 460)),
    row(11266, 11508, 110,
        down(at(490, 620), 580, 70, 430, "Western music uses the equal-tempered system,",
             "organized on a scale that divides an octave",
             "(a pattern of 8 pitches) into 12, equally measured, half steps."),
        0, at(850, 460)),
    row(11509, 11548, kStopOnly, kNoBalloon, kTuning, at(850, 460)).withPicture(1),
    row(11549, 11626, 111,
        down(at(660, 266), 205, 70, 80, "Thus every half step", "is one twelfth (1/12)", "of an octave."), kTuning,
        at(625, 105))
        .withPicture(1),
    row(11627, 11767, 112,
        down(at(700, 620), 400, 50, 220, "However, there are many other tuning systems",
             "besides the equal-tempered, 12-tone system:"),
        kTuning, at(850, 460))
        .withPicture(1),
    row(11768, 11940, 113,
        down(at(620, 620), 460, 70, 300, "For example, Wikipedia lists (among other systems)",
             "the following three tonal,", "equal-tempered systems (TET):"),
        kTuning, at(850, 460))
        .withPicture(1),
    row(11941, 12045, 114, down(at(820, 620), 200, 50, 100, "19-, 24-, or 31-tone", "equal temperament."), kTuning,
        at(850, 460))
        .withPicture(1),
    row(12046, 12192, 115,
        down(at(820, 620), 280, 70, 100, "For these", "the octave is divided", "into 19, 24, or 31 equal steps."),
        kTuning, at(850, 460))
        .withPicture(1),
    row(12193, 12299, 116,
        down(at(820, 620), 220, 70, 100, "So, a 19-tone,", "equal-temperament scale", "would look like this:"),
        kTuning, at(850, 460))
        .withPicture(2),
    row(12300, 12358, 117, down(at(750, 545), 200, 50, 70, "Notice the additional ", "steps in this scale"), kTuning,
        at(720, 380))
        .withPicture(2),
    row(12359, 12391, 118, down(at(750, 565), 150, 30, 80, "for the flatted "), kTuning, at(720, 400)).withPicture(2),
    row(12392, 12445, 119, down(at(750, 565), 180, 50, 80, "for the flatted ", "and sharped notes."), kTuning,
        at(720, 380))
        .withPicture(2),
    row(12446, 12563, 120,
        down(at(640, 620), 420, 70, 180, "In addition,", "an interval other than the octave may be used",
             "to define the temperament."),
        staffSegment),
    row(12564, 12649, 121, down(at(720, 620), 270, 50, 100, "For example,", "here's a new, simpler system:"), 0),
    row(12650, 12686, 122, down(at(720, 620), 200, 30, 100, "The two note system"), kTwoNoteSystem),
    row(12687, 12814, 123,
        down(at(660, 620), 380, 70, 160, "Actually, it is", "a one tone equal temperament,",
             "and spanning the length of four octaves."),
        kTwoNoteSystem | octaves),
    row(12815, 12858, 124, down(at(720, 620), 225, 30, 100, "But uses only two notes:"), kTwoNoteSystem),
    row(12859, 12902, 125, down(at(720, 620), 160, 50, 100, "A low note ", "and a high note."), kTwoNoteSystem),
    row(12903, 13011, 126,
        down(at(720, 620), 355, 50, 100, "To depict these notes in written form,", "we will use the same grand staff"),
        kTwoNoteSystem),
    row(13012, 13060, 127, down(at(720, 620), 315, 30, 100, "used in the equal-tempered system."), kTwoNoteSystem),
    row(13061, 13198, 128,
        down(at(700, 620), 400, 70, 120, "But only as a notation system,",
             "the two note system does not know any notes", "on lines or spaces."),
        kTwoNoteSystem),
    row(13199, 13308, 129,
        down(at(660, 620), 420, 50, 160, "To distinguish the system further,",
             "I have filled the background with two colors;"),
        kTwoNoteBands),
    row(13309, 13372, 130, down(at(720, 620), 345, 50, 100, "and only", "these two note symbols are available:"),
        kTwoNoteBands),
    row(13373, 13393, 131, down(at(720, 415), 110, 30, 20, "A low note"), kTwoNoteBands, at(650, 250)),
    quiet(13394, 13433, kTwoNoteBands, at(650, 250)),
    row(13434, 13458, 132, up(at(710, 515), 160, 30, 20, "And a high note."), kTwoNoteBands, at(650, 530)),
    quiet(13459, 13498, kTwoNoteBands, at(650, 530)),
    row(13499, 13602, 133,
        down(at(720, 620), 375, 50, 100, "If you did not hear the sounded low note,",
             "you likely are working on a laptop"),
        kTwoNoteBands),
    row(13603, 13686, 134,
        down(at(720, 620), 340, 50, 100, "whose built-in speakers", "reproduce low frequencies inaudibly."),
        kTwoNoteBands),
    row(13687, 13836, 135,
        down(at(720, 620), 365, 70, 100, "To correct this, and if you are serious ",
             "about ear training, you should connect", "a head set to your computer."),
        kTwoNoteBands),
    row(13837, 13959, 136,
        down(at(720, 620), 320, 70, 100, "Now let's do the test,", "and see if you have absolute pitch",
             "in my simple two-note system."),
        kTwoNoteBands),
    row(13960, 14020, 137, down(at(720, 620), 205, 50, 100, "I will randomly play ", "one of the two notes."),
        kTwoNoteBands),
    row(14021, 14121, 138,
        down(at(720, 620), 310, 70, 100, "Your task is to identify the note", "by clicking on",
             "the <low note> or <high note>."),
        bands | staff | buttonPair),
    row(14122, 14190, 139,
        down(at(720, 625), 355, 50, 100, "Listen to the note", "and then click the appropriate button."),
        bands | staff | buttonPair),
    quiet(14191, 14191, bands | staff | buttonPair),
};

// ---- The answer pages (topics 9, 11, 13) ----
constexpr uint64_t kBands = bands | staff;
// Shows which note was played, so it marks the moment the answer is given away. The pages open on
// kBands alone. The low-or-high page goes back to kBands in frames 14732 to 14988, while it
// introduces the next test, so that the old note is gone from the staff by then.
constexpr uint64_t kPlayed = kBands | playedNote;

// Two branches with 39 frames between them: the wrong button up to frame 14481, the right one from
// 14521 to 14989. The three answer tables all begin at kAnswerStart and use the same frame numbers
// for different text, so a frame means nothing without its page. Frame 14346 starts clip 140 here
// and clip 149 in kOctave, and has no row in kSemitone.
constexpr ScriptRow kLowOrHigh[] = {
    row(kAnswerStart, 14295, kDingDongNarration, kNoBalloon, kBands, kNoTeacher),
    quiet(14296, 14305, kBands),
    quiet(14306, 14345, kPlayed),
    row(14346, 14438, 140,
        down(at(720, 625), 335, 70, 100, "I think you pressed the wrong button", "by accident.", "Or intentionally?"),
        kPlayed)
        .figured(4),
    row(14439, 14480, 141, down(at(720, 625), 280, 30, 100, "Please, try again!"), kPlayed),
    row(14481, 14481, kStopOnly, kNoBalloon, kPlayed),
    row(14521, 14583, 142, down(at(720, 620), 385, 30, 100, "Excellent. I think you have got the idea:"), kPlayed),
    row(14584, 14587, kStopOnly, kNoBalloon, kPlayed),
    row(14588, 14660, 143, down(at(720, 620), 280, 50, 100, "you have absolute pitch", "in our simple two-note system:"),
        kPlayed),
    row(14661, 14731, 144,
        down(at(720, 620), 280, 50, 100, "You can name the note ", "without an external reference."), kPlayed),
    row(14732, 14794, 145, down(at(720, 620), 230, 50, 100, "However in the next test", "I will play a note"), kBands),
    row(14795, 14855, 146, down(at(720, 620), 240, 50, 100, "a whole octave away", "from the written pitches."),
        kBands),
    row(14856, 14905, 147, down(at(720, 620), 210, 50, 100, "Click the button", "of the pitch you think"), kBands),
    row(14906, 14988, 148,
        down(at(720, 620), 280, 70, 100, "is nearest", "to one of the notated pitches", "of our two-note system."),
        kBands),
    row(14989, 14989, kStopOnly, kNoBalloon, kPlayed),
};

// Sets the played note between the two system notes with the octaves marked, frames 14655 to
// 14723. The texts put the system's notes four octaves apart, so a note one octave inside from one
// end is three from the other, for example C5: one below C6 and three above C2. That is the
// comparison these rows speak, and picture 1 or 2 fits it to the answer.
constexpr uint64_t kOctaves = kPlayed | twoNotes | octaves;
// Leaves out the octave marks for the argument about which band a pitch belongs to, frames 14724
// to 15015. Arrows are added one at a time: answerArrowGrows, then answerArrow, then
// otherArrowGrows, then otherArrow. Each row names just its own, so the arrow to the answer is no
// longer asked for when the other one starts at frame 14914.
constexpr uint64_t kArgued = kPlayed | twoNotes;

// The wrong-button branch ends at frame 14414 and the right one runs from 14454 to 15601. Between
// 14655 and 15015 each range has two rows, one for highAnswer and one for lowAnswer. The two rows
// of a pair must keep identical frame ranges, or one of the answers is left without a row, or with
// the wrong one, at the edge. Clips 157 and 158 trade places between the variants: after a high
// answer 157 comes first at 14860 and 158 follows at 14956, after a low one the reverse.
constexpr ScriptRow kOctave[] = {
    row(kAnswerStart, 14295, kDingDongNarration, kNoBalloon, kBands, kNoTeacher),
    quiet(14296, 14345, kPlayed),
    row(14346, 14371, 149, down(at(720, 625), 320, 70, 100, "Wrong button"), kPlayed).figured(4),
    row(14372, 14413, 141, down(at(720, 625), 320, 70, 100, "Please, try again!"), kPlayed),
    row(14414, 14414, kStopOnly, kNoBalloon, kPlayed),
    row(14454, 14498, 150, down(at(720, 620), 255, 30, 100, "This was not too difficult."), kPlayed),
    row(14499, 14553, 151, down(at(720, 620), 200, 50, 100, "The pitch position ", "on the staff reveals"), kPlayed),
    row(14554, 14654, 152,
        down(at(720, 620), 340, 70, 100, "that the distances", "to the notated pitches in our system",
             "are quite large:"),
        kPlayed),
    row(14655, 14684, 153, down(at(820, 525), 130, 30, 30, "three octaves"), kOctaves, at(750, 360))
        .withPicture(1)
        .when(Variant::highAnswer),
    row(14655, 14684, 153, down(at(820, 585), 130, 30, 30, "three octaves"), kOctaves, at(750, 420))
        .withPicture(2)
        .when(Variant::lowAnswer),
    row(14685, 14723, 154, up(at(815, 455), 145, 50, 20, "three octaves", "vs. one octave."), kOctaves, at(750, 495))
        .withPicture(1)
        .when(Variant::highAnswer),
    row(14685, 14723, 154, down(at(815, 445), 135, 50, 20, "three octaves", "vs. one octave"), kOctaves,
        at(750, 280))
        .withPicture(2)
        .when(Variant::lowAnswer),
    row(14724, 14859, 155,
        down(at(610, 625), 505, 70, 260, "Arguably all frequencies", "nearer to the higher note",
             "- or those pitches that fall in the light yellow area -"),
        kArgued | answerArrowGrows)
        .when(Variant::highAnswer),
    row(14724, 14859, 156,
        down(at(660, 485), 480, 70, 190, "Arguably all frequencies", "nearer the lower note",
             "- or those pitches that fall in the light blue area -"),
        kArgued | answerArrowGrows, at(750, 320))
        .when(Variant::lowAnswer),
    row(14860, 14913, 157, down(at(790, 585), 190, 50, 30, "should be assigned", "to the higher note,"),
        kArgued | answerArrow, at(690, 420))
        .when(Variant::highAnswer),
    row(14860, 14913, 158, down(at(750, 315), 185, 50, 70, "should be assigned ", "to the lower note,"),
        kArgued | answerArrow, at(690, 140))
        .when(Variant::lowAnswer),
    row(14914, 14955, 160, down(at(750, 495), 235, 30, 100, "and notes that are lower"), kArgued | otherArrowGrows,
        at(750, 320))
        .when(Variant::highAnswer),
    row(14914, 14955, 159, down(at(750, 625), 245, 30, 100, "and notes that are higher"), kArgued | otherArrowGrows)
        .when(Variant::lowAnswer),
    row(14956, 15015, 158, down(at(750, 315), 180, 50, 70, "should be assigned ", "to the lower note."),
        kArgued | otherArrow, at(690, 140))
        .when(Variant::highAnswer),
    row(14956, 15015, 157, down(at(750, 585), 190, 50, 55, "should be assigned ", "to the higher note."),
        kArgued | otherArrow, at(690, 420))
        .when(Variant::lowAnswer),
    row(15016, 15099, 161,
        down(at(820, 620), 245, 70, 10, "The next test", "will be trickier:", "I will play a random note,"), kBands),
    row(15100, 15168, 162, down(at(820, 620), 230, 50, 10, "which is only a semitone", "(or half step)"), kBands),
    row(15169, 15259, 163,
        down(at(820, 620), 280, 70, 10, "higher or lower", "than the note in the middle", "of our two notated pitches."),
        kBands),
    row(15260, 15356, 164,
        down(at(760, 555), 345, 50, 100, "The middle note is two octaves away ", "from either the lower or higher note."),
        kBands | twoNotes | middleNote | octaves, at(750, 390)),
    row(15357, 15399, 165, down(at(760, 555), 300, 30, 100, "That means the note I will play, "),
        kBands | twoNotes | middleNote | octaves, at(750, 390)),
    row(15400, 15489, 166,
        down(at(760, 555), 280, 50, 100, "will only be a semitone nearer", "to one of our notated pitches."),
        kBands | twoNotes | arrowsToMiddle, at(750, 385))
        .moving(TeacherMove::bob),
    row(15490, 15600, 167,
        down(at(670, 620), 445, 50, 150, "Can you still assign the pitch played",
             "to the corresponding note in our two note system?"),
        kBands | twoNotes | arrowsToMiddle),
    row(15601, 15601, kStopOnly, kNoBalloon, kBands | twoNotes | arrowsToMiddle),
};

// The two-note staff on which the decision process is played out, frames 18448 to 19836. Lines
// come in by pairs of flags: the row that introduces a line uses the growing form and the next one
// the steady form, as with separationGrows at 19297 and separation at 19344, or lowLineGrows at
// 19630 and lowLine at 19677. Frames 19578 to 19629 return to the bare set, which clears the first
// method before the second one is drawn.
constexpr uint64_t kDecision = bands | staff | twoNotes;
// The scene for the closing part on singing, from frame 21003 to 21891, without a staff. What
// happens in it comes from single flags that rows add for their own sentence: thinking in frames
// 21135 to 21301, adjusting in 21368 to 21517, noteToMicrophone in 21710 to 21851 and noteBack in
// 21852 to 21891.
constexpr uint64_t kSinging = singing;
// The state after the note's travels, frames 21892 to 22655. Rows name one of noteToMicrophone,
// noteBack and noteAtMicrophone at a time; this set therefore builds on singing alone and must not
// be joined with the other two.
constexpr uint64_t kSung = singing | noteAtMicrophone;

// Opens differently from the other answer pages: the teacher stays away until frame 14541, and two
// extra stretches have no row, 14342 to 14390 and 14542 to 14545. A missed note then ends at
// 14658, and the right answer runs without a break from 14698 to 22819, the last frame of the
// script. Frames 15106 to 18447 and 19837 to 21002 show the large picture, where each row has to
// choose its picture with withPicture. The numbers jump back and forth with the argument (4, 1, 2,
// 6, 3, 5, 2, 5, 6), so they cannot be taken from the order of the rows. No row here has a
// variant.
constexpr ScriptRow kSemitone[] = {
    row(kAnswerStart, 14340, kDingDongNarration, kNoBalloon, kBands, kNoTeacher),
    quiet(14341, 14341, kBands, kNoTeacher),
    quiet(14391, 14541, kBands, kNoTeacher),
    quiet(14546, 14625, kPlayed),
    row(14626, 14657, 168, down(at(720, 625), 190, 30, 100, "You missed the note."), kPlayed).figured(4),
    quiet(14658, 14658, kPlayed),
    row(14698, 14765, 169,
        down(at(760, 620), 230, 70, 60, "Okay, ", "was it just luck ", "or were you really sure?"), kPlayed),
    row(14766, 14844, 170, down(at(760, 620), 165, 70, 60, "In any case,", "to assign a pitch", "to a note name"),
        kPlayed),
    row(14845, 14921, 171, down(at(760, 620), 215, 50, 60, "not within the 12-tone,", "equal-tempered system"),
        kPlayed),
    row(14922, 14998, 172, down(at(760, 620), 330, 50, 60, "is also difficult ", "for people who have absolute pitch."),
        kPlayed),
    row(14999, 15105, 173,
        down(at(760, 620), 330, 70, 60, "In fact,", "in some cases it will be impossible.", "Why?"), kBands),
    row(15106, 15138, 174, down(at(720, 620), 240, 30, 100, "Let's take a closer look!"), largePicture).withPicture(4),
    row(15139, 15178, kStopOnly, kNoBalloon, largePicture).moving(TeacherMove::toPicture).withPicture(4),
    row(15179, 15294, 175,
        up(at(430, 235), 360, 70, 90, "If you sound a pitch of a notated pitch", "that lies exactly in the middle",
           "between two notes,"),
        largePicture, at(439, 291))
        .withPicture(4),
    row(15295, 15408, 176,
        up(at(430, 235), 285, 70, 90, "then it is impossible", "to give one correct answer,",
           "since there are two solutions."),
        largePicture, at(439, 291))
        .withPicture(4),
    row(15409, 15513, 177,
        up(at(430, 235), 285, 70, 90, "Or if the sounded note", "is only a slight distance away",
           "from that middle frequency,"),
        largePicture, at(439, 291))
        .withPicture(4),
    row(15514, 15662, 178, up(at(430, 275), 475, 30, 90, "- say, only 0.0000001 % higher than a quarter-step -"),
        largePicture, at(439, 291))
        .withPicture(4),
    row(15663, 15755, 179,
        down(at(790, 470), 190, 70, 40, "then, technically,", "that note belongs to", "the higher note;"),
        largePicture, at(719, 307))
        .withPicture(1),
    row(15756, 15884, 180,
        down(at(790, 470), 295, 70, 40, "since the higher notated pitch,", "C#4,", "is nearer to the sounded pitch."),
        largePicture, at(719, 307))
        .withPicture(2),
    row(15885, 16046, 181,
        down(at(550, 575), 480, 70, 430, "In other words,", "the sound falls in the yellow band,",
             "which delimits the acceptable range of the note C#4."),
        largePicture, at(873, 412))
        .withPicture(2),
    row(16047, 16179, 182,
        down(at(620, 620), 435, 50, 200, "However, our ears are not built",
             "to differentiate between such small deviations."),
        largePicture)
        .withPicture(2),
    row(16180, 16283, 183,
        down(at(620, 620), 420, 50, 200, "Therefore, - if you recognize the situation -,", "your answer might be:"),
        largePicture)
        .withPicture(2),
    row(16284, 16393, 184,
        down(at(620, 620), 430, 70, 200, "I recognize the note,", "and the pitch is neither nearer the next lower",
             "nor the higher note,"),
        largePicture)
        .withPicture(2),
    row(16394, 16455, 185, down(at(720, 620), 255, 50, 100, "but lies", "in between these two notes."), largePicture)
        .withPicture(2),
    row(16456, 16546, 186,
        down(at(720, 620), 300, 50, 100, "We might introduce new pitches", "for sounds between the two notes"),
        largePicture)
        .withPicture(2),
    row(16547, 16635, 187,
        down(at(720, 560), 330, 50, 240, "and narrow the colored bands", "around the frequencies of the notes."),
        largePicture, at(850, 400))
        .withPicture(6),
    row(16636, 16694, 188, down(at(720, 620), 230, 50, 100, "But this solution", "only shifts the problem."),
        largePicture)
        .withPicture(6),
    row(16695, 16871, 189,
        down(at(620, 620), 435, 70, 200, "It then becomes: How do we define the border",
             "when identifying a pitch in between", "a newly introduced note, and an old stock note?"),
        largePicture)
        .withPicture(6),
    row(16872, 16930, 190, down(at(720, 620), 375, 30, 100, "When do we assign it to one or the other?"),
        largePicture)
        .withPicture(6),
    row(16931, 17030, kStopOnly, kNoBalloon, largePicture).withPicture(3),
    row(17031, 17130, 191,
        down(at(720, 620), 345, 70, 100, "However, ", "the identifying and naming process", "would be more precise"),
        largePicture)
        .withPicture(3),
    row(17131, 17244, 192,
        down(at(720, 620), 320, 70, 100, "because we would introduce ", "more possible answers in an octave",
             "than only 12 note names."),
        largePicture)
        .withPicture(3),
    row(17245, 17322, 193, down(at(720, 620), 290, 50, 100, "Now, there would be ", "12 additional answers possible:"),
        largePicture)
        .withPicture(3),
    row(17323, 17426, 194,
        down(at(720, 620), 205, 70, 100, "For example:", "a note would be called", "\"In between C and C#\"."),
        largePicture)
        .withPicture(3),
    row(17427, 17527, 195,
        down(at(720, 620), 295, 70, 100, "But then the same problem arises", "for the borders around",
             "these additional notes:"),
        largePicture)
        .withPicture(3),
    row(17528, 17556, 196, down(at(720, 620), 185, 30, 100, "Where is the point"), largePicture).withPicture(3),
    row(17557, 17604, 197, down(at(540, 455), 195, 50, 10, "where we need", "not assign a sound,"), largePicture,
        at(440, 290))
        .withPicture(3),
    row(17605, 17637, 198, down(at(280, 445), 140, 30, 20, "to the note C,"), largePicture, at(180, 280))
        .withPicture(3),
    row(17638, 17738, 199,
        down(at(590, 560), 215, 70, 10, "but instead assign it", "to the new note", "\"In between C and C#\"?"),
        largePicture, at(490, 400))
        .withPicture(3),
    row(17739, 17849, 200,
        down(at(720, 620), 260, 70, 100, "All right, back to our ", "Western temperament,",
             "or equal-temperament system"),
        largePicture)
        .withPicture(3),
    row(17850, 17915, 201, down(at(720, 620), 240, 50, 100, "where the half step", "is the smallest interval."),
        largePicture)
        .withPicture(5),
    row(17916, 17978, 202, down(at(720, 620), 200, 70, 100, "What does", "the above experiment", "tell us?"),
        largePicture)
        .withPicture(5),
    row(17979, 18101, 203,
        down(at(720, 620), 260, 70, 100, "Well, it gives us hints", "about what we have to learn,",
             "to improve absolute pitch."),
        largePicture)
        .withPicture(5),
    row(18102, 18177, 204,
        down(at(720, 620), 290, 50, 100, "The main instruction is", "to sharpen our listening skills"), largePicture)
        .withPicture(5),
    row(18178, 18256, 205,
        down(at(720, 620), 300, 50, 100, "in order to better", "differentiate between two notes."), largePicture)
        .withPicture(2),
    row(18257, 18326, 206, down(at(720, 620), 230, 50, 100, "When you have to assign", "a note name to a pitch,"),
        largePicture)
        .withPicture(5),
    row(18327, 18447, 207,
        down(at(850, 560), 270, 70, 110, "the task is the same, ", "whether you have small bands,",
             "as in the quarter tone sample"),
        largePicture, at(850, 400))
        .withPicture(6),
    row(18448, 18522, 208, down(at(760, 620), 245, 50, 100, "or broad bands,", "as in our two note system."),
        kDecision),
    row(18523, 18616, 209,
        down(at(760, 620), 320, 50, 60, "To illustrate the decision process", "I will use the two note system."),
        kDecision),
    row(18617, 18729, 210,
        down(at(690, 550), 390, 70, 160, "Don't let you confuse", "that the separation line for the two bands",
             "lies on middle C."),
        kDecision, at(750, 390)),
    row(18730, 18815, 211,
        down(at(690, 620), 405, 50, 130, "There is no middle C in the two note system.", "There is only:"),
        kDecision),
    row(18816, 18907, 212,
        down(at(690, 620), 430, 50, 130, "a high note", "(equivalent to C6 in the equal tempered system)"), kDecision),
    row(18908, 19002, 213,
        down(at(690, 620), 430, 50, 130, "and a low note.", "(equivalent to C2 in the equal tempered system)"),
        kDecision),
    row(19003, 19064, 214, down(at(760, 620), 250, 50, 60, "No other notes ", "are in the two note system."),
        kDecision),
    row(19065, 19177, 215,
        down(at(760, 620), 270, 70, 60, "Likewise there are no notes", "on the separation lines",
             "in the equal tempered system."),
        kDecision),
    row(19178, 19241, 216, down(at(760, 620), 350, 30, 60, "The decision process goes as follows:"), kDecision),
    row(19242, 19296, 217, down(at(720, 620), 235, 50, 100, "You either have ", "to remember the frequency"),
        kDecision),
    row(19297, 19343, 218, down(at(720, 555), 270, 30, 140, "of the line between the bands"),
        kDecision | separationGrows, at(750, 390)),
    row(19344, 19382, 219, down(at(720, 555), 235, 30, 140, "and then you must decide,"),
        kDecision | separation | playedNote, at(750, 390)),
    row(19383, 19472, 220,
        down(at(720, 620), 385, 50, 140, "if the sound is higher,", "and has to be assigned the upper note name,"),
        kDecision | separation | playedNote | pitchLine | arrowUpGrows),
    row(19473, 19577, 221,
        down(at(720, 485), 395, 50, 140, "or is lower, ", "and has to be assigned the lower note name."),
        kDecision | separation | playedNote | pitchLine | arrowDownGrows, at(750, 320)),
    row(19578, 19629, 222, down(at(720, 620), 230, 70, 100, "Or,", "you must", "remember the frequencies"), kDecision),
    row(19630, 19676, 223, down(at(670, 425), 170, 30, 60, "of the lower note"), kDecision | lowLineGrows,
        at(630, 250)),
    row(19677, 19723, 224, up(at(670, 495), 195, 50, 40, "of the lower note", "and the higher note."),
        kDecision | lowLine | highLineGrows, at(630, 530)),
    row(19724, 19776, 225, down(at(720, 620), 225, 50, 100, "And then you must decide ", "to which note"),
        kDecision | lowLine | highLine | playedNote),
    row(19777, 19836, 226, down(at(720, 620), 190, 30, 100, "the sound is nearer."),
        kDecision | lowLine | highLine | playedNote | pitchLine | arrowsMeet),
    row(19837, 19953, 227,
        down(at(620, 620), 405, 50, 200, "In identifying pitches, we are accustomed to",
             "listening to the pitch played on a piano"),
        largePicture)
        .withPicture(5),
    row(19954, 20009, 228, down(at(720, 620), 270, 50, 100, "or other", "distinctly-tuned instruments."),
        largePicture)
        .withPicture(5),
    row(20010, 20074, 229, down(at(320, 555), 300, 50, 10, "It is easier ", "to remember the pitches of notes"),
        largePicture, at(220, 390))
        .withPicture(5),
    row(20075, 20108, 230, down(at(700, 580), 200, 30, 155, "we hear all the time"), largePicture, at(750, 410))
        .withPicture(5),
    row(20109, 20175, 231, up(at(830, 345), 195, 70, 100, "than the frequencies", "that separate ", "the pitch bands,"),
        largePicture, at(850, 400))
        .withPicture(5),
    row(20176, 20301, 232,
        up(at(790, 345), 310, 70, 140, "which are the flipping points", "for the decision to assign",
           "a sound to a particular note name."),
        largePicture, at(850, 400))
        .withPicture(5),
    row(20302, 20391, 233,
        down(at(720, 620), 320, 50, 100, "However, ear training with a piano ", "is not very efficient,"),
        largePicture)
        .withPicture(5),
    row(20392, 20517, 234,
        down(at(720, 620), 380, 50, 100, "in that the piano is tuned to half steps,",
             "and cannot produce pitches in between."),
        largePicture)
        .withPicture(5),
    row(20518, 20645, 235,
        down(at(600, 620), 445, 50, 220, "To train the ability to better identify pitches ",
             "that are not in tune with the equal temperament,"),
        largePicture)
        .withPicture(5),
    row(20646, 20750, 236,
        down(at(700, 620), 370, 50, 120, "we need an instrument that can produce",
             "pitches in between distinct half steps."),
        largePicture)
        .withPicture(5),
    row(20751, 20802, 237, down(at(700, 620), 290, 30, 120, "A good instrument is our voice."), largePicture)
        .withPicture(5),
    row(20803, 20913, 238,
        down(at(700, 620), 410, 50, 120, "If we haven't developed absolute pitch yet,", "we likely are off the notes."),
        largePicture)
        .withPicture(5),
    row(20914, 21002, 239, down(at(720, 620), 250, 50, 100, "Therefore, the solution is: ", "Learn to sing accurately."),
        largePicture)
        .withPicture(5),
    row(21003, 21042, kStopOnly, kNoBalloon, kSinging),
    row(21043, 21134, 240, up(at(200, 220), 265, 70, 50, "That means you have to learn", "to recognize", "pitch deviations."),
        kSinging, at(200, 285)),
    row(21135, 21249, 241,
        up(at(200, 220), 260, 70, 50, "In order to sing accurately,", "it is best to conceptualize",
           "a note in your head first,"),
        kSinging | thinking, at(200, 285)),
    row(21250, 21301, 242, up(at(200, 260), 330, 30, 50, "before you attempt to sing the note."), kSinging | thinking,
        at(200, 285)),
    row(21302, 21367, 243, up(at(200, 240), 230, 50, 50, "In other words,", "listen to your inner ear."), kSinging,
        at(200, 285)),
    row(21368, 21517, 244,
        up(at(200, 220), 350, 70, 50, "Once the pitch is in your imagination,", "you have to adjust your vocal cords ",
           "to produce the desired sound."),
        kSinging | adjusting, at(200, 285)),
    row(21518, 21607, 245,
        down(at(720, 620), 290, 50, 100, "To improve your inner ear,", "you must have external feedback"), kSinging),
    row(21608, 21665, 246, down(at(720, 620), 230, 50, 100, "that guides you", "in the right direction."), kSinging),
    row(21666, 21709, 247, down(at(720, 620), 255, 30, 100, "To evaluate your inner ear,"), kSinging),
    row(21710, 21851, 248,
        down(at(720, 620), 400, 70, 100, "you will express your conceptualized pitch",
             "- by adjusting your vocal cords -", "in before and while singing."),
        kSinging | noteToMicrophone),
    row(21852, 21891, kStopOnly, kNoBalloon, kSinging | noteBack),
    row(21892, 22028, 249,
        down(at(720, 620), 355, 70, 100, "The external feedback of our method", "will tell you how precisely",
             "you can remember and reproduce a tone."),
        kSung, at(700, 460)),
    row(22029, 22135, 250,
        down(at(690, 620), 410, 50, 130, "To gain absolute pitch,", "you have to remember the pitches accurately."),
        kSung),
    row(22136, 22200, 251, down(at(690, 620), 400, 30, 130, "By gaining control over your voice muscles, "), kSung),
    row(22201, 22312, 252,
        down(at(690, 620), 300, 70, 130, "your mind enables you ", "to hit the pitches of the notes,",
             "with precision."),
        kSung),
    row(22313, 22401, 253, down(at(720, 620), 310, 50, 100, "So, by combining", "the two pillars of absolute pitch,"),
        kSung),
    row(22402, 22450, 254, down(at(720, 620), 275, 30, 100, "- consistency and precision - "), kSung),
    row(22451, 22537, 255,
        down(at(720, 620), 330, 50, 100, "and using our system,", "- the best we know for memorizing -"), kSung),
    row(22538, 22655, 256,
        down(at(720, 620), 355, 70, 100, "we have developed", "the following solution for training in",
             "absolute and relative pitch:"),
        kSung),
    row(22656, 22702, 257, down(at(750, 625), 245, 30, 70, "the Velmaroc."), picture512),
    row(22703, 22819, 258, down(at(720, 625), 285, 50, 100, "Continue with ", "the next lesson: Instructions!"),
        picture512),
};

// ---- The pages and their variants ----

constexpr std::array<std::span<const ScriptRow>, kPageCount> kPages{
    kWelcome, kFirstHum, kRepeatedHum, kCriteriaRows, kLowOrHigh, kOctave, kSemitone,
};

}  // namespace

// Turns a lesson state into the page whose rows answer for it. It needs to run before a row
// lookup, since the answer pages share their frame numbers. Six states that follow a hum or an
// answer have pages of their own; any other number falls to the welcome page, so the function has
// a result for each input and no error value.
Page pageOfState(int32_t state) {
    switch (state) {
        // Leads to kFirstHum, whose three branches stand in the order of the verdicts of
        // hummedNoteOutcome: going on with an assumed C#4 (up to frame 984), no pitch found (1024
        // to 1244), and a note that was recognized (1284 to 1654).
        case listenToMovingBallFeedback: return Page::firstHum;
        // Its rows compare the second hum with the first, so the sameNote result has to be known
        // by frame 2283.
        case listenToMovingBallRepeatFeedback: return Page::repeatedHum;
        // The feedback on humming the written note has no table of its own: it makes up the
        // opening branches of the criteria page, ahead of the long lecture that starts at frame
        // 4079.
        case listenToMovingBallScaleNoteFeedback: return Page::criteria;
        // The first of three states whose pages begin at the same frame, kAnswerStart. Swapping
        // two of these cases would still find rows for many frames, but with the text of another
        // test.
        case getAnswerLowOrHighNoteFeedback: return Page::lowOrHigh;
        // The one answer page that also depends on VariantResults, because its explanation from
        // frame 14655 on differs for a high and a low answer.
        case getAnswerOctaveLowOrHighNoteFeedback: return Page::octave;
        // Besides the feedback on the third test this page carries the lesson's closing lecture,
        // so it is the page for the highest frame numbers, up to 22819.
        case getAnswerSemitoneLowOrHighNoteFeedback: return Page::semitone;
        // A state added to the lesson lands here without any warning until it gets its own case.
        // The welcome rows end at frame 804, so a later frame looked up under this page has no row
        // that covers it.
        default: return Page::welcome;
    }
}

// The number behind the Page value is the index into kPages, so the order of the tables there has
// to be the order of the enumerators, and page must be one of them because the index is not
// checked. With a table too few the array would still compile, and the last page would get an
// empty span. The span points at constant tables that live as long as the program, so callers may
// keep it and have nothing to free.
std::span<const ScriptRow> pageRows(Page page) { return kPages[static_cast<std::size_t>(page)]; }

// Decides whether a row counts for this learner. The variants come in opposite pairs, each read
// from a single flag, so of two rows over the same frames exactly one holds: with sameNote true,
// frame 2300 of the repeated hum keeps the row with clip 25 and rejects the one with clip 26. A
// pair must therefore be written with both of its variants; a lone one leaves its frames without a
// row for the other result.
bool variantHolds(Variant variant, const VariantResults& results) {
    switch (variant) {
        // Does not look at the results, so rows that read the same for each learner can be looked
        // up before any note has been hummed or question answered.
        case Variant::always: return true;
        // Used on two pages, in frames 2283 to 2368 after the repeated hum and 3780 to 3849 after
        // the written note. Both read the same flag, so it has to describe the latest comparison
        // by the time either range plays.
        case Variant::sameNote: return results.sameNote;
        // Worked out as the negation and not kept as a second flag, so the two can never both hold
        // or both fail. It also means that a result not yet set to true reads as a different note.
        case Variant::otherNote: return !results.sameNote;
        // Speaks of the answer on the octave page. It picks the place, the picture, the clip and
        // the arrow text together in frames 14655 to 15015, so the flag must not change while
        // those frames run.
        case Variant::highAnswer: return results.highAnswer;
        // The other half of that pair: a false highAnswer means the low note, and there is no
        // third value for a question without an answer yet.
        case Variant::lowAnswer: return !results.highAnswer;
    }
    // Reached just for a number that is none of the enumerators, which is possible because
    // findScriptRow casts the engine's variant without a check. Such a row is left out instead of
    // being shown to everyone. The switch has no default on purpose of the same kind: a compiler
    // that checks enum switches can then point at a variant that was added but not handled here.
    return false;
}

// Finds the row for one frame of one page under the learner's results. For Page::octave, frame
// 14700 and highAnswer true, two rows cover the frame, and the one with picture 1 and the teacher
// at (750, 495) holds; with false it is the one with picture 2 at (750, 280). Frames in the gaps
// between branches, such as 14415 to 14453 on that page, are covered by no row, so callers have to
// allow for that. The row belongs to the constant tables and is not the caller's to free.
const ScriptRow* findScriptRow(Page page, int32_t frame, const VariantResults& results) {
    // The search itself is the engine's, which knows nothing of notes and answers: it passes each
    // variant it wants tested to the lambda, and the cast gives that number this lesson's meaning.
    // The vm:: is needed because this function has the same name in the inner namespace and hides
    // the engine's from ordinary lookup. The lambda holds results by reference, so it is good for
    // the length of this call and must not be kept.
    return vm::findScriptRow(pageRows(page), frame,
                             [&results](vm::Variant v) { return variantHolds(static_cast<Variant>(v), results); });
}

}  // namespace vm::absolute_pitch
