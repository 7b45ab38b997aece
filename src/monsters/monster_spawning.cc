/*
 * Decides once per world turn whether a new monster arrives, by a roll whose odds depend on the
 * kind of level. Most successful rolls go through request_wanderer, which asks for a hostile
 * monster without a foe and for a redraw of the view. Pandemonium has its own creator instead.
 */
#include "monsters/monster_spawning.h"

#include <algorithm>
#include <cstdint>

#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "levelgen/pandemonium_monsters.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int orb_carried = 2;
constexpr int plain_odds = 240;
constexpr int odds_with_orb = 8;
constexpr int vestibule_quiet_turns = 500;
constexpr int vestibule_odds_cap = 20000;
// Cells are drawn by proximity, so the position asked for is ignored.
constexpr int ignored_position = 50;
constexpr int no_extra = 250;

void request_wanderer(int level_type, int proximity) {
    place_monster_at(wandering_monster_request, beh_hostile, NO_MONSTER, false, ignored_position, ignored_position,
                     level_type, proximity, no_extra, 0, false);
    // The redraw is requested whether or not a monster could be placed.
    request_view_redraw();
}

void spawn_on_dungeon_level() {
    const bool orb = you.orb_status == orb_carried;
    if (!one_chance_in(orb ? odds_with_orb : plain_odds))
        return;
    // This roll is made even with the Orb, whose own roll then replaces the result: one in six
    // close to the player, otherwise anywhere.
    int proximity = one_chance_in(10) ? PROX_NEAR_STAIRS : PROX_AWAY_FROM_PLAYER;
    if (orb)
        proximity = one_chance_in(6) ? PROX_CLOSE_TO_PLAYER : PROX_ANYWHERE;
    request_wanderer(LEVEL_DUNGEON, proximity);
}

}  // namespace

// The sum is taken in 64 bits, so a long stay caps at 20,000 rather than overflowing.
int vestibule_spawn_odds(int turns_on_level) {
    if (turns_on_level <= vestibule_quiet_turns)
        return plain_odds;
    // Turn 501 gives 240 + 501 - 500 = 241, and the cap is reached at turn 20,260.
    const std::int64_t odds = std::int64_t{plain_odds} + turns_on_level - vestibule_quiet_turns;
    return static_cast<int>(std::min<std::int64_t>(odds, vestibule_odds_cap));
}

void spawn_vestibule_monster() {
    if (!one_chance_in(vestibule_spawn_odds(current_level.turns_on_level)))
        return;
    request_wanderer(LEVEL_DUNGEON, one_chance_in(10) ? PROX_NEAR_STAIRS : PROX_AWAY_FROM_PLAYER);
}

void spawn_wandering_monsters() {
    // The Vestibule also has level type LEVEL_DUNGEON, so it must be picked out before the switch
    // or it would get the ordinary dungeon odds.
    if (you.level_type == LEVEL_DUNGEON && you.branch == BRANCH_VESTIBULE_OF_HELL) {
        spawn_vestibule_monster();
        return;
    }
    switch (you.level_type) {
    case LEVEL_DUNGEON:
        if (you.branch != BRANCH_TEMPLE)
            spawn_on_dungeon_level();
        break;
    case LEVEL_ABYSS:
        if (one_chance_in(5))
            request_wanderer(LEVEL_ABYSS, PROX_ANYWHERE);
        break;
    case LEVEL_PANDEMONIUM:
        if (one_chance_in(50)) {
            // This path bypasses request_wanderer, so it has to ask for the redraw itself.
            create_pandemonium_monster();
            request_view_redraw();
        }
        break;
    default: break;
    }
}
