/*
 * Keeps the basic state of a monster: hit points, energy, traits, the seen flag and its slot in
 * the level array. Healing goes through heal_monster, which regeneration uses after deciding
 * whether this action earns a point. Type traits come from a table built at compile time, and the
 * terrain and cloud grids are read only for those monsters whose recovery depends on them.
 */
#include "monsters/monster_state.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "combat/bolt.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "core/random.h"
#include "monsters/monster_enchantment_timeouts.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_type_predicates.h"
#include "world/cloud.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "world/player.h"
#include "records/notes.h"

namespace {

constexpr int hide_types[] = {29, 45, 50, 75, 101, 122, 132, 146, 155, 171};
constexpr int regenerating_types[] = {8, 45, 76, 106, 135, 160, 168, 221, 227, 234, 292, 378};
constexpr int no_wound_text_types[] = {25, 43, 51, 78, 107, 108, 191, 192};

// One bit per trait for each type, as every monster's action asks whether it regenerates.
constexpr std::array<unsigned char, NUM_MONSTERS> trait_bits = [] {
    // A type may stand in several lists, so the bits are added with |=. Type 45 is in the hide and
    // the regenerating list and ends with 1 + 2 = 3. A listed number outside the array would stop
    // the build, as this runs at compile time.
    std::array<unsigned char, NUM_MONSTERS> bits{};
    for (const int type : hide_types)
        bits[type] |= 1 << MTRAIT_HIDE;
    for (const int type : regenerating_types)
        bits[type] |= 1 << MTRAIT_REGENERATES;
    for (const int type : no_wound_text_types)
        bits[type] |= 1 << MTRAIT_NO_WOUND_TEXT;
    return bits;
}();

}  // namespace

bool monster_type_trait(int type, int trait) {
    // Guards both the table index and the shift below.
    if (type < 0 || type >= NUM_MONSTERS || trait < MTRAIT_HIDE || trait > MTRAIT_NO_WOUND_TEXT)
        return false;
    return (trait_bits[type] >> trait & 1) != 0;
}

int hurt_monster(monsters& monster, int damage) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Damage 12 on 5 hit points takes and returns 5; negative damage takes 0. A caller has to deal
    // with a monster left at 0.
    damage = std::clamp(damage, 0, std::max(0, monster.hit_points));
    monster.hit_points -= damage;
    return damage;
}

bool heal_monster(monsters& monster, int amount, bool may_raise_maximum) {
    if (monster_type_is_statue(monster.type) || amount < 1)
        return false;
    if (!may_raise_maximum && monster.hit_points >= monster.max_hit_points)
        return false;
    monster.hit_points += amount;
    // The maximum grows by one point a call, however large the amount: 5 points on a monster at 10
    // of 10 give 11 of 11.
    if (monster.hit_points > monster.max_hit_points) {
        if (may_raise_maximum)
            ++monster.max_hit_points;
        monster.hit_points = monster.max_hit_points;
    }
    return true;
}

// Asked many times each action: one unsigned test of the byte offset bounds it on both sides.
int monster_slot_of(const monsters& monster) {
    const monsters* first = &current_level.mons[0];
    // An address before the array wraps round to a huge offset, so the single comparison rejects
    // it as well. The pointer subtraction at the end is defined only inside the array and
    // therefore has to wait for that test.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(&monster) - reinterpret_cast<std::uintptr_t>(first);
    if (offset >= sizeof(monsters) * MAX_MONSTERS)
        return -1;
    return static_cast<int>(&monster - first);
}

void mark_monster_seen(monsters& monster) {
    if (monster.flags & MF_SEEN)
        return;
    // Set before the tests below, so a monster that gets no note is not examined again either.
    // init_monster_stats clears the flags, after which the monster counts as unseen.
    monster.flags |= MF_SEEN;
    if (!(monster.flags & MF_INTERESTING) || monster_type_is_mimic(monster.type) ||
        monster.type == MONS_PLAYER_GHOST || monster.type == MONS_PANDEMONIUM_LORD)
        return;
    const std::string name = monster.name(3);
    record_note(note_record(nk_monster_noticed, monster.type, 0, name.c_str()));
}

namespace {

constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr int feat_shallow_water = 65;
constexpr int feat_floor = 67;
constexpr int cloud_fire = 1;
constexpr int mons_fire_elemental = 124;
constexpr int mons_air_elemental = 125;
constexpr int mons_water_elemental = 434;

int feature_under(const monsters& monster) { return current_level.feature_grid[monster.x][monster.y]; }

int cloud_type_under(const monsters& monster) {
    const int cloud = current_level.cloud_grid[monster.x][monster.y];
    // NO_CLOUD is no index into the cloud table, so it is caught first. The 0 returned for it is
    // what the air elemental's test takes as a clear cell.
    return cloud == NO_CLOUD ? 0 : current_level.cloud_table[cloud].type;
}

// Only the two elementals look at the cell beneath them, so only they read it.
bool regains_this_action(const monsters& monster) {
    if (monster_type_trait(monster.type, MTRAIT_REGENERATES))
        return true;
    if (monster.type == mons_fire_elemental &&
        (feature_under(monster) == feat_lava || cloud_type_under(monster) == cloud_fire))
        return true;
    if (monster.type == mons_water_elemental) {
        const int feature = feature_under(monster);
        if (feature == feat_shallow_water || feature == feat_deep_water)
            return true;
    }
    if (monster.type == mons_air_elemental && cloud_type_under(monster) == 0 && one_chance_in(3))
        return true;
    // Also the second chance for an elemental that failed above. An air elemental in clear air
    // thus recovers with 1/3 + 2/3 x 1/25, which is 36 times in 100.
    return one_chance_in(25);
}

}  // namespace

void monster_gain_energy(monsters& monster) {
    int gain = monster.speed * you.time_taken / 10;
    // The division can round down to nothing: speed 3 over a time of 3 gives 9 / 10 = 0, lifted to
    // 1. Speed 0 stays at 0, so such a monster gains no energy.
    if (monster.speed != 0)
        gain = std::max(gain, 1);
    monster.energy += gain;
    if (you.duration[DURATION_SLOW] >= 1)
        monster.energy += gain;
}

void monster_regenerate(monsters& monster) {
    if (monster_has_enchantment(monster, ench_sick))
        return;
    // Monsters whose habitat is the floor skip the terrain test; the others must be able to stand
    // on the feature beneath them.
    if (monster_habitat(monster.type) != feat_floor && !monster_can_stand_on(monster, feature_under(monster)))
        return;
    // The roll is made even at full health, where heal_monster then changes nothing.
    if (regains_this_action(monster))
        heal_monster(monster, 1, false);
}

bool monster_expire_enchantments(monsters& monster) {
    // Most monsters have none: the call and its frame are spared them.
    if (!monster.enchantments.empty())
        monster_enchantment_timeouts(monster);
    // Asked after the timeouts because one of them may have ended the monster; on true the caller
    // should not let it act.
    return !monster.is_alive();
}

void setup_acid_spit_bolt(const monsters& monster, bolt& beam) {
    beam.name = "acid";
    beam.glyph = '*';
    beam.range = beam.max_range = 9;
    beam.colour = 14;
    beam.flavour = flav_acid;
    // This is -1 for a monster outside the level array.
    beam.source_monster = monster_slot_of(monster);
    beam.damage = dice_spec(3, 7);
    beam.to_hit = 3 * monster.hit_dice + 20;
    beam.thrower = kill_mon_missile;
    // The caller's bolt may still carry text from an earlier use.
    beam.aux_source.clear();
}

bool monster_may_eat_item(const item_record& item) {
    // Comes before the class test, so an artefact of any class is refused.
    if (item_is_artefact(item))
        return false;
    switch (item.item_class) {
    case ICLASS_MISSILE: return item.kind != MI_STONE && item.kind != MI_LARGE_ROCK;
    case ICLASS_ORB: return false;
    case ICLASS_MISC: return item.kind != MISC_RUNE_OF_ZOT && item.kind != MISC_HORN_OF_GERYON;
    default: return true;
    }
}
