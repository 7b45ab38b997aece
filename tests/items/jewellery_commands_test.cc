/*
 * Runs the commands for putting on and removing jewellery against a prepared pack and checks what
 * they leave behind: equipment slots, messages, the turn flag, stats and queued activities. An
 * equipment slot holds a pack index, with -1 for empty. Some tests write a slot directly to start
 * from something already worn, which skips the put-on path and its effects. Keys that answer a
 * prompt have to be queued before the command that asks.
 */
#include "items/jewellery_commands.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "names/activity_kinds.h"
#include "names/god_names.h"
#include "pack_fixture.h"

namespace {

class jewellery_commands : public pack_fixture {};

}  // namespace

TEST_F(jewellery_commands, a_new_ring_takes_the_free_hand) {
    carry(0, loose_item(ICLASS_JEWELLERY, RING_SEE_INVISIBLE));
    carry(1, loose_item(ICLASS_JEWELLERY, RING_FIRE));
    EXPECT_TRUE(put_on_jewellery(0));
    EXPECT_EQ(you.equipment[EQ_LEFT_RING], 0);
    EXPECT_TRUE(put_on_jewellery(1));
    EXPECT_EQ(you.equipment[EQ_RIGHT_RING], 1);
    // Emptying the left slot by hand leaves ring 1 as the only piece worn. Writing 0 into the
    // right slot further down then leaves only the left hand free, so ring 1 has to land there.
    you.equipment[EQ_LEFT_RING] = -1;
    EXPECT_TRUE(remove_jewellery(1, false));
    EXPECT_EQ(you.equipment[EQ_RIGHT_RING], -1);
    you.equipment[EQ_RIGHT_RING] = 0;
    EXPECT_TRUE(put_on_jewellery(1));
    EXPECT_EQ(you.equipment[EQ_LEFT_RING], 1);
}

TEST_F(jewellery_commands, the_only_piece_comes_off_without_a_question) {
    carry(0, loose_item(ICLASS_JEWELLERY, AMU_RAGE));
    carry(5, loose_item(ICLASS_JEWELLERY, RING_FIRE));
    you.equipment[EQ_AMULET] = 0;
    // Pack item 5 is carried but not worn. With a single piece on, the amulet comes off whichever
    // index is passed.
    EXPECT_TRUE(remove_jewellery(5, false));
    EXPECT_EQ(you.equipment[EQ_AMULET], -1);
    EXPECT_TRUE(you.turn_is_over);
    // Cleared by hand so that the last check sees only whether the second call, with nothing worn,
    // used up a turn.
    you.turn_is_over = false;
    EXPECT_FALSE(remove_jewellery(-1, false));
    EXPECT_TRUE(newest_message_is("You aren't wearing any rings or amulets."));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(jewellery_commands, both_hands_full_ask_which_ring_and_a_cursed_one_sticks) {
    carry(0, loose_item(ICLASS_JEWELLERY, RING_FIRE));
    carry(1, loose_item(ICLASS_JEWELLERY, RING_ICE));
    carry(2, loose_item(ICLASS_JEWELLERY, RING_SEE_INVISIBLE));
    curse_item(you.inventory[1]);
    you.equipment[EQ_LEFT_RING] = 0;
    you.equipment[EQ_RIGHT_RING] = 1;
    keys("b");
    // The key b picks the right-hand ring, which is cursed, so both slots stay as they were and no
    // activity is queued.
    run([] { put_on_jewellery(2); });
    EXPECT_TRUE(was_printed("You're wearing two rings. Remove which one? (a/b/Esc)"));
    EXPECT_TRUE(was_printed("It's stuck to you!"));
    EXPECT_EQ(you.equipment[EQ_RIGHT_RING], 1);
    EXPECT_TRUE(you.activity_queue.empty());

    keys("a");
    // The swap takes two steps: the old ring comes off within this call, while the new one waits
    // as a queued activity whose parm1 is its pack index. The left slot is therefore -1 here and
    // not yet 2.
    EXPECT_TRUE(put_on_jewellery(2));
    EXPECT_EQ(you.equipment[EQ_LEFT_RING], -1);
    ASSERT_EQ(you.activity_queue.size(), 1u);
    EXPECT_EQ(you.activity_queue.front().kind, ACT_JEWELLERY_ON);
    EXPECT_EQ(you.activity_queue.front().parm1, 2);
}

TEST_F(jewellery_commands, a_strength_ring_identifies_quietly_and_comes_off_again) {
    item_record ring = loose_item(ICLASS_JEWELLERY, RING_STRENGTH);
    // The ring's plus is the bonus: strength goes from 15 to 18 and back to 15. The maximum must
    // drop as well, or the bonus would outlast the ring.
    ring.plus = 3;
    carry(0, ring);
    EXPECT_TRUE(put_on_jewellery(0));
    EXPECT_EQ(you.strength, 18);
    EXPECT_FALSE(was_printed("You feel stronger."));
    EXPECT_EQ(get_kind_id_state(ICLASS_JEWELLERY, RING_STRENGTH), ID_KNOWN);
    EXPECT_TRUE(remove_jewellery(-1, false));
    EXPECT_EQ(you.strength, 15);
    EXPECT_EQ(you.max_strength, 15);
}

TEST_F(jewellery_commands, removing_invisibility_leaves_one_turn_of_it) {
    carry(0, loose_item(ICLASS_JEWELLERY, RING_INVISIBILITY));
    you.equipment[EQ_LEFT_RING] = 0;
    you.duration[DURATION_INVISIBLE] = 40;
    EXPECT_TRUE(remove_jewellery(0, false));
    EXPECT_EQ(you.duration[DURATION_INVISIBLE], 1);
}

TEST_F(jewellery_commands, a_second_amulet_over_a_cursed_one_names_the_stuck_one) {
    carry(0, loose_item(ICLASS_JEWELLERY, AMU_RAGE));
    carry(1, loose_item(ICLASS_JEWELLERY, AMU_CLARITY));
    curse_item(you.inventory[0]);
    you.equipment[EQ_AMULET] = 0;
    // Taken before the attempt, because the attempt makes the curse known and a name built
    // afterwards could read differently.
    const std::string stuck = item_display_name(you.inventory[0], DESC_CAP_YOUR) + " is stuck to you!";
    EXPECT_FALSE(put_on_jewellery(1));
    EXPECT_TRUE(newest_message_is(stuck));
    EXPECT_TRUE(item_known_cursed(you.inventory[0]));
    EXPECT_FALSE(put_on_jewellery(ENDOFPACK));
    EXPECT_FALSE(remove_jewellery(99, false));
}

TEST_F(jewellery_commands, an_artefact_of_an_unknown_kind_put_on_in_danger_amuses_the_chaos_god) {
    // With no experience at all the player is in danger; random2 (255) of 12 or more amuses.
    current_options.show_more_prompts = false;
    const struct {
        const char* name;
        unsigned extra_flags;
        int experience;
        bool amused;
    } cases[] = {
        {"unknown, in danger", 0, 0, true},
        {"known, in danger", IFLAG_KIND_KNOWN, 0, false},
        {"unknown, safe", 0, 100000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int amused = 0;
        // One amused seed is enough for the first row, while the other two rows need all five
        // seeds to leave the timeout at 0.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            // Each round starts from the same state. A ring left on from the last round would
            // change the put-on, and a leftover gift_timeout would be counted as fresh amusement.
            you.equipment[EQ_LEFT_RING] = -1;
            carry(0, loose_item(ICLASS_JEWELLERY, RING_SEE_INVISIBLE, {IFLAG_RANDART | c.extra_flags}));
            you.religion = GOD_XOM;
            you.piety = 100;
            you.gift_timeout = 0;
            you.experience = c.experience;
            seed_rng(seed);
            EXPECT_TRUE(put_on_jewellery(0));
            amused += you.gift_timeout > 0;
        }
        EXPECT_EQ(amused > 0, c.amused);
    }
}
