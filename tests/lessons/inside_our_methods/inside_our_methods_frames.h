// Lesson 102 walked frame by frame over the recording layer, as its tests
// start it: the quiz's voices stopped as the lesson stops them, and for the
// interval screen of topics 9 and 10 its faces taken as loaded and a song
// list to read; the quizzes' songs noted, neither rendered nor played.
#pragma once

#include <cstdint>
#include <string>

#include "core/ids.h"
#include "exercises/recognition/melody_names.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "media/shared_image_sets.h"
#include "support/lesson_recorder.h"
#include "support/temp_folder.h"

namespace inside_our_methods_frames {

namespace io = vm::inside_our_methods;
using namespace testing_support::lesson_log;

class LessonFrames
    : public testing_support::LessonRecorder<io::lesson, io::createLessonButtons, vm::insideOurMethodsScreen> {
protected:
    // Sounding voices: the lesson's own stop of the voices stays, else only
    // the quiz's flag is cleared where the lesson would stop them.
    enum class Voices { recorded, sounding };
    explicit LessonFrames(uint32_t noted, Voices voices = Voices::recorded) : LessonRecorder(noted), voices_(voices) {}

    void SetUp() override {
        LessonRecorder::SetUp();
        // The quiz's question pages are drawn by the engine as pages with a
        // scene of their own: recorded as the narrated pages are.
        io::lesson.output.drawPage = [](const vm::Lesson&, const vm::PageRow& page, int32_t frame) {
            if (page.kind == vm::PageKind::narrated && narratedDrawing) return narratedDrawing(page, frame);
            drawn.emplace_back(page.state, frame);
            noteIf(noted::drawing, "draw" + std::to_string(frame));
        };
        if (voices_ == Voices::recorded) io::lesson.definition.stopVoices = [] { io::quiz.topicInitialised = false; };
        vm::intervalButtonImagesLoaded = true;
        std::string names;
        for (int i = 0; i < 26; ++i) names += "label     07     123    C4    Song\n";
        data.folder().write(vm::kMelodyNamesPath, names);
        // The quizzes' songs are neither rendered nor played.
        io::quizSound.loadMelody = [](int32_t song) { note("load" + std::to_string(song)); };
        io::quizSound.playSong = [] {};
    }
    void TearDown() override {
        io::quizSound = io::realQuizSound();
        vm::intervalButtonImagesLoaded = false;
        LessonRecorder::TearDown();
    }

    testing_support::TempDataFolder data;

private:
    Voices voices_;
};

}  // namespace inside_our_methods_frames
