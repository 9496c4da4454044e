/*
 * Chooses and draws the teacher's picture for the current frame. The song clock, the melody cursor
 * and the options are gathered into a moment, a stateless choice turns that into a pose, and the
 * pose becomes a picture number in image set 6 and then a texture. The placement is passed along
 * because it affects the choice, the picture and the drawing. The horizontal position is worked
 * out apart from the pose, from the same clock and cursor.
 */
#include "song/render/teacher_figures.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "core/program_state.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/staff_sprites.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

// First picture of each family in image set 6.
constexpr int32_t kFamilyFirst[4] = {0, 27, 54, 82};
constexpr int32_t kBeatFirst = 163;
// Four capture blocks. The poses are often worked out with the block rounded
// to 46.4399 ms (185.7596 for four); for the whole milliseconds compared here
// no count comes out differently, so the exact block serves.
constexpr double kKickWindowMs = 4 * kBlockMs;

bool isRest(const SongNote& note) { return note.letter == 'r'; }

// A picture number outside the set gives texture name 0, OpenGL's default texture, instead of an
// out-of-range read.
GLuint set6Texture(int32_t picture) {
    if (picture < 0 || picture >= static_cast<int32_t>(imageSet6Textures.size())) return 0;
    return imageSet6Textures[static_cast<std::size_t>(picture)];
}

void drawSongPose(TeacherFamily family, int32_t frame) {
    const TeacherPose pose{family, frame};
    // The picture is 190 wide and starts 168 left of the present moment, so it reaches 22 past it.
    const int32_t x = teacherNowX(frameClock.audioClock, songPlayhead.melodyCursor);
    drawSpritePicture(set6Texture(teacherPicture(pose, TeacherPlacement::song)), songTiming.staffNotesX - 168 + x, 90, 190,
                      210, -6);
}

// The picture mirrored left to right: wound the other way, so front faces
// are culled while it is drawn.
void drawBoxPose(TeacherFamily family, int32_t frame) {
    const TeacherPose pose{family, frame};
    // Here the picture runs from 20 left of the present moment to 170 right of it.
    const double left = songTiming.staffNotesX - 20 + teacherNowX(frameClock.audioClock, songPlayhead.melodyCursor);
    const double bottom = 90;
    glColor4f(1, 1, 1, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, set6Texture(teacherPicture(pose, TeacherPlacement::learningBox)));
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3d(left + 190, bottom, -6);
    glTexCoord2f(1, 1);
    glVertex3d(left, bottom, -6);
    glTexCoord2f(1, 0);
    glVertex3d(left, bottom + 210, -6);
    glTexCoord2f(0, 0);
    glVertex3d(left + 190, bottom + 210, -6);
    glEnd();
    // Puts back GL_BACK, OpenGL's default, so later code that enables culling does not inherit the
    // front-face setting.
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

void drawPose(TeacherPose pose, TeacherPlacement placement) {
    if (placement == TeacherPlacement::song) drawSongPose(pose.family, pose.frame);
    else drawBoxPose(pose.family, pose.frame);
}

TeacherMoment currentTeacherMoment() {
    // Filled by position, so the order must match the fields of TeacherMoment.
    return {songClock.takeBlockIndex, frameClock.audioClock, songClock.songStartTime, songPlayhead.melodyCursor, songOptions.rhythmKick};
}

}  // namespace

TeacherPose chooseTeacherPose(const TeacherMoment& m, TeacherPlacement placement) {
    TeacherPose pose;
    // The 27 pictures repeat with the block count: block 28 shows frame 1. Before the first block
    // the frame is 0.
    pose.frame = m.takeBlockIndex < 0 ? 0 : m.takeBlockIndex % 27;
    // The cursor may equal melodyNoteCount, so the table needs a readable entry just past the last
    // note. At cursor 0 the first note serves as both next and before.
    const int32_t c = m.melodyCursor < 0 ? 0 : m.melodyCursor > melodyNoteCount ? melodyNoteCount : m.melodyCursor;
    const int32_t p = c > 0 ? c - 1 : 0;
    const SongNote& next = melodyNotes[static_cast<std::size_t>(c)];
    const SongNote& before = melodyNotes[static_cast<std::size_t>(p)];
    const int64_t start = int64_t{next.startMs} + m.songStartTime;
    const TeacherFamily afterBefore = isRest(before) ? TeacherFamily::rest : TeacherFamily::sing;
    // With a start of 10000 the limit is 9814 (185.76 ms earlier, truncated), so the window opens
    // at clock 9815.
    if (m.audioClock > static_cast<int64_t>(std::trunc(static_cast<double>(start) - kKickWindowMs))) {
        const bool newNote = next.tieState == 0 || next.tieState == 1;
        if (newNote && !isRest(next) && m.rhythmKick) {
            // k is the number of whole blocks left and t counts the other way. At 185 ms before
            // the start k is 3 and t is 0, prepare; then follow t 1, onset, t 2, prepare, and t 3,
            // sing, in the last block.
            const auto k = static_cast<int64_t>(std::trunc(static_cast<double>(start - m.audioClock) / kBlockMs));
            const int64_t t = 3 - k < 0 ? 0 : 3 - k;
            pose.family = t == 3 ? TeacherFamily::sing : t == 1 ? TeacherFamily::onset : TeacherFamily::prepare;
        } else {
            pose.family = placement == TeacherPlacement::learningBox ? TeacherFamily::sing : afterBefore;
        }
    } else {
        pose.family = afterBefore;
    }
    return pose;
}

int32_t teacherPicture(TeacherPose pose, TeacherPlacement placement) {
    const int32_t frame = pose.frame < 0 ? 0 : pose.frame > 26 ? 26 : pose.frame;
    // Indexed by the enum's value, so the table must keep the order sing, prepare, onset, rest.
    const int32_t first = kFamilyFirst[static_cast<int32_t>(pose.family)];
    // Backwards within the rest pictures: frame 0 gives 108 and frame 26 gives 82.
    if (pose.family == TeacherFamily::rest && placement == TeacherPlacement::learningBox) return first + 26 - frame;
    return first + frame;
}

// Twelve pictures serve both directions: phases 11 and 12 both give 174, and phase 23 is back at
// 163.
int32_t teacherBeatPicture(int32_t phase) {
    if (phase == 24) phase = 0;
    if (phase >= 0 && phase <= 11) return kBeatFirst + phase;
    if (phase >= 12 && phase <= 23) return kBeatFirst + 23 - phase;
    return -1;
}

// Uses the note before the cursor, the one already started. The sum is taken in 64 bits and
// rounded once, after scaling.
int32_t teacherNowX(int32_t clock, int32_t cursor) {
    const int32_t note = cursor > 0 ? cursor - 1 : 0;
    const int64_t sum = int64_t{clock} + melodyNotes[static_cast<std::size_t>(note)].x - songClock.displayOriginTime;
    return roundToInt32(static_cast<double>(sum) * static_cast<double>(songTiming.pixelsPerMs));
}

void drawTeacherPreparePose(int32_t frame) { drawSongPose(TeacherFamily::prepare, frame); }
void drawBoxTeacherSingPose(int32_t frame) { drawBoxPose(TeacherFamily::sing, frame); }
void drawBoxTeacherPreparePose(int32_t frame) { drawBoxPose(TeacherFamily::prepare, frame); }
void drawBoxTeacherOnsetPose(int32_t frame) { drawBoxPose(TeacherFamily::onset, frame); }
void drawBoxTeacherRestPose(int32_t frame) { drawBoxPose(TeacherFamily::rest, frame); }

void drawSingingTeacher() {
    if (!songOptions.showTeacher) return;
    drawPose(chooseTeacherPose(currentTeacherMoment(), TeacherPlacement::song), TeacherPlacement::song);
}

void drawBoxSingingTeacher() {
    if (!songOptions.showTeacher) return;
    drawPose(chooseTeacherPose(currentTeacherMoment(), TeacherPlacement::learningBox),
             TeacherPlacement::learningBox);
}

// A phase without a picture leaves out the figure, but the beat number is still drawn.
void drawTeacherBeat(int32_t phase) {
    const int32_t picture = teacherBeatPicture(phase);
    if (picture >= 0) drawSpritePicture(set6Texture(picture), songTiming.staffNotesX - 190, 90, 190, 210, -6);
    glColor4f(0, 0, 0, 0.4f);
    char number[16];
    const int n = std::snprintf(number, sizeof number, "%d", songPlayers.beatInBar);
    drawLargeTextAt(std::string_view(number, n > 0 ? static_cast<std::size_t>(n) : 0), songTiming.staffNotesX - 95, 280);
}

}  // namespace vm
