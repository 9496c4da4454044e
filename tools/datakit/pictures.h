// The picture sets the loading screen reads, in archive order with their
// table entries and sizes, and how each picture is drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "lessons/lesson_media.h"

namespace vm::datakit {

struct PictureSpec {
    int entry;  // the table entry the program loads the picture into
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
};

struct PictureSet {
    std::string name;                   // "Images6" ...
    std::vector<PictureSpec> pictures;  // archive order
};

PictureSet imageSet6();  // the teacher figure
PictureSet imageSet7();  // staff and note sprites
PictureSet imageSet8();  // the corner animation
PictureSet imageSet9();  // the message-area pictures
PictureSet imageSet36(); // note keys, lit note keys, the learning-box pictures
PictureSet imageSet39(); // interval keys and their lit faces

// The four sets the loading screen reads, in the order above.
std::vector<PictureSet> loadingScreenPictureSets();

// Every picture set of the data folder.
std::vector<PictureSet> allPictureSets();

// One PNG showing every picture of the set on a checkerboard (transparency
// visible), labelled with its table entry.
void writeContactSheet(const std::string& path, const PictureSet& set,
                       const std::vector<std::vector<uint8_t>>& rgbaPictures);

// The staff sprites of image set 7 placed on a staff the way the song screens
// place them, for people to check the alignment.
void writeStaffPreview(const std::string& path, const PictureSet& set,
                       const std::vector<std::vector<uint8_t>>& rgbaPictures);

// A set's pictures in the order and sizes of a lesson's own table, each
// still to be given its drawing.
PictureSet pictureSetFromTable(const LessonPictureSet& table);

// Lesson 1's sets: the talking teacher and the lesson's pictures ("Images0"),
// the teacher walking in ("Images1"), two more teacher bodies with their own
// mouth ("Images14") and the large pictures ("Images37"), each with the
// sizes and order of the program's own tables.
PictureSet imageSet0();
PictureSet imageSet1();
PictureSet imageSet14();
PictureSet imageSet37();
// Lesson 2's own sets; "Images44" holds lesson 78's pictures too.
PictureSet imageSet38();
PictureSet imageSet44();
// Lesson 78's pictures of "Images44": a learning-box card (kind 1 new, 2
// moved on, 3 mastered) on a 128 x 128 picture, and the interval singing
// screen with its sung pitch line on a 1024 x 1024 one.
void drawLearningBoxCard(cairo_t* cr, int kind);
void drawIntervalSingingScreen(cairo_t* cr);
// Lesson 77's large pictures.
PictureSet imageSet40();
PictureSet imageSet41();
PictureSet imageSet42();
PictureSet imageSet43();
// Lesson 102's own sets (it shows lesson 77's Images40 too).
PictureSet imageSet45();
PictureSet imageSet46();
PictureSet imageSet35();
PictureSet imageSet47();
PictureSet imageSet48();

// Drawing routines of the sets, one per kind of picture.
enum class TeacherFamily { Sing, Prepare, Onset, Rest };
// A lesson teacher picture is a body, or one of its mouths alone on a
// transparent picture aligned with the body, or both in one picture.
enum class TeacherPart { whole, body, mouth };
inline constexpr int kLessonTeacherPoses = 12;
// pose 0..11; mouth 0..2 talking (wider and wider), 3 closed, 4 a round "oh".
void drawLessonTeacher(cairo_t* cr, int pose, TeacherPart part, int mouth);
void drawWalkingTeacher(cairo_t* cr, int frame);  // frame 0..45: walks in, then stands
void drawTeacherPose(cairo_t* cr, TeacherFamily family, int frame);  // frame 0..26, 190 x 210
void drawBeatingTeacher(cairo_t* cr, int phase, int height);        // phase 0..11, 190 x height
void drawCornerAnimationFrame(cairo_t* cr, int frame);                // frame 0..37, 230 x 100
void drawMessagePicture(cairo_t* cr, int index);                      // 0..13, 119 x 82

}  // namespace vm::datakit
