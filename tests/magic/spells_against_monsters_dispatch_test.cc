// The summoning, touch and view spells reach their effects through the dispatch table.
#include <gtest/gtest.h>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "../support/target_builder.h"
#include "combat/bolt.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_table.h"
#include "world/monster_type_ids.h"

namespace {

// Casts through carry_out_spell, so that a number wired to the wrong effect in the dispatch table
// fails here even if the effect itself works.
class monster_spell_dispatch : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        init_spell_index();
        you.hp = you.hp_max = 200;
        you.intel = 20;
    }
    // Every cast uses power 50 and a fresh beam. The target is taken by value with a default, so
    // one cast cannot leave a changed target to the next.
    int cast(int spell, target_result target = target_result()) {
        bolt beam;
        return carry_out_spell(spell, 50, beam, target);
    }
};

TEST_F(monster_spell_dispatch, each_spell_says_its_first_words) {
    struct row {
        int spell;
        const char* message;
    };
    // Some numbers share an effect and so a message, as 50 and 92 or 119 and 120 do. Rows that
    // fizzle or find nothing are still expected to report SPELL_CARRIED_OUT: a spell without
    // effect counts as cast.
    const row rows[] = {
        {36, "You radiate a sickly green light!"},
        {46, "You attempt to repel the undead."},
        {47, "You speak a Word of immense power!"},
        {50, "Send 'em back where they came from!"},
        {92, "Send 'em back where they came from!"},
        {72, "You call on the undead to aid you!"},
        {78, "The heat is drained from your surroundings."},
        {80, "A chill wind blows around you."},
        {86, "You open a gate to the realm of Zin!"},
        {91, "You are momentarily dazzled by a brilliant golden light."},
        {119, "You open a gate to Pandemonium!"},
        {120, "You open a gate to Pandemonium!"},
        {117, "Your hands twitch."},
        {201, "You need to wield a piece of raw flesh for this spell to be effective!"},
        {45, "The spell fizzles."},
        {164, "The spell fizzles."},
        {71, "There isn't anything there!"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        // Without this, a message left by an earlier row could satisfy a later one that shares its
        // text.
        messages.history.clear();
        EXPECT_EQ(cast(r.spell, target_on_cell(coord_def(60, 55))), SPELL_CARRIED_OUT);
        EXPECT_TRUE(was_printed(r.message));
    }
}

TEST_F(monster_spell_dispatch, the_summons_bring_their_creatures) {
    struct row {
        int spell;
        int type;
    };
    // A type of -1 stands for spells whose creature is not fixed; for those the test asks only
    // that something came.
    const row rows[] = {{49, -1}, {51, MONS_SCORPION}, {61, -1}, {62, -1}, {80, MONS_ICE_BEAST}, {86, MONS_ANGEL}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        for (monsters& m : current_level.mons)
            m = monsters();
        // The grid holds monster indices by cell, so it has to be emptied together with the table.
        // Otherwise cells would still point at slots that are now blank.
        current_level.monster_grid.init(NO_MONSTER);
        EXPECT_EQ(cast(r.spell), SPELL_CARRIED_OUT);
        int came = 0;
        for (const monsters& m : current_level.mons)
            if (m.is_alive()) {
                ++came;
                if (r.type >= 0) {
                    EXPECT_EQ(m.type, r.type);
                }
            }
        EXPECT_GT(came, 0);
    }
}

TEST_F(monster_spell_dispatch, a_cancelled_touch_or_elemental_costs_nothing_but_crush_is_spent) {
    for (const int spell : {75, 76, 163, 77}) {
        SCOPED_TRACE(spell);
        // Key 27 is Escape. It is queued before the cast, because the prompt reads it while
        // carry_out_spell is running.
        host().push_key(27);
        EXPECT_EQ(cast(spell), SPELL_ABORTED);
    }
    host().push_key(27);
    // Spell 127 is the exception: the same Escape at its prompt still reports the spell as carried
    // out.
    EXPECT_EQ(cast(127), SPELL_CARRIED_OUT);
    host().push_text("l");
    // Answering the prompt is what commits the touch spell. With a direction given and nobody
    // there, it is spent, unlike the Escape above.
    EXPECT_EQ(cast(75), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("There isn't anything close enough!"));
}

}  // namespace
