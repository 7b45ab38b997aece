// The experience a monster's death is worth to the player and to the monster that killed it.
#include "monsters/monster_kill_experience.h"

#include "monsters/monster_death.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_stats.h"
#include "player/experience.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

bool by_player(int killer) { return killer == kill_you || killer == kill_you_missile || killer == kill_you_confused; }

void killer_learns(const monsters& victim, int killer_index, int value) {
    if (killer_index < 0 || killer_index >= MAX_MONSTERS)
        return;
    monsters& killer = current_level.mons[killer_index];
    // The victim must be an element of the level's monster array, as its index comes from its
    // address.
    const int victim_index = static_cast<int>(&victim - &current_level.mons[0]);
    if (!monster_is_alive(killer) || monsters_aligned(killer_index, victim_index))
        return;
    if (monster_is_friendly(killer) && (victim.flags & MF_CREATED_FRIENDLY))
        return;
    monster_gain_experience(killer, static_cast<unsigned>(value));
}

}  // namespace

void monster_kill_experience(monsters& victim, int killer, bool by_ally, int killer_index, int& gained,
                             int& pooled) {
    // Cleared first, so the caller reads zeros when neither branch below grants the player
    // anything.
    gained = pooled = 0;
    const int value = monster_kill_value(victim);
    // The player's own kill is tested before by_ally. For an ally, a value of 20 gives 11 and a
    // value of 0 still gives 1.
    if (!(victim.flags & MF_CREATED_FRIENDLY)) {
        if (by_player(killer))
            gain_experience(value, &gained, &pooled);
        else if (by_ally)
            gain_experience(value / 2 + 1, &gained, &pooled);
    }
    // Independent of the player's share: one kill can reward both, and the monster is given the
    // full value, not the halved one.
    if (killer == kill_mon || killer == kill_mon_missile)
        killer_learns(victim, killer_index, value);
}
