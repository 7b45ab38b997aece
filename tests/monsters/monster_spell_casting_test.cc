// A monster's spell choice, its announcement by kind and the cast.
#include "monsters/monster_spell_casting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "combat/bolt.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_type_predicates.h"
#include "options/option_values.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

// Serves as an empty spell slot, as the answer that nothing is chosen and as the breath of a
// caster that has none.
constexpr int none = SPELL_NO_SPELL;

// Joins the test level to a console without a screen, because casts print messages. It also puts
// back the option and the silence that tests change, so that one test cannot affect the next.
class monster_spell_casting : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        // Cleared after the level's own set-up, so that tests counting messages start from zero.
        messages.history.clear();
        saved_more_prompts = current_options.show_more_prompts;
        current_options.show_more_prompts = false;  // many casts, no keys
    }
    void TearDown() override {
        current_options.show_more_prompts = saved_more_prompts;
        // One test makes the player silent, and a duration left running would stop spoken spells
        // in later tests.
        you.duration[DURATION_SILENCE] = 0;
        messages.history.clear();
        monster_level::TearDown();
    }

    // An awake hostile monster after the player, with the six spells.
    monsters& caster(int type, coord_def cell, std::initializer_list<int> spells) {
        // The monster is made in slot 0 each time, so a second call in one test reuses the slot of
        // the first, and references to the earlier monster then mean the new one.
        monsters& m = make(0, type, cell);
        m.behaviour = BEH_SEEK;
        m.foe = FOE_PLAYER;
        m.target_x = static_cast<unsigned char>(you.grid_pos.x);
        m.target_y = static_cast<unsigned char>(you.grid_pos.y);
        // The list fills the slots from 0 upwards and must not be longer than the spell array.
        // With a shorter list, the remaining slots keep what make put there.
        int slot = 0;
        for (int spell : spells)
            m.spells[slot++] = spell;
        return m;
    }

    // A caster as caster makes it, of so many hit dice, alone on a fresh level with no messages
    // kept, and the player as at start but sturdy enough for its darts.
    monsters& caster_afresh(const player& start, int type, std::initializer_list<int> spells, int hit_dice) {
        // The level is emptied before the caster is made, since clearing it later would remove the
        // caster. The player is copied back whole first and given its hit points afterwards, or
        // the copy would undo them. The hit dice likewise come last, over those of the kind.
        clear_level(feat_floor);
        messages.history.clear();
        you = start;
        you.hp = you.hp_max = 10000;
        monsters& m = caster(type, coord_def(58, 55), spells);
        m.hit_dice = hit_dice;
        return m;
    }

    // How often each spell is chosen in so many choices.
    static std::map<int, int> choices(monsters& m, int times, bool in_view = true, int breath = none) {
        // A spell that was not chosen has no entry, so comparing the whole map also proves that
        // nothing else came up. Reading with [] gives 0 for such a spell but adds an entry, so
        // whole comparisons are made on untouched maps.
        std::map<int, int> seen;
        for (int i = 0; i < times; ++i) {
            // A new bolt for each choice keeps the result of an earlier trace from deciding the
            // next one. The aim has to be copied in, as the choice traces along the bolt it is
            // given.
            bolt beam;
            beam.target_x = m.target_x;
            beam.target_y = m.target_y;
            ++seen[monster_spell_choice(m, beam, in_view, breath)];
        }
        return seen;
    }

private:
    bool saved_more_prompts = true;
};

// Finds a demon by its property, so the test need not name a kind. The validity test comes first,
// so that the predicate is asked only about valid types, and -1 tells the caller that there is no
// such kind.
int first_true_demon() {
    for (int type = 0; type < 439; ++type)
        if (!invalid_monster_type(type) && monster_type_is_true_demon(type))
            return type;
    return -1;
}

TEST_F(monster_spell_casting, kinds_announce_their_casts_in_their_own_way) {
    const int demon = first_true_demon();
    // The demon's type goes into the rows below and from there to make, which must not be handed
    // -1.
    ASSERT_NE(demon, -1);
    struct row {
        int type;
        const char* text;
    };
    const row rows[] = {
        {MONS_GIANT_ORANGE_BRAIN, " pulsates."}, {MONS_GREAT_ORB_OF_EYES, " gazes."},
        {MONS_SHINING_EYE, " gazes."},           {MONS_NAGA, " spits poison."},
        {MONS_STEAM_DRAGON, " breathes."},       {MONS_IRON_DRAGON, " breathes."},
        {MONS_GERYON, " winds a great silver horn."}, {demon, " gestures."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        // Without this, the check for a single message would fail from the second row on.
        messages.history.clear();
        monsters& m = make(0, r.type, coord_def(58, 55));
        EXPECT_TRUE(monster_announce_spell(m, true, SPELL_MAGIC_DART, none));
        EXPECT_TRUE(only_message_is(m.name(0) + r.text));
        EXPECT_EQ(last_printed_channel(), MSGCH_MONSTER_SPELL);
    }
}

// A true answer means that the cast may go on, not that something was printed. The vapour
// submerges and the ball lightning drops to -1 hit points as their way of acting, while for the
// golem only the answer and the silence are checked.
TEST_F(monster_spell_casting, silent_kinds_act_instead_of_speaking) {
    monsters& vapour = make(0, MONS_VAPOUR, coord_def(58, 55));
    EXPECT_TRUE(monster_announce_spell(vapour, true, SPELL_MAGIC_DART, none));
    EXPECT_TRUE(monster_is_submerged(vapour));
    monsters& ball = make(1, MONS_BALL_LIGHTNING, coord_def(59, 55));
    EXPECT_TRUE(monster_announce_spell(ball, true, SPELL_MAGIC_DART, none));
    EXPECT_EQ(ball.hit_points, -1);
    monsters& golem = make(2, MONS_ELECTRIC_GOLEM, coord_def(60, 55));
    EXPECT_TRUE(monster_announce_spell(golem, true, SPELL_MAGIC_DART, none));
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(monster_spell_casting, priests_pray_and_others_speak_their_spells) {
    const std::set<std::string> prayers = {" prays.", " mumbles some strange prayers.", " utters an invocation."};
    const std::set<std::string> words = {" gestures wildly.", " mumbles some strange words.", " casts a spell."};
    monsters& priest = make(0, MONS_ORC_PRIEST, coord_def(58, 55));
    monsters& wizard = make(1, MONS_WIZARD, coord_def(59, 55));
    // Phrases are drawn at random, so they are gathered over sixty rounds. Comparing whole sets
    // then shows both that all three phrases of a kind turn up and that it does not borrow one
    // from the other kind.
    std::set<std::string> said_by_priest, said_by_wizard;
    for (int i = 0; i < 60; ++i) {
        for (monsters* m : {&priest, &wizard}) {
            messages.history.clear();
            ASSERT_TRUE(monster_announce_spell(*m, true, SPELL_MAGIC_DART, none));
            // Exactly one message makes index 0 below valid, and cutting off the name leaves only
            // the phrase.
            ASSERT_EQ(messages.history.total(), 1);
            const std::string text = printed_messages()[0].substr(m->name(0).size());
            (m == &priest ? said_by_priest : said_by_wizard).insert(text);
        }
    }
    EXPECT_EQ(said_by_priest, prayers);
    EXPECT_EQ(said_by_wizard, words);
}

// A false answer means that the cast is stopped, and it comes without a message. Geryon's horn is
// silenced just like the wizard's words, while the brain's pulsing needs no sound and goes ahead.
TEST_F(monster_spell_casting, silence_stops_spoken_spells_but_not_the_kinds_own_announcements) {
    you.duration[DURATION_SILENCE] = 10;
    monsters& wizard = make(0, MONS_WIZARD, coord_def(58, 55));
    EXPECT_FALSE(monster_announce_spell(wizard, true, SPELL_MAGIC_DART, none));
    monsters& geryon = make(1, MONS_GERYON, coord_def(59, 55));
    EXPECT_FALSE(monster_announce_spell(geryon, true, SPELL_MAGIC_DART, none));
    EXPECT_EQ(messages.history.total(), 0);
    monsters& brain = make(2, MONS_GIANT_ORANGE_BRAIN, coord_def(60, 55));
    EXPECT_TRUE(monster_announce_spell(brain, true, SPELL_MAGIC_DART, none));
    EXPECT_TRUE(only_message_is(brain.name(0) + " pulsates."));
}

// Being out of view is no reason to stop the cast: the answer stays true and only the text is
// missing. The horn is the exception, reported without a name and on the sound channel.
TEST_F(monster_spell_casting, unseen_casts_go_ahead_and_only_geryon_is_heard) {
    monsters& wizard = make(0, MONS_WIZARD, coord_def(58, 55));
    EXPECT_TRUE(monster_announce_spell(wizard, false, SPELL_MAGIC_DART, none));
    EXPECT_EQ(messages.history.total(), 0);
    monsters& geryon = make(1, MONS_GERYON, coord_def(59, 55));
    EXPECT_TRUE(monster_announce_spell(geryon, false, SPELL_MAGIC_DART, none));
    EXPECT_TRUE(only_message_is("You hear a weird and mournful sound."));
    EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
}

TEST_F(monster_spell_casting, a_draconian_breathes_its_breath_spell) {
    monsters& m = make(0, MONS_BLACK_DRACONIAN, coord_def(58, 55));
    // The last argument is the caster's breath spell. It equals the spell being cast here, which
    // selects the breathing text in place of spoken words.
    EXPECT_TRUE(monster_announce_spell(m, true, SPELL_LIGHTNING_BOLT, SPELL_LIGHTNING_BOLT));
    EXPECT_TRUE(only_message_is(m.name(0) + " breathes."));
}

TEST_F(monster_spell_casting, an_invisible_caster_is_still_announced_but_not_its_other_acts) {
    monsters& m = make(0, MONS_ORC_PRIEST, coord_def(58, 55));
    monster_add_enchantment(m, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    // Without this, the checks below could pass or fail for a caster that is still visible.
    ASSERT_FALSE(m.perceptible_to_player());
    // The channel decides: an ordinary message about an unperceived monster is dropped and
    // answered with false, while one on the spell channel is printed all the same.
    EXPECT_FALSE(monster_text_message(m, " waves."));
    EXPECT_TRUE(monster_text_message(m, " prays.", MSGCH_MONSTER_SPELL));
    EXPECT_TRUE(only_message_is(m.name(0) + " prays."));
}

TEST_F(monster_spell_casting, a_message_dropped_unread_still_counts_as_made_out) {
    monsters& m = make(0, MONS_ORC_PRIEST, coord_def(58, 55));
    // Muting drops the text but must not change the answer, which tells whether the player could
    // make out the monster. The flag is put back by hand further down, so a check that leaves the
    // test early does not belong in between.
    messages.muted = true;
    EXPECT_TRUE(monster_text_message(m, " waves."));
    EXPECT_TRUE(monster_text_message(m, " prays.", MSGCH_MONSTER_SPELL));
    monster_add_enchantment(m, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    EXPECT_FALSE(monster_text_message(m, " waves."));
    messages.muted = false;
    EXPECT_EQ(messages.history.total(), 0);
}

// The line is built in a buffer kept between messages: a short line after a long one, another
// monster's name or another description level must leave nothing of the line before.
TEST_F(monster_spell_casting, each_line_is_the_name_and_its_own_text_whatever_was_said_before) {
    const monsters& wizard = make(0, MONS_WIZARD, coord_def(58, 55));
    const monsters& orc = make(1, MONS_ORC, coord_def(57, 56));
    struct row {
        const monsters* monster;
        const char* text;
        int level;
        int channel;
    };
    // The longest line comes first, so leftovers would show in the short ones after it. The third
    // row changes the description level, and the fourth has no text, so its line must be the bare
    // name.
    const row rows[] = {
        {&wizard, " mumbles some strange words and gestures at length.", 0, MSGCH_MONSTER_SPELL},
        {&orc, " resists.", 0, 0},
        {&wizard, "!", 1, 0},
        {&orc, "", 0, 0},
        {&wizard, " is unaffected.", 0, 0},
    };
    std::vector<std::string> expected;
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(monster_text_message(*r.monster, r.text, r.channel, 0, r.level));
        expected.push_back(r.monster->name(r.level) + r.text);
        EXPECT_EQ(last_printed_channel(), r.channel);
    }
    // The whole history is compared at the end, which also shows that later messages did not alter
    // those already stored.
    EXPECT_EQ(printed_messages(), expected);
}

TEST_F(monster_spell_casting, a_caster_of_ten_hit_dice_casts_in_about_sixty_one_of_two_hundred_actions) {
    // Five equal slots make the choice certain, and a summoning needs no foe on a traced path, so
    // only the chance roll decides whether a cast happens.
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON,
                          SPELL_SUMMON_DEMON, none});
    m.hit_dice = 10;
    int cast = 0;
    for (int i = 0; i < 2000; ++i) {
        bolt beam;
        cast += monster_cast_spells(m, beam);
    }
    // The expected count is 2000 * 61 / 200 = 610. The spread of such a count is about 21, so the
    // margin of 70 on either side rarely fails by chance yet still notices a changed rate.
    EXPECT_GT(cast, 540);
    EXPECT_LT(cast, 680);
}

TEST_F(monster_spell_casting, no_cast_while_asleep_submerged_or_confused) {
    const int all_darts[] = {SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART,
                             SPELL_MAGIC_DART, SPELL_MAGIC_DART};
    // State 0 is asleep, 1 submerged and 2 confused, each tried alone so that every refusal is
    // proved separately.
    for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        monsters& m = caster(MONS_WIZARD, coord_def(58, 55), {});
        for (int i = 0; i < 6; ++i)
            m.spells[i] = all_darts[i];
        m.hit_dice = 200;  // the chance roll alone would always allow it
        if (state == 0)
            m.behaviour = BEH_SLEEP;
        else
            monster_add_enchantment(
                m, monster_enchantment(state == 1 ? ench_submerged : ench_confusion, 0, ench_source_other, 10));
        for (int i = 0; i < 20; ++i) {
            bolt beam;
            EXPECT_FALSE(monster_cast_spells(m, beam));
        }
        // Slot 0 serves the next state too, and a leftover submersion would refuse the cast
        // whatever confusion did.
        m.enchantments.clear();
    }
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(monster_spell_casting, a_bolt_is_cast_only_when_its_trace_finds_the_foe) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_MAGIC_DART, SPELL_MAGIC_DART, none, SPELL_MAGIC_DART, SPELL_MAGIC_DART, none});
    // Slot 2 is empty, and a pick that lands there is tried again, up to four picks in all. That
    // is why a few choices may still come out as none.
    std::map<int, int> seen = choices(m, 100);
    EXPECT_GT(seen[SPELL_MAGIC_DART], 95) << "only four empty picks in a row cast nothing";
    // The two counts must account for all the choices, so no other spell was picked.
    EXPECT_EQ(seen[SPELL_MAGIC_DART] + seen[none], 100);
    m.target_x = 61;  // away from the player: nobody on the path
    EXPECT_EQ(choices(m, 100), (std::map<int, int>{{none, 100}}));
}

TEST_F(monster_spell_casting, a_fleeing_caster_without_an_emergency_spell_falls_back_to_slot_two_at_most) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_MAGIC_DART, SPELL_SLOW, SPELL_LESSER_HEALING, SPELL_CONFUSE, SPELL_HASTE, none});
    // Flight looks to slot 5 first, but that slot is empty here. The fallback may then reach the
    // healing in slot 2, and never the darts, slow, confuse or haste around it.
    m.behaviour = BEH_FLEE;
    m.max_hit_points = 40;
    // With 5 of 40 hit points left, the healing has something to mend.
    m.hit_points = 5;
    const std::map<int, int> seen = choices(m, 200);
    for (const auto& [spell, count] : seen)
        EXPECT_TRUE(spell == none || spell == SPELL_LESSER_HEALING) << spell;
    // Both outcomes have to occur, as the fallback is not certain. The map is const, so count is
    // used where [] would not compile.
    EXPECT_GT(seen.count(SPELL_LESSER_HEALING), 0u);
    EXPECT_GT(seen.count(none), 0u);
}

TEST_F(monster_spell_casting, a_netted_caster_reaches_for_its_escape_one_time_in_four) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON,
                          SPELL_SUMMON_DEMON, SPELL_BLINK});
    // Blink stands in slot 5 alone, so it counts as an emergency spell and is never picked while
    // the caster is free.
    EXPECT_EQ(choices(m, 100), (std::map<int, int>{{SPELL_SUMMON_DEMON, 100}})) << "slot 5 waits for need";
    monster_add_enchantment(m, monster_enchantment(ench_held, 0, ench_source_other, 0));
    std::map<int, int> seen = choices(m, 400);
    EXPECT_EQ(seen[SPELL_SUMMON_DEMON] + seen[SPELL_BLINK], 400);
    // One in four of 400 choices is 100. The spread is about 9, so the bounds of 70 and 130 leave
    // more than three times that on each side.
    EXPECT_GT(seen[SPELL_BLINK], 70);
    EXPECT_LT(seen[SPELL_BLINK], 130);
}

TEST_F(monster_spell_casting, unseen_by_the_player_it_hunts_it_only_digs_or_heals) {
    monsters& m = caster(MONS_WIZARD, coord_def(70, 55),
                         {SPELL_MAGIC_DART, SPELL_SLOW, SPELL_BLINK, SPELL_CONFUSE, 14, SPELL_MAGIC_DART});
    // The rule applies only while the foe is not near, so the test has no meaning unless the
    // chosen cell is far enough away.
    ASSERT_FALSE(monster_near_foe(m, FOE_PLAYER));
    // Spell 14, the dig, sits in slot 4 among spells that would need the foe in sight, and a
    // hunting caster picks it every time.
    EXPECT_EQ(choices(m, 50, false), (std::map<int, int>{{14, 50}}));
    // A cornered caster no longer hunts, so digging towards the foe is dropped and nothing remains
    // to cast.
    m.behaviour = BEH_CORNERED;
    EXPECT_EQ(choices(m, 50, false), (std::map<int, int>{{none, 50}}));
    m.spells[2] = SPELL_LESSER_HEALING;
    // A single missing hit point is enough to make the healing worth choosing, even for a caster
    // still cornered.
    m.hit_points = m.max_hit_points - 1;
    EXPECT_EQ(choices(m, 50, false), (std::map<int, int>{{SPELL_LESSER_HEALING, 50}}));
}

TEST_F(monster_spell_casting, the_breath_replaces_an_ordinary_choice_one_time_in_four_but_never_the_emergency_spell) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON, SPELL_SUMMON_DEMON,
                          SPELL_SUMMON_DEMON, SPELL_TELEPORT_SELF});
    // The breath is handed in by the caller, so a wizard can be given one and its slots stay
    // simple. One choice in four should be the breath, about 100 of 400.
    std::map<int, int> seen = choices(m, 400, true, SPELL_LIGHTNING_BOLT);
    EXPECT_EQ(seen[SPELL_SUMMON_DEMON] + seen[SPELL_LIGHTNING_BOLT], 400);
    EXPECT_GT(seen[SPELL_LIGHTNING_BOLT], 70);
    EXPECT_LT(seen[SPELL_LIGHTNING_BOLT], 130);

    m.behaviour = BEH_FLEE;  // the fleeing pick slot 5
    seen = choices(m, 200, true, SPELL_LIGHTNING_BOLT);
    // Once it flees, the ordinary slots are out of play, so the summoning must vanish. What is not
    // the teleport can only be the breath.
    EXPECT_EQ(seen.count(SPELL_SUMMON_DEMON), 0u);
    EXPECT_GT(seen[SPELL_TELEPORT_SELF], 100);
    EXPECT_EQ(seen[SPELL_TELEPORT_SELF] + seen[SPELL_LIGHTNING_BOLT], 200);
}

TEST_F(monster_spell_casting, animate_dead_is_not_cast_while_nothing_can_be_raised) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_ANIMATE_DEAD, SPELL_ANIMATE_DEAD, SPELL_ANIMATE_DEAD, SPELL_ANIMATE_DEAD,
                          SPELL_ANIMATE_DEAD, none});
    // Makes the chance roll certain, so the refusals below come from the spell having nothing to
    // raise. They must also be silent, because an announcement with no effect would mislead the
    // player.
    m.hit_dice = 200;
    for (int i = 0; i < 20; ++i) {
        bolt beam;
        EXPECT_FALSE(monster_cast_spells(m, beam));
    }
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(monster_spell_casting, a_blink_is_announced_and_moves_the_caster_in_view) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, none});
    m.hit_dice = 200;
    // Copied before the cast, since the blink changes the monster's own position.
    const coord_def start = m.pos();
    bolt beam;
    ASSERT_TRUE(monster_cast_spells(m, beam));
    // The newest message is the blink and the total is two, which together fix the order: the
    // announcement is made before the spell takes effect.
    EXPECT_TRUE(newest_message_is(m.name(0) + " blinks!"));
    EXPECT_EQ(messages.history.total(), 2) << "the cast's announcement, then the blink";
    EXPECT_NE(m.pos(), start);
}

TEST_F(monster_spell_casting, a_shapeshifter_in_a_wizards_shape_casts_nothing) {
    monsters& m = caster(MONS_WIZARD, coord_def(58, 55),
                         {SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, SPELL_BLINK, none});
    m.hit_dice = 200;
    monster_add_enchantment(m, monster_enchantment(ench_shapeshifter, 0, ench_source_other, 0));
    bolt beam;
    // Blinks in five slots and a certain chance roll would move this wizard at once, so the
    // unchanged cell shows that the shapeshifter test comes before any casting.
    EXPECT_FALSE(monster_try_spells(m, beam));
    EXPECT_EQ(m.pos(), coord_def(58, 55));
}

// Every kind, awake in view of the player with darts in its slots and a sure chance roll:
// trying its spells ends as the whole cast does, with the same draws, also for the kinds
// that are refused at once.
TEST_F(monster_spell_casting, trying_spells_ends_as_the_cast_does_for_every_kind) {
    // Each caster_afresh call overwrites the player and then raises its hit points, so the tests
    // need an untouched copy to start from and to restore at the end.
    const player start = you;
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        if (invalid_monster_type(type))
            continue;
        SCOPED_TRACE(type);
        // Index 0 holds the results of trying the spells and index 1 those of the whole cast.
        bool cast[2];
        std::uint32_t next_draw[2];
        std::vector<std::string> printed[2];
        for (int way = 0; way < 2; ++way) {
            // The same draws make both casters (a draconian's colour, say), whatever ran before.
            seed_rng(98);
            monsters& m = caster_afresh(start, type,
                                        {SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART,
                                         SPELL_MAGIC_DART, none},
                                        200);
            // Seeded again because making the monster may itself use draws, and the cast should
            // begin at a fixed point in the sequence.
            seed_rng(99);
            bolt beam;
            beam.target_x = m.target_x;
            beam.target_y = m.target_y;
            cast[way] = way == 0 ? monster_try_spells(m, beam) : monster_cast_spells(m, beam);
            // The next number shows where the generator stands: if one way had used a draw more or
            // fewer, the two numbers would be expected to differ.
            next_draw[way] = random_int();
            printed[way] = printed_messages();
        }
        EXPECT_EQ(cast[0], cast[1]);
        EXPECT_EQ(next_draw[0], next_draw[1]);
        EXPECT_EQ(printed[0], printed[1]);
    }
    you = start;
}

// A bolt made on demand that counts how often the cast asked for it.
class counted_bolt final : public bolt_on_demand {
public:
    // Hands out the same bolt on each request, so changes made by the cast can be read from beam
    // afterwards.
    bolt& get() override {
        ++asks;
        return beam;
    }
    bolt beam;
    int asks = 0;
};

// A wizard asleep, confused, or awake with the chance roll left to the seed: trying its spells
// with a bolt made on demand ends as trying them with one at hand, with the same draws, messages
// and bolt, and the bolt is asked for once exactly when the opening tests let the cast on.
TEST_F(monster_spell_casting, a_bolt_on_demand_is_made_only_once_the_opening_tests_pass) {
    const player start = you;
    enum way_in { awake, asleep, confused };
    // Counts the runs by how often the bolt was asked for, index 0 for not at all and index 1 for
    // once.
    int asked[2] = {0, 0};
    for (const way_in state : {awake, asleep, confused}) {
        for (int seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", seed " << seed);
            bool cast[2];
            std::uint32_t next_draw[2];
            std::vector<std::string> printed[2];
            std::string bolt_name[2];
            int asks = 0;
            for (int way = 0; way < 2; ++way) {
                monsters& m = caster_afresh(start, MONS_WIZARD,
                                            {SPELL_MAGIC_DART, SPELL_SLOW, SPELL_MAGIC_DART, SPELL_CONFUSE,
                                             SPELL_MAGIC_DART, none},
                                            10);
                // The state is applied before the seeding below, so that adding the enchantment
                // cannot shift the draws of the cast.
                if (state == asleep)
                    m.behaviour = BEH_SLEEP;
                if (state == confused)
                    monster_add_enchantment(m, monster_enchantment(ench_confusion, 0, ench_source_other, 10));
                seed_rng(seed);
                counted_bolt on_demand;
                bolt at_hand;
                // Both bolts are aimed alike although each way uses only one, so the aim cannot
                // explain a difference.
                for (bolt* beam : {&on_demand.beam, &at_hand}) {
                    beam->target_x = m.target_x;
                    beam->target_y = m.target_y;
                }
                cast[way] = way == 0 ? monster_try_spells(m, on_demand) : monster_try_spells(m, at_hand);
                next_draw[way] = random_int();
                printed[way] = printed_messages();
                bolt_name[way] = way == 0 ? on_demand.beam.name : at_hand.name;
                // Only the first way has a counter. Its number is kept outside the loop, because
                // the bolt itself is gone when the round ends.
                if (way == 0)
                    asks = on_demand.asks;
            }
            EXPECT_EQ(cast[0], cast[1]);
            EXPECT_EQ(next_draw[0], next_draw[1]);
            EXPECT_EQ(printed[0], printed[1]);
            EXPECT_EQ(bolt_name[0], bolt_name[1]);
            // This has to stop the test, as asks is used below as an index into an array of two.
            ASSERT_LE(asks, 1);
            if (asks == 0) {
                EXPECT_FALSE(cast[1]);
                EXPECT_TRUE(printed[1].empty());
                EXPECT_TRUE(bolt_name[1].empty()) << "a refused cast leaves the bolt at hand untouched";
            }
            if (state != awake) {
                // Sleep and confusion are decided without a bolt, whatever the seed.
                EXPECT_EQ(asks, 0);
            }
            ++asked[asks];
        }
    }
    // There are 180 runs, 60 for each state. The asleep and the confused make up exactly 120
    // refusals, so a larger count needs at least one awake wizard held back by the roll.
    EXPECT_GT(asked[0], 120) << "the asleep, the confused and most chance rolls refuse";
    // At 10 hit dice about 60 * 61 / 200 = 18 of the awake runs should pass, well above this
    // bound.
    EXPECT_GT(asked[1], 5) << "some chance rolls let the cast on";
    you = start;
}

// The kinds that the quick test says may not try spells: the whole cast, in the same sure
// setting, refuses them without a draw, a message or a change to the beam, so that a turn
// may skip them with no beam at all.
TEST_F(monster_spell_casting, kinds_that_may_not_try_spells_are_refused_by_the_cast_untouched) {
    const player start = you;
    // Counts the kinds really tested, so that the test cannot pass merely because the loop skipped
    // them all.
    int refused = 0;
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        if (invalid_monster_type(type) || monster_may_try_spells(type))
            continue;
        SCOPED_TRACE(type);
        ++refused;
        monsters& m = caster_afresh(start, type,
                                    {SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART, SPELL_MAGIC_DART,
                                     SPELL_MAGIC_DART, none},
                                    200);
        seed_rng(99);
        // Looks at the first number of the sequence and then seeds again. If the same number comes
        // up after the cast, the cast has taken no draw.
        const std::uint32_t first = random_int();
        seed_rng(99);
        bolt beam;
        beam.target_x = m.target_x;
        beam.target_y = m.target_y;
        EXPECT_FALSE(monster_cast_spells(m, beam));
        EXPECT_EQ(random_int(), first);
        EXPECT_TRUE(printed_messages().empty());
        EXPECT_TRUE(beam.name.empty());
        // An empty trace shows that the refusal came before any path was followed, and the target
        // must still be the player's cell that was put in above.
        EXPECT_FALSE(beam.traced.has_value());
        EXPECT_EQ(beam.target(), you.grid_pos);
        EXPECT_EQ(m.pos(), coord_def(58, 55));
    }
    EXPECT_GT(refused, 100) << "most kinds neither cast nor breathe";
    you = start;
}

}  // namespace
