// A long singing session in the real program: lesson 3 exercise after
// exercise, every take sung in tune into the virtual microphone (a sine at
// the drawn card's pitch), a new lesson started from the lesson menu each
// time one ends, for the given minutes (20 unless told). It reads the
// program's resident memory (VmRSS in /proc/<pid>/status) after the first
// exercise, after every exercise and at the end, and counts the screenshots
// taken during takes that show "processor speed too slow", the program's own
// sign of a frame that came late, and those showing an alert (a microphone
// that delivers nothing says so in one). Beside the total it splits the resident
// memory by kind of mapping (/proc/<pid>/smaps): the malloc heap, anonymous
// mappings (the executable's zeroed tables, thread stacks, mmap'd blocks),
// the sound server's shared memory pools, and mapped files (the software
// GL's libraries among them), so that a growth shows where it lives.
//
// Run inside the virtual display and sound devices, after a build that made
// the generated data folder (ctest -R datakit_folder, or the generator):
//   . scripts/headless-env.sh; headless_start; build/bench/soak/soak_bench [minutes]; headless_stop
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "default_folder.h"
#include "core/vocabulary.h"
#include "harness/harness.h"
#include "harness/process_memory.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "singing_screen.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace {

using namespace std::chrono_literals;
using namespace singing_screen;
using Clock = std::chrono::steady_clock;
using harness::top;

constexpr int32_t kAnna = 2;
constexpr int32_t kLesson = 3;
constexpr int32_t kC4 = 27;
constexpr int32_t kG4 = 34;

long residentKb(pid_t pid) { return harness::statusKb(pid, "VmRSS"); }

using harness::Resident;
using harness::residentByKind;

double loadAverage() {
    std::ifstream load("/proc/loadavg");
    double one = 0;
    load >> one;
    return one;
}

template <typename Shows>
std::optional<harness::Image> waitFor(harness::Program& program, Shows shows, std::chrono::seconds timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end && program.running()) {
        std::optional<harness::Image> shot = program.screenshot();
        if (shot && shows(*shot)) return shot;
        std::this_thread::sleep_for(40ms);
    }
    return std::nullopt;
}

// From the lesson menu through the options screen into the lesson; the
// menu keeps "Show Options" on once it is switched on.
bool openLesson(harness::Program& program, bool first) {
    if (first) {
        program.click(515, top(312));  // "Show Options"
        std::this_thread::sleep_for(150ms);
    }
    program.click(160, top(533));  // the third row: lesson 3
    if (!waitFor(program, isSingOptions, 60s)) return false;
    program.click(760, top(149));  // "Go"
    return waitFor(program, showsLessonBaseLine, 60s).has_value();
}

int fail(harness::Program& program, const std::string& what) {
    if (auto shot = program.screenshot()) shot->savePng(harness::artifactFolder() + "/soak-failure.png");
    std::fprintf(stderr, "soak: %s\n%s\n", what.c_str(), program.log().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 20.0;
    if (!harness::headlessAvailable()) {
        std::fprintf(stderr, "soak: no virtual display or sound server (run inside scripts/headless-env.sh)\n");
        return 2;
    }
    harness::TempDataHome home;
    if (default_folder::installWithAnna(home) != kAnna) return 1;
    vm::LearningBoxGrid box;
    for (auto& compartment : box) compartment.fill(74);
    box[0][1] = kC4;
    box[0][2] = kG4;
    if (!vm::saveLearningBox(kAnna, kLesson - 3, 0, box)) return 1;
    vm::setSkipIntro(kLesson, kAnna, 1);

    // One 30-second tone per note, restarted for every take.
    const std::string folder = harness::artifactFolder();
    std::filesystem::create_directories(folder);
    for (int32_t note : {kC4, kG4})
        harness::writeSineWav(folder + "/soak-" + std::to_string(note) + ".wav",
                              vm::noteFrequencies[static_cast<std::size_t>(note)], 30.0, 0.4);

    harness::Program program(home.path());
    if (program.findWindow(std::string("velmaroc"), 60s) == 0) return fail(program, "no window");
    if (!waitFor(program, harness::isUserSelection, 90s)) return fail(program, "no user list");
    program.click(260, top(555));  // Anna
    if (!waitFor(program, harness::isLessonMenu, 30s)) return fail(program, "no lesson menu");
    if (!openLesson(program, true)) return fail(program, "no options screen");

    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double, std::ratio<60>>(minutes);
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    long firstKb = -1, lastKb = -1, mostKb = 0;
    Resident firstKinds, lastKinds;
    int exercises = 0, acceptedTakes = 0, lessons = 1, takeShots = 0, slowShots = 0, alertShots = 0;
    double mostLoad = 0;

    while (Clock::now() < end) {
        // The next card, or the overview after the lesson's 26th exercise.
        std::optional<Slot> card;
        bool overview = false;
        if (!waitFor(program,
                     [&](const harness::Image& i) {
                         overview = isScoreOverview(i);
                         return overview || (card = framedCard(i)).has_value();
                     },
                     60s))
            return fail(program, "neither a card nor the overview");
        if (overview) {
            program.pressKey("Return");  // "ChangeLesson"
            if (!waitFor(program, harness::isLessonMenu, 30s)) return fail(program, "no lesson menu after the overview");
            if (!openLesson(program, false)) return fail(program, "no options screen");
            ++lessons;
            continue;
        }
        // The box holds only C4 and G4: tell them apart by where the
        // program keeps them, the box as this bench last saw it.
        const int32_t note = box[static_cast<std::size_t>(card->compartment)][static_cast<std::size_t>(card->slot)];
        if (note != kC4 && note != kG4) return fail(program, "a card where none should be");
        harness::MicrophoneFeed singer(folder + "/soak-" + std::to_string(note) + ".wav");
        // Where in the take the slow frames fall tells a late start of the
        // microphone from frames that are slow throughout.
        std::optional<Clock::time_point> takeStart;
        std::string slowAt;
        std::optional<harness::Image> judgedShot = waitFor(
            program,
            [&](const harness::Image& i) {
                if (showsAlert(i)) ++alertShots;
                if (isTake(i)) {
                    ++takeShots;
                    if (!takeStart) takeStart = Clock::now();
                    if (showsSlowFrame(i)) {
                        ++slowShots;
                        slowAt += " " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           Clock::now() - *takeStart)
                                                           .count());
                    }
                }
                return judged(i);
            },
            60s);
        singer.stop();
        if (!judgedShot) return fail(program, "the take was never judged");
        ++exercises;
        const bool wasAccepted = accepted(*judgedShot);
        if (wasAccepted) ++acceptedTakes;
        // Where the card goes, so that the next frame is read right.
        auto& from = box[static_cast<std::size_t>(card->compartment)];
        for (std::size_t s = static_cast<std::size_t>(card->slot); s + 1 < from.size(); ++s) from[s] = from[s + 1];
        from.back() = 74;
        const int32_t target = wasAccepted ? std::min(card->compartment + 1, 4) : 0;
        auto& to = box[static_cast<std::size_t>(target)];
        *std::find(to.begin() + 1, to.end(), 74) = note;

        lastKb = residentKb(program.pid());
        lastKinds = residentByKind(program.pid());
        if (firstKb < 0) {
            firstKb = lastKb;
            firstKinds = lastKinds;
        }
        mostKb = std::max(mostKb, lastKb);
        mostLoad = std::max(mostLoad, loadAverage());
        std::printf("%7.1f s  exercise %3d (lesson %d)  %s  VmRSS %ld kB (heap %ld, anonymous %ld, sound shm %ld, "
                    "files %ld)  load %.1f\n",
                    elapsed(), exercises, lessons, wasAccepted ? "accepted" : "rejected", lastKb, lastKinds.heap,
                    lastKinds.anonymous, lastKinds.soundShm, lastKinds.files(), loadAverage());
        if (!slowAt.empty()) std::printf("          slow frames seen at (ms after the take's first screenshot):%s\n", slowAt.c_str());
        std::fflush(stdout);
    }

    lastKb = residentKb(program.pid());
    lastKinds = residentByKind(program.pid());
    program.click(664, top(50));  // "Stop"
    const bool ended = waitFor(program, isScoreOverview, 60s).has_value();
    program.closeLikeWindowManager();
    const bool exited = program.waitForExit(30s).has_value();
    std::printf("\n%.1f minutes, %d exercises in %d lessons, %d accepted\n", elapsed() / 60.0, exercises, lessons,
                acceptedTakes);
    std::printf("VmRSS after the first exercise %ld kB, at the end %ld kB (%+ld kB), highest %ld kB\n", firstKb, lastKb,
                lastKb - firstKb, mostKb);
    std::printf("of which heap %+ld kB, anonymous %+ld kB, sound server shm %+ld kB, mapped files %+ld kB\n",
                lastKinds.heap - firstKinds.heap, lastKinds.anonymous - firstKinds.anonymous,
                lastKinds.soundShm - firstKinds.soundShm, lastKinds.files() - firstKinds.files());
    std::printf("screenshots during takes: %d, showing \"processor speed too slow\": %d\n", takeShots, slowShots);
    std::printf("screenshots showing an alert (the microphone's among them): %d\n", alertShots);
    std::printf("highest load average seen: %.1f; stopped on the overview: %s; program ended: %s\n", mostLoad,
                ended ? "yes" : "no", exited ? "yes" : "no");
    return ended && exited ? 0 : 1;
}
