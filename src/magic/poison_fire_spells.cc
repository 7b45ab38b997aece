/*
 * Holds two spells that work through the global player and level state. Igniting poison works
 * outwards: first the venom on the wielded weapon, then the pack, then the player's own body, and
 * last the clouds, floor potions and monsters on visible squares, one pass for each. The functions
 * for those passes share a signature so that apply_to_visible_squares can take any of them, and
 * they return nonzero where something burned. Evaporating throws one potion as a bolt, whose
 * flavour and power come from the potion's kind.
 */
#include "magic/poison_fire_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/bolt_monster_hits.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/pack_items.h"
#include "magic/body_part_words.h"
#include "magic/spell_targeting.h"
#include "monsters/current_target_report.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_type_predicates.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/burden_update.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_resistances.h"
#include "player/skills.h"
#include "player/transformation_type.h"
#include "ui/inv_menu.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int brand_cap = 80;
constexpr int player_owner = 0;
constexpr int poisonous_corpse = 3;
constexpr int any_target_mode = 0;
constexpr int no_restriction = 0;
constexpr int potion_range = 9;

// What burn_pack destroyed, gathered over the whole pack so that the messages and the flame cloud
// come once, after the loop.
struct pack_fire {
    int fire = 0;
    bool ammunition = false;
    // Counts single potions, not stacks, because the report chooses between "a potion" and "some
    // potions".
    int potions = 0;
    bool weapon_burned = false;
};

// Fire a stack in the pack gives, and whether it counts as ammunition.
int fire_of(const item_record& item, bool& ammunition) {
    // Cleared first so that every return leaves the caller a definite answer. A poisoned missile
    // gives 1 point of fire, a potion 10 or 20, so three strong poisons give 60.
    ammunition = false;
    if (item.item_class == ICLASS_MISSILE && missile_brand(item) == SPMSL_POISONED) {
        ammunition = true;
        return item.quantity;
    }
    if (item.item_class != ICLASS_POTION)
        return 0;
    switch (item.kind) {
    case POT_POISON:
    case POT_DEGENERATION: return 10 * item.quantity;
    case POT_STRONG_POISON: return 20 * item.quantity;
    default: return 0;
    }
}

pack_fire burn_pack() {
    pack_fire burned;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        item_record& item = you.inventory[slot];
        if (item.quantity <= 0)
            continue;
        bool ammunition = false;
        const int fire = fire_of(item, ammunition);
        if (fire <= 0)
            continue;
        burned.fire += fire;
        if (ammunition)
            burned.ammunition = true;
        else
            burned.potions += item.quantity;
        // A quantity of zero is what marks the slot as empty; the loop skips such slots. The
        // weight is settled later by update_burden in cast_ignite_poison.
        item.quantity = 0;
        // Potions and missiles can be in hand too. The weapon slot must then go to -1, or it would
        // keep pointing at an empty pack slot.
        if (you.equipment[EQ_WEAPON] == slot) {
            you.equipment[EQ_WEAPON] = -1;
            burned.weapon_burned = true;
        }
    }
    return burned;
}

void report_burned_pack(const pack_fire& burned) {
    if (burned.ammunition)
        mpr("Some ammunition you are carrying burns!");
    if (burned.potions == 1)
        mpr("A potion you are carrying explodes!");
    else if (burned.potions > 1)
        mpr("Some potions you are carrying explode!");
    if (burned.weapon_burned) {
        you.wield_change = true;
        print_canned_message(MSG_EMPTY_HANDED);
    }
}

// Blade hands and lich form count as keeping the natural body, so a species' own poison still
// burns in them.
bool body_transformed() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    return form != TRAN_NONE && form != TRAN_BLADE_HANDS && form != TRAN_LICH;
}

// The two mutations and spider form count whatever else is true; the species only while the body
// is its own.
bool has_poisonous_body() {
    if (you.mutation[MUT_SPIT_POISON] || you.mutation[MUT_STINGER] ||
        you.attribute[ATTR_TRANSFORMATION] == TRAN_SPIDER)
        return true;
    return !body_transformed() &&
           (you.species == SPECIES_KOBOLD || you.species == SPECIES_NAGA || you.species == SPECIES_GREEN_DRACONIAN);
}

// Adds two sources: three dice of power / 7 + 5 for a poisonous body (15 sides at power 70), and
// one six-sided die for each point of poisoning. With neither there is nothing to burn and no
// message.
void burn_own_poison(int power) {
    int damage = has_poisonous_body() ? dice_roll_sum(3, power / 7 + 5) : 0;
    damage += dice_roll_sum(you.duration[DURATION_POISONED], 6);
    if (damage <= 0)
        return;
    // Resistance scales the sum: 20 points become 6 with any resistance, stay 20 at 0, and become
    // 60 below it.
    const int resistance = player_fire_resistance(true);
    if (resistance >= 1) {
        mpr("You feel like your blood is boiling!");
        damage /= 3;
    } else if (resistance == 0) {
        mpr("The poison in your system burns!");
    } else {
        mpr("The poison in your system burns terribly!");
        damage *= 3;
    }
    damage_player(damage, 0, KILLED_BY_TARGETING);
    // Cleared after the damage, which was rolled from this same duration. A player burned only for
    // having a poisonous body has no poison to lose and skips the message.
    if (you.duration[DURATION_POISONED]) {
        mpr("You feel that the poison has left your system.");
        you.duration[DURATION_POISONED] = 0;
    }
}

// Converts only a venom brand that is running on a timer; with no time on it the weapon is left
// alone. The slot is tested first because -1 means empty hands and must not index the pack.
void brand_turns_to_flame() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0 || !you.duration[DURATION_WEAPON_BRAND])
        return;
    item_record& weapon = you.inventory[slot];
    if (weapon.item_class != ICLASS_WEAPON || weapon_brand(weapon) != SPWPN_VENOM)
        return;
    set_item_ego(weapon, ICLASS_WEAPON, SPWPN_FLAMING);
    mpr(item_display_name(weapon, DESC_CAP_YOUR) + " bursts into flame!");
    you.wield_change = true;
    int& turns = you.duration[DURATION_WEAPON_BRAND];
    // Grows the remaining time by half plus one, up to the cap: 20 turns become 31, while 60 would
    // make 91 and stop at 80.
    turns = std::min(turns + turns / 2 + 1, brand_cap);
}

// A venomous type burns even when it has not been poisoned: it brings three dice to
// ignite_poison_monster_at.
bool type_is_venomous(int type) {
    return monster_type_corpse_effect(type) == poisonous_corpse || type == MONS_GIANT_ANT ||
           type == MONS_SMALL_SNAKE || type == MONS_SNAKE || type == MONS_JELLYFISH || monster_type_is_mimic(type);
}

// The cloud flavour and power multiplier an evaporated potion kind gives.
int evaporated_flavour(int kind, int& power) {
    constexpr int fumes = 48, poison = 49, pestilence = 50, steam = 51, flame = 52, frost = 53, black = 54,
                  blue = 55, purple = 56, random_cloud = 57;
    // power is changed in place, and only for paralysis, degeneration, decay and strong poison,
    // where it doubles. The caller has to read it after this call.
    switch (kind) {
    case POT_POISON: return poison;
    case POT_SLOWING:
    case POT_CONFUSION: return fumes;
    case POT_PARALYSIS: power *= 2; return fumes;
    case POT_PORRIDGE:
    case POT_WATER: return steam;
    case POT_DEGENERATION: power *= 2; return coinflip() ? poison : pestilence;
    case POT_DECAY: power *= 2; return pestilence;
    case POT_STRONG_POISON: power *= 2; return poison;
    case POT_BERSERK_RAGE: return coinflip() ? flame : steam;
    case POT_GAIN_STRENGTH:
    case POT_GAIN_DEXTERITY:
    case POT_GAIN_INTELLIGENCE:
    case POT_EXPERIENCE:
    case POT_MAGIC:
    case POT_MUTATION: {
        constexpr int rare[] = {flame, frost, poison, pestilence, random_cloud};
        return rare[random2(5)];
    }
    default: {
        constexpr int common[] = {flame, fumes, frost, poison, random_cloud, blue, black, purple};
        // Twelve rolls over eight entries: each listed flavour has 1 chance in 12, and the four
        // rolls left over make steam a third of the time.
        const int pick = random2(12);
        return pick < 8 ? common[pick] : steam;
    }
    }
}

}  // namespace

int ignite_cloud_at(int x, int y, int /*power*/, int /*extra*/) {
    const int index = current_level.cloud_grid(coord_def(x, y));
    if (index == NO_CLOUD)
        return 0;
    cloud_record& cloud = current_level.cloud_table[index];
    // Changes the record in place, so the grid's index to it stays valid. Noxious fumes lose half
    // their decay, with 1 as the floor (9 becomes 4, 1 stays 1), while poison gas keeps all of it.
    if (cloud.type == CLOUD_NOXIOUS_FUMES) {
        cloud.type = CLOUD_FLAME;
        cloud.decay = std::max(cloud.decay / 2, 1);
        return 1;
    }
    if (cloud.type == CLOUD_POISON_GASES) {
        cloud.type = CLOUD_FLAME;
        return 1;
    }
    return 0;
}

int ignite_potions_at(int x, int y, int /*power*/, int /*extra*/) {
    int total = 0;
    for (int index = current_level.item_grid(coord_def(x, y)); index != NO_ITEM;) {
        const item_record& item = current_level.items[index];
        // Read before the item can be destroyed, since the walk down the pile could not rely on
        // its link afterwards.
        const int next = item.link;
        if (item.item_class == ICLASS_POTION) {
            // Counted per stack, whatever its quantity, where fire_of multiplies by the number
            // carried.
            const int fire = item.kind == POT_DEGENERATION ? 20
                             : item.kind == POT_STRONG_POISON ? 40
                             : item.kind == POT_POISON ? 10 : 0;
            if (fire > 0) {
                total += fire;
                destroy_level_item(index, false);
            }
        }
        index = next;
    }
    // One cloud for the whole pile, placed after the walk. A total of 40 gives 40 plus three
    // ten-sided dice; the smallest total, 10, still leaves dice of two sides.
    if (total > 0)
        place_cloud(CLOUD_FLAME, x, y, total + dice_roll_sum(3, total / 4), player_owner);
    return total;
}

int ignite_poison_monster_at(int x, int y, int power, int /*extra*/) {
    const int slot = current_level.monster_grid(coord_def(x, y));
    // The player's own square is passed over; burn_own_poison has dealt with the caster.
    if (slot == NO_MONSTER || coord_def(x, y) == you.grid_pos)
        return 0;
    monsters& monster = current_level.mons[slot];
    if (!monster.is_alive())
        return 0;
    // Poison in the body and poison in the blood add up: a snake poisoned to degree 2 burns for
    // five dice, of 15 sides each at power 70. With no dice the monster is left untouched.
    int dice = type_is_venomous(monster.type) ? 3 : 0;
    const monster_enchantment poison = monster_get_enchantment(monster, ench_poison, 0);
    if (poison.kind == ench_poison)
        dice += poison.degree;
    int damage = dice_roll_sum(dice, power / 7 + 5);
    if (damage <= 0)
        return 0;
    // Not fired: it only tells bolt_damage_monster the flavour and the thrower, so that the damage
    // can be adjusted for fire.
    bolt beam;
    beam.flavour = flav_fire;
    beam.thrower = 1;
    damage = bolt_damage_monster(monster, beam, damage, false);
    // Only a survivor loses its poison and reacts; a dead monster's record is left alone.
    if (!hurt_monster_by_index(slot, damage) && monster.is_alive()) {
        monster_remove_enchantment(monster, ench_poison, false);
        monster_react_event(monster, 3, NO_MONSTER, x, y);
    }
    return 1;
}

void cast_ignite_poison(int power) {
    brand_turns_to_flame();
    const pack_fire burned = burn_pack();
    report_burned_pack(burned);
    if (burned.fire > 0) {
        // What burned weighs nothing now.
        update_burden();
        // The + 1 keeps random2 from being asked for a range of zero when little burned. A fire of
        // 60 gives f = 16 and a cloud of 1 to 61, with the middle likeliest.
        const int f = burned.fire / 4 + 1;
        place_cloud(CLOUD_FLAME, you.grid_pos.x, you.grid_pos.y, 1 + random2(f) + random2(f) + random2(f) + random2(f),
                    player_owner);
    }
    burn_own_poison(power);
    apply_to_visible_squares(ignite_cloud_at, power);
    apply_to_visible_squares(ignite_potions_at, power);
    apply_to_visible_squares(ignite_poison_monster_at, power);
}

void cast_evaporate(int power) {
    const int slot = prompt_for_inventory_item("Throw which potion?", MENU_INVENTORY, ICLASS_POTION, true, true, true,
                                               0, nullptr, 0);
    // A negative slot means no potion was chosen; the spell then ends in steam and the pack is
    // unchanged.
    if (slot < 0) {
        mpr("Wisps of steam play over your " + your_hand(true) + ".");
        return;
    }
    const item_record& potion = you.inventory[slot];
    // The prompt asks for potions, but its answer is checked again before the item's kind is read
    // as a potion's.
    if (potion.item_class != ICLASS_POTION) {
        mpr("This spell works only on potions!");
        print_canned_message(MSG_SPELL_FIZZLES);
        return;
    }
    show_current_target();
    target_result target;
    if (!run_targeting(target, any_target_mode, no_restriction, true, nullptr)) {
        print_canned_message(MSG_SPELL_FIZZLES);
        return;
    }
    bolt beam;
    set_bolt_target(beam, target);
    beam.name = "potion";
    beam.colour = potion.colour;
    beam.range = potion_range;
    beam.max_range = potion_range;
    beam.glyph = '!';
    beam.source_monster = FOE_PLAYER;
    beam.thrower = 3;
    // With dexterity 16 and Throwing 6 this is 8 plus two four-sided dice, 10 to 16.
    beam.to_hit = you.dex / 2 + dice_roll_sum(2, you.skills[SKILL_THROWING] / 2 + 1);
    // A die without sides: the bottle itself does no damage, and the effect rests on flavour and
    // power.
    beam.damage = dice_spec(1, 0);
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    // Starts at the spell's power and may be doubled by the next call, so beam.power is set only
    // after it: at power 40, paralysis throws at 80.
    int cloud_power = power;
    beam.flavour = evaporated_flavour(potion.kind, cloud_power);
    beam.power = cloud_power;
    if (coinflip())
        exercise_skill(SKILL_THROWING, 1);
    fire_bolt(beam, nullptr);
    // Taken from the pack last. The returns above cost no potion, and the reference to the slot
    // has been read for colour and kind by now.
    decrease_pack_item_quantity(slot, 1);
}
