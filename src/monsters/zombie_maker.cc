/*
 * Builds an undead or simulacrum version of a monster in a given slot. The base species is either
 * given or drawn at random to suit the place and power; its own stats are rolled first, then
 * weakened, and last reshaped for the kind wanted. The order matters, because the type field holds
 * the species while the stats are set up and becomes the zombie kind only in shape_by_kind. The
 * species stays in number, and the colour is returned.
 */
#include "monsters/zombie_maker.h"

#include <algorithm>

#include "core/branch.h"
#include "core/end_program.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_rarity.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"
#include "travel/level_identity.h"

namespace {

constexpr int small_zombie = 25, large_zombie = 51, small_skeleton = 107, large_skeleton = 108;
constexpr int small_simulacrum = 191, large_simulacrum = 192, spectral_thing = 367;
constexpr int any_size = 0;

// 1 or 2; any_size for a spectral thing; -1 for a kind that is no zombie kind.
int wanted_size(int kind) {
    switch (kind) {
    case large_zombie: case large_skeleton: case large_simulacrum: return 2;
    case small_zombie: case small_skeleton: case small_simulacrum: return 1;
    case spectral_thing: return any_size;
    default: return -1;
    }
}

// True outside the ordinary dungeon levels and in the listed branches, where a species of rarity 0
// may still serve as a base.
bool rarity_ignored_here() {
    if (you.level_type != LEVEL_DUNGEON)
        return true;
    switch (you.branch) {
    case BRANCH_DIS: case BRANCH_GEHENNA: case BRANCH_COCYTUS: case BRANCH_TARTARUS:
    case BRANCH_VAV: case BRANCH_VESTIBULE_OF_HELL: case BRANCH_TEMPLE: case BRANCH_CRYPT:
    case BRANCH_TOMB: case BRANCH_HALL_OF_BLADES: case BRANCH_SNAKE_PIT: case BRANCH_SLIME_PITS:
        return true;
    default:
        return false;
    }
}

// Rarity 0 means the species does not occur at this place. Zombie size 0 rules a species out for
// all kinds, spectral things included, since any_size waives only the match between sizes.
bool base_kind_fits(int species, int kind, int size, bool ignore_rarity, const level_id& place) {
    const int zombie_size = monster_type_zombie_size(species);
    if (!ignore_rarity && monster_rarity_at(species, place) == 0)
        return false;
    if (zombie_size == 0)
        return false;
    if ((kind == small_skeleton || kind == large_skeleton) && !monster_type_has_skeleton(species))
        return false;
    return size == any_size || zombie_size == size;
}

// A base species by place and power; 250 when the draws run out.
int random_base_species(int kind, int power) {
    const int size = wanted_size(kind);
    const level_id place = current_level_id();
    bool ignore_rarity = rarity_ignored_here();
    int window = 5;
    for (int draw = 0; draw < zombie_base_draws; ++draw) {
        // Once this 1 in 1000 chance comes up it holds for the remaining draws, so a place with no
        // native candidate can still yield a base.
        ignore_rarity = ignore_rarity || one_chance_in(1000);
        const int species = monster_type_species(random2(182));
        if (species == MONS_PROGRAM_BUG || !base_kind_fits(species, kind, size, ignore_rarity, place))
            continue;
        // Off the ordinary levels a species of more than 8 hit dice is taken at once, without the
        // level and rarity tests.
        if (you.level_type != LEVEL_DUNGEON && monster_type_hit_dice(species) > 8)
            return species;
        const int level = monster_level_at(species, place);
        // Accepts levels around power + 4, less than window away. Power 10 with window 5 admits
        // levels 10 to 18, centred on 14.
        if (power > level - 4 - window && power < level - 4 + window) {
            // Rarity falls with the square of the distance from that centre: at power 10, level 17
            // gives a miss of 3 and loses 9 / 2 = 4 points. With rarity ignored, a flat 100 is
            // used and distance costs nothing.
            const int miss = level - power - 4;
            const int rarity = ignore_rarity ? 100 : monster_rarity_at(species, place) - miss * miss / 2;
            if (rarity >= random2avg(100, 2))
                return species;
        }
        // The window widens now and then on failure, so a long search grows less strict about
        // level.
        if (one_chance_in(5))
            ++window;
    }
    return MONS_PROGRAM_BUG;
}

// The size of the result follows the species, not the kind asked for: a small zombie kind with a
// large base becomes a large zombie. Expects the general weakening to be done already, so the
// changes add up: armour 10 becomes 8, then 4 for a skeleton or 12 for a spectral thing. Except
// for plain zombies, the hit points are rolled anew.
void shape_by_kind(monsters& m, int kind, int species) {
    const bool large = monster_type_zombie_size(species) == 2;
    switch (kind) {
    case small_zombie: case large_zombie:
        m.type = large ? large_zombie : small_zombie;
        break;
    case small_skeleton: case large_skeleton:
        m.hit_points = m.max_hit_points = roll_hit_points(m.hit_dice, 5, 4);
        m.armour_class = std::max(0, m.armour_class - 4);
        m.evasion = std::max(0, m.evasion - 2);
        m.type = large ? large_skeleton : small_skeleton;
        break;
    case small_simulacrum: case large_simulacrum:
        m.hit_points = m.max_hit_points = roll_hit_points(m.hit_dice, 1, 4);
        m.type = large ? large_simulacrum : small_simulacrum;
        break;
    default:
        m.hit_points = m.max_hit_points = roll_hit_points(m.hit_dice, 4, 4);
        m.armour_class += 4;
        m.type = spectral_thing;
        break;
    }
}

}  // namespace

int create_zombie(int slot, int base_type, int kind, int power) {
    // An unknown kind ends the program, while a slot out of range merely returns 0 and touches
    // nothing.
    if (wanted_size(kind) < 0)
        end_program(1, false, "\ncreate_zombie() got passed incorrect zombie type!\n");
    if (slot < 0 || slot >= MAX_MONSTERS)
        return 0;
    power = std::min(power, 27);
    monsters& m = current_level.mons[slot];
    const int species =
        base_type == MONS_PROGRAM_BUG ? random_base_species(kind, power) : monster_type_species(base_type);
    // With no usable species the monster gets the kind's own stats and number marks the missing
    // base; none of the weakening below applies.
    if (species == MONS_PROGRAM_BUG || invalid_monster_type(species)) {
        m.type = kind;
        m.number = MONS_PROGRAM_BUG;
        init_monster_stats_by_index(slot);
        return m.colour;
    }
    m.number = species;
    // The type is the species for now, so that the stats set up next are those of the living
    // monster.
    m.type = species;
    init_monster_stats_by_index(slot);
    m.hit_points = m.max_hit_points = roll_hit_points(m.hit_dice, 6, 5);
    m.armour_class = std::max(0, m.armour_class - 2);
    m.evasion = std::max(0, m.evasion - 5);
    m.speed -= 2;
    // Speed drops by 2 but not below 3: 10 becomes 8, and 4 becomes 3.
    if (m.speed <= 2)
        m.speed = 3;
    m.energy = 70;
    shape_by_kind(m, kind, species);
    // The colour comes from the kind that was asked for, even where the species' size changed the
    // final type.
    m.colour = static_cast<int>(monster_type_colour(kind));
    return m.colour;
}
