#include "core/stop_explanation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace vm {

namespace {

struct StopRange {
    int32_t first;
    int32_t last;
    StopSubject subject;
};

constexpr StopSubject kReading = StopSubject::readingDataFile;
constexpr StopSubject kWriting = StopSubject::writingDataFile;

// The call sites that stop because a data file could not be read or written,
// or because its content is not what the program writes.
constexpr std::array kFileStops{
    StopRange{1001, 1007, kReading},    // AIFF reading
    StopRange{1008, 1008, kWriting},    // the WAV made from it
    StopRange{3251, 3253, kWriting},    // a new users file
    StopRange{3254, 3256, kReading},    // users file
    StopRange{3257, 3259, kWriting},    // users file
    StopRange{3260, 3262, kWriting},    // a new score file
    StopRange{3263, 3265, kReading},    // score file
    StopRange{3266, 3268, kWriting},    // score file
    StopRange{3501, 3504, kReading},    // ABC melody and chord files
    StopRange{4001, 4001, kReading},    // WAV samples
    StopRange{4004, 4007, kReading},    // Ogg Vorbis samples
    StopRange{4252, 4275, kReading},    // texture archives
    StopRange{5251, 5251, kReading},    // the users file, probed
    StopRange{5254, 5254, kReading},    // the start-up tune
    StopRange{5503, 5536, kReading},    // the sample table
    StopRange{7046, 7046, kReading},    // a narrated lesson's waiting tune
    StopRange{7048, 7049, kReading},    // its narration
    StopRange{7050, 7050, kReading},    // its narration's spoken lengths
    StopRange{7251, 7281, kReading},    // exercise parts and lesson content
    StopRange{8504, 8504, kReading},    // a lesson's sample
    StopRange{11501, 11514, kReading},  // MIDI files
    StopRange{11515, 11516, kWriting},
    StopRange{11517, 11525, kReading},
    StopRange{11526, 11527, kWriting},
    StopRange{11528, 11532, kReading},
    StopRange{11533, 11534, kWriting},
    StopRange{11535, 11536, kReading},
    StopRange{11779, 11779, kWriting},  // a rendered AIFF
    StopRange{11781, 11781, kReading},  // the MIDI file to render
    StopRange{18502, 18505, kReading},  // the melody names file
    StopRange{19046, 19046, kReading},  // the narrated lessons' waiting tune
    StopRange{19048, 19050, kReading},  // their narration and its spoken lengths
};

// Hints that the same stop numbers use for guards that no file decides.
bool hintIsAGuard(int32_t stopNumber, int32_t errorHint) {
    if (stopNumber == 3251) return errorHint != 0;  // a name over 40 characters
    if (stopNumber == 7256) return errorHint == 5;  // a lesson outside 1..103
    return false;
}

std::string numbers(int32_t errorHint, int32_t stopNumber) {
    return "stop " + std::to_string(stopNumber) + ", hint " + std::to_string(errorHint);
}

}  // namespace

StopSubject stopSubject(int32_t stopNumber, int32_t errorHint) {
    if (hintIsAGuard(stopNumber, errorHint)) return StopSubject::other;
    for (const StopRange& range : kFileStops)
        if (stopNumber >= range.first && stopNumber <= range.last) return range.subject;
    return StopSubject::other;
}

FileCondition fileCondition(const std::string& fullPath) {
    struct stat st;
    if (::stat(fullPath.c_str(), &st) != 0) return FileCondition::missing;
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileCondition::unreadable;
    ::close(fd);
    return FileCondition::damaged;
}

bool madeByGenerator(std::string_view relativePath) {
    constexpr std::string_view programsOwn = "resourcefiles/";
    if (relativePath.size() < programsOwn.size()) return true;
    for (std::size_t i = 0; i < programsOwn.size(); ++i) {
        char c = relativePath[i];
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != programsOwn[i]) return true;
    }
    return false;
}

std::string stopExplanation(int32_t errorHint, int32_t stopNumber, const std::optional<StopFile>& file,
                            std::string_view debugLogPath) {
    const StopSubject subject = stopSubject(stopNumber, errorHint);
    const std::string details = "(" + numbers(errorHint, stopNumber) + ")\n";
    std::string text;
    if (subject == StopSubject::other || !file || file->relativePath.empty()) {
        text = "Velmaroc stopped " + details;
    } else if (subject == StopSubject::writingDataFile) {
        text = "Velmaroc could not write the file\n    " + file->relativePath + "\nin its data folder\n    " +
               file->dataFolder + "\nCheck that the data folder is writable for you and that the disk has room.\n" +
               details;
    } else {
        static constexpr std::array<std::string_view, 3> kConditions{"is missing", "cannot be read", "is damaged"};
        text = "The file\n    " + file->relativePath + "\nin its data folder\n    " + file->dataFolder + "\n" +
               std::string(kConditions[static_cast<std::size_t>(file->condition)]) + ".\n";
        if (madeByGenerator(file->relativePath))
            text += "To mend it, " + std::string(kRebuildAdvice) + ".\n";
        else if (file->condition == FileCondition::unreadable)
            text += "Check that the file is readable for you.\n";
        text += details;
    }
    text += "The debug log is " + std::string(debugLogPath) + "\n";
    return text;
}

}  // namespace vm
