// The dump's pack, skills and spells sections, and the reflow of descriptions.
#include "records/dump_items.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "magic/spell_letters.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "records/score_entry.h"
#include "world/player.h"

namespace {

// Splits at newlines and drops them. Blank lines inside the text are kept, but a final newline
// does not add an empty line, so indexes into the result match the printed rows.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class dump_section : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // The spell index is built after the globals are reset and before any test adds spells or
        // prints them.
        init_spell_index();
    }
    // The section as written for a living character, or for a finished game's entry.
    template <typename Section>
    std::string written(Section section, bool past = false) {
        std::string text;
        dump_params params{text, "section"};
        if (past)
            params.entry = &entry;
        // The section function is called directly and fills text through params. Only setting the
        // entry pointer separates the two tenses.
        section(params);
        return text;
    }
    // Left at its defaults, since the sections tested here need it only to choose the past tense.
    score_entry entry;
};

}  // namespace

TEST(dump_description_reflow, breaks_indents_and_dollar_runs) {
    // A dollar sign breaks the line and a run of them counts as one break, so "Two$$$Three" leaves
    // no blank line between. A break at the start or end still yields a line, which holds just the
    // three-space indent.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", "   \n"},
        {"$$Plain words.", "   \n   Plain words.\n"},
        {"One$Two$$$Three", "   One\n   Two\n   Three\n"},
        {"Ends here.$", "   Ends here.\n   \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_dump_description(c.text), c.expected) << c.text;
}

TEST(dump_description_reflow, words_never_pass_column_78_and_are_kept_whole) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word" + std::to_string(i) + " ";
    const std::string out = format_dump_description(text);
    std::string rejoined;
    for (const std::string& line : lines_of(out)) {
        // The limit of 78 includes the three-column indent.
        EXPECT_LE(line.size(), 78u) << line;
        ASSERT_EQ(line.substr(0, 3), "   ");
        // Takes the indent off and glues the lines together again, adding a space where a line
        // ended without one. If any word were lost, split or repeated, the result would differ
        // from the input.
        rejoined += line.substr(3);
        if (!rejoined.empty() && rejoined.back() != ' ')
            rejoined += ' ';
    }
    EXPECT_EQ(rejoined, text);
    EXPECT_EQ(out.back(), '\n');
}

TEST(dump_description_reflow, a_word_reaching_column_79_starts_the_next_line) {
    // 3 + 74 + 1 = 78 columns used: a two-letter word would end at column 80.
    const std::string first(74, 'a');
    // The space after the long word stays at the end of the first line instead of moving down with
    // the next word.
    EXPECT_EQ(format_dump_description(first + " bb"), "   " + first + " \n   bb\n");
    // One that ends on column 78 still fits.
    EXPECT_EQ(format_dump_description(std::string(73, 'a') + " b"), "   " + std::string(73, 'a') + " b\n");
}

TEST(dump_description_reflow, only_a_word_longer_than_a_line_is_split) {
    // The 80 letters come out as 74 on the second line, which is 77 columns with the indent, and 6
    // on the third. The short word before them keeps a line to itself.
    const std::string word(80, 'x');
    // The piece cut at the limit moves down, then the rest is cut at the next limit.
    EXPECT_EQ(format_dump_description("a " + word),
              "   a \n   " + std::string(74, 'x') + "\n   " + std::string(6, 'x') + "\n");
}

TEST_F(dump_section, an_empty_pack_says_so) {
    EXPECT_EQ(written(dump_inventory), "You aren't carrying anything.\n\n\n");
}

TEST_F(dump_section, the_pack_lists_each_class_under_its_heading_in_slot_order) {
    // Zero bits and a price of -1 switch origins off, so that no origin text gets in between the
    // item lines.
    current_options.dump_item_origins = 0;
    current_options.dump_item_origin_price = -1;
    // The slots are filled out of order, and slot 3 lies between the two missiles. The output must
    // still put 0 and 5 together under one heading, with the potion after them.
    put_in_pack(3, make_item(ICLASS_POTION, 1));
    put_in_pack(0, make_item(ICLASS_MISSILE, 1));
    put_in_pack(5, make_item(ICLASS_MISSILE, 2));
    // The names come from the same function that the dump uses, so this pins the headings, order
    // and spacing, not the wording of the names.
    const std::string expected = "  Inventory:\nMissiles\n " + item_display_name(you.inventory[0], 8) + "\n " +
                                 item_display_name(you.inventory[5], 8) + "\nPotions\n " +
                                 item_display_name(you.inventory[3], 8) + "\n\n\n";
    EXPECT_EQ(written(dump_inventory), expected);
}

TEST_F(dump_section, prices_follow_the_names_when_asked) {
    current_options.dump_item_origins = 0;
    current_options.dump_item_origin_price = -1;
    put_in_pack(0, make_item(ICLASS_POTION, 1));
    std::string text;
    dump_params params{text, "inventory"};
    params.show_prices = true;
    dump_inventory(params);
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_GE(lines.size(), 3u);
    // Rows 0 and 1 are the inventory and class headings, so row 2 is the first item.
    EXPECT_EQ(lines[2].rfind(" " + item_display_name(you.inventory[0], 8) + " (", 0), 0u) << lines[2];
    // Only the six closing characters are compared, which leaves the amount itself open.
    EXPECT_EQ(lines[2].substr(lines[2].size() - 6), " gold)");
}

TEST_F(dump_section, origins_are_shown_by_the_chosen_kinds_or_the_price) {
    const item_record ring = make_item(ICLASS_JEWELLERY, 0);
    const item_record book = make_item(ICLASS_BOOK, 0);
    const item_record rune = make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT);
    // Either a matching bit or a high enough value is sufficient. Bit 0x08 picks the ring but not
    // the book, and 0x21 misses the ring. With a price of 50, a value of 49 is refused and 50
    // accepted. A price of -1 is no threshold at all, or the second case would pass with its value
    // of -1.
    const struct {
        int bits;
        int price;
        const item_record& item;
        int value;
        bool wanted;
    } cases[] = {
        {0xFF, -1, book, -1, true},  {0, -1, ring, -1, false},  {0x08, -1, ring, -1, true},
        {0x08, -1, book, -1, false}, {0x80, -1, book, -1, true}, {0x10, -1, rune, -1, true},
        {0, 50, ring, 49, false},    {0, 50, ring, 50, true},   {0x21, -1, ring, -1, false},
    };
    for (const auto& c : cases) {
        current_options.dump_item_origins = c.bits;
        current_options.dump_item_origin_price = c.price;
        EXPECT_EQ(item_origin_dump_wanted(c.item, c.value), c.wanted) << c.bits << " " << c.price << " " << c.value;
    }
}

TEST_F(dump_section, skills_mark_the_maximum_and_the_practise_flag_in_either_tense) {
    you.exp_available = 1234;
    you.skills[SKILL_FIGHTING] = 27;
    // The flag is off here as well, yet the line is expected to start with a star: the mark for
    // level 27 wins over the minus sign.
    you.practise_skill[SKILL_FIGHTING] = false;
    you.skills[SKILL_SPELLCASTING] = 5;
    you.practise_skill[SKILL_SPELLCASTING] = false;
    you.skills[SKILL_DODGING] = 3;
    you.practise_skill[SKILL_DODGING] = true;
    const std::string listed = std::string(" * Level 27 ") + skill_name(SKILL_FIGHTING) + "\n";
    const std::string present = written(dump_skills);
    // The match runs from the start of the text through the first skill, so it also fixes the
    // order: experience, heading, then fighting.
    EXPECT_EQ(present.rfind(" You have 1234 experience left.\n\n   Skills:\n" + listed, 0), 0u) << present;
    EXPECT_NE(present.find(std::string(" - Level 5 ") + skill_name(SKILL_SPELLCASTING) + "\n"), std::string::npos);
    EXPECT_NE(present.find(std::string(" + Level 3 ") + skill_name(SKILL_DODGING) + "\n"), std::string::npos);
    EXPECT_EQ(present.substr(present.size() - 2), "\n\n");
    EXPECT_EQ(written(dump_skills, true).rfind(" You had 1234 experience left.", 0), 0u);
}

TEST_F(dump_section, skills_keep_their_heading_without_any_skill) {
    you.exp_available = 0;
    for (int skill = 0; skill < NUM_SKILLS; ++skill)
        you.skills[skill] = 0;
    // The heading's own newline is followed by the two that close the section, even with no lines
    // between.
    EXPECT_EQ(written(dump_skills), " You have 0 experience left.\n\n   Skills:\n\n\n");
}

TEST_F(dump_section, no_spells_and_the_spell_levels_left_in_each_tense) {
    // Without spellcasting skill, the levels left are the experience level minus one: 0 at level
    // 1, 1 at level 2 and 9 at level 10. This reaches the wordings for none, one and several.
    you.experience_level = 1;
    you.skills[SKILL_SPELLCASTING] = 0;
    EXPECT_EQ(written(dump_spells), "You cannot memorise any spells.\nYou don't know any spells.\n\n");
    EXPECT_EQ(written(dump_spells, true), "You couldn't memorise any spells.\nYou didn't know any spells.\n\n");
    you.experience_level = 2;
    EXPECT_EQ(written(dump_spells, true).rfind("You had one spell level left.\n", 0), 0u);
    you.experience_level = 10;
    EXPECT_EQ(written(dump_spells).rfind("You have 9 spell levels left.\n", 0), 0u);
}

TEST_F(dump_section, spell_lines_cut_long_titles_and_keep_the_columns) {
    you.experience_level = 20;
    ASSERT_TRUE(add_known_spell(6));   // Fireball: Conjuration and Fire
    ASSERT_TRUE(add_known_spell(36));  // Olgreb's Toxic Radiance
    const std::vector<std::string> lines = lines_of(written(dump_spells));
    // Guards the indexing below: row 3 holds the column titles, and rows 4 and 5 the spells under
    // the letters a and b.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "You know the following spells:");
    EXPECT_EQ(lines[3], " Your Spells              Type           Power          Success   Level");
    // The type starts at column 26 and is padded so that the power begins at column 41, right
    // below its title.
    EXPECT_EQ(lines[4].substr(0, 41), "a - Fireball              Fire/Conj      ");
    // The title is cut after 20 characters. With the four of "b - " and two spaces, the type again
    // lands on column 26.
    EXPECT_EQ(lines[5].substr(0, 30), "b - Olgreb's Toxic Radia  Pois");
    for (int row : {4, 5}) {
        // Columns 41 and 56 are where the titles Power and Success begin, so both values must
        // start exactly there for a short and a cut name alike.
        EXPECT_NE(lines[row][41], ' ') << lines[row];
        EXPECT_NE(lines[row][56], ' ') << lines[row];
    }
    // The level is the last character of the line, so nothing may trail it.
    EXPECT_EQ(lines[4].substr(68), "6");
    EXPECT_EQ(lines[5].substr(68), "4");
}

// The slash goes in front of the name, so a caller asks for it from the second school on: "Fire"
// and then "/Conj" join into "Fire/Conj".
TEST(spell_school_pieces, a_slash_only_when_asked) {
    EXPECT_EQ(spell_school_piece(0x4, false), "Fire");
    EXPECT_EQ(spell_school_piece(0x1, true), "/Conj");
}
