// Packed places and the texts of places.
#include "core/place.h"

#include <cctype>
#include <cstdio>

#include "world/player_whereabouts.h"

namespace {

constexpr int special_level_marker = 255;
// The texts of places are formatted into a buffer of this size.
constexpr int place_buffer_size = 200;

bool is_special_place(packed_place place) { return (place & 0xFF) == special_level_marker; }

void lowercase_first(std::string& s) {
    if (!s.empty())
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
}

std::string special_place_name(int type, bool long_form) {
    switch (type) {
    case LEVEL_ABYSS:
        return long_form ? "The Abyss" : "Abyss";
    case LEVEL_LABYRINTH:
        return long_form ? "a Labyrinth" : "Lab";
    case LEVEL_PANDEMONIUM:
        return long_form ? "Pandemonium" : "Pan";
    case LEVEL_PORTAL_VAULT:
        // Told by the level the player is on now, not by the stored place.
        if (current_level_type_name() == "bazaar")
            return long_form ? "a Bazaar" : "Bazaar";
        return long_form ? "a Portal Chamber" : "Port";
    // Also reached with type -1, which place_name passes for a branch it cannot name.
    default:
        return long_form ? "Buggy Badlands" : "Bug";
    }
}

}  // namespace

// A special type ignores branch and depth: LEVEL_ABYSS gives 2 * 256 + 255 = 767. Branch 3 at
// depth 4 gives 772. A depth of -1 masks to 255, so that place reads back as special, with the
// branch number taken as its level type.
packed_place pack_place(int branch, int depth, int type) {
    if (type != LEVEL_DUNGEON)
        return static_cast<packed_place>(type * 256 + special_level_marker);
    return static_cast<packed_place>(branch * 256 + (depth & 0xFF));
}

// The packed value is unsigned, so an ordinary place yields 0 to 255 and -1 stays distinct.
int place_branch(packed_place place) { return is_special_place(place) ? -1 : place >> 8; }

int place_depth(packed_place place) { return is_special_place(place) ? -1 : place & 0xFF; }

packed_place current_packed_place(const player_whereabouts& player) {
    return pack_place(player.branch, current_depth_in_branch(player), player.level_type);
}

packed_place current_packed_place() { return current_packed_place(current_player_whereabouts()); }

std::string place_name(packed_place place, bool long_form, bool with_number) {
    if (is_special_place(place))
        return special_place_name(place >> 8, long_form);

    const int branch = place_branch(place);
    const int depth = place_depth(place);
    // Places read from saves, notes or score lines may name a branch the table does not hold.
    if (!is_valid_branch(branch) || !branches[branch].long_name || !branches[branch].abbreviation)
        return special_place_name(-1, long_form);

    const branch_info& b = branches[branch];
    std::string name = long_form ? b.long_name : b.abbreviation;
    // A branch with at most one level is named without a number, even when one is asked for.
    if (!with_number || b.depth <= 1)
        return name;

    char buf[place_buffer_size];
    if (long_form) {
        // The article lands mid-phrase here, as in "Level 3 of the Orcish Mines"; name is a copy,
        // so the branch table keeps its capital.
        if (name.starts_with("The"))
            lowercase_first(name);
        std::snprintf(buf, sizeof buf, "Level %d of %s", depth, name.c_str());
    } else if (depth == 0) {
        // Only the short form marks depth 0 this way; the long form prints "Level 0 of".
        std::snprintf(buf, sizeof buf, "%s:$", name.c_str());
    } else {
        std::snprintf(buf, sizeof buf, "%s:%d", name.c_str(), depth);
    }
    return buf;
}

std::string prep_place_name(packed_place place) {
    std::string name = place_name(place, true, true);
    // Must come before the test below, which looks for a small l: "Level 3 of" becomes "on level 3
    // of", while "The Abyss" becomes "in the Abyss". Pandemonium keeps its capital.
    if (!name.empty() && name != "Pandemonium")
        lowercase_first(name);
    return (name.starts_with("level") ? "on " : "in ") + name;
}

std::string current_prep_place_name() { return prep_place_name(current_packed_place()); }

std::string short_place_name(packed_place place) { return place_name(place, false, true); }

std::string short_level_name(const level_id& id) { return id.describe(false, true); }
