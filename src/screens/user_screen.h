// The user selection screen (screen 3): the six user slots of the users file
// with their tessitura lists, "Del" and "Import" buttons, a row to add a user,
// the admin password that allows deletions, "About" and "Exit". Clicking a
// user's name signs that user in and opens the lesson menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::user_screen {

inline constexpr int32_t kRowCount = 6;
inline constexpr int32_t kRunningPhase = 2;
inline constexpr int32_t kFrameCounterLimit = 190;
inline constexpr int32_t kNameFieldNumber = 1;
inline constexpr int32_t kPasswordFieldNumber = 3;
inline constexpr int32_t kNewUserListOwner = 7;
inline constexpr int32_t kStopUnknownField = 5762;

// What follows the dismissal of this screen's alerts (toolkit.alertKind).
inline constexpr int32_t kAlertOpensNameField = 1;
inline constexpr int32_t kAlertOpensPasswordField = 3;

// Action codes.
inline constexpr int32_t kOpenRowListBase = 9;       // 10..15: row 1..6's tessitura list
inline constexpr int32_t kOpenNewUserList = 16;
inline constexpr int32_t kSignInBase = 16;           // 17..22: sign in the user of row 1..6
inline constexpr int32_t kDeleteBase = 22;           // 23..28
inline constexpr int32_t kAddUser = 29;
inline constexpr int32_t kImportBase = 30;           // 31..36
inline constexpr int32_t kSwitchAuthorisation = 38;
inline constexpr int32_t kExit = 40;
inline constexpr int32_t kAbout = 42;
inline constexpr int32_t kOpenNameField = 43;
inline constexpr int32_t kOpenPasswordField = 45;

struct UserRow {
    Widget name;        // signs the row's user in
    Widget tessitura;   // drop-down of the user's tessitura
    Widget del;
    Widget import;
};

// ---- Unit state ----
// A template unit (registry row 3): screenPhase 0 entering, 2 running; frameCounter is
// userScreenFrameCounter. Entering restarts the frame grid; arrow keys move along the rows.
extern ScreenUnit unit;
extern std::array<UserRow, kRowCount> rows;  // row r is rows[r - 1]; it shows users record r - 1
extern Widget aboutButton, newUserNameField, newUserTessituraList, addButton, adminPasswordField,
    authorizeButton, exitButton;
// These two stay loose: the unit's own settings between frames, beside its widgets.
extern int32_t newUserTessitura;   // the tessitura the next added user gets: 3 ("high") at start
extern bool deletionAuthorised;    // while true the "Del" buttons delete
extern std::string typedAdminPassword;  // the last committed text of the admin password field

// ---- Set-up (the loading screen and the installation call it) ----
void createUserScreenWidgets();
void fillUserRows();

}  // namespace vm::user_screen
