/*
 * Collects a scene's text in one fixed queue shared by the whole file, then writes it in a single
 * pass. Queuing copies the characters into the queue's own buffer and notes whether blending is on
 * at that moment. Drawing replays the entries in queue order with depth testing off, puts the
 * blend and depth switches back as they were, and empties the queue.
 */
#include "lessons/shell/scene_words.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "ui/screen_text.h"

namespace vm {

namespace {

struct SceneWordsQueue {
    std::array<QueuedSceneWords, kSceneWordsCapacity> entries{};
    std::size_t count = 0;
    std::array<char, kSceneWordsCharacters> characters{};
    std::size_t charactersUsed = 0;
};
SceneWordsQueue queue;

}  // namespace

void queueSceneWords(int32_t font, std::string_view words, float x, float y, const Rgba& colour) {
    if (queue.count == queue.entries.size()) return;
    // Compared by subtraction, which cannot wrap because charactersUsed never exceeds the buffer:
    // with 4090 used, six characters still fit and seven are dropped.
    if (words.size() > queue.characters.size() - queue.charactersUsed) return;
    char* copy = queue.characters.data() + queue.charactersUsed;
    std::copy(words.begin(), words.end(), copy);
    queue.charactersUsed += words.size();
    queue.entries[queue.count++] = {font, std::string_view(copy, words.size()), x, y, colour,
                                    glIsEnabled(GL_BLEND) == GL_TRUE};
}

std::span<const QueuedSceneWords> queuedSceneWords() { return {queue.entries.data(), queue.count}; }

void forgetSceneWords() {
    queue.count = 0;
    queue.charactersUsed = 0;
}

void drawSceneWords() {
    if (queue.count == 0) return;
    const bool depthTested = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool blended = glIsEnabled(GL_BLEND) == GL_TRUE;
    glDisable(GL_DEPTH_TEST);
    for (const QueuedSceneWords& w : queuedSceneWords()) {
        if (w.blended) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        gl::setColour(w.colour);
        drawTextAt(w.font, w.words, w.x, w.y);
    }
    if (blended) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    if (depthTested) glEnable(GL_DEPTH_TEST);
    forgetSceneWords();
}

}  // namespace vm
