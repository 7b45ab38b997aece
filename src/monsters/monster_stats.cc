/*
 * Gives a new monster its statistics and works out what killing it is worth. Initialising starts
 * from the type's record, lets the exceptional types replace or add to those values, rolls hit
 * points from the final hit dice and only then writes to the monster. The kill value is computed
 * later from the finished monster, since it depends on its hit dice, maximum hit points and spell
 * slots as well as on its record.
 */
#include "monsters/monster_stats.h"

#include <algorithm>
#include <iterator>

#include "world/level_state.h"
#include "core/random.h"
#include "monsters/mimic_disguise.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_predicates.h"

namespace {

constexpr int new_monster_energy = 70;
// Marks a monster number that the caller left open. It equals MST_NO_SPELLS, but the two are
// tested on different fields.
constexpr int not_chosen = 250;

// What init_monster_stats rolls before it hands the values over.
struct rolled_stats {
    int hit_dice;
    int armour_class;
    int evasion;
    int colour;
    int spell_set = MST_NO_SPELLS;
    int number;
};

// Needs the eight colour types to be numbered in a row from MONS_BLACK_DRACONIAN.
int draconian_colour_type() { return MONS_BLACK_DRACONIAN + random2(8); }

// Picks among neighbouring sets, for example 20 to 23 for a lich and 62 to 66 for a wizard. A type
// not named here keeps MST_NO_SPELLS, which lets init_monster_stats fall back on the record.
void roll_spell_set(rolled_stats& s, int type) {
    switch (type) {
    case MONS_LICH: case MONS_ANCIENT_LICH: s.spell_set = 20 + random2(4); break;
    case MONS_ORC_WIZARD: case MONS_DEEP_ELF_SOLDIER: case MONS_DEEP_ELF_FIGHTER: case MONS_DEEP_ELF_KNIGHT:
        s.spell_set = random2(3); break;
    case MONS_HELL_KNIGHT: s.spell_set = coinflip() ? 58 : 59; break;
    case MONS_NECROMANCER: s.spell_set = coinflip() ? 60 : 61; break;
    case MONS_WIZARD: case MONS_OGRE_MAGE: case MONS_DEEP_ELF_MAGE: case MONS_EROLCHA:
        s.spell_set = 62 + random2(5); break;
    case MONS_DEEP_ELF_CONJURER: s.spell_set = coinflip() ? 97 : 98; break;
    default: break;
    }
}

void roll_draconian_knight(rolled_stats& s) {
    const int k = random2(10);
    // Six times in ten the pair is 58 and 59, three times 60 and 61, once 97 and 98; the coin then
    // chooses within the pair.
    const int base_set = k <= 5 ? 59 : (k <= 8 ? 61 : 98);
    const bool lower = coinflip();
    s.number = draconian_colour_type();
    s.spell_set = lower ? base_set - 1 : base_set;
}

int gila_colour() {
    // Colour 14 comes up once in seven, and 5, 13 and 12 twice each.
    const int k = random2(7);
    if (k == 0)
        return 14;
    if (k <= 2)
        return 5;
    return k <= 4 ? 13 : 12;
}

// The types whose statistics or extra values are rolled apart from their record's.
void roll_exceptions(rolled_stats& s, const monsters& monster) {
    const int type = monster.type;
    // The values arrive filled from the record. Most cases overwrite them, while humans, elves and
    // draconians add to them. A type with a case of its own does not reach roll_spell_set, so a
    // spell set to be rolled for it has to be rolled in that case.
    switch (type) {
    case MONS_SMALL_ABOMINATION:
        s.hit_dice = 4 + random2(4);
        s.armour_class = 3 + random2(7);
        s.evasion = 7 + random2(6);
        // A number given by the caller keeps the record's colour.
        if (s.number == not_chosen)
            s.colour = random_colour();
        break;
    case MONS_LARGE_ABOMINATION:
        s.hit_dice = 8 + random2(4);
        s.armour_class = 5 + random2avg(9, 2);
        s.evasion = 3 + random2(5);
        if (s.number == not_chosen)
            s.colour = random_colour();
        break;
    case MONS_SMALL_ZOMBIE: s.hit_dice = coinflip() ? 1 : 2; break;
    case MONS_LARGE_ZOMBIE: s.hit_dice = 3 + random2(5); break;
    case MONS_BEAST:
        s.hit_dice = 4 + random2(4);
        s.armour_class = 2 + random2(5);
        s.evasion = 7 + random2(5);
        break;
    case MONS_HUMAN: case MONS_ELF: case MONS_DRACONIAN:
        s.hit_dice += random2(10);
        s.armour_class += random2(5);
        s.evasion += random2(5);
        break;
    // Replaces even a number that the caller had chosen.
    case MONS_HYDRA: s.number = random_range(4, 8); break;
    case MONS_DRACONIAN_CALLER: case MONS_DRACONIAN_MONK: case MONS_DRACONIAN_ZEALOT:
    case MONS_DRACONIAN_SHIFTER: case MONS_DRACONIAN_ANNIHILATOR: s.number = draconian_colour_type(); break;
    case MONS_DRACONIAN_SCORCHER:
        // A scorcher is never white.
        do
            s.number = draconian_colour_type();
        while (s.number == MONS_WHITE_DRACONIAN);
        break;
    case MONS_DRACONIAN_KNIGHT: roll_draconian_knight(s); break;
    case MONS_BUTTERFLY: case MONS_SPATIAL_VORTEX: case MONS_KILLER_KLOWN: s.colour = random_colour(); break;
    case MONS_GILA_MONSTER: s.colour = gila_colour(); break;
    default:
        if (monster_type_is_mimic(type))
            s.colour = mimic_disguise_colour(monster);
        else
            roll_spell_set(s, type);
        break;
    }
}

int spell_bonus(const monsters& monster) {
    static constexpr int strong[] = {SPELL_TELEPORT_SELF, SPELL_LIGHTNING_BOLT, SPELL_VENOM_BOLT,
                                     SPELL_TELEPORT_OTHER, SPELL_BOLT_OF_DRAINING, SPELL_LEHUDIBS_CRYSTAL_SPEAR,
                                     SPELL_STICKY_FLAME, SPELL_BANISHMENT, SPELL_SUMMON_GREATER_DEMON,
                                     SPELL_BOLT_OF_IRON, SPELL_DISINTEGRATE};
    static constexpr int deadly[] = {SPELL_PARALYSE, SPELL_SMITING, SPELL_HELLFIRE, SPELL_SYMBOL_OF_TORMENT,
                                     SPELL_HELLFIRE_BURST};
    int bonus = 0;
    // Counts slots, not different spells, so a repeated spell pays each time. Set 20 gives 25 for
    // Paralyse and 10 each for Summon Greater Demon, Bolt of Iron and Teleport Self, 55 in all.
    for (int spell : monster.spells) {
        if (std::find(std::begin(strong), std::end(strong), spell) != std::end(strong))
            bonus += 10;
        else if (std::find(std::begin(deadly), std::end(deadly), spell) != std::end(deadly))
            bonus += 25;
    }
    return bonus;
}

int bonus_percentage(const monsters& monster, const monster_type_record& record) {
    int percentage = 0;
    if (record.class_flags & mf_spellcaster)
        percentage += spell_bonus(monster);
    if (monster_type_trait(monster.type, MTRAIT_REGENERATES))
        percentage += 15;
    // Attacks count only from speed 10 up and from a total damage of 31. A total of 40 adds 20 at
    // speed 10 but 40 at speed 11; a total of 30 adds nothing.
    if (record.speed > 9) {
        int damage = 0;
        for (const monster_attack_record& attack : record.attacks)
            damage += attack.damage;
        if (damage >= 31)
            percentage += record.speed == 10 ? damage / 2 : damage;
    }
    if (record.item_use >= 3)
        percentage += 30;
    // The upper limit matters for strong casters: five slots of Hellfire Burst alone would give
    // 125.
    return std::clamp(percentage, -30, 100);
}

}  // namespace

// Each of the count rolls gives fixed to fixed + random points, so 5 rolls with 3 and 5 make 15 to
// 40. A count of 0 gives 0.
int roll_hit_points(int count, int fixed, int random) {
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += fixed + random2(random + 1);
    return total;
}

// The type and the number must be set beforehand, as both are read here, and a type using the
// ghost set needs its ghost record attached by then.
void init_monster_stats(monsters& monster) {
    const monster_type_record& record = monster_record_or_fallback(monster.type);
    rolled_stats s{record.hit_dice[0], record.armour_class, record.evasion,
                   static_cast<int>(monster_type_colour(monster.type)), MST_NO_SPELLS, monster.number};
    monster.god = 0;
    roll_exceptions(s, monster);
    // A set rolled above wins over the record's, and a type without the spellcaster flag gets none
    // from its record.
    if (s.spell_set == MST_NO_SPELLS && (record.class_flags & mf_spellcaster))
        s.spell_set = record.spell_set;
    // Has to follow roll_exceptions, which may change the hit dice. The record's last value is a
    // flat addition, not multiplied by them.
    const int hit_points = roll_hit_points(s.hit_dice, record.hit_dice[1], record.hit_dice[2]) + record.hit_dice[3];
    // An open number takes the record's spell set value even when the type casts no spells.
    if (s.number == not_chosen)
        s.number = record.spell_set;

    monster.hit_dice = s.hit_dice;
    monster.hit_points = monster.max_hit_points = hit_points;
    monster.armour_class = s.armour_class;
    monster.evasion = s.evasion;
    monster.speed = monster_base_speed(monster.type);
    monster.energy = new_monster_energy;
    monster.number = s.number;
    monster.flags = 0;
    monster.experience = 0;
    monster.colour = s.colour;
    set_monster_spells(monster, s.spell_set);
    monster.enchantments.clear();
}

void init_monster_stats_by_index(int index) {
    if (index >= 0 && index < MAX_MONSTERS)
        init_monster_stats(current_level.mons[index]);
}

// Hit dice 5 with a maximum of 24 give 25 x 40 / 10 = 100. Without a bonus or an experience
// modifier that stays 100 at speed 10, but at speed 5 it falls to 50, and to 25 if the monster
// neither casts nor has an item use above 2. Inanimate types and statues return early and so skip
// the cap and its minimum of 1.
int monster_kill_value(const monsters& monster) {
    const monster_type_record& record = monster_record_or_fallback(monster.type);
    if (record.class_flags & mf_inanimate)
        return 0;
    const int hd = monster.hit_dice;
    if (monster_type_is_statue(monster.type))
        return 15 * hd;
    // For the zombie kinds the hit points play no part: hit dice 5 give 36 x 25 / 10 = 90.
    long long value = monster_is_zombie_kind(monster) ? (4LL * hd + 16) * hd * hd / 10
                                                      : 1LL * hd * hd * (monster.max_hit_points + 16) / 10;
    value = value * (100 + bonus_percentage(monster, record)) / 100;
    if (record.speed > 0)
        value = record.speed * value / 10;
    if (record.speed <= 9 && !(record.class_flags & mf_spellcaster) && record.item_use <= 2)
        value /= 2;
    if (record.exp_modifier > 0)
        value = record.exp_modifier * value / 10;
    return monster_kill_value_capped(static_cast<int>(std::min<long long>(value, 1LL << 30)));
}

// Flattens high values in two steps, the second working on the result of the first. 500 becomes
// 400; 2100 becomes 1600 and then 1300. Values up to 100 pass unchanged, except that anything
// below 1 is raised to 1.
int monster_kill_value_capped(int value) {
    if (value > 100)
        value = (3 * value - 300) / 4 + 100;
    if (value > 1000)
        value = (value - 1000) / 2 + 1000;
    return std::clamp(value, 1, 15000);
}
