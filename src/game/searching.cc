/*
 * Turns hidden features near the player into visible ones. search_nearby walks a disc sized by
 * search_radius, rolls for the cells that hide something, and hands a success to the reveal
 * function for that feature, which rewrites the level grid and tells the player.
 */
#include "game/searching.h"

#include <algorithm>

#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "player/trap_effects.h"
#include "player/trap_lookup.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int secret_door = 5;
constexpr int closed_door = 3;
constexpr int search_die = 17;

// random2(17) gives 0 to 16, so a chance of 0 still succeeds once in 17 and 16 or more is certain.
bool found(int chance) { return random2(search_die) <= chance; }

void reveal_secret_door(const coord_def& cell) {
    current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(closed_door);
    mpr("You found a secret door!");
    exercise_skill(SKILL_TRAPS_DOORS, coinflip() ? 2 : 1);
}

void reveal_trap(const coord_def& cell) {
    const int slot = find_trap_at(cell.x, cell.y);
    if (slot < 0) {
        // The grid says trap but no trap record lies here; making the cell floor keeps later
        // searches from finding it again.
        current_level.feature_grid(cell) = feat::floor;
        mpr("You found a buggy trap! It vanishes!");
        return;
    }
    current_level.feature_grid(cell) =
        static_cast<dungeon_feature_type>(trap_category(current_level.traps[slot].type));
    mpr("You found a trap!");
}

}  // namespace

// Skill 0 gives 0, raised to 1; 7 gives 4; 9 and 10 give 5, where the radius stays.
int search_radius(int skill) { return skill > 10 ? 5 : std::max(1, (skill + 1) / 2); }

void search_nearby() {
    const int skill = you.skills[SKILL_TRAPS_DOORS];
    const hex_pos centre(you.position());
    for (const hex_vec& offset : hex_disc(search_radius(skill))) {
        const coord_def cell = (centre + offset).cell;
        if (!in_bounds(cell) || !see_grid(cell))
            continue;
        // The player's own cell has distance 0, which would make the divisor below -1 and the
        // chance negative.
        const int distance = std::max(1, hex_distance(cell, centre.cell));
        // Integer division: skill 12 gives 12 at distance 1, 4 at 2 and 2 at 3.
        const int chance = skill / (2 * distance - 1);
        const int feature = current_level.feature_grid(cell);
        // The feature is tested before the roll, so cells with nothing hidden draw no random
        // number.
        if (feature == secret_door && found(chance))
            reveal_secret_door(cell);
        else if (feature == feat::undiscovered_trap && found(chance))
            reveal_trap(cell);
    }
}
