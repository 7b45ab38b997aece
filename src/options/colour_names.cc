/*
 * Translates between words and numbers for colours and message channels. Words are found by
 * scanning tables whose index is the number, and numbers are range-checked before they index the
 * same tables. str_to_colour tries names before digits, and its callers must run after
 * colour_names has been constructed.
 */
#include "options/colour_names.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>

int str_to_colour(const std::string& text, int default_colour, bool accept_number) {
    // Built once on the first call and kept until exit.
    static const std::string element_colour_names[] = {
        "fire",    "ice",    "earth",   "electricity", "air",     "poison",       "water",
        "magic",   "mutagenic", "warp", "enchant",     "heal",    "holy",         "dark",
        "death",   "necro",  "unholy",  "vehumet",     "beogh",   "crystal",      "blood",
        "smoke",   "slime",  "jewel",   "elven",       "dwarven", "orcish",       "gila",
        "floor",   "rock",   "stone",   "mist",        "shimmer_blue", "random",
    };
    static_assert(std::size(element_colour_names) == num_element_colours);

    for (int i = 0; i < num_console_colours; ++i)
        if (text == colour_names[i])
            return i;
    if (text == "lightgray")
        return 7;
    if (text == "darkgray")
        return 8;
    // "fire" gives 32 + 0 and "random", the last entry, gives 32 + 33 = 65.
    for (int i = 0; i < num_element_colours; ++i)
        if (text == element_colour_names[i])
            return first_element_colour + i;

    if (accept_number) {
        const char* start = text.c_str();
        char* end = nullptr;
        // strtol reports overflow through errno and does not clear it on success, so an old error
        // would otherwise reject a good number.
        errno = 0;
        const long value = std::strtol(start, &end, 10);
        // Text after the digits is ignored: "12abc" gives 12. "16" is out of range and "abc" has
        // no digits, so both give default_colour.
        if (end != start && errno == 0 && value >= 0 && value < num_console_colours)
            return static_cast<int>(value);
    }
    return default_colour;
}

const char* colour_to_str(int colour) {
    // Higher bits are dropped: 0x104 names colour 4. The returned pointer belongs to colour_names,
    // so the caller must not free it.
    const int low = colour & 0xFF;
    if (low < num_console_colours)
        return colour_names[low].c_str();
    return "lightgrey";
}

int str_to_channel(const std::string& keyword) {
    for (int i = 0; i < num_message_channels; ++i)
        if (keyword == channel_names[i])
            return i;
    return -1;
}

std::string channel_to_str(int channel) {
    if (channel < 0 || channel >= num_message_channels)
        return {};
    return channel_names[channel];
}
