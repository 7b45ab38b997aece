/*
 * Prices items in gold with integer arithmetic that cuts fractions, starting from base tables and
 * factors in tenths. item_gold_value picks a pricing rule by item class through unit_value, raises
 * the result to 1 and multiplies by the quantity. Unknown kinds and plusses are left out or
 * replaced by flat sums, so the identification bits must be set before pricing starts. Weapons,
 * armour and jewellery add the worth of random and unrandom artefacts, which artefact_gold_value
 * derives from their generated properties.
 */
#include "items/item_value.h"

#include <array>
#include <span>

#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/book_rarity.h"

namespace {

// A factor or value by number; any number outside the table reads the fallback.
int by_number(std::span<const int> table, int n, int fallback) {
    // The lower bound is tested before the cast, since a negative n turned into std::size_t would
    // index far past the end.
    return n >= 0 && n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : fallback;
}

constexpr std::array<int, NUM_WEAPONS> weapon_base_values = {
    10, 30, 35, 20, 40, 32, 45, 60, 45, 28, 65, 32, 52, 15, 31, 41, 51, 55, 32, 30, 17, 19, 65, 150,
    200, 100, 100, 200, 30, 40, 25, 40, 200, 130, 150, 60, 40, 42, 50, 65, 90, 10, 25, 30, 200, 45,
    200, 90};
// An array with too few initialisers is filled up with zeros, so a new weapon kind would silently
// be worth 0; the fixed size stops the build until the table is extended.
static_assert(weapon_base_values.size() == 48);

// Tenths, by weapon brand 0 to 18.
constexpr std::array<int, NUM_BRANDS> brand_factors = {10, 25, 25, 50, 30, 21, 23, 20, 64, 40,
                                                       30, 50, 50, 60, 50, 30, 30, 50, 10};

constexpr std::array<int, NUM_ARMOURS> armour_base_values = {
    7,   20,  40,  83,  110, 140, 150, 230, 45,  10,   25,   12,   15,  25,  75,  500, 130, 500, 750,
    500, 500, 750, 200, 300, 300, 400, 900, 1050, 1400, 1600, 3,    400, 650, 0,   0,   150, 150};
static_assert(armour_base_values.size() == 37);

// Tenths, by armour ego 0 to 18.
constexpr std::array<int, 19> ego_factors = {10, 40, 30, 30, 20, 30, 60, 30, 30, 30,
                                             5,  30, 40, 40, 30, 60, 50, 100, 30};

constexpr std::array<int, NUM_WANDS> wand_values = {75,  75, 70,  300, 45,  300, 100, 200, 200, 70,
                                                    175, 100, 200, 250, 175, 90, 90,  175, 45,  160};

constexpr std::array<int, 22> food_values = {40, 40, 8,  8,  4,  25, 120, 4,  18, 8, 12,
                                             12, 1,  4,  12, 1,  1,  4,   18, 15, 15, 4};

constexpr std::array<int, 23> scroll_values = {20, 30, 45, 2, 30, 20, 95, 48, 48, 75, 2, 1,
                                               1,  1,  30, 1, 35, 1,  520, 55, 200, 50, 200};

constexpr std::array<int, 26> potion_values = {20, 30, 25, 25, 350, 350, 350, 20, 1,   1,  1,  1,  55,
                                               10, 1,  1,  1,  500, 120, 50,  1,  30, 150, 50, 20, 70};

// What a known jewellery kind adds; the amulets start at 35.
constexpr std::array<int, NUM_JEWELLERY> jewellery_values = {
    75, 10, 30, 30, 30, 10, 30, 20, 100, -50, 25, 10, 25, 25, 10, 10, 35, 40, 30, 60, 40, 62, 62,
    42, 0,  0,  0,  0,  0,  0,  0,  0,  0,   0,   0,  20, 30, 30, 30, 30, 35, 25, 25, -50, 30};

int raise_to_one(int v) { return v < 1 ? 1 : v; }

int fixed_artefact_value(int special) {
    switch (special) {
    case 181: case 186: case 189: return 1200;
    case 183: return 800;
    case 184: return 700;
    case 187: return 1250;
    case 188: return 2000;
    case 190: return 1500;
    default: return 1000;
    }
}

int apply_make(int v, const item_record& item) {
    const unsigned race = item_race_bits(item);
    if (race == 0x4000000 || race == 0x2000000)
        return v * 12 / 10;
    if (race == 0x1000000)
        return v * 8 / 10;
    return v;
}

// Bonuses are applied before penalties, each to the result so far, and a plus of 0 changes
// nothing. With v = 30, p = 2 and q = -1: (30 + 4) * 16 / 10 = 54, then 54 - 5 - 1 = 48.
int weapon_plus_value(int v, int p, int q) {
    if (p >= 0)
        v = (v + 2 * p) * (3 * p + 10) / 10;
    if (q >= 0)
        v = (v + 2 * q) * (3 * q + 10) / 10;
    // The cube makes a penalty grow fast: p = -3 takes 5 + 27 = 32 away, and the floor keeps a
    // later step from starting below 1.
    if (p < 0)
        v = raise_to_one(v - 5 + p * p * p);
    if (q < 0)
        v = raise_to_one(v - 5 + q * q * q);
    return v;
}

// The artefact or cosmetic addition, then the curse: the last steps for weapons and armour.
int artefact_and_curse(int v, const item_record& item, bool kind_known) {
    // The addition comes before the curse, so the curse cuts it too: 100 with an unknown
    // artefact's 50 gives 150, cursed 90.
    if (item_is_random_artefact(item) || item_is_unrandom_artefact(item))
        v += kind_known ? 7 * artefact_gold_value(item) : 50;
    else if (kind_known && item_cosmetic_bits(item) != 0)
        v += 20;
    if (item_is_cursed(item))
        v = v * 6 / 10;
    return v;
}

int weapon_value(const item_record& item, bool kind_known, bool plusses_known) {
    // A fixed artefact whose properties are not known yet is priced below like an ordinary weapon
    // of its kind.
    if (item_is_fixed_artefact(item) && item_has_flags(item, IFLAG_PROPS_KNOWN))
        return fixed_artefact_value(item.special);
    int v = by_number(weapon_base_values, item.kind, 0);
    if (kind_known)
        v = v * by_number(brand_factors, weapon_brand(item), 10) / 10;
    v = apply_make(v, item);
    if (plusses_known)
        v = weapon_plus_value(v, item.plus, item.plus2);
    return artefact_and_curse(v, item, kind_known);
}

int missile_value(const item_record& item, bool plusses_known) {
    int v = 0;
    if (plusses_known) {
        if (item.plus < 0)
            return 1;
        v = 2 * item.plus;
    }
    switch (item.kind) {
    case MI_STONE: case MI_DART: case MI_LARGE_ROCK: return v + 1;
    case MI_ARROW: case MI_BOLT: case MI_NEEDLE: return v + 2;
    case MI_SLING_BULLET: case MI_JAVELIN: case MI_THROWING_NET: return v + 5;
    default: return v;
    }
}

int armour_value(const item_record& item, bool kind_known, bool plusses_known) {
    int v = by_number(armour_base_values, item.kind, 0);
    if (kind_known)
        v = v * by_number(ego_factors, armour_ego(item), 10) / 10;
    v = apply_make(v, item);
    if (plusses_known) {
        // Known plusses add 5 even when the plus is 0. Base 40 at +2 gives (45 + 60) * 18 / 10 =
        // 189; at -3 it gives 45 - 27 = 18.
        v += 5;
        const int p = item.plus;
        if (p >= 0)
            v = (v + 30 * p) * (4 * p + 10) / 10;
        else
            v = raise_to_one(v + p * p * p);
    }
    return artefact_and_curse(v, item, kind_known);
}

int wand_value(const item_record& item, bool kind_known, bool plusses_known) {
    if (!kind_known)
        return 200;
    const int base = by_number(wand_values, item.kind, 45);
    if (!plusses_known)
        return base;
    // A plus of 5 gives exactly the base, and 10 gives 110 for a base of 100. At 0 the result can
    // fall below zero, as 45 - 50 = -5, which item_gold_value raises to 1.
    return item.plus == 0 ? base - 50 : (item.plus + 45) * base / 50;
}

bool ring_kind_has_plusses(int kind) {
    return kind == RING_PROTECTION || kind == RING_STRENGTH || kind == RING_SLAYING ||
           kind == RING_EVASION || kind == RING_DEXTERITY || kind == RING_INTELLIGENCE;
}

// The factor 7 belongs to a known kind only: a cursed unknown ring is worth 40, a known ring
// of hunger 1.
int jewellery_value(const item_record& item, bool kind_known, bool plusses_known) {
    int v = item_is_cursed(item) ? -10 : 0;
    if (!kind_known)
        return v + 50;
    // Only positive plusses count here; a negative one takes nothing off. An uncursed +2 ring
    // whose table entry is 30 comes to (20 + 30) * 7 = 350.
    if (plusses_known && ring_kind_has_plusses(item.kind)) {
        if (item.plus > 0)
            v += 10 * item.plus;
        if (item.kind == RING_SLAYING && item.plus2 > 0)
            v += 10 * item.plus2;
    }
    v += by_number(jewellery_values, item.kind, 0);
    if (item_is_random_artefact(item) || item_is_unrandom_artefact(item)) {
        const int worth = artefact_gold_value(item);
        // A negative sum is dropped rather than added: a kind entry of -50 takes only 5 from the
        // artefact's worth.
        v = v < 0 ? worth - 5 : v + worth;
    }
    return 7 * v;
}

int staff_value(const item_record& item, bool kind_known, bool plusses_known) {
    if (!kind_known)
        return 120;
    const bool cheap = item.kind == STAFF_SMITING || item.kind == STAFF_WARDING ||
                       item.kind == STAFF_DISCOVERY || item.kind == STAFF_STRIKING;
    int v = cheap ? 150 : 250;
    // The division comes first, so only whole hundreds of plus2 pay: 250 adds 100, 99 adds
    // nothing.
    if (staff_is_rod(item) && plusses_known)
        v += 50 * (item.plus2 / 100);
    return v;
}

int misc_value(int kind, bool kind_known) {
    if (!kind_known) {
        switch (kind) {
        case 0: return 350;
        case 1: return 450;
        case 6: return 1000;
        case 21: return 5000;
        default: return 400;
        }
    }
    switch (kind) {
    case 0: return 400;
    case 1: return 500;
    case 6: return 5000;
    case 9: case 10: return 20;
    case 11: return 2000;
    case 21: return 10000;
    default: return 500;
    }
}

// Each class decides for itself what its unknown items are worth; food and orbs ignore
// identification. A result of 0 or less is allowed here because the caller raises it to 1.
int unit_value(const item_record& item) {
    const bool kind_known = item_kind_known(item);
    const bool plusses_known = item_has_flags(item, IFLAG_PLUSES_KNOWN);
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_value(item, kind_known, plusses_known);
    case ICLASS_MISSILE: return missile_value(item, plusses_known);
    case ICLASS_ARMOUR: return armour_value(item, kind_known, plusses_known);
    case ICLASS_WAND: return wand_value(item, kind_known, plusses_known);
    case ICLASS_FOOD: return by_number(food_values, item.kind, 0);
    case ICLASS_SCROLL: return kind_known ? by_number(scroll_values, item.kind, 0) : 10;
    case ICLASS_JEWELLERY: return jewellery_value(item, kind_known, plusses_known);
    case ICLASS_POTION: return kind_known ? by_number(potion_values, item.kind, 0) : 9;
    case ICLASS_BOOK: return kind_known ? 150 + 50 * book_rarity(item.kind) : 150;
    case ICLASS_STAFF: return staff_value(item, kind_known, plusses_known);
    case ICLASS_ORB: return 250000;
    case ICLASS_MISC: return misc_value(item.kind, kind_known);
    default: return 0;
    }
}

// Fire and cold: 5 (n squared + 1) when positive, -10 when negative.
int resistance_worth(int n) {
    // One level gives 10, two give 25 and three 50, while a penalty costs the same 10 at any size.
    if (n > 0)
        return 5 * (n * n + 1);
    return n < 0 ? -10 : 0;
}

}  // namespace

int item_gold_value(item_record& item, bool as_identified) {
    if (as_identified)
        item.flags |= IFLAG_FULLY_KNOWN;
    // The floor applies to one item, before the quantity: 12 items of unit value 0 cost 12.
    return raise_to_one(unit_value(item)) * item.quantity;
}

int artefact_gold_value(const item_record& item) {
    artefact_properties p;
    generate_artefact_properties(item, p);
    // Penalties are subtracted through the signs of the properties. AC 2 and strength 3 give 10 +
    // 6 + 18 = 34.
    int v = 10 + 3 * (p[ARTP_AC] + p[ARTP_EVASION] + p[ARTP_ACCURACY] + p[ARTP_DAMAGE]) +
            6 * (p[ARTP_STRENGTH] + p[ARTP_INTELLIGENCE] + p[ARTP_DEXTERITY]);
    v += resistance_worth(p[ARTP_FIRE]) + resistance_worth(p[ARTP_COLD]);
    if (p[ARTP_FIRE] > 0 && p[ARTP_COLD] > 0)
        v += 20;
    if (p[ARTP_NEGATIVE_ENERGY] > 0)
        v += 5 * (p[ARTP_NEGATIVE_ENERGY] * p[ARTP_NEGATIVE_ENERGY] + 1);
    if (p[ARTP_POISON] != 0)
        v += 15;
    if (p[ARTP_ELECTRICITY] != 0)
        v += 30;
    if (p[ARTP_MAGIC] != 0)
        v += p[ARTP_MAGIC] / 15 + 5;
    // Each of these counts once when present.
    const std::array<std::pair<int, int>, 11> present = {{
        {ARTP_EYESIGHT, 10}, {ARTP_LEVITATE, 3}, {ARTP_BLINK, 3}, {ARTP_CAN_TELEPORT, 5},
        {ARTP_BERSERK, 5}, {ARTP_MAPPING, 15}, {ARTP_INVISIBLE, 20}, {ARTP_ANGRY, -3},
        {ARTP_CAUSE_TELEPORTATION, -3}, {ARTP_NOISES, -5}, {ARTP_PREVENT_TELEPORTATION, -8},
    }};
    for (const auto& [property, worth] : present)
        if (p[property] != 0)
            v += worth;
    if (p[ARTP_PREVENT_SPELLCASTING] != 0)
        v -= 10;
    if (p[ARTP_MUTAGENIC] != 0)
        v -= 3 * p[ARTP_MUTAGENIC] + 5;
    // A negative metabolism property raises the worth. The total is cut at 0 only after all sums,
    // so good properties can first make up for bad ones.
    v -= 2 * p[ARTP_METABOLISM];
    return v < 0 ? 0 : v;
}
