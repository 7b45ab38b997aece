// Hurting a monster by its slot on the player's behalf: wounds, death and nothing at all.
#include "monsters/hurt_monster_by_index.h"

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "world/monster_type_ids.h"

namespace {

class hurt_monster_by_index_test : public monsters_in_view {};

TEST_F(hurt_monster_by_index_test, a_wound_is_told_a_kill_is_the_players_and_no_amount_does_nothing) {
    monsters& orc = make(3, MONS_ORC, coord_def(57, 55), BEH_SEEK);
    orc.hit_points = orc.max_hit_points = 20;
    // Neither zero nor a negative amount may count as a wound: no hit points change and no message
    // is printed.
    EXPECT_FALSE(hurt_monster_by_index(3, 0));
    EXPECT_FALSE(hurt_monster_by_index(3, -4));
    EXPECT_EQ(orc.hit_points, 20);
    EXPECT_TRUE(printed_messages().empty());

    EXPECT_FALSE(hurt_monster_by_index(3, 5));
    EXPECT_EQ(orc.hit_points, 15);
    EXPECT_FALSE(printed_messages().empty());

    // Read after the wound, so the one added kill can come only from the fatal blow, 100 against
    // the 15 hit points left.
    const int kills = you.global_info.kills[0];
    EXPECT_TRUE(hurt_monster_by_index(3, 100));
    // orc still refers to slot 3, whose type is -1 once the monster is gone.
    EXPECT_EQ(orc.type, -1);
    EXPECT_EQ(you.global_info.kills[0], kills + 1);
}

}  // namespace
