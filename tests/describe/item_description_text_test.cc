/*
 * Pins down the exact text written for an item: the frame of name, closing lines and weight, and
 * within it what missiles and weapons say about themselves. In item_description_text the second
 * argument asks for the full form and the third leaves out the name. What the player knows, held
 * in the item's flags, decides which brands, curses and properties are told, so many tests change
 * the flags and ask again. A "$" in the text marks a line break, and the tests count these marks
 * exactly because the printed layout depends on them.
 */
#include "describe/item_description_text.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "names/species.h"
#include "world/player.h"

namespace {

constexpr unsigned known = IFLAG_FULLY_KNOWN;

class item_description_text_test : public clean_globals {
protected:
    static bool ends_with(const std::string& text, const std::string& end) {
        // The size is checked first, since the subtraction would wrap around for a text shorter
        // than its ending and compare() would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

// The last digit of the mass becomes the decimal: 125 gives 12.5. A mass below ten keeps a leading
// zero, so 5 gives 0.5.
TEST(item_weight_line, tenths_as_units_and_a_decimal) {
    const struct {
        int mass;
        const char* text;
    } rows[] = {{125, "$It weighs around 12.5 aum. "}, {5, "$It weighs around 0.5 aum. "},
                {0, "$It weighs around 0.0 aum. "}, {160, "$It weighs around 16.0 aum. "}};
    for (const auto& row : rows) {
        std::string text;
        append_item_weight(text, row.mass);
        EXPECT_EQ(text, row.text) << row.mass;
    }
}

TEST_F(item_description_text_test, the_frame_names_the_item_and_weighs_one_of_a_stack) {
    item_record arrows = make_item(ICLASS_MISSILE, MI_ARROW, {known});
    // The weight stays that of a single arrow, 0.5, where twenty would make 10.0.
    arrows.quantity = 20;
    arrows.inscription = "%s%d";
    const std::string text = item_description_text(arrows, true, false);
    const std::string name = item_display_name(arrows, DESC_INVENTORY_EQUIP, false, false, true);
    // Makes sure that the percent signs have reached the name, so the comparison below also proves
    // that they pass through the description unchanged.
    EXPECT_NE(name.find("%s%d"), std::string::npos) << name;
    EXPECT_EQ(text, name + "$$An arrow, to be shot with a bow. $$It weighs around 0.5 aum. ");
    // Without the name and the full form, the frame's two marks and the class's own text are left.
    EXPECT_EQ(item_description_text(arrows, false, true), "$$An arrow, to be shot with a bow. $");
}

TEST_F(item_description_text_test, classes_without_items_say_so) {
    // Takes in unused classes, numbers beyond the list and negative ones. Each must reach the
    // fallback text rather than a class's own writer.
    for (const int item_class : {int{ICLASS_UNUSED_5}, int{ICLASS_UNUSED_9}, 16, 99, int{ICLASS_NONE}, -3}) {
        SCOPED_TRACE(item_class);
        const item_record item = make_item(item_class, 0);
        EXPECT_EQ(item_description_text(item, false, true), "$$This item should not exist. Mayday! Mayday! ");
    }
}

TEST_F(item_description_text_test, throwing_nets_by_wear_and_size) {
    const struct {
        int species;
        // Wear is read from the plus: 2 is brand-new, 1 and 0 say nothing, and below zero the
        // wording worsens from -2 through -5 to -7.
        int plus;
        const char* text;
    } rows[] = {
        {SPECIES_HUMAN, 1, "A throwing net as used by gladiators. $"},
        {SPECIES_HUMAN, 0, "A throwing net as used by gladiators. $"},
        {SPECIES_HUMAN, 2, "A throwing net as used by gladiators. The net looks brand-new!$"},
        {SPECIES_HUMAN, -2, "A throwing net as used by gladiators. It looks a little worn.$"},
        {SPECIES_HUMAN, -7, "A throwing net as used by gladiators. It looks heavily frayed.$"},
        {SPECIES_HALFLING, -5,
         "A throwing net as used by gladiators. Unfortunately, it is too large and awkward for you to use. "
         "It looks damaged.$"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        you.species = row.species;
        // The size warning comes before the wear. With neither, the blank after "gladiators."
        // stays in front of the mark.
        EXPECT_EQ(missile_description(make_item(ICLASS_MISSILE, MI_THROWING_NET, {known, row.plus})), row.text);
    }
}

TEST_F(item_description_text_test, missiles_by_size_make_and_brand) {
    // The same javelin is described for two species, so the size line depends on the player and
    // not on the item.
    you.species = SPECIES_HALFLING;
    EXPECT_EQ(missile_description(make_item(ICLASS_MISSILE, MI_JAVELIN, {known})),
              "A long, light polearm that can be thrown by hand. Unfortunately, it is too long and awkward for you "
              "to use.$");
    you.species = SPECIES_HUMAN;
    EXPECT_EQ(missile_description(make_item(ICLASS_MISSILE, MI_JAVELIN, {known})),
              "A long, light polearm that can be thrown by hand. $");

    item_record arrow = make_item(ICLASS_MISSILE, MI_ARROW, {known | ISFLAG_ELVEN});
    // Make and brand are separate facts, and the expected text gives the make first and the brand
    // after it.
    arrow.special = SPMSL_FLAME;
    EXPECT_EQ(missile_description(arrow), "An arrow, to be shot with a bow. $It is more effective in conjunction "
                                          "with elven launchers.$When fired from an appropriate launcher, it turns "
                                          "into a bolt of flame. $");
    // The brand of an unknown kind stays hidden.
    arrow.flags = ISFLAG_ORCISH;
    EXPECT_EQ(missile_description(arrow),
              "An arrow, to be shot with a bow. $It is more effective in conjunction with orcish launchers.$");

    // Kinds outside the table write their bare line ending.
    for (const int kind : {9, 30, 255})
        EXPECT_EQ(missile_description(make_item(ICLASS_MISSILE, kind, {known})), "$") << kind;
}

TEST_F(item_description_text_test, an_ordinary_weapon_in_full) {
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {known});
    sword.special = SPWPN_FLAMING;
    // The parts follow a fixed order: the kind's text, the ratings, the brand, handling, category
    // and last the weight.
    EXPECT_EQ(item_description_text(sword, true, true),
              "$$A sword with a long, straight blade. $"
              "$Damage rating: 10   Accuracy rating: +1    Base attack delay: 140%$"
              "$It emits flame when wielded, causing extra injury to most foes and up to double damage against "
              "particularly susceptible opponents. $"
              "$This weapon is better for the dexterous.$It is a one handed weapon."
              "$It falls into the 'long swords' category. $It weighs around 16.0 aum. ");
}

// The short form keeps only the make and curse lines of an ordinary weapon.
TEST_F(item_description_text_test, the_short_form_of_an_ordinary_weapon) {
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {known | IFLAG_CURSED | ISFLAG_DWARVEN});
    sword.special = SPWPN_FLAMING;
    // Two of the four marks belong to the frame, one is what the short weapon text writes even
    // when it has nothing to tell, and the last opens the curse line.
    EXPECT_EQ(item_description_text(sword, false, true),
              "$$$$It has a curse placed upon it.$It is well-crafted and very durable.$Dwarves are more deadly "
              "with it.");
    // A curse not known is not told.
    sword.flags &= ~IFLAG_CURSE_KNOWN;
    EXPECT_EQ(item_description_text(sword, false, true),
              "$$$$It is well-crafted and very durable.$Dwarves are more deadly with it.");
}

TEST_F(item_description_text_test, launchers_and_demon_weapons) {
    item_record crossbow = make_item(ICLASS_WEAPON, WPN_CROSSBOW, {known | ISFLAG_ORCISH});
    // On a launcher this brand is worded for the bolts it fires, and the make adds a line about
    // matching ammunition.
    crossbow.special = SPWPN_VORPAL;
    EXPECT_EQ(weapon_description(crossbow, true),
              "A piece of machinery used for firing bolts, which takes some time to load and fire. It does very "
              "good damage in combat. $"
              "$Damage rating: 5   Accuracy rating: +4    Base attack delay: 150%$"
              "$Any bolt fired from it inflicts extra damage.$"
              "$Orcs are more deadly with it.$It is most deadly when used with orcish ammunition."
              "$It falls into the 'crossbows' category. ");

    const std::string blade = weapon_description(make_item(ICLASS_WEAPON, WPN_DEMON_BLADE, {known}), true);
    // The piece searched for spans three lines, so it fixes the place of the demonspawn line
    // between handling and category.
    EXPECT_NE(blade.find("It is a one handed weapon.$Demonspawn are more deadly with it.$It falls into"),
              std::string::npos)
        << blade;
}

// A fixed artefact shows its own text, never a brand or property lines, in either form.
TEST_F(item_description_text_test, fixed_artefacts) {
    item_record cerebov = make_item(ICLASS_WEAPON, WPN_GREAT_SWORD, {known});
    cerebov.special = SPWPN_SWORD_OF_CEREBOV;
    // The rest of the test means nothing if this number is not taken for a fixed artefact, so it
    // stops here in that case.
    ASSERT_TRUE(item_is_fixed_artefact(cerebov));
    // The artefact's text stands where the great sword's own description would be, and no brand
    // line follows the ratings.
    EXPECT_EQ(weapon_description(cerebov, true),
              "$It burns with the fire of its demon lord, searing those it strikes. $"
              "$Damage rating: 16   Accuracy rating: -3    Base attack delay: 170%$"
              "$It is a two handed weapon.$It falls into the 'long swords' category. ");
    // The short form keeps the artefact's text but drops the ratings, handling and category.
    EXPECT_EQ(weapon_description(cerebov, false), "$It burns with the fire of its demon lord, searing those it "
                                                  "strikes. $$");
    EXPECT_TRUE(item_has_known_specials(cerebov));
    EXPECT_TRUE(ends_with(item_description_text(cerebov, true, false),
                          "$$This ancient artefact cannot be changed by magic or mundane means."));

    // Knowing only the kind gives a hint in place of the artefact's text.
    cerebov.flags = IFLAG_KIND_KNOWN;
    EXPECT_EQ(weapon_description(cerebov, false), "$This weapon may have some hidden properties.$$");
    // With nothing known even the hint goes, and one mark is left.
    cerebov.flags = 0;
    EXPECT_EQ(weapon_description(cerebov, false), "$");

    // A number past the table has no text to show.
    cerebov.flags = known;
    cerebov.special = 240;
    EXPECT_EQ(weapon_description(cerebov, false), "$");
}

// Bloodbane, an unrandom long sword: brand 10, berserk, anger and stealth -20, no story.
TEST_F(item_description_text_test, random_artefacts_show_their_brand_and_properties_in_both_forms) {
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {known | IFLAG_UNRANDART, 7, 8, 8});
    // The brand comes first and the properties after it. Both forms must contain this same block,
    // which is why it is held in one string.
    const std::string lines = "$It inflicts extra damage upon your enemies. $It makes you less stealthy. "
                              "$It lets you go berserk. $It makes you angry. $";
    EXPECT_EQ(item_description_text(sword, false, true), "$$$" + lines);
    // Only the end is compared, because the kind's text and ratings come first. The closing
    // artefact line follows the weight.
    EXPECT_TRUE(ends_with(item_description_text(sword, true, true),
                          lines + "$This weapon is better for the dexterous.$It is a one handed weapon."
                                  "$It falls into the 'long swords' category. $It weighs around 16.0 aum. "
                                  "$$This ancient artefact cannot be changed by magic or mundane means."));

    // Without knowledge of the properties the brand line is still shown, but one sentence stands
    // in for the stealth, berserk and anger lines.
    sword.flags = IFLAG_KIND_KNOWN | IFLAG_UNRANDART;
    EXPECT_EQ(item_description_text(sword, false, true),
              "$$$$It inflicts extra damage upon your enemies. $This weapon may have some hidden properties.$");
    EXPECT_FALSE(item_has_known_specials(sword));

    // An unrandom artefact's own look stands for the kind's text.
    item_record staff = make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF, {known | IFLAG_UNRANDART, 3, 1, 8});
    // The artefact's look is followed directly by the ratings, which leaves no place for the
    // quarterstaff's usual text. Searching with rfind at 0 ties the match to the start.
    EXPECT_EQ(weapon_description(staff, true).rfind("A black glyphic staff.$$Damage rating: ", 0), 0u);
}

TEST_F(item_description_text_test, known_specials_are_for_artefacts_only) {
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {known});
    EXPECT_FALSE(item_has_known_specials(sword));
    // The same sword now counts, as both conditions hold: it is an artefact and its properties are
    // known.
    sword.flags |= IFLAG_RANDART;
    EXPECT_TRUE(item_has_known_specials(sword));
    // Taking away just the knowledge of the properties is enough to make the answer no again.
    sword.flags &= ~IFLAG_PROPS_KNOWN;
    EXPECT_FALSE(item_has_known_specials(sword));

    // Jewellery closes with its own artefact sentence, not the one that weapons use.
    item_record ring = make_item(ICLASS_JEWELLERY, 0, {known | IFLAG_RANDART});
    EXPECT_TRUE(ends_with(item_description_text(ring, true, true), "$$It is an ancient artefact."));
}

TEST_F(item_description_text_test, weapon_kinds_and_brands_outside_the_tables) {
    // A brand number past the table (a damaged save) writes no brand line.
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {known});
    sword.special = 60;
    // An empty brand line would leave three marks in a row.
    EXPECT_EQ(weapon_description(sword, true).find("$$$"), std::string::npos);
    // The handling line has to follow the ratings at once, with one mark ending the ratings and
    // one opening the new line.
    EXPECT_NE(weapon_description(sword, true).find("Base attack delay: 140%$$This weapon"), std::string::npos);

    // NUM_WEAPONS is the first number after the real kinds, so the edge of the table is tried
    // along with values far beyond it.
    for (const int kind : {int{NUM_WEAPONS}, 200, 255}) {
        SCOPED_TRACE(kind);
        const std::string text = weapon_description(make_item(ICLASS_WEAPON, kind, {known}), true);
        // An unknown kind has no text before the first two marks, and its ratings all read zero
        // instead of being taken from another kind.
        EXPECT_EQ(text.rfind("$$Damage rating: 0   Accuracy rating: +0    Base attack delay: 0%$", 0), 0u) << text;
    }
}

}  // namespace
