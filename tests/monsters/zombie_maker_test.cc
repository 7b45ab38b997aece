#include "monsters/zombie_maker.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

class zombie_maker : public clean_globals {
protected:
    monsters& slot(int i) { return current_level.mons[i]; }
};

}  // namespace

// The kind asked for and the base's size decide the final type; the colour is the kind's.
TEST_F(zombie_maker, the_base_size_decides_the_kind) {
    struct row {
        int base, kind, type;
    };
    const row rows[] = {
        {MONS_DRAGON, MONS_SMALL_ZOMBIE, MONS_LARGE_ZOMBIE},
        {MONS_ORC, MONS_LARGE_ZOMBIE, MONS_SMALL_ZOMBIE},
        {MONS_DRAGON, MONS_SMALL_SKELETON, MONS_LARGE_SKELETON},
        {MONS_ORC, MONS_LARGE_SKELETON, MONS_SMALL_SKELETON},
        {MONS_ORC, 192, MONS_SMALL_SIMULACRUM},
        {MONS_DRAGON, MONS_SPECTRAL_THING, MONS_SPECTRAL_THING},
    };
    seed_rng(2);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.base << " as " << r.kind);
        monsters& m = slot(3);
        m = monsters();
        const int colour = create_zombie(3, r.base, r.kind, 10);
        EXPECT_EQ(m.type, r.type);
        EXPECT_EQ(m.number, r.base);
        EXPECT_EQ(colour, static_cast<int>(monster_type_colour(r.kind)));
        EXPECT_EQ(m.colour, colour);
        EXPECT_GE(m.speed, 3);
        EXPECT_EQ(m.energy, 70);
        EXPECT_EQ(m.hit_points, m.max_hit_points);
    }
}

TEST_F(zombie_maker, a_random_base_fits_the_kind_or_the_kind_stands_alone) {
    you.depth = 5;
    seed_rng(9);
    for (int i = 0; i < 30; ++i) {
        monsters& m = slot(1);
        m = monsters();
        create_zombie(1, MONS_PROGRAM_BUG, MONS_SMALL_ZOMBIE, 5);
        // Only a base of zombie size 1 may make a small zombie; with no base found within the
        // bound the monster keeps the kind's own record.
        EXPECT_EQ(m.type, MONS_SMALL_ZOMBIE);
        if (m.number != MONS_PROGRAM_BUG) {
            EXPECT_EQ(monster_type_zombie_size(m.number), 1);
        }
    }
    EXPECT_EQ(create_zombie(-1, MONS_ORC, MONS_SMALL_ZOMBIE, 5), 0);
    EXPECT_EQ(create_zombie(MAX_MONSTERS, MONS_ORC, MONS_SMALL_ZOMBIE, 5), 0);
}

// The program ends with a failure code and the message alone, without a stray system error text.
TEST_F(zombie_maker, a_wrong_kind_ends_the_program) {
    EXPECT_EXIT(
        {
            close(0);
            create_zombie(0, 14, 40, 5);
        },
        testing::ExitedWithCode(1), "^\ncreate_zombie\\(\\) got passed incorrect zombie type!\n$");
}
