// The singing demonstration's own frames, on the lesson engine's hooked
// pages: the count-off's set-up and the count-off with its clicks and the
// teacher beating time, the take (one microphone block a frame, measured and
// judged as a singing lesson does, with the arrow flying at the target), the
// part played to the user first when a reference-note mode asks for it, and
// the card's move through the learning box after the verdict. What a frame
// shows is worked out first (DemoPicture) and drawn through the lesson's
// outputs (lesson_state.h), which tests replace.
#pragma once

#include <cstdint>
#include <string_view>

namespace vm::instructions {

enum class DemoScreen : uint8_t {
    plain,      // the still song screen at time 0 (the count-off's set-up)
    countOff,   // the song screen with the teacher beating time
    singing,    // the running singing screen with the arrow in flight
    slowFrame,  // only the warning that the machine is too slow (not shown)
    frozen,     // the take's end, the card in flight
    listening,  // the song played back to the user, the teacher beside it
};

struct DemoPicture {
    DemoScreen screen = DemoScreen::plain;
    int32_t sprite = 6;
    int32_t arrowX = 161;
    int32_t arrowY = 640;
    int32_t arrowPicture = 1;
    bool arrowTrace = false;
    int32_t beatPhase = 0;  // the teacher's beating picture (count-off)
    int32_t messagePicture = 1;
    std::string_view message;
};
// The program's drawing of a planned frame (no swap); tests put a recorder
// in its place among the lesson's outputs.
void drawSingDemoFrameOnScreen(const DemoPicture& picture);

// The states' frames (the engine's hooks).
void relaxFrame();
int32_t relaxMoveOn();
void countOffSetUpFrame();
void countOffFrame();
void takeStartFrame();
void takeFrame();
void listenStartFrame();
void listenFrame();
void cardMoveFrame();
int32_t cardMoveOn();
// Whether the frame just run drew something to show.
bool demoFrameShown();
// The teacher's pose beside the song screen while the part is heard.
void drawDemoTeacherPose();

}  // namespace vm::instructions
