// The self-enchantment, brand, identify and curse spells reach their effects through the cast.
#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "magic/spell_casting.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_table.h"
#include "wild_magic_level.h"

namespace {

constexpr int power = 20;
constexpr int fire_brand = 124, freezing_aura = 125, poison_ammunition = 140;

// Gives each test a built spell index and a wielded dagger. The dagger serves the sure blade row
// and the brand tests, which read their result from pack slot 0.
class self_spell_dispatch : public wild_magic_level {
protected:
    void SetUp() override {
        wild_magic_level::SetUp();
        init_spell_index();
        put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DAGGER));
        you.equipment[EQ_WEAPON] = 0;
    }
};

TEST_F(self_spell_dispatch, each_timed_spell_starts_its_duration) {
    struct row {
        int spell;
        int duration;
    };
    const row rows[] = {
        {31, DURATION_FLAME_RING},      {81, DURATION_ICY_ARMOUR},        {83, DURATION_REPEL_MISSILES},
        {84, DURATION_BERSERK},         {111, DURATION_REGENERATION},     {131, DURATION_STONE_MAIL},
        {133, DURATION_SWIFTNESS},      {134, DURATION_CONTROLLED_FLIGHT}, {135, DURATION_INSULATION},
        {139, DURATION_TELEPORT_CONTROL}, {142, DURATION_RESIST_POISON},  {157, DURATION_DEATH_CHANNEL},
        {159, DURATION_DEFLECT_MISSILES}, {166, DURATION_CONFUSING_TOUCH}, {167, DURATION_BLADE_BOND},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        // Spells 81 and 131 start icy armour and stone mail, which refuse to run over each other,
        // so the durations are wiped before each row.
        you.duration = {};
        EXPECT_EQ(dispatch_spell(r.spell, power, false), SPELL_CARRIED_OUT);
        // A spell that does nothing also reports SPELL_CARRIED_OUT, so the duration is the proof
        // that the number reached the right effect.
        EXPECT_GT(you.duration[r.duration], 0);
    }
}

TEST_F(self_spell_dispatch, the_untimed_spells_say_their_words) {
    struct row {
        int spell;
        const char* message;
    };
    const row rows[] = {
        {4, "Nothing appears to happen."},  // remove curse with nothing cursed
        {41, "You feel purified!"},
        {48, "You sense the presence of curses on your possessions."},
        {poison_ammunition, "Nothing appears to happen."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        // Two rows expect the same words, so an old message could make the later one pass.
        forget_messages();
        EXPECT_EQ(dispatch_spell(r.spell, power, false), SPELL_CARRIED_OUT);
        EXPECT_TRUE(was_printed(r.message));
    }
}

TEST_F(self_spell_dispatch, extension_lengthens_what_runs) {
    // Extension needs something running to lengthen, so a short insulation is set by hand.
    you.duration[DURATION_INSULATION] = 3;
    EXPECT_EQ(dispatch_spell(68, power, false), SPELL_CARRIED_OUT);
    EXPECT_GT(you.duration[DURATION_INSULATION], 3);
}

TEST_F(self_spell_dispatch, identify_asks_for_an_item) {
    // Escape is queued before the call to answer the item prompt. Backing out still counts as a
    // spell carried out.
    host.push_char(27);
    EXPECT_EQ(dispatch_spell(0, power, false), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("Okay, then."));
}

TEST_F(self_spell_dispatch, a_brand_that_cannot_take_fizzles_but_is_cast) {
    EXPECT_EQ(dispatch_spell(fire_brand, power, false), SPELL_CARRIED_OUT);
    EXPECT_EQ(you.inventory[0].special, SPWPN_FLAMING);
    forget_messages();
    // The dagger is already flaming, so the second brand fizzles and leaves the first in place,
    // yet the result is the same as for a success.
    EXPECT_EQ(dispatch_spell(freezing_aura, power, false), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("The spell fizzles."));
    EXPECT_EQ(you.inventory[0].special, SPWPN_FLAMING);
}

TEST_F(self_spell_dispatch, each_brand_spell_asks_for_its_brand) {
    struct row {
        int spell;
        // The weapon to brand; spells 123 and 197 give the same brand, one to a long sword and the
        // other to a mace.
        int kind;
        int brand;
    };
    const row rows[] = {
        {123, WPN_LONG_SWORD, SPWPN_VORPAL}, {124, WPN_LONG_SWORD, SPWPN_FLAMING},
        {125, WPN_LONG_SWORD, SPWPN_FREEZING}, {126, WPN_LONG_SWORD, SPWPN_DRAINING},
        {141, WPN_LONG_SWORD, SPWPN_VENOM},  {182, WPN_LONG_SWORD, SPWPN_DISTORTION},
        {197, WPN_MACE, SPWPN_VORPAL},       {204, WPN_LONG_SWORD, SPWPN_PAIN},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        // A fresh weapon and a cleared brand time for each row, since a brand left from the row
        // before would make the next spell fizzle.
        put_in_pack(0, make_item(ICLASS_WEAPON, r.kind));
        you.duration[DURATION_WEAPON_BRAND] = 0;
        EXPECT_EQ(dispatch_spell(r.spell, power, false), SPELL_CARRIED_OUT);
        EXPECT_EQ(you.inventory[0].special, r.brand);
    }
}

}  // namespace
