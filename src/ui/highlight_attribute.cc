/*
 * Picks a foreground and background for the kind of highlight and packs them into one attribute,
 * foreground in the low four bits, background in the next four.
 */
#include "ui/highlight_attribute.h"

#include "options/option_values.h"

namespace {

constexpr int colour_black = 0;
constexpr int colour_light_grey = 7;
constexpr int colour_dark_grey = 8;

std::uint16_t attribute_of(int foreground, int background) {
    return static_cast<std::uint16_t>((foreground & 15) | ((background & 15) << 4));
}

}  // namespace

std::uint16_t highlight_attribute(int colour, int kind) {
    switch (kind & 15) {
    case highlight_none:
        return static_cast<std::uint16_t>(colour);
    case highlight_background: {
        const int background = (kind >> 8) & 15;
        if (background == 0)
            return static_cast<std::uint16_t>(colour);
        // Text in its own background colour would vanish, so it turns black: colour 4 with kind
        // 0x407 gives 0x40.
        const int foreground = (colour & 15) == background ? colour_black : colour;
        return attribute_of(foreground, background);
    }
    default:
        break;
    }
    // Black cannot be the background of black text, so dark grey replaces it.
    if (current_options.dos_use_background_intensity)
        return attribute_of(colour_black, colour == colour_black ? colour_dark_grey : colour & 15);
    // Eight backgrounds only: dark grey would come out black on black.
    if (colour == colour_dark_grey)
        return attribute_of(colour_dark_grey, colour_light_grey);
    // Masking folds bright colours onto their dark partners: 12 becomes background 4.
    return attribute_of(colour_black, colour == colour_black ? colour_light_grey : colour & 7);
}
