/*
 * Turns the window of the newest microphone blocks into a pitch, level and time for each block,
 * then judges the stored pitches. beginNarratedTake resets the take and the consumed-sample count
 * in the shared frameClock; analyseCaptureBlock then measures one block at a time and files its
 * results under the take's block index. The two searches count runs into one table shared by the
 * whole file, pick the longest and average it, so a search has to finish with the table before the
 * next one begins.
 */
#include "lessons/narrated_capture.h"

#include <algorithm>
#include <cmath>

#include "audio_input/capture.h"
#include "audio_input/frequency_height.h"
#include "core/program_state.h"

namespace vm {

namespace {

constexpr int32_t kClearedFrequencies = 6461;

// The run lengths of every start block, kept between calls so the search
// allocates nothing.
std::array<int32_t, kStableRunTableSize> runLengths{};

// An index of -1, before the first block, lands in slot 0; one past the end keeps overwriting the
// last slot.
int32_t heldBlock(int32_t index) { return std::clamp(index, 0, kLastTakeBlock); }

// Fills runLengths[0..lastBlock]; bandOf(i) is the reference of the run
// starting at block i.
template <typename Reference>
void countRuns(const NarratedTake& take, int32_t lastBlock, int32_t toleranceCents, Reference bandOf) {
    for (int32_t i = 0; i <= lastBlock; ++i) {
        // The reference stays fixed for the whole run, so a slow drift ends it: from 200 Hz with
        // 100 cents the run lasts while pitches stay between about 188.8 and 211.9 Hz.
        const double reference = bandOf(i);
        int32_t length = 0;
        for (int32_t j = i; j < kTakeBlockCapacity; ++j) {
            const double f = take.blockFrequency[static_cast<std::size_t>(j)];
            // Written as a negated comparison so that a frequency that is not a number ends the
            // run too.
            if (!(f > kRunPitchFloorHz) || !inPitchBand(reference, f, toleranceCents)) break;
            ++length;
        }
        runLengths[static_cast<std::size_t>(i)] = length;
    }
}

// The longest counted run, the first of equal ones: its start and length.
struct Run {
    int32_t start = 0;
    int32_t length = 0;
};
Run longestRun(int32_t lastBlock) {
    // Length 0 survives when no block starts a run; callers must test for it before runMean
    // divides by the length.
    Run best;
    for (int32_t i = 0; i <= lastBlock; ++i)
        if (runLengths[static_cast<std::size_t>(i)] > best.length) best = {i, runLengths[static_cast<std::size_t>(i)]};
    return best;
}

double runMean(const NarratedTake& take, const Run& run) {
    double sum = 0;
    for (int32_t j = run.start; j < run.start + run.length; ++j) sum += take.blockFrequency[static_cast<std::size_t>(j)];
    return sum / run.length;
}

// Keeps start blocks inside runLengths. A negative lastBlock stays negative, and the searches
// return false on it.
int32_t examinedBlocks(int32_t lastBlock) { return std::min(lastBlock, kStableRunTableSize - 1); }

}  // namespace

void beginNarratedTake(NarratedTake& take) {
    beginPitchTake(take);
    std::fill(take.blockFrequency.begin(), take.blockFrequency.begin() + kClearedFrequencies, 0.0);
    take.blockAbsSum = 0;
    take.takeBlockIndex = -1;
    frameClock.consumedSampleCount = 0;
}

int32_t blockAmplitudeOf(double absoluteSum, double frequency) {
    // A window with a mean of 1500 gives 0.47, which rounds to 0; with a pitch present it is
    // raised to 1.
    const auto amplitude = static_cast<int32_t>(std::nearbyint(absoluteSum * kAmplitudeScale));
    return amplitude == 0 && frequency > kNoPitchBelowHz ? 1 : amplitude;
}

int32_t blockTimeOf(int32_t consumedSamples) {
    // Widened first: the product would overflow 32 bits after about 48 seconds of sound.
    return static_cast<int32_t>(static_cast<int64_t>(consumedSamples) * 1000 / kCaptureRate);
}

double analyseCaptureBlock(NarratedTake& take) {
    const PitchReading reading = analyseTakeWindow(take);
    take.blockAbsSum = reading.absoluteSum;
    // Counted before the time is stored, so a block is stamped with its end: the first one gets 46
    // ms.
    frameClock.consumedSampleCount += kCaptureBlockSize;

    const double frequency = reading.frequency;
    const auto i = static_cast<std::size_t>(heldBlock(take.takeBlockIndex));
    take.blockFrequency[i] = frequency;
    take.blockPitchHeight[i] = frequencyToHeight(frequency);
    take.blockAmplitude[i] = blockAmplitudeOf(reading.absoluteSum, frequency);
    take.blockTimeMs[i] = blockTimeOf(frameClock.consumedSampleCount);
    take.blockPeakLevel[i] = reading.level;
    take.blockPeakOffset[i] = reading.peakPosition;
    take.blockNoteX[i] = take.noteX;
    if (take.scoreBlock) take.scoreBlock(frameClock.consumedSampleCount, reading.level, reading.peakPosition);
    return frequency;
}

double centsFactor(int32_t toleranceCents) { return std::pow(2.0, toleranceCents / 1200.0); }

bool inPitchBand(double reference, double frequency, int32_t toleranceCents) {
    const double p = centsFactor(toleranceCents);
    return reference / p < frequency && frequency < reference * p;
}

int32_t compareHummedPitches(int32_t toleranceCents, double reference, double measured) {
    const double p = centsFactor(toleranceCents);
    if (reference / p < measured && measured < reference * p) return 2;
    // With reference 200 and 100 cents, 220 gives 3, 180 gives 1 and 50 gives 0.
    if (!(measured <= reference / p)) return 3;
    return measured > kComparePitchFloorHz ? 1 : 0;
}

bool findStablePitchRun(const NarratedTake& take, int32_t lastBlock, int32_t toleranceCents, int32_t minRun,
                        double& frequency) {
    frequency = 0;
    const int32_t last = examinedBlocks(lastBlock);
    if (last < 0) return false;
    countRuns(take, last, toleranceCents, [&](int32_t i) { return take.blockFrequency[static_cast<std::size_t>(i)]; });
    const Run run = longestRun(last);
    // The zero test stands apart so that a minRun of 0 cannot lead to a division by zero.
    if (run.length == 0 || run.length < minRun) return false;
    frequency = runMean(take, run);
    return true;
}

bool findStablePitchRunNear(const NarratedTake& take, int32_t lastBlock, int32_t toleranceCents, double reference,
                            int32_t minRunNear, int32_t minRun, double& frequency) {
    frequency = 0;
    const int32_t last = examinedBlocks(lastBlock);
    if (last < 0) return false;
    countRuns(take, last, toleranceCents, [reference](int32_t) { return reference; });
    const Run run = longestRun(last);
    if (run.length > 0 && run.length >= minRunNear) {
        frequency = runMean(take, run);
        return true;
    }
    // Counts afresh into the same table, now with each start block as its own reference.
    return findStablePitchRun(take, lastBlock, toleranceCents, minRun, frequency);
}

}  // namespace vm
