/*
 * Tells the program's screens apart by single pixels and by counts of dark or green pixels in a
 * screenshot, and waits for them by polling. The timed and the frame-bounded waits differ in the
 * stop condition they hand to one shared polling loop, which takes the screenshots, saves them and
 * words the failure. The installation and sign-in steps chain such waits with typed keys and
 * clicks, so their order is the program's own page order. Waits on the program's output read its
 * log instead of the window.
 */
#include "harness/screens.h"

#include <cstdlib>
#include <optional>

namespace harness {

// Each channel is compared on its own and the limit is inclusive: with the default tolerance of 3,
// white matches from 252 to 255 in red, green and blue alike.
bool near(const Rgb& pixel, const Rgb& colour, int tolerance) {
    return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
           std::abs(pixel.b - colour.b) <= tolerance;
}

bool isWhite(const Image& image, int x, int yUp) { return near(image.pixel(x, top(yUp)), {255, 255, 255}); }

bool isInstallation(const Image& image) { return near(image.pixel(260, top(398)), {153, 153, 230}); }

bool isUserSelection(const Image& image) {
    // The box at (20, 700) must hold no dark pixel at all, while isLessonOverview needs more than
    // 20 in the same box, so one image cannot pass both.
    return countDarkPixels(image, 350, 155, 110, 12) > 20 && !isWhite(image, 500, 600) &&
           countDarkPixels(image, 20, 700, 150, 12) == 0;
}

bool isLessonMenu(const Image& image) {
    // The heading and a grey point alone also match the lessons' pages (and
    // the exercise's screen behind a lesson's last pages): the list of
    // lessons' green buttons (x 30..290, rows from 585 down to 415) is the
    // menu's own. Every menu page shows some 20,000 of its pixels.
    int listPixels = 0;
    for (int y = 420; y < 580; ++y)
        for (int x = 35; x < 275; ++x) {
            // Green has to lead both other channels, so white, grey and black, whose channels are
            // equal, add nothing. The box holds 160 * 240 = 38,400 pixels, and the 5000 asked for
            // below stay well under what a menu page shows.
            const Rgb p = image.pixel(x, top(y));
            listPixels += p.g > p.r + 30 && p.g > p.b + 40 ? 1 : 0;
        }
    return countDarkPixels(image, 20, 700, 200, 12) > 30 && !isWhite(image, 500, 450) && listPixels > 5000;
}

bool isLessonOverview(const Image& image) {
    return countDarkPixels(image, 20, 700, 150, 12) > 20 && isWhite(image, 850, 450) && !isWhite(image, 500, 600);
}

bool isScoreOverviewScreen(const Image& image) {
    return countDarkPixels(image, 30, 647, 140, 14) > 60 && countDarkPixels(image, 30, 627, 45, 14) > 15 &&
           countDarkPixels(image, 30, 328, 400, 36) > 200;
}

bool questionShown(const Program& program) {
    // No pixel to read counts as not shown, so a caller that polls simply tries again. Row 765 -
    // 269 = 496 runs through the middle of the bar's height.
    const auto p = program.pixel(300, top(269));
    return p && p->r > 100 && p->g < 60;
}

namespace {

// Polls until `shows` holds for two screenshots a frame apart, or `goOn`
// says to stop waiting; what was not shown is told as `bound`.
::testing::AssertionResult pollScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                      const std::string& name, Image* shown, const std::function<bool()>& goOn,
                                      const std::string& bound) {
    // Kept outside the loop so that the failure below can save and report the last attempt; it is
    // empty if the loop never ran or the last screenshot failed.
    std::optional<Image> shot;
    while (goOn() && program.running()) {
        shot = program.screenshot();
        if (shot && shows(*shot)) {
            // The second shot is judged whatever this wait returns. If it no longer matches, the
            // loop starts over and needs two matches again.
            program.waitForFrames(1, kScreenWaitLimit);
            shot = program.screenshot();
            if (shot && shows(*shot)) {
                shot->savePng(artifactFolder() + "/" + name + ".png");
                if (shown) *shown = *shot;
                return ::testing::AssertionSuccess();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    const std::string last = artifactFolder() + "/" + name + "-unexpected.png";
    if (shot) shot->savePng(last);
    return ::testing::AssertionFailure() << name << " not shown within " << bound
                                         << (program.running() ? "" : " (the program ended)") << "; "
                                         << (shot ? "the last screenshot: " + last : std::string("no screenshot"))
                                         << "; output: " << program.log();
}

}  // namespace

::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, Image* shown, std::chrono::milliseconds timeout) {
    // The time is checked only between polls, so a match begun just before the end may still
    // succeed after it.
    const auto end = std::chrono::steady_clock::now() + timeout;
    return pollScreen(
        program, shows, name, shown, [&] { return std::chrono::steady_clock::now() < end; },
        std::to_string(timeout.count() / 1000) + " s");
}

::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, FrameBound bound) {
    // The last frame is included: with 100 frames drawn at the call and a bound of 40, polling
    // goes on at a count of 140 and stops at 141.
    const long last = program.framesDrawn() + bound.frames;
    long seen = program.framesDrawn();
    auto drawnAt = std::chrono::steady_clock::now();
    return pollScreen(
        program, shows, name, nullptr,
        [&] {
            const long now = program.framesDrawn();
            // A changed count restarts the stall clock; both variables live outside the lambda to
            // last from poll to poll. Without the stall limit, a running program that draws
            // nothing would stay below the frame bound and be polled forever.
            if (now != seen) {
                seen = now;
                drawnAt = std::chrono::steady_clock::now();
            }
            return now <= last && std::chrono::steady_clock::now() - drawnAt < kScreenWaitLimit;
        },
        std::to_string(bound.frames) + " frames");
}

::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, std::chrono::milliseconds timeout) {
    // The explicit nullptr selects the overload with the image pointer; without it this function
    // would call itself.
    return waitForScreen(program, shows, name, nullptr, timeout);
}

std::optional<Image> shownScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                 const std::string& name, std::chrono::milliseconds timeout) {
    Image shot;
    const ::testing::AssertionResult shown = waitForScreen(program, shows, name, &shot, timeout);
    if (shown) return shot;
    // This records the failure without ending the test, so the caller must check the result before
    // reading the image.
    ADD_FAILURE() << shown.message();
    return std::nullopt;
}

void clickAt(const Program& program, int x, int yUp) { program.click(x, top(yUp)); }

::testing::AssertionResult installAsTeacher(Program& program, const std::string& name,
                                            std::chrono::milliseconds firstScreenLimit) {
    if (!program.findWindow()) return ::testing::AssertionFailure() << "no window; output: " << program.log();
    if (auto shown = waitForScreen(program, isInstallation, name + "-installation", firstScreenLimit); !shown)
        return shown;
    // The name field is already being edited, so no click comes first. The first Return moves on
    // to the password, the second takes it.
    program.typeText("Teacher");
    program.pressKey("Return");
    program.typeText("Secret+Word 1");
    program.pressKey("Return");
    program.pressKey("Return");  // "Go"
    return waitForScreen(program, isUserSelection, name + "-users");
}

::testing::AssertionResult installAndSignIn(Program& program, const std::string& name, const std::string& user,
                                            std::chrono::milliseconds firstScreenLimit) {
    if (auto installed = installAsTeacher(program, name, firstScreenLimit); !installed) return installed;
    clickAt(program, 260, 397);  // the new-user name field
    program.typeText(user);
    program.pressKey("Return");  // the name is taken, "Add" has the focus
    program.pressKey("Return");  // "Add"
    clickAt(program, 260, 555);  // the new user, below the administrator, signs in
    return waitForScreen(program, isLessonMenu, name + "-menu");
}

int countInOutput(const Program& program, const std::string& text) {
    const std::string output = program.log();
    int count = 0;
    // The search goes on behind each match, so overlapping ones count once: "aa" is found twice in
    // "aaaa". The text must not be empty, as the search advances by its length.
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) ++count;
    return count;
}

::testing::AssertionResult waitForOutput(Program& program, const std::string& text, int count,
                                         std::chrono::milliseconds timeout) {
    // The program's end also stops the wait, since waiting longer would only use up the time.
    // Hence the count is checked again below; more matches than asked for pass too.
    const bool seen = waitUntil([&] { return countInOutput(program, text) >= count || !program.running(); }, timeout,
                                std::chrono::milliseconds(20));
    if (seen && countInOutput(program, text) >= count) return ::testing::AssertionSuccess();
    std::string output = program.log();
    // Only the newest 4000 characters are kept: of 10,000, those from position 6000 on.
    if (output.size() > 4000) output = "..." + output.substr(output.size() - 4000);
    return ::testing::AssertionFailure() << "\"" << text << "\" " << countInOutput(program, text) << " times of "
                                         << count << " within " << timeout.count() / 1000 << " s"
                                         << (program.running() ? "" : " (the program ended)")
                                         << "; the output so far: " << output;
}

}  // namespace harness
