// The bolts of monster spells: the table's rows, the bolt a caster fills, the wand and
// breath maps, and the emergency-only test.
#include "monsters/monster_spell_bolt.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "monsters/monster_spell_sets.h"
#include "world/killer_kind.h"
#include "world/monster_type_ids.h"

namespace {

using monster_spell_bolt_fill = monster_level;

// Puts a wizard in monster slot 3 and marks its cell with the same index, which the tests expect
// back as the bolt's source_monster. The hit dice are set after init_monster_stats, so that a
// value filled in there cannot replace the one asked for. Calling it again reuses the slot.
monsters& caster(int hit_dice, coord_def cell = coord_def(58, 55)) {
    monsters& m = current_level.mons[3];
    m.type = MONS_WIZARD;
    m.number = 250;
    init_monster_stats(m);
    m.hit_dice = hit_dice;
    m.x = static_cast<unsigned char>(cell.x);
    m.y = static_cast<unsigned char>(cell.y);
    m.target_x = 55;
    m.target_y = 55;
    current_level.monster_grid(cell) = 3;
    return m;
}

// With 10 hit dice the bolt's own power is 4 * 10 = 40, while the row is worked out at 12 * 10 =
// 120, which gives the 3 dice of 18 sides.
TEST_F(monster_spell_bolt_fill, the_row_takes_twelve_times_the_hit_dice_and_power_is_four_times) {
    monsters& m = caster(10);
    bolt beam;
    select_monster_spell_bolt(m, beam, SPELL_BOLT_OF_FIRE);
    EXPECT_EQ(beam.power, 40);
    EXPECT_EQ(beam.damage.count, 3);
    EXPECT_EQ(beam.damage.sides, 18);
    EXPECT_EQ(beam.to_hit, 21);
    EXPECT_EQ(beam.range, 5);
    EXPECT_EQ(beam.max_range, 13);
    EXPECT_EQ(beam.thrower, kill_mon);
    EXPECT_EQ(beam.flavour, flav_fire);
    EXPECT_TRUE(beam.is_beam);
    EXPECT_FALSE(beam.is_explosion);
    EXPECT_EQ(beam.name, "bolt of fire");
    EXPECT_EQ(beam.aux_source, "bolt of fire");
    EXPECT_EQ(beam.source_monster, 3);
    // The bolt came in without a target, so it takes the caster's, while its source is the
    // caster's own cell.
    EXPECT_EQ(beam.source(), m.pos());
    EXPECT_EQ(beam.target(), coord_def(55, 55));
}

TEST_F(monster_spell_bolt_fill, fixed_powers_and_to_hits_whatever_the_hit_dice) {
    // A power of -2 in a row stands for the ordinary rule of four times the hit dice, so 7 hit
    // dice give 28. The other powers must stay the same for 1, 7 and 20 hit dice.
    struct row {
        int spell;
        int power;
        int to_hit;
    };
    const row rows[] = {
        {SPELL_PAIN, 50, -1},
        {SPELL_DISINTEGRATE, 50, -1},
        {SPELL_TELEPORT_SELF, 2000, -1},
        {SPELL_MAGIC_DART, -2, bolt_never_misses},
        {SPELL_HELLFIRE, -2, 24},
    };
    for (int hit_dice : {1, 7, 20})
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << "spell " << r.spell << " hit dice " << hit_dice);
            monsters& m = caster(hit_dice);
            bolt beam;
            select_monster_spell_bolt(m, beam, r.spell);
            EXPECT_EQ(beam.power, r.power == -2 ? 4 * hit_dice : r.power);
            EXPECT_EQ(beam.to_hit, r.to_hit);
        }
}

// Numbers outside the table, below it as well as above, must be answered like a spell that has no
// row. The defaults include one die of 0 sides and the thrower kill_misc, where a filled bolt has
// kill_mon. Power does not come from the row, so it is still 4 * 6 = 24.
TEST_F(monster_spell_bolt_fill, blink_and_spells_without_a_row_keep_the_defaults) {
    for (int spell : {static_cast<int>(SPELL_BLINK), 3, 199, -1, 1000}) {
        SCOPED_TRACE(spell);
        monsters& m = caster(6);
        bolt beam;
        select_monster_spell_bolt(m, beam, spell);
        EXPECT_EQ(beam.name, "****");
        EXPECT_EQ(beam.range, 8);
        EXPECT_EQ(beam.max_range, 8);
        EXPECT_EQ(beam.glyph, -1);
        EXPECT_EQ(beam.flavour, -1);
        EXPECT_EQ(beam.colour, 1000);
        EXPECT_EQ(beam.thrower, kill_misc);
        EXPECT_EQ(beam.damage.count, 1);
        EXPECT_EQ(beam.damage.sides, 0);
        EXPECT_EQ(beam.power, 24);
    }
}

// The glyph starts at 77 and the name at "kept", values the fill would not produce here, so an
// untouched field can be told from one that was set. The direct effects put 0, 1 or 2 in the
// glyph, and the last three spells leave it at 77.
TEST_F(monster_spell_bolt_fill, direct_effects_and_spells_without_a_bolt_fill_only_power_and_source) {
    struct row {
        int spell;
        int glyph;
    };
    const row rows[] = {{SPELL_HELLFIRE_BURST, 0}, {SPELL_SMITING, 1}, {SPELL_BRAIN_FEED, 2},
                        {SPELL_SUMMON_DEMON, 77}, {SPELL_ANIMATE_DEAD, 77}, {SPELL_SYMBOL_OF_TORMENT, 77}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        monsters& m = caster(5);
        bolt beam;
        beam.glyph = 77;
        beam.name = "kept";
        select_monster_spell_bolt(m, beam, r.spell);
        EXPECT_EQ(beam.glyph, r.glyph);
        EXPECT_EQ(beam.power, 20);
        EXPECT_EQ(beam.source_monster, 3);
        EXPECT_EQ(beam.name, "kept");
        // The caster has a target of its own at (55, 55), yet it is not copied when no bolt is
        // filled.
        EXPECT_EQ(beam.target(), coord_def(0, 0));
    }
}

// Both bolts come in aimed at (60, 61). Haste turns its bolt back to the caster's cell, while slow
// leaves the aim alone, so a target set beforehand survives only for spells meant for someone
// else.
TEST_F(monster_spell_bolt_fill, helpful_spells_aim_at_the_caster_and_a_given_target_is_kept) {
    monsters& m = caster(4);
    bolt haste;
    haste.target_x = 60;
    haste.target_y = 61;
    select_monster_spell_bolt(m, haste, SPELL_HASTE);
    EXPECT_EQ(haste.target(), m.pos());
    EXPECT_TRUE(haste.aux_source.empty()) << "an enchantment names no cause";

    bolt slow;
    slow.target_x = 60;
    slow.target_y = 61;
    select_monster_spell_bolt(m, slow, SPELL_SLOW);
    EXPECT_EQ(slow.target(), coord_def(60, 61));
    EXPECT_EQ(slow.name, "0");
}

TEST_F(monster_spell_bolt_fill, dig_draws_its_reach_and_quicksilver_its_colour) {
    // The reach and the colour are drawn at random, so a single bolt could meet the bounds by
    // luck. Here the row is asked directly with a power of 120, without a caster. Only the longest
    // reach of dig varies, from 7 to 18, while its range stays at 3.
    for (int i = 0; i < 50; ++i) {
        const bolt dig = monster_spell_bolt(14, 120);
        EXPECT_EQ(dig.range, 3);
        EXPECT_GE(dig.max_range, 7);
        EXPECT_LE(dig.max_range, 18);
        const bolt quick = monster_spell_bolt(SPELL_QUICKSILVER_BOLT, 120);
        EXPECT_NE(quick.colour, 1000);
        EXPECT_EQ(quick.damage.sides, 25);
    }
}

TEST(monster_spell_bolt_maps, wands_map_to_their_spells) {
    // The position in the list is the wand kind, and 0 means that the kind has no spell. Kinds
    // below or beyond the table must give 0 as well.
    const int expected[] = {26, 27, 21, 22, 5, 38, 23, 15, 16, 24, 25, 0, 0, 37, 17, 0, 0, 53, 0, 0};
    for (int kind = 0; kind < 20; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(wand_kind_spell(kind), expected[kind]);
    }
    EXPECT_EQ(wand_kind_spell(-1), 0);
    EXPECT_EQ(wand_kind_spell(500), 0);
}

TEST(monster_spell_bolt_maps, only_a_spell_found_in_slot_five_alone_is_for_emergencies) {
    // Slots count from 0, so the sixth entry is slot five. Blink stands there alone in the first
    // list and again in slot two in the second, which is enough to make it an ordinary spell. A
    // spell found only in another slot, or in none, is not for emergencies either.
    const int only_five[6] = {SPELL_MAGIC_DART, 250, 250, 250, 250, SPELL_BLINK};
    const int also_two[6] = {250, 250, SPELL_BLINK, 250, 250, SPELL_BLINK};
    EXPECT_TRUE(spell_is_emergency_only(only_five, SPELL_BLINK));
    EXPECT_FALSE(spell_is_emergency_only(also_two, SPELL_BLINK));
    EXPECT_FALSE(spell_is_emergency_only(only_five, SPELL_MAGIC_DART));
    EXPECT_FALSE(spell_is_emergency_only(only_five, SPELL_HASTE));
}

using draconian_breath = monster_level;

TEST_F(draconian_breath, each_colour_breathes_its_spell_at_a_foe_in_line) {
    // A number of 250 means that the monster keeps the number make gave it. The caller needs a
    // real one, because its breath follows the colour held there: with the pale draconian's type
    // it breathes steam as that kind does.
    struct row {
        int type;
        int number;
        int spell;
    };
    const row rows[] = {
        {MONS_BLACK_DRACONIAN, 250, SPELL_LIGHTNING_BOLT},
        {MONS_MOTTLED_DRACONIAN, 250, SPELL_STICKY_FLAME},
        {MONS_GREEN_DRACONIAN, 250, SPELL_POISONOUS_CLOUD},
        {MONS_PURPLE_DRACONIAN, 250, SPELL_ISKENDERUNS_MYSTIC_BLAST},
        {MONS_PALE_DRACONIAN, 250, SPELL_STEAM_BALL},
        {MONS_DRACONIAN_CALLER, MONS_PALE_DRACONIAN, SPELL_STEAM_BALL},
        {MONS_YELLOW_DRACONIAN, 250, SPELL_NO_SPELL},
        {MONS_RED_DRACONIAN, 250, SPELL_NO_SPELL},
        {MONS_WHITE_DRACONIAN, 250, SPELL_NO_SPELL},
        {MONS_ORC, 250, SPELL_NO_SPELL},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        monsters& m = make(0, r.type, coord_def(58, 55));
        if (r.number != 250)
            m.number = r.number;
        m.target_x = 55;
        m.target_y = 55;
        EXPECT_EQ(draconian_breath_spell(m), r.spell);
        // Slot 0 and the same cell serve every row, so both are emptied before the next monster is
        // made.
        current_level.monster_grid(m.pos()) = NO_MONSTER;
        m = monsters();
    }
}

TEST_F(draconian_breath, no_breath_when_the_trace_finds_no_foe) {
    monsters& m = make(0, MONS_BLACK_DRACONIAN, coord_def(58, 55));
    // The caster stands at x 58, so a target at 61 sends the trace the opposite way from the 55
    // used above. The kind does have a breath, which leaves the missing foe as the reason for the
    // answer.
    m.target_x = 61;
    m.target_y = 55;
    EXPECT_EQ(draconian_breath_spell(m), SPELL_NO_SPELL);
}

}  // namespace
