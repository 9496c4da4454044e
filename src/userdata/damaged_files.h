// The users and score files as start-up finds them. A file that the program
// cannot have written (cut short, or holding values no writer produces) is
// put aside under a new name, never deleted, and the person at the screen is
// told where it went:
// - a damaged users file goes aside with the score file beside it, and the
//   first-time installation follows;
// - a missing or damaged score file next to a sound users file is made anew
//   with the reference scores (a damaged one goes aside first).
// A file that is there but cannot be read stops the program with its read
// stop, which tells the user so; nothing is replaced then.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vm {

// Alert lines for the first screen that shows users (the installation or the
// user selection): line 1 empty means there is nothing to tell.
using UserDataNotice = std::array<std::string, 3>;
extern UserDataNotice userDataNotice;
// The notice, once: it is emptied when taken. False when there is none.
bool takeUserDataNotice(UserDataNotice& lines);

// Whether the bytes can be a users file or a score file this program wrote.
bool usersFileIsDamaged(std::span<const uint8_t> bytes);
bool scoreFileIsDamaged(std::span<const uint8_t> bytes);

// Checks both files in the data folder and mends them as above; writes a
// note for each mended file to the debug log and to standard error.
// Stops: 3255 (users file unreadable), 3258 (it cannot be put aside), 3264
// (score file unreadable), 3267 (it cannot be put aside), and those of
// createScoreFile.
void checkUserDataFiles();

}  // namespace vm
