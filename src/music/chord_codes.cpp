#include "music/chord_codes.h"

#include <array>

namespace vm {

namespace {

constexpr std::array<std::string_view, 12> kSharpRoots{"C",  "C#", "D",  "D#", "E",  "F",
                                                       "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<std::string_view, 12> kFlatRoots{"C",  "Db", "D",  "Eb", "E",  "F",
                                                      "Gb", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<std::string_view, 5> kBasicSuffixes{"", "m", "7", "X", "m7"};
constexpr std::array<std::string_view, 8> kExtendedSuffixes{"dim",  "aug", "dim7", "Maj7",
                                                            "aug7", "+M7", "m7b5", "mM7"};

// The root a symbol begins with (its longest matching root name), or -1.
int32_t matchRoot(std::string_view symbol, std::size_t& rootLength) {
    for (int32_t root = 0; root < 12; ++root) {
        for (std::string_view name : {kSharpRoots[root], kFlatRoots[root]}) {
            if (name.size() == 2 && symbol.substr(0, 2) == name) {
                rootLength = 2;
                return root;
            }
        }
    }
    for (int32_t root = 0; root < 12; ++root) {
        if (!symbol.empty() && kSharpRoots[root].size() == 1 && symbol[0] == kSharpRoots[root][0]) {
            rootLength = 1;
            return root;
        }
    }
    return -1;
}

std::string nameOf(int32_t code, const std::array<std::string_view, 12>& roots) {
    if (code >= kBasicChordBase && code < kBasicChordBase + 60) {
        int32_t offset = code - kBasicChordBase;
        return std::string(roots[offset / 5]) + std::string(kBasicSuffixes[offset % 5]);
    }
    if (code >= kExtendedChordBase && code < kExtendedChordBase + 96) {
        int32_t offset = code - kExtendedChordBase;
        return std::string(roots[offset / 8]) + std::string(kExtendedSuffixes[offset % 8]);
    }
    return "None";
}

}  // namespace

int32_t chordNameToCode(std::string_view symbol) {
    std::size_t rootLength = 0;
    int32_t root = matchRoot(symbol, rootLength);
    if (root < 0) return 0;
    std::string_view suffix = symbol.substr(rootLength);
    for (int32_t q = 0; q < static_cast<int32_t>(kBasicSuffixes.size()); ++q)
        if (suffix == kBasicSuffixes[q]) return kBasicChordBase + 5 * root + q;
    for (int32_t q = 0; q < static_cast<int32_t>(kExtendedSuffixes.size()); ++q)
        if (suffix == kExtendedSuffixes[q]) return kExtendedChordBase + 8 * root + q;
    return 0;
}

std::string chordCodeToName(int32_t code) { return nameOf(code, kSharpRoots); }

std::string chordCodeToFlatName(int32_t code) { return nameOf(code, kFlatRoots); }

}  // namespace vm
