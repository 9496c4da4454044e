// Between reading a lesson's files and taking the at-load copies: the staging
// tables become the live song tables, with every time in milliseconds, and the
// exercise parts are varied as their lines ask (shuffled, re-pitched, every
// second note shifted, chord names from the notes, reference notes, hidden
// notes).
#pragma once

#include <cstdint>

namespace vm {

// loadedMelody -> melodyNotes, at the song's tempo.
void copyLoadedNotes();

// loadedChords -> chordNotes; also times the ball path.
void copyLoadedChords();

// The part passes over parts 0..partCount (the end entry included).
void varyExerciseParts(int32_t partCount);

// Melody note m becomes the note before it moved by the given half steps (a
// rest stays as it is; a pitch below 0 becomes 0).
void transposeVoice(int32_t m, int32_t halfSteps);

// The chord-track entry m is named after melody note m: a major chord on it.
void nameVoiceNote(int32_t m);

}  // namespace vm
