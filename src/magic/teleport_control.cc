/*
 * Decides whether the player may steer a teleport, from the level type, branch, depth, monsters,
 * features and pack. The rule itself is silent; allow_control_teleport adds the refusal message.
 * The level and the pack are searched afresh on each call, so nothing has to be kept up to date
 * between calls.
 */
#include "magic/teleport_control.h"

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "items/item_properties.h"
#include "names/feature_names.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "player/player_resistances.h"
#include "ui/message.h"

namespace {

constexpr int orb_carried = 2;
constexpr int fountain_margin = 5;

bool on_last_level_of_branch() { return current_depth_in_branch() == your_branch().depth; }

bool sparkling_fountain_on_level() {
    // The outer five rows and columns on every side are left out of the search.
    for (int x = fountain_margin; x < hex_array_size - fountain_margin; ++x)
        for (int y = fountain_margin; y < hex_array_size - fountain_margin; ++y)
            if (current_level.feature_grid[x][y] == feat::sparkling_fountain)
                return true;
    return false;
}

bool control_allowed_here() {
    // Tested before the branch, whose own rule isn't consulted on these levels.
    if (you.level_type == LEVEL_LABYRINTH || you.level_type == LEVEL_ABYSS)
        return false;
    switch (you.branch) {
    case BRANCH_ELVEN_HALLS: return !(on_last_level_of_branch() && sparkling_fountain_on_level());
    case BRANCH_SLIME_PITS: return !monster_type_on_level(MONS_ROYAL_JELLY);
    case BRANCH_TOMB: return player_has_rune(BRANCH_TOMB);
    case BRANCH_DIS:
    case BRANCH_GEHENNA:
    case BRANCH_COCYTUS:
    // Each Hell asks for its own rune, since the branch number doubles as the rune number.
    case BRANCH_TARTARUS: return !on_last_level_of_branch() || player_has_rune(you.branch);
    case BRANCH_VAV: return !on_last_level_of_branch() || you.orb_status == orb_carried;
    default: return true;
    }
}

}  // namespace

bool allow_control_teleport(bool quiet) {
    const bool allowed = control_allowed_here();
    if (!allowed && !quiet && player_teleport_control(true))
        mpr("A powerful magic prevents control of your teleportation.");
    return allowed;
}

bool monster_type_on_level(int type) {
    for (const monsters& monster : current_level.mons)
        if (monster.type == type)
            return true;
    return false;
}

bool player_has_rune(int rune) {
    // An empty slot is passed over first, and plus is read as a rune number only once the item is
    // known to be a rune.
    for (const item_record& item : you.inventory)
        if (item.quantity > 0 && item_is_rune(item) && item.plus == rune)
            return true;
    return false;
}
