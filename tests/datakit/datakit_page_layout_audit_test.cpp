// Every page of every narrated lesson, played with its real drawing from the
// generated folder over the recording layer (nothing plays, no real time),
// looked at as a reader looks at it: at each script row's first and last
// frame, at every change of the balloon's words and on the first frame of
// every page, every text the page draws (balloon lines, titles, labels,
// captions, key names, the message area) must lie inside the window and
// inside the balloon it is written in, and no shape, picture or figure may
// hide any of its glyphs, whether drawn after it or standing in front of it
// in depth. Two things that overlap where neither is text are left alone.
//
// The drawing routines note what they draw (ui/drawing_record.h) only while
// this test records a frame. The window is scissored to one pixel meanwhile:
// nothing is looked at in it, and the software GL skips the filling.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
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
#include "ui/drawing_record.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

#include "datakit/page_layout_known_faults.h"

namespace datakit_page_layout_audit_test {

namespace {

namespace record = vm::drawing_record;
using testing_support::EngineLesson;

constexpr float kWidth = 1124;
constexpr float kHeight = 765;

int32_t auditClock = 1000;
int auditTime() { return auditClock; }
bool shown = false;

// ---- Looking at one frame ----

struct Overlap {
    int x0, y0, x1, y1;  // the pixels whose centres lie in both boxes
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};
Overlap overlapOf(const record::Box& a, const record::Box& b) {
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    return {first(std::max(a.left, b.left)), first(std::max(a.bottom, b.bottom)), first(std::min(a.right, b.right)),
            first(std::min(a.top, b.top))};
}

// A texture's pixels, top row first as uploaded, read once a frame.
struct TexturePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
std::map<GLuint, TexturePixels> textures;
const TexturePixels& pixelsOf(GLuint texture) {
    auto found = textures.find(texture);
    if (found != textures.end()) return found->second;
    TexturePixels& t = textures[texture];
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.height);
    t.rgba.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!t.rgba.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return t;
}

// The alpha a cover's fragment has at a window pixel's centre.
float alphaAt(const record::Cover& c, int x, int y) {
    if (c.texture == 0) return c.colourAlpha;
    const TexturePixels& t = pixelsOf(c.texture);
    if (t.width == 0 || t.height == 0) return 0;
    const float fx = (static_cast<float>(x) + 0.5f - c.box.left) / (c.box.right - c.box.left);
    const float fy = (static_cast<float>(y) + 0.5f - c.box.bottom) / (c.box.top - c.box.bottom);
    const float u = c.uLeft + fx * (c.uRight - c.uLeft);
    const float v = c.vBottom + fy * (c.vTop - c.vBottom);
    const int col = std::clamp(static_cast<int>(u * static_cast<float>(t.width)), 0, t.width - 1);
    const int row = std::clamp(static_cast<int>(v * static_cast<float>(t.height)), 0, t.height - 1);
    const uint8_t a = t.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(col)) * 4 + 3];
    return static_cast<float>(a) / 255.0f * c.colourAlpha;
}

// Whether the cover's fragment at a pixel is there at all (the alpha test)
// and whether a reader would see it rather than what lies behind.
bool fragmentKept(const record::Cover& c, int x, int y) {
    return !c.alphaTested || alphaAt(c, x, y) > c.alphaRef;
}
bool fragmentOpaque(const record::Cover& c, int x, int y) {
    if (!fragmentKept(c, x, y)) return false;
    return !c.blended || alphaAt(c, x, y) > 0.5f;
}

// How many of the glyph's pixels the cover hides: drawn later and nearer
// (or without the depth test), it paints over them; drawn earlier, at the
// glyph's depth or nearer, its depth keeps the glyph out. At equal depth
// the first drawn wins, unless the later one was drawn to win ties
// (GL_LEQUAL, as the engine draws a page's words).
int hiddenPixels(const record::Glyph& g, const record::Cover& c) {
    const Overlap o = overlapOf(g.box, c.box);
    if (o.empty()) return 0;
    const bool later = c.order > g.order;
    if (later && c.depthTested && g.depthTested && !(c.depth < g.depth || (c.winsTies && c.depth == g.depth))) return 0;
    if (!later && !(g.depthTested && c.depthTested && (c.depth < g.depth || (!g.winsTies && c.depth == g.depth))))
        return 0;
    if (later && c.texture == 0 && c.blended && c.colourAlpha <= 0.5f) return 0;
    int hidden = 0;
    for (int y = o.y0; y < o.y1; ++y)
        for (int x = o.x0; x < o.x1; ++x)
            if (later ? fragmentOpaque(c, x, y) : fragmentKept(c, x, y)) ++hidden;
    return hidden;
}

bool inside(const record::Box& inner, const record::Box& outer) {
    return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f && inner.bottom >= outer.bottom - 0.5f &&
           inner.top <= outer.top + 0.5f;
}

// The frame's faults, one line each: the text and what is wrong with it,
// and where the text starts.
struct Fault {
    std::string line, place;
};
std::vector<Fault> faultsOf(const record::FrameDrawing& f) {
    std::vector<Fault> faults;
    std::set<std::string> seen;
    auto fault = [&](const record::Glyph& g, const std::string& what) {
        const record::Text& t = f.texts[static_cast<std::size_t>(g.text)];
        const std::string line = "\"" + t.words + "\" " + what;
        if (seen.insert(line).second)
            faults.push_back({line, "at " + std::to_string(std::lround(t.x)) + "," + std::to_string(std::lround(t.y))});
    };
    for (const record::Glyph& g : f.glyphs) {
        const record::Text& text = f.texts[static_cast<std::size_t>(g.text)];
        if (!inside(g.box, {0, 0, kWidth, kHeight})) fault(g, "runs out of the window");
        if (text.frameBox >= 0 && !inside(g.box, f.frameBoxes[static_cast<std::size_t>(text.frameBox)]))
            fault(g, "runs out of its balloon");
        for (const record::Cover& c : f.covers)
            if (hiddenPixels(g, c) >= 2) fault(g, "hidden by the " + c.what);
    }
    return faults;
}

// The words of the frame's balloons, to see when they change.
std::string balloonWords(const record::FrameDrawing& f) {
    std::string words;
    for (const record::Text& t : f.texts)
        if (t.frameBox >= 0) words += t.words + "|";
    return words;
}

// VELMAROC_PAGE_LAYOUT_PICTURES: the lesson frames (the frame counter, as
// the faults name them) to leave pictures of, drawn whole, for people to
// look at what a listed fault is or that its mend reads well.
bool pictureWanted(int32_t counter) {
    const char* wanted = std::getenv("VELMAROC_PAGE_LAYOUT_PICTURES");
    if (!wanted || !*wanted) return false;
    std::istringstream in(wanted);
    for (int32_t f = 0; in >> f;)
        if (f == counter) return true;
    return false;
}

void saveWindowPicture(const std::string& path) {
    const int w = static_cast<int>(kWidth), h = static_cast<int>(kHeight);
    const std::vector<testing_support::Pixel> pixels = testing_support::readPixels(0, 0, w, h);
    harness::Image image;
    image.width = w;
    image.height = h;
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const testing_support::Pixel& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
        }
    image.savePng(path);
}

// The clef, note and key sprites the program loads at its start. The walk
// draws with them, as the program does: without them a sprite is a plain
// square that hides the words its clear parts let through.
void loadStartUpSprites() {
    for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
    for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
    for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
}
void releaseStartUpSprites() {
    glDeleteTextures(static_cast<GLsizei>(vm::imageSet6Textures.size()), vm::imageSet6Textures.data());
    vm::imageSet6Textures.fill(0);
    glDeleteTextures(static_cast<GLsizei>(vm::imageSet7Textures.size()), vm::imageSet7Textures.data());
    vm::imageSet7Textures.fill(0);
}

// ---- Playing a lesson ----

void installRecorders(vm::Lesson& lesson) {
    lesson.output = vm::realScriptOutput();
    vm::ScriptOutput& out = lesson.output;
    out.stopSource = [](int32_t) {};
    out.playNarration = [](const vm::Lesson&, int32_t) {};
    out.playFluteNote = [](int32_t) {};
    out.playSample = [](int32_t) {};
    out.playHalfGainSample = [](int32_t, int32_t) {};
    out.restartFrameGrid = [] {};
    out.showFrame = [] { shown = true; };
    out.recordLastLesson = [](int32_t) {};
    out.writeNoteSelection = [](int32_t, const vm::NoteSelectionRecord&) {};
}

using testing_support::answerButtons;

// The frames of the page's script rows a reader sees first and last.
std::set<int32_t> rowEnds(const vm::Lesson& lesson, int32_t state) {
    std::set<int32_t> ends;
    const vm::PageRow* page = vm::findPage(lesson, state);
    if (!page) return ends;
    for (const vm::ScriptRow& row : page->script.rows) {
        ends.insert(row.first);
        ends.insert(row.last);
    }
    return ends;
}

class DataKitPageLayout : public ::testing::TestWithParam<int> {};

TEST_P(DataKitPageLayout, EveryWordOnEveryPageIsInTheWindowAndUncovered) {
    const EngineLesson& engineLesson = testing_support::kLessonsOnTheEngine[static_cast<std::size_t>(GetParam())];
    REQUIRE_GL_WINDOW();
    REQUIRE_AL_DEVICE();
    testing_support::clearGlWindow();
    testing_support::DataKitCopy folder;
    vm::Lesson& lesson = *engineLesson.lesson;
    loadStartUpSprites();

    auditClock = 1000;
    vm::elapsedTimeForTests = auditTime;
    // C4 in tune
    testing_support::startLessonRun(engineLesson, 261.6255653, static_cast<int32_t>(kHeight));
    installRecorders(lesson);
    const int32_t screen = vm::narratedLessonScreen(engineLesson.number);
    vm::session.currentScreen = screen;
    vm::frameClock.nextTimerInterval = 46;
    const screen_testing::ScreenDriver input{&lesson.unit};

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    record::FrameDrawing drawing;
    std::map<std::string, std::string> faults;  // the fault, and where it was first seen
    std::set<int32_t> statesSeen;
    int32_t lastState = -1, framesInState = 0, clicks = 0, looked = 0;
    std::string lastWords;
    bool stopped = false;
    for (int frame = 0; frame < 150000 && vm::session.currentScreen == screen; ++frame) {
        const int32_t state = lesson.shell.lessonprogress;
        if (state != lastState) {
            lastState = state;
            framesInState = 0;
        }
        // Each question answered after 40 frames, with a different button each
        // time; a page that holds the lesson longer than any page lasts, paged on.
        if (framesInState == 40) {
            const std::vector<int32_t> buttons = answerButtons(lesson);
            if (!buttons.empty())
                input.click(*lesson.definition.buttons[static_cast<std::size_t>(
                    buttons[static_cast<std::size_t>(clicks++) % buttons.size()])].widget);
        }
        if (framesInState > 0 && framesInState % 12000 == 0) input.click(vm::nextPageButton(lesson));
        const int32_t counter = lesson.shell.frameCounter;
        const int32_t topic = lesson.shell.currentTopic;
        auditClock += 46;
        vm::frameClock.frameStartTime = auditClock;
        vm::frameClock.audioClock = static_cast<int32_t>(vm::frameClock.consumedSampleCount / 44.1 + 0.5);
        const bool picture = pictureWanted(counter);
        if (picture) glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawing.clear();
        record::recording = &drawing;
        shown = false;
        try {
            vm::runLessonFrame(lesson);
        } catch (const vm::ProgramStopped& s) {
            stopped = true;
        }
        record::recording = nullptr;
        if (picture) {
            glEnable(GL_SCISSOR_TEST);
            if (shown) {
                const std::string folder = harness::artifactFolder() + "/page-layout";
                std::filesystem::create_directories(folder);
                saveWindowPicture(folder + "/lesson" + std::to_string(engineLesson.number) + "-topic" +
                                  std::to_string(topic) + "-f" + std::to_string(counter) + ".png");
            }
        }
        ++framesInState;
        if (stopped) break;
        if (!shown) continue;
        const std::string words = balloonWords(drawing);
        const bool firstOfPage = statesSeen.insert(state).second;
        const std::set<int32_t> ends = rowEnds(lesson, state);
        if (!firstOfPage && words == lastWords && !ends.contains(counter)) continue;
        lastWords = words;
        ++looked;
        if (const char* d = std::getenv("VELMAROC_PAGE_LAYOUT_DEBUG"); d && std::atoi(d) == counter) {
            for (const record::Glyph& g : drawing.glyphs)
                std::printf("glyph %d '%s' %.1f %.1f %.1f %.1f z%.4f t%d\n", g.order, drawing.texts[static_cast<std::size_t>(g.text)].words.c_str(), g.box.left, g.box.bottom, g.box.right, g.box.top, g.depth, g.depthTested);
            for (const record::Cover& c : drawing.covers)
                std::printf("cover %d %s %.1f %.1f %.1f %.1f z%.4f t%d tex%u at%d ref%.2f bl%d a%.2f\n", c.order, c.what.c_str(), c.box.left, c.box.bottom, c.box.right, c.box.top, c.depth, c.depthTested, c.texture, c.alphaTested, c.alphaRef, c.blended, c.colourAlpha);
        }
        textures.clear();
        for (const Fault& f : faultsOf(drawing)) {
            std::ostringstream where;
            where << "topic " << topic << " frame " << counter << ", " << f.place;
            faults.emplace("topic " + std::to_string(topic) + ": " + f.line, where.str());
        }
    }
    glDisable(GL_SCISSOR_TEST);
    releaseStartUpSprites();
    textures.clear();
    record::recording = nullptr;
    const bool leftTheLesson = vm::session.currentScreen != screen;
    if (lesson.definition.freeLessonMedia) lesson.definition.freeLessonMedia();
    else vm::releaseLessonMedia(lesson);
    vm::setStopHandler(nullptr);
    vm::elapsedTimeForTests = nullptr;
    vm::useRealCaptureHooks();
    alGetError();
    vm::session.currentScreen = 0;

    EXPECT_FALSE(stopped);
    EXPECT_TRUE(leftTheLesson) << "the walk never left the lesson";
    EXPECT_GT(looked, 10);
    // The faults still waiting for their mend are listed; any other fails,
    // and so does a listed one that no longer shows, so that the list only
    // shrinks.
    const std::string lesson_ = "lesson " + std::to_string(engineLesson.number) + " ";
    std::set<std::string> known;
    for (std::string_view k : kKnownLayoutFaults)
        if (k.starts_with(lesson_)) known.insert(std::string(k.substr(lesson_.size())));
    std::string fresh, mended;
    for (const auto& [fault, where] : faults)
        if (!known.contains(fault)) fresh += "\n  " + lesson_ + fault + " (first at " + where + ")";
    for (const std::string& k : known)
        if (!faults.contains(k)) mended += "\n  " + lesson_ + k;
    EXPECT_TRUE(fresh.empty()) << "words not readable as drawn:" << fresh;
    EXPECT_TRUE(mended.empty()) << "mended, to be taken off the list of known faults:" << mended;
}

std::string paramName(const ::testing::TestParamInfo<int>& info) {
    return "lesson" + std::to_string(testing_support::kLessonsOnTheEngine[static_cast<std::size_t>(info.param)].number);
}

INSTANTIATE_TEST_SUITE_P(EveryNarratedLesson, DataKitPageLayout,
                         ::testing::Range(0, static_cast<int>(testing_support::kLessonsOnTheEngine.size())), paramName);

}  // namespace

}  // namespace datakit_page_layout_audit_test
