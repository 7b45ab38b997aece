/*
 * Goes through the monster slots and cuts short the summoning of each living, unfriendly monster
 * near the player.
 */
#include "magic/abjuration.h"

#include <algorithm>

#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/sight.h"

void cast_abjuration(int power) {
    mpr("Send 'em back where they came from!");
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        if (!monster.is_alive() || !monster_near_foe(monster, FOE_PLAYER) || monster_is_friendly(monster))
            continue;
        const monster_enchantment summoning = monster_get_enchantment(monster, ench_abjuration, 0);
        // A monster without the enchantment gives back a record of another kind and is left alone.
        if (summoning.kind != ench_abjuration)
            continue;
        // The cut is at least 40, however weak the cast; power 10 passes 120 to random_variance.
        const int shortening = std::max(40, random_variance(power * 12, 60, 30, 2));
        // Ending the summoning dismisses the monster, with its own message.
        if (!monster_lessen_enchantment(monster, summoning, shortening))
            monster_text_message(monster, " shudders.");
    }
}
