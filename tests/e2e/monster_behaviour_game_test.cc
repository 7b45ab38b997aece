// Whole games in which monsters behave: a sleeper behind a door wakes at a noise, opens the
// door and comes round a pillar to the player; a badly hurt monster runs away.
#include <gtest/gtest.h>

#include <string>

#include "../support/door_and_pillar_level.h"
#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "names/feature_names.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

// Puts a monster into a small built level, types the player's keys and checks how the monster's
// behaviour, foe and position change from turn to turn. The rooms are laid out around the player's
// starting cell and must be built before a monster is placed in them. The helper gives each
// monster the same flags and energy, and the tests then set foe and hit points themselves.
monsters& place(int type, const coord_def& cell, int behaviour) {
    monsters& m = place_test_monster(first_free_monster_slot(), type, cell, behaviour);
    m.flags = 0;
    m.energy = 70;
    return m;
}

TEST(monster_behaviour_game, a_sleeper_wakes_at_a_bang_opens_the_door_and_comes_round_the_pillar) {
    game_session game(1);
    const two_rooms rooms(you.grid_pos);
    rooms.build();
    you.hp = you.hp_max = 500;
    // The walk through the door depends on this trait of the orc, so it is checked before anything
    // else can fail because of it.
    ASSERT_GT(monster_type_item_use(MONS_ORC), 1);
    monsters& orc = place(MONS_ORC, rooms.side_room, BEH_SLEEP);
    // With no foe at the start, finding FOE_PLAYER later shows that the bang set it.
    orc.foe = NO_MONSTER;
    game.type("s");
    ASSERT_EQ(orc.behaviour, BEH_SLEEP) << "nothing woke it before the noise";

    // A berserk player walks into a door, which flies open with a bang.
    you.duration[DURATION_BERSERK] = 50;
    current_options.easy_open = true;
    game.type("y");
    // Berserk is needed only for the bang, so it is cleared before the long wait below.
    you.duration[DURATION_BERSERK] = 0;
    ASSERT_TRUE(printed_in_order({"The door flies open with a bang!"})) << game.screen();
    EXPECT_NE(orc.behaviour, BEH_SLEEP);
    EXPECT_EQ(orc.foe, FOE_PLAYER);

    bool through_door = false;
    for (int turn = 0; turn < 40 && hex_distance(orc.pos(), you.grid_pos) > 1; ++turn) {
        game.type("s");
        // The orc stands in the doorway only in passing, so the sighting is remembered across
        // turns.
        through_door = through_door || orc.pos() == rooms.door;
    }
    EXPECT_EQ(current_level.feature_grid(rooms.door), feat::open_door);
    EXPECT_TRUE(through_door);
    EXPECT_EQ(hex_distance(orc.pos(), you.grid_pos), 1) << game.screen();
    // Both pillar cells are still rock, so the orc went round them and not through.
    EXPECT_EQ(current_level.feature_grid(rooms.pillar_near), feat::rock_wall);
    EXPECT_EQ(current_level.feature_grid(rooms.pillar_far), feat::rock_wall);
}

TEST(monster_behaviour_game, a_badly_hurt_kobold_runs_from_the_player) {
    game_session game(1);
    const two_rooms rooms(you.grid_pos);
    rooms.build();
    ASSERT_LT(monster_type_intelligence(MONS_KOBOLD), 3);
    // Two cells west of the player, which is the distance the last check has to see exceeded.
    const coord_def start = (hex_pos(you.grid_pos) - hex_dir_east * 2).cell;
    monsters& kobold = place(MONS_KOBOLD, start, BEH_SEEK);
    kobold.foe = FOE_PLAYER;
    kobold.max_hit_points = 20;
    // 2 of 20 hit points is a tenth of its health. The player only waits with 's', so any added
    // distance is the kobold's own doing.
    kobold.hit_points = 2;
    game.type("s");
    EXPECT_EQ(kobold.behaviour, BEH_FLEE);
    EXPECT_GT(hex_distance(kobold.pos(), you.grid_pos), 2) << game.screen();
}

}  // namespace
