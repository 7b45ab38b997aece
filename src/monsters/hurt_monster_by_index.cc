/*
 * Applies damage to the monster in a level slot, then either reports its wounds or has it die by
 * the player's hand.
 */
#include "monsters/hurt_monster_by_index.h"

#include "monsters/monster_death.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"

bool hurt_monster_by_index(int index, int amount) {
    if (amount <= 0 || index < 0 || index >= MAX_MONSTERS)
        return false;
    monsters& monster = current_level.mons[index];
    // The index is checked before this, since the slot is read here.
    if (!monster.is_alive())
        return false;
    hurt_monster(monster, amount);
    // Tests what hurt_monster left, so exactly 1 hit point still counts as standing.
    if (monster.hit_points >= 1) {
        print_monster_wounds(monster);
        return false;
    }
    kill_monster(monster, kill_you, NO_MONSTER);
    return true;
}
