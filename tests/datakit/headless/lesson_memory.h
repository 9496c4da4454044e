// The real program's memory while it runs the narrated lessons, as the memory
// bench and the lesson memory test read it: peak and resident memory from
// /proc, split by kind of mapping, and a lesson opened from the lesson menu
// and paged through with NextPage.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/process_memory.h"
#include "harness/screens.h"
#include "lesson_screens.h"

namespace lesson_memory {

using namespace std::chrono_literals;

struct LessonPlace {
    int lesson;
    int menuPage;  // eight lessons a page
    int row;
};
inline constexpr LessonPlace kPlaces[] = {{1, 1, 1}, {2, 1, 2}, {77, 10, 5}, {78, 10, 6}, {102, 13, 6}};

inline std::optional<LessonPlace> placeOf(int lesson) {
    for (const LessonPlace& p : kPlaces)
        if (p.lesson == lesson) return p;
    return std::nullopt;
}

using harness::Resident;
using harness::residentByKind;
using harness::resetPeak;
using harness::statusKb;

// The program's last line of its media counters (VELMAROC_MEMORY_COUNTERS).
inline std::string lastCounters(const harness::Program& program) {
    const std::string log = program.log();
    const auto at = log.rfind("media memory (");
    if (at == std::string::npos) return "(no counters)";
    const auto colon = log.find(": ", at);
    const auto end = log.find('\n', at);
    return log.substr(colon + 2, end == std::string::npos ? std::string::npos : end - colon - 2);
}

struct Visit {
    int pages = 0;
    long peakKb = 0;           // VmHWM over the visit
    Resident highest;          // at the page where the resident memory was highest
    std::string counters;      // the program's, there
    long menuBeforeKb = 0, menuAfterKb = 0;
    double seconds = 0;
    bool completed = false;
};

inline bool menuShown(const harness::Program& program) {
    const auto shot = program.screenshot();
    return shot && lesson_screens::isMenu(*shot);
}

inline std::vector<uint8_t> heading(const harness::Program& program) {
    const auto region = program.screenshotRegion(0, 45, 760, 25);
    return region ? region->rgb : std::vector<uint8_t>{};
}

// From the lesson menu (showing page menuPage, which follows the program)
// into the lesson: the peak is reset on the menu, the Welcome awaited, then
// NextPage page after page, each page given 40 frames to load what it draws
// and start its speech, until the menu shows again or `topics` pages are
// done (0: all), then Quit. A page whose heading NextPage did not change
// twice is the last one: Quit.
inline Visit visitLesson(harness::Program& program, const LessonPlace& place, int& menuPage, int topics = 0) {
    Visit v;
    const std::string name = "lesson-memory-" + std::to_string(place.lesson);
    for (; menuPage < place.menuPage; ++menuPage) {
        harness::clickAt(program, 230, 363);
        if (!program.waitForFrames(3)) return v;
    }
    if (!harness::waitForScreen(program, harness::isLessonMenu, name + "-menu")) return v;
    if (!program.waitForFrames(10)) return v;
    v.menuBeforeKb = statusKb(program.pid(), "VmRSS");
    resetPeak(program.pid());
    const auto start = std::chrono::steady_clock::now();
    harness::clickAt(program, 160, 568 - 22 * (place.row - 1) + 9);
    if (!harness::waitForScreen(program, harness::isLessonOverview, name + "-overview")) return v;
    harness::clickAt(program, 720, 167);
    if (!harness::waitForScreen(program, lesson_screens::isLessonPage, name + "-welcome", 180s)) return v;

    const auto sample = [&] {
        const Resident r = residentByKind(program.pid());
        if (r.total > v.highest.total) {
            v.highest = r;
            v.counters = lastCounters(program);
        }
    };
    std::vector<uint8_t> last = heading(program);
    int unchanged = 0;
    for (int clicks = 0; clicks < 150; ++clicks) {
        if (!program.waitForFrames(40)) break;
        sample();
        if (menuShown(program)) break;
        const bool quit = unchanged >= 2 || (topics > 0 && v.pages >= topics);
        if (quit) harness::clickAt(program, 834, 37);
        else harness::clickAt(program, 995, 59);
        bool changed = false;
        for (int frames = 0; frames < 80 && !changed; frames += 2) {
            if (!program.waitForFrames(2)) break;
            const auto now = heading(program);
            changed = now != last;
            if (changed) last = now;
        }
        if (quit) {
            // A page takes Quit from its first narrated frame on: a click
            // that came before is given again.
            for (int tries = 0; tries < 5 && !menuShown(program); ++tries) {
                if (!program.waitForFrames(60)) break;
                if (!menuShown(program)) harness::clickAt(program, 834, 37);
            }
            break;
        }
        if (menuShown(program)) break;
        if (changed) {
            ++v.pages;
            unchanged = 0;
        } else {
            ++unchanged;
        }
    }
    if (!harness::waitForScreen(program, lesson_screens::isMenu, name + "-menu-after", 60s)) return v;
    v.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    v.peakKb = statusKb(program.pid(), "VmHWM");
    if (!program.waitForFrames(20)) return v;
    v.menuAfterKb = statusKb(program.pid(), "VmRSS");
    v.completed = true;
    return v;
}

}  // namespace lesson_memory
