/*
 * Builds the text from the level type first, and asks the branch for its name and depth only when
 * no special type matched.
 */
#include "player/level_description.h"

#include "core/branch.h"
#include "core/place.h"
#include "world/player.h"

std::string level_description() {
    switch (you.level_type) {
    case LEVEL_PANDEMONIUM: return "- Pandemonium";
    case LEVEL_ABYSS: return "- The Abyss";
    case LEVEL_LABYRINTH: return "- a Labyrinth";
    case LEVEL_PORTAL_VAULT: return you.level_type_name == "bazaar" ? "- a Bazaar" : "- a Portal Chamber";
    default: break;
    }
    const branch_info& branch = your_branch();
    // Building a std::string from a null pointer is undefined, so a missing name becomes empty.
    const std::string name = branch.long_name ? branch.long_name : "";
    if (branch.depth == 1)
        return "- " + name;
    return std::to_string(current_depth_in_branch()) + " of " + name;
}
