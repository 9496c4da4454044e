// "ExerciseParts.txt": what kind of exercise a lesson is, a speed value for the
// song screen, and the exercise parts, runs of consecutive melody notes that are
// presented, sung and judged one at a time, each with the way its notes may be
// varied.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vm {

// Kinds of exercise, by the keyword on the file's first line (7 and 8 unused).
enum ExerciseType : int32_t {
    pitchExercise = 0,             // "Pitch"
    rhythmExercise = 1,            // "Rhythm"
    loudnessExercise = 2,          // "Loudness"
    noteOkExercise = 3,            // "NoteOk"
    songExercise = 4,              // "Song"
    intervalFirstExercise = 5,     // "IntervalFirst"
    intervalLastExercise = 6,      // "IntervalLast"
    nameIntervalExercise = 9,      // "NameInterval"
    leftOrRightExercise = 10,      // "LeftOrRight"
    howManyNotesExercise = 11,     // "HowManyNotes"
    whichNoteExercise = 12,        // "WhichNote"
    noteInChordExercise = 13,      // "NoteInChord"
    singleChordNoteExercise = 14,  // "SingleChordNote"
    earTrainingExercise = 15,      // "EarTraining"
    triadExercise = 16,            // "Triad"
    seventhChordExercise = 17,     // "SeventhChord"
    moveNotesExercise = 18,        // "MoveNotes"
    learningBoxExercise = 19,      // "LearningBox"
    singleNoteRecognitionExercise = 20,  // "SingleNoteRecognition"
    intervalRecognitionExercise = 21,    // "IntervalRecognition"
    unknownExercise = 22,
};

// The exercise type of a keyword compared exactly, case included; 22 for any
// other text.
int32_t exerciseTypeOfKeyword(std::string_view keyword);

// The exercise types whose re-pitched notes carry a solfege syllable: "NoteOk",
// "Pitch", "IntervalFirst" and "IntervalLast".
bool exerciseTypeHasSyllables(int32_t type);

// Mode letters f s c r h: 0 keeps the written notes; the others shuffle plain
// parts, 3 and 2 also give every note a random pitch (2 white keys only).
enum PartMode : int32_t { keepMode = 0, shuffleMode = 1, whiteKeysMode = 2, randomMode = 3, otherMode = 4 };
// Shape letters a b c x r (the chord position a chord part builds; 4 random).
enum PartShape : int32_t { shapeA = 0, shapeB = 1, shapeC = 2, shapeX = 3, randomShape = 4 };

inline constexpr int32_t kPlainPartKind = 5;
inline constexpr int32_t kLastPartKind = 9;

// One part line.
struct ExercisePart {
    int32_t firstNote = 0;
    int32_t lastNote = 0;
    int32_t playMode = 0;
    int32_t lowNote = 0;
    int32_t highNote = 0;
    int32_t shape = 0;
    int32_t repeatCount = 0;
    int32_t randomNote = 0;
    int32_t referenceNote = 0;
    int32_t transposition = 0;  // PartTransposition code 0..50
    int32_t partKind = 0;
    uint8_t passed = 0;
};

// Room for 1024 parts and the end entry behind the last one.
inline constexpr int32_t kPartCapacity = 1024;
extern std::array<ExercisePart, kPartCapacity + 1> exerciseParts;
// The current part stays loose: the part engine copies it from exerciseParts and
// the song building reads it, one part at a time.
extern int32_t currentPartFirst;
extern int32_t currentPartLast;
extern int32_t currentPartShape;
// The current part's count field and random note, as its engine copied them.
extern int32_t currentPartCount;
extern int32_t currentPartRandomNote;

// Scan state of one part line: 1001 characters (positions 0..1000, blank
// beyond the text) and the scan position.
inline constexpr int32_t kPartLineLength = 1000;
struct PartLineScan {
    std::array<char, kPartLineLength + 1> text{};
    int32_t position = 0;
};

// The run of decimal digits at the scan position (0 and no move when there is
// none; no sign). Runs too long for 32 bits read as the largest 32-bit value.
int32_t readNumber(PartLineScan& scan);

// Moves over blanks, tabs and line feeds, never past position 999.
void skipBlanks(PartLineScan& scan);

// What an exercise-parts file says beside the parts themselves.
struct ExercisePartsRead {
    int32_t type = unknownExercise;
    double value = 0.0;  // the speed value of the song screen
    int32_t partCount = 0;
};

// Reads the text of an exercise-parts file, once per lesson start, after the
// melody has been copied into melodyNotes. Sets exerciseType, exerciseParts
// and the current-part globals; every fault ends the program through
// stopProgram.
ExercisePartsRead readExercisePartsText(std::span<const uint8_t> text);

// The file below the data folder (stops 7251 no file name, 7252 cannot be
// read), its part count and value handed back.
void readExerciseParts(std::string_view fileName, int32_t& partCount, double& value);

}  // namespace vm
