/*
 * Casts the spells that act on monsters in the player's view and checks damage, enchantments and
 * the printed summaries. Monsters are placed with enough hit points to outlive the rolls, or with
 * a single one where death is the point. Where a test runs several casts it resets the state they
 * share, such as messages, hit points, durations or monster slots, so that each result belongs to
 * one cast.
 */
#include "magic/view_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "monsters/monster_enchantments.h"
#include "names/mutation_type.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

class view_spells : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        // A full 100 makes the damage taken simply 100 minus the hit points left.
        you.hp = you.hp_max = 100;
    }
    // Gives 300 hit points, far above the damage rolled here, so the loss can be read off
    // afterwards. The reference is to the live monster and shows what a later cast does to it.
    static monsters& tough(int slot, int type, coord_def cell) {
        monsters& m = make(slot, type, cell, BEH_WANDER);
        m.hit_points = m.max_hit_points = 300;
        return m;
    }
};

TEST_F(view_spells, refrigeration_chills_the_player_and_everything_in_view) {
    monsters& near = tough(1, MONS_GOBLIN, coord_def(58, 55));
    monsters& far = tough(2, MONS_GOBLIN, coord_def(70, 55));  // beyond sight
    cast_refrigeration(50);
    EXPECT_TRUE(printed_in_order(
        {"The heat is drained from your surroundings.", "You feel very cold.", "You freeze the goblin."}));
    // Three dice of 10 sides each.
    EXPECT_GE(100 - you.hp, 3);
    EXPECT_LE(100 - you.hp, 30);
    // Each die gives 1 to 10, so a target with no resistance loses between 3 and 30.
    EXPECT_GE(300 - near.hit_points, 3);
    EXPECT_LE(300 - near.hit_points, 30);
    EXPECT_EQ(far.hit_points, 300);

    // Strongly resistant: a tenth of a weak roll, often nothing, and the chill only with damage.
    you.mutation[MUT_COLD_RESISTANCE] = 3;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        messages.history.clear();
        // Reset for each seed, so that 99 can only mean one point lost in this cast.
        you.hp = 100;
        cast_refrigeration(0);
        EXPECT_TRUE(was_printed("The heat is drained from your surroundings."));
        EXPECT_GE(you.hp, 99);
        // Ties the message to the damage in both directions: it comes with the one lost point and
        // stays away when the tenth rounds to nothing.
        EXPECT_EQ(was_printed("You feel very cold."), you.hp == 99);
    }
}

TEST_F(view_spells, refrigeration_kills_the_weak) {
    for (int i = 0; i < 5; ++i)
        make(1 + i, MONS_GOBLIN, coord_def(57 + i, 53), BEH_WANDER).hit_points = 1;
    cast_refrigeration(100);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(current_level.mons[1 + i].is_alive());
}

TEST_F(view_spells, toxic_radiance_counts_the_poisoned_in_one_line) {
    tough(1, MONS_GOBLIN, coord_def(58, 55));
    tough(2, MONS_GOBLIN, coord_def(52, 55));
    tough(3, MONS_ORC, coord_def(55, 58));
    tough(4, MONS_PHANTOM, coord_def(55, 52));  // undead resist poison
    cast_toxic_radiance();
    // The phantom is in view but missing from the summary, and the two goblins are counted
    // together as one entry.
    EXPECT_TRUE(printed_in_order({"You radiate a sickly green light!", "You feel rather sick.",
                                  "2 goblins and an orc are poisoned."}));
    EXPECT_EQ(you.duration[DURATION_POISONED], 2);

    // Invisible, the player is spared and the monsters are not.
    messages.history.clear();
    you.duration[DURATION_POISONED] = 0;
    you.duration[DURATION_INVISIBLE] = 20;
    for (int i = 1; i <= 4; ++i)
        current_level.mons[i] = monsters();
    // Slots and grid are cleared together, since the grid would otherwise still point at slots
    // that no longer hold a monster.
    current_level.monster_grid.init(NO_MONSTER);
    tough(1, MONS_GOBLIN, coord_def(58, 55));
    cast_toxic_radiance();
    EXPECT_TRUE(was_printed("The light passes straight through your body."));
    // One victim takes the singular verb and a capital article.
    EXPECT_TRUE(was_printed("A goblin is poisoned."));
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);

    // Nobody poisoned: no summary.
    messages.history.clear();
    current_level.mons[1] = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    tough(4, MONS_PHANTOM, coord_def(55, 52));
    cast_toxic_radiance();
    // The summary would come last, so finding the player's own line at the end shows that none was
    // printed.
    EXPECT_EQ(printed_messages().back(), "The light passes straight through your body.");
}

TEST_F(view_spells, toxic_radiance_shortens_a_summary_as_wide_as_the_console) {
    // Ten different kinds, so no two merge into a count and the list of names grows too long for
    // one line.
    const int types[] = {MONS_GOBLIN, MONS_ORC, MONS_GIANT_BAT, MONS_RAT, MONS_KILLER_BEE, MONS_GIANT_ANT,
                         MONS_SCORPION, MONS_WORM, MONS_YELLOW_WASP, MONS_WOLF_SPIDER};
    int slot = 1;
    for (const int type : types) {
        tough(slot, type, coord_def(50 + slot, 52));
        ++slot;
    }
    cast_toxic_radiance();
    EXPECT_EQ(printed_messages().back(), "The monsters around you are poisoned!");
}

TEST_F(view_spells, holy_word_hurts_and_frightens_undead_and_demons_only) {
    monsters& goblin = tough(1, MONS_GOBLIN, coord_def(58, 55));
    monsters& phantom = tough(2, MONS_PHANTOM, coord_def(52, 55));
    monsters& devil = tough(3, MONS_RED_DEVIL, coord_def(55, 58));
    // The two energies differ on purpose: 30 falls by 20 to 10, while 20 stays as it was.
    phantom.energy = 30;
    devil.energy = 20;
    cast_holy_word(50, false);
    EXPECT_TRUE(printed_in_order({"You speak a Word of immense power!", "The phantom convulses!",
                                  "The red devil convulses!"}));
    EXPECT_EQ(goblin.hit_points, 300);
    EXPECT_LT(phantom.hit_points, 300);
    EXPECT_LT(devil.hit_points, 300);
    EXPECT_EQ(phantom.energy, 10);
    EXPECT_EQ(devil.energy, 20);
    EXPECT_TRUE(monster_has_enchantment(phantom, ench_fear));
    EXPECT_FALSE(monster_has_enchantment(goblin, ench_fear));

    messages.history.clear();
    phantom.hit_points = 1;
    // True suppresses the spoken line but not the effect, as the death of the phantom with its
    // single hit point shows.
    cast_holy_word(100, true);
    EXPECT_FALSE(was_printed("You speak a Word of immense power!"));
    EXPECT_FALSE(phantom.is_alive());
}

TEST_F(view_spells, repel_undead_stops_when_the_power_is_spent) {
    int repelled_most = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        for (int i = 1; i <= 4; ++i) {
            monsters& m = tough(i, MONS_PHANTOM, coord_def(52 + 2 * i, 53));
            m.hit_dice = 10;
            // Fear left from the previous seed would otherwise be counted as a repelling of this
            // one.
            m.enchantments.clear();
        }
        messages.history.clear();
        cast_repel_undead(50);
        EXPECT_TRUE(was_printed("You attempt to repel the undead."));
        int repelled = 0;
        for (int i = 1; i <= 4; ++i)
            repelled += monster_has_enchantment(current_level.mons[i], ench_fear);
        // Four phantoms of 10 hit dice are in view, yet power 50 must run out after two at most.
        EXPECT_LE(repelled, 2);
        // Keeps the best result of all seeds, since in a single one the phantoms may all resist.
        repelled_most = std::max(repelled_most, repelled);
    }
    EXPECT_GE(repelled_most, 1);
    // Messages are cleared for each seed, so this looks at the last cast alone.
    EXPECT_TRUE(was_printed("The phantom is repelled!") || was_printed("The phantom resists."));
}

}  // namespace
