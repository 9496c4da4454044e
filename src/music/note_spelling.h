// Naming and writing notes in a key: the letter name of a pitch, which key's
// names suit one sounding voice, and where a note is written on the grand staff
// (its written step, accidental mark and ledger lines).
#pragma once

#include <cstdint>
#include <string>

#include "music/exercise_voices.h"

namespace vm {

// KeySignature 0..14: 0 C, 1 D, 2 Db, 3 E, 4 Eb, 5 F, 6 G, 7 Gb, 8 A, 9 Ab,
// 10 B, 11 Bb, 12 C#, 13 Cb, 14 F# major (each with its relative minor).
inline constexpr int32_t kKeyCount = 15;

// The pitch class of a note number: 0 = A .. 11 = G#/Ab, also for negative numbers.
int32_t pitchClassOf(int32_t noteNumber);

// The letter name of a note (no octave) as written in the key; a key outside
// 0..14 leaves name unchanged.
void noteNameInKey(int32_t key, int32_t noteNumber, std::string& name);

// Which key's names to use for one voice: true means the given key, false means
// otherKey (0 for a sharp written in a flat key, 2 for a flat in a sharp key).
bool spellingKeyForVoice(int32_t key, const ExerciseVoice& voice, int32_t& otherKey);

// The staff speller of one note. keyAccidentals must hold the key's signature.
void spellVoiceNote(bool flatMode, int32_t key, int32_t rawStep, int32_t& spelledStep, char& accidental,
                    int32_t& ledgerCount, int32_t& ledgerStep);

// The key-signature adjustment of a first spelling: enharmonic letters that the
// signature asks for (Cb, B#, Fb, E#), natural signs against the signature and
// accidentals the signature already gives.
void adjustSpellingToKeySignature(int32_t& spelledStep, char& accidental);

}  // namespace vm
