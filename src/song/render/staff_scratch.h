// The marks the staff layers work out in a frame before they draw them: one
// fixed list per kind of mark, reused by every layer and every frame.
#pragma once

#include "song/render/beams_and_arcs.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/staff_marks.h"

namespace vm {

struct StaffScratch {
    NoteMarkList notes;
    BeamMarkList beams;
    ArcMarkList arcs;
    SignMarkList signs;
    BarMarkList bars;
    AccentMarkList accents;
    GrandBeamBarList grandBeams;
};

extern StaffScratch staffScratch;

}  // namespace vm
