// Probes for drawing tests that put real pictures on the GL test window: the
// colour a picture is painted in, and where the pixels of that ink lie.
#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "support/gl_window.h"
#include "support/widget_palette.h"

namespace testing_support {

// A pixel painted in ink: the ink itself, or the ink darkened where the
// texture filter mixes a thin stroke with the transparent texels around it.
inline bool paintedIn(const Pixel& p, Colour ink) {
    const double inkSquare = double(ink.r) * ink.r + double(ink.g) * ink.g + double(ink.b) * ink.b;
    const double shade = (double(p.r) * ink.r + double(p.g) * ink.g + double(p.b) * ink.b) / inkSquare;
    if (shade < 0.45 || shade > 1.15) return false;
    return std::abs(p.r - shade * ink.r) <= 25 && std::abs(p.g - shade * ink.g) <= 25 &&
           std::abs(p.b - shade * ink.b) <= 25;
}

// Where the pixels painted in one ink lie inside a box (y up).
struct Blob {
    int count = 0;
    int left = 0, right = 0, bottom = 0, top = 0;
    double centreX = 0, centreY = 0;
};

inline Blob blobOf(Colour ink, int x, int y, int width, int height) {
    Blob blob;
    blob.left = x + width;
    blob.bottom = y + height;
    blob.right = x - 1;
    blob.top = y - 1;
    std::vector<Pixel> pixels = readPixels(x, y, width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!paintedIn(pixels[static_cast<std::size_t>(row * width + column)], ink)) continue;
            ++blob.count;
            blob.left = std::min(blob.left, x + column);
            blob.right = std::max(blob.right, x + column);
            blob.bottom = std::min(blob.bottom, y + row);
            blob.top = std::max(blob.top, y + row);
            blob.centreX += x + column + 0.5;
            blob.centreY += y + row + 0.5;
        }
    }
    if (blob.count > 0) {
        blob.centreX /= blob.count;
        blob.centreY /= blob.count;
    }
    return blob;
}

// The colour a picture is painted in: its most frequent fully opaque texel.
inline Colour inkOf(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::map<uint32_t, int> counts;
    for (std::size_t p = 0; p + 3 < rgba.size(); p += 4)
        if (rgba[p + 3] == 255) ++counts[uint32_t(rgba[p]) << 16 | uint32_t(rgba[p + 1]) << 8 | rgba[p + 2]];
    uint32_t best = 0;
    int bestCount = -1;
    for (auto [colour, count] : counts)
        if (count > bestCount) std::tie(best, bestCount) = std::tie(colour, count);
    return {int(best >> 16), int(best >> 8 & 255), int(best & 255)};
}

}  // namespace testing_support
