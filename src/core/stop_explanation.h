// What a stop means to the person at the screen. The stop numbers of the call
// sites that read or write the program's data files are known here; for
// those the message names the file (relative to the data folder) and says
// whether it is missing, unreadable or damaged, and how to mend it. Any other
// stop is named by its number and hint only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

enum class StopSubject { other, readingDataFile, writingDataFile };
StopSubject stopSubject(int32_t stopNumber, int32_t errorHint);

enum class FileCondition { missing, unreadable, damaged };
// Missing when nothing is there, unreadable when it cannot be opened for
// reading, otherwise damaged (it is there and readable, but its content
// stopped the program).
FileCondition fileCondition(const std::string& fullPath);

// Every data file but the program's own (those in ResourceFiles/) comes from
// the data-folder generator, and a new run of it mends them.
bool madeByGenerator(std::string_view relativePath);

struct StopFile {
    std::string relativePath;
    std::string dataFolder;  // where relativePath starts
    FileCondition condition = FileCondition::damaged;
};

inline constexpr std::string_view kStopWindowTitle = "Velmaroc stopped";
inline constexpr std::string_view kRebuildAdvice = "run scripts/run to rebuild the default data folder";

// The text of the message window of a stop. `file` is the data file in use,
// if any; it is named only when the stop is one about a data file.
std::string stopExplanation(int32_t errorHint, int32_t stopNumber, const std::optional<StopFile>& file,
                            std::string_view debugLogPath);

}  // namespace vm
