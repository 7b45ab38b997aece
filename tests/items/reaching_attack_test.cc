// The reaching weapon's attack: how far it reaches, whom it strikes along an axis and off it,
// and what it says when nobody is there.
#include <gtest/gtest.h>

#include <string>

#include "evoke_fixture.h"
#include "../support/placed_monster.h"
#include "monsters/monster_setup.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// The wielded glaive, its reaching brand and a polearm skill of 0 are the shared starting point.
// Each test places sleeping monsters at hex offsets from the player, calls reach_for, and judges
// the attack by the messages it left.
class reaching_attack_test : public evoke_fixture {
protected:
    reaching_attack_test() {
        item_record glaive = loose_item(ICLASS_WEAPON, WPN_GLAIVE);
        glaive.special = SPWPN_REACHING;
        wield(glaive);
        // The chance along an axis is 3 x skill + 5 in 100, so skill 0 makes short reaches the
        // usual result.
        you.skills[SKILL_POLEARMS] = 0;
    }
    // Offsets are taken from where the player stands at the time of the call, so the player must
    // not move between placing a monster and reaching for it.
    static coord_def cell_at(const hex_vec& offset) { return (hex_pos(you.grid_pos) + offset).cell; }
    // A sturdy monster that does not die of a blow.
    static monsters& place(int slot, int type, const hex_vec& offset) {
        monsters& m = place_test_monster(slot, type, cell_at(offset), BEH_SLEEP);
        m.hit_points = m.max_hit_points = 1000;
        return m;
    }
    // Some message of the attack names the monster ("You hit the goblin.", "You miss the goblin.").
    static bool attacked(const std::string& name) {
        // This searches the whole history and means "the last attack" because reach_for empties it
        // first. "You attack empty space." passes the prefix test but names no monster, so it does
        // not count.
        for (const std::string& text : printed_messages())
            if (text.rfind("You ", 0) == 0 && text.find("the " + name) != std::string::npos)
                return true;
        return false;
    }
    static void reach_for(const hex_vec& offset) {
        messages.history.clear();
        // The target is scripted before the attack starts, because reaching_attack asks for it
        // while it runs.
        script_cell(cell_at(offset));
        reaching_attack();
    }
};

TEST_F(reaching_attack_test, refusals_name_what_is_wrong_with_the_target) {
    struct row {
        const char* name;
        hex_vec offset;
        const char* message;
    };
    // The goblin stands on the three-cell target, so that row is refused for distance and not for
    // want of a monster.
    place(0, MONS_GOBLIN, hex_dir_east * 3);
    const row rows[] = {
        {"itself", hex_zero, "Why would you want to do that?"},
        {"three cells away", hex_dir_east * 3, "Your weapon cannot reach that far!"},
        {"nobody there", hex_dir_east * 2, "You attack empty space."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reach_for(r.offset);
        EXPECT_TRUE(was_printed(r.message));
        EXPECT_FALSE(attacked("goblin"));
    }
    // The history now holds just the last row's attack, so this checks the prompt of that one.
    EXPECT_EQ(printed_channel("Attack whom?"), MSGCH_PROMPT);
}

TEST_F(reaching_attack_test, off_an_axis_the_reach_always_gets_there) {
    // Two cells off every axis: east then north-west of that is still two away.
    const hex_vec offset = hex_dir_east * 2 + hex_dir_northwest;
    ASSERT_EQ(offset.length(), 2);
    place(0, MONS_GOBLIN, offset);
    // If a 5 in 100 roll applied here, five successes in a row would be about 3 in 10 million, so
    // passing shows that no such roll is made.
    for (int i = 0; i < 5; ++i) {
        reach_for(offset);
        EXPECT_TRUE(was_printed("You reach to attack!"));
        EXPECT_TRUE(attacked("goblin"));
    }
}

TEST_F(reaching_attack_test, along_an_axis_a_short_reach_strikes_the_monster_between) {
    place(0, MONS_GOBLIN, hex_dir_east * 2);
    place(1, MONS_KOBOLD, hex_dir_east);
    int short_reaches = 0;
    // Polearms 0: the reach succeeds 5 times in 100.
    for (int i = 0; i < 20; ++i) {
        reach_for(hex_dir_east * 2);
        // Both outcomes are legal in any round; the checks tie the message to which monster was
        // struck.
        if (was_printed("You could not reach far enough!")) {
            ++short_reaches;
            EXPECT_TRUE(attacked("kobold"));
            EXPECT_FALSE(attacked("goblin"));
        } else {
            EXPECT_TRUE(was_printed("You reach to attack!"));
            EXPECT_TRUE(attacked("goblin"));
        }
    }
    // About 19 of the 20 should fall short; 15 leaves room for luck.
    EXPECT_GE(short_reaches, 15);
}

TEST_F(reaching_attack_test, a_short_reach_with_nobody_between_strikes_nothing) {
    place(0, MONS_GOBLIN, hex_dir_east * 2);
    int short_reaches = 0;
    for (int i = 0; i < 10; ++i) {
        reach_for(hex_dir_east * 2);
        if (!was_printed("You could not reach far enough!"))
            continue;
        ++short_reaches;
        EXPECT_FALSE(attacked("goblin"));
    }
    // About 9 or 10 of the 10 should fall short. The floor also proves that the check inside the
    // loop really ran.
    EXPECT_GE(short_reaches, 5);
}

TEST_F(reaching_attack_test, a_skilled_reach_mostly_gets_there_along_an_axis) {
    place(0, MONS_GOBLIN, hex_dir_east * 2);
    place(1, MONS_KOBOLD, hex_dir_east);
    // Raised after the fixture set it to 0; about 17 of 20 reaches should now arrive, well above
    // the floor of 12.
    you.skills[SKILL_POLEARMS] = 27;
    int reached = 0;
    for (int i = 0; i < 20; ++i) {
        reach_for(hex_dir_east * 2);
        reached += was_printed("You reach to attack!") ? 1 : 0;
    }
    // 3 x 27 + 5 = 86 in 100.
    EXPECT_GE(reached, 12);
}

// At distance one neither reach message may appear, even at skill 0, where a reach roll would
// mostly fail.
TEST_F(reaching_attack_test, a_neighbour_is_attacked_plainly) {
    place(0, MONS_GOBLIN, hex_dir_east);
    reach_for(hex_dir_east);
    EXPECT_TRUE(attacked("goblin"));
    EXPECT_FALSE(was_printed("You reach to attack!"));
    EXPECT_FALSE(was_printed("You could not reach far enough!"));
}

}  // namespace
