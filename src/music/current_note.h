// The melody note being performed.
#pragma once

#include <cstdint>

namespace vm {

// Index of the melody note being performed; -1 before the first.
extern int32_t currentNoteIndex;

}  // namespace vm
