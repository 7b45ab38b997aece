/*
 * Checks the two direct effects, smiting and brain feeding, against the player and against a
 * monster. A bolt carries the kind of effect and the number of its source. The player tests pass
 * just the bolt, while the monster tests also pass the caster's number, and the target is the
 * caster's foe. Seeds are varied where the outcome is random, and hit points are chosen so that a
 * target surely survives or surely dies.
 */
#include "magic/smiting.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "combat/bolt.h"
#include "view/view_drawing.h"
#include "world/monster_type_ids.h"

namespace {

class smiting : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // Keeps a full message area from stopping a test to wait for a key.
        current_options.show_more_prompts = false;
        you.hp = you.hp_max = 60;
        draw_view_window(false, false);
    }
    // The effect kind travels in the glyph field. Source 1 is also the slot that the monster tests
    // use for the caster.
    static bolt direct_effect(int kind) {
        bolt beam;
        beam.glyph = kind;
        beam.source_monster = 1;
        return beam;
    }
};

TEST_F(smiting, smiting_hurts_the_player_by_seven_to_seventeen) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        you.hp = 60;
        messages.history.clear();
        bolt beam = direct_effect(direct_effect_smiting);
        smite_player(beam);
        EXPECT_TRUE(was_printed("Something smites you!"));
        // Damage is the loss from 60, reset for each seed, so hits do not add up.
        EXPECT_GE(60 - you.hp, 7);
        EXPECT_LE(60 - you.hp, 17);
    }
}

TEST_F(smiting, brain_feeding_takes_intelligence_or_only_tries) {
    int fed = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        seed_rng(seed);
        you.intel = 12;
        messages.history.clear();
        bolt beam = direct_effect(direct_effect_brain_feed);
        smite_player(beam);
        const bool feeds = was_printed("Something feeds on your intellect!");
        // Exactly one of the two messages must appear, and the point of intelligence goes with the
        // first.
        EXPECT_NE(feeds, was_printed("Something tries to feed on your intellect!"));
        EXPECT_EQ(you.intel, feeds ? 11 : 12);
        fed += feeds;
    }
    // Between 4 and 19 of the 30 seeds must feed, so neither outcome may take over.
    EXPECT_GT(fed, 3);
    EXPECT_LT(fed, 20);
}

TEST_F(smiting, the_casters_monster_foe_is_smitten_and_may_die) {
    monsters& caster = make(1, MONS_GOBLIN, coord_def(57, 55), BEH_WANDER);
    monsters& target = make(2, MONS_GOBLIN, coord_def(55, 57), BEH_WANDER);
    // This link picks the target: monster 2 is named only here and not in the call.
    caster.foe = 2;
    // More than the greatest damage of 17, so the goblin lives and the loss can be measured.
    target.hit_points = 40;
    bolt beam = direct_effect(direct_effect_smiting);
    smite_monster(beam, 1);
    EXPECT_TRUE(was_printed("The goblin is smitten."));
    EXPECT_GE(40 - target.hit_points, 7);
    EXPECT_LE(40 - target.hit_points, 17);

    // Below the least damage of 7, so any smiting kills.
    target.hit_points = 1;
    bolt again = direct_effect(direct_effect_smiting);
    smite_monster(again, 1);
    EXPECT_FALSE(target.is_alive());
}

TEST_F(smiting, brain_feeding_leaves_a_monster_alone) {
    monsters& caster = make(1, MONS_GOBLIN, coord_def(57, 55), BEH_WANDER);
    monsters& target = make(2, MONS_GOBLIN, coord_def(55, 57), BEH_WANDER);
    caster.foe = 2;
    // A monster has no intelligence to lose here, so unchanged hit points are the whole
    // expectation.
    const int hp = target.hit_points;
    bolt beam = direct_effect(direct_effect_brain_feed);
    smite_monster(beam, 1);
    EXPECT_EQ(target.hit_points, hp);
}

}  // namespace
