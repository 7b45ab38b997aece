/*
 * Checks the character overview both as text and as a drawn screen. The text tests build their own
 * player and overview_facts, so that width, title and slot states can be chosen freely, and search
 * the resulting lines. The screen tests fill the global you instead and read the rows back from a
 * headless console. The screen waits for a key after drawing, so a test either queues Escape or
 * expects headless_input_exhausted.
 */
#include "view/character_overview.h"

#include <ctime>

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/view_level.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "names/god_names.h"
#include "view/character_properties.h"
#include "view/character_sheet.h"

namespace {

// Fields not set here keep the defaults of player. snprintf cuts a name that is too long and still
// ends the array with a zero.
player hero(const char* name) {
    player p;
    p.species = SPECIES_HUMAN;
    p.experience_level = 3;
    p.num_turns = 1500;
    std::snprintf(p.player_name, sizeof p.player_name, "%s", name);
    std::snprintf(p.class_name_text, sizeof p.class_name_text, "%s", "Transmuter");
    return p;
}

// The title and species are long on purpose: with the name Bartholomew, name, title and full
// origin take 84 columns, too many for a width of 80 even without the time piece.
overview_facts facts_for(int width) {
    overview_facts facts;
    facts.title = "Grand Master of the Inner Transmutations";
    facts.species = "Mountain Dwarf";
    facts.species_abbreviation = "MD";
    facts.class_abbreviation = "Tm";
    facts.width = width;
    return facts;
}

std::string plain(const std::vector<formatted_text>& lines) {
    std::string text;
    for (const formatted_text& line : lines)
        text += line.plain_text() + "\n";
    return text;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

TEST(character_overview, the_header_shortens_for_the_width_and_no_further) {
    const player p = hero("Bartholomew");
    const std::string wide = character_overview_header(p, facts_for(200), 3725);
    // rfind with position 0 can match only at the start of the string, so this is a test for a
    // prefix.
    EXPECT_EQ(wide.rfind("<yellow>Bartholomew the Grand Master of the Inner Transmutations (Mountain Dwarf Transmuter)", 0), 0u);
    // The line is filled to one column less than the width, 199 of 200. The tags count in the
    // string's size but take up no columns.
    EXPECT_EQ(wide.size(), std::string("<yellow>").size() + 199 + std::string("</yellow>\n").size());
    EXPECT_TRUE(has(wide, " Turns: 1500, Time: ")) << wide;

    const std::string narrow = character_overview_header(p, facts_for(80), 3725);
    // Both steps taken: the title piece is gone, so the origin follows the name directly.
    EXPECT_EQ(narrow.rfind("<yellow>Bartholomew(MDTm) ", 0), 0u) << narrow;

    // The abbreviations come first; a title that then fits stays.
    overview_facts shorter = facts_for(80);
    shorter.title = "Transmuter";
    // The full origin would need 54 + 28 = 82 columns, over the limit of 79. The short one needs
    // 33 + 28 = 61, so the title can stay.
    EXPECT_EQ(character_overview_header(p, shorter, 3725).rfind("<yellow>Bartholomew the Transmuter (MDTm)", 0), 0u);

    // Untracked time: no time piece and the blanks run to one column before the edge.
    const std::string untimed = character_overview_header(p, shorter, -1);
    EXPECT_FALSE(has(untimed, "Turns"));
    EXPECT_EQ(untimed.size(), std::string("<yellow>").size() + 79 + std::string("</yellow>\n").size());
}

TEST(character_overview, a_long_name_never_overruns) {
    // The longest name that the array can hold, with one place left for the closing zero.
    const player p = hero(std::string(sizeof(player::player_name) - 1, 'N').c_str());
    const std::string header = character_overview_header(p, facts_for(80), -1);
    EXPECT_TRUE(has(header, "(MDTm)"));
    EXPECT_FALSE(has(header, "Grand"));
}

TEST(character_overview, vitals_and_xom) {
    player p = hero("Ada");
    p.hp = 7;
    p.hp_max = 20;
    p.strength = 9;
    p.max_strength = 12;
    p.religion = GOD_XOM;
    // High piety must not add stars here: the line checked below has only blanks between Xom and
    // the gold.
    p.piety = 200;
    p.spell_no = 2;
    character_properties props;
    props.spell_levels_left = 1;
    const std::string text = plain(character_overview_vitals(p, props));
    EXPECT_TRUE(has(text, "HP   7/20")) << text;
    // The maximum follows in brackets because the current strength, 9, differs from it, 12.
    EXPECT_TRUE(has(text, "Str  9 (12)")) << text;
    EXPECT_TRUE(has(text, "God: Xom      Gold: 0")) << text;
    EXPECT_TRUE(has(text, "Spells:  2 memorised,  1 level left")) << text;
    EXPECT_TRUE(has(text, ", need: ")) << text;
}

TEST(character_overview, empty_slots_say_why) {
    player p = hero("Ada");
    // A centaur's boots slot is labelled Barding, which is the label looked for below.
    p.species = SPECIES_CENTAUR;
    overview_facts facts = facts_for(80);
    facts.slots[EQ_BOOTS] = slot_state::restricted;
    facts.slots[EQ_HELMET] = slot_state::unavailable;
    facts.slots[EQ_BODY_ARMOUR] = slot_state::currently_unavailable;
    facts.slots[EQ_WEAPON] = slot_state::currently_unavailable;
    // Every slot is empty, so each one shows the reason from its slot_state in place of an item
    // name.
    const sheet_equipment items[10] = {};
    const std::string text = plain(character_overview_properties(p, {}, items, facts));
    EXPECT_TRUE(has(text, "Barding: (restricted)")) << text;
    EXPECT_TRUE(has(text, "Helmet : (unavailable)")) << text;
    EXPECT_TRUE(has(text, "Armour : (currently unavailable)")) << text;
    EXPECT_TRUE(has(text, "Weapon : (currently unavailable)")) << text;
    EXPECT_TRUE(has(text, "Saprovore : . . .")) << text;
    EXPECT_TRUE(has(text, "Clarity    : .")) << text;

    p.skills[SKILL_UNARMED_COMBAT] = 2;
    // The weapon slot is still currently_unavailable in facts, but skill in unarmed combat takes
    // precedence over that reason.
    EXPECT_TRUE(has(plain(character_overview_properties(p, {}, items, facts)), "Weapon : Unarmed"));
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the screen tests need one that
// differs from character_overview.
class character_overview_screen : public view_level {};

TEST_F(character_overview_screen, shows_the_blocks_and_the_summary_then_redraws) {
    std::snprintf(you.player_name, sizeof you.player_name, "%s", "Ada");
    you.species = SPECIES_HUMAN;
    you.hp = you.hp_max = 12;
    // No key is queued, so the wait for one throws. The overview is then still on the console and
    // its rows can be read.
    EXPECT_THROW(show_character_overview(), headless_input_exhausted);
    std::string screen;
    for (int row = 0; row < 24; ++row)
        screen += host().row_text(row) + "\n";
    EXPECT_TRUE(has(screen, "Ada the")) << screen;
    EXPECT_TRUE(has(screen, "HP  12/12")) << screen;
    EXPECT_TRUE(has(screen, "Res.Fire  : . . .")) << screen;
    EXPECT_TRUE(has(screen, "@: ")) << screen;
    EXPECT_TRUE(has(screen, "[ + : Page down.   - : Page up.   Esc exits.]")) << screen;

    // Escape (27) lets the call return normally, after which the game view must have replaced the
    // overview.
    host().push_char(27);
    show_character_overview();
    std::string after;
    for (int row = 0; row < 24; ++row)
        after += host().row_text(row) + "\n";
    EXPECT_FALSE(has(after, "Res.Fire")) << after;
    EXPECT_TRUE(has(after, "HP: 12/12")) << after;
}

TEST_F(character_overview_screen, a_larger_console_gets_the_header_across_its_width) {
    console.reset();
    console.emplace(120, 40, headless_console::game);
    // The geometry was set up for the previous console and has to be worked out again for 120 by
    // 40.
    init_view_geometry(view_geometry);
    std::snprintf(you.player_name, sizeof you.player_name, "%s", "Ada");
    you.species = SPECIES_HUMAN;
    you.real_time = 0;
    // With no earlier play time and a start time of now, the clock reads about zero. The check
    // below uses the time only for its length, so a second passing during the test does no harm.
    you.start_time = std::time(nullptr);
    you.num_turns = 42;
    EXPECT_THROW(show_character_overview(), headless_input_exhausted);
    std::string header;
    for (int row = 0; row < 40 && header.empty(); ++row)
        if (host().row_text(row).rfind("Ada the ", 0) == 0)
            header = host().row_text(row);
    ASSERT_FALSE(header.empty());
    // The time piece ends one column before the right edge.
    EXPECT_EQ(header.find(" Turns: 42, Time: "), 119u - std::string(" Turns: 42, Time: 00:00:00").size())
        << header;
    std::string screen;
    for (int row = 0; row < 40; ++row)
        screen += host().row_text(row) + "\n";
    EXPECT_TRUE(has(screen, "A: no striking features")) << screen;
    // The teleport rows stand one below the other.
    EXPECT_FALSE(has(screen, "Rnd.Telep. : .  Ctrl")) << screen;
    EXPECT_TRUE(has(screen, "Ctrl.Telep.: .   Amulet :")) << screen;
}
