/*
 * Checks how a new game comes into being: the depths of the branch entrances, the statistics,
 * gold, food and skill points of a character, and create_character as a whole. The smaller steps
 * are called directly on the global you, while the whole-character tests set current_options or
 * queue keys first and then read you, the pack, the screen and the options back. Because a queued
 * key is consumed only once create_character runs, the input must be complete before the call.
 * Draws come from a seeded generator, so a failure repeats. The fixtures give the tests a private
 * save directory and put changed branch data back.
 */
#include "game/new_game_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/branch.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/new_game_choices.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "game/startup_prefs.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "names/species.h"
#include "save/game/character_file.h"
#include "save/save_paths.h"
#include "../support/temp_directory.h"
#include "new_game_screens.h"

namespace {

// Both bounds are inclusive: a branch with 4 and 7 may start at 4, 5, 6 or 7.
struct drawn_depth { int branch; int low; int high; };

// In the order of the draws.
const drawn_depth drawn_depths[] = {
    {BRANCH_TEMPLE, 4, 7},    {BRANCH_ORCISH_MINES, 6, 11}, {BRANCH_ELVEN_HALLS, 3, 4},
    {BRANCH_LAIR, 8, 13},     {BRANCH_HIVE, 11, 16},        {BRANCH_SLIME_PITS, 3, 9},
    {BRANCH_SWAMP, 2, 7},     {BRANCH_SNAKE_PIT, 3, 8},     {BRANCH_VAULTS, 14, 19},
    {BRANCH_CRYPT, 2, 4},     {BRANCH_HALL_OF_BLADES, 4, 6}, {BRANCH_TOMB, 2, 3},
};

// The branch table is a global that outlives a test, so drawn depths would leak into later tests
// without the copy.
class branch_depths : public testing::Test {
protected:
    void TearDown() override { branches = saved_; }

private:
    // The copy is taken while the fixture is constructed, before the test body can draw anything.
    decltype(branches) saved_ = branches;
};

// The expected depths are made by replaying the same draws by hand from the same seed. Depths
// compare equal only if the function draws in table order with the same bounds; swapping two rows
// of the table would break the match.
TEST_F(branch_depths, are_drawn_in_order_and_the_shoals_get_no_entrance) {
    seed_rng(20240611);
    int expected[std::size(drawn_depths)];
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i)
        expected[i] = random_range(drawn_depths[i].low, drawn_depths[i].high);
    // One draw past the twelve depths marks the generator's position. An extra or a missing draw
    // in randomise_branch_depths would shift the matching draw below.
    const int next_draw = random2(1000);

    // Seeding again rewinds the generator, so the function sees the same sequence as the loop
    // above.
    seed_rng(20240611);
    randomise_branch_depths();
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
        SCOPED_TRACE(drawn_depths[i].branch);
        EXPECT_EQ(branches[drawn_depths[i].branch].start_depth, expected[i]);
    }
    EXPECT_EQ(branches[BRANCH_SHOALS].start_depth, -1);
    // The Shoals take no draw: the generator has moved on by exactly twelve.
    EXPECT_EQ(random2(1000), next_draw);
    EXPECT_EQ(branches[BRANCH_DUNGEON].start_depth, -1);
    EXPECT_EQ(branches[BRANCH_VAV].start_depth, 27);
}

// The widest range, 3 to 9, has seven values, so in 300 games an end that can be drawn at all is
// practically sure to turn up. A bound that is one too narrow shows as an end never seen, and one
// too wide trips the range checks.
TEST_F(branch_depths, stay_within_their_ranges_and_reach_both_ends) {
    bool low_seen[std::size(drawn_depths)] = {};
    bool high_seen[std::size(drawn_depths)] = {};
    seed_rng(7);
    for (int game = 0; game < 300; ++game) {
        randomise_branch_depths();
        for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
            const int d = branches[drawn_depths[i].branch].start_depth;
            ASSERT_GE(d, drawn_depths[i].low) << drawn_depths[i].branch;
            ASSERT_LE(d, drawn_depths[i].high) << drawn_depths[i].branch;
            // The comparison binds tighter than the compound assignment, so a flag once set stays
            // set for the remaining games.
            low_seen[i] |= d == drawn_depths[i].low;
            high_seen[i] |= d == drawn_depths[i].high;
        }
    }
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
        SCOPED_TRACE(drawn_depths[i].branch);
        EXPECT_TRUE(low_seen[i]);
        EXPECT_TRUE(high_seen[i]);
    }
}

class new_character : public new_game_screens {
protected:
    // The base SetUp comes first because it resets the globals, and the save directory and seed
    // are laid on top. Tests join file names straight on to dir.path, the same string the options
    // hold.
    void SetUp() override {
        new_game_screens::SetUp();
        current_options.save_dir = dir.path;
        seed_rng(99);
    }
    int stat_total() const { return you.strength + you.intel + you.dex; }

    temp_directory dir;
};

// A Troll Fighter starts at 20, 2 and 6, which makes the 28 used below. Every point given must
// land in some statistic, so eight points give a total of 36.
TEST_F(new_character, stats_come_from_species_class_and_random_points) {
    set_species_stats(SPECIES_TROLL);
    set_class_base(CLASS_FIGHTER);
    EXPECT_EQ(you.strength, 20);
    EXPECT_EQ(you.intel, 2);
    EXPECT_EQ(you.dex, 6);
    EXPECT_EQ(you.max_strength, 20);
    EXPECT_EQ(you.hp_max, 15);
    distribute_stat_points(8);
    EXPECT_EQ(stat_total(), 28 + 8);

    // Strength of 18 or more takes half of the points drawn for it: a fifth of them.
    int to_strength = 0;
    // Each round resets the statistics and hands out 10 points, 5000 in all. A strength draw
    // counts half the time and is otherwise drawn again, so its share is 1/6 out of 5/6, or 1/5:
    // about 1000 points. Intelligence and dexterity can reach 15 at most, so they stay below 18.
    for (int i = 0; i < 500; ++i) {
        you.strength = 20;
        you.intel = 5;
        you.dex = 5;
        distribute_stat_points(10);
        to_strength += you.strength - 20;
    }
    EXPECT_NEAR(to_strength, 1000, 150);
}

// This pair starts with intelligence 0. The point that lifts it to 1 is paid from the eight, so
// the total still grows by exactly eight, not nine.
TEST_F(new_character, a_statistic_below_one_is_raised_at_the_cost_of_points) {
    set_species_stats(SPECIES_GHOUL);
    set_class_base(CLASS_BERSERKER);
    ASSERT_EQ(you.intel, 0);
    const int before = stat_total();
    distribute_stat_points(8);
    EXPECT_GE(you.intel, 1);
    EXPECT_EQ(stat_total(), before + 8);
}

TEST_F(new_character, gold_and_food_by_class_and_species) {
    // The braces turn the enumerators into plain int, giving the list a single element type.
    for (int cls : {int{CLASS_PALADIN}, int{CLASS_MONK}}) {
        give_starting_gold(cls);
        EXPECT_EQ(you.gold, 0) << cls;
    }
    give_starting_gold(CLASS_THIEF);
    EXPECT_GE(you.gold, 2);
    EXPECT_LE(you.gold, 200);

    // ICLASS_NONE marks a species that gets no meal; its kind is then not looked at.
    const struct { int species; int item_class; int kind; } meals[] = {
        {SPECIES_MUMMY, ICLASS_NONE, 0},           {SPECIES_GHOUL, ICLASS_NONE, 0},
        {SPECIES_SPRIGGAN, ICLASS_POTION, POT_PORRIDGE}, {SPECIES_TROLL, ICLASS_FOOD, FOOD_MEAT_RATION},
        {SPECIES_HUMAN, ICLASS_FOOD, FOOD_BREAD_RATION},
    };
    for (const auto& m : meals) {
        SCOPED_TRACE(m.species);
        // The reset empties slot 0, so a meal from the previous row cannot pass for this one's.
        you.reset();
        you.species = m.species;
        give_first_meal();
        EXPECT_EQ(item_record_in_use(you.inventory[0]), m.item_class != ICLASS_NONE);
        if (m.item_class != ICLASS_NONE) {
            EXPECT_EQ(you.inventory[0].item_class, m.item_class);
            EXPECT_EQ(you.inventory[0].kind, m.kind);
            EXPECT_EQ(you.inventory[0].quantity, 1);
        }
    }
}

// Only the Human is held to exact numbers, because other species turn levels into points at other
// rates and their fighting level may move. A level of 1 in spellcasting must survive for every
// species.
TEST_F(new_character, skill_levels_become_points_at_the_species_rate) {
    for (int species = SPECIES_HUMAN; species <= SPECIES_MERFOLK; ++species) {
        SCOPED_TRACE(species);
        you.reset();
        you.species = species;
        you.skills[SKILL_FIGHTING] = 3;
        you.skills[SKILL_SPELLCASTING] = 1;
        init_skill_points();
        EXPECT_GE(you.skills[SKILL_SPELLCASTING], 1);
        EXPECT_GT(you.skill_points[SKILL_FIGHTING], 0u);
        if (species == SPECIES_HUMAN) {
            EXPECT_EQ(you.skills[SKILL_FIGHTING], 3);
            // The points for level 3 are counted from skill_points_needed(4), one above the level,
            // plus one point.
            EXPECT_EQ(you.skill_points[SKILL_FIGHTING], skill_points_needed(4) + 1);
        }
    }
}

// No key is queued: name, species and class come from the options, so creation must finish without
// asking anything. True means a new character was made, while false is the answer when a saved
// game is to be resumed.
TEST_F(new_character, a_whole_character_from_the_options) {
    current_options.player_name = "Tester";
    current_options.race = 'n';  // Troll
    current_options.cls = 'a';   // Fighter
    ASSERT_TRUE(create_character());
    EXPECT_STREQ(you.player_name, "Tester");
    EXPECT_STREQ(you.class_name_text, "Fighter");
    EXPECT_EQ(you.species, SPECIES_TROLL);
    EXPECT_EQ(you.hp, you.hp_max);
    EXPECT_EQ(you.max_strength, you.strength);
    EXPECT_EQ(you.mutation[MUT_REGENERATION], 2);
    EXPECT_EQ(you.demon_pow[MUT_FAST_METABOLISM], 3);
    EXPECT_EQ(branches[BRANCH_SHOALS].start_depth, -1);
    EXPECT_EQ(you.item_descriptions[1][POT_WATER], 0);
    EXPECT_EQ(you.item_descriptions[1][POT_PORRIDGE], 167);
    // Items in the pack carry their own slot number as link and -1 as x, so every slot in use is
    // checked, not just the first.
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        EXPECT_EQ(item.link, slot);
        EXPECT_EQ(item.x, -1);
        EXPECT_EQ(item.origin_place, -1);
    }
    EXPECT_TRUE(shows("Hello, welcome to Dungeon Quarn"));
    // The preferences file holds the choices for next time.
    std::ifstream prefs(startup_prefs_path());
    ASSERT_TRUE(prefs.good());
    EXPECT_EQ(current_options.prev_race, 'n');
    EXPECT_EQ(current_options.prev_cls, 'a');
}

TEST_F(new_character, every_allowed_pair_becomes_a_whole_character) {
    // A failed ASSERT in here leaves only this lambda, so the walk goes on with the next pair and
    // the trace names the one that failed.
    for_each_allowed_pair([&](int species, int cls) {
        // create_character writes the remembered choices into the options, so each pair starts
        // from reset ones, with the save directory and name set again afterwards. The same name
        // serves every pair: creation must not leave a save under it, or the next pair would be
        // resumed instead of made.
        reset_options(current_options);
        current_options.save_dir = dir.path;
        current_options.player_name = "Every";
        current_options.race = species_to_letter(species);
        current_options.cls = index_to_letter(cls);
        current_options.weapon = 1001;
        current_options.book = 1;
        current_options.priest = 100;
        current_options.death_knight = 3;
        current_options.chaos_knight = 100;
        ASSERT_TRUE(create_character());
        EXPECT_EQ(you.char_class, cls);
        EXPECT_GT(you.hp, 0);
        EXPECT_EQ(you.hp, you.hp_max);
        EXPECT_EQ(you.magic_points, you.max_magic_points);
        EXPECT_GE(you.strength, 1);
        EXPECT_GE(you.intel, 1);
        EXPECT_GE(you.dex, 1);
        // Porridge counts as food because it is the Spriggan's meal and is a potion. Undead
        // species must have neither.
        bool food = false;
        for (const item_record& item : you.inventory) {
            food |= item_record_in_use(item) &&
                    (item.item_class == ICLASS_FOOD || (item.item_class == ICLASS_POTION && item.kind == POT_PORRIDGE));
        }
        EXPECT_EQ(food, !species_is_undead(you.species));
        EXPECT_EQ(current_options.prev_race, species_to_letter(species));
    });
}

TEST_F(new_character, a_wizard_knows_its_first_spell_and_books) {
    current_options.player_name = "Merlin";
    current_options.race = 'a';
    current_options.cls = 'b';
    current_options.book = 3;
    ASSERT_TRUE(create_character());
    EXPECT_EQ(you.spells[0], 5);
    EXPECT_EQ(you.spell_no, 1);
    EXPECT_TRUE(you.had_book[BOOK_MINOR_MAGIC_I]);
    EXPECT_TRUE(you.had_book[BOOK_MINOR_MAGIC_III]);
    EXPECT_EQ(you.inventory[2].kind, BOOK_MINOR_MAGIC_III);
    EXPECT_EQ(get_kind_id_state(ICLASS_BOOK, BOOK_MINOR_MAGIC_III), ID_UNKNOWN);
    EXPECT_EQ(current_options.prev_book, 3);
}

TEST_F(new_character, a_name_with_a_saved_game_resumes_it) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the name is looked up. Its single byte is no valid character: the file's presence alone
    // decides.
    std::ofstream(dir.path + "Keeper.sav") << "x";
    current_options.player_name = "Keeper";
    EXPECT_FALSE(create_character());
    EXPECT_EQ(you.species, SPECIES_UNKNOWN);
}

// A save that is there but cannot be opened is still a save: the restore refuses it, and no
// new game of that name writes over the old game's other files.
TEST_F(new_character, a_name_whose_save_cannot_be_opened_is_never_taken_for_a_new_one) {
    const std::string save = dir.path + "Keeper.sav";
    // Lambdas without captures convert to plain function pointers, so each row can carry its own
    // way of making the entry. Opening a FIFO for reading may block and the two links cannot be
    // followed, so a test by opening would miss or hang on these.
    const struct {
        const char* what;
        int (*make)(const char* path);
    } rows[] = {
        {"a directory", [](const char* path) { return mkdir(path, 0700); }},
        {"a FIFO", [](const char* path) { return mkfifo(path, 0600); }},
        {"a dangling link", [](const char* path) { return symlink("nowhere", path); }},
        {"a link loop", [](const char* path) { return symlink("Keeper.sav", path); }},
    };
    std::strcpy(you.player_name, "Keeper");
    // With nothing there the answer is false, so each true below is owed to the entry just made.
    EXPECT_FALSE(save_file_exists());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.make(save.c_str()), 0);
        EXPECT_TRUE(save_file_exists());
        // This removes a link itself and not its target, and frees the name for the next row.
        std::filesystem::remove(save);
    }
}

TEST_F(new_character, choosing_a_saved_character_resumes_it) {
    you.reset();
    std::strcpy(you.player_name, "Amy");
    std::strcpy(you.class_name_text, "Thief");
    you.species = SPECIES_HALFLING;
    ASSERT_TRUE(write_character_file(dir.path + "Amy.sav"));
    // Clearing the player makes sure the name found afterwards was read back from the file.
    you.reset();
    tab();
    enter();
    EXPECT_FALSE(create_character());
    EXPECT_STREQ(you.player_name, "Amy");
    EXPECT_TRUE(shows(" Amy, a level 1 Halfling Thief"));
}

// The six keys are used in order: a and a choose, backspace leaves the weapon screen, two enters
// take the remembered pair, and c picks the weapon. The empty queue at the end proves that no
// screen skipped a key or was left out.
TEST_F(new_character, going_back_from_the_weapon_screen_offers_the_choices_again) {
    current_options.player_name = "Twice";
    type("a" "a");  // Human Fighter
    backspace();    // back from the weapon screen
    enter();        // the remembered Human
    enter();        // the remembered Fighter
    type("c");      // a hand axe
    // An exception would otherwise hide how far the keys got, so the failure prints the screen as
    // it stood.
    try {
        ASSERT_TRUE(create_character());
    } catch (...) {
        ADD_FAILURE() << screen();
        return;
    }
    EXPECT_STREQ(you.player_name, "Twice");
    EXPECT_EQ(you.species, SPECIES_HUMAN);
    EXPECT_EQ(you.char_class, CLASS_FIGHTER);
    EXPECT_EQ(you.inventory[0].kind, WPN_HAND_AXE);
    EXPECT_EQ(you.skills[SKILL_AXES], 2);
    EXPECT_EQ(console.host.pending_input(), 0u);
}

TEST_F(new_character, a_name_left_for_later_is_asked_after_the_class) {
    current_options.remember_name = false;
    // The dot in place of a name puts the question off; the name itself is queued after the
    // species and class keys, where it is asked again.
    console.host.push_text(".\r");
    type("h" "i");  // Hill Orc Berserker
    type("Grok\r");
    ASSERT_TRUE(create_character());
    EXPECT_STREQ(you.player_name, "Grok");
    EXPECT_TRUE(shows("You are a Hill Orc Berserker."));
    EXPECT_EQ(you.religion, 10);
}

}  // namespace
