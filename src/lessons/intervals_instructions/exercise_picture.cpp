/*
 * Places two note names on a small horizontal pitch scale and draws the box with an interval's two
 * song titles. singRangeX turns a note number into a pixel position, singIntervalRange decides
 * which note goes in which row, and drawSingIntervalRange draws boxes, names and a red connector
 * from that result. The title box reads the shared media table by interval.
 */
#include "lessons/intervals_instructions/exercise_picture.h"

#include <GL/gl.h>

#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "lessons/shell/scene_words.h"
#include "music/note_names.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::intervals_instructions {

namespace {

constexpr Rgba kWhiteBox{1.0f, 1.0f, 1.0f, 0.5f};
constexpr Rgba kBlueText{0.0f, 0.0f, 1.0f, 0.5f};
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};

}  // namespace

// Note 3 stands at 795 and each half step adds 4 px, so note 27 gives 24 * 4 + 795 = 891 and note
// 39 gives 939.
int32_t singRangeX(int32_t note) { return (note - 3) * 4 + 795; }

// Ascending 27 to 39 and descending 39 to 27 both give 27 in the upper row at 891 and 39 in the
// lower row at 939.
SingRangeBoxes singIntervalRange(int32_t firstNote, int32_t secondNote, bool descending) {
    const int32_t upper = descending ? secondNote : firstNote;
    const int32_t lower = descending ? firstNote : secondNote;
    return {upper, lower, singRangeX(upper), singRangeX(lower)};
}

void drawSingIntervalRange(int32_t firstNote, int32_t secondNote, bool descending) {
    const SingRangeBoxes b = singIntervalRange(firstNote, secondNote, descending);
    gl::quad(kWhiteBox, static_cast<float>(b.upperX), static_cast<float>(b.upperX + 35), 139.0f, 157.0f, -10.0f);
    gl::quad(kWhiteBox, static_cast<float>(b.lowerX), static_cast<float>(b.lowerX + 35), 114.0f, 132.0f, -10.0f);
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, 792, 136, 1023, 136, -11.0f);
    // The names are short enough to stay within the string's own buffer.
    static std::string name;
    glColor4f(kBlueText.r, kBlueText.g, kBlueText.b, kBlueText.a);
    // One string serves both names, so the first is drawn before the second is spelled into it.
    spelledNoteName(5, b.upperNote, name);
    drawTextOnTop(session.lessonTextFont, name, static_cast<float>(b.upperX + 5), 143.0f);
    spelledNoteName(5, b.lowerNote, name);
    drawTextOnTop(session.lessonTextFont, name, static_cast<float>(b.lowerX + 5), 118.0f);
    // The connector leaves each 35 px box near its middle and runs along y 136, in the gap between
    // the rows.
    const auto xu = static_cast<float>(b.upperX + 18);
    const auto xl = static_cast<float>(b.lowerX + 18);
    gl::line(kRed, xu, 139, xu, 136, -11.0f);
    gl::line(kRed, xu, 136, xl, 136, -11.0f);
    gl::line(kRed, xl, 136, xl, 132, -11.0f);
}

void drawMelodyTitleBox(int32_t interval) {
    // The range is tested before the cast, since a negative interval would turn into a huge index.
    if (interval < 0 || interval > 12) stopProgram(0, kMelodyTitleBoxStop);
    const MelodyNameRecord& songs = media.melodyNames[static_cast<std::size_t>(interval)];
    gl::quad(kWhiteBox, 300.0f, 590.0f, 134.0f, 152.0f, -10.0f);
    gl::quad(kWhiteBox, 300.0f, 590.0f, 114.0f, 132.0f, -10.0f);
    glColor4f(kBlueText.r, kBlueText.g, kBlueText.b, kBlueText.a);
    queueSceneWords(session.lessonTextFont, songs.ascendingSongName, 310.0f, 138.0f, kBlueText);
    queueSceneWords(session.lessonTextFont, songs.descendingSongName, 310.0f, 118.0f, kBlueText);
}

}  // namespace vm::intervals_instructions
