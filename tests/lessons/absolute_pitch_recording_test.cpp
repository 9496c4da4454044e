// Lesson 1 played from its loading screen to its end over the recording
// layer, on roads a user takes: humming into a scripted microphone (a note
// measured, none found, the page paged past; the same note again or another),
// answering the low/high questions right and wrong, paging, hovering,
// dragging, Return and Quit. Every frame the program displays is written as
// one line: the script position, every sound started or stopped, every jump
// and change of page, the picture set loads, and what the frame shows (the
// heading, the row, the balloon and its texts, the teacher's place, figure
// and mouth, the scene and its measures, the humming and question pages'
// contents), then whatever the frame changed in the buttons and the message
// lines.
//
// Each road's events (every line that starts or stops a sound, jumps, changes
// the page or loads pictures) are kept as text in golden/absolute_pitch/, with
// a hash of the whole log; a change to the lesson that a user could see or
// hear shows up as a difference. VELMAROC_WRITE_GOLDEN=1 writes the files
// anew from the program as it is; a road that differs leaves its whole log
// in the artifact folder for a diff against one written before the change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "audio_input/capture.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/lesson_one_support.h"
#include "lessons/absolute_pitch/feedback_teachers.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/script.h"
#include "lessons/absolute_pitch/script_output.h"
#include "media/media_tables.h"
#include "support/al_device.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace absolute_pitch_recording_test {

namespace {

namespace ap = vm::absolute_pitch;

// ---- Where the lesson is ----

int state() { return ap::lesson.shell.lessonprogress; }
int topic() { return ap::lesson.shell.currentTopic; }
int counter() { return ap::lesson.shell.frameCounter; }
bool held() { return ap::lesson.shell.frameHold; }

// ---- The log ----

std::string text(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

struct Log {
    std::string notes;   // what the running display call started, stopped, jumped to or loaded
    std::string drawn;   // what it showed
    std::vector<std::string> lines;
    std::vector<std::string> events;  // the lines with a sound, jump, page change or load

    void add(const std::string& item) { notes += " " + item; }
    void draw(const std::string& item) { drawn += " | " + item; }
};
Log* recording = nullptr;

void note(const std::string& item) { recording->add(item); }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string pageText(const ap::PageFrame& p) {
    std::ostringstream o;
    o << "P " << p.state << " " << p.frame << " " << quoted(p.heading.view());
    if (p.row) {
        o << " row " << p.row->first << "-" << p.row->last << " n" << p.row->narration << " sc" << std::hex
          << p.scene << std::dec << " st" << int(p.step) << " pi" << int(p.picture);
    }
    if (p.balloon) {
        const vm::BalloonShown& b = *p.balloon;
        o << " B" << int(b.tail) << " " << b.x << "," << b.y << " " << b.width << "x" << b.height << " t"
          << b.tailOffset << " " << quoted(b.lines[0].view()) << quoted(b.lines[1].view())
          << quoted(b.lines[2].view());
    }
    if (p.teacher) {
        const vm::TeacherPose pose = ap::teacherPose(static_cast<ap::Teacher>(p.teacher->teacher), p.teacher->frame);
        o << " T" << p.teacher->teacher << " " << p.teacher->x << "," << p.teacher->y << " @"
          << p.teacher->frame << " w" << pose.walkingPicture << " f" << pose.figure << " "
          << (pose.talking ? "talk" : "rest") << " m" << pose.mouth << " s" << pose.stop;
    }
    o << " bar" << p.loadingBarEnd << " h" << text(p.firstHeight) << "," << text(p.secondHeight) << ","
      << text(p.writtenHeight) << " ss" << p.staffStep << " sx" << p.slidingNoteX << " pn" << p.playedNote
      << " ha" << p.highAnswer << " to" << p.tomorrowOffset << " dc" << p.deviationCents << " om"
      << p.outcomeMeasured;
    return o.str();
}

std::string hummingText(const ap::HummingFrame& h) {
    std::ostringstream o;
    o << "H " << h.topic << " " << h.frame << " " << quoted(h.title) << " " << quoted(h.instruction.view()) << " "
      << quoted(h.message) << " p" << h.pitched << " " << text(h.pitchHeight) << " sf" << h.showFirstNote << " "
      << text(h.firstHeight) << " " << quoted(h.recognizedLabel.view()) << " v" << h.targetVerdict;
    return o.str();
}

std::string questionText(const ap::QuestionFrame& q) {
    std::ostringstream o;
    o << "Q " << q.topic << " " << q.frame << " " << quoted(q.title) << " " << quoted(q.message);
    return o.str();
}

// What the user sees besides the page: the buttons and the message lines.
std::string surroundings() {
    std::ostringstream o;
    const vm::Widget* buttons[] = {&ap::buttons.previousPage, &ap::buttons.nextPage, &ap::buttons.quit,
                                   &ap::buttons.lowNote, &ap::buttons.highNote};
    for (const vm::Widget* w : buttons)
        o << " [" << w->caption << " " << int(w->state) << " v" << w->value << (w->focused ? " F" : "") << "]";
    o << " focus " << (vm::toolkit.focusedWidget ? vm::toolkit.focusedWidget->caption : std::string("-"));
    o << " help " << quoted(vm::toolkit.helpLine) << " prompt " << quoted(vm::toolkit.inputPrompt) << " alert "
      << quoted(vm::toolkit.alertLines[0]) << quoted(vm::toolkit.alertLines[1]) << quoted(vm::toolkit.alertLines[2]) << " screen "
      << vm::session.currentScreen;
    // Only the grid starts the script sets itself; a restart reads the clock.
    o << " grid " << (vm::frameClock.frameGridStart <= 0 ? std::to_string(vm::frameClock.frameGridStart) : std::string("clock"));
    return o.str();
}

// ---- The recording layer ----

int noteButtonStepsLoaded = 0;
int lastFlute = 0;

void installRecorders() {
    vm::ScriptOutput& out = ap::lesson.output;
    out.stopSource = [](int32_t s) { note("stop" + std::to_string(s)); };
    out.playNarration = [](const vm::Lesson&, int32_t n) { note("say" + std::to_string(n)); };
    out.playFluteNote = [](int32_t n) {
        lastFlute = n;
        note("flute" + std::to_string(n));
    };
    out.restartFrameGrid = [] { note("grid"); };
    out.loaderStep = [](vm::Lesson& lesson, int32_t step) {
        note("load" + std::to_string(step));
        // The loader's last step as the program's: the wait follows with NextPage focused.
        if (step == 80) vm::endPreparation(lesson);
    };
    // "Images1" -> images1.
    out.loadPictureSet = [](vm::LessonPictureSet& set) { note("images" + std::string(set.archive.substr(6))); };
    out.loadNoteButtonStep = [](int32_t step) {
        note("noteButtons" + std::to_string(step));
        // Set 36 as the program's loader gives it: done at step 110, and from
        // then on at once until it is released.
        if (noteButtonStepsLoaded == 111) return true;
        if (step == noteButtonStepsLoaded) ++noteButtonStepsLoaded;
        return noteButtonStepsLoaded == 111;
    };
    out.drawPreparation = [](const vm::Lesson&, int32_t frame) { recording->draw("R " + std::to_string(frame)); };
    out.showFrame = [] {};
    out.setFrameCounter = [](vm::Lesson& lesson, int32_t f) {
        note("jump" + std::to_string(f));
        vm::realSetFrameCounter(lesson, f);
    };
    out.changeTopic = [](vm::Lesson& lesson, int32_t t) {
        note("topic" + std::to_string(t));
        vm::realChangeTopic(lesson, t);
    };
    out.recordLastLesson = [](int32_t l) { note("lastLesson" + std::to_string(l)); };
    out.drawPage = [](const vm::Lesson&, const vm::PageRow& page, int32_t frame) {
        // The narrated pages' plans; the others hand theirs to the page output.
        if (page.kind == vm::PageKind::narrated) recording->draw(pageText(ap::framePlan(page, frame)));
        else if (page.hooks.drawScene) page.hooks.drawScene();
    };
    ap::pageOutput.drawHummingPage = [](const ap::HummingFrame& h) { recording->draw(hummingText(h)); };
    ap::pageOutput.drawQuestionPage = [](const ap::QuestionFrame& q) { recording->draw(questionText(q)); };
}

// ---- The user ----

int glutY(int yUp) { return vm::windowState.windowHeight - yUp; }
void press(int x, int yUp) { vm::dispatchMouse(0, 0, x, glutY(yUp)); }
void release(int x, int yUp) { vm::dispatchMouse(0, 1, x, glutY(yUp)); }
void click(int x, int yUp) {
    press(x, yUp);
    release(x, yUp);
}
void clickButton(const vm::Widget& w) { click((w.xLeft + w.xRight) / 2, (w.yBottom + w.yTop) / 2); }
void hover(int x, int yUp) { vm::dispatchPassiveMotion(x, glutY(yUp)); }
void drag(int x, int yUp) { vm::dispatchMotion(x, glutY(yUp)); }

void hoverNextPage() { hover(995, 59); }
void hoverLowNote() { hover(695, 322); }
void pressNextPage() { press(995, 59); }
void dragOffNextPage() { drag(700, 500); }
void releaseOffNextPage() { release(700, 500); }
void clickPreviousPage() { clickButton(ap::buttons.previousPage); }
void clickNextPage() { clickButton(ap::buttons.nextPage); }
void clickQuit() { clickButton(ap::buttons.quit); }
void clickLowNote() { clickButton(ap::buttons.lowNote); }
void hoverQuit() { hover(834, 37); }
void hoverHighNote() { hover(695, 602); }
void hoverNowhere() { hover(300, 300); }
void pressLowNote() { press(695, 322); }
void dragHighNote() { drag(695, 602); }
void releaseHighNote() { release(695, 602); }
void clickHighNote() { clickButton(ap::buttons.highNote); }
void pressReturn() { vm::dispatchKeyboard(vm::kReturnKey, 0, 0); }
void pressEscape() { vm::dispatchKeyboard(vm::kEscapeKey, 0, 0); }
void pressLetter() { vm::dispatchKeyboard('a', 0, 0); }
void pressArrow() { vm::dispatchSpecialKey(100, 0, 0); }
void raiseAlert() { vm::setAlertText("Something", "to read", ""); }
void enterLesson() { vm::session.currentScreen = vm::absolutePitchIntroScreen; }

constexpr double kPagePast = -1;  // a humming page the user leaves with NextPage
constexpr int kRight = 1, kWrong = 0, kPaged = -1;

// Something the user does before a display call.
struct Input {
    int call;  // the display call it comes before
    const char* name;
    void (*act)();
};

struct Road {
    const char* name;
    uint32_t seed;
    std::vector<double> hums;  // the microphone of each visit of a humming page (then silence)
    std::vector<int> answers;  // each visit of a question page (then right; none: the road answers itself)
    std::vector<Input> inputs;
    int calls = 40000;         // the display calls at most
    bool leavesAtEnd = true;   // the road ends when the lesson is left
};

bool humming(int s) {
    return s == ap::listenToMovingBall || s == ap::listenToMovingBallRepeat || s == ap::listenToMovingBallScaleNote;
}
bool question(int s) {
    return s == ap::getAnswerLowOrHighNote || s == ap::getAnswerOctaveLowOrHighNote ||
           s == ap::getAnswerSemitoneLowOrHighNote;
}

// The note the question played tells the right answer: the low one of its pair or the high one.
bool lowWasPlayed(int t) { return lastFlute == ap::questionNotes(t).low; }

// Runs a road and returns its whole log; the events go to `events`.
std::vector<std::string> runRoad(const Road& road, std::vector<std::string>& events) {
    Log made;
    recording = &made;
    vm::randomGenerator.seed(road.seed);
    vm::session.currentScreen = vm::absolutePitchIntroScreen;
    vm::frameClock.nextTimerInterval = 46;
    vm::frameClock.eventFrame = false;

    std::size_t humVisit = 0, answerVisit = 0;
    int visitCalls = 0;
    int lastState = -1, lastTopic = -1;
    std::string lastSurroundings;
    std::size_t nextInput = 0;
    // An input and what it changed at once (the script acts on it in a later frame).
    auto input = [&](int call, const char* what, void (*act)()) {
        made.notes.clear();
        act();
        const std::string after = surroundings();
        const std::string line = "in " + std::to_string(call) + " " + what + made.notes + " |" + after;
        made.lines.push_back(line);
        made.events.push_back(line);
        lastSurroundings = after;
    };
    for (int call = 0; call < road.calls; ++call) {
        while (nextInput < road.inputs.size() && road.inputs[nextInput].call == call) {
            input(call, road.inputs[nextInput].name, road.inputs[nextInput].act);
            ++nextInput;
        }
        if (vm::session.currentScreen != vm::absolutePitchIntroScreen) {
            if (road.leavesAtEnd) break;
            continue;  // the menu; an input may enter the lesson again
        }
        // A new visit of a page.
        if (state() != lastState || topic() != lastTopic) {
            if (humming(state())) {
                const double hz = humVisit < road.hums.size() ? road.hums[humVisit] : 0;
                ++humVisit;
                lesson_one::SteadyMicrophone::hertz = hz > 0 ? hz : 0;
                visitCalls = hz == kPagePast ? 20 : -1;  // NextPage after 20 frames
            } else if (question(state()) && !road.answers.empty()) {
                visitCalls = 30;  // the answer after 30 frames
                ++answerVisit;
            } else {
                visitCalls = -1;
            }
            lastState = state();
            lastTopic = topic();
        }
        if (visitCalls == 0) {
            if (humming(state())) {
                input(call, "NextPage", clickNextPage);
            } else if (question(state())) {
                const int answer =
                    answerVisit - 1 < road.answers.size() ? road.answers[answerVisit - 1] : kRight;
                if (answer == kPaged) {
                    input(call, "NextPage", clickNextPage);
                } else {
                    const bool low = lowWasPlayed(topic()) == (answer == kRight);
                    if (low) input(call, "LowNote", clickLowNote);
                    else input(call, "HighNote", clickHighNote);
                }
            }
        }
        if (visitCalls >= 0) --visitCalls;

        const std::string before =
            std::to_string(call) + " s" + std::to_string(state()) + " t" + std::to_string(topic()) + " f" +
            std::to_string(counter());
        made.notes.clear();
        made.drawn.clear();
        vm::displayScreen();
        const std::string position = " -> s" + std::to_string(state()) + " t" + std::to_string(topic()) + " f" +
                                     std::to_string(counter()) + (held() ? "h" : "");
        std::string line = before + made.notes + made.drawn + position;
        const std::string after = surroundings();
        if (after != lastSurroundings) {
            line += " |" + after;
            lastSurroundings = after;
        }
        made.lines.push_back(line);
        if (!made.notes.empty()) made.events.push_back(before + made.notes + position);
    }
    recording = nullptr;
    events = made.events;
    return made.lines;
}

// ---- The roads ----

std::vector<Road> roads() {
    return {
        // A steady A3 every time: measured, the same note again, the scale
        // note hit; every question answered right.
        {"measured", 5489, {220, 220, 220}, {kRight, kRight, kRight}, {}},
        // Silence, then another note, on every humming page in turn, before
        // the road goes on; wrong answers before right ones.
        {"detours",
         7,
         {0, 220, 0, 220, 300, 220, 220, 0, 220, 220, 262, 220, 220, 220},
         {kWrong, kRight, kWrong, kRight, kWrong},
         {}},
        // Every humming and question page paged past.
        {"paged", 99, {kPagePast, kPagePast, kPagePast}, {kPaged, kPaged, kPaged}, {}},
        // The buttons, keys and alerts: clicks in the preparation and the
        // wait, hovering and dragging, Return on the focused NextPage, an
        // alert dismissed by Escape, PreviousPage on the Welcome page and on a
        // feedback page, Quit, and the lesson entered again.
        {"buttons",
         3,
         {220, 220, 220},
         {kRight, kRight, kRight},
         {
          {5, "clickNextPage", clickNextPage},
          {6, "hoverNextPage", hoverNextPage},
          {20, "clickQuit", clickQuit},
          {25, "enterLesson", enterLesson},
          {60, "clickPreviousPage", clickPreviousPage},
          {107, "clickQuit", clickQuit},
          {130, "hoverNextPage", hoverNextPage},
          {131, "hoverLowNote", hoverLowNote},
          {140, "pressNextPage", pressNextPage},
          {141, "dragOffNextPage", dragOffNextPage},
          {142, "releaseOffNextPage", releaseOffNextPage},
          {150, "raiseAlert", raiseAlert},
          {151, "pressLetter", pressLetter},
          {152, "pressArrow", pressArrow},
          {153, "pressEscape", pressEscape},
          {160, "pressReturn", pressReturn},
          {170, "clickPreviousPage", clickPreviousPage},
          {200, "clickNextPage", clickNextPage},
          {210, "pressReturn", pressReturn},
          {1000, "clickPreviousPage", clickPreviousPage},
          {1400, "clickNextPage", clickNextPage},
          {1500, "raiseAlert", raiseAlert},
          {1501, "clickNextPage", clickNextPage},
          {1502, "clickNextPage", clickNextPage},
          {1700, "clickQuit", clickQuit},
          {1750, "enterLesson", enterLesson},
          {1900, "clickNextPage", clickNextPage},
          {2000, "clickQuit", clickQuit}},
         2100,
         false},
        // Paging on to the first question, then its buttons: hovering from
        // one to the next, a press dragged to the other answer, an alert
        // dismissed by a click; the answer, and Quit from the answer page.
        {"question-buttons",
         11,
         {},
         {},
         {
          {90, "clickNextPage", clickNextPage},
          {93, "clickNextPage", clickNextPage},
          {96, "clickNextPage", clickNextPage},
          {99, "clickNextPage", clickNextPage},
          {102, "clickNextPage", clickNextPage},
          {105, "clickNextPage", clickNextPage},
          {108, "clickNextPage", clickNextPage},
          {120, "hoverLowNote", hoverLowNote},
          {121, "hoverQuit", hoverQuit},
          {122, "hoverHighNote", hoverHighNote},
          {123, "hoverNextPage", hoverNextPage},
          {124, "hoverLowNote", hoverLowNote},
          {125, "hoverNowhere", hoverNowhere},
          {130, "pressLowNote", pressLowNote},
          {131, "dragHighNote", dragHighNote},
          {132, "releaseHighNote", releaseHighNote},
          {135, "raiseAlert", raiseAlert},
          {136, "clickLowNote", clickLowNote},
          {140, "pressReturn", pressReturn},
          {150, "clickHighNote", clickHighNote},
          {160, "hoverLowNote", hoverLowNote},
          {161, "hoverQuit", hoverQuit},
          {170, "clickNextPage", clickNextPage},
          {200, "hoverHighNote", hoverHighNote},
          {201, "clickQuit", clickQuit}},
         260,
         false},
    };
}

// ---- Comparing with the golden files ----

uint64_t fnv1a(const std::vector<std::string>& lines) {
    uint64_t h = 1469598103934665603ull;
    for (const std::string& line : lines) {
        for (unsigned char c : line) h = (h ^ c) * 1099511628211ull;
        h = (h ^ '\n') * 1099511628211ull;
    }
    return h;
}

std::filesystem::path goldenFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / "absolute_pitch";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

class LessonOneRecording : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        lesson_one::setUpAsAfterLoading();
        ap::lesson.definition.freeLessonMedia = [] { note("freeMedia"); };
        noteButtonStepsLoaded = 0;
        lastFlute = 0;
        installRecorders();
        lesson_one::SteadyMicrophone::install(0);
    }
    void TearDown() override {
        lesson_one::tearDown();
        vm::session.currentScreen = 0;
    }
};

TEST_F(LessonOneRecording, EveryRoadPlaysAsItsGoldenLog) {
    const char* write = std::getenv("VELMAROC_WRITE_GOLDEN");
    const bool writing = write && *write && write[0] != '0';
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        // Each road from the program's start state.
        SetUp();
        std::vector<std::string> events;
        const std::vector<std::string> lines = runRoad(road, events);
        char hash[40];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(lines)));
        const std::string summary =
            "whole log: " + std::to_string(lines.size()) + " lines, hash " + hash + "\n" + joined(events);
        const std::filesystem::path golden = goldenFolder() / (std::string(road.name) + ".txt");
        const std::filesystem::path whole =
            std::filesystem::path(harness::artifactFolder()) / "lesson1-recording" / (std::string(road.name) + ".log");
        if (writing) {
            writeFile(golden, summary);
            writeFile(whole, joined(lines));
            continue;
        }
        const std::string expected = readFile(golden);
        if (summary != expected) {
            writeFile(whole, joined(lines));
            // The first line that differs, for the failure message.
            std::istringstream a(summary), b(expected);
            std::string la, lb;
            int n = 1;
            while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++n;
            ADD_FAILURE() << road.name << " differs from " << golden << " at line " << n << ":\n  now:    " << la
                          << "\n  golden: " << lb << "\nthe whole log is in " << whole;
        }
    }
}

}  // namespace

}  // namespace absolute_pitch_recording_test
