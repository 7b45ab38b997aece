// Whole games in which monsters behave: a sleeper behind a door wakes at a noise, opens the
// door and comes round a pillar to the player; a badly hurt monster runs away.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "names/feature_names.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

// The player's room (radius 4) and, east of it through a closed door, a small side room; a
// pillar stands between the door and the player, a closed door north-west of the player.
struct two_rooms {
    hex_pos player;
    coord_def door, pillar_near, pillar_far, player_door, side_room;

    explicit two_rooms(const coord_def& centre) : player(centre) {
        door = at(5);
        pillar_near = at(2);
        pillar_far = at(3);
        player_door = (player + hex_dir_northwest).cell;
        side_room = at(8);
    }

    coord_def at(int steps) const { return (player + hex_dir_east * steps).cell; }

    void build() const {
        current_level.feature_grid.init(feat::rock_wall);
        current_level.monster_grid.init(NO_MONSTER);
        for (monsters& m : current_level.mons)
            m = monsters();
        carve(player, 4);
        carve(hex_pos(side_room), 2);
        set(door, feat::closed_door);
        set(pillar_near, feat::rock_wall);
        set(pillar_far, feat::rock_wall);
        set(player_door, feat::closed_door);
    }

    static void carve(const hex_pos& centre, int radius) {
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (hex_distance(centre.cell, coord_def(x, y)) <= radius)
                    set(coord_def(x, y), feat::floor);
    }

    static void set(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }
};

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
    ASSERT_GT(monster_type_item_use(MONS_ORC), 1);
    monsters& orc = place(MONS_ORC, rooms.side_room, BEH_SLEEP);
    orc.foe = NO_MONSTER;
    game.type("s");
    ASSERT_EQ(orc.behaviour, BEH_SLEEP) << "nothing woke it before the noise";

    // A berserk player walks into a door, which flies open with a bang.
    you.duration[DURATION_BERSERK] = 50;
    current_options.easy_open = true;
    game.type("y");
    you.duration[DURATION_BERSERK] = 0;
    ASSERT_TRUE(printed_in_order({"The door flies open with a bang!"})) << game.screen();
    EXPECT_NE(orc.behaviour, BEH_SLEEP);
    EXPECT_EQ(orc.foe, FOE_PLAYER);

    bool through_door = false;
    for (int turn = 0; turn < 40 && hex_distance(orc.pos(), you.grid_pos) > 1; ++turn) {
        game.type("s");
        through_door = through_door || orc.pos() == rooms.door;
    }
    EXPECT_EQ(current_level.feature_grid(rooms.door), feat::open_door);
    EXPECT_TRUE(through_door);
    EXPECT_EQ(hex_distance(orc.pos(), you.grid_pos), 1) << game.screen();
    EXPECT_EQ(current_level.feature_grid(rooms.pillar_near), feat::rock_wall);
    EXPECT_EQ(current_level.feature_grid(rooms.pillar_far), feat::rock_wall);
}

TEST(monster_behaviour_game, a_badly_hurt_kobold_runs_from_the_player) {
    game_session game(1);
    const two_rooms rooms(you.grid_pos);
    rooms.build();
    ASSERT_LT(monster_type_intelligence(MONS_KOBOLD), 3);
    const coord_def start = (hex_pos(you.grid_pos) - hex_dir_east * 2).cell;
    monsters& kobold = place(MONS_KOBOLD, start, BEH_SEEK);
    kobold.foe = FOE_PLAYER;
    kobold.max_hit_points = 20;
    kobold.hit_points = 2;
    game.type("s");
    EXPECT_EQ(kobold.behaviour, BEH_FLEE);
    EXPECT_GT(hex_distance(kobold.pos(), you.grid_pos), 2) << game.screen();
}

}  // namespace
