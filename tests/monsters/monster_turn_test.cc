#include "monsters/monster_turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "monsters/monster_behaviour.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_state.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"
#include "world/terrain_features.h"

namespace {

class monster_turn : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        saved_banished = you.banished;
        saved_hp = you.hp;
        saved_hp_max = you.hp_max;
        you.hp = you.hp_max = 500;
        messages.history.clear();
    }
    void TearDown() override {
        you.banished = saved_banished;
        you.hp = saved_hp;
        you.hp_max = saved_hp_max;
        messages.history.clear();
        monster_level::TearDown();
    }

    // A goblin that has seen the player and heads for it.
    monsters& goblin(int slot, coord_def cell) {
        monsters& m = make(slot, MONS_GOBLIN, cell);
        m.behaviour = BEH_SEEK;
        m.foe = FOE_PLAYER;
        m.flags &= ~MF_JUST_SUMMONED;
        return m;
    }

    static coord_def east_of(coord_def cell, int steps = 1) {
        return (hex_pos(cell) + hex_dir_east * steps).cell;
    }

private:
    bool saved_banished = false;
    int saved_hp = 0;
    int saved_hp_max = 0;
};

TEST_F(monster_turn, energy_follows_speed_and_the_players_time) {
    const struct {
        int speed, time_taken;
        bool slowed;
        int gain;
    } rows[] = {
        {10, 10, false, 10}, {1, 5, false, 1}, {0, 10, false, 0}, {3, 2, false, 1}, {15, 10, true, 30}, {10, 7, false, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.speed * 100 + row.time_taken);
        monsters m;
        m.speed = row.speed;
        you.time_taken = row.time_taken;
        you.duration[DURATION_SLOW] = row.slowed ? 5 : 0;
        monster_gain_energy(m);
        EXPECT_EQ(m.energy, row.gain);
    }
}

TEST_F(monster_turn, a_monster_acts_once_from_70_and_not_from_69) {
    you.time_taken = 10;
    monsters& m = goblin(0, east_of(you.grid_pos, 5));
    m.speed = 10;
    m.energy = 70;
    run_monster_turns();
    EXPECT_EQ(m.energy, 70);
    EXPECT_EQ(hex_distance(m.pos(), you.grid_pos), 4);
    m.energy = 69;
    run_monster_turns();
    EXPECT_EQ(m.energy, 79);
    EXPECT_EQ(hex_distance(m.pos(), you.grid_pos), 4);
}

TEST_F(monster_turn, a_new_monster_skips_one_pass) {
    you.time_taken = 10;
    monsters& m = goblin(0, east_of(you.grid_pos, 5));
    m.energy = 70;
    m.flags |= MF_JUST_SUMMONED;
    run_monster_turns();
    EXPECT_EQ(m.pos(), east_of(you.grid_pos, 5));
    EXPECT_EQ(m.flags & MF_JUST_SUMMONED, 0u);
    run_monster_turns();
    EXPECT_EQ(hex_distance(m.pos(), you.grid_pos), 4);
}

TEST_F(monster_turn, banishment_stops_the_pass) {
    you.time_taken = 10;
    monsters& first = goblin(0, coord_def(60, 55));
    monsters& second = goblin(1, coord_def(50, 55));
    first.energy = second.energy = 70;
    you.banished = true;
    run_monster_turns();
    EXPECT_EQ(first.energy, 70);
    EXPECT_EQ(second.energy, 70);
    EXPECT_EQ(second.pos(), coord_def(50, 55));
}

TEST_F(monster_turn, a_monster_beside_the_player_attacks_instead_of_moving) {
    you.time_taken = 10;
    monsters& m = goblin(0, east_of(you.grid_pos));
    m.energy = 70;
    // The blows now train the player's Dodging; its extra lines may make the messages wait for a key.
    host.push_text(std::string(6, ' '));
    for (int turn = 0; turn < 6; ++turn)
        run_monster_turns();
    EXPECT_EQ(m.pos(), east_of(you.grid_pos));
    int blows = 0;
    for (const std::string& text : printed_messages())
        if (text == "The goblin misses you." || text.rfind("The goblin hits you", 0) == 0)
            ++blows;
    EXPECT_EQ(blows, 6);
}

TEST_F(monster_turn, a_wandering_monster_that_sees_the_player_seeks_it) {
    monsters& m = make(0, MONS_GOBLIN, coord_def(60, 55));
    m.behaviour = BEH_WANDER;
    m.foe = FOE_PLAYER;
    m.target_x = m.target_y = 20;
    update_monster_behaviour(m);
    EXPECT_EQ(m.behaviour, BEH_SEEK);
    EXPECT_EQ(m.foe, FOE_PLAYER);
    EXPECT_EQ(coord_def(m.target_x, m.target_y), you.grid_pos);
    monsters& sleeper = make(1, MONS_GOBLIN, coord_def(50, 55));
    sleeper.behaviour = BEH_SLEEP;
    update_monster_behaviour(sleeper);
    EXPECT_EQ(sleeper.behaviour, BEH_SLEEP);
}

TEST_F(monster_turn, hostile_neighbours_fight_and_the_dead_leave_the_level) {
    you.time_taken = 10;
    monsters& goblin_one = goblin(0, coord_def(40, 40));
    const coord_def beside = east_of(coord_def(40, 40));
    monsters& victim = make(1, MONS_GOBLIN, beside);
    victim.attitude = ATT_FRIENDLY;
    victim.hit_points = 1;
    victim.armour_class = 0;
    goblin_one.foe = 1;
    goblin_one.target_x = static_cast<unsigned char>(beside.x);
    goblin_one.target_y = static_cast<unsigned char>(beside.y);
    goblin_one.energy = 200;
    monster_move_step = hex_zero;
    for (int turn = 0; turn < 10 && victim.type != -1; ++turn)
        monster_take_turn(0, goblin_one);
    EXPECT_EQ(victim.type, -1);
    EXPECT_NE(current_level.monster_grid(beside), 1);
    EXPECT_NE(goblin_one.foe, 1);
}

// A step onto a monster of the other side is a blow; the side of a charmed monster is the
// player's. The player sees the victim's cell alone, so that the attacker keeps its foe in
// sight and the player out of it.
TEST_F(monster_turn, a_step_onto_a_monster_strikes_it_only_across_sides) {
    struct row {
        const char* name;
        bool attacker_charmed;
        int victim_attitude;
        bool victim_charmed;
        bool struck;
    };
    const row rows[] = {
        {"hostile onto friendly", false, ATT_FRIENDLY, false, true},
        {"hostile onto hostile", false, ATT_HOSTILE, false, false},
        {"hostile onto charmed hostile", false, ATT_HOSTILE, true, true},
        {"charmed hostile onto hostile", true, ATT_HOSTILE, false, true},
        {"charmed hostile onto friendly", true, ATT_FRIENDLY, false, false},
    };
    const bool saved_more_prompts = current_options.show_more_prompts;
    current_options.show_more_prompts = false;  // the blows in view are told
    const monster_enchantment charm(ench_charm, 1, ench_source_other, 1000);
    const coord_def start(50, 55);
    const coord_def beside = east_of(start);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.time_taken = 10;
        current_level.view_objects.init(0);
        current_level.view_objects[beside.x - you.grid_pos.x + 9][beside.y - you.grid_pos.y + 9] = 1;
        monsters& attacker = goblin(0, start);
        monsters& victim = make(1, MONS_GOBLIN, beside);
        victim.attitude = r.victim_attitude;
        if (r.attacker_charmed)
            attacker.enchantments[ench_charm] = charm;
        if (r.victim_charmed)
            victim.enchantments[ench_charm] = charm;
        victim.hit_points = victim.max_hit_points = 1000;
        victim.armour_class = victim.evasion = 0;
        attacker.foe = 1;
        attacker.target_x = static_cast<unsigned char>(beside.x);
        attacker.target_y = static_cast<unsigned char>(beside.y);
        for (int turn = 0; turn < 10; ++turn) {
            attacker.energy = 80;
            monster_move_step = hex_zero;
            monster_take_turn(0, attacker);
        }
        EXPECT_EQ(victim.hit_points < 1000, r.struck);
        clear_level(feat_floor);
    }
    current_options.show_more_prompts = saved_more_prompts;
}

}  // namespace

namespace {

constexpr int feat_deep_water = 62;

TEST_F(monster_turn, a_plant_breathes_its_cloud_once_per_turn_and_a_fish_dives_under_one) {
    you.time_taken = 10;
    monsters& plant = make(0, MONS_PLANT, east_of(you.grid_pos, 3));
    plant.flags &= ~MF_JUST_SUMMONED;
    plant.hit_points = plant.max_hit_points = 500;
    plant.armour_class = 0;
    create_cloud(0, CLOUD_FLAME, plant.x, plant.y, 200, 2);
    run_monster_turns();
    const int after_one = plant.hit_points;
    EXPECT_LE(after_one, 494) << "at least the flame's 60 over speed 10";
    delete_cloud(0);
    run_monster_turns();
    EXPECT_EQ(plant.hit_points, after_one);

    const coord_def pool = east_of(you.grid_pos, -3);
    current_level.feature_grid(pool) = static_cast<dungeon_feature_type>(feat_deep_water);
    monsters& fish = make(1, MONS_BIG_FISH, pool);
    fish.flags &= ~MF_JUST_SUMMONED;
    fish.behaviour = BEH_SEEK;
    fish.hit_points = fish.max_hit_points = 500;
    fish.energy = 90;
    create_cloud(1, CLOUD_POISON_GASES, pool.x, pool.y, 200, 2);
    run_monster_turns();
    ASSERT_TRUE(monster_is_submerged(fish));
    const int fish_hp = fish.hit_points;
    const coord_def fish_cell = fish.pos();
    fish.energy = 90;
    run_monster_turns();
    EXPECT_EQ(fish.hit_points, fish_hp) << "submerged under the cloud, it ends its turn at once";
    EXPECT_EQ(fish.pos(), fish_cell);
}

// The pass asks the level's cloud count before a monster's cell: with clouds about, only the one
// on its own cell burns it, whether it stands still (the plant) or acts (the goblin).
TEST_F(monster_turn, only_a_cloud_on_its_own_cell_burns_a_monster) {
    const struct {
        const char* name;
        int clouds_elsewhere;
        bool cloud_on_cell;
    } rows[] = {
        {"no cloud on the level", 0, false},
        {"one cloud, elsewhere", 1, false},
        {"one cloud, on its cell", 0, true},
        {"three clouds, one on its cell", 2, true},
    };
    // The burns of eight passes are more lines than the window holds.
    current_options.show_more_prompts = false;
    you.time_taken = 10;
    for (const auto& row : rows)
        for (const bool acts : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.name << (acts ? ", a goblin" : ", a plant"));
            clear_all_clouds();
            current_level.monster_grid.init(NO_MONSTER);
            for (monsters& m : current_level.mons)
                m = monsters();
            monsters& m = acts ? goblin(0, east_of(you.grid_pos, 4)) : make(0, MONS_PLANT, east_of(you.grid_pos, 3));
            m.flags &= ~MF_JUST_SUMMONED;
            m.hit_points = m.max_hit_points = 500;
            m.armour_class = 0;
            m.energy = 90;
            int slot = 0;
            for (int i = 0; i < row.clouds_elsewhere; ++i) {
                const coord_def cell = east_of(you.grid_pos, -3 - i);
                create_cloud(slot++, CLOUD_FLAME, cell.x, cell.y, 200, 2);
            }
            if (row.cloud_on_cell)
                create_cloud(slot++, CLOUD_FLAME, m.x, m.y, 200, 2);
            seed_rng(3);
            run_monster_turns();
            EXPECT_EQ(m.hit_points < 500, row.cloud_on_cell);
        }
    clear_all_clouds();
}

// The undead that never heal take their hit points as their maximum at every action; the pass
// asks the kind only of a hurt monster, which must come to the same.
TEST_F(monster_turn, a_hurt_undead_keeps_its_wounds_as_its_maximum) {
    const struct {
        int type;
        bool never_heals;
    } kinds[] = {
        {MONS_SMALL_ZOMBIE, true}, {MONS_LARGE_ZOMBIE, true},       {MONS_SMALL_SKELETON, true},
        {MONS_LARGE_SKELETON, true}, {MONS_SMALL_SIMULACRUM, true}, {MONS_LARGE_SIMULACRUM, true},
        {MONS_GOBLIN, false},      {MONS_ORC, false},
    };
    you.time_taken = 10;
    for (const auto& kind : kinds)
        for (const int hit_points : {40, 80}) {
            SCOPED_TRACE(testing::Message() << "type " << kind.type << " hit points " << hit_points);
            current_level.monster_grid.init(NO_MONSTER);
            for (monsters& m : current_level.mons)
                m = monsters();
            monsters& m = make(0, kind.type, east_of(you.grid_pos, 6), MONS_GOBLIN);
            m.flags &= ~MF_JUST_SUMMONED;
            m.behaviour = BEH_SEEK;
            m.max_hit_points = 80;
            m.hit_points = hit_points;
            m.energy = 90;
            seed_rng(5);
            monster_take_turn(0, m);
            const int expected_maximum = kind.never_heals ? m.hit_points : 80;
            EXPECT_EQ(m.max_hit_points, expected_maximum);
            EXPECT_LE(m.hit_points, m.max_hit_points);
        }
}

TEST_F(monster_turn, a_monster_killed_by_its_cloud_acts_no_more) {
    you.time_taken = 10;
    monsters& m = goblin(0, east_of(you.grid_pos, 4));
    m.hit_points = 1;
    m.energy = 200;
    create_cloud(0, CLOUD_FLAME, m.x, m.y, 200, 2);
    m.armour_class = 0;
    run_monster_turns();
    EXPECT_EQ(m.type, -1);
    EXPECT_EQ(m.energy, 1);
}

}  // namespace

namespace {

// An orc out of the player's view, after a friendly goblin: a missile is its one ranged act, and
// it throws only where the roll, its hands, its foe and the distance all allow it.
TEST_F(monster_turn, an_unseen_monster_throws_only_where_every_check_allows) {
    const struct {
        const char* name;
        int goblin_steps;  // east of the orc
        bool darts;
        bool after_player;
        bool may_throw;
    } rows[] = {
        {"darts at a foe three cells off", 3, true, false, true},
        {"darts at a foe beside it", 1, true, false, false},
        {"empty hands", 3, false, false, false},
        {"after the player out of view", 3, true, true, false},
    };
    constexpr int seeds = 20;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int throws = 0;
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            current_level.monster_grid.init(NO_MONSTER);
            for (monsters& m : current_level.mons)
                m = monsters();
            const coord_def cell(75, 55);
            monsters& orc = goblin(0, cell);
            orc.type = MONS_ORC;
            init_monster_stats(orc);
            orc.flags &= ~MF_JUST_SUMMONED;
            orc.energy = 80;
            orc.target_x = static_cast<unsigned char>(you.grid_pos.x);
            orc.target_y = static_cast<unsigned char>(you.grid_pos.y);
            orc.foe_memory = 50;
            monsters& foe = make(1, MONS_GOBLIN, east_of(cell, row.goblin_steps));
            foe.attitude = ATT_FRIENDLY;
            foe.hit_points = foe.max_hit_points = 500;
            if (!row.after_player) {
                orc.foe = 1;
                orc.target_x = foe.x;
                orc.target_y = foe.y;
            }
            current_level.items[20].reset();
            if (row.darts) {
                current_level.items[20] = make_item(ICLASS_MISSILE, MI_DART);
                current_level.items[20].quantity = 3;
                orc.inventory[MSLOT_MISSILE] = 20;
            }
            seed_rng(seed);
            monster_take_turn(0, orc);
            throws += row.darts && current_level.items[20].quantity < 3;
        }
        if (row.may_throw) {
            // The one-in-five roll keeps some darts in hand.
            EXPECT_GT(throws, 0);
            EXPECT_LT(throws, seeds);
        } else {
            EXPECT_EQ(throws, 0);
        }
    }
}

}  // namespace

namespace {

constexpr int feat_rock_wall = 1;

// A confused monster's step is one of the free cells of its disc, the k-th kept one time in k,
// and then put back to none one time in (count + 2) / 2: each free neighbour comes out one time
// in count + 2 and staying put three times. A wall is never stepped into; staying put, the
// monster hits itself now and then, so it is given the hit points for that.
TEST_F(monster_turn, a_confused_monster_steps_at_random_among_the_free_cells) {
    const struct {
        const char* name;
        int walls;  // of the six neighbours, counted round from the east
    } rows[] = {{"in the open", 0}, {"with four walls round it", 4}};
    const monster_enchantment confusion(ench_confusion, 1, ench_source_other, 10000);
    const coord_def start(40, 40);
    constexpr int seeds = 1800;
    you.time_taken = 10;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        for (int i = 0; i < row.walls; ++i)
            current_level.feature_grid((hex_pos(start) + hex_dir_east.rotated(i)).cell) = static_cast<dungeon_feature_type>(feat_rock_wall);
        const int free_cells = 7 - row.walls;
        int stayed = 0;
        int into_walls = 0;
        std::map<coord_def, int> steps;
        for (int seed = 0; seed < seeds; ++seed) {
            current_level.monster_grid.init(NO_MONSTER);
            monsters& m = goblin(0, start);
            m.foe = NO_MONSTER;
            m.behaviour = BEH_WANDER;
            m.target_x = m.target_y = 20;
            // A stay put now and then is a blow at itself.
            m.hit_points = m.max_hit_points = 1000;
            m.enchantments[ench_confusion] = confusion;
            m.energy = 70;
            seed_rng(seed);
            monster_take_turn(0, m);
            const coord_def at = m.pos();
            stayed += at == start;
            into_walls += feature_is_solid(current_level.feature_grid(at));
            if (at != start)
                ++steps[at];
        }
        EXPECT_EQ(into_walls, 0);
        EXPECT_EQ(static_cast<int>(steps.size()), free_cells - 1);
        const double each = double(seeds) / (free_cells + 2);
        EXPECT_NEAR(stayed, 3 * each, 4 * std::sqrt(3 * each));
        for (const auto& [cell, count] : steps) {
            SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
            EXPECT_EQ(hex_distance(cell, start), 1);
            EXPECT_NEAR(count, each, 4 * std::sqrt(each));
        }
    }
}

// The step a confused monster rolls onto another is a blow whatever their sides, and walled in
// it never leaves its cell; the same pair, clear-headed, never fight.
TEST_F(monster_turn, a_confused_monster_strikes_whoever_its_step_lands_on) {
    const coord_def start(40, 40);
    const coord_def beside = east_of(start);
    you.time_taken = 10;
    for (const bool confused : {true, false}) {
        SCOPED_TRACE(confused ? "confused" : "clear-headed");
        int blows = 0;
        for (int seed = 0; seed < 200; ++seed) {
            clear_level(feat_floor);
            for (int i = 1; i < 6; ++i)
                current_level.feature_grid((hex_pos(start) + hex_dir_east.rotated(i)).cell) = static_cast<dungeon_feature_type>(feat_rock_wall);
            monsters& m = goblin(0, start);
            m.hit_points = m.max_hit_points = 1000;
            m.foe = NO_MONSTER;
            m.behaviour = BEH_WANDER;
            m.target_x = static_cast<unsigned char>(beside.x);
            m.target_y = static_cast<unsigned char>(beside.y);
            if (confused)
                m.enchantments[ench_confusion] = monster_enchantment(ench_confusion, 1, ench_source_other, 10000);
            m.energy = 70;
            monsters& other = make(1, MONS_GOBLIN, beside);
            other.hit_points = other.max_hit_points = 1000;
            other.armour_class = other.evasion = 0;
            seed_rng(seed);
            monster_take_turn(0, m);
            blows += other.hit_points < 1000;
            if (confused) {
                EXPECT_EQ(m.pos(), start);
            }
        }
        // One step in four lands on the other: one time in two it is kept, then two in four.
        if (confused) {
            EXPECT_NEAR(blows, 50, 25);
        } else {
            EXPECT_EQ(blows, 0);
        }
    }
}

// Paralysed, a troll beside the player still pays for each action, ages its enchantments and
// regenerates, and does nothing else: no blow, no step.
TEST_F(monster_turn, a_paralysed_monster_only_pays_ages_and_regenerates) {
    you.time_taken = 10;
    monsters& troll = goblin(0, east_of(you.grid_pos));
    troll.type = MONS_TROLL;
    init_monster_stats(troll);
    troll.flags &= ~MF_JUST_SUMMONED;
    troll.behaviour = BEH_SEEK;
    troll.foe = FOE_PLAYER;
    troll.max_hit_points = 50;
    troll.hit_points = 10;
    troll.energy = 100;
    troll.enchantments[ench_paralysis] = monster_enchantment(ench_paralysis, 1, ench_source_other, 1000);
    const coord_def cell = troll.pos();
    monster_take_turn(0, troll);
    // 110 energy: four actions down to 70, a hit point each.
    EXPECT_EQ(troll.energy, 70);
    EXPECT_EQ(troll.hit_points, 14);
    EXPECT_LT(troll.enchantments[ench_paralysis].duration, 1000);
    EXPECT_EQ(troll.pos(), cell);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(you.hp, 500);
}

// Held in a net beside the player, a wizard of darts still casts them but neither steps nor
// strikes; its struggle may free it, and a turn that ends with it free is not counted.
TEST_F(monster_turn, a_netted_monster_casts_but_neither_steps_nor_strikes) {
    you.time_taken = 10;
    current_options.show_more_prompts = false;
    int casts = 0, held_turns = 0;
    for (int seed = 0; seed < 100; ++seed) {
        clear_level(feat_floor);
        messages.history.clear();
        you.hp = 500;
        const coord_def cell = east_of(you.grid_pos);
        monsters& wizard = goblin(0, cell);
        wizard.type = MONS_WIZARD;
        init_monster_stats(wizard);
        wizard.flags &= ~MF_JUST_SUMMONED;
        wizard.behaviour = BEH_SEEK;
        wizard.foe = FOE_PLAYER;
        for (int& spell : wizard.spells)
            spell = SPELL_MAGIC_DART;
        wizard.energy = 70;
        item_record& net = current_level.items[0];
        net = make_item(ICLASS_MISSILE, MI_THROWING_NET);
        net.quantity = 1;
        net.plus2 = 1;
        net.x = static_cast<short>(cell.x);
        net.y = static_cast<short>(cell.y);
        net.link = NO_ITEM;
        current_level.item_grid(cell) = 0;
        wizard.enchantments[ench_held] = monster_enchantment(ench_held, 1, ench_source_other, 1000);
        seed_rng(seed);
        monster_take_turn(0, wizard);
        if (!monster_is_caught(wizard))
            continue;
        ++held_turns;
        EXPECT_EQ(wizard.pos(), cell);
        bool struck = false, cast = false;
        for (int i = 0; i < messages.history.total(); ++i) {
            const std::string& text = messages.history.at(i).text;
            struck |= text.rfind("The wizard hits", 0) == 0 || text == "The wizard misses you.";
            cast |= messages.history.at(i).channel == MSGCH_MONSTER_SPELL;
        }
        EXPECT_FALSE(struck);
        casts += cast;
    }
    EXPECT_GT(held_turns, 50);
    EXPECT_GT(casts, 0);
}

}  // namespace
