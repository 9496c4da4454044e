#include "harness/screens.h"

#include <cstdlib>
#include <optional>

namespace harness {

bool near(const Rgb& pixel, const Rgb& colour, int tolerance) {
    return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
           std::abs(pixel.b - colour.b) <= tolerance;
}

bool isWhite(const Image& image, int x, int yUp) { return near(image.pixel(x, top(yUp)), {255, 255, 255}); }

bool isInstallation(const Image& image) { return near(image.pixel(260, top(398)), {153, 153, 230}); }

bool isUserSelection(const Image& image) {
    return countDarkPixels(image, 350, 155, 110, 12) > 20 && !isWhite(image, 500, 600) &&
           countDarkPixels(image, 20, 700, 150, 12) == 0;
}

bool isLessonMenu(const Image& image) {
    return countDarkPixels(image, 20, 700, 200, 12) > 30 && !isWhite(image, 500, 450);
}

bool isLessonOverview(const Image& image) {
    return countDarkPixels(image, 20, 700, 150, 12) > 20 && isWhite(image, 850, 450) && !isWhite(image, 500, 600);
}

bool isScoreOverviewScreen(const Image& image) {
    return countDarkPixels(image, 30, 647, 140, 14) > 60 && countDarkPixels(image, 30, 627, 45, 14) > 15 &&
           countDarkPixels(image, 30, 328, 400, 36) > 200;
}

bool questionShown(const Program& program) {
    const auto p = program.pixel(300, top(269));
    return p && p->r > 100 && p->g < 60;
}

::testing::AssertionResult waitForScreen(Program& program, const std::function<bool(const Image&)>& shows,
                                         const std::string& name, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::optional<Image> shot;
    while (std::chrono::steady_clock::now() < end && program.running()) {
        shot = program.screenshot();
        if (shot && shows(*shot)) {
            shot->savePng(artifactFolder() + "/" + name + ".png");
            return ::testing::AssertionSuccess();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (shot) shot->savePng(artifactFolder() + "/" + name + "-unexpected.png");
    return ::testing::AssertionFailure() << name << " not shown" << (program.running() ? "" : " (the program ended)")
                                         << "; output: " << program.log();
}

}  // namespace harness
