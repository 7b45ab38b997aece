// Joining a god at its altar: the refusals, the questions, and coming back to a god.
#include <gtest/gtest.h>

#include <string>

#include "altar_level.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/altars.h"
#include "religion/prayer.h"
#include "world/player.h"

namespace {

using joining = altar_level;

// Every row must leave the player godless and name the refusing god. No answers are queued for
// these rows, so the refusal has to come before the questions.
TEST_F(joining, gods_refuse_those_they_do_not_accept) {
    struct row {
        int species;
        int undead;
        int god;
    };
    // The first three rows are refused for the species, the fourth for the undead state of a
    // human, and the last because a human is no orc.
    const row rows[] = {
        {SPECIES_DEMONSPAWN, 0, GOD_ZIN},
        {SPECIES_DEMONSPAWN, 0, GOD_SHINING_ONE},
        {SPECIES_DEMONSPAWN, 0, GOD_ELYVILON},
        {SPECIES_HUMAN, 1, GOD_ZIN},
        {SPECIES_HUMAN, 0, GOD_BEOGH},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "species " << r.species << " god " << r.god);
        // Two rows expect the same sentence from Zin, so an old line left in the history could
        // pass for the later refusal.
        messages.history.clear();
        you.species = r.species;
        you.undead_state = r.undead;
        join_religion_at_altar(r.god);
        EXPECT_EQ(you.religion, GOD_NONE);
        EXPECT_TRUE(was_printed(god_name(r.god) + " does not accept worship from those such as you!"));
    }
    // Neither rule keeps a demonspawn from an evil god or a hill orc from Beogh.
    you.undead_state = 0;
    for (const auto& [species, god] : {std::pair{SPECIES_DEMONSPAWN, GOD_MAKHLEB}, std::pair{SPECIES_HILL_ORC, GOD_BEOGH}}) {
        // The first pair ends with the player following Makhleb; without this reset the hill orc
        // would come to Beogh's altar as another god's worshipper.
        you.religion = GOD_NONE;
        you.species = species;
        // The queue holds a space and then one answer for each of the two questions.
        type(" yY");
        join_religion_at_altar(god);
        EXPECT_EQ(you.religion, god);
    }
}

TEST_F(joining, both_questions_must_be_answered_yes) {
    you.species = SPECIES_HUMAN;
    // The first answer is yes and the second no, which shows that the second question alone can
    // still stop the joining.
    type(" yn");
    join_religion_at_altar(GOD_OKAWARU);
    EXPECT_EQ(you.religion, GOD_NONE);
    EXPECT_TRUE(printed_in_order({"You kneel at the altar of Okawaru.", "Do you wish to join this religion?"}));
    type(" yY");
    join_religion_at_altar(GOD_OKAWARU);
    EXPECT_EQ(you.religion, GOD_OKAWARU);
    EXPECT_EQ(you.piety, 15);
    EXPECT_EQ(you.gift_timeout, 0);
    // The count is 1 after two visits to the altar, so the declined attempt was not counted as
    // worship.
    EXPECT_EQ(you.worshipped[GOD_OKAWARU], 1);
    EXPECT_TRUE(was_printed("Okawaru welcomes you!"));
}

TEST_F(joining, a_returning_worshipper_is_asked_to_rejoin_and_welcomed_back) {
    you.species = SPECIES_NAGA;
    // An earlier worship on record turns "join" into "rejoin" and "welcomes you" into "welcomes
    // you back". The penance of 5 must be gone once the god has taken the player in again.
    you.worshipped[GOD_TROG] = 1;
    you.penance[GOD_TROG] = 5;
    type(" yY");
    join_religion_at_altar(GOD_TROG);
    EXPECT_TRUE(printed_in_order({"You coil in front of the altar of Trog.", "Do you wish to rejoin this religion?",
                                  "Trog welcomes you back!",
                                  "You can now call upon Trog to burn books in your surroundings."}));
    EXPECT_EQ(you.worshipped[GOD_TROG], 2);
    EXPECT_EQ(you.penance[GOD_TROG], 0);
}

TEST_F(joining, lugonu_owed_penance_is_displeased_and_takes_no_worshipper) {
    you.penance[GOD_LUGONU] = 10;
    // No answers are queued, since the debt to Lugonu ends the visit before the questions. Trog in
    // the test above forgives his penance on rejoining instead.
    join_religion_at_altar(GOD_LUGONU);
    EXPECT_EQ(you.religion, GOD_NONE);
    EXPECT_TRUE(was_printed("Lugonu is most displeased with you!"));
    // His act follows, and it works off nothing.
    EXPECT_TRUE(was_printed("Lugonu sends minions to punish you.") ||
                was_printed("Lugonu's minions fail to arrive.") || was_printed("Lugonu sends a demon after you!") ||
                was_printed("Lugonu's demon is unavoidably detained."));
    EXPECT_EQ(you.penance[GOD_LUGONU], 10);
}

TEST_F(joining, praying_at_another_gods_altar_offers_to_join_but_not_to_a_demigod) {
    stand_on_altar(GOD_SIF_MUNA);
    you.species = SPECIES_DEMIGOD;
    pray_command();
    EXPECT_TRUE(was_printed("Sorry, a being of your status cannot worship here."));
    // A refused prayer costs no turn, so the flag must still be down before the same altar is
    // tried again as a human.
    EXPECT_FALSE(you.turn_is_over);
    you.species = SPECIES_HUMAN;
    type(" yY");
    pray_command();
    EXPECT_EQ(you.religion, GOD_SIF_MUNA);
    EXPECT_TRUE(was_printed("Sif Muna welcomes you!"));
}

}  // namespace
