// Lesson 2's first pages frame by frame over the recording layer (no window,
// no real time): the clips start on their rows' first frames, the Welcome's
// fast card animation, the teacher's scripted clicks on the options page,
// the singing screen's overview, the pages' moves to the next, and the
// teacher's timeline.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/spoken_lengths.h"
#include "media/samples.h"
#include "platform/paths.h"
#include "support/datakit_folder.h"
#include "support/lesson_recorder.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/pages.h"
#include "lessons/instructions/teacher.h"
#include "lessons/shell/narrated_frame.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace instructions_pages_test {

namespace {

namespace in = vm::instructions;

using namespace testing_support::lesson_log;

// `happened` holds the sounds: "say4@16", "flute27@3274", "stop2@3294".
class InstructionsPages
    : public testing_support::LessonRecorder<in::lesson, in::createLessonButtons, vm::instructionsLessonScreen> {
protected:
    InstructionsPages() : LessonRecorder(noted::stop | noted::say | noted::flute) {}

    // Frames until the state is left (at most `limit`), with a look at each.
    static void runState(int32_t state, int limit, const std::function<void()>& look = {}) {
        for (int i = 0; i < limit && shell().lessonprogress == state; ++i) {
            frame();
            if (look) look();
        }
    }
};

TEST_F(InstructionsPages, TheFeedbackTalksAboutTheTakesOwnCaseFirstAndCutsTheOtherShort) {
    struct Case {
        int32_t hits;
        std::vector<std::string> said;  // the result rows' clips, with the frames they start on
    };
    vm::songOptions.AcceptMinimum = 75;
    const Case cases[] = {
        {0, {"say67@7047", "say69@7279"}},
        {75, {"say68@7047", "say70@7279"}},  // the card went back, yet the talk is of a success
        {90, {"say68@7047", "say70@7279"}},
    };
    for (const Case& c : cases) {
        vm::exercisePoints[vm::pitchHitPoints] = c.hits;
        enter(12);
        happened.clear();
        drawn.clear();
        runState(in::singExerciseFeedBack, 500);
        std::vector<std::string> said;
        for (const std::string& h : happened)
            if (h == "say67@7047" || h == "say68@7047" || h == "say69@7279" || h == "say70@7279") said.push_back(h);
        EXPECT_EQ(said, c.said) << c.hits;
        // Each case's cut: the frame shown once past it is the next row's start.
        const bool success = c.hits >= 75;
        const int32_t cut = success ? 7437 : 7159;
        const int32_t to = success ? 7492 : 7279;
        const auto at = std::find(drawn.begin(), drawn.end(), std::pair<int32_t, int32_t>{in::singExerciseFeedBack, cut});
        ASSERT_NE(at, drawn.end()) << c.hits;
        ASSERT_NE(at + 1, drawn.end());
        EXPECT_EQ((at + 1)->second, to) << c.hits;
        EXPECT_EQ((at + 2)->second, to + 1) << c.hits;
    }
}

TEST_F(InstructionsPages, TheToleranceTalkNarrowsItsDiagramsAndEndsAtTheGuessIntroduction) {
    vm::songOptions.AcceptMinimum = 75;
    vm::exercisePoints[vm::pitchHitPoints] = 80;
    enter(12);
    runState(in::singExerciseFeedBack, 5000);
    EXPECT_EQ(shell().lessonprogress, in::introGuessExercise);
    for (const vm::ScriptRow& row : in::pageScript(in::singExerciseFeedBack).rows) {
        if (row.narration < 71) continue;
        EXPECT_TRUE(saw("say" + std::to_string(row.narration) + "@" + std::to_string(row.first))) << row.first;
    }

    struct Case {
        int32_t frame;
        uint64_t diagram;  // 0: none
        bool frozen;
        const char* heading;
        int32_t titleX;
    };
    const Case cases[] = {
        {7500, 0, true, "introduction: Going from broad to fine tuning", 300},
        {8900, in::scene::toleranceDiagram1, true, "introduction: Going from broad to fine tuning", 300},
        {9000, in::scene::toleranceDiagram2, true, "introduction: Going from broad to fine tuning", 300},
        {9900, in::scene::toleranceDiagram3, true, "introduction: Going from broad to fine tuning", 300},
        {10300, in::scene::toleranceDiagram4, true, "introduction: Going from broad to fine tuning", 300},
        {10845, 0, true, "introduction: Going from broad to fine tuning", 300},
        {10846, 0, false, "introduction: Going from broad to fine tuning", 300},
        {10847, 0, false, "introduction: Testing the whole range", 30},
    };
    const uint64_t diagrams = in::scene::toleranceDiagram1 | in::scene::toleranceDiagram2 |
                              in::scene::toleranceDiagram3 | in::scene::toleranceDiagram4;
    for (const Case& c : cases) {
        const in::PageFrame p = in::planPage(in::singExerciseFeedBack, c.frame);
        ASSERT_NE(p.row, nullptr) << c.frame;
        EXPECT_EQ(p.row->scene & diagrams, c.diagram) << c.frame;
        EXPECT_EQ((p.row->scene & in::scene::frozenTake) != 0, c.frozen) << c.frame;
        EXPECT_EQ(p.heading.view(), c.heading) << c.frame;
        EXPECT_EQ(p.titleX, c.titleX) << c.frame;
    }
}

TEST_F(InstructionsPages, EachRowStartsItsClipOnItsFirstFrameAndEachPageMovesOnAtItsEnd) {
    enter(2);
    runState(in::welcome, 4000);
    ASSERT_EQ(shell().lessonprogress, in::selectNotesToSing);
    EXPECT_EQ(shell().frameCounter, 2987);  // its start frame's work is left out
    EXPECT_EQ(drawn.back(), (std::pair<int32_t, int32_t>{in::welcome, in::kWelcomeEnd}));
    runState(in::selectNotesToSing, 1000);
    ASSERT_EQ(shell().lessonprogress, in::introSingExerciseIntro);
    EXPECT_EQ(shell().frameCounter, 3779);
    EXPECT_EQ(drawn.back().second, in::kSelectNotesEnd);
    runState(in::introSingExerciseIntro, 4000);
    EXPECT_EQ(shell().lessonprogress, in::demoSingExercise);
    EXPECT_EQ(drawn.back().second, in::kIntroSingEnd);

    int clips = 0;
    for (int32_t state : {in::welcome, in::selectNotesToSing, in::introSingExerciseIntro}) {
        for (const vm::ScriptRow& row : in::pageScript(state).rows) {
            if (row.narration > 0) {
                EXPECT_TRUE(saw("say" + std::to_string(row.narration) + "@" + std::to_string(row.first)))
                    << "clip " << row.narration << " at " << row.first;
                ++clips;
            }
            if (row.narration == vm::kStopOnly) {
                EXPECT_TRUE(saw("stop1@" + std::to_string(row.first))) << row.first;
            }
        }
    }
    EXPECT_EQ(clips, 18 + 11 + 36);
    // Each clip once, and the click's sound at each of the seven clicks.
    EXPECT_EQ(std::count_if(happened.begin(), happened.end(), [](const std::string& h) { return h.rfind("say", 0) == 0; }),
              clips + 7);
}

TEST_F(InstructionsPages, TheFastStretchShowsEveryStepOfTheCardsWayInAboutAHundredAndFortyFrames) {
    enter(2);
    vm::setFrameCounter(in::lesson, in::kFastStretchStart - 1);
    runState(in::welcome, 400, [] {
        if (shell().frameCounter >= 2600) shell().lessonprogress = -1;  // enough
    });
    std::vector<int32_t> frames;
    for (const auto& [state, frame] : drawn)
        if (frame >= in::kFastStretchStart && frame < in::kFastStretchEnd) frames.push_back(frame);
    EXPECT_GE(frames.size(), 135u);
    EXPECT_LE(frames.size(), 145u);
    ASSERT_GE(frames.size(), 4u);
    // 9 script frames a displayed frame at first, 12 from 1203, 13 from 1631, 14 from 2059.
    EXPECT_EQ(frames[0], 871);
    EXPECT_EQ(frames[1], 880);
    EXPECT_EQ(frames[2], 889);
    auto after = [&frames](int32_t f) { return *std::upper_bound(frames.begin(), frames.end(), f); };
    EXPECT_EQ(after(1203) - after(after(1203)), -12);
    EXPECT_EQ(after(2100) - after(after(2100)), -14);
    std::set<int32_t> steps;
    for (int32_t f : frames) {
        const in::BoxStep s = in::boxStepAt(in::welcome, f);
        steps.insert(s.step);
        EXPECT_GE(s.t, 0) << f;
        EXPECT_LT(s.t, 30) << f;  // a step lasts 20 or 30 frames
    }
    for (int32_t s = 10; s <= 85; ++s) EXPECT_EQ(steps.count(s), 1u) << "step " << s;
    // From 2511 the counter moves by one again.
    const auto from = std::find_if(drawn.begin(), drawn.end(), [](const auto& d) { return d.second >= 2511; });
    ASSERT_NE(from, drawn.end());
    ASSERT_NE(std::next(from), drawn.end());
    EXPECT_EQ(std::next(from)->second, from->second + 1);
    // The teacher is drawn at the advanced counter; the card at the frame's own.
    const in::PageFrame p = in::planPage(in::welcome, 1203);
    ASSERT_TRUE(p.teacher);
    EXPECT_EQ(p.teacher->frame, 1214);
    EXPECT_EQ(p.box, (in::BoxStep{25, 12}));
}

TEST_F(InstructionsPages, TheTeacherClicksFourNotesAndTwoOptionsOnTheOptionsPage) {
    enter(3);
    vm::Widget& c4 = in::buttons.noteKeys[24];
    runState(in::selectNotesToSing, 1000, [&c4] {
        const int32_t f = shell().frameCounter - 1;  // the frame just drawn
        if (f == 3250) {
            EXPECT_EQ(c4.state, vm::WidgetState::hovered);
        }
        if (f == 3270) {
            EXPECT_EQ(c4.state, vm::WidgetState::leftPressed);
            EXPECT_EQ(in::demos.singOptionsDemo.chosenNotes[1], 27);
            EXPECT_EQ(c4.value, 0);
        }
        if (f == 3268) {
            const in::PageFrame p = in::planPage(in::selectNotesToSing, 3268);
            ASSERT_TRUE(p.teacher);
            EXPECT_EQ(p.teacher->y, 331);  // one pixel higher on the click
        }
        if (f == 3515) {
            EXPECT_EQ(vm::songOptions.trainingsMode, 0);
        }
        if (f == 3516) {
            EXPECT_EQ(vm::songOptions.trainingsMode, 1);
            EXPECT_EQ(in::demos.singOptionsDemo.acceptMinimumField.caption, "30");
            EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
            EXPECT_FALSE(vm::songOptions.showPitchProgression);
        }
    });
    for (const char* h : {"say2@3268", "stop1@3274", "flute27@3274", "stop2@3294", "say2@3319", "flute29@3325",
                          "stop2@3345", "say2@3510", "say2@3569", "say2@3725"})
        EXPECT_TRUE(saw(h)) << h;
    EXPECT_EQ(flutes, (std::vector<int32_t>{27, 29, 31, 32}));
    EXPECT_EQ(c4.state, vm::WidgetState::idle);
    const std::array<int32_t, 6> chosen{27, 29, 31, 32, 74, 74};
    for (std::size_t s = 0; s < chosen.size(); ++s)
        EXPECT_EQ(in::demos.singOptionsDemo.chosenNotes[s + 1], chosen[s]) << s + 1;
    EXPECT_EQ(in::demos.singOptionsDemo.noteSelected[32], 1);
    EXPECT_TRUE(vm::songOptions.showPitchProgression);
    EXPECT_EQ(in::demos.singOptionsDemo.pitchProgressionToggle.value, 0);
}

// The note exercise moves the lesson's keys, which are the options page's
// keys too; a user who pages back from it finds them in the page's rows.
TEST_F(InstructionsPages, PagedBackFromTheExerciseTheOptionsPageHasItsKeysInItsRows) {
    for (int32_t layout : {1, in::kExerciseLayout}) {
        in::placeNoteAnswerButtons(layout);
        enter(3);
        runThrough(2988);  // the page's set-up
        struct Case {
            int32_t key, xLeft, yBottom;
        };
        for (const Case& c : {Case{0, 30, 300}, Case{11, 525, 300}, Case{24, 30, 480}, Case{47, 525, 570},
                              Case{48, 570, 570}, Case{49, 570, 300}, Case{51, 570, 480}}) {
            const vm::Widget& key = in::buttons.noteKeys[static_cast<std::size_t>(c.key)];
            EXPECT_EQ(key.xLeft, c.xLeft) << layout << " key " << c.key;
            EXPECT_EQ(key.xRight, c.xLeft + 36) << layout << " key " << c.key;
            EXPECT_EQ(key.yBottom, c.yBottom) << layout << " key " << c.key;
            EXPECT_EQ(key.yTop, c.yBottom + 80) << layout << " key " << c.key;
        }
    }
}

TEST_F(InstructionsPages, TheOverviewBuildsTheSongAndShowsTheToleranceAndTheArrowPictures) {
    enter(4);
    runState(in::introSingExerciseIntro, 3818 - 3778 + 1);
    EXPECT_EQ(vm::referenceNote.noteNumber, 27);
    EXPECT_EQ(vm::melodyNotes[0].syllable, "Do");
    EXPECT_DOUBLE_EQ(vm::pitchWindowCents, 50.0);
    struct Case {
        int32_t frame;
        bool bullsEye;
        int32_t arrowPictures;
    };
    for (const Case& c : {Case{3817, false, 0}, Case{3818, true, 0}, Case{4150, true, 0}, Case{4151, false, 0},
                          Case{5938, false, 0}, Case{5939, false, 1}, Case{6086, false, 2}, Case{6632, false, 3},
                          Case{6633, false, 0}}) {
        const in::PageFrame p = in::planPage(in::introSingExerciseIntro, c.frame);
        EXPECT_EQ((p.scene & in::scene::bullsEye) != 0, c.bullsEye) << c.frame;
        EXPECT_EQ(p.arrowPictureKind, c.arrowPictures) << c.frame;
        EXPECT_EQ(p.heading.view(), "introduction: Singing Exercise Overview");
        EXPECT_EQ(p.titleX, 300);
    }
    EXPECT_EQ(in::planPage(in::introSingExerciseIntro, 3798).loadingBarEnd, 740);
}

TEST_F(InstructionsPages, TheTimelineKeepsItsGivenRowsAndHasNoGap) {
    const auto rows = in::teacherTimeline(false);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().first, in::kFirstTeacherFrame);
    EXPECT_EQ(rows.back().last, in::kLastTeacherFrame);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, rows[i - 1].last + 1) << rows[i].first;

    struct Case {
        int32_t frame, figure;
        bool talking;
    };
    for (const Case& c : {Case{4, 0, false}, Case{15, 0, false}, Case{16, 0, true}, Case{16 + 55, 0, true},
                          Case{16 + 56, 0, false}, Case{2535, 0, false}, Case{2536, 0, true}, Case{3722, 1, false},
                          Case{3723, 2, false}, Case{3724, 3, false}, Case{3725, 2, false},
                          // The telling rows of the later pages, whatever their clips' lengths.
                          Case{14137, 0, false}, Case{14486, 0, false}, Case{14487, 0, true}, Case{14487 + 64, 0, true},
                          Case{14487 + 65, 0, false}, Case{14612 + 93, 0, true}, Case{14612 + 94, 0, false},
                          Case{14612 + 97, 0, false}, Case{14612 + 98, 0, true}, Case{14612 + 139, 0, true},
                          Case{14612 + 140, 0, false}, Case{27906, 0, false}, Case{28007, 0, false}}) {
        const vm::TeacherPose pose = in::teacherPose(c.frame);
        EXPECT_EQ(pose.stop, 0) << c.frame;
        EXPECT_EQ(pose.figure, c.figure) << c.frame;
        EXPECT_EQ(pose.talking, c.talking) << c.frame;
        if (!c.talking) {
            EXPECT_EQ(pose.mouth, 3) << c.frame << ": not the rest kind";
        }
    }
    // The answer to the take: failed below the accept minimum, accepted from it.
    vm::songOptions.AcceptMinimum = 75;
    vm::exercisePoints[vm::pitchHitPoints] = 74;
    EXPECT_FALSE(in::teacherPose(in::kTakeAnswerFrame + 31).talking);
    vm::exercisePoints[vm::pitchHitPoints] = 75;
    EXPECT_TRUE(in::teacherPose(in::kTakeAnswerFrame + 31).talking);
    for (int32_t outside : {3, 28008}) EXPECT_EQ(in::teacherPose(outside).stop, in::kTeacherStop) << outside;
    EXPECT_THROW(in::drawTeacherTimeline(0, 0, 28008), vm::ProgramStopped);
}

}  // namespace

// ---- The teacher talks for as long as the generated clips speak ----

namespace {

// Script frames from the clip's start to its last loud sample, as decoded.
int32_t measuredSpokenFrames(const vm::NarrationClip& clip, std::vector<uint8_t>& decoded) {
    const std::string name = "Sounds/" + std::string(clip.fileName);
    std::vector<int16_t> samples;
    int32_t rate = 0;
    if (vm::isOggClip(clip)) {
        int32_t size = 0;
        ALenum format = 0;
        vm::decodeOggFile(name, decoded, size, rate, format);
        samples.resize(static_cast<std::size_t>(size) / 2);
        std::memcpy(samples.data(), decoded.data(), samples.size() * 2);
    } else {
        const auto wav = harness::readWavSamples(vm::resolvePath(name), &rate);
        if (!wav) return -1;
        samples = *wav;
    }
    return vm::spokenFramesOfSamples(samples, 1, rate);
}

}  // namespace

// The words of a balloon's lines, in their order.
std::vector<std::string> wordsOf(std::span<const std::string_view> lines) {
    std::vector<std::string> words;
    for (std::string_view line : lines)
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            if (end > at) words.emplace_back(line.substr(at, end - at));
            at = end + 1;
        }
    return words;
}

// After the take the learning box holds the demonstration's four cards: the
// sung one up in the second compartment's first slot after a take in tune, or
// back at the end of the first after a rejected one, the others closed up in
// the first. While the feedback page shows that box it talks about those
// cards: no balloon it shows covers one with its body (a tail may point at
// one), each stands inside the window, and
// the balloon that keeps its width rather than cover them (its longest line
// is wider) shows all its words, in order, on lines that fit it.
TEST(InstructionsFeedbackLayout, NoBalloonCoversTheCardsOfTheBoxItTalksAbout) {
    struct Card {
        int32_t compartment, slot;
    };
    const Card cards[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}};
    auto covers = [](const vm::BalloonArea& a, const Card& c) {
        const in::Point p = in::learningBoxCardPosition(c.compartment, c.slot);
        // The card with the frame drawn round the sung one.
        return a.left < p.x + 37 && p.x - 1 < a.right && a.bottom < p.y + 81 && p.y - 1 < a.top;
    };
    vm::session.lessonTextFont = 2;
    vm::songOptions.AcceptMinimum = 75;
    int shown = 0, kept = 0;
    for (const int32_t hits : {0, 90}) {
        vm::exercisePoints[vm::pitchHitPoints] = hits;
        for (int32_t frame = 7047; frame < 10846; ++frame) {
            const in::PageFrame p = in::planPage(in::singExerciseFeedBack, frame);
            ASSERT_TRUE(p.scene & in::scene::frozenTake) << frame;
            if (!p.balloon) continue;
            ++shown;
            const vm::BalloonShown& b = *p.balloon;
            const vm::BalloonArea area = vm::balloonArea(b);
            SCOPED_TRACE(std::to_string(hits) + " hits, frame " + std::to_string(frame) + ": " +
                         std::string(p.row->balloon.lines[0]));
            for (const Card& c : cards) EXPECT_FALSE(covers(area, c)) << c.compartment << "/" << c.slot;
            EXPECT_GE(area.left, 0);
            EXPECT_LE(area.right, 1124);
            EXPECT_LE(area.top, 765);
            std::vector<std::string_view> lines;
            for (const vm::ShortText& line : b.lines) {
                lines.push_back(line.view());
                EXPECT_LE(9 * static_cast<int>(line.view().size()) + 10, area.right - area.left) << line.view();
            }
            EXPECT_EQ(wordsOf(lines), wordsOf(p.row->balloon.lines));
            if (p.row->balloon.keepsWidth && b.lines.size() > 3 && !b.lines[3].empty()) {
                ++kept;
                EXPECT_EQ(b.x, p.row->balloon.place.x);
                EXPECT_EQ(area.right - area.left, p.row->balloon.width);
                EXPECT_EQ(b.y, p.row->balloon.place.y) << "grown upwards, away from its tail";
                EXPECT_EQ(b.height, 90);
            }
        }
    }
    EXPECT_GT(shown, 6000);
    EXPECT_EQ(kept, 7279 - 7047) << "the take in tune's first comment, every frame";
}

TEST(DataKitLessonTwoTeacher, TalksExactlyWhileEachClipOfTheFirstPagesSpeaks) {
    std::vector<uint8_t> decoded(16000000);
    const std::string saved = vm::dataFolder;
    vm::dataFolder = testing_support::generatedDataFolder() + "/";
    // As the preparation reads them beside the clips, and builds the timeline from them.
    vm::loadSpokenLengths(in::narrationClips, 19050);
    in::buildTeacherTimeline();
    const auto timeline = in::teacherTimeline(false);
    int rows = 0;
    for (int32_t state : {in::welcome, in::selectNotesToSing, in::introSingExerciseIntro}) {
        for (const vm::ScriptRow& row : in::pageScript(state).rows) {
            if (row.narration <= 0 || !vm::showsTeacher(row.teacher)) continue;
            const vm::NarrationClip& clip = in::narrationClip(row.narration);
            if (clip.words.empty()) continue;  // the page flip: no words
            const vm::TimelineRow* t = vm::findTimelineRow(timeline, row.first);
            ASSERT_NE(t, nullptr) << row.first;
            EXPECT_EQ(t->first, row.first);
            const vm::TalkingStretches& s = t->stretches;
            const int32_t talks = std::max({s.talkEnd1, s.talkEnd2, s.talkEnd3});
            EXPECT_NEAR(talks, measuredSpokenFrames(clip, decoded), 1) << clip.fileName << " at " << row.first;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 17 + 11 + 36);
    vm::dataFolder = saved;
    in::buildTeacherTimeline();  // back to the lengths of no folder
}

}  // namespace instructions_pages_test
