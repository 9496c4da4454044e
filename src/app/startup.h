#pragma once

namespace vm {

// The program's entry: brings up the data folder, the debug log, sound, the
// microphone, the MIDI renderer and the window, then runs the GLUT main loop.
// Never returns.
[[noreturn]] void runMainProgram(int argc, char** argv);

// Opens the default playback device and makes a context on it current. A
// missing playback device is no error here: sound output just stays silent.
void openPlaybackDevice();

}  // namespace vm
