/*
 * Lets a monster spend its action on a potion, scroll or wand from its inventory, or deal with the
 * items on its cell. The three carried kinds follow one path: cheap refusals and a random roll, a
 * choice by item kind, the effect, then identification for a watching player and the loss of a
 * dose or charge. Whether the player saw it is settled before the effect, since the effect may
 * hide or move the monster. On the ground, jellies eat from the cell's item chain while other
 * monsters try to pick something up from it.
 */
#include "monsters/monster_item_use.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_items.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_bolt.h"
#include "monsters/monster_split.h"
#include "monsters/monster_state.h"
#include "monsters/monster_summons.h"
#include "monsters/monster_teleport.h"
#include "player/player_monster_visibility.h"
#include "player/player_resistances.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int jelly_item_use = 1;
constexpr int most_hit_points_per_meal = 50;
constexpr int gold_eaten_whole = 500;
constexpr int wand_power_bonus = 30;

bool in_player_view(const monsters& monster) { return monster_near_foe(monster, FOE_PLAYER); }

// The player watched the monster use the item.
bool seen_by_player(const monsters& monster) {
    return in_player_view(monster) && player_monster_visible(monster);
}

// The half is rounded down: with a maximum of 21, 10 hit points pass and 11 do not.
bool at_most_half_hurt(const monsters& monster) { return monster.hit_points <= monster.max_hit_points / 2; }

// A friendly monster does not turn invisible when the player would lose sight of it.
bool unseen_friend_would_vanish(const monsters& monster) {
    return monster_is_friendly(monster) && player_see_invisible(false) == 0;
}

// One of the slot's stack is used up; the slot empties with the stack.
void use_up(int index) { decrease_level_item_quantity(index, 1); }

void note_kind(const item_record& item, item_id_state state) {
    set_kind_id_state(item.item_class, item.kind, state);
}

// -1 when not drunk, else the identification it earns.
int drink_healing(monsters& monster, int kind) {
    const int holiness = monster_holiness(monster);
    // The refusals come before the message and the healing, so -1 means the potion is untouched.
    if (!at_most_half_hurt(monster) || holiness == MH_UNDEAD || holiness == MH_NONLIVING || holiness == MH_PLANT)
        return -1;
    monster_text_message(monster, " drinks a potion.");
    int learnt = ID_UNKNOWN;
    // The first dose is 5 to 11 points. If it heals nothing, the result stays ID_UNKNOWN, which
    // still counts as drunk and uses up the potion.
    if (heal_monster(monster, 5 + random2(7), false)) {
        monster_text_message(monster, " is healed!");
        learnt = ID_MONSTER_TRIED;
    }
    if (kind == POT_HEAL_WOUNDS)
        heal_monster(monster, 10 + random2avg(28, 3), false);
    if (kind == POT_HEALING) {
        // Curing poison or sickness does not identify the potion; only an end to confusion or rot
        // does.
        monster_remove_enchantment(monster, ench_poison, false);
        monster_remove_enchantment(monster, ench_sick, false);
        const bool cleared = monster_remove_enchantment(monster, ench_confusion, false);
        // The rot call stands first in the condition so that it runs even when confusion was
        // already cleared; swapped, the short circuit would skip it.
        if (monster_remove_enchantment(monster, ench_rot, false) || cleared)
            learnt = ID_KNOWN;
    }
    return learnt;
}

int drink_enchantment(monsters& monster, bolt& beam, int kind) {
    if (kind == POT_INVISIBILITY && unseen_friend_would_vanish(monster))
        return -1;
    // Also asked for speed, so neither potion is drunk out of the player's view.
    if (!in_player_view(monster))
        return -1;
    monster_text_message(monster, " drinks a potion.");
    beam.flavour = kind == POT_SPEED ? flav_haste : flav_invisibility;
    // The effect is applied through the caller's bolt, whose flavour was just overwritten; nothing
    // is fired.
    enchant_monster_by_bolt(monster, beam);
    return ID_KNOWN;
}

// True when the monster read the scroll.
bool read_scroll_of_kind(monsters& monster, int kind) {
    const bool desperate = monster_is_fleeing(monster) || monster_is_caught(monster);
    switch (kind) {
    case SCR_SUMMONING:
        if (!in_player_view(monster))
            return false;
        monster_text_message(monster, " reads a scroll.");
        summon_monster_near(MONS_SMALL_ABOMINATION, 2, summon_behaviour(monster), monster.x, monster.y, monster.foe,
                            MONS_PROGRAM_BUG, false, false, false);
        return true;
    case SCR_BLINKING:
        if (!desperate || !in_player_view(monster))
            return false;
        // Both messages precede the move, while the monster is still on the cell where it read the
        // scroll.
        monster_text_message(monster, " reads a scroll.");
        monster_text_message(monster, " blinks!");
        monster_blink(monster);
        return true;
    case SCR_TELEPORTATION:
        // A teleport already pending makes a second scroll pointless, so it is kept. Unlike the
        // other two kinds, this one does not need the player's view.
        if (monster_has_enchantment(monster, ench_teleport) || !desperate)
            return false;
        monster_text_message(monster, " reads a scroll.");
        teleport_monster(monster, false, false);
        return true;
    default: return false;
    }
}

enum class wand_aim { none, self, target };

wand_aim aim_for_wand(const monsters& monster, int kind) {
    switch (kind) {
    case WAND_HASTING: return monster_has_enchantment(monster, ench_haste) ? wand_aim::none : wand_aim::self;
    case WAND_HEALING: return at_most_half_hurt(monster) ? wand_aim::self : wand_aim::none;
    case WAND_INVISIBILITY:
        if (monster_has_enchantment(monster, ench_invisible) || monster_is_submerged(monster) ||
            unseen_friend_would_vanish(monster))
            return wand_aim::none;
        return wand_aim::self;
    case WAND_TELEPORTATION:
        // Only a monster that is badly hurt or caught considers this wand at all, even against its
        // target.
        if (!at_most_half_hurt(monster) && !monster_is_caught(monster))
            return wand_aim::none;
        // With a teleport of its own pending the monster turns the wand on its target; otherwise
        // it does so one time in 20 and takes the escape itself the rest of the time.
        if (monster_has_enchantment(monster, ench_teleport) || one_chance_in(20))
            return wand_aim::target;
        return wand_aim::self;
    case WAND_DIGGING:
    case WAND_POLYMORPH_OTHER:
    case WAND_ENSLAVEMENT:
    case WAND_RANDOM_EFFECTS: return wand_aim::none;
    // Every kind not named above is treated as an attack and must still pass the tracer.
    default: return wand_aim::target;
    }
}

// Power is the hit dice plus 30, so a monster of 5 hit dice zaps at 35. The target is not set
// here: a self-aimed zap writes it afterwards, and any other relies on the target the caller put
// into the bolt.
void fill_wand_bolt(const monsters& monster, const item_record& wand, int spell, bolt& beam) {
    const int power = monster.hit_dice + wand_power_bonus;
    beam.power = power;
    copy_spell_row(beam, spell, power);
    beam.source_x = monster.x;
    beam.source_y = monster.y;
    beam.source_monster = monster_slot_of(monster);
    beam.aux_source = item_display_name(wand, DESC_NOCAP_A, false, true);
}

// The gold a jelly eats of a pile: all of it up to 500 coins, beyond that 500 and a share.
int gold_eaten(int coins) {
    // A pile of 800 gives 500 plus two rolls of up to 150, which cannot exceed the 800 coins
    // there.
    return coins > gold_eaten_whole ? gold_eaten_whole + dice_roll_sum(2, (coins - gold_eaten_whole) / 2) : coins;
}

// The jelly's meal from its cell; false when it ate nothing.
bool dissolve_items(monsters& monster) {
    // Appetite, rolled once per meal, counts units of items, while the gain in hit points is
    // limited separately; reaching either limit ends the meal.
    const int appetite = dice_roll_sum(1, 10);
    int eaten = 0;
    int gain = 0;
    bool freed = false;
    int index = current_level.item_grid[monster.x][monster.y];
    while (index != NO_ITEM && eaten < appetite && gain < most_hit_points_per_meal) {
        item_record& item = current_level.items[index];
        // The link is read before anything is eaten, because using up the stack may take the
        // record out of the chain.
        const int next = item.link;
        if (monster_may_eat_item(item)) {
            int amount = 0;
            if (item.item_class == ICLASS_GOLD) {
                amount = gold_eaten(item.quantity);
                // A pile of gold costs one unit of appetite whatever its size: 120 coins add 13 to
                // the gain.
                gain += amount / 10 + 1;
                eaten += 1;
            } else {
                // Only as much of a stack is eaten as appetite remains. Three units of mass 40 add
                // 3 + 120 / 20 = 9.
                amount = std::min<int>(item.quantity, appetite - eaten);
                gain += amount + amount * item_unit_mass(item) / 20;
                eaten += amount;
                // Eating the net that holds the monster must also end the held state, or it would
                // stay caught without a net.
                if (item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET && net_is_stationary(item) &&
                    monster_is_caught(monster)) {
                    monster_remove_enchantment(monster, ench_held, true);
                    freed = true;
                }
            }
            decrease_level_item_quantity(index, amount);
        }
        index = next;
    }
    if (eaten == 0)
        return false;
    // The loop tests the limit only between items, so one heavy item can overshoot 50 and is cut
    // back here.
    gain = std::clamp(gain, 1, most_hit_points_per_meal);
    monster.hit_points += gain;
    // The maximum grows with the current hit points, so a meal enlarges the monster rather than
    // healing it.
    monster.max_hit_points += gain;
    monster_slurping_noise(monster);
    if (freed)
        monster_text_message(monster, " devours the net!");
    // On purpose unlike the door: after items the split comes below 7 hit dice, after a door below 6.
    const int split_at = monster.hit_dice < 7 ? most_hit_points_per_meal : 8 * monster.hit_dice;
    if (monster_type_flag(monster.type, mf_eats_items) && monster.hit_points >= split_at)
        monster_split(monster);
    return true;
}

// The first item of the cell the monster takes, looking on after a refusal on a coin flip.
bool pick_up_from_cell(monsters& monster) {
    const bool in_view = in_player_view(monster);
    int index = current_level.item_grid[monster.x][monster.y];
    while (index != NO_ITEM) {
        // Read before the attempt, since a successful pickup changes the item's place in the
        // chain.
        const int next = current_level.items[index].link;
        if (monster_pickup_item(monster, index, in_view, false))
            return true;
        if (coinflip())
            return false;
        index = next;
    }
    return false;
}

}  // namespace

bool monster_drink_potion(monsters& monster, bolt& beam) {
    // The roll stands last, so it is made only when there is a potion and the monster is awake.
    if (monster.inventory[MSLOT_POTION] == NO_ITEM || monster.is_asleep() || !one_chance_in(3))
        return false;
    const int index = monster.inventory[MSLOT_POTION];
    const item_record& potion = current_level.items[index];
    const int kind = potion.kind;
    // Taken before drinking: after a potion of invisibility the same question could come out
    // differently.
    const bool seen = seen_by_player(monster);
    int learnt = -1;
    if (kind == POT_HEALING || kind == POT_HEAL_WOUNDS)
        learnt = drink_healing(monster, kind);
    else if (kind == POT_SPEED || kind == POT_INVISIBILITY)
        learnt = drink_enchantment(monster, beam, kind);
    // A refused potion stays in the slot and the action remains free.
    if (learnt < 0)
        return false;
    if (seen && learnt != ID_UNKNOWN)
        set_kind_id_state(ICLASS_POTION, kind, static_cast<item_id_state>(learnt));
    use_up(index);
    return true;
}

// Most monsters carry nothing: the empty slot is asked before the states.
bool monster_read_scroll(monsters& monster) {
    if (monster.inventory[MSLOT_SCROLL] == NO_ITEM || monster_has_enchantment(monster, ench_confusion) ||
        monster.is_asleep() || monster_is_submerged(monster) || !one_chance_in(3))
        return false;
    const int index = monster.inventory[MSLOT_SCROLL];
    const item_record& scroll = current_level.items[index];
    // Asked before reading, because blinking may carry the monster out of sight.
    const bool seen = seen_by_player(monster);
    if (!read_scroll_of_kind(monster, scroll.kind))
        return false;
    // The kind is noted while the record still holds the scroll; using up the last one empties the
    // slot.
    if (seen)
        note_kind(scroll, ID_KNOWN);
    use_up(index);
    return true;
}

bool monster_zap_wand(monsters& monster, bolt& beam) {
    if (monster.inventory[MSLOT_WAND] == NO_ITEM || monster.is_asleep() || !in_player_view(monster) ||
        monster_is_submerged(monster))
        return false;
    const int index = monster.inventory[MSLOT_WAND];
    item_record& wand = current_level.items[index];
    // An empty wand is refused without a coin flip.
    if (wand.plus < 1 || !coinflip())
        return false;
    const int spell = wand_kind_spell(wand.kind);
    if (spell == 0)
        return false;
    const wand_aim aim = aim_for_wand(monster, wand.kind);
    if (aim == wand_aim::none)
        return false;
    fill_wand_bolt(monster, wand, spell, beam);
    if (aim == wand_aim::self) {
        beam.target_x = monster.x;
        beam.target_y = monster.y;
    } else {
        // The trial shot goes first, and a poor result returns before a charge is spent or a
        // message shown.
        fire_tracer(monster, beam);
        if (!monster_should_fire(beam))
            return false;
    }
    const bool seen = seen_by_player(monster);
    // A zap whose message did not get through is heard instead, unless the player stands in
    // silence.
    if (!monster_text_message(monster, " zaps a wand.") && !in_silence_radius(you.grid_pos))
        mpr("You hear a zap.", MSGCH_SOUND);
    --wand.plus;
    // The same bolt may just have served as the tracer, so the flag must be cleared for the real
    // shot.
    beam.is_tracer = false;
    fire_bolt(beam, nullptr);
    if (seen) {
        // Only a shot at a target can leave the kind merely tried; a wand the monster turned on
        // itself in plain sight becomes known.
        const bool unclear = aim == wand_aim::target && !beam.name.empty() && beam.name[0] == '0' &&
                             !beam.obvious_effect;
        note_kind(wand, unclear ? ID_MONSTER_TRIED : ID_KNOWN);
        // The count in plus2 rises with each zap the player sees; a negative value is not a count
        // and stays as it is.
        if (wand.plus2 >= 0)
            ++wand.plus2;
    }
    return true;
}

bool monster_eat_items(monsters& monster) {
    if (monster_is_submerged(monster) || monster.is_asleep())
        return false;
    // Whatever the meal yields, a jelly reports false, so only a successful pickup uses the
    // action.
    if (monster_type_item_use(monster.type) != jelly_item_use)
        return pick_up_from_cell(monster);
    dissolve_items(monster);
    return false;
}
