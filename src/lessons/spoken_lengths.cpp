/*
 * Measures speech in decoded samples, writes the figures as text, and reads that text back for
 * lookups by file name. spokenFramesOfSamples and phrasePausesOfSamples produce the numbers, and
 * formatSpokenLengths and parseSpokenLengths are the two directions of the file format.
 * loadSpokenLengths puts a parsed table into the one shared state, which spokenFrames and
 * phrasePauses search. Until a load has succeeded that table is empty, and lookups give 0 or no
 * pauses. The table must stay sorted by name, because the search is binary.
 */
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
    // An empty field, such as a tab at the end of a line leaves, is refused as well.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool byName(const SpokenLength& a, const SpokenLength& b) { return a.fileName < b.fileName; }

// Needs the table in byName order. The pointer is into the table itself and lasts only as long as
// its entries do.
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
    // The index of the last loud sample becomes a sample frame: in stereo, index 5 belongs to
    // sample frame 2. It makes no difference which channel was loud.
    return frameAfterSample(static_cast<int64_t>((end - 1) / static_cast<std::size_t>(channels)), rate);
}

int32_t frameAfterSample(int64_t n, int32_t rate) {
    // Sample frames up to and including n, as time in script frames:
    // (n + 1) / rate seconds over 2048 / 44,100 seconds, rounded up.
    const int64_t perFrame = kScriptFrameSamples * rate;
    // At 44,100 Hz sample 2047 gives 1 and sample 2048 gives 2; at 22,050 Hz the step comes
    // between 1023 and 1024. The products are worked out in 64 bits because 2048 times the rate
    // alone can pass 32.
    return static_cast<int32_t>(((n + 1) * kScriptRate + perFrame - 1) / perFrame);
}

std::vector<PhrasePause> phrasePausesOfSamples(std::span<const int16_t> samples, int32_t channels, int32_t rate,
                                               int32_t minimumPause) {
    std::vector<PhrasePause> pauses;
    if (channels < 1 || rate < 1) return pauses;
    const auto width = static_cast<std::size_t>(channels);
    // Samples left over after the last complete sample frame are ignored.
    const std::size_t count = samples.size() / width;
    // One loud channel is enough to make the whole sample frame loud.
    auto loud = [&](std::size_t frame) {
        for (std::size_t c = 0; c < width; ++c)
            if (std::abs(static_cast<int32_t>(samples[frame * width + c])) > kSpokenLevel) return true;
        return false;
    };
    // Sample frame n starts at n * 44,100 / (2048 * rate) script frames.
    const int64_t perFrame = kScriptFrameSamples * rate;
    // Empty until the first loud frame, so silence at the start is no pause. Silence at the end is
    // none either, since a pause is added only when a later loud frame closes it.
    std::optional<std::size_t> lastLoud;
    for (std::size_t n = 0; n < count; ++n) {
        if (!loud(n)) continue;
        // Both sides are scaled to integers, so the comparison is exact. At 44,100 Hz with
        // minimumPause 3, loud frames 2999 and 10000 leave 7000 silent ones, above the 6144
        // needed. The start rounds up to 2 and the end down to 4, so the pause can be shorter than
        // minimumPause. A minimumPause of 0 would make a pause between neighbouring loud frames.
        if (lastLoud && static_cast<int64_t>(n - *lastLoud - 1) * kScriptRate >= minimumPause * perFrame)
            pauses.push_back({frameAfterSample(static_cast<int64_t>(*lastLoud), rate),
                              static_cast<int32_t>(static_cast<int64_t>(n) * kScriptRate / perFrame)});
        lastLoud = n;
    }
    return pauses;
}

// The table is a copy, so sorting leaves the caller's order alone. Callers keep to
// kMostPhrasePauses pauses a clip, because parseSpokenLengths refuses more.
std::string formatSpokenLengths(SpokenLengthTable table) {
    std::sort(table.begin(), table.end(), byName);
    std::string text(kSpokenLengthsHeader);
    text += '\n';
    for (const SpokenLength& length : table) {
        text += length.fileName + '\t' + std::to_string(length.frames);
        for (const PhrasePause& pause : length.pauses)
            text += '\t' + std::to_string(pause.from) + '\t' + std::to_string(pause.to);
        text += '\n';
    }
    return text;
}

std::optional<SpokenLengthTable> parseSpokenLengths(std::string_view text) {
    std::vector<std::string_view> lines;
    // A newline at the very end adds no empty line, as start then equals the text's size.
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
        std::vector<int32_t> numbers;
        for (std::size_t start = tab + 1;;) {
            const std::size_t end = std::min(line.find('\t', start), line.size());
            const std::optional<int32_t> number = plainNumber(line.substr(start, end - start));
            if (!number) return std::nullopt;
            numbers.push_back(*number);
            if (end == line.size()) break;
            start = end + 1;
        }
        // The length plus whole pairs is always an odd count: 1, 3 or 5 numbers.
        if (numbers.size() % 2 == 0 || numbers.size() > 1 + 2 * kMostPhrasePauses) return std::nullopt;
        SpokenLength length{std::string(line.substr(0, tab)), numbers[0], {}};
        int32_t after = 1;  // a phrase before every pause
        for (std::size_t k = 1; k < numbers.size(); k += 2) {
            const PhrasePause pause{numbers[k], numbers[k + 1]};
            // With 40 spoken frames and a pause from 10 to 14, the next may start at 15 at the
            // earliest, since frame 14 is spoken again, and no pause may end later than 39.
            if (pause.from < after || pause.to <= pause.from || pause.to >= length.frames) return std::nullopt;
            length.pauses.push_back(pause);
            after = pause.to + 1;
        }
        table.push_back(std::move(length));
    }
    // Sorting brings equal names together for the duplicate check and gives findLength its order,
    // whatever the order in the file.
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
    // Every clip is looked up in the new table before it replaces the old one.
    for (const NarrationClip& clip : lessonClips)
        if (!findLength(*table, clip.fileName)) stopProgram(0, stopNumber);
    spokenLengths.table = std::move(*table);
}

int32_t spokenFrames(std::string_view fileName) {
    const SpokenLength* length = findLength(spokenLengths.table, fileName);
    return length ? length->frames : 0;
}

// The span points into the loaded table, so it must not be kept across another loadSpokenLengths.
std::span<const PhrasePause> phrasePauses(std::string_view fileName) {
    const SpokenLength* length = findLength(spokenLengths.table, fileName);
    return length ? std::span<const PhrasePause>(length->pauses) : std::span<const PhrasePause>();
}

}  // namespace vm
