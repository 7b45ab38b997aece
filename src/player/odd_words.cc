#include "player/odd_words.h"

#include <iterator>

#include "core/random.h"

namespace {

constexpr const char* colour_words[] = {
    "red",    "purple", "orange", "green",  "magenta", "black",     "blue",   "grey",       "umber",
    "charcoal", "bronze", "silver", "gold", "pink",    "yellow",    "white",  "brown",      "aubergine",
    "ochre",  "leaf green", "mauve", "azure", "lime green", "scarlet", "chartreuse",
};
static_assert(std::size(colour_words) == 25);

constexpr const char* glow_adjectives[] = {
    "brilliant", "pale", "mottled", "shimmering", "bright", "dark", "shining", "faint",
};
static_assert(std::size(glow_adjectives) == 8);

}  // namespace

std::string odd_colour_word() { return colour_words[random2(25)]; }

std::string odd_glow_word() {
    const std::string adjective = glow_adjectives[random2(8)];
    return adjective + " " + odd_colour_word();
}
