/*
 * Plays the lesson's topics from the welcome to the anchor pitches as a script over one running
 * frame count. For each topic a table of events ties handlers to frames, and a table of scenes
 * says what to draw on which stretch; firstTopicEvents and sceneAt pick them by the topic's state.
 * Handlers leave their results in shared state such as the note toggles, insideOurMethodsDemoState
 * and the voice sets, where later handlers and drawing code find them. Small keyframe tracks move
 * the teacher, the arrows and the words. frameUpkeep runs the voice sequencer, so a question
 * started by a handler sounds on over the following frames.
 */
#include "lessons/inside_our_methods/first_topics.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "core/program_state.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/inside_our_methods/illustrations/diagrams.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/narration_clips.h"
#include "lessons/shell/tracks.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/arrow_lines.h"
#include "song/render/markers.h"
#include "song/render/voice_shake.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "userdata/user_management.h"

namespace vm::inside_our_methods {

namespace {

// Halves go to the even neighbour, as everywhere in the lesson's layouts.
int32_t nearest(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// ---- Shared settings of the simulated exercises ----

// The note selection the simulated exercises of the later topics start from:
// every note of the exercise category the lesson leads to is enabled again.
constexpr int32_t kDemoSelectionCategory = 66;
// Selection entries climb by semitones: D3 lies two above C3, and C4 twelve above it at 27.
constexpr int32_t kC3 = 15, kD3 = 17;
constexpr std::size_t kPerfectFifth = 7;

// Clears the learning box points along with setting the options, so a demo does not start on
// points left by an earlier exercise. The accept minimum is the same 75 for every caller; just the
// training mode and the count-off differ.
void demoOptions(uint8_t trainingsMode, int32_t countOffMode) {
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.trainingsMode = trainingsMode;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = countOffMode;
}

void stopNarrationAndAccompaniment() {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
}

// ---- Topic 2 ----

void stopAtWelcome(int32_t) { stopNarrationAndAccompaniment(); }
// Named as a member of the lesson's media: a member of an object cannot
// itself be a template argument.
template <LessonPictureSet LessonMedia::*set>
void loadSet(int32_t) {
    // The set is a template argument because a handler receives nothing but the frame; each
    // picture set gets a function of its own that an event row can name.
    lesson.output.loadPictureSet(media.*set);
}
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }
// The male voice's A4, sung to the user: is it recognised?
constexpr int32_t kMaleA4Sound = 95;
void singA4(int32_t) { lesson.output.playSample(kMaleA4Sound); }
// The octave C4..C5 the keyboard picture brackets.
void octaveVoices(int32_t) { setUpIntervalVoices(27, 12, false); }

// ---- Topics 5, 6 and 7 ----

void enableEveryDemoNote(int32_t) {
    // The record is read first because it is written back whole: the two exclusion lists are
    // emptied, and the rest keeps what the current user had stored.
    NoteSelectionRecord record;
    readNoteSelectionRecord(session.currentUserNumber, kDemoSelectionCategory, record);
    // Keys begin at entry 3 (see keyOfEntry), so the entries below it are left as they are.
    std::fill(insideOurMethodsDemoState.noteSelected.begin() + 3, insideOurMethodsDemoState.noteSelected.end(), 0);
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    lesson.output.writeNoteSelection(kDemoSelectionCategory, record);
    songOptions.assistanceVoice = 1;
    insideOurMethodsDemoState.demoTempo = 60;
    // Four beats and one second more: a beat of 1000 ms gives 5000 ms.
    quiz.songQuizTimeLimitMs = std::nearbyint(4 * songTiming.beatDurationMs + 1000);
    songOptions.showPitchWithAmplitude = false;
    demoOptions(0, 2);
    lesson.output.restartFrameGrid();
}

void silenceMotivation(int32_t) {
    stopAllVoices();
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kMelodySource);
    lesson.output.stopSource(kAccompanimentSource);
    for (Widget* w : {&templateWidgets.firstInterval, &templateWidgets.secondInterval, &templateWidgets.thirdInterval})
        w->kind = WidgetKind::button;
}
// Asks for training mode 1, while the handlers of the topics before and after it ask for 0 through
// the same helper.
void motivationOptions(int32_t) {
    demoOptions(1, 2);
    lesson.output.restartFrameGrid();
}

void silencePitchLanguage(int32_t) {
    stopNarrationAndAccompaniment();
    stopAllVoices();
}
void pitchLanguageOptions(int32_t) {
    demoOptions(0, 2);
    lesson.output.restartFrameGrid();
}

// ---- Topics 9 and 10: the entries ----

void plainPerfectFifth() {
    // The flag and the toggle have opposite senses: 0 in intervalNoteSelected goes with 1 in the
    // toggle's value. Change both together, or the button would show something other than the
    // state behind it.
    intervalDemo.intervalNoteSelected[kPerfectFifth] = 0;
    insideOurMethodsIntervalToggles[kPerfectFifth].value = 1;
}

void loadNoteKeysAtOnce() {
    // The loading happens in the loop's condition, one step per pass, and ends as soon as a step
    // returns true. The bound of 200 keeps the program from hanging here if none ever does.
    for (int32_t step = 0; step <= 200 && !lesson.output.loadNoteButtonStep(step); ++step) {
    }
}
void loadIntervalKeysAtOnce() {
    for (int32_t step = 0; step <= 200 && !lesson.output.loadIntervalButtonStep(step); ++step) {
    }
}

// The interval screen set up on the options page's settings, then the
// training mode the pages are drawn in.
void intervalScreenBehind(int32_t layout) {
    // The keys are loaded before the exercise is prepared and its answer buttons placed. Training
    // mode is left at 0, so both callers follow up with trainingWithCountOff, which sets it to 1.
    loadIntervalKeysAtOnce();
    songOptions.trainingsMode = 0;
    prepareIntervalExercise(false, false);
    placeIntervalAnswerButtons(layout);
}
void trainingWithCountOff() {
    demoOptions(1, 1);
    songOptions.playAccompaniment = false;
}

// The funnel topic's entry is split over three consecutive frames, 13111 to 13113, under the
// loading bar: silence first, then the options page, then the interval screen with its training
// settings.
void funnelSilence(int32_t) {
    stopNarrationAndAccompaniment();
    plainPerfectFifth();
}
void funnelOptionsPage(int32_t) {
    // Loads the note keys before the options page's buttons are created.
    loadNoteKeysAtOnce();
    createSingOptionsDemoButtons();
}
void funnelSettings(int32_t) {
    intervalScreenBehind(1);
    trainingWithCountOff();
    lesson.output.restartFrameGrid();
}

// Does on one frame what the funnel topic spreads over three. trainingWithCountOff has to come
// after intervalScreenBehind, which would otherwise put the training mode back to 0. The restart
// of the frame grid is a separate event two frames later.
void anchorEntry(int32_t) {
    stopNarrationAndAccompaniment();
    plainPerfectFifth();
    intervalScreenBehind(2);
    setIntervalToggleFaces(true);
    trainingWithCountOff();
    insideOurMethodsDemoState.exercisesToDo = 25;
}

// ---- The invisible hand ----

Widget& keyOfEntry(int32_t entry) { return noteToggles[static_cast<std::size_t>(entry - 3)]; }

// Puts the key of a selection entry (3..54) in the test: lit, and counted.
void putInTest(int32_t entry) {
    insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(entry)] = 1;
    // Here 0 means selected, the reverse of noteSelected above, so the two lines belong together.
    // The toggles start at entry 3: C3, entry 15, is toggle 12.
    keyOfEntry(entry).value = 0;
}
// Also sets each key idle, which putInTest alone does not do; a hovered or pressed face left by an
// earlier step would otherwise stay.
void putInTestPlain(std::span<const int32_t> entries) {
    for (int32_t e : entries) {
        putInTest(e);
        keyOfEntry(e).state = WidgetState::idle;
    }
}
// The two clicks fill slots 1 and 2 with C3 and D3, and addNotes carries on from slot 3.
void fillSlot(int32_t slot, int32_t note) {
    insideOurMethodsDemoState.learningBoxSlots[static_cast<std::size_t>(slot)] = note;
}

template <int32_t entry>
void hoverKey(int32_t) {
    keyOfEntry(entry).state = WidgetState::hovered;
}
// The key goes down, joins the test and takes its slot on the same frame; releaseKeyAndSound lets
// it up six frames later, as on 15150 and 15156 for C3.
template <int32_t entry, int32_t slot>
void clickKey(int32_t) {
    lesson.output.playNarration(lesson, kMouseClickClip);
    keyOfEntry(entry).state = WidgetState::leftPressed;
    putInTest(entry);
    fillSlot(slot, entry);
}
// Ends the narration source, and with it the mouse click, before the flute note of the same key
// begins. The note is not timed here: cutFlute has to stop it through the melody source, 20 frames
// later for both keys.
template <int32_t entry>
void releaseKeyAndSound(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    keyOfEntry(entry).state = WidgetState::idle;
    lesson.output.playFluteNote(entry);
}
void cutFlute(int32_t) { lesson.output.stopSource(kMelodySource); }
void silenceVoices(int32_t) { stopAllVoices(); }
// Silences the voices and hovers the next key on one frame, so the table needs a single row for
// both.
template <int32_t entry>
void silenceAndHover(int32_t frame) {
    silenceVoices(frame);
    hoverKey<entry>(frame);
}

// The notes the script adds to the box after C3 and D3, a group a frame.
struct AddedNotes {
    // frame is what addNotes looks the group up by, and firstSlot is where its first note goes.
    // notes always has five places; those from count on are zero filler and must not be read as
    // entries.
    int32_t frame, firstSlot;
    std::array<int32_t, 5> notes;
    int32_t count;
    bool withSecondC4;
};
// An entry of its own outside the semitone run, where C4 is 27.
constexpr int32_t kSecondC4 = 53;
// First the rest of the C major scale up to C4, then the semitones between, then on to F4. Each
// firstSlot is the previous one plus the previous count: 3 + 1 = 4, 4 + 2 = 6, 6 + 3 = 9, 9 + 5 =
// 14. With C3 and D3 that makes 18 notes, 15 to 32 without a gap, in slots 1 to 18.
constexpr std::array<AddedNotes, 5> kAddedNotes{{{15470, 3, {19}, 1, false},
                                                 {15513, 4, {20, 22}, 2, false},
                                                 {15537, 6, {24, 26, 27}, 3, true},
                                                 {15568, 9, {16, 18, 21, 23, 25}, 5, false},
                                                 {15614, 14, {28, 29, 30, 31, 32}, 5, false}}};
void addNotes(int32_t frame) {
    for (const AddedNotes& a : kAddedNotes) {
        // One handler serves five event rows and finds its group by the frame. The frames in
        // kFunnelEvents and kAddedNotes must therefore agree; a frame without a group adds
        // nothing.
        if (a.frame != frame) continue;
        for (int32_t i = 0; i < a.count; ++i) {
            putInTest(a.notes[static_cast<std::size_t>(i)]);
            fillSlot(a.firstSlot + i, a.notes[static_cast<std::size_t>(i)]);
        }
        // Lit and counted, but given no slot: the box already holds C4 as entry 27, in slot 8.
        if (a.withSecondC4) putInTest(kSecondC4);
    }
}

// ---- The note-recognition screen ----

constexpr std::array<int32_t, 5> kFiveCs{3, 15, 27, 39, 51};
// These follow the semitone run, which ends with the highest C at 51. The middle one is the same
// entry as kSecondC4.
constexpr std::array<int32_t, 3> kSecondCs{52, 53, 54};
// Each lies seven semitones above a C: 3 + 7 = 10, up to 39 + 7 = 46. The C at 51 has no G, since
// 58 would be past the last entry, 54.
constexpr std::array<int32_t, 4> kGs{10, 22, 34, 46};

// Everything is deselected before the Cs go in, so keys chosen during the funnel topic do not
// remain in this test.
void fiveCs(int32_t) {
    insideOurMethodsDemoState.exercisesToDo = 25;
    placeNoteAnswerButtons(2);
    deselectAllDemoNotes();
    putInTestPlain(kFiveCs);
}

// The question: a flute C3 held four beats after a lead-in of two ticks,
// with voice 1 lit for the hidden-note marker.
void askC3(int32_t) {
    // The tone and the key without accidentals are set up first, then old voices are stopped
    // before the three sounding voices are prepared, so nothing from an earlier question mixes in.
    setUpNoteTone(kC3);
    songKey = 0;
    setKeyAccidentals(0);
    stopAllVoices();
    constexpr int32_t kDemoVoiceCount = 1;
    for (int32_t voice = 1; voice <= 3; ++voice) {
        // Index 0 is skipped: the sounding voices used here are 1 to 3, each addressed through its
        // own voiceNumber.
        prepareVoice(soundingVoices[static_cast<std::size_t>(voice)].voiceNumber, kDemoVoiceCount);
        highlightVoice(soundingVoices[static_cast<std::size_t>(voice)].voiceNumber);
    }
    requestTimedVoiceSequence(29, 2, questionHoldTicks(songTiming.beatDurationMs), 0, 0, 0, 0, 0, 0, 0, 1);
    // The set is saved while the three sounding voices are highlighted. The highlights are cleared
    // after that and voice 1 alone is lit, so swapping these steps would save the marker's state
    // instead of the question's.
    saveVoiceSet();
    clearVoiceHighlights();
    highlightVoice(1);
}

void hoverC3(int32_t) {
    // Cuts off both the narration and the question's voices before the hand points at its answer.
    lesson.output.stopSource(kNarrationSource);
    stopAllVoices();
    keyOfEntry(kC3).state = WidgetState::hovered;
}
void clickC3(int32_t) {
    lesson.output.playNarration(lesson, kMouseClickClip);
    keyOfEntry(kC3).state = WidgetState::leftPressed;
}
// The table runs this over 19074 to 19105, the same stretch on which answerFrameOrder gives 1.
// Repeating it does no more than write idle again.
void releaseC3(int32_t) { keyOfEntry(kC3).state = WidgetState::idle; }

// Adds to what is selected: after fiveCs the test holds five Cs, four Gs and three second Cs,
// twelve keys in all.
void addGs(int32_t) {
    putInTestPlain(kGs);
    putInTestPlain(kSecondCs);
}
// Clears before selecting, so the result does not depend on which keys were in the test.
// csWithSecondCs and csAndGs build on this and are equally independent of the step before.
void onlyFiveCs(int32_t) {
    deselectAllDemoNotes();
    putInTestPlain(kFiveCs);
}
void everyKey(int32_t) { selectAllDemoNotes(); }
void csWithSecondCs(int32_t) {
    onlyFiveCs(0);
    putInTestPlain(kSecondCs);
}
void csAndGs(int32_t) {
    csWithSecondCs(0);
    putInTestPlain(kGs);
}
// The Cs blink: hovered on the even twenties from 21671, plain between.
void blinkCs(int32_t frame) {
    // The five event rows, ten frames apart, give 0 to 4 here: hovered, idle, hovered, idle,
    // hovered. The Cs thus stay hovered after 21711 until the screen goes at 21735.
    const WidgetState s = ((frame - 21671) / 10) % 2 == 0 ? WidgetState::hovered : WidgetState::idle;
    for (int32_t e : kFiveCs) keyOfEntry(e).state = s;
    for (int32_t e : kSecondCs) keyOfEntry(e).state = s;
}

// ---- The tables ----

constexpr EventRow kWelcomeEvents[] = {on(1, stopAtWelcome),     on(2, loadSet<&LessonMedia::imageSet45>), on(3, loadSet<&LessonMedia::imageSet38>),
                                       on(4, loadSet<&LessonMedia::imageSet40>), on(4, restartGrid),         on(21, singA4),
                                       on(1660, octaveVoices),    toTopic(3338, 5)};
// The selection is rewritten on 3380, the frame that also carries the jump to 3449.
constexpr EventRow kForeignLanguageEvents[] = {on(3380, enableEveryDemoNote), jump(3380, 3449), toTopic(5867, 6)};
constexpr EventRow kMotivationEvents[] = {on(5967, silenceMotivation), on(5968, loadSet<&LessonMedia::imageSet40>),
                                          on(5969, motivationOptions), toTopic(7799, 7)};
// Silence, pictures and options take a frame each, 7839 to 7841, and the jump sits on the last of
// them. Moving a handler past 7841 would put it into the stretch that is jumped over.
constexpr EventRow kPitchLanguageEvents[] = {on(7839, silencePitchLanguage), on(7840, loadSet<&LessonMedia::imageSet44>),
                                             on(7841, pitchLanguageOptions), jump(7841, 7879), toTopic(12351, 8)};
constexpr EventRow kOurMethodEvents[] = {toTopic(13071, 9)};
// The clicks on 15150 and 15208 have counterparts in kClickLift, which raises the teacher on those
// frames, and the five addNotes rows have theirs in kAddedNotes. Shift a frame in one place and
// the other must follow.
constexpr EventRow kFunnelEvents[] = {
    on(13111, funnelSilence),
    on(13112, funnelOptionsPage),
    on(13113, funnelSettings),
    jump(13113, 13151),
    on(13600, silenceVoices),
    on(15102, hoverKey<kC3>),
    on(15150, clickKey<kC3, 1>),
    on(15156, releaseKeyAndSound<kC3>),
    on(15176, cutFlute),
    on(15186, silenceAndHover<kD3>),
    on(15208, clickKey<kD3, 2>),
    on(15214, releaseKeyAndSound<kD3>),
    on(15234, cutFlute),
    on(15244, silenceVoices),
    on(15470, addNotes),
    on(15513, addNotes),
    on(15537, addNotes),
    on(15568, addNotes),
    on(15614, addNotes),
    toTopic(17816, 10),
};
// The key changes from 18829 to 19584 fall within the first stretch of the recognition screen,
// those from 21124 on within the second. csAndGs runs on the very frame the screen returns, so it
// appears with its new keys.
constexpr EventRow kAnchorEvents[] = {
    on(17856, anchorEntry),
    on(17858, restartGrid),
    jump(17858, 17896),
    on(18829, fiveCs),
    on(19026, askC3),
    on(19066, hoverC3),
    on(19068, clickC3),
    during(19074, 19105, releaseC3),
    on(19170, addGs),
    on(19334, onlyFiveCs),
    on(19514, everyKey),
    on(19584, csWithSecondCs),
    on(21124, csAndGs),
    on(21671, blinkCs),
    on(21681, blinkCs),
    on(21691, blinkCs),
    on(21701, blinkCs),
    on(21711, blinkCs),
    toTopic(24493, 11),
};

// ---- Scenes ----

constexpr SceneSpan kWelcomeScenes[] = {
    {1, 10, Scene::welcomeLoading},
    {11, 60, Scene::welcomeIcons, 1},
    {61, 118, Scene::welcomeIcons, 2},
    {119, 141, Scene::welcomeIcons, 3},
    {142, 841, Scene::welcomeIcons, 4},
    {989, 1227, Scene::mamaCard},
    {1228, 1305, Scene::englishCards},
    {1306, 1557, Scene::germanCards},
    {1660, 1998, Scene::octave},
    {2088, 2198, Scene::picture, 0, 80, 250},
    {2199, 2620, Scene::octave},
    {2621, 3377, Scene::silentNight},
};
constexpr SceneSpan kForeignLanguageScenes[] = {
    {3378, 4090, Scene::houseCards},
    {4091, 4586, Scene::picture, 1, 130, 110},
    {4587, 5200, Scene::picture, 2, 130, 110},
    {5201, 5509, Scene::picture, 3, 130, 110},
    {5510, 5966, Scene::picture, 4, 130, 110},
};
// Frames between spans, here 5972 to 6743, draw no scene at all: sceneAt answers Scene::none for
// them.
constexpr SceneSpan kMotivationScenes[] = {
    {5967, 5971, Scene::topicLoading, 5},
    {6744, 7154, Scene::houseCards},
    {7155, 7798, Scene::lifelongWords},
};
// In the loading scenes the fourth value is not a picture but the number of frames the bar is
// reckoned over.
constexpr SceneSpan kPitchLanguageScenes[] = {
    {7839, 7878, Scene::topicLoading, 5},
    {7983, 8180, Scene::cardsAndIcons},
    {8181, 8975, Scene::chineseCards},
    {8976, 9571, Scene::octave},
    {10475, 11222, Scene::picture, 5, 130, 120},
    {11223, 11346, Scene::octave},
    {11347, 11565, Scene::melody},
    {11566, 12350, Scene::melodyAndDrift},
};
// The last span runs on to 13110, 40 frames from the hand-over at 13071, so the picture stays
// until the funnel topic starts at 13111.
constexpr SceneSpan kOurMethodScenes[] = {
    {12391, 12507, Scene::silentNightAndIcon},
    {12508, 12643, Scene::methodIcons, 5},
    {12644, 12906, Scene::methodIcons, 6},
    {12907, 12951, Scene::picture, 6, 100, 110},
    {12952, 13020, Scene::picture, 7, 100, 110},
    {13021, 13110, Scene::picture, 8, 100, 110},
};
// The closing span starts with the hand-over at 17816 and already shows picture 7, with which the
// anchor topic opens at 17856, so the picture does not change between topics.
constexpr SceneSpan kFunnelScenes[] = {
    {13111, 13150, Scene::funnelLoading, 40},
    {13151, 13236, Scene::picture, 6, 100, 110},
    {13237, 13984, Scene::picture, 9, 30, 210},
    {13985, 14532, Scene::picture, 10, 130, 300},
    {14533, 14937, Scene::picture, 6, 100, 110},
    {14938, 15642, Scene::optionsPage},
    {15643, 17425, Scene::picture, 6, 100, 110},
    {17426, 17646, Scene::houseCards},
    {17647, 17815, Scene::cardsAndIcons},
    {17816, 17855, Scene::picture, 7, 100, 110},
};
// For the anchor staff the fourth value is the stage from 0 to 3 passed to drawAnchorPitchStaff.
constexpr SceneSpan kAnchorScenes[] = {
    {17856, 18073, Scene::picture, 7, 100, 110},
    {18074, 18180, Scene::voiceRange},
    {18181, 18828, Scene::picture, 7, 100, 110},
    {18829, 20196, Scene::recognitionScreen},
    {20197, 21123, Scene::picture, 7, 100, 110},
    {21124, 21735, Scene::recognitionScreen},
    {21736, 21817, Scene::anchorStaff, 0},
    {21818, 21899, Scene::anchorStaff, 1},
    {21900, 22165, Scene::anchorStaff, 2},
    {22166, 22636, Scene::anchorStaff, 3},
    {22637, 24359, Scene::picture, 7, 100, 110},
    {24360, 24532, Scene::picture, 8, 100, 110},
};

std::span<const SceneSpan> scenesOf(int32_t state) {
    switch (state) {
        case welcome: return kWelcomeScenes;
        case learningAForeignLanguage: return kForeignLanguageScenes;
        case motivationAndProgress: return kMotivationScenes;
        case absolutePitchLikeAForeignLanguage: return kPitchLanguageScenes;
        case introducingOurMethod: return kOurMethodScenes;
        case theFunnelMethodExplained: return kFunnelScenes;
        case theAnchorPitchesMethodExplained: return kAnchorScenes;
        default: return {};
    }
}

// ---- Keyframes ----

// The walks of the welcome, each over its row's 10 frames: a walk would
// reach its goal on the frame after, where the next row stands him there.
constexpr TrackRow kWalkX[] = {movingUntil(61, 71, 70, 80, 280), movingUntil(119, 129, 128, 280, 480),
                               movingUntil(142, 152, 151, 480, 710)};
// Shared by all three walks; on their frames it replaces the height given in the script row.
constexpr int16_t kWalkY = 342;

// The climb of row 18533 along the picture, a step at a time.
constexpr int16_t kClimbX = 300;
// Each step is 29 px: 346, 375, 404, 433, 462. The rows join without a gap, since on an uncovered
// frame the teacher would drop back to the script row's place.
constexpr TrackRow kClimbY[] = {held(18533, 18599, 346), held(18600, 18624, 375), held(18625, 18649, 404),
                                held(18650, 18661, 433), held(18662, 18757, 462)};
// The frames the invisible hand clicks a key, the teacher a pixel higher.
constexpr TrackRow kClickLift[] = {held(15150, 15150, 1), held(15208, 15208, 1)};

// The "Silent Night" cursor, 3.19 px a frame while the melody plays.
constexpr TrackRow kSilentNightCursorX[] = {movingUntil(2753, 2853, 2832, 160, 479)};
// The voice-range arrows grow over 40 frames to 57 px.
constexpr TrackRow kVoiceRangeArrow[] = {movingUntil(18074, 18114, INT32_MAX, 0, 57)};
// The words written onto the language picture: bits 1 "lifelong", 2 "continuous", 4 "care".
constexpr TrackRow kLanguageWords[] = {held(7403, 7417, 1), held(7418, 7650, 3), held(7651, INT32_MAX, 7)};
// The green answer frame on key C3: drawn before the screen, then after it.
constexpr TrackRow kAnswerFrameOrder[] = {held(19074, 19105, 1), held(19106, 19169, 2)};
// The stretch of topic 7 that draws the teacher before its scene.
constexpr TrackRow kTeacherFirst[] = {held(12017, 12222, 1)};

// ---- Drawing ----

void barQuads(float end) {
    gl::quad({0.5f, 0.0f, 0.3f, 0.9f}, 615, 865, 100, 120, -9.0f);
    // Lies at depth -6, in front of the full-length bar at -9. An end of 865 covers that bar
    // completely.
    gl::quad({1.0f, 0.0f, 0.3f, 0.9f}, 615, end, 100, 120, -6.0f);
}

// Room for six icons. icons does not check its count, so a scene asking for more would read past
// the end.
constexpr std::array<std::array<int32_t, 2>, 6> kIconPlaces{{{30, 520}, {230, 520}, {430, 520}, {630, 520}, {230, 220}, {430, 220}}};
void icons(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        drawImageSet45Icon(i, kIconPlaces[static_cast<std::size_t>(i)][0], kIconPlaces[static_cast<std::size_t>(i)][1]);
}

// Two arrows drawn from the same point, x = 570, one to each side.
void doubleArrow(int32_t y) {
    drawArrow(1, 570, y, 640, y, 3);
    drawArrow(1, 570, y, 510, y, 3);
}
void houseCards() {
    drawWordCaptionBox(0, 200, "English", "The house");
    drawWordCaptionBox(350, 200, "French", "La maison");
    doubleArrow(480);
}
void octave() {
    drawImageSet40Picture(1);
    drawChromaticScaleWithKeyboard();
}

void languageWords(int32_t frame) {
    // The bits add up as the narration goes on: 3 shows "lifelong" and "continuous", 7 all three
    // words.
    const int32_t shown = languageWordsShown(frame);
    gl::setColour({0.0f, 0.0f, 1.0f, 0.9f});
    if (shown & 1) drawLargeTextAt("lifelong", 330, 450);
    if (shown & 2) drawTextAt(session.lessonTextFont, "continuous", 790, 345);
    if (shown & 4) drawLargeTextAt("care", 570, 415);
}

void voiceRangeArrows(int32_t frame) {
    // One length serves both arrows, which grow up and down from y = 577; at the full 57 px they
    // reach 634 and 520.
    const int32_t d = voiceRangeArrowLength(frame);
    glLineWidth(2);
    drawSmallArrow(1, 345, 577, 345, 577 - d, 2);
    drawSmallArrow(1, 345, 577, 345, 577 + d, 2);
    glLineWidth(1);
}

// Draws the green frame round C3 under the keyboard while the order is 1 and over it while it is
// 2; with any other value there is no frame.
void recognitionScreen(int32_t frame) {
    const int32_t order = answerFrameOrder(frame);
    const Widget& c3 = keyOfEntry(kC3);
    if (order == 1) drawAnswerFrame(2, c3);
    drawNoteRecognitionDemo(true);
    if (order == 2) drawAnswerFrame(2, c3);
}

}  // namespace

// Converts four beats from milliseconds to script frames. A beat as long as ten frames gives 40
// ticks.
int32_t questionHoldTicks(double beatDurationMs) { return nearest(4 * beatDurationMs / kScriptFrameMs); }

// The spans point into constant tables that live as long as the program, so callers may keep them.
// A state outside these topics gets an empty span.
std::span<const EventRow> firstTopicEvents(int32_t state) {
    switch (state) {
        case welcome: return kWelcomeEvents;
        case learningAForeignLanguage: return kForeignLanguageEvents;
        case motivationAndProgress: return kMotivationEvents;
        case absolutePitchLikeAForeignLanguage: return kPitchLanguageEvents;
        case introducingOurMethod: return kOurMethodEvents;
        case theFunnelMethodExplained: return kFunnelEvents;
        case theAnchorPitchesMethodExplained: return kAnchorEvents;
        default: return {};
    }
}

// Both ends of a span are inclusive and the first match wins, so overlapping spans would hide the
// later one. Without a match the result is a one-frame span with Scene::none, which draws nothing.
SceneSpan sceneAt(int32_t state, int32_t frame) {
    for (const SceneSpan& s : scenesOf(state))
        if (frame >= s.first && frame <= s.last) return s;
    return {frame, frame, Scene::none};
}

// Starts empty at 615 on frame 1 and gains 25 px a frame: 840 on frame 10, the last of the loading
// scene.
float welcomeBarEnd(int32_t frame) { return 615.0f + static_cast<float>(frame - 1) / 10.0f * 250.0f; }
// The funnel's bar with 40 frames reaches 615 + 39 / 40 * 250 = 858.75 on its last frame, 13150. A
// frames value of 0 would divide by zero.
float topicBarEnd(int32_t frame, int32_t start, int32_t frames) {
    return 615.0f + static_cast<float>(frame - start) / static_cast<float>(frames) * 250.0f;
}
int32_t silentNightCursorX(int32_t frame) { return trackAt(kSilentNightCursorX, frame); }
int32_t voiceRangeArrowLength(int32_t frame) { return trackAt(kVoiceRangeArrow, frame); }
int32_t languageWordsShown(int32_t frame) { return trackAt(kLanguageWords, frame); }

// Starts from the script row's place and lets the tracks override it. A walk returns at once with
// both coordinates replaced, the climb replaces both as well, and a click merely shifts the
// height.
Place teacherPlaceAt(int32_t state, const ScriptRow& row, int32_t frame) {
    Place p = row.teacher;
    if (state == welcome && trackCovers(kWalkX, frame)) return at(static_cast<int16_t>(trackAt(kWalkX, frame)), kWalkY);
    if (state == theAnchorPitchesMethodExplained && trackCovers(kClimbY, frame))
        p = at(kClimbX, static_cast<int16_t>(trackAt(kClimbY, frame)));
    // Added without asking trackCovers, so it counts on trackAt giving 0 on the frames between
    // clicks.
    if (state == theFunnelMethodExplained) p.y = static_cast<int16_t>(p.y + trackAt(kClickLift, frame));
    return p;
}

// While the script row starting at 12351 lasts, the teacher is taken from frame 12391 of the next
// topic, the one where that topic's scenes begin. The cue is the same for the whole row and does
// not advance with the frame.
TeacherCue teacherCueAt(int32_t state, const ScriptRow& row, int32_t frame) {
    if (state == absolutePitchLikeAForeignLanguage && row.first == 12351) return {introducingOurMethod, 12391};
    return {state, frame};
}

int32_t answerFrameOrder(int32_t frame) { return trackAt(kAnswerFrameOrder, frame); }

// The range test further down relies on the order of the topic constants: a topic inserted between
// its two ends gets the same rule without a change here.
RuleSpan titleRuleSpan(int32_t state) {
    if (state == theFunnelMethodExplained) return {15, 1116};
    if (state == theAnchorPitchesMethodExplained) return {15, 1121};
    // The overtone topics and the ones after them rule the title as the anchor topic does.
    if (state >= intervalOvertoneDevelopment && state <= trackingTheProgress) return {15, 1121};
    return {1, 1116};
}

// Tells the caller to draw the teacher before the scene, so that the scene's drawing comes after
// his. The stretch lies within the melody and drift scene.
bool teacherDrawnFirst(int32_t state, int32_t frame) {
    return state == absolutePitchLikeAForeignLanguage && trackCovers(kTeacherFirst, frame);
}

// Finds the scene for the frame and draws it; s.first and s.picture carry the start and the
// measure that the loading bars need.
void drawFirstTopicScene(int32_t state, int32_t frame) {
    const SceneSpan s = sceneAt(state, frame);
    switch (s.scene) {
        case Scene::none: break;
        case Scene::welcomeLoading: barQuads(welcomeBarEnd(frame)); break;
        case Scene::funnelLoading:
            drawImageSet45Picture(6, 100, 110);
            barQuads(topicBarEnd(frame, s.first, s.picture));
            break;
        case Scene::topicLoading: barQuads(topicBarEnd(frame, s.first, s.picture)); break;
        case Scene::welcomeIcons: icons(s.picture); break;
        case Scene::mamaCard: drawWordCaptionBox(180, 200, "Babbled word", "Mama"); break;
        case Scene::englishCards:
        case Scene::germanCards:
            drawWordCaptionBox(180, 200, "Babbled word", "Mama");
            drawWordCaptionBox(0, 30, "English", "The mother");
            drawArrow(1, 540, 440, 440, 390, 3);
            // The German cards are the English ones plus a second card and arrow, so the first
            // language stays in place when the scene changes.
            if (s.scene == Scene::germanCards) {
                drawWordCaptionBox(350, 30, "German", "Die Mutter");
                drawArrow(1, 580, 440, 680, 390, 3);
            }
            break;
        case Scene::octave: octave(); break;
        case Scene::picture: drawImageSet45Picture(s.picture, s.x, s.y); break;
        case Scene::silentNight:
            drawImageSet38Picture(1, 0);
            // The scene lasts until 3377 but the cursor's track ends at 2832; without this test a
            // line would still be drawn after the melody.
            if (trackCovers(kSilentNightCursorX, frame)) {
                const auto x = static_cast<float>(silentNightCursorX(frame));
                gl::line({0.5f, 0.5f, 0.1f, 0.4f}, x, 450, x, 650, -6.0f);
            }
            break;
        case Scene::houseCards: houseCards(); break;
        case Scene::cardsAndIcons:
            houseCards();
            drawImageSet45Icon(0, 320, 220);
            drawImageSet45Icon(3, 650, 220);
            doubleArrow(260);
            break;
        case Scene::chineseCards:
            drawWordCaptionBox(0, 200, "English", "Chinese");
            drawWordCaptionBox(350, 200, "Chinese", "");
            drawImageSet45Icon(6, 700, 449);
            doubleArrow(480);
            break;
        case Scene::lifelongWords:
            drawImageSet45Picture(0, 80, 250);
            languageWords(frame);
            break;
        case Scene::melody: drawNumberedMelody(); break;
        case Scene::melodyAndDrift:
            drawNumberedMelody();
            // The graph counts from the scene's first frame, 11566, so it gets 0 to 784. If that
            // span's start moves in the table, this number has to move too.
            drawPitchDriftGraph(frame - 11566);
            break;
        case Scene::methodIcons: icons(s.picture); break;
        case Scene::silentNightAndIcon:
            drawImageSet38Picture(1, 0);
            drawImageSet45Icon(1, 430, 220);
            break;
        case Scene::optionsPage: drawSingOptionsDemo(); break;
        case Scene::voiceRange:
            drawImageSet45Picture(7, 100, 110);
            voiceRangeArrows(frame);
            break;
        case Scene::recognitionScreen: recognitionScreen(frame); break;
        case Scene::anchorStaff: drawAnchorPitchStaff(s.picture); break;
    }
    // Reached by every scene, even by none, so what is drawn next starts with texturing off.
    glDisable(GL_TEXTURE_2D);
}

// Meant to be called once a frame, as each call moves the shake and the sequencer on. In the
// motivation topic it returns before doing either.
void frameUpkeep(int32_t state) {
    if (state == motivationAndProgress) return;
    // Tested before the sequencer runs below, so when it comes to rest in this call, the interval
    // demo's marks are cleared on the next one. Two topics keep the marks even then.
    if (voiceSequencer.sequencerState == 0 && state != absolutePitchLikeAForeignLanguage &&
        state != introducingOurMethod) {
        intervalDemo.intervalDemoSounding = false;
        intervalDemo.intervalDemoHighlightFirst = false;
    }
    advanceShakeOffset(shakePhase);
    // The sequencer works on the set that saveVoiceSet stored. The two swaps must enclose the run:
    // without the second, the drawing that follows would find the question's voices in place of
    // its own.
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

}  // namespace vm::inside_our_methods
