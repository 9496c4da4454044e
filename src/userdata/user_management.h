// Adding and deleting users and the per-user stores. A user is named by the
// user number (1..10); only these routines know the record index. Every
// change writes the whole users file before it returns. A number that no
// user in records 0..9 holds changes nothing: setters give false, getters
// zeros or empty values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "userdata/users_file.h"

namespace vm {

// A learning box as the exercises hold it: [compartment 0..4][slot 1..18]
// (slot index 0 is unused), each cell a NoteNumber or 74 for an empty slot.
using LearningBoxGrid = std::array<std::array<int32_t, 19>, 5>;

// The new user number, or 0 when none of the six user records is free (both
// files then stay unchanged). A name over 40 characters is stop 3251, hint 2.
int32_t addUser(const std::string& name);
// Record index 0..9 of the user, or -1. With 0 it finds the first free record.
int32_t findUserIndex(int32_t userNumber);
// The record of the user with that number (1..10), or nullptr when no user holds it.
UserRecord* userRecordOf(int32_t userNumber);
bool setUserTessitura(int32_t userNumber, int32_t tessitura);
// False, changing nothing, for a number that no user holds. Otherwise the
// users behind the deleted one move up one row, the last row becomes free,
// and the lessons whose high score the user held get it recomputed.
bool deleteUser(int32_t userNumber);
int32_t getLastLesson(int32_t userNumber);
bool setLastLesson(int32_t userNumber, int32_t lessonNumber);
// The number of cards (cells that are not 74) copied into the box.
int32_t loadLearningBox(int32_t userNumber, int32_t category, uint8_t trainingsMode, LearningBoxGrid& box);
bool saveLearningBox(int32_t userNumber, int32_t category, uint8_t trainingsMode, const LearningBoxGrid& box);
// Both halves of the selection; the result is the number of positions left out
// in the regular half.
int32_t readNoteSelectionRecord(int32_t userNumber, int32_t category, NoteSelectionRecord& record);
bool writeNoteSelectionRecord(int32_t userNumber, int32_t category, const NoteSelectionRecord& record);

}  // namespace vm
