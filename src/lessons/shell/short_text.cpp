/*
 * Appends text and numbers to a fixed buffer, dropping what does not fit.
 */
#include "lessons/shell/short_text.h"

#include <algorithm>
#include <charconv>

namespace vm {

ShortText& ShortText::append(std::string_view text) {
    const std::size_t room = chars_.size() - size_;
    // With 118 characters held, room is 2, so appending "abc" adds "ab".
    const std::size_t n = std::min(room, text.size());
    std::copy_n(text.data(), n, chars_.data() + size_);
    size_ += n;
    return *this;
}

ShortText& ShortText::append(int32_t number) {
    // The longest int32_t, -2147483648, takes 11 characters, so the conversion always fits.
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return append(std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())));
}

}  // namespace vm
