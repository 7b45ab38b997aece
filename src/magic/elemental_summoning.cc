/*
 * Asks for a cell, turns its material into an elemental type, rolls whether the creature obeys,
 * and asks for it to be placed by that cell. The stages pass plain values forward: a
 * material_cell, then a type where -1 stops the cast, then the hostile flag that picks both
 * behaviour and foe. The level is altered in the middle stage, before the summons, so the material
 * is spent whether or not a creature then arrives.
 */
#include "magic/elemental_summoning.h"

#include <algorithm>

#include "combat/bolt.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "magic/spell_targeting.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int feat_rock_wall = 1;
constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr int feat_shallow_water = 65;
constexpr int feat_floor = 67;
constexpr int feat_blue_fountain = 200;
constexpr int aim_direction_only = 2;
constexpr int aim_at_enemies = 1;

// What the player pointed at; cancelled when no cell was chosen.
struct material_cell {
    bool cancelled = false;
    // Set when a monster the player can't see stands in the cell. The cast then stops with a
    // message that does not say why.
    bool disrupted = false;
    coord_def cell;
};

// Loops until the player cancels or names a cell to try: pointing at oneself or at a visible
// monster prints the reason and asks again. A cell out of bounds is returned as it is, and
// elemental_from turns it down.
material_cell ask_material_cell() {
    for (;;) {
        mpr("Summon from material in which direction?", MSGCH_PROMPT);
        target_result target;
        bolt beam;
        if (!ask_spell_target(target, beam, aim_direction_only, aim_at_enemies, true, nullptr))
            return {true, false, {}};
        const coord_def cell = (hex_pos(you.grid_pos) + target.direction).cell;
        if (target.is_self || cell == you.grid_pos) {
            mpr("You can't summon an elemental from yourself!");
            continue;
        }
        // Must come before the monster lookup, which could otherwise read outside the grid.
        if (!in_bounds(cell))
            return {false, false, cell};
        const int slot = current_level.monster_grid(cell);
        if (slot != NO_MONSTER && slot < MAX_MONSTERS) {
            if (player_monster_visible(current_level.mons[slot])) {
                mpr("There's something there already!");
                continue;
            }
            return {false, true, cell};
        }
        return {false, false, cell};
    }
}

bool allows(int forced_kind, int type) { return forced_kind == 0 || forced_kind == type; }

// The elemental the cell's material gives, changing the material as it rises; -1 for none.
int elemental_from(const coord_def& cell, int forced_kind) {
    if (!in_bounds(cell))
        return -1;
    const int feature = current_level.feature_grid(cell);
    const int cloud = current_level.cloud_grid(cell);
    const bool has_cloud = cloud != NO_CLOUD;
    if (feature == feat_rock_wall && allows(forced_kind, MONS_EARTH_ELEMENTAL)) {
        // Only walls well inside the level open up; the outer rock stays.
        if (cell.x >= 7 && cell.x <= 73 && cell.y >= 7 && cell.y <= 63)
            current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feat_floor);
        return MONS_EARTH_ELEMENTAL;
    }
    // The tests run in order and the first match wins. With forced_kind 0, a flame cloud over
    // shallow water gives fire and is used up; with water forced, the cloud is passed over and
    // stays, and the water answers.
    if (has_cloud && current_level.cloud_table[cloud].type == CLOUD_FLAME &&
        allows(forced_kind, MONS_FIRE_ELEMENTAL)) {
        delete_cloud(cloud);
        return MONS_FIRE_ELEMENTAL;
    }
    if (feature == feat_lava && allows(forced_kind, MONS_FIRE_ELEMENTAL))
        return MONS_FIRE_ELEMENTAL;
    if ((feature == feat_deep_water || feature == feat_shallow_water || feature == feat_blue_fountain) &&
        allows(forced_kind, MONS_WATER_ELEMENTAL))
        return MONS_WATER_ELEMENTAL;
    // A cloud of whatever kind blocks air, so bare floor gives an air elemental but floor under a
    // cloud other than flame gives nothing.
    if (feature >= feat_floor && !has_cloud && allows(forced_kind, MONS_AIR_ELEMENTAL))
        return MONS_AIR_ELEMENTAL;
    return -1;
}

// A caster weak in the element's school loses control of what comes.
bool comes_hostile(int type, int extra_hostility) {
    // Each type rolls against its own school first, and only a caster who passes goes on to the
    // extra chance. Fire skill 4 loses control on rolls of 4 to 9, 6 times in 10; from skill 10
    // that roll can't go wrong.
    const int skill_fire = you.skills[SKILL_FIRE_MAGIC], skill_ice = you.skills[SKILL_ICE_MAGIC];
    if (type == MONS_FIRE_ELEMENTAL && random2(10) >= skill_fire)
        return true;
    if (type == MONS_WATER_ELEMENTAL && random2(you.species == SPECIES_MERFOLK ? 5 : 15) >= skill_ice)
        return true;
    if (type == MONS_AIR_ELEMENTAL && random2(15) >= you.skills[SKILL_AIR_MAGIC])
        return true;
    if (type == MONS_EARTH_ELEMENTAL && random2(5) >= you.skills[SKILL_EARTH_MAGIC])
        return true;
    return random2(100) < extra_hostility;
}

}  // namespace

int cast_summon_elemental(int power, int forced_kind, int extra_hostility) {
    // Drawn before the prompt, so even a cancelled cast uses up a random number. Power 20 gives 2
    // to 5; a roll of 20 or more gives 6.
    const int degree = std::min(6, random2(power) / 5 + 2);
    const material_cell chosen = ask_material_cell();
    if (chosen.cancelled)
        return -1;
    if (chosen.disrupted) {
        mpr("Something seems to disrupt your summoning.");
        return 0;
    }
    const int type = elemental_from(chosen.cell, forced_kind);
    if (type < 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return 0;
    }
    const bool hostile = comes_hostile(type, extra_hostility);
    const int slot = summon_monster_near(type, degree, hostile ? beh_hostile : beh_friendly, chosen.cell.x,
                                         chosen.cell.y, hostile ? FOE_PLAYER : you.pet_target, 250, false, true,
                                         false);
    const bool came = slot >= 0 && slot < MAX_MONSTERS;
    if (came && hostile)
        mpr("The elemental doesn't seem to appreciate being summoned.");
    return came ? 1 : 0;
}
