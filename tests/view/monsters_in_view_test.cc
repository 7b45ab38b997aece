/*
 * Covers what happens when an orc and an orcish player meet: a hostile orc may convert, and a
 * friendly gift orc may turn on the player. Both outcomes depend on the player's species and
 * religion and on the orc's flags, which each case sets before the call.
 */
#include "view/monsters_in_view.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "world/level_state.h"
#include "world/player.h"
#include "names/species.h"
#include "religion/orc_conversion.h"

namespace {

class orc_reaction : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_level.view_objects.init(feat_floor);
        you.species = SPECIES_HILL_ORC;
    }
};

TEST_F(orc_reaction, an_orc_seeing_a_follower_of_beogh_is_tried_once) {
    you.religion = 14;
    you.piety = 200;
    you.experience_level = 27;
    // The kneeling messages of many rounds would fill the window.
    messages.muted = true;
    int converted = 0;
    for (int round = 0; round < 20; ++round) {
        monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
        orc.attitude = ATT_HOSTILE;
        orc.foe = FOE_PLAYER;
        orc.flags = 0;
        orc_reaction_on_sight(orc, true);
        EXPECT_TRUE(orc.flags & MF_ORC_REACTION_TRIED);
        const int attitude = orc.attitude;
        converted += attitude == ATT_FRIENDLY;
        // Made hostile again by hand: with the tried flag set, a second sighting must not convert
        // it.
        orc.attitude = ATT_HOSTILE;
        orc_reaction_on_sight(orc, true);
        EXPECT_EQ(orc.attitude, ATT_HOSTILE);
    }
    // Conversion is a matter of chance, so one success in twenty fresh orcs is enough.
    EXPECT_GT(converted, 0);
}

TEST_F(orc_reaction, a_gift_orc_deserts_an_apostate_and_others_are_left_alone) {
    monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    orc.attitude = ATT_FRIENDLY;
    orc.flags = MF_ORC_REACTION_TRIED | MF_GOD_GIFT;
    you.species = SPECIES_HUMAN;
    orc_reaction_on_sight(orc, true);
    EXPECT_EQ(orc.attitude, ATT_FRIENDLY);
    you.species = SPECIES_HILL_ORC;
    // The tried flag is already set, yet it does not prevent desertion.
    orc_reaction_on_sight(orc, true);
    EXPECT_EQ(orc.attitude, ATT_HOSTILE);
    EXPECT_EQ(orc.foe, FOE_PLAYER);
}

}  // namespace
