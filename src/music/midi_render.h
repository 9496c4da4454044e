// Rendering a MIDI file to audio, in-process: the program's FluidSynth
// synthesizer (created at start-up) plays the file through a MIDI file player
// block by block, and the sound is stored as a 16-bit stereo 44100 Hz AIFF
// file in the layout the AIFF-to-WAV conversion reads. No other program runs.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

// Receives the progress of a render as a fraction 0..1: once at the start,
// whenever the drawn percentage changes, and once at the end.
using RenderProgress = void (*)(double fraction);

// The longest sound a render may produce; a file that would play longer ends
// the program instead of filling the memory.
inline constexpr int32_t kMaxRenderSeconds = 600;

// Renders inputName (a Standard MIDI File) into outputName (AIFF), both below
// the data folder, replacing any earlier file of that name in one step. Returns only on success. Stops:
// 11782 no synthesizer, 11781 the input is not a MIDI file the player can
// open, 11780 rendering failed or ran too long, 11779 the output cannot be written.
void exportWithQuickTime(const std::string& inputName, const std::string& outputName,
                         RenderProgress progress);

}  // namespace vm
