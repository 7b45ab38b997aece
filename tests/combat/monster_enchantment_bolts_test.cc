/*
 * Checks what enchantments do to monsters and what the player is told about them, on a small level
 * set up by the bolt_level fixture. Some tests hand a bolt straight to enchant_monster_by_bolt,
 * which shows the effect alone, while another sends it through fire_bolt, where a monster may
 * resist. The rest cover mass_enchantment and the flash drawn on a cell. Results are read back
 * from the monster's enchantments, the printed messages and the flags left on the bolt.
 */
#include "combat/monster_enchantment_bolts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/game_state.h"
#include "monsters/monster_enchantments.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

class enchantment_bolts : public bolt_level {
protected:
    // A player's enchantment at the goblin, strong enough to get past its resistance.
    bolt enchantment(const monsters& m, int flavour, dice_spec damage = dice_spec(0, 0)) {
        bolt beam = player_bolt(m.pos(), flavour, "0", damage);
        beam.power = 0;
        return beam;
    }
};

struct enchantment_row {
    int flavour;
    int enchantment;
    const char* said;
};

TEST_F(enchantment_bolts, simple_enchantments_take_hold_with_their_messages) {
    const enchantment_row rows[] = {
        {flav_slow, ench_slow, " seems to slow down."},
        {flav_haste, ench_haste, " seems to speed up."},
        {flav_confusion, ench_confusion, " appears confused."},
        {flav_charm, ench_charm, " is charmed."},
        {flav_paralysis, ench_paralysis, " suddenly stops moving!"},
    };
    for (const enchantment_row& row : rows) {
        SCOPED_TRACE(row.said);
        reset_message_state();
        monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
        bolt beam = enchantment(m, row.flavour);
        EXPECT_EQ(enchant_monster_by_bolt(m, beam), 2);
        EXPECT_TRUE(monster_has_enchantment(m, row.enchantment));
        EXPECT_TRUE(was_printed("The goblin" + std::string(row.said)));
        EXPECT_TRUE(beam.obvious_effect);
        // The next row reuses slot 0 and the same cell, so both are emptied here. Otherwise an
        // enchantment from this row could disturb the next check, and the cell would still name a
        // monster.
        m = monsters();
        current_level.monster_grid(east(2)) = NO_MONSTER;
    }
}

TEST_F(enchantment_bolts, haste_undoes_slowness_and_healing_heals) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    bolt slow = enchantment(m, flav_slow);
    enchant_monster_by_bolt(m, slow);
    bolt haste = enchantment(m, flav_haste);
    enchant_monster_by_bolt(m, haste);
    EXPECT_FALSE(monster_has_enchantment(m, ench_slow));
    EXPECT_FALSE(monster_has_enchantment(m, ench_haste));
    EXPECT_TRUE(was_printed("The goblin is no longer moving slowly."));

    // The wide gap below the maximum keeps the cap out of the result. The die is 1d1, so it gives
    // 1 with no randomness and the gain is fixed at 6: 10 becomes 16.
    m.max_hit_points = 100;
    m.hit_points = 10;
    bolt heal = enchantment(m, flav_heal, dice_spec(1, 1));
    enchant_monster_by_bolt(m, heal);
    EXPECT_EQ(m.hit_points, 16);
    EXPECT_TRUE(was_printed("The goblin is healed somewhat."));
}

TEST_F(enchantment_bolts, a_flown_enchantment_acts_or_is_resisted_aloud) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    bolt slow = enchantment(m, flav_slow);
    fire_bolt(slow, nullptr);
    // The resistance roll can go either way, so the test accepts the enchantment or the message
    // that it was resisted.
    EXPECT_TRUE(monster_has_enchantment(m, ench_slow) || was_printed("The goblin resists."));

    // Polymorph needs a natural monster: the undead necrophage is unaffected without a roll.
    monsters& undead = make(1, mons_necrophage, east(-2), BEH_SEEK);
    bolt polymorph = enchantment(undead, flav_polymorph);
    fire_bolt(polymorph, nullptr);
    EXPECT_TRUE(was_printed("The necrophage is unaffected."));
    EXPECT_TRUE(polymorph.msg_generated);
    EXPECT_FALSE(was_printed("Nothing appears to happen."));
}

TEST_F(enchantment_bolts, mass_confusion_reports_what_was_seen) {
    make(0, mons_goblin, east(2), BEH_SEEK);
    make(1, mons_goblin, east(-2), BEH_SEEK);
    bool took = false;
    // Goblins may resist, so the cast is repeated up to five times and stops at the first that
    // returns true.
    for (int i = 0; i < 5 && !took; ++i)
        took = mass_enchantment(ench_confusion, 200, FOE_PLAYER);
    EXPECT_TRUE(took);
    EXPECT_TRUE(was_printed("The goblin looks rather confused."));

    // Any other kind reports nothing seen, even when it took hold.
    bool slowed = false;
    for (int i = 0; i < 5 && !slowed; ++i) {
        // The return value is false even on success here, so the loop looks at both goblins to
        // learn when slowness took hold.
        EXPECT_FALSE(mass_enchantment(ench_slow, 200, FOE_PLAYER));
        slowed = monster_has_enchantment(current_level.mons[0], ench_slow) ||
                 monster_has_enchantment(current_level.mons[1], ench_slow);
    }
    EXPECT_TRUE(slowed);
    // Charm takes only undead.
    reset_message_state();
    EXPECT_FALSE(mass_enchantment(ench_charm, 200, FOE_PLAYER));
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
}

std::vector<coord_def> flashed_cells;

// The flash is drawn only where the player sees: on a monster the player makes out, on the
// cell in view of one it does not when forced, and on the player's own cell.
TEST_F(enchantment_bolts, a_flash_is_drawn_only_on_a_cell_the_player_sees) {
    // The hook lives in shared game state and is put back at the end. The checks in between are
    // EXPECT ones, which carry on after a failure, so the restore is still reached.
    const auto saved_hook = game_state.draw_view_glyph_hook;
    game_state.draw_view_glyph_hook = [](const coord_def& cell, int, int) {
        flashed_cells.push_back(cell);
        return false;
    };
    const monsters& seen = make(0, mons_orc, east(2), BEH_SEEK);
    monsters& unseen = make(1, mons_orc, east(3), BEH_SEEK);
    monster_add_enchantment(unseen, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    const monsters& far = make(2, mons_orc, east(20), BEH_SEEK);
    struct row {
        const monsters* monster;
        bool force;
        bool drawn;
    };
    // Force changes the outcome only for the invisible orc: false draws nothing, true draws its
    // cell. The orc twenty cells off stays undrawn either way, and a null monster selects the
    // player's cell.
    const row rows[] = {
        {&seen, false, true},  {&unseen, false, false}, {&unseen, true, true},
        {&far, false, false},  {&far, true, false},     {nullptr, false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.monster ? r.monster->x : 0) << " " << r.force);
        flashed_cells.clear();
        flash_cell(-1, r.monster, r.force);
        const coord_def cell = r.monster ? r.monster->pos() : you.grid_pos;
        EXPECT_EQ(flashed_cells, r.drawn ? std::vector<coord_def>{cell} : std::vector<coord_def>{});
    }
    game_state.draw_view_glyph_hook = saved_hook;
}

}  // namespace
