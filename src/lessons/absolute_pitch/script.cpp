// Contents:
//   Progress names and the script's constants
//   The calls of the narrated pages
//   The event rows of the narrated pages
//   The narrated frame's plan and the lesson's cues
//   The humming pages
//   The question pages
//   Preparation and the wait after it
//   Recognising the hummed note
#include "lessons/absolute_pitch/script.h"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <string>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "lessons/absolute_pitch/feedback_teachers.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/absolute_pitch/script_output.h"
#include "lessons/lesson_graphics.h"
#include "lessons/spoken_lengths.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/current_note.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/transposition.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "song/render/markers.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace vm::absolute_pitch {

namespace {

// ---- The script's constants ----

constexpr double kAssumedFirstNote = 277.18;  // C#4, for a user who paged past the first hum
// Tested only when a pitch check is due, so a page can outlast it a little: topic 2 checks every
// 60 frames and gives up at 960, the other topics every 30 and at 930.
constexpr int32_t kGiveUpAfterFrame = 900;
// Milliseconds, like GLUT's elapsed time: nearly 17 minutes, longer than a humming page runs
// before it gives up.
constexpr int32_t kSongEventsAway = 1000000;

// Widget states the answer pages mark the answer buttons with.
constexpr WidgetState kPressedMark = static_cast<WidgetState>(10);
constexpr WidgetState kRightMark = static_cast<WidgetState>(11);

// Pitch class (0 A .. 11 G#): the clip of its spoken name.
constexpr std::array<int32_t, 12> kNoteNameClips{270, 271, 272, 261, 262, 263, 264, 265, 266, 267, 268, 269};

LessonShellState& shell() { return lesson.shell; }
ScriptOutput& output() { return lesson.output; }

// ---- The calls of the narrated pages ----

bool rightAnswer() { return exercise.results.lowHighAnswer == exercise.results.lowHighCorrectAnswer; }

// Any answer other than 1 gives the high button, so callers first make sure that the answer is 1
// or 2.
Widget& answerButton(int32_t answer) { return answer == 1 ? buttons.lowNote : buttons.highNote; }

// The answer is still 0 when the user paged past the question; then neither button is marked.
void markPressedAnswer(int32_t) {
    if (exercise.results.lowHighAnswer == 1 || exercise.results.lowHighAnswer == 2) answerButton(exercise.results.lowHighAnswer).state = kPressedMark;
}
// Runs after markPressedAnswer and replaces its mark. A wrong answer keeps the pressed mark, and
// the right button is not pointed out.
void markRightAnswer(int32_t) {
    if (rightAnswer() && (exercise.results.lowHighAnswer == 1 || exercise.results.lowHighAnswer == 2))
        answerButton(exercise.results.lowHighAnswer).state = kRightMark;
}

void stopNarrationAndMusic() {
    output().stopSource(kNarrationSource);
    output().stopSource(kAccompanimentSource);
}

void restartGrid(int32_t) { output().restartFrameGrid(); }

// Uses the same 70 as the live verdict in planHumming, so that the feedback and the humming page
// judge by one measure. Result 2 is the one taken as the same note.
void compareTheTwoNotes(int32_t) {
    exercise.scriptVariables.sameNoteSung =
        compareHummedPitches(70, exercise.results.firstHummedFrequency, exercise.results.secondHummedFrequency) == 2;
}

// Serves as the index into a branch row's three targets, so these stand in the order of
// hummedNoteOutcome: 0 paged past, 1 no steady pitch, 2 measured.
int32_t outcomeOfTheHum() { return exercise.scriptVariables.hummedNoteOutcome; }
// Index into the branch targets of the answer pages: the right path comes first, the wrong one
// second. The third target there is a filler that this function does not select.
int32_t rightOrWrong() { return rightAnswer() ? 0 : 1; }

// A feedback page starts in silence with the verdict on the note hummed before.
void startFirstHumFeedback(int32_t) {
    stopNarrationAndMusic();
    // Has to be stored at the page's start, since the branch at frame 872 and the plan's
    // outcomeMeasured both read it later.
    exercise.scriptVariables.hummedNoteOutcome = hummedNoteOutcome(exercise.results.firstHummedFrequency);
}
void startRepeatedHumFeedback(int32_t) {
    stopNarrationAndMusic();
    // Judges the second hum; the first one was already judged on the page before.
    exercise.scriptVariables.hummedNoteOutcome = hummedNoteOutcome(exercise.results.secondHummedFrequency);
}
void startCriteriaPage(int32_t) {
    stopNarrationAndMusic();
    // The scale-note page names the note when it starts; a user who paged
    // straight past it still meets the note named here.
    recognizeFirstNote();
    exercise.scriptVariables.hummedNoteOutcome = hummedNoteOutcome(exercise.results.secondHummedFrequency);
}

// ---- The event rows of the narrated pages ----

constexpr EventRow kWelcomeEvents[] = {
    on(1, [](int32_t) { stopNarrationAndMusic(); }),
    on(3,
       [](int32_t) {
           output().loadPictureSet(media.imageSet1);
           output().restartFrameGrid();
       }),
    on(4, [](int32_t) { output().stopSource(kNarrationSource); }),
    nextTopic(804),
};

// Frame 872 splits three ways. A user who paged past goes to 873, where C#4 is put in as the
// hummed note, and rejoins the measured path by the jump from 984 to 1284. No steady pitch leads
// through 1024 to 1244, which returns to the humming page.
constexpr EventRow kFirstHumEvents[] = {
    on(kFirstHumStart, startFirstHumFeedback),
    on(791, restartGrid),
    jump(791, 793),
    during(873, 919, [](int32_t) { exercise.results.firstHummedFrequency = kAssumedFirstNote; }),
    branch(872, outcomeOfTheHum, {873, 1024, 1284}),  // paged past, no steady pitch, measured
    jump(984, 1284),
    previousTopic(1244),  // hum again
    nextTopic(1654),
};

// A skipped second hum is filled with the first, so the comparison finds one note sung twice. The
// comparison starts at 2283, before the variant jumps at 2303 and 2354 read its result. The same
// note jumps on to 2598; another note goes by 2369 to 2558 and back to the first humming page.
constexpr EventRow kRepeatedHumEvents[] = {
    on(kRepeatedHumStart, startRepeatedHumFeedback),
    on(1757, restartGrid),
    jump(1757, 1759),
    during(1809, 1917, [](int32_t) { exercise.results.secondHummedFrequency = exercise.results.firstHummedFrequency; }),
    during(2283, 2368, compareTheTwoNotes),
    during(2814, 2888, [](int32_t) { recognizeFirstNote(); }),
    during(3025, 3139, [](int32_t) { recognizeFirstNote(); }),
    branch(1808, outcomeOfTheHum, {1809, 1962, 2215}),
    jump(1922, 2215),
    toTopic(2175, 2),  // back to the first humming page
    toTopic(2558, 2),
    jump(2303, 2598, Variant::sameNote),
    jump(2354, 2369, Variant::otherNote),
    nextTopic(3139),
};

// Built like the repeated hum, but a skipped hum is filled with the recognised note's own
// frequency, which startCriteriaPage has already worked out. The comparison from 3780 on must come
// before the variant jump at 3807; without the same note the page runs on to 4039 and back to
// topic 2.
constexpr EventRow kCriteriaEvents[] = {
    on(kCriteriaStart, startCriteriaPage),
    on(3240, [](int32_t) { output().loadPictureSet(media.imageSet37); }),
    on(3242, restartGrid),
    jump(3242, 3244),
    during(3294, 3401,
           [](int32_t) { exercise.results.secondHummedFrequency = exercise.scriptVariables.recognizedNoteFrequency; }),
    during(3780, 3849, compareTheTwoNotes),
    on(7789, [](int32_t) { exercise.scriptVariables.tomorrowOffset = 20; }),
    during(7789, 7927,
           [](int32_t frame) {
               // Each frame steps from the value left by the one before, so the 20 set on frame
               // 7789 is needed as the starting point.
               exercise.scriptVariables.tomorrowOffset = nextTomorrowOffset(exercise.scriptVariables.tomorrowOffset, frame);
           }),
    on(13394, [](int32_t) { output().playFluteNote(3); }),
    on(13459, [](int32_t) { output().playFluteNote(51); }),
    branch(3293, outcomeOfTheHum, {3294, 3446, 3699}),
    jump(3406, 3699),
    toTopic(3659, 2),
    toTopic(4039, 2),
    jump(3807, 4079, Variant::sameNote),
    nextTopic(14191),
};

// Topics 9 and 11: the answer marked, then the right or the wrong path; a
// wrong answer asks the question again.
constexpr EventRow kLowOrHighEvents[] = {
    on(kAnswerStart, markPressedAnswer),
    on(14294, restartGrid),
    jump(14294, 14296),
    on(14306, markRightAnswer),
    branch(14345, rightOrWrong, {14521, 14346, 0}),
    previousTopic(14481),
    nextTopic(14989),
};

constexpr EventRow kOctaveEvents[] = {
    on(kAnswerStart, markPressedAnswer),
    on(14294, restartGrid),
    jump(14294, 14296),
    on(14306, markRightAnswer),
    branch(14345, rightOrWrong, {14454, 14346, 0}),
    previousTopic(14414),
    nextTopic(15601),
};

// Unlike the two pages before, a wrong answer does not ask again: its path jumps from 14658 to
// 14766, where it meets the right path that began at 14698.
constexpr EventRow kSemitoneEvents[] = {
    on(kAnswerStart, markPressedAnswer),
    jump(14341, 14391),
    // The note buttons load one picture a frame, then the page goes on.
    jumpWhen(14391, 14540, [](int32_t frame, int32_t first) { return output().loadNoteButtonStep(frame - first); },
             14541),
    on(14541, restartGrid),
    jump(14541, 14546),
    on(14586, markRightAnswer),
    branch(14625, rightOrWrong, {14698, 14626, 0}),
    jump(14658, 14766),
    // The last frame: the lesson is over and the next one is the instructions.
    leaveAt(22820, kLeavingTopic),
};

// Indexed by the value of Page in narratedScript, so the tables must stand in the order of that
// enum.
constexpr std::array<std::span<const EventRow>, kPageCount> kPageEvents{
    kWelcomeEvents, kFirstHumEvents, kRepeatedHumEvents, kCriteriaEvents,
    kLowOrHighEvents, kOctaveEvents, kSemitoneEvents,
};

// ---- The narrated frame's plan and the lesson's cues ----

VariantResults currentVariants() {
    // The same two results that planPage hands to findScriptRow through its inputs. Both have to
    // agree, or the jumps would follow one variant while the rows shown belong to the other.
    return {exercise.scriptVariables.sameNoteSung, exercise.results.lowHighCorrectAnswer == 2};
}

}  // namespace

// Gathers the results afresh on each call, so a plan reflects changes made by events earlier in
// the frame. The progress name is a view, not a copy, and must stay valid until planPage has built
// the heading.
PlanInputs planInputs() {
    PlanInputs in;
    in.firstHummedFrequency = exercise.results.firstHummedFrequency;
    in.secondHummedFrequency = exercise.results.secondHummedFrequency;
    in.recognizedNoteFrequency = exercise.scriptVariables.recognizedNoteFrequency;
    in.hummedNoteOutcome = exercise.scriptVariables.hummedNoteOutcome;
    in.sameNoteSung = exercise.scriptVariables.sameNoteSung;
    in.lowHighCorrectAnswer = exercise.results.lowHighCorrectAnswer;
    in.tomorrowOffset = exercise.scriptVariables.tomorrowOffset;
    in.deviationCents = exercise.scriptVariables.deviationCents;
    in.progressName = session.lessonProgressName;
    return in;
}

namespace {

// ---- The humming pages ----

struct HummingTexts {
    std::string_view title, message;
};
HummingTexts hummingTexts(int32_t topic) {
    switch (topic) {
        case 4: return {"Exercise: Repeat initially sung note", "Repeat initially sung note"};
        case 6: return {"Exercise: Hum the requested note", "Hum the requested note"};
        default: return {"Exercise: Sing any note you feel comfortable", "Hum any note you feel comfortable"};
    }
}

// Puts the song clock back to its start and sends the song events far away,
// so the frame timer paces the page by the microphone alone.
void resetSongClock() {
    frameClock.eventTimingActive = false;
    songPlayhead.songTimeMs = 0;
    songPlayhead.melodyCursor = 0;
    songPlayhead.chordCursor = 0;
    songPlayhead.clickPathCursor = 0;
    currentNoteIndex = 0;
    songPlayhead.currentChordIndex = 0;
    // With 5000 ms elapsed the next click, melody and chord times become 1005000.
    const int32_t far = callGlutGet(kGlutElapsedTime) + kSongEventsAway;
    frameClock.nextClickTime = far;
    frameClock.nextMelodyTime = far;
    frameClock.nextChordTime = far;
}

// The first note is settled before anything reads it: topic 4 fills in a skipped hum, and topic 6
// names the note that its instruction and label will show. The clock is reset before the capture
// starts.
void startHummingTake() {
    const int32_t topic = shell().currentTopic;
    // Exactly 1.0 marks a hum that was paged past, as in hummedNoteOutcome. A 0, for no steady
    // pitch, is left alone.
    if (topic == 4 && exercise.results.firstHummedFrequency == 1.0) exercise.results.firstHummedFrequency = kAssumedFirstNote;
    if (topic == 6) recognizeFirstNote();
    resetSongClock();
    startCapture();
    beginNarratedTake(exercise.hummingTake);
    frameClock.audioClock = 0;
    // The first humming page waits twice as long before its first check, and hummedNoteFound keeps
    // the same spacing afterwards.
    exercise.scriptVariables.nextStableCheck = topic == 2 ? 60 : 30;
}

// Built anew for the chrome and again for the drawing. It changes nothing, so both see the same
// page.
HummingFrame planHumming(int32_t topic) {
    HummingFrame h;
    const HummingTexts texts = hummingTexts(topic);
    h.topic = topic;
    h.frame = shell().frameCounter;
    h.title = texts.title;
    h.message = texts.message;
    if (topic == 6) h.instruction.append("Hum the note ").append(exercise.recognizedNote.name).append(exercise.recognizedNote.octave);
    else h.instruction = ShortText(topic == 4 ? "Hum the note again" : "Hum any Note you feel comfortable");
    // The index can be -1 after startQuestion has set it, so it is brought into the range of the
    // block arrays before use.
    const auto block = static_cast<std::size_t>(std::clamp(exercise.hummingTake.takeBlockIndex, 0, kLastTakeBlock));
    h.pitchHeight = exercise.hummingTake.blockPitchHeight[block];
    h.pitched = h.pitchHeight > 0;
    // The first humming page has nothing to compare with yet, so it shows no target and gets no
    // verdict.
    h.showFirstNote = topic != 2;
    h.firstHeight = frequencyToHeight(exercise.results.firstHummedFrequency);
    if (topic == 6) h.recognizedLabel.append("as ").append(exercise.recognizedNote.name).append(exercise.recognizedNote.octave);
    if (h.showFirstNote && h.pitched)
        h.targetVerdict = compareHummedPitches(70, exercise.results.firstHummedFrequency, exercise.hummingTake.blockFrequency[block]);
    return h;
}

// A take or a question left running keeps counting in the last block.
void nextTakeBlock() { exercise.hummingTake.takeBlockIndex = std::min(exercise.hummingTake.takeBlockIndex + 1, kLastTakeBlock); }

// The order matters: the block has to be captured before it can be analysed.
void hummingFrame() {
    captureTakeBlock(exercise.hummingTake);
    analyseCaptureBlock(exercise.hummingTake);
}

void drawHumming() { pageOutput.drawHummingPage(planHumming(shell().currentTopic)); }

// The page looks for a steady pitch now and then, and gives up after a while.
int32_t hummedNoteFound() {
    // Returns 0 to stay on the page, or the next topic, which is the feedback page. Between due
    // checks it returns at once, so the search does not run on every frame.
    const int32_t topic = shell().currentTopic;
    ScriptVariables& v = exercise.scriptVariables;
    if (shell().frameCounter < v.nextStableCheck) return 0;
    // The first hum may be any steady pitch and is stored as the first note. The later topics
    // search around that first note and store their find as the second, leaving the first
    // untouched.
    const bool found =
        topic == 2 ? findStablePitchRun(exercise.hummingTake, v.nextStableCheck, 80, 30, exercise.results.firstHummedFrequency)
                   : findStablePitchRunNear(exercise.hummingTake, v.nextStableCheck, 70, exercise.results.firstHummedFrequency, 18, 28,
                                            exercise.results.secondHummedFrequency);
    // Giving up leads to the same feedback page as a find; the stored frequency then decides which
    // path that page takes.
    if (found || shell().frameCounter > kGiveUpAfterFrame) return topic + 1;
    v.nextStableCheck += topic == 2 ? 60 : 30;
    return 0;
}

// ---- The question pages ----

std::string_view questionTitle(int32_t topic) {
    switch (topic) {
        case 10: return "Exercise: Assign the pitch to the low or high note";
        case 12: return "Exercise: Assign a pitch near the separation frequency";
        default: return "Exercise: Which note is played? The low or the high note";
    }
}
std::string_view questionMessage(int32_t topic) {
    switch (topic) {
        case 10: return "Assign the pitch to a note";
        case 12: return "Can you assign this pitch to a note?";
        default: return "Click the note you hear";
    }
}

// Draws the correct answer anew on each visit, so a question asked again after a wrong answer may
// play the other note.
void startQuestion() {
    const int32_t topic = shell().currentTopic;
    resetSongClock();
    exercise.results.lowHighCorrectAnswer = randomBelow(2) == 1 ? 2 : 1;
    const QuestionNotes notes = questionNotes(topic);
    output().playFluteNote(exercise.results.lowHighCorrectAnswer == 1 ? notes.low : notes.high);
    // Must be cleared, or questionAnswered would see the previous answer and leave the page at
    // once.
    exercise.results.lowHighAnswer = 0;
    // The feedback page leaves its pressed or right mark on a button, which is removed here for
    // the new question.
    buttons.lowNote.state = WidgetState::idle;
    buttons.highNote.state = WidgetState::idle;
    // nextTakeBlock adds one before the block is used, so -1 makes the first block 0.
    exercise.hummingTake.takeBlockIndex = -1;
}

QuestionFrame planQuestion() {
    const int32_t topic = shell().currentTopic;
    return {topic, shell().frameCounter, questionTitle(topic), questionMessage(topic)};
}

void drawQuestion() { pageOutput.drawQuestionPage(planQuestion()); }

// 0 means not answered yet and keeps the page; either answer, right or wrong, moves on to the
// feedback topic, which sorts them out.
int32_t questionAnswered() { return exercise.results.lowHighAnswer != 0 ? shell().currentTopic + 1 : 0; }

// ---- Preparation and the wait after it ----

}  // namespace

// ---- What the page table names ----

NarratedScript narratedScript(Page page) {
    return {pageRows(page), kPageEvents[static_cast<std::size_t>(page)]};
}

PageHooks hummingPageHooks() {
    return {.start = startHummingTake,
            .everyFrame = nextTakeBlock,
            .frame = hummingFrame,
            .moveOn = hummedNoteFound,
            .drawScene = drawHumming};
}

PageHooks questionPageHooks() {
    // There is no frame hook here, so a question page neither captures nor analyses sound, though
    // its block counter still runs.
    return {.start = startQuestion, .everyFrame = nextTakeBlock, .moveOn = questionAnswered, .drawScene = drawQuestion};
}

// The take starts afresh on every visit; the teachers' timelines follow
// the clips as they were generated (their spoken lengths, read with the
// sounds).
PreparationPlan preparationPlan() {
    return {.loadingTopic = kFirstTopic,
            .begin = [] { exercise.hummingTake.takeBlockIndex = 0; },
            .pictureSets = {{1, &media.imageSet1}, {2, &media.imageSet14}},
            .images0 = &media.imageSet0,
            .batches = kNarrationBatches,
            .narration = {{66, 75, 0}, {79, 79, 10}},
            .finish = buildFeedbackTimelines};
}

void settleAfterPreparation() {
    setUpIntervalVoices(27, 12, false);
}

// The engine's variant is cast by number to the lesson's own enum, so the value passed in has to
// be one of the lesson's variants.
bool currentVariantHolds(vm::Variant variant) { return variantHolds(static_cast<Variant>(variant), currentVariants()); }

// Works from the flags of the current row and does nothing between rows. Both tasks give the same
// result when repeated on later frames of a row, as long as the sung notes do not change.
void narratedWork(int32_t, const ScriptRow* row) {
    if (!row) return;
    if (row->scene & scene::respelled) {
        char mark = ' ';
        // Spells the note in key 0 from its note number, as recognizeFirstNote does, and rewrites
        // just the step and the sign. The name, octave and frequency stay.
        exercise.recognizedNote.step = spellStepForKey(noteNumberToStep(exercise.recognizedNote.noteNumber), 0, mark);
        exercise.recognizedNote.accidental = mark;
    }
    // Compares the second hum with the recognised note's official frequency, not with the first
    // hum; the plan picks the result up as deviationCents.
    if (row->scene & scene::deviation)
        exercise.scriptVariables.deviationCents =
            deviationInCents(exercise.results.secondHummedFrequency, exercise.scriptVariables.recognizedNoteFrequency);
}

// Gives the length in frames of the clip that cueClip chooses for this row; -1 tells that the row
// does not speak a note name.
int32_t spokenNameCut(const ScriptRow& row) {
    if (row.narration != kSpokenNoteName) return -1;
    return noteNameFrames(nameFrequency(exercise.results.firstHummedFrequency).pitchClass);
}

// Names the note straight from the first hummed frequency, the same source as recognizeFirstNote,
// so the voice and the balloon agree. Other cues give 0.
int32_t cueClip(int32_t narration) {
    const NoteNaming naming = nameFrequency(exercise.results.firstHummedFrequency);
    if (narration == kSpokenNoteName) return noteNameNarration(naming.pitchClass);
    if (narration == kSpokenOctave) return octaveNarration(naming.octave);
    return 0;
}

// Both ends are included: 12 note names and 6 octaves, all the clips that the cue may turn out to
// need.
ClipRange cueClips(int32_t narration) {
    if (narration == kSpokenNoteName) return {kFirstNoteNameNarration, kFirstNoteNameNarration + 11};
    if (narration == kSpokenOctave) return {kFirstOctaveNarration, kFirstOctaveNarration + 5};
    return {};
}

// The engine draws a narrated page in its order; each hook draws its part of
// the frame's plan.
PageFrame framePlan(const PageRow& page, int32_t frame) { return planPage(page.state, frame, planInputs()); }

// Live pages take their topic and frame from the shell; narrated pages use the page and frame
// passed in.
void adjustChromeOfFrame(const PageRow& page, int32_t frame, PageChrome& chrome) {
    switch (page.kind) {
        case PageKind::liveTake: adjustHummingChrome(planHumming(shell().currentTopic), chrome); return;
        case PageKind::question: adjustQuestionChrome(planQuestion(), chrome); return;
        default: adjustPageChrome(framePlan(page, frame), chrome); return;
    }
}
// This hook and the two below each rebuild the plan. Planning writes no shared state, so the three
// parts of a frame match as long as the results stay unchanged between the calls.
void drawNarratedScene(const PageRow& page, int32_t frame) { drawPageScene(framePlan(page, frame)); }
void drawNarratedTeacher(const PageRow& page, int32_t frame) { drawPageTeacherOf(framePlan(page, frame)); }
void drawNarratedWords(const PageRow& page, int32_t frame) { drawPageWords(framePlan(page, frame)); }

// ---- Recognising the hummed note ----

int32_t hummedNoteOutcome(double frequency) {
    // The exact comparisons are intended: 1.0 and 0.0 are stored as markers, not measured. Any
    // other value counts as a measured pitch.
    if (frequency == 1.0) return 0;
    if (frequency == 0.0) return 1;
    return 2;
}

// Pitch class 0 gives clip 270 and class 3 gives 261; a class outside 0 to 11 gives 0, not a read
// beyond the table.
int32_t noteNameNarration(int32_t pitchClass) {
    return pitchClass >= 0 && pitchClass < 12 ? kNoteNameClips[static_cast<std::size_t>(pitchClass)] : 0;
}
int32_t noteNameFrames(int32_t pitchClass) { return spokenFrames(noteNameNarration(pitchClass)); }
// Octave 1 is the first clip and octave 4 the one three after it; octaves outside 1 to 6 give 0.
int32_t octaveNarration(int32_t octave) {
    return octave >= 1 && octave <= 6 ? kFirstOctaveNarration + octave - 1 : 0;
}

// Derives the whole recognised note from the first hum, so it can be repeated on many frames or
// pages with the same result. It must run again after firstHummedFrequency changes, or the texts,
// staff step and written height would still describe the old note.
void recognizeFirstNote() {
    const NoteNaming naming = nameFrequency(exercise.results.firstHummedFrequency);
    exercise.recognizedNote.name = naming.name;
    exercise.recognizedNote.octave = naming.octave;
    exercise.recognizedNote.noteNumber = naming.noteNumber;
    char mark = ' ';
    // The step is spelled in key 0, and the call also sets the mark, so the sign is stored after
    // it.
    exercise.recognizedNote.step = spellStepForKey(noteNumberToStep(naming.noteNumber), 0, mark);
    exercise.recognizedNote.accidental = mark;
    exercise.scriptVariables.recognizedNoteFrequency = naming.officialFrequency;
}

// A question topic and the feedback topic after it share a pair, 10 with 11 and 12 with 13. Keep
// the pairs equal to questionNotesOfPage in page_plan.cpp.
QuestionNotes questionNotes(int32_t topic) {
    switch (topic) {
        case 10:
        case 11: return {15, 39};
        case 12:
        case 13: return {26, 28};
        default: return {3, 51};
    }
}

}  // namespace vm::absolute_pitch
