// The Hells' menace: about every other slow update a message, with demons and other monsters.
#include "game/hell_menace.h"

#include <map>
#include <string>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "player/hit_points.h"
#include "world/player.h"
#include "ui/message_channel.h"
#include "../support/walking_level.h"

namespace {

// Fixture that puts the player in the middle of a walled room seven cells wide and five high, on
// an ordinary level of Gehenna. Every test starts from this state; the test of other places
// overwrites branch and level type itself.
class hell_menace_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#########", "#.......#", "#.......#", "#...@...#", "#.......#", "#.......#", "#########"});
        current_level.view_objects.init(1);  // the room in view: summons come near the player
        you.branch = BRANCH_GEHENNA;
        you.level_type = 0;
    }

    // Each text with its channel, for a player who smells.
    static std::map<std::string, int> menace_texts() {
        std::map<std::string, int> texts;
        // Rolls 0 to 16 cover the whole message table. The player is taken to smell, so roll 7
        // enters as "You smell brimstone." and the text about raining brimstone is absent from the
        // map.
        for (int roll = 0; roll < 17; ++roll)
            texts[hell_menace_message(roll, true).text] = hell_menace_message(roll, true).channel;
        return texts;
    }

    // The miscasts among the menaces hurt, drain and rot; the player is made whole before each
    // update so that the test counts what comes rather than dying of it.
    static void make_whole() {
        you.base_hp = 5000;
        set_hit_points(1000, true);
        you.experience_level = 10;
        you.experience = 100000;
    }

    static void clear_monsters() {
        for (monsters& m : current_level.mons)
            m = monsters();
        // The grid holds indexes into the monster array, so it must be emptied together with the
        // array, or cells would still point at slots that no longer hold a monster.
        current_level.monster_grid.init(NO_MONSTER);
    }
};

TEST_F(hell_menace_test, messages_take_the_channel_of_their_kind) {
    const struct { int roll; bool smells; const char* text; int channel; } rows[] = {
        {0, true, "\"You will not leave this place.\"", MSGCH_TALK},
        {6, true, "\"We have you now!\"", MSGCH_TALK},
        {7, true, "You smell brimstone.", MSGCH_PLAIN},
        {7, false, "Brimstone rains from above.", MSGCH_PLAIN},
        {9, true, "You shiver with fear.", MSGCH_PLAIN},
        {10, true, "You feel a terrible foreboding...", MSGCH_WARN},
        {14, true, "You sense a hostile presence.", MSGCH_WARN},
        {15, true, "A gut-wrenching scream fills the air!", MSGCH_SOUND},
        {16, false, "You hear words spoken in a strange and terrible language...", MSGCH_SOUND},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.roll);
        const menace_message message = hell_menace_message(row.roll, row.smells);
        EXPECT_STREQ(message.text, row.text);
        EXPECT_EQ(message.channel, row.channel);
    }
    // The map is keyed by text, so two rolls with the same words would merge into one entry. A
    // size of 17 shows that all the texts differ.
    EXPECT_EQ(menace_texts().size(), 17u);
}

// Runs 200 updates, starting each with no messages and no monsters, so that whatever is found
// afterwards came from that one call.
TEST_F(hell_menace_test, about_every_other_update_menaces_and_brings_hostile_monsters) {
    const std::map<std::string, int> texts = menace_texts();
    int menaces = 0, summoned = 0, fiends = 0;
    for (int call = 0; call < 200; ++call) {
        forget_said();
        make_whole();
        hell_menace();
        // An empty history means this update stayed quiet. Otherwise the entry at index 0 must be
        // one of the menace texts; later entries are not checked, since a miscast may print its
        // own.
        if (messages.history.total() > 0) {
            const auto& first = messages.history.at(0);
            // This has to be an ASSERT: the map's at() below throws for a text it does not hold.
            ASSERT_TRUE(texts.count(first.text)) << first.text;
            EXPECT_EQ(first.channel, texts.at(first.text)) << first.text;
            ++menaces;
        }
        for (const monsters& m : current_level.mons) {
            if (m.type == -1)
                continue;
            ++summoned;
            fiends += m.type == MONS_FIEND;
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
        }
        clear_monsters();
    }
    // An even chance gives about 100 menaces in 200 updates, with a standard deviation near 7, so
    // the bounds of 80 and 120 leave almost three deviations on either side.
    EXPECT_GT(menaces, 80);
    EXPECT_LT(menaces, 120);
    EXPECT_GT(summoned, menaces / 2);
    EXPECT_GT(fiends, 0);
}

TEST_F(hell_menace_test, nothing_happens_and_nothing_is_drawn_outside_the_hells) {
    // The last row stays in Gehenna but has level type 1, which shows that the branch alone is not
    // enough.
    const struct { int branch, level_type; } places[] = {
        {BRANCH_DUNGEON, 0}, {BRANCH_VESTIBULE_OF_HELL, 0}, {BRANCH_GEHENNA, 1}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.branch);
        you.branch = place.branch;
        you.level_type = place.level_type;
        seed_rng(7);
        // The first number after seed 7 is noted, then the generator is seeded again before the
        // call. If hell_menace drew even one number, the next draw would be the second of the
        // sequence and differ from the noted one.
        const std::uint32_t first_draw = random_int();
        seed_rng(7);
        hell_menace();
        EXPECT_EQ(random_int(), first_draw);
        EXPECT_EQ(said(), "");
    }
}

}  // namespace
