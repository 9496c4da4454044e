// The lesson's first half hour, topics 2 and 5 to 10: the welcome with its
// word cards, keyboard and "Silent Night", the foreign-language topics, the
// three methods, the funnel with the options page an invisible hand fills,
// and the anchor pitches with the note-recognition screen that asks a C3 and
// answers it. Their set-up frames, the events that operate the simulated
// screens, what each stretch of frames shows, and where the teacher stands
// while he walks or climbs. Every place is a plain function of the frame.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

// The event rows of topics 2 and 5..10; none for another state.
std::span<const EventRow> firstTopicEvents(int32_t state);

// The mouse click of the invisible hand, a clip of the narration table.
inline constexpr int32_t kMouseClickClip = 2;
// The ticks the anchor topic's question note is held: four beats.
int32_t questionHoldTicks(double beatDurationMs);

// ---- What a stretch of frames shows ----

enum class Scene : uint8_t {
    none,
    welcomeLoading,     // the bar of the welcome's picture sets
    welcomeIcons,       // icons 0..picture-1 in a row at y 520
    mamaCard,
    englishCards,       // "Mama" and "The mother" with one arrow
    germanCards,        // the three cards and both arrows
    octave,             // the keyboard picture and the chromatic scale
    picture,            // Images45 picture `picture` at (x, y)
    silentNight,        // the song's picture, with the cursor while it plays
    houseCards,         // "The house" and "La maison" with the double arrow
    cardsAndIcons,      // the house cards, icons 0 and 3 and a second double arrow
    chineseCards,
    lifelongWords,      // picture 0 with the words written onto it
    topicLoading,       // a topic's loading bar over `picture` frames
    funnelLoading,      // the funnel's picture and its loading bar
    melody,
    melodyAndDrift,
    methodIcons,        // icons 0..3 of the welcome and icons 4 (and 5) below
    silentNightAndIcon, // the song's picture and icon 1
    optionsPage,
    voiceRange,         // picture 7 with the growing arrows
    recognitionScreen,  // the simulated note-recognition screen
    anchorStaff,        // the anchor-pitch staff of step `picture`
};

struct SceneSpan {
    int32_t first, last;
    Scene scene;
    int16_t picture = 0, x = 0, y = 0;
};
// The stretch of a state's frames holding frame; a span of Scene::none when
// none does.
SceneSpan sceneAt(int32_t state, int32_t frame);

// ---- Bars, cursor, arrows and words ----

// The filled part of a loading bar ends here (x from 615, 250 px when full):
// the welcome's 10 frames from 1, the topics' from their start frame.
float welcomeBarEnd(int32_t frame);
float topicBarEnd(int32_t frame, int32_t start, int32_t frames);
// The "Silent Night" cursor's x while the melody plays.
int32_t silentNightCursorX(int32_t frame);
// The voice-range arrows' length: growing over 40 frames from 18074, 57 px.
int32_t voiceRangeArrowLength(int32_t frame);
// The words written onto the language picture by frame: bits 1 "lifelong",
// 2 "continuous", 4 "care".
int32_t languageWordsShown(int32_t frame);

// ---- The teacher ----

// Where a row's teacher stands on a frame: walking in the welcome's walks,
// climbing in the anchor topic's row 18533, a pixel higher on the frames the
// hand clicks a key.
Place teacherPlaceAt(int32_t state, const ScriptRow& row, int32_t frame);
// The frame whose pose the teacher shows: topic 7's last row shows the next
// topic's first.
struct TeacherCue {
    int32_t state, frame;
};
TeacherCue teacherCueAt(int32_t state, const ScriptRow& row, int32_t frame);

// The green answer frame on key C3: 1 before the screen, 2 after it, 0 none.
int32_t answerFrameOrder(int32_t frame);
// Topics 9 and 10 draw their own title rule from x 15.
struct RuleSpan {
    int32_t x1, x2;
};
RuleSpan titleRuleSpan(int32_t state);

// The scene of a frame, drawn before the teacher (or after, for the row that
// draws him first) and the green frame of the answer.
void drawFirstTopicScene(int32_t state, int32_t frame);
// True for the rows that draw the teacher before their scene.
bool teacherDrawnFirst(int32_t state, int32_t frame);

// The song-engine upkeep of a frame after it was shown: the voice sequencer
// runs and the interval screen's sounding marks clear when it is idle
// (topic 6 skips it).
void frameUpkeep(int32_t state);

}  // namespace vm::inside_our_methods
