#include "music/song_options.h"

namespace vm {

SongTiming songTiming;
SongOptions songOptions;
SongPlayhead songPlayhead;
std::array<int32_t, kExercisePointCount> exercisePoints{};

void resetSongOptions() {
    songTiming = {};
    songOptions = {};
    songPlayhead = {};
    exercisePoints = {};
}

}  // namespace vm
