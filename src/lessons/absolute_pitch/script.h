// Lesson 1's script on the lesson engine: its pages' event rows and the
// calls they make, the hooks of its humming pages (one microphone block a
// frame) and question pages, its preparation's loader steps and the wait
// after them, and the plan of a narrated frame. The page table that names
// them is the lesson's (lesson.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lessons/absolute_pitch/page_plan.h"
#include "lessons/absolute_pitch/script_rows.h"
#include "lessons/narrated_capture.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"

namespace vm::absolute_pitch {

// The verdict on a hummed frequency: exactly 1.0 (the page was paged past)
// 0, exactly 0.0 (no steady pitch) 1, else 2.
int32_t hummedNoteOutcome(double frequency);

// The spoken name of a pitch class (0 A .. 11 G#): its clip and the frames
// it speaks (the spoken length of the generated clip); none (0) for a
// frequency without a name.
int32_t noteNameNarration(int32_t pitchClass);
int32_t noteNameFrames(int32_t pitchClass);
// The clip of an octave number 1..6; 0 for any other.
int32_t octaveNarration(int32_t octave);

// Names the first hummed note: recognizedNote and the written note's frequency.
void recognizeFirstNote();

// The notes of a question page (topics 8, 10, 12) and of its answer page.
struct QuestionNotes {
    int32_t low, high;
};
QuestionNotes questionNotes(int32_t topic);

// ---- What the page table names ----
PageHooks hummingPageHooks();
PageHooks questionPageHooks();
PreparationPlan preparationPlan();
void settleAfterPreparation();
// The variants that hold for the lesson's results now.
bool currentVariantHolds(vm::Variant variant);
// The frame's own work before the event rows: the rows that work out the
// staff step or the deviation again every frame.
void narratedWork(int32_t frame, const ScriptRow* row);
// A spoken note name lasts its clip: the row ends when it has been said.
int32_t spokenNameCut(const ScriptRow& row);
// The clip of the spoken name or octave of the recognised note; 0 none.
int32_t cueClip(int32_t narration);
// Every clip those cues may play.
ClipRange cueClips(int32_t narration);
// The inputs of the frame's plan, from the lesson's results now.
PlanInputs planInputs();
// A narrated frame's plan, for the engine's drawing hooks of the page.
PageFrame framePlan(const PageRow& page, int32_t frame);
// Every page's heading, message area and buttons for the frame.
void adjustChromeOfFrame(const PageRow& page, int32_t frame, PageChrome& chrome);
void drawNarratedScene(const PageRow& page, int32_t frame);
void drawNarratedTeacher(const PageRow& page, int32_t frame);
void drawNarratedWords(const PageRow& page, int32_t frame);

}  // namespace vm::absolute_pitch
