// Lesson 102's drawing tests with the generated pictures: the lesson's
// buttons made and, once for each suite, the pictures all its pages draw with
// (the staff's sprites, the Images0 layout, the note and interval keys'
// faces) followed by the suite's own sets.
#pragma once

#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "window_picture.h"

namespace inside_our_methods_pictures {

namespace io = vm::inside_our_methods;

class LessonPictures : public window_picture::LessonPictureTest {
protected:
    LessonPictures(bool& picturesLoaded, void (*loadOwnPictures)())
        : picturesLoaded_(picturesLoaded), loadOwnPictures_(loadOwnPictures) {}

    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        io::createLessonButtons();
        if (picturesLoaded_) return;
        for (int step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int step = 3; step <= 64; ++step) io::loadImageSet0Step(step);
        for (int step = 0; !vm::loadNoteButtonImages(step); ++step) {
        }
        for (int step = 0; !vm::loadIntervalButtonImages(step); ++step) {
        }
        loadOwnPictures_();
        picturesLoaded_ = true;
    }

private:
    bool& picturesLoaded_;
    void (*loadOwnPictures_)();
};

}  // namespace inside_our_methods_pictures
