// What lesson 2 changes as it runs, by subject, beside its media
// (lesson_media.h), its buttons and its engine record (lesson.h): the state
// of its demonstrations and embedded exercise, and the outputs its own
// screens draw through, which tests replace.
#pragma once

#include "lessons/instructions/demo_states.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/later_pages.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/sing_demo.h"

namespace vm::instructions {

// The demonstrations' and the embedded exercise's state. The lesson's set-up
// starts it afresh with one assignment.
struct Demonstrations {
    ExerciseDemo exerciseDemo;                      // what the note exercise shares with the actions
    GuessExercise guess;                            // the note exercise's own state
    SingDemo singDemo;                              // the singing demonstration
    bool frameDrawn = false;                        // the demonstration's frame just run drew something
    SingOptionsDemo singOptionsDemo;                // the copy of the sing-the-note options page
    RecognitionOptionsDemo recognitionOptionsDemo;  // the copy of the recognition options page
};
extern Demonstrations demos;

// How the lesson's own screens draw a planned frame (no swap).
struct ScreenOutputs {
    GuessDrawing guessDrawing = realGuessDrawing();
    void (*drawSingDemoFrame)(const DemoPicture& picture) = drawSingDemoFrameOnScreen;
};
extern ScreenOutputs outputs;

}  // namespace vm::instructions
