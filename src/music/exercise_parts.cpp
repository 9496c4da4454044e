#include "music/exercise_parts.h"

#include <optional>
#include <vector>

#include "music/song_options.h"
#include "core/stop.h"
#include "music/song_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "core/utilities.h"

namespace vm {

std::array<ExercisePart, kPartCapacity + 1> exerciseParts;
int32_t currentPartFirst = 0;
int32_t currentPartLast = 0;
int32_t currentPartShape = 0;
int32_t currentPartCount = 0;
int32_t currentPartRandomNote = 0;

namespace {

// Guards of stop 7256, by error hint.
constexpr int32_t kStopPartGuard = 7256;
constexpr int32_t kHintNoPartLine = 1;
constexpr int32_t kHintNoWhiteKey = 2;
constexpr int32_t kHintLowAboveHigh = 3;
constexpr int32_t kHintValueOutOfRange = 4;
constexpr int32_t kHintLastBeforeFirst = 6;

constexpr std::array<std::string_view, 23> kKeywords{
    "Pitch",        "Rhythm",       "Loudness",    "NoteOk",          "Song",           "IntervalFirst",
    "IntervalLast", "",             "",            "NameInterval",    "LeftOrRight",    "HowManyNotes",
    "WhichNote",    "NoteInChord",  "SingleChordNote", "EarTraining", "Triad",          "SeventhChord",
    "MoveNotes",    "LearningBox",  "SingleNoteRecognition", "IntervalRecognition", ""};

bool rangeHasWhiteKey(int32_t low, int32_t high) {
    for (int32_t n = low; n <= high && n < low + 12; ++n)
        if (!isBlackKey(n)) return true;
    return false;
}

// The file as physical lines (LF or CR LF).
std::vector<std::string> splitLines(std::span<const uint8_t> bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        std::size_t stop = end;
        if (stop > at && bytes[stop - 1] == '\r') --stop;
        lines.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), stop - at);
        at = end + 1;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The character at the scan position; past the buffer everything is blank.
char scanned(const PartLineScan& scan) {
    return scan.position >= 0 && scan.position <= kPartLineLength ? scan.text[scan.position] : ' ';
}

// The code of a transposition letter and amount: "u" k up by k, "d" k down,
// "r" k up or down at random, "R" k kept but not applied; an amount of 0 is 1.
int32_t transpositionCode(char letter, int32_t k) {
    if (k == 0) return 1;
    switch (letter) {
        case 'u': return 3 * k - 1;
        case 'd': return 3 * k;
        case 'r': return 3 * k + 1;
        default: return 38 + k;
    }
}

}  // namespace

int32_t exerciseTypeOfKeyword(std::string_view keyword) {
    for (int32_t type = 0; type < unknownExercise; ++type)
        if (!kKeywords[type].empty() && kKeywords[type] == keyword) return type;
    return unknownExercise;
}

bool exerciseTypeHasSyllables(int32_t type) {
    return type == noteOkExercise || type == pitchExercise || type == intervalFirstExercise ||
           type == intervalLastExercise;
}

int32_t readNumber(PartLineScan& scan) {
    int64_t value = 0;
    while (scanned(scan) >= '0' && scanned(scan) <= '9') {
        value = value * 10 + (scanned(scan) - '0');
        if (value > INT32_MAX) value = INT32_MAX;
        ++scan.position;
    }
    return static_cast<int32_t>(value);
}

void skipBlanks(PartLineScan& scan) {
    while (scan.position < kPartLineLength - 1 && isBlank(scanned(scan))) ++scan.position;
}

ExercisePartsRead readExercisePartsText(std::span<const uint8_t> text) {
    const std::vector<std::string> lines = splitLines(text);

    ExercisePartsRead read;
    if (lines.empty()) stopProgram(0, 7253);
    songPlayhead.exerciseType = read.type = exerciseTypeOfKeyword(shortString(lines[0]));
    if (songPlayhead.exerciseType == unknownExercise) stopProgram(0, 7254);
    if (lines.size() < 2) stopProgram(0, 7255);
    read.value = parseDecimal(shortString(lines[1]));
    if (read.value < 0.1 || read.value > 4.5) stopProgram(kHintValueOutOfRange, kStopPartGuard);

    int32_t count = 0;
    int32_t previousLast = -1;
    std::size_t next = 2;
    PartLineScan scan;
    while (next < lines.size()) {
        // One part line with its continuations: a trailing backslash stands for
        // a line feed and joins the next line.
        std::string text = lines[next++];
        while (!text.empty() && text.back() == '\\') {
            text.back() = '\n';
            if (next >= lines.size()) break;
            text += lines[next++];
        }
        scan.text.fill(' ');
        scan.position = 0;
        for (std::size_t k = 0; k < text.size() && k < static_cast<std::size_t>(kPartLineLength); ++k)
            scan.text[k] = text[k];
        skipBlanks(scan);
        char lead = scanned(scan);
        if (lead < '0' || lead > '9') break;  // a blank or comment line ends the list
        if (text.size() > static_cast<std::size_t>(kPartLineLength)) stopProgram(0, 7269);

        bool malformed = false;
        auto expect = [&](char c) {
            skipBlanks(scan);
            if (scanned(scan) == c) ++scan.position;
            else malformed = true;
        };
        auto letterOf = [&](std::string_view letters) {
            skipBlanks(scan);
            std::size_t found = letters.find(scanned(scan));
            if (found == std::string_view::npos) {
                malformed = true;
                return 0;
            }
            ++scan.position;
            return static_cast<int32_t>(found);
        };
        auto number = [&] {
            skipBlanks(scan);
            return readNumber(scan);
        };

        ExercisePart& part = exerciseParts[count < kPartCapacity ? count : kPartCapacity];
        int32_t first = number();
        expect(';');
        if (first != 0 && first != previousLast + 1) stopProgram(0, 7258);
        if (first > melodyNoteCount) stopProgram(0, 7259);
        if (count >= kPartCapacity) stopProgram(0, 7260);
        part.firstNote = first;
        int32_t last = number();
        previousLast = last;
        if (last >= melodyNoteCount) stopProgram(0, 7261);
        if (last < first) stopProgram(kHintLastBeforeFirst, kStopPartGuard);
        part.lastNote = last;
        expect(';');
        part.playMode = letterOf("fscrh");
        expect(';');
        int32_t low = number();
        if (low < 0) stopProgram(0, 7262);
        part.lowNote = low;
        ++scan.position;  // the one separator, straight after the digits
        int32_t high = number();
        if (high > 51) stopProgram(0, 7263);
        part.highNote = high;
        expect(';');
        part.shape = letterOf("abcxr");
        expect(';');
        int32_t repeats = number();
        if (repeats < 0 || repeats > 50) stopProgram(0, 7264);
        part.repeatCount = repeats;
        // The random note; a line already known to be malformed is refused below
        // and needs no draw.
        if (!malformed) {
            if (low > high) stopProgram(kHintLowAboveHigh, kStopPartGuard);
            if (part.playMode == whiteKeysMode && !rangeHasWhiteKey(low, high))
                stopProgram(kHintNoWhiteKey, kStopPartGuard);
            int32_t note = randomBelow(high - low + 1) + low;
            if (part.playMode == whiteKeysMode)
                while (isBlackKey(note)) note = randomBelow(high - low + 1) + low;
            part.randomNote = note;
        }
        expect(';');
        skipBlanks(scan);
        char kind = scanned(scan);
        if (kind == 'n') {
            ++scan.position;
            part.transposition = 0;
        } else if (kind == 'u' || kind == 'd' || kind == 'r' || kind == 'R') {
            ++scan.position;
            int32_t k = number();
            if (k < 0 || k > 12) {
                switch (kind) {
                    case 'u': stopProgram(0, 7265);
                    case 'd': stopProgram(0, 7266);
                    case 'r': stopProgram(0, 7267);
                    default: stopProgram(0, 7268);
                }
            }
            part.transposition = transpositionCode(kind, k);
        } else {
            malformed = true;
        }
        expect('.');
        part.partKind = kPlainPartKind;
        if (malformed) stopProgram(0, 7269);
        ++count;
    }

    if (count == 0) stopProgram(kHintNoPartLine, kStopPartGuard);
    read.partCount = count;
    exerciseParts[count - 1].partKind = kLastPartKind;
    ExercisePart& endEntry = exerciseParts[count];
    endEntry.firstNote = endEntry.lastNote = exerciseParts[count - 1].lastNote + 1;
    endEntry.playMode = keepMode;
    endEntry.transposition = 0;
    currentPartFirst = exerciseParts[0].firstNote;
    currentPartLast = exerciseParts[0].lastNote;
    exerciseParts[0].passed = 1;
    currentPartShape = exerciseParts[0].shape;
    return read;
}

void readExerciseParts(std::string_view fileName, int32_t& partCount, double& value) {
    if (fileName.empty()) stopProgram(0, 7251);
    std::optional<std::vector<uint8_t>> bytes = readWholeFile(resolvePath(fileName));
    if (!bytes) stopProgram(0, 7252);
    const ExercisePartsRead read = readExercisePartsText(*bytes);
    partCount = read.partCount;
    value = read.value;
}

}  // namespace vm
