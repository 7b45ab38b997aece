// The chaos god's spells: the list in its order, and a cast through the player that reaches only
// the first spells at a low severity.
#include "religion/xom_spells.h"

#include "chaos_god_level.h"

namespace {

class xom_spells_test : public chaos_god_level {};

TEST(xom_spell_list, holds_the_38_spells_from_blink_to_necromutation) {
    const struct {
        std::size_t index;
        int spell;
    } cases[] = {{0, 59}, {1, 166}, {7, 28}, {18, 117}, {28, 61}, {36, 157}, {37, 156}, {38, 250}, {1000, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(xom_spell_at(c.index), c.spell);
    }
}

TEST_F(xom_spells_test, at_severity_one_the_spell_is_always_blink) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        forget_printed();
        const coord_def start = you.grid_pos;
        xom_cast_spell(1);
        EXPECT_EQ(printed().front(), "Xom's power flows through you!");
        EXPECT_EQ(printed_channel("Xom's power flows through you!"), MSGCH_GOD);
        EXPECT_NE(you.grid_pos, start);
    }
}

}  // namespace
