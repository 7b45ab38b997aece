#include "monsters/monster_reactions.h"

#include "monsters/monster_enchantments.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/monster_species.h"

namespace {

constexpr int mev_disturbed = 1;
constexpr int mev_alert = 3;
constexpr int mev_attacked = 4;

void disturb(monsters& monster, int x, int y) {
    if (monster.behaviour == BEH_SLEEP)
        monster.behaviour = BEH_WANDER;
    if (monster_type_intelligence(monster.type) <= 2 || monster.foe == NO_MONSTER ||
        monster.behaviour == BEH_WANDER) {
        monster.target_x = static_cast<unsigned char>(x);
        monster.target_y = static_cast<unsigned char>(y);
    }
}

void alert(monsters& monster, int source) {
    if (monster.behaviour == BEH_CORNERED || monster.behaviour == BEH_FLEE)
        return;
    monster.behaviour = BEH_SEEK;
    if (monster.foe == NO_MONSTER)
        monster.foe = source;
}

// Even a fleeing monster turns on whoever attacked it; the player's blow ends friendship.
void attacked(monsters& monster, int source) {
    monster.foe = source;
    if (monster.behaviour != BEH_CORNERED)
        monster.behaviour = BEH_SEEK;
    coord_def from;
    if (source == FOE_PLAYER) {
        monster.attitude = ATT_HOSTILE;
        monster_remove_enchantment(monster, ench_charm, true);
        from = you.grid_pos;
    } else if (source >= 0 && source < MAX_MONSTERS) {
        from = current_level.mons[source].pos();
    } else {
        return;
    }
    monster.target_x = static_cast<unsigned char>(from.x);
    monster.target_y = static_cast<unsigned char>(from.y);
}

}  // namespace

void monster_react_event(monsters& monster, int event, int source, int x, int y) {
    if (event == mev_disturbed)
        disturb(monster, x, y);
    else if (event == mev_alert)
        alert(monster, source);
    else if (event == mev_attacked)
        attacked(monster, source);
    // TODO: hits at range, scares and cornering, then update_monster_behaviour, with the
    // whole monster behaviour.
}

bool change_monster_type(monsters&, int, int) {
    // TODO: polymorph with its announcement texts, once monster placement is built. Until then
    // no monster changes type.
    return false;
}
