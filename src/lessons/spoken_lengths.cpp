#include "lessons/spoken_lengths.h"

#include <algorithm>
#include <cstdlib>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace {

// The table of the last load.
struct SpokenLengthsState {
    SpokenLengthTable table;
};
SpokenLengthsState spokenLengths;

// A script frame is 2048 samples at 44,100 Hz.
constexpr int64_t kScriptFrameSamples = 2048;
constexpr int64_t kScriptRate = 44100;

// At most nine digits: every such number fits a 32-bit integer.
std::optional<int32_t> plainNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool byName(const SpokenLength& a, const SpokenLength& b) { return a.fileName < b.fileName; }

const SpokenLength* findLength(const SpokenLengthTable& table, std::string_view fileName) {
    const auto before = [](const SpokenLength& length, std::string_view name) { return length.fileName < name; };
    const auto at = std::lower_bound(table.begin(), table.end(), fileName, before);
    return at != table.end() && at->fileName == fileName ? &*at : nullptr;
}

}  // namespace

int32_t spokenFramesOfSamples(std::span<const int16_t> samples, int32_t channels, int32_t rate) {
    if (channels < 1 || rate < 1) return 0;
    std::size_t end = samples.size();
    while (end > 0 && std::abs(static_cast<int32_t>(samples[end - 1])) <= kSpokenLevel) --end;
    if (end == 0) return 0;
    // Sample frames up to and including the loud one, as time in script
    // frames: count / rate seconds over 2048 / 44,100 seconds, rounded up.
    const int64_t count = static_cast<int64_t>((end - 1) / static_cast<std::size_t>(channels)) + 1;
    const int64_t perFrame = kScriptFrameSamples * rate;
    return static_cast<int32_t>((count * kScriptRate + perFrame - 1) / perFrame);
}

std::string formatSpokenLengths(SpokenLengthTable table) {
    std::sort(table.begin(), table.end(), byName);
    std::string text(kSpokenLengthsHeader);
    text += '\n';
    for (const SpokenLength& length : table) text += length.fileName + '\t' + std::to_string(length.frames) + '\n';
    return text;
}

std::optional<SpokenLengthTable> parseSpokenLengths(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || lines.front() != kSpokenLengthsHeader) return std::nullopt;
    SpokenLengthTable table;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string_view::npos) return std::nullopt;
        const std::optional<int32_t> frames = plainNumber(line.substr(tab + 1));
        if (!frames) return std::nullopt;
        table.push_back({std::string(line.substr(0, tab)), *frames});
    }
    std::sort(table.begin(), table.end(), byName);
    const auto twice = std::adjacent_find(table.begin(), table.end(), [](const SpokenLength& a, const SpokenLength& b) {
        return a.fileName == b.fileName;
    });
    if (twice != table.end()) return std::nullopt;
    return table;
}

void loadSpokenLengths(std::span<const NarrationClip> lessonClips, int32_t stopNumber) {
    const std::optional<std::vector<uint8_t>> bytes = readWholeFile(resolvePath(kSpokenLengthsPath));
    if (!bytes) stopProgram(0, stopNumber);
    std::optional<SpokenLengthTable> table =
        parseSpokenLengths(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!table) stopProgram(0, stopNumber);
    for (const NarrationClip& clip : lessonClips)
        if (!findLength(*table, clip.fileName)) stopProgram(0, stopNumber);
    spokenLengths.table = std::move(*table);
}

int32_t spokenFrames(std::string_view fileName) {
    const SpokenLength* length = findLength(spokenLengths.table, fileName);
    return length ? length->frames : 0;
}

}  // namespace vm
