// Colours as the drawing tests expect to read them back: the widget palette
// and the screen's fixed colours in bytes, as a window stores (0..1) * 255.
// Written down here apart from the program's own tables, so that a wrong
// table entry shows as a wrong pixel.
#pragma once

namespace testing_support {

struct Colour {
    int r, g, b;
};

namespace palette {

inline constexpr Colour kIdle{153, 204, 128};
inline constexpr Colour kHovered{153, 204, 230};
inline constexpr Colour kPressed{153, 204, 77};
inline constexpr Colour kEditing{153, 153, 230};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kDark{26, 26, 26};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBackground{230, 230, 230};
inline constexpr Colour kListBacking{153, 77, 128};

}  // namespace palette

}  // namespace testing_support
