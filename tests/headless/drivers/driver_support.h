// What the test programs share that stand in for the program's start: they
// open its window, sound and data folder as its start-up does, then enter a
// screen of their choice instead of going through the loading screen.
#pragma once

#include <cstdint>

namespace driver {

// The data folder the program would use, and the program's own folder.
void useProgramDataFolder();
// The users and score files of that folder, read as the start-up reads them.
void readUserFiles();

// The program's window at its size and place; it draws nothing of itself
// (a test program sets its own frame) and takes no input.
void createWindow(char** argv, const char* title);
// The same window titled "velmaroc", with the program's display and input
// dispatch.
void createProgramWindow(char** argv);

// The default sound device made current; exits with 3 without one.
void openSound();
// The whole sound table, as the loading screen loads it.
void loadSoundTable();

// Signs the user in as the user selection would; exits with 2 for a number
// the users file does not hold.
void signIn(int32_t userNumber);

// The start the exercise programs share: the program's data folder and user
// files, the sound device with the whole sound table, and the program's window.
void openProgram(char** argv);

// Starts the frame timer and hands over to GLUT's main loop.
void runFrames();

}  // namespace driver
