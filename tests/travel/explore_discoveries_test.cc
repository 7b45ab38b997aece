/*
 * Checks how squares noticed while exploring are gathered into one explore_discoveries record and
 * then announced. Each test lays items, features or a monster east of the player, notes the
 * squares one by one and reads the message log or the record. The record accumulates across notes
 * and is not emptied by announcing, so a test that needs a fresh start assigns a new one.
 */
#include "travel/explore_discoveries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/walking_level.h"
#include "core/branch.h"
#include "travel/stash_updates.h"
#include "world/monster_type_ids.h"
#include "world/run_state.h"

namespace {

constexpr int feat_stairs_down = 82;
constexpr int feat_altar = 180;

class explore_discoveries_test : public walking_level {
protected:
    void SetUp() override {
        // The base set-up resets all globals, so the options have to be set after it.
        walking_level::SetUp();
        current_options.explore_stop = 0x7d;
        // With no kind to be prompted for, announce_discoveries returns without reading a key; the
        // prompt test turns one kind on.
        current_options.explore_stop_prompt = 0;
    }
    static hex_pos spot(int n) { return here() + hex_dir_east * n; }
    void note(const hex_pos& p) { note_discovery(found, p.cell.x, p.cell.y); }
    explore_discoveries found;
};

TEST_F(explore_discoveries_test, two_equal_potions_make_one_entry_with_their_sum) {
    put_item(spot(1), ICLASS_POTION, 3);
    put_item(spot(2), ICLASS_POTION, 3);
    note(spot(1));
    note(spot(2));
    ASSERT_EQ(found.items.size(), 1u);
    // Each potion has quantity 1, so the merged entry holds 1 + 1 = 2, and its stored name is the
    // one the message uses.
    EXPECT_EQ(found.items[0].second.quantity, 2);
    EXPECT_EQ(found.found_kinds, EXPLORE_STOP_ITEMS);
    EXPECT_TRUE(announce_discoveries(found));
    EXPECT_EQ(said(), "Found " + found.items[0].first + ".");
}

TEST_F(explore_discoveries_test, staircases_of_one_kind_are_counted_in_words) {
    for (int n : {1, 2, 3})
        set_feature(spot(n), feat_stairs_down);
    for (int n : {1, 2, 3})
        note(spot(n));
    ASSERT_EQ(found.stairs.size(), 1u);
    EXPECT_EQ(found.stairs[0], (std::pair<std::string, int>{"stone staircase leading down", 3}));
    // The record keeps the singular text with its count of 3. The plural is formed only here, on
    // the noun inside the phrase and not at its end.
    EXPECT_EQ(counted_texts(found.stairs), std::vector<std::string>{"three stone staircases leading down"});
    announce_discoveries(found);
    EXPECT_EQ(said(), "Found three stone staircases leading down.");
}

TEST_F(explore_discoveries_test, a_list_too_wide_for_the_screen_is_counted_instead) {
    // Nine different weapon kinds cannot merge, so nine names would have to share one message on
    // the 80-column console.
    for (int kind = 0; kind < 9; ++kind)
        put_item(spot(kind + 1), ICLASS_WEAPON, kind);
    for (int n = 1; n <= 9; ++n)
        note(spot(n));
    announce_discoveries(found);
    EXPECT_EQ(said(), "Found nine items.");
}

TEST_F(explore_discoveries_test, what_explore_stop_leaves_out_is_not_noted) {
    struct row {
        const char* name;
        int stop;
        bool in_temple;
        int expected_kinds;
    };
    const row rows[] = {
        {"altar", 0x7d, false, EXPLORE_STOP_ALTARS},
        {"altar in the Temple", 0x7d, true, 0},
        {"items off", 0x7c, false, EXPLORE_STOP_ALTARS},
        {"nothing asked", 0, false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without a new record the kinds found in one row would carry over into the next.
        found = explore_discoveries();
        current_options.explore_stop = r.stop;
        you.branch = r.in_temple ? BRANCH_TEMPLE : BRANCH_DUNGEON;
        set_feature(spot(1), feat_altar);
        put_item(spot(1), ICLASS_POTION, 1);
        note(spot(1));
        // The potion lies on the altar's square, so items are masked out here and checked by the
        // next line. In the Temple row the altar is dropped while the potion is still noted.
        EXPECT_EQ(found.found_kinds & ~EXPLORE_STOP_ITEMS, r.expected_kinds);
        EXPECT_EQ((found.found_kinds & EXPLORE_STOP_ITEMS) != 0, (r.stop & EXPLORE_STOP_ITEMS) != 0);
    }
}

TEST_F(explore_discoveries_test, a_prompted_kind_asks_and_exploring_goes_on_after_no) {
    current_options.explore_stop_prompt = EXPLORE_STOP_STAIRS;
    set_feature(spot(1), feat_stairs_down);
    note(spot(1));
    host().push_text("n");
    EXPECT_FALSE(announce_discoveries(found));
    EXPECT_TRUE(said().find("Stop exploring?") != std::string::npos) << said();
    // The same record is announced again without another note, so answering no has not cleared it.
    host().push_text("y");
    EXPECT_TRUE(announce_discoveries(found));
}

TEST_F(explore_discoveries_test, a_revealed_mimic_is_no_item) {
    // No item is placed: until it is known, the monster itself is noted as one.
    monsters& mimic = make(0, MONS_SCROLL_MIMIC, spot(1).cell);
    note(spot(1));
    EXPECT_EQ(found.items.size(), 1u);
    found = explore_discoveries();
    mimic.flags |= MF_KNOWN_MIMIC;
    note(spot(1));
    EXPECT_TRUE(found.items.empty());
}

TEST_F(explore_discoveries_test, greedy_explore_does_not_announce_what_it_will_walk_to) {
    you.auto_move.set_run_mode(RMODE_EXPLORE_GREEDY);
    current_options.stash_tracking = 3;
    current_level.view_objects.init(67);
    put_item(spot(2), ICLASS_POTION, 1);
    put_item(spot(2), ICLASS_POTION, 2);
    // The stash record must include the pile before the square is noted, so this follows both
    // put_item calls.
    stash_update_visible(true);
    note(spot(2));
    EXPECT_TRUE(found.items.empty());
    you.auto_move.set_run_mode(RMODE_EXPLORE);
    note(spot(2));
    // The pile has two kinds of potion, yet noting its square adds a single entry.
    EXPECT_EQ(found.items.size(), 1u);
}

}  // namespace
