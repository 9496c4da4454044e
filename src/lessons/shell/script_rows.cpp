/*
 * Runs a page's event table for a frame, and works out from the same tables how long each
 * narration clip may sound. The second part walks the roads the script can take from the frame
 * that starts a clip, following jumps and branches, until a cue or a page change silences it.
 * buildNarrationTable ties this together: it sets file names and words first, then fits the row
 * limits, because a clip with words is also held to the end of its row. A change to how runEvents
 * treats an event needs the matching change in ClipRoads::through.
 */
#include "lessons/shell/script_rows.h"

#include <algorithm>
#include <vector>

namespace vm {

Move runEvents(std::span<const EventRow> events, int32_t frame, int32_t currentTopic, VariantTest holds) {
    for (const EventRow& e : events) {
        if (frame < e.first || frame > e.last) continue;
        switch (e.kind) {
            case Event::call:
                // A call does not end the run, so several can share a frame; one listed after a
                // move that is taken is not made.
                if (e.call) e.call(frame);
                break;
            case Event::jump:
                // Without a test function, a jump tied to a variant is never taken.
                if (e.when == kEveryVariant || (holds && holds(e.when))) return {Move::jump, e.target};
                break;
            case Event::jumpWhen:
                if (e.until && e.until(frame, e.first)) return {Move::jump, e.target};
                break;
            case Event::jumpBy:
                if (e.jumpTo) return {Move::jump, e.jumpTo(frame)};
                break;
            case Event::branch: {
                // Outcomes are forced into the three targets: -1 counts as 0 and 5 as 2. A missing
                // outcome function takes the first target.
                const int32_t outcome = e.outcome ? std::clamp(e.outcome(), 0, 2) : 0;
                return {Move::jump, e.targets[static_cast<std::size_t>(outcome)]};
            }
            case Event::topic:
                if (e.when == kEveryVariant || (holds && holds(e.when))) return {Move::topic, e.target};
                break;
            // The target is a step here: from topic 4, a target of -1 gives topic 3.
            case Event::topicBy: return {Move::topic, currentTopic + e.target};
            case Event::leave: return {Move::topicNow, e.target};
        }
    }
    return {};
}

namespace {

// Two variants of one stretch are alternatives: a clip of one never meets a
// jump or a cue of the other.
bool mayMeet(Variant a, Variant b) { return a == kEveryVariant || b == kEveryVariant || a == b; }

// How long a clip sounds, counted in display calls from the one that starts
// it to the one that silences it, and the last frame drawn while it sounds.
struct Stretch {
    int32_t calls = 0;
    int32_t last = 0;
};
// Far above real frame counts, yet low enough that adding 1 cannot overflow an int32_t.
constexpr int32_t kUnbounded = 1 << 28;  // the page never silences it

// The shortest stretch of one clip through one page, frame by frame.
class ClipRoads {
public:
    // A clip heard beyond `until` counts as silenced there (its row's end).
    ClipRoads(const NarratedScript& page, Variant variant, int32_t until = INT32_MAX)
        : page_(page), variant_(variant), until_(until) {
        for (const ScriptRow& r : page.rows) {
            first_ = std::min(first_, r.first);
            last_ = std::max(last_, r.last);
        }
        for (const EventRow& e : page.events) {
            first_ = std::min(first_, e.first);
            // An open-ended event, such as one from leaveAt, counts by its first frame only;
            // otherwise the memo would need an entry for every frame up to INT32_MAX.
            if (e.last != INT32_MAX) last_ = std::max(last_, e.last);
        }
        // A page with no rows or events leaves the memo empty, and the range check in reach then
        // returns before indexing it.
        if (first_ <= last_) memo_.assign(static_cast<std::size_t>(last_ - first_ + 1), {});
    }

    // From the display call that starts the clip on `start`.
    Stretch fromStart(int32_t start) { return through(start); }

private:
    struct Memo {
        // A frame is busy while its own stretch is being worked out, which is how reach recognises
        // a loop.
        enum : uint8_t { open, busy, done } mark = open;
        Stretch stretch;
    };

    bool cueAt(int32_t frame) const {
        // kStopOnly is not 0 either, so a row that merely silences the source counts as a cue.
        for (const ScriptRow& r : page_.rows)
            if (r.first == frame && r.narration != 0 && mayMeet(r.variant, variant_)) return true;
        return false;
    }

    // The call drawing `frame` finds the clip sounding; a cue silences it first.
    Stretch reach(int32_t frame) {
        if (frame < first_ || frame > last_) {
            // Past the page's last event or row: nothing more silences it here.
            bool leaves = false;
            for (const EventRow& e : page_.events)
                if (e.kind == Event::leave && frame >= e.first) leaves = true;
            return leaves ? Stretch{0, frame - 1} : Stretch{kUnbounded, frame};
        }
        // Zero calls means the clip is already silent when this frame is drawn, so this frame is
        // not part of the stretch.
        if (cueAt(frame) || frame > until_) return {0, frame - 1};
        Memo& m = memo_[static_cast<std::size_t>(frame - first_)];
        if (m.mark == Memo::done) return m.stretch;
        // Counting the loop as unbounded lets any road that leaves it win the comparison in
        // through.
        if (m.mark == Memo::busy) return {kUnbounded, frame};  // a loop never silences it
        m.mark = Memo::busy;
        const Stretch s = through(frame);
        m = {Memo::done, s};
        return s;
    }

    // The call drawing `frame` with the clip sounding: one more call, then
    // the roads its events open.
    Stretch through(int32_t frame) {
        // Starts one above kUnbounded, the most consider can produce, so a road that ends replaces
        // it and an endless one does not.
        Stretch best{kUnbounded + 1, frame};
        auto consider = [&](int32_t next) {
            Stretch s = reach(next);
            // Adds the current call to what follows. When the next frame silences the clip, the
            // last frame heard is this one, whatever the jump's length: a jump from 15 to a cue on
            // 30 ends at 15, not 29. The cap keeps endless roads from growing with each step.
            s = {std::min(s.calls, kUnbounded) + 1, s.calls == 0 ? frame : s.last};
            if (s.calls < best.calls) best = s;
        };
        for (const EventRow& e : page_.events) {
            if (frame < e.first || frame > e.last) continue;
            switch (e.kind) {
                case Event::call: continue;
                case Event::jump:
                    if (!mayMeet(e.when, variant_)) continue;
                    consider(e.target);
                    // A jump sure to be taken closes the road to later events and to the next
                    // frame. When the clip's row holds for every variant but the jump does not,
                    // both roads stay open.
                    if (e.when == kEveryVariant || e.when == variant_) return best;
                    continue;  // the jump may not be taken
                // The test's result is not known here, so both jumping now and going on are
                // weighed.
                case Event::jumpWhen: consider(e.target); continue;
                case Event::jumpBy:
                    if (!e.jumpTo) continue;
                    consider(e.jumpTo(frame));
                    return best;
                case Event::branch:
                    for (int32_t target : e.targets)
                        if (target != 0) consider(target);
                    return best;
                case Event::topic:
                    if (!mayMeet(e.when, variant_)) continue;
                    if (e.when != kEveryVariant && e.when != variant_) continue;  // the change may not come
                    return {0, frame - 1};
                case Event::topicBy:
                    // The page changes right after this frame: the clip stops with it.
                    return {0, frame - 1};
                case Event::leave: return {0, frame - 1};
            }
        }
        consider(frame + 1);
        return best;
    }

    const NarratedScript& page_;
    Variant variant_;
    int32_t until_;
    int32_t first_ = INT32_MAX;
    int32_t last_ = INT32_MIN;
    std::vector<Memo> memo_;
};

}  // namespace

ClipWindow rowClipWindow(const NarratedScript& page, const ScriptRow& row, bool spoken) {
    ClipRoads roads(page, row.variant, spoken ? row.last : INT32_MAX);
    const Stretch s = roads.fromStart(row.first);
    // An endless stretch becomes an empty window, which fitClipsToScript passes over.
    if (s.calls >= kUnbounded) return {row.first, row.first - 1, 0};
    // Skipped frames are the span less the calls made. For a clip from 10 with a cue on 21, the
    // span 10 to 20 is 11 frames; a jump from 15 to 18 leaves 9 calls, so 2 are skipped.
    return {row.first, s.last, s.last - row.first + 1 - s.calls};
}

void fitClipsToScript(std::span<NarrationClip> clips, std::span<const NarratedScript> pages,
                      ClipRange (*cueClips)(int32_t narration)) {
    for (NarrationClip& clip : clips) {
        // Clears old limits to an empty range, which also marks a clip as not yet fitted.
        clip.firstFrame = 0;
        clip.lastFrame = -1;
        clip.skippedFrames = 0;
    }
    const auto count = static_cast<int32_t>(clips.size());
    for (const NarratedScript& page : pages) {
        for (const ScriptRow& row : page.rows) {
            if (row.narration == 0 || row.narration == kStopOnly) continue;
            ClipRange range{row.narration, row.narration};
            // Numbers below kStopOnly are the lesson's cues and may stand for several clips.
            // Without cueClips the range is empty and the row is passed over.
            if (row.narration < kStopOnly) range = cueClips ? cueClips(row.narration) : ClipRange{};
            if (range.last < range.first) continue;
            // Clip numbers start at 1, so the range is cut to 1..count before k - 1 is used as an
            // index.
            for (int32_t k = std::max(range.first, 1); k <= std::min(range.last, count); ++k) {
                NarrationClip& clip = clips[static_cast<std::size_t>(k - 1)];
                const ClipWindow window = rowClipWindow(page, row, !clip.words.empty());
                if (window.lastFrame < window.firstFrame) continue;
                const int32_t frames = window.lastFrame - window.firstFrame + 1 - window.skippedFrames;
                // The shortest window wins, since the clip must fit every row that plays it; on a
                // tie the earlier row's window stays.
                if (clip.lastFrame >= clip.firstFrame && clipFrameCount(clip) <= frames) continue;
                clip.firstFrame = window.firstFrame;
                clip.lastFrame = window.lastFrame;
                clip.skippedFrames = window.skippedFrames;
            }
        }
    }
}

std::string balloonWords(const BalloonCue& balloon) {
    std::string words;
    for (std::string_view line : balloon.lines) {
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        // Blank lines add no space: " Press ", "" and "the key" give "Press the key".
        if (line.empty()) continue;
        if (!words.empty()) words += ' ';
        words += line;
    }
    return words;
}

const ScriptRow* firstRowPlaying(std::span<const NarratedScript> pages, int32_t clip) {
    for (const NarratedScript& page : pages)
        for (const ScriptRow& row : page.rows)
            if (row.narration == clip) return &row;
    return nullptr;
}

void buildNarrationTable(std::span<NarrationClip> clips, std::span<std::string> words,
                         std::span<const NarrationLine> lines, std::span<const NarratedScript> pages,
                         ClipRange (*cueClips)(int32_t narration)) {
    for (std::size_t i = 0; i < clips.size() && i < lines.size(); ++i) {
        const NarrationLine& line = lines[i];
        clips[i].fileName = line.fileName;
        clips[i].words = line.words;
        // Given words are already in place. A balloon clip with no slot in `words` keeps the
        // line's own words.
        if (line.kind != ClipWords::balloon || i >= words.size()) continue;
        const ScriptRow* row = firstRowPlaying(pages, static_cast<int32_t>(i + 1));
        words[i] = row ? balloonWords(row->balloon) : std::string();
        // The joined text is stored in the caller's `words` before the clip takes it, so it does
        // not hang on a temporary.
        clips[i].words = words[i];
    }
    // Must come after the words are set, since an empty text makes a clip count as a sound that
    // may ring past its row.
    fitClipsToScript(clips, pages, cueClips);
}

}  // namespace vm
