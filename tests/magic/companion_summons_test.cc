/*
 * Casts the spells that bring companions and checks what arrives, whose side it is on and what the
 * cast uses up. Results are read from the level's monster table, where a type of -1 marks a free
 * entry, and from pack slot 0 for the spell that turns sticks into snakes. Low powers pin down
 * outcomes that would otherwise be random.
 */
#include "magic/companion_summons.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "monsters/monster_queries.h"
#include "names/skill_names.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

class companion_summons : public spell_floor_level {
protected:
    static int count_of(int type) {
        int n = 0;
        for (const monsters& m : current_level.mons)
            n += m.type == type;
        return n;
    }
    static const monsters* first_of(int type) {
        for (const monsters& m : current_level.mons)
            if (m.type == type)
                return &m;
        return nullptr;
    }
    // The weapon entry names a pack slot, so the item must go into slot 0 as well as being marked
    // as wielded.
    void wield(const item_record& item) {
        put_in_pack(0, item);
        you.equipment[EQ_WEAPON] = 0;
    }
};

TEST_F(companion_summons, a_weak_summoner_always_angers_the_dragon) {
    cast_summon_dragon(5);
    const monsters* dragon = first_of(MONS_DRAGON);
    ASSERT_NE(dragon, nullptr);
    EXPECT_FALSE(monster_is_friendly(*dragon));
    EXPECT_TRUE(was_printed("A dragon appears. It doesn't look very happy.")) << message_log();
}

TEST_F(companion_summons, a_weak_caller_always_gets_a_jackal) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        // The return value is the new monster's slot. It is checked before use because a negative
        // one would index outside the table.
        const int slot = cast_call_canine_familiar(10);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(current_level.mons[slot].type, MONS_JACKAL);
        EXPECT_TRUE(monster_is_friendly(current_level.mons[slot]));
    }
}

TEST_F(companion_summons, butterflies_come_three_to_fifteen_at_a_time) {
    for (const int power : {0, 200}) {
        SCOPED_TRACE(power);
        SetUp();
        cast_summon_butterflies(power);
        EXPECT_GE(count_of(MONS_BUTTERFLY), 3);
        // Power 0 still brings 3 to 5, and power 200 may bring up to 15.
        EXPECT_LE(count_of(MONS_BUTTERFLY), power == 0 ? 5 : 15);
    }
}

struct snake_case {
    const char* name;
    item_record wielded;
    int quantity;
    int transmigration;
    // Compared for equality below: exactly this many snakes appear and this many items leave the
    // stack.
    int made_at_most;
    bool hostile;
};

TEST_F(companion_summons, sticks_to_snakes_by_what_is_wielded) {
    item_record arrow = make_item(ICLASS_MISSILE, MI_ARROW);
    item_record staff = make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF, {.flags = IFLAG_CURSED});
    // One arrow gives one snake. Three arrows without skill also give one, which leaves 2 in the
    // stack. The cursed staff gives a hostile snake.
    const snake_case cases[] = {
        {"one arrow, much skill", arrow, 1, 27, 1, false},
        {"three arrows, no skill", arrow, 3, 0, 1, false},
        {"cursed quarterstaff", staff, 1, 27, 1, true},
    };
    for (const snake_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item_record item = c.wielded;
        item.quantity = static_cast<short>(c.quantity);
        wield(item);
        you.skills[SKILL_TRANSMIGRATION] = static_cast<unsigned char>(c.transmigration);
        cast_sticks_to_snakes(100);
        // Counts the used entries as 200 less the free ones, so it relies on a table of 200
        // monsters. Every used entry is taken for a snake, which holds because nothing else is
        // placed on the level.
        const int snakes = 200 - [] {
            int free = 0;
            for (const monsters& m : current_level.mons)
                free += m.type == -1;
            return free;
        }();
        EXPECT_EQ(snakes, c.made_at_most);
        EXPECT_EQ(you.inventory[0].quantity, c.quantity - c.made_at_most);
        EXPECT_TRUE(was_printed("You create a snake!")) << message_log();
        for (const monsters& m : current_level.mons)
            if (m.type != -1) {
                EXPECT_EQ(monster_is_friendly(m), !c.hostile);
            }
    }
}

TEST_F(companion_summons, a_cursed_stick_is_used_up_even_with_no_room_for_the_snake) {
    for (const hex_vec& offset : hex_disc(3))
        if (offset != hex_vec(0, 0))
            set_feature(player_pos() + offset, feat_rock);
    wield(make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF, {.flags = IFLAG_CURSED}));
    cast_sticks_to_snakes(100);
    // The stick is spent and the message printed although every cell within 3 is rock.
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_TRUE(was_printed("You create a snake!")) << message_log();
}

TEST_F(companion_summons, nothing_wielded_or_no_stick_feels_slithery) {
    cast_sticks_to_snakes(100);
    EXPECT_TRUE(only_message_is("Your hands feel slithery!")) << message_log();
    wield(make_item(ICLASS_WEAPON, WPN_LONG_SWORD));
    // The check below wants a single message, so the line from the first cast has to go.
    messages.history.clear();
    cast_sticks_to_snakes(100);
    EXPECT_TRUE(only_message_is("Your hands feel slithery!")) << message_log();
    EXPECT_EQ(you.inventory[0].quantity, 1);
}

}  // namespace
