/*
 * Checks what the flavour of a monster's attack does to its defender and to the attacker itself.
 * The first tests apply single flavours to ordinary actors and look at the result. The second part
 * runs each table row twice from the same seed, once through apply_attack_flavour and once through
 * a replay written by hand, and compares what the two leave behind. The replays therefore have to
 * draw from the generator in the same order and number as the game, including draws whose result
 * changes nothing. The defender there only notes what is asked of it, so no draws of its own
 * disturb the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"

namespace {

// Attack types, the second argument of monster_attack_record; the first is the attack's damage and
// the third its flavour.
constexpr int attack_hit = 1;
constexpr int attack_spores = 4;

class attack_flavours : public melee_level {
protected:
    // Two steps from the player, so that the goblin does not take the cell next to the player
    // where the attacker stands.
    monsters& victim() { return make(1, MONS_GOBLIN, beside(beside(you.grid_pos))); }
};

TEST_F(attack_flavours, a_fire_vortex_is_used_up_whether_or_not_the_fire_harms) {
    monsters& vortex = monster_beside_player(MONS_FIRE_VORTEX);
    monsters& target = victim();
    // The casts give both list entries one type, so the loop can put the player and a monster
    // through the same blow.
    for (actor* defender : {static_cast<actor*>(&you), static_cast<actor*>(&target)}) {
        // Set again for each defender: the first blow leaves the vortex at -10, and without this
        // the second check would pass even if nothing happened.
        vortex.hit_points = 10;
        melee_attack blow(&vortex, defender, false, 0);
        blow.damage_done = 3;
        blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 10));
        EXPECT_EQ(vortex.hit_points, -10);
    }
}

TEST_F(attack_flavours, spores_spare_a_poison_resistant_defender_and_spend_the_mushroom) {
    monsters& mushroom = monster_beside_player(MONS_WANDERING_MUSHROOM);
    you.duration[DURATION_RESIST_POISON] = 20;
    const int hd = mushroom.hit_dice;
    // Thirty seeds, because confusion is a matter of chance and one quiet blow would prove little.
    // The hit dice are compared after the loop, so a single spent die would show.
    for (int seed = 0; seed < 30; ++seed) {
        seed_rng(seed);
        melee_attack blow(&mushroom, &you, false, 0);
        blow.damage_done = 5;
        blow.apply_attack_flavour(monster_attack_record(5, attack_spores, 4));
    }
    EXPECT_EQ(mushroom.hit_dice, hd);
    EXPECT_EQ(you.duration[DURATION_CONFUSED], 0);
    // With the resistance gone and one hit die left, a single blow takes the last die: hit dice go
    // from 1 to 0 and hit points end at -1.
    you.duration[DURATION_RESIST_POISON] = 0;
    mushroom.hit_dice = 1;
    melee_attack last(&mushroom, &you, false, 0);
    last.damage_done = 1;
    last.apply_attack_flavour(monster_attack_record(5, attack_spores, 4));
    EXPECT_EQ(mushroom.hit_dice, 0);
    EXPECT_EQ(mushroom.hit_points, -1);
    EXPECT_TRUE(said("You are engulfed in a cloud of spores!"));
}

TEST_F(attack_flavours, elements_do_nothing_more_to_a_resisting_monster) {
    monsters& beast = monster_beside_player(MONS_ICE_BEAST);
    monsters& resisting = make(1, MONS_ICE_BEAST, beside(beside(you.grid_pos)));
    melee_attack cold(&beast, &resisting, false, 0);
    cold.damage_done = 5;
    cold.apply_attack_flavour(monster_attack_record(5, attack_hit, 3));
    EXPECT_EQ(cold.special_damage, 0);
    melee_attack on_player(&beast, &you, false, 0);
    on_player.damage_done = 5;
    on_player.apply_attack_flavour(monster_attack_record(5, attack_hit, 3));
    // The extra cold damage is the hit dice plus a roll that may be 0, so without resistance the
    // hit dice are its lowest value.
    EXPECT_GE(on_player.special_damage, beast.hit_dice);
}

TEST_F(attack_flavours, a_vampire_at_full_health_draws_nothing_and_rots_nothing) {
    monsters& vampire = monster_beside_player(MONS_VAMPIRE);
    // Both the healing and the rot hang on rolls, so full health is tried with 30 seeds.
    for (int seed = 0; seed < 30; ++seed) {
        seed_rng(seed);
        melee_attack blow(&vampire, &you, false, 0);
        blow.damage_done = 9;
        blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 21));
    }
    EXPECT_EQ(vampire.hit_points, vampire.max_hit_points);
    EXPECT_FALSE(said("You feel less resilient."));
    // One hit point leaves room to heal. The player has no negative energy resistance to stop the
    // draw, and the healing is at least 1, so one blow is enough whatever the generator gives.
    vampire.hit_points = 1;
    melee_attack blow(&vampire, &you, false, 0);
    blow.damage_done = 9;
    blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 21));
    EXPECT_GT(vampire.hit_points, 1);
    EXPECT_TRUE(said("The vampire draws strength from your injuries!"));
}

TEST_F(attack_flavours, an_experience_drain_with_no_damage_drains_at_least_two_times_in_three) {
    monsters& wraith = monster_beside_player(MONS_WRAITH);
    monsters& target = victim();
    int drained = 0;
    for (int seed = 0; seed < 300; ++seed) {
        seed_rng(seed);
        // Restored before each blow so that what one drain took does not carry over into the next
        // round.
        target.hit_dice = 5;
        target.hit_points = target.max_hit_points = 40;
        melee_attack blow(&wraith, &target, false, 0);
        blow.damage_done = 1;
        // The attack's own damage is 0, which opens the two in three chance; the 1 point of damage
        // done is too little for the heavy blow's chance, which needs 6.
        blow.apply_attack_flavour(monster_attack_record(0, attack_hit, 8));
        drained += blow.special_damage > 0;
    }
    // Two in three call the drain, which itself fails one time in three.
    EXPECT_GT(drained, 300 * 2 / 3 * 2 / 3 - 30);
}

}  // namespace

namespace {

// The player as a defender that notes each operation a flavour asks of it, in place of
// carrying it out, with resistances set by the test; a flavour's draws are then its own.
class noting_player final : public player {
public:
    // Copies the player, so the blow meets the same body while the notes and resistances stay in
    // this object.
    explicit noting_player(const player& from) : player(from) {}

    // One text per operation in the order asked, each ending in a space and a number, such as
    // "poison 3". The replays write the same texts by hand, so a change of wording here must be
    // made there too.
    std::vector<std::string> notes;
    int fire = 0, cold = 0, electricity = 0, poison_level = 0, negative_energy = 0;
    int holiness_kind = MH_NATURAL;
    bool airborne = false, may_go_berserk = true;

    int fire_resistance() const override { return fire; }
    int cold_resistance() const override { return cold; }
    int electricity_resistance() const override { return electricity; }
    int poison_resistance() const override { return poison_level; }
    int negative_energy_resistance() const override { return negative_energy; }
    int holiness() const override { return holiness_kind; }
    bool is_airborne() const override { return airborne; }
    bool berserk_possible() const override { return may_go_berserk; }

    void poison(actor*, int amount) override { note("poison", amount); }
    // Notes the call and then returns true, so the caller goes on as if the sickness had taken
    // hold. mutate does the same.
    bool sicken(int amount) override { return note("sicken", amount), true; }
    void confuse(int turns) override { note("confuse", turns); }
    void paralyse(int turns) override { note("paralyse", turns); }
    void slow_down(int turns) override { note("slow", turns); }
    void reduce_stat(int stat, int amount) override { note("lose stat " + std::to_string(stat), amount); }
    // The two wordings keep quiet and open hunger apart: a replay that notes "hunger 400" also
    // claims that the change was not quiet.
    void change_hunger(int amount, bool quiet) override { note(quiet ? "hunger quietly" : "hunger", amount); }
    void rot(actor*, int rotting, int immediate) override {
        note("rot " + std::to_string(rotting) + " now", immediate);
    }
    bool mutate() override { return note("mutate", 0), true; }
    // The flag is noted as a number, so a rage forced on the defender reads "berserk 0".
    void become_berserk(bool voluntary) override { note("berserk", voluntary); }
    void expose_to_element(int flavour, int strength) override {
        note("expose " + std::to_string(flavour), strength);
    }
    void take_damage(actor*, int amount) override { note("damage", amount); }
    void blink() override { note("blink", 0); }
    void teleport(bool now, bool) override { note("teleport", now); }
    void banish(const std::string&) override { note("banish", 0); }

private:
    void note(const std::string& what, int amount) { notes.push_back(what + " " + std::to_string(amount)); }
};

// What a blow's flavour left behind: the defender's notes, the extra damage, the messages,
// the attacker's state, and the next draw of the generator, which tells the draws apart.
struct flavour_outcome {
    // `notes` holds what was asked of the defender, `said` the lines the player reads.
    std::vector<std::string> notes, said;
    int special = 0, attacker_hp = 0, attacker_max = 0, attacker_hd = 0, next_draw = 0;
    coord_def attacker_cell;
    bool operator==(const flavour_outcome&) const = default;
};

// The rule written out in its own order of draws; the steps that belong to other rules call
// them on a blow of their own.
struct flavour_replay {
    // References to the very blow, attacker and defender the outcome is read from, so whatever a
    // replay changes in them shows in the comparison.
    melee_attack& blow;
    monsters& attacker;
    noting_player& defender;
    const monster_attack_record& attack;
    // Lines the replay announces itself. They are placed before those printed by the game's own
    // methods, so a replay that has both must announce its own first.
    std::vector<std::string> said;
    // Read anew at each call, so a replay that has just spent a hit die goes on with the lower
    // number.
    int hd() const { return attacker.hit_dice; }
    int done() const { return blow.damage_done; }
    void note(const std::string& text) { defender.notes.push_back(text); }
};

struct flavour_row {
    const char* name;
    int attacker;
    int flavour;
    int damage_done;
    // Sets up the defender and the attacker before the generator is seeded; the replay runs after
    // it.
    void (*arrange)(noting_player&, monsters&);
    void (*replay)(flavour_replay&);
    int attack_type = 1;
    int attack_damage = 5;
    bool inert = false;  // the rule leaves this defender alone on every seed
};

void no_arrangement(noting_player&, monsters&) {}
// Rows of flavours without effect must name this very function and not an empty one of their own,
// because the test compares the pointer to learn that silence is expected.
void nothing_happens(flavour_replay&) {}

std::string number(int n) { return std::to_string(n); }

void cold_replay(flavour_replay& r) {
    // The roll is made before the resistance is applied, so a resistant defender uses up the same
    // draw. With 5 hit dice the unscaled damage runs from 5 to 14.
    r.blow.special_damage = r.blow.scale_by_resistance(r.defender.cold, r.hd() + random2(2 * r.hd()));
    if (r.blow.special_damage != 0)
        r.said.push_back("The ice beast freezes you!");
}

void confusion_roll(flavour_replay& r) {
    // The second chance is rolled only if the first fails and the blow did at least 3 damage. The
    // length is rolled last and runs from 1 to the hit dice plus 3.
    if (one_chance_in(10) || (r.done() >= 3 && one_chance_in(3)))
        r.note("confuse " + number(random2(r.hd() + 3) + 1));
}

void stat_drain_replay(flavour_replay& r, int stat) {
    // The resistance roll comes only after one of the chances has succeeded. It passes for 1, 2
    // and 3 without resistance, three times in four, and only for 3 at level 2, once in four.
    if ((one_chance_in(20) || (r.done() >= 1 && one_chance_in(3))) && random2(4) > r.defender.negative_energy)
        r.note("lose stat " + number(stat) + " 1");
}

void experience_drain_replay(flavour_replay& r) {
    // Only a spectral thing flips this coin; for other attackers the type test ends the condition
    // without a draw.
    if (r.attacker.type == MONS_SPECTRAL_THING && coinflip())
        return;
    // Three chances tried in turn, stopping at the first success: 1 in 30 for any blow, a coin
    // from 6 damage done, and two in three for an attack whose own damage is 0. The drain itself
    // is left to the blow's method, which makes its own draws.
    if (one_chance_in(30) || (r.done() >= 6 && coinflip()) || (r.attack.damage == 0 && !one_chance_in(3)))
        r.blow.draining_brand();
}

void electricity_replay(flavour_replay& r) {
    r.blow.special_damage = r.blow.scale_by_resistance(r.defender.electricity, r.hd() + random2(r.hd() / 2));
    // Flying takes a third off after the resistance, rounded down: 7 becomes 4, and 1 becomes 0
    // and is not announced.
    if (r.defender.airborne)
        r.blow.special_damage = r.blow.special_damage * 2 / 3;
    if (r.blow.special_damage != 0)
        r.said.push_back("The electric golem shocks you" + r.blow.special_damage_punctuation());
}

void fire_replay(flavour_replay& r) {
    // The vortex is spent before any roll and whatever the resistance leaves of the damage.
    if (r.attacker.type == MONS_FIRE_VORTEX)
        r.attacker.hit_points = -10;
    r.blow.special_damage = r.blow.scale_by_resistance(r.defender.fire, r.hd() + random2(r.hd()));
    if (r.blow.special_damage != 0)
        r.said.push_back("You are engulfed in flames" + r.blow.special_damage_punctuation());
    // Outside the damage test, so the defender is exposed even when the flames do no extra harm.
    r.note("expose 2 2");
}

void hunger_replay(flavour_replay& r) {
    // Holiness is asked first, so an undead defender costs no draw at all. One that did no damage
    // has only the 1 in 20 chance.
    if (r.defender.holiness_kind != MH_UNDEAD && (one_chance_in(20) || (r.done() >= 1 && coinflip())))
        r.note("hunger 400");
}

void rot_replay(flavour_replay& r) {
    if (one_chance_in(20) || (r.done() >= 3 && one_chance_in(3))) {
        // Rolls 2 to 4 for the rotting. The immediate part is not rolled: it is 1 from 6 damage
        // done and 0 below, which is why the table has blows of 2 and of 6.
        const int rotting = random2(3) + 2;
        r.note("rot " + number(rotting) + " now " + number(r.done() > 5 ? 1 : 0));
    }
}

void vampiric_replay(flavour_replay& r) {
    // The resistance roll comes before the health test, so it is drawn even at full health. No
    // resistance never stops the draw of blood, level 2 stops it two times in three, and level 3
    // would always stop it.
    if (random2(3) < r.defender.negative_energy || r.attacker.hit_points == r.attacker.max_hit_points)
        return;
    // Between 1 and the damage done, so damage of 8 heals 1 to 8. The coin passed to heal is
    // flipped after this roll.
    const int heal = random2(r.done()) + 1;
    r.attacker.heal(heal, coinflip());
    r.said.push_back("The vampire draws strength from your injuries!");
    if (one_chance_in(20) || (r.done() >= 7 && one_chance_in(3))) {
        r.said.push_back("You feel less resilient.");
        // The coin for the amount is flipped only once the rot is certain, after the chances
        // above.
        r.note(std::string("rot 0 now ") + (coinflip() ? "2" : "1"));
    }
}

void rage_replay(flavour_replay& r) {
    // The roll stands before the question whether the defender can go berserk, so one that cannot
    // still uses up a draw.
    if (one_chance_in(3) && r.defender.may_go_berserk) {
        r.said.push_back("The moth of wrath infuriates you!");
        r.note("berserk 0");
    }
}

// Each row gives its name, attacker, flavour and damage done, then the arrangement and the replay.
// Flavours with a damage threshold have rows on both sides of it, such as 2 and 5 for confusion,
// whose second chance begins at 3.
const flavour_row flavour_rows[] = {
    {"plain", MONS_GOBLIN, 0, 4, no_arrangement, nothing_happens},
    {"a spiny worm's acid poisons, then splashes", MONS_SPINY_WORM, 1, 4, no_arrangement,
     [](flavour_replay& r) {
         // The poison, 2 to 5, is rolled and noted before the splash, which makes its own draws.
         r.note("poison " + number(random2(4) + 2));
         r.blow.acid_splash(3);
     }},
    {"a spiny worm's acid only splashes a poison-resistant defender", MONS_SPINY_WORM, 1, 4,
     [](noting_player& p, monsters&) { p.poison_level = 1; }, [](flavour_replay& r) { r.blow.acid_splash(3); }},
    {"an acid blob's acid only splashes", MONS_ACID_BLOB, 1, 4, no_arrangement,
     [](flavour_replay& r) { r.blow.acid_splash(3); }},
    {"blink", MONS_BLINK_FROG, 2, 4, no_arrangement,
     [](flavour_replay& r) {
         if (!one_chance_in(3))
             return;
         r.said.push_back("The blink frog blinks!");
         // The attacker is an ordinary monster and really moves here; its cell is part of the
         // outcome, so the destination is compared too.
         r.attacker.blink();
     }},
    {"cold", MONS_ICE_BEAST, 3, 4, no_arrangement, cold_replay},
    {"cold on a resistant defender", MONS_ICE_BEAST, 3, 4, [](noting_player& p, monsters&) { p.cold = 1; },
     cold_replay},
    {"cold on a vulnerable defender", MONS_ICE_BEAST, 3, 4, [](noting_player& p, monsters&) { p.cold = -1; },
     cold_replay},
    {"confusion by a light blow", MONS_WANDERING_MUSHROOM, 4, 2, no_arrangement, confusion_roll},
    {"confusion by a heavy blow", MONS_WANDERING_MUSHROOM, 4, 5, no_arrangement, confusion_roll},
    {"spores spend a hit die, then confuse", MONS_WANDERING_MUSHROOM, 4, 5, no_arrangement,
     [](flavour_replay& r) {
         // The die is spent before the confusion roll, which therefore works with one hit die
         // fewer.
         --r.attacker.hit_dice;
         r.said.push_back("You are engulfed in a cloud of spores!");
         confusion_roll(r);
     },
     4},
    {"spores do nothing to a poison-resistant defender", MONS_WANDERING_MUSHROOM, 4, 5,
     [](noting_player& p, monsters&) { p.poison_level = 1; }, nothing_happens, 4},
    {"disease", MONS_GIANT_MOSQUITO, 5, 4, no_arrangement,
     [](flavour_replay& r) { r.note("sicken " + number(random2(100) + 50)); }},
    {"dexterity drain", MONS_QUASIT, 6, 2, no_arrangement, [](flavour_replay& r) { stat_drain_replay(r, 1); }},
    {"dexterity drain without damage", MONS_QUASIT, 6, 0, no_arrangement,
     [](flavour_replay& r) { stat_drain_replay(r, 1); }},
    {"strength drain", MONS_SHADOW, 7, 2, no_arrangement, [](flavour_replay& r) { stat_drain_replay(r, 0); }},
    {"strength drain against negative energy resistance", MONS_SHADOW, 7, 2,
     [](noting_player& p, monsters&) { p.negative_energy = 2; }, [](flavour_replay& r) { stat_drain_replay(r, 0); }},
    {"experience drain by a heavy blow", MONS_WRAITH, 8, 7, no_arrangement, experience_drain_replay},
    {"experience drain by an attack of no damage", MONS_WRAITH, 8, 1, no_arrangement, experience_drain_replay, 1, 0},
    {"experience drain by a spectral thing", MONS_SPECTRAL_THING, 8, 7, no_arrangement, experience_drain_replay},
    {"electricity", MONS_ELECTRIC_GOLEM, 9, 4, no_arrangement, electricity_replay},
    {"electricity on an airborne defender", MONS_ELECTRIC_GOLEM, 9, 4,
     [](noting_player& p, monsters&) { p.airborne = true; }, electricity_replay},
    {"a fire vortex's fire uses it up", MONS_FIRE_VORTEX, 10, 4, no_arrangement, fire_replay},
    {"a fire elemental's fire on a resistant defender", MONS_FIRE_ELEMENTAL, 10, 4,
     [](noting_player& p, monsters&) { p.fire = 2; }, fire_replay},
    {"hunger", MONS_HUNGRY_GHOST, 11, 3, no_arrangement, hunger_replay},
    {"hunger without damage", MONS_HUNGRY_GHOST, 11, 0, no_arrangement, hunger_replay},
    {"hunger spares the undead", MONS_HUNGRY_GHOST, 11, 3,
     [](noting_player& p, monsters&) { p.holiness_kind = MH_UNDEAD; }, hunger_replay, 1, 5, true},
    {"mutation", MONS_PULSATING_LUMP, 12, 4, no_arrangement,
     [](flavour_replay& r) {
         if (one_chance_in(4))
             r.note("mutate 0");
     }},
    {"flavour 13", MONS_GOBLIN, 13, 4, no_arrangement, nothing_happens},
    {"paralysing sting", MONS_YELLOW_WASP, 14, 4, no_arrangement,
     [](flavour_replay& r) { r.blow.sting_paralyse_or_slow(); }},
    {"weak poison", MONS_GIANT_ANT, 15, 4, no_arrangement, [](flavour_replay& r) { r.blow.poison_from_attack(r.attack); }},
    {"strong poison", MONS_QUEEN_BEE, 16, 4, no_arrangement,
     [](flavour_replay& r) { r.blow.poison_from_attack(r.attack); }},
    {"medium poison", MONS_SCORPION, 17, 4, no_arrangement,
     [](flavour_replay& r) { r.blow.poison_from_attack(r.attack); }},
    {"nasty poison", MONS_REDBACK, 18, 4, no_arrangement, [](flavour_replay& r) { r.blow.poison_from_attack(r.attack); }},
    {"poison and strength loss", MONS_ORANGE_DEMON, 19, 4, no_arrangement,
     [](flavour_replay& r) {
         // The poison is rolled before the chance of losing strength, and its note comes first in
         // the defender's list.
         r.note("poison " + number(dice_roll_sum(1, 3)));
         if (one_chance_in(4))
             r.note("lose stat 0 1");
     }},
    {"poison and strength loss spare a poison-resistant defender", MONS_ORANGE_DEMON, 19, 4,
     [](noting_player& p, monsters&) { p.poison_level = 1; }, nothing_happens},
    {"rot by a light blow", MONS_NECROPHAGE, 20, 2, no_arrangement, rot_replay},
    {"rot by a heavy blow", MONS_NECROPHAGE, 20, 6, no_arrangement, rot_replay},
    {"a wounded vampire", MONS_VAMPIRE, 21, 8, [](noting_player&, monsters& m) { m.hit_points = 1; },
     vampiric_replay},
    {"a wounded vampire against negative energy resistance", MONS_VAMPIRE, 21, 8,
     [](noting_player& p, monsters& m) {
         // Level 2 lets one blow in three through, so the row still shows healing on some seeds.
         // The wound is needed because full health ends the rule.
         p.negative_energy = 2;
         m.hit_points = 1;
     },
     vampiric_replay},
    {"a vampire at full health", MONS_VAMPIRE, 21, 8, no_arrangement, vampiric_replay, 1, 5, true},
    {"random, already resolved", MONS_KILLER_KLOWN, 22, 4, no_arrangement, nothing_happens},
    {"distortion", MONS_SPATIAL_VORTEX, 23, 4, no_arrangement, [](flavour_replay& r) { r.blow.distortion_effect(); }},
    {"rage", MONS_MOTH_OF_WRATH, 24, 4, no_arrangement, rage_replay},
    {"rage on a defender that cannot go berserk", MONS_MOTH_OF_WRATH, 24, 4,
     [](noting_player& p, monsters&) { p.may_go_berserk = false; }, rage_replay, 1, 5, true},
};

class every_attack_flavour : public attack_flavours {
protected:
    // One blow of the row on a fresh attacker and defender, the flavour applied by the game or
    // by the replay, after the same seed.
    flavour_outcome blow(const flavour_row& row, unsigned seed, bool replayed) {
        // Empties the grid of the last blow's attacker, so that the new one finds its cell free
        // and both runs start from the same position.
        current_level.monster_grid.init(NO_MONSTER);
        monsters& attacker = monster_beside_player(row.attacker);
        // The baseline the test measures against; the arrangement comes later and may lower it for
        // a wounded attacker.
        attacker.hit_points = attacker.max_hit_points = 100;
        noting_player defender(you);
        row.arrange(defender, attacker);
        // Cleared after the setup, so that only lines printed by the blow itself are compared.
        messages.history.clear();
        const monster_attack_record attack(row.attack_damage, row.attack_type, row.flavour);
        melee_attack hit(&attacker, &defender, false, 0);
        hit.damage_done = row.damage_done;
        // Seeded after the setup and just before the blow, so that nothing drawn while preparing
        // shifts the sequence.
        seed_rng(seed);
        std::vector<std::string> said;
        if (replayed) {
            flavour_replay replay{hit, attacker, defender, attack, {}};
            row.replay(replay);
            said = replay.said;
        } else {
            hit.apply_attack_flavour(attack);
        }
        flavour_outcome out;
        // Taken before anything else can draw. The range is wide, so two generators that stand at
        // different points are very unlikely to give the same number.
        out.next_draw = random2(1 << 30);
        for (const std::string& line : printed_messages())
            said.push_back(line);
        out.said = said;
        out.notes = defender.notes;
        out.special = hit.special_damage;
        out.attacker_hp = attacker.hit_points;
        out.attacker_max = attacker.max_hit_points;
        out.attacker_hd = attacker.hit_dice;
        out.attacker_cell = attacker.pos();
        return out;
    }
};

// Each flavour against its rule written out step by step, over enough seeds that every branch
// is taken; the next draw after the blow shows that no roll was added, dropped or moved.
TEST_F(every_attack_flavour, does_what_its_rule_says_in_the_rules_order_of_draws) {
    // Experience to lose: a drain at none kills.
    you.experience_level = 10;
    you.experience = 50000;
    // The player is put back after each run, so the game and the replay begin alike and no loss
    // builds up over the seeds.
    const player saved = you;
    for (const flavour_row& row : flavour_rows) {
        SCOPED_TRACE(row.name);
        bool something_happened = false;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(seed);
            const flavour_outcome game = blow(row, seed, false);
            you = saved;
            const flavour_outcome rule = blow(row, seed, true);
            you = saved;
            EXPECT_EQ(game.notes, rule.notes);
            EXPECT_EQ(game.said, rule.said);
            EXPECT_EQ(game.special, rule.special);
            EXPECT_EQ(game.attacker_hp, rule.attacker_hp);
            EXPECT_EQ(game.attacker_max, rule.attacker_max);
            EXPECT_EQ(game.attacker_hd, rule.attacker_hd);
            EXPECT_EQ(game.attacker_cell, rule.attacker_cell);
            EXPECT_EQ(game.next_draw, rule.next_draw);
            something_happened |= !game.notes.empty() || !game.said.empty() || game.special != 0 ||
                                  game.attacker_hp != 100 || game.attacker_max != 100;
        }
        // Works both ways: a row expected to do something must do it on at least one seed, and a
        // row marked inert or replayed by nothing_happens must stay silent on all 100.
        EXPECT_EQ(something_happened, !(row.inert || row.replay == nothing_happens))
            << "a row that shows nothing checks nothing";
    }
}

}  // namespace
