// The arithmetic of the interval sing training, where the user sings the two
// notes of the interval just asked: the length of the count-in, the page span
// of the scrolling staff and the message shown while the notes are sung. The
// training's states run inside the interval identification.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "audio_input/block_analysis.h"
#include "core/program_state.h"
#include "music/music_info_panel.h"
#include "song/engine/song_clock.h"

namespace vm::interval_sing_training {

inline constexpr double kFrameMs = kBlockPeriodMs;  // one 2048-sample block

// Frames of the count-in after its first: a pickup of pickupLength
// sixteenths, or one bar of the meter when there is none (42 at tempo 60
// with a half-note pickup).
int32_t countInFrames(double beatDurationMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator);

// The song time one staff page shows, in ms, and the time before its end at
// which the page turns; a page span of 0 for a speed of 0.
int32_t pageSpanMs(double pixelsPerMs);
int32_t pageTurnMs(int32_t pageSpan);

// The message-area text and picture while the notes are sung (or clapped,
// in a rhythm exercise): "Sing 2 notes", "Sing 1 note", "Clap 2 notes".
struct SingMessage {
    std::string text;
    int32_t picture = 7;
    bool operator==(const SingMessage&) const = default;
};
SingMessage singMessage(std::string_view noteCountText, bool rhythm);

// ---- The training's run ----

// The states of the interval exercise that belong to the training.
enum SingState : int32_t {
    initSingTraining = 6,
    PrepareBarCountOff = 7,
    BarCountOff = 8,
    animation1 = 10,
    showPitchCurve = 11,
    DemoExercisePart1 = 12,
};
// What each state of the training does with a click and with the frame:
// whether a click waits for the next state that takes actions, whether the
// open list is drawn over the page, and whether a frame given to an action
// still shows the page.
struct StateRow {
    int32_t state;
    bool clickWaits;
    bool showsOpenList;
    bool actionFrameDrawn;
};
inline constexpr std::array<StateRow, 6> kStateRows{{
    {initSingTraining, true, true, true},
    {PrepareBarCountOff, false, true, false},
    {BarCountOff, false, false, false},
    {animation1, false, true, false},
    {showPitchCurve, true, false, true},
    {DemoExercisePart1, false, false, false},
}};
// The row of a training state; none for a state outside the training.
constexpr const StateRow* stateRow(int32_t state) {
    for (const StateRow& row : kStateRows)
        if (row.state == state) return &row;
    return nullptr;
}

inline constexpr int32_t kInitFrames = 21;      // the last frame of initSingTraining
inline constexpr int32_t kPrepareMs = 200;      // before the count-in starts
inline constexpr int32_t kFeedbackFrames = 100;

// How a frame of the training is shown: its page; nothing at all (the
// count-in's and the take's first frames, the frames cut short for a sound
// event, a frame given to an action); or, when the take's frame came too late
// for its page, the late notice alone, left unswapped so that the last page
// stays on the screen.
enum class FrameShow : uint8_t { page, nothing, lateNotice };

// The song clock as it stood before the count-in; the take starts from it.
struct ClockSnapshot {
    SongClock clock{};
    int32_t songTimeMs = 0, audioClock = 0, consumedSampleCount = 0;
    int32_t clickPathCursor = 0, melodyCursor = 0, chordCursor = 0, currentChordIndex = 0;
};

struct Training {
    int32_t singCountInStart = 0;
    int32_t singCountInFrames = 0;
    int32_t singCountInFrame = -1;
    int32_t singLastBeat = 0;
    ClockSnapshot singClockSnapshot{};
    std::array<char, 16> singNoteCountText{};
    PitchTake take{};
    int32_t singFeedbackTime = 0;
    bool captureOn = false;
    FrameShow frameShow = FrameShow::page;  // of the frame that ran last
};
extern Training training;

// "Go" on the rehear page: the training starts with its first state.
void startSingTraining();
// One normal frame of states 6..12 (the interval exercise's frame hook).
void runSingTrainingFrame();
// A frame cut short for a song event: the count-in's clicks, or the take's
// clicks and melody. True when the frame was one of those.
bool serveSingTrainingEvents();
// "Quit Sing Training" and every other way out: sources and capture stopped.
void stopSingTraining();
// "Quit Sing Training": stopped, and the question series' parts given back.
void leaveSingTraining();
// The page of a training state as it began the frame.
void drawSingTrainingPage(int32_t state, int32_t frame);
// "processor speed too slow", all that a late frame of the take draws.
void drawLateNotice();
// A click while the training prepares (before the count-in) or shows its
// feedback waits: it acts in the first frame of the next state that takes
// actions.
constexpr bool actionWaits(int32_t state) {
    const StateRow* row = stateRow(state);
    return row && row->clickWaits;
}
// The open list is drawn over the page while the training prepares and
// during the take, not over the count-in or the feedback; outside the
// training the screen shows it as ever.
constexpr bool showsOpenList(int32_t state) {
    const StateRow* row = stateRow(state);
    return !row || row->showsOpenList;
}
// The music-information panel of the two notes to sing: sounding voices 1
// and 2 hold them (lower note first, written in flats as the staff writes
// them) for the call only.
PanelTexts singIntervalPanelTexts();
// The message-area text of a training state, written into text in place (so
// a title kept from frame to frame reuses its room); returns the picture.
int32_t writeStateMessage(int32_t state, std::string& text);
// The page title of a training state (without the state's name).
std::string_view stateTitle(int32_t state);

}  // namespace vm::interval_sing_training
