// Clouds on monsters: damage by type scaled by speed, who is spared, who wakes, and who is
// credited with a death.
#include "monsters/monster_cloud_damage.h"

#include <string>

#include "../support/printed_messages.h"
#include "../support/monsters_in_view.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "world/cloud.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// Puts one monster and one cloud on the same cell, applies monster_cloud_damage to the monster and
// looks at hit points, messages, enchantments and kill counts. The fixture's helpers build both:
// victim() gives a monster with known hit points, cloud() fills cloud slot 0, and loss() joins
// them for a single seeded dose. The random seed is shared state, so tests that compare or predict
// rolls set it just before the call.
constexpr coord_def cloud_cell(57, 55);

class monster_cloud_damage_test : public monsters_in_view {
protected:
    static void cloud(int type, int owner, int decay = 200) {
        create_cloud(0, type, cloud_cell.x, cloud_cell.y, decay, owner);
    }
    // A monster of the type on the cloud's cell with plenty of hit points and no armour.
    static monsters& victim(int type, int speed = 10, int behaviour = BEH_SEEK) {
        // The monster always goes into slot 0, so a later call within one test sets up the same
        // slot again.
        monsters& m = make(0, type, cloud_cell, behaviour);
        // With 500 hit points a single dose can be read off as 500 minus what is left, and zero
        // armour keeps armour out of the comparison.
        m.hit_points = m.max_hit_points = 500;
        m.armour_class = 0;
        m.speed = speed;
        return m;
    }
    // Hit points a fresh victim loses to one dose, from a fixed seed.
    static int loss(int cloud_type, int type, int speed) {
        monsters& m = victim(type, speed);
        cloud(cloud_type, 2);
        // Reseeding right before the dose gives each call the same rolls, so two results differ
        // only through cloud type, monster type or speed.
        seed_rng(99);
        monster_cloud_damage(m);
        return 500 - m.hit_points;
    }
};

TEST_F(monster_cloud_damage_test, damage_per_action_falls_with_speed) {
    const int normal = loss(CLOUD_FLAME, MONS_ORC, 10);
    EXPECT_GE(normal, 6) << "at least the flame's 60 over speed 10";
    // Halving the already rounded value is exact if the roll is divided by speed: 97 gives 9 at
    // speed 10 and 4 at speed 20, and 9 / 2 is also 4.
    EXPECT_EQ(loss(CLOUD_FLAME, MONS_ORC, 20), normal / 2);
    EXPECT_EQ(loss(CLOUD_FLAME, MONS_ORC, 0), normal) << "speed 0 counts as 10";
    EXPECT_EQ(loss(CLOUD_FREEZING_VAPOUR, MONS_ORC, 10), normal) << "the same roll as flame";
}

TEST_F(monster_cloud_damage_test, each_cloud_says_what_it_does_and_spares_its_own) {
    const struct {
        int cloud;
        int type;
        const char* said;  // empty: nothing
        // Kept apart from the message, because a resistant monster can be reported as engulfed and
        // still lose nothing, as the iron troll in flame does.
        bool hurt;
    } cases[] = {
        {CLOUD_FLAME, MONS_ORC, "The orc is engulfed in flame!", true},
        {CLOUD_FLAME, MONS_FIRE_ELEMENTAL, "", false},
        {CLOUD_FLAME, MONS_IRON_TROLL, "The iron troll is engulfed in flame!", false},
        {CLOUD_FREEZING_VAPOUR, MONS_ORC, "The orc is engulfed in freezing vapours!", true},
        {CLOUD_STEAM, MONS_ORC, "The orc is engulfed in steam!", true},
        {CLOUD_STEAM, MONS_STEAM_DRAGON, "", false},
        {CLOUD_POISON_GASES, MONS_JELLY, "The jelly is engulfed in a cloud of poison!", false},
        {CLOUD_FOUL_PESTILENCE, MONS_CLAY_GOLEM, "The clay golem is engulfed in a dark miasma!", false},
        {CLOUD_GREY_SMOKE, MONS_ORC, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cloud) + "/" + std::to_string(c.type));
        // The history is emptied for each case, otherwise the messages of earlier rows would be
        // compared too.
        messages.history.clear();
        monsters& m = victim(c.type);
        cloud(c.cloud, 2);
        seed_rng(5);
        monster_cloud_damage(m);
        // An empty text must become an empty list, not a list holding one empty string.
        EXPECT_EQ(printed_messages(), c.said[0] ? std::vector<std::string>{c.said} : std::vector<std::string>{});
        EXPECT_EQ(m.hit_points < 500, c.hurt);
    }
}

TEST_F(monster_cloud_damage_test, poison_gas_poisons_and_wakes_a_sleeper_but_harmless_steam_does_not) {
    monsters& sleeper = victim(MONS_IRON_TROLL, 10, BEH_SLEEP);
    cloud(CLOUD_STEAM, 2);
    monster_cloud_damage(sleeper);
    EXPECT_EQ(sleeper.behaviour, BEH_SLEEP) << "fire resistance keeps the steam out";
    EXPECT_EQ(sleeper.hit_points, 500);

    // This fills cloud slot 0 again, now with owner 0, which is what the player as poison source
    // below depends on.
    cloud(CLOUD_POISON_GASES, 0);
    monster_cloud_damage(sleeper);
    EXPECT_NE(sleeper.behaviour, BEH_SLEEP);
    EXPECT_TRUE(monster_has_enchantment(sleeper, ench_poison));
    EXPECT_EQ(monster_get_enchantment(sleeper, ench_poison, 0).source, ench_source_player);
}

TEST_F(monster_cloud_damage_test, noxious_fumes_confuse_in_the_name_of_the_clouds_owner) {
    monsters& m = victim(MONS_ORC);
    m.hit_dice = 1;  // at most random2 (27) + 1 always
    // Owner 1 stands for the player's ally, so the confusion must carry ench_source_ally.
    cloud(CLOUD_NOXIOUS_FUMES, 1);
    monster_cloud_damage(m);
    ASSERT_TRUE(monster_has_enchantment(m, ench_confusion));
    EXPECT_EQ(monster_get_enchantment(m, ench_confusion, 0).source, ench_source_ally);
}

TEST_F(monster_cloud_damage_test, a_death_in_poison_gas_is_credited_to_the_clouds_owner) {
    const int categories[] = {0, 1, 2};  // the player's kill, its ally's, anyone's
    for (const int owner : {0, 1, 2}) {
        SCOPED_TRACE(owner);
        // Kill counts add up over the three owners in this loop, so each round compares against
        // its own starting values.
        const int before[] = {you.global_info.kills[0], you.global_info.kills[1], you.global_info.kills[2]};
        monsters& m = victim(MONS_ORC);
        m.hit_points = 1;
        cloud(CLOUD_POISON_GASES, owner);
        // A dead monster's type is -1, which ends the loop. The bound of 50 keeps a monster that
        // never dies from hanging the test.
        for (int action = 0; action < 50 && m.type != -1; ++action)
            monster_cloud_damage(m);
        ASSERT_EQ(m.type, -1) << "dies within 50 actions";
        // Checking all three categories also catches a kill that is counted twice or under a
        // second owner.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(you.global_info.kills[c] - before[c], c == categories[owner] ? 1 : 0) << c;
    }
}

TEST_F(monster_cloud_damage_test, nothing_happens_without_a_cloud) {
    monsters& m = victim(MONS_ORC);
    monster_cloud_damage(m);
    EXPECT_EQ(m.hit_points, 500);
    EXPECT_TRUE(printed_messages().empty());
}

}  // namespace
