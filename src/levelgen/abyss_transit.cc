// Monsters leaving the Abyss's current area or the Abyss itself: kept ones wait in its transit list.
#include "levelgen/abyss_transit.h"

#include "world/level_state.h"
#include "core/place.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_slot.h"
#include "monsters/monster_transit.h"

namespace {

void keep_in_abyss(const monsters& monster) {
    if (monster_kept_on_banishment(monster))
        monster_send_to_level(monster, level_id(LEVEL_ABYSS));
}

}  // namespace

void abyss_lose_monster(monsters& monster) {
    keep_in_abyss(monster);
    monster_reset(monster);
}

void banish_kept_monsters() {
    // A follower comes along with the player; kept here too, it would exist twice.
    for (const monsters& m : current_level.mons)
        if (m.is_alive() && !(m.flags & MF_FOLLOWS_PLAYER))
            keep_in_abyss(m);
}
