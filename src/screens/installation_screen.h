// The first-time installation screen (screen 2), shown after loading when
// there is no users file yet. It asks for the administrator's name and
// password, creates the score file and the users file with the administrator
// as the first user, and goes on to the user selection screen (3).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/screen_template.h"

namespace vm::installation_screen {

// A template unit (registry row 2). screenPhase: 0 entering, 2 running. The
// entering frame is drawn, with its own texts and title. The frame counter
// drives the corner animation and the caret and goes back to 0 after 189.
extern ScreenUnit unit;
extern std::string adminNameEntry;
extern std::string adminPasswordEntry;  // the characters typed, wiped once stored
extern Widget adminNameField, adminPasswordField, installGoButton, installExitButton;

inline constexpr int32_t kRunningPhase = 2;
inline constexpr int32_t kNameField = 2;      // toolkit.activeInputField of the name field
inline constexpr int32_t kPasswordField = 4;  // and of the password field
inline constexpr int32_t kFieldCapacity = 40; // the most characters a stored name or password has

// Action codes.
inline constexpr int32_t kGoAction = 31;
inline constexpr int32_t kExitAction = 32;
inline constexpr int32_t kEditNameAction = 35;
inline constexpr int32_t kEditPasswordAction = 36;

// What a dismissed alert leads to (toolkit.alertKind).
inline constexpr int32_t kAlertStaysOnce = 1;      // the first release only clears the kind
inline constexpr int32_t kAlertNameMissing = 2;    // the release opens the name field
inline constexpr int32_t kAlertPasswordShort = 4;  // the release opens the password field

// The widget set-up; the loading screen calls it.
void createInstallationWidgets();

// The entering frame's own work: the name field opens for editing.
void enterInstallationScreen();
// The texts above the fields, by phase (0 entering, else running), at y 410,
// 370, 330 and 290.
std::array<std::string, 4> installationTexts(int32_t phase);

}  // namespace vm::installation_screen
