// The text panels of the song screens (song header, tempo, the score panel
// of the replay and playback screens, the "Bull's eye" panel of the singing
// screens), the on-beat hints that mark where each sung note's attack fell
// against its written start, and the points-to-earn bar of the recognition
// exercises. The texts are built into fixed buffers so that a frame never
// allocates.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "music/song_tables.h"
#include "song/render/staff_view.h"

namespace vm {

// A text of at most 255 characters in a fixed buffer.
struct FixedText {
    std::array<char, 256> text{};
    int32_t length = 0;
    std::string_view view() const { return {text.data(), static_cast<std::size_t>(length)}; }
};

// label followed by value, cut at 255 characters.
FixedText joinedText(std::string_view label, std::string_view value);
// label followed by the number in decimal.
FixedText labelledNumber(std::string_view label, int64_t number);
// "Bull's eye: +/- N cents", N the window rounded half to even.
FixedText bullsEyeText(double windowCents);

void drawSongTitle();
void drawTempo();
void drawScoresPanel();
void drawBullsEyePanel();

// ---- On-beat hints ----

// One vertical line of the hints, at depth -9 and alpha 0.4.
struct OnBeatLine {
    double x = 0;
    int32_t bottom = 600;
    int32_t top = 0;
    std::array<float, 3> colour{};
    int32_t note = 0;
    bool operator==(const OnBeatLine&) const = default;
};

struct OnBeatLineList {
    // At most four lines per note.
    static constexpr int32_t kCapacity = 4 * kSongTableSize;
    std::array<OnBeatLine, kCapacity> lines{};
    int32_t count = 0;
    std::span<const OnBeatLine> view() const { return {lines.data(), static_cast<std::size_t>(count)}; }
};

// The colours of the hints.
inline constexpr std::array<float, 3> kEarlyColour{1, 1, 0};
inline constexpr std::array<float, 3> kLateColour{0, 0, 1};
inline constexpr std::array<float, 3> kInTimeColour{0, 0.753f, 0};
inline constexpr std::array<float, 3> kSoundingRestColour{1, 0.8f, 1};
inline constexpr std::array<float, 3> kSecondAttackColour{1, 0, 0};
inline constexpr std::array<float, 3> kBullsEyeColour{0, 1, 0.4f};
inline constexpr std::array<float, 3> kHoldColour{0, 1, 1};

// The lines for the notes up to the current one (currentNoteIndex), with the
// on-beat tolerance of beatAccuracy x 10 ms.
void composeOnBeatHints(const StaffView& view, int32_t beatAccuracy, OnBeatLineList& lines);

// While onBeatHints is set.
void drawOnBeatHints();

// ---- Points-to-earn bar ----

// The panel flashes after a change: red one frame, green 25, blue 25.
struct PointsBar {
    int32_t pointsToEarn = 0;
    int32_t pointsBarState = 0;    // 0 plain, 1 red, 2 green, 3 blue
    int32_t pointsBarCounter = 0;  // frames left in the colour
};
extern PointsBar pointsBar;

void setPointsBarState(int32_t state);
// One frame of the flash, after the frame is drawn.
void advancePointsBar(PointsBar& bar);
// The panel at x 920..1065, y 565..620, then one step of the flash.
void drawPointsToEarnBar();

}  // namespace vm
