// The tables of every narrated lesson on the engine (support/engine_lessons.h)
// hold together: each narrated page's script rows in order and apart but for
// the variants of one stretch, every event inside its page, every clip a row
// plays in the narration table and allowed some frames, the page table's
// start frames where the pages' scripts begin, and every topic reachable from
// the first by paging or by the script's own moves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lessons/shell/lesson_shell.h"
#include "support/engine_lessons.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace narrated_lesson_tables_test {

namespace {

using testing_support::EngineLesson;
using testing_support::kLessonsOnTheEngine;

class NarratedLessonTables : public ::testing::TestWithParam<EngineLesson> {
protected:
    void SetUp() override {
        vm::resetWidgetToolkit();
        GetParam().setUp();
    }
    const vm::LessonDefinition& definition() const { return GetParam().lesson->definition; }
};

// The frames a page's rows cover.
struct Span {
    int32_t first = INT32_MAX, last = INT32_MIN;
};
Span spanOf(const vm::NarratedScript& script) {
    Span s;
    for (const vm::ScriptRow& r : script.rows) {
        s.first = std::min(s.first, r.first);
        s.last = std::max(s.last, r.last);
    }
    return s;
}

TEST_P(NarratedLessonTables, RowsAreInOrderAndApartButForTheVariantsOfOneStretch) {
    for (const vm::PageRow& page : definition().pages) {
        if (page.kind != vm::PageKind::narrated) continue;
        SCOPED_TRACE("state " + std::to_string(page.state));
        const auto rows = page.script.rows;
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const vm::ScriptRow& r = rows[i];
            EXPECT_LE(r.first, r.last) << "row " << r.first;
            if (i == 0) continue;
            const vm::ScriptRow& before = rows[i - 1];
            if (r.first == before.first && r.last == before.last) {
                // Alternatives: each a variant of its own.
                EXPECT_NE(r.variant, vm::kEveryVariant) << "row " << r.first;
                EXPECT_NE(before.variant, vm::kEveryVariant) << "row " << r.first;
                EXPECT_NE(r.variant, before.variant) << "row " << r.first;
            } else {
                EXPECT_GT(r.first, before.last) << "row " << r.first << " after " << before.first << ".." << before.last;
            }
        }
    }
}

TEST_P(NarratedLessonTables, EveryEventLiesInsideItsPageAndJumpsWithinIt) {
    for (const vm::PageRow& page : definition().pages) {
        if (page.kind != vm::PageKind::narrated) continue;
        SCOPED_TRACE("state " + std::to_string(page.state));
        const Span span = spanOf(page.script);
        auto inside = [&](int32_t frame) { return frame >= span.first && frame <= span.last; };
        for (const vm::EventRow& e : page.script.events) {
            SCOPED_TRACE("event at " + std::to_string(e.first));
            EXPECT_LE(e.first, e.last);
            if (e.kind == vm::Event::leave) {
                // The page ends where its last row ends, or at once (a page that only sets up the next).
                EXPECT_TRUE(e.first == span.last + 1 || (e.first == span.first && span.first == span.last))
                    << span.first << ".." << span.last;
                continue;
            }
            EXPECT_TRUE(inside(e.first) && inside(e.last));
            if (e.kind == vm::Event::jump || e.kind == vm::Event::jumpWhen) {
                EXPECT_TRUE(inside(e.target)) << e.target;
            }
            if (e.kind == vm::Event::jumpBy) {
                ASSERT_NE(e.jumpTo, nullptr);
                for (int32_t frame = e.first; frame <= e.last; ++frame) {
                    EXPECT_TRUE(inside(e.jumpTo(frame))) << frame;
                }
            }
            if (e.kind == vm::Event::branch) {
                for (int32_t target : e.targets) {
                    if (target != 0) {
                        EXPECT_TRUE(inside(target)) << target;
                    }
                }
            }
            if (e.kind == vm::Event::topic) {
                EXPECT_NE(vm::findTopic(*GetParam().lesson, e.target), nullptr);
            }
        }
    }
}

TEST_P(NarratedLessonTables, ThePageTableStartsEachNarratedPageWhereItsScriptBegins) {
    std::set<int32_t> states;
    for (const vm::PageRow& page : definition().pages) {
        if (page.kind == vm::PageKind::leaving) continue;
        EXPECT_TRUE(states.insert(page.state).second) << "one row per state: " << page.state;
        EXPECT_FALSE(vm::stateName(*GetParam().lesson, page.state).empty()) << page.state;
        if (page.kind != vm::PageKind::narrated) continue;
        EXPECT_EQ(page.startFrame, spanOf(page.script).first) << "state " << page.state;
    }
}

TEST_P(NarratedLessonTables, EveryClipARowPlaysIsInTheNarrationTableAndHasFramesToSound) {
    const vm::NarrationMedia* media = definition().narration;
    ASSERT_NE(media, nullptr);
    const auto count = static_cast<int32_t>(media->clips.size());
    for (const vm::PageRow& page : definition().pages) {
        if (page.kind != vm::PageKind::narrated) continue;
        for (const vm::ScriptRow& row : page.script.rows) {
            if (row.narration == 0 || row.narration == vm::kStopOnly) continue;
            SCOPED_TRACE("row " + std::to_string(row.first));
            vm::ClipRange clips{row.narration, row.narration};
            if (row.narration < vm::kStopOnly) {
                ASSERT_NE(definition().cueClips, nullptr);
                clips = definition().cueClips(row.narration);
            }
            EXPECT_GE(clips.first, 1);
            EXPECT_LE(clips.last, count);
            EXPECT_LE(clips.first, clips.last);
            const vm::ClipWindow window = vm::rowClipWindow(page.script, row, true);
            EXPECT_GT(window.lastFrame - window.firstFrame + 1 - window.skippedFrames, 0);
            for (int32_t k = clips.first; k <= clips.last && k <= count; ++k)
                EXPECT_GT(vm::clipFrameCount(media->clips[static_cast<std::size_t>(k - 1)]), 0) << "clip " << k;
        }
    }
}

// Every clip's limits are its shortest row window over the pages that play
// it, and its words are its row's balloon unless the lesson gives words of
// its own (which then differ from the balloon, or there is none).
TEST_P(NarratedLessonTables, EveryClipsLimitsAndWordsComeFromTheRowsThatPlayIt) {
    const vm::LessonDefinition& d = definition();
    ASSERT_NE(d.narration, nullptr);
    const std::span<const vm::NarrationClip> clips = d.narration->clips;
    if (d.narrationLines.empty()) GTEST_SKIP() << "the lesson does not name its narration lines yet";
    ASSERT_EQ(d.narrationLines.size(), clips.size()) << "the lesson names its narration lines";
    const std::vector<vm::NarratedScript> pages = vm::narratedScripts(d.pages);
    std::vector<vm::NarrationClip> fitted(clips.begin(), clips.end());
    vm::fitClipsToScript(fitted, pages, d.cueClips);
    int32_t given = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const vm::NarrationClip& clip = clips[i];
        const vm::NarrationLine& line = d.narrationLines[i];
        SCOPED_TRACE("clip " + std::to_string(i + 1) + " " + std::string(clip.fileName));
        EXPECT_EQ(clip.fileName, line.fileName);
        EXPECT_EQ(clip.firstFrame, fitted[i].firstFrame);
        EXPECT_EQ(clip.lastFrame, fitted[i].lastFrame);
        EXPECT_EQ(clip.skippedFrames, fitted[i].skippedFrames);
        const vm::ScriptRow* row = vm::firstRowPlaying(pages, static_cast<int32_t>(i + 1));
        const std::string balloon = row ? vm::balloonWords(row->balloon) : std::string();
        if (line.kind == vm::ClipWords::balloon) {
            EXPECT_FALSE(balloon.empty()) << "a clip that says its balloon has one";
            EXPECT_EQ(clip.words, balloon);
        } else if (!line.words.empty()) {
            EXPECT_NE(std::string(line.words), balloon) << "words the same as the balloon: saysBalloon";
            ++given;
        }
    }
    // The words a lesson gives are the exceptions.
    EXPECT_LE(given, static_cast<int32_t>(clips.size()) / 3);
}

// A lesson prepared by the engine's plan decodes each clip of its narration
// exactly once, in batches the plan's steps reach before the bar is full and
// the last step ends the loading.
TEST_P(NarratedLessonTables, ThePreparationPlanLoadsEveryClipOnceWithinItsSteps) {
    const vm::LessonDefinition& d = definition();
    if (!d.preparation.steps.empty()) GTEST_SKIP() << "the lesson prepares by steps of its own";
    const vm::PreparationPlan& plan = d.preparation.plan;
    if (!d.narration) GTEST_SKIP() << "no narration";
    std::vector<int32_t> loads(d.narration->clips.size() + 1, 0);
    for (const vm::NarrationSteps& n : plan.narration) {
        SCOPED_TRACE("steps " + std::to_string(n.first) + ".." + std::to_string(n.last));
        EXPECT_LE(n.first, n.last);
        EXPECT_GT(n.first, 3) << "the narration follows the pictures";
        EXPECT_LE(n.last, d.preparation.lastStep);
        for (int32_t step = n.first; step <= n.last; ++step) {
            const auto batch = static_cast<std::size_t>(n.firstBatch + step - n.first);
            ASSERT_LT(batch, plan.batches.size());
            for (int32_t k = plan.batches[batch].first; k <= plan.batches[batch].last; ++k) {
                ASSERT_GE(k, 1);
                ASSERT_LT(static_cast<std::size_t>(k), loads.size());
                ++loads[static_cast<std::size_t>(k)];
            }
        }
    }
    for (std::size_t k = 1; k < loads.size(); ++k) EXPECT_EQ(loads[k], 1) << "clip " << k;
    for (const vm::PictureSetStep& p : plan.pictureSets) {
        EXPECT_NE(p.set, nullptr);
        EXPECT_LT(p.step, d.preparation.lastStep);
    }
}

TEST_P(NarratedLessonTables, PagingOrTheScriptReachesEveryTopicFromTheFirst) {
    const vm::LessonDefinition& d = definition();
    std::set<int32_t> topics;
    for (const vm::PageRow& page : d.pages)
        if (page.topic != 0) topics.insert(page.topic);
    std::set<int32_t> reached{d.firstTopic};
    std::vector<int32_t> open{d.firstTopic};
    while (!open.empty()) {
        const int32_t topic = open.back();
        open.pop_back();
        std::vector<int32_t> moves{vm::pagedTopic(*GetParam().lesson, topic, true),
                                   vm::pagedTopic(*GetParam().lesson, topic, false)};
        // The script's own moves from the page: its topic events.
        if (const vm::PageRow* page = vm::findTopic(*GetParam().lesson, topic)) {
            for (const vm::EventRow& e : page->script.events) {
                if (e.kind == vm::Event::topic || e.kind == vm::Event::leave) moves.push_back(e.target);
                if (e.kind == vm::Event::topicBy) moves.push_back(topic + e.target);
            }
            moves.insert(moves.end(), page->leadsTo.begin(), page->leadsTo.end());
        }
        for (int32_t to : moves)
            if (topics.count(to) && reached.insert(to).second) open.push_back(to);
    }
    // The parts of a longer page come with it.
    for (const vm::PageRow& page : d.pages)
        if (page.insideTopic != 0 && reached.count(page.insideTopic)) reached.insert(page.topic);
    EXPECT_EQ(reached, topics);
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, NarratedLessonTables, ::testing::ValuesIn(testing_support::kLessonsOnTheEngine),
                         [](const auto& info) { return testing_support::testNameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(TheTestsOwn, NarratedLessonTables, ::testing::ValuesIn(testing_support::kTestLessons),
                         [](const auto& info) { return testing_support::testNameOf(info.param); });

}  // namespace

}  // namespace narrated_lesson_tables_test
