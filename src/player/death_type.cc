// How a game ended; the score file writes each as its keyword.
#include "player/death_type.h"

#include <array>

namespace {

// Turns a death type into its keyword by using the enum value as an index, so the rows must keep
// the enum's order: type 9 reads "clumsiness".
constexpr std::array<const char*, NUM_DEATH_TYPES> keywords = {
    "mon",        "pois",       "cloud",       "beam",         "deaths_door", "lava",
    "water",      "stupidity",  "weakness",    "clumsiness",   "trap",        "leaving",
    "winning",    "quitting",   "draining",    "starvation",   "freezing",    "burning",
    "wild_magic", "xom",        "statue",      "rotting",      "targeting",   "spore",
    "tso_smiting", "petrification", "unknown", "something",    "falling_down_stairs",
    "acid",       "curare",     "melting",     "bleeding",     "beogh_smiting",
};

}  // namespace

const char* death_type_keyword(int type) {
    // Values outside 0 to 33 would index past the array; they share the word of type 26.
    if (type < 0 || type >= NUM_DEATH_TYPES)
        return "unknown";
    return keywords[type];
}
