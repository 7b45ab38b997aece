// A whole game of the stash search: two levels explored, Ctrl-F finds an item left on the
// first from the second, its stash view asks for travel with Enter and the player walks back
// to it; the dump command writes the stash list beside the dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/stash_records.h"
#include "../support/temp_script.h"
#include "../support/undisturbed_travel.h"
#include "travel/level_identity.h"
#include "travel/stash_search.h"
#include "travel/stash_store.h"
#include "travel/stash_texts.h"
#include "ui/message_state.h"
#include "world/player.h"

namespace {

constexpr const char* ctrl_f = "\x06";
constexpr const char* ctrl_g = "\x07";

// An item name of the first level's records that a search finds there and nowhere else.
std::string item_found_only_on_the_first_level() {
    const level_stashes* first = stash_tracker.find_level(dungeon_level(1));
    if (!first)
        return "";
    for (const auto& [key, record] : first->stashes) {
        if (!record.enabled || record.items.empty())
            continue;
        const std::string name = stash_item_name(record.items.front());
        if (name.find_first_of("*?\\") != std::string::npos)
            continue;
        const stash_search_pattern pattern(name);
        std::vector<stash_search_result> results;
        stash_tracker.get_matching(pattern, results);
        if (results.size() == 1 && results[0].pos.id == dungeon_level(1))
            return name;
    }
    return "";
}

class stash_search_game : public testing::Test {
protected:
    void SetUp() override { keep_travel_undisturbed(); }

    // The seed of the exploring tests: nothing stands in the way between the first levels.
    game_session game{4};
    headless_host& host = game.host;
};

TEST_F(stash_search_game, ctrl_f_finds_an_item_on_the_other_level_and_enter_travels_to_it) {
    ASSERT_GT(explore_to_the_end(host, 200), 0) << testing::PrintToString(printed_messages());
    host.push_text(std::string(ctrl_g) + ">");
    ASSERT_TRUE(run_until_still(5000));
    ASSERT_EQ(you.depth, 1) << testing::PrintToString(printed_messages());
    ASSERT_GT(explore_to_the_end(host, 200), 0) << testing::PrintToString(printed_messages());
    ASSERT_NE(stash_tracker.find_level(dungeon_level(2)), nullptr);

    const std::string name = item_found_only_on_the_first_level();
    ASSERT_FALSE(name.empty()) << "no item of the first level is found there alone";
    std::vector<stash_search_result> results;
    stash_tracker.get_matching(stash_search_pattern(name), results);
    const coord_def cell = results[0].pos.pos;

    // The results menu, then examine mode and the stash view of the only hit, waiting for a
    // key: the keys running out there ends the command.
    messages.history.clear();
    host.push_text(std::string(ctrl_f) + name + "\r?a");
    run_until_still(5);
    EXPECT_TRUE(was_printed("Search for what [press . for all items on level]?"))
        << testing::PrintToString(printed_messages());
    EXPECT_NE(game.screen().find("Stash (D:1, "), std::string::npos) << game.screen();
    EXPECT_NE(game.screen().find("[ENTER - travel]"), std::string::npos) << game.screen();

    host.push_text(std::string(ctrl_f) + "\r?a\r");
    ASSERT_TRUE(run_until_still(10000));
    EXPECT_EQ(you.depth, 0) << testing::PrintToString(printed_messages());
    EXPECT_EQ(you.position(), cell) << testing::PrintToString(printed_messages());

    // The next search offers the text again; Enter repeats it, and now the hit is here.
    messages.history.clear();
    host.push_text(std::string(ctrl_f) + "\r");
    run_until_still(5);
    std::string said;
    for (const std::string& line : printed_messages())
        said += line + " ";
    EXPECT_NE(said.find("Search for what [Enter for \"" + name + "\", or press . for all items on level]?"),
              std::string::npos)
        << said;
    EXPECT_NE(game.screen().find("1 match (x - travel; ? - examine)"), std::string::npos) << game.screen();
    EXPECT_NE(game.screen().find("a - [D:1] " + name), std::string::npos) << game.screen();
    host.push_text("\x1b");
    run_until_still(5);

    game.type("#");
    EXPECT_TRUE(was_printed("Char dumped successfully."));
    const std::string list = temp_script::text_of(game.dir.path + "morgue/Tester.lst");
    EXPECT_EQ(list.rfind("Tester\n\nLevel 1 of the Dungeon\n", 0), 0u) << list;
    EXPECT_NE(list.find("\nLevel 2 of the Dungeon\n"), std::string::npos) << list;
    EXPECT_NE(list.find("  " + name), std::string::npos) << list;
}

}  // namespace
