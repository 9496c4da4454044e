// The pure part of the pitch identification: where the note buttons lie and
// what they answer, the choice of the test note and the answer counts.
#include <string_view>

#include "core/utilities.h"
#include "exercises/recognition/pitch_identification.h"
#include "music/song_options.h"

namespace vm::pitch_identification {

namespace {

constexpr int32_t kSingleNoteRecognitionPoints = 15;  // exercise type 20

using recognition::countSet;
using recognition::excludedSet;

}  // namespace

ExerciseChoices choices;

// ---- Buttons ----

ButtonPlace noteButtonPlace(int32_t button) {
    int32_t row = 0;
    int32_t column = 0;
    if (button >= 52 && button <= 54) {
        row = button - 52;
        column = 12;
    } else if (button == 51) {
        row = 3;
        column = 12;
    } else if (button >= 3 && button <= 50) {
        row = (button - 3) / 12;
        column = (button - 3) % 12;
    }
    return {530 + 45 * column, 566 + 45 * column, 270 + 90 * row, 350 + 90 * row};
}

int32_t buttonNote(int32_t button) { return button >= 52 && button <= 54 ? 15 + 12 * (button - 52) : button; }

int32_t buttonAction(int32_t button) { return button >= 52 ? 220 + (button - 52) : button + 167; }

int32_t buttonOfAction(int32_t action) {
    if (action >= 170 && action <= 218) return action - 167;
    if (action >= 220 && action <= 222) return action - 220 + 52;
    return 0;
}

int32_t secondButtonOf(int32_t note) {
    switch (note) {
        case 15: return 52;
        case 27: return 53;
        case 39: return 54;
        default: return 0;
    }
}

std::string noteName(int32_t note) { return recognition::noteName(note); }

std::string noteButtonHelp(int32_t button, bool held) {
    return std::string(held ? "Release Button to choose " : "Click to choose ") + noteName(buttonNote(button)) +
           " as answer";
}

std::string pauseHelp(int32_t pauseValue, bool held) {
    if (pauseValue == 0) return held ? "Release Button to continue with next question" : "Click to continue with next question";
    return held ? "Release Button to pause and rehear the answers" : "Click to pause and rehear the answer";
}

void selectFromRecord(ExerciseChoices& c, uint8_t trainings) {
    const auto& excluded = trainings ? c.selection.trainingExcluded : c.selection.excluded;
    c.noteSelected = {};
    for (int32_t k = 0; k < kNoteButtonCount; ++k)
        c.noteSelected[static_cast<std::size_t>(k + 3)] = excluded[static_cast<std::size_t>(k)] == 0 ? 1 : 0;
}

// ---- The test note ----

PickedNote pickRandomNote(NoteSelectionRecord selection, uint8_t trainings, RandomBelow draw) {
    auto& e = excludedSet(selection, trainings);
    const auto& counts = countSet(selection, trainings);
    const std::array<uint8_t, 3> ownCLeftOut{e[12], e[24], e[36]};
    for (int32_t i = 0; i < 3; ++i) {
        if (e[static_cast<std::size_t>(49 + i)] == 0) e[static_cast<std::size_t>(12 + 12 * i)] = 0;
    }
    auto leftOut = [&](int32_t n) { return e[static_cast<std::size_t>(n - 3)] != 0; };
    auto learned = [&](int32_t n) { return counts[static_cast<std::size_t>(n - 3)] >= kLearnedCount; };

    int32_t n = draw(49) + 3;
    for (int32_t i = 0; i < 8 && (learned(n) || leftOut(n)); ++i) n = draw(49) + 3;
    for (int32_t i = 0; i < 1000 && leftOut(n); ++i) n = draw(49) + 3;
    if (leftOut(n)) {
        for (int32_t m = 51; m >= 3; --m) {
            if (!leftOut(m)) {
                n = m;
                break;
            }
        }
    }

    PickedNote picked{n, n};
    const int32_t second = secondButtonOf(n);
    if (second != 0) {
        const std::size_t c = static_cast<std::size_t>((n - 15) / 12);
        if (ownCLeftOut[c] != 0 && e[static_cast<std::size_t>(second - 3)] == 0) picked.correctButton = second;
    }
    return picked;
}

// ---- Counts ----

void sumAnswerPoints() {
    exercisePoints[kSingleNoteRecognitionPoints] = answerPointSum(choices.selection, songOptions.trainingsMode);
}

std::vector<int32_t> correctAnswerFrames(int32_t testNote, int32_t correctButton,
                                         const std::array<uint8_t, 55>& noteSelected) {
    const int32_t second = secondButtonOf(testNote);
    if (second == 0) return {correctButton};
    std::vector<int32_t> frames;
    if (noteSelected[static_cast<std::size_t>(testNote)] != 0) frames.push_back(testNote);
    if (noteSelected[static_cast<std::size_t>(second)] != 0) frames.push_back(second);
    return frames;
}

}  // namespace vm::pitch_identification
