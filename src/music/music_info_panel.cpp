/*
 * Gathers the panel's wording into one fixed-size list. Captions go in first, then the composer
 * for the given kind appends its own texts to the same PanelTexts, with addPanelText leaving out
 * the empty ones. The order matters because a full list drops whatever comes later.
 */
#include "music/music_info_panel.h"

#include <charconv>
#include <ostream>

#include "music/chord_names.h"
#include "music/interval_names.h"
#include "music/note_names.h"

namespace vm {

PanelString& PanelString::append(std::string_view text) {
    // append keeps length within kCapacity, so the subtraction cannot wrap. With 40 characters
    // held, only 7 of 10 new ones go in.
    const std::size_t n = std::min(text.size(), kCapacity - length);
    std::copy_n(text.data(), n, chars.data() + length);
    length = static_cast<std::uint8_t>(length + n);
    return *this;
}

PanelString& PanelString::appendNumber(int32_t number) {
    std::array<char, 12> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    (void)error;  // twelve places hold every int32_t
    // to_chars writes no terminating zero, so the view takes its length from end.
    return append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

std::ostream& operator<<(std::ostream& out, const PanelString& text) { return out << text.view(); }

void addPanelText(PanelTexts& texts, const PanelString& text, int32_t x, int32_t y, bool large) {
    if (text.empty()) return;
    texts.push_back({text, x, y, large});
}

PanelTexts composeMusicInfoPanel(bool minor, int32_t left, int32_t /*right*/, int32_t bottom, int32_t top,
                                 int32_t kind, int32_t key, PanelChordResults& results) {
    PanelTexts texts;
    if (top - bottom > 80) {
        auto caption = [&](const char* text, int32_t line) {
            addPanelText(texts, text, left + 10, bottom + 72 - 16 * line, false);
        };
        switch (kind) {
            case noNotes: caption("No Notes", 0); break;
            case singleNote:
                caption("Note Name:     Absolute Solfege  Relative", 0);
                caption("               Syllable:         Solfege", 1);
                caption("                                 Syllable:", 2);
                break;
            case intervalPair: caption("Interval Name:", 0); break;
            case triadChord: caption("Chord Name:", 0); break;
            case seventhChord: caption("Seventh Chord Name:", 0); break;
            default: break;
        }
    }
    // Runs at any frame height. Only the chord kinds pass results on; an unknown kind adds
    // nothing.
    switch (kind) {
        case noNotes: addPanelText(texts, "No Note Pattern", left + 20, bottom + 32, true); break;
        case singleNote: composeSingleNoteTexts(key, minor, left, bottom, texts); break;
        case intervalPair: composeIntervalTexts(key, left, bottom, texts); break;
        case triadChord:
        case seventhChord: composeChordTexts(kind, key, minor, left, bottom, results, texts); break;
        default: break;
    }
    return texts;
}

}  // namespace vm
