/*
 * Decides whether a monster dies of the lava or deep water in its cell, and which creatures can
 * hide beneath which surface. The fall is announced before survival is decided, so a monster can
 * be seen falling in and yet live.
 */
#include "monsters/monster_terrain_effects.h"

#include "monsters/monster_death.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr int feat_blue_fountain = 200;

}  // namespace

void monster_fall_in_pool(monsters& monster, int kill_credit, int killer_index) {
    const int feature = current_level.feature_grid[monster.x][monster.y];
    // The feature first: the flight mode sums carried artefacts.
    if ((feature != feat_lava && feature != feat_deep_water) || monster.is_airborne() ||
        monster_can_stand_on(monster, feature))
        return;
    const bool lava = feature == feat_lava;
    if (monster_near_foe(monster, FOE_PLAYER))
        mpr(monster.name(0) + " falls into the " + (lava ? "lava" : "water") + "!");
    // Lava that cannot burn it is no worse than water.
    const bool burns = lava && monster_res_fire(monster) < 1;
    // Fire resistance of 1 or more only rules out burning: in lava such a monster still dies if
    // monster_drowns says so.
    if (!burns && !monster_drowns(monster))
        return;
    const char* end = burns ? " is incinerated."
                      : monster_type_genus(monster.type) == MONS_MUMMY ? " falls apart."
                                                                        : " drowns.";
    monster_text_message(monster, end, MSGCH_MONSTER_DAMAGE, 6);
    // Without outside credit the monster's own slot is passed as the killer, and killer_index is
    // ignored.
    if (kill_credit == 0)
        kill_monster(monster, kill_mon, monster_slot_of(monster), true);
    else
        kill_monster(monster, kill_credit, killer_index, true);
}

// Both tests are ranges over type numbers, so a creature added between the end points gains the
// ability, and reordering the types changes who has it.
bool monster_can_submerge_in(int type, int feature) {
    if (type >= MONS_LAVA_WORM && type <= MONS_SALAMANDER)
        return feature == feat_lava;
    if (type >= MONS_BIG_FISH && type <= MONS_SWAMP_WORM)
        return feature == feat_deep_water || feature == feat_blue_fountain;
    return false;
}
