// A whole game against a spellcaster: a seeded orc priest comes at the character, praying
// over its spells between blows, the same way every time the seed is the same.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

const std::set<std::string> priest_announcements = {
    "The orc priest prays.", "The orc priest mumbles some strange prayers.", "The orc priest utters an invocation."};

// The messages of a fight with an orc priest three cells away, until it dies or 60 turns pass.
std::vector<std::string> fight_an_orc_priest() {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 900;
    const coord_def cell = free_cell_at(3);
    EXPECT_NE(cell, you.grid_pos);
    monsters& priest = place_awake(MONS_ORC_PRIEST, cell);
    messages.history.clear();
    fight(game, priest, MONS_ORC_PRIEST, 60);
    return printed_messages();
}

}  // namespace

TEST(monster_spells_game, an_orc_priest_prays_over_its_spells_as_the_seed_draws) {
    const std::vector<std::string> said = fight_an_orc_priest();
    int prayers = 0;
    for (const std::string& line : said) {
        prayers += priest_announcements.count(line);
        EXPECT_EQ(line.find("gestures wildly"), std::string::npos) << "a priest prays, never gestures";
        EXPECT_EQ(line.find("casts a spell"), std::string::npos);
    }
    EXPECT_GT(prayers, 0) << testing::PrintToString(said);
    EXPECT_EQ(fight_an_orc_priest(), said) << "the same seed, the same fight";
}
