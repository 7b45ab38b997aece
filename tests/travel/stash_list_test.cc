// The stash list beside the dump: levels, shops, stashes with their offsets and doubts, the
// identified copies, the dump hook, and a write that fails.
#include "travel/stash_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/stash_records.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "records/character_dump.h"
#include "travel/stash_store.h"
#include "world/player.h"

namespace {

// Full knowledge makes the list print complete names, such as "a potion of speed" or "a +0,+0
// dagger", which the expected texts rely on.
item_record known(int item_class, int kind) { return make_item(item_class, kind, {IFLAG_FULLY_KNOWN}); }

// The console sits in an optional so that it can be built after the base class has reset the
// globals and destroyed before the base class tears them down.
class stash_list : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        console.emplace();
        you.set_name_text("Ann");
    }
    void TearDown() override {
        // The Lua state outlives a single test, so a hook left defined would add its text to the
        // item lines of later tests.
        user_lua.run_lua_string("ch_stash_dump_annotate_item = nil", "test");
        console.reset();
        clean_globals::TearDown();
    }

    std::optional<headless_console> console;
};

TEST_F(stash_list, a_game_without_stashes_says_so) {
    EXPECT_EQ(stash_list_text(false), "Ann\n\n  You have no stashes.\n");
}

// Offsets count from the record at (10, 10), although that record is ignored and prints nothing.
// The pile at (13, 11) becomes (3, 1) and the one at (9, 12) becomes (-1, 2). For the piles built
// with a final false, a single item is followed by "(unseen)", two items each get "(still
// there?)", and an empty pile shows just "(unseen)". The altar record adds no lines.
TEST_F(stash_list, stashes_are_listed_from_the_first_cell_with_their_doubts) {
    stash_record first = stash_pile(10, 10, {known(ICLASS_POTION, POT_HEALING)});
    first.enabled = false;  // ignored, yet still the reference cell
    track_pile(dungeon_level(3), first);
    track_pile(dungeon_level(3), stash_pile(13, 11, {known(ICLASS_POTION, POT_SPEED)}, false));
    track_pile(dungeon_level(3), stash_pile(9, 12, {known(ICLASS_POTION, POT_MIGHT), known(ICLASS_WEAPON, WPN_DAGGER)}, false));
    track_pile(dungeon_level(3), stash_pile(12, 12, {}, false));
    stash_record altar = stash_pile(14, 12, {});
    altar.feature = 180;
    track_pile(dungeon_level(3), altar);
    EXPECT_EQ(stash_list_text(false),
              "Ann\n\n"
              "Level 3 of the Dungeon\n"
              "(3, 1, D:3)\n"
              "  a potion of speed\n"
              "  (unseen)\n"
              "(-1, 2, D:3)\n"
              "  a potion of might (still there?)\n"
              "  a +0,+0 dagger (still there?)\n"
              "(2, 2, D:3)\n"
              "  (unseen)\n"
              "\n");
}

TEST_F(stash_list, a_level_of_ignored_records_is_left_out_and_one_with_a_shop_keeps_the_shop) {
    stash_record ignored = stash_pile(10, 10, {known(ICLASS_POTION, POT_HEALING)});
    ignored.enabled = false;
    track_pile(dungeon_level(2), ignored);
    track_pile(dungeon_level(4), ignored);
    // One variable serves for three shops: each push_back stores a copy of its state at that
    // moment, so later changes do not reach the shops already added.
    shop_info shop;
    shop.name = "Bork's Bazaar";
    shop.shop_type = 0;
    tracked_level(dungeon_level(4)).shops.push_back(shop);
    shop.name = "Empty Hall";
    shop.visited = true;
    tracked_level(dungeon_level(4)).shops.push_back(shop);
    shop.name = "Full Hall";
    shop.add_item(known(ICLASS_POTION, POT_SPEED), 40);
    tracked_level(dungeon_level(4)).shops.push_back(shop);
    EXPECT_EQ(stash_list_text(false),
              "Ann\n\n"
              "Level 4 of the Dungeon\n"
              "[Shop] Bork's Bazaar\n"
              "  (Shop contents are unknown)\n"
              "[Shop] Empty Hall\n"
              "  (Shop is empty)\n"
              "[Shop] Full Hall\n"
              "  a potion of speed (40 gold)\n"
              "\n");
}

TEST_F(stash_list, with_identification_copies_show_their_true_names_and_the_kinds_become_known) {
    item_record potion = make_item(ICLASS_POTION, POT_LEVITATION);
    track_pile(dungeon_level(1), stash_pile(10, 10, {potion}));
    // A precondition: if the kind were known already, the plain list would name it and the test
    // would show nothing.
    ASSERT_NE(get_kind_id_state(ICLASS_POTION, POT_LEVITATION), ID_KNOWN);
    // The plain list has to be made first, because the identifying one leaves the kind known for
    // the rest of the test.
    const std::string plain = stash_list_text(false);
    EXPECT_EQ(plain.find("levitation"), std::string::npos) << plain;
    const std::string identified = stash_list_text(true);
    EXPECT_NE(identified.find("  a potion of levitation\n"), std::string::npos) << identified;
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_LEVITATION), ID_KNOWN);
    // The tracker keeps its record as seen.
    EXPECT_EQ(stash_tracker.all_levels().at(dungeon_level(1)).stashes.begin()->second.items[0].flags, 0u);
}

TEST_F(stash_list, the_dump_hook_adds_its_trimmed_text_to_each_item_line) {
    track_pile(dungeon_level(1), stash_pile(10, 10, {known(ICLASS_POTION, POT_SPEED)}));
    // The doubled backslash leaves an \n escape for Lua to turn into a line break. The two leading
    // spaces and that break are trimmed and one space joins the text to the item. The %s must come
    // out literally, not be taken as a format.
    ASSERT_EQ(user_lua.run_lua_string("function ch_stash_dump_annotate_item(it) return '  %s {quick}\\n' end",
                                      "test"),
              0);
    EXPECT_NE(stash_list_text(false).find("  a potion of speed %s {quick}\n"), std::string::npos)
        << stash_list_text(false);
}

TEST_F(stash_list, the_file_replaces_the_old_one_and_a_failed_write_fails_the_dump) {
    temp_directory dir;
    ASSERT_FALSE(dir.path.empty());
    // The old text has 38 bytes and the new list 28, so a write that did not truncate would leave
    // ten old bytes at the end. The temporary stream closes at the end of this statement, before
    // the list is written.
    std::ofstream(dir.path + "Ann.lst") << "old text that is longer than the list\n";
    ASSERT_TRUE(stash_dump_all(dir.path + "Ann.lst", false));
    EXPECT_EQ(temp_script::text_of(dir.path + "Ann.lst"), "Ann\n\n  You have no stashes.\n");
    EXPECT_FALSE(stash_dump_all(dir.path + "missing/Ann.lst", false));

    current_options.dump_order = {"header"};
    current_options.morgue_dir = dir.path;
    // A successful dump first shows that the options and directory work, so the later failure
    // comes from the list alone.
    ASSERT_TRUE(write_character_dump("Ann", false, false, nullptr));
    std::filesystem::remove(dir.path + "Ann.lst");
    // A directory under the list's name cannot be opened as a file for writing, which makes the
    // write fail without relying on permissions.
    std::filesystem::create_directory(dir.path + "Ann.lst");
    EXPECT_FALSE(write_character_dump("Ann", false, false, nullptr));
    EXPECT_TRUE(std::filesystem::exists(dir.path + "Ann.txt"));
}

}  // namespace
