// Fresh items for the recognition exercises, built straight into the exercise
// voices: a single note, an interval, a triad or a seventh chord, of a given
// quality and position or as random notes that do not repeat, inside a note
// range and, unless told otherwise, inside the major scale of a key.
#pragma once

#include <cstdint>

#include "music/exercise_voices.h"

namespace vm {

// Item kinds: 0 a single note, 1 an interval, 2 a triad, 3 a seventh chord.
enum ExerciseItemKind : int32_t { singleNoteItem = 0, intervalItem = 1, triadItem = 2, seventhChordItem = 3 };

// A note outside the key's major scale moves a half step (up below C6 when that
// stays within high, else down when that stays within low).
int32_t snapToScale(int32_t note, int32_t key, int32_t low, int32_t high);

// Builds exercise voice voiceIndex of an item and copies it to voice: voice 1
// (and the second note of an interval) is a random note above low up to high;
// the other voices of a chord are its tones of quality placed by position, or
// random notes that differ from the voices built before them for quality 0.
void buildChordVoice(int32_t scaleKey, int32_t low, int32_t high, bool noScaleSnap, int32_t voiceIndex,
                     int32_t itemKind, int32_t quality, int32_t position, int32_t root, ExerciseVoice& voice);

// Rebuilds the exercise voices as a chord on the template's root: chordSize 2 a
// triad, 3 a seventh chord (any other size stops the program). With
// spreadVoices the voices stand side by side in the order of the sounding slots.
void buildChordExerciseItem(bool spreadVoices, int32_t scaleKey, bool noScaleSnap, int32_t chordSize,
                            int32_t currentQuality, bool octaveFlag, const ExerciseVoice& templateVoice,
                            int32_t quality, int32_t position);

// Builds the chord item of exercise part `part` (noteCount 3: a triad, 4: a
// seventh chord) from the part's range, play mode and shape, makes the note to
// be sung into a song, and hands back the root voice (its voiceNumber naming
// the sounding slot of the root), the quality and the position. The result is
// the rank (1 lowest .. 4) of the chord tone that was made the sung note.
int32_t buildPartChordItem(bool fitRoot, bool asSong, int32_t noteCount, int32_t part, ExerciseVoice& templateVoice,
                           int32_t& quality, int32_t& position);

}  // namespace vm
