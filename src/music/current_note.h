// The melody note being performed.
#pragma once

#include <cstdint>

namespace vm {

// Index of the melody note being performed; -1 before the first.
// Stays loose: the one cursor every performer of the melody moves and reads.
extern int32_t currentNoteIndex;

}  // namespace vm
