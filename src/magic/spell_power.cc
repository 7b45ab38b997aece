// Spell power, failure chance and hunger.
#include "magic/spell_power.h"

#include <algorithm>
#include <cstdlib>

#include "core/number_helpers.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_tables.h"
#include "magic/spell_table.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

// Indexed by level - 1, so the first entry belongs to level 1; level_failure_increase handles
// levels outside 1 to 12.
constexpr int failure_increase_by_level[] = {3, 15, 35, 70, 100, 150, 200, 260, 330, 420, 500, 600};
constexpr int hunger_by_level[] = {50, 95, 160, 250, 350, 550, 700, 850, 1000};
constexpr int power_bar_thresholds[] = {5, 10, 15, 25, 35, 50, 75, 100, 150};
constexpr int special_wield_shadows = 50;
constexpr int spell_dragon_form = 155;

// The last row whose test holds wins: a chance at or below `at_most` (or below `below`)
// becomes `result`.
struct failure_row {
    bool inclusive;
    int limit;
    int result;
};

// The limits must stay in descending order, because map_failure_chance lets the last match win. A
// chance of 20 matches every row down to 21 and ends as 34. Anything above 44 matches no row and
// stays as it is.
constexpr failure_row failure_rows[] = {
    {true, 44, 45},    {true, 41, 43},    {true, 37, 41},    {true, 34, 40},    {true, 31, 38},
    {true, 27, 36},    {true, 21, 34},    {true, 15, 32},    {true, 9, 30},     {true, 1, 28},
    {false, -7, 26},   {false, -12, 24},  {false, -18, 22},  {false, -24, 20},  {false, -30, 18},
    {false, -38, 16},  {false, -46, 14},  {false, -60, 12},  {false, -80, 10},  {false, -100, 8},
    {false, -120, 6},  {false, -140, 4},  {false, -160, 2},  {false, -180, 0},
};

// Null when the slot is empty, so each caller tests the pointer before reading the item.
const item_record* worn(int slot) { return you.equipped_item(slot); }

bool wields_staff(int kind) {
    const item_record* item = worn(EQ_WEAPON);
    return item && item->item_class == ICLASS_STAFF && item->kind == kind;
}

int rings_of(int kind) {
    int count = 0;
    for (int slot : {EQ_LEFT_RING, EQ_RIGHT_RING}) {
        const item_record* ring = worn(slot);
        count += ring && ring->item_class == ICLASS_JEWELLERY && ring->kind == kind;
    }
    return count;
}

int archmagi() {
    const item_record* armour = worn(EQ_BODY_ARMOUR);
    return armour && armour_ego(*armour) == SPARM_ARCHMAGI ? 1 : 0;
}

int form() { return you.attribute[ATTR_TRANSFORMATION]; }

int fire_enhancers() {
    return wields_staff(STAFF_FIRE) + rings_of(RING_FIRE) + (you.duration[DURATION_FLAME_RING] > 0 ? 1 : 0);
}
int ice_enhancers() { return wields_staff(STAFF_COLD) + rings_of(RING_ICE); }
// Air form weakens earth magic. Because school_enhancers subtracts earth from air, the same form
// also strengthens air: with no staff, earth gets -1 and air +1.
int earth_enhancers() { return wields_staff(STAFF_EARTH) - (form() == TRAN_AIR ? 1 : 0); }
int air_enhancers() { return wields_staff(STAFF_AIR); }

// A mummy gets 1 from level 13 and 2 from level 26. A vampire gets the same steps, but only while
// hunger_state is at least 5.
int necromancy_species_bonus() {
    const int level = you.experience_level;
    if (you.species == SPECIES_MUMMY)
        return (level > 12) + (level > 25);
    if (you.species == SPECIES_VAMPIRE && level > 12 && you.hunger_state >= 5)
        return 1 + (level > 25);
    return 0;
}

int olgreb_wielded() {
    const item_record* item = worn(EQ_WEAPON);
    return item && item->item_class == ICLASS_WEAPON && item_is_fixed_artefact(*item)
                   && item->special == SPWPN_STAFF_OF_OLGREB
               ? 1
               : 0;
}

int school_enhancers(unsigned school) {
    switch (school) {
    case SCHOOL_CONJURATION: return wields_staff(STAFF_CONJURATION) + archmagi();
    case SCHOOL_ENCHANTMENT: return wields_staff(STAFF_ENCHANTMENT) + archmagi();
    case SCHOOL_SUMMONING: return wields_staff(STAFF_SUMMONING) + archmagi();
    case SCHOOL_POISON: return wields_staff(STAFF_POISON) + olgreb_wielded();
    case SCHOOL_NECROMANCY:
        return wields_staff(STAFF_DEATH) + archmagi() + necromancy_species_bonus() + (form() == TRAN_LICH ? 1 : 0);
    // Fire and ice oppose each other, as do earth and air below. A fire staff worn with one ice
    // ring cancels out to 0 for both schools.
    case SCHOOL_FIRE: return fire_enhancers() - ice_enhancers();
    case SCHOOL_ICE: return ice_enhancers() - fire_enhancers();
    case SCHOOL_EARTH: return earth_enhancers() - air_enhancers();
    case SCHOOL_AIR: return air_enhancers() - earth_enhancers();
    default: return 0;
    }
}

// Averages twice the skill over the spell's schools, rounding each part down before adding. Three
// schools at skill 5 give 3 + 3 + 3 = 9, not 10. The loop ends at Air but the count covers every
// bit passed in, so the caller strips Holy first.
int school_share(unsigned schools) {
    const int count = count_set_bits(schools);
    int power = 0;
    if (count == 0)
        return 0;
    for (unsigned bit = SCHOOL_CONJURATION; bit <= SCHOOL_AIR; bit <<= 1)
        if (schools & bit)
            power += you.skills[spell_school_skill(bit)] * 2 / count;
    return power;
}

// Returns the same bit values that item_race_bits gives for armour, so the two can be compared
// directly; 0 means no matching race.
int armour_race_of_player() {
    if (species_in_genus(GENPC_DWARVEN, you.species))
        return 0x2000000;
    if (species_in_genus(GENPC_ELVEN, you.species))
        return 0x4000000;
    return you.species == SPECIES_HILL_ORC ? 0x1000000 : 0;
}

int body_armour_penalty() {
    const item_record* armour = worn(EQ_BODY_ARMOUR);
    const armour_property_row* row = armour ? armour_property(armour->kind) : nullptr;
    if (!row)
        return 0;
    // An evasion value of -3 gives 20 * 3 - 15 = 45. Armour skill 6 at strength 15 then takes off
    // 6, leaving 39. Strength counts as at least 10 and at most 30 here.
    int penalty = 20 * std::abs(row->evasion) - 15;
    const int strength = std::clamp<int>(you.strength, 10, 30);
    penalty -= you.skills[SKILL_ARMOUR] * strength / 15;
    const int race = static_cast<int>(item_race_bits(*armour));
    if (race == 0x2000000)
        penalty += 10;
    else if (race == 0x4000000)
        penalty -= 20;
    const int player_race = armour_race_of_player();
    // Comes on top of the adjustment above, so an elf in elven armour has 30 taken off in all. The
    // test for 0 keeps a player without a matching race from pairing with plain armour.
    if (player_race != 0 && player_race == race)
        penalty -= 10;
    return std::max(penalty, 0);
}

int weapon_penalty() {
    const item_record* weapon = worn(EQ_WEAPON);
    const weapon_property_row* row =
        weapon && weapon->item_class == ICLASS_WEAPON ? weapon_property(weapon->kind) : nullptr;
    // Speeds up to 12 cost nothing; speed 20 costs (60 - 36) / 2 = 12. Empty hands and wielded
    // items that are not weapons cost nothing either.
    return row ? std::max((row->speed * 3 - 36) / 2, 0) : 0;
}

int shield_penalty() {
    const item_record* shield = worn(EQ_SHIELD);
    if (!shield)
        return 0;
    if (shield->kind == ARM_BUCKLER)
        return 5;
    if (shield->kind == ARM_SHIELD)
        return 15;
    if (shield->kind != ARM_LARGE_SHIELD)
        return 0;
    const bool big = you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || you.species == SPECIES_OGRE_MAGE
                     || species_in_genus(GENPC_DRACONIAN, you.species);
    return big ? 20 : 30;
}

int level_failure_increase(int level) { return level >= 1 && level <= 12 ? failure_increase_by_level[level - 1] : 750; }

int form_failure_increase() {
    // The form adds to failure only while its duration is running.
    if (you.duration[DURATION_TRANSFORMATION] <= 0)
        return 0;
    if (form() == TRAN_BLADE_HANDS)
        return 20;
    return form() == TRAN_SPIDER || form() == TRAN_BAT ? 10 : 0;
}

}  // namespace

int player_magic_ability() {
    return 3 * rings_of(RING_WIZARDRY) + 4 * wields_staff(STAFF_WIZARDRY) + 2 * archmagi();
}

int player_necromancy_boost() { return school_enhancers(SCHOOL_NECROMANCY); }

int spell_power_enhancers(unsigned school_bits) {
    int total = 0;
    // A spell with several schools adds up the enhancers of each, so one archmagi robe counts
    // twice for a conjuration that is also a summoning.
    for (unsigned bit = SCHOOL_CONJURATION; bit <= SCHOOL_HOLY; bit <<= 1)
        if (school_bits & bit)
            total += school_enhancers(bit);
    // The reduction is made before the clamp, so a total of 5 still ends at 3.
    if (you.special_wield == special_wield_shadows)
        total -= 2;
    return std::clamp(total, -3, 3);
}

int spell_power(int spell, bool apply_intelligence, bool ignore_enhancers) {
    int power = you.skills[SKILL_SPELLCASTING] / 2;
    if (!ignore_enhancers)
        power += player_magic_ability();
    // Holy has no skill share, and leaving it in would raise the school count and dilute the
    // others.
    const unsigned schools = spell_schools(spell) & ~SCHOOL_HOLY;
    power += school_share(schools);
    // The order matters because each step rounds down. A sum of 25 at intelligence 16 becomes 40;
    // two enhancers then raise it to 60 and 90, or two negative ones halve it to 20 and 10.
    // Diminishing returns come last.
    if (apply_intelligence)
        power = power * you.intel / 10;
    if (!ignore_enhancers) {
        const int enhancers = spell_power_enhancers(schools);
        for (int i = 0; i < enhancers; ++i)
            power = power * 15 / 10;
        for (int i = 0; i < -enhancers; ++i)
            power /= 2;
    }
    return diminishing_value(power, 50, 50, 150, 200);
}

int map_failure_chance(int chance) {
    int result = chance;
    for (const failure_row& row : failure_rows)
        if (row.inclusive ? chance <= row.limit : chance < row.limit)
            result = row.result;
    return result;
}

int reduce_failure_chance(int spell, int chance) {
    const int ability = player_magic_ability();
    int multiplier = 100;
    if (you.religion == GOD_VEHUMET && you.duration[DURATION_PRAYER] > 0 && you.penance[GOD_VEHUMET] == 0
        && you.piety >= 50 && spell_has_school(spell, SCHOOL_CONJURATION | SCHOOL_SUMMONING))
        multiplier = 67;
    // Each point of ability cuts less than the one before, as step climbs towards 100. Starting
    // from 100, the multiplier goes to 87, then 87 * 91 / 100 = 79, then 74.
    int step = 87;
    for (int i = 0; i < ability; ++i) {
        multiplier = multiplier * step / 100;
        step += (100 - step) / 3;
    }
    if (spell == spell_dragon_form && species_in_genus(GENPC_DRACONIAN, you.species))
        multiplier = multiplier * 70 / 100;
    // However many bonuses apply, at least half of the chance remains before rounding down.
    return chance * std::max(multiplier, 50) / 100;
}

// Asks for power without intelligence or enhancers, since intelligence is subtracted separately
// and magic ability is applied at the end. At power 10, intelligence 15, level 1 and no gear, the
// sum is 60 - 60 - 30 + 3 = -27, which maps to 20.
int spell_failure_chance(int spell) {
    int chance = 60 - 6 * spell_power(spell, false, true) - 2 * you.intel;
    chance += body_armour_penalty() + weapon_penalty() + shield_penalty();
    chance += level_failure_increase(spell_level(spell));
    int result = map_failure_chance(chance) + form_failure_increase();
    result = reduce_failure_chance(spell, result);
    return std::min(result, 100);
}

// The tests run from high to low, so their order sets the bands. Zero is picked out just before
// the end, which leaves 1 to 22 as "Excellent".
const char* failure_rate_word(int percent) {
    if (percent == 100) return "Useless";
    if (percent > 77) return "Terrible";
    if (percent > 71) return "Cruddy";
    if (percent > 64) return "Bad";
    if (percent > 59) return "Very Poor";
    if (percent > 50) return "Poor";
    if (percent > 40) return "Fair";
    if (percent > 35) return "Good";
    if (percent > 28) return "Very Good";
    if (percent > 22) return "Great";
    if (percent < 1) return "Perfect";
    return "Excellent";
}

// Counts the thresholds strictly below the value and adds 1: 25 passes 5, 10 and 15 and gives 4
// bars, while 26 gives 5. The -1 for no power is passed through unchanged.
int spell_power_to_bars(int value) {
    if (value == -1)
        return -1;
    int bars = 1;
    for (int threshold : power_bar_thresholds)
        bars += threshold < value;
    return bars;
}

int spell_power_bars(int spell) {
    const int cap = spell_power_cap(spell);
    return cap == 0 ? -1 : spell_power_to_bars(std::min(spell_power(spell, true, false), cap));
}

std::string spell_power_bar(int spell) {
    const int bars = spell_power_bars(spell);
    if (bars == -1)
        return "N/A";
    // The dots show the room left up to the cap. With a cap of 50 the bar is 6 wide, so power 20
    // shows as four # and two dots.
    const int full = spell_power_to_bars(spell_power_cap(spell));
    return std::string(bars, '#') + std::string(std::max(full - bars, 0), '.');
}

int spell_power_colour(int spell) {
    const int cap = spell_power_cap(spell);
    if (cap == 0)
        return 8;
    const int power = spell_power(spell, true, false);
    if (power >= cap)
        return 15;
    // Thirds of the cap are compared by multiplying, which avoids rounding. With a cap of 100,
    // power up to 33 gives 4, 34 to 66 gives 14, 67 to 99 gives 2, and 100 or more gives 15.
    if (power * 3 < cap)
        return 4;
    return power * 3 < cap * 2 ? 14 : 2;
}

int spell_hunger(int spell) {
    const int level = spell_level(spell);
    int hunger = level >= 1 && level <= 9 ? hunger_by_level[level - 1] : 50 * level * level / 4;
    // Intelligence 15 with Spellcasting 10 takes off 150, so a level 5 spell drops from 350 to 200
    // and a level 2 spell, at 95, costs nothing.
    hunger -= you.intel * you.skills[SKILL_SPELLCASTING];
    return std::max(hunger, 0);
}

const char* spell_hunger_word(int spell) {
    if (you.undead_state == 2)
        return "N/A";
    const int hunger = spell_hunger(spell);
    if (hunger == 0) return "None";
    if (hunger <= 24) return "Minor";
    if (hunger <= 149) return "Moderate";
    if (hunger <= 499) return "Major";
    return "Extreme";
}
