/*
 * Checks the extra kicks, headbutts, tail slaps, punches and bites that player_aux_unarmed adds to
 * the player's attack. The first tests look at the cost of an attempt and at the need for fangs.
 * The second part models the rule, drawing from the same seed as the game, and compares the
 * messages line by line over a table of bodies; each draw in the model must keep its place, even
 * one whose result is thrown away. The last part counts over many seeds what landed blows do. The
 * tests share the global player and level, so these are put back between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "../support/item_builder.h"
#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantments.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/hunger.h"
#include "player/transformation_type.h"

namespace {

using aux_unarmed = melee_level;

// Searches whatever has been printed since the history was last cleared, not just the latest
// round, and finds the word anywhere in a line.
bool any_line_has(const std::string& word) {
    for (const std::string& line : printed_messages())
        if (line.find(word) != std::string::npos)
            return true;
    return false;
}

TEST_F(aux_unarmed, each_attempt_costs_two_nutrition_hit_or_miss) {
    // A kenku may kick and headbutt by its species alone, so the attempts do not depend on
    // can_do_unarmed, which this test does not set.
    you.species = SPECIES_KENKU;
    monsters& goblin = goblin_beside_player();
    int attempts = 0;
    for (int seed = 0; seed < 40; ++seed) {
        seed_rng(seed);
        // Enough hit points that the goblin outlives the round, which would otherwise end the
        // blows early.
        goblin.hit_points = goblin.max_hit_points = 500;
        you.nutrition = 6000;
        melee_attack attack(&you, &goblin, true, 0);
        attack.player_aux_unarmed();
        // At most the five kinds, each 2.
        const int used = 6000 - you.nutrition;
        EXPECT_EQ(used % 2, 0);
        EXPECT_LE(used, 10);
        attempts += used / 2;
    }
    EXPECT_GT(attempts, 0);
    EXPECT_TRUE(any_line_has("peck") || any_line_has("kick"));
}

// Enough rounds for rare blows to turn up. A fanged dragon tries a bite in about 4 rounds of 15:
// no tail slap (2/3), no punch (1/2) and no last-moment refusal (4/5).
void strike_60_times(monsters& goblin) {
    for (int seed = 0; seed < 60; ++seed) {
        seed_rng(seed);
        goblin.hit_points = goblin.max_hit_points = 500;
        melee_attack attack(&you, &goblin, true, 0);
        attack.can_do_unarmed = true;
        attack.player_aux_unarmed();
    }
}

TEST_F(aux_unarmed, a_bite_needs_fangs_even_in_dragon_form) {
    // Dragon form makes the bite the preferred blow even without fangs, but the attempt itself
    // still asks for them, so the first 60 rounds show none.
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;
    monsters& goblin = goblin_beside_player();
    strike_60_times(goblin);
    EXPECT_FALSE(any_line_has("bite"));
    you.mutation[MUT_SHARP_TEETH] = 3;
    strike_60_times(goblin);
    EXPECT_TRUE(any_line_has("bite"));
}

}  // namespace

namespace {

// The order is that in which the blows are tried, and rule_blows counts from kick to bite; moving
// an entry would move its draws.
enum aux_kind { no_kind, kick, headbutt, tail_slap, punch, bite };

// A body that strikes on its own: species, mutations, form and what it holds.
struct aux_body {
    // The table of bodies fills these fields by position, so a new one belongs at the end.
    const char* name;
    bool can_do_unarmed;
    int species = SPECIES_HUMAN;
    int horns = 0, hooves = 0, fangs = 0, stinger = 0, claws = 0;
    int form = TRAN_NONE;
    int wielded = -1;  // a weapon kind, or -1 for empty hands
    bool shield = false;
};

bool in_form(const aux_body& body, std::initializer_list<int> forms) {
    return std::find(forms.begin(), forms.end(), body.form) != forms.end();
}

bool bears_tail(const aux_body& body) {
    // Relies on the draconian species having consecutive numbers from red to pale.
    return (body.species >= SPECIES_RED_DRACONIAN && body.species <= SPECIES_PALE_DRACONIAN) || body.stinger > 0;
}

int preferred_kind(const aux_body& body) {
    if (!body.can_do_unarmed)
        return no_kind;
    // Later steps overrule earlier ones, and the last coin is flipped for whatever was chosen
    // before. A human ends with punch 1/2, headbutt 1/4 and kick 1/4; a red draconian with punch
    // 1/2 and 1/6 each for tail slap, headbutt and kick. A naga skips the first coin.
    int kind = body.species == SPECIES_NAGA ? headbutt : coinflip() ? headbutt : kick;
    if (body.fangs > 0 || body.form == TRAN_DRAGON)
        kind = bite;
    if ((body.form == TRAN_DRAGON || bears_tail(body)) && one_chance_in(3))
        kind = tail_slap;
    if (coinflip())
        kind = punch;
    return kind;
}

// Whether the kind is tried, drawn as the rule draws it, and the names it goes by.
bool tried(const aux_body& body, int kind, int preferred, std::string& name, std::string& miss) {
    const bool kenku = body.species == SPECIES_KENKU;
    bool tries = false;
    switch (kind) {
    case kick:
        // The coin is flipped only when the kick is not already preferred and the body has the
        // feet for it. The form is checked afterwards, so a spider with hooves uses up the draw
        // and still does not kick. Headbutt and tail slap follow the same pattern.
        tries = preferred == kick || ((kenku || body.hooves > 0) && !coinflip());
        tries &= !in_form(body, {TRAN_SERPENT_OF_HELL, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_SPIDER, TRAN_BAT});
        // Hooves win over a kenku's claws. The miss line says "kick" under either name.
        name = kenku && body.hooves == 0 ? "claw" : "kick";
        miss = "Your kick misses the goblin.";
        return tries;
    case headbutt:
        tries = preferred == headbutt || ((body.horns > 0 || kenku) && one_chance_in(3));
        tries &= !in_form(body, {TRAN_SERPENT_OF_HELL, TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_BAT});
        name = kenku ? "peck" : "headbutt";
        miss = "Your " + name + " misses the goblin.";
        return tries;
    case tail_slap:
        tries = preferred == tail_slap || (bears_tail(body) && one_chance_in(4));
        // Dragon and Serpent of Hell are not in this list, unlike those of the kick and headbutt:
        // these forms can still slap with a tail.
        tries &= !in_form(body, {TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_BAT});
        name = "tail-slap";
        miss = "Your tail-slap misses the goblin.";
        return tries;
    case punch: {
        const bool two_handed = body.wielded == WPN_GREAT_SWORD;
        // The order decides the draws: a shield stops the punch before the coin is flipped, a
        // two-handed weapon only after it.
        tries = preferred == punch && !body.shield && !coinflip() && !two_handed;
        tries &= !in_form(body, {TRAN_SERPENT_OF_HELL, TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_BAT});
        if (!tries)
            return false;
        name = "punch";
        miss = "Your punch misses the goblin.";
        if (body.form == TRAN_BLADE_HANDS || body.claws > 0) {
            name = body.form == TRAN_BLADE_HANDS ? "slash" : "claw";
            miss = "You miss the goblin.";
            // The result is dropped, but the game rolls for claws at this point, before the to-hit
            // roll, and the draw keeps the two sequences together. Blade hands roll nothing.
            if (body.form != TRAN_BLADE_HANDS)
                dice_roll_sum(1, 3);
        }
        return true;
    }
    default:
        name = "bite";
        miss = "Your bite misses the goblin.";
        // No form is checked here, so a fanged bat can bite. A dragon without fangs stops at the
        // second test and draws nothing.
        return preferred == bite && body.fangs > 0 && !one_chance_in(5);
    }
}

// The blows the rule makes, in its order of draws, against a goblin that only a lucky blow
// reaches: each attempt rolls its to-hit and then its one chance in 30. The messages stop at
// the first blow that lands, whose damage rolls are another rule's.
std::vector<std::string> rule_blows(const aux_body& body, int to_hit) {
    std::vector<std::string> said;
    const int preferred = preferred_kind(body);
    for (int kind = kick; kind <= bite; ++kind) {
        std::string name, miss;
        if (!tried(body, kind, preferred, name, miss))
            continue;
        // Drawn only to keep step with the game: the goblin's evasion is far above the roll, so it
        // cannot decide the blow.
        random2(to_hit);
        if (one_chance_in(30)) {
            // Ends at the monster's name, just where game_blows cuts the game's line.
            said.push_back("You " + name + " the goblin");
            return said;
        }
        said.push_back(miss);
    }
    return said;
}

class aux_unarmed_bodies : public melee_level {
protected:
    void dress(const aux_body& body) {
        // Starts from a new player, so no mutation, form or item of the previous body stays
        // behind.
        you = player();
        you.grid_pos = coord_def(55, 55);
        you.strength = you.max_strength = 15;
        you.dex = you.max_dex = 12;
        you.hp = you.hp_max = 200;
        you.species = static_cast<unsigned char>(body.species);
        you.mutation[MUT_HORNS] = static_cast<unsigned char>(body.horns);
        you.mutation[MUT_HOOVES] = static_cast<unsigned char>(body.hooves);
        you.mutation[MUT_SHARP_TEETH] = static_cast<unsigned char>(body.fangs);
        you.mutation[MUT_STINGER] = static_cast<unsigned char>(body.stinger);
        you.mutation[MUT_CLAWS] = static_cast<unsigned char>(body.claws);
        you.attribute[ATTR_TRANSFORMATION] = body.form;
        you.duration[DURATION_TRANSFORMATION] = body.form == TRAN_NONE ? 0 : 50;
        if (body.wielded >= 0) {
            // The item goes into the inventory, and the equipment entry holds its slot number: 0
            // for the weapon, 1 for the shield.
            you.inventory[0] = make_item(ICLASS_WEAPON, body.wielded);
            you.equipment[EQ_WEAPON] = 0;
        }
        if (body.shield) {
            you.inventory[1] = make_item(ICLASS_ARMOUR, ARM_SHIELD);
            you.equipment[EQ_SHIELD] = 1;
        }
    }

    // The messages of one round of auxiliary blows, cut after the first that lands.
    static std::vector<std::string> game_blows(monsters& goblin, const aux_body& body) {
        messages.history.clear();
        melee_attack attack(&you, &goblin, true, 0);
        attack.can_do_unarmed = body.can_do_unarmed;
        attack.player_aux_unarmed();
        std::vector<std::string> said;
        for (const std::string& line : printed_messages()) {
            // Tells hits from misses by their opening. "Your punch misses" fails the first test
            // because of the space after "You", and "You miss the goblin." is caught by the
            // second.
            if (line.rfind("You ", 0) == 0 && line.rfind("You miss ", 0) != 0) {
                // " the goblin" is 11 characters long, so "You punch the goblin, but do no
                // damage." is cut to "You punch the goblin".
                said.push_back(line.substr(0, line.find(" the goblin") + 11));
                break;
            }
            said.push_back(line);
        }
        return said;
    }
};

// Which blows each body makes, what they are called and how a miss reads, seed by seed against
// the rule's own order of draws; the nutrition shows the attempts, 2 each.
TEST_F(aux_unarmed_bodies, each_body_makes_its_blows_in_the_rules_order_of_draws) {
    // After the name and can_do_unarmed come species, horns, hooves, fangs, stinger, claws, form,
    // weapon and shield. The 2 that ends the stinging human's row is thus its stinger.
    const aux_body bodies[] = {
        {"a human", true},
        {"a human who cannot fight unarmed", false},
        {"a naga", true, SPECIES_NAGA},
        {"a kenku who cannot fight unarmed", false, SPECIES_KENKU},
        {"a hoofed kenku", true, SPECIES_KENKU, 0, 1},
        {"a horned human who cannot fight unarmed", false, SPECIES_HUMAN, 2},
        {"a red draconian", true, SPECIES_RED_DRACONIAN},
        {"a stinging human who cannot fight unarmed", false, SPECIES_HUMAN, 0, 0, 0, 2},
        {"a fanged human", true, SPECIES_HUMAN, 0, 0, 3},
        {"a dragon", true, SPECIES_HUMAN, 0, 0, 0, 0, 0, TRAN_DRAGON},
        {"a fanged dragon", true, SPECIES_HUMAN, 0, 0, 2, 0, 0, TRAN_DRAGON},
        {"a spider", true, SPECIES_KENKU, 1, 1, 0, 1, 0, TRAN_SPIDER},
        {"a bat", true, SPECIES_RED_DRACONIAN, 0, 0, 0, 0, 0, TRAN_BAT},
        {"a fanged bat", true, SPECIES_HUMAN, 0, 0, 2, 0, 0, TRAN_BAT},
        {"blade hands", true, SPECIES_HUMAN, 0, 0, 0, 0, 0, TRAN_BLADE_HANDS},
        {"clawed hands", true, SPECIES_HUMAN, 0, 0, 0, 0, 3},
        {"a shield on the arm", true, SPECIES_HUMAN, 0, 0, 0, 0, 0, TRAN_NONE, -1, true},
        {"a great sword in both hands", true, SPECIES_HUMAN, 0, 0, 0, 0, 0, TRAN_NONE, WPN_GREAT_SWORD},
        {"a quarterstaff in both hands", true, SPECIES_HUMAN, 0, 0, 0, 0, 0, TRAN_NONE, WPN_QUARTERSTAFF},
    };
    for (const aux_body& body : bodies) {
        SCOPED_TRACE(body.name);
        std::set<std::string> seen;
        for (unsigned seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(seed);
            dress(body);
            current_level.monster_grid.init(NO_MONSTER);
            monsters& goblin = goblin_beside_player();
            goblin.hit_points = goblin.max_hit_points = 500;
            // Far above any to-hit roll, so that only the 1 in 30 chance lands a blow, as the
            // model assumes.
            goblin.evasion = 100;
            goblin.behaviour = BEH_SEEK;
            // With a dexterity of 12 this is 19, so the to-hit roll runs from 0 to 18.
            const int to_hit = you.dex / 2 + 13;
            seed_rng(seed);
            const std::vector<std::string> rule = rule_blows(body, to_hit);
            // Seeded again, since the model has just used up the sequence the game must now start
            // from.
            seed_rng(seed);
            you.nutrition = 6000;
            const std::vector<std::string> game = game_blows(goblin, body);
            EXPECT_EQ(game, rule);
            const bool landed = !rule.empty() && rule.back().rfind("You ", 0) == 0 && rule.back().rfind("You miss", 0) != 0;
            // After a hit the game may go on to further kinds that the model no longer follows, so
            // the cost is checked only when all attempts missed and each line stands for one
            // attempt of 2.
            if (!landed) {
                EXPECT_EQ(6000 - you.nutrition, 2 * static_cast<int>(rule.size()));
            }
            seen.insert(rule.begin(), rule.end());
        }
        const bool strikes = body.can_do_unarmed || body.species == SPECIES_KENKU || body.horns || body.stinger;
        // Without fangs, spider and bat forms rule out all five kinds. Otherwise a body is unable
        // only if it cannot fight unarmed and has no horns, tail or kenku's beak and claws.
        const bool unable =
            (body.fangs == 0 && (body.form == TRAN_SPIDER || body.form == TRAN_BAT)) || (!strikes && !bears_tail(body));
        EXPECT_EQ(seen.empty(), unable) << "a body that never strikes, and only such a one";
    }
}

}  // namespace

namespace {

// What a landed blow does: a venomous tail poisons on a coin, a starving vampire's bite always
// draws blood and a satisfied one's a quarter of the time, and a blow that does no damage is
// told, with ", but do no damage" only for a monster the player sees.
class aux_unarmed_hits : public melee_level {
protected:
    // Rounds of blows against an open goblin, one per seed: how many damaging lines start with
    // each of the texts, and how many rounds left the goblin poisoned.
    std::vector<int> rounds(int count, const std::vector<std::string>& texts) {
        // One entry per text and a last one for the poisoned rounds, so with a single text the
        // poison count is at index 1.
        std::vector<int> lines(texts.size() + 1, 0);
        const player start = you;
        for (int seed = 1; seed <= count; ++seed) {
            // Each round begins with the player as the test set it up, so hunger or healing from
            // one does not affect the next.
            you = start;
            current_level.monster_grid.init(NO_MONSTER);
            monsters& goblin = goblin_beside_player();
            goblin.hit_points = goblin.max_hit_points = 5000;
            goblin.evasion = 0;
            goblin.behaviour = BEH_SEEK;
            messages.history.clear();
            seed_rng(seed);
            melee_attack attack(&you, &goblin, true, 0);
            attack.can_do_unarmed = true;
            attack.player_aux_unarmed();
            for (const std::string& line : printed_messages())
                for (std::size_t i = 0; i < texts.size(); ++i)
                    lines[i] += line.rfind(texts[i], 0) == 0 && line.find("no damage") == std::string::npos;
            lines.back() += monster_has_enchantment(goblin, ench_poison);
        }
        you = start;
        return lines;
    }
};

TEST_F(aux_unarmed_hits, a_venomous_tail_poisons_on_a_coin) {
    you.mutation[MUT_STINGER] = 2;
    const std::vector<int> counts = rounds(200, {"You tail-slap the goblin"});
    const int slaps = counts[0], poisoned = counts[1];
    // Guards the bounds below, which say little about a handful of slaps. With 60 slaps, 16 to 44
    // poisonings would pass, wide enough around the expected half.
    ASSERT_GT(slaps, 30);
    EXPECT_GT(poisoned, slaps / 4);
    EXPECT_LT(poisoned, slaps * 3 / 4);
}

TEST_F(aux_unarmed_hits, a_starving_vampire_always_drinks_and_a_satisfied_one_now_and_then) {
    you.species = SPECIES_VAMPIRE;
    you.mutation[MUT_SHARP_TEETH] = 3;
    you.hp = 100;
    for (const int hunger : {HS_STARVING, HS_SATISFIED}) {
        SCOPED_TRACE(hunger);
        // Set before rounds is called, because rounds restores the player to the state it finds on
        // entry.
        you.hunger_state = static_cast<unsigned char>(hunger);
        const std::vector<int> counts = rounds(300, {"You bite the goblin", "You draw the goblin's blood!"});
        const int bites = counts[0], drinks = counts[1];
        ASSERT_GT(bites, 20);
        if (hunger == HS_STARVING) {
            EXPECT_EQ(drinks, bites);
        } else {
            EXPECT_GT(drinks, 0);
            // A quarter is expected and half is the limit: 40 bites allow 1 to 19 drinks.
            EXPECT_LT(drinks, bites / 2);
        }
    }
}

TEST_F(aux_unarmed_hits, a_blow_of_no_damage_is_told_and_ends_by_what_the_player_sees) {
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "unseen" : "seen");
        int told = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            current_level.monster_grid.init(NO_MONSTER);
            monsters& target = goblin_beside_player();
            target.hit_points = target.max_hit_points = 5000;
            target.evasion = 0;
            // So much armour that the blows that land do no damage, which is the case under test.
            target.armour_class = 1000;
            if (unseen)
                target.enchantments[ench_invisible] = monster_enchantment(ench_invisible, 1, ench_source_other, 1000);
            messages.history.clear();
            seed_rng(seed);
            melee_attack attack(&you, &target, true, 0);
            attack.can_do_unarmed = true;
            attack.player_aux_unarmed();
            const std::string name = unseen ? "it" : "the goblin";
            for (const std::string& line : printed_messages()) {
                // Keeps only landed blows of the three kinds an ordinary human makes; misses and
                // other lines are passed over.
                if (line.rfind("You kick ", 0) != 0 && line.rfind("You headbutt ", 0) != 0 &&
                    line.rfind("You punch ", 0) != 0)
                    continue;
                ++told;
                const std::string ending = unseen ? " " + name + "." : " " + name + ", but do no damage.";
                // The smaller of the two lengths keeps the start from falling below 0 when a line
                // is shorter than the ending; such a line then fails the comparison instead of
                // throwing.
                EXPECT_EQ(line.substr(line.size() - std::min(line.size(), ending.size())), ending);
            }
        }
        // Without a landed blow the loop above would have checked nothing.
        EXPECT_GT(told, 0);
    }
}

}  // namespace
