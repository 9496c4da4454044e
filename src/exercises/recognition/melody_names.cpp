#include "exercises/recognition/melody_names.h"

#include <optional>
#include <vector>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace {

constexpr std::size_t kLineLimit = 255;

// Column col (counted from 1) of a line, a blank beyond its end.
char columnOf(std::string_view line, std::size_t col) { return col <= line.size() ? line[col - 1] : ' '; }

// The digit arithmetic takes any character as it stands.
int32_t digitValue(char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)) - 48; }

// The file's lines without their line ends, each cut to 255 characters.
std::vector<std::string> textLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line.substr(0, kLineLimit));
            line.clear();
            open = false;
        } else {
            line += static_cast<char>(b);
            open = true;
        }
    }
    if (open) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(0, kLineLimit));
    }
    return lines;
}

struct SongLine {
    std::string name;
    int32_t number;
    int32_t code;
    int32_t startNote;
};

SongLine readSongLine(std::string_view line, int32_t noteNameStop) {
    SongLine song;
    song.name = line.size() > 30 ? std::string(line.substr(30)) : std::string();
    song.number = 10 * digitValue(columnOf(line, 11)) + digitValue(columnOf(line, 12));
    song.code = 100 * digitValue(columnOf(line, 18)) + 10 * digitValue(columnOf(line, 19)) + digitValue(columnOf(line, 20));
    const char note[3] = {columnOf(line, 25), columnOf(line, 26), columnOf(line, 27)};
    song.startNote = parseNoteName(std::string_view(note, 3), noteNameStop);
    return song;
}

}  // namespace

int32_t parseNoteName(std::string_view name, int32_t noteNameStop) {
    auto at = [&](std::size_t k) { return k < name.size() ? name[k] : ' '; };
    int32_t note = 0;
    switch (at(0)) {
        case 'A': note = 0; break;
        case 'B': note = 2; break;
        case 'C': note = -9; break;
        case 'D': note = -7; break;
        case 'E': note = -5; break;
        case 'F': note = -4; break;
        case 'G': note = -2; break;
        default: stopProgram(0, noteNameStop);
    }
    std::size_t octaveAt = 1;
    if (at(1) == '#') {
        note += 1;
        octaveAt = 2;
    } else if (at(1) == 'b') {
        note -= 1;
        octaveAt = 2;
    }
    const char octave = at(octaveAt);
    if (octave < '1' || octave > '7') stopProgram(0, noteNameStop);
    note += 12 * (octave - '1');
    if (note < 0 || note > 51) stopProgram(0, noteNameStop);
    return note;
}

void readMelodyNameTable(MelodyNameTable& table, const MelodyNameStops& stops) {
    const std::string path = resolvePath(kMelodyNamesPath);
    if (path.empty()) stopProgram(0, stops.bind);
    if (!fileExists(path)) stopProgram(0, stops.open);
    const std::optional<std::vector<uint8_t>> bytes = readWholeFile(path);
    if (!bytes) stopProgram(0, stops.read);
    const std::vector<std::string> lines = textLines(*bytes);
    auto lineAt = [&](std::size_t k) { return k < lines.size() ? std::string_view(lines[k]) : std::string_view(); };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SongLine up = readSongLine(lineAt(2 * i), stops.noteName);
        table[i].ascendingSongName = up.name;
        table[i].ascendingSongNumber = up.number;
        table[i].ascendingSongCode = up.code;
        table[i].ascendingStartNote = up.startNote;
        const SongLine down = readSongLine(lineAt(2 * i + 1), stops.noteName);
        table[i].descendingSongName = down.name;
        table[i].descendingSongNumber = down.number;
        table[i].descendingSongCode = down.code;
        table[i].descendingStartNote = down.startNote;
    }
}

}  // namespace vm

namespace vm::interval_recognition {

MelodyNameTable intervalMelodyNames{};

void readMelodyNames() { readMelodyNameTable(intervalMelodyNames, kMelodyNameStops); }

int32_t parseNoteName(std::string_view name) { return vm::parseNoteName(name, kMelodyNameStops.noteName); }

}  // namespace vm::interval_recognition
