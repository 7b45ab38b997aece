// Monsters falling into lava and deep water: who falls, who burns or drowns, and who is
// credited with the death.
#include "monsters/monster_terrain_effects.h"

#include <string>
#include <vector>

#include "../support/printed_messages.h"
#include "../support/monsters_in_view.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_movement.h"
#include "records/kill_records.h"
#include "world/monster_type_ids.h"

namespace {

constexpr coord_def pool_cell(57, 55);
constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;

class monster_pool_fall : public monsters_in_view {};

TEST_F(monster_pool_fall, lava_burns_water_drowns_the_breathing_and_fire_resistance_turns_lava_to_water) {
    // The messages are compared as a whole and in order, so an empty list means that nothing at
    // all was said. The bat and the fish never fall in. The clay golem falls but survives both
    // pools, while the mummy is destroyed by water.
    const struct {
        int type;
        int feature;
        std::vector<std::string> said;
        bool dies;
    } cases[] = {
        {MONS_ORC, feat_lava, {"The orc falls into the lava!", "The orc is incinerated."}, true},
        {MONS_ORC, feat_deep_water, {"The orc falls into the water!", "The orc drowns."}, true},
        {MONS_MUMMY, feat_deep_water, {"The mummy falls into the water!", "The mummy falls apart."}, true},
        {MONS_IRON_TROLL, feat_lava, {"The iron troll falls into the lava!", "The iron troll drowns."}, true},
        {MONS_CLAY_GOLEM, feat_lava, {"The clay golem falls into the lava!"}, false},
        {MONS_CLAY_GOLEM, feat_deep_water, {"The clay golem falls into the water!"}, false},
        {MONS_GIANT_BAT, feat_lava, {}, false},
        {MONS_BIG_FISH, feat_deep_water, {}, false},
        {MONS_ORC, feat_floor, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.feature));
        // Each row compares the complete history, so messages of the row before must be gone.
        messages.history.clear();
        set_feature(hex_pos(pool_cell), c.feature);
        monsters& m = make(0, c.type, pool_cell, BEH_SEEK);
        monster_fall_in_pool(m, 0, 0);
        EXPECT_EQ(printed_messages(), c.said);
        EXPECT_EQ(m.type == -1, c.dies);
        // A survivor still holds its slot and its cell. Both are emptied by hand, so that the next
        // row can put its monster on the same cell.
        m = monsters();
        current_level.monster_grid(pool_cell) = NO_MONSTER;
    }
}

TEST_F(monster_pool_fall, the_given_killer_is_credited_and_none_given_credits_the_monster_itself) {
    set_feature(hex_pos(pool_cell), feat_lava);
    // Counts are compared with their value just before the fall, so the test does not depend on
    // where they start.
    const int before_player = you.global_info.kills[0];
    monsters& m = make(0, MONS_ORC, pool_cell, BEH_SEEK);
    monster_fall_in_pool(m, kill_you_missile, 0);
    EXPECT_EQ(you.global_info.kills[0], before_player + 1);

    const int before_others = you.global_info.kills[2];
    // The first orc's death has freed slot 0 and the cell, so the second can take both.
    monsters& again = make(0, MONS_ORC, pool_cell, BEH_SEEK);
    monster_fall_in_pool(again, 0, 0);
    EXPECT_EQ(again.type, -1);
    EXPECT_EQ(you.global_info.kills[0], before_player + 1);
    EXPECT_EQ(you.global_info.kills[2], before_others + 1) << "a monster's own death counts as another's";
}

}  // namespace

namespace {

TEST_F(monster_pool_fall, a_monster_the_player_confused_into_lava_is_the_players_kill) {
    set_feature(hex_pos(pool_cell), feat_lava);
    you.kills->clear();
    monsters& m = make(0, MONS_ORC, pool_cell, BEH_SEEK);
    // The source stored in the enchantment is the only link to the player here: no killer is
    // passed to the move, so the credit has to be found through the confusion.
    monster_add_enchantment(m, monster_enchantment(ench_confusion, 0, ench_source_player, 0));
    monster_after_move(m);
    EXPECT_EQ(m.type, -1);
    // Kills are filed by type and modifier, so this entry exists only if the orc was credited to
    // the player as an ordinary one.
    EXPECT_EQ(you.kills->categories[kc_you].kinds.count({MONS_ORC, km_none}), 1u);
}

}  // namespace
