/*
 * Checks the tables of wild magic effects school by school, then the functions that work out
 * strength, severity and school and pass control to a table. Most table tests are rows: a seed is
 * searched for whose first draw picks the wanted outcome, the table runs, and its message, the hit
 * points lost and sometimes one other gauge are held to bounds. This ties the tests to the order
 * in which the tables draw random numbers, so an extra draw before the choice of outcome would
 * select other rows. Sensations take their outcome as an argument and need no seed.
 */
#include "magic/miscast.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/item_builder.h"
#include "core/place.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/body_part_words.h"
#include "magic/miscast_schools.h"
#include "magic/miscast_sensations.h"
#include "magic/spell_schools.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "player/hit_points.h"
#include "player/transformation_type.h"
#include "wild_magic_level.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

using school_table = void (*)(int severity, const std::string& cause);

// Builds an expected message around the word your_hand gives for the player's present body. The
// result is a finished string, so rows built with it keep the word that was right when the table
// was built.
std::string hands(const char* text, const char* ending) { return text + your_hand(true) + ending; }

// What a row measures besides the hit points.
enum class gauge { none, contamination, liquid_flames, rotting };

// Each gauge is read as a total and not as a change, so it has to be zeroed before the table runs.
int read_gauge(gauge g) {
    switch (g) {
    case gauge::contamination: return you.magic_contamination;
    case gauge::liquid_flames: return you.duration[DURATION_LIQUID_FLAMES];
    case gauge::rotting: return you.rotting;
    default: return 0;
    }
}

// One expected result of a school table, with the draw that leads to it. Rows that stop after the
// hit points leave the gauge at none, and then least and most are not looked at.
struct outcome_row {
    const char* name;
    school_table table;
    int severity;
    int roll;     // the table's first roll: random2 (roll)
    int outcome;  // the value of that roll that picks the row
    std::string message;
    int least_hurt;  // -1: the hurt is not this row's to check
    // Both bounds are inclusive, and this one is ignored when least_hurt is -1.
    int most_hurt;
    gauge measured = gauge::none;
    int least = 0;
    int most = 0;
};

// Runs outcome rows against the player of the base fixture. Tests that need another body or state
// change the player themselves before they call check.
class miscasts : public wild_magic_level {
protected:
    // Runs the row under several seeds that pick its outcome and checks each time.
    void check(const outcome_row& row) {
        SCOPED_TRACE(row.name);
        unsigned seed = 0;
        // The twelve seeds agree on the first draw and are free to differ in later ones, so the
        // damage dice are sampled and not tried just once.
        for (int run = 0; run < 12; ++run) {
            // The loss and the gauges are compared as totals, so whatever the last run left behind
            // has to go. A leftover contamination of 10 plus a new 15 would break a bound of 18.
            set_hit_points(sturdy, true);
            // An outcome may mutate the player, and a mutation kept into the next run could change
            // what that run does.
            you.mutation.init(0);
            you.magic_contamination = 0;
            you.duration[DURATION_LIQUID_FLAMES] = 0;
            you.rotting = 0;
            forget_messages();
            // The search goes on from the seed after the last one found. Starting from the same
            // place would find the same seed and repeat one run twelve times.
            seed = seed_with_first_roll(row.roll, row.outcome, seed + 1);
            row.table(row.severity, "");
            // The message has to be among those printed, and whatever else the outcome prints is
            // not checked.
            EXPECT_TRUE(was_printed(row.message)) << "seed " << seed;
            if (row.least_hurt >= 0) {
                EXPECT_GE(hit_points_lost(), row.least_hurt) << "seed " << seed;
                EXPECT_LE(hit_points_lost(), row.most_hurt) << "seed " << seed;
            }
            if (row.measured != gauge::none) {
                EXPECT_GE(read_gauge(row.measured), row.least) << "seed " << seed;
                EXPECT_LE(read_gauge(row.measured), row.most) << "seed " << seed;
            }
        }
    }
};

TEST_F(miscasts, harm_of_energy_and_the_elements) {
    // The numbers after the table are severity, size of the first roll, wanted value, then least
    // and most hit points lost. In "conjuration 1 wave", 1, 2, 1 and 6, 12 mean severity 1,
    // random2 (2) coming to 1, and a loss of 6 to 12. Explosion rows use -1, so only their message
    // is checked.
    const outcome_row rows[] = {
        {"conjuration 1 smoke", miscast_conjuration, 1, 2, 0, hands("Smoke pours from your ", "!"), 0, 0},
        {"conjuration 1 wave", miscast_conjuration, 1, 2, 1, "A wave of violent energy washes through your body!", 6, 12},
        {"conjuration 2 rips", miscast_conjuration, 2, 2, 0, "Energy rips through your body!", 9, 25},
        {"conjuration 2 explosion", miscast_conjuration, 2, 2, 1, "You are caught in a violent explosion!", -1, 0},
        {"conjuration 3 blast", miscast_conjuration, 3, 2, 0, "You are blasted with magical energy!", 12, 40},
        {"conjuration 3 explosion", miscast_conjuration, 3, 2, 1, "There is a sudden explosion of magical energy!", -1, 0},
        {"fire 1 smoke", miscast_fire, 1, 2, 0, hands("Smoke pours from your ", "!"), 0, 0},
        {"fire 1 sear, not vulnerable", miscast_fire, 1, 2, 1, "Flames sear your flesh.", 0, 0},
        {"fire 2 blast", miscast_fire, 2, 2, 0, "You are blasted with fire.", 5, 33},
        {"fire 2 explosion", miscast_fire, 2, 2, 1, "You are caught in a fiery explosion!", -1, 0},
        {"fire 3 searing", miscast_fire, 3, 3, 0, "You are blasted with searing flames!", 9, 41},
        {"fire 3 fireball", miscast_fire, 3, 3, 1, "There is a sudden and violent explosion of flames!", -1, 0},
        {"fire 3 liquid fire", miscast_fire, 3, 3, 2, "You are covered in liquid fire!", 0, 0, gauge::liquid_flames, 1, 7},
        {"ice 1 cold", miscast_ice, 1, 2, 0, "You feel extremely cold.", 0, 0},
        {"ice 1 thin ice, not vulnerable", miscast_ice, 1, 2, 1, "You are covered in a thin layer of ice.", 0, 0},
        {"ice 2 drained", miscast_ice, 2, 2, 0, "Heat is drained from your body.", 5, 16},
        {"ice 2 explosion", miscast_ice, 2, 2, 1, "You are caught in an explosion of ice and frost!", -1, 0},
        {"ice 3 blast", miscast_ice, 3, 2, 0, "You are blasted with ice!", 9, 31},
        {"ice 3 vapour", miscast_ice, 3, 2, 1, hands("Freezing gasses pour from your ", "!"), 0, 0},
        {"earth 2 rocks", miscast_earth, 2, 3, 0, "You are hit by flying rocks!", 0, 22},
        {"earth 2 sand", miscast_earth, 2, 3, 1, "You are blasted with sand!", 0, 22},
        {"earth 2 falling rocks", miscast_earth, 2, 3, 2, "Rocks fall onto you out of nowhere!", 0, 22},
        {"earth 3 shrapnel", miscast_earth, 3, 1, 0, "You are caught in an explosion of flying shrapnel!", -1, 0},
        {"air 1 sparks", miscast_air, 1, 2, 0, "There is a short, sharp shower of sparks.", 0, 0},
        {"air 1 wind", miscast_air, 1, 2, 1, "The wind howls around you!", 0, 0},
        {"air 2 electricity", miscast_air, 2, 2, 0, "Electricity courses through your body.", 4, 12},
        {"air 2 fumes", miscast_air, 2, 2, 1, hands("Noxious gasses pour from your ", "!"), 0, 0},
        {"air 3 discharges", miscast_air, 3, 2, 0, "You are caught in an explosion of electrical discharges!", -1, 0},
        {"air 3 venom", miscast_air, 3, 2, 1, hands("Venomous gasses pour from your ", "!"), 0, 0},
    };
    for (const outcome_row& row : rows)
        check(row);
}

TEST_F(miscasts, harm_to_body_and_mind) {
    // Saturated rows let contamination be 0, since the amount is rolled and may come to nothing,
    // so there it is the message that shows the outcome ran. The row with fixed hands spells its
    // text out instead of calling hands, while the milder fumes row builds the word from the body.
    const outcome_row rows[] = {
        {"enchantment 3 saturated", miscast_enchantment, 3, 4, 3, "You feel saturated with unharnessed energies!", 0, 0,
         gauge::contamination, 0, 18},
        {"transmigration 1 twisted", miscast_transmigration, 1, 2, 0, "Your body is twisted painfully.", 1, 11},
        {"transmigration 2 very twisted", miscast_transmigration, 2, 4, 0, "Your body is twisted very painfully!", 3, 25},
        {"transmigration 2 saturated", miscast_transmigration, 2, 4, 1, "You feel saturated with unharnessed energies!", 0,
         0, gauge::contamination, 0, 18},
        {"transmigration 3 flooded", miscast_transmigration, 3, 3, 0, "Your body is flooded with distortional energies!",
         3, 20, gauge::contamination, 0, 34},
        // A mutation may change the most hit points, so only the messages are checked.
        {"transmigration 3 strange", miscast_transmigration, 3, 3, 1, "You feel very strange.", -1, 0},
        {"transmigration 3 distorted", miscast_transmigration, 3, 3, 2, "Your body is distorted in a weirdly horrible way!",
         -1, 0},
        {"necromancy 1 pain", miscast_necromancy, 1, 3, 0, "Pain shoots through your body!", 5, 19},
        {"necromancy 1 lethargy", miscast_necromancy, 1, 3, 1, "You feel horribly lethargic.", 0, 0},
        {"necromancy 1 decay", miscast_necromancy, 1, 3, 2, "You smell decay.", 0, 0, gauge::rotting, 1, 1},
        {"necromancy 2 convulse", miscast_necromancy, 2, 3, 2, "You convulse helplessly as pain tears through your body!",
         15, 37},
        {"necromancy 3 negative energy", miscast_necromancy, 3, 6, 1, "You are engulfed in negative energy!", 0, 0},
        {"poison 1 sick", miscast_poison, 1, 2, 0, "You feel sick.", 0, 0},
        {"poison 1 fumes", miscast_poison, 1, 2, 1, hands("Noxious gasses pour from your ", "!"), 0, 0},
        {"poison 2 very sick", miscast_poison, 2, 3, 0, "You feel very sick.", 0, 0},
        {"poison 2 fumes, fixed hands", miscast_poison, 2, 3, 1, "Noxious gasses pour from your hands!", 0, 0},
        {"poison 3 incredibly sick", miscast_poison, 3, 3, 0, "You feel incredibly sick.", 0, 0},
        {"poison 3 venom", miscast_poison, 3, 3, 1, hands("Venomous gasses pour from your ", "!"), 0, 0},
        {"summoning 1 distortion", miscast_summoning, 1, 6, 0, "You are caught in a localised spatial distortion.", 5, 13},
        {"divination 1 disoriented", miscast_divination, 1, 2, 0, "You feel slightly disoriented.", 0, 0},
        {"divination 2 lost", miscast_divination, 2, 2, 1, "You feel lost.", 0, 0},
        {"divination 3 completely lost", miscast_divination, 3, 3, 1, "You feel completely lost.", 0, 0},
        {"translocation 1 field", miscast_translocation, 1, 6, 0,
         "You are caught in a localised field of spatial distortion.", 4, 12},
        {"translocation 1 bends", miscast_translocation, 1, 6, 3, "Space bends around you!", 4, 10},
        {"translocation 2 strong", miscast_translocation, 2, 7, 0,
         "You are caught in a strong localised spatial distortion.", 9, 31},
        {"translocation 2 warps", miscast_translocation, 2, 7, 3, "Space warps around you!", 5, 13},
        {"translocation 3 extreme", miscast_translocation, 3, 4, 0,
         "You are caught in an extremely strong localised spatial distortion!", 15, 43},
        {"translocation 3 crazily", miscast_translocation, 3, 4, 1, "Space warps crazily around you!", 9, 25},
        {"translocation 3 saturated", miscast_translocation, 3, 4, 3, "You feel saturated with unharnessed energies!", 0,
         0, gauge::contamination, 0, 18},
    };
    // One player goes through all the rows, and check resets the hit points, mutations, gauges and
    // messages but nothing else. A new row that leaves another lasting mark on the player must not
    // disturb the rows after it.
    for (const outcome_row& row : rows)
        check(row);
}

TEST_F(miscasts, the_undead_feel_what_the_living_suffer) {
    // Set once before the loop, because check does not touch it.
    you.undead_state = 1;
    // The schools, severities and rolls are ones a living player can meet too. The same necromancy
    // pain costs the living 5 to 19 points in the test above, and here it must cost none.
    const outcome_row rows[] = {
        {"necromancy 1 pain", miscast_necromancy, 1, 3, 0, "You feel weird for a moment.", 0, 0},
        {"necromancy 2 convulse", miscast_necromancy, 2, 3, 2, "You feel weird for a moment.", 0, 0},
        {"necromancy 3 torment", miscast_necromancy, 3, 6, 0, "Something just walked over your grave. No, really!", 0, 0},
        {"divination 2 brain", miscast_divination, 2, 2, 0, "You suddenly recall your previous life!", 0, 0},
        {"divination 3 brain", miscast_divination, 3, 3, 2, "You suddenly recall your previous life.", 0, 0},
    };
    for (const outcome_row& row : rows)
        check(row);
}

TEST_F(miscasts, contamination_stops_at_its_ceiling) {
    // There is room for 5 more points, while this outcome can add up to 18. The ceiling is put to
    // the test only if the seed found below rolls 5 or more, and a smaller roll would end under
    // 250 and fail.
    you.magic_contamination = 245;
    // Value 3 of 4 is the saturated outcome in the severity 3 translocation rows above.
    seed_with_first_roll(4, 3);
    miscast_translocation(3, "");
    EXPECT_EQ(you.magic_contamination, 250);
}

TEST_F(miscasts, malignant_auras_curse_what_the_pack_holds) {
    you.inventory[0] = make_item(ICLASS_WEAPON, 1);
    you.inventory[1] = make_item(ICLASS_POTION, POT_HEALING);
    // Severity 2 chooses among seven outcomes and severity 3, further down, among four. The
    // malignant aura is value 0 in both.
    seed_with_first_roll(7, 0);
    miscast_enchantment(2, "");
    EXPECT_TRUE(was_printed("You sense a malignant aura."));
    EXPECT_TRUE(item_is_cursed(you.inventory[0]));
    // Wild magic curses no potions.
    EXPECT_EQ(you.inventory[1].kind, POT_HEALING);

    forget_messages();
    // The first curse has to be lifted, or the last check would pass on what the earlier aura left
    // behind.
    uncurse_item(you.inventory[0]);
    seed_with_first_roll(4, 0);
    miscast_enchantment(3, "");
    EXPECT_TRUE(was_printed("You sense an overwhelmingly malignant aura!"));
    EXPECT_TRUE(item_is_cursed(you.inventory[0]));
}

TEST_F(miscasts, summoned_horrors_are_hostile_and_after_the_player) {
    struct row {
        const char* name;
        school_table table;
        int severity, roll, outcome;
        const char* message;
        int type;
    };
    const row rows[] = {
        {"abomination", miscast_summoning, 3, 4, 0, "Something forms out of thin air.", MONS_SMALL_ABOMINATION},
        {"vortex", miscast_summoning, 1, 6, 3, "Space twists in upon itself!", MONS_SPATIAL_VORTEX},
        {"vortex by translocation", miscast_translocation, 1, 6, 5, "Space twists in upon itself!", MONS_SPATIAL_VORTEX},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The monsters are counted below, so a horror left from the previous row would make two
        // where one is expected.
        clear_level(feat_floor);
        forget_messages();
        seed_with_first_roll(r.roll, r.outcome);
        r.table(r.severity, "");
        EXPECT_TRUE(was_printed(r.message));
        int made = 0;
        for (const monsters& m : current_level.mons) {
            // A type of -1 marks an empty slot in the level's monster array.
            if (m.type == -1)
                continue;
            ++made;
            EXPECT_EQ(m.type, r.type);
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
            EXPECT_EQ(m.foe, FOE_PLAYER);
            EXPECT_LE(hex_distance(m.x, m.y, you.grid_pos.x, you.grid_pos.y), 2);
        }
        EXPECT_EQ(made, 1);
    }
}

TEST_F(miscasts, banishment_sends_the_player_away_except_from_the_abyss) {
    EXPECT_TRUE(miscast_banish("a distortion effect"));
    EXPECT_TRUE(you.banished);
    EXPECT_EQ(you.banished_by, "a distortion effect");
    // A banishment that works prints nothing itself; it records the flag and the cause and returns
    // true.
    EXPECT_TRUE(printed_messages().empty());

    // The flag and the cause are cleared by hand, so that the second call is judged by what it
    // does and not by what the first one left.
    you.banished = false;
    you.banished_by.clear();
    you.level_type = LEVEL_ABYSS;
    EXPECT_FALSE(miscast_banish("a distortion effect"));
    EXPECT_FALSE(you.banished);
    EXPECT_TRUE(only_message_is("The world appears momentarily distorted."));

    // The severe table reaches it too.
    forget_messages();
    // Value 2 of 4 is the banishing outcome at severity 3. The player is still in the Abyss, so it
    // comes down to the same message as the direct call.
    seed_with_first_roll(4, 2);
    miscast_translocation(3, "");
    EXPECT_TRUE(only_message_is("The world appears momentarily distorted."));
    you.level_type = LEVEL_DUNGEON;
    // Seeded again because the previous call used up the draws. Outside the Abyss the same roll
    // banishes, and the cause given to the table has to arrive in banished_by word for word.
    seed_with_first_roll(4, 2);
    miscast_translocation(3, "the effects of Hell");
    EXPECT_EQ(you.banished_by, "the effects of Hell");
}

TEST_F(miscasts, the_god_of_death_shields_the_devout) {
    you.religion = GOD_KIKUBAAQUDGHA;
    you.piety = 150;
    for (int severity = 0; severity <= 3; ++severity) {
        SCOPED_TRACE(severity);
        forget_messages();
        // Seeds 1 to 4 are not picked for any outcome, because with the shield up the result must
        // be the same whatever the table would have rolled.
        seed_rng(static_cast<unsigned>(severity + 1));
        miscast_necromancy(severity, "");
        EXPECT_TRUE(only_message_is("Nothing appears to happen."));
        EXPECT_EQ(you.hp, sturdy);
    }
    // Under penance the shield is gone.
    you.penance[GOD_KIKUBAAQUDGHA] = 10;
    // Value 0 of 3 is the pain outcome. God and piety are unchanged since the loop, so the penance
    // alone lets it through.
    seed_with_first_roll(3, 0);
    miscast_necromancy(1, "");
    EXPECT_TRUE(was_printed("Pain shoots through your body!"));
}

TEST_F(miscasts, silence_and_the_body_change_the_sensations) {
    struct row {
        const char* name;
        // The outcome is handed straight to miscast_sensation, so no seed has to be found for it.
        int school, outcome;
        bool silenced;
        int species, form, hooves;
        const char* message;  // null: nothing at all
        // Compared only in rows with a message of their own; the ice row and the rows that expect
        // nothing never read it.
        int channel;
    };
    // Many rows differ from a neighbour in one thing. Fire 9 is a sizzling sound on the sound
    // channel, but under silence it becomes a feeling of heartburn on the plain one. The naga row
    // sets hooves as well, to show that the species decides before the mutation does.
    const row rows[] = {
        {"always nothing", MISCAST_AIR, 8, false, SPECIES_HUMAN, TRAN_NONE, 0, "Nothing appears to happen.", MSGCH_PLAIN},
        {"a sound", MISCAST_FIRE, 9, false, SPECIES_HUMAN, TRAN_NONE, 0, "You hear a sizzling sound.", MSGCH_SOUND},
        {"its silent side", MISCAST_FIRE, 9, true, SPECIES_HUMAN, TRAN_NONE, 0, "You feel like you have heartburn.",
         MSGCH_PLAIN},
        {"a mummy smells nothing", MISCAST_CONJURATION, 9, false, SPECIES_MUMMY, TRAN_NONE, 0, "Your bandages flutter.",
         MSGCH_PLAIN},
        {"a mummy's nose", MISCAST_TRANSMIGRATION, 9, false, SPECIES_MUMMY, TRAN_NONE, 0, nullptr, 0},
        {"silent almonds", MISCAST_POISON, 9, true, SPECIES_HUMAN, TRAN_NONE, 0, "You taste almonds.", MSGCH_PLAIN},
        {"no almonds for a mummy", MISCAST_POISON, 9, true, SPECIES_MUMMY, TRAN_NONE, 0, nullptr, 0},
        {"the skull", MISCAST_ENCHANTMENT, 9, true, SPECIES_HUMAN, TRAN_NONE, 0, "Your skull vibrates slightly.",
         MSGCH_PLAIN},
        {"no skull in gas", MISCAST_ENCHANTMENT, 9, true, SPECIES_HUMAN, TRAN_AIR, 0, "Nothing appears to happen.",
         MSGCH_PLAIN},
        {"silent ozone", MISCAST_AIR, 7, true, SPECIES_HUMAN, TRAN_NONE, 0, "You smell ozone.", MSGCH_PLAIN},
        {"feet", MISCAST_EARTH, 9, false, SPECIES_HUMAN, TRAN_NONE, 0, "Your feet feel warm.", MSGCH_PLAIN},
        {"hooves", MISCAST_EARTH, 9, false, SPECIES_HUMAN, TRAN_NONE, 1, "Your hooves feel warm.", MSGCH_PLAIN},
        {"a naga", MISCAST_EARTH, 9, false, SPECIES_NAGA, TRAN_NONE, 1, "Your underbelly feels warm.", MSGCH_PLAIN},
        {"hands", MISCAST_ICE, 4, false, SPECIES_HUMAN, TRAN_NONE, 0, nullptr, MSGCH_PLAIN},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        forget_messages();
        // Every field that shapes a sensation is written in each row, zeros included, because the
        // rows share one player and a mummy or a silence would otherwise carry over.
        you.duration[DURATION_SILENCE] = r.silenced ? 10 : 0;
        you.species = r.species;
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(r.form);
        you.mutation[MUT_HOOVES] = static_cast<unsigned char>(r.hooves);
        miscast_sensation(r.school, r.outcome);
        // The ice row has a null message too, so it must be caught before the test for null. Its
        // text is built here because the word for hands depends on the species and form just set.
        if (r.school == MISCAST_ICE) {
            EXPECT_TRUE(only_message_is(hands("Your ", " feel numb with cold.")));
        } else if (!r.message) {
            EXPECT_TRUE(printed_messages().empty());
        } else {
            EXPECT_TRUE(only_message_is(r.message));
            EXPECT_EQ(printed_channel(r.message), r.channel);
        }
    }
}

TEST_F(miscasts, the_wind_whips_in_silence) {
    you.duration[DURATION_SILENCE] = 10;
    // Value 1 of 2 is the outcome that reads "The wind howls around you!" in the rows above.
    // Silence changes its wording.
    seed_with_first_roll(2, 1);
    miscast_air(1, "");
    EXPECT_TRUE(only_message_is("The wind whips around you!"));
}

TEST_F(miscasts, earth_feels_its_mild_failures_as_sensations) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        forget_messages();
        seed_rng(seed);
        miscast_earth(0, "");
        const std::vector<std::string> harmless = printed_messages();
        forget_messages();
        // The same seed gives both calls the same draws, so the lists agree only if severity 1
        // takes the same path as severity 0. An extra draw on either side would soon part them
        // over twenty seeds.
        seed_rng(seed);
        miscast_earth(1, "");
        EXPECT_EQ(printed_messages(), harmless);
    }
}

TEST(miscast_numbers, strength_and_severity) {
    EXPECT_EQ(miscast_strength(1, 1), 1);
    EXPECT_EQ(miscast_strength(9, 50), 1831);
    EXPECT_EQ(miscast_strength(3, 10), 82);
    // A level of 0 has no strength, however badly the spell failed.
    EXPECT_EQ(miscast_strength(0, 90), 0);
    // There is no fixture here to look after the generator, so the guard is made before the
    // seeding that would otherwise reach later tests.
    rng_state_guard guard;
    seed_rng(7);
    int counts[4] = {};
    for (int i = 0; i < 1800; ++i) {
        const int s = miscast_severity(1831);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 3);
        ++counts[s];
    }
    // random2 (18) clamped: 3 comes 15 times in 18.
    EXPECT_NEAR(counts[3], 1500, 90);
    // 199 / 100 is 1, and random2 (1) can only be 0, so a strength below 200 never gets past
    // severity 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(miscast_severity(199), 0);
}

// Adds nothing to the base fixture and gives the tests of miscast_effect a group of their own.
class miscast_entry : public wild_magic_level {};

TEST_F(miscast_entry, a_forced_severity_goes_straight_to_the_table) {
    // With the severity given there are no strength rolls, so the first draw is already the
    // table's own, and 0 of 2 picks the painful twist.
    seed_with_first_roll(2, 0);
    miscast_effect(SCHOOL_TRANSMIGRATION, 0, 0, 1, "");
    EXPECT_TRUE(only_message_is("Your body is twisted painfully."));
}

TEST_F(miscast_entry, a_weak_failure_mostly_comes_to_nothing) {
    // Strength 1: both rolls of 40 above 1 skip it; a low first roll lets severity 0 through.
    unsigned skipped = 0, through = 0;
    // Seeds start at 1, so 0 can mean that a kind has not been found yet. The loop ends once it
    // has one seed of each kind.
    for (unsigned seed = 1; skipped == 0 || through == 0; ++seed) {
        seed_rng(seed);
        const int first = random2(40);
        // The second roll is made only when the first is above the strength. Drawing it every time
        // would shift the sensation roll by one place and pick seeds that mean something else.
        const int second = first > 1 ? random2(40) : 0;
        // -1 marks a seed whose rolls both stop the failure, and for it no sensation is drawn.
        const int sensation = first > 1 && second > 1 ? -1 : random2(10);
        if (sensation == -1 && skipped == 0)
            skipped = seed;
        // Only a low first roll counts here, so the sensation is the second draw. Seeds let
        // through by the second roll are passed over.
        if (first <= 1 && sensation == 0 && through == 0)
            through = seed;
    }
    seed_rng(skipped);
    miscast_effect(SCHOOL_DIVINATION, 1, 1, MISCAST_SEVERITY_COMPUTED, "");
    EXPECT_TRUE(only_message_is("Nothing appears to happen."));
    forget_messages();
    seed_rng(through);
    miscast_effect(SCHOOL_DIVINATION, 1, 1, MISCAST_SEVERITY_COMPUTED, "");
    EXPECT_TRUE(only_message_is("Weird images run through your mind."));
}

TEST_F(miscast_entry, the_random_school_is_one_of_the_twelve) {
    unsigned seed = 1;
    for (;; ++seed) {
        seed_rng(seed);
        // These are the draws expected at a forced severity of 0: the school out of twelve, then
        // the sensation out of ten. About one seed in 120 fits. A wrong school skips the second
        // draw, which does no harm because the next try seeds again.
        if (random2(12) == MISCAST_DIVINATION && random2(10) == 0)
            break;
    }
    seed_rng(seed);
    miscast_effect(SCHOOL_RANDOM, 0, 0, 0, "");
    EXPECT_TRUE(only_message_is("Weird images run through your mind."));
}

TEST_F(miscast_entry, holy_none_or_several_schools_run_no_table) {
    // The last value joins two schools. Such a mix matches no single table;
    // miscast_school_for_spell, tested below, is what reduces it to one school.
    for (int school : {static_cast<int>(SCHOOL_HOLY), 0, static_cast<int>(SCHOOL_FIRE | SCHOOL_ICE)}) {
        SCOPED_TRACE(school);
        forget_messages();
        // Level 9, failure 90 and severity 3 would be felt if a table ran, so silence and full hit
        // points show that none did.
        miscast_effect(school, 9, 90, 3, "");
        EXPECT_TRUE(printed_messages().empty());
        EXPECT_EQ(you.hp, sturdy);
    }
}

TEST(miscast_schools, a_spell_draws_only_its_own_schools) {
    rng_state_guard guard;
    seed_rng(3);
    // A spell without any school falls back to the random one.
    EXPECT_EQ(miscast_school_for_spell(0), static_cast<int>(SCHOOL_RANDOM));
    EXPECT_EQ(miscast_school_for_spell(SCHOOL_FIRE), static_cast<int>(SCHOOL_FIRE));
    const int both = SCHOOL_FIRE | SCHOOL_CONJURATION;
    std::set<int> drawn;
    // 200 draws give both schools ample chance to turn up. The set drops repeats, and comparing it
    // whole also fails on a school the spell does not have or on both returned together.
    for (int i = 0; i < 200; ++i)
        drawn.insert(miscast_school_for_spell(both));
    EXPECT_EQ(drawn, (std::set<int>{static_cast<int>(SCHOOL_CONJURATION), static_cast<int>(SCHOOL_FIRE)}));
}

}  // namespace
