// The generated pictures as the program's own drawing routines show them:
// the corner animation and the message area of the loading screen.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/stop.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "platform/paths.h"
#include "song/render/corner_animation.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "ui/message_area.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_screen_test {

namespace {

using testing_support::Pixel;

// Saves the window for people to look at, when the test run keeps artifacts.
void saveWindow(const std::vector<Pixel>& pixels, int width, int height, const std::string& name) {
    const char* folder = std::getenv("VELMAROC_TEST_ARTIFACTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Pixel& p = pixels[static_cast<std::size_t>((height - 1 - y) * width + x)];
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
        }
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png(surface, (std::string(folder) + "/" + name).c_str());
    cairo_surface_destroy(surface);
}

// How many pixels of the rectangle (y up) differ from the window's grey.
int drawnPixels(int x, int y, int width, int height) {
    int count = 0;
    for (const Pixel& p : testing_support::readPixels(x, y, width, height))
        if (std::abs(p.r - 229) > 6 || std::abs(p.g - 229) > 6 || std::abs(p.b - 229) > 6) ++count;
    return count;
}

TEST(DataKitScreens, TheCornerAnimationAndTheMessageAreaShowTheGeneratedPictures) {
    REQUIRE_GL_WINDOW();
    testing_support::DataKitCopy copy;
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        vm::openTextureArchive("images.prod/Images8");
        for (auto& texture : vm::imageSet8Textures) texture = vm::loadNextTexture(230, 100, 0, 0);
        vm::closeTextureArchive();
        for (int32_t step = 304; step <= 319; ++step) vm::loadImageSet9(step);
    } catch (const vm::ProgramStopped& stop) {
        FAIL() << "loading stopped with " << stop.stopNumber;
    }
    vm::setStopHandler(nullptr);

    for (int frame : {0, 19}) {
        testing_support::clearGlWindow();
        vm::drawCornerAnimation(frame);
        vm::drawMessageArea(frame == 0 ? 1 : 7, frame == 0 ? "Please wait: Initializing" : "Sing any note");
        // Most of each picture is opaque: the card fills its frame below the
        // clear band at its top, where the screens' labels stand.
        EXPECT_GT(drawnPixels(62, 104, 226, 76), 226 * 76 * 8 / 10) << "corner animation frame " << frame;
        EXPECT_LT(drawnPixels(62, 184, 226, 14), 226 * 14 / 20) << "corner animation frame " << frame;
        EXPECT_GT(drawnPixels(14, 14, 115, 78), 115 * 78 * 8 / 10) << "message picture";
        saveWindow(testing_support::readPixels(0, 0, 1124, 765), 1124, 765,
                   "datakit-loading-pictures-" + std::to_string(frame) + ".png");
    }
    glDeleteTextures(38, vm::imageSet8Textures.data());
    glDeleteTextures(14, vm::imageSet9Textures.data());
    vm::imageSet8Textures.fill(0);
    vm::imageSet9Textures.fill(0);
}

}  // namespace

}  // namespace datakit_screen_test
