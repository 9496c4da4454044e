/*
 * Fills the page drawing hooks with the real scene functions at start-up and puts them back on
 * request.
 */
#include "lessons/absolute_pitch/script_output.h"

#include "lessons/absolute_pitch/page_drawing.h"

namespace vm::absolute_pitch {

namespace {

PageOutput realOutput() { return {drawHummingScene, drawQuestionScene}; }

}  // namespace

PageOutput pageOutput = realOutput();

void useRealPageOutput() { pageOutput = realOutput(); }

}  // namespace vm::absolute_pitch
