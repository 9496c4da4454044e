/*
 * Checks three things about the screens: which handlers a screen number reaches, how a display is
 * kept from running inside another, and which screens hold sound samples. The number in
 * vm::session.currentScreen picks a ScreenRow, and the row leads to a ScreenUnit or to a bare
 * display routine. Some tests send events through that path, while others hand rows of their own
 * straight to displayScreenWith. The program state is global, so tests reset it before use and put
 * back what they changed. Row displays are plain function pointers that can't capture locals, so
 * they report through variables at namespace scope.
 */
#include "app/dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/singing/singing_lesson.h"
#include "exercises/singing/replay_options.h"
#include "exercises/singing/replay_screen.h"
#include "screens/score_overview.h"
#include "exercises/recognition/triad_quality.h"
#include "screens/failure_screen.h"
#include "screens/loading_screen.h"
#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "ui/widgets.h"
#include "screens/lesson_loader.h"
#include "screens/information_screens.h"
#include "screens/lesson_menu.h"
#include "screens/lesson_overview.h"
#include "screens/user_screen.h"
#include "support/temp_folder.h"
#include "support/al_device.h"
#include "support/sound_files.h"
#include "support/archive_builder.h"
#include "media/held_samples.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "screens/installation_screen.h"
#include "app/program_reset.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/instructions/lesson.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_intro/lesson.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace dispatch_test {

namespace {

// Which handler set each screen number reaches. Screens whose units are not
// built yet have none; numbers that share another screen's handlers name it.
struct DispatchRow {
    // Both ends are included, so a single screen has first equal to last.
    int first, last;
    const char* handlerSet;  // "none", or the name of the set
};

// The ranges follow one another without gap or overlap from 0 to 400, so each number is checked
// exactly once. A new screen inside a "none" range means splitting that range: handlers for 130
// would turn {121, 139} into 121..129, 130 and 131..139.
constexpr DispatchRow kDispatchTable[] = {
    {0, 0, "loading"},
    {1, 1, "failure"},
    {2, 2, "installation"},
    {3, 3, "user selection"},
    {4, 4, "about box"},
    {5, 5, "none"},
    {6, 6, "lesson menu"},
    {7, 8, "none"},
    {9, 9, "absolute-pitch lesson"},
    {10, 10, "instructions lesson"},
    {11, 11, "intervals introduction"},
    {12, 12, "intervals instructions"},
    {13, 13, "inside-our-methods lesson"},
    {14, 14, "lesson loader"},
    {15, 15, "sing-the-note options"},
    {16, 16, "note options"},
    {17, 17, "interval options"},
    {18, 18, "lesson overview"},
    {19, 19, "song information"},
    {20, 20, "song sample"},
    {21, 87, "singing lesson"},
    {88, 95, "pitch identification"},
    {96, 97, "interval options"},
    {98, 119, "interval identification"},
    {120, 120, "triad quality"},
    {121, 139, "none"},
    {140, 140, "interval options"},
    {141, 141, "statistics pages"},
    {142, 142, "statistics overview"},
    {143, 143, "timeline statistics"},
    {144, 144, "score overview"},
    {145, 145, "replay options"},
    {146, 146, "replay"},
    {147, 147, "quit"},
    {148, 400, "none"},
};

// Each named set: a template screen's unit, or a display-only screen's routine.
struct HandlerSet {
    // Must be spelled exactly as in kDispatchTable, since the two tables are joined by comparing
    // this text.
    const char* name;
    // Null for a set that has only a display routine; in kHandlerSets exactly one of unit and
    // display is set.
    vm::ScreenUnit* unit;
    void (*display)();
};

// A set is recognised by its pair of pointers, so no two entries may share both, or the later one
// could never be found. "none" has no entry because it stands for a number without a row.
const HandlerSet kHandlerSets[] = {
    {"loading", &vm::loading_screen::unit, nullptr},
    {"failure", &vm::failure_screen::unit, nullptr},
    {"installation", &vm::installation_screen::unit, nullptr},
    {"user selection", &vm::user_screen::unit, nullptr},
    {"about box", &vm::about_box::unit, nullptr},
    {"lesson menu", &vm::lesson_menu::unit, nullptr},
    {"lesson loader", nullptr, vm::loadLesson},
    {"lesson overview", &vm::lesson_overview::unit, nullptr},
    {"song information", &vm::song_information::unit, nullptr},
    {"song sample", &vm::song_sample::unit, nullptr},
    {"statistics pages", &vm::statistics_pages::unit, nullptr},
    {"statistics overview", &vm::statistics_overview::unit, nullptr},
    {"timeline statistics", &vm::timeline_statistics::unit, nullptr},
    {"sing-the-note options", &vm::sing_the_note_options::screen.unit, nullptr},
    {"note options", &vm::note_recognition_options::screen.unit, nullptr},
    {"interval options", &vm::interval_recognition_options::screen.unit, nullptr},
    {"pitch identification", &vm::pitch_identification::unit, nullptr},
    {"singing lesson", &vm::singing_lesson::unit, nullptr},
    {"interval identification", &vm::interval_identification::unit, nullptr},
    {"score overview", &vm::score_overview::unit, nullptr},
    {"replay options", &vm::replay_options::screen.unit, nullptr},
    {"replay", &vm::replay_screen::unit, nullptr},
    {"absolute-pitch lesson", &vm::absolute_pitch::lesson.unit, nullptr},
    {"instructions lesson", &vm::instructions::lesson.unit, nullptr},
    {"intervals introduction", &vm::intervals_intro::lesson.unit, nullptr},
    {"intervals instructions", &vm::intervals_instructions::lesson.unit, nullptr},
    {"inside-our-methods lesson", &vm::inside_our_methods::lesson.unit, nullptr},
    {"triad quality", &vm::triad_quality::unit, nullptr},
    {"quit", nullptr, vm::quitProgramDisplay},
};

// Turns a screen number into a set name by finding its row and then the entry with the same unit
// and the same display. Both must match: the lesson loader and the quit screen both have a null
// unit and differ only in their display.
std::string handlerSetName(int screen) {
    const vm::ScreenRow* row = vm::findScreenRow(screen);
    if (!row) return "none";
    for (const HandlerSet& set : kHandlerSets)
        if (row->unit == set.unit && row->display == set.display) return set.name;
    // Matches no name in kDispatchTable, so a row with unlisted handlers fails the comparison and
    // the message shows which screen it was.
    return "unknown set of screen " + std::to_string(screen);
}

// Walks each range number by number, so {21, 87} alone makes 67 lookups, and a failure names the
// single screen and not just its range.
TEST(ScreenDispatch, EveryScreenNumberReachesItsHandlerSet) {
    for (const DispatchRow& row : kDispatchTable)
        for (int screen = row.first; screen <= row.last; ++screen)
            EXPECT_EQ(handlerSetName(screen), row.handlerSet) << "screen " << screen;
}

// A release on the lesson's HighNote button reaches the lesson through
// screen 9's row (the lesson's unit on the template), and through nothing else.
TEST(ScreenDispatch, TheLessonScreensInputGoesThroughItsRowToTheLesson) {
    namespace ap = vm::absolute_pitch;
    vm::setStopHandler(vm::throwProgramStopped);
    vm::resetProgramState();
    vm::resetWidgetToolkit();
    // The buttons have to exist before their edges are read below to find the point to click.
    ap::createLessonButtons();
    const vm::Widget& high = ap::buttons.highNote;
    const int x = (high.xLeft + high.xRight) / 2;
    // Button edges count upwards from the bottom of the window and mouse positions downwards from
    // the top, so the middle is flipped. With a window height of 1000 and edges 100 and 140 the
    // middle is 120 and y becomes 880.
    const int y = vm::windowState.windowHeight - (high.yBottom + high.yTop) / 2;
    // Screen 8 has no handlers and screen 10 belongs to another lesson, so neither may pass the
    // click on to this one. The int{} cast gives the list a single element type, which the
    // range-for needs to deduce it.
    for (int screen : {int{vm::absolutePitchIntroScreen}, 8, 10}) {
        SCOPED_TRACE(screen);
        ap::lesson.shell.lessonprogress = ap::getAnswerLowOrHighNote;
        ap::lesson.shell.currentTopic = 8;
        // The first pass leaves kHighNoteAction behind. Without clearing it, screens 8 and 10
        // would seem to have received the click.
        ap::lesson.unit.pendingAction = ap::lesson.unit.deferredAction = 0;
        vm::session.currentScreen = screen;
        // Button 0 with state 0 is the press and state 1 the release; both go to the same point,
        // as in a real click.
        vm::dispatchMouse(0, 0, x, y);
        vm::dispatchMouse(0, 1, x, y);
        EXPECT_EQ(ap::lesson.unit.pendingAction, screen == vm::absolutePitchIntroScreen ? ap::kHighNoteAction : 0);
    }
    // The lesson is a global object, so its actions are cleared for whatever test runs next.
    ap::lesson.unit.pendingAction = ap::lesson.unit.deferredAction = 0;
    vm::resetProgramState();
    vm::setStopHandler(nullptr);
}

TEST(ScreenDispatch, SharedAndPartialHandlerSets) {
    // The interval options handlers serve 17, 96, 97 and 140 alike.
    auto unitOf = [](int screen) {
        // A number without a row and a row without a unit both give null here, so the checks on 14
        // and 147 below look at the row itself.
        const vm::ScreenRow* row = vm::findScreenRow(screen);
        return row ? row->unit : nullptr;
    };
    for (int screen : {96, 97, 140}) EXPECT_EQ(unitOf(screen), unitOf(17));
    // 21 reaches the singing lesson's unit except the special key.
    ASSERT_EQ(unitOf(21) == nullptr, unitOf(22) == nullptr);
    // After the assertion above, 21 and 22 either both have a unit or both lack one, so testing 21
    // is enough.
    if (unitOf(21)) {
        EXPECT_EQ(unitOf(21), unitOf(22));
        EXPECT_EQ(vm::findScreenRow(21)->specialKeys, vm::SpecialKeys::ignored);
        EXPECT_EQ(vm::findScreenRow(22)->specialKeys, vm::SpecialKeys::taken);
    }
    // The quit screen and the lesson loader only have a display handler.
    for (int screen : {14, 147}) {
        const vm::ScreenRow* row = vm::findScreenRow(screen);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->unit, nullptr);
        EXPECT_NE(row->display, nullptr);
    }
}

TEST(ScreenDispatch, EventsForAScreenWithoutHandlersAreIgnored) {
    vm::resetSharedState();
    // Takes both ends of the gap 121..139, the first number after the quit screen, and values far
    // outside the table on either side, so that the lookup is tried at its borders and with a
    // negative number.
    for (int screen : {8, 121, 139, 148, 5000, -1}) {
        vm::session.currentScreen = screen;
        vm::dispatchKeyboard('a', 1, 2);
        vm::dispatchSpecialKey(1, 1, 2);
        vm::dispatchMouse(0, 0, 1, 2);
        vm::dispatchMotion(1, 2);
        vm::dispatchPassiveMotion(1, 2);
        vm::displayScreen();
        // A display that finds no handler must not leave the flag set, or the guard would drop the
        // displays that follow.
        EXPECT_FALSE(vm::windowState.inDisplay);
    }
}

// EXPECT_EXIT runs its block in a child process, so the exit doesn't end the test run, and
// debugLog and currentScreen stay unchanged in the parent. The file on disk carries the result
// back.
TEST(ScreenDispatchDeathTest, QuitScreenClosesTheLogAndExitsWithZero) {
    testing_support::TempFolder folder;
    std::string logPath = folder.file("debug.txt");
    EXPECT_EXIT(
        {
            vm::debugLog = std::fopen(logPath.c_str(), "wb");
            std::fputs("buffered", vm::debugLog);  // only a real close flushes it
            vm::session.currentScreen = vm::quitProgram;
            vm::displayScreen();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("debug.txt"), "buffered");
}

// The display re-entry guard.
int displayCalls = 0;
int nestedDisplayCalls = 0;
void nestedDisplay() { ++nestedDisplayCalls; }
// The range 0..0 plays no part, because the row is handed to displayScreenWith directly and not
// looked up by number.
constexpr vm::ScreenRow kNested{0, 0, "nested", nullptr, nestedDisplay};
// Counts itself before asking for the nested display, so the outer call is recorded whether or not
// the inner one is dropped.
void reenteringDisplay() {
    ++displayCalls;
    vm::displayScreenWith(&kNested);
}
constexpr vm::ScreenRow kReentering{0, 0, "re-entering", nullptr, reenteringDisplay};

// The counters are not reset between the halves. The first half gives 1 outer and 0 nested calls;
// the second adds one of each, giving 2 and 1.
TEST(DisplayGuard, DropsADisplayThatMeetsARunningOneUnlessNestingIsAllowed) {
    vm::resetSharedState();
    displayCalls = nestedDisplayCalls = 0;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 1);
    EXPECT_EQ(nestedDisplayCalls, 0);
    EXPECT_FALSE(vm::windowState.inDisplay);

    vm::windowState.allowNestedDisplay = true;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 2);
    EXPECT_EQ(nestedDisplayCalls, 1);
    EXPECT_FALSE(vm::windowState.inDisplay);  // the nested call clears the flag as it ends
    // Put back at once, since the setting is global and would let displays nest in later tests.
    vm::windowState.allowNestedDisplay = false;
}

TEST(DisplayGuard, NothingRunsOnceTheWindowIsClosed) {
    vm::resetSharedState();
    displayCalls = 0;
    vm::windowClosed = true;
    vm::displayScreenWith(&kReentering);
    EXPECT_EQ(displayCalls, 0);
    // While this stays true nothing is displayed, so later tests depend on its being cleared.
    vm::windowClosed = false;
}

// The sample table: a screen that plays samples may start a note in its very
// first frame, right after a screen that let them all go; a narrated
// lesson's screen, which holds none ahead, has the note decoded as it starts.
struct EnteringNote {
    // Starts at a value no real buffer size can have, so a display that never ran can't pass for
    // one that met an empty buffer.
    ALint size = -1;
    ALint state = 0;
    // Starts as true, so the narrated case, which expects false, can't pass unless the display
    // really ran.
    bool heldBefore = true;  // the note's samples in their buffer before it started
};
EnteringNote enteringNote;
void playOnEntering() {
    const ALuint source = vm::soundSources[vm::kMelodySource];
    const ALuint buffer = vm::soundTable[vm::kFirstFluteSound];
    // Has to be read before playBuffer, which may itself bring the samples into the buffer and so
    // hide whether they were there ahead.
    enteringNote.heldBefore = vm::sampleInBuffer(vm::kFirstFluteSound);
    vm::playBuffer(source, buffer);
    alGetBufferi(buffer, AL_SIZE, &enteringNote.size);
    alGetSourcei(source, AL_SOURCE_STATE, &enteringNote.state);
}
void playNothing() {}
// Its sample use is none, so displaying it makes the program let go of its samples; each visit
// below starts from that state.
constexpr vm::ScreenRow kSignIn{.first = vm::userScreen,
                                .last = vm::userScreen,
                                .name = "signing in",
                                .display = playNothing,
                                .samples = vm::SampleUse::none};
constexpr vm::ScreenRow kSinging{.first = vm::singOptionsScreen,
                                 .last = vm::singOptionsScreen,
                                 .name = "singing",
                                 .display = playOnEntering,
                                 .samples = vm::SampleUse::plays};
constexpr vm::ScreenRow kNarrated{.first = vm::instructionsLessonScreen,
                                  .last = vm::instructionsLessonScreen,
                                  .name = "narrated",
                                  .display = playOnEntering,
                                  .samples = vm::SampleUse::onCue};
// Same screen number and sample use as kSinging but a silent display, so it stands for a later
// frame of the same screen.
constexpr vm::ScreenRow kSingingOn{.first = vm::singOptionsScreen,
                                   .last = vm::singOptionsScreen,
                                   .name = "singing on",
                                   .display = playNothing,
                                   .samples = vm::SampleUse::plays};
constexpr vm::ScreenRow kNarratedOn{.first = vm::instructionsLessonScreen,
                                    .last = vm::instructionsLessonScreen,
                                    .name = "narrated on",
                                    .display = playNothing,
                                    .samples = vm::SampleUse::onCue};

// Each visit goes from sign-in, where nothing is held, to a first frame that starts the note, and
// then to a frame that starts nothing. Both kinds of screen must end up with a full, playing
// buffer; they differ only in whether it was filled before the note began.
TEST(SampleHolding, ANoteOnAPlayingScreensFirstFrameFindsItsSamples) {
    REQUIRE_AL_DEVICE();
    vm::resetSharedState();
    vm::setStopHandler(vm::throwProgramStopped);
    vm::loadSampleTables(320);
    testing_support::TempFolder folder;
    const std::string flute = folder.file("flute.ogg");
    testing_support::writeBytes(flute, testing_support::encodeOgg(testing_support::sineFrames(44100, 1, 44100), 1, 44100));
    vm::keepCheckedSample(vm::kFirstFluteSound, flute);

    struct Case {
        const vm::ScreenRow* row;
        const vm::ScreenRow* staying;  // its next frame, starting nothing
        bool heldBefore;
    };
    for (const Case c : {Case{&kSinging, &kSingingOn, true}, Case{&kNarrated, &kNarratedOn, false}}) {
        // The second visit shows that samples once held are let go at sign-in and brought back on
        // the next entry, not just loaded the first time.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(std::string(c.row->name) + " visit " + std::to_string(visit));
            vm::displayScreenWith(&kSignIn);
            EXPECT_FALSE(vm::sampleInBuffer(vm::kFirstFluteSound));
            // Cleared so that the second visit can't pass on readings left by the first.
            enteringNote = {};
            vm::displayScreenWith(c.row);
            EXPECT_EQ(enteringNote.heldBefore, c.heldBefore);
            // One second of mono sound at 44,100 frames, 2 bytes each, makes 88,200 bytes, so the
            // whole note is in the buffer and not just its beginning.
            EXPECT_EQ(enteringNote.size, 44100 * 2);
            EXPECT_EQ(enteringNote.state, AL_PLAYING);
            // The next frame keeps what sounds.
            vm::displayScreenWith(c.staying);
            EXPECT_TRUE(vm::sampleInBuffer(vm::kFirstFluteSound));
            // The note lasts a second, longer than a visit may take, so without this it could
            // still be sounding when the next sign-in frame runs.
            vm::stopSource(vm::soundSources[vm::kMelodySource]);
        }
    }
    vm::forgetKeptSamples();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
    alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
    // Reading the error also clears it, so nothing raised during the clean-up shows up in a later
    // check.
    alGetError();
    // The deleted names are zeroed so that later code can't use them as if they were live.
    vm::soundSources = {};
    vm::soundTable = {};
    vm::setStopHandler(nullptr);
}

// What each screen holds follows what it can play, and the way into a lesson
// what the chosen lesson plays: the menu plays none; the loader and the
// overview have them decoded ahead for an exercise, and none for a narrated
// lesson.
TEST(SampleHolding, EachScreenHoldsWhatItOrTheChosenLessonMayPlay) {
    struct Case {
        int32_t screen;
        int32_t lesson;
        vm::SampleUse use;
    };
    // The loader and the overview each appear with lesson 3 and with a narrated one (77 or 102),
    // so the same screen must give ahead in one case and none in the other.
    constexpr Case kCases[] = {
        {vm::userScreen, 3, vm::SampleUse::none},
        {vm::lessonMenuScreen, 3, vm::SampleUse::none},
        {vm::lessonLoaderScreen, 3, vm::SampleUse::ahead},
        {vm::lessonOverviewScreen, 3, vm::SampleUse::ahead},
        {vm::singOptionsScreen, 3, vm::SampleUse::plays},
        {vm::lessonLoaderScreen, 77, vm::SampleUse::none},
        {vm::lessonOverviewScreen, 102, vm::SampleUse::none},
        {vm::statisticsPagesScreen, 2, vm::SampleUse::ahead},
    };
    vm::resetSharedState();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.screen) + " with lesson " + std::to_string(c.lesson));
        vm::session.currentLesson = c.lesson;
        EXPECT_EQ(vm::sampleUseOf(c.screen), c.use);
    }
    // currentLesson is still 2 from the last case, so onCue has to follow from the narrated
    // screen's own number and not from the chosen lesson.
    for (const vm::NarratedLessonRow& row : vm::kNarratedLessons)
        EXPECT_EQ(vm::sampleUseOf(row.screen), vm::SampleUse::onCue) << row.lesson;
    vm::resetSharedState();
}

}  // namespace

}  // namespace dispatch_test
