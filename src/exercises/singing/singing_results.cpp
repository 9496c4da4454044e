/*
 * Adds a judged take to the current user's note statistics and puts an exercise's result into the
 * timeline. The take path reads shared state (the first melody note, the block count in songClock
 * and the block arrays in takeBlocks), so it must run before another take overwrites them. The day
 * path is separate and raises its alert only when the timeline call returns true.
 */
#include "exercises/singing/singing_results.h"

#include <algorithm>
#include <cmath>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "ui/message_area.h"
#include "ui/widgets.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"

namespace vm::singing {

bool isNearNote(double f, int32_t n) {
    // A note with fewer than three table entries below it or four above it is never near, which
    // keeps both reads below in range; note 3 reads entries 0 and 7.
    if (n - 3 < 0 || n + 4 >= kNoteCount) return false;
    return f > noteFrequencies[static_cast<std::size_t>(n - 3)] && f < noteFrequencies[static_cast<std::size_t>(n + 4)];
}

void addTakeToStatistics(NoteStatistics& stats, int32_t n, std::span<const double> frequencies,
                         std::span<const int32_t> pitchResults) {
    if (n < kFirstStatisticsNote || n > kLastStatisticsNote) return;
    stats.presentations += 1;
    const std::size_t blocks = std::min(frequencies.size(), pitchResults.size());
    for (std::size_t b = 0; b < blocks; ++b) {
        stats.samples += 1;
        if (pitchResults[b] == blockHit) stats.hits += 1;
        const double f = frequencies[b];
        if (isNearNote(f, n)) {
            const double lnF = std::log(f);
            // Count, sum and sum of squares give the mean and spread of the log frequency later
            // without keeping the blocks.
            stats.voicedSamples += 1;
            stats.sumFreq += f;
            stats.sumLogFreq += lnF;
            stats.sumLogFreqSquared += lnF * lnF;
        }
    }
}

void recordSingingStatistics() {
    const SongNote& note = melodyNotes[0];
    UserRecord* user = userRecordOf(session.currentUserNumber);
    if (note.letter != 'r' && user != nullptr) {
        const int32_t n = stepToNoteNumber(note.rawStep);
        // A block index of zero or less gives empty spans, and such a take still counts as a
        // presentation.
        const auto blocks = static_cast<std::size_t>(std::clamp(songClock.takeBlockIndex, 0, kTakeBlockCapacity));
        if (n >= kFirstStatisticsNote && n <= kLastStatisticsNote) {
            // Slot 0 belongs to kFirstStatisticsNote, so the range check has to come first: a
            // lower note would become a huge unsigned index.
            addTakeToStatistics(user->notes[static_cast<std::size_t>(n - kFirstStatisticsNote)], n,
                                std::span(takeBlocks.blockFrequency.data(), blocks),
                                std::span(takeBlocks.blockPitchResult.data(), blocks));
        }
    }
    writeUsersFile();
}

std::array<std::string, 3> hundredthDayAlert() {
    return {"Congratulations this is your 100th Training day! We would highly appreciate if you export",
            "the Timeline Statistics and mail it to us as an attachment",
            "for our study (see https://www.velmaroc.example/AP-Study.html)"};
}

void recordDayResult(int32_t category, int32_t misses, int32_t hits) {
    if (!recordTimelineResult(session.currentUserNumber, songOptions.trainingsMode, category, misses, hits)) return;
    toolkit.inputPrompt.clear();
    const std::array<std::string, 3> lines = hundredthDayAlert();
    setAlertText(lines[0], lines[1], lines[2]);
    toolkit.alertKind = 0;
}

}  // namespace vm::singing
