// The monster species table: one constant record per described monster type, and its look-ups.
#pragma once

#include <array>
#include <string>

#include "world/monster_type_ids.h"
#include "world/actor.h"

// Monster types run 0 to 438; MONS_PROGRAM_BUG (250) is the fallback: types without a record
// of their own use its record.
constexpr int NUM_MONSTERS = 439;
// Asks polymorph and creation for a random type.
constexpr int RANDOM_MONSTER = 1000;

// The holiness values MH_HOLY to MH_PLANT are the creature interface's.
using mon_holy_type = holiness_type;

constexpr int NUM_MONSTER_RECORDS = 354;

// Class flags.
constexpr unsigned mf_spellcaster = 0x1;
constexpr unsigned mf_actual_spells = 0x2;
constexpr unsigned mf_priest = 0x4;
constexpr unsigned mf_fighter = 0x8;
constexpr unsigned mf_flies = 0x10;
constexpr unsigned mf_levitates = 0x20;
constexpr unsigned mf_invisible = 0x40;
constexpr unsigned mf_see_invisible = 0x80;
constexpr unsigned mf_keen_senses = 0x100;
constexpr unsigned mf_speaks = 0x200;
constexpr unsigned mf_erratic = 0x400;
constexpr unsigned mf_eats_items = 0x1000;
constexpr unsigned mf_amphibious = 0x2000;
constexpr unsigned mf_0x4000 = 0x4000;
constexpr unsigned mf_draconian = 0x8000;
constexpr unsigned mf_cold_blooded = 0x10000;
constexpr unsigned mf_0x20000 = 0x20000;
constexpr unsigned mf_evil = 0x100000;
constexpr unsigned mf_unique = 0x200000;
constexpr unsigned mf_acidic = 0x400000;
constexpr unsigned mf_archer = 0x800000;
constexpr unsigned mf_0x4000000 = 0x4000000;
constexpr unsigned mf_boneless = 0x20000000;
constexpr unsigned mf_inanimate = 0x80000000;

// Resistance flags.
constexpr unsigned mr_res_elec = 0x1;
constexpr unsigned mr_res_poison = 0x2;
constexpr unsigned mr_res_fire = 0x4;
constexpr unsigned mr_res_fire_strong = 0x8;
constexpr unsigned mr_res_cold = 0x10;
constexpr unsigned mr_unbreathing = 0x20;
constexpr unsigned mr_res_acid = 0x40;
constexpr unsigned mr_vul_poison = 0x100;
constexpr unsigned mr_vul_fire = 0x200;
constexpr unsigned mr_vul_cold = 0x400;

// Attack type 0 is no attack; flavour 22 a random flavour at each attack.
struct monster_attack_record {
    int type = 0;
    int flavour = 0;
    int damage = 0;

    constexpr monster_attack_record() = default;
    constexpr monster_attack_record(int dam, int attack_type, int attack_flavour)
        : type(attack_type), flavour(attack_flavour), damage(dam) {}
};

struct monster_type_record {
    short type = MONS_PROGRAM_BUG;
    char glyph = 0;
    unsigned char colour = 0;
    const char* name = "";
    unsigned class_flags = 0;
    unsigned resist_flags = 0;
    short weight = 0;  // 0: leaves no corpse
    signed char exp_modifier = 10;
    int genus = MONS_PROGRAM_BUG;
    int species = MONS_PROGRAM_BUG;
    int holiness = 1;  // 0 holy, 1 natural, 2 undead, 3 demonic, 4 nonliving, 5 plant
    short magic_resistance = -3;  // 5000 immune; -n: n x hit dice x 4 / 3
    monster_attack_record attacks[4] = {};
    int hit_dice[4] = {};  // dice, fixed per die, random per die, flat
    signed char armour_class = 0;
    signed char evasion = 0;
    signed char speed = 10;
    unsigned char speed_extra = 7;
    int spell_set = 250;  // 250 none
    int corpse_effect = 0;
    int zombie_size = 0;
    int shout = 0;
    int intelligence = 0;
    int item_use = 0;
    int size = 3;  // 3 man-sized
};

// In table order; record 0 is the fallback.
extern const std::array<monster_type_record, NUM_MONSTER_RECORDS> monster_records;

// Type -> index of its record; types without a record map to the fallback's.
extern const std::array<int, NUM_MONSTERS> monster_type_to_record;

// The record of a type 0-438; null for -1; the fallback record for a type without one and
// for any other type outside the table, so that a number from a file never reads past it.
const monster_type_record* monster_record(int type);
// As monster_record, but the fallback record for -1 too; never null.
const monster_type_record& monster_record_or_fallback(int type);

// Outside 0-438, or taking the fallback record (type 250 itself included).
bool invalid_monster_type(int type);

// Exact: the first record whose lower-case name equals the lower-case query. Otherwise the
// first whose name begins with it, else the last that contains it; 250 when none.
int monster_type_by_name(const std::string& name, bool exact);

// The per-type display cache: glyph and colour after the options' overrides.
struct monster_display {
    int type = MONS_PROGRAM_BUG;
    int glyph = 0;
    int colour = 0;
};

extern std::array<monster_display, NUM_MONSTERS> monster_type_display;
extern std::array<unsigned short, 1000> monster_colour_table;

// Called once before the options are read: the colour table and the display cache.
void init_monster_records();
// The display cache from the records, then the options' mon_glyph entries in order: glyph
// and colour 0 keep the record's, and entries of type 250 are skipped.
void init_monster_glyphs();

// The display cache's glyph and colour; 0 outside 0-438.
unsigned monster_type_glyph(int type);
// The record's own glyph, which the options' overrides leave alone; 0 outside 0-438.
unsigned monster_type_record_glyph(int type);
unsigned monster_type_colour(int type);

// Accessors of a type's record; a type without one (or outside the table) reads the fallback.
int monster_type_hit_dice(int type);
// 0 for -1.
int monster_type_hit_dice_or_zero(int type);
int monster_type_intelligence(int type);
int monster_type_speed(int type);
int monster_type_exp_modifier(int type);
// 1 flies, else 2 levitates, else 0.
int monster_type_flight_mode(int type);
// n outside 0-3 counts as 0.
int monster_type_attack_damage(int type, int n);
int monster_type_item_use(int type);
int monster_type_genus(int type);
// 250 when the type has no record.
int monster_type_species(int type);
int monster_type_corpse_effect(int type);
int monster_type_zombie_size(int type);
int monster_type_holiness(int type);
unsigned monster_type_resist_flags(int type);
// Kind 20 draws a kind 0-18 at each call.
int monster_type_shout(int type);
// The class flags and the glyph of each type's record, read without the record lookup: the
// monster turn asks them many times.
struct monster_type_summary {
    unsigned class_flags = 0;
    unsigned char glyph = 0;
};
extern const std::array<monster_type_summary, NUM_MONSTERS> monster_type_summaries;
// The same for a type outside 0-438.
bool monster_type_flag_outside_table(int type, unsigned mask);

// The record exists and any bit of mask is among its class flags. Inline, as above.
inline bool monster_type_flag(int type, unsigned mask) {
    if (type >= 0 && type < NUM_MONSTERS)
        return (monster_type_summaries[type].class_flags & mask) != 0;
    return monster_type_flag_outside_table(type, mask);
}
bool monster_type_is_unique(int type);

// Loudness of a shout kind: 0 silent, 12 for 3, 4 and 18, 4 for 13 and 14, 6 for 15,
// 10 for 17, 8 otherwise.
int shout_loudness(int kind);
