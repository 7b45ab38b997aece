/*
 * Checks the weapon brands and related special effects of a melee attack by running its steps
 * directly instead of whole fights. A test puts a monster beside the player, builds a melee_attack
 * for one attacker and one defender, and writes in by hand the brand, weapon and damage that the
 * step would otherwise get from earlier ones. It then calls the step and reads the outcome from
 * the attack's fields, the monster, the player and the printed lines. Where chance decides, the
 * tests go through a run of fixed seeds, so that a failure repeats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/place.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "world/item_record.h"

namespace {

constexpr int slicing = 0x2000;
constexpr int crushing = 0x1000;

class damage_brands : public melee_level {
protected:
    // The head count is kept in number, and the hit points are the same for any count, so a low
    // count does not also mean a weak hydra.
    monsters& hydra(int heads) {
        monsters& m = make(0, MONS_HYDRA, beside(you.grid_pos), heads);
        m.flags &= ~MF_JUST_SUMMONED;
        m.number = heads;
        m.hit_points = m.max_hit_points = 60;
        return m;
    }
};

TEST_F(damage_brands, hydra_heads_grow_back_two_at_a_time_up_to_twenty) {
    monsters& m = hydra(18);
    // A cut takes one head and two grow back while the total stays within twenty: 18 goes to 17
    // and then 19, 19 to 18 and then 20. At 20 the cut leaves 19, and two more would make 21, so
    // nothing grows.
    const struct {
        int heads_after;
    } cuts[] = {{19}, {20}, {19}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.heads_after);
        melee_attack blow(&you, &m, false, 0);
        EXPECT_TRUE(blow.cut_hydra_heads(6, slicing, 0));
        EXPECT_EQ(m.number, cut.heads_after);
    }
    EXPECT_TRUE(said("The hydra grows two more!"));
}

TEST_F(damage_brands, fire_closes_the_stump_and_blunt_blows_cut_nothing) {
    monsters& m = hydra(5);
    melee_attack blunt(&you, &m, false, 0);
    // Twenty points of a crushing blow fail for their kind, and the slicing blow after it fails
    // for doing no damage; neither may touch the count.
    EXPECT_FALSE(blunt.cut_hydra_heads(20, crushing, 0));
    EXPECT_FALSE(blunt.cut_hydra_heads(0, slicing, 0));
    EXPECT_EQ(m.number, 5);
    melee_attack flaming(&you, &m, false, 0);
    EXPECT_TRUE(flaming.cut_hydra_heads(6, slicing, 1));
    EXPECT_EQ(m.number, 4);
    EXPECT_TRUE(said("The flame cauterises the wound!"));
}

TEST_F(damage_brands, the_last_head_kills_the_hydra_whatever_its_hit_points) {
    monsters& m = hydra(1);
    // The kill's experience brings levels that ask for attributes.
    host.push_text(std::string(9, 's'));
    melee_attack blow(&you, &m, false, 0);
    // Four points of damage could not kill a hydra with sixty hit points, so its death comes from
    // losing the head.
    EXPECT_TRUE(blow.cut_hydra_heads(4, slicing, 0));
    EXPECT_EQ(m.type, -1);
    bool last_head_said = false;
    for (const std::string& line : printed_messages())
        last_head_said = last_head_said || line.find("the hydra's last head off!") != std::string::npos;
    EXPECT_TRUE(last_head_said);
}

TEST_F(damage_brands, electrocution_never_reaches_an_airborne_defender) {
    monsters& goblin = goblin_beside_player();
    you.duration[DURATION_LEVITATION] = 20;
    for (int seed = 0; seed < 30; ++seed) {
        seed_rng(seed);
        melee_attack blow(&goblin, &you, false, 0);
        blow.damage_brand = 4;
        blow.damage_done = 5;
        blow.apply_damage_brand();
        EXPECT_EQ(blow.special_damage, 0);
        EXPECT_TRUE(blow.special_damage_message.empty());
    }
}

// A monster's blows skip the step for an unbranded blow: it must only clear its own marks,
// without a draw, a message or harm.
TEST_F(damage_brands, an_unbranded_blow_only_clears_the_special_damage_and_the_obvious_mark) {
    monsters& wraith = monster_beside_player(MONS_WRAITH);
    monsters& goblin = make(1, MONS_GOBLIN, beside(wraith.pos()));
    goblin.flags &= ~MF_JUST_SUMMONED;
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        const int hit_points = wraith.hit_points;
        melee_attack blow(&goblin, &wraith, false, 0);
        blow.damage_brand = SPWPN_NORMAL;
        blow.damage_done = 9;
        // Both marks start out set, so the checks below can tell clearing them from leaving them
        // alone.
        blow.special_damage = 4;
        blow.obvious_effect = true;
        // Seeding comes after the attack is built, so draws made while building it do not count.
        // The number drawn after the step must equal the first one from the same seed, which holds
        // only if the step drew nothing.
        seed_rng(seed);
        EXPECT_FALSE(blow.apply_damage_brand());
        const std::uint32_t after = random_int();
        seed_rng(seed);
        EXPECT_EQ(after, random_int());
        EXPECT_EQ(blow.special_damage, 0);
        EXPECT_FALSE(blow.obvious_effect);
        EXPECT_TRUE(blow.special_damage_message.empty());
        EXPECT_EQ(wraith.hit_points, hit_points);
    }
    EXPECT_TRUE(printed_messages().empty());
}

TEST_F(damage_brands, holy_wrath_makes_the_undead_convulse_and_identifies_the_weapon) {
    monsters& wraith = monster_beside_player(MONS_WRAITH);
    item_record sword;
    sword.item_class = ICLASS_WEAPON;
    sword.quantity = 1;
    melee_attack blow(&you, &wraith, false, 0);
    blow.weapon = &sword;
    blow.damage_brand = 3;
    blow.damage_done = 10;
    // The result is false even though the brand did harm, so it cannot be read as a sign that the
    // brand worked.
    EXPECT_FALSE(blow.apply_damage_brand());
    EXPECT_GT(blow.special_damage, 0);
    EXPECT_EQ(blow.special_damage_message, "The wraith convulses" + blow.special_damage_punctuation());
    EXPECT_TRUE(item_has_flags(sword, IFLAG_KIND_KNOWN));
}

TEST_F(damage_brands, a_vampiric_blow_at_full_health_heals_and_says_nothing) {
    monsters& goblin = goblin_beside_player();
    for (int seed = 0; seed < 20; ++seed) {
        seed_rng(seed);
        melee_attack blow(&you, &goblin, false, 0);
        blow.damage_brand = 13;
        blow.damage_done = 8;
        blow.apply_damage_brand();
        EXPECT_FALSE(blow.obvious_effect);
    }
    EXPECT_FALSE(said("You feel better."));
}

TEST_F(damage_brands, distortion_never_banishes_in_the_abyss) {
    monsters& goblin = goblin_beside_player();
    you.level_type = LEVEL_ABYSS;
    for (int seed = 0; seed < 300; ++seed) {
        seed_rng(seed);
        melee_attack blow(&goblin, &you, false, 0);
        EXPECT_FALSE(blow.distortion_effect());
    }
    EXPECT_FALSE(you.banished);
    // The same calls outside the abyss are the control: unless some seed banishes here, the 300
    // quiet seeds above would prove nothing.
    you.level_type = LEVEL_DUNGEON;
    bool banished = false;
    for (int seed = 0; seed < 300 && !banished; ++seed) {
        seed_rng(seed);
        melee_attack blow(&goblin, &you, false, 0);
        banished = blow.distortion_effect();
    }
    EXPECT_TRUE(banished);
    EXPECT_TRUE(you.banished);
}

}  // namespace

namespace {

TEST_F(damage_brands, a_staff_discharge_is_dealt_and_paid_for_only_when_it_harms) {
    monsters& goblin = goblin_beside_player();
    item_record staff;
    staff.item_class = ICLASS_STAFF;
    staff.kind = STAFF_FIRE;
    staff.quantity = 1;
    you.skills[SKILL_EVOCATIONS] = 20;
    you.skills[SKILL_FIRE_MAGIC] = 10;
    // One magic point is too few for a discharge, so the first blow gains no special damage. With
    // ten points the second blow pays two and leaves eight.
    you.magic_points = you.max_magic_points = 1;
    melee_attack poor(&you, &goblin, false, 0);
    poor.weapon = &staff;
    poor.damage_done = 5;
    poor.apply_staff_damage();
    EXPECT_EQ(poor.special_damage, 0);
    you.magic_points = 10;
    goblin.hit_points = goblin.max_hit_points = 500;
    melee_attack blow(&you, &goblin, false, 0);
    blow.weapon = &staff;
    blow.damage_done = 5;
    EXPECT_FALSE(blow.player_hit_effects(false));
    EXPECT_EQ(you.magic_points, 8);
    EXPECT_LT(goblin.hit_points, 500);
    EXPECT_TRUE(said("You burn the goblin!"));
    EXPECT_TRUE(item_has_flags(staff, IFLAG_KIND_KNOWN));
}

}  // namespace
