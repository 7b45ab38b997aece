// Throwing nets that hold the player or a monster: catching, struggling free and freeing.
#include "player/nets.h"

#include <algorithm>

#include "combat/bolt.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/floor_item_copy.h"
#include "items/item_colour.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_name.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_monster_visibility.h"
#include "world/sight.h"
#include "player/liquid_fall.h"
#include "player/natural_claws.h"
#include "names/mutation_type.h"
#include "player/net_search.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "player/player_water.h"
#include "player/rest_safety.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "world/run_state.h"
#include "ui/message.h"

namespace {

// The starting value of ATTR_HELD, which struggles wear down. An escape takes off at most 4, so
// slipping out of a fresh hold needs at least three struggles: 10, 6, 2, free.
constexpr int fresh_hold = 10;
// The net breaks when its plus drops below this value, so -7 still holds and -8 does not.
constexpr int net_falls_apart = -7;
constexpr int medium_size = 3;
constexpr int desc_the = 1;

int body_size() { return you.body_size(0, false); }

// Null also when the weapon slot holds something that is not a weapon, so that callers can go on
// to blades or claws.
const item_record* wielded_weapon() {
    const item_record* w = player_equipped_item(EQ_WEAPON);
    return w && w->item_class == ICLASS_WEAPON ? w : nullptr;
}

bool blade_hands() { return you.attribute[ATTR_TRANSFORMATION] == TRAN_BLADE_HANDS; }

// Gives 0 to 2. A wielded weapon settles the matter alone: a blunt one without either brand gives
// 0 even to a Troll, because claws are not looked at after it.
int weapon_tear() {
    if (const item_record* w = wielded_weapon())
        return (weapon_can_cut(*w) ? 1 : 0) + (weapon_brand(*w) == 1 || weapon_brand(*w) == 10 ? 1 : 0);
    if (blade_hands())
        return 2;
    if (!claws_usable())
        return 0;
    if (you.species == SPECIES_TROLL || you.species == SPECIES_GHOUL)
        return 2;
    const int level = you.mutation[MUT_CLAWS];
    // Mutation level 1 gives 0 or 1 by a coin flip, level 2 gives 1 and level 3 gives 2. Level 0
    // can get here through a dragon or serpent form, whose claws count as usable, and the max
    // keeps it at 0 instead of -1.
    return level == 1 ? (coinflip() ? 1 : 0) : std::max(level - 1, 0);
}

void fall_from_flight() {
    mpr("You fall like a stone!");
    const int feature = current_level.feature_grid(you.grid_pos);
    // Only water and lava swallow a falling player; on dry ground the fall ends there.
    if (feature_endangers_player(feature))
        fall_into_liquid(you.grid_pos.x, you.grid_pos.y, false, feature);
}

// Expects r from 1 to 4, as struggle_against_net passes it. A hold of r or less ends here, so the
// subtraction at the end leaves at least 1 and cannot wrap the unsigned value. The player's hold
// and the net's mark are cleared together, or the net would go on counting as a holding one.
void escape_net(int net, int r) {
    if (you.attribute[ATTR_HELD] <= r) {
        mpr(r <= 2 ? "You break free from the net!" : "You slip out of the net!");
        you.attribute[ATTR_HELD] = 0;
        clear_net_stationary(current_level.items[net]);
        return;
    }
    mpr(r <= 2 ? "You struggle to escape the net." : "You try to slip out of the net.");
    you.attribute[ATTR_HELD] = static_cast<unsigned char>(you.attribute[ATTR_HELD] - r);
}

void tear_net(int net, int r) {
    const item_record* w = wielded_weapon();
    const bool cutting = blade_hands() || (w && weapon_can_cut(*w));
    // r is 0 or negative here, and even 0 does 1 point of damage. With r = -2, berserk makes 4, a
    // lucky medium-sized player 5, and 5 is the cap.
    int t = std::max(-r, 1);
    if (you.duration[DURATION_BERSERK] > 0)
        t *= 2;
    if (body_size() == medium_size && coinflip())
        ++t;
    t = std::min(t, 5);
    item_record& item = current_level.items[net];
    // The damage stays on the net between struggles. Starting from plus 0, two tears of 5 give -5,
    // which holds, and then -10, which breaks it.
    item.plus = static_cast<short>(item.plus - t);
    if (item.plus < net_falls_apart) {
        const char* verb = cutting ? (t <= 3 ? "cut" : "slice") : (t <= 3 ? "rip" : "shred");
        mpr_fmt("You %s the net and break free!", verb);
        destroy_level_item(net, false);
        you.attribute[ATTR_HELD] = 0;
        return;
    }
    if (t > 3)
        mpr_fmt("You %s into the net.", cutting ? "slice" : "tear a large gash");
    else
        mpr("You struggle against the net.");
    // Tearing also loosens the hold, by up to 2 in one struggle but never below 1, so this path
    // frees the player just by destroying the net.
    if (you.attribute[ATTR_HELD] > 1 && coinflip())
        --you.attribute[ATTR_HELD];
    // The more damaged the net, the likelier this is: at plus -1 the draw must be 0, while at -5
    // or lower any draw from 0 to 4 passes.
    if (you.attribute[ATTR_HELD] > 1 && item.plus < -random2(5))
        --you.attribute[ATTR_HELD];
}

void fail_to_free(monsters& monster, int net, bool seen) {
    const int traps = you.skills[SKILL_TRAPS_DOORS];
    item_record& item = current_level.items[net];
    bool net_gone = false;
    // Skill and dexterity make damage rarer: skill 4 with dexterity 12 gives one chance in 4 + 6 =
    // 10.
    if (one_chance_in(traps + you.dex / 2)) {
        item.plus = static_cast<short>(item.plus - 1);
        mpr("You tear at the net.");
        if (item.plus < net_falls_apart) {
            mpr("Whoops! The net comes apart in your hands!");
            // The enchantment has to go together with the net, or the monster would stay held by
            // nothing.
            monster_remove_enchantment(monster, ench_held, true);
            destroy_level_item(net, false);
            net_gone = true;
        }
    }
    if (!net_gone) {
        if (seen)
            mpr("You fail to remove the net from " + monster_name(monster, desc_the, false) + ".");
        else
            mpr("You fail to remove the net.");
    }
    const int size = monster.body_size(0, false);
    // For a monster of size 3 this is 5 to 10. As it is at least 5, a player with dexterity 6 or
    // less draws at most 5 and learns nothing from a failure.
    const int hold = random2(size * 2) + 5;
    if (hold < random2(you.dex))
        exercise_skill(SKILL_TRAPS_DOORS, random2(size / 2) + 1);
}

}  // namespace

void make_net_hold(int net, int x, int y) {
    item_record& item = current_level.items[net];
    if (item.quantity > 1) {
        // The copy is taken before the net is marked, so the remaining nets do not hold anything.
        // From a stack of 4, one net stays at this index and holds, and 3 are laid on the cell as
        // a separate item.
        item_record rest = item;
        set_item_colour(rest);
        const int count = item.quantity - 1;
        item.quantity = 1;
        set_net_stationary(item);
        copy_item_to_grid(rest, x, y, count, false);
        return;
    }
    set_net_stationary(item);
}

void net_holds_at(int x, int y) {
    // A net that already holds is left as it is, so repeated calls do not mark a second net.
    if (find_net_at(x, y, true) != NO_ITEM)
        return;
    const int net = find_net_at(x, y, false);
    if (net != NO_ITEM)
        make_net_hold(net, x, y);
}

void player_caught_in_net() {
    if (body_size() > 5)
        return;
    if (you.attribute[ATTR_TRANSFORMATION] == TRAN_AIR) {
        mpr("The net passes right through you!");
        return;
    }
    // Read before the hold is set, so the fall at the end goes by how the player was moving when
    // the net came down.
    const bool flying = you.flight_mode() == FL_FLY;
    // A clear-headed flier always gets away, a confused one in one case out of three; so whoever
    // falls below was flying confused.
    if (flying && (!you.is_confused() || one_chance_in(3))) {
        mpr("You dart out from under the net!");
        return;
    }
    // A second net neither renews the hold to 10 nor undoes the progress of earlier struggles.
    if (you.attribute[ATTR_HELD] != 0)
        return;
    you.attribute[ATTR_HELD] = fresh_hold;
    mpr("You become entangled in the net!");
    halt_travel();
    if (flying)
        fall_from_flight();
}

void free_player_from_net() {
    if (you.attribute[ATTR_HELD] == 0)
        return;
    const int net = find_net_at(you.grid_pos.x, you.grid_pos.y, true);
    if (net != NO_ITEM)
        clear_net_stationary(current_level.items[net]);
    you.attribute[ATTR_HELD] = 0;
}

// Builds two competing scores and returns the winner, tearing as a negative number. Small bodies
// favour slipping out and large ones tearing: before the weapon's share, size 1 starts with escape
// 2 and tear -2, size 5 with the reverse, and size 3 with 0 for both.
int net_escape_roll(int net_damage) {
    const int size = body_size();
    int escape = medium_size - size;
    int tear = size - medium_size + weapon_tear();
    if (you.duration[DURATION_BERSERK] > 0)
        tear += 2;
    // The draw is 0 to 17, so strength 18 or more always adds the point; likewise dexterity from
    // 12 and evasion from 20 below.
    if (you.strength > random2(18))
        ++tear;
    if (you.dex > random2(12))
        ++escape;
    if (you.evasion_against(nullptr) > random2(20))
        ++escape;
    // Danger raises both scores equally, so it adds force without changing which way wins.
    if (!safe_to_rest(false)) {
        ++tear;
        ++escape;
    }
    if (you.is_confused()) {
        if (escape > 1)
            --escape;
        else if (tear > 1)
            tear -= 2;
    }
    // Damage helps both ways. At -6 tear gains 0 to 2, and escape 1 to 3, but the latter needs a
    // hold already down to 4 or an escape score not behind tear.
    if (net_damage < 0) {
        tear += random2(-net_damage / 3 + 1);
        if (you.attribute[ATTR_HELD] <= 4 || escape >= tear)
            escape += random2(-net_damage / 2) + 1;
    }
    // A tie goes to tearing: 2 against 2 returns -2.
    return tear < escape ? escape : -tear;
}

void struggle_against_net() {
    const int net = find_net_at(you.grid_pos.x, you.grid_pos.y, true);
    // Without a holding net on the cell there is nothing to struggle against, so the leftover hold
    // is dropped.
    if (net == NO_ITEM) {
        you.attribute[ATTR_HELD] = 0;
        return;
    }
    int r = net_escape_roll(current_level.items[net].plus);
    if (r <= 0) {
        tear_net(net, r);
        return;
    }
    // Haste and the medium-size coin flip raise slipping out alone, as tearing has returned by
    // now. An r of 3 with both becomes 5, and the cap brings it to 4.
    if (you.duration[DURATION_HASTE] > 0)
        ++r;
    if (body_size() == medium_size && coinflip())
        ++r;
    escape_net(net, std::min(r, 4));
}

void remove_net_from_monster(monsters& monster) {
    // Set before anything is tried, so the turn is spent whether the net comes off or not.
    you.turn_is_over = true;
    const int net = find_net_at(monster.x, monster.y, true);
    if (net == NO_ITEM) {
        monster_remove_enchantment(monster, ench_held, true);
        return;
    }
    const int bonus = monster_is_paralysed(monster) ? random2(5) : 0;
    const bool seen = you.can_perceive(&monster);
    const int penalty = seen ? 0 : random2(5) + 3;
    // With skill 4 the roll is 0 to 5, plus 0 to 4 if the monster is paralysed. Against size 3 it
    // must exceed a draw of 0 to 8, plus 3 to 7 for a monster the player cannot perceive.
    const int roll = random2(you.skills[SKILL_TRAPS_DOORS] + 2) + bonus;
    if (roll > random2(monster.body_size(0, false) * 2 + 3) + penalty) {
        monster_remove_enchantment(monster, ench_held, true);
        clear_net_stationary(current_level.items[net]);
        if (seen)
            mpr("You free " + monster_name(monster, desc_the, false) + ".");
        else
            mpr("You loosen the net.");
        return;
    }
    fail_to_free(monster, net, seen);
}

namespace {

constexpr int net_size_limit = 5;
constexpr int mons_ooze = 357;
constexpr int mons_pulsating_lump = 131;

// The same odds as for the player: a confused flier still gets away one time in three.
bool darts_away(const monsters& monster) {
    return monster.flight_mode() == 1 && (!monster_is_confused(monster) || one_chance_in(3));
}

}  // namespace

void monster_caught_in_net(monsters& monster, const bolt& beam) {
    if (monster.body_size(0, false) > net_size_limit)
        return;
    if (monster_type_is_insubstantial(monster.type)) {
        if (see_grid(monster.pos()) && player_monster_visible(monster))
            mpr("The net passes right through " + monster.name(1) + "!");
        return;
    }
    if (darts_away(monster)) {
        monster_text_message(monster, " darts out from under the net!");
        return;
    }
    if (monster.type == mons_ooze || monster.type == mons_pulsating_lump) {
        monster_text_message(monster, " oozes right through the net!");
        return;
    }
    // A monster already held, or one on which the enchantment does not take, ends here without a
    // message and without falling.
    if (monster_has_enchantment(monster, ench_held) ||
        !monster_add_enchantment(monster, monster_enchantment(ench_held, 0, ench_source_other, 0)))
        return;
    // The cell is in view but the monster is not, so the message avoids naming it.
    if (see_grid(monster.pos()) && !player_monster_visible(monster))
        mpr("Something gets caught in the net!");
    else
        monster_text_message(monster, " is caught in the net!");
    if (monster.flight_mode() == 1) {
        monster_text_message(monster, " falls like a stone!");
        monster_fall_in_pool(monster, bolt_killer_kind(beam), beam.source_monster);
    }
}
