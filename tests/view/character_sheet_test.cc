/*
 * Checks the character sheet, from the helpers for marks, slot labels and worship up to the joined
 * lines of the whole sheet. The sheet tests build their own player and hand over properties,
 * equipment and points separately, without touching the global you. The lines are flattened to
 * plain text and searched for pieces, so colours are checked only through the helpers.
 */
#include "view/character_sheet.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "names/god_names.h"
#include "view/character_marks.h"
#include "view/character_properties.h"

namespace {

// Hit points, magic and abilities all start at their maximum, so a test lowers just the value
// whose second number it wants to see.
player hero() {
    player p;
    p.species = SPECIES_HUMAN;
    p.experience_level = 3;
    std::snprintf(p.player_name, sizeof p.player_name, "%s", "Ada");
    std::snprintf(p.class_name_text, sizeof p.class_name_text, "%s", "Fighter");
    p.hp = p.hp_max = 20;
    p.magic_points = p.max_magic_points = 2;
    p.strength = p.max_strength = 14;
    p.intel = p.max_intel = 8;
    p.dex = p.max_dex = 11;
    return p;
}

// The sheet's lines as plain text, joined by "\n".
std::string sheet(const player& p, const character_properties& props = {}, long points = -1,
                  const sheet_equipment (&items)[10] = {}) {
    // The default of -1 for points means no score, and the default items are ten empty slots.
    std::string text;
    for (const formatted_text& line : character_sheet_lines(p, props, "Grunt", items, points))
        text += line.plain_text() + "\n";
    return text;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

// The marks stop at three in either direction, but the colour does not: beyond 3 or -3 it falls
// back to light grey. The single mark shows "+" for a positive level and "." for zero and below,
// so it does not tell a weakness from no resistance.
TEST(character_marks, marks_and_colours) {
    const struct {
        int level;
        const char* marks;
        const char* tag;
        const char* mark;
    } cases[] = {
        {4, "+ + +", "<lightgrey>", "+  "}, {3, "+ + +", "<lightgreen>", "+  "}, {2, "+ + .", "<lightgreen>", "+  "},
        {1, "+ . .", "<green>", "+  "},     {0, ". . .", "<lightgrey>", ".  "},   {-1, "x . .", "<red>", ".  "},
        {-2, "x x .", "<lightred>", ".  "}, {-3, "x x x", "<lightred>", ".  "},   {-4, "x x x", "<lightgrey>", ".  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(resist_level_marks(c.level), c.marks);
        EXPECT_EQ(resist_colour_tag(c.level), c.tag);
        EXPECT_EQ(resist_mark(c.level), c.mark);
    }
}

TEST(character_marks, slot_labels_and_worship) {
    EXPECT_EQ(equipment_slot_label(EQ_BOOTS, SPECIES_NAGA), "Barding");
    EXPECT_EQ(equipment_slot_label(EQ_BOOTS, SPECIES_HUMAN), "Boots");
    EXPECT_EQ(equipment_slot_label(EQ_BODY_ARMOUR, SPECIES_CENTAUR), "Armour");
    EXPECT_EQ(equipment_slot_label(EQ_RIGHT_RING, SPECIES_HUMAN), "Ring");
    // Slot 101 is also accepted as a ring, while 10, just past the ten slots of the equipment
    // arrays, gives an empty label.
    EXPECT_EQ(equipment_slot_label(101, SPECIES_HUMAN), "Ring");
    EXPECT_EQ(equipment_slot_label(10, SPECIES_HUMAN), "");

    // Piety 130 earns five stars and 170 six, while 5 earns none. Stars take the place of the last
    // word in "The Shining One". Penance drops them and puts a red asterisk in front instead. For
    // Xom they appear only when xom_stars is set, and without a god piety is ignored.
    const struct {
        int god;
        int piety;
        bool penance;
        bool xom_stars;
        const char* prefix;
        const char* text;
    } cases[] = {
        {GOD_NONE, 200, false, true, "", "No God"},
        {GOD_SHINING_ONE, 130, false, true, "<cyan>", "The Shining *****"},
        {GOD_SHINING_ONE, 130, true, true, "<red>*", "The Shining One"},
        {GOD_TROG, 5, false, true, "<lightred>", "Trog"},
        {GOD_XOM, 170, false, false, "<yellow>", "Xom"},
        {GOD_XOM, 170, false, true, "<yellow>", "Xom******"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const worship_text w = god_worship_text(c.god, c.piety, c.penance, c.xom_stars);
        EXPECT_EQ(w.prefix, c.prefix);
        EXPECT_EQ(w.text, c.text);
    }
}

TEST(character_sheet, identity_experience_and_numbers) {
    player p = hero();
    p.experience = 30;
    const std::string text = sheet(p, {}, 1234);
    EXPECT_TRUE(has(text, "Ada the Grunt (1234 points)")) << text;
    EXPECT_TRUE(has(text, "Race       : Human")) << text;
    EXPECT_TRUE(has(text, "Class      : Fighter")) << text;
    EXPECT_TRUE(has(text, "Worship    : No God")) << text;
    EXPECT_TRUE(has(text, "Next Level : ")) << text;
    // Checking the character after the 20 makes sure that "20/20" does not pass: at full health
    // without rot only one number is shown.
    EXPECT_TRUE(has(text, "HP         :  20\n") || has(text, "HP         :  20 ")) << text;
    // The first half is known to be true from above, so this fails exactly when the sheet made
    // without a score prints one.
    EXPECT_FALSE(has(text, "points)") && has(sheet(p), "points)"));

    // At level 27 the line for the next level disappears.
    p.experience_level = 27;
    p.hp = 10;
    character_properties rotted;
    rotted.rotted_hit_points = 4;
    const std::string late = sheet(p, rotted);
    EXPECT_FALSE(has(late, "Next Level")) << late;
    EXPECT_FALSE(has(late, "points")) << late;
    // The number in brackets is the maximum without the rot, 20 + 4 = 24.
    EXPECT_TRUE(has(late, "HP         :  10/20 (24)")) << late;
    p.hp = 20;
    // Rot keeps the long form even at full health, where a single 20 would otherwise stand.
    EXPECT_TRUE(has(sheet(p, rotted), "HP         :  20/20 (24)"));
}

TEST(character_sheet, resistances_equipment_and_food) {
    player p = hero();
    p.species = SPECIES_NAGA;
    character_properties props;
    props.fire = -1;
    props.cold = 2;
    props.sustain = 2;
    sheet_equipment items[10];
    // The name is cut after 38 characters, in the middle of "that". The newline in the piece
    // looked for below shows that nothing follows the cut.
    items[EQ_AMULET] = {true, "an amulet of a very very long name that goes on and on", 14};
    const std::string text = sheet(p, props, -1, items);
    EXPECT_TRUE(has(text, "Res.Fire  : x . .")) << text;
    EXPECT_TRUE(has(text, "Res.Cold  : + + .")) << text;
    EXPECT_TRUE(has(text, "Sust.Abil.: +")) << text;
    EXPECT_TRUE(has(text, "Barding:")) << text;
    EXPECT_TRUE(has(text, "Amulet : an amulet of a very very long name tha\n")) << text;
    EXPECT_FALSE(has(text, "goes on")) << text;
    EXPECT_TRUE(has(text, "Weapon :")) << text;
    // An empty hand is called Unarmed only with some skill in unarmed combat, which the hero lacks
    // at this point.
    EXPECT_FALSE(has(text, "Unarmed")) << text;
    EXPECT_TRUE(has(text, "Saprovore  : . . .")) << text;

    p.skills[SKILL_UNARMED_COMBAT] = 1;
    EXPECT_TRUE(has(sheet(p), "Weapon : Unarmed"));
    p.attribute[ATTR_TRANSFORMATION] = 2;
    // Back to 0, so that the words in the weapon slot come from the transformation alone.
    p.skills[SKILL_UNARMED_COMBAT] = 0;
    EXPECT_TRUE(has(sheet(p), "Weapon : Blade Hands"));

    props = {};
    props.gourmand = true;
    // Gourmand replaces the Saprovore line altogether, even at level 3. Without it that line is
    // printed even at level 0, as checked above.
    props.saprovore = 3;
    props.prevent_teleport = true;
    const std::string food = sheet(p, props);
    EXPECT_TRUE(has(food, "Gourmand   : +")) << food;
    EXPECT_FALSE(has(food, "Saprovore")) << food;
    EXPECT_TRUE(has(food, "Prev.Telep.: +")) << food;
}

// A tag taken as markup would be missing from the plain text, so finding "<red>" and "<blue>"
// shows that player and item names were kept as text.
TEST(character_sheet, outside_names_stay_text) {
    player p = hero();
    std::snprintf(p.player_name, sizeof p.player_name, "%s", "<red>Bob");
    sheet_equipment items[10];
    items[EQ_WEAPON] = {true, "a club {<blue>}", 7};
    const std::string text = sheet(p, {}, -1, items);
    EXPECT_TRUE(has(text, "<red>Bob the Grunt")) << text;
    EXPECT_TRUE(has(text, "a club {<blue>}")) << text;
}
