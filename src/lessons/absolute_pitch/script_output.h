// What lesson 1's humming pages and question pages draw inside the engine's
// page, through hooks: each hands its plan to one hook (the narrated pages'
// drawing goes through the lesson's ScriptOutput). The program
// draws (without the swap, which the lesson engine makes); tests put
// recorders in their place, beside the lesson's ScriptOutput
// (lessons/shell/script_output.h), and run the script frame by frame without
// a window.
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

struct PageOutput {
    void (*drawHummingPage)(const HummingFrame& page);
    void (*drawQuestionPage)(const QuestionFrame& page);
};
extern PageOutput pageOutput;
void useRealPageOutput();

}  // namespace vm::absolute_pitch
