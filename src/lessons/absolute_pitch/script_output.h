// Where lesson 1's script meets sound, pictures, the screen and the shell:
// every sound it starts or stops, every page it draws, every jump of its
// frame counter and every change of page goes through these hooks. The
// program uses the real ones; tests put recorders in their place and run the
// script frame by frame without a window or a sound card.
#pragma once

#include <cstdint>

#include "lessons/absolute_pitch/page_plan.h"

namespace vm::absolute_pitch {

// A humming page's frame (topics 2, 4 and 6).
struct HummingFrame {
    int32_t topic = 2;
    int32_t frame = 0;
    std::string_view title;
    ShortText instruction;
    std::string_view message;
    bool pitched = false;        // the newest block has a pitch
    float pitchHeight = 0;       // its height
    bool showFirstNote = false;  // topics 4 and 6: the first hummed note at x 500
    float firstHeight = 0;
    ShortText recognizedLabel;   // topic 6: "as " + the recognised note
    int32_t targetVerdict = 0;   // 0 no line, 1 too low, 2 the same note, 3 too high
};

// A question page's frame (topics 8, 10 and 12).
struct QuestionFrame {
    int32_t topic = 8;
    int32_t frame = 0;
    std::string_view title;
    std::string_view message;
};

struct ScriptOutput {
    void (*stopSource)(int32_t source);
    void (*playNarration)(int32_t number);  // silences the narration source first
    void (*playFluteNote)(int32_t noteNumber);
    void (*restartFrameGrid)();
    void (*loaderStep)(int32_t step);  // one step of the preparation's loader
    void (*loadTeacherPictures)();     // the walking teacher ("Images1")
    void (*loadLargePictures)();       // "Images37"
    bool (*loadNoteButtonStep)(int32_t step);
    void (*drawPreparation)(int32_t frame);
    void (*drawPage)(const PageFrame& page);
    void (*drawHummingPage)(const HummingFrame& page);
    void (*drawQuestionPage)(const QuestionFrame& page);
    void (*setFrameCounter)(int32_t frame);
    void (*changeTopic)(int32_t topic);  // currentTopic := topic, then gotoTopic(false)
    void (*recordLastLesson)(int32_t lesson);
};
extern ScriptOutput scriptOutput;
void useRealScriptOutput();

// The real hooks one by one, for recorders that pass a call on.
void realSetFrameCounter(int32_t frame);
void realChangeTopic(int32_t topic);

}  // namespace vm::absolute_pitch
