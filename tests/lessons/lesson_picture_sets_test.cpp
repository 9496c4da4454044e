// A lesson whose pages name every set they draw holds a set only while a page
// that draws it runs: a change of page frees the sets the new page does not
// draw, and loads again those it draws that an earlier page had loaded, so
// the page finds loaded exactly what it would have found had nothing been
// freed. Sets no page names are the lesson's for the whole visit.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "lessons/lesson_media.h"
#include "media/texture_archive.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_picture_sets_test {

namespace {

std::array<GLuint, 4> textures{};
const std::array<vm::PictureSlot, 1> kSlotA{{{4, 4, &textures[0]}}};
const std::array<vm::PictureSlot, 1> kSlotB{{{4, 4, &textures[1]}}};
const std::array<vm::PictureSlot, 1> kSlotC{{{4, 4, &textures[2]}}};
const std::array<vm::PictureSlot, 1> kSlotWide{{{4, 4, &textures[3]}}};
vm::LessonPictureSet setA{"SetA", kSlotA};
vm::LessonPictureSet setB{"SetB", kSlotB};
vm::LessonPictureSet setC{"SetC", kSlotC};
vm::LessonPictureSet lessonWide{"SetWide", kSlotWide};  // loaded by the preparation, named by no page

vm::LessonPictureSet* const kPaged[] = {&setA, &setB, &setC};

// What is loaded, as "A B" (the lesson-wide set as "W"), each loaded set
// with a live texture and every other with none.
std::string loadedSets() {
    std::string loaded;
    const std::pair<const char*, vm::LessonPictureSet*> sets[] = {
        {"A", &setA}, {"B", &setB}, {"C", &setC}, {"W", &lessonWide}};
    for (const auto& [name, set] : sets) {
        const GLuint texture = *set->pictures[0].texture;
        if (set->loaded != (texture != 0 && glIsTexture(texture))) return std::string("texture of ") + name + " wrong";
        if (set->loaded) loaded += loaded.empty() ? name : std::string(" ") + name;
    }
    return loaded;
}

}  // namespace

class LessonPictureSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        std::filesystem::create_directories(data.path("images.prod"));
        for (const char* name : {"SetA", "SetB", "SetC", "SetWide"})
            ASSERT_TRUE(vm::writeTextureArchive(data.path(std::string("images.prod/") + name),
                                                {{4, 4, std::vector<uint8_t>(64, 90)}}));
    }
    void TearDown() override {
        for (vm::LessonPictureSet* set : {&setA, &setB, &setC, &lessonWide}) vm::freeImageSet(*set);
    }

    testing_support::TempDataFolder data;
};

TEST_F(LessonPictureSetsTest, APageFindsLoadedWhatItWouldHaveFoundAndNothingElseThePagesName) {
    vm::loadImageSet(lessonWide);
    vm::loadImageSet(setA);  // the first page's own load

    struct Step {
        std::vector<vm::LessonPictureSet*> drawn;  // the page entered
        vm::LessonPictureSet* loadsItself;         // then the page's own event row loads this
        const char* loadedOnEntry;
        const char* why;
    };
    const Step steps[] = {
        {{&setB}, &setB, "W", "A is not drawn: freed; B was never loaded, its page loads it"},
        {{&setA, &setB}, nullptr, "A B W", "A was loaded before: it is back before the page draws"},
        {{&setC}, nullptr, "W", "a set never loaded stays for its page to load, as before"},
        {{}, &setC, "W", "a page that loads a set it does not draw"},
        {{&setB}, nullptr, "B W", "C goes at the next change, B comes back"},
        {{&setA, &setC}, nullptr, "A C W", "every set put aside comes back when drawn"},
    };
    for (const Step& step : steps) {
        vm::holdOnlyDrawnSets(kPaged, step.drawn);
        EXPECT_EQ(loadedSets(), step.loadedOnEntry) << step.why;
        if (step.loadsItself) vm::loadImageSet(*step.loadsItself);
    }
}

}  // namespace lesson_picture_sets_test
