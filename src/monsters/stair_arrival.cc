/*
 * Lets monsters enter the level by a staircase or gate near which a free cell can be found.
 * find_stair_arrival draws random cells and uses stair_next_to to learn which staircase adjoins
 * each one and where it leads, then fills a stair_arrival record. That record drives the later
 * steps: shoving the player when onto_player is set, and the announcement, which needs the monster
 * already placed because it reads its position. Placing the monster is left to the caller.
 */
#include "monsters/stair_arrival.h"

#include <string>

#include "core/branch.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "names/feature_display.h"
#include "player/player_monster_visibility.h"
#include "player/trap_effects.h"
#include "player/trap_lookup.h"
#include "travel/level_identity.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int arrival_draws = 320;

int display_class_of(int feature) { return feature_display_table[feature].symbol_index; }

bool is_arrival_feature(int feature) {
    // The range test must pass before the display table is indexed below.
    if (feature_stair_direction(feature) == 1000 || feature < 0 || feature >= NUM_FEATURE_DISPLAY)
        return false;
    const int display_class = display_class_of(feature);
    return display_class == display_stairs_down || display_class == display_stairs_up ||
           display_class == display_gateway;
}

// The branch a branch staircase enters, the parent of the one whose exit it is, else here.
level_id level_beyond(int feature) {
    // Branches of negative depth are skipped. An entry staircase leads to level 1 of its branch;
    // an exit leads back to the parent at the depth where the branch starts.
    for (const branch_info& branch : branches) {
        if (branch.depth < 0)
            continue;
        if (branch.entry_stairs == feature)
            return level_id(branch.id, 1, LEVEL_DUNGEON);
        if (branch.exit_stairs == feature && branch.parent >= 0)
            return level_id(branch.parent, branch.start_depth, LEVEL_DUNGEON);
    }
    return current_level_id();
}

bool arrival_cell_ok(const coord_def& cell, unsigned area_mask) {
    return current_level.monster_grid(cell) == NO_MONSTER && cell != you.grid_pos &&
           map_mask_allows(cell, static_cast<int>(area_mask)) && trap_type_at(cell.x, cell.y) != TRAP_TELEPORT;
}

std::string arrival_ending(int display_class) {
    // The wording is reversed on purpose: a monster that arrives by stairs leading down has come
    // up them.
    switch (display_class) {
    case display_stairs_down: return " comes up the stairs.";
    case display_stairs_up: return " comes down the stairs.";
    default: return " comes through the gate.";
    }
}

}  // namespace

int stair_next_to(const coord_def& cell, int radius, int& display_class, level_id& beyond) {
    // The first match in the disc's order wins, so with two staircases in the radius the result is
    // 2 only if the player's comes first. On 0 the output arguments keep their old values.
    for (const hex_vec& offset : hex_disc(radius)) {
        const coord_def near(hex_pos(cell) + offset);
        if (!in_bounds(near))
            continue;
        const int feature = static_cast<int>(current_level.feature_grid(near));
        if (!is_arrival_feature(feature))
            continue;
        display_class = display_class_of(feature);
        beyond = level_beyond(feature);
        return near == you.grid_pos ? 2 : 1;
    }
    return 0;
}

bool find_stair_arrival(stair_arrival& arrival, unsigned area_mask) {
    for (int draw = 0; draw < arrival_draws; ++draw) {
        // x is drawn in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; drawing both in one call could swap the coordinates for the
        // same random sequence.
        const int x = 5 + random2(102);
        const coord_def cell(x, 5 + random2(102));
        if (!arrival_cell_ok(cell, area_mask))
            continue;
        int display_class = 0;
        level_id beyond;
        const int found = stair_next_to(cell, 1, display_class, beyond);
        // A rejected cell costs one draw and the search goes on, so a level with few staircases
        // can fail even though a suitable cell exists.
        if (found == 0 || (beyond.level_type == LEVEL_DUNGEON && beyond.branch == BRANCH_TEMPLE))
            continue;
        arrival = stair_arrival{cell, display_class, found == 2, beyond};
        return true;
    }
    return false;
}

// The player goes to the free cell that was drawn, which leaves the staircase to the monster; call
// it only when onto_player is set.
void shove_player_off_stairs(const stair_arrival& arrival) { you.set_position(arrival.cell); }

void announce_stair_arrival(const monsters& monster, const stair_arrival& arrival) {
    if (!see_grid(monster.pos()))
        return;
    const bool seen = player_monster_visible(monster);
    // An unseen arrival stays silent unless it pushed the player, who is then told that
    // "Something" did it.
    if (!seen && !arrival.onto_player)
        return;
    const std::string who = seen ? monster.name(2) : "Something";
    if (arrival.onto_player)
        mpr(who + " shoves you out of the " + (arrival.display_class == display_gateway ? "gateway!" : "stairwell!"));
    else
        mpr(who + arrival_ending(arrival.display_class));
}
