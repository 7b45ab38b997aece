// A whole game in which the fighter grows: kills bring experience and levels, the third level
// asks for an attribute, and the skill and mutation screens show on the 80x24 console.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "names/skill_names.h"
#include "player/player_species.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int floor_feature = 67;

coord_def free_cell_beside() {
    for (const direction_key& row : direction_keys) {
        const coord_def cell = (hex_pos(you.grid_pos) + row.direction).cell;
        if (current_level.feature_grid(cell) == floor_feature && current_level.monster_grid(cell) == NO_MONSTER)
            return cell;
    }
    return you.grid_pos;
}

char key_towards(const monsters& m) {
    for (const direction_key& row : direction_keys)
        if ((hex_pos(you.grid_pos) + row.direction).cell == m.pos())
            return row.key;
    return 0;
}

// Places a rat beside the player and fights it; each blow is followed by 's', which answers
// the attribute prompt with strength when the kill raises a third level, and else waits. The
// fighter is healed after each blow, so that the level's other monsters cannot end the run.
bool kill_a_rat(game_session& game) {
    const coord_def cell = free_cell_beside();
    if (cell == you.grid_pos)
        return false;
    monsters& rat = place_test_monster(first_free_monster_slot(), MONS_RAT, cell, BEH_SEEK);
    rat.foe = FOE_PLAYER;
    for (int i = 0; i < 60 && rat.type == MONS_RAT; ++i) {
        const char key = key_towards(rat);
        game.type(std::string(1, key ? key : 's') + "s");
        you.hp = you.hp_max;
    }
    return rat.type == -1;
}

}  // namespace

TEST(character_growth_game, a_fighter_kills_until_its_first_attribute_choice_and_sees_its_screens) {
    game_session game;
    you.skills[SKILL_FIGHTING] = 2;
    const int strength = you.strength;
    int kills = 0;
    while (you.experience_level < 3 && kills < 60 && kill_a_rat(game))
        ++kills;
    ASSERT_EQ(you.experience_level, 3) << game.screen();
    EXPECT_GT(you.experience, experience_for_level(4));
    EXPECT_TRUE(printed_in_order({"You are now a level 2 Fighter!", "You are now a level 3 Fighter!",
                                  "Your experience leads to an increase in your attributes!",
                                  "Increase (S)trength, (I)ntelligence, or (D)exterity? ", "You feel stronger."}));
    EXPECT_EQ(you.strength, strength + 1);

    game.type("m");
    const std::string skills = game.screen();
    EXPECT_NE(skills.find("unallocated experience."), std::string::npos) << skills;
    EXPECT_NE(skills.find("a + Fighting"), std::string::npos) << skills;
    EXPECT_NE(skills.find("Press '!' to toggle between progress and aptitude display."), std::string::npos) << skills;

    game.type("A");
    const std::string page = game.screen();
    EXPECT_NE(page.find("Innate Abilities, Weirdness & Mutations"), std::string::npos) << page;
    EXPECT_NE(page.find("You are rather mundane."), std::string::npos) << page;
}
