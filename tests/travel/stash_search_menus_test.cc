// The menus of the stash search: the results with their title, hint and pages, examine mode
// with the stash and shop views, and travel from either.
#include "travel/stash_search_menus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/stash_records.h"
#include "items/item_kinds.h"
#include "travel/level_identity.h"
#include "travel/stash_search.h"
#include "travel/stash_store.h"
#include "travel/travel_target.h"
#include "world/player.h"

namespace {

constexpr char escape = '\x1b';

// The results hold pointers to this fixture's record and shop, which therefore outlive every menu
// shown. A test can change either between two calls of show, and the next menu displays the new
// state.
class stash_search_menus : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // With 60 rows the screen has room for more than 52 entries and a title, so the paging
        // test meets the limit of the letters and not that of the screen.
        console.emplace(80, 60, headless_console::game);
        current_options.show_more_prompts = false;
        you.depth = 0;
        record.x = 10;
        record.y = 12;
        record.items = {make_item(ICLASS_POTION, POT_HEALING, {IFLAG_FULLY_KNOWN}),
                        make_item(ICLASS_WEAPON, WPN_DAGGER, {IFLAG_FULLY_KNOWN})};
        shop.name = "Bork's Bazaar";
        shop.x = 30;
        shop.y = 31;
        shop.shop_type = 0;
    }
    void TearDown() override {
        console.reset();
        clean_globals::TearDown();
    }

    // Here matches is the summed quantity and count the number of stacks behind it. Neither stash
    // nor shop is set, which is enough for tests that stay in the result list.
    static stash_search_result hit(const level_id& id, const std::string& match, int matches, int count) {
        stash_search_result r;
        r.pos = level_pos(id, coord_def(10, 12));
        r.match = match;
        r.matches = matches;
        r.count = count;
        return r;
    }
    stash_search_result stash_hit(const level_id& id) {
        stash_search_result r = hit(id, "a potion of healing", 1, 1);
        r.stash = &record;
        return r;
    }
    // The position is moved to the shop's own cell, and both counts are zero, as for a shop found
    // by its name and not by its stock.
    stash_search_result shop_hit(const level_id& id) {
        stash_search_result r = hit(id, shop.name, 0, 0);
        r.pos.pos = coord_def(shop.x, shop.y);
        r.shop = &shop;
        return r;
    }
    // Shows the results with the keys typed; the screen keeps what was drawn when they ran out.
    void show(const std::vector<stash_search_result>& results, const std::string& keys) {
        // The keys are queued before the menu opens. A menu still waiting when they run out ends
        // through the exception, which is swallowed here; a menu that closes by itself simply
        // returns. Any other exception still fails the test.
        console->host.push_text(keys);
        try {
            show_stash_search_results(results);
        } catch (const headless_input_exhausted&) {
        }
    }
    // Rows are counted from 1 here and from 0 in the host, so row(1) is the title line.
    std::string row(int n) const { return console->host.row_text(n - 1); }
    bool on_screen(const std::string& text) const {
        for (int y = 0; y < console->host.rows(); ++y)
            if (console->host.row_text(y).find(text) != std::string::npos)
                return true;
        return false;
    }

    std::optional<headless_console> console;
    stash_record record;
    shop_info shop;
};

TEST_F(stash_search_menus, the_title_counts_the_hits_and_question_mark_switches_its_hint) {
    show({hit(dungeon_level(2), "10 +0 darts", 15, 2)}, "");
    // The sum 15 is added in brackets because two stacks lie behind the hit and the name tells of
    // just ten darts.
    EXPECT_EQ(row(1).substr(0, 27), "1 match (x - travel; ? - ex");
    EXPECT_EQ(row(2).substr(0, 26), "a - [D:2] 10 +0 darts (15)");

    show({hit(dungeon_level(2), "20 +0 darts", 20, 1), hit(dungeon_level(3), "a dart", 1, 1)}, "?");
    EXPECT_EQ(row(1).rfind("2 matches (x - examine)", 0), 0u) << row(1);
    EXPECT_EQ(row(2).substr(0, 19), "a - [D:2] 20 +0 dar");
    // With a single stack the name already gives the quantity, so no sum follows.
    EXPECT_EQ(row(2).find("(20)"), std::string::npos);
    show({hit(dungeon_level(2), "x", 1, 1), hit(dungeon_level(3), "y", 1, 1)}, "??");
    EXPECT_EQ(row(1).rfind("2 matches (x - travel; ? - examine)", 0), 0u) << row(1);
}

// The letters a to z and A to Z give 52 hotkeys. Below the title, entry n counted from 0 stands on
// row n + 2: dart 25 on row 27 with z, dart 51 on row 53 with Z. The remaining eight go to the
// next page, where the letters start again at a.
TEST_F(stash_search_menus, more_than_52_hits_page_at_52_lines) {
    std::vector<stash_search_result> results;
    for (int i = 0; i < 60; ++i)
        results.push_back(hit(dungeon_level(2), "dart " + std::to_string(i), 1, 1));
    show(results, "");
    EXPECT_EQ(row(1).rfind("60 matches", 0), 0u);
    EXPECT_EQ(row(53).substr(0, 18), "Z - [D:2] dart 51 ");
    EXPECT_EQ(row(27).substr(0, 18), "z - [D:2] dart 25 ");
    EXPECT_FALSE(on_screen("dart 52"));
    show(results, " ");
    EXPECT_EQ(row(2).substr(0, 18), "a - [D:2] dart 52 ");
}

TEST_F(stash_search_menus, a_hotkey_in_travel_mode_starts_travel_to_the_hit) {
    show({hit(dungeon_level(2), "x", 1, 1), stash_hit(dungeon_level(3))}, "b");
    // The letter b picks the second hit, so the target must be D:3 and the exact cell, not just
    // the level's entrance.
    EXPECT_EQ(level_target.place, level_pos(dungeon_level(3), coord_def(10, 12)));
    EXPECT_FALSE(level_target.entrance_only);
}

TEST_F(stash_search_menus, examine_mode_shows_the_stash_and_escape_comes_back) {
    show({stash_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("Stash (D:3, 2 items)  [ENTER - travel]", 0), 0u) << row(1);
    EXPECT_TRUE(on_screen("Hand Weapons"));
    EXPECT_TRUE(on_screen("Potions"));
    show({stash_hit(dungeon_level(3))}, std::string("?a") + escape);
    // Escape returns to the results still in examine mode; the title would offer travel if the
    // mode had been reset.
    EXPECT_EQ(row(1).rfind("1 match (x - examine)", 0), 0u) << row(1);
    EXPECT_FALSE(level_target.place.is_valid());
}

TEST_F(stash_search_menus, gold_in_a_stash_is_listed_grey_and_cannot_be_chosen) {
    item_record gold = make_item(ICLASS_GOLD, 0);
    gold.quantity = 40;
    record.items = {gold};
    show({stash_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("Stash (D:3, 1 item)  [ENTER - travel]", 0), 0u) << row(1);
    EXPECT_EQ(row(2).rfind("Gold", 0), 0u) << row(2);
    EXPECT_EQ(row(3).rfind(" a - 40 gold pieces", 0), 0u) << row(3);
    // The cell is addressed by column and row from 0, so (1, 2) is the letter a on the third row,
    // after its leading space.
    EXPECT_EQ(console->host.cell(1, 2).attribute, 8);
    // Its letter chooses nothing: the view stays.
    show({stash_hit(dungeon_level(3))}, "?aa");
    EXPECT_EQ(row(1).rfind("Stash (D:3, 1 item)", 0), 0u) << row(1);
}

TEST_F(stash_search_menus, choosing_an_item_in_the_stash_view_describes_it_and_enter_travels) {
    // The keys switch to examine mode, open the stash and choose its first item, whose description
    // then covers the stash view.
    show({stash_hit(dungeon_level(3))}, "?aa");
    EXPECT_FALSE(on_screen("Stash (D:3"));
    // Checked before the run that travels, because level_target is global and would keep the
    // target.
    EXPECT_FALSE(level_target.place.is_valid());
    // The space leaves the description, and Enter then acts on the stash view underneath.
    show({stash_hit(dungeon_level(3))}, "?aa \r");
    EXPECT_EQ(level_target.place, level_pos(dungeon_level(3), coord_def(10, 12)));
}

// The title counts items once there is stock to count; for an unknown or empty shop it gives the
// level alone.
TEST_F(stash_search_menus, a_shop_never_entered_shows_its_contents_unknown) {
    show({shop_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("Bork's Bazaar (D:3)  [ENTER - travel]", 0), 0u) << row(1);
    EXPECT_EQ(row(2).rfind("  (Shop contents are unknown)", 0), 0u) << row(2);
    shop.visited = true;
    show({shop_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(2).rfind("  (Shop is empty)", 0), 0u) << row(2);
    shop.add_item(make_item(ICLASS_WEAPON, WPN_DAGGER, {IFLAG_FULLY_KNOWN}), 30);
    shop.add_item(make_item(ICLASS_POTION, POT_HEALING, {IFLAG_FULLY_KNOWN}), 50);
    show({shop_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("Bork's Bazaar (D:3, 2 items)  [ENTER - travel]", 0), 0u) << row(1);
    EXPECT_EQ(row(2).rfind("a - a +0,+0 dagger (30 gold)", 0), 0u) << row(2);
}

TEST_F(stash_search_menus, names_with_format_signs_are_shown_as_they_are) {
    // Passed as a format string, this name would make the printing code look for arguments that do
    // not exist, so both the list and the title must treat it as plain text.
    shop.name = "100%s %n Shop";
    show({shop_hit(dungeon_level(3))}, "");
    EXPECT_EQ(row(2).rfind("a - [D:3] 100%s %n Shop", 0), 0u) << row(2);
    show({shop_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("100%s %n Shop (D:3)  [ENTER - travel]", 0), 0u) << row(1);
}

TEST_F(stash_search_menus, no_travel_hint_where_travel_cannot_go) {
    you.level_type = LEVEL_LABYRINTH;
    show({stash_hit(dungeon_level(3))}, "?a");
    EXPECT_EQ(row(1).rfind("Stash (D:3, 2 items)", 0), 0u) << row(1);
    EXPECT_EQ(row(1).find("[ENTER - travel]"), std::string::npos) << row(1);
    // Where travel is not possible Enter just closes the stash view: the results return and no
    // target is set.
    show({stash_hit(dungeon_level(3))}, "?a\r");
    EXPECT_FALSE(level_target.place.is_valid());
    EXPECT_EQ(row(1).rfind("1 match (x - examine)", 0), 0u) << row(1);
}

TEST_F(stash_search_menus, a_shop_with_unseen_stock_is_cyan_in_the_results) {
    StashSearchMenu menu;
    EXPECT_TRUE(menu.flags & MENU_SINGLE_SELECT);
    EXPECT_FALSE(menu.flags & MENU_MULTI_SELECT);
    EXPECT_FALSE(menu.examine_mode);
    // The menu entries keep pointers into this vector, as the data check below shows, so it must
    // outlive the menu and must not grow after the entries are added.
    const std::vector<stash_search_result> results = {shop_hit(dungeon_level(2)), stash_hit(dungeon_level(2))};
    add_stash_search_entries(menu, results);
    ASSERT_EQ(menu.item_count(), 2);
    // The shop was never visited and so stands out in cyan, while an ordinary stash keeps colour
    // 7.
    EXPECT_EQ(menu.items[0]->colour, 3);
    EXPECT_EQ(menu.items[1]->colour, 7);
    EXPECT_EQ(menu.items[0]->data, &results[0]);
    const StashMenu view;
    EXPECT_EQ(view.menu_type, MENU_PICKUP);
    EXPECT_FALSE(view.can_travel);
}

}  // namespace
