// A whole game with a summoner: an orc sorcerer's demons come beside it, and later it sends the
// player's own summoned ally back where it came from.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "combat/bolt.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_spell_effects.h"
#include "monsters/monster_spell_sets.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Sets an orc sorcerer on the player, makes it cast its summoning spell by direct calls, and looks
// at the level and the messages for what came of it. The demons are checked first, and only then
// is a friendly bat summoned, so that the same spell call can turn into a dismissal of the bat.
// Turns typed between these stages let the game run on with the changed monsters.
monsters& place_sorcerer(const coord_def& cell) {
    monsters& m = place_test_monster(first_free_monster_slot(), MONS_ORC_SORCERER, cell, BEH_SEEK);
    m.flags = 0;
    m.foe = FOE_PLAYER;
    m.hit_dice = 30;
    return m;
}

// Empty slots have type -1 and are passed over, as is the caster itself; the abjuration
// enchantment tells summoned monsters from those that were on the level already.
int summoned_near(const monsters& caster) {
    int count = 0;
    for (const monsters& m : current_level.mons)
        if (&m != &caster && m.type != -1 && monster_has_enchantment(m, ench_abjuration) &&
            hex_distance(m.pos(), caster.pos()) <= 2)
            ++count;
    return count;
}

TEST(monster_summons_game, a_sorcerers_demons_appear_and_it_abjures_the_players_ally) {
    game_session game(1);
    you.hp = you.hp_max = 5000;
    const coord_def cell = free_cell_at(3);
    ASSERT_NE(cell, you.grid_pos);
    monsters& sorcerer = place_sorcerer(cell);
    game.type("s");

    bolt beam;
    // Calling the cast directly makes the summoning certain here, where a typed turn would leave
    // the choice of action to the monster.
    monster_cast_nonbeam(sorcerer, beam, SPELL_SUMMON_DEMON);
    const int demons = summoned_near(sorcerer);
    EXPECT_GE(demons, 1);
    for (const monsters& m : current_level.mons) {
        if (&m != &sorcerer && m.type != -1 && hex_distance(m.pos(), sorcerer.pos()) <= 2) {
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
        }
    }
    game.type("s");

    // The player's own summoned ally beside the player: the sorcerer's next summons may give way
    // to abjuration, which sends it back.
    const int ally_slot = summon_monster_near(MONS_GIANT_BAT, 2, beh_friendly, you.grid_pos.x, you.grid_pos.y,
                                              FOE_PLAYER, MONS_PROGRAM_BUG, false, false, false);
    ASSERT_GE(ally_slot, 0);
    // This refers to the slot, not to a copy of the bat, so the type read after the loop is
    // whatever the slot holds by then. The cell is copied, since it is needed once the bat is
    // gone.
    const monsters& ally = current_level.mons[ally_slot];
    const coord_def ally_cell = ally.pos();
    bool abjured = false;
    for (int cast = 0; cast < 10 && !abjured; ++cast) {
        // Beyond four cells the attempt is given up, and the assertion after the loop then fails
        // with the screen shown.
        if (hex_distance(ally_cell, sorcerer.pos()) > 4)
            break;
        monster_cast_nonbeam(sorcerer, beam, SPELL_SUMMON_DEMON);
        abjured = was_printed("Send 'em back where they came from!");
    }
    ASSERT_TRUE(abjured) << game.screen();
    EXPECT_TRUE(was_printed("The giant bat disappears in a puff of smoke!"));
    // The slot or the cell may have passed to a newly summoned monster, so neither is required to
    // be empty, only to hold the bat no longer.
    EXPECT_NE(ally.type, MONS_GIANT_BAT);
    EXPECT_NE(current_level.monster_grid(ally_cell), ally_slot);
    game.type("s");
}

}  // namespace
