// A text built for one frame without the heap: the headings, balloon lines
// and labels a page's plan completes with a measured note or a number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vm {

class ShortText {
public:
    ShortText() = default;
    ShortText(std::string_view text) { append(text); }  // NOLINT: texts convert freely
    ShortText(const char* text) : ShortText(std::string_view(text)) {}  // NOLINT
    ShortText& operator=(std::string_view text) { return *this = ShortText(text); }
    ShortText& operator=(const char* text) { return *this = ShortText(text); }
    // Appends what room is left for (120 characters in all).
    ShortText& append(std::string_view text);
    ShortText& append(int32_t number);
    std::string_view view() const { return {chars_.data(), size_}; }
    bool empty() const { return size_ == 0; }
    bool operator==(std::string_view text) const { return view() == text; }

private:
    std::array<char, 120> chars_{};
    std::size_t size_ = 0;
};

}  // namespace vm
