// The cartoon teacher of the song screens. While a take runs he stands at
// the present moment of the staff and moves with it: singing while a note
// sounds, resting in a rest, and with "Rhythm-Kick" on kicking his baton over
// the last four capture blocks before each new note. During the count-in a
// second figure beats time beside the staff. The learning-box screen shows
// the same poses mirrored, right of the present moment.
//
// The pose follows from the song clock alone (chooseTeacherPose, no state);
// the routines draw it.
#pragma once

#include <cstdint>

namespace vm {

enum class TeacherFamily : uint8_t { sing, prepare, onset, rest };

// Where the figure stands: left of the present moment (song screens) or
// right of it, mirrored (learning box).
enum class TeacherPlacement : uint8_t { song, learningBox };

// What the clock asks of the teacher this frame.
struct TeacherMoment {
    int32_t takeBlockIndex = 0;
    int32_t audioClock = 0;
    int32_t songStartTime = 0;
    int32_t melodyCursor = 0;
    bool rhythmKick = false;
};

struct TeacherPose {
    TeacherFamily family = TeacherFamily::sing;
    int32_t frame = 0;  // 0..26, one picture per capture block
    bool operator==(const TeacherPose&) const = default;
};

// The pose for the moment, from the melody table: the kick sequence (prepare,
// onset, prepare, sing) over the four blocks before a new, sung, untied note
// when rhythmKick is set; otherwise rest after a rest and sing after a note.
// The learning box never rests inside the four blocks.
TeacherPose chooseTeacherPose(const TeacherMoment& moment, TeacherPlacement placement);

// Picture of image set 6 for the pose (the learning box plays the rest pose
// backwards).
int32_t teacherPicture(TeacherPose pose, TeacherPlacement placement);

// The beating figure's picture for a position in the beat in 24ths (forward
// 0..11, back 12..23; 24 is the next beat's 0); -1 outside.
int32_t teacherBeatPicture(int32_t phase);

// x (pixels from staffNotesX) of the present moment: audioClock plus the
// display offset of the note before the melody cursor, scaled and rounded.
int32_t teacherNowX(int32_t audioClock, int32_t melodyCursor);

void drawTeacherPreparePose(int32_t frame);
void drawBoxTeacherSingPose(int32_t frame);
void drawBoxTeacherPreparePose(int32_t frame);
void drawBoxTeacherOnsetPose(int32_t frame);
void drawBoxTeacherRestPose(int32_t frame);

// The pose of this frame, when showTeacher is set.
void drawSingingTeacher();
void drawBoxSingingTeacher();

// The beating figure left of the staff and the beat number (beatInBar).
void drawTeacherBeat(int32_t phase);

}  // namespace vm
