/*
 * Checks how recorded kills are turned into text. Some tests call the helpers that describe or
 * collect single entries, passing the place limit as an argument; the others fill kill_records by
 * hand and compare the listing from kills_print_all. That listing has a block for a category with
 * kills, and a grand total once there are two such blocks. Its tests use a fixture derived from
 * clean_globals because it depends on global options such as kill_map.
 */
#include "world/monster_type_ids.h"
#include "records/kill_listing.h"

#include <gtest/gtest.h>

#include "core/place.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "../support/global_reset.h"

namespace {

unsigned short d(int depth) { return pack_place(0, depth, LEVEL_DUNGEON); }
// Packed with a depth of 2, yet listed as plain "Temple" with no depth.
const unsigned short temple = pack_place(1, 2, LEVEL_DUNGEON);

class kill_listing : public clean_globals {};

}  // namespace

TEST(kill_listing_texts, each_kind_is_written_with_its_count_name_and_places) {
    struct row {
        monster_kind_key key;
        kind_kill_tally tally;
        int dump_kill_places;
        const char* text;
    };
    // The number is the largest count of places still listed. Going over it drops the places
    // altogether instead of cutting the list: two places under a limit of 1 give "3 orcs". A
    // unique such as Sigmund shows both places even then, but a limit of 0 hides them for uniques
    // as well.
    const row rows[] = {
        {{MONS_ORC, km_none}, {3, 5, {d(3)}}, 1, "3 orcs (D:3)"},
        {{MONS_ORC, km_none}, {3, 5, {d(3), temple}}, 1, "3 orcs"},
        {{MONS_ORC, km_none}, {3, 5, {d(3), temple}}, 2, "3 orcs (D:3 Temple)"},
        {{MONS_ORC, km_none}, {3, 5, {d(3)}}, 0, "3 orcs"},
        {{MONS_ORC, km_none}, {1, 5, {d(3)}}, 1, "An orc (D:3)"},
        {{MONS_GOBLIN, km_none}, {1, 5, {d(3)}}, 1, "A goblin (D:3)"},
        {{MONS_SIGMUND, km_none}, {1, 5, {d(3)}}, 1, "Sigmund (D:3)"},
        {{MONS_SIGMUND, km_none}, {2, 5, {d(3), temple}}, 1, "Sigmund (twice) (D:3 Temple)"},
        {{MONS_SIGMUND, km_none}, {3, 5, {d(3)}}, 0, "Sigmund (thrice)"},
        {{MONS_SIGMUND, km_none}, {4, 5, {d(3)}}, 0, "Sigmund (4 times)"},
        {{MONS_GOBLIN, km_zombie}, {2, 5, {d(3)}}, 1, "2 goblin zombies (D:3)"},
        {{MONS_ORC, km_skeleton}, {1, 5, {d(3)}}, 0, "An orc skeleton"},
        {{MONS_GOBLIN, km_simulacrum}, {4, 5, {d(3)}}, 0, "4 goblin simulacra"},
        {{MONS_GOBLIN, km_spectre}, {1, 5, {d(3)}}, 0, "A spectral goblin"},
        {{MONS_ORC, km_shapeshifter}, {1, 5, {d(3)}}, 0, "An orc (shapeshifter)"},
        {{99, km_shapeshifter}, {2, 5, {d(3)}}, 0, "2 shapeshifters"},
        {{49, km_none}, {1, 5, {d(3)}}, 0, "A large abomination"},
        {{78, km_none}, {1, 5, {d(3)}}, 0, "An illusory rakshasa"},
        {{401, km_none}, {2, 5, {d(3)}}, 0, "2 demon lords"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(describe_kind_tally(r.key, r.tally, r.dump_kill_places), r.text);
    }
    // A ghost has exactly one place, so a limit of 1 shows it and 0 hides it.
    EXPECT_EQ(describe_ghost_kill({"The ghost of Ada", 3, d(3)}, 1), "The ghost of Ada (D:3)");
    EXPECT_EQ(describe_ghost_kill({"The ghost of Ada", 3, d(3)}, 0), "The ghost of Ada");
}

TEST(kill_listing_texts, entries_go_by_experience_then_base_name) {
    kill_category_list list;
    // The orc and the goblin tie at 10 experience, so the base name puts the goblin first although
    // the orc has more kills.
    list.kinds[{MONS_ORC, km_none}] = {2, 10, {d(1)}};
    list.kinds[{MONS_GOBLIN, km_none}] = {1, 10, {d(1)}};
    list.kinds[{MONS_SIGMUND, km_none}] = {1, 40, {d(2)}};
    list.ghosts.push_back({"The ghost of Ada", 20, d(5)});
    std::vector<kill_entry> entries;
    // The result counts creatures, not entries: 2 orcs + 1 goblin + Sigmund + the ghost = 5, in
    // four entries.
    EXPECT_EQ(collect_kill_entries(list, entries, 1), 5);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].desc, "Sigmund (D:2)");
    // A ghost has no monster kind, so its type is -1 and its base name is empty; its single place
    // becomes a list of one.
    EXPECT_EQ(entries[1].monnum, -1);
    EXPECT_EQ(entries[1].base_name, "");
    EXPECT_EQ(entries[1].places, std::vector<unsigned short>{d(5)});
    EXPECT_EQ(entries[2].base_name, "goblin");
    EXPECT_EQ(entries[3].base_name, "orc");
    EXPECT_EQ(entries[3].nkills, 2);
}

TEST_F(kill_listing, nothing_killed_lists_nothing) {
    EXPECT_EQ(kills_print_all(kill_records{}), "");
}

TEST_F(kill_listing, the_players_kills_alone_have_no_title_and_no_grand_total) {
    kill_records records;
    // With 20 experience against 10 the orcs come first, and the closing line adds 3 + 1 = 4.
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {3, 20, {d(3)}};
    records.categories[kc_you].kinds[{MONS_GOBLIN, km_none}] = {1, 10, {d(3)}};
    EXPECT_EQ(kills_print_all(records),
              "Vanquished Creatures\n"
              "  3 orcs (D:3)\n"
              "  A goblin (D:3)\n"
              "4 creatures vanquished.\n");
}

TEST_F(kill_listing, two_categories_get_a_separator_a_title_and_a_grand_total) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d(3)}};
    records.categories[kc_friend].kinds[{MONS_GOBLIN, km_none}] = {2, 10, {d(3)}};
    // The player's block keeps the plain title, and the second gets its category in brackets. Each
    // block counts its own kills, with the singular for 1, before the total of 1 + 2 = 3.
    EXPECT_EQ(kills_print_all(records),
              "Vanquished Creatures\n"
              "  An orc (D:3)\n"
              "1 creature vanquished.\n"
              "\n"
              "Vanquished Creatures (collateral kills)\n"
              "  2 goblins (D:3)\n"
              "2 creatures vanquished.\n"
              "\n"
              "Grand Total: 3 creatures vanquished\n");
}

TEST_F(kill_listing, the_kill_map_moves_a_category_before_the_listing) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d(3)}};
    records.categories[kc_friend].kinds[{MONS_ORC, km_none}] = {2, 30, {d(4)}};
    records.categories[kc_other].kinds[{MONS_GOBLIN, km_none}] = {1, 10, {d(3)}};
    // Sends the friends' kills into the player's list, which leaves two blocks: you and others.
    current_options.kill_map[kc_friend] = kc_you;
    const std::string text = kills_print_all(records);
    EXPECT_EQ(text.find("collateral kills"), std::string::npos) << text;
    // The merged orcs number 1 + 2 = 3 and died in two places, D:3 and D:4. That is over the place
    // limit in force here, so no places are shown.
    EXPECT_NE(text.find("  3 orcs\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Vanquished Creatures (others)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Grand Total: 4 creatures vanquished"), std::string::npos) << text;
    // Mapping has to work on a copy, or listing the kills would change the records that are kept.
    EXPECT_EQ(records.categories[kc_friend].kinds.size(), 1u) << "the records themselves stay as they were";
}
