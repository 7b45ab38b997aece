// The healing, corpse, detection and other utility spells reach their effects through the
// dispatch table, and only the ones the table names give the cast back when cancelled.
#include "magic/body_and_corpse_spell_dispatch.h"

#include <gtest/gtest.h>

#include "combat/bolt.h"
#include "magic/spell_dispatch.h"
#include "spell_floor_level.h"
#include "world/target_result.h"

namespace {

class body_and_corpse_dispatch : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        you.hp = you.hp_max = 30;
    }
    static int cast(int spell) {
        bolt beam;
        target_result target;
        return carry_out_spell(spell, 20, beam, target);
    }
};

TEST_F(body_and_corpse_dispatch, each_spell_reaches_its_routine) {
    struct row {
        int spell;
        int result;
        const char* said;
    };
    // Nothing is scripted or typed, so the direction prompt is cancelled and the portal asks in
    // vain; the portal is refused outside the main Dungeon.
    const row rows[] = {
        {32, SPELL_CARRIED_OUT, "You feel your strength returning."},
        {33, SPELL_CARRIED_OUT, "You feel your intelligence returning."},
        {34, SPELL_CARRIED_OUT, "You feel your dexterity returning."},
        {38, SPELL_ABORTED, "Okay, then."},
        {39, SPELL_ABORTED, "Okay, then."},
        {40, SPELL_CARRIED_OUT, "Nothing appears to happen."},
        {138, SPELL_CARRIED_OUT, "Nothing appears to happen."},
        {42, SPELL_CARRIED_OUT, "You feel invincible!"},
        {43, SPELL_CARRIED_OUT, "You don't know any spells."},
        {58, SPELL_CARRIED_OUT, "You detect nothing."},
        {66, SPELL_CARRIED_OUT, "You call on the dead to walk for you."},
        {70, SPELL_CARRIED_OUT, "You attempt to give life to the dead..."},
        {73, SPELL_CARRIED_OUT, "You detect items!"},
        {74, SPELL_CARRIED_OUT, "Nothing appears to happen."},
        {110, SPELL_CARRIED_OUT, "There's nothing here!"},
        {112, SPELL_CARRIED_OUT, "The spell fizzles."},
        {116, SPELL_CARRIED_OUT, "You draw magical energy from your own body!"},
        {122, SPELL_CARRIED_OUT, "You smell decay."},
        {130, SPELL_CARRIED_OUT, "Walls emerge from the floor!"},
        {137, SPELL_CARRIED_OUT, "You detect creatures!"},
        {146, SPELL_CARRIED_OUT, "Nothing appears to have answered your call."},
        {147, SPELL_ABORTED, "This spell doesn't work here."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        SetUp();
        you.strength = you.dex = you.intel = 3;
        you.max_strength = you.max_dex = you.max_intel = 9;
        you.max_magic_points = 10;
        you.branch = 1;
        EXPECT_EQ(cast(r.spell), r.result);
        EXPECT_TRUE(was_printed(r.said)) << message_log();
    }
}

TEST_F(body_and_corpse_dispatch, other_numbers_are_not_these_rows) {
    bolt beam;
    for (int spell : {5, 93, 169, 178, 200})
        EXPECT_EQ(carry_out_body_and_corpse_spell(spell, 10, beam), -1);
}

}  // namespace
