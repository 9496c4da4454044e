// The two picture sets that several screens and lessons share: the note-key
// faces and learning-box pictures ("Images36") and the interval answer-key
// faces ("Images39"). Each has one table set and one loaded flag for the whole
// program, so one unit's release can never leave another unit drawing
// texture 0. A unit that draws a set calls its loader (all steps) at its set-up
// or entry; the loader does nothing while the set is loaded.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

namespace vm {

// "Images36": 49 faces C2..C6 (index NoteNumber - 3), 49 lit faces, then ten
// 128 x 128 learning-box pictures and one of 512 x 512 (entry 10).
extern std::array<GLuint, 49> noteButtonTextures;
extern std::array<GLuint, 49> noteButtonLitTextures;
extern std::array<GLuint, 11> learningBoxTextures;
// Stays loose: the set is shared by several screens and lessons, and the flag says
// whether its textures above are live.
extern bool noteButtonImagesLoaded;

// One step: 0 opens the archive, 1..49 faces, 50..98 lit faces, 99..108 the
// small learning-box pictures, 109 the large one, 110 closes the archive and
// sets the flag. True at once while loaded and after step 110; false for the
// other steps, and steps outside 0..110 do nothing.
bool loadNoteButtonImages(int32_t step);
// Deletes all 109 textures of the set, zeroes their names and clears the flag
// (nothing while the set is not loaded).
void freeNoteButtonImages();

// "Images39": the plain and the lit face of each of the 52 answer keys.
extern std::array<GLuint, 52> intervalButtonTextures;
extern std::array<GLuint, 52> intervalButtonLitTextures;
// Stays loose for the same reason as noteButtonImagesLoaded.
extern bool intervalButtonImagesLoaded;

// One step: 0 opens the archive, 1..49 plain faces of keys 0..48, 50..98 their
// lit faces, 99..101 plain faces of keys 49..51, 102..104 their lit faces,
// 105 closes the archive and sets the flag. Done at once while loaded and
// after step 105; not done for the other steps, and steps outside 0..105 do
// nothing.
bool loadIntervalButtonImages(int32_t step);
// Deletes all 104 textures of the set, zeroes their names and clears the flag.
void freeIntervalButtonImages();

}  // namespace vm
