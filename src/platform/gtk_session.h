// The one GTK session of the process, opened on first use by the file
// dialogs and the message window. GTK is told to leave the process's locale
// alone: the program writes numbers in files and must keep the "C" locale.
#pragma once

namespace vm {

// True when GTK could open the display (on the first call; the answer stays).
bool gtkReady();
// Lets GTK finish what is pending (a closed dialog's window disappearing).
void pumpGtkEvents();

}  // namespace vm
