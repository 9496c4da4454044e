// The narrated lessons' memory in the real program: a signed-in user opens a
// lesson from the lesson menu, waits on its Welcome, then pages through every
// topic with NextPage, staying on each page long enough for it to load what
// it draws and start its speech, until the lesson is over (the menu shows
// again, or Quit on a last page that does not page on). Per lesson it reports
// the peak resident memory (VmHWM, reset on the menu before the lesson, so a
// lesson that follows another is measured on its own), the resident memory
// split by kind of mapping (smaps) on the page where it was highest, the
// program's own counters of what its media hold there
// (VELMAROC_MEMORY_COUNTERS) and the resident memory back on the menu.
//
//   . scripts/headless-env.sh; headless_start
//   build/bench/lesson-memory/lesson_memory_bench [--sequence] [lesson ...]
//   headless_stop
// Lessons: 1, 2, 77, 78, 102 (default: 2 77 78 102). Each lesson runs in a
// program of its own unless --sequence asks for one run of all, in menu order.
// VELMAROC_PROGRAM names another build's program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_memory.h"

namespace {

using namespace std::chrono_literals;
using lesson_memory::LessonPlace;
using lesson_memory::Visit;

struct Measure {
    int lesson;
    Visit visit;
};

void print(const Measure& m) {
    const Visit& v = m.visit;
    std::printf("lesson %3d: peak %.1f MB over %d pages (%.0f s); on the highest page resident %.1f MB = heap %.1f, "
                "anonymous %.1f, GL libraries %.1f, other files %.1f, sound server %.1f; menu before %.1f MB, "
                "after %.1f MB\n            media there: %s\n",
                m.lesson, v.peakKb / 1024.0, v.pages, v.seconds, v.highest.total / 1024.0, v.highest.heap / 1024.0,
                v.highest.anonymous / 1024.0, v.highest.glLibraries / 1024.0, v.highest.otherFiles / 1024.0,
                v.highest.soundShm / 1024.0, v.menuBeforeKb / 1024.0, v.menuAfterKb / 1024.0, v.counters.c_str());
    std::fflush(stdout);
}

// One program: Anna signs in, then each lesson in turn.
bool runProgram(const std::vector<LessonPlace>& lessons, std::vector<Measure>& measures) {
    harness::TempDataHome home;
    default_folder::installWithAnna(home);
    harness::Program program(home.path(), {{"VELMAROC_MEMORY_COUNTERS", "1"}});
    const auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "lesson memory: %s\n%s\n", what.c_str(), program.log().c_str());
        return false;
    };
    if (program.findWindow("velmaroc", 60s) == 0) return fail("no window");
    if (!harness::waitForScreen(program, harness::isUserSelection, "lesson-memory-users", 120s))
        return fail("no user list");
    harness::clickAt(program, 260, 555);  // Anna
    if (!harness::waitForScreen(program, harness::isLessonMenu, "lesson-memory-menu")) return fail("no lesson menu");
    int menuPage = 1;
    for (const LessonPlace& place : lessons) {
        Visit v = lesson_memory::visitLesson(program, place, menuPage);
        if (!v.completed) return fail("lesson " + std::to_string(place.lesson) + " did not run through");
        measures.push_back({place.lesson, v});
        print(measures.back());
    }
    program.closeLikeWindowManager();
    program.waitForExit(60s);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!harness::headlessAvailable()) {
        std::fprintf(stderr, "lesson memory: no virtual display or sound server (run inside scripts/headless-env.sh)\n");
        return 2;
    }
    bool sequence = false;
    std::vector<LessonPlace> lessons;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sequence") {
            sequence = true;
        } else if (auto place = lesson_memory::placeOf(std::atoi(arg.c_str()))) {
            lessons.push_back(*place);
        } else {
            std::fprintf(stderr, "lesson memory: no narrated lesson %s\n", arg.c_str());
            return 2;
        }
    }
    if (lessons.empty())
        for (int lesson : {2, 77, 78, 102}) lessons.push_back(*lesson_memory::placeOf(lesson));
    std::sort(lessons.begin(), lessons.end(), [](const LessonPlace& a, const LessonPlace& b) {
        return a.menuPage < b.menuPage || (a.menuPage == b.menuPage && a.row < b.row);
    });

    std::vector<Measure> measures;
    bool ok = true;
    if (sequence) {
        ok = runProgram(lessons, measures);
    } else {
        for (const LessonPlace& place : lessons) ok = runProgram({place}, measures) && ok;
    }
    std::printf("\n| lesson | run | peak MB | pages | heap MB on the highest page | menu after MB |\n"
                "|---|---|---|---|---|---|\n");
    for (const Measure& m : measures)
        std::printf("| %d | %s | %.1f | %d | %.1f | %.1f |\n", m.lesson, sequence ? "in sequence" : "alone",
                    m.visit.peakKb / 1024.0, m.visit.pages, m.visit.highest.heap / 1024.0,
                    m.visit.menuAfterKb / 1024.0);
    return ok ? 0 : 1;
}
