/*
 * Tests submersion first, so seeing invisible never reveals a submerged monster; unidentified
 * items count towards that sense.
 */
#include "player/player_monster_visibility.h"

#include "player/player_resistances.h"
#include "world/monster.h"
#include "world/player.h"

bool player_sees_invisible() { return player_see_invisible(true) > 0; }

bool player_monster_visible(const monsters& monster) {
    if (monster.is_submerged())
        return false;
    return !monster.is_invisible() || player_sees_invisible();
}
