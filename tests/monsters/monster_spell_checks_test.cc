// The tests of a monster's spells that spell choice asks.
#include "monsters/monster_spell_checks.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "monsters/monster_spell_sets.h"
#include "world/monster_type_ids.h"

namespace {

// The first type with the class flag, or -1.
int type_with_flag(unsigned flag) {
    // The validity test comes first, so a flag is read only for type ids that pass it.
    for (int type = 0; type < 400; ++type)
        if (!invalid_monster_type(type) && monster_type_flag(type, flag))
            return type;
    return -1;
}

using monster_spell_checks = monster_level;

TEST_F(monster_spell_checks, only_spells_beyond_self_help_are_offensive) {
    const int caster = type_with_flag(mf_spellcaster);
    ASSERT_NE(caster, -1);
    monsters& m = make(0, caster, coord_def(60, 55));
    // Empties the spell list that came with the type, so the answers below depend only on the
    // slots filled here.
    m.spells.init(SPELL_NO_SPELL);
    m.spells[0] = SPELL_BLINK;
    m.spells[1] = SPELL_HASTE;
    EXPECT_FALSE(monster_has_offensive_spells(m));
    // One attack spell among the self-help ones is enough to turn the answer.
    m.spells[2] = SPELL_MAGIC_DART;
    EXPECT_TRUE(monster_has_offensive_spells(m));
    EXPECT_TRUE(spell_is_escape(m, SPELL_BLINK));
    EXPECT_FALSE(spell_is_escape(m, SPELL_HASTE));
}

TEST_F(monster_spell_checks, self_spells_are_useless_when_their_effect_is_there) {
    monsters& m = make(0, MONS_ORC, coord_def(60, 55));
    // With a maximum of 20, 11 hit points are above half and healing is useless, while 10 are
    // exactly half and already make it worth casting.
    m.max_hit_points = 20;
    m.hit_points = 11;
    EXPECT_TRUE(monster_spell_useless(m, SPELL_LESSER_HEALING));
    m.hit_points = 10;
    EXPECT_FALSE(monster_spell_useless(m, SPELL_LESSER_HEALING));
    m.attitude = ATT_FRIENDLY;
    // On a friendly monster invisibility counts as useless exactly when the player could not see
    // it afterwards.
    EXPECT_EQ(monster_spell_useless(m, SPELL_INVISIBILITY), !you.sees_invisible());
    EXPECT_FALSE(monster_spell_useless(m, SPELL_MAGIC_DART));
}

TEST_F(monster_spell_checks, a_clever_caster_without_a_foe_finds_slow_useless_but_for_the_one_in_five) {
    int type = -1;
    for (int t = 0; t < 400 && type == -1; ++t)
        if (!invalid_monster_type(t) && monster_type_intelligence(t) == 3)
            type = t;
    ASSERT_NE(type, -1);
    monsters& m = make(0, type, coord_def(60, 55));
    m.foe = NO_MONSTER;
    int useless = 0;
    // Four in five of 500 calls is 400 on average with a deviation of about 9, so bounds 60 away
    // leave room for chance but still catch a wrong rate.
    for (int i = 0; i < 500; ++i)
        useless += monster_spell_useless(m, SPELL_SLOW);
    EXPECT_GT(useless, 340);
    EXPECT_LT(useless, 460);
}

TEST_F(monster_spell_checks, rage_needs_a_foe_within_three) {
    monsters& m = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 3).cell);
    m.foe = FOE_PLAYER;
    m.spells.init(SPELL_NO_SPELL);
    ASSERT_TRUE(m.berserk_possible());
    EXPECT_TRUE(monster_should_go_berserk(m, true));
    // The first call with true refuses because a spell is now known; passing false leaves the
    // spell list out of the decision.
    m.spells[0] = SPELL_MAGIC_DART;
    EXPECT_FALSE(monster_should_go_berserk(m, true));
    EXPECT_TRUE(monster_should_go_berserk(m, false));
    // The old cell is released before the coordinates change, since the grid entry does not follow
    // the monster by itself.
    current_level.monster_grid(m.pos()) = NO_MONSTER;
    m.x = static_cast<unsigned char>(m.x + 2);
    EXPECT_FALSE(monster_should_go_berserk(m, false));
}

}  // namespace
