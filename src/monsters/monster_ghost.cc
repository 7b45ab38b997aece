/*
 * Fills a monster's statistics from the ghost record attached to it, in two ways. One serves a
 * monster whose other state is left alone and rolls its speed; the other rewrites the whole slot
 * as a hostile, wandering player ghost and takes the speed from the record. In both, the record
 * must be attached beforehand, because all the values are read through it.
 */
#include "monsters/monster_ghost.h"

#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "monsters/monster_spell_sets.h"
#include "world/player.h"

namespace {

constexpr int new_monster_energy = 70;
constexpr int orb_carried = 2;
constexpr int light_red = 12;

// Without a record every value reads 0.
int value_of(const monsters& monster, int value) { return monster.ghost ? monster.ghost->values[value] : 0; }

}  // namespace

void monster_init_ghost(monsters& monster) {
    monster.hit_dice = value_of(monster, GVAL_HIT_DICE);
    monster.hit_points = monster.max_hit_points = value_of(monster, GVAL_MAX_HP);
    monster.armour_class = value_of(monster, GVAL_AC);
    monster.evasion = value_of(monster, GVAL_EV);
    // One time in three exactly 10, otherwise two rolls of up to 9 plus 6, so between 8 and 24.
    monster.speed = one_chance_in(3) ? 10 : dice_roll_sum(2, 9) + 6;
    monster.energy = new_monster_energy;
    monster.colour = you.orb_status == orb_carried && you.level_type == 0 ? light_red : random_colour();
    set_monster_spells(monster, MST_GHOST);
}

bool setup_loaded_ghost(monsters& monster) {
    monster.type = MONS_PLAYER_GHOST;
    monster.hit_dice = value_of(monster, GVAL_HIT_DICE);
    monster.hit_points = monster.max_hit_points = value_of(monster, GVAL_MAX_HP);
    monster.armour_class = value_of(monster, GVAL_AC);
    monster.evasion = value_of(monster, GVAL_EV);
    monster.speed = value_of(monster, GVAL_SPEED);
    monster.energy = new_monster_energy;
    monster.attitude = ATT_HOSTILE;
    monster.behaviour = BEH_WANDER;
    monster.flags = 0;
    monster.foe = NO_MONSTER;
    monster.foe_memory = 0;
    monster.colour = static_cast<int>(monster_type_colour(MONS_PLAYER_GHOST));
    monster.number = MONS_PROGRAM_BUG;
    set_monster_spells(monster, MST_GHOST);
    monster_destroy_inventory(monster);
    monster.enchantments.clear();
    // Placement comes last, once the slot is complete; a false result therefore leaves a slot that
    // is already rewritten.
    return place_monster_somewhere(monster, false);
}
