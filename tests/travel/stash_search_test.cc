// The stash search: what a search text matches in the tracker's records, the order of the hits,
// the cap, the command's prompt and messages, and the Lua expressions and hooks it runs.
#include "travel/stash_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/stash_records.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "lua/lua_state_manager.h"
#include "travel/level_identity.h"
#include "travel/stash_search_command.h"
#include "travel/stash_store.h"
#include "world/player.h"

namespace {

constexpr int feat_altar = 180;

// Full knowledge puts the "+0" into the name that the searches and expected matches spell out. The
// quantity is narrowed to a short, so keep it within that range.
item_record darts(int quantity) {
    item_record item = make_item(ICLASS_MISSILE, MI_DART, {IFLAG_FULLY_KNOWN});
    item.quantity = static_cast<short>(quantity);
    return item;
}

// Tests work on two levels: search asks the tracker directly and returns its raw results, while
// command types a line at the prompt and leaves messages or a menu on the screen. Both read the
// global tracker that the tests fill beforehand.
class stash_search_test : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        console.emplace(80, 24, headless_console::game);
        current_options.show_more_prompts = false;
        you.depth = 0;  // D:1
    }
    void TearDown() override {
        // The Lua state is shared between tests, so an annotation hook left behind would change
        // what later searches match.
        user_lua.run_lua_string("ch_stash_search_annotate_item = nil", "test");
        console.reset();
        clean_globals::TearDown();
    }
    headless_host& host() { return console->host; }
    // The const overload lets the read-only screen helpers reach the host.
    const headless_host& host() const { return console->host; }

    shop_info& add_shop(const level_id& id, const std::string& name, int x = 20, int y = 20) {
        shop_info shop;
        shop.x = x;
        shop.y = y;
        shop.name = name;
        shop.shop_type = 0;
        tracked_level(id).shops.push_back(shop);
        // The reference points into the level's own list of shops. Finish setting up one shop
        // before adding another to the same level, as a further push_back can move the elements.
        return tracked_level(id).shops.back();
    }
    bool on_screen(const std::string& text) const {
        for (int y = 0; y < host().rows(); ++y)
            if (host().row_text(y).find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string screen_text() const {
        std::string text;
        for (int y = 0; y < host().rows(); ++y)
            text += host().row_text(y) + "\n";
        return text;
    }
    // The results point at the tracker's own stashes and shops, so read them before the tracker is
    // changed.
    static std::vector<stash_search_result> search(const std::string& text) {
        const stash_search_pattern pattern(text);
        std::vector<stash_search_result> results;
        stash_tracker.get_matching(pattern, results);
        return results;
    }
    // The command with the typed line; a results menu stays on the screen, waiting for a key.
    void command(const std::string& line) {
        // The carriage return ends the prompt's line. If the search finds something, its menu then
        // waits for a key that never comes and the exception ends it; without hits the command
        // returns normally.
        host().push_text(line + "\r");
        try {
            stash_search_command();
        } catch (const headless_input_exhausted&) {
        }
    }

    std::optional<headless_console> console;
};

// The stacks of 10 and 5 on one square add up to 15 with a count of 2, and the name shown is that
// of the first stack. The pile of 20 comes first because, at equal distance, the larger sum wins.
// The capitals in the search text make no difference.
TEST_F(stash_search_test, two_stacks_of_one_square_are_one_result_with_their_summed_quantity) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(10), make_item(ICLASS_POTION, POT_HEALING), darts(5)}));
    track_pile(dungeon_level(1), stash_pile(12, 10, {darts(20)}));
    const auto results = search("DART");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].matches, 20);
    EXPECT_EQ(results[0].count, 1);
    EXPECT_EQ(results[1].matches, 15);
    EXPECT_EQ(results[1].count, 2);
    EXPECT_EQ(results[1].match, "10 +0 darts");
    EXPECT_EQ(results[1].pos, level_pos(dungeon_level(1), coord_def(10, 10)));
    EXPECT_NE(results[1].stash, nullptr);
    EXPECT_EQ(results[1].shop, nullptr);
}

TEST_F(stash_search_test, ignored_records_never_match_and_an_empty_one_only_by_its_feature) {
    stash_record ignored = stash_pile(10, 10, {darts(3)});
    ignored.enabled = false;
    track_pile(dungeon_level(1), ignored);
    stash_record altar = stash_pile(14, 10, {});
    altar.feature = feat_altar;
    track_pile(dungeon_level(1), altar);
    EXPECT_TRUE(search("dart").empty());
    const auto results = search("altar");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].matches, 1);
    // With no item to name, the hit carries the text of the feature itself.
    EXPECT_EQ(results[0].match, altar.feature_text());
    // Every item line of the level starts with its short name.
    EXPECT_TRUE(search("{D:1} 3 +0 darts").empty());
}

TEST_F(stash_search_test, the_level_prefix_and_the_shop_lines_match) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(3)}));
    shop_info& shop = add_shop(dungeon_level(1), "Bork's Pointy Things");
    shop.visited = true;
    shop.add_item(darts(7), 25);
    // The level prefix belongs to the text searched, not to the name reported: the price search
    // below returns "7 +0 darts (25 gold)" without it.
    const auto by_prefix = search("{D:1} 3 +0 darts");
    ASSERT_EQ(by_prefix.size(), 1u);
    EXPECT_NE(by_prefix[0].stash, nullptr);
    const auto by_price = search("(25 gold)");
    ASSERT_EQ(by_price.size(), 1u);
    EXPECT_EQ(by_price[0].shop, &stash_tracker.all_levels().at(dungeon_level(1)).shops[0]);
    EXPECT_EQ(by_price[0].match, "7 +0 darts (25 gold)");
    // In a shop the matching entry counts as one, whatever its quantity: seven darts give 1, where
    // a pile on the floor would give 7.
    EXPECT_EQ(by_price[0].matches, 1);
    EXPECT_EQ(by_price[0].pos.pos, coord_def(20, 20));
}

// A hit by name has no matching items and so a sum of 0, which puts it behind the pile of two at
// the same distance. The name is tried for the shop never entered but not for the visited one
// without stock, so "Outlet" finds nothing.
TEST_F(stash_search_test, a_shop_found_by_its_name_comes_after_the_matches_of_its_distance) {
    add_shop(dungeon_level(1), "Dart Emporium");  // never entered: its name line ends in "*"
    shop_info& empty = add_shop(dungeon_level(1), "Dart Outlet", 22, 20);
    empty.visited = true;
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(2)}));
    const auto results = search("dart");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].matches, 2);
    EXPECT_EQ(results[1].matches, 0);
    EXPECT_EQ(results[1].match, "Dart Emporium");
    EXPECT_EQ(search("{shop} Dart Emporium*").size(), 1u);
    EXPECT_TRUE(search("Outlet").empty());
}

// Distance decides first, then the larger sum. From D:2 the other Dungeon levels lie 1 and 3 away,
// so a single dart on D:1 precedes nine on D:5. Pandemonium has no known route and gets 1000,
// which puts its 50 darts last. The piles are added in a different order, so the result cannot
// come from insertion.
TEST_F(stash_search_test, hits_are_sorted_by_level_distance_and_an_unknown_route_goes_last) {
    you.depth = 1;  // D:2
    track_pile(dungeon_level(5), stash_pile(10, 10, {darts(9)}));
    track_pile(level_id(BRANCH_DUNGEON, -1, LEVEL_PANDEMONIUM), stash_pile(10, 10, {darts(50)}));
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(1)}));
    track_pile(dungeon_level(2), stash_pile(11, 10, {darts(1)}));
    track_pile(dungeon_level(2), stash_pile(12, 10, {darts(4)}));
    const auto results = search("dart");
    ASSERT_EQ(results.size(), 5u);
    std::vector<std::pair<int, int>> order;
    for (const auto& r : results)
        order.emplace_back(r.player_distance, r.matches);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 4}, {0, 1}, {1, 1}, {3, 9}, {1000, 50}}));
}

TEST_F(stash_search_test, collecting_stops_past_the_cap_and_the_command_says_so) {
    // The piles fill rows of 100 from column 5, which keeps every cell distinct: number 0 goes to
    // (5, 5) and number 400 to (5, 9).
    for (int i = 0; i < 401; ++i)
        track_pile(dungeon_level(1), stash_pile(i % 100 + 5, i / 100 + 5, {darts(1)}));
    track_pile(dungeon_level(2), stash_pile(5, 5, {darts(1)}));
    // There are 402 matching piles, yet collecting stops at 401: one past the cap is enough to
    // know that there are too many.
    EXPECT_EQ(search("dart").size(), 401u);
    command("dart");
    EXPECT_TRUE(was_printed("Too many matches; use a more specific search."));
    // The key is row times hex_array_size plus column, so these two lines remove (5, 5) and (6,
    // 5). That leaves 399 piles here and one on D:2, exactly the 400 still accepted.
    tracked_level(dungeon_level(1)).stashes.erase(5 * hex_array_size + 5);
    tracked_level(dungeon_level(1)).stashes.erase(5 * hex_array_size + 6);
    // The history still holds the earlier warning, which would make the next check fail.
    messages.history.clear();
    command("dart");
    EXPECT_FALSE(was_printed("Too many matches; use a more specific search."));
    EXPECT_TRUE(on_screen("400 matches")) << screen_text();
}

TEST_F(stash_search_test, the_prompt_offers_the_last_search_and_the_level_hint) {
    // With no earlier search to repeat, an empty line searches nothing and stores nothing.
    command("");
    EXPECT_TRUE(was_printed("Search for what [press . for all items on level]?"));
    EXPECT_EQ(stash_search_text, "");

    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(2)}));
    command("nothing here");
    EXPECT_TRUE(was_printed("Can't find anything matching that."));
    messages.history.clear();
    // An empty line now repeats the last search, hence the same failure message again.
    command("");
    EXPECT_TRUE(was_printed("Search for what [Enter for \"nothing here\", or press . for all items on level]?"));
    EXPECT_TRUE(was_printed("Can't find anything matching that."));

    messages.history.clear();
    command(".");
    EXPECT_FALSE(was_printed("Can't find anything matching that."));
    EXPECT_TRUE(on_screen("1 match (x - travel; ? - examine)")) << screen_text();
    messages.history.clear();
    command("");
    // Once the last search is the dot itself, Enter already offers it and the prompt leaves out
    // the separate hint.
    EXPECT_TRUE(was_printed("Search for what [Enter for \".\"]?"));
    // Only the lines typed are kept for the prompt's history.
    ASSERT_EQ(stash_search_history.size(), 2u);
    EXPECT_EQ(stash_search_history[0], "nothing here");
    EXPECT_EQ(stash_search_history[1], ".");
}

TEST_F(stash_search_test, a_dot_on_a_labyrinth_cannot_track_and_keeps_the_dot) {
    you.level_type = LEVEL_LABYRINTH;
    command(".");
    EXPECT_TRUE(was_printed("Cannot track items on this level."));
    // The refusal comes after the dot has been stored, so the next prompt offers it again.
    EXPECT_EQ(stash_search_text, ".");
    messages.history.clear();
    command("");
    EXPECT_TRUE(was_printed("Search for what [Enter for \".\"]?"));
}

// The doubled signs join patterns by or, and, and not, and a pair of angle brackets encloses a
// whole expression. The last search finds nothing because neither pile matches both patterns.
TEST_F(stash_search_test, lua_expressions_combine_globs) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(2)}));
    track_pile(dungeon_level(1), stash_pile(12, 10, {make_item(ICLASS_POTION, POT_HEALING, {IFLAG_FULLY_KNOWN})}));
    EXPECT_EQ(search("dart || healing").size(), 2u);
    EXPECT_EQ(search("dart && !!healing").size(), 1u);
    EXPECT_EQ(search("<< dart && healing >>").size(), 0u);
}

TEST_F(stash_search_test, an_invalid_expression_is_refused_and_the_old_text_kept) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(2)}));
    // A valid search first gives the refused ones an old text to preserve.
    command("dart");
    // Three ways to be invalid: Lua's long-string brackets inside a pattern, an opening mark
    // without its close, and a close without its opening.
    for (const char* bad : {"dart && [[x]]", "<< dart", "dart >>"}) {
        messages.history.clear();
        command(bad);
        EXPECT_TRUE(was_printed("Your search expression is invalid.")) << bad;
        EXPECT_EQ(stash_search_text, "dart") << bad;
    }
}

TEST_F(stash_search_test, a_lua_failure_is_reported_once_and_matches_nothing) {
    // Five piles make repeated reports visible: one error per pile would be counted as five.
    for (int i = 0; i < 5; ++i)
        track_pile(dungeon_level(1), stash_pile(10 + i, 10, {darts(2)}));
    // The matching function is kept in a Lua global and replaced by one that always fails. It must
    // be put back before the test ends, since the Lua state is shared.
    ASSERT_EQ(user_lua.run_lua_string("saved_pmatch = pmatch function pmatch() error('broken glob') end", "test"),
              0);
    command("dart || arrow");
    user_lua.run_lua_string("pmatch = saved_pmatch saved_pmatch = nil", "test");
    int errors = 0;
    // The comparisons bind tighter than the addition, so each message adds 1 or 0, and just those
    // with both the prefix and the text of this failure count.
    for (const std::string& text : printed_messages())
        errors += text.rfind("Lua error: ", 0) == 0 && text.find("broken glob") != std::string::npos;
    EXPECT_EQ(errors, 1) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(was_printed("Can't find anything matching that."));
    // With the function restored the same search finds all five piles, so an earlier failure does
    // not stick.
    EXPECT_EQ(search("dart || arrow").size(), 5u);
}

TEST_F(stash_search_test, the_search_hook_annotates_items) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {darts(2)}));
    ASSERT_EQ(user_lua.run_lua_string("function ch_stash_search_annotate_item(it) return '{sharp} ' end", "test"),
              0);
    // The hook's text stands between the level prefix and the item name, and a search can span all
    // three.
    EXPECT_EQ(search("{D:1} {sharp} 2 +0 darts").size(), 1u);
    EXPECT_EQ(stash_annotate_item("ch_stash_search_annotate_item", darts(1), false), "{sharp} ");
    // From here the hook fails. Items are then searched without an annotation: "sharp" finds
    // nothing, but the darts are still found by name, and the failure shows as a warning.
    ASSERT_EQ(user_lua.run_lua_string("function ch_stash_search_annotate_item(it) error('no way') end", "test"), 0);
    messages.history.clear();
    EXPECT_TRUE(search("sharp").empty());
    EXPECT_EQ(search("dart").size(), 1u);
    EXPECT_GE(printed_messages().size(), 1u);
    EXPECT_EQ(last_printed_channel(), MSGCH_WARN);
}

TEST_F(stash_search_test, an_identified_book_is_found_by_the_spells_it_holds) {
    item_record book = make_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_I, {IFLAG_FULLY_KNOWN});
    const std::string annotation = stash_annotate_item("ch_stash_search_annotate_item", book, false);
    // The annotation begins with a line break, which keeps the spell list apart from the text
    // before it.
    ASSERT_EQ(annotation.rfind("\n", 0), 0u) << annotation;
    EXPECT_NE(annotation.find("Magic Dart"), std::string::npos) << annotation;
    track_pile(dungeon_level(1), stash_pile(10, 10, {book}));
    EXPECT_EQ(search("magic dart").size(), 1u);

    // Unknown books and manuals list nothing.
    for (const item_record& quiet :
         {make_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_I), make_item(ICLASS_BOOK, BOOK_MANUAL, {IFLAG_FULLY_KNOWN}),
          make_item(ICLASS_BOOK, BOOK_DESTRUCTION, {IFLAG_FULLY_KNOWN})})
        EXPECT_EQ(stash_annotate_item("ch_stash_search_annotate_item", quiet, false), "") << quiet.kind;
}

TEST_F(stash_search_test, the_search_line_keeps_to_its_buffer) {
    // Of the 500 characters typed 399 remain, and the shortened line is still searched, not
    // refused.
    command(std::string(500, 'x'));
    EXPECT_EQ(stash_search_text, std::string(399, 'x'));
    EXPECT_TRUE(was_printed("Can't find anything matching that."));
}

}  // namespace
