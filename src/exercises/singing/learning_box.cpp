/*
 * Keeps the card box of the singing lessons: counts its cards, draws one for an exercise and moves
 * it to its new place frame by frame. The draw and the flight both rely on the cards of a
 * compartment filling its slots from 1 without gaps, so the flight closes the gap a card leaves
 * before that card lands. Counts and points change along with the grid during a flight;
 * countLearningBox works them out afresh from the grid alone. The last functions turn slots and
 * pitch results into screen positions.
 */
#include "exercises/singing/learning_box.h"

#include <algorithm>

#include "core/stop.h"
#include "music/song_tables.h"

namespace vm::singing {

LearningBox learningBox;

LearningBoxGrid emptyLearningBoxGrid() {
    LearningBoxGrid grid{};
    for (auto& compartment : grid) compartment.fill(kEmptySlot);
    return grid;
}


namespace {

constexpr int32_t kRiseEnd = 50;
constexpr int32_t kLeaveFrame = 40;
constexpr int32_t kRiseAbove = 98;
constexpr int32_t kGapStart = 98;
constexpr int32_t kGapEnd = 187;
constexpr int32_t kPlanFrame = 188;
constexpr int32_t kAcrossEnd = 204;
constexpr int32_t kDescentStart = 205;
constexpr int32_t kDescentEnd = 221;
constexpr int32_t kLandFrame = 222;
constexpr int32_t kSingerDriftLimit = 36;

// The compartment the card lands in.
int32_t targetCompartment(const CardFlight& flight) {
    if (flight.accepted || flight.moveNoteRequested) return std::min(flight.compartment + 1, kCompartments - 1);
    return 0;
}

// A full compartment has no slot for the card: it goes back to the end of
// its own (which has room, as the card left it).
int32_t landingCompartment(const LearningBox& box, const CardFlight& flight) {
    const int32_t target = targetCompartment(flight);
    if (box.counts[static_cast<std::size_t>(target)] >= kSlotsPerCompartment) return flight.compartment;
    return target;
}

int32_t& cell(LearningBox& box, int32_t compartment, int32_t slot) {
    return box.grid[static_cast<std::size_t>(compartment)][static_cast<std::size_t>(slot)];
}

}  // namespace

void countLearningBox(LearningBox& box) {
    box.points = 0;
    for (int32_t c = 0; c < kCompartments; ++c) {
        int32_t count = 0;
        for (int32_t s = 1; s <= kSlotsPerCompartment; ++s) {
            if (cell(box, c, s) != kEmptySlot) ++count;
        }
        box.counts[static_cast<std::size_t>(c)] = count;
        // Points weigh a card by its compartment index: counts 3, 2, 0, 1, 0 give 0 + 2 + 0 + 3 +
        // 0 = 5.
        box.points += c * count;
    }
}

CardChoice chooseLearningBoxCard(const LearningBox& box, int32_t pickFromAllBins, RandomBelow random) {
    CardChoice choice;
    const auto count = [&](int32_t c) { return box.counts[static_cast<std::size_t>(c)]; };
    const auto take = [&](int32_t c, int32_t s) {
        choice.compartment = c;
        choice.slot = s;
        choice.note = box.grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)];
        return choice;
    };
    bool anyCard = false;
    for (int32_t c = 0; c < kCompartments; ++c) anyCard = anyCard || count(c) > 0;
    if (!anyCard) stopProgram(0, kStopEmptyBox);

    // With pickFromAllBins at 5, the values 1 to 4 take the ordered draw and 0 the free one.
    if (random(pickFromAllBins) != 0) {
        for (int32_t c = 0; c < kCompartments - 1; ++c) {
            if (box.grid[static_cast<std::size_t>(c)][1] != kEmptySlot) return take(c, 1);
        }
        if (count(4) == 0) stopProgram(0, kStopEmptyBox);
        return take(4, random(count(4)) + 1);
    }
    // Redraws until a compartment with cards comes up, which needs the check for an empty box
    // above. Filled compartments are equally likely, so a lone card in one is drawn more often
    // than a given card among ten in another.
    int32_t c = random(kCompartments);
    while (count(c) == 0) c = random(kCompartments);
    return take(c, random(count(c)) + 1);
}

// Works by exact frame numbers, so the caller has to pass the frames one after another, going on
// from the returned frame. A skip sets f to the last frame of its phase, such as 187, which leaves
// the following phase, from 188, to the next call. Frames 40, 41 and 222 change counts or tallies
// and must run once per card.
FlightFrame stepCardFlight(LearningBox& box, CardFlight& flight, TakeTally& tally, int32_t frame,
                           const FlightOptions& options) {
    FlightFrame out;
    int32_t f = frame;
    const int32_t c = flight.compartment;

    if (f == kLeaveFrame) {
        cell(box, c, flight.slot) = kEmptySlot;
        box.counts[static_cast<std::size_t>(c)] -= 1;
        // A card that was not accepted gives up its points on leaving, 3 from compartment 3; an
        // accepted one keeps them and gains 1 if it lands higher.
        if (!flight.accepted && c > 0) box.points -= c;
        const Point from = boxSlotPosition(c, flight.slot);
        const Point to = boxSlotPosition(c, 1);
        flight.fromX = from.x;
        flight.fromY = from.y;
        flight.toX = to.x;
        flight.toY = to.y;
    }
    if (f == 41) {
        if (flight.accepted) {
            out.sound = FlightSound::fluteNote;
            out.note = flight.note;
            tally.accepted += 1;
        } else {
            out.sound = FlightSound::sinusDown;
            tally.rejected += 1;
        }
    }
    if (f == 51 && flight.accepted) {
        out.sound = FlightSound::fluteNote;
        out.note = flight.note + 4;
    }
    if (f == 61 || f == 71) {
        out.sound = FlightSound::fluteNote;
        // For an accepted note 30 the sounds are 30, 34, 37 and 42 at frames 41, 51, 61 and 71; a
        // rejected card has its own note at the last two.
        out.note = flight.accepted ? flight.note + (f == 61 ? 7 : 12) : flight.note;
    }
    if (f >= kLeaveFrame && f <= kRiseEnd) {
        // Slot 7 lies at y 372 and slot 1 at 538, so the offset grows to 538 - 372 + 98 = 264 and
        // the card stops at 636, the height reached from any slot.
        flight.offsetY = roundToInt32((f - kLeaveFrame) / 10.0 * (flight.toY - flight.fromY + kRiseAbove));
    }
    if (f == 81) out.sound = FlightSound::stopMelody;
    if (f >= 81 && f <= 97 && options.quick) f = 97;
    if (f >= kGapStart && f <= kGapEnd) {
        const int32_t count = box.counts[static_cast<std::size_t>(c)];
        const auto closeOne = [&](int32_t j) {
            const int32_t s = flight.slot + j;
            // The count already lacks the flying card. With slot 3 and 5 cards left, steps 0 to 2
            // move the cards of slots 4 to 6 down by one; step 3 finds slot 6 above 5 and ends the
            // phase.
            if (s > count) return false;
            cell(box, c, s) = cell(box, c, s + 1);
            cell(box, c, s + 1) = kEmptySlot;
            return true;
        };
        if (options.quick) {
            for (int32_t j = 0; closeOne(j); ++j) {
            }
            f = kGapEnd;
        } else if ((f - kGapStart) % 5 == 0 && !closeOne((f - kGapStart) / 5)) {
            f = kGapEnd;
        }
    }
    if (f == kPlanFrame) {
        const Point from = boxSlotPosition(c, flight.slot);
        const int32_t target = landingCompartment(box, flight);
        const Point to = boxSlotPosition(target, box.counts[static_cast<std::size_t>(target)] + 1);
        flight.fromX = from.x;
        flight.fromY = from.y;
        flight.toX = to.x;
        flight.toY = to.y;
        flight.rise = flight.toY - (flight.fromY + flight.offsetY);
        // From here on fromY is the offset the descent starts from, no longer a position.
        flight.fromY = flight.offsetY;
    }
    if (f >= kPlanFrame && f <= kAcrossEnd) {
        if (options.quick) {
            flight.offsetX = flight.toX - flight.fromX;
            f = kAcrossEnd;
        } else {
            flight.offsetX = roundToInt32((f - kPlanFrame) / 16.0 * (flight.toX - flight.fromX));
        }
    }
    if (f >= kDescentStart && f <= kDescentEnd) {
        if (options.quick) {
            flight.offsetY = flight.rise + flight.fromY;
            f = kDescentEnd;
        } else {
            flight.offsetY = roundToInt32((f - kDescentStart) / 16.0 * flight.rise) + flight.fromY;
        }
    }
    if (f == kLandFrame) {
        const int32_t target = landingCompartment(box, flight);
        int32_t& count = box.counts[static_cast<std::size_t>(target)];
        count += 1;
        cell(box, target, count) = flight.note;
        if (target > c) box.points += 1;
        // A rejected card that found compartment 0 full stays where it was,
        // so it keeps its points.
        if (target == c && targetCompartment(flight) != c && !flight.accepted) box.points += c;
        flight.landed = true;
        if (options.quick || options.finishRequested) f = kFlightEndFrame - 1;
    }
    out.frame = f;
    return out;
}

Point boxSlotPosition(int32_t compartment, int32_t slot) {
    return {393 + 150 * compartment + 45 * ((slot - 1) % 3), 538 - 83 * ((slot - 1) / 3)};
}

int32_t advanceSingerOffset(int32_t& singerOffset, int32_t pitchResult, int32_t mood) {
    if (pitchResult != 2) {
        if (mood == 1) singerOffset -= 1;
        if (mood == 3) singerOffset += 1;
    }
    return std::clamp(singerOffset, -kSingerDriftLimit, kSingerDriftLimit);
}

int32_t sungPathStartOffset(int32_t firstResult) {
    if (firstResult == 2) return 0;
    if (firstResult == 3) return 1;
    return -1;
}

PathSegment sungPathSegment(int32_t k, int32_t result, int32_t mood, int32_t tempo, int32_t& y) {
    PathSegment segment;
    segment.result = result;
    // At tempo 80 a block is 9 / 60 x 80 = 12 wide, so segment 3 runs from x 321 to 333. y1 is
    // taken before y moves and y2 after, so neighbouring segments join when k goes up by one per
    // call.
    segment.x1 = 297 + (k - 1) * 9.0 / 60.0 * tempo;
    segment.y1 = 676 + y;
    if (result != 2) {
        if (mood == 1) y -= 1;
        if (mood == 3) y += 1;
        y = std::clamp(y, -kSingerDriftLimit, kSingerDriftLimit);
    }
    segment.x2 = 297 + k * 9.0 / 60.0 * tempo;
    segment.y2 = 676 + y;
    return segment;
}

}  // namespace vm::singing
