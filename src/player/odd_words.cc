#include "player/odd_words.h"

#include <array>

#include "core/random.h"

namespace {

constexpr std::array<const char*, 25> colour_words = {
    "red",   "purple", "orange", "green",  "magenta", "black",      "blue",  "grey",  "umber",
    "charcoal", "bronze", "silver", "gold", "pink", "yellow", "white", "brown", "aubergine",
    "ochre", "leaf green", "mauve", "azure", "lime green", "scarlet", "chartreuse"};

constexpr std::array<const char*, 8> glow_adjectives = {"brilliant", "pale",   "mottled", "shimmering",
                                                        "bright",    "dark",   "shining", "faint"};

}  // namespace

std::string odd_colour_word() { return colour_words[random2(static_cast<int>(colour_words.size()))]; }

std::string odd_glow_word() {
    std::string text = glow_adjectives[random2(static_cast<int>(glow_adjectives.size()))];
    return text + " " + odd_colour_word();
}
