// Whole games of blows with effects: a flaming sword cuts and burns a hydra's heads, and a
// queen bee's sting poisons the player until the poison wears off.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

bool any_line_has(const std::string& text) {
    for (const std::string& line : printed_messages())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;
// An open start whose blows burn the hydra within the test's turns.
constexpr unsigned burning_seed = 4;

void wield_flaming_long_sword() {
    item_record& sword = you.inventory[0];
    sword = item_record();
    sword.item_class = ICLASS_WEAPON;
    sword.kind = WPN_LONG_SWORD;
    sword.quantity = 1;
    set_item_ego(sword, ICLASS_WEAPON, SPWPN_FLAMING);
    you.equipment[EQ_WEAPON] = 0;
    you.skills[SKILL_LONG_BLADES] = 12;
    you.skills[SKILL_FIGHTING] = 12;
    you.strength = you.max_strength = 24;
    you.hp = you.hp_max = 900;
}

}  // namespace

TEST(melee_effects_game, a_flaming_sword_cuts_and_burns_a_hydras_heads) {
    game_session game(burning_seed);
    wield_flaming_long_sword();
    const coord_def cell = free_cell_at(1);
    ASSERT_NE(cell, you.grid_pos);
    monsters& hydra = place_awake(MONS_HYDRA, cell);
    hydra.number = 4;
    hydra.hit_points = hydra.max_hit_points = 400;
    const char key = key_towards(hydra);
    ASSERT_NE(key, 0);
    for (int i = 0; i < 80 && hydra.type == MONS_HYDRA && !(any_line_has("heads off!") && any_line_has("You burn"));
         ++i)
        game.type(std::string(1, key_towards(hydra) ? key_towards(hydra) : 's'));
    EXPECT_TRUE(any_line_has("one of the hydra's heads off!")) << game.screen();
    EXPECT_TRUE(any_line_has("The flame cauterises the wound!")) << game.screen();
    EXPECT_TRUE(any_line_has("You burn the hydra")) << game.screen();
    // Fire closes each stump: the heads only ever go down.
    EXPECT_LT(hydra.type == MONS_HYDRA ? hydra.number : 0, 4);
}

TEST(melee_effects_game, a_queen_bees_sting_poisons_the_player_and_the_poison_wears_off) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 900;
    monsters& bee = place_awake(MONS_QUEEN_BEE, free_cell_at(1));
    for (int i = 0; i < 60 && !any_line_has("sting was poisonous!"); ++i)
        game.type("s");
    EXPECT_TRUE(any_line_has("The queen bee's sting was poisonous!")) << game.screen();
    EXPECT_GT(you.duration[DURATION_POISONED], 0);
    // The bee goes; the poison wears off while the player waits.
    current_level.monster_grid(bee.pos()) = NO_MONSTER;
    bee.type = -1;
    for (int i = 0; i < 400 && you.duration[DURATION_POISONED] > 0; ++i)
        game.type("s");
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);
    EXPECT_TRUE(any_line_has("You feel better.")) << game.screen();
}
