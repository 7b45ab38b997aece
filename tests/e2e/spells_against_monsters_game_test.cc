// A whole game in which a caster calls an ally that fights, sends a hostile summon back and
// clears the room around it with cold.
#include <gtest/gtest.h>

#include <vector>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/seeded_caster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "world/monster_type_ids.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 4;
constexpr int summon_small_mammals = 49;
constexpr int abjuration = 50;
constexpr int refrigeration = 78;

std::vector<int> friends_in_view() {
    std::vector<int> found;
    for (int i = 0; i < MAX_MONSTERS; ++i)
        if (current_level.mons[i].is_alive() && current_level.mons[i].attitude == ATT_FRIENDLY &&
            monster_near_foe(current_level.mons[i], FOE_PLAYER))
            found.push_back(i);
    return found;
}

// Everything else on the level is put away, so that only the test's monsters act.
void empty_the_level() {
    for (monsters& m : current_level.mons)
        if (m.type != -1) {
            current_level.monster_grid(m.pos()) = NO_MONSTER;
            m = monsters();
        }
}

int hostile_at(int type, const coord_def& cell, int degree = 0) {
    return summon_monster_near(type, degree, beh_hostile, cell.x, cell.y, FOE_PLAYER, 250, false, true, false);
}

}  // namespace

TEST(spells_against_monsters_game, a_caster_summons_abjures_and_freezes) {
    game_session game(open_start_seed);
    ASSERT_TRUE(make_seeded_caster({SKILL_SUMMONINGS, SKILL_ICE_MAGIC}, {summon_small_mammals, abjuration, refrigeration}, 60));
    empty_the_level();

    // An ally comes, and fights a goblin beside the caster.
    for (int cast = 0; cast < 10 && friends_in_view().empty(); ++cast) {
        you.magic_points = you.max_magic_points;
        game.type("Za");
    }
    const std::vector<int> allies = friends_in_view();
    ASSERT_FALSE(allies.empty()) << game.screen();
    const coord_def goblin_cell = free_cell_at(1);
    ASSERT_NE(goblin_cell, you.grid_pos);
    const int goblin = hostile_at(MONS_GOBLIN, goblin_cell);
    ASSERT_GE(goblin, 0);
    current_level.mons[goblin].hit_points = current_level.mons[goblin].max_hit_points = 400;
    for (int turn = 0; turn < 40 && current_level.mons[goblin].hit_points == 400; ++turn) {
        you.hp = you.hp_max;
        game.type("s");
    }
    EXPECT_LT(current_level.mons[goblin].hit_points, 400) << game.screen();
    empty_the_level();

    // A hostile summon is sent back.
    const int imp = hostile_at(MONS_IMP, free_cell_at(2), 1);
    ASSERT_GE(imp, 0);
    monster_enchantment stay = monster_get_enchantment(current_level.mons[imp], ench_abjuration, 0);
    ASSERT_EQ(stay.kind, ench_abjuration);
    stay.duration = 20;
    monster_update_enchantment(current_level.mons[imp], stay);
    for (int cast = 0; cast < 10 && current_level.mons[imp].type == MONS_IMP; ++cast) {
        you.magic_points = you.max_magic_points;
        game.type("Zb");
    }
    EXPECT_TRUE(was_printed("Send 'em back where they came from!")) << game.screen();
    EXPECT_NE(current_level.mons[imp].type, MONS_IMP);

    // The room is cleared with cold.
    std::vector<int> rats;
    for (int distance = 1; distance <= 3; ++distance) {
        const int rat = hostile_at(MONS_RAT, free_cell_at(distance));
        ASSERT_GE(rat, 0);
        current_level.mons[rat].hit_points = 1;
        rats.push_back(rat);
    }
    for (int cast = 0; cast < 10 && !was_printed("The heat is drained from your surroundings."); ++cast) {
        you.magic_points = you.max_magic_points;
        you.hp = you.hp_max;
        game.type("Zc");
    }
    EXPECT_TRUE(was_printed("You freeze the rat.")) << game.screen();
    for (const int rat : rats)
        EXPECT_FALSE(current_level.mons[rat].is_alive()) << rat;
}
