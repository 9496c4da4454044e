/*
 * Copies the current clock and layout values into a StaffView and turns a note's played or
 * scheduled time into x by one shared formula.
 */
#include "song/render/staff_view.h"

#include "music/song_options.h"
#include "song/engine/song_clock.h"

namespace vm {

namespace {

// shift is added as time, not pixels: 5000 + 0 - 3000 = 2000 ms at 0.25 pixels per ms lies 500
// right of staffNotesX.
double xAtTime(int64_t captureTime, int32_t shift, const StaffView& view) {
    const int64_t offset = captureTime + shift - view.displayOriginTime;
    return static_cast<double>(offset) * static_cast<double>(view.pixelsPerMs) + view.staffNotesX;
}

}  // namespace

StaffView currentStaffView() {
    return {songClock.currentNoteIndex, songClock.songStartTime, songClock.pageStartTime, songClock.displayOriginTime,
            viewTimeSpan,           songTiming.pixelsPerMs,           songTiming.staffNotesX};
}

double playedX(const SongNote& note, const StaffView& view) { return xAtTime(note.playedAt, note.x, view); }

double scheduledX(const SongNote& note, const StaffView& view) {
    return xAtTime(int64_t{note.startMs} + view.songStartTime, note.x, view);
}

bool startsAtOrBeyondPageEnd(const SongNote& note, const StaffView& view) {
    // A start exactly at the page end counts as beyond it.
    return int64_t{note.startMs} + view.songStartTime >= int64_t{view.pageStartTime} + view.viewTimeSpan;
}

}  // namespace vm
