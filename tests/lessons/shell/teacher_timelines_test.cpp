// A teacher's rows built from a page's script rows and the measured clips:
// the talking follows each clip's phrases, a variant row talks as the longer
// clip does, and a row cut short at its start keeps its talking in time.
#include "lessons/shell/teacher_timelines.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace teacher_timelines_test {

namespace {

// Clip n speaks clipFrames[n] frames with clipPauses[n] between its phrases.
constexpr std::array<int32_t, 4> clipFrames{0, 40, 90, 120};
const std::array<std::vector<vm::PhrasePause>, 4> clipPauses{
    {{}, {}, {{30, 34}}, {{20, 24}, {70, 75}}}};
int32_t framesOf(int32_t narration) { return clipFrames[static_cast<std::size_t>(narration)]; }
std::span<const vm::PhrasePause> pausesOf(int32_t narration) { return clipPauses[static_cast<std::size_t>(narration)]; }

// Which relative frames of the row talk, from 0 to `frames` - 1.
std::vector<bool> talkingFrames(const vm::TimelineRow& row, int32_t frames) {
    std::vector<bool> talking;
    for (int32_t f = 0; f < frames; ++f) talking.push_back(vm::poseOfRow(row, row.first + f).talking);
    return talking;
}
std::vector<bool> talkingSpans(int32_t frames, std::initializer_list<std::pair<int32_t, int32_t>> spans) {
    std::vector<bool> talking(static_cast<std::size_t>(frames), false);
    for (const auto& [from, to] : spans)
        for (int32_t f = from; f < to; ++f) talking[static_cast<std::size_t>(f)] = true;
    return talking;
}

vm::ScriptRow shown(int32_t first, int32_t last, int32_t narration) {
    vm::ScriptRow row;
    row.first = first;
    row.last = last;
    row.narration = narration;
    row.teacher = {100, 200, 0};
    return row;
}

TEST(TeacherTimelines, TheTeacherTalksThroughEachPhraseOfHisClipAndRestsInItsPauses) {
    const std::array<vm::ScriptRow, 5> rows{{
        shown(100, 199, 1),
        shown(200, 299, 2),
        shown(300, 499, 3),
        shown(500, 599, 3),  // a variant of the same frames: the longer clip
        vm::ScriptRow{600, 699, 2},  // no teacher shown
    }};
    const std::vector<vm::TimelineRow> timeline = vm::timelineFromRows(rows, framesOf, pausesOf);
    ASSERT_EQ(timeline.size(), 4u);
    EXPECT_EQ(talkingFrames(timeline[0], 100), talkingSpans(100, {{0, 40}}));
    EXPECT_EQ(talkingFrames(timeline[1], 100), talkingSpans(100, {{0, 30}, {34, 90}}));
    EXPECT_EQ(talkingFrames(timeline[2], 200), talkingSpans(200, {{0, 20}, {24, 70}, {75, 120}}));
    // Without the pauses, one stretch for the whole clip.
    const std::vector<vm::TimelineRow> whole = vm::timelineFromRows(rows, framesOf);
    EXPECT_EQ(talkingFrames(whole[2], 200), talkingSpans(200, {{0, 120}}));

    // Variants start on one frame: the row talks as the longer clip does,
    // whichever comes first.
    struct Variants {
        int32_t first, second, longer;
    };
    for (const Variants& v : {Variants{2, 3, 3}, Variants{3, 2, 3}, Variants{1, 2, 2}, Variants{2, 1, 2}}) {
        const std::array<vm::ScriptRow, 2> variants{{shown(100, 299, v.first), shown(100, 299, v.second)}};
        const std::vector<vm::TimelineRow> one = vm::timelineFromRows(variants, framesOf, pausesOf);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(vm::talkingEnd(one[0].stretches), framesOf(v.longer)) << v.first << "," << v.second;
        const auto expected = pausesOf(v.longer);
        EXPECT_EQ(vm::pausesOfStretches(one[0].stretches), std::vector<vm::PhrasePause>(expected.begin(), expected.end()))
            << v.first << "," << v.second;
    }
}

TEST(TeacherTimelines, ARowCutShortAtItsStartKeepsItsTalkingWhereItWasInTime) {
    const vm::TalkingStretches three = vm::talkingInPhrases(120, pausesOf(3), 3);
    struct Case {
        int32_t cut;
        std::vector<bool> talking;  // of the 130 frames from the cut
    };
    const Case cases[] = {
        {0, talkingSpans(130, {{0, 20}, {24, 70}, {75, 120}})},
        {10, talkingSpans(130, {{0, 10}, {14, 60}, {65, 110}})},
        {22, talkingSpans(130, {{2, 48}, {53, 98}})},   // inside the first pause
        {30, talkingSpans(130, {{0, 40}, {45, 90}})},   // inside the second phrase
        {72, talkingSpans(130, {{3, 48}})},             // inside the second pause
        {119, talkingSpans(130, {{0, 1}})},
        {120, talkingSpans(130, {})},                   // after the last word
    };
    for (const Case& c : cases) {
        const vm::TimelineRow row{1000, 1129, 0, vm::stretchesAfter(three, c.cut)};
        EXPECT_EQ(talkingFrames(row, 130), c.talking) << c.cut;
        EXPECT_FALSE(vm::poseOfRow(row, 1129).talking) << c.cut;
    }
}

TEST(TeacherTimelines, AClipsWordsLastToTheEndOfTheTalkingBegunInsideItsRow) {
    constexpr auto talks = [](int32_t first, int32_t last, int32_t end1, int32_t start2 = 0, int32_t end2 = 0) {
        return vm::TimelineRow{first, last, 0, {end1, 3, start2, end2, 3, 0, 0, 3}};
    };
    const std::array<vm::TimelineRow, 5> timeline{{
        talks(90, 109, 15),        // begins before the clips' rows below
        talks(110, 139, 12),
        talks(140, 199, 20, 25, 44),  // two stretches: the second ends the talking
        talks(200, 249, 0),        // rests throughout
        talks(250, 400, 140),      // talks past the end of a short row
    }};
    struct Case {
        vm::NarrationClip clip;
        int32_t frames;
        const char* what;
    };
    const Case cases[] = {
        {{"a.ogg", "Words.", 100, 199}, 84, "rows from 110 and 140 begin inside; 140 + 44 - 100"},
        {{"a.ogg", "Words.", 110, 139}, 12, "one row"},
        {{"a.ogg", "Words.", 100, 199, 10}, 74, "ten frames left out by a jump"},
        {{"a.ogg", "Words.", 200, 249}, 0, "a resting row"},
        {{"a.ogg", "Words.", 250, 299}, 50, "no further than the row's end"},
        {{"a.ogg", "", 110, 139}, 0, "a sound"},
        {{"a.ogg", "Words.", 0, -1}, 0, "never played"},
        {{"a.ogg", "Words.", 95, 105}, 0, "no row begins inside"},
    };
    for (const Case& c : cases) EXPECT_EQ(vm::talkFramesOfClip(timeline, c.clip), c.frames) << c.what;
}

}  // namespace

}  // namespace teacher_timelines_test
