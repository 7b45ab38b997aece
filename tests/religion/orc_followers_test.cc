// Orcs joining a hill orc follower of Beogh: kneeling, surrendering, and surrender at death.
#include <gtest/gtest.h>

#include <string>

#include "altar_level.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_surrender.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

using orc_followers = altar_level;

bool any_printed_containing(const std::string& part) {
    for (const std::string& said : printed_messages())
        if (said.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(orc_followers, a_beaten_orc_surrenders_and_comes_back_with_a_few_hit_points) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        messages.history.clear();
        monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
        orc.hit_points = 0;
        orc.max_hit_points = 3;
        convert_orc_to_follower(orc, false);
        EXPECT_GE(orc.hit_points, 1);
        EXPECT_LE(orc.hit_points, 3);
        EXPECT_EQ(orc.attitude, ATT_FRIENDLY);
        EXPECT_TRUE((orc.flags & MF_GOD_GIFT) != 0);
        // The surrender always pleads on a line of its own.
        ASSERT_EQ(printed_messages().size(), 2U);
        EXPECT_TRUE(any_printed_containing("surrender") || any_printed_containing("knees. "));
    }
}

TEST_F(orc_followers, a_kneeling_orc_is_silent_one_time_in_three_and_an_unseen_one_always) {
    int silent = 0;
    int spoke = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seed_rng(seed);
        messages.history.clear();
        monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
        convert_orc_to_follower(orc, false);
        const std::size_t lines = printed_messages().size();
        ASSERT_TRUE(lines == 1 || lines == 2);
        (lines == 1 ? silent : spoke) += 1;
    }
    EXPECT_GT(silent, 5);
    EXPECT_GT(spoke, silent);

    messages.history.clear();
    monsters& unseen = make(1, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 3).cell, BEH_SEEK);
    monster_add_enchantment(unseen, monster_enchantment(ench_invisible, 1, ench_source_other, 50));
    convert_orc_to_follower(unseen, true);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(unseen.attitude, ATT_FRIENDLY);
}

TEST_F(orc_followers, an_orc_killed_by_a_pious_hill_orc_may_surrender_instead_of_dying) {
    you.species = SPECIES_HILL_ORC;
    you.religion = GOD_BEOGH;
    you.piety = 200;
    you.experience_level = 27;
    const coord_def cell = (hex_pos(you.grid_pos) + hex_dir_east * 2).cell;
    bool surrendered = false;
    for (unsigned seed = 1; seed <= 40 && !surrendered; ++seed) {
        seed_rng(seed);
        monsters& orc = make(0, MONS_ORC, cell, BEH_SEEK);
        orc.hit_dice = 10;
        orc.hit_points = -2;
        kill_monster(orc, kill_you, NO_MONSTER);
        surrendered = current_level.mons[0].type == MONS_ORC;
    }
    ASSERT_TRUE(surrendered);
    EXPECT_EQ(current_level.mons[0].attitude, ATT_FRIENDLY);
    EXPECT_GE(current_level.mons[0].hit_points, 1);
}

TEST_F(orc_followers, no_surrender_without_the_conditions) {
    struct row {
        int species;
        int god;
        int piety;
        int killer;
        bool friendly;
    };
    const row rows[] = {
        {SPECIES_HUMAN, GOD_BEOGH, 200, kill_you, false},
        {SPECIES_HILL_ORC, GOD_TROG, 200, kill_you, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 74, kill_you, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 200, kill_mon, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 200, kill_you, true},
    };
    for (const row& r : rows) {
        you.species = r.species;
        you.religion = r.god;
        you.piety = static_cast<unsigned char>(r.piety);
        you.experience_level = 27;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            seed_rng(seed);
            monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
            orc.hit_dice = 10;
            orc.hit_points = -2;
            if (r.friendly)
                orc.attitude = ATT_FRIENDLY;
            EXPECT_FALSE(monster_surrender(orc, r.killer)) << r.species << " " << r.god << " " << r.piety;
        }
    }
}

}  // namespace
