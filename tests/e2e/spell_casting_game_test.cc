// A seeded game in which a starting caster casts its first spell at a goblin until it dies,
// and an untrained one sees its spell go wrong.
#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "magic/spell_letters.h"
#include "monsters/monster_queries.h"
#include "names/skill_names.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

constexpr int floor_feature = 67;
constexpr int magic_dart = 5;
// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

// A free floor cell in line of sight two steps from the player, or the player's own cell.
coord_def free_cell_two_away() {
    for (const direction_key& row : direction_keys) {
        const coord_def near = (hex_pos(you.grid_pos) + row.direction).cell;
        const coord_def far = (hex_pos(you.grid_pos) + row.direction * 2).cell;
        bool clear = true;
        for (const coord_def& on : {near, far})
            clear = clear && current_level.feature_grid(on) == floor_feature
                    && current_level.monster_grid(on) == NO_MONSTER && see_grid(on);
        if (clear)
            return far;
    }
    return you.grid_pos;
}

// The casts aim through the spell targeting, which this build does not have yet: the tests
// are run with it and stay disabled without it.
class spell_casting_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        current_options.show_more_prompts = false;
        you.hp = you.hp_max = 500;
        add_known_spell(magic_dart);
        target = free_cell_two_away();
        ASSERT_NE(target, you.grid_pos) << game.screen();
    }
    // Casts the spell on letter a at the nearest monster with full magic.
    void cast_at_nearest() {
        you.magic_points = you.max_magic_points = 20;
        game.type("Za.");
    }

    coord_def target;
};

TEST_F(spell_casting_game, a_starting_caster_darts_a_goblin_to_death) {
    you.intel = you.max_intel = 15;
    you.skills[SKILL_SPELLCASTING] = 1;
    you.skills[SKILL_CONJURATIONS] = 4;
    const int slot = first_free_monster_slot();
    place_test_monster(slot, MONS_GOBLIN, target, BEH_SEEK);
    for (int cast = 0; cast < 40 && current_level.mons[slot].type == MONS_GOBLIN; ++cast)
        cast_at_nearest();
    EXPECT_NE(current_level.mons[slot].type, MONS_GOBLIN) << game.screen();
    EXPECT_TRUE(was_printed("The magic dart hits the goblin."));
    EXPECT_GT(you.skill_points[SKILL_CONJURATIONS], 0U);
}

TEST_F(spell_casting_game, an_untrained_caster_miscasts) {
    const int slot = first_free_monster_slot();
    monsters& goblin = place_test_monster(slot, MONS_GOBLIN, target, BEH_SLEEP);
    goblin.hit_points = goblin.max_hit_points = 1000;
    bool miscast = false;
    for (int cast = 0; cast < 12 && !miscast; ++cast) {
        cast_at_nearest();
        miscast = was_printed("You miscast the spell.");
    }
    EXPECT_TRUE(miscast) << game.screen();
}

}  // namespace
