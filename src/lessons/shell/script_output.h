// Where a lesson's script meets sound, pictures, the screen and its own
// counter: every sound it starts or stops, every picture set it loads, every
// loader step, every frame it shows, every jump of its frame counter and
// every change of page goes through these hooks. The program uses the real
// ones; tests put recorders in their place and run the script frame by frame
// without a window or a sound card. Each lesson keeps its own (Lesson::output);
// what a lesson's pages draw goes through the lesson's own drawing hooks,
// which its recorders replace the same way.
#pragma once

#include <cstdint>

#include "lessons/lesson_media.h"
#include "userdata/users_file.h"

namespace vm {

struct Lesson;
struct PageRow;

struct ScriptOutput {
    void (*stopSource)(int32_t source);
    void (*playNarration)(const Lesson& lesson, int32_t number);  // silences the narration source first
    void (*playFluteNote)(int32_t noteNumber);
    void (*restartFrameGrid)();
    void (*loaderStep)(Lesson& lesson, int32_t step);  // one step of the preparation's table
    void (*loadPictureSet)(LessonPictureSet& set);     // the whole set, unless it is loaded
    bool (*loadNoteButtonStep)(int32_t step);          // one step of the program-wide note buttons
    void (*drawPreparation)(const Lesson& lesson, int32_t frame);
    // A narrated page's frame in the engine's order (drawPage), no swap.
    void (*drawPage)(const Lesson& lesson, const PageRow& page, int32_t frame);
    void (*showFrame)();                               // the frame drawn goes on screen
    void (*setFrameCounter)(Lesson& lesson, int32_t frame);
    void (*changeTopic)(Lesson& lesson, int32_t topic);  // currentTopic := topic, then gotoTopic(false)
    void (*recordLastLesson)(int32_t lesson);
    // The signed-in user's note selection of an exercise category.
    void (*writeNoteSelection)(int32_t category, const NoteSelectionRecord& record);
    // One step of a picture set loaded over several calls (loadPictureSetStep).
    bool (*loadPictureSetStep)(LessonPictureSet& set, int32_t step);
    bool (*loadIntervalButtonStep)(int32_t step);      // one step of the program-wide interval keys
    void (*playSample)(int32_t sound);                 // an entry of the sample table on the narration source
    void (*playHalfGainSample)(int32_t source, int32_t sound);  // an entry of the sample table at half gain
};

ScriptOutput realScriptOutput();

// The real hooks one by one, for recorders that pass a call on.
void realSetFrameCounter(Lesson& lesson, int32_t frame);
void realChangeTopic(Lesson& lesson, int32_t topic);
void realLoaderStep(Lesson& lesson, int32_t step);

}  // namespace vm
