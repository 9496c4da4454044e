#include "screens/take_statistics.h"

#include <cmath>

#include "core/vocabulary.h"
#include "music/transposition.h"

namespace vm {

namespace {

bool isRest(const SongNote& note) { return note.letter == 'r'; }

bool countedNote(int32_t n) { return n >= kFirstStatisticsNote && n <= kLastStatisticsNote; }

NoteStatistics& noteEntry(UserRecord& user, int32_t n) {
    return user.notes[static_cast<std::size_t>(n - kFirstStatisticsNote)];
}

bool heardAttack(const SongNote& note) { return note.onsetPeakLevel > kAttackLevel || note.holdPeakLevel > kAttackLevel; }

}  // namespace

void collectPitchStatistics(UserRecord& user, const TakeBlocks& blocks, int32_t lastBlock,
                            std::span<const SongNote> notes, int32_t noteCount) {
    if (noteCount > static_cast<int32_t>(notes.size())) noteCount = static_cast<int32_t>(notes.size());
    if (lastBlock > kTakeBlockCapacity) lastBlock = kTakeBlockCapacity;
    int32_t k = -1;
    int32_t n = 0;
    for (int32_t b = 0; b < lastBlock; ++b) {
        const auto block = static_cast<std::size_t>(b);
        if (k + 1 < noteCount) {
            const SongNote& next = notes[static_cast<std::size_t>(k + 1)];
            if (blocks.blockTimeMs[block] >= next.playedAt + kNoteChangeLagMs) {
                ++k;
                if (!isRest(next)) {
                    n = stepToNoteNumber(next.rawStep);
                    if (countedNote(n)) ++noteEntry(user, n).presentations;
                }
            }
        }
        if (k < 0 || k >= noteCount || isRest(notes[static_cast<std::size_t>(k)]) || !countedNote(n)) continue;
        NoteStatistics& entry = noteEntry(user, n);
        ++entry.samples;
        if (blocks.blockPitchResult[block] == blockHit) ++entry.hits;
        const double f = blocks.blockFrequency[block];
        if (f > noteFrequencies[static_cast<std::size_t>(n - 3)] && f < noteFrequencies[static_cast<std::size_t>(n + 4)]) {
            const double logF = std::log(f);
            ++entry.voicedSamples;
            entry.sumFreq += f;
            entry.sumLogFreq += logF;
            entry.sumLogFreqSquared += logF * logF;
        }
    }
}

void collectRhythmStatistics(UserRecord& user, std::span<const SongNote> notes, int32_t cursor,
                             int32_t beatAccuracy) {
    const auto count = static_cast<int32_t>(notes.size());
    const double firstWindow = beatAccuracy * 10.0;
    int32_t g = 0;
    for (int32_t i = 0; i <= cursor - 2 && i + 1 < count; ++i) {
        const int32_t k = i + 1;
        const SongNote& note = notes[static_cast<std::size_t>(i)];
        const SongNote& next = notes[static_cast<std::size_t>(k)];
        if (note.tieState != 0) continue;
        if (isRest(next)) {
            g = k;
            continue;
        }
        const double units = next.startUnits - notes[static_cast<std::size_t>(g)].startUnits;
        const auto d = static_cast<int64_t>(std::nearbyint(units));

        int32_t attacks = 0;
        for (int32_t j = i;; --j) {
            if (heardAttack(notes[static_cast<std::size_t>(j)])) ++attacks;
            if (j - 1 < 0) break;
            const SongNote& before = notes[static_cast<std::size_t>(j - 1)];
            if ((before.tieState != 1 && before.tieState != 2) || before.letter != note.letter) break;
        }

        if (d >= 4 && d <= 64 && d % 4 == 0) {
            DurationStatistics& entry = user.durations[static_cast<std::size_t>(d / 4 - 1)];
            const double e = next.onsetPeakPos / 44100.0 * 1000.0 - next.startMs;
            if (isRest(note)) {
                ++entry.restsPresented;
                if (attacks > 0) {
                    ++entry.restsUnrated;
                } else {
                    if (std::fabs(e) <= firstWindow) ++entry.restsInFirstWindow;
                    if (std::fabs(e) <= kSecondTimingWindowMs) {
                        ++entry.restsInSecondWindow;
                        entry.restErrorSum += e;
                        entry.restErrorSquareSum += e * e;
                    }
                }
            } else {
                ++entry.notesPresented;
                if (attacks > 1 || next.holdPeakLevel >= kAttackLevel) {
                    ++entry.notesUnrated;
                } else {
                    if (std::fabs(e) <= firstWindow) ++entry.notesInFirstWindow;
                    if (std::fabs(e) <= kSecondTimingWindowMs) {
                        ++entry.notesInSecondWindow;
                        entry.noteErrorSum += e;
                        entry.noteErrorSquareSum += e * e;
                    }
                }
            }
        }
        g = i + 1;
    }
}

}  // namespace vm
