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
std::array<GLuint, 5> slideTextures{};
const std::array<vm::PictureSlot, 5> kSlides{{{4, 4, &slideTextures[0]},
                                              {8, 8, &slideTextures[1]},
                                              {4, 4, &slideTextures[2]},
                                              {8, 8, &slideTextures[3]},
                                              {4, 4, &slideTextures[4]}}};
vm::LessonPictureSet slides{"Slides", kSlides};  // five pictures, each of its own grey
const std::array<vm::PictureSlot, 1> kSlotA{{{4, 4, &textures[0]}}};
const std::array<vm::PictureSlot, 1> kSlotB{{{4, 4, &textures[1]}}};
const std::array<vm::PictureSlot, 1> kSlotC{{{4, 4, &textures[2]}}};
const std::array<vm::PictureSlot, 1> kSlotWide{{{4, 4, &textures[3]}}};
vm::LessonPictureSet setA{"SetA", kSlotA};
vm::LessonPictureSet setB{"SetB", kSlotB};
vm::LessonPictureSet setC{"SetC", kSlotC};
vm::LessonPictureSet lessonWide{"SetWide", kSlotWide};  // loaded by the preparation, named by no page

vm::LessonPictureSet* const kPaged[] = {&setA, &setB, &setC};
vm::LessonPictureSet* const kPagedWithSlides[] = {&setA, &slides};

uint8_t greyOf(std::size_t picture) { return static_cast<uint8_t>(40 + 30 * picture); }

// The slides held, as "0 3", each with the texels of its own picture (a
// picture read where another was due would show that one's grey).
std::string heldSlides() {
    std::string held;
    for (std::size_t i = 0; i < kSlides.size(); ++i) {
        const GLuint texture = slideTextures[i];
        if (texture == 0) continue;
        if (!glIsTexture(texture)) return "slide " + std::to_string(i) + " named but gone";
        std::vector<uint8_t> texels(static_cast<std::size_t>(kSlides[i].width * kSlides[i].height * 4));
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        if (texels.front() != greyOf(i) || texels.back() != greyOf(i)) return "slide " + std::to_string(i) + " wrong";
        held += held.empty() ? std::to_string(i) : " " + std::to_string(i);
    }
    return held;
}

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
        std::vector<vm::ArchivePicture> pictures;
        for (std::size_t i = 0; i < kSlides.size(); ++i) {
            const auto side = kSlides[i].width;
            pictures.push_back({side, side, std::vector<uint8_t>(static_cast<std::size_t>(side * side * 4), greyOf(i))});
        }
        ASSERT_TRUE(vm::writeTextureArchive(data.path("images.prod/Slides"), pictures));
    }
    void TearDown() override {
        // Leaving the lesson forgets the running page and what was put aside.
        vm::releaseLessonPictures();
        for (vm::LessonPictureSet* set : {&setA, &setB, &setC, &lessonWide, &slides}) vm::freeImageSet(*set);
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

// Of a set a page draws in part, only the pictures it draws are held: loaded
// in part while the page runs, trimmed and completed at each change of page,
// each picture read from its own place in the archive.
TEST_F(LessonPictureSetsTest, APageHoldsOnlyThePicturesItDrawsOfASet) {
    vm::LessonPictureSet* const onlyA[] = {&setA};
    vm::LessonPictureSet* const withSlides[] = {&setA, &slides};
    const vm::DrawnPictures slides13[] = {{&slides, 0b01010}};
    const vm::DrawnPictures slides34[] = {{&slides, 0b11000}};

    // A page that does not draw the slides loads them for a later page: they
    // wait aside and come with the page that draws them.
    vm::holdOnlyDrawnSets(kPagedWithSlides, onlyA);
    vm::loadImageSet(slides);
    EXPECT_FALSE(slides.loaded);
    EXPECT_EQ(heldSlides(), "");

    struct Step {
        std::span<vm::LessonPictureSet* const> drawn;
        std::span<const vm::DrawnPictures> pictures;
        const char* held;
        const char* why;
    };
    const Step steps[] = {
        {withSlides, slides13, "1 3", "put aside, back with the two pictures the page draws"},
        {withSlides, slides34, "3 4", "1 goes, 4 comes, 3 stays"},
        {withSlides, {}, "0 1 2 3 4", "a page that names no pictures draws the whole set"},
        {onlyA, {}, "", "a page that does not draw it"},
        {withSlides, slides13, "1 3", "put aside whole, back in part"},
    };
    for (const Step& step : steps) {
        vm::holdOnlyDrawnSets(kPagedWithSlides, step.drawn, step.pictures);
        EXPECT_EQ(heldSlides(), step.held) << step.why;
        EXPECT_EQ(slides.loaded, std::string(step.held) != "") << step.why;
    }

    // A state entered without a change of page gets the pictures it draws,
    // and loses none; a set its page loads is loaded as far as it draws it.
    vm::drawOnlyDrawnPictures(kPagedWithSlides, withSlides, slides34);
    EXPECT_EQ(heldSlides(), "1 3 4");
    vm::freeImageSet(slides);
    vm::loadImageSet(slides);
    EXPECT_EQ(heldSlides(), "3 4");
    EXPECT_TRUE(slides.loaded);
}

// Loaded a picture a frame, a set the running page draws in part keeps only
// those pictures, and reads on past the others.
TEST_F(LessonPictureSetsTest, ASetLoadedStepByStepKeepsWhatThePageDraws) {
    vm::LessonPictureSet* const withSlides[] = {&slides};
    const vm::DrawnPictures slides04[] = {{&slides, 0b10001}};
    vm::holdOnlyDrawnSets(kPagedWithSlides, withSlides, slides04);
    int32_t step = 0;
    while (!vm::loadPictureSetStep(slides, step)) ++step;
    EXPECT_EQ(step, static_cast<int32_t>(kSlides.size()) + 1);
    EXPECT_EQ(heldSlides(), "0 4");
}

}  // namespace lesson_picture_sets_test
