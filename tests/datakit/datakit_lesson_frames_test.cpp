// Every narrated lesson played frame by frame with its real drawing and its
// real picture loads from the generated folder, over the recording layer's
// sound hooks (nothing plays, no real time): each road writes one line a
// frame with the lesson's position, every sound started or stopped, every
// jump and change of page, every click the road made, and a hash of the
// window's pixels when the frame is shown. A change to the lessons that a
// user could not see or hear leaves every line as it was.
//
// The logs land in the artifact folder (lesson-frames/<lesson>-<road>.log).
// With VELMAROC_LESSON_FRAMES_BASELINE naming a folder of logs written before
// a change, each road is compared with its log there and the first frames
// that differ are named, with a picture of the first one left beside the log.
// Drawing every frame of every page on the software GL takes minutes, so the
// roads run only when VELMAROC_LESSON_FRAMES names them ("all", or a list of
// "<lesson>-<road>" words).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/shell/lesson_shell.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "support/lesson_run.h"
#include "support/engine_lessons.h"
#include "support/gl_window.h"
#include "support/scripted_microphone.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace datakit_lesson_frames_test {

namespace {

using testing_support::EngineLesson;

constexpr int kWidth = 1124;
constexpr int kHeight = 765;


// The road's own clock: 46 ms a frame from 1 s on, whatever the machine does.
int32_t roadClock = 1000;
int roadTime() { return roadClock; }

// ---- The log ----

struct FrameLog {
    std::string notes;  // what the running frame did
    std::vector<std::string> lines;
    uint64_t shownHash = 0;
};
FrameLog* recording = nullptr;
vm::Lesson* recorded = nullptr;

void note(const std::string& what) { recording->notes += " " + what; }

uint64_t windowHash() {
    static std::vector<uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    uint64_t h = 1469598103934665603ull;
    const auto* words = reinterpret_cast<const uint64_t*>(pixels.data());
    for (std::size_t i = 0; i < pixels.size() / 8; ++i) {
        h ^= words[i];
        h *= 1099511628211ull;
    }
    return h == 0 ? 1 : h;
}

void installRecorders(vm::Lesson& lesson) {
    recorded = &lesson;
    lesson.output = vm::realScriptOutput();
    vm::ScriptOutput& out = lesson.output;
    out.stopSource = [](int32_t source) { note("stop" + std::to_string(source)); };
    out.playNarration = [](const vm::Lesson&, int32_t clip) { note("say" + std::to_string(clip)); };
    out.playFluteNote = [](int32_t n) { note("flute" + std::to_string(n)); };
    out.playSample = [](int32_t entry) { note("sound" + std::to_string(entry)); };
    out.playHalfGainSample = [](int32_t source, int32_t entry) {
        note("half" + std::to_string(source) + ":" + std::to_string(entry));
    };
    out.restartFrameGrid = [] { note("grid"); };
    out.loaderStep = [](vm::Lesson& l, int32_t step) {
        note("step" + std::to_string(step));
        vm::realLoaderStep(l, step);
    };
    const auto realSet = out.loadPictureSet;
    static void (*loadSet)(vm::LessonPictureSet&) = nullptr;
    loadSet = realSet;
    out.loadPictureSet = [](vm::LessonPictureSet& set) {
        note("load:" + std::string(set.archive));
        loadSet(set);
    };
    static bool (*loadSetStep)(vm::LessonPictureSet&, int32_t) = nullptr;
    loadSetStep = out.loadPictureSetStep;
    out.loadPictureSetStep = [](vm::LessonPictureSet& set, int32_t step) {
        note(std::string(set.archive) + ":" + std::to_string(step));
        return loadSetStep(set, step);
    };
    out.showFrame = [] { recording->shownHash = windowHash(); };
    out.setFrameCounter = [](vm::Lesson& l, int32_t frame) {
        note("jump" + std::to_string(frame));
        vm::realSetFrameCounter(l, frame);
    };
    out.changeTopic = [](vm::Lesson& l, int32_t topic) {
        note("topic" + std::to_string(topic));
        vm::realChangeTopic(l, topic);
    };
    out.recordLastLesson = [](int32_t next) { note("last" + std::to_string(next)); };
    out.writeNoteSelection = [](int32_t category, const vm::NoteSelectionRecord&) {
        note("written" + std::to_string(category));
    };
}

// ---- Roads ----

// What a road does before each frame, knowing how long the lesson has been
// in its state and how many states it has been in.
struct RoadPosition {
    int framesInState = 0;
    int statesSeen = 0;
    int clicks = 0;
    int32_t wentBackFrom = -1;  // the topic the road last paged back from
};
using RoadStep = std::function<void(vm::Lesson&, const screen_testing::ScreenDriver&, RoadPosition&)>;

struct Road {
    const char* word;
    double singer;  // the scripted microphone's frequency; 0: silent
    RoadStep step;
};

void clickButton(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, vm::Widget& w, const char* name) {
    note(std::string("click:") + name);
    input.click(w);
    (void)lesson;
}

using testing_support::answerButtons;

// A whole page's stay, answering what the page asks after 40 frames with the
// next of its own buttons (a different one each time the lesson asks), and
// paging on a page that holds the lesson longer than any page lasts.
void answering(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, RoadPosition& at) {
    if (at.framesInState == 40) {
        const std::vector<int32_t> buttons = answerButtons(lesson);
        if (!buttons.empty()) {
            const int32_t b = buttons[static_cast<std::size_t>(at.clicks++) % buttons.size()];
            clickButton(lesson, input, *lesson.definition.buttons[static_cast<std::size_t>(b)].widget,
                        ("answer" + std::to_string(b)).c_str());
        }
    }
    if (at.framesInState > 0 && at.framesInState % 12000 == 0)
        clickButton(lesson, input, vm::nextPageButton(lesson), "next");
}

void paging(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, RoadPosition& at) {
    if (at.framesInState == 25) clickButton(lesson, input, vm::nextPageButton(lesson), "next");
}

// Two pages on, one back. A page whose PreviousPage goes back two pages (a
// quiz back to its introduction) would hold the road in a loop of three, so
// the road goes back from a topic once.
void backAndForth(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, RoadPosition& at) {
    if (at.framesInState != 30) return;
    const int32_t topic = lesson.shell.currentTopic;
    if (at.clicks++ % 3 == 2 && topic != at.wentBackFrom) {
        at.wentBackFrom = topic;
        clickButton(lesson, input, vm::previousPageButton(lesson), "previous");
    } else {
        clickButton(lesson, input, vm::nextPageButton(lesson), "next");
    }
}

// Return on the focused NextPage, held: a page on every few frames.
void rushing(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, RoadPosition& at) {
    if (at.framesInState == 3) {
        note("key:return");
        input.key('\r');
    }
    (void)lesson;
}

// C4 sung in tune, every page answered as above, and NextPage well into
// every page that lasts: a page left in the middle of what it was doing (a
// song list shuffling, a long talk) and the pages after a take in tune.
void late(vm::Lesson& lesson, const screen_testing::ScreenDriver& input, RoadPosition& at) {
    answering(lesson, input, at);
    if (at.framesInState == 1200) clickButton(lesson, input, vm::nextPageButton(lesson), "next");
}

const Road kRoads[] = {
    {"answers", 220.0, answering},
    {"paged", 0.0, paging},
    {"back", 0.0, backAndForth},
    {"rushed", 0.0, rushing},
    {"late", 261.6255653, late},
};

// ---- Running a road ----

std::string artifactFolder() { return harness::artifactFolder() + "/lesson-frames"; }

bool roadWanted(const std::string& name) {
    const char* wanted = std::getenv("VELMAROC_LESSON_FRAMES");
    if (!wanted || !*wanted) return false;
    const std::string list = std::string(" ") + wanted + " ";
    return list == " all " || list.find(" " + name + " ") != std::string::npos;
}

void saveWindowPicture(const std::string& path) {
    std::vector<testing_support::Pixel> pixels = testing_support::readPixels(0, 0, kWidth, kHeight);
    harness::Image image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const testing_support::Pixel& p = pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
            image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
        }
    image.savePng(path);
}

// VELMAROC_LESSON_FRAMES_PICTURES: the road frames to leave pictures of, for people to look at.
bool pictureWanted(int frame) {
    const char* wanted = std::getenv("VELMAROC_LESSON_FRAMES_PICTURES");
    if (!wanted || !*wanted) return false;
    std::istringstream in(wanted);
    for (int f = 0; in >> f;)
        if (f == frame) return true;
    return false;
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DataKitLessonFrames : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DataKitLessonFrames, PlayedWholeWithItsDrawing) {
    const EngineLesson& engineLesson = testing_support::kLessonsOnTheEngine[std::get<0>(GetParam())];
    const Road& road = kRoads[std::get<1>(GetParam())];
    const std::string name = "lesson" + std::to_string(engineLesson.number) + "-" + road.word;
    if (!roadWanted(name)) GTEST_SKIP() << "VELMAROC_LESSON_FRAMES does not name " << name;
    REQUIRE_GL_WINDOW();
    REQUIRE_AL_DEVICE();
    testing_support::clearGlWindow();  // the depth buffer too, as the program's window starts
    testing_support::DataKitCopy folder;
    vm::Lesson& lesson = *engineLesson.lesson;

    roadClock = 1000;
    vm::elapsedTimeForTests = roadTime;
    testing_support::startLessonRun(engineLesson, road.singer, kHeight);
    installRecorders(lesson);
    const int32_t screen = vm::narratedLessonScreen(engineLesson.number);
    vm::session.currentScreen = screen;
    vm::frameClock.nextTimerInterval = 46;
    const screen_testing::ScreenDriver input{&lesson.unit};

    const char* baseline = std::getenv("VELMAROC_LESSON_FRAMES_BASELINE");
    std::vector<std::string> before;
    if (baseline && *baseline) {
        before = readLines(std::string(baseline) + "/" + name + ".log");
        EXPECT_FALSE(before.empty()) << "no baseline log for " << name;
    }
    std::filesystem::create_directories(artifactFolder());

    const std::string path = artifactFolder() + "/" + name + ".log";
    std::ofstream written(path);
    FrameLog log;
    recording = &log;
    RoadPosition at;
    int32_t lastState = -1;
    bool stopped = false;
    int differing = 0;
    std::string firstDifferences;
    for (int frame = 0; frame < 150000 && vm::session.currentScreen == screen; ++frame) {
        const int32_t state = lesson.shell.lessonprogress;
        if (state != lastState) {
            lastState = state;
            at.framesInState = 0;
            ++at.statesSeen;
        }
        road.step(lesson, input, at);
        std::ostringstream head;
        head << frame << " s" << lesson.shell.lessonprogress << " t" << lesson.shell.currentTopic << " f"
             << lesson.shell.frameCounter;
        log.shownHash = 0;
        // The frame timer's part: the frame starts on the road's clock, and the
        // audio clock stands where the microphone's samples do.
        roadClock += 46;
        vm::frameClock.frameStartTime = roadClock;
        vm::frameClock.audioClock = static_cast<int32_t>(vm::frameClock.consumedSampleCount / 44.1 + 0.5);
        glClear(GL_DEPTH_BUFFER_BIT);  // as the program's display does before each frame
        try {
            vm::runLessonFrame(lesson);
        } catch (const vm::ProgramStopped& s) {
            note("STOPPED " + std::to_string(s.stopNumber));
            stopped = true;
        }
        char hash[24] = "-";
        if (log.shownHash != 0)
            std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(log.shownHash));
        log.lines.push_back(head.str() + log.notes + " #" + hash);
        written << log.lines.back() << "\n";
        log.notes.clear();
        ++at.framesInState;
        const std::size_t i = log.lines.size() - 1;
        if (log.shownHash != 0 && pictureWanted(frame))
            saveWindowPicture(artifactFolder() + "/" + name + "-" + std::to_string(frame) + ".png");
        if (!before.empty() && (i >= before.size() || before[i] != log.lines[i])) {
            if (differing < 12)
                firstDifferences += "\n  before: " + (i < before.size() ? before[i] : std::string("(none)")) +
                                    "\n  now:    " + log.lines[i];
            // The frame as it is now, still in the back buffer.
            if (differing < 5 && log.shownHash != 0)
                saveWindowPicture(artifactFolder() + "/" + name + "-" + std::to_string(frame) + ".png");
            ++differing;
        }
        if (stopped) break;
    }
    recording = nullptr;
    const bool leftTheLesson = vm::session.currentScreen != screen;
    if (lesson.definition.freeLessonMedia) lesson.definition.freeLessonMedia();
    else vm::releaseLessonMedia(lesson);
    vm::setStopHandler(nullptr);
    vm::elapsedTimeForTests = nullptr;
    vm::useRealCaptureHooks();
    alGetError();
    vm::session.currentScreen = 0;

    written.close();
    std::cout << name << ": " << log.lines.size() << " frames, log in " << path << "\n";
    EXPECT_FALSE(stopped) << log.lines.back();
    EXPECT_TRUE(leftTheLesson) << "the road never left the lesson";
    if (before.empty()) return;
    if (before.size() > log.lines.size()) differing += static_cast<int>(before.size() - log.lines.size());
    EXPECT_EQ(differing, 0) << name << ": " << differing << " frames differ from the baseline; the first:"
                            << firstDifferences;
}

std::string paramName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return "lesson" + std::to_string(testing_support::kLessonsOnTheEngine[std::get<0>(info.param)].number) + "_" +
           kRoads[std::get<1>(info.param)].word;
}

constexpr int kLessonCount = static_cast<int>(testing_support::kLessonsOnTheEngine.size());
constexpr int kRoadCount = static_cast<int>(std::size(kRoads));
INSTANTIATE_TEST_SUITE_P(EveryRoad, DataKitLessonFrames,
                         ::testing::Combine(::testing::Range(0, kLessonCount), ::testing::Range(0, kRoadCount)),
                         paramName);

}  // namespace

}  // namespace datakit_lesson_frames_test
