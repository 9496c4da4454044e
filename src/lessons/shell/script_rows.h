// A narrated page as tables. Script rows: one per stretch of script frames,
// naming the clip the teacher starts on the row's first frame, the balloon,
// what else the row shows (the lesson's own scene bits) and where the teacher
// stands. Event rows: what the page does at single frames or stretches of
// them (a call, a jump of the frame counter, a branch on a result, a change of
// page). Rows of one stretch that differ by the result of a test before are
// variants; the lesson says which of its variants holds.
//
// The narration table's row limits follow from these tables (narrationClips):
// a clip sounds from its row's first frame until the script reaches the next
// cue, leaves the page or is cut by a jump to a cue, whichever comes first on
// any road through the page.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lessons/lesson_drawing.h"
#include "lessons/narration_clips.h"

namespace vm {

// ---- Rows ----

// Where a balloon or the teacher stands: window pixels, or x and a height
// above a measure the lesson works out for the frame (from: the lesson's own
// measure, 0 for none).
struct Place {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t from = 0;
};
constexpr Place at(int16_t x, int16_t y) { return {x, y, 0}; }
constexpr Place above(uint8_t from, int16_t x, int16_t dy) { return {x, dy, from}; }
inline constexpr Place kNoTeacher = at(-1, 0);
// A teacher may stand partly left of the window (x below 0); only kNoTeacher hides him.
constexpr bool showsTeacher(Place p) { return p.x != kNoTeacher.x || p.y != kNoTeacher.y || p.from != kNoTeacher.from; }

struct BalloonCue {
    BalloonTail tail = BalloonTail::down;
    Place place{};
    int16_t width = 0;  // 0: no balloon
    int16_t height = 0;
    int16_t tailOffset = 0;
    std::array<std::string_view, 3> lines{};
    // A balloon that would cover what it talks about if it widened to its
    // longest line keeps its width and place and breaks its lines instead
    // (balloonShown, narrated_frame.h).
    bool keepsWidth = false;

    constexpr BalloonCue keepingWidth() const {
        BalloonCue b = *this;
        b.keepsWidth = true;
        return b;
    }
};
constexpr BalloonCue down(Place p, int16_t w, int16_t h, int16_t t, std::string_view l1, std::string_view l2 = {},
                          std::string_view l3 = {}) {
    return {BalloonTail::down, p, w, h, t, {l1, l2, l3}, false};
}
constexpr BalloonCue up(Place p, int16_t w, int16_t h, int16_t t, std::string_view l1, std::string_view l2 = {},
                        std::string_view l3 = {}) {
    return {BalloonTail::up, p, w, h, t, {l1, l2, l3}, false};
}
constexpr BalloonCue beside(Place p, int16_t w, int16_t h, int16_t t, std::string_view l1, std::string_view l2 = {},
                            std::string_view l3 = {}) {
    return {BalloonTail::right, p, w, h, t, {l1, l2, l3}, false};
}
inline constexpr BalloonCue kNoBalloon{};

// A row's variant: 0 holds always; the lesson numbers its others and says
// which hold (rows of one stretch that differ by a result are alternatives).
using Variant = uint8_t;
inline constexpr Variant kEveryVariant = 0;
using VariantTest = bool (*)(Variant variant);

// Narration numbers of a row that are not clips: 0 nothing, kStopOnly
// silences the narration source; numbers below it are the lesson's own cues
// (a clip chosen by a result, such as a spoken note name).
inline constexpr int32_t kStopOnly = -1;

// The teacher's rest mouths after a row's clip.
inline constexpr int8_t kRestClosed = 3;
inline constexpr int8_t kRestOpen = 0;

struct ScriptRow {
    int32_t first = 0;
    int32_t last = 0;
    int32_t narration = 0;  // started on `first`
    BalloonCue balloon{};
    uint64_t scene = 0;     // the lesson's scene bits
    Place teacher = kNoTeacher;
    uint8_t move = 0;       // the lesson's teacher move within the row; 0 stands
    int8_t figure = 0;
    int8_t rest = kRestClosed;
    int8_t step = 0;        // a step of the row's scene
    int8_t picture = 0;     // which picture of the row's scene
    Variant variant = kEveryVariant;

    constexpr ScriptRow by(Place p) const {
        ScriptRow r = *this;
        r.teacher = p;
        return r;
    }
    constexpr ScriptRow moving(uint8_t m) const {
        ScriptRow r = *this;
        r.move = m;
        return r;
    }
    constexpr ScriptRow figured(int8_t f, int8_t restKind = kRestClosed) const {
        ScriptRow r = *this;
        r.figure = f;
        r.rest = restKind;
        return r;
    }
    constexpr ScriptRow withStep(int8_t s) const {
        ScriptRow r = *this;
        r.step = s;
        return r;
    }
    constexpr ScriptRow withPicture(int8_t p) const {
        ScriptRow r = *this;
        r.picture = p;
        return r;
    }
    constexpr ScriptRow when(Variant v) const {
        ScriptRow r = *this;
        r.variant = v;
        return r;
    }
};

constexpr ScriptRow scriptRow(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, uint64_t scene,
                              Place teacher = kNoTeacher) {
    ScriptRow r;
    r.first = first;
    r.last = last;
    r.narration = narration;
    r.balloon = balloon;
    r.scene = scene;
    r.teacher = teacher;
    return r;
}

// The row of a frame: the first covering it whose variant holds; none when
// no row covers it. `holds(variant)` says whether a variant holds.
template <typename Holds>
const ScriptRow* findScriptRow(std::span<const ScriptRow> rows, int32_t frame, Holds holds) {
    for (const ScriptRow& r : rows)
        if (frame >= r.first && frame <= r.last && (r.variant == kEveryVariant || holds(r.variant))) return &r;
    return nullptr;
}

// ---- Events ----

enum class Event : uint8_t {
    call,      // the frame's work
    jump,      // the counter jumps after the frame (while `when` holds)
    jumpWhen,  // the counter jumps once `until` says so
    jumpBy,    // the counter jumps to where `jumpTo` takes it from the frame
    branch,    // the counter jumps to the target of the outcome
    topic,     // the page changes after the frame is drawn
    topicBy,   // the same, by a step from the current topic
    leave,     // the page changes at once, the frame is not drawn
};

struct EventRow {
    int32_t first = 0;
    int32_t last = 0;
    Event kind = Event::call;
    void (*call)(int32_t frame) = nullptr;
    int32_t target = 0;                         // the frame, the topic or the step
    Variant when = kEveryVariant;               // jump: only while it holds
    int32_t (*outcome)() = nullptr;             // branch: 0, 1 or 2
    std::array<int32_t, 3> targets{};           // branch: the frame of each outcome; 0 for one that never comes
    bool (*until)(int32_t frame, int32_t first) = nullptr;  // jumpWhen
    int32_t (*jumpTo)(int32_t frame) = nullptr;             // jumpBy
};

constexpr EventRow on(int32_t frame, void (*call)(int32_t)) { return {frame, frame, Event::call, call}; }
constexpr EventRow during(int32_t first, int32_t last, void (*call)(int32_t)) {
    return {first, last, Event::call, call};
}
constexpr EventRow jump(int32_t frame, int32_t to, Variant when = kEveryVariant) {
    return {frame, frame, Event::jump, nullptr, to, when};
}
// From first to last, a jump to `to` on the first frame `until` returns true.
constexpr EventRow jumpWhen(int32_t first, int32_t last, bool (*until)(int32_t, int32_t), int32_t to) {
    return {first, last, Event::jumpWhen, nullptr, to, kEveryVariant, nullptr, {}, until};
}
// From first to last, the counter jumps after each frame to jumpTo(frame)
// (a stretch the script runs through faster than frame by frame).
constexpr EventRow jumpBy(int32_t first, int32_t last, int32_t (*jumpTo)(int32_t)) {
    return {first, last, Event::jumpBy, nullptr, 0, kEveryVariant, nullptr, {}, nullptr, jumpTo};
}
constexpr EventRow branch(int32_t frame, int32_t (*outcome)(), std::array<int32_t, 3> targets) {
    return {frame, frame, Event::branch, nullptr, 0, kEveryVariant, outcome, targets};
}
// The page changes after the frame (only while `when` holds).
constexpr EventRow toTopic(int32_t frame, int32_t topic, Variant when = kEveryVariant) {
    return {frame, frame, Event::topic, nullptr, topic, when};
}
constexpr EventRow nextTopic(int32_t frame) { return {frame, frame, Event::topicBy, nullptr, 1}; }
constexpr EventRow previousTopic(int32_t frame) { return {frame, frame, Event::topicBy, nullptr, -1}; }
// From `frame` on: the page changes to `topic` before anything is drawn.
constexpr EventRow leaveAt(int32_t frame, int32_t topic) {
    return {frame, INT32_MAX, Event::leave, nullptr, topic};
}

// What a frame's events decided.
struct Move {
    enum Kind : uint8_t { stay, jump, topic, topicNow } kind = stay;
    int32_t value = 0;  // the frame or the topic
};

// Runs the frame's events in table order: calls are made, and the first
// move that holds ends the run.
Move runEvents(std::span<const EventRow> events, int32_t frame, int32_t currentTopic, VariantTest holds);

// ---- A narrated page and the limits of its clips ----

struct NarratedScript {
    std::span<const ScriptRow> rows;
    std::span<const EventRow> events;
};

// A clip of the narration table as a lesson writes it, before its row limits
// are known: its file, and what the teacher says in it. Most clips say the
// balloon of the row that plays them, and name only their file; a clip that
// says something else gives its words; a sound says none.
enum class ClipWords : uint8_t { given, balloon };
struct NarrationLine {
    std::string_view fileName;
    std::string_view words;  // given: what is said (empty: a sound without words)
    ClipWords kind = ClipWords::given;
};
// A clip that says the balloon of the first row that plays it.
constexpr NarrationLine saysBalloon(std::string_view fileName) { return {fileName, {}, ClipWords::balloon}; }
// A clip whose words differ from its balloon's (a word spelt right, a
// sentence the page shows no balloon for).
constexpr NarrationLine says(std::string_view fileName, std::string_view words) {
    return {fileName, words, ClipWords::given};
}
// A sound without words (the ding-dong, a click).
constexpr NarrationLine sound(std::string_view fileName) { return {fileName, {}, ClipWords::given}; }

// The clips a lesson's own cue may play, first..last (none: last < first).
struct ClipRange {
    int32_t first = 0;
    int32_t last = -1;
};

// How long a row's clip may sound on the page: from the row's first frame to
// the last frame drawn before the script silences it on its shortest road
// (the next cue, a change of page, a jump to a cue), frames a jump leaves
// out counted as skipped. Spoken words end within their row, with its
// balloon; a sound without words (the ding-dong) rings on until the script
// silences it. lastFrame < firstFrame when the page never silences it.
struct ClipWindow {
    int32_t firstFrame = 0;
    int32_t lastFrame = -1;
    int32_t skippedFrames = 0;
};
ClipWindow rowClipWindow(const NarratedScript& page, const ScriptRow& row, bool spoken);

// Fills each clip's row limits from the pages that play it (clip k is
// clips[k - 1], spoken when it has words): the shortest window over every row
// that plays it. A clip no row plays keeps lastFrame below firstFrame.
void fitClipsToScript(std::span<NarrationClip> clips, std::span<const NarratedScript> pages,
                      ClipRange (*cueClips)(int32_t narration));

// A balloon's lines as one sentence: the lines that are not empty, without
// their surrounding spaces, joined by single spaces.
std::string balloonWords(const BalloonCue& balloon);
// The row that first plays clip k on the pages, in their order (by its own
// number, not a cue); none when no row does.
const ScriptRow* firstRowPlaying(std::span<const NarratedScript> pages, int32_t clip);

// A lesson's narration table from its lines and its pages: each clip's file,
// its words (given, or its row's balloon joined, kept in `words`, which
// outlives the table), and its row limits as fitClipsToScript finds them.
// A clip that says its balloon but has no row with a balloon says nothing,
// which the lessons' table test reports.
void buildNarrationTable(std::span<NarrationClip> clips, std::span<std::string> words,
                         std::span<const NarrationLine> lines, std::span<const NarratedScript> pages,
                         ClipRange (*cueClips)(int32_t narration));

}  // namespace vm
