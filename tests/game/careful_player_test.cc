// The careful scripted player of bench/programs/careful_player.cc: it reads only the monsters the
// view shows, and a seeded game of it keeps typing keys, passing turns and exploring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/careful_game.h"
#include "../support/game_session.h"
#include "../support/view_level.h"
#include "core/hex_region.h"
#include "monsters/monster_enchantments.h"
#include "names/species.h"
#include "view/view_drawing.h"
#include "world/monster_type_ids.h"

namespace {

class careful_view : public view_level {
protected:
    // Stone walls at distance 3 round the player.
    static void build_room() {
        // The closed ring hides whatever stands further than 3 cells away, which the tests use to
        // put a monster out of sight.
        for (const hex_vec& v : hex_ring(3, 0))
            set_feature(player_pos() + v, feat_stone);
    }
};

TEST_F(careful_view, only_hostiles_the_view_shows_are_read) {
    build_room();
    const hex_pos p = player_pos();
    // Of the five monsters only slots 0 and 1 may be reported: 2 is behind the wall, 3 is friendly
    // and 4 is invisible. A sleeping hostile still counts and is marked as asleep.
    make(0, MONS_ORC, (p + hex_dir_east * 2).cell, BEH_SEEK);
    make(1, MONS_GOBLIN, (p + hex_dir_northwest * 2).cell, BEH_SLEEP);
    make(2, MONS_GOBLIN, (p + hex_dir_east * 5).cell, BEH_SEEK);  // behind the wall
    make(3, MONS_ORC, (p - hex_dir_east).cell, BEH_SEEK).attitude = ATT_FRIENDLY;
    monsters& unseen = make(4, MONS_KOBOLD, (p + hex_dir_southwest).cell, BEH_SEEK);
    monster_add_enchantment(unseen, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    // shown_hostiles reads what the view shows, so the window is drawn after the last monster is
    // placed and enchanted.
    draw_view_window(true, false);

    const std::vector<careful::shown_monster> shown = careful::shown_hostiles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].slot, 0);
    EXPECT_EQ(shown[0].distance, 2);
    EXPECT_FALSE(shown[0].asleep);
    EXPECT_EQ(shown[1].slot, 1);
    EXPECT_TRUE(shown[1].asleep);
}

TEST_F(careful_view, it_fights_the_monster_it_sees_beside_it_and_not_the_one_it_cannot) {
    build_room();
    const hex_pos p = player_pos();
    you.hp = you.hp_max = 20;
    monsters& kobold = make(0, MONS_KOBOLD, (p + hex_dir_east).cell, BEH_SEEK);
    monster_add_enchantment(kobold, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    draw_view_window(true, false);
    careful::policy decide;
    decide.begin();
    // The kobold is on the next cell but invisible, so the policy explores as if nothing were
    // there.
    EXPECT_EQ(decide.next({}, true).kind, "explore");

    monster_remove_enchantment(kobold, ench_invisible, true);
    // Without this second drawing the view would still be the one from before the kobold became
    // visible.
    draw_view_window(true, false);
    const careful::command fight = decide.next({}, true);
    EXPECT_EQ(fight.kind, "fight");
    ASSERT_EQ(fight.keys.size(), 1u);
    // The key l moves east, which is where the kobold stands.
    EXPECT_EQ(fight.keys[0], 'l');
}

TEST(careful_result, a_result_line_reads_back_whole) {
    // The second case has line breaks and a tab in its detail, though the whole result must fit on
    // one line whose fields are parted by tabs.
    const careful::result cases[] = {
        {"died", 2, 731, "a jelly", "", 812},
        {"stalled", 3, 2000, "", "the screen:\n    |a\tb|\n", 40},
        {"reached", 4, 3369, "", "", 1},
    };
    for (const careful::result& r : cases) {
        SCOPED_TRACE(r.outcome);
        const careful::result back = careful::result::from_line(r.to_line());
        EXPECT_EQ(back.outcome, r.outcome);
        EXPECT_EQ(back.depth, r.depth);
        EXPECT_EQ(back.turns, r.turns);
        EXPECT_EQ(back.killer, r.killer);
        // A tab of the detail cannot stand in the line: it is read back as a blank.
        std::string detail = r.detail;
        for (char& c : detail)
            c = c == '\t' ? ' ' : c;
        EXPECT_EQ(back.detail, detail);
        EXPECT_EQ(back.cells_seen, r.cells_seen);
    }
    // A line with too few fields is read as "failed" and does not keep the "died" it begins with.
    EXPECT_EQ(careful::result::from_line("died\t2").outcome, "failed");
}

TEST(careful_game, a_seeded_game_passes_its_turns_and_explores_without_a_stall) {
    careful::limits bounds;
    bounds.turns = 300;
    careful::game_pool pool(1);
    pool.start(0, {"Human Fighter", SPECIES_HUMAN, CLASS_FIGHTER}, 18, source_data_dir(), bounds);
    const careful::result r = pool.next_result().second;
    // Reaching the turn limit is the good end here. Any other outcome stops the test and prints
    // the detail.
    ASSERT_EQ(r.outcome, "turn limit") << r.detail;
    EXPECT_GE(r.turns, bounds.turns);
    EXPECT_GT(r.cells_seen, 400);
    // The pool held one game, so it is empty once that result has been taken.
    EXPECT_TRUE(pool.empty());
}

}  // namespace
