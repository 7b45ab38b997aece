/*
 * Casts two spells that grant timed foresight and sharper sight, and checks their messages and the
 * ceilings on their durations.
 */
#include "magic/foresight_spells.h"

#include <gtest/gtest.h>

#include "spell_floor_level.h"

namespace {

class foresight_spells : public spell_floor_level {};

TEST_F(foresight_spells, forescry_announces_itself_once_and_stops_at_thirty) {
    for (int i = 0; i < 5; ++i)
        cast_forescry(200);
    // Five casts leave a single message, so renewing a running forescry is silent.
    EXPECT_TRUE(only_message_is("You begin to receive glimpses of the immediate future...")) << message_log();
    EXPECT_EQ(you.duration[DURATION_FOREWARNED], 30);
    EXPECT_TRUE(you.redraw_evasion);
}

TEST_F(foresight_spells, see_invisible_sharpens_then_does_nothing_new_but_lasts_longer) {
    cast_see_invisible(10);
    EXPECT_TRUE(only_message_is("Your vision seems to sharpen.")) << message_log();
    const int first = you.duration[DURATION_SEE_INVISIBLE];
    EXPECT_GE(first, 10);
    // Twenty strong casts are enough to reach the ceiling of 100, where the duration must stop.
    for (int i = 0; i < 20; ++i)
        cast_see_invisible(200);
    EXPECT_TRUE(newest_message_is("Nothing seems to happen.")) << message_log();
    EXPECT_EQ(you.duration[DURATION_SEE_INVISIBLE], 100);
}

}  // namespace
