// Reading a statistics file back into one user's timeline, for example one
// exported on another installation. The file is outside input: it is read
// into a scratch timeline, and the user's record and the users file change
// only when the whole file has been accepted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

enum ImportResult : int32_t {
    importAccepted = 0,
    importNotStatisticsFile = 1,  // also a file that cannot be opened or read
    importUserMismatch = 2,
    importMonthError = 3,         // also a bad day or year, or an impossible date
    importSeparatorError = 4,
    importManipulated = 5,        // also a missing line, an early end or a non-number
};

// The message the user selection screen shows for each result.
inline constexpr std::array<std::string_view, 6> importResultMessages{
    "Statistics Successfully imported",
    "Not a VMC Statistics File",
    "User in File does not match selected user",
    "Date Format error",
    "Date Format error",
    "File Manipulation error",
};

// Imports the file into the timeline of users[recordIndex] (0..9, a record
// holding a user). On success the timeline is replaced (the hundredth-day
// flag is kept) and the users file is written; on any other result nothing
// changes.
ImportResult importStatistics(int32_t recordIndex, const std::string& fileName);

}  // namespace vm
