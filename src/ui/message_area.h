// The message area at the bottom left of every screen: a picture saying what
// kind of activity the screen is, the screen's title, the help line of the
// widget under the mouse, the input prompt and two hint lines. The same area
// is the program's one alert box while alert line 1 is not empty: a red
// frame, three lines and "Click anywhere to dismiss Alert>".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

inline constexpr int32_t kMessagePictureCount = 14;

// Picture indexes (each screen passes one with its title).
inline constexpr int32_t kPictureAlert = 0;
inline constexpr int32_t kPictureWaiting = 1;
inline constexpr int32_t kPictureInstallation = 2;
inline constexpr int32_t kPictureReading = 3;
inline constexpr int32_t kPictureChoosing = 4;
inline constexpr int32_t kPictureListening = 5;
inline constexpr int32_t kPictureGettingReady = 6;
inline constexpr int32_t kPictureSinging = 7;
inline constexpr int32_t kPictureClapping = 8;
inline constexpr int32_t kPictureWaltz = 9;
inline constexpr int32_t kPictureAnalyze = 10;
inline constexpr int32_t kPictureCheckProgress = 11;
inline constexpr int32_t kPictureTrends = 12;
inline constexpr int32_t kPictureTrackProgress = 13;

// The frame's right end of the four variants of the area.
enum class MessageAreaVariant : int32_t {
    standard = 973,   // drawMessageArea
    lesson = 439,     // drawLessonMessageArea
    narration = 589,  // drawNarrationMessageArea
    overview = 1244,  // drawOverviewMessageArea
};

inline constexpr std::string_view kDismissAlertLine = "Click anywhere to dismiss Alert>";

// An alert is up while its first line is not empty.
bool alertIsUp();

// toolkit.alertLines := the three texts (each cut to 255 characters); the current GL
// colour becomes (0.9, 0.9, 0.9, 0.4). Three empty texts clear alert and hints.
void setAlertText(std::string_view line1, std::string_view line2, std::string_view line3);
// Empties the three lines (the input handlers' "alert lines cleared").
void clearAlertLines();

// The alert for a capture device that delivers no sound at all: what is
// known and what to check. Nothing follows its dismissal, the exercise goes on.
void reportCaptureDeviceLost();

// The texture names of the 14 pictures: image set 9 of the media tables
// (imageSet9Textures), unless other names are handed in (tests upload their
// own); an empty span goes back to image set 9. The names are read at every
// drawing, so the table may fill while the loading screen runs.
void setMessageAreaPictures(std::span<const uint32_t> textures);
uint32_t messageAreaPicture(int32_t pictureIndex);

// What the area shows, apart from its pictures and frame: the text lines
// with their heights above the area's origin (12, 12), and the picture.
struct MessageLine {
    std::string text;
    int32_t y;
};
struct MessageAreaLayout {
    bool alert;              // drawn as the alert box
    int32_t pictureIndex;    // 0 while an alert is up
    std::vector<MessageLine> lines;  // only the lines that are drawn
};
MessageAreaLayout messageAreaLayout(int32_t pictureIndex, std::string_view title);

// The frame's right end: the variant's, or further right when an alert line
// would run past it (its text starts at x 129 of the area).
inline constexpr int32_t kMessageTextX = 129;
inline constexpr int32_t kAlertFrameMargin = 0;  // the glyphs keep a blank column of their own
int32_t messageAreaFrameRight(MessageAreaVariant variant, const MessageAreaLayout& layout);

void drawMessageAreaVariant(MessageAreaVariant variant, int32_t pictureIndex, std::string_view title);
void drawMessageArea(int32_t pictureIndex, std::string_view title);
void drawLessonMessageArea(int32_t pictureIndex, std::string_view title);
void drawNarrationMessageArea(int32_t pictureIndex, std::string_view title);
void drawOverviewMessageArea(int32_t pictureIndex, std::string_view title);

}  // namespace vm
