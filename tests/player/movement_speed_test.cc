// The time of one step, the stealth score and the burden states that feed both.
#include "player/movement_speed.h"
#include "world/player.h"
#include "player/player_armour_weight.h"

#include <functional>

#include <gtest/gtest.h>

#include "player/burden_update.h"
#include "names/mutation_type.h"
#include "player/player_burden.h"
#include "names/species.h"
#include "names/skill_names.h"
#include "player/transformation_type.h"
#include "../support/walking_level.h"

namespace {

using movement_speed_test = walking_level;

// One row of the two tables below: the setup runs on a fresh player standing on floor, and
// expected is the step time in one table and the stealth score in the other.
struct speed_case {
    const char* name;
    std::function<void()> setup;
    int expected;
};

// Smaller numbers are faster, with 10 for a plain player. Effects are not fixed subtractions: the
// same two levels of fast movement take 3 off a plain player (10 to 7) but 5 off a naga (14 to 9).
TEST_F(movement_speed_test, step_time_follows_form_gear_effects_and_burden) {
    const speed_case cases[] = {
        {"plain", [] {}, 10},
        {"burdened", [] { you.burden_state = BS_BURDENED; }, 11},
        {"overloaded", [] { you.burden_state = BS_OVERLOADED; }, 13},
        {"spider", [] { you.attribute[ATTR_TRANSFORMATION] = TRAN_SPIDER; }, 8},
        {"swift", [] { you.duration[DURATION_SWIFTNESS] = 5; }, 8},
        {"swift in shallow water",
         [] {
             // Shallow water cancels the gain of swiftness, so 8 goes back to 10.
             you.duration[DURATION_SWIFTNESS] = 5;
             set_feature(here(), feat_shallow);
         },
         10},
        {"fast movement 2", [] { you.mutation[MUT_FAST_MOVEMENT] = 2; }, 7},
        {"bat and swift never below 6",
         [] {
             // Form and swiftness together stop at 6, the same time that the swimming merfolk
             // gets.
             you.attribute[ATTR_TRANSFORMATION] = TRAN_BAT;
             you.duration[DURATION_LEVITATION] = 5;
             you.duration[DURATION_SWIFTNESS] = 5;
         },
         6},
        {"naga", [] { you.species = SPECIES_NAGA; }, 14},
        {"naga with fast movement 2",
         [] {
             you.species = SPECIES_NAGA;
             you.mutation[MUT_FAST_MOVEMENT] = 2;
         },
         9},
        {"swimming merfolk",
         [] {
             you.species = SPECIES_MERFOLK;
             set_feature(here(), feat_deep);
         },
         6},
    };
    for (const speed_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the whole player drops the effects of the previous row, and also its position,
        // which must be set again. The cell belongs to the level and not to the player, so it is
        // put back to floor separately; otherwise the water of one row would still lie under the
        // next. The setup comes last because some rows change the cell the player stands on.
        you = player();
        you.grid_pos = coord_def(55, 55);
        set_feature(here(), feat_floor);
        c.setup();
        EXPECT_EQ(player_movement_time(), c.expected);
    }
}

TEST_F(movement_speed_test, stealth_follows_skill_burden_footing_and_silence) {
    const speed_case cases[] = {
        {"dexterity alone", [] {}, 30},
        {"human stealth 2", [] { you.skills[SKILL_STEALTH] = 2; }, 60},
        {"halfling stealth 2",
         [] {
             // The same skill is worth more to a halfling: two levels add 36 to the base of 30,
             // where a human gets 30.
             you.species = SPECIES_HALFLING;
             you.skills[SKILL_STEALTH] = 2;
         },
         66},
        {"burdened", [] { you.burden_state = BS_BURDENED; }, 15},
        {"overloaded and confused",
         [] {
             you.burden_state = BS_OVERLOADED;
             you.duration[DURATION_CONFUSED] = 3;
         },
         2},
        {"levitating", [] { you.duration[DURATION_LEVITATION] = 5; }, 40},
        {"wading", [] { set_feature(here(), feat_shallow); }, 15},
        {"hooves", [] { you.mutation[MUT_HOOVES] = 1; }, 20},
        {"silenced, not below 0", [] { you.duration[DURATION_SILENCE] = 5; }, 0},
        {"berserk whatever else",
         [] {
             // The stealth effect is switched on as well, to show that berserk forces the score to
             // 0 regardless.
             you.duration[DURATION_BERSERK] = 5;
             you.duration[DURATION_STEALTH] = 5;
         },
         0},
    };
    for (const speed_case& c : cases) {
        SCOPED_TRACE(c.name);
        you = player();
        // Dexterity is the sole source of the base score of 30, and the other rows measure against
        // it. Being burdened or wading halves that to 15.
        you.dex = 10;
        you.grid_pos = coord_def(55, 55);
        set_feature(here(), feat_floor);
        c.setup();
        EXPECT_EQ(player_stealth(), c.expected);
    }
}

// The limits themselves belong to the heavier state: 3750 already burdens, and 4130 is past 4125
// while 4120 is not. The burdened line appears both on the way up and when an overloaded player
// drops something.
TEST_F(movement_speed_test, burden_states_change_at_the_limits_with_their_messages) {
    you.strength = 10;  // capacity 4500: burdened from 3750, overloaded from 4125
    const struct { int rings; int state; const char* message; } steps[] = {
        {375, BS_BURDENED, "You are being weighed down by all of your possessions."},
        {413, BS_OVERLOADED, "You are being crushed by all of your possessions."},
        {412, BS_BURDENED, "You are being weighed down by all of your possessions."},
        {374, BS_UNENCUMBERED, "Your possessions no longer seem quite so burdensome."},
    };
    // The steps build on one another. The player is not reset, so the state left by one row is
    // what the next row changes from, and reordering them would change the messages.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.rings);
        forget_said();
        you.inventory[0].item_class = ICLASS_JEWELLERY;
        // Each piece weighs 10, which lets the count move the load in small steps around the
        // limits: 375 pieces make 3750.
        you.inventory[0].quantity = static_cast<short>(step.rings);
        EXPECT_EQ(update_burden(), step.rings * 10);
        EXPECT_EQ(you.burden_state, step.state);
        EXPECT_EQ(said(), step.message);
    }
}

TEST_F(movement_speed_test, light_armour_is_no_armour_elven_make_or_a_light_kind) {
    // No body armour is worn at this point, and that counts as light.
    EXPECT_TRUE(player_wears_light_armour(false));
    item_record mail;
    mail.item_class = ICLASS_ARMOUR;
    mail.kind = ARM_CHAIN_MAIL;
    EXPECT_FALSE(is_light_armour(mail));
    // Chain mail is heavy by kind, and the flag alone is enough to make it light.
    mail.flags = ISFLAG_ELVEN;
    EXPECT_TRUE(is_light_armour(mail));
    // The flag is cleared again so that the leather passes by its kind alone.
    mail.flags = 0;
    mail.kind = ARM_LEATHER_ARMOUR;
    EXPECT_TRUE(is_light_armour(mail));
}

}  // namespace
