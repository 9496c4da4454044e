/*
 * Turns a script's balloon cue into a plain record, breaking its lines and growing its body when
 * the words are too wide for a balloon that must keep its width. balloonShown copies the cue and,
 * where needed, takes the broken lines from balloonLinesWithin; balloonArea and drawBalloonShown
 * then work from that record alone. Widths are measured in session.lessonTextFont, so the results
 * hold only for the font set there at the time.
 */
#include "lessons/shell/narrated_frame.h"

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

int32_t widthOf(std::string_view text) { return textWidth(session.lessonTextFont, text); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

int32_t longestLine(std::span<const ShortText> lines) {
    int32_t longest = 0;
    for (const ShortText& line : lines) longest = std::max(longest, widthOf(line.view()));
    return longest;
}

}  // namespace

std::optional<std::array<ShortText, kBalloonMostLines>> balloonLinesWithin(std::span<const std::string_view> lines,
                                                                             int32_t room) {
    std::array<ShortText, kBalloonMostLines> fitted;
    std::size_t count = 0;
    auto put = [&](std::string_view line) {
        if (count == fitted.size()) return false;
        fitted[count++] = ShortText(line);
        return true;
    };
    std::string carried;  // the words a broken line left for the next one
    // Only the last row is broken repeatedly; an earlier one is broken once and its rest joins the
    // next row. With room for 10 even-width characters, "one two three" breaks at index 7 into
    // "one two", and "three" before a next row "four" gives "three four".
    auto place = [&](std::string text, bool last) {
        while (widthOf(text) > room) {
            std::size_t cut = std::string::npos;
            // Testing at > 0 first keeps at - 1 from wrapping round to npos, which would restart
            // the search from the end.
            for (std::size_t at = text.rfind(' '); at != std::string::npos && at > 0; at = text.rfind(' ', at - 1))
                if (widthOf(trimmed(std::string_view(text).substr(0, at))) <= room) {
                    cut = at;
                    break;
                }
            if (cut == std::string::npos) return false;  // a word wider than the room
            if (!put(trimmed(std::string_view(text).substr(0, cut)))) return false;
            text = std::string(trimmed(std::string_view(text).substr(cut + 1)));
            if (!last) {
                carried = text;
                return true;
            }
        }
        carried.clear();
        return put(text);
    };
    std::size_t used = lines.size();
    while (used > 0 && lines[used - 1].empty()) --used;
    for (std::size_t i = 0; i < used; ++i) {
        std::string text = carried;
        // A row is trimmed only when carried words go before it; otherwise its own leading spaces
        // stay.
        const std::string_view line = carried.empty() ? lines[i] : trimmed(lines[i]);
        if (!text.empty() && !line.empty()) text += ' ';
        text += line;
        if (!place(std::move(text), i + 1 == used)) return std::nullopt;
    }
    return fitted;
}

BalloonShown balloonShown(const BalloonCue& cue, int32_t x, int32_t y) {
    BalloonShown b;
    b.tail = cue.tail;
    b.x = x;
    b.y = y;
    b.width = cue.width;
    b.height = cue.height;
    b.tailOffset = cue.tailOffset;
    for (std::size_t i = 0; i < cue.lines.size(); ++i) b.lines[i] = ShortText(cue.lines[i]);
    if (!cue.keepsWidth || longestLine(b.lines) + 2 * kBalloonTextInset <= cue.width) return b;
    const auto fitted = balloonLinesWithin(cue.lines, cue.width - 2 * kBalloonTextInset);
    if (!fitted) return b;
    b.lines = *fitted;
    int32_t count = 0;
    // Counts up to the last row with words, so an empty row between them still takes its pitch.
    for (std::size_t i = 0; i < b.lines.size(); ++i)
        if (!b.lines[i].empty()) count = static_cast<int32_t>(i) + 1;
    // The lowest line stands as far above the body's foot as in a cue's full balloon.
    const int32_t needed = kBalloonLinePitch * count + 2 * kBalloonTextInset;
    // y is the bottom edge. If the height is 60 and 85 is needed, a balloon with its tail up moves
    // from y 300 to 275 and its top stays at 360; the others keep y and grow upward.
    const int32_t growth = std::max(0, needed - b.height);
    b.height += growth;
    if (b.tail == BalloonTail::up) b.y -= growth;
    return b;
}

BalloonArea balloonArea(const BalloonShown& b) {
    const BalloonBox box = balloonBox(b.tail, b.x, b.width, b.tailOffset, longestLine(b.lines));
    return {box.x, b.y, box.x + box.width, b.y + b.height};
}

void drawBalloonShown(const BalloonShown& b) {
    std::array<std::string_view, kBalloonMostLines> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = b.lines[i].view();
    drawSpeechBalloonLines(b.tail, b.x, b.y, b.width, b.height, b.tailOffset, lines);
}

}  // namespace vm
