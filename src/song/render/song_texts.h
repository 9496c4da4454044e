// The three rows of text that scroll with the song staff: lyric syllables
// under it, counting syllables below those, chord symbols above it. Lyrics and
// chord symbols show by colour what has been sung, what is sung now and what
// is to come; counting syllables appear where a note starts and on every beat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "music/song_tables.h"
#include "song/render/staff_view.h"

namespace vm {

// Colours of the text rows.
enum class SongTextColour : uint8_t {
    sung,            // blue
    current,         // green
    coming,          // black
    attackReached,   // a note starts at the syllable, reached
    attackComing,
    beatReached,     // a beat number without a new note, reached
    beatComing,
};

// One text of a row. The text views the song tables, which outlive the frame.
struct SongText {
    std::string_view text;
    double x = 0;
    int32_t y = 0;
    SongTextColour colour = SongTextColour::coming;
    int32_t underscores = 0;  // a syllable moved down by transposition is underlined
    int32_t index = 0;        // the note, chord entry or ball-path record
    bool operator==(const SongText&) const = default;
};

struct SongTextList {
    static constexpr int32_t kCapacity = kBallPathTableSize;
    std::array<SongText, kCapacity> texts{};
    int32_t count = 0;
    std::span<const SongText> view() const { return {texts.data(), static_cast<std::size_t>(count)}; }
};

inline constexpr int32_t kLyricsY = 296;
inline constexpr int32_t kCountingY = 282;
inline constexpr int32_t kChordSymbolsY = 580;

// The lyric row (plain: every syllable black) for the melody cursor.
void composeLyrics(const StaffView& view, int32_t melodyCursor, bool plain, SongTextList& texts);
// The chord row for the chord cursor.
void composeChordSymbols(const StaffView& view, int32_t chordCursor, SongTextList& texts);
// The counting row as the song stands at audioClock (reached records are
// those played before it).
void composeCountingHints(const StaffView& view, int32_t audioClock, SongTextList& texts);

void drawLyrics(int32_t melodyCursor);
void drawPlainLyrics(int32_t melodyCursor);
void drawChordSymbols(int32_t chordCursor);
// While countingHints is set; the cursor is not needed.
void drawCountingHints(int32_t melodyCursor);

}  // namespace vm
