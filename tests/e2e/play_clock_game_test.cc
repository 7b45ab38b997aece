// The play clock in whole games, on a clock the test moves: the score entry, the character
// overview and the experience screen count the same seconds, none is lost across a level
// change, a save and a restore, and the game's length stops at its end.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../support/death_dump.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "core/text_helpers.h"
#include "platform/clock.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/play_clock.h"
#include "records/score_entry.h"
#include "save/game/save_game.h"
#include "ui/message.h"
#include "view/character_properties.h"
#include "game/experience_screen.h"

namespace {

// A wall clock the test sets, moving on by `step` seconds at every reading; sleeps are not taken.
class hand_clock : public clock_source {
public:
    explicit hand_clock(std::time_t start) : time(start), previous(install_clock_source(this)) {}
    ~hand_clock() override { install_clock_source(previous); }
    hand_clock(const hand_clock&) = delete;
    hand_clock& operator=(const hand_clock&) = delete;

    void sleep_ms(int) override {}
    std::time_t now() override {
        const std::time_t t = time;
        time += step;
        return t;
    }

    std::time_t time;
    int step = 0;

private:
    clock_source* previous;
};

constexpr std::time_t game_day = 1700000000;

// Every reader's figure for the seconds played so far.
void expect_seconds_played(long seconds) {
    EXPECT_EQ(seconds_played(), seconds);
    EXPECT_EQ(current_character_properties(false).seconds_played, seconds);
    EXPECT_EQ(score_entry(0, 0, KILLED_BY_QUITTING, nullptr).play_seconds, seconds);
    messages.history.clear();
    show_experience();
    EXPECT_TRUE(was_printed("Play time: " + format_duration(seconds, false) + " (" + std::to_string(you.num_turns) +
                            " turns)"))
        << message_history_text(5);
}

}  // namespace

TEST(play_clock_game, the_readers_agree_and_no_second_is_lost_across_stairs_a_save_and_a_restore) {
    hand_clock clock(game_day);
    game_session game;
    clock.time += 40;
    game.type("s");
    expect_seconds_played(40);
    // Down a staircase laid under the player: the level change saves the game on the way.
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(82);
    game.type(">");
    game.finish_activities();
    ASSERT_EQ(you.depth, 1);
    clock.time += 25;
    game.type("s");
    expect_seconds_played(65);
    save_game(false);
    // The time between two runs of the program is not play.
    clock.time += 1000;
    restore_fixture_game(game.dir.path);
    expect_seconds_played(65);
    clock.time += 30;
    game.type("s");
    expect_seconds_played(95);
}

// However long the last prompts wait, the dump's overview gives the game's length as its score
// entry does.
TEST(play_clock_game, the_dump_after_a_death_gives_the_length_of_its_score_entry) {
    const std::string text = dump_after_death([] {
        hand_clock clock(game_day);
        game_session game;
        clock.time += 70;
        game.type("s");
        // Every reading of the clock from here on finds a minute gone.
        clock.step = 60;
        game.host.push_text(std::string(40, '\x1b'));
        damage_player(you.hp + 50, 0, KILLED_BY_STARVATION);
    });
    std::smatch lasted;
    std::smatch header;
    ASSERT_TRUE(std::regex_search(text, lasted, std::regex("The game lasted ([0-9:]+) \\("))) << text;
    ASSERT_TRUE(std::regex_search(text, header, std::regex("Time: ([0-9:]+)"))) << text;
    EXPECT_EQ(lasted[1].str(), "00:01:10") << text;
    EXPECT_EQ(header[1].str(), lasted[1].str()) << text;
}
