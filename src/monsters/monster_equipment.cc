/*
 * Rolls a newly placed monster's gear and puts it in its inventory. The give functions pick items
 * by type, hit dice and uniqueness, build a record in current_level.items and hand its index to
 * give_item_to_monster, which prepares the record and runs a pickup rule. From there the record is
 * held, merged into another stack or destroyed, so callers must not assume the index still holds
 * their item. The weapon has to come before the missiles, which depend on the launcher in hand and
 * on the make the weapon step returns. When no slot is free the monster goes without that item.
 */
#include "monsters/monster_equipment.h"


#include "world/level_state.h"
#include "core/random.h"
#include "items/item_colour.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/level_item_slots.h"
#include "items/random_item.h"
#include "world/monster.h"
#include "monsters/monster_items.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "monsters/monster_weapon_choice.h"
#include "world/player.h"

namespace {

constexpr int template_reserve = 50;
constexpr int make_none = 100;
constexpr int make_random = 250;
constexpr int good_item_level = 351;
constexpr int branch_orcish_mines = 2;
constexpr int no_colour = -1;

enum console_colour : int { dark_grey = 8, white = 15 };

// A free slot for the template, or NO_ITEM.
int take_template_slot() { return get_free_item_slot(template_reserve); }

// Everything of the weapon class but launchers, so a hand axe or spear counts as melee even if it
// could be thrown. An item of the missile class does not.
bool is_melee_weapon(const item_record& item) {
    return item.item_class == ICLASS_WEAPON && !item_is_launcher(item);
}

bool monster_is_unique(const monsters& monster) { return monster_type_is_unique(monster.type); }

// Made unplaced from the class and kind; NO_ITEM when no slot was free.
int make_unplaced(int item_class, int kind, int level, int race) {
    return make_random_item(0, item_class, kind, true, level, race, 0);
}

// A unique's scroll, potion or wand, made with all its flags cleared.
int make_unique_consumable(const monsters& monster, int item_class, int chance, int level) {
    // The tests run cheapest first: a monster that is not unique stops here without drawing a
    // random number. The slot number is dropped, as this is just a check for room; make_unplaced
    // finds its own slot.
    if (!monster_is_unique(monster) || !one_chance_in(chance) || take_template_slot() == NO_ITEM)
        return NO_ITEM;
    const int index = make_unplaced(item_class, ITEM_ANY, level, make_random);
    if (index != NO_ITEM)
        current_level.items[index].flags = 0;
    return index;
}

// A weak monster's wand of fire, cold or lightning becomes flame or frost.
void weaken_wand(item_record& wand) {
    // Wands of other kinds pass through unchanged, and a random number is drawn for lightning
    // alone.
    if (wand.kind == WAND_FIRE)
        wand.kind = WAND_FLAME;
    else if (wand.kind == WAND_COLD)
        wand.kind = WAND_FROST;
    else if (wand.kind == WAND_LIGHTNING)
        wand.kind = coinflip() ? WAND_FLAME : WAND_FROST;
}

// True when the monster's holiness clashes with the weapon's brand. Undead refuse both disruption
// and holy wrath; demonic monsters refuse holy wrath but keep disruption.
bool brand_refused(const monsters& monster, const item_record& item) {
    if (item.item_class != ICLASS_WEAPON)
        return false;
    const int holiness = monster_holiness(monster);
    const int brand = weapon_brand(item);
    if (brand == SPWPN_DISRUPTION)
        return holiness == MH_UNDEAD;
    return brand == SPWPN_HOLY_WRATH && (holiness == MH_UNDEAD || holiness == MH_DEMONIC);
}

// Fixes the two flags of the pickup call so that it fits the two-argument monster_pickup_rule.
// This is the rule used when give_item_to_monster gets none.
bool forced_pickup(monsters& monster, int item_index) {
    return monster_pickup_item(monster, item_index, false, true);
}

// The same adapter for items meant to be thrown. There is no forcing flag here, and a false answer
// makes give_item_to_monster destroy the stack.
bool missile_pickup(monsters& monster, int item_index) {
    return monster_pickup_missile(monster, item_index, false);
}

// A unique's weapon: a good one when random2(100) is at most its hit dice + 9, else 5 levels
// deeper.
int unique_weapon_level(const monsters& monster, int level) {
    // With 10 hit dice the rolls 0 to 19 succeed, 20 in 100. The armour test below uses < instead,
    // so the same monster succeeds there on 0 to 18, 19 in 100.
    if (random2(100) <= monster.hit_dice + 9)
        return good_item_level;
    // A level that is already good_item_level is left alone, so adding depth cannot turn it into
    // another value. Otherwise level 10 becomes 15.
    return level == good_item_level ? level : level + 5;
}

int unique_armour_level(const monsters& monster, int level) {
    if (random2(100) < monster.hit_dice + 9)
        return good_item_level;
    // Doubling makes up for the halved level that give_monster_items passes for armour: item level
    // 10 arrives as 6 and leaves here as 17.
    return level == good_item_level ? level : level * 2 + 5;
}

// Makes the weapon the choice ordered, or readies the directly built template; NO_ITEM for
// nothing.
int make_chosen_weapon(const monsters& monster, int slot, const monster_weapon_choice& choice, int level) {
    item_record& weapon = current_level.items[slot];
    // No class in the template means the type gets no weapon. The slot is reset so that it is free
    // again.
    if (weapon.item_class == ICLASS_NONE) {
        weapon.reset();
        return NO_ITEM;
    }
    // The choice has already filled in the whole item, so the template itself becomes the weapon.
    // It skips the random making and a unique's level roll, and needs just its place, link and
    // quantity set.
    if (choice.direct) {
        weapon.x = 0;
        weapon.y = 0;
        weapon.link = NO_ITEM;
        weapon.quantity = 1;
        return slot;
    }
    // Class and kind are copied out before the reset wipes them. The reset gives the template slot
    // back, since make_unplaced takes a slot of its own.
    const int item_class = weapon.item_class;
    const int kind = weapon.kind;
    weapon.reset();
    if (monster_is_unique(monster))
        level = unique_weapon_level(monster, level);
    return make_unplaced(item_class, kind, level, choice.race);
}

// Hand axes or spears, made with the race and given a quantity.
void give_thrown_weapons(monsters& monster, int level, int low, int high) {
    const int kind = coinflip() ? WPN_HAND_AXE : WPN_SPEAR;
    const int index = make_unplaced(ICLASS_WEAPON, kind, level, MAKE_ORCISH);
    if (index == NO_ITEM)
        return;
    current_level.items[index].quantity = static_cast<short>(random_range(low, high));
    give_item_to_monster(monster, index, false, missile_pickup);
}

int roll_net_count() { return coinflip() + 1; }
int roll_javelin_count() { return random_range(4, 7); }

// The quantity is rolled after the item is made.
void give_fixed_missiles(monsters& monster, int kind, int level, int race, int (*roll_quantity)()) {
    const int index = make_unplaced(ICLASS_MISSILE, kind, level, race);
    if (index == NO_ITEM)
        return;
    // The roll comes in as a function so that its random draw happens after those of the item's
    // making, and not at all when no item was made. Calling it earlier would shift the sequence of
    // random numbers.
    current_level.items[index].quantity = static_cast<short>(roll_quantity());
    give_item_to_monster(monster, index, false, missile_pickup);
}

void give_launcher_ammunition(monsters& monster, const item_record& launcher, int level, int race) {
    int kind = launcher_ammo_kind(launcher);
    // One stone thrower in 15 gets sling bullets instead. The kind must be settled before the item
    // is made from it.
    if (kind == MI_STONE && one_chance_in(15))
        kind = MI_SLING_BULLET;
    const int index = make_unplaced(ICLASS_MISSILE, kind, level, race);
    if (index == NO_ITEM)
        return;
    item_record& ammunition = current_level.items[index];
    if (ammunition.kind == MI_NEEDLE)
        ammunition.special = poisoned_needle_curare_chance(level) ? SPMSL_CURARE : SPMSL_POISONED;
    // Doubles whatever quantity the making rolled, for example 12 arrows to 24.
    if (monster.type == MONS_DEEP_ELF_MASTER_ARCHER)
        ammunition.quantity = static_cast<short>(ammunition.quantity * 2);
    give_item_to_monster(monster, index, false);
}

// What the armour rules chose: class (ICLASS_NONE makes gold), kind, make and colour.
struct armour_order {
    // The defaults describe a robe of random make with no colour of its own, so an order that
    // names just a race or a colour, as many in choose_armour do, is an order for a robe.
    bool any = true;  // false: the type wears nothing
    int item_class = ICLASS_ARMOUR;
    int kind = ARM_ROBE;
    int race = make_random;
    int colour = no_colour;
};

// Nothing 3 times in 5, else mostly leather.
armour_order light_armour(int race) {
    // Rolls 2, 3 and 4 of 0 to 4 mean no armour.
    if (random2(5) > 1)
        return {.any = false};
    // Repeated entries are the weights: leather 4 in 8, ring mail 2, scale and chain 1 each. With
    // the roll above, leather comes up for 1 monster in 5 overall.
    static constexpr int kinds[8] = {ARM_LEATHER_ARMOUR, ARM_LEATHER_ARMOUR, ARM_LEATHER_ARMOUR,
                                     ARM_LEATHER_ARMOUR, ARM_RING_MAIL,      ARM_RING_MAIL,
                                     ARM_SCALE_MAIL,     ARM_CHAIN_MAIL};
    return {.kind = kinds[random2(8)], .race = race};
}

// Picks one of four kinds by adding 0 to 3, so it depends on the three kinds after chain mail
// keeping consecutive values.
armour_order mail(int race) { return {.kind = ARM_CHAIN_MAIL + random2(4), .race = race}; }

// A barding one time in chance, else gold (or, when robe_chance is set, a robe one time in 3).
armour_order barding_or_gold(int barding, int chance, bool always_robe, bool robe_chance) {
    if (one_chance_in(chance))
        return {.kind = barding, .race = make_none};
    // always_robe counts only together with robe_chance, and it skips the one in 3 draw. A greater
    // naga thus gets a barding or a robe and no gold, while a plain naga without a barding gets a
    // robe one time in 3 and gold otherwise.
    if (robe_chance && (always_robe || one_chance_in(3)))
        return {.kind = ARM_ROBE, .race = make_none};
    return {.item_class = ICLASS_NONE, .kind = 0, .race = make_none};
}

// Maps a monster type to its armour order; the first matching test wins, so the order of the tests
// matters where ranges and lists could overlap. The level is passed by reference because some
// types raise it for the caller.
armour_order choose_armour(int type, int& level) {
    if (monster_type_among(type, {MONS_DEEP_ELF_BLADEMASTER, MONS_DEEP_ELF_MASTER_ARCHER}))
        return {.kind = ARM_LEATHER_ARMOUR, .race = MAKE_ELVEN};
    if (type >= MONS_DEEP_ELF_SOLDIER && type <= MONS_DEEP_ELF_DEATH_MAGE)  // deep elves
        return light_armour(MAKE_ELVEN);
    if (monster_type_among(type, {MONS_ORC, MONS_ORC_SORCERER, MONS_ORC_PRIEST, MONS_ORC_HIGH_PRIEST,
            MONS_IJYB}))
        return light_armour(MAKE_ORCISH);
    if (monster_type_among(type, {MONS_TERENCE, MONS_PSYCHE, MONS_JOSEPH, MONS_ERICA, MONS_JOSEPHINE,
            MONS_HAROLD, MONS_NORBERT, MONS_JOZEF}))
        return light_armour(make_random);
    if (monster_type_among(type, {MONS_EDMUND, MONS_URUG, MONS_RUPERT, MONS_WAYNE, MONS_DUANE}))
        return {.kind = ARM_LEATHER_ARMOUR + random2(4)};
    // This test does not return: it may raise the level and then falls through to the mail shared
    // with warriors and knights.
    if (type == MONS_ORC_WARLORD && one_chance_in(3))  // orc warlord, then as an orc knight
        level = good_item_level;
    if (monster_type_among(type, {MONS_ORC_WARRIOR, MONS_ORC_KNIGHT, MONS_ORC_WARLORD}))
        return mail(MAKE_ORCISH);
    if (monster_type_among(type, {MONS_HELL_KNIGHT, MONS_MAUD, MONS_LOUISE, MONS_FREDERICK, MONS_MARGERY,
            MONS_VAULT_GUARD, MONS_VAMPIRE_KNIGHT}))
        return mail(make_random);
    if (monster_type_among(type, {MONS_ANGEL, MONS_WIGHT, MONS_SIGMUND}))
        return {.race = make_none, .colour = white};
    switch (type) {
    case MONS_CENTAUR: return barding_or_gold(ARM_CENTAUR_BARDING, 1000, false, false);
    case MONS_CENTAUR_WARRIOR: return barding_or_gold(ARM_CENTAUR_BARDING, 500, false, false);
    case MONS_YAKTAUR: return barding_or_gold(ARM_CENTAUR_BARDING, 300, false, false);
    case MONS_YAKTAUR_CAPTAIN: return barding_or_gold(ARM_CENTAUR_BARDING, 200, false, false);
    case MONS_NAGA: return barding_or_gold(ARM_NAGA_BARDING, 800, false, true);
    case MONS_NAGA_MAGE: return barding_or_gold(ARM_NAGA_BARDING, 200, false, true);
    case MONS_NAGA_WARRIOR: return barding_or_gold(ARM_NAGA_BARDING, 300, false, true);
    case MONS_GREATER_NAGA: return barding_or_gold(ARM_NAGA_BARDING, 100, true, true);
    default: break;
    }
    if (monster_type_among(type, {MONS_KOBOLD_DEMONOLOGIST, MONS_WIZARD, MONS_OGRE_MAGE, MONS_JESSICA,
            MONS_DONALD, MONS_TIAMAT}) || (type >= MONS_DRACONIAN && type <= MONS_DRACONIAN_SCORCHER))
        return {.race = make_none};
    if (monster_type_among(type, {MONS_ORC_WIZARD, MONS_BLORK_THE_ORC}))
        return {.race = MAKE_ORCISH};
    if (type == MONS_ZADIR) {
        level = good_item_level;
        return {.colour = dark_grey};
    }
    if (monster_type_among(type, {MONS_NECROMANCER, MONS_AGNES, MONS_FRANCIS, MONS_FRANCES,
            MONS_VAMPIRE_MAGE}))
        return {.colour = dark_grey};
    return {.any = false};
}

}  // namespace

void give_monster_items(int monster_index, int item_level) {
    monsters& monster = current_level.mons[monster_index];
    give_monster_scroll(monster, item_level);
    give_monster_wand(monster, item_level);
    give_monster_potion(monster, item_level);
    // The returned make goes on to the missiles, so that ammunition matches the launcher's make.
    const int race = give_monster_weapon(monster, item_level, false, true);
    give_monster_missiles(monster, item_level, race);
    give_monster_armour(monster, item_level / 2 + 1);
}

bool give_item_to_monster(monsters& monster, int item_index, bool keep_colour, monster_pickup_rule rule) {
    item_record& item = current_level.items[item_index];
    item.x = 0;
    item.y = 0;
    item.link = NO_ITEM;
    item.flags &= ~IFLAG_FULLY_KNOWN;
    // An artefact keeps its brand: its special is the seed of all its properties.
    if (brand_refused(monster, item))
        set_item_ego(item, ICLASS_WEAPON, SPWPN_NORMAL);
    // The pickup rule may charge the monster for the action. Energy is put back whether or not the
    // item was taken, so equipping costs no time.
    const int energy = monster.energy;
    const bool taken = rule != nullptr ? rule(monster, item_index) : forced_pickup(monster, item_index);
    monster.energy = energy;
    if (!taken) {
        destroy_level_item(item_index, false);
        return false;
    }
    // A merged stack leaves the given record free; the held one keeps its colour.
    if (item_record_in_use(item) && !(keep_colour && item.colour != 0))
        set_item_colour(item);
    return true;
}

void give_monster_scroll(monsters& monster, int item_level) {
    const int index = make_unique_consumable(monster, ICLASS_SCROLL, 3, item_level);
    if (index != NO_ITEM)
        give_item_to_monster(monster, index, false);
}

void give_monster_potion(monsters& monster, int item_level) {
    const int index = make_unique_consumable(monster, ICLASS_POTION, 3, item_level);
    if (index != NO_ITEM)
        give_item_to_monster(monster, index, false);
}

void give_monster_wand(monsters& monster, int item_level) {
    const int index = make_unique_consumable(monster, ICLASS_WAND, 5, item_level);
    if (index == NO_ITEM)
        return;
    // Weakening has to happen before the wand is handed over, as the index may no longer be this
    // wand afterwards.
    if (monster.hit_dice <= 4)
        weaken_wand(current_level.items[index]);
    give_item_to_monster(monster, index, false);
}

int give_monster_weapon(monsters& monster, int item_level, bool second, bool allow_second) {
    const int slot = take_template_slot();
    // Without a slot no make was chosen, so the missiles get a random one.
    if (slot == NO_ITEM)
        return make_random;
    int level = item_level;
    const monster_weapon_choice choice = choose_monster_weapon(monster, current_level.items[slot], level, second);
    const int index = make_chosen_weapon(monster, slot, choice, level);
    if (index == NO_ITEM)
        return choice.race;
    // Asked before the handover, because the record may be merged away or destroyed by it.
    const bool melee = is_melee_weapon(current_level.items[index]);
    // A second weapon is wanted just for close fighting, so another launcher or missile is thrown
    // away instead of being carried.
    if (second && !melee) {
        destroy_level_item(index, false);
        return choice.race;
    }
    give_item_to_monster(monster, index, choice.direct);
    // The inner call starts again from item_level and passes allow_second as false, which ends the
    // recursion after one extra weapon. Its make is ignored: the missiles must suit the first
    // weapon.
    if (allow_second && !melee)
        give_monster_weapon(monster, item_level, true, false);
    return choice.race;
}

void give_monster_missiles(monsters& monster, int item_level, int race) {
    if (take_template_slot() == NO_ITEM)
        return;
    // A launcher rules out the throwing weapons below: an orc with a bow gets arrows and no axes
    // or spears.
    if (const item_record* launcher = monster_launcher(monster)) {
        give_launcher_ammunition(monster, *launcher, item_level, race);
        return;
    }
    switch (monster.type) {
    case MONS_ORC:
        if (one_chance_in(20))
            give_thrown_weapons(monster, item_level, 2, 5);
        break;
    case MONS_ORC_WARRIOR:
        if (one_chance_in(player_in_branch(branch_orcish_mines) ? 9 : 20))
            give_thrown_weapons(monster, item_level, 4, 8);
        break;
    case MONS_GNOLL: case MONS_HILL_GIANT: case MONS_DRACONIAN_KNIGHT:
    case MONS_HAROLD: case MONS_JOZEF:  // Harold and Jozef, always
        // The two named types come first in the test, so they get nets without a draw.
        if (monster.type == MONS_HAROLD || monster.type == MONS_JOZEF || one_chance_in(20))
            give_fixed_missiles(monster, MI_THROWING_NET, item_level, race, roll_net_count);
        break;
    case MONS_URUG:
        give_fixed_missiles(monster, MI_JAVELIN, item_level, MAKE_ORCISH, roll_javelin_count);
        break;
    default: break;
    }
}

void give_monster_armour(monsters& monster, int item_level) {
    int level = item_level;
    // The level is a local copy that choose_armour may set to good_item_level; unique_armour_level
    // then leaves that value as it is.
    const armour_order order = choose_armour(monster.type, level);
    if (!order.any || take_template_slot() == NO_ITEM)
        return;
    if (monster_is_unique(monster))
        level = unique_armour_level(monster, level);
    const int index = make_unplaced(order.item_class, order.kind, level, order.race);
    if (index == NO_ITEM)
        return;
    // After a refusal the record has been destroyed, so the index must not be used again.
    if (!give_item_to_monster(monster, index, false))
        return;
    // The fixed colour goes on last, since give_item_to_monster sets a colour of its own and would
    // overwrite it. A record merged into another stack is no longer in use and is skipped.
    if (order.colour != no_colour && item_record_in_use(current_level.items[index]))
        current_level.items[index].colour = static_cast<unsigned char>(order.colour);
}
