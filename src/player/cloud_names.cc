/*
 * Looks the name up in a table whose positions are the type numbers.
 */
#include "player/cloud_names.h"

#include <iterator>

std::string cloud_type_name(int type) {
    static constexpr const char* names[] = {
        "buggy goodness", "flame",      "noxious fumes", "freezing vapour",
        "poison gases",   "grey smoke", "blue smoke",    "purple smoke",
        "steam",          "foul pestilence", "black smoke", "thin mist",
    };
    // Catches a name added or dropped, which could shift the names after it.
    static_assert(std::size(names) == 12);
    if (type < 0 || type >= static_cast<int>(std::size(names)))
        return names[0];
    return names[type];
}
