// Magical contamination: levels by stored value, and what each change says.
#include "player/magic_contamination.h"

#include "player_fixture.h"
#include "ui/message_channel.h"

namespace {

using magic_contamination = player_fixture;

// The rows pair the last value of a level with the first of the next, as with 5 and 6 or 79 and
// 80. The final row is the largest amount the store can hold.
TEST_F(magic_contamination, levels_step_at_their_bounds) {
    const struct { int value, level; } rows[] = {
        {0, 0}, {5, 0}, {6, 1}, {15, 1}, {16, 2}, {25, 2}, {26, 3}, {40, 3},
        {41, 4}, {60, 4}, {61, 5}, {79, 5}, {80, 6}, {250, 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(contamination_level(row.value), row.level);
    }
}

TEST_F(magic_contamination, the_store_is_kept_within_its_bounds) {
    // 300 is cut to 250 before the level is worked out, so the returned 14 belongs to the stored
    // amount.
    EXPECT_EQ(contaminate_player(300, true), 14);
    EXPECT_EQ(you.magic_contamination, 250);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You are engulfed in a nimbus of crackling magics!"}));
    forget_printed();
    you.magic_contamination = 3;
    // 3 - 10 stops at 0. Stored unclamped in an unsigned byte, -7 would wrap round to 249 and read
    // as heavy contamination.
    EXPECT_EQ(contaminate_player(-10, false), 0);
    EXPECT_EQ(you.magic_contamination, 0);
    EXPECT_TRUE(printed().empty());
}

// From 5 to 6 the level goes from 0 to 1 and a warning is printed. The step to 7 stays in level 1
// and is silent, and 7 - 2 = 5 returns to level 0, which is reported on the recovery channel.
TEST_F(magic_contamination, a_quiet_change_speaks_only_when_the_level_moves) {
    you.magic_contamination = 5;
    contaminate_player(1, false);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You feel more contaminated with magical energies."}));
    EXPECT_EQ(last_channel(), MSGCH_WARN);
    contaminate_player(1, false);  // 7: still level 1
    EXPECT_EQ(printed().size(), 1u);
    contaminate_player(-2, false);
    EXPECT_EQ(printed().back(), "You feel less contaminated with magical energies.");
    EXPECT_EQ(last_channel(), MSGCH_RECOVERY);
}

// A change of 0 with the second argument true describes the present state although nothing moved.
// The values 10, 20, 30 and 50 fall in levels 1 to 4; level 0 has no line.
TEST_F(magic_contamination, a_described_change_names_the_new_state) {
    const struct { int value; const char* text; } rows[] = {
        {10, "You are contaminated with residual magics."},
        {20, "You are heavily infused with residual magics."},
        {30, "You are practically glowing with residual magics!"},
        {50, "Your entire body has taken on an eerie glow!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        forget_printed();
        you.magic_contamination = static_cast<unsigned char>(row.value);
        contaminate_player(0, true);
        EXPECT_EQ(printed(), (std::vector<std::string>{row.text}));
    }
    forget_printed();
    you.magic_contamination = 0;
    contaminate_player(0, true);
    EXPECT_TRUE(printed().empty());
}

}  // namespace
