/*
 * Restores hit points to the player or a monster, eases poison, and trades the player's body for
 * magic or for time. Each spell makes its refusal checks before it touches any points, so a
 * refused cast costs nothing here. Healing goes through heal_in_direction, which takes a ready
 * amount and does the aiming itself.
 */
#include "magic/healing_spells.h"

#include <algorithm>

#include "combat/bolt.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/pack_items.h"
#include "magic/spell_targeting.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_name.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/player_checks.h"
#include "player/player_poison.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int healing_base_cap = 50;
constexpr int aim_direction_only = 2;
constexpr int aim_at_friends = 2;
constexpr int name_the_capitalised = 0;
constexpr int name_the_lower_case = 1;
constexpr int chunk_of_flesh = 21;
constexpr int revivification_floor = 20;

void heal_monster_in_view(monsters& monster, int amount) {
    if (!heal_monster(monster, amount, false)) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    mpr("You heal " + monster_name(monster, name_the_lower_case, false) + ".");
    if (monster.hit_points == monster.max_hit_points)
        monster_text_message(monster, " is completely healed.", 0, 0, name_the_capitalised);
    else
        print_monster_wounds(monster);
}

bool wields_chunk_of_flesh() {
    const item_record* weapon = you.equipped_item(EQ_WEAPON);
    // The null test covers empty hands.
    return weapon && weapon->item_class == ICLASS_FOOD && weapon->kind == chunk_of_flesh;
}

void draw_from_own_body(int power) {
    mpr("You draw magical energy from your own body!");
    // Each round buys one magic point for 1 to 4 hit points. Both loops need at least 2 hit points
    // before taking one, so the drain stops at 1 and can't kill.
    while (you.magic_points < you.max_magic_points && you.hp > 1) {
        gain_magic_points(1);
        lose_hit_points(1, false);
        for (int extra = 0; extra < 3 && you.hp >= 2; ++extra)
            if (random2(power) <= 5)
                lose_hit_points(1, false);
        // At power 60 this ends the drain 1 time in 10. At power 6 or less it ends after the first
        // round, with one magic point gained.
        if (random2(power) <= 5)
            break;
    }
}

}  // namespace

int cast_healing(int base) {
    // The cap comes first, so it limits the fixed part and the dice alike: a base of 80 counts as
    // 50 in both.
    base = std::min(base, healing_base_cap);
    return heal_in_direction(base + dice_roll_sum(2, base) - 2);
}

// Returns 0 when cancelled, -1 when the cell holds no living monster, and 1 otherwise, even if the
// monster could not be healed.
int heal_in_direction(int amount) {
    mpr("Which direction?", MSGCH_PROMPT);
    target_result target;
    bolt beam;
    if (!ask_spell_target(target, beam, aim_direction_only, aim_at_friends, true, nullptr))
        return 0;
    const coord_def cell = (hex_pos(you.grid_pos) + target.direction).cell;
    if (cell == you.grid_pos) {
        mpr("You are healed.");
        heal_player(amount);
        return 1;
    }
    // The bounds test must come before monster_at, since a direction from the map's edge can lead
    // off the grid.
    monsters* monster = inside_array_margin(cell.x, cell.y, 0) ? monster_at(cell) : nullptr;
    if (!monster || !monster->is_alive()) {
        mpr("There isn't anything there!");
        return -1;
    }
    heal_monster_in_view(*monster, amount);
    return 1;
}

void cast_cure_poison(int power) {
    if (you.duration[DURATION_POISONED] > 0)
        reduce_player_poison(random2(power) + random2(3) + 2);
    else
        print_canned_message(MSG_NOTHING_HAPPENS);
}

int deaths_door_hit_points() {
    // Whole-number division: Necromancy 15 gives 7, and piety 150 with no penance adds 10, making
    // 17.
    int hit_points = you.skills[SKILL_NECROMANCY] / 2;
    if (you.religion == GOD_KIKUBAAQUDGHA && !you.penance[GOD_KIKUBAAQUDGHA])
        hit_points += you.piety / 15;
    return hit_points;
}

void cast_deaths_door(int power) {
    if (you.undead_state != 0) {
        mpr("You're already dead!");
        return;
    }
    if (you.duration[DURATION_DEATHS_DOOR] > 0) {
        mpr("Your appeal for an extension has been denied.");
        return;
    }
    mpr("You feel invincible!");
    mpr("You seem to hear sand running through an hourglass...");
    set_hit_points(std::min(deaths_door_hit_points(), you.hp_max), false);
    int duration = 10 + random2avg(13, 3) + random2(power) / 10;
    // Totals up to 25 stand; a higher one is drawn again as 23 to 27. A total of 31 may thus
    // become 23, and 27 turns is the most.
    if (duration > 25)
        duration = 23 + random2(5);
    you.duration[DURATION_DEATHS_DOOR] = duration;
}

bool cast_revivification(int power) {
    if (you.hp == you.hp_max) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return false;
    }
    if (you.hp_max <= revivification_floor) {
        mpr("You lack the resilience to cast this spell.");
        return false;
    }
    mpr("Your body is healed in an amazingly painful way.");
    int loss = 2;
    // The loss runs from 2 to 11. At power 80 each draw adds a point 1 time in 10; at power 8 or
    // less all nine do. The floor of 20 means at least 21 maximum hit points go in, enough to bear
    // the full loss.
    for (int draw = 0; draw < 9; ++draw)
        if (random2(power) < 8)
            ++loss;
    reduce_max_hit_points(loss);
    // Must follow the reduction, so the player is filled to the new, lower maximum.
    set_hit_points(you.hp_max, false);
    return true;
}

void cast_sublimation_of_blood(int power) {
    // The wielded flesh is tried first, so it works even during Death's Door, gives 7 to 13 points
    // and costs no hit points. The checks below guard only the draw on the player's own body.
    if (wields_chunk_of_flesh()) {
        mpr("The chunk of flesh you are holding crumbles to dust.");
        mpr("A flood of magical energy pours into your mind!");
        gain_magic_points(7 + random2(7));
        decrease_pack_item_quantity(you.equipment[EQ_WEAPON], 1);
        return;
    }
    if (you.duration[DURATION_DEATHS_DOOR] > 0) {
        mpr("A conflicting enchantment prevents the spell from coming into effect.");
        return;
    }
    if (!have_vitality_for(2, true)) {
        mpr("Your attempt to draw power from your own body fails.");
        return;
    }
    draw_from_own_body(power);
}
