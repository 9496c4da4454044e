// Frequency to display height on a staff-like scale: 10 units per step between
// neighbouring natural notes (5 per semitone inside whole tones, 10 across E-F
// and B-C), logarithmic within each band. 0 at A1 (55 Hz), 160 at C4, 300 at C6;
// 0 below 55 Hz (pitch codes included) and from E6 (1318.5102 Hz) up.
#pragma once

namespace vm {

float frequencyToHeight(double frequency);

}  // namespace vm
