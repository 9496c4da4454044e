// The pure part of the interval identification: where the keys lie and what
// they answer, the choice of the test interval and its lower note, the counts,
// and the names and timing of the sample melodies.
#include <algorithm>
#include <cmath>

#include "core/lesson_kinds.h"
#include "exercises/recognition/interval_identification.h"

namespace vm::interval_identification {

namespace {

using recognition::countSet;
using recognition::excludedSet;

// Maps the 52 answer keys to intervals and back, picks the interval and lower note of a question,
// and works out screen places, melody names and timing. A button number runs from 0 to 51, while
// an interval key runs from 3 to 51 and stands for key - 3 half steps. Buttons 49, 50 and 51
// repeat the intervals of buttons 12, 24 and 36, so lookups by interval go through keyOfButton and
// both buttons share one count. The functions keep no state of their own: records, random source
// and choices come in as arguments.
bool validKey(int32_t key) { return key >= 3 && key <= 51; }

// The note a key's help line names: C2 + button half steps; C3, C4, C5 for
// the repeated keys.
int32_t helpNote(int32_t button) { return button >= 49 ? 15 + 12 * (button - 49) : 3 + button; }

}  // namespace

// ---- Keys ----

KeyPlace intervalKeyPlace(int32_t key) {
    // A number outside 0..51 keeps row 0 and column 0, the place of button 0. Button 14 gives row
    // 1, column 2: x 620..656, y 360..440.
    int32_t row = 0;
    int32_t column = 0;
    if (key >= 0 && key <= 47) {
        row = key / 12;
        column = key % 12;
    } else if (key == 48) {
        row = 3;
        column = 12;
    } else if (key >= 49 && key <= 51) {
        // The repeated octave keys close rows 0 to 2, so 12 half steps stand both at the end of
        // row 0 and at the start of row 1.
        row = key - 49;
        column = 12;
    }
    return {530 + 45 * column, 566 + 45 * column, 270 + 90 * row, 350 + 90 * row};
}

// Buttons 12 and 49 both give key 15, so either one answers 12 half steps.
int32_t keyOfButton(int32_t button) { return button >= 49 ? 15 + 12 * (button - 49) : button + 3; }

int32_t buttonAction(int32_t button) { return button >= 49 ? 220 + (button - 49) : 170 + button; }

// The inverse of buttonAction; 219 lies between the two ranges and gives -1 like any foreign code.
int32_t buttonOfAction(int32_t action) {
    if (action >= 170 && action <= 218) return action - 170;
    if (action >= 220 && action <= 222) return action - 220 + 49;
    return -1;
}

std::string keyHelp(int32_t button, bool held) {
    return std::string(held ? "Release Button to choose " : "Click to choose ") +
           recognition::noteName(helpNote(button)) + " as answer";
}

std::string pauseHelp(int32_t pauseValue, bool held) {
    if (pauseValue == 1) return held ? "Release Button to pause and rehear the answer" : "Click to pause and rehear the answer";
    return held ? "Release Button to continue with next question" : "Click to continue with next question";
}

// ---- The test interval ----

PickedInterval pickRandomIntervalKey(NoteSelectionRecord selection, uint8_t trainings, RandomBelow draw) {
    auto& e = excludedSet(selection, trainings);
    const auto& counts = countSet(selection, trainings);
    const std::array<uint8_t, 3> mainExcluded{e[12], e[24], e[36]};
    // An octave can be asked while at least one of its two keys is included, so the main key's
    // exclusion is lifted for the draw when the repeated key is in use.
    for (std::size_t i = 0; i < 3; ++i) {
        if (e[49 + i] == 0) e[12 + 12 * i] = 0;
    }
    auto excluded = [&](int32_t key) { return e[static_cast<std::size_t>(key - 3)] != 0; };
    auto known = [&](int32_t key) { return counts[static_cast<std::size_t>(key - 3)] >= kLearnedCount; };

    int32_t r = draw(49) + 3;
    // The first 24 redraws also pass over learned intervals; after that a learned one is accepted,
    // so a fully learned set still gives a question.
    for (int32_t i = 0; i < 24 && (known(r) || excluded(r)); ++i) r = draw(49) + 3;
    for (int32_t i = 0; i < 2000 && excluded(r); ++i) r = draw(49) + 3;
    // If chance found nothing, the widest interval not excluded is taken; with everything excluded
    // the last draw stands.
    if (excluded(r)) {
        for (int32_t k = 51; k >= 3; --k) {
            if (!excluded(k)) {
                r = k;
                break;
            }
        }
    }
    PickedInterval picked{r, r - 3};
    for (std::size_t i = 0; i < 3; ++i) e[12 + 12 * i] = mainExcluded[i];
    if (r == 15 || r == 27 || r == 39) {
        const std::size_t i = static_cast<std::size_t>((r - 15) / 12);
        // With only the repeated key included, that one is the right button: interval 27 gives
        // button 50 instead of 24.
        if (mainExcluded[i] != 0 && e[49 + i] == 0) picked.correctButton = 49 + static_cast<int32_t>(i);
    }
    return picked;
}

int32_t pickLowNoteForInterval(int32_t halfSteps, RandomBelow draw) {
    // Two nested draws favour low notes and keep the upper note in range. For 12 half steps the
    // bound is 3..38, the low note at most 37 and the upper at most 49; 48 half steps fit only
    // from note 3.
    const int32_t bound = halfSteps < 48 ? draw(48 - halfSteps) + 3 : 3;
    return bound == 3 ? 3 : draw(bound - 3) + 3;
}

// ---- Counts ----

int32_t buttonCount(const NoteSelectionRecord& record, uint8_t trainings, int32_t button) {
    const int32_t key = keyOfButton(button);
    if (!validKey(key)) return 0;
    return countSet(record, trainings)[static_cast<std::size_t>(key - 3)];
}

int32_t selectionCategory(int32_t lesson) {
    if (lesson == kInstructionsLesson) return 75;
    if (isIntervalRecognitionLesson(lesson)) return lesson - 3;
    // -1 means that the lesson has no record; callers test for it before they write.
    return -1;
}

std::vector<int32_t> correctAnswerFrames(int32_t testKey, int32_t correctButton,
                                         const std::array<uint8_t, kKeyCount>& included) {
    // An octave interval frames each of its included keys, for 27 the buttons 24 and 50; the list
    // is empty if neither is included.
    if (testKey != 15 && testKey != 27 && testKey != 39) return {correctButton};
    const int32_t main = testKey - 3;
    const int32_t second = 49 + (testKey - 15) / 12;
    std::vector<int32_t> frames;
    if (included[static_cast<std::size_t>(main)] != 0) frames.push_back(main);
    if (included[static_cast<std::size_t>(second)] != 0) frames.push_back(second);
    return frames;
}

NoteXs intervalNoteXs(int32_t place, bool melodic, int32_t halfSteps) {
    static constexpr std::array<int32_t, 3> kHarmonic{252, 172, 312};
    static constexpr std::array<int32_t, 3> kMelodicFirst{237, 157, 297};
    const std::size_t p = static_cast<std::size_t>(place < 0 || place > 2 ? 0 : place);
    if (melodic) return {kMelodicFirst[p], kMelodicFirst[p] + 45};
    // Below three half steps the two heads are set 20 px apart, as they would overlap at one x.
    if (halfSteps < 3) return {kHarmonic[p] - 10, kHarmonic[p] + 10};
    return {kHarmonic[p], kHarmonic[p]};
}

// ---- Sample melodies ----

int32_t melodyNumber(int32_t halfSteps) { return halfSteps <= 12 ? halfSteps : halfSteps % 12; }

std::string melodyBaseName(int32_t halfSteps, bool ascending) {
    return std::string("IntervalMelodies/") + (ascending ? "Ascending_" : "Descending_") +
           std::to_string(melodyNumber(halfSteps));
}

MelodyTiming melodyTiming(int32_t tempo, int32_t meterDenominator) {
    MelodyTiming t;
    // A tempo of zero or less returns the defaults and avoids the division. Tempo 60 over quarters
    // gives a 1000 ms beat, marker speed 0.06 and a view span of 4482 ms.
    if (tempo <= 0) return t;
    t.beatDurationMs = 60.0 / tempo * 1000.0;
    t.halfBeatMs = t.beatDurationMs / 2.0;
    t.markerSpeed = 30.0 / t.halfBeatMs * (meterDenominator / 4.0);
    t.pixelsPerMs = static_cast<float>(2100.0 / t.beatDurationMs * 0.034);
    t.viewTimeSpan = static_cast<int32_t>(std::nearbyint(320.0 / (2100.0 / t.beatDurationMs * 0.034)));
    return t;
}

// Both notes move or neither does, so the interval keeps its size and stays within 3..51.
void transposeSingNotes(int32_t& first, int32_t& second, int32_t direction) {
    if (direction < 0 && std::min(first, second) > 3) {
        --first;
        --second;
    } else if (direction > 0 && std::max(first, second) < 51) {
        ++first;
        ++second;
    }
}

}  // namespace vm::interval_identification
