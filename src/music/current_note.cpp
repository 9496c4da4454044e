#include "music/current_note.h"

namespace vm {

int32_t currentNoteIndex = -1;

}  // namespace vm
