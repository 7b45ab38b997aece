/*
 * Holds the shared interlevel target with its saved text and stair distances, puts a target into
 * words, and decides whether a level can be a destination from here.
 */
#include "travel/travel_target.h"

#include "core/branch.h"
#include "core/global_resets.h"
#include "core/string_util.h"
#include "player/player_species.h"
#include "travel/level_identity.h"

travel_target level_target;
std::string last_destination_text;
std::vector<stair_info> target_stair_distances;

void reset_travel_target() {
    level_target = travel_target();
    last_destination_text.clear();
    target_stair_distances.clear();
}

static const global_reset_registration reset_travel_target_registration(
    330, reset_travel_target, {"level_target", "last_destination_text", "target_stair_distances"});

std::string describe_travel_target(const travel_target& target, bool skip_branch, bool skip_square) {
    const int branch = target.place.id.branch;
    if (!is_valid_branch(branch) || branches[branch].abbreviation == nullptr)
        return "";
    std::string text = skip_branch ? "" : branches[branch].abbreviation;
    // Only a branch with more than one level shows a depth. With skip_branch, "D:3" shrinks to
    // "3", and a single-level branch leaves just the suffix, if there is one.
    if (branches[branch].depth > 1) {
        if (!skip_branch)
            text += ":";
        text += std::to_string(target.place.id.depth);
    }
    if (target.has_square() && !skip_square)
        text += format_to_string(" @ (%d,%d)", target.place.pos.x, target.place.pos.y);
    else if (target.entrance_only)
        text += " (entrance)";
    return text;
}

bool can_travel_to(const level_id& id) {
    // Two ordinary levels pass at once; otherwise the level types must match and the labyrinth and
    // Abyss test applies too.
    if (id.level_type == LEVEL_DUNGEON && level_type_is_dungeon())
        return true;
    return id.level_type == current_level_id().level_type && not_labyrinth_or_abyss();
}
