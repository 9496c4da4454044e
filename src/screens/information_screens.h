// Three screens built the same way: a page of fixed texts and one "Close"
// button that leaves the screen.
//   - the about box (screen 4): product name and version; back to the user selection;
//   - the song information (screen 19): the signed-in user, the lesson and a
//     short text; on to the lesson's own screen;
//   - the song sample (screen 20): the same header, and the lesson's recorded
//     "SampleSound.ogg" played over and over; stops it and goes on to the
//     lesson's own screen.
// Nothing in the program opens screens 19 and 20; they work when their number
// is set.
#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm {

inline constexpr int32_t kInformationRunningPhase = 1;
inline constexpr int32_t kCloseAction = 25;

namespace about_box {

extern ScreenUnit unit;  // registry row 4; frameCounter is aboutBoxFrameCounter (0..189)
extern Widget closeButton;

void createAboutBoxWidgets();

}  // namespace about_box

namespace song_information {

extern ScreenUnit unit;  // registry row 19; frameCounter is songInformationFrameCounter (0..111)
extern Widget closeButton;

void createSongInformationWidgets();

// The lesson lines of the white panel.
std::vector<std::string> songInformationLines(int32_t lesson);

}  // namespace song_information

namespace song_sample {

inline constexpr int32_t kStopDetachOnLeave = 8501;
inline constexpr int32_t kStopDetachBeforePlay = 8503;
inline constexpr int32_t kStopSampleMissing = 8504;
inline constexpr int32_t kStopBufferNames = 8505;
inline constexpr int32_t kStopFieldActive = 8510;
// 2048 samples at 44,100 Hz, rounded to the figure the sample's repeat is
// counted with: the repeat comes when the frame counter reaches a fraction of
// frames, which the period's last digits could move past a whole frame.
inline constexpr double kFramePeriodMs = kRoundedBlockPeriodMs;

// Registry row 20; frameCounter is songSampleFrameCounter: the sample starts
// again each time it comes back to 0.
extern ScreenUnit unit;
extern Widget closeButton;
// Generated once, on the first entry; the second one holds the sample.
extern std::array<ALuint, 3> songSampleBuffers;

void createSongSampleWidgets();

// Plays one Ogg Vorbis file (a name below the data folder) on the sample
// player source.
void playLessonSample(const std::string& name);

struct SampleCaption {
    std::vector<std::string> lines;
    int32_t lengthMs;  // the sample's length, which sets the repeat period
};
SampleCaption songSampleCaption(int32_t lesson);
// The frames after which the sample starts again: (length + 20 s) / frame period.
double sampleRepeatFrames(int32_t lesson);

}  // namespace song_sample

}  // namespace vm
