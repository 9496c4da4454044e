/*
 * Places and draws the rows of text that scroll with the staff: lyrics, chord symbols and counting
 * syllables. A compose function fills a SongTextList with text, position and colour from the song
 * tables, and drawTexts then puts the list on screen. Lyrics and chord symbols share one walk,
 * composeProgressRow; counting hints walk the ball path instead. All three rows reuse textScratch,
 * so each must be drawn before the next is composed.
 */
#include "song/render/song_texts.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "music/song_options.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

SongTextList textScratch;

// Summed in 64 bits, then scaled, starting 10 pixels right of the staff's note origin. Time 3000,
// offset 100, display origin 1000, 0.25 pixels per ms and staffNotesX 150 give 160 + 525 = 685.
double textX(int64_t time, int32_t offset, const StaffView& view) {
    const int64_t sum = time + offset - view.displayOriginTime;
    return view.staffNotesX + 10 + static_cast<double>(sum) * static_cast<double>(view.pixelsPerMs);
}

// A full list drops further texts instead of writing past its end.
void add(SongTextList& list, const SongText& text) {
    if (list.count < SongTextList::kCapacity) list.texts[static_cast<std::size_t>(list.count++)] = text;
}

// The walk shared by lyrics and chord symbols.
template <typename TextOf>
void composeProgressRow(const SongNoteTable& notes, int32_t count, const StaffView& view, int32_t cursor,
                        int32_t y, bool plain, bool underline, TextOf textOf, SongTextList& texts) {
    // Emptied before the early return, so a song without entries does not show the row composed
    // before it.
    texts.count = 0;
    if (count <= 0) return;
    // The cursor counts started entries, so the current one is a step back, held inside the table:
    // cursor 5 gives 4, cursor 0 gives 0, and cursor 40 with 12 entries gives 11.
    const int32_t current = cursor > 0 ? (cursor - 1 < count ? cursor - 1 : count - 1) : 0;
    const int64_t pageEnd = int64_t{view.pageStartTime} + view.viewTimeSpan;
    // Entries without text take no slot. The underscores number as many as the bytes of the text,
    // and plain changes the colour but not the position.
    auto put = [&](int32_t k, int64_t time, SongTextColour colour) {
        const SongNote& n = notes[static_cast<std::size_t>(k)];
        const std::string_view text = textOf(n);
        if (text.empty()) return;
        const int32_t underscores = underline && n.transposedDown != 0 ? static_cast<int32_t>(text.size()) : 0;
        add(texts, SongText{text, textX(time, n.x, view), y, plain ? SongTextColour::coming : colour, underscores, k});
    };
    // Entries already passed stand where they were really played, not where the score puts them,
    // and drop out once that time lies before the page.
    for (int32_t k = 0; k <= current - 1; ++k) {
        const SongNote& n = notes[static_cast<std::size_t>(k)];
        if (n.playedAt >= view.pageStartTime) put(k, n.playedAt, SongTextColour::sung);
    }
    const SongNote& now = notes[static_cast<std::size_t>(current)];
    // Not reached yet: where the score puts it.
    const int64_t nowTime = now.playedAt != -1 ? now.playedAt : int64_t{now.startMs} + view.songStartTime;
    put(current, nowTime, SongTextColour::current);
    // The page end is exclusive: with a page from 8000 spanning 4000, an entry at 12000 waits for
    // the next page.
    for (int32_t k = current + 1; k < count; ++k) {
        const SongNote& n = notes[static_cast<std::size_t>(k)];
        const int64_t at = int64_t{n.startMs} + view.songStartTime;
        if (at < pageEnd) put(k, at, SongTextColour::coming);
    }
}

void setTextColour(SongTextColour colour) {
    switch (colour) {
        case SongTextColour::sung: glColor4f(0, 0, 1, 0.4f); break;
        case SongTextColour::current: glColor4f(0, 136.0f / 255, 0, 0.4f); break;
        case SongTextColour::coming: glColor4f(0, 0, 0, 0.4f); break;
        case SongTextColour::attackReached: glColor4f(0.1f, 0.1f, 1, 0.4f); break;
        case SongTextColour::attackComing: glColor4f(0.1f, 0.1f, 0.1f, 0.4f); break;
        case SongTextColour::beatReached: glColor4f(0.8f, 0.8f, 1, 0.4f); break;
        case SongTextColour::beatComing: glColor4f(0.8f, 0.8f, 0.4f, 0.4f); break;
    }
}

void drawTexts(const SongTextList& texts, bool behind) {
    glDisable(GL_TEXTURE_2D);
    for (const SongText& t : texts.view()) {
        setTextColour(t.colour);
        const auto x = static_cast<float>(t.x);
        const auto y = static_cast<float>(t.y);
        if (behind) drawTextBehindAt(session.lessonTextFont, t.text, x, y);
        else drawTextAt(session.lessonTextFont, t.text, x, y);
        if (t.underscores > 0) drawUnderscores(session.lessonTextFont, t.underscores, x, y);
    }
}

void drawLyricRow(int32_t cursor, bool plain) {
    composeLyrics(currentStaffView(), cursor, plain, textScratch);
    drawTexts(textScratch, true);
}

}  // namespace

void composeLyrics(const StaffView& view, int32_t melodyCursor, bool plain, SongTextList& texts) {
    composeProgressRow(melodyNotes, melodyNoteCount, view, melodyCursor, kLyricsY, plain, true,
                       [](const SongNote& n) { return std::string_view(n.syllable); }, texts);
}

void composeChordSymbols(const StaffView& view, int32_t chordCursor, SongTextList& texts) {
    composeProgressRow(chordNotes, chordNoteCount, view, chordCursor, kChordSymbolsY, false, false,
                       [](const SongNote& n) { return std::string_view(n.chordSymbol); }, texts);
}

// Two loops share k. The first takes records played before the clock, at their played time; the
// second goes on from the record where it stopped, at written times. Both stop at the first record
// that fails, so the ball path must be in time order. With clock 5000 and played times 4000, 4800
// and -1, the second loop starts at index 2.
void composeCountingHints(const StaffView& view, int32_t clock, SongTextList& texts) {
    texts.count = 0;
    const int32_t records = ballPathCount < kBallPathTableSize ? ballPathCount : kBallPathTableSize;
    const int64_t pageEnd = int64_t{view.pageStartTime} + view.viewTimeSpan;
    auto shown = [](const BallPathRecord& r) { return r.kind == beatStep || r.attack != 0; };
    auto put = [&](int32_t k, int64_t time, bool reached) {
        const BallPathRecord& r = ballPath[static_cast<std::size_t>(k)];
        // A note index outside the table falls back to note 0, which keeps the lookup in bounds.
        // An attack that belongs to a rest is coloured as a mere beat.
        const int32_t note = r.noteIndex >= 0 && r.noteIndex < kSongTableSize ? r.noteIndex : 0;
        const bool attack = r.attack != 0 && melodyNotes[static_cast<std::size_t>(note)].letter != 'r';
        const SongTextColour colour = attack ? (reached ? SongTextColour::attackReached : SongTextColour::attackComing)
                                             : (reached ? SongTextColour::beatReached : SongTextColour::beatComing);
        add(texts, SongText{std::string_view(&r.countSyllable, 1), textX(time, r.x, view), kCountingY, colour, 0, k});
    };
    int32_t k = 0;
    for (; k < records; ++k) {
        const BallPathRecord& r = ballPath[static_cast<std::size_t>(k)];
        if (r.playedAt == -1 || r.playedAt >= clock) break;
        if (r.playedAt >= view.pageStartTime && shown(r)) put(k, r.playedAt, true);
    }
    for (; k < records; ++k) {
        const BallPathRecord& r = ballPath[static_cast<std::size_t>(k)];
        const int64_t at = int64_t{r.timeMs} + view.songStartTime;
        if (at >= pageEnd) break;
        if (at >= view.pageStartTime && shown(r)) put(k, at, false);
    }
}

void drawLyrics(int32_t melodyCursor) { drawLyricRow(melodyCursor, false); }

void drawPlainLyrics(int32_t melodyCursor) { drawLyricRow(melodyCursor, true); }

void drawChordSymbols(int32_t chordCursor) {
    composeChordSymbols(currentStaffView(), chordCursor, textScratch);
    drawTexts(textScratch, false);
}

// Progress comes from the audio clock, so the melody cursor is not used.
void drawCountingHints(int32_t /*melodyCursor*/) {
    if (!songOptions.countingHints) return;
    composeCountingHints(currentStaffView(), frameClock.audioClock, textScratch);
    drawTexts(textScratch, true);
}

}  // namespace vm
