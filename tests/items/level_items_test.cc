/*
 * Checks moving, splitting, merging, rebuilding, shrinking and destroying items on level cells.
 * The tests set up records and chains by hand, run an operation and usually read the cell back
 * from the top, so order matters as well as content. move_item_to_grid takes the index by
 * reference because a merge leaves the item in another slot, and the caller has to carry on with
 * that one. The last test feeds the same operations random, broken links and positions.
 */
#include "items/level_items.h"

#include <gtest/gtest.h>

#include "items/artefact.h"
#include "items/floor_item_copy.h"
#include "items/item_chains.h"
#include "items/item_kinds.h"
#include "items/level_item_removal.h"
#include "items/level_item_slots.h"
#include "level_fixture.h"
#include "ui/message.h"

namespace {

using level_items = level_fixture;

using chain = std::vector<int>;

// Fills every slot from first on with a scroll far from everything, so no slot is free.
void fill_slots_from(int first) {
    // These records join no chain. Being orbs, they also cannot be culled, so a slot search cannot
    // make room by removing them.
    for (int i = first; i < MAX_ITEMS; ++i) {
        item_record& item = current_level.items[i];
        item.reset();
        item.item_class = ICLASS_ORB;  // never culled
        item.quantity = 1;
        item.x = 0;
        item.y = 0;
    }
}

}  // namespace

TEST_F(level_items, three_daggers_become_three_single_daggers_with_the_original_on_top) {
    make_item(10, ICLASS_WEAPON, WPN_DAGGER, 3);
    int index = 10;
    int moved = 0;
    // Daggers do not stack, so the three are split up: two go into new slots and the original
    // keeps slot 10 with a quantity of 1. It ends on top of its copies.
    ASSERT_TRUE(move_item_to_grid(index, 30, 30, &moved));
    EXPECT_EQ(index, 10);
    EXPECT_EQ(moved, 3);
    const chain cell = chain_of(30, 30);
    ASSERT_EQ(cell.size(), 3u);
    EXPECT_EQ(cell[0], 10);
    for (int i : cell) {
        EXPECT_EQ(current_level.items[i].quantity, 1);
        EXPECT_EQ(current_level.items[i].kind, WPN_DAGGER);
        EXPECT_EQ(current_level.items[i].x, 30);
        EXPECT_EQ(current_level.items[i].y, 30);
    }
}

TEST_F(level_items, a_split_that_runs_out_of_slots_keeps_the_rest_where_it_was) {
    make_item(0, ICLASS_WEAPON, WPN_DAGGER, 4);
    stack(20, 20, {0});
    // One free slot only, and a reserve of 10 keeps the last ten out of reach.
    fill_slots_from(2);
    // These ten slots are empty but inside the reserve, so slot 1 is the only one the split can
    // use. One dagger moves there and the other three stay behind in slot 0.
    for (int i = 490; i < MAX_ITEMS; ++i)
        current_level.items[i].reset();
    int index = 0;
    int moved = 0;
    // The result is true even though only part of the pile moved; a caller that needs the exact
    // number has to read moved.
    EXPECT_TRUE(move_item_to_grid(index, 30, 30, &moved));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(chain_of(30, 30), chain({1}));
    EXPECT_EQ(chain_of(20, 20), chain({0}));
    EXPECT_EQ(current_level.items[0].quantity, 3);
    EXPECT_EQ(current_level.items[0].x, 20);
}

TEST_F(level_items, a_split_with_no_slot_at_all_moves_nothing) {
    make_item(0, ICLASS_WEAPON, WPN_DAGGER, 2);
    stack(20, 20, {0});
    fill_slots_from(1);
    int index = 0;
    // Starting from -1 proves that the count is written even when the move fails.
    int moved = -1;
    EXPECT_FALSE(move_item_to_grid(index, 30, 30, &moved));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(current_level.items[0].quantity, 2);
    EXPECT_EQ(chain_of(20, 20), chain({0}));
    EXPECT_TRUE(chain_of(30, 30).empty());
}

TEST_F(level_items, a_stackable_item_merges_into_the_equal_stack_above_it) {
    make_item(1, ICLASS_POTION, POT_HEALING, 2);
    make_item(2, ICLASS_SCROLL, SCR_IDENTIFY, 1);
    make_item(3, ICLASS_POTION, POT_HEALING, 5);
    stack(30, 30, {2, 3});

    int index = 1;
    // The search goes past the scroll on top and finds the equal potions in slot 3: 5 + 2 makes 7.
    // Slot 1 is freed, so the index must change to 3 or the caller would be left with an empty
    // record.
    ASSERT_TRUE(move_item_to_grid(index, 30, 30));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(current_level.items[3].quantity, 7);
    EXPECT_FALSE(item_record_in_use(current_level.items[1]));
    EXPECT_EQ(chain_of(30, 30), chain({2, 3}));

    // Put back on its own cell with no equal stack above it: nothing happens.
    index = 3;
    // The false result here means there was nothing to do, and the cell keeps its order.
    EXPECT_FALSE(move_item_to_grid(index, 30, 30));
    EXPECT_EQ(chain_of(30, 30), chain({2, 3}));

    // With an equal stack above it, it merges into that one.
    make_item(4, ICLASS_POTION, POT_HEALING, 1);
    stack(30, 30, {4});
    index = 3;
    // The cell holds 4, 2, 3 from the top. The stack above survives: slot 4 grows to 1 + 7 = 8,
    // slot 3 leaves the chain, and the index follows to 4.
    EXPECT_TRUE(move_item_to_grid(index, 30, 30));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(current_level.items[4].quantity, 8);
    EXPECT_EQ(chain_of(30, 30), chain({4, 2}));
}

TEST_F(level_items, moving_a_carried_item_takes_it_from_its_monster) {
    current_level.mons[5].type = 14;
    // The mace is on no cell. The move must clear this slot, or the mace would be both carried and
    // on the floor.
    current_level.mons[5].inventory[MSLOT_WEAPON] = 8;
    make_item(8, ICLASS_WEAPON, WPN_MACE);
    int index = 8;
    EXPECT_TRUE(move_item_to_grid(index, 12, 13));
    EXPECT_EQ(current_level.mons[5].inventory[MSLOT_WEAPON], NO_ITEM);
    EXPECT_EQ(chain_of(12, 13), chain({8}));

    int none = NO_ITEM;
    EXPECT_FALSE(move_item_to_grid(none, 12, 13));
    // Slot 40 is a valid index, but its record is empty, so it is refused just like NO_ITEM.
    int free_slot = 40;
    EXPECT_FALSE(move_item_to_grid(free_slot, 12, 13));
}

TEST_F(level_items, moving_a_cell_onto_a_cell_with_items_joins_the_chains) {
    make_item(1, ICLASS_WEAPON, WPN_MACE);
    make_item(2, ICLASS_ARMOUR, ARM_ROBE);
    make_item(3, ICLASS_WAND, WAND_FLAME);
    stack(10, 10, {1, 2});
    stack(11, 10, {3});
    // The moved chain goes on top in its own order, with its last item linked to the old head 3.
    // Every moved item needs the new coordinates, which is why item 2, below the head, is checked.
    move_cell_items(10, 10, 11, 10);
    EXPECT_TRUE(chain_of(10, 10).empty());
    EXPECT_EQ(chain_of(11, 10), chain({1, 2, 3}));
    EXPECT_EQ(current_level.items[2].x, 11);

    // The source cell has been emptied, so there is no top item to move.
    EXPECT_FALSE(move_top_item_to_cell(10, 10, 12, 10));
    EXPECT_TRUE(move_top_item_to_cell(11, 10, 12, 10));
    EXPECT_EQ(chain_of(12, 10), chain({1}));
    EXPECT_EQ(chain_of(11, 10), chain({2, 3}));
}

TEST_F(level_items, rebuilding_puts_the_highest_index_on_top) {
    make_item(3, ICLASS_WEAPON, WPN_MACE);
    make_item(7, ICLASS_WEAPON, WPN_CLUB);
    make_item(9, ICLASS_WEAPON, WPN_CLUB);  // carried: stays out of every chain
    for (int i : {3, 7}) {
        // Only coordinates are set, without links or a grid head. The rebuild has to work from the
        // coordinates alone, and 7 ends above 3 because the higher index goes on top.
        current_level.items[i].x = 25;
        current_level.items[i].y = 26;
    }
    // A stale link on an item without a cell; the rebuild must reset it, or item 9 would still
    // lead into the chain at (25, 26).
    current_level.items[9].link = 3;
    // A damaged position from a file is left out rather than read off the grid.
    make_item(11, ICLASS_WEAPON, WPN_CLUB);
    current_level.items[11].x = 500;
    rebuild_item_chains();
    EXPECT_EQ(chain_of(25, 26), chain({7, 3}));
    EXPECT_EQ(current_level.items[9].link, NO_ITEM);
    EXPECT_EQ(current_level.items[11].link, NO_ITEM);

    // The opposite direction: the chain is taken as right and the lost coordinate is restored from
    // it. Rebuilding at this point would instead drop item 3 from its cell.
    current_level.items[3].x = 0;
    set_item_positions_from_chains();
    EXPECT_EQ(current_level.items[3].x, 25);
}

TEST_F(level_items, quantities_shrink_until_the_item_is_gone) {
    make_item(4, ICLASS_MISSILE, MI_ARROW, 10);
    stack(5, 6, {4});
    add_level_item_quantity(4, 2);
    // 10 + 2 - 11 leaves one arrow, and false says that the item still exists. Taking the last one
    // returns true, frees the slot and unlinks it from the cell, so the index must not be used
    // after that.
    EXPECT_FALSE(decrease_level_item_quantity(4, 11));
    EXPECT_EQ(current_level.items[4].quantity, 1);
    EXPECT_TRUE(decrease_level_item_quantity(4, 1));
    EXPECT_FALSE(item_record_in_use(current_level.items[4]));
    EXPECT_TRUE(chain_of(5, 6).empty());
}

TEST_F(level_items, dropped_marks_and_cell_destruction) {
    // The thrown mark must be replaced by the dropped mark, not combined with it, as the exact
    // comparison below shows.
    make_item(1, ICLASS_WEAPON, WPN_MACE).flags = IFLAG_THROWN;
    item_record& orb = make_item(2, ICLASS_ORB, 4);
    item_record& sword = make_item(3, ICLASS_WEAPON, WPN_LONG_SWORD);
    sword.special = SPWPN_SWORD_OF_POWER;
    stack(8, 8, {1, 2, 3});
    mark_cell_items_dropped(coord_def(8, 8));
    EXPECT_EQ(current_level.items[1].flags, IFLAG_DROPPED);

    set_fixed_artefact_status(ICLASS_ORB, 4, UNIQ_EXISTS);
    set_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER, UNIQ_EXISTS);
    // Destroying a cell's contents records fixed artefacts as lost, not as never made, so both
    // statuses move on from UNIQ_EXISTS.
    destroy_cell_items(8, 8);
    EXPECT_EQ(current_level.item_grid[8][8], NO_ITEM);
    EXPECT_FALSE(item_record_in_use(orb));
    EXPECT_FALSE(item_record_in_use(sword));
    EXPECT_EQ(get_fixed_artefact_status(ICLASS_ORB, 4), UNIQ_LOST_IN_ABYSS);
    EXPECT_EQ(get_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER), UNIQ_LOST_IN_ABYSS);
}

TEST_F(level_items, forgetting_uniques_lets_artefacts_be_made_again) {
    item_record& sword = make_item(1, ICLASS_WEAPON, WPN_LONG_SWORD);
    sword.special = SPWPN_SWORD_OF_POWER;
    set_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER, UNIQ_EXISTS);
    // With true as the second argument the artefact's status goes back to UNIQ_NOT_EXISTS, as if
    // it had never been made.
    destroy_level_item(1, true);
    EXPECT_EQ(get_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER), UNIQ_NOT_EXISTS);

    const int row = 5;
    item_record& unrandart = current_level.items[2];
    ASSERT_TRUE(make_unrandom_artefact(unrandart, row));
    unrandart.quantity = 1;
    set_unrandart_created(row, true);
    // With false the created mark stays set even though the item is gone. The record has to be
    // made anew before the second destroy, which passes true and clears the mark.
    destroy_level_item(2, false);
    EXPECT_TRUE(get_unrandart_created(row));
    ASSERT_TRUE(make_unrandom_artefact(unrandart, row));
    unrandart.quantity = 1;
    destroy_level_item(2, true);
    EXPECT_FALSE(get_unrandart_created(row));
}

TEST_F(level_items, culling_spares_food_runes_the_orb_and_the_players_surroundings) {
    // Items everywhere but the player's square: a weapon, a food and a rune per cell row.
    int next = 0;
    // The columns x = 5, 8, ... 98 make 32 cells of three items, so next ends at 96. That slot
    // then takes the mace near the player.
    for (int x = 5; x < 100 && next + 3 <= MAX_ITEMS; x += 3) {
        make_item(next, ICLASS_WEAPON, WPN_MACE);
        make_item(next + 1, ICLASS_FOOD, FOOD_APPLE);
        make_item(next + 2, ICLASS_MISC, MISC_RUNE_OF_ZOT);
        stack(x, 70, {next, next + 1, next + 2});
        next += 3;
    }
    make_item(next, ICLASS_WEAPON, WPN_MACE);
    stack(45, 45, {next});  // within the 17 x 17 square around (40, 40)
    int culled = 0;
    for (int round = 0; round < 20; ++round) {
        if (cull_level_items() != NO_ITEM)
            ++culled;
        mesclr(true);  // the warning would fill the window and wait for a key
    }
    // A single round may remove nothing, so the rounds that did are counted over all twenty.
    EXPECT_GT(culled, 0);
    for (int i = 0; i < next; ++i) {
        const bool weapon = current_level.items[i].item_class == ICLASS_WEAPON
                            || current_level.items[i].item_class == ICLASS_NONE;
        if (!weapon) {
            EXPECT_TRUE(item_record_in_use(current_level.items[i])) << i;
        }
    }
    EXPECT_TRUE(item_record_in_use(current_level.items[next]));
    // mesclr clears the window but not the history, so the first warning can still be read here.
    EXPECT_EQ(printed().front(), "Too many items on level, removing some.");
}

TEST_F(level_items, a_full_level_culls_for_a_small_reserve_only) {
    EXPECT_EQ(get_free_item_slot(0), 0);
    for (int i = 0; i < MAX_ITEMS; ++i) {
        make_item(i, ICLASS_WEAPON, WPN_MACE);
        stack(10 + i % 90, 90, {i});
    }
    // A reserve of 11 gives up at once, without culling or printing a message, while 10 is small
    // enough to make the level give up items.
    EXPECT_EQ(get_free_item_slot(11), NO_ITEM);
    EXPECT_TRUE(printed().empty());
    const int slot = get_free_item_slot(10);
    ASSERT_NE(slot, NO_ITEM);
    // The slot handed back must already be empty, so the caller can fill it without clearing out
    // an old item.
    EXPECT_EQ(current_level.items[slot].item_class, ICLASS_NONE);
}

TEST_F(level_items, a_dropped_copy_is_marked_and_remembers_its_letter) {
    item_record potion;
    potion.item_class = ICLASS_POTION;
    potion.kind = POT_HEALING;
    potion.quantity = 4;
    potion.flags = IFLAG_THROWN;
    potion.x = -1;
    potion.y = -1;
    potion.link = 2;  // pack slot c
    // A quantity of 0 is refused, and the one-item cell after the next call confirms that nothing
    // was placed.
    EXPECT_FALSE(copy_item_to_grid(potion, 30, 31, 0, true));
    ASSERT_TRUE(copy_item_to_grid(potion, 30, 31, 3, true));
    const chain cell = chain_of(30, 31);
    ASSERT_EQ(cell.size(), 1u);
    // This reference points into the level table, so it also shows the second drop. There -1
    // stands for the whole quantity: 3 + 4 gives 7, as the source record still holds 4 after the
    // first copy.
    const item_record& copy = current_level.items[cell[0]];
    EXPECT_EQ(copy.quantity, 3);
    EXPECT_EQ(copy.flags, IFLAG_DROPPED);
    EXPECT_EQ(copy.pack_letter, 'c');
    EXPECT_EQ(copy.origin_place, -1);
    // A second drop joins the stack.
    ASSERT_TRUE(copy_item_to_grid(potion, 30, 31, -1, true));
    EXPECT_EQ(chain_of(30, 31).size(), 1u);
    EXPECT_EQ(copy.quantity, 7);
}

TEST_F(level_items, damaged_chains_and_positions_never_break_the_walks) {
    // Links and heads as a damaged level file might leave them: loops, stray and foreign indices.
    for (int round = 0; round < 30; ++round) {
        clear_level();
        for (int i = 0; i < MAX_ITEMS; ++i) {
            item_record& item = current_level.items[i];
            item.item_class = static_cast<item_class_type>(random2(17));
            item.quantity = static_cast<short>(random2(3));
            item.x = static_cast<short>(random2(120) - 4);
            item.y = static_cast<short>(random2(120) - 4);
            // Links run from -100 to 599 and so overshoot the table of 500 slots at both ends; the
            // cell heads below get the same range. Coordinates from -4 to 115 may likewise miss
            // the grid.
            item.link = static_cast<short>(random2(700) - 100);
        }
        for (int c = 0; c < 200; ++c)
            current_level.item_grid[random2(hex_array_size)][random2(hex_array_size)] = random2(700) - 100;
        // The results are ignored here. What matters is that each call returns in spite of loops
        // and stray indices, and that the tables can still be repaired afterwards.
        for (int i = 0; i < 40; ++i) {
            const int x = 5 + random2(100);
            const int y = 5 + random2(100);
            int index = random2(MAX_ITEMS);
            move_item_to_grid(index, x, y);
            destroy_level_item(random2(MAX_ITEMS), coinflip());
            move_cell_items(x, y, 5 + random2(100), 5 + random2(100));
        }
        // Positions are taken from the chains first, then the chains are built again from the
        // positions. After that, each item reached from a cell must carry that cell's coordinates.
        set_item_positions_from_chains();
        rebuild_item_chains();
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                for_each_cell_item(x, y, [&](int i) {
                    // ASSERT_EQ returns only from the lambda, so after a failure the walk goes on
                    // with the next item.
                    ASSERT_EQ(current_level.items[i].x, x);
                    ASSERT_EQ(current_level.items[i].y, y);
                });
    }
}
