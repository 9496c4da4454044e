// Lesson 102's interval-song quizzes on the generated folder: every song the
// quizzes can ask for is loaded as the lesson loads it, from the files the
// folder ships (nothing rendered), and is the song its button names, opening
// with the interval the quiz asks for, soon enough to show in the replay.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/song_staff.h"
#include "lesson_102_song_state.h"
#include "media/media_tables.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "ui/widgets.h"

namespace datakit_lesson_102_quiz_songs_test {

namespace {

namespace io = vm::inside_our_methods;
namespace fs = std::filesystem;

// The replay on the staff lasts 160 frames from the song's start.
constexpr int32_t kReplayFrames = 160;

class DataKitLesson102QuizSongs : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();  // the song goes onto the song source
        if (!alIsSource(vm::soundSources[vm::kAccompanimentSource])) vm::loadSampleTables(320);
        kept.emplace();
        vm::setStopHandler(vm::throwProgramStopped);
    }
    void TearDown() override {
        vm::setStopHandler(nullptr);
        vm::stopAllVoices();
        if (kept) kept->restore();
        vm::resetWidgetToolkit();
    }
    std::optional<lesson_102_song_state::KeptSongState> kept;
};

// The waves and notes files of the melodies, with their times.
std::map<std::string, fs::file_time_type> melodyFileTimes(const std::string& folder) {
    std::map<std::string, fs::file_time_type> times;
    for (const fs::directory_entry& e : fs::directory_iterator(folder + "/IntervalMelodies")) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".wav") || name.ends_with("ABC-Notes.txt")) times[name] = e.last_write_time();
    }
    return times;
}

TEST_F(DataKitLesson102QuizSongs, EveryQuizSongLoadsFromTheFolderAndOpensWithItsInterval) {
    testing_support::DataKitCopy copy;
    const std::map<std::string, fs::file_time_type> before = melodyFileTimes(copy.root());
    vm::resetWidgetToolkit();
    io::createLessonButtons();
    try {
        io::createSongAnswerButtons();
    } catch (const vm::ProgramStopped& stop) {
        FAIL() << "making the song buttons stopped with " << stop.stopNumber;
    }
    const std::array<const char*, 8> abbreviations{"P1", "M2", "M3", "P4", "P5", "M6", "M7", "P8"};
    for (int32_t r = 0; r < 8; ++r) {
        const int32_t song = io::songOfDraw(r);
        const int32_t halfSteps = song - 3;
        SCOPED_TRACE("song " + std::to_string(song));
        ASSERT_TRUE(fs::exists(copy.path("IntervalMelodies/Ascending_" + std::to_string(halfSteps) + ".wav")));
        ASSERT_TRUE(fs::exists(copy.path("IntervalMelodies/Ascending_" + std::to_string(halfSteps) + "ABC-Notes.txt")));
        try {
            io::loadIntervalMelody(song);
        } catch (const vm::ProgramStopped& stop) {
            ADD_FAILURE() << "loading stopped with " << stop.stopNumber;
            continue;
        }
        EXPECT_EQ(io::intervalDemo.demoQuestionNote, song);
        // The wave on the song source, long enough to hear the opening.
        ALint buffer = 0, size = 0;
        alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_BUFFER, &buffer);
        ASSERT_NE(buffer, 0);
        alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
        EXPECT_GT(size, 44100 * 2) << "a second of sound at least";

        // The song its button names, both in the first quiz (song titles)
        // and on the staff's bracket (the interval's abbreviation).
        EXPECT_EQ(vm::songTitle, io::songAnswerButtons[static_cast<std::size_t>(halfSteps)].caption);
        EXPECT_EQ(vm::songIntervalLabel(io::intervalDemo.demoQuestionNote), abbreviations[static_cast<std::size_t>(r)]);

        // Its opening interval, to the note the bracket reaches.
        const int32_t count = vm::melodyNoteCount;
        ASSERT_GE(count, 3);
        const int32_t second = vm::melodyNotes[0].tieState != 0 ? 2 : 1;
        EXPECT_EQ(vm::melodyNotes[static_cast<std::size_t>(second)].noteNumber - vm::melodyNotes[0].noteNumber,
                  halfSteps);

        // Both notes of the opening show within the replay.
        std::vector<int32_t> starts;
        for (int32_t i = 0; i < count; ++i) starts.push_back(vm::melodyNotes[static_cast<std::size_t>(i)].startMs);
        vm::SongReveal reveal;
        for (int32_t f = 0; f < kReplayFrames; ++f) reveal = vm::revealStep(reveal, starts, vm::viewTimeSpan);
        EXPECT_GT(reveal.shown, second) << "shown " << reveal.shown << " of the opening's " << second + 1;
        EXPECT_EQ(io::intervalDemo.shownSongLength, 0);  // none shown before the replay starts
    }
    // Read, not made: every wave and notes file as the folder shipped it.
    EXPECT_EQ(melodyFileTimes(copy.root()), before);
}

}  // namespace

}  // namespace datakit_lesson_102_quiz_songs_test
