/*
 * Builds short random phrases from fixed word tables. Each function draws an index with random2
 * over a table's size, and the two longer phrases call odd_colour_word for their middle part, so a
 * change to the colours shows in all three.
 */
#include "player/odd_words.h"

#include <array>

#include "core/random.h"

namespace {

// The stated size must match the list: with too few words the rest would be null pointers, which a
// draw could turn into a string.
constexpr std::array<const char*, 25> colour_words = {
    "red",   "purple", "orange", "green",  "magenta", "black",      "blue",  "grey",  "umber",
    "charcoal", "bronze", "silver", "gold", "pink", "yellow", "white", "brown", "aubergine",
    "ochre", "leaf green", "mauve", "azure", "lime green", "scarlet", "chartreuse"};

constexpr std::array<const char*, 8> glow_adjectives = {"brilliant", "pale",   "mottled", "shimmering",
                                                        "bright",    "dark",   "shining", "faint"};

// Draws 8 to 14 give no adjective.
constexpr std::array<const char*, 8> writing_adjectives = {"writhing", "bold",    "faint",      "spidery",
                                                           "blocky",   "angular", "shimmering", "glowing"};

// Repeats act as weights: "text" comes up 4 times in 14 and "scrawl" 2 in 14.
constexpr std::array<const char*, 14> writing_nouns = {
    "writing", "scrawl", "sigils",  "runes", "hieroglyphics", "scrawl", "print-out",
    "binary code", "glyphs", "symbols", "text", "text", "text", "text"};

}  // namespace

std::string odd_colour_word() { return colour_words[random2(static_cast<int>(colour_words.size()))]; }

std::string odd_glow_word() {
    std::string text = glow_adjectives[random2(static_cast<int>(glow_adjectives.size()))];
    return text + " " + odd_colour_word();
}

std::string odd_writing_word() {
    // Of 15 equally likely draws 8 pick an adjective, so 7 in 15 phrases start with the colour.
    const int adjective = random2(15);
    std::string text = adjective < static_cast<int>(writing_adjectives.size())
                           ? std::string(writing_adjectives[adjective]) + " "
                           : std::string();
    text += odd_colour_word();
    return text + " " + writing_nouns[random2(static_cast<int>(writing_nouns.size()))];
}
