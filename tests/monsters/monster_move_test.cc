// A monster's movement: its step, detours round walls, doors, swaps, digging, cornering,
// blinks and the searches that give up.
#include "monsters/monster_move.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "core/hex_region.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_step_rules.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_turn.h"
#include "monsters/near_space.h"
#include "names/feature_names.h"
#include "names/trap_type.h"
#include "world/cloud.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"

namespace {

class monster_move_test : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        messages.history.clear();
        monster_has_moved.init(false);
    }
    void TearDown() override {
        messages.history.clear();
        monster_move_step = hex_zero;
        monster_level::TearDown();
    }

    static coord_def at(const coord_def& from, const hex_vec& step, int times = 1) {
        return (hex_pos(from) + step * times).cell;
    }

    static void set(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }

    monsters& walker(int slot, int type, const coord_def& cell, const coord_def& target) {
        monsters& m = make(slot, type, cell);
        m.behaviour = BEH_SEEK;
        m.foe = NO_MONSTER;
        m.target_x = static_cast<unsigned char>(target.x);
        m.target_y = static_cast<unsigned char>(target.y);
        m.flags = 0;
        return m;
    }

    void move(monsters& m) {
        monster_move_step = monster_step_toward_target(m);
        monster_move(m);
    }
};

TEST_F(monster_move_test, a_wall_in_the_way_is_passed_by_a_sixty_degree_detour) {
    const coord_def start(40, 40);
    const coord_def target = at(start, hex_dir_east, 4);
    const coord_def wall = at(start, hex_dir_east);
    set(wall, feat::rock_wall);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        monsters& m = walker(0, MONS_ORC, start, target);
        current_level.monster_grid(start) = 0;
        move(m);
        EXPECT_EQ(hex_distance(m.pos(), start), 1);
        EXPECT_NE(m.pos(), wall);
        EXPECT_EQ(hex_distance(m.pos(), target), 4);
        current_level.monster_grid(m.pos()) = NO_MONSTER;
    }
}

// Walled straight ahead with both sixty-degree detours open and as near the target, the monster
// takes the one its coin (the draw after the one in five of the lowest feature) tries first:
// the clockwise one on heads.
TEST_F(monster_move_test, the_coin_picks_which_sixty_degree_detour_is_tried_first) {
    const coord_def start(40, 40);
    const coord_def target = at(start, hex_dir_east, 4);
    bool seen[2] = {false, false};
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        one_chance_in(5);
        const bool heads = coinflip();
        clear_level(feat_floor);
        set(at(start, hex_dir_east), feat::rock_wall);
        monsters& m = walker(0, MONS_ORC, start, target);
        seed_rng(seed);
        move(m);
        EXPECT_EQ(m.pos(), at(start, hex_dir_east.rotated(heads ? -1 : 1)));
        seen[heads] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// Shallow water is below the lowest feature of a walker one time in five, by the move's first
// draw: walled in at the sides, the walker stays exactly then.
TEST_F(monster_move_test, shallow_water_stops_a_walker_one_time_in_five) {
    const coord_def start(40, 40);
    const coord_def water = at(start, hex_dir_east);
    int stopped = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        const bool stops = one_chance_in(5);
        clear_level(feat_floor);
        set(water, feat::shallow_water);
        for (const int turn : {1, -1, 2, -2})
            set(at(start, hex_dir_east.rotated(turn)), feat::rock_wall);
        monsters& m = walker(0, MONS_ORC, start, at(start, hex_dir_east, 4));
        seed_rng(seed);
        move(m);
        EXPECT_EQ(m.pos(), stops ? start : water);
        stopped += stops;
    }
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 30);
}

// Only floor dwellers that neither swim nor fly walk, and for them the lowest feature draws, as
// the habitat, the amphibious flag and the flight mode say, for every type bare and carrying a
// plain bow or a bow that levitates, in its weapon or missile slot.
TEST_F(monster_move_test, a_monster_walks_exactly_when_it_neither_swims_nor_flies) {
    item_record levitating = make_item(ICLASS_WEAPON, WPN_BOW, {.flags = IFLAG_RANDART, .plus = 2, .plus2 = 2});
    levitating.special = 367;
    const item_record plain = make_item(ICLASS_WEAPON, WPN_BOW);
    current_level.items[0] = plain;
    current_level.items[1] = levitating;
    ASSERT_EQ(artefact_property(levitating, ARTP_LEVITATE), 1);
    int lifted = 0;
    for (int type = -2; type <= NUM_MONSTERS + 1; ++type)
        for (const int item : {NO_ITEM, 0, 1})
            for (const int slot : {MSLOT_WEAPON, MSLOT_MISSILE}) {
                SCOPED_TRACE(testing::Message() << "type " << type << " item " << item << " slot " << slot);
                monsters m;
                m.type = type;
                m.inventory[slot] = static_cast<short>(item);
                const bool walks = monster_habitat(type) == feat::floor && !monster_type_flag(type, mf_amphibious) &&
                                   monster_flight_mode(m) == 0;
                seed_rng(3);
                const int lowest = monster_lowest_passable_feature(m);
                const std::uint32_t next = random_int();
                EXPECT_EQ(lowest != 31, walks);
                seed_rng(3);
                if (walks && type != MONS_FIRE_ELEMENTAL)
                    random2(5);
                EXPECT_EQ(next, random_int());
                monsters bare;
                bare.type = type;
                lifted += item == 1 && !walks && monster_flight_mode(bare) == 0 && monster_habitat(type) == feat::floor &&
                          !monster_type_flag(type, mf_amphibious);
            }
    EXPECT_GT(lifted, 0) << "some item users float on the bow";
}

// The cells round the monster are worked out from its row: on each kind of row (the centre
// row, odd and even rows above and below it, near the rim) every unit step, straight or past
// a wall by a sixth of a turn, lands where the cube says.
TEST_F(monster_move_test, every_step_lands_on_its_cube_cell_from_every_kind_of_row) {
    for (const int row : {55, 54, 56, 53, 57, 52, 58, 6, 7, 104, 105}) {
        for (int place = 0; place < 6; ++place) {
            for (const bool walled : {false, true}) {
                SCOPED_TRACE(testing::Message() << "row " << row << " place " << place << " walled " << walled);
                clear_level(feat_floor);
                seed_rng(static_cast<unsigned>(row * 12 + place * 2 + walled));
                const coord_def start(40, row);
                const hex_vec step = hex_dir_east.rotated(place);
                if (walled)
                    set(at(start, step), feat::rock_wall);
                monsters& m = walker(0, MONS_ORC, start, at(start, step, 4));
                move(m);
                if (walled)
                    EXPECT_TRUE(m.pos() == at(start, step.rotated(1)) || m.pos() == at(start, step.rotated(-1)));
                else
                    EXPECT_EQ(m.pos(), at(start, step));
                EXPECT_EQ(current_level.monster_grid(m.pos()), 0);
            }
        }
    }
}

TEST_F(monster_move_test, the_step_is_dropped_when_it_would_carry_the_target_off_the_array) {
    monsters& m = walker(0, MONS_ORC, coord_def(5, 55), coord_def(0, 55));
    const hex_vec step = monster_step_toward_target(m);
    EXPECT_EQ(step, hex_zero);
    m.target_x = 3;
    EXPECT_NE(monster_step_toward_target(m), hex_zero);
}

TEST_F(monster_move_test, a_fleeing_enemy_steps_away_and_a_fleeing_friend_comes_to_the_player) {
    const coord_def start = at(you.grid_pos, hex_dir_east, 3);
    monsters& enemy = walker(0, MONS_ORC, start, you.grid_pos);
    enemy.behaviour = BEH_FLEE;
    EXPECT_EQ(monster_step_toward_target(enemy), hex_dir_east);
    enemy.attitude = ATT_FRIENDLY;
    EXPECT_EQ(monster_step_toward_target(enemy), -hex_dir_east);
}

TEST_F(monster_move_test, a_kobold_opens_a_closed_door_and_a_jelly_eats_it) {
    const coord_def start = at(you.grid_pos, hex_dir_east, 2);
    const coord_def door = at(start, -hex_dir_east);
    set(door, feat::closed_door);
    monsters& kobold = walker(0, MONS_KOBOLD, start, you.grid_pos);
    move(kobold);
    EXPECT_EQ(current_level.feature_grid(door), feat::open_door);
    EXPECT_EQ(kobold.pos(), start);

    current_level.monster_grid(start) = NO_MONSTER;
    set(door, feat::closed_door);
    monsters& jelly = walker(0, MONS_JELLY, start, you.grid_pos);
    const int hp = jelly.hit_points;
    move(jelly);
    EXPECT_EQ(current_level.feature_grid(door), feat::floor);
    EXPECT_EQ(jelly.hit_points, hp + 5);
    EXPECT_TRUE(printed_in_order({"You hear a slurping noise."}));
}

TEST_F(monster_move_test, a_jelly_out_of_view_is_heard_from_afar) {
    const coord_def start(20, 20);
    const coord_def door = at(start, hex_dir_east);
    set(door, feat::open_door);
    monsters& jelly = walker(0, MONS_JELLY, start, at(start, hex_dir_east, 3));
    move(jelly);
    EXPECT_TRUE(printed_in_order({"You hear a distant slurping noise."}));
}

TEST_F(monster_move_test, allies_swap_only_by_rank) {
    const struct {
        int mover, other;
        bool swaps;
    } rows[] = {
        {MONS_KILLER_BEE, MONS_KILLER_BEE_LARVA, true},
        {MONS_KILLER_BEE_LARVA, MONS_KILLER_BEE, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mover);
        clear_level(feat_floor);
        monster_has_moved.init(false);
        const coord_def start(30, 30);
        const coord_def beyond = at(start, hex_dir_east);
        monsters& mover = walker(0, row.mover, start, at(start, hex_dir_east, 4));
        monsters& other = walker(1, row.other, beyond, beyond);
        EXPECT_EQ(monster_may_swap(mover, other), row.swaps);
        monster_swap_places(mover, hex_dir_east);
        EXPECT_EQ(mover.pos() == beyond && other.pos() == start, row.swaps);
        EXPECT_EQ(current_level.monster_grid(mover.pos()), 0);
        EXPECT_EQ(monster_has_moved[1], row.swaps);
    }
}

TEST_F(monster_move_test, a_boring_beetle_digs_through_rock_with_a_grinding_noise) {
    const coord_def start(30, 30);
    const coord_def rock = at(start, hex_dir_east);
    set(rock, feat::rock_wall);
    monsters& beetle = walker(0, MONS_BORING_BEETLE, start, at(start, hex_dir_east, 3));
    move(beetle);
    EXPECT_EQ(current_level.feature_grid(rock), feat::floor);
    EXPECT_EQ(beetle.pos(), rock);
    EXPECT_TRUE(printed_in_order({"You hear a grinding noise."}));
}

TEST_F(monster_move_test, a_fleeing_monster_walled_in_turns_to_fight) {
    const coord_def start = at(you.grid_pos, hex_dir_east, 2);
    for (const hex_vec& d : {hex_dir_east, hex_dir_northwest, hex_dir_southwest, -hex_dir_northwest,
                             -hex_dir_southwest})
        set(at(start, d), feat::rock_wall);
    monsters& m = walker(0, MONS_ORC, start, you.grid_pos);
    m.foe = FOE_PLAYER;
    m.behaviour = BEH_FLEE;
    m.hit_points = 1;
    move(m);
    EXPECT_EQ(m.pos(), start);
    EXPECT_EQ(m.behaviour, BEH_CORNERED);
    ASSERT_FALSE(printed_messages().empty());
    EXPECT_NE(printed_messages().back().find(" turns to fight!"), std::string::npos);
}

TEST_F(monster_move_test, a_blink_lands_clear_of_its_start_or_fails_and_stays) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        clear_level(feat_floor);
        monsters& m = make(0, MONS_ORC, coord_def(30, 30));
        ASSERT_TRUE(monster_blink(m));
        EXPECT_GE(hex_distance(m.pos(), coord_def(30, 30)), 3);
        EXPECT_LE(hex_distance(m.pos(), coord_def(30, 30)), 6);
        EXPECT_EQ(current_level.monster_grid(m.pos()), 0);
        EXPECT_EQ(current_level.monster_grid[30][30], NO_MONSTER);
    }
    clear_level(feat::lava);
    set(coord_def(30, 30), feat::floor);
    monsters& m = make(0, MONS_ORC, coord_def(30, 30));
    EXPECT_FALSE(monster_blink(m));
    EXPECT_EQ(m.pos(), coord_def(30, 30));
    EXPECT_EQ(current_level.monster_grid[30][30], 0);
    int x = -1;
    int y = -1;
    EXPECT_FALSE(random_near_space(30, 30, x, y, true, false));
    EXPECT_EQ(x, -1);
}

}  // namespace

namespace {

TEST_F(monster_move_test, a_fire_elemental_leaves_flame_behind_it) {
    clear_all_clouds();
    const coord_def start(30, 30);
    monsters& elemental = walker(0, MONS_FIRE_ELEMENTAL, start, at(start, hex_dir_east, 4));
    move(elemental);
    ASSERT_NE(elemental.pos(), start);
    const int cloud = current_level.cloud_grid(start);
    ASSERT_NE(cloud, NO_CLOUD);
    EXPECT_EQ(current_level.cloud_table[cloud].type, 1);
    EXPECT_GE(current_level.cloud_table[cloud].decay, 20);
    EXPECT_LE(current_level.cloud_table[cloud].decay, 50);
    EXPECT_EQ(current_level.cloud_table[cloud].owner, elemental.kill_category());
    EXPECT_EQ(current_level.cloud_count, 1);
    clear_all_clouds();
}

}  // namespace

namespace {

// An ally in the way blocks unless the mover outranks it; a charm changes a side, so a
// charmed one is a foe to fight (or a foe charmed an ally); just looking, any ally passes.
TEST_F(monster_move_test, who_stands_in_the_way_decides_the_step) {
    const struct {
        bool mover_charmed, other_charmed;
        int other_hit_dice;
        bool just_check, enterable;
    } rows[] = {
        {false, false, 8, false, false},  // an ally of the kind, as strong: blocks
        {false, false, 2, false, true},   // weaker: swapped
        {false, true, 8, false, true},    // charmed: a foe
        {true, false, 8, false, true},
        {true, true, 8, false, false},
        {false, false, 8, true, true},
        {false, true, 8, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mover_charmed << row.other_charmed << row.other_hit_dice
                                        << row.just_check);
        clear_level(feat_floor);
        const coord_def start(30, 30);
        monsters& mover = walker(0, MONS_ORC, start, at(start, hex_dir_east, 4));
        monsters& other = walker(1, MONS_ORC, at(start, hex_dir_east), start);
        mover.hit_dice = 5;
        other.hit_dice = row.other_hit_dice;
        for (const auto& [m, charmed] : {std::pair{&mover, row.mover_charmed}, std::pair{&other, row.other_charmed}})
            if (charmed)
                monster_add_enchantment(*m, monster_enchantment(ench_charm, 0, ench_source_other, 50));
        EXPECT_EQ(monster_can_move_to(mover, feat::floor, hex_dir_east, row.just_check), row.enterable);
    }
}

// Boxed in by allies of its kind on the step and both sixths beside it, the monster stays:
// the cells a third of a turn off lead farther from the target than where it stands.
TEST_F(monster_move_test, a_crowd_of_its_kind_holds_a_monster_in_place) {
    const coord_def start(30, 30);
    const coord_def target = at(start, hex_dir_east, 4);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        clear_level(feat_floor);
        monsters& m = walker(0, MONS_ORC, start, target);
        int slot = 1;
        for (const hex_vec& d : {hex_dir_east, hex_dir_east.rotated(1), hex_dir_east.rotated(-1)}) {
            monsters& ally = walker(slot++, MONS_ORC, at(start, d), target);
            ally.hit_dice = m.hit_dice;
        }
        move(m);
        EXPECT_EQ(m.pos(), start);
        EXPECT_EQ(monster_move_step, hex_zero);
    }
}

// On a level with clouds the look reads the cloud on the cell ahead: walled in at the sides, the
// monster takes the step exactly when the full check, from the same draws, lets it.
TEST_F(monster_move_test, a_cloud_ahead_is_weighed_as_the_full_check_weighs_it) {
    const int clouds[] = {CLOUD_FLAME, CLOUD_NOXIOUS_FUMES, CLOUD_FREEZING_VAPOUR, CLOUD_POISON_GASES,
                          CLOUD_GREY_SMOKE, CLOUD_STEAM};
    const coord_def start(30, 30);
    const coord_def ahead = at(start, hex_dir_east);
    int refused = 0;
    for (const int cloud : clouds)
        for (const int type : {MONS_ORC, MONS_FIRE_ELEMENTAL, MONS_WATER_ELEMENTAL})
            for (const int hit_points : {1, 60})
                for (unsigned seed = 1; seed <= 4; ++seed) {
                    SCOPED_TRACE(testing::Message() << "cloud " << cloud << " mover " << type << " hit points "
                                                    << hit_points << " seed " << seed);
                    const auto lay = [&] {
                        clear_level(feat_floor);
                        clear_all_clouds();
                        for (const int turn : {1, -1, 2, -2})
                            set(at(start, hex_dir_east.rotated(turn)), feat::rock_wall);
                        create_cloud(0, cloud, ahead.x, ahead.y, 50, 2);
                        monsters& m = walker(0, type, start, at(start, hex_dir_east, 4));
                        m.max_hit_points = 60;
                        m.hit_points = hit_points;
                        seed_rng(seed);
                        return &m;
                    };
                    monsters& probe = *lay();
                    const int lowest = monster_lowest_passable_feature(probe);
                    const bool enterable = monster_can_move_to(probe, lowest, hex_dir_east, false);
                    monsters& m = *lay();
                    move(m);
                    EXPECT_EQ(m.pos(), enterable ? ahead : start);
                    refused += enterable ? 0 : 1;
                }
    clear_all_clouds();
    EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

// What one move did: where the mover and the cell ahead ended, what was said, and the next draw.
struct move_outcome {
    coord_def mover;
    int feature_ahead;
    int occupant_ahead;
    int hit_points;
    std::vector<std::string> said;
    std::uint32_t next_draw;
    bool operator==(const move_outcome&) const = default;
};

// On a level without clouds a step onto open floor is taken without the look round the
// monster, and neither reads the cloud grid; a cloud far off makes the monster look and read
// it. Both ways give the same move for every kind of cell ahead, of whoever stands there and
// of mover, whole or a wounded ally (who shuns traps), with the cells round the mover naming
// no cloud or a free slot of the cloud table.
TEST_F(monster_move_test, a_step_without_the_look_goes_as_the_look_would_take_it) {
    const int features[] = {feat::floor,         feat::rock_wall,       feat::closed_door,  feat::open_door,
                            feat::secret_door,   feat::shallow_water,   feat::deep_water,   feat::lava,
                            feat::trap_mechanical, feat::trap_magical,  feat::undiscovered_trap,
                            feat::builder_special_floor};
    const int movers[] = {MONS_ORC,          MONS_KOBOLD,       MONS_JELLY,        MONS_GIANT_BAT,
                          MONS_BIG_FISH,     MONS_BORING_BEETLE, MONS_FIRE_ELEMENTAL, MONS_WANDERING_MUSHROOM,
                          MONS_EFREET};
    enum { nobody, foe, weaker_ally } const occupants[] = {nobody, foe, weaker_ally};
    const coord_def start(40, 41);
    const coord_def ahead = at(start, hex_dir_east);
    const auto run = [&](int feature, int type, int occupant, bool wounded_ally, bool free_slot_named,
                         bool cloud_far_off) {
        clear_level(feat_floor);
        clear_all_clouds();
        reset_message_state();
        if (cloud_far_off)
            create_cloud(0, CLOUD_GREY_SMOKE, 100, 20, 50, 2);
        if (free_slot_named) {
            for (const hex_vec& d : hex_disc(1))
                current_level.cloud_grid(at(start, d)) = 7;
        }
        set(ahead, feature);
        if (feature == feat::trap_mechanical || feature == feat::trap_magical || feature == feat::undiscovered_trap)
            current_level.traps[0] = trap_record{static_cast<unsigned char>(ahead.x), static_cast<unsigned char>(ahead.y),
                                                 feature == feat::trap_magical ? TRAP_TELEPORT : TRAP_DART};
        seed_rng(77);
        monsters& m = walker(0, type, start, at(start, hex_dir_east, 4));
        m.hit_points = m.max_hit_points = 60;
        if (wounded_ally) {
            m.attitude = ATT_FRIENDLY;
            m.hit_points = 20;
        }
        if (occupant != nobody) {
            monsters& other = walker(1, MONS_ORC, ahead, start);
            other.attitude = occupant == foe ? ATT_FRIENDLY : ATT_HOSTILE;
            other.hit_dice = 1;
            // Too tough to fall in one blow: a kill by an ally would raise the player's level.
            other.hit_points = other.max_hit_points = 500;
        }
        move(m);
        const move_outcome outcome{m.pos(),       current_level.feature_grid(ahead), current_level.monster_grid(ahead),
                                   m.hit_points,  printed_messages(),                random_int()};
        clear_all_clouds();
        current_level.traps[0] = trap_record{0, 0, TRAP_NONE};
        return outcome;
    };
    for (const int feature : features)
        for (const int type : movers)
            for (const int occupant : occupants)
                for (const bool wounded_ally : {false, true})
                    for (const bool free_slot_named : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "feature " << feature << " mover " << type << " occupant "
                                                        << occupant << " wounded ally " << wounded_ally
                                                        << " free slot named " << free_slot_named);
                        const move_outcome quick = run(feature, type, occupant, wounded_ally, free_slot_named, false);
                        const move_outcome looked = run(feature, type, occupant, wounded_ally, free_slot_named, true);
                        EXPECT_EQ(quick, looked);
                    }
}

}  // namespace
