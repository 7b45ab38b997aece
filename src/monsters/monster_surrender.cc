/*
 * Lets an orc on the point of death join the player's followers instead. Fixed conditions on orc,
 * killer and player come first, then a set of rolls; the conversion happens once all have passed.
 */
#include "monsters/monster_surrender.h"

#include "core/random.h"
#include "monsters/monster_queries.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "world/killer_kind.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int lowest_surrender_hit_points = -25;
constexpr int surrender_piety_above = 74;

bool killed_by_player(int killer) { return killer == kill_you || killer == kill_you_missile || killer == kill_you_confused; }

bool could_surrender(const monsters& monster, int killer) {
    // The last blow may not have gone too deep: with 10 maximum hit points the floor is -10, with
    // 40 it is -25.
    return monster.hit_points >= lowest_surrender_hit_points && monster.hit_points >= -monster.max_hit_points &&
           monster.max_hit_points >= 1 && monster.hit_dice >= 1 && killed_by_player(killer) &&
           see_grid(monster.x, monster.y) && !monster_is_friendly(monster) &&
           monster_type_species(monster.type) == MONS_ORC && you.species == SPECIES_HILL_ORC &&
           you.religion == GOD_BEOGH && you.penance[GOD_BEOGH] == 0 && you.piety > surrender_piety_above;
}

}  // namespace

bool monster_surrender(monsters& monster, int killer) {
    if (!could_surrender(monster, killer))
        return false;
    // Any one roll can refuse. The last needs at least 3 from random2(hit_dice), so an orc below 4
    // hit dice never surrenders.
    if (random2(you.piety) <= 30 || random2(you.experience_level) < random2(monster.hit_dice) ||
        random2(monster.hit_dice) <= 2)
        return false;
    convert_orc_to_follower(monster, true);
    return true;
}
