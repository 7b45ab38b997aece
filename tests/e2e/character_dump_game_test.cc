// The character dump of a whole game: the '#' command's files after a few levels, and the
// dated dump a death leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <stdlib.h>

#include "../support/death_dump.h"
#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

void go_down_a_level(game_session& game) {
    current_level.feature_grid(you.position()) = static_cast<dungeon_feature_type>(82);
    game.type(">");
    game.finish_activities();
}

}  // namespace

TEST(character_dump_game, the_dump_command_writes_every_default_section_in_order_and_the_map) {
    game_session game;
    go_down_a_level(game);
    go_down_a_level(game);
    ASSERT_EQ(you.depth, 2);
    game.type("#");
    EXPECT_TRUE(was_printed("Char dumped successfully."));
    const std::string text = temp_script::text_of(game.dir.path + "morgue/Tester.txt");
    const std::string pieces[] = {
        " Dungeon Quarn Emberwell Hex version 0.3-3 (hexquarn) character file.\n\n",  // header
        "Tester the ",                                                              // stats
        "You are on level 3 of the Dungeon.\n",                                     // misc
        "You are not hungry.\n\n",
        "You have visited 1 branch of the dungeon, and seen 3 of its levels.\n",
        "Overview of the Dungeon",
        "Message History\n\n",
        "\nNotes\nTurn   | Place   | Note\n",
    };
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t at = text.find(piece, from);
        ASSERT_NE(at, std::string::npos) << "missing after " << from << ": " << piece << "\n" << text;
        from = at + piece.size();
    }
    // The level's picture lies beside it, drawn in plain characters.
    const std::string map = temp_script::text_of(game.dir.path + "morgue/Tester.map");
    EXPECT_NE(map.find(". "), std::string::npos) << map;
}

TEST(character_dump_game, a_death_writes_the_dump_named_by_its_date_in_the_past_tense) {
    const std::string text = dump_after_death([] {
        game_session game;
        game.host.push_text(std::string(40, '\x1b'));
        damage_player(you.hp + 50, 0, KILLED_BY_STARVATION);
    });
    ASSERT_FALSE(text.empty());
    // The score entry's text follows the title, the overview shows the points, and the
    // character's state is told in the past tense.
    const std::size_t entry_at = text.find("Starved to death");
    const std::size_t points_at = text.find(" (0 points)");
    ASSERT_NE(entry_at, std::string::npos) << text;
    ASSERT_NE(points_at, std::string::npos) << text;
    EXPECT_LT(entry_at, points_at);
    EXPECT_NE(text.find("You were on level 1 of the Dungeon.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("You visited 1 branch of the dungeon, and saw 1 of its levels.\n"), std::string::npos);
}
