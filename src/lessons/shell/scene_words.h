// Words that belong to a page's scene (a picture's labels, the names over a
// chart) where the teacher may stand in front of the scene: the scene queues
// them, and the engine writes them in its words step, over the teacher and
// under the balloon, the way it writes every word of a page. A frame that
// queues more than the queue holds loses what does not fit, never more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/gl_shapes.h"

namespace vm {

inline constexpr std::size_t kSceneWordsCapacity = 64;
inline constexpr std::size_t kSceneWordsCharacters = 4096;

struct QueuedSceneWords {
    int32_t font = 0;
    std::string_view words;  // in the queue's own characters
    float x = 0, y = 0;      // window pixels, as the text routines take them
    Rgba colour{};
    bool blended = false;  // blending was on where the scene queued them
};

// The words are copied, so a scene may queue text it builds on the stack.
// Words that would overflow the entries or the characters are dropped whole.
void queueSceneWords(int32_t font, std::string_view words, float x, float y, const Rgba& colour);

std::span<const QueuedSceneWords> queuedSceneWords();

// The engine's side: each frame starts with an empty queue, and the page's
// words step writes what was queued over everything drawn so far, without
// touching the depth buffer, so what the page draws after still covers
// them. Writing empties the queue.
void forgetSceneWords();
void drawSceneWords();

}  // namespace vm
