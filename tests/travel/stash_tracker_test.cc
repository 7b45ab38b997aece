/*
 * Puts items and features on a test level, runs the stash updates and compares the records they
 * leave with the piles on the floor. The tests change the level and the player's position
 * directly, so a record lags behind the floor until the next stash_update_visible. Passing true to
 * that call also makes records for piles that have none; passing false refreshes recorded piles
 * and notes shops. Results are read from the global stash_tracker, and since a look can delete a
 * record, pointers are fetched again after it.
 */
#include "travel/stash_updates.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/walking_level.h"
#include "travel/stash_filter.h"
#include "travel/stash_store.h"
#include "travel/stash_texts.h"

namespace {

constexpr int feat_altar = 180;
constexpr int feat_enter_shop = 80;

class stash_tracker_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        current_options.stash_tracking = 3;
        see_all_near();
    }
    // Every cell within sight is in the sight window.
    static void see_all_near() {
        current_level.view_objects.init(67);
    }
    // Each row is searched by itself, so a text that wraps onto a second row is not found.
    bool on_screen(const std::string& text) {
        for (int y = 0; y < host().rows(); ++y)
            if (host().row_text(y).find(text) != std::string::npos)
                return true;
        return false;
    }
    static hex_pos away(int steps) { return here() + hex_dir_east * steps; }
    // Null means either that the level has no entry in the tracker or that the cell has no record
    // in it; tests that must tell the two apart ask find_current_level themselves.
    static const stash_record* record_at(const hex_pos& p) {
        const level_stashes* level = stash_tracker.find_current_level();
        return level ? level->find_stash(p.cell.x, p.cell.y) : nullptr;
    }
    // Keeps the order of the record, front item first, so comparing the result checks the order of
    // the list as well as its content.
    static std::vector<int> kinds(const stash_record& record) {
        std::vector<int> out;
        for (const item_record& item : record.items)
            out.push_back(item.kind);
        return out;
    }
    // A new item put on top of the pile.
    static void put_on_top(const hex_pos& p, int kind) { put_item(p, ICLASS_POTION, kind); }
    // The pile must hold an item, since the index of the top is used unchecked. The link to the
    // item below has to be read before the reset wipes it, or the rest of the pile would be lost.
    static void take_top(const hex_pos& p) {
        const int top = current_level.item_grid(p.cell);
        current_level.item_grid(p.cell) = current_level.items[top].link;
        current_level.items[top].reset();
    }
};

TEST_F(stash_tracker_test, standing_on_a_pile_lists_it_all_and_a_far_look_only_reorders) {
    const hex_pos pile = away(3);
    for (int kind : {1, 2, 3})
        put_on_top(pile, kind);
    // From the pile's own square the whole stack can be seen, so the list is complete and the
    // record verified. Kinds 1, 2, 3 were each laid on top of the last, hence 3, 2, 1.
    you.grid_pos = pile.cell;
    stash_update_visible(true);
    const stash_record* record = record_at(pile);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->verified);
    EXPECT_EQ(kinds(*record), (std::vector<int>{3, 2, 1}));

    // From afar the top item is now the one of kind 1, already listed.
    you.grid_pos = here().cell - coord_def(3, 0);
    // Taking two bares kind 1, and a fresh kind 2 then covers it. The floor now holds 2, 1 while
    // the record still says 3, 2, 1.
    take_top(pile);
    take_top(pile);
    put_on_top(pile, 2);
    // From a distance just the top shows. Kind 2 matches a listed item, so it moves to the front
    // and the others keep their order: 3, 2, 1 becomes 2, 3, 1. Kind 3 stays listed though it has
    // been taken, because nothing in this look disproves it, and the record stays verified.
    stash_update_visible(true);
    record = record_at(pile);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(kinds(*record), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(record->verified);
}

TEST_F(stash_tracker_test, a_new_top_seen_from_afar_goes_first_and_unverifies) {
    const hex_pos pile = away(2);
    put_on_top(pile, 1);
    put_on_top(pile, 2);
    // Two items lie here but one is visible from two steps away, so the record starts with the top
    // item alone and unverified.
    stash_update_visible(true);
    const stash_record* record = record_at(pile);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->verified);
    EXPECT_EQ(kinds(*record), (std::vector<int>{2}));
    // With one listed item the summary is its bare name, even though more may lie below.
    EXPECT_EQ(record->summary(), stash_item_name(record->items[0]));

    put_on_top(pile, 3);
    stash_update_visible(true);
    // Unverified already: the last item gives way to the new one.
    EXPECT_EQ(kinds(*record_at(pile)), (std::vector<int>{3}));

    put_on_top(pile, 4);
    stash_record* changed = stash_tracker.find_current_level()->find_stash(pile.cell.x, pile.cell.y);
    // Set by hand to reach the other branch. The list of a verified record is kept and the new top
    // goes in front, so 3 becomes 4, 3; the mark is then lost, since what else changed underneath
    // is unknown.
    changed->verified = true;
    stash_update_visible(true);
    EXPECT_EQ(kinds(*record_at(pile)), (std::vector<int>{4, 3}));
    EXPECT_FALSE(record_at(pile)->verified);
    // The number counts the items after the first: two are listed, so it is 1.
    EXPECT_EQ(record_at(pile)->summary(), stash_item_name(record_at(pile)->items[0]) + " (...1)");
}

TEST_F(stash_tracker_test, a_taken_item_empties_the_record_unless_the_feature_is_worth_it) {
    const hex_pos plain = away(2);
    const hex_pos altar = away(-2);
    set_feature(altar, feat_altar);
    put_on_top(plain, 1);
    put_on_top(altar, 1);
    stash_update_visible(true);
    ASSERT_NE(record_at(plain), nullptr);
    ASSERT_NE(record_at(altar), nullptr);
    take_top(plain);
    take_top(altar);
    stash_update_visible(true);
    // A bare floor square whose last item is gone loses its record altogether, while the altar
    // keeps an empty one that still remembers the feature.
    EXPECT_EQ(record_at(plain), nullptr);
    ASSERT_NE(record_at(altar), nullptr);
    EXPECT_TRUE(record_at(altar)->items.empty());
    EXPECT_EQ(record_at(altar)->feature, feat_altar);
}

TEST_F(stash_tracker_test, without_all_only_recorded_piles_and_shops_are_looked_at) {
    const hex_pos known = away(2);
    const hex_pos fresh = away(-2);
    const hex_pos shop = away(4);
    put_on_top(known, 1);
    // Coordinates given outright record a pile the player is not standing on. This has to come
    // before the look, which would otherwise pass over the pile just as it passes over the fresh
    // one.
    stash_add_here(known.cell.x, known.cell.y, false);
    put_on_top(fresh, 1);
    set_feature(shop, feat_enter_shop);
    // Added after the record was made, so finding kind 5 in front proves that the look refreshed
    // the pile and did not merely leave the old record alone.
    put_on_top(known, 5);
    stash_update_visible(false);
    EXPECT_EQ(record_at(fresh), nullptr);
    ASSERT_NE(record_at(known), nullptr);
    EXPECT_EQ(record_at(known)->items.front().kind, 5);
    EXPECT_NE(stash_tracker.find_current_level()->find_shop(shop.cell.x, shop.cell.y), nullptr);
    // Seeing the entrance makes the shop's entry, but its stock is still unknown, so the shop goes
    // on asking for a visit.
    EXPECT_TRUE(stash_tracker.find_current_level()->shop_needs_visit(shop.cell.x, shop.cell.y));
}

TEST_F(stash_tracker_test, ctrl_e_ignores_and_stops_ignoring_an_empty_square) {
    // Coordinates of -1, -1 mean the player's own square. Ignoring an empty square has to make a
    // record, a disabled one, because that is where the choice is kept.
    stash_toggle_ignore_here(-1, -1);
    EXPECT_EQ(said(), "Ok, I'll ignore what I see on this square.");
    ASSERT_NE(record_at(here()), nullptr);
    EXPECT_FALSE(record_at(here())->enabled);
    // A disabled record exists but does not count as a tracked stash.
    EXPECT_FALSE(is_tracked_stash_at(here().cell.x, here().cell.y));
    // The second toggle leaves an empty record with nothing worth keeping, so it goes, and the
    // level's entry goes with it.
    stash_toggle_ignore_here(-1, -1);
    // The messages pile up, joined by a bar, so the first one is still part of the expected text.
    EXPECT_EQ(said(), "Ok, I'll ignore what I see on this square.|I'll no longer ignore what I see on this square.");
    EXPECT_EQ(stash_tracker.find_current_level(), nullptr);
}

TEST_F(stash_tracker_test, ctrl_s_on_bare_floor_says_nothing_and_on_a_pile_adds_it) {
    stash_add_here(-1, -1, true);
    EXPECT_EQ(said(), "");
    // The failed attempt must not leave an empty level entry behind.
    EXPECT_EQ(stash_tracker.find_current_level(), nullptr);
    put_on_top(here(), 1);
    stash_add_here(-1, -1, true);
    EXPECT_EQ(said(), "Added stash.");
    EXPECT_TRUE(is_tracked_stash_at(here().cell.x, here().cell.y));
}

TEST_F(stash_tracker_test, filtered_chunks_stay_out_and_rotting_corpses_stay_the_same) {
    // An entry is an item class, or a class and a kind joined by a colon; blanks around it do no
    // harm. This one names the chunks laid below, so the potion beside them is still recorded.
    stash_filter_parse(" 4:21 ");
    const hex_pos pile = away(2);
    put_item(here(), ICLASS_FOOD, 21);
    put_item(here(), ICLASS_POTION, 1);
    stash_add_here(-1, -1, false);
    EXPECT_EQ(kinds(*record_at(here())), (std::vector<int>{1}));

    put_item(pile, ICLASS_POTION, 7);
    // The corpse covers the potion, so from two steps away it is the one item seen and the record
    // has a single entry.
    const int corpse = put_item(pile, ICLASS_CORPSE, 0);
    current_level.items[corpse].plus = 40;
    current_level.items[corpse].special = 200;
    stash_update_visible(true);
    // Marked by hand, so that a look taking the corpse for a new item would show twice: as a
    // second entry and as a lost mark.
    stash_tracker.find_current_level()->find_stash(pile.cell.x, pile.cell.y)->verified = true;
    // Seen again after rotting: still the same corpse, so nothing is added or doubted.
    current_level.items[corpse].special = 120;
    // The dropped flag changes together with the rot, and neither may make the corpse count as
    // another item.
    current_level.items[corpse].flags |= IFLAG_DROPPED;
    stash_update_visible(true);
    const stash_record* record = record_at(pile);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->items.size(), 1u);
    EXPECT_EQ(record->items.front().item_class, ICLASS_CORPSE);
    EXPECT_TRUE(record->verified);
}

TEST_F(stash_tracker_test, nothing_is_tracked_on_a_labyrinth_or_in_the_abyss) {
    put_on_top(here(), 1);
    put_on_top(away(2), 1);
    // Both types run on the same globals, so the second pass would also trip over anything the
    // first had left in the tracker.
    for (int type : {LEVEL_LABYRINTH, LEVEL_ABYSS}) {
        SCOPED_TRACE(type);
        you.level_type = type;
        stash_add_here(-1, -1, true);
        stash_toggle_ignore_here(-1, -1);
        stash_update_visible(true);
        EXPECT_EQ(stash_tracker.find_current_level(), nullptr);
        EXPECT_TRUE(stash_tracker.all_levels().empty());
    }
    // Adding was asked to report and the toggle normally speaks, yet neither says anything on
    // these levels.
    EXPECT_EQ(said(), "");
}

TEST_F(stash_tracker_test, greedy_explore_wants_unverified_piles_and_unseen_shops) {
    const hex_pos far_pile = away(2);
    const hex_pos shop = away(-3);
    put_on_top(far_pile, 1);
    put_on_top(far_pile, 2);
    set_feature(shop, feat_enter_shop);
    stash_update_visible(true);
    level_stashes* level = stash_tracker.find_current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->needs_visit(far_pile.cell.x, far_pile.cell.y));
    EXPECT_TRUE(level->needs_visit(shop.cell.x, shop.cell.y));
    // Once its entry is reset the shop no longer asks for a visit; the pile still would, as its
    // lower item has not been seen.
    level->get_shop(shop.cell.x, shop.cell.y).reset();
    EXPECT_FALSE(level->needs_visit(shop.cell.x, shop.cell.y));
    // A square without any record gives no reason to go there.
    EXPECT_FALSE(level->needs_visit(here().cell.x, here().cell.y));
    // Piles and shops are counted together: one of each makes 2.
    EXPECT_EQ(level->size(), 2);
    EXPECT_EQ(level->visible_count(), 2);
}

TEST_F(stash_tracker_test, the_look_cursor_line_shows_the_summary) {
    const hex_pos pile = away(2);
    put_on_top(pile, 1);
    stash_update_visible(true);
    stash_describe_at_cursor(pile.cell.x, pile.cell.y);
    EXPECT_TRUE(on_screen("[Stash: " + stash_item_name(record_at(pile)->items[0]) + "]"));
    // An ignored stash still gets its line, but with an empty summary between the brackets.
    stash_tracker.find_current_level()->toggle_ignore(pile.cell.x, pile.cell.y);
    stash_describe_at_cursor(pile.cell.x, pile.cell.y);
    EXPECT_TRUE(on_screen("[Stash: ]"));
}

// Every field of the two records agrees.
void expect_same_item(const item_record& a, const item_record& b) {
    // Compared field by field so that a failure names the one that differs. A field added to
    // item_record needs a line here and a row in the table of the next test.
    EXPECT_EQ(a.item_class, b.item_class);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.plus, b.plus);
    EXPECT_EQ(a.plus2, b.plus2);
    EXPECT_EQ(a.special, b.special);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.quantity, b.quantity);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.link, b.link);
    EXPECT_EQ(a.pack_letter, b.pack_letter);
    EXPECT_EQ(a.origin_place, b.origin_place);
    EXPECT_EQ(a.origin_source, b.origin_source);
    EXPECT_EQ(a.inscription, b.inscription);
}

TEST_F(stash_tracker_test, a_lone_item_seen_again_is_recorded_as_it_is_now_whatever_changed) {
    using change = void (*)(item_record&);
    // The lambdas capture nothing, so they convert to plain function pointers. The first row
    // changes nothing and serves as the control.
    const std::vector<std::pair<const char*, change>> changes = {
        {"nothing", [](item_record&) {}},
        {"class", [](item_record& i) { i.item_class = ICLASS_FOOD; }},
        {"kind", [](item_record& i) { i.kind = 9; }},
        {"plus", [](item_record& i) { i.plus = 3; }},
        {"plus2", [](item_record& i) { i.plus2 = -2; }},
        {"special", [](item_record& i) { i.special = 77; }},
        {"colour", [](item_record& i) { i.colour = 5; }},
        {"flags", [](item_record& i) { i.flags |= IFLAG_KIND_KNOWN; }},
        {"quantity", [](item_record& i) { i.quantity = 4; }},
        {"x", [](item_record& i) { i.x = 1; }},
        {"y", [](item_record& i) { i.y = 1; }},
        {"pack letter", [](item_record& i) { i.pack_letter = 'c'; }},
        {"origin place", [](item_record& i) { i.origin_place = 12; }},
        {"origin source", [](item_record& i) { i.origin_source = 3; }},
        {"inscription", [](item_record& i) { i.inscription = "mine"; }},
    };
    const hex_pos pile = away(2);
    const int index = put_item(pile, ICLASS_POTION, 1);
    current_level.items[index].inscription = "old";
    // The changes add up on one item: after the class row it stays food for all later rows. The
    // look before each change brings the record level with the item, so the look after it has that
    // one difference to pick up.
    for (const auto& [name, apply] : changes) {
        SCOPED_TRACE(name);
        stash_update_visible(true);
        apply(current_level.items[index]);
        stash_update_visible(true);
        const stash_record* record = record_at(pile);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->items.size(), 1u);
        expect_same_item(record->items.front(), current_level.items[index]);
        // A lone item hides nothing, so the whole pile is known even from afar and the record is
        // verified, unlike that of a deeper pile.
        EXPECT_TRUE(record->verified);
    }
}

TEST_F(stash_tracker_test, a_lone_item_filtered_since_the_last_look_leaves_the_record) {
    const hex_pos pile = away(2);
    const hex_pos altar = away(-2);
    set_feature(altar, feat_altar);
    put_on_top(pile, 1);
    put_on_top(altar, 1);
    stash_update_visible(true);
    ASSERT_NE(record_at(pile), nullptr);
    // A class without a kind covers all its kinds. The filter arrives after the records were made,
    // so the next look has to take the items out again, not just refuse new ones.
    stash_filter_parse(std::to_string(ICLASS_POTION));
    stash_update_visible(true);
    EXPECT_EQ(record_at(pile), nullptr);
    ASSERT_NE(record_at(altar), nullptr);
    EXPECT_TRUE(record_at(altar)->items.empty());
}

// Piles on several rows, some rows gaining or losing a record in the same look: every record
// of every later row is still refreshed.
TEST_F(stash_tracker_test, every_row_of_the_look_refreshes_its_records_while_others_come_and_go) {
    // The three lists interleave within rows. In row -4, from west to east, -3 is kept, -1 added,
    // 0 taken and 2 kept, so a record appears and another vanishes between two that must both be
    // refreshed.
    const std::vector<coord_def> kept = {{-3, -4}, {2, -4}, {-1, 0}, {3, 0}, {0, 3}, {-2, 5}, {4, 5}};
    const std::vector<coord_def> taken = {{0, -4}, {1, 0}, {-3, 5}};
    const std::vector<coord_def> added = {{-1, -4}, {-2, 0}, {1, 3}, {0, 5}};
    const auto at = [](const coord_def& offset) { return hex_pos(here().cell + offset); };
    for (const coord_def& offset : kept)
        put_on_top(at(offset), 1);
    for (const coord_def& offset : taken)
        put_on_top(at(offset), 1);
    stash_update_visible(true);
    for (const coord_def& offset : kept)
        put_on_top(at(offset), 6);
    for (const coord_def& offset : taken)
        take_top(at(offset));
    for (const coord_def& offset : added)
        put_on_top(at(offset), 2);
    stash_update_visible(true);
    for (const coord_def& offset : kept) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        ASSERT_NE(record_at(at(offset)), nullptr);
        // Each kept pile began as a lone item and so was verified; the new top therefore goes in
        // front and the old one stays: 6, 1.
        EXPECT_EQ(kinds(*record_at(at(offset))), (std::vector<int>{6, 1}));
    }
    for (const coord_def& offset : taken)
        EXPECT_EQ(record_at(at(offset)), nullptr);
    for (const coord_def& offset : added) {
        ASSERT_NE(record_at(at(offset)), nullptr);
        EXPECT_EQ(kinds(*record_at(at(offset))), (std::vector<int>{2}));
    }
    // 7 kept and 4 added make 11; a larger count would mean a taken pile had left its record
    // behind.
    EXPECT_EQ(stash_tracker.find_current_level()->stashes.size(), kept.size() + added.size());
}

// At the edge of the level part of the look lies out of bounds; the cells in bounds there
// are looked at as anywhere.
TEST_F(stash_tracker_test, the_look_at_the_edge_of_the_level_refreshes_the_cells_in_bounds) {
    you.grid_pos = coord_def(4, 3);
    see_all_near();
    // These are cells of the level, not offsets from the player as in the test before.
    const std::vector<coord_def> piles = {{2, 2}, {3, 2}, {2, 4}, {6, 5}};
    for (const coord_def& cell : piles)
        put_on_top(hex_pos(cell), 1);
    stash_update_visible(true);
    for (const coord_def& cell : piles)
        put_on_top(hex_pos(cell), 3);
    stash_update_visible(true);
    for (const coord_def& cell : piles) {
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        ASSERT_NE(record_at(hex_pos(cell)), nullptr);
        EXPECT_EQ(kinds(*record_at(hex_pos(cell))), (std::vector<int>{3, 1}));
    }
}

// Near the west edge a row's look starts left of the array; the records at the east end of the
// row above it are no part of that row and must not hide the row's own.
TEST_F(stash_tracker_test, a_record_at_the_far_end_of_the_row_above_hides_no_record_near_the_west_edge) {
    const coord_def far_pile(109, 3);
    put_on_top(hex_pos(far_pile), 1);
    // The player goes to the far pile so that a look records it; it is out of sight again after
    // the move west.
    you.grid_pos = far_pile;
    stash_update_visible(true);
    ASSERT_NE(record_at(hex_pos(far_pile)), nullptr);

    you.grid_pos = coord_def(4, 3);
    see_all_near();
    const coord_def pile(2, 4);
    put_on_top(hex_pos(pile), 1);
    stash_update_visible(true);
    // A look of every turn refreshes the records it meets and makes none.
    put_on_top(hex_pos(pile), 3);
    // The pile now holds 3, 1. If the far record hid this one, the list would stay at 1 and the
    // last check would fail.
    stash_update_visible(false);
    ASSERT_NE(record_at(hex_pos(pile)), nullptr);
    EXPECT_EQ(kinds(*record_at(hex_pos(pile))), (std::vector<int>{3, 1}));
}

}  // namespace
