#include "monsters/noise.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "core/hex_region.h"
#include "world/player.h"

namespace {

class noise : public view_level {
protected:
    // An offset from the player at exactly this squared hex distance.
    static hex_vec offset_at_squared_distance(int sq) {
        for (const hex_vec& v : hex_disc(8))
            if (v.squared_length() == sq)
                return v;
        ADD_FAILURE() << "no offset at squared distance " << sq;
        return hex_vec();
    }
};

// No cell lies at squared distance 26; 27 is the next beyond 25.
TEST_F(noise, the_player_hears_within_loudness_squared) {
    const hex_pos p = player_pos();
    const struct {
        int sq;
        bool heard;
    } rows[] = {{25, true}, {27, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sq);
        const hex_pos source = p + offset_at_squared_distance(row.sq);
        EXPECT_EQ(make_noise(5, source.cell.x, source.cell.y, "Clang!"), row.heard);
    }
    EXPECT_EQ(message_log(), "9:Clang!");
}

TEST_F(noise, exactly_the_monsters_within_reach_react) {
    const hex_pos source = player_pos() + hex_dir_east * 2;
    monsters& straight = make(0, MONS_ORC, (source + hex_dir_east * 5).cell);
    monsters& beyond = make(1, MONS_ORC, (source + offset_at_squared_distance(27)).cell);
    make_noise(5, source.cell.x, source.cell.y);
    // A monster five cells away in a straight line (squared distance 25) is disturbed toward
    // the noise; one at 27 sleeps on.
    EXPECT_EQ(straight.behaviour, BEH_WANDER);
    EXPECT_EQ(coord_def(straight.target_x, straight.target_y), source.cell);
    EXPECT_EQ(beyond.behaviour, BEH_SLEEP);
}

TEST_F(noise, a_noise_on_the_player_alerts_and_a_noise_in_silence_does_nothing) {
    monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 3).cell);
    orc.foe = NO_MONSTER;
    make_noise(4, you.grid_pos.x, you.grid_pos.y);
    EXPECT_EQ(orc.behaviour, BEH_SEEK);
    EXPECT_EQ(orc.foe, FOE_PLAYER);

    monsters& far = make(1, MONS_ORC, (player_pos() + hex_dir_east * 12).cell);
    you.duration[DURATION_SILENCE] = 5;
    EXPECT_FALSE(make_noise(30, you.grid_pos.x + 1, you.grid_pos.y, "Boom!"));
    EXPECT_EQ(far.behaviour, BEH_SLEEP);
    EXPECT_EQ(message_log(), "");
}

}  // namespace
