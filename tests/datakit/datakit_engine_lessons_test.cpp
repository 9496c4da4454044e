// The generated narration of every narrated lesson on the engine
// (support/engine_lessons.h): every clip a script row plays is in the
// generated folder, decodes, and ends within every row that plays it (the
// rows' limits come from the lesson's script and event rows) and within the
// limit its narration table gives it.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/lesson_media.h"
#include "lessons/shell/lesson_shell.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "support/engine_lessons.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_engine_lessons_test {

namespace {

using testing_support::EngineLesson;

class DataKitEngineLessonClips : public ::testing::TestWithParam<EngineLesson> {
protected:
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        saved = vm::dataFolder;
        vm::dataFolder = testing_support::generatedDataFolder() + "/";
        vm::resetWidgetToolkit();
        GetParam().setUp();
    }
    void TearDown() override {
        vm::dataFolder = saved;
        vm::setStopHandler(nullptr);
    }
    std::string saved;
};

TEST_P(DataKitEngineLessonClips, EveryClipARowPlaysExistsAndEndsWithinThatRow) {
    REQUIRE_AL_DEVICE();
    const vm::LessonDefinition& d = GetParam().lesson->definition;
    ASSERT_NE(d.narration, nullptr);
    vm::NarrationMedia& media = *d.narration;
    const auto count = static_cast<int32_t>(media.clips.size());
    for (const vm::NarrationClip& clip : media.clips)
        EXPECT_TRUE(vm::fileExists(vm::resolvePath("Sounds/" + std::string(clip.fileName)))) << clip.fileName;
    vm::createNarrationBuffers(media, 1);
    vm::loadNarrationRange(media, 1, count, 2, 3);
    int rows = 0;
    for (const vm::PageRow& page : d.pages) {
        if (page.kind != vm::PageKind::narrated) continue;
        for (const vm::ScriptRow& row : page.script.rows) {
            if (row.narration == 0 || row.narration == vm::kStopOnly) continue;
            const vm::ClipRange clips = row.narration < vm::kStopOnly ? d.cueClips(row.narration)
                                                                      : vm::ClipRange{row.narration, row.narration};
            for (int32_t k = clips.first; k <= clips.last && k <= count; ++k) {
                const bool spoken = !media.clips[static_cast<std::size_t>(k - 1)].words.empty();
                const vm::ClipWindow window = vm::rowClipWindow(page.script, row, spoken);
                const double limitMs =
                    (window.lastFrame - window.firstFrame + 1 - window.skippedFrames) * vm::kScriptFrameMs;
                const double ms = testing_support::bufferMilliseconds(vm::narrationBuffer(media, k));
                EXPECT_GT(ms, 0.0) << media.clips[static_cast<std::size_t>(k - 1)].fileName;
                EXPECT_LE(ms, limitMs) << media.clips[static_cast<std::size_t>(k - 1)].fileName << " in the row at "
                                       << row.first << " of state " << page.state;
            }
            ++rows;
        }
    }
    // The narration table's own limits: a lesson whose pages do not play
    // their clips yet keeps each clip's shortest row there.
    int limited = 0;
    for (int32_t k = 1; k <= count; ++k) {
        const vm::NarrationClip& clip = media.clips[static_cast<std::size_t>(k - 1)];
        if (vm::clipFrameCount(clip) == 0) continue;
        EXPECT_LE(testing_support::bufferMilliseconds(vm::narrationBuffer(media, k)), vm::clipTimeLimitMs(clip))
            << clip.fileName;
        ++limited;
    }
    EXPECT_GT(rows + limited, 0);
    vm::deleteNarrationBuffers(media, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, DataKitEngineLessonClips, ::testing::ValuesIn(testing_support::kLessonsOnTheEngine),
                         [](const auto& info) { return testing_support::testNameOf(info.param); });

}  // namespace

}  // namespace datakit_engine_lessons_test
