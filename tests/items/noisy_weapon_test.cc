// Talking weapons: the line a drawn text becomes, and the per-turn handler's speech, noise,
// silence and redraw request.
#include "items/noisy_weapon.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/seeded_draws.h"
#include "../support/speech_fixture.h"
#include "deck_fixture.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/special_wield.h"
#include "monsters/monster_stats.h"
#include "ui/message_channel.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Each row gives a drawn text, whether the singing sword speaks, and the weapon's name, then the
// expected channel and line. The fallback brings its own channel, talk for the sword and sound for
// other weapons, unless a channel word has already set one: "DANGER:" keeps danger and adds the
// sword's fallback. A text without a channel word is talk for either weapon. The row "It glints.
// VISUAL" shows that this word rules a text out even when it does not stand at the front.
TEST(weapon_line, prefixes_fallbacks_and_placeholders_give_the_line_and_channel) {
    const struct {
        const char* text;
        bool singing;
        const char* name;
        int channel;
        const char* said;
    } rows[] = {
        {"", true, "Singing Sword", MSGCH_TALK, "The Singing Sword sings."},
        {"", false, "dagger of Doom", MSGCH_SOUND, "You hear a strange noise."},
        {"SOUND:A hum rises.", true, "Singing Sword", MSGCH_SOUND, "A hum rises."},
        {"DANGER:Blood!", false, "axe", MSGCH_DANGER, "Blood!"},
        {"WARN:Careful.", false, "axe", MSGCH_WARN, "Careful."},
        {"PLAIN:@The_weapon@ twitches.", false, "axe", MSGCH_PLAIN, "The axe twitches."},
        {"TALK:Hello.", false, "axe", MSGCH_TALK, "Hello."},
        // Only the first colon splits, and only the channel words are prefixes.
        {"SOUND:Notes: three.", true, "Singing Sword", MSGCH_SOUND, "Notes: three."},
        {"LOUD:A hum.", true, "Singing Sword", MSGCH_TALK, "LOUD:A hum."},
        {"sound:A hum.", true, "Singing Sword", MSGCH_TALK, "sound:A hum."},
        {":A hum.", true, "Singing Sword", MSGCH_TALK, ":A hum."},
        // Visual, spell and enchantment texts give way to the fallback.
        {"VISUAL:@The_weapon@ glints.", true, "Singing Sword", MSGCH_TALK, "The Singing Sword sings."},
        {"It glints. VISUAL", false, "axe", MSGCH_SOUND, "You hear a strange noise."},
        {"SPELL:It casts.", true, "Singing Sword", MSGCH_TALK, "The Singing Sword sings."},
        {"ENCHANT:It glows.", false, "axe", MSGCH_SOUND, "You hear a strange noise."},
        // A channel word with nothing after it keeps its channel for the fallback.
        {"DANGER:", true, "Singing Sword", MSGCH_DANGER, "The Singing Sword sings."},
        // The Singing Sword is a name; other weapons are the player's.
        {"@Your_weapon@ hums; @your_weapon@ hums.", true, "Singing Sword", MSGCH_TALK,
         "The Singing Sword hums; the Singing Sword hums."},
        {"@Your_weapon@ hums; @your_weapon@ hums.", false, "dagger of Doom", MSGCH_TALK,
         "Your dagger of Doom hums; your dagger of Doom hums."},
        {"@The_weapon@, @the_weapon@ and a @weapon@.", false, "club", MSGCH_TALK, "The club, the club and a club."},
        // What a name brings in is never replaced again.
        {"", true, "sword {@weapon@}", MSGCH_TALK, "The sword {@weapon@} sings."},
        {"@weapon@ hums.", false, "@Your_weapon@", MSGCH_TALK, "@Your_weapon@ hums."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.text) + (r.singing ? " (sword)" : " (noisy)"));
        const weapon_line line = weapon_line_from_text(r.text, r.singing, r.name);
        EXPECT_EQ(line.channel, r.channel);
        EXPECT_EQ(line.text, r.said);
    }
}

// A wielded talking weapon in slot 0 on a level of floor, a sleeping orc 10 cells away, and a
// speech database of the test's own.
class talking_weapon : public deck_fixture {
protected:
    talking_weapon() {
        item_record sword;
        // EXPECT rather than ASSERT, because ASSERT returns from the function on failure and gtest
        // does not allow that in a constructor.
        EXPECT_TRUE(make_fixed_artefact_weapon(sword, false, SPWPN_SINGING_SWORD));
        sword.quantity = 1;
        sword.flags |= IFLAG_FULLY_KNOWN;
        carry(0, sword);
        you.equipment[EQ_WEAPON] = 0;
        // The handler needs both this state and a wielded weapon. The state alone selects whose
        // speech is drawn, so later tests switch it without changing the item in the slot.
        you.special_wield = SPECIAL_WIELD_SINGING_SWORD;
        monsters& orc = current_level.mons[0];
        orc.type = MONS_ORC;
        // Called once the type is set, since the stats are those of the type.
        init_monster_stats(orc);
        orc.x = 50;
        orc.y = 40;
        orc.behaviour = BEH_SLEEP;
        // The grid entry is the orc's index in mons and has to agree with its x and y, so that a
        // search by cell and a walk through the array find the same monster.
        current_level.monster_grid[50][40] = 0;
    }

    // One turn whose speech roll succeeds.
    static void speaking_turn() {
        // Seeds the generator so that the one-in-twenty roll comes out in favour of speech. This
        // is done again before each call, because the handler uses up draws.
        seed_with_draws({{20, 0, 0}});
        noisy_weapon_speech();
    }
    static bool orc_asleep() { return current_level.mons[0].behaviour == BEH_SLEEP; }
};

TEST_F(talking_weapon, a_database_line_is_said_on_its_channel_and_wakes_the_level) {
    // The text holds one entry: a separator line, the key, a blank line and the line to say. The
    // database is a named local so that it lasts through the test; an unnamed one would be gone at
    // the end of this statement.
    const speech_fixture_database database(speech_file_text{"%%%%\nSinging Sword\n\nSOUND:@Your_weapon@ rings.\n"});
    speaking_turn();
    EXPECT_TRUE(only_message_is("The Singing Sword rings."));
    EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
    // The orc slept ten cells away, so finding it awake shows that the speech also made noise and
    // did not merely print.
    EXPECT_FALSE(orc_asleep());
}

TEST_F(talking_weapon, a_missing_entry_gives_each_weapons_fallback) {
    // The one key here matches neither weapon, so both calls draw no text and have to fall back.
    const speech_fixture_database database(speech_file_text{"%%%%\nsomething else\n\nHello.\n"});
    speaking_turn();
    EXPECT_TRUE(only_message_is("The Singing Sword sings."));
    EXPECT_EQ(last_printed_channel(), MSGCH_TALK);

    // only_message_is accepts a single message, so the sword's line has to go before the second
    // weapon speaks.
    messages.history.clear();
    you.special_wield = SPECIAL_WIELD_NOISES;
    speaking_turn();
    EXPECT_TRUE(only_message_is("You hear a strange noise."));
    EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
}

TEST_F(talking_weapon, the_noisy_entry_speaks_of_the_players_own_weapon) {
    const speech_fixture_database database(speech_file_text{"%%%%\nnoisy weapon\n\n@Your_weapon@ yawns.\n"});
    // The dagger takes over slot 0, which the equipment entry still names, so it is wielded
    // without a further step. Its state has to be changed as well, or the sword's entry would be
    // looked up.
    carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER, {.flags = IFLAG_FULLY_KNOWN}));
    you.special_wield = SPECIAL_WIELD_NOISES;
    speaking_turn();
    EXPECT_TRUE(only_message_is("Your dagger yawns."));
}

TEST_F(talking_weapon, format_directives_in_a_text_are_printed_as_they_stand) {
    // If the text itself were used as a format, %s and %n would reach for arguments that were not
    // passed. The line has to come out character by character as written.
    const speech_fixture_database database(speech_file_text{"%%%%\nSinging Sword\n\n%s %d %n 100%\n"});
    speaking_turn();
    EXPECT_TRUE(only_message_is("%s %d %n 100%"));
}

TEST_F(talking_weapon, it_speaks_about_one_turn_in_twenty) {
    const speech_fixture_database database(speech_file_text{"%%%%\nSinging Sword\n\nLa.\n"});
    // With a fixed seed the count is the same on each run. 2000 turns at one in twenty give about
    // 100 lines, and the limits leave wide room around that.
    seed_rng(8);
    for (int turn = 0; turn < 2000; ++turn)
        noisy_weapon_speech();
    const int said = static_cast<int>(printed_messages().size());
    EXPECT_GT(said, 60);
    EXPECT_LT(said, 150);
}

TEST_F(talking_weapon, silence_keeps_it_quiet_and_makes_no_noise) {
    const speech_fixture_database database(speech_file_text{"%%%%\nSinging Sword\n\nLa.\n"});
    you.duration[DURATION_SILENCE] = 10;
    seed_rng(8);
    // Without the silence, 400 turns would bring about 20 lines, so an empty history is no
    // accident of the rolls.
    for (int turn = 0; turn < 400; ++turn)
        noisy_weapon_speech();
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_TRUE(orc_asleep());
}

TEST_F(talking_weapon, nothing_wielded_or_a_state_without_effect_does_nothing) {
    const speech_fixture_database database(speech_file_text{"%%%%\nSinging Sword\n\nLa.\n"});
    // The state still names the singing sword here, so only the empty hand can keep it quiet. The
    // loop further down turns this round: a wielded weapon with states that do nothing.
    you.equipment[EQ_WEAPON] = -1;
    for (int turn = 0; turn < 200; ++turn)
        noisy_weapon_speech();
    you.equipment[EQ_WEAPON] = 0;
    // The cast gives the braced list a single element type; an enumerator beside plain ints would
    // leave the type of the list undecided.
    for (const int state : {5, 11, 49, static_cast<int>(SPECIAL_WIELD_WRATH_OF_TROG)}) {
        you.special_wield = static_cast<unsigned char>(state);
        for (int turn = 0; turn < 200; ++turn)
            noisy_weapon_speech();
    }
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_FALSE(you.wield_change);
    EXPECT_TRUE(orc_asleep());
}

TEST_F(talking_weapon, the_weapon_line_is_redrawn_only_when_a_plus_or_the_colour_changed) {
    item_record& sword = you.inventory[0];
    you.special_wield = SPECIAL_WIELD_SWORD_OF_POWER;
    // At 100 hit points the handler works out 10 for both plusses. Starting from 10 nothing
    // changes and no redraw is asked for; starting from 9 the plus is put back to 10 and the
    // redraw follows.
    you.hp = 100;
    sword.plus = sword.plus2 = 10;
    noisy_weapon_speech();
    EXPECT_FALSE(you.wield_change);
    sword.plus2 = 9;
    noisy_weapon_speech();
    EXPECT_TRUE(you.wield_change);
    EXPECT_EQ(sword.plus2, 10);

    // The mace's colour alone is a change.
    you.wield_change = false;
    you.special_wield = SPECIAL_WIELD_MACE_OF_VARIABILITY;
    // Runs until a turn changes the colour and leaves both plusses alone, at most 200 turns. The
    // check after the loop makes sure that such a turn did come up, since otherwise the case would
    // go untested.
    bool colour_only = false;
    seed_rng(3);
    for (int turn = 0; turn < 200 && !colour_only; ++turn) {
        const item_record before = sword;
        // Cleared each turn, so that the flag tells of this turn's change and not of an earlier
        // one.
        you.wield_change = false;
        noisy_weapon_speech();
        const bool plusses_same = sword.plus == before.plus && sword.plus2 == before.plus2;
        if (plusses_same) {
            EXPECT_EQ(you.wield_change, sword.colour != before.colour);
        }
        colour_only = plusses_same && sword.colour != before.colour;
    }
    EXPECT_TRUE(colour_only);
}

}  // namespace
