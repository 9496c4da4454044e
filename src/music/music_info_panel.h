// The music-information panel: a small translucent box beside the staff that
// names what the sounding voices hold (a note, an interval, a triad or a
// seventh chord). Its texts are composed first, as placed strings, and then
// drawn, so that what the panel says can be checked without a window.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string_view>
#include <type_traits>

namespace vm {

// A panel text held in place: the panel is composed every frame, and its
// longest text (the single-note caption, 41 characters) fits with room to
// spare. What would run past the capacity is cut off.
struct PanelString {
    static constexpr std::size_t kCapacity = 47;
    std::array<char, kCapacity> chars{};
    std::uint8_t length = 0;

    PanelString() = default;
    template <typename T>
        requires std::is_convertible_v<const T&, std::string_view>
    PanelString(const T& text) {
        append(std::string_view(text));
    }

    PanelString& append(std::string_view text);
    PanelString& appendNumber(int32_t number);

    std::string_view view() const { return {chars.data(), length}; }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }
    friend bool operator==(const PanelString& a, const PanelString& b) { return a.view() == b.view(); }
};
std::ostream& operator<<(std::ostream& out, const PanelString& text);

// One text of the panel at its window position; large texts use the 24-point
// font, the others lessonTextFont.
struct PanelText {
    PanelString text;
    int32_t x = 0;
    int32_t y = 0;
    bool large = true;
    bool operator==(const PanelText&) const = default;
};

// The texts of one panel. The most a panel holds is the single note's: three
// caption lines and five names.
struct PanelTexts {
    static constexpr std::size_t kCapacity = 8;
    using value_type = PanelText;
    using iterator = const PanelText*;
    using const_iterator = const PanelText*;

    std::array<PanelText, kCapacity> items{};
    std::size_t count = 0;

    PanelTexts() = default;
    PanelTexts(std::initializer_list<PanelText> texts) {
        for (const PanelText& t : texts) push_back(t);
    }
    // A text past the capacity is dropped.
    void push_back(const PanelText& text) {
        if (count < kCapacity) items[count++] = text;
    }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const PanelText& operator[](std::size_t i) const { return items[i]; }
    const PanelText* begin() const { return items.data(); }
    const PanelText* end() const { return items.data() + count; }
    friend bool operator==(const PanelTexts& a, const PanelTexts& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};
// Composed every frame: the texts live in the value itself, never on the heap.
static_assert(std::is_trivially_copyable_v<PanelTexts>);

// Appends a text unless it is empty (an empty text draws nothing).
void addPanelText(PanelTexts& texts, const PanelString& text, int32_t x, int32_t y, bool large);

// NotePatternKind: what the panel names.
enum NotePatternKind : int32_t {
    noNotes = 0,
    singleNote = 1,    // sounding voice 1
    intervalPair = 2,  // sounding voices 1 and 2
    triadChord = 3,
    seventhChord = 4,
};

// The chord analysis that the chord kinds hand back to the caller.
struct PanelChordResults {
    int32_t spellingKey = 0;
    int32_t pattern = 0;
    int32_t position = 0;
    int32_t lowInterval = 0;
    int32_t middleInterval = 0;
    int32_t highInterval = 0;
    int32_t rootNote = 0;
    int32_t thirdSpelling = 0;
    int32_t fifthSpelling = 0;
    int32_t seventhSpelling = 0;
};

// Every text of the panel for a frame from (left, bottom) to (right, top):
// captions when the frame is taller than 80 pixels, then the content of kind.
// The chord kinds analyse the sounding voices into results (and stop the program
// when the analysis contradicts itself); a chord's degree sets keyAccidentals.
PanelTexts composeMusicInfoPanel(bool minor, int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t kind,
                                 int32_t key, PanelChordResults& results);

}  // namespace vm
