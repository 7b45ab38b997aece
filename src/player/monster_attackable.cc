// Whether the player can reach a monster with an attack.
#include "player/monster_attackable.h"

#include "world/level_state.h"
#include "items/item_properties.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "names/skill_names.h"

namespace {

constexpr int deep_water = 62;

bool wields_polearm() {
    const item_record* w = player_equipped_item(EQ_WEAPON);
    // The class is tested first, so the skill is asked for weapons only.
    return w && w->item_class == ICLASS_WEAPON && melee_skill_for_item(*w) == SKILL_POLEARMS;
}

}  // namespace

bool monster_attackable(const monsters& monster) {
    if (!monster_is_submerged(monster))
        return true;
    // The grid is read only for a submerged monster, whose position must lie on the level. Under
    // any other feature even a polearm does not reach it.
    return current_level.feature_grid[monster.x][monster.y] == deep_water && wields_polearm();
}
