/*
 * Fills an item template with the weapon a monster type should carry and tells the caller which
 * make to ask for. The entry point clears the item class, then typed_weapon tries the one-kind
 * rows, the kind tables and last a switch with the special cases; the first to claim the type
 * decides. A path that orders nothing leaves the class at ICLASS_NONE, which stands for no weapon.
 * The level is passed by reference, so some types raise it for the caller as well.
 */
#include "monsters/monster_weapon_choice.h"

#include <array>
#include <utility>

#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "monsters/monster_items.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

// Values for the race field of the result, handed back to the caller rather than written to the
// template.
constexpr int make_elven = 1;
constexpr int make_orcish = 3;
constexpr int make_none = 100;
constexpr int make_random = 250;
constexpr int good_item_level = 351;
constexpr int branch_hall_of_blades = 11;
constexpr int draconian_genus = MONS_DRACONIAN;

enum console_colour : int { cyan = 3, red = 4, dark_grey = 8, white = 15 };

constexpr unsigned glowing = 0x10000;
constexpr unsigned runed = 0x20000;

// A table of kinds by the lowest value of a draw that gives each, highest first.
using kind_bounds = std::pair<int, int>;

// Entries must run from high to low, because the first bound the draw reaches wins. In table_a a
// draw of 100 misses 109 and stops at 89, a halberd.
template <std::size_t N>
int kind_by_draw(int draw, const std::array<kind_bounds, N>& table) {
    for (const auto& [lowest, kind] : table)
        if (draw >= lowest)
            return kind;
    return table.back().second;
}

// Drawn with random2(240). A kind's share is the gap up to the bound above it: flail covers 153 to
// 179, 27 draws in 240, and dagger 210 to 239, 30 draws. Moving a bound therefore changes the odds
// of two kinds.
constexpr std::array<kind_bounds, 14> table_a = {{
    {210, WPN_DAGGER}, {180, WPN_CLUB}, {153, WPN_FLAIL}, {129, WPN_HAND_AXE}, {109, WPN_HAMMER},
    {89, WPN_HALBERD}, {69, WPN_SHORT_SWORD}, {49, WPN_MACE}, {39, WPN_WHIP}, {29, WPN_TRIDENT},
    {19, WPN_FALCHION}, {9, WPN_MORNINGSTAR}, {3, WPN_WAR_AXE}, {0, WPN_SPIKED_FLAIL},
}};

// Drawn with random2(120), so long sword has the 10 draws from 110 to 119, while broad axe and
// spiked flail have a single draw each.
constexpr std::array<kind_bounds, 14> table_b = {{
    {110, WPN_LONG_SWORD}, {100, WPN_SHORT_SWORD}, {90, WPN_SCIMITAR}, {80, WPN_BATTLEAXE},
    {70, WPN_HAND_AXE}, {60, WPN_HALBERD}, {50, WPN_GLAIVE}, {40, WPN_MORNINGSTAR},
    {30, WPN_GREAT_MACE}, {20, WPN_TRIDENT}, {11, WPN_WAR_AXE}, {2, WPN_FLAIL}, {1, WPN_BROAD_AXE},
    {0, WPN_SPIKED_FLAIL},
}};

// Drawn with random2(25): great sword takes 21 to 24, 4 draws in 25, and the last four kinds get
// one each.
constexpr std::array<kind_bounds, 10> table_c = {{
    {21, WPN_GREAT_SWORD}, {17, WPN_LONG_SWORD}, {13, WPN_BATTLEAXE}, {9, WPN_WAR_AXE},
    {6, WPN_GREAT_MACE}, {4, WPN_DIRE_FLAIL}, {3, WPN_LOCHABER_AXE}, {2, WPN_GLAIVE},
    {1, WPN_BROAD_AXE}, {0, WPN_HALBERD},
}};

// Drawn with random2(100): long sword has 20 draws, longbow the lowest 6.
constexpr std::array<kind_bounds, 7> deep_elf_fighter_weapons = {{
    {80, WPN_LONG_SWORD}, {60, WPN_SHORT_SWORD}, {46, WPN_SCIMITAR}, {32, WPN_MACE}, {19, WPN_BOW},
    {6, WPN_HAND_CROSSBOW}, {0, WPN_LONGBOW},
}};

// Listing the long sword twice gives it 2 chances in 6.
constexpr std::array<int, 6> deep_elf_caster_weapons = {WPN_WHIP, WPN_DAGGER, WPN_SABRE, WPN_SHORT_SWORD,
                                                        WPN_LONG_SWORD, WPN_LONG_SWORD};

// The order matters: hell_knight_weapon tries them in turn, and a later success replaces an
// earlier one.
constexpr std::array<int, 9> hell_knight_upgrades = {
    WPN_HALBERD, WPN_GLAIVE, WPN_GREAT_MACE, WPN_BATTLEAXE, WPN_WAR_AXE,
    WPN_BROAD_AXE, WPN_DEMON_TRIDENT, WPN_DEMON_BLADE, WPN_DEMON_WHIP,
};

constexpr std::array<int, 5> hell_knight_brands = {SPWPN_DRAINING, SPWPN_VORPAL, SPWPN_PAIN, SPWPN_DISTORTION,
                                                   SPWPN_SPEED};

constexpr std::array<int, 6> salamander_weapons = {WPN_HALBERD, WPN_BOW,     WPN_GLAIVE,
                                                   WPN_SPEAR,   WPN_TRIDENT, WPN_GREAT_SWORD};

// Fills the class and kind of the template.
void order(item_record& weapon, int item_class, int kind) {
    weapon.item_class = static_cast<item_class_type>(item_class);
    weapon.kind = static_cast<unsigned char>(kind);
}

void order_weapon(item_record& weapon, int kind) { order(weapon, ICLASS_WEAPON, kind); }

void roll_table_a(item_record& weapon) {
    // One time in 5 the template is left as it was, so this table gives no weapon.
    if (!one_chance_in(5))
        order_weapon(weapon, kind_by_draw(random2(240), table_a));
}

void roll_table_b(item_record& weapon) { order_weapon(weapon, kind_by_draw(random2(120), table_b)); }

// The plus given here stays on the template: make_random_item does not carry it over.
void roll_table_c(item_record& weapon) {
    order_weapon(weapon, kind_by_draw(random2(25), table_c));
    if (one_chance_in(4))
        weapon.plus = static_cast<short>(weapon.plus + 1 + random2(3));
}

// "n in m: this" takes the draws below n of random2(m); "nothing n times in m" the top n.
bool nothing_times_in(int n, int m) { return random2(m) >= m - n; }

// A dagger on heads, a club on tails, nothing two times in five.
void roll_dagger_or_club(item_record& weapon) {
    if (nothing_times_in(2, 5))
        return;
    order_weapon(weapon, coinflip() ? WPN_DAGGER : WPN_CLUB);
}

// Orcish one time in 3, the roll made before the weapon.
int roll_orcish_or_random() { return one_chance_in(3) ? make_orcish : make_random; }

void roll_giant_club(item_record& weapon) {
    order_weapon(weapon, one_chance_in(3) ? WPN_GIANT_SPIKED_CLUB : WPN_GIANT_CLUB);
}

void roll_big_flail_or_mace(item_record& weapon) {
    order_weapon(weapon, one_chance_in(10) ? WPN_DIRE_FLAIL : WPN_GREAT_MACE);
}

void set_plusses(item_record& weapon, int plus, int plus2) {
    weapon.plus = static_cast<short>(plus);
    weapon.plus2 = static_cast<short>(plus2);
}

// Red, one time in 3 dark grey instead, then one time in 5 cyan instead.
int roll_fiery_colour() {
    int colour = red;
    if (one_chance_in(3))
        colour = dark_grey;
    // This roll overrides either earlier colour, so the odds come to 3 in 15 cyan, 4 in 15 dark
    // grey and 8 in 15 red.
    if (one_chance_in(5))
        colour = cyan;
    return colour;
}

monster_weapon_choice angel_weapon(item_record& weapon) {
    // Holy wrath goes with the maces alone: 1 time in 9 a great mace, 2 in 9 a mace. The long
    // sword of the other 6 in 9 gets no brand here.
    if (one_chance_in(3)) {
        order_weapon(weapon, one_chance_in(3) ? WPN_GREAT_MACE : WPN_MACE);
        weapon.special = SPWPN_HOLY_WRATH;
    } else {
        order_weapon(weapon, WPN_LONG_SWORD);
    }
    // Drawn in its own statement to fix the order of the two draws; as two arguments of one call
    // they could be evaluated either way round.
    const int plus = 1 + random2(3);
    set_plusses(weapon, plus, 1 + random2(3));
    weapon.colour = white;
    set_item_cosmetic_bits(weapon, glowing);
    return {make_random, true};
}

monster_weapon_choice daeva_weapon(item_record& weapon) {
    order_weapon(weapon, one_chance_in(4) ? WPN_BLESSED_BLADE : WPN_LONG_SWORD);
    weapon.special = SPWPN_HOLY_WRATH;
    const int plus = 1 + random2(3);
    set_plusses(weapon, plus, 1 + random2(3));
    weapon.colour = white;
    set_item_cosmetic_bits(weapon, glowing);
    return {make_random, true};
}

monster_weapon_choice wight_weapon(item_record& weapon) {
    // The offsets step through consecutive weapon kinds, 4 from WPN_WAR_AXE or 12 from WPN_MACE,
    // so renumbering the kinds changes what this can give.
    order_weapon(weapon, one_chance_in(6) ? WPN_WAR_AXE + random2(4) : WPN_MACE + random2(12));
    // Half the time the kind is all that is chosen; the plusses, the 1 in 5 freezing brand and the
    // 1 in 3 curse belong to the other half.
    if (!coinflip())
        return {make_random, false};
    const int plus = 1 + random2(3);
    set_plusses(weapon, plus, 1 + random2(3));
    if (one_chance_in(5))
        weapon.special = SPWPN_FREEZING;
    if (one_chance_in(3))
        curse_item(weapon);
    return {make_none, true};
}

monster_weapon_choice efreet_weapon(item_record& weapon) {
    order_weapon(weapon, WPN_SCIMITAR);
    const int plus = random2(5);
    set_plusses(weapon, plus, random2(5));
    weapon.special = SPWPN_FLAMING;
    weapon.colour = red;
    return {make_none, true};
}

monster_weapon_choice hell_knight_weapon(item_record& weapon) {
    order_weapon(weapon, WPN_LONG_SWORD + random2(3));
    // There is no early exit, so the last success stands. The starting sword survives all nine
    // rolls about 1 time in 4; demon whip, the last, comes up 1 time in 7, but halberd, which
    // needs eight later failures, about 1 in 24.
    for (int kind : hell_knight_upgrades)
        if (one_chance_in(7))
            weapon.kind = static_cast<unsigned char>(kind);
    const int look = random2(3);
    set_item_cosmetic_bits(weapon, look == 1 ? glowing : look == 2 ? runed : 0);
    // Flaming comes 3 times in 9 and one of the five other brands 2 in 9; in the remaining 4 in 9
    // special keeps the value the template came with.
    if (one_chance_in(3))
        weapon.special = SPWPN_FLAMING;
    else if (one_chance_in(3))
        weapon.special = hell_knight_brands[static_cast<std::size_t>(random2(5))];
    // These add 0 to 5 to what the template already holds, where set_plusses overwrites it.
    weapon.plus = static_cast<short>(weapon.plus + random2(6));
    weapon.plus2 = static_cast<short>(weapon.plus2 + random2(6));
    weapon.colour = static_cast<unsigned char>(roll_fiery_colour());
    return {make_random, true};
}

monster_weapon_choice fire_giant_weapon(item_record& weapon) {
    order_weapon(weapon, WPN_GREAT_SWORD);
    weapon.special = SPWPN_FLAMING;
    weapon.colour = static_cast<unsigned char>(roll_fiery_colour());
    return {make_random, true};
}

monster_weapon_choice frost_giant_weapon(item_record& weapon) {
    order_weapon(weapon, WPN_BATTLEAXE);
    weapon.special = SPWPN_FREEZING;
    weapon.colour = one_chance_in(3) ? white : cyan;
    return {make_random, true};
}

monster_weapon_choice salamander_weapon(item_record& weapon) {
    const int kind = salamander_weapons[static_cast<std::size_t>(random2(6))];
    order_weapon(weapon, kind);
    // The bow takes a different brand from the melee kinds, so the kind has to be drawn first.
    weapon.special = kind == WPN_BOW ? SPWPN_FLAME : SPWPN_FLAMING;
    const int plus = random2(5);
    set_plusses(weapon, plus, random2(5));
    weapon.colour = red;
    return {make_none, true};
}

// A fixed artefact; nothing when it cannot be made here.
monster_weapon_choice fixed_artefact_weapon(item_record& weapon, int special) {
    // On failure the class goes back to ICLASS_NONE, which the caller reads as no weapon; the
    // returned values are the same either way.
    if (!make_fixed_artefact_weapon(weapon, you.level_type == 2, special))
        weapon.item_class = ICLASS_NONE;
    return {make_random, true};
}

monster_weapon_choice orc_knight_weapon(item_record& weapon, bool second) {
    // A second weapon is ruled out before the roll, so no draw is spent on the crossbow and the
    // table is used directly.
    if (!second && one_chance_in(9)) {
        order_weapon(weapon, WPN_CROSSBOW);
        return {make_none, false};
    }
    roll_table_c(weapon);
    return {make_orcish, false};
}

monster_weapon_choice big_kobold_weapon(item_record& weapon) {
    // Out of 25 equal parts, 6 give nothing, 4 give darts and 15 a melee kind; the doubled entries
    // there give short sword and dagger 6 each, and club 3.
    if (random2(5) < 2) {
        if (nothing_times_in(3, 5))
            return {make_random, false};
        order(weapon, ICLASS_MISSILE, MI_DART);
        return {make_none, false};
    }
    static constexpr std::array<int, 5> kinds = {WPN_CLUB, WPN_SHORT_SWORD, WPN_SHORT_SWORD, WPN_DAGGER, WPN_DAGGER};
    order_weapon(weapon, kinds[static_cast<std::size_t>(random2(5))]);
    return {make_random, false};
}

monster_weapon_choice blademaster_weapon(const monsters& monster, item_record& weapon) {
    const item_record* held = monster_inventory_item(monster, MSLOT_WEAPON);
    // The kind of a weapon already held is copied, so the two blades match. With an empty slot or
    // another class of item, weights of 40, 10 and 2 out of 52 decide.
    if (held != nullptr && held->item_class == ICLASS_WEAPON)
        order_weapon(weapon, held->kind);
    else
        order_weapon(weapon, pick_weighted_of_list(40, WPN_SABRE, 10, WPN_SHORT_SWORD, 2, WPN_QUICK_BLADE));
    return {make_elven, false};
}

// Types whose weapon is one fixed kind and make.
bool fixed_weapon(int type, item_record& weapon, monster_weapon_choice& choice) {
    struct row {
        int type, item_class, kind, race;
    };
    static constexpr row rows[] = {
        {28, ICLASS_MISSILE, MI_LARGE_ROCK, make_none},   // cyclops
        {136, ICLASS_MISSILE, MI_LARGE_ROCK, make_none},  // stone giant
        {310, ICLASS_MISSILE, MI_LARGE_ROCK, make_none},  // Polyphemus
        {53, ICLASS_WEAPON, WPN_DAGGER, make_orcish},     // kobold demonologist
        {54, ICLASS_WEAPON, WPN_DAGGER, make_orcish},     // orc wizard
        {103, ICLASS_WEAPON, WPN_DAGGER, make_orcish},    // orc sorcerer
        {110, ICLASS_WEAPON, WPN_DAGGER, make_random},    // necromancer
        {111, ICLASS_WEAPON, WPN_DAGGER, make_random},    // wizard
        {286, ICLASS_WEAPON, WPN_DAGGER, make_random},    // Psyche
        {288, ICLASS_WEAPON, WPN_DAGGER, make_random},    // Donald
        {294, ICLASS_WEAPON, WPN_DAGGER, make_random},    // Josephine
        {298, ICLASS_WEAPON, WPN_DAGGER, make_random},    // Agnes
        {133, ICLASS_WEAPON, WPN_CROSSBOW, make_none},    // yaktaur
        {377, ICLASS_WEAPON, WPN_CROSSBOW, make_none},    // yaktaur captain
        {233, ICLASS_WEAPON, WPN_DEMON_WHIP, make_none},  // Balrug
        {283, ICLASS_WEAPON, WPN_SCYTHE, make_none},      // Sigmund
        {331, ICLASS_WEAPON, WPN_LONGBOW, make_elven},    // deep elf master archer
        {340, ICLASS_MISC, MISC_HORN_OF_GERYON, make_random},  // Geryon
    };
    for (const row& r : rows) {
        if (r.type != type)
            continue;
        order(weapon, r.item_class, r.kind);
        choice.race = r.race;
        return true;
    }
    return false;
}

// Types that take one of the kind tables.
bool table_weapon(int type, item_record& weapon, monster_weapon_choice& choice) {
    if (monster_type_among(type, {MONS_ORC, MONS_ORC_PRIEST})) {
        roll_table_a(weapon);
        choice.race = make_orcish;
    } else if (monster_type_among(type, {MONS_TERENCE, MONS_DRACONIAN, MONS_DRACONIAN_ZEALOT})) {
        roll_table_a(weapon);
        choice.race = make_random;
    } else if (monster_type_among(type, {MONS_ORC_WARRIOR, MONS_ORC_HIGH_PRIEST, MONS_BLORK_THE_ORC})) {
        roll_table_b(weapon);
        choice.race = make_orcish;
    } else if (monster_type_among(type, {MONS_DANCING_WEAPON, MONS_NAGA, MONS_NAGA_MAGE, MONS_MICHAEL,
            MONS_JOSEPH, MONS_HAROLD, MONS_LOUISE, MONS_FRANCIS, MONS_FRANCES, MONS_RUPERT, MONS_WAYNE,
            MONS_BLACK_DRACONIAN, MONS_MOTTLED_DRACONIAN, MONS_YELLOW_DRACONIAN, MONS_GREEN_DRACONIAN,
            MONS_PURPLE_DRACONIAN, MONS_RED_DRACONIAN, MONS_WHITE_DRACONIAN, MONS_PALE_DRACONIAN, MONS_TIAMAT,
            MONS_SKELETAL_WARRIOR})) {
        roll_table_b(weapon);
        choice.race = make_random;
    } else if (type == MONS_URUG) {
        roll_table_c(weapon);
        choice.race = make_orcish;
    } else if (monster_type_among(type, {MONS_NORBERT, MONS_JOZEF, MONS_DRACONIAN_KNIGHT, MONS_VAULT_GUARD,
            MONS_VAMPIRE_KNIGHT})) {
        roll_table_c(weapon);
        choice.race = make_random;
    } else {
        return false;
    }
    return true;
}

monster_weapon_choice typed_weapon(const monsters& monster, item_record& weapon, int& level, bool second) {
    const int type = monster.type;
    monster_weapon_choice choice;
    if (fixed_weapon(type, weapon, choice) || table_weapon(type, weapon, choice))
        return choice;
    switch (type) {
    case MONS_CENTAUR: case MONS_CENTAUR_WARRIOR:
        order_weapon(weapon, type == MONS_CENTAUR_WARRIOR && one_chance_in(3) ? WPN_LONGBOW : WPN_BOW);
        return {make_none, false};
    case MONS_RED_DEVIL:
        // Nothing 3 times in 9, a demon trident 2 in 9 and a trident 4 in 9.
        if (random2(3) >= 2)
            return {make_random, false};
        order_weapon(weapon, one_chance_in(3) ? WPN_DEMON_TRIDENT : WPN_TRIDENT);
        return {make_none, false};
    case MONS_ETTIN: case MONS_TWO_HEADED_OGRE: {
        roll_giant_club(weapon);
        // The roll stands first, so it is made for both types. An ettin then trades the giant club
        // for a dire flail or great mace every time, a two-headed ogre 1 time in 10.
        if (one_chance_in(10) || type == MONS_ETTIN)
            roll_big_flail_or_mace(weapon);
        return {make_none, false};
    }
    case MONS_OGRE: case MONS_HILL_GIANT: case MONS_EROLCHA:
        roll_giant_club(weapon);
        if (one_chance_in(10))
            roll_big_flail_or_mace(weapon);
        return {make_none, false};
    case MONS_GOBLIN: {
        // Rolled before the weapon is known; the sling path drops it for make_none.
        const int race = roll_orcish_or_random();
        // The 1 in 12 roll comes before the level test, so at level 0 it is spent without giving a
        // sling.
        if (!second && one_chance_in(12) && level != 0) {
            order_weapon(weapon, WPN_SLING);
            return {make_none, false};
        }
        roll_dagger_or_club(weapon);
        return {race, false};
    }
    case MONS_HOBGOBLIN: {
        const int race = roll_orcish_or_random();
        if (!nothing_times_in(2, 5))
            order_weapon(weapon, WPN_CLUB);
        return {race, false};
    }
    case MONS_KOBOLD:
        // Here the level test comes first, so below 2 no draw is made. Without a blowgun the odds
        // are those of the big kobold.
        if (level >= 2 && one_chance_in(10)) {
            order_weapon(weapon, WPN_BLOWGUN);
            return {make_random, false};
        }
        return big_kobold_weapon(weapon);
    case MONS_BIG_KOBOLD: return big_kobold_weapon(weapon);
    case MONS_ANGEL: return angel_weapon(weapon);
    case MONS_WIGHT: case MONS_NORRIS: return wight_weapon(weapon);
    case MONS_EFREET: case MONS_ERICA: return efreet_weapon(weapon);
    case MONS_REAPER:
        order_weapon(weapon, WPN_SCYTHE);
        // Written through the reference, so the caller goes on with the raised level.
        level = good_item_level;
        return {make_none, false};
    case MONS_HELL_KNIGHT: case MONS_MAUD: case MONS_FREDERICK: case MONS_MARGERY:
        return hell_knight_weapon(weapon);
    case MONS_GNOLL: case MONS_OGRE_MAGE: case MONS_NAGA_WARRIOR: case MONS_EDMUND: case MONS_DUANE:
    case MONS_GREATER_NAGA: {  // gnoll and the spear carriers
        // One in 5 goes without; the doubled spear then comes to 8 in 25 overall, the other three
        // kinds to 4 in 25 each.
        if (random2(5) >= 4)
            return {make_none, false};
        static constexpr std::array<int, 5> kinds = {WPN_CLUB, WPN_HALBERD, WPN_FLAIL, WPN_SPEAR, WPN_SPEAR};
        order_weapon(weapon, kinds[static_cast<std::size_t>(random2(5))]);
        return {make_none, false};
    }
    case MONS_FIRE_GIANT: return fire_giant_weapon(weapon);
    case MONS_FROST_GIANT: return frost_giant_weapon(weapon);
    case MONS_CEREBOV: return fixed_artefact_weapon(weapon, SPWPN_SWORD_OF_CEREBOV);
    case MONS_DISPATER: return fixed_artefact_weapon(weapon, SPWPN_STAFF_OF_DISPATER);
    case MONS_ASMODEUS: return fixed_artefact_weapon(weapon, SPWPN_SCEPTRE_OF_ASMODEUS);
    case MONS_ORC_WARLORD:
        if (one_chance_in(3))
            level = good_item_level;
        return orc_knight_weapon(weapon, second);
    case MONS_ORC_KNIGHT: return orc_knight_weapon(weapon, second);
    case MONS_DEEP_ELF_SOLDIER: case MONS_DEEP_ELF_FIGHTER: case MONS_DEEP_ELF_KNIGHT:
    case MONS_DEEP_ELF_PRIEST: case MONS_DEEP_ELF_HIGH_PRIEST: // deep elf fighters and priests
        order_weapon(weapon, kind_by_draw(random2(100), deep_elf_fighter_weapons));
        return {make_elven, false};
    case MONS_DEEP_ELF_MAGE: case MONS_DEEP_ELF_SUMMONER: case MONS_DEEP_ELF_CONJURER:
    case MONS_DEEP_ELF_DEMONOLOGIST: case MONS_DEEP_ELF_ANNIHILATOR: case MONS_DEEP_ELF_SORCERER:
    case MONS_DEEP_ELF_DEATH_MAGE: case MONS_DRACONIAN_CALLER: case MONS_DRACONIAN_SHIFTER:
    case MONS_DRACONIAN_ANNIHILATOR:
    case MONS_DRACONIAN_SCORCHER:  // deep elf and draconian casters
        order_weapon(weapon, deep_elf_caster_weapons[static_cast<std::size_t>(random2(6))]);
        // Elves and draconians share the kinds but not the make, which follows the genus.
        return {monster_type_genus(type) == draconian_genus ? make_random : make_elven, false};
    case MONS_JESSICA: case MONS_IJYB:
        roll_dagger_or_club(weapon);
        return {make_random, false};
    case MONS_DEEP_ELF_BLADEMASTER: return blademaster_weapon(monster, weapon);
    case MONS_DAEVA: return daeva_weapon(weapon);
    case MONS_SALAMANDER: return salamander_weapon(weapon);
    // The class cleared by choose_monster_weapon still stands here, so types not named above get
    // no weapon.
    default: return {make_random, false};
    }
}

}  // namespace

bool monster_type_among(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

monster_weapon_choice choose_monster_weapon(const monsters& monster, item_record& weapon, int& level,
                                            bool second) {
    // Just the class is cleared. Kind, plusses, brand and colour keep what the caller put there
    // unless a path sets them, and hell_knight_weapon builds on the plusses, so the template
    // should arrive with the base values wanted.
    weapon.item_class = ICLASS_NONE;
    // This raises the level alone; the kind still comes from table_b, as for a dancing weapon
    // elsewhere.
    if (monster.type == MONS_DANCING_WEAPON && player_in_branch(branch_hall_of_blades))
        level = good_item_level;
    return typed_weapon(monster, weapon, level, second);
}
