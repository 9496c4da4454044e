// A small window with a title, a text and one button, shown by the desktop's
// toolkit (GTK, as the file dialogs are) and run modally: the call returns
// once the window is closed. Without a display it shows nothing and returns
// at once.
#pragma once

#include <string_view>

namespace vm {

void showMessageWindow(std::string_view title, std::string_view text);

}  // namespace vm
