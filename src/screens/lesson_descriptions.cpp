/*
 * Holds the introductory text of each lesson and places it on the screen. The table is built once
 * at start-up, indexed by lesson number: many lessons have texts written out in full, while the
 * singing lessons and the lessons that add one interval are put together from small tables. For
 * drawing, drawLessonDescription asks lessonDescriptionLayout for the rows; this picks the
 * lesson's lines, or a short notice for a number that is no lesson, gives each a height and passes
 * the table's lines through withPlainQuotes. The table is not changed after it has been built.
 */
#include "screens/lesson_descriptions.h"

#include <string_view>

#include "core/lesson_kinds.h"
#include "screens/screen_drawing.h"

namespace vm {

namespace {

using Lines = std::vector<std::string>;

// Allowed deviation in cents, one entry for each level of singing lessons, from the widest to the
// narrowest. Together with the six note counts below this gives 11 * 6 = 66 lessons, numbers 3 to
// 68.
constexpr std::array<int32_t, 11> kToleranceCents{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
// Notes to start with, by the lesson's place within its level. The six lessons of a level share
// one tolerance and differ in this count.
constexpr std::array<int32_t, 6> kNoteCounts{2, 3, 5, 8, 12, 18};

// Builds the text of one singing lesson from its number alone. The number has to lie between 3 and
// 68, as the table lookups are not checked: 69 would give level 11, one past the last tolerance.
Lines singingLessonLines(int32_t lesson) {
    // Lessons are numbered level by level, six to a level, starting at 3. Lesson 40 gives 37 / 6 =
    // 6 and 37 % 6 = 1, which means 25 cents and 3 notes.
    const int32_t level = (lesson - 3) / 6;
    const std::string count = std::to_string(kNoteCounts[static_cast<std::size_t>((lesson - 3) % 6)]);
    const std::string tolerance = std::to_string(kToleranceCents[static_cast<std::size_t>(level)]);
    // The literal is split after \xD2 because a hex escape takes in every hex digit that follows,
    // so the "ab" of "absolute" would become part of it. The \xD3 needs no split, since a full
    // stop ends it.
    Lines lines{"This lesson is the same as the lesson \xD2" "absolute pitch 480 cents\xD3. "};
    // The first level keeps the 480 cents already named in the opening sentence, so only the
    // number of notes is new and the tolerance lines are left out. Lesson 4, for example, asks for
    // 3 notes.
    if (level == 0) {
        lines.push_back("But this time you have to select " + count + " notes.");
        lines.push_back("This expands your aural memory");
        lines.push_back("");
        return lines;
    }
    if (level == 2) lines.push_back("But the tolerance allowed is only 120 cents. Select 2 notes");
    else lines.push_back("But the tolerance allowed is only " + tolerance + " cents.");
    lines.push_back("This forces you to be more precise than in the previous exercise");
    lines.push_back("We recommend you start with " + count + " notes you can do best.");
    // Some levels get a closing remark: level 4 is lessons 27 to 32, level 5 is 33 to 38, level 7
    // is 45 to 50 and level 10 is 63 to 68. The 50 and 7 cents in these sentences are written out,
    // so they have to be changed by hand if kToleranceCents changes.
    switch (level) {
        case 4:
            lines.push_back("50 cents is the minimum requirement to claim absolute pitch");
            break;
        case 5:
            lines.push_back("This tolerance gives you the needed confidence that the pitch really");
            lines.push_back("lays within a note");
            break;
        case 7:
            lines.push_back("This is probably the highest level you can reach without special voice training");
            break;
        case 10:
            lines.push_back("This level is very challenging and not really needed.");
            lines.push_back("Everybody has some natural vibrato in the voice. For to reach 7 cents you have ");
            lines.push_back("to suppress this natural vibrato. This takes the richness out of your voice.");
            break;
        default:
            break;
    }
    return lines;
}

// In the order in which the intervals are introduced. The same six serve each of the three
// interval groups, so a change here alters three lessons at once.
constexpr std::array<std::string_view, 6> kNewIntervals{"Perfect Fifith.", "Perfect Fourth.", "Major Third.",
                                                        "Major Sixth.",    "Major Second",    "Major Seventh."};

// Text of a lesson that adds one interval to those already learnt. The position runs from 0 to 5
// and is not checked; it picks only the interval's name, and the remaining lines are the same for
// all these lessons.
Lines intervalLessonLines(int32_t positionInGroup) {
    // The name is turned into a std::string because a string literal and a string_view cannot be
    // joined with +.
    return {"In this lesson you are going to extend the learnt repertoire by the " +
                std::string(kNewIntervals[static_cast<std::size_t>(positionInGroup)]),
            "It is important that you can differentiate all previously learnt intervals with",
            "a very great confidence. that mens during this exercise you can concentrate",
            "on the recognition and learning of the new interval characteristic. Therefore do not",
            "start this exercise before you have mastered the previous intervals. In case you get",
            "difficulties, insecure or start confusing intervals, go back a level until you feel",
            "comfortable again."};
}

// Fills the table with the lesson number as the index, which is why it has one element more than
// there are lessons; element 0 stays empty. The highest number written is 103, so kLessonCount
// must not be smaller than that. A lesson left out here would simply show no text.
std::array<Lines, kLessonCount + 1> makeLessonDescriptions() {
    std::array<Lines, kLessonCount + 1> d;
    // Each string is one row on the screen. Nothing later wraps or joins them, so a longer
    // sentence has to be broken by hand.
    d[1] = {"This Lesson gives a short overview of what absolute pitch is.",
            "One of the criteria is: To sing a pitch without an external reference.",
            "Since most people tend to sing popular songs in the right key, chances ",
            "that you sing a correct pitch, or at least a pitch that is in the neighbourhood,",
            "are great. Therefore to learn to produce correct pitches increases your",
            "listening skills. This lesson also demonstrates that to assign a pitch to a",
            "particular note name, you have to differentiate and find out if a pitch belongs",
            "into a certain frequency range or not. That is you have to compare the pitches to",
            "a repertoire you remember. Therefore you have to build a repertoire. The main ",
            "features of such a repertoire should be: Consistency and precision.",
            "Singing involves muscles. Building a muscle memory helps to remember pitches."};
    d[2] = {"This Lesson introduces you to the \"dererar ezerar method\"",
            "and shows you how the exercises of this program work. A teacher guides you",
            "through a singing exercise: you hear a note, keep it in your head and sing it back.",
            "The learning box moves every note you sing well one bin to the right.",
            "You see how to select the notes you want to train and how the options work.",
            "Then you try a note recognition exercise: a note is played and you click",
            "the key of the note you heard. You can rehear the note and compare your answer",
            "with the correct one.",
            "Take your time and repeat a page as often as you like. You can return to this",
            "lesson whenever you are unsure how an exercise works.",
            "Please have your microphone ready before you start."};
    // The first singing lesson has a text of its own. Its "2 notes" and "480 cents" repeat the
    // first entries of kNoteCounts and kToleranceCents and do not follow them when the tables
    // change.
    d[3] = {"This lesson is the entry point to the funnel. To pass the funnel, you have to ",
            "conceptualize the first note in the card deck. Once the note is in your head,",
            "you have to express the pitch through singing. If you are successful to produce the",
            "pitch within a broad tolerance of 480 cents, then the note travels to the right in",
            "the learning box. Your task is to move all selected notes to the most right bin.",
            "We start with 2 notes",
            "Select 2 notes from the 48 notesavailable. The criteria for these notes should be",
            "that you can easily produce them. Once you have understood how the method works,",
            "you can add other notes.",
            "In the beginning, select \"Show exercise options\" in the \"Select Lesson\" dialog before",
            "choosing the lesson. Then use \"Trainings mode\" and enable \"Show Pitch Progression\"",
            "If you do not know where the pitches are select also \"flute\" from the \"Play note\"",
            "drop down menu. This helps you in the beginning to get tuned.",
            "Do not choose notes you have difficulties to sing! Do not stress your voice!"};
    // Starts one after the first singing lesson so that the text written out above is not replaced
    // by a generated one.
    for (int32_t lesson = kFirstSingingLesson + 1; lesson <= kLastSingingLesson; ++lesson) d[static_cast<std::size_t>(lesson)] = singingLessonLines(lesson);
    // Lessons 69 to 76 build on each other: first the octaves of C, then G, F, E, A, D and B are
    // added one lesson at a time, and finally the black keys. Each text counts on the notes of the
    // lessons before it, so the lessons cannot change places without new wording.
    d[69] = {"This is the starting exercise for the \"rerede ruvavo vurudez\" method.",
             "With this lesson you learn to differentiate pitches, which are an octave apart.",
             "This should be pretty simple. But you it will lay the ground for your orientation.",
             "If you can differentiate these notes, you have anchor points that help you",
             "to proceed. You should really make the exercise until you succeed without errors.",
             "New notes in the next exercise, will have a different sound and thus be recognizable",
             "as new. Yet the anchor points will help you to decide between which two anchor points",
             "the new pitches lie."};
    d[70] = {"In this exercise the strongest overtones of the note C is added. That is",
             "the Gs, which lie a fifth above the Cs. The G is the third partial of the C",
             "and therefore sounds closely related to it. Listen for this relation:",
             "a G sounds like a brighter, more open version of the C below it.",
             "Compare every G you hear with your C anchor points before you answer.",
             "If you confuse the notes, rehear your answer and the correct answer",
             "one after the other and concentrate on the difference in colour.",
             "Repeat the exercise until you can tell the Cs and Gs apart without errors."};
    d[71] = {"This exercise adds the Fs to your repertoire. If you invert the interval",
             "from C up to G, you get the fourth from G up to C. In the same way the F lies a",
             "fifth below the C, so the F is the note that the C itself is an overtone of.",
             "An F therefore sounds darker and more settled than a G.",
             "You now have three kinds of notes: C, F and G. Use the Cs as your anchor",
             "points and decide whether a note lies above or below them.",
             "Take your time before you click an answer, and rehear the note when in doubt.",
             "Proceed only when you recognize all three notes with confidence."};
    d[72] = {"This exercise adds the Es. The Es are part of a C Major triad.",
             "Together with the Cs and the Gs they form the most familiar chord of music.",
             "The E is the major third above the C: a sweet, bright sound.",
             "Try to hear the E as a member of the triad on C, not as a note of its own.",
             "Compare it with the F, which lies only one half step above it.",
             "Practise until the Es and Fs no longer get mixed up."};
    d[73] = {"Next we are adding the As. That is we expand our recognition exercises in the upper",
             "part of the scale. The A lies a major sixth above the C and a major third above the F.",
             "Listen how the A fits into the triad on F, just as the E fits into the triad on C.",
             "Take care not to confuse the As with the Gs, which lie a whole step below."};
    // One line is enough for a lesson, as the layout goes by the number of strings present; this
    // one appears alone at the top row.
    d[74] = {"The Ds fill the lower gap of the C Major scale."};
    d[75] = {"The Bs completes our C Major scale."};
    d[76] = {"This exercise has all notes enabled. That is now, notes outside the C Major scale",
             "are played as well: the black keys of the piano.",
             "Each black key lies between two notes you already know. Decide first between",
             "which two known notes the pitch lies, then whether it is one of them or the",
             "note in between. This is the hardest of the note recognition exercises.",
             "Go back to an earlier lesson whenever you start to confuse the known notes."};
    d[77] = {"This lesson introduces you to relative pitch. Relative means something is in ",
             "relation to something else: here a note is heard in relation to another note.",
             "The distance between two notes is called an interval. Intervals have names,",
             "such as the octave, the fifth or the third, and each has its own character.",
             "The teacher plays you narrow and wide intervals and lets you tell them apart.",
             "Listen carefully: recognizing intervals helps you to learn melodies and chords."};
    d[78] = {"In this lesson we explain our Interval Overtone Method.",
             "When two notes sound together, their overtones meet and interfere.",
             "Each interval makes its own pattern of interferences, and this pattern is what",
             "gives the interval its characteristic sound.",
             "The teacher shows you the menu, the options and the exercise screens of the",
             "interval exercises, and how each interval is linked to the beginning of a song.",
             "The songs help you to remember each interval when you start to learn it.",
             "After this lesson you are ready for the first interval exercise."};
    // First of three interval groups. Lessons 79, 86 and 93 each start with only the unison and
    // the octave: played melodically, then harmonically, then as compound intervals. Their texts
    // are written out, while the six lessons after each come from the loop further down.
    d[79] = {"This is the first exercise of the interval overtone method.",
             "In this exercise you learn to differentiate the specific characteristcs of the",
             "unison and the octave. Since the distance of the notes is 12 semitones it is quite",
             "easy to give a correct answer. However, try to capture the specific charactersistc of",
             "each interval. That is, try to hold the first note into the second note (physically",
             "by singing or better mentally in your inner ear) and concentrate on the interferences.",
             "you hear. This is the core task you have to learn to master: Listen for interferences.",
             "At the end of each test you have the possibility to rehear your answer and compare it",
             "against the correct answer. You also have the possibility to listen to the beginning",
             "of a sample melody. Connecting a melody with a specific characteristic helps ",
             "tremendously remembering the interval and its characteristics."};
    d[86] = {"In this lesson we start again with only the unison and the octave. However this time",
             "the interval is played harmonically. This should not be difficult if you have mastered",
             "the melodic intervals: both notes now sound at the same time.",
             "Harmonic intervals show their interferences most clearly, because the overtones",
             "of both notes meet from the very first moment.",
             "Do not try to pick out the single notes. Listen to the interval as one sound",
             "and remember its colour.",
             "If the harmonic intervals are difficult at first, rehear them often and compare",
             "them with the melodic intervals you already know."};
    d[93] = {"In this lesson we start again with only the unison and the octave. However this time",
             "you have to differentiate compound intervals. That is, you have to recognize the",
             "interval although its notes lie more than an octave apart.",
             "A compound interval keeps the character of the simple interval it extends.",
             "Listen for that character and name the interval as if it lay within one octave."};
    d[100] = {"This lesson presents you with all intervals. Therefore we recommend to use the ",
              "rehear buttons often and to compare your answer with the correct answer.",
              "Concentrate on the characteristic of each interval rather than on its size.",
              "The sample melodies remind you of the interval you are looking for.",
              "Go back to the lesson of an interval whenever you keep confusing it with another.",
              "Finish this lesson when you recognize every interval with confidence."};
    // Fills 80 to 85, 87 to 92 and 94 to 99. The group starts lie 7 apart, one opening lesson plus
    // six, so no opening text is overwritten. Lesson 97 is 93 + 1 + 3 and gets the name at
    // position 3, the Major Sixth.
    for (int32_t group : {79, 86, 93})
        for (int32_t i = 0; i < 6; ++i) d[static_cast<std::size_t>(group + 1 + i)] = intervalLessonLines(i);
    d[101] = {"With this lesson you get introduced to the triads. Triads consist of two stacked up",
              "thirds. This makes the task a little bit more difficult, but it should not take",
              "too long, to get a feeling for the triad qualities. After a while you should score",
              "very well."};
    d[102] = {"In this lesson we give you an overview, why we do the things",
              "the way we do them in this program.",
              "You learn how hearing works, why the overtones of a note matter, and how",
              "intervals and notes are remembered.",
              "The teacher explains the funnel of the singing lessons and the learning box,",
              "and why singing the notes builds a reliable memory of their pitch.",
              "You also see how the interval exercises use the interferences of overtones",
              "and why a song connected with each interval helps.",
              "At the end a small quiz lets you try what you have learnt.",
              "Come back to this lesson whenever you want to understand the reasons",
              "behind an exercise."};
    // The empty strings take up rows but are never shown, because the layout skips them.
    d[103] = {"Background information about our methods.", "", "", ""};
    return d;
}

}  // namespace

// Built during static initialisation, before main. The order between source files is not fixed, so
// the initialiser of a global elsewhere must not read this table. The constexpr tables it is made
// from are ready by then.
const std::array<std::vector<std::string>, kLessonCount + 1> lessonDescriptions = makeLessonDescriptions();

// Returns a copy in which the single-byte typographic quotes and apostrophe are replaced by plain
// ASCII ones. One byte replaces one byte, so the length stays the same, and plain quotes already
// in a text pass through unchanged.
std::string withPlainQuotes(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        // Where char is signed, a byte such as 0xD2 would read as -46 and never match a positive
        // constant, hence the cast before the comparison.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == kOpeningQuoteByte || byte == kClosingQuoteByte) c = '"';
        else if (byte == kApostropheByte) c = '\'';
    }
    return shown;
}

// Works out which rows to show and at what height, without drawing anything. The result is built
// anew on each call and owns its strings.
std::vector<DescriptionLine> lessonDescriptionLayout(int32_t lesson) {
    std::vector<DescriptionLine> layout;
    // This test also protects the table lookup below from an index out of range. Lesson 0 adds its
    // folder name to the notice; with another number outside the lessons the second row ends at
    // the colon.
    if (!isLessonNumber(lesson)) {
        std::string folder;
        if (lesson == 0) folder = std::string(lessonFolderNames[0]);
        layout.push_back({"No Introdutory Informaion available yet", 420});
        layout.push_back({"for this Lesson:" + folder, 400});
        return layout;
    }
    const Lines& lines = lessonDescriptions[static_cast<std::size_t>(lesson)];
    // The height comes from the line's index, not from the number of rows shown so far, so an
    // empty string leaves a gap of 20. Lesson 3, the longest with 14 lines, runs from 540 down to
    // 540 - 20 * 13 = 280; a longer text would reach lower still, as there is no limit here.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) layout.push_back({withPlainQuotes(lines[i]), 540 - 20 * static_cast<int32_t>(i)});
    return layout;
}

// Draws the rows at a common left edge of 130. The notice for an unknown lesson takes the same
// way, so callers need not check the number first.
void drawLessonDescription(int32_t lesson) {
    for (const DescriptionLine& line : lessonDescriptionLayout(lesson)) drawScreenText(kPanelText, line.text, 130, line.y);
}

}  // namespace vm
