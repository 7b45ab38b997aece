/*
 * Exercises close combat from its small parts up to whole exchanges of blows. Some tests build a
 * melee_attack and call one step of it, such as the verb, the stab check or the delay; others go
 * through you_attack, monster_attack and monsters_fight, which name monsters by their slot in the
 * level. Outcomes are read from shared state: the global player, the level's monsters and the
 * message history. Because that state and the random generator carry over within a test, the order
 * matters: reset the monsters, the player and the history, then seed, then strike. One long
 * comparison near the end holds the slot entry points to the same draws, effects and lines as a
 * melee_attack run directly.
 */
#include "combat/melee_attack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/melee_level.h"
#include "../support/beogh_follower.h"
#include "monsters/monster_messages.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "ui/message_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "names/skill_names.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

using melee = melee_level;

TEST(melee_texts, unseen_actors_and_attack_verbs) {
    // The level picks the form of the name: 0 is capitalised, 1 is not, 4 and 7 are the
    // possessives of the same two, and 12 gives no text. The flag chooses between "it" and
    // "something", which differ only in the plain forms tested here.
    const struct {
        int level;
        bool in_view;
        const char* name;
    } names[] = {{0, true, "It"}, {0, false, "Something"}, {1, true, "it"}, {1, false, "something"},
                 {4, false, "Its"}, {7, true, "its"}, {12, true, ""}};
    for (const auto& row : names) {
        SCOPED_TRACE(row.level * 10 + row.in_view);
        EXPECT_EQ(anonymous_name(row.level, row.in_view), row.name);
    }
    EXPECT_EQ(anonymous_pronoun(4), "itself");
    EXPECT_EQ(attack_type_verb(1), "hit");
    EXPECT_EQ(attack_type_verb(8), "tail-slap");
    EXPECT_EQ(attack_type_verb(16), "claw");
    // Verbs run up to 16 here; a number past the end, or below zero, gives an empty string rather
    // than a read outside the table.
    EXPECT_EQ(attack_type_verb(17), "");
    EXPECT_EQ(attack_type_verb(-1), "");
}

TEST_F(melee, punctuation_grows_with_the_players_damage_only) {
    monsters& m = goblin_beside_player();
    // The rows sit on both sides of each threshold: the player gets one mark from 7, two from 18
    // and three from 36. A monster gets one mark from 7 and stays there, even at 100.
    const struct {
        int damage;
        const char* by_player;
        const char* by_monster;
    } rows[] = {{6, ".", "."}, {7, "!", "!"}, {17, "!", "!"}, {18, "!!", "!"}, {35, "!!", "!"}, {36, "!!!", "!"}, {100, "!!!", "!"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.damage);
        melee_attack by_player(&you, &m, true, -1);
        // No blow is struck. The punctuation is worked out from damage_done alone, so setting that
        // field is enough.
        by_player.damage_done = row.damage;
        EXPECT_STREQ(by_player.attack_punctuation(), row.by_player);
        melee_attack by_monster(&m, &you, true, -1);
        by_monster.damage_done = row.damage;
        EXPECT_STREQ(by_monster.attack_punctuation(), row.by_monster);
    }
}

TEST_F(melee, the_hit_test_of_a_blow) {
    int hits_at_1500 = 0;
    int hits_at_0 = 0;
    for (int i = 0; i < 200; ++i) {
        // The result is added up as 0 or 1. With 1500 against 60, not one of the 200 tries may
        // miss.
        hits_at_1500 += melee_hit_test(1500, 60);
        hits_at_0 += melee_hit_test(0, 0);
    }
    EXPECT_EQ(hits_at_1500, 200);
    EXPECT_GT(hits_at_0, 180);  // only the chance misses
    EXPECT_LT(hits_at_0, 200 + 1);
}

TEST_F(melee, a_sleeping_goblin_is_stabbed_and_killed) {
    monsters& m = goblin_beside_player();
    // Asleep, with one hit point and no armour: the blow counts as a stab, and whatever damage
    // gets through is enough to kill.
    m.behaviour = BEH_SLEEP;
    m.hit_points = 1;
    m.armour_class = 0;
    const int kills_before = you.global_info.kills[0];
    // The kill's experience brings levels that ask for attributes.
    host.push_text(std::string(9, 's'));
    EXPECT_TRUE(you_attack(0, true));
    // The goblin's pronoun is not fixed by the test, so either wording is accepted.
    EXPECT_TRUE(said("The goblin fails to defend " + std::string("itself") + ".") ||
                said("The goblin fails to defend himself."));
    EXPECT_TRUE(said("You kill the goblin!"));
    // A death has to show in two places: the record's type becomes -1, and the cell in the monster
    // grid is freed. If only the first happened, the cell would still point at a dead slot.
    EXPECT_EQ(m.type, -1);
    EXPECT_EQ(current_level.monster_grid(beside(you.grid_pos)), NO_MONSTER);
    EXPECT_EQ(you.global_info.kills[0], kills_before + 1);
    EXPECT_EQ(you.kills->categories[kc_you].kinds.count({MONS_GOBLIN, km_none}), 1u);
    EXPECT_GT(you.experience, 0);
    EXPECT_EQ(you.global_info.experience, you.experience);
}

TEST_F(melee, the_players_blows_on_an_awake_goblin_hit_or_miss_with_their_texts) {
    monsters& m = goblin_beside_player();
    m.behaviour = BEH_SEEK;
    // Enough hit points to last through twenty swings, so the goblin is there for all of them.
    m.hit_points = m.max_hit_points = 500;
    for (int i = 0; i < 20; ++i)
        you_attack(0, true);
    int hits = 0, misses = 0;
    for (const std::string& line : printed_messages()) {
        // Hits are matched by how the line begins, because its ending changes with the damage. A
        // miss has one fixed wording and is compared whole.
        hits += line.rfind("You hit the goblin", 0) == 0 || line.rfind("You punch the goblin", 0) == 0;
        misses += line == "You miss the goblin.";
    }
    EXPECT_GT(hits, 0);
    // At least sixteen lines from the twenty swings must be of these kinds, which leaves some room
    // for blows worded in another way.
    EXPECT_GT(misses + hits, 15);
    EXPECT_LT(m.hit_points, 500);
}

TEST_F(melee, a_monster_strikes_the_player_with_its_blows) {
    monsters& m = goblin_beside_player();
    m.behaviour = BEH_SEEK;
    for (int i = 0; i < 30; ++i)
        monster_attack(0);
    int hits = 0;
    for (const std::string& line : printed_messages())
        hits += line.rfind("The goblin hits you", 0) == 0;
    EXPECT_GT(hits, 0);
    EXPECT_LT(you.hp, 200);
}

TEST_F(melee, an_unseen_attacker_is_something_or_it) {
    monsters& m = goblin_beside_player();
    m.enchantments[ench_invisible] = monster_enchantment{};
    // An enchantment stores its kind in the entry as well as in the map key, so both have to be
    // set to the same value.
    m.enchantments[ench_invisible].kind = ench_invisible;
    melee_attack attack(&m, &you, true, -1);
    // These fields can be read straight after construction: who sees whom is settled when the
    // attack is built, before any blow. The attacker is unseen but its cell is in view, hence "It"
    // and not "Something".
    EXPECT_FALSE(attack.attacker_visible);
    EXPECT_TRUE(attack.attacker_in_view_unseen);
    EXPECT_EQ(attack.attacker_name(0), "It");
    EXPECT_EQ(attack.defender_name(1), "you");
}

TEST_F(melee, a_friend_that_is_not_confused_never_attacks_the_player) {
    monsters& m = goblin_beside_player();
    m.attitude = ATT_FRIENDLY;
    for (int i = 0; i < 10; ++i)
        monster_attack(0);
    EXPECT_EQ(you.hp, 200);
    EXPECT_TRUE(printed_messages().empty());
}

// A defender killed by the first blow ends the attack: the later heads read nothing of it.
TEST_F(melee, a_dead_defender_ends_the_sequence_of_blows) {
    monsters& hydra = make(0, MONS_HYDRA, beside(you.grid_pos), 7);
    // The goblin stands on the far side of the hydra, away from the player, so the hydra is next
    // to both. With one hit point and no defences, the first bite that lands should kill it.
    monsters& victim = make(1, MONS_GOBLIN, beside(beside(you.grid_pos)));
    victim.hit_points = 1;
    victim.armour_class = 0;
    victim.evasion = 0;
    int blows_landed = 0;
    // A whole round of seven heads may miss, so the fight is tried up to twenty times and stops as
    // soon as the goblin is dead.
    for (int tries = 0; tries < 20 && victim.type != -1; ++tries) {
        // blows_landed adds up over the tries, so the old lines must go before each one or they
        // would be counted again.
        messages.history.clear();
        monsters_fight(0, 1);
        for (const std::string& line : printed_messages())
            blows_landed += line.rfind("The hydra bites", 0) == 0;
    }
    EXPECT_EQ(victim.type, -1);
    // One bite kills, so a count of two would mean that a later head had bitten a goblin already
    // dead.
    EXPECT_EQ(blows_landed, 1);
    EXPECT_EQ(hydra.type, MONS_HYDRA);
}

TEST_F(melee, the_average_to_hit_draws_nothing_and_uses_no_food) {
    const int nutrition = you.nutrition;
    // The guard is taken before the first seeding, so that the fixed seed used here does not stay
    // with the generator after the test.
    rng_state_guard guard;
    seed_rng(7);
    const int first = random2(1000);
    seed_rng(7);
    const int average = player_melee_to_hit(false);
    // The generator was reseeded just before the call. Drawing the same number as the reference
    // shows that the average took nothing from it.
    EXPECT_EQ(random2(1000), first);
    EXPECT_EQ(player_melee_to_hit(false), average);
    EXPECT_GT(average, 0);
    EXPECT_EQ(you.nutrition, nutrition);
}

TEST_F(melee, a_long_ghost_name_reaches_the_message_whole) {
    monsters& ghost = make(0, 400, beside(you.grid_pos));
    ghost_record record;
    record.name = std::string(300, 'g');
    ghost.ghost.set(record);
    EXPECT_TRUE(monster_text_message(ghost, " stares at you."));
    // A name of 300 letters does not fit on one line of the window, so the printed pieces are
    // joined before they are searched.
    std::string whole;
    for (const std::string& line : printed_messages())
        whole += line;
    EXPECT_NE(whole.find(std::string(300, 'g')), std::string::npos) << whole;
    // The window cuts the long line, dropping the blank at the cut.
    EXPECT_NE(whole.find("'s ghost stares"), std::string::npos) << whole;
    EXPECT_EQ(whole.substr(whole.size() - 7), "at you.") << whole;
}

}  // namespace

namespace {

TEST_F(melee, the_verb_follows_the_damage_and_the_weapons_kind) {
    monsters& m = goblin_beside_player();
    const struct {
        int weapon_kind;  // -1 bare hands
        int damage;
        const char* verb;
        const char* degree;
    } rows[] = {
        {-1, 6, "hit", ""},          {-1, 20, "pummel", ""},     {-1, 12, "punch", ""},
        {WPN_LONG_SWORD, 40, "open", " like a pillowcase"},     {WPN_LONG_SWORD, 20, "slice", ""},
        {WPN_MACE, 20, "bludgeon", ""}, {WPN_MACE, 36, "crush", " like a grape"},
        {WPN_DAGGER, 40, "hit", ""},  // two damage kinds count as none
    };
    for (const auto& row : rows) {
        // The trace packs the row into one number: kind times 100 plus damage, so bare hands at 20
        // show as -80.
        SCOPED_TRACE(row.weapon_kind * 100 + row.damage);
        // The hand is emptied first, so a bare-handed row cannot inherit the weapon of an earlier
        // one. An armed row builds slot 0 afresh for the same reason.
        you.equipment[EQ_WEAPON] = -1;
        if (row.weapon_kind >= 0) {
            you.inventory[0] = item_record();
            you.inventory[0].item_class = ICLASS_WEAPON;
            you.inventory[0].kind = static_cast<unsigned char>(row.weapon_kind);
            you.inventory[0].quantity = 1;
            you.equipment[EQ_WEAPON] = 0;
        }
        melee_attack attack(&you, &m, true, -1);
        // The call fills two fields: the verb, and a phrase for very heavy blows that is empty
        // otherwise. At 20 damage bare hands pummel, a long sword slices and a mace bludgeons.
        attack.choose_attack_verb(row.damage);
        EXPECT_EQ(attack.attack_verb, row.verb);
        EXPECT_EQ(attack.verb_degree, row.degree);
    }
}

TEST_F(melee, the_stab_check_by_the_monsters_state) {
    monsters& m = goblin_beside_player();
    m.behaviour = BEH_SLEEP;
    {
        // A new attack is built for each state of the monster, because visibility is worked out at
        // construction and an older attack would still hold the former answer.
        melee_attack attack(&you, &m, true, -1);
        attack.check_stab();
        EXPECT_TRUE(attack.stab_attempt);
        EXPECT_EQ(attack.stab_bonus, 1);
    }
    // The goblin is still asleep here, so invisibility alone has to be what stops the stab.
    m.enchantments[ench_invisible].kind = ench_invisible;
    {
        melee_attack attack(&you, &m, true, -1);
        attack.check_stab();
        EXPECT_FALSE(attack.stab_attempt);  // a monster the player cannot see is never stabbed
        EXPECT_EQ(attack.stab_bonus, 0);
    }
    m.enchantments.clear();
    m.behaviour = BEH_SEEK;
    // Awake and already after the player, the goblin gives no opening, and so neither an attempt
    // nor a bonus.
    m.foe = FOE_PLAYER;
    {
        melee_attack attack(&you, &m, true, -1);
        attack.check_stab();
        EXPECT_FALSE(attack.stab_attempt);
        EXPECT_EQ(attack.stab_bonus, 0);
    }
}

TEST_F(melee, armour_class_zero_takes_all_and_the_delay_has_its_floor) {
    monsters& m = goblin_beside_player();
    melee_attack blow(&m, &you, true, -1);
    EXPECT_EQ(blow.monster_damage_after_ac(9, 9), 9);  // the fixture's player wears nothing
    you.time_taken = 1;
    melee_attack swing(&you, &m, true, -1);
    // The time taken starts at 1, below anything a swing may cost, to push the result towards its
    // lower limit. The delay may not fall under 3, nor the time under 1.
    swing.set_final_attack_delay();
    EXPECT_GE(swing.final_attack_delay, 3);
    EXPECT_GE(you.time_taken, 1);
}

}  // namespace

namespace {

TEST_F(melee, a_blow_wakes_the_monster_and_turns_a_friend_hostile) {
    monsters& m = goblin_beside_player();
    m.behaviour = BEH_SLEEP;
    m.attitude = ATT_FRIENDLY;
    // The goblin starts with no foe, so finding the player as its foe afterwards shows that the
    // blow set it.
    m.foe = NO_MONSTER;
    m.hit_points = m.max_hit_points = 500;
    // One swing without a fixed seed: whether it hits or misses, the goblin has to wake and turn
    // on the player. Its 500 hit points keep it alive to be examined.
    you_attack(0, true);
    EXPECT_EQ(m.behaviour, BEH_SEEK);
    EXPECT_EQ(m.foe, FOE_PLAYER);
    EXPECT_EQ(m.attitude, ATT_HOSTILE);
    EXPECT_EQ(coord_def(m.target_x, m.target_y), you.grid_pos);
}

}  // namespace

namespace {

class melee_in_sight : public melee {
protected:
    // Slots 0 and 1 emptied and filled again: the first of the type on the cell, the second a
    // goblin; either may be invisible.
    std::pair<monsters*, monsters*> pair_at(int first_type, coord_def first, coord_def second, bool first_unseen) {
        for (int slot : {0, 1}) {
            // The grid cell is freed before the record is wiped, because the position is read from
            // that record. In the other order the old cell would go on naming a slot whose monster
            // now stands elsewhere.
            monsters& old = current_level.mons[slot];
            if (old.type != -1)
                current_level.monster_grid(old.pos()) = NO_MONSTER;
            old = monsters();
        }
        monsters& a = make(0, first_type, first);
        monsters& b = make(1, MONS_GOBLIN, second);
        // The two are made equal in all that could end a fight early: awake, no longer newly
        // summoned, and with hit points to spare.
        for (monsters* m : {&a, &b}) {
            m->flags &= ~MF_JUST_SUMMONED;
            m->hit_points = m->max_hit_points = 500;
            m->behaviour = BEH_SEEK;
        }
        if (first_unseen)
            a.enchantments[ench_invisible].kind = ench_invisible;
        // Cleared last, so that the lines a test reads come from its fight and not from setting up
        // the pair.
        messages.history.clear();
        return {&a, &b};
    }
};

TEST_F(melee_in_sight, a_mimic_seen_in_a_fight_is_known_for_what_it_is) {
    // The near cells lie a few steps from the player and the far ones about twenty, well past the
    // eight cells the player can see.
    const coord_def near(57, 55), near_east(58, 55), far(75, 55), far_east(76, 55);
    const struct {
        const char* name;
        coord_def mimic, goblin;
        bool mimic_strikes, unseen, known;
    } rows[] = {
        {"striking in view", near, near_east, true, false, true},
        {"struck in view", near, near_east, false, false, true},
        {"striking out of view", far, far_east, true, false, false},
        {"struck out of view", far, far_east, false, false, false},
        {"invisible in view", near, near_east, true, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        monsters& mimic = *pair_at(MONS_WEAPON_MIMIC, row.mimic, row.goblin, row.unseen).first;
        if (row.mimic_strikes)
            monsters_fight(0, 1);
        else
            monsters_fight(1, 0);
        // Being seen is what gives the mimic away, whichever side strikes. Out of sight, or
        // invisible in plain view, it keeps its secret.
        EXPECT_EQ((mimic.flags & MF_KNOWN_MIMIC) != 0, row.known);
    }
    // The player's own blow must reveal it too. The goblin that comes with the pair is put far off
    // so that it plays no part.
    monsters& struck = *pair_at(MONS_WEAPON_MIMIC, beside(you.grid_pos), coord_def(70, 55), false).first;
    you_attack(0, true);
    EXPECT_NE(struck.flags & MF_KNOWN_MIMIC, 0u);
}

// Within eight cells the player sees everything on this level, so a goblin nine cells away
// is beyond sight while its foe beside it is still seen.
TEST_F(melee_in_sight, an_unseen_striker_is_it_in_view_something_beyond_and_unsaid_unwatched) {
    const struct {
        const char* name;
        coord_def striker, struck;
        bool unseen;
        const char* opening;  // of every line; null: no line at all
    } rows[] = {
        {"seen", coord_def(57, 55), coord_def(58, 55), false, "The goblin "},
        {"invisible in view", coord_def(57, 55), coord_def(58, 55), true, "It "},
        {"beyond sight", coord_def(64, 55), coord_def(63, 55), false, "Something "},
        {"neither seen", coord_def(75, 55), coord_def(76, 55), false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        pair_at(MONS_GOBLIN, row.striker, row.struck, row.unseen);
        // Ten fights give hits and misses a chance to appear, since the wording of both must open
        // with the same name.
        for (int i = 0; i < 10; ++i)
            monsters_fight(0, 1);
        const auto lines = printed_messages();
        // A row without an opening expects silence, and has to leave the loop before the check
        // that there are lines at all.
        if (!row.opening) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // With no lines the loop below would pass without having compared anything.
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind(row.opening, 0), 0u) << line;
    }
}

}  // namespace

namespace {

TEST_F(melee, swinging_an_unpractised_weapon_in_danger_amuses_the_chaos_god) {
    // No experience at all is danger; the interest 14 amuses on a draw of 12 or 13.
    const struct {
        const char* name;
        int skill;
        int experience;
        bool real_attack;
        bool amused;
    } cases[] = {
        {"unpractised, in danger", 0, 0, true, true},
        {"practised, in danger", 1, 0, true, false},
        {"unpractised, safe", 0, 100000, true, false},
        {"the average for the screens", 0, 0, false, false},
    };
    item_record& mace = you.inventory[0];
    mace.item_class = ICLASS_WEAPON;
    mace.kind = WPN_MACE;
    mace.quantity = 1;
    you.equipment[EQ_WEAPON] = 0;
    you.religion = GOD_XOM;
    you.piety = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skill set must be the one that the mace in hand uses; another would leave the weapon
        // unpractised in all the rows.
        you.skills[SKILL_MACES_FLAILS] = static_cast<unsigned char>(c.skill);
        you.experience = c.experience;
        int amused = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seed_rng(seed);
            // The timeout serves as the sign of amusement, so it goes back to zero before each
            // call; otherwise one amused god would count for all the later seeds.
            you.gift_timeout = 0;
            player_melee_to_hit(c.real_attack);
            amused += you.gift_timeout > 0;
        }
        // How often it happens does not matter, only whether it ever does within sixty seeds.
        EXPECT_EQ(amused > 0, c.amused);
    }
}

}  // namespace

// Striking an acidic monster bare-handed burns the hands; a weapon takes the acid instead.
TEST_F(melee, hitting_an_acidic_monster_burns_bare_hands_and_spares_them_with_a_weapon) {
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        messages.history.clear();
        // A maximum that stays put when practice recomputes it.
        you.base_hp2 = 5000 + 200;
        you.hp = recalc_max_hit_points();
        you.equipment[EQ_WEAPON] = -1;
        if (armed) {
            you.inventory[0] = item_record();
            you.inventory[0].item_class = ICLASS_WEAPON;
            you.inventory[0].kind = WPN_MACE;
            you.inventory[0].quantity = 1;
            you.equipment[EQ_WEAPON] = 0;
        }
        monsters& jelly = monster_beside_player(MONS_JELLY);
        jelly.behaviour = BEH_SEEK;
        // The jelly has to outlast thirty swings, because the burn is only looked for once they
        // are all done.
        jelly.hit_points = jelly.max_hit_points = 5000;
        bool burned = false;
        for (int i = 0; i < 30; ++i)
            you_attack(0, true);
        for (const std::string& line : printed_messages())
            burned = burned || line == "Your hands burn!";
        EXPECT_EQ(burned, !armed);
        // Only the player acts in this test, so lost hit points come from the acid and not from
        // blows of the jelly. With a mace in hand the player must end at full health.
        EXPECT_EQ(you.hp < you.hp_max, !armed);
    }
}

namespace {

// What one attack leaves behind: both monsters, the player, the lines said and the next draw.
struct attack_outcome {
    bool hit = false;
    std::vector<int> numbers;
    std::vector<std::string> said;
    std::uint32_t next_draw = 0;

    // The comparison covers all the members, so a field added here is compared without further
    // work.
    bool operator==(const attack_outcome&) const = default;
};

attack_outcome outcome_of(bool hit, const monsters& a, const monsters& b) {
    attack_outcome o;
    o.hit = hit;
    for (const monsters* m : {&a, &b}) {
        o.numbers.insert(o.numbers.end(), {m->type, m->hit_points, m->max_hit_points, m->hit_dice, m->behaviour,
                                           m->foe, m->attitude, static_cast<int>(m->flags), m->energy});
        // An enchantment adds three numbers and a monster may have any count of them, so a missing
        // or extra one already makes the two lists differ in length.
        for (const auto& [kind, e] : m->enchantments)
            o.numbers.insert(o.numbers.end(), {kind, e.degree, e.duration});
    }
    o.numbers.insert(o.numbers.end(), {you.hp, you.duration[DURATION_POISONED], you.duration[DURATION_SLOW],
                                       you.duration[DURATION_PARALYSED], you.strength, you.experience});
    o.said = printed_messages();
    // The draw comes last, after the rest has been recorded, because it moves the generator on.
    // Two attacks that used up a different number of draws would be expected to part here even if
    // all else agreed.
    o.next_draw = random_int();
    return o;
}

}  // namespace

// The entry points that pass the typed sides run the same attack as the creature interface: the
// same draws, effects and lines, seen or unseen, on a monster or on the player.
TEST_F(melee_in_sight, the_typed_entry_points_fight_as_the_creature_interface_does) {
    const coord_def near(57, 55), near_east(58, 55), far(75, 55), far_east(76, 55);
    const int types[] = {MONS_ICE_BEAST, MONS_KILLER_BEE, MONS_YELLOW_WASP, MONS_WRAITH, MONS_QUEEN_BEE,
                         MONS_GIANT_ANT, MONS_GOBLIN};
    // A blow on the player trains its skills: every attack starts from one player, with
    // experience that a wraith's drain may take rather than the life.
    you.experience_level = 5;
    you.experience = 2000;
    // A full copy of the player, put back before each attack. Without it the second run would
    // start with the wounds and the practice of the first, and the two could never be compared.
    const player start = you;
    for (const int type : types)
        for (const bool in_view : {true, false})
            for (const bool on_player : {false, true})
                for (unsigned seed = 1; seed <= 12; ++seed) {
                    SCOPED_TRACE(testing::Message() << type << (in_view ? " in view" : " out of view")
                                                    << (on_player ? " on the player" : "") << " seed " << seed);
                    const coord_def cell = on_player ? beside(you.grid_pos) : in_view ? near : far;
                    // When the player is the target, this goblin only stands by, and being in view
                    // or not changes nothing but where it stands.
                    const coord_def other = in_view ? near_east : far_east;
                    attack_outcome typed, plain;
                    for (const bool through_types : {true, false}) {
                        // Both runs get a freshly made pair in slots 0 and 1. The seed is set
                        // after this, so that draws made while building the monsters do not shift
                        // those of the fight.
                        auto [a, b] = pair_at(type, cell, other, false);
                        you = start;
                        seed_rng(seed);
                        bool hit = false;
                        if (through_types && on_player) {
                            // This entry point's result is not used, so hit stays false. The
                            // direct run below drops its own result against the player to match.
                            monster_attack(0);
                        } else if (through_types) {
                            hit = monsters_fight(0, 1);
                        } else {
                            // The cast gives both arms of the choice one type; a player pointer
                            // and a monster pointer have no common type of their own here.
                            melee_attack attack(a, on_player ? static_cast<actor*>(&you) : b, true, -1);
                            hit = attack.run() && !on_player;
                        }
                        (through_types ? typed : plain) = outcome_of(hit, *a, *b);
                    }
                    EXPECT_EQ(typed, plain);
                }
}

namespace {

// A hill orc of Beogh beside a sleeping orc whose hit dice make the offer's roll go either way.
class melee_on_a_sleeping_orc : public melee_level {
protected:
    void SetUp() override {
        melee_level::SetUp();
        become_beogh_follower(200, 27);
    }
    monsters& sleeping_orc(int hit_points, int hit_dice) {
        // Slot 0 is wiped first, since an orc from an earlier seed may have joined the player or
        // carry the mark of an offer already made.
        current_level.mons[0] = monsters();
        monsters& orc = monster_beside_player(MONS_ORC);
        orc.behaviour = BEH_SLEEP;
        orc.hit_points = orc.max_hit_points = hit_points;
        orc.hit_dice = hit_dice;
        // Without armour or evasion most swings should land, and only a blow that lands leads to
        // an offer.
        orc.armour_class = 0;
        orc.evasion = 0;
        return orc;
    }
};

TEST_F(melee_on_a_sleeping_orc, the_struck_orc_is_offered_once_and_joins_on_a_passing_roll) {
    int joined = 0;
    int stayed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        monsters& orc = sleeping_orc(500, 10);
        seed_rng(seed);
        you_attack(0, true);
        if (orc.hit_points == 500)
            continue;  // missed: nothing to offer
        // The mark is set on any orc that was struck, whether it joined or not, and that is what
        // keeps the offer to a single time.
        EXPECT_TRUE(orc.flags & MF_ORC_REACTION_TRIED);
        if (orc.attitude == ATT_FRIENDLY) {
            ++joined;
            EXPECT_TRUE(orc.flags & MF_GOD_GIFT);
        } else {
            ++stayed;
            EXPECT_FALSE(orc.flags & MF_GOD_GIFT);
        }
    }
    // Both outcomes must turn up among the forty seeds, or one of the branches above would never
    // have been checked.
    EXPECT_GT(joined, 0);
    EXPECT_GT(stayed, 0);
}

TEST_F(melee_on_a_sleeping_orc, an_awake_orc_and_one_the_blow_kills_are_not_offered) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        monsters& awake = sleeping_orc(500, 1);
        // Waking the orc is the one change that matters here: it is built like the sleeping one
        // and may be struck just the same, yet it must get no offer.
        awake.behaviour = BEH_SEEK;
        awake.foe = FOE_PLAYER;
        seed_rng(seed);
        you_attack(0, true);
        EXPECT_FALSE(awake.flags & MF_ORC_REACTION_TRIED);
        EXPECT_EQ(awake.attitude, ATT_HOSTILE);
    }
    // Two hit dice: the dying orc cannot surrender either.
    monsters& killed = sleeping_orc(1, 2);
    // With a single hit point left, the blow that would bring the offer also kills, and death has
    // to come first.
    you_attack(0, true);
    EXPECT_FALSE(killed.is_alive());
    // The lines are searched for the ways of joining, so an orc that knelt and then died would
    // still be caught.
    for (const std::string& line : printed_messages())
        for (const char* joining : {"kneels.", "smiles at you.", "knees before you."})
            EXPECT_EQ(line.find(joining), std::string::npos) << line;
}

}  // namespace
