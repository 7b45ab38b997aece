// Turns a colour into the console attribute of a highlighted cell: reverse video or a
// coloured background.
#pragma once

#include <cstdint>

// Kinds of highlight (the low four bits of the kind argument).
inline constexpr int highlight_none = 0;
inline constexpr int highlight_reverse = 5;
// The background colour sits in bits 8 to 11 of the kind.
inline constexpr int highlight_background = 7;

// kind & 15: 0 the colour unchanged; 7 the colour on background (kind >> 8) & 15; any other
// reverse video with a black foreground.
std::uint16_t highlight_attribute(int colour, int kind);
