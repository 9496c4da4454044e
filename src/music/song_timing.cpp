#include "music/song_timing.h"

#include <cmath>

#include "core/stop.h"

namespace vm {

namespace {

int32_t roundedUnits(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The step grid of a meter: a beat, half a beat and a quarter of a beat in units.
struct MeterGrid {
    int32_t beat;
    int32_t halfBeat;
    int32_t step;
    int32_t numerator;
};

MeterGrid gridOf(int32_t numerator, int32_t denominator) {
    return {roundedUnits(64.0 / denominator), roundedUnits(32.0 / denominator), roundedUnits(16.0 / denominator),
            numerator};
}

struct CountSyllable {
    int32_t kind;
    char text;
    int32_t beatNumber;
};

// The syllable counted at a step whose place in the bar is kindPosition (upbeat
// included); a beat takes its number from beatPosition.
CountSyllable syllableAt(const MeterGrid& grid, int64_t kindPosition, double beatPosition) {
    if (kindPosition % grid.beat == 0) {
        int64_t beatNumber = (static_cast<int64_t>(std::nearbyint(beatPosition)) / grid.beat) % grid.numerator;
        return {beatStep, static_cast<char>('1' + beatNumber), static_cast<int32_t>(beatNumber)};
    }
    if (kindPosition % grid.halfBeat == 0) return {halfBeatStep, '+', 0};
    int64_t k = kindPosition / grid.step;
    if (((k + 1) / 2) % 2 == 0) return {lastQuarterStep, 'a', 0};
    return {firstQuarterStep, 'e', 0};
}

bool isShort(const LoadedNote& note) { return note.lengthUnits < 5; }

}  // namespace

bool meterIsUsable(int32_t numerator, int32_t denominator) {
    return numerator >= 1 && numerator <= 64 && denominator >= 1 && denominator <= 16;
}

void timeLoadedNotes(std::span<LoadedNote> notes, int32_t count, int32_t numerator, int32_t denominator,
                     int32_t& pickup) {
    if (!meterIsUsable(numerator, denominator)) stopProgram(kAbcHintMalformed, kAbcStopNoNote);
    double previousStart = 0;
    double tupletBase = 0;
    bool afterTuplet = false;
    for (int32_t i = 0; i <= count; ++i) {
        LoadedNote& note = notes[i];
        // Ties: an arc between equal pitches.
        if ((note.arcState == 1 || note.arcState == 2) && i < count &&
            notes[i + 1].noteNumber == note.noteNumber)
            note.tieState = note.arcState;
        if (note.arcState == 3 && i > 0 && notes[i - 1].noteNumber == note.noteNumber) note.tieState = 3;
        // Beams of sixteenths and shorter.
        if (isShort(note)) {
            if (note.beamKind == 1) {
                note.beamKind = 2;
            } else if (note.beamKind == 3) {
                bool nextShort = i < count && isShort(notes[i + 1]);
                bool previousShort = i > 0 && isShort(notes[i - 1]);
                if (!nextShort) note.beamKind = 4;
                else if (previousShort) note.beamKind = 5;
                else note.beamKind = 6;
            } else if (note.beamKind == 7) {
                note.beamKind = 8;
            }
        }
        // Tuplet members.
        if (note.tupletSize != 0) {
            int32_t last = i + note.tupletSize - 1;
            if (last > count - 1) stopProgram(kAbcHintMalformed, kAbcStopNoNote);
            note.tupletPosition = 1;
            for (int32_t k = i + 1; k < last; ++k) notes[k].tupletPosition = 2;
            notes[last].tupletPosition = 3;
        }
        // Start in units: a tuplet of n notes of written length L lasts 2L.
        double start = 0;
        if (i == 0) {
            tupletDivisor = note.tupletSize;
            tupletBase = 0;
        } else if (note.tupletPosition <= 1) {
            if (afterTuplet) {
                afterTuplet = false;
                start = tupletBase + 2.0 * notes[i - 1].lengthUnits;
            } else {
                start = previousStart + notes[i - 1].lengthUnits;
            }
            if (note.tupletPosition == 1) {
                tupletDivisor = note.tupletSize;
                tupletBase = start;
            }
        } else {
            int32_t divisor = tupletDivisor < 1 ? 1 : tupletDivisor;
            start = previousStart + 2.0 * notes[i - 1].lengthUnits / divisor;
            if (note.tupletPosition == 3) afterTuplet = true;
        }
        note.startUnits = start;
        previousStart = start;
    }

    // Upbeat: what the notes before the first bar line lack of a full bar (the
    // last member of a tuplet not counted, so a triplet counts two lengths).
    bool anyBarLine = false;
    for (int32_t i = 0; i < count && !anyBarLine; ++i) anyBarLine = notes[i].barLine != 0;
    int64_t sum = 0;
    if (anyBarLine)
        for (int32_t i = 0; i < count && notes[i].barLine == 0; ++i)
            if (notes[i].tupletPosition != 3) sum += notes[i].lengthUnits;
    int64_t bar = static_cast<int64_t>(64 / denominator) * numerator;
    pickup = sum > 0 && sum < bar ? static_cast<int32_t>(bar - sum) : 0;
}

void buildLoadedBallPath(std::span<LoadedNote> notes, int32_t count, int32_t pickup, int32_t numerator,
                         int32_t denominator, std::span<BallPathRecord> path, int32_t capacity,
                         int32_t& pathCount) {
    if (!meterIsUsable(numerator, denominator)) stopProgram(kAbcHintMalformed, kAbcStopNoNote);
    const MeterGrid grid = gridOf(numerator, denominator);
    const int32_t limit = capacity < static_cast<int32_t>(path.size()) ? capacity
                                                                        : static_cast<int32_t>(path.size()) - 1;
    int64_t p = 0;          // step position in units
    double end = 0;         // end of the current note
    int64_t writtenEnd = 0; // running end of the written lengths
    int64_t tupletStart = 0;
    int32_t r = 0;

    auto prepare = [&](int32_t i) {
        if (r > limit) stopProgram(kAbcHintBallPathFull, kAbcStopNoNote);
        uint8_t inTuplet = r > 0 ? path[r - 1].inTuplet : 0;
        path[r] = BallPathRecord{};
        path[r].noteIndex = i;
        path[r].inTuplet = inTuplet;
    };

    prepare(0);
    for (int32_t i = 0; i <= count; ++i) {
        LoadedNote& note = notes[i];
        note.firstBallPoint = r;
        BallPathRecord& first = path[r];
        first.noteIndex = i;
        first.attack = note.tieState == 0 || note.tieState == 1 ? 1 : 0;
        first.barFlag = note.barLine != 0 ? 1 : 0;
        first.barSpace = note.barLine != 0 ? note.barSpace : 0;
        first.x = note.x;
        switch (note.tupletPosition) {
            case 2:
                first.inTuplet = 1;
                first.kind = tupletSecondStep;
                first.countSyllable = 't';
                first.positionUnits = static_cast<double>(p) - 8.0 / 3.0;
                break;
            case 3:
                first.inTuplet = 1;
                first.kind = tupletThirdStep;
                first.countSyllable = 'l';
                first.positionUnits = static_cast<double>(p) - 4.0 / 3.0;
                break;
            default: {
                first.inTuplet = note.tupletPosition == 1 ? 1 : 0;
                CountSyllable s = syllableAt(grid, pickup + p, pickup + end);
                first.kind = s.kind;
                first.countSyllable = s.text;
                first.beatNumber = s.beatNumber;
                first.positionUnits = static_cast<double>(p);
                break;
            }
        }
        const int32_t firstIndex = r;
        ++r;
        p += grid.step;

        const int64_t length = note.lengthUnits;
        switch (note.tupletPosition) {
            case 1:
                tupletStart = writtenEnd;
                writtenEnd += length;
                end = static_cast<double>(writtenEnd) - length / 3.0;
                break;
            case 2:
                writtenEnd += length;
                end = static_cast<double>(writtenEnd) - 2.0 * length / 3.0;
                p -= grid.step;
                break;
            case 3:
                writtenEnd = tupletStart + 2 * length;
                end = static_cast<double>(writtenEnd);
                p -= grid.step;
                break;
            default:
                writtenEnd += length;
                end = static_cast<double>(writtenEnd);
                break;
        }

        prepare(i);
        while (end > static_cast<double>(p)) {
            BallPathRecord& record = path[r];
            CountSyllable s = syllableAt(grid, pickup + p, static_cast<double>(pickup + p));
            record.kind = s.kind;
            record.countSyllable = s.text;
            record.beatNumber = s.beatNumber;
            record.x = note.x;
            record.barFlag = 0;
            record.positionUnits = static_cast<double>(p);
            ++r;
            p += grid.step;
            prepare(i);
        }

        BallPathRecord& head = path[firstIndex];
        head.barFlag = note.barLine != 0 ? 1 : 0;
        head.barSpace = note.barLine != 0 ? note.barSpace : 0;
        if (head.attack == 1) note.countSyllable = head.kind == 0 ? ' ' : head.countSyllable;
    }
    pathCount = r;
}

}  // namespace vm
