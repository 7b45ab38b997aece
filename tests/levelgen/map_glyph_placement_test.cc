// A placed map's glyphs applied to the level: terrain, altars, traps, exits, runes, items and monsters.
#include "levelgen/map_glyph_placement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "levelgen/builder_state.h"
#include "levelgen/map_glyph_features.h"
#include "monsters/monster_queries.h"
#include "options/option_values.h"
#include "world/player.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"

namespace {

// Map cell (a, b) lands on level cell (30 + a, 30 + b), well inside the level.
constexpr int map_x = 30, map_y = 30;

// A test lays its rows, seeds the generator, applies the glyphs and then inspects the level. The
// altar count, rune count and exits carry over from glyph to glyph and from one apply to the next.
class map_glyph_placement : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        reset_level();
        you.depth = 6;
        // The name turns up in the diagnostic message about a bad item index.
        placement.map.name = "glyphs";
    }
    // The rows become the map, laid on storage rows with its corner at (map_x, map_y).
    void lay(const std::vector<std::string>& rows) {
        // Rows are added to those already there, so a test lays its map once. The width is taken
        // from the first row, so all rows should be equally long.
        for (const std::string& row : rows)
            placement.map.map.append_row(row);
        placement.pos = coord_def(map_x, map_y);
        placement.size = coord_def(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        placement.rotation = -1;
    }
    // Every non-blank glyph in row order, as the vault placement applies them.
    void apply(int rune_substitute = -1) {
        // Row order decides which altar or rune glyph counts as first. The altar count is handed
        // in and comes back as the result, while exits and runes are updated in place.
        for (int b = 0; b < placement.size.y; ++b)
            for (int a = 0; a < placement.size.x; ++a) {
                const char glyph = placement.map.map.glyph_at(a, b);
                // A blank is skipped, so the level keeps what it had in that cell.
                if (glyph != ' ')
                    altars = vault_grid(placement, 5, map_x + a, map_y + b, altars, vault_good_item_classes,
                                        glyph, exits, runes, rune_substitute, false);
            }
    }
    static int feature(int a, int b) { return current_level.feature_grid[map_x + a][map_y + b]; }
    // Follows the level's monster grid to the monster record, and returns null for an empty cell
    // so that tests can assert on absence.
    static const monsters* monster_at(int a, int b) {
        const int slot = current_level.monster_grid[map_x + a][map_y + b];
        return slot == NO_MONSTER ? nullptr : &current_level.mons[slot];
    }
    static const item_record* item_at(int a, int b) {
        const int index = current_level.item_grid[map_x + a][map_y + b];
        return index == NO_ITEM ? nullptr : &current_level.items[index];
    }

    vault_placement placement;
    std::vector<coord_def> exits;
    int altars = 0;
    int runes = 0;
};

}  // namespace

TEST_F(map_glyph_placement, terrain_glyphs_become_their_features) {
    const std::string row = "xXcvba+=wWlGTUV{([})]<>AI.@dS";
    lay({row});
    seed_rng(9);
    apply();
    for (int a = 0; a < static_cast<int>(row.size()); ++a) {
        SCOPED_TRACE(std::string(1, row[static_cast<std::size_t>(a)]));
        // The expected value comes from the glyph lookup itself, so the two must agree. The trap
        // glyph '^' is left out of the row, as the lookup gives floor for it while placement makes
        // a trap.
        EXPECT_EQ(feature(a, 0), plain_glyph_feature(row[static_cast<std::size_t>(a)]));
    }
}

TEST_F(map_glyph_placement, altars_count_up_and_traps_and_exits_follow_their_glyphs) {
    lay({"xxxxxxx", "+B.B^@x", "x.+.~.x", "xxxxxxx"});
    seed_rng(1);
    apply();
    EXPECT_EQ(altars, 2);
    // The count picks the altar: the first 'B' meets a count of 0 and the second a count of 1, so
    // they get different gods.
    EXPECT_EQ(feature(1, 1), feat::altar_zin);
    EXPECT_EQ(feature(3, 1), feat::altar_shining_one);
    EXPECT_EQ(feature(4, 1), feat::undiscovered_trap);
    EXPECT_EQ(feature(4, 2), feat::undiscovered_trap);
    // Traps take slots in the order they are applied: '^' in row 1 gets slot 0 and '~' in row 2
    // gets slot 1.
    EXPECT_EQ(current_level.traps[0].x, map_x + 4);
    EXPECT_EQ(current_level.traps[1].y, map_y + 2);
    EXPECT_EQ(feature(0, 1), feat::closed_door);
    EXPECT_EQ(feature(5, 1), feat::floor);
    // The rim door and the '@' are exits; the door inside the map is not.
    EXPECT_EQ(exits, (std::vector<coord_def>{{map_x, map_y + 1}, {map_x + 5, map_y + 1}}));
}

TEST_F(map_glyph_placement, the_first_rune_glyph_gets_the_rune_and_the_next_a_good_item) {
    // The branch selects which rune is made, here the one of kind 21.
    you.branch = BRANCH_SNAKE_PIT;
    lay({"O.O"});
    seed_rng(2);
    apply();
    EXPECT_EQ(runes, 1);
    const item_record* rune = item_at(0, 0);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->item_class, ICLASS_MISC);
    EXPECT_EQ(rune->kind, 21);
    const item_record* good = item_at(2, 0);
    ASSERT_NE(good, nullptr);
    // By the second 'O' the rune count is already 1, so the cell must hold something other than
    // that rune.
    EXPECT_FALSE(good->item_class == ICLASS_MISC && good->kind == 21);

    // Both the level and the count must go back to their start. With the count still at 1, even
    // the first 'O' would be treated as a later one.
    reset_level();
    runes = 0;
    seed_rng(2);
    // A substitute feature takes the place of the rune: the cell gets the arch, no item is made
    // and the count stays at 0.
    apply(feat::stone_arch);
    EXPECT_EQ(feature(0, 0), feat::stone_arch);
    EXPECT_EQ(item_at(0, 0), nullptr);
    EXPECT_EQ(runes, 0);
}

TEST_F(map_glyph_placement, item_glyphs_make_their_items) {
    lay({"$Z%R|"});
    seed_rng(3);
    apply();
    struct row {
        int a, item_class;
    };
    // The first number is the column of the glyph in the row: '$' is 0, 'Z' is 1 and 'R' is 3. The
    // '%' in column 2 may give any class, so it is only checked for being there.
    for (const row& r : {row{0, ICLASS_GOLD}, row{1, 12}, row{3, ICLASS_FOOD}}) {
        SCOPED_TRACE(r.a);
        ASSERT_NE(item_at(r.a, 0), nullptr);
        EXPECT_EQ(item_at(r.a, 0)->item_class, r.item_class);
    }
    ASSERT_NE(item_at(3, 0), nullptr);
    EXPECT_TRUE(item_at(3, 0)->kind == 5 || item_at(3, 0)->kind == 6);
    ASSERT_NE(item_at(4, 0), nullptr);
    const int good = item_at(4, 0)->item_class;
    // The class behind '|' is drawn at random, so the test accepts any one of six.
    EXPECT_TRUE(good == 0 || good == 2 || good == 7 || good == 10 || good == 11 || good == 13) << good;
    EXPECT_NE(item_at(2, 0), nullptr);
}

TEST_F(map_glyph_placement, item_slots_place_their_entry_or_report_a_bad_index) {
    // The map has one item entry, so 'd' finds index 0 while 'e' asks for index 1, which does not
    // exist.
    ASSERT_EQ(placement.map.items.add_item("potion of healing q:1"), "");
    headless_console console;
    // The message must reach the history for the checks below, so the channel is opened before the
    // glyphs are applied.
    current_options.channels[MSGCH_DIAGNOSTICS] = MSGCOL_PLAIN;  // muted by default
    lay({"de"});
    seed_rng(4);
    apply();
    ASSERT_NE(item_at(0, 0), nullptr);
    EXPECT_EQ(item_at(0, 0)->item_class, ICLASS_POTION);
    EXPECT_EQ(item_at(1, 0), nullptr);
    // A bad index costs only the item: the cell still becomes floor.
    EXPECT_EQ(feature(1, 0), feat::floor);
    ASSERT_GE(messages.history.total(), 1);
    const auto& last = messages.history.at(messages.history.total() - 1);
    EXPECT_EQ(last.text, "Map 'glyphs' requested invalid item index: 1");
    EXPECT_EQ(last.channel, MSGCH_DIAGNOSTICS);
}

TEST_F(map_glyph_placement, monster_glyphs_take_their_slot_and_existing_uniques_stay_away) {
    ASSERT_EQ(placement.map.mons.add_mons("orc"), "");
    ASSERT_EQ(placement.map.mons.add_mons("Sigmund"), "");
    lay({"1.2.S.H"});
    // The type is read back from the parsed second slot, so the flag below is set for the same
    // monster that the glyph '2' asks for.
    const int sigmund = placement.map.mons.slot_list()[1].choices[0].type;
    // Has to be set before the glyphs are applied. The '2' then leaves plain floor with no
    // monster, while the glyphs around it are placed as usual.
    you.unique_creatures[sigmund] = true;
    seed_rng(5);
    apply();
    ASSERT_NE(monster_at(0, 0), nullptr);
    EXPECT_EQ(monster_at(0, 0)->type, 14);
    EXPECT_EQ(monster_at(0, 0)->behaviour, 0);
    EXPECT_EQ(monster_at(2, 0), nullptr);
    EXPECT_EQ(feature(2, 0), feat::floor);
    ASSERT_NE(monster_at(4, 0), nullptr);
    // 'S' and 'H' need no entry in the monster list: each brings a type of its own.
    EXPECT_EQ(monster_at(4, 0)->type, 437);
    ASSERT_NE(monster_at(6, 0), nullptr);
    EXPECT_EQ(monster_at(6, 0)->type, 436);
    EXPECT_EQ(feature(6, 0), feat::floor);
}

TEST_F(map_glyph_placement, generate_awake_wakes_the_map_monsters) {
    ASSERT_EQ(placement.map.mons.add_mons("orc"), "");
    placement.map.tags = " generate_awake ";
    lay({"1"});
    seed_rng(6);
    apply();
    ASSERT_NE(monster_at(0, 0), nullptr);
    // The same orc without the tag has behaviour 0, as the test before this one shows.
    EXPECT_EQ(monster_at(0, 0)->behaviour, 1);
}

TEST_F(map_glyph_placement, a_keyed_glyph_applies_its_entry_then_its_monsters_and_items) {
    // Three entries share the key 'Q', one of each sort, and all of them take effect on one cell:
    // stairs with a monster and an item on top.
    ASSERT_EQ(placement.map.add_key_spec("Q = >", KEY_FEATURE), "");
    ASSERT_EQ(placement.map.add_key_spec("Q = orc", KEY_MONSTER), "");
    ASSERT_EQ(placement.map.add_key_spec("Q = potion of healing", KEY_ITEM), "");
    ASSERT_EQ(placement.map.add_key_spec("K = general store", KEY_FEATURE), "");
    ASSERT_EQ(placement.map.add_key_spec("N = suitable trap", KEY_FEATURE), "");
    lay({"Q.K.N"});
    seed_rng(7);
    apply();
    EXPECT_EQ(feature(0, 0), feat::rock_stairs_down);
    ASSERT_NE(monster_at(0, 0), nullptr);
    EXPECT_EQ(monster_at(0, 0)->type, 14);
    ASSERT_NE(item_at(0, 0), nullptr);
    EXPECT_EQ(item_at(0, 0)->item_class, ICLASS_POTION);
    // A shop needs both parts, the entrance in the grid and a shop record, which goes into slot 0
    // here.
    EXPECT_EQ(feature(2, 0), feat::enter_shop);
    EXPECT_EQ(current_level.shops[0].type, SHOP_GENERAL);
    EXPECT_EQ(feature(4, 0), feat::undiscovered_trap);
    // Keyed glyphs skip the plain rules: no exit, no trap of their own.
    EXPECT_TRUE(exits.empty());
}
