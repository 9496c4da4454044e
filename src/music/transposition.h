// The three pitch scales of a note and the routines that keep the loaded song
// consistent when its pitch or tempo changes.
//
// NoteNumber: half steps from A1 (0). Raw step: the sounding pitch on the staff
// scale of 10 per diatonic step (A1 20, C2 40, C4 180, A4 230, C6 320), black keys
// on odd multiples of 5. Spelled step: where the note is written.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

int32_t noteNumberToStep(int32_t n);
int32_t stepToNoteNumber(int32_t s);

// Ledger lines of a written step: count 1 from 160 for middle C, 1 or 2 from 280
// at 300 and above, 2 from 20 at 40 and below, 1 from 40 for 41..60; no line
// otherwise (the step the lines count from is then left as it was).
void setLedgerLines(int32_t spelledStep, int32_t& ledgerCount, int32_t& ledgerStep);

// Spells melody note i from its raw step r (stored by the caller already): a
// black key as the flat of the note above when keyPrefersFlats is set, else as
// the sharp of the note below; then its ledger lines.
void placeNoteOnStaff(int32_t i, int32_t r);

// The fixed-Do syllable of the pitch class (n + 9) mod 12, flat or sharp names
// for the black keys; nothing is written for a negative pitch class.
void solfegeSyllable(bool useFlats, int32_t n, std::string& text);

// The band of frequencies around melody note i (C2..C7 only) in which a sung
// pitch counts as a hit: pitchWindowCents either side.
void setPitchWindow(int32_t i);

// A note that starts or lies inside an arc gets its window stretched towards
// the next note, so that gliding into it is not judged a miss.
void widenSlurWindow(int32_t i);

// Applies `transposition` (half steps) to the loaded song, always starting from
// the copies taken at load time.
void transposeSong();

// Re-times the loaded song for the current beatDurationMs, starting from the
// copies taken at load time.
void rescaleSongTempo();

}  // namespace vm
