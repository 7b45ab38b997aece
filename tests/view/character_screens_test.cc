// The skill screen, the mutation page and the status report, on an 80x24 console.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../player/player_fixture.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/mutation_screen_text.h"
#include "player/skill_table.h"
#include "ui/formatted_text.h"
#include "view/character_status_lines.h"
#include "view/skill_screen.h"

namespace {

class character_screens : public player_fixture {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts as a human and may then
    // change the species.
    character_screens() { you.species = SPECIES_HUMAN; }

    // The row without the blanks that fill it to the console's width.
    std::string row(int y) const {
        std::string text = host.row_text(y);
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased and the row comes back empty.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

TEST_F(character_screens, skill_screen_header_progress_and_letters) {
    EXPECT_EQ(unallocated_experience_words(0), "no");
    EXPECT_EQ(unallocated_experience_words(1), "1 point of");
    EXPECT_EQ(unallocated_experience_words(30), "30 points of");
    const int apt = 100;
    // Level 1 begins at skill_points_needed(2) and ends at skill_points_needed(3), one index above
    // the level. The two checks sit on its first and last point and read 1 and 99.
    EXPECT_EQ(skill_progress(skill_points_needed(2) * apt / 100, 1, apt), 1);
    EXPECT_EQ(skill_progress(skill_points_needed(3) * apt / 100 - 1, 1, apt), 99);

    you.exp_available = 1;
    you.skills[SKILL_FIGHTING] = 2;
    you.skills[SKILL_AXES] = 1;
    you.skills[SKILL_CONJURATIONS] = 1;
    // A skill that is not practised is marked with "-" after its letter, the others with "+".
    you.practise_skill[SKILL_AXES] = false;
    display_skill_screen(false);
    EXPECT_EQ(row(0), " You have 1 point of unallocated experience.");
    EXPECT_EQ(row(2).substr(0, 28), "a + Fighting       Skill  2 ");
    EXPECT_EQ(row(3).substr(0, 27), "b - Axes           Skill  1");
    // The second column of skills starts at column 39, and its letters carry on from the first
    // column.
    EXPECT_EQ(row(2).substr(39, 27), "c + Conjurations   Skill  1");
    EXPECT_EQ(row(22), "Press the letter of a skill to choose whether you want to practise it.");
    EXPECT_EQ(row(23), "Press '!' to toggle between progress and aptitude display.");
    EXPECT_EQ(skill_of_screen_letter('b'), SKILL_AXES);
    // Skills without a level get no letter, so the three set above use a to c and 'd' yields -1.
    EXPECT_EQ(skill_of_screen_letter('d'), -1);
}

// Gives b, !, b and Escape in turn. The position survives between calls and wraps after four keys,
// which skips the array's closing zero and lets a later screen start again from the first key.
int keys_then_leave() {
    static const char keys[] = "b!b\x1b";
    static int at = 0;
    const int key = keys[at];
    at = (at + 1) % 4;
    return key;
}

TEST_F(character_screens, skill_screen_letters_switch_practise_until_another_key) {
    you.skills[SKILL_FIGHTING] = 1;
    you.skills[SKILL_AXES] = 1;
    show_skills(keys_then_leave);
    // The second b undoes the first, and the "!" between them must not end the screen, or the
    // skill would stay switched off.
    EXPECT_TRUE(you.practise_skill[SKILL_AXES]);
    EXPECT_NE(row(3).find("Axes"), std::string::npos);
}

// Keys for the screen from a list, then Escape for ever.
const char* screen_keys = "";
// At the end of the list the pointer stays put, so a test can tell from *screen_keys how far the
// screen has read.
int next_screen_key() { return *screen_keys ? *screen_keys++ : 27; }

// A draconian below experience level 7 has no aptitude display: "!" leaves the screen like any
// other key that is not a letter, and the footer does not offer it. From level 7 on, and for
// everyone else, "!" switches the display and the screen goes on to the next key.
TEST_F(character_screens, a_young_draconian_leaves_the_skill_screen_by_the_toggle_key) {
    const struct {
        const char* name;
        int species;
        int max_level;
        bool toggles;
    } rows[] = {
        {"a young draconian", SPECIES_RED_DRACONIAN, 6, false},
        {"a draconian once of level 7", SPECIES_GREY_DRACONIAN, 7, true},
        {"a young human", SPECIES_HUMAN, 1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        you.species = static_cast<unsigned char>(r.species);
        // Only max_level is set: the highest level once reached decides, not the present one.
        you.max_level = static_cast<signed char>(r.max_level);
        you.skills[SKILL_FIGHTING] = 1;
        // Set again for each row, because the letter may have switched it off in the row before.
        you.practise_skill[SKILL_FIGHTING] = true;
        // If "!" toggles, the a is read next and Escape then ends the screen. If "!" leaves, the a
        // remains in the list.
        screen_keys = "!a";
        show_skills(next_screen_key);
        // Past the "!", the letter switched practice off; stopped at it, the letter is unread.
        EXPECT_EQ(you.practise_skill[SKILL_FIGHTING], !r.toggles);
        EXPECT_EQ(*screen_keys, r.toggles ? '\0' : 'a');
        EXPECT_EQ(row(23).empty(), !r.toggles);
    }
}

TEST_F(character_screens, mutation_page_of_a_plain_human_and_of_a_naga) {
    std::string page = formatted_text::from_markup(mutation_screen_markup(false)).plain_text();
    // The title has 39 characters, and (80 - 39) / 2 rounds down to the 20 blanks in front of it.
    EXPECT_EQ(page, std::string(20, ' ') + "Innate Abilities, Weirdness & Mutations\n\nYou are rather mundane.\n");

    you.species = SPECIES_NAGA;
    you.mutation[MUT_EXHALE_POISON] = 1;
    // The breath is set in both arrays for a species that may have its own line for it, and the
    // page must still print it once.
    you.demon_pow[MUT_EXHALE_POISON] = 1;
    you.mutation[MUT_HORNS] = 1;
    page = formatted_text::from_markup(mutation_screen_markup(false)).plain_text();
    // Equal first and last positions mean that the line does not occur twice. They would also be
    // equal, both npos, if it were missing, hence the next check.
    EXPECT_EQ(page.find("You can exhale a cloud of poison."), page.rfind("You can exhale a cloud of poison."));
    EXPECT_NE(page.find("You can exhale a cloud of poison."), std::string::npos);
    EXPECT_NE(page.find("You have a pair of small horns on your head.\n"), std::string::npos);
    EXPECT_EQ(page.find("mundane"), std::string::npos);
}

TEST_F(character_screens, status_report_combines_and_grades_conditions) {
    // These figures are handed in by the caller, while durations, species and hunger are read from
    // the player.
    status_report_facts facts;
    facts.summary.stealth = 55;
    facts.summary.magic_resistance = 35;
    facts.summary.twice_to_hit = 70;
    you.duration[DURATION_HASTE] = 5;
    you.duration[DURATION_SLOW] = 5;
    you.duration[DURATION_POISONED] = 4;
    const std::vector<std::string> before = status_lines_before_contamination(you, facts);
    // Haste and slowness together give one combined line instead of two. Comparing whole vectors
    // also fixes the order and rules out extra lines.
    const std::vector<std::string> expected_before = {"You are alive.", "You are under both slowing and hasting effects.",
                                                      "You are quite poisoned."};
    EXPECT_EQ(before, expected_before);
    const std::vector<std::string> after = status_lines_after_contamination(you, facts);
    const std::vector<std::string> expected_after = {
        "Your movement speed is very slow.", "You feel comfortable with your ability to fight given your current equipment.",
        "You are somewhat resistant to magic.", "You feel stealthy."};
    EXPECT_EQ(after, expected_after);

    // Starts from a fresh player, so that haste, slowness and poison from above do not reach the
    // vampire's report. This resets the species too, so it has to be set afterwards.
    you = player();
    you.species = SPECIES_VAMPIRE;
    you.hunger_state = 3;
    you.duration[DURATION_REGENERATION] = 9;
    const std::vector<std::string> vampire = status_lines_before_contamination(you, facts);
    // In this hunger state a vampire does not heal although DURATION_REGENERATION is running, so
    // the line about regenerating must be left out.
    EXPECT_EQ(vampire.back(), "You do not heal.");
    EXPECT_EQ(std::count(vampire.begin(), vampire.end(), "You are regenerating."), 0);
}

}  // namespace
