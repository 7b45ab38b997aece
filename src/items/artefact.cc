// Artefacts: predicates, the per-game bookkeeping, the makers and the property roll.
#include "items/artefact.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/player.h"

// One entry for each row of unrandom_artefact_table, 1 once that artefact has been made;
// choose_unrandom_artefact passes over such rows.
std::array<unsigned char, NUM_UNRANDOM_ARTEFACTS> unrandart_created{};

namespace {

// Keeps 24 bits. make_item_random_artefact masks the number it stores and artefact_seed masks it
// again on reading, so both see the same seed.
constexpr int random_artefact_seed_mask = 0xffffff;
constexpr int colour_red = 4;
constexpr int colour_yellow = 14;

bool is_jewellery_of(const item_record& item, int kind) {
    return item.item_class == ICLASS_JEWELLERY && item.kind == kind;
}

bool is_armour_of(const item_record& item, int kind) {
    return item.item_class == ICLASS_ARMOUR && item.kind == kind;
}

// The unique_item_status entry of a fixed artefact or an Orb kind; -1 when it has none.
int unique_item_index(int item_class, int special_or_kind) {
    // Three ranges share one array: the first weapons start at 0, Orb kinds 4 to 19 take 7 to 22,
    // and the later weapons start at 24. A longer range must not run into the next one.
    if (item_class == ICLASS_WEAPON) {
        if (special_or_kind >= SPWPN_SINGING_SWORD && special_or_kind <= SPWPN_SWORD_OF_ZONGULDROK)
            return special_or_kind - SPWPN_SINGING_SWORD;
        if (special_or_kind >= SPWPN_SWORD_OF_POWER && special_or_kind <= SPWPN_STAFF_OF_WUCAD_MU)
            return special_or_kind - SPWPN_SWORD_OF_POWER + 24;
    } else if (item_class == ICLASS_ORB) {
        if (special_or_kind >= 4 && special_or_kind <= 19)
            return special_or_kind - 4 + 7;
    }
    return -1;
}

struct fixed_artefact_row {
    int kind;
    int plus;
    int plus2;
};

// Indexed by special - 181; the Mace of Variability's plusses are rolled.
constexpr fixed_artefact_row fixed_artefact_rows[] = {
    {WPN_LONG_SWORD, 7, 6},     {WPN_BATTLEAXE, 3, 11},    {WPN_SCYTHE, 13, 13},
    {WPN_MACE, 0, 0},           {WPN_GLAIVE, 0, 12},       {WPN_MACE, 7, 6},
    {WPN_LONG_SWORD, 9, 9},     {WPN_GREAT_SWORD, 6, 6},   {WPN_QUARTERSTAFF, 4, 4},
    {WPN_QUARTERSTAFF, 7, 7},   {WPN_GREAT_SWORD, 0, 0},   {WPN_DAGGER, 27, -1},
    {WPN_QUARTERSTAFF, 0, 0},   {WPN_DAGGER, 3, 4},        {WPN_QUARTERSTAFF, 0, 0},
};
// The table is indexed by position, so a row too few or too many stops the build instead of
// reading past the end.
static_assert(std::size(fixed_artefact_rows) == SPWPN_STAFF_OF_WUCAD_MU - SPWPN_SINGING_SWORD + 1);

int rnd3() { return random2(3); }

// 1 + three draws of random2(3): the size of an AC or EV bonus, and of every penalty.
int three_rnd3() {
    // The sum runs from 1 to 7, with 4 as its middle.
    const int a = rnd3();
    const int b = rnd3();
    const int c = rnd3();
    return 1 + a + b + c;
}

// 1 + random2(3) + random2(2), drawn in that order: the size of a stat, accuracy or damage bonus.
int small_bonus() {
    // Runs from 1 to 4. The draws stand in separate statements because C++ leaves the order in
    // which the operands of + are evaluated open, and swapping these two would give the same seed
    // another bonus.
    const int a = rnd3();
    const int b = random2(2);
    return 1 + a + b;
}

// A three-dice bonus, turned into a penalty 1 time in 4; power follows.
void roll_ac_like(int& value, int& power) {
    // The penalty is subtracted from the bonus, not put in its place: 5 less 3 leaves 2, and 3
    // less 3 leaves 0, which later counts as no property. With a penalty the result lies between
    // -6 and 6 and power ends where it began.
    value = three_rnd3();
    ++power;
    if (one_chance_in(4)) {
        value -= three_rnd3();
        --power;
    }
}

void roll_stat_like(int& value, int& power) {
    // The same scheme with the smaller bonus: 1 to 4, or -6 to 3 after a penalty.
    value = small_bonus();
    ++power;
    if (one_chance_in(4)) {
        value -= three_rnd3();
        --power;
    }
}

// The stat that the item already gives, which a boost must not repeat; -1 for none.
int own_stat_property(const item_record& item) {
    if (item.item_class == ICLASS_ARMOUR || is_jewellery_of(item, RING_PROTECTION))
        return ARTP_AC;
    if (is_jewellery_of(item, RING_EVASION))
        return ARTP_EVASION;
    if (is_jewellery_of(item, RING_STRENGTH))
        return ARTP_STRENGTH;
    if (is_jewellery_of(item, RING_INTELLIGENCE))
        return ARTP_INTELLIGENCE;
    if (is_jewellery_of(item, RING_DEXTERITY))
        return ARTP_DEXTERITY;
    return -1;
}

// One of AC, EV, Str, Int, Dex that the item does not already give; 1 when it is a bonus.
int random_stat_boost(const item_record& item, artefact_properties& props) {
    const int excluded = own_stat_property(item);
    int stat;
    if (excluded < 0) {
        stat = ARTP_AC + random2(5);
    } else {
        // Draws among four and steps over the excluded one: if that is the second of the five,
        // draws 0, 1, 2, 3 become 0, 2, 3, 4. The five stats must therefore stay consecutive from
        // ARTP_AC.
        stat = ARTP_AC + random2(4);
        if (stat >= excluded)
            ++stat;
    }
    const bool ac_like = stat == ARTP_AC || stat == ARTP_EVASION;
    // Called on an empty set, so the subtraction starts from 0 and gives -1 to -7. Neither branch
    // can leave the stat at 0.
    if (one_chance_in(4)) {
        props[stat] -= three_rnd3();
        return 0;
    }
    props[stat] = ac_like ? three_rnd3() : small_bonus();
    return 1;
}

// The rings of fire and ice and the three dragon armours are barred from both the fire and the
// cold roll, the protection rings just from their own. The same answer also spares the item the
// matching vulnerability.
bool fire_excluded(const item_record& item) {
    return is_jewellery_of(item, RING_PROTECTION_FROM_FIRE) || is_jewellery_of(item, RING_FIRE)
           || is_jewellery_of(item, RING_ICE) || is_armour_of(item, ARM_DRAGON_ARMOUR)
           || is_armour_of(item, ARM_ICE_DRAGON_ARMOUR) || is_armour_of(item, ARM_GOLD_DRAGON_ARMOUR);
}

bool cold_excluded(const item_record& item) {
    return is_jewellery_of(item, RING_PROTECTION_FROM_COLD) || is_jewellery_of(item, RING_FIRE)
           || is_jewellery_of(item, RING_ICE) || is_armour_of(item, ARM_DRAGON_ARMOUR)
           || is_armour_of(item, ARM_ICE_DRAGON_ARMOUR) || is_armour_of(item, ARM_GOLD_DRAGON_ARMOUR);
}

void roll_weapon_brand(const item_record& item, artefact_properties& props, int& power) {
    const int kind = item.kind;
    // Starts with a brand number from 1 to 15; three further chances of 1 in 6 replace it by 1 or
    // 2, by 5 to 8, or by vorpal. A later hit overrides an earlier one.
    int brand = 1 + random2(15);
    if (one_chance_in(6))
        brand = 1 + random2(2);
    if (one_chance_in(6))
        brand = 5 + random2(4);
    if (one_chance_in(6))
        brand = SPWPN_VORPAL;

    if (brand == SPWPN_FLAME || brand == SPWPN_FROST || brand == SPWPN_PROTECTION)
        brand = SPWPN_NORMAL;
    // Disruption stays on maces, great maces and hammers alone.
    if (brand == SPWPN_DISRUPTION && kind != WPN_MACE && kind != WPN_GREAT_MACE && kind != WPN_HAMMER)
        brand = SPWPN_NORMAL;
    if (brand == SPWPN_SPEED && kind == WPN_QUICK_BLADE)
        brand = SPWPN_NORMAL;

    // A launcher discards the roll above and is left plain two times in three. Otherwise, out of
    // 20, ten give one of the three brands numbered from vorpal, four venom, four protection and
    // two speed.
    if (item_is_launcher(item)) {
        brand = SPWPN_NORMAL;
        if (one_chance_in(3)) {
            const int r = random2(20);
            if (r < 10)
                brand = SPWPN_VORPAL + random2(3);
            else if (r < 14)
                brand = SPWPN_VENOM;
            else if (r < 18)
                brand = SPWPN_PROTECTION;
            else
                brand = SPWPN_SPEED;
        }
        if (kind == WPN_BLOWGUN && (brand == SPWPN_VORPAL || brand == SPWPN_VENOM))
            brand = SPWPN_NORMAL;
    }

    // An ordinary weapon loses its brand one time in three; otherwise power rises by 1, even if
    // the brand is already normal. A demon weapon gets one of the listed brands in 7 of 9 cases
    // and gains 2 power; in the other two it keeps the earlier roll and its power.
    if (!is_demon_weapon(item)) {
        if (one_chance_in(3))
            brand = SPWPN_NORMAL;
        else
            ++power;
    } else {
        switch (random2(9)) {
        case 0: brand = SPWPN_DRAINING; break;
        case 1: brand = SPWPN_FLAMING; break;
        case 2: brand = SPWPN_FREEZING; break;
        case 3: brand = SPWPN_ELECTROCUTION; break;
        case 4: brand = SPWPN_VAMPIRICISM; break;
        case 5: brand = SPWPN_PAIN; break;
        case 6: brand = SPWPN_VENOM; break;
        default: power -= 2; break;
        }
        power += 2;
    }
    props[ARTP_BRAND] = brand;
}

void roll_random_properties(const item_record& item, artefact_properties& props) {
    const int cls = item.item_class;
    const bool weapon = cls == ICLASS_WEAPON;
    const bool armour = cls == ICLASS_ARMOUR;

    // power measures how much the item already has. Gains raise it, which thins the odds of the
    // next one (1 in 4 at power 0, 1 in 8 at power 4) and brings the cut-offs and the drawback
    // nearer. A +3 armour starts at 3 / 2 + 2 = 3, a +5, +7 weapon at 1 + 2 = 3, and jewellery at
    // 1 to 4.
    int power;
    if (armour) {
        power = item.plus / 2 + 2;
    } else if (cls == ICLASS_JEWELLERY) {
        const int a = random2(3);
        const int b = random2(2);
        power = 1 + a + b;
    } else {
        power = item.plus / 3 + item.plus2 / 3;
    }
    // Strongly negative plusses would otherwise bring the argument of one_chance_in(power + 4)
    // down to zero or below.
    if (power < 0)
        power = 0;

    // Comes first because the brand changes power for all later odds and decides whether negative
    // energy resistance may be rolled.
    if (weapon)
        roll_weapon_brand(item, props, power);

    // One item in five skips all five stats. In each test the draw stands before the exclusion, so
    // it is made for an excluded item as well; turning the two round would shift all later draws
    // of that seed.
    if (!one_chance_in(5)) {
        if (one_chance_in(power + 4) && !armour && !is_jewellery_of(item, RING_PROTECTION))
            roll_ac_like(props[ARTP_AC], power);
        if (one_chance_in(power + 4) && !is_jewellery_of(item, RING_EVASION))
            roll_ac_like(props[ARTP_EVASION], power);
        if (one_chance_in(power + 4) && !is_jewellery_of(item, RING_STRENGTH))
            roll_stat_like(props[ARTP_STRENGTH], power);
        if (one_chance_in(power + 4) && !is_jewellery_of(item, RING_INTELLIGENCE))
            roll_stat_like(props[ARTP_INTELLIGENCE], power);
        if (one_chance_in(power + 4) && !is_jewellery_of(item, RING_DEXTERITY))
            roll_stat_like(props[ARTP_DEXTERITY], power);
    }

    // The higher the power, the rarer this is: 12 in 15 at power 3, and none from 15 on. Weapons
    // and rings of slaying are left out.
    if (random2(15) >= power && !weapon && !is_jewellery_of(item, RING_SLAYING)) {
        if (one_chance_in(power + 4))
            roll_stat_like(props[ARTP_ACCURACY], power);
        if (one_chance_in(power + 4))
            roll_stat_like(props[ARTP_DAMAGE], power);
    }

    // Ends the gains once set. It is still false for fire and cold, so the cut-offs cannot keep an
    // item from those two rolls.
    bool done = false;
    const bool no_fire = fire_excluded(item);
    const bool no_cold = cold_excluded(item);

    if (!done && one_chance_in(power + 4) && !no_fire) {
        props[ARTP_FIRE] = 1;
        if (one_chance_in(5))
            props[ARTP_FIRE] = 2;
        ++power;
    }
    if (!done && one_chance_in(power + 4) && !no_cold) {
        props[ARTP_COLD] = 1;
        if (one_chance_in(5))
            props[ARTP_COLD] = 2;
        ++power;
    }

    // First cut-off: power 3 stops the gains in 3 of 12 cases, power 8 or more for certain.
    if (random2(12) < power || power > 7)
        done = true;

    if (!done && one_chance_in(power + 4) && !is_armour_of(item, ARM_STORM_DRAGON_ARMOUR)) {
        props[ARTP_ELECTRICITY] = 1;
        ++power;
    }
    if (!done && one_chance_in(power + 5) && !is_jewellery_of(item, RING_POISON_RESISTANCE)) {
        props[ARTP_POISON] = 1;
        ++power;
    }
    // Stays 0 for anything but a weapon, so the three brands tested next matter for weapons alone.
    const int brand = props[ARTP_BRAND];
    if (!done && one_chance_in(power + 4) && !is_jewellery_of(item, RING_TELEPORTATION)
        && brand != SPWPN_DRAINING && brand != SPWPN_VAMPIRICISM && brand != SPWPN_PAIN) {
        props[ARTP_NEGATIVE_ENERGY] = 1;
        ++power;
    }
    if (!done && one_chance_in(power + 4) && !is_jewellery_of(item, RING_PROTECTION_FROM_MAGIC)) {
        // Gives 35 to 99.
        props[ARTP_MAGIC] = 35 + random2(65);
        ++power;
    }
    if (!done && one_chance_in(power + 4) && !is_jewellery_of(item, RING_INVISIBILITY)) {
        props[ARTP_EYESIGHT] = 1;
        ++power;
    }

    // Second, looser cut-off, certain from power 11. A done set by the first one stays set.
    if (random2(12) < power || power > 10)
        done = true;

    // The row order is the draw order, so moving a row changes what existing seeds give. Each
    // ability has a flat 1 in 10, whatever the power, and done cannot change inside the loop.
    const struct {
        artefact_property_type property;
        bool excluded;
    } abilities[] = {
        {ARTP_INVISIBLE, is_jewellery_of(item, RING_INVISIBILITY)},
        {ARTP_LEVITATE, is_jewellery_of(item, RING_LEVITATION)},
        {ARTP_BLINK, false},
        {ARTP_CAN_TELEPORT, is_jewellery_of(item, RING_TELEPORTATION)},
        {ARTP_BERSERK, is_jewellery_of(item, AMU_RAGE)},
        {ARTP_MAPPING, false},
    };
    for (const auto& ability : abilities) {
        if (!done && one_chance_in(10) && !ability.excluded) {
            props[ability.property] = 1;
            ++power;
        }
    }

    // Armour must have gained more than other items before it risks a drawback: a +3 armour with
    // three gains stands at 3 + 3 - 4 = 2, just on the threshold below.
    if (armour)
        power -= 4;

    // At power 5 a drawback is tried in 5 of 17 cases. Some of the nine cases then do nothing,
    // such as the three meant for weapons when the item is something else.
    if (power >= 2 && random2(17) < power) {
        switch (random2(9)) {
        case 0:
            if (weapon)
                props[ARTP_NOISES] = 1 + random2(4);
            break;
        case 1:
            props[ARTP_PREVENT_SPELLCASTING] = 1;
            break;
        case 2:
            if (weapon)
                props[ARTP_CAUSE_TELEPORTATION] = 5 + random2(15);
            break;
        case 3:
            if (!is_jewellery_of(item, RING_TELEPORTATION)
                && !is_jewellery_of(item, RING_TELEPORT_CONTROL)) {
                // An item that blocks teleportation must not offer blinking or teleporting, so
                // gains from the ability loop are taken back; power keeps what they added.
                props[ARTP_BLINK] = 0;
                props[ARTP_CAN_TELEPORT] = 0;
                props[ARTP_PREVENT_TELEPORTATION] = 1;
            }
            break;
        case 4:
            if (weapon)
                props[ARTP_ANGRY] = 1 + random2(8);
            break;
        case 5:
            // Overwrites a resistance won earlier, so 1 or 2 turns into -1. The cold case works
            // the same way.
            if (!no_fire)
                props[ARTP_FIRE] = -1;
            break;
        case 6:
            if (!no_cold)
                props[ARTP_COLD] = -1;
            break;
        case 7:
            if (!is_jewellery_of(item, RING_HUNGER) && !is_jewellery_of(item, RING_SUSTENANCE))
                props[ARTP_METABOLISM] = 1 + random2(3);
            break;
        case 8:
            props[ARTP_MUTAGENIC] = 2 + random2(4);
            break;
        }
    }

    const bool elven = item_race_bits(item) == ISFLAG_ELVEN;
    const bool elven_stealth_wear =
        elven && (is_armour_of(item, ARM_CLOAK) || is_armour_of(item, ARM_BOOTS));
    // Stealth is independent of done and of power. The bonus is 10 to 79; one time in four it is
    // turned round and lowered by up to 19 more, so 30 may become -35.
    if (one_chance_in(10) && !elven_stealth_wear && armour_ego(item) != SPARM_STEALTH) {
        ++power;
        props[ARTP_STEALTH] = 10 + random2(70);
        if (one_chance_in(4)) {
            props[ARTP_STEALTH] = -props[ARTP_STEALTH] - random2(20);
            --power;
        }
    }

    // Fills an otherwise empty set with one non-zero stat. It runs before the curse is rolled,
    // because the curse would count as a property too.
    if (count_artefact_properties(props) == 0)
        power += random_stat_boost(item, props);

    // Below power 2 both chances apply, 1 in 5 and then 1 in 30, about 23 percent together;
    // stronger items face just the second.
    if ((power < 2 && one_chance_in(5)) || one_chance_in(30))
        props[ARTP_CURSED] = 1;
}

// The set repeats the jewellery's own effect.
bool artefact_jewellery_redundant(const item_record& item, const artefact_properties& props) {
    switch (item.kind) {
    case RING_PROTECTION:
    case RING_LIFE_PROTECTION: return props[ARTP_AC] != 0;
    case RING_PROTECTION_FROM_FIRE:
    case RING_FIRE: return props[ARTP_FIRE] != 0;
    case RING_POISON_RESISTANCE: return props[ARTP_POISON] != 0;
    case RING_PROTECTION_FROM_COLD:
    case RING_ICE: return props[ARTP_COLD] != 0;
    case RING_STRENGTH: return props[ARTP_STRENGTH] != 0;
    case RING_SLAYING: return props[ARTP_DAMAGE] != 0 || props[ARTP_ACCURACY] != 0;
    case RING_SEE_INVISIBLE:
    case AMU_INACCURACY: return props[ARTP_ACCURACY] != 0;
    case RING_INVISIBILITY: return props[ARTP_INVISIBLE] != 0;
    case RING_HUNGER: return props[ARTP_METABOLISM] != 0;
    case RING_TELEPORTATION: return props[ARTP_CAUSE_TELEPORTATION] != 0;
    case RING_EVASION: return props[ARTP_EVASION] != 0;
    case RING_DEXTERITY: return props[ARTP_DEXTERITY] != 0;
    case RING_INTELLIGENCE: return props[ARTP_INTELLIGENCE] != 0;
    case RING_LEVITATION: return props[ARTP_LEVITATE] != 0;
    case RING_PROTECTION_FROM_MAGIC: return props[ARTP_MAGIC] != 0;
    case AMU_RAGE: return props[ARTP_BERSERK] != 0;
    default: return false;
    }
}

// The set works against the jewellery's own effect.
bool artefact_jewellery_conflict(const item_record& item, const artefact_properties& props) {
    switch (item.kind) {
    case RING_FIRE:
    case RING_ICE:
    case RING_WIZARDRY:
    case RING_MAGICAL_POWER: return props[ARTP_PREVENT_SPELLCASTING] != 0;
    case RING_TELEPORTATION:
    case RING_TELEPORT_CONTROL: return props[ARTP_PREVENT_TELEPORTATION] != 0;
    case RING_SUSTENANCE: return props[ARTP_METABOLISM] != 0;
    case AMU_RAGE: return props[ARTP_STEALTH] != 0;
    case AMU_RESIST_MUTATION: return props[ARTP_MUTAGENIC] != 0;
    default: return false;
    }
}

// Every field of the item that generate_artefact_properties reads: its sort and seed (flags and
// special), and what the roll and the unrandom table look at.
bool same_properties_source(const item_record& a, const item_record& b) {
    // remembered_artefact_properties trusts this comparison: a field newly read by the roll but
    // not added here would let it hand out the properties of another item.
    return a.item_class == b.item_class && a.kind == b.kind && a.plus == b.plus && a.plus2 == b.plus2 &&
           a.special == b.special && a.colour == b.colour && a.flags == b.flags;
}

bool artefact_seed_is_bad(const item_record& item) {
    artefact_properties props;
    generate_artefact_properties(item, props);
    if (count_artefact_properties(props) == 0)
        return true;
    // The class is tested first because the two checks look at the kind alone, and kind numbers
    // have this meaning just within jewellery.
    return item.item_class == ICLASS_JEWELLERY
           && (artefact_jewellery_redundant(item, props) || artefact_jewellery_conflict(item, props));
}

}  // namespace

bool item_is_random_artefact(const item_record& item) {
    // Either flag is enough, so unrandom artefacts are included; item_is_unrandom_artefact tells
    // them apart.
    return (item.flags & (IFLAG_RANDART | IFLAG_UNRANDART)) != 0;
}

bool item_is_unrandom_artefact(const item_record& item) {
    return (item.flags & IFLAG_UNRANDART) != 0;
}

bool item_is_fixed_artefact(const item_record& item) {
    // A fixed artefact has no flag and is known by its special alone. Random artefacts must be
    // ruled out first, since their special is a seed that may well exceed FIRST_FIXED_ARTEFACT.
    return item.item_class == ICLASS_WEAPON && !item_is_random_artefact(item)
           && item.special >= FIRST_FIXED_ARTEFACT;
}

bool item_is_artefact(const item_record& item) {
    return item_is_random_artefact(item) || item_is_fixed_artefact(item);
}

int artefact_seed(const item_record& item) {
    return item.special & random_artefact_seed_mask;
}

const unrandom_artefact_row& find_unrandom_record(const item_record& item) {
    // An item does not store its row; it is found again by class, kind, both plusses and colour.
    // Changing one of these on an unrandom artefact loses its properties and texts, and the dummy
    // row 0 is returned instead.
    for (const unrandom_artefact_row& row : unrandom_artefact_table) {
        if (row.item_class == item.item_class && row.kind == item.kind && row.plus == item.plus
            && row.plus2 == item.plus2 && row.colour == item.colour)
            return row;
    }
    return unrandom_artefact_table[0];
}

int find_unrandom_index(int level_item) {
    if (level_item < 0 || level_item >= MAX_ITEMS)
        return -1;
    const item_record& item = current_level.items[level_item];
    for (int row = 0; row < NUM_UNRANDOM_ARTEFACTS; ++row) {
        const unrandom_artefact_row& r = unrandom_artefact_table[row];
        // Colour is not compared here, and the first matching row wins.
        if (r.item_class == item.item_class && r.kind == item.kind && r.plus == item.plus
            && r.plus2 == item.plus2)
            return row;
    }
    return -1;
}

const char* unrandom_artefact_text(int which, const item_record& item) {
    if (which < 0 || which > 2)
        return "Unknown.";
    return find_unrandom_record(item).text[which];
}

bool get_unrandart_created(int row) {
    return row >= 0 && row < NUM_UNRANDOM_ARTEFACTS && unrandart_created[row] != 0;
}

void set_unrandart_created(int row, bool created) {
    if (row >= 0 && row < NUM_UNRANDOM_ARTEFACTS)
        unrandart_created[row] = created ? 1 : 0;
}

void clear_unrandart_created() {
    unrandart_created.fill(0);
}

// Hands the clearing to the shared global resets. Without it the marks of an earlier game would
// keep those artefacts from being chosen in the next one.
static const global_reset_registration clear_unrandart_created_registration(
    150, clear_unrandart_created, {"unrandart_created"});

int get_fixed_artefact_status(int item_class, int special_or_kind) {
    const int index = unique_item_index(item_class, special_or_kind);
    // A special or kind without an entry reads as not existing, and set_fixed_artefact_status
    // ignores it.
    return index < 0 ? UNIQ_NOT_EXISTS : you.unique_item_status[index];
}

void set_fixed_artefact_status(int item_class, int special_or_kind, int status) {
    const int index = unique_item_index(item_class, special_or_kind);
    if (index >= 0)
        you.unique_item_status[index] = status;
}

int choose_unrandom_artefact(int item_class, int kind) {
    int count = 0;
    int answer = -1;
    for (int row = 0; row < NUM_UNRANDOM_ARTEFACTS; ++row) {
        const unrandom_artefact_row& r = unrandom_artefact_table[row];
        if (r.item_class != item_class || get_unrandart_created(row))
            continue;
        // 255 stands for any kind of the class.
        if (kind != 255 && r.kind != kind)
            continue;
        // Picks evenly in one pass without a list: the nth candidate replaces the answer with a
        // chance of 1 in n. Of three, the first survives with 1/2 * 2/3 = 1/3. Without a candidate
        // the answer stays -1.
        ++count;
        if (one_chance_in(count))
            answer = row;
    }
    return answer;
}

bool make_unrandom_artefact(item_record& item, int row) {
    // Rows come from level designs too; a number outside the table, or the dummy row 0,
    // makes nothing.
    if (row < 1 || row >= NUM_UNRANDOM_ARTEFACTS)
        return false;
    const unrandom_artefact_row& r = unrandom_artefact_table[row];
    item.item_class = static_cast<item_class_type>(r.item_class);
    item.kind = static_cast<unsigned char>(r.kind);
    item.plus = static_cast<short>(r.plus);
    item.plus2 = static_cast<short>(r.plus2);
    item.colour = static_cast<unsigned char>(r.colour);
    item.flags |= IFLAG_UNRANDART;
    // Holds the brand rather than a seed, because generate_artefact_properties reads the table row
    // for this item.
    item.special = r.properties[ARTP_BRAND];
    if (r.properties[ARTP_CURSED] != 0)
        curse_item(item);
    set_unrandart_created(row, true);
    return true;
}

bool make_fixed_artefact_weapon(item_record& item, bool in_abyss, int special) {
    const bool random_choice = special == 0;
    if (random_choice) {
        // r runs from 0 to 11. Past the Sword of Zonguldrok the count goes on from the mace, row 3
        // of the table, so 11 gives row 14, the last. The jump leaves out three artefacts, which
        // are made just when asked for by number.
        const int r = random2(12);
        special = SPWPN_SINGING_SWORD + r;
        if (special > SPWPN_SWORD_OF_ZONGULDROK)
            special = SPWPN_MACE_OF_VARIABILITY + r;
        const int status = get_fixed_artefact_status(ICLASS_WEAPON, special);
        // An unsuitable pick fails rather than being drawn again. In the Abyss one that exists or
        // has not existed yet is refused, elsewhere one that exists or is lost in the Abyss. A
        // special given by the caller skips this test.
        if (status == UNIQ_EXISTS || (in_abyss && status == UNIQ_NOT_EXISTS)
            || (!in_abyss && status == UNIQ_LOST_IN_ABYSS))
            return false;
    }
    // Protects the table index below from a special passed in by the caller.
    if (special < FIRST_FIXED_ARTEFACT || special > LAST_FIXED_ARTEFACT)
        return false;

    const fixed_artefact_row& row = fixed_artefact_rows[special - FIRST_FIXED_ARTEFACT];
    item.item_class = ICLASS_WEAPON;
    item.kind = static_cast<unsigned char>(row.kind);
    item.plus = static_cast<short>(row.plus);
    item.plus2 = static_cast<short>(row.plus2);
    switch (special) {
    case SPWPN_MACE_OF_VARIABILITY:
        // Each plus is rolled from -4 to 11.
        item.plus = static_cast<short>(random2(16) - 4);
        item.plus2 = static_cast<short>(random2(16) - 4);
        break;
    case SPWPN_SWORD_OF_CEREBOV:
        item.colour = colour_yellow;
        curse_item(item);
        break;
    case SPWPN_STAFF_OF_DISPATER: item.colour = colour_yellow; break;
    case SPWPN_SCEPTRE_OF_ASMODEUS: item.colour = colour_red; break;
    default: break;
    }
    item.special = special;
    item.quantity = 1;
    set_fixed_artefact_status(ICLASS_WEAPON, special, UNIQ_EXISTS);
    return true;
}

bool make_item_random_artefact(item_record& item) {
    if (item.item_class != ICLASS_WEAPON && item.item_class != ICLASS_ARMOUR
        && item.item_class != ICLASS_JEWELLERY)
        return false;
    // An unrandom artefact reads its table row, which no seed changes: the loop below
    // would never end for a row whose set counts as bad.
    if (item_is_unrandom_artefact(item))
        return false;
    item.flags |= IFLAG_RANDART;
    // Tries seeds until one gives an acceptable set. Each try rolls the complete set, and
    // jewellery may need several because its set must neither repeat nor oppose the ring's or
    // amulet's own effect.
    do {
        item.special = static_cast<int>(random_int() & random_artefact_seed_mask);
    } while (artefact_seed_is_bad(item));
    return true;
}

void generate_artefact_properties(const item_record& item, artefact_properties& properties) {
    // The roll writes just the entries it hits, so the rest must start at 0.
    properties.fill(0);
    if (item_is_unrandom_artefact(item)) {
        const unrandom_artefact_row& row = find_unrandom_record(item);
        for (int i = 0; i < NUM_ARTEFACT_PROPERTIES; ++i)
            properties[i] = row.properties[i];
        return;
    }
    // The item stores no properties, just the seed, and the same seed rolls the same set each
    // time. The guard is taken before seeding so that the game's own random sequence is not
    // disturbed. Adding, removing or reordering a draw in roll_random_properties changes the
    // artefacts that existing seeds stand for.
    rng_state_guard guard;
    seed_rng(static_cast<unsigned>(artefact_seed(item)));
    roll_random_properties(item, properties);
}

int artefact_property(const item_record& item, int which) {
    if (which < 0 || which >= NUM_ARTEFACT_PROPERTIES)
        return 0;
    // Rolls the whole set for a single value; repeated questions about one item are cheaper
    // through remembered_artefact_properties.
    artefact_properties properties;
    generate_artefact_properties(item, properties);
    return properties[which];
}

const artefact_properties& remembered_artefact_properties(artefact_memo& memo, const item_record& item) {
    // Rolls again just when the memo is empty or describes a different item. The returned
    // reference points into the memo, so it must not outlive it, and the next call with another
    // item overwrites what it shows.
    if (!memo.filled || !same_properties_source(memo.item, item)) {
        generate_artefact_properties(item, memo.properties);
        memo.item = item;
        memo.filled = true;
    }
    return memo.properties;
}

int count_artefact_properties(const artefact_properties& properties) {
    int count = 0;
    for (int value : properties)
        if (value != 0)
            ++count;
    return count;
}
