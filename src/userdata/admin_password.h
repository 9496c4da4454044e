// The administrator password: kept as a salted slow hash in the name field of
// record 10 of the users file, never in a form that can be turned back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

// The name field of record 10 in its hashed form: 40 bytes, the marker, a
// 16-byte salt and 23 bytes of Argon2id output. The marker cannot begin the
// scrambled form of an older installation, whose bytes all stay below 0x80.
inline constexpr uint8_t kHashedPasswordMarker = 0xA1;
inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordHashBytes = 23;

inline constexpr const char* kSettingsFileName = "ResourceFiles/Settings.txt";
inline constexpr std::string_view kDefaultAdminPasswordKey = "DefaultAdminPassword";
inline constexpr std::string_view kBuiltInDefaultAdminPassword = "TeacherKey";

// The password used when the installation's password field is left empty:
// the settings file's value, else the built-in one.
extern std::string defaultAdminPassword;

// Reads "ResourceFiles/Settings.txt" (key=value lines, blanks around key and
// value ignored) once at start-up. A
// missing or unreadable file, or a value that is not 5..40 characters the
// password field accepts, leaves the built-in default.
void readSettingsFile();

// True for 5..40 characters of the password field's set: letters, digits,
// blank, "-", "_" and "+".
bool isAcceptablePasswordText(std::string_view text);

// The hashed name-field content for a password (a fresh salt every call).
// A failure of the hashing library is stop 501.
std::string hashAdminPassword(std::string_view password);

// Stores the password hashed in record 10 of `users` (memory only).
void storeAdminPassword(std::string_view password);

// Whether the typed password is the administrator's, compared in constant
// time. A password stored by an older installation in scrambled form is
// accepted once and then stored hashed, and the users file is written.
bool verifyAdminPassword(std::string_view typed);

// Overwrites the text's characters with zeros before emptying it, so a typed
// password does not linger in memory.
void wipeText(std::string& text);

}  // namespace vm
