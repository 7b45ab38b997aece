/*
 * Checks the texts built for armour and jewellery, mostly by comparing the complete string, '$'
 * signs included. The result depends on the item record, on flags that say what is known about the
 * item, and on the verbose argument; for some kinds it also depends on the species in the global
 * player, you. The armour_texts fixture prepares the globals before each test, small helpers build
 * items and look up kind texts, and tables of named cases feed several of the loops.
 */
#include "describe/armour_descriptions.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "describe/item_text_tables.h"
#include "items/item_kinds.h"
#include "items/item_tables.h"
#include "names/species.h"
#include "world/player.h"

namespace {

constexpr unsigned known = IFLAG_KIND_KNOWN;
// The curse line needs both bits: one says the item is cursed, the other that this is known.
// IFLAG_CURSED alone writes nothing.
constexpr unsigned known_curse = IFLAG_CURSE_KNOWN | IFLAG_CURSED;

class armour_texts : public clean_globals {
protected:
    // The base step comes first, so nothing it sets can undo the species chosen after it. Human is
    // the baseline; tests that need another species assign it themselves.
    void SetUp() override {
        clean_globals::SetUp();
        build_property_indexes();
        you.species = SPECIES_HUMAN;
    }
};

// special carries the ego and is filled in after make_item. plus2 can be passed because a helmet's
// text and rating follow the style stored there.
item_record armour(int kind, unsigned flags = known, int special = 0, int plus2 = 0) {
    item_record item = make_item(ICLASS_ARMOUR, kind, {.flags = flags, .plus2 = plus2});
    item.special = special;
    return item;
}

// Taking the words from the table lets them be reworded without touching the tests, which check
// where the kind text goes. Returning std::string allows + with literals.
std::string kind_text(int kind) { return armour_kind_texts[kind]; }

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

TEST_F(armour_texts, verbose_armour_gives_kind_ratings_and_weight_class_in_order) {
    // Kinds without words of their own, such as studded leather and the cap, start right at
    // "$$Armour rating". Body armour goes on to a weight class line, headgear and barding stop
    // after the evasion modifier, and shields stop before the ratings. The modifier keeps its sign
    // at zero, as +0. For helmets the last argument of armour() is the style: 2 and 3 rate 0,
    // while 0 and 4 rate 1.
    const struct {
        const char* name;
        item_record item;
        std::string expected;
    } cases[] = {
        {"plate mail", armour(ARM_PLATE_MAIL),
         kind_text(ARM_PLATE_MAIL) + "$$Armour rating: 10$Evasion modifier: -6$" +
             "$This is a heavy armour. Wearing it will exercise Armour."},
        {"studded leather has no kind text", armour(ARM_STUDDED_LEATHER_ARMOUR),
         "$$Armour rating: 4$Evasion modifier: -1$$This is a heavy armour. Wearing it will exercise Armour."},
        {"leather armour is light", armour(ARM_LEATHER_ARMOUR),
         kind_text(ARM_LEATHER_ARMOUR) +
             "$$Armour rating: 3$Evasion modifier: -1$$This is a light armour. Wearing it will exercise Dodging and "
             "Stealth."},
        {"a cap has no kind text", armour(ARM_CAP), "$$Armour rating: 0$Evasion modifier: +0$"},
        {"helmet of style 0", armour(ARM_HELMET, known, 0, 0),
         "A piece of metal headgear. $$Armour rating: 1$Evasion modifier: +0$"},
        {"helmet of style 2 rates 0", armour(ARM_HELMET, known, 0, 2),
         "A cloth or leather cap. $$Armour rating: 0$Evasion modifier: +0$"},
        {"helmet of style 3 rates 0", armour(ARM_HELMET, known, 0, 3),
         "A conical cloth hat. $$Armour rating: 0$Evasion modifier: +0$"},
        {"helmet of style 4 has no text", armour(ARM_HELMET, known, 0, 4), "$$Armour rating: 1$Evasion modifier: +0$"},
        {"shields have no ratings", armour(ARM_SHIELD), kind_text(ARM_SHIELD) + "$"},
        {"bucklers have no ratings", armour(ARM_BUCKLER), kind_text(ARM_BUCKLER) + "$"},
        {"naga barding", armour(ARM_NAGA_BARDING),
         kind_text(ARM_NAGA_BARDING) + "$$Armour rating: 4$Evasion modifier: -2$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(armour_description(c.item, true), c.expected);
    }
}

TEST_F(armour_texts, large_shields_and_swamp_hides_speak_to_the_wearer) {
    const std::string cumbersome = "Like a normal shield, only larger. It is very cumbersome to wear, and slows the "
                                   "rate at which you may attack. $";
    const std::string fits = "Like a normal shield, only larger. It looks like it would fit you well. $";
    EXPECT_EQ(armour_description(armour(ARM_LARGE_SHIELD), true), cumbersome);
    // These four species get the fitting text in place of the cumbersome one. The loop leaves
    // you.species at its last entry, which is why it is set to human again before the hide is
    // described.
    for (const int species : {SPECIES_TROLL, SPECIES_OGRE, SPECIES_OGRE_MAGE, SPECIES_RED_DRACONIAN}) {
        SCOPED_TRACE(species);
        you.species = species;
        EXPECT_EQ(armour_description(armour(ARM_LARGE_SHIELD), true), fits);
    }

    you.species = SPECIES_HUMAN;
    EXPECT_EQ(armour_description(armour(ARM_SWAMP_DRAGON_HIDE), true),
              "The slimy, smelly skin of a swamp-dwelling dragon. I suppose you could wear it if you really wanted "
              "to. $$Armour rating: 3$Evasion modifier: -2$$This is a heavy armour. Wearing it will exercise Armour.");
    // For a mummy the word "smelly" drops out. The human text, with "slimy, smelly skin", does not
    // contain this piece, so finding it is proof enough.
    you.species = SPECIES_MUMMY;
    EXPECT_TRUE(has(armour_description(armour(ARM_SWAMP_DRAGON_HIDE), true), "The slimy skin of a swamp-dwelling"));
}

TEST_F(armour_texts, egos_show_in_the_popup_once_the_kind_is_known) {
    const std::string ego = std::string("$") + armour_ego_texts[SPARM_PROTECTION] + "$";
    EXPECT_EQ(armour_description(armour(ARM_CLOAK, known, SPARM_PROTECTION), true),
              kind_text(ARM_CLOAK) + "$$Armour rating: 1$Evasion modifier: +0$" + ego);
    // Two things hide the ego: a kind not yet known, and the short form. Both checks search for
    // "+3 to AC", so they say something only while the protection text contains those words.
    EXPECT_FALSE(has(armour_description(armour(ARM_CLOAK, 0, SPARM_PROTECTION), true), "+3 to AC"));
    EXPECT_FALSE(has(armour_description(armour(ARM_CLOAK, known, SPARM_PROTECTION), false), "+3 to AC"));
    // An ego no table knows, as a damaged save may hold, writes nothing.
    EXPECT_EQ(armour_description(armour(ARM_CLOAK, known, 77), true),
              kind_text(ARM_CLOAK) + "$$Armour rating: 1$Evasion modifier: +0$");
}

TEST_F(armour_texts, make_and_curse_lines_stay_in_the_short_form) {
    // The order is make, fit, curse. Below, the elven make line varies with the kind: boots add
    // the clause about avoiding notice and chain mail does not. The orcish helmet has a fit line
    // but no make line.
    EXPECT_EQ(armour_description(armour(ARM_PLATE_MAIL, known | known_curse | ISFLAG_DWARVEN), false),
              "$It is well-crafted and very durable.$It fits dwarves well.$It has a curse placed upon it.");
    EXPECT_EQ(armour_description(armour(ARM_BOOTS, known | ISFLAG_ELVEN), false),
              "$It is well-crafted and unobstructive, and helps its wearer avoid being noticed.$It fits elves well.");
    EXPECT_EQ(armour_description(armour(ARM_CHAIN_MAIL, known | ISFLAG_ELVEN), false),
              "$It is well-crafted and unobstructive.$It fits elves well.");
    EXPECT_EQ(armour_description(armour(ARM_HELMET, known | ISFLAG_ORCISH), false), "$It fits orcs well.");
    // Cursed but not known to be: nothing.
    EXPECT_EQ(armour_description(armour(ARM_HELMET, known | IFLAG_CURSED), false), "");
}

TEST_F(armour_texts, random_artefacts_hide_their_make_and_egos) {
    // The kind is known but IFLAG_PROPS_KNOWN is not set, so one line about hidden properties
    // stands in for the elven lines and the ego.
    const item_record hidden = armour(ARM_CLOAK, known | IFLAG_RANDART | ISFLAG_ELVEN, SPARM_PROTECTION);
    EXPECT_EQ(armour_description(hidden, false), "$This armour may have some hidden properties.$");
    EXPECT_FALSE(has(armour_description(hidden, true), "+3 to AC"));
    EXPECT_FALSE(has(armour_description(hidden, true), "elves"));
    // Unknown kind: no hidden-properties line either.
    EXPECT_EQ(armour_description(armour(ARM_CLOAK, IFLAG_RANDART), false), "");
    // Known properties take the property lines' place.
    EXPECT_FALSE(has(armour_description(armour(ARM_CLOAK, known | IFLAG_RANDART | IFLAG_PROPS_KNOWN), true),
                     "hidden properties"));
}

TEST_F(armour_texts, an_unrandom_artefact_shows_its_look_even_in_the_short_form) {
    // The robe of Augmentation.
    item_record robe = make_item(ICLASS_ARMOUR, ARM_ROBE, {.flags = IFLAG_UNRANDART, .plus = 4, .colour = 12});
    // The robe carries no known bit, so its look does not wait for identification.
    EXPECT_EQ(armour_description(robe, false), "A robe made of the finest silk.$");
    // rfind with start position 0 can match only at the very beginning, which makes this a
    // starts-with check and leaves the rest of the text open.
    EXPECT_EQ(armour_description(robe, true).rfind("A robe made of the finest silk.$$Armour rating: 2", 0), 0u);
}

TEST_F(armour_texts, a_kind_no_table_knows_gives_no_text_and_no_ratings) {
    for (const int kind : {37, 99, 255}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(armour_description(armour(kind), true), "$");
    }
}

TEST_F(armour_texts, unidentified_jewellery_says_only_what_it_is_and_its_known_curse) {
    // The +3 is in the record but stays unwritten, since no flag says that the kind or the plusses
    // are known.
    EXPECT_EQ(jewellery_description(make_item(ICLASS_JEWELLERY, RING_PROTECTION, {.plus = 3}), true),
              "A piece of jewellery.");
    const item_record cursed = make_item(ICLASS_JEWELLERY, RING_HUNGER, {.flags = known_curse});
    EXPECT_EQ(jewellery_description(cursed, true), "A piece of jewellery.$It has a curse placed upon it.");
    EXPECT_EQ(jewellery_description(make_item(ICLASS_JEWELLERY, RING_HUNGER), false), "A piece of jewellery.");
}

TEST_F(armour_texts, jewellery_plusses_show_by_kind) {
    // Both bits are needed before a plus is written; the "plusses unknown" case sets only the kind
    // bit and gets the kind text alone.
    const unsigned plusses = known | IFLAG_PLUSES_KNOWN;
    const auto ring = [&](int kind, int plus, int plus2 = 0, unsigned extra = 0) {
        return make_item(ICLASS_JEWELLERY, kind, {.flags = plusses | extra, .plus = plus, .plus2 = plus2});
    };
    const auto text = [](int kind) { return std::string(jewellery_kind_texts[kind]) + "$"; };
    // Slaying takes accuracy from plus and damage from plus2. A plain ring leaves out a plus of 0,
    // so slaying with 0 and 3 writes only the damage line. As artefacts, protection and slaying
    // write theirs even at 0, and slaying does so in the short form too, which is empty for a
    // plain ring of strength. Kinds 30 and 200 belong to neither rings nor amulets and give a bare
    // "$".
    const struct {
        const char* name;
        item_record item;
        bool verbose;
        std::string expected;
    } cases[] = {
        {"slaying with damage only", ring(RING_SLAYING, 0, 3), true,
         text(RING_SLAYING) + "$It affects your damage-dealing abilities (+3)."},
        {"slaying with both", ring(RING_SLAYING, -2, 4), true,
         text(RING_SLAYING) + "$It affects your accuracy (-2).$It affects your damage-dealing abilities (+4)."},
        {"protection 0 writes no line", ring(RING_PROTECTION, 0), true, text(RING_PROTECTION)},
        {"protection 0 as an artefact writes +0", ring(RING_PROTECTION, 0, 0, IFLAG_RANDART), true,
         text(RING_PROTECTION) + "$It affects your AC (+0).$This ring may have hidden properties.$"},
        {"slaying artefact writes both", ring(RING_SLAYING, 0, 0, IFLAG_RANDART), false,
         text(RING_SLAYING) +
             "$It affects your accuracy (+0).$It affects your damage-dealing abilities (+0).$This ring may have "
             "hidden properties.$"},
        {"strength", ring(RING_STRENGTH, 3), true, text(RING_STRENGTH) + "$It affects your strength (+3)."},
        {"evasion", ring(RING_EVASION, -1), true, text(RING_EVASION) + "$It affects your evasion (-1)."},
        {"dexterity", ring(RING_DEXTERITY, 2), true, text(RING_DEXTERITY) + "$It affects your dexterity (+2)."},
        {"intelligence", ring(RING_INTELLIGENCE, 5), true,
         text(RING_INTELLIGENCE) + "$It affects your intelligence (+5)."},
        {"other rings write no plus", ring(RING_REGENERATION, 5), true, text(RING_REGENERATION)},
        {"short form of a plain ring", ring(RING_STRENGTH, 3), false, ""},
        {"plusses unknown", make_item(ICLASS_JEWELLERY, RING_STRENGTH, {.flags = known, .plus = 3}), true,
         text(RING_STRENGTH)},
        {"known curse", ring(RING_TELEPORTATION, 0, 0, known_curse), true,
         text(RING_TELEPORTATION) + "$It has a curse placed upon it."},
        {"amulet artefact", ring(AMU_CLARITY, 0, 0, IFLAG_RANDART), true,
         text(AMU_CLARITY) + "$This amulet may have hidden properties.$"},
        {"a kind between rings and amulets", ring(30, 0), true, "$"},
        {"a kind past the amulets", ring(200, 0), true, "$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jewellery_description(c.item, c.verbose), c.expected);
    }
}
