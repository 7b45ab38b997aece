#include "player/player_monster_visibility.h"

#include "world/monster.h"
#include "world/player.h"

bool player_sees_invisible() {
    // TODO: the see-invisible of items, mutations, species and forms, once the player's derived
    // properties are built; the spell's duration alone until then.
    return you.duration[DURATION_SEE_INVISIBLE] > 0;
}

bool player_monster_visible(const monsters& monster) {
    if (monster.is_submerged())
        return false;
    return !monster.is_invisible() || player_sees_invisible();
}
