// What loading one of lesson 102's interval songs changes in the song
// engine (the lesson's song state, the beat and the staff's view), kept when
// a test starts and put back when it ends, so the tests after it start from
// the state they expect.
#pragma once

#include <cstdint>

#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "music/song_options.h"
#include "music/song_tables.h"

namespace lesson_102_song_state {

class KeptSongState {
public:
    KeptSongState()
        : demo_(vm::inside_our_methods::intervalDemo),
          timing_(vm::songTiming),
          tempo_(vm::tempo),
          viewTimeSpan_(vm::viewTimeSpan) {}
    void restore() const {
        vm::inside_our_methods::intervalDemo = demo_;
        vm::songTiming = timing_;
        vm::tempo = tempo_;
        vm::viewTimeSpan = viewTimeSpan_;
    }

private:
    vm::inside_our_methods::IntervalDemoState demo_;
    vm::SongTiming timing_;
    int32_t tempo_ = 0, viewTimeSpan_ = 0;
};

}  // namespace lesson_102_song_state
