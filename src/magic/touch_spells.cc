/*
 * Resolves spells that strike a monster beside the player, on an aimed cell or anywhere near.
 * Touches and vampiric draining take one step from the player in the chosen direction, while
 * airstrike and smiting use the aimed cell through struck_monster, which announces the fizzle
 * itself. drain_life needs no aim and goes through the level's monster slots. After hurt_monster
 * the caller looks at the hit points and kills the monster or shows its wounds;
 * hurt_monster_by_index is used without that step.
 */
#include "magic/touch_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/item_name.h"
#include "magic/spell_targeting.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/hit_points.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"

namespace {

constexpr int aim_direction_only = 2;
constexpr int aim_at_enemies = 1;
constexpr int event_hit_at_range = 2;

const char* touch_verb(int flavour) {
    switch (flavour) {
    case touch_burn: return "burn";
    case touch_freeze: return "freeze";
    case touch_crush: return "crush";
    case touch_arc: return "zap";
    default: return "______";
    }
}

// The live monster on the cell, or null; cells outside the level hold nobody.
monsters* monster_on(const coord_def& cell) {
    // The order matters: bounds before the grid is read, then the slot's range before it indexes
    // the monster array, so an empty cell's marker is never used as an index.
    if (!in_bounds(cell))
        return nullptr;
    const int slot = current_level.monster_grid(cell);
    if (slot < 0 || slot >= MAX_MONSTERS || !current_level.mons[slot].is_alive())
        return nullptr;
    return &current_level.mons[slot];
}

coord_def neighbour_towards(const hex_vec& direction) { return (hex_pos(you.grid_pos) + direction).cell; }

std::string the_name(const monsters& monster) { return monster.name(DESC_NOCAP_THE); }

// The cold that a freezing touch leaves in a survivor.
void chill(monsters& monster, int power) {
    // Half the time, a cold-blooded survivor is slowed as well.
    if (monster_type_flag(monster.type, mf_cold_blooded) && coinflip())
        monster_add_enchantment(monster, monster_enchantment(ench_slow, 0, ench_source_player, 0));
    const int resistance = monster_res_cold(monster);
    // At power 25 the roll is 0 to 6. Resistance 0 takes it as it is, -1 doubles it, and any
    // positive resistance prevents the loss.
    if (resistance <= 0)
        monster.energy -= random2(power / 5 + 2) * (1 - resistance);
}

// The monster on the aimed cell; when there is none, or the player aimed at the own cell, the
// spell fizzles.
monsters* struck_monster(const target_result& target) {
    // The test for the own cell comes first, so such an aim never looks up a monster.
    monsters* monster = target.is_self ? nullptr : monster_on(target.target());
    if (!monster)
        print_canned_message(MSG_SPELL_FIZZLES);
    return monster;
}

}  // namespace

// Returns -1 when the player cancels or picks no direction, 0 when the neighbouring cell is empty,
// and 1 once a monster was touched, even without damage.
int cast_touch_spell(int power, int flavour) {
    power = std::min(power, 25);
    mpr("Which direction?", MSGCH_PROMPT);
    target_result target;
    bolt beam;
    if (!ask_spell_target(target, beam, aim_direction_only, aim_at_enemies, true, nullptr))
        return -1;
    if (target.is_self || target.direction == hex_zero) {
        print_canned_message(MSG_UNTHINKING_ACT);
        return -1;
    }
    monsters* monster = monster_on(neighbour_towards(target.direction));
    if (!monster) {
        mpr("There isn't anything close enough!");
        return 0;
    }
    mpr(std::string("You ") + touch_verb(flavour) + " " + the_name(*monster) + ".");
    // One die: at the cap of 25 it has 11 sides.
    int damage = dice_roll_sum(1, power / 3 + 3);
    // Crushing keeps the raw roll. For the others the bolt is never fired; it only carries
    // flavour, thrower and origin into bolt_damage_monster, which returns the adjusted damage.
    if (flavour != touch_crush) {
        bolt touch;
        touch.flavour = flavour;
        touch.thrower = kill_you;
        touch.source_x = you.grid_pos.x;
        touch.source_y = you.grid_pos.y;
        damage = bolt_damage_monster(*monster, touch, damage, true);
    }
    // Taken before the calls below, so that the conduct and reaction tests share one answer.
    const bool friendly = monster_is_friendly(*monster);
    if (damage > 0) {
        if (friendly)
            god_conduct(conduct_attack_friend, 5, monster);
        if (monster_holiness(*monster) == MH_HOLY)
            god_conduct(conduct_attack_holy, monster->hit_dice, monster);
    }
    // A friend that took no harm isn't provoked; an enemy reacts even to a touch that did nothing.
    if (!(friendly && damage <= 0))
        monster_react_event(*monster, event_hit_at_range, FOE_PLAYER, 0, 0);
    // The damage is dealt inside this condition, so the flavour test must stay last: placed
    // earlier, it would keep the other touches from hurting at all. The chill follows only when
    // the damage call returns false, for a monster that survived.
    if (damage > 0 && !hurt_monster_by_index(monster_slot_of(*monster), damage) && flavour == touch_freeze)
        chill(*monster, power);
    return 1;
}

void cast_vampiric_draining(int power, const target_result& target) {
    monsters* monster = monster_on(neighbour_towards(target.direction));
    if (!monster || target.is_self) {
        mpr("There isn't anything there!");
        return;
    }
    const int holiness = monster_holiness(*monster);
    // These turn the spell on the caster for 10 to 48 hit points, and the monster is left unhurt.
    if (holiness == MH_UNDEAD || holiness == MH_DEMONIC) {
        mpr("Aaaarggghhhhh!");
        lose_hit_points(10 + random2avg(39, 2), true, "vampiric drain backlash");
        return;
    }
    if (monster_res_negative_energy(*monster) != 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    int amount = 3 + random2avg(9, 2) + random2(power) / 7;
    amount = std::min(amount, monster->hit_points);
    // The drain is limited by what the player is missing, so at full health nothing happens to
    // either side. A roll of 12 with 5 points missing takes 5 from the monster and heals 2.
    amount = std::min(amount, you.hp_max - you.hp);
    if (amount <= 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    mpr("You feel life coursing from " + the_name(*monster) + " into your body!");
    hurt_monster_by_index(monster_slot_of(*monster), amount);
    heal_player(amount / 2);
}

void drain_life(int power) {
    mpr("You draw life from your surroundings.");
    request_view_redraw();
    more_prompt();
    mesclr();
    int total = 0;
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        // Only living monsters of natural holiness, without resistance to negative energy and near
        // the player, are drained. Friendly ones are not excluded.
        if (!monster.is_alive() || monster_holiness(monster) != MH_NATURAL ||
            monster_res_negative_energy(monster) != 0 || !monster_near_foe(monster, FOE_PLAYER))
            continue;
        mpr("You draw life from " + the_name(monster) + ".");
        const int damage = 3 + random2(7) + random2(power);
        // Adds what hurt_monster returns rather than the roll.
        total += hurt_monster(monster, damage);
        if (monster.hit_points > 0)
            print_monster_wounds(monster);
        else
            kill_monster(monster, kill_you, NO_MONSTER);
    }
    // Half the total, held to twice the power: a total of 90 at power 20 heals 40, not 45.
    const int heal = std::min(total / 2, 2 * power);
    if (heal > 0) {
        mpr("You feel life flooding into your body.");
        heal_player(heal);
    }
}

bool cast_airstrike(int power, const target_result& target) {
    monsters* monster = struck_monster(target);
    if (!monster)
        return false;
    mpr("The air twists around and strikes " + the_name(*monster) + "!");
    const int twist = random2(4);
    const int gust = random2(power) / 6;
    const int blow = random2(power) / 7;
    // The three rolls only set the range of this one. At power 60 they add up to at most 20, for
    // at most 27 damage before flight and armour.
    int damage = 8 + random2(blow + twist + gust);
    // The bonus against fliers precedes the armour roll, so armour is taken off the raised figure:
    // 20 becomes 30 first.
    if (monster_flight_mode(*monster) != 0)
        damage = damage * 3 / 2;
    damage -= random2(monster->armour_class + 1);
    if (damage == 0)
        print_monster_wounds(*monster);
    else
        hurt_monster_by_index(monster_slot_of(*monster), damage);
    // True means that there was a target, not that it was hurt.
    return true;
}

bool cast_smiting(int power, const target_result& target) {
    monsters* monster = struck_monster(target);
    if (!monster)
        return false;
    mpr("You smite " + the_name(*monster) + "!");
    // Multiplied before dividing, since 33 / 191 alone would be 0 in whole numbers. At power 100
    // the damage is 7 to 24, and armour plays no part in the roll.
    const int damage = 7 + random2(power) * 33 / 191;
    hurt_monster(*monster, damage);
    // The reaction comes before the hit point check, while the monster has not yet been passed to
    // kill_monster.
    monster_react_event(*monster, event_hit_at_range, FOE_PLAYER, 0, 0);
    if (monster->hit_points > 0)
        print_monster_wounds(*monster);
    else
        kill_monster(*monster, kill_you, NO_MONSTER);
    return true;
}
