// The single treble staff the lessons' diagrams stand on: five lines from
// y 480 (E4) to 560, the treble clef at its left end and, when asked, a
// dashed ledger line at C4's height.
#pragma once

#include <cstdint>

namespace vm {

// Lines in (0, 0, 0, 0.4) from x0 at depth -11 to x1 at -12; the dashes at
// y 460 over x0..x0+30, x0+50..x0+80, x0+100..x0+130; the clef sprite
// 90 x 150.698 at (x0 + 20, 445), depth -11. Texturing, the alpha test and
// culling are off again afterwards.
void drawStaffLines(int32_t x0, int32_t x1, bool withLedgerDashes);

}  // namespace vm
