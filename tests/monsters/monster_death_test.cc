#include "monsters/monster_death.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "../support/global_reset.h"

namespace {

class monster_death : public clean_globals {};

}  // namespace

TEST_F(monster_death, a_death_is_recorded_for_its_killer_and_a_vanishing_is_not) {
    struct row {
        int killer;
        int killer_index;  // slot 1 holds a friendly monster, slot 2 a hostile one
        int category;      // -1 nothing recorded
    };
    const row rows[] = {
        {kill_you, 1, kc_you},        {kill_mon, 1, kc_friend},      {kill_mon_missile, 2, kc_other},
        {kill_misc, NO_MONSTER, kc_other}, {kill_vanish, 1, -1},     {kill_dismissed, 1, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.killer);
        you.kills->clear();
        current_level.mons[1].type = MONS_ORC;
        current_level.mons[1].attitude = ATT_FRIENDLY;
        current_level.mons[2].type = MONS_ORC;
        current_level.mons[0].type = MONS_ORC;
        kill_monster(current_level.mons[0], r.killer, r.killer_index);
        EXPECT_EQ(current_level.mons[0].type, -1);
        for (int c = 0; c < num_kill_categories; ++c)
            EXPECT_EQ(you.kills->categories[c].kinds.count({MONS_ORC, km_none}), c == r.category ? 1u : 0u)
                << c;
    }
}
