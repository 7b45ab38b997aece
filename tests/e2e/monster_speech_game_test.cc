// A whole game with the fixture speech file: a seeded Angel in view calls out to the
// character now and then, stays unheard in the character's silence, and Zadir dying out of
// sight is only heard, by the lines of the speech database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/speech_fixture.h"
#include "monsters/monster_death.h"
#include "world/killer_kind.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;
const std::string angel_line = "The Angel shouts, \"Kneel, Tester!\"";

// How often the Angel's line was shown while the character waited for that many turns.
int angel_lines_while_waiting(bool silenced, int turns) {
    game_session game(open_start_seed);
    speech_fixture_database speech;
    you.hp = you.hp_max = 9000;
    if (silenced)
        you.duration[DURATION_SILENCE] = 5000;
    const coord_def cell = free_cell_at(3);
    EXPECT_NE(cell, you.grid_pos);
    place_awake(MONS_ANGEL, cell);
    messages.history.clear();
    int lines = 0;
    for (int i = 0; i < turns; ++i) {
        game.type("s");
        for (const std::string& line : printed_messages())
            lines += line == angel_line;
        messages.history.clear();
    }
    return lines;
}

// A floor cell the character does not see, or the character's own cell.
coord_def unseen_floor() {
    for (int x = 5; x < 107; ++x)
        for (int y = 5; y < 107; ++y)
            if (current_level.feature_grid[x][y] == 67 && current_level.monster_grid[x][y] == NO_MONSTER &&
                !see_grid(x, y))
                return coord_def(x, y);
    return you.grid_pos;
}

}  // namespace

TEST(monster_speech_game, a_speaking_monster_in_view_says_its_line_and_nothing_in_silence) {
    const int heard = angel_lines_while_waiting(false, 120);
    EXPECT_GT(heard, 0);
    EXPECT_EQ(angel_lines_while_waiting(false, 120), heard) << "the same seed, the same words";
    EXPECT_EQ(angel_lines_while_waiting(true, 120), 0);
}

TEST(monster_speech_game, zadir_dying_out_of_sight_is_only_heard) {
    game_session game(open_start_seed);
    speech_fixture_database speech;
    const coord_def cell = unseen_floor();
    ASSERT_NE(cell, you.grid_pos);
    int heard = 0;
    for (int i = 0; i < 40; ++i) {
        monsters& zadir = place_awake(MONS_ZADIR, cell);
        messages.history.clear();
        kill_monster(zadir, kill_misc, NO_MONSTER, false);
        for (const std::string& line : printed_messages()) {
            heard += line == "Zadir vows, \"Until we meet again.\"";
            EXPECT_EQ(line.find("Zadir says"), std::string::npos) << "a parting word shown out of sight";
            EXPECT_EQ(line.find("dies"), std::string::npos);
        }
    }
    EXPECT_GT(heard, 0);
}
