/*
 * Feeds feature sightings into the dungeon overview and compares the marked-up text, the maps
 * behind it and its saved bytes with exact expectations. A sighting is filed under the level the
 * global player record names, so at() has to come before the sightings meant for that level, and a
 * shop needs its record in current_level first. The overview maps are globals, so the fixture
 * empties them before and after each test.
 */
#include "travel/dungeon_overview.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/player.h"
#include "save/tag_marshall.h"
#include "ui/view_geometry.h"

namespace {

// An 80-column console, the player on level 3 of the Dungeon; puts back the overview, the
// player's place and god, the shops and the features it touched.
class dungeon_overview : public testing::Test {
protected:
    // With game_started set, the text speaks to a living player and adds the key hints; tests of
    // the wording after death switch it off themselves.
    void SetUp() override {
        reset_dungeon_overview();
        game_state.game_started = true;
        at(BRANCH_DUNGEON, 3);
    }
    void TearDown() override {
        reset_dungeon_overview();
        you.branch = 0;
        you.depth = 0;
        you.level_type = 0;
        you.religion = 0;
        current_level.shops.init(shop_record{});
        current_level.feature_grid.init(dungeon_feature_type{});
    }
    // The player stands on the given depth of a branch (depth in the branch).
    void at(int branch, int depth) {
        // you.depth counts levels from the top of the dungeon across branches, so the depth within
        // the branch has to be converted. Setting level_type too makes this place an ordinary
        // level whatever the player stood on before.
        you.branch = branch;
        you.level_type = LEVEL_DUNGEON;
        you.depth = absolute_depth(branch, depth);
    }
    // Call this before the sighting of feature 80 on the same square, because the sighting alone
    // does not tell what kind of shop it is.
    void shop(int slot, int x, int y, shop_type type) {
        current_level.shops[slot].x = static_cast<unsigned char>(x);
        current_level.shops[slot].y = static_cast<unsigned char>(y);
        current_level.shops[slot].type = type;
    }

    headless_console console{80, 24, headless_console::library};
};

const std::string title = "                    <white>Overview of the Dungeon</white>\n";

TEST_F(dungeon_overview, nothing_recorded) {
    EXPECT_EQ(dungeon_overview_text(), title + "\nYou haven't discovered anything interesting yet.");
    game_state.game_started = false;
    game_state.updating_scores = true;
    EXPECT_EQ(dungeon_overview_text(), title + "\nYou didn't discover anything interesting.");
}

TEST_F(dungeon_overview, branches_four_to_a_line) {
    for (const int feature : {110, 112, 113, 114, 119})
        seen_notable_feature(feature, 20, 20);
    // Names are padded to six characters and places to seven, with three spaces between entries.
    // The fourth entry ends its line without those spaces, while the lone fifth one keeps them.
    EXPECT_EQ(dungeon_overview_text(),
              title + "\n<green>Branches:</green> (use <white>Ctrl-G</white> to reach them)\n"
                      "<yellow>Orc   </yellow>: D:3       <yellow>Lair  </yellow>: D:3       "
                      "<yellow>Slime </yellow>: D:3       <yellow>Snake </yellow>: D:3    \n"
                      "<yellow>Vault </yellow>: D:3       \n"
                      "\n");
    // Seen again elsewhere: the branch moves; without hints after death.
    at(BRANCH_DUNGEON, 12);
    seen_notable_feature(110, 5, 5);
    // The map holds one level per branch, so the sighting on D:12 replaces D:3 and adds no second
    // entry.
    EXPECT_EQ(overview_branch_stairs[BRANCH_ORCISH_MINES], level_id(BRANCH_DUNGEON, 12, 0));
    game_state.game_started = false;
    game_state.updating_scores = true;
    // The 26 characters after the title are exactly the heading with its two line breaks, so a key
    // hint after it would fail the comparison.
    EXPECT_EQ(dungeon_overview_text().substr(title.size(), 26), "\n<green>Branches:</green>\n");
}

TEST_F(dungeon_overview, altars_by_god_with_the_players_first) {
    seen_notable_feature(181, 10, 10);  // the Shining One
    seen_notable_feature(180, 11, 10);  // Zin
    seen_notable_feature(180, 12, 10);
    at(BRANCH_DUNGEON, 5);
    seen_notable_feature(180, 12, 10);
    at(BRANCH_TEMPLE, 1);
    seen_notable_feature(189, 12, 10);  // the Temple's altars never show
    const std::string heading = "\n<green>Altars:</green> (use <white>Ctrl-F \"altar\"</white> to reach them)\n";
    // The star marks a level with more than one altar of that god: Zin has two squares on D:3 and
    // one on D:5. Zin comes first although the other god's altar was seen earlier.
    EXPECT_EQ(dungeon_overview_text(), title + heading + "Zin: D:3*, D:5\nThe Shining One: D:3\n\n");
    you.religion = 2;
    EXPECT_EQ(dungeon_overview_text(), title + heading + "The Shining One: D:3\nZin: D:3*, D:5\n\n");
}

TEST_F(dungeon_overview, shops_and_portals) {
    // The grid is shared by all levels here, as at() changes only the player's place, so the shop
    // in the Lair gets a slot and square of its own.
    shop(0, 10, 10, SHOP_WEAPON_ANTIQUE);
    shop(1, 30, 10, SHOP_GENERAL);
    seen_notable_feature(80, 10, 10);
    seen_notable_feature(80, 30, 10);
    seen_notable_feature(80, 40, 40);  // no shop record there
    seen_notable_feature(96, 50, 50);
    seen_notable_feature(81, 51, 50);
    at(BRANCH_LAIR, 2);
    shop(2, 11, 12, SHOP_WAND);
    seen_notable_feature(80, 11, 12);
    seen_notable_feature(81, 52, 50);
    seen_notable_feature(81, 53, 50);
    // Two shop symbols on D:3 come from three sightings, since the one at (40,40) matches no
    // record. Feature 81 was seen once on D:3 and twice on Lair:2, which gives the star after
    // Lair:2.
    EXPECT_EQ(dungeon_overview_text(),
              title + "\n<green>Shops:</green> (use <white>Ctrl-F \"shop\"</white> to reach them)\n"
                      "<brown>D:3</brown>: <yellow>(</yellow>*  <brown>Lair:2</brown>: /\n"
                      "\n<green>Portals:</green>\n"
                      "<cyan>Labyrinth:</cyan> D:3 Lair:2*\n"
                      "<magenta>Abyss:</magenta> D:3\n");
    // The player is in the Lair by now and this portal was seen on D:3, so the question covers all
    // levels.
    EXPECT_TRUE(portal_feature_known(96));
    EXPECT_FALSE(portal_feature_known(71));
}

TEST_F(dungeon_overview, changed_terrain_and_special_levels_forget_or_record_nothing) {
    const level_id here = current_level_id();
    seen_notable_feature(180, 10, 10);
    seen_notable_feature(110, 12, 10);
    // A branch entry stores a level but no square. The staircase therefore has to stand on the
    // grid when its square is forgotten, whereas the altar is found by its recorded position.
    current_level.feature_grid[12][10] = dungeon_feature_type{110};
    EXPECT_TRUE(forget_overview_entry(level_pos(here, coord_def(10, 10))));
    EXPECT_TRUE(overview_altars.empty());
    // The result tells whether an entry was removed, so forgetting the same square again gives
    // false. A square outside the map gives false as well.
    EXPECT_FALSE(forget_overview_entry(level_pos(here, coord_def(10, 10))));
    EXPECT_TRUE(forget_overview_entry(level_pos(here, coord_def(12, 10))));
    EXPECT_TRUE(overview_branch_stairs.empty());
    EXPECT_FALSE(forget_overview_entry(level_pos(here, coord_def(500, -3))));

    you.level_type = LEVEL_PANDEMONIUM;
    seen_notable_feature(180, 10, 10);
    seen_notable_feature(110, 10, 10);
    EXPECT_TRUE(overview_altars.empty());
    EXPECT_TRUE(overview_branch_stairs.empty());
}

TEST_F(dungeon_overview, the_save_chunk_round_trips_and_bad_chunks_fail) {
    allocate_save_buffer(save_buffer_size);
    shop(0, 10, 10, SHOP_BOOK);
    seen_notable_feature(80, 10, 10);
    seen_notable_feature(185, 11, 10);
    seen_notable_feature(99, 12, 10);
    seen_notable_feature(120, 13, 10);
    seen_notable_feature(92, 14, 10);
    const std::string text = dungeon_overview_text();
    tag_cursor out;
    marshall_dungeon_overview(out);
    const int length = out.position;
    // The terms add up to 90 bytes. A changed field width or count in the saved layout shows up
    // here before the reader is tried.
    EXPECT_EQ(length, 4 + 2 * 10 + 3 * 4 + 3 * 18);

    reset_dungeon_overview();
    // The maps were emptied just above, so equal text afterwards can come only from the bytes
    // read. An empty result string means success, and the position check proves that nothing was
    // left unread.
    tag_cursor in;
    in.end = length;
    EXPECT_EQ(unmarshall_dungeon_overview(in), "");
    EXPECT_EQ(in.position, length);
    EXPECT_EQ(dungeon_overview_text(), text);

    // Every truncation fails cleanly and leaves the maps empty.
    for (int cut = 0; cut < length; ++cut) {
        // The buffer still holds the complete chunk; only end moves, from 0 to 89. The reader must
        // respect end and not rely on what lies behind it.
        tag_cursor part;
        part.end = cut;
        EXPECT_NE(unmarshall_dungeon_overview(part), "") << cut;
        EXPECT_TRUE(overview_branch_stairs.empty() && overview_shops.empty());
    }
    // Random bytes never break the reader.
    rng_state_guard guard;
    // The result is not compared, because random bytes may happen to form a valid chunk; what
    // counts is that each of the 200 reads returns.
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < length; ++i)
            save_buffer[static_cast<std::size_t>(i)] = static_cast<unsigned char>(random2(256));
        save_buffer[0] = save_buffer[1] = 0;  // a plausible first count now and then
        tag_cursor noise;
        noise.end = length;
        unmarshall_dungeon_overview(noise);
    }
}

}  // namespace

namespace {

TEST_F(dungeon_overview, the_screen_closes_on_escape_and_redraws_everything) {
    init_view_geometry(view_geometry);
    // A live character: the redraw neither kills for a stat of 0 nor finds a new burden.
    const player saved = you;
    you.strength = you.max_strength = you.intel = you.max_intel = you.dex = you.max_dex = 10;
    seen_notable_feature(110, 20, 20);
    // The key must be waiting before the screen opens, since the call returns only after reading
    // it. The empty queue afterwards shows that it was consumed.
    console.host.push_char(27);
    show_dungeon_overview();
    EXPECT_EQ(console.host.pending_input(), 0u);
    // The full redraw put the status panel back.
    EXPECT_EQ(console.host.row_text(2).substr(39, 3), "HP:");
    // TearDown resets the player's place and god but neither the statistics nor the layout, so
    // both are put back here.
    view_geometry = screen_layout();
    you = saved;
}

}  // namespace
